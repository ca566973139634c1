# bv_guest_module(NAME ROWS n [IMAGE lo:hi ...] [VARS lo:hi ...] [DEPS ...]): the static library
# guest_NAME of a translated module. Every .cpp of the calling folder is compiled with the guest flags;
# funcs.inc, the module's function table and list of bindings, is generated from the SH2_ENTRY /
# SH2_BIND / SH2_ABSENT / SH2_SAME markers of those sources, and the build fails when the markers give
# other than n rows or an address twice, when an F_XXXXXXXX constant of the folder's headers holds
# another address, or when a shared body uses an address of the IMAGE or VARS ranges (hex, canonical
# addresses) without img() / bss().
include_guard(GLOBAL)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(bv_guest_module name)
  cmake_parse_arguments(A "" "ROWS" "DEPS;IMAGE;VARS" ${ARGN})
  # The guard above keeps the first includer's find_package result in that folder's scope only.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  if(NOT DEFINED A_ROWS)
    message(FATAL_ERROR "bv_guest_module(${name}): ROWS is required")
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(ranges)
  foreach(r IN LISTS A_IMAGE)
    list(APPEND ranges --image ${r})
  endforeach()
  foreach(r IN LISTS A_VARS)
    list(APPEND ranges --vars ${r})
  endforeach()
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/gen)
  set(inc ${gen_dir}/funcs.inc)
  set(gen ${PROJECT_SOURCE_DIR}/tools/gen_funcs.py)
  add_custom_command(
    OUTPUT ${inc}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gen_dir}
    COMMAND ${Python3_EXECUTABLE} ${gen} --module ${name} --rows ${A_ROWS} --out ${inc} ${ranges} ${srcs} ${hdrs}
    DEPENDS ${gen} ${srcs} ${hdrs}
    COMMENT "Function table of ${name}"
    VERBATIM)
  add_library(guest_${name} STATIC ${srcs} ${inc})
  target_include_directories(guest_${name} PUBLIC ${PROJECT_SOURCE_DIR} PRIVATE ${gen_dir})
  target_compile_options(guest_${name} PRIVATE ${BV_WARNINGS} ${BV_GUEST_FLAGS})
  target_link_libraries(guest_${name} PUBLIC bv_runtime ${A_DEPS})
endfunction()
