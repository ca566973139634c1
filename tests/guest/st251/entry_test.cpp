// The stage entry: its loaders, the four resources (each behind the one before) with their colours and
// kind parameters, the music, then the hooks and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

TEST(St251Entry, LoadsColoursKindsMusicAndHooks) {
    guest_fixture f{&st251_module};
    uint32_t hooks_at_tail[3] = {};
    uint32_t tail_args[3] = {};
    for (uint32_t a :
         {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0})
        f.stub(a);
    uint32_t hooks_at_music = 0;
    f.stub(k0::F_06008714, [&](sh2_ctx &) {
        hooks_at_music = f.get32(game::STAGE_FRAME_HOOK) | f.get32(game::STAGE_SUBTASK_TABLE) |
                         f.get32(game::STAGE_ACTOR_ROUTINE);
    });
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
    f.stub(game::F_06061778, [&](sh2_ctx &c) {
        hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
        hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        tail_args[0] = c.r[4];
        tail_args[1] = c.r[5];
        tail_args[2] = c.r[6];
    });
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
    const uint32_t C = 544;
    f.c.r[4] = 0x00258000;
    f.c.r[5] = C;
    const uint32_t sp = f.c.r[15];
    f.c.r[14] = 0x1414;
    f.c.r[9] = 0x0909;
    f.run(0x06098000);

    const auto sprite = calls_to(f, game::F_060609EE);
    ASSERT_EQ(sprite.size(), 1u);
    EXPECT_EQ(gt_hex(sprite[0].r[4]), gt_hex(st251::SPRITE_NAME));
    EXPECT_EQ(gt_hex(sprite[0].r[5]), gt_hex(st251::SPRITE_DATA));
    EXPECT_EQ(gt_hex(sprite[0].r[6]), gt_hex(st251::COLOURS));
    const auto bg = calls_to(f, game::F_06060A58);
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(gt_hex(bg[0].r[4]), gt_hex(st251::BG_NAME));
    EXPECT_EQ(gt_hex(bg[0].r[5]), gt_hex(st251::SCREEN_NAME));
    EXPECT_EQ(gt_hex(bg[0].r[6]), "25E48000");
    const auto screen = calls_to(f, game::F_06060EA2);
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(gt_hex(screen[0].r[4]), "060F0000");
    EXPECT_EQ(screen[0].r[5], 352u);
    EXPECT_EQ(screen[0].r[6], 300u);
    EXPECT_EQ(screen[0].r[7], 48u);

    // Each resource lands behind the one before (its stub ends 0x1000 x its number past the start).
    const auto loads = calls_to(f, game::F_06060DFE);
    const uint32_t res[] = {21, 23, 44, 26};
    ASSERT_EQ(loads.size(), 4u);
    uint32_t at = 0x00258000;
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(at));
        EXPECT_EQ(loads[i].r[5], res[i]);
        at += 0x1000 * res[i];
    }

    // Seven runs of 16 colours to C + 1024 .. C + 1135, from directory entries 36, 37, 32, 33 and 51
    // (0xA0 into their colours), 52 and 53 (0x80 into them).
    const auto col = calls_to(f, game::F_06063B00);
    const uint32_t entries[] = {36, 37, 32, 33, 51, 52, 53};
    ASSERT_EQ(col.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(col[i].r[4]), gt_hex(DIR_WORDS + 0x100 * entries[i] + (i < 5 ? 0xA0 : 0x80)));
        EXPECT_EQ(col[i].r[5], C + 1024 + 16 * i);
        EXPECT_EQ(col[i].r[6], 15u);
    }
    // Kinds 21 and 23 two colour sets each, kind 44 one (its second parameter 0), kind 26 two.
    struct kind_args {
        uint32_t kind, r5, r6;
    };
    const kind_args kind_rows[] = {
        {21, C, C + 16}, {23, C + 32, C + 48}, {44, C + 64, 0}, {26, C + 80, C + 96}};
    const auto kinds = calls_to(f, game::F_060620D0);
    ASSERT_EQ(kinds.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kinds[i].r[4], kind_rows[i].kind);
        EXPECT_EQ(kinds[i].r[5], kind_rows[i].r5);
        EXPECT_EQ(kinds[i].r[6], kind_rows[i].r6);
        EXPECT_EQ(kinds[i].r[7], 0u);
    }
    const auto music = calls_to(f, k0::F_06008714);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].r[4], 18u);
    EXPECT_EQ(music[0].r[5], 15u);

    EXPECT_EQ(hooks_at_music, 0u) << "the hooks are stored after the music";
    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "060994AC");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), gt_hex(st251::SUBTASKS));
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "060981B0");
    EXPECT_EQ(gt_hex(tail_args[0]), "060A0270");
    EXPECT_EQ(gt_hex(tail_args[1]), "060A0C6C");
    EXPECT_EQ(gt_hex(tail_args[2]), "060A049C");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp)) << "the stack as at entry";
    EXPECT_EQ(f.c.r[14], 0x1414u);
    EXPECT_EQ(f.c.r[9], 0x0909u);
}

}  // namespace
