// The hit-reaction motion modes 9 to 16 and the hurt voice, run from GAME.BIN's table; the action
// setters they end in are stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Drives single frames of the motion routines at the MODE addresses and of the voice routine, then
// compares the actor's fields and the list of called routines with expected rows. An actor fixture
// supplies one guest record at A with a parameter block at PARAMS; OTHER stands for a second actor
// that last touched it. A test builds a fresh fixture, overrides fields, calls run() once with a
// mode address and reads the record back. Since the action setters are stubbed, field changes seen
// afterwards come from the mode itself or from a stub that writes on purpose.
constexpr uint32_t A = GT_SCRATCH, PARAMS = GT_SCRATCH + 0x400, OTHER = GT_SCRATCH + 0x800;
constexpr uint32_t MODE9 = 0x0606A01C, MODE10 = 0x0606A2EE, MODE11 = 0x0606A3D6, MODE12 = 0x0606A4CE,
                   MODE13 = 0x0606A5A2, MODE14 = 0x0606A5EA, MODE15 = 0x0606A69C, MODE16 = 0x0606A6FE,
                   VOICE = 0x06069F40;
// Callees.
constexpr uint32_t RECOVERY = 0x0606B766, CARRY = 0x0606C62E, SHAKE_START = 0x0606F06C, GET_UP = 0x0606C15E,
                   BOUNCE = 0x0606BF8C, RESET_ACTION = 0x0606C5F0, RESET_SPEEDS = 0x0606C612,
                   DEFEATED = 0x0606C182, DOWN = 0x0606C078, WEARY = 0x0606C528, STANDING = 0x0606AA00,
                   CROUCHED = 0x0606AA36;
// Positions are 16.16 fixed point and heights grow downward: AIR is 128.0 and FLOOR is 160.0. A
// negative rise therefore moves the actor up, and a height beyond FLOOR means it has landed.
constexpr uint32_t FLOOR = 0x00A00000, AIR = 0x00800000;

struct actor {
    guest_fixture f{&game_module};
    actor() {
        // Stands in for the absolute value helper. Negating as unsigned avoids signed overflow for
        // 0x80000000, which comes back unchanged.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {RECOVERY, CARRY, SHAKE_START, GET_UP, BOUNCE, RESET_ACTION, RESET_SPEEDS, DEFEATED,
                           DOWN, WEARY, STANDING, CROUCHED, k0::F_060082B4})
            f.stub(a);
        f.put32(A + 120, FLOOR);
        f.put32(A + 128, AIR);
        f.put32(A + 208, PARAMS);
        f.put32(A + 124, 0x01000000);
        // Offset 262 holds the side to restore and offset 261 the current one. They start as 2 and
        // 9, so reading 2 at 261 proves that the mode copied it back.
        f.put8(A + 262, 2);
        f.put8(A + 261, 9);
    }
    void run(uint32_t mode) {
        // Dropping earlier records lets back() and callees() refer to this run alone. Memory is
        // not reset, so fields set before the call stay in force.
        f.calls.clear();
        f.c.r[4] = A;
        f.run(mode);
    }
    // The absolute value helper is left out because it is plain arithmetic; the rest keeps its
    // call order, which the rows compare.
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
    // The last call is a jump with R4 = the actor (or r4).
    void expect_tail(uint32_t to, uint32_t r4 = A) const {
        // A fatal assertion leaves just this helper, not the test that called it, but it does keep
        // back() from being used on an empty list.
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(to));
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(r4));
        // A jump leaves PR as the tested routine received it, so the callee returns straight to
        // the outer caller. An ordinary call would have put an address inside the routine there.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
        EXPECT_EQ(gt_hex(f.calls.back().r[14]), gt_hex(GT_CANARY + 14)) << "R14 restored before the jump";
    }
};

