// Kind 060CD080 played by the computer: the controller task (the shared shape, ending in the decision
// by a jump) and the decision: on the ground the bands of the x distance (button 1 within 32.0, button
// 4 within 48.0, then with the direction toward the opponent within 80.0 and 96.0), a held jump toward
// it in one call of sixteen between 96.0 and 128.0; else three air rules. A press then faces the
// opponent.
#include "guest/common/eng.h"
#include "guest/common/eng_cc7e4_shape.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr kinds_c4444_cpu CPU{
    0x060CD594u, 0x060CD5D2u, 0x060CD5DAu, 0x060CD5FAu, 0x060CD604u, vs::F_060CD62A, 0};

}  // namespace

// The controller task (R4 = the record).
SH2_BODY(eng_060CD520, vs::F_060CD520)
void eng_060CD520(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kinds_c4444_controller(c, m, CPU);
}

namespace {

const sh2_saves &SDEC = vs::SAVES_060CD62A;

constexpr uint32_t F16 = 0x100000, F32 = 0x200000, F48 = 0x300000, F64 = 0x400000, F80 = 0x500000,
                   F96 = 0x600000, F128 = 0x800000;

bool lt(uint32_t v, uint32_t limit) {
    return (int32_t)v < (int32_t)limit;
}

void dec_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, SDEC);
    RTS(c);
}

}  // namespace

// The decision of record R4: R14 = O its object, R13 = N the nearest opponent, R11 = the absolute value,
// R12 = dx, R10 = dy, R9 = dz; [SP] = the direction toward N (0x80 when O's x is less, else 0x40). The
// comparisons are signed but for the 128.0 test and the 48.0, 80.0 and 96.0 bands, which are unsigned.
SH2_BODY(eng_060CD62A, vs::F_060CD62A)
void eng_060CD62A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t held = 0, pressed = 0;
    push_saves(c, SDEC);
    c->r[15] -= 4;
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06070050), img(m, 0x060CD642u));
    if ((c->r[0] & 0xFFu) == 0) return dec_leave(c);
    c->r[11] = k0::F_0601BBBC;
    GCALL_ARGS(c, c->r[11], img(m, 0x060CD652u), rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[11], img(m, 0x060CD660u), rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[10] = c->r[0];
    GCALL_ARGS(c, c->r[11], img(m, 0x060CD66Eu), rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[9] = c->r[0];
    if ((int32_t)c->r[9] > (int32_t)F16) return dec_leave(c);
    wr32(c->r[15], (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x0080u : 0x0040u);
    if (kinds_c4444_grounded(c->r[14]) && kinds_c4444_grounded(c->r[13])) {
        if ((int32_t)c->r[12] <= (int32_t)F96) goto bands;
        if (c->r[12] >= F128) goto air;
        GRANDOM(c, img(m, 0x060CD6BAu));
        if ((c->r[0] & 0x0Fu) == 0) {
            wr16(c->r[14] + act::HELD, rd32(c->r[15]) | 0x0010u);
            return dec_leave(c);
        }
    bands:
        if (lt(c->r[12], F32)) {
            held = 0, pressed = 0x0001u;
            goto press;
        }
        if (c->r[12] < F48) {
            held = 0, pressed = 0x0004u;
            goto press;
        }
        if (c->r[12] < F80) {
            held = rd32(c->r[15]), pressed = 0x0001u;
            goto press;
        }
        if (c->r[12] < F96) {
            held = rd32(c->r[15]), pressed = 0x0004u;
            goto press;
        }
    }
air : {
    const uint32_t o = c->r[14], n = c->r[13], dx = c->r[12], dy = c->r[10];
    const int32_t ho = (int32_t)rd32(o + act::HEIGHT), hn = (int32_t)rd32(n + act::HEIGHT);
    held = 0;
    if (kinds_c4444_grounded(o) && kinds_c4444_airborne(n) && lt(dx, F64) && lt(dy, F48)) {
        pressed = 0x0004u;
    } else if (ho < hn && lt(dx, F80) && lt(dy, F80)) {
        pressed = 0x0001u;
    } else if (kinds_c4444_airborne(o) && kinds_c4444_airborne(n) && hn < ho && lt(dx, F96) && lt(dy, F64)) {
        pressed = 0x0004u;
    } else {
        return dec_leave(c);
    }
}
press:
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, img(m, vs::F_0606FFF6), img(m, 0x060CD802u), c->r[14], c->r[13]);
    dec_leave(c);
}
