# Shared build helpers. Every target links Senzo::settings; deliverables land in the program
# folder ${SENZO_DIST_DIR} with RPATH $ORIGIN, tests run through the isolating launcher.
include_guard(GLOBAL)
include(GoogleTest)

set(SENZO_DIST_DIR "${CMAKE_BINARY_DIR}/dist" CACHE INTERNAL "program folder")
# The same program with the demo networks (see inference/CMakeLists.txt).
set(SENZO_DEMO_DIST_DIR "${CMAKE_BINARY_DIR}/dist-demo" CACHE INTERNAL "program folder with the demo networks")
set(SENZO_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated" CACHE INTERNAL "generated headers")
file(MAKE_DIRECTORY "${SENZO_DIST_DIR}" "${SENZO_DEMO_DIST_DIR}" "${SENZO_GENERATED_DIR}")

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC_COMPILER_PREDEFINES ON)

# One place for compile settings.
add_library(senzo_settings INTERFACE)
add_library(Senzo::settings ALIAS senzo_settings)
target_compile_features(senzo_settings INTERFACE cxx_std_17)
set_target_properties(senzo_settings PROPERTIES INTERFACE_CXX_EXTENSIONS OFF)
target_compile_options(senzo_settings INTERFACE
    -Wall -Wextra $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor> -Wno-missing-field-initializers
    # Several rules compare single-precision results exactly: no fused multiply-add, baseline ISA.
    -ffp-contract=off)
