// ST231.BIN's character C's motion mode 31, the straight shot, that stages hold at a shift (ST231.BIN's
// addresses; ST261.BIN holds it 0xA4 lower as its third fighter's): on the first tick of animation frame
// 3 a GAME.BIN object of kind 1 (three task records) that flies level at the attacker's horizontal speed,
// then the sound 34; at the animation's end the standing action.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_unit.h"

namespace {

// The last pops (PR, R13, R14; MACL popped already).
void pop_rest(sh2_ctx *c) {
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
}

}  // namespace

// 0609BB74: the straight shot step, R4 = the attacker (R14, R13, PR and MACL pushed; R13 = the attacker,
// R14 = the shot).
// 0609BB80: past the pushes, R0 = 88: the end test.
// 0609BB8A: the standing action by a jump, MACL popped (R4 = the attacker).
// 0609BBBA: the tick test and the allocation; 0609BBC0: its branch, T = the timer is 0.
// 0609BBE6: the block clears from the second on, R14 = the shot.
// 0609BBFE: the last block's clear, R14 = the shot.
// 0609BC2C: the shot's position, R0 = 124, R2 = the direction factor, R3 = the attacker's scale;
// 0609BC2E: the same with MACL = their product (the multiply leaves R3 the scale).
// 0609BC5C: from the depth on, R0 = 128, R4 = 0; 0609BC5E: the same past R0 = 132.
// 0609BC8A: the heading's store, R0 = 176, R5 = the shot.
// 0609BC8E: from +174 on, R3 = the attacker's +174, R5 = the shot.
// 0609BCC0: the sound R4 by a jump, MACL popped.
SH2_BODY(stg_0609BB74, st231::F_0609BB74, st231::F_0609BB80, st231::F_0609BB8A, st231::F_0609BBBA,
         st231::F_0609BBC0, st231::F_0609BBE6, st231::F_0609BBFE, st231::F_0609BC2C, st231::F_0609BC2E,
         st231::F_0609BC5C, st231::F_0609BC5E, st231::F_0609BC8A, st231::F_0609BC8E, st231::F_0609BCC0)
void stg_0609BB74(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t a = 0, o = 0;
    if (entry == st231::F_0609BB80) goto pushed;
    if (entry == st231::F_0609BB8A) goto stand;
    if (entry == st231::F_0609BBBA) goto tick;
    if (entry == st231::F_0609BBC0) goto tick_branch;
    if (entry == st231::F_0609BBE6) goto second_clear;
    if (entry == st231::F_0609BBFE) goto last_block;
    if (entry == st231::F_0609BC2C) c->macl = c->r[2] * c->r[3];
    if (entry == st231::F_0609BC2E) c->r[3] = (uint32_t)rds16(c->r[13] + act::SCALE);
    if (entry == st231::F_0609BC2C || entry == st231::F_0609BC2E) goto position;
    if (entry == st231::F_0609BC5C || entry == st231::F_0609BC5E) goto depth;
    if (entry == st231::F_0609BC8A) goto heading;
    if (entry == st231::F_0609BC8E) goto rest;
    if (entry == st231::F_0609BCC0) goto sound;
    push_saves(c, st231::SAVES_0609BB74);
    c->r[13] = c->r[4];
    c->r[0] = act::ANIM_END;
pushed:
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->macl = pop(c);
        c->r[4] = c->r[13];
    stand:
        pop_rest(c);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 3) goto leave;
tick:
    c->t = rd16(c->r[13] + act::FRAME_TIMER) == 0;
tick_branch:
    if (!c->t) goto leave;
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607B5EA, img(m, 0x0609BBC8u), img(m, 0x0609BBD4u));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto leave;
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609BBE0u), c->r[14]);
second_clear:
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609BBEAu), c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609BBF4u), c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609BBFEu), c->r[14] + obj::POS);
last_block:
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609BC08u), c->r[14] + 196);
    wr8(c->r[14] + act::KIND, 1);
    wr8(c->r[14] + act::ACTION, 10);
    wr8(c->r[14] + act::MOTION, 35);
    wr16(c->r[14] + obj::COLOUR, 0x1880);
    c->r[2] = 2 * (uint32_t)rds8(c->r[13] + act::FACING) - 1;
    c->r[3] = (uint32_t)rds16(c->r[13] + act::SCALE);
    c->r[0] = act::X;
    c->macl = c->r[2] * c->r[3];
position:
    a = c->r[13], o = c->r[14];
    wr32(o + act::X, rd32(a + act::X) - c->macl * 0x2800u);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->r[3] * 0x4400u);
    c->r[0] = act::HEIGHT;
    c->r[4] = 0;
depth:
    a = c->r[13], o = c->r[14];
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VX, rd32(a + act::VX));
    wr32(o + act::VDEPTH, c->r[4]);
    wr32(o + act::VHEIGHT, c->r[4]);
    wr32(o + 156, c->r[4]);
    wr32(o + act::AHEIGHT, c->r[4]);
    wr32(o + act::AX, c->r[4]);
    wr8(o + act::FACING, rd8(a + act::FACING));
    c->r[5] = o;
    c->r[0] = obj::HEADING;
heading:
    wr16(c->r[5] + obj::HEADING, 960);
    c->r[0] = act::DEPTH_BIAS;
    c->r[3] = rd16(c->r[13] + act::DEPTH_BIAS);
rest:
    a = c->r[13], o = c->r[5];
    wr16(o + act::DEPTH_BIAS, c->r[3]);
    {
        const int32_t sc = rds16(a + act::SCALE);
        wr16(o + act::SCALE, (uint32_t)(sc + sc / 2));
    }
    wr16(o + obj::LIFE, 64);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
    GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609BCBAu), a, o);
    c->r[4] = 34;
    c->macl = pop(c);
sound:
    pop_rest(c);
    GJUMP(c, k0::F_060082B4);
leave:
    pop_saves(c, st231::SAVES_0609BB74);
    RTS(c);
}
