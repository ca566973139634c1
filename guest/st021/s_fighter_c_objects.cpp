// Fighter kind C's object modes: 27 and 28 place an object in front of the standing actor at one
// animation step and shake the screen; 30 creates an object kept in the actor's +12 that follows the
// actor, in front of it and above it, for the rest of that step.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st021::SAVES_060A114C;
constexpr uint32_t KEPT = obj::LINK;  // the actor's kept object

// The blocks of the new object in register `o` cleared past its own clear; the return points from
// `ret`, 8 apart.
#define CLEAR_FOUR_BLOCKS(c, o, ret)                                                                         \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CD04, (ret), (c)->r[o] + act::ANIM);                                     \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 8u, (c)->r[o] + act::BOXES);                               \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 16u, (c)->r[o] + act::POS);                                \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 24u, (c)->r[o] + act::STATUS_OBJ);                         \
    } while (0)

// The forward offset of actor a: (2 * facing - 1) * its X scale, in MACL.
void forward(sh2_ctx *c, uint32_t a) {
    c->macl = (uint32_t)((2 * (int32_t)rd8(a + act::FACING) - 1) * (int32_t)rds16(a + act::SCALE_X));
}

struct placed_mode {
    uint32_t ending;  // the setter at the animation end
    uint8_t step;     // the animation step of the spawn
    uint32_t speed;   // the object's +156
    uint32_t strength;
    uint32_t ret;  // the first return point
};

// Modes 27 and 28: R13 = the actor, R14 the object.
void placed(sh2_ctx *c, const placed_mode &m) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    const uint32_t a = c->r[13];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, S);
        GJUMP(c, m.ending);
    }
    if (rd8(a + act::FRAME) != m.step || rd16(a + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    GNEW_TASK(c, 320, 176, 528, game::F_0607C074, m.ret, m.ret + 0x0Au);
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        const uint32_t o = c->r[14];
        GCALL_ARGS(c, game::F_0606CCFC, m.ret + 0x14u, o);
        CLEAR_FOUR_BLOCKS(c, 14, m.ret + 0x1Cu);
        wr16(o + obj::LIFE, 32);
        wr8(o + obj::KIND, 0);
        wr8(o + obj::STEP, 27);
        wr8(o + obj::BOX_PATTERN, 1);
        wr16(o + obj::COLOUR, 0x1870);
        forward(c, a);
        wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x1000u);
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t f : {obj::AHEIGHT, obj::AX, obj::VDEPTH, obj::VHEIGHT, obj::VX}) wr32(o + f, 0);
        wr32(o + obj::ADEPTH, m.speed);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
    }
    c->r[4] = game::SHAKE;
    c->r[5] = m.strength;
    c->r[6] = 64;
    pop_saves(c, S);
    GJUMP(c, game::F_0606F06C);
}

}  // namespace

// 060A114C: motion mode 27 of actor R4 (action 217): at step 4 the object and a shake of 16.
SH2_ENTRY void st021_060A114C(sh2_ctx *c) {
    static const placed_mode M{game::F_0606AA36, 4, 64, 16, 0x060A118Cu};
    placed(c, M);
}
// 060A1268: motion mode 28 of actor R4 (action 216): at step 3 the object and a shake of 8.
SH2_ENTRY void st021_060A1268(sh2_ctx *c) {
    static const placed_mode M{game::F_0606AA00, 3, 32, 8, 0x060A12A8u};
    placed(c, M);
}

namespace {

enum from : uint32_t {
    // 060A14B0: motion mode 30 of actor R4 (action 222).
    TOP = 0x060A14B0u,
    STEP = 0x060A14F6u,
    CLEARED = 0x060A1522u,
    LAST_FIELDS = 0x060A1570u,
};

}  // namespace

// Mode 30 from its entries: R14 = the actor, R13 = the object; at the spawn test R0 = the animation
// step; at the last fields R0 = the offset of the first and R3 the value of the second.
SH2_INNER(st021_kept, 0x060A14B0u, 0x060A14F6u, 0x060A1522u, 0x060A1570u)
void st021_kept(sh2_ctx *c, uint32_t from) {
    if (from == TOP) {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    const uint32_t a = c->r[14];
    switch (from) {
    case STEP: goto step;
    case CLEARED: goto cleared;
    case LAST_FIELDS: goto last_fields;
    default: break;
    }
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        c->r[2] = game::F_0606AA00;
        pop_saves(c, S);
        GJUMP(c, c->r[2]);
    }
    c->r[0] = rd8(a + act::FRAME);
step:
    if (c->r[0] != 2 || rd16(a + act::FRAME_TIMER) != 0) goto update;
    GNEW_TASK(c, 320, 176, 528, game::F_0607E040, 0x060A1500u, 0x060A150Au);
    wr32(a + KEPT, c->r[0]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto update;
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A1522u, c->r[13]);
cleared:
    CLEAR_FOUR_BLOCKS(c, 13, 0x060A152Au);
    {
        const uint32_t o = c->r[13];
        wr16(o + obj::COLOUR, 0x1870);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 4u);
        wr16(o + obj::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 2));
    }
    c->r[0] = obj::COUNTER;
    c->r[3] = 0x180;
last_fields : {
    const uint32_t o = c->r[13];
    wr16(o + c->r[0], 0x40);
    wr16(o + obj::HEADING, c->r[3]);
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
}
    GCALL_ARGS(c, game::F_0606F434, 0x060A1590u, a, c->r[13]);
update:
    if (rd8(a + act::FRAME) == 2 && rd32(a + KEPT) != 0) {
        const uint32_t o = rd32(a + KEPT);
        if ((int32_t)rds16(o + obj::STATE) >= 2) wr32(a + KEPT, 0);
        forward(c, a);
        wr32(o + obj::X, rd32(a + act::X) - c->macl * 0x800u);
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * 0x5000u);
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        if ((int32_t)rds16(a + act::FRAME_TIMER) > 7) wr16(o + obj::HEADING, rd16(o + obj::HEADING) - 2u);
    }
    pop_saves(c, S);
    RTS(c);
}

SH2_SAME(0x060A14CA, vs_0609C27E)

#undef CLEAR_FOUR_BLOCKS
