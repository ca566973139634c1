// VS.BIN's fighter kind of 060A1424: the move-input check, the check step that runs the move choosers by
// the check flags, the motion step over the kind's table of mode blocks with its re-run, and the
// reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t BASIC = vs::F_060A4CBC, SEQUENCE = vs::F_060A50AA, COMMAND = vs::F_060A4E6A,
                   SPECIAL = vs::F_060A5038;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// A callee that spends R4, so each call's own R4 is checked.
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// The module's table of block offsets: modes 26..47 at 46, 56, ..., 256.
void put_mode_table(guest_fixture &f) {
    for (uint32_t i = 0; i < 22; ++i) f.put16(vs::KIND1424_MODES + 2 * i, (uint16_t)(46 + 10 * i));
}

// The common sequences first, then slots 8 to 14 in order with their tables, each with R4 = the fighter.
TEST(VsKind1424Dispatch, MoveInputCheckStepsSlots8To14) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606DF66, spend);
    f.stub(vs::F_06069058, spend);
    f.c.r[4] = A;
    f.run(vs::F_060A4C6E);
    const uint32_t tables[] = {vs::KIND3_COMMANDS_8, vs::KIND3_COMMANDS_11, vs::KIND4_COMMANDS_8,
                               vs::KIND4_COMMANDS_9, vs::KIND4_COMMANDS_18, vs::KIND4_COMMANDS_19,
                               vs::COMMANDS_8};
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, vs::F_0606DF66);
    for (int s = 0; s < 7; ++s) {
        SCOPED_TRACE(s + 8);
        const call_rec &c = f.calls[1 + s];
        EXPECT_EQ(c.addr, vs::F_06069058);
        EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(c.r[5], tables[s]);
        EXPECT_EQ(c.r[6], (uint32_t)(8 + s));
    }
    EXPECT_EQ(f.calls[4].pr, vs::F_060A4C9C);  // slot 11's return point is an entry
}

// Which choosers run for the check flags and their results; the reaction byte stops everything. A
// result counts by its low byte only (0x100 is no action).
TEST(VsKind1424Dispatch, CheckStepRunsEnabledChoosers) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t basic, sequence, command;
        std::vector<uint32_t> want;
    } rows[] = {
        {"reaction pending", 5, 0x0F, 0, 0, 0, {}},
        {"basic alone", 0, 0x01, 1, 0, 0, {BASIC}},
        {"basic result ignored", 0, 0x05, 1, 0, 0, {BASIC, SEQUENCE}},
        {"sequence started", 0, 0x0F, 0, 1, 0, {BASIC, SEQUENCE}},
        {"low byte 0 goes on", 0, 0x06, 0, 0x100, 0, {SEQUENCE, COMMAND}},
        {"command started", 0, 0x0E, 0, 0, 0x201, {SEQUENCE, COMMAND}},
        {"special last", 0, 0x0E, 0, 0, 0, {SEQUENCE, COMMAND, SPECIAL}},
        {"other bits", 0, 0xF0, 0, 0, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.put8(A + act::REACTION, r.reaction);
        f.put8(A + act::CHECKS, r.checks);
        for (auto [fn, r0] : {std::pair{BASIC, r.basic}, std::pair{SEQUENCE, r.sequence},
                              std::pair{COMMAND, r.command}, std::pair{SPECIAL, 1u}}) {
            f.stub(fn, [r0 = r0](sh2_ctx &c) {
                c.r[0] = r0;
                spend(c);
            });
        }
        f.c.r[4] = A;
        f.run(vs::F_060A51E8);
        EXPECT_EQ(addrs(f), r.want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        f.expect_ram_only({});
    }
}

// Modes 26..47 call the routine of their block (the call's return point inside the block); 25 and 48
// go to the shared motion step; the re-run flag 1 runs the check step once and is cleared, 2 stays.
TEST(VsKind1424Dispatch, MotionStepByModeAndRerun) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine, ret;
    } rows[] = {
        {"mode 26", 26, 0, vs::F_060A19E6, 0x060A52A2},
        {"mode 28", 28, 0, vs::F_060A1B98, vs::F_060A52B6},
        {"mode 41", 41, 0, vs::F_060A2F40, 0x060A5338},
        {"mode 47 by word 256", 47, 0, vs::F_060A3B30, 0x060A5374},
        {"mode 48 shared", 48, 0, vs::F_0606A534, 0x060A53D6},
        {"mode 25 shared", 25, 0, vs::F_0606A534, 0x060A53D6},
        {"re-run once", 47, 1, vs::F_060A3B30, 0x060A5374},
        {"re-run 2 stays", 47, 2, vs::F_060A3B30, 0x060A5374},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        put_mode_table(f);
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + act::RERUN, r.rerun);
        f.stub(r.routine, spend);
        f.stub(vs::F_060A51E8, spend);
        f.c.r[4] = A;
        f.run(vs::F_060A524A);
        ASSERT_EQ(f.calls.size(), r.rerun == 1 ? 2u : 1u);
        EXPECT_EQ(f.calls[0].addr, r.routine);
        EXPECT_EQ(f.calls[0].r[4], A);
        EXPECT_EQ(f.calls[0].pr, r.ret);
        if (r.rerun == 1) {
            EXPECT_EQ(f.calls[1].addr, vs::F_060A51E8);
            EXPECT_EQ(f.calls[1].r[4], A);
        }
        EXPECT_EQ(f.get8(A + act::RERUN), r.rerun == 1 ? 0u : r.rerun);
    }
}

