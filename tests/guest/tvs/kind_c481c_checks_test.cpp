// Fighter kind 060C481C's own check routines at TVS.BIN's addresses: bit 1 (the dashes and the ground
// attacks with the lunge's box), bit 3 (the guard and the air attacks), bit 2 (the special moves of the
// completed sequences) and bit 4 (the dive), and the check runner's order between bits 2 and 4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t BIT1 = 0x060C3BFA, BIT3 = 0x060C3D8C, BIT2 = 0x060C3E12, BIT4 = 0x060C3F5E;
constexpr uint32_t CHECKS = 0x060C3FB8, BOX = 0x060E2390, ADD_BOX = 0x0606F5B0;
// The starters they reach.
constexpr uint32_t DASH = 0x060C321A, HOP = 0x060C324C, LUNGE = 0x060C32BA, K163 = 0x060C32EC,
                   K216 = 0x060C3324, K217 = 0x060C338C, K218 = 0x060C33BA, K219 = 0x060C33E6,
                   DIVE4 = 0x060C3424, DIVE6 = 0x060C345A, K222 = 0x060C3492;
constexpr uint32_t A60 = 0x0606C3A8, A160 = 0x0606C3DC, A162 = 0x0606C440, A168 = 0x0606C4A4,
                   A170 = 0x0606C528, A176 = 0x0606C58C, A177 = 0x0606C5AE, A178 = 0x0606C5D0,
                   A46 = 0x0606DA2E;
const std::vector<uint32_t> STARTERS = {DASH, HOP, LUNGE, K163, K216, K217, K218, K219, DIVE4, DIVE6,
                                        K222, A60, A160,  A162, A168, A170, A176, A177, A178,  A46};

constexpr uint32_t done_of(uint32_t slot) {
    return F + 290 + 4 * slot;
}

struct slot_flag {
    uint32_t slot;
    uint8_t value;
};

struct rig {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> started;
    std::vector<uint8_t> facing_at_call;
    explicit rig(uint32_t starter_r0 = 0x123) {
        for (uint32_t a : STARTERS)
            f.stub(a, [this, a, starter_r0](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                started.push_back(a);
                facing_at_call.push_back((uint8_t)f.get8(F + 187));
                c.r[0] = starter_r0;
                c.r[4] = 0;
            });
        f.stub(ADD_BOX);
        f.put8(F + 187, 7);
        f.c.r[4] = F;
    }
};

