// The motion modes' remaining inner entries: each runs the rest of its mode from the registers and the
// stack the body has there (mode 6's with only the saved R14 left, mode 24's with only PR, mode 13's
// before its frame).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000;
// The entry must hand both back: run_raw has to report SAVED_PR as the return address and R14 has
// to end as SAVED_R14, whether the value came off the stack or stayed in its register.
constexpr uint32_t SAVED_PR = 0x06012340u, SAVED_R14 = 0x14141414u;
// 16.16 fixed point: X starts at 64.0, the height at 16.0 and the floor at 32.0.
constexpr uint32_t X0 = 0x00400000, Y0 = 0x00100000, FLOOR = 0x00200000;

// Which saved words are still on the stack at the entry. In R14_PR the R14 word is pushed first
// and PR last, so PR is popped first. Where PR is absent the return address is in the register;
// where R14 is absent the register still holds the caller's value.
enum frame_kind { NO_FRAME, R14_ONLY, PR_ONLY, R14_PR };

struct inner_case {
    const char *name;
    uint32_t entry;
    frame_kind frame;
    // Runs after the common defaults, so a row can override them, R4 included.
    std::function<void(guest_fixture &)> set;   // fields and registers
    std::function<void(guest_fixture &)> want;  // checks
    std::vector<uint32_t> calls;                // the callees reached, in order
};

