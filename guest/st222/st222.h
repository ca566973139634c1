// Fixed addresses of the stage overlay ST222.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st222 {
// Module image: the file's 65,836 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A812Cu;

// The scene controller: the stage's scene hook, its two scenes and the closing flash.
constexpr uint32_t F_060994F4 = 0x060994F4u;  // the scene hook, R4 = the event_record
constexpr sh2_saves SAVES_060994F4{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // then a 16-byte frame
constexpr uint32_t SCENE1_BASE = 0x0609994Cu;   // a scene-1 handler = this + its offset
constexpr uint32_t SCENE1_CASES = 0x06099974u;  // i16 x 27: the scene-1 handler offsets by sub-state
constexpr uint32_t F_0609A088 = 0x0609A088u;    // scripted slot step: R4 = slot, R5 = record, R6 = selector
}  // namespace st222
