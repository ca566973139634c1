// Fixed addresses of the stage overlay ST222.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st222 {
// Module image: the file's 65,836 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A812Cu;

// The stage entry's data (past the translated code).
constexpr uint32_t PLACEMENT = 0x060A6228u;    // record handed to GAME.BIN's first system task
constexpr uint32_t BG_NAME = 0x060A6234u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A623Du;     // NUL-terminated name of the screen set-up record's file
constexpr uint32_t SPRITE_NAME = 0x060A6249u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A75E4u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A7638u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A7838u;  // the table GAME.BIN keeps beside the sprite characters
constexpr uint32_t SUBTASKS = 0x060A7D28u;     // u32 per sub-task number: its handler
constexpr uint32_t TASK_DATA = 0x060A7DECu;    // record handed to GAME.BIN's second system task
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up record is loaded
constexpr uint32_t BG_VRAM = 0x25E50000u;      // where the background's third image part goes
constexpr uint32_t F_060981F8 = 0x060981F8u;   // the actor routine
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // then R4

// The scene controller: the stage's scene hook, its two scenes and the closing flash.
constexpr uint32_t F_060994F4 = 0x060994F4u;  // the scene hook, R4 = the event_record
constexpr sh2_saves SAVES_060994F4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a 16-byte frame
constexpr uint32_t SCENE1_BASE = 0x0609994Cu;   // a scene-1 handler = this + its offset
constexpr uint32_t SCENE1_CASES = 0x06099974u;  // i16 x 27: the scene-1 handler offsets by sub-state
constexpr uint32_t F_0609A088 = 0x0609A088u;    // scripted slot step: R4 = slot, R5 = record, R6 = selector
constexpr sh2_saves SAVES_0609A088{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a 16-byte frame
constexpr uint32_t SCRIPT_BASE = 0x0609A12Eu;   // a slot command's case = this + its offset
constexpr uint32_t SCRIPT_CASES = 0x0609A138u;  // i16 x 26: the case offsets of commands 2 to 27
constexpr uint32_t F_060A5980 = 0x060A5980u;    // action 68, motion mode 26, R4 = the actor

// The actor routine: its sub-step loop and the pieces the frame-offset entry reaches.
constexpr uint32_t F_06098DF2 = 0x06098DF2u;  // the sub-step loop's point: the frame loaded, its tests
constexpr uint32_t F_06098E24 = 0x06098E24u;  // the loop past the type switch for a type above 83
constexpr uint32_t TYPE_BASE = 0x06098E34u;   // a type case = this + its offset
constexpr uint32_t TYPE_CASES = 0x06098E44u;  // i16 x 84: the type switch's case offsets
constexpr uint32_t F_06099380 = 0x06099380u;  // the loop's exit on a new frame with its flag set
constexpr uint32_t F_060993F0 = 0x060993F0u;  // the frame's end: boxes, sprite, draw, the routine's exit
constexpr sh2_saves SAVES_0609820C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // 060981F8 pushes R14 to R8
constexpr uint32_t EMPTY_CASE = 0x060A6228u;  // interpreted routine of the kind cases (past the code)

// The actor routine's kind cases: the types' set-ups, per-frame pairs and step pairs, R4 = the actor.
constexpr uint32_t F_0609A9FC = 0x0609A9FCu;  // set-up: parameters 0609370C, scale 1.0
constexpr uint32_t F_0609B580 = 0x0609B580u;  // kind A's command recognisers
constexpr uint32_t F_0609BBC4 = 0x0609BBC4u;  // kind A's reaction step
constexpr uint32_t F_0609C0FC = 0x0609C0FCu;  // set-up: parameters 06093BCC, scale 1.5
constexpr uint32_t F_0609D18C = 0x0609D18Cu;  // kind B's command recognisers
constexpr uint32_t F_0609D5E4 = 0x0609D5E4u;  // kind B's motion step
constexpr uint32_t F_0609D646 = 0x0609D646u;  // kind B's reaction step
constexpr uint32_t F_0609DE08 = 0x0609DE08u;  // set-up of the types 55 and 57
constexpr uint32_t F_0609FF6C = 0x0609FF6Cu;  // the aura fighter's command recognisers
constexpr uint32_t F_060A329C = 0x060A329Cu;  // set-up: parameters 0609408C, scale 1.0
constexpr uint32_t F_060A496C = 0x060A496Cu;  // the command fighter's recognisers
constexpr uint32_t F_060A514A = 0x060A514Au;  // the command fighter's motion step
constexpr uint32_t F_060A51F0 = 0x060A51F0u;  // the command fighter's reaction step
constexpr uint32_t F_060A5964 = 0x060A5964u;  // set-up: parameters 0609420C, scale 1.0
constexpr uint32_t F_060A5972 = 0x060A5972u;  // set-up: parameters 060941CC, scale 1.0
constexpr uint32_t F_060A5C9C = 0x060A5C9Cu;  // the body's motion step
constexpr uint32_t F_060A5CB4 = 0x060A5CB4u;  // a per-frame routine that returns at once
constexpr uint32_t F_060A5CB8 = 0x060A5CB8u;  // set-up: parameters 0609418C, scale 1.0
constexpr uint32_t F_060A5F6E = 0x060A5F6Eu;  // set-up: parameters 0609424C, the start position kept
constexpr uint32_t F_060A5FA4 = 0x060A5FA4u;  // a type's behaviour routine
constexpr uint32_t F_060A61C8 = 0x060A61C8u;  // a type's per-frame routine: points kept, position pinned

// Kind A: the starter of action 184, the motion modes and the input routines of its check step.
constexpr uint32_t F_0609AA0A = 0x0609AA0Au;  // action 23, the run
constexpr uint32_t F_0609AA3C = 0x0609AA3Cu;  // action 24, the back hop
constexpr uint32_t F_0609AA76 = 0x0609AA76u;  // action 161, the forward hop
constexpr uint32_t F_0609AABE = 0x0609AABEu;  // action 184 starter
constexpr uint32_t F_0609AAF2 = 0x0609AAF2u;  // action 216, the low flight
constexpr uint32_t F_0609AB84 = 0x0609AB84u;  // action 217, the high flight
constexpr uint32_t F_0609ABCE = 0x0609ABCEu;  // action 218, the dash
constexpr uint32_t F_0609AC02 = 0x0609AC02u;  // action 219, the dash
constexpr uint32_t F_0609AC36 = 0x0609AC36u;  // action 222 at 3.0
constexpr uint32_t F_0609AC64 = 0x0609AC64u;  // action 222 at 6.0
constexpr uint32_t F_0609ACC8 = 0x0609ACC8u;  // action 221 for 64 points
constexpr uint32_t F_0609AD04 = 0x0609AD04u;  // motion mode 26: flight and landing
constexpr uint32_t F_0609AE1C = 0x0609AE1Cu;  // motion mode 27
constexpr uint32_t F_0609AE80 = 0x0609AE80u;  // motion mode 28: the projectile move
constexpr uint32_t F_0609B108 = 0x0609B108u;  // motion mode 29: the charged shot
constexpr sh2_saves SAVES_0609AE80{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609B108{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then one longword
constexpr uint32_t F_0609B5CE = 0x0609B5CEu;                                     // basic input
constexpr sh2_saves SAVES_0609B5CE{14};                                          // the basic input
constexpr uint32_t F_0609B604 = 0x0609B604u;  // R14 popped, the guard (action 40)
constexpr uint32_t F_0609B744 = 0x0609B744u;  // R14 popped, the walk (action 22)
constexpr uint32_t F_0609B77E = 0x0609B77Eu;  // button input; R0 low byte non-zero = a move started
constexpr uint32_t F_0609B8F4 = 0x0609B8F4u;  // velocity-keeping button input; R0 as above
constexpr uint32_t F_0609B99E = 0x0609B99Eu;  // command input; R0 as above
constexpr sh2_saves SAVES_0609B99E{14, 13, 12, 11, SH2_PR};  // then one longword; also 0609B77E
constexpr sh2_saves SAVES_0609B8F4{SH2_PR};                  // then one longword
constexpr uint32_t F_0609B998 = 0x0609B998u;                 // PR popped, return
constexpr sh2_saves SAVES_0609B580{14, 13, SH2_PR};          // the command recognisers
constexpr uint32_t F_0609BB00 = 0x0609BB00u;                 // the check step, R4 = the actor
constexpr sh2_saves SAVES_0609AA0A{14, SH2_PR};              // every action starter
constexpr sh2_saves SAVES_0609BB00{14, SH2_PR};
constexpr uint32_t F_0609BB5A = 0x0609BB5Au;  // the motion step, R4 = the actor
constexpr sh2_saves SAVES_0609BB5A{14, SH2_PR};
constexpr sh2_saves SAVES_0609BBC4{14, SH2_PR};  // the reaction step
constexpr uint32_t F_0609BC18 = 0x0609BC18u;     // the computer control's task, R4 = the control record
constexpr sh2_saves SAVES_0609BC18{14, 13, 12, SH2_PR};
constexpr uint32_t F_0609BD24 = 0x0609BD24u;  // the attack decisions, R4 = the control record
constexpr sh2_saves SAVES_0609BD24{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then one longword

// Kind B: the starter of action 184, the motion modes, the check routine.
constexpr uint32_t F_0609C10A = 0x0609C10Au;                               // action 184 starter
constexpr uint32_t F_0609C13E = 0x0609C13Eu;                               // action 161 (momentum)
constexpr uint32_t F_0609C170 = 0x0609C170u;                               // action 176, the speeds kept
constexpr uint32_t F_0609C192 = 0x0609C192u;                               // action 216 for 64 points
constexpr uint32_t F_0609C1D4 = 0x0609C1D4u;                               // motion mode 17
constexpr sh2_saves SAVES_0609C1D4{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // then one longword
constexpr uint32_t F_0609C4F0 = 0x0609C4F0u;                               // motion mode 26
constexpr sh2_saves SAVES_0609C4F0{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609CA7E = 0x0609CA7Eu;  // motion mode 27: the airborne special move
constexpr sh2_saves SAVES_0609CA7E{14, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609CB88 = 0x0609CB88u;  // motion mode 28: the charged special move
constexpr sh2_saves SAVES_0609CB88{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then the charge rate
constexpr uint32_t F_0609D56C = 0x0609D56Cu;     // the check routine, R4 = the actor
constexpr sh2_saves SAVES_0609D56C{14, SH2_PR};  // the check routine
constexpr uint32_t F_0609D1AE = 0x0609D1AEu;     // basic input
constexpr uint32_t F_0609D34A = 0x0609D34Au;     // button input; R0 = 1 when a move started
constexpr uint32_t F_0609D466 = 0x0609D466u;     // velocity-keeping button input; R0 as above
constexpr uint32_t F_0609D512 = 0x0609D512u;     // command input; R0 as above
constexpr sh2_saves SAVES_0609D34A{14, SH2_PR};  // each of the three button inputs
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;     // the check's end: R0 sign-extended, T, pops
constexpr sh2_saves SAVES_0609D18C{14, SH2_PR};  // the button sequences
constexpr sh2_saves SAVES_0609D5E4{14, SH2_PR};  // the per-frame step
constexpr sh2_saves SAVES_0609D646{14, SH2_PR};  // the reaction step
constexpr sh2_saves SAVES_0609D6CC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the computer control's task
constexpr uint32_t F_0609D89C = 0x0609D89Cu;  // the computer control's attack decisions, R4 = the record
constexpr sh2_saves SAVES_0609D89C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then three longwords
constexpr uint32_t F_0609DB38 = 0x0609DB38u;  // the effect object's handler, R4 = the object
constexpr sh2_saves SAVES_0609DB38{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609DD18 = 0x0609DD18u;  // the effect object's spawner: R4 = the description, R0 = it
constexpr sh2_saves SAVES_0609DD18{14, 13, SH2_PR};

// Kind C: the tail of its starters that store a byte and continue in a GAME.BIN routine.
constexpr uint32_t F_0609DF96 = 0x0609DF96u;     // byte R14 + R0 = R2, PR and R14 popped, on to R3
constexpr uint32_t F_0609DE38 = 0x0609DE38u;     // action 23, mode 26
constexpr uint32_t F_0609DE6A = 0x0609DE6Au;     // action 220, mode 27
constexpr uint32_t F_0609DE9C = 0x0609DE9Cu;     // action 24, mode 26
constexpr uint32_t F_0609DECE = 0x0609DECEu;     // action 184, motion mode 2, on the floor
constexpr uint32_t F_0609DF02 = 0x0609DF02u;     // action 160, mode 28
constexpr uint32_t F_0609DF6C = 0x0609DF6Cu;     // action 161, mode 29
constexpr uint32_t F_0609DF9E = 0x0609DF9Eu;     // action 162, mode 30
constexpr uint32_t F_0609DFD0 = 0x0609DFD0u;     // action 168, mode 31
constexpr uint32_t F_0609E002 = 0x0609E002u;     // action 169, mode 32
constexpr uint32_t F_0609E034 = 0x0609E034u;     // action 170, mode 33
constexpr uint32_t F_0609E066 = 0x0609E066u;     // action 178, mode 34
constexpr uint32_t F_0609E0A8 = 0x0609E0A8u;     // action 216, mode 35
constexpr uint32_t F_0609E0E4 = 0x0609E0E4u;     // action 217, mode 36
constexpr uint32_t F_0609E110 = 0x0609E110u;     // action 218, mode 37
constexpr uint32_t F_0609E14E = 0x0609E14Eu;     // action 219, mode 38
constexpr uint32_t F_0609E188 = 0x0609E188u;     // action 221, mode 39
constexpr uint32_t F_0609E1BA = 0x0609E1BAu;     // action 221, mode 39, the other speed
constexpr uint32_t F_0609E220 = 0x0609E220u;     // action 222, mode 40, variant 0
constexpr uint32_t F_0609E250 = 0x0609E250u;     // action 222, variant 1
constexpr uint32_t F_0609E282 = 0x0609E282u;     // action 222, variant 2
constexpr uint32_t F_0609E2B4 = 0x0609E2B4u;     // action 223 for 64 points, mode 41
constexpr sh2_saves SAVES_0609DF6C{14, SH2_PR};  // every action starter
constexpr sh2_saves SAVES_0609E2EE{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};     // the spark and debris motion
constexpr sh2_saves SAVES_0609E5F0{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // the jump motion
constexpr sh2_saves SAVES_0609E8B8{14, 13, SH2_PR, SH2_MACL};                 // the first glide
constexpr sh2_saves SAVES_0609E99A{14, SH2_PR, SH2_MACL};                     // the second glide
constexpr sh2_saves SAVES_0609EA90{14, 13, 12, 11, SH2_PR, SH2_MACL};         // the fan of shots
constexpr sh2_saves SAVES_0609EF64{14, 13, SH2_PR, SH2_MACL};                 // the straight shot
constexpr sh2_saves SAVES_0609EE62{14, 13, SH2_PR, SH2_MACL};                 // the three effect pairs
constexpr sh2_saves SAVES_0609F440{14, 13, SH2_PR};                           // the two slides
constexpr sh2_saves SAVES_0609F65C{14, SH2_PR};                               // the flight with the trail
constexpr sh2_saves SAVES_0609F760{14, 13, 12, SH2_PR, SH2_MACL};             // the flight after the sparks
constexpr sh2_saves SAVES_0609F8B0{14, 13, SH2_PR, SH2_MACL};                 // the steered flight
constexpr sh2_saves SAVES_0609FA3E{14, 13, SH2_PR};                           // the child in front
constexpr sh2_saves SAVES_0609FBE4{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // the column; a halfword below
constexpr sh2_saves SAVES_0609ED22{14, 13, SH2_PR, SH2_MACL};  // both burst moves
constexpr uint32_t F_0609FFBA = 0x0609FFBAu;                   // the input action chooser, R4 = the actor
constexpr sh2_saves SAVES_0609FFBA{14};                        // the movement check
constexpr sh2_saves SAVES_0609FF6C{14, 13, SH2_PR};            // the button sequences
constexpr uint32_t F_060A016C = 0x060A016Cu;                   // the aura fighter's check of flag bit 1
constexpr sh2_saves SAVES_060A016C{14, 13, 12, 11, SH2_PR};    // then one longword
constexpr uint32_t F_060A02F2 = 0x060A02F2u;                   // its check of flag bit 3
constexpr sh2_saves SAVES_060A02F2{14, 13, 12, SH2_PR};
constexpr uint32_t F_060A03D2 = 0x060A03D2u;                           // its check of flag bit 2
constexpr sh2_saves SAVES_060A03D2{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then eight longwords
constexpr uint32_t F_060A066C = 0x060A066Cu;                           // its check of flag bit 4
constexpr sh2_saves SAVES_060A066C{14, 13, 12, SH2_PR};                // then one longword
constexpr uint32_t F_060A0724 = 0x060A0724u;                           // its check dispatcher
constexpr uint32_t F_060A078E = 0x060A078Eu;  // the aura fighter's motion step, R4 = the actor
constexpr sh2_saves SAVES_060A078E{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then 8 bytes of locals
constexpr uint32_t AURA_MODES = 0x060A0F60u;  // s16 x 37: the motion modes 5-41, offsets from AURA_BASE
constexpr uint32_t AURA_BASE = 0x060A0F2Eu;
constexpr sh2_saves SAVES_060A0724{14, SH2_PR};
constexpr uint32_t F_060A10D8 = 0x060A10D8u;  // the aura fighter's reaction step, R4 = the actor
constexpr sh2_saves SAVES_060A10D8{14, SH2_PR};
constexpr uint32_t F_060A3678 = 0x060A3678u;  // the command fighter's motion mode 26, R4 = the actor
constexpr sh2_saves SAVES_060A3678{14, 13, 12, 11, 10, 9, SH2_PR};  // the command fighter's mode 26
constexpr uint32_t F_060A537C =
    0x060A537Cu;  // the command fighter's attack decision, R4 = the control record
constexpr sh2_saves SAVES_060A537C{14, 13, 12, 11, 10, 9, 8, SH2_PR};         // then a longword
constexpr sh2_saves SAVES_060A5FA4{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // then a longword
constexpr sh2_saves SAVES_060A59AC{14, 13, 12, 11, 10, 9, SH2_PR};            // the collapse
constexpr uint32_t F_060A50E4 = 0x060A50E4u;         // the command fighter's check dispatcher, R4 = the actor
constexpr sh2_saves SAVES_060A50E4{14, SH2_PR};      // also its reaction and motion steps
constexpr sh2_saves SAVES_060A496C{14, 13, SH2_PR};  // the command fighter's command sequences
constexpr uint32_t F_060A4B8E = 0x060A4B8Eu;         // the command fighter's checks: bit 1, the directions
constexpr sh2_saves SAVES_060A4B8E{14, 13, 12, 11, SH2_PR};  // then a longword
constexpr sh2_saves SAVES_060A4DBC{14, 13, 12, SH2_PR};      // also 060A4FCE's; then the locals
constexpr sh2_saves SAVES_060A4D36{SH2_PR};                  // then a longword
constexpr uint32_t F_060A4DBC = 0x060A4DBCu;                 // bit 2, the command sequences
constexpr uint32_t F_060A4D36 = 0x060A4D36u;                 // bit 3, the held-button moves
constexpr uint32_t F_060A4FCE = 0x060A4FCEu;                 // bit 4, the sequences of the air
constexpr uint32_t F_060A49D2 = 0x060A49D2u;                 // the ground input step, R4 = the actor
constexpr uint32_t F_060A3C54 = 0x060A3C54u;                 // the command fighter's motion mode 31
constexpr uint32_t F_060A3342 = 0x060A3342u;                 // the command fighter's starter of reaction 184
constexpr uint32_t F_060A1136 = 0x060A1136u;  // the aura fighter's control task (frame as 0609BC18)
constexpr uint32_t F_060A1248 = 0x060A1248u;  // the aura fighter's attack decision, R4 = the control record
constexpr sh2_saves SAVES_060A1248{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then three longwords
constexpr uint32_t F_060A16D4 = 0x060A16D4u;  // the owner animation effect's handler, R4 = the object
constexpr sh2_saves SAVES_060A16D4{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_060A18BE = 0x060A18BEu;  // the stage's spawn service, R4 = the description
constexpr sh2_saves SAVES_060A18BE{14, 13, SH2_PR};

// The linked child: its knock-back launches, its six motion modes and its frame routine.
constexpr uint32_t F_060A19AA = 0x060A19AAu;     // into mode 0, R4 = the child
constexpr uint32_t F_060A19DA = 0x060A19DAu;     // into mode 1, R4 = the child
constexpr uint32_t F_060A1A10 = 0x060A1A10u;     // into mode 2
constexpr uint32_t F_060A1A46 = 0x060A1A46u;     // into mode 3
constexpr sh2_saves SAVES_060A19AA{14, SH2_PR};  // every mode reset
constexpr uint32_t F_060A1AD2 = 0x060A1AD2u;     // knock-back one way (an even reaction), R4 = the child
constexpr uint32_t F_060A1B68 = 0x060A1B68u;     // knock-back the other way (an odd reaction)
constexpr sh2_saves SAVES_060A1AD2{14, 13, SH2_PR, SH2_MACL};  // both knock-backs
constexpr sh2_saves SAVES_060A1C24{14, 13, 12, SH2_PR};        // mode 0; then three longwords
constexpr uint32_t F_060A1C24 = 0x060A1C24u;                   // motion mode 0: following the parent
constexpr uint32_t F_060A1DF2 = 0x060A1DF2u;  // motion mode 1: the chase and the ring of objects
constexpr sh2_saves SAVES_060A1DF2{14, 13, 12, 11, 10, SH2_PR};  // mode 1; then three longwords
constexpr uint32_t F_060A221A = 0x060A221Au;                     // motion mode 2: the homing strike
constexpr sh2_saves SAVES_060A221A{14, 13, 12, 11, 10, SH2_PR};  // modes 2 and 3; then three longwords
constexpr uint32_t F_060A2598 = 0x060A2598u;                     // motion mode 3: the homing strike
constexpr uint32_t F_060A28EC = 0x060A28ECu;                     // motion mode 4: the charge and the rush
constexpr uint32_t F_060A2C4C = 0x060A2C4Cu;                     // motion mode 5: the knock-back flight
constexpr uint32_t F_060A2CC8 = 0x060A2CC8u;                     // the child's frame routine, R4 = its block
constexpr sh2_saves SAVES_060A2CC8{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // then one longword

// The command fighter.
constexpr uint32_t F_060A3A6E = 0x060A3A6Eu;     // the stand by a jump, R4 = the actor
constexpr sh2_saves SAVES_060A3B54{14, SH2_PR};  // mode 30, the firing rush
constexpr sh2_saves SAVES_060A3CD6{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // mode 32; then one longword
constexpr sh2_saves SAVES_060A3FD4{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // mode 33; then four longwords

// The fixed target and the collapsing body.
constexpr sh2_saves SAVES_060A5980{14, SH2_PR};  // both starters
constexpr uint32_t F_060A59AC = 0x060A59ACu;     // motion mode 26: the collapse, R4 = the body
constexpr uint32_t F_060A5CC6 = 0x060A5CC6u;     // the destroyed state: action 114, motion mode 17
constexpr sh2_saves SAVES_060A5DE8{14, 13, 12, SH2_PR, SH2_MACL};  // mode 17; then one longword
}  // namespace st222
