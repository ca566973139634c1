// Fixed addresses of the stage overlay ST162.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st162 {
// Module image: the file's 38,912 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A1800u;

// The stage entry and its data (the data area follows the code; its contents come from the disc).
constexpr sh2_saves SAVES_06098000{14, 13, 12, SH2_PR};  // then the load address R4
constexpr uint32_t SCREEN = 0x060F0000u;                 // where the screen file is loaded
constexpr uint32_t THIRD_IMAGE = 0x25E50000u;            // the background's third image part
constexpr uint32_t BG_NAME = 0x0609FD90u;                // name of the background container
constexpr uint32_t SCREEN_NAME = 0x0609FD99u;            // name of the screen file
constexpr uint32_t CHARS_NAME = 0x0609FDA5u;             // name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A0680u;               // the stage's message table
constexpr uint32_t CHARS_COLOURS = 0x060A06B8u;          // the sprite-character file's 256 colours
constexpr uint32_t CHARS_WORD = 0x060A08B8u;             // the value handed with the sprite-character file
constexpr uint32_t SUBTASKS = 0x060A0DECu;               // the stage's sub-task handler table
constexpr uint32_t CAMERA_LIST = 0x060A0E80u;            // the list handed to the camera-driven task
constexpr uint32_t F_06099434 = 0x06099434u;             // the stage system routine (the event hook)

// The actor routine's three kind tables (s16 offsets, one per kind) and the bases their offsets count
// from.
constexpr uint32_t F_06098138 = 0x06098138u;   // the actor routine, R4 = the actor
constexpr uint32_t SETUP_BASE = 0x06098228u;   // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x06098238u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x060987F4u;     // a per-frame case = this + its offset
constexpr uint32_t PRE_CASES = 0x060987F8u;    // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098D74u;
constexpr uint32_t STEP_CASES = 0x06098D84u;  // s16 x 84: sub-step case of each kind, from STEP_BASE

constexpr uint32_t EMPTY_STEP = 0x0609FD84u;  // interpreted routine called by the kind cases

// The event hook's state table (s16 x 13, offsets from EVENT_BASE) and the slot step's command table
// (s16 x 10 for commands 2 to 11, offsets from COMMAND_BASE).
constexpr uint32_t EVENT_BASE = 0x06099650u;
constexpr uint32_t EVENT_STEPS = 0x06099688u;
constexpr uint32_t COMMAND_BASE = 0x0609993Au;
constexpr uint32_t COMMAND_STEPS = 0x06099940u;

// The hook's colour lists (u16 colours).
constexpr uint32_t COLOUR_CYCLE = 0x060A0E4Cu;  // u16 x 23: the cycle
constexpr uint32_t COLOUR_BLINK = 0x060A0E7Au;  // u16 x 6: five from +0 on odd frames, from +2 on even

// Kind B's motion-mode table (s16 x 22 for modes 26 to 47, offsets from MODE_BASE).
constexpr uint32_t MODE_BASE = 0x0609F11Au;
constexpr uint32_t MODE_STEPS = 0x0609F11Cu;

