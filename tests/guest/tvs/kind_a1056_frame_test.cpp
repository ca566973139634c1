// Fighter kind 060A1056's per-frame and per-sub-step entries at TVS.BIN's addresses: the action runner's
// mode list (26-32 its own routines, every other mode the shared motion step) with TVS.BIN's return
// points and the re-run of the input routine on +274 == 1 only; the reaction step's hand-over; the input
// routine's reaction gate and chooser order; the command routine's sequence slots; and the runner's
// listed inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t RUNNER = 0x060A1056, REACTION = 0x060A10DE, INPUT = 0x060A0FF0, COMMAND = 0x060A0B34;
constexpr uint32_t SHARED_STEP = 0x0606A90C, REACTIONS = 0x0606AA10;
constexpr uint32_t BASIC = 0x060A0B6A, CH_A = 0x060A0D50, CH_B = 0x060A0E38, CH_C = 0x060A0EE0,
                   CH_D = 0x060A0F94;
constexpr uint32_t MATCHER = 0x06069430, COMMON_SEQ = 0x0606E33E;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The runner: modes 26-32 call the kind's routine (the call's return point TVS.BIN's), every other
// mode the shared motion step through R3; afterwards +274 == 1 runs the input routine once and
// clears +274, any other value stays and runs nothing; a routine that sets +274 is honoured at once.
TEST(TvsKindA1056Frame, RunnerModesAndRerun) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        bool routine_sets_rerun;
        uint32_t routine, ret;
        uint8_t rerun_after;
        bool input_runs;
    } rows[] = {
        {"26", 26, 0, false, 0x060A0184, 0x060A1086, 0, false},
        {"27", 27, 0, false, 0x060A01AC, 0x060A108E, 0, false},
        {"28", 28, 0, false, 0x060A0818, 0x060A109C, 0, false},
        {"29", 29, 0, false, 0x060A01CE, 0x060A10A4, 0, false},
        {"30", 30, 0, false, 0x060A03F0, 0x060A10AC, 0, false},
        {"31", 31, 0, false, 0x060A060C, 0x060A10B4, 0, false},
        {"32", 32, 0, false, 0x060A076C, 0x060A10BC, 0, false},
        {"33 to the shared step", 33, 0, false, SHARED_STEP, 0x060A10C4, 0, false},
        {"200 to the shared step", 200, 0, false, SHARED_STEP, 0x060A10C4, 0, false},
        {"5 to the shared step", 5, 0, false, SHARED_STEP, 0x060A10C4, 0, false},
        {"+274 = 1 re-runs the input once", 26, 1, false, 0x060A0184, 0x060A1086, 0, true},
        {"+274 = 2 is kept", 33, 2, false, SHARED_STEP, 0x060A10C4, 2, false},
        {"the mode routine sets +274", 31, 0, true, 0x060A060C, 0x060A10B4, 0, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.put8(A + 263, r.mode);
        f.put8(A + 274, r.rerun);
        const bool sets = r.routine_sets_rerun;
        f.stub(r.routine, [sets](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            if (sets) sh2_bus_wr8(A + 274, 1);
        });
        f.stub(INPUT, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.c.r[4] = A;
        f.run(RUNNER);
        std::vector<uint32_t> want{r.routine};
        if (r.input_runs) want.push_back(INPUT);
        EXPECT_EQ(addrs(f), want);
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(r.ret));
        EXPECT_EQ(f.get8(A + 274), r.rerun_after);
        f.expect_ram_only({{A + 274, A + 275}});
    }
}

