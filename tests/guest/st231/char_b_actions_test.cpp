// Character B's own actions, the object its teleport leaves, its motion modes 27 and 28 with the dash's
// landing choice, and its command recognisers, with GAME.BIN's services stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"

namespace {

// All tests here put the actor at this address, and the fixture passes it to the guest code in r4.
constexpr uint32_t A = 0x060C1000;
constexpr uint32_t CAMERA_X = game::CAMERA + cam::X;

// The SCOPED_TRACE loops build a new fixture for each row, so memory and recorded calls from one
// row can't reach the next. The constructor zeroes the actor's 440 bytes and a test then writes
// just the fields it cares about, so a field a test doesn't set starts as 0.
struct b_fixture {
    guest_fixture f{&st231_module};
    b_fixture() {
        st231_runtime(f);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C62E, game::F_0606C66E, game::F_0606ACC0,
                           game::F_0606AD8C, game::F_0606CE6E, game::F_0606925C, st231::F_0609B2F6})
            f.stub(a);
        // The speeds' reset clears the six longs, as GAME.BIN's does.
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            // A stub that only recorded the call would leave stale speeds behind, and the
            // expectations of 0 after a setter would fail. The loop covers VX to VX + 20 in steps
            // of four, which is six longs.
            for (uint32_t o = act::VX; o <= act::VX + 20; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
    // Gives the recorded addresses in call order. Calls to F_0601B6A0 are dropped, so expected
    // lists don't have to name them; a test that needs the arguments reads f.calls directly.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_0601B6A0) v.push_back(r.addr);
        return v;
    }
};

TEST(St231CharBActions, SettersByTheirRows) {
    // One setter and the state it must leave. Speeds are 16.16 fixed point and a negative height
    // speed rises: 0x0609A082 starts at 0xFFFB0000, -5.0, and gains 0x4000, 0.25, a step, so it
    // needs 20 steps to reach zero. 0x0609A0C8 starts at -8.0 and gains 0x3800, 0.21875, so it
    // passes zero on step 37.
    struct row {
        uint32_t entry;
        bool carry;  // 0606C62E first
        bool clear;  // 0606C612
        uint8_t action, motion;
        uint32_t vx, vh, ax, ah, carried;
    };
    // Setters that call F_0606C62E first must still hold this value afterwards, while the others
    // must leave 0. The stub for that service does nothing, so the value can't come from there.
    constexpr uint32_t K = 0x12345678;  // the carried speed as it was
    const row rows[] = {
        {0x06099EC6, false, true, 23, 19, 0x40000, 0, 0, 0, 0},
        {0x06099EF8, false, true, 24, 2, 0, 0, 0, 0, 0},
        {0x06099F24, false, true, 184, 2, 0, 0, 0, 0, 0},
        {0x06099F58, true, true, 161, 25, 0x60000, 0, 0xFFFFC000, 0, K},
        {0x06099F9C, false, true, 176, 26, 0x40000, 0x40000, 0, 0, 0},
        {0x06099FD2, false, true, 177, 26, 0, 0x60000, 0, 0, 0},
        {0x0609A082, true, true, 216, 27, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, K},
        {0x0609A0C8, true, true, 216, 27, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, K},
        {0x0609A10E, false, true, 223, 28, 0x40000, 0, 0, 0, 0},
        {0x0609A140, false, true, 224, 28, 0x80000, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        b_fixture t;
        t.f.put8(A + act::CROUCH, 1);
        t.f.put32(A + act::CARRY, K);
        // A non-zero start makes the expected zeros meaningful: a setter that forgot the reset
        // would still show 0x777.
        t.f.put32(A + act::VX, 0x777);
        // HEIGHT starts at 0, so a floor of 0x00300000 shows whether a setter puts the actor on
        // the floor. Of these rows, only action 184 does.
        t.f.put32(A + act::FLOOR, 0x00300000);
        // The list is built in the order the services must run, and comparing whole vectors also
        // catches an extra or a missing call. Action 161 alone adds F_0606C66E at the end.
        std::vector<uint32_t> want;
        if (w.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        want.push_back(game::F_0606C612);
        if (w.action == 161) want.push_back(game::F_0606C66E);
        t.f.run(w.entry);
        EXPECT_EQ(t.called(), want);
        EXPECT_EQ(t.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(t.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(t.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::CARRY)), gt_hex(w.carried));
        // Action 161 is the one row that starts the mode timer, at 14; the others leave it at 0.
        EXPECT_EQ(t.f.get16(A + act::MODE_TIMER), w.action == 161 ? 14u : 0u);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), w.action == 184 ? "00300000" : "00000000");
    }
}

