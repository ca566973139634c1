// Fixed addresses of the stage overlay ST03VS.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st03vs {
// Module image.
constexpr uint32_t IMAGE = 0x06098000u;

// Character types 0x060935CC, 0x0609374C and 0x0609354C (their checks, reactions, motion steps and
// starters) and computer control tasks D and E.
constexpr sh2_saves SAVES_0609A72E{14, SH2_PR};
constexpr sh2_saves SAVES_0609A7DC{14, 13, SH2_PR};
constexpr sh2_saves SAVES_0609A8EC{14, SH2_PR};
constexpr sh2_saves SAVES_0609A948{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves SAVES_0609AAAC{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and 8 bytes of locals
constexpr sh2_saves SAVES_0609AD60{14, 13};                            // what the shared epilogue pops
constexpr sh2_saves SAVES_0609AD82{14, SH2_PR};
constexpr sh2_saves SAVES_0609ADD0{14, SH2_PR};
constexpr sh2_saves SAVES_0609AE0A{14, SH2_PR};
constexpr sh2_saves SAVES_0609AF1C{14, SH2_PR};  // and a 4-byte local
constexpr sh2_saves SAVES_0609B002{SH2_PR};
constexpr sh2_saves SAVES_0609B064{14, SH2_PR};  // every action starter of type 0x060935CC
constexpr sh2_saves SAVES_0609B144{14, SH2_PR};
constexpr sh2_saves SAVES_0609B214{14, 13, 12, SH2_PR};
constexpr sh2_saves SAVES_0609B31E{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // and a 4-byte local
constexpr sh2_saves SAVES_0609B516{14, SH2_PR};
constexpr sh2_saves SAVES_0609B54A{14, SH2_PR};
constexpr sh2_saves SAVES_0609B58C{14, SH2_PR};
constexpr sh2_saves SAVES_0609B5B4{14};
constexpr sh2_saves SAVES_0609B756{14, 13, 12, SH2_PR};  // and 8 bytes of locals
constexpr sh2_saves SAVES_0609B89E{SH2_PR};              // and a 4-byte local
constexpr sh2_saves SAVES_0609B934{14, SH2_PR};
constexpr sh2_saves SAVES_0609B97A{14, SH2_PR};
constexpr sh2_saves SAVES_0609B9CC{14, SH2_PR};
constexpr sh2_saves SAVES_0609BA30{14, SH2_PR};
constexpr uint32_t F_0609A09A = 0x0609A09Au;  // type 0x0609374C: starts action 32
constexpr uint32_t F_0609A0CC = 0x0609A0CCu;  // type 0x0609374C: own reaction 184
constexpr uint32_t F_0609A21C = 0x0609A21Cu;  // type 0x0609374C: motion mode 26
constexpr uint32_t F_0609A25A = 0x0609A25Au;  // type 0x0609374C: motion mode 27
constexpr uint32_t F_0609A2C4 = 0x0609A2C4u;  // type 0x0609374C: motion mode 28
constexpr uint32_t F_0609A326 = 0x0609A326u;  // type 0x0609374C: motion mode 29
constexpr uint32_t F_0609A386 = 0x0609A386u;  // type 0x0609374C: movement interpreter
constexpr uint32_t F_0609A4F2 = 0x0609A4F2u;  // type 0x0609374C: attack interpreter; R0 = 1 started
constexpr uint32_t F_0609A672 = 0x0609A672u;  // type 0x0609374C: air attack interpreter; R0 = 1 started
constexpr uint32_t F_0609A6E4 = 0x0609A6E4u;  // type 0x0609374C: special-sequence interpreter; R0 = 1 started
constexpr uint32_t F_0609A72E = 0x0609A72Eu;  // type 0x0609374C: per-sub-step checks
constexpr uint32_t F_0609AAAC = 0x0609AAACu;  // control task E: its close-range decision, R4 = the record
constexpr uint32_t F_0609AD82 = 0x0609AD82u;  // type 0x060935CC: per-sub-step checks
constexpr uint32_t F_0609AE2C = 0x0609AE2Cu;  // type 0x060935CC: ground movement input
constexpr uint32_t F_0609AF1C = 0x0609AF1Cu;  // type 0x060935CC: attack input; R0 = 0 when nothing started
constexpr uint32_t F_0609B002 = 0x0609B002u;  // type 0x060935CC: air attack input; R0 = 1 started
constexpr uint32_t F_0609B064 = 0x0609B064u;  // type 0x060935CC: run start
constexpr uint32_t F_0609B094 = 0x0609B094u;  // type 0x060935CC: back hop
constexpr uint32_t F_0609B0C8 = 0x0609B0C8u;  // type 0x060935CC: leap attack 163
constexpr uint32_t F_0609B106 = 0x0609B106u;  // type 0x060935CC: leap attack 161
constexpr uint32_t F_0609B138 = 0x0609B138u;  // the long R2 at R14 + R0 + 12, PR and R14 popped, the facing
constexpr uint32_t F_0609B1A0 = 0x0609B1A0u;  // leap motion (mode 26) of actor R4
constexpr uint32_t F_0609B31E = 0x0609B31Eu;  // control task D: its close-range decision, R4 = the record
constexpr uint32_t F_0609B516 = 0x0609B516u;  // type 0x0609354C: own reaction 184
constexpr uint32_t F_0609B54A = 0x0609B54Au;  // type 0x0609354C: check sequence
constexpr uint32_t F_0609B5B4 = 0x0609B5B4u;  // type 0x0609354C: movement check
constexpr uint32_t F_0609B756 = 0x0609B756u;  // type 0x0609354C: ground attack check; R0 = 1 started
constexpr uint32_t F_0609B89E = 0x0609B89Eu;  // type 0x0609354C: air attack check; R0 = 1 started
constexpr uint32_t F_0609B9CC = 0x0609B9CCu;  // type 0x0609354C: run start
constexpr uint32_t F_0609BA30 = 0x0609BA30u;  // type 0x0609354C: back step

}  // namespace st03vs
