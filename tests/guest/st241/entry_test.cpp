// The stage entry: its loaders, the five resources back to back with their colours and kind parameters,
// the music, then the hooks and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"
#include "st241_rig.h"

namespace {

// Runs the whole stage entry with its loaders stubbed and checks the arguments of each call, then
// the hook words and registers at the final jump. The resource loader's stub returns an end
// address that depends on the resource number, so each load can be tied to the one before it.
// Directory entries get distinct fourth words, which lets every colour run be traced back to its
// entry.
constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

TEST(St241Entry, LoadsColoursKindsMusicAndHooks) {
    guest_fixture f{&st241_module};
    uint32_t hooks_at_tail[3] = {};
    uint32_t tail_args[3] = {};
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060E5C, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100 * c.r[5]; });
    // The hooks are read inside this stub, at the moment of the jump, so the test fails if the
    // entry writes them only afterwards. R4 to R6 are saved here for the same reason.
    f.stub(game::F_06061778, [&](sh2_ctx &c) {
        hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
        hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        tail_args[0] = c.r[4];
        tail_args[1] = c.r[5];
        tail_args[2] = c.r[6];
    });
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
    const uint32_t C = 544, AT = 0x00258000;
    f.c.r[4] = AT;
    f.c.r[5] = C;
    // The stack pointer and the R14 and R10 markers are compared at the end: the entry must drop
    // its frame and restore both registers although it leaves by a jump.
    const uint32_t sp = f.c.r[15];
    f.c.r[14] = 0x1414;
    f.c.r[10] = 0x1010;
    f.run(0x06098000);

    const auto sprite = calls_to(f, game::F_060609EE);
    ASSERT_EQ(sprite.size(), 1u);
    EXPECT_EQ(gt_hex(sprite[0].r[4]), gt_hex(st241::SPRITE_NAME));
    EXPECT_EQ(gt_hex(sprite[0].r[5]), gt_hex(st241::SPRITE_DATA));
    EXPECT_EQ(gt_hex(sprite[0].r[6]), gt_hex(st241::COLOURS));
    const auto bg = calls_to(f, game::F_06060A58);
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(gt_hex(bg[0].r[6]), "25E08000");
    const auto screen = calls_to(f, game::F_06060E5C);
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(gt_hex(screen[0].r[4]), "060F0000");
    EXPECT_EQ(screen[0].r[5], 0x180u);
    EXPECT_EQ(screen[0].r[6], 0x96u);
    EXPECT_EQ(screen[0].r[7], 0u);

    // Each resource where the last one ended (the stub ends 0x100 x its number past the start).
    const auto loads = calls_to(f, game::F_06060DFE);
    // Load order matters, since each load starts where the last one ended. From 0x00258000,
    // resource 38 ends at 0x0025A600, where 35 must begin and end at 0x0025C900, where 45 begins.
    const uint32_t res[] = {38, 35, 45, 25, 30};
    ASSERT_EQ(loads.size(), 5u);
    uint32_t at = AT;
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(at));
        EXPECT_EQ(loads[i].r[5], res[i]);
        at += 0x100 * res[i];
    }

    // Colour runs: directory entry, offset into its fourth address, count, colour entry.
    struct run {
        uint32_t n, a, k, e;
    };
    // The colour entries are contiguous: 32 colours from C + 1024 end at C + 1056, where the next
    // run starts, up to C + 1168 after the last.
    const run runs[] = {{22, 128, 32, C + 1024}, {15, 32, 16, C + 1056},  {16, 32, 16, C + 1072},
                        {54, 32, 16, C + 1088},  {43, 160, 16, C + 1104}, {26, 96, 48, C + 1120}};
    const auto col = calls_to(f, game::F_06063B00);
    ASSERT_EQ(col.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // For the first run this is 0x06070000 + 0x1600 + 0x80 = 0x06071680.
        EXPECT_EQ(gt_hex(col[i].r[4]), gt_hex(DIR_WORDS + 0x100 * runs[i].n + runs[i].a));
        EXPECT_EQ(col[i].r[5], runs[i].e);
        // The loader takes the count less one, so a run of 32 passes 31.
        EXPECT_EQ(col[i].r[6], runs[i].k - 1);
    }
    struct kind {
        uint32_t m, p, q;
    };
    // Each kind's colours begin 16 entries after the previous ones; kind 35 takes two such sets, C
    // + 32 and C + 48, and the other kinds pass 0 for the second.
    const kind kinds[] = {
        {38, C, 0}, {35, C + 32, C + 48}, {45, C + 64, 0}, {25, C + 80, 0}, {30, C + 96, 0}};
    const auto kc = calls_to(f, game::F_060620D0);
    ASSERT_EQ(kc.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kc[i].r[4], kinds[i].m);
        EXPECT_EQ(kc[i].r[5], kinds[i].p);
        EXPECT_EQ(kc[i].r[6], kinds[i].q);
        EXPECT_EQ(kc[i].r[7], 0u);
    }
    const auto music = calls_to(f, k0::F_06008714);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].r[4], 18u);
    EXPECT_EQ(music[0].r[5], 15u);

    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "0609949C");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), "0609EEA0");
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "060981A0");
    EXPECT_EQ(gt_hex(tail_args[0]), "0609E554");
    EXPECT_EQ(gt_hex(tail_args[1]), "0609EF84");
    EXPECT_EQ(gt_hex(tail_args[2]), "0609E828");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp)) << "the stack as at entry";
    EXPECT_EQ(f.c.r[14], 0x1414u);
    EXPECT_EQ(f.c.r[10], 0x1010u);
}

}  // namespace
