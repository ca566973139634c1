// Kind 060C481C's motion routines at TVS.BIN's addresses: the ends (standing, or the exhausted state by
// the gauge), the steps by frame, the stamp's shake, the debris spray, the dive's rebound and landing, and
// the expanding blasts, each reaching TVS.BIN's callees, records and handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// NEW is the record the allocation stub hands out. It starts 0x800 bytes after the fighter, well
// beyond the fighter's highest field used here (+284), so the checks on a spawned piece cannot
// read the fighter's own data.
constexpr uint32_t F = GT_SCRATCH, NEW = GT_SCRATCH + 0x800;
constexpr uint32_t M26 = 0x060C34F8, M27 = 0x060C352E, M28 = 0x060C3594, M29 = 0x060C35C2, M30 = 0x060C37D4,
                   M34 = 0x060C38BC;
constexpr uint32_t STAND = 0x0606BED0, EXHAUSTED = 0x0606D9BC, SHAKE = 0x0607053C, RESTART = 0x0606DAC0,
                   DUST = 0x06079AFC, ATTRS = 0x06070904, COUNT = 0x060094F4, ALLOC = 0x06009478,
                   ABS = 0x0601BBBC, REM = 0x0601B7A4;
// These two are fixed records, not scratch memory: the shake is called with the first, and the
// landing fills in the second before passing it to DUST.
constexpr uint32_t SHAKE_RECORD = 0x060E2304, REQUEST = 0x060E2324;
// The setup calls are listed in the order a new debris piece must go through them; DebrisSpray
// compares against this order.
constexpr uint32_t SETUPS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

