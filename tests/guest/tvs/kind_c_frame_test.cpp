// Fighter kind C at TVS.BIN's addresses: the set-up, the reaction step's hand-over, the command check's
// order, the input step, the action runner and the action starters' records.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t SETUP = 0x06092C24, REACTION = 0x060944E0, COMMANDS = 0x06093CA6, INPUT = 0x060943B6,
                   RUNNER = 0x0609442C;
constexpr uint32_t MOVEMENT = 0x06093CEC, COMMAND = 0x060940F6, COMMAND2 = 0x06094292, GROUND = 0x06093E9A,
                   AIR = 0x0609403C;

std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The set-up writes the kind's parameter record and the scale 1.0, and nothing else.
TEST(TvsKindCFrame, SetUp) {
    guest_fixture f(&tvs_module);
    f.put32(F + 208, 0xDEADBEEF);
    f.put16(F + 164, 0x1234);
    f.put16(F + 160, 0x0042);
    f.expect_ram_only({{F + 164, F + 166}, {F + 208, F + 212}});
    f.c.r[4] = F;
    f.run(SETUP);
    EXPECT_EQ(f.get32(F + 208), 0x060D8F78u);
    EXPECT_EQ(f.get16(F + 164), 0x0100u);
    EXPECT_EQ(f.get16(F + 160), 0x0042u);
}

// The reaction step: action 192 first only for actions 96 to 98 with a negative x acceleration and the
// pressed bit 0x0004; then code 184 to the kind's own starter, every other code to the common dispatcher.
TEST(TvsKindCFrame, ReactionStep) {
    constexpr uint32_t A192 = 0x0606C614, R184 = 0x06092CF4, COMMON = 0x0606AA10;
    struct {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"code 184", 16, 184, 0, 0, {R184}},
        {"code 0", 16, 0, 0, 0, {COMMON}},
        {"code 54", 16, 54, 0, 0, {COMMON}},
        {"code 185", 16, 185, 0, 0, {COMMON}},
        {"action 96: 192, then the dispatch", 96, 0, -1, 4, {A192, COMMON}},
        {"action 98 with code 184", 98, 184, -1, 0xFFFF, {A192, R184}},
        {"action 95", 95, 0, -1, 4, {COMMON}},
        {"action 99", 99, 0, -1, 4, {COMMON}},
        {"acceleration 0", 96, 0, 0, 4, {COMMON}},
        {"no press of 0x0004", 97, 0, -1, 0xFFFB, {COMMON}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {A192, R184, COMMON}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 86, r.action);
        f.put8(F + 275, r.reaction);
        f.put32(F + 148, (uint32_t)r.ax);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(REACTION);
        EXPECT_EQ(called(f, {A192, R184, COMMON}), r.calls);
    }
}

// The command check: the common check, then the kind's six slots through the matcher in a fixed order.
TEST(TvsKindCFrame, CommandCheckOrder) {
    guest_fixture f(&tvs_module);
    f.stub(0x0606E33E);
    f.stub(0x06069430);
    f.c.r[4] = F;
    f.run(COMMANDS);
    std::vector<std::pair<uint32_t, uint32_t>> steps;
    ASSERT_FALSE(f.calls.empty());
    EXPECT_EQ(f.calls[0].addr, 0x0606E33Eu);
    EXPECT_EQ(f.calls[0].r[4], F);
    for (const call_rec &c : f.calls)
        if (c.addr == 0x06069430u) {
            EXPECT_EQ(c.r[4], F);
            steps.push_back({c.r[5], c.r[6]});
        }
    const std::vector<std::pair<uint32_t, uint32_t>> want = {{0x060D7BBC, 8},  {0x060D7C58, 10},
                                                             {0x060D7C6A, 11}, {0x060D7D06, 12},
                                                             {0x060D7E02, 14}, {0x060D7E1A, 15}};
    EXPECT_EQ(steps, want);
}

