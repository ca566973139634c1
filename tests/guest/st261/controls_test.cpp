// The computer controls: family 1's (ST03VS.BIN's control task C and its close-range choice held 0x1F90
// lower: the task's states, its entry past the actor's state test, the decision, and the start step's
// end at 06099B48), and family 2's (ST03VS.BIN's control task A held 0x1F90 lower: its start states and
// its end).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st261/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t REC = 0x060C3000u, A = 0x060C1000u, OPP = 0x060C1400u;
constexpr uint32_t TASK = 0x06099ACEu, DECIDE = 0x06099BE2u;

void control_world(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &x) { x.r[0] = (int32_t)x.r[4] < 0 ? 0u - x.r[4] : x.r[4]; });
    f.fill(REC, REC + 36, 0);
    f.fill(A, A + 440, 0);
    f.fill(OPP, OPP + 440, 0);
    f.put32(REC + ctl::ACTOR, A);
    f.put16(A + act::RUN, 4);
    f.put16(A + act::STATE, 1);
}
std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

TEST(St261Family1Control, TaskStatesAndDecision) {
    struct row {
        const char *name;
        uint16_t state, astate, run;
        uint8_t event;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool pads_cleared;
    };
    // clang-format off
    const row rows[] = {
        {"0 starts into 16", 0, 1, 4, 0, {game::F_0606C5F0}, 16, true},
        {"0 waits for the set-up", 0, 0, 4, 0, {}, 0, true},
        {"a leaving actor: freed without the pads", 16, 2, 4, 0, {k0::F_060093FA}, 49, false},
        {"a freed actor: freed without the pads", 16, 1, 0, 0, {k0::F_060093FA}, 49, false},
        {"an event: nothing", 16, 1, 4, 1, {}, 16, false},
        {"16 decides, then guards", 16, 1, 4, 0, {game::F_0606EA28, DECIDE, game::F_0606CBF8}, 16, true},
        {"another state: nothing more", 7, 1, 4, 0, {}, 7, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        control_world(f);
        f.put16(REC + ctl::STATE, w.state);
        f.put16(A + act::STATE, w.astate);
        f.put16(A + act::RUN, w.run);
        f.put16(A + act::HELD, 0xEEEE);
        f.put8(k0::STORY_EVENT, w.event);
        f.put16(REC + ctl::RETARGET, 5);
        f.c.r[4] = REC;
        f.stub_ret(game::F_0606EA28, OPP);
        for (uint32_t a : {game::F_0606C5F0, DECIDE, game::F_0606CBF8, k0::F_060093FA}) f.stub(a);
        f.run(TASK);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.get16(REC + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get16(A + act::HELD), w.pads_cleared ? 0u : 0xEEEEu);
        if (w.state == 0 && w.astate == 1) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
        }
    }
    // The decision: both on their floors, an odd draw close in: (0, 0x01) and the turn.
    guest_fixture f(&st261_module);
    control_world(f);
    f.put32(REC + ctl::OPPONENT, OPP);
    f.put32(OPP + act::X, 0x00200000);
    f.stub_ret(game::F_0606EF58, 1);
    f.stub(game::F_0606EEFE);
    f.random_script({1});
    f.put16(A + act::HELD, 0xEEEE);
    f.c.r[4] = REC;
    f.run(DECIDE);
    EXPECT_EQ(f.get16(A + act::HELD), 0u);
    EXPECT_EQ(f.get16(A + act::PRESSED), 1u);
    EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(game::F_0606EEFE));
    EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(OPP));
}

