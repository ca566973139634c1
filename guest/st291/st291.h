// Fixed addresses of the stage overlay ST291.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st291 {
// Module image: the file's 39,888 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A1BD0u;

// The motion dispatcher's table: mode m's routine at MODE_BASE + the (m - 17)-th s16.
constexpr uint32_t MODE_BASE = 0x0609FBFEu;
constexpr uint32_t MODE_CASES = 0x0609FC34u;  // s16 x 26: motion modes 17 to 42

// The stage entry's data: file names, sprite data and colours, the placement list, the messages and the
// sub-task handlers.
constexpr uint32_t SETUP_BASE = 0x06098248u;   // the set-up case of value v at SETUP_BASE + v
constexpr uint32_t SETUP_CASES = 0x06098258u;  // s16 x 85: the set-up case of each kind
constexpr uint32_t PRE_BASE = 0x06098814u;     // the per-frame case of value v at PRE_BASE + v
constexpr uint32_t PRE_CASES = 0x06098818u;    // s16 x 84: the per-frame case of each kind
constexpr uint32_t STEP_BASE = 0x06098D94u;    // the sub-step case of value v at STEP_BASE + v
constexpr uint32_t STEP_CASES = 0x06098DA4u;   // s16 x 84: the sub-step case of each kind
constexpr uint32_t SCRIPT = 0x060A0620u;       // 12 interpreted bytes: a routine and a task script
constexpr uint32_t BG_NAME = 0x060A062Cu;
constexpr uint32_t SCREEN_NAME = 0x060A0635u;
constexpr uint32_t SPRITE_NAME = 0x060A0641u;
constexpr uint32_t MESSAGES = 0x060A0D78u;
constexpr uint32_t COLOURS = 0x060A0DA8u;  // 256 sprite colours
constexpr uint32_t SPRITE_DATA = 0x060A0FA8u;
constexpr uint32_t SUBTASKS = 0x060A144Cu;  // the sub-task handler table
constexpr uint32_t PLACEMENT = 0x060A1510u;
constexpr uint32_t SCREEN = 0x060F0000u;    // the screen data the background load leaves
constexpr uint32_t BG_PART3 = 0x25E48000u;  // the third background image, in the second chip's memory

// The actor command step's table: command k's handler at COMMAND_BASE + the (k - 2)-th s16.
constexpr uint32_t COMMAND_BASE = 0x06099D10u;
constexpr uint32_t COMMAND_CASES = 0x06099D14u;  // s16 x 10: commands 2 to 11

constexpr uint32_t F_06098158 = 0x06098158u;  // the actor routine
constexpr uint32_t F_060985E4 = 0x060985E4u;  // the actor routine's per-frame update (R0 = 170)
constexpr uint32_t F_06098C16 = 0x06098C16u;  // the actor routine's sub-step loop
constexpr uint32_t F_06099454 = 0x06099454u;  // the stage director
constexpr uint32_t F_06099C96 = 0x06099C96u;  // one frame of slot R4's command of record R5; R0 = the command
constexpr uint32_t F_0609A0B4 = 0x0609A0B4u;  // set-up of a kind (parameter block 0x0609400C)
constexpr uint32_t F_0609A0C2 = 0x0609A0C2u;  // the fighter kind: action 64 in motion mode 26
constexpr uint32_t F_0609A0EE = 0x0609A0EEu;  // the fighter kind: action 23 (dash on)
constexpr uint32_t F_0609A120 = 0x0609A120u;  // the fighter kind: action 52 (the rush)
constexpr uint32_t F_0609A152 = 0x0609A152u;  // the fighter kind: action 24 (dash back)
constexpr uint32_t F_0609A184 = 0x0609A184u;  // the fighter kind: action 184 (on the floor)
constexpr uint32_t F_0609A1B8 = 0x0609A1B8u;  // the fighter kind: action 161 (the flip kick)
constexpr uint32_t F_0609A210 = 0x0609A210u;  // the fighter kind: action 216 (the low rise)
constexpr uint32_t F_0609A254 = 0x0609A254u;  // the fighter kind: action 217 (the high rise)
constexpr uint32_t F_0609A298 = 0x0609A298u;  // the fighter kind: action 218 (the short slide)
constexpr uint32_t F_0609A2D0 = 0x0609A2D0u;  // the fighter kind: action 219 (the long slide)
constexpr uint32_t F_0609A308 = 0x0609A308u;  // the fighter kind: action 220 (the circling move)
constexpr uint32_t F_0609A3AE = 0x0609A3AEu;  // the fighter kind: action 221 (the drift)
constexpr uint32_t F_0609A3E0 = 0x0609A3E0u;  // the fighter kind: action 224 (the leap)
constexpr uint32_t F_0609A480 = 0x0609A480u;  // the fighter kind: motion mode 26
constexpr uint32_t F_0609A77A = 0x0609A77Au;  // the fighter kind: motion mode 27
constexpr uint32_t F_0609A7DA = 0x0609A7DAu;  // the fighter kind: motion mode 28
constexpr uint32_t F_0609AAE0 = 0x0609AAE0u;  // the fighter kind: motion mode 29
constexpr uint32_t F_0609ADE8 = 0x0609ADE8u;  // the fighter kind: motion mode 30
constexpr uint32_t F_0609AE9A = 0x0609AE9Au;  // the fighter kind: motion mode 31
constexpr uint32_t F_0609AF7E = 0x0609AF7Eu;  // the fighter kind: motion mode 32
constexpr uint32_t F_0609AFE4 = 0x0609AFE4u;  // the fighter kind: motion mode 33
constexpr uint32_t F_0609B078 = 0x0609B078u;  // the fighter kind: motion mode 34
constexpr uint32_t F_0609B136 = 0x0609B136u;  // the fighter kind's command recognisers
constexpr uint32_t F_0609B17C = 0x0609B17Cu;  // the fighter kind's basic-move chooser
constexpr uint32_t F_0609B32A = 0x0609B32Au;  // the fighter kind's button attacks; R0 low byte = started
constexpr uint32_t F_0609B4CC = 0x0609B4CCu;  // the fighter kind's speed-keeping attack
constexpr uint32_t F_0609B586 = 0x0609B586u;  // the fighter kind's command moves; R0 low byte = started
constexpr uint32_t F_0609B722 = 0x0609B722u;  // the fighter kind's second command moves; R0 as above
constexpr uint32_t F_0609B846 = 0x0609B846u;  // the fighter kind's decision chain
constexpr uint32_t F_0609B8BC = 0x0609B8BCu;  // the fighter kind's motion step
constexpr uint32_t F_0609B970 = 0x0609B970u;  // the fighter kind's reaction step
constexpr uint32_t F_0609BAD0 = 0x0609BAD0u;  // the computer control's action choice
constexpr uint32_t F_0609C014 = 0x0609C014u;  // set-up of the second fighter kind

