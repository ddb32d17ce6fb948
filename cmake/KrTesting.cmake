# kr_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [QT_APP] [TIMEOUT <s>])
# One GoogleTest executable per source folder. QT_APP runs the tests inside a QApplication
# (offscreen platform) instead of gtest's plain main. Tests labelled "threads" also run in
# the ThreadSanitizer build, which builds only them: the target kr_threads_tests gathers them.
# TIMEOUT replaces the run's default hang bound for a program whose cases take minutes in all
# under a sanitizer on a busy machine.
add_custom_target(kr_threads_tests)

function(kr_add_test name)
  cmake_parse_arguments(T "QT_APP" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_QT_APP)
    target_link_libraries(${name} PRIVATE kr_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} kr_test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE KR_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  # A test, and any program it starts, keeps what it caches in the build folder, never in the
  # user's cache (the drawn pictures of the host and the plug-in would land there).
  set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    ENVIRONMENT_MODIFICATION "XDG_CACHE_HOME=set:${PROJECT_BINARY_DIR}/test-output/cache")
  if(T_LABELS)
    list(APPEND properties LABELS "${T_LABELS}")
  endif()
  if(T_TIMEOUT)
    list(APPEND properties TIMEOUT ${T_TIMEOUT})
  endif()
  if("threads" IN_LIST T_LABELS)
    add_dependencies(kr_threads_tests ${name})
  endif()
  if(KR_TEST_PER_CASE)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ${properties})
  endif()
endfunction()
