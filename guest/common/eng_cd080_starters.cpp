// Character kind 060CD080: its six action starters (the dash 23, the back hop 24, the jump attacks 163
// and 161 in mode 26, the gauge moves 217 and 216 in mode 5) and its motion mode 26, the jump arc. None
// of the starters clears the speeds as a whole: what a starter does not write keeps its value.
#include "guest/common/eng.h"
#include "guest/common/eng_cc7e4_shape.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t N = K24_NONE;
// first return point, action, mode, +272, momentum, speed clear, +278, floor, vx, vy, ay, +212, cost, facing
constexpr kinds_c4444_start S_23{0x060CD37Au, 23,          19, 0, false, false, false,
                                 false,       0x00040000u, 0,  N, true,  0,     false};
constexpr kinds_c4444_start S_24{0x060CD3AAu, 24,          21,          0,       false, false, false,
                                 false,       0xFFFC8000u, 0xFFFC0000u, 0x4000u, false, 0,     false};
constexpr kinds_c4444_start S_163{0x060CD3DEu, 163,         26,          0,       true,  false, false,
                                  false,       0x00030000u, 0xFFFD0000u, 0x4000u, false, 0,     true};
constexpr kinds_c4444_start S_161{0x060CD41Cu, 161,         26,          0,       true,  false, false,
                                  false,       0x00040000u, 0xFFFC0000u, 0x4000u, false, 0,     true};
constexpr kinds_c4444_start S_217{0x060CD45Cu, 217, 5, 0, false, false, true,
                                  false,       N,   N, N, false, 20,    false};
constexpr kinds_c4444_start S_216{0x060CD48Au, 216, 5, 0, false, false, true,
                                  false,       N,   N, N, false, 16,    false};

}  // namespace

// 23/19, the dash at 4.0 (y speed 0, +212 cleared).
SH2_BODY(eng_060CD370, vs::F_060CD370)
void eng_060CD370(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kinds_c4444_starter(c, m, S_23);
}

// 24/21, the back hop: -3.5 in x, rising at 4.0, gravity 0.25.
SH2_BODY(eng_060CD3A0, vs::F_060CD3A0)
void eng_060CD3A0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kinds_c4444_starter(c, m, S_24);
}

// 163/26 with the momentum, the short jump attack: 3.0 ahead, rising at 3.0, gravity 0.25; then the
// facing from the held pad.
SH2_BODY(eng_060CD3D4, vs::F_060CD3D4)
void eng_060CD3D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kinds_c4444_starter(c, m, S_163);
}

// 161/26 with the momentum, the long jump attack: 4.0 ahead, rising at 4.0, gravity 0.25; then the
// facing from the held pad.
SH2_BODY(eng_060CD412, vs::F_060CD412)
void eng_060CD412(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kinds_c4444_starter(c, m, S_161);
}

// 217/5 for 20 gauge points, taken without a test (the word wraps). 060CD452 is entered with R14
// already pushed and pushes PR.
SH2_BODY(eng_060CD450, vs::F_060CD450, vs::F_060CD452)
void eng_060CD450(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    kinds_c4444_starter(c, m, S_217, entry == vs::F_060CD452 ? 1 : 0);
}

// 216/5 for 16 gauge points, taken without a test.
SH2_BODY(eng_060CD47E, vs::F_060CD47E)
void eng_060CD47E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kinds_c4444_starter(c, m, S_216);
}

// Mode 26, the jump arc (leaf): x along the facing (any non-zero facing moves toward smaller x), the
// gravity added to the y speed and the new speed to y; once y is past the ground (strictly greater) the
// landing, by a jump (it puts y on the ground).
SH2_BODY(eng_060CD4AC, vs::F_060CD4AC)
void eng_060CD4AC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[2] = rd32(c->r[4] + act::X);
    c->r[3] = rd32(c->r[4] + act::VX);
    c->r[0] = act::FACING;
    if (rd8(c->r[4] + c->r[0]) == 0)
        c->r[2] += c->r[3];
    else
        c->r[2] -= c->r[3];
    wr32(c->r[4] + act::X, c->r[2]);
    c->r[3] = rd32(c->r[4] + act::VHEIGHT) + rd32(c->r[4] + act::AHEIGHT);
    wr32(c->r[4] + act::VHEIGHT, c->r[3]);
    c->r[2] = rd32(c->r[4] + act::HEIGHT) + c->r[3];
    wr32(c->r[4] + act::HEIGHT, c->r[2]);
    c->r[3] = rd32(c->r[4] + act::FLOOR);
    if ((int32_t)c->r[2] > (int32_t)c->r[3]) GJUMP(c, img(m, vs::F_0606BDB8));
    RTS(c);
}
