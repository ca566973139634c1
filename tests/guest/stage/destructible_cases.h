// The fixed object of ST032.BIN's fifth kind (its second type), which ST032.BIN holds at the model's
// addresses and ST112.BIN (its destructible actor) 0x4710 lower, one body for both: the per-frame hold,
// the motion step's bolts and sparks by the points left, and the defeat (debris, the shot, the removal).
// Each module's test names its module and shift and runs these cases.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_destructible_cases {

// The kernel's arithmetic routines as stubs.
inline void math(guest_fixture &f) {
    // Divisor in R0, dividend in R1, quotient back in R0. A zero divisor gives 0, which the
    // crackle row with full value 0 relies on; the 64-bit step keeps 0x80000000 / -1 from
    // overflowing on the host.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) {
        c.r[0] = c.r[0] == 0 ? 0u : (uint32_t)((int64_t)(int32_t)c.r[1] / (int32_t)c.r[0]);
    });
    // The signed remainder takes the dividend's sign, so -7 by 4 leaves -3; the next stub divides
    // the same registers unsigned.
    f.stub(k0::F_0601B7A4, [](sh2_ctx &c) {
        c.r[0] = c.r[0] == 0 ? 0u : (uint32_t)((int64_t)(int32_t)c.r[1] % (int32_t)c.r[0]);
    });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] == 0 ? 0u : c.r[1] % c.r[0]; });
    // Absolute value of R4 into R0. Subtracting as unsigned keeps 0x80000000 as it is instead of
    // overflowing a signed negation.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

// SHOT is the record the stubbed allocator hands out; tests that look at its fields fill it with
// 0xEE first.
constexpr uint32_t A = 0x060C5000u, SHOT = 0x06033000u;
const uint32_t BOLT = game::F_0606F9C2, SPARK = game::F_060780CA, DEBRIS = game::F_060787A4;

// The random values a run will draw, in order, with a cursor. Tests compare drawn with the list's
// size afterwards, so a draw too few fails as surely as a draw too many.
struct scripted {
    std::vector<uint32_t> draws;
    size_t drawn = 0;
};

// The call log without the random draw and the arithmetic routines, so the expected lists name
// only calls with an effect. Indexes into this result match indexes into f.calls only when none of
// those helpers ran.
inline std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != 0x06012336u && c.addr != k0::F_0601B86C && c.addr != k0::F_0601BBBC &&
            c.addr != k0::F_0601B6A0 && c.addr != k0::F_0601B7A4)
            v.push_back(c.addr);
    return v;
}

// Prepares memory, stubs and R4 for a run. It installs its stubs last, so a test's own stub for
// the same address has to be set after this call. The draw stub keeps a reference to s, which must
// live until the run is over.
inline void actor(guest_fixture &f, scripted &s, uint32_t points, uint32_t full, uint32_t mode) {
    f.fill(A, A + 440, 0);
    f.put32(A + act::X, 0x00500000u);
    f.put32(A + act::HEIGHT, 0x00300000u);
    f.put32(A + act::DEPTH, 0x00120000u);
    // Different X and Y scales, so a product taken with the wrong one shows in the positions. An
    // offset of n units moves a coordinate by n x scale x 256, and up means a smaller height.
    f.put16(A + act::SCALE_X, 2);
    f.put16(A + act::SCALE_Y, 3);
    f.put16(A + act::SCALE, 0x0120);
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::FACING, 1);
    f.put8(A + act::BIT, 6);
    f.put16(A + act::POINTS, points);
    f.put16(A + act::POINTS_MAX, full);
    f.put8(A + act::MOTION, mode);
    // Both request blocks start as 0xEE bytes, so a field the code did not write can be told from
    // one it set to 0.
    f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xEE);
    f.fill(game::EFFECT_REQUEST, game::EFFECT_REQUEST + 28, 0xEE);
    math(f);
    // Running past the script fails the test and leaves R0 unchanged, since the assertion returns
    // from the stub before the store.
    f.stub(0x06012336u, [&s](sh2_ctx &x) {
        ASSERT_LT(s.drawn, s.draws.size()) << "a draw beyond the script";
        x.r[0] = s.draws[s.drawn++];
    });
    for (uint32_t a :
         {BOLT, SPARK, DEBRIS, k0::F_060082B4, game::F_0606943C, game::F_0606CCFC, game::F_0606CD04,
          game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
        f.stub(a);
    // This 3 is the count that the shot code passes on to the allocator in R6; the allocator's own
    // answer, on the next line, is a record address, or 0 when none is free.
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, SHOT);
    f.c.r[4] = A;
}

