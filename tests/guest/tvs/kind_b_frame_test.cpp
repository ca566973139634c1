// Fighter kind B's frame at TVS.BIN's addresses (the reaction step's hand-over, the command check's
// order, the input step with its idle chance, the action runner) and its four move choosers: the
// sequence slots 2 to 4, the presses by held direction with the ground shot's box, the command slots
// by changed bit, the thrown child and the gauge moves that consume their sequence when refused.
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
constexpr uint32_t SETUP = 0x0608ECF4, REACTION = 0x06091E2C, COMMANDS = 0x06091448, INPUT = 0x06091C2A,
                   RUNNER = 0x06091CE2;
constexpr uint32_t GROUND = 0x06091648, AIR = 0x060918A2, COMMAND = 0x06091928, SLOT10 = 0x06091BCC,
                   BASIC = 0x06091496;
constexpr uint32_t BOX = 0x0606F5B0, BOX_REQUEST = 0x060E2390, THROWN = 0x0606DA52;

std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The set-up: kind B's parameter record and the scale 1.0.
TEST(TvsKindBFrame, SetUp) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(SETUP);
    EXPECT_EQ(f.get32(F + 208), 0x060D8EF8u);
    EXPECT_EQ(f.get16(F + 164), 0x0100u);
    f.expect_ram_only({{F + 164, F + 166}, {F + 208, F + 212}});
}

// The reaction step: action 192 first only for actions 96 to 98 with a negative x acceleration and the
// pressed bit 0x0004, then the hand-over by reaction code: 54 and 184 to the kind's own starters, any
// other code to the common reaction dispatcher.
TEST(TvsKindBFrame, ReactionStep) {
    constexpr uint32_t A192 = 0x0606C614, R54 = 0x0608EDA2, R184 = 0x0608ED6E, COMMON = 0x0606AA10;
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
        {"code 53", 16, 53, 0, 0, {COMMON}},
        {"code 185", 16, 185, 0, 0, {COMMON}},
        {"action 96: 192, then the dispatch", 96, 0, -1, 4, {A192, COMMON}},
        {"action 98 with code 184", 98, 184, INT32_MIN, 0xFFFF, {A192, R184}},
        {"action 95", 95, 0, -1, 4, {COMMON}},
        {"action 99", 99, 0, -1, 4, {COMMON}},
        {"acceleration 0", 97, 0, 0, 4, {COMMON}},
        {"no press of 0x0004", 97, 0, -1, 0xFFFB, {COMMON}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // action 192's starter leaves R4 changed: the hand-over passes the fighter again
        for (uint32_t a : {A192, R54, R184, COMMON})
            f.stub(a, [a](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                if (a == A192) c.r[4] = 0;
            });
        f.put8(F + 86, r.action);
        f.put8(F + 275, r.reaction);
        f.put32(F + 148, (uint32_t)r.ax);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(REACTION);
        EXPECT_EQ(called(f, {A192, R54, R184, COMMON}), r.calls);
    }
}

// The command check: the common check, then the kind's seven slots through the matcher in a fixed order.
TEST(TvsKindBFrame, CommandCheckOrder) {
    guest_fixture f(&tvs_module);
    f.stub(0x0606E33E, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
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
        {0x060D7BBC, 8},  {0x060D7C58, 10}, {0x060D7C6A, 11}, {0x060D7E02, 14},
        {0x060D7E1A, 15}, {0x060D7C28, 16}, {0x060D7C40, 17}};
    EXPECT_EQ(steps, want);
}