// 06099AF0 (past the actor's state test: R14 = the record, R13 = the actor, R12 = 0) and 06099B48 (the
// start step's end: the speed at R13 + R0 + 4 cleared, the state from R4), each in the task's frame.
TEST(St261Family1Control, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t run;
        uint16_t state_after;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"past the state test, a freed actor: freed", 0x06099AF0, 0, 49, {k0::F_060093FA}},
        {"past the state test: the start", 0x06099AF0, 4, 16, {game::F_0606C5F0}},
        {"the start step's end", 0x06099B48, 4, 16, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        control_world(f);
        f.put16(A + act::RUN, w.run);
        f.put32(A + act::VHEIGHT, 0x1234);
        for (uint32_t a : {game::F_0606C5F0, k0::F_060093FA}) f.stub(a);
        f.c.r[14] = REC, f.c.r[13] = A, f.c.r[12] = 0;
        f.c.r[0] = act::VHEIGHT - 4, f.c.r[4] = 16;
        const uint32_t sp = f.c.r[15];
        for (int i = 0; i < 4; ++i) f.push_arg(i == 3 ? f.c.pr : 0);
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(f.c.pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.get16(REC + ctl::STATE), w.state_after);
        if (w.entry == 0x06099B48) {
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
            EXPECT_EQ(f.c.r[0], (uint32_t)act::VHEIGHT);
        }
    }
}

// Family 2's control task: the start states 0, 1 and 2 lead to 16, 17 and 18 once the actor is set up,
// a freed actor ends the task, and state 16 hands the nearest opponent to the pad decision at 0609AD1A.
TEST(St261Family2Control, StartStatesAndEnd) {
    constexpr uint32_t TASK_A = 0x0609AB3Cu, DECIDE_A = 0x0609AD1Au;
    struct row {
        const char *name;
        uint16_t state, arun, astate;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    };
    // clang-format off
    const row rows[] = {
        {"0 waits for the set-up", 0, 4, 0, {}, 0},
        {"0 starts into 16", 0, 4, 1, {game::F_0606C5F0}, 16},
        {"1 starts into 17", 1, 4, 1, {game::F_0606C5F0}, 17},
        {"2 starts into 18", 2, 4, 1, {game::F_0606C5F0}, 18},
        {"a freed actor: freed", 16, 0, 1, {k0::F_060093FA}, 49},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st261_module);
        control_world(f);
        f.put16(REC + ctl::STATE, w.state);
        f.put16(A + act::RUN, w.arun);
        f.put16(A + act::STATE, w.astate);
        f.put16(REC + ctl::RETARGET, 5);
        for (uint32_t a : {game::F_0606C5F0, k0::F_060093FA, DECIDE_A}) f.stub(a);
        f.stub_ret(game::F_0606EA28, OPP);
        f.c.r[4] = REC;
        f.run(TASK_A);
        EXPECT_EQ(order(f), w.calls);
        EXPECT_EQ(f.get16(REC + ctl::STATE), w.state_after);
    }
}

// Family 2's control task inside: at 0609AC00 state 0's start stores R11 and leaves through the whole
// frame; at 0609AC66 R13 and R14 are popped and the pad decision is jumped to with R4 = the record.
TEST(St261Family2Control, InnerEntries) {
    constexpr uint32_t DECIDE_A = 0x0609AD1Au;
    {
        guest_fixture f(&st261_module);
        control_world(f);
        f.c.r[14] = REC, f.c.r[13] = A, f.c.r[11] = 16;
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        // R14, R13, R12, R11, R10, R9, PR
        for (uint32_t w : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A5000Bu, 0xA5A5000Au, 0xA5A50009u, pr})
            f.push_arg(w);
        EXPECT_EQ(gt_hex(f.run_raw(0x0609AC00)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(f.get16(REC + ctl::STATE), 16u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(f.c.r[11]), "A5A5000B");
        EXPECT_EQ(gt_hex(f.c.r[9]), "A5A50009");
        EXPECT_TRUE(f.calls.empty());
    }
    guest_fixture f(&st261_module);
    control_world(f);
    f.stub(DECIDE_A);
    f.c.r[4] = REC, f.c.r[14] = 0x1111u, f.c.r[13] = 0x2222u;
    const uint32_t sp = f.c.r[15];
    f.push_arg(0xA5A5000Eu);  // R14
    f.push_arg(0xA5A5000Du);  // R13
    f.run_raw(0x0609AC66);
    ASSERT_EQ(order(f), std::vector<uint32_t>{DECIDE_A});
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(REC));
    EXPECT_EQ(gt_hex(f.calls[0].r[14]), "A5A5000E");
    EXPECT_EQ(gt_hex(f.calls[0].r[13]), "A5A5000D");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}

}  // namespace
