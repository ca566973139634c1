// Kind B's set-up and action setters: the fields each writes, the calls with their return points, the
// gauge moves' refusal; motion mode 26's step.
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"
#include "stage/kind_b_setter_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// The setters are held (guest/common/stage_held_st091_kind_b_setters.cpp): the cases every holder
// runs, here in place.
TEST(St091KindBSetters, FieldsByRow) {
    kind_b_setter_cases::fields_by_row(&st091_module, 0);
}

TEST(St091KindBSetters, CallsAndReturnPoints) {
    kind_b_setter_cases::calls_and_return_points(&st091_module, 0);
}

// The gauge moves with too little gauge change nothing; 0609E34E ends through 0609E36E (R0 = 120,
// R4 = 0); the set-up; mode 26.
TEST(St091KindBSetters, GaugeRefusalSetUpAndModeTwentySix) {
    for (const uint32_t e : {0x0609E5F0u, 0x0609E62Cu}) {
        SCOPED_TRACE(gt_hex(e));
        guest_fixture f(&st091_module);
        f.fill(A, A + 440, 0xEE);
        f.stub_ret(game::F_0606D428, 0x101);
        f.c.r[4] = A;
        f.run(e);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[5], 0x100u);
        f.expect_ram_only({});
    }
    struct set_up {
        uint32_t entry, params;
    };
    for (const set_up &k : {set_up{st091::F_0609D658, 0x0609390C}, set_up{st091::F_0609E254, 0x0609414C},
                            set_up{0x060A05BC, 0x0609404C}}) {
        SCOPED_TRACE(gt_hex(k.entry));
        guest_fixture s(&st091_module);
        s.fill(A, A + 440, 0);
        s.c.r[4] = A;
        s.run(k.entry);
        EXPECT_EQ(gt_hex(s.get32(A + act::PARAMS)), gt_hex(k.params));
        EXPECT_EQ(s.get16(A + act::SCALE), 0x100u);
    }

    struct row {
        const char *name;
        uint8_t frame, facing;
        int8_t end;
        uint32_t x_after;
        bool stands;
    };
    const row rows[] = {
        {"frame 0 forward", 0, 0, 0, 0x01020000, false},
        {"frame 1 facing left", 1, 1, 0, 0x00FE0000, false},
        {"frame 2 stays", 2, 0, 0, 0x01000000, false},
        {"frame 3 back", 3, 0, 0, 0x00FE0000, false},
        {"frame 3 facing left: back", 3, 1, 0, 0x01020000, false},
        {"the end first", 0, 0, 1, 0x01000000, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st091_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, (uint8_t)w.end);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::VX, 0x00020000);
        f.stub(game::F_0606AA00);
        f.c.r[4] = A;
        f.run(0x0609E6A4);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(f.calls.size(), w.stands ? 1u : 0u);
    }
}

}  // namespace
