// The third kind's action starters and the entries of its motion modes.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Checks that the starters turn an actor record into the opening state of an action, down to the
// fields they must leave alone. The record is filled with 0xEE, a starter runs with the routines
// it calls stubbed, and the fields and call order are compared. Two further tests enter the
// starters past their first push or near their ends, with a stack built by hand. The last one runs
// the motion mode that uses up the speed the slide starter stored.
constexpr uint32_t A = 0x060C5C00u;
constexpr uint32_t KEEP = 0xEEEEEEEEu;  // the background: a field the starter leaves alone
// Addresses of routines, not record offsets: CARRY here is called by a starter, while act::CARRY
// is a field of the record.
const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
               FACE = game::F_0606C66E;

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

TEST(St032KindCStart, Starters) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint32_t action, mode, crouch;
        // Speeds and accelerations are signed 16.16 numbers: 0x28000 is 2.5, 0xFFFD0000 is -3.0
        // and 0xFFFFC000 is -0.25. KEEP demands that the field is not written, while 0 demands a
        // written zero.
        uint32_t vx, vh, ax, ah, carry, height;
    };
    // clang-format off
    const row rows[] = {
        {"23 forward", 0x060A1D86, {RESET, CLEAR}, 23, 19, 0, 0x40000, 0, KEEP, KEEP, 0, KEEP},
        {"24 back and up", 0x060A1DBC, {RESET, CLEAR}, 24, 21, 0, 0xFFFC0000u, 0xFFFD0000u, KEEP, 0x4000, KEEP, KEEP},
        {"32 drawn while walking", 0x060A1DF6, {RESET, CLEAR}, 32, 26, 0, 0x28000, KEEP, KEEP, KEEP, 0, KEEP},
        {"11 drawn while walking", 0x060A1E28, {RESET, CLEAR}, 11, 2, 0, KEEP, KEEP, KEEP, KEEP, 0, KEEP},
        {"64 drawn while walking", 0x060A1E54, {RESET, CLEAR}, 64, 2, 0, KEEP, KEEP, KEEP, KEEP, 0, KEEP},
        {"184 on its floor", 0x060A1E80, {RESET, CLEAR}, 184, 2, 0, KEEP, KEEP, KEEP, KEEP, 0, 0x00100000},
        {"168 low attack", 0x060A1EE0, {CARRY, RESET, CLEAR, FACE}, 168, 27, 1, 0x38000, KEEP, KEEP, KEEP, KEEP, KEEP},
        {"171 low attack", 0x060A1F18, {CARRY, RESET, CLEAR, FACE}, 171, 27, 1, 0x30000, KEEP, KEEP, KEEP, KEEP, KEEP},
        {"169 slide", 0x060A1F50, {CARRY, RESET, CLEAR, FACE}, 169, 28, 0, 0x40000, KEEP, 0xFFFFC000u, KEEP, KEEP, KEEP},
        {"216 command move", 0x060A1F8E, {RESET, CLEAR}, 216, 29, 0, 0x80000, KEEP, KEEP, KEEP, 0, KEEP},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        f.fill(A, A + 440, 0xEE);
        f.put32(A + act::FLOOR, 0x00100000);
        uint32_t carry_at_reset = 0;
        for (uint32_t s : {CARRY, CLEAR, FACE}) f.stub(s);
        // Samples the carry at the time of the reset, then spoils R4. A starter that relied on R4
        // surviving the call would hand 0 to the next routine and fail the check that the calls
        // receive the actor.
        f.stub(RESET, [&](sh2_ctx &x) {
            carry_at_reset = f.get32(A + act::CARRY);
            x.r[4] = 0;  // R4 is the callee's to change
        });
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (w.calls.back() == FACE) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));  // the facing as a tail call
            EXPECT_EQ(gt_hex(f.calls.back().r[14]), gt_hex(GT_CANARY + 14));
        }
        // Other rows that end with a carry of 0 must clear it after the reset, since their sample
        // still reads the background.
        EXPECT_EQ(carry_at_reset, w.entry == 0x060A1F8E ? 0u : KEEP);  // 216 clears +212 before the reset
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.crouch);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        // Catches writes to fields not compared above. The eight-byte ranges from VX and AX also
        // cover VHEIGHT and AHEIGHT, which action 24 sets.
        f.expect_ram_only({{A + act::ACTION, A + act::ACTION + 1},
                           {A + act::HEIGHT, A + act::HEIGHT + 4},
                           {A + act::VX, A + act::VX + 8},
                           {A + act::AX, A + act::AX + 8},
                           {A + act::CARRY, A + act::CARRY + 4},
                           {A + act::MOTION, A + act::MOTION + 1},
                           {A + act::CROUCH, A + act::CROUCH + 1}});
    }
}

