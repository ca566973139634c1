// The stage's action setters: the calls in order, the action, the motion mode, the stance and the fields
// of each; the two that spend points; the facing tail of the jump.
#include <gtest/gtest.h>

#include <iterator>
#include <map>

#include "actor_rig.h"
#include "guest/st262/st262.h"

namespace {

// The base address of the record under test; each setter receives it in R4.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612;
constexpr uint32_t SPEND = game::F_0606D428, FACE = game::F_0606C66E;

// The record is filled with 0xEE before the run, so a field a setter leaves alone reads back as
// 0xEE. `spend` is what the SPEND stub hands back; the setters look at its low byte, where 0 means
// the points were spent.
struct setter_rig {
    guest_fixture f{&st262_module};
    explicit setter_rig(uint32_t spend = 0) {
        f.fill(A, A + 440, 0xEE);
        f.stub(CARRY);
        f.stub(RESET);
        // The speeds' reset as GAME.BIN does it, so that what a setter leaves alone shows as 0.
        f.stub(CLEAR, [this](sh2_ctx &c) {
            // Six longwords, +136 to +156, are zeroed through the call's R4, so a setter has to
            // write its speeds after CLEAR or lose them here.
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.stub(FACE);
        f.stub_ret(SPEND, spend);
    }
};

TEST(St262Setters, CallsActionModeAndFields) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, motion;
        // Offsets a row leaves out are not checked; an offset paired with E must still hold the
        // fill.
        std::map<uint32_t, uint32_t> longs;  // the motion longwords, the height and the carried speed
        int timer = -1;                      // halfword +180 (-1: untouched)
        bool clears_278 = false;
    };
    const std::vector<uint32_t> plain = {RESET, CLEAR}, carried = {CARRY, RESET, CLEAR};
    const uint32_t E = 0xEEEEEEEEu;
    // clang-format off
    const row rows[] = {
        {"action 64", 0x06099D92, plain, 64, 26, {{136, 0}, {156, 0}, {212, 0}, {128, E}}},
        {"the dash", 0x06099DBE, plain, 23, 19, {{136, 0x00050000}, {140, 0}, {144, 0}, {148, 0}, {152, 0}, {156, 0}, {212, 0}}},
        {"the back hop", 0x06099DF0, plain, 24, 21, {{136, 0xFFFB0000}, {140, 0xFFFD0000}, {152, 0x4000}, {212, E}}},
        {"on the floor", 0x06099E2A, plain, 184, 2, {{128, 0xEEEEEEEE}, {212, 0}}},
        {"the jump", 0x06099E5E, {CARRY, RESET, CLEAR, FACE}, 161, 21, {{136, 0x00028000}, {140, 0xFFFE0000}, {152, 0x1400}, {212, E}}, -1, true},
        {"the first leap", 0x06099EE0, carried, 216, 27, {{136, 0x00050000}, {148, 0xFFFFC000}, {140, 0xFFFA0000}, {152, 0x4000}}, 0},
        {"the second leap", 0x06099F2A, carried, 217, 27, {{136, 0x00080000}, {148, 0xFFFFC000}, {140, 0xFFF60000}, {152, 0x3800}}, 0},
        {"the short charge", 0x06099F74, plain, 218, 28, {{136, 0x00080000}, {156, 10}, {212, 0}}},
        {"the long charge", 0x06099FAC, plain, 219, 28, {{136, 0x00080000}, {156, 18}, {212, 0}}},
        {"action 220", 0x06099FE4, plain, 220, 2, {{136, 0}, {212, 0}}},
        {"action 221", 0x0609A040, plain, 221, 30, {{136, 0x00080000}, {212, 0}}, 0},
        {"action 225", 0x0609A076, plain, 225, 31, {{136, 0x00010000}, {140, 0xFFFA0000}, {152, 0x4000}, {212, E}}},
        {"action 222 for 32 points", 0x0609A0B8, {SPEND, RESET, CLEAR}, 222, 32, {{156, 0}, {212, 0}}},
        {"action 223 for 64 points", 0x0609A0F2, {SPEND, RESET, CLEAR}, 223, 33, {{156, 0x00900000}, {212, 0}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setter_rig r;
        // The floor gets a value that differs from the fill, so a height copied from it can be
        // recognised.
        r.f.put32(A + act::FLOOR, 0x00123456);
        // This row must replace a height of 7 with the floor's value.
        if (w.entry == 0x06099E2A) r.f.put32(A + act::HEIGHT, 7);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            if (c.addr == FACE) {
                // The jump has popped its frame by now: PR is the caller's return address and R14
                // its entry value, so FACE returns straight to the caller.
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
                EXPECT_EQ(gt_hex(c.r[14]), gt_hex(r.f.entry.r[14]));
            }
            if (c.addr == SPEND) {
                // The price travels in R5: 32 for action 222, 64 for action 223.
                EXPECT_EQ(c.r[5], w.entry == 0x0609A0B8 ? 32u : 64u);
            }
        }
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        for (const auto &[off, v] : w.longs) {
            // The floor row's 0xEEEEEEEE for +128 is a placeholder; the floor's 0x00123456 is
            // expected in its place.
            const uint32_t want = w.entry == 0x06099E2A && off == 128 ? 0x00123456u : v;
            EXPECT_EQ(gt_hex(r.f.get32(A + off)), gt_hex(want)) << "+" << off;
        }
        // -1 stands for two bytes of fill, 0xEEEE; a row with 0 needs the halfword cleared.
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.timer < 0 ? 0xEEEEu : (uint32_t)w.timer);
        EXPECT_EQ(r.f.get8(A + act::AIR_JUMPS), w.clears_278 ? 0u : 0xEEu);
    }
}

TEST(St262Setters, TooFewPointsLeaveTheRecord) {
    for (uint32_t entry : {0x0609A0B8u, 0x0609A0F2u}) {
        SCOPED_TRACE(gt_hex(entry));
        // 0x301 has 1 in its low byte, which refuses the purchase; R0 must come back as 1, without
        // the upper bits.
        setter_rig r(0x00000301);
        r.f.c.r[4] = A;
        r.f.run(entry);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(r.f.c.r[0], 1u) << "the result's low byte";
        // The empty list allows no RAM change, so the result has to be tested before action,
        // motion or speeds are touched.
        r.f.expect_ram_only({});
    }
    // A result whose low byte is 0 spends.
    setter_rig s(0x100);
    // 0x100 is nonzero as a whole but 0 in its low byte, so a test of the full register would
    // refuse here.
    s.f.c.r[4] = A;
    s.f.run(0x0609A0B8);
    EXPECT_EQ(s.f.get8(A + act::ACTION), 222u);
}

}  // namespace
