// Type A's three own motion routines: the flight steered by the pad on frame 3, the object placed in
// front on frame 4 and the column with the object dropped from above.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

// Runs three guest routines by address on a fresh actor record and checks the memory and the call
// list they leave, with the routines they call replaced by stubs. Each case builds its own
// move_run, changes the few fields it is about and then calls tick, so fields other than frame,
// timer and end flag must be set before that call. Positions and speeds are 16.16 fixed point and
// a larger height value is lower, so rising means subtracting. X0, H0 and D0 differ, so a
// coordinate written to the wrong field shows up.
constexpr uint32_t A = 0x060C6000u;
constexpr uint32_t OBJ = 0x060C7000u;  // the run the allocation hands out
// In 16.16 these are 256.0, 192.0, 32.0 and 256.0, so the actor starts 64.0 above the floor.
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00C00000u, D0 = 0x00200000u, FLOOR = 0x01000000u;

// Holds the actor, the memory of the object to be created and the stubs for one run. Two stubs
// capture this, so a move_run must stay where it was built and must not be copied.
struct move_run {
    guest_fixture f{&st043_module};
    // The allocation stub reads this at call time, so a test can still set it to 0 after
    // construction to play a failed allocation.
    uint32_t alloc = OBJ;
    std::vector<std::vector<uint32_t>> pairs;  // the two-point record at each projection
    move_run() {
        f.fill(A, A + 440, 0);
        // The actor is zeroed, but the object and the spawn request get the fill bytes 0xEE and
        // 0xCC. A field that still shows the fill was not written, and a field that reads 0 was
        // cleared by the routine itself.
        f.fill(OBJ, OBJ + 384, 0xEE);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        f.put32(A + act::FLOOR, FLOOR);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x80);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put16(A + act::BASE_COLOUR, 0x1234);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        // This 3 turns up again as the third argument of the allocation, which ObjectInFront
        // checks.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = alloc; });
        for (uint32_t fn : {k0::F_060082B4, game::F_060787A4, game::F_0606AD8C, game::F_0606ACC0,
                            game::F_0606AA00, game::F_0606F434, game::F_0606C4EC, game::F_0606CCFC,
                            game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            f.stub(fn);
        // The caller uses the same record for each projection, so its six words and the halfword
        // at +24 are copied here during the call. After the run only the last segment could be
        // read back.
        f.stub(game::F_0606FDA0, [this](sh2_ctx &c) {
            std::vector<uint32_t> p;
            for (uint32_t i = 0; i < 6; ++i) p.push_back(f.get32(c.r[4] + 4 * i));
            p.push_back(f.get16(c.r[4] + 24));
            pairs.push_back(p);
        });
    }
    // Gives the addresses in call order, so comparing the list checks the order and the absence of
    // extra calls together.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
    // The timer is signed for the caller and stored as its 16-bit pattern, so -1 goes in as
    // 0xFFFF. R4 carries the actor, the routine's only argument set here.
    void tick(uint32_t addr, uint8_t frame, int16_t timer, uint8_t end) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::ANIM_END, end);
        f.c.r[4] = A;
        f.run(addr);
    }
};

