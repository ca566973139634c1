// Fighter kind A's frame at TVS.BIN's addresses (the reaction step's hand-over, the command check's
// order, the input step, the action runner), its choosers' sequence slots and companion run, and the
// closing pieces that TVS.BIN enters with the caller's frame still on the guest stack.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t REACTION = 0x0608E590, COMMANDS = 0x0608DAE8, INPUT = 0x0608E3E0, RUNNER = 0x0608E45C;
constexpr uint32_t GROUND = 0x0608DCF4, AIR = 0x0608DF58, COMMAND = 0x0608DFDE, COMMAND2 = 0x0608E2BC,
                   BASIC = 0x0608DB3E;

std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The reaction step: action 192 first only for actions 96 to 98 with a negative x acceleration and the
// pressed bit 0x0004, then the hand-over by reaction code: 54 and 184 to the kind's own routines, any
// other code to the common reaction dispatcher.
TEST(TvsKindAFrame, ReactionStep) {
    constexpr uint32_t A192 = 0x0606C614, R54 = 0x0608BE62, R184 = 0x0608BE2E, COMMON = 0x0606AA10;
    struct {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"code 54", 16, 54, 0, 0, {R54}},
        {"code 184", 16, 184, 0, 0, {R184}},
        {"code 0", 16, 0, 0, 0, {COMMON}},
        {"code 55", 16, 55, 0, 0, {COMMON}},
        {"action 96: 192, then the dispatch", 96, 0, -1, 4, {A192, COMMON}},
        {"action 98 with code 54", 98, 54, -1, 0xFFFF, {A192, R54}},
        {"action 95", 95, 0, -1, 4, {COMMON}},
        {"action 99", 99, 0, -1, 4, {COMMON}},
        {"acceleration 0", 97, 0, 0, 4, {COMMON}},
        {"no press of 0x0004", 97, 0, -1, 0xFFFB, {COMMON}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {A192, R54, R184, COMMON}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 86, r.action);
        f.put8(F + 275, r.reaction);
        f.put32(F + 148, (uint32_t)r.ax);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(REACTION);
        EXPECT_EQ(called(f, {A192, R54, R184, COMMON}), r.calls);
    }
}

// The command check: the common check, then the kind's eight slots through the matcher in a fixed order.
TEST(TvsKindAFrame, CommandCheckOrder) {
    guest_fixture f(&tvs_module);
    f.stub(0x0606E33E);
    f.stub(0x06069430);
    f.c.r[4] = F;
    f.run(COMMANDS);
    std::vector<std::pair<uint32_t, uint32_t>> steps;
    ASSERT_FALSE(f.calls.empty());
    EXPECT_EQ(f.calls[0].addr, 0x0606E33Eu);
    for (const call_rec &c : f.calls)
        if (c.addr == 0x06069430u) {
            EXPECT_EQ(c.r[4], F);
            steps.push_back({c.r[5], c.r[6]});
        }
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x060D7C58, 8},  {0x060D7BBC, 9},  {0x060D7E02, 12}, {0x060D7E1A, 13},
        {0x060D7B44, 14}, {0x060D7B74, 15}, {0x060D7E86, 16}, {0x060D7E9E, 17}};
    EXPECT_EQ(steps, want);
}

