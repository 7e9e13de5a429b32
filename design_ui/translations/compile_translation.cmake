# Compiles a .ts file into a .qm file with lrelease, and fails when the .ts
# has a text without its translation, which the program would show in
# English. Usage: cmake -DLRELEASE=... -DTS=... -DQM=... -P compile_translation.cmake
execute_process(COMMAND ${LRELEASE} ${TS} -qm ${QM}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lrelease failed on ${TS}:\n${output}${errors}")
endif()
# "Generated 120 translation(s) (120 finished and 0 unfinished)", and no
# "Ignored 1 untranslated source text(s)" after it.
if(NOT output MATCHES "Generated [0-9]+ translation\\(s\\) \\([0-9]+ finished and 0 unfinished\\)"
   OR output MATCHES "untranslated")
    file(REMOVE ${QM})
    message(FATAL_ERROR "${TS} has texts without a translation:\n${output}${errors}")
endif()
