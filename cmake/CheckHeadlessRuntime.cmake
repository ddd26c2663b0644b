# cmake -DFILES=<program>|<program>... [-DDIRECTORIES=<folder>|...] -P CheckHeadlessRuntime.cmake
# Fails when the shared libraries the programs load, as the loader would find them (and in the
# folders given, for programs that run from a copy of the program folder), hold a Qt library
# other than libQt5Core, or when one cannot be found (an unread closure proves nothing).
cmake_minimum_required(VERSION 3.25)
if(NOT FILES)
    message(FATAL_ERROR "no programs given (-DFILES=a|b|...)")
endif()
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" directories "${DIRECTORIES}")

function(window_side_libraries out unresolved_out)
    file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES ${ARGN}
        DIRECTORIES ${directories}
        RESOLVED_DEPENDENCIES_VAR resolved
        UNRESOLVED_DEPENDENCIES_VAR unresolved)
    set(found "")
    set(core FALSE)
    foreach(library IN LISTS resolved)
        get_filename_component(name "${library}" NAME)
        if(name MATCHES "^libQt5Core\\.")
            set(core TRUE)
        elseif(name MATCHES "^libQt5")
            list(APPEND found "${name}")
        endif()
    endforeach()
    if(NOT core)
        list(APPEND unresolved "libQt5Core (which the core links)")
    endif()
    set(${out} "${found}" PARENT_SCOPE)
    set(${unresolved_out} "${unresolved}" PARENT_SCOPE)
endfunction()

window_side_libraries(found unresolved ${files})
if(unresolved)
    message(FATAL_ERROR "not found: ${unresolved}")
endif()
if(found)
    # Name the programs that load them (one walk each, only when something is wrong).
    foreach(file IN LISTS files)
        window_side_libraries(own ignored "${file}")
        if(own)
            list(REMOVE_DUPLICATES own)
            list(JOIN own ", " own)
            message("${file} loads ${own}")
        endif()
    endforeach()
    message(FATAL_ERROR "headless programs load Qt's window side")
endif()
list(LENGTH files count)
message(STATUS "${count} programs load no Qt library but libQt5Core")