TEST(VsMotionModes, RemainingInnerEntries) {
    inner_case rows[] = {
        {"mode 6 after the pop: action 40 waits for its animation",
         vs::F_0606AE20,
         R14_ONLY,
         [](guest_fixture &f) {
             f.put8(A + act::ACTION, 40);
             // ANIM_END stays 0 here, and action 40 then makes no call although buttons are held.
             f.put16(A + act::HELD, 0x0022);
         },
         [](guest_fixture &) {},
         {}},
        {"mode 6 after the pop: action 40 at its end stands by the crouch flag",
         vs::F_0606AE20,
         R14_ONLY,
         [](guest_fixture &f) {
             f.put8(A + act::ACTION, 40);
             f.put8(A + act::ANIM_END, 1);
             f.put8(A + act::CROUCH, 1);
         },
         [](guest_fixture &f) { EXPECT_EQ(f.calls[0].r[4], A); },
         {vs::F_0606BB2E}},
        {"mode 6 after the pop: another action with neither stance button takes action 40",
         vs::F_0606AE20,
         R14_ONLY,
         [](guest_fixture &f) {
             f.put8(A + act::ACTION, 42);
             // 0x0002 is neither stance button. ANIM_END is set as well, so the row shows that the
             // button test wins over the animation test: F_0606BEBC is reached and not F_0606BAF8.
             f.put16(A + act::HELD, 0x0002);
             f.put8(A + act::ANIM_END, 1);
         },
         [](guest_fixture &f) { EXPECT_EQ(f.calls[0].r[4], A); },
         {vs::F_0606BEBC}},
        {"mode 6 after the pop: a stance button held goes to the animation test",
         vs::F_0606AE20,
         R14_ONLY,
         [](guest_fixture &f) {
             f.put8(A + act::ACTION, 44);
             f.put16(A + act::HELD, 0x0010);
             f.put8(A + act::ANIM_END, 1);
         },
         [](guest_fixture &) {},
         {vs::F_0606BAF8}},
        {"mode 10 with T set: the height from R4, the bounce, the count",
         vs::F_0606B4B4,
         R14_PR,
         [](guest_fixture &f) {
             // T picks the branch. When it is set, the 0x00250000 (37.0) in R4 replaces Y0 as the
             // height; the timer goes from 7 to 8 either way.
             f.c.t = 1;
             f.c.r[4] = 0x00250000;
         },
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "00250000");
             EXPECT_EQ(f.calls[0].r[4], A);
             EXPECT_EQ(f.get16(A + act::MODE_TIMER), 8u);
         },
         {vs::F_0606D084}},
        {"mode 10 with T clear: only the count",
         vs::F_0606B4B4,
         R14_PR,
         [](guest_fixture &f) {
             f.c.t = 0;
             // The same R4 as in the row above, so an unchanged height shows that a clear T
             // ignores it.
             f.c.r[4] = 0x00250000;
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + act::HEIGHT), Y0);
             EXPECT_EQ(f.get16(A + act::MODE_TIMER), 8u);
         },
         {}},
        {"mode 11: the routine at R3 with R4 = the actor, then the count",
         vs::F_0606B5B4,
         R14_PR,
         [](guest_fixture &f) {
             f.c.r[3] = vs::F_0606D726;
             // Zero replaces the default A in R4, so the A seen at the call must come from R14.
             f.c.r[4] = 0;
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.calls[0].r[4], A);
             EXPECT_EQ(f.get16(A + act::MODE_TIMER), 8u);
             EXPECT_EQ(f.get32(A + act::HEIGHT), Y0);
         },
         {vs::F_0606D726}},
        {"mode 13: the byte at R4 + R0 decides, not the animation-end flag",
         vs::F_0606B69C,
         NO_FRAME,
         [](guest_fixture &f) {
             // ANIM_END stays clear, so this byte alone starts action 105. VX becomes -2.0
             // (0xFFFE0000) and VHEIGHT -5.0 (0xFFFB0000).
             f.put8(A + 90, 1);
             f.c.r[0] = 90;
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get8(A + act::ACTION), 105u);
             EXPECT_EQ(f.get8(A + act::MOTION), 9u);
             EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "FFFE0000");
             EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "FFFB0000");
         },
         {vs::F_0606D6E8, vs::F_0606D70A}},
        {"mode 13: a clear byte at R4 + R0 returns with the animation ended",
         vs::F_0606B69C,
         NO_FRAME,
         [](guest_fixture &f) {
             // The reverse of the row above: the flag is set but the byte at A + 90 is 0, so the
             // action stays as it was.
             f.put8(A + act::ANIM_END, 1);
             f.c.r[0] = 90;
         },
         [](guest_fixture &f) { EXPECT_EQ(f.get8(A + act::ACTION), 0u); },
         {}},
        {"mode 16: the height from R2, the animation end stands by the crouch flag",
         vs::F_0606B826,
         R14_PR,
         [](guest_fixture &f) {
             // R0 is the field offset at which R2 is stored: 128 reaches HEIGHT, while 124 in the
             // next row reaches X.
             f.c.r[0] = 128;
             f.c.r[2] = 0x00123456;
             f.put8(A + act::ANIM_END, 1);
             f.put8(A + act::CROUCH, 1);
         },
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), "00123456");
             EXPECT_EQ(f.get32(A + act::X), X0) << "no X step inside";
             EXPECT_EQ(f.get8(A + act::RERUN), 1u);
             EXPECT_EQ(f.get8(A + act::CHECKS), 7u);
         },
         {vs::F_0606BB2E}},
        {"mode 16: R2 stored at R14 + R0 (here X), the animation running",
         vs::F_0606B826,
         R14_PR,
         [](guest_fixture &f) {
             f.c.r[0] = 124;
             f.c.r[2] = 0x00777777;
         },
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(A + act::X)), "00777777");
             EXPECT_EQ(f.get32(A + act::HEIGHT), Y0);
         },
         {}},
        {"mode 16: negative stun points at the animation end: action 5",
         vs::F_0606B826,
         R14_PR,
         [](guest_fixture &f) {
             f.c.r[0] = 128;
             f.c.r[2] = Y0;
             f.put8(A + act::ANIM_END, 1);
             // -1 as a signed word. With the animation ended, the negative value leads to
             // F_0606D620 in place of the stance choice two rows above.
             f.put16(A + act::STUN, 0xFFFF);
         },
         [](guest_fixture &f) { EXPECT_EQ(f.calls[0].r[4], A); },
         {vs::F_0606D620}},
        {"mode 24: R3 above the maximum is clamped",
         vs::F_0606B9F0,
         PR_ONLY,
         [](guest_fixture &f) {
             // Offset 242 is POINTS. 31 is one above POINTS_MAX, so it is cut to 30, and the timer
             // still goes from 7 to 6.
             f.c.r[0] = 242;
             f.c.r[3] = 31;
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(A + act::POINTS), 30u);
             EXPECT_EQ(f.get16(A + act::MODE_TIMER), 6u);
         },
         {}},
        {"mode 24: R3 at the maximum stays",
         vs::F_0606B9F0,
         PR_ONLY,
         [](guest_fixture &f) {
             f.c.r[0] = 242;
             f.c.r[3] = 30;
         },
         [](guest_fixture &f) { EXPECT_EQ(f.get16(A + act::POINTS), 30u); },
         {}},
        {"mode 24: R3 = 0 stored in the timer ends the mode with the stun refilled",
         vs::F_0606B9F0,
         PR_ONLY,
         [](guest_fixture &f) {
             // Offset 180 is MODE_TIMER, so the same store now overwrites the timer and POINTS
             // keeps its 12. STUN is refilled from STUN_MAX, 40.
             f.c.r[0] = 180;
             f.c.r[3] = 0;
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get16(A + act::POINTS), 12u);
             EXPECT_EQ(f.get16(A + act::STUN), 40u);
         },
         {vs::F_0606BAF8}},
        {"mode 25: X less R4 whatever the facing, the slide below 1.0 stops",
         vs::F_0606BA8C,
         R14_PR,
         [](guest_fixture &f) {
             f.c.r[4] = 0x20000;
             // 0.5 is below 1.0, so VX and AX both end at 0. The position still moves in this
             // frame: X loses the 2.0 in R4 and the height gains VHEIGHT, 0x8000.
             f.put32(A + act::VX, 0x8000);
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + act::X), X0 - 0x20000);
             EXPECT_EQ(f.get32(A + act::HEIGHT), Y0 + 0x8000);
             EXPECT_EQ(f.get32(A + act::VX), 0u);
             EXPECT_EQ(f.get32(A + act::AX), 0u);
         },
         {k0::F_0601BBBC}},
        {"mode 25: a negative slide goes on; the animation end stands",
         vs::F_0606BA8C,
         R14_PR,
         [](guest_fixture &f) {
             f.c.r[4] = 0xFFFF8000u;
             // -0.5 is not stopped although its size is below 1.0: AX is added, 0xFFFF8000 +
             // 0x1000 = 0xFFFF9000. Subtracting the -0.5 in R4 moves X up by 0x8000.
             f.put32(A + act::VX, 0xFFFF8000u);
             f.put32(A + act::AX, 0x1000);
             f.put8(A + act::ANIM_END, 1);
         },
         [](guest_fixture &f) {
             EXPECT_EQ(f.get32(A + act::X), X0 + 0x8000);
             EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "FFFF9000");
             EXPECT_EQ(gt_hex(f.get32(A + act::AX)), "00001000");
             EXPECT_EQ(f.get8(A + act::RERUN), 1u);
             EXPECT_EQ(f.get8(A + act::CHECKS), 7u);
         },
         {k0::F_0601BBBC, vs::F_0606BAF8}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // Stubbed so that a row sees which callee the entry picked without running that callee's
        // code.
        for (uint32_t a : {vs::F_0606D084, vs::F_0606D6E8, vs::F_0606D70A, vs::F_0606D726, vs::F_0606D620,
                           vs::F_0606BAF8, vs::F_0606BB2E, vs::F_0606BEBC})
            f.stub(a);
        // Returns the absolute value of R4 in R0: 0xFFFF8000 gives 0x8000. Both mode 25 rows call
        // it.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &x) { x.r[0] = (int32_t)x.r[4] < 0 ? 0u - x.r[4] : x.r[4]; });
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::VX, 0x30000);
        f.put32(A + act::VHEIGHT, 0x8000);
        f.put16(A + act::MODE_TIMER, 7);
        f.put16(A + act::POINTS, 12);
        f.put16(A + act::POINTS_MAX, 30);
        f.put16(A + act::STUN_MAX, 40);
        f.put8(A + act::FACING, 1);
        // Taken before the frame is pushed: the entry has to pop exactly the words its frame kind
        // put there.
        const uint32_t top = f.c.r[15];
        if (r.frame == R14_PR || r.frame == R14_ONLY) {
            f.c.r[15] -= 4;
            f.put32(f.c.r[15], SAVED_R14);
        }
        if (r.frame == R14_PR || r.frame == PR_ONLY) {
            f.c.r[15] -= 4;
            f.put32(f.c.r[15], SAVED_PR);
        } else {
            // PR is not on the stack in this case, so the entry has to return through the
            // register.
            f.c.pr = SAVED_PR;
        }
        // With R14 saved, the register holds the actor. Otherwise it is still the caller's, and
        // the entry must leave it unchanged.
        f.c.r[14] = r.frame == R14_PR || r.frame == R14_ONLY ? A : SAVED_R14;
        // In the rows without a saved R14 this is the entry's pointer to the actor. It is set
        // before r.set so that a row can replace it.
        f.c.r[4] = A;
        r.set(f);
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SAVED_PR));
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(SAVED_R14));
        std::vector<uint32_t> called;
        for (auto &k : f.calls) called.push_back(k.addr);
        EXPECT_EQ(called, r.calls);
        // The checks index f.calls[0], so they run only once the call list is known to match.
        if (called == r.calls) r.want(f);
    }
}

}  // namespace