// The sink 178 keeps the speeds it divides toward zero.
TEST(St231CharBActions, SinkDividesTheSpeedsTowardZero) {
    b_fixture t;
    // -5.0 divided by 4 is -1.25 exactly, so this value checks the scale of the division but not
    // its rounding.
    t.f.put32(A + act::VX, 0xFFFB0000);
    // The smallest negative value checks the rounding. An arithmetic shift right by two would
    // leave 0xFFFFFFFF, while division toward zero gives 0.
    t.f.put32(A + act::VHEIGHT, 0xFFFFFFFF);
    t.f.put32(A + act::AX, 0x55);
    t.f.put32(A + act::CARRY, 0x66);
    t.f.run(0x0609A038);
    // F_0606C612 must be missing from this list, because its stub would wipe the very speeds the
    // sink divides and keeps.
    EXPECT_EQ(t.called(), std::vector<uint32_t>{game::F_0606C5F0});
    EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), "FFFEC000") << "-1.25";
    EXPECT_EQ(gt_hex(t.f.get32(A + act::VHEIGHT)), "00000000") << "-1 / 4 toward zero";
    // 0x400 is 1/64 in 16.16, the new height acceleration. AX and CARRY keep their odd marker
    // values, which shows that this setter leaves them alone.
    EXPECT_EQ(gt_hex(t.f.get32(A + act::AHEIGHT)), "00000400");
    EXPECT_EQ(t.f.get32(A + act::AX), 0x55u);
    EXPECT_EQ(t.f.get32(A + act::CARRY), 0x66u);
    EXPECT_EQ(t.f.get8(A + act::ACTION), 178u);
    EXPECT_EQ(t.f.get8(A + act::MOTION), 5u);
}

// The teleports: the object left where the actor stood, then the actor moved relative to the camera
// (by 0xC00000, 192.0).
TEST(St231CharBActions, TeleportLeavesItsObject) {
    // With the camera at 1.0 the three entries land at 1 - 192 = -191.0 (0xFF410000), at 1.0
    // itself and at 1 + 192 = 193.0 (0x00C10000).
    for (const auto &[entry, x] : {std::pair{0x0609A200u, 0xFF410000u}, std::pair{0x0609A23Cu, 0x00010000u},
                                   std::pair{0x0609A274u, 0x00C10000u}}) {
        SCOPED_TRACE(gt_hex(entry));
        b_fixture t;
        // A camera at 0 would hide a teleport that ignores it, so the camera stands at 1.0.
        t.f.put32(CAMERA_X, 0x10000);
        t.f.put32(A + act::X, 0x00500000);
        t.f.put32(A + act::HEIGHT, 0x00600000);
        t.f.put32(A + act::DEPTH, 0x00700000);
        t.f.put16(A + act::SCALE, 0x100);
        t.f.put16(A + act::BASE_COLOUR, 0x220);
        t.f.put8(A + act::FACING, 1);
        t.f.put16(A + act::DEPTH_BIAS, 0);
        const uint32_t d = game::SPAWN_REQUEST;
        // The pattern separates bytes the teleport writes as 0 from bytes it never touches, which
        // still read 0x55 afterwards.
        t.f.fill(d, d + 60, 0x55);
        uint32_t x_at_spawn = 0;
        // Reads the request at the moment of the spawn call, which proves that X was filled in
        // before the call and holds the actor's old place, not the one it moves to.
        t.f.stub(st231::F_0609B2F6, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(d));
            x_at_spawn = t.f.get32(d + 4);
        });
        t.f.run(entry);
        EXPECT_EQ(t.called(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612, st231::F_0609B2F6}));
        EXPECT_EQ(gt_hex(x_at_spawn), "00500000");
        EXPECT_EQ(gt_hex(t.f.get32(A + act::X)), gt_hex(x));
        EXPECT_EQ(t.f.get8(A + act::ACTION), 219u);
        EXPECT_EQ(gt_hex(t.f.get32(d + 8)), "00600000");
        EXPECT_EQ(gt_hex(t.f.get32(d + 12)), "00700000");
        // These six longs were 0x55 bytes before the run, so zeros here mean that the teleport
        // cleared them.
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(t.f.get32(d + o), 0u) << o;
        EXPECT_EQ(t.f.get16(d + 42), 0x100u);
        // The object gets action 218 while the actor itself goes to 219. Scale, base colour and
        // facing are copied from the actor, so the object looks the way the actor did when it
        // left.
        EXPECT_EQ(t.f.get8(d + 52), 218u);
        EXPECT_EQ(t.f.get16(d + 50), 0x220u);
        EXPECT_EQ(t.f.get8(d + 55), 1u);
        EXPECT_EQ(t.f.get16(d + 44), 0u);
        EXPECT_EQ(t.f.get16(d + 46), 0xFFFFu);
        EXPECT_EQ(gt_hex(t.f.get32(d)), "55555555") << "the description's +0 is not written";
        EXPECT_EQ(t.f.get8(d + 54), 0x55u);
    }
}

