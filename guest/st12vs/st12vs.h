// Fixed addresses of the stage overlay ST12VS.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st12vs {
// Module image: the file's 41,208 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A20F8u;

// The stage entry and its data (the data area follows the code; its contents come from the disc).
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // then the load address R4
constexpr uint32_t SCREEN = 0x060F0000u;                            // where the screen-layout file is loaded
constexpr uint32_t PROGRESS = 0x060A1730u;     // the stage progress data block (GAME.BIN's task data)
constexpr uint32_t BG_NAME = 0x060A173Cu;      // name of the background container file
constexpr uint32_t SCREEN_NAME = 0x060A1746u;  // name of the screen-layout file
constexpr uint32_t MESSAGES = 0x060A1FBCu;     // the stage's message table
constexpr uint32_t SUBTASKS = 0x060A2034u;     // the stage's sub-task handler table

// The actor routine and its three kind tables (i16 per kind, a case = base + its offset).
constexpr uint32_t F_060981CC = 0x060981CCu;  // the actor routine, R4 = the actor
constexpr sh2_saves SAVES_060981CC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr uint32_t SETUP_BASE = 0x060982BCu;   // a set-up case = this + its offset
constexpr uint32_t SETUP_CASES = 0x060982CCu;  // i16 x 85
constexpr uint32_t PRE_BASE = 0x06098888u;     // a per-frame case = this + its offset
constexpr uint32_t PRE_CASES = 0x0609888Cu;    // i16 x 84
constexpr uint32_t STEP_BASE = 0x06098E08u;    // a sub-step case = this + its offset
constexpr uint32_t STEP_CASES = 0x06098E18u;   // i16 x 84
// The first address of the data area: no code, the kind tables' empty cases call it (interpreted).
constexpr uint32_t EMPTY_STEP = 0x060A1730u;
constexpr uint32_t F_06099434 = 0x06099434u;  // the actor routine: the next state, then the exit

