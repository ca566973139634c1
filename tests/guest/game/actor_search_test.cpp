// Nearest-actor searches and the turn toward a target, run from GAME.BIN's table.
#include <gtest/gtest.h>

#include <string>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Places actors in the guest's slot table and checks which one each search returns in R0, or 0
// when there is none. The field struct wraps a fixture whose searcher at ME has side 1; put fills
// a slot, and run passes ME in R4. The nearest searches compare distances, while the random ones
// gather candidates and draw an index among them. A separate test covers the routine that presses
// the pad toward a target.
constexpr uint32_t TABLE = 0x0601DE48, STATUS = 0x0601DD94;
constexpr uint32_t ME = GT_SCRATCH;
uint32_t actor(int k) {
    return GT_SCRATCH + 0x200 * (uint32_t)(k + 1);
}

// Sets up only what the searches share, leaving positions on the other two axes and all unused
// slots as the fixture provides them.
struct field {
    guest_fixture f{&game_module};
    field() {
        f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put8(ME + 262, 1);
    }
    // Actor k in slot s at (x, 0, 0) of side `side`.
    void put(int k, uint32_t slot, uint32_t x, uint8_t side) {
        f.put32(TABLE + 4 * slot, actor(k));
        f.put32(actor(k) + 124, x);
        f.put8(actor(k) + 262, side);
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = ME;
        f.run(entry);
        return f.c.r[0];
    }
};

TEST(NearestSearch, OpponentsAndTheirRules) {
    {
        SCOPED_TRACE("equal distances: the lower slot");
        field s;
        // The actor placed first sits in the higher slot, so the result follows slot order and not
        // the order of placement.
        s.put(0, 5, 0x100000, 2);
        s.put(1, 3, 0xFFF00000, 2);
        EXPECT_EQ(gt_hex(s.run(0x0606EA28)), gt_hex(actor(1)));
    }
    {
        SCOPED_TRACE("the nearer one wins, the own side and side 255 are skipped");
        field s;
        s.put(0, 0, 0x100000, 1);
        s.put(1, 1, 0x10000, 255);
        s.put(2, 2, 0x300000, 2);
        s.put(3, 7, 0x200000, 3);
        EXPECT_EQ(gt_hex(s.run(0x0606EA28)), gt_hex(actor(3)));
    }
    {
        SCOPED_TRACE("three times 0x2AAA0000 or more is never found");
        field s;
        // The distance is 0x7FFE0000 + 0x10000 = 0x7FFF0000, above the limit 3 * 0x2AAA0000 =
        // 0x7FFE0000, so the only opponent is ignored.
        s.put(0, 0, 0x7FFE0000, 2);
        s.f.put32(ME + 124, 0xFFFF0000);
        EXPECT_EQ(s.run(0x0606EA28), 0u);
    }
    // Negative points rule an actor out only in actions 96 to 159; the rows test both sides of
    // each bound.
    struct {
        uint8_t action;
        bool found;
    } downed[] = {{95, true}, {96, false}, {100, false}, {159, false}, {160, true}};
    for (auto &d : downed) {
        SCOPED_TRACE("negative points in action " + std::to_string(d.action));
        field s;
        s.put(0, 4, 0x100000, 2);
        s.f.put16(actor(0) + 242, 0xFFFF);
        s.f.put8(actor(0) + 86, d.action);
        EXPECT_EQ(s.run(0x0606EA28), d.found ? actor(0) : 0u);
    }
}

TEST(NearestSearch, SameSideAndPlayers) {
    {
        SCOPED_TRACE("same side: the searcher itself at distance 0");
        field s;
        s.put(0, 0, 0x10000, 1);
        s.f.put32(TABLE + 4 * 6, ME);
        EXPECT_EQ(gt_hex(s.run(0x0606EB14)), gt_hex(ME));
    }
    {
        SCOPED_TRACE("players: slots 0 to 2 only, not the searcher, not out of play, not side 255");
        field s;
        s.f.put32(TABLE + 0, ME);
        s.put(0, 1, 0x500000, 1);  // same side still counts
        s.put(1, 2, 0x100000, 2);
        s.put(2, 3, 0x10000, 2);  // slot 3 is no player
        // This takes the nearer player in slot 2 out of play, leaving the farther one in slot 1 as
        // the answer.
        s.f.put8(STATUS + 2, 0xFF);
        EXPECT_EQ(gt_hex(s.run(0x0606EBFC)), gt_hex(actor(0)));
        s.f.put8(actor(0) + 262, 255);
        EXPECT_EQ(s.run(0x0606EBFC), 0u);
    }
    {
        SCOPED_TRACE("height and depth count");
        field s;
        s.put(0, 0, 0x100000, 2);
        s.put(1, 1, 0x80000, 2);
        // The distance is a sum of absolute differences: 0x80000 + 0x60000 + 0x30000 = 0x110000,
        // just over 0x100000. A straight-line distance would have picked this actor instead.
        s.f.put32(actor(1) + 128, 0x60000);
        s.f.put32(actor(1) + 132, 0xFFFD0000);
        EXPECT_EQ(gt_hex(s.run(0x0606EA28)), gt_hex(actor(0)));
    }
}

