// The shared exits and last stores that the stage's routines jump or fall into, each run from its own
// address: the fields they store through R0, R0 as they leave it, the frame words they pop and the
// routine they continue in.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st112/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C5000u;

TEST(St112SharedExits, LastStoresThroughR0) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r2, r3;
        int popped;  // frame words (R14, PR) below the caller's stack
        uint32_t r0_after;
        uint32_t params;  // +208 after (0xAAAAAAAA: untouched)
        uint16_t scale;   // +164
        uint8_t motion, stance;
    };
    const row rows[] = {
        {"the set-up's stores", 0x0609FF02, act::PARAMS, 0x0100, 0x0609420C, 0, 164, 0x0609420C, 0x0100, 0xAA,
         0xAA},
        {"the starter's mode and stance", 0x060A0C7E, act::MOTION, 43, 0x77, 2, act::CROUCH, 0xAAAAAAAA,
         0xAAAA, 43, 0},
        {"the starter's stance alone", 0x060A0D06, act::MOTION, 43, 0, 2, act::CROUCH, 0xAAAAAAAA, 0xAAAA,
         0xAA, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st112_module);
        f.fill(A, A + 440, 0xAA);
        const uint32_t sp = f.c.r[15];
        if (w.popped) {
            f.push_arg(0xA5A5000Eu);  // R14
            f.push_arg(0xA5A50010u);  // PR
        }
        f.c.r[4] = A, f.c.r[14] = w.popped ? A : 0xA5A5000Eu;
        f.c.r[0] = w.r0, f.c.r[2] = w.r2, f.c.r[3] = w.r3;
        f.run_raw(w.entry);
        EXPECT_EQ(f.c.r[0], w.r0_after);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(w.params));
        EXPECT_EQ(f.get16(A + act::SCALE), w.scale);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(f.c.next), w.popped ? "A5A50010" : gt_hex(SH2_SENTINEL_PR));
    }
}

// The exits that pop a frame and go on in the routine a register holds, or in the sound request (the
// actor routine's removal through two of them).
TEST(St112SharedExits, PopsThenTheRoutineInTheRegister) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<int> frame;  // pushed registers in push order (16 = PR, 17 = MACL), popped in reverse
        uint32_t locals;         // bytes below the frame
        int via;                 // the register with the target, -1: none (the sound request)
        uint32_t target;
    };
    const row rows[] = {
        {"06099482: R8 to R13, then R14 at 0609948E and R2",
         0x06099482,
         {14, 13, 12, 11, 10, 9, 8},
         0,
         2,
         game::F_0606AA00},
        {"0609948E: R14, then R2", 0x0609948E, {14}, 0, 2, game::F_0606AA00},
        {"0609D5C0: the jump through R3", 0x0609D5C0, {}, 0, 3, game::F_0606ACC0},
        {"0609EF50: PR, R8 to R14, then R2",
         0x0609EF50,
         {14, 13, 12, 11, 10, 9, 8, 16},
         0,
         2,
         game::F_0606AA00},
        {"060A075C: R14, then R3", 0x060A075C, {14}, 0, 3, game::F_0606ACC0},
        {"060A19E6: PR, R13, R14, then the sound", 0x060A19E6, {14, 13, 16}, 0, -1, 0x060082B4},
        {"060A1CE0: R13, R14, then R3", 0x060A1CE0, {14, 13}, 0, 3, game::F_0606ACC0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st112_module);
        f.fill(A, A + 440, 0);
        f.stub(w.target);
        const uint32_t sp = f.c.r[15];
        for (int r : w.frame) f.push_arg(0xA5A50000u + (uint32_t)r);
        f.c.r[15] -= w.locals;
        f.c.pr = 0x06090000u;
        for (int r = 8; r <= 14; ++r) f.c.r[r] = 0x5A5A0000u + (uint32_t)r;
        f.c.r[4] = A, f.c.r[5] = 0x1234;
        if (w.via >= 0) f.c.r[w.via] = w.target;
        f.run_raw(w.entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.target));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(f.calls[0].r[5], 0x1234u);
        EXPECT_EQ(gt_hex(f.calls[0].r[15]), gt_hex(sp)) << "the frame popped before the jump";
        for (int r : w.frame) {
            if (r == 16) {
                EXPECT_EQ(gt_hex(f.calls[0].pr), "A5A50010");
            } else {
                EXPECT_EQ(gt_hex(f.calls[0].r[r]), gt_hex(0xA5A50000u + (uint32_t)r)) << "R" << r;
            }
        }
    }
}

// The actor routine's common return, mode 38's plain return and mode 32's exit: the locals dropped, the
// frame popped in order, return.
TEST(St112SharedExits, PlainReturns) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<int> frame;
        uint32_t locals;
    };
    const row rows[] = {
        {"06099492: MACL, PR, R8 to R14", 0x06099492, {14, 13, 12, 11, 10, 9, 8, 16, 17}, 0},
        {"060A1570: PR, R12, R13, R14", 0x060A1570, {14, 13, 12, 16}, 0},
        {"060A1F70: two words, MACL, PR, R12, R13, R14", 0x060A1F70, {14, 13, 12, 16, 17}, 8},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st112_module);
        const uint32_t sp = f.c.r[15];
        for (int r : w.frame) f.push_arg(0xA5A50000u + (uint32_t)r);
        f.c.r[15] -= w.locals;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
        for (int r : w.frame) {
            if (r == 17) {
                EXPECT_EQ(gt_hex(f.c.macl), "A5A50011");
            } else if (r < 16) {
                EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(0xA5A50000u + (uint32_t)r)) << "R" << r;
            }
        }
    }
}

}  // namespace
