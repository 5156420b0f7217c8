# cmake "-DPACKAGES=<deb>;<deb>" -DBINARY_DIR=<build> -DDATE_FILE=<file> -DCPACK=<cpack> -P MakePackage.cmake:
# makes the Debian packages with CPack, every file dated as the file says, leaves no staging folder behind, and
# keeps them only if every part of them carries that date and lintian passes both.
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

# Every part of a package carries that date, down to its last file: any other is the moment it was made, and two
# builds of the same commit would differ. A .deb is an ar archive of a control and a data tar, and the archive
# dates its members as the tars date theirs.
function(mivu_utc seconds result)
    execute_process(COMMAND date -u -d @${seconds} "+%Y-%m-%d %H:%M:%S" OUTPUT_VARIABLE utc
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${result} ${utc} PARENT_SCOPE)
endfunction()
mivu_utc(${date} stamp)
function(mivu_refuse_dated package file when others)
    file(REMOVE ${PACKAGES})
    get_filename_component(name ${package} NAME)
    set(also "")
    if(others GREATER 0)
        set(also ", and so are ${others} others")
    endif()
    message(FATAL_ERROR "${name}: ${file} is dated ${when} UTC, not ${stamp} UTC, the packages' date${also}")
endfunction()

foreach(package ${PACKAGES})
    # An ar member's header is 60 bytes: its name in the first 16, then its date in seconds at byte 16 and its
    # size at byte 48, both in decimal; each member starts at an even byte.
    file(SIZE ${package} size)
    set(at 8)
    while(at LESS size)
        file(READ ${package} header OFFSET ${at} LIMIT 60)
        string(SUBSTRING "${header}" 0 16 member)
        string(SUBSTRING "${header}" 16 12 when)
        string(SUBSTRING "${header}" 48 10 length)
        string(STRIP "${when}" when)
        if(NOT when STREQUAL date)
            string(STRIP "${member}" member)
            mivu_utc(${when} when)
            mivu_refuse_dated(${package} ${member} "${when}" 0)
        endif()
        string(STRIP "${length}" length)
        math(EXPR at "${at} + 60 + ${length} + ${length} % 2")
    endwhile()

    foreach(tar ctrl-tarfile fsys-tarfile)
        execute_process(COMMAND dpkg-deb --${tar} ${package}
                        COMMAND tar --list --verbose --full-time --utc
                        OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
        # A line a file: "-rw-r--r-- root/root 228 2026-12-30 13:17:40 ./usr/share/doc/mivu/changelog.gz".
        string(REGEX REPLACE "\n$" "" listing "${listing}")
        string(REPLACE "\n" ";" lines "${listing}")
        set(entry "^[^ ]+ [^ ]+ +[0-9]+ ")
        list(FILTER lines EXCLUDE REGEX "${entry}${stamp} ")
        if(lines)
            list(LENGTH lines others)
            math(EXPR others "${others} - 1")
            list(GET lines 0 line)
            string(REGEX REPLACE "${entry}([^ ]+ [^ ]+) (.*)$" "\\1;\\2" line "${line}")
            list(GET line 0 when)
            list(GET line 1 file)
            mivu_refuse_dated(${package} ${file} "${when}" ${others})
        endif()
    endforeach()
endforeach()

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
