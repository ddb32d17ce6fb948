# Build time on few cores. The sources are small; what a cold build pays for is the headers
# (Qt Widgets, GoogleTest, the standard library) parsed again in every file, and the code of
# their inline functions compiled again in every file.
#
# KR_PCH    one precompiled header per family of targets that share their compile flags, built
#           once and reused by every target of the family (REUSE_FROM). It goes in with -include,
#           so ccache keeps working (it needs CCACHE_SLOPPINESS=pch_defines,time_macros).
# KR_UNITY  each target compiles its sources in batches of KR_UNITY_BATCH files (unity build).
#           Fewer, larger compiler runs: for cold builds (CI). A developer's tree keeps one file
#           per compiler run, so an edit recompiles one file and ccache hits stay per file.
option(KR_PCH "Precompiled headers (Qt, GoogleTest, the standard library), one per family of targets" ON)
option(KR_UNITY "Unity build: compile each target's sources in batches (for cold builds)" OFF)
# The code of the tests themselves (test bodies, fixtures, the test support libraries) compiles
# without optimisation: optimising their long straight-line bodies took a third of their
# compile time and buys nothing at run time, which is spent in the code under test (built at the build's
# level) and in Qt. The sanitizers check them all the same.
set(KR_TEST_CXX_FLAGS "-O0" CACHE STRING "Compile options of test executables and test support libraries")
set(KR_UNITY_BATCH 16 CACHE STRING "Sources per unity batch (KR_UNITY)")

set(KR_PCH_STD
  <algorithm> <array> <atomic> <chrono> <cstdint> <cstring> <functional> <map> <memory> <mutex>
  <optional> <span> <string> <string_view> <utility> <vector>)
set(KR_PCH_QT
  <QApplication> <QBuffer> <QColor> <QCoreApplication> <QDataStream> <QDialog> <QFile> <QImage>
  <QKeyEvent> <QLabel> <QList> <QMainWindow> <QMdiArea> <QMdiSubWindow> <QMessageBox>
  <QMouseEvent> <QObject> <QPainter> <QPixmap> <QPointer> <QPushButton> <QString> <QStringList>
  <QThread> <QTimer> <QVariant> <QWidget>)
# Not QtTest: its headers read QT_TESTCASE_BUILDDIR, which differs from one test folder to the next.
set(KR_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# The family of a target: whether it sees Qt's and GoogleTest's headers and is an executable
# (-fPIE) or a library (-fPIC); a precompiled header only serves compiles with the same flags.
function(_kr_compile_deps target out)
  set(seen "")
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    if(t STREQUAL target)
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    foreach(l IN LISTS links)
      if(NOT l MATCHES "^\\$<" AND TARGET ${l})
        get_target_property(alias ${l} ALIASED_TARGET)
        if(alias)
          set(l ${alias})
        endif()
        list(APPEND todo ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(_kr_family target out)
  _kr_compile_deps(${target} deps)
  set(family "")
  # Qt Widgets' headers read QT_WIDGETS_LIB: a target with Qt but not its widgets gets the
  # standard library's headers only.
  if(deps MATCHES "Qt6::Widgets")
    string(APPEND family "qt")
  elseif(deps MATCHES "Qt6::")
    string(APPEND family "qtcore")
  endif()
  if(deps MATCHES "GTest::")
    string(APPEND family "test")
  endif()
  # -pthread (RtMidi's flags) defines _REENTRANT, which a header compiled without it refuses.
  foreach(d IN LISTS deps)
    get_target_property(options ${d} INTERFACE_COMPILE_OPTIONS)
    if(d STREQUAL target)
      get_target_property(options ${d} COMPILE_OPTIONS)
    endif()
    if("-pthread" IN_LIST options)
      string(APPEND family "_pthread")
      break()
    endif()
  endforeach()
  if(family STREQUAL "")
    set(family "std")
  endif()
  # clang refuses a precompiled header built with another default visibility (the plug-in).
  get_target_property(visibility ${target} CXX_VISIBILITY_PRESET)
  if(visibility)
    string(APPEND family "_${visibility}")
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    string(APPEND family "_exe")
  else()
    string(APPEND family "_lib")
  endif()
  set(${out} ${family} PARENT_SCOPE)
endfunction()

function(_kr_all_targets dir out)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _kr_all_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The target that compiles the precompiled header of a family; the others reuse its file.
function(_kr_pch_host family)
  set(host kr_pch_${family})
  if(TARGET ${host})
    return()
  endif()
  set(headers ${KR_PCH_STD})
  set(libs "")
  if(family MATCHES "^qtcore")
    list(APPEND libs Qt6::Core)
  elseif(family MATCHES "^qt")
    list(APPEND headers ${KR_PCH_QT})
    list(APPEND libs Qt6::Core Qt6::Gui Qt6::Widgets)
  endif()
  if(family MATCHES "test")
    list(APPEND headers ${KR_PCH_TEST})
    list(APPEND libs GTest::gtest GTest::gmock)
  endif()
  set(source ${CMAKE_BINARY_DIR}/kr_pch/${family}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled header of one family of targets.\n")
  if(family MATCHES "_exe$")
    # Never linked: only its precompiled header is used.
    add_library(${host} OBJECT ${source})
    set_target_properties(${host} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${host} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
  else()
    add_library(${host} OBJECT ${source})
  endif()
  set_target_properties(${host} PROPERTIES AUTOMOC OFF)
  if(family MATCHES "test")
    target_compile_options(${host} PRIVATE ${KR_TEST_CXX_FLAGS})
  endif()
  if(family MATCHES "_pthread")
    target_compile_options(${host} PRIVATE -pthread)
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Without the time stamp of its headers in it, ccache can cache the compiles that use it.
    target_compile_options(${host} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  if(family MATCHES "_hidden")
    set_target_properties(${host} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  target_link_libraries(${host} PRIVATE ${libs})
  target_precompile_headers(${host} PRIVATE ${headers})
endfunction()

function(kr_speed_up_build)
  _kr_all_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$")
      continue()
    endif()
    if(KR_UNITY)
      get_target_property(srcs ${t} SOURCES)
      get_target_property(sdir ${t} SOURCE_DIR)
      foreach(src IN LISTS srcs)
        get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${sdir})
        file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
        # Constant tables compile alone: their rows use short names of their own for flags.
        if(rel MATCHES "Table\\.cpp$")
          set_source_files_properties(${src} TARGET_DIRECTORY ${t} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
      set_target_properties(${t} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KR_UNITY_BATCH})
      # A fixture in an anonymous namespace is the base of its TEST_F classes; in a batch it
      # comes from an included file, which GCC takes for a header.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${t} PRIVATE -Wno-subobject-linkage)
      endif()
    endif()
    _kr_family(${t} family)
    if(family MATCHES "test")
      target_compile_options(${t} PRIVATE ${KR_TEST_CXX_FLAGS})
    endif()
    if(KR_PCH)
      _kr_pch_host(${family})
      target_precompile_headers(${t} REUSE_FROM kr_pch_${family})
    endif()
  endforeach()
endfunction()
