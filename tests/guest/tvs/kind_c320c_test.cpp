// Fighter kind 060C320C at TVS.BIN's addresses: its move starters (held from type 8460's code under the
// second map, their return points moved with them), its set-up, frame routine, command routine, check
// runner and action runner.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, MOMENTUM = 0x0606DAFE, FACE = 0x0606DB3E,
                   GAUGE = 0x0606E8F8;
constexpr uint32_t SETUP = 0x060C320C, FRAME = 0x060C2BD8, COMMANDS = 0x060C23FA, CHECKS = 0x060C2A9C,
                   ACTIONS = 0x060C2B18;

std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// Every starter: the calls in order (with the restart's return point inside the starter), the action,
// mode and posture, the speeds (+136..+156, all cleared first), the other fields and R0. Momentum and
// facing starters end in TVS.BIN's facing routine; the costed ones pay 256 first.
TEST(TvsKindC320c, Starters) {
    struct {
        uint32_t entry;
        bool cost, momentum, face;
        uint8_t action, mode;
        uint32_t v136, v140, v148, v152, v156;
        uint32_t r0;  // on return (the facing stub leaves 0x5A)
    } rows[] = {
        {0x060C0EB2, false, false, false, 23, 19, 0x40000, 0, 0, 0, 0, 212},
        {0x060C0EE4, false, false, false, 24, 21, 0xFFFC0000, 0xFFFC8000, 0, 0x4000, 0, 152},
        {0x060C0F1E, false, true, true, 161, 21, 0x30000, 0xFFFE0000, 0, 0x1400, 0, 0x5A},
        {0x060C0F66, false, true, true, 169, 20, 0x60000, 0, 0, 0, 0, 0x5A},
        {0x060C0F9E, false, false, false, 184, 2, 0, 0, 0, 0, 0, 212},
        {0x060C1014, false, false, false, 186, 26, 0xA0000, 0, 0, 0, 0, 212},
        {0x060C104E, false, true, false, 216, 27, 0x40000, 0xFFFB0000, 0xFFFFC000, 0x4000, 0, 152},
        {0x060C1094, false, true, false, 217, 27, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, 0, 152},
        {0x060C10DA, false, false, false, 218, 28, 0x40000, 0xFFFC0000, 0xFFFFF000, 0x4000, 0, 212},
        {0x060C1122, false, true, false, 226, 29, 0xE0000, 0, 0, 0, 0, 136},
        {0x060C1198, false, true, false, 227, 30, 0xA0000, 0, 0, 0, 0, 136},
        {0x060C11CC, false, false, false, 222, 31, 0x60000, 0xFFFD0000, 0, 0x3000, 0, 152},
        {0x060C1206, false, false, false, 223, 31, 0xC0000, 0xFFFD0000, 0, 0x3000, 0, 152},
        {0x060C1240, true, false, false, 224, 32, 0, 0, 0, 0, 0x800000, 272},
        {0x060C127C, true, false, false, 225, 33, 0, 0, 0, 0, 0x400000, 272},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(std::to_string(r.entry));
        guest_fixture f(&tvs_module);
        uint32_t restart_pr = 0;
        f.stub(RESTART, [&restart_pr](sh2_ctx &c) {
            restart_pr = c.pr;
            EXPECT_EQ(c.r[4], F);
        });
        f.stub(CLEAR, [&f](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(F + o, 0);
        });
        f.stub(MOMENTUM, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.stub(FACE, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            c.r[0] = 0x5A;
        });
        f.stub(GAUGE, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 256u);
            c.r[0] = 0x100;  // paid (low byte 0)
        });
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(F + o, 0x11111111);
        f.put32(F + 120, 0x00C00000);
        f.put32(F + 128, 0x00400000);
        f.put32(F + 212, 0x12345);
        f.put16(F + 180, 7);
        f.put8(F + 272, 1);
        f.put8(F + 278, 3);
        f.c.r[4] = F;
        f.run(r.entry);
        std::vector<uint32_t> want;
        if (r.cost) want.push_back(GAUGE);
        if (r.momentum) want.push_back(MOMENTUM);
        want.push_back(RESTART);
        want.push_back(CLEAR);
        if (r.face) want.push_back(FACE);
        EXPECT_EQ(called(f, {GAUGE, MOMENTUM, RESTART, CLEAR, FACE}), want);
        EXPECT_EQ(restart_pr, r.entry + (r.cost ? 0x18u : r.momentum ? 0x10u : 0x0Au));
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get8(F + 263), r.mode);
        EXPECT_EQ(f.get8(F + 272), 0u);
        EXPECT_EQ(f.get32(F + 136), r.v136);
        EXPECT_EQ(f.get32(F + 140), r.v140);
        EXPECT_EQ(f.get32(F + 148), r.v148);
        EXPECT_EQ(f.get32(F + 152), r.v152);
        EXPECT_EQ(f.get32(F + 156), r.v156);
        EXPECT_EQ(f.c.r[0], r.r0);
        const bool floor = r.action == 184 || r.action == 186;
        EXPECT_EQ(f.get32(F + 128), floor ? 0x00C00000u : 0x00400000u);
        const bool carry0 = r.r0 == 212;
        EXPECT_EQ(f.get32(F + 212), carry0 ? 0u : 0x12345u);
        EXPECT_EQ(f.get16(F + 180), r.action == 218 ? 0u : 7u);
        EXPECT_EQ(f.get8(F + 278), r.action == 161 ? 0u : 3u);
    }
}

