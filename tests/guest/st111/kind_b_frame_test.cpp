// The second stage kind's frame routines: its action step and motion dispatcher (ST071.BIN's kind B's,
// held 0x70C higher), its button-sequence update and the entry inside its motion mode 29.
#include <gtest/gtest.h>

#include "guest/game/game.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"
#include "stage/kind_b_frame_cases.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

TEST(St111KindBFrame, HeldSteps) {
    kind_b_frame_cases::reaction_step(&st111_module, 0x70C);
    kind_b_frame_cases::motion_step(&st111_module, 0x70C);
}

// The update runs the standard recognisers, slot 8, and slot 9 as a tail call (the caller's PR).
TEST(St111KindBFrame, SequenceUpdate) {
    guest_fixture f{&st111_module};
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.c.r[4] = A;
    const uint32_t r14 = f.c.r[14];
    f.run(0x0609C642);
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E));
    for (int k = 1; k < 3; ++k) {
        EXPECT_EQ(gt_hex(f.calls[k].addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(f.calls[k].r[5]), gt_hex(k == 1 ? 0x06092E1Eu : 0x06092E42u));
        EXPECT_EQ(f.calls[k].r[6], k == 1 ? 8u : 9u);
    }
    for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "slot 9 by a tail call";
    EXPECT_EQ(gt_hex(f.calls[2].r[14]), gt_hex(r14));
}

// Mode 29's move from its registers (the record's X and speed say otherwise), then the end test.
TEST(St111KindBFrame, ModeTwentyNineInside) {
    struct row {
        bool t;
        uint8_t end;
        uint32_t x;
        bool stands;
    };
    const row rows[] = {{true, 0, 0x00180000, false}, {false, 1, 0x00080000, true}};
    for (const row &w : rows) {
        guest_fixture f{&st111_module};
        f.fill(A, A + 440, 0);
        f.put32(A + 124, 0x7777);
        f.put8(A + 88, w.end);
        f.stub(game::F_0606AA00);
        f.c.r[4] = A, f.c.r[5] = 0x00080000, f.c.r[6] = 0x00100000, f.c.t = w.t;
        f.run(0x0609C624);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(w.x));
        EXPECT_EQ(f.calls.size(), w.stands ? 1u : 0u);
    }
}

}  // namespace
