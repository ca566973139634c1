// The button sequences, action step, re-run routine and motion step of the kind at 060A0742.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Runs four guest routines, and inner entries of two of them, on one zeroed actor record at A and
// checks what they call and in which order. One offers button tables slot by slot, one picks a
// starter from action and reaction, one runs the inputs enabled by a check byte, and the motion
// step calls a routine by mode and may then call that re-run. The callees are stubs, so what
// changes in the record comes from the routine under test unless a stub has a body.
constexpr uint32_t A = 0x060C5400u;
constexpr uint32_t SEQUENCES = 0x060A0F34u, RERUN = 0x060A1510u, MOTION = 0x060A157Eu, ACTION = 0x060A15DCu;
const uint32_t MOVE = st032::F_060A0F82, COMMANDS = st032::F_060A1360, ATTACK = st032::F_060A1142,
               AIR = st032::F_060A12DA;

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

TEST(St032KindA0742Frame, ButtonSequences) {
    const std::vector<uint32_t> slots = {8, 9, 10, 12, 13, 14, 15};
    // Entry i is the table for slots[i]. The pairs stand in call order, which is not address
    // order: the tables of slots 14 and 15 lie below those of 12 and 13.
    const std::vector<uint32_t> tables = {0x06092CBC, 0x06092CD4, 0x06092CEC, 0x06092E96,
                                          0x06092EAE, 0x06092D3A, 0x06092D2E};
    guest_fixture f(&st032_module);
    actor(f);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.run(SEQUENCES);
    // One call comes before the seven slots, making eight. The check is fatal because the code
    // below indexes the recorded calls.
    ASSERT_EQ(f.calls.size(), 1 + slots.size());
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(slots[i]);
        const call_rec &k = f.calls[1 + i];
        EXPECT_EQ(k.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(tables[i]));
        EXPECT_EQ(k.r[6], slots[i]);
    }
}

// The action-192 rule, then reaction 184 to the kind's own starter and every other one to GAME.BIN's.
TEST(St032KindA0742Frame, ActionStep) {
    struct row {
        const char *name;
        uint32_t action, ax, pressed, reaction;
        std::vector<uint32_t> calls;
    };
    // B192 starts in the rows with action 96 or 97, an acceleration other than 0 and 0x0004 among
    // the pressed buttons. It does not replace the reaction dispatch: action 97 with reaction 184
    // calls B192 and then R184.
    const uint32_t B192 = game::F_0606B144, R184 = st032::F_060A07A6, COMMON = game::F_06069540;
    // clang-format off
    const row rows[] = {
        {"192 from 97", 97, 0xFFFF0000, 0x0004, 0, {B192, COMMON}},
        {"192 from 96", 96, 0x80000000, 0x0005, 0, {B192, COMMON}},
        {"not from 99", 99, 0xFFFF0000, 0x0004, 0, {COMMON}},
        {"not with no acceleration", 97, 0, 0x0004, 0, {COMMON}},
        {"not without button 4", 98, 0xFFFF0000, 0x0001, 0, {COMMON}},
        {"reaction 184 is the kind's", 16, 0, 0, 184, {R184}},
        {"reaction 54 is GAME.BIN's", 16, 0, 0, 54, {COMMON}},
        {"192 then reaction 184", 97, 0xFFFF0000, 0x0004, 184, {B192, R184}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        for (uint32_t s : {B192, R184, COMMON}) f.stub(s);
        f.put8(A + act::ACTION, w.action);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.reaction);
        f.run(ACTION);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// 060A1616 follows T, whatever the reaction byte says.
TEST(St032KindA0742Frame, ActionStepAtTheReaction) {
    for (uint32_t t : {0u, 1u}) {
        SCOPED_TRACE(t);
        guest_fixture f(&st032_module);
        actor(f);
        f.put8(A + act::REACTION, 184);
        for (uint32_t s : {st032::F_060A07A6, game::F_06069540}) f.stub(s);
        f.c.r[14] = A, f.c.t = t;
        // R14 is pushed first and PR second, as the skipped start would have left them. Both are
        // popped before the jump, so the callee already sees the pushed PR and returns straight to
        // the caller.
        f.push_arg(0x0600100Eu), f.push_arg(0x06004440u);
        f.run_raw(0x060A1616);
        EXPECT_EQ(order(f), std::vector<uint32_t>{t ? st032::F_060A07A6 : game::F_06069540});
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].pr), "06004440");
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600100E");
    }
}

