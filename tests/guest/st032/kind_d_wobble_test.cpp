// The fourth kind's scale wobbles: the factors from the sine at both offsets, the truncating
// division, the phase step on the whole longword, the weaker pulse of action 112, the continuations.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Checks the routines that wobble an actor's two stretch words, each from a sine of the phase in
// MOTION_WORD. prepare replaces the kernel's sine with a synthetic one, so the expected words can
// be worked out here from the same function. Routines runs the heads, TruncatesTowardZero the
// rounding at the edge, Continuations the entries in mid-routine with hand-built registers and
// stack, and Shrink a separate countdown of the second word.
constexpr uint32_t A = 0x060C5000u;

// A synthetic sine: a distinct value per angle, negative for a third of the turn; three angles give
// the values round the truncation edge.
int32_t sine(uint32_t x) {
    // Divided by 128, these three lie just inside, on and just past the edge between 0 and -1.
    if (x == 0x210) return -127;
    if (x == 0x220) return -128;
    if (x == 0x230) return -129;
    // Negative up to angle 324 (324 x 37 = 11988) and positive from 325 on, so both signs reach
    // the division.
    return (int32_t)(x * 37) - 12000;
}

void prepare(guest_fixture &f, uint32_t phase, uint32_t frame) {
    // The 0x44 fill makes an unwritten stretch word read 0x4444, which Continuations relies on.
    f.fill(A, A + 440, 0x44);
    f.put32(A + act::MOTION_WORD, phase);
    f.put8(A + act::FRAME, frame);
    // The sine takes its angle in R4 and returns in R0; Routines reads the logged R4 to check the
    // angles.
    f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine(c.r[4]); });
    f.c.r[4] = A;
}

TEST(St032KindDWobble, Routines) {
    struct row {
        const char *name;
        uint32_t entry, phase, frame;
        uint32_t off1, off2, base1, base2;
        int32_t div;
        uint32_t step;
    };
    // clang-format off
    const row rows[] = {
        {"25 at phase 0", 0x060A309C, 0, 0, 0, 0x200, 0x100, 0x100, 128, 0x40},
        {"25, carry out of the angle", 0x060A309C, 0x0001FFF0, 0, 0, 0x200, 0x100, 0x100, 128, 0x40},
        {"25 round the truncation edge", 0x060A309C, 0x0220, 0, 0, 0x200, 0x100, 0x100, 128, 0x40},
        {"25 at -129", 0x060A309C, 0x0230, 0, 0, 0x200, 0x100, 0x100, 128, 0x40},
        {"25 at -127", 0x060A309C, 0x0210, 0, 0, 0x200, 0x100, 0x100, 128, 0x40},
        {"26", 0x060A310C, 0x0155, 0, 0, 0x200, 0x100, 0x100, 128, 0x20},
        {"112 first frame", 0x060A3190, 0x0090, 0, 0, 0x200, 0x100, 0x100, 128, 0x40},
        {"112 later frame", 0x060A3190, 0x0090, 2, 0, 0x200, 0x100, 0x100, 1024, 0x40},
        {"101 round 1.5 and 0.5", 0x060A328C, 0x0377, 0, 0, 0x200, 0x180, 0x80, 2048, 0x10},
        {"107 at phase 0", 0x060A3310, 0, 0, 0x100, 0x300, 0x100, 0x100, 128, 8},
        {"107 negative angle", 0x060A3310, 0x8000FE00, 0, 0x100, 0x300, 0x100, 0x100, 128, 8},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f, w.phase, w.frame);
        f.run(w.entry);
        // Only the low half of the phase is the angle, and it is signed: 0x8000FE00 gives -0x200,
        // which with the offset 0x100 and the mask becomes 0x300.
        const int32_t a = (int16_t)(w.phase & 0xFFFF);
        const uint32_t x1 = (uint32_t)(a + (int32_t)w.off1) & 0x3FF,
                       x2 = (uint32_t)(a + (int32_t)w.off2) & 0x3FF;
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(x1));
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(x2));
        // At phase 0 the first sine is -12000; divided by 128 it truncates to -93, so the word is
        // 0x100 - 93 = 0xA3. C++ division also truncates toward zero, so the expectation rounds as
        // the routine must.
        EXPECT_EQ(f.get16(A + act::STRETCH_X), (uint32_t)(w.base1 + sine(x1) / w.div) & 0xFFFF);
        EXPECT_EQ(f.get16(A + act::STRETCH_Y), (uint32_t)(w.base2 + sine(x2) / w.div) & 0xFFFF);
        // The step is added to all 32 bits: 0x0001FFF0 + 0x40 carries into the upper half and
        // gives 0x00020030.
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.phase + w.step));
        f.expect_ram_only({{A + act::MOTION_WORD, A + act::MOTION_WORD + 4}, {A + 170, A + 174}});
    }
}