// The runner's listed inner entries: 060A10D8 pops PR and R14 and returns; 060A1086 and 060A10AC, the
// return points of the calls of modes 26 and 30, branch to the +274 step and the return, as 060A108E
// (mode 27's) begins it; 060A1078 lies in the mode compares and runs interpreted.
TEST(TvsKindA1056Frame, RunnerInnerEntries) {
    guest_fixture f(&tvs_module);
    f.push_arg(0x06071234u);
    f.push_arg(0x06075678u);
    EXPECT_EQ(f.run_raw(0x060A10D8), 0x06075678u);
    EXPECT_EQ(f.c.r[14], 0x06071234u);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_TRUE(f.calls.empty());

    for (uint32_t entry : {0x060A1086u, 0x060A10ACu, 0x060A108Eu}) {
        for (uint8_t rerun : {1, 0, 2}) {
            SCOPED_TRACE(testing::Message() << gt_hex(entry) << " +274 = " << int(rerun));
            guest_fixture g(&tvs_module);
            g.stub(INPUT, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
            g.put8(A + 274, rerun);
            g.push_arg(0x06071234u);
            g.push_arg(0x06075678u);
            g.c.r[14] = A;
            EXPECT_EQ(g.run_raw(entry), 0x06075678u);
            EXPECT_EQ(g.c.r[14], 0x06071234u);
            EXPECT_EQ(g.c.r[15], GT_STACK_TOP);
            EXPECT_EQ(addrs(g), rerun == 1 ? std::vector<uint32_t>{INPUT} : std::vector<uint32_t>{});
            if (rerun == 1 && !g.calls.empty()) {
                EXPECT_EQ(g.calls[0].pr, 0x060A10D2u);
            }
            EXPECT_EQ(g.get8(A + 274), rerun == 1 ? 0u : rerun);
        }
    }
    expect_interpreted({0x060A1078});
}

// The reaction step loads +275 into R0 and jumps to the shared reaction dispatch with R4 and PR as the
// switch left them (a value without a reaction returns at once: the caller goes on).
TEST(TvsKindA1056Frame, ReactionStepHandsOver) {
    for (uint8_t v : {0, 2, 184}) {
        SCOPED_TRACE(v);
        guest_fixture f(&tvs_module);
        f.stub(REACTIONS);
        f.put8(A + 275, v);
        f.c.r[4] = A;
        f.run(REACTION);
        ASSERT_EQ(addrs(f), std::vector<uint32_t>{REACTIONS});
        EXPECT_EQ(f.calls[0].r[0], v);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
    }
}

// The input routine: nothing while +275 != 0; else by the bits of +273 the basic chooser (its result
// ignored), then C, D, A (each ending the routine on a non-zero low byte) and B last.
TEST(TvsKindA1056Frame, InputRoutineOrderAndStops) {
    struct row {
        const char *name;
        uint8_t reaction, bits;
        uint32_t starts;  // the chooser that returns 1 (0: none), its R0 0x100 for "low byte 0"
        std::vector<uint32_t> calls;
    } rows[] = {
        {"+275 = 1 runs nothing", 1, 0x1F, 0, {}},
        {"all bits, none starts", 0, 0x1F, 0, {BASIC, CH_C, CH_D, CH_A, CH_B}},
        {"the basic chooser's 1 does not stop", 0, 0x1F, BASIC, {BASIC, CH_C, CH_D, CH_A, CH_B}},
        {"C starts: D, A and B not called", 0, 0x1F, CH_C, {BASIC, CH_C}},
        {"D starts", 0, 0x1F, CH_D, {BASIC, CH_C, CH_D}},
        {"A starts", 0, 0x1F, CH_A, {BASIC, CH_C, CH_D, CH_A}},
        {"a result 0x100 counts as none", 0, 0x1F, 0x100, {BASIC, CH_C, CH_D, CH_A, CH_B}},
        {"bit 0 clear: no basic chooser", 0, 0x1E, 0, {CH_C, CH_D, CH_A, CH_B}},
        {"bits 2 and 3 only", 0, 0x0C, 0, {CH_C, CH_B}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t ch : {BASIC, CH_A, CH_B, CH_C, CH_D})
            f.stub_ret(ch, r.starts == ch ? 1u : r.starts == 0x100 ? 0x100u : 0u);
        f.put8(A + 275, r.reaction);
        f.put8(A + 273, r.bits);
        f.c.r[4] = A;
        f.run(INPUT);
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        f.expect_ram_only({});
    }
}

// The command routine: the common sequences, then the matcher for slots 8 to 11 with TVS.BIN's tables.
TEST(TvsKindA1056Frame, CommandRoutineSlots) {
    guest_fixture f(&tvs_module);
    f.stub(COMMON_SEQ);
    f.stub(MATCHER);
    f.c.r[4] = A;
    f.run(COMMAND);
    ASSERT_EQ(addrs(f), (std::vector<uint32_t>{COMMON_SEQ, MATCHER, MATCHER, MATCHER, MATCHER}));
    const uint32_t table[4] = {0x060D7BA4, 0x060D7BBC, 0x060D7E02, 0x060D7E1A};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.calls[i].r[4], A);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gt_hex(f.calls[1 + i].r[5]), gt_hex(table[i]));
        EXPECT_EQ(f.calls[1 + i].r[6], 8u + i);
    }
}

}  // namespace
