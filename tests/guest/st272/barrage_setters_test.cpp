// The barrage fighter's action starters: each one's calls, action, motion mode, stance and speeds, the
// facing by the held word where it turns, action 184 on the floor, action 221 paid or refused.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// Runs the barrage fighter's action starters, airborne check and ground rules as guest code, then
// compares the recorded calls and the fighter's record with a table. Each case builds a new
// fixture, replaces the callees with stubs, fills the record at A with a known byte, plants the
// fields and registers the routine reads, and runs it. The fill has to come before the planted
// fields, or it would wipe them. Most routines are entered as ordinary calls, while the ground
// rules' inner entry is run raw on a stack prepared by hand.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                   FACE = game::F_0606C66E, PAY = game::F_0606D428;

// Speeds and accelerations are signed 16.16 numbers: action 24 starts at VX 0xFFFA0000 (-6.0) and
// VHEIGHT 0xFFFB8000 (-4.5), with 0x6000 (0.375) added per step in AHEIGHT. The two entries of
// action 222 differ only in VX, 3.0 against 6.0.
TEST(St272BarrageSetters, EachStarterWritesItsFields) {
    struct row {
        uint32_t entry;
        uint8_t action, mode;
        uint32_t vx, vh, ax, ah;
        std::vector<uint32_t> calls;
    } rows[] = {
        {0x0609F52E, 23, 19, 0x00060000, 0, 0, 0, {RESET, CLEAR}},
        {0x0609F560, 24, 21, 0xFFFA0000, 0xFFFB8000, 0, 0x6000, {RESET, CLEAR}},
        {0x0609F59A, 161, 21, 0x00030000, 0xFFFE0000, 0, 0x1400, {CARRY, RESET, CLEAR, FACE}},
        {0x0609F5E2, 184, 2, 0, 0, 0, 0, {RESET, CLEAR}},
        {0x0609F616, 216, 26, 0x00040000, 0xFFFB0000, 0xFFFFC000, 0x4000, {CARRY, RESET, CLEAR, FACE}},
        {0x0609F6A8, 217, 26, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x3800, {CARRY, RESET, CLEAR, FACE}},
        {0x0609F6F2, 218, 27, 0x000C0000, 0, 0xFFFFC000, 0, {RESET, CLEAR}},
        {0x0609F726, 219, 27, 0x000C0000, 0, 0xFFFFC000, 0, {RESET, CLEAR}},
        {0x0609F75A, 222, 28, 0x00030000, 0, 0, 0, {RESET, CLEAR}},
        {0x0609F788, 222, 28, 0x00060000, 0, 0, 0, {RESET, CLEAR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st272_module);
        for (uint32_t a : {CARRY, RESET, FACE}) f.stub(a);
        // This stub must really write, zeroing the six longwords at +136 to +156. A starter that
        // stored one of them before this call would lose it, so the final values also prove the
        // order of clear and store.
        f.stub(CLEAR, [&f](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        // The 0x11 fill makes an untouched longword read 0x11111111, which tells a field left
        // alone from one set to zero.
        f.fill(A, A + 440, 0x11);
        f.put32(A + act::FLOOR, 0x00400000);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> called;
        for (const call_rec &c : f.calls) called.push_back(c.addr);
        EXPECT_EQ(called, w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        // The carry routine is a stub, so a zero here was written by the starter itself; the other
        // actions must leave the fill in place.
        const bool clears_carry = w.action == 23 || w.action == 184;
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), clears_carry ? "00000000" : "11111111");
        // Action 184 copies the floor planted above, 0x00400000, into the height; the others do
        // not touch the height.
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), w.action == 184 ? "00400000" : "11111111");
        EXPECT_EQ(f.get8(A + 278), w.action == 161 ? 0u : 0x11u);
    }
}

