// Character C's flight: the speeds by the keys and the slow-down, the move, the limits and the landing,
// the pose by the speeds, then the swoops by the changed buttons and the strike or the sweep by the
// pressed ones; and the inner entries with the registers their callers leave.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"

namespace {

// Runs one flight routine on an actor built in guest memory at A and compares the actor's fields
// and the recorded calls with tables. The first test covers keys, speeds, limits and pose, the
// second the flags and buttons that start a move, and the third enters the same routine part-way.
// The fixture zeroes the actor, stubs the routines the flight calls and loads R4; a test then
// writes its row's fields, runs the routine, and reads back memory and the call list.
constexpr uint32_t A = 0x060C1000;
constexpr uint32_t FLOOR = 0x01000000;  // 256.0, far below the starting height 0
// Speeds and positions are 16.16 fixed point: 0x4000 is 0.25 and 0x40000 is 4.0. The N forms are
// the two's complements, so adding NQ to an unsigned word takes off 0.25 by wrap-around.
constexpr uint32_t Q = 0x4000, NQ = 0xFFFFC000, LIM = 0x40000, NLIM = 0xFFFC0000;

struct flight_fixture {
    guest_fixture f{&st231_module};
    flight_fixture() {
        for (uint32_t a : {game::F_0606ACC0, game::F_0606C5F0, game::F_0606C612, st231::F_0609B590,
                           st231::F_0609B62C, st231::F_0609B674})
            f.stub(a);
        // The pose is chosen from this call's result, so the stub has to compute a real absolute
        // value. Subtracting from 0u keeps the negation unsigned: 0xFFFFC000 (-0.25) gives 0x4000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(A, A + 440, 0);
        // Height grows downwards: the down key adds to it, and the landing row passes from FLOOR -
        // 0x8000 to FLOOR + 0xC000. A floor at 256.0 therefore keeps the rows that start at height
        // 0 in the air.
        f.put32(A + act::FLOOR, FLOOR);
        // No row expects the routine to write 99, so finding it afterwards shows that no pose was
        // stored.
        f.put8(A + act::ACTION, 99);
        f.put8(k0::STORY_EVENT, 0);
        f.c.r[4] = A;
    }
    // Gives the addresses in call order. Comparing the whole list also catches an extra call or a
    // changed order.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St231CharCFlight, SpeedsMoveLimitsAndPose) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t event, facing;
        uint32_t vx, vh, vd, h, d;           // before; X starts at 0
        // X starts at 0, so x2 equals vx2 in each row: the move adds the speed as already changed
        // by the keys, not the speed on entry.
        uint32_t vx2, vh2, vd2, x2, h2, d2;  // after
        // The left key turns the facing to 1 and the right key to 0, but a key whose speed is
        // already at its limit leaves the facing alone.
        uint8_t facing2, action;             // action 99: no pose written (landed)
    };
    // The limits are -384.0 for height, -256.0 and 1024.0 for depth. In the near row depth starts
    // 0.125 inside the limit with speed -1.25 after the key; the sum would pass -256.0, so depth
    // stops there while the speed stays -1.25.
    const uint32_t TOP = 0xFE800000, NEAR = 0xFF000000, FAR = 0x04000000;
    // clang-format off
    const row rows[] = {
        {"left at -4.0: neither speed nor facing", 0x0040, 0, 0, NLIM, 0, 0, 0, 0, NLIM, 0, 0, NLIM, 0, 0, 0, 53},
        {"left from rest: -0.25, facing 1", 0x0040, 0, 0, 0, 0, 0, 0, 0, NQ, 0, 0, NQ, 0, 0, 1, 52},
        {"right at 4.0: no turn", 0x0080, 0, 1, LIM, 0, 0, 0, 0, LIM, 0, 0, LIM, 0, 0, 1, 53},
        {"both keys at rest: back to 0, facing 0", 0x00C0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 52},
        {"up at -4.0: no change", 0x0010, 0, 0, 0, NLIM, 0, 0, 0, 0, NLIM, 0, 0, NLIM, 0, 0, 52},
        {"down from 3.75 to 4.0", 0x0020, 0, 0, 0, 0x3C000, 0, 0, 0, 0, LIM, 0, 0, LIM, 0, 0, 52},
        {"depth at 4.0, both keys: down, then back up", 0x8800, 0, 0, 0, 0, LIM, 0, 0, 0, 0, LIM, 0, 0, LIM, 0, 54},
        {"depth at 4.0, 0x0800: stays", 0x0800, 0, 0, 0, 0, LIM, 0, 0, 0, 0, LIM, 0, 0, LIM, 0, 54},
        {"slow-down: 0.75, 1.25, -0.5", 0, 0, 0, 0xC000, 0x14000, 0xFFFF8000, 0, 0, 0, 0x10000, NQ, 0, 0x10000, NQ, 0, 52},
        {"slow-down: -0.25 and 0 rest at 0", 0, 0, 0, NQ, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 52},
        {"an event holds down alone", 0x8041, 1, 0, 0x8000, 0, 0x8000, 0, 0, 0, Q, 0, 0, Q, 0, 0, 52},
        {"held up against -384.0 keeps its speed", 0x0010, 0, 0, 0, NLIM, 0, TOP, 0, 0, NLIM, 0, 0, TOP, 0, 0, 52},
        {"the near depth limit", 0x8000, 0, 0, 0, 0, 0xFFFF0000, 0, NEAR + 0x2000, 0, 0, 0xFFFEC000, 0, 0, NEAR, 0, 52},
        {"the far depth limit", 0x0800, 0, 0, 0, 0, 0x10000, 0, FAR - 0x1000, 0, 0, 0x14000, 0, 0, FAR, 0, 52},
        {"reaching the floor lands, no pose", 0x0020, 0, 0, 0, 0x10000, 0, FLOOR - 0x8000, 0, 0, 0x14000, 0, 0, FLOOR + 0xC000, 0, 0, 99},
        {"X speed 2.0 exactly: leaning 53", 0x0080, 0, 0, 0x1C000, 0, 0, 0, 0, 0x20000, 0, 0, 0x20000, 0, 0, 0, 53},
        {"X speed -1.75: 52", 0x0040, 0, 1, 0xFFFE8000, 0, 0, 0, 0, 0xFFFE4000, 0, 0, 0xFFFE4000, 0, 0, 1, 52},
        {"depth speed 2.0 exactly: 52", 0x0800, 0, 0, 0, 0, 0x1C000, 0, 0, 0, 0, 0x20000, 0, 0, 0x20000, 0, 52},
        {"depth speed above 2.0: 54", 0x0800, 0, 0, 0, 0, 0x20000, 0, 0, 0, 0, 0x24000, 0, 0, 0x24000, 0, 54},
        {"depth speed below -2.0: 55", 0x8000, 0, 0, 0, 0, 0xFFFE0000, 0, 0, 0, 0, 0xFFFDC000, 0, 0, 0xFFFDC000, 0, 55},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new fixture for each row, so fields and recorded calls from the row before cannot leak
        // in.
        flight_fixture t;
        t.f.put16(A + act::HELD, w.held);
        t.f.put8(k0::STORY_EVENT, w.event);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put32(A + act::VX, w.vx), t.f.put32(A + act::VHEIGHT, w.vh), t.f.put32(A + act::VDEPTH, w.vd);
        t.f.put32(A + act::HEIGHT, w.h), t.f.put32(A + act::DEPTH, w.d);
        t.f.run(st231::F_0609BD80);
        // Without a key the two signs do not mirror each other: 0.75 goes straight to 0 and 1.25
        // to 1.0, while -0.5 becomes -0.25. The event row shows the same for 0.5, which drops to
        // 0.
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), gt_hex(w.vx2));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VHEIGHT)), gt_hex(w.vh2));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VDEPTH)), gt_hex(w.vd2));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::X)), gt_hex(w.x2));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), gt_hex(w.h2));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::DEPTH)), gt_hex(w.d2));
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing2);
        // The bounds differ by axis: an X speed of exactly 2.0 already leans (53), while depth has
        // to go beyond 2.0 for 54 or below -2.0 for 55. Otherwise the pose is 52.
        EXPECT_EQ(t.f.get8(A + act::ACTION), w.action);
        const bool landed = w.action == 99;
        // Landing replaces the pose, so its routine is the sole call; in the air the absolute
        // value is the sole call, since these rows leave buttons and flags at 0.
        EXPECT_EQ(t.called(),
                  landed ? std::vector<uint32_t>{game::F_0606ACC0} : std::vector<uint32_t>{k0::F_0601BBBC});
        if (landed) {
            EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(A));
        }
        if (!landed) {
            // The recorded R4 is the signed speed after the key, for example 0x20000 from a start
            // of 0x1C000, which fixes the pose after the speed change.
            EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(w.vx2)) << "the pose takes |X speed|";
        }
        // During an event the held word itself is overwritten in memory with 0x0020 (down);
        // otherwise it must come back untouched.
        EXPECT_EQ(t.f.get16(A + act::HELD), w.event ? 0x0020u : w.held);
    }
}

