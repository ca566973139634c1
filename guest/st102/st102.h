// Fixed addresses of the stage overlay ST102.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st102 {
// Module image: the file's 16,692 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609C134u;

// The actor routine's set-up table (s16 offsets, one per kind) and the base its offsets count from.
constexpr uint32_t SETUP_BASE = 0x06098200u;
constexpr uint32_t SETUP_CASES = 0x06098210u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x060987CCu;
constexpr uint32_t PRE_CASES = 0x060987D0u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098D4Cu;
constexpr uint32_t STEP_CASES = 0x06098D5Cu;  // s16 x 84: step case of each kind, from STEP_BASE

// Data of the image past the translated code.
constexpr uint32_t EMPTY_STEP = 0x0609B1E8u;   // interpreted routine of the kind cases; also the event script
constexpr uint32_t BG_NAME = 0x0609B1F4u;      // NUL-terminated name of the background file
constexpr uint32_t MAP_NAME = 0x0609B1FDu;     // NUL-terminated name of the screen-data file
constexpr uint32_t SPRITE_NAME = 0x0609B209u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609B704u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609B730u;      // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x0609B930u;  // the table the sprite loader keeps
constexpr uint32_t SUBTASKS = 0x0609BDD0u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x0609BE94u;    // record handed to GAME.BIN's system tasks

constexpr uint32_t MAP_FILE = 0x060F0000u;     // where the screen-data file is loaded
constexpr uint32_t THIRD_IMAGE = 0x25E50000u;  // zfx2 VRAM address of the background's third image part

constexpr uint32_t F_06098110 = 0x06098110u;  // the actor routine
constexpr uint32_t F_06098582 = 0x06098582u;  // the actor routine: the set-up's attributes
constexpr uint32_t F_060985E4 = 0x060985E4u;  // the actor routine: the frame body, gauge at 0 or above
constexpr uint32_t F_0609864E = 0x0609864Eu;  // the actor routine: the frame body, gauge below 0
constexpr uint32_t F_060992EC = 0x060992ECu;  // the actor routine: the step loop's latch (R0 = 275)
constexpr uint32_t F_06099336 = 0x06099336u;  // the actor routine: the draw exit
constexpr uint32_t F_06099378 = 0x06099378u;  // the actor routine: the state-advance exit
constexpr uint32_t F_060993A8 = 0x060993A8u;  // the actor routine: the removal exit
constexpr uint32_t F_060993E2 = 0x060993E2u;  // the actor routine: the plain exit
constexpr uint32_t F_0609940C = 0x0609940Cu;  // the stage's frame hook
constexpr uint32_t F_06099876 = 0x06099876u;  // the scene actor step
constexpr uint32_t F_06099AE8 = 0x06099AE8u;  // kind of set-up case 296: set-up (parameters 0609370C)
constexpr uint32_t F_06099AF0 = 0x06099AF0u;  // the set-up's closing store of the scale
constexpr uint32_t F_06099AF6 = 0x06099AF6u;  // the special fighter: the run (action 23)
constexpr uint32_t F_06099B28 = 0x06099B28u;  // the special fighter: the back hop (action 24)
constexpr uint32_t F_06099B48 = 0x06099B48u;  // the back hop's second half
constexpr uint32_t F_06099B62 = 0x06099B62u;  // the special fighter: the hop attack (action 161)
constexpr uint32_t F_06099BAA = 0x06099BAAu;  // the special fighter: knocked to the floor (action 184)
constexpr uint32_t F_06099BCA = 0x06099BCAu;  // a setter's last stores: the floor into the height, return
constexpr uint32_t F_06099BDE = 0x06099BDEu;  // the special fighter: the low rising attack (action 216)
constexpr uint32_t F_06099C70 = 0x06099C70u;  // the special fighter: the high rising attack (action 217)
constexpr uint32_t F_06099CBA = 0x06099CBAu;  // the special fighter: the slide of action 218
constexpr uint32_t F_06099CEE = 0x06099CEEu;  // the special fighter: the slide of action 219
constexpr uint32_t F_06099D22 = 0x06099D22u;  // the special fighter: the slow volley (action 222)
constexpr uint32_t F_06099D50 = 0x06099D50u;  // the special fighter: the fast volley (action 222)
constexpr uint32_t F_06099DB4 = 0x06099DB4u;  // the special fighter: the charged blast (action 221)
constexpr uint32_t F_06099DF0 = 0x06099DF0u;  // the special fighter: motion mode 26, the rising attacks
constexpr uint32_t F_06099EC8 = 0x06099EC8u;  // motion mode 26's end test: standing at the end
constexpr uint32_t F_06099F08 = 0x06099F08u;  // the special fighter: motion mode 27, the slides
constexpr uint32_t F_06099F6C = 0x06099F6Cu;  // the special fighter: motion mode 28, the volley
constexpr uint32_t F_0609A1F4 = 0x0609A1F4u;  // the special fighter: motion mode 29, the charged blast
constexpr uint32_t F_0609A66C = 0x0609A66Cu;  // the special fighter: command recognisers
constexpr uint32_t F_0609A6BA = 0x0609A6BAu;  // the special fighter: the basic-move check
constexpr uint32_t F_0609A860 = 0x0609A860u;  // the basic-move check's stop: R14 popped, standing
constexpr uint32_t F_0609A86A = 0x0609A86Au;  // the special fighter: the ground-attack check
constexpr uint32_t F_0609A9E0 = 0x0609A9E0u;  // the special fighter: the air-attack check
constexpr uint32_t F_0609AA8A = 0x0609AA8Au;  // the special fighter: the command-move check
constexpr uint32_t F_0609ABEC = 0x0609ABECu;  // the special fighter: check routine
constexpr uint32_t F_0609AC46 = 0x0609AC46u;  // the special fighter: motion routine
constexpr uint32_t F_0609ACB0 = 0x0609ACB0u;  // the special fighter: reaction step
constexpr uint32_t F_0609AE10 = 0x0609AE10u;  // the special fighter's computer control: its decisions

// What each frame-building routine saves, in push order.
constexpr sh2_saves SAVES_06098000{14, SH2_PR};  // then the load address as a stack word
constexpr sh2_saves SAVES_06098110{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609940C{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_06099876{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two longwords
constexpr sh2_saves SAVES_06099B28{14, SH2_PR};                        // the special fighter's own setters
constexpr sh2_saves SAVES_0609A66C{14, SH2_PR};      // its recognisers, checks, dispatchers, reaction step
constexpr sh2_saves SAVES_0609A6BA{14};              // its basic-move check
constexpr sh2_saves SAVES_06099F6C{14, 13, SH2_PR};  // its volley (motion mode 28)
constexpr sh2_saves SAVES_0609AD04{14, 13, 12, SH2_PR};                // its computer-control task
constexpr sh2_saves SAVES_0609AD04_FIRST{14, 13};                      // the task's saves before 0609AD0C
constexpr sh2_saves SAVES_0609AE10{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the control task's decisions
constexpr sh2_saves SAVES_0609A1F4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // its charged blast
}  // namespace st102
