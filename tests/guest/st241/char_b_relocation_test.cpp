// The relocation effect: the description from the actor and the run copied from it; the task's first
// frame (set up and run at once), the hold, the end of the animation and the release; the mirror, the
// rotation and the widened screen bounds.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_link.h"

namespace {

// Follows the effect from its creation to its release. The first test runs the routine that fills
// the shared request at D from the actor and copies it into a newly allocated run record, which
// carries the task routine's address. The other two call that task routine frame by frame on a run
// at RUN, through task_run, whose stubs replace the animation advance, the projection and the
// drawing. STATE moves from 0 for setup, through 1 for running, to 3 for release.
constexpr uint32_t A = 0x060C1000u, RUN = 0x060C8000u, D = game::SPAWN_REQUEST;

TEST(St241Relocation, DescriptionThenTheRun) {
    // The second pass makes the allocation fail. The request must still be filled and R0 must
    // return 0, but no run exists to be copied into.
    for (uint32_t got : {RUN, 0u}) {
        SCOPED_TRACE(got);
        guest_fixture f{&st241_module};
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}) f.stub(a);
        f.stub_ret(k0::F_060094F4, 2);
        // Stands in for the allocator. It checks the arguments, among them the task routine in R7,
        // and returns the record or 0 in R0.
        f.stub(k0::F_06009478, [got](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 2u);
            EXPECT_EQ(c.r[7], st241::F_0609B4FC);
            c.r[0] = got;
        });
        f.fill(A, A + 440, 0);
        // The 0xEE background in the run and the request separates fields that were written, even
        // with zero as VX is, from those left alone.
        f.fill(RUN, RUN + 212, 0xEE);
        f.fill(D, D + 56, 0xEE);
        f.put32(A + act::X, 0x01000000), f.put32(A + act::HEIGHT, 0x00400000),
            f.put32(A + act::DEPTH, 0x300000);
        f.put16(A + act::SCALE, 0x0120), f.put16(A + act::BASE_COLOUR, 0x0345),
            f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::FACING, 1);
        f.c.r[4] = A;
        f.run(0x0609A574);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(got));
        EXPECT_EQ(f.get8(D + 52), 218u);
        EXPECT_EQ(f.get16(D + 46), 8u) << "the depth bias less 1";
        EXPECT_EQ(f.get32(D + 0), 0xEEEEEEEEu) << "the owner word kept";
        if (got) {
            EXPECT_EQ(gt_hex(f.get32(RUN + act::X)), "01000000");
            EXPECT_EQ(gt_hex(f.get32(RUN + act::DEPTH)), "00300000");
            EXPECT_EQ(f.get16(RUN + act::SCALE), 0x120u);
            EXPECT_EQ(f.get16(RUN + act::COLOUR), 0x345u);
            EXPECT_EQ(f.get8(RUN + act::ACTION), 218u);
            EXPECT_EQ(f.get8(RUN + act::FACING), 1u);
            EXPECT_EQ(f.get32(RUN + act::VX), 0u);
            EXPECT_EQ(f.get8(RUN + 196), 0xEEu) << "the description's +54 as it was";
            EXPECT_EQ(f.get32(RUN + 8), 0xEEEEEEEEu);
        }
    }
}

// Holds a run record between frames, so a test can call run repeatedly and watch the state
// advance. sx, sy and end_after are read when the stubs fire, so they may be changed between
// frames.
struct task_run {
    guest_fixture f{&st241_module};
    int16_t sx = 100, sy = 100;
    uint8_t end_after = 0;  // the animation's end flag the advance leaves
    task_run() {
        for (uint32_t a : {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, game::F_0606D6DE}) f.stub(a);
        // Signed division with the dividend in R1 and the divisor in R0, rounding toward zero.
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // Acts as one animation step: it counts the halfword at +8 up by one and stores end_after
        // as the end flag.
        f.stub(game::F_0606D66E, [this](sh2_ctx &c) {
            f.put16(c.r[4] + 8, f.get16(c.r[4] + 8) + 1);
            f.put8(c.r[4] + 12, end_after);
        });
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            f.put16(c.r[4] + 12, (uint16_t)sx);
            f.put16(c.r[4] + 14, (uint16_t)sy);
        });
        f.fill(RUN, RUN + 212, 0);
        f.put16(RUN + act::SCALE, 0x100);
        f.put16(RUN + 176, 100);
        f.put8(k0::STORY_PAUSE, 0);
        // Fills three longwords of the 16-byte directory entry 54 with distinct addresses. The
        // setup is expected to pick the second, 0x06071000 + 0x100 = 0x06071100.
        for (uint32_t k = 0; k < 3; ++k) f.put32(game::RES_DIR + 16 * 54 + 4 * k, 0x06071000 + 0x100 * k);
    }
    size_t count(uint32_t a) const {
        size_t n = 0;
        for (const call_rec &r : f.calls) n += r.addr == a;
        return n;
    }
    void run() {
        // Cleared for each frame, so count gives the calls of the latest frame only.
        f.calls.clear();
        f.c.r[4] = RUN;
        f.run(st241::F_0609B4FC);
    }
};

