// Fixed addresses of the stage overlay ST153.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st153 {
// Module image: the file's 37,444 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A1244u;

// The stage entry's data, the actor routine's kind tables and the routine its unused cases call.
constexpr uint32_t SETUP_BASE = 0x0609828Cu;
constexpr uint32_t SETUP_CASES = 0x0609829Cu;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098858u;
constexpr uint32_t PRE_CASES = 0x0609885Cu;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098DD8u;
constexpr uint32_t STEP_CASES = 0x06098DE8u;   // s16 x 84: sub-step case of each kind, from STEP_BASE
constexpr uint32_t EMPTY = 0x0609EFFCu;        // interpreted routine (R4 = the actor), no result used
constexpr uint32_t BG_NAME = 0x0609F008u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x0609F011u;     // NUL-terminated name of the map file
constexpr uint32_t SPRITE_NAME = 0x0609F01Du;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A070Cu;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A07B4u;      // u16 x 256: colour entries 0x700-0x7FF
constexpr uint32_t SPRITE_DATA = 0x060A09B4u;  // the stage record the sprite loader keeps
constexpr uint32_t SUBTASKS = 0x060A0EA4u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A0F04u;    // stage record handed to GAME.BIN's system tasks
constexpr uint32_t MAP_FILE = 0x060F0000u;     // where the map file is loaded
constexpr uint32_t THIRD_IMAGE = 0x25E50000u;  // zfx2 VRAM: the background's third image part
constexpr uint32_t DIM = 0xFFA0u;              // the display-effect task's colour offset (-96)

constexpr uint32_t F_0609819C = 0x0609819Cu;  // the actor routine
constexpr uint32_t F_06099498 = 0x06099498u;  // the stage's frame hook
constexpr uint32_t F_06099F38 = 0x06099F38u;  // the events' slot step
constexpr uint32_t F_0609A69C = 0x0609A69Cu;  // the beam fighter: parameter block
constexpr uint32_t F_0609B220 = 0x0609B220u;  // the beam fighter: command recognisers
constexpr uint32_t F_0609B7A0 = 0x0609B7A0u;  // the beam fighter: check step
constexpr uint32_t F_0609B7FA = 0x0609B7FAu;  // the beam fighter: motion step
constexpr uint32_t F_0609B864 = 0x0609B864u;  // the beam fighter: reaction step
constexpr uint32_t F_0609B8B8 = 0x0609B8B8u;  // the computer-control task C of record R4
constexpr uint32_t F_0609BD9C = 0x0609BD9Cu;  // parameter block of a plain kind
constexpr uint32_t F_0609BDAA = 0x0609BDAAu;  // the kind-change kind: parameter block
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // the halfword store at R4 + R0
constexpr uint32_t F_0609BDE4 = 0x0609BDE4u;  // the kind-change sequence (motion mode 26)
constexpr uint32_t F_0609C0D4 = 0x0609C0D4u;  // the kind-change kind: motion step
constexpr uint32_t F_0609C0EC = 0x0609C0ECu;  // an empty per-frame step
constexpr uint32_t F_0609C0F0 = 0x0609C0F0u;  // parameter block of the case past the tail
constexpr uint32_t F_0609C0FE = 0x0609C0FEu;  // the destruction sequence's starter
constexpr uint32_t F_0609C3A6 = 0x0609C3A6u;  // the destructible kind: parameter block and home
constexpr uint32_t F_0609C3DC = 0x0609C3DCu;  // the destructible kind: motion step
constexpr uint32_t F_0609C600 = 0x0609C600u;  // the destructible kind: per-frame step
constexpr uint32_t F_0609C660 = 0x0609C660u;  // the flyer: parameter block
constexpr uint32_t F_0609C704 = 0x0609C704u;  // the flyer: the flight's starter (action 52)
constexpr uint32_t F_0609C7F8 = 0x0609C7F8u;  // the flyer: the shot stream's starter (action 217)
constexpr uint32_t F_0609C894 = 0x0609C894u;  // the flyer: the first dive's starter (action 224)
constexpr uint32_t F_0609C8DC = 0x0609C8DCu;  // the flyer: the second dive's starter (action 224)
constexpr uint32_t F_0609D304 = 0x0609D304u;  // the flyer: command recognisers
constexpr uint32_t F_0609D7C0 = 0x0609D7C0u;  // the flyer: check step
constexpr uint32_t F_0609D826 = 0x0609D826u;  // the flyer: motion step
constexpr uint32_t F_0609D8AE = 0x0609D8AEu;  // the flyer: reaction step
constexpr uint32_t F_0609DFCC = 0x0609DFCCu;  // the rush fighter: parameter block
constexpr uint32_t F_0609E314 = 0x0609E314u;  // the rush fighter: command recognisers
constexpr uint32_t F_0609E70C = 0x0609E70Cu;  // the rush fighter: check step
constexpr uint32_t F_0609E7BC = 0x0609E7BCu;  // the rush fighter: motion step
constexpr uint32_t F_0609E824 = 0x0609E824u;  // the rush fighter: reaction step

