// The decision of the control task of the kind that GAME.BIN holds at 0608D234 and VS.BIN at 0608E32C
// (one body): its scene (the actor, its nearest opponent, their distances and floors), the outcome
// (pad words, the completed slot, the turn) and the table of cases both modules run.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "harness/guest_fixture.h"

namespace dcase {

// Supplies shared scenes, expected outcomes and a runner for a decision routine that two modules
// hold at different addresses. A caller walks the rows of kind6_rows(), places each scene with
// put_scene() and then calls run() with that module's decision and turn addresses. run() scripts
// the random draws, starts the routine on the record at C and compares pad words, slot bytes,
// draws and turns. It neither places the scene nor prepares other callees, so both are up to the
// caller.
constexpr uint32_t C = GT_SCRATCH;          // the control record
constexpr uint32_t A = GT_SCRATCH + 0x200;  // the controlled actor
constexpr uint32_t O = GT_SCRATCH + 0x400;  // its nearest opponent
constexpr uint32_t RANDOM = 0x06012336, ABS = 0x0601BBBC;

// Defaults describe two actors standing on their floors at equal height and depth with plenty of
// points, so a row names only what differs. Rows use designated initialisers, which must follow
// the order of these fields; reordering them breaks the table. dx, dy and dz are unsigned so that
// a negative offset such as (uint32_t)-0x900000 wraps when added.
struct scene {
    uint32_t dx, dy = 0, dz = 0;
    bool actor_floor = true, opp_floor = true;
    int32_t actor_height = 0x00800000, opp_height = 0x00800000;
    int16_t points = 200;
    uint8_t facing = 0, action = 16;
};

// held, pressed and third are the words at +418, +420 and +422. slot is a byte offset into the
// actor, not a slot number: slot n sits at 290 + 4n, so slot 9 is 326 and slot 12 is 338.
struct outcome {
    uint16_t held, pressed, third;
    uint16_t slot;  // the byte set to 1, 0 for none
    bool faces;
};

// random is both the script and the expected number of draws, so adding or dropping a chance in
// the routine shows up even when the outcome stays the same.
struct row {
    const char *name;
    scene s;
    std::vector<uint32_t> random;
    outcome want;
};

// The record, the actor and the opponent placed for the scene (pad words and slots clear).
inline void put_scene(guest_fixture &f, const scene &s) {
    f.put32(C + 8, A);
    f.put32(C + 16, O);
    f.put32(A + 124, 0x01000000);
    f.put32(O + 124, 0x01000000 + s.dx);
    f.put32(A + 128, s.actor_height);
    // The sum wraps as unsigned, so a dy of -0x900000 on 0x00800000 gives 0xFFF00000, which is
    // -0x100000 when read as signed. Smaller heights are higher up.
    f.put32(O + 128, s.opp_height + s.dy);
    // An actor counts as standing when its height equals the floor at +120. Clearing the flag puts
    // the floor 0x100000 below the actor, since larger values lie lower.
    f.put32(A + 120, s.actor_floor ? s.actor_height : s.actor_height + 0x100000);
    f.put32(O + 120, s.opp_floor ? s.opp_height + s.dy : s.opp_height + s.dy + 0x100000);
    f.put32(A + 132, 0x00100000);
    // Both depths start from 0x00100000, so dz is the whole gap; the rows use 0x100001 to get just
    // past the same-plane limit.
    f.put32(O + 132, 0x00100000 + s.dz);
    f.put16(A + 246, (uint16_t)s.points);
    f.put8(A + 187, s.facing);
    f.put8(A + 86, s.action);
    f.put16(A + 418, 0);
    f.put16(A + 420, 0);
    f.put16(A + 422, 0);
}

// Runs the decision at `decide` with the row's draws and checks the outcome; `face` is the turn routine.
inline void run(guest_fixture &f, const row &r, uint32_t decide, uint32_t face) {
    std::vector<uint32_t> script = r.random;
    // pos lives inside the mutable lambda and moves on with each draw. A draw past the end fails
    // the assertion and leaves only the stub, so the guest code runs on with r0 as it was. script
    // is held by reference and has to outlive the run.
    f.stub(RANDOM, [&, pos = size_t(0)](sh2_ctx &c) mutable {
        ASSERT_LT(pos, script.size()) << "a draw beyond the script";
        c.r[0] = script[pos++];
    });
    f.c.r[4] = C;
    f.run(decide);
    int draws = 0, faces = 0;
    for (auto &k : f.calls) {
        draws += k.addr == RANDOM;
        if (k.addr == face) {
            ++faces;
            EXPECT_EQ(k.r[4], A);
            EXPECT_EQ(k.r[5], O);
        }
    }
    // The stub catches draws beyond the script, and this count catches a routine that stops before
    // using all of it.
    EXPECT_EQ(draws, (int)script.size()) << "random draws";
    EXPECT_EQ(f.get16(A + 418), r.want.held);
    EXPECT_EQ(f.get16(A + 420), r.want.pressed);
    EXPECT_EQ(f.get16(A + 422), r.want.third);
    // Covers slots 0 to 21, so a mark in a slot the row does not name fails as well. An expected
    // slot of 0 lies outside the range and asks for all of them to be clear.
    for (uint32_t off = 290; off <= 374; off += 4) {
        EXPECT_EQ(f.get8(A + off), off == r.want.slot ? 1u : 0u) << "+" << off;
    }
    EXPECT_EQ(faces, r.want.faces ? 1 : 0);
}

inline std::vector<row> kind6_rows() {
    // The values are chosen by their low bits. 0x120 has its low five bits clear and so wins a 1
    // in 32 chance, while 0x121 does not; 0x1002 and 0x1001 settle the choice between the even and
    // odd ladders.
    constexpr uint32_t HIT = 0x120, MISS = 0x121, ODD = 0x1001, EVEN = 0x1002;
    // Rows list draws in the order the routine asks for them. With dx 0x900000 and MISS, EVEN,
    // MISS, HIT, the jump chance fails, the even ladder is chosen, one more chance fails and the
    // last marks slot 14 at 346. At dx 0xB00000 no jump draw comes first, so the script starts
    // with the parity. Many rows sit exactly on a limit, such as 0x800000 or 0x1000000, to pin
    // which side it belongs to.
    return {
        // Across depth planes.
        {"across, near, few points: slot 12",
         {.dx = 0x100000, .dz = 0x100001, .points = 20},
         {HIT},
         {0, 0, 0x1000, 338, false}},
        {"across, facing 1: slot 13",
         {.dx = 0x100000, .dz = 0x100001, .points = 20, .facing = 1},
         {HIT},
         {0, 0, 0x1000, 342, false}},
        {"across, near fails: slot 8 with a turn",
         {.dx = 0x100000, .dz = 0x100001},
         {MISS, HIT},
         {0, 0, 0x1000, 322, true}},
        {"across at exactly 0x800000: the far rule only",
         {.dx = 0x800000, .dz = 0x100001},
         {HIT},
         {0, 0, 0x1000, 322, true}},
        {"across, 128 points: no far rule",
         {.dx = 0x900000, .dz = 0x100001, .points = 128},
         {},
         {0, 0, 0, 0, false}},
        {"across, 16 points: neither rule",
         {.dx = 0x100000, .dz = 0x100001, .points = 16},
         {},
         {0, 0, 0, 0, false}},
        {"across at 0x1000000: nothing", {.dx = 0x1000000, .dz = 0x100001}, {}, {0, 0, 0, 0, false}},
        {"across, the far rule missed: nothing",
         {.dx = 0x900000, .dz = 0x100001},
         {MISS},
         {0, 0, 0, 0, false}},
        // On the floor: the jump over and the even ladder.
        {"jump over", {.dx = 0x900000}, {HIT}, {0x90, 0, 0, 0, false}},
        {"jump over, the opponent behind", {.dx = (uint32_t)-0x900000}, {HIT}, {0x50, 0, 0, 0, false}},
        {"even, close", {.dx = 0x2F0000}, {EVEN}, {0x20, 1, 0, 0, true}},
        {"even, 0x3F0000", {.dx = 0x3F0000}, {EVEN}, {0x20, 4, 0, 0, true}},
        {"even, slot 9 by chance", {.dx = 0x500000}, {EVEN, HIT}, {0, 0, 0x1000, 326, true}},
        {"even, below 0x800000", {.dx = 0x500000}, {EVEN, MISS}, {0xA0, 1, 0, 0, true}},
        {"even, behind: T2 = 0x60", {.dx = (uint32_t)-0x500000}, {EVEN, MISS}, {0x60, 1, 0, 0, true}},
        {"even, slot 14 with 0", {.dx = 0x900000}, {MISS, EVEN, MISS, HIT}, {0, 0, 0, 346, false}},
        {"even, facing 1: slot 15",
         {.dx = 0x900000, .facing = 1},
         {MISS, EVEN, MISS, HIT},
         {0, 0, 0, 350, false}},
        {"even, T2 and 0x04", {.dx = 0xB00000}, {EVEN, MISS, MISS, HIT}, {0xA0, 4, 0, 0, true}},
        {"even, every chance missed", {.dx = 0xB00000}, {EVEN, MISS, MISS, MISS, MISS}, {0, 0, 0, 0, false}},
        {"even, far: slot 8 and an odd third word",
         {.dx = 0x1000000},
         {EVEN, HIT, ODD},
         {0, 0, 1, 322, true}},
        {"even, far: slot 8 and an even third word",
         {.dx = 0x17F0000},
         {EVEN, HIT, EVEN},
         {0, 0, 4, 322, true}},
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
        {"air: slot 12 and 0x01",
         {.dx = 0x100000, .dy = 0x500000, .opp_floor = false},
         {},
         {0, 0, 1, 338, false}},
        {"air: 0x04", {.dx = 0x100000, .dy = 0x700000, .opp_floor = false}, {}, {0, 4, 0, 0, true}},
        {"air: slot 9 and 0x04",
         {.dx = 0x300000, .dy = 0x900000, .opp_floor = false},
         {},
         {0, 0, 4, 326, true}},
        {"air: slot 9 and 0x01",
         {.dx = 0x500000, .dy = 0x700000, .opp_floor = false},
         {},
         {0, 0, 1, 326, true}},
        {"air at exactly dy 0x800000: nothing",
         {.dx = 0x500000, .dy = 0x800000, .opp_floor = false},
         {},
         {0, 0, 0, 0, false}},
        {"air, 0x300000: 0x04", {.dx = 0x300000, .dy = 0x700000, .opp_floor = false}, {}, {0, 4, 0, 0, true}},
        {"air, high above, 0x300000: slot 9 and 0x04",
         {.dx = 0x300000, .dy = (uint32_t)-0x900000, .opp_floor = false},
         {},
         {0, 0, 4, 326, true}},
        {"air, 0x700000: the height ladder, nothing",
         {.dx = 0x700000, .dy = (uint32_t)-0x700000, .opp_floor = false},
         {},
         {0, 0, 0, 0, false}},
        // The actor in the air above the opponent.
        {"above: slot 9 by chance",
         {.dx = 0x300000, .dy = 0x400000, .actor_floor = false},
         {HIT},
         {0, 0, 1, 326, true}},
        {"above: 0x20 and 0x01",
         {.dx = 0x300000, .dy = 0x400000, .actor_floor = false},
         {MISS},
         {0x20, 1, 0, 0, true}},
        {"above: 0x20 and 0x04",
         {.dx = 0x300000, .dy = 0x550000, .actor_floor = false},
         {MISS},
         {0x20, 4, 0, 0, true}},
        {"above, far below: slot 9 and 0x04",
         {.dx = 0x300000, .dy = 0x900000, .actor_floor = false},
         {},
         {0, 0, 4, 326, true}},
        {"above, 0x500000",
         {.dx = 0x500000, .dy = 0x500000, .actor_floor = false},
         {MISS},
         {0x20, 4, 0, 0, true}},
        {"above at exactly dx 0x800000: nothing",
         {.dx = 0x800000, .dy = 0x900000, .actor_floor = false},
         {},
         {0, 0, 0, 0, false}},
        {"above, far: slot 2 and 0x01",
         {.dx = 0x900000, .dy = 0x900000, .actor_floor = false},
         {HIT},
         {0, 0, 1, 298, false}},
        {"above, far, facing 1: slot 3",
         {.dx = 0x900000, .dy = 0x900000, .actor_floor = false, .facing = 1},
         {HIT},
         {0, 0, 1, 302, false}},
        {"above, far, nearer: slot 2 and 0x04",
         {.dx = 0x900000, .dy = 0x500000, .actor_floor = false},
         {HIT},
         {0, 0, 4, 298, false}},
        {"above, far, nearer, no chance: nothing",
         {.dx = 0x900000, .dy = 0x500000, .actor_floor = false},
         {MISS},
         {0, 0, 0, 0, false}},
        {"above, far, dy 0x400000: nothing",
         {.dx = 0x900000, .dy = 0x400000, .actor_floor = false},
         {},
         {0, 0, 0, 0, false}},
        // Both in the air, the actor below.
        {"below: 0x01",
         {.dx = 0x300000, .dy = (uint32_t)-0x400000, .actor_floor = false, .opp_floor = false},
         {},
         {0, 1, 0, 0, true}},
        {"below: 0x04",
         {.dx = 0x300000, .dy = (uint32_t)-0x580000, .actor_floor = false, .opp_floor = false},
         {},
         {0, 4, 0, 0, true}},
        {"below, far: nothing",
         {.dx = 0x300000, .dy = (uint32_t)-0x600000, .actor_floor = false, .opp_floor = false},
         {},
         {0, 0, 0, 0, false}},
        {"below, 0x500000: 0x04",
         {.dx = 0x500000, .dy = (uint32_t)-0x500000, .actor_floor = false, .opp_floor = false},
         {},
         {0, 4, 0, 0, true}},
        {"below at 0x600000: nothing",
         {.dx = 0x600000, .dy = (uint32_t)-0x100000, .actor_floor = false, .opp_floor = false},
         {},
         {0, 0, 0, 0, false}},
    };
}

}  // namespace dcase
