# salvora_library(<name> [DEPS targets...] [EXCLUDE subfolders...])
#   One static library per folder under src/: every .cpp below the calling folder, except
#   in the subfolders that are libraries of their own.
#   Headers are included from the src root: #include "engine/Log.h".
function(salvora_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  if(NOT sources)
    # A folder that holds no code yet still gives a linkable library.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty_${name}.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(salvora_${name} STATIC ${sources})
  target_include_directories(salvora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(salvora_${name} PUBLIC ${ARG_DEPS})
endfunction()

# salvora_test(<folder> [DEPS targets...])
#   One GoogleTest program per folder under tests/, run through CTest.
function(salvora_test folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} salvora_testsupport GTest::gmock)
  # Their objects go into each program directly: the guard's resolver stands in front of the C
  # library's, and the hook reset's listener is there though no test names it.
  target_link_libraries(${target} PRIVATE salvora_resolverguard salvora_freshhooks)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS ${folder})
  # The test environment (dummy SDL drivers, a data folder inside the build) comes from the
  # test presets in CMakePresets.json; a list here would not survive test discovery.
endfunction()
