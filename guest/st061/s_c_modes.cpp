// Character kind E's motion modes: the three of ST05VS.BIN's code (the slide, the leap, the stamp's shake)
// and its own scatter burst (mode 29), dive (mode 30) and throw (mode 34), the first and the last of which
// spawn large objects that GAME.BIN's object handlers fly.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A09FC, st05vs_0609EAD0)
SH2_SAME(0x060A0A32, st05vs_0609EB06)
SH2_SAME(0x060A0A98, st05vs_0609EB6C)

namespace {

const sh2_saves &S29 = st061::SAVES_060A0AC6;
const sh2_saves &S30 = st061::SAVES_060A0CD8;
const sh2_saves &S34 = st061::SAVES_060A0DC0;
constexpr uint32_t OBJECT_BYTES = 320, FIRST_SLOT = 0xB0, END_SLOT = 0x210;

// The end of the animation: action 9 when the gauge has gone negative, else standing (the frame popped).
void at_end(sh2_ctx *c, uint32_t a, const sh2_saves &s, uint32_t locals) {
    c->r[15] += locals;
    pop_saves(c, s);
    c->r[4] = a;
    GJUMP(c, (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00);
}

void burst_leave(sh2_ctx *c) {
    const uint32_t a = c->r[13];
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1u);
    c->r[15] += 4;
    pop_saves(c, S29);
    RTS(c);
}

// The burst's vertical speed on: R14 = the object, R13 = the actor, R0 = the absolute value of the
// fourth draw; the rest of the object, the stat copy, then the timer.
void burst_rest(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    wr32(o + obj::VHEIGHT, 0u - c->r[0]);
    wr32(o + obj::VDEPTH, 0);
    wr32(o + obj::AX, 0);
    wr32(o + obj::AHEIGHT, 0x4000u);
    wr32(o + obj::ADEPTH, 0);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::SCALE, rd16(a + act::SCALE) * 2u);
    wr16(o + obj::LIFE, 64);
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, 0x060A0C52u, a, o);
    burst_leave(c);
}

// The burst past its end test (R13 = the actor, R1 = the timer): every second call within the first 16
// frames, one scattering object.
void burst(sh2_ctx *c) {
    GBINARY(c, k0::F_0601B7A4, c->r[1], 2u, 0x060A0B3Cu);
    if (c->r[0] != 0 || rd8(c->r[13] + act::FRAME) >= 16) {
        burst_leave(c);
        return;
    }
    GNEW_TASK(c, OBJECT_BYTES, FIRST_SLOT, END_SLOT, game::F_0607B5EA, 0x060A0B52u, 0x060A0B5Eu);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        burst_leave(c);
        return;
    }
    GOBJECT_CLEAR(c, c->r[14], 6u, 0x060A0B68u);
    {
        const uint32_t o = c->r[14];
        wr8(o + obj::KIND, 0);
        wr8(o + obj::ANIMATION, 75);
        wr8(o + obj::STEP, 51);
        wr16(o + obj::COLOUR, 0x1850);
    }
    c->r[10] = k0::F_0601BBBC;
    GRANDOM(c, 0x060A0B96u);
    GCALL_ARGS(c, c->r[10], 0x060A0B9Eu, c->r[0] & 31u);
    wr16(c->r[15], c->r[0] - 16u);
    GRANDOM(c, 0x060A0BA8u);
    GCALL_ARGS(c, c->r[10], 0x060A0BB0u, c->r[0] & 63u);
    c->r[12] = c->r[0] + 16u;
    GRANDOM(c, 0x060A0BBAu);
    GCALL_ARGS(c, c->r[10], 0x060A0BC4u, c->r[0] & 0x7FFFFu);
    c->r[11] = c->r[0] - 0x40000u;
    {
        const uint32_t a = c->r[13], o = c->r[14];
        const uint32_t s = 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
        const uint32_t dx = (uint32_t)(int32_t)rds16(c->r[15]);
        c->macl = s * dx * (uint32_t)(int32_t)rds16(a + act::SCALE_X);
        wr32(o + obj::X, rd32(a + act::X) - (c->macl << 8));
        c->macl = c->r[12] * (uint32_t)(int32_t)rds16(a + act::SCALE_Y);
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - (c->macl << 8));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr32(o + obj::VX, c->r[11]);
    }
    GRANDOM(c, 0x060A0C10u);
    c->r[4] = c->r[0];
    c->r[12] = 0x3FFFFu;
    c->r[4] &= c->r[12];
    GCALL(c, c->r[10], 0x060A0C1Au);
    burst_rest(c);
}

}  // namespace

