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

// Named by the shared bodies of guest/common.
constexpr uint32_t F_060994C4 = 0x060994C4u;  // the hook's colour loads, R0 = the frame counter
constexpr uint32_t F_0609B480 = 0x0609B480u;  // its field stores, R0 = 86, R2 = the mode, R3 = the action
constexpr uint32_t F_0609B48E = 0x0609B48Eu;  // its height speed's store, R3 = the speed, R4 = 0
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // its last two stores, R0 = 136, R3 = the height speed
constexpr uint32_t F_0609B560 = 0x0609B560u;  // the strike 216
constexpr uint32_t F_0609B564 = 0x0609B564u;  // past its pushes, R4 = the actor
constexpr uint32_t F_0609B604 = 0x0609B604u;  // its reset call through R3
constexpr uint32_t F_0609B63A = 0x0609B63Au;  // its reset call through R3
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;  // its last three stores, R0 = 148, R3, R4
constexpr uint32_t F_0609B704 = 0x0609B704u;  // its animation-end test
constexpr uint32_t F_0609BD32 = 0x0609BD32u;  // its mirrored move, R0 = 136, R5 = X
constexpr uint32_t F_0609BD64 = 0x0609BD64u;  // its climb test above the floor, R2 = -4.0
constexpr uint32_t F_0609C2F0 = 0x0609C2F0u;  // the ground attack input at the slot-3 test
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  // the air attack input from the buttons' test
constexpr uint32_t F_0609C470 = 0x0609C470u;  // the ground special input at the changed word (R0 = 422)
constexpr sh2_saves SAVES_0609C3A0{SH2_PR};   // then a word: the held word
constexpr uint32_t F_0609BB80 = 0x0609BB80u;  //   past its pushes, R0 = 88
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;  //   the standing action by a jump, MACL popped
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  //   the tick test and the allocation
constexpr uint32_t F_0609BBC0 = 0x0609BBC0u;  //   the tick's branch (T = the timer is 0)
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  //   the clears from the second on (R14 = the shot)
constexpr uint32_t F_0609BBFE = 0x0609BBFEu;  //   the last block's clear (four cleared)
constexpr uint32_t F_0609BC2C = 0x0609BC2Cu;  //   the position, R0 = 124, R2 = d, R3 = the scale
constexpr uint32_t F_0609BC2E = 0x0609BC2Eu;  //   the position, R0 = 124, MACL = d x the scale
constexpr uint32_t F_0609BC5C = 0x0609BC5Cu;  //   from the depth on, R0 = 128, R4 = 0
constexpr uint32_t F_0609BC5E = 0x0609BC5Eu;  //   the same, R0 = 132
constexpr uint32_t F_0609BC8A = 0x0609BC8Au;  //   the heading's store, R0 = 176, R5 = the shot
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  //   from +174 on, R3 = the actor's +174, R5 = the shot
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  //   the sound R4 by a jump, MACL popped
constexpr uint32_t F_0609BD96 = 0x0609BD96u;  //   its forced down key (R6 = 0x20), the event found set
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  //   the key toward smaller X's speed change (R0 = 136)
constexpr uint32_t F_0609BDC8 = 0x0609BDC8u;  //   the key toward larger X (T = its bit clear)
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;  //   the height keys (T = the up key clear)
constexpr uint32_t F_0609BE20 = 0x0609BE20u;  //   the depth keys (R2 = the held word, R3 = 0x8000)
constexpr uint32_t F_0609BE58 = 0x0609BE58u;  //   the slowing of the axes without keys (R6 = 0xFFFF0000)
constexpr uint32_t F_0609BFF4 = 0x0609BFF4u;  //   the commands (R4 = the changed word, R5/R6 = slots 2/3)
constexpr uint32_t F_0609C058 = 0x0609C058u;  //   the strike with the frame's word released
constexpr uint32_t F_0609C6C8 = 0x0609C6C8u;  //   its state-0 start (R12 = 0, R13 = the actor)
constexpr uint32_t F_0609CAA2 = 0x0609CAA2u;  //   its turn toward the opponent and the return
constexpr uint32_t F_0609C624 = 0x0609C624u;  // the motion routine's re-run test
constexpr sh2_saves SAVES_0609C09C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B406{14, SH2_PR};  // every starter's frame, the check and motion routines'
constexpr uint32_t F_0609CD7A = 0x0609CD7Au;     // action 23 in the delay slot of its first call
constexpr uint32_t F_0609CDAC = 0x0609CDACu;     // action 24 in the delay slot of its first call
constexpr uint32_t F_0609CDCA = 0x0609CDCAu;     // action 24's end: R2 at R14 + R0, the frame popped
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;     // action 184 past the pushes
constexpr uint32_t F_0609CE04 = 0x0609CE04u;     // action 184's last step, the pop of R14, into action 168
constexpr uint32_t F_0609CE72 = 0x0609CE72u;     // action 216 past the push of R14
constexpr uint32_t F_0609CE74 = 0x0609CE74u;     // action 216 past the pushes
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;     // the recognisers past the standard slots
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;     // the check sequence's body (R0 = 275, the frame pushed)
constexpr sh2_saves SAVES_0609D5B4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609DAE8{14, SH2_PR};

