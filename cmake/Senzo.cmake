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
    -Wall -Wextra -Wnon-virtual-dtor -Wno-missing-field-initializers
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

# Build settings that must not appear on compiler command lines go into generated headers.
set(SENZO_TELEMETRY_APP_KEY "R4B8NX27MQ3C" CACHE STRING "Telemetry application key (kept out of logs)")
mark_as_advanced(SENZO_TELEMETRY_APP_KEY)
configure_file("${CMAKE_CURRENT_LIST_DIR}/BuildSecrets.h.in"
               "${SENZO_GENERATED_DIR}/senzo/BuildSecrets.h" @ONLY)
add_library(senzo_build_secrets INTERFACE)
add_library(Senzo::build_secrets ALIAS senzo_build_secrets)
target_include_directories(senzo_build_secrets INTERFACE "${SENZO_GENERATED_DIR}")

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

# Test programs whose tests carry the label "threads": the camera road (media capture, Framepump,
# Camgrab, Camsvc), the frame channel and shared memory, the message layer and the capture
# thread. The thread checker runs them (scripts/sanitize.sh tsan -L threads).
set(SENZO_THREAD_TESTS
    mediacapture_tests framepump_unit_tests framepump_export_tests framepump_library_tests
    camgrab_unit_tests camgrab_pipeline_tests camgrab_library_tests camservice_tests camsvc_end_to_end_tests
    framechannel_tests frameshm_process_tests sharedmem_tests
    winmsg_tests winmsg_qt_tests
    app_capture_tests)

# senzo_test(<name> SOURCES ... LIBS ... [QT] [LABELS ...] [RESOURCE_LOCK ...] [NO_DISCOVER])
# Every discovered test runs in its own process with its own HOME / XDG folders. QT gives the
# test a main that creates a QApplication (offscreen).
function(senzo_test name)
    cmake_parse_arguments(T "NO_DISCOVER;QT" "TIMEOUT" "SOURCES;LIBS;LABELS;RESOURCE_LOCK;DEPENDS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Senzo::settings ${T_LIBS})
    if(T_QT)
        target_link_libraries(${name} PRIVATE Senzo::testing_qt_main)
    elseif(NOT T_LIBS MATCHES "senzo_testing_qt_main")
        target_link_libraries(${name} PRIVATE GTest::gmock GTest::gtest_main)
    endif()
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests"
        CROSSCOMPILING_EMULATOR "${SENZO_TEST_LAUNCHER}")
    if(T_DEPENDS)
        add_dependencies(${name} ${T_DEPENDS})
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    if(SENZO_SANITIZE)
        math(EXPR T_TIMEOUT "${T_TIMEOUT} * 4")  # instrumented code runs several times slower
    endif()
    if(name IN_LIST SENZO_THREAD_TESTS)
        list(APPEND T_LABELS threads)
    endif()
    set(props TIMEOUT ${T_TIMEOUT})
    if(T_LABELS)
        list(APPEND props LABELS "${T_LABELS}")
    endif()
    if(T_RESOURCE_LOCK)
        list(APPEND props RESOURCE_LOCK "${T_RESOURCE_LOCK}")
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ${props})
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
