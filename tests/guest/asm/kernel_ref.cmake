# The SH-2 reference image of tests/guest/asm (kernel_ref.bin, loaded at 0x06009478).
# kernel_ref_use(target) gives a target the image path (KERNEL_REF_BIN) and builds the image first;
# without the cross tools the path is empty and the tests that need it fail with a message.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/sh2_ref_image.cmake)
sh2_ref_image(kernel_ref 0x06009478 KERNEL_REF "the SH-2 reference image of kernel routines")
function(kernel_ref_use target)
  sh2_ref_use(${target} kernel_ref KERNEL_REF)
endfunction()
