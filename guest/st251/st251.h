// Fixed addresses of the stage overlay ST251.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st251 {
// Module image: the file's 38,668 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A170Cu;

// Data of the image.
constexpr uint32_t SETUP_BASE = 0x060982A0u;   // base of the set-up cases
constexpr uint32_t SETUP_CASES = 0x060982B0u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x0609886Cu;     // base of the input-step cases
constexpr uint32_t PRE_CASES = 0x06098870u;    // s16 x 84: the kinds' input-step displacements
constexpr uint32_t STEP_BASE = 0x06098DECu;    // base of the motion-step cases
constexpr uint32_t STEP_CASES = 0x06098DFCu;   // s16 x 84: the kinds' motion-step displacements
constexpr uint32_t EMPTY = 0x060A0270u;    // interpreted routine (R4 = the actor); also a list of longwords
constexpr uint32_t BG_NAME = 0x060A045Cu;  // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x060A0465u;  // NUL-terminated name of the file loaded to SCREEN
constexpr uint32_t SPRITE_NAME = 0x060A0471u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A049Cu;     // the stage data GAME.BIN keeps
constexpr uint32_t COLOURS = 0x060A04A4u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A06A4u;  // block GAME.BIN keeps with the sprite characters
constexpr uint32_t SUBTASKS = 0x060A0BB0u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A0C6Cu;    // block handed to GAME.BIN's system tasks

// Addresses outside the image.
constexpr uint32_t SCREEN = 0x060F0000u;    // the screen record's load address
constexpr uint32_t BG_PART3 = 0x25E48000u;  // VRAM of the background's third image part