// The divisors of the rolls follow the points: (points << 8) / full, at least 1 for the bolts and 8 for
// the sparks.
inline void crackle(const stage_held_at &K) {
    struct row {
        const char *name;
        uint32_t points, full;
        std::vector<uint32_t> draws;
        std::vector<uint32_t> divisors;  // of the three rolls
        std::vector<uint32_t> attrs;     // one per bolt
        bool spark;
    };
    // A roll hits when the draw leaves no remainder. At 20 of 1000 the divisor is 5120 / 1000 = 5:
    // 10 hits, 11 % 6 = 5 picks attribute 81 + 5 = 86, 4 misses, and 16 % 8 = 0 brings the spark.
    // The 6 and 48 among the divisors belong to the attribute and the spark's height. 0xFFFB is
    // -5, whose quotient is -1, so the floors of 1 and 8 take over.
    const row rows[] = {
        {"one short of full: 255", 999, 1000, {255, 7, 1, 3}, {255, 6, 255, 255}, {82}, false},
        {"20 of 1000: 5 and 8", 20, 1000, {10, 11, 4, 16, 0x25, 50, 1}, {5, 6, 5, 8, 48}, {86}, true},
        {"beaten: every bolt, sparks 1 in 8",
         0xFFFB,
         1000,
         {0, 0, 7, 2, 1},
         {1, 6, 1, 6, 8},
         {81, 83},
         false},
        {"full value 0: the division gives 0", 0xFFFB, 0, {1, 0, 0, 1, 9}, {1, 6, 1, 6, 8}, {81, 82}, false},
        {"full: nothing", 1000, 1000, {}, {}, {}, false},
        {"above full: nothing", 1200, 1000, {}, {}, {}, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        scripted s{w.draws};
        actor(f, s, w.points, w.full, 2);
        std::vector<uint32_t> attrs, divisors;
        // The attribute is read at the moment of the call, because both bolts go through the same
        // request block and the second overwrites the first's.
        f.stub(BOLT, [&](sh2_ctx &x) {
            EXPECT_EQ(gt_hex(x.r[4]), gt_hex(game::EFFECT_REQUEST));
            attrs.push_back(f.get16(game::EFFECT_REQUEST + 24));
        });
        // Replaces the stub that math() installed, to note each divisor before the result
        // overwrites R0. It has no zero case, so it depends on the divisors being at least 1.
        f.stub(k0::F_0601B86C, [&](sh2_ctx &x) {
            divisors.push_back(x.r[0]);
            x.r[0] = x.r[1] % x.r[0];
        });
        f.run(K.at(st032::F_060A4C4C));
        EXPECT_EQ(s.drawn, w.draws.size());
        EXPECT_EQ(attrs, w.attrs);
        EXPECT_EQ(divisors, w.divisors);
        // Expected order: the bolts, then the sound and the spark if that roll hit, then
        // GAME.BIN's motion step. That last one is reached in every row, also when nothing is
        // rolled, and as a tail call.
        std::vector<uint32_t> want(w.attrs.size(), BOLT);
        if (w.spark) want.insert(want.end(), {k0::F_060082B4, SPARK});
        want.push_back(game::F_0606943C);
        EXPECT_EQ(order(f), want);
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        // The rows with draws all fire at least one bolt, so the request is filled; in the two
        // rows without draws it keeps its 0xEE bytes and is not looked at.
        if (!w.draws.empty()) {
            EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 4)), "002EE000");   // 3 x 0x6000 above
            EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 16)), "002FA000");  // 3 x 0x2000 above
            EXPECT_EQ(f.get16(game::EFFECT_REQUEST + 26), 4u);
        }
        if (w.spark) {
            for (const call_rec &k : f.calls) {
                if (k.addr == k0::F_060082B4) {
                    EXPECT_EQ(k.r[4], 30u);
                }
            }
            // The draw 0x25 keeps its low five bits, 5, and less 16 that is -11. Facing 1 mirrors
            // it, so 11 x 2 x 256 = 0x1600 is added to X.
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 4)), "00501600");  // L = -11, facing 1
            // The draw 50 gives 50 % 48 + 48 = 50 units, and 50 x 3 x 256 = 0x9600 is taken off
            // the height.
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 8)), "002F6A00");  // H = 50, 3 units each
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 12)), "00120000");
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 42), 0x120u);
            EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 52), 9u);
            EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 54), 0u);
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 50), 0x1850u);
            EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 55), 1u);
            // The actor's bias of 7 plus 1; the debris in defeat() takes the 7 unchanged.
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 46), 8u);
        } else {
            // The fill is still there, so a missed roll leaves the spawn request untouched.
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 50), 0xEEEEu);
        }
    }
}

// The defeat (mode 17), at full points so that no roll runs first.
inline void defeat(const stage_held_at &K) {
    struct row {
        const char *name;
        uint32_t end, frame, timer;
        std::vector<uint32_t> draws;
        std::vector<uint32_t> calls;
    };
    // Debris needs frame 0 and a timer that is a multiple of 4, so 0 and 4 spawn while 2, 3 and -1
    // do not. One pair of draws places the burst, and the spawner is then called three times.
    // GAME.BIN's motion step is in none of these lists: mode 17 does not go on to it.
    const row rows[] = {
        {"the end: removed", 1, 1, 0, {}, {}},
        {"step 0, timer 0: debris", 0, 0, 0, {0x25, 50}, {k0::F_060082B4, DEBRIS, DEBRIS, DEBRIS}},
        {"step 0, timer 4: debris", 0, 0, 4, {0x25, 50}, {k0::F_060082B4, DEBRIS, DEBRIS, DEBRIS}},
        {"step 0, timer 2: none", 0, 0, 2, {}, {}},
        {"step 0, timer 3: none", 0, 0, 3, {}, {}},
        {"step 0, timer -1: none", 0, 0, 0xFFFF, {}, {}},
        {"step 1, timer 1: none", 0, 1, 1, {}, {}},
        {"step 2, timer 0: none", 0, 2, 0, {}, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        scripted s{w.draws};
        actor(f, s, 1000, 1000, 17);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        // STATE starts at 1 so that the change to 2 at the animation's end can be seen; the other
        // rows must leave it at 1.
        f.put16(A + act::STATE, 1);
        f.run(K.at(st032::F_060A4C4C));
        EXPECT_EQ(s.drawn, w.draws.size());
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.get16(A + act::STATE), w.end ? 2u : 1u);
        if (!w.calls.empty()) {
            // The same two draws as the spark's in crackle, 0x25 and 50, lead to the same offsets:
            // 0x1600 added to X and 0x9600 taken off the height.
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 4)), "00501600");
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 8)), "002F6A00");
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 16)), "0000C000");
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 20)), "0000C000");
            EXPECT_EQ(gt_hex(f.get32(game::SPAWN_REQUEST + 24)), "0000C000");
            EXPECT_EQ(f.get8(game::SPAWN_REQUEST + 52), 66u);
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 50), 0x1840u);
            EXPECT_EQ(f.get16(game::SPAWN_REQUEST + 46), 7u);  // the bias as it is
            for (const call_rec &k : f.calls) {
                if (k.addr == k0::F_060082B4) {
                    EXPECT_EQ(k.r[4], 23u);
                }
            }
        }
    }
}

