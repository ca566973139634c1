// Fixed addresses of the stage overlay ST122.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st122 {
// Module image: the file's 75,532 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060AA70Cu;

// Data of the image the entry hands on (the native code never reads it).
constexpr uint32_t EMPTY_STEP =
    0x060A6A94u;  // interpreted code past the translated entries; the kind cases call it
constexpr uint32_t BG_NAME = 0x060A6D40u;      // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x060A6D49u;  // NUL-terminated name of the screen set-up record
constexpr uint32_t SPRITE_NAME = 0x060A6D55u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A9C78u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A9D58u;      // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x060A9F58u;  // table kept by the sprite-character loader
constexpr uint32_t SUBTASKS = 0x060AA428u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060AA4ECu;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t THIRD_IMAGE = 0x25E70000u;  // where the background's third image part goes
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up record is loaded
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};

// The actor routine: its kind tables (s16 displacements read at run time) and the scene director.
constexpr uint32_t F_060981F4 = 0x060981F4u;  // the actor routine, R4 = the actor
constexpr sh2_saves SAVES_060981F4{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr uint32_t SETUP_CASES = 0x060982F4u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x060982E4u;
constexpr uint32_t PRE_CASES = 0x060988B4u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x060988B0u;
constexpr uint32_t STEP_CASES = 0x06098E40u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098E30u;
constexpr uint32_t F_060994F0 = 0x060994F0u;           // the scene director, the stage's frame hook
constexpr sh2_saves SAVES_060994F0{10, 9, 8, SH2_PR};  // then 156 bytes of locals
constexpr uint32_t F_06099B48 = 0x06099B48u;           // event block 8, R0 = slot 7's step result, R1 = R15
constexpr uint32_t F_0609AE40 = 0x0609AE40u;           // the blocks of the other event modes (R2 = this)
constexpr uint32_t F_0609BCC0 = 0x0609BCC0u;  // the opening block's test: R0 = the event mode, T = (mode 1)
constexpr uint32_t F_0609C3FC = 0x0609C3FCu;  // the actor command step: R4 = slot, R5 = record, R6 = role
constexpr sh2_saves SAVES_0609C3FC{8, SH2_PR,
                                   4};  // then 32 bytes of locals: the actor at +20, R6 at +24, R5 at +28
constexpr uint32_t F_0609DDF4 = 0x0609DDF4u;  // its exit storing R0 as the command byte at R2
constexpr uint32_t F_0609DDF6 = 0x0609DDF6u;  // its common exit: R0 = the command byte, the frame released

// The kinds' parameter-block routines the set-up calls (R4 = the actor).
constexpr uint32_t F_0609DE24 = 0x0609DE24u;  // kind A's block
constexpr uint32_t F_0609F524 = 0x0609F524u;  // kind B's block
constexpr uint32_t F_060A3FD8 = 0x060A3FD8u;  // the blocks 0609420C and 060941CC
constexpr uint32_t F_060A3FE6 = 0x060A3FE6u;
// Kind C1's collapse: its start and its routine (R4 = the record).
constexpr uint32_t F_060A3FF4 = 0x060A3FF4u;  // action 68, motion mode 26
constexpr uint32_t F_060A4020 = 0x060A4020u;  // the collapse, once a frame
constexpr sh2_saves SAVES_060A4020{14, 13, 12, 11, 10, 9, SH2_PR};
constexpr uint32_t F_060A432C = 0x060A432Cu;  // the block 0609418C
// Kind C2's destruction start (R4 = the record): action 114, motion mode 17.
constexpr uint32_t F_060A433A = 0x060A433Au;
constexpr uint32_t F_060A45E2 = 0x060A45E2u;  // the block 0609424C, the starting point kept
constexpr uint32_t F_060A489C = 0x060A489Cu;  // kind D's block
constexpr uint32_t F_060A5A64 = 0x060A5A64u;  // the stage fighter's block

// Kind routines the reaction and motion cases call (R4 = the actor) that are not named below.
constexpr uint32_t F_060A2D6E = 0x060A2D6Eu;  // kind B: the command step
constexpr uint32_t F_060A334A = 0x060A334Au;  // kind B: the motion step
constexpr uint32_t F_060A34EE = 0x060A34EEu;  // kind B: the reaction step
constexpr uint32_t F_060A4310 = 0x060A4310u;  // the motion of the kind of case 1040 (kind C1's motion step)
constexpr uint32_t F_060A4328 = 0x060A4328u;  // the reaction of the kind of case 1010
constexpr uint32_t F_060A4618 = 0x060A4618u;  // the motion of the kind of case 1050
constexpr sh2_saves SAVES_060A4618{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // then a local word
constexpr uint32_t F_060A483C = 0x060A483Cu;  // the reaction of the kind of case 1020

// Kind A: its action starters (R4 = the actor; each saves R14 and PR).
constexpr uint32_t F_0609DE32 = 0x0609DE32u;  // action 23, the dash (6.0)
constexpr uint32_t F_0609DE64 = 0x0609DE64u;  // action 24, the back jump
constexpr uint32_t F_0609DE9E = 0x0609DE9Eu;  // action 161, the back step, the carried speed first
constexpr uint32_t F_0609DEE6 = 0x0609DEE6u;  // action 184 on the floor
constexpr uint32_t F_0609DF1A = 0x0609DF1Au;  // action 216, motion mode 26 (4.0)
constexpr uint32_t F_0609DFAC = 0x0609DFACu;  // action 217, motion mode 26 (8.0)
constexpr uint32_t F_0609DFF6 = 0x0609DFF6u;  // action 218, motion mode 27 (12.0)
constexpr uint32_t F_0609E02A = 0x0609E02Au;  // action 219, motion mode 27 (12.0)
constexpr uint32_t F_0609E05E = 0x0609E05Eu;  // action 222, motion mode 28 (3.0)
constexpr uint32_t F_0609E08C = 0x0609E08Cu;  // action 222, motion mode 28 (6.0)
constexpr uint32_t F_0609E0F0 = 0x0609E0F0u;  // action 221, motion mode 29, paid with 64 gauge points

// Kind A: its motion modes 26 to 29 (R4 = the actor).
constexpr uint32_t F_0609E12C = 0x0609E12Cu;  // mode 26
constexpr uint32_t F_0609E244 = 0x0609E244u;  // mode 27
constexpr uint32_t F_0609E2A8 = 0x0609E2A8u;  // mode 28
constexpr sh2_saves SAVES_0609E2A8{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609E530 = 0x0609E530u;                                     // mode 29
constexpr sh2_saves SAVES_0609E530{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then a local word

// Kind A: its per-frame steps and checks (R4 = the actor; a check gives R0 = 1 when it started one); all
// but the ground button check are the held bodies of ST021.BIN's kind A.
constexpr uint32_t F_0609E9A8 = 0x0609E9A8u;                 // the command step
constexpr uint32_t F_0609E9F6 = 0x0609E9F6u;                 // the walk check
constexpr uint32_t F_0609EBA6 = 0x0609EBA6u;                 // the ground button check
constexpr sh2_saves SAVES_0609EBA6{14, 13, 12, 11, SH2_PR};  // then a word for the held directions
constexpr uint32_t F_0609ED1C = 0x0609ED1Cu;                 // the air button check
constexpr uint32_t F_0609EDC6 = 0x0609EDC6u;                 // the command check
constexpr uint32_t F_0609EF28 = 0x0609EF28u;                 // the check step
constexpr uint32_t F_0609EF82 = 0x0609EF82u;                 // the motion step
constexpr uint32_t F_0609EFEC = 0x0609EFECu;                 // the reaction step

// Kind A: its computer control (R4 = the control record).
constexpr uint32_t F_0609F040 = 0x0609F040u;  // the control task
constexpr sh2_saves SAVES_0609F040{14, 13, 12, SH2_PR};
constexpr uint32_t F_0609F14C = 0x0609F14Cu;                           // the attack decision
constexpr sh2_saves SAVES_0609F14C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the direction in a local word

// Kind B: ST043.BIN's type B held 0x8D0 lower; the addresses its own rows call (R4 = the actor).
constexpr uint32_t F_0609F532 = 0x0609F532u;                     // action 23, the dash (6.0)
constexpr uint32_t F_0609F564 = 0x0609F564u;                     // action 24, the backward dash
constexpr uint32_t F_0609F5F6 = 0x0609F5F6u;                     // action 52, the gauge charge
constexpr uint32_t F_0609F716 = 0x0609F716u;                     // action 160 (16 points)
constexpr uint32_t F_0609F746 = 0x0609F746u;                     // action 161 (16 points)
constexpr uint32_t F_0609F79C = 0x0609F79Cu;                     // action 162 (4 points)
constexpr uint32_t F_0609F7CC = 0x0609F7CCu;                     // action 163 (8 points)
constexpr uint32_t F_0609F7FC = 0x0609F7FCu;                     // action 168 (16 points)
constexpr uint32_t F_0609F82C = 0x0609F82Cu;                     // action 169 (16 points)
constexpr uint32_t F_0609FF7A = 0x0609FF7Au;                     // motion mode 31, the ground strike
constexpr uint32_t F_060A2F6A = 0x060A2F6Au;                     // the ground button check
constexpr sh2_saves SAVES_060A2F6A{14, 13, 12, 11, 10, SH2_PR};  // then the direction nibble in a word
constexpr uint32_t F_060A3138 = 0x060A3138u;                     // the air button check
constexpr uint32_t F_060A32E8 = 0x060A32E8u;                     // the check step

// Kind B: its computer control (R4 = the control record).
constexpr uint32_t F_060A3566 = 0x060A3566u;  // the control task
constexpr sh2_saves SAVES_060A3566{14, 13, 12, 11, SH2_PR};
constexpr uint32_t F_060A36E2 = 0x060A36E2u;  // the attack decision
constexpr sh2_saves SAVES_060A36E2{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // then three words: dy, toward, toward | 0x20
constexpr uint32_t F_060A3B08 = 0x060A3B08u;             // the follow-up control (held)

// Kind D: its action starters (R4 = the actor; each saves R14 and PR).
constexpr uint32_t F_060A48AA = 0x060A48AAu;  // action 23, the dash (4.0)
constexpr uint32_t F_060A48E0 = 0x060A48E0u;  // action 24, the back jump
constexpr uint32_t F_060A491A = 0x060A491Au;  // action 32, motion mode 26 (2.5), an idle action
constexpr uint32_t F_060A494C = 0x060A494Cu;  // action 11, an idle action
constexpr uint32_t F_060A4978 = 0x060A4978u;  // action 64, an idle action
constexpr uint32_t F_060A49A4 = 0x060A49A4u;  // action 184 on the floor
constexpr uint32_t F_060A4A04 = 0x060A4A04u;  // action 168, motion mode 27 (3.5), low
constexpr uint32_t F_060A4A3C = 0x060A4A3Cu;  // action 171, motion mode 27 (3.0), low
constexpr uint32_t F_060A4A74 = 0x060A4A74u;  // action 169, motion mode 28 (4.0, slowing by 0.25)
constexpr uint32_t F_060A4AB2 = 0x060A4AB2u;  // action 216, motion mode 29 (8.0)

// Kind D: its motion modes 26 to 29, per-frame steps and checks (R4 = the actor).
constexpr uint32_t F_060A4AE8 = 0x060A4AE8u;  // mode 26
constexpr uint32_t F_060A4B5C = 0x060A4B5Cu;  // mode 27
constexpr uint32_t F_060A4B92 = 0x060A4B92u;  // mode 28
constexpr uint32_t F_060A4BF4 = 0x060A4BF4u;  // mode 29
constexpr uint32_t F_060A4C32 = 0x060A4C32u;  // the command step
constexpr sh2_saves SAVES_060A4C32{14, SH2_PR};
constexpr uint32_t F_060A4C54 = 0x060A4C54u;  // the walk check
constexpr uint32_t F_060A4DE0 = 0x060A4DE0u;  // the ground button check
constexpr sh2_saves SAVES_060A4DE0{14, 13, 12, 11, SH2_PR};
constexpr uint32_t F_060A4F6C = 0x060A4F6Cu;  // the air button check
constexpr sh2_saves SAVES_060A4F6C{SH2_PR};
constexpr uint32_t F_060A4FDE = 0x060A4FDEu;  // the command check
constexpr sh2_saves SAVES_060A4FDE{14, 13, SH2_PR};
constexpr uint32_t F_060A5044 = 0x060A5044u;  // the check step (R14 pushed first, then R13 and PR)
constexpr sh2_saves SAVES_060A5044{14, 13, SH2_PR};
constexpr uint32_t F_060A5110 = 0x060A5110u;  // the motion step
constexpr sh2_saves SAVES_060A5110{14, SH2_PR};
constexpr uint32_t F_060A516E = 0x060A516Eu;  // the reaction step
constexpr sh2_saves SAVES_060A516E{14, SH2_PR};

// The stage's fighter: its control task's frame (the routine at 060A520E; R8 = 48, R9 = the nearest-
// opponent service, R10 = the actor table, R11 = 1, R12 = 0, R13 = the task, R14 = the fighter).
constexpr uint32_t F_060A520E = 0x060A520Eu;  // the control task
constexpr sh2_saves SAVES_060A520E{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr uint32_t F_060A53EE = 0x060A53EEu;  // a removal's award to table entry 2, then the frame popped
constexpr uint32_t F_060A5466 = 0x060A5466u;  // state 18, the followed actor too far: the approach
constexpr uint32_t F_060A55C0 = 0x060A55C0u;  // state 19 after the new random target
constexpr uint32_t F_060A5622 = 0x060A5622u;  // state 32 after action 65: the flee

// Its computer control's close-range input (R4 = the control task record).
constexpr uint32_t F_060A572C = 0x060A572Cu;  // the held and pressed pad words from the distances
constexpr sh2_saves SAVES_060A572C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two local words

// Its action starters (R4 = the actor; each saves R14 and PR).
constexpr uint32_t F_060A5A72 = 0x060A5A72u;  // action 23, the dash (4.0)
constexpr uint32_t F_060A5AA8 = 0x060A5AA8u;  // action 24, the back jump
constexpr uint32_t F_060A5AE2 = 0x060A5AE2u;  // action 32, motion mode 26 (2.5)
constexpr uint32_t F_060A5B14 = 0x060A5B14u;  // action 184 on the floor
constexpr uint32_t F_060A5B48 = 0x060A5B48u;  // action 168, motion mode 27 (3.5), low
constexpr uint32_t F_060A5BB8 = 0x060A5BB8u;  // action 171, motion mode 27 (3.0), low
constexpr uint32_t F_060A5BF0 = 0x060A5BF0u;  // action 169, motion mode 28 (4.0, slowing by 0.25)
constexpr uint32_t F_060A5C2E = 0x060A5C2Eu;  // action 216, motion mode 29 (8.0)

// Its motion modes 26 to 29 (R4 = the actor).
constexpr uint32_t F_060A5C64 = 0x060A5C64u;  // mode 26
constexpr uint32_t F_060A5CA2 = 0x060A5CA2u;  // mode 27
constexpr uint32_t F_060A5D0C = 0x060A5D0Cu;  // mode 28
constexpr uint32_t F_060A5D6E = 0x060A5D6Eu;  // mode 29

// Its command recognisers, choosers and frame steps (R4 = the actor).
constexpr uint32_t F_060A5DAC = 0x060A5DACu;  // the command recognisers: GAME.BIN's, slots 8 and 9
constexpr sh2_saves SAVES_060A5DAC{14, SH2_PR};
constexpr uint32_t F_060A5DCE = 0x060A5DCEu;  // the move-input check (a setter as the tail jump)
constexpr sh2_saves SAVES_060A5DCE{14};
constexpr uint32_t F_060A5F64 = 0x060A5F64u;  // the dash requests and button actions, R0 = 1 if one
constexpr sh2_saves SAVES_060A5F64{14, 13, 12, 11, SH2_PR};
constexpr uint32_t F_060A60E8 = 0x060A60E8u;  // the velocity-keeping button actions, R0 = 1 if one
constexpr sh2_saves SAVES_060A60E8{SH2_PR};   // then a local word
constexpr uint32_t F_060A615A = 0x060A615Au;  // the special commands of slots 8 and 9, R0 = 1 if one
constexpr sh2_saves SAVES_060A615A{14, 13, SH2_PR};
constexpr uint32_t F_060A61A4 = 0x060A61A4u;  // the check-flag step
constexpr sh2_saves SAVES_060A61A4{14, SH2_PR};
constexpr uint32_t F_060A6254 = 0x060A6254u;  // the motion step
constexpr sh2_saves SAVES_060A6254{14, SH2_PR};
constexpr uint32_t F_060A62BC = 0x060A62BCu;  // the reaction step
constexpr sh2_saves SAVES_060A62BC{14, SH2_PR};

// The second control task (R4 = the control task record): R8 = the motion-clear service, R9 = 48, R10 =
// the nearest-opponent service, R11 = 1, R12 = 0, R13 = the task, R14 = the fighter; PR pushed last.
constexpr uint32_t F_060A630E = 0x060A630Eu;  // the task's handler
constexpr sh2_saves SAVES_060A630E{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr uint32_t F_060A67B4 = 0x060A67B4u;  // its attack choice: the pad words from the distances
constexpr sh2_saves SAVES_060A67B4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two local words
}  // namespace st122
