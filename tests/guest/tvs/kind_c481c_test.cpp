// Fighter kind 060C481C's set-up, move starters, command routine, frame routine, check runner (the
// second shape, with its bit-4 check) and action runner at TVS.BIN's addresses.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t SETUP = 0x060C481C, COMMAND = 0x060C3A14, CHECKS = 0x060C3FB8, ACTIONS = 0x060C402C,
                   FRAME = 0x060C40A2;
constexpr uint32_t PAY = 0x0606E8F8, MOMENTUM = 0x0606DAFE, RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2,
                   FACE = 0x0606DB3E;

std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

TEST(TvsKindC481c, SetUp) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(SETUP);
    EXPECT_EQ(f.get32(F + 208), 0x060D8978u);
    EXPECT_EQ(f.get16(F + 164), 0x0100u);
    EXPECT_EQ(f.c.r[0], 164u);
}

// Every starter: the cost (a refusal returns its low byte and changes nothing), the momentum, the
// restart and the clear, each with R4 = the fighter; then its action, mode, posture 0 and stores; the
// facing from the pad by a jump or a plain return.
TEST(TvsKindC481c, Starters) {
    struct store {
        uint32_t off, width, value;
    };
    struct {
        uint32_t entry;
        uint32_t cost;
        bool momentum;
        uint8_t action, mode;
        std::vector<store> stores;
        bool face;
    } rows[] = {
        {0x060C321A, 0, false, 23, 19, {{136, 4, 0x50000}, {212, 4, 0}}, false},
        {0x060C324C, 0, false, 24, 21, {{136, 4, 0xFFFC0000}, {140, 4, 0xFFFD0000}, {152, 4, 0x4000}}, false},
        {0x060C3286, 0, false, 184, 2, {{128, 4, 0x00654321}, {212, 4, 0}}, false},
        {0x060C32BA, 0, true, 161, 27, {}, true},
        {0x060C32EC, 0, true, 163, 26, {{136, 4, 0x30000}}, true},
        {0x060C3324, 0, true, 216, 2, {}, false},
        {0x060C338C, 0, true, 217, 2, {}, false},
        {0x060C33BA, 0, false, 218, 28, {{212, 4, 0}}, false},
        {0x060C33E6, 32, false, 219, 29, {{180, 2, 0}, {212, 4, 0}}, false},
        {0x060C3424, 0, false, 220, 30, {{136, 4, 0x40000}, {140, 4, 0x40000}, {212, 4, 0}}, false},
        {0x060C345A, 0, false, 220, 30, {{136, 4, 0x60000}, {140, 4, 0x30000}, {212, 4, 0}}, false},
        {0x060C3492, 64, false, 222, 34, {{212, 4, 0}}, false},
    };
    for (const auto &r : rows)
        for (uint32_t refuse : {0u, 0x101u}) {
            if (refuse && !r.cost) continue;
            SCOPED_TRACE(gt_hex(r.entry) + (refuse ? " refused" : ""));
            guest_fixture f(&tvs_module);
            f.stub(PAY, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                EXPECT_EQ(c.r[5], r.cost);
                c.r[0] = refuse;
                c.r[4] = 0;  // each later call loads the fighter again
            });
            for (uint32_t a : {MOMENTUM, RESTART, CLEAR, FACE})
                f.stub(a, [](sh2_ctx &c) {
                    EXPECT_EQ(c.r[4], F);
                    c.r[4] = 0;
                });
            f.fill(F, F + 0x200, 0xEE);
            f.put32(F + 120, 0x00654321);
            f.c.r[4] = F;
            f.run(r.entry);
            std::vector<uint32_t> want;
            if (r.cost) want.push_back(PAY);
            if (!refuse) {
                if (r.momentum) want.push_back(MOMENTUM);
                want.push_back(RESTART);
                want.push_back(CLEAR);
                if (r.face) want.push_back(FACE);
            }
            EXPECT_EQ(called(f, {PAY, MOMENTUM, RESTART, CLEAR, FACE}), want);
            if (refuse) {
                EXPECT_EQ(f.c.r[0], 1u);
                EXPECT_EQ(f.get8(F + 86), 0xEEu);
                EXPECT_EQ(f.get8(F + 263), 0xEEu);
                continue;
            }
            if (r.face) {
                EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            }
            EXPECT_EQ(f.get8(F + 86), r.action);
            EXPECT_EQ(f.get8(F + 263), r.mode);
            EXPECT_EQ(f.get8(F + 272), 0u);
            for (const store &s : r.stores)
                EXPECT_EQ(gt_hex(s.width == 4 ? f.get32(F + s.off) : f.get16(F + s.off)), gt_hex(s.value))
                    << "+" << s.off;
            if (r.stores.empty()) {
                EXPECT_EQ(f.get32(F + 136), 0xEEEEEEEEu);
            }
        }
}

// The command routine: the common sequences, then slots 8, 14 and 15 with their step tables; R0 is the
// last matcher's.
TEST(TvsKindC481c, CommandRoutine) {
    guest_fixture f(&tvs_module);
    f.stub(0x0606E33E, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    std::vector<std::pair<uint32_t, uint32_t>> seen;
    f.stub(0x06069430, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], F);
        seen.push_back({c.r[5], c.r[6]});
        c.r[0] = 0x40 + (uint32_t)seen.size();
        c.r[4] = 0;
    });
    f.c.r[4] = F;
    f.run(COMMAND);
    EXPECT_EQ(f.calls[0].addr, 0x0606E33Eu);
    EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, uint32_t>>{
                        {0x060D7BBC, 8}, {0x060D7E02, 14}, {0x060D7E1A, 15}}));
    EXPECT_EQ(f.c.r[0], 0x43u);
}

