# kwz_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# A GoogleTest executable registered with CTest, run from the build folder.
function(kwz_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# kwz_subdirs(a b c): add each listed sub-folder that has a CMakeLists.txt.
macro(kwz_subdirs)
  foreach(sub ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
      add_subdirectory(${sub})
    endif()
  endforeach()
endmacro()

# Warnings: -Wall -Wextra, and -Wshadow, as a name that hides another (a parameter that hides a
# field, an inner variable an outer one) reads as the wrong thing. With KWZ_WERROR (the test
# script's builds) any warning fails the build; a developer's own build with a newer compiler
# only reports the new ones.
add_compile_options(-Wall -Wextra -Wshadow)
if(KWZ_WERROR)
  add_compile_options(-Werror)
endif()

# The sanitizer build also refuses a virtual function overridden without `override`
# (-Wsuggest-override, GCC's and clang's; with clang also a class that marks some overrides and
# not others), so that no helper silently replaces a hook of the platform's controls. Only the
# project's own code is checked: outside headers are system headers.
if(KWZ_SANITIZE)
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wsuggest-override> $<$<COMPILE_LANGUAGE:CXX>:-Werror=suggest-override>)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Werror=inconsistent-missing-override>)
  endif()
endif()
