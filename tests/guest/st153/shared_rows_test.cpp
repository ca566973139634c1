// The stage's rows that run other modules' code: each reaches the routine it names (the parameter
// block it installs, the field it stores, the register it returns, where it jumps).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/module.h"
#include "harness/guest_fixture.h"

namespace {

// Guest address of the 440-byte actor record. The entries below that use a record take it in R4,
// except 0609D8A0, which finds it in R14.
constexpr uint32_t ACTOR = 0x060C1000u;

TEST(St153SharedRows, ParameterBlocksAndScale) {
    struct row {
        const char *name;
        uint32_t entry, params;
        bool keeps_place;
    };
    // The block's address must end up in the record's PARAMS. Of these six entries only 0609C3A6
    // also copies X and HEIGHT, to offsets 216 and 224.
    const row rows[] = {
        {"0609A69C", 0x0609A69C, 0x0609370C, false},
        {"0609BD9C", 0x0609BD9C, 0x0609420C, false},
        {"0609C0C6", 0x0609C0C6, 0x0609418C, false},
        {"0609C0F0", 0x0609C0F0, 0x0609418C, false},
        {"0609C3A6 (keeps its place too)", 0x0609C3A6, 0x0609424C, true},
        {"0609C660 (the flyer)", 0x0609C660, 0x060939CC, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st153_module};
        f.fill(ACTOR, ACTOR + 440, 0);
        // Two different non-zero places in a zeroed record: a copy at 216 or 224 can then be told
        // from no copy, and X from HEIGHT.
        f.put32(ACTOR + act::X, 0x00123456);
        f.put32(ACTOR + act::HEIGHT, 0x00654321);
        f.c.r[4] = ACTOR;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::PARAMS)), gt_hex(w.params));
        EXPECT_EQ(f.get16(ACTOR + act::SCALE), 0x0100u);
        EXPECT_EQ(gt_hex(f.get32(ACTOR + 216)), gt_hex(w.keeps_place ? 0x00123456u : 0u));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + 224)), gt_hex(w.keeps_place ? 0x00654321u : 0u));
        EXPECT_TRUE(f.calls.empty());
    }
}

// The small exits: R0 = 0, the halfword store, the re-run flag cleared with R4 = R14, the reaction jump.
TEST(St153SharedRows, Exits) {
    {
        guest_fixture f{&st153_module};
        f.run(0x0609E708);
        EXPECT_EQ(f.c.r[0], 0u);
    }
    {
        guest_fixture f{&st153_module};
        // Filled with ones so that a store wider than a halfword would show in the byte after
        // SCALE.
        f.fill(ACTOR, ACTOR + 440, 0xFF);
        f.c.r[4] = ACTOR;
        // R0 is the offset and R4 the base of the store. R2 holds 0x12340100, of which only the
        // low half, 0x0100, may reach memory.
        f.c.r[0] = act::SCALE;
        f.c.r[2] = 0x12340100;
        f.run(0x0609DFD6);
        EXPECT_EQ(gt_hex(f.get16(ACTOR + act::SCALE)), "00000100");
        EXPECT_EQ(f.get8(ACTOR + act::SCALE + 2), 0xFFu);
    }
    {
        guest_fixture f{&st153_module};
        f.fill(ACTOR, ACTOR + 440, 0);
        f.put8(ACTOR + act::RERUN, 1);
        f.c.r[14] = ACTOR;
        // The stack grows downward, so PR, pushed last, lies on top and is popped first, then R14:
        // two longwords, hence the rise of 8.
        f.push_arg(ACTOR);            // R14, pushed first
        f.push_arg(SH2_SENTINEL_PR);  // PR
        const uint32_t sp = f.c.r[15];
        EXPECT_EQ(f.run_raw(0x0609D8A0), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], sp + 8) << "the two words popped";
        EXPECT_EQ(f.get8(ACTOR + act::RERUN), 0u);
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(ACTOR));
    }
    {
        guest_fixture f{&st153_module};
        f.fill(ACTOR, ACTOR + 440, 0);
        f.put8(ACTOR + 275, 7);
        f.stub(game::F_06069540);
        f.c.r[4] = ACTOR;
        f.run(0x0609D8AE);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[0], 7u) << "the reaction byte in R0";
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(ACTOR));
    }
}

// The flyer's descent: the height moves by its speed; on or below the floor (signed) the landing.
TEST(St153SharedRows, Descent) {
    struct row {
        const char *name;
        uint32_t height, speed, floor;
        bool lands;
    };
    // Heights grow downward, so a negative height lies above floor 0. In the first row 0xFFF00000
    // + 0x00010000 = 0xFFF10000, which an unsigned compare would take for below the floor. The
    // second row wraps to exactly 0 and must land, as equality counts.
    const row rows[] = {
        {"above the floor", 0xFFF00000u, 0x00010000u, 0x00000000u, false},
        {"reaches the floor", 0xFFFF0000u, 0x00010000u, 0x00000000u, true},
        {"below a raised floor", 0xFFE00000u, 0x00000000u, 0xFFD00000u, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st153_module};
        f.fill(ACTOR, ACTOR + 440, 0);
        f.put32(ACTOR + act::HEIGHT, w.height);
        f.put32(ACTOR + act::VHEIGHT, w.speed);
        f.put32(ACTOR + act::FLOOR, w.floor);
        f.stub(game::F_0606ACC0);
        f.c.r[4] = ACTOR;
        f.run(0x0609C97C);
        // The sum is kept even on landing: the third row stays at 0xFFE00000 although its floor is
        // 0xFFD00000, as nothing before the stubbed landing call moves it to the floor.
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::HEIGHT)), gt_hex(w.height + w.speed));
        ASSERT_EQ(f.calls.size(), w.lands ? 1u : 0u);
        if (w.lands) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(ACTOR));
        }
    }
}

}  // namespace
