// Fixed addresses of the stage overlay ST061.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st061 {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A3338u;  // 45,880 bytes

// The stage entry, the actor routine and the frame hook: data and routines.
constexpr uint32_t BG_NAME = 0x060A1D2Cu;      // NUL-terminated name of the background container
constexpr uint32_t SCREEN_NAME = 0x060A1D35u;  // NUL-terminated name of the screen set-up file
constexpr uint32_t SPRITE_NAME = 0x060A1D41u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t COLOURS = 0x060A24F8u;      // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x060A26F8u;  // the word the sprite loader keeps
constexpr uint32_t MESSAGES = 0x060A24B8u;     // the stage's message table
constexpr uint32_t SUBTASKS = 0x060A2C60u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A2D28u;    // data block handed to GAME.BIN's system tasks
constexpr uint32_t EMPTY_STEP = 0x060A1D20u;   // interpreted kind routine with nothing to do
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up file is loaded
constexpr uint32_t SETUP_CASES = 0x060982ACu;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t SETUP_BASE = 0x0609829Cu;
constexpr uint32_t PRE_CASES = 0x0609886Cu;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t PRE_BASE = 0x06098868u;
constexpr uint32_t STEP_CASES = 0x06098DF8u;  // s16 x 84: motion case of each kind, from STEP_BASE
constexpr uint32_t STEP_BASE = 0x06098DE8u;
constexpr uint32_t F_060981AC = 0x060981ACu;  // the actor routine
constexpr uint32_t F_0609947E = 0x0609947Eu;  // the actor routine's shared epilogue
constexpr uint32_t F_060994A8 = 0x060994A8u;  // the stage's frame hook
constexpr uint32_t F_06099D82 = 0x06099D82u;  // scripted command of actor slot R4, record R5, index R6
constexpr uint32_t F_0609A5F8 = 0x0609A5F8u;  // kind set-up
constexpr uint32_t F_0609A606 = 0x0609A606u;  // kind A check routine
constexpr uint32_t F_0609A654 = 0x0609A654u;  // kind A motion routine
constexpr uint32_t F_0609A68E = 0x0609A68Eu;  // kind A command recognisers
constexpr uint32_t F_0609A8C2 = 0x0609A8C2u;  // kind A reaction step
constexpr uint32_t F_0609AD8C = 0x0609AD8Cu;  // kind set-up
constexpr uint32_t F_0609B122 = 0x0609B122u;  // kind B command recognisers
constexpr uint32_t F_0609B534 = 0x0609B534u;  // kind B check routine
constexpr uint32_t F_0609B600 = 0x0609B600u;  // kind B motion routine
constexpr uint32_t F_0609B65E = 0x0609B65Eu;  // kind B reaction step
constexpr uint32_t F_0609BF54 = 0x0609BF54u;  // kind C set-up
constexpr uint32_t F_0609D4AA = 0x0609D4AAu;  // kind C command recognisers
constexpr uint32_t F_0609DC14 = 0x0609DC14u;  // kind C check routine
constexpr uint32_t F_0609DC84 = 0x0609DC84u;  // kind C motion routine
constexpr uint32_t F_0609DD44 = 0x0609DD44u;  // kind C reaction step
constexpr uint32_t F_0609E3A8 = 0x0609E3A8u;  // kind set-up
constexpr uint32_t F_0609F8FE = 0x0609F8FEu;  // kind D command recognisers
constexpr uint32_t F_0609FFA0 = 0x0609FFA0u;  // kind D check routine
constexpr uint32_t F_060A001C = 0x060A001Cu;  // kind D motion routine
constexpr uint32_t F_060A00DC = 0x060A00DCu;  // kind D reaction step
constexpr uint32_t F_060A0710 = 0x060A0710u;  // kind set-up
constexpr uint32_t F_060A0F18 = 0x060A0F18u;  // per-frame routine, second
constexpr uint32_t F_060A14BC = 0x060A14BCu;  // check routine
constexpr uint32_t F_060A1530 = 0x060A1530u;  // motion routine
constexpr uint32_t F_060A15A6 = 0x060A15A6u;  // per-frame routine, first
constexpr uint32_t EV2_STATES = 0x06099654u;  // s16 x 11: event 2's state code, from EV2_BASE
constexpr uint32_t EV2_BASE = 0x06099620u;
constexpr uint32_t COMMANDS = 0x06099E28u;  // s16 x 17: the code of commands 2..18, from COMMAND_BASE
constexpr uint32_t COMMAND_BASE = 0x06099E16u;
constexpr sh2_saves SAVES_060994A8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 16 bytes of locals
constexpr sh2_saves SAVES_06099D82{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then 24 bytes of locals
constexpr sh2_saves SAVES_0609A8E8{14, SH2_PR};                        // every kind A and B setter
constexpr uint32_t F_0609A8E8 = 0x0609A8E8u;                           // kind A: action 23
constexpr uint32_t F_0609A918 = 0x0609A918u;                           // kind A: action 24
constexpr uint32_t F_0609A94C = 0x0609A94Cu;                           // kind A: action 163, the short leap
constexpr uint32_t F_0609A98A = 0x0609A98Au;                           // kind A: action 161, the long leap
constexpr uint32_t F_0609AD9A = 0x0609AD9Au;                           // kind B: action 23
constexpr uint32_t F_0609ADD0 = 0x0609ADD0u;                           // kind B: action 24
constexpr uint32_t F_0609AEF4 = 0x0609AEF4u;                           // kind B: action 168
constexpr uint32_t F_0609AF2C = 0x0609AF2Cu;                           // kind B: action 171
constexpr uint32_t F_0609AF64 = 0x0609AF64u;                           // kind B: action 169
constexpr uint32_t F_0609AFA2 = 0x0609AFA2u;                           // kind B: action 216, the rush
constexpr uint32_t F_0609B4C0 = 0x0609B4C0u;                           // R0 = 1
constexpr sh2_saves SAVES_0609A7A0{14, 13, SH2_PR};                    // then a word for the direction bits
constexpr sh2_saves SAVES_0609A886{SH2_PR};                            // kind A's air attack check
constexpr sh2_saves SAVES_0609B2D0{14, 13, 12, 11, SH2_PR};            // kind B's attack check
constexpr sh2_saves SAVES_0609B45C{SH2_PR};                            // then a word for the held word
constexpr sh2_saves SAVES_0609B4CE{14, 13, SH2_PR};                    // kind B's command check
constexpr uint32_t F_0609A6B0 = 0x0609A6B0u;                           // kind A's move check
constexpr uint32_t F_0609A7A0 = 0x0609A7A0u;                           // kind A's attack check
constexpr uint32_t F_0609A886 = 0x0609A886u;                           // kind A's air attack check
constexpr uint32_t F_0609AA24 = 0x0609AA24u;                           // kind A's motion mode 26
constexpr uint32_t F_0609AE0A = 0x0609AE0Au;                           // kind B: action 32
constexpr uint32_t F_0609AE3C = 0x0609AE3Cu;                           // kind B: action 11
constexpr uint32_t F_0609AE68 = 0x0609AE68u;                           // kind B: action 64
constexpr uint32_t F_0609AE94 = 0x0609AE94u;                           // kind B: action 184
constexpr uint32_t F_0609AFD8 = 0x0609AFD8u;                           // kind B's motion mode 26
constexpr uint32_t F_0609B04C = 0x0609B04Cu;                           // kind B's motion mode 27
constexpr uint32_t F_0609B082 = 0x0609B082u;                           // kind B's motion mode 28
constexpr uint32_t F_0609B0E4 = 0x0609B0E4u;                           // kind B's motion mode 29
constexpr uint32_t F_0609B144 = 0x0609B144u;                           // kind B's move check
constexpr uint32_t F_0609B2D0 = 0x0609B2D0u;                           // kind B's attack check
constexpr uint32_t F_0609B45C = 0x0609B45Cu;                           // kind B's air attack check
constexpr uint32_t F_0609B4CE = 0x0609B4CEu;                           // kind B's command check
constexpr sh2_saves SAVES_0609A606{14, SH2_PR};          // kind A's and B's check, motion and reaction steps
constexpr sh2_saves SAVES_0609B534{14, 13, SH2_PR};      // kind B's check routine
constexpr uint32_t F_0609ABA2 = 0x0609ABA2u;             // the pursuit control's attack input choice
constexpr sh2_saves SAVES_0609AA98{14, 13, 12, SH2_PR};  // the pursuit control task
constexpr sh2_saves SAVES_0609ABA2{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the direction word
constexpr uint32_t F_060A1724 = 0x060A1724u;  // the attack step of a computer control, R4 = its record
constexpr sh2_saves SAVES_0609A41A{14, 13, 12, SH2_PR};          // the yielding-opponent control task
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, SH2_PR};  // then R4, then two stack arguments
constexpr sh2_saves SAVES_060981AC{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099482{14, 13, 12, 11, 10, 9, 8};  // past MACL and PR
constexpr sh2_saves SAVES_0609948E{14};                        // the last word

}  // namespace st061