// The per-frame stage routine, its scripts and their helpers.
constexpr uint32_t F_060994C8 = 0x060994C8u;  // the level of a new opponent: 40 + |random below the levels|
constexpr sh2_saves SAVES_060994C8{14, SH2_PR};
constexpr uint32_t F_06099508 = 0x06099508u;  // the stage's frame hook, R4 = the system task record
constexpr sh2_saves SAVES_06099508{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 76 bytes of locals
constexpr uint32_t F_06099D12 = 0x06099D12u;  // actor command routine: R4 = slot, R5 = the task record
constexpr sh2_saves SAVES_06099D12{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a local word
constexpr uint32_t COMMAND_BASE = 0x06099D84u;   // a command's body = this + its displacement
constexpr uint32_t COMMAND_CASES = 0x06099D8Cu;  // i16 x 10: the displacements of commands 2 to 11
constexpr uint32_t WAVE_KINDS = 0x060A2014u;     // u32 x 5: the opponents' kind entries
constexpr uint32_t WAVE_WORDS = 0x060A2028u;     // i16 x 5: their sub-task selectors

// The kinds' set-ups (their parameter blocks and scales).
constexpr uint32_t F_0609A038 = 0x0609A038u;  // 0609358C, 1.0
constexpr uint32_t F_0609B200 = 0x0609B200u;  // 06093F4C, 1.0
constexpr uint32_t F_0609C844 = 0x0609C844u;  // 060937CC, 1.0
constexpr uint32_t F_0609E7C4 = 0x0609E7C4u;  // 06093E4C, 1.0
constexpr uint32_t F_0609FA24 = 0x0609FA24u;  // 06093BCC, 1.5

// Fighter kind A: its action starters (R4 = the actor; saves R14 and PR), motion modes, command
// handlers and recognisers.
constexpr sh2_saves SAVES_0609C852{14, SH2_PR};  // every starter's frame
constexpr uint32_t F_0609C852 = 0x0609C852u;     // action 23, motion mode 26, X speed 96.0
constexpr uint32_t F_0609C880 = 0x0609C880u;     // action 24, motion mode 26, X speed -96.0
constexpr uint32_t F_0609C8AE = 0x0609C8AEu;     // action 50, motion mode 27, the next depth line
constexpr uint32_t F_0609C980 = 0x0609C980u;     // action 216, motion mode 28
constexpr uint32_t F_0609C9A8 = 0x0609C9A8u;     // action 160, motion mode 29 (speeds kept)
constexpr uint32_t F_0609C9CA = 0x0609C9CAu;     // action 160, motion mode 30 (speeds kept)
constexpr uint32_t F_0609C9EC = 0x0609C9ECu;     // action 168, motion mode 31
constexpr uint32_t F_0609CA14 = 0x0609CA14u;     // 16 points: action 218, motion mode 32
constexpr uint32_t F_0609CA4A = 0x0609CA4Au;     // 32 points: action 217, motion mode 33, range 0
constexpr uint32_t F_0609CA84 = 0x0609CA84u;     // 32 points: action 217, motion mode 33, range 1
constexpr uint32_t F_0609CAD8 = 0x0609CAD8u;     // 32 points: action 217, motion mode 33, range 2
constexpr uint32_t F_0609CB14 = 0x0609CB14u;     // motion mode 26
constexpr uint32_t F_0609CCAA = 0x0609CCAAu;     // motion mode 27
constexpr uint32_t F_0609CE6C = 0x0609CE6Cu;     // motion mode 16
constexpr sh2_saves SAVES_0609CB14{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // then 8 bytes of locals
constexpr sh2_saves SAVES_0609CCAA{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // then 8 bytes of locals
constexpr sh2_saves SAVES_0609CE6C{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // then 12 bytes of locals
constexpr uint32_t F_0609D0FA = 0x0609D0FAu;                                     // motion mode 28
constexpr sh2_saves SAVES_0609D0FA{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL};     // then a local word
constexpr uint32_t F_0609D38E = 0x0609D38Eu;                                     // motion mode 29
constexpr uint32_t F_0609D664 = 0x0609D664u;                                     // motion mode 30
constexpr sh2_saves SAVES_0609D38E{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then the spark counter
constexpr uint32_t F_0609D984 = 0x0609D984u;                                     // motion mode 31
constexpr sh2_saves SAVES_0609D984{14, 13, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609DB0A = 0x0609DB0Au;  // motion mode 32
constexpr sh2_saves SAVES_0609DB0A{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609DD54 = 0x0609DD54u;  // motion mode 33
constexpr sh2_saves SAVES_0609DD54{14, 13, SH2_PR};
constexpr uint32_t F_0609DF0E = 0x0609DF0Eu;  // the basic move chooser (check bit 0)
constexpr sh2_saves SAVES_0609DF0E{14};
constexpr uint32_t F_0609E062 = 0x0609E062u;                 // the request and button handler (check bit 1)
constexpr sh2_saves SAVES_0609E062{14, 13, 12, 11, SH2_PR};  // then 8 bytes of locals
constexpr uint32_t F_0609E1EE = 0x0609E1EEu;                 // the special-move handler (check bit 2)
constexpr sh2_saves SAVES_0609E1EE{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609DEEC{14, SH2_PR};
constexpr sh2_saves SAVES_0609E298{14, SH2_PR};
constexpr sh2_saves SAVES_0609E2F0{14, SH2_PR};

// Fighter kind A's control task and its decision step.
constexpr uint32_t F_0609E3BA = 0x0609E3BAu;  // the control task's handler, R4 = the task block
constexpr sh2_saves SAVES_0609E3BA{14, 13, 12, SH2_PR};
constexpr uint32_t F_0609E4BA = 0x0609E4BAu;  // the decision step, R4 = the task block
constexpr sh2_saves SAVES_0609E4BA{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes of locals

// Fighter kind B: its action starters (R4 = the actor; saves R14 and PR), command input, ground moves,
// movement requests and motion modes.
constexpr sh2_saves SAVES_0609E7D2{14, SH2_PR};  // every starter's frame
constexpr uint32_t F_0609E7D2 = 0x0609E7D2u;     // action 23, motion mode 19, X speed 5.0
constexpr uint32_t F_0609E804 = 0x0609E804u;     // action 24, motion mode 21, the back hop
constexpr uint32_t F_0609E83E = 0x0609E83Eu;     // action 168, motion mode 26, crouched, facing by the pad
constexpr uint32_t F_0609E8A4 = 0x0609E8A4u;     // action 216, motion mode 27, X speed 8.0
constexpr uint32_t F_0609E8D6 = 0x0609E8D6u;     // action 217, motion mode 27, X speed 8.0
constexpr uint32_t F_0609E940 = 0x0609E940u;     // points +244 / 16: action 220, motion mode 28
constexpr uint32_t F_0609E98C = 0x0609E98Cu;     // 64 points: action 219, motion mode 29
constexpr sh2_saves SAVES_0609EFEE{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609F078{14};
constexpr sh2_saves SAVES_0609F1EE{14, 13, 12, 11, SH2_PR};
constexpr uint32_t F_0609F282 = 0x0609F282u;  // kind B's button table (the movement requests' rest)
constexpr uint32_t F_0609F334 = 0x0609F334u;  // kind B's air check (held: ST071.BIN's kind C, 0x1A5C higher)
constexpr uint32_t F_0609F392 = 0x0609F392u;  // kind B's special-move executor
constexpr sh2_saves SAVES_0609F392{14, 13, 12, SH2_PR};
constexpr uint32_t F_0609F5B2 = 0x0609F5B2u;  // kind B's computer-control task, R4 = its record
constexpr sh2_saves SAVES_0609F5B2{14, 13, 12, SH2_PR};
constexpr uint32_t F_0609F6DC = 0x0609F6DCu;                           // its input step
constexpr sh2_saves SAVES_0609F6DC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a local word
constexpr uint32_t F_0609E9CA = 0x0609E9CAu;                           // kind B's motion mode 26
constexpr sh2_saves SAVES_0609E9CA{14, 13, SH2_PR, SH2_MACL};
constexpr uint32_t F_0609EB48 = 0x0609EB48u;  // kind B's motion mode 27
constexpr sh2_saves SAVES_0609EB48{14, SH2_PR};
constexpr uint32_t F_0609EC40 = 0x0609EC40u;                       // kind B's motion mode 28
constexpr uint32_t F_0609EE8E = 0x0609EE8Eu;                       // kind B's motion mode 29
constexpr sh2_saves SAVES_0609EC40{14, 13, 12, SH2_PR, SH2_MACL};  // then a local word (both modes)

// Fighter kind D: its action starters, choosers and motion modes.
constexpr uint32_t F_0609A0B6 = 0x0609A0B6u;  // the idle action 32
constexpr uint32_t F_0609A0E8 = 0x0609A0E8u;  // the idle action 11
constexpr uint32_t F_0609A114 = 0x0609A114u;  // the idle action 64
constexpr uint32_t F_0609A046 = 0x0609A046u;  // action 23, motion mode 19, X speed 4.0
constexpr uint32_t F_0609A07C = 0x0609A07Cu;  // action 24, the back hop
constexpr uint32_t F_0609A140 = 0x0609A140u;  // action 184 (pending reaction 184)
constexpr uint32_t F_0609A1A0 = 0x0609A1A0u;  // action 168, the carried speed first
constexpr uint32_t F_0609A1D8 = 0x0609A1D8u;  // action 171, the carried speed first
constexpr uint32_t F_0609A210 = 0x0609A210u;  // action 169, the carried speed first
constexpr uint32_t F_0609A24E = 0x0609A24Eu;  // action 216, motion mode 29, X speed 8.0
constexpr uint32_t F_0609A284 = 0x0609A284u;  // motion mode 26
constexpr uint32_t F_0609A2F8 = 0x0609A2F8u;  // motion mode 27
constexpr uint32_t F_0609A32E = 0x0609A32Eu;  // motion mode 28
constexpr uint32_t F_0609A390 = 0x0609A390u;  // motion mode 29
constexpr uint32_t F_0609A3F0 = 0x0609A3F0u;  // the basic move chooser (check bit 0x01)
constexpr uint32_t F_0609A57C = 0x0609A57Cu;  // the ground attack chooser (check bit 0x02)
constexpr uint32_t F_0609A708 = 0x0609A708u;  // the velocity-keeping attack chooser (check bit 0x08)
constexpr uint32_t F_0609A77A = 0x0609A77Au;  // the special move chooser (check bit 0x04)
constexpr sh2_saves SAVES_0609A3F0{14};
constexpr sh2_saves SAVES_0609A57C{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609A708{SH2_PR};                            // then 8 bytes of locals
constexpr sh2_saves SAVES_0609A77A{13, 14, SH2_PR};                    // R13 pushed first
constexpr sh2_saves SAVES_0609AEC8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then two local words
constexpr sh2_saves SAVES_0609A9AA{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr uint32_t F_0609AEC8 = 0x0609AEC8u;  // the computer pad input, R4 = the control task record
constexpr sh2_saves SAVES_0609A3CE{14, SH2_PR};
constexpr sh2_saves SAVES_0609A7E0{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609A8AC{14, SH2_PR};
constexpr sh2_saves SAVES_0609A90A{14, SH2_PR};

// Fighter kind C: its motion modes, choosers, own reaction and command recognisers.
constexpr uint32_t F_0609B272 = 0x0609B272u;  // kind C's own reaction (pending reaction 184)
constexpr uint32_t F_0609B20E = 0x0609B20Eu;  // action 23, motion mode 19, X speed 4.0
constexpr uint32_t F_0609B240 = 0x0609B240u;  // action 24, motion mode 19, X speed -2.0
constexpr uint32_t F_0609B2A6 = 0x0609B2A6u;  // action 216, motion mode 26
constexpr uint32_t F_0609B2EC = 0x0609B2ECu;  // action 217, motion mode 26
constexpr uint32_t F_0609B370 = 0x0609B370u;  // action 218, motion mode 27
constexpr uint32_t F_0609B3A2 = 0x0609B3A2u;  // action 219, motion mode 28
constexpr uint32_t F_0609B3D4 = 0x0609B3D4u;  // action 220, motion mode 2
constexpr uint32_t F_0609B400 = 0x0609B400u;  // 64 points: action 221, motion mode 29
constexpr uint32_t F_0609B436 = 0x0609B436u;  // motion mode 26
constexpr uint32_t F_0609B544 = 0x0609B544u;  // motion mode 27
constexpr sh2_saves SAVES_0609B544{14, SH2_PR};
constexpr uint32_t F_0609B628 = 0x0609B628u;  // motion mode 28
constexpr sh2_saves SAVES_0609B628{14, SH2_PR};
constexpr uint32_t F_0609B710 = 0x0609B710u;                                     // motion mode 29
constexpr sh2_saves SAVES_0609B710{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then a local word
constexpr uint32_t F_0609BA4E = 0x0609BA4Eu;  // the basic move chooser (check bit 0x01)
constexpr uint32_t F_0609BC0E = 0x0609BC0Eu;  // the ground attack chooser (check bit 0x02)
constexpr uint32_t F_0609BDA6 = 0x0609BDA6u;  // the velocity-keeping attack chooser (check bit 0x08)
constexpr uint32_t F_0609BE2C = 0x0609BE2Cu;  // the special-move chooser (check bit 0x04)
constexpr uint32_t F_0609C224 = 0x0609C224u;  // the close-range control step, R4 = the control task record
constexpr sh2_saves SAVES_0609C224{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 8 bytes of locals
constexpr sh2_saves SAVES_0609C0FA{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609BA00{13, 14, SH2_PR};  // R13 pushed first
constexpr sh2_saves SAVES_0609BA4E{14};
constexpr sh2_saves SAVES_0609BC0E{14, 13, 12, 11, SH2_PR};  // then a local word
constexpr sh2_saves SAVES_0609BDA6{SH2_PR};                  // then a local word
constexpr sh2_saves SAVES_0609BE2C{12, 13, 14, SH2_PR};      // R12 pushed first; then four local words
constexpr sh2_saves SAVES_0609BFDC{14, SH2_PR};
constexpr sh2_saves SAVES_0609C04A{14, SH2_PR};
constexpr sh2_saves SAVES_0609C0A8{14, SH2_PR};

// The fighter kinds' routines the kind tables call (R4 = the actor).
constexpr uint32_t F_0609A3CE = 0x0609A3CEu;     // kind D: command recognisers
constexpr uint32_t F_0609A7E0 = 0x0609A7E0u;     // kind D: check-flag step
constexpr uint32_t F_0609A8AC = 0x0609A8ACu;     // kind D: motion step
constexpr uint32_t F_0609A90A = 0x0609A90Au;     // kind D: reaction step
constexpr uint32_t F_0609BA00 = 0x0609BA00u;     // kind C: command recognisers
constexpr uint32_t F_0609BFDC = 0x0609BFDCu;     // kind C: check-flag step
constexpr uint32_t F_0609C04A = 0x0609C04Au;     // kind C: motion step
constexpr uint32_t F_0609C0A8 = 0x0609C0A8u;     // kind C: reaction step
constexpr uint32_t F_0609DEEC = 0x0609DEECu;     // kind A: command recognisers
constexpr uint32_t F_0609E298 = 0x0609E298u;     // kind A: check-flag step
constexpr uint32_t F_0609E2F0 = 0x0609E2F0u;     // kind A: motion step
constexpr uint32_t F_0609E3AA = 0x0609E3AAu;     // kind A: reaction step
constexpr uint32_t F_0609EFEE = 0x0609EFEEu;     // kind B: command recognisers
constexpr uint32_t F_0609F496 = 0x0609F496u;     // kind B: check-flag step
constexpr uint32_t F_0609F502 = 0x0609F502u;     // kind B: motion step
constexpr uint32_t F_0609F560 = 0x0609F560u;     // kind B: reaction step
constexpr uint32_t F_060A0AB4 = 0x060A0AB4u;     // kind E: command recognisers
constexpr sh2_saves SAVES_060A0AB4{14, SH2_PR};  // kind E: the recognisers, the input checks
constexpr uint32_t F_0609FA66 = 0x0609FA66u;     // kind E: action 161 (held starter)
constexpr uint32_t F_0609FA98 = 0x0609FA98u;     // kind E: action 176 (held starter)
constexpr uint32_t F_0609FABA = 0x0609FABAu;     // kind E: action 216, 64 points (held starter)
constexpr uint32_t F_060A0AD6 = 0x060A0AD6u;     // kind E: the movement check
constexpr sh2_saves SAVES_060A0AD6{14};
constexpr uint32_t F_060A0B34 = 0x060A0B34u;  // the guard tail: R14 popped, action 44 by R7, else 40
constexpr uint32_t F_060A0C72 = 0x060A0C72u;  // kind E: the attack check
constexpr sh2_saves SAVES_060A0C72{14, 13, 12, SH2_PR};  // then the held directions' halfword
constexpr uint32_t F_060A0D8E = 0x060A0D8Eu;             // kind E: the bit-3 check
constexpr sh2_saves SAVES_060A0D8E{SH2_PR};              // then the held word's halfword
constexpr uint32_t F_060A0E3A = 0x060A0E3Au;             // kind E: the special-move executor
constexpr sh2_saves SAVES_060A0E3A{14, 13, SH2_PR};
constexpr uint32_t F_060A0E94 = 0x060A0E94u;                               // kind E: check-flag step
constexpr uint32_t F_060A0F0C = 0x060A0F0Cu;                               // kind E: motion step
constexpr uint32_t F_060A0F6E = 0x060A0F6Eu;                               // kind E: reaction step
constexpr uint32_t F_0609FAFC = 0x0609FAFCu;                               // kind E: motion mode 17, the exit
constexpr sh2_saves SAVES_0609FAFC{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // then a local word
constexpr uint32_t F_0609FE18 = 0x0609FE18u;  // kind E: motion mode 26, the strike of action 161
constexpr sh2_saves SAVES_0609FE18{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_060A03A6{14, SH2_PR, SH2_MACL};  // kind E: motion mode 27 (held)
constexpr uint32_t F_060A04B0 = 0x060A04B0u;               // kind E: motion mode 28
constexpr sh2_saves SAVES_060A04B0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then the charge step
constexpr sh2_saves SAVES_0609FAF8{14};       // the tails that pop R14 alone
constexpr uint32_t F_060A0FF4 = 0x060A0FF4u;  // kind E's computer-control task, R4 = its record
constexpr sh2_saves SAVES_060A0FF4{14, 13, 12, 11, 10, 9, 8, SH2_PR};
constexpr uint32_t F_060A11C4 = 0x060A11C4u;                           // its input step
constexpr sh2_saves SAVES_060A11C4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then three local longs
// The stage's effect object (212 bytes, GAME.BIN's effect sprite set): its handler and spawner.
constexpr uint32_t F_060A1460 = 0x060A1460u;  // the handler, R4 = the object
constexpr sh2_saves SAVES_060A1460{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_060A1640 = 0x060A1640u;  // the spawner, R4 = the object description
constexpr sh2_saves SAVES_060A1640{14, 13, SH2_PR};
}  // namespace st12vs
