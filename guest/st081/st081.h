// Fixed addresses of the stage overlay ST081.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st081 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A1F7Cu;  // 40,828 bytes

// The stage entry and its data.
constexpr uint32_t BG_NAME = 0x0609FE3Cu;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x0609FE45u;     // NUL-terminated name of the screen set-up record's file
constexpr uint32_t SPRITE_NAME = 0x0609FE51u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A0F88u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A0FF4u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A11F4u;  // the table GAME.BIN keeps at 0x060958E4
constexpr uint32_t SUBTASKS = 0x060A16FCu;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A175Cu;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up record is loaded

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_CASES = 0x060982B8u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x060982A8u;
constexpr uint32_t PRE_CASES = 0x06098878u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x06098874u;
constexpr uint32_t STEP_CASES = 0x06098E04u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098DF4u;

// The event hook's step table of event mode 2: s16 x 12, offsets from MODE2_BASE.
constexpr uint32_t MODE2_STEPS = 0x060998E4u;
constexpr uint32_t MODE2_BASE = 0x060998B4u;

constexpr uint32_t F_06098000 = 0x06098000u;  // the stage entry
constexpr uint32_t F_060981B8 = 0x060981B8u;  // the actor routine
constexpr uint32_t F_06099482 = 0x06099482u;  // the actor routine: pops R12 to R14, jumps to R2
constexpr uint32_t F_0609948E = 0x0609948Eu;  // the actor routine: pops R8 to R14 and returns
constexpr uint32_t F_060994B4 = 0x060994B4u;  // the stage's frame hook (the event scripts)
constexpr uint32_t F_0609996C = 0x0609996Cu;  // frame hook: the end of event 2's step 1
constexpr uint32_t F_06099AF0 = 0x06099AF0u;  // frame hook: the end of event 2's step 6 (R0 = the spawn)
constexpr uint32_t F_06099B48 = 0x06099B48u;  // frame hook: event 2's step 9 count (R3 = timer - 1)
constexpr uint32_t F_06099BCA = 0x06099BCAu;  // frame hook: the end of event 2's step 11
constexpr uint32_t F_06099E9C = 0x06099E9Cu;  // the command step of slot R4, event record R5, speaker R6
constexpr uint32_t F_0609A488 = 0x0609A488u;  // the command step: command 18 past its record allocation
constexpr uint32_t F_0609A748 = 0x0609A748u;  // kind of case 20: set-up (parameters 06093A0C)
constexpr uint32_t F_0609A756 = 0x0609A756u;  // kind of case 20: action 23 (run), motion mode 19
constexpr uint32_t F_0609A788 = 0x0609A788u;  // kind of case 20: action 24 (back hop), motion mode 21
constexpr uint32_t F_0609A7C0 = 0x0609A7C0u;  // kind of case 20: action 216, motion mode 26
constexpr uint32_t F_0609A7F6 = 0x0609A7F6u;  // kind of case 20: action 217, motion mode 26
constexpr uint32_t F_0609A82C = 0x0609A82Cu;  // kind of case 20: action 218 (leap), motion mode 27
constexpr uint32_t F_0609A860 = 0x0609A860u;  // kind of case 20: setter tail (R2, R3 at actor + R0)
constexpr uint32_t F_0609A8A0 = 0x0609A8A0u;  // kind of case 20: action 219 slow, 32 points
constexpr uint32_t F_0609A8E8 = 0x0609A8E8u;  // kind of case 20: action 219 fast, 32 points
constexpr uint32_t F_0609A932 = 0x0609A932u;  // kind of case 20: action 220 (the burst), +248 points
constexpr uint32_t F_0609A988 = 0x0609A988u;  // kind of case 20: motion mode 17 (breaking into pieces)
constexpr uint32_t F_0609AD5A = 0x0609AD5Au;  // kind of case 20: motion mode 26 (effect bursts)
constexpr uint32_t F_0609ADF4 = 0x0609ADF4u;  // kind of case 20: motion mode 27 (braked leap)
constexpr uint32_t F_0609AE7C = 0x0609AE7Cu;  // kind of case 20: motion mode 28 (ring and projectile)
constexpr uint32_t F_0609B55C = 0x0609B55Cu;  // kind of case 20: motion mode 29 (the burst)
constexpr uint32_t F_0609BA9C = 0x0609BA9Cu;  // kind of case 20: command recognisers
constexpr uint32_t F_0609BAEA = 0x0609BAEAu;  // kind of case 20: movement check
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;  // movement check: facing byte [R4 + R0] = R3, then the turn
constexpr uint32_t F_0609BC7A = 0x0609BC7Au;  // kind of case 20: ground-attack check
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // ground-attack check: call R3, R0 = 1
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  // kind of case 20: air-attack check
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // air-attack check: call R3, R0 = 1
constexpr uint32_t F_0609BE10 = 0x0609BE10u;  // kind of case 20: special-move check
constexpr uint32_t F_0609BF74 = 0x0609BF74u;  // kind of case 20: check routine
constexpr uint32_t F_0609BFE0 = 0x0609BFE0u;  // kind of case 20: motion routine
constexpr uint32_t F_0609C052 = 0x0609C052u;  // kind of case 20: reaction step
constexpr uint32_t F_0609C3D8 = 0x0609C3D8u;  // control task of kind 20: the close-range decision
constexpr uint32_t F_0609C7A4 = 0x0609C7A4u;  // kind of case 11: set-up (parameters 0609370C)
constexpr uint32_t F_0609C7B2 = 0x0609C7B2u;  // fighter B: action 23 (dash)
constexpr uint32_t F_0609C7E4 = 0x0609C7E4u;  // fighter B: action 24 (back hop)
constexpr uint32_t F_0609C81E = 0x0609C81Eu;  // fighter B: action 161, the facing from the pad
constexpr uint32_t F_0609C866 = 0x0609C866u;  // fighter B: action 184 on the floor level
constexpr uint32_t F_0609C89A = 0x0609C89Au;  // fighter B: action 216 (leap)
constexpr uint32_t F_0609C92C = 0x0609C92Cu;  // fighter B: action 217 (leap)
constexpr uint32_t F_0609C976 = 0x0609C976u;  // fighter B: action 218 (slide)
constexpr uint32_t F_0609C9AA = 0x0609C9AAu;  // fighter B: action 219 (slide)
constexpr uint32_t F_0609C9DE = 0x0609C9DEu;  // fighter B: action 222 at 3.0
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // fighter B: the setters' tail: stance R3, X speed R2
constexpr uint32_t F_0609CA0C = 0x0609CA0Cu;  // fighter B: action 222 at 6.0
constexpr uint32_t F_0609CA70 = 0x0609CA70u;  // fighter B: action 221 when 64 points are spent
constexpr uint32_t F_0609CAAC = 0x0609CAACu;  // fighter B: motion mode 26 (the leap)
constexpr uint32_t F_0609CBC4 = 0x0609CBC4u;  // fighter B: motion mode 27 (the braked slide)
constexpr uint32_t F_0609CC28 = 0x0609CC28u;  // fighter B: motion mode 28 (the summoned pair)
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  // fighter B mode 28: the frame-4 companion's fields
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // fighter B mode 28: the frame-6 companion's fields
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // fighter B mode 28: the companion's stats and sound
constexpr uint32_t F_0609CEB0 = 0x0609CEB0u;  // fighter B: motion mode 29 (the charged blast)
constexpr uint32_t F_0609D088 = 0x0609D088u;  // fighter B mode 29: the streaks and the charge
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;  // fighter B mode 29: the blast's clearing
constexpr uint32_t F_0609D24C = 0x0609D24Cu;  // fighter B mode 29: the blast's fields
constexpr uint32_t F_0609D2FA = 0x0609D2FAu;  // fighter B mode 29: the release slide
constexpr uint32_t F_0609D328 = 0x0609D328u;  // kind of case 11: command recognisers
constexpr uint32_t F_0609D376 = 0x0609D376u;  // fighter B: ground-movement decision
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;  // fighter B: the walk test (T = stance 0)
constexpr uint32_t F_0609D526 = 0x0609D526u;  // fighter B: attack decision
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;  // fighter B: the attack decision's action 160
constexpr uint32_t F_0609D69C = 0x0609D69Cu;  // fighter B: air decision
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;  // fighter B: the air decision with down held
constexpr uint32_t F_0609D718 = 0x0609D718u;  // fighter B: the air decision without down
constexpr uint32_t F_0609D746 = 0x0609D746u;  // fighter B: special-move decision
constexpr uint32_t F_0609D8A8 = 0x0609D8A8u;  // kind of case 11: check routine
constexpr uint32_t F_0609D902 = 0x0609D902u;  // kind of case 11: motion routine
constexpr uint32_t F_0609D96C = 0x0609D96Cu;  // kind of case 11: reaction step
constexpr uint32_t F_0609DACC = 0x0609DACCu;  // control task of kind 11: the close-range decision
constexpr uint32_t F_0609DEA4 = 0x0609DEA4u;  // kind of case 4: set-up (parameters 0609358C)
constexpr uint32_t F_0609DEA8 =
    0x0609DEA8u;  // kind C set-up: the shared tail (R3 at R4 + R0, 1.0 at R4 + R0 - 44)
