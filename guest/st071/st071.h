// Fixed addresses of the stage overlay ST071.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st071 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A2ED4u;  // 44,756 bytes

// The stage entry, the actor routine, the stage flow with its scenes and the scene commands.
constexpr uint32_t EMPTY_STEP = 0x060A2230u;     // interpreted routine past the translated code
constexpr uint32_t BG_NAME = 0x060A2248u;        // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A2251u;       // NUL-terminated name of the stage map file
constexpr uint32_t SPRITE_NAME = 0x060A225Du;    // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A2700u;       // the stage's message table
constexpr uint32_t COLOURS = 0x060A2734u;        // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x060A2934u;    // the word the sprite loader keeps
constexpr uint32_t SUBTASKS = 0x060A2D5Cu;       // u32 per sub-task number: its handler
constexpr uint32_t CYCLE_COLOURS = 0x060A2E24u;  // u16 x 8: the colours the flow cycles
constexpr uint32_t PLACEMENT = 0x060A2E34u;      // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;    // where the stage map file is loaded
constexpr uint32_t SETUP_CASES = 0x06098330u;    // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x06098320u;
constexpr uint32_t PRE_CASES = 0x060988F0u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x060988ECu;
constexpr uint32_t STEP_CASES = 0x06098E7Cu;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098E6Cu;
constexpr uint32_t COMMANDS = 0x06099FE4u;  // s16 x 10: the code of commands 2..11, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x06099FDCu;
constexpr uint32_t F_06098230 = 0x06098230u;  // the actor routine
constexpr uint32_t F_06098F5E = 0x06098F5Eu;  // the actor routine: R4 = the actor, then the frame step
constexpr uint32_t F_06099194 = 0x06099194u;  // the actor routine: a motion case's call of R3
constexpr uint32_t F_06099482 = 0x06099482u;  // the actor routine: the drawing exit past MACL
constexpr uint32_t F_0609948E = 0x0609948Eu;  // pops R11 to R14 and jumps to R3
constexpr uint32_t F_060994FE = 0x060994FEu;  // pops R14 and jumps to R2
constexpr uint32_t F_06099502 = 0x06099502u;  // the actor routine's epilogue: MACL, PR, R8 to R14
constexpr uint32_t F_0609952C = 0x0609952Cu;  // the stage flow routine
constexpr uint32_t F_06099F62 = 0x06099F62u;  // scene command of actor slot R4, record R5, index R6
constexpr uint32_t F_0609A4A0 = 0x0609A4A0u;  // kind A set-up
constexpr uint32_t F_0609B024 = 0x0609B024u;  // kind A command step
constexpr uint32_t F_0609B5A4 = 0x0609B5A4u;  // kind A check routine
constexpr uint32_t F_0609B5FE = 0x0609B5FEu;  // kind A motion step
constexpr uint32_t F_0609B668 = 0x0609B668u;  // kind A reaction step
constexpr uint32_t F_0609BBA0 = 0x0609BBA0u;  // kind B set-up
constexpr uint32_t F_0609BF36 = 0x0609BF36u;  // kind B command step
constexpr uint32_t F_0609C348 = 0x0609C348u;  // kind B check routine
constexpr uint32_t F_0609C414 = 0x0609C414u;  // kind B motion step
constexpr uint32_t F_0609C472 = 0x0609C472u;  // kind B reaction step
constexpr uint32_t F_0609CD68 = 0x0609CD68u;  // kind C set-up
constexpr uint32_t F_0609D592 = 0x0609D592u;  // kind C command step
constexpr uint32_t F_0609DA3A = 0x0609DA3Au;  // kind C check routine
constexpr uint32_t F_0609DAA6 = 0x0609DAA6u;  // kind C motion step
constexpr uint32_t F_0609DB04 = 0x0609DB04u;  // kind C reaction step
constexpr uint32_t F_0609DFC8 = 0x0609DFC8u;  // kind set-up (scale 1.5)
constexpr uint32_t F_0609F058 = 0x0609F058u;  // command step
constexpr uint32_t F_0609F438 = 0x0609F438u;  // check routine
constexpr uint32_t F_0609F4B0 = 0x0609F4B0u;  // motion step
constexpr uint32_t F_0609F512 = 0x0609F512u;  // reaction step
constexpr uint32_t F_0609FCD4 = 0x0609FCD4u;  // kind set-up
constexpr uint32_t F_0609FD14 = 0x0609FD14u;  // command step: the standard recognisers
constexpr uint32_t F_0609FEDC = 0x0609FEDCu;  // check routine
constexpr uint32_t F_0609FF12 = 0x0609FF12u;  // motion step
constexpr uint32_t F_0609FF58 = 0x0609FF58u;  // reaction step
constexpr uint32_t F_060A03F4 = 0x060A03F4u;  // kind set-up
constexpr uint32_t F_060A050A = 0x060A050Au;  // command step: the standard recognisers
constexpr uint32_t F_060A06FC = 0x060A06FCu;  // check routine
constexpr uint32_t F_060A0732 = 0x060A0732u;  // motion step
constexpr uint32_t F_060A0780 = 0x060A0780u;  // reaction step
constexpr uint32_t F_060A0C1C = 0x060A0C1Cu;  // kind set-up
constexpr uint32_t F_060A0C5C = 0x060A0C5Cu;  // command step: the standard recognisers
constexpr uint32_t F_060A0E24 = 0x060A0E24u;  // check routine
constexpr uint32_t F_060A0E5A = 0x060A0E5Au;  // motion step
constexpr uint32_t F_060A0EA0 = 0x060A0EA0u;  // reaction step
constexpr uint32_t F_060A133C = 0x060A133Cu;  // kind set-up
constexpr uint32_t F_060A1416 = 0x060A1416u;  // command step: the standard recognisers
constexpr uint32_t F_060A15EE = 0x060A15EEu;  // check routine
constexpr uint32_t F_060A1624 = 0x060A1624u;  // motion step
constexpr uint32_t F_060A1674 = 0x060A1674u;  // reaction step
constexpr uint32_t F_060A1B10 = 0x060A1B10u;  // kind set-up
constexpr uint32_t F_060A1B50 = 0x060A1B50u;  // command step: the standard recognisers
constexpr uint32_t F_060A1D18 = 0x060A1D18u;  // check routine
constexpr uint32_t F_060A1D4E = 0x060A1D4Eu;  // motion step
constexpr uint32_t F_060A1D94 = 0x060A1D94u;  // reaction step
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the resources' address
constexpr sh2_saves SAVES_06098230{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099482{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // past MACL
constexpr sh2_saves SAVES_0609952C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a word of locals
constexpr sh2_saves SAVES_06099F62{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two words of locals

}  // namespace st071
