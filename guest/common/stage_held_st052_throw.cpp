// ST052.BIN's kind A motion mode 27, the throw (action 163), written once against ST052.BIN's addresses
// for the stages that hold it at a shift (ST062.BIN's transforming kind, 0x2450 lower; ST021.BIN's kind
// B, 0x1848 higher): a copy of the actor's sprite on every tick of animation frames 0 to 2, on the first
// tick of frame 3 a projectile ahead of it (its fields from X on are the shared tail st052_0609CCB0),
// standing at the end.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

void st052_0609CCB0(sh2_ctx *c);

namespace stg52t {
constexpr uint32_t F_0609CB92 = 0x0609CB92u;  // motion mode 27 of actor R4
constexpr sh2_saves SAVES_0609CB92{14, 13, 12, SH2_PR, SH2_MACL};
constexpr uint32_t F_060781D0 = 0x060781D0u;  // GAME.BIN: a sprite copy from the description
}  // namespace stg52t

// 0609CB92: motion mode 27 of actor R4 (R12 = 0 throughout, R13 = the projectile).
SH2_BODY(stg_0609CB92, stg52t::F_0609CB92)
void stg_0609CB92(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    (void)entry;
    const sh2_saves &S = stg52t::SAVES_0609CB92;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) <= 2) {
        const uint32_t a = c->r[14], q = game::SPAWN_REQUEST;
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 52, 0xFBu + rd8(a + act::FRAME));
        wr8(q + 54, 0);
        wr16(q + 50, rd16(a + act::COLOUR));
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) + 1u);
        wr32(q + 0, a);
        GCALL_ARGS(c, stg52t::F_060781D0, img(m, 0x0609CBF0u), game::SPAWN_REQUEST);
    }
    if (rd8(c->r[14] + act::FRAME) != 3 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto leave;
    GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, img(m, 0x0609CC12u), img(m, 0x0609CC1Cu));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto leave;
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609CC26u), c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609CC2Eu), c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609CC36u), c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609CC3Eu), c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609CC46u), c->r[13] + act::STATUS_OBJ);
    wr8(c->r[13] + act::KIND, 3);
    wr8(c->r[13] + act::ACTION, 0xFE);
    wr8(c->r[13] + act::MOTION, 51);
    wr16(c->r[13] + act::COLOUR, 64);
    c->macl =
        (uint32_t)((2 * (int32_t)rds8(c->r[14] + act::FACING) - 1) * (int32_t)rds16(c->r[14] + act::SCALE_X));
    c->r[2] = c->macl * 0x2800u;
    c->r[0] = act::X;
    c->r[1] = rd32(c->r[14] + act::X);
    st052_0609CCB0(c);
    return;
leave:
    pop_saves(c, S);
    RTS(c);
}
