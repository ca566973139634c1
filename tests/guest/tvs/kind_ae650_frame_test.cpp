// Fighter kind 060AE650 at TVS.BIN's addresses: the set-up, the eleven action starters (ten held bodies of
// VS.BIN's type AE278 and the gauge-paid one), the command routine, the input-check sequence with its
// stop rule, the motion-step runner with its re-run and the reaction step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Base of the fighter record in scratch memory. Fields are plain byte offsets added to it, and
// each test hands it to the guest routine in R4, so most stubs below can check that R4 still holds
// it.
constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t RESET = 0x0606DAC0, CLEAR = 0x0606DAE2, KEEP = 0x0606DAFE, FACING = 0x0606DB3E,
                   PAY = 0x0606E8F8;

// Filters the fixture's call log down to the addresses in `of`, keeping call order and repeats. A
// call to an address outside the list is dropped without failing, so every routine that must not
// run has to be named in `of` too.
std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}
// Same filter as called(), but returns the PR value seen at each call. PR holds the return address
// on the SH-2, so it identifies the call site; a tail jump leaves the caller's PR in place, which
// shows up here as SH2_SENTINEL_PR.
std::vector<uint32_t> prs(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(c.pr);
    return out;
}

TEST(TvsKindAe650, SetUp) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(0x060AE650);
    EXPECT_EQ(f.get32(F + 208), 0x060D8678u);
    EXPECT_EQ(f.get16(F + 164), 0x0100u);
    // The registers left behind are compared as well as the memory: R0 ends as the offset 164 of
    // the last field, R2 and R3 as the two values stored.
    EXPECT_EQ(f.c.r[0], 164u);
    EXPECT_EQ(f.c.r[2], 0x0100u);
    EXPECT_EQ(f.c.r[3], 0x060D8678u);
    // The ranges are half-open: two bytes at +164 and four at +208. A store anywhere else in RAM
    // fails the test.
    f.expect_ram_only({{F + 164, F + 166}, {F + 208, F + 212}});
}

