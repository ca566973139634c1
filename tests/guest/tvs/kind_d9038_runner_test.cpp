// Fighter kind D9038's reaction step, input routine and action runner at TVS.BIN's addresses: the
// motion-mode table read from memory and its out-of-range modes, the re-run flag, the line draws, the
// chooser order and its stop rule, the rise out of actions 96..98 and the reaction split, and the
// resumed entries of the runner.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"
#include "step_restarts.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t REACTION = 0x0609F5FC, INPUT = 0x0609F328, RUNNER = 0x0609F392;
constexpr uint32_t COMMON = 0x0606A90C, LINE = 0x06070E92, LINE_REQUEST = 0x060E235C;
constexpr uint32_t TABLE = 0x0609F4B0;
constexpr uint32_t BASIC = 0x0609EC4E, SEQ_A = 0x0609F04C, SEQ_B = 0x0609F228, COMMAND = 0x0609EE04,
                   PRESS = 0x0609EFA0;
constexpr uint32_t RISE = 0x0606C614, OWN_REACTION = 0x0609B8CA, SHARED_REACTION = 0x0606AA10;
// The eighteen motion-mode routines by their stub offsets 78, 88, ..., 244 (then the shared step).
const uint32_t MODES[18] = {0x0609BDEA, 0x0609C3CC, 0x0609C430, 0x0609C624, 0x0609CDD6, 0x0609D088,
                            0x0609D24C, 0x0609D5C0, 0x0609D6D2, 0x0609D8A0, 0x0609DAF0, 0x0609DEA8,
                            0x0609E0E8, 0x0609E36E, 0x0609E3AE, 0x0609E660, 0x0609E7D4, 0x0609EA60};
const int16_t OFFSETS[19] = {78,  88,  98,  108, 118, 128, 138, 148, 158, 168,
                             178, 188, 198, 208, 218, 228, 236, 244, 252};

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// A fighter out of play (no lines) in mode `mode`; the table holds the nineteen offsets for modes 17..35
// and the shared step's offset for 36..42.
void runner_rig(guest_fixture &f, uint8_t mode) {
    tvs_stub_arith(f);
    for (int i = 0; i < 26; ++i) f.put16(TABLE + 2 * i, (uint16_t)OFFSETS[i < 19 ? i : 18]);
    for (uint32_t a : MODES) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    f.stub(COMMON, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    f.stub(INPUT, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    f.stub(LINE, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], LINE_REQUEST); });
    f.put16(F + 242, 0xFFFF);
    f.put8(F + 263, mode);
    f.c.r[4] = F;
}

// The listed entries between the routines' points have no row: they run interpreted.
TEST(TvsKindD9038Runner, InterpretedBetweenPoints) {
    expect_interpreted({0x0609F47C, 0x0609F486, 0x0609F55A});
}

}  // namespace

TEST(TvsKindD9038Runner, ModeDispatch) {
    struct row {
        const char *name;
        uint8_t mode;
        uint32_t routine;
    };
    const row rows[] = {
        {"mode 17: the first stub", 17, MODES[0]},
        {"mode 19: offset 98", 19, MODES[2]},
        {"mode 23: offset 138 (R3 loaded)", 23, MODES[6]},
        {"mode 28: offset 188", 28, MODES[11]},
        {"mode 34: offset 244", 34, MODES[17]},
        {"mode 35: offset 252, the shared step", 35, COMMON},
        {"mode 16 below the table", 16, COMMON},
        {"mode 43 above the table", 43, COMMON},
        {"mode 255", 255, COMMON},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        runner_rig(f, r.mode);
        if (r.mode < 17 || r.mode > 42)
            for (int i = 0; i < 26; ++i) f.put16(TABLE + 2 * i, 0x7777);  // never read
        f.run(RUNNER);
        EXPECT_EQ(called(f), std::vector<uint32_t>{r.routine});
        EXPECT_EQ(f.draws(), 0);
    }
}

TEST(TvsKindD9038Runner, RerunFlag) {
    struct row {
        const char *name;
        uint8_t flag;
        bool rerun;
        uint8_t after;
    };
    const row rows[] = {
        {"0: no re-run", 0, false, 0},
        {"1: the input routine once, then cleared", 1, true, 0},
        {"2 is kept", 2, false, 2},
        {"0xFF is kept", 0xFF, false, 0xFF},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        runner_rig(f, 40);
        f.put8(F + 274, r.flag);
        f.run(RUNNER);
        std::vector<uint32_t> want{COMMON};
        if (r.rerun) want.push_back(INPUT);
        EXPECT_EQ(called(f), want);
        EXPECT_EQ(f.get8(F + 274), r.after);
    }
}

