# zab_library(<name> SOURCES ... [DEPENDS ...])
# One static library per source folder; DEPENDS are linked publicly so that the one-way
# dependency chain of the folders is visible in one place per folder.
function(zab_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# zab_test(<name> [GUI] SOURCES ... [DEPENDS ...])
# One GoogleTest executable per source folder, registered with CTest suite by suite. GUI tests get
# a QApplication (offscreen), the others a QCoreApplication.
function(zab_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;DEPENDS" ${ARGN})
    if(ARG_GUI)
        set(test_main ${PROJECT_SOURCE_DIR}/tests/support/GuiMain.cpp)
        set(qt_lib Qt6::Widgets)
    else()
        set(test_main ${PROJECT_SOURCE_DIR}/tests/support/CoreMain.cpp)
        set(qt_lib Qt6::Core)
    endif()
    add_executable(${name} ${ARG_SOURCES} ${test_main})
    if(ZAB_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/Sanitizers.cpp)
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} ${qt_lib} GTest::gtest GTest::gmock)
    # The tests' own code needs line tables only: a failure names file and line, a crash gets
    # its backtrace; full debug information cost a tenth of their compile time. It is compiled
    # at -O1 (the program's libraries keep the build type's level): -O2 cost a fifth more time
    # and the tests' own code does little of the work.
    target_compile_options(${name} PRIVATE -g1 -O1)
    # Under the sanitizers the dynamic types are checked in the program's code; in the tests' own
    # code that check doubled their compile time.
    if(ZAB_SANITIZE)
        target_compile_options(${name} PRIVATE -fno-sanitize=vptr)
    endif()
    # In a unity batch every test file is an included file, and GCC takes a test of a fixture
    # in an anonymous namespace for a class of a header that uses a type of this file only.
    if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
    # Tests copy the template databases of the program folder; the test main puts its path and
    # the source tree into ZAB_PROGRAM_DIR and ZAB_SOURCE_DIR unless they are set already.
    if(TARGET zab_templates)
        add_dependencies(${name} zab_templates)
    endif()
    target_compile_definitions(${name} PRIVATE
        ZAB_TEST_PROGRAM_DIR="${ZAB_PROGRAM_DIR}" ZAB_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    # One CTest test per test suite, named <executable>.<suite>: a suite's tests share a process
    # as GoogleTest runs them (a process start of a sanitized test costs a third of a second);
    # the list is read from the executable after each link.
    set(suites ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
    add_custom_command(TARGET ${name} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${name}> -DPREFIX=${name}.
                -DOUTPUT=${suites} -P ${PROJECT_SOURCE_DIR}/cmake/DiscoverSuites.cmake
        VERBATIM)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
    file(WRITE ${include_file}
        "if(EXISTS \"${suites}\")\n"
        "    include(\"${suites}\")\n"
        "else()\n"
        "    add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# zab_bench(<name> SOURCES ... [DEPENDS ...])
# One Google Benchmark program; `./run bench` runs every bench_* executable in build/bench.
function(zab_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} benchmark::benchmark
                                          benchmark::benchmark_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