// -1 to -127 give 0, -128 and -129 give -1.
TEST(St032KindDWobble, TruncatesTowardZero) {
    // For -129 a plain arithmetic shift would round down to -2 and give 0xFE; the expected 0xFF
    // tells the two ways of rounding apart.
    const std::pair<uint32_t, uint32_t> rows[] = {{0x210, 0x100}, {0x220, 0xFF}, {0x230, 0xFF}};
    for (const auto &[phase, want] : rows) {
        SCOPED_TRACE(phase);
        guest_fixture f(&st032_module);
        prepare(f, phase, 0);
        f.run(0x060A309C);
        EXPECT_EQ(gt_hex(f.get16(A + act::STRETCH_X)), gt_hex(want));
    }
}

// The continuations, entered with their frames pushed and the registers each entry finds.
TEST(St032KindDWobble, Continuations) {
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;
        uint32_t r0, r2, r3, r4;
        uint32_t x, y, phase;  // expected +170 (0x4444 = untouched), +172 and +156
    };
    const uint32_t PH = 0x0100;
    // The second angle is 0x100 + 0x200 = 0x300, whose sine is 16416; over 128 that is 128, so the
    // word is 0x180.
    const uint32_t y200 = (uint32_t)(0x100 + sine(0x300) / 128) & 0xFFFF;
    // Each row enters with part of the work done. For 25, R0 holds -16, already shifted by 5 of
    // the 7 bits; two more give -4 and the word 0xFC. For the weaker 112, -128 has 6 of its 10
    // bits to go, which gives -2 and 0xFE.
    const row rows[] = {
        {"25: the sine shifted by 5 in R0", 0x060A30C8, 2, 0xFFFFFFF0, 0x100, 0x200, 0, 0xFC, y200,
         PH + 0x40},
        {"112 weaker: shifted by 4", 0x060A3224, 5, 0xFFFFFF80, 0, 0x200, 0, 0xFE,
         (uint32_t)(0x100 + sine(0x300) / 1024) & 0xFFFF, PH + 0x40},
        {"101: the second sine", 0x060A32D4, 2, 0, 0x3FF, 0, 0x1300, 0x4444,
         (uint32_t)(0x80 + sine(0x300) / 2048) & 0xFFFF, PH + 0x10},
        {"107 with R13 and R14 pushed", 0x060A3318, 2, 0, 0, 0x3FF, 0,
         (uint32_t)(0x100 + sine(0x200) / 128) & 0xFFFF, (uint32_t)(0x100 + sine(0x000) / 128) & 0xFFFF,
         PH + 8},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        prepare(f, PH, 1);
        f.put16(A + act::STRETCH_X, 0x4444);
        for (int k = 0; k < w.pushed - 1; ++k) f.push_arg(0x0600E000u + 4u * k);
        // The entry 0x060A3318 comes before the return address is saved, so its last pushed value
        // is a saved register and the return goes through PR. In the other rows the return address
        // is on top of the stack.
        f.push_arg(w.pushed == 2 && w.entry == 0x060A3318 ? 0x0600EEEEu : 0x06004440u);
        f.c.r[14] = A, f.c.r[0] = w.r0, f.c.r[1] = A + act::STRETCH_X, f.c.r[2] = w.r2, f.c.r[3] = w.r3;
        f.c.r[4] = w.r4;
        f.c.pr = 0x06004440u;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06004440");
        EXPECT_EQ(gt_hex(f.get16(A + act::STRETCH_X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get16(A + act::STRETCH_Y)), gt_hex(w.y));
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.phase));
    }
}

// The shrink that no routine of the overlay calls: +172 down by 1 while above 0.
TEST(St032KindDWobble, Shrink) {
    const std::pair<uint32_t, uint32_t> rows[] = {
        {0x100, 0xFF}, {1, 0}, {0, 0}, {0xFFFB, 0xFFFB}, {0x8000, 0x8000}};
    // The word is compared as signed, so 0xFFFB (-5) and 0x8000 count as below 0 and stay put.
    for (const auto &[before, after] : rows) {
        SCOPED_TRACE(before);
        guest_fixture f(&st032_module);
        prepare(f, 0, 0);
        f.put16(A + act::STRETCH_Y, before);
        f.run(0x060A3386);
        EXPECT_EQ(gt_hex(f.get16(A + act::STRETCH_Y)), gt_hex(after));
        // R0 is left holding the offset of the word, 172.
        EXPECT_EQ(f.c.r[0], 172u);
    }
}

}  // namespace
