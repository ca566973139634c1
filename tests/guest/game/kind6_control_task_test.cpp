// The control task of computer-controlled actors of the sixth kind: its front routine and its decision,
// run from GAME.BIN's table with the common control services, the searches and the kernel stubbed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// The three records lie 0x200 bytes apart in scratch memory. The largest offset these tests use in
// one is 422 (0x1A6), so none reaches into the next, and task() can clear all three as one block
// of 0x600 bytes. A field added at 0x200 or beyond would land in the neighbouring record.
constexpr uint32_t C = GT_SCRATCH;          // the control record
constexpr uint32_t A = GT_SCRATCH + 0x200;  // the controlled actor
constexpr uint32_t O = GT_SCRATCH + 0x400;  // its nearest opponent
constexpr uint32_t FRONT = 0x0608D122, DECIDE = 0x0608D234;
constexpr uint32_t RANDOM_TARGET = 0x0606ECF2, INPUT = 0x0606C70E, NEAREST = 0x0606EA28, GUARD = 0x0606CBF8,
                   FREE = 0x060093FA, RESET = 0x0606C5F0, ROLL = 0x0606EF58, FACE = 0x0606EEFE, ABS = 0x0601BBBC,
                   RANDOM = 0x06012336;
// A byte in the guest's RAM, not a field of a record: while it is non-zero, the front routine
// leaves the pads and the decision alone, though it still notices an ending actor.
constexpr uint32_t SUPPRESS = 0x0601DD73;

// Lists the called addresses in call order. Draws and absolute values are left out, so the
// expected lists show only control flow and need no entry for the draw that reloads the countdown.
std::vector<uint32_t> targets(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls)
        if (k.addr != RANDOM && k.addr != ABS) v.push_back(k.addr);
    return v;
}

// Builds the state both routines start from: a live actor, a known opponent and a countdown of 5.
// The fill must come first because it wipes everything the later writes set. Pass false for
// decision_stubbed when DECIDE itself is run; otherwise the entry would be replaced by a stub and
// nothing would be tested.
void task(guest_fixture &f, uint16_t state, bool decision_stubbed = true) {
    f.fill(C, C + 0x600, 0);
    f.put16(C + 2, state);
    f.put32(C + 8, A);
    f.put32(C + 12, O);
    f.put16(C + 24, 5);
    f.put16(A + 0, 3);
    f.put16(A + 2, 1);
    // The three pad words get distinct non-zero patterns, so a routine that clears them can be
    // told from one that returns early and leaves them as they were.
    f.put16(A + 418, 0x1111);
    f.put16(A + 420, 0x2222);
    f.put16(A + 422, 0x3333);
    f.put8(SUPPRESS, 0);
    f.stub_ret(RANDOM_TARGET, O);
    f.stub_ret(NEAREST, O);
    for (uint32_t a : {INPUT, GUARD, FREE, RESET}) f.stub(a);
    if (decision_stubbed) f.stub(DECIDE);
    // Works on unsigned values, so negating 0x80000000 wraps instead of overflowing. An opponent
    // 0x900000 to the left arrives as 0xFF700000 and comes back as 0x900000.
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.c.r[4] = C;
}

