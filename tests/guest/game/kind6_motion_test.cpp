// The sixth character kind's motion routines of modes 26 to 34, run from GAME.BIN's table; the setters,
// the spawners and the air jump and landing stand in as stubs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;  // the actor
// The request block the spawners read. The motion routines fill it in and pass its address in R4
// in place of the actor.
constexpr uint32_t REQ = 0x060978D0;
constexpr uint32_t STAND = 0x0606AA00, AIR_JUMP = 0x0606ABD6, LANDING = 0x0606ACC0, ACTION_179 = 0x0606B122,
                   DUST = 0x0607862C, PARTICLE = 0x060783EC;
// Indexed by the selector at A + 180. The order is that of the selectors, not of the addresses.
const uint32_t PAID[4] = {0x0608AE32, 0x0608AF08, 0x0608AE94, 0x0608AECE};
constexpr uint32_t M26 = 0x0608AF42, M27 = 0x0608AFC0, M28 = 0x0608B0A8, M29 = 0x0608B1A0, M30 = 0x0608B24C,
                   M31 = 0x0608B2D0, M32 = 0x0608B33E, M33 = 0x0608B404, M34 = 0x0608B44C;

// A common start in the air: the floor at +120 is 0x00800000 and the height at +128 is 0x00400000,
// where a smaller value is higher. Positions and speeds have 16 fraction bits, so 0x10000 is 1.0.
// STAND and the other callees are stubs, so what they would change in the actor stays as the test
// set it.
void actor(guest_fixture &f, uint8_t facing = 0) {
    f.fill(A, A + 440, 0);
    f.put32(A + 120, 0x00800000);
    f.put32(A + 124, 0x01000000);
    f.put32(A + 128, 0x00400000);
    f.put32(A + 132, 0x00030000);
    f.put16(A + 164, 0x0120);
    f.put16(A + 174, 40);
    f.put8(A + 187, facing);
    for (uint32_t a : {STAND, AIR_JUMP, LANDING, ACTION_179, DUST, PARTICLE}) f.stub(a);
    for (uint32_t a : PAID) f.stub(a);
    f.c.r[4] = A;
}

std::vector<uint32_t> targets(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls) v.push_back(k.addr);
    return v;
}

// The count is lowered first and then tested for zero or below, so both 1 and 0 end the wait in
// this frame. The actor is put into its stand before the paid move starts; a selector outside the
// table, such as 5 or -1, leaves it standing.
TEST(Kind6Motion, Mode26CountdownIntoAPaidMove) {
    struct {
        const char *name;
        uint32_t count;
        int16_t selector;
        std::vector<uint32_t> want;
    } rows[] = {
        {"counting", 2, 0, {}},
        {"from 1, selector 0", 1, 0, {STAND, PAID[0]}},
        {"from 0, selector 1", 0, 1, {STAND, PAID[1]}},
        {"selector 2", 1, 2, {STAND, PAID[2]}},
        {"selector 3", 1, 3, {STAND, PAID[3]}},
        {"selector 5: standing only", 1, 5, {STAND}},
        {"selector -1: standing only", 1, -1, {STAND}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put32(A + 156, r.count);
        f.put16(A + 180, (uint16_t)r.selector);
        f.run(M26);
        EXPECT_EQ(targets(f), r.want);
        // Unsigned arithmetic covers the row that starts from 0: the stored count is then
        // 0xFFFFFFFF.
        EXPECT_EQ(f.get32(A + 156), r.count - 1);
        if (r.want.size() == 2) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
        }
    }
}

