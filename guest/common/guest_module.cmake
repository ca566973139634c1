# bv_guest_module(NAME [IMAGE lo:hi ...] [VARS lo:hi ...] [MAP file HOLDS file [BODIES dir ...]]
#                 [ALSO name map holds ...] [VARIANT name rows-file list ...] [DEPS ...]): the static library guest_NAME of a translated module. Every .cpp of the calling
# folder is compiled with the guest flags; funcs.inc, the module's function table and list of bindings,
# is generated from the SH2_ENTRY / SH2_SAME markers of those sources and, for a module that holds shared
# bodies, from its address map (MAP, SH2_RANGE lines; the generator defines NAME_reloc from it), its list
# of held bodies (HOLDS, SH2_HOLDS / SH2_ABSENT lines) and the SH2_BODY markers of the folder's sources
# and of the BODIES folders (relative to the project; the bodies' library goes in DEPS). The table is
# stated once in rows.txt beside the folder's CMakeLists.txt, its addresses ascending, one per line. The
# build fails when the markers give a row that is not listed or leave a listed address without a row,
# give an address twice, when an F_XXXXXXXX constant of the
# folder's headers holds another address, when a shared body uses an address of the IMAGE or VARS ranges
# (hex, canonical addresses) without img() / bss(), and when a held body's entry does not land on a new
# even address of the image through the map. A held body's entry whose address rows.txt leaves out is
# absent; an SH2_ABSENT line stands only where another row holds a listed address. ALSO names, in threes, a further map and list for bodies the
# module holds a second time at other addresses of its own (the generator defines NAME_reloc_<name>).
# RESIDENT: the module is installed at start-up (bv_resident_tables), not registered as an overlay.
# VARIANT names, in threes, a whole-table variant of the module that runs its code at the same addresses:
# its name, its file of differing rows (SH2_ENTRY <variant>_XXXXXXXX routines and SH2_SAME rows, in place
# of the model's at the same address or added) and its row list (the variant's table, in the form of
# rows.txt); the generator defines <variant>_funcs,
# <variant>_func_count and <variant>_bindings beside the model's, for the folder's module.cpp to declare
# <variant>_module. Alias rows name plain functions of guest/common, the kernel and GAME.BIN only.
include_guard(GLOBAL)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(bv_guest_module name)
  cmake_parse_arguments(A "RESIDENT" "ROWS;MAP;HOLDS" "DEPS;IMAGE;VARS;BODIES;ALSO;VARIANT" ${ARGN})
  # The guard above keeps the first includer's find_package result in that folder's scope only.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  if(DEFINED A_ROWS)
    message(FATAL_ERROR "bv_guest_module(${name}): ROWS ${A_ROWS} is gone: the module's rows are listed in "
                        "rows.txt beside its CMakeLists.txt, one address per line")
  endif()
  set(row_list ${CMAKE_CURRENT_SOURCE_DIR}/rows.txt)
  if(NOT EXISTS ${row_list})
    message(FATAL_ERROR "bv_guest_module(${name}): no rows.txt beside ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # VARIANT names, in threes, a whole-table variant the folder declares: its name, its file of differing
  # rows (a .cpp of the folder, compiled with the rest but scanned as the variant's) and its row list.
  set(variants)
  set(variant_lists)
  set(gen_srcs ${srcs})
  list(LENGTH A_VARIANT n_variant)
  math(EXPR odd "${n_variant} % 3")
  if(NOT odd EQUAL 0)
    message(FATAL_ERROR "bv_guest_module(${name}): VARIANT takes a name, a file of rows and a row list for each variant")
  endif()
  while(A_VARIANT)
    list(POP_FRONT A_VARIANT v_name v_file v_rows)
    set(v_file ${CMAKE_CURRENT_SOURCE_DIR}/${v_file})
    set(v_rows ${CMAKE_CURRENT_SOURCE_DIR}/${v_rows})
    list(REMOVE_ITEM gen_srcs ${v_file})
    list(APPEND variants --variant ${v_name} ${v_file} ${v_rows})
    list(APPEND variant_lists ${v_rows})
    list(APPEND variant_names ${v_name})
  endwhile()
  # The module lists (guest/CMakeLists.txt) are made from these: the resident modules, and every other
  # module and variant as an overlay. A module of the tests (a sample) is in no list.
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/guest/" at)
  if(at EQUAL 0)
    if(A_RESIDENT)
      set_property(GLOBAL APPEND PROPERTY BV_GUEST_RESIDENT ${name})
    else()
      set_property(GLOBAL APPEND PROPERTY BV_GUEST_OVERLAYS ${name})
    endif()
    set_property(GLOBAL APPEND PROPERTY BV_GUEST_OVERLAYS ${variant_names})
    set_property(GLOBAL APPEND PROPERTY BV_GUEST_FOLDERS ${name})
  endif()
  set(ranges)
  foreach(r IN LISTS A_IMAGE)
    list(APPEND ranges --image ${r})
  endforeach()
  foreach(r IN LISTS A_VARS)
    list(APPEND ranges --vars ${r})
  endforeach()
  set(shared)
  set(shared_deps)
  if(DEFINED A_MAP OR DEFINED A_HOLDS)
    if(NOT DEFINED A_MAP OR NOT DEFINED A_HOLDS)
      message(FATAL_ERROR "bv_guest_module(${name}): MAP and HOLDS go together")
    endif()
    set(map ${CMAKE_CURRENT_SOURCE_DIR}/${A_MAP})
    set(holds ${CMAKE_CURRENT_SOURCE_DIR}/${A_HOLDS})
    list(APPEND shared --map ${map} --holds ${holds})
    list(APPEND shared_deps ${map} ${holds})
    list(LENGTH A_ALSO n_also)
    math(EXPR odd "${n_also} % 3")
    if(NOT odd EQUAL 0)
      message(FATAL_ERROR "bv_guest_module(${name}): ALSO takes a name, a map and a list for each further map")
    endif()
    while(A_ALSO)
      list(POP_FRONT A_ALSO also_name also_map also_holds)
      set(also_map ${CMAKE_CURRENT_SOURCE_DIR}/${also_map})
      set(also_holds ${CMAKE_CURRENT_SOURCE_DIR}/${also_holds})
      list(APPEND shared --also ${also_name} ${also_map} ${also_holds})
      list(APPEND shared_deps ${also_map} ${also_holds})
    endwhile()
    foreach(dir IN LISTS A_BODIES)
      file(GLOB body_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
      foreach(b IN LISTS body_srcs)
        list(APPEND shared --body ${b})
      endforeach()
      list(APPEND shared_deps ${body_srcs})
    endforeach()
  endif()
  # Alias rows name plain functions of guest/common, the kernel and GAME.BIN only, and the map check
  # resolves the named data constants of guest/common's headers.
  set(plain)
  set(plain_deps)
  foreach(dir IN ITEMS guest/common guest/m_0krnl guest/game)
    list(APPEND plain --plain ${PROJECT_SOURCE_DIR}/${dir})
    file(GLOB dir_srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND plain_deps ${dir_srcs})
  endforeach()
  file(GLOB common_hdrs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/guest/common/*.h)
  foreach(h IN LISTS common_hdrs)
    list(APPEND plain --consts ${h})
  endforeach()
  list(APPEND plain_deps ${common_hdrs})
  set(gen_dir ${CMAKE_CURRENT_BINARY_DIR}/gen)
  set(inc ${gen_dir}/funcs.inc)
  set(gen ${PROJECT_SOURCE_DIR}/tools/gen_funcs.py)
  add_custom_command(
    OUTPUT ${inc}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gen_dir}
    COMMAND ${Python3_EXECUTABLE} ${gen} --module ${name} --rows ${row_list} --out ${inc} ${ranges} ${shared} ${plain} ${variants} ${gen_srcs} ${hdrs}
    DEPENDS ${gen} ${row_list} ${variant_lists} ${srcs} ${hdrs} ${shared_deps} ${plain_deps}
    COMMENT "Function table of ${name}"
    VERBATIM)
  # The table is made by a target of its own, which waits for nothing: a command of the library's would
  # wait for every library it links (the runtime's interpreter takes minutes), and the module's sources
  # with it.
  add_custom_target(guest_${name}_table DEPENDS ${inc})
  add_library(guest_${name} STATIC ${srcs})
  add_dependencies(guest_${name} guest_${name}_table)
  target_include_directories(guest_${name} PUBLIC ${PROJECT_SOURCE_DIR} PRIVATE ${gen_dir})
  target_compile_options(guest_${name} PRIVATE ${BV_WARNINGS} ${BV_GUEST_FLAGS})
  target_link_libraries(guest_${name} PUBLIC bv_runtime ${A_DEPS})
endfunction()
