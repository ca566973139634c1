// Fighter kinds 8438 and 8F38 as TVS.BIN holds them: the flag check's order, the basic-move check,
// the CPU controllers and the decision routine's distance bands, at TVS.BIN's addresses.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, N = GT_SCRATCH + 0x400, CTL = GT_SCRATCH + 0x800;

// The addresses of one kind's flag check and its checks in the order of the bits 0x01, 0x04, 0x10,
// 0x02, 0x08.
struct flag_kind {
    const char *name;
    uint32_t flag_check;
    uint32_t check[5];
};
const flag_kind KIND_8438{
    "kind 8438", 0x06084C30, {0x06084372, 0x0608483A, 0x06084B60, 0x06084532, 0x06084788}};
const flag_kind KIND_8F38{
    "kind 8F38", 0x060869FC, {0x0608629E, 0x06086728, 0x06086944, 0x0608644C, 0x060866A2}};

// The checks run for the set bits in the order 0x01, 0x04, 0x10, 0x02, 0x08; check 0x01's result is
// ignored, a non-zero low byte of 0x04, 0x10 or 0x02 ends the check; a reaction blocks every check.
TEST(TvsKinds8438FlagCheck, OrderAndFirstTakeStops) {
    struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t result[5];
        std::vector<int> order;
    } rows[] = {
        {"all bits, nothing taken", 0x1F, 0, {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
        {"check 0x01's result ignored", 0x1F, 0, {1, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
        {"check 0x04 takes", 0x1F, 0, {0, 1, 0, 0, 0}, {0, 1}},
        {"check 0x10 takes", 0x1F, 0, {0, 0, 1, 0, 0}, {0, 1, 2}},
        {"check 0x02 takes", 0x1F, 0, {0, 0, 0, 1, 0}, {0, 1, 2, 3}},
        {"only the low byte counts", 0x1F, 0, {0, 0x100, 0x200, 0x300, 0}, {0, 1, 2, 3, 4}},
        {"slot 6's 314 stops", 0x1F, 0, {0, 314, 0, 0, 0}, {0, 1}},
        {"bits 0x08 and 0x02", 0x0A, 0, {0, 0, 0, 0, 0}, {3, 4}},
        {"reaction blocks", 0x1F, 5, {0, 0, 0, 0, 0}, {}},
    };
    for (const flag_kind &k : {KIND_8438, KIND_8F38}) {
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&tvs_module);
            std::vector<int> order;
            for (int i = 0; i < 5; ++i)
                f.stub(k.check[i], [&order, &r, i](sh2_ctx &c) {
                    order.push_back(i);
                    c.r[0] = r.result[i];
                });
            f.put8(F + 273, r.flags);
            f.put8(F + 275, r.reaction);
            f.c.r[4] = F;
            f.run(k.flag_check);
            EXPECT_EQ(order, r.order);
        }
    }
}

// The basic-move check of both kinds (one code at two addresses): the first rule that applies ends in
// its starter, the facing set first for the turns; the crouch byte picks the turn, the crouch and the
// stand-up; a facing other than 0 and 1 neither turns nor walks.
TEST(TvsKinds8438BasicMoves, FirstRuleWins) {
    struct {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t starter;  // 0: none
        uint8_t facing_after;
    } rows[] = {
        {"depth line before guard", 0x8012, 16, 0, 0, 0x0606D72C, 0},
        {"guard and up", 0x0012, 16, 0, 0, 0x0606C2F0, 0},
        {"guard and down", 0x0022, 16, 0, 0, 0x0606C34C, 0},
        {"guard", 0x0002, 16, 0, 0, 0x0606C294, 0},
        {"jump before the turn", 0x0050, 16, 0, 0, 0x0606C01E, 0},
        {"no jump in a jump", 0x0010, 25, 0, 0, 0, 0},
        {"turn from facing 0", 0x0040, 16, 0, 0, 0x0606BF7C, 1},
        {"turn from facing 1", 0x0080, 16, 1, 0, 0x0606BF7C, 0},
        {"no turn while turning", 0x0040, 17, 0, 0, 0, 0},
        {"crouching turn", 0x0060, 20, 0, 1, 0x0606BFC4, 1},
        {"crouch", 0x0020, 16, 0, 0, 0x0606BF2C, 0},
        {"no crouch while crouching down", 0x0020, 20, 0, 0, 0, 0},
        {"stand up", 0x0000, 20, 0, 1, 0x0606BF54, 0},
        {"walk from standing", 0x0080, 16, 0, 0, 0x0606BFEC, 0},
        {"walk from action 1", 0x0040, 1, 1, 0, 0x0606BFEC, 1},
        {"no walk from action 22", 0x0080, 22, 0, 0, 0, 0},
        {"stop", 0x0000, 22, 0, 0, 0x0606BED0, 0},
        {"facing 2 neither turns nor walks", 0x0040, 16, 2, 0, 0, 2},
    };
    const uint32_t starters[] = {0x0606D72C, 0x0606C2F0, 0x0606C34C, 0x0606C294, 0x0606C01E, 0x0606BF7C,
                                 0x0606BFC4, 0x0606BF2C, 0x0606BF54, 0x0606BFEC, 0x0606BED0};
    for (uint32_t entry : {0x06084372u, 0x0608629Eu}) {
        for (const auto &r : rows) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(entry);
            guest_fixture f(&tvs_module);
            std::vector<uint32_t> called;
            for (uint32_t s : starters)
                f.stub(s, [&called, s](sh2_ctx &c) {
                    EXPECT_EQ(c.r[4], F);
                    called.push_back(s);
                });
            f.put16(F + 418, r.held);
            f.put8(F + 86, r.action);
            f.put8(F + 187, r.facing);
            f.put8(F + 272, r.crouch);
            f.c.r[4] = F;
            f.run(entry);
            EXPECT_EQ(called, r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
            EXPECT_EQ(f.get8(F + 187), r.facing_after);
        }
    }
}

// The controllers of kinds 8438, 8F38 and 8778 and their decision routines.
const std::pair<uint32_t, uint32_t> CONTROLLERS[] = {
    {0x06084E08u, 0x06084EFCu}, {0x06086B6Cu, 0x06086CACu}, {0x0608A7F2u, 0x0608A904u}};

// A controller record in the playing state over fighter F with nearest opponent N; the services
// stubbed at TVS.BIN's addresses, the decision routine recording its calls.
struct ctl_fixture {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> order;
    ctl_fixture(uint32_t decision, uint32_t random_opponent, uint32_t nearest) {
        f.put16(CTL + 0, 1);
        f.put16(CTL + 2, 16);
        f.put32(CTL + 8, F);
        f.put16(F + 0, 3);
        f.put16(F + 2, 1);
        for (uint32_t a : {0x060701C2u, 0x0606DBDEu, 0x0606FEF8u, decision, 0x0606E0C8u})
            f.stub(a, [this, a, random_opponent, nearest](sh2_ctx &c) {
                order.push_back(a);
                if (a == 0x060701C2u) c.r[0] = random_opponent;
                if (a == 0x0606FEF8u) c.r[0] = nearest;
            });
        f.random_script({0x12345});
    }
};

// The playing controller of kinds 8438, 8F38 and 8778: the pad words cleared every frame unless the pause
// byte is set, a new random opponent when the countdown has run out (the next pick after draw & 0x4FF
// frames), the approach step only toward a picked opponent, the decision only against a nearest one,
// then the guard reaction.
TEST(TvsKinds8438CpuController, PlayingFrame) {
    struct {
        const char *name;
        uint8_t pause;
        int16_t countdown;
        uint32_t random_opponent, nearest;
        bool pads_cleared;
        int16_t countdown_after;
        std::vector<int> calls;  // 0 random pick, 1 approach, 2 nearest, 3 decision, 4 guard
    } rows[] = {
        {"countdown out: pick, approach, decide", 0, 0, N, N, true, 0x045, {0, 1, 2, 3, 4}},
        {"counting down", 0, 5, N, N, true, 4, {2, 3, 4}},
        {"no random opponent: no approach", 0, 0, 0, N, true, 0x045, {0, 2, 3, 4}},
        {"no nearest opponent: no decision", 0, 0, N, 0, true, 0x045, {0, 1, 2}},
        {"paused: the pads stay", 1, 0, N, N, false, 0, {}},
    };
    for (const auto &[entry, decision] : CONTROLLERS) {
        for (const auto &r : rows) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(entry);
            ctl_fixture s(decision, r.random_opponent, r.nearest);
            s.f.put8(0x0601DD73, r.pause);
            s.f.put16(CTL + 24, (uint16_t)r.countdown);
            s.f.put32(CTL + 12, 0);
            for (uint32_t w : {418u, 420u, 422u}) s.f.put16(F + w, 0xFFFF);
            s.f.c.r[4] = CTL;
            s.f.run(entry);
            const uint32_t all[] = {0x060701C2u, 0x0606DBDEu, 0x0606FEF8u, decision, 0x0606E0C8u};
            std::vector<uint32_t> want;
            for (int i : r.calls) want.push_back(all[i]);
            EXPECT_EQ(s.order, want);
            for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(s.f.get16(F + w), r.pads_cleared ? 0u : 0xFFFFu);
            EXPECT_EQ((int16_t)s.f.get16(CTL + 24), r.countdown_after);
        }
    }
}

