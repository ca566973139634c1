// Kind B's charged shot: the charging ticks and their release, the ball at the hand, the projectile of
// frame 3 sized by the charge, the end through the flight's setter.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"
#include "block_clears.h"

namespace {

constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, Q = game::SPAWN_REQUEST, E = game::EFFECT_REQUEST;
constexpr uint32_t SOUND = k0::F_060082B4, EMIT = game::F_0606F9C2, SPEND = game::F_0606D428,
                   BALL = game::F_060780CA;

// One tick of the charging or firing routine with its calls stubbed. The actor's frame and timer
// start at 0, the first charging tick, unless a test sets them. The stubs capture the rig's
// address, so it must not be copied or moved.
struct shot_rig {
    guest_fixture f{&st242_module};
    std::vector<std::vector<uint32_t>> emitted;  // effect request +0 ... +20, +24, +26 at each emit
    // What the allocation stub returns, looked up at the call; a test sets 0 after construction to
    // act out a full pool.
    uint32_t object = O;
    explicit shot_rig(uint8_t facing) {
        // SPEND is a stub too, so the points do not change during a run and the release test sees
        // the value the row put in.
        for (uint32_t s :
             {st242::F_0609CF72, SOUND, SPEND, BALL, k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(s);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        // Both particles of a tick go through the one record at E, so each is saved as it is
        // emitted; the second would otherwise overwrite the first.
        f.stub(EMIT, [this](sh2_ctx &) {
            emitted.push_back({f.get32(E), f.get32(E + 4), f.get32(E + 8), f.get32(E + 12), f.get32(E + 16),
                               f.get32(E + 20), f.get16(E + 24), f.get16(E + 26)});
        });
        f.fill(A, A + 440, 0);
        // Filled with a pattern rather than zero, so that the zeros expected in the projectile's
        // motion fields must have been written during the run.
        f.fill(O, O + 320, 0xEE);
        f.fill(Q, Q + 56, 0xEE);
        f.fill(E, E + 28, 0xEE);
        f.put32(A + act::X, 0x00440000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00100000);
        // The charge is 16.16 fixed point: 128.0 here. A charging tick adds 0x00020000, or 2.0,
        // which gives the 0x00820000 of the rows.
        f.put32(A + act::MOTION_WORD, 0x00800000);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 0x0020);
        f.put8(A + act::FACING, facing);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 7);
        f.c.r[4] = A;
    }
    // The calls in order, without the helpers used in preparing a block, so that the rows can list
    // the steps that matter and still check their sequence.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != game::F_0606CCFC && r.addr != game::F_0606CD04 && r.addr != game::F_0606CD3A &&
                r.addr != game::F_0606CD5C && r.addr != game::F_0606CDB8 && r.addr != k0::F_060094F4)
                v.push_back(r.addr);
        return v;
    }
};