// The input step: the choosers of the set flags in the order 0x01, 0x04, 0x10, 0x02, 0x08; the
// ground movement's result is not looked at, a non-zero low byte of the three middle ones stops; a
// reaction blocks everything, the idle chance included.
TEST(TvsKindBFrame, InputStepOrder) {
    const uint32_t order[] = {BASIC, COMMAND, SLOT10, GROUND, AIR};
    struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t result[5];
        std::vector<int> run;
    } rows[] = {
        {"all, none takes", 0x1F, 0, {0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
        {"ground movement taken goes on", 0x03, 0, {1, 0, 0, 0, 0}, {0, 3}},
        {"command takes", 0x1F, 0, {0, 1, 0, 0, 0}, {0, 1}},
        {"slot 10 takes", 0x1F, 0, {0, 0, 1, 0, 0}, {0, 1, 2}},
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
        f.random_script({});
        f.put8(F + 86, 22);
        f.put8(0x0601DD73, 1);
        f.put8(F + 273, r.flags);
        f.put8(F + 275, r.reaction);
        f.c.r[4] = F;
        f.run(INPUT);
        EXPECT_EQ(ran, r.run);
    }
}

// The idle chance: one draw per frame in actions 22 and 23 while the kernel byte is 0; a draw with its
// low ten bits clear starts action 218 (and nothing else runs), any other draw goes on to the choosers.
TEST(TvsKindBFrame, InputStepIdleChance) {
    constexpr uint32_t IDLE = 0x0608EF52;
    struct {
        const char *name;
        uint8_t action, kernel, reaction;
        std::vector<uint32_t> draws;
        bool idle, choosers;
    } rows[] = {
        {"walking, hit", 22, 0, 0, {0x12345C00}, true, false},
        {"dash, hit", 23, 0, 0, {0}, true, false},
        {"walking, a miss by one bit", 22, 0, 0, {0x200}, false, true},
        {"walking, kernel byte set", 22, 0x80, 0, {}, false, true},
        {"action 21", 21, 0, 0, {}, false, true},
        {"action 24", 24, 0, 0, {}, false, true},
        {"reaction pending", 22, 0, 3, {}, false, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        if (r.draws.empty())
            f.random_script({});
        else
            f.random_script({r.draws[0]});
        f.stub(IDLE, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.stub(AIR);
        f.put8(F + 86, r.action);
        f.put8(0x0601DD73, r.kernel);
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, 0x08);
        f.c.r[4] = F;
        f.run(INPUT);
        EXPECT_EQ(f.draws(), (int)r.draws.size());
        EXPECT_EQ(called(f, {IDLE}).size(), r.idle ? 1u : 0u);
        EXPECT_EQ(called(f, {AIR}).size(), r.choosers ? 1u : 0u);
    }
}

// The action runner: modes 26 to 45 through the module's offset table to their routines (31, 43 and
// 44 to the common step), every other mode to the common motion step without a table read; byte +274
// = 1 runs the input step afterwards and is cleared, any other value stays.
TEST(TvsKindBFrame, ActionRunner) {
    constexpr uint32_t COMMON = 0x0606A90C, TABLE = 0x06091D04;
    const uint8_t offsets[20] = {0x2A, 0x34, 0x3E, 0x48, 0x52, 0xCE, 0x5C, 0x66, 0x70, 0x7A,
                                 0x84, 0x8E, 0x98, 0xA2, 0xAC, 0xB4, 0xBC, 0xCE, 0xCE, 0xC4};
    struct {
        const char *name;
        uint8_t mode, rerun;
        uint32_t routine;
    } rows[] = {
        {"mode 25", 25, 0, COMMON},
        {"mode 26", 26, 0, 0x0608F2C8},
        {"mode 29", 29, 0, 0x0608F840},
        {"mode 30", 30, 0, 0x0608FA88},
        {"mode 31", 31, 0, COMMON},
        {"mode 32", 32, 0, 0x0608FDD2},
        {"mode 38", 38, 0, 0x06090A84},
        {"mode 41", 41, 0, 0x060910CC},
        {"mode 42", 42, 0, 0x060912A0},
        {"mode 43", 43, 0, COMMON},
        {"mode 44", 44, 0, COMMON},
        {"mode 45", 45, 0, 0x0608F23C},
        {"mode 46", 46, 0, COMMON},
        {"mode 45 and +274", 45, 1, 0x0608F23C},
        {"+274 = 2 does not rerun", 2, 2, COMMON},
    };
    const std::vector<uint32_t> routines = {0x0608F2C8, 0x0608F46C, 0x0608F646, 0x0608F840, 0x0608FA88,
                                            0x0608FDD2, 0x06090064, 0x06090224, 0x060902F4, 0x060905EC,
                                            0x0609084A, 0x06090A84, 0x06090D28, 0x06090EF4, 0x060910CC,
                                            0x060912A0, 0x0608F23C};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (int i = 0; i < 20; ++i) f.put16(TABLE + 2 * i, offsets[i]);
        std::vector<uint32_t> targets = {COMMON, INPUT};
        targets.insert(targets.end(), routines.begin(), routines.end());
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

// The ground chooser's sequence slots 2 to 4: slots 2 and 3 start the dash facing right or left (not
// in action 23), slot 4 the back step (not in action 24); the slot used is cleared, R0 = 1.
TEST(TvsKindBChoosers, GroundSequenceSlots) {
    constexpr uint32_t DASH = 0x0608ED02, BACK = 0x0608ED34;
    struct {
        const char *name;
        uint8_t action, facing;
        uint32_t done;  // the done byte set (0: none)
        uint32_t starter;
        uint8_t facing_after;
        uint32_t result;
    } rows[] = {
        {"slot 2 faces right", 16, 1, 298, DASH, 0, 1},  {"slot 3 faces left", 16, 0, 302, DASH, 1, 1},
        {"slot 2 in action 23", 23, 1, 298, 0, 1, 0},    {"slot 3 in action 23", 23, 0, 302, 0, 0, 0},
        {"slot 4 backs off", 23, 1, 306, BACK, 1, 1},    {"slot 4 in action 24", 24, 0, 306, 0, 0, 0},
        {"slot 2 in action 24", 24, 1, 298, DASH, 0, 1}, {"nothing done", 16, 1, 0, 0, 1, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {DASH, BACK}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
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

// The ground chooser's presses by the held directions: none, exactly one horizontal (the ground shot
// with its box request), exactly down, or down among others; a press with no case returns 0.
TEST(TvsKindBChoosers, GroundPressesByDirection) {
    constexpr uint32_t S162 = 0x0606C440, S168 = 0x0606C4A4, S170 = 0x0606C528, FAN = 0x0608EDCA,
                       SHOT = 0x0608EE00;
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t starter;
        bool box;
    } rows[] = {
        {"no direction, 0x01", 0, 1, S162, false},
        {"no direction, 0x04", 0, 4, FAN, false},
        {"forward, 0x01", 0x80, 1, S162, false},
        {"back, 0x04: the shot", 0x40, 4, SHOT, true},
        {"forward, 0x01 before 0x04", 0x80, 0x05, S162, false},
        {"down, 0x01", 0x20, 1, S170, false},
        {"down, 0x04", 0x20, 4, S168, false},
        {"forward and down, 0x01", 0xA0, 1, S170, false},
        {"forward and down, 0x04", 0xA0, 4, S168, false},
        {"up and forward, 0x04", 0x90, 4, 0, false},
        {"forward, no press", 0x80, 0x02, 0, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {S162, S168, S170, FAN, SHOT, BOX}) f.stub(a);
        f.put8(F + 86, 16);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(GROUND);
        std::vector<uint32_t> want;
        if (r.starter) want.push_back(r.starter);
        if (r.box) want.push_back(BOX);
        EXPECT_EQ(called(f, {S162, S168, S170, FAN, SHOT, BOX}), want);
        EXPECT_EQ(f.c.r[0] & 0xFF, r.starter ? 1u : 0u);
        if (r.box) {
            const call_rec &b = f.calls.back();
            EXPECT_EQ(b.r[4], F);
            EXPECT_EQ(b.r[5], BOX_REQUEST);
            EXPECT_EQ(f.get8(BOX_REQUEST + 4), 184u);
            EXPECT_EQ(f.get8(BOX_REQUEST + 5), 26u);
            const uint16_t words[9] = {8, 0xFFC8, 0, 32, 8, 8, 32, 0, 0};
            for (int i = 0; i < 9; ++i)
                EXPECT_EQ(f.get16(BOX_REQUEST + 6 + 2 * i), words[i]) << "+" << 6 + 2 * i;
        }
    }
}

// The thrown child of the ground chooser (a press of 0x4000 with the first child slot taken and the
// kernel mode byte 0) and of the command chooser (a changed 0x1000 with no completed sequence): its run,
// its fields and action 52; a refused run lets the ground chooser go on with its other cases and makes
// the command chooser return 0.
TEST(TvsKindBChoosers, ThrownChild) {
    constexpr uint32_t CHILD = GT_SCRATCH + 0x800, DASH = 0x0608ED02;
    struct {
        const char *name;
        uint32_t entry;
        uint32_t child_slot;
        uint8_t mode_byte;
        bool run_free;
        bool thrown, dash;
        uint32_t item, result;
    } rows[] = {
        {"ground: thrown", GROUND, 1, 0, true, true, false, 0x060D80EC, 1},
        {"ground: no run, the dash", GROUND, 1, 0, false, false, true, 0, 1},
        {"ground: no child slot", GROUND, 0, 0, true, false, true, 0, 1},
        {"ground: mode byte set", GROUND, 1, 0xFF, true, false, true, 0, 1},
        {"command: thrown", COMMAND, 0, 0, true, true, false, 0x060D8344, 1},
        {"command: no run", COMMAND, 0, 0, false, false, false, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub(k0::F_06009478, [&r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 2u);
            EXPECT_EQ(c.r[7], 0x060783DCu);
            c.r[0] = r.run_free ? CHILD : 0;
        });
        for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, THROWN, DASH}) f.stub(a);
        f.put32(0x0601DEC8, r.child_slot);
        f.put8(0x0601DD6C, r.mode_byte);
        f.put16(F + 164, 0x0120);
        f.put16(F + 168, 0x0100);
        f.put16(F + 174, 7);
        f.put16(F + 420, 0x4000);
        f.put16(F + 422, 0x1000);
        f.put8(F + 298, 1);
        f.c.r[4] = F;
        f.run(r.entry);
        EXPECT_EQ(called(f, {THROWN}).size(), r.thrown ? 1u : 0u);
        EXPECT_EQ(called(f, {DASH}).size(), r.dash ? 1u : 0u);
        EXPECT_EQ(f.c.r[0] & 0xFF, r.result);
        if (r.thrown) {
            EXPECT_EQ(f.get32(CHILD + 8), F);
            EXPECT_EQ(f.get32(CHILD + 12), r.item);
            EXPECT_EQ(f.get32(CHILD + 140), 0xFFC00000u);  // -(0x100 << 14)
            EXPECT_EQ(f.get16(CHILD + 164), 0x0120u);
            EXPECT_EQ(f.get16(CHILD + 174), 7u);
            EXPECT_EQ(f.get8(F + 298), 1u);
        }
    }
}

// The air chooser: held 0x02 guards; with down held the presses 0x01 and 0x04 start 178 and 177, else
// 178 and 176.
TEST(TvsKindBChoosers, AirPresses) {
    constexpr uint32_t GUARD = 0x0606C3A8, A178 = 0x0606C5D0, A177 = 0x0608EEA4, A176 = 0x0608EE68;
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t starter;
    } rows[] = {
        {"guard", 0x22, 5, GUARD},         {"down, 0x01", 0x20, 5, A178},  {"down, 0x04", 0x20, 4, A177},
        {"standing, 0x01", 0x80, 1, A178}, {"standing, 0x04", 0, 4, A176}, {"nothing", 0x20, 0x10, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {GUARD, A178, A177, A176}) f.stub(a);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(AIR);
        EXPECT_EQ(called(f, {GUARD, A178, A177, A176}),
                  r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0] & 0xFF, r.starter ? 1u : 0u);
    }
}

// The command chooser's and slot-10 chooser's cases by completed slot and changed bit, each clearing
// only its own slot; a gauge starter that refuses (it changes nothing) still consumes its sequence.
TEST(TvsKindBChoosers, CommandSlots) {
    constexpr uint32_t A46 = 0x0606DA2E, A219 = 0x0608EFB4, A224 = 0x0608F000, A225 = 0x0608F030,
                       A216 = 0x0608EEC6, A217 = 0x0608EF0C, A218 = 0x0608EF52, G36 = 0x0608F0B4,
                       G40 = 0x0608F1BC, G35 = 0x0608F060, G39 = 0x0608F14A;
    const std::vector<uint32_t> starters = {A46, A219, A224, A225, A216, A217, A218, G36, G40, G35, G39};
    struct {
        const char *name;
        uint32_t entry;
        uint16_t changed;
        std::vector<int> slots;
        uint32_t starter;
        int slot_used;  // -1: none
        int facing;     // -1: unchanged (2)
    } rows[] = {
        {"slot 1 first", COMMAND, 0x1001, {1, 11, 10}, A46, 1, -1},
        {"slot 11 next", COMMAND, 0x1001, {11, 10}, A219, 11, -1},
        {"slot 10 with 0x01", COMMAND, 0x1001, {10, 8}, A224, 10, -1},
        {"slot 8 with 0x01", COMMAND, 0x0001, {8}, A216, 8, -1},
        {"slot 10 with 0x04", COMMAND, 0x0004, {10, 14}, A225, 10, -1},
        {"slot 14 with 0x04 faces right", COMMAND, 0x0004, {14, 8}, A218, 14, 0},
        {"slot 15 with 0x04 faces left", COMMAND, 0x0004, {15, 8}, A218, 15, 1},
        {"slot 8 with 0x04", COMMAND, 0x0004, {8}, A217, 8, -1},
        {"0x01 without its slots falls to 0x04", COMMAND, 0x0005, {14}, A218, 14, 0},
        {"slot 10 with only 0x1000", COMMAND, 0x1000, {10, 16}, G36, 10, -1},
        {"slot 16 with 0x1000 faces right", COMMAND, 0x1000, {16, 14}, G40, 16, 0},
        {"slot 17 with 0x1000 faces left", COMMAND, 0x1000, {17, 14}, G40, 17, 1},
        {"slot 14 with 0x1000", COMMAND, 0x1000, {14, 8}, G35, 14, 0},
        {"slot 15 with 0x1000", COMMAND, 0x1000, {15}, G35, 15, 1},
        {"slot 8 with 0x1000", COMMAND, 0x1000, {8}, G39, 8, -1},
        {"slot 16 needs 0x1000", COMMAND, 0x0005, {16, 17}, 0, -1, -1},
        {"slot-10 chooser, 0x01", SLOT10, 0x0005, {10}, A224, 10, -1},
        {"slot-10 chooser, 0x04", SLOT10, 0x0004, {10}, A225, 10, -1},
        {"slot-10 chooser, 0x1000", SLOT10, 0x1000, {10}, 0, -1, -1},
        {"slot-10 chooser, slot 8", SLOT10, 0x0005, {8}, 0, -1, -1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : starters) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, 0);
        f.put16(F + 422, r.changed);
        f.put8(F + 187, 2);
        for (int s : r.slots) f.put8(F + 290 + 4 * s, 1);
        f.c.r[4] = F;
        f.run(r.entry);
        EXPECT_EQ(called(f, starters),
                  r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0] & 0xFF, r.starter ? 1u : 0u);
        for (int s : r.slots) EXPECT_EQ(f.get8(F + 290 + 4 * s), s == r.slot_used ? 0u : 1u) << "slot " << s;
        EXPECT_EQ(f.get8(F + 187), r.facing < 0 ? 2u : (uint32_t)r.facing);
    }
}

// A gauge move that cannot be paid still consumes its sequence and returns 1, so that the input step
// runs no further chooser; the fighter record is otherwise unchanged.
TEST(TvsKindBChoosers, RefusedGaugeMoveConsumesItsSequence) {
    guest_fixture f(&tvs_module);
    f.stub_ret(0x0606E8F8, 1);
    f.stub(0x0606DAC0);
    f.stub(0x0606DAE2);
    f.stub(GROUND);
    f.stub(AIR);
    f.stub(BASIC);
    f.put8(F + 273, 0x1F);
    f.put8(F + 86, 16);
    f.put16(F + 246, 10);
    f.put16(F + 422, 0x1000);
    f.put8(F + 322, 1);
    f.c.r[4] = F;
    f.run(INPUT);
    EXPECT_EQ(called(f, {0x0606E8F8, 0x0606DAC0, 0x0606DAE2, GROUND, AIR}),
              (std::vector<uint32_t>{0x0606E8F8}));
    EXPECT_EQ(f.get8(F + 322), 0u);
    f.expect_ram_only({{F + 322, F + 323}});
}

}  // namespace
