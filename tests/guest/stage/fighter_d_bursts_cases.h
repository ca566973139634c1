#pragma once
// Fighter kind D's burst modes 26, 27 and 16: when the bursts come, where their six objects go, what the
// description carries, the one move of each mode and its ending.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "stage/fighter_d_rig.h"

namespace fighter_d_bursts {

constexpr uint32_t A = FD_ACTOR, P = 0x060C4000u, Q = game::SPAWN_REQUEST;
constexpr uint32_t X = 0x01000000, H = 0x00500000, DEPTH = 0x00200000, W = 0x00300000, HS = 0x00100000;
constexpr uint32_t R1 = 100, R2 = 0x123456, R3 = 7;                          // the draws of every object
constexpr uint32_t M26 = 0x060A24DCu, M27 = 0x060A2672u, M16 = 0x060A2834u;  // the model's entries

struct spawn {
    uint32_t x, y, depth;
    uint16_t scale;
};

struct burst_rig {
    fd_rig g;
    std::vector<spawn> spawns;
    int draws = 0;
    burst_rig(const stage_held_at &k, uint32_t spread_h) : g(k) {
        g.f.fill(Q, Q + 56, 0xAB);
        g.f.fill(P, P + 32, 0);
        g.f.put32(P + 24, W), g.f.put32(P + 28, spread_h);
        g.f.put32(A + 208, P);
        g.f.put32(A + 124, X), g.f.put32(A + 128, H), g.f.put32(A + 132, DEPTH);
        g.f.put16(A + 164, 0x100), g.f.put16(A + 174, 0x0033), g.f.put8(A + 187, 0);
        g.f.put32(A + 136, 0x00600000), g.f.put32(A + 156, 0x00440000);
        g.f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            c.r[0] = draws++ % 3 == 0 ? R1 : draws % 3 == 2 ? R2 : R3;
        });
        g.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        g.f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
        g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        g.f.stub(game::F_06077FFC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], Q);
            spawns.push_back(
                {g.f.get32(Q + 4), g.f.get32(Q + 8), g.f.get32(Q + 12), (uint16_t)g.f.get16(Q + 42)});
            c.r[0] = 0;
        });
        g.stubs({k0::F_060082B4, game::F_0606AA00, game::F_0606C528});
    }
};

