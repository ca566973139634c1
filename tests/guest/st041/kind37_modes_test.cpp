// The row-37 kind's motion modes 27 and 28: the frames that move, the first ticks that raise dust, the
// dust request's fields and the end of the animation.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st041/st041.h"

namespace {

// Runs one tick of motion mode 27 or 28 on a prepared actor and checks its position and the dust
// request it may send. The animation frame decides whether the actor moves, and the frame timer
// whether a dust frame still raises dust. The request is built at a fixed address and handed to
// one stubbed GAME.BIN routine. A last part sets the animation's end, which replaces movement and
// dust with the return to standing.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t Q = game::SPAWN_REQUEST;

// Mode 27 moves in frames 1 to 7 and mode 28 does from frame 9 to 15. Dust comes in frames 1 and
// 5, or 9 and 13, and only while the timer is 0, so a frame shown for several ticks raises it
// once.
TEST(St041Kind37Modes, CarriedForwardWithDust) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing;
        uint16_t tick;
        bool moves, dust;
    };
    const uint32_t M27 = st041::F_0609AB54, M28 = st041::F_0609AC38;
    const row rows[] = {
        {"27, frame 0: nothing", M27, 0, 0, 0, false, false},
        {"27, frame 1, first tick: dust", M27, 1, 0, 0, true, true},
        {"27, frame 1, second tick: no dust", M27, 1, 0, 1, true, false},
        {"27, frame 3: moves only", M27, 3, 1, 0, true, false},
        {"27, frame 5 mirrored: dust", M27, 5, 1, 0, true, true},
        {"27, frame 7: the last to move", M27, 7, 0, 0, true, false},
        {"27, frame 8: nothing", M27, 8, 0, 0, false, false},
        {"28, frame 9: dust", M28, 9, 0, 0, true, true},
        {"28, frame 13: dust", M28, 13, 1, 0, true, true},
        {"28, frame 15: moves", M28, 15, 0, 0, true, false},
        {"28, frame 16: nothing", M28, 16, 0, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st041_module};
        f.stub(game::F_06077FFC);
        f.fill(A, A + 440, 0);
        // The request is filled with 0xEE so that the fields the mode must not touch can be told
        // from those it sets to zero.
        f.fill(Q, Q + 56, 0xEE);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::FRAME_TIMER, w.tick);
        f.put32(A + act::VX, 0x30000);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00C00000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put16(A + act::SCALE, 0x90);
        f.put16(A + act::DEPTH_BIAS, 0x0123);
        f.c.r[4] = A;
        f.run(w.entry);
        // The speed 0x30000 is 3 pixels in 16.16 fixed point and is taken along the facing: from
        // 0x100 the actor reaches 0x103 with facing 0 and 0xFD with facing 1.
        const uint32_t x = w.moves ? (w.facing ? 0x00FD0000u : 0x01030000u) : 0x01000000u;
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(x));
        ASSERT_EQ(f.calls.size(), w.dust ? 1u : 0u);
        // Without dust there is no logged call, so the checks on calls[0] must be skipped.
        if (!w.dust) continue;
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(Q));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        // The request carries the position after the move, so the step has to come before the
        // copy.
        EXPECT_EQ(f.get32(Q + 4), x);
        EXPECT_EQ(gt_hex(f.get32(Q + 8)), "00C00000");
        EXPECT_EQ(gt_hex(f.get32(Q + 12)), "00600000");
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(Q + off), 0u) << off;
        // This is twice the actor's scale: 2 * 0x90 = 0x120.
        EXPECT_EQ(f.get16(Q + 42), 0x120u);
        EXPECT_EQ(f.get16(Q + 46), 0x0123u);
        EXPECT_EQ(f.get16(Q + 50), 128u);
        EXPECT_EQ(f.get8(Q + 52), 65u);
        EXPECT_EQ(f.get8(Q + 54), 0u);
        // The request's facing is the opposite of the actor's: 0 gives 1 and 1 gives 0.
        EXPECT_EQ(f.get8(Q + 55), 1u - w.facing);
        EXPECT_EQ(f.get32(Q + 0), 0xEEEEEEEEu) << "the owner left as it was";
        EXPECT_EQ(f.get16(Q + 40), 0xEEEEu);
        EXPECT_EQ(f.get16(Q + 48), 0xEEEEu);
    }
    // The animation's end wins: standing, the checks asked again, no dust.
    for (uint32_t entry : {M27, M28}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f{&st041_module};
        f.stub(game::F_0606AA00, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.stub(game::F_06077FFC);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ANIM_END, 1);
        // For mode 27, frame 1 at timer 0 is a dust frame, so the single call expected below shows
        // that the end is tested first.
        f.put8(A + act::FRAME, 1);
        f.c.r[4] = A;
        f.run(entry);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606AA00));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + 274), 1u);
        EXPECT_EQ(f.get8(A + act::CHECKS), 7u);
        EXPECT_EQ(f.get32(A + act::X), 0u);
    }
}

}  // namespace