// Code addresses called or handed on.
constexpr uint32_t F_060981B0 = 0x060981B0u;  // the actor routine
constexpr uint32_t F_0609864E = 0x0609864Eu;  // the actor routine: the main state from the X scale on
constexpr uint32_t F_060993B8 = 0x060993B8u;  // the actor routine's drawing tail
constexpr uint32_t F_060994AC = 0x060994ACu;  // the per-frame stage routine
constexpr uint32_t F_060995C0 = 0x060995C0u;  // a kind's set-up (parameter block and scale)
constexpr uint32_t F_06099604 = 0x06099604u;  // the stage's setter: action 24, the hop back
constexpr uint32_t F_0609963E = 0x0609963Eu;  // the stage's setter: action 32, the idle move
constexpr uint32_t F_06099670 = 0x06099670u;  // the stage's setter: action 168
constexpr uint32_t F_060996A8 = 0x060996A8u;  // the stage's setter: action 171
constexpr uint32_t F_0609971C = 0x0609971Cu;  // the stage's setter: action 169
constexpr uint32_t F_0609975A = 0x0609975Au;  // the stage's setter: action 216
constexpr uint32_t F_06099790 = 0x06099790u;  // the stage kind: motion mode 26
constexpr uint32_t F_060997CE = 0x060997CEu;  // the stage kind: motion mode 27
constexpr uint32_t F_06099804 = 0x06099804u;  // the stage kind: motion mode 28
constexpr uint32_t F_06099898 = 0x06099898u;  // the stage kind: motion mode 29
constexpr uint32_t F_060998D6 = 0x060998D6u;  // the stage kind's command update
constexpr uint32_t F_060998F8 = 0x060998F8u;  // the stage kind: the movement rules
constexpr uint32_t F_06099A70 = 0x06099A70u;  // the stage kind: the ground attacks
constexpr uint32_t F_06099B68 = 0x06099B68u;  // the stage kind: the air attacks
constexpr uint32_t F_06099BDA = 0x06099BDAu;  // the stage kind: the command moves
constexpr uint32_t F_06099C40 = 0x06099C40u;  // the stage kind's check dispatcher
constexpr uint32_t F_06099CC8 = 0x06099CC8u;  // the stage kind's motion step
constexpr uint32_t F_06099D36 = 0x06099D36u;  // the stage kind's reaction step
constexpr uint32_t F_06099D7A = 0x06099D7Au;  // the computer-control task
constexpr uint32_t F_06099E7C = 0x06099E7Cu;  // its success roll and distance rules
constexpr uint32_t F_0609A1BC = 0x0609A1BCu;  // a kind's set-up (parameter block and scale)
constexpr uint32_t F_0609A226 = 0x0609A226u;  // the stage's setter: action 50, the depth move
constexpr uint32_t F_0609A1CA = 0x0609A1CAu;  // the stage's setter: action 23, mode 26
constexpr uint32_t F_0609A1F8 = 0x0609A1F8u;  // the stage's setter: action 24, mode 26
constexpr uint32_t F_0609A2F8 = 0x0609A2F8u;  // the stage's setter: action 216, mode 28
constexpr uint32_t F_0609A320 = 0x0609A320u;  // the character: action 160 in motion mode 29
constexpr uint32_t F_0609A342 = 0x0609A342u;  // the character: action 160 in motion mode 30
constexpr uint32_t F_0609A364 = 0x0609A364u;  // the stage's setter: action 168, mode 31
constexpr uint32_t F_0609A38C = 0x0609A38Cu;  // the stage's setter: action 218, mode 32, 16 points
constexpr uint32_t F_0609A3C2 = 0x0609A3C2u;  // the stage's setter: action 217, variant 0, 32 points
constexpr uint32_t F_0609A3FC = 0x0609A3FCu;  // the stage's setter: action 217, variant 1, 32 points
constexpr uint32_t F_0609A450 = 0x0609A450u;  // the stage's setter: action 217, variant 2, 32 points
constexpr uint32_t F_0609A48C = 0x0609A48Cu;  // the character: motion mode 26
constexpr uint32_t F_0609A622 = 0x0609A622u;  // the character: motion mode 27
constexpr uint32_t F_0609A7E4 = 0x0609A7E4u;  // the character: motion mode 16
constexpr uint32_t F_0609AA72 = 0x0609AA72u;  // the character: motion mode 28
constexpr uint32_t F_0609AD06 = 0x0609AD06u;  // the character: motion mode 29
constexpr uint32_t F_0609AFDC = 0x0609AFDCu;  // the character: motion mode 30
constexpr uint32_t F_0609B2FC = 0x0609B2FCu;  // the character: motion mode 31
constexpr uint32_t F_0609B482 = 0x0609B482u;  // the character: motion mode 32
constexpr uint32_t F_0609B6CC = 0x0609B6CCu;  // the character: motion mode 33
constexpr uint32_t F_0609B864 = 0x0609B864u;  // the character's command update
constexpr uint32_t F_0609B886 = 0x0609B886u;  // the character: the ground controls
constexpr uint32_t F_0609B9DA = 0x0609B9DAu;  // the character: the special-move triggers of group A
constexpr uint32_t F_0609BB66 = 0x0609BB66u;  // the character: the special-move triggers of group B
constexpr uint32_t F_0609BC10 = 0x0609BC10u;  // the character's check dispatcher
constexpr uint32_t F_0609BC68 = 0x0609BC68u;  // the character's motion step
constexpr uint32_t F_0609BD22 = 0x0609BD22u;  // the character's reaction step
constexpr uint32_t F_0609BD32 = 0x0609BD32u;  // the character's computer-control task
constexpr uint32_t F_0609BE32 = 0x0609BE32u;  // the character's attack decision
constexpr uint32_t F_0609BFF4 = 0x0609BFF4u;  //   its turn toward the opponent, then its end
constexpr uint32_t F_0609C13C = 0x0609C13Cu;  // a kind's set-up (parameter block and scale 1.5)
constexpr uint32_t F_0609C14A = 0x0609C14Au;  // kind A: action 184 (the reaction's setter)
constexpr uint32_t F_0609C17E = 0x0609C17Eu;  // kind A: action 161, motion mode 26
constexpr uint32_t F_0609C1B0 = 0x0609C1B0u;  // kind A: action 176, motion mode 27
constexpr uint32_t F_0609C1D2 = 0x0609C1D2u;  // kind A: the paid action 216, motion mode 28
constexpr uint32_t F_0609C214 = 0x0609C214u;  // kind A: motion mode 17
constexpr uint32_t F_0609C530 = 0x0609C530u;  // kind A: motion mode 26
constexpr uint32_t F_0609CABE = 0x0609CABEu;  // kind A: motion mode 27
constexpr uint32_t F_0609CBC8 = 0x0609CBC8u;  // kind A: motion mode 28
constexpr uint32_t F_0609D1CC = 0x0609D1CCu;  // kind A: the command update
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;  //   its last recogniser by a jump (R14 popped there)
constexpr uint32_t F_0609D1EE = 0x0609D1EEu;  // kind A: the check of flag 0x01
constexpr uint32_t F_0609D2FA = 0x0609D2FAu;  //   its walk and stop rules (T = no down held)
constexpr uint32_t F_0609D38A = 0x0609D38Au;  // kind A: the check of flag 0x02 (attacks)
constexpr uint32_t F_0609D4A6 = 0x0609D4A6u;  // kind A: the check of flag 0x08 (guard, 178, 176)
constexpr uint32_t F_0609D552 = 0x0609D552u;  // kind A: the check of flag 0x04 (the paid action)
constexpr uint32_t F_0609D5AC = 0x0609D5ACu;  // kind A: the check runner
constexpr uint32_t F_0609D624 = 0x0609D624u;  // kind A: the motion dispatcher
constexpr uint32_t F_0609D686 = 0x0609D686u;  // kind A: the reaction step
constexpr uint32_t F_0609D70C = 0x0609D70Cu;  // kind A: the computer-control task
constexpr uint32_t F_0609D8DC = 0x0609D8DCu;  // kind A: the computer's attack choice
constexpr uint32_t F_0609DB78 = 0x0609DB78u;  // kind A: the effect object's handler
constexpr uint32_t F_0609DD58 = 0x0609DD58u;  // kind A: an object of the stage from request R4
constexpr uint32_t F_0609DE48 = 0x0609DE48u;  // a kind's set-up (parameter block and scale)
constexpr uint32_t F_0609DE56 = 0x0609DE56u;  // kind B: action 23 (8.0 toward +X)
constexpr uint32_t F_0609DE88 = 0x0609DE88u;  // kind B: action 24 (8.0 toward -X)
constexpr uint32_t F_0609DEA8 = 0x0609DEA8u;  // kind B: the action-24 setter's last stores (R3, R4)
constexpr uint32_t F_0609DEBA = 0x0609DEBAu;  // kind B: action 192, motion mode 28
constexpr uint32_t F_0609DEE6 = 0x0609DEE6u;  // kind B: action 52, motion mode 37
constexpr uint32_t F_0609DF12 = 0x0609DF12u;  // kind B: action 170, motion mode 34
constexpr uint32_t F_0609DF34 = 0x0609DF34u;  // kind B: the 8.0 beam (action 162, motion mode 32)
constexpr uint32_t F_0609DFB4 = 0x0609DFB4u;  // kind B: the 16.0 beam
constexpr uint32_t F_0609E004 = 0x0609E004u;  // kind B: the 10.0 beam
constexpr uint32_t F_0609E054 = 0x0609E054u;  // kind B: the 24.0 beam
constexpr uint32_t F_0609E0A4 = 0x0609E0A4u;  // kind B: action 176, motion mode 35
constexpr uint32_t F_0609E100 = 0x0609E100u;  // kind B: the paid action 217, motion mode 40
constexpr uint32_t F_0609E13C = 0x0609E13Cu;  // kind B: motion mode 17
constexpr uint32_t F_0609E440 = 0x0609E440u;  // kind B: motion mode 28
constexpr uint32_t F_0609E64C = 0x0609E64Cu;  // kind B: motion mode 37
constexpr uint32_t F_0609E8F0 = 0x0609E8F0u;  // kind B: motion mode 32
constexpr uint32_t F_0609EC02 = 0x0609EC02u;  // kind B: motion mode 34
constexpr uint32_t F_0609ED70 = 0x0609ED70u;  // kind B: motion mode 35
constexpr uint32_t F_0609F070 = 0x0609F070u;  // kind B: motion mode 40
constexpr uint32_t F_0609F5AC = 0x0609F5ACu;  // kind B: the command update
constexpr uint32_t F_0609F5CE = 0x0609F5CEu;  // kind B: check 1 (depth, flight, turns, walks)
constexpr uint32_t F_0609F6DC = 0x0609F6DCu;  // kind B: check 2 (commands and buttons)
constexpr uint32_t F_0609F83C = 0x0609F83Cu;  // kind B: the check runner
constexpr uint32_t F_0609F8B0 = 0x0609F8B0u;  // kind B: the motion step
constexpr uint32_t F_0609F93A = 0x0609F93Au;  // kind B: the reaction step
constexpr uint32_t F_0609FBEE = 0x0609FBEEu;  // kind B: the computer's ground attack choice
constexpr uint32_t F_0609FD6A = 0x0609FD6Au;  // kind B: the computer's air steering and attacks
constexpr uint32_t F_0609FF80 = 0x0609FF80u;  // kind B: the effect object's handler
constexpr uint32_t F_060A0104 = 0x060A0104u;  // kind B: the end of its effect object's screen test

