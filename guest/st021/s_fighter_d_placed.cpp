// Fighter kind D's motion mode 33 (action 217): at animation step 2 one object placed in front of the
// fighter at the distance of the setter's variant, then sound 31.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st021::SAVES_060A371C;
constexpr uint32_t VARIANT = act::AX;      // the setter's variant 0, 1 or 2
constexpr uint32_t HANDLER = 0x0607C524u;  // GAME.BIN's handler of the placed object

// From the store of the action: R13 = the actor, R14 = the object, R3 = the action, R4 = 0.
void placed_rest(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    wr8(o + obj::ANIMATION, c->r[3]);
    wr8(o + obj::STEP, 20);
    wr16(o + obj::COLOUR, 0x50);
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr8(o + obj::FRAME_LEN, 2);
    static const uint32_t AHEAD[3] = {0x400000u, 0xA00000u, 0x1400000u};  // 64.0, 160.0, 320.0
    const uint32_t f = (uint32_t)(int32_t)rds8(a + act::FACING);
    for (uint32_t v = 0; v < 3; ++v)
        if (rd32(a + VARIANT) == v) wr32(o + obj::X, rd32(a + act::X) - (f * 2u * AHEAD[v] - AHEAD[v]));
    for (uint32_t off = obj::ADEPTH; off >= obj::VX; off -= 4) wr32(o + off, c->r[4]);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    c->r[4] = 31;
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
}

}  // namespace

// 060A371C: motion mode 33 of actor R4.
SH2_ENTRY void st021_060A371C(sh2_ctx *c) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    const uint32_t a = c->r[13];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) != 2 || rd16(a + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    GNEW_TASK(c, 320, 0xB0, 0x210, HANDLER, 0x060A3742u, 0x060A3750u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, S);
        RTS(c);
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A375Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A3764u, c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A376Cu, c->r[14] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A3774u, c->r[14] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A377Cu, c->r[14] + act::STATUS_OBJ);
    wr8(c->r[14] + obj::KIND, 0);
    c->r[3] = 70;
    c->r[4] = 0;
    placed_rest(c);
}
SH2_ENTRY void st021_060A37A6(sh2_ctx *c) {
    placed_rest(c);
}