TEST(St231CharCFlight, CommandsAndButtons) {
    struct row {
        const char *name;
        uint16_t changed, pressed;
        uint8_t slot2, slot3;
        uint32_t to;  // the starter called or jumped to; 0: the strike; 1: nothing
        uint8_t facing, slot2_after, slot3_after;
    };
    // Both markers lie below any routine address used here, so the test w.to > NONE picks out the
    // rows that name a real starter.
    const uint32_t STRIKE = 0, NONE = 1;
    // clang-format off
    const row rows[] = {
        {"C 0x0005, slot 2: the first swoop, facing 0", 0x0005, 0x0001, 1, 1, st231::F_0609B62C, 0, 0, 1},
        {"C 0x0001, slot 3: the first swoop, facing 1", 0x0001, 0, 0, 1, st231::F_0609B62C, 1, 0, 0},
        {"C 0x0004, slot 2: the second swoop, facing 0", 0x0004, 0, 1, 0, st231::F_0609B674, 0, 0, 0},
        {"C 0x0004, slot 3: the second swoop, facing 1", 0x0004, 0x0004, 0, 1, st231::F_0609B674, 1, 0, 0},
        {"C 0x0001 without a flag: the strike", 0x0001, 0x0001, 0, 0, STRIKE, 7, 0, 0},
        {"a flag of 2 is not completed", 0x0001, 0, 2, 2, NONE, 7, 2, 2},
        {"button 1 before button 2: the strike", 0, 0x0005, 1, 0, STRIKE, 7, 1, 0},
        {"button 2: the sweep by a jump", 0, 0x0004, 0, 0, st231::F_0609B590, 7, 0, 0},
        {"nothing", 0, 0x0002, 0, 0, NONE, 7, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_fixture t;
        // 7 is neither facing, so a 7 afterwards means that the routine did not set one.
        t.f.put8(A + act::FACING, 7);
        t.f.put16(A + act::CHANGED, w.changed);
        t.f.put16(A + act::PRESSED, w.pressed);
        // The flags of slots 2 and 3 are single bytes four apart. Just the value 1 counts as
        // completed: a 2 starts nothing and is not cleared.
        t.f.put8(A + 298, w.slot2), t.f.put8(A + 302, w.slot3);
        // Carry, timer and crouch start nonzero so that the strike's clearing of them can be seen,
        // and so that other rows can show they are left alone.
        t.f.put32(A + act::CARRY, 0x12345678);
        t.f.put16(A + act::MODE_TIMER, 9);
        t.f.put8(A + act::CROUCH, 1);
        t.f.run(st231::F_0609BD80);
        // The pose runs before the commands, so its call leads the list in each row.
        std::vector<uint32_t> want{k0::F_0601BBBC};
        if (w.to == STRIKE) want.insert(want.end(), {game::F_0606C5F0, game::F_0606C612});
        if (w.to > NONE) want.push_back(w.to);
        EXPECT_EQ(t.called(), want);
        // Starts at 1 because the first call takes the X speed in R4, not the actor.
        for (size_t i = 1; i < t.f.calls.size(); ++i) EXPECT_EQ(gt_hex(t.f.calls[i].r[4]), gt_hex(A));
        if (w.to == st231::F_0609B590) {
            // PR still holding the sentinel means the sweep returns straight to the test, not back
            // into the flight.
            EXPECT_EQ(gt_hex(t.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
        }
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing);
        // With both flags set, slot 2 wins and slot 3 keeps its 1. Changed bit 0x0001 also goes
        // before 0x0004, so 0x0005 starts the first swoop, and the pressed bit 0x0001 in that row
        // no longer starts a strike.
        EXPECT_EQ(t.f.get8(A + 298), w.slot2_after);
        EXPECT_EQ(t.f.get8(A + 302), w.slot3_after);
        const bool strike = w.to == STRIKE;
        // The pose has already stored 52 for a body at rest; the strike then overwrites it with
        // 216.
        EXPECT_EQ(t.f.get8(A + act::ACTION), strike ? 216u : 52u);
        EXPECT_EQ(t.f.get8(A + act::MOTION), strike ? 29u : 0u);
        EXPECT_EQ(t.f.get16(A + act::MODE_TIMER), strike ? 0u : 9u);
        EXPECT_EQ(t.f.get8(A + act::CROUCH), strike ? 0u : 1u);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::CARRY)), strike ? "00000000" : "12345678");
    }
}

