// The computer fighter sets' rows that are other modules' code: each set's set-up stores its own
// parameter block, its recogniser entry goes on in GAME.BIN's recognisers, its empty routine answers 0,
// and the control tasks' two ends (the side of state 1, the plain end) pop the task's frame.
#include <gtest/gtest.h>

#include "guest/st101/st101.h"
#include "st101_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u, TASK = 0x060C2000u;

TEST(St101FighterSets, SetUpsRecognisersAndEmptyRoutines) {
    struct row {
        const char *set;
        uint32_t setup, params, recognisers, empty;
    } rows[] = {
        {"A", 0x0609E7C0, 0x06093A8C, 0x0609E800, 0x0609E9C4},
        {"B", 0x0609EEE0, 0x06093ACC, 0x0609EFF6, 0x0609F1E4},
        {"C", 0x0609F708, 0x06093B0C, 0x0609F748, 0x0609F90C},
        {"D", 0x0609FE28, 0x06093B4C, 0x0609FF02, 0x060A00D6},
        {"E", 0x060A05FC, 0x06093B8C, 0x060A063C, 0x060A0800},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.set);
        guest_fixture f{&st101_module};
        f.fill(A, A + 440, 0x5A);
        f.c.r[4] = A;
        f.run(w.setup);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(w.params));
        EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);

        f.stub(game::F_0606CE6E);
        f.c.r[4] = A;
        f.calls.clear();
        f.run(w.recognisers);
        const auto rec = calls_to(f, game::F_0606CE6E);
        ASSERT_EQ(rec.size(), 1u);
        EXPECT_EQ(gt_hex(rec[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(rec[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";

        f.c.r[0] = 7;
        f.run(w.empty);
        EXPECT_EQ(f.c.r[0], 0u);
    }
}

// The control tasks' ends: the local word dropped and the task's frame popped; the side of state 1
// first stores state 18 when the fighter's X (R2) is at or past the camera's (R3), else 17.
TEST(St101FighterSets, ControlTaskEnds) {
    struct row {
        const char *name;
        uint32_t entry;
        int32_t x, camera;
        uint16_t state;
    } rows[] = {
        {"side: past the camera", 0x0609EBF0, 0x100, 0x100, 18},
        {"side: short of the camera", 0x0609EBF0, -1, 0, 17},
        {"the plain end", 0x0609FAB8, 0, 0, 0x55},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st101_module};
        f.put16(TASK + 2, 0x55);
        for (int k = 7; k >= 0; --k) f.push_arg(0xA5A50000u + k);  // PR, R8 .. R14
        const uint32_t sp = f.c.r[15];
        f.push_arg(0x1234);  // the local word
        f.c.r[13] = TASK;
        f.c.r[2] = (uint32_t)w.x;
        f.c.r[3] = (uint32_t)w.camera;
        f.run_raw(w.entry);
        EXPECT_EQ(f.get16(TASK + 2), w.state);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50000") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 32));
        EXPECT_EQ(gt_hex(f.c.r[8]), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50007");
    }
}

}  // namespace