// State 0 waits for the fighter; then kind 8438 only starts playing, kinds 8F38 and 8778 also stand it
// (action 16, mode 2, no x or y speed). A fighter being removed ends the task in the same call, the
// pads left.
TEST(TvsKinds8438CpuController, StartAndEnd) {
    for (const auto &[entry, decision] : CONTROLLERS) {
        SCOPED_TRACE(entry);
        const bool stands = entry != 0x06084E08u;
        {
            ctl_fixture s(decision, 0, 0);
            s.f.stub(0x0606DAC0);
            s.f.put16(CTL + 2, 0);
            s.f.put8(F + 86, 40);
            s.f.put8(F + 263, 7);
            s.f.put32(F + 136, 0x10000);
            s.f.put32(F + 140, 0x20000);
            s.f.put16(CTL + 24, 99);
            s.f.c.r[4] = CTL;
            s.f.run(entry);
            EXPECT_EQ(s.f.get16(CTL + 2), 16u);
            EXPECT_EQ(s.f.get16(CTL + 24), 0u);
            EXPECT_EQ(s.f.get8(F + 86), stands ? 16u : 40u);
            EXPECT_EQ(s.f.get8(F + 263), stands ? 2u : 7u);
            EXPECT_EQ(s.f.get32(F + 136), stands ? 0u : 0x10000u);
            EXPECT_EQ(s.f.get32(F + 140), stands ? 0u : 0x20000u);
        }
        {
            ctl_fixture s(decision, 0, 0);
            s.f.stub(k0::F_060093FA);
            s.f.put16(F + 2, 2);
            s.f.put16(F + 418, 0x80);
            s.f.c.r[4] = CTL;
            s.f.run(entry);
            EXPECT_EQ(s.f.get16(CTL + 2), 49u);
            EXPECT_EQ(s.f.get16(F + 418), 0x80u);
            ASSERT_FALSE(s.f.calls.empty());
            EXPECT_EQ(s.f.calls.back().addr, k0::F_060093FA);
            EXPECT_EQ(s.f.calls.back().r[4], CTL);
        }
    }
}

