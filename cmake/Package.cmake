# The Debian package, laid out as Debian has its games: `cmake --build build --target deb` makes it, checks it
# with lintian, and makes it again only when something in it has changed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mivu)
set(CPACK_PACKAGE_VENDOR "The Mivu developers")
set(CPACK_PACKAGE_CONTACT "The Mivu developers <developers@mivu.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "child-care and dress-up game for small children")
set(CPACK_PACKAGE_DESCRIPTION "A child-care and dress-up game for small children, in English and Russian.
Create a child, play with it, feed it, wash it and put it to bed. Earn gold in
eleven mini-games, and spend it on clothes, colours and furniture.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
# Installed for /usr into a staging folder, so that the font's links are made relative within /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# One package of the program in games/ and everything else.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL ${MIVU_PACKAGE_COMPONENTS})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps names the libraries the program links; the font is only read, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-comfortaa)
# The privacy page opens in a browser through xdg-open. The window that says why the game cannot start draws
# with the X server's own fonts, which have Cyrillic letters only in xfonts-base.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, xfonts-base")

include(CPack)

find_program(MIVU_DPKG dpkg)
if(MIVU_DPKG)
    execute_process(COMMAND ${MIVU_DPKG} --print-architecture OUTPUT_VARIABLE architecture
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(deb ${CPACK_PACKAGE_DIRECTORY}/mivu_${PROJECT_VERSION}_${architecture}.deb)
    add_custom_command(OUTPUT ${deb}
        COMMAND ${CMAKE_COMMAND} -DPACKAGE=${deb} -DBINARY_DIR=${CMAKE_BINARY_DIR}
                -DCPACK=${CMAKE_CPACK_COMMAND} -P ${CMAKE_CURRENT_LIST_DIR}/MakePackage.cmake
        DEPENDS mivu ${CMAKE_BINARY_DIR}/assets.stamp ${MIVU_PACKAGED_FILES} ${CMAKE_BINARY_DIR}/CPackConfig.cmake
                ${CMAKE_CURRENT_LIST_DIR}/MakePackage.cmake
        COMMENT "Making and checking the Debian package"
        VERBATIM)
    add_custom_target(deb DEPENDS ${deb})
endif()
