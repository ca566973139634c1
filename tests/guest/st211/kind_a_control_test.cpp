// Kind A's computer control, ST251.BIN's body held 0x788 higher: its cases, and the entries inside that
// ST211.BIN has (past the task's pushes, past the opponent's search, the leaving's timer hold, the attack
// choice's rules).
#include <gtest/gtest.h>

#include "guest/st211/module.h"
#include "stage/st251_kind_a_control_cases.h"

namespace {

const stage_held_at ST211{&st211_module, 0x788};

ST251_KIND_A_CONTROL_TESTS(St211KindAControl, ST211)

TEST(St211KindAControl, EntriesInside) {
    using namespace st251_kind_a_control_cases;
    const uint32_t FRAME[8] = {0x0600E000u, 0x0600D000u, 0x0600C000u, 0x0600B000u,
                               0x0600A000u, 0x06009000u, 0x06008000u, 0x06001230u};
    // Past all the pushes: the fight state's frame, as from the head.
    {
        control_rig r(ST211);
        for (uint32_t v : FRAME) r.f.push_arg(v);
        r.f.put16(C + ctl::STATE, 16);
        r.f.put16(C + ctl::RETARGET, 3);
        r.f.c.r[13] = C, r.f.c.r[11] = 48;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609DEA8)), "06001230");
        EXPECT_EQ(r.f.get16(C + ctl::RETARGET), 2u);
        EXPECT_EQ(r.count(0x0609E064), 1u) << "the attack choice against the nearest";
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0600E000");
    }
    // Past the opponent's search: none found, nothing more.
    for (uint32_t nearest : {0u, O}) {
        control_rig r(ST211);
        for (uint32_t v : FRAME) r.f.push_arg(v);
        r.f.put16(C + ctl::STATE, 16);
        r.f.c.r[13] = C, r.f.c.r[14] = A, r.f.c.r[0] = nearest, r.f.c.r[1] = nearest;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609DF96)), "06001230");
        EXPECT_EQ(gt_hex(r.f.get32(C + ctl::OPPONENT)), gt_hex(nearest));
        EXPECT_EQ(r.count(0x0609E064), nearest ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606CBF8), nearest ? 1u : 0u);
    }
    // The leaving's timer hold, then off the left edge: removed.
    {
        control_rig r(ST211);
        for (uint32_t v : FRAME) r.f.push_arg(v);
        r.f.put16(C + ctl::STATE, 17);
        r.f.put8(A + act::ACTION, 16);
        r.f.put16(A + act::FRAME_TIMER, 5);
        r.f.put32(A + act::X, 0xFF000000u);
        r.f.c.r[13] = C, r.f.c.r[14] = A, r.f.c.r[10] = 2, r.f.c.r[11] = 48, r.f.c.r[12] = 0;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609DFD6)), "06001230");
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u);
        EXPECT_EQ(r.f.get16(C + ctl::STATE), 48u);
        EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
    }
}

// The attack choice entered at its rules: dx from R12, dy, dir and dir OR 0x20 from the frame, whether the
// actor stands from T; A and O stand on one spot, so a rule that measured again would choose otherwise.
TEST(St211KindAControl, AttackChoiceAtItsRules) {
    using namespace st251_kind_a_control_cases;
    const uint32_t NO = 0xFFFF;
    struct row {
        const char *name;
        uint32_t dx, dy, t;
        bool o_air;
        std::deque<uint32_t> randoms;
        uint32_t held, pressed;
        bool turns;
    };
    const std::vector<row> rows = {
        {"even, dx 0x300000: low 1 from the frame", 0x300000, 0, 1, false, {2}, 0x60, 1, true},
        {"the jump: the frame's dir", 0x900000, 0, 1, false, {0}, 0x50, NO, false},
        {"T clear: no draw, no rule", 0x300000, 0, 0, false, {}, NO, NO, false},
        {"the opponent in the air, dy 0x700000: press 4", 0x500000, 0x700000, 1, true, {}, 0, 4, true},
    };
    const uint32_t FRAME[8] = {0x0600E000u, 0x0600D000u, 0x0600C000u, 0x0600B000u,
                               0x0600A000u, 0x06009000u, 0x06008000u, 0x06001230u};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(ST211);
        const uint32_t floor = 0x400000;
        r.f.put32(A + act::FLOOR, floor), r.f.put32(A + act::HEIGHT, floor);
        r.f.put32(O + act::FLOOR, floor), r.f.put32(O + act::HEIGHT, w.o_air ? floor - 0x10000 : floor);
        r.f.put32(A + act::X, 0x1000000), r.f.put32(O + act::X, 0x1000000);
        r.f.put16(A + act::HELD, NO), r.f.put16(A + act::PRESSED, NO), r.f.put16(A + act::CHANGED, NO);
        for (uint32_t v : FRAME) r.f.push_arg(v);
        r.f.push_arg(0x60), r.f.push_arg(0x40), r.f.push_arg(w.dy);
        r.randoms = w.randoms;
        r.f.c.r[14] = A, r.f.c.r[13] = O, r.f.c.r[12] = w.dx, r.f.c.r[8] = 0, r.f.c.r[9] = 0x600000;
        r.f.c.r[11] = game::F_0606EEFE, r.f.c.t = w.t;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609E0E8)), "06001230");
        EXPECT_TRUE(r.randoms.empty()) << "every scripted random number drawn";
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), NO);
        const auto turn = calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(turn.size(), w.turns ? 1u : 0u);
        if (w.turns) {
            EXPECT_EQ(gt_hex(turn[0].r[5]), gt_hex(O));
        }
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(r.f.c.r[8]), "06008000");
    }
}

}  // namespace
