// The stage entry: the sprite characters, the background and its screen, the four kinds' resources
// back to back, their colours and colour numbers from the colour base, the display word, the music, the
// three hooks, and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "st051_rig.h"

namespace {

// The loaders stubbed: resource R5 ends `step` x R5 past its start R4; the fourth word of each
// directory entry k is 0x06070000 + 0x100 k.
void entry_stubs(guest_fixture &f, uint32_t step) {
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714, game::F_06061778})
        f.stub(a);
    // Each load has to start at the address returned here for the one before, which lets the test
    // follow the chain. With step 0 the result is the start address itself, so all four kinds load
    // at the same place.
    f.stub(game::F_06060DFE, [step](sh2_ctx &c) { c.r[0] = c.r[4] + step * c.r[5]; });
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
}

TEST(St051Entry, FilesColoursMusicThenTheHooks) {
    struct row {
        const char *name;
        uint32_t base;  // R5, the colour base
        uint32_t step;  // how far each resource load moves the load address per kind number
    };
    const row rows[] = {
        {"colour base 0", 0, 0x1000},
        {"colour base 0x220", 0x220, 0x1000},
        {"odd ends are handed on as they are", 0x100, 0x101},
        {"a load that returns 0: the chain and the hooks go on", 0x40, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st051_module};
        entry_stubs(f, w.step);
        // The hooks are copied inside the stubs, because values read after the run could not show
        // whether they were stored before or after the music and the final jump.
        uint32_t hooks_at_music[3] = {}, hooks_at_tail[3] = {};
        auto hooks = [&](uint32_t *h) {
            h[0] = f.get32(game::STAGE_FRAME_HOOK);
            h[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            h[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        };
        // Zeroed so that a zero in the music snapshot means the hook is not stored yet.
        for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
            f.put32(a, 0);
        // All ones beforehand, so reading 0x0404 later proves that both bytes were written.
        f.put16(k0::ZFX2_F8, 0xFFFF);
        f.stub(k0::F_06008714, [&](sh2_ctx &) { hooks(hooks_at_music); });
        std::vector<uint32_t> tail_args;
        // PR is kept because it tells a jump from a call: a jump leaves the caller's return
        // address in it, here the sentinel, while a call would replace it with an address inside
        // the entry.
        f.stub(game::F_06061778, [&](sh2_ctx &c) {
            hooks(hooks_at_tail);
            tail_args = {c.r[4], c.r[5], c.r[6], c.pr};
        });
        f.c.r[4] = 0x00258000;
        f.c.r[5] = w.base;
        f.run(0x06098000);
        for (uint32_t h : hooks_at_music) EXPECT_EQ(h, 0u) << "the music starts before the hooks";
        EXPECT_EQ(gt_hex(hooks_at_tail[0]), "0609949C");
        EXPECT_EQ(gt_hex(hooks_at_tail[1]), "0609F444");
        EXPECT_EQ(gt_hex(hooks_at_tail[2]), "060981A0");
        // Besides guarding the indexed reads, this shows that the final jump was reached at all.
        ASSERT_EQ(tail_args.size(), 4u);
        EXPECT_EQ(gt_hex(tail_args[0]), "0609EA48");
        EXPECT_EQ(gt_hex(tail_args[1]), "0609F50C");
        EXPECT_EQ(gt_hex(tail_args[2]), "0609EC7C");
        EXPECT_EQ(gt_hex(tail_args[3]), gt_hex(SH2_SENTINEL_PR)) << "a jump: it returns to the caller";
        EXPECT_EQ(gt_hex(f.get16(k0::ZFX2_F8)), "00000404");

        const auto sprites = calls_to(f, game::F_060609EE);
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(gt_hex(sprites[0].r[4]), "0609EB4D");
        EXPECT_EQ(gt_hex(sprites[0].r[5]), "0609EE94");
        EXPECT_EQ(gt_hex(sprites[0].r[6]), "0609EC94");
        const auto bg = calls_to(f, game::F_06060A58);
        ASSERT_EQ(bg.size(), 1u);
        EXPECT_EQ(gt_hex(bg[0].r[4]), "0609EB38");
        EXPECT_EQ(gt_hex(bg[0].r[5]), "0609EB41");
        EXPECT_EQ(gt_hex(bg[0].r[6]), "25E47000");
        const auto screen = calls_to(f, game::F_06060EA2);
        ASSERT_EQ(screen.size(), 1u);
        EXPECT_EQ(gt_hex(screen[0].r[4]), "060F0000");
        EXPECT_EQ(screen[0].r[5], 383u);
        EXPECT_EQ(screen[0].r[6], 80u);
        EXPECT_EQ(screen[0].r[7], 0u);

        // Kinds 19, 15, 49, 45, each loaded where the one before ended.
        const auto loads = calls_to(f, game::F_06060DFE);
        const uint32_t ids[] = {19, 15, 49, 45};
        ASSERT_EQ(loads.size(), std::size(ids));
        // With step 0x1000 kind 19 loads at 0x00258000, kind 15 at 0x0026B000, kind 49 at
        // 0x0027A000 and kind 45 at 0x002AB000. Step 0x101 puts the second load at 0x00259313,
        // which must be passed on without rounding.
        uint32_t at = 0x00258000;
        for (size_t i = 0; i < std::size(ids); ++i) {
            SCOPED_TRACE(ids[i]);
            EXPECT_EQ(loads[i].r[5], ids[i]);
            EXPECT_EQ(gt_hex(loads[i].r[4]), gt_hex(at));
            at += w.step * ids[i];
        }

        // The colours: {directory entry, added offset, colour entry past 0x400 + base}, 16 colours each;
        // each kind's colour numbers after its colours.
        struct colour {
            uint32_t entry, add, to;
        };
        // The sources are the words planted by entry_stubs: entry 17 gives 0x06071100, and entry
        // 54 with its added 32 gives 0x06073620. With colour base 0x220 the last target is 0x400 +
        // 0x220 + 0x60 = 0x680.
        const colour colours[] = {{38, 0, 0x00}, {39, 0, 0x10}, {17, 0, 0x20}, {18, 0, 0x30},
                                  {65, 0, 0x40}, {66, 0, 0x50}, {54, 32, 0x60}};
        const auto loaded = calls_to(f, game::F_06063B00);
        ASSERT_EQ(loaded.size(), std::size(colours));
        for (size_t i = 0; i < std::size(colours); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(loaded[i].r[4]), gt_hex(0x06070000 + 0x100 * colours[i].entry + colours[i].add));
            EXPECT_EQ(gt_hex(loaded[i].r[5]), gt_hex(0x400 + w.base + colours[i].to));
            EXPECT_EQ(loaded[i].r[6], 15u);
        }
        struct number {
            uint32_t kind, a, b;
            size_t colours_before;
        };
        const uint32_t B = w.base;
        // These are the colour targets without the 0x400: kind 15's colours at 0x20 and 0x30
        // become B + 32 and B + 48. Kind 45 loads one set of colours, so its second number is 0.
        // The last column is a running total over the kinds.
        const number numbers[] = {
            {19, B, B + 16, 2}, {15, B + 32, B + 48, 4}, {49, B + 64, B + 80, 6}, {45, B + 96, 0, 7}};
        const auto nums = calls_to(f, game::F_060620D0);
        ASSERT_EQ(nums.size(), std::size(numbers));
        for (size_t i = 0; i < std::size(numbers); ++i) {
            SCOPED_TRACE(numbers[i].kind);
            EXPECT_EQ(nums[i].r[4], numbers[i].kind);
            EXPECT_EQ(gt_hex(nums[i].r[5]), gt_hex(numbers[i].a));
            EXPECT_EQ(gt_hex(nums[i].r[6]), gt_hex(numbers[i].b));
            EXPECT_EQ(nums[i].r[7], 0u);
            // Walks the recorded calls up to this kind's number call and adds 1 for each colour
            // load passed. For kind 49 that must give 6, two each for kinds 19, 15 and 49.
            size_t before = 0;
            for (const call_rec &r : f.calls) {
                if (r.addr == game::F_060620D0 && r.r[4] == numbers[i].kind) break;
                before += r.addr == game::F_06063B00;
            }
            EXPECT_EQ(before, numbers[i].colours_before) << "its colours first";
        }
        const auto music = calls_to(f, k0::F_06008714);
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].r[4], 7u);
        EXPECT_EQ(music[0].r[5], 15u);
    }
}

}  // namespace
