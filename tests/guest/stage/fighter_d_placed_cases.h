/*
 * Runs one routine of a loaded module on a prepared actor record and checks the calls it makes and
 * the object record it fills. Each row plants the actor's state, stubs the callees, runs the model
 * address through the rig and compares the call log. Only rows that expect the full MADE list go
 * on to the object's fields. Both records start as 0xEE bytes, so a field the routine leaves alone
 * still reads 0xEE.
 */
#pragma once
// Fighter kind D's motion mode 33: the placed object of the variant's distance, its fields and the
// sound, the animation end and the full task table.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "stage/fighter_d_rig.h"

namespace fighter_d_placed {

constexpr uint32_t A = FD_ACTOR, B = 0x060C4000u;
constexpr uint32_t X = 0x01000000, H = 0x00500000, DEPTH = 0x00200000;

inline void Mode33(const stage_held_at &k) {
    // The calls of a run that gets an object, in order, from the block count and the allocation to
    // the sound at the end. The whole vector is compared, so a changed order fails too.
    const std::vector<uint32_t> MADE{k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC, game::F_0606CD04,
                                     game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_060082B4};
    // An x of 0xEEEEEEEE means the field was not written. The distance is added for facing 0 and
    // taken away for facing 1: variant 1 expects 0x01000000 + 0xA00000 = 0x01A00000, or 0x00600000
    // behind.
    struct {
        const char *name;
        uint8_t end, step, facing;
        uint16_t timer;
        uint32_t variant, object;
        std::vector<uint32_t> calls;
        uint32_t x;  // the object's X
    } rows[] = {
        {"the end stands, even at step 2 timer 0", 1, 2, 0, 0, 0, B, {game::F_0606AA00}, 0xEEEEEEEE},
        {"step 1 nothing", 0, 1, 0, 0, 0, B, {}, 0xEEEEEEEE},
        {"step 2 past its first frame", 0, 2, 0, 1, 0, B, {}, 0xEEEEEEEE},
        {"variant 0 ahead", 0, 2, 0, 0, 0, B, MADE, X + 0x400000},
        {"variant 0 behind", 0, 2, 1, 0, 0, B, MADE, X - 0x400000},
        {"variant 1", 0, 2, 0, 0, 1, B, MADE, X + 0xA00000},
        {"variant 1 behind", 0, 2, 1, 0, 1, B, MADE, X - 0xA00000},
        {"variant 2", 0, 2, 1, 0, 2, B, MADE, X - 0x1400000},
        {"variant 3 leaves X", 0, 2, 0, 0, 3, B, MADE, 0xEEEEEEEE},
        {"a full table: no sound", 0, 2, 0, 0, 0, 0, {k0::F_060094F4, k0::F_06009478}, 0xEEEEEEEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fd_rig g(k);
        g.f.fill(B, B + 320, 0xEE);
        g.f.stub_ret(k0::F_060094F4, 3);
        // An object of 0 stands for a full table: the routine must stop after the allocation, with
        // no write and no sound.
        g.f.stub_ret(k0::F_06009478, r.object);
        g.stubs({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                 k0::F_060082B4, game::F_0606AA00});
        g.f.put8(A + 88, r.end), g.f.put8(A + 87, r.step), g.f.put16(A + 84, r.timer);
        g.f.put8(A + 187, r.facing);
        g.f.put32(A + 148, r.variant);
        g.f.put32(A + 124, X), g.f.put32(A + 128, H), g.f.put32(A + 132, DEPTH);
        // None of these values matches the 0xEE background, so the checks on B can tell a copied
        // field from an untouched one.
        g.f.put16(A + 164, 0x0180), g.f.put16(A + 174, 0x0021), g.f.put8(A + 259, 3), g.f.put8(A + 261, 1);
        g.run(0x060A371Cu);
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(gt_hex(g.f.get32(B + 124)), gt_hex(r.x));
        // A run whose last call is the allocation goes on after it; the other non-empty runs leave
        // through their last call.
        if (!r.calls.empty() && r.calls.back() != k0::F_06009478) {
            const call_rec &t = g.f.calls.back();
            EXPECT_EQ(gt_hex(t.pr), gt_hex(g.f.entry.pr));  // a tail jump
            EXPECT_EQ(t.r[4], r.end ? A : 31u);
        }
        if (r.calls == MADE) {
            const call_rec &alloc = fd_calls_to(g.f, k0::F_06009478)[0];
            EXPECT_EQ(alloc.r[4], 0xB0u);
            EXPECT_EQ(alloc.r[5], 0x210u);
            EXPECT_EQ(alloc.r[6], 3u);
            EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(0x0607C524u));
            EXPECT_EQ(fd_calls_to(g.f, k0::F_060094F4)[0].r[4], 320u);
            EXPECT_EQ(g.f.get8(B + 186), 0u);
            EXPECT_EQ(g.f.get8(B + 86), 70u);
            EXPECT_EQ(g.f.get8(B + 263), 20u);
            EXPECT_EQ(g.f.get16(B + 160), 0x50u);
            EXPECT_EQ(g.f.get32(B + 128), H);
            EXPECT_EQ(g.f.get32(B + 132), DEPTH);
            EXPECT_EQ(g.f.get8(B + 92), 2u);
            for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(g.f.get32(B + off), 0u) << off;
            EXPECT_EQ(g.f.get8(B + 187), r.facing);
            EXPECT_EQ(g.f.get16(B + 164), 0x0180u);
            EXPECT_EQ(g.f.get16(B + 174), 0x0021u);
            EXPECT_EQ(g.f.get8(B + 259), 3u);
            EXPECT_EQ(g.f.get8(B + 261), 1u);
            EXPECT_EQ(gt_hex(g.f.get32(B + 8)), "EEEEEEEE");  // no owner written
        }
        // The actor's record lies outside this range.
        g.f.expect_ram_only({{B, B + 320}});
    }
}

}  // namespace fighter_d_placed

// The cases as tests of one suite for module k.
#define STAGE_FIGHTER_D_PLACED_TESTS(suite, k)                                                               \
    TEST(suite, Mode33) {                                                                                    \
        fighter_d_placed::Mode33(k);                                                                         \
    }
