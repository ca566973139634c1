# The SH-2 reference image of the compiler run-time (rt_ref.bin, loaded at 0x0601B6A0).
# rt_ref_use(target) gives a target the image path (RT_REF_BIN) and builds the image first; without the
# cross tools the path is empty and the tests that need it fail with a message.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/sh2_ref_image.cmake)
sh2_ref_image(rt_ref 0x0601B6A0 RT_REF "the SH-2 reference image of the compiler run-time")
function(rt_ref_use target)
  sh2_ref_use(${target} rt_ref RT_REF)
endfunction()
