// Fighter B's recognisers, move selection and motion dispatch: the slots stepped in order, the input
// groups chosen by their flags and ended by their results, the motion routine of each mode and the
// second selection the re-run byte asks for.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/kind_a_control_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

TEST(St092FighterBSteps, RecognisersStepTheFightersSlots) {
    guest_fixture f(&st092_module);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.c.r[4] = A;
    f.c.r[13] = 0x13131313u;
    f.c.r[14] = 0x14141414u;
    f.run(0x0609D38Eu);
    struct slot {
        uint32_t table, n;
    };
    const slot want[] = {{0x06092CBC, 8},  {0x06092CD4, 9},  {0x06092EC6, 10}, {0x06092ED8, 11},
                         {0x06092E1E, 12}, {0x06092E42, 13}, {0x06092E66, 14}, {0x06092E7E, 15},
                         {0x06092BA8, 16}, {0x06092BC0, 17}, {0x06092CEC, 18}, {0x06092F4A, 20},
                         {0x06092F68, 21}};
    ASSERT_EQ(f.calls.size(), 14u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E)) << "the standard slots first";
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    for (size_t k = 0; k < 13; ++k) {
        const call_rec &r = f.calls[k + 1];
        SCOPED_TRACE(k);
        EXPECT_EQ(gt_hex(r.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.r[5]), gt_hex(want[k].table));
        EXPECT_EQ(r.r[6], want[k].n);
    }
    EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(0x13131313u));
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
}

TEST(St092FighterBSteps, MoveSelectionByGroupFlags) {
    constexpr uint32_t BASIC = st092::F_0609D40C, CMDS = st092::F_0609D802, STD = st092::F_0609D5D2,
                       AIR = st092::F_0609D77C;
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t cmds_r0, std_r0;  // results of the command moves and the standard commands
        std::vector<uint32_t> want;
    };
    // clang-format off
    const row rows[] = {
        {"a pending reaction: nothing", 1, 0x0F, 0, 0, {}},
        {"no flags: nothing", 0, 0x00, 0, 0, {}},
        {"bit 0x10 alone: nothing", 0, 0x10, 1, 1, {}},
        {"every group, none ends it", 0, 0x1F, 0x100, 0, {BASIC, CMDS, STD, AIR}},
        {"the command moves end it", 0, 0x0F, 1, 1, {BASIC, CMDS}},
        {"the standard commands end it", 0, 0x0E, 0, 0x201, {CMDS, STD}},
        {"the basic moves never end it", 0, 0x09, 1, 1, {BASIC, AIR}},
        {"the air moves alone", 0, 0x08, 1, 1, {AIR}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::CHECKS, w.checks);
        f.stub_ret(BASIC, 1);
        f.stub_ret(CMDS, w.cmds_r0);
        f.stub_ret(STD, w.std_r0);
        f.stub_ret(AIR, 1);
        f.c.r[4] = A;
        f.c.r[14] = 0x14141414u;
        f.run(0x0609DAF8u);
        ASSERT_EQ(f.calls.size(), w.want.size());
        for (size_t k = 0; k < w.want.size(); ++k) {
            EXPECT_EQ(gt_hex(f.calls[k].addr), gt_hex(w.want[k])) << k;
            EXPECT_EQ(gt_hex(f.calls[k].r[4]), gt_hex(A)) << k;
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
    }
}

TEST(St092FighterBSteps, MotionDispatchByMode) {
    struct row {
        uint8_t mode;
        uint32_t to;
    };
    const row rows[] = {{0, game::F_0606943C},   {25, game::F_0606943C},  {26, st092::F_0609C288},
                        {27, st092::F_0609C2F4}, {28, st092::F_0609C404}, {29, st092::F_0609C59A},
                        {30, st092::F_0609C5D2}, {31, st092::F_0609C624}, {32, st092::F_0609C6FC},
                        {33, st092::F_0609CDBA}, {34, game::F_0606943C},  {255, game::F_0606943C}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.mode);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, 2);
        f.stub(w.to);
        f.stub(st092::F_0609DAF8);
        f.c.r[4] = A;
        f.run(0x0609DB68u);
        ASSERT_EQ(f.calls.size(), 1u) << "a re-run byte other than 1 asks for nothing";
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::RERUN), 2u);
    }
}

// The re-run byte set by the motion routine itself still runs the selection a second time, then is 0.
TEST(St092FighterBSteps, MotionDispatchRerunsTheSelection) {
    guest_fixture f(&st092_module);
    f.fill(A, A + 440, 0);
    f.put8(A + act::MOTION, 27);
    f.stub(st092::F_0609C2F4, [&](sh2_ctx &) { f.put8(A + act::RERUN, 1); });
    f.stub(st092::F_0609DAF8);
    f.c.r[4] = A;
    f.c.r[14] = 0x14141414u;
    f.run(0x0609DB68u);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(f.calls[1].addr), gt_hex(st092::F_0609DAF8));
    EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(f.get8(A + act::RERUN), 0u);
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
}

// 0609D5C0, the basic moves' stop (R14 pushed, R5 = the held word, T = the action is 22): standing only
// with T and no direction held; R14 popped either way.
TEST(St092FighterBSteps, BasicMovesStop) {
    struct row {
        bool t;
        uint32_t held;
        bool stands;
    };
    const row rows[] = {
        {true, 0x0002, true}, {true, 0x0010, false}, {true, 0x0080, false}, {false, 0, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.held);
        guest_fixture f(&st092_module);
        f.fill(A, A + 440, 0);
        f.stub(game::F_0606AA00);
        f.push_arg(0x14141414u);
        f.c.r[4] = A, f.c.r[5] = w.held, f.c.r[14] = 22, f.c.t = w.t;
        f.run_raw(0x0609D5C0u);
        ASSERT_EQ(f.calls.size(), w.stands ? 1u : 0u);
        if (w.stands) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
    }
}

// Fighter B's control task is kind A's family member with fighter B's chooser.
TEST(St092FighterBSteps, ControlTaskStates) {
    stage_kind_a_control_cases::states(stage_held_at{&st092_module, 0}, 0x0609DC8Cu, 0x0609DDA0u);
}

}  // namespace
