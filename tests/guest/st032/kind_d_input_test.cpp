// The fourth kind's re-run routine and input routines: which routines run, which starter each
// input picks, the facing it sets, the completed bytes it clears and its result.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t A = 0x060C5000u;
// The completed flag is byte 2 of a four-byte slot entry, counted from +288: slot 2 is at 298 and
// slot 3 at 302.
constexpr uint32_t DONE_2 = 288 + 8 + 2, DONE_3 = 288 + 12 + 2, DONE_8 = 288 + 32 + 2, DONE_10 = 288 + 40 + 2,
                   DONE_11 = 288 + 44 + 2;
// MOVE, SPECIAL and ATTACK are the routines under test; the other names are the starters they
// choose between.
const uint32_t MOVE = st032::F_060A3DD8, SPECIAL = st032::F_060A400C, ATTACK = st032::F_060A3F60,
               DASH = st032::F_060A2F4E, S160 = st032::F_060A2F7A, S161 = st032::F_060A2FAC,
               SLIDE64 = st032::F_060A2FDE, SLIDE192 = st032::F_060A3010, BURST = st032::F_060A3042,
               DEPTH = game::F_0606C25C, JUMP = game::F_0606AB4E, TURN = game::F_0606AAAC,
               WALK = game::F_0606AB1C, STAND = game::F_0606AA00, A162 = game::F_0606AF70;

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Stubs the starters but leaves MOVE, SPECIAL and ATTACK real, because three of the tests run them
// directly. The re-run test adds its own stubs for those.
void prepare(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    for (uint32_t a : {DASH, S160, S161, SLIDE64, SLIDE192, BURST, DEPTH, JUMP, TURN, WALK, STAND, A162})
        f.stub(a);
    f.c.r[4] = A;
}

// In CHECKS, bit 0 asks for MOVE, bit 2 for SPECIAL and bit 1 for ATTACK, in that running order
// and not in bit order. Bits 3 and 4 alone (0x18) start nothing. ATTACK is skipped when SPECIAL
// reports that it acted, judged by the low byte of R0: 0x100 counts as not acted, so ATTACK still
// runs.
TEST(St032KindDInput, Rerun) {
    struct row {
        const char *name;
        uint32_t checks, special_r0, attack_r0;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"none", 0x18, 0, 0, {}},
        {"bits 0 and 2: both run", 0x05, 0, 0, {MOVE, SPECIAL}},
        {"bit 2 acts: no attack", 0x07, 1, 1, {MOVE, SPECIAL}},
        {"bit 2 acts by the low byte only", 0x06, 0x100, 1, {SPECIAL, ATTACK}},
        {"all", 0x1F, 0, 1, {MOVE, SPECIAL, ATTACK}},
        {"attack only", 0x02, 0, 0, {ATTACK}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f);
        // MOVE reports 1 here, yet SPECIAL is still expected after it, so its result must not stop
        // the chain.
        f.stub(MOVE, [](sh2_ctx &c) { c.r[0] = 1; });
        f.stub_ret(SPECIAL, w.special_r0);
        f.stub_ret(ATTACK, w.attack_r0);
        f.put8(A + act::CHECKS, w.checks);
        f.put8(A + act::REACTION, 54);  // not looked at
        f.run(0x060A40F0);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    }
}

// The rows fix the order of precedence: depth button, dash, jump, turn, walk, then the stop. In
// the first row the finished slot 2 survives because the depth button was taken before the dash
// looked at it.
TEST(St032KindDInput, Movement) {
    struct row {
        const char *name;
        // State before the run. Held 0x80 is the direction that belongs to facing 0 and 0x40 the
        // one for facing 1; 0x10 is the jump.
        uint32_t held, action, crouch, facing, done2, done3;
        // Expected state afterwards; a call of 0 means that no starter may run.
        uint32_t call, facing_after, done2_after, done3_after;
    };
    // clang-format off
    const row rows[] = {
        {"depth button wins over the jump", 0x8010, 16, 0, 0, 1, 0, DEPTH, 0, 1, 0},
        {"slot 2: dash facing 0", 0, 16, 0, 1, 1, 1, DASH, 0, 0, 1},
        {"slot 3: dash facing 1", 0, 16, 0, 0, 0, 1, DASH, 1, 0, 0},
        {"dashing: no second dash, jump", 0x10, 23, 1, 0, 1, 0, JUMP, 0, 1, 0},
        {"crouching: no dash", 0, 16, 1, 0, 1, 0, 0, 0, 1, 0},
        {"jumping: no jump", 0x10, 25, 0, 0, 0, 0, 0, 0, 0, 0},
        {"jumping crouched: no turn", 0x50, 25, 1, 0, 0, 0, 0, 0, 0, 0},
        {"turn to 1", 0x40, 16, 0, 0, 0, 0, TURN, 1, 0, 0},
        {"turn to 0", 0x80, 22, 0, 1, 0, 0, TURN, 0, 0, 0},
        {"turning: no turn", 0x40, 17, 0, 0, 0, 0, 0, 0, 0, 0},
        {"walk facing 0", 0x80, 16, 0, 0, 0, 0, WALK, 0, 0, 0},
        {"walk facing 1 from action 1", 0x40, 1, 0, 1, 0, 0, WALK, 1, 0, 0},
        {"diagonal: no walk", 0xA0, 16, 0, 0, 0, 0, 0, 0, 0, 0},
        {"walking, nothing held: stop", 0, 22, 0, 0, 0, 0, STAND, 0, 0, 0},
        {"facing 2: no turn, no walk", 0x80, 16, 0, 2, 0, 0, 0, 2, 0, 0},
        {"facing 2 walking: the stop still runs", 0, 22, 0, 2, 0, 0, STAND, 2, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, w.crouch);
        f.put8(A + act::FACING, w.facing);
        // Slot 2 dashes with facing 0 and slot 3 with facing 1. With both complete, slot 2 wins
        // and only its byte is cleared, so slot 3 stays at 1.
        f.put8(A + DONE_2, w.done2), f.put8(A + DONE_3, w.done3);
        f.run(MOVE);
        // At most one starter may run per pass, even when the input would satisfy several.
        EXPECT_EQ(order(f), w.call ? std::vector<uint32_t>{w.call} : std::vector<uint32_t>{});
        for (const call_rec &k : f.calls) {
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
            // every starter but the dash is entered by a jump with the frame popped
            EXPECT_EQ(k.addr == DASH, k.pr != SH2_SENTINEL_PR);
        }
        // The turn row with 0x40 must end with facing 1 although TURN is a stub, so the movement
        // routine itself writes the facing.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(f.get8(A + DONE_2), w.done2_after);
        EXPECT_EQ(f.get8(A + DONE_3), w.done3_after);
    }
}

