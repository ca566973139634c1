// Fixed addresses of the stage overlay ST05VS.BIN (loaded at 0x06098000, above GAME.BIN): its image, its
// data by meaning, every code address its routines call, jump to or hand on (F_XXXXXXXX, named after
// the address), and the saves lists of its frame-building routines. GAME.BIN's addresses are in
// guest/game/game.h, the kernel's in guest/m_0krnl/m_0krnl.h.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace st05vs {
// Module image: the file's 34,576 bytes.
constexpr uint32_t IMAGE = 0x06098000u;
constexpr uint32_t IMAGE_END = 0x060A0710u;

// GAME.BIN's command tables of kind B's own recogniser slots.
constexpr uint32_t KIND_B_SLOT8 = 0x06092C50u;   // slot 8
constexpr uint32_t KIND_B_SLOT14 = 0x06092E96u;  // slot 14
constexpr uint32_t KIND_B_SLOT15 = 0x06092EAEu;  // slot 15

// Kind B.
constexpr sh2_saves SAVES_0609E824{14, SH2_PR};                            // every kind B setter
constexpr sh2_saves SAVES_0609EB9A{14, 13, 12, 11, 10, SH2_PR, SH2_MACL};  // then a halfword's word (dx)
constexpr sh2_saves SAVES_0609EDAC{14, SH2_PR};                            // the leap
constexpr sh2_saves SAVES_0609EE94{14, 13, SH2_PR, SH2_MACL};              // the throw
constexpr sh2_saves SAVES_0609EFEC{14, 13, SH2_PR};                        // the recogniser update

}  // namespace st05vs
