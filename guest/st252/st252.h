// Fixed addresses of the stage overlay ST252.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st252 {
// Module image: the file's 36,308 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A0DD4u;

// Data of the image.
constexpr uint32_t SETUP_BASE = 0x06098260u;    // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x06098270u;   // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x0609882Cu;      // a per-frame case = this + its offset
constexpr uint32_t PRE_CASES = 0x06098830u;     // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DACu;     // a motion case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098DBCu;    // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t SCENE2_BASE = 0x060999FAu;   // a middle-scene step's code = this + its offset
constexpr uint32_t SCENE2_STEPS = 0x06099A20u;  // s16 x 18: the middle scene's step offsets
constexpr uint32_t SCRIPT_BASE = 0x0609A014u;   // a slot script step's code = this + its offset
constexpr uint32_t SCRIPT_STEPS = 0x0609A018u;  // s16 x 23: the slot script's offsets of steps 2 to 24
constexpr uint32_t EMPTY = 0x0609ED20u;    // interpreted routine (R4 = the actor); also a list of longwords
constexpr uint32_t BG_NAME = 0x0609ED2Cu;  // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x0609ED35u;  // NUL-terminated name of the file loaded to SCREEN
constexpr uint32_t SPRITE_NAME = 0x0609ED41u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609FBE0u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609FC28u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x0609FE28u;  // block GAME.BIN keeps with the sprite characters
constexpr uint32_t SUBTASKS = 0x060A035Cu;     // u32 per sub-task number: its handler
constexpr uint32_t RING = 0x060A0420u;         // u16 x 23: the colour ring of the palette animation
constexpr uint32_t FLICKER = 0x060A044Eu;      // u16 x 6: words 0-4 the odd frames' colours, 1-5 the even
constexpr uint32_t PLACEMENT = 0x060A0454u;    // list handed to GAME.BIN's system tasks

// Addresses outside the image the entry names.
constexpr uint32_t SCREEN = 0x060F0000u;     // the screen record's load address
constexpr uint32_t BG_PART3 = 0x25E50000u;   // VRAM of the background's third image part
constexpr uint32_t CHAR_DATA = 0x00258000u;  // low work RAM: where the characters' data is read to

