// The stage entry: the sprite characters, the background, four kinds' resources back to back, the
// colours and the kinds' colour numbers, the music, and the hooks stored before GAME.BIN's system tasks.
#include <gtest/gtest.h>

#include <iterator>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

struct entry_run {
    // Runs the stage entry once in the constructor, so a test only reads the results. The two
    // arrays are copies of the hooks taken inside stubs, because their order against the calls
    // cannot be seen afterwards.
    guest_fixture f{&st121_module};
    uint32_t hooks_at_tail[3] = {};
    // Starts at 1 so that the expected 0 can only come from the music stub's copy; a stub that
    // never ran would leave the 1.
    uint32_t hooks_at_music[3] = {1, 1, 1};
    explicit entry_run(uint32_t base, uint32_t load = 0x00258000) {
        st121_runtime(f);
        // The argument registers are spoiled on return, as a callee may do, so the entry has to
        // load each call's arguments anew.
        for (uint32_t a :
             {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0})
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
        // Gives 80 resource entries a pointer each, 0x100 apart. The offsets used are at most
        // 0x80, so an address names its entry: 0x06074180 is entry 65 plus 0x80.
        for (uint32_t k = 0; k < 80; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        for (uint32_t h : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
            f.put32(h, 0);
        f.c.r[4] = load;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

TEST(St121Entry, LoadsColoursMusicThenTheHooks) {
    // The last field is the return address a call was made with. It ties each call to its place in
    // the code, and the sentinel on the last one shows a jump that returns straight to the entry's
    // caller.
    struct want {
        uint32_t addr, r4, r5, r6, r7, ret;
    };
    const uint32_t L = 0x00258000, D = 0x06070000;
    // Each file starts where the stub said the one before ended: 0x00258000 + 0x2C00 + 2 =
    // 0x0025AC02 for kind 15, then 0x0025BB04 for 49 and 0x0025EC06 for 23.
    const uint32_t L15 = L + 0x100 * 44 + 2, L49 = L15 + 0x100 * 15 + 2, L23 = L49 + 0x100 * 49 + 2;
    const uint32_t X = 0xFFFFFFFF;  // not looked at
    // With C = 0: kind 44's colours at 0x400, the last at 0x480; the 32-colour copy at 0x440 to 0x45F.
    // clang-format off
    const want calls[] = {
        {game::F_060609EE, 0x0609FF45, 0x060A0178, 0x0609FF78, X, 0x06098014},
        {game::F_06060A58, 0x0609FF30, 0x0609FF39, 0x25E55000, X, 0x06098020},
        {game::F_06060EA2, 0x060F0000, 352, 450, 16, 0x0609802E},
        {game::F_06060DFE, L, 44, X, X, 0x06098038},
        {game::F_06060DFE, L15, 15, X, X, 0x06098040},
        {game::F_06060DFE, L49, 49, X, X, 0x06098048},
        {game::F_06060DFE, L23, 23, X, X, 0x06098050},
        {game::F_06063B00, D + 0x100 * 51 + 0x60, 0x400, 15, X, 0x06098060},
        {game::F_060620D0, 44, 0, 0, 0, 0x0609806C},
        {game::F_06063B00, D + 0x100 * 17, 0x410, 15, X, 0x06098078},
        {game::F_06063B00, D + 0x100 * 17 + 0x80, 0x420, 15, X, 0x06098084},
        {game::F_06063B00, D + 0x100 * 18, 0x430, 15, X, 0x06098090},
        {game::F_06063B00, D + 0x100 * 18 + 0x80, 0x440, 31, X, 0x0609809C},
        {game::F_060620D0, 15, 0x10, 0x30, 0, 0x060980A8},
        {game::F_060620D0, 16, 0x20, 0x40, 0, 0x060980B4},
        {game::F_06063B00, D + 0x100 * 65 + 0x80, 0x450, 15, X, 0x060980C0},
        {game::F_06063B00, D + 0x100 * 66 + 0x80, 0x460, 15, X, 0x060980CC},
        {game::F_060620D0, 49, 0x50, 0x60, 0, 0x060980D8},
        {game::F_06063B00, D + 0x100 * 32 + 0x40, 0x470, 15, X, 0x060980E4},
        {game::F_06063B00, D + 0x100 * 33 + 0x40, 0x480, 15, X, 0x060980F0},
        {game::F_060620D0, 23, 0x70, 0x80, 0, 0x060980FC},
        {k0::F_06008714, 7, 15, X, X, 0x06098108},
        {game::F_06061778, 0x0609FD98, 0x060A0704, 0x0609FF70, X, SH2_SENTINEL_PR},
    };
    // clang-format on
    entry_run e(0);
    // Stops the test on a wrong count, since the loop below indexes both lists by the same number.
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
        EXPECT_EQ(gt_hex(got.pr), gt_hex(w.ret));
    }
    for (uint32_t h : e.hooks_at_music) EXPECT_EQ(h, 0u) << "the music is asked for before the hooks";
    EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "060994DC");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "060A0648");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "060981E0");
    const call_rec &tail = e.f.calls.back();
    // Since the last call is a jump, the saved registers and the stack pointer must already be
    // back at their entry values when it is made.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
    // Another colour base and load address move the colours, the colour numbers and the files with them.
    entry_run o(0x220, 0x00300000);
    // With C = 0x220 the first colours go to 0x400 + 0x220 = 0x620 and the last to 0x480 + 0x220 =
    // 0x6A0. The counts are asserted before the fixed indices are used.
    const auto colours = st121_calls_to(o.f, game::F_06063B00);
    ASSERT_EQ(colours.size(), 9u);
    EXPECT_EQ(colours[0].r[5], 0x620u);
    EXPECT_EQ(colours[8].r[5], 0x6A0u);
    const auto numbers = st121_calls_to(o.f, game::F_060620D0);
    ASSERT_EQ(numbers.size(), 5u);
    EXPECT_EQ(numbers[4].r[5], 0x290u) << "kind 23 gets C + 0x70";
    EXPECT_EQ(numbers[4].r[6], 0x2A0u);
    EXPECT_EQ(gt_hex(st121_calls_to(o.f, game::F_06060DFE).at(0).r[4]), "00300000");
}

}  // namespace
