# Programs of a build with AddressSanitizer's leak check end only after the toolkit's pool
# threads have ended (cmake/PoolThreadsEndBeforeLeakCheck.cpp says why). One object, linked into
# every executable of the project, whichever folder makes it: kr_link_leak_check_exit() runs
# once every target exists.
function(kr_link_leak_check_exit)
  if(NOT KR_SANITIZE STREQUAL "address" AND NOT KR_BUILD_FUZZ)
    return()
  endif()
  add_library(kr_leak_check_exit OBJECT ${PROJECT_SOURCE_DIR}/cmake/PoolThreadsEndBeforeLeakCheck.cpp)
  _kr_all_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${t} PRIVATE kr_leak_check_exit)
    endif()
  endforeach()
endfunction()