// The input step: the choosers of the set flags in the order 0x01, 0x04, 0x10, 0x02, 0x08; the movement
// chooser's result is not looked at, a non-zero low byte of the middle three stops; a reaction blocks
// everything; the flags are read anew before each test.
TEST(TvsKindCFrame, InputStepOrder) {
    const uint32_t order[] = {MOVEMENT, COMMAND, COMMAND2, GROUND, AIR};
    struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t result[5];
        std::vector<int> run;
        uint8_t flags_after_movement = 0;  // what the movement chooser writes into +273 (0: nothing)
    } rows[] = {
        {"all, none takes", 0x1F, 0, {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
        {"movement taken goes on", 0x03, 0, {1, 0, 0, 0, 0}, {0, 3}},
        {"command takes", 0x1F, 0, {0, 1, 0, 0, 0}, {0, 1}},
        {"reduced command takes", 0x1F, 0, {0, 0, 1, 0, 0}, {0, 1, 2}},
        {"ground takes", 0x1F, 0, {0, 0, 0, 1, 0}, {0, 1, 2, 3}},
        {"only the low byte counts", 0x1F, 0, {0, 0x100, 0x100, 0x100, 0}, {0, 1, 2, 3, 4}},
        {"air only", 0x08, 0, {0, 0, 0, 0, 1}, {4}},
        {"reaction blocks", 0x1F, 1, {0, 0, 0, 0, 0}, {}},
        {"reaction 0x80 blocks too", 0x1F, 0x80, {0, 0, 0, 0, 0}, {}},
        {"flags changed by a chooser", 0x01, 0, {0, 0, 0, 0, 0}, {0, 4}, 0x08},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        std::vector<int> ran;
        for (int i = 0; i < 5; ++i)
            f.stub(order[i], [&f, &ran, &r, i](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                ran.push_back(i);
                c.r[0] = r.result[i];
                if (i == 0 && r.flags_after_movement) f.put8(F + 273, r.flags_after_movement);
            });
        f.put8(F + 273, r.flags);
        f.put8(F + 275, r.reaction);
        f.c.r[4] = F;
        f.run(INPUT);
        EXPECT_EQ(ran, r.run);
    }
}

// The action runner: modes 26 to 34 to the kind's routines, every other mode to the common motion step;
// byte +274 = 1 runs the input step afterwards and is cleared, any other value stays.
TEST(TvsKindCFrame, ActionRunner) {
    constexpr uint32_t COMMON = 0x0606A90C;
    const uint32_t routines[9] = {0x06092FF0, 0x060932EA, 0x0609334A, 0x06093650, 0x06093958,
                                  0x06093A0A, 0x06093AEE, 0x06093B54, 0x06093BE8};
    struct {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
    } rows[] = {
        {"mode 25", 25, 0, COMMON},       {"mode 26", 26, 0, routines[0]},
        {"mode 27", 27, 0, routines[1]},  {"mode 28", 28, 0, routines[2]},
        {"mode 29", 29, 0, routines[3]},  {"mode 30", 30, 0, routines[4]},
        {"mode 31", 31, 0, routines[5]},  {"mode 32", 32, 0, routines[6]},
        {"mode 33", 33, 0, routines[7]},  {"mode 34", 34, 0, routines[8]},
        {"mode 35", 35, 0, COMMON},       {"mode 0", 0, 0, COMMON},
        {"mode 255", 255, 0, COMMON},     {"mode 28 and +274", 28, 1, routines[2]},
        {"+274 = 2 stays", 2, 2, COMMON}, {"+274 = 0xFF stays", 30, 0xFF, routines[4]},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> targets = {COMMON, INPUT};
        for (uint32_t a : routines) targets.push_back(a);
        for (uint32_t a : targets) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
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

// The points inside the frame routines, entered with the frame built (PR and R14 on the stack, R14 = the
// fighter) and the registers each takes over.
TEST(TvsKindCFrame, InnerPoints) {
    constexpr uint32_t COMMON = 0x0606AA10, A192 = 0x0606C614, R184 = 0x06092CF4, STEP = 0x0606A90C;
    const uint32_t modes[9] = {0x06092FF0, 0x060932EA, 0x0609334A, 0x06093650, 0x06093958,
                               0x06093A0A, 0x06093AEE, 0x06093B54, 0x06093BE8};
    const uint32_t choosers[5] = {MOVEMENT, COMMAND, COMMAND2, GROUND, AIR};
    struct {
        const char *name;
        uint32_t entry;
        uint32_t r0;
        bool t;
        uint8_t reaction, flags, rerun;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"reaction: T clear runs 192", 0x060944FE, 0, false, 0, 0, 0, {A192, COMMON}},
        {"reaction: T set skips 192", 0x060944FE, 0, true, 184, 0, 0, {R184}},
        {"input: R14 = R4, all choosers",
         0x060943BA,
         0,
         false,
         0,
         0x1F,
         0,
         {MOVEMENT, COMMAND, COMMAND2, GROUND, AIR}},
        {"input: the reaction byte blocks", 0x060943BE, 275, false, 3, 0x1F, 0, {}},
        {"input: T clear returns", 0x060943C2, 0, false, 0, 0x1F, 0, {}},
        {"input: T set runs the choosers", 0x060943C2, 0, true, 0, 0x0A, 0, {GROUND, AIR}},
        {"input: after the reduced chooser, R0 0 goes on", 0x060943F0, 0, false, 0, 0x0A, 0, {GROUND, AIR}},
        {"input: after the reduced chooser, R0 1 stops", 0x060943F0, 1, false, 0, 0x0A, 0, {}},
        {"runner: tests from 26", 0x06094438, 26, false, 0, 0, 0, {modes[0]}},
        {"runner: tests from 27 skip 26", 0x0609443C, 26, false, 0, 0, 0, {STEP}},
        {"runner: tests from 27", 0x0609443C, 34, false, 0, 0, 0, {modes[8]}},
        {"runner: tests from 28", 0x06094440, 29, false, 0, 0, 0, {modes[3]}},
        {"runner: T runs 29", 0x06094446, 0, true, 0, 0, 0, {modes[3]}},
        {"runner: no T, test 30", 0x06094446, 30, false, 0, 0, 0, {modes[4]}},
        {"runner: no T, 29 left behind", 0x06094446, 29, false, 0, 0, 0, {STEP}},
        {"runner: T runs 30", 0x0609444A, 0, true, 0, 0, 0, {modes[4]}},
        {"runner: T runs 31", 0x0609444E, 0, true, 0, 0, 0, {modes[5]}},
        {"runner: no T, 33", 0x0609444E, 33, false, 0, 0, 0, {modes[7]}},
        {"runner: closing step after 27", 0x06094470, 0, false, 0, 0, 1, {INPUT}},
        {"runner: mode 28's call", 0x06094474, 0, false, 0, 0, 0, {modes[2]}},
        {"runner: R4 = R14, closing step", 0x06094478, 0, false, 0, 0, 1, {INPUT}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> targets = {COMMON, A192, R184, STEP, INPUT};
        for (uint32_t a : modes) targets.push_back(a);
        for (uint32_t a : choosers) targets.push_back(a);
        for (uint32_t a : targets)
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = 0;
            });
        f.put8(F + 86, 97);
        f.put16(F + 420, 4);
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, r.flags);
        f.put8(F + 274, r.rerun);
        const uint32_t top = f.c.r[15];
        f.push_arg(0x0BADC0DE);       // the caller's R14
        f.push_arg(SH2_SENTINEL_PR);  // the return address
        f.c.r[14] = F;
        f.c.r[4] = r.entry == 0x060943BA ? F : 0;  // the one point that takes the fighter from R4
        f.c.r[0] = r.r0;
        f.c.t = r.t;
        EXPECT_EQ(f.run_raw(r.entry), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(called(f, targets), r.calls);
        EXPECT_EQ(f.c.r[14], 0x0BADC0DEu);
        if (r.rerun == 1) {
            EXPECT_EQ(f.get8(F + 274), 0u);
        }
    }
}

// The command check from its fourth own slot: slots 12, 14 and 15 through the matcher in R13.
TEST(TvsKindCFrame, CommandCheckFromSlot12) {
    guest_fixture f(&tvs_module);
    f.stub(0x0606E33E);
    f.stub(0x06069430);
    const uint32_t top = f.c.r[15];
    for (uint32_t w : {0x0BADC0DEu, 0x0BADC0D0u}) f.push_arg(w);  // the caller's R14 and R13
    f.push_arg(SH2_SENTINEL_PR);
    f.c.r[13] = 0x06069430;
    f.c.r[14] = F;
    EXPECT_EQ(f.run_raw(0x06093CCC), SH2_SENTINEL_PR);
    EXPECT_EQ(f.c.r[15], top);
    std::vector<std::pair<uint32_t, uint32_t>> steps;
    for (const call_rec &c : f.calls) {
        EXPECT_EQ(c.addr, 0x06069430u);
        EXPECT_EQ(c.r[4], F);
        steps.push_back({c.r[5], c.r[6]});
    }
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x060D7D06, 12}, {0x060D7E02, 14}, {0x060D7E1A, 15}};
    EXPECT_EQ(steps, want);
    EXPECT_EQ(f.c.r[14], 0x0BADC0DEu);
    EXPECT_EQ(f.c.r[13], 0x0BADC0D0u);
}

