# The Windows programs' resources, each fact in one place: the version
# record (VERSIONINFO) and the manifest are filled, for each .exe, from one
# template each (cmake/windows/), with the version and name from project(),
# the copyright from LICENSE and the program's own file name and description.

# "Copyright (c) 2026 The Vantor developers", as LICENSE says it.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE VANTOR_COPYRIGHT_LINE REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\([cC]\\) [0-9, -]+ " "" VANTOR_COPYRIGHT_HOLDER
       "${VANTOR_COPYRIGHT_LINE}")
set(VANTOR_COPYRIGHT "${VANTOR_COPYRIGHT_LINE} (MIT licence)")
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE)

# The project's version in four parts, as Windows writes it: 1.0.0 -> 1.0.0.0.
set(vantor_version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH} 0)
list(JOIN vantor_version_parts "." VANTOR_VERSION_DOTS)
list(JOIN vantor_version_parts "," VANTOR_VERSION_COMMAS)

# vantor_windows_manifest(<output> FILE_NAME <name.exe> DESCRIPTION <text>
#                         [EXTRA <file>])
# Writes the manifest of the program <name.exe> to <output>: runs as the
# invoker, supports Windows 7 to 11, plus the XML in EXTRA (the window's
# controls and DPI settings).
function(vantor_windows_manifest output)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE_NAME;DESCRIPTION;EXTRA" "")
    set(file_name ${arg_FILE_NAME})
    set(description ${arg_DESCRIPTION})
    string(REGEX REPLACE "\\.exe$" "" assembly_name "${PROJECT_NAME}.${file_name}")
    set(version_dots ${VANTOR_VERSION_DOTS})
    set(manifest_extra "")
    if(arg_EXTRA)
        file(READ ${arg_EXTRA} manifest_extra)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_EXTRA})
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.manifest.in ${output} @ONLY)
endfunction()

# vantor_windows_resources(<target> DESCRIPTION <text> [ICON <file.ico>]
#                          [MANIFEST <file>])
# Gives the program <target> its version record, and the icon and the
# manifest when named (a program whose .rc carries them already names
# neither).
function(vantor_windows_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;ICON;MANIFEST" "")
    get_target_property(output_name ${target} OUTPUT_NAME)
    if(NOT output_name)
        set(output_name ${target})
    endif()
    set(file_name ${output_name}.exe)
    set(internal_name ${output_name})
    set(description ${arg_DESCRIPTION})
    set(version_commas ${VANTOR_VERSION_COMMAS})
    set(template ${PROJECT_SOURCE_DIR}/cmake/windows/version.rc.in)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${template})
    file(READ ${template} text)
    string(CONFIGURE "${text}" text @ONLY)
    set(depends "")
    if(arg_ICON)
        string(APPEND text "\n1 ICON \"${arg_ICON}\"\n")
        list(APPEND depends ${arg_ICON})
    endif()
    if(arg_MANIFEST)
        string(APPEND text "\n1 RT_MANIFEST \"${arg_MANIFEST}\"\n")
        list(APPEND depends ${arg_MANIFEST})
    endif()
    # Written only when it changes, as configure_file does.
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources.rc)
    file(CONFIGURE OUTPUT ${rc} CONTENT "${text}" @ONLY)
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${depends}")
    target_sources(${target} PRIVATE ${rc})
endfunction()
