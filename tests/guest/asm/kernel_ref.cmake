# The SH-2 reference image of tests/guest/asm (kernel_ref.bin, loaded at 0x06009478), assembled with
# the cross tools that scripts/setup.sh installs. kernel_ref_use(target) gives a target the image path
# (KERNEL_REF_BIN) and builds the image first; without the tools the path is empty and the tests that
# need it fail with a message.
include_guard(GLOBAL)
find_program(KERNEL_REF_AS sh-elf-as)
find_program(KERNEL_REF_LD sh-elf-ld)
find_program(KERNEL_REF_OBJCOPY sh-elf-objcopy)
set(KERNEL_REF_BIN ${CMAKE_BINARY_DIR}/tests/guest/kernel_ref.bin)
if(KERNEL_REF_AS AND KERNEL_REF_LD AND KERNEL_REF_OBJCOPY)
  set(_src ${CMAKE_CURRENT_LIST_DIR}/kernel_ref.s)
  set(_obj ${CMAKE_BINARY_DIR}/tests/guest/kernel_ref.o)
  set(_elf ${CMAKE_BINARY_DIR}/tests/guest/kernel_ref.elf)
  add_custom_command(
    OUTPUT ${KERNEL_REF_BIN}
    COMMAND ${KERNEL_REF_AS} --big --isa=sh2 -o ${_obj} ${_src}
    COMMAND ${KERNEL_REF_LD} -EB -Ttext=0x06009478 -e _start --no-warn-rwx-segments -o ${_elf} ${_obj}
    COMMAND ${KERNEL_REF_OBJCOPY} -O binary -j .text ${_elf} ${KERNEL_REF_BIN}
    DEPENDS ${_src}
    COMMENT "SH-2 reference image of kernel routines"
    VERBATIM)
  add_custom_target(kernel_ref_image DEPENDS ${KERNEL_REF_BIN})
  set(KERNEL_REF_PATH ${KERNEL_REF_BIN} CACHE INTERNAL "the SH-2 reference image of kernel routines")
else()
  message(WARNING "SH-2 cross tools missing: the kernel's reference image is not built (run scripts/setup.sh)")
  set(KERNEL_REF_PATH "" CACHE INTERNAL "the SH-2 reference image of kernel routines")
endif()

function(kernel_ref_use target)
  target_compile_definitions(${target} PRIVATE KERNEL_REF_BIN="${KERNEL_REF_PATH}")
  if(TARGET kernel_ref_image)
    add_dependencies(${target} kernel_ref_image)
  endif()
endfunction()