// A motion-mode routine that sets the flag during the call is honoured in the same call.
TEST(TvsKindD9038Runner, FlagSetByTheModeRoutine) {
    guest_fixture f(&tvs_module);
    runner_rig(f, 17);
    f.stub(MODES[0], [&f](sh2_ctx &) { f.put8(F + 274, 1); });
    f.run(RUNNER);
    EXPECT_EQ(called(f), (std::vector<uint32_t>{MODES[0], INPUT}));
    EXPECT_EQ(f.get8(F + 274), 0);
}

TEST(TvsKindD9038Runner, LineDraws) {
    struct row {
        const char *name;
        std::vector<uint32_t> randoms;
        int draws, lines;
        uint16_t colour;
    };
    const row rows[] = {
        {"both chances miss", {1, 0x1F}, 2, 0, 0},
        {"the first hits: a pair", {0x20, 5, 3}, 3, 2, 102},
        {"the second hits", {7, 0x40, 0xFFFFFFFFu}, 3, 2, 100},
        {"both hit: four lines", {0, 6, 0, 1}, 4, 4, 98},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        runner_rig(f, 0);
        f.put16(F + 242, 0);
        f.put16(F + 168, 0x100);
        f.put32(F + 124, 0x00100000);
        f.put32(F + 128, 0x00900000);
        f.put32(F + 132, 0x00300000);
        std::vector<uint32_t> rnd = r.randoms;
        size_t next = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = rnd.at(next++); });
        f.run(RUNNER);
        EXPECT_EQ(next, (size_t)r.draws);
        int lines = 0;
        for (uint32_t a : called(f)) lines += a == LINE;
        EXPECT_EQ(lines, r.lines);
        if (r.lines) {
            EXPECT_EQ(f.get32(LINE_REQUEST + 0), 0x00100000u);
            EXPECT_EQ(f.get32(LINE_REQUEST + 4), 0x00900000u - 0x500000u);  // 80.0 above at scale 0x100
            EXPECT_EQ(f.get32(LINE_REQUEST + 8), 0x00300000u);
            EXPECT_EQ(f.get32(LINE_REQUEST + 16), 0x00900000u);
            EXPECT_EQ(f.get16(LINE_REQUEST + 24), r.colour);
            EXPECT_EQ(f.get16(LINE_REQUEST + 26), 4);
        }
    }
}

TEST(TvsKindD9038Runner, InputChoosers) {
    struct row {
        const char *name;
        uint8_t reaction, bits;
        uint32_t acting;  // the chooser that returns 1 (0: none)
        std::vector<uint32_t> want;
    };
    const row rows[] = {
        {"reaction 5: nothing runs", 5, 0x1F, 0, {}},
        {"all bits, nobody acts: the fixed order", 0, 0x1F, 0, {BASIC, SEQ_A, SEQ_B, COMMAND, PRESS}},
        {"sequence chooser A acts: the rest skipped", 0, 0x1F, SEQ_A, {BASIC, SEQ_A}},
        {"sequence chooser B acts", 0, 0x1F, SEQ_B, {BASIC, SEQ_A, SEQ_B}},
        {"the command chooser acts: no press chooser", 0, 0x1F, COMMAND, {BASIC, SEQ_A, SEQ_B, COMMAND}},
        {"the basic-move chooser's result is not tested", 0, 0x03, BASIC, {BASIC, COMMAND}},
        {"bits 0x0C only", 0, 0x0C, 0, {SEQ_A, PRESS}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {BASIC, SEQ_A, SEQ_B, COMMAND, PRESS})
            f.stub(a, [a, &r](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = a == r.acting ? 0x0101u : 0x0100u;  // only the low byte counts
            });
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, r.bits);
        f.c.r[4] = F;
        f.run(INPUT);
        EXPECT_EQ(called(f), r.want);
    }
}

