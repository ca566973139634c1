// The computer player of VS.BIN's fighter kind 9B480: the pad words, done flags, turns and draws of
// its move chooser, by the action, the chance test, the distances, the floors and the draws.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the routine at F_0609F3D8 on two fighter records in scratch memory and checks the pad
// words, done flags, turn and random draws it leaves behind. A duel row holds one situation with
// its expected outcome, and run_duel builds a new fixture from it, so no row depends on an earlier
// one. The absolute value, the random generator, the chance test and the turn are stubbed, which
// leaves the row in control of the path taken.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x400;
constexpr uint32_t BASE_X = 0x1000000;
constexpr uint16_t KEPT = 0xFFFF;  // a pad word the routine did not write
constexpr int32_t PX = 0x10000;    // one pixel

// Rows fill the fields by position, so a new field belongs at the end with a default, as own_vz
// has. The rows here leave own_vz at 0, and the action 168 rows vary the opponent's depth against
// it instead.
struct duel {
    const char *name;
    uint8_t action, facing;
    // Positions are signed with 16 fraction bits, and a smaller y is higher: own_y of -20 * PX
    // puts the fighter 20 pixels above its floor.
    int32_t own_y, own_z, opp_dx, opp_y, opp_z;  // own y above its floor 0; the opponent at own x + opp_dx
    int16_t gauge;
    uint8_t chance;
    // The list is input and expectation at once, since its length must equal the number of draws
    // made: a row with {1, 1, 0} fails if the routine draws only twice.
    std::vector<uint32_t> draws;  // the generator's values in order (0xFFFF after them)
    uint16_t held, pressed, changed;
    std::vector<uint32_t> flags;  // offsets of the done flags set
    bool turned;
    int32_t own_vz = 0;  // the fighter's long +144
};

void run_duel(const duel &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&vs_module);
    // The stub copies only the pointers, so the checks after the run still see the count it
    // raised.
    auto values = std::make_shared<std::vector<uint32_t>>(r.draws);
    auto drawn = std::make_shared<int>(0);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_06012336, [values, drawn](sh2_ctx &c) {
        c.r[0] = (size_t)*drawn < values->size() ? (*values)[*drawn] : 0xFFFFu;
        // Counted even past the end of the list, so a surplus draw gets 0xFFFF and then fails the
        // count check.
        ++*drawn;
    });
    f.put32(CTL + 8, ME);
    f.put32(CTL + 16, OP);
    f.put32(ME + act::X, BASE_X);
    f.put32(ME + act::FLOOR, 0);
    f.put32(ME + act::HEIGHT, (uint32_t)r.own_y);
    f.put32(ME + act::DEPTH, (uint32_t)r.own_z);
    f.put32(ME + act::VDEPTH, (uint32_t)r.own_vz);
    // Adding as unsigned lets a negative offset wrap to the right place: 0x1000000 plus -10 pixels
    // (0xFFF60000) is 0x00F60000, or 246.0.
    f.put32(OP + act::X, BASE_X + (uint32_t)r.opp_dx);
    f.put32(OP + act::FLOOR, 0);
    f.put32(OP + act::HEIGHT, (uint32_t)r.opp_y);
    f.put32(OP + act::DEPTH, (uint32_t)r.opp_z);
    f.put8(ME + act::FACING, r.facing);
    f.put8(ME + act::ACTION, r.action);
    f.put16(ME + act::GAUGE, (uint16_t)r.gauge);
    for (uint32_t w : {418u, 420u, 422u}) f.put16(ME + w, KEPT);
    f.stub_ret(vs::F_06070050, r.chance);
    f.stub(vs::F_0606FFF6);
    f.c.r[4] = CTL;
    f.run(vs::F_0609F3D8);
    EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(f.get16(ME + act::CHANGED)), gt_hex(r.changed));
    for (uint32_t s = 0; s < 24; ++s) {
        // Done flags lie four bytes apart from 290, so 322 is slot 8 and 354 is slot 16. Checking
        // 24 slots also catches a flag set in the wrong one.
        const uint32_t off = 290 + 4 * s;
        bool want = false;
        for (uint32_t x : r.flags) want |= x == off;
        EXPECT_EQ(f.get8(ME + off), want ? 1u : 0u) << "slot " << s;
    }
    bool chance = false, turned = false;
    for (const call_rec &c : f.calls) {
        if (c.addr == vs::F_06070050) {
            chance = true;
            EXPECT_EQ(c.r[4], ME);
        }
        if (c.addr == vs::F_0606FFF6) {
            turned = true;
            EXPECT_EQ(c.r[4], ME);
            EXPECT_EQ(c.r[5], OP);
        }
    }
    // Actions 218 and 168 decide without the chance routine, and so does action 57 beyond 192.0,
    // but not at exactly 192.0. The signed comparison fits because the action 57 rows place the
    // opponent at greater x.
    const bool before_chance = r.action == 218 || r.action == 168 || (r.action == 57 && r.opp_dx > 192 * PX);
    EXPECT_EQ(chance, !before_chance);
    EXPECT_EQ(turned, r.turned);
    EXPECT_EQ(*drawn, (int)r.draws.size());
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
}