// Mode 27: X in steps 1 and 2 only, height only from step 3, the rising and falling rules, one landing.
TEST(Kind6Motion, Mode27Jump) {
    struct {
        const char *name;
        // Written to +87, +282, +92 and +88. The rows show that a landing needs a held frame:
        // without one, the actor passes through the floor.
        uint8_t step, landed, held, end;
        uint32_t vspeed, height;
        // The vertical speed takes up gravity before it moves the actor. Rising: 0xFFFF0000 +
        // 0x1000 is -0xF000, and the height goes from 0x00400000 to 0x003F1000. Falling: gravity
        // first becomes 0x3000, the speed 0x13000 and the height 0x00413000.
        uint32_t want_x, want_speed, want_gravity, want_height;
        std::vector<uint32_t> want;
    } rows[] = {
        {"step 0 still", 0, 0, 0, 0, 0xFFFF0000, 0x00400000, 0x01000000, 0x20000, 0x1000, 0x00400000, {}},
        {"step 2 moves only X",
         2,
         0,
         0,
         0,
         0xFFFF0000,
         0x00400000,
         0x01020000,
         0x20000,
         0x1000,
         0x00400000,
         {}},
        {"step 3 rising: speed dropped",
         3,
         0,
         0,
         0,
         0xFFFF0000,
         0x00400000,
         0x01000000,
         0,
         0x1000,
         0x003F1000,
         {}},
        {"step 3 falling: gravity 0x3000",
         3,
         0,
         0,
         0,
         0x10000,
         0x00400000,
         0x01000000,
         0x20000,
         0x3000,
         0x00413000,
         {}},
        {"below the floor, not held",
         4,
         0,
         0,
         1,
         0x10000,
         0x00800000,
         0x01000000,
         0x20000,
         0x3000,
         0x00813000,
         {STAND}},
        {"lands on a held frame, end not tested",
         4,
         0,
         0xFF,
         1,
         0x10000,
         0x007F0000,
         0x01000000,
         0x20000,
         0x3000,
         0x00800000,
         {DUST}},
        {"landed already", 4, 1, 0xFF, 0, 0x10000, 0x00700000, 0x01000000, 0x20000, 0x1000, 0x00700000, {}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 87, r.step);
        f.put8(A + 282, r.landed);
        f.put8(A + 92, r.held);
        f.put8(A + 88, r.end);
        f.put32(A + 136, 0x20000);
        // A non-zero acceleration that must have no effect: in step 2 the speed stays at 0x20000.
        f.put32(A + 148, 0x100);
        f.put32(A + 140, r.vspeed);
        f.put32(A + 152, 0x1000);
        f.put32(A + 128, r.height);
        f.run(M27);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.want_speed));
        EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex(r.want_gravity));
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(r.want_height));
        EXPECT_EQ(targets(f), r.want);
        // Picks out the landing row. 0x007F0000 + 0x13000 would be 0x00803000, so the height is
        // set back to the floor, the animation moves to step 5 with its timer at 0 and the landed
        // flag goes up. Because the spawn is a tail jump, the end flag isn't looked at in this
        // frame.
        if (r.want == std::vector<uint32_t>{DUST}) {
            EXPECT_EQ(f.get8(A + 87), 5u);
            EXPECT_EQ(f.get16(A + 84), 0u);
            EXPECT_EQ(f.get8(A + 282), 1u);
            // The dust appears at floor height, and the actor's words at +164 and +174 go along
            // with it.
            EXPECT_EQ(f.get32(REQ + 8), 0x00800000u);
            EXPECT_EQ(f.get16(REQ + 42), 0x120u);
            EXPECT_EQ(f.get16(REQ + 46), 40u);
            EXPECT_EQ(f.calls.back().r[4], REQ);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
        }
    }
}

// Mode 28: nothing in step 0; the landing spawns and goes on; landed, the end stands and re-checks.
TEST(Kind6Motion, Mode28Leap) {
    struct {
        const char *name;
        uint8_t step, landed, held, end;
        uint32_t height;
        std::vector<uint32_t> want;
        bool recheck;
    } rows[] = {
        {"step 0: nothing at all", 0, 0, 0xFF, 1, 0x007F0000, {}, false},
        {"in the air", 1, 0, 0xFF, 1, 0x00400000, {}, false},
        {"lands and ends in one frame", 1, 0, 0xFF, 1, 0x007F0000, {DUST, STAND}, true},
        {"not held: passes the floor", 1, 0, 0, 1, 0x007F0000, {}, false},
        {"landed: the end stands", 2, 1, 0, 1, 0x00800000, {STAND}, true},
        {"landed twice: no end", 2, 2, 0, 1, 0x00800000, {}, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 87, r.step);
        f.put8(A + 282, r.landed);
        f.put8(A + 92, r.held);
        f.put8(A + 88, r.end);
        f.put32(A + 136, 0x20000);
        f.put32(A + 140, 0x10000);
        // At 0x10000 a frame, the rows that start from 0x007F0000 come to exactly 0x00800000, so
        // reaching the floor counts as landing.
        f.put32(A + 128, r.height);
        f.run(M28);
        EXPECT_EQ(targets(f), r.want);
        // The end of the move sets the request flag at +274, on which the motion dispatcher runs
        // the checks again, and enables the checks of bits 0, 1 and 2 with the value 7.
        EXPECT_EQ(f.get8(A + 274), r.recheck ? 1u : 0u);
        EXPECT_EQ(f.get8(A + 273), r.recheck ? 7u : 0u);
        // The leap moves along X in the landing frame too, since the flag is still 0 when that
        // frame begins. Once landed, the actor stays where it is.
        bool moved = r.step != 0 && r.landed == 0;
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(moved ? 0x01020000u : 0x01000000u));
        for (auto &k : f.calls)
            if (k.addr == DUST) {
                // Unlike mode 27, this routine needs control back after the spawn: in the row that
                // lands on the end frame, STAND must follow.
                EXPECT_NE(k.pr, SH2_SENTINEL_PR) << "a call, the routine goes on";
            }
    }
}

