// ST013.BIN's second stage kind's motion mode 26, the volley, written once against ST013.BIN's addresses
// for the stages that hold the kind, and run by ST222.BIN's kind B's own routine of the same steps
// (stage_volley, 0x50 lower): on the first tick of the animation
// frames 1 to 8 it spawns two or four effect objects (through the stage's own spawner) ahead of and above
// the actor, spread in proportion to the actor's effective scales; standing once the animation ends.
#include "guest/common/records.h"
#include "guest/common/stage_volley.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;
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

// The return point after spawn n of the routine (in table order, from 0): the first two are the
// stage-named points past frame 1's first and second spawns; the others fall between the named points
// around them (frame 4's fourth spawn at 0609C950, the call of frames 5 and 6's first at 0609C9C2, their
// second at 0609C9FE, the guard of frames 7 and 8 at 0609CA22 and their second at 0609CA9C).
uint32_t spawn_ret(int n) {
    if (n == 0) return 0x0609C5F2u;
    if (n <= 14) return 0x0609C632u + 0x3Au * (uint32_t)(n - 1);
    static const uint32_t LATER[] = {0x0609C96Au, 0x0609C9C6u, 0x0609CA0Au, 0x0609CA60u};
    return LATER[n - 15];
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
// first spawn's fields are already written (the inner entries). `fourth_ret` (a routine of its own, 0 for
// the model): frame 1's fourth object from R2 = W x dir and R3 = X, its spawn returning there.
void volley(sh2_ctx *c, const sh2_reloc *m, int g, int i, bool positioned, uint32_t fourth_ret = 0) {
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
            if (fourth_ret != 0 && g == 0 && i == 3) {
                c->r[2] = (2u * (uint32_t)rds8(c->r[14] + act::FACING) - 1u) *
                          (uint32_t)rds16(c->r[14] + act::SCALE_X);
                c->r[3] = rd32(c->r[14] + act::X);
                wr32(c->r[13] + 4, c->r[3] - 16384u * c->r[2]);
                c->r[4] = c->r[13];
                GCALL(c, img(m, st013::F_0609DD68), fourth_ret);
                continue;
            }
            spawn_at(c, g, i, positioned);
            if (g == GROUP_COUNT - 1 && i == grp.count - 1) {
                pop_saves(c, st013::SAVES_0609C540);
                GJUMP(c, img(m, st013::F_0609DD68));
            }
            GCALL(c, img(m, st013::F_0609DD68), img(m, spawn_ret(n)));
        }
    }
    pop_saves(c, st013::SAVES_0609C540);
    RTS(c);
}

}  // namespace

namespace stg013 {
// Frame 1 past its first and its second spawn (the frame, R13 = the description, R14 = the actor).
constexpr uint32_t F_0609C5F2 = 0x0609C5F2u;
constexpr uint32_t F_0609C632 = 0x0609C632u;
}  // namespace stg013

