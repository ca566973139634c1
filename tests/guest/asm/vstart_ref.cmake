# The SH-2 reference image of the versus start module's selection rules and point distribution
# (vstart_ref.bin, loaded at 0x06068000). vstart_ref_use(target) gives a target the image path
# (VSTART_REF_BIN) and builds the image first; without the cross tools the path is empty and the
# benchmark reports it.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/sh2_ref_image.cmake)
sh2_ref_image(vstart_ref 0x06068000 VSTART_REF
              "the SH-2 reference image of the versus start module's rules and distribution")
function(vstart_ref_use target)
  sh2_ref_use(${target} vstart_ref VSTART_REF)
endfunction()