// The jump, the contact and the floor are handled one after another in the same frame. In the row
// with all three, 0x00850000 + 0x10000 - 0x60000 gives 0x00800000, which just reaches the floor
// and lands.
TEST(Kind6Motion, Modes29And30InTheAir) {
    struct {
        const char *name;
        uint32_t entry;
        uint16_t pressed;
        uint8_t jumps, contact;
        uint32_t height;
        std::vector<uint32_t> want;
        uint32_t want_height;
        // Mode 29 reacts to the low three bits and then clears the whole byte, so 0x0A becomes 0
        // while 0x08 is ignored and kept. Mode 30 leaves the byte as it is.
        uint8_t want_contact;
    } rows[] = {
        {"29 flying", M29, 0, 0, 0, 0x00400000, {}, 0x00410000, 0},
        {"29 jump needs jumps left", M29, 0x10, 0, 0, 0x00400000, {}, 0x00410000, 0},
        {"29 jump, then contact and floor", M29, 0x10, 1, 4, 0x00850000, {AIR_JUMP, LANDING}, 0x00800000, 0},
        {"29 contact lifts by 6.0", M29, 0, 0, 0x0A, 0x00400000, {}, 0x003B0000, 0},
        {"29 contact bits above 7 only", M29, 0, 0, 0x08, 0x00400000, {}, 0x00410000, 0x08},
        {"30 contact lifts by 12.0 into 179", M30, 0, 0, 1, 0x00400000, {ACTION_179}, 0x00350000, 1},
        {"30 floor", M30, 0, 0, 0, 0x007F0000, {LANDING}, 0x00800000, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, 1);
        f.put16(A + 420, r.pressed);
        f.put8(A + 278, r.jumps);
        f.put8(A + 284, r.contact);
        f.put32(A + 136, 0x20000);
        // Speed and gravity of 0x8000 each add up to a fall of 0x10000 in this one frame, which
        // every expected height contains.
        f.put32(A + 140, 0x8000);
        f.put32(A + 152, 0x8000);
        f.put32(A + 128, r.height);
        f.run(r.entry);
        EXPECT_EQ(targets(f), r.want);
        // With facing 1 the speed is subtracted: 0x01000000 - 0x20000 is 0x00FE0000. All rows
        // move, also those that jump or land.
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(0x00FE0000u));
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(r.want_height));
        EXPECT_EQ(f.get8(A + 284), r.want_contact);
        for (auto &k : f.calls) {
            EXPECT_EQ(k.r[4], A);
            // Only the landing is a tail jump. The air jump and action 179 are calls that return
            // to the routine.
            EXPECT_EQ(k.pr == SH2_SENTINEL_PR, k.addr == LANDING) << gt_hex(k.addr);
        }
    }
}