// The action starters: action, motion mode, posture 0 and the fields of each; every speed and
// acceleration +136..+156 not named is cleared, +212 is cleared unless the momentum is kept.
TEST(TvsKindCStarters, Records) {
    struct fld {
        uint16_t off;
        uint32_t value;
    };
    struct {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
        std::vector<fld> set;  // longs +136..+156 and +212 not listed are 0
        bool keeps_momentum = false;
    } rows[] = {
        {"64/26", 0x06092C32, 64, 26, {}},
        {"23/19", 0x06092C5E, 23, 19, {{136, 0x60000}}},
        {"52/27", 0x06092C90, 52, 27, {{136, 0x60000}}},
        {"24/19", 0x06092CC2, 24, 19, {{136, 0xFFFA0000}}},
        {"184/2", 0x06092CF4, 184, 2, {}},
        {"161/28", 0x06092D28, 161, 28, {}},
        {"216/29", 0x06092D80, 216, 29, {{140, 0xFFFA0000}, {152, 0x4000}, {156, 0x180}}, true},
        {"217/29", 0x06092DC4, 217, 29, {{140, 0xFFF60000}, {152, 0x3800}, {156, 0x200}}, true},
        {"218/30", 0x06092E08, 218, 30, {{136, 0x80000}, {156, 9}}},
        {"219/30", 0x06092E40, 219, 30, {{136, 0x80000}, {156, 17}}},
        {"221/32", 0x06092F1E, 221, 32, {{136, 0x10000}}},
        {"224/33", 0x06092F50, 224, 33, {{140, 0xFFF80000}, {152, 0x3000}}},
        {"225/34", 0x06092F8C, 225, 34, {{136, 0x40000}, {140, 0x80000}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(F + o, 0x11110000u + o);
        f.put32(F + 136, 0x30000);  // a small x speed: the momentum starters keep it in +212
        f.put32(F + 212, 0x1234);   // no whole part: the momentum starters take the x speed
        f.put8(F + 272, 1);
        f.put8(F + 86, 1);
        f.put32(F + 120, 0x00400000);
        f.put32(F + 128, 0x00100000);
        f.c.r[4] = F;
        f.run(r.entry);
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get8(F + 263), r.mode);
        EXPECT_EQ(f.get8(F + 272), 0u);
        for (uint32_t o = 136; o <= 156; o += 4) {
            uint32_t want = 0;
            for (const fld &s : r.set)
                if (s.off == o) want = s.value;
            EXPECT_EQ(f.get32(F + o), want) << "+" << o;
        }
        EXPECT_EQ(f.get32(F + 212), r.keeps_momentum ? 0x30000u : 0u);
        if (r.mode == 29) {
            EXPECT_EQ(f.get16(F + 180), 0u);
        }
        EXPECT_EQ(f.get32(F + 128), r.action == 184 ? 0x00400000u : 0x00100000u);
    }
}

// The half circle: its centre 80.0 ahead by the facing, the start angle and the angle step; both depth
// longs take the fighter's depth.
TEST(TvsKindCStarters, HalfCircle) {
    struct {
        const char *name;
        uint8_t facing;
        uint32_t centre, angle, step;
    } rows[] = {
        {"facing left", 1, 0xFFC00000, 0x0100, 0xFFFFFFF0},
        {"facing right", 0, 0x00600000, 0xFF00, 16},
        {"facing byte 2 counts as left", 2, 0xFFC00000, 0x0100, 0xFFFFFFF0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.put32(F + 124, 0x00100000);
        f.put32(F + 132, 0x00230000);
        f.put8(F + 187, r.facing);
        f.put32(F + 212, 7);
        f.c.r[4] = F;
        f.run(0x06092E78);
        EXPECT_EQ(f.get8(F + 86), 220u);
        EXPECT_EQ(f.get8(F + 263), 31u);
        EXPECT_EQ(f.get32(F + 136), r.centre);
        EXPECT_EQ(f.get16(F + 180), r.angle);
        EXPECT_EQ(f.get32(F + 152), r.step);
        EXPECT_EQ(f.get32(F + 144), 0x00230000u);
        EXPECT_EQ(f.get32(F + 156), 0x00230000u);
        EXPECT_EQ(f.get32(F + 212), 0u);
    }
}

// Action 161 ends in the facing from the pad: 0x80 faces right, then 0x40 left; neither keeps it.
TEST(TvsKindCStarters, LungeFacing) {
    struct {
        const char *name;
        uint16_t held;
        uint8_t before, after;
    } rows[] = {
        {"right", 0x0080, 1, 0},
        {"left", 0x0040, 0, 1},
        {"both: left wins", 0x00C0, 0, 1},
        {"neither", 0x0010, 1, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.put16(F + 418, r.held);
        f.put8(F + 187, r.before);
        f.c.r[4] = F;
        f.run(0x06092D28);
        EXPECT_EQ(f.get8(F + 86), 161u);
        EXPECT_EQ(f.get8(F + 187), r.after);
    }
}

}  // namespace
