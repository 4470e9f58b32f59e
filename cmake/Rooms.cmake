# kurssiralli_room(TARGET): gives a library of the game the include folder of
# its own room only. Sources name headers by their path from the top of the
# tree ("screens/widgets/GameWindow.h"); each library sees that path only for
# its own folder, through a link in the build tree, and for the folders of the
# libraries it links. An include against the direction of the rooms finds no
# file, and the build fails.
function(kurssiralli_room target)
    file(RELATIVE_PATH room ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/rooms/${target})
    get_filename_component(parent ${root}/${room} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${room} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
