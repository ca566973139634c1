// The spell-casting kind's control task under GAME.BIN's map: the handler's states, end test and hold
// byte, and the attack decisions by situation; the common control routines are stubs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Task, actor and opponent records, 0x200 apart. An actor record is 440 bytes (0x1B8), so the
// fills do not overlap. The task holds the actor at +8, the current target at +12 and the nearest
// opponent at +16.
constexpr uint32_t T = GT_SCRATCH, A = GT_SCRATCH + 0x200, N = GT_SCRATCH + 0x400;
// The handler test stubs DECIDE and looks only at when it is called; the later tests run DECIDE
// itself on prepared records.
constexpr uint32_t HANDLER = 0x060909BE, DECIDE = 0x06090AD0, HOLD = 0x0601DD73;
constexpr uint32_t RESET = 0x0606C5F0, TARGET = 0x0606ECF2, STEER = 0x0606C70E, NEAREST = 0x0606EA28,
                   GUARD = 0x0606CBF8, CHANCE = 0x0606EF58, TURN = 0x0606EEFE, FREE = 0x060093FA,
                   RANDOM = 0x06012336;

// Turns address lists into text so that a failed comparison shows hexadecimal addresses.
std::string hexes(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// Lists the calls in order without the random draw and the absolute-value helper. Those are
// checked by their effect, such as the timer value, so the expected lists name only the control
// routines.
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls)
        if (k.addr != RANDOM && k.addr != 0x0601BBBC) v.push_back(k.addr);
    return v;
}