constexpr uint32_t F_0609B744 = 0x0609B744u;  //   past the pushes, R0 = 88
constexpr uint32_t F_0609B74C = 0x0609B74Cu;  //   the animation has ended: the flight by a jump
constexpr uint32_t F_0609B7A8 = 0x0609B7A8u;  //   the allocation, R0 = the count, R4 = 176, R5 = 528
constexpr uint32_t F_0609B7B2 = 0x0609B7B2u;  //   the allocation's test, R14 = the shot or 0
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  //   the shot's kind on, R0 = 186
constexpr uint32_t F_0609B7E8 = 0x0609B7E8u;  //   its action's store (R3 = 7), the kind written
constexpr uint32_t F_0609B80E = 0x0609B80Eu;  //   the position, R1 = X, R2 = R3 = d x the X scale
constexpr uint32_t F_0609B826 = 0x0609B826u;  //   the height, R0 = 128, R1 = the height, MACL = 0x3800 x +168
constexpr uint32_t F_0609B854 = 0x0609B854u;  //   the zero of +156, R0 = 144, R12 = 0
constexpr uint32_t F_0609B856 = 0x0609B856u;  //   its store, R0 = 156
constexpr uint32_t F_0609B858 = 0x0609B858u;  //   the zeros of +152 and +148, R0 = 156
constexpr uint32_t F_0609B866 = 0x0609B866u;  //   the facing's store, R3 = the facing, R5 = the shot
constexpr uint32_t F_0609B884 = 0x0609B884u;  //   from +261 on, R0 = 261, R5 = the shot
constexpr uint32_t F_0609B886 = 0x0609B886u;  //   the same with R3 = the stat copy's address
constexpr uint32_t F_0609B898 = 0x0609B898u;  //   the effect's description, R0 = 124, R12 = 0
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;  //   its scale, action and +54, R2 = 16, R4 = the description
constexpr uint32_t F_0609B8CA = 0x0609B8CAu;  //   its colour, R3 = 0x1800
constexpr uint32_t F_0609B928 = 0x0609B928u;  //   its end, R1 = the shot's facing, R4 = the description
constexpr uint32_t F_0609B95A = 0x0609B95Au;  //   R14 pushed
constexpr uint32_t F_0609B96E = 0x0609B96Eu;  //   the frame is not 6: the end test
constexpr uint32_t F_0609B98C = 0x0609B98Cu;  //   the phase's sine, R4 = +180, R3 = 1023
constexpr uint32_t F_0609B998 = 0x0609B998u;  //   the angle, R14 = the sine (+ 127 when negative)
constexpr uint32_t F_0609B9A2 = 0x0609B9A2u;  //   the same, R14 shifted by 2, R0 = the facing, R2 = 384
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;  //   the same, R14 shifted by 3
constexpr uint32_t F_0609B9BE = 0x0609B9BEu;  //   the shot angle's sine in R0, R14 = the angle
constexpr uint32_t F_0609B9CE = 0x0609B9CEu;  //   the size call's delay slot, R0 = the count
constexpr uint32_t F_0609B9DC = 0x0609B9DCu;  //   the allocation's test, R0 = the shot or 0
constexpr uint32_t F_0609B9F0 = 0x0609B9F0u;  //   the first clear's delay slot, R14 = the shot
constexpr uint32_t F_0609BA12 = 0x0609BA12u;  //   the shot's fields, R14 = the shot
constexpr uint32_t F_0609BA3C = 0x0609BA3Cu;  //   its X, R1 = X, R3 = d x the X scale, R4 = 1
constexpr uint32_t F_0609BA48 = 0x0609BA48u;  //   the same, R3 x 5120, R2 = 0x3800
constexpr uint32_t F_0609BA80 = 0x0609BA80u;  //   the facing-1 X speed's delay slot, R4 = 256
constexpr uint32_t F_0609BADC = 0x0609BADCu;  //   the X speed's store, R0 = the speed, R4 = 256
constexpr uint32_t F_0609BB1C = 0x0609BB1Cu;  //   the scale on, R0 = 164, R4 = 256
constexpr uint32_t F_0609BB24 = 0x0609BB24u;  //   its product, R1 = 4 x the scale, R3 = the scale
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  //   the flight by a jump, the locals dropped
}  // namespace st231