TEST(HitModes, KnockBackFlightGravityAndAcceleration) {
    // The limit of 1.0 is tested on magnitudes. 0xFFFF8001 is about -0.5, so its acceleration is
    // zeroed and the speed stays put, while exactly 1.0 still accelerates to 0x11000. The rise
    // works alike: -1.0 keeps gravity 0x5000, and 0xFFFF0001, one step slower, gets 0x3000.
    struct {
        const char *name;
        uint32_t speed, accel, rise, gravity;
        uint8_t facing;
        uint32_t speed_after, accel_after, gravity_after;
        uint32_t x_after;
    } rows[] = {
        {"below 1.0 loses its acceleration", 0xFFFF8001, 0x1000, 0, 0x5000, 0, 0xFFFF8001, 0, 0x3000,
         0x00FF8001},
        {"1.0 keeps it; X with the old speed", 0x10000, 0x1000, 0, 0x5000, 0, 0x11000, 0x1000, 0x3000,
         0x01010000},
        {"facing 1 moves the other way", 0x10000, 0x1000, 0, 0x5000, 1, 0x11000, 0x1000, 0x3000, 0x00FF0000},
        {"rising at 1.0 keeps its gravity", 0, 0, 0xFFFF0000, 0x5000, 0, 0, 0, 0x5000, 0x01000000},
        {"rising slower: gravity 0x3000", 0, 0, 0xFFFF0001, 0x5000, 0, 0, 0, 0x3000, 0x01000000},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        actor t;
        t.f.put32(A + 136, r.speed);
        t.f.put32(A + 148, r.accel);
        t.f.put32(A + 140, r.rise);
        t.f.put32(A + 152, r.gravity);
        t.f.put8(A + 187, r.facing);
        t.f.put16(A + 180, 3);
        t.run(MODE9);
        EXPECT_EQ(gt_hex(t.f.get32(A + 136)), gt_hex(r.speed_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + 148)), gt_hex(r.accel_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + 152)), gt_hex(r.gravity_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + 140)), gt_hex(r.rise + r.gravity_after));
        // Height moves by the rise after gravity was added, whereas X moves by the speed before
        // acceleration. With rise 0 and gravity 0x3000 the height becomes 0x00803000 within the
        // same frame.
        EXPECT_EQ(gt_hex(t.f.get32(A + 128)), gt_hex(AIR + r.rise + r.gravity_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + 124)), gt_hex(r.x_after));
        EXPECT_EQ(t.f.get16(A + 180), 4u) << "airborne frames counted";
        EXPECT_EQ(t.f.get8(A + 261), 9u) << "side kept until frame 7";
        EXPECT_TRUE(t.callees().empty());
    }
}