constexpr int32_t AIR = -200 * PX;  // well above the floor

// Pairs of rows sit on either side of a limit. At 193.0 on the floor, gauge 63 holds 4 with no
// draw, while gauge 64 draws once and a 0 sets slot 8. In the {1, 0} rows the first roll fails and
// the second passes, which at 10.0 gives 0x80 or 0x40 by the opponent's side.
TEST(VsKind9B480Cpu, BeforeTheChanceAndTheFarTests) {
    // clang-format off
    const duel rows[] = {
        {"action 57 beyond 192.0: held 4", 57, 0, 0, 0, 193 * PX, 0, 0, 100, 0, {}, 4, KEPT, KEPT, {}, false},
        {"action 57 at 192.0: the chance test, refused", 57, 0, 0, 0, 192 * PX, 0, 0, 100, 0, {}, KEPT, KEPT, KEPT, {}, false},
        {"action 218, own lower: 16", 218, 0, 0, 0, 10 * PX, -10 * PX, 0, 0, 0, {}, 16, KEPT, KEPT, {}, false},
        {"action 218, own higher: 32", 218, 0, -20 * PX, 0, 10 * PX, 0, 0, 0, 0, {}, 32, KEPT, KEPT, {}, false},
        {"action 168, own +144 equal to the opponent's depth: 32", 168, 0, 0, 0, 10 * PX, 0, 0, 0, 0, {}, 32, KEPT, KEPT, {}, false},
        {"action 168, own +144 behind it: 16", 168, 0, 0, 0, 10 * PX, 0, PX, 0, 0, {}, 16, KEPT, KEPT, {}, false},
        {"the chance refused: nothing", 0, 0, 0, 0, 10 * PX, 0, 0, 0, 0, {}, KEPT, KEPT, KEPT, {}, false},
        {"far, on the floor, gauge 63: held 4", 0, 0, 0, 0, 193 * PX, 0, 0, 63, 1, {}, 4, KEPT, KEPT, {}, false},
        {"far, gauge exactly 64: the slot 8 roll", 0, 0, 0, 0, 193 * PX, 0, 0, 64, 1, {0}, KEPT, KEPT, 4, {322}, true},
        {"far, off the floor, gauge 0: the slot 8 roll", 0, 0, -PX, 0, 193 * PX, 0, 0, 0, 1, {32}, KEPT, KEPT, 4, {322}, true},
        {"beyond 256.0: the far roll", 0, 0, 0, 0, 300 * PX, 0, 0, 100, 1, {1, 0}, 0, 4, KEPT, {}, true},
        {"near: the aimed roll toward greater x", 0, 0, 0, 0, 10 * PX, 0, 0, 0, 1, {1, 0}, 0x80, 1, KEPT, {}, true},
        {"near: the aimed roll toward smaller x", 0, 0, 0, 0, -10 * PX, 0, 0, 0, 1, {1, 0}, 0x40, 1, KEPT, {}, true},
    };
    // clang-format on
    for (const duel &r : rows) run_duel(r);
}