TEST(TvsKindD9038Runner, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        bool rise;
        uint32_t to;
    };
    const row rows[] = {
        {"action 97, falling back, 0x0004: the rise", 97, 0, 0xFFFFFFFFu, 0x0004, true, SHARED_REACTION},
        {"action 96", 96, 0, 0x80000000u, 0x0005, true, SHARED_REACTION},
        {"action 98 with reaction 184", 98, 184, 0xFFFFFFFFu, 0x0004, true, OWN_REACTION},
        {"action 99: no rise", 99, 0, 0xFFFFFFFFu, 0x0004, false, SHARED_REACTION},
        {"action 95: no rise", 95, 0, 0xFFFFFFFFu, 0x0004, false, SHARED_REACTION},
        {"long +148 = 0: no rise", 97, 0, 0, 0x0004, false, SHARED_REACTION},
        {"another button: no rise", 97, 5, 0xFFFFFFFFu, 0x0003, false, SHARED_REACTION},
        {"reaction 184: the kind's own", 10, 184, 0, 0, false, OWN_REACTION},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(RISE, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        for (uint32_t a : {OWN_REACTION, SHARED_REACTION})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 86, r.action);
        f.put8(F + 275, r.reaction);
        f.put32(F + 148, r.ax);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(REACTION);
        std::vector<uint32_t> want;
        if (r.rise) want.push_back(RISE);
        want.push_back(r.to);
        EXPECT_EQ(called(f), want);
        EXPECT_EQ(f.get16(F + 250), 9999);
        EXPECT_EQ(f.get16(F + 252), 9999);
    }
}

// The runner's other ways in: each resumes where its step starts, with the runner's frame on the stack.
TEST(TvsKindD9038Runner, ResumedEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;  // saves of the runner's frame already on the stack
        uint8_t rerun;
        std::vector<uint32_t> want;
    };
    const row rows[] = {
        {"0609F396: the rest of the frame, then the dispatch", 0x0609F396, 2, 0, {MODES[0]}},
        {"0609F592: the shared step's call", 0x0609F592, 6, 0, {COMMON}},
        {"0609F4F8: the offset-98 stub's call", 0x0609F4F8, 6, 0, {MODES[2]}},
        {"0609F520: the offset-138 stub, R3 loaded", 0x0609F520, 6, 0, {MODES[6]}},
        // The stubs at 0609F496 + their offset: each calls its routine, then the re-run step.
        {"0609F502: the offset-108 stub", 0x0609F502, 6, 1, {MODES[3], INPUT}},
        {"0609F50C: the offset-118 stub", 0x0609F50C, 6, 1, {MODES[4], INPUT}},
        {"0609F534: the offset-158 stub", 0x0609F534, 6, 1, {MODES[8], INPUT}},
        {"0609F552: the offset-188 stub", 0x0609F552, 6, 1, {MODES[11], INPUT}},
        // A stub's branch to the re-run step (its call's return point), and the re-run step itself.
        {"0609F4EA: the offset-78 stub's branch", 0x0609F4EA, 6, 1, {INPUT}},
        {"0609F4F4: the offset-88 stub's branch", 0x0609F4F4, 6, 1, {INPUT}},
        {"0609F508: the offset-108 stub's branch", 0x0609F508, 6, 1, {INPUT}},
        {"0609F512: the offset-118 stub's branch", 0x0609F512, 6, 1, {INPUT}},
        {"0609F56C: the offset-208 stub's branch", 0x0609F56C, 6, 1, {INPUT}},
        {"0609F598: the re-run step", 0x0609F598, 6, 1, {INPUT}},
        // A call's slot alone: R4 = R14 (the fighter, checked by the input's stub), then the re-run step.
        {"0609F4FC: the offset-98 stub's slot", 0x0609F4FC, 6, 1, {INPUT}},
        {"0609F524: the offset-138 stub's slot", 0x0609F524, 6, 1, {INPUT}},
        {"0609F560: the offset-198 stub's slot", 0x0609F560, 6, 1, {INPUT}},
        {"0609F574: the offset-218 stub's slot", 0x0609F574, 6, 1, {INPUT}},
        {"0609F596: the shared call's slot", 0x0609F596, 6, 1, {INPUT}},
        // The offset-244 stub's last slot runs on into the shared step's stub.
        {"0609F590: on into the offset-252 stub", 0x0609F590, 6, 0, {COMMON}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        runner_rig(f, 17);
        f.put8(F + 274, r.rerun);
        // The frame as the head builds it: R14, R13, R12, R11, R10 = 0x1000 + r, then PR.
        static const uint8_t REGS[6] = {14, 13, 12, 11, 10, SH2_PR};
        for (int i = 0; i < r.pushed; ++i)
            f.push_arg(REGS[i] == SH2_PR ? SH2_SENTINEL_PR : 0x1000u + REGS[i]);
        if (r.pushed == 6) f.c.r[14] = F;
        if (r.pushed == 6) f.c.r[4] = 0x0BAD0004u;  // the slots' entries set R4 = R14 themselves
        f.c.r[0] = 263;
        const uint32_t next = f.run_raw(r.entry);
        EXPECT_EQ(called(f), r.want);
        EXPECT_EQ(f.get8(F + 274), 0);
        EXPECT_EQ(next, SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        for (int i = 0; i < r.pushed && REGS[i] != SH2_PR; ++i) EXPECT_EQ(f.c.r[REGS[i]], 0x1000u + REGS[i]);
    }
    // A slot's entry leaves R4 = R14 (the fighter) also when the re-run step calls nothing.
    for (uint32_t entry : {0x0609F4FCu, 0x0609F524u, 0x0609F560u, 0x0609F574u, 0x0609F596u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&tvs_module);
        runner_rig(f, 17);
        for (uint32_t v : {0x100Eu, 0x100Du, 0x100Cu, 0x100Bu, 0x100Au, SH2_SENTINEL_PR}) f.push_arg(v);
        f.c.r[14] = F;
        f.c.r[4] = 0x0BAD0004u;
        f.run_raw(entry);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(F));
    }
}

