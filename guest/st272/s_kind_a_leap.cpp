// The first own kind's leap: a constant X speed along the facing, the vertical speed under its
// acceleration, the landing on the floor; in the animation's steps 0 to 2 a trailing copy every third
// frame (a 320-byte child in motion mode 59 showing the actor's action and step).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B8E0: the leap, R4 = the actor (R14). 0609B8E8: the step test at R0 and the remainder. 0609B8FE:
// its return, T = a copy due. 0609B91A: the request's speeds cleared by R2 (R4 = the request), the scale
// at R0 read. 0609B92A: the scale R3 at R0, the counter word R2, the action, step and mode. 0609B94C: the
// colour word R2 | R3, the facing, the bias, the owner, the spawn, then the move. 0609B998: the vertical
// speed R1 + R3 at R0. 0609B9A4: the height R2 at R0 and the landing test.
SH2_INNER(st272_leap, 0x0609B8E0u, 0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au, 0x0609B92Au, 0x0609B94Cu,
          0x0609B998u, 0x0609B9A4u)
void st272_leap(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609B8E8u: goto step_test;
    case 0x0609B8FEu: goto copy_due;
    case 0x0609B91Au: goto speeds;
    case 0x0609B92Au: goto scale;
    case 0x0609B94Cu: goto colour;
    case 0x0609B998u: goto vertical;
    case 0x0609B9A4u: goto height;
    default: break;
    }
    push_saves(c, st272::SAVES_0609B8E0);
    c->r[14] = c->r[4];
    c->r[0] = act::FRAME;
step_test:
    if (rd8(c->r[14] + c->r[0]) >= 3) goto counter;
    c->r[1] = rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 3;
    GCALL(c, k0::F_0601B7A4, 0x0609B8FCu);
    c->t = c->r[0] == 0;
copy_due:
    if (!c->t) goto counter;
    c->r[4] = game::SPAWN_REQUEST;
    wr32(c->r[4] + 4, rd32(c->r[14] + act::X));
    wr32(c->r[4] + 8, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + 12, rd32(c->r[14] + act::DEPTH));
    c->r[2] = 0;
    c->r[0] = act::SCALE;
speeds:
    for (uint32_t o = 36; o >= 16; o -= 4) wr32(c->r[4] + o, c->r[2]);
    c->r[3] = rd16(c->r[14] + c->r[0]);
    c->r[0] = 42;
    c->r[2] = 8;
scale:
    wr16(c->r[4] + c->r[0], c->r[3]);
    wr16(c->r[4] + 48, c->r[2]);
    wr8(c->r[4] + 52, rd8(c->r[14] + act::ACTION));
    wr8(c->r[4] + 53, rd8(c->r[14] + act::FRAME));
    wr8(c->r[4] + 54, 59);
    c->r[2] = rd16(c->r[14] + act::COLOUR);
    c->r[3] = 0x1800;
colour:
    wr16(c->r[4] + 50, c->r[2] | c->r[3]);
    wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    wr32(c->r[4] + 0, c->r[14]);
    GCALL(c, game::F_060782CC, 0x0609B96Au);
counter:
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1);
    if (rd8(c->r[14] + act::FACING) != 0)
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
    else
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    c->r[0] = act::VHEIGHT;
    c->r[1] = rd32(c->r[14] + act::VHEIGHT);
    c->r[3] = rd32(c->r[14] + act::AHEIGHT);
vertical:
    wr32(c->r[14] + c->r[0], c->r[1] + c->r[3]);
    c->r[2] = rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT);
    c->r[0] = act::HEIGHT;
height:
    wr32(c->r[14] + c->r[0], c->r[2]);
    if ((int32_t)c->r[2] >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        c->r[4] = c->r[14];
        pop_saves(c, st272::SAVES_0609B8E0);
        GJUMP(c, game::F_0606ACC0);
    }
    pop_saves(c, st272::SAVES_0609B8E0);
    RTS(c);
}
