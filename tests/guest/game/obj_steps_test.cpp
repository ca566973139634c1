// The effect object steps GAME.BIN shares with VS.BIN: motion, the end tests and the countdown.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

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

TEST(EffectSteps, MotionAndEnd) {
    const step_case rows[] = {
        {"accelerated, facing 0", game::F_060761FC, 0, 0, 0, 0, 0x00111000, 0x00222000, 0x00333007, 0x00011000,
         0x00022000, 0x00033007, 1, 0},
        {"accelerated, mirrored, finished", game::F_060761FC, 1, 1, 0, 0, 0x000EF000, 0x00222000, 0x00333007,
         0x00011000, 0x00022000, 0x00033007, 2, 0},
        {"falling, mirrored X still adds", game::F_0607651C, 1, 0, 0x00300000, 0, 0x00110000, 0x00222000,
         0x00330000, 0x00010000, 0x00022000, 0x00030000, 1, 0},
        {"falling, below the floor", game::F_0607651C, 0, 0, 0x00221FFF, 0, 0x00110000, 0x00222000, 0x00330000,
         0x00010000, 0x00022000, 0x00030000, 2, 0},
        {"falling, on the floor", game::F_0607651C, 0, 0, 0x00222000, 0, 0x00110000, 0x00222000, 0x00330000,
         0x00010000, 0x00022000, 0x00030000, 1, 0},
        {"fixed frame, counting", game::F_0607698C, 1, 0, 0, 0, 0x000F0000, 0x00220000, 0x00330000, 0x00010000,
         0x00020000, 0x00030000, 1, 0xFFFF},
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

}  // namespace
