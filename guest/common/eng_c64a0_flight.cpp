// Kind 060C64A0: motion mode 37, the free flight of action 52. The held pad accelerates the object by
// 0.125 per tick on each axis up to 4.0 (the x directions also turn it); an axis with no direction held
// decays by 0.125 toward 0 and rests once below 1.0. The position is integrated and held below -384.0 in
// height and within -256.0 .. 1024.0 in depth. On reaching the floor the object stands; in the air the
// completed sequences of slots 8 and 9 with a change of 0x1000 start the gauge move, a new 0x01 the beam
// (reach 384.0 with a side direction held on entry, else 160.0), a new 0x04 the strikes. While the
// kernel's pause byte is set the held word is replaced by the 0x20 direction first.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_0606E7D6;  // R14, R13, R12, PR

constexpr uint32_t DONE_8 = act::COMMANDS + 4 * 8 + 2, DONE_9 = act::COMMANDS + 4 * 9 + 2;
constexpr int32_t LIMIT = 0x00040000;
constexpr uint32_t TOP = 0xFE800000u, NEAR = 0xFF000000u, FAR = 0x04000000u;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// One axis's decay (R5 = the step, R12 = 0xFFFF0000, R13 = 0): a step toward 0, and 0 once below 1.0.
void decay_step(sh2_ctx *c, uint32_t off) {
    uint32_t v = rd32(c->r[14] + off);
    v = (int32_t)v > 0 ? v - c->r[5] : v + c->r[5];
    wr32(c->r[14] + off, v);
}
void zero_test(sh2_ctx *c, uint32_t off) {
    if ((rd32(c->r[14] + off) & c->r[12]) == 0) wr32(c->r[14] + off, c->r[13]);
}
void decay(sh2_ctx *c, uint32_t off) {
    decay_step(c, off);
    zero_test(c, off);
}

// +off += step while it lies on the right side of the limit.
bool accel(sh2_ctx *c, uint32_t off, uint32_t step, bool down) {
    const int32_t v = (int32_t)rd32(c->r[14] + off);
    if (down ? v <= -LIMIT : v >= LIMIT) return false;
    wr32(c->r[14] + off, (uint32_t)v + step);
    return true;
}

}  // namespace

namespace eng {
// Mode 37 past its head's pushes and reads (R14 the object; the held directions and the event byte read).
constexpr uint32_t F_060C6CB8 = 0x060C6CB8u;
// Mode 37 at the X speed's zero test after its decay (R12 = 0xFFFF0000, R13 = 0, R14 the object).
constexpr uint32_t F_060C6DCA = 0x060C6DCAu;
// Mode 37 at the depth speed's decay (R5 = 0x2000, R12 = 0xFFFF0000, R13 = 0, R14 the object).
constexpr uint32_t F_060C6E10 = 0x060C6E10u;
}  // namespace eng

// 060C6CA4: R14 the object; R4 = 1 and R13 = 0 the facings, R5 = 0x2000 and R7 = -0x2000 the steps,
// R6 = the held directions on entry, R12 = 0xFFFF0000. Inner entries with the frame pushed and R14 the
// object: 060C6CB8 past the head's reads of the held directions and the event byte, before the event's
// store: it reads them again (the same values) and goes on; 060C6DCA the X speed's zero test after its
// decay, which tests the speed as the decay stored it; 060C6E10 the depth speed's decay from its test of
// the depth bits (a read only), with the registers the body holds there.
SH2_BODY(eng_060C6CA4, vs::F_060C6CA4, eng::F_060C6CB8, eng::F_060C6DCA, eng::F_060C6E10)
void eng_060C6CA4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t a = entry == vs::F_060C6CA4 ? c->r[4] : c->r[14];  // the object
    if (entry == eng::F_060C6DCA) goto x_zero_test;
    if (entry == eng::F_060C6E10) goto depth_decay;
    if (entry != eng::F_060C6CB8) {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    c->r[6] = rd16(c->r[14] + act::HELD) & 0xF0u;
    c->r[4] = 1;
    c->r[5] = 0x2000;
    c->r[7] = 0u - 0x2000u;
    c->r[12] = 0xFFFF0000u;
    c->r[13] = 0;
    if (rd8(k0::STORY_EVENT) != 0) wr16(c->r[14] + act::HELD, 0x0020);
    if ((rd16(a + act::HELD) & 0x40u) && accel(c, act::VX, c->r[7], true)) wr8(a + act::FACING, c->r[4]);
    if ((rd16(a + act::HELD) & 0x80u) && accel(c, act::VX, c->r[5], false)) wr8(a + act::FACING, c->r[13]);
    if (rd16(a + act::HELD) & 0x10u) accel(c, act::VHEIGHT, c->r[7], true);
    if (rd16(a + act::HELD) & 0x20u) accel(c, act::VHEIGHT, c->r[5], false);
    if (rd16(a + act::HELD) & 0x8000u) accel(c, act::VDEPTH, c->r[7], true);
    if (rd16(a + act::HELD) & 0x0800u) accel(c, act::VDEPTH, c->r[5], false);
    if ((rd16(a + act::HELD) & 0xFFu) < 0x40u) {
        decay_step(c, act::VX);
    x_zero_test:
        zero_test(c, act::VX);
    }
    if ((rd16(a + act::HELD) & 0x30u) == 0) decay(c, act::VHEIGHT);
depth_decay:
    if ((rd16(a + act::HELD) & 0x8800u) == 0) decay(c, act::VDEPTH);
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)TOP) wr32(a + act::HEIGHT, TOP);
    if ((int32_t)rd32(a + act::DEPTH) < (int32_t)NEAR) wr32(a + act::DEPTH, NEAR);
    if ((int32_t)rd32(a + act::DEPTH) > (int32_t)FAR) wr32(a + act::DEPTH, FAR);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (rd16(a + act::CHANGED) & 0x1000u) {
        // The gauge move's sequence is used up whether or not the gauge paid.
        if (rd8(a + DONE_8) == 1) {
            wr8(a + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060C6758), img(m, 0x060C6EA2u));
            wr8(c->r[14] + DONE_8, c->r[13]);
            return leave(c);
        }
        if (rd8(a + DONE_9) == 1) {
            wr8(a + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_060C6758), img(m, 0x060C6EC2u));
            wr8(c->r[14] + DONE_9, c->r[13]);
            return leave(c);
        }
    }
    uint32_t to = 0;
    if (rd16(a + act::PRESSED) & 0x01u)
        to = c->r[6] == 0x80 || c->r[6] == 0x40 ? img(m, vs::F_060C66AC) : img(m, vs::F_060C665C);
    else if (rd16(a + act::PRESSED) & 0x04u)
        to = img(m, vs::F_060C66FC);
    if (to == 0) return leave(c);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, to);
}
