# How the game installs on a Linux desktop (desktop entry, icons, AppStream
# metainfo, licence) and the Debian package that carries it.
set(KURSSIRALLI_RELEASE_DATE "2026-12-13")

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
if(DEFINED KURSSIRALLI_DRAWN_DIR)
    foreach(size IN LISTS KURSSIRALLI_ICON_SIZES)
        install(FILES "${KURSSIRALLI_DRAWN_DIR}/icon-${size}.png"
                DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
                RENAME "${KURSSIRALLI_APP_ID}.png")
    endforeach()
else()
    message(STATUS "Kurssiralli: no drawn pictures yet, the icons are not installed")
endif()

# The running game names itself by the same id as its desktop entry.
target_compile_definitions(kurssiralli PRIVATE KURSSIRALLI_APP_ID="${KURSSIRALLI_APP_ID}")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "kurssiralli")
set(CPACK_PACKAGE_VENDOR "Lumiokka software")
set(CPACK_PACKAGE_CONTACT "Lumiokka software <kurssiralli@lumiokka.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A single-player stock-trading game in Finnish: start with 1000 euros, trade \
one share at a time in six companies as their prices rise and fall month by \
month, and reach 10000 euros before your money runs out.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The libraries come from the binary; the fonts stand in for the game's own.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comic-neue, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland, at-spi2-core")
include(CPack)
