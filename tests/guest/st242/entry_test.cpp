// The stage entry: its loaders, the three resources (the second behind the first) with their colours and
// kind parameters, the music, then the hooks and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// Keeps call order and gives an empty list for an address that was not called, which is why the
// test asserts the size before it indexes.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

TEST(St242Entry, LoadsColoursKindsMusicAndHooks) {
    guest_fixture f{&st242_module};
    // Filled by the stub of the final jump's target. They stay 0 if the jump is not made, and the
    // checks at the end then fail.
    uint32_t hooks_at_tail[3] = {};
    uint32_t tail_args[3] = {};
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    // Returns an end address that depends on the resource number: 52 loaded at 0x00258000 ends at
    // 0x0028C000. The second load can only get that address by taking it from the first one's
    // result.
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * c.r[5]; });
    f.stub(game::F_06061778, [&](sh2_ctx &c) {
        // Read at the moment of the jump, because the hooks must already be stored when GAME.BIN's
        // set-up takes over.
        hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
        hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        tail_args[0] = c.r[4];
        tail_args[1] = c.r[5];
        tail_args[2] = c.r[6];
    });
    // Directory entries are 16 bytes long with the fourth word at +12. A different word in each
    // lets a colour load be traced to its entry: 70 gives 0x06074600.
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
    const uint32_t C = 544;
    f.c.r[4] = 0x00258000;
    f.c.r[5] = C;
    const uint32_t sp = f.c.r[15];
    // R14 and R9 belong to the caller, so the entry has to give these marks back even though it
    // leaves by a jump.
    f.c.r[14] = 0x1414;
    f.c.r[9] = 0x0909;
    f.run(0x06098000);

    const auto sprite = calls_to(f, game::F_060609EE);
    ASSERT_EQ(sprite.size(), 1u);
    EXPECT_EQ(gt_hex(sprite[0].r[4]), gt_hex(st242::SPRITE_NAME));
    EXPECT_EQ(gt_hex(sprite[0].r[5]), gt_hex(st242::SPRITE_DATA));
    EXPECT_EQ(gt_hex(sprite[0].r[6]), gt_hex(st242::COLOURS));
    const auto bg = calls_to(f, game::F_06060A58);
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(gt_hex(bg[0].r[6]), "25E68000");
    const auto screen = calls_to(f, game::F_06060EA2);
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(screen[0].r[5], 382u);
    EXPECT_EQ(screen[0].r[6], 150u);
    EXPECT_EQ(screen[0].r[7], 0u);
    EXPECT_EQ(f.get16(game::CAMERA_418), 300u);

    // Resource 53 lands behind resource 52 (its stub ends 0x1000 x its number past the start).
    const auto loads = calls_to(f, game::F_06060DFE);
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(gt_hex(loads[0].r[4]), "00258000");
    EXPECT_EQ(loads[0].r[5], 52u);
    EXPECT_EQ(gt_hex(loads[1].r[4]), gt_hex(0x00258000 + 0x1000 * 52));
    EXPECT_EQ(loads[1].r[5], 53u);
    // A fixed address, not the end of the second load, which would be 0x002C1000 here.
    EXPECT_EQ(gt_hex(loads[2].r[4]), "002CC000");
    EXPECT_EQ(loads[2].r[5], 51u);

    // Six runs of 16 colours to C + 1024 .. C + 1119, from directory entries 70, 71, 72, 73, 67, 68.
    const auto col = calls_to(f, game::F_06063B00);
    const uint32_t entries[] = {70, 71, 72, 73, 67, 68};
    ASSERT_EQ(col.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(col[i].r[4]), gt_hex(DIR_WORDS + 0x100 * entries[i]));
        EXPECT_EQ(col[i].r[5], C + 1024 + 16 * i);
        // 15 goes with a run of 16 colours, and the runs start 16 apart without a gap.
        EXPECT_EQ(col[i].r[6], 15u);
    }
    const auto kinds = calls_to(f, game::F_060620D0);
    const uint32_t kind_no[] = {52, 53, 51};
    ASSERT_EQ(kinds.size(), 3u);
    // Each resource takes 32 colours in two halves of 16: with C = 544 the pairs are 544 and 560,
    // 576 and 592, 608 and 624.
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kinds[i].r[4], kind_no[i]);
        EXPECT_EQ(kinds[i].r[5], C + 32 * i);
        EXPECT_EQ(kinds[i].r[6], C + 32 * i + 16);
        EXPECT_EQ(kinds[i].r[7], 0u);
    }
    const auto music = calls_to(f, k0::F_06008714);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].r[4], 24u);
    EXPECT_EQ(music[0].r[5], 15u);

    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "06099480");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), gt_hex(st242::SUBTASKS));
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "06098184");
    EXPECT_EQ(gt_hex(tail_args[0]), "060A31A8");
    EXPECT_EQ(gt_hex(tail_args[1]), "060A4374");
    EXPECT_EQ(gt_hex(tail_args[2]), "060A3BE0");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp)) << "the stack as at entry";
    EXPECT_EQ(f.c.r[14], 0x1414u);
    EXPECT_EQ(f.c.r[9], 0x0909u);
}

}  // namespace
