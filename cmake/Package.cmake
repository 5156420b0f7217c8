# A Debian package of what `cmake --install` puts in place: `cpack --config build/CPackConfig.cmake`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mivu)
set(CPACK_PACKAGE_VENDOR "The Mivu developers")
set(CPACK_PACKAGE_CONTACT "The Mivu developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Child-care and dress-up game for small children")
set(CPACK_PACKAGE_DESCRIPTION "A child-care and dress-up game for small children, in English and Russian.
Create a child, play with it, feed it, wash it and put it to bed. Earn gold in
eleven mini-games, and spend it on clothes, colours and furniture.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps names the libraries the program links; the font is only read, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-comfortaa)

include(CPack)