inline void WhenAndWhere(const stage_held_at &k) {
    constexpr uint32_t A_X = X + 132 - W / 2, B_X = X + 200 - W, DY = 0x23456;
    struct {
        const char *name;
        uint32_t entry;
        uint8_t end, step, facing;
        uint16_t timer;
        int16_t stun;
        uint32_t ending;       // the setter handed over to (0: none)
        bool burst;            // six objects and the sound
        uint32_t x, y, depth;  // of every object
        uint32_t actor_x, actor_depth;
    } rows[] = {
        {"26: the end only stands it", M26, 1, 0, 0, 0, 0, game::F_0606AA00, false, 0, 0, 0, X, DEPTH},
        {"26: step 0 timer 0", M26, 0, 0, 0, 0, 0, 0, true, A_X, H - DY, DEPTH, X, DEPTH},
        {"26: step 1 timer 0 shifts", M26, 0, 1, 0, 0, 0, 0, false, 0, 0, 0, X + 0x600000, DEPTH},
        {"26: facing 1 shifts back", M26, 0, 1, 1, 0, 0, 0, false, 0, 0, 0, X - 0x600000, DEPTH},
        {"26: step 1 timer 8", M26, 0, 1, 0, 8, 0, 0, true, A_X, H - DY, DEPTH, X, DEPTH},
        {"26: step 1 timer 4", M26, 0, 1, 0, 4, 0, 0, false, 0, 0, 0, X, DEPTH},
        {"27: the end only stands it", M27, 1, 1, 0, 16, 0, game::F_0606AA00, false, 0, 0, 0, X, DEPTH},
        {"27: step 0 timer 0", M27, 0, 0, 0, 0, 0, 0, true, A_X, H - DY, DEPTH, X, DEPTH},
        {"27: step 1 timer 16 at the new depth", M27, 0, 1, 0, 16, 0, 0, true, A_X, H - DY, 0x440000, X,
         0x440000},
        {"27: step 1 timer 8", M27, 0, 1, 0, 8, 0, 0, false, 0, 0, 0, X, DEPTH},
        {"16: the end with -1 is action 5", M16, 1, 0, 0, 0, -1, game::F_0606C528, false, 0, 0, 0, X, DEPTH},
        {"16: the end with 0 stands", M16, 1, 0, 0, 0, 0, game::F_0606AA00, false, 0, 0, 0, X, DEPTH},
        {"16: step 0 timer 0, spread wider", M16, 0, 0, 0, 0, 0, 0, true, B_X, H - DY, DEPTH, X, DEPTH},
        {"16: step 1 timer 8, 32.0 higher", M16, 0, 1, 0, 8, 0, 0, true, A_X, H - DY - 0x200000, DEPTH, X,
         DEPTH},
        {"16: step 1 timer 0", M16, 0, 1, 0, 0, 0, 0, false, 0, 0, 0, X, DEPTH},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        burst_rig b(k, HS);
        auto &f = b.g.f;
        f.put8(A + 88, r.end), f.put8(A + 87, r.step), f.put16(A + 84, r.timer), f.put8(A + 187, r.facing);
        f.put16(A + 250, (uint16_t)r.stun);
        b.g.run(r.entry);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.actor_x));
        EXPECT_EQ(gt_hex(f.get32(A + 132)), gt_hex(r.actor_depth));
        const auto sounds = fd_calls_to(f, k0::F_060082B4);
        if (r.ending) {
            EXPECT_EQ(b.g.called(), std::vector<uint32_t>{r.ending});
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.entry.pr));
            continue;
        }
        if (!r.burst) {
            EXPECT_TRUE(b.spawns.empty());
            EXPECT_TRUE(sounds.empty());
            EXPECT_EQ(b.draws, 0);
            continue;
        }
        EXPECT_EQ(b.draws, 18);
        ASSERT_EQ(b.spawns.size(), 6u);
        for (const spawn &s : b.spawns) {
            EXPECT_EQ(gt_hex(s.x), gt_hex(r.x));
            EXPECT_EQ(gt_hex(s.y), gt_hex(r.y));
            EXPECT_EQ(gt_hex(s.depth), gt_hex(r.depth));
            EXPECT_EQ(s.scale, 0x180u);
        }
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].r[4], 51u);
        EXPECT_EQ(f.calls.back().addr, k0::F_060082B4);
        const bool plain = r.entry == M16 && r.step == 0;  // the first burst of mode 16 goes on after it
        EXPECT_EQ(sounds[0].pr == f.entry.pr, !plain);
        // The description past the position, the same for every object.
        EXPECT_EQ(f.get32(Q + 16), 0u);
        EXPECT_EQ(f.get32(Q + 20), 0xFFFF0000u);
        for (uint32_t off = 24; off <= 36; off += 4) EXPECT_EQ(f.get32(Q + off), 0u) << off;
        EXPECT_EQ(f.get16(Q + 46), 0x0033u);
        EXPECT_EQ(f.get16(Q + 50), 0x1880u);
        EXPECT_EQ(f.get8(Q + 52), 67u);
        EXPECT_EQ(f.get8(Q + 54), 0u);
        EXPECT_EQ(f.get8(Q + 55), r.facing);
        EXPECT_EQ(f.get32(Q + 0), 0xABABABABu);  // another user's
        EXPECT_EQ(f.get16(Q + 40), 0xABABu);
        EXPECT_EQ(f.get16(Q + 48), 0xABABu);
    }
}

// The scale's half rounds toward zero; a negative spread H / 4 in the wider burst rounds toward zero too
// and divides unsigned.
inline void RoundingAndNegativeSpread(const stage_held_at &k) {
    for (uint32_t entry : {M26, M27, M16}) {
        SCOPED_TRACE(gt_hex(entry));
        burst_rig b(k, HS);
        b.g.f.put16(A + 164, 0xFFFD);  // -3
        b.g.f.put8(A + 88, 0), b.g.f.put8(A + 87, 0), b.g.f.put16(A + 84, 0);
        b.g.run(entry);
        ASSERT_EQ(b.spawns.size(), 6u);
        EXPECT_EQ(gt_hex(b.spawns[0].scale), gt_hex(0xFFFCu));
    }
    burst_rig b(k, (uint32_t)-0x7FFFD);  // H / 4 = -0x1FFFF, toward zero
    b.g.f.put8(A + 88, 0), b.g.f.put8(A + 87, 0), b.g.f.put16(A + 84, 0);
    b.g.run(M16);
    ASSERT_EQ(b.spawns.size(), 6u);
    const auto mods = fd_calls_to(b.g.f, k0::F_0601B86C);
    ASSERT_EQ(mods.size(), 18u);
    EXPECT_EQ(gt_hex(mods[1].r[0]), gt_hex((uint32_t)-0x1FFFF));
    EXPECT_EQ(gt_hex(b.spawns[0].y), gt_hex(H - R2 % (uint32_t)-0x1FFFF));
}