// Step 1's first frame: the shot, filled field by field, then sound 24 as the tail.
inline void defeat_shot(const stage_held_at &K) {
    for (const bool room : {true, false}) {
        SCOPED_TRACE(room ? "a free record" : "none free");
        guest_fixture f(K.m);
        scripted s{};
        actor(f, s, 1000, 1000, 17);
        // Has to follow actor(), whose stub hands out SHOT. With 0 the step must return after the
        // allocator, with no field written and no sound.
        if (!room) f.stub_ret(k0::F_06009478, 0);
        // Filled after the actor's setup so that the speeds, accelerations and other fields
        // expected to be 0 are shown to be written, not left over.
        f.fill(SHOT, SHOT + 320, 0xEE);
        // The frame timer is still 0 from the actor's fill; frame 1 and timer 0 together mark the
        // one tick that makes the shot. With timer 1, defeat() expects no calls.
        f.put8(A + act::FRAME, 1);
        // The sign matters: an arithmetic shift right by 8 would turn -224 into -1, where division
        // toward zero gives 0.
        f.put16(A + act::SCALE, 0xFFF9);  // -7: -224 / 256 truncates to 0
        f.put8(A + 266, 0x11);
        f.run(K.at(st032::F_060A4C4C));
        if (!room) {
            EXPECT_EQ(order(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
            continue;
        }
        const std::vector<uint32_t> want = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                            game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                            game::F_0606CDB8, game::F_0606F434, k0::F_060082B4};
        ASSERT_EQ(order(f), want);
        // These indexes go into the full log, so they also require that no draw or arithmetic
        // routine is called along the way. The 320 here is the record size, the same length the
        // test filled at SHOT.
        EXPECT_EQ(f.calls[0].r[4], 320u);
        EXPECT_EQ(gt_hex(f.calls[1].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(gt_hex(f.calls[6].r[4]), gt_hex(SHOT + 196));
        EXPECT_EQ(gt_hex(f.calls[7].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[7].r[5]), gt_hex(SHOT));
        EXPECT_EQ(f.calls[8].r[4], 24u);
        EXPECT_EQ(gt_hex(f.calls[8].pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(f.get8(SHOT + obj::KIND), 1u);
        EXPECT_EQ(f.get8(SHOT + obj::ANIMATION), 11u);
        EXPECT_EQ(f.get8(SHOT + obj::STEP), 44u);
        EXPECT_EQ(f.get16(SHOT + obj::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(SHOT + obj::X)), "00500000");
        // 3 x 0x4800 = 0xD800, and 0x300000 less 0xD800 is 0x2F2800.
        EXPECT_EQ(gt_hex(f.get32(SHOT + obj::HEIGHT)), "002F2800");  // 3 x 0x4800 above
        EXPECT_EQ(gt_hex(f.get32(SHOT + obj::DEPTH)), "00120000");
        for (uint32_t o : {obj::VX, obj::VHEIGHT, obj::VDEPTH, obj::AX, obj::AHEIGHT})
            EXPECT_EQ(f.get32(SHOT + o), 0u);
        EXPECT_EQ(f.get32(SHOT + obj::ADEPTH), 0u);
        EXPECT_EQ(f.get16(SHOT + obj::LIFE), 0x40u);
        EXPECT_EQ(f.get8(SHOT + obj::FACING), 1u);
        EXPECT_EQ(f.get16(SHOT + obj::DEPTH_BIAS), 8u);
        EXPECT_EQ(f.get16(SHOT + obj::SCALE), 0xFFF9u);
        EXPECT_EQ(f.get8(SHOT + obj::BIT), 6u);
        EXPECT_EQ(f.get8(SHOT + obj::SAVED_SIDE), 0xFEu);
        EXPECT_EQ(gt_hex(f.get32(SHOT + obj::PARENT)), gt_hex(A));
    }
}

// The second type: stun words at 9999, the side copied, held at its start while not beaten, its
// defeat on a pending reaction once beaten.
inline void per_frame(const stage_held_at &K) {
    struct row {
        const char *name;
        uint32_t points, reaction;
        bool restored, defeat;
    };
    // Beaten means the points are negative as a signed 16-bit value: 0xFFFF and 0x8000 count, 0
    // does not. A pending reaction starts the defeat only when beaten, and the pull back to the
    // start happens only when not.
    const row rows[] = {
        {"not beaten, a reaction: pulled back, no defeat", 0, 5, true, false},
        {"beaten, no reaction", 0xFFFF, 0, false, false},
        {"beaten, a reaction: the defeat", 0x8000, 1, false, true},
        {"full, nothing pending", 100, 0, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0xAA);
        f.c.r[4] = A;
        // The defeat starter belongs to the module itself, so its stub goes to the shifted
        // address. defeat_starter tests what it does.
        f.stub(K.at(st032::F_060A496E));
        f.put16(A + act::POINTS, w.points);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::SIDE, 3);
        // The start position, X at +216 and height at +224, which the hold copies back over the
        // current one.
        f.put32(A + 216, 0x00123456u);
        f.put32(A + 224, 0x00654321u);
        f.run(K.at(st032::F_060A4E70));
        EXPECT_EQ(f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
        EXPECT_EQ(f.get8(A + act::SAVED_SIDE), 3u);
        // The 0xAA fill stands for the current position, so a beaten object is shown to stay where
        // it is.
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), w.restored ? "00123456" : "AAAAAAAA");
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), w.restored ? "00654321" : "AAAAAAAA");
        ASSERT_EQ(f.calls.size(), w.defeat ? 1u : 0u);
        if (w.defeat) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(K.at(st032::F_060A496E)));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        }
    }
}