target_compile_definitions(senzo_settings INTERFACE
    QT_NO_FOREACH QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_DEPRECATED_WARNINGS
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

# Sanitizer builds (the presets asan-ubsan and tsan in CMakePresets.json set this).
set(SENZO_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize= takes them (address,undefined or thread); empty for none")
if(SENZO_SANITIZE)
    # Undefined behaviour ends the process as a memory error does, so no caller passes over it.
    target_compile_options(senzo_settings INTERFACE
        -fsanitize=${SENZO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # Debian's compiler drops its default --as-needed under -fsanitize: keep each program's
    # libraries those of the normal build (a test's program folder holds only what it needs).
    target_link_options(senzo_settings INTERFACE -fsanitize=${SENZO_SANITIZE} -Wl,--as-needed)
    # Every process of the build reports into sanitizer-logs/ (see scripts/sanitize.sh).
    set(SENZO_SANITIZER_LOG_DIR "${CMAKE_BINARY_DIR}/sanitizer-logs")
    file(MAKE_DIRECTORY "${SENZO_SANITIZER_LOG_DIR}")
    configure_file("${CMAKE_CURRENT_LIST_DIR}/SanitizerReport.cpp.in"
                   "${SENZO_GENERATED_DIR}/SanitizerReport.cpp" @ONLY)
    target_sources(senzo_settings INTERFACE
        "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${SENZO_GENERATED_DIR}/SanitizerReport.cpp>")
endif()

# How many times longer the build's code takes than a plain build's: sanitizer builds run it
# several times slower. The bounds tests set on how long something may take (testing/TimeScale.h)
# stretch by it, times the machine's load up to SENZO_TEST_MOST_LOAD_SCALE; so do the test time-outs
# (senzo_test).
# In the cache for the scripts' checks (scripts/tests/test_test_waits.py).
set(SENZO_TEST_TIME_SCALE 1 CACHE INTERNAL "")
if(SENZO_SANITIZE)
    set(SENZO_TEST_TIME_SCALE 4 CACHE INTERNAL "")
endif()
set(SENZO_TEST_MOST_LOAD_SCALE 8 CACHE INTERNAL "")

# Build settings that must not appear on compiler command lines go into generated headers.
set(SENZO_TELEMETRY_APP_KEY "R4B8NX27MQ3C" CACHE STRING "Telemetry application key (kept out of logs)")
mark_as_advanced(SENZO_TELEMETRY_APP_KEY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/BuildSecrets.h.in"
               "${SENZO_GENERATED_DIR}/senzo/BuildSecrets.h" @ONLY)
add_library(senzo_build_secrets INTERFACE)
add_library(Senzo::build_secrets ALIAS senzo_build_secrets)
target_include_directories(senzo_build_secrets INTERFACE "${SENZO_GENERATED_DIR}")

# The key the embedded network descriptions are scrambled with: the embedding tool
# (tools/scrambler) reads it from a file, the model libraries (inference/descrambler) from a
# generated header.
set(SENZO_MODEL_SCRAMBLE_KEY "5ac31e97d2084b6fe1a3" CACHE STRING "10-byte key (hex) for embedded network descriptions")
mark_as_advanced(SENZO_MODEL_SCRAMBLE_KEY)
if(NOT SENZO_MODEL_SCRAMBLE_KEY MATCHES "^[0-9a-fA-F]+$")
    message(FATAL_ERROR "SENZO_MODEL_SCRAMBLE_KEY must be 20 hexadecimal digits")
endif()
string(LENGTH "${SENZO_MODEL_SCRAMBLE_KEY}" _keylen)
if(NOT _keylen EQUAL 20)
    message(FATAL_ERROR "SENZO_MODEL_SCRAMBLE_KEY must be 20 hexadecimal digits")
endif()

# senzo_deliverable(<target>): place an executable or shared library in the program folder.
function(senzo_deliverable target)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${SENZO_DIST_DIR}"
        LIBRARY_OUTPUT_DIRECTORY "${SENZO_DIST_DIR}"
        BUILD_RPATH "$ORIGIN"
        INSTALL_RPATH "$ORIGIN"
        BUILD_WITH_INSTALL_RPATH ON
        SKIP_BUILD_RPATH OFF)
    set_property(GLOBAL APPEND PROPERTY SENZO_DELIVERABLES ${target})
endfunction()

set(SENZO_TEST_LAUNCHER "${CMAKE_SOURCE_DIR}/testing/isolated-run.sh" CACHE INTERNAL "")
# The thread check of the normal run (testing/src/ThreadCheck.c, built by testing/CMakeLists.txt).
set(SENZO_THREAD_CHECK_LIBRARY "${CMAKE_BINARY_DIR}/tests/libsenzo_thread_check.so" CACHE INTERNAL "")

# The label "threads" marks the tests the thread checker runs (scripts/sanitize.sh tsan -L threads):
# those in which our code starts a thread when they run, in the test's process or in a program of
# the build it starts. What a test does decides, not this guess: in the normal run every test
# without the label runs under the thread check (testing/isolated-run.sh), which fails it as soon
# as one starts, naming the code that started it. The first guess comes from the sources: the code
# of the test's module (the folder of the CMakeLists.txt that adds the test, or the folder above a
# tests/ folder; its sources outside tests/, testing/ and the folders of other modules) or the
# test's own sources make a std::thread or std::jthread, call pthread_create, std::async or
# QtConcurrent, hand work to a QThreadPool, or make, start or derive from a QThread.
set(SENZO_THREAD_START_PATTERN
    "std::j?thread[ \t]*([A-Za-z_][A-Za-z0-9_]*[ \t]*)?[({]|pthread_create|std::async|QtConcurrent::|QThreadPool|QThread::create|public[ \t]+QThread|start\\(QThread::")
# The tests that start threads the guess does not see, as the thread check found them.
set(SENZO_THREAD_TESTS
    # Framepump's code runs on the threads of the media capture layer it drives; the frame channel
    # and the shared memory are shared with other processes.
    framepump_unit_tests framepump_export_tests framepump_library_tests framechannel_tests frameshm_process_tests
    sharedmem_tests
    # Start threads as the guess does not see them: the probe's eight through
    # std::vector<std::thread>::emplace_back; the engine host program's capture thread; the
    # program's own threads (SeenThread's subclasses, which derive from no QThread by name).
    sysprobe_tests engine_e2e_tests app_program_run_tests
    # Runs the planted races of the thread checker's own test.
    testing_sanitizer_tests)

# _senzo_starts_threads(<out> <file>...): TRUE when one of the files starts a thread.
function(_senzo_starts_threads out)
    foreach(file IN LISTS ARGN)
        if(file MATCHES "\\.(c|cc|cpp|h|hpp)$" AND EXISTS "${file}")
            file(STRINGS "${file}" hits REGEX "${SENZO_THREAD_START_PATTERN}" LIMIT_COUNT 1)
            if(hits)
                set(${out} TRUE PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    set(${out} FALSE PARENT_SCOPE)
endfunction()

# _senzo_module_starts_threads(<out>): whether the code of the module the calling
# CMakeLists.txt belongs to starts a thread (found once per module).
function(_senzo_module_starts_threads out)
    set(folder "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(name "${folder}" NAME)
    if(name STREQUAL "tests")
        get_filename_component(folder "${folder}" DIRECTORY)
    endif()
    get_property(known GLOBAL PROPERTY "SENZO_THREADS_${folder}" SET)
    if(NOT known)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.c" "${folder}/*.cc" "${folder}/*.cpp" "${folder}/*.h"
             "${folder}/*.hpp")
        file(GLOB_RECURSE lists RELATIVE "${folder}" "${folder}/*/CMakeLists.txt")
        set(others "")
        foreach(list IN LISTS lists)
            get_filename_component(sub "${list}" DIRECTORY)
            list(APPEND others "${sub}")
        endforeach()
        set(code "")
        foreach(file IN LISTS files)
            file(RELATIVE_PATH rel "${folder}" "${file}")
            if(rel MATCHES "(^|/)(tests|testing)/")
                continue()
            endif()
            set(own TRUE)
            foreach(sub IN LISTS others)
                string(FIND "${rel}" "${sub}/" at)
                if(at EQUAL 0)
                    set(own FALSE)
                endif()
            endforeach()
            if(own)
                list(APPEND code "${file}")
            endif()
        endforeach()
        _senzo_starts_threads(starts ${code})
        set_property(GLOBAL PROPERTY "SENZO_THREADS_${folder}" ${starts})
    endif()
    get_property(starts GLOBAL PROPERTY "SENZO_THREADS_${folder}")
    set(${out} ${starts} PARENT_SCOPE)
endfunction()

# senzo_test(<name> SOURCES ... LIBS ... [QT | QTCORE] [LABELS ...] [RESOURCE_LOCK ...] [NO_DISCOVER])
# Every discovered test runs in its own process with its own HOME / XDG folders. QT gives the
# test a main that creates a QApplication (offscreen). QTCORE gives it a main that creates a
# QCoreApplication, for tests that need no window system: they carry the label "headless", run
# with QT_QPA_PLATFORM naming a platform that does not exist, and senzo_check_headless() refuses
# one that links a Qt module other than QtCore.
function(senzo_test name)
    cmake_parse_arguments(T "NO_DISCOVER;QT;QTCORE" "TIMEOUT" "SOURCES;LIBS;LABELS;RESOURCE_LOCK;DEPENDS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Senzo::settings ${T_LIBS})
    if(T_QT AND T_QTCORE)
        message(FATAL_ERROR "senzo_test(${name}): QT and QTCORE exclude each other")
    endif()
    set(environment "")
    if(T_QT)
        target_link_libraries(${name} PRIVATE Senzo::testing_qt_main)
    elseif(T_QTCORE)
        target_link_libraries(${name} PRIVATE Senzo::testing_qtcore_main)
        list(APPEND T_LABELS headless)
        list(APPEND environment "QT_QPA_PLATFORM=${SENZO_NO_PLATFORM}")
        senzo_headless(${name})
    elseif(NOT T_LIBS MATCHES "senzo_testing_qt_main|testing_x_main")
        target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    endif()
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests"
        CROSSCOMPILING_EMULATOR "${SENZO_TEST_LAUNCHER}")
    if(T_DEPENDS)
        add_dependencies(${name} ${T_DEPENDS})
    endif()
    # The test's own limit: T_TIMEOUT seconds on an idle machine in a plain build, stretched by the
    # time scale the test reads as it starts. The test ends itself there, saying what it was doing
    # (testing/src/TestLimit.cpp); CTest's time-out lies past the most that scale can reach, with
    # one limit more for what comes before the test's own code (the dynamic loader took 11.8 s at a
    # load of 30), so that it never cuts a test short before the test could say why.
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    math(EXPR ctest_timeout "${T_TIMEOUT} * ${SENZO_TEST_TIME_SCALE} * (${SENZO_TEST_MOST_LOAD_SCALE} + 1)")
    target_link_libraries(${name} PRIVATE Senzo::test_limit)
    list(APPEND environment "SENZO_TEST_TIME_LIMIT=${T_TIMEOUT}")
    set(sources "")
    foreach(source IN LISTS T_SOURCES)
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        list(APPEND sources "${source}")
    endforeach()
    _senzo_module_starts_threads(module_threads)
    _senzo_starts_threads(own_threads ${sources})
    if(module_threads OR own_threads OR name IN_LIST SENZO_THREAD_TESTS)
        list(APPEND T_LABELS threads)
    endif()
    if(NOT "threads" IN_LIST T_LABELS AND NOT SENZO_SANITIZE)
        list(APPEND environment "SENZO_THREAD_CHECK=${SENZO_THREAD_CHECK_LIBRARY}")
        add_dependencies(${name} senzo_thread_check)
    endif()
    # The properties reach the discovered tests through a file of our own that CTest reads after the
    # discovery's: gtest_discover_tests(PROPERTIES) flattens a value that is a list, so two labels
    # turned into a label and a stray property, and what followed was lost.
    set(props "TIMEOUT ${ctest_timeout}")
    foreach(prop IN ITEMS LABELS RESOURCE_LOCK)
        if(T_${prop})
            string(APPEND props " ${prop} [==[${T_${prop}}]==]")
        endif()
    endforeach()
    string(APPEND props " ENVIRONMENT [==[${environment}]==]")
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60)
    set(props_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
    file(CONFIGURE OUTPUT "${props_file}" CONTENT
        "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ${props})\nendif()\n" @ONLY)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${props_file}")
endfunction()

# senzo_forms(<target> <folder>): the designer forms <folder>/*.ui of a Qt Widgets target, each
# turned by uic into ui_<name>.h in the build folder, which the target's sources include. Not
# AUTOUIC: its headers are the output of no build step Ninja knows, so after a form edit one build
# ran uic but had already judged the files including the header up to date, and only a second
# build recompiled them. Here each header is the output of its own uic step fed by its form.
function(senzo_forms target folder)
    file(GLOB forms CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.ui")
    qt5_wrap_ui(headers ${forms})
    set_source_files_properties(${headers} PROPERTIES SKIP_AUTOMOC ON)
    target_sources(${target} PRIVATE ${headers})
    target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}")
    # A build folder that ran AUTOUIC holds its headers in the AUTOGEN include folder, which the
    # compiler searches first: they would hide the new ones for good.
    file(GLOB stale "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include*/ui_*.h")
    if(stale)
        file(REMOVE ${stale})
    endif()
endfunction()

# senzo_add_subfolders(<folder>... [OPTIONAL <folder>...]): adds the sub-folders in the order
# given, which is their layer order, lowest first (cmake/layers.txt; scripts/check-layers.py checks
# it). Every sub-folder with a CMakeLists.txt must be listed, or be named OPTIONAL (left out by a
# build option), so a new folder cannot stay out of the build unnoticed.
function(senzo_add_subfolders)
    cmake_parse_arguments(_senzo_sub "" "" "OPTIONAL" ${ARGN})
    file(GLOB _senzo_sub_files RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
    foreach(_senzo_sub_file IN LISTS _senzo_sub_files)
        get_filename_component(_senzo_sub_folder "${_senzo_sub_file}" DIRECTORY)
        if(NOT _senzo_sub_folder IN_LIST _senzo_sub_UNPARSED_ARGUMENTS AND NOT _senzo_sub_folder IN_LIST _senzo_sub_OPTIONAL)
            message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: sub-folder ${_senzo_sub_folder} is not listed in its layer order")
        endif()
    endforeach()
    foreach(_senzo_sub_folder IN LISTS _senzo_sub_UNPARSED_ARGUMENTS)
        if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${_senzo_sub_folder}/CMakeLists.txt")
            message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: no CMakeLists.txt in ${_senzo_sub_folder}")
        endif()
        add_subdirectory(${_senzo_sub_folder})
    endforeach()
endfunction()

# Called once at the end of the top-level file: hooks for steps that need every deliverable.
function(senzo_finish_dist)
    get_property(deliverables GLOBAL PROPERTY SENZO_DELIVERABLES)
    get_property(finishers GLOBAL PROPERTY SENZO_DIST_FINISHERS)
    foreach(finisher IN LISTS finishers)
        cmake_language(CALL ${finisher} "${deliverables}")
    endforeach()
endfunction()

include(SenzoSigning)
include(SenzoHeadless)
