# cmake -DFOLDER=<empty folder> -DSOURCES=<checkout> -P dates_test.cmake: makes small packages, each dated wrongly
# in one part of it as a careless build would, and holds the check of the packages' dates to refusing each in its
# own words, and both packages with it. It runs far east of Greenwich, where a date read as local time shows.
cmake_minimum_required(VERSION 3.25)

set(date 1700000000)
set(stamp "2023-11-14 22:13:20")
math(EXPR dayBefore "${date} - 86400")
math(EXPR dayAfter "${date} + 86400")
set(checks ${SOURCES}/cmake/PackageDates.cmake)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        message(FATAL_ERROR "${ARGN}: ${output}")
    endif()
endfunction()

# A package of three files: every folder dated `date`, the control file and the data's files as given, and the
# archive's members `archived`, the date that dpkg-deb gives them and holds no file later than.
function(make_package deb archived controlDated filesDated)
    set(root ${deb}.root)
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/DEBIAN ${root}/usr/share/mivu-test)
    file(WRITE ${root}/DEBIAN/control "Package: mivu-test\nVersion: 1\nArchitecture: all\n"
               "Maintainer: The Mivu developers <developers@mivu.org>\nDescription: dates\n")
    set(files a b c)
    foreach(name ${files})
        file(WRITE ${root}/usr/share/mivu-test/${name} ${name})
    endforeach()
    run(find ${root} -exec touch -h -d @${date} {} +)
    run(touch -d @${controlDated} ${root}/DEBIAN/control)
    list(TRANSFORM files PREPEND ${root}/usr/share/mivu-test/)
    run(touch -d @${filesDated} ${files})
    run(${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${archived} dpkg-deb --root-owner-group -Zgzip --build ${root}
        ${deb})
    file(REMOVE_RECURSE ${root})
endfunction()

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
make_package(${FOLDER}/whole.deb ${date} ${date} ${date})
# What the check says of each part dated otherwise.
set(notTheDate "UTC, not ${stamp} UTC, the packages' date")
set(dataSaid "damaged.deb: ./usr/share/mivu-test/a is dated 2023-11-13 22:13:20 ${notTheDate}, and so are 2 others")
set(controlSaid "damaged.deb: ./control is dated 2023-11-13 22:13:20 ${notTheDate}")
set(archiveSaid "damaged.deb: debian-binary is dated 2023-11-15 22:13:20 ${notTheDate}")
# Each case: its name, the archive's date, the control file's, the data's, and what the check says of it.
set(cases
    "whole|${date}|${date}|${date}|"
    "files of the data dated a day before|${date}|${date}|${dayBefore}|${dataSaid}"
    "the control file dated a day before|${date}|${dayBefore}|${date}|${controlSaid}"
    "the archive's members dated a day after|${dayAfter}|${date}|${date}|${archiveSaid}")
foreach(case ${cases})
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 what)
    list(GET case 1 archived)
    list(GET case 2 controlDated)
    list(GET case 3 filesDated)
    list(GET case 4 said)  # nothing for a package that passes
    set(packages ${FOLDER}/kept.deb ${FOLDER}/damaged.deb)
    file(COPY_FILE ${FOLDER}/whole.deb ${FOLDER}/kept.deb)
    make_package(${FOLDER}/damaged.deb ${archived} ${controlDated} ${filesDated})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=JST-9 ${CMAKE_COMMAND} "-DPACKAGES=${packages}" -Ddate=${date}
                            -P ${checks}
                    RESULT_VARIABLE failed ERROR_VARIABLE output)
    # CMake wraps a long message at its blanks.
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    set(fault "")
    if(said STREQUAL "")
        if(failed OR NOT EXISTS ${FOLDER}/kept.deb OR NOT EXISTS ${FOLDER}/damaged.deb)
            set(fault "refused, or not kept: ${output}")
        endif()
    elseif(NOT failed)
        set(fault "passed")
    else()
        string(FIND "${output}" "${said}" at)
        if(at EQUAL -1)
            set(fault "said \"${output}\", not \"${said}\"")
        elseif(EXISTS ${FOLDER}/kept.deb OR EXISTS ${FOLDER}/damaged.deb)
            set(fault "refused, but left the packages")
        endif()
    endif()
    if(fault)
        message(SEND_ERROR "${what}: ${fault}")
    endif()
    file(REMOVE ${packages})
endforeach()

# The date is checked before anything is made with it.
file(WRITE ${FOLDER}/date "yesterday")
execute_process(COMMAND ${CMAKE_COMMAND} -DPACKAGES=${FOLDER}/made/mivu.deb -DDATE_FILE=${FOLDER}/date
                        -P ${SOURCES}/cmake/MakePackage.cmake
                RESULT_VARIABLE failed ERROR_VARIABLE output)
string(REGEX REPLACE "[ \n]+" " " output "${output}")
if(NOT failed OR NOT output MATCHES "in seconds since 1970, not as \"yesterday\"")
    message(SEND_ERROR "a date that is not a number: ${output}")
endif()
file(REMOVE_RECURSE ${FOLDER})