// Each starter: its calls with TVS.BIN's return points, the action and mode, the speeds and the exit
// (back to the caller, or on in the facing from the pad with the caller's return point).
TEST(TvsKindAe650, Starters) {
    // `calls` and `rets` run in parallel: rets[i] is the return point of calls[i]. FACING is left
    // out of both, because it is checked on its own through `facing`.
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls, rets;
        uint8_t action, mode;
        // Speeds and accelerations are signed, in units of 1/65536. For the back hop, 0xFFFA0000
        // is -6.0, 0xFFFB8000 is -4.5 and the acceleration 0x6000 is 0.375.
        uint32_t vx, vy, ax, ay;
        bool facing;
    } rows[] = {
        {"23 dash", 0x060AE65E, {RESET, CLEAR}, {0x060AE668, 0x060AE66E}, 23, 19, 0x00060000, 0, 0, 0, false},
        {"24 back hop",
         0x060AE690,
         {RESET, CLEAR},
         {0x060AE69A, 0x060AE6A0},
         24,
         21,
         0xFFFA0000,
         0xFFFB8000,
         0,
         0x6000,
         false},
        {"161 hop",
         0x060AE6CA,
         {KEEP, RESET, CLEAR},
         {0x060AE6D4, 0x060AE6DA, 0x060AE6E0},
         161,
         21,
         0x00030000,
         0xFFFE0000,
         0,
         0x1400,
         true},
        {"216",
         0x060AE746,
         {KEEP, RESET, CLEAR},
         {0x060AE750, 0x060AE756, 0x060AE75C},
         216,
         26,
         0x00040000,
         0xFFFB0000,
         0xFFFFC000,
         0x4000,
         true},
        {"217",
         0x060AE7D8,
         {KEEP, RESET, CLEAR},
         {0x060AE7E2, 0x060AE7E8, 0x060AE7EE},
         217,
         26,
         0x00080000,
         0xFFF80000,
         0xFFFFC000,
         0x3800,
         true},
        {"218",
         0x060AE822,
         {RESET, CLEAR},
         {0x060AE82C, 0x060AE832},
         218,
         27,
         0x000C0000,
         0,
         0xFFFFC000,
         0,
         false},
        {"219",
         0x060AE856,
         {RESET, CLEAR},
         {0x060AE860, 0x060AE866},
         219,
         27,
         0x000C0000,
         0,
         0xFFFFC000,
         0,
         false},
        {"222 slow",
         0x060AE88A,
         {RESET, CLEAR},
         {0x060AE894, 0x060AE89A},
         222,
         28,
         0x00030000,
         0,
         0,
         0,
         false},
        {"222 fast",
         0x060AE8B8,
         {RESET, CLEAR},
         {0x060AE8C2, 0x060AE8C8},
         222,
         28,
         0x00060000,
         0,
         0,
         0,
         false},
        {"221 paid",
         0x060AE91C,
         {PAY, RESET, CLEAR},
         {0x060AE928, 0x060AE934, 0x060AE93A},
         221,
         29,
         0,
         0,
         0,
         0,
         false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // A new fixture per row keeps the call log and the record fields of one starter from
        // leaking into the next, which matters because calls[0] is read by index below.
        guest_fixture f(&tvs_module);
        // The check runs while the guest code is executing, at the moment of each call, so it
        // catches a starter that loses R4 between two calls and not just at the end.
        for (uint32_t a : {RESET, CLEAR, KEEP}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        // R0 = 0x0100 has a zero low byte and a non-zero high byte, so a starter testing the whole
        // register would take it as refused. Clearing R4 forces the starter to bring the record
        // address back itself, or the RESET stub's check fails.
        f.stub(PAY, [](sh2_ctx &c) {  // paid: only the low byte counts; R4 not kept
            c.r[0] = 0x0100;
            c.r[4] = 0;
        });
        f.stub(FACING, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        // Non-zero seeds: without the 5 at +272 the later check for 0 would pass even if nothing
        // were written, and 0x1234 at +212 shows which starters leave that field alone.
        f.put8(F + 272, 5);
        f.put32(F + 212, 0x1234);
        f.c.r[4] = F;
        f.run(r.entry);
        // PAY and KEEP are in the filter for every row, so a starter that pays or calls KEEP when
        // its row does not list it fails here.
        EXPECT_EQ(called(f, {PAY, RESET, CLEAR, KEEP}), r.calls);
        EXPECT_EQ(prs(f, {PAY, RESET, CLEAR, KEEP}), r.rets);
        // FACING must be entered with the caller's return address still in PR, so it returns
        // straight past the starter. Rows with `facing` false expect no call to it at all.
        EXPECT_EQ(prs(f, {FACING}),
                  r.facing ? std::vector<uint32_t>{SH2_SENTINEL_PR} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get8(F + 263), r.mode);
        EXPECT_EQ(f.get8(F + 272), 0u);
        EXPECT_EQ(f.get32(F + 136), r.vx);
        EXPECT_EQ(f.get32(F + 140), r.vy);
        EXPECT_EQ(f.get32(F + 148), r.ax);
        EXPECT_EQ(f.get32(F + 152), r.ay);
        // Among these rows only the dash at 060AE65E clears +212; the others must leave the seed
        // as it was.
        EXPECT_EQ(f.get32(F + 212), r.entry == 0x060AE65E ? 0u : 0x1234u);
        // The paid starter alone asks for an amount, 64 in R5, and leaves the same number at +156,
        // where the mode 29 tests read the charge from.
        if (r.entry == 0x060AE91C) {
            EXPECT_EQ(f.get32(F + 156), 64u);
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
    }
}

// Action 184 onto the ground: height = ground, +212 = 0; a refused payment for action 221 changes
// nothing and makes no further call.
TEST(TvsKindAe650, GroundAndRefusedPayment) {
    {
        guest_fixture f(&tvs_module);
        f.stub(RESET);
        f.stub(CLEAR);
        // The two heights differ on purpose: +120 holds 0x00500000 and +128 starts at 0x00200000,
        // so the check on +128 passes only if the value was copied across.
        f.put32(F + 120, 0x00500000);
        f.put32(F + 128, 0x00200000);
        f.put32(F + 212, 0x7777);
        f.c.r[4] = F;
        f.run(0x060AE712);
        EXPECT_EQ(prs(f, {RESET, CLEAR}), (std::vector<uint32_t>{0x060AE71C, 0x060AE722}));
        EXPECT_EQ(f.get8(F + 86), 184u);
        EXPECT_EQ(f.get8(F + 263), 2u);
        EXPECT_EQ(f.get32(F + 128), 0x00500000u);
        EXPECT_EQ(f.get32(F + 212), 0u);
    }
    {
        guest_fixture f(&tvs_module);
        f.stub(RESET);
        f.stub(CLEAR);
        // 0x0101 differs from the accepted 0x0100 of the Starters test in the low byte alone, so
        // the two tests together pin the decision to that byte.
        f.stub_ret(PAY, 0x0101);  // refused: low byte 1
        // Action, mode and +272 get values unlike those the paid starter would write (221, 29 and
        // 0), so a partial start would show as a changed byte.
        f.put8(F + 86, 16);
        f.put8(F + 263, 1);
        f.put8(F + 272, 3);
        f.c.r[4] = F;
        f.run(0x060AE91C);
        EXPECT_EQ(called(f, {PAY, RESET, CLEAR}), (std::vector<uint32_t>{PAY}));
        f.expect_ram_only({});
    }
}

TEST(TvsKindAe650, CommandRoutine) {
    constexpr uint32_t COMMON = 0x0606E33E, MATCH = 0x06069430;
    guest_fixture f(&tvs_module);
    f.stub(COMMON);
    f.stub(MATCH, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    f.c.r[4] = F;
    f.run(0x060AF1D4);
    // This has to be an ASSERT: the loop below indexes calls[1] to calls[7], and a shorter log
    // would be read out of bounds. Eight is one COMMON call plus seven MATCH calls.
    ASSERT_EQ(called(f, {COMMON, MATCH}).size(), 8u);
    EXPECT_EQ(f.calls[0].addr, COMMON);
    EXPECT_EQ(f.calls[0].pr, 0x060AF1E0u);
    // Slot numbers arrive in R6 and table addresses in R5, paired by index. The slots are not
    // consecutive: 9 is skipped.
    const uint32_t slots[] = {8, 10, 11, 12, 13, 14, 15};
    const uint32_t tables[] = {0x060D7BBC, 0x060D7C58, 0x060D7C6A, 0x060D7CBE,
                               0x060D7CEE, 0x060D7E02, 0x060D7E1A};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.calls[1 + i].r[6], slots[i]);
        EXPECT_EQ(f.calls[1 + i].r[5], tables[i]);
        // The seven MATCH calls sit 8 bytes apart, so the return points run from 060AF1EA for i =
        // 0 to 060AF21A for i = 6.
        EXPECT_EQ(f.calls[1 + i].pr, 0x060AF1EAu + 8u * i);
    }
}

// The input-check sequence: which checks run, by +273 and the reaction byte, and where a started move
// stops it (the movement check's result never does).
TEST(TvsKindAe650, InputCheckSequence) {
    constexpr uint32_t MOVE = 0x060AF222, SECOND = 0x060AF5F2, THIRD = 0x060AF3D2, FOURTH = 0x060AF548;
    // The rows tie bits of +273 to checks: bit 0 to MOVE, bit 2 to SECOND, bit 1 to THIRD and bit
    // 3 to FOURTH. The run order is therefore not the bit order. For example 0x0A has bits 1 and
    // 3, and THIRD returning 1 keeps FOURTH from running.
    struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t second_r0, third_r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"all four", 0x1F, 0, 0, 0, {MOVE, SECOND, THIRD, FOURTH}},
        {"a reaction pending runs nothing", 0x1F, 5, 0, 0, {}},
        {"second starts a move: stop", 0x0F, 0, 1, 0, {MOVE, SECOND}},
        {"only the low byte counts", 0x0F, 0, 0x100, 0, {MOVE, SECOND, THIRD, FOURTH}},
        {"third starts a move: no fourth", 0x0A, 0, 0, 1, {THIRD}},
        {"movement result never stops", 0x09, 0, 0, 0, {MOVE, FOURTH}},
        {"bit 4 alone calls nothing", 0x10, 0, 0, 0, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // MOVE returns 1 in every row, so each row that carries on to a later check also proves
        // that its result is ignored.
        f.stub_ret(MOVE, 1);
        f.stub_ret(SECOND, r.second_r0);
        f.stub_ret(THIRD, r.third_r0);
        f.stub_ret(FOURTH, 1);
        f.put8(F + 273, r.flags);
        f.put8(F + 275, r.reaction);
        f.c.r[4] = F;
        f.run(0x060AF754);
        EXPECT_EQ(called(f, {MOVE, SECOND, THIRD, FOURTH}), r.calls);
        for (const call_rec &c : f.calls) {
            EXPECT_EQ(c.r[4], F);
            // Each check has a single call site, so its address alone decides the expected return
            // point; the last branch stands for FOURTH.
            const uint32_t want = c.addr == MOVE     ? 0x060AF76Eu
                                  : c.addr == SECOND ? 0x060AF77Au
                                  : c.addr == THIRD  ? 0x060AF792u
                                                     : 0x060AF7A4u;
            EXPECT_EQ(c.pr, want);
        }
    }
}

// The runner: modes 26 to 29 to the kind's routines, any other to the common step; +274 = 1 runs the
// sequence once more and clears it, 2 neither.
TEST(TvsKindAe650, MotionStepRunner) {
    constexpr uint32_t COMMON = 0x0606A90C, SEQ = 0x060AF754;
    // `to` is the routine the mode must reach and `ret` its return point. Modes 25 and 30 sit just
    // outside the range 26 to 29 and guard both ends of it.
    struct {
        const char *name;
        uint8_t mode, rerun;
        uint32_t to, ret;
        uint8_t rerun_after;
    } rows[] = {
        {"26", 26, 0, 0x060AE958, 0x060AF7D2, 0},
        {"27", 27, 0, 0x060AEA70, 0x060AF7DA, 0},
        {"28", 28, 1, 0x060AEAD4, 0x060AF7E2, 0},
        {"29", 29, 0, 0x060AED5C, 0x060AF7EA, 0},
        {"25 common", 25, 0, COMMON, 0x060AF7F4, 0},
        {"30 common, re-run 2 kept", 30, 2, COMMON, 0x060AF7F4, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        const std::vector<uint32_t> all{0x060AE958, 0x060AEA70, 0x060AEAD4, 0x060AED5C, COMMON, SEQ};
        for (uint32_t a : all)
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                // With R4 wiped by the step, the sequence stub's own R4 check passes only if the
                // runner restores the record address before the re-run.
                c.r[4] = 0;  // scratch for the caller
            });
        f.put8(F + 263, r.mode);
        f.put8(F + 274, r.rerun);
        f.c.r[4] = F;
        f.run(0x060AF7AE);
        std::vector<uint32_t> want{r.to};
        // The sequence is expected after the step, never before it. With +274 at 2 the list holds
        // the step alone, so a test for merely non-zero would fail.
        if (r.rerun == 1) want.push_back(SEQ);
        EXPECT_EQ(called(f, all), want);
        EXPECT_EQ(f.calls[0].pr, r.ret);
        // The common step is reached with its own address left in R3; the four routines of the
        // kind are not held to that.
        if (r.to == COMMON) {
            EXPECT_EQ(f.calls[0].r[3], COMMON);
        }
        if (r.rerun == 1) {
            EXPECT_EQ(f.calls[1].pr, 0x060AF800u);
        }
        EXPECT_EQ(f.get8(F + 274), r.rerun_after);
    }
}