// Ladder A (odd draw) of the decision routine on the ground, by distance band: the held and pressed
// words, then the turn toward the opponent; the band edges belong to the next band.
TEST(TvsKinds8438CpuDecision, LadderABands) {
    struct {
        const char *name;
        uint32_t dx;
        bool toward;
        uint16_t pressed;
    } rows[] = {
        {"below 56.0", 0x37FFFF, true, 4}, {"56.0", 0x380000, false, 1},
        {"64.0", 0x400000, true, 1},       {"80.0", 0x500000, true, 4},
        {"96.0", 0x600000, false, 4},      {"just below 128.0", 0x7FFFFF, false, 4},
    };
    for (uint32_t entry : {0x06084EFCu, 0x06086CACu}) {
        for (const auto &r : rows) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(entry);
            guest_fixture f(&tvs_module);
            tvs_stub_arith(f);
            f.stub_ret(0x06070428, 1);
            std::vector<call_rec> turns;
            f.stub(0x060703CE, [&](sh2_ctx &c) {
                turns.push_back({0x060703CE, {}, 0});
                EXPECT_EQ(c.r[4], F);
                EXPECT_EQ(c.r[5], N);
                EXPECT_EQ(f.get16(F + 418), r.toward ? 0x80u : 0u);
                EXPECT_EQ(f.get16(F + 420), r.pressed);
            });
            f.random_script({1});
            f.put32(CTL + 8, F);
            f.put32(CTL + 16, N);
            f.put32(F + 124, 0x1000000);
            f.put32(N + 124, 0x1000000 + r.dx);
            f.c.r[4] = CTL;
            f.run(entry);
            EXPECT_EQ(turns.size(), 1u);
            EXPECT_EQ(f.draws(), 1);
        }
    }
}

