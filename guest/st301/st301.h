// Fixed addresses of the stage overlay ST301.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st301 {
// Module image: the file's 36,892 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A101Cu;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x06098274u;
constexpr uint32_t SETUP_CASES = 0x06098284u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098840u;
constexpr uint32_t PRE_CASES = 0x06098844u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DC0u;
constexpr uint32_t STEP_CASES = 0x06098DD0u;  // s16 x 84: motion case of each kind, from STEP_BASE

// The stage entry's data (past the translated code).
constexpr uint32_t BG_NAME = 0x0609FA78u;      // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x0609FA81u;  // NUL-terminated name of the file loaded to SCREEN
constexpr uint32_t SPRITE_NAME = 0x0609FA8Du;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A0640u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A068Cu;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A088Cu;  // block GAME.BIN keeps with the sprite characters
constexpr uint32_t MOVE_BASE = 0x0609CE3Au;    // a move's call block = this + its offset
constexpr uint32_t MOVE_TABLE =
    0x0609CE6Cu;  // s16 x 37: the call block of motion modes 5 to 41, from MOVE_BASE
constexpr uint32_t COMMAND_CASES = 0x06099A00u;  // s16 x 11: the scene commands 2 to 12, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x060999F4u;
constexpr uint32_t SUBTASKS = 0x060A0CD8u;   // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A0D9Cu;  // block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN = 0x060F0000u;
// // where the screen set-up record is loaded
constexpr uint32_t BG_PART3 = 0x25E58000u;  // VRAM of the background's third image part

