# How the game installs on a Linux desktop (program, desktop entry, icons,
# AppStream metainfo, manual page, changelog, licence) and the Debian package
# that carries it.
set(KURSSIRALLI_RELEASE_DATE "2026-12-13")

# Installed directories are rwxr-xr-x whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian's policy puts games in /usr/games. The package finds its libraries
# where the system keeps them, so the program carries no search path.
set(KURSSIRALLI_GAMES_DIR "games")
set_target_properties(kurssiralli PROPERTIES INSTALL_RPATH "")
install(TARGETS kurssiralli RUNTIME DESTINATION "${KURSSIRALLI_GAMES_DIR}")
# A stripped install (the package's) also drops the compiler's notes, as
# Debian's own packaging tools do.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KURSSIRALLI_GAMES_DIR}/kurssiralli\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()")

# The manual page and the changelog, dated by the last commit (Reproducible)
# and compressed without a name or time stamp in them. The manual page gives
# the same feedback address as the game's help window (KURSSIRALLI_FEEDBACK_ADDRESS).

set(CPACK_PACKAGE_CONTACT "Lumiokka software <kurssiralli@lumiokka.example>")
set(KURSSIRALLI_MANUAL_PAGE "${PROJECT_BINARY_DIR}/data/kurssiralli.6")
set(KURSSIRALLI_CHANGELOG "${PROJECT_BINARY_DIR}/data/changelog")
configure_file("${PROJECT_SOURCE_DIR}/data/kurssiralli.6.in" "${KURSSIRALLI_MANUAL_PAGE}" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/data/changelog.in" "${KURSSIRALLI_CHANGELOG}" @ONLY)
foreach(file IN ITEMS "${KURSSIRALLI_MANUAL_PAGE}" "${KURSSIRALLI_CHANGELOG}")
    add_custom_command(OUTPUT "${file}.gz" COMMAND gzip -9nkf "${file}" DEPENDS "${file}"
                       COMMENT "Compressing ${file}" VERBATIM)
endforeach()
add_custom_target(kurssiralli_docs ALL
                  DEPENDS "${KURSSIRALLI_MANUAL_PAGE}.gz" "${KURSSIRALLI_CHANGELOG}.gz")
install(FILES "${KURSSIRALLI_MANUAL_PAGE}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${KURSSIRALLI_CHANGELOG}.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

set(KURSSIRALLI_DESKTOP_FILE "${PROJECT_BINARY_DIR}/data/${KURSSIRALLI_APP_ID}.desktop")
set(KURSSIRALLI_METAINFO_FILE "${PROJECT_BINARY_DIR}/data/${KURSSIRALLI_APP_ID}.metainfo.xml")
configure_file("${PROJECT_SOURCE_DIR}/data/${KURSSIRALLI_APP_ID}.desktop.in"
               "${KURSSIRALLI_DESKTOP_FILE}" @ONLY)
configure_file("${PROJECT_SOURCE_DIR}/data/${KURSSIRALLI_APP_ID}.metainfo.xml.in"
               "${KURSSIRALLI_METAINFO_FILE}" @ONLY)

install(FILES "${KURSSIRALLI_DESKTOP_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${KURSSIRALLI_METAINFO_FILE}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}"
        RENAME copyright)

# The icons are drawn by the build, one picture for each hicolor size of
# the list of pictures.
include("${PROJECT_SOURCE_DIR}/assets/PictureList.cmake")
foreach(size IN LISTS KURSSIRALLI_ICON_SIZES)
    install(FILES "${KURSSIRALLI_DRAWN_DIR}/icon-${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${KURSSIRALLI_APP_ID}.png")
endforeach()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kurssiralli")
set(CPACK_PACKAGE_VENDOR "Lumiokka software")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines as the package shows them, within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
Kurssiralli is a small stock-trading game for the Linux desktop, in Finnish.
You start with 1000 euros and trade one share at a time in six companies.
Every month the prices rise or fall by chance, and a company whose price has
sunk below its floor goes bankrupt and takes your shares with it. Reach more
than 10000 euros to win; let your money fall below zero and the game is lost.

The game is played with the mouse or with the keyboard alone, and a screen
reader can read every field of the board.]])
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The libraries come from the binary; the fonts stand in for the game's own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland, at-spi2-core")
# CPack stamps every file of the package with the build's time stamp.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake"
     CONTENT "set(ENV{SOURCE_DATE_EPOCH} \"@KURSSIRALLI_SOURCE_DATE_EPOCH@\")\n" @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake")
include(CPack)