// Bit 1: the slot-2/3 dash outside action 23, the slot-4 hop outside action 24, then by D with button
// 0x01 before 0x04; D with 0x20 and another bit takes the 0x20 row; a flag is cleared only when acted on.
TEST(TvsKindC481cChecks, Bit1) {
    struct {
        const char *name;
        uint8_t action;
        std::vector<slot_flag> flags;
        uint16_t held, pressed;
        uint32_t starter;  // 0: none
        uint8_t facing;    // at the call (7: kept)
        std::vector<slot_flag> after;
    } rows[] = {
        {"slot 2: dash facing 0", 16, {{2, 1}, {3, 1}, {4, 1}}, 0, 0, DASH, 0, {{2, 0}, {3, 1}, {4, 1}}},
        {"slot 3: dash facing 1", 16, {{3, 1}}, 0, 1, DASH, 1, {{3, 0}}},
        {"action 23: slot 4 before slot 2", 23, {{2, 1}, {4, 1}}, 0, 0, HOP, 7, {{2, 1}, {4, 0}}},
        {"action 24: slot 4 left standing", 24, {{4, 1}}, 0, 1, A162, 7, {{4, 1}}},
        {"a flag of 2 is not done", 16, {{2, 2}, {4, 2}}, 0, 4, A160, 7, {{2, 2}, {4, 2}}},
        {"D 0: 0x01 before 0x04", 16, {}, 0x000F, 0x0005, A162, 7, {}},
        {"D 0x40: 0x01", 16, {}, 0x0040, 0x0001, K163, 7, {}},
        {"D 0x20: 0x01", 16, {}, 0x0020, 0x0001, A170, 7, {}},
        {"D 0xA0: 0x04", 16, {}, 0x00A0, 0x0004, A168, 7, {}},
        {"D 0x60: 0x01", 16, {}, 0x0060, 0x0001, A170, 7, {}},
        {"D 0x10: nothing", 16, {}, 0x0010, 0x0005, 0, 7, {}},
        {"D 0xC0: nothing", 16, {}, 0x00C0, 0x0005, 0, 7, {}},
        {"D 0x80, no button", 16, {}, 0x0080, 0x0002, 0, 7, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(F + 86, r.action);
        for (const slot_flag &s : r.flags) g.f.put8(done_of(s.slot), s.value);
        g.f.put16(F + 418, r.held);
        g.f.put16(F + 420, r.pressed);
        g.f.run(BIT1);
        EXPECT_EQ(g.started, r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        if (r.starter) {
            EXPECT_EQ(g.facing_at_call[0], r.facing);
        }
        EXPECT_EQ(g.f.c.r[0], r.starter ? 1u : 0u);
        for (const slot_flag &s : r.after) EXPECT_EQ(g.f.get8(done_of(s.slot)), s.value) << "slot " << s.slot;
        EXPECT_EQ(g.f.calls.size(), r.starter ? 1u : 0u);
    }
}

// Bit 1, one direction with 0x04: the lunge, then its attack box for the frame from TVS.BIN's request.
TEST(TvsKindC481cChecks, Bit1LungeBox) {
    for (uint16_t held : {0x0080, 0x0040}) {
        SCOPED_TRACE(held);
        rig g;
        g.f.put16(F + 418, held);
        g.f.put16(F + 420, 0x0004);
        g.f.fill(BOX, BOX + 24, 0xEE);
        g.f.stub(ADD_BOX, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(c.r[5], BOX);
            EXPECT_EQ(g.started, std::vector<uint32_t>{LUNGE});
        });
        g.f.run(BIT1);
        ASSERT_EQ(g.f.calls.size(), 2u);
        EXPECT_EQ(g.f.calls[1].addr, ADD_BOX);
        EXPECT_EQ(g.f.c.r[0], 1u);
        EXPECT_EQ(g.f.get8(BOX + 4), 184u);
        EXPECT_EQ(g.f.get8(BOX + 5), 28u);
        const uint16_t words[9] = {8, 0xFFF0, 0, 32, 16, 8, 0, 0xFFE0, 0};
        for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(g.f.get16(BOX + 6 + 2 * i), words[i]) << "+" << 6 + 2 * i;
        EXPECT_EQ(g.f.get32(BOX), 0xEEEEEEEEu);  // the first four bytes are not written
    }
}

// Bit 3: held 0x02 the guard first; else 0x01 action 178 whatever held 0x20; else 0x04 action 177 with
// held 0x20, 176 without.
TEST(TvsKindC481cChecks, Bit3) {
    struct {
        const char *name;
        uint16_t held, pressed;
        uint32_t starter;
    } rows[] = {
        {"0x22 with 0x01: the guard", 0x0022, 0x0001, A60},
        {"0x02 alone", 0x0002, 0, A60},
        {"0x01 with 0x20", 0x0020, 0x0005, A178},
        {"0x01 without 0x20", 0x0000, 0x0001, A178},
        {"0x04 with 0x20", 0x00A0, 0x0004, A177},
        {"0x04 without 0x20", 0x00D0, 0x0004, A176},
        {"nothing", 0x00FD, 0x1002, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put16(F + 418, r.held);
        g.f.put16(F + 420, r.pressed);
        g.f.run(BIT3);
        EXPECT_EQ(g.started, r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[0], r.starter ? 1u : 0u);
    }
}

// Bit 2: slot 1 whatever the pad; then by P 0x01, 0x04, 0x1000, the slots 14 (facing 0), 15 (facing 1)
// and 8 (facing kept; not with 0x1000) in that order; the tested flag cleared, R0 = 1 even when a gauge
// starter refused.
TEST(TvsKindC481cChecks, Bit2) {
    struct {
        const char *name;
        std::vector<slot_flag> flags;
        uint16_t changed;
        uint32_t starter;
        uint8_t facing;
        std::vector<slot_flag> after;
    } rows[] = {
        {"slot 1 first", {{1, 1}, {14, 1}}, 0x0001, A46, 7, {{1, 0}, {14, 1}}},
        {"slot 14 with 0x05: 218 facing 0", {{14, 1}, {15, 1}}, 0x0005, K218, 0, {{14, 0}, {15, 1}}},
        {"slot 15 with 0x01: 218 facing 1", {{15, 1}, {8, 1}}, 0x0001, K218, 1, {{15, 0}, {8, 1}}},
        {"slot 8 with 0x01: 216", {{8, 1}}, 0x0001, K216, 7, {{8, 0}}},
        {"slot 14 with 0x04: 219", {{14, 1}}, 0x0004, K219, 0, {{14, 0}}},
        {"slot 15 with 0x04: 219", {{15, 1}}, 0x1004, K219, 1, {{15, 0}}},
        {"slot 8 with 0x04: 217", {{8, 1}}, 0x1004, K217, 7, {{8, 0}}},
        {"slot 14 with 0x1000: 222", {{14, 1}}, 0x1000, K222, 0, {{14, 0}}},
        {"slot 15 with 0x1000: 222", {{15, 1}}, 0x1000, K222, 1, {{15, 0}}},
        {"slot 8 with 0x1000: nothing", {{8, 1}}, 0x1000, 0, 7, {{8, 1}}},
        {"no button: nothing", {{14, 1}, {15, 1}, {8, 1}}, 0x0002, 0, 7, {{14, 1}, {15, 1}, {8, 1}}},
        {"flags of 2 are not done", {{1, 2}, {14, 2}}, 0x0001, 0, 7, {{1, 2}, {14, 2}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        for (const slot_flag &s : r.flags) g.f.put8(done_of(s.slot), s.value);
        g.f.put16(F + 422, r.changed);
        g.f.put16(F + 420, 0x1005);  // the newly pressed word is not looked at
        g.f.run(BIT2);
        EXPECT_EQ(g.started, r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        if (r.starter) {
            EXPECT_EQ(g.facing_at_call[0], r.facing);
        }
        EXPECT_EQ(g.f.c.r[0], r.starter ? 1u : 0u);
        for (const slot_flag &s : r.after) EXPECT_EQ(g.f.get8(done_of(s.slot)), s.value) << "slot " << s.slot;
    }
    // A gauge starter that refuses: the sequence is used up, the facing turned, R0 = 1.
    rig g(1);
    g.f.put8(done_of(14), 1);
    g.f.put16(F + 422, 0x1000);
    g.f.run(BIT2);
    EXPECT_EQ(g.started, std::vector<uint32_t>{K222});
    EXPECT_EQ(g.f.get8(done_of(14)), 0u);
    EXPECT_EQ(g.f.get8(F + 187), 0u);
    EXPECT_EQ(g.f.c.r[0], 1u);
}

// Bit 4: slot 8 with P 0x01 dives at 4.0 / 4.0, with 0x04 at 6.0 / 3.0; nothing else.
TEST(TvsKindC481cChecks, Bit4) {
    struct {
        const char *name;
        uint8_t slot8;
        uint16_t changed;
        uint32_t starter;
    } rows[] = {
        {"0x01", 1, 0x0001, DIVE4}, {"0x05", 1, 0x0005, DIVE4},        {"0x04", 1, 0x1004, DIVE6},
        {"0x1000", 1, 0x1000, 0},   {"slot 8 not done", 0, 0x0005, 0}, {"slot 8 at 2", 2, 0x0001, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(done_of(8), r.slot8);
        g.f.put16(F + 422, r.changed);
        g.f.run(BIT4);
        EXPECT_EQ(g.started, r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(g.f.get8(done_of(8)), r.starter ? 0u : r.slot8);
        EXPECT_EQ(g.f.get8(F + 187), 7u);
    }
}

// Through the check runner, bits 2 and 4 with P 0x01 and slot 8: bit 2's action 216 uses the sequence up
// and stops the runner; bit 4 alone with 0x04 dives at 6.0 / 3.0.
TEST(TvsKindC481cChecks, RunnerBits2And4) {
    struct {
        uint8_t checks;
        uint16_t changed;
        uint32_t starter;
    } rows[] = {{0x14, 0x0001, K216}, {0x10, 0x0004, DIVE6}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.checks);
        rig g;
        g.f.put8(F + 273, r.checks);
        g.f.put8(done_of(8), 1);
        g.f.put16(F + 422, r.changed);
        g.f.run(CHECKS);
        EXPECT_EQ(g.started, std::vector<uint32_t>{r.starter});
        EXPECT_EQ(g.f.get8(done_of(8)), 0u);
        EXPECT_EQ(g.f.c.r[0], 1u);
    }
}

}  // namespace
