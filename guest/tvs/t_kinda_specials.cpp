// Kind A's shatter and full-gauge special, and the motion leaves of the child and model objects that
// TVS.BIN holds with the same code as VS.BIN. The special is the shared body with the value 0x0063 for
// the zfx2 copy, as VS.BIN writes it; TVS.BIN enters it only at its head. The shatter is TVS.BIN's own:
// its thirteen spawns are written out one after the other with the spawner in R12 (VS.BIN counts them
// in R12) and it has three entries inside the run of pieces.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

void eng_full_gauge_special(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_shatter_request(uint32_t q, uint32_t a);

SH2_SAME(0x0607C3A4, vs_0607BFCC)
SH2_SAME(0x0607C408, tvs_0607C408)
SH2_SAME(0x0607CA52, vs_0607C67A)

// 06081178: motion mode 29 of a kind-A fighter R4.
SH2_ENTRY void tvs_06081178(sh2_ctx *c) {
    eng_full_gauge_special(c, &tvs_reloc, 0x0063);
}

namespace {

// The shatter's pieces in the order they are made: x = fighter x + d x sx x kx, y = fighter y - sy x ky
// (d = 2 x facing - 1, sx and sy the drawn scales), the animation code and the spawn's return point.
struct shatter_piece {
    int32_t kx, ky;
    uint8_t code;
    uint32_t ret;
};
const shatter_piece SHATTER[13] = {
    {-0x800, 0x4800, 243, 0x06080614u},  {-0x1400, 0x4200, 244, 0x06080650u},
    {0x1000, 0x4200, 245, 0x0608068Cu},  {0, 0x3C00, 246, 0x060806C8u},
    {-0x1600, 0x3000, 247, 0x06080744u}, {0x1400, 0x3000, 248, 0x06080780u},
    {-0x1400, 0x2000, 249, 0x060807BCu}, {0x1400, 0x1C00, 250, 0x0608082Cu},
    {-0x400, 0x2000, 251, 0x0608085Cu},  {-0x2000, 0x1000, 252, 0x06080890u},
    {0xA00, 0x1000, 253, 0x060808CCu},   {-0x1400, 0x400, 255, 0x06080908u},
    {0x1C00, 0x400, 254, 0x06080944u},
};

uint32_t piece_x(uint32_t a, int32_t kx) {
    const int32_t d = 2 * (int32_t)(int8_t)rd8(a + act::FACING) - 1;
    return rd32(a + act::X) + (uint32_t)(d * (int32_t)rds16(a + act::SCALE_X)) * (uint32_t)kx;
}

// Pieces `first` to 12; the x of piece `first` is already in the request when `x_done`, and `sy` is the
// height scale its y is taken with. Before pieces 5 and 8 the guest's entries hand on R0 = 168 (the
// height scale's offset), before piece 5 also R3 = the height scale.
void shatter_pieces(sh2_ctx *c, uint32_t first, bool x_done, uint32_t sy) {
    for (uint32_t i = first; i < 13; ++i) {
        const shatter_piece &p = SHATTER[i];
        const uint32_t a = c->r[14], q = c->r[13];
        if (!x_done) wr32(q + 4, piece_x(a, p.kx));
        if (!x_done && (i == 4 || i == 7)) {
            c->r[0] = act::SCALE_Y;
            if (i == 4) c->r[3] = rd16(a + act::SCALE_Y);
        }
        if (!x_done || i != first) sy = (uint32_t)(int32_t)rds16(a + act::SCALE_Y);
        x_done = false;
        c->macl = sy * (uint32_t)p.ky;
        wr32(q + 8, rd32(a + act::HEIGHT) - c->macl);
        wr8(q + 52, p.code);
        c->r[4] = q;
        GCALL(c, c->r[12], p.ret);
    }
    wr16(c->r[14] + act::STATE, 2);
    pop_saves(c, tvs::SAVES_060805B4);
    RTS(c);
}

}  // namespace

// 060805B4: motion mode 17 of a kind-A fighter R4, the shatter: once its animation has ended, thirteen
// pieces of its own sprite over its drawn body, and its task ends. R11 = 0, R12 = the spawner, R13 = the
// request, R14 = the fighter.
SH2_ENTRY void tvs_060805B4(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060805B4);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if ((int8_t)rd8(a + act::ANIM_END) != 1) {
        pop_saves(c, tvs::SAVES_060805B4);
        RTS(c);
        return;
    }
    c->r[11] = 0;
    c->r[12] = tvs::F_060796A0;
    c->r[13] = tvs::EFFECT_REQUEST;
    eng_shatter_request(c->r[13], a);
    shatter_pieces(c, 0, false, 0);
}
// 06080720: the fifth piece on, its x in the request, R3 = the height scale.
SH2_ENTRY void tvs_06080720(sh2_ctx *c) {
    shatter_pieces(c, 4, true, (uint32_t)(int32_t)(int16_t)c->r[3]);
}
// 06080808: the eighth piece on, its x in the request.
SH2_ENTRY void tvs_06080808(sh2_ctx *c) {
    shatter_pieces(c, 7, true, (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_Y));
}
// 0608085C: the tenth piece on, after the ninth's spawn.
SH2_ENTRY void tvs_0608085C(sh2_ctx *c) {
    shatter_pieces(c, 9, false, 0);
}
