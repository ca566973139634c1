// Kind 060CC7E4 played by the computer: the controller task (the shared shape: the decision called,
// then the guard input by a jump) and the decision, which presses from the distances to the nearest
// opponent: on the ground the jump toward it now and then between 128.0 and 160.0, the standing or low
// attacks within 96.0; against an opponent in the air, from above or from below the air rules.
#include "guest/common/eng.h"
#include "guest/common/eng_cc7e4_shape.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr kinds_c4444_cpu CPU{0x060CCDA2u, 0x060CCDECu,    0x060CCDF6u, 0x060CCE00u,
                              0x060CCE0Au, vs::F_060CCE4E, 0x060CCE16u};

}  // namespace

// The controller task (R4 = the record).
SH2_BODY(eng_060CCD3A, vs::F_060CCD3A)
void eng_060CCD3A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    kinds_c4444_controller(c, m, CPU);
}

namespace {

const sh2_saves &SDEC = vs::SAVES_060CCE4E;

constexpr int32_t F16 = 0x100000, F48 = 0x300000, F64 = 0x400000, F80 = 0x500000, F96 = 0x600000,
                  F128 = 0x800000, F160 = 0xA00000;

void dec_leave(sh2_ctx *c) {
    pop_saves(c, SDEC);
    RTS(c);
}

// The held and newly pressed words, then the turn toward the opponent (R4 = O, R5 = P) and the end.
void dec_press(sh2_ctx *c, const sh2_reloc *m, uint32_t held, uint32_t pressed) {
    wr16(c->r[14] + act::HELD, held);
    wr16(c->r[14] + act::PRESSED, pressed);
    GCALL_ARGS(c, img(m, vs::F_0606FFF6), img(m, 0x060CD05Cu), c->r[14], c->r[13]);
    dec_leave(c);
}

}  // namespace

// The decision of record R4: R14 = O its object, R13 = P the nearest opponent, R9 = the absolute value,
// R12 = |dx|, R11 = |dy|, R10 = |dz|. Nothing unless the chance test passes and P is within 16.0 in
// depth.
SH2_BODY(eng_060CCE4E, vs::F_060CCE4E)
void eng_060CCE4E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SDEC);
    c->r[14] = rd32(c->r[4] + ctl::ACTOR);
    c->r[13] = rd32(c->r[4] + ctl::OPPONENT);
    c->r[9] = k0::F_0601BBBC;
    GCALL_ARGS(c, img(m, vs::F_06070050), img(m, 0x060CCE62u), c->r[14]);
    if ((c->r[0] & 0xFFu) == 0) return dec_leave(c);
    GCALL_ARGS(c, c->r[9], img(m, 0x060CCE74u), rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X));
    c->r[12] = c->r[0];
    GCALL_ARGS(c, c->r[9], img(m, 0x060CCE82u), rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT));
    c->r[11] = c->r[0];
    GCALL_ARGS(c, c->r[9], img(m, 0x060CCE90u), rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH));
    c->r[10] = c->r[0];
    if ((int32_t)c->r[10] > F16) return dec_leave(c);
    const int32_t dx = (int32_t)c->r[12];
    if (kinds_c4444_grounded(c->r[14]) && kinds_c4444_grounded(c->r[13])) {
        // Between 128.0 and 160.0 one call in sixteen holds the jump toward P (no button, no turn).
        if (dx > F128 && dx < F160) {
            GRANDOM(c, img(m, 0x060CCEC4u));
            if ((c->r[0] & 0x0Fu) == 0) {
                wr16(c->r[14] + act::HELD,
                     (int32_t)rd32(c->r[14] + act::X) < (int32_t)rd32(c->r[13] + act::X) ? 0x0090u : 0x0050u);
                return dec_leave(c);
            }
        }
        GRANDOM(c, img(m, 0x060CCED8u));
        if ((int32_t)c->r[12] < F96)
            return dec_press(c, m, (c->r[0] & 1u) ? 0u : 0x0020u,
                             (int32_t)c->r[12] < F48 ? 0x0001u : 0x0004u);
    }
    const uint32_t o = c->r[14], p = c->r[13];
    const int32_t ddx = (int32_t)c->r[12], dy = (int32_t)c->r[11];
    const int32_t oh = (int32_t)rd32(o + act::HEIGHT), ph = (int32_t)rd32(p + act::HEIGHT);
    if (kinds_c4444_grounded(o) && kinds_c4444_airborne(p) && dy < F96) {
        if (ddx < F48) return dec_press(c, m, 0, 0x0004u);
        if (ddx < F96) return dec_press(c, m, 0, 0x0001u);
    }
    if (oh < ph) {
        if (ddx < F48 && dy < F80) return dec_press(c, m, 0, 0x0001u);
        if (ddx < F64 && dy < F80) return dec_press(c, m, 0, 0x0004u);
        if (ddx < F96 && dy < F96) return dec_press(c, m, 0x0020u, 0x0004u);
    }
    if (kinds_c4444_airborne(o) && kinds_c4444_airborne(p) && oh > ph && ddx < F96 && dy < F96)
        return dec_press(c, m, 0x0020u, 0x0004u);
    dec_leave(c);
}
