// The effect object steps GAME.BIN shares with VS.BIN: motion, the end tests and the countdown.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs single step routines directly on a hand-made record, without the handler, and compares the
// position, state and counters they leave behind. The record starts in state 1, and a step that
// ends it writes 2. The first test fills its records through set_up from a table of step_case
// rows; the other two build theirs in the loop, one of them with an owner to follow. Positions and
// velocities are 16.16 fixed point, so 0x00010000 is one pixel per call.
constexpr uint32_t E = 0x060C1000;

struct step_case {
    const char *name;
    uint32_t entry;
    uint8_t facing, finished;
    int32_t floor;
    int16_t counter;
    uint32_t x, y, z, vx, vy, vz;  // expected
    uint16_t state, counter_after;
};

// Position is at +124, velocity at +136 and acceleration at +148, three longs each. The values
// differ per axis, so a step that mixes up two axes shows. The 9 at +84 and 3 at +87 reveal
// whether a step touches those fields.
void set_up(guest_fixture &f, const step_case &r) {
    f.put16(E + 2, 1);
    f.put32(E + 124, 0x00100000);
    f.put32(E + 128, 0x00200000);
    f.put32(E + 132, 0x00300000);
    f.put32(E + 136, 0x00010000);
    f.put32(E + 140, 0x00020000);
    f.put32(E + 144, 0x00030000);
    f.put32(E + 148, 0x00001000);
    f.put32(E + 152, 0x00002000);
    f.put32(E + 156, 0x00003007);
    f.put8(E + 187, r.facing);
    f.put8(E + 88, r.finished);
    f.put32(E + 120, (uint32_t)r.floor);
    f.put16(E + 180, (uint16_t)r.counter);
    f.put16(E + 84, 9);
    f.put8(E + 87, 3);
}

