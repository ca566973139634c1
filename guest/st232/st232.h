// Fixed addresses of the stage overlay ST232.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st232 {
// Module image: the file's 20,164 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609CEC4u;

// The stage entry and its data (the data area follows the code; its contents come from the disc).
constexpr sh2_saves SAVES_06098000{14, SH2_PR};  // then the load address R4
constexpr uint32_t SCREEN = 0x060F0000u;         // where the second stage file is loaded
constexpr uint32_t SETUP_BASE = 0x060981F8u;     // the set-up cases, from SETUP_CASES' offsets
constexpr uint32_t SETUP_CASES = 0x06098208u;    // s16 x 85: set-up case of each kind
constexpr uint32_t PRE_BASE = 0x060987C4u;       // the per-frame cases, from PRE_CASES' offsets
constexpr uint32_t PRE_CASES = 0x060987C8u;      // s16 x 84: reaction and recogniser case of each kind
constexpr uint32_t STEP_BASE = 0x06098D44u;      // the sub-step cases, from STEP_CASES' offsets
constexpr uint32_t STEP_CASES = 0x06098D54u;     // s16 x 84: check and motion case of each kind
constexpr uint32_t EMPTY_STEP = 0x0609C158u;     // interpreted; the list the first system task keeps
constexpr uint32_t SCRIPT_BASE = 0x06099542u;    // the stage script's states, from SCRIPT_CASES' offsets
constexpr uint32_t SCRIPT_CASES = 0x06099588u;   // s16 x 10: the case of each script state
constexpr uint32_t BG_NAME = 0x0609C164u;        // name of the background file
constexpr uint32_t MAP_NAME = 0x0609C16Du;       // name of the second stage file
constexpr uint32_t CHARS_NAME = 0x0609C179u;     // name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609C720u;       // the stage's message table
constexpr uint32_t CHARS_COLOURS = 0x0609C734u;  // the sprite-character file's 256 colours
constexpr uint32_t CHARS_WORD = 0x0609C934u;     // the value handed with the sprite-character file
// Five-colour pieces the stage script loads every frame, by the frame counter's bit 0 (set / clear).
constexpr uint32_t PIECE_ON_1 = 0x0609CE68u, PIECE_OFF_1 = 0x0609CE72u;
constexpr uint32_t PIECE_ON_2 = 0x0609CE7Cu, PIECE_OFF_2 = 0x0609CE86u;
constexpr uint32_t PIECE_ON_3 = 0x0609CE90u, PIECE_OFF_3 = 0x0609CE9Au;
constexpr uint32_t SUBTASKS = 0x0609CDA4u;   // the stage's sub-task handler table
constexpr uint32_t PLACEMENT = 0x0609CEA4u;  // the value handed to GAME.BIN's placement task

constexpr uint32_t F_06098108 = 0x06098108u;  // the actor routine, R4 = the actor
constexpr sh2_saves SAVES_06098108{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr uint32_t F_06099404 = 0x06099404u;  // the stage's frame hook, R4 = the system task record
constexpr sh2_saves SAVES_06099404{14, 13, 12, 11, SH2_PR};  // the frame hook (then a scratch word)
constexpr uint32_t F_0609982A = 0x0609982Au;     // one slot's event command: R4 slot, R5 record, R6 role
constexpr uint32_t F_06099A90 = 0x06099A90u;     // the stage character's set-up
constexpr uint32_t F_06099B36 = 0x06099B36u;     // the stage character: its own reaction 184
constexpr uint32_t F_06099ACA = 0x06099ACAu;     // the stage character: the run 23
constexpr uint32_t F_06099AFC = 0x06099AFCu;     // the stage character: the back run 24
constexpr uint32_t F_06099B6A = 0x06099B6Au;     // the stage character: action 161
constexpr uint32_t F_06099BEC = 0x06099BECu;     // the stage character: the leap 216
constexpr uint32_t F_06099C36 = 0x06099C36u;     // the stage character: the leap 217
constexpr uint32_t F_06099C80 = 0x06099C80u;     // the stage character: the dash 218
constexpr uint32_t F_06099CB8 = 0x06099CB8u;     // the stage character: the dash 219
constexpr uint32_t F_06099CF0 = 0x06099CF0u;     // the stage character: action 220
constexpr uint32_t F_06099D4C = 0x06099D4Cu;     // the stage character: the dash 221
constexpr uint32_t F_06099D82 = 0x06099D82u;     // the stage character: the hop 225
constexpr uint32_t F_06099DC4 = 0x06099DC4u;     // the stage character: the paid move 222
constexpr uint32_t F_06099DFE = 0x06099DFEu;     // the stage character: the paid move 223
constexpr uint32_t F_06099E6C = 0x06099E6Cu;     // the stage character: motion mode 26
constexpr uint32_t F_0609A166 = 0x0609A166u;     // the stage character: motion mode 27
constexpr uint32_t F_0609A26C = 0x0609A26Cu;     // the stage character: motion mode 28
constexpr uint32_t F_0609A348 = 0x0609A348u;     // the stage character: motion mode 30
constexpr uint32_t F_0609A448 = 0x0609A448u;     // the stage character: motion mode 31
constexpr uint32_t F_0609A4CA = 0x0609A4CAu;     // the stage character: motion mode 32
constexpr uint32_t F_0609A7C8 = 0x0609A7C8u;     // the stage character: motion mode 33
constexpr uint32_t F_0609B160 = 0x0609B160u;     // the stage character: command recognisers
constexpr uint32_t F_0609B1C6 = 0x0609B1C6u;     // the stage character: movement check
constexpr uint32_t F_0609B382 = 0x0609B382u;     // the stage character: ground attack check
constexpr uint32_t F_0609B52A = 0x0609B52Au;     // the stage character: air attack check
constexpr uint32_t F_0609B5B0 = 0x0609B5B0u;     // the stage character: command checks
constexpr uint32_t F_0609B7C2 = 0x0609B7C2u;     // the stage character: the second command set
constexpr uint32_t F_0609B8D8 = 0x0609B8D8u;     // the stage character: check sequence
constexpr uint32_t F_0609B93E = 0x0609B93Eu;     // the stage character: motion dispatch
constexpr uint32_t F_0609B9E4 = 0x0609B9E4u;     // the stage character: reaction step
constexpr uint32_t F_0609BB70 = 0x0609BB70u;     // the stage character: the computer's attack decision
constexpr sh2_saves SAVES_0609B9E4{14, SH2_PR};  // the stage character's reaction step
}  // namespace st232
