// Fixed addresses of the stage overlay ST031.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st031 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;

// The stage entry, the actor routine and the frame hook.
constexpr uint32_t IMAGE_END = 0x0609E05Cu;    // past the last address the code names
constexpr uint32_t EMPTY_STEP = 0x0609D454u;   // interpreted kind routine, also the system tasks' list
constexpr uint32_t BG_NAME = 0x0609D898u;      // file name: background image container
constexpr uint32_t SCREEN_NAME = 0x0609D8A1u;  // file name: screen layout record
constexpr uint32_t SPRITE_NAME = 0x0609D8ADu;  // file name: sprite characters
constexpr uint32_t MESSAGES = 0x0609D8D8u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609D8E0u;      // 256 colours of the sprite characters
constexpr uint32_t SPRITE_DATA = 0x0609DAE0u;  // character-data record of the sprite characters
constexpr uint32_t SUBTASKS = 0x0609DFC4u;     // the stage's sub-task handler table
constexpr uint32_t CYCLE = 0x0609E048u;        // u16 x 8: the cycled colours of the frame hook
constexpr uint32_t PLACEMENT = 0x0609E058u;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN = 0x060F0000u;       // where the screen layout record is loaded
constexpr uint32_t SETUP_CASES = 0x060982A8u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x06098298u;
constexpr uint32_t PRE_CASES = 0x06098868u;  // s16 x 84: pre-step case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x06098864u;
constexpr uint32_t STEP_CASES = 0x06098DF4u;  // s16 x 84: sub-step case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098DE4u;
constexpr uint32_t F_060981A8 = 0x060981A8u;  // the actor routine
constexpr uint32_t F_060994A4 = 0x060994A4u;  // the stage's frame hook
constexpr uint32_t F_0609959C = 0x0609959Cu;  // kind E: set-up
constexpr uint32_t F_0609AD00 = 0x0609AD00u;  // kind E: command checks
constexpr uint32_t F_0609AF90 = 0x0609AF90u;  // kind E: flag-check dispatcher
constexpr uint32_t F_0609B004 = 0x0609B004u;  // kind E: motion step
constexpr uint32_t F_0609B08E = 0x0609B08Eu;  // kind E: reaction step
constexpr uint32_t F_0609B9C4 = 0x0609B9C4u;  // set-up of a kind: parameter block 0x0609354C
constexpr uint32_t F_0609BA06 = 0x0609BA06u;  // flag checks of the kind 0x0609354C
constexpr uint32_t F_0609BA48 = 0x0609BA48u;  // motion step of the kind 0x0609354C
constexpr uint32_t F_0609BA6A = 0x0609BA6Au;  // command recognisers of the kind 0x0609354C
constexpr uint32_t F_0609BE36 = 0x0609BE36u;  // reaction step of the kind 0x0609354C
constexpr uint32_t F_0609C260 = 0x0609C260u;  // set-up of a kind: parameter block 0x060935CC
constexpr uint32_t F_0609C26E = 0x0609C26Eu;  // flag checks of the kind 0x060935CC
constexpr uint32_t F_0609C2BC = 0x0609C2BCu;  // motion step of the kind 0x060935CC
constexpr uint32_t F_0609C2F6 = 0x0609C2F6u;  // command recognisers of the kind 0x060935CC
constexpr uint32_t F_0609C52A = 0x0609C52Au;  // reactions of the kind 0x060935CC
constexpr uint32_t F_0609C9F4 = 0x0609C9F4u;  // set-up of a kind: parameter block 0x0609368C
constexpr uint32_t F_0609CA02 = 0x0609CA02u;  // flag checks of the kind 0x0609368C
constexpr uint32_t F_0609CA46 = 0x0609CA46u;  // motion step of the kind 0x0609368C
constexpr uint32_t F_0609CAE0 = 0x0609CAE0u;  // per-frame routine of the kind 0x0609368C
constexpr uint32_t F_0609D080 = 0x0609D080u;  // set-up of a kind: parameter block 0x060936CC, scale 1.5
constexpr uint32_t F_0609D09E = 0x0609D09Eu;  // flag checks of the kind 0x060936CC
constexpr uint32_t F_0609D0E2 = 0x0609D0E2u;  // motion step of the kind 0x060936CC
constexpr uint32_t F_0609D1B8 = 0x0609D1B8u;  // per-frame routine of the kind 0x060936CC
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};
constexpr sh2_saves SAVES_060981A8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609947A{9, 8, SH2_PR, SH2_MACL};  // the first part of the common return
constexpr sh2_saves SAVES_06099482{14, 13, 12, 11, 10};      // its last part
constexpr sh2_saves SAVES_060994A4{14, 13, 12, 11, SH2_PR};  // then R4 (the record)