// The joins inside: mode 26's height remainder taken as it is; mode 27's object from its +16 with R2
// and R4 giving the half; mode 16's negative H and its second burst from the object's height on.
inline void Joins(const stage_held_at &k) {
    burst_rig b(k, HS);
    auto &f = b.g.f;
    const sh2_ctx caller = f.c;
    auto frame = [&](int locals) {
        for (int n : {14, 13, 12, 11, 10, 9, 8}) f.push_arg(caller.r[n]);
        f.push_arg(caller.pr);
        for (int k = 0; k < locals; ++k) f.push_arg(0);
    };
    auto finish = [&](uint32_t entry) {
        EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(caller.pr));
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
    };
    // Mode 26 at its height remainder: dy = -5 as it came, the last object of the burst.
    frame(2);
    f.c.r[8] = 67, f.c.r[9] = 1, f.c.r[10] = k0::F_06012336, f.c.r[11] = k0::F_0601BBBC, f.c.r[12] = 0;
    f.c.r[13] = A, f.c.r[14] = Q, f.c.r[0] = (uint32_t)-5;
    f.put32(f.c.r[15] + 4, 0x40);
    finish(0x060A25B6);
    ASSERT_EQ(b.spawns.size(), 1u);
    EXPECT_EQ(gt_hex(b.spawns[0].x), gt_hex(X + 0x40 - W / 2));
    EXPECT_EQ(gt_hex(b.spawns[0].y), gt_hex(H + 5));
    EXPECT_EQ(b.draws, 1);
    // Mode 27 from +16: R4 = the word at R13 + R0, R3 its half.
    b.spawns.clear();
    frame(2);
    f.c.r[8] = 0x1880, f.c.r[9] = 1, f.c.r[12] = 0, f.c.r[13] = A, f.c.r[14] = Q;
    f.c.r[0] = act::DEPTH_BIAS, f.c.r[2] = 0;
    finish(0x060A2798);
    ASSERT_EQ(b.spawns.size(), 1u);
    EXPECT_EQ(b.spawns[0].scale, 0x33u + 0x19u);
    // Mode 27 at the sum: +42 = R3 + R4.
    b.spawns.clear();
    frame(2);
    f.c.r[8] = 0x1880, f.c.r[9] = 1, f.c.r[12] = 0, f.c.r[13] = A, f.c.r[14] = Q, f.c.r[3] = 0x10,
    f.c.r[4] = 0x22;
    finish(0x060A27B0);
    ASSERT_EQ(b.spawns.size(), 1u);
    EXPECT_EQ(b.spawns[0].scale, 0x32u);
    // Mode 16 at a negative H: R3 + 3, then a quarter of it.
    b.spawns.clear();
    frame(3);
    f.put32(f.c.r[15], 1);
    f.c.r[8] = 0xFFFF0000u, f.c.r[9] = 0x1880, f.c.r[10] = k0::F_06012336, f.c.r[11] = k0::F_0601BBBC;
    f.c.r[12] = 0, f.c.r[13] = A, f.c.r[14] = Q, f.c.r[3] = (uint32_t)-7, f.c.r[0] = 9;
    f.put8(A + 87, 0);
    finish(0x060A28DE);
    const auto mods = fd_calls_to(f, k0::F_0601B86C);
    ASSERT_FALSE(mods.empty());
    EXPECT_EQ(gt_hex(mods.back().r[0]), gt_hex(W));  // the unused third remainder last
    EXPECT_EQ(gt_hex(mods[mods.size() - 2].r[0]), gt_hex((uint32_t)-1));
    EXPECT_EQ(mods[mods.size() - 2].r[1], 9u);
    // Mode 16's second burst from the object's height on: R0 = the offset read.
    b.spawns.clear();
    frame(3);
    f.put32(f.c.r[15], 1);
    f.put32(f.c.r[15] + 8, 0x100);
    f.c.r[8] = 0xFFFF0000u, f.c.r[9] = 0x1880, f.c.r[12] = 0, f.c.r[13] = A, f.c.r[14] = Q;
    f.c.r[0] = act::DEPTH;
    finish(0x060A2A36);
    ASSERT_EQ(b.spawns.size(), 1u);
    EXPECT_EQ(gt_hex(b.spawns[0].y), gt_hex(DEPTH - 0x100 - 0x200000));
}

}  // namespace fighter_d_bursts

// The cases as tests of one suite for module k.
#define STAGE_FIGHTER_D_BURSTS_TESTS(suite, k)                                                               \
    TEST(suite, WhenAndWhere) {                                                                              \
        fighter_d_bursts::WhenAndWhere(k);                                                                   \
    }                                                                                                        \
    TEST(suite, RoundingAndNegativeSpread) {                                                                 \
        fighter_d_bursts::RoundingAndNegativeSpread(k);                                                      \
    }