// The frame routine: action 192 first only in actions 96 to 98 with a negative x acceleration and the
// pressed bit 0x0004; then 184 to the kind's reaction starter, every other code to the shared dispatch.
TEST(TvsKindC481c, FrameRoutine) {
    constexpr uint32_t A192 = 0x0606C614, R184 = 0x060C3286, COMMON = 0x0606AA10;
    struct {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"code 184", 16, 184, 0, 0, {R184}},
        {"code 185", 16, 185, 0, 0, {COMMON}},
        {"code 186", 16, 186, 0, 0, {COMMON}},
        {"action 96 then 184", 96, 184, -1, 4, {A192, R184}},
        {"action 98", 98, 0, -0x10000, 0xFFFF, {A192, COMMON}},
        {"action 99", 99, 0, -1, 4, {COMMON}},
        {"acceleration 0", 97, 0, 0, 4, {COMMON}},
        {"no 0x0004", 97, 0, -1, 0xFFFB, {COMMON}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {A192, R184, COMMON})
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[4] = 0;  // the jump after action 192 loads the fighter again
            });
        f.put8(F + 86, r.action);
        f.put8(F + 275, r.reaction);
        f.put32(F + 148, (uint32_t)r.ax);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(FRAME);
        EXPECT_EQ(called(f, {A192, R184, COMMON}), r.calls);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
    }
}

// The check runner: nothing while a reaction is pending (R0 = the code sign-extended); then bits 0, 2, 4,
// 1, 3 of +273, read afresh before each test; the low byte of bit 2's, 4's or 1's result stops it.
TEST(TvsKindC481c, CheckRunner) {
    constexpr uint32_t B0 = 0x060C3A42, B2 = 0x060C3E12, B4 = 0x060C3F5E, B1 = 0x060C3BFA, B3 = 0x060C3D8C;
    struct {
        const char *name;
        uint8_t reaction, checks;
        uint32_t r2, r4, r1, r3;
        std::vector<uint32_t> calls;
        uint32_t r0;
    } rows[] = {
        {"reaction 184", 184, 0x1F, 0, 0, 0, 0, {}, 0xFFFFFFB8},
        {"all bits, none starts", 0, 0x1F, 0x100, 0, 0, 0, {B0, B2, B4, B1, B3}, 0},
        {"bit 2 stops", 0, 0x1F, 1, 0, 0, 0, {B0, B2}, 1},
        {"bit 4 stops", 0, 0x16, 0, 0x1FF, 0, 0, {B2, B4}, 0xFFFFFFFF},
        {"bit 1 stops before bit 3", 0, 0x0A, 0, 0, 1, 0, {B1}, 1},
        {"bit 4 alone", 0, 0x10, 0, 0, 0, 0, {B4}, 0x10},
        {"bit 3's low byte", 0, 0x08, 0, 0, 0, 0x1C3, {B3}, 0xFFFFFFC3},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(B0, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            c.r[0] = 0x77;
            c.r[4] = 0;
        });
        for (const auto &[a, r0] : {std::pair{B2, r.r2}, {B4, r.r4}, {B1, r.r1}, {B3, r.r3}})
            f.stub(a, [r0 = r0](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = r0;
                c.r[4] = 0;
            });
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, r.checks);
        f.c.r[4] = F;
        f.run(CHECKS);
        EXPECT_EQ(called(f, {B0, B2, B4, B1, B3}), r.calls);
        EXPECT_EQ(f.c.r[0], r.r0);
    }
}

// The action runner: modes 26 to 30 and 34 to the kind's motion routines, 31 to 33 and the rest to the
// shared motion step; the check runner once more only when +274 is exactly 1, and +274 cleared.
TEST(TvsKindC481c, ActionRunner) {
    constexpr uint32_t SHARED = 0x0606A90C;
    const std::vector<std::pair<uint8_t, uint32_t>> own = {{26, 0x060C34F8}, {27, 0x060C352E},
                                                           {28, 0x060C3594}, {29, 0x060C35C2},
                                                           {30, 0x060C37D4}, {34, 0x060C38BC}};
    std::vector<uint32_t> all{SHARED, CHECKS};
    for (const auto &m : own) all.push_back(m.second);
    std::vector<std::pair<uint8_t, uint32_t>> cases = own;
    for (uint8_t mode : {0, 25, 31, 32, 33, 35}) cases.push_back({mode, SHARED});
    for (const auto &[mode, routine] : cases)
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " rerun " + std::to_string(rerun));
            guest_fixture f(&tvs_module);
            for (uint32_t a : all)
                f.stub(a, [](sh2_ctx &c) {
                    EXPECT_EQ(c.r[4], F);
                    c.r[4] = 0;
                });
            f.put8(F + 263, mode);
            f.put8(F + 274, rerun);
            f.c.r[4] = F;
            f.run(ACTIONS);
            std::vector<uint32_t> want{routine};
            if (rerun == 1) want.push_back(CHECKS);
            EXPECT_EQ(called(f, all), want);
            EXPECT_EQ(f.get8(F + 274), rerun == 1 ? 0u : rerun);
        }
}

}  // namespace
