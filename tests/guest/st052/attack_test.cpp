// The computer control's attack decision: the roll, the depth line, the jump window, the ladder by the
// random bit and the distance, the rules by height, and the turn call after a pair.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

constexpr uint32_t CTL = 0x060C3000u, A = 0x060C3400u, OPP = 0x060C3800u;

TEST(St052Attack, PadPairByDistanceHeightAndDraws) {
    struct row {
        const char *name;
        uint32_t roll;
        int32_t dx, dz;        // opponent X and depth from the actor's
        int32_t a_air, o_air;  // height above the floor (negative = in the air)
        std::vector<uint32_t> draws;
        uint16_t held, pressed;  // 0xFFFF: not written
        bool turn;
    };
    // clang-format off
    const row rows[] = {
        {"the roll fails", 0, 0x100000, 0, 0, 0, {}, 0xFFFF, 0xFFFF, false},
        {"off the depth line", 1, 0x100000, 0x100001, 0, 0, {}, 0xFFFF, 0xFFFF, false},
        {"depth 0x100000 still decides, bit 0, close", 1, 0x100000, -0x100000, 0, 0, {2}, 0x20, 1, true},
        {"bit 1, close", 1, 0x100000, 0, 0, 0, {3}, 0, 1, true},
        {"bit 0, 0x200000 to the left: low toward", 1, -0x280000, 0, 0, 0, {0}, 0x60, 1, true},
        {"bit 1, 0x200000", 1, 0x200000, 0, 0, 0, {1}, 0, 4, true},
        {"bit 0, 0x300000", 1, 0x300000, 0, 0, 0, {0}, 0x20, 4, true},
        {"bit 1, 0x3FFFFF toward +X", 1, 0x3FFFFF, 0, 0, 0, {1}, 0x80, 1, true},
        {"bit 0, 0x400000", 1, 0x400000, 0, 0, 0, {0}, 0xA0, 4, true},
        {"bit 1, 0x4FFFFF", 1, 0x4FFFFF, 0, 0, 0, {1}, 0x80, 4, true},
        {"both on the floor far: nothing", 1, 0x500000, 0, 0, 0, {0}, 0xFFFF, 0xFFFF, false},
        {"the jump window's draw", 1, 0x900000, 0, 0, 0, {0x10}, 0x90, 0xFFFF, false},
        {"the window's failed draw, then the second", 1, 0x900000, 0, 0, 0, {1, 0}, 0xFFFF, 0xFFFF, false},
        {"0x800000 is outside the window", 1, 0x800000, 0, 0, 0, {0}, 0xFFFF, 0xFFFF, false},
        {"opponent in the air, close", 1, 0x100000, 0, 0, -0x100000, {}, 0xA0, 1, true},
        {"opponent in the air, 0x300000", 1, 0x300000, 0, 0, -0x100000, {}, 0, 4, true},
        {"opponent high in the air", 1, 0x500000, 0, 0, -0x700000, {}, 0x20, 4, true},
        {"the actor higher", 1, 0x200000, 0, -0x100000, 0, {}, 0x20, 1, true},
        {"both in the air, the opponent higher", 1, -0x500000, 0, -0x100000, -0x300000, {}, 0, 4, true},
        {"both in the air, far", 1, 0x600000, 0, -0x100000, -0x300000, {}, 0xFFFF, 0xFFFF, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st052_module};
        f.fill(CTL, CTL + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(OPP, OPP + 440, 0);
        f.put32(CTL + ctl::ACTOR, A);
        f.put32(CTL + ctl::OPPONENT, OPP);
        const uint32_t floor = 0x00800000;
        f.put32(A + act::FLOOR, floor);
        f.put32(OPP + act::FLOOR, floor);
        f.put32(A + act::HEIGHT, floor + (uint32_t)w.a_air);
        f.put32(OPP + act::HEIGHT, floor + (uint32_t)w.o_air);
        f.put32(A + act::X, 0x02000000);
        f.put32(OPP + act::X, 0x02000000u + (uint32_t)w.dx);
        f.put32(A + act::DEPTH, 0x00400000);
        f.put32(OPP + act::DEPTH, 0x00400000u + (uint32_t)w.dz);
        f.put16(A + act::HELD, 0xFFFF);
        f.put16(A + act::PRESSED, 0xFFFF);
        f.stub_ret(game::F_0606EF58, w.roll ? 0x101 : 0x100);
        f.stub(game::F_0606EEFE);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        if (w.draws.size() == 1) f.random_script({w.draws[0]});
        if (w.draws.size() == 2) f.random_script({w.draws[0], w.draws[1]});
        f.c.r[4] = CTL;
        f.run(st052::F_0609C528);
        EXPECT_EQ(f.get16(A + act::HELD), w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed);
        const auto turns = calls_to(f, game::F_0606EEFE);
        ASSERT_EQ(turns.size(), w.turn ? 1u : 0u);
        if (w.turn) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(OPP));
            EXPECT_EQ(gt_hex(turns[0].pr), "0609C7E8");
        }
        EXPECT_EQ(calls_to(f, k0::F_06012336).size(), w.draws.size()) << "the draws in order";
    }
}

}  // namespace
