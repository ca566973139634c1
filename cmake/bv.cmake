# Common settings for the project's own targets.

set(BV_WARNINGS -Wall -Wextra)
if(BV_WERROR)
  list(APPEND BV_WARNINGS -Werror)
endif()

# bv_library(NAME DIR [DEPS ...]): a static library of every .cpp/.c file in DIR (not recursive).
function(bv_library name)
  cmake_parse_arguments(A "" "DIR" "DEPS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp ${A_DIR}/*.c)
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    if(A_DEPS)
      target_link_libraries(${name} INTERFACE ${A_DEPS})
    endif()
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${BV_WARNINGS})
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

# Translated guest code: fast to compile, wraps like the guest does.
set(BV_GUEST_FLAGS -O1 -foptimize-sibling-calls -fwrapv -fno-exceptions -fno-rtti -g0)

# bv_add_subfolders(): adds every subfolder of the current folder that has a CMakeLists.txt, so a new
# module or test area needs no edit here. A macro, so the subfolders see the caller's variables.
macro(bv_add_subfolders)
  file(GLOB bv_children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(bv_child ${bv_children})
    if(IS_DIRECTORY ${bv_child} AND EXISTS ${bv_child}/CMakeLists.txt)
      add_subdirectory(${bv_child})
    endif()
  endforeach()
endmacro()
