// Kind B's ground stomp: the shock object and the shake on frame 4's first tick, the shake without an
// object, the end in action 18.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the stomp's tick on the actor at A, with O as the block the stubbed allocator may hand out
// for the shock object. The last recorded call tells which way the tick went: into the end,
// through the shake, or straight back.
constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u;

TEST(St242KindBStomp, Ticks) {
    struct row {
        const char *name;
        uint8_t end, frame, facing;
        uint16_t timer;
        uint32_t object;
        uint32_t last;  // the last call (0: the return)
        const char *x;
    };
    // The shock stands 64.0 from X at 68.0, which gives 132.0 (0x0084) at facing 0 and 4.0
    // (0x0004) at facing 1. The first row has the end and the firing tick together, and the call
    // of the end must then be the last.
    const row rows[] = {
        {"the end: action 18", 1, 4, 0, 0, O, game::F_0606AA36, nullptr},
        {"frame 4, facing 0: the shock 64.0 ahead", 0, 4, 0, 0, O, game::F_0606F06C, "00840000"},
        {"frame 4, facing 1", 0, 4, 1, 0, O, game::F_0606F06C, "00040000"},
        {"no free block: the shake still", 0, 4, 0, 0, 0, game::F_0606F06C, nullptr},
        {"frame 4 later: nothing", 0, 4, 0, 1, O, 0, nullptr},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st242_module);
        for (uint32_t s : {game::F_0606AA36, game::F_0606F06C, k0::F_060094F4, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            f.stub(s);
        f.stub_ret(k0::F_06009478, w.object);
        f.fill(A, A + 440, 0);
        // The 0xEE fill makes the zero speeds expected below prove that they were written.
        f.fill(O, O + 320, 0xEE);
        f.put32(A + act::X, 0x00440000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.c.r[4] = A;
        f.run(0x0609E978);
        if (w.last) {
            ASSERT_FALSE(f.calls.empty());
            EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(w.last));
        } else {
            // A later tick of frame 4 makes no call whatever, not even to ask for a block.
            EXPECT_TRUE(f.calls.empty());
        }
        // The shake's arguments are compared in the row without a block too, since it does not
        // depend on the shock object.
        if (w.last == game::F_0606F06C) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(game::SHAKE));
            EXPECT_EQ(f.calls.back().r[5], 16u);
            EXPECT_EQ(f.calls.back().r[6], 64u);
        }
        if (w.x) {
            EXPECT_EQ(gt_hex(f.get32(O + obj::X)), w.x);
            EXPECT_EQ(f.get16(O + 182), 32u);
            EXPECT_EQ(f.get8(O + obj::KIND), 0u);
            EXPECT_EQ(f.get8(O + act::MOTION), 27u);
            EXPECT_EQ(f.get8(O + act::BOX_PAT), 1u);
            EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1870u);
            // The height, facing and scale are the actor's own values; only X is moved.
            EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), "00500000");
            EXPECT_EQ(f.get32(O + act::VX), 0u);
            EXPECT_EQ(f.get32(O + act::AHEIGHT), 0u);
            // The motion word is set after the speeds, or at least apart from them: it holds 64
            // while VX and AHEIGHT are zero.
            EXPECT_EQ(f.get32(O + act::MOTION_WORD), 64u);
            EXPECT_EQ(f.get8(O + obj::FACING), w.facing);
            EXPECT_EQ(f.get16(O + obj::SCALE), 0x0120u);
        }
    }
}

}  // namespace