// Covers the states 0, 16, 48 and 49 plus two values that do nothing. When the actor ends, an
// unheld task is freed in the same run and ends at 49. A held one stops at 48, and the 48 row
// shows a later run freeing it.
TEST(SpellControl, Handler) {
    struct {
        const char *name;
        // The actor's words at +2 and +0. An actor_state of 2 or an actor_run of 0 each count as
        // the actor being gone.
        uint16_t state, actor_state, actor_run;
        uint8_t hold;
        // At 0 in state 16 the handler picks a target and draws a new delay; otherwise it counts
        // down by one and keeps the target it has.
        int16_t timer;
        // What the TARGET and NEAREST stubs return. With nearest 0 the decision and the guard must
        // both be skipped.
        uint32_t target, nearest;
        std::vector<uint32_t> want;
        uint16_t want_state;
        // The new delay is the draw masked with 0x4FF: 0x1234 & 0x4FF is 0x34, so both timer-0
        // rows expect the same number in two spellings.
        int16_t want_timer;
        // Whether the three pad words are zeroed. This happens even in states that do nothing
        // else, but not while the hold byte is set.
        bool cleared;
    } rows[] = {
        {"0 waits", 0, 0, 3, 0, 7, 0, 0, {}, 0, 7, true},
        {"0 stands the actor", 0, 1, 3, 0, 7, 0, 0, {RESET}, 16, 0, true},
        {"16, timer 0: a new target, steering, decision and guard",
         16,
         1,
         3,
         0,
         0,
         N,
         N,
         {TARGET, STEER, NEAREST, DECIDE, GUARD},
         16,
         0x4FF & 0x1234,
         true},
        {"16, no target: no steering",
         16,
         1,
         3,
         0,
         0,
         0,
         N,
         {TARGET, NEAREST, DECIDE, GUARD},
         16,
         0x34,
         true},
        {"16, timer 5: counts down, the old target; no opponent",
         16,
         1,
         3,
         0,
         5,
         0,
         0,
         {STEER, NEAREST},
         16,
         4,
         true},
        {"16, the actor ends: freed at once", 16, 2, 3, 0, 5, 0, 0, {FREE}, 49, 5, true},
        {"16, the actor's record freed", 16, 1, 0, 0, 5, 0, 0, {FREE}, 49, 5, true},
        {"held: nothing, pads kept", 16, 1, 3, 1, 0, N, N, {}, 16, 0, false},
        {"held, the actor ends: 48, not yet freed", 16, 2, 3, 1, 0, N, N, {}, 48, 0, false},
        {"48 frees", 48, 1, 3, 0, 0, 0, 0, {FREE}, 49, 0, true},
        {"49 frees", 49, 1, 3, 0, 0, 0, 0, {FREE}, 49, 0, true},
        {"17 does nothing", 17, 1, 3, 0, 0, 0, 0, {}, 17, 0, true},
        {"50, the actor gone: above the limit, nothing", 50, 2, 3, 0, 0, 0, 0, {}, 50, 0, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.fill(T, T + 128, 0);
        // A non-zero fill, so that a pad word left alone reads 0x1111 and each zero expected later
        // must have been written by the handler.
        f.fill(A, A + 440, 0x11);
        f.put16(T + 2, r.state);
        f.put32(T + 8, A);
        // A recognisable old target. In the timer-5 row it makes STEER run although the TARGET
        // stub would return 0, and in the row without a target it must be overwritten with 0.
        f.put32(T + 12, 0x55555555);
        f.put16(T + 24, (uint16_t)r.timer);
        f.put16(A + 0, r.actor_run);
        f.put16(A + 2, r.actor_state);
        f.put8(HOLD, r.hold);
        f.stub_ret(TARGET, r.target);
        f.stub_ret(NEAREST, r.nearest);
        // One scripted value is enough, because the handler draws only when it renews the timer.
        f.random_script({0x1234});
        for (uint32_t a : {RESET, STEER, DECIDE, GUARD, FREE}) f.stub(a);
        f.c.r[4] = T;
        f.run(HANDLER);
        EXPECT_EQ(hexes(order(f)), hexes(r.want));
        EXPECT_EQ(f.get16(T + 2), r.want_state);
        EXPECT_EQ((int16_t)f.get16(T + 24), r.want_timer);
        for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(f.get16(A + w), r.cleared ? 0u : 0x1111u) << w;
        for (auto &k : f.calls) {
            // These four routines take the task in r4. The others in the expected lists, RESET,
            // TARGET and NEAREST, take the actor.
            const bool on_task = k.addr == STEER || k.addr == DECIDE || k.addr == GUARD || k.addr == FREE;
            if (k.addr != RANDOM) {
                EXPECT_EQ(k.r[4], on_task ? T : A) << gt_hex(k.addr);
            }
        }
        // When GUARD or FREE ends the list, it must see the handler's own return address in PR, so
        // that it returns straight to the handler's caller.
        if (!r.want.empty() && (r.want.back() == GUARD || r.want.back() == FREE)) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
        }
        // Leaving state 0 must also put the actor in action 16 and mode 2 and clear the two words
        // at +136 and +140, which held the 0x11 fill.
        if (r.want_state == 16 && r.state == 0) {
            EXPECT_EQ(f.get8(A + 86), 16u);
            EXPECT_EQ(f.get8(A + 263), 2u);
            EXPECT_EQ(f.get32(A + 136), 0u);
            EXPECT_EQ(f.get32(A + 140), 0u);
        }
        // Only an expired timer outside a hold stores the TARGET result, including a result of 0.
        if (r.timer == 0 && r.state == 16 && !r.hold) {
            EXPECT_EQ(f.get32(T + 12), r.target);
        }
        // Rows with nearest 0 are left out because the task was zero-filled, so a stored 0 would
        // look the same as no store.
        if (r.nearest && !r.hold) {
            EXPECT_EQ(f.get32(T + 16), r.nearest);
        }
    }
}