// The rows pin down the order of the tests. An ending or freed actor is handled first, before
// suppression and with the pads untouched; then suppression returns early; then the pads are
// cleared; only then does the state select what runs. That is why state 48 frees with cleared
// pads, while an actor in state 2 frees with the old ones.
TEST(Kind6ControlTask, FrontRoutine) {
    struct {
        const char *name;
        // Both states are compared as signed numbers: 0xFFFF in actor_state doesn't count as an
        // end, and 0xFFF0 in state counts as below 48, so the actor's end is still looked at.
        uint16_t state, actor_state, actor_run;
        uint8_t suppress;
        int16_t countdown;
        uint32_t nearest;
        std::vector<uint32_t> want;
        uint16_t state_after;
        bool pads_cleared;
    } rows[] = {
        {"running", 16, 1, 3, 0, 5, O, {INPUT, NEAREST, DECIDE, GUARD}, 16, true},
        {"a new target when the countdown is out", 16, 1, 3, 0, 0, O, {RANDOM_TARGET, INPUT, NEAREST, DECIDE, GUARD}, 16, true},
        {"suppressed: last frame's pads stay, no decision", 16, 1, 3, 1, 5, O, {}, 16, false},
        {"no opponent: no decision, no guard", 16, 1, 3, 0, 5, 0, {INPUT, NEAREST}, 16, true},
        {"actor ending, even suppressed", 16, 2, 3, 1, 5, O, {FREE}, 49, false},
        {"a negative actor state is not an end", 16, 0xFFFF, 3, 0, 5, O, {INPUT, NEAREST, DECIDE, GUARD}, 16, true},
        {"actor freed", 16, 1, 0, 0, 5, O, {FREE}, 49, false},
        {"state 48 frees", 48, 1, 3, 0, 5, O, {FREE}, 49, true},
        {"state 49 frees", 49, 1, 3, 0, 5, O, {FREE}, 49, true},
        {"state 48 suppressed waits", 48, 1, 3, 1, 5, O, {}, 48, false},
        {"a negative state is below 48", 0xFFF0, 2, 3, 0, 5, O, {FREE}, 49, false},
        {"waiting for the actor", 0, 0, 3, 0, 5, O, {}, 0, true},
        {"the actor comes into play: stood", 0, 1, 3, 0, 5, O, {RESET}, 16, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        task(f, r.state);
        // One draw is enough, since only the row with countdown 0 reloads the countdown. The value
        // has bits above the mask, which shows that they are dropped.
        f.random_script({0x12345});
        // The row's values overwrite the defaults of task(), so these writes, and the second stub
        // of NEAREST, have to follow it.
        f.put16(A + 2, r.actor_state);
        f.put16(A + 0, r.actor_run);
        f.put8(SUPPRESS, r.suppress);
        f.put16(C + 24, (uint16_t)r.countdown);
        f.stub_ret(NEAREST, r.nearest);
        f.run(FRONT);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(f.get16(C + 2), r.state_after);
        // Only the first and third pad words are compared; 0x1111 and 0x3333 are the patterns
        // task() wrote.
        EXPECT_EQ(f.get16(A + 418), r.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(f.get16(A + 422), r.pads_cleared ? 0u : 0x3333u);
        for (auto &k : f.calls) {
            if (k.addr == FREE || k.addr == GUARD) {
                EXPECT_EQ(k.r[4], C);
                // A tail jump leaves the caller's return address in PR, so the callee sees the
                // sentinel. A normal call would have put an address inside the routine there.
                EXPECT_EQ(k.pr, SH2_SENTINEL_PR) << "a tail jump";
            }
            if (k.addr == INPUT || k.addr == DECIDE) { EXPECT_EQ(k.r[4], C); }
            // The searches and the reset take the actor, while the routines checked above take the
            // control record; mixing up the two pointers would still give the right call order.
            if (k.addr == RANDOM_TARGET || k.addr == NEAREST || k.addr == RESET) { EXPECT_EQ(k.r[4], A); }
        }
        // The new countdown is the draw masked with 0x4FF: 0x12345 ends in 0x345, and 0x345 &
        // 0x4FF is 0x45, or 69 frames. The mask has a gap at bits 8 and 9, so the result isn't an
        // even spread from 0 to 0x4FF.
        if (r.countdown == 0) { EXPECT_EQ(f.get16(C + 24), 0x12345u & 0x4FF); }
        // True only for the row in which the actor comes into play. Besides calling RESET, that
        // path sets the action and mode bytes and zeroes the countdown, so the next running frame
        // picks a target at once.
        if (r.state == 0 && r.actor_state == 1) {
            EXPECT_EQ(f.get8(A + 86), 16u);
            EXPECT_EQ(f.get8(A + 263), 2u);
            EXPECT_EQ(f.get16(C + 24), 0u);
        }
    }
}

// The decision: the actor at X 0x01000000, the opponent dx away and dy lower (a negative dy: higher).
struct scene {
    // Offsets from the actor to the opponent. With the defaults both stand on their floors in the
    // same depth plane, so a row names only what differs from that.
    int32_t dx, dy = 0, dz = 0;
    bool actor_floor = true, opp_floor = true;
    // The points gate the two rules across depth planes: 16 blocks both, 20 allows the near one,
    // 128 still blocks the far one and 200 allows both.
    int16_t points = 200;
    uint8_t facing = 0, action = 16;
};
// Turns a scene into memory for a direct run of DECIDE. ROLL succeeds by default and FACE only
// records its call, so the facing byte keeps the scene's value throughout the decision.
void place(guest_fixture &f, const scene &s) {
    task(f, 16, false);
    f.stub_ret(ROLL, 1);
    f.stub(FACE);
    // DECIDE runs here without FRONT before it, so the opponent pointer at C + 16, which task()
    // leaves zero, has to be written by hand.
    f.put32(C + 16, O);
    f.put32(A + 124, 0x01000000);
    f.put32(O + 124, (uint32_t)(0x01000000 + s.dx));
    f.put32(A + 128, 0x00800000);
    f.put32(O + 128, (uint32_t)(0x00800000 + s.dy));
    // An actor is on the floor when its height at +128 equals its floor at +120. Larger values are
    // lower, so a floor 0x100000 greater than the height puts the actor in the air.
    f.put32(A + 120, s.actor_floor ? 0x00800000 : 0x00900000);
    // The opponent's floor moves with its height. For dy = 0x500000 in the air, the height is
    // 0x00D00000 and the floor 0x00E00000; on the floor both would be 0x00D00000.
    f.put32(O + 120, (uint32_t)(0x00800000 + s.dy + (s.opp_floor ? 0 : 0x100000)));
    f.put32(A + 132, 0x00100000);
    f.put32(O + 132, (uint32_t)(0x00100000 + s.dz));
    f.put16(A + 246, (uint16_t)s.points);
    f.put8(A + 187, s.facing);
    f.put8(A + 86, s.action);
    // Clears the patterns of task(), so that a zero expected in the table means the decision wrote
    // no pad bit.
    f.put16(A + 418, 0);
    f.put16(A + 420, 0);
    f.put16(A + 422, 0);
}

struct outcome {
    uint16_t held, pressed, third;
    // The offset of a slot's byte is 290 + 4 * slot: slot 8 is 322 and slot 12 is 338. Where slots
    // come in pairs, facing 0 takes the even one and facing 1 the odd one after it.
    uint16_t slot;  // the byte set to 1, 0 for none
    bool faces;
};

TEST(Kind6ControlTask, Decision) {
    // HIT has its five low bits clear and MISS has bit 0 set, so a chance that needs some of the
    // low five bits, bit 0 among them, to be zero passes on the first and fails on the second. ODD
    // and EVEN choose the ladder, and later a branch inside it.
    constexpr uint32_t HIT = 0x120, MISS = 0x121, ODD = 0x1001, EVEN = 0x1002;
    struct row {
        const char *name;
        scene s;
        // The draws in the order the decision asks for them. At dx = 0x900000 the chance to jump
        // over comes before the choice of ladder, hence {MISS, EVEN, MISS, HIT}; at 0xB00000 there
        // is no such draw and the script begins with EVEN.
        std::vector<uint32_t> random;
        outcome want;
    } rows[] = {
        // Across depth planes.
        {"across, near, few points: slot 12", {.dx = 0x100000, .dz = 0x100001, .points = 20}, {HIT}, {0, 0, 0x1000, 338, false}},
        {"across, facing 1: slot 13", {.dx = 0x100000, .dz = 0x100001, .points = 20, .facing = 1}, {HIT}, {0, 0, 0x1000, 342, false}},
        {"across, near fails: slot 8 with a turn", {.dx = 0x100000, .dz = 0x100001}, {MISS, HIT}, {0, 0, 0x1000, 322, true}},
        {"across at exactly 0x800000: the far rule only", {.dx = 0x800000, .dz = 0x100001}, {HIT}, {0, 0, 0x1000, 322, true}},
        {"across, 128 points: no far rule", {.dx = 0x900000, .dz = 0x100001, .points = 128}, {}, {0, 0, 0, 0, false}},
        {"across, 16 points: neither rule", {.dx = 0x100000, .dz = 0x100001, .points = 16}, {}, {0, 0, 0, 0, false}},
        {"across at 0x1000000: nothing", {.dx = 0x1000000, .dz = 0x100001}, {}, {0, 0, 0, 0, false}},
        {"across, the far rule missed: nothing", {.dx = 0x900000, .dz = 0x100001}, {MISS}, {0, 0, 0, 0, false}},
        // On the floor: the jump over and the even ladder.
        {"jump over", {.dx = 0x900000}, {HIT}, {0x90, 0, 0, 0, false}},
        {"jump over, the opponent behind", {.dx = -0x900000}, {HIT}, {0x50, 0, 0, 0, false}},
        {"even, close", {.dx = 0x2F0000}, {EVEN}, {0x20, 1, 0, 0, true}},
        {"even, 0x3F0000", {.dx = 0x3F0000}, {EVEN}, {0x20, 4, 0, 0, true}},
        {"even, slot 9 by chance", {.dx = 0x500000}, {EVEN, HIT}, {0, 0, 0x1000, 326, true}},
        {"even, below 0x800000", {.dx = 0x500000}, {EVEN, MISS}, {0xA0, 1, 0, 0, true}},
        {"even, behind: T2 = 0x60", {.dx = -0x500000}, {EVEN, MISS}, {0x60, 1, 0, 0, true}},
        {"even, slot 14 with 0", {.dx = 0x900000}, {MISS, EVEN, MISS, HIT}, {0, 0, 0, 346, false}},
        {"even, facing 1: slot 15", {.dx = 0x900000, .facing = 1}, {MISS, EVEN, MISS, HIT}, {0, 0, 0, 350, false}},
        {"even, T2 and 0x04", {.dx = 0xB00000}, {EVEN, MISS, MISS, HIT}, {0xA0, 4, 0, 0, true}},
        {"even, every chance missed", {.dx = 0xB00000}, {EVEN, MISS, MISS, MISS, MISS}, {0, 0, 0, 0, false}},
        {"even, far: slot 8 and an odd third word", {.dx = 0x1000000}, {EVEN, HIT, ODD}, {0, 0, 1, 322, true}},
        {"even, far: slot 8 and an even third word", {.dx = 0x17F0000}, {EVEN, HIT, EVEN}, {0, 0, 4, 322, true}},
        {"even at 0x1800000: nothing", {.dx = 0x1800000}, {EVEN}, {0, 0, 0, 0, false}},
        // The odd ladder.
        {"odd at 0x1000000: nothing more", {.dx = 0x1000000}, {ODD}, {0, 0, 0, 0, false}},
        {"odd, 1 in 32: slot 12 and 0x04", {.dx = 0x200000}, {ODD, HIT}, {0, 0, 4, 338, false}},
        {"odd, close", {.dx = 0x2F0000}, {ODD, MISS}, {0x80, 4, 0, 0, true}},
        {"odd, 0x3F0000", {.dx = 0x3F0000}, {ODD, MISS}, {0, 1, 0, 0, true}},
        {"odd, 0x4F0000 even: slot 9", {.dx = 0x4F0000}, {ODD, MISS, EVEN}, {0, 0, 1, 326, true}},
        {"odd, 0x4F0000 odd", {.dx = 0x4F0000}, {ODD, MISS, ODD}, {0, 4, 0, 0, true}},
        {"odd, slot 16 by chance", {.dx = 0x600000}, {ODD, MISS, HIT}, {0, 0, 0x1000, 354, false}},
        {"odd, below 0x800000", {.dx = 0x600000}, {ODD, MISS, MISS}, {0x80, 1, 0, 0, true}},
        {"odd, T and 0x04 by chance", {.dx = 0xA00000}, {ODD, MISS, MISS, HIT}, {0x80, 4, 0, 0, true}},
        {"odd at 0xC00000: nothing more", {.dx = 0xC00000}, {ODD, MISS}, {0, 0, 0, 0, false}},
        // The opponent in the air.
        {"air: slot 12 and 0x01", {.dx = 0x100000, .dy = 0x500000, .opp_floor = false}, {}, {0, 0, 1, 338, false}},
        {"air: 0x04", {.dx = 0x100000, .dy = 0x700000, .opp_floor = false}, {}, {0, 4, 0, 0, true}},
        {"air: slot 9 and 0x04", {.dx = 0x300000, .dy = 0x900000, .opp_floor = false}, {}, {0, 0, 4, 326, true}},
        {"air: slot 9 and 0x01", {.dx = 0x500000, .dy = 0x700000, .opp_floor = false}, {}, {0, 0, 1, 326, true}},
        {"air at exactly dy 0x800000: nothing", {.dx = 0x500000, .dy = 0x800000, .opp_floor = false}, {}, {0, 0, 0, 0, false}},
        {"air, 0x300000: 0x04", {.dx = 0x300000, .dy = 0x700000, .opp_floor = false}, {}, {0, 4, 0, 0, true}},
        {"air, high above, 0x300000: slot 9 and 0x04", {.dx = 0x300000, .dy = -0x900000, .opp_floor = false}, {}, {0, 0, 4, 326, true}},
        {"air, 0x700000: the height ladder, nothing", {.dx = 0x700000, .dy = -0x700000, .opp_floor = false}, {}, {0, 0, 0, 0, false}},
        // The actor in the air above the opponent.
        {"above: slot 9 by chance", {.dx = 0x300000, .dy = 0x400000, .actor_floor = false}, {HIT}, {0, 0, 1, 326, true}},
        {"above: 0x20 and 0x01", {.dx = 0x300000, .dy = 0x400000, .actor_floor = false}, {MISS}, {0x20, 1, 0, 0, true}},
        {"above: 0x20 and 0x04", {.dx = 0x300000, .dy = 0x550000, .actor_floor = false}, {MISS}, {0x20, 4, 0, 0, true}},
        {"above, far below: slot 9 and 0x04", {.dx = 0x300000, .dy = 0x900000, .actor_floor = false}, {}, {0, 0, 4, 326, true}},
        {"above, 0x500000", {.dx = 0x500000, .dy = 0x500000, .actor_floor = false}, {MISS}, {0x20, 4, 0, 0, true}},
        {"above at exactly dx 0x800000: nothing", {.dx = 0x800000, .dy = 0x900000, .actor_floor = false}, {}, {0, 0, 0, 0, false}},
        {"above, far: slot 2 and 0x01", {.dx = 0x900000, .dy = 0x900000, .actor_floor = false}, {HIT}, {0, 0, 1, 298, false}},
        {"above, far, facing 1: slot 3", {.dx = 0x900000, .dy = 0x900000, .actor_floor = false, .facing = 1}, {HIT}, {0, 0, 1, 302, false}},
        {"above, far, nearer: slot 2 and 0x04", {.dx = 0x900000, .dy = 0x500000, .actor_floor = false}, {HIT}, {0, 0, 4, 298, false}},
        {"above, far, dy 0x400000: nothing", {.dx = 0x900000, .dy = 0x400000, .actor_floor = false}, {}, {0, 0, 0, 0, false}},
        // Both in the air, the actor below.
        {"below: 0x01", {.dx = 0x300000, .dy = -0x400000, .actor_floor = false, .opp_floor = false}, {}, {0, 1, 0, 0, true}},
        {"below: 0x04", {.dx = 0x300000, .dy = -0x580000, .actor_floor = false, .opp_floor = false}, {}, {0, 4, 0, 0, true}},
        {"below, far: nothing", {.dx = 0x300000, .dy = -0x600000, .actor_floor = false, .opp_floor = false}, {}, {0, 0, 0, 0, false}},
        {"below, 0x500000: 0x04", {.dx = 0x500000, .dy = -0x500000, .actor_floor = false, .opp_floor = false}, {}, {0, 4, 0, 0, true}},
        {"below at 0x600000: nothing", {.dx = 0x600000, .dy = -0x100000, .actor_floor = false, .opp_floor = false}, {}, {0, 0, 0, 0, false}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        place(f, r.s);
        std::vector<uint32_t> script = r.random;
        // The position lives inside the mutable lambda and starts at 0 for each row. The assertion
        // returns from the lambda before the read, so an extra draw fails the row without reading
        // past the end of the script.
        f.stub(RANDOM, [&, pos = size_t(0)](sh2_ctx &c) mutable {
            ASSERT_LT(pos, script.size()) << "a draw beyond the script";
            c.r[0] = script[pos++];
        });
        f.run(DECIDE);
        int draws = 0, faces = 0;
        for (auto &k : f.calls) {
            draws += k.addr == RANDOM;
            if (k.addr == FACE) {
                ++faces;
                EXPECT_EQ(k.r[4], A);
                EXPECT_EQ(k.r[5], O);
            }
        }
        // The stub catches draws beyond the script and this line catches draws that were never
        // made. Together they fix the exact number, which matters because one skipped draw would
        // shift the meaning of those after it.
        EXPECT_EQ(draws, (int)script.size()) << "random draws";
        EXPECT_EQ(f.get16(A + 418), r.want.held);
        EXPECT_EQ(f.get16(A + 420), r.want.pressed);
        EXPECT_EQ(f.get16(A + 422), r.want.third);
        // Walks all slots from 0 (+290) to 21 (+374), so a second slot set by mistake fails as
        // well. With slot 0 in the row's result, no offset matches and every byte must be zero.
        for (uint32_t off = 290; off <= 374; off += 4) {
            EXPECT_EQ(f.get8(A + off), off == r.want.slot ? 1u : 0u) << "+" << off;
        }
        EXPECT_EQ(faces, r.want.faces ? 1 : 0);
    }
}

// The scene lies across depth planes at 0x1000000 with no points, where no attack rule applies.
// What remains visible is the roll and the press that action 52 adds.
TEST(Kind6ControlTask, DecisionRollAndAction52) {
    // 0x100 is non-zero as a word but has a zero low byte. It must count as a failed roll, so the
    // result is tested as a byte.
    for (uint32_t roll : {0x100u, 1u}) {
        SCOPED_TRACE(roll == 1 ? "rolled" : "roll failed (low byte 0)");
        guest_fixture f(&game_module);
        place(f, {.dx = 0x1000000, .dz = 0x200000, .points = 0, .action = 52});
        f.stub_ret(ROLL, roll);
        f.run(DECIDE);
        EXPECT_EQ(f.get16(A + 420), roll == 1 ? 2u : 0u);
        int abs_calls = 0;
        for (auto &k : f.calls) abs_calls += k.addr == ABS;
        // A failed roll ends the decision before any distance is measured, hence no absolute value
        // is taken; after a successful one there are three.
        EXPECT_EQ(abs_calls, roll == 1 ? 3 : 0);
    }
}

}  // namespace
