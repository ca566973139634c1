// Fighter A (the kind of tvs_060A5622) at TVS.BIN's addresses, on VS.BIN's kind 1424 bodies under the
// map: the input routine's choosers by the check flags (from its head and its two inner entries), the
// action runner's motion modes, its re-run pass and its inner return point, and the per-frame step's
// starters and tails. Choosers, handlers and shared steps are stubbed at their TVS addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t INPUT = 0x060A55C0, INPUT_SEQ = 0x060A55D8, INPUT_CMD = 0x060A55F8, RUNNER = 0x060A5622,
                   RUNNER_AFTER30 = 0x060A56A2, STEP = 0x060A57C6;
constexpr uint32_t BASIC = 0x060A5094, SEQUENCE = 0x060A5482, COMMAND = 0x060A5242, BUTTON = 0x060A5410;
constexpr uint32_t MOTION = 0x0606A90C, REACTIONS = 0x0606AA10, MODES = 0x060A5648, BLOCKS = 0x060A5646;
constexpr uint32_t S184 = 0x060A186E, S192 = 0x060A18A2, S64 = 0x060A18FA;
constexpr uint32_t OTHER_STACK = 0x06075000u, CALLER_PR = 0x06071234u;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// A callee that spends R4, so each call's own R4 is checked.
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// The image's table of case offsets: modes 26..47 at 46, 56, ..., 256.
void put_mode_table(guest_fixture &f) {
    for (uint32_t i = 0; i < 22; ++i) f.put16(MODES + 2 * i, (uint16_t)(46 + 10 * i));
}

// An inner entry's frame: the caller's R14 and PR on the stack, R14 = the fighter.
void push_frame(guest_fixture &f) {
    f.push_arg(OTHER_STACK);
    f.push_arg(CALLER_PR);
    f.c.r[14] = A;
}

// Which choosers run, in the order basic, 0x04, 0x02, 0x08; the basic-move chooser's result is ignored,
// a low byte that is not 0 ends the pass; a pending reaction runs nothing. From 060A55D8 the basic call is
// skipped; from 060A55F8 (R0 = 273) only the 0x02 and 0x08 tests remain.
TEST(TvsFighterA, InputRoutineRunsEnabledChoosers) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t reaction, checks;
        uint32_t basic, sequence, command;
        std::vector<uint32_t> want;
        uint32_t r0;
    } rows[] = {
        {"reaction pending", INPUT, 184, 0x0F, 0, 0, 0, {}, (uint32_t)(int8_t)184},
        {"basic alone", INPUT, 0, 0x01, 1, 0, 0, {BASIC}, 0x01},
        {"basic result ignored", INPUT, 0, 0x05, 1, 0, 0, {BASIC, SEQUENCE}, 0x05},
        {"0x04 started ends", INPUT, 0, 0x0F, 0, 1, 0, {BASIC, SEQUENCE}, 1},
        {"low byte 0 goes on", INPUT, 0, 0x06, 0, 0x100, 0, {SEQUENCE, COMMAND}, 0x06},
        {"0x02 started ends", INPUT, 0, 0x0E, 0, 0, 0x2FF, {SEQUENCE, COMMAND}, 0xFFFFFFFFu},
        {"0x08 last", INPUT, 0, 0x0E, 0, 0, 0, {SEQUENCE, COMMAND, BUTTON}, 1},
        {"bit 0x10 selects nothing", INPUT, 0, 0x10, 0, 0, 0, {}, 0x10},
        {"from the basic slot", INPUT_SEQ, 0, 0x0F, 0, 0, 0, {SEQUENCE, COMMAND, BUTTON}, 1},
        {"from the command test", INPUT_CMD, 0, 0x0F, 0, 0, 0, {COMMAND, BUTTON}, 1},
        {"command test, 0x08 only", INPUT_CMD, 0, 0x08, 0, 0, 0, {BUTTON}, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.put8(A + act::REACTION, r.reaction);
        f.put8(A + act::CHECKS, r.checks);
        for (auto [fn, r0] : {std::pair{BASIC, r.basic}, std::pair{SEQUENCE, r.sequence},
                              std::pair{COMMAND, r.command}, std::pair{BUTTON, 1u}}) {
            f.stub(fn, [r0 = r0](sh2_ctx &c) {
                c.r[0] = r0;
                spend(c);
            });
        }
        if (r.entry == INPUT) {
            f.c.r[4] = A;
            f.run(r.entry);
        } else {
            push_frame(f);
            f.c.r[0] = 273;
            f.c.r[4] = A;
            EXPECT_EQ(f.run_raw(r.entry), CALLER_PR);
            EXPECT_EQ(f.c.r[14], OTHER_STACK);
        }
        EXPECT_EQ(addrs(f), r.want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
        f.expect_ram_only({});
    }
}

// Modes 26..47 call the handler of their case (return point inside the case), 25 and 48 the common
// motion step; the re-run flag 1 runs the input routine once (return point 060A57BA) and is cleared, 2
// stays. A case offset that is none of the 22 goes on at 060A5646 + the offset.
TEST(TvsFighterA, ActionRunnerByModeAndRerun) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine, ret;
    } rows[] = {
        {"mode 26", 26, 0, 0x060A1DBE, 0x060A567A},        {"mode 30", 30, 0, 0x060A217C, RUNNER_AFTER30},
        {"mode 47", 47, 0, 0x060A3F08, 0x060A574C},        {"mode 48 common", 48, 0, MOTION, 0x060A57AE},
        {"mode 25 common", 25, 0, MOTION, 0x060A57AE},     {"re-run once", 30, 1, 0x060A217C, RUNNER_AFTER30},
        {"re-run 2 stays", 26, 2, 0x060A1DBE, 0x060A567A},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        put_mode_table(f);
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + act::RERUN, r.rerun);
        f.stub(r.routine, spend);
        f.stub(INPUT, spend);
        f.c.r[4] = A;
        f.run(RUNNER);
        ASSERT_EQ(f.calls.size(), r.rerun == 1 ? 2u : 1u);
        EXPECT_EQ(f.calls[0].addr, r.routine);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(r.ret));
        if (r.rerun == 1) {
            EXPECT_EQ(f.calls[1].addr, INPUT);
            EXPECT_EQ(f.calls[1].r[4], A);
            EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(0x060A57BAu));
        }
        EXPECT_EQ(f.get8(A + act::RERUN), r.rerun == 1 ? 0u : r.rerun);
    }

    guest_fixture f(&tvs_module);
    put_mode_table(f);
    f.put16(MODES + 2 * 3, 50);  // mode 29
    f.put8(A + act::MOTION, 29);
    f.stub(BLOCKS + 50);
    f.c.r[4] = A;
    f.run_raw(RUNNER);
    EXPECT_EQ(addrs(f), std::vector<uint32_t>{BLOCKS + 50});
    EXPECT_EQ(f.calls[0].r[0], 50u);
    EXPECT_EQ(f.calls[0].r[1], 6u);
}