// A press happens only when the facing byte is exactly the wrong one, 1 for a target at larger X
// or 0 for smaller X. It replaces the whole halfword at +418 and clears +420; otherwise both keep
// 0x5555.
TEST(FaceTheTarget, PadFromTheSides) {
    struct {
        const char *name;
        uint32_t x, tx;
        uint8_t facing;
        uint16_t held;
    } rows[] = {
        {"target at larger X, facing smaller X", 0, 0x100, 1, 0x0080},
        {"target at smaller X, facing larger X", 0x100, 0, 0, 0x0040},
        {"already facing it", 0, 0x100, 0, 0x5555},
        {"same X", 0x100, 0x100, 1, 0x5555},
        {"facing byte 2", 0, 0x100, 2, 0x5555},
        {"signed compare", 0xFFFFFF00, 0x100, 1, 0x0080},
    };
    for (auto &r : rows) {
        for (bool second : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (second ? " (second half)" : ""));
            guest_fixture f(&game_module);
            // The second entry takes both positions from R6 and R7. Equal values in memory would
            // give no press if it read them there.
            f.put32(ME + 124, second ? 0x7777 : r.x);
            f.put32(actor(0) + 124, second ? 0x7777 : r.tx);
            f.put8(ME + 187, r.facing);
            f.put16(ME + 418, 0x5555);
            f.put16(ME + 420, 0x5555);
            f.c.r[4] = ME;
            f.c.r[5] = actor(0);
            f.c.r[6] = r.tx;
            f.c.r[7] = r.x;
            f.run(second ? 0x0606EF1E : 0x0606EEFE);
            EXPECT_EQ(gt_hex(f.get16(ME + 418)), gt_hex(r.held));
            EXPECT_EQ(f.get16(ME + 420), r.held == 0x5555 ? 0x5555u : 0u);
        }
    }
}

}  // namespace

namespace {

// The draw picks the candidate at random modulo count, in slot order. Opponents are actors 0 and
// 2, so 7 mod 2 = 1 selects actor 2.
TEST(RandomSearch, CandidatesDrawsAndChains) {
    struct {
        const char *name;
        uint32_t entry;
        uint32_t random;
        int want;  // index into the placed actors, -1: none
        int draws;
    } rows[] = {
        {"opponent: r mod 2 = 1", 0x0606ECF2, 7, 2, 1},
        {"opponent: r mod 2 = 0", 0x0606ECF2, 8, 0, 1},
        {"opponent, body entry", 0x0606ED02, 8, 0, 1},
        {"same side", 0x0606EDA4, 5, 1, 1},
        {"player: r mod 2 = 1 (slot 1 out of play)", 0x0606EE5A, 3, 2, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        field s;
        s.f.stub(0x0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        s.f.random_script({r.random});
        s.put(0, 0, 0x100000, 2);
        s.put(1, 1, 0x100000, 1);
        s.put(2, 2, 0x100000, 3);
        s.put(3, 3, 0x100000, 255);
        s.f.put8(STATUS + 1, 0x80);
        // Actor 1 is now listed in slots 1 and 4. Were slot 4 counted, 3 mod 3 would select actor
        // 0 and the row would fail.
        if (r.entry == 0x0606EE5A) s.put(1, 4, 0, 1);  // a player of the searcher's side is out of play
        // This entry skips the routine's opening, so the test itself supplies the stack words
        // popped at the end and the zeroes in R13 and R14.
        if (r.entry == 0x0606ED02) {
            for (int k = 0; k < 5; ++k)
                s.f.c.r[15] -= 4, s.f.put32(s.f.c.r[15], 0);  // the chain's five saves
        }
        s.f.c.r[4] = ME;
        s.f.c.r[5] = 0;
        if (r.entry == 0x0606ED02) {
            s.f.c.r[14] = 0;
            s.f.c.r[13] = 0;
            s.f.run_raw(r.entry);
        } else {
            s.f.run(r.entry);
        }
        EXPECT_EQ(s.f.draws(), r.draws);
        EXPECT_EQ(gt_hex(s.f.c.r[0]), gt_hex(r.want < 0 ? 0u : actor(r.want)));
    }
}

// With no candidates the count is 0, so the search must return before it draws or takes a
// remainder.
TEST(RandomSearch, NoCandidateNoDraw) {
    for (uint32_t entry : {0x0606ECF2u, 0x0606EDA4u, 0x0606EE5Au}) {
        SCOPED_TRACE(gt_hex(entry));
        field s;
        s.f.put8(ME + 262, 4);
        s.put(0, 0, 0, 255);
        s.f.c.r[4] = ME;
        s.f.run(entry);
        EXPECT_EQ(s.f.draws(), 0);
        EXPECT_EQ(s.f.c.r[0], 0u);
    }
}

}  // namespace