// The frames that the routines' shared exits pop.
constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};               // the stage entry's
constexpr sh2_saves SAVES_0609819C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine
constexpr sh2_saves SAVES_060993F0{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the actor routine's, past MACL
constexpr sh2_saves SAVES_0609946E{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // the actor routine's
constexpr sh2_saves SAVES_06099498{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // the stage hook
constexpr sh2_saves SAVES_06099F38{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // the slot step
constexpr sh2_saves SAVES_0609A6AA{14, SH2_PR};                        // the beam fighter's action starters'
constexpr sh2_saves SAVES_0609B26E{14};                                // the movement decision's
constexpr sh2_saves SAVES_0609B854{14};                                // the last word
constexpr sh2_saves SAVES_0609B864{14, SH2_PR};                        // the beam fighter's reaction step
constexpr sh2_saves SAVES_0609B998{14, 13, 12, SH2_PR};                // the computer-control task C
constexpr sh2_saves SAVES_0609B9C4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its close-range step, then a word
constexpr sh2_saves SAVES_0609BA80{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its close-range step, then a word
constexpr sh2_saves SAVES_0609BDE4{14, 13, 12, 11, 10, 9, SH2_PR};     // the kind-change sequence
constexpr sh2_saves SAVES_0609BDE4_FIRST{14, 13};                      //   (R14 and R13 first)
constexpr sh2_saves SAVES_0609C24C{14, 13, 12, SH2_PR, SH2_MACL};      // the destruction, then a longword
constexpr sh2_saves SAVES_0609CBC0{14, 13, SH2_PR, SH2_MACL};  // the flyer's shot stream, then 8 bytes
constexpr sh2_saves SAVES_0609C7C8{14, SH2_PR};                // the flyer's single shot starter
constexpr sh2_saves SAVES_0609CDD6{14, 13};
constexpr sh2_saves SAVES_0609CFE8{14, 13, 12, SH2_PR};  // the flyer's flight, then a longword
constexpr sh2_saves SAVES_0609D8A0{14, SH2_PR};
constexpr sh2_saves SAVES_0609DF96{14, 13, 12, 11, 10, 9, 8};
constexpr sh2_saves SAVES_0609D8BE{14, 13, 12, SH2_PR};  // control task A
constexpr sh2_saves SAVES_0609D520{14, 13, 12, SH2_PR};  // the flyer's movement decision (a held body)
constexpr uint32_t F_0609DA8C = 0x0609DA8Cu;  // control task A's attack choice, R4 = the control record
constexpr sh2_saves SAVES_0609DA8C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack choice, then two words
constexpr uint32_t F_0609DD8A = 0x0609DD8Au;  // control task A's keep-away choice, R4 = the control record
constexpr sh2_saves SAVES_0609DD8A{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its keep-away choice
constexpr sh2_saves SAVES_0609E876{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // control task B
constexpr uint32_t F_0609ED1C = 0x0609ED1Cu;  // control task B's attack choice, R4 = the control record
constexpr sh2_saves SAVES_0609E36E{14};

// Named by the shared bodies of guest/common.
constexpr uint32_t F_0609B866 = 0x0609B866u;  // the routine its head at 0609B864 runs on into
}  // namespace st153