// The further inner entries a holder has as rows (ST183.BIN's anchored kind), each run on from the
// registers it names with its frame built (the defeat's R14, R13, R12, PR, then MACL and a local; the
// motion step's R14 .. R9, PR, MACL and a local; the per-frame routine none), R14 = the actor, R12 = 0
// in the defeat.
inline void more_inner_entries(const stage_held_at &K) {
    // The values put in the frame's saved R14 and PR. Finding them in R14 and as the next address
    // after the run shows that the epilogue popped the words in the right order.
    constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u, REQ = game::SPAWN_REQUEST;
    struct row {
        const char *name;
        uint32_t entry;
        int frame_words;  // 0 none, 6 the defeat's (the first four when 4), 10 the motion step's
        // A plain function pointer, so the rows' lambdas cannot capture: they can use only
        // constants such as A, SHOT and the offsets.
        void (*regs)(sh2_ctx &);
        std::vector<uint32_t> draws;
        std::vector<uint32_t> calls;
    };
    // What is left of the shot's calls once its blocks are reset and only fields remain to be
    // filled.
    const std::vector<uint32_t> shot_tail = {game::F_0606F434, k0::F_060082B4};
    const row rows[] = {
        {"the defeat past its first pushes",
         st032::F_060A49A6,
         4,
         [](sh2_ctx &c) { c.r[0] = act::ANIM_END; },
         {},
         {}},
        {"the debris step's delay slot: R4 AND R0, R0 the result",
         st032::F_060A4A02,
         6,
         [](sh2_ctx &c) { c.r[4] = 31, c.r[0] = 0x25; },
         {0},
         {DEBRIS, DEBRIS, DEBRIS}},
        {"the debris height from R5 and R2",
         st032::F_060A4A48,
         6,
         [](sh2_ctx &c) { c.r[4] = game::SPAWN_REQUEST, c.r[0] = act::HEIGHT, c.r[2] = 3, c.r[5] = 50; },
         {},
         {DEBRIS, DEBRIS, DEBRIS}},
        {"the debris colour from R3, the spawner in R13",
         st032::F_060A4A78,
         6,
         [](sh2_ctx &c) { c.r[4] = game::SPAWN_REQUEST, c.r[3] = 0x1234, c.r[13] = DEBRIS; },
         {},
         {DEBRIS, DEBRIS, DEBRIS}},
        {"the shot's timer test by R0",
         st032::F_060A4AAA,
         6,
         [](sh2_ctx &c) { c.r[0] = act::FRAME_TIMER; },
         {},
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
        {"the shot's second clear by R2",
         st032::F_060A4ADC,
         6,
         [](sh2_ctx &c) { c.r[13] = c.r[4] = SHOT, c.r[2] = game::F_0606CD04; },
         {},
         {game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434,
          k0::F_060082B4}},
        {"the shot's colour from R3",
         st032::F_060A4B0E,
         6,
         [](sh2_ctx &c) { c.r[13] = SHOT, c.r[0] = act::COLOUR, c.r[3] = 0x1234; },
         {},
         shot_tail},
        {"the shot's X speed by R0",
         st032::F_060A4B98,
         6,
         [](sh2_ctx &c) { c.r[13] = SHOT, c.r[0] = act::VX; },
         {},
         shot_tail},
        {"the shot's facing by R0",
         st032::F_060A4BD0,
         6,
         [](sh2_ctx &c) { c.r[13] = c.r[5] = SHOT, c.r[0] = act::FACING; },
         {},
         shot_tail},
        {"the spark's last fields",
         st032::F_060A4E10,
         10,
         [](sh2_ctx &c) { c.r[13] = game::SPAWN_REQUEST, c.r[11] = k0::F_0601BBBC, c.r[12] = 0x06012336u; },
         {},
         {SPARK, game::F_0606943C}},
        {"the per-frame routine past its loads",
         st032::F_060A4E74,
         0,
         [](sh2_ctx &c) { c.r[4] = A, c.r[5] = 1234, c.r[0] = act::STUN_MAX; },
         {},
         {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        scripted s{w.draws};
        actor(f, s, 1000, 1000, 17);
        f.put16(A + act::STATE, 1);
        // Only the row that enters at the defeat's head runs at the animation's end; with the flag
        // set there it takes the removal path, and the rest must not.
        f.put8(A + act::ANIM_END, w.entry == st032::F_060A49A6 ? 1 : 0);
        // These three enter inside the debris code, which belongs to frame 0; the remaining rows
        // use frame 1, the shot's.
        const bool debris =
            w.entry == st032::F_060A4A02 || w.entry == st032::F_060A4A48 || w.entry == st032::F_060A4A78;
        f.put8(A + act::FRAME, debris ? 0 : 1);
        // The spark row gets motion mode 0 so that the step ends in GAME.BIN's motion step; mode
        // 17 would lead it into the defeat.
        f.put8(A + act::MOTION, w.entry == st032::F_060A4E10 ? 0 : 17);
        f.fill(SHOT, SHOT + 320, 0xEE);
        if (w.frame_words == 10) {
            // R14 is pushed first and so is popped last. Each register gets its own value, 4
            // apart, so a frame read one word off would put the wrong one in R14.
            for (int k = 0; k < 6; ++k) f.push_arg(OWN_R14 + 4u * (uint32_t)k);
            f.push_arg(OWN_PR);
            f.push_arg(0);
            f.push_arg(0);
        } else if (w.frame_words) {
            for (int k = 0; k < 3; ++k) f.push_arg(OWN_R14 + 4u * (uint32_t)k);
            f.push_arg(OWN_PR);
            if (w.frame_words == 6) f.push_arg(0), f.push_arg(0);
        }
        // Common values first, then the row's own: the spark row replaces R12 with the address of
        // the draw routine, so w.regs has to come after these two lines.
        f.c.r[14] = A;
        f.c.r[12] = 0;
        w.regs(f.c);
        const uint32_t next = f.run_raw(K.at(w.entry));
        // The per-frame row has no frame to unwind, so only its calls and memory are checked.
        if (w.frame_words) {
            EXPECT_EQ(gt_hex(next), gt_hex(OWN_PR));
            EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        }
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(s.drawn, w.draws.size());
        // Each entry is checked from both sides: the fields it writes itself, and a field from
        // before its starting point that must still hold the 0xEE fill.
        switch (w.entry) {
        case st032::F_060A49A6: EXPECT_EQ(f.get16(A + act::STATE), 2u); break;
        case st032::F_060A4A02:  // L = 0x25 - 16 across facing 1, X scale 2
            // L = 37 - 16 = 21, and with facing 1 the 21 x 2 x 256 = 0x2A00 is taken off X.
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "004FD600");
            // The one scripted draw, 0, gives 0 % 48 + 48 = 48 units, or 48 x 3 x 256 = 0x9000 off
            // the height.
            EXPECT_EQ(gt_hex(f.get32(REQ + 8)), "002F7000");  // H = 48
            break;
        case st032::F_060A4A48:
            EXPECT_EQ(gt_hex(f.get32(REQ + 8)), "002F6A00");
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "EEEEEEEE");
            EXPECT_EQ(f.get8(REQ + 52), 66u);
            break;
        case st032::F_060A4A78:
            EXPECT_EQ(f.get16(REQ + 50), 0x1234u);
            EXPECT_EQ(f.get8(REQ + 52), 0xEEu);
            break;
        case st032::F_060A4ADC: EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(SHOT + 76)); break;
        case st032::F_060A4B0E:
            EXPECT_EQ(f.get16(SHOT + act::COLOUR), 0x1234u);
            EXPECT_EQ(f.get8(SHOT + act::KIND), 0xEEu);
            break;
        case st032::F_060A4B98:
            EXPECT_EQ(f.get32(SHOT + act::VX), 0u);
            // The height speed is stored before the X speed, so entering at the X speed's store
            // leaves it as filled.
            EXPECT_EQ(f.get32(SHOT + act::VHEIGHT), 0xEEEEEEEEu);
            break;
        case st032::F_060A4BD0:
            EXPECT_EQ(f.get8(SHOT + act::FACING), 1u);
            EXPECT_EQ(f.get16(SHOT + obj::LIFE), 0xEEEEu);
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(SHOT));
            break;
        case st032::F_060A4E10:
            EXPECT_EQ(f.get8(REQ + 52), 0xEEu);
            EXPECT_EQ(f.get16(REQ + 50), 0x1850u);
            EXPECT_EQ(f.get16(REQ + 46), 8u);
            break;
        case st032::F_060A4E74:
            EXPECT_EQ(f.get16(A + act::STUN_MAX), 1234u);
            EXPECT_EQ(f.get16(A + act::STUN), 1234u);
            break;
        default: break;
        }
    }
}

