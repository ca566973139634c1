// Fixed addresses of the stage overlay ST062.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st062 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609E384u;  // 25,476 bytes

// The stage entry, the actor routine, the frame hook with its scenes, the slot commands, the hop task.
constexpr uint32_t EMPTY_STEP = 0x0609C3F4u;   // interpreted routine past the translated code
constexpr uint32_t BG_NAME = 0x0609C4A8u;      // NUL-terminated name of the palette container
constexpr uint32_t MAP_NAME = 0x0609C4B1u;     // NUL-terminated name of the stage map file
constexpr uint32_t SPRITE_NAME = 0x0609C4BDu;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609D33Cu;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609D390u;      // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x0609D590u;  // the word the sprite loader keeps
constexpr uint32_t SUBTASKS = 0x0609DB4Cu;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x0609DC14u;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the stage map file is loaded
constexpr uint32_t SETUP_CASES = 0x0609828Cu;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x0609827Cu;
constexpr uint32_t PRE_CASES = 0x0609884Cu;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x06098848u;
constexpr uint32_t STEP_CASES = 0x06098DD8u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098DC8u;
constexpr uint32_t COMMANDS = 0x06099CE0u;  // s16 x 12: the code of commands 2..13, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x06099CDAu;
constexpr uint32_t F_0609818C = 0x0609818Cu;  // the actor routine
constexpr uint32_t F_06099194 = 0x06099194u;  // the actor routine: a motion case's branch to the join
constexpr uint32_t F_06099488 = 0x06099488u;  // the stage's frame hook
constexpr uint32_t F_06099C3C = 0x06099C3Cu;  // scripted command of actor slot R4, record R5, member R6
constexpr uint32_t F_0609A3B8 = 0x0609A3B8u;  // kind set-up
constexpr uint32_t F_0609A920 = 0x0609A920u;  // kind command recognisers
constexpr uint32_t F_0609AC18 = 0x0609AC18u;  // kind check routine
constexpr uint32_t F_0609AC76 = 0x0609AC76u;  // kind motion routine
constexpr uint32_t F_0609ACBC = 0x0609ACBCu;  // kind reaction step (the common reactions)
constexpr uint32_t F_0609B22C = 0x0609B22Cu;  // kind set-up
constexpr uint32_t F_0609B5C2 = 0x0609B5C2u;  // second kind command recognisers
constexpr uint32_t F_0609B9D4 = 0x0609B9D4u;  // second kind check routine
constexpr uint32_t F_0609BAA0 = 0x0609BAA0u;  // second kind motion routine
constexpr uint32_t F_0609BAFE = 0x0609BAFEu;  // second kind reaction step
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_0609818C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609944C{14, 13, 12, 11, 10, 9, 8};          // past MACL and PR
constexpr sh2_saves SAVES_06099488{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a word of locals
constexpr sh2_saves SAVES_06099C3C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the member number
constexpr sh2_saves SAVES_0609A2CC{14, 13, 12, 11, SH2_PR};

}  // namespace st062