// 060A0AC6: motion mode 29, the scatter burst (R4 = the actor).
SH2_ENTRY void st061_060A0AC6(sh2_ctx *c) {
    push_saves(c, S29);
    c->r[15] -= 4;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        at_end(c, c->r[13], S29, 4);
        return;
    }
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[13] + act::MODE_TIMER);
    burst(c);
}
// 060A0B34: past the end test (R13 = the actor, R1 = the timer, the frame and its word pushed).
SH2_ENTRY void st061_060A0B34(sh2_ctx *c) {
    burst(c);
}
// 060A0C18: the fourth draw's mask (R4 &= R12) and the stores from the vertical speed on, without the
// absolute value (R0 as it stands).
SH2_ENTRY void st061_060A0C18(sh2_ctx *c) {
    c->r[4] &= c->r[12];
    burst_rest(c);
}

namespace {

// The dive's hop back off a hit (R14 = the actor, R13 = 0, R0 = 263, R2 and R3 the speeds).
void hop_back(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 221);
    wr8(a + c->r[0], 5);
    wr8(a + act::CROUCH, c->r[13]);
    wr8(a + 287, c->r[13]);
    wr32(a + act::VX, c->r[2]);
    wr32(a + act::VHEIGHT, c->r[3]);
    wr32(a + act::AHEIGHT, 0x4000u);
    pop_saves(c, S30);
    RTS(c);
}
void hop_speeds(sh2_ctx *c) {
    c->r[0] = act::MOTION;
    c->r[2] = 0xFFFE0000u;
    c->r[3] = 0xFFFC0000u;
    hop_back(c);
}

void dive_end(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    pop_saves(c, S30);
    c->r[4] = a;
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

// 060A0CD8: motion mode 30, the dive (R4 = the actor): on frame 1 or a waiting frame, the hop back off
// a hit, else the move and the landing with its dust; standing once the animation ends.
SH2_ENTRY void st061_060A0CD8(sh2_ctx *c) {
    push_saves(c, S30);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const uint32_t a = c->r[14];
    if (rd8(a + act::FRAME) == 1 || rd8(a + act::FRAME_LEN) == 255) {
        if ((rd8(a + act::CONTACTS) & 7u) != 0) {
            GCALL_ARGS(c, game::F_0606C5F0, 0x060A0D06u, a);
            hop_speeds(c);
            return;
        }
        const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0);
            const uint32_t q = game::SPAWN_REQUEST;
            wr32(q + 4, rd32(a + act::X));
            wr32(q + 8, rd32(a + act::HEIGHT));
            wr32(q + 12, rd32(a + act::DEPTH));
            wr16(q + 42, rd16(a + act::SCALE));
            wr8(q + 55, rd8(a + act::FACING));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS));
            GCALL_ARGS(c, game::F_0607862C, 0x060A0DA6u, q);
        }
    }
    dive_end(c);
}
// 060A0D06: the hop back after the restart (R14 = the actor, R13 = 0).
SH2_ENTRY void st061_060A0D06(sh2_ctx *c) {
    hop_speeds(c);
}
// 060A0D16: the hop back's stores (R0 = 263, R2 and R3 the speeds, R13 = 0).
SH2_ENTRY void st061_060A0D16(sh2_ctx *c) {
    hop_back(c);
}

// 060A0DC0: motion mode 34, the throw (R4 = the actor): on the first tick of frames 3 and 5 one
// spinning object 36.0 ahead of and above the actor (at scale 1.0); the end as the burst's.
SH2_ENTRY void st061_060A0DC0(sh2_ctx *c) {
    push_saves(c, S34);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        at_end(c, a, S34, 0);
        return;
    }
    const uint32_t f = rd8(a + act::FRAME);
    if ((f == 3 || f == 5) && rd16(a + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, OBJECT_BYTES, FIRST_SLOT, END_SLOT, game::F_0607C074, 0x060A0DF2u, 0x060A0DFEu);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, c->r[13], 6u, 0x060A0E08u);
            const uint32_t b = c->r[14], o = c->r[13];
            wr16(o + obj::LIFE, 16);
            wr8(o + obj::KIND, 0);
            wr8(o + obj::STEP, 28);
            wr8(o + obj::BOX_PATTERN, 4);
            wr16(o + obj::COLOUR, 0x1870);
            const uint32_t s = 2u * (uint32_t)(int32_t)rds8(b + act::FACING) - 1u;
            c->macl = s * (uint32_t)(int32_t)rds16(b + act::SCALE_X);
            wr32(o + obj::X, rd32(b + act::X) - ((c->macl * 9u) << 10));
            const uint32_t sy = (uint32_t)(int32_t)rds16(b + act::SCALE_Y);
            wr32(o + obj::HEIGHT, rd32(b + act::HEIGHT) - ((sy * 8u + sy) << 10));
            wr32(o + obj::DEPTH, rd32(b + act::DEPTH));
            wr32(o + obj::VX, 0x100000u);
            wr32(o + obj::AHEIGHT, 0);
            wr32(o + obj::AX, 0);
            wr32(o + obj::VDEPTH, 0);
            wr32(o + obj::VHEIGHT, 0);
            wr32(o + obj::ADEPTH, 0x20u);
            wr8(o + obj::FACING, rd8(b + act::FACING));
            wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(b + act::SCALE) / 2));
        }
    }
    pop_saves(c, S34);
    RTS(c);
}
