// The stage entry: its loads, the stage kind's resource, the two palettes and the kind's colour numbers,
// the music, and the hooks stored before GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/module.h"
#include "harness/guest_fixture.h"

namespace {

struct entry_run {
    guest_fixture f{&st232_module};
    uint32_t hooks_at_tail[3] = {};
    uint32_t hooks_at_music[3] = {1, 1, 1};
    uint16_t camera_at_load = 1;
    explicit entry_run(uint32_t base, uint32_t load) {
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, game::F_06060DFE})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        f.stub(game::F_06060DFE, [this](sh2_ctx &c) {
            camera_at_load = f.get16(game::CAMERA + 418);
            c.r[0] = c.r[4] = c.r[5] = 0xDEAD;
        });
        f.stub(k0::F_06008714, [this](sh2_ctx &c) {
            hooks_at_music[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_music[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_music[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
            c.r[4] = c.r[5] = 0xDEAD;
        });
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        });
        for (uint32_t k = 0; k < 80; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        for (uint32_t h : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
            f.put32(h, 0xFFFFFFFF);
        f.put16(game::CAMERA + 418, 0);
        f.c.r[4] = load;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

// Colour bases 0 and 0x220: the palettes and colour numbers follow the base; the resource goes to the
// entry's R4 after the saves and the calls before it.
TEST(St232Entry, LoadsPalettesMusicThenTheHooks) {
    for (uint32_t base : {0x000u, 0x220u}) {
        SCOPED_TRACE(base);
        const uint32_t L = 0x00258000, D = 0x06070000, B = base;
        entry_run e(base, L);
        struct want {
            uint32_t addr, r4, r5, r6, r7, ret;
        };
        const uint32_t X = 0xFFFFFFFF;  // not looked at
        // clang-format off
        const want calls[] = {
            {game::F_060609EE, 0x0609C179, 0x0609C934, 0x0609C734, X, 0x06098016},
            {game::F_06060A58, 0x0609C164, 0x0609C16D, 0x25E68000, X, 0x06098022},
            {game::F_06060EA2, 0x060F0000, 382, 150, 0, 0x06098030},
            {game::F_06060DFE, L, 52, X, X, 0x06098040},
            {game::F_06063B00, D + 0x100 * 70, B + 0x400, 15, X, 0x0609804E},
            {game::F_06063B00, D + 0x100 * 71, B + 0x410, 15, X, 0x0609805C},
            {game::F_060620D0, 52, B, B + 0x10, 0, 0x06098068},
            {k0::F_06008714, 16, 15, X, X, 0x06098072},
            {game::F_06061778, 0x0609C158, 0x0609CEA4, 0x0609C720, X, SH2_SENTINEL_PR},
        };
        // clang-format on
        ASSERT_EQ(e.f.calls.size(), std::size(calls));
        for (size_t i = 0; i < std::size(calls); ++i) {
            const call_rec &got = e.f.calls[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(got.addr), gt_hex(calls[i].addr));
            EXPECT_EQ(gt_hex(got.r[4]), gt_hex(calls[i].r4));
            if (calls[i].r5 != X) {
                EXPECT_EQ(gt_hex(got.r[5]), gt_hex(calls[i].r5));
            }
            if (calls[i].r6 != X) {
                EXPECT_EQ(gt_hex(got.r[6]), gt_hex(calls[i].r6));
            }
            if (calls[i].r7 != X) {
                EXPECT_EQ(gt_hex(got.r[7]), gt_hex(calls[i].r7));
            }
            EXPECT_EQ(gt_hex(got.pr), gt_hex(calls[i].ret));
        }
        // The tail jump: the caller's R8 to R15 back, the stack word dropped.
        const call_rec &tail = e.f.calls.back();
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
        EXPECT_EQ(e.camera_at_load, 300u) << "the camera word is written before the resource load";
        EXPECT_EQ(e.f.get16(game::CAMERA + 418), 300u);
        // The hooks: untouched at the music, all three before the system tasks.
        for (uint32_t h : e.hooks_at_music) EXPECT_EQ(h, 0xFFFFFFFFu);
        EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "06099404");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609CDA4");
        EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "06098108");
        EXPECT_TRUE(e.f.misses.empty());
    }
}

}  // namespace
