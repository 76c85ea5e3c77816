# Run after a GoogleTest executable is linked: lists its tests and writes one CTest test per test
# suite, which runs the suite's tests in one process.
#   cmake -DEXECUTABLE=... -DPREFIX=... -DOUTPUT=... -P DiscoverSuites.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${EXECUTABLE} --gtest_list_tests
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result
    TIMEOUT 60)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${EXECUTABLE} failed (${result}):\n${listing}${errors}")
endif()

# A suite's line is its name and a point at the start of the line ("Suite." or
# "Instance/Suite.  # TypeParam = ..."); its tests follow, indented.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ ]+)\\.")
        set(name "${PREFIX}${CMAKE_MATCH_1}")
        string(APPEND script
            "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${CMAKE_MATCH_1}.*]==])\n"
            "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
    endif()
endforeach()
file(WRITE "${OUTPUT}.new" "${script}")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