// The stubs' calls return to the branch after their slot: 10-byte stubs (the callee's address loaded,
// the call, its slot) at their start + 6, the 8-byte stubs of offsets 228, 236 and 244 (the call by
// displacement, its slot) at their start + 4; the shared step's stub returns into the re-run step.
TEST(TvsKindD9038Runner, StubReturnPoints) {
    for (int i = 0; i < 19; ++i) {
        SCOPED_TRACE(OFFSETS[i]);
        guest_fixture f(&tvs_module);
        runner_rig(f, (uint8_t)(17 + i));
        f.run(RUNNER);
        ASSERT_EQ(f.calls.size(), 1u);
        const uint32_t stub = 0x0609F496u + (uint32_t)OFFSETS[i];
        const bool short_stub = OFFSETS[i] >= 228 && OFFSETS[i] <= 244;
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(stub + (short_stub ? 4u : 6u)));
    }
}

// The second line's request, entered at the points listed inside it: the request is filled again from
// its start (after the second chance's test), as the entry before it does once its absolute value has
// passed; then the colour's draw, the two lines, the dispatch and the re-run step as usual.
TEST(TvsKindD9038Runner, SecondLineRequestPoints) {
    for (uint32_t entry : {0x0609F438u, 0x0609F43Eu, 0x0609F440u, 0x0609F44Au, 0x0609F450u}) {
        expect_same_as_start(&tvs_module, entry, 0x0609F418u, 1, [](guest_fixture &f, bool at_start) {
            runner_rig(f, 18);
            f.put16(F + 242, 0);
            f.put16(F + 168, 0x180);
            f.put32(F + 124, 0x00100000);
            f.put32(F + 128, 0x00900000);
            f.put32(F + 132, 0x00300000);
            f.put8(F + 274, 1);
            f.fill(LINE_REQUEST, LINE_REQUEST + 28, 0x5A);
            f.random_script({11});
            static const uint8_t REGS[6] = {14, 13, 12, 11, 10, SH2_PR};
            for (uint8_t r : REGS) f.push_arg(r == SH2_PR ? SH2_SENTINEL_PR : 0x1000u + r);
            f.c.r[14] = F;
            f.c.r[10] = k0::F_06012336;
            f.c.r[11] = LINE;
            f.c.r[12] = k0::F_0601BBBC;
            f.c.r[13] = LINE_REQUEST;
            f.c.r[0] = 0;                 // the second chance's draw, for the start's absolute value
            if (!at_start) f.c.r[4] = 0;  // as that absolute value's call left it
        });
    }
}

// The reaction step at the points listed inside its tests: they run again from the 9999 stores (both
// words pushed) and from the reaction byte's read.
TEST(TvsKindD9038Runner, ReactionTestPoints) {
    const struct {
        uint32_t entry, start;
        uint8_t action, reaction;
    } rows[] = {{0x0609F622, 0x0609F604, 97, 0},
                {0x0609F630, 0x0609F604, 98, 184},
                {0x0609F622, 0x0609F604, 99, 0},
                {0x0609F63C, 0x0609F636, 10, 184},
                {0x0609F63C, 0x0609F636, 10, 3}};
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.action) << " " << int(r.reaction));
        expect_same_as_start(&tvs_module, r.entry, r.start, 0, [&r](guest_fixture &f, bool) {
            for (uint32_t a : {RISE, OWN_REACTION, SHARED_REACTION}) f.stub(a);
            f.put8(F + 86, r.action);
            f.put8(F + 275, r.reaction);
            f.put32(F + 148, 0xFFFFFFFFu);
            f.put16(F + 420, 0x0004);
            f.push_arg(0x1000u + 14);
            f.push_arg(SH2_SENTINEL_PR);
            f.c.r[14] = F;
            f.c.r[4] = F;
        });
    }
}