// 060A56A2, the return point of mode 30's case, goes on with the re-run test and the return.
TEST(TvsFighterA, ActionRunnerAfterMode30) {
    for (uint8_t rerun : {0, 1}) {
        SCOPED_TRACE(rerun);
        guest_fixture f(&tvs_module);
        f.put8(A + act::RERUN, rerun);
        f.stub(INPUT, spend);
        push_frame(f);
        EXPECT_EQ(f.run_raw(RUNNER_AFTER30), CALLER_PR);
        EXPECT_EQ(addrs(f), rerun ? std::vector<uint32_t>{INPUT} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + act::RERUN), 0u);
        EXPECT_EQ(f.c.r[14], OTHER_STACK);
    }
}

// The per-frame step: starter 192/28 first in actions 96..98 with +148 negative and button 0x04 newly
// pressed; then by the reaction: none the common dispatch; +242 negative on the ground 64/29 (before the
// 184 test); 184 in the air 184/27; any other the common dispatch. Each tail jump with R4 = the fighter.
TEST(TvsFighterA, PerFrameStep) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        int16_t points;
        bool ground;
        std::vector<uint32_t> calls;
        uint32_t tail;
    } rows[] = {
        {"96 starts 192", 96, -1, 0x0004, 0, 0, true, {S192}, REACTIONS},
        {"98 starts 192", 98, -1, 0x0006, 0, 0, true, {S192}, REACTIONS},
        {"action 95", 95, -1, 0x0004, 0, 0, true, {}, REACTIONS},
        {"action 99", 99, -1, 0x0004, 0, 0, true, {}, REACTIONS},
        {"+148 zero", 97, 0, 0x0004, 0, 0, true, {}, REACTIONS},
        {"no 0x0004", 97, -1, 0x0008, 0, 0, true, {}, REACTIONS},
        {"184 on the ground, +242 negative", 0, 0, 0, 184, -1, true, {}, S64},
        {"184 in the air, +242 negative", 0, 0, 0, 184, -1, false, {}, S184},
        {"184, +242 not negative", 0, 0, 0, 184, 0, true, {}, S184},
        {"other reaction on the ground", 0, 0, 0, 5, -1, true, {}, S64},
        {"other reaction", 0, 0, 0, 5, 0, true, {}, REACTIONS},
        {"reaction 0, +242 negative", 0, 0, 0, 0, -1, true, {}, REACTIONS},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.put8(A + act::ACTION, r.action);
        f.put32(A + act::AX, (uint32_t)r.ax);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + act::REACTION, r.reaction);
        f.put16(A + act::POINTS, (uint16_t)r.points);
        f.put32(A + act::FLOOR, 0x00400000u);
        f.put32(A + act::HEIGHT, r.ground ? 0x00400000u : 0x00300000u);
        f.stub(S192, spend);
        uint32_t tail_r4 = 0;
        for (uint32_t t : {REACTIONS, S64, S184}) f.stub(t, [&](sh2_ctx &c) { tail_r4 = c.r[4]; });
        f.c.r[4] = A;
        f.run_raw(STEP);
        std::vector<uint32_t> want = r.calls;
        want.push_back(r.tail);
        EXPECT_EQ(addrs(f), want);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_EQ(tail_r4, A);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
}

}  // namespace