// The input step: the choosers of the set flags in the order 0x01, 0x04, 0x10, 0x02, 0x08; the basic
// moves' result is not looked at, a non-zero low byte of the three middle ones stops; a reaction blocks
// everything.
TEST(TvsKindAFrame, InputStepOrder) {
    const uint32_t order[] = {BASIC, COMMAND, COMMAND2, GROUND, AIR};
    struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t result[5];
        std::vector<int> run;
    } rows[] = {
        {"all, none takes", 0x1F, 0, {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
        {"basic move taken goes on", 0x03, 0, {1, 0, 0, 0, 0}, {0, 3}},
        {"command takes", 0x1F, 0, {0, 1, 0, 0, 0}, {0, 1}},
        {"second command takes", 0x1F, 0, {0, 0, 1, 0, 0}, {0, 1, 2}},
        {"ground takes", 0x1F, 0, {0, 0, 0, 1, 0}, {0, 1, 2, 3}},
        {"only the low byte counts", 0x1F, 0, {0, 0x100, 0x100, 0x100, 0}, {0, 1, 2, 3, 4}},
        {"air only", 0x08, 0, {0, 0, 0, 0, 1}, {4}},
        {"reaction blocks", 0x1F, 1, {0, 0, 0, 0, 0}, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        std::vector<int> ran;
        for (int i = 0; i < 5; ++i)
            f.stub(order[i], [&ran, &r, i](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                ran.push_back(i);
                c.r[0] = r.result[i];
            });
        f.put8(F + 273, r.flags);
        f.put8(F + 275, r.reaction);
        f.c.r[4] = F;
        f.run(INPUT);
        EXPECT_EQ(ran, r.run);
    }
}

// The action runner: modes 26 to 40 through the module's offset table to their routines, every other
// mode to the common motion step; byte +274 = 1 runs the input step afterwards and is cleared.
TEST(TvsKindAFrame, ActionRunner) {
    constexpr uint32_t COMMON = 0x0606A90C;
    struct {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
    } rows[] = {
        {"mode 25", 25, 0, COMMON},
        {"mode 26", 26, 0, 0x0608C412},
        {"mode 35", 35, 0, 0x0608CA02},
        {"mode 36", 36, 0, 0x0608CDDA},
        {"mode 37", 37, 0, 0x0608CEE4},
        {"mode 39", 39, 0, 0x0608D40C},
        {"mode 40", 40, 0, 0x0608D7BC},
        {"mode 41", 41, 0, COMMON},
        {"mode 255", 255, 0, COMMON},
        {"mode 36 and +274", 36, 1, 0x0608CDDA},
        {"+274 = 2 does not rerun", 2, 2, COMMON},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (int i = 0; i < 15; ++i) f.put16(0x0608E480 + 2 * i, (uint16_t)(34 + 10 * i));
        std::vector<uint32_t> targets = {COMMON, INPUT};
        for (uint32_t a : {0x0608C412u, 0x0608CA02u, 0x0608CDDAu, 0x0608CEE4u, 0x0608D40Cu, 0x0608D7BCu})
            targets.push_back(a);
        for (uint32_t a : targets) f.stub(a);
        f.put8(F + 263, r.mode);
        f.put8(F + 274, r.rerun);
        f.c.r[4] = F;
        f.run(RUNNER);
        std::vector<uint32_t> want = {r.routine};
        if (r.rerun == 1) want.push_back(INPUT);
        EXPECT_EQ(called(f, targets), want);
        EXPECT_EQ(f.get8(F + 274), r.rerun == 1 ? 0u : r.rerun);
    }
}

// The ground-move chooser's sequence slots 2 to 4: slots 2 and 3 start the dash facing right or left
// (not in action 23), slot 4 the back step (not in action 24); the slot used is cleared, R0 = 1.
TEST(TvsKindAChoosers, GroundSequenceSlots) {
    constexpr uint32_t DASH = 0x0608BDC2, BACK = 0x0608BDF4;
    struct {
        const char *name;
        uint8_t action, facing;
        uint32_t done;  // the done byte set (0: none)
        uint32_t starter;
        uint8_t facing_after;
        uint32_t result;
    } rows[] = {
        {"slot 2 faces right", 16, 1, 298, DASH, 0, 1}, {"slot 3 faces left", 16, 0, 302, DASH, 1, 1},
        {"slot 2 in action 23", 23, 1, 298, 0, 1, 0},   {"slot 4 backs off", 23, 1, 306, BACK, 1, 1},
        {"slot 4 in action 24", 24, 0, 306, 0, 0, 0},   {"nothing done", 16, 1, 0, 0, 1, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {DASH, BACK}) f.stub(a);
        f.put8(F + 86, r.action);
        f.put8(F + 187, r.facing);
        if (r.done) f.put8(F + r.done, 1);
        f.c.r[4] = F;
        f.run(GROUND);
        EXPECT_EQ(called(f, {DASH, BACK}),
                  r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(F + 187), r.facing_after);
        if (r.done) {
            EXPECT_EQ(f.get8(F + r.done), r.starter ? 0u : 1u);
        }
        EXPECT_EQ(f.c.r[0] & 0xFF, r.result);
    }
}

// The companion of the ground-move chooser (pressed 0x4000 with a child task and the mode flag clear)
// and of the command-move chooser (changed 0x1000, no slot done): a two-record run of handler 060783DC
// looked for from task record 11 to 528; when none is free, the ground chooser goes on with its other
// moves and the command chooser returns 0.
TEST(TvsKindAChoosers, CompanionRunFromRecord11) {
    for (uint32_t entry : {GROUND, COMMAND}) {
        SCOPED_TRACE(entry);
        guest_fixture f(&tvs_module);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, 0);
        if (entry == GROUND) {
            f.put16(F + 420, 0x4000);
            f.put32(0x0601DEC8, 0x06040000);
        } else {
            f.put16(F + 422, 0x1000);
        }
        f.c.r[4] = F;
        f.run(entry);
        bool asked = false;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_06009478) {
                asked = true;
                EXPECT_EQ(c.r[4], 11u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 2u);
                EXPECT_EQ(c.r[7], 0x060783DCu);
            }
        EXPECT_TRUE(asked);
        EXPECT_EQ(f.c.r[0] & 0xFF, 0u);
    }
}

