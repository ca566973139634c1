// Fighter types B5C40 and B6E08: the own motion modes 26 to 29, small leaves without saves. Each steps
// the fighter in x by its x speed (backwards when the facing byte is set) on the frames of its window,
// then, when the animation has ended, jumps to a common starter with R4 = the fighter: standing
// (0606BAF8) after modes 26 and 29, the low stance (0606BB2E) after 27 and 28. Mode 28 rewrites the stance
// byte on every call (1 from frame 4 on) and from frame 4 on brakes the speed by the x acceleration down
// to 0. Type B6E08's copies of modes 26, 27 and 29 are these routines' bytes; its mode 28 differs only in
// the order of two loads, so it is one more entry of this mode 28.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STAND = vs::F_0606BAF8, LOW = vs::F_0606BB2E;  // the common starters at the end

// x += v, or x -= v when the facing byte is set (R2 = the speed, R3 = the x).
void step_x(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    c->r[2] = rd32(a + act::VX);
    c->r[3] = rd32(a + act::X);
    c->r[3] = rd8(a + act::FACING) == 0 ? c->r[3] + c->r[2] : c->r[3] - c->r[2];
    wr32(a + act::X, c->r[3]);
}

// The end test: the end flag 1 jumps to `to` (R4 = the fighter), else the return.
void end_test(sh2_ctx *c, const sh2_reloc *m, uint32_t to) {
    c->r[0] = rd8(c->r[4] + act::ANIM_END);
    if (c->r[0] == 1) GJUMP(c, img(m, to));
    RTS(c);
}

// A window mode: the step on frames lo to hi, then the end test.
void window_mode(sh2_ctx *c, const sh2_reloc *m, uint32_t lo, uint32_t hi, uint32_t to) {
    c->r[1] = rd8(c->r[4] + act::FRAME);
    if (c->r[1] >= lo && c->r[1] <= hi) step_x(c);
    end_test(c, m, to);
}

}  // namespace

// Mode 26 (action 32): the step on frames 4 to 7; standing at the end.
SH2_BODY(eng_060B5E8C, vs::F_060B5E8C)
void eng_060B5E8C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    window_mode(c, m, 4, 7, STAND);
}

// Mode 27 (actions 168 and 171): the step on frame 1 only; the low stance at the end.
SH2_BODY(eng_060B5F00, vs::F_060B5F00)
void eng_060B5F00(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    window_mode(c, m, 1, 1, LOW);
}

// Mode 28 (action 169): stance 0; from frame 4 on stance 1 and the brake (a speed above 0 gains the x
// acceleration, any other becomes 0); the step on every call; the low stance at the end. 060B70B0: type
// B6E08's copy.
SH2_BODY(eng_060B5F36, vs::F_060B5F36, vs::F_060B70B0)
void eng_060B5F36(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t a = c->r[4];
    c->r[0] = act::CROUCH;
    c->r[2] = 0;
    wr8(a + c->r[0], c->r[2]);
    c->r[1] = rd8(a + act::FRAME);
    if (c->r[1] > 3) {
        c->r[2] = 1;
        wr8(a + c->r[0], c->r[2]);
        c->r[3] = rd32(a + act::VX);
        c->r[3] = (int32_t)c->r[3] > 0 ? c->r[3] + rd32(a + act::AX) : 0;
        wr32(a + act::VX, c->r[3]);
    }
    step_x(c);
    end_test(c, m, LOW);
}

// Mode 29 (action 216): the step on frames 1 and 2; standing at the end.
SH2_BODY(eng_060B5F98, vs::F_060B5F98)
void eng_060B5F98(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    window_mode(c, m, 1, 2, STAND);
}