TEST(HitModes, HurtVoiceAndLastToucher) {
    // Hit points are signed: 0xFFD8 is -40 and 0xFFE0 is -32. The voice needs a negative value and
    // a frame counter of 8 on entry; the toucher loses its point only below -32 and only if the
    // pointer is not zero.
    struct {
        const char *name;
        uint16_t frames, hp;
        uint32_t toucher;
        bool voice;
        uint32_t toucher_points;
    } rows[] = {
        {"frame 8, beaten hard, no toucher", 8, 0xFFD8, 0, true, 5},
        {"frame 8, beaten hard: the toucher loses a point", 8, 0xFFD8, OTHER, true, 4},
        {"-32 is not below -32", 8, 0xFFE0, OTHER, true, 5},
        {"not beaten: no voice", 8, 0, OTHER, false, 5},
        {"frame 9: no voice", 9, 0xFFD8, OTHER, false, 5},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        actor t;
        t.f.put16(A + 180, r.frames);
        t.f.put16(A + 242, r.hp);
        t.f.put32(A + 204, r.toucher);
        // OTHER gets its 5 points even in the row without a toucher, so that row also proves that
        // nothing is deducted through a null pointer.
        t.f.put16(OTHER + 254, 5);
        t.f.put8(A + 186, 2);
        t.run(MODE9);
        auto c = t.callees();
        EXPECT_EQ(c, (r.voice ? std::vector<uint32_t>{k0::F_060082B4} : std::vector<uint32_t>{}));
        if (r.voice) {
            EXPECT_EQ(t.f.calls.back().r[4], 148u);
        }
        EXPECT_EQ(t.f.get16(OTHER + 254), r.toucher_points);
        EXPECT_EQ(t.f.get8(A + 261), 2u) << "side back after frame 6";
    }
    // An id of 0 marks a type for which no sound may be requested. Types 74 and 76 share one id.
    struct {
        uint8_t type;
        uint32_t id;
    } voices[] = {{2, 148},  {4, 112},  {17, 230}, {44, 164}, {65, 242},
                  {74, 214}, {76, 214}, {3, 0},    {0, 0},    {255, 0}};
    for (const auto &v : voices) {
        SCOPED_TRACE("type " + std::to_string(v.type));
        actor t;
        t.f.put8(A + 186, v.type);
        t.run(VOICE);
        if (v.id) {  // a call from the routine's frame, R14 = the request routine
            ASSERT_EQ(t.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(k0::F_060082B4));
            EXPECT_EQ(t.f.calls[0].r[4], v.id);
            EXPECT_EQ(gt_hex(t.f.calls[0].r[14]), gt_hex(k0::F_060082B4));
            EXPECT_NE(gt_hex(t.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a call, not a jump";
        } else {
            EXPECT_TRUE(t.f.calls.empty());
        }
    }
}

TEST(HitModes, KnockBackRecoveryInput) {
    // Recovery needs several conditions at once, and the failing rows break one each: action 99
    // instead of 100, frame 12 instead of 13, negative hit points, negative stun points, or a
    // button outside 0x0007. The passing rows end the range of actions at 117.
    struct {
        const char *name;
        uint32_t action;
        uint16_t frames, hp, stun, pressed, held;
        bool recovers;
        uint32_t buffered;
    } rows[] = {
        {"confirm-type press 0x0002 buffers nothing", 100, 13, 5, 0, 0x0002, 0x0082, true, 0},
        {"press 0x0001 buffers the held word", 111, 13, 5, 0, 0x0001, 0x0081, true, 0x81},
        {"press 0x0004 in action 117", 117, 20, 0, 0, 0x0004, 0xFFFF, true, 0xFFFF},
        {"frame 12 is too early", 100, 12, 5, 0, 0x0001, 0x81, false, 0x77},
        {"action 99 cannot recover", 99, 13, 5, 0, 0x0001, 0x81, false, 0x77},
        {"beaten cannot recover", 100, 13, 0xFFFF, 0, 0x0001, 0x81, false, 0x77},
        {"negative stun points block it", 100, 13, 5, 0x8000, 0x0001, 0x81, false, 0x77},
        {"other buttons do not count", 100, 13, 5, 0, 0x0008, 0x81, false, 0x77},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        actor t;
        t.f.put8(A + 86, r.action);
        t.f.put16(A + 180, r.frames);
        t.f.put16(A + 242, r.hp);
        t.f.put16(A + 250, r.stun);
        t.f.put16(A + 420, r.pressed);
        t.f.put16(A + 418, r.held);
        // The marker 0x77 shows whether the buffer was touched. A rejected press leaves it, while
        // press 0x0002 has to overwrite it with 0.
        t.f.put32(A + 156, 0x77);
        t.f.put8(A + 261, 9);
        t.run(MODE9);
        EXPECT_EQ(gt_hex(t.f.get32(A + 156)), gt_hex(r.buffered));
        if (r.recovers) {
            t.expect_tail(RECOVERY);
            EXPECT_EQ(t.f.get8(A + 261), 2u);
            EXPECT_EQ(t.f.get16(A + 180), r.frames) << "no frame counted";
        } else {
            // An empty list also rules out the hurt voice: the beaten row enters at frame 13, past
            // the single frame that plays it.
            EXPECT_TRUE(t.callees().empty());
        }
    }
    // The recovery action replays the buffered buttons into the pad words.
    actor t;
    t.f.put8(A + 86, 105);
    t.f.put8(A + 273, 3);
    t.f.put32(A + 156, 0x00000081);
    t.run(MODE9);
    // One buffered long feeds both pad words, so 0x81 shows up as pressed and as held.
    EXPECT_EQ(t.f.get16(A + 420), 0x81u);
    EXPECT_EQ(t.f.get16(A + 418), 0x81u);
    EXPECT_EQ(t.f.get8(A + 274), 1u);
}

TEST(HitModes, KnockBackLandingByAction) {
    // Landing branches on the action number at offset 86. Actions 105 and 117 return to standing,
    // 99 gets up, 100 and 113 bounce, and 50 just stays in the mode with its frame counted.
    struct {
        const char *name;
        uint32_t action, weight, carried;
        std::vector<uint32_t> calls;
        uint32_t carried_after;
        bool side_back;
    } rows[] = {
        {"105: carried speed halved toward zero, stand return",
         105,
         0,
         0xFFFE7FFF,
         {CARRY, STANDING},
         0xFFFF4000,
         true},
        {"117: the same upward", 117, 0, 0x00018001, {CARRY, STANDING}, 0x0000C000, true},
        {"99, heavy: a screen shake, then getting up", 99, 200, 0, {SHAKE_START, GET_UP}, 0, true},
        {"99 at weight 150: no shake", 99, 150, 0, {GET_UP}, 0, true},
        {"100: the bounce", 100, 0, 0, {BOUNCE}, 0, true},
        {"113: the bounce", 113, 0, 0, {BOUNCE}, 0, true},
        {"another action lies in mode 9", 50, 0, 0, {}, 0, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        actor t;
        t.f.put8(A + 86, r.action);
        t.f.put32(PARAMS + 32, r.weight);
        // Starting 0x100 above the floor with a rise of 1.0 overshoots it in this frame, which
        // forces the landing; the height must then be set to exactly FLOOR.
        t.f.put32(A + 128, FLOOR - 0x100);
        t.f.put32(A + 140, 0x10000);
        // The carried speed has to appear during the CARRY call, because the mode halves it after
        // that call. This replaces the plain stub from the constructor, and the captured
        // references stay valid for this pass of the loop.
        t.f.stub(CARRY, [&t, &r](sh2_ctx &) { t.f.put32(A + 212, r.carried); });
        t.f.put16(A + 180, 3);
        t.run(MODE9);
        EXPECT_EQ(t.callees(), r.calls);
        EXPECT_EQ(gt_hex(t.f.get32(A + 128)), gt_hex(FLOOR));
        // Halving drops the fraction toward zero: 0xFFFE7FFF is -98305 and becomes -49152, or
        // 0xFFFF4000. An arithmetic shift right would give 0xFFFF3FFF instead.
        EXPECT_EQ(gt_hex(t.f.get32(A + 212)), gt_hex(r.carried_after));
        EXPECT_EQ(t.f.get8(A + 261), r.side_back ? 2u : 9u);
        // Leaving the mode skips the frame count, so the 3 stays. It also means the side came back
        // because of the landing, as the counter alone would not restore it this early.
        EXPECT_EQ(t.f.get16(A + 180), r.calls.empty() ? 4u : 3u);
        if (r.calls.size() == 2 && r.calls[1] == STANDING) {
            EXPECT_EQ(t.f.get8(A + 274), 1u);
            EXPECT_EQ(t.f.get8(A + 273), 7u);
        }
        for (const call_rec &c : t.f.calls)
            if (c.addr == SHAKE_START) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(game::SHAKE));
                EXPECT_EQ(c.r[5], 3u);
                EXPECT_EQ(c.r[6], 16u);
            }
        // The standing return is left out here because field writes at 273 and 274 are checked for
        // it instead of a tail jump.
        if (!r.calls.empty() && r.calls.back() != STANDING) t.expect_tail(r.calls.back());
    }
}

TEST(HitModes, CountedFlights) {
    // The presses column is the count before the frame, and the press of the frame is added before
    // the comparison. Mode 10 thus recovers when 6 becomes 7 and mode 11 when 8 becomes 9.
    struct {
        const char *name;
        uint32_t mode;
        uint8_t presses;
        uint16_t pressed, stun;
        uint32_t height;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"mode 10: the seventh press recovers", MODE10, 6, 1, 0, AIR, {RECOVERY}},
        {"mode 10: six presses do not", MODE10, 5, 1, 0, AIR, {}},
        {"mode 11: eight presses do not", MODE11, 7, 1, 0, AIR, {}},
        {"mode 11: the ninth press recovers", MODE11, 8, 1, 0, AIR, {RECOVERY}},
        {"mode 11: no press, no count", MODE11, 8, 0, 0, AIR, {}},
        {"negative stun points block it", MODE10, 6, 1, 0x8000, AIR, {}},
        {"recovery and landing in one frame", MODE10, 6, 1, 0, FLOOR - 0x100, {RECOVERY, BOUNCE}},
        {"a landing alone", MODE11, 0, 0, 0, FLOOR - 0x100, {BOUNCE}},
    };
    {
        SCOPED_TRACE("below 1.0 the flight loses its acceleration");
        actor t;
        // 0xFFFF0001 is one step short of -1.0, so the acceleration is cleared first and X moves
        // by the unchanged speed, from 0x01000000 to 0x00FF0001.
        t.f.put32(A + 136, 0xFFFF0001);
        t.f.put32(A + 148, 0x1000);
        t.run(MODE10);
        EXPECT_EQ(t.f.get32(A + 148), 0u);
        EXPECT_EQ(gt_hex(t.f.get32(A + 136)), gt_hex(0xFFFF0001));
        EXPECT_EQ(gt_hex(t.f.get32(A + 124)), gt_hex(0x00FF0001));
    }
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        actor t;
        t.f.put8(A + 281, r.presses);
        t.f.put16(A + 420, r.pressed);
        t.f.put16(A + 250, r.stun);
        t.f.put32(A + 128, r.height);
        t.f.put32(A + 136, 0x20000);
        // Speed 2.0 with acceleration -1.0 gives 1.0. X must advance by that new value, unlike
        // mode 9, which moves with the old speed.
        t.f.put32(A + 148, 0xFFFF0000);
        t.f.put32(A + 140, 0x10000);
        t.f.put32(A + 152, 0x1000);
        t.f.put16(A + 180, 5);
        t.run(r.mode);
        EXPECT_EQ(t.callees(), r.calls);
        // The count rises even when negative stun points block the recovery, so the block affects
        // the reaction and not the counter.
        EXPECT_EQ(t.f.get8(A + 281), r.presses + (r.pressed ? 1u : 0u));
        EXPECT_EQ(gt_hex(t.f.get32(A + 136)), gt_hex(0x10000)) << "accelerated first";
        EXPECT_EQ(gt_hex(t.f.get32(A + 124)), gt_hex(0x01010000)) << "then X with the new speed";
        EXPECT_EQ(gt_hex(t.f.get32(A + 152)), gt_hex(0x4000)) << "falling: gravity 0.25";
        EXPECT_EQ(gt_hex(t.f.get32(A + 140)), gt_hex(0x14000));
        // The rise of 1.0 plus gravity 0x4000 makes 0x14000. In the air that is added in full;
        // from 0x100 above the floor it overshoots and the height is cut to FLOOR.
        EXPECT_EQ(gt_hex(t.f.get32(A + 128)), gt_hex(r.height == AIR ? AIR + 0x14000 : FLOOR));
        EXPECT_EQ(t.f.get16(A + 180), 6u) << "counted also after the calls";
        for (const call_rec &c : t.f.calls)
            if (c.addr == RECOVERY || c.addr == BOUNCE) {
                // Both must return to the mode, since a recovery can be followed by a landing and
                // the frame count comes last. A jump to the first would skip the rest.
                EXPECT_NE(c.pr, SH2_SENTINEL_PR) << "called, not jumped to";
            }
    }
}

