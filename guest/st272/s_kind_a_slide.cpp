// The first own kind's slide: along its facing with a decelerating speed, the height by its vertical
// speed; in the animation's steps 0 to 2 a trailing copy of the actor every third frame (a 320-byte
// child in motion mode 59 showing its action and step); standing once the animation has ended.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B6C4: the slide, R4 = the actor (R14; R13 = 0 throughout). 0609B704: the branch of steps 0 to 2.
// 0609B744: the rest of the copy's request (R4 = the request, R0 = the action's offset) and its spawn.
// 0609B782: the new counter R3 stored at R0, then the move. 0609B7B2: the speed changed by R3 (R0 = the
// acceleration's offset) and the stop test.
SH2_INNER(st272_slide, 0x0609B6C4u, 0x0609B704u, 0x0609B744u, 0x0609B782u, 0x0609B7B2u)
void st272_slide(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609B704u: goto copy_test;
    case 0x0609B744u: goto copy_rest;
    case 0x0609B782u: goto count;
    case 0x0609B7B2u: goto speed;
    default: break;
    }
    push_saves(c, st272::SAVES_0609B6C4);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st272::SAVES_0609B6C4);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) > 2) goto counter;
copy_test:
    c->r[1] = rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 3;
    GCALL(c, k0::F_0601B7A4, 0x0609B710u);
    if (c->r[0] != 0) goto counter;
    c->r[4] = game::SPAWN_REQUEST;
    {
        const uint32_t a = c->r[14], q = c->r[4];
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        for (uint32_t o = 36; o >= 16; o -= 4) wr32(q + o, c->r[13]);
        wr16(q + 42, rd16(a + act::SCALE));
        wr16(q + 48, 8);
    }
    c->r[0] = act::ACTION;
copy_rest : {
    const uint32_t a = c->r[14], q = c->r[4];
    wr8(q + 52, rd8(a + c->r[0]));
    wr8(q + 53, rd8(a + act::FRAME));
    wr8(q + 54, 59);
    wr16(q + 50, 0x1800u | rd16(a + act::COLOUR));
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1);
    wr32(q + 0, a);
}
    GCALL(c, game::F_060782CC, 0x0609B77Cu);
counter:
    c->r[3] = rd16(c->r[14] + act::MODE_TIMER) + 1;
    c->r[0] = act::MODE_TIMER;
count:
    wr16(c->r[14] + c->r[0], c->r[3]);
    if (rd8(c->r[14] + act::FACING) != 0)
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
    else
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    c->r[0] = act::AX;
    c->r[3] = rd32(c->r[14] + c->r[0]);
speed:
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + c->r[3]);
    c->r[4] = rd32(c->r[14] + act::VX) & 0xFFFF0000u;
    GCALL(c, k0::F_0601BBBC, 0x0609B7C4u);
    if (c->r[0] == 0) {
        wr32(c->r[14] + act::VX, c->r[13]);
        wr32(c->r[14] + act::AX, c->r[13]);
    }
    pop_saves(c, st272::SAVES_0609B6C4);
    RTS(c);
}