TEST(St242KindBChargedShot, Ticks) {
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer, pressed;
        // Signed, because the release turns on the sign: -1 releases at once, while 0 lets the
        // charging go on.
        int16_t points;
        uint32_t object;
        std::vector<uint32_t> calls;
        uint8_t frame_after;
        uint16_t timer_after;
        uint32_t charge_after;
    };
    const uint32_t ALLOC = k0::F_06009478, STATS = game::F_0606F434;
    // A button releases from tick 2 on: 0x0001 at tick 1 does nothing, 0x1000 at tick 2 does. The
    // timer is taken as signed, so 0xFFFF is -1 and too early. Release sets frame 1 and timer
    // 0xFFFF after the charge and the point have been dealt with, and leaves out just the ball.
    // The first row sets up a release as well, to show that the animation's end is tested before
    // it.
    const row rows[] = {
        {"the end wins", 1, 0, 0, 0x1005, -1, O, {st242::F_0609CF72}, 0, 0, 0x00800000},
        {"first tick: sound 46, two particles, a point, the ball",
         0,
         0,
         0,
         0,
         5,
         O,
         {SOUND, EMIT, EMIT, SPEND, BALL},
         0,
         0,
         0x00820000},
        {"tick 1: a release bit is not honoured",
         0,
         0,
         1,
         0x0001,
         5,
         O,
         {EMIT, EMIT, SPEND, BALL},
         0,
         1,
         0x00820000},
        {"tick 2, bit 0x1000: released, no ball",
         0,
         0,
         2,
         0x1000,
         5,
         O,
         {EMIT, EMIT, SPEND},
         1,
         0xFFFF,
         0x00820000},
        {"tick 2, another bit: charging goes on",
         0,
         0,
         2,
         0x0002,
         5,
         O,
         {EMIT, EMIT, SPEND, BALL},
         0,
         2,
         0x00820000},
        {"negative points release on the first tick",
         0,
         0,
         0,
         0,
         -1,
         O,
         {SOUND, EMIT, EMIT, SPEND},
         1,
         0xFFFF,
         0x00820000},
        {"timer -1 with a bit: not released",
         0,
         0,
         0xFFFF,
         0x0004,
         5,
         O,
         {EMIT, EMIT, SPEND, BALL},
         0,
         0xFFFF,
         0x00820000},
        {"no points: charging goes on", 0, 0, 9, 0, 0, O, {EMIT, EMIT, SPEND, BALL}, 0, 9, 0x00820000},
        {"frame 2: the ball only", 0, 2, 4, 0x1005, -1, O, {BALL}, 2, 4, 0x00800000},
        {"frame 0x80 (negative): the ball", 0, 0x80, 0, 0, 0, O, {BALL}, 0x80, 0, 0x00800000},
        {"frame 3, first tick: the projectile and sound 29",
         0,
         3,
         0,
         0,
         0,
         O,
         {ALLOC, STATS, SOUND},
         3,
         0,
         0x00800000},
        {"frame 3, no free block: nothing more", 0, 3, 0, 0, 0, 0, {ALLOC}, 3, 0, 0x00800000},
        {"frame 3 later: nothing", 0, 3, 1, 0, 0, O, {}, 3, 1, 0x00800000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A fresh rig for each row, since the run changes the actor's frame, timer and charge and
        // adds to the call list.
        shot_rig g(0);
        guest_fixture &f = g.f;
        g.object = w.object;
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::GAUGE, (uint16_t)w.points);
        f.run(0x0609EEA8);
        // Compares the sequence as well as the number of calls, so a ball drawn before the point
        // is spent would fail.
        EXPECT_EQ(g.called(), w.calls);
        EXPECT_EQ(f.get8(A + act::FRAME), w.frame_after);
        EXPECT_EQ(f.get16(A + act::FRAME_TIMER), w.timer_after);
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.charge_after));
        for (const call_rec &c : f.calls) {
            if (c.addr == SOUND) {
                // The routine has two sounds: 29 with the projectile in frame 3, and 46 at the
                // start of charging.
                EXPECT_EQ(c.r[4], w.frame == 3 ? 29u : 46u);
            }
            if (c.addr == SPEND) {
                EXPECT_EQ(c.r[4], A);
                EXPECT_EQ(c.r[5], 1u);
            }
            if (c.addr == BALL || c.addr == EMIT) {
                // The ball and the particles use different request records, and each call must be
                // given its own in R4.
                EXPECT_EQ(c.r[4], c.addr == BALL ? Q : E);
            }
            if (c.addr == st242::F_0609CF72) {
                EXPECT_EQ(c.r[4], A);
            }
        }
    }
}

