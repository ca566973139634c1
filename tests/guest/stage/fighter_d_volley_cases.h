/*
 * Runs one routine of a loaded module on a prepared actor and checks when it fires, where the
 * projectile starts and what it requests next. Each row sets step, timer, facing and a fixed
 * random draw, and the call log shows how far the routine got: no call, the remainder only, up to
 * the allocation, or all of FIRE. Rows that don't fire must leave the projectile's X alone. After
 * a full run the projectile at B and the request at Q are checked field by field, over backgrounds
 * of 0xEE and 0xAB.
 */
#pragma once
// Fighter kind D's motion mode 32: the firing frames of step 4, the projectile's fields (forward by the
// X draw scale, up by the vertical one and the draw), its sound and its effect.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "stage/fighter_d_rig.h"

namespace fighter_d_volley {

constexpr uint32_t A = FD_ACTOR, B = 0x060C4000u, Q = game::SPAWN_REQUEST;
constexpr uint32_t X = 0x01000000, H = 0x00500000, DEPTH = 0x00200000;

inline void Mode32(const stage_held_at &k) {
    const std::vector<uint32_t> FIRE{k0::F_0601B7A4,   k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                     game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                                     k0::F_06012336,   k0::F_0601B86C,   game::F_0606F434, k0::F_060082B4,
                                     game::F_06077FFC};
    // Timer 32 makes no call, so the upper limit is tested before the remainder. Timer -1 does
    // reach the remainder, and -1 % 4 = -1 is not zero. The start is 0x80000 above H plus 0x10000
    // for each unit of the draw: 47 gives 0x80000 + 0x2F0000 = 0x370000.
    struct {
        const char *name;
        uint8_t end, step, facing;
        int16_t timer;
        uint32_t object, random;
        std::vector<uint32_t> calls;
        uint32_t x, y;  // the projectile's
    } rows[] = {
        {"the end stands, even on a firing frame", 1, 4, 0, 0, B, 0, {game::F_0606AA00}, 0, 0},
        {"timer 0 fires ahead", 0, 4, 0, 0, B, 0, FIRE, X + 0x200000, H - 0x80000},
        {"timer 28 fires behind", 0, 4, 1, 28, B, 47, FIRE, X - 0x200000, H - 0x370000},
        {"the draw is taken mod 48", 0, 4, 0, 4, B, 48 + 5, FIRE, X + 0x200000, H - 0xD0000},
        {"timer 32 never", 0, 4, 0, 32, B, 0, {}, 0, 0},
        {"timer 6 not a fourth frame", 0, 4, 0, 6, B, 0, {k0::F_0601B7A4}, 0, 0},
        {"timer -1 neither", 0, 4, 0, -1, B, 0, {k0::F_0601B7A4}, 0, 0},
        {"step 3 nothing", 0, 3, 0, 0, B, 0, {}, 0, 0},
        {"a full table: no sound, no effect",
         0,
         4,
         0,
         0,
         0,
         0,
         {k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478},
         0,
         0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fd_rig g(k);
        // The timer test needs a working remainder, which comes from here. The division and shift
        // are logged as well, so a call to either would break the comparison with the row's list.
        fd_runtime(g.f);
        g.f.fill(B, B + 320, 0xEE);
        g.f.fill(Q, Q + 56, 0xAB);
        g.f.stub_ret(k0::F_060094F4, 3);
        g.f.stub_ret(k0::F_06009478, r.object);
        g.f.stub_ret(k0::F_06012336, r.random);
        // Unsigned remainder, with the divisor and then the result in R0: a draw of 53 gives 53 %
        // 48 = 5. The log keeps the registers as they were on entry, so R0 can still be checked as
        // 48 below.
        g.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        g.stubs({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                 game::F_0606F434, k0::F_060082B4, game::F_06077FFC, game::F_0606AA00});
        g.f.put8(A + 88, r.end), g.f.put8(A + 87, r.step), g.f.put16(A + 84, (uint16_t)r.timer);
        g.f.put8(A + 187, r.facing);
        g.f.put32(A + 124, X), g.f.put32(A + 128, H), g.f.put32(A + 132, DEPTH);
        // Both scales, at +166 and +168, are 0x100 in every row, so the table's offsets hold for
        // that scale.
        g.f.put16(A + 164, 0x0321), g.f.put16(A + 166, 0x100), g.f.put16(A + 168, 0x100);
        g.f.put16(A + 174, 0x0010), g.f.put8(A + 259, 3), g.f.put8(A + 261, 1);
        g.run(0x060A34D2u);
        EXPECT_EQ(g.called(), r.calls);
        if (r.calls.size() == 1 && r.calls[0] == game::F_0606AA00) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));
        }
        // These rows, the full table among them, have no projectile to inspect, so its X must
        // still show the background.
        if (r.calls != FIRE) {
            EXPECT_EQ(gt_hex(g.f.get32(B + 124)), "EEEEEEEE");
            continue;
        }
        const call_rec &alloc = fd_calls_to(g.f, k0::F_06009478)[0];
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        EXPECT_EQ(alloc.r[6], 3u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(fd_calls_to(g.f, k0::F_0601B86C)[0].r[0], 48u);
        EXPECT_EQ(fd_calls_to(g.f, k0::F_060082B4)[0].r[4], 29u);
        const call_rec &stats = fd_calls_to(g.f, game::F_0606F434)[0];
        EXPECT_EQ(gt_hex(stats.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(stats.r[5]), gt_hex(B));
        const call_rec &spawn = g.f.calls.back();
        EXPECT_EQ(gt_hex(spawn.r[4]), gt_hex(Q));
        EXPECT_EQ(gt_hex(spawn.pr), gt_hex(g.f.entry.pr));  // a tail jump
        EXPECT_EQ(g.f.get8(B + 186), 1u);
        EXPECT_EQ(g.f.get8(B + 86), 7u);
        EXPECT_EQ(g.f.get8(B + 263), 4u);
        EXPECT_EQ(g.f.get16(B + 160), 0x40u);
        EXPECT_EQ(gt_hex(g.f.get32(B + 124)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(g.f.get32(B + 128)), gt_hex(r.y));
        EXPECT_EQ(g.f.get32(B + 132), DEPTH);
        // The value does not change sign with the facing, which is stored apart at +187.
        EXPECT_EQ(g.f.get32(B + 136), 0x00040000u);
        for (uint32_t off = 140; off <= 156; off += 4) EXPECT_EQ(g.f.get32(B + off), 0u) << off;
        EXPECT_EQ(g.f.get8(B + 187), r.facing);
        // One more than the actor's 0x0010; the request gets the same 0x0011 at +46.
        EXPECT_EQ(g.f.get16(B + 174), 0x0011u);
        EXPECT_EQ(g.f.get16(B + 164), 0x0321u);
        EXPECT_EQ(g.f.get16(B + 182), 48u);
        EXPECT_EQ(g.f.get8(B + 259), 3u);
        EXPECT_EQ(g.f.get8(B + 261), 1u);
        EXPECT_EQ(gt_hex(g.f.get32(B + 8)), gt_hex(A));
        // The request starts at the projectile's point, not at the actor's.
        EXPECT_EQ(gt_hex(g.f.get32(Q + 4)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(g.f.get32(Q + 8)), gt_hex(r.y));
        EXPECT_EQ(g.f.get32(Q + 12), DEPTH);
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(g.f.get32(Q + off), 0u) << off;
        EXPECT_EQ(g.f.get16(Q + 42), 0x0321u);
        EXPECT_EQ(g.f.get8(Q + 52), 16u);
        EXPECT_EQ(g.f.get8(Q + 54), 0u);
        EXPECT_EQ(g.f.get16(Q + 50), 0x1840u);
        EXPECT_EQ(g.f.get8(Q + 55), r.facing);
        EXPECT_EQ(g.f.get16(Q + 46), 0x0011u);
        // This field and the two below must keep what the request held before the run.
        EXPECT_EQ(g.f.get32(Q + 0), 0xABABABABu);
        EXPECT_EQ(g.f.get16(Q + 40), 0xABABu);
        EXPECT_EQ(g.f.get16(Q + 48), 0xABABu);
    }
}

}  // namespace fighter_d_volley

// The cases as tests of one suite for module k.
#define STAGE_FIGHTER_D_VOLLEY_TESTS(suite, k)                                                               \
    TEST(suite, Mode32) {                                                                                    \
        fighter_d_volley::Mode32(k);                                                                         \
    }
