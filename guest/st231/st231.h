// Fixed addresses of the stage overlay ST231.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st231 {
// Module image: the file's 28,768 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x0609F060u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x060982A4u;
constexpr uint32_t SETUP_CASES = 0x060982B4u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098870u;
constexpr uint32_t PRE_CASES = 0x06098874u;  // s16 x 84: reaction case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DF0u;
constexpr uint32_t STEP_CASES = 0x06098E00u;  // s16 x 84: motion case of each kind, from STEP_BASE

// The stage entry's and the frame hook's data (past the translated code).
constexpr uint32_t EMPTY_STEP =
    0x0609E18Cu;                            // interpreted routine of the empty cases; the event task's words
constexpr uint32_t BG_NAME = 0x0609E3E4u;   // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x0609E3EDu;  // NUL-terminated name of the screen set-up record's file
constexpr uint32_t SPRITE_NAME = 0x0609E3F9u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609E424u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609E42Cu;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x0609E62Cu;  // the table GAME.BIN keeps at 0x060958E4
constexpr uint32_t SUBTASKS = 0x0609EA9Cu;     // u32 per sub-task number: its handler
constexpr uint32_t GLOW_A1 = 0x0609EB58u;      // u16 x 5: the first glow's odd-frame colours
constexpr uint32_t GLOW_A2 = 0x0609EB62u;      // u16 x 5: its even-frame colours
constexpr uint32_t GLOW_B1 = 0x0609EB6Cu;      // u16 x 5: the second glow's odd-frame colours
constexpr uint32_t GLOW_B2 = 0x0609EB76u;      // u16 x 5: its even-frame colours
constexpr uint32_t PLACEMENT = 0x0609EB80u;    // list handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up record is loaded

