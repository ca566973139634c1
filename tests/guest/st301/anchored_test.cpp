// The anchored kind: the per-frame pin and the defeat's start, the setter, the smoke and sparks by the
// points' ratio, and the defeat step's debris, large object and end.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st301/st301.h"

namespace {

// Runs the anchored kind's guest code on a zeroed object and checks which calls it makes and which
// bytes it leaves behind. The rig replaces the helper routines with stubs: some only absorb the
// call, others append to a log, and the random source is a scripted list, so a row fixes the whole
// outcome. A test sets the object's fields after the rig is built, runs one entry with the
// object's address in r4, then reads the log and guest memory. Positions are 16.16 fixed point,
// and a smaller height is further up.
constexpr uint32_t A = 0x060C1000u, O = 0x060C3000u;
using addrs = std::vector<uint32_t>;

struct anchored_rig {
    guest_fixture f{&st301_module};
    addrs log;
    std::vector<uint32_t> randoms;
    size_t drawn = 0;
    // What the record allocator stub hands out; a row sets it to 0 to play the case where no
    // record is free.
    uint32_t alloc = O;
    anchored_rig() {
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::POINTS, 100);
        f.put16(A + act::POINTS_MAX, 100);
        f.put8(A + act::MOTION, 5);
        st301_runtime(f);
        // Stands in for the absolute value of r4, negating as unsigned so that 0x80000000 has no
        // signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Unsigned remainder with the divisor in r0 and the dividend in r1, the result replacing
        // the divisor. A zero divisor gives 0 here instead of trapping the host.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // Hands out the scripted draws in order. One draw too many fails the test, but the
        // assertion leaves just this lambda, so the guest code runs on with r0 unchanged.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            ASSERT_LT(drawn, randoms.size());
            c.r[0] = randoms[drawn++];
        });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            log.push_back(k0::F_06009478);
            c.r[0] = alloc;
        });
        // These calls are absorbed without a log entry, so the expected call lists leave them out.
        for (uint32_t s :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            f.stub(s);
        for (uint32_t s :
             {k0::F_060082B4, game::F_0606F9C2, game::F_060780CA, game::F_060787A4, game::F_0606F434,
              game::F_0606943C, game::F_0606C5F0, game::F_0606C612, st301::F_0609F50A})
            f.stub(s, [this, s](sh2_ctx &c) {
                // The routine's address goes in first and, for F_060082B4, its r4 argument follows
                // as an entry of its own. That is why a plain 30, 23 or 24 stands after SOUND in
                // the expected lists.
                log.push_back(s);
                if (s == k0::F_060082B4) log.push_back(c.r[4]);
            });
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

TEST(St301Anchored, PerFrameStep) {
    struct row {
        const char *name;
        int16_t points;
        uint8_t reaction;
        addrs calls;
        bool pinned;
    };
    // The sign of the points decides: 0 still pins the object, and -1 starts the defeat if a
    // reaction is pending. With -1 and no reaction neither happens.
    for (const row &w : std::vector<row>{{"points left: pinned", 0, 3, {}, true},
                                         {"below 0 and hit: the defeat", -1, 3, {st301::F_0609F50A}, false},
                                         {"below 0, no hit: left alone", -1, 0, {}, false}}) {
        SCOPED_TRACE(w.name);
        anchored_rig r;
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put8(A + act::REACTION, w.reaction);
        // The pin's source values differ from the rig's X and height, so a copy can be told from a
        // position left alone.
        r.f.put32(A + 216, 0x02000000);
        r.f.put32(A + 224, 0x00C00000);
        r.f.put8(A + 262, 7);
        r.run(st301::F_0609FA0C);
        EXPECT_EQ(r.log, w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.pinned ? "02000000" : "01000000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.pinned ? "00C00000" : "00800000");
        // These three writes are expected in every row, pinned or not; the byte at 261 is a copy
        // of the one at 262.
        EXPECT_EQ(r.f.get16(A + 250), 9999u);
        EXPECT_EQ(r.f.get16(A + 252), 9999u);
        EXPECT_EQ(r.f.get8(A + 261), 7u);
    }
    // The rig stubs F_0609F50A, so the real routine needs a plain fixture. Filling with 0x11 makes
    // the two zeros expected below count as writes.
    guest_fixture f{&st301_module};
    f.fill(A, A + 440, 0x11);
    f.stub(game::F_0606C5F0);
    f.stub(game::F_0606C612);
    f.c.r[4] = A;
    f.run(st301::F_0609F50A);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606C5F0);
    EXPECT_EQ(f.calls[1].addr, game::F_0606C612);
    EXPECT_EQ(f.get8(A + act::ACTION), 114u);
    EXPECT_EQ(f.get8(A + act::MOTION), 17u);
    EXPECT_EQ(f.get8(A + 272), 0u);
    EXPECT_EQ(f.get32(A + 212), 0u);
}

TEST(St301Anchored, SmokeAndSparks) {
    struct row {
        const char *name;
        int16_t points;
        uint8_t motion;
        std::vector<uint32_t> randoms;
        addrs calls;
    };
    const uint32_t FX = game::F_0606F9C2, SPARK = game::F_060780CA, SOUND = k0::F_060082B4,
                   STEP = game::F_0606943C;
    // clang-format off
    const std::vector<row> rows = {
        {"undamaged: nothing", 100, 5, {}, {STEP}},
        {"1 of 256: both smoke draws hit, no spark", 1, 5, {7, 2, 9, 3, 1}, {FX, FX, STEP}},
        {"a spark at ratio 8", 1, 5, {7, 2, 9, 3, 8, 3, 50, 1}, {FX, FX, SOUND, 30, SPARK, STEP}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        anchored_rig r;
        // The list is used up from the front: four draws go with the two smoke calls, the fifth
        // decides on the spark (1 gives none, 8 gives one), and the last three shape the spark.
        r.randoms = w.randoms;
        r.f.put16(A + act::POINTS_MAX, 256);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        // The undamaged row needs points equal to their maximum, so the 256 written above is
        // replaced by 100.
        if (w.points == 100) r.f.put16(A + act::POINTS_MAX, 100);
        r.f.put8(A + act::MOTION, w.motion);
        r.f.put8(A + act::FACING, 1);
        r.f.put32(A + act::DEPTH, 0x00070000);
        r.run(st301::F_0609F7E8);
        EXPECT_EQ(r.log, w.calls);
        // Together with the limit inside the stub this pins the exact number of draws; the
        // undamaged row must take none.
        EXPECT_EQ(r.drawn, w.randoms.size());
        // Just the spark row has more than three entries, as the sound and its argument count as
        // two.
        if (w.calls.size() > 3) {
            // dx = |3 & 31| - 16 = -13 (mirrored by facing -X), dy = |50 % 48| + 48 = 50, the bit 1:
            // action 9.
            EXPECT_EQ((int32_t)(r.f.get32(game::SPAWN_REQUEST + 4) - 0x01000000u), 13 * 256 * 256);
            EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 55), 1u);
            EXPECT_EQ(r.f.get32(game::SPAWN_REQUEST + 12), 0x00070000u);
            // Up is subtraction: 128.0 - 50.0 leaves the spark at 78.0.
            EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 8)), gt_hex(0x00800000u - 50u * 256 * 256));
            EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), 9u);
        }
    }
}

