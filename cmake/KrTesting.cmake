# kr_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [QT_APP])
# One GoogleTest executable per source folder. QT_APP runs the tests inside a QApplication
# (offscreen platform) instead of gtest's plain main. Tests labelled "threads" also run in
# the ThreadSanitizer build.
function(kr_add_test name)
  cmake_parse_arguments(T "QT_APP" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_QT_APP)
    target_link_libraries(${name} PRIVATE kr_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE KR_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
