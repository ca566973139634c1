# A small stage overlay for GAME.BIN's end-to-end test (game_stage.bin, loaded at 0x06098000),
# assembled with the cross tools that scripts/setup.sh installs. game_stage_use(target) gives a target
# the image path (GAME_STAGE_BIN); without the tools the path is empty and the test fails with a message.
include_guard(GLOBAL)
find_program(GAME_STAGE_AS sh-elf-as)
find_program(GAME_STAGE_LD sh-elf-ld)
find_program(GAME_STAGE_OBJCOPY sh-elf-objcopy)
set(GAME_STAGE_BIN ${CMAKE_BINARY_DIR}/tests/guest/game_stage.bin)
if(GAME_STAGE_AS AND GAME_STAGE_LD AND GAME_STAGE_OBJCOPY)
  set(_src ${CMAKE_CURRENT_LIST_DIR}/game_stage.s)
  set(_obj ${CMAKE_BINARY_DIR}/tests/guest/game_stage.o)
  set(_elf ${CMAKE_BINARY_DIR}/tests/guest/game_stage.elf)
  add_custom_command(
    OUTPUT ${GAME_STAGE_BIN}
    COMMAND ${GAME_STAGE_AS} --big --isa=sh2 -o ${_obj} ${_src}
    COMMAND ${GAME_STAGE_LD} -EB -Ttext=0x06098000 -e _start --no-warn-rwx-segments -o ${_elf} ${_obj}
    COMMAND ${GAME_STAGE_OBJCOPY} -O binary -j .text ${_elf} ${GAME_STAGE_BIN}
    DEPENDS ${_src}
    COMMENT "SH-2 stage overlay of GAME.BIN's end-to-end test"
    VERBATIM)
  add_custom_target(game_stage_image DEPENDS ${GAME_STAGE_BIN})
  set(GAME_STAGE_PATH ${GAME_STAGE_BIN} CACHE INTERNAL "the stage overlay of GAME.BIN's end-to-end test")
else()
  message(WARNING "SH-2 cross tools missing: the stage overlay of GAME.BIN's test is not built (run scripts/setup.sh)")
  set(GAME_STAGE_PATH "" CACHE INTERNAL "the stage overlay of GAME.BIN's end-to-end test")
endif()

function(game_stage_use target)
  target_compile_definitions(${target} PRIVATE GAME_STAGE_BIN="${GAME_STAGE_PATH}")
  if(TARGET game_stage_image)
    add_dependencies(${target} game_stage_image)
  endif()
endfunction()