// One situation: the opponent's offsets from the actor, the floors' state, and what the decisions write.
struct situation {
    const char *name;
    // Positions are 16.16 fixed point: 0x10000 is one pixel, so 0x900000 is 144 pixels. A negative
    // value puts the opponent toward smaller X.
    int32_t dx;          // opponent X - actor X
    int32_t a_up, n_up;  // height above the floor (0: stands)
    // Depth difference. Up to and including 0x100000, 16 pixels, the two are in the same lane.
    int32_t dz;
    int16_t gauge;
    uint8_t facing;
    // Random values handed out in order. The number drawn must match exactly, and an empty list
    // means that no draw is allowed.
    std::vector<uint32_t> draws;
    // Here 0 is a real expectation: the word must have been written as 0.
    int held, pressed, changed;  // -1: not written
    // Given as the byte's offset in the actor, so 322 is slot 8 and 346 is slot 14.
    uint32_t slot;               // the completed byte set, 0: none
    bool turn;
    uint8_t mode = 0, action = 0;
    // The defaults make the actor hurt, 10 of 20, and give it a gauge maximum of 256, of which a
    // 32nd is 8.
    int16_t hp = 10, max_gauge = 256;
    bool level = false;  // the opponent's floor at the actor's (else 16 pixels lower)
};

// Builds the three records from one situation, runs the decision once and compares the pad words,
// completed bytes, turns and draws. The row table is the whole description of a case; what it does
// not name must stay unchanged.
void decide(const situation &s) {
    SCOPED_TRACE(s.name);
    guest_fixture f(&game_module);
    f.fill(T, T + 128, 0);
    f.fill(A, A + 440, 0);
    f.fill(N, N + 440, 0);
    f.put32(T + 8, A);
    f.put32(T + 16, N);
    f.put32(A + 124, 0x02000000);
    // The actor stands at 512 pixels, so even the largest negative offset used still gives a
    // positive X.
    f.put32(N + 124, 0x02000000u + (uint32_t)s.dx);
    f.put32(A + 120, 0x00100000);
    // Y grows downward, so the larger value is the lower floor, 32 pixels against 16.
    const uint32_t n_floor = s.level ? 0x00100000u : 0x00200000u;
    f.put32(N + 120, n_floor);
    // Height is subtracted from the floor, and a Y equal to the floor means standing. For an
    // opponent 0x900000 up over the lower floor Y is -0x700000; against the standing actor's
    // 0x100000 that makes dy 0x800000, 128 pixels.
    f.put32(A + 128, 0x00100000u - (uint32_t)s.a_up);
    f.put32(N + 128, n_floor - (uint32_t)s.n_up);
    f.put32(A + 132, 0x00400000);
    f.put32(N + 132, 0x00400000u + (uint32_t)s.dz);
    f.put16(A + 246, (uint16_t)s.gauge);
    f.put16(A + 248, (uint16_t)s.max_gauge);
    f.put16(A + 242, (uint16_t)s.hp);
    f.put16(A + 244, 20);
    f.put8(A + 187, s.facing);
    f.put8(A + 263, s.mode);
    f.put8(A + 86, s.action);
    // 0x7777 marks a word as untouched and is what a -1 in the row is compared with.
    for (uint32_t w : {418u, 420u, 422u}) f.put16(A + w, 0x7777);
    // The low byte is the answer; the mode test below returns 0x0100 to say no.
    f.stub_ret(CHANCE, 0x0101);
    f.stub(TURN);
    // This stub has to compute a real absolute value, or rows with negative offsets would fail the
    // distance comparisons.
    f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    if (s.draws.empty()) {
        f.stub(RANDOM, [](sh2_ctx &) { ADD_FAILURE() << "no draw expected"; });
    } else {
        f.random_script({});
        std::vector<uint32_t> d = s.draws;
        size_t i = 0;
        // The index is captured by value and kept in the mutable lambda, so it advances from call
        // to call. A draw past the end fails the test instead of repeating a value.
        f.stub(RANDOM, [d, i](sh2_ctx &c) mutable {
            if (i < d.size())
                c.r[0] = d[i++];
            else
                ADD_FAILURE() << "too many draws";
        });
    }
    f.c.r[4] = T;
    f.run(DECIDE);
    auto word = [&](uint32_t off, int want) {
        EXPECT_EQ(f.get16(A + off), want < 0 ? 0x7777u : (uint32_t)want) << off;
    };
    word(418, s.held);
    word(420, s.pressed);
    word(422, s.changed);
    // Scans 32 bytes, one every four from +290 to +414, so a second slot set by mistake is caught
    // too. A slot of 0 matches no offset and demands that they are all clear.
    for (uint32_t b = 290; b < 418; b += 4) EXPECT_EQ(f.get8(A + b), b == s.slot ? 1u : 0u) << b;
    int turns = 0, draws = 0;
    for (auto &k : f.calls) {
        if (k.addr == TURN) {
            ++turns;
            EXPECT_EQ(k.r[4], A);
            EXPECT_EQ(k.r[5], N);
        }
        draws += k.addr == RANDOM;
    }
    EXPECT_EQ(turns, s.turn ? 1 : 0);
    // Catches draws that were skipped; extra ones already fail in the stub.
    EXPECT_EQ(draws, (int)s.draws.size());
}