// Code addresses called or handed on.
constexpr uint32_t F_06098170 = 0x06098170u;  // the actor routine
constexpr uint32_t F_0609946C = 0x0609946Cu;  // the per-frame stage routine
constexpr uint32_t F_06099F9C = 0x06099F9Cu;  // event-script step of slot R4 (R5 = the record, R6 a tag)
constexpr uint32_t F_0609A714 = 0x0609A714u;  // a kind's set-up routine
constexpr uint32_t F_0609B298 = 0x0609B298u;  // a kind's command update
constexpr uint32_t F_0609B2E6 = 0x0609B2E6u;  // fighter kind A: the movement check (check bit 0)
constexpr uint32_t F_0609B496 = 0x0609B496u;  // fighter kind A: the ground button check (check bit 1)
constexpr uint32_t F_0609B60C = 0x0609B60Cu;  // fighter kind A: the air button check (check bit 3)
constexpr uint32_t F_0609B6B6 = 0x0609B6B6u;  // fighter kind A: the command check (check bit 2)
constexpr uint32_t F_0609B818 = 0x0609B818u;  // a kind's check runner
constexpr uint32_t F_0609B854 = 0x0609B854u;  //   fighter kind A's: the bit-1 check's return point (R0)
constexpr uint32_t F_0609B858 = 0x0609B858u;  //   its zero test of R0 before the bit-3 check
constexpr uint32_t F_0609B872 = 0x0609B872u;  // a kind's motion step
constexpr uint32_t F_0609B8DC = 0x0609B8DCu;  // a kind's reaction step
constexpr uint32_t F_0609BE14 = 0x0609BE14u;  // a kind's set-up routine
constexpr uint32_t F_0609BE22 = 0x0609BE22u;  // fighter kind B: action 23 in mode 19, the dash
constexpr uint32_t F_0609BE54 = 0x0609BE54u;  // fighter kind B: action 24 in mode 19, the dash back
constexpr uint32_t F_0609BE86 = 0x0609BE86u;  // fighter kind B: action 184 in mode 2 (its reaction 184)
constexpr uint32_t F_0609BEBA = 0x0609BEBAu;  // fighter kind B: action 219 in mode 28, the rise
constexpr uint32_t F_0609BEFC = 0x0609BEFCu;  // fighter kind B: action 163 in mode 26, the throw
constexpr uint32_t F_0609BF68 = 0x0609BF68u;  // fighter kind B: action 161 in mode 27, the lunge
constexpr uint32_t F_0609BFAC = 0x0609BFACu;  // fighter kind B: action 216 in mode 29, the leap
constexpr uint32_t F_0609BFF2 = 0x0609BFF2u;  // fighter kind B: action 217 in mode 29, the long leap
constexpr uint32_t F_0609C038 = 0x0609C038u;  // fighter kind B: action 218 in mode 30, the far dive
constexpr uint32_t F_0609C0C8 = 0x0609C0C8u;  // fighter kind B: action 218 in mode 30, the near dive
constexpr uint32_t F_0609C110 = 0x0609C110u;  // fighter kind B: action 224 in mode 2, the vanish
constexpr uint32_t F_0609C13E = 0x0609C13Eu;  // fighter kind B: action 220, left of the camera
constexpr uint32_t F_0609C186 = 0x0609C186u;  // fighter kind B: action 220, at the camera
constexpr uint32_t F_0609C1CA = 0x0609C1CAu;  // fighter kind B: action 220, right of the camera
constexpr uint32_t F_0609C248 = 0x0609C248u;  // fighter kind B: action 225 in mode 32 when 64 points pay
constexpr uint32_t F_0609C27E = 0x0609C27Eu;  // fighter kind B: motion mode 17
constexpr uint32_t F_0609C57C = 0x0609C57Cu;  // fighter kind B: motion mode 28, the descent
constexpr uint32_t F_0609C618 = 0x0609C618u;  // fighter kind B: motion mode 26, the throw
constexpr uint32_t F_0609C7EC = 0x0609C7ECu;  // fighter kind B: motion mode 27, the straight dive
constexpr uint32_t F_0609C846 = 0x0609C846u;  // fighter kind B: motion mode 29, the arc
constexpr uint32_t F_0609C93C = 0x0609C93Cu;  // fighter kind B: motion mode 30, the rise
constexpr uint32_t F_0609C9D4 = 0x0609C9D4u;  // fighter kind B: motion mode 31, the teleport
constexpr uint32_t F_0609CA78 = 0x0609CA78u;  // fighter kind B: motion mode 32, the charged beam
constexpr uint32_t F_0609D0A4 = 0x0609D0A4u;  // a kind's command update
constexpr uint32_t F_0609D138 = 0x0609D138u;  // fighter kind B: the movement check (check bit 0)
constexpr uint32_t F_0609D2AE = 0x0609D2AEu;  // fighter kind B: the ground button check (check bit 1)
constexpr uint32_t F_0609D45C = 0x0609D45Cu;  // fighter kind B: the air button check (check bit 3)
constexpr uint32_t F_0609D4E2 = 0x0609D4E2u;  // fighter kind B: the command check (check bit 2)
constexpr uint32_t F_0609D72C = 0x0609D72Cu;  // a kind's check runner
constexpr uint32_t F_0609D78E = 0x0609D78Eu;  // a kind's motion step
constexpr uint32_t F_0609D8EC = 0x0609D8ECu;  // a kind's reaction step
constexpr uint32_t F_0609DEAC = 0x0609DEACu;  // a kind's set-up routine
constexpr uint32_t F_0609DEBA = 0x0609DEBAu;  // fighter kind C: its first action (the slot script's step 23)
constexpr uint32_t F_0609DF6C = 0x0609DF6Cu;  // fighter kind C: motion mode 26, the flash attack
constexpr uint32_t F_0609E236 = 0x0609E236u;  // fighter kind C: motion mode 27, the throw
constexpr uint32_t F_0609E414 = 0x0609E414u;  // a kind's command update
constexpr uint32_t F_0609E70C = 0x0609E70Cu;  // a kind's check runner
constexpr uint32_t F_0609E76A = 0x0609E76Au;  // a kind's motion step
constexpr uint32_t F_0609E7B0 = 0x0609E7B0u;  // a kind's reaction step

// Saves lists.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};  // the entry (R4 pushed below them)
constexpr sh2_saves SAVES_06098170{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_0609946C{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // the frame hook (16 bytes of locals below)
constexpr sh2_saves SAVES_06099F9C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the slot script step
constexpr sh2_saves SAVES_0609A722{14, SH2_PR};                        // fighter kind A's action setters
constexpr sh2_saves SAVES_0609B818{14, SH2_PR};                        // fighter kind A's check step
constexpr sh2_saves SAVES_0609B930{14, 13, 12, SH2_PR};                // fighter kind A's control task
constexpr sh2_saves SAVES_0609BE22{14, SH2_PR};                        // fighter kind B's action setters
constexpr sh2_saves SAVES_0609CA78{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the beam (one local below)
constexpr sh2_saves SAVES_0609D0A4{14, 13, SH2_PR};             // fighter kind B's command recognisers
constexpr sh2_saves SAVES_0609D138{14};                         // fighter kind B's movement check
constexpr sh2_saves SAVES_0609D2AE{14, 13, 12, 11, SH2_PR};     // its ground button check (one local below)
constexpr sh2_saves SAVES_0609D45C{SH2_PR};                     // its air button check (one local below)
constexpr sh2_saves SAVES_0609D4E2{14, 13, 12, 11, 9, SH2_PR};  // its command check (four locals below)
constexpr sh2_saves SAVES_0609D72C{14, SH2_PR};          // fighter kind B's check, motion and reaction steps
constexpr sh2_saves SAVES_0609D940{14, 13, 12, SH2_PR};  // fighter kind B's computer-control task
constexpr sh2_saves SAVES_0609DF6C{14, 13, 12, 11, 10, 9, SH2_PR};  // fighter kind C's flash attack
constexpr sh2_saves SAVES_0609E236{14, 13, 12, SH2_PR, SH2_MACL};   // fighter kind C's throw
}  // namespace st252
