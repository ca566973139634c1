# The SH-2 image of the sample module (tsam_ref.bin, loaded at 0x06060000), for the verifier's tests.
# tsam_ref_use(target) gives a target the image path (TSAM_REF_BIN) and builds the image first; without
# the cross tools the path is empty and the tests that need it fail with a message.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/sh2_ref_image.cmake)
sh2_ref_image(tsam_ref 0x06060000 TSAM_REF "the SH-2 image of the sample module")
function(tsam_ref_use target)
  sh2_ref_use(${target} tsam_ref TSAM_REF)
endfunction()