// Checks one tick of frame 3: a spawn request, the pad changing the vertical speed by 0.5, the
// move, and the contact test that ends the frame.
TEST(St043TypeaFlight, FrameThreeSpawnsAndSteers) {
    struct row {
        const char *name;
        uint16_t held;
        uint32_t vh, vh_after;
        uint8_t facing, contacts;
    };
    // The limit is tested before the step, not after it: -4.0 is kept, but 0xFFFC0001 still gets
    // its 0.5 and ends beyond the limit at 0xFFFB8001. Up is handled before down: from 4.0 with
    // both held the speed goes to 3.5 and back to 4.0, while the reverse order would refuse down
    // first and end at 3.5.
    const row rows[] = {
        {"up", 0x10, 0, 0xFFFF8000u, 0, 0},
        {"down", 0x20, 0, 0x8000u, 1, 0},
        {"both: back to 0", 0x30, 0, 0, 0, 0},
        {"up at exactly -4.0: kept", 0x10, 0xFFFC0000u, 0xFFFC0000u, 0, 0},
        {"up just above -4.0", 0x10, 0xFFFC0001u, 0xFFFB8001u, 0, 0},
        {"down at exactly 4.0: kept", 0x20, 0x40000u, 0x40000u, 0, 0},
        {"both at 4.0: up, then down back to 4.0", 0x30, 0x40000u, 0x40000u, 1, 0},
        {"a contact moves to frame 4", 0, 0x1000, 0x1000, 0, 4},
        {"contact bit 8 does not count", 0, 0x1000, 0x1000, 1, 8},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_run r;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + act::VX, 0x20000);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put8(A + act::CONTACTS, w.contacts);
        r.tick(0x0609C408, 3, 5, 0);
        EXPECT_EQ(r.called(), (std::vector<uint32_t>{k0::F_060082B4, game::F_060787A4}));
        EXPECT_EQ(r.f.calls[0].r[4], 0x36u);
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(game::SPAWN_REQUEST));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        // Facing 0 moves towards larger X and facing 1 towards smaller X; the sign is applied to
        // the position and VX itself is positive.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.facing == 0 ? X0 + 0x20000 : X0 - 0x20000));
        // The height uses the speed after steering, so the pad acts on the same tick.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(H0 + w.vh_after));
        // Only the low three contact bits count: 4 moves on to frame 4 with the timer cleared, 8
        // leaves frame and timer alone.
        const bool moved_on = (w.contacts & 7) != 0;
        EXPECT_EQ(r.f.get8(A + act::FRAME), moved_on ? 4u : 3u);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), moved_on ? 0u : 5u);
        const uint32_t s = game::SPAWN_REQUEST;
        // Maps facing 0 to -1 and facing 1 to +1, with -1 as a wrapped unsigned value.
        const uint32_t d = 2u * w.facing - 1u;
        // For facing 0 this is X0 + 0x80000, 8.0 in front. It is based on X0 and H0, the position
        // before the move, so the request has to be filled before the actor is advanced.
        EXPECT_EQ(gt_hex(r.f.get32(s + 4)), gt_hex(X0 - ((d * 0x100u) << 11)));
        EXPECT_EQ(gt_hex(r.f.get32(s + 8)), gt_hex(H0 - 0x80u * 0x3000u));
        EXPECT_EQ(gt_hex(r.f.get32(s + 12)), gt_hex(D0));
        for (uint32_t off : {16u, 20u, 24u}) EXPECT_EQ(r.f.get32(s + off), 0x10000u);
        EXPECT_EQ(r.f.get16(s + 42), 0x200u);
        EXPECT_EQ(r.f.get8(s + 52), 66u);
        EXPECT_EQ(r.f.get8(s + 54), 0u);
        EXPECT_EQ(r.f.get16(s + 50), 0x1840u);
        EXPECT_EQ(r.f.get8(s + 55), w.facing);
        EXPECT_EQ(r.f.get16(s + 46), 8u);
        // The words at +0 and +28 keep the fill, so this request leaves them to whatever they held
        // before.
        EXPECT_EQ(r.f.get32(s + 0), 0xCCCCCCCCu);
        EXPECT_EQ(r.f.get32(s + 28), 0xCCCCCCCCu);
    }
}