// The entries ST193.BIN has further: the defeat's head (R4 = the actor, at its end), and from the
// registers each names with its frame built, R14 = the actor, R12 = 0: the debris past its X (R5 = H =
// 50, +4 left as it was), its +54 from R12 by R0, the shot past its first block reset, from its depth
// (its X and height left as they were), from +148 (its other speeds left), the spark's position from R3
// and R4 with the action draw after it, and its action from R1; the debris height's draw modulo 48 from
// R1 (no draw made again), and the shot's frame-1 test (the shot made). `only`, when given, names the
// entries a module has of these.
inline void further_entries(const stage_held_at &K, std::vector<uint32_t> only = {}) {
    constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u, REQ = game::SPAWN_REQUEST;
    struct row {
        const char *name;
        uint32_t entry;
        int frame_words;  // 0 none, 6 the defeat's, 10 the motion step's
        void (*regs)(sh2_ctx &);
        std::vector<uint32_t> draws, calls;
    };
    const std::vector<uint32_t> shot_tail = {game::F_0606F434, k0::F_060082B4};
    const std::vector<uint32_t> debris = {DEBRIS, DEBRIS, DEBRIS};
    // The expected calls are what remains from the entry onward: the farther in a row starts, the
    // shorter its list. The draws shrink likewise, since values already rolled before the entry
    // come in by register.
    const row rows[] = {
        {"the defeat's head at the animation's end", st032::F_060A499A, 0, [](sh2_ctx &) {}, {}, {}},
        {"the debris past its X",
         st032::F_060A4A42,
         6,
         [](sh2_ctx &c) { c.r[4] = game::SPAWN_REQUEST, c.r[5] = 50, c.r[0] = act::X; },
         {},
         debris},
        {"the debris's +54 from R12",
         st032::F_060A4A74,
         6,
         [](sh2_ctx &c) { c.r[4] = game::SPAWN_REQUEST, c.r[0] = 54, c.r[13] = DEBRIS; },
         {},
         debris},
        {"past the shot's first block reset",
         st032::F_060A4AD8,
         6,
         [](sh2_ctx &c) { c.r[13] = SHOT; },
         {},
         {game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434,
          k0::F_060082B4}},
        {"the shot from its depth",
         st032::F_060A4B30,
         6,
         [](sh2_ctx &c) { c.r[13] = SHOT, c.r[0] = act::HEIGHT; },
         {},
         shot_tail},
        {"the shot from +148",
         st032::F_060A4B9E,
         6,
         [](sh2_ctx &c) { c.r[13] = SHOT, c.r[0] = act::AX; },
         {},
         shot_tail},
        {"the spark's position from R3 and R4, an odd draw",
         st032::F_060A4DA8,
         10,
         [](sh2_ctx &c) {
             // The motion step keeps the addresses of its absolute-value and draw routines in R11
             // and R12, so an entry in its middle needs both loaded or its calls would go astray.
             c.r[13] = game::SPAWN_REQUEST, c.r[11] = k0::F_0601BBBC, c.r[12] = 0x06012336u;
             c.r[3] = 0x00123456u, c.r[4] = 50, c.r[0] = act::X;
         },
         {1},
         {SPARK, game::F_0606943C}},
        {"the spark's action from R1",
         st032::F_060A4E0C,
         10,
         [](sh2_ctx &c) {
             c.r[13] = game::SPAWN_REQUEST, c.r[11] = k0::F_0601BBBC, c.r[12] = 0x06012336u, c.r[1] = 4;
         },
         {},
         {SPARK, game::F_0606943C}},
        {"the debris height's draw modulo 48 from R1",
         st032::F_060A4A10,
         6,
         [](sh2_ctx &c) { c.r[1] = 100; },
         {},
         debris},
        {"the frame-0 branch: the burst's every-fourth-tick test, the debris",
         st032::F_060A49E0,
         6,
         [](sh2_ctx &c) { c.r[12] = 0xDEADu; },
         {1, 100},
         {k0::F_060082B4, DEBRIS, DEBRIS, DEBRIS}},
        {"the shot's frame-1 test",
         st032::F_060A4AA6,
         6,
         [](sh2_ctx &) {},
         {},
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    };
    for (const row &w : rows) {
        // An empty list runs every row; a holder with only some of the entries passes their
        // canonical addresses, without its shift.
        if (!only.empty() && std::find(only.begin(), only.end(), w.entry) == only.end()) continue;
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        scripted s{w.draws};
        actor(f, s, 1000, 1000, w.frame_words == 10 ? 0 : 17);
        f.put16(A + act::STATE, 1);
        f.put8(A + act::ANIM_END, w.entry == st032::F_060A499A ? 1 : 0);
        // Frame 0 for the four rows that end in debris, since the code tests the frame or goes on
        // within that branch; the rows that make or fill the shot need frame 1.
        f.put8(A + act::FRAME, w.entry == st032::F_060A4A42 || w.entry == st032::F_060A4A74 ||
                                       w.entry == st032::F_060A4A10 || w.entry == st032::F_060A49E0
                                   ? 0
                                   : 1);
        f.fill(SHOT, SHOT + 320, 0xEE);
        // Taken before the frame is pushed, so comparing R15 with it afterwards shows that exactly
        // the pushed words were released.
        const uint32_t top = f.c.r[15];
        if (w.frame_words == 10) {
            for (int k = 0; k < 6; ++k) f.push_arg(OWN_R14 + 4u * (uint32_t)k);
            f.push_arg(OWN_PR);
            f.push_arg(0);
            f.push_arg(0);
        } else if (w.frame_words == 6) {
            for (int k = 0; k < 3; ++k) f.push_arg(OWN_R14 + 4u * (uint32_t)k);
            f.push_arg(OWN_PR);
            f.push_arg(0);
            f.push_arg(0);
        } else {
            // The defeat's head builds and releases its own frame, so the caller's address goes
            // into PR instead of onto the stack, and the actor stays in R4 from the setup.
            f.c.pr = OWN_PR;
        }
        if (w.frame_words) f.c.r[14] = A, f.c.r[12] = 0;
        // Comes after the common registers on purpose: the frame-0 branch row puts 0xDEAD in R12,
        // and the check at +54 then shows that the code sets R12 to 0 again.
        w.regs(f.c);
        EXPECT_EQ(gt_hex(f.run_raw(K.at(w.entry))), gt_hex(OWN_PR));
        EXPECT_EQ(f.c.r[15], top);
        if (w.frame_words) {
            EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        }
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(s.drawn, w.draws.size());
        switch (w.entry) {
        case st032::F_060A499A: EXPECT_EQ(f.get16(A + act::STATE), 2u); break;
        case st032::F_060A4A42:
            // H = 50 comes in by R5, and 50 x 3 x 256 = 0x9600 is taken off the height.
            EXPECT_EQ(gt_hex(f.get32(REQ + 8)), "002F6A00");  // H = 50 by the Y scale 3
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "EEEEEEEE");
            EXPECT_EQ(f.get8(REQ + 52), 66u);
            EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
            break;
        case st032::F_060A4A74:
            EXPECT_EQ(f.get8(REQ + 54), 0u);
            EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
            EXPECT_EQ(f.get8(REQ + 52), 0xEEu);
            break;
        case st032::F_060A4AD8: EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(SHOT + 76)); break;
        case st032::F_060A4B30:
            EXPECT_EQ(gt_hex(f.get32(SHOT + obj::DEPTH)), "00120000");
            EXPECT_EQ(f.get32(SHOT + obj::VHEIGHT), 0u);
            EXPECT_EQ(f.get32(SHOT + obj::VX), 0u);
            // Height was due before this entry, so it keeps the fill, while the depth and the
            // speeds after it are written.
            EXPECT_EQ(f.get32(SHOT + obj::HEIGHT), 0xEEEEEEEEu);
            break;
        case st032::F_060A4B9E:
            EXPECT_EQ(f.get32(SHOT + obj::AX), 0u);
            EXPECT_EQ(f.get32(SHOT + obj::AHEIGHT), 0u);
            EXPECT_EQ(f.get16(SHOT + obj::LIFE), 0x40u);
            EXPECT_EQ(f.get32(SHOT + obj::VX), 0xEEEEEEEEu);
            break;
        case st032::F_060A4DA8:
            // R3 is stored as it comes in, with no scale or facing applied: that part of the sum
            // lies before the entry.
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "00123456");
            EXPECT_EQ(gt_hex(f.get32(REQ + 8)), "002F6A00");
            EXPECT_EQ(gt_hex(f.get32(REQ + 12)), "00120000");
            EXPECT_EQ(f.get16(REQ + 42), 0x120u);
            EXPECT_EQ(f.get8(REQ + 52), 9u);
            break;
        case st032::F_060A4E0C:
            EXPECT_EQ(f.get8(REQ + 52), 4u);
            EXPECT_EQ(f.get16(REQ + 50), 0x1850u);
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), "EEEEEEEE");
            break;
        case st032::F_060A4A10: {
            // H = 100 % 48 + 48 = 52 units up by the Y scale 3; the remainder's argument is R1.
            EXPECT_EQ(gt_hex(f.get32(REQ + 8)), gt_hex(0x00300000u - ((52u * 3u) << 8)));
            EXPECT_EQ(f.get8(REQ + 52), 66u);
            // Counts the remainder calls as well as checking them, so a second reduction or none
            // at all fails. The log holds the registers as they were at the call, so R0 is still
            // the divisor 48 and not the result.
            size_t mods = 0;
            for (const call_rec &c : f.calls)
                if (c.addr == k0::F_0601B86C) {
                    ++mods;
                    EXPECT_EQ(c.r[1], 100u);
                    EXPECT_EQ(c.r[0], 48u);
                }
            EXPECT_EQ(mods, 1u);
            break;
        }
        // The first two calls get the count and the record; the third is the first block reset,
        // which must be given the new record in R4.
        case st032::F_060A4AA6: EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(SHOT)); break;
        case st032::F_060A49E0:
            // The draws 1 and 100 belong to the debris position; +54 is filled from R12, which the
            // row had set to 0xDEAD.
            EXPECT_EQ(f.get8(REQ + 54), 0u) << "R12 = 0 again";
            EXPECT_EQ(f.get8(REQ + 52), 66u);
            break;
        default: break;
        }
    }
}