TEST(St241Relocation, TaskFromFirstFrameToRelease) {
    task_run t;
    // A pause before the first frame delays the setup itself, not just the drawing.
    t.f.put8(k0::STORY_PAUSE, 1);
    t.run();
    EXPECT_EQ(t.f.get16(RUN + act::STATE), 0u) << "held: not set up";
    EXPECT_EQ(t.count(k0::F_0600F0A8), 0u);
    t.f.put8(k0::STORY_PAUSE, 0);
    t.run();
    EXPECT_EQ(t.f.get16(RUN + act::STATE), 1u);
    // The advance counts up by one, so reading 0 after it means that the setup left the timer at
    // 0xFFFF.
    EXPECT_EQ(t.f.get16(RUN + act::FRAME_TIMER), 0u) << "set up and run at once";
    EXPECT_EQ(gt_hex(t.f.get32(RUN + act::ANIM)), "06071100");
    EXPECT_EQ(t.f.get16(RUN + act::STRETCH_X), 0x100u);
    EXPECT_EQ(t.count(k0::F_0600F0A8), 1u);
    EXPECT_EQ(t.f.get16(RUN + act::SCALE_X), 0x100u);
    t.f.put8(k0::STORY_PAUSE, 1);
    t.run();
    EXPECT_EQ(t.f.get16(RUN + act::FRAME_TIMER), 0u) << "held: drawn without advancing";
    EXPECT_EQ(t.count(k0::F_0600F0A8), 1u);
    t.f.put8(k0::STORY_PAUSE, 0);
    // The end flag moves the state to 3 within the same frame and skips that frame's drawing. The
    // release happens on the next call.
    t.end_after = 1;
    t.run();
    EXPECT_EQ(t.f.get16(RUN + act::STATE), 3u);
    EXPECT_EQ(t.count(k0::F_0600F0A8), 0u) << "the last frame is not drawn";
    // A non-zero pattern shows that the release frame clears it before its one last draw and the
    // free.
    t.f.put16(RUN + act::PATTERN, 7);
    t.run();
    EXPECT_EQ(t.f.get16(RUN + act::PATTERN), 0u);
    EXPECT_EQ(t.count(k0::F_0600F0A8), 1u);
    EXPECT_EQ(t.count(k0::F_060093FA), 1u) << "freed";
    // State 2 leads to 3.
    t.f.put16(RUN + act::STATE, 2);
    t.run();
    EXPECT_EQ(t.f.get16(RUN + act::STATE), 3u);
}

TEST(St241Relocation, MirrorRotationAndBounds) {
    // The limits are exclusive at X -64 and Y 480. The margin of 53 lets Y -100 through, which is
    // rejected without it, but does not extend the lower edge at 480.
    struct row {
        const char *name;
        uint8_t facing;
        int16_t sx, sy;
        int wide;
        bool drawn;
    };
    // clang-format off
    const row rows[] = {
        {"facing 0 inside", 0, 100, 100, 0, true},
        {"facing 1 inside", 1, 100, 100, 0, true},
        {"X at -64", 0, -64, 100, 0, false},
        {"Y -100 with the margin 53", 0, 100, -100, 53, true},
        {"Y -100 without", 0, 100, -100, 0, false},
        {"Y at 480", 0, 100, 480, 53, false},
        {"X 436 with the margin 53", 0, 436, 100, 53, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_run t;
        // sh2_wide_x is a global shared with other code, so the old value is put back before the
        // next row.
        const int32_t saved = sh2_wide_x;
        sh2_wide_x = w.wide;
        // Starting in state 1 skips the setup, which keeps the row's own fields as given.
        t.f.put16(RUN + act::STATE, 1);
        t.f.put8(RUN + act::FACING, w.facing);
        t.f.put16(RUN + act::FRAME_X, 5);
        t.sx = w.sx, t.sy = w.sy;
        t.run();
        sh2_wide_x = saved;
        EXPECT_EQ(t.count(k0::F_0600F0A8), w.drawn ? 1u : 0u);
        // Facing 1 negates the offset, 5 becoming 0xFFFB or -5, and turns the angle the other way:
        // 1024 - 100 = 924.
        EXPECT_EQ(t.f.get16(RUN + act::FRAME_X), w.facing ? 0xFFFBu : 5u);
        EXPECT_EQ(t.f.get16(RUN + obj::ANGLE), w.facing ? 924u : 100u);
    }
}

}  // namespace
