# cmake "-DPACKAGES=<deb>;<deb>" -Ddate=<seconds since 1970> -P PackageDates.cmake, as MakePackage.cmake includes
# it: removes the packages and stops unless every part of them carries that date, down to its last file. Any other
# is the moment it was made, and two builds of the same commit would differ. A .deb is an ar archive of a control
# and a data tar, and the archive dates its members as the tars date theirs.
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
