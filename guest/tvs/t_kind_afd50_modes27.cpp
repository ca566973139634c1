// Fighter kind 060AFD50's motion modes 27 to 29 and 31. Modes 28 and 31 are the same code as the leap and
// the hop of 06082D00 and 06083108 (tail jumps only, so the same rows serve both entries). Mode 27 does
// what VS.BIN's type AF978 mode 27 does, at TVS.BIN's own call site: a contact (bit 0 of +284) ends the
// stand in action 219, mode 2, speeds 0 (the accelerations kept); else the animation's end stands.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {
const sh2_reloc *const M = &tvs_reloc;

void leave29(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}
}  // namespace

SH2_SAME(0x060B05F8, tvs_06082D00)
SH2_SAME(0x060B0A0C, tvs_06083108)

// 060B05AC: R14 the fighter (R14 and PR saved).
SH2_ENTRY void tvs_060B05AC(sh2_ctx *c) {
    const sh2_saves &S = vs::SAVES_06085142;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::CONTACTS) & 1u) {
        GCALL_ARGS(c, img(M, vs::F_0606D6E8), 0x060B05C0u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 219);
        wr8(c->r[14] + act::MOTION, 2);
        c->r[2] = 0;
        wr8(c->r[14] + act::CROUCH, c->r[2]);
        wr32(c->r[14] + act::VX, c->r[2]);
        wr32(c->r[14] + act::VHEIGHT, c->r[2]);
        pop_saves(c, S);
        RTS(c);
        return;
    }
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[3] = img(M, vs::F_0606BAF8);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, c->r[3]);
        return;
    }
    pop_saves(c, S);
    RTS(c);
}

// 060B0704: mode 29, the dive of actions 220 (+148 = 0) and 222 (+148 = 1, +152 the start height), at
// TVS.BIN's own call sites; R14 the fighter, R13 = 0. It moves on frame 1 and on waiting frames
// (length 255), lands with the landing effect, and at the end stands or (222) rebounds from one
// twentieth of the start height, never slower upwards than -2.0.
SH2_ENTRY void tvs_060B0704(sh2_ctx *c) {
    const sh2_saves &S = vs::SAVES_060B032C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const uint32_t a = c->r[14];
    if (rd8(a + act::FRAME) == 1 || rd8(a + act::FRAME_LEN) == 255) {
        if (rd32(a + act::AX) == 0 && (rd8(a + act::CONTACTS) & 7u) != 0) {
            // Knocked back out of the dive.
            GCALL_ARGS(c, img(M, vs::F_0606D6E8), 0x060B073Au, c->r[14]);
            const uint32_t b = c->r[14];
            wr8(b + act::ACTION, 221);
            wr8(b + act::MOTION, 5);
            wr8(b + act::CROUCH, c->r[13]);
            wr8(b + act::AIR_JUMPS, c->r[13]);
            wr32(b + act::VX, 0x28000u);
            wr32(b + act::VHEIGHT, 0xFFFC0000u);
            wr32(b + act::AHEIGHT, 0x4000u);
            return leave29(c, S);
        }
        const uint32_t vx = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) != 0 ? rd32(a + act::X) - vx : rd32(a + act::X) + vx);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, c->r[13]);
            c->r[4] = bss(M, vs::SPAWN_REQUEST);
            wr32(c->r[4] + 4, rd32(a + act::X));
            wr32(c->r[4] + 8, rd32(a + act::HEIGHT));
            wr32(c->r[4] + 12, rd32(a + act::DEPTH));
            wr16(c->r[4] + 42, rd16(a + act::SCALE));
            wr8(c->r[4] + 55, rd8(a + act::FACING));
            wr16(c->r[4] + 46, rd16(a + act::DEPTH_BIAS));
            GCALL(c, img(M, vs::F_06079724), 0x060B0808u);
        }
    }
    if (rd8(c->r[14] + act::ANIM_END) != 1) return leave29(c, S);
    if (rd32(c->r[14] + act::AX) != 1) {
        c->r[3] = img(M, vs::F_0606BAF8);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, c->r[3]);
        return;
    }
    // The rebound: one twentieth of the start height, at least 2.0 upwards.
    GCALL_ARGS(c, img(M, vs::F_0606D6E8), 0x060B081Eu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 223);
    wr8(c->r[14] + act::MOTION, 21);
    wr8(c->r[14] + act::CROUCH, c->r[13]);
    wr32(c->r[14] + act::VX, 0x40000u);
    GDIVIDE(c, rd32(c->r[14] + act::AHEIGHT), 20u, 0x060B083Eu);
    if ((int32_t)c->r[0] > (int32_t)0xFFFE0000u) c->r[0] = 0xFFFE0000u;
    wr32(c->r[14] + act::VHEIGHT, c->r[0]);
    wr32(c->r[14] + act::AHEIGHT, 0x4000u);
    leave29(c, S);
}