// Kind E: its set-up, action setters, checks, motion step and motion modes.
constexpr uint32_t F_060995AA = 0x060995AAu;     // kind E: action 23
constexpr uint32_t F_060995DC = 0x060995DCu;     // kind E: action 24
constexpr uint32_t F_0609960E = 0x0609960Eu;     // kind E: action 192
constexpr uint32_t F_0609963A = 0x0609963Au;     // kind E: action 52
constexpr uint32_t F_06099666 = 0x06099666u;     // kind E: action 170
constexpr uint32_t F_06099688 = 0x06099688u;     // kind E: action 162, 128.0 ahead
constexpr uint32_t F_06099708 = 0x06099708u;     // kind E: action 162, 256.0 ahead
constexpr uint32_t F_06099758 = 0x06099758u;     // kind E: action 162, 160.0 ahead
constexpr uint32_t F_060997A8 = 0x060997A8u;     // kind E: action 162, 384.0 ahead
constexpr uint32_t F_060997F8 = 0x060997F8u;     // kind E: action 176
constexpr uint32_t F_06099854 = 0x06099854u;     // kind E: action 217 for 64 points
constexpr uint32_t F_06099890 = 0x06099890u;     // kind E: motion mode 17
constexpr uint32_t F_06099B94 = 0x06099B94u;     // kind E: motion mode 28
constexpr uint32_t F_06099DA0 = 0x06099DA0u;     // kind E: motion mode 37
constexpr uint32_t F_0609A044 = 0x0609A044u;     // kind E: motion mode 32
constexpr uint32_t F_0609A356 = 0x0609A356u;     // kind E: motion mode 34
constexpr uint32_t F_0609A4C4 = 0x0609A4C4u;     // kind E: motion mode 35
constexpr uint32_t F_0609A7C4 = 0x0609A7C4u;     // kind E: motion mode 40
constexpr uint32_t F_0609AD22 = 0x0609AD22u;     // kind E: flag check of bit 0 (ground control)
constexpr uint32_t F_0609AE30 = 0x0609AE30u;     // kind E: flag check of bit 1 (commands and buttons)
constexpr uint32_t F_0609AF7A = 0x0609AF7Au;     // kind E: the check of bit 3 (R0 = 0)
constexpr uint32_t F_0609AF7E = 0x0609AF7Eu;     // kind E: the check of bit 2 (R0 = 0)
constexpr uint32_t F_0609AF8C = 0x0609AF8Cu;     // kind E: the check of bit 4 (R0 = 0)
constexpr sh2_saves SAVES_060995AA{14, SH2_PR};  // every kind E routine that saves R14 and PR
constexpr sh2_saves SAVES_0609AD22{14};
constexpr sh2_saves SAVES_0609AE30{14, 13, 12, SH2_PR};  // then a local word

