// The object spawners: each takes a spawn request (R4), allocates a run of task records between record
// 176 and 528, resets the new object's blocks, installs its handler and fills it from the request. The
// request is only read, so stale fields of an earlier user are copied as they stand. R14 = the request
// and R13 = the new object throughout.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// Return points of one piece: the size conversion, the allocation and the first block reset.
struct piece_pcs {
    uint32_t count, alloc, clear;
};

// Allocation of one piece; on failure R0 = 0 and the spawner returns.
#define SPAWN_ALLOC(c, m, saves, size, handler, pcs)                                                         \
    do {                                                                                                     \
        GNEW_TASK((c), (size), 176, 528, (handler), img((m), (pcs).count), img((m), (pcs).alloc));           \
        (c)->r[13] = (c)->r[0];                                                                              \
        if ((c)->r[13] == 0) {                                                                               \
            pop_saves((c), (saves));                                                                         \
            RTS(c);                                                                                          \
        }                                                                                                    \
    } while (0)

void position(uint32_t o, uint32_t r) {
    wr32(o + obj::X, rd32(r + 4));
    wr32(o + obj::HEIGHT, rd32(r + 8));
    wr32(o + obj::DEPTH, rd32(r + 12));
}

// The plain copy into a 212-byte effect object of sprite source `source`.
void plain_copy(sh2_ctx *c, const sh2_reloc *m, uint8_t source, const piece_pcs &pcs) {
    push_saves(c, vs::SAVES_060790F4);
    c->r[14] = c->r[4];
    SPAWN_ALLOC(c, m, vs::SAVES_060790F4, 212, img(m, vs::F_06077CB0), pcs);
    ENG_RESET_BLOCKS(13, false, img(m, pcs.clear));
    const uint32_t o = c->r[13], r = c->r[14];
    wr8(o + obj::KIND, source);
    wr16(o + obj::COLOUR, rd16(r + 50));
    position(o, r);
    wr16(o + obj::SCALE, rd16(r + 42));
    wr16(o + obj::COUNTER, rd16(r + 48));
    for (uint32_t i = 0; i < 6; ++i) wr32(o + obj::VX + 4 * i, rd32(r + 16 + 4 * i));
    wr16(o + obj::LIFE, rd16(r + 40));
    wr8(o + obj::ANIMATION, rd8(r + 52));
    wr8(o + obj::BEHAVIOUR, rd8(r + 54));
    wr8(o + obj::FACING, rd8(r + 55));
    wr16(o + obj::DEPTH_BIAS, rd16(r + 46));
    wr32(o + obj::PARENT, rd32(r + 0));
    c->r[0] = o;
    pop_saves(c, vs::SAVES_060790F4);
    RTS(c);
}

const piece_pcs PCS_060790F4{0x06079104u, 0x06079110u, 0x06079120u};
const piece_pcs PCS_060791C2{0x060791D2u, 0x060791DEu, 0x06079226u};
const piece_pcs PCS_060792C8{0x060792D8u, 0x060792E4u, 0x06079322u};
const piece_pcs PCS_060793C4{0x060793D4u, 0x060793E0u, 0x0607941Eu};
const piece_pcs PCS_060794E4{0x06079500u, 0x0607950Cu, 0x06079518u};
const piece_pcs PCS_06079660{0x06079670u, 0x0607967Cu, 0x06079688u};
const piece_pcs PCS_06079724_L{0x06079736u, 0x06079742u, 0x06079752u};
const piece_pcs PCS_06079724_R{0x060797D0u, 0x060797DCu, 0x060797E8u};
const piece_pcs PCS_0607989C{0x060798B4u, 0x060798C0u, 0x060798CCu};
const piece_pcs PCS_060799FC{0x06079A2Au, 0x06079A36u, 0x06079A42u};