constexpr uint32_t F_0609C032 = 0x0609C032u;  // the stage character: action 23 (dash forward)
constexpr uint32_t F_0609C064 = 0x0609C064u;  // the stage character: action 24 (dash back)
constexpr uint32_t F_0609C096 = 0x0609C096u;  // the stage character: reaction 184
constexpr uint32_t F_0609C0CA = 0x0609C0CAu;  // the stage character: action 57 (the power charge)
constexpr uint32_t F_0609C0F6 = 0x0609C0F6u;  // the stage character: action 160
constexpr uint32_t F_0609C168 = 0x0609C168u;  // the stage character: action 161
constexpr uint32_t F_0609C1AC = 0x0609C1ACu;  // the stage character: action 162
constexpr uint32_t F_0609C1F6 = 0x0609C1F6u;  // the stage character: action 163
constexpr uint32_t F_0609C264 = 0x0609C264u;  // the stage character: action 168
constexpr uint32_t F_0609C2C0 = 0x0609C2C0u;  // the stage character: the energy ball (16 points)
constexpr uint32_t F_0609C300 = 0x0609C300u;  // the stage character: the projectile stream (16 points)
constexpr uint32_t F_0609C33E = 0x0609C33Eu;  // the stage character: action 177
constexpr uint32_t F_0609C36E = 0x0609C36Eu;  // the stage character: action 178
constexpr uint32_t F_0609C39E = 0x0609C39Eu;  // the stage character: the flight (action 52)
constexpr uint32_t F_0609C3CA = 0x0609C3CAu;  // the stage character: the airborne strike (action 56)
constexpr uint32_t F_0609C410 = 0x0609C410u;  // the stage character: the lane strike in lane 0
constexpr uint32_t F_0609C430 = 0x0609C430u;  // the tail of 216/39: the stance, +148 and +212 from R4
constexpr uint32_t F_0609C440 = 0x0609C440u;  // the stage character: the lane strike in lane 1
constexpr uint32_t F_0609C472 = 0x0609C472u;  // the stage character: the lane strike in lane 2
constexpr uint32_t F_0609C4A4 = 0x0609C4A4u;  // the stage character: the dash at 8.0
constexpr uint32_t F_0609C4D6 = 0x0609C4D6u;  // the stage character: the dash at 16.0
constexpr uint32_t F_0609C508 = 0x0609C508u;  // the stage character: the three-phase beam (action 220)
constexpr uint32_t F_0609C564 = 0x0609C564u;  // the stage character: action 224 at 2.0 and 12.0
constexpr uint32_t F_0609C59C = 0x0609C59Cu;  // the stage character: action 224 at 8.0 and 8.0
constexpr uint32_t F_0609C5D2 = 0x0609C5D2u;  // motion routine of table offset 106
constexpr uint32_t F_0609CBB4 = 0x0609CBB4u;  // motion routine: standing at the animation's end
constexpr uint32_t F_0609CC18 = 0x0609CC18u;  // motion routine of table offset 126
constexpr uint32_t F_0609CE0C = 0x0609CE0Cu;  // motion routine of table offset 136
constexpr uint32_t F_0609D0A4 = 0x0609D0A4u;  // motion mode 29: the column attack
constexpr uint32_t F_0609D3B0 = 0x0609D3B0u;  // motion mode 30: the fan shot
constexpr uint32_t F_0609D6E8 = 0x0609D6E8u;  // motion mode 31: the steerable beam
constexpr uint32_t F_0609DA5C = 0x0609DA5Cu;  // motion mode 32: the slam
constexpr uint32_t F_0609DB6E = 0x0609DB6Eu;  // motion mode 33: the dive
constexpr uint32_t F_0609DD3C = 0x0609DD3Cu;  // motion mode 34: the air shot
constexpr uint32_t F_0609DF8C = 0x0609DF8Cu;  // motion mode 35: the energy ball
constexpr uint32_t F_0609E340 = 0x0609E340u;  // motion mode 36: the projectile stream
constexpr uint32_t F_0609E580 = 0x0609E580u;  // motion mode 37: the flight
constexpr uint32_t F_0609E806 = 0x0609E806u;  // motion mode 38: the airborne strike
constexpr uint32_t F_0609E846 = 0x0609E846u;  // motion mode 39: the lane strike
constexpr uint32_t F_0609EAF8 = 0x0609EAF8u;  // motion mode 40: the dash with afterimages
constexpr uint32_t F_0609EC7C = 0x0609EC7Cu;  // motion mode 41: the three-phase beam
constexpr uint32_t F_0609F198 = 0x0609F198u;  // motion mode 42: the landing slam
constexpr uint32_t F_0609F33C = 0x0609F33Cu;  // the second kind's second per-frame hook
constexpr uint32_t F_0609F39A = 0x0609F39Au;  // the basic movement choice
constexpr uint32_t F_0609F550 = 0x0609F550u;  // the ground attacks; R0 = 1 when a setter was called
constexpr uint32_t F_0609F6EC = 0x0609F6ECu;  // the air attacks; R0 = 1 when a setter was called
constexpr uint32_t F_0609F798 = 0x0609F798u;  // the specials; R0 = 1 when a setter was called
constexpr uint32_t F_0609F974 = 0x0609F974u;  // the rising moves; R0 = 1 when a setter was called
constexpr uint32_t F_0609FA74 = 0x0609FA74u;  // the action choice
constexpr uint32_t F_0609FADE = 0x0609FADEu;  // the motion dispatcher
constexpr uint32_t F_0609FD8C = 0x0609FD8Cu;  // the reaction step
constexpr uint32_t F_0609FF40 = 0x0609FF40u;  // the close-fight decisions (control block R4)
constexpr uint32_t F_060A0426 = 0x060A0426u;  // the decisions of control state 17 (control block R4)