namespace {

// The routine from `entry` (its head or an inner entry); `fourth_ret` as for volley().
void volley_routine(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t fourth_ret = 0) {
    if (entry == st013::F_0609C582) goto set_up_rest;
    if (entry == stg013::F_0609C5F2) return volley(c, m, 0, 1, false);
    if (entry == stg013::F_0609C632) return volley(c, m, 0, 2, false);
    if (entry == st013::F_0609C60A) return volley(c, m, 0, 1, false);
    if (entry == st013::F_0609C950 || entry == st013::F_0609C95E) return volley(c, m, 3, 3, false);
    if (entry == st013::F_0609C990) return volley(c, m, 4, 0, false);
    if (entry == st013::F_0609C9C2) {
        // Its +44 as the row gives it (the same value whether it was stored before this point or not).
        c->r[11] = 0x0100;
        c->r[0] = 44;
        wr16(D + c->r[0], c->r[11]);
        return volley(c, m, 4, 0, true);
    }
    if (entry == st013::F_0609CA22) {
        if (c->t) return volley(c, m, 5, 0, false);
        pop_saves(c, st013::SAVES_0609C540);
        RTS(c);
        return;
    }
    if (entry == st013::F_0609CA9C) {
        wr32(D + 8, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x3C00u);
        wr16(D + 44, 0x00C0);
        c->r[4] = D;
        pop_saves(c, st013::SAVES_0609C540);
        GJUMP(c, img(m, st013::F_0609DD68));
        return;
    }
    if (entry == st013::F_0609C61A) {
        c->r[1] = rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x1400u;
        c->r[11] = 0x0180;
    }
    if (entry == st013::F_0609C61A || entry == st013::F_0609C624) {
        wr32(c->r[13] + 8, c->r[1]);
        wr16(c->r[13] + 44, c->r[11]);
        return volley(c, m, 0, 1, true);
    }
    if (entry == st013::F_0609C9F6) {
        c->macl = (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x2C00u;
        wr32(D + 8, rd32(c->r[14] + act::HEIGHT) - c->macl);
    }
    if (entry == st013::F_0609C9F6 || entry == st013::F_0609C9FE) {
        c->r[11] = 0x0100;
        c->r[0] = 44;
        wr16(c->r[13] + 44, c->r[11]);
        return volley(c, m, 4, 1, true);
    }
    push_saves(c, st013::SAVES_0609C540);
    c->r[14] = c->r[4];
    c->r[13] = D;
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, st013::SAVES_0609C540);
        GJUMP(c, game::F_0606AA00);
    }
    wr32(D + 12, rd32(c->r[14] + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(D + off, 0);
set_up_rest:
    wr16(D + 42, rd16(c->r[14] + act::SCALE));
    wr8(D + 52, 0xFF);
    wr16(D + 50, rd16(c->r[14] + act::BASE_COLOUR) | 0x1800u);
    wr8(D + 55, rd8(c->r[14] + act::FACING));
    wr16(D + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        pop_saves(c, st013::SAVES_0609C540);
        RTS(c);
        return;
    }
    volley(c, m, 0, 0, false, fourth_ret);
}

}  // namespace

// 0609C540: motion mode 26 of actor R4. R13 = the spawn description, R14 = the actor.
// 0609C5F2 and 0609C632: frame 1 past its first and its second spawn (their calls' return points), the
// group's further spawns from their X (the frame test read again), then the later frames' tests.
// 0609C624: spawn b of frame 1 (R1 = its height, R11 = its +44; D+4 written).
// 0609C9FE: spawn b of frames 5 and 6 (D+4 and D+8 written).
// The further entries (R14 = the actor, R13 = the description, the frame pushed): 0609C582 the set-up
// past the first stores (R12 = 0, R2 = 0xFF, R0 = 164); 0609C60A frame 1's second spawn from its X;
// 0609C61A from its height on (R1 = the actor's height, R2 = B, R3 = 4 x B); 0609C950 and 0609C95E
// frame 4's fourth spawn (its X from the scale; the registers loaded from the same fields); 0609C990
// the first spawn of frames 5 and 6; 0609C9C2 its call (R4 = the description, +4 and +8 written); 0609C9F6
// their second spawn's height (MACL = B x 0x2C00); 0609CA22 the guard of frames 7 and 8 (T = the frame timer
// is 0); 0609CA9C their second spawn's height and the tail call (R12 = 0x3C00, D+4 written).
SH2_BODY(stg_0609C540, st013::F_0609C540, st013::F_0609C582, stg013::F_0609C5F2, st013::F_0609C60A,
         st013::F_0609C61A, st013::F_0609C624, stg013::F_0609C632, st013::F_0609C950, st013::F_0609C95E,
         st013::F_0609C990, st013::F_0609C9C2, st013::F_0609C9F6, st013::F_0609C9FE, st013::F_0609CA22,
         st013::F_0609CA9C)
void stg_0609C540(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    volley_routine(c, m, entry);
}

void stage_volley(sh2_ctx *c, const sh2_reloc *m, uint32_t fourth_ret) {
    volley_routine(c, m, st013::F_0609C540, fourth_ret);
}