// The closing pieces: each entered with the caller's frame on the guest stack (pushed in the order
// listed, PR last where it is saved) and the registers its caller leaves; the stores, R0, the popped
// registers and the return (or the jump through R3, with R4 = R14 where the piece sets it).
TEST(TvsKindAClosingPieces, StackFramesAndStores) {
    constexpr uint32_t PRV = SH2_SENTINEL_PR, JUMP = 0x0606DB3E;
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> frame;  // pushed in this order; PRV stands for the caller's PR
        uint32_t r0, r3, r4, r13;
        uint32_t store, width, value;  // fighter offset written (0: none)
        int64_t r0_after;              // -1: not looked at
        std::vector<std::pair<int, uint32_t>> regs;
        bool jumps;
    } rows[] = {
        {"06092C50", 0x06092C50, {0xE14, PRV}, 263, 0, 0, 0, 272, 1, 0, 212, {{14, 0xE14}}, false},
        {"06092CBC", 0x06092CBC, {0xE14, PRV}, 0, 0, 0, 0, 0, 0, 0, -1, {{14, 0xE14}}, false},
        {"06092D22", 0x06092D22, {0xE14, PRV}, 0, 0, 0, 0, 0, 0, 0, -1, {{14, 0xE14}}, false},
        {"06092F4A", 0x06092F4A, {0xE14, PRV}, 0, 0, 0, 0, 0, 0, 0, -1, {{14, 0xE14}}, false},
        {"06092F86", 0x06092F86, {0xE14, PRV}, 0, 0, 0, 0, 0, 0, 0, -1, {{14, 0xE14}}, false},
        {"06092E00", 0x06092E00, {0xE14, PRV}, 156, 0x200, 0, 0, 156, 4, 0x200, -1, {{14, 0xE14}}, false},
        {"06092C8C", 0x06092C8C, {0xE14}, 0, 0, 0, 0, 0, 0, 0, -1, {{14, 0xE14}}, false},
        {"06092F1A", 0x06092F1A, {0xE14}, 0, 0, 0, 0, 0, 0, 0, -1, {{14, 0xE14}}, false},
        {"0609420C",
         0x0609420C,
         {0xE14, 0xE13, 0xE12, PRV, 1, 2, 3},
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {{12, 0xE12}, {13, 0xE13}, {14, 0xE14}},
         false},
        {"06092CEC", 0x06092CEC, {0xE14, PRV}, 212, 0, 0, 0, 212, 4, 0, -1, {{14, 0xE14}}, false},
        {"0609360C",
         0x0609360C,
         {0xE14, 0xE13},
         0,
         JUMP,
         0,
         0,
         0,
         0,
         0,
         -1,
         {{13, 0xE13}, {14, 0xE14}},
         true},
        {"06093F0C",
         0x06093F0C,
         {0xE14, 0xE13, 0xE12, 0xE11, PRV, 7},
         306,
         0,
         0,
         0,
         306,
         1,
         0,
         1,
         {{11, 0xE11}, {12, 0xE12}, {13, 0xE13}, {14, 0xE14}},
         false},
        {"06092D52", 0x06092D52, {0xE14}, 0, JUMP, 0, 0, 0, 0, 0, -1, {{14, 0xE14}}, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        uint32_t jumped_r4 = 0;
        int jumps = 0;
        f.stub(JUMP, [&](sh2_ctx &c) {
            ++jumps;
            jumped_r4 = c.r[4];
        });
        f.fill(F, F + 0x200, 0xAA);
        const uint32_t top = f.c.r[15];
        for (uint32_t w : r.frame) f.push_arg(w);
        f.c.r[0] = r.r0;
        f.c.r[3] = r.r3;
        f.c.r[4] = r.r4;
        f.c.r[13] = r.entry == 0x06093F0C ? 0 : r.r13;
        f.c.r[14] = F;
        const uint32_t next = f.run_raw(r.entry);
        EXPECT_EQ(next, PRV);
        EXPECT_EQ(f.c.r[15], top);
        for (const auto &[reg, v] : r.regs) EXPECT_EQ(f.c.r[reg], v) << "R" << reg;
        if (r.r0_after >= 0) {
            EXPECT_EQ(f.c.r[0], (uint32_t)r.r0_after);
        }
        if (r.store) {
            EXPECT_EQ(r.width == 1 ? f.get8(F + r.store) : f.get32(F + r.store), r.value);
        }
        if (r.entry == 0x06092C50) {
            EXPECT_EQ(f.get32(F + 212), 0u);
        }
        EXPECT_EQ(jumps, r.jumps ? 1 : 0);
        if (r.entry == 0x06092D52) {
            EXPECT_EQ(jumped_r4, F);
        }
    }
}

}  // namespace
