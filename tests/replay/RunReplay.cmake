# Runs quibbit-replay once and checks its exit status, its output and its error line.
#   -DTOOL=<quibbit-replay> -DINPUT=<script, or empty for none> -DSTATUS=<expected exit status>
#   -DACTUAL=<where to keep the output> [-DEXPECTED=<file the output must equal byte for byte>]
#   [-DERROR=<regular expression the error line must match>]
#   [-DSTACK_KB=<stack limit to run the tool under>]
# Without EXPECTED the output must be empty. An error line is short whatever the input.
foreach(required TOOL STATUS ACTUAL)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "RunReplay.cmake needs -D${required}=...")
    endif()
endforeach()

set(arguments)
if(NOT "${INPUT}" STREQUAL "")
    set(arguments "${INPUT}")
endif()
set(command "${TOOL}" ${arguments})
if(DEFINED STACK_KB)
    set(command sh -c "ulimit -s ${STACK_KB} && exec \"$@\"" sh ${command})
endif()
execute_process(
    COMMAND ${command}
    OUTPUT_FILE "${ACTUAL}"
    ERROR_VARIABLE error
    RESULT_VARIABLE status)

# A crash gives a signal's name here, never the expected number.
if(NOT "${status}" STREQUAL "${STATUS}")
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; stderr:\n${error}")
endif()

if(STATUS EQUAL 0)
    if(NOT "${error}" STREQUAL "")
        message(FATAL_ERROR "unexpected stderr:\n${error}")
    endif()
else()
    string(FIND "${error}" "\n" firstBreak)
    string(LENGTH "${error}" errorLength)
    math(EXPR lastIndex "${errorLength} - 1")
    if(NOT firstBreak EQUAL lastIndex OR NOT error MATCHES "^quibbit-replay: ")
        message(FATAL_ERROR "stderr is not one line starting \"quibbit-replay: \":\n${error}")
    endif()
    # The file's name is the caller's; the rest quotes the input only in part.
    string(LENGTH "${INPUT}" inputLength)
    math(EXPR ownLength "${errorLength} - ${inputLength}")
    if(ownLength GREATER 300)
        message(FATAL_ERROR "stderr is ${errorLength} bytes long")
    endif()
    if(DEFINED ERROR AND NOT error MATCHES "${ERROR}")
        message(FATAL_ERROR "stderr does not match \"${ERROR}\":\n${error}")
    endif()
endif()

if(DEFINED EXPECTED)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ACTUAL}" "${EXPECTED}"
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "output differs from ${EXPECTED}; see ${ACTUAL}")
    endif()
else()
    file(SIZE "${ACTUAL}" outputSize)
    if(NOT outputSize EQUAL 0)
        message(FATAL_ERROR "unexpected output; see ${ACTUAL}")
    endif()
endif()
