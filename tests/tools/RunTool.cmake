# cmake -DTOOL=... -DARGUMENTS=a|b -DEXIT_CODE=n -DSTREAM=stdout|stderr -DFOLDER=... -P RunTool.cmake
# Runs TOOL with ARGUMENTS ("NONE" for none) in the empty folder FOLDER and checks the exit
# status, that the usage stands on STREAM (and, for a wrong call, nothing on stdout: a tool that
# refuses its call does no work), and that the folder is still empty afterwards.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
if(ARGUMENTS STREQUAL "NONE")
    set(arguments)
else()
    string(REPLACE "|" ";" arguments "${ARGUMENTS}")
endif()
execute_process(COMMAND "${TOOL}" ${arguments}
                WORKING_DIRECTORY "${FOLDER}"
                RESULT_VARIABLE exit_code
                OUTPUT_VARIABLE out_text
                ERROR_VARIABLE err_text)
get_filename_component(name "${TOOL}" NAME)
set(failures)
if(NOT exit_code STREQUAL EXIT_CODE)
    list(APPEND failures "exit status ${exit_code}, expected ${EXIT_CODE}")
endif()
if(STREAM STREQUAL "stdout")
    set(usage_text "${out_text}")
else()
    set(usage_text "${err_text}")
    if(NOT out_text STREQUAL "")
        list(APPEND failures "output on stdout: ${out_text}")
    endif()
endif()
if(NOT usage_text MATCHES "usage: ${name} ")
    list(APPEND failures "no usage on ${STREAM}")
endif()
file(GLOB_RECURSE created LIST_DIRECTORIES true "${FOLDER}/*")
if(created)
    list(APPEND failures "created: ${created}")
endif()
if(failures)
    string(REPLACE ";" "\n  " failures "${failures}")
    message(FATAL_ERROR "${name} ${arguments}:\n  ${failures}\nstdout:\n${out_text}\nstderr:\n${err_text}")
endif()