// The entries a holder has past the shot's count call (R0 = the count, R12 = 0, the defeat's frame with
// its local) and at the bolt's points (R0 = 128, R3 the upper point's offset, R10 the divisor, R13 the
// bolt request, the motion step's frame with its local): each runs on from the registers alone.
inline void count_and_bolt_entries(const stage_held_at &K) {
    constexpr uint32_t OWN_R14 = 0x0600E000u, OWN_PR = 0x06004440u;
    struct row {
        const char *name;
        uint32_t entry, alloc;
        std::vector<uint32_t> draws;
        std::vector<uint32_t> calls;
    };
    // In the bolt row R10 = 1 makes both bolt rolls hit. The draws go in pairs, a roll and an
    // attribute: 0 and 1, then 0 and 2. The last draw, 5, is the spark's roll and misses, so no
    // spark or sound is in the list.
    const row rows[] = {
        {"past the count: the shot from R0's count",
         st032::F_060A4ABC,
         SHOT,
         {},
         {k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
          game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
        {"past the count, none free: the return", st032::F_060A4ABC, 0, {}, {k0::F_06009478}},
        {"the bolt's points from R0 and R3, both bolts by R10",
         st032::F_060A4CA0,
         SHOT,
         {0, 1, 0, 2, 5},
         {BOLT, BOLT, game::F_0606943C}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        scripted s{w.draws};
        const bool bolt = w.entry == st032::F_060A4CA0;
        actor(f, s, 1000, 1000, bolt ? 2 : 17);
        // Set after actor(), so the row's result replaces the SHOT that the setup hands out.
        f.stub_ret(k0::F_06009478, w.alloc);
        f.put8(A + act::FRAME, 1);
        f.fill(SHOT, SHOT + 320, 0xEE);
        // The motion step saves R14 down to R9, the defeat only R14 down to R12; both then save PR
        // and two more words.
        const int regs = bolt ? 6 : 3;
        for (int k = 0; k < regs; ++k) f.push_arg(OWN_R14 + 4u * (uint32_t)k);
        f.push_arg(OWN_PR);
        f.push_arg(0);
        f.push_arg(0);
        f.c.r[14] = A;
        f.c.r[12] = 0;
        if (bolt) {
            // 0x10000 in R3 puts the upper point at 0x300000 - 0x10000 = 0x2F0000, a value the
            // normal path, with 0x12000, does not give. This shows the offset is taken from the
            // register.
            f.c.r[0] = act::HEIGHT, f.c.r[3] = 0x00010000u, f.c.r[10] = 1, f.c.r[13] = game::EFFECT_REQUEST;
            f.c.r[11] = 0x0E0E0E0Eu;  // the routines' registers are set past this point
        } else {
            // The count as the skipped call would have returned it; it must reach the allocator in
            // R6.
            f.c.r[0] = 3;
        }
        const uint32_t next = f.run_raw(K.at(w.entry));
        EXPECT_EQ(gt_hex(next), gt_hex(OWN_PR));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OWN_R14));
        // The stack has to be back at its starting point also when no record is free, so the early
        // return releases the frame too.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(s.drawn, w.draws.size());
        if (bolt) {
            EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 0)), "00500000");
            EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 4)), "002F0000");   // R3 above the height
            EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST + 16)), "002FA000");  // 3 x 0x2000 above
            EXPECT_EQ(f.get16(game::EFFECT_REQUEST + 26), 4u);
            continue;
        }
        // Picks the allocator's call out of the log, so its arguments are checked in both the free
        // and the none-free row.
        std::vector<call_rec> alloc;
        for (const call_rec &k : f.calls)
            if (k.addr == k0::F_06009478) alloc.push_back(k);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 0xB0u);
        EXPECT_EQ(alloc[0].r[5], 0x210u);
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607B5EA));
        // The return address is inside the module, so it moves with the holder's shift.
        EXPECT_EQ(gt_hex(alloc[0].pr), gt_hex(K.at(0x060A4AC6u)));
        // With no record free, the bytes at SHOT must keep the fill: nothing may be written after
        // a 0 answer.
        EXPECT_EQ(f.get8(SHOT + obj::KIND), w.alloc ? 1u : 0xEEu);
        if (w.alloc) {
            EXPECT_EQ(f.calls.back().r[4], 24u);
        }
    }
}