// Return points of the scatter's three draws: random, absolute value, division.
const uint32_t SCATTER_PCS[3][3] = {
    {0x06079572u, 0x06079578u, 0x06079582u},
    {0x06079596u, 0x0607959Cu, 0x060795A6u},
    {0x060795BAu, 0x060795C0u, 0x060795CAu},
};
const uint32_t SPREAD_PCS[2][2] = {{0x0607993Cu, 0x0607994Au}, {0x06079962u, 0x06079970u}};

// One piece of the mirrored pair (left: X - 8 pixels, moving left, priority + 4).
void pair_fields(uint32_t o, uint32_t r, bool left) {
    wr8(o + obj::KIND, 0);
    wr16(o + obj::COLOUR, 128);
    wr32(o + obj::X, rd32(r + 4) + (left ? 0u - 0x80000u : 0x80000u));
    wr32(o + obj::HEIGHT, rd32(r + 8));
    wr32(o + obj::DEPTH, rd32(r + 12));
    wr32(o + obj::VX, left ? 0u - 0x8000u : 0x8000u);
    for (uint32_t off = 140; off <= 156; off += 4) wr32(o + off, 0);
    wr16(o + obj::SCALE, rd16(r + 42));
    wr8(o + obj::FACING, 0);
    wr8(o + obj::ANIMATION, 67);
    wr8(o + obj::BEHAVIOUR, 1);
    wr16(o + obj::DEPTH_BIAS, rd16(r + 46) + (left ? 4 : 0));
}

}  // namespace

// 060790F4, 060791C2, 060792C8 (canonical): the plain copy into an effect object of sprite source 0, 1
// or 3; R0 = the object.
SH2_BODY(eng_060790F4, vs::F_060790F4)
void eng_060790F4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    plain_copy(c, m, 0, PCS_060790F4);
}
SH2_BODY(eng_060791C2, vs::F_060791C2)
void eng_060791C2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    plain_copy(c, m, 1, PCS_060791C2);
}
SH2_BODY(eng_060792C8, vs::F_060792C8)
void eng_060792C8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    plain_copy(c, m, 3, PCS_060792C8);
}

// 060793C4 (canonical): the copy into a large object (sprite source 3; the step selector from +54,
// +156 = the byte +53 zero-extended; the lifetime +182 stays 0); R0 = the object.
SH2_BODY(eng_060793C4, vs::F_060793C4)
void eng_060793C4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060790F4);
    c->r[14] = c->r[4];
    SPAWN_ALLOC(c, m, vs::SAVES_060790F4, 320, img(m, vs::F_0607C6E2), PCS_060793C4);
    ENG_RESET_BLOCKS(13, true, img(m, PCS_060793C4.clear));
    const uint32_t o = c->r[13], r = c->r[14];
    wr8(o + obj::KIND, 3);
    wr16(o + obj::COLOUR, rd16(r + 50));
    position(o, r);
    wr16(o + obj::SCALE, rd16(r + 42));
    wr16(o + obj::COUNTER, rd16(r + 48));
    for (uint32_t i = 0; i < 5; ++i) wr32(o + obj::VX + 4 * i, rd32(r + 16 + 4 * i));
    wr32(o + obj::ADEPTH, rd8(r + 53));
    wr8(o + obj::ANIMATION, rd8(r + 52));
    wr8(o + obj::STEP, rd8(r + 54));
    wr8(o + obj::FACING, rd8(r + 55));
    wr16(o + obj::DEPTH_BIAS, rd16(r + 46));
    wr32(o + obj::PARENT, rd32(r + 0));
    c->r[0] = o;
    pop_saves(c, vs::SAVES_060790F4);
    RTS(c);
}

