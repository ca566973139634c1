// Kind B's two emitting motion modes: the debris burst (mode 29), one scattering object every second
// frame, and the throw (mode 34), one fast object on the first frames of animation steps 3 and 5. The
// objects are three-record runs of the kernel's task table that GAME.BIN's object handlers fly. Both
// moves end with the animation: standing, or action 9 when the move's points left the balance negative.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S29 = st05vs::SAVES_0609EB9A;
const sh2_saves &S34 = st05vs::SAVES_0609EE94;
constexpr uint32_t OBJECT_BYTES = 320, FIRST_SLOT = 176, END_SLOT = 528;

// The end of the animation (R13 = the actor): the frame and `locals` bytes popped, then action 9 when
// the points are negative, else standing.
void at_end(sh2_ctx *c, const sh2_saves &s, uint32_t locals) {
    const uint32_t a = c->r[13];
    c->r[15] += locals;
    pop_saves(c, s);
    c->r[4] = a;
    GJUMP(c, (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00);
}

// The burst's frame counter, then the frame and its word popped.
void burst_leave(sh2_ctx *c) {
    const uint32_t a = c->r[13];
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1u);
    c->r[15] += 4;
    pop_saves(c, S29);
    RTS(c);
}

// The debris object's stores from its X speed on (R13 = the actor, R14 = the object, R11 = the X speed,
// R0 = the fourth draw's absolute value), the stat copy, then the counter.
void burst_rest(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    wr32(o + obj::VX, c->r[11]);
    wr32(o + obj::VHEIGHT, 0u - c->r[0]);
    wr32(o + obj::VDEPTH, 0);
    wr32(o + obj::AX, 0);
    wr32(o + obj::ADEPTH, 0);
    wr32(o + obj::AHEIGHT, 0x4000u);
    wr16(o + obj::SCALE, rd16(a + act::SCALE) * 2u);
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::LIFE, 64);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609ED90u, a, o);
    burst_leave(c);
}

}  // namespace

// 0609EB9A: motion mode 29 of actor R4, the debris burst. On every even count of the move's frame
// counter within the first 16 animation steps, one object at a random spread around the actor (X
// mirrored by the facing, above it by 16 to 79 units of its scale) with a random speed, owned by the
// actor; the counter counts every frame up to the animation's end.
SH2_ENTRY void st05vs_0609EB9A(sh2_ctx *c) {
    push_saves(c, S29);
    c->r[15] -= 4;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        at_end(c, S29, 4);
        return;
    }
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[13] + act::MODE_TIMER), 2u, 0x0609EBB8u);
    if (c->r[0] != 0 || rd8(c->r[13] + act::FRAME) >= 16) {
        burst_leave(c);
        return;
    }
    GNEW_TASK(c, OBJECT_BYTES, FIRST_SLOT, END_SLOT, game::F_0607B5EA, 0x0609EBCCu, 0x0609EBD8u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        burst_leave(c);
        return;
    }
    GOBJECT_CLEAR(c, c->r[14], 6u, 0x0609EBE2u);
    {
        const uint32_t o = c->r[14];
        wr8(o + obj::KIND, 0);
        wr8(o + obj::ANIMATION, 75);
        wr8(o + obj::STEP, 51);
        wr16(o + obj::COLOUR, 0x1850);
    }
    c->r[10] = k0::F_0601BBBC;
    GRANDOM(c, 0x0609EC12u);
    GCALL_ARGS(c, c->r[10], 0x0609EC1Au, c->r[0] & 31u);
    wr16(c->r[15], c->r[0] - 16u);
    GRANDOM(c, 0x0609EC24u);
    GCALL_ARGS(c, c->r[10], 0x0609EC2Cu, c->r[0] & 63u);
    c->r[12] = c->r[0] + 16u;
    {
        const uint32_t a = c->r[13], o = c->r[14];
        const uint32_t s = 2u * rd8(a + act::FACING) - 1u;
        const uint32_t dx = (uint32_t)(int32_t)rds16(c->r[15]);
        c->macl = s * dx * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
        wr32(o + obj::X, rd32(a + act::X) - (c->macl << 8));
        c->macl = c->r[12] * (uint32_t)(int32_t)rds16(a + act::SCALE_Y);
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - (c->macl << 8));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    }
    GRANDOM(c, 0x0609EC70u);
    GCALL_ARGS(c, c->r[10], 0x0609EC78u, c->r[0] & 0x7FFFFu);
    c->r[11] = c->r[0] - 0x40000u;
    GRANDOM(c, 0x0609EC82u);
    GCALL_ARGS(c, c->r[10], 0x0609EC8Au, c->r[0] & 0x3FFFFu);
    burst_rest(c);
}

namespace {

// The throw's last stores (R13 = the actor, R14 = the object, R4 = 0, R3 = 32), then the frame popped.
void throw_tail(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    wr32(o + obj::AHEIGHT, c->r[4]);
    wr32(o + obj::AX, c->r[4]);
    wr32(o + obj::VDEPTH, c->r[4]);
    wr32(o + obj::VHEIGHT, c->r[4]);
    wr32(o + obj::ADEPTH, c->r[3]);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 2));
    pop_saves(c, S34);
    RTS(c);
}

// The thrown object's stores from its lifetime on (R13 = the actor, R14 = the object): 36.0 per 1.0
// of the actor's scale ahead of and above it, moving at 16.0.
void throw_object(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    wr16(o + obj::LIFE, 16);
    wr8(o + obj::KIND, 0);
    wr8(o + obj::STEP, 28);
    wr8(o + obj::BOX_PATTERN, 4);
    wr16(o + obj::COLOUR, 0x1870);
    const uint32_t s = 2u * rd8(a + act::FACING) - 1u;
    c->macl = s * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
    wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x2400u);
    c->macl = (uint32_t)(int32_t)rds16(a + act::SCALE_Y);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl * 0x2400u);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    c->r[0] = obj::VX;
    wr32(o + c->r[0], 0x100000u);
    c->r[4] = 0;
    c->r[3] = 32;
    throw_tail(c);
}

}  // namespace

// 0609EE94: motion mode 34 of actor R4, the throw: on the first frame of animation steps 3 and 5, one
// object thrown forward (none when the task table has no room).
SH2_ENTRY void st05vs_0609EE94(sh2_ctx *c) {
    push_saves(c, S34);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        at_end(c, S34, 0);
        return;
    }
    const uint32_t f = rd8(c->r[13] + act::FRAME);
    if ((f == 3 || f == 5) && rd16(c->r[13] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, OBJECT_BYTES, FIRST_SLOT, END_SLOT, game::F_0607C074, 0x0609EECEu, 0x0609EEDEu);
        c->r[14] = c->r[0];
        if (c->r[14] != 0) {
            GOBJECT_CLEAR(c, c->r[14], 6u, 0x0609EF3Au);
            throw_object(c);
            return;
        }
    }
    pop_saves(c, S34);
    RTS(c);
}
// 0609EF50: the delay slot of the last clearer's call: the object's stores from its lifetime on.
SH2_ENTRY void st05vs_0609EF50(sh2_ctx *c) {
    throw_object(c);
}
// 0609EFBA: the throw's last stores (R0 = 136, R4 = 0, R3 = 32).
SH2_ENTRY void st05vs_0609EFBA(sh2_ctx *c) {
    throw_tail(c);
}
