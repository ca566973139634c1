// The rush fighter's action starters: its dash (motion mode 19) its own, the others another stage's
// fighter kind B's held 0x20C0 lower (the cases every holder runs), and the stores of all eight.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/st153/module.h"
#include "stage/fighter_b_setters_cases.h"

namespace {

const stage_fighter_b_setters K{&st153_module, 0u - 0x20C0u, false, false};

TEST(St153RushStarters, ReturnPoints) {
    stage_fighter_b_setters_cases::return_points(K);
}
TEST(St153RushStarters, TailRegister) {
    stage_fighter_b_setters_cases::tail_register(K);
}

// Action, motion mode, stance, then the speeds and other longwords each starter writes; every other
// longword of the record keeps its bytes. The low attacks end in the facing routine.
TEST(St153RushStarters, Stores) {
    constexpr uint32_t A = 0x060C1004u, FLOOR = 0x00520000u;
    struct field {
        uint32_t off, value;
    };
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, motion, stance;
        std::vector<field> longs;
        bool face;
    };
    const row rows[] = {
        {"dash", 0x0609DFDA, 23, 19, 0, {{act::VX, 0x00040000}, {act::VHEIGHT, 0}, {act::CARRY, 0}}, false},
        {"back hop",
         0x0609E010,
         24,
         21,
         0,
         {{act::VX, 0xFFFC0000}, {act::VHEIGHT, 0xFFFD0000}, {act::AHEIGHT, 0x00004000}},
         false},
        {"idle special", 0x0609E04A, 32, 26, 0, {{act::VX, 0x00028000}, {act::CARRY, 0}}, false},
        {"reaction 184 on the floor", 0x0609E07C, 184, 2, 0, {{act::HEIGHT, FLOOR}, {act::CARRY, 0}}, false},
        {"low attack 168", 0x0609E0B0, 168, 27, 1, {{act::VX, 0x00038000}}, true},
        {"low attack 171", 0x0609E120, 171, 27, 1, {{act::VX, 0x00030000}}, true},
        {"low attack 169", 0x0609E158, 169, 28, 0, {{act::VX, 0x00040000}, {act::AX, 0xFFFFC000}}, true},
        {"rush", 0x0609E196, 216, 29, 0, {{act::VX, 0x00080000}, {act::CARRY, 0}}, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st153_module);
        f.fill(A, A + 440, 0xEE);
        f.put32(A + act::FLOOR, FLOOR);
        for (uint32_t s : {stg::F_0606C62E, stg::F_0606C5F0, stg::F_0606C612, stg::F_0606C66E}) f.stub(s);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
        std::vector<ram_range> ranges = {{A + act::ACTION, A + act::ACTION + 1},
                                         {A + act::MOTION, A + act::MOTION + 1},
                                         {A + act::CROUCH, A + act::CROUCH + 1}};
        for (const field &x : w.longs) {
            EXPECT_EQ(gt_hex(f.get32(A + x.off)), gt_hex(x.value)) << x.off;
            ranges.push_back({A + x.off, A + x.off + 4});
        }
        f.expect_ram_only(ranges);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls.back().addr == stg::F_0606C66E, w.face);
        EXPECT_EQ((w.entry == 0x0609E0B0 || w.entry == 0x0609E120 || w.entry == 0x0609E158),
                  f.calls.front().addr == stg::F_0606C62E);
    }
}

}  // namespace
