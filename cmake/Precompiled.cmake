# Precompiled headers: the Qt Widgets, GoogleTest and standard headers that
# nearly every Qt source of the game and its tests parses (about 4 s of CPU
# each on a small machine), compiled once per build and shared.
#
# GCC takes a shared header only where the compiler's switches and the macros
# it was made with are the same; a source with macros of its own besides is
# fine. Where it cannot take it, it parses the headers as usual and
# -Winvalid-pch says why. clang (the sanitizer build) takes one made with the
# same switches, and fails on a macro defined otherwise than in the header.
# QTest is left out: Qt's test module gives every target macros of its own
# folder, and the header mentions them.

set(KURSSIRALLI_PRECOMPILED_WIDGETS
    <QAbstractButton> <QAccessible> <QAccessibleWidget> <QAction> <QApplication>
    <QImage> <QLabel> <QMenu> <QMenuBar> <QPlainTextEdit> <QPushButton> <QScreen>
    <QString> <QTimer> <QWidget> <QWindow>
    <algorithm> <array> <functional> <memory> <optional> <string> <string_view>
    <utility> <vector>)

# The headers' owners: empty libraries with the same settings as their users.
set(precompiled_source ${PROJECT_BINARY_DIR}/precompiled/empty.cpp)
file(CONFIGURE OUTPUT ${precompiled_source} CONTENT "")

add_library(kurssiralli_precompiled_widgets STATIC ${precompiled_source})
target_link_libraries(kurssiralli_precompiled_widgets PRIVATE Qt6::Widgets)
target_precompile_headers(kurssiralli_precompiled_widgets PRIVATE ${KURSSIRALLI_PRECOMPILED_WIDGETS})
set_target_properties(kurssiralli_precompiled_widgets PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

if(BUILD_TESTING)
    find_package(GTest REQUIRED)
    add_library(kurssiralli_precompiled_tests STATIC ${precompiled_source})
    target_link_libraries(kurssiralli_precompiled_tests PRIVATE Qt6::Widgets GTest::gtest)
    target_precompile_headers(kurssiralli_precompiled_tests
        PRIVATE ${KURSSIRALLI_PRECOMPILED_WIDGETS} <gtest/gtest.h>)
    target_compile_options(kurssiralli_precompiled_tests PRIVATE ${KURSSIRALLI_TEST_CODE_OPTIONS})
    set_target_properties(kurssiralli_precompiled_tests PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endif()

# kurssiralli_precompiled(TARGET widgets|tests): TARGET's sources start from
# the shared headers of the game's widgets, or of the widgets and GoogleTest.
# The headers are made for a library (-fPIC), so a program's sources are
# compiled that way too, as Qt 6.4 and 6.8 ask of every user anyway.
function(kurssiralli_precompiled target kind)
    target_precompile_headers(${target} REUSE_FROM kurssiralli_precompiled_${kind})
    target_compile_options(${target} PRIVATE -Winvalid-pch -fPIC)
    # The tests' shared headers are made with the tests' own options.
    if(kind STREQUAL "tests")
        target_compile_options(${target} PRIVATE ${KURSSIRALLI_TEST_CODE_OPTIONS})
    endif()
endfunction()