// The chance answer gates the whole decision, and a casting mode is handled before the distance
// ladders. Modes 36 and 38 complete slot 8 with 0x1000 without any draw. Mode 39 goes on to the
// ladders, where the draw of 1 leads to the press toward the opponent.
TEST(SpellControl, ChanceAndModes) {
    {  // no chance: nothing, not even the press of action 52
        guest_fixture f(&game_module);
        f.fill(A, A + 440, 0);
        f.put32(T + 8, A);
        f.put32(T + 16, N);
        f.put8(A + 86, 52);
        f.put8(A + 263, 36);
        f.put16(A + 420, 0x7777);
        // A non-zero upper byte with a zero low byte must still count as no. The mode and the
        // action set above would otherwise both cause writes.
        f.stub_ret(CHANCE, 0x0100);
        f.c.r[4] = T;
        f.run(DECIDE);
        EXPECT_EQ(f.get16(A + 420), 0x7777u);
        // The chance call must be the only one, so refusing costs no draw and no turn.
        EXPECT_EQ(f.calls.size(), 1u);
    }
    const situation rows[] = {
        {"mode 36 in another lane: slot 8",
         0x2000000,
         0,
         0,
         0x200000,
         0,
         0,
         {},
         -1,
         -1,
         0x1000,
         322,
         true,
         36},
        {"mode 38 and action 52", 0x100000, 0, 0, 0, 0, 0, {}, -1, 2, 0x1000, 322, true, 38, 52},
        {"mode 39 is not a cast: the ladders", 0x700000, 0, 0, 0, 0, 0, {1}, 0x80, 4, -1, 0, true, 39},
    };
    for (auto &s : rows) decide(s);
}

// Rows sit on each side of the limits. Gauge 16 draws nothing, 17 allows one draw and 40 up to
// three, tried in the order slots 14/15, slot 8, slots 16/17. A draw hits when its low four bits
// are clear, so 0x10 hits and 1 misses. Beyond 256 pixels no draw is made: a hurt actor with gauge
// 9, above 256 / 32 = 8, gets slot 10, while gauge 8 gets nothing.
TEST(SpellControl, OtherLane) {
    const situation rows[] = {
        {"near, gauge 17: slots 14/15", 0x7FFFFF, 0, 0, 0x100001, 17, 0, {0}, -1, -1, 0x1000, 346, false},
        {"the same facing 1: slot 15", -0x7FFFFF, 0, 0, -0x100001, 17, 1, {0}, -1, -1, 0x1000, 350, false},
        {"gauge 17, the draw misses: nothing more",
         0x100000,
         0,
         0,
         0x200000,
         17,
         0,
         {1},
         -1,
         -1,
         -1,
         0,
         false},
        {"gauge 40: slot 8 on the second draw",
         0x100000,
         0,
         0,
         0x200000,
         40,
         0,
         {1, 0x10},
         -1,
         -1,
         0x1000,
         322,
         true},
        {"gauge 40: slots 16/17 on the third",
         0x100000,
         0,
         0,
         0x200000,
         40,
         1,
         {1, 1, 0},
         -1,
         -1,
         0x1000,
         358,
         false},
        {"farther: slots 16/17 only", 0x900000, 0, 0, 0x200000, 40, 0, {0}, -1, -1, 0x1000, 354, false},
        {"gauge 16: no draw", 0x100000, 0, 0, 0x200000, 16, 0, {}, -1, -1, -1, 0, false},
        {"far, hurt, gauge above a 32nd: slot 10",
         0x1000001,
         0,
         0,
         0x200000,
         9,
         0,
         {},
         -1,
         -1,
         0x1000,
         330,
         true},
        {"far at full health: nothing", 0x1000001, 0, 0, 0x200000, 9, 0, {}, -1, -1, -1, 0, false, 0, 0, 20},
        {"far, gauge a 32nd: nothing", -0x1000001, 0, 0, 0x200000, 8, 0, {}, -1, -1, -1, 0, false},
        {"exactly 256 pixels: nothing", 0x1000000, 0, 0, 0x200000, 40, 0, {}, -1, -1, -1, 0, false},
        {"dz exactly 16 pixels is the same lane",
         0x1000000,
         0,
         0,
         0x100000,
         40,
         0,
         {1, 1},
         -1,
         -1,
         -1,
         0,
         false},
    };
    for (auto &s : rows) decide(s);
}

