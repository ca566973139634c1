// The stage-object spawn: one object for the current layout entry of a placer. The modules' copies
// differ only in the unit whose depth projection gives a missing scale.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_stage_object_spawn(sh2_ctx *c, const sh2_reloc *m, uint32_t unit);
void eng_stage_object_tail(sh2_ctx *c, const sh2_reloc *m, uint32_t o, uint32_t p, uint32_t kind,
                           uint32_t zero_from);

namespace {

// The per-kind values: hit points, the modifier word, and whether the home position is kept.
struct kind_values {
    int16_t value;
    int16_t points;
    uint16_t response;
    bool pinned;
};
const kind_values VALUES[] = {
    {134, 16, 132, false}, {456, 16, 132, false},  {170, 1, 132, false},  {244, 1, 132, false},
    {206, 8, 132, false},  {280, 1, 152, false},   {318, 16, 26, false},  {356, 32, 6, true},
    {406, 32, 6, true},    {498, 128, 1690, true}, {550, 16, 149, false}, {588, 32, 2473, false},
    {628, 4, 132, false},
};

}  // namespace

// 06076970 (canonical): a stage object for the current entry of placer R4, entry index R5. Nothing
// while more than 64 indexes are live, when the index is among them, for kinds of 27 or more and for
// the kinds whose spawn value creates nothing; otherwise a three-record task with the dispatcher or the
// polygon-model handler, set up, filled from the entry, and given its kind's hit points and modifiers.
// A missing scale is 0x01000000 over the depth projection of unit. R14 = the placer, R13 = the index,
// R12 = the kind, R11 = the handler and then the object.
void eng_stage_object_spawn(sh2_ctx *c, const sh2_reloc *m, uint32_t unit) {
    push_saves(c, vs::SAVES_06076970);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    {
        const uint32_t n = rd8(c->r[14] + 36);
        if (n > 64) goto out;
        for (uint32_t i = 0; i < n; ++i)
            if (rds16(c->r[14] + 38 + 2 * i) == sx16(c->r[13])) goto out;
    }
    c->r[12] = rds16(c->r[14] + 20);
    if (c->r[12] >= 27) goto out;
    c->r[0] = rds16(img(m, vs::STAGE_SPAWN_KINDS) + 2 * c->r[12]);
    switch ((int16_t)c->r[0]) {
    case 56:
    case 124: goto out;
    case 60: c->r[11] = img(m, vs::F_06075E48); break;
    case 102: c->r[11] = img(m, vs::F_060761E0); break;
    default: GJUMP(c, img(m, vs::STAGE_SPAWN_BASE) + c->r[0]);
    }
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060769EEu));
    c->r[6] = c->r[0];
    c->r[7] = c->r[11];
    c->r[4] = 176;
    c->r[5] = 528;
    GCALL(c, k0::F_06009478, img(m, 0x060769FCu));
    c->r[11] = c->r[0];
    if (c->r[11] == 0) goto out;
    c->r[4] = c->r[11];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x06076A06u));
    c->r[4] = c->r[11] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x06076A10u));
    c->r[4] = c->r[11] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x06076A1Au));
    c->r[4] = c->r[11] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x06076A24u));
    c->r[4] = c->r[11] + 196;
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x06076A2Eu));
    {
        const uint32_t o = c->r[11], p = c->r[14];
        const uint32_t far = rd16(bss(m, vs::PROJECTION_A) + 8) << 16,
                       near = rd16(bss(m, vs::PROJECTION_B) + 8) << 16;
        wr16(o + obj::FRAME_TIMER, c->r[13]);
        wr8(o + obj::BOX_PATTERN, rd16(p + 22));
        wr32(o + obj::X, rd16(p + 24) << 16);
        wr32(o + obj::HEIGHT, rd16(p + 26) << 16);
        wr32(o + obj::DEPTH, rd16(p + 28) << 16);
        wr16(o + obj::SCALE, rd16(p + 30));
        switch ((int16_t)rd16(p + 28)) {
        case 0x7FFF: wr32(o + obj::DEPTH, far); break;
        case 0x7FFE: wr32(o + obj::DEPTH, near); break;
        case 0x7FFD: wr32(o + obj::DEPTH, (uint32_t)((int32_t)(far + near) / 2)); break;
        default: break;
        }
    }
    if (rd16(c->r[14] + 30) == 0) {
        c->r[4] = unit;
        c->r[5] = (uint32_t)((int32_t)rd32(c->r[11] + 132) >> 16);
        GCALL(c, img(m, vs::F_060D2092), img(m, 0x06076A98u));
        c->r[1] = 0x01000000u;
        GCALL(c, k0::F_0601B6A0, img(m, 0x06076AA0u));
        wr16(c->r[11] + 164, c->r[0]);
    }
    eng_stage_object_tail(c, m, c->r[11], c->r[14], c->r[12], 156);
    return;
out:
    pop_saves(c, vs::SAVES_06076970);
    RTS(c);
}

// The spawn's tail for object o of placer p and kind: the velocities and accelerations from zero_from
// down to +136 cleared, the fields from the entry, the kind's values; then the spawn's return.
void eng_stage_object_tail(sh2_ctx *c, const sh2_reloc *m, uint32_t o, uint32_t p, uint32_t kind,
                           uint32_t zero_from) {
    {
        for (uint32_t off = zero_from; off >= 136; off -= 4) wr32(o + off, 0);
        wr8(o + obj::STEP, rd16(p + 20));
        wr8(o + obj::FACING, rd8(p + 33));
        wr16(o + obj::COLOUR, rd16(p + 34));
        wr16(o + obj::DEPTH_BIAS, 0);
        wr32(o + obj::PARENT, p);
        wr32(o + obj::PARAMS, img(m, vs::STAGE_PARAMS));
    }
    if (kind - 3 < 24) {
        c->r[0] = rds16(img(m, vs::STAGE_KIND_VALUES) + 2 * (kind - 3));
        const int16_t w = (int16_t)c->r[0];
        if (w == 666) goto out;
        const kind_values *k = nullptr;
        for (const kind_values &e : VALUES)
            if (e.value == w) k = &e;
        if (!k) GJUMP(c, img(m, vs::STAGE_KIND_BASE) + c->r[0]);
        if (k->pinned) {
            wr32(o + 212, rd32(o + obj::X));
            wr32(o + 216, rd32(o + obj::HEIGHT));
        }
        wr16(o + obj::POINTS, (uint16_t)k->points);
        wr16(o + 244, (uint16_t)k->points);
        for (uint32_t s = 0; s < 6; ++s) wr8(o + obj::STATS + s, (s & 1) ? 5 : 0);
        wr16(o + 256, k->response);
    }
out:
    pop_saves(c, vs::SAVES_06076970);
    RTS(c);
}
