# A small stage overlay for GAME.BIN's end-to-end test (game_stage.bin, loaded at 0x06098000).
# game_stage_use(target) gives a target the image path (GAME_STAGE_BIN); without the cross tools the
# path is empty and the test fails with a message.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/sh2_ref_image.cmake)
sh2_ref_image(game_stage 0x06098000 GAME_STAGE "the stage overlay of GAME.BIN's end-to-end test")
function(game_stage_use target)
  sh2_ref_use(${target} game_stage GAME_STAGE)
endfunction()