// Covers the floor clamp, which works on other frames than 3 too, and the choice of the next state
// when the animation ends.
TEST(St043TypeaFlight, ClampAndEnd) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint32_t height, vh;
        std::vector<uint32_t> calls;
        uint32_t height_after;
    };
    // The last row starts 0x100 above the floor and sinks 1.0. It is clamped to FLOOR and reported
    // as landing on the same tick, so the end check has to see the height after the move.
    const row rows[] = {
        {"frame 2 moves nothing", 2, 0, H0, 0x10000, {}, H0},
        {"frame 2 below the floor: clamped", 2, 0, FLOOR + 5, 0, {}, FLOOR},
        {"ended in the air: falling", 2, 1, H0, 0, {game::F_0606AD8C}, H0},
        {"ended exactly on the floor: landing", 2, 1, FLOOR, 0, {game::F_0606ACC0}, FLOOR},
        {"frame 3 sinking through: clamped, landing",
         3,
         1,
         FLOOR - 0x100,
         0x10000,
         {k0::F_060082B4, game::F_060787A4, game::F_0606ACC0},
         FLOOR},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_run r;
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put32(A + act::VX, 0x10000);
        r.tick(0x0609C408, w.frame, 0, w.end);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        // VX is set in each row, so an unchanged X proves that movement belongs to frame 3 alone
        // among the frames tried.
        if (w.frame != 3) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(X0));
        }
        // back() on an empty vector is undefined, so rows without calls skip the argument check.
        if (!w.calls.empty()) {
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        }
    }
}

// Checks the object created on tick 0 of frame 4: the allocation arguments, the reset of its
// blocks, the fields copied from the actor and the distance chosen by the actor's AX word.
TEST(St043TypeaPlaced, ObjectInFront) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t ax;
        uint32_t x;  // 0xEEEEEEEE: not written
    };
    // The word works as a selector here: 0, 1 and 2 give 64.0, 192.0 and 320.0 in front. A value
    // of 3 matches none of them, and X keeps whatever the allocated memory held.
    const row rows[] = {
        {"facing 0, 64.0", 0, 0, X0 + 0x400000},  {"facing 1, 64.0", 1, 0, X0 - 0x400000},
        {"facing 0, 192.0", 0, 1, X0 + 0xC00000}, {"facing 1, 320.0", 1, 2, X0 - 0x1400000},
        {"+148 = 3: X left", 0, 3, 0xEEEEEEEEu},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_run r;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::AX, w.ax);
        r.tick(0x0609C596, 4, 0, 0);
        const std::vector<uint32_t> want = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                            game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                            game::F_0606CDB8, game::F_0606F434};
        // This must stop the test on a mismatch, since the checks below index calls up to 7.
        ASSERT_EQ(r.called(), want);
        EXPECT_EQ(r.f.calls[0].r[4], 320u);
        const call_rec &al = r.f.calls[1];
        EXPECT_EQ(al.r[4], 0xB0u);
        EXPECT_EQ(al.r[5], 0x210u);
        EXPECT_EQ(al.r[6], 3u);
        EXPECT_EQ(gt_hex(al.r[7]), gt_hex(game::F_0607B5EA));
        // Byte offsets of the five blocks inside the object, each handed to its own reset routine
        // in this order.
        const uint32_t blocks[5] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(r.f.calls[2 + i].r[4]), gt_hex(OBJ + blocks[i]));
        EXPECT_EQ(gt_hex(r.f.calls[7].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[7].r[5]), gt_hex(OBJ));
        const uint32_t o = OBJ;
        EXPECT_EQ(r.f.get8(o + act::KIND), 3u);
        EXPECT_EQ(r.f.get8(o + act::ACTION), 0xFDu);
        EXPECT_EQ(r.f.get8(o + act::MOTION), 0u);
        EXPECT_EQ(r.f.get16(o + act::COLOUR), 0x1234u);
        EXPECT_EQ(gt_hex(r.f.get32(o + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(o + act::HEIGHT)), gt_hex(H0));
        EXPECT_EQ(gt_hex(r.f.get32(o + act::DEPTH)), gt_hex(D0));
        for (uint32_t off : {136u, 140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(r.f.get32(o + off), 0u) << off;
        EXPECT_EQ(r.f.get8(o + act::FACING), w.facing);
        // One more than the actor's bias of 9, whereas the spawn request of the flight carries 8.
        EXPECT_EQ(r.f.get16(o + act::DEPTH_BIAS), 10u);
        EXPECT_EQ(r.f.get16(o + act::SCALE), 0x100u);
        EXPECT_EQ(r.f.get8(o + act::BIT), 3u);
        EXPECT_EQ(r.f.get8(o + act::SAVED_SIDE), 4u);
        // The word at +8 links the object back to the actor that made it.
        EXPECT_EQ(gt_hex(r.f.get32(o + 8)), gt_hex(A));
    }
}

// Cases that must leave the object's memory alone. The end of the animation is looked at first, so
// even tick 0 of frame 4 creates nothing once it has ended.
TEST(St043TypeaPlaced, NoObjectCases) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        uint32_t alloc;
        std::vector<uint32_t> calls;
    };
    // With no room the count and the allocation are still called, but no reset follows, because
    // there is no block to write to.
    const row rows[] = {
        {"ended on frame 4, tick 0: standing, nothing created", 4, 1, 0, OBJ, {game::F_0606AA00}},
        {"frame 4, tick 1", 4, 0, 1, OBJ, {}},
        {"frame 3", 3, 0, 0, OBJ, {}},
        {"no room", 4, 0, 0, 0, {k0::F_060094F4, k0::F_06009478}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_run r;
        r.alloc = w.alloc;
        r.tick(0x0609C596, w.frame, w.timer, w.end);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get8(OBJ + act::KIND), 0xEEu);
    }
}