TEST(St301Anchored, DefeatStep) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t timer;
        uint32_t alloc;
        std::vector<uint32_t> randoms;
        addrs calls;
        uint16_t state_after;
    };
    const uint32_t SOUND = k0::F_060082B4, DEBRIS = game::F_060787A4, ALLOC = k0::F_06009478,
                   ATTRS = game::F_0606F434;
    // clang-format off
    const std::vector<row> rows = {
        {"the end", 0, 1, 0, O, {}, {}, 2},
        {"frame 0 tick 4: debris", 0, 0, 4, O, {3, 5}, {SOUND, 23, DEBRIS, DEBRIS, DEBRIS}, 1},
        {"frame 0 tick 5: nothing", 0, 0, 5, O, {}, {}, 1},
        {"frame 1 tick 0: the large object", 1, 0, 0, O, {}, {ALLOC, ATTRS, SOUND, 24}, 1},
        {"frame 1 without a record", 1, 0, 0, 0, {}, {ALLOC}, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        anchored_rig r;
        r.alloc = w.alloc;
        r.randoms = w.randoms;
        // State 1 with motion 17 leads the same entry that made the smoke into the defeat step; 17
        // is the motion F_0609F50A sets.
        r.f.put16(A + act::STATE, 1);
        r.f.put8(A + act::MOTION, 17);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.run(st301::F_0609F7E8);
        EXPECT_EQ(r.log, w.calls);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.state_after);
        // Five entries mean the debris row. The request is read after the run, so these values are
        // what stands there once the third debris call is done.
        if (w.calls.size() == 5) {
            EXPECT_EQ(r.f.get32(game::SPAWN_REQUEST + 16), 0xC000u);
            EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), 66u);
            EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 50), 0x1840u);
        }
        // Four entries mean the large object's row. The record was zeroed by the rig, so each
        // nonzero value here was written by the step.
        if (w.calls.size() == 4) {
            EXPECT_EQ(r.f.get8(O + act::MOTION), 44u);
            // 56.0, which is 72.0 above the actor's 128.0.
            EXPECT_EQ(gt_hex(r.f.get32(O + act::HEIGHT)), "00380000");
            EXPECT_EQ(r.f.get32(O + 156), 32u);
            EXPECT_EQ(r.f.get8(O + 261), 254u);
            // The new record keeps the address of the actor that made it.
            EXPECT_EQ(r.f.get32(O + 8), A);
            EXPECT_EQ(r.f.get16(O + act::COLOUR), 0x1840u);
            EXPECT_EQ(r.f.get32(O + act::X), 0x01000000u);
            EXPECT_EQ(r.f.get16(O + 182), 64u);
        }
    }
}

}  // namespace