constexpr uint32_t F_0609DEB2 = 0x0609DEB2u;  // kind C: action 23 (dash)
constexpr uint32_t F_0609DEE8 = 0x0609DEE8u;  // kind C: action 24 (back hop)
constexpr uint32_t F_0609DF22 = 0x0609DF22u;  // kind C: action 32
constexpr uint32_t F_0609DF54 = 0x0609DF54u;  // kind C: action 11
constexpr uint32_t F_0609DF80 = 0x0609DF80u;  // kind C: action 64
constexpr uint32_t F_0609DF96 = 0x0609DF96u;  // kind C: the setters' tail: mode 2, stance 0, no carried speed
constexpr uint32_t F_0609DFAC = 0x0609DFACu;  // kind C: action 184 on the floor level
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;  // kind C: the setters' tail: R4 at R14 + R0 - 60
constexpr uint32_t F_0609E00C = 0x0609E00Cu;  // kind C: action 168
constexpr uint32_t F_0609E044 = 0x0609E044u;  // kind C: action 171
constexpr uint32_t F_0609E07C = 0x0609E07Cu;  // kind C: action 169
constexpr uint32_t F_0609E0BA = 0x0609E0BAu;  // kind C: action 216
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  // kind C: the setters' tail: R2 at R14 + R0
constexpr uint32_t F_0609E0F0 = 0x0609E0F0u;  // kind C: motion mode 26
constexpr uint32_t F_0609E164 = 0x0609E164u;  // kind C: motion mode 27
constexpr uint32_t F_0609E19A = 0x0609E19Au;  // kind C: motion mode 28
constexpr uint32_t F_0609E1FC = 0x0609E1FCu;  // kind C: motion mode 29
constexpr uint32_t F_0609E23A = 0x0609E23Au;  // kind of case 4: command recognisers
constexpr uint32_t F_0609E25C = 0x0609E25Cu;  // kind C: ground control
constexpr uint32_t F_0609E36E = 0x0609E36Eu;  // kind C ground control: from the crouch test
constexpr uint32_t F_0609E3AE = 0x0609E3AEu;  // kind C ground control: the walk test of facing 0
constexpr uint32_t F_0609E3E8 = 0x0609E3E8u;  // kind C: attack check
constexpr uint32_t F_0609E574 = 0x0609E574u;  // kind C: air attack check
constexpr uint32_t F_0609E5E6 = 0x0609E5E6u;  // kind C: special check
constexpr uint32_t F_0609E64C = 0x0609E64Cu;  // kind of case 4: check routine
constexpr uint32_t F_0609E718 = 0x0609E718u;  // kind of case 4: motion routine
constexpr uint32_t F_0609E776 = 0x0609E776u;  // kind of case 4: reaction step
constexpr uint32_t F_0609ED34 = 0x0609ED34u;  // control task of kind 4: the close-range decision
constexpr uint32_t F_0609F06C = 0x0609F06Cu;  // kind of case 5: set-up (parameters 0609374C)
constexpr uint32_t F_0609F07A = 0x0609F07Au;  // kind D: action 23 (dash)
constexpr uint32_t F_0609F0B0 = 0x0609F0B0u;  // kind D: action 24 (back hop)
constexpr uint32_t F_0609F0EA = 0x0609F0EAu;  // kind D: action 32
constexpr uint32_t F_0609F11C = 0x0609F11Cu;  // kind D: action 184 on the floor level
constexpr uint32_t F_0609F150 = 0x0609F150u;  // kind D: action 168
constexpr uint32_t F_0609F1C0 = 0x0609F1C0u;  // kind D: action 171
constexpr uint32_t F_0609F1F8 = 0x0609F1F8u;  // kind D: action 169
constexpr uint32_t F_0609F224 = 0x0609F224u;  // kind D: action 169's tail (R3 = the X speed)
constexpr uint32_t F_0609F236 = 0x0609F236u;  // kind D: action 216
constexpr uint32_t F_0609F26C = 0x0609F26Cu;  // kind D: motion mode 26
constexpr uint32_t F_0609F282 = 0x0609F282u;  // kind D mode 26: move (R0 = 124, R6 = X) and end
constexpr uint32_t F_0609F2AA = 0x0609F2AAu;  // kind D: motion mode 27
constexpr uint32_t F_0609F314 = 0x0609F314u;  // kind D: motion mode 28
constexpr uint32_t F_0609F328 = 0x0609F328u;  // kind D mode 28: move (R0 = 187, R5, R6) and end
constexpr uint32_t F_0609F376 = 0x0609F376u;  // kind D: motion mode 29
constexpr uint32_t F_0609F392 = 0x0609F392u;  // kind D mode 29: move (R0 = 187, R5, R6) and end
constexpr uint32_t F_0609F3B4 = 0x0609F3B4u;  // kind of case 5: command recognisers
constexpr uint32_t F_0609F3D6 = 0x0609F3D6u;  // kind D: GAME.BIN's standard ground control
constexpr uint32_t F_0609F542 = 0x0609F542u;  // kind D: attack check
constexpr uint32_t F_0609F5FC = 0x0609F5FCu;  // kind D attack check: the rows of a non-zero direction nibble
constexpr uint32_t F_0609F65A = 0x0609F65Au;  // kind D attack check: the row of nibble 0x20
constexpr uint32_t F_0609F6C2 = 0x0609F6C2u;  // kind D: air attack check
constexpr uint32_t F_0609F734 = 0x0609F734u;  // kind D: special check
constexpr uint32_t F_0609F77E = 0x0609F77Eu;  // kind of case 5: check routine
constexpr uint32_t F_0609F82C = 0x0609F82Cu;  // kind of case 5: motion routine
constexpr uint32_t F_0609F93C = 0x0609F93Cu;  // kind of case 5: reaction step
constexpr uint32_t F_0609FAFC = 0x0609FAFCu;  // control task of kind 5: the close-range decision
constexpr uint32_t F_0609FDC4 = 0x0609FDC4u;  // interpreted routine past the translated code (EMPTY_STEP)
constexpr uint32_t EMPTY_STEP = F_0609FDC4;

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_060981B8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609948A{SH2_PR, SH2_MACL};                  // the common exit's first two words
constexpr sh2_saves SAVES_06099450{11, 10, 9, 8, SH2_PR, SH2_MACL};    // the removal's first six words
constexpr sh2_saves SAVES_06099482{14, 13, 12};                        // the removal's last three words
constexpr sh2_saves SAVES_0609948E{14, 13, 12, 11, 10, 9, 8};          // past MACL and PR
constexpr sh2_saves SAVES_060994B4{14, 13, 12, 11, 10};                // the frame hook's first five words
constexpr sh2_saves SAVES_060994C4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its whole frame (two locals below)
constexpr sh2_saves SAVES_06099E9C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the command step (24 bytes below)
constexpr sh2_saves SAVES_0609C0C0{14, 13, 12, SH2_PR};                // the control tasks' frame
constexpr sh2_saves SAVES_0609C3D8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the close-range decisions' frame

