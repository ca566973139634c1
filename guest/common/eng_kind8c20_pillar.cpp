// The pillar of fighter kind 8C20's motion mode 28 (guest/common/eng_kind8c20_columns.cpp) as the
// pieces of TVS.BIN's copy, which enters the set-up sequence and the pillar's fields at each of their
// instructions.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// From the point `entry` (the copy's point in VS.BIN's addresses; R14 = the fighter, R13 = the new pillar,
// the mode's frame pushed): the set-up sequence from its second call, word +160 = 0x1870, the pillar at
// the strike point X, Y - 512.0, Z (the fighter's +136, +140, +144), its speeds, accelerations and long
// +156 = R8, the facing, the display word + 1, scale 1.5, +180 = 0x80, bytes +259 and +261, the owner;
// then the attribute copy as the tail call. The pieces hand each other R0 (the offset in use), R2 and R3.
void eng_kind8c20_pillar(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = vs::SAVES_0606E3B4;
    if (entry == vs::F_06095790) goto second_call;
    if (entry == vs::F_06095794) goto third;
    if (entry == vs::F_0609579A) goto third_slot;
    if (entry == vs::F_0609579C) goto fourth;
    if (entry == vs::F_060957AC) goto colour;
    if (entry == vs::F_060957B0) goto colour_store;
    if (entry == vs::F_060957B4) goto x_load;
    if (entry == vs::F_060957B8) goto x_store;
    if (entry == vs::F_060957BC) goto y_load;
    if (entry == vs::F_060957C0) goto y_add;
    if (entry == vs::F_060957C4) goto y_store;
    if (entry == vs::F_060957C8) goto rest;
    // 0609578C: the second set-up call
    c->r[2] = img(m, vs::F_0606DDFC);
    c->r[4] = c->r[13];
second_call:
    c->r[4] += obj::ANIM;
    GCALL(c, c->r[2], img(m, 0x06095794u));
third:
    c->r[4] = c->r[13];
    c->r[4] += obj::BOXES;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0609579Cu));
    goto fourth;
third_slot:  // the delay slot of that call, entered without it
    c->r[4] += obj::BOXES;
fourth:
    GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060957A4u), c->r[13] + obj::POS);
    GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060957ACu), c->r[13] + obj::STATE_BLOCK);
colour:
    c->r[2] = 0x1870;
    c->r[0] = obj::COLOUR;
colour_store:
    wr16(c->r[13] + c->r[0], c->r[2]);
    c->r[0] -= 24;
x_load:
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[0] = obj::X;
x_store:
    wr32(c->r[13] + c->r[0], c->r[3]);
    c->r[0] += 16;
y_load:
    c->r[3] = 0xFE000000u;
    c->r[2] = rd32(c->r[14] + c->r[0]);
y_add:
    c->r[2] += c->r[3];
    c->r[0] -= 12;
y_store:
    wr32(c->r[13] + c->r[0], c->r[2]);
    c->r[0] += 16;
rest:
    wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + c->r[0]));
    for (uint32_t o = obj::ADEPTH; o >= obj::VX; o -= 4) wr32(c->r[13] + o, c->r[8]);
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
    wr16(c->r[13] + obj::SCALE, 0x180);
    wr16(c->r[13] + obj::COUNTER, 128);
    wr8(c->r[13] + obj::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0607052C));
}
