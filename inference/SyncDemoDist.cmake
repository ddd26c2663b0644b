# cmake -DDIST=<dist> -DDEMO=<dist-demo> -DSKIP=<file,names> [-DSTAMP=<file> -DDEPFILE=<file>]
#       -P SyncDemoDist.cmake
# Copies the program folder into the demo program folder, leaving out the files the demo set
# replaces (the model libraries, built straight into the demo folder, and model/). With STAMP and
# DEPFILE, touches STAMP and writes DEPFILE naming every file copied and every folder of DIST (a
# file added or removed changes its folder), so the build runs the copy again only after a change.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" SKIP "${SKIP}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${DIST}" "${DIST}/*")
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${DIST}" "${DIST}/*")
set(inputs "${DIST}")
foreach(rel IN LISTS folders)
    if(IS_DIRECTORY "${DIST}/${rel}")
        list(APPEND inputs "${DIST}/${rel}")
    endif()
endforeach()
foreach(rel IN LISTS files)
    string(REGEX MATCH "^[^/]+" top "${rel}")
    if(top STREQUAL "model" OR rel IN_LIST SKIP)
        continue()
    endif()
    get_filename_component(dir "${DEMO}/${rel}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY "${DIST}/${rel}" DESTINATION "${dir}")
    list(APPEND inputs "${DIST}/${rel}")
endforeach()
if(DEFINED STAMP AND DEFINED DEPFILE)
    # Make's depfile form: a blank, "$" and "#" in a name are escaped.
    set(text "${STAMP}:")
    foreach(path IN LISTS inputs)
        string(REPLACE "$" "$$" path "${path}")
        string(REPLACE "#" "\\#" path "${path}")
        string(REPLACE " " "\\ " path "${path}")
        string(APPEND text " \\\n  ${path}")
    endforeach()
    file(WRITE "${DEPFILE}" "${text}\n")
    file(TOUCH "${STAMP}")
endif()