// Reduces the full call log to the addresses in `of`, keeping call order and repeats, so a callee
// that ran twice appears twice. An address should be listed only once in `of`, or each of its
// calls would be counted again.
std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The fighter's callees stubbed (each checked to get R4 = the fighter where it takes one) and the kernel's
// allocation giving NEW (or 0).
struct motion_fixture {
    guest_fixture f{&tvs_module};
    // Passing 0 for `spawned` makes the allocation itself fail. COUNT still returns 3, so those
    // rows reach ALLOC and test how its zero result is handled.
    explicit motion_fixture(uint32_t spawned = NEW) {
        for (uint32_t a : {STAND, EXHAUSTED, RESTART}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.stub(SHAKE);
        f.stub(DUST);
        f.stub(ATTRS);
        for (uint32_t a : SETUPS) f.stub(a);
        f.stub_ret(COUNT, 3);
        f.stub_ret(ALLOC, spawned);
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The dividend comes in R1 and the divisor in R0, which also takes the result. The C++
        // remainder keeps the dividend's sign (-7 % 4 is -3), and the divisor must not be 0.
        f.stub(REM, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // The fighter starts at x 256.0, y 128.0 and z 4.0 with the ground at 256.0, so it is
        // 128.0 up in the air. The expected positions in all the tests are worked out from these
        // values.
        f.put32(F + 124, 0x1000000);
        f.put32(F + 128, 0x800000);
        f.put32(F + 132, 0x40000);
        f.put32(F + 120, 0x1000000);
        f.put16(F + 164, 0x100);
        // The two sizes, 64 and 128, differ so that an offset computed from the wrong one gives a
        // wrong position.
        f.put16(F + 166, 64);
        f.put16(F + 168, 128);
        f.c.r[4] = F;
    }
};

// The plain modes and the ends: the end flag hands over to standing (modes 29 and 34: to the exhausted
// state while the gauge is negative), otherwise the frame decides the step.
TEST(TvsKindC481cMotion, StepsAndEnds) {
    // The end flag is tested before the frame's step. "26: end" has frame 2 and a speed of 3.0 yet
    // x stays put, and "28: end" has the frame and timer that would shake but calls only STAND.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame, end, facing;
        // This counts ticks within the frame, and 0 is the first. The shake and the blasts need 0
        // so that they happen once per frame; the step of entry 26 does not, as its row moves with
        // the timer at 3.
        uint16_t timer;
        // The gauge is read as signed: -1 leads to EXHAUSTED, while 0 still leads to STAND.
        int16_t gauge;
        uint32_t vx;
        std::vector<uint32_t> calls;
        // Facing 1 subtracts the speed from x: 0x1000000 - 0x30000 = 0x0FD0000. The stored speed
        // stays positive, so only the movement is mirrored.
        uint32_t x_after, vx_after;
    } rows[] = {
        {"26: end", M26, 2, 1, 0, 0, 0, 0x30000, {STAND}, 0x1000000, 0x30000},
        {"26: frame 2 steps back for facing 1", M26, 2, 0, 1, 3, 0, 0x30000, {}, 0x0FD0000, 0x30000},
        {"26: frame 3 stays", M26, 3, 0, 0, 0, 0, 0x30000, {}, 0x1000000, 0x30000},
        {"27: end", M27, 0, 1, 0, 0, 0, 0x30000, {STAND}, 0x1000000, 0x30000},
        {"27: frame 1 at 4.0", M27, 1, 0, 0, 0, 0, 0, {}, 0x1040000, 0x40000},
        {"27: frame 2 at 2.0, facing 1", M27, 2, 0, 1, 0, 0, 0, {}, 0x0FE0000, 0x20000},
        {"27: frame 3 stops", M27, 3, 0, 0, 0, 0, 0x70000, {}, 0x1000000, 0},
        {"27: frame 4 keeps the speed", M27, 4, 0, 0, 0, 0, 0x10000, {}, 0x1010000, 0x10000},
        {"28: end", M28, 2, 1, 0, 0, 0, 0, {STAND}, 0x1000000, 0},
        {"28: first tick of frame 2 shakes", M28, 2, 0, 0, 0, 0, 0, {SHAKE}, 0x1000000, 0},
        {"28: a later tick of frame 2", M28, 2, 0, 0, 1, 0, 0, {}, 0x1000000, 0},
        {"29: end, gauge -1", M29, 0, 1, 0, 0, -1, 0, {EXHAUSTED}, 0x1000000, 0},
        {"29: end, gauge 0", M29, 0, 1, 0, 0, 0, 0, {STAND}, 0x1000000, 0},
        {"34: end, gauge -1", M34, 0, 1, 0, 0, -1, 0, {EXHAUSTED}, 0x1000000, 0},
        {"34: end, gauge 0", M34, 0, 1, 0, 0, 0, 0, {STAND}, 0x1000000, 0},
        {"34: a later tick of frame 3", M34, 3, 0, 0, 1, 0, 0, {}, 0x1000000, 0},
        {"34: frame 4", M34, 4, 0, 0, 0, 0, 0, {}, 0x1000000, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        motion_fixture s;
        s.f.put8(F + 87, r.frame);
        s.f.put8(F + 88, r.end);
        s.f.put8(F + 187, r.facing);
        s.f.put16(F + 84, r.timer);
        s.f.put16(F + 246, (uint16_t)r.gauge);
        s.f.put32(F + 136, r.vx);
        s.f.run(r.entry);
        // ALLOC is included in the filter so that the rows for entry 34 also prove no blast is
        // spawned on a later tick or in frame 4.
        EXPECT_EQ(called(s.f, {STAND, EXHAUSTED, SHAKE, ALLOC}), r.calls);
        EXPECT_EQ(s.f.get32(F + 124), r.x_after);
        EXPECT_EQ(s.f.get32(F + 136), r.vx_after);
        for (const call_rec &c : s.f.calls)
            if (c.addr == SHAKE) {
                EXPECT_EQ(c.r[4], SHAKE_RECORD);
                EXPECT_EQ(c.r[5], 8u);
                EXPECT_EQ(c.r[6], 64u);
            }
    }
}

// The debris spray: one piece on an even counter in frames 0 to 15 (the draws for x offset, y offset, x
// speed, y speed, each masked value through the absolute value); the counter grows in every case.
TEST(TvsKindC481cMotion, DebrisSpray) {
    // `spawned` is the allocation's result, and `pieces` tells whether a piece is really set up.
    // They differ from each other in the odd counter and frame 16 rows, where a record would be
    // available but none is asked for.
    struct {
        const char *name;
        uint8_t frame, facing;
        uint16_t counter;
        uint32_t spawned;
        bool pieces;
    } rows[] = {
        {"even counter, frame 15, facing 0", 15, 0, 2, NEW, true},
        {"facing 1", 0, 1, 0, NEW, true},
        {"odd counter", 0, 0, 3, NEW, false},
        {"frame 16", 16, 0, 0, NEW, false},
        {"no free records", 0, 0, 0, 0, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        motion_fixture s(r.spawned);
        // Each draw shows one step of the masking: 0x0 gives the lowest x offset (0 - 16 = -16),
        // 0x3F the highest y offset (63 + 16 = 79), 0x7FFFF is cut to 0x3FFFF, and 0x12345 passes
        // unchanged.
        s.f.random_script({0x0, 0x3F, 0x7FFFF, 0x12345});
        s.f.put8(F + 87, r.frame);
        s.f.put8(F + 187, r.facing);
        s.f.put16(F + 180, r.counter);
        // The piece must get 8, one more than the fighter's value, and at +164 twice the fighter's
        // scale: 0x90 becomes 0x120.
        s.f.put16(F + 174, 7);
        s.f.put16(F + 164, 0x90);
        s.f.put8(F + 259, 0x11);
        s.f.put8(F + 261, 0x22);
        s.f.run(M29);
        // The counter goes up even when nothing is spawned. Without that, an odd counter would
        // stay odd and the spray would stop for good.
        EXPECT_EQ(s.f.get16(F + 180), r.counter + 1u);
        // This is the condition for asking for a record, not for getting one: the row without free
        // records still calls ALLOC once.
        const bool alloc = (r.counter % 2) == 0 && r.frame < 16;
        EXPECT_EQ(called(s.f, {ALLOC}).size(), alloc ? 1u : 0u);
        // Random numbers are drawn only after a record was obtained, so a failed allocation leaves
        // the random sequence where it was.
        EXPECT_EQ(s.f.draws(), r.pieces ? 4 : 0);
        for (const call_rec &c : s.f.calls)
            if (c.addr == ALLOC) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[7], 0x0607CABAu);
            }
        if (!r.pieces) continue;
        EXPECT_EQ(called(s.f, {SETUPS[0], SETUPS[1], SETUPS[2], SETUPS[3], SETUPS[4], ATTRS}),
                  (std::vector<uint32_t>{SETUPS[0], SETUPS[1], SETUPS[2], SETUPS[3], SETUPS[4], ATTRS}));
        // RX = 0 - 16 = -16: 64 x 16 / 256 = 4.0 behind for facing 0, ahead for facing 1; RY = 63 + 16 = 79.
        const int32_t dx = r.facing == 0 ? -0x40000 : 0x40000;
        EXPECT_EQ(s.f.get32(NEW + 124), (uint32_t)(0x1000000 + dx));
        // 79 x 128 / 256 is 39.5, so the piece starts at 128.0 - 39.5 = 88.5, above the fighter's
        // own y.
        EXPECT_EQ(s.f.get32(NEW + 128), 0x800000u - ((79u * 128u) << 8));
        EXPECT_EQ(s.f.get32(NEW + 132), 0x40000u);
        // The x speed is the same positive value for both facings; the facing copied to +187 is
        // what tells them apart. The y speed below is negated, which sends the piece upward.
        EXPECT_EQ(s.f.get32(NEW + 136), 0x3FFFFu);
        EXPECT_EQ(s.f.get32(NEW + 140), 0u - 0x12345u);
        EXPECT_EQ(s.f.get32(NEW + 152), 0x4000u);
        EXPECT_EQ(s.f.get8(NEW + 86), 75u);
        EXPECT_EQ(s.f.get8(NEW + 263), 51u);
        EXPECT_EQ(s.f.get16(NEW + 160), 0x1850u);
        EXPECT_EQ(s.f.get8(NEW + 187), r.facing);
        EXPECT_EQ(s.f.get16(NEW + 174), 8u);
        EXPECT_EQ(s.f.get16(NEW + 164), 0x120u);
        EXPECT_EQ(s.f.get16(NEW + 182), 64u);
        // ATTRS is a stub that copies nothing, so these two bytes have to be copied by the spray
        // routine itself.
        EXPECT_EQ(s.f.get8(NEW + 259), 0x11u);
        EXPECT_EQ(s.f.get8(NEW + 261), 0x22u);
        EXPECT_EQ(s.f.get32(NEW + 8), F);
        for (const call_rec &c : s.f.calls)
            if (c.addr == ATTRS) {
                EXPECT_EQ(c.r[4], F);
                EXPECT_EQ(c.r[5], NEW);
            }
    }
}

// The dive: in frame 1 or on a waiting frame a contact turns it into the rebound (action 221, mode 5)
// without moving or testing the end; otherwise it moves and lands at or below the ground with its dust.
TEST(TvsKindC481cMotion, Dive) {
    // Contact counts through its low bits: 0x04 and 0x01 trigger the rebound, while 0x08 lets the
    // dive fall on. In frame 0 even 0x07 has no effect. The first row also sets the end flag, and
    // STAND must still not be called.
    struct {
        const char *name;
        uint8_t frame, wait, contact, end;
        int32_t vy;
        std::vector<uint32_t> calls;
        uint8_t action_after, frame_after;
        // Landing is tested after the move: 128.0 + 128.0 reaches the ground exactly and counts as
        // landed, and 128.0 + 144.0 = 272.0 is pulled back to 256.0. In frames 0 and 2 the
        // position does not change although a speed is set.
        uint32_t x_after, y_after;
    } rows[] = {
        {"contact in frame 1", 1, 0, 0x04, 1, 0x10000, {RESTART}, 221, 1, 0x1000000, 0x800000},
        {"contact on a waiting frame", 3, 255, 0x01, 0, 0x10000, {RESTART}, 221, 3, 0x1000000, 0x800000},
        {"contact in frame 0: no effect", 0, 0, 0x07, 0, 0x10000, {}, 220, 0, 0x1000000, 0x800000},
        {"falls in frame 1", 1, 0, 0x08, 0, 0x10000, {}, 220, 1, 0x1020000, 0x810000},
        {"lands exactly", 1, 0, 0, 0, 0x800000, {DUST}, 220, 2, 0x1020000, 0x1000000},
        {"lands below, then ends", 1, 0, 0, 1, 0x900000, {DUST, STAND}, 220, 2, 0x1020000, 0x1000000},
        {"frame 2 ends", 2, 0, 0, 1, 0x10000, {STAND}, 220, 2, 0x1000000, 0x800000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        motion_fixture s;
        s.f.put8(F + 86, 220);
        s.f.put8(F + 87, r.frame);
        s.f.put8(F + 92, r.wait);
        s.f.put8(F + 284, r.contact);
        s.f.put8(F + 88, r.end);
        s.f.put32(F + 136, 0x20000);
        s.f.put32(F + 140, (uint32_t)r.vy);
        // The 9s here and the 5 in the timer are filler, so the zeros expected after a rebound or
        // a landing prove that the fields were reset.
        s.f.put8(F + 272, 9);
        s.f.put8(F + 278, 9);
        s.f.put16(F + 84, 5);
        s.f.put16(F + 174, 0x33);
        s.f.run(M30);
        EXPECT_EQ(called(s.f, {RESTART, DUST, STAND}), r.calls);
        EXPECT_EQ(s.f.get8(F + 86), r.action_after);
        EXPECT_EQ(s.f.get8(F + 87), r.frame_after);
        EXPECT_EQ(s.f.get32(F + 124), r.x_after);
        EXPECT_EQ(s.f.get32(F + 128), r.y_after);
        if (r.action_after == 221) {
            EXPECT_EQ(s.f.get8(F + 263), 5u);
            EXPECT_EQ(s.f.get8(F + 272), 0u);
            EXPECT_EQ(s.f.get8(F + 278), 0u);
            // The rebound goes back and up: -2.0 in x, against the dive's 2.0, and -4.0 in y.
            EXPECT_EQ(s.f.get32(F + 136), 0xFFFE0000u);
            EXPECT_EQ(s.f.get32(F + 140), 0xFFFC0000u);
            EXPECT_EQ(s.f.get32(F + 152), 0x4000u);
        }
        // Picks out the landings, which move frame 1 on to frame 2. The row that starts in frame 2
        // never fills in the request and has to be left out.
        if (r.frame_after == 2 && r.frame == 1) {
            EXPECT_EQ(s.f.get16(F + 84), 0u);
            // The dust is placed where the fighter ends up, after the step to x 258.0 and the
            // correction to the ground, not where the frame began. Filling the request any earlier
            // would put it in the air.
            EXPECT_EQ(s.f.get32(REQUEST + 4), 0x1020000u);
            EXPECT_EQ(s.f.get32(REQUEST + 8), 0x1000000u);
            EXPECT_EQ(s.f.get32(REQUEST + 12), 0x40000u);
            EXPECT_EQ(s.f.get16(REQUEST + 42), 0x100u);
            EXPECT_EQ(s.f.get16(REQUEST + 46), 0x33u);
            for (const call_rec &c : s.f.calls)
                if (c.addr == DUST) {
                    EXPECT_EQ(c.r[4], REQUEST);
                }
        }
    }
}

// The expanding blasts: on the first tick of frames 3 and 5, 9/64 of the sizes ahead and above, 16.0 a
// frame forward, half the scale (toward zero), growth 32, no owner.
TEST(TvsKindC481cMotion, Blasts) {
    struct {
        const char *name;
        uint8_t frame, facing;
        // The scale is signed and halved toward zero: 0x101 becomes 0x80, and -3 becomes -1
        // (0xFFFF). An arithmetic shift would give -2 for the second.
        int16_t scale;
        uint32_t spawned;
        uint32_t x;
        uint16_t scale_after;
    } rows[] = {
        {"frame 3, facing 0", 3, 0, 0x101, NEW, 0x1000000 + 9 * (64 << 10), 0x80},
        {"frame 5, facing 1", 5, 1, -3, NEW, 0x1000000 - 9 * (64 << 10), 0xFFFF},
        {"no free records", 3, 0, 0x100, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        motion_fixture s(r.spawned);
        s.f.put8(F + 87, r.frame);
        s.f.put8(F + 187, r.facing);
        s.f.put16(F + 164, (uint16_t)r.scale);
        s.f.run(M34);
        // Every row must ask for a record exactly once, including the one in which none is free.
        ASSERT_EQ(called(s.f, {ALLOC}).size(), 1u);
        for (const call_rec &c : s.f.calls)
            if (c.addr == ALLOC) {
                EXPECT_EQ(c.r[7], 0x0607D544u);
            }
        // With no record, not even the first setup call may run, since it would work on address 0.
        // The row's x and scale_after are unused.
        if (!r.spawned) {
            EXPECT_TRUE(called(s.f, {SETUPS[0]}).empty());
            continue;
        }
        EXPECT_EQ(s.f.get32(NEW + 124), r.x);
        // 9/64 of the height 128 is 18.0, so the blast starts at y 110.0; across, 9/64 of 64 gives
        // 9.0, subtracted for facing 1.
        EXPECT_EQ(s.f.get32(NEW + 128), 0x800000u - ((9u * 128u) << 10));
        EXPECT_EQ(s.f.get32(NEW + 132), 0x40000u);
        // The speed of 16.0 stays positive for facing 1 as well; only the starting x is mirrored,
        // and the facing is copied to +187.
        EXPECT_EQ(s.f.get32(NEW + 136), 0x100000u);
        EXPECT_EQ(s.f.get32(NEW + 156), 32u);
        EXPECT_EQ(s.f.get16(NEW + 182), 16u);
        EXPECT_EQ(s.f.get8(NEW + 263), 28u);
        EXPECT_EQ(s.f.get8(NEW + 108), 4u);
        EXPECT_EQ(s.f.get16(NEW + 160), 0x1870u);
        EXPECT_EQ(s.f.get8(NEW + 187), r.facing);
        EXPECT_EQ(s.f.get16(NEW + 164), r.scale_after);
    }
}

}  // namespace