// Both count as standing although their floors differ. Between 128 and 160 pixels a first draw may
// hold a direction with 0x10, giving 0x90 or 0x50. After that the lowest bit of the next draw is
// the coin that picks the ladder. Near with the coin clear, 0x40 has its low six bits clear and
// gives slot 11, while 0x20 does not and falls to the press.
TEST(SpellControl, BothStand) {
    const situation rows[] = {
        {"128 < dx < 160, one in 16: hold and step", 0x900000, 0, 0, 0, 0, 0, {0}, 0x90, -1, -1, 0, false},
        {"toward smaller X", -0x900000, 0, 0, 0, 0, 0, {0x10}, 0x50, -1, -1, 0, false},
        {"the draw misses, coin set, far: nothing", 0x900000, 0, 0, 0, 0, 0, {1, 1}, -1, -1, -1, 0, false},
        {"coin set, near: press toward, 0x04", 0x200000, 0, 0, 0, 0, 0, {1}, 0x80, 4, -1, 0, true},
        {"coin set, gauge 65: slots 16/17", 0x200000, 0, 0, 0, 65, 1, {1, 0}, -1, -1, 0x1000, 358, false},
        {"coin set, gauge 65, missed: the press", 0x200000, 0, 0, 0, 65, 0, {1, 1}, 0x80, 4, -1, 0, true},
        {"coin set, 56 pixels: press 0x01", 0x380000, 0, 0, 0, 0, 0, {1}, 0, 1, -1, 0, true},
        {"coin set, 72 pixels: press 0x04", 0x480000, 0, 0, 0, 0, 0, {1}, 0, 4, -1, 0, true},
        {"coin set, 88 pixels: slots 14/15 with 0x04",
         0x580000,
         0,
         0,
         0,
         0,
         0,
         {1, 0},
         -1,
         -1,
         4,
         346,
         false},
        {"coin set, 88 pixels, missed", 0x580000, 0, 0, 0, 0, 0, {1, 1}, 0x80, 4, -1, 0, true},
        {"coin set, 112 pixels", -0x700000, 0, 0, 0, 0, 0, {1}, 0x40, 4, -1, 0, true},
        {"coin set, 200 pixels, gauge 17: slots 14/15",
         0xC80000,
         0,
         0,
         0,
         17,
         0,
         {1, 0},
         -1,
         -1,
         0x1000,
         346,
         false},
        {"coin set, 384 pixels: nothing", 0x1800000, 0, 0, 0, 17, 0, {1}, -1, -1, -1, 0, false},
        {"coin clear, near, one in 64: slot 11", 0x200000, 0, 0, 0, 0, 0, {0, 0x40}, -1, -1, 0, 334, true},
        {"coin clear, near: press 0x20, 0x01", 0x200000, 0, 0, 0, 0, 0, {0, 0x20}, 0x20, 1, -1, 0, true},
        {"coin clear, 88 pixels: press 0x20, 0x04", 0x580000, 0, 0, 0, 0, 0, {0, 1}, 0x20, 4, -1, 0, true},
        {"level floors: the same",
         0x580000,
         0,
         0,
         0,
         0,
         0,
         {0, 1},
         0x20,
         4,
         -1,
         0,
         true,
         0,
         0,
         10,
         256,
         true},
        {"level floors, coin set, 88 pixels, missed",
         -0x580000,
         0,
         0,
         0,
         0,
         0,
         {1, 1},
         0x40,
         4,
         -1,
         0,
         true,
         0,
         0,
         10,
         256,
         true},
        {"coin clear, 96 pixels: nothing", 0x600000, 0, 0, 0, 0, 0, {0}, -1, -1, -1, 0, false},
    };
    for (auto &s : rows) decide(s);
}

