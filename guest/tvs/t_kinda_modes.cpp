// Kind A's motion modes 38 to 40: the shared routines of the sixth kind (guest/common/eng_kind6_spawns.cpp)
// with their pieces' runs looked for from task record 11 on, where the shared copies start at 176; mode
// 40 also entered inside its lines, past the first long of the line request.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_kind6_mode38_from(sh2_ctx *, const sh2_reloc *, uint32_t, uint32_t);
void eng_kind6_mode39_from(sh2_ctx *, const sh2_reloc *, uint32_t, uint32_t);
void eng_kind6_mode40_from(sh2_ctx *, const sh2_reloc *, uint32_t, uint32_t);

namespace {
constexpr uint32_t FIRST_RECORD = 11;  // kind A's runs are looked for from task record 11 on
}  // namespace

// 0608D1E4: mode 38 of fighter R4, the spiral of pieces.
SH2_ENTRY void tvs_0608D1E4(sh2_ctx *c) {
    eng_kind6_mode38_from(c, &tvs_reloc, vs::F_0608CE0C, FIRST_RECORD);
}
// 0608D40C: mode 39 of fighter R4, the companion, the ring and the jump.
SH2_ENTRY void tvs_0608D40C(sh2_ctx *c) {
    eng_kind6_mode39_from(c, &tvs_reloc, vs::F_0608D034, FIRST_RECORD);
}
// 0608D7BC: mode 40 of fighter R4, the lines and the stream of pieces.
SH2_ENTRY void tvs_0608D7BC(sh2_ctx *c) {
    eng_kind6_mode40_from(c, &tvs_reloc, vs::F_0608D3E4, FIRST_RECORD);
}
// 0608D824: mode 40 inside its lines (the frame and the locals pushed): R14 = the fighter, R13 = the line
// request with +0 written, R11 = the pieces' factor, R2 = the fighter's y, R1 = 0x4800 x its height
// factor.
SH2_ENTRY void tvs_0608D824(sh2_ctx *c) {
    eng_kind6_mode40_from(c, &tvs_reloc, vs::F_0608D44C, FIRST_RECORD);
}
