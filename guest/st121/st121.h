// Fixed addresses of the stage overlay ST121.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st121 {
// Module image: the file's 35,124 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A0934u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x060982D0u;
constexpr uint32_t SETUP_CASES = 0x060982E0u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x0609889Cu;
constexpr uint32_t PRE_CASES = 0x060988A0u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098E1Cu;
constexpr uint32_t STEP_CASES = 0x06098E2Cu;  // s16 x 84: sub-step case of each kind, from STEP_BASE

// The stage entry's data (past the translated code).
constexpr uint32_t EMPTY_STEP = 0x0609FD98u;   // interpreted routine called by the kind cases; also a script
constexpr uint32_t BG_NAME = 0x0609FF30u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x0609FF39u;     // NUL-terminated name of the screen set-up record's file
constexpr uint32_t SPRITE_NAME = 0x0609FF45u;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x0609FF70u;     // the stage's message table
constexpr uint32_t COLOURS = 0x0609FF78u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A0178u;  // the table GAME.BIN keeps at 0x060958E4
constexpr uint32_t SUBTASKS = 0x060A0648u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A0704u;    // list handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up record is loaded
constexpr uint32_t THIRD_IMAGE = 0x25E55000u;  // where the background's third picture goes

constexpr uint32_t F_06098000 = 0x06098000u;  // the stage entry
constexpr uint32_t F_060981E0 = 0x060981E0u;  // the actor routine
constexpr uint32_t F_060994DC = 0x060994DCu;  // the stage's frame hook
constexpr uint32_t F_06099748 = 0x06099748u;  // the event slot step: slot R4, event record R5
constexpr uint32_t F_06099900 = 0x06099900u;  // set-up case 558: the fighter kind's block and scale
constexpr uint32_t F_0609A282 = 0x0609A282u;  // fighter kind: motion mode 27, the airborne attack
constexpr uint32_t F_0609A990 = 0x0609A990u;  // fighter kind: command recognisers
constexpr uint32_t F_0609AD70 = 0x0609AD70u;  // fighter kind: check routine
constexpr uint32_t F_0609ADE8 = 0x0609ADE8u;  // fighter kind: motion routine
constexpr uint32_t F_0609AE4A = 0x0609AE4Au;  // fighter kind: reaction step
constexpr uint32_t F_0609AED0 = 0x0609AED0u;  // the beamer's computer-control task of record R4
constexpr uint32_t F_0609B0A0 = 0x0609B0A0u;  // its attack decision
constexpr uint32_t F_0609B51C = 0x0609B51Cu;  // the sprite effect from the spawn description R4; R0 = it or 0
constexpr uint32_t F_0609B60C = 0x0609B60Cu;  // set-up case 226: block and scale
constexpr uint32_t F_0609B9A2 = 0x0609B9A2u;  // second kind: command recognisers
constexpr uint32_t F_0609BDB4 = 0x0609BDB4u;  // second kind: check routine
constexpr uint32_t F_0609BE80 = 0x0609BE80u;  // second kind: motion routine
constexpr uint32_t F_0609BEDE = 0x0609BEDEu;  // second kind: reaction step
constexpr uint32_t F_0609BF7E = 0x0609BF7Eu;  // the dasher's computer-control task of record R4
constexpr uint32_t F_0609C49C = 0x0609C49Cu;  // its attack decision
constexpr uint32_t F_0609C7D4 = 0x0609C7D4u;  // set-up case 648: block and scale
constexpr uint32_t F_0609CFD4 = 0x0609CFD4u;  // third kind: command recognisers
constexpr uint32_t F_0609D5B0 = 0x0609D5B0u;  // third kind: check routine
constexpr uint32_t F_0609D61E = 0x0609D61Eu;  // third kind: motion routine
constexpr uint32_t F_0609D67C = 0x0609D67Cu;  // third kind: reaction step
constexpr uint32_t F_0609D6CE = 0x0609D6CEu;  // the glider's computer-control task of record R4
constexpr uint32_t F_0609D7F8 = 0x0609D7F8u;  // its attack decision
constexpr uint32_t F_0609DE18 = 0x0609DE18u;  // set-up case 316: block and scale
constexpr uint32_t F_0609F4C0 = 0x0609F4C0u;  // fourth kind: command recognisers
constexpr uint32_t F_0609F86C = 0x0609F86Cu;  // fourth kind: check routine
constexpr uint32_t F_0609F8C4 = 0x0609F8C4u;  // fourth kind: motion routine
constexpr uint32_t F_0609F97E = 0x0609F97Eu;  // fourth kind: reaction step
constexpr uint32_t F_0609F98E = 0x0609F98Eu;  // the conjurer's computer-control task of record R4
constexpr uint32_t F_0609FA8E = 0x0609FA8Eu;  // its attack decision

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then the load address R4
constexpr sh2_saves SAVES_060981E0{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609990E{14, SH2_PR};  // the fighter kind's setters
// The fighter's end, then a local word:
constexpr sh2_saves SAVES_060999D8{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_06099CF4{14, 13, 12, 11, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609A282{14, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609A38C{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};  // then the charge step
constexpr sh2_saves SAVES_060994DC{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // then a local word
constexpr sh2_saves SAVES_06099748{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // then a local word
constexpr sh2_saves SAVES_0609AED0{14, 13, 12, 11, 10, 9, 8, SH2_PR};            // the beamer's control task
constexpr sh2_saves SAVES_0609B0A0{14, 13, 12, 11,
                                   10, 9,  8,  SH2_PR};  // its attack decision, then three words
constexpr sh2_saves SAVES_0609D6CE{14, 13, 12, SH2_PR};  // the glider's control task
constexpr sh2_saves SAVES_0609D6CE_FIRST{14, 13};        //   (R14 and R13 first, the rest at 0609D6D2)
constexpr sh2_saves SAVES_0609F98E{14, 13, SH2_PR};      // the conjurer's control task
constexpr sh2_saves SAVES_0609FA8E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack decision, then two words
constexpr sh2_saves SAVES_0609BF7E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the dasher's control task
constexpr sh2_saves SAVES_0609C49C{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its attack decision, then two words
}  // namespace st121
