// Fixed addresses of the stage overlay ST091.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st091 {
// Module image: the file's 45,252 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A30C4u;

// The actor routine's kind tables (s16 offsets, one per kind) and the bases their offsets count from.
constexpr uint32_t SETUP_BASE = 0x060982C8u;
constexpr uint32_t SETUP_CASES = 0x060982D8u;  // s16 x 85: set-up case of each kind, from SETUP_BASE
constexpr uint32_t PRE_BASE = 0x06098894u;
constexpr uint32_t PRE_CASES = 0x06098898u;  // s16 x 84: per-frame case of each kind, from PRE_BASE
constexpr uint32_t STEP_BASE = 0x06098E14u;
constexpr uint32_t STEP_CASES = 0x06098E24u;  // s16 x 84: sub-step case of each kind, from STEP_BASE

// The stage entry's data (past the translated code).
constexpr uint32_t EMPTY_STEP = 0x060A1BCCu;   // interpreted routine called by the kind cases; also a list
constexpr uint32_t BG_NAME = 0x060A1BD8u;      // NUL-terminated name of the background container
constexpr uint32_t MAP_NAME = 0x060A1BE1u;     // NUL-terminated name of the screen set-up record's file
constexpr uint32_t SPRITE_NAME = 0x060A1BEDu;  // NUL-terminated name of the sprite-character file
constexpr uint32_t MESSAGES = 0x060A22D0u;     // the stage's message table
constexpr uint32_t COLOURS = 0x060A2304u;      // u16 x 256: the sprite characters' colours
constexpr uint32_t SPRITE_DATA = 0x060A2504u;  // the table GAME.BIN keeps at 0x060958E4
constexpr uint32_t SUBTASKS = 0x060A2AC0u;     // u32 per sub-task number: its handler
constexpr uint32_t PLACEMENT = 0x060A2B84u;    // list handed to GAME.BIN's system tasks
constexpr uint32_t SCREEN_FILE = 0x060F0000u;  // where the screen set-up record is loaded

constexpr uint32_t F_06098000 = 0x06098000u;  // the stage entry
constexpr uint32_t F_060981D8 = 0x060981D8u;  // the actor routine
constexpr uint32_t F_060994D4 = 0x060994D4u;  // the stage's frame hook
constexpr uint32_t F_0609A2B0 = 0x0609A2B0u;  // kind of set-up case 296: set-up
constexpr uint32_t F_0609AE34 = 0x0609AE34u;  // kind of case 336: command recognisers
constexpr uint32_t F_0609B3B4 = 0x0609B3B4u;  // kind of case 336: check routine
constexpr uint32_t F_0609B40E = 0x0609B40Eu;  // kind of case 336: motion routine
constexpr uint32_t F_0609B478 = 0x0609B478u;  // kind of case 336: reaction step
constexpr uint32_t F_0609B5D8 = 0x0609B5D8u;  // computer control: close-range pad decision
constexpr uint32_t F_0609B9B0 = 0x0609B9B0u;  // kind of set-up case 226: set-up
constexpr uint32_t F_0609BD46 = 0x0609BD46u;  // kind of case 236: command recognisers
constexpr uint32_t F_0609C158 = 0x0609C158u;  // kind of case 236: check routine
constexpr uint32_t F_0609C224 = 0x0609C224u;  // kind of case 236: motion routine
constexpr uint32_t F_0609C282 = 0x0609C282u;  // kind of case 236: reaction step
constexpr uint32_t F_0609C840 = 0x0609C840u;  // phased computer control: close-range pad decision
constexpr uint32_t F_0609CB78 = 0x0609CB78u;  // rider kind: set-up (set-up case 376)
constexpr uint32_t F_0609D29E = 0x0609D29Eu;  // rider kind: check routine
constexpr uint32_t F_0609D310 = 0x0609D310u;  // rider kind: motion routine
constexpr uint32_t F_0609D36C = 0x0609D36Cu;  // rider kind: reaction step (per-frame case 584)
constexpr uint32_t F_0609D658 = 0x0609D658u;  // kind of set-up case 356: set-up
constexpr uint32_t F_0609D96E = 0x0609D96Eu;  // kind of case 552: command recognisers
constexpr uint32_t F_0609DCD8 = 0x0609DCD8u;  // kind of case 552: check routine
constexpr uint32_t F_0609DD60 = 0x0609DD60u;  // kind of case 552: motion routine
constexpr uint32_t F_0609DDCE = 0x0609DDCEu;  // kind of case 552: reaction step
constexpr uint32_t F_0609E254 = 0x0609E254u;  // kind of set-up case 728: set-up
constexpr uint32_t F_0609F7AA = 0x0609F7AAu;  // kind of case 994: command recognisers
constexpr uint32_t F_0609FE4C = 0x0609FE4Cu;  // kind of case 994: check routine
constexpr uint32_t F_0609FEC8 = 0x0609FEC8u;  // kind of case 994: motion routine
constexpr uint32_t F_0609FF88 = 0x0609FF88u;  // kind of case 994: reaction step
constexpr uint32_t F_060A05BC = 0x060A05BCu;  // kind of set-up case 688: set-up
constexpr uint32_t F_060A0DC4 = 0x060A0DC4u;  // kind of case 930: command recognisers
constexpr uint32_t F_060A1368 = 0x060A1368u;  // kind of case 930: check routine
constexpr uint32_t F_060A13DC = 0x060A13DCu;  // kind of case 930: motion routine
constexpr uint32_t F_060A1452 = 0x060A1452u;  // kind of case 930: reaction step

constexpr sh2_saves SAVES_06098000{14, 13, 12, 11, 10, 9, SH2_PR};  // and R4 pushed below them
constexpr sh2_saves SAVES_060981D8{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_0609B4CC{14, 13, 12, SH2_PR};                // the computer-control sub-task
constexpr sh2_saves SAVES_0609B5D8{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // its decision, a longword below
constexpr sh2_saves SAVES_0609C322{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // the phased sub-task

}  // namespace st091