TEST(St272BarrageSetters, BarragePaidOrRefused) {
    for (uint32_t refused : {0u, 1u}) {
        guest_fixture f(&st272_module);
        // The answer lies in the low byte alone: 0x101 refuses and 0x100 accepts. A caller testing
        // the whole register would take 0x100 for a refusal too.
        f.stub(PAY, [refused](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 64u);
            c.r[0] = refused ? 0x101 : 0x100;
        });
        for (uint32_t a : {RESET, CLEAR}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
        f.c.r[4] = A;
        f.run(st272::F_0609F7EC);
        // A refusal must return straight after the payment call with the record unchanged; a paid
        // start goes on to the reset and the clear.
        EXPECT_EQ(f.calls.size(), refused ? 1u : 3u);
        EXPECT_EQ(f.get8(A + act::ACTION), refused ? 16u : 221u);
        EXPECT_EQ(f.get8(A + act::MOTION), refused ? 0u : 29u);
        EXPECT_EQ(f.get32(A + 156), refused ? 0u : 64u);
    }
}

}  // namespace

namespace {

// The pressed word picks the starter and the held word refines it. Pressed 0x0005 with 0x0020 held
// gives the starter of 0x0001, not that of 0x0004, so bit 0x0001 is tested first.
TEST(St272BarrageSetters, AirborneCheck) {
    struct row {
        uint16_t held, pressed;
        uint32_t setter;
    } rows[] = {
        {0x0002, 0x0001, game::F_0606AED8}, {0x0020, 0x0005, game::F_0606B100},
        {0x0020, 0x0004, game::F_0606B0DE}, {0x0000, 0x0004, game::F_0606B0BC},
        {0x0000, 0x0001, game::F_0606B100}, {0x0020, 0x0002, 0},
    };
    for (const row &w : rows) {
        guest_fixture f(&st272_module);
        for (uint32_t s : {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC}) f.stub(s);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(0x060A0418u);
        std::vector<uint32_t> called;
        for (const call_rec &c : f.calls) called.push_back(c.addr);
        EXPECT_EQ(called, w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{}) << w.held;
        // R0 tells the caller whether an action was started, so a press that matches no rule must
        // return 0.
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
    }
}

}  // namespace

namespace {

// The ground rules' second entry: no depth-plane change, the rules by the held word R5, both stack
// words popped.
TEST(St272BarrageSetters, GroundRulesPastTheDepthTest) {
    // Held 0x0080 at facing 0 and 0x0040 at facing 1 lead to the same starter, so a change to
    // either bit's test must take the facing into account.
    struct row {
        uint32_t held;
        uint8_t action, facing;
        uint32_t setter;
    } rows[] = {
        {0xA800, 16, 0, 0},
        {0x0802, 16, 0, game::F_0606ADC4},
        {0x0010, 16, 0, game::F_0606AB4E},
        {0x0080, 16, 0, game::F_0606AB1C},
        {0x0000, 22, 0, game::F_0606AA00},
        {0x0040, 16, 1, game::F_0606AB1C},
    };
    for (const row &w : rows) {
        guest_fixture f(&st272_module);
        for (uint32_t s :
             {game::F_0606ADC4, game::F_0606AB4E, game::F_0606AB1C, game::F_0606AA00, game::F_0606C25C})
            f.stub(s);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        // The entry lies past the routine's own pushes, so the saved R14 goes in first and one
        // further word on top of it; the exit must drop both, 8 bytes.
        f.push_arg(0xC0DE0014u);
        f.push_arg(0x11111111u);
        const uint32_t top = f.c.r[15] + 8;
        f.c.r[4] = A;
        f.c.r[5] = w.held;
        f.run_raw(0x060A0104u);
        std::vector<uint32_t> called;
        for (const call_rec &c : f.calls) called.push_back(c.addr);
        EXPECT_EQ(called, w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{}) << w.held;
        EXPECT_EQ(f.c.r[14], 0xC0DE0014u);
        EXPECT_EQ(f.c.r[15], top);
        if (!w.setter) {
            // With no starter called, R0 carries the current action number back.
            EXPECT_EQ(f.c.r[0], w.action);
        }
    }
}

}  // namespace
