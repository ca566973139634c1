// The first own kind's dash: 4.0 along its facing before step 9, 16.0 in step 9 (a contact of bit 0x08
// jumps to step 10), from the first tick of step 10 8.0 braking by 0.25 a frame until the speed's whole
// part is 0 and it stops; the height by its vertical speed; standing once the animation has ended.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void vs_0609390C(sh2_ctx *c);

// 0609B7F8: the dash, R4 = the actor (R14; R13 = 0 throughout). 0609B80E: the steps below 9. 0609B854:
// the braking's speed R3 at R0. 0609B858: its acceleration R2, then the move. 0609B866: the move (R0 = the
// facing's offset, R4 = X, R5 = the speed). 0609B884: the speed changed by the acceleration at R0, the
// stop test's call. 0609B898: its return (R0 = the whole part's absolute value), the stop and the end.
SH2_INNER(st272_dash, 0x0609B7F8u, 0x0609B80Eu, 0x0609B854u, 0x0609B858u, 0x0609B866u, 0x0609B884u,
          0x0609B898u)
void st272_dash(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609B80Eu: goto below_9;
    case 0x0609B854u: goto brake_speed;
    case 0x0609B858u: goto brake_accel;
    case 0x0609B866u: goto move;
    case 0x0609B884u: goto speed;
    case 0x0609B898u: goto stop_test;
    default: break;
    }
    push_saves(c, st272::SAVES_0609B7F8);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + act::FRAME) >= 9) goto step_9;
below_9:
    wr32(c->r[14] + act::VX, 0x00040000u);
    wr32(c->r[14] + act::AX, c->r[13]);
step_9:
    if (rd8(c->r[14] + act::FRAME) == 9) {
        wr32(c->r[14] + act::VX, 0x00100000u);
        wr32(c->r[14] + act::AX, c->r[13]);
        if ((rd8(c->r[14] + act::CONTACTS) & 0x08u) != 0) {
            wr8(c->r[14] + act::FRAME, 10);
            wr16(c->r[14] + act::FRAME_TIMER, c->r[13]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 10 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto load;
    c->r[0] = act::VX;
    c->r[3] = 0x00080000u;
brake_speed:
    wr32(c->r[14] + c->r[0], c->r[3]);
    c->r[2] = 0xFFFFC000u;
brake_accel:
    wr32(c->r[14] + act::AX, c->r[2]);
load:
    c->r[4] = rd32(c->r[14] + act::X);
    c->r[5] = rd32(c->r[14] + act::VX);
    c->r[0] = act::FACING;
move:
    wr32(c->r[14] + act::X, rd8(c->r[14] + c->r[0]) != 0 ? c->r[4] - c->r[5] : c->r[4] + c->r[5]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    c->r[0] = act::AX;
speed:
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + rd32(c->r[14] + c->r[0]));
    c->r[4] = rd32(c->r[14] + act::VX) & 0xFFFF0000u;
    GCALL(c, k0::F_0601BBBC, 0x0609B898u);
stop_test:
    if (c->r[0] == 0) {
        wr32(c->r[14] + act::VX, c->r[13]);
        wr32(c->r[14] + act::AX, c->r[13]);
    }
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st272::SAVES_0609B7F8);
        GJUMP(c, game::F_0606AA00);
    }
    pop_saves(c, st272::SAVES_0609B7F8);
    RTS(c);
}

// 0609B8B6: one more word popped into R14, then PR, R13 and R14 popped and the return.
SH2_ENTRY void st272_0609B8B6(sh2_ctx *c) {
    c->r[14] = pop(c);
    vs_0609390C(c);
}
