# cmake -DPACKAGE=<deb> -DBINARY_DIR=<build> -DCPACK=<cpack> -P MakePackage.cmake: makes the Debian package with
# CPack, leaves no staging folder behind, and keeps the package only if lintian passes it.
get_filename_component(folder ${PACKAGE} DIRECTORY)
file(REMOVE_RECURSE ${folder})

execute_process(COMMAND ${CPACK} --config ${BINARY_DIR}/CPackConfig.cmake
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
file(REMOVE_RECURSE ${folder}/_CPack_Packages)
if(failed OR NOT EXISTS ${PACKAGE})
    message(FATAL_ERROR "CPack did not make ${PACKAGE}:\n${output}")
endif()

# Any error or warning fails it, unless the package overrides it and says why.
find_program(LINTIAN lintian)
if(NOT LINTIAN)
    file(REMOVE ${PACKAGE})
    message(FATAL_ERROR "lintian checks the package: scripts/setup package installs it")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info --show-overrides ${PACKAGE}
                OUTPUT_VARIABLE tags RESULT_VARIABLE failed)
message("${tags}")
# Debian's hardening flags come from the release preset; lintian only informs of one that is missing.
if(failed OR tags MATCHES "hardening-no-")
    file(REMOVE ${PACKAGE})
    message(FATAL_ERROR "lintian finds fault with the package")
endif()