// Modes 31 and 32: the particle on frames with timer 0 (mode 32 only in steps 8 to 31, moving).
TEST(Kind6Motion, Modes31And32Particles) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t step, end;
        uint16_t timer;
        std::vector<uint32_t> want;
        // Mode 31 never moves in these rows. Mode 32 moves by 0x30000 against X in steps 8 and 31,
        // whether or not the timer lets a particle out.
        uint32_t want_x;
    } rows[] = {
        {"31 timer 0", M31, 0, 0, 0, {PARTICLE}, 0x01000000},
        {"31 timer 1", M31, 0, 0, 1, {}, 0x01000000},
        {"31 end: stands, no particle", M31, 0, 1, 0, {STAND}, 0x01000000},
        {"32 step 7", M32, 7, 0, 0, {}, 0x01000000},
        {"32 step 8", M32, 8, 0, 0, {PARTICLE}, 0x00FD0000},
        {"32 step 31, timer 2", M32, 31, 0, 2, {}, 0x00FD0000},
        {"32 step 32", M32, 32, 0, 0, {}, 0x01000000},
        {"32 step 0x90", M32, 0x90, 0, 0, {}, 0x01000000},
        {"32 end", M32, 8, 1, 0, {STAND}, 0x01000000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, 1);
        f.put8(A + 87, r.step);
        f.put8(A + 88, r.end);
        f.put16(A + 84, r.timer);
        f.put32(A + 136, 0x30000);
        f.run(r.entry);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.want_x));
        bool stood = !r.want.empty() && r.want[0] == STAND;
        EXPECT_EQ(f.get8(A + 274), stood ? 1u : 0u);
        EXPECT_EQ(f.get8(A + 273), stood ? 7u : 0u);
        if (!r.want.empty() && r.want[0] == PARTICLE) {
            EXPECT_EQ(f.calls[0].r[4], REQ);
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            // The request holds X after the move, so in mode 32 the particle starts at the actor's
            // new place.
            EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(r.want_x));
            EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
            EXPECT_EQ(f.get8(REQ + 55), 1u);
            // Limits the writes to the request from +4 to +55 and to the actor's X; the second
            // address of each pair is the first byte outside.
            f.expect_ram_only({{REQ + 4, REQ + 56}, {A + 124, A + 128}});
        }
    }
}

// The end flag is tested before the step, so an ending run neither changes speed nor moves. In
// step 7 the speed is set before the move, and the actor covers the full 16.0 in that same frame.
TEST(Kind6Motion, Mode33Run) {
    struct {
        const char *name;
        uint8_t step, end;
        uint32_t want_speed, want_x;
        std::vector<uint32_t> want;
    } rows[] = {
        {"step 6", 6, 0, 0x20000, 0x01020000, {}},
        {"step 7: 16.0 at once", 7, 0, 0x100000, 0x01100000, {}},
        {"step 8 still", 8, 0, 0x20000, 0x01000000, {}},
        {"end first", 7, 1, 0x20000, 0x01000000, {STAND}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 87, r.step);
        f.put8(A + 88, r.end);
        f.put32(A + 136, 0x20000);
        f.run(M33);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.want_speed));
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.want_x));
        EXPECT_EQ(targets(f), r.want);
    }
}

// The contact test comes before the descent and the end: with no acceleration it starts the air
// jump, and neither the height nor the end flag matters any more. A non-zero acceleration turns
// that test off.
TEST(Kind6Motion, Mode34Descent) {
    struct {
        const char *name;
        uint8_t step, held, contact, end;
        uint32_t accel, height;
        std::vector<uint32_t> want;
        uint32_t want_height;
    } rows[] = {
        {"step 3, not held: only the end", 3, 0, 0, 1, 0, 0x00400000, {STAND}, 0x00400000},
        {"step 2 descends at constant speed", 2, 0, 0, 0, 0, 0x00400000, {}, 0x00410000},
        {"held frame descends", 5, 0xFF, 0, 0, 0, 0x00400000, {}, 0x00410000},
        {"contact jumps", 2, 0, 2, 1, 0, 0x00400000, {AIR_JUMP}, 0x00400000},
        {"contact with acceleration: goes on", 2, 0, 2, 0, 0x100, 0x00400000, {}, 0x00410000},
        {"lands, spawns, ends", 2, 0, 0, 1, 0, 0x007F8000, {DUST, STAND}, 0x00800000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 87, r.step);
        f.put8(A + 92, r.held);
        f.put8(A + 284, r.contact);
        f.put8(A + 88, r.end);
        f.put32(A + 148, r.accel);
        f.put32(A + 140, 0x10000);
        // A gravity that must be ignored. If it were added, the first descent would reach
        // 0x00415000 instead of 0x00410000.
        f.put32(A + 152, 0x5000);
        f.put32(A + 128, r.height);
        f.run(M34);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(r.want_height));
        EXPECT_EQ(f.get32(A + 140), 0x10000u) << "no acceleration in this mode";
        // Two calls occur only in the landing row: 0x007F8000 + 0x10000 passes the floor and is
        // set back to 0x00800000. The step becomes 3, the dust is spawned and the end flag is
        // still honoured in the same frame.
        if (r.want.size() == 2) {
            EXPECT_EQ(f.get8(A + 87), 3u);
            EXPECT_EQ(f.get8(A + 282), 0u) << "the landed flag is not raised";
            EXPECT_EQ(f.calls[0].r[4], REQ);
        }
    }
}

}  // namespace