// Apart from the gauge-40 row these choices are made without a draw, from the height difference
// and the distance. An opponent 0xD00001 above its floor is 0xC00001 above the standing actor,
// just over 192 pixels, and gets slot 10 with 0x04. At 0x900001 the difference is just over 128
// pixels and gives 0x01 instead.
TEST(SpellControl, HeightLadders) {
    const situation rows[] = {
        // The actor stands, the opponent flies (dy includes the floors' 16-pixel difference).
        {"flier near, gauge 40: slot 8 with 0x1000",
         0x500000,
         0,
         0x7F0000,
         0,
         40,
         0,
         {0},
         -1,
         -1,
         0x1000,
         322,
         true},
        {"flier high above: slot 10 with 0x04", 0x300000, 0, 0xD00001, 0, 0, 0, {}, -1, -1, 4, 330, true},
        {"flier above: slot 10 with 0x01", 0x300000, 0, 0x900001, 0, 0, 0, {}, -1, -1, 1, 330, true},
        {"flier: slot 8 with 0x04", 0x300000, 0, 0x800000, 0, 0, 0, {}, -1, -1, 4, 322, true},
        {"low flier: slot 8 with 0x01", 0x300000, 0, 0x400000, 0, 0, 0, {}, -1, -1, 1, 322, true},
        {"dy exactly 128 pixels: nothing", 0x300000, 0, 0x900000, 0, 0, 0, {}, -1, -1, -1, 0, false},
        {"flier farther: slot 8 with 0x04", 0x500000, 0, 0x100000, 0, 0, 0, {}, -1, -1, 4, 322, true},
        {"flier far: nothing", 0x800000, 0, 0x100000, 0, 0, 0, {}, -1, -1, -1, 0, false},
        // The actor above the opponent.
        {"above, near: press 0x20, 0x01", 0x200000, 0x300000, 0, 0, 0, 0, {}, 0x20, 1, -1, 0, true},
        {"above, 88 pixels up: press 0x20, 0x04", 0x200000, 0x470000, 0, 0, 0, 0, {}, 0x20, 4, -1, 0, true},
        {"above, 64 pixels away: press 0x20, 0x04", 0x400000, 0x300000, 0, 0, 0, 0, {}, 0x20, 4, -1, 0, true},
        {"above, far: nothing", 0x600000, 0x500000, 0, 0, 0, 0, {}, -1, -1, -1, 0, false},
        // Both fly, the opponent higher.
        {"below a high flier: slot 10 with 0x04",
         0x300000,
         0x100000,
         0xE00001,
         0,
         0,
         0,
         {},
         -1,
         -1,
         4,
         330,
         true},
        {"below a flier: slot 10 with 0x01", 0x300000, 0x100000, 0xA00001, 0, 0, 0, {}, -1, -1, 1, 330, true},
        {"below, near: press 0, 0x01", 0x200000, 0x100000, 0x500000, 0, 0, 0, {}, 0, 1, -1, 0, true},
        {"below, 56 pixels away: press 0, 0x04",
         0x380000,
         0x100000,
         0x500000,
         0,
         0,
         0,
         {},
         0,
         4,
         -1,
         0,
         true},
        {"below, 80 pixels away: press 0, 0x04",
         0x500000,
         0x100000,
         0x500000,
         0,
         0,
         0,
         {},
         0,
         4,
         -1,
         0,
         true},
    };
    for (auto &s : rows) decide(s);
}

}  // namespace