// The end-of-task tail: the record popped from R15, its state raised, the frame popped, the run freed.
TEST(TvsKinds8438CpuController, EndOfTaskTail) {
    guest_fixture f(&tvs_module);
    uint32_t freed = 0;
    f.stub(k0::F_060093FA, [&](sh2_ctx &c) { freed = c.r[4]; });
    const uint32_t top = f.c.r[15];
    for (uint32_t v : {0xE14u, 0xE13u, 0xE12u, 0xE0u}) {
        f.c.r[15] -= 4;
        f.put32(f.c.r[15], v);
    }
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], CTL);
    f.put16(CTL + 2, 48);
    f.run_raw(0x0608A8E4);
    EXPECT_EQ(freed, CTL);
    EXPECT_EQ(f.get16(CTL + 2), 49u);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.pr, 0xE0u);
    EXPECT_EQ(f.c.r[12], 0xE12u);
    EXPECT_EQ(f.c.r[13], 0xE13u);
    EXPECT_EQ(f.c.r[14], 0xE14u);
}

// Kind 8778's decision: ladder B (even draw) by band, the grounded answers to an opponent in the air,
// and the air cases, which never turn. Row: distances, heights, the draws, the pad words and the turn.
TEST(TvsKinds8438CpuDecision, Kind8778Rules) {
    struct {
        const char *name;
        uint32_t dx;
        int32_t f_y, n_y;
        uint32_t n_ground;
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        uint32_t slot;  // offset of the flag set (0: none)
        bool turns;
        int16_t gauge = 0;
        uint32_t dz = 0;
        uint8_t facing = 0;
    } rows[] = {
        {"ladder A below 56.0", 0x37FFFF, 0, 0, 0, {1}, 0x80, 4, 0, 0, true},
        {"ladder A at 56.0", 0x380000, 0, 0, 0, {1}, 0, 1, 0, 0, true},
        {"ladder A at 64.0", 0x400000, 0, 0, 0, {1}, 0x80, 1, 0, 0, true},
        {"ladder A at 80.0", 0x500000, 0, 0, 0, {1}, 0, 4, 0, 0, true},
        {"ladder A at 96.0", 0x600000, 0, 0, 0, {1}, 0x80, 4, 0, 0, true},
        {"ladder A at 128.0: slot 16 by facing",
         0x800000,
         0,
         0,
         0,
         {1, 0},
         0,
         0,
         0x1000,
         358,
         false,
         65,
         0,
         1},
        {"other line: slot 11 and a turn", 0x3FFFFF, 0, 0, 0, {0}, 0, 0, 0x1000, 334, true, 65, 0x100001},
        {"other line: slot 8 by facing", 0x7FFFFF, 0, 0, 0, {0}, 0, 0, 0x1000, 326, false, 65, 0x100001, 1},
        {"other line: slot 14 at gauge 17", 0xFFFFFF, 0, 0, 0, {0}, 0, 0, 0x1000, 346, false, 17, 0x100001},
        {"other line: gauge 16 gives nothing", 0xFFFFFF, 0, 0, 0, {}, 0, 0, 0, 0, false, 16, 0x100001},
        {"ladder B below 64.0: slot 14", 0x3FFFFF, 0, 0, 0, {0}, 0, 0, 1, 346, false},
        {"ladder B at 64.0", 0x400000, 0, 0, 0, {0}, 0x20, 1, 0, 0, true},
        {"ladder B at 80.0: toward-down", 0x500000, 0, 0, 0, {0}, 0xA0, 4, 0, 0, true},
        {"ladder B at 96.0: nothing", 0x600000, 0, 0, 0, {0}, 0, 0, 0, 0, false},
        {"opponent above, close", 0x100000, 0, -0x500000, 0, {}, 0x20, 4, 0, 0, true},
        {"opponent above, farther up", 0x100000, 0, -0x700000, 0, {}, 0, 0, 4, 334, true},
        {"opponent high above: the air rules", 0x100000, 0, -0x900000, 0, {}, 0, 0, 0, 0, false},
        {"fighter above: no turn", 0x300000, -0x500000, 0, 0, {}, 0, 1, 0, 0, false},
        {"fighter farther above: no turn", 0x500000, -0x700000, 0, 0, {}, 0, 4, 0, 0, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        int turns = 0;
        f.stub(0x060703CE, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(c.r[5], N);
            ++turns;
        });
        f.stub(0x06070428, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            c.r[0] = 1;
        });
        std::vector<uint32_t> script = r.draws;
        script.resize(3);
        f.random_script({script[0], script[1], script[2]});
        f.put32(CTL + 8, F);
        f.put32(CTL + 16, N);
        f.put16(F + 246, (uint16_t)r.gauge);
        f.put32(N + 132, r.dz);
        f.put8(F + 187, r.facing);
        f.put32(F + 124, 0x1000000);
        f.put32(N + 124, 0x1000000 + r.dx);
        f.put32(F + 128, (uint32_t)r.f_y);
        f.put32(N + 128, (uint32_t)r.n_y);
        f.put32(N + 120, r.n_ground);
        f.c.r[4] = CTL;
        f.run(0x0608A904);
        EXPECT_EQ(f.get16(F + 418), r.held);
        EXPECT_EQ(f.get16(F + 420), r.pressed);
        EXPECT_EQ(f.get16(F + 422), r.changed);
        if (r.slot) {
            EXPECT_EQ(f.get8(F + r.slot), 1u);
        }
        EXPECT_EQ(turns, r.turns ? 1 : 0);
        EXPECT_EQ(f.draws(), (int)r.draws.size());
    }
}

