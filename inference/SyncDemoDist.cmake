# cmake -DDIST=<dist> -DDEMO=<dist-demo> -DSKIP=<file,names> -P SyncDemoDist.cmake
# Copies the program folder into the demo program folder, leaving out the files the demo set
# replaces (the model libraries, built straight into the demo folder, and model/).
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" SKIP "${SKIP}")
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${DIST}" "${DIST}/*")
foreach(rel IN LISTS files)
    string(REGEX MATCH "^[^/]+" top "${rel}")
    if(top STREQUAL "model" OR rel IN_LIST SKIP)
        continue()
    endif()
    get_filename_component(dir "${DEMO}/${rel}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY "${DIST}/${rel}" DESTINATION "${dir}")
endforeach()