// The entries inside the starters, each with the two saved words on the stack and R14 = the actor.
TEST(St032KindCStart, Continuations) {
    // The registers hold what the skipped part would have loaded. The entry for 32 stores R3 = 32
    // as the action, the slide's entry stores R3 = 28 as the mode, and the last row jumps to the
    // address in R3.
    struct row {
        const char *name;
        uint32_t entry, r0, r3, r4;
        uint32_t action, mode, vx;  // KEEP: unchanged
        uint32_t tail;              // 0: returns
    };
    // clang-format off
    const row rows[] = {
        {"23's end from R4", 0x060A1DA4, 263, 0, 0, KEEP, KEEP, 0x40000, 0},
        {"32's end from R3", 0x060A1E08, 0, 32, 0, 32, 26, 0x28000, 0},
        {"11's end from R3", 0x060A1E3A, 0, 11, 0, 11, 2, KEEP, 0},
        {"64's end: the frame only", 0x060A1E7A, 0, 0, 0, KEEP, KEEP, KEEP, 0},
        {"the slide's end from R3", 0x060A1F70, 0, 28, 0, KEEP, 28, 0x40000, game::F_0606C66E},
        {"the pop and jump to R3", 0x060A1F88, 0, game::F_0606C66E, 0, KEEP, KEEP, KEEP, game::F_0606C66E},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        f.fill(A, A + 440, 0xEE);
        f.stub(game::F_0606C66E);
        // The return address goes on last because it is popped before R14.
        f.push_arg(0x0600E000u), f.push_arg(0x06004440u);
        f.c.r[14] = A, f.c.r[0] = w.r0, f.c.r[3] = w.r3, f.c.r[4] = w.r4;
        const uint32_t next = f.run_raw(w.entry);
        if (w.tail) {
            ASSERT_EQ(order(f), std::vector<uint32_t>{w.tail});
            EXPECT_EQ(gt_hex(f.calls[0].pr), "06004440");
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(gt_hex(next), "06004440");
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        // KEEP is 32 bits wide and this field one byte, so the mask turns it into 0xEE, the
        // background byte.
        EXPECT_EQ(gt_hex(f.get8(A + act::ACTION)), gt_hex(w.action & 0xFF));
        EXPECT_EQ(gt_hex(f.get8(A + act::MOTION)), gt_hex(w.mode & 0xFF));
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
    }
}

// Action 24 entered with R14 pushed already: it pushes PR only and pops both.
TEST(St032KindCStart, BackDashPushChain) {
    // 0x060A1DBE lies one two-byte instruction after action 24's entry at 0x060A1DBC, so the push
    // of R14 is skipped and done here by hand. R15 back at the top of the stack shows that both
    // words were popped.
    guest_fixture f(&st032_module);
    f.fill(A, A + 440, 0xEE);
    f.stub(game::F_0606C5F0);
    f.stub(game::F_0606C612);
    f.push_arg(0x0600E000u);
    f.c.r[4] = A;
    f.c.pr = 0x06004440u;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A1DBE)), "06004440");
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(f.get8(A + act::ACTION), 24u);
}

// The slide's motion mode through its entry: 4.0 up to step 3, then 0.25 less a frame, held at 0.
TEST(St032KindCStart, SlideMode) {
    struct row {
        uint32_t step, vx, vx_after, crouch_after;
    };
    // At step 4 the speed becomes 0x40000 - 0x4000 = 0x3C000 and X becomes 0x0103C000, so the
    // position moves by the new speed and not the old one. At step 5 a speed of 0 would fall to
    // -0x4000; it is held at 0 and X stays put.
    const row rows[] = {{3, 0x40000, 0x40000, 0}, {4, 0x40000, 0x3C000, 1}, {5, 0, 0, 1}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.step);
        guest_fixture f(&st032_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, w.step);
        f.put32(A + act::VX, w.vx);
        f.put32(A + act::AX, 0xFFFFC000u);
        f.put32(A + act::X, 0x01000000);
        f.c.r[4] = A;
        f.run(0x060A206E);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(0x01000000 + w.vx_after));
        EXPECT_EQ(f.get8(A + act::CROUCH), w.crouch_after);
    }
}

}  // namespace
