// The third computer-control handler, ST012.BIN's fighter kind's control task 0x21B4 higher: the cases
// its state machine shares with the other stages' control tasks (stage/control_cases.h), its entry past
// the pushes, and its attack decision, ST012.BIN's move choice 0x21B4 higher (stage/st012_choice_cases.h).
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st141/module.h"
#include "harness/guest_fixture.h"
#include "stage/control_cases.h"
#include "stage/st012_choice_cases.h"

namespace {

const stage_control K{&st141_module, 0x0609D07Eu, 0x0609D1A8u};

TEST(St141ThirdControl, SharedRules) {
    stage_control_cases::stage_control_StartStep(K);
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
    stage_control_cases::stage_control_WorkingFrames(K);
}

// 0609D088 with R14 = the record and R4 = 48, the frame R14, R13, R12, PR pushed: state 0 of a running
// actor stands it and starts the engagement; a gone actor ends the task, freed by a jump.
TEST(St141ThirdControl, PastThePushes) {
    constexpr uint32_t CTL = 0x060C3000u, A = 0x060C3400u, RET = 0xA5A50001u;
    struct row {
        const char *name;
        uint16_t state, run;
        uint16_t state_after;
        uint32_t last_call;
    };
    const row rows[] = {
        {"state 0, the actor running: standing, engaged", 0, 4, 16, game::F_0606C5F0},
        {"the actor freed: ended and freed", 16, 0, 48, k0::F_060093FA},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(K.m);
        f.fill(CTL, CTL + 36, 0);
        f.fill(A, A + 440, 0xEE);
        f.put16(CTL + ctl::STATE, w.state);
        f.put32(CTL + ctl::ACTOR, A);
        f.put16(A + act::RUN, w.run);
        f.put16(A + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        f.stub(game::F_0606C5F0);
        f.stub(k0::F_060093FA);
        for (uint32_t v : {14u, 13u, 12u, RET}) f.push_arg(v);
        f.c.r[14] = CTL, f.c.r[4] = 48;
        f.run_raw(0x0609D088);
        EXPECT_EQ(f.get16(CTL + ctl::STATE), w.state_after == 48 ? 49u : w.state_after);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(w.last_call));
        if (w.last_call == k0::F_060093FA) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(CTL));
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(RET));
        } else {
            EXPECT_EQ(gt_hex(f.c.next), gt_hex(RET));
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(gt_hex(f.calls.back().pr), "0609D114");
        }
    }
}

TEST(St141ThirdControl, AttackDecision) {
    st012_choice_cases::st012_choice_Table({&st141_module, 0x21B4});
}
TEST(St141ThirdControl, AttackDecisionRolls) {
    st012_choice_cases::st012_choice_RollsThroughAbs({&st141_module, 0x21B4});
}

// The attack decision entered at the starts of its sections, inside its frame (R14 the fighter A, R11 its
// opponent O, R12 = dx, R9 = dy, R8 = 0x00800000, R13 = 1, R10 the facing routine, D and D2 below the
// saves): each makes its section's tests and no test before it.
TEST(St141ThirdControl, AttackDecisionFromItsSections) {
    constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, FACE = game::F_0606EEFE, RANDOM = k0::F_06012336,
                       ABS = k0::F_0601BBBC, SLOTS = act::COMMANDS + 2;
    struct row {
        const char *name;
        uint32_t entry, dx, dy, draw;
        std::vector<std::pair<uint32_t, uint32_t>>
            before;  // A's or O's longwords (the gauge: the halfword past)
        std::vector<uint32_t> calls;
        uint16_t p1, p3;
        int slot;  // the slot marked completed (-1: none)
    };
    const row rows[] = {
        {"D1E8: the depth distance, then the long-range special",
         0x0609D1E8u,
         0x00100000u,
         0,
         0x100,
         {{A + act::DEPTH, 0x00200000u}, {A + act::GAUGE - 2, 0x20}},
         {ABS, RANDOM, ABS},
         0,
         0x1000,
         14},
        {"D2FA: the jump chance outside its window: drawn all the same",
         0x0609D2FAu,
         0x00100000u,
         0,
         0x10,
         {{O + act::X, 0x00100000u}},
         {RANDOM},
         0x90,
         0,
         -1},
        {"D4C8: slot 10's shared end: P3 = 1 and the face, no mark",
         0x0609D4C8u,
         0x00100000u,
         0,
         0,
         {},
         {FACE},
         0,
         1,
         -1},
        {"D5C0: the anti-air rules with both on their floors",
         0x0609D5C0u,
         0x00300000u,
         0x00100000u,
         0,
         {},
         {},
         0,
         1,
         8},
        {"D718: the air attack with A on its floor, O above it",
         0x0609D718u,
         0x00100000u,
         0x00100000u,
         0x20,
         {{O + act::HEIGHT, 0xFFF00000u}},
         {RANDOM, ABS},
         0,
         0,
         12},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st141_module);
        f.fill(A, A + act::SIZE, 0);
        f.fill(O, O + act::SIZE, 0);
        for (auto &[a, v] : w.before) f.put32(a, v);
        f.stub_ret(RANDOM, w.draw);
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(FACE);
        for (uint32_t k = 0; k < 8; ++k) f.push_arg(0x0600B000u + k);  // R14 .. R8, then PR
        const uint32_t sp = f.c.r[15] + 32;
        f.c.r[15] -= 8;
        f.put32(f.c.r[15], 0x80), f.put32(f.c.r[15] + 4, 0xA0);
        f.c.r[14] = A, f.c.r[11] = O, f.c.r[12] = w.dx, f.c.r[9] = w.dy, f.c.r[8] = 0x00800000u;
        f.c.r[13] = 1, f.c.r[10] = FACE;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "0600B007") << "the saved PR";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600B000");
        EXPECT_EQ(gt_hex(f.c.r[8]), "0600B006");
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.p1));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(w.p3));
        for (int n = 0; n < 22; ++n) EXPECT_EQ(f.get8(A + SLOTS + 4 * n), n == w.slot ? 1u : 0u) << n;
        if (w.entry == 0x0609D1E8u) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), "00200000") << "the depth difference first";
        }
        if (w.entry == 0x0609D4C8u) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(O));
            EXPECT_EQ(gt_hex(f.calls[0].pr), "0609D4D0") << "the face returns past the entry";
        }
        if (w.entry == 0x0609D718u) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), "0609D74C") << "the roll returns past the entry";
        }
    }
}

}  // namespace
