// VS.BIN's fighter types B5C40 and B6E08: the own motion modes 26 to 29 (the x step by frame window and
// facing, mode 28's stance and brake, the common starter at the end of the animation).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t X0 = 0x00640000;

// One row of the table: the actor state before the run and the state expected after it. Both
// entries of a row must give the same result.
struct mode_case {
    const char *name;
    std::vector<uint32_t> entries;  // type B5C40's and type B6E08's
    uint8_t frame, facing, end;
    uint32_t vx, ax;
    uint32_t x, vx_after;  // afterwards
    int crouch;            // -1: not written
    uint32_t to;           // the end's jump, 0 for the return
};

TEST(VsKindB5C40Modes, StepsAndEnds) {
    const std::vector<uint32_t> M26{vs::F_060B5E8C, 0x060B7008}, M27{vs::F_060B5F00, 0x060B7046},
        M28{vs::F_060B5F36, vs::F_060B70B0}, M29{vs::F_060B5F98, 0x060B7112};
    // V is 2.5 in 16.16 fixed point, so the fraction is part of what the step must carry into x.
    const uint32_t STAND = vs::F_0606BAF8, LOW = vs::F_0606BB2E, V = 0x28000;
    // Mode 28 adds the acceleration before it moves: at frame 4, 0x40000 + 0xFFFFC000 wraps to
    // 0x3C000, and x advances by that braked speed rather than the old one. Rows sit at the edges
    // of the frame windows, such as 3 and 4, then 7 and 8, for mode 26.
    const mode_case rows[] = {
        {"26 frame 3: still", M26, 3, 0, 0, V, 0, X0, V, -1, 0},
        {"26 frame 4 forward", M26, 4, 0, 0, V, 0, X0 + V, V, -1, 0},
        {"26 frame 7 mirrored", M26, 7, 1, 0, V, 0, X0 - V, V, -1, 0},
        {"26 frame 8: still, the end stands", M26, 8, 0, 1, V, 0, X0, V, -1, STAND},
        {"26 end with the last step", M26, 5, 0, 1, V, 0, X0 + V, V, -1, STAND},
        {"27 frame 1", M27, 1, 1, 0, V, 0, X0 - V, V, -1, 0},
        {"27 frame 0 and 2 still", M27, 2, 0, 0, V, 0, X0, V, -1, 0},
        {"27 end: the low stance", M27, 0, 0, 1, V, 0, X0, V, -1, LOW},
        {"28 frame 3: stance 0, full speed", M28, 3, 0, 0, 0x40000, 0xFFFFC000, X0 + 0x40000, 0x40000, 0, 0},
        {"28 frame 4: stance 1, braked", M28, 4, 0, 0, 0x40000, 0xFFFFC000, X0 + 0x3C000, 0x3C000, 1, 0},
        {"28 negative speed: 0 from frame 4", M28, 9, 1, 0, 0xFFFF0000, 0xFFFFC000, X0, 0, 1, 0},
        {"28 speed 0 stays 0", M28, 200, 0, 1, 0, 0x10000, X0, 0, 1, LOW},
        {"28 frame 0 negative speed moves", M28, 0, 0, 0, 0xFFFF0000, 0, X0 - 0x10000, 0xFFFF0000, 0, 0},
        {"29 frames 1 and 2", M29, 2, 0, 0, 0x80000, 0, X0 + 0x80000, 0x80000, -1, 0},
        {"29 frame 3 still, the end stands", M29, 3, 1, 1, 0x80000, 0, X0, 0x80000, -1, STAND},
        {"29 frame 0 still", M29, 0, 0, 0, 0x80000, 0, X0, 0x80000, -1, 0},
    };
    for (const mode_case &k : rows)
        for (uint32_t entry : k.entries) {
            SCOPED_TRACE(testing::Message() << k.name << " at " << gt_hex(entry));
            guest_fixture f(&vs_module);
            // Stubbed, the stance starters leave the actor alone, so the RAM check below sees the
            // mode's own writes.
            f.stub(vs::F_0606BAF8);
            f.stub(vs::F_0606BB2E);
            // The fill has to come before the fields are set, since it covers them. Its 0x5A lets
            // a crouch byte that was not written be told from stance 0 or 1.
            f.fill(A, A + 0x200, 0x5A);
            f.put8(A + act::FRAME, k.frame);
            f.put8(A + act::FACING, k.facing);
            f.put8(A + act::ANIM_END, k.end);
            f.put32(A + act::X, X0);
            f.put32(A + act::VX, k.vx);
            f.put32(A + act::AX, k.ax);
            f.c.r[4] = A;
            f.run(entry);
            EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(k.x));
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(k.vx_after));
            EXPECT_EQ(f.get8(A + act::CROUCH), k.crouch < 0 ? 0x5Au : (uint32_t)k.crouch);
            if (k.to) {
                ASSERT_EQ(f.calls.size(), 1u);
                EXPECT_EQ(f.calls[0].addr, k.to);
                EXPECT_EQ(f.calls[0].r[4], A);
                // An unchanged return address shows a jump, not a call: the common starter returns
                // straight to the routine's caller.
                EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
            } else {
                EXPECT_TRUE(f.calls.empty());
            }
            // The three fields are allowed in every row; whether they kept their values is settled
            // by the comparisons above.
            f.expect_ram_only({{A + act::X, A + act::X + 4},
                               {A + act::VX, A + act::VX + 4},
                               {A + act::CROUCH, A + act::CROUCH + 1}});
        }
}

}  // namespace
