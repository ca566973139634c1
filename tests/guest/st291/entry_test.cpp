// The stage entry: the two resource files back to back, the colours and kind parameters of kinds 51 and
// 47, the music, the display parameter, the hooks and the jump to GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// Runs the stage entry at 06098000 against stubbed callees and compares the recorded calls, in
// order, with a table built from the entry's two arguments and a made-up resource directory. The
// file loader's stub returns an end address, which must come back as the start of the next file.
// The memory the entry prepares is sampled inside the last stub, and that last call record then
// shows the registers and stack at the jump.
constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// Gives each index its own word, so a wrong directory index shows in R4: entry 67 yields
// 0x06074300 and entry 60 yields 0x06073C00.
uint32_t dir(uint32_t k) {
    return DIR_WORDS + 0x100 * k;
}

struct want {
    uint32_t addr, r4, r5, r6, r7;
};

TEST(St291Entry, LoadsColoursMusicHooksThenTheSystemTasks) {
    // Two bases show that the colour positions are counted from R5: the first lands at 0x620 for
    // 0x220 and at 0x5400 for 0x5000.
    for (const uint32_t base : {0x220u, 0x5000u}) {
        SCOPED_TRACE(base);
        guest_fixture f{&st291_module};
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714})
            f.stub(a);
        // Each resource ends 0x1000 x its number past where it starts.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
        uint32_t hooks[3] = {}, dim = 0, camera = 0, layers = 0;
        // The hooks and display words are read while the system tasks' creator is being called, so
        // a store that came after the jump would not pass.
        f.stub(game::F_06061778, [&](sh2_ctx &) {
            hooks[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
            dim = f.get16(game::DIM_LEVEL);
            camera = f.get16(game::CAMERA_418);
            layers = f.get16(k0::ZFX2_F8);
        });
        for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, dir(k));
        f.c.r[4] = 0x00200000;
        f.c.r[5] = base;
        f.run(0x06098000);

        const std::vector<want> calls = {
            {game::F_060609EE, st291::SPRITE_NAME, st291::SPRITE_DATA, st291::COLOURS, 0},
            {game::F_06060A58, st291::BG_NAME, st291::SCREEN_NAME, st291::BG_PART3, 0},
            {game::F_06060EA2, st291::SCREEN, 320, 400, 56},
            {game::F_06060DFE, 0x00200000, 51, 0, 0},
            {game::F_06060DFE, 0x00200000 + 51 * 0x1000, 47, 0, 0},  // where the first file ended
            {game::F_06063B00, dir(67), base + 1024, 15, 0},
            {game::F_06063B00, dir(68), base + 1040, 15, 0},
            {game::F_060620D0, 51, base, base + 16, 0},
            {game::F_06063B00, dir(60), base + 1056, 15, 0},  // kind 47: 32 further on
            {game::F_06063B00, dir(61), base + 1072, 15, 0},
            {game::F_060620D0, 47, base + 32, base + 48, 0},
            {k0::F_06008714, 3, 15, 0, 0},
            {game::F_06061778, st291::SCRIPT, st291::PLACEMENT, st291::MESSAGES, 0},
        };
        // Must stop the test on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(f.calls.size(), calls.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            const call_rec &got = f.calls[i];
            const want &w = calls[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(got.addr), gt_hex(w.addr));
            EXPECT_EQ(gt_hex(got.r[4]), gt_hex(w.r4));
            if (w.addr == game::F_060609EE || w.addr == game::F_06060A58) continue;
            EXPECT_EQ(gt_hex(got.r[5]), gt_hex(w.r5));
            // These two targets are matched up to R5; the zeros in their R6 and R7 columns are
            // filler.
            if (w.addr == game::F_06060DFE || w.addr == k0::F_06008714) continue;
            EXPECT_EQ(gt_hex(got.r[6]), gt_hex(w.r6));
            if (w.addr == game::F_06060EA2 || w.addr == game::F_060620D0) {
                EXPECT_EQ(got.r[7], w.r7);
            }
        }
        // The system tasks' creator is jumped to with the caller's registers and return.
        const call_rec &tail = f.calls.back();
        // PR and R15 equal to their values at entry mean the frame was already popped, so the
        // creator returns straight to the entry's caller.
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(tail.r[15]), gt_hex(f.entry.r[15]));
        for (int n = 12; n <= 14; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
        // R0 and R1 still hold the address and value of the actor routine hook, R2 the address of
        // the sub-task hook.
        EXPECT_EQ(gt_hex(tail.r[0]), gt_hex(game::STAGE_ACTOR_ROUTINE));
        EXPECT_EQ(gt_hex(tail.r[1]), gt_hex(st291::F_06098158));
        EXPECT_EQ(gt_hex(tail.r[2]), gt_hex(game::STAGE_SUBTASK_TABLE));
        EXPECT_EQ(gt_hex(tail.r[3]), gt_hex(game::F_06061778));
        EXPECT_EQ(gt_hex(hooks[0]), gt_hex(st291::F_06099454));
        EXPECT_EQ(gt_hex(hooks[1]), gt_hex(st291::SUBTASKS));
        EXPECT_EQ(gt_hex(hooks[2]), gt_hex(st291::F_06098158));
        EXPECT_EQ(dim, 0xFFA0u);
        EXPECT_EQ(camera, 300u);
        EXPECT_EQ(layers, 0x0404u);
    }
}

}  // namespace