// The bits in these row names are mask values, 0x1 and 0x4, unlike the bit numbers in the re-run
// test; that is why 0x2 counts as no bit. Mask 0x1 tries slot 10 and then 11, and if neither is
// complete mask 0x4 tries slots 8, 10 and 11. The slot that is used sets the facing, except slot
// 8, which keeps it.
TEST(St032KindDInput, Specials) {
    struct row {
        const char *name;
        uint32_t changed, d8, d10, d11, facing;
        uint32_t call, r0, facing_after, d8_after, d10_after, d11_after;
    };
    // clang-format off
    const row rows[] = {
        {"bit 1, slot 10: short slide facing 0", 0x1, 1, 1, 1, 1, SLIDE64, 1, 0, 1, 0, 1},
        {"bit 1, slot 11: short slide facing 1", 0x1, 0, 0, 1, 0, SLIDE64, 1, 1, 0, 0, 0},
        {"bits 1 and 4, slots 8 and 10: bit 1 wins", 0x5, 1, 1, 0, 1, SLIDE64, 1, 0, 1, 0, 0},
        {"bit 1, no slot: bit 4 next", 0x5, 1, 0, 0, 1, BURST, 1, 1, 0, 0, 0},
        {"bit 4, slot 8: the burst", 0x4, 1, 1, 1, 1, BURST, 1, 1, 0, 1, 1},
        {"bit 4, slot 10: long slide facing 0", 0x4, 0, 1, 1, 1, SLIDE192, 1, 0, 0, 0, 1},
        {"bit 4, slot 11: long slide facing 1", 0x4, 0, 0, 1, 0, SLIDE192, 1, 1, 0, 0, 0},
        {"no bit", 0x2, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1},
        {"no slot", 0x5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"a flag of 2 is not completed", 0x5, 2, 2, 2, 0, 0, 0, 0, 2, 2, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f);
        f.put16(A + act::CHANGED, w.changed);
        // Completion means exactly 1: flags of 2 start nothing and are left at 2.
        f.put8(A + DONE_8, w.d8), f.put8(A + DONE_10, w.d10), f.put8(A + DONE_11, w.d11);
        f.put8(A + act::FACING, w.facing);
        f.run(SPECIAL);
        EXPECT_EQ(order(f), w.call ? std::vector<uint32_t>{w.call} : std::vector<uint32_t>{});
        // This is the result that the re-run routine reads to decide whether ATTACK may still run.
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        // Only the slot that was consumed is cleared. In the first row slots 8, 10 and 11 are all
        // complete, and only slot 10 goes to 0.
        EXPECT_EQ(f.get8(A + DONE_8), w.d8_after);
        EXPECT_EQ(f.get8(A + DONE_10), w.d10_after);
        EXPECT_EQ(f.get8(A + DONE_11), w.d11_after);
    }
}

// The direction must be none, 0x40 or 0x80 alone: 0xA0 and the jump bit 0x10 give no attack, while
// 0x0100 is ignored and counts as no direction. Pressed 0x5 contains both buttons, and mask 0x4
// wins, giving action 160.
TEST(St032KindDInput, Attacks) {
    struct row {
        const char *name;
        uint32_t held, pressed, call, r0;
    };
    const row rows[] = {
        {"no direction, bit 4: action 160", 0x0000, 0x5, S160, 1},
        {"no direction, bit 1: action 162", 0x0100, 0x1, A162, 1},
        {"toward 0x80, bit 4: action 161", 0x0080, 0x4, S161, 1},
        {"toward 0x40, bit 1: action 162", 0x0040, 0x1, A162, 1},
        {"diagonal, bit 4: nothing", 0x00A0, 0x4, 0, 0},
        {"jump bit held: nothing", 0x0010, 0x5, 0, 0},
        {"no press", 0x0080, 0x2, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.run(ATTACK);
        EXPECT_EQ(order(f), w.call ? std::vector<uint32_t>{w.call} : std::vector<uint32_t>{});
        // R0 is 1 when an attack started and 0 otherwise, so a rejected direction reads the same
        // as no press.
        EXPECT_EQ(f.c.r[0], w.r0);
    }
}

}  // namespace