// Kind E's computer control.
constexpr uint32_t F_0609B342 = 0x0609B342u;  // kind E's control: the decision routine
constexpr uint32_t F_0609B4BE = 0x0609B4BEu;  // kind E's control: the airborne control call
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;  // the airborne control: pushes R14, then 0609B4C2
constexpr uint32_t F_0609B4C2 = 0x0609B4C2u;  // the distance keeping step past its push of R14
constexpr sh2_saves SAVES_0609B102{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609B342{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two longwords

// Kind E's motion modes 17, 28 and 34.
constexpr uint32_t F_0609996C = 0x0609996Cu;                               // mode 17: the debris roll's test
constexpr sh2_saves SAVES_06099890{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // then a local word
constexpr sh2_saves SAVES_06099B94{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609A356{14, 13, SH2_PR, SH2_MACL};

// Kind E's motion modes 37 and 32.
constexpr sh2_saves SAVES_06099DA0{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609A044{14, 13, 12, SH2_PR, SH2_MACL};

// Kind E's motion mode 35.
constexpr sh2_saves SAVES_0609A4C4{14, 13, 12, 11, SH2_PR, SH2_MACL};

// Kind E's motion mode 40.
constexpr sh2_saves SAVES_0609A7C4{14, 13, 12, 11, SH2_PR, SH2_MACL};  // then a local word

// The first own kind (parameter block 0x0609354C): its hooks, movement check and action checks.
constexpr uint32_t F_0609B9D2 = 0x0609B9D2u;     // first kind: reaction 184 (action 184 on the floor)
constexpr uint32_t F_0609BA70 = 0x0609BA70u;     // first kind: movement check
constexpr uint32_t F_0609BC12 = 0x0609BC12u;     // first kind: ground action check
constexpr uint32_t F_0609BD5A = 0x0609BD5Au;     // first kind: airborne attack check
constexpr uint32_t F_0609BE88 = 0x0609BE88u;     // first kind: action 23
constexpr uint32_t F_0609BA80 = 0x0609BA80u;     // first kind: the movement check's exit to the setter at R3
constexpr uint32_t F_0609BE2E = 0x0609BE2Eu;     // first kind: R0 = 0, pops PR and R14, returns
constexpr uint32_t F_0609BEEC = 0x0609BEECu;     // first kind: action 24
constexpr sh2_saves SAVES_0609B9D2{14, SH2_PR};  // every own-kind routine that saves R14 and PR
constexpr sh2_saves SAVES_0609BA70{14};
constexpr sh2_saves SAVES_0609BC12{14, 13, 12, SH2_PR};  // then two words: the held word, its directions
constexpr sh2_saves SAVES_0609BD5A{SH2_PR};              // then a word: the held word

// The second own kind (parameter block 0x060935CC): its hooks, checks, action setters and mode 26.
constexpr uint32_t F_0609C318 = 0x0609C318u;  // second kind: movement check
constexpr uint32_t F_0609C408 = 0x0609C408u;  // second kind: ground action check
constexpr uint32_t F_0609C4EE = 0x0609C4EEu;  // second kind: airborne attack check
constexpr uint32_t F_0609C550 = 0x0609C550u;  // second kind: action 23
constexpr uint32_t F_0609C580 = 0x0609C580u;  // second kind: action 24
constexpr uint32_t F_0609C5B4 = 0x0609C5B4u;  // second kind: action 163
constexpr uint32_t F_0609C5F2 = 0x0609C5F2u;  // second kind: action 161
constexpr uint32_t F_0609C68C = 0x0609C68Cu;  // second kind: motion mode 26
constexpr sh2_saves SAVES_0609C318{14};
constexpr sh2_saves SAVES_0609C408{14, 13, SH2_PR};  // then a word: the held directions
constexpr sh2_saves SAVES_0609C4EE{SH2_PR};

// The own kinds' computer controls.
constexpr uint32_t F_0609C02E = 0x0609C02Eu;             // first kind's control: the attack decision
constexpr uint32_t F_0609C24C = 0x0609C24Cu;             // pops R9 to R14 and returns
constexpr uint32_t F_0609C80A = 0x0609C80Au;             // second kind's control: the close-range choices
constexpr sh2_saves SAVES_0609BF1A{14, 13, 12, SH2_PR};  // every own-kind control handler
constexpr sh2_saves SAVES_0609C02E{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr sh2_saves SAVES_0609C80A{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a word: the direction toward

// The flying kind (parameter block 0x0609368C) and the stationary kind (0x060936CC).
constexpr uint32_t F_0609CA80 = 0x0609CA80u;  // flying kind: the flight start
constexpr uint32_t F_0609CA9A = 0x0609CA9Au;  // flying kind: the attack check
constexpr uint32_t F_0609CC0C = 0x0609CC0Cu;  // flying kind: the attack (action 160)
constexpr uint32_t F_0609CC78 = 0x0609CC78u;  // flying kind: motion mode 26, the free flight
constexpr uint32_t F_0609D104 = 0x0609D104u;  // stationary kind: the turn check
constexpr uint32_t F_0609D152 = 0x0609D152u;  // stationary kind: the button check
constexpr uint32_t F_0609D1E8 = 0x0609D1E8u;  // jumps to the routine at R3
constexpr uint32_t F_0609D34E = 0x0609D34Eu;  // stationary kind's control: the attack decision
constexpr sh2_saves SAVES_0609CC78{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609D34E{14, 13, 12, 11, SH2_PR};  // then a word: the height distance

// The distance keeping step of the computer controls (entered at 0609B4BE with R0 = 124).
constexpr sh2_saves SAVES_0609B4C0{14, 13, 12, 11, 10, 9, 8, SH2_PR};

// The one-shot sprite object: its spawner and its handler.
constexpr uint32_t F_0609B6D4 = 0x0609B6D4u;  // the sprite object's handler
constexpr uint32_t F_0609B8CA = 0x0609B8CAu;  // its common exit: pops PR, R12, R13, R14 and returns
constexpr sh2_saves SAVES_0609B6D4{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609B8D4{14, 13, SH2_PR};

// Named by the shared bodies of guest/common.
constexpr uint32_t F_060995E4 = 0x060995E4u;  // kind E: action 24 from the delay slot of the reset's call
constexpr uint32_t F_06099616 = 0x06099616u;  // kind E: action 192 from the delay slot of the reset's call
constexpr uint32_t F_06099670 = 0x06099670u;  // kind E: action 170 past the reset
constexpr uint32_t F_06099770 = 0x06099770u;  // kind E: action 162, 160.0 ahead, past the reset
constexpr uint32_t F_060997F2 = 0x060997F2u;  // kind E: the setters' shared pop of PR and R14
constexpr uint32_t F_06099818 = 0x06099818u;  // kind E: action 176's stance and carried speed (R0, R4)
constexpr uint32_t F_06099866 = 0x06099866u;  // kind E: action 217 once the points are paid
constexpr uint32_t F_0609AD0C = 0x0609AD0Cu;  // kind E: the command checks past the standard ones (R6 = 8)
constexpr uint32_t F_0609B09E = 0x0609B09Eu;  // kind E: the reaction step's second store (R0, R3, R4 loaded)
constexpr uint32_t F_0609B102 = 0x0609B102u;  // kind E's control task: R3 = 48, then the chain
constexpr uint32_t F_0609B104 = 0x0609B104u;  // the chain: saves R14
constexpr uint32_t F_0609B106 = 0x0609B106u;  // saves R13
constexpr uint32_t F_0609B108 = 0x0609B108u;  // saves R12, then R13 = R4
constexpr uint32_t F_0609B10C = 0x0609B10Cu;  // saves R11
constexpr uint32_t F_0609B10E = 0x0609B10Eu;  // saves R10
constexpr uint32_t F_0609B110 = 0x0609B110u;  // saves R9
constexpr uint32_t F_0609B112 = 0x0609B112u;  // saves R8
constexpr uint32_t F_0609B114 = 0x0609B114u;  // saves PR, then the liveness test
constexpr uint32_t F_0609B138 = 0x0609B138u;  // the state machine (R1 = the event-mode byte)
constexpr uint32_t F_0609B2A0 = 0x0609B2A0u;  // state R0 stored, then the walk off's steps
constexpr uint32_t F_0609B480 = 0x0609B480u;  // the decision's anti-air button 4
constexpr uint32_t F_0609B48E = 0x0609B48Eu;  // the decision's anti-air jump attack
constexpr uint32_t F_0609B4C4 = 0x0609B4C4u;  // saves R12
constexpr uint32_t F_0609B4C6 = 0x0609B4C6u;  // saves R11
constexpr uint32_t F_0609B4C8 = 0x0609B4C8u;  // saves R10
constexpr uint32_t F_0609B4CA = 0x0609B4CAu;  // saves R9
constexpr uint32_t F_0609B4CC = 0x0609B4CCu;  // saves R8
constexpr uint32_t F_0609B4CE = 0x0609B4CEu;  // saves PR, then the step
constexpr uint32_t F_0609B4F2 = 0x0609B4F2u;  // the step's depth difference on
constexpr uint32_t F_0609B552 = 0x0609B552u;  // the step's X bit toward the opponent on
constexpr uint32_t F_0609B5C0 = 0x0609B5C0u;  // the step's depth bit on (R0 = the depth offset)
constexpr uint32_t F_0609B63A = 0x0609B63Au;  // the step's one-in-16 command
constexpr uint32_t F_0609B6A8 = 0x0609B6A8u;  // the step's far-band press
constexpr uint32_t F_0609B744 = 0x0609B744u;  // the handler's set-up
constexpr uint32_t F_0609B782 = 0x0609B782u;  // the set-up's last stores
constexpr uint32_t F_0609B7B2 = 0x0609B7B2u;  // the vertical scale
constexpr uint32_t F_0609B7E2 = 0x0609B7E2u;  // the frame load
constexpr uint32_t F_0609B80E = 0x0609B80Eu;  // the flip, pattern and placement
constexpr uint32_t F_0609B854 = 0x0609B854u;  // the screen test's lower Y bound
constexpr uint32_t F_0609B858 = 0x0609B858u;  // the screen test's upper Y bound
constexpr uint32_t F_0609B866 = 0x0609B866u;  // the draw
constexpr uint32_t F_0609B8B6 = 0x0609B8B6u;  // the free
constexpr uint32_t F_0609B8D4 = 0x0609B8D4u;  // the sprite object's spawner, R4 = the request
constexpr uint32_t F_0609B8E8 = 0x0609B8E8u;  // the spawner's allocation (R0 = the count)
constexpr uint32_t F_0609B8F8 = 0x0609B8F8u;  // past a successful allocation: R0 = 0, the clears, the copies
constexpr uint32_t F_0609B8FE = 0x0609B8FEu;  // the clears past the first
constexpr uint32_t F_0609B91A = 0x0609B91Au;  // the copies
constexpr uint32_t F_0609B92A = 0x0609B92Au;
constexpr uint32_t F_0609B94C = 0x0609B94Cu;
constexpr uint32_t F_060999B4 = 0x060999B4u;  // kind E: mode 17, the debris fields (R3, MACL, R4 = b)
constexpr uint32_t F_06099A48 = 0x06099A48u;  // kind E: mode 17, step 1 (R2 = the frame timer)
constexpr uint32_t F_06099AF0 = 0x06099AF0u;  // kind E: mode 17, the large object from its +156 store
constexpr uint32_t F_06099EC8 = 0x06099EC8u;  // mode 37 at the X speed's snap test (R0, R3)
constexpr uint32_t F_0609A52E = 0x0609A52Eu;  // mode 35 at its step-2 test (T, R11 = 0x1850, R12 = 0)
constexpr uint32_t F_0609A798 = 0x0609A798u;  // mode 35: the second missile's fields (R13, R14)
constexpr uint32_t F_06099BCA = 0x06099BCAu;  // mode 28's return (its frame pushed)
constexpr uint32_t F_0609A41E = 0x0609A41Eu;  // mode 34's child fields past its clears (R13, R2 = 0x1870)
constexpr uint32_t F_0609A488 = 0x0609A488u;  // mode 34's hold (R4 = the child, R3 = the facing byte)
constexpr uint32_t F_0609A0EC = 0x0609A0ECu;  // mode 32 at the source object's test (T = the timer is 0)
constexpr uint32_t F_0609A156 = 0x0609A156u;  // mode 32 at the source object's place (R13, R0 = 166, R2 = F)
}  // namespace st031
