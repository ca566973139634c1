# The SH-2 reference image of the compiler run-time (rt_ref.bin, loaded at 0x0601B6A0), assembled with
# the cross tools that scripts/setup.sh installs (found by kernel_ref.cmake). rt_ref_use(target) gives a
# target the image path (RT_REF_BIN) and builds the image first; without the tools the path is empty
# and the tests that need it fail with a message.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/kernel_ref.cmake)
set(RT_REF_BIN ${CMAKE_BINARY_DIR}/tests/guest/rt_ref.bin)
if(KERNEL_REF_AS AND KERNEL_REF_LD AND KERNEL_REF_OBJCOPY)
  set(_src ${CMAKE_CURRENT_LIST_DIR}/rt_ref.s)
  set(_obj ${CMAKE_BINARY_DIR}/tests/guest/rt_ref.o)
  set(_elf ${CMAKE_BINARY_DIR}/tests/guest/rt_ref.elf)
  add_custom_command(
    OUTPUT ${RT_REF_BIN}
    COMMAND ${KERNEL_REF_AS} --big --isa=sh2 -o ${_obj} ${_src}
    COMMAND ${KERNEL_REF_LD} -EB -Ttext=0x0601B6A0 -e _start --no-warn-rwx-segments -o ${_elf} ${_obj}
    COMMAND ${KERNEL_REF_OBJCOPY} -O binary -j .text ${_elf} ${RT_REF_BIN}
    DEPENDS ${_src}
    COMMENT "SH-2 reference image of the compiler run-time"
    VERBATIM)
  add_custom_target(rt_ref_image DEPENDS ${RT_REF_BIN})
  set(RT_REF_PATH ${RT_REF_BIN} CACHE INTERNAL "the SH-2 reference image of the compiler run-time")
else()
  set(RT_REF_PATH "" CACHE INTERNAL "the SH-2 reference image of the compiler run-time")
endif()

function(rt_ref_use target)
  target_compile_definitions(${target} PRIVATE RT_REF_BIN="${RT_REF_PATH}")
  if(TARGET rt_ref_image)
    add_dependencies(${target} rt_ref_image)
  endif()
endfunction()
