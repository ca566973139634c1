// ST292.BIN's stage fighter's motion mode 28, the double shot, written once against ST292.BIN's addresses
// for the stages that hold it (ST222.BIN's kind A, 0x4AC higher): an attack object ahead of the actor on
// the first tick of step 4 and one further ahead on the first tick of step 6, each at the actor's speed;
// standing once the animation ends.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st292/st292.h"
#include "runtime/sh2_unit.h"

namespace {

// One of the two shots: its step, its distance ahead (times the scale), its +176 and the return points
// of its calls.
struct shot {
    uint32_t step, ahead, angle;
    uint32_t ret[9];
};
constexpr shot SHOTS[2] = {
    {4,
     0x3000,
     128,
     {0x0609A9F2u, 0x0609AA02u, 0x0609AA0Cu, 0x0609AA16u, 0x0609AA20u, 0x0609AA2Au, 0x0609AA34u, 0x0609AAE2u,
      0x0609AAEAu}},
    {6,
     0x4000,
     896,
     {0x0609AAFCu, 0x0609AB0Cu, 0x0609AB2Cu, 0x0609AB38u, 0x0609AB44u, 0x0609AB50u, 0x0609AB5Cu, 0x0609AC32u,
      0x0609AC38u}},
};

// The facing's sign: -1 for facing 0, +1 for facing 1 (the byte taken signed).
int32_t sign_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}

}  // namespace

// 0609A9D4: motion mode 28 of actor R4; R14 = the actor, R13 = the new object.
// 0609AB2C: the second shot's set-up past its first block clear (R13 = the object, R14 = the actor); the
// clear returns there, the later clears' return points follow it.
// 0609AB92: the second shot's set-up past its +186 = 1 (R0 = 86, R2 = 1, R3 = 10, R13 = the object).
// 0609AC00: the second shot's set-up from the store at +174 on (R0 = 174).
// 0609AC38: the end test and the pops, where the second shot's sound request returns.
SH2_BODY(stg_0609A9D4, st292::F_0609A9D4, st292::F_0609AB2C, st292::F_0609AB92, st292::F_0609AC00,
         st292::F_0609AC38)
void stg_0609A9D4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t k = 0, a = 0, o = 0;
    int32_t sc = 0;
    if (entry == st292::F_0609AC00) {
        k = 1;
        goto from_174;
    }
    if (entry == st292::F_0609AB2C) {
        k = 1;
        goto first_cleared;
    }
    if (entry == st292::F_0609AB92) {
        k = 1;
        goto kind_stored;
    }
    if (entry == st292::F_0609AC38) goto end_test;
    push_saves(c, st292::SAVES_0609A9D4);
    c->r[14] = c->r[4];
    for (k = 0; k < 2; ++k) {
        {
            const shot &s = SHOTS[k];
            a = c->r[14];
            if (rd8(a + act::FRAME) != s.step || rd16(a + act::FRAME_TIMER) != 0) continue;
            GCALL_ARGS(c, k0::F_060094F4, img(m, s.ret[0]), 320u);
            GCALL_ARGS(c, k0::F_06009478, img(m, s.ret[1]), 176u, 528u, c->r[0], game::F_0607B5EA);
            if (c->r[0] == 0) continue;
            c->r[13] = o = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, img(m, s.ret[2]), o);
        }
    first_cleared : {
        const shot &s = SHOTS[k];
        GCALL_ARGS(c, game::F_0606CD04, img(m, s.ret[3]), c->r[13] + 76);
        GCALL_ARGS(c, game::F_0606CD3A, img(m, s.ret[4]), c->r[13] + 100);
        GCALL_ARGS(c, game::F_0606CD5C, img(m, s.ret[5]), c->r[13] + 120);
        GCALL_ARGS(c, game::F_0606CDB8, img(m, s.ret[6]), c->r[13] + 196);
        c->r[2] = 1;
        wr8(c->r[13] + act::KIND, c->r[2]);
        c->r[0] = act::ACTION;
        c->r[3] = 10;
    }
    kind_stored : {
        const shot &s = SHOTS[k];
        a = c->r[14], o = c->r[13], sc = (int32_t)rds16(a + act::SCALE);
        wr8(o + c->r[0], c->r[3]);
        wr8(o + act::MOTION, 35);
        wr16(o + act::COLOUR, 0x1880);
        wr32(o + act::X, rd32(a + act::X) - (uint32_t)(sign_of(a) * sc * (int32_t)s.ahead));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(sc * 0x3800));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VX, rd32(a + act::VX));
        wr32(o + act::VDEPTH, 0);
        wr32(o + act::VHEIGHT, 0);
        wr32(o + act::MOTION_WORD, 0);
        wr32(o + act::AHEIGHT, 0);
        wr32(o + act::AX, 0);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + obj::HEADING, s.angle);
        c->r[0] = act::DEPTH_BIAS;
    }
    from_174:
        a = c->r[14], o = c->r[13], sc = (int32_t)rds16(a + act::SCALE);
        wr16(o + c->r[0], rd16(a + act::DEPTH_BIAS));
        wr16(o + act::SCALE, (uint32_t)(sc + sc / 2));
        wr16(o + 182, 64);
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + 8, a);
        GCALL_ARGS(c, game::F_0606F434, img(m, SHOTS[k].ret[7]), c->r[14], c->r[13]);
        GCALL_ARGS(c, k0::F_060082B4, img(m, SHOTS[k].ret[8]), 34u);
    }
end_test:
    c->r[4] = c->r[14];
    pop_saves(c, st292::SAVES_0609A9D4);
    if (rd8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
