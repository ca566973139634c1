# The SH-2 reference image of the kernel's random generator (rand_ref.bin, loaded at 0x06012330).
# rand_ref_use(target) gives a target the image path (RAND_REF_BIN) and builds the image first; without
# the cross tools the path is empty and the tests that need it fail with a message.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/sh2_ref_image.cmake)
sh2_ref_image(rand_ref 0x06012330 RAND_REF "the SH-2 reference image of the kernel's random generator")
function(rand_ref_use target)
  sh2_ref_use(${target} rand_ref RAND_REF)
endfunction()