constexpr uint32_t F_06098000 = 0x06098000u;  // the stage entry
constexpr uint32_t F_060981B4 = 0x060981B4u;  // the actor routine
constexpr uint32_t F_060994B0 = 0x060994B0u;  // the stage's frame hook
constexpr uint32_t F_0609961C = 0x0609961Cu;  // character A: set-up (parameter block, scale)
constexpr uint32_t F_0609962A = 0x0609962Au;  // character A: own action 184
constexpr uint32_t F_0609965E = 0x0609965Eu;  // character A: checks
constexpr uint32_t F_060996A0 = 0x060996A0u;  // character A: motion
constexpr uint32_t F_060996C2 = 0x060996C2u;  // character A: command recognisers
constexpr uint32_t F_060996C8 = 0x060996C8u;  // character A: movement input
constexpr uint32_t F_0609986A = 0x0609986Au;  // character A: ground-attack input
constexpr uint32_t F_060999B2 = 0x060999B2u;  // character A: air-attack input
constexpr uint32_t F_06099A48 = 0x06099A48u;  // character A: command reaction check
constexpr uint32_t F_06099A8E = 0x06099A8Eu;  // character A: reaction step
constexpr uint32_t F_06099AE0 = 0x06099AE0u;  // character A: own action 23 (the run)
constexpr uint32_t F_06099B44 = 0x06099B44u;  // character A: own action 24 (the back step)
constexpr uint32_t F_06099B72 = 0x06099B72u;  // character A: computer control (a control record's handler)
constexpr uint32_t F_06099C86 = 0x06099C86u;  // character A: the computer's attack decision
constexpr uint32_t F_06099EB8 = 0x06099EB8u;  // character B: set-up (parameter block, scale)
constexpr uint32_t F_06099EC6 = 0x06099EC6u;  // character B: action 23
constexpr uint32_t F_06099EF8 = 0x06099EF8u;  // character B: action 24
constexpr uint32_t F_06099F24 = 0x06099F24u;  // character B: the reaction 184
constexpr uint32_t F_06099F58 = 0x06099F58u;  // character B: the ground attack 161
constexpr uint32_t F_06099F9C = 0x06099F9Cu;  // character B: the dive 176
constexpr uint32_t F_06099FD2 = 0x06099FD2u;  // character B: the dive 177
constexpr uint32_t F_0609A038 = 0x0609A038u;  // character B: the sink 178
constexpr uint32_t F_0609A082 = 0x0609A082u;  // character B: the short leap 216
constexpr uint32_t F_0609A0C8 = 0x0609A0C8u;  // character B: the long leap 216
constexpr uint32_t F_0609A10E = 0x0609A10Eu;  // character B: the dash 223
constexpr uint32_t F_0609A140 = 0x0609A140u;  // character B: the dash 224
constexpr uint32_t F_0609A200 = 0x0609A200u;  // character B: the teleport to camera X - 0xC00000
constexpr uint32_t F_0609A23C = 0x0609A23Cu;  // character B: the teleport to camera X
constexpr uint32_t F_0609A274 = 0x0609A274u;  // character B: the teleport to camera X + 0xC00000
constexpr uint32_t F_0609A1AC = 0x0609A1ACu;  // character B: the object its teleport leaves
constexpr uint32_t F_0609A488 = 0x0609A488u;  // character B: the dash's landing choice (T = on the floor)
constexpr uint32_t F_0609A2B0 = 0x0609A2B0u;  // character B: motion mode 26, the dives
constexpr uint32_t F_0609A330 = 0x0609A330u;  // character B: motion mode 27, the leap's rise
constexpr uint32_t F_0609A3E4 = 0x0609A3E4u;  // character B: motion mode 28, the dash
constexpr uint32_t F_0609A4A2 = 0x0609A4A2u;  // character B: command recognisers
constexpr uint32_t F_0609A51C = 0x0609A51Cu;  // character B: movement input
constexpr uint32_t F_0609A664 = 0x0609A664u;  // character B: ground attacks
constexpr uint32_t F_0609A7FA = 0x0609A7FAu;  // character B: air attacks
constexpr uint32_t F_0609A850 = 0x0609A850u;  // character B: command moves
constexpr uint32_t F_0609A9EC = 0x0609A9ECu;  // character B: the dashes of slots 12 and 13
constexpr uint32_t F_0609AA96 = 0x0609AA96u;  // character B: checks
constexpr uint32_t F_0609AAFC = 0x0609AAFCu;  // character B: motion
constexpr uint32_t F_0609AB8E = 0x0609AB8Eu;  // character B: reaction step
constexpr uint32_t F_0609ABE0 = 0x0609ABE0u;  // character B: computer control (a control record's handler)
constexpr uint32_t F_0609ADBE = 0x0609ADBEu;  // character B: the computer's decision
constexpr uint32_t F_0609B134 = 0x0609B134u;  // character B: the afterimage's handler
constexpr uint32_t F_0609B2F6 = 0x0609B2F6u;  // character B: an object spawned from description R4
constexpr uint32_t F_0609B3F8 = 0x0609B3F8u;  // character C: set-up (parameter block, scale)
constexpr uint32_t F_0609B406 = 0x0609B406u;  // character C: action 23
constexpr uint32_t F_0609B438 = 0x0609B438u;  // character C: the rise 220
constexpr uint32_t F_0609B46A = 0x0609B46Au;  // character C: the descent 221
constexpr uint32_t F_0609B49C = 0x0609B49Cu;  // character C: the flight 52
constexpr uint32_t F_0609B4C8 = 0x0609B4C8u;  // character C: the back step 24
constexpr uint32_t F_0609B502 = 0x0609B502u;  // character C: the crouch 49
constexpr uint32_t F_0609B590 = 0x0609B590u;  // character C: the sweep 217
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;  // character C: the shot 222
constexpr uint32_t F_0609B5F6 = 0x0609B5F6u;  // character C: the shot 223
constexpr uint32_t F_0609B62C = 0x0609B62Cu;  // character C: the swoop 224 on the first button
constexpr uint32_t F_0609B674 = 0x0609B674u;  // character C: the swoop 224 on the second button
constexpr uint32_t F_0609B6EC = 0x0609B6ECu;  // character C: motion mode 26, the rise
constexpr uint32_t F_0609B714 = 0x0609B714u;  // character C: motion mode 27, a straight descent
constexpr uint32_t F_0609B736 = 0x0609B736u;  // character C: motion mode 29, the random-angle shot
constexpr uint32_t F_0609B958 = 0x0609B958u;  // character C: motion mode 30, the sweeping shots
constexpr uint32_t F_0609BB74 = 0x0609BB74u;  // character C: motion mode 31, the straight shot
constexpr uint32_t F_0609BCD4 = 0x0609BCD4u;  // character C: motion mode 32, the swoop
constexpr uint32_t F_0609BD80 = 0x0609BD80u;  // character C: motion mode 28, the flight
constexpr uint32_t F_0609C09C = 0x0609C09Cu;  // character C: command recognisers
constexpr uint32_t F_0609C0D2 = 0x0609C0D2u;  // character C: movement input
constexpr uint32_t F_0609C2B8 = 0x0609C2B8u;  // character C: ground attack input
constexpr uint32_t F_0609C3A0 = 0x0609C3A0u;  // character C: air attack input
constexpr uint32_t F_0609C448 = 0x0609C448u;  // character C: ground special input
constexpr uint32_t F_0609C4FC = 0x0609C4FCu;  // character C: the slot 8/9 special input
constexpr uint32_t F_0609C558 = 0x0609C558u;  // character C: checks
constexpr uint32_t F_0609C5BE = 0x0609C5BEu;  // character C: motion
constexpr uint32_t F_0609C646 = 0x0609C646u;  // character C: reaction step
constexpr uint32_t F_0609C656 = 0x0609C656u;  // character C: computer control (a control record's handler)
constexpr uint32_t F_0609C824 = 0x0609C824u;  // character C: the computer's tactic on foot
constexpr uint32_t F_0609CB22 = 0x0609CB22u;  // character C: the computer's tactic in flight
constexpr uint32_t F_0609CD64 = 0x0609CD64u;  // character D: set-up (parameter block, scale 1.5)
constexpr uint32_t F_0609CD72 = 0x0609CD72u;  // character D: the run 23
constexpr uint32_t F_0609CDA4 = 0x0609CDA4u;  // character D: the back run 24
constexpr uint32_t F_0609CDD2 = 0x0609CDD2u;  // character D: own reaction 184
constexpr uint32_t F_0609CE06 = 0x0609CE06u;  // character D: the lunge 168
constexpr uint32_t F_0609CE3E = 0x0609CE3Eu;  // character D: the rise 217
constexpr uint32_t F_0609CE70 = 0x0609CE70u;  // character D: the rise 216
constexpr uint32_t F_0609CED0 = 0x0609CED0u;  // character D: the dash 219
constexpr uint32_t F_0609CF08 = 0x0609CF08u;  // character D: the dash 218
constexpr uint32_t F_0609CF40 = 0x0609CF40u;  // character D: the dash 221
constexpr uint32_t F_0609CF78 = 0x0609CF78u;  // character D: the dash 220
constexpr uint32_t F_0609CFB0 = 0x0609CFB0u;  // character D: the paid move 222
constexpr uint32_t F_0609CFEA = 0x0609CFEAu;  // character D: motion mode 26
constexpr uint32_t F_0609D0CC = 0x0609D0CCu;  // character D: motion mode 27
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;  // character D: motion mode 28
constexpr uint32_t F_0609D31A = 0x0609D31Au;  // character D: motion mode 29
constexpr uint32_t F_0609D430 = 0x0609D430u;  // character D: motion mode 30
constexpr uint32_t F_0609D5B4 = 0x0609D5B4u;  // character D: command recognisers
constexpr uint32_t F_0609D5FA = 0x0609D5FAu;  // character D: movement check
constexpr uint32_t F_0609D7A8 = 0x0609D7A8u;  // character D: attack check
constexpr uint32_t F_0609D91A = 0x0609D91Au;  // character D: air attack check
constexpr uint32_t F_0609D9B0 = 0x0609D9B0u;  // character D: command-move check
constexpr uint32_t F_0609DAE8 = 0x0609DAE8u;  // character D: checks
constexpr uint32_t F_0609DB4C = 0x0609DB4Cu;  // character D: motion
constexpr uint32_t F_0609DC1C = 0x0609DC1Cu;  // character D: reaction step
constexpr uint32_t F_0609DC6E = 0x0609DC6Eu;  // character D: computer control (a control record's handler)
constexpr uint32_t F_0609DD78 = 0x0609DD78u;  // character D: the computer's attack decision

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};  // then R4, the stack-top slot
constexpr sh2_saves SAVES_060981B4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609962A{14, SH2_PR};          // character A's routines
constexpr sh2_saves SAVES_060996C8{14};                  // the movement input
constexpr sh2_saves SAVES_0609986A{14, 13, 12, SH2_PR};  // then 8 bytes: the held word and its directions
constexpr sh2_saves SAVES_060999B2{SH2_PR};              // then a word: the held word
constexpr sh2_saves SAVES_06099B72{14, 13, 12, SH2_PR};  // character A's computer control
constexpr sh2_saves SAVES_06099C86{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack decision
constexpr sh2_saves SAVES_0609A4A2{14, 13, SH2_PR};                    // character B's recogniser update
constexpr sh2_saves SAVES_0609B134{14, 13, 12, SH2_PR, SH2_MACL};      // the afterimage's handler
constexpr sh2_saves SAVES_0609B2F6{14, 13, SH2_PR};                    // the afterimage's spawner
constexpr sh2_saves SAVES_0609A664{14, SH2_PR};                        // character B's control routines
constexpr sh2_saves SAVES_0609A850{14, 13, 12, 11, 9, SH2_PR};         // its command moves
constexpr sh2_saves SAVES_0609B94C{14, 13};                            // popped by character C's shared end
constexpr sh2_saves SAVES_0609ABE0{14, 13, 12, 11, 10, 9, SH2_PR};     // character B's computer control
constexpr sh2_saves SAVES_0609ADBE{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decision, then a word
constexpr sh2_saves SAVES_0609D7A8{14, 13, 12, 11, SH2_PR};            // character D's attacks, then a word
constexpr sh2_saves SAVES_0609C0D2{14};                                // character C's movement input
constexpr sh2_saves SAVES_0609C2B8{14, 13, 12, SH2_PR};                // character C's ground inputs
constexpr sh2_saves SAVES_0609BD80{14, 13, 12, SH2_PR};                // character C's flight, then a word
constexpr sh2_saves SAVES_0609C656{14, 13, 12, 11, SH2_PR};            // character C's computer control
constexpr sh2_saves SAVES_0609C824{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its tactics (then 2 words on foot)
constexpr sh2_saves SAVES_0609B736{14, 13, 12, SH2_PR, SH2_MACL};      // character C's random-angle shot
constexpr sh2_saves SAVES_0609B958{14, 13, SH2_PR, SH2_MACL};          // character C's sweeping shot step
constexpr sh2_saves SAVES_0609BB74{14, 13, SH2_PR, SH2_MACL};          // character C's straight shot step
constexpr sh2_saves SAVES_06099482{14};                                // the removal's last pop
constexpr sh2_saves SAVES_0609948E{14, 13, 12, 11, 10};                // the common exit's last part
constexpr sh2_saves SAVES_060994B0{14, 13, 8, SH2_PR};                 // then R4, the stack-top slot
constexpr sh2_saves SAVES_0609954A{14, 13, 12, SH2_PR};  // then 4 x the slot, the stack-top slot
}  // namespace st231