// A refused cost (gauge routine's low byte non-zero): R0 = that byte, nothing restarted or written.
TEST(TvsKindC320c, StarterCostRefused) {
    for (uint32_t entry : {0x060C1240u, 0x060C127Cu}) {
        SCOPED_TRACE(std::to_string(entry));
        guest_fixture f(&tvs_module);
        f.stub(RESTART);
        f.stub(CLEAR);
        f.stub_ret(GAUGE, 0x201);
        f.put8(F + 86, 16);
        f.put8(F + 263, 2);
        f.put32(F + 156, 9);
        f.c.r[4] = F;
        f.run(entry);
        EXPECT_EQ(called(f, {RESTART, CLEAR}), std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(f.get8(F + 86), 16u);
        EXPECT_EQ(f.get8(F + 263), 2u);
        EXPECT_EQ(f.get32(F + 156), 9u);
    }
}

// The set-up: the kind's parameter block (TVS.BIN's own, 0x3D8 above VS.BIN's) and scale 1.0, R0 = 164.
TEST(TvsKindC320c, SetUp) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(SETUP);
    EXPECT_EQ(f.get32(F + 208), 0x060D8FB8u);
    EXPECT_EQ(f.get16(F + 164), 0x0100u);
    EXPECT_EQ(f.c.r[0], 164u);
    EXPECT_EQ(f.c.r[3], 0x060D8FB8u);
}

// The frame routine: action 192 first only in actions 96 to 98 with a negative x acceleration and the
// pressed bit 0x0004; then 184 and 186 to the kind's reaction starters, every other code to the shared
// reaction dispatch.
TEST(TvsKindC320c, FrameRoutine) {
    constexpr uint32_t A192 = 0x0606C614, R184 = 0x060C0F9E, R186 = 0x060C1014, COMMON = 0x0606AA10;
    struct {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"code 184", 16, 184, 0, {R184}},   {"code 186", 16, 186, 0, {R186}},
        {"code 185", 16, 185, 0, {COMMON}}, {"action 98: 192, then 186", 98, 186, -1, {A192, R186}},
        {"action 99", 99, 0, -1, {COMMON}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {A192, R184, R186, COMMON}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 86, r.action);
        f.put8(F + 275, r.reaction);
        f.put32(F + 148, (uint32_t)r.ax);
        f.put16(F + 420, 4);
        f.c.r[4] = F;
        f.run(FRAME);
        EXPECT_EQ(called(f, {A192, R184, R186, COMMON}), r.calls);
    }
}

