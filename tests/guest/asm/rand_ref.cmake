# The SH-2 reference image of the kernel's random generator (rand_ref.bin, loaded at 0x06012330),
# assembled with the cross tools that scripts/setup.sh installs (found by kernel_ref.cmake).
# rand_ref_use(target) gives a target the image path (RAND_REF_BIN) and builds the image first; without
# the tools the path is empty and the tests that need it fail with a message.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/kernel_ref.cmake)
set(RAND_REF_BIN ${CMAKE_BINARY_DIR}/tests/guest/rand_ref.bin)
if(KERNEL_REF_AS AND KERNEL_REF_LD AND KERNEL_REF_OBJCOPY)
  set(_src ${CMAKE_CURRENT_LIST_DIR}/rand_ref.s)
  set(_obj ${CMAKE_BINARY_DIR}/tests/guest/rand_ref.o)
  set(_elf ${CMAKE_BINARY_DIR}/tests/guest/rand_ref.elf)
  add_custom_command(
    OUTPUT ${RAND_REF_BIN}
    COMMAND ${KERNEL_REF_AS} --big --isa=sh2 -o ${_obj} ${_src}
    COMMAND ${KERNEL_REF_LD} -EB -Ttext=0x06012330 -e _start --no-warn-rwx-segments -o ${_elf} ${_obj}
    COMMAND ${KERNEL_REF_OBJCOPY} -O binary -j .text ${_elf} ${RAND_REF_BIN}
    DEPENDS ${_src}
    COMMENT "SH-2 reference image of the kernel's random generator"
    VERBATIM)
  add_custom_target(rand_ref_image DEPENDS ${RAND_REF_BIN})
  set(RAND_REF_PATH ${RAND_REF_BIN} CACHE INTERNAL "the SH-2 reference image of the kernel's random generator")
else()
  set(RAND_REF_PATH "" CACHE INTERNAL "the SH-2 reference image of the kernel's random generator")
endif()

function(rand_ref_use target)
  target_compile_definitions(${target} PRIVATE RAND_REF_BIN="${RAND_REF_PATH}")
  if(TARGET rand_ref_image)
    add_dependencies(${target} rand_ref_image)
  endif()
endfunction()