// The defeat starter (held by the stages that jump to it from the per-frame hold): the action fields
// reset and the motion cleared through GAME.BIN, in that order, then action 114 in motion mode 17,
// stance 0 and no carried speed; nothing else of the record changes.
inline void defeat_starter(const stage_held_at &k) {
    guest_fixture f(k.m);
    // A nonzero fill over the whole record makes the stores of 0 to the stance and the carried
    // speed visible.
    f.fill(A, A + 440, 0xAA);
    // Both stubs do nothing, so the fields checked below are written by the starter itself and not
    // by GAME.BIN's resets.
    f.stub(game::F_0606C5F0);
    f.stub(game::F_0606C612);
    f.c.r[4] = A;
    f.run(k.at(st032::F_060A496E));
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606C5F0);
    EXPECT_EQ(f.calls[1].addr, game::F_0606C612);
    for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
    EXPECT_EQ(f.get8(A + act::ACTION), 114u);
    EXPECT_EQ(f.get8(A + act::MOTION), 17u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(f.get32(A + act::CARRY), 0u);
    // Each range ends one past its last byte: one byte each for the action, motion mode and
    // stance, and four for the carried speed. A wider store, such as a word over the action byte,
    // would touch a neighbour and fail.
    f.expect_ram_only({{A + act::ACTION, A + act::ACTION + 1},
                       {A + act::MOTION, A + act::MOTION + 1},
                       {A + act::CROUCH, A + act::CROUCH + 1},
                       {A + act::CARRY, A + act::CARRY + 4}});
}

}  // namespace stage_destructible_cases