constexpr uint32_t F_06099190 = 0x06099190u;  // the routine in R3 for the actor R14, then 06099194
constexpr uint32_t F_0609940A = 0x0609940Au;  // the actor routine's frame popped, the return
constexpr uint32_t F_060998C0 = 0x060998C0u;  // the event's slot command step, R0 = the command after it
constexpr uint32_t F_06099BDE = 0x06099BDEu;  // kind A: action 23, the dash
constexpr uint32_t F_06099C10 = 0x06099C10u;  // kind A: action 24, the backward hop
constexpr uint32_t F_06099C4A = 0x06099C4Au;  // kind A: action 161, the jumping attack
constexpr uint32_t F_06099C92 = 0x06099C92u;  // kind A: reaction 184 on the floor
constexpr uint32_t F_06099CC6 = 0x06099CC6u;  // kind A: action 216, the low leap
constexpr uint32_t F_06099D58 = 0x06099D58u;  // kind A: action 217, the high leap
constexpr uint32_t F_06099DA2 = 0x06099DA2u;  // kind A: action 218, a slide
constexpr uint32_t F_06099DD6 = 0x06099DD6u;  // kind A: action 219, a slide
constexpr uint32_t F_06099E0A = 0x06099E0Au;  // kind A: action 222 at 3.0, the slow double shot
constexpr uint32_t F_06099E38 = 0x06099E38u;  // kind A: action 222 at 6.0, the fast double shot
constexpr uint32_t F_06099E9C = 0x06099E9Cu;  // kind A: action 221, the charged lightning (64 points)
constexpr uint32_t F_06099ED8 = 0x06099ED8u;  // kind A: motion mode 26, the leap (past the slot step)
constexpr uint32_t F_06099FF0 = 0x06099FF0u;  // kind A: motion mode 27, the slide
constexpr uint32_t F_0609A054 = 0x0609A054u;  // kind A: motion mode 28, the double shot
constexpr uint32_t F_0609A2DC = 0x0609A2DCu;  // kind A: motion mode 29, the charged lightning
constexpr uint32_t F_06099BD0 = 0x06099BD0u;  // kind A's set-up: its parameter block 0609370C, 1.0
constexpr uint32_t F_0609A754 = 0x0609A754u;  // kind A: the command recognisers
constexpr uint32_t F_0609A7A2 = 0x0609A7A2u;  // kind A: the movement decisions
constexpr uint32_t F_0609A952 = 0x0609A952u;  // kind A: the ground-attack decisions, R0 = started
constexpr uint32_t F_0609AAC8 = 0x0609AAC8u;  // kind A: the air-attack decisions
constexpr uint32_t F_0609AB72 = 0x0609AB72u;  // kind A: the special-move decisions, R0 = started
constexpr uint32_t F_0609AC66 = 0x0609AC66u;  // kind A: slot 15 cleared, R0 = 1, the decisions' frame popped
constexpr uint32_t F_0609ACD4 = 0x0609ACD4u;  // kind A: the input step
constexpr uint32_t F_0609AD2E = 0x0609AD2Eu;  // kind A: the motion step
constexpr uint32_t F_0609AD98 = 0x0609AD98u;  // kind A: the reaction step
constexpr uint32_t F_0609AEF8 = 0x0609AEF8u;  // kind A's computer decisions, R4 = the control record
constexpr uint32_t F_0609B03E = 0x0609B03Eu;  // kind A's decisions: slot 14's charged request, the exit
constexpr uint32_t F_0609B138 = 0x0609B138u;  // kind A's decisions: slot 15's request with R9, the exit
constexpr uint32_t F_0609B2D0 = 0x0609B2D0u;  // kind B's set-up: its parameter block 06093A4C, 1.0
constexpr uint32_t F_0609B2DE = 0x0609B2DEu;  // kind B: the dash
constexpr uint32_t F_0609B310 = 0x0609B310u;  // kind B: the back dash
constexpr uint32_t F_0609B342 = 0x0609B342u;  // kind B: action 184
constexpr uint32_t F_0609B376 = 0x0609B376u;  // kind B: action 192
constexpr uint32_t F_0609B3A2 = 0x0609B3A2u;  // kind B: action 52, the points charge
constexpr uint32_t F_0609B3CE = 0x0609B3CEu;  // kind B: action 64
constexpr uint32_t F_0609B41C = 0x0609B41Cu;  // kind B: the lane change
constexpr uint32_t F_0609B4C2 = 0x0609B4C2u;  // kind B: a ground special (button 4, no direction)
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // kind B: a ground special (button 4, a direction)
constexpr uint32_t F_0609B548 = 0x0609B548u;  // kind B: a ground special (button 1)
constexpr uint32_t F_0609B578 = 0x0609B578u;  // kind B: a ground special (button 1, a direction)
constexpr uint32_t F_0609B5A8 = 0x0609B5A8u;  // kind B: a ground special (button 4, down)
constexpr uint32_t F_0609B5D8 = 0x0609B5D8u;  // kind B: a ground special (button 4, the stance)
constexpr uint32_t F_0609B608 = 0x0609B608u;  // kind B: action 224 (16 points)
constexpr uint32_t F_0609B642 = 0x0609B642u;  // kind B: action 225 (4 points)
constexpr uint32_t F_0609B698 = 0x0609B698u;  // kind B: the second special (button 4)
constexpr uint32_t F_0609B6DC = 0x0609B6DCu;  // kind B: the second special (button 1)
constexpr uint32_t F_0609B74C = 0x0609B74Cu;  // kind B: command 8's special
constexpr uint32_t F_0609B774 = 0x0609B774u;  // kind B: command 9's special
constexpr uint32_t F_0609B7B4 = 0x0609B7B4u;  // kind B: command 14's special
constexpr uint32_t F_0609B7EA = 0x0609B7EAu;  // kind B: command 10's and 11's special
constexpr uint32_t F_0609B820 = 0x0609B820u;  // kind B: command 12's and 13's special
constexpr uint32_t F_0609B892 = 0x0609B892u;  // kind B: motion mode 26, the lane change
constexpr uint32_t F_0609B8DC = 0x0609B8DCu;  // kind B: motion mode 29
constexpr uint32_t F_0609B90E = 0x0609B90Eu;  // kind B: motion mode 27
constexpr uint32_t F_0609B92A = 0x0609B92Au;  // R14 popped, then a jump to R2
constexpr uint32_t F_0609BA44 = 0x0609BA44u;  // kind B: motion mode 28
constexpr uint32_t F_0609BC50 = 0x0609BC50u;  // kind B: motion mode 30, the gauge charge
constexpr uint32_t F_0609BD26 = 0x0609BD26u;  // kind B: motion mode 31
constexpr uint32_t F_0609BE34 = 0x0609BE34u;  // kind B: motion mode 32
constexpr uint32_t F_0609C08A = 0x0609C08Au;  // kind B: motion mode 33
constexpr uint32_t F_0609C26C = 0x0609C26Cu;  // kind B: motion mode 34
constexpr uint32_t F_0609C3B2 = 0x0609C3B2u;  // kind B: motion mode 35
constexpr uint32_t F_0609C3CC = 0x0609C3CCu;  // R13 and R14 popped, then a jump to R2
constexpr uint32_t F_0609C50A = 0x0609C50Au;  // kind B: motion mode 36
constexpr uint32_t F_0609C65C = 0x0609C65Cu;  // kind B: motion mode 37
constexpr uint32_t F_0609C83A = 0x0609C83Au;  // kind B: motion mode 38
constexpr uint32_t F_0609CA8E = 0x0609CA8Eu;  // kind B: motion mode 39
constexpr uint32_t F_0609CB9C = 0x0609CB9Cu;  // kind B: motion mode 40
constexpr uint32_t F_0609CDEC = 0x0609CDECu;  // kind B: motion mode 41, the free flight
constexpr uint32_t F_0609D0D0 = 0x0609D0D0u;  // kind B: motion mode 42
constexpr uint32_t F_0609D180 = 0x0609D180u;  // kind B: motion mode 43
constexpr uint32_t F_0609D27A = 0x0609D27Au;  // kind B: motion mode 44
constexpr uint32_t F_0609D542 = 0x0609D542u;  // kind B: motion mode 45
constexpr uint32_t F_0609D7B0 = 0x0609D7B0u;  // kind B: motion mode 46
constexpr uint32_t F_0609D9DC = 0x0609D9DCu;  // kind B: motion mode 47, the charged ring volley
constexpr uint32_t F_0609EB1A = 0x0609EB1Au;  // kind B: the command recognisers
constexpr uint32_t F_0609EB68 = 0x0609EB68u;  // kind B: the movement check
constexpr uint32_t F_0609ED16 = 0x0609ED16u;  // kind B: the ground specials, R0 = started
constexpr uint32_t F_0609EEE4 = 0x0609EEE4u;  // kind B: the second specials, R0 = started
constexpr uint32_t F_0609EF50 = 0x0609EF50u;  // PR popped, return
constexpr uint32_t F_0609EF56 = 0x0609EF56u;  // kind B: the command specials, R0 = started
constexpr uint32_t F_0609EFBA = 0x0609EFBAu;  // R0 = 1, PR, R12, R13, R14 popped, return
constexpr uint32_t F_0609F094 = 0x0609F094u;  // kind B: the input step
constexpr uint32_t F_0609F0F6 = 0x0609F0F6u;  // kind B: the motion step
constexpr uint32_t F_0609F282 = 0x0609F282u;  // kind B: the motion step's re-run tail
constexpr uint32_t F_0609F29A = 0x0609F29Au;  // kind B: the reaction step
constexpr uint32_t F_0609FC94 =
    0x0609FC94u;  // the charge effect's spawner, R4 = the description, R0 = the object

