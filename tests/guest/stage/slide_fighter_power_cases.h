/*
 * Runs a fighter's two motion-mode routines, one call at a time, over hand-set memory and checks
 * the calls they make, the effect request they fill and the object they write. Every case builds a
 * fresh power_run, overrides the fields its row is about, runs one entry and compares the ordered
 * call list before reading any memory. Fighter, object and request start out as 0xEE bytes, so a
 * field that still holds 0xEE shows that nothing was stored there. The macro at the end wraps the
 * four functions as tests, so several modules can run the same cases.
 */
#pragma once
// Kind C's motion modes 28 (the power object) and 29 (the stream).
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "stage/slide_fighter_rig.h"

namespace slide_fighter_power {

// A is the fighter, O the address the stubbed allocator hands out and Q the block in which the
// effect request is built. The rig's last block ends at 0x060C1880, well below O, so filling the
// object disturbs none of the rig's actors.
constexpr uint32_t A = SF_ACTOR, O = 0x060C4000u, Q = game::SPAWN_REQUEST;

// The allocator stub captures this, so an instance has to stay where it was built and must not be
// copied or moved.
struct power_run {
    slide_rig g;
    // The stub reads this when it is called, so a test can set it to 0 after construction to play
    // a failed allocation.
    uint32_t object = O;
    power_run(const stage_held_at &k) : g(k) {
        // These routines are logged but not run, so what a test later finds in the object was
        // stored by the mode routine itself.
        g.stubs({game::F_0606C4EC, game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                 game::F_0606CD5C, game::F_0606CDB8, game::F_06077FFC, game::F_0606F434});
        // The 3 has to come back as R6 of the allocation call, which ties the two calls together
        // in ModeTwentyEightSpawns.
        g.f.stub_ret(k0::F_060094F4, 3);
        g.f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        // 320 bytes reach past +263, the highest object offset checked, and 56 bytes just cover
        // the request's last checked byte at +55.
        g.f.fill(O, O + 320, 0xEE);
        g.f.fill(Q, Q + 56, 0xEE);
        // Positions are 16.16 fixed point: X 256, height 64 and depth 32. The expected values
        // further down are worked out from these.
        g.f.put32(A + act::X, 0x01000000);
        g.f.put32(A + act::HEIGHT, 0x00400000);
        g.f.put32(A + act::DEPTH, 0x00200000);
        g.f.put16(A + act::SCALE, 0x0100);
        // The checks expect 0x32, one less than this, at +46 of the request and +174 of the stream
        // object.
        g.f.put16(A + act::DEPTH_BIAS, 0x0033);
        // The 5 and the 2 differ so that a mix-up shows: both modes leave 5 at object +259, while
        // +261 ends as 2 for the stream and 251 for mode 28.
        g.f.put8(A + act::BIT, 5);
        g.f.put8(A + act::SAVED_SIDE, 2);
        // Without this the rig's fill would leave 0xEE, or 238, as the stat that goes into the
        // power.
        g.f.put8(A + 268, 0);
        g.f.put16(A + act::GAUGE, 10);
    }
};

// Once the animation has ended, the gauge's sign picks the exit: 0 still goes to F_0606AA00, while
// -1 goes to F_0606C4EC.
inline void ModeTwentyEightEnds(const stage_held_at &k) {
    struct {
        const char *name;
        uint8_t end;
        int16_t gauge;
        uint32_t call;
    } rows[] = {
        {"stands", 1, 0, game::F_0606AA00},
        {"exhausted", 1, -1, game::F_0606C4EC},
        {"runs on", 0, -1, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        power_run s(k);
        s.g.f.put8(A + act::ANIM_END, r.end);
        // Frame 1 keeps the run clear of the spawn, which comes at frame 2 with the timer at 0.
        s.g.f.put8(A + act::FRAME, 1);
        s.g.f.put16(A + act::FRAME_TIMER, 0);
        s.g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        s.g.run(0x0609D1E4);
        // The row without a call matters too: while ANIM_END is 0, a negative gauge alone must not
        // end the mode.
        EXPECT_EQ(sf_names(s.g.called()),
                  sf_names(r.call ? std::vector<uint32_t>{r.call} : std::vector<uint32_t>{}));
    }
}

// Checks the spawning step field by field, for both facings, both ends of the stat's byte range
// and a failed allocation.
inline void ModeTwentyEightSpawns(const stage_held_at &k) {
    struct {
        const char *name;
        uint8_t facing, stat;
        bool allocated;
        // Both values fit 8 + stat / 2 in whole numbers: 0 gives 8, and 255 gives 127 + 8 = 135.
        uint32_t power;  // +156
    } rows[] = {
        {"stat 0 facing 0", 0, 0, true, 8},
        {"stat 255 facing 1", 1, 255, true, 135},
        {"no object", 0, 0, false, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        power_run s(k);
        if (!r.allocated) s.object = 0;
        s.g.f.put8(A + act::FRAME, 2);
        s.g.f.put16(A + act::FRAME_TIMER, 0);
        s.g.f.put8(A + act::FACING, r.facing);
        s.g.f.put8(A + 268, r.stat);
        s.g.run(0x0609D1E4);
        // The effect is requested before the allocation and does not depend on it, so the failed
        // row still expects these three calls. The routines that set up the object follow only
        // when there is one.
        std::vector<uint32_t> want = {game::F_06077FFC, k0::F_060094F4, k0::F_06009478};
        if (r.allocated)
            for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                               game::F_0606CDB8, game::F_0606F434})
                want.push_back(a);
        EXPECT_EQ(sf_names(s.g.called()), sf_names(want));
        // The effect 6 pixels behind and 120 higher at scale 1.0.
        EXPECT_EQ(gt_hex(s.g.f.get32(Q + 4)), gt_hex(r.facing ? 0x01060000 : 0x00FA0000));
        // Smaller heights are higher up: 64 - 120 = -56, which is stored as 0xFFC80000.
        EXPECT_EQ(gt_hex(s.g.f.get32(Q + 8)), gt_hex(0x00400000 - 0x780000));
        EXPECT_EQ(gt_hex(s.g.f.get32(Q + 12)), gt_hex(0x00200000));
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(s.g.f.get32(Q + o), 0u) << o;
        EXPECT_EQ(s.g.f.get16(Q + 42), 0x100u);
        EXPECT_EQ(s.g.f.get8(Q + 52), 17u);
        EXPECT_EQ(s.g.f.get8(Q + 54), 0u);
        EXPECT_EQ(s.g.f.get16(Q + 50), 0x18A0u);
        EXPECT_EQ(s.g.f.get8(Q + 55), r.facing);
        EXPECT_EQ(s.g.f.get16(Q + 46), 0x32u);
        // Indexes into logged() follow the order of want: 0 is the effect request and 2 the
        // allocation.
        EXPECT_EQ(gt_hex(s.g.logged()[0].r[4]), gt_hex(Q));
        auto alloc = s.g.logged()[2];
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        EXPECT_EQ(alloc.r[6], 3u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607C074));
        // The request checks above hold for the failed row as well. From here on there is no
        // object, and the fill left at +124 shows that nothing was written through the null
        // result.
        if (!r.allocated) {
            EXPECT_EQ(s.g.f.get32(O + 124), 0xEEEEEEEEu);
            continue;
        }
        EXPECT_EQ(s.g.f.get16(O + 182), 321u);
        EXPECT_EQ(s.g.f.get16(O + 180), 64u);
        EXPECT_EQ(s.g.f.get8(O + 186), 0u);
        EXPECT_EQ(s.g.f.get8(O + 263), 53u);
        EXPECT_EQ(s.g.f.get8(O + 108), 2u);
        EXPECT_EQ(s.g.f.get16(O + 160), 0x18A0u);
        EXPECT_EQ(gt_hex(s.g.f.get32(O + 124)), gt_hex(0x01000000));
        EXPECT_EQ(gt_hex(s.g.f.get32(O + 128)), gt_hex(0x00400000));
        // The loop stops at +152 because +156 holds the power in this mode. The stream leaves +156
        // at 0 too, so its loop runs one long further.
        for (uint32_t o = 136; o <= 152; o += 4) EXPECT_EQ(s.g.f.get32(O + o), 0u) << o;
        EXPECT_EQ(s.g.f.get32(O + 156), r.power);
        EXPECT_EQ(s.g.f.get8(O + 187), r.facing);
        EXPECT_EQ(s.g.f.get16(O + 164), 0x100u);
        EXPECT_EQ(s.g.f.get8(O + 259), 5u);
        EXPECT_EQ(s.g.f.get8(O + 261), 251u);
        EXPECT_EQ(s.g.f.get32(O + 8), 0xEEEEEEEEu) << "the power object has no owner";
        // The last call takes the fighter in R4 and the new object in R5, in that order.
        auto copy = s.g.logged().back();
        EXPECT_EQ(gt_hex(copy.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(copy.r[5]), gt_hex(O));
    }
}

// The two nearest misses of the spawn condition: the right frame with time left on its timer, and
// timer 0 one frame later. ANIM_END keeps its 0xEE fill here, and still no call is expected.
inline void ModeTwentyEightWaits(const stage_held_at &k) {
    // The first element spells out its type because a braced {3, 0} alone would give the loop's
    // list no type to deduce.
    for (auto [step, timer] : {std::pair<uint8_t, uint16_t>{2, 1}, {3, 0}}) {
        SCOPED_TRACE(step);
        power_run s(k);
        s.g.f.put8(A + act::FRAME, step);
        s.g.f.put16(A + act::FRAME_TIMER, timer);
        s.g.run(0x0609D1E4);
        EXPECT_TRUE(s.g.called().empty());
    }
}

// Each run handles one value of the counter: it may spawn one stream object and then adds 1. At
// 129 the counter stands still and the gauge's sign picks the exit, as in mode 28.
inline void ModeTwentyNine(const stage_held_at &k) {
    struct {
        const char *name;
        int16_t counter, gauge;
        bool allocated;
        // Calls of a run that does not spawn. Spawning rows leave this empty, since their list is
        // built below.
        std::vector<uint32_t> calls;
        int16_t counter_after;
    } rows[] = {
        {"below 8", 6, 0, true, {}, 7},
        {"odd", 9, 0, true, {}, 10},
        {"spawns at 8", 8, 0, true, {}, 9},
        {"spawns at 110", 110, 0, true, {}, 111},
        {"not at 112", 112, 0, true, {}, 113},
        {"negative never spawns", -2, 0, true, {}, -1},
        {"128 counts on", 128, 0, true, {}, 129},
        {"129 stands", 129, 0, true, {game::F_0606AA00}, 129},
        {"129 exhausted", 129, -5, true, {game::F_0606C4EC}, 129},
        {"a failed allocation keeps counting", 10, 0, false, {}, 11},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        power_run s(k);
        if (!r.allocated) s.object = 0;
        // The counter is signed: -2 is even, yet it lies below 8 and must not spawn.
        s.g.f.put16(A + act::MODE_TIMER, (uint16_t)r.counter);
        s.g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        s.g.f.put8(A + act::FACING, 1);
        s.g.f.put16(A + act::SCALE, 0x0080);
        s.g.f.put8(A + 268, 2);  // P = 288
        s.g.run(0x0609D432);
        // Even values from 8 to 110 spawn, so a full count makes (110 - 8) / 2 + 1 = 52 objects.
        const bool spawns = r.counter >= 8 && r.counter < 112 && r.counter % 2 == 0;
        std::vector<uint32_t> want = r.calls;
        if (spawns) {
            // Unlike mode 28, the stream sends no effect request first, so the allocation is call
            // 1 here and not call 2.
            want = {k0::F_060094F4, k0::F_06009478};
            if (r.allocated)
                for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                   game::F_0606CDB8, game::F_0606F434})
                    want.push_back(a);
        }
        EXPECT_EQ(sf_names(s.g.called()), sf_names(want));
        EXPECT_EQ((int16_t)s.g.f.get16(A + act::MODE_TIMER), r.counter_after);
        if (!spawns || !r.allocated) {
            EXPECT_EQ(s.g.f.get32(O + 124), 0xEEEEEEEEu);
            continue;
        }
        EXPECT_EQ(gt_hex(s.g.logged()[1].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(s.g.f.get8(O + 186), 1u);
        EXPECT_EQ(s.g.f.get8(O + 86), 20u);
        EXPECT_EQ(s.g.f.get8(O + 263), 0u);
        EXPECT_EQ(s.g.f.get16(O + 160), 0x1870u);
        EXPECT_EQ(gt_hex(s.g.f.get32(O + 124)), gt_hex(0x01000000));
        EXPECT_EQ(gt_hex(s.g.f.get32(O + 132)), gt_hex(0x00200000));
        for (uint32_t o = 136; o <= 156; o += 4) EXPECT_EQ(s.g.f.get32(O + o), 0u) << o;
        EXPECT_EQ(s.g.f.get8(O + 187), 1u);
        EXPECT_EQ(s.g.f.get16(O + 174), 0x32u);
        // 0x80 is 128, so 128 * 288 * 2 / 256 = 288: the half scale and the factor 2 cancel out
        // and leave P itself.
        EXPECT_EQ(s.g.f.get16(O + 164), 0x0080u * 288 * 2 / 256);
        EXPECT_EQ(s.g.f.get8(O + 259), 5u);
        EXPECT_EQ(s.g.f.get8(O + 261), 2u);
        // The stream object keeps its fighter at +8, a long that mode 28 leaves unwritten.
        EXPECT_EQ(gt_hex(s.g.f.get32(O + 8)), gt_hex(A));
        EXPECT_EQ(gt_hex(s.g.logged().back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(s.g.logged().back().r[5]), gt_hex(O));
    }
}

}  // namespace slide_fighter_power

// The cases as tests of one suite for module k.
#define STAGE_SLIDE_FIGHTER_POWER_TESTS(suite, k)                                                            \
    TEST(suite, ModeTwentyEightEnds) {                                                                       \
        slide_fighter_power::ModeTwentyEightEnds(k);                                                         \
    }                                                                                                        \
    TEST(suite, ModeTwentyEightSpawns) {                                                                     \
        slide_fighter_power::ModeTwentyEightSpawns(k);                                                       \
    }                                                                                                        \
    TEST(suite, ModeTwentyEightWaits) {                                                                      \
        slide_fighter_power::ModeTwentyEightWaits(k);                                                        \
    }                                                                                                        \
    TEST(suite, ModeTwentyNine) {                                                                            \
        slide_fighter_power::ModeTwentyNine(k);                                                              \
    }
