# The Debian packages, laid out as Debian has its games: `cmake --build build --target deb` makes them, checks
# them with lintian, and makes them again only when something in them has changed. The program, with what a
# desktop reads, is of the machine's architecture; the assets are the same for every architecture, so they are a
# package of their own, which an update of the program alone need not download again.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mivu)
set(CPACK_PACKAGE_VENDOR "The Mivu developers")
set(CPACK_PACKAGE_CONTACT "The Mivu developers <developers@mivu.org>")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
# Installed for /usr into a staging folder, so that the font's links are made relative within /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

# Two packages, each of two components: see MIVU_PACKAGE_COMPONENTS.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENTS_ALL ${MIVU_PACKAGE_COMPONENTS})
set(CPACK_COMPONENT_DEBIAN_GROUP program)
set(CPACK_COMPONENT_DESKTOP_GROUP program)
set(CPACK_COMPONENT_DATA_GROUP data)
set(CPACK_COMPONENT_DEBIAN_DATA_GROUP data)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Each package's description begins with its own summary.
set(description "A child-care and dress-up game for small children, in English and Russian.
Create a child, play with it, feed it, wash it and put it to bed. Earn gold in
eleven mini-games, and spend it on clothes, colours and furniture.")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME mivu)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "child-care and dress-up game for small children
${description}")
# dpkg-shlibdeps names the libraries the program links.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "mivu-data (= ${PROJECT_VERSION})")
# The privacy page opens in a browser through xdg-open. The window that says why the game cannot start draws
# with the X server's own fonts, which have Cyrillic letters only in xfonts-base.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "xdg-utils, xfonts-base")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME mivu-data)
set(CPACK_DEBIAN_DATA_DESCRIPTION "child-care and dress-up game for small children - data
${description}
.
This package holds the game's pictures, sounds and pages.")
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
# The font among the assets is a link to it.
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS fonts-comfortaa)

include(CPack)

# The same sources make the same bytes: every file of the packages is dated to the last commit, or to
# SOURCE_DATE_EPOCH when that is set. The date is taken when the build is configured, as scripts/package does
# each time, and a new one makes the packages again.
set(date $ENV{SOURCE_DATE_EPOCH})
if(NOT date)
    execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct OUTPUT_VARIABLE date
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(date_file ${CMAKE_BINARY_DIR}/package-date)
file(CONFIGURE OUTPUT ${date_file} CONTENT "${date}")

find_program(MIVU_DPKG dpkg)
if(MIVU_DPKG)
    execute_process(COMMAND ${MIVU_DPKG} --print-architecture OUTPUT_VARIABLE architecture
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(debs ${CPACK_PACKAGE_DIRECTORY}/mivu_${PROJECT_VERSION}_${architecture}.deb
             ${CPACK_PACKAGE_DIRECTORY}/mivu-data_${PROJECT_VERSION}_all.deb)
    add_custom_command(OUTPUT ${debs}
        COMMAND ${CMAKE_COMMAND} "-DPACKAGES=${debs}" -DBINARY_DIR=${CMAKE_BINARY_DIR} -DDATE_FILE=${date_file}
                -DCPACK=${CMAKE_CPACK_COMMAND} -P ${CMAKE_CURRENT_LIST_DIR}/MakePackage.cmake
        DEPENDS mivu ${CMAKE_BINARY_DIR}/assets.stamp ${MIVU_PACKAGED_FILES} ${CMAKE_BINARY_DIR}/CPackConfig.cmake
                ${date_file} ${CMAKE_CURRENT_LIST_DIR}/MakePackage.cmake
                ${CMAKE_CURRENT_LIST_DIR}/PackageDates.cmake
        COMMENT "Making and checking the Debian packages"
        VERBATIM)
    add_custom_target(deb DEPENDS ${debs})
endif()