// 060794E4 (canonical): one piece flying off at random: scale x 1.5, then per axis X, height, depth a
// draw r, q = (|r & 0x1FFFF| - 0x10000) / 256 and the velocity = scale x q. R12 = the axis.
SH2_BODY(eng_060794E4, vs::F_060794E4)
void eng_060794E4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060794E4);
    c->r[14] = c->r[4];
    SPAWN_ALLOC(c, m, vs::SAVES_060794E4, 212, img(m, vs::F_06077CB0), PCS_060794E4);
    ENG_RESET_BLOCKS(13, false, img(m, PCS_060794E4.clear));
    {
        const uint32_t o = c->r[13], r = c->r[14];
        wr8(o + obj::KIND, 0);
        wr16(o + obj::COLOUR, rd16(r + 50));
        position(o, r);
        const uint32_t s = rds16(r + 42);
        wr16(o + obj::SCALE, s + (uint32_t)(((int32_t)s + ((int32_t)s < 0 ? 1 : 0)) >> 1));
    }
    for (c->r[12] = 0; c->r[12] < 3; ++c->r[12]) {
        GCALL(c, k0::F_06012336, img(m, SCATTER_PCS[c->r[12]][0]));
        c->r[4] = c->r[0] & 0x1FFFFu;
        GCALL(c, k0::F_0601BBBC, img(m, SCATTER_PCS[c->r[12]][1]));
        c->r[1] = c->r[0] - 0x10000u;
        c->r[0] = 256;
        GCALL(c, k0::F_0601B6A0, img(m, SCATTER_PCS[c->r[12]][2]));
        c->macl = (uint32_t)((int32_t)rds16(c->r[13] + 164) * (int32_t)c->r[0]);
        wr32(c->r[13] + 136 + 4 * c->r[12], c->macl);
    }
    {
        const uint32_t o = c->r[13], r = c->r[14];
        wr32(o + obj::AX, 0);
        wr32(o + obj::AHEIGHT, 0);
        wr32(o + obj::ADEPTH, 0);
        wr8(o + obj::FACING, rd8(r + 55));
        wr8(o + obj::ANIMATION, 24);
        wr8(o + obj::BEHAVIOUR, 1);
        wr16(o + obj::DEPTH_BIAS, rd16(r + 46));
    }
    c->r[0] = 174;
    pop_saves(c, vs::SAVES_060794E4);
    RTS(c);
}

// 06079660 (canonical): one piece at rest (animation 67, draw word 128, facing 0).
SH2_BODY(eng_06079660, vs::F_06079660)
void eng_06079660(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060790F4);
    c->r[14] = c->r[4];
    SPAWN_ALLOC(c, m, vs::SAVES_060790F4, 212, img(m, vs::F_06077CB0), PCS_06079660);
    ENG_RESET_BLOCKS(13, false, img(m, PCS_06079660.clear));
    const uint32_t o = c->r[13], r = c->r[14];
    wr8(o + obj::KIND, 0);
    wr16(o + obj::COLOUR, 128);
    position(o, r);
    for (uint32_t off = 136; off <= 156; off += 4) wr32(o + off, 0);
    wr16(o + obj::SCALE, rd16(r + 42));
    wr8(o + obj::FACING, 0);
    wr8(o + obj::ANIMATION, 67);
    wr8(o + obj::BEHAVIOUR, 0);
    wr16(o + obj::DEPTH_BIAS, rd16(r + 46));
    c->r[0] = 174;
    pop_saves(c, vs::SAVES_060790F4);
    RTS(c);
}

// 06079724 (canonical): the mirrored pair; the right piece is tried only once the left one exists, and
// R0 = 0 when either allocation fails (the left piece then stays).
SH2_BODY(eng_06079724, vs::F_06079724)
void eng_06079724(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060790F4);
    c->r[14] = c->r[4];
    SPAWN_ALLOC(c, m, vs::SAVES_060790F4, 212, img(m, vs::F_06077CB0), PCS_06079724_L);
    ENG_RESET_BLOCKS(13, false, img(m, PCS_06079724_L.clear));
    pair_fields(c->r[13], c->r[14], true);
    SPAWN_ALLOC(c, m, vs::SAVES_060790F4, 212, img(m, vs::F_06077CB0), PCS_06079724_R);
    ENG_RESET_BLOCKS(13, false, img(m, PCS_06079724_R.clear));
    pair_fields(c->r[13], c->r[14], false);
    c->r[0] = 174;
    pop_saves(c, vs::SAVES_060790F4);
    RTS(c);
}

