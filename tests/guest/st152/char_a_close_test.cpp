// The phased sub-task's close-range decision: the roll and the depth gate, the jump chance, the ground
// choices by the draw's low bit, the distance and the difficulty, and the choices by height.
#include <gtest/gtest.h>

#include <vector>

#include "st152_rig.h"
#include "guest/st152/st152.h"

namespace {

constexpr uint32_t R = 0x060C2000u, A = 0x060C1000u, OPP = 0x060C1400u;
constexpr int32_t F = 0x00800000;  // a floor level

struct rig {
    guest_fixture f{&st152_module};
    rig() {
        st152_runtime(f);
        f.fill(R, R + 36, 0);
        for (uint32_t a : {A, OPP}) f.fill(a, a + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, OPP);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
    }
};

struct row {
    const char *name;
    uint8_t level;  // the difficulty byte
    uint32_t roll;
    int32_t ax, ah, ox, oh, dz;  // both floors at F
    std::vector<uint32_t> draws;
    bool pressed;  // a press (and the turn) happened
    uint16_t held, newly;
};

void check(const row &w) {
    SCOPED_TRACE(w.name);
    rig g;
    g.f.put8(k0::DIFFICULTY, w.level);
    g.f.stub_ret(game::F_0606EF58, w.roll);
    switch (w.draws.size()) {
    case 0: g.f.random_script({}); break;
    case 1: g.f.random_script({w.draws[0]}); break;
    case 2: g.f.random_script({w.draws[0], w.draws[1]}); break;
    default: g.f.random_script({w.draws[0], w.draws[1], w.draws[2]}); break;
    }
    g.f.put32(A + act::X, (uint32_t)w.ax);
    g.f.put32(A + act::HEIGHT, (uint32_t)w.ah);
    g.f.put32(A + act::FLOOR, (uint32_t)F);
    g.f.put32(A + act::DEPTH, (uint32_t)w.dz);
    g.f.put32(OPP + act::X, (uint32_t)w.ox);
    g.f.put32(OPP + act::HEIGHT, (uint32_t)w.oh);
    g.f.put32(OPP + act::FLOOR, (uint32_t)F);
    g.f.c.r[4] = R;
    g.f.run(0x0609A39C);
    EXPECT_EQ(g.f.draws(), (int)w.draws.size());
    EXPECT_EQ(g.f.get16(A + act::HELD), w.held);
    EXPECT_EQ(g.f.get16(A + act::PRESSED), w.newly);
    const std::vector<call_rec> turn = calls_to(g.f, game::F_0606EEFE);
    ASSERT_EQ(turn.size(), w.pressed ? 1u : 0u);
    if (w.pressed) {
        EXPECT_EQ(turn[0].r[4], A);
        EXPECT_EQ(turn[0].r[5], OPP);
    }
    EXPECT_EQ(calls_to(g.f, game::F_0606EF58).at(0).r[4], A);
    g.f.expect_ram_only({{A + act::HELD, A + act::PRESSED + 2}});
}

TEST(St152CharAClose, GatesAndJump) {
    const row rows[] = {
        {"a failed roll draws nothing", 2, 0x100, 0, F, 0x100000, F, 0, {}, false, 0x1111, 0x2222},
        {"beyond 16.0 in depth", 2, 1, 0, F, 0x100000, F, 0x00100001, {}, false, 0x1111, 0x2222},
        {"16.0 in depth decides", 2, 1, 0, F, 0x100000, F, 0x00100000, {1}, true, 0, 1},
        {"128.0 exactly: no jump draw", 0, 1, 0, F, 0x800000, F, 0, {1}, false, 0x1111, 0x2222},
        {"the jump toward +X holds only", 0, 1, 0, F, 0x900000, F, 0, {0x10}, false, 0x0090, 0x2222},
        {"the jump toward -X", 0, 1, 0x9FFFFF, F, 0, F, 0, {0x20}, false, 0x0050, 0x2222},
        {"no jump, then nothing", 0, 1, 0, F, 0x900000, F, 0, {0x11, 1}, false, 0x1111, 0x2222},
        {"160.0 exactly: no jump draw", 0, 1, 0xA00000, F, 0, F, 0, {0}, false, 0x1111, 0x2222},
    };
    for (const row &w : rows) check(w);
}

TEST(St152CharAClose, GroundChoices) {
    const row rows[] = {
        {"odd, close", 0, 1, 0, F, 0x1F0000, F, 0, {1}, true, 0, 1},
        {"odd, below 48", 0, 1, 0, F, 0x2F0000, F, 0, {1}, true, 0, 4},
        {"odd, below 64, toward +X", 0, 1, 0, F, 0x3F0000, F, 0, {1}, true, 0x80, 1},
        {"odd, below 80, toward -X", 0, 1, 0x4F0000, F, 0, F, 0, {1}, true, 0x40, 4},
        {"odd, 80: nothing", 0, 1, 0, F, 0x500000, F, 0, {1}, false, 0x1111, 0x2222},
        {"even, close, any level", 0, 1, 0, F, 0x1F0000, F, 0, {2}, true, 0x20, 1},
        {"even, level 0, below 80: nothing", 0, 1, 0, F, 0x4F0000, F, 0, {2}, false, 0x1111, 0x2222},
        {"even, level 0, 32 on one floor: nothing", 0, 1, 0, F, 0x200000, F, 0, {2}, false, 0x1111, 0x2222},
        {"even, level 2, 32", 2, 1, 0, F, 0x200000, F, 0, {2}, true, 0xA0, 1},
        {"even, level 2, 48, toward -X", 2, 1, 0x300000, F, 0, F, 0, {2}, true, 0x20, 4},
        {"even, level 2, below 80", 2, 1, 0x4FFFFF, F, 0, F, 0, {2}, true, 0x60, 4},
        {"even, level 2, 80: nothing", 2, 1, 0, F, 0x500000, F, 0, {2}, false, 0x1111, 0x2222},
        {"even, level 1, below 48, first chance", 1, 1, 0, F, 0x2F0000, F, 0, {2, 0x30}, true, 0xA0, 1},
        {"even, level 1, below 48, then the crouch", 1, 1, 0, F, 0x2F0000, F, 0, {2, 1, 0x10}, true, 0x20, 4},
        {"even, level 1, below 64, crouch", 1, 1, 0, F, 0x3F0000, F, 0, {2, 0}, true, 0x20, 4},
        {"even, level 1, below 64, crouch toward", 1, 1, 0, F, 0x3F0000, F, 0, {2, 1, 0x20}, true, 0xA0, 4},
        {"even, level 1, below 64, nothing", 1, 1, 0, F, 0x3F0000, F, 0, {2, 1, 1}, false, 0x1111, 0x2222},
        {"even, level 1, below 80, chance", 1, 1, 0, F, 0x4F0000, F, 0, {2, 0x40}, true, 0xA0, 4},
        {"even, level 1, below 80, nothing", 1, 1, 0, F, 0x4F0000, F, 0, {2, 1}, false, 0x1111, 0x2222},
    };
    for (const row &w : rows) check(w);
}

// Ground choices that give nothing fall to the choices by height; either off its floor skips them.
TEST(St152CharAClose, ByHeight) {
    const row rows[] = {
        {"opponent airborne, close", 0, 1, 0, F, 0x1F0000, F - 0x5F0000, 0, {}, true, 0xA0, 1},
        {"opponent airborne, close and 96 high", 0, 1, 0, F, 0x1F0000, F - 0x600000, 0, {}, true, 0, 4},
        {"opponent airborne, below 64 and 128", 0, 1, 0, F, 0x3F0000, F - 0x7F0000, 0, {}, true, 0, 4},
        {"opponent high, below 96", 0, 1, 0, F, 0x5F0000, F - 0x610000, 0, {}, true, 0x20, 4},
        {"opponent 96 high exactly, 64 apart: nothing",
         0,
         1,
         0,
         F,
         0x400000,
         F - 0x600000,
         0,
         {},
         false,
         0x1111,
         0x2222},
        {"fighter higher, close", 0, 1, 0, F - 0x4F0000, 0x2F0000, F, 0, {}, true, 0x20, 1},
        {"fighter higher, below 96", 0, 1, 0, F - 0x5F0000, 0x5F0000, F, 0, {}, true, 0x20, 4},
        {"both airborne, opponent higher", 0, 1, 0, F - 0x100000, 0x2F0000, F - 0x200000, 0, {}, true, 0, 1},
        {"both airborne, level: nothing",
         0,
         1,
         0,
         F - 0x100000,
         0x2F0000,
         F - 0x100000,
         0,
         {},
         false,
         0x1111,
         0x2222},
    };
    for (const row &w : rows) check(w);
}

// A press that the turn replaces: facing away, the turn leaves a pure turn.
TEST(St152CharAClose, FacingAwayEndsAsATurn) {
    rig g;
    g.f.stub(game::F_0606EEFE, [&](sh2_ctx &c) {
        if (g.f.get8(c.r[4] + act::FACING) == 1 &&
            (int32_t)g.f.get32(c.r[4] + act::X) < (int32_t)g.f.get32(c.r[5] + act::X)) {
            g.f.put16(c.r[4] + act::HELD, 0x0080);
            g.f.put16(c.r[4] + act::PRESSED, 0);
        }
    });
    g.f.stub_ret(game::F_0606EF58, 1);
    g.f.random_script({1});
    g.f.put8(A + act::FACING, 1);
    g.f.put32(OPP + act::X, 0x3F0000);
    g.f.c.r[4] = R;
    g.f.run(0x0609A39C);
    EXPECT_EQ(g.f.get16(A + act::HELD), 0x0080u);
    EXPECT_EQ(g.f.get16(A + act::PRESSED), 0u);
}

// 0609A488: the decision from its second draw, with its registers, frame and locals: an odd draw at
// dx below 32.0 presses button 1 with nothing held, then the turn.
TEST(St152CharAClose, SecondDrawEntry) {
    rig g;
    for (uint32_t code : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) g.f.push_arg(0xA0000000u + code);
    g.f.push_arg(SH2_SENTINEL_PR);
    g.f.push_arg(0x80);  // T
    g.f.push_arg(0xA0);  // TD
    g.f.random_script({3});
    g.f.c.r[14] = A;
    g.f.c.r[13] = OPP;
    g.f.c.r[12] = 0x00180000;
    g.f.c.r[10] = 0;
    g.f.c.r[8] = 1;
    g.f.c.r[9] = 4;
    g.f.c.r[11] = game::F_0606EEFE;
    g.f.run_raw(0x0609A488);
    EXPECT_EQ(g.f.draws(), 1);
    EXPECT_EQ(g.f.get16(A + act::HELD), 0u);
    EXPECT_EQ(g.f.get16(A + act::PRESSED), 1u);
    ASSERT_EQ(calls_to(g.f, game::F_0606EEFE).size(), 1u);
    EXPECT_EQ(g.f.c.r[8], 0xA0000008u);
    EXPECT_EQ(g.f.c.r[14], 0xA000000Eu);
    EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
}

}  // namespace