// The particles' points, the ball and the projectile by the facing; the size from the charge's integer
// part times the scale word, over 256 toward zero.
TEST(St242KindBChargedShot, Points) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t charge;
        // Left empty in the negative row, which is there for the size; the particle checks are
        // then skipped.
        std::vector<uint32_t> first, second;  // +0, +4, +8, +12, +16, +20, +24, +26
        uint32_t hand_x, shot_x;
        uint16_t size;
    };
    // Size worked through: 128 * 0x180 / 256 = 192 = 0x00C0, and 0x0080FFFF gives the same because
    // its fraction is dropped first. For -1 the product is -384, and -384 / 256 cut toward zero is
    // -1 = 0xFFFF, where rounding down would give 0xFFFE. The facing mirrors every X: the hand is
    // 4.0 from the actor, the projectile 16.0, and the particles start 64.0 and 44.0 from the hand
    // on opposite sides.
    const row rows[] = {
        {"facing 0, charge 128.0 at 1.5",
         0,
         0x00800000,
         {0x00080000, 0x000C0000, 0x00100000, 0x00480000, 0x00200000, 0x00100000, 0x1846, 6},
         {0x00740000, 0x00100000, 0x00100000, 0x00480000, 0x00200000, 0x00100000, 0x1844, 6},
         0x00480000,
         0x00540000,
         0x00C0},
        {"facing 1, a fraction only counts its integer part",
         1,
         0x0080FFFF,
         {0x00800000, 0x000C0000, 0x00100000, 0x00400000, 0x00200000, 0x00100000, 0x1846, 6},
         {0x00140000, 0x00100000, 0x00100000, 0x00400000, 0x00200000, 0x00100000, 0x1844, 6},
         0x00400000,
         0x00340000,
         0x00C0},
        {"a negative charge: toward zero", 0, 0xFFFF0000u, {}, {}, 0x00480000, 0x00540000, 0xFFFF},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        {
            shot_rig g(w.facing);
            g.f.put32(A + act::MOTION_WORD, w.charge - 0x00020000);  // after this tick's step
            // Negative points would release on this first tick and no ball would be requested, so
            // the points are set above zero.
            g.f.put16(A + act::GAUGE, 5);
            g.f.run(0x0609EEA8);
            if (!w.first.empty()) {
                ASSERT_EQ(g.emitted.size(), 2u);
                EXPECT_EQ(g.emitted[0], w.first);
                EXPECT_EQ(g.emitted[1], w.second);
            }
            // The hand point is also where both particles end: their +12, +16 and +20 carry the
            // same X, height and depth.
            EXPECT_EQ(gt_hex(g.f.get32(Q + 4)), gt_hex(w.hand_x));
            EXPECT_EQ(gt_hex(g.f.get32(Q + 8)), "00200000");
            EXPECT_EQ(gt_hex(g.f.get32(Q + 12)), "00100000");
            // The ball takes the same size as the projectile fired from an equal charge, so the
            // shot leaves the hand without a jump in scale.
            EXPECT_EQ(g.f.get16(Q + 42), w.size);
            EXPECT_EQ(g.f.get16(Q + 46), 0x0020u);
            EXPECT_EQ(g.f.get16(Q + 50), 0x1840u);
            EXPECT_EQ(g.f.get8(Q + 52), 11u);
            EXPECT_EQ(g.f.get8(Q + 54), 0u);
            EXPECT_EQ(g.f.get8(Q + 55), w.facing);
            EXPECT_EQ(gt_hex(g.f.get32(Q + 0)), "EEEEEEEE");  // left as found
            EXPECT_EQ(g.f.get16(Q + 48), 0xEEEEu);
        }
        // A second actor for the firing tick. Frame 3 does not add to the charge, so it goes in as
        // it is, without the 2.0 taken off above.
        shot_rig g(w.facing);
        g.f.put32(A + act::MOTION_WORD, w.charge);
        g.f.put8(A + act::FRAME, 3);
        g.f.run(0x0609EEA8);
        const guest_fixture &f = g.f;
        EXPECT_EQ(block_clears(f), clears_of({O}));
        EXPECT_EQ(f.get8(O + obj::KIND), 1u);
        EXPECT_EQ(f.get8(O + act::ACTION), 11u);
        EXPECT_EQ(f.get8(O + act::MOTION), 8u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1840u);
        // The projectile starts at the actor's own height, 0x50, and not at the ball's 0x20; just
        // its X is shifted by the facing.
        EXPECT_EQ(gt_hex(f.get32(O + obj::X)), gt_hex(w.shot_x));
        EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), "00500000");
        EXPECT_EQ(gt_hex(f.get32(O + obj::DEPTH)), "00100000");
        // The speed is 1.75 and positive for both facings, so the direction is not in its sign;
        // the facing byte is handed over separately.
        EXPECT_EQ(gt_hex(f.get32(O + act::VX)), "0001C000");
        EXPECT_EQ(gt_hex(f.get32(O + act::VHEIGHT)), "00080000");
        // Every word from VDEPTH up to and including MOTION_WORD must be zero, so the actor's
        // charge is not carried over in the projectile's own MOTION_WORD.
        for (uint32_t o = act::VDEPTH; o <= act::MOTION_WORD; o += 4) EXPECT_EQ(f.get32(O + o), 0u) << o;
        EXPECT_EQ(f.get8(O + obj::FACING), w.facing);
        // One above the actor's 0x0020; the ball's request keeps the actor's value.
        EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 0x0021u);
        EXPECT_EQ(f.get16(O + obj::SCALE), w.size);
        EXPECT_EQ(f.get16(O + obj::LIFE), 0x3FFFu);
        EXPECT_EQ(f.get8(O + act::BIT), 3u);
        EXPECT_EQ(f.get8(O + act::SAVED_SIDE), 7u);
        EXPECT_EQ(gt_hex(f.get32(O + 8)), gt_hex(A));
        // The index below is unsigned and would wrap with fewer than two calls, so the test stops
        // here in that case.
        ASSERT_GE(f.calls.size(), 2u);
        // The sound is the last call of a successful shot, which puts this one second from the
        // end. It gets the actor in R4 and the new block in R5.
        const call_rec &stats = f.calls[f.calls.size() - 2];
        EXPECT_EQ(gt_hex(stats.addr), gt_hex(game::F_0606F434));
        EXPECT_EQ(stats.r[4], A);
        EXPECT_EQ(stats.r[5], O);
    }
}

}  // namespace
