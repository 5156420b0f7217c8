# cmake "-DPACKAGES=<deb>;<deb>" -DBINARY_DIR=<build> -DDATE_FILE=<file> -DCPACK=<cpack> -P MakePackage.cmake:
# makes the Debian packages with CPack, every file dated as the file says, leaves no staging folder behind, and
# keeps them only if every part of them carries that date (see PackageDates.cmake) and lintian passes both.
list(GET PACKAGES 0 first)
get_filename_component(folder ${first} DIRECTORY)
file(REMOVE_RECURSE ${folder})

file(READ ${DATE_FILE} date)
if(NOT date)
    message(FATAL_ERROR "Outside a git checkout, SOURCE_DATE_EPOCH must give the packages' date")
endif()
if(NOT date MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH gives the packages' date in seconds since 1970, not as \"${date}\"")
endif()
set(ENV{SOURCE_DATE_EPOCH} ${date})

# Whoever makes them, every file and folder in them may be read by all, and written by root alone.
execute_process(COMMAND sh -c "umask 022 && exec \"$@\"" cpack ${CPACK} --config ${BINARY_DIR}/CPackConfig.cmake
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
file(REMOVE_RECURSE ${folder}/_CPack_Packages)
foreach(package ${PACKAGES})
    if(failed OR NOT EXISTS ${package})
        message(FATAL_ERROR "CPack did not make ${package}:\n${output}")
    endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/PackageDates.cmake)

# Any error, warning or pedantic tag fails them, but those that a package overrides, saying why: an override's
# reason is shown before it. Debian's hardening flags come from the release preset; lintian only informs of one
# that is missing.
find_program(LINTIAN lintian)
if(NOT LINTIAN)
    file(REMOVE ${PACKAGES})
    message(FATAL_ERROR "lintian checks the packages: scripts/setup package installs it")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning,pedantic --pedantic --display-info --show-overrides
                        ${PACKAGES}
                OUTPUT_VARIABLE tags RESULT_VARIABLE failed)
message("${tags}")
string(REGEX MATCH "(^|\n)[^N][^\n]*\nO: |^O: " unexplained "${tags}")
if(failed OR tags MATCHES "hardening-no-" OR unexplained)
    file(REMOVE ${PACKAGES})
    message(FATAL_ERROR "lintian finds fault with the packages, or an override of theirs gives no reason")
endif()