// Checks the sixteen vertical segments drawn on frame 1 and how their half length changes with the
// frame timer.
TEST(St043TypeaColumn, SixteenSegments) {
    struct row {
        const char *name;
        uint8_t facing;
        int16_t timer;
        uint32_t len, len_after;
    };
    // The timer is compared as signed: 7 and -1 add 2.0, 8 keeps the length and 17 takes off 1.0.
    // From -1.0 the growth wraps to 0x10000, which is 1.0.
    const row rows[] = {
        {"facing 0, timer 7: grows", 0, 7, 0x30000, 0x50000},
        {"facing 1, timer 8: kept", 1, 8, 0x30000, 0x30000},
        {"timer 17: shrinks", 0, 17, 0x30000, 0x20000},
        {"timer -1 grows; negative length drawn inverted", 0, -1, 0xFFFF0000u, 0x10000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_run r;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::AHEIGHT, w.len);
        r.tick(0x0609C73C, 1, w.timer, 0);
        ASSERT_EQ(r.pairs.size(), 16u);
        const uint32_t d = 2u * w.facing - 1u;
        // An offset of 6.0 against the facing: facing 0 gives X0 - 0x60000.
        const uint32_t x = X0 + d * 0x100u * 0x600u;
        for (uint32_t k = 0; k < 16; ++k) {
            SCOPED_TRACE(k);
            // The first centre is 43.0 above the actor and each next one 32.0 higher.
            const uint32_t y = H0 - 0x80u * 0x5600u - k * 0x200000u;
            // The points use the length from before this tick's change, so drawing comes ahead of
            // the update.
            const std::vector<uint32_t> want = {x, y + w.len, D0, x, y - w.len, D0, 0x1854};
            EXPECT_EQ(r.pairs[k], want);
        }
        // Holds for the whole call list, so it also shows that no object was dropped on these
        // ticks.
        for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(game::EFFECT_REQUEST));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.len_after));
    }
}

