// ST013.BIN's second stage kind's motion mode 26, the volley, written once against ST013.BIN's addresses
// for the stages that hold the kind (ST222.BIN's kind B, 0x50 lower): on the first tick of the animation
// frames 1 to 8 it spawns two or four effect objects (through the stage's own spawner) ahead of and above
// the actor, spread in proportion to the actor's effective scales; standing once the animation ends.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = stg13k2::SPAWN_REQUEST;
constexpr int32_t KEEP = -1;  // the field keeps the previous spawn's value

// One spawn: the X multiplier of the effective X scale (ahead along the facing), the height
// multiplier of the effective Y scale (0 = the actor's own height) and the description's +44.
struct volley_spawn {
    int32_t ahead, up, word44;
};
struct volley_group {
    uint8_t frame_lo, frame_hi;
    uint8_t count;
    volley_spawn spawns[4];
};
const volley_group GROUPS[] = {
    {1, 1, 4, {{0, 0x1400, 0x0180}, {0x2800, 0x1400, 0x0180}, {0x1400, 0, 0}, {0x4000, KEEP, KEEP}}},
    {2, 2, 4, {{0, 0x1400, 0x0180}, {0x2800, 0x1400, 0x0180}, {0x2000, 0, 0}, {0x5000, KEEP, KEEP}}},
    {3, 3, 4, {{0x1000, 0x1800, 0x0140}, {0x3800, 0x1800, 0x0140}, {0x4800, 0, 0}, {0x7000, KEEP, KEEP}}},
    {4, 4, 4, {{0x1000, 0x1800, 0x0140}, {0x3800, 0x1800, 0x0140}, {0x6000, 0, 0}, {0x9000, KEEP, KEEP}}},
    {5, 6, 2, {{0x1400, 0x2C00, 0x0100}, {0x3C00, 0x2C00, 0x0100}}},
    {7, 8, 2, {{0x1400, 0x3C00, 0x00C0}, {0x3C00, 0x3C00, 0x00C0}}},
};
constexpr int GROUP_COUNT = sizeof(GROUPS) / sizeof(GROUPS[0]);

// The return point after spawn n of the routine (in table order).
uint32_t spawn_ret(int n) {
    return 0x0609C630u + 0x3Eu * (uint32_t)(n - 1);
}

// Spawn n (group g, member i) from the point after D+4 (and D+8, D+44) are written.
void spawn_at(sh2_ctx *c, int g, int i, bool positioned) {
    const volley_spawn &sp = GROUPS[g].spawns[i];
    const uint32_t a = c->r[14];
    if (!positioned) {
        const uint32_t s = 2u * (uint32_t)rds8(a + act::FACING) - 1u;
        c->macl = (uint32_t)rds16(a + act::SCALE_X) * (uint32_t)sp.ahead;
        wr32(D + 4, rd32(a + act::X) - s * c->macl);
        if (sp.up != KEEP) {
            c->macl = (uint32_t)rds16(a + act::SCALE_Y) * (uint32_t)sp.up;
            c->r[1] = rd32(a + act::HEIGHT) - c->macl;
            wr32(D + 8, c->r[1]);
        }
        if (sp.word44 != KEEP) {
            c->r[11] = (uint32_t)sp.word44;
            c->r[0] = 44;
            wr16(D + c->r[0], c->r[11]);
        }
    }
    c->r[4] = D;
}

// The frame tests from group g on, the spawns of a group from member i on; `positioned` says that the
// first spawn's fields are already written (the inner entries).
void volley(sh2_ctx *c, const sh2_reloc *m, int g, int i, bool positioned) {
    int n = 0;
    for (int k = 0; k < g; ++k) n += GROUPS[k].count;
    n += i;
    for (; g < GROUP_COUNT; ++g, i = 0) {
        const volley_group &grp = GROUPS[g];
        const uint32_t frame = rd8(c->r[14] + act::FRAME);
        if (!positioned && (frame < grp.frame_lo || frame > grp.frame_hi)) {
            n += grp.count;
            continue;
        }
        for (; i < grp.count; ++i, ++n, positioned = false) {
            spawn_at(c, g, i, positioned);
            if (g == GROUP_COUNT - 1 && i == grp.count - 1) {
                pop_saves(c, stg13k2::SAVES_0609C540);
                GJUMP(c, img(m, stg13k2::F_0609DD68));
            }
            GCALL(c, img(m, stg13k2::F_0609DD68), img(m, spawn_ret(n)));
        }
    }
    pop_saves(c, stg13k2::SAVES_0609C540);
    RTS(c);
}

}  // namespace

// 0609C540: motion mode 26 of actor R4. R13 = the spawn description, R14 = the actor.
// 0609C624: spawn b of frame 1 (R1 = its height, R11 = its +44; D+4 written).
// 0609C9FE: spawn b of frames 5 and 6 (D+4 and D+8 written).
SH2_BODY(stg_0609C540, stg13k2::F_0609C540, stg13k2::F_0609C624, stg13k2::F_0609C9FE)
void stg_0609C540(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg13k2::F_0609C624) {
        wr32(c->r[13] + 8, c->r[1]);
        wr16(c->r[13] + 44, c->r[11]);
        volley(c, m, 0, 1, true);
        return;
    }
    if (entry == stg13k2::F_0609C9FE) {
        c->r[11] = 0x0100;
        c->r[0] = 44;
        wr16(c->r[13] + 44, c->r[11]);
        volley(c, m, 4, 1, true);
        return;
    }
    push_saves(c, stg13k2::SAVES_0609C540);
    c->r[14] = c->r[4];
    c->r[13] = D;
    c->r[12] = 0;
    const uint32_t a = c->r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        pop_saves(c, stg13k2::SAVES_0609C540);
        GJUMP(c, stg13k2::F_0606AA00);
    }
    wr32(D + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(D + off, 0);
    wr16(D + 42, rd16(a + act::SCALE));
    wr8(D + 52, 0xFF);
    wr16(D + 50, rd16(a + act::BASE_COLOUR) | 0x1800u);
    wr8(D + 55, rd8(a + act::FACING));
    wr16(D + 46, rd16(a + act::DEPTH_BIAS));
    if (rd16(a + act::FRAME_TIMER) != 0) {
        pop_saves(c, stg13k2::SAVES_0609C540);
        RTS(c);
        return;
    }
    volley(c, m, 0, 0, false);
}
