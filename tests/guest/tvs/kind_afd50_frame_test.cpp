// Fighter kind 060AFD50's per-frame routines at TVS.BIN's addresses: the command routine's sequences, the
// input-check sequence's order and stops, the runner's offset table and re-run, the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t COMMAND = 0x060B1BF8, SEQUENCE = 0x060B2462, RUNNER = 0x060B24D8, REACTION = 0x060B25A8;
constexpr uint32_t MOVEMENT = 0x060B1C76, CHECK2 = 0x060B2066, CHECK5 = 0x060B238C, CHECK3 = 0x060B1E36,
                   CHECK4 = 0x060B1FE0;
constexpr uint32_t COMMON_STEP = 0x0606A90C, TABLE = 0x060B24FC, BLOCKS = 0x060B24F8;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// The common sequences first, then the kind's thirteen (step table, slot) pairs in order, each with R4 =
// the fighter and its own return point.
TEST(TvsKindAfd50Frame, CommandRoutineSteps) {
    guest_fixture f(&tvs_module);
    // Both callees leave R4 changed: each call loads the fighter afresh.
    f.stub(0x0606E33E, [](sh2_ctx &c) { c.r[4] = 0x0BAD0004; });
    f.stub(0x06069430, [](sh2_ctx &c) { c.r[4] = 0x0BAD0004; });
    f.c.r[4] = F;
    f.run(COMMAND);
    const struct {
        uint32_t table, slot;
    } want[] = {{0x060D7BBC, 8},  {0x060D7C58, 10}, {0x060D7C6A, 11}, {0x060D7CBE, 12}, {0x060D7CEE, 13},
                {0x060D7E02, 14}, {0x060D7E1A, 15}, {0x060D7EB6, 16}, {0x060D7ED4, 17}, {0x060D7F2E, 18},
                {0x060D7F4C, 19}, {0x060D7CA6, 20}, {0x060D7C9A, 21}};
    ASSERT_EQ(f.calls.size(), 14u);
    EXPECT_EQ(f.calls[0].addr, 0x0606E33Eu);
    EXPECT_EQ(f.calls[0].pr, 0x060B1C04u);
    EXPECT_EQ(f.calls[0].r[4], F);
    for (size_t i = 0; i < 13; ++i) {
        SCOPED_TRACE(i);
        const call_rec &r = f.calls[i + 1];
        EXPECT_EQ(r.addr, 0x06069430u);
        EXPECT_EQ(r.r[4], F);
        EXPECT_EQ(r.r[5], want[i].table);
        EXPECT_EQ(r.r[6], want[i].slot);
        EXPECT_EQ(r.pr, 0x060B1C0Eu + 8u * (uint32_t)i);
    }
}

// The checks by +273 in the order bits 0, 2, 4, 1, 3; a non-zero low byte of the second, fifth or third
// check ends the sequence; the movement check's result never does; a pending reaction runs none.
TEST(TvsKindAfd50Frame, InputCheckSequence) {
    struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t starts;  // the check that returns 0x0101 (0: none)
        std::vector<uint32_t> calls;
    } rows[] = {
        {"all five in order", 0x1F, 0, 0, {MOVEMENT, CHECK2, CHECK5, CHECK3, CHECK4}},
        {"reaction pending", 0x1F, 3, 0, {}},
        {"movement result ignored", 0x1F, 0, MOVEMENT, {MOVEMENT, CHECK2, CHECK5, CHECK3, CHECK4}},
        {"second check stops", 0x1F, 0, CHECK2, {MOVEMENT, CHECK2}},
        {"fifth check stops", 0x1F, 0, CHECK5, {MOVEMENT, CHECK2, CHECK5}},
        {"third check stops", 0x1F, 0, CHECK3, {MOVEMENT, CHECK2, CHECK5, CHECK3}},
        {"bits 4 and 3 only", 0x18, 0, 0, {CHECK5, CHECK4}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {MOVEMENT, CHECK2, CHECK5, CHECK3, CHECK4})
            f.stub_ret(a, a == r.starts ? 0x0101 : 0x0100);
        f.c.r[4] = F;
        f.put8(F + 273, r.flags);
        f.put8(F + 275, r.reaction);
        f.run(SEQUENCE);
        EXPECT_EQ(addrs(f), r.calls);
        const uint32_t rets[] = {0x060B247C, 0x060B2488, 0x060B249A, 0x060B24AC, 0x060B24BE};
        const uint32_t fns[] = {MOVEMENT, CHECK2, CHECK5, CHECK3, CHECK4};
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(c.r[4], F);
            for (int i = 0; i < 5; ++i)
                if (c.addr == fns[i]) {
                    EXPECT_EQ(c.pr, rets[i]);
                }
        }
    }
}