// The reaction step: action 192 only from actions 96 to 98 with a negative x acceleration and a new
// 0x0004; then reaction 184 to the kind's starter, any other to the shared dispatch.
TEST(TvsKindAe650, ReactionStep) {
    constexpr uint32_t A192 = 0x0606C614, GROUND = 0x060AE712, SHARED = 0x0606AA10;
    // Actions 95 and 99 bracket the accepted range. 0x0005 with action 98 shows that 0x0004 is
    // tested as a bit and not by equality, and 0x80000000 is the most negative acceleration.
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"96: action 192", 96, 0, 0xFFFF0000, 0x0004, {A192, SHARED}},
        {"98: action 192, then 184", 98, 184, 0x80000000, 0x0005, {A192, GROUND}},
        {"99: none", 99, 0, 0xFFFF0000, 0x0004, {SHARED}},
        {"95: none", 95, 0, 0xFFFF0000, 0x0004, {SHARED}},
        {"acceleration 0: none", 97, 0, 0, 0x0004, {SHARED}},
        {"0x0001 only: none", 97, 3, 0xFFFF0000, 0x0001, {SHARED}},
        {"184", 16, 184, 0, 0, {GROUND}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {A192, GROUND, SHARED})
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                // A192 comes back with R4 = 0, so the reaction step must reload the record address
                // before it jumps on to GROUND or SHARED.
                c.r[4] = 0;
            });
        f.put8(F + 86, r.action);
        f.put8(F + 275, r.reaction);
        f.put32(F + 148, r.ax);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(0x060AF818);
        EXPECT_EQ(called(f, {A192, GROUND, SHARED}), r.calls);
        // A192 is a real call that returns to 060AF848. When it is not expected, the first logged
        // call is already the closing jump and carries the caller's return address.
        EXPECT_EQ(f.calls.front().pr, r.calls.front() == A192 ? 0x060AF848u : SH2_SENTINEL_PR);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);  // the tail jump returns to the caller
        // The closing jump goes through R3, which must still hold the address of the routine
        // chosen.
        EXPECT_EQ(f.calls.back().r[3], r.calls.back());
    }
}

// The leaf that no code of the kind calls: R0 = 0.
TEST(TvsKindAe650, Stub) {
    guest_fixture f(&tvs_module);
    // R0 starts at 7 so that the 0 has to come from the routine and not from the fixture.
    f.c.r[0] = 7;
    f.run(0x060AF746);
    EXPECT_EQ(f.c.r[0], 0u);
}

}  // namespace
