// The move starters of the stage's characters and the parameter block of their kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

// Runs each starter by its guest address on an actor record in emulated memory and compares what
// the record holds afterwards with a table. R4 carries the actor in, the routines the starters
// call are replaced by stubs, and the record is filled beforehand with marker values, so a field
// left alone is told apart from one that is written. The last two tests cover the starter that
// stops when its cost is refused and the routine that picks a parameter block by kind.
constexpr uint32_t A = 0x060C6000u;  // the character

// Joins the called addresses in call order, so one comparison covers order, count and identity,
// and a mismatch prints the whole sequence.
std::string names(const guest_fixture &f) {
    std::string s;
    for (const call_rec &r : f.calls) s += gt_hex(r.addr) + " ";
    return s;
}
// Has to format exactly like the overload for the fixture, trailing space included, or equal lists
// would compare as different.
std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

TEST(St043Starters, ActionModeAndSpeeds) {
    struct row {
        const char *name;
        uint32_t addr;
        std::vector<uint32_t> calls;
        uint8_t action, mode, flag;
        uint32_t vx, vh, ax, ah, carry, height;
        uint16_t timer;
    };
    const uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, C2 = game::F_0606C62E, F = game::F_0606C66E;
    // Before the run: speeds 0x11111111 (the stubbed clear leaves them), carried speed 0x22222222,
    // height 0x100000, floor 0x200000, move timer 0x3333.
    const uint32_t V = 0x11111111, CA = 0x22222222, H = 0x100000, FL = 0x200000;
    const uint16_t T = 0x3333;
    // Speeds and accelerations are 16.16 fixed point: 0x6000 is 0.375 and 0xFFFFA000 its negative.
    // In the hop row 0xFFF80000 is -8.0 and 0x4000 is 0.25, so the vertical speed reaches zero
    // after 32 additions. A cell holding V, CA, H or T means the starter must leave the preset
    // value in place.
    const row rows[] = {
        {"23: X acceleration 0.375", 0x0609A990, {C5, C6}, 23, 26, 0, V, V, 0x6000, V, 0, H, T},
        {"220: X speed 8", 0x0609A9C2, {C5, C6}, 220, 27, 0, 0x80000, V, V, V, 0, H, T},
        {"24: X acceleration -0.375", 0x0609A9F4, {C5, C6}, 24, 26, 0, V, V, 0xFFFFA000, V, 0, H, T},
        {"184: onto the floor", 0x0609AA26, {C5, C6}, 184, 2, 0, V, V, V, V, 0, FL, T},
        {"160: carried, timer cleared", 0x0609AA5A, {C2, C5, C6, F}, 160, 28, 0, V, V, V, V, CA, H, 0},
        {"161: carried", 0x0609AAC4, {C2, C5, C6, F}, 161, 29, 0, V, V, V, V, CA, H, T},
        {"162: carried", 0x0609AAF6, {C2, C5, C6, F}, 162, 30, 0, V, V, V, V, CA, H, T},
        {"168: carried, flag 1", 0x0609AB28, {C2, C5, C6, F}, 168, 31, 1, V, V, V, V, CA, H, T},
        {"169: carried, flag 1", 0x0609AB5A, {C2, C5, C6, F}, 169, 32, 1, V, V, V, V, CA, H, T},
        {"170: carried, flag 1", 0x0609AB8C, {C2, C5, C6, F}, 170, 33, 1, V, V, V, V, CA, H, T},
        {"178: speeds kept", 0x0609ABBE, {C5}, 178, 34, 0, V, V, V, V, CA, H, T},
        {"216: 8 slowing by 0.25", 0x0609AC00, {C5, C6}, 216, 35, 0, 0x80000, V, 0xFFFFC000, V, 0, H, 0},
        {"217", 0x0609AC3C, {C5, C6}, 217, 36, 0, V, V, V, V, 0, H, T},
        {"218: hop", 0x0609AC68, {C5, C6}, 218, 37, 0, 0x20000, 0xFFF80000, V, 0x4000, CA, H, 0},
        {"219: low leap", 0x0609ACA6, {C5, C6}, 219, 38, 0, 0xC0000, 0xFFFD0000, V, 0x3000, CA, H, T},
        {"221: X speed 6", 0x0609ACE0, {C5, C6}, 221, 39, 0, 0x60000, V, V, V, 0, H, T},
        {"221: X speed 12", 0x0609AD12, {C5, C6}, 221, 39, 0, 0xC0000, V, V, V, 0, H, T},
        {"222: variant 0", 0x0609AD78, {C5, C6}, 222, 40, 0, V, V, 0, V, 0, H, T},
        {"222: variant 1", 0x0609ADA8, {C5, C6}, 222, 40, 0, V, V, 1, V, 0, H, T},
        {"222: variant 2", 0x0609ADDA, {C5, C6}, 222, 40, 0, V, V, 2, V, 0, H, T},
        {"223: cost paid", 0x0609AE0C, {game::F_0606D428, C5, C6}, 223, 41, 0, V, V, V, V, 0, H, T},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        f.fill(A, A + 440, 0);
        for (uint32_t a : {C5, C6, C2, F}) f.stub(a);
        // 0x100 is non-zero as a whole word, so a starter that tested all of R0 would take it for
        // a refusal and leave action 9 in the last row.
        f.stub_ret(game::F_0606D428, 0x100);  // only the low byte tells: 0 = paid
        for (uint32_t off : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT}) f.put32(A + off, V);
        f.put32(A + act::CARRY, CA);
        f.put32(A + act::HEIGHT, H);
        f.put32(A + act::FLOOR, FL);
        f.put16(A + act::MODE_TIMER, T);
        // No row expects 7 or 9, so a starter that failed to write its flag or action is caught
        // even where the flag is 0.
        f.put8(A + act::CROUCH, 7);
        f.put8(A + act::ACTION, 9);
        f.c.r[4] = A;
        f.run(w.addr);
        EXPECT_EQ(names(f), names(w.calls));
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (w.addr == 0x0609AE0C) {
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.flag);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), w.timer);
    }
}

// The cost not paid (a non-zero low byte): nothing of the actor changes.
TEST(St043Starters, CostRefused) {
    {
        guest_fixture f(&st043_module);
        // A non-zero fill makes a store of zero visible too, which a cleared record would hide.
        f.fill(A, A + 440, 0x5A);
        f.stub_ret(game::F_0606D428, 1);
        f.c.r[4] = A;
        f.run(0x0609AE0C);
        f.expect_ram_only({});
        EXPECT_EQ(names(f), names({game::F_0606D428}));
    }
}

TEST(St043Starters, KindParameters) {
    struct row {
        const char *name;
        uint8_t kind;
        uint32_t params;
        uint16_t scale;
    };
    // Of the kinds tried, only 55 and 57 replace the parameter pointer, and they also set the
    // scale to 0x100. Kind 183 is 0xB7, which a signed byte load turns into 183 - 256 = -73; it
    // must match neither.
    const row rows[] = {
        {"55", 55, 0x06093CCC, 0x100},
        {"56 unchanged", 56, 0x0600BEEF, 0x0180},
        {"57", 57, 0x06093D0C, 0x100},
        {"0 unchanged", 0, 0x0600BEEF, 0x0180},
        {"183 (signed -73) unchanged", 183, 0x0600BEEF, 0x0180},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::KIND, w.kind);
        f.put32(A + act::PARAMS, 0x0600BEEF);
        f.put16(A + act::SCALE, 0x0180);
        f.c.r[4] = A;
        f.run(0x0609A960);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(w.params));
        EXPECT_EQ(f.get16(A + act::SCALE), w.scale);
    }
}

}  // namespace