constexpr uint32_t F_06098000 = 0x06098000u;  // the stage entry
constexpr uint32_t F_06098184 = 0x06098184u;  // the actor routine
constexpr uint32_t F_06099480 = 0x06099480u;  // the per-frame stage routine
constexpr uint32_t F_0609995C = 0x0609995Cu;  // the scene command of slot R4, record R5, member R6
constexpr uint32_t F_06099D14 = 0x06099D14u;  // set-up of kinds 55 and 57
constexpr uint32_t F_06099D44 = 0x06099D44u;  // the stage's kind: action 23 (a turn)
constexpr uint32_t F_06099D76 = 0x06099D76u;  // the stage's kind: action 220 (an air turn)
constexpr uint32_t F_06099DA8 = 0x06099DA8u;  // the stage's kind: action 24
constexpr uint32_t F_06099DDA = 0x06099DDAu;  // the stage's kind: action 184 on the floor
constexpr uint32_t F_06099E0E = 0x06099E0Eu;  // the stage's kind: action 160
constexpr uint32_t F_06099E78 = 0x06099E78u;  // the stage's kind: action 161
constexpr uint32_t F_06099EAA = 0x06099EAAu;  // the stage's kind: action 162
constexpr uint32_t F_06099EC8 = 0x06099EC8u;  // the stage's kind: the second half of action 162's setter
constexpr uint32_t F_06099EDC = 0x06099EDCu;  // the stage's kind: action 168
constexpr uint32_t F_06099F0E = 0x06099F0Eu;  // the stage's kind: action 169
constexpr uint32_t F_06099F40 = 0x06099F40u;  // the stage's kind: action 170
constexpr uint32_t F_06099F72 = 0x06099F72u;  // the stage's kind: action 178
constexpr uint32_t F_06099FB4 = 0x06099FB4u;  // the stage's kind: action 216
constexpr uint32_t F_06099FF0 = 0x06099FF0u;  // the stage's kind: action 217
constexpr uint32_t F_0609A01C = 0x0609A01Cu;  // the stage's kind: action 218
constexpr uint32_t F_0609A05A = 0x0609A05Au;  // the stage's kind: action 219
constexpr uint32_t F_0609A094 = 0x0609A094u;  // the stage's kind: action 221 at X speed 6.0
constexpr uint32_t F_0609A0C6 = 0x0609A0C6u;  // the stage's kind: action 221 at X speed 12.0
constexpr uint32_t F_0609A12C = 0x0609A12Cu;  // the stage's kind: action 222, +148 = 0
constexpr uint32_t F_0609A15C = 0x0609A15Cu;  // the stage's kind: action 222, +148 = 1
constexpr uint32_t F_0609A18E = 0x0609A18Eu;  // the stage's kind: action 222, +148 = 2
constexpr uint32_t F_0609A1C0 = 0x0609A1C0u;  // the stage's kind: action 223 when GAME.BIN allows it
constexpr uint32_t F_0609A1FA = 0x0609A1FAu;  // the stage's kind: the spark burst move
constexpr uint32_t F_0609A488 = 0x0609A488u;  // the spark burst's attribute copy through R3 and sound 24
constexpr uint32_t F_0609A4FC = 0x0609A4FCu;  // the stage's kind: the airborne burst move
constexpr uint32_t F_0609A7C4 = 0x0609A7C4u;  // the stage's kind: the first slide move
constexpr uint32_t F_0609A860 = 0x0609A860u;  // the first slide move's slide and end
constexpr uint32_t F_0609A8A6 = 0x0609A8A6u;  // the stage's kind: the second slide move
constexpr uint32_t F_0609A99C = 0x0609A99Cu;  // the stage's kind: the fan shot move
constexpr uint32_t F_0609AC00 = 0x0609AC00u;  // the fan shot's fan step store and end
constexpr uint32_t F_0609AC2E = 0x0609AC2Eu;  // the stage's kind: the first paired strike move
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;  // the first paired strike from its first point's height
constexpr uint32_t F_0609AD60 = 0x0609AD60u;  // R14 popped, on into the routine at R3
constexpr uint32_t F_0609AD6E = 0x0609AD6Eu;  // the stage's kind: the effect pair move
constexpr uint32_t F_0609AE70 = 0x0609AE70u;  // the stage's kind: the throw move
constexpr uint32_t F_0609AF7A = 0x0609AF7Au;  // the stage's kind: the second paired strike move
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;  // the second paired strike from its common fields
constexpr uint32_t F_0609B03E = 0x0609B03Eu;  // the second paired strike from its frame test (R3 the timer)
constexpr uint32_t F_0609B0DE = 0x0609B0DEu;  // the stage's kind: the burst move
constexpr uint32_t F_0609B0E4 = 0x0609B0E4u;  // the burst move after its first two pushes (R0 = 88)
constexpr uint32_t F_0609B138 = 0x0609B138u;  // the burst move from its first point (R0 = 124, MACL the side)
constexpr uint32_t F_0609B1E0 = 0x0609B1E0u;  // the stage's kind: the jump attack
constexpr uint32_t F_0609B34C = 0x0609B34Cu;  // the stage's kind: the slide
constexpr uint32_t F_0609B480 = 0x0609B480u;  // the stage's kind: the dash
constexpr uint32_t F_0609B48E = 0x0609B48Eu;  // the dash after its pushes (R2 = 9, R3 = the frame)
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;  // the dash's cut to frame 10 (R3 at R0)
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // the dash's move (R4 = X, R5 = the speed, T = facing 0)
constexpr uint32_t F_0609B526 = 0x0609B526u;  // the dash's stop (R13 at R0 and R0 + 12)
constexpr uint32_t F_0609B568 = 0x0609B568u;  // the stage's kind: the airborne after-image move
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;  // the airborne after-image from +53 on (R4 = the request)
constexpr uint32_t F_0609B604 = 0x0609B604u;  // the airborne images' move (R4 = the speed, T = facing 0)
constexpr uint32_t F_0609B63A = 0x0609B63Au;  // the airborne after-images on the floor
constexpr uint32_t F_0609B66C = 0x0609B66Cu;  // the stage's kind: the particle move
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;  // the particle move from the particle's height
constexpr uint32_t F_0609B704 = 0x0609B704u;  // the particle move from its action byte (R3 at R0)
constexpr uint32_t F_0609B744 = 0x0609B744u;  // the particle move's flight on the facing-0 side
constexpr uint32_t F_0609B782 = 0x0609B782u;  // R13 and R14 popped, on into the routine at R3
constexpr uint32_t F_0609B7BC = 0x0609B7BCu;  // the stage's kind: the steered flight
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  // the steered flight after the sound (R4 = the request)
constexpr uint32_t F_0609B80E = 0x0609B80Eu;  // the steered flight: the effect's height from R2
constexpr uint32_t F_0609B854 = 0x0609B854u;  // the steered flight: the call through R3
constexpr uint32_t F_0609B858 = 0x0609B858u;  // the steered flight: the pad tests
constexpr uint32_t F_0609B866 = 0x0609B866u;  // the steered flight: held 0x10 (R0 = 140, R3 = the bound)
constexpr uint32_t F_0609B884 = 0x0609B884u;  // the steered flight: held 0x20 (R0 = 140, R3 = the bound)
constexpr uint32_t F_0609B898 = 0x0609B898u;  // the steered flight: the move (R0 = 124, R4 = X)
constexpr uint32_t F_0609B8E8 = 0x0609B8E8u;  // the steered flight: the contact (R0 = its byte)
constexpr uint32_t F_0609B8FE = 0x0609B8FEu;  // the steered flight's floor clamp (R0 = 128, R4 = the floor)
constexpr uint32_t F_0609B91A = 0x0609B91Au;  // the steered flight: the end (T = on the floor)
constexpr uint32_t F_0609B92A = 0x0609B92Au;  // PR, R13 and R14 popped, on into the routine at R3
constexpr uint32_t F_0609B94A = 0x0609B94Au;  // the stage's kind: the strike move
constexpr uint32_t F_0609B94C = 0x0609B94Cu;  // the strike move from its pushes (R0 = 88)
constexpr uint32_t F_0609B998 = 0x0609B998u;  // the strike move: the delay slot of the record count's call
constexpr uint32_t F_0609B9A4 = 0x0609B9A4u;  // the strike move: the delay slot of the allocation's call
constexpr uint32_t F_0609B9DC = 0x0609B9DCu;  // the strike move: the object's kind from R2 at R0
constexpr uint32_t F_0609BA12 = 0x0609BA12u;  // the strike move: placements 1 and 2 (R0 = 148)
constexpr uint32_t F_0609BA80 = 0x0609BA80u;  // the strike move: the last motion word at R0 and the rest
constexpr uint32_t F_0609BAF0 = 0x0609BAF0u;  // the stage's kind: the beam move
constexpr uint32_t F_0609BB1C = 0x0609BB1Cu;  // MACL, PR and R8 to R14 popped, on into the routine at R2
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  // the beam after its end test (R0 = the frame)
constexpr uint32_t F_0609BB8A = 0x0609BB8Au;  // the beam: a pass of four segments
constexpr uint32_t F_0609BBBA = 0x0609BBBAu;  // the beam: a pass's first segment
constexpr uint32_t F_0609BBE6 = 0x0609BBE6u;  // the beam: its second segment
constexpr uint32_t F_0609BC2C = 0x0609BC2Cu;  // the beam: the second segment after its colour word
constexpr uint32_t F_0609BC5C = 0x0609BC5Cu;  // the beam: the third segment
constexpr uint32_t F_0609BC8E = 0x0609BC8Eu;  // the beam: the third segment after its colour word
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  // the beam: the fourth segment
constexpr uint32_t F_0609BCF2 = 0x0609BCF2u;  // the beam: a pass's end
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // the beam: the lengths and the object's tick (T = timer >= 8)
constexpr uint32_t F_0609BD7C = 0x0609BD7Cu;  // the beam: the object's set-up from its colour
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // the beam: the object's set-up from its height
constexpr uint32_t F_0609BDEA = 0x0609BDEAu;  // the beam: the object's set-up from its facing
constexpr uint32_t F_0609BE78 = 0x0609BE78u;  // the stage's kind: the command recognisers
constexpr uint32_t F_0609BEC6 = 0x0609BEC6u;  // the stage's kind: the basic ground actions
constexpr uint32_t F_0609BFF4 = 0x0609BFF4u;  // the stage's kind: the basic ground actions' second half
constexpr uint32_t F_0609C078 = 0x0609C078u;  // the stage's kind: ground attacks and commands 2 to 4
constexpr uint32_t F_0609C1FE = 0x0609C1FEu;  // the stage's kind: air actions
constexpr uint32_t F_0609C2DE = 0x0609C2DEu;  // the stage's kind: special commands
constexpr uint32_t F_0609C578 = 0x0609C578u;  // the stage's kind: air special commands
constexpr uint32_t F_0609C630 = 0x0609C630u;  // the stage's kind: the choice of actions
constexpr uint32_t F_0609C69A = 0x0609C69Au;  // the stage's kind: the motion step and move dispatch
constexpr uint32_t F_0609CFE4 = 0x0609CFE4u;  // the stage's kind: the reaction step
constexpr uint32_t F_0609D042 = 0x0609D042u;  // the computer-control sub-task's handler
constexpr uint32_t F_0609D088 = 0x0609D088u;  // the computer-control handler's state switch (R0 = the state)
constexpr uint32_t F_0609D154 = 0x0609D154u;  // the stage's computer-control input of control record R4
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;  // the control input's first ground roll after its draw
constexpr uint32_t F_0609D24C = 0x0609D24Cu;  // the control input's second ground roll after its draw
constexpr uint32_t F_0609D2FA = 0x0609D2FAu;  // the control input's diagonal hold toward +X
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;  // the control input: above and near the opponent (T, R4)
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;  // R12, R13 and R14 popped, return
constexpr uint32_t F_0609D5E0 = 0x0609D5E0u;  // the effect objects' task handler
constexpr uint32_t F_0609D718 = 0x0609D718u;  // the effect handler's mirrored frame offset and the rest
constexpr uint32_t F_0609D7CA = 0x0609D7CAu;  // spawn an effect object from description R4
constexpr uint32_t F_0609D8A0 = 0x0609D8A0u;  // the spawner's last two copies and its result
constexpr uint32_t F_0609D8B6 = 0x0609D8B6u;  // part object: mode 0 from rest
constexpr uint32_t F_0609D8E6 = 0x0609D8E6u;  // part object: mode 1 from rest
constexpr uint32_t F_0609D91C = 0x0609D91Cu;  // part object: mode 2 from rest
constexpr uint32_t F_0609D952 = 0x0609D952u;  // part object: mode 3 from rest
constexpr uint32_t F_0609D9DE = 0x0609D9DEu;  // part object: the knock-back of an even reaction
constexpr uint32_t F_0609DA74 = 0x0609DA74u;  // part object: the knock-back of an odd reaction
constexpr uint32_t F_0609DAD0 = 0x0609DAD0u;  // the +X knock-back's height speed (R1, R3 the division)
constexpr uint32_t F_0609DAF0 = 0x0609DAF0u;  // the +X knock-back's height speed store (R2 at R0) and end
constexpr uint32_t F_0609DB30 = 0x0609DB30u;  // part object: motion mode 0, following the owner
constexpr uint32_t F_0609DCFE = 0x0609DCFEu;  // part object: motion mode 1
constexpr uint32_t F_0609DD10 = 0x0609DD10u;  // part object mode 1 after its first five pushes
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;  // mode 1: the height difference's test (R0, R10 the bound)
constexpr uint32_t F_0609DF96 = 0x0609DF96u;  // mode 1: after the projectile's allocation (R13 = it)
constexpr uint32_t F_0609DFD6 = 0x0609DFD6u;  // mode 1: the projectile's fields (R0 = 263, R2, R4 = 1)
constexpr uint32_t F_0609E0E8 = 0x0609E0E8u;  // mode 1: the owner's gauge drain (R4 = the owner, T)
constexpr uint32_t F_0609E126 = 0x0609E126u;  // part object: motion mode 2
constexpr uint32_t F_0609E36E = 0x0609E36Eu;  // mode 2: after the child's record count (R0, R5 = 528)
constexpr uint32_t F_0609E3AE = 0x0609E3AEu;  // mode 2: the child's fields (R0 = 160, R5 = R13 = it)
constexpr uint32_t F_0609E4A4 = 0x0609E4A4u;  // part object: motion mode 3
constexpr uint32_t F_0609E7F8 = 0x0609E7F8u;  // part object: motion mode 4, the homing attack
constexpr uint32_t F_0609E818 = 0x0609E818u;  // part object mode 4 after its target search (T = none)
constexpr uint32_t F_0609EB58 = 0x0609EB58u;  // part object: motion mode 5, the flight after a hit
constexpr uint32_t F_0609EBD4 = 0x0609EBD4u;  // the part objects' task handler
constexpr uint32_t F_0609EBF0 = 0x0609EBF0u;  // the part handler's state switch after the prologue
constexpr uint32_t F_0609EF50 = 0x0609EF50u;  // the part handler's eighth-frame effect from its colour
constexpr uint32_t F_0609EFBA = 0x0609EFBAu;  // the part handler's motion of modes 2 and above (R0)
constexpr uint32_t F_0609F1A8 = 0x0609F1A8u;  // set-up: parameter block 0609420C
constexpr uint32_t F_0609F1B6 = 0x0609F1B6u;  // set-up: parameter block 060941CC
constexpr uint32_t F_0609F1C4 = 0x0609F1C4u;  // action 68 in motion mode 26 (the type change)
constexpr uint32_t F_0609F1F0 = 0x0609F1F0u;  // the type-change sequence
constexpr uint32_t F_0609F224 = 0x0609F224u;  // the type change's end from the sub-task's release on
constexpr uint32_t F_0609F282 = 0x0609F282u;  // the type change's linked actor (R0, R2, R3, R13)
constexpr uint32_t F_0609F328 = 0x0609F328u;  // the type change's first effect pair from its height
constexpr uint32_t F_0609F392 = 0x0609F392u;  // the type change's second effect pair from its height
constexpr uint32_t F_0609F4E0 = 0x0609F4E0u;  // motion step of the type-change sequence
constexpr uint32_t F_0609F4F8 = 0x0609F4F8u;  // an empty routine
constexpr uint32_t F_0609F4FC = 0x0609F4FCu;  // set-up: parameter block 0609418C
constexpr uint32_t F_0609F50A = 0x0609F50Au;  // the anchored kind: action 114 in motion mode 17 (the defeat)
constexpr uint32_t F_0609F5FC = 0x0609F5FCu;  // the defeat's debris, second half (R0, R3, R4, R12)
constexpr uint32_t F_0609F65A = 0x0609F65Au;  // the defeat's large object after its record count (R0, R5)
constexpr uint32_t F_0609F7B2 = 0x0609F7B2u;  // set-up of the anchored kind
constexpr uint32_t F_0609F7E8 = 0x0609F7E8u;  // motion step of the anchored kind
constexpr uint32_t F_0609FA0C = 0x0609FA0Cu;  // per-frame step of the anchored kind
constexpr uint32_t F_0609FA6C = 0x0609FA6Cu;  // interpreted routine (R4 = the caller's record)

