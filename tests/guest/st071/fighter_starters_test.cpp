// The fighter's action starters.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "fighter_rig.h"

namespace {

// Runs the fighter's action starters and its set-up by address and checks the action, the motion
// mode and the fields they leave in the record. The animation and speed resets are answered by
// fighter_rig, so their effect is seen together with what a starter writes around them. The
// remaining helpers are stubs whose answers the test chooses.
constexpr uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, C2 = game::F_0606C62E,
                   FACE = game::F_0606C66E, SPEND = game::F_0606D428;

// What each starter calls and writes; the velocities are cleared only where the reset runs.
TEST(St071Fighter, Starters) {
    // Offset 128 is the height and 212 the carry. The volley keeps the 0x12345 its C2 stub stores,
    // the first row ends with 0 there, and 0xEEEEEEEE is the untouched background. The beam's
    // 0x00800000 at +156 has to be written after C6, which zeroes +136 to +156.
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode, crouch;
        bool clears_speeds;
        std::map<uint32_t, uint32_t> longs;
    } rows[] = {
        {"184 on the floor", 0x0609DFD6, {C5, C6}, 184, 2, 0, true, {{128, 0x00500000}, {212, 0}}},
        {"161 volley", 0x0609E00A, {C2, C5, C6, FACE}, 161, 26, 0, true, {{128, 0x00420000}, {212, 0x12345}}},
        {"176 air attack", 0x0609E03C, {C5}, 176, 27, 0, false, {{128, 0x00420000}, {212, 0xEEEEEEEE}}},
        {"216 beam", 0x0609E05E, {SPEND, C5, C6}, 216, 28, 1, true, {{156, 0x00800000}, {212, 0}}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fighter_rig g;
        g.f.stub(C2, [&g](sh2_ctx &) { g.f.put32(FT + act::CARRY, 0x12345); });
        g.f.stub(FACE);
        // 0x100 has a zero low byte, which means that the spend was accepted.
        g.f.stub_ret(SPEND, 0x100);
        // Floor and height differ, so the first row's move to the floor shows.
        g.f.put32(FT + act::FLOOR, 0x00500000);
        g.f.put32(FT + act::HEIGHT, 0x00420000);
        g.f.put32(FT + act::VX, 0x30000);
        g.f.put8(FT + act::FRAME, 5);
        g.run(r.entry);
        EXPECT_EQ(bc_names(g.called()), bc_names(r.calls));
        for (auto &k : g.logged()) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(FT));
        EXPECT_EQ(g.f.get8(FT + act::ACTION), r.action);
        EXPECT_EQ(g.f.get8(FT + act::MOTION), r.mode);
        EXPECT_EQ(g.f.get8(FT + act::CROUCH), r.crouch);
        EXPECT_EQ(g.f.get8(FT + act::FRAME), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(FT + act::VX)), gt_hex(r.clears_speeds ? 0 : 0x30000));
        for (auto &[off, v] : r.longs) EXPECT_EQ(gt_hex(g.f.get32(FT + off)), gt_hex(v)) << "+" << off;
        EXPECT_EQ(g.f.get8(FT + act::FACING), 0xEEu);
    }
}

// The beam costs 64 points; a refused spend (GAME.BIN's non-zero low byte) leaves the fighter as it was.
TEST(St071Fighter, BeamRefused) {
    for (uint32_t r0 : {0x01u, 0xFFu}) {
        SCOPED_TRACE(r0);
        fighter_rig g;
        std::vector<uint32_t> costs;
        g.f.stub(SPEND, [&](sh2_ctx &c) {
            costs.push_back(c.r[5]);
            c.r[0] = r0;
        });
        const auto before = g.f.get_bytes(FT, 440);
        g.run(0x0609E05E);
        EXPECT_EQ(costs, std::vector<uint32_t>{64});
        EXPECT_EQ(g.f.get_bytes(FT, 440), before);
        // The spend is the one call made, so neither reset has run.
        EXPECT_EQ(g.called().size(), 1u);
    }
}

// The fighter's set-up: its parameter block and a scale of 1.5.
TEST(St071Fighter, SetUp) {
    fighter_rig g;
    g.run(0x0609DFC8);
    EXPECT_EQ(gt_hex(g.f.get32(FT + act::PARAMS)), "06093BCC");
    EXPECT_EQ(g.f.get16(FT + act::SCALE), 0x180u);
    EXPECT_TRUE(g.called().empty());
}

}  // namespace