TEST(HitModes, StunAndPopUp) {
    // A frame costs the timer 1 and a press costs 4 more, taken first. From 10 a press leaves 6,
    // which is even and gives jitter 0xFD, or -3, and the frame ends at 5. From 11 it leaves 7,
    // odd, so the jitter is 3. A negative timer ends the stun.
    struct {
        const char *name;
        uint16_t timer, pressed;
        uint32_t height;
        uint32_t timer_after, jitter;
        bool pops;
    } rows[] = {
        {"a press at 10: 5, even after the press", 10, 1, FLOOR, 5, 0xFD, false},
        {"a press at 11: 6, odd after the press", 11, 1, FLOOR, 6, 3, false},
        {"no press", 5, 0, FLOOR, 4, 0, false},
        {"the timer runs out in the air", 0, 0, AIR, 0xFFFF, 0, true},
        {"a press runs it out (-1 is odd)", 3, 1, FLOOR, 0xFFFE, 3, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        actor t;
        t.f.put16(A + 180, r.timer);
        t.f.put16(A + 420, r.pressed);
        t.f.put32(A + 128, r.height);
        t.f.put32(A + 140, 0x8000);
        t.f.put32(A + 152, 0x1000);
        // The old value 0x55 must disappear in every row: without a press the jitter is reset to
        // 0.
        t.f.put8(A + 188, 0x55);
        t.run(MODE12);
        EXPECT_EQ(t.f.get16(A + 180), r.timer_after);
        EXPECT_EQ(t.f.get8(A + 188), r.jitter);
        if (!r.pops) {
            EXPECT_TRUE(t.callees().empty());
            EXPECT_EQ(gt_hex(t.f.get32(A + 128)), gt_hex(r.height == AIR ? AIR + 0x9000 : FLOOR));
            continue;
        }
        // Both resets are stubs here, so the launch values below are written by the mode itself.
        // They are speed -2.0, rise -5.0, which is upward, and gravity 0x3800.
        EXPECT_EQ(t.callees(), (std::vector<uint32_t>{RESET_ACTION, RESET_SPEEDS}));
        EXPECT_EQ(gt_hex(t.f.get32(A + 128)), gt_hex(FLOOR)) << "popped up from the floor level";
        EXPECT_EQ(t.f.get8(A + 86), 105u);
        EXPECT_EQ(t.f.get8(A + 263), 9u);
        EXPECT_EQ(gt_hex(t.f.get32(A + 136)), gt_hex(0xFFFE0000));
        EXPECT_EQ(gt_hex(t.f.get32(A + 140)), gt_hex(0xFFFB0000));
        EXPECT_EQ(gt_hex(t.f.get32(A + 152)), gt_hex(0x3800));
    }
    // Offset 88 is the animation end flag. Before it is set mode 13 must leave the carried speed
    // at 212 and the stance flag at 272 alone; once set, both are cleared.
    for (uint8_t end : {0, 1}) {
        SCOPED_TRACE(end ? "mode 13 at the animation end" : "mode 13 before it");
        actor t;
        t.f.put8(A + 88, end);
        t.f.put32(A + 212, 0x1234);
        t.f.put8(A + 272, 1);
        t.run(MODE13);
        EXPECT_EQ(t.callees(),
                  (end ? std::vector<uint32_t>{RESET_ACTION, RESET_SPEEDS} : std::vector<uint32_t>{}));
        EXPECT_EQ(t.f.get32(A + 212), end ? 0u : 0x1234u);
        EXPECT_EQ(t.f.get8(A + 272), end ? 0u : 1u);
        EXPECT_EQ(gt_hex(t.f.get32(A + 128)), gt_hex(AIR)) << "no movement";
    }
}

TEST(HitModes, BounceLyingAndGettingUp) {
    // Three modes share the table, so columns a mode does not test stay 0. The frame column
    // matters for the bounce, which holds still on animation frame 0, and the stance and stun
    // columns choose where getting up leads.
    struct {
        const char *name;
        uint32_t mode;
        uint8_t frame, end, presses, stance;
        uint16_t pressed, hp, stun;
        uint32_t height;
        std::vector<uint32_t> calls;
        bool moved;
    } rows[] = {
        {"bounce on the ground frame rests", MODE14, 0, 0, 0, 0, 0, 0, 0, AIR, {}, false},
        {"bounce in the air", MODE14, 1, 0, 0, 0, 0, 0, 0, AIR, {}, true},
        {"bounce lands: down", MODE14, 1, 0, 0, 0, 0, 5, 0, FLOOR - 0x100, {CARRY, DOWN}, true},
        {"bounce lands beaten: defeated",
         MODE14,
         1,
         0,
         0,
         0,
         0,
         0xFFFF,
         0,
         FLOOR - 0x100,
         {CARRY, DEFEATED},
         true},
        {"lying", MODE15, 0, 0, 3, 0, 0, 0, 0, FLOOR, {}, true},
        {"lying to the animation end", MODE15, 0, 1, 0, 0, 0, 0, 0, FLOOR, {GET_UP}, true},
        {"the ninth press gets up", MODE15, 0, 0, 8, 0, 1, 0, 0, FLOOR, {GET_UP}, true},
        {"eight presses do not", MODE15, 0, 0, 7, 0, 1, 0, 0, FLOOR, {}, true},
        {"negative stun points: up at once", MODE15, 0, 0, 0, 0, 0, 0, 0xFFFF, FLOOR, {GET_UP}, true},
        {"getting up", MODE16, 0, 0, 0, 0, 0, 0, 0, FLOOR, {}, true},
        {"up: the stance return", MODE16, 0, 1, 0, 0, 0, 0, 0, FLOOR, {STANDING}, true},
        {"up in the low stance", MODE16, 0, 1, 0, 1, 0, 0, 0, FLOOR, {CROUCHED}, true},
        {"up with negative stun points: weary", MODE16, 0, 1, 0, 0, 0, 0, 0x8000, FLOOR, {WEARY}, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        actor t;
        t.f.put8(A + 87, r.frame);
        t.f.put8(A + 88, r.end);
        t.f.put8(A + 281, r.presses);
        t.f.put8(A + 272, r.stance);
        t.f.put16(A + 420, r.pressed);
        t.f.put16(A + 242, r.hp);
        t.f.put16(A + 250, r.stun);
        t.f.put32(A + 128, r.height);
        t.f.put32(A + 136, 0x10000);
        t.f.put32(A + 140, 0x200);
        t.f.put32(A + 152, 0x100);
        t.run(r.mode);
        EXPECT_EQ(t.callees(), r.calls);
        EXPECT_EQ(gt_hex(t.f.get32(A + 124)), gt_hex(r.moved ? 0x01010000 : 0x01000000));
        const uint32_t rise = r.mode == MODE14 ? 0x300 : 0x200;  // the bounce alone has gravity
        // Modes 15 and 16 add the rise without stopping at the floor, so from FLOOR the expected
        // height is FLOOR + 0x200.
        uint32_t height = r.moved ? r.height + rise : r.height;
        // The bounce calls other routines only when it lands: FLOOR - 0x100 plus 0x300 passes the
        // floor and is cut back to it.
        if (r.mode == MODE14 && r.calls.size()) height = FLOOR;
        EXPECT_EQ(gt_hex(t.f.get32(A + 128)), gt_hex(height));
        if (r.mode == MODE15) {
            EXPECT_EQ(t.f.get8(A + 281), r.presses + (r.pressed ? 1u : 0u));
        }
        // The two stance returns are judged by the fields at 273 and 274 below; the other endings
        // must be jumps with the actor still in R4.
        if (r.calls.size() && r.calls.back() != STANDING && r.calls.back() != CROUCHED)
            t.expect_tail(r.calls.back());
        if (r.calls.size() && (r.calls.back() == STANDING || r.calls.back() == CROUCHED)) {
            EXPECT_EQ(t.f.get8(A + 274), 1u);
            EXPECT_EQ(t.f.get8(A + 273), 7u);
        }
    }
}

}  // namespace