constexpr sh2_saves SAVES_06098000{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_06099480{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // and one local below
constexpr sh2_saves SAVES_0609995C{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // and three locals below
constexpr sh2_saves SAVES_0609C69A{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // two locals below
constexpr sh2_saves SAVES_0609C2DE{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 32 bytes of locals below
constexpr sh2_saves SAVES_0609C630{14, SH2_PR};                        // also the choice's other groups
constexpr sh2_saves SAVES_0609A1FA{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609A4FC{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609A7C4{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609A8A6{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609A99C{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr sh2_saves SAVES_0609AC2E{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609AD6E{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609AE70{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609AF7A{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B0DE{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B1E0{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B34C{14, SH2_PR};
constexpr sh2_saves SAVES_0609B480{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609B568{14, SH2_PR};
constexpr sh2_saves SAVES_0609B66C{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609B7BC{14, 13, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609B94A{14, 13, SH2_PR};                              // pushed from 0609B94C on
constexpr sh2_saves SAVES_0609BAF0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a 4-byte local below
constexpr sh2_saves SAVES_0609BE78{14, SH2_PR};
constexpr sh2_saves SAVES_0609BEC6{14};  // the ground actions and their second half
constexpr sh2_saves SAVES_0609CFE4{14, SH2_PR};
constexpr sh2_saves SAVES_0609D042{14, 13, 12, SH2_PR};                // the computer-control handler
constexpr sh2_saves SAVES_0609D154{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and three locals below
constexpr sh2_saves SAVES_0609D5E0{14, 13, 12, SH2_PR, SH2_MACL};      // the effect handler
constexpr sh2_saves SAVES_0609D7CA{14, 13, SH2_PR};                    // the effect spawner
constexpr sh2_saves SAVES_0609D8B6{14, SH2_PR};                        // every part object mode setter
constexpr sh2_saves SAVES_0609D9DE{14, 13, 12, SH2_PR};                // both knock-back reactions
constexpr sh2_saves SAVES_0609DB30{14, 13, 12, 11, 10, 9, SH2_PR};     // part object mode 0
constexpr sh2_saves SAVES_0609DCFE{14, 13, 12, 11, 10, SH2_PR};        // modes 1 to 3, and three locals below
constexpr sh2_saves SAVES_0609E7F8{14, 13, 12, 11, 10, SH2_PR};        // mode 4, and three locals below
constexpr sh2_saves SAVES_0609EB58{14, SH2_PR};                        // mode 5
constexpr sh2_saves SAVES_0609EBD4{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // and a 4-byte local below
constexpr sh2_saves SAVES_0609F1C4{14, SH2_PR};
constexpr sh2_saves SAVES_0609F1F0{14, 13, 12, 11, 10, 9, SH2_PR};  // the type-change sequence
constexpr sh2_saves SAVES_0609F50A{14, SH2_PR};
constexpr sh2_saves SAVES_0609F5FC{14, 13, 12, SH2_PR, SH2_MACL};                // the defeat step, a local
constexpr sh2_saves SAVES_0609F7E8{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};     // and a local below
constexpr sh2_saves SAVES_06098184{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
}  // namespace st301