// The inner entries: the registers the routine holds there, its frame (R14, R13, R12, PR and a word) on
// the stack.
TEST(St231CharCFlight, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r4, r5, r6;
        // The strike entry lies after the point where the stack word is released, so its row
        // pushes none; pushing one would shift the saved registers at the return.
        bool t_bit, word;  // word: the frame's stack word still reserved
        uint16_t held, pressed;
        uint32_t vx2, vh2;
        uint8_t facing2, action;
        std::vector<uint32_t> calls;
    };
    const uint32_t ABS = k0::F_0601BBBC;
    const row rows[] = {
        {"the left change, then the right key",
         0x0609BDB4,
         136,
         A,
         NQ,
         0x20,
         false,
         true,
         0x0080,
         0,
         0,
         0,
         0,
         52,
         {ABS}},
        {"the height keys, up not held",
         0x0609BDEA,
         0,
         Q,
         NQ,
         0x20,
         true,
         true,
         0x0010,
         0,
         0,
         0,
         7,
         52,
         {ABS}},
        {"the height keys, up held", 0x0609BDEA, 0, Q, NQ, 0x20, false, true, 0x0010, 0, 0, NQ, 7, 52, {ABS}},
        {"the commands: slot 3 on bit 0x0001",
         0x0609BFF4,
         0,
         1,
         0,
         1,
         false,
         true,
         0,
         0,
         0,
         0,
         1,
         99,
         {st231::F_0609B62C}},
        {"the commands: none, button 2",
         0x0609BFF4,
         0,
         4,
         0,
         0,
         false,
         true,
         0,
         4,
         0,
         0,
         7,
         99,
         {st231::F_0609B590}},
        {"the strike",
         0x0609C058,
         0,
         A,
         0,
         0,
         false,
         false,
         0,
         0,
         0,
         0,
         7,
         216,
         {game::F_0606C5F0, game::F_0606C612}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flight_fixture t;
        t.f.put8(A + act::FACING, 7);
        t.f.put16(A + act::HELD, w.held);
        t.f.put16(A + act::PRESSED, w.pressed);
        const uint32_t saved[4] = {0x0E0E0E0E, 0x0D0D0D0D, 0x0C0C0C0C, t.f.c.pr};
        // The stack grows down, so the push order has to match the routine's own: R14 first, PR
        // last, then the optional word.
        for (int i = 0; i < 4; ++i) t.f.push_arg(saved[i]);
        if (w.word) t.f.push_arg(0);
        t.f.c.r[14] = A;
        // R12 and R13 hold the constants 1 and 0 at these entries, and R14 the actor.
        t.f.c.r[12] = 1, t.f.c.r[13] = 0;
        t.f.c.r[0] = w.r0, t.f.c.r[4] = w.r4, t.f.c.r[5] = w.r5, t.f.c.r[6] = w.r6;
        // T carries the result of a key test made before the entry. With T set the up key is
        // skipped although the held word has 0x0010; with T clear the height speed becomes -0.25.
        t.f.c.t = w.t_bit;
        t.f.run_raw(w.entry);
        EXPECT_EQ(t.called(), w.calls);
        // In the first row 0 is a result, not an untouched field: the pending left change gives
        // -0.25 and the right key adds 0.25 back. The facing going from 7 to 0 confirms that the
        // right key ran.
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), gt_hex(w.vx2));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VHEIGHT)), gt_hex(w.vh2));
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing2);
        EXPECT_EQ(t.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(gt_hex(t.f.c.r[14]), gt_hex(0x0E0E0E0E)) << "the frame popped";
        EXPECT_EQ(gt_hex(t.f.c.r[12]), gt_hex(0x0C0C0C0C));
        // The stack pointer is back at the top, so the routine released the whole frame pushed
        // above.
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