// The command routine: the common sequences, then the matcher over TVS.BIN's step tables of slots 8, 9,
// 10, 12 and 13 in this order.
TEST(TvsKindC320c, CommandRoutine) {
    constexpr uint32_t COMMON = 0x0606E33E, MATCH = 0x06069430;
    guest_fixture f(&tvs_module);
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    f.stub(COMMON, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    f.stub(MATCH, [&pairs](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], F);
        pairs.emplace_back(c.r[5], c.r[6]);
    });
    f.c.r[4] = F;
    f.run(COMMANDS);
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x060D7BBC, 8}, {0x060D7C58, 9}, {0x060D7C6A, 10}, {0x060D7E02, 12}, {0x060D7E1A, 13}};
    EXPECT_EQ(pairs, want);
    EXPECT_EQ(called(f, {COMMON}).size(), 1u);
}

// The check runner: bits 0, 2, 1, 3 to the kind's check routines, the stop rule after bits 2 and 1; a
// reaction code blocks it with R0 = the code sign-extended.
TEST(TvsKindC320c, CheckRunner) {
    constexpr uint32_t B0 = 0x060C2438, B2 = 0x060C281A, B1 = 0x060C25E6, B3 = 0x060C276A;
    struct {
        const char *name;
        uint8_t reaction, checks;
        uint32_t r2, r1;
        std::vector<uint32_t> calls;
        uint32_t r0;
    } rows[] = {
        {"reaction 184", 184, 0x0F, 0, 0, {}, 0xFFFFFFB8},
        {"all four", 0, 0x0F, 0, 0x100, {B0, B2, B1, B3}, 0x33},
        {"bit 2 stops", 0, 0x0F, 1, 0, {B0, B2}, 1},
        {"bit 1 stops", 0, 0x0A, 0, 1, {B1}, 1},
        {"bit 4 calls nothing", 0, 0x10, 0, 0, {}, 0x10},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (const auto &[a, r0] :
             {std::pair{B0, 0x77u}, std::pair{B2, r.r2}, std::pair{B1, r.r1}, std::pair{B3, 0x33u}})
            f.stub(a, [r0 = r0](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = r0;
            });
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, r.checks);
        f.c.r[4] = F;
        f.run(CHECKS);
        EXPECT_EQ(called(f, {B0, B2, B1, B3}), r.calls);
        EXPECT_EQ(f.c.r[0], r.r0);
    }
}

// The action runner: modes 26 to 33 to the kind's motion routines at TVS.BIN's addresses, others to the
// shared motion step; the check runner again only when +274 is 1.
TEST(TvsKindC320c, ActionRunner) {
    constexpr uint32_t SHARED = 0x0606A90C;
    const std::vector<uint32_t> modes = {0x060C12F4, 0x060C1360, 0x060C1470, 0x060C1606,
                                         0x060C163E, 0x060C1690, 0x060C1768, 0x060C1E26};
    std::vector<uint32_t> all = modes;
    all.push_back(SHARED);
    all.push_back(CHECKS);
    for (uint8_t mode : {2, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}) {
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(rerun));
            guest_fixture f(&tvs_module);
            for (uint32_t a : all) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
            f.put8(F + 263, mode);
            f.put8(F + 274, rerun);
            f.c.r[4] = F;
            f.run(ACTIONS);
            std::vector<uint32_t> want = {mode >= 26 && mode <= 33 ? modes[mode - 26] : SHARED};
            if (rerun == 1) want.push_back(CHECKS);
            EXPECT_EQ(called(f, all), want);
            EXPECT_EQ(f.get8(F + 274), rerun == 1 ? 0u : rerun);
        }
    }
}

}  // namespace