// Saves lists.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the entry (R4 pushed below them)
constexpr sh2_saves SAVES_060995CE{14, SH2_PR};                        // the stage's action setters
constexpr sh2_saves SAVES_06099D7C{14, 13, SH2_PR};  // the computer-control task (R5 set before)
constexpr sh2_saves SAVES_06099E7C{14, 13, 12, 11, 10, 9, 8, SH2_PR};         // its rules (two words below)
constexpr sh2_saves SAVES_0609AA72{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};  // mode 28 (a word below)
constexpr sh2_saves SAVES_0609AD06{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // modes 29, 30
constexpr sh2_saves SAVES_0609BE32{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // the attack decision
constexpr sh2_saves SAVES_0609C14A{14, SH2_PR};                    // kind A's starters and its input step
constexpr sh2_saves SAVES_0609B2FC{14, 13, SH2_PR, SH2_MACL};      // the character's mode 31
constexpr sh2_saves SAVES_0609B482{14, 13, 12, SH2_PR, SH2_MACL};  // its mode 32
constexpr sh2_saves SAVES_0609B6CC{14, 13, SH2_PR};                // its mode 33
constexpr sh2_saves SAVES_0609CBC8{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};              // kind A's mode 28 (a word below)
constexpr sh2_saves SAVES_0609BD32{14, 13, 12, SH2_PR};                    // the character's control task
constexpr sh2_saves SAVES_0609C214{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // kind A's mode 17 (a word below)
constexpr sh2_saves SAVES_0609A48C{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // the bursts of modes 26, 27, 16 (words below)
constexpr sh2_saves SAVES_06099A70{14, 13, SH2_PR};      // the stage kind's ground attacks (a local below)
constexpr sh2_saves SAVES_0609BB66{14, 13, SH2_PR};      // the character's trigger group B
constexpr sh2_saves SAVES_0609B9DA{14, 13, 12, 11, SH2_PR};  // its group A (8 bytes of locals below)
constexpr sh2_saves SAVES_060981B0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_0609D38A{14, 13, 12, SH2_PR};  // the attack check (a halfword reserved below)
constexpr sh2_saves SAVES_0609D4A6{SH2_PR};              // the guard check (the held word reserved below)
constexpr sh2_saves SAVES_0609D552{14, 13, SH2_PR};      // the paid action's check
constexpr sh2_saves SAVES_0609D5AC{14, SH2_PR};
constexpr sh2_saves SAVES_0609D70C{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};            // the control task (0609D718: from R10)
constexpr sh2_saves SAVES_0609DB78{14, 13, 12, SH2_PR, SH2_MACL};  // the effect object's handler
constexpr sh2_saves SAVES_0609DD58{14, 13, SH2_PR};                // its spawner
constexpr sh2_saves SAVES_0609E13C{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // mode 17 (a local long below)
constexpr sh2_saves SAVES_0609E440{14, 13, 12, 11, SH2_PR, SH2_MACL};      // mode 28
constexpr sh2_saves SAVES_0609E8F0{14, 13, 12, SH2_PR, SH2_MACL};          // mode 32
constexpr sh2_saves SAVES_0609E64C{14, 13, 12, SH2_PR};                    // mode 37
constexpr sh2_saves SAVES_0609EC02{14, 13, SH2_PR, SH2_MACL};              // mode 34
constexpr sh2_saves SAVES_0609ED70{14, 13, 12, 11, SH2_PR, SH2_MACL};      // mode 35
constexpr sh2_saves SAVES_0609F070{14, 13, 12, 11, SH2_PR, SH2_MACL};      // mode 40 (a local long below)
constexpr sh2_saves SAVES_0609FBEE{14, 13, 12, 11, 10, 9, 8, SH2_PR};      // the ground choice (two locals)
constexpr sh2_saves SAVES_0609FD6A{14, 13, 12, 11, 10, 9, 8, SH2_PR};      // the air steering's push chain
constexpr sh2_saves SAVES_0609F9AE{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // kind B's control task's push chain
constexpr sh2_saves SAVES_0609F6DC{14, 13, 12, SH2_PR};  // kind B's check 2 (a local long below)
constexpr sh2_saves SAVES_0609D8DC{
    14, 13, 12, 11,
    10, 9,  8,  SH2_PR};  // the attack choice (12 bytes below)          // the check runner, the motion
                          // dispatcher and the reaction step

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609C276 = 0x0609C276u;  // its frame 0 past the effect record's X (R0 = 124, R13 = it)
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  // its thrown object's +46 and spawn (R0 = 174, R4 = R13)
constexpr uint32_t F_0609C430 = 0x0609C430u;  // its child's fields (R0 = 186, R3 = 12, R13 = the child)
constexpr uint32_t F_0609C624 = 0x0609C624u;  // its frame 1's third (R0 = 187, R2 = 2 x facing, R4 = R13)
constexpr uint32_t F_0609C64E = 0x0609C64Eu;  // its frame 1's fourth (past the third's spawn)
constexpr uint32_t F_0609C6EC = 0x0609C6ECu;  // its frame 2's second at the height (R1, R0 = 44, R11)
constexpr uint32_t F_0609C900 = 0x0609C900u;  // its frame 4's third (R0 = 187)
constexpr uint32_t F_0609C9FE = 0x0609C9FEu;  // its frame 7 and 8 test (R4 = the frame, R12 = 0x3C00)
constexpr uint32_t F_0609CA60 = 0x0609CA60u;  // its frame 7 and 8's first at the height (R2, R0 = 44)
constexpr uint32_t F_0609CAC4 = 0x0609CAC4u;  // past its push of R14 (R14 = the actor, R0 = 124)
constexpr uint32_t F_0609CB72 = 0x0609CB72u;  // its effect's height on (R4 = the request, R0 = 168)
constexpr uint32_t F_0609CCB0 = 0x0609CCB0u;  // the particle's height on (R0 = its offset, R8, R9, R10)
constexpr uint32_t F_0609CD40 = 0x0609CD40u;  // the particle's last stores (R1 = +174, R3 = the spawner)
constexpr uint32_t F_0609CDD6 = 0x0609CDD6u;  // the segment (R9 = 256)
constexpr uint32_t F_0609CE38 = 0x0609CE38u;  // the segment's last stores (R11 = 0x1840, R12 = 0)
constexpr uint32_t F_0609CE74 = 0x0609CE74u;  // the beam (R0 = 124, R2 = the facing sign, R3 = the X scale)
constexpr uint32_t F_0609CF90 = 0x0609CF90u;  // the child past its first three clears (R13 = the child)
constexpr uint32_t F_0609D088 = 0x0609D088u;  // the camera point (R4 = the camera, R5 = 16.0, R6 = the count)
constexpr uint32_t F_0609D118 = 0x0609D118u;  // the camera point's clamp (R1 = the X list, R6 = the edge)
constexpr uint32_t F_0609D348 = 0x0609D348u;  // its walk rule (R2 = the posture, R6 = the facing)
constexpr uint32_t F_0609D4C8 = 0x0609D4C8u;  // past its guard test (R0 = 420, R7 = 1, the local in place)
constexpr uint32_t F_0609D588 = 0x0609D588u;  // its slot-17 half (R13 = 0, T = slot 17 completed)
constexpr uint32_t F_0609D5C0 = 0x0609D5C0u;  // past its flag-0x01 test (T = the bit clear)
constexpr uint32_t F_0609D6D2 = 0x0609D6D2u;  // its reaction 184 (PR popped)
constexpr uint32_t F_0609D718 = 0x0609D718u;  // past its first four pushes (R13 = the record, R11 = 48)
constexpr uint32_t F_0609D720 = 0x0609D720u;  // past all eight
constexpr uint32_t F_0609D80E = 0x0609D80Eu;  // the fight past the opponent's search (R0 = R1 = it)
constexpr uint32_t F_0609D84E = 0x0609D84Eu;  // the leaving from the frame timer's hold (R10 = 2, R12 = 0)
constexpr uint32_t F_0609D960 = 0x0609D960u;  // its rules (R12 = dx, T = the actor on its floor)
constexpr sh2_saves SAVES_0609C530{14, 13, 12, 11, SH2_PR, SH2_MACL};  // mode 26
constexpr sh2_saves SAVES_0609CABE{14, SH2_PR, SH2_MACL};              // mode 27
}  // namespace st251