// The band needs the fighter on its floor and a distance strictly between 160.0 and 224.0; rows at
// either limit go on to the ladder and use three draws. Own and opponent depth move together to
// keep the depth gap at 0. Facing picks slot 10 or 11, and the depth picks the changed word.
TEST(VsKind9B480Cpu, DepthLineBand) {
    // clang-format off
    const duel rows[] = {
        {"depth 0, facing 0: slot 10, changed 2", 0, 0, 0, 0, 180 * PX, 0, 0, 0, 1, {1}, KEPT, KEPT, 2, {330}, true},
        {"depth 96.0, facing 1: slot 11, changed 1", 0, 1, 0, 96 * PX, 180 * PX, 0, 96 * PX, 0, 1, {1}, KEPT, KEPT, 1, {334}, true},
        {"depth 192.0: changed 4", 0, 0, 0, 192 * PX, 180 * PX, 0, 192 * PX, 0, 1, {1}, KEPT, KEPT, 4, {330}, true},
        {"depth 50.0: changed kept", 0, 0, 0, 50 * PX, 180 * PX, 0, 50 * PX, 0, 1, {1}, KEPT, KEPT, KEPT, {330}, true},
        {"own off the floor: no band", 0, 0, -PX, 0, 200 * PX, 0, 0, 0, 1, {1, 1}, KEPT, KEPT, KEPT, {}, false},
        {"exactly 160.0: the ladder's 256.0 rung", 0, 0, 0, 0, 160 * PX, 0, 0, 0, 1, {1, 1, 1}, 0, 1, KEPT, {}, true},
        {"exactly 224.0: the ladder's 256.0 rung", 0, 0, 0, 0, 224 * PX, 0, 0, 100, 1, {1, 1, 1}, 0, 1, KEPT, {}, true},
    };
    // clang-format on
    for (const duel &r : rows) run_duel(r);
}

// The leading {1, 1} are two failed rolls, which let a row reach the depth gap and the ladder. At
// 130.0 a third draw of 4 passes and holds 0x90, the 0x80 toward greater x plus 0x10, while a 1
// fails and gives held 0, pressed 1. At exactly 128.0 that third draw is not made.
TEST(VsKind9B480Cpu, DepthGapAndFloorLadder) {
    // clang-format off
    const duel rows[] = {
        {"depth gap 17.0, on the floor: held 0x20, pressed 4", 0, 0, 0, 0, 10 * PX, 0, 17 * PX, 0, 1, {1, 1, 0}, 0x20, 4, KEPT, {}, true},
        {"depth gap 17.0, the roll fails", 0, 0, 0, 0, 10 * PX, 0, 17 * PX, 0, 1, {1, 1, 1}, KEPT, KEPT, KEPT, {}, false},
        {"depth gap 17.0 beyond 256.0: nothing", 0, 0, 0, 0, 300 * PX, 0, 17 * PX, 100, 1, {1, 1, 1, 0}, KEPT, KEPT, KEPT, {}, false},
        {"depth gap 17.0, own in the air: nothing", 0, 0, -PX, 0, 10 * PX, 0, 17 * PX, 0, 1, {1, 1}, KEPT, KEPT, KEPT, {}, false},
        {"depth gap exactly 16.0: the ladder, under 64.0 aimed 4", 0, 0, 0, 0, 10 * PX, 0, 16 * PX, 0, 1, {1, 1}, 0x80, 4, KEPT, {}, true},
        {"130.0: the jump roll toward greater x", 0, 0, 0, 0, 130 * PX, 0, 0, 0, 1, {1, 1, 4}, 0x90, KEPT, KEPT, {}, false},
        {"130.0: the jump toward smaller x", 0, 0, 0, 0, -130 * PX, 0, 0, 0, 1, {1, 1, 0}, 0x50, KEPT, KEPT, {}, false},
        {"130.0, the jump roll fails: held 0, pressed 1", 0, 0, 0, 0, 130 * PX, 0, 0, 0, 1, {1, 1, 1}, 0, 1, KEPT, {}, true},
        {"exactly 128.0: no jump roll, held 0, pressed 1", 0, 0, 0, 0, 128 * PX, 0, 0, 0, 1, {1, 1}, 0, 1, KEPT, {}, true},
        {"100.0: held 0x20, pressed 4", 0, 0, 0, 0, 100 * PX, 0, 0, 0, 1, {1, 1}, 0x20, 4, KEPT, {}, true},
        {"300.0, facing 0: slot 12, changed 4", 0, 0, 0, 0, 300 * PX, 0, 0, 100, 1, {1, 1, 1, 1, 0}, KEPT, KEPT, 4, {338}, true},
        {"300.0, facing 1: slot 13", 0, 1, 0, 0, 300 * PX, 0, 0, 100, 1, {1, 1, 1, 1, 0}, KEPT, KEPT, 4, {342}, true},
        {"exactly 256.0: aimed 4", 0, 0, 0, 0, 256 * PX, 0, 0, 100, 1, {1, 1, 1}, 0x80, 4, KEPT, {}, true},
        {"600.0: nothing", 0, 0, 0, 0, 600 * PX, 0, 0, 100, 1, {1, 1, 1, 1}, KEPT, KEPT, KEPT, {}, false},
    };
    // clang-format on
    for (const duel &r : rows) run_duel(r);
}

