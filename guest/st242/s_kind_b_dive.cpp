// Kind B's dive (action 224, motion mode 42): in animation frame 3, or in a frame without a fixed length,
// the actor moves by its dive speeds; on reaching the floor it lands on it, the animation moves on, a
// ground shock 16 pixels ahead grows for 32 ticks and the screen shakes; at the animation's end
// standing. Frame: R14, R13, R12, PR, MACL; R14 = the actor, R13 = the shock. The return points of the
// calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_INNER(st242_kind_b_dive, st242::F_0609FE18, 0x0609FE90u, 0x0609FED0u, 0x0609FF02u)
void st242_kind_b_dive(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609FE18;
    switch (entry) {
    case 0x0609FE90u: goto impact;
    case 0x0609FED0u: goto fifth_clear;
    case 0x0609FF02u: goto position;
    default: break;
    }
    push_saves(c, S);
    r[14] = r[4];
    if (rd8(r[14] + act::FRAME) == 3 || rd8(r[14] + act::FRAME_LEN) == 255) {
        const uint32_t a = r[14], v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            r[0] = act::FRAME, r[3] = rd8(a + act::FRAME), r[4] = 320, r[12] = 0;
            goto impact;
        }
    }
    goto end;
impact:
    wr8(r[14] + r[0], r[3] + 1);
    wr16(r[14] + act::FRAME_TIMER, r[12]);
    GCALL(c, k0::F_060094F4, 0x0609FE9Cu);
    r[6] = r[0], r[4] = 0xB0, r[5] = 0x210, r[7] = game::F_0607C074;
    GCALL(c, k0::F_06009478, 0x0609FEA8u);
    r[13] = r[0];
    if (r[13] == 0) goto shake;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609FEB2u, r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609FEBCu, r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609FEC6u, r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609FECEu, r[13] + 120);
    r[3] = game::F_0606CDB8, r[4] = 196;
fifth_clear:
    r[4] = r[13] + r[4];
    GCALL(c, r[3], 0x0609FED6u);
    wr16(r[13] + 182, 32);
    wr8(r[13] + obj::KIND, 0);
    wr8(r[13] + act::MOTION, 27);
    wr8(r[13] + act::BOX_PAT, 1);
    wr16(r[13] + obj::COLOUR, 0x1870);
    c->macl = (uint32_t)((2 * (int32_t)rd8(r[14] + act::FACING) - 1) * (int32_t)rds16(r[14] + act::SCALE_X));
    r[3] = rd32(r[14] + act::X);
    r[0] = obj::X;
position:
    wr32(r[13] + r[0], r[3] - (c->macl << 12));
    wr32(r[13] + obj::HEIGHT, rd32(r[14] + act::HEIGHT));
    wr32(r[13] + obj::DEPTH, rd32(r[14] + act::DEPTH));
    for (uint32_t f = act::VX; f <= act::AHEIGHT; f += 4) wr32(r[13] + f, 0);
    wr32(r[13] + act::MOTION_WORD, 64);
    wr8(r[13] + obj::FACING, rd8(r[14] + act::FACING));
    wr16(r[13] + obj::SCALE, rd16(r[14] + act::SCALE));
shake:
    GCALL_ARGS(c, game::F_0606F06C, 0x0609FF32u, game::SHAKE, 16u, 64u);
end:
    if (rd8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    pop_saves(c, S);
    RTS(c);
}