// At timer 16 the column is drawn as usual, its length stays, and one object is then created high
// above and in front of the actor.
TEST(St043TypeaColumn, DroppedObjectAtSixteen) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        move_run r;
        r.f.put8(A + act::FACING, facing);
        r.f.put32(A + act::AHEIGHT, 0x30000);
        r.tick(0x0609C73C, 1, 16, 0);
        EXPECT_EQ(r.pairs.size(), 16u);
        EXPECT_EQ(r.f.get32(A + act::AHEIGHT), 0x30000u);
        const std::vector<uint32_t> tail = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                            game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                            game::F_0606CDB8, game::F_0606F434};
        const std::vector<uint32_t> got = r.called();
        ASSERT_EQ(got.size(), 16u + tail.size());
        EXPECT_EQ(std::vector<uint32_t>(got.begin() + 16, got.end()), tail);
        EXPECT_EQ(r.f.calls[16].r[4], 320u);
        EXPECT_EQ(gt_hex(r.f.calls[17].r[7]), gt_hex(game::F_0607BEC6));
        const uint32_t blocks[5] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(r.f.calls[18 + i].r[4]), gt_hex(OBJ + blocks[i]));
        const uint32_t o = OBJ, d = 2u * facing - 1u;
        EXPECT_EQ(r.f.get16(o + act::COLOUR), 0x1870u);
        // 64.0 in front for either facing: facing 0 gives X0 + 0x400000.
        EXPECT_EQ(gt_hex(r.f.get32(o + act::X)), gt_hex(X0 - ((d * 0x100u) << 14)));
        // 512.0 above the actor, which wraps below zero: 0x00C00000 becomes 0xFEC00000, or -320.0.
        EXPECT_EQ(gt_hex(r.f.get32(o + act::HEIGHT)), gt_hex(H0 - 0x2000000u));
        EXPECT_EQ(gt_hex(r.f.get32(o + act::DEPTH)), gt_hex(D0));
        for (uint32_t off : {136u, 140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(r.f.get32(o + off), 0u) << off;
        EXPECT_EQ(r.f.get8(o + act::FACING), facing);
        EXPECT_EQ(r.f.get16(o + act::DEPTH_BIAS), 10u);
        EXPECT_EQ(r.f.get16(o + act::SCALE), 0x200u);
        EXPECT_EQ(r.f.get16(o + act::MODE_TIMER), 192u);
        EXPECT_EQ(r.f.get8(o + act::BIT), 3u);
        EXPECT_EQ(r.f.get8(o + act::SAVED_SIDE), 4u);
        EXPECT_EQ(gt_hex(r.f.get32(o + 8)), gt_hex(A));
        // Unlike the object placed in front, this one gets no action or kind, so both bytes keep
        // the fill.
        EXPECT_EQ(r.f.get8(o + act::ACTION), 0xEEu);
        EXPECT_EQ(r.f.get8(o + act::KIND), 0xEEu);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls.back().r[5]), gt_hex(OBJ));
    }
}

// Covers the end of the motion, where the sign of the gauge picks the next state, a frame that
// does nothing, and a failed allocation.
TEST(St043TypeaColumn, EndAndQuietCases) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer, gauge;
        uint32_t alloc;
        std::vector<uint32_t> calls;
    };
    // The rows use timer 16, the tick that would drop the object, so an end flag or frame checked
    // too late would show extra calls.
    const row rows[] = {
        {"ended, gauge 0: standing", 1, 1, 16, 0, OBJ, {game::F_0606AA00}},
        {"ended, gauge -1: action 9", 1, 1, 16, -1, OBJ, {game::F_0606C4EC}},
        {"frame 2: nothing", 2, 0, 16, 0, OBJ, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_run r;
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.alloc = w.alloc;
        r.tick(0x0609C73C, w.frame, w.timer, w.end);
        EXPECT_EQ(r.called(), w.calls);
    }
    // Run apart from the table because its call list opens with the sixteen projections, so a
    // count is enough.
    move_run r;
    r.alloc = 0;
    r.tick(0x0609C73C, 1, 16, 0);
    EXPECT_EQ(r.f.calls.size(), 18u);  // the column, the count, the failed allocation
    EXPECT_EQ(r.f.get8(OBJ + act::KIND), 0xEEu);
}

}  // namespace