// 0607989C (canonical): one piece in a random direction: per axis X, height the spread g = the s16 of
// (request velocity >> 8), a draw r and the velocity = scale x ((r unsigned-mod 2g) - g). R12 = the axis.
SH2_BODY(eng_0607989C, vs::F_0607989C)
void eng_0607989C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060794E4);
    c->r[14] = c->r[4];
    SPAWN_ALLOC(c, m, vs::SAVES_060794E4, 212, img(m, vs::F_06077CB0), PCS_0607989C);
    ENG_RESET_BLOCKS(13, false, img(m, PCS_0607989C.clear));
    {
        const uint32_t o = c->r[13], r = c->r[14];
        wr8(o + obj::KIND, 0);
        wr16(o + obj::COLOUR, (rd16(r + 50) & 1023u) | 0x1800u);
        position(o, r);
        wr16(o + obj::SCALE, rd16(r + 42));
    }
    for (c->r[12] = 0; c->r[12] < 2; ++c->r[12]) {
        GRANDOM_MOD(c, (uint32_t)(int32_t)(int16_t)sh2_shar_n(rd32(c->r[14] + 16 + 4 * c->r[12]), 8) << 1,
                    img(m, SPREAD_PCS[c->r[12]][0]), img(m, SPREAD_PCS[c->r[12]][1]));
        const uint32_t g = (uint32_t)(int32_t)(int16_t)sh2_shar_n(rd32(c->r[14] + 16 + 4 * c->r[12]), 8);
        c->macl = (uint32_t)((int32_t)rds16(c->r[14] + 42) * (int32_t)(c->r[0] - g));
        wr32(c->r[13] + 136 + 4 * c->r[12], c->macl);
    }
    {
        const uint32_t o = c->r[13], r = c->r[14];
        for (uint32_t off = 144; off <= 156; off += 4) wr32(o + off, 0);
        wr8(o + obj::FACING, rd8(r + 55));
        wr8(o + obj::ANIMATION, 66);
        wr8(o + obj::BEHAVIOUR, 1);
        wr16(o + obj::DEPTH_BIAS, rd16(r + 46));
    }
    c->r[0] = 174;
    pop_saves(c, vs::SAVES_060794E4);
    RTS(c);
}

// 060799FC (canonical): the number popup, moved left by d = (((depth + camera depth) >> 16) + 400) << 18
// / 400 (computed first, kept in a stack word), linked from its owner's +200; R0 = 200.
SH2_BODY(eng_060799FC, vs::F_060799FC)
void eng_060799FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_060799FC);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[1] = (((rd32(c->r[14] + 12) + rd32(bss(m, vs::CAMERA + cam::DEPTH))) >> 16) + 400u) << 18;
    c->r[0] = 400;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06079A20u));
    wr32(c->r[15], c->r[0]);
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, img(m, PCS_060799FC.count));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_060784E6);
    GCALL(c, k0::F_06009478, img(m, PCS_060799FC.alloc));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        c->r[15] += 4;
        pop_saves(c, vs::SAVES_060799FC);
        RTS(c);
    }
    ENG_RESET_BLOCKS(13, false, img(m, PCS_060799FC.clear));
    const uint32_t o = c->r[13], r = c->r[14];
    wr16(o + obj::COUNTER, rd16(r + 48));
    wr16(o + obj::LIFE, rd16(r + 40));
    wr16(o + obj::COLOUR, rd16(r + 50));
    wr32(o + obj::X, rd32(r + 4) - rd32(c->r[15]));
    for (uint32_t i = 0; i < 8; ++i) wr32(o + obj::HEIGHT + 4 * i, rd32(r + 8 + 4 * i));
    wr16(o + obj::SCALE, rd16(r + 42));
    wr8(o + obj::FACING, 0);
    wr16(o + obj::DEPTH_BIAS, rd16(r + 46));
    wr32(o + obj::PARENT, rd32(r + 0));
    wr32(rd32(r + 0) + 200, o);
    c->r[0] = 200;
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_060799FC);
    RTS(c);
}

#undef SPAWN_ALLOC