// The motion step's inner entries with R14 = the fighter and the frame pushed: 060A52B6 only the re-run
// test, 060A52BA mode 29's block, 060A52CC the slot that falls into mode 31's block, 060A532A and
// 060A5370 the call through R3 as found; each routine gets R4 = R14.
TEST(VsKind1424Dispatch, MotionStepInnerEntries) {
    constexpr uint32_t VIA_R3 = 0x06071000u;
    struct row {
        const char *name;
        uint32_t entry, routine, ret;
    } rows[] = {
        {"after mode 28", vs::F_060A52B6, 0, 0},
        {"mode 29's block", vs::F_060A52BA, vs::F_060A1A30, 0x060A52C0},
        {"mode 30's closing slot", vs::F_060A52CC, vs::F_060A1E7A, 0x060A52D4},
        {"mode 40's call", vs::F_060A532A, VIA_R3, 0x060A532E},
        {"mode 47's call", vs::F_060A5370, VIA_R3, 0x060A5374},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.put8(A + act::RERUN, 1);
        f.stub(vs::F_060A51E8, spend);
        if (r.routine) f.stub(r.routine, spend);
        f.push_arg(0x06075000u);  // the caller's R14
        f.push_arg(0x06071234u);  // the caller's PR
        f.c.r[14] = A;
        f.c.r[3] = VIA_R3;
        f.c.r[4] = 0;
        EXPECT_EQ(f.run_raw(r.entry), 0x06071234u);
        std::vector<uint32_t> want;
        if (r.routine) want.push_back(r.routine);
        want.push_back(vs::F_060A51E8);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], A);
        if (r.routine) {
            EXPECT_EQ(f.calls[0].pr, r.ret);
        }
        EXPECT_EQ(f.get8(A + act::RERUN), 0u);
        EXPECT_EQ(f.c.r[14], 0x06075000u);
    }
}

// A table word that names no block: the step goes on at 060A526E + the word, R0 = the word, R1 = 2i.
TEST(VsKind1424Dispatch, MotionStepUnknownTableWordBranches) {
    guest_fixture f(&vs_module);
    put_mode_table(f);
    f.put16(vs::KIND1424_MODES + 2 * 3, 50);  // mode 29
    f.put8(A + act::MOTION, 29);
    uint32_t r0 = 0, r1 = 0;
    f.stub(vs::KIND1424_BLOCKS + 50, [&](sh2_ctx &c) {
        r0 = c.r[0];
        r1 = c.r[1];
    });
    f.c.r[4] = A;
    f.run_raw(vs::F_060A524A);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, vs::KIND1424_BLOCKS + 50);
    EXPECT_EQ(r0, 50u);
    EXPECT_EQ(r1, 6u);
}

// The reaction step: the button 0x04 starter in actions 96..98 (negative x acceleration, newly pressed),
// then the jump by the reaction: on the floor with the points negative 64/29 (even for 184), 184 in the
// air 184/27, anything else the shared dispatch.
TEST(VsKind1424Dispatch, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed, held;
        uint8_t reaction;
        int16_t points;
        bool air, charge;
        uint32_t to;
    } rows[] = {
        {"action 96", 96, 0xFFFF0000u, 4, 0, 0, 0, false, true, vs::F_0606A638},
        {"action 98", 98, 0xFFFF0000u, 4, 0, 0, 0, false, true, vs::F_0606A638},
        {"action 99", 99, 0xFFFF0000u, 4, 0, 0, 0, false, false, vs::F_0606A638},
        {"action 95", 95, 0xFFFF0000u, 4, 0, 0, 0, false, false, vs::F_0606A638},
        {"held only", 97, 0xFFFF0000u, 0, 4, 0, 0, false, false, vs::F_0606A638},
        {"acceleration 0", 97, 0, 4, 0, 0, 0, false, false, vs::F_0606A638},
        {"184 on the floor beaten", 16, 0, 0, 0, 184, -1, false, false, vs::F_060A1522},
        {"184 in the air beaten", 16, 0, 0, 0, 184, -1, true, false, vs::F_060A1496},
        {"184 standing", 16, 0, 0, 0, 184, 5, false, false, vs::F_060A1496},
        {"5 on the floor beaten", 16, 0, 0, 0, 5, -1, false, false, vs::F_060A1522},
        {"5 not beaten", 16, 0, 0, 0, 5, 0, false, false, vs::F_0606A638},
        {"0 beaten", 97, 0xFFFF0000u, 4, 0, 0, -1, false, true, vs::F_0606A638},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.put8(A + act::ACTION, r.action);
        f.put32(A + act::AX, r.ax);
        f.put16(A + act::PRESSED, r.pressed);
        f.put16(A + act::HELD, r.held);
        f.put8(A + act::REACTION, r.reaction);
        f.put16(A + act::POINTS, (uint16_t)r.points);
        f.put32(A + act::FLOOR, 0x00A00000);
        f.put32(A + act::HEIGHT, r.air ? 0x00900000u : 0x00A00000u);
        for (uint32_t s : {vs::F_060A14CA, vs::F_060A1522, vs::F_060A1496, vs::F_0606A638}) f.stub(s, spend);
        f.c.r[4] = A;
        f.run(vs::F_060A53EE);
        std::vector<uint32_t> want;
        if (r.charge) want.push_back(vs::F_060A14CA);
        want.push_back(r.to);
        EXPECT_EQ(addrs(f), want);
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.calls.back().r[14], GT_CANARY + 14);  // the frame popped before the jump
        f.expect_ram_only({});
    }
}

}  // namespace
