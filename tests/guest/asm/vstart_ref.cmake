# The SH-2 reference image of the versus start module's selection rules and point distribution
# (vstart_ref.bin, loaded at 0x06068000), assembled with the cross tools that scripts/setup.sh installs.
# vstart_ref_use(target) gives a target the image path (VSTART_REF_BIN) and builds the image first;
# without the tools the path is empty and the benchmark reports it.
include_guard(GLOBAL)
find_program(VSTART_REF_AS sh-elf-as)
find_program(VSTART_REF_LD sh-elf-ld)
find_program(VSTART_REF_OBJCOPY sh-elf-objcopy)
set(VSTART_REF_BIN ${CMAKE_BINARY_DIR}/tests/guest/vstart_ref.bin)
if(VSTART_REF_AS AND VSTART_REF_LD AND VSTART_REF_OBJCOPY)
  set(_src ${CMAKE_CURRENT_LIST_DIR}/vstart_ref.s)
  set(_obj ${CMAKE_BINARY_DIR}/tests/guest/vstart_ref.o)
  set(_elf ${CMAKE_BINARY_DIR}/tests/guest/vstart_ref.elf)
  add_custom_command(
    OUTPUT ${VSTART_REF_BIN}
    COMMAND ${VSTART_REF_AS} --big --isa=sh2 -o ${_obj} ${_src}
    COMMAND ${VSTART_REF_LD} -EB -Ttext=0x06068000 -e _start --no-warn-rwx-segments -o ${_elf} ${_obj}
    COMMAND ${VSTART_REF_OBJCOPY} -O binary -j .text ${_elf} ${VSTART_REF_BIN}
    DEPENDS ${_src}
    COMMENT "SH-2 reference image of the versus start module's rules and distribution"
    VERBATIM)
  add_custom_target(vstart_ref_image DEPENDS ${VSTART_REF_BIN})
  set(VSTART_REF_PATH ${VSTART_REF_BIN} CACHE INTERNAL "the SH-2 reference image of the versus start module's rules and distribution")
else()
  message(WARNING "SH-2 cross tools missing: the versus start reference image is not built (run scripts/setup.sh)")
  set(VSTART_REF_PATH "" CACHE INTERNAL "the SH-2 reference image of the versus start module's rules and distribution")
endif()

function(vstart_ref_use target)
  target_compile_definitions(${target} PRIVATE VSTART_REF_BIN="${VSTART_REF_PATH}")
  if(TARGET vstart_ref_image)
    add_dependencies(${target} vstart_ref_image)
  endif()
endfunction()
