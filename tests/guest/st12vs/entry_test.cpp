// The stage entry: its loads, the camera limits, the five kinds' resources back to back, the palettes
// and the kinds' colour numbers, the music, and the hooks stored before GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Runs the stage entry once in a guest fixture with its callees stubbed, then compares the
// recorded calls with a fixed list, in order, arguments and return addresses included. The
// constructor does the whole run: it prepares the directory and the hook words, sets the load
// address in R4 and the colour base in R5, and starts at 0x06098000. Two stubs also copy the three
// hook words as they stand at the music call and at the final jump, so the test can tell when they
// were stored.
struct entry_run {
    guest_fixture f{&st12vs_module};
    uint32_t hooks_at_tail[3] = {};
    // Starts at ones because the test expects zeros: if the music stub never ran, the check would
    // fail instead of passing on initial values.
    uint32_t hooks_at_music[3] = {1, 1, 1};
    explicit entry_run(uint32_t base, uint32_t load = 0x00258000) {
        st12vs_runtime(f);
        // Spoiling R4 to R7 shows up an entry that counts on its argument registers surviving a
        // call.
        for (uint32_t a : {game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        f.stub(k0::F_06008714, [this](sh2_ctx &c) {
            hooks_at_music[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_music[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_music[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
            c.r[4] = c.r[5] = 0xDEAD;
        });
        // Each file's size by its kind, so that every load address shows where the one before ended.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100 * c.r[5] + 2; });
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        });
        // Gives each directory entry its own pointer, so a palette call shows which entry it read:
        // entry 17 gives 0x06071100.
        for (uint32_t k = 0; k < 80; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        // Cleared before the run, so a zero seen in a stub means that the hook was not stored yet.
        for (uint32_t h : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
            f.put32(h, 0);
        f.c.r[4] = load;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

TEST(St12vsEntry, LoadsCameraPalettesMusicThenTheHooks) {
    entry_run e(0x100);
    struct want {
        uint32_t addr, r4, r5, r6, r7, ret;
    };
    const uint32_t L = 0x00258000, D = 0x06070000;
    // The same formula as the size stub, chained: 0x00258000 + 0xF00 + 2 puts the second file at
    // 0x00258F02, and the third follows at 0x0025C004.
    const uint32_t L49 = L + 0x100 * 15 + 2, L23 = L49 + 0x100 * 49 + 2, L46 = L23 + 0x100 * 23 + 2,
                   L44 = L46 + 0x100 * 46 + 2;
    const uint32_t X = 0xFFFFFFFF;  // not looked at
    // clang-format off
    const want calls[] = {
        {game::F_06060A58, 0x060A173C, 0x060A1746, 0x25E58000, X, 0x0609801C},
        {game::F_06060EA2, 0x060F0000, 320, 150, 0, 0x0609802A},
        {game::F_06060DFE, L, 15, X, X, 0x06098042},
        {game::F_06060DFE, L49, 49, X, X, 0x0609804A},
        {game::F_06060DFE, L23, 23, X, X, 0x06098052},
        {game::F_06060DFE, L46, 46, X, X, 0x0609805A},
        {game::F_06060DFE, L44, 44, X, X, 0x06098062},
        {game::F_06063B00, D + 0x100 * 17, 0x500, 15, X, 0x06098070},
        {game::F_06063B00, D + 0x100 * 18, 0x510, 15, X, 0x0609807C},
        {game::F_060620D0, 15, 0x100, 0x110, 0, 0x06098088},
        {game::F_06063B00, D + 0x100 * 65, 0x520, 15, X, 0x06098094},
        {game::F_06063B00, D + 0x100 * 66, 0x530, 15, X, 0x060980A0},
        {game::F_060620D0, 49, 0x120, 0x130, 0, 0x060980AC},
        {game::F_06063B00, D + 0x100 * 32, 0x540, 15, X, 0x060980B8},
        {game::F_06063B00, D + 0x100 * 33, 0x550, 15, X, 0x060980C4},
        {game::F_060620D0, 23, 0x140, 0x150, 0, 0x060980D0},
        {game::F_06063B00, D + 0x100 * 58, 0x560, 15, X, 0x060980DC},
        {game::F_06063B00, D + 0x100 * 59, 0x570, 15, X, 0x060980E8},
        {game::F_060620D0, 46, 0x160, 0x170, 0, 0x060980F4},
        {game::F_06063B00, D + 0x100 * 51, 0x580, 15, X, 0x06098100},
        {game::F_060620D0, 44, 0x180, 0, 0, 0x0609810C},
        {k0::F_06008714, 19, 15, X, X, 0x06098114},
        {game::F_06061778, 0x060A1730, 0x0609430C, 0x060A1FBC, X, SH2_SENTINEL_PR},
    };
    // clang-format on
    ASSERT_EQ(e.f.calls.size(), std::size(calls));
    for (size_t i = 0; i < std::size(calls); ++i) {
        const call_rec &got = e.f.calls[i];
        const want &w = calls[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(got.addr), gt_hex(w.addr));
        EXPECT_EQ(gt_hex(got.r[4]), gt_hex(w.r4));
        EXPECT_EQ(gt_hex(got.r[5]), gt_hex(w.r5));
        if (w.r6 != X) {
            EXPECT_EQ(gt_hex(got.r[6]), gt_hex(w.r6));
        }
        if (w.r7 != X) {
            EXPECT_EQ(gt_hex(got.r[7]), gt_hex(w.r7));
        }
        // The last row expects the sentinel PR, which the entry was started with: it leaves by a
        // jump and not by a call.
        EXPECT_EQ(gt_hex(got.pr), gt_hex(w.ret));
    }
    EXPECT_EQ(gt_hex(e.f.get32(game::CAMERA + 400)), "00A00000");
    EXPECT_EQ(gt_hex(e.f.get32(game::CAMERA + 404)), "06E00000") << "1760.0, the hex constant";
    EXPECT_EQ(e.f.get16(game::CAMERA + 418), 300u);
    for (uint32_t h : e.hooks_at_music) EXPECT_EQ(h, 0u) << "the music is asked for before the hooks";
    EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "06099508");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "060A2034");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "060981CC");
    const call_rec &tail = e.f.calls.back();
    // R8 to R15 must hold their entry values by then, since the jump never comes back to restore
    // them.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
    // Another colour base and load address move the palettes, the colour numbers and the files with them.
    entry_run o(0x220, 0x00300000);
    const auto palettes = st12vs_calls_to(o.f, game::F_06063B00);
    // Four kinds load two palettes and the last one only one. The base is 0x120 higher than in the
    // first run, so 0x500 becomes 0x620.
    ASSERT_EQ(palettes.size(), 9u);
    EXPECT_EQ(palettes[0].r[5], 0x620u);
    EXPECT_EQ(palettes[8].r[5], 0x6A0u);
    EXPECT_EQ(st12vs_calls_to(o.f, game::F_060620D0).at(4).r[5], 0x2A0u);
    EXPECT_EQ(gt_hex(st12vs_calls_to(o.f, game::F_06060DFE).at(0).r[4]), "00300000");
}

}  // namespace