// At 200.0 above and 50.0 away, a third draw of 0 sets slot 16 and changed 1 without a turn; if
// the third and fourth draws both fail, the fighter turns and gets held 0x20, pressed 4. With both
// in the air and the own fighter lower, 50.0 sets slot 12 or 13 by facing, and 128.0 is already
// too far.
TEST(VsKind9B480Cpu, AirAndHeightSteps) {
    // clang-format off
    const duel rows[] = {
        {"opponent in the air, 50.0 and 50.0: slot 4", 0, 0, 0, 0, 50 * PX, -50 * PX, 0, 0, 1, {1, 1}, KEPT, KEPT, KEPT, {306}, true},
        {"opponent in the air, 100.0 and 100.0: aimed 4", 0, 0, 0, 0, 100 * PX, -100 * PX, 0, 0, 1, {1, 1}, 0x80, 4, KEPT, {}, true},
        {"own above by 200.0 at 50.0: slot 16, changed 1", 0, 0, AIR, 0, 50 * PX, 0, 0, 0, 1, {1, 1, 0}, KEPT, KEPT, 1, {354}, false},
        {"own above by 200.0 at 150.0: slot 16, changed 4", 0, 0, AIR, 0, 150 * PX, 0, 0, 0, 1, {1, 1, 0}, KEPT, KEPT, 4, {354}, false},
        {"own above by 200.0 at 50.0, both rolls fail: held 0x20, pressed 4", 0, 0, AIR, 0, 50 * PX, 0, 0, 0, 1, {1, 1, 1, 1}, 0x20, 4, KEPT, {}, true},
        {"own above by 150.0 at 100.0: held 0x20, pressed 1", 0, 0, -150 * PX, 0, 100 * PX, 0, 0, 0, 1, {1, 1, 1}, 0x20, 1, KEPT, {}, true},
        {"own above by 200.0 at 300.0: held 0, pressed 1", 0, 0, AIR, 0, 300 * PX, 0, 0, 0, 1, {1, 1, 1}, 0, 1, KEPT, {}, true},
        {"own above by 50.0 at 50.0: held 0, pressed 4", 0, 0, -50 * PX, 0, 50 * PX, 0, 0, 0, 1, {1, 1}, 0, 4, KEPT, {}, true},
        {"both in the air, own lower, facing 0: slot 12, changed 1", 0, 0, -20 * PX, 0, 50 * PX, -100 * PX, 0, 0, 1, {1, 1}, KEPT, KEPT, 1, {338}, true},
        {"both in the air, own lower, facing 1: slot 13", 0, 1, -20 * PX, 0, 50 * PX, -100 * PX, 0, 0, 1, {1, 1}, KEPT, KEPT, 1, {342}, true},
        {"both in the air, own lower at 128.0: nothing", 0, 0, -20 * PX, 0, 128 * PX, -100 * PX, 0, 0, 1, {1, 1}, KEPT, KEPT, KEPT, {}, false},
    };
    // clang-format on
    for (const duel &r : rows) run_duel(r);
}

}  // namespace