// Runs one step of each motion routine from a prepared state and compares position, speeds, frame
// and calls. X starts at 0, so x_after is the distance moved in that step. Larger heights are
// lower on screen: a height above the floor value is under the floor and is clamped to it.
TEST(St231CharBActions, LeapRiseAndDash) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, contacts, end;
        uint16_t held;
        int32_t vx, vh, ax, y, floor;
        // Expected values after one step, where the speed changes before the move. In the slowing
        // row of motion 27, 0x2000 - 0x4000 gives -0x2000, and X moves by that new speed. A speed
        // that is already below zero becomes 0 instead, as the row with -5 shows, so the backward
        // slip lasts a single step.
        int32_t x_after, vx_after, vh_after, y_after;
        std::vector<uint32_t> calls;
        uint8_t frame_after;
    };
    // In motion 28's frame 5, holding up (0x10) takes 0x8000 from the height speed: -0x3C000
    // becomes -0x44000, with no limit applied after the change, and the height goes from -0x100000
    // to -0x144000. Outside frame 5 X stays put even with a speed set. When the animation ends, a
    // height on the floor calls F_0606ACC0 and one above it calls F_0606AD8C. In character C's
    // descent, reaching the floor exactly counts as landing: -0x10000 + 0x20000 equals the floor
    // 0x10000.
    const row rows[] = {
        {"27: before frame 3 nothing",
         0x0609A330,
         2,
         0,
         0,
         0,
         0,
         0x10000,
         -0x10000,
         0,
         0,
         0,
         0,
         0x10000,
         -0x10000,
         0,
         {},
         2},
        {"27: slowing past zero moves back",
         0x0609A330,
         3,
         0,
         0,
         0,
         0,
         0x2000,
         -0x10000,
         -0x4000,
         0,
         0,
         -0x2000,
         -0x2000,
         -0x10000 + 0x100,
         -0x10000 + 0x100,
         {},
         3},
        {"27: a zero speed stays 0, mirrored",
         0x0609A330,
         3,
         1,
         0,
         0,
         0,
         -5,
         -0x10000,
         -0x4000,
         0,
         0,
         0,
         0,
         -0x10000 + 0x100,
         -0x10000 + 0x100,
         {},
         3},
        {"27: the top: the sink from rest",
         0x0609A330,
         4,
         0,
         0,
         0,
         0,
         0x10000,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         {game::F_0606C5F0, game::F_0606C612},
         4},
        {"28: frame 5, up beyond -4.0",
         0x0609A3E4,
         5,
         0,
         0,
         0,
         0x10,
         0x10000,
         -0x3C000,
         0,
         -0x100000,
         0,
         0x10000,
         0x10000,
         -0x44000,
         -0x144000,
         {},
         5},
        {"28: up and down cancel",
         0x0609A3E4,
         5,
         1,
         0,
         0,
         0x30,
         0x10000,
         0,
         0,
         -0x100000,
         0,
         -0x10000,
         0x10000,
         0,
         -0x100000,
         {},
         5},
        {"28: a contact goes on to frame 6",
         0x0609A3E4,
         5,
         0,
         4,
         0,
         0,
         0,
         0,
         0,
         -0x100000,
         0,
         0,
         0,
         0,
         -0x100000,
         {},
         6},
        {"28: outside frame 5 only the floor clamp",
         0x0609A3E4,
         4,
         0,
         0,
         0,
         0,
         0x10000,
         0,
         0,
         0x20000,
         0x10000,
         0,
         0x10000,
         0,
         0x10000,
         {},
         4},
        {"28: the end on the floor: landing",
         0x0609A3E4,
         4,
         0,
         0,
         1,
         0,
         0,
         0,
         0,
         0x10000,
         0x10000,
         0,
         0,
         0,
         0x10000,
         {game::F_0606ACC0},
         4},
        {"28: the end in the air: falling",
         0x0609A3E4,
         4,
         0,
         0,
         1,
         0,
         0,
         0,
         0,
         0,
         0x10000,
         0,
         0,
         0,
         0,
         {game::F_0606AD8C},
         4},
        {"character C's descent onto the floor lands",
         0x0609B714,
         0,
         0,
         0,
         0,
         0,
         0,
         0x20000,
         0,
         -0x10000,
         0x10000,
         0,
         0,
         0x20000,
         0x10000,
         {game::F_0606ACC0},
         0},
        {"character C's descent above the floor",
         0x0609B714,
         0,
         0,
         0,
         0,
         0,
         0,
         0x10000,
         0,
         -0x30000,
         0,
         0,
         0,
         0x10000,
         -0x20000,
         {},
         0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        b_fixture t;
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::FACING, w.facing);
        t.f.put8(A + act::CONTACTS, w.contacts);
        t.f.put8(A + act::ANIM_END, w.end);
        t.f.put16(A + act::HELD, w.held);
        t.f.put16(A + act::FRAME_TIMER, 3);
        t.f.put32(A + act::VX, (uint32_t)w.vx);
        t.f.put32(A + act::VHEIGHT, (uint32_t)w.vh);
        t.f.put32(A + act::AX, (uint32_t)w.ax);
        // Only the motion 27 rows get a height acceleration, and a small one, so that its single
        // addition shows up as the + 0x100 in their expected values.
        t.f.put32(A + act::AHEIGHT, w.entry == 0x0609A330 ? 0x100 : 0);
        t.f.put32(A + act::HEIGHT, (uint32_t)w.y);
        t.f.put32(A + act::FLOOR, (uint32_t)w.floor);
        t.f.run(w.entry);
        EXPECT_EQ(t.called(), w.calls);
        EXPECT_EQ((int32_t)t.f.get32(A + act::X), w.x_after);
        EXPECT_EQ((int32_t)t.f.get32(A + act::VX), w.vx_after);
        EXPECT_EQ((int32_t)t.f.get32(A + act::VHEIGHT), w.vh_after);
        EXPECT_EQ((int32_t)t.f.get32(A + act::HEIGHT), w.y_after);
        EXPECT_EQ(t.f.get8(A + act::FRAME), w.frame_after);
        // Moving on to another frame must restart the frame timer; otherwise the 3 set above
        // stays.
        EXPECT_EQ(t.f.get16(A + act::FRAME_TIMER), w.frame_after != w.frame ? 0u : 3u);
        // Two calls occur only in the row where motion 27 reaches the top. It ends in the sink
        // action 178 with its speeds at 0 and the sink's own acceleration of 0x400.
        if (w.calls.size() == 2) {
            EXPECT_EQ(t.f.get8(A + act::ACTION), 178u);
            EXPECT_EQ(t.f.get8(A + act::MOTION), 5u);
            EXPECT_EQ(t.f.get32(A + act::AHEIGHT), 0x400u);
        }
    }
}

TEST(St231CharBActions, RecognisersStandardThenOwnSlots) {
    b_fixture t;
    t.f.run(st231::F_0609A4A2);
    // Each table address belongs to the slot number at the same index below, and the order of the
    // pairs is the order of the calls.
    const uint32_t tables[] = {0x06092CEC, 0x06092CBC, 0x06092CD4, 0x06092E96, 0x06092EAE};
    const uint32_t slots[] = {8, 10, 11, 12, 13};
    // This has to be an ASSERT, since the lines below index into calls and would read past the end
    // if fewer were recorded.
    ASSERT_EQ(t.f.calls.size(), 6u);
    EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(game::F_0606CE6E));
    for (int n = 0; n < 5; ++n) {
        const call_rec &r = t.f.calls[1 + n];
        EXPECT_EQ(gt_hex(r.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.r[5]), gt_hex(tables[n]));
        EXPECT_EQ(r.r[6], slots[n]);
    }
}

}  // namespace
