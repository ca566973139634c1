// ST021.BIN's fighter kind D's motion mode 33 (action 217): at animation step 2 one object placed in front of
// the fighter at the distance of the setter's variant, then sound 31. Written once against ST021.BIN's
// addresses for the stages that hold the kind at a shift (ST152.BIN's character C, 0x68D8 lower).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st021::SAVES_060A371C;
constexpr uint32_t VARIANT = act::AX;  // the setter's variant 0, 1 or 2

// From the store of the action: R13 = the actor, R14 = the object, R3 = the action, R4 = 0.
void placed_rest(sh2_ctx *c, const sh2_reloc *) {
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

static void tick_test(sh2_ctx *c, const sh2_reloc *m);
static void last_clears(sh2_ctx *c, const sh2_reloc *m);

// 060A371C: motion mode 33 of actor R4.
static void entry_060A371C(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[13] = c->r[4];
    const uint32_t a = c->r[13];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) != 2) {
        pop_saves(c, S);
        RTS(c);
    }
    tick_test(c, m);
}
// 060A374C: mode 33 past its frame-number test (the frame pushed, R13 = the actor): the tick test, then the
// object.
static void tick_test(sh2_ctx *c, const sh2_reloc *m) {
    if (rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    GNEW_TASK(c, 320, 0xB0, 0x210, game::F_0607C524, img(m, 0x060A3758u), img(m, 0x060A3766u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, S);
        RTS(c);
    }
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A3772u), c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x060A377Cu), c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x060A3786u), c->r[14] + act::BOXES);
    last_clears(c, m);
}
// 060A378C: mode 33's object from its +120 clear on (R14 = the object, R13 = the actor).
static void last_clears(sh2_ctx *c, const sh2_reloc *m) {
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A3796u), c->r[14] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x060A37A0u), c->r[14] + act::STATUS_OBJ);
    wr8(c->r[14] + obj::KIND, 0);
    c->r[3] = 70;
    c->r[4] = 0;
    placed_rest(c, m);
}
static void entry_060A37A6(sh2_ctx *c, const sh2_reloc *m) {
    placed_rest(c, m);
}

// The entries (canonical): 060A371C, 060A374C, 060A378C, 060A37A6.
SH2_BODY(stg_060A371C, st021::F_060A371C, st021::F_060A374C, st021::F_060A378C, st021::F_060A37A6)
void stg_060A371C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // The selector is compared unmapped.
    if (entry == st021::F_060A378C) return last_clears(c, m);
    if (entry == st021::F_060A374C) return tick_test(c, m);
    if (entry == st021::F_060A37A6) return entry_060A37A6(c, m);
    entry_060A371C(c, m);
}
