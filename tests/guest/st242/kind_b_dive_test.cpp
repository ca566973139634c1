// Kind B's dive: the move in frame 3 or a frame without a fixed length, the impact on the floor with the
// shock ahead and the shake, the end standing; and the entries inside the impact.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "harness/guest_fixture.h"

namespace {

// The dive is run one tick at a time on actor A, and the position, the calls and the object block
// O are then compared with the row. O stands for the block that the allocator returns for the
// shock. The second test enters the impact at three inner addresses with the frame and registers
// that the code before them would have left.
constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u;

// The allocator stub reads object when it is called, so a test can set it to 0 after construction
// to act out a full pool. The stub keeps a pointer to the rig, which therefore must not be copied
// or moved.
struct dive_rig {
    guest_fixture f{&st242_module};
    uint32_t object = O;
    dive_rig() {
        for (uint32_t s : {k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F06C, game::F_0606AA00})
            f.stub(s);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        f.fill(A, A + 440, 0);
        // The block starts as 0xEE bytes, so a field that the impact should set but does not will
        // fail its check.
        f.fill(O, O + 320, 0xEE);
        // The start is X 64.0 with the floor at 80.0 and both speeds 8.0, so a single move changes
        // each coordinate by a whole 8.0.
        f.put32(A + act::X, 0x00400000);
        f.put32(A + act::FLOOR, 0x00500000);
        f.put32(A + act::VX, 0x00080000);
        f.put32(A + act::VHEIGHT, 0x00080000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::SCALE_X, 0x0100);
    }
    // Calls to one address, wherever they come in the log.
    size_t count(uint32_t a) const {
        return (size_t)std::count_if(f.calls.begin(), f.calls.end(),
                                     [a](const call_rec &r) { return r.addr == a; });
    }
};

TEST(St242KindBDive, Ticks) {
    struct row {
        const char *name;
        uint8_t frame, len, facing, end;
        int32_t height;
        uint32_t object;
        const char *x;
        int32_t height_after;
        bool impact;
    };
    // In frame 3 the actor goes from X 64.0 to 72.0 and from height 16.0 to 24.0; facing 1
    // subtracts the same speed and gives 56.0. From height 76.0 the move would reach 84.0, past
    // the floor, so the height is set back to 80.0 and the impact follows. The length 255 marks a
    // frame without a fixed length, which dives whatever its number.
    const row rows[] = {
        {"frame 2: still", 2, 8, 0, 0, 0x00100000, O, "00400000", 0x00100000, false},
        {"frame 3: the dive", 3, 8, 0, 0, 0x00100000, O, "00480000", 0x00180000, false},
        {"a frame without a length, facing 1", 4, 255, 1, 0, 0x00100000, O, "00380000", 0x00180000, false},
        {"reaching the floor: the impact", 3, 8, 0, 0, 0x004C0000, O, "00480000", 0x00500000, true},
        {"the impact without a free block", 3, 8, 0, 0, 0x004C0000, 0, "00480000", 0x00500000, true},
        {"the end: standing", 2, 8, 0, 1, 0x00100000, O, "00400000", 0x00100000, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        dive_rig h;
        h.object = w.object;
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put8(A + act::FRAME_LEN, w.len);
        h.f.put8(A + act::FACING, w.facing);
        h.f.put8(A + act::ANIM_END, w.end);
        // A timer other than 0 makes the reset at the impact visible.
        h.f.put16(A + act::FRAME_TIMER, 5);
        h.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        h.f.c.r[4] = A;
        h.f.run(0x0609FE18);
        EXPECT_EQ(gt_hex(h.f.get32(A + act::X)), w.x);
        EXPECT_EQ(gt_hex(h.f.get32(A + act::HEIGHT)), gt_hex((uint32_t)w.height_after));
        EXPECT_EQ(h.count(game::F_0606F06C), w.impact ? 1u : 0u);
        EXPECT_EQ(h.count(game::F_0606AA00), w.end ? 1u : 0u);
        // The impact moves to the next frame with a fresh timer and ends with the shake. This
        // holds for the row without a free block too, so the allocation failing must skip the
        // shock alone.
        if (w.impact) {
            EXPECT_EQ(h.f.get8(A + act::FRAME), w.frame + 1u);
            EXPECT_EQ(h.f.get16(A + act::FRAME_TIMER), 0u);
            EXPECT_EQ(gt_hex(h.f.calls.back().r[4]), gt_hex(game::SHAKE));
            EXPECT_EQ(h.f.calls.back().r[5], 16u);
            EXPECT_EQ(h.f.calls.back().r[6], 64u);
        }
        if (w.impact && w.object) {
            // The shock is placed from the position after the move: 72.0 plus 16.0 gives 88.0,
            // which is 0x00580000.
            EXPECT_EQ(gt_hex(h.f.get32(O + obj::X)), "00580000") << "16 pixels ahead";
            EXPECT_EQ(gt_hex(h.f.get32(O + obj::HEIGHT)), "00500000");
            EXPECT_EQ(h.f.get16(O + 182), 32u);
            EXPECT_EQ(h.f.get8(O + act::MOTION), 27u);
            EXPECT_EQ(h.f.get16(O + obj::COLOUR), 0x1870u);
            EXPECT_EQ(h.f.get32(O + act::MOTION_WORD), 64u);
            EXPECT_EQ(h.f.get16(O + obj::SCALE), 0x0180u);
        }
    }
}

// The entries with the frame in place: the impact from R0/R3/R4/R12, the fifth clear from R3/R4/R13, the
// position from R0/R3/MACL.
TEST(St242KindBDive, EntriesInside) {
    // Each later entry has fewer clears of the block left to run, from five down to none, which
    // shows that it joins the sequence at the right step.
    const struct {
        const char *name;
        uint32_t entry;
        size_t clears;
        const char *x;
    } rows[] = {
        {"0609FE90: the impact", 0x0609FE90, 5, "00500000"},
        {"0609FED0: the fifth clear", 0x0609FED0, 1, "00500000"},
        {"0609FF02: the position from R3 and MACL", 0x0609FF02, 0, "00300000"},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        dive_rig h;
        h.f.put8(A + act::FRAME, 3);
        h.f.put32(A + act::HEIGHT, 0x00500000);
        // Three saved registers, the return address and MACL on top, so MACL is popped first and
        // must come back as 0x777.
        for (int k = 0; k < 3; ++k) h.f.push_arg(0xA5A50000u + k);
        h.f.push_arg(0x06001230u);
        h.f.push_arg(0x00000777u);
        // The block is already in R13, because the two later entries lie behind the allocation.
        h.f.c.r[14] = A, h.f.c.r[13] = O, h.f.c.r[12] = 0;
        if (w.entry == 0x0609FE90) {
            h.f.c.r[0] = act::FRAME, h.f.c.r[3] = 3, h.f.c.r[4] = 320;
        }
        if (w.entry == 0x0609FED0) {
            h.f.c.r[3] = game::F_0606CDB8, h.f.c.r[4] = 196;
        }
        if (w.entry == 0x0609FF02) {
            // R3 is 32.0 and the result 48.0, so a MACL of -0x100 moves the shock by +16.0. The
            // product is thus in sixteenths of a pixel, and negative means toward larger X.
            h.f.c.r[0] = obj::X, h.f.c.r[3] = 0x00200000, h.f.c.macl = 0xFFFFFF00u;
        }
        EXPECT_EQ(gt_hex(h.f.run_raw(w.entry)), "06001230");
        EXPECT_EQ(gt_hex(h.f.c.macl), "00000777");
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        // Adds up the five clearing routines, as the entry decides how many of them still run.
        const size_t clears = h.count(game::F_0606CCFC) + h.count(game::F_0606CD04) +
                              h.count(game::F_0606CD3A) + h.count(game::F_0606CD5C) +
                              h.count(game::F_0606CDB8);
        EXPECT_EQ(clears, w.clears);
        EXPECT_EQ(gt_hex(h.f.get32(O + obj::X)), w.x);
        // From each entry the path still runs on to the one shake.
        EXPECT_EQ(h.count(game::F_0606F06C), 1u);
    }
}

}  // namespace
