// Fixed addresses of the stage overlay ST05VS.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st05vs {
// Module image: the file's 34,576 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A0710u;

// The stage entry's data and the actor routine's kind tables.
constexpr uint32_t PLACEMENT = 0x0609430Cu;    // GAME.BIN data handed to the system tasks
constexpr uint32_t SETUP_BASE = 0x060982C0u;   // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x060982D0u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x0609888Cu;     // a reaction case = this + its offset
constexpr uint32_t PRE_CASES = 0x06098890u;    // s16 x 84: reaction case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098E0Cu;    // a motion case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098E1Cu;   // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t EMPTY_STEP = 0x0609FDF4u;   // interpreted kind routine, also the system tasks' script
constexpr uint32_t BG_NAME = 0x0609FE00u;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x0609FE0Au;  // file name: screen layout record
constexpr uint32_t MESSAGES = 0x060A05D8u;     // the stage's message table
constexpr uint32_t SUBTASKS = 0x060A064Cu;     // the stage's sub-task handler table
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded

// Code addresses called, jumped to or handed on.
constexpr uint32_t F_060981D0 = 0x060981D0u;  // the actor routine
constexpr uint32_t F_0609820C = 0x0609820Cu;  // the actor routine: a jump to R0 (the removal's way)
constexpr uint32_t F_06098276 = 0x06098276u;  // the actor routine: the set-up by kind
constexpr uint32_t F_06098DF2 = 0x06098DF2u;  // the actor routine: the motion step by kind
constexpr uint32_t F_06099336 = 0x06099336u;  // the actor routine: past the motion step
constexpr uint32_t F_06099380 = 0x06099380u;  // the actor routine: the sub-step's continuation
constexpr uint32_t F_060993F0 = 0x060993F0u;  // the actor routine: the screen placement and drawing
constexpr uint32_t F_06099438 = 0x06099438u;  // the actor routine: the next task state
constexpr uint32_t F_06099468 = 0x06099468u;  // the actor routine: the removal
constexpr uint32_t F_060994A2 = 0x060994A2u;  // the actor routine's epilogue
constexpr uint32_t F_0609950C = 0x0609950Cu;  // the stage script (the frame hook)
constexpr uint32_t F_0609A034 = 0x0609A034u;  // kind P: set-up
constexpr uint32_t F_0609A34A = 0x0609A34Au;  // kind P: command update
constexpr uint32_t F_0609A6B4 = 0x0609A6B4u;  // kind P: checks step
constexpr uint32_t F_0609A73C = 0x0609A73Cu;  // kind P: motion step
constexpr uint32_t F_0609A7AA = 0x0609A7AAu;  // kind P: reaction step
constexpr uint32_t F_0609AC30 = 0x0609AC30u;  // special fighter: set-up
constexpr uint32_t F_0609B430 = 0x0609B430u;  // special fighter: command update
constexpr uint32_t F_0609BA0C = 0x0609BA0Cu;  // special fighter: checks step
constexpr uint32_t F_0609BA7A = 0x0609BA7Au;  // special fighter: motion step
constexpr uint32_t F_0609BAD8 = 0x0609BAD8u;  // special fighter: reaction step
constexpr uint32_t F_0609C274 = 0x0609C274u;  // kind Q: set-up
constexpr uint32_t F_0609C5BC = 0x0609C5BCu;  // kind Q: command update
constexpr uint32_t F_0609C9B4 = 0x0609C9B4u;  // kind Q: checks step
constexpr uint32_t F_0609CA64 = 0x0609CA64u;  // kind Q: motion step
constexpr uint32_t F_0609CACC = 0x0609CACCu;  // kind Q: reaction step
constexpr uint32_t F_0609D2A4 = 0x0609D2A4u;  // kind A: set-up
constexpr uint32_t F_0609D88E = 0x0609D88Eu;  // kind A: recogniser update
constexpr uint32_t F_0609DE82 = 0x0609DE82u;  // kind A: check dispatcher
constexpr uint32_t F_0609DEE8 = 0x0609DEE8u;  // kind A: motion step
constexpr uint32_t F_0609DF7A = 0x0609DF7Au;  // kind A: reaction step
constexpr uint32_t F_0609E7E4 = 0x0609E7E4u;  // kind B: set-up
constexpr uint32_t F_0609EFEC = 0x0609EFECu;  // kind B: recogniser update
constexpr uint32_t F_0609F590 = 0x0609F590u;  // kind B: check dispatcher
constexpr uint32_t F_0609F604 = 0x0609F604u;  // kind B: motion dispatcher
constexpr uint32_t F_0609F67A = 0x0609F67Au;  // kind B: reaction step

// Frames of the frame-building routines.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a word for R4
constexpr sh2_saves SAVES_060981D0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609948E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // what is left after MACL

}  // namespace st05vs
