// The first own kind's launch with three placements: on the first tick of the animation's step 4 a
// 320-byte object (GAME.BIN's large object, kind 3, action 253) handed to the stage's placement code by
// the selector +148 (0: 64.0 ahead; 1: 0x00C00000 ahead, placed here; 2: 20.0 ahead); standing once the
// animation has ended.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609BCC0: one word popped into R14, then the head. 0609BCC2: the launch, R4 = the actor (R13).
// 0609BCF2: the step test at R0, the object, its set-up and the hand-over to the placement.
SH2_INNER(st272_launch3, 0x0609BCC0u, 0x0609BCC2u, 0x0609BCF2u)
void st272_launch3(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609BCF2u: goto step_test;
    case 0x0609BCC0u: c->r[14] = pop(c); break;  // then on into the head
    case 0x0609BCC2u:
    default: break;
    }
    push_saves(c, st272::SAVES_0609BCC2);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st272::SAVES_0609BCC2);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[0] = act::FRAME;
step_test:
    if (rd8(c->r[13] + c->r[0]) != 4 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, st272::SAVES_0609BCC2);
        RTS(c);
    }
    c->r[4] = 0x140;
    GCALL(c, k0::F_060094F4, 0x0609BD12u);
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, 0x0609BD1Eu);
    if (c->r[0] == 0) GJUMP(c, st272::F_0609BD24);
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609BD2Eu, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609BD36u, c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609BD3Eu, c->r[14] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609BD46u, c->r[14] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609BD4Eu, c->r[14] + obj::STATE_BLOCK);
    wr8(c->r[14] + act::KIND, 3);
    wr8(c->r[14] + act::ACTION, 0xFD);
    wr8(c->r[14] + act::MOTION, 0);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[13] + act::BASE_COLOUR));
    c->r[4] = 0;
    c->r[0] = rd32(c->r[13] + act::AX);
    if (c->r[0] == 0) {
        c->r[2] = (uint32_t)rds8(c->r[13] + act::FACING) * 0x00080000u - 0x00040000u;
        GJUMP(c, st272::F_0609BD7C);
    }
    if (c->r[0] == 1)
        wr32(c->r[14] + act::X,
             rd32(c->r[13] + act::X) - (2 * (uint32_t)rds8(c->r[13] + act::FACING) - 1) * 0x00C00000u);
    c->t = c->r[0] == 2;
    GJUMP(c, st272::F_0609BDB4);
}