constexpr sh2_saves SAVES_06098138{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_06099434{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // the event hook
constexpr sh2_saves SAVES_060998C0{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};            // the slot command step, three words below
constexpr sh2_saves SAVES_0609A054{14, 13, 12, SH2_PR, SH2_MACL};  // kind A's double shot
constexpr sh2_saves SAVES_0609A2DC{14, 13, 12,     11,      10,
                                   9,  8,  SH2_PR, SH2_MACL};  // kind A's lightning, a word below
constexpr sh2_saves SAVES_0609A754{14, 13, SH2_PR};            // kind A's recognisers
constexpr sh2_saves SAVES_0609ACD4{14, SH2_PR};                // kind A's input, motion and reaction steps
constexpr sh2_saves SAVES_06099BDE{14, SH2_PR};                // kind A's action setters
constexpr sh2_saves SAVES_0609A7A2{14};                        // kind A's movement decisions
constexpr sh2_saves SAVES_0609A952{14, 13, 12, 11, SH2_PR};    // kind A's ground attacks, a word below
constexpr sh2_saves SAVES_0609AAC8{SH2_PR};                    // kind A's air attacks, a word below
constexpr sh2_saves SAVES_0609AB72{14, 13, 12, 11, SH2_PR};    // kind A's special moves, a word below
constexpr sh2_saves SAVES_0609ADEC{14, 13, 12, SH2_PR};        // kind A's control task
constexpr sh2_saves SAVES_0609AEF8{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};          // kind A's computer decisions, a word below
constexpr sh2_saves SAVES_0609EB1A{14, 13, SH2_PR};              // kind B's recognisers
constexpr sh2_saves SAVES_0609F0F6{14, SH2_PR};                  // kind B's motion and reaction steps
constexpr sh2_saves SAVES_0609EB68{14};                          // kind B's movement check
constexpr sh2_saves SAVES_0609ED16{14, 13, 12, 11, 10, SH2_PR};  // kind B's ground specials, a word below
constexpr sh2_saves SAVES_0609EEE4{SH2_PR};                      // kind B's second specials, a word below
constexpr sh2_saves SAVES_0609EF56{14, 13, 12, SH2_PR};          // kind B's command specials
constexpr sh2_saves SAVES_0609B90E{14, 13, SH2_PR, SH2_MACL};    // kind B's mode 27, the effect
constexpr sh2_saves SAVES_0609BA44{14, 13, 12, 11, SH2_PR, SH2_MACL};  // kind B's mode 28
constexpr sh2_saves SAVES_0609BD24{14};                                // the word popped before mode 31
constexpr sh2_saves SAVES_0609C08A{14, 13, 12, SH2_PR, SH2_MACL};      // kind B's mode 33
constexpr sh2_saves SAVES_0609FAB8{14, 13, 12, SH2_PR, SH2_MACL};      // the charge effect's handler
}  // namespace st162
