# Helpers shared by the CMakeLists of src/, tests/ and bench/.

find_package(GTest REQUIRED)
include(GoogleTest)

# Every test binary runs under the offscreen platform, so none of them needs an X server.
set(GLYPHWRIGHT_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

# glyphwright_add_test(NAME SOURCES ... LIBRARIES ... [WIDGETS])
# WIDGETS marks a test that drives widgets; the sanitizer build leaves such tests out.
function(glyphwright_add_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;LIBRARIES" ${ARGN})
  if(ARG_WIDGETS AND GLYPHWRIGHT_SANITIZE)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} glyphwright_testutil GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${GLYPHWRIGHT_TEST_ENVIRONMENT}")
endfunction()

# glyphwright_layout_parts(LAYOUT SIZE_VAR COLORS_VAR): the edge and colour count of a layout
# name such as 32x32_16.
function(glyphwright_layout_parts layout size_var colors_var)
  if(NOT layout MATCHES "^([0-9]+)x[0-9]+_([0-9]+)$")
    message(FATAL_ERROR "Not a layout name: ${layout}")
  endif()
  set(${size_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${colors_var} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()