// The accelerated step changes the velocity first and then moves: 0x10000 + 0x1000 = 0x11000, so X
// becomes 0x111000, or 0xEF000 when mirrored, with the stored velocity keeping its sign. The
// falling step accelerates Y alone and ends strictly below the floor: at Y 0x222000 a floor of
// 0x221FFF ends it and 0x222000 does not. A step that ends the record here still moves it.
TEST(EffectSteps, MotionAndEnd) {
    const step_case rows[] = {
        {"accelerated, facing 0", game::F_060761FC, 0, 0, 0, 0, 0x00111000, 0x00222000, 0x00333007,
         0x00011000, 0x00022000, 0x00033007, 1, 0},
        {"accelerated, mirrored, finished", game::F_060761FC, 1, 1, 0, 0, 0x000EF000, 0x00222000, 0x00333007,
         0x00011000, 0x00022000, 0x00033007, 2, 0},
        {"falling, mirrored X still adds", game::F_0607651C, 1, 0, 0x00300000, 0, 0x00110000, 0x00222000,
         0x00330000, 0x00010000, 0x00022000, 0x00030000, 1, 0},
        {"falling, below the floor", game::F_0607651C, 0, 0, 0x00221FFF, 0, 0x00110000, 0x00222000,
         0x00330000, 0x00010000, 0x00022000, 0x00030000, 2, 0},
        {"falling, on the floor", game::F_0607651C, 0, 0, 0x00222000, 0, 0x00110000, 0x00222000, 0x00330000,
         0x00010000, 0x00022000, 0x00030000, 1, 0},
        {"fixed frame, counting", game::F_0607698C, 1, 0, 0, 0, 0x000F0000, 0x00220000, 0x00330000,
         0x00010000, 0x00020000, 0x00030000, 1, 0xFFFF},
        {"fixed frame, gone negative", game::F_0607698C, 0, 0, 0, -1, 0x00110000, 0x00220000, 0x00330000,
         0x00010000, 0x00020000, 0x00030000, 2, 0xFFFF},
    };
    for (const step_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        set_up(f, r);
        f.c.r[4] = E;
        f.run(r.entry);
        EXPECT_EQ(gt_hex(f.get32(E + 124)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(f.get32(E + 128)), gt_hex(r.y));
        EXPECT_EQ(gt_hex(f.get32(E + 132)), gt_hex(r.z));
        EXPECT_EQ(gt_hex(f.get32(E + 136)), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(f.get32(E + 140)), gt_hex(r.vy));
        EXPECT_EQ(gt_hex(f.get32(E + 144)), gt_hex(r.vz));
        EXPECT_EQ(f.get16(E + 2), r.state);
        // The counter is tested before it is lowered: 0 becomes -1 and the record runs on, and the
        // next call finds -1, leaves it there and ends the record. This step reads +156 as a frame
        // number, not as an acceleration.
        if (r.entry == game::F_0607698C) {
            EXPECT_EQ(f.get16(E + 180), r.counter_after);
            EXPECT_EQ(f.get16(E + 84), 0u);
            EXPECT_EQ(f.get8(E + 87), 7u) << "the low byte of +156";
        } else {
            EXPECT_EQ(f.get8(E + 87), 3u);
        }
        f.expect_ram_only({{E, E + 212}});
    }
}

// The new position is the owner's plus the offset at +136: 0x00600000 + 0xFFFF0000 = 0x005F0000.
// The attached step ends without moving when the parent is freed, is ending, or its own animation
// is over. The riding step ignores the owner's state, moves even on the call that ends it, and
// copies the owner's byte at +261.
TEST(ObjectSteps, FollowingTheOwner) {
    constexpr uint32_t P = 0x060C2000;
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t run, state;
        uint8_t finished;
        bool follows;
        uint16_t state_after;
    } rows[] = {
        {"attached, parent running", game::F_06076328, 2, 1, 0, true, 1},
        {"attached, parent ending", game::F_06076328, 2, 2, 0, false, 2},
        {"attached, parent freed", game::F_06076328, 0, 1, 0, false, 2},
        {"attached, animation finished", game::F_06076328, 2, 0, 1, false, 2},
        {"riding, owner freed", game::F_06078BB6, 0, 3, 0, true, 1},
        {"riding, animation finished", game::F_06078BB6, 2, 1, 1, true, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.put16(E + 2, 1);
        f.put32(E + 8, P);
        f.put8(E + 88, r.finished);
        f.put32(E + 124, 0x11);
        f.put32(E + 128, 0x22);
        f.put32(E + 132, 0x33);
        f.put32(E + 136, 0x00010000);
        f.put32(E + 140, 0xFFFF0000);
        f.put32(E + 144, 0x00030000);
        f.put16(P + 0, r.run);
        f.put16(P + 2, r.state);
        f.put32(P + 124, 0x00500000);
        f.put32(P + 128, 0x00600000);
        f.put32(P + 132, 0x00700000);
        f.put8(P + 261, 0x5A);
        f.c.r[4] = E;
        f.run(r.entry);
        EXPECT_EQ(gt_hex(f.get32(E + 124)), gt_hex(r.follows ? 0x00510000 : 0x11));
        EXPECT_EQ(gt_hex(f.get32(E + 128)), gt_hex(r.follows ? 0x005F0000 : 0x22));
        EXPECT_EQ(gt_hex(f.get32(E + 132)), gt_hex(r.follows ? 0x00730000 : 0x33));
        EXPECT_EQ(f.get16(E + 2), r.state_after);
        EXPECT_EQ(f.get8(E + 261), r.entry == game::F_06078BB6 ? 0x5Au : 0u);
    }
}

// Steps 27 and 28 lower the lifetime at +182 and end once it is negative: 1 becomes 0 and the
// object moves and grows, 0 becomes 0xFFFF and it ends with position and scale untouched. They
// differ at +44, which step 27 clears while running. Step 59 counts at +180 instead and moves even
// as it ends.
TEST(ObjectSteps, ModelAndFixedFrameSteps) {
    struct row {
        const char *name;
        uint32_t entry;
        int16_t life, counter;
        uint8_t facing;
        bool moved;
        uint16_t state, life_after, priority, scale;
    } rows[] = {
        {"step 27 running", game::F_0607AED4, 1, 0, 1, true, 1, 0, 0, 0x110},
        {"step 27 runs out", game::F_0607AED4, 0, 0, 0, false, 2, 0xFFFF, 9, 0x100},
        {"step 28 keeps the priority", game::F_0607AF38, 5, 0, 0, true, 1, 4, 9, 0x110},
        {"step 28 runs out", game::F_0607AF38, 0, 0, 1, false, 2, 0xFFFF, 9, 0x100},
        {"step 59 counting", game::F_0607B582, 0, 0, 1, true, 1, 0, 9, 0x100},
        {"step 59 gone negative", game::F_0607B582, 0, -1, 0, true, 2, 0, 9, 0x100},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.put16(E + 2, 1);
        f.put16(E + 182, (uint16_t)r.life);
        f.put16(E + 180, (uint16_t)r.counter);
        f.put8(E + 187, r.facing);
        f.put16(E + 44, 9);
        f.put16(E + 164, 0x100);
        f.put32(E + 156, 0x00000010);
        f.put8(E + 116, 0xFF);
        f.put32(E + 124, 0x00100000);
        f.put32(E + 128, 0x00200000);
        f.put32(E + 132, 0x00300000);
        f.put32(E + 136, 0x00010000);
        f.put32(E + 140, 0x00020000);
        f.put32(E + 144, 0x00030000);
        f.c.r[4] = E;
        f.run(r.entry);
        const uint32_t x = r.facing ? 0x000F0000 : 0x00110000;
        EXPECT_EQ(gt_hex(f.get32(E + 124)), gt_hex(r.moved ? x : 0x00100000));
        EXPECT_EQ(gt_hex(f.get32(E + 132)), gt_hex(r.moved ? 0x00330000 : 0x00300000));
        EXPECT_EQ(f.get16(E + 2), r.state);
        EXPECT_EQ(f.get16(E + 44), r.priority);
        EXPECT_EQ(f.get16(E + 164), r.scale);
        if (r.entry == game::F_0607B582) {
            EXPECT_EQ(f.get8(E + 116), 0u);
            EXPECT_EQ(f.get16(E + 84), 1u);
            EXPECT_EQ(f.get8(E + 87), 0x10u);
            // A counter that is already negative stays as it is, so it cannot wrap round to
            // positive values.
            EXPECT_EQ(f.get16(E + 180), (uint16_t)(r.counter < 0 ? r.counter : r.counter - 1));
        } else {
            EXPECT_EQ(f.get16(E + 182), r.life_after);
        }
        f.expect_ram_only({{E, E + 320}});
    }
}

}  // namespace