// The slot rules of the kinds 8438 / 8F38 decision on the ground: ladder B's slot 20 below 56.0 (no
// draw), ladder A's slot 14 below 384.0 on a 1-in-16 draw, and the failed draw passing on.
TEST(TvsKinds8438CpuDecision, GroundSlotRules) {
    struct {
        const char *name;
        uint32_t dx, d0, d1;
        int draws;
        uint16_t changed;
        uint32_t slot;
    } rows[] = {
        {"ladder B below 56.0: slot 20", 0x37FFFF, 0, 0, 1, 4, 370},
        {"ladder A below 384.0: slot 14", 0x1000000, 1, 0, 2, 4, 346},
        {"ladder A below 384.0, draw fails", 0x1000000, 1, 1, 2, 0, 0},
    };
    for (uint32_t entry : {0x06084EFCu, 0x06086CACu}) {
        for (const auto &r : rows) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(entry);
            guest_fixture f(&tvs_module);
            tvs_stub_arith(f);
            f.stub_ret(0x06070428, 1);
            f.stub(0x060703CE);
            f.random_script({r.d0, r.d1});
            f.put32(CTL + 8, F);
            f.put32(CTL + 16, N);
            f.put32(F + 124, 0x1000000);
            f.put32(N + 124, 0x1000000 + r.dx);
            f.c.r[4] = CTL;
            f.run(entry);
            EXPECT_EQ(f.get16(F + 422), r.changed);
            if (r.slot) {
                EXPECT_EQ(f.get8(F + r.slot), 1u);
            }
            EXPECT_EQ(f.draws(), r.draws);
        }
    }
}

}  // namespace
