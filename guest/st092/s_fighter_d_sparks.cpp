// Fighter D's motion mode 29, the spark spray: on every even count of the move's frame counter within
// the first 16 animation frames, one spark at a random spread around the actor (X mirrored by the
// facing, above it by 16 to 79 units of its scale) with a random speed, owned by the actor; the
// counter counts every frame up to the animation's end, which leaves standing, or action 9 when the
// points left the balance negative.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SP = st092::SAVES_060A09AA;

// The counter step (R13 = the actor), then the local and the frame popped.
void spray_leave(sh2_ctx *c) {
    const uint32_t a = c->r[13];
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1u);
    c->r[15] += 4;
    pop_saves(c, SP);
    RTS(c);
}

// The spark's last bytes, its owner and the stat copy (R13 = the actor, R14 = the spark), then the counter.
void spray_owner(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, 0x060A0BA0u, a, o);
    spray_leave(c);
}

// The spark's stores from its X speed on (R13 = the actor, R14 = the spark, R11 = the X speed, R0 = the
// fourth draw's absolute value), the owner and the stat copy, then the counter.
void spray_rest(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    wr32(o + obj::VX, c->r[11]);
    wr32(o + obj::VHEIGHT, 0u - c->r[0]);
    wr32(o + obj::VDEPTH, 0);
    wr32(o + obj::AX, 0);
    wr32(o + obj::AHEIGHT, 0x4000u);
    wr32(o + obj::ADEPTH, 0);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::SCALE, rd16(a + act::SCALE) * 2u);
    wr16(o + obj::LIFE, 64);
    spray_owner(c);
}

}  // namespace

// 060A09AA: motion mode 29 of actor R4 (R14, R13, R12, R11, R10, PR and MACL pushed, then a local
// longword for the spread's X offset; R13 = the actor).
SH2_ENTRY void st092_060A09AA(sh2_ctx *c) {
    push_saves(c, SP);
    c->r[15] -= 4;
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        const uint32_t a = c->r[13];
        c->r[15] += 4;
        pop_saves(c, SP);
        c->r[4] = a;
        GJUMP(c, (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00);
        return;
    }
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[13] + act::MODE_TIMER), 2u, 0x060A09C8u);
    if (c->r[0] != 0 || rd8(c->r[13] + act::FRAME) >= 16) return spray_leave(c);
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607B5EA, 0x060A09DCu, 0x060A09E8u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return spray_leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A09F2u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A09F8u, c->r[14] + 76u);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A09FEu, c->r[14] + 100u);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A0A04u, c->r[14] + 120u);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A0A0Au, c->r[14] + 196u);
    {
        const uint32_t o = c->r[14];
        wr8(o + obj::KIND, 0);
        wr8(o + obj::ANIMATION, 75);
        wr8(o + obj::STEP, 51);
        wr16(o + obj::COLOUR, 0x1850);
    }
    c->r[10] = k0::F_0601BBBC;
    GRANDOM(c, 0x060A0A22u);
    GCALL_ARGS(c, c->r[10], 0x060A0A2Au, c->r[0] & 31u);
    wr16(c->r[15], c->r[0] - 16u);
    GRANDOM(c, 0x060A0A34u);
    GCALL_ARGS(c, c->r[10], 0x060A0A3Cu, c->r[0] & 63u);
    c->r[12] = c->r[0] + 16u;
    {
        const uint32_t a = c->r[13], o = c->r[14];
        const uint32_t s = 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
        const uint32_t js = (uint32_t)(int32_t)rds16(c->r[15]) * s;
        c->macl = (uint32_t)((int32_t)(int16_t)js * (int32_t)rds16(a + act::SCALE_X));
        wr32(o + obj::X, rd32(a + act::X) - (c->macl << 8));
        c->macl = (uint32_t)((int32_t)(int16_t)c->r[12] * (int32_t)rds16(a + act::SCALE_Y));
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - (c->macl << 8));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    }
    GRANDOM(c, 0x060A0A80u);
    GCALL_ARGS(c, c->r[10], 0x060A0A88u, c->r[0] & 0x7FFFFu);
    c->r[11] = c->r[0] - 0x40000u;
    GRANDOM(c, 0x060A0A92u);
    GCALL_ARGS(c, c->r[10], 0x060A0A9Au, c->r[0] & 0x3FFFFu);
    spray_rest(c);
}

// 060A0B34: the spark's bytes +259 and +261 on, inside the spray's frame (R13 = the actor, R14 = the
// spark, R0 = 182, its life word just written), then the counter and the return.
SH2_ENTRY void st092_060A0B34(sh2_ctx *c) {
    spray_owner(c);
}
