// Points inside VS.BIN's held routines entered by a jump with the routine's frame built: kind 8BA0's
// shared exit and the press-and-turn step of kind 8C60's decisions.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, B = GT_SCRATCH + 0x400, CALLER_PR = 0x06012340u;

// Pushes `s` in order, register n saved as 0x5A00 + n, PR as CALLER_PR.
void push_frame(guest_fixture &f, const sh2_saves &s) {
    for (uint8_t i = 0; i < s.n; ++i) f.push_arg(s.code[i] == SH2_PR ? CALLER_PR : 0x5A00u + s.code[i]);
}

void expect_popped(const guest_fixture &f, const sh2_saves &s) {
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(f.c.pr, CALLER_PR);
    for (uint8_t i = 0; i < s.n; ++i) {
        if (s.code[i] < 16) {
            EXPECT_EQ(f.c.r[s.code[i]], 0x5A00u + s.code[i]) << "R" << int(s.code[i]);
        }
    }
}

// 06092F02: PR and R9 to R14 popped, R0 as it comes, nothing else done.
TEST(VsInnerPoints, ChangeOfFormSharedExit) {
    guest_fixture f(&vs_module);
    push_frame(f, vs::SAVES_060669DA);
    f.c.r[0] = 0x77;
    EXPECT_EQ(f.run_raw(0x06092F02), CALLER_PR);
    expect_popped(f, vs::SAVES_060669DA);
    EXPECT_EQ(f.c.r[0], 0x77u);
    EXPECT_TRUE(f.calls.empty());
    f.expect_ram_only({});
}

// 0609B160: the newly pressed word +420 = R2, then the turn through R10 (R4 = the fighter, R5 = R12,
// back at 0609B3E2) and the epilogue: the direction word dropped, the frame popped.
TEST(VsInnerPoints, DecisionPressAndTurn) {
    constexpr uint32_t TURN = 0x06070000u;
    guest_fixture f(&vs_module);
    f.stub(TURN);
    push_frame(f, vs::SAVES_06091BC8);
    f.push_arg(0x20);  // the direction
    f.c.r[14] = A;
    f.c.r[12] = B;
    f.c.r[10] = TURN;
    f.c.r[2] = 4;
    f.put16(A + act::PRESSED, 0x0100);
    EXPECT_EQ(f.run_raw(0x0609B160), CALLER_PR);
    EXPECT_EQ(f.get16(A + act::PRESSED), 4u);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, TURN);
    EXPECT_EQ(f.calls[0].r[4], A);
    EXPECT_EQ(f.calls[0].r[5], B);
    EXPECT_EQ(f.calls[0].pr, 0x0609B3E2u);
    expect_popped(f, vs::SAVES_06091BC8);
}

}  // namespace