constexpr sh2_saves SAVES_0609A756{14, SH2_PR};                    // fighter A's setters, checks and steps
constexpr sh2_saves SAVES_0609A988{14, 13, SH2_PR, SH2_MACL};      // motion mode 17
constexpr sh2_saves SAVES_0609AE7C{14, 13, 12, SH2_PR, SH2_MACL};  // motion mode 28
constexpr sh2_saves SAVES_0609B55C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // motion mode 29
constexpr sh2_saves SAVES_0609BAEA{14};                                          // the movement check
constexpr sh2_saves SAVES_0609BD7C{SH2_PR};                                      // the air-attack check
constexpr sh2_saves SAVES_0609BE10{14, 13, SH2_PR};                              // the special-move check
constexpr sh2_saves SAVES_0609C7B2{14, SH2_PR};                                  // every fighter B setter
constexpr sh2_saves SAVES_0609CC28{14, 13, 12, SH2_PR, SH2_MACL};                // fighter B mode 28
constexpr sh2_saves SAVES_0609CEB0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 29, one local
constexpr sh2_saves SAVES_0609D328{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609D376{14};
constexpr sh2_saves SAVES_0609D526{14, 13, 12, 11, SH2_PR};  // then a word for the held directions
constexpr sh2_saves SAVES_0609D69C{SH2_PR};                  // then a word for the held word
constexpr sh2_saves SAVES_0609D746{14, 13, 12, 11, SH2_PR};  // then a word for the changed word
constexpr sh2_saves SAVES_0609D8A8{14, SH2_PR};              // fighter B: dispatch, motion and reaction steps
constexpr sh2_saves SAVES_0609DEB2{14, SH2_PR};              // kinds C and D: setters, recognisers, steps
constexpr sh2_saves SAVES_0609E25C{14};
constexpr sh2_saves SAVES_0609E3E8{14, 13, 12, 11, SH2_PR};  // kinds C and D: attack checks
constexpr sh2_saves SAVES_0609E574{SH2_PR};                  // then a word for the held word
constexpr sh2_saves SAVES_0609E5E6{14, 13, SH2_PR};  // kinds C and D: special checks, kind C's dispatch
constexpr sh2_saves SAVES_0609F82C{14, 13, SH2_PR};  // kind D's motion step

// Named by the shared bodies of guest/common.
// The walk-or-stop tail of ST081.BIN's movement check (0609BC5C), which another stage holds.
constexpr sh2_saves SAVES_0609BC5C{14};       // the check's frame it pops
constexpr uint32_t F_06098276 = 0x06098276u;  // the set-up by kind (each stage's own table)
constexpr uint32_t F_0609864E = 0x0609864Eu;  // the running frame (each stage's own)
constexpr uint32_t F_06098DB8 = 0x06098DB8u;  // a sub-step's motion step (each stage's own table)
constexpr uint32_t F_060993B8 = 0x060993B8u;  // the placement (R0 = 187, R6 = the actor)
constexpr uint32_t F_06099420 = 0x06099420u;  // the next state, then the common exit
}  // namespace st081