// The runner reads its offset table from guest memory: each known block calls its routine at its return
// point; modes outside 26 to 38 take the common step without the table; an unknown offset goes on at the
// block address with the frame pushed.
TEST(TvsKindAfd50Frame, RunnerTable) {
    const uint16_t offsets[13] = {30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 128, 146, 136};
    struct {
        uint8_t mode;
        uint32_t fn, ret;
    } rows[] = {
        {26, 0x060B03B0, 0x060B251C}, {27, 0x060B05AC, 0x060B2526},  {28, 0x060B05F8, 0x060B2530},
        {29, 0x060B0704, 0x060B253A}, {30, 0x060B089C, 0x060B2544},  {31, 0x060B0A0C, 0x060B254E},
        {32, 0x060B0A8E, 0x060B2558}, {33, 0x060B1094, 0x060B2562},  {34, 0x060B1398, 0x060B256C},
        {35, 0x060B1698, 0x060B2574}, {36, 0x060B1996, 0x060B257C},  {37, COMMON_STEP, 0x060B2590},
        {38, 0x060B032A, 0x060B2586}, {25, COMMON_STEP, 0x060B2590}, {39, COMMON_STEP, 0x060B2590},
        {0, COMMON_STEP, 0x060B2590},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(int(r.mode));
        guest_fixture f(&tvs_module);
        for (int i = 0; i < 13; ++i) f.put16(TABLE + 2 * (uint32_t)i, offsets[i]);
        f.stub(r.fn);
        f.c.r[4] = F;
        f.put8(F + 263, r.mode);
        f.run(RUNNER);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, r.fn);
        EXPECT_EQ(f.calls[0].pr, r.ret);
        EXPECT_EQ(f.calls[0].r[4], F);
    }
    // An offset outside the known blocks: the jump to 060B24F8 + offset, PR and the frame as they were.
    guest_fixture f(&tvs_module);
    f.put16(TABLE + 2 * 2, 12);
    f.stub(BLOCKS + 12);
    f.put8(F + 263, 28);
    f.c.r[4] = F;
    f.run_raw(RUNNER);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, BLOCKS + 12);
    EXPECT_EQ(f.calls[0].r[15], GT_STACK_TOP - 8);
    EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
}

// After the step the re-run flag, exactly 1, runs the input-check sequence once more and clears it.
TEST(TvsKindAfd50Frame, RunnerRerun) {
    for (uint8_t rerun : {0, 1, 2}) {
        SCOPED_TRACE(int(rerun));
        guest_fixture f(&tvs_module);
        f.stub(COMMON_STEP);
        f.stub(SEQUENCE);
        f.c.r[4] = F;
        f.put8(F + 263, 5);
        f.put8(F + 274, rerun);
        f.run(RUNNER);
        if (rerun == 1) {
            ASSERT_EQ(f.calls.size(), 2u);
            EXPECT_EQ(f.calls[1].addr, SEQUENCE);
            EXPECT_EQ(f.calls[1].pr, 0x060B259Cu);
            EXPECT_EQ(f.calls[1].r[4], F);
            EXPECT_EQ(f.get8(F + 274), 0u);
        } else {
            EXPECT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.get8(F + 274), rerun);
        }
    }
}

// The recovery test (actions 96 to 98, +148 negative, new press 0x0004) calls action 192; then 54 and 184
// go to the kind's starters and any other value to the shared dispatch, a jump with R4 = the fighter.
TEST(TvsKindAfd50Frame, ReactionStep) {
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        bool recovery;
        uint32_t to;
    } rows[] = {
        {"54 after the recovery", 97, 54, 0x80000000, 0x0004, true, 0x060B02FE},
        {"184", 16, 184, 0, 0, false, 0x060AFE4A},
        {"other", 98, 7, 0xFFFFFFFF, 0x0001, false, 0x0606AA10},
        {"action 99", 99, 0, 0xFFFFFFFF, 0x0004, false, 0x0606AA10},
        {"acceleration 0", 96, 0, 0, 0x0004, false, 0x0606AA10},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {0x0606C614u, 0x060B02FEu, 0x060AFE4Au, 0x0606AA10u}) f.stub(a);
        f.c.r[4] = F;
        f.put8(F + 86, r.action);
        f.put8(F + 275, r.reaction);
        f.put32(F + 148, r.ax);
        f.put16(F + 420, r.pressed);
        f.run(REACTION);
        std::vector<uint32_t> want;
        if (r.recovery) want.push_back(0x0606C614);
        want.push_back(r.to);
        EXPECT_EQ(addrs(f), want);
        if (r.recovery) {
            EXPECT_EQ(f.calls[0].pr, 0x060B25D8u);
        }
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls.back().r[4], F);
        EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
    }
}

}  // namespace
