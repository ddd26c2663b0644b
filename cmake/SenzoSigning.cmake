# Code signing at build time. Every file that the system checks before it loads or starts it is
# signed in place as the last step of building it (after linking; RPATH is final at link time),
# and the top-level finisher makes sure no such deliverable was left unsigned.
include_guard(GLOBAL)

set(SENZO_SIGNING_DIR "${CMAKE_BINARY_DIR}/signing" CACHE INTERNAL "private signing key folder")
set(SENZO_SIGNING_KEY "${SENZO_SIGNING_DIR}/private.key" CACHE INTERNAL "")
set(SENZO_SIGNING_PUBLIC_HEADER "${SENZO_GENERATED_DIR}/senzo/SigningPublicKey.h" CACHE INTERNAL "")
# Signed test fixtures and test hosts (see senzo_signed_copy).
set(SENZO_SIGNED_FIXTURES "${CMAKE_BINARY_DIR}/tests/signed" CACHE INTERNAL "")
# The updater's signed test variant; known here because the program's test folder, configured
# before the updater, copies it.
set(SENZO_PATCHRUN_TEST_VARIANT "${SENZO_SIGNED_FIXTURES}/updater/Patchrun")

# Deliverables that must carry a signature once they exist.
set(SENZO_MUST_SIGN Sigwarden Qrm TorvexSenzo Camsvc Patchrun CACHE INTERNAL "")

# senzo_sign_target(<target>): sign the target's output file in place after it is linked.
# Call it in the folder that creates the target. The target relinks (and so re-signs) when the
# build tree's key or the signing tool (and with it what a signature covers) changes.
function(senzo_sign_target target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND senzo_sign sign "${SENZO_SIGNING_KEY}" "$<TARGET_FILE:${target}>" "$<TARGET_FILE:${target}>"
        COMMENT "Signing ${target}"
        VERBATIM)
    add_dependencies(${target} senzo_signing_key senzo_sign)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
        "${SENZO_SIGNING_KEY}" "$<TARGET_FILE:senzo_sign>")
    set_property(TARGET ${target} PROPERTY SENZO_SIGNED ON)
endfunction()

# senzo_signed_copy(<name> SOURCE <target or file> DESTINATION <path> [XML])
# Makes the custom target <name> that writes a signed copy of an executable, library or (XML)
# text file, e.g. a signed test host in the test build folder. Add <name> to a test's DEPENDS.
function(senzo_signed_copy name)
    cmake_parse_arguments(S "XML" "SOURCE;DESTINATION" "" ${ARGN})
    if(TARGET ${S_SOURCE})
        set(src "$<TARGET_FILE:${S_SOURCE}>")
    else()
        get_filename_component(src "${S_SOURCE}" ABSOLUTE)
    endif()
    set(mode sign)
    if(S_XML)
        set(mode sign-xml)
    endif()
    get_filename_component(dest_dir "${S_DESTINATION}" DIRECTORY)
    add_custom_command(OUTPUT "${S_DESTINATION}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${dest_dir}"
        COMMAND senzo_sign ${mode} "${SENZO_SIGNING_KEY}" "${src}" "${S_DESTINATION}"
        DEPENDS ${S_SOURCE} "${SENZO_SIGNING_KEY}" senzo_sign
        COMMENT "Signed copy ${S_DESTINATION}"
        VERBATIM)
    add_custom_target(${name} DEPENDS "${S_DESTINATION}")
    add_dependencies(${name} senzo_signing_key)
endfunction()

# Finisher: a deliverable from SENZO_MUST_SIGN that exists but was not marked for signing would
# ship unsigned and be refused at run time; stop the configure instead.
function(senzo_check_signed deliverables)
    foreach(target IN LISTS SENZO_MUST_SIGN)
        if(TARGET ${target})
            get_property(is_signed TARGET ${target} PROPERTY SENZO_SIGNED)
            if(NOT is_signed)
                message(FATAL_ERROR "${target} must be signed: call senzo_sign_target(${target})")
            endif()
        endif()
    endforeach()
endfunction()
set_property(GLOBAL APPEND PROPERTY SENZO_DIST_FINISHERS senzo_check_signed)