TEST(St032KindA0742Frame, Rerun) {
    struct row {
        const char *name;
        // Each bit of checks enables one input: 0x01 movement, 0x04 commands, 0x02 attack and 0x08
        // airborne, tested in that order. With 0x0A a started attack returns before the airborne
        // input is reached, whereas the movement's result is ignored, so 0x09 runs both.
        uint32_t reaction, checks;
        std::vector<uint32_t> started;  // the inputs that report a start
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"a pending reaction runs nothing", 3, 0x0F, {}, {}},
        {"commands before the attack", 0, 0x06, {}, {COMMANDS, ATTACK}},
        {"a started command ends the run", 0, 0x06, {COMMANDS}, {COMMANDS}},
        {"a started attack ends the run", 0, 0x0A, {ATTACK}, {ATTACK}},
        {"movement then airborne, whatever the movement did", 0, 0x09, {MOVE}, {MOVE, AIR}},
        {"all four", 0, 0x0F, {}, {MOVE, COMMANDS, ATTACK, AIR}},
        {"bit 0x10 runs nothing", 0, 0x10, {}, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        for (uint32_t s : {MOVE, COMMANDS, ATTACK, AIR}) f.stub_ret(s, 0xFF00);  // only the low byte counts
        // This has to follow the loop above, so that these stubs replace the ones returning 0xFF00
        // for the same address.
        for (uint32_t s : w.started) f.stub_ret(s, 1);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::CHECKS, w.checks);
        f.run(RERUN);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// The check byte is read anew for each test after the first; 060A1522 takes the first from R0.
TEST(St032KindA0742Frame, RerunReadsTheByteAgain) {
    {
        guest_fixture f(&st032_module);
        actor(f);
        f.put8(A + act::CHECKS, 0x01);
        // Movement swaps bit 0x01 for 0x08 while the routine runs. Had the byte been read once,
        // the airborne input would not be called.
        f.stub(MOVE, [](sh2_ctx &c) { sh2_bus_wr8(c.r[4] + act::CHECKS, 0x08); });
        f.stub_ret(AIR, 0);
        f.run(RERUN);
        EXPECT_EQ(order(f), (std::vector<uint32_t>{MOVE, AIR}));
    }
    {
        guest_fixture f(&st032_module);
        actor(f);
        f.put8(A + act::CHECKS, 0x08);
        for (uint32_t s : {MOVE, AIR}) f.stub_ret(s, 0);
        // R0 and memory differ: 0x01 in R0 lets movement run, and 0x08 in memory then lets the
        // airborne input run.
        f.c.r[14] = A, f.c.r[0] = 0x01;
        f.push_arg(0x0600100Eu), f.push_arg(0x06004440u);
        EXPECT_EQ(gt_hex(f.run_raw(0x060A1522)), "06004440");
        EXPECT_EQ(order(f), (std::vector<uint32_t>{MOVE, AIR}));
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600100E");
    }
}

TEST(St032KindA0742Frame, MotionStep) {
    struct row {
        uint32_t mode, routine;
    };
    // Modes 26 to 29 have their own routines; 25 and 30, one step outside the range at either end,
    // go to the shared one.
    const row rows[] = {{26, st032::F_060A096A}, {27, st032::F_060A0A78}, {28, st032::F_060A0B5C},
                        {29, st032::F_060A0C44}, {30, game::F_0606943C},  {25, game::F_0606943C}};
    for (const row &w : rows) {
        for (uint32_t rerun : {0u, 1u, 2u}) {
            SCOPED_TRACE(::testing::Message() << "mode " << w.mode << " re-run " << rerun);
            guest_fixture f(&st032_module);
            actor(f);
            f.stub(w.routine);
            f.stub(RERUN);
            f.put8(A + act::MOTION, w.mode);
            f.put8(A + act::RERUN, rerun);
            f.run(MOTION);
            std::vector<uint32_t> want = {w.routine};
            // The flag has to be exactly 1. With 2 no re-run is made and the byte keeps its 2;
            // with 1 the re-run follows the mode's routine and the byte ends at 0.
            if (rerun == 1) want.push_back(RERUN);
            EXPECT_EQ(order(f), want);
            for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
}

}  // namespace