constexpr sh2_saves SAVES_06098000{14, 13, 12, SH2_PR};                          // and R4 below
constexpr sh2_saves SAVES_06098158{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_06099454{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 20 bytes of locals below
constexpr sh2_saves SAVES_06099C96{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 20 bytes of locals below
constexpr sh2_saves SAVES_0609B136{14, 13, SH2_PR};                    // the command recognisers
constexpr sh2_saves SAVES_0609B17C{14};                                // the basic-move chooser
constexpr sh2_saves SAVES_0609B32A{14, 13, 12, 11, SH2_PR};            // the button attacks, and a word below
constexpr sh2_saves SAVES_0609B4CC{14, 13, 12, SH2_PR};                // the speed-keeping attacks
constexpr sh2_saves SAVES_0609B586{14, 13, 12, SH2_PR};  // the command moves, and three words below
constexpr sh2_saves SAVES_0609B722{14, 13, 12, SH2_PR};  // the second command moves, and a word below
constexpr sh2_saves SAVES_0609B846{14, SH2_PR};          // the check chain
constexpr sh2_saves SAVES_0609B8BC{14, SH2_PR};          // the motion step
constexpr sh2_saves SAVES_0609B970{14, SH2_PR};          // the reaction step
constexpr sh2_saves SAVES_0609B9C4{14, 13, 12, SH2_PR};  // the computer-control task
constexpr sh2_saves SAVES_0609BAD0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the action choice, and a word below
constexpr sh2_saves SAVES_0609C5D2{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a local below
constexpr sh2_saves SAVES_0609CC18{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609CE0C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609D0A4{14, 13, 12, 11, SH2_PR, SH2_MACL};  // the column attack's frame
constexpr sh2_saves SAVES_0609DD3C{14, 13, 12, SH2_PR, SH2_MACL};      // and two locals below
constexpr sh2_saves SAVES_0609DA5C{14, 13, SH2_PR, SH2_MACL};          // also the dive's
constexpr sh2_saves SAVES_0609D3B0{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609DF8C{14, 13, 12, SH2_PR, SH2_MACL};  // and the growth's local below
constexpr sh2_saves SAVES_0609E340{14, 13, SH2_PR, SH2_MACL};      // and two locals below
constexpr sh2_saves SAVES_0609E846{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609EC7C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // and a local below
constexpr sh2_saves SAVES_0609F198{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609F33C{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609F550{14, 13, 12, 11, SH2_PR};  // and a local below
constexpr sh2_saves SAVES_0609F798{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609F974{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609FDEA{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609FF40{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and two locals below
constexpr sh2_saves SAVES_060A0426{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609FADE{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // and three halfword locals below
}  // namespace st291
