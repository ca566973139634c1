// The stage entry (its loads, the kinds' resources back to back, their palettes and colour bases, the
// music, the hooks stored before GAME.BIN's system tasks) and the frame hook's scene-end test.
#include <gtest/gtest.h>

#include <iterator>

#include "frame_rig.h"
#include "guest/st042/st042.h"

namespace {

// Runs the stage entry at 0x06098000 and the frame hook at 0x060994AC with the routines they call
// stubbed, then checks the recorded calls, registers and RAM. The rig below does its work in the
// constructor: it sets the stubs, fills the resource directory, runs the entry and keeps the hook
// words as they stood when the last routine was entered. The two entry tests read those results,
// while the hook tests build a fixture of their own. One stub holds `this`, so a rig must stay
// where it was built.
struct entry_run {
    guest_fixture f{&st042_module};
    uint32_t hooks_at_tail[3] = {};
    explicit entry_run(uint32_t base = 0x220, uint32_t load = 0x00258000) {
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714})
            f.stub(a);
        // Each kind's file is 0x1000 x (kind + 1) bytes long.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000 * (c.r[5] + 1); });
        // Copies the hook words inside the stub rather than after the run, which shows that they
        // were stored before the jump to this routine.
        f.stub(game::F_06061778, [this](sh2_ctx &) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
        });
        // Directory entries are 16 bytes with a pointer at offset 12. A distinct pointer for each
        // entry lets a call's R4 tell which entry was used: 0x06071100 is entry 17.
        for (uint32_t k = 0; k < 80; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
        f.c.r[4] = load;
        f.c.r[5] = base;
        f.run(0x06098000);
    }
};

TEST(St042Entry, LoadsKindsPalettesMusicThenTheHooks) {
    entry_run e;
    struct want {
        uint32_t addr, r4, r5, r6, r7;
    };
    // The load addresses follow from the stub's lengths: kind 15 takes 0x1000 x 16 = 0x10000
    // bytes, so kind 23 starts at L + 0x10000; that one takes 0x18000, so kind 44 starts at L +
    // 0x28000.
    const uint32_t L = 0x00258000, D = 0x06070000, c = 0x220;
    const want calls[] = {
        {game::F_060609EE, 0x0609E635, 0x0609E868, 0x0609E668, 0},
        {game::F_06060A58, 0x0609E620, 0x0609E629, 0x25E48000, 0},
        {game::F_06060EA2, 0x060F0000, 0x0180, 0x00C8, 16},
        {game::F_06060DFE, L, 15, 0, 0},
        {game::F_06060DFE, L + 0x10000, 23, 0, 0},
        {game::F_06060DFE, L + 0x10000 + 0x18000, 44, 0, 0},
        {game::F_06063B00, D + 0x100 * 17, c + 0x400, 15, 0},
        {game::F_06063B00, D + 0x100 * 17 + 96, c + 0x410, 15, 0},
        {game::F_06063B00, D + 0x100 * 18, c + 0x420, 15, 0},
        {game::F_06063B00, D + 0x100 * 18 + 96, c + 0x430, 15, 0},
        {game::F_060620D0, 15, c, c + 32, 0},
        {game::F_060620D0, 16, c + 16, c + 48, 0},
        {game::F_06063B00, D + 0x100 * 32, c + 0x440, 15, 0},
        {game::F_06063B00, D + 0x100 * 33, c + 0x450, 15, 0},
        {game::F_060620D0, 23, c + 0x40, c + 0x50, 0},
        {game::F_06063B00, D + 0x100 * 51, c + 0x460, 15, 0},
        {game::F_06063B00, D + 0x100 * 51 + 160, c + 0x470, 15, 0},
        {game::F_060620D0, 44, c + 0x60, 0, 0},
        {k0::F_06008714, 23, 15, 0, 0},
        {game::F_06061778, 0x0609E368, 0x0609EDF4, 0x0609E660, 0},
    };
    // The full sequence is compared, so an extra or missing call fails as well. The count is
    // asserted first because the loop indexes both lists with it.
    ASSERT_EQ(e.f.calls.size(), std::size(calls));
    for (size_t i = 0; i < std::size(calls); ++i) {
        const call_rec &got = e.f.calls[i];
        const want &w = calls[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(got.addr), gt_hex(w.addr));
        EXPECT_EQ(gt_hex(got.r[4]), gt_hex(w.r4));
        EXPECT_EQ(gt_hex(got.r[5]), gt_hex(w.r5));
        // R6 is left out for these two routines, so the zeros in their rows promise nothing about
        // it. R7 is likewise compared only for the two routines named below.
        if (w.addr != game::F_06060DFE && w.addr != k0::F_06008714) {
            EXPECT_EQ(gt_hex(got.r[6]), gt_hex(w.r6));
        }
        if (w.addr == game::F_060620D0 || w.addr == game::F_06060EA2) {
            EXPECT_EQ(got.r[7], w.r7);
        }
    }
    EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "060994AC");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609ED38");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "060981B0");
    const call_rec &tail = e.f.calls.back();
    EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR)) << "a jump: the system tasks return to the caller";
    // No code of the entry runs after the jump, so the saved registers and the stack pointer must
    // already be back to the caller's values here.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(tail.r[n]), gt_hex(e.f.entry.r[n])) << "R" << n;
}

// Colour numbers are relative to the base in R5: with base 0x100 the eight palettes go to 0x500,
// 0x510 and so on up to 0x570, and kind 44 gets 0x160. Its second palette argument stays 0 and
// does not move with the base.
TEST(St042Entry, ColourBaseAndLoadAddressMoveEverything) {
    struct row {
        const char *name;
        uint32_t base, load;
    };
    const row rows[] = {{"base 0", 0, 0x00200000}, {"base 0x100", 0x100, 0x06040000}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_run e(w.base, w.load);
        const auto colours = calls_to(e.f, game::F_06063B00);
        ASSERT_EQ(colours.size(), 8u);
        for (size_t i = 0; i < 8; ++i) EXPECT_EQ(colours[i].r[5], w.base + 0x400 + 16 * i) << i;
        const auto kinds = calls_to(e.f, game::F_060620D0);
        ASSERT_EQ(kinds.size(), 4u);
        EXPECT_EQ(kinds[0].r[5], w.base);
        EXPECT_EQ(kinds[3].r[5], w.base + 0x60);
        EXPECT_EQ(kinds[3].r[6], 0u) << "kind 44 takes one palette";
        EXPECT_EQ(gt_hex(calls_to(e.f, game::F_06060DFE).at(0).r[4]), gt_hex(w.load));
    }
}

constexpr uint32_t TASK = 0x060C4000u;

// The scene ends when the fired byte is 0, the phase is at least 4 as a signed byte and no actor
// is left in slots 8 to 31. Each row that must not end breaks just one of these; phase -1 would
// pass as 255 if it were read unsigned.
TEST(St042Hook, SceneEndOnceTheLastPhaseIsClear) {
    struct row {
        const char *name;
        uint8_t fired;
        int8_t phase;
        uint32_t left;  // actors in slots 8 to 31
        uint8_t difficulty;
        bool ends, marks;
    };
    const row rows[] = {
        {"phase 3, all gone", 0, 3, 0, 1, false, false},
        {"phase 4, all gone", 0, 4, 0, 1, true, true},
        {"phase 5, difficulty 2", 0, 5, 0, 2, true, true},
        {"difficulty 0: no marks", 0, 4, 0, 0, true, false},
        {"one left", 0, 4, 1, 1, false, false},
        {"phase -1 (signed)", 0, -1, 0, 1, false, false},
        {"fired already", 1, 4, 0, 1, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st042_module};
        f.fill(TASK, TASK + 128, 0);
        f.put8(TASK + 10, w.fired);
        f.put8(k0::STORY_WAVES, (uint8_t)w.phase);
        f.put8(k0::DIFFICULTY, w.difficulty);
        f.fill(k0::AVAILABLE, k0::AVAILABLE + 64, 0);
        f.put8(k0::STORY_END, 0);
        // These argument checks run only if the hook gets as far as counting; a row that stops
        // earlier does not reach them.
        f.stub(game::F_0606352A, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 8u);
            EXPECT_EQ(c.r[5], 31u);
            c.r[0] = w.left;
        });
        f.c.r[4] = TASK;
        f.run(0x060994AC);
        EXPECT_EQ(f.get8(k0::STORY_END), w.ends ? 0xFFu : 0u);
        EXPECT_EQ(f.get8(TASK + 10), w.fired + (w.ends ? 1u : 0u));
        EXPECT_EQ(f.get8(k0::AVAILABLE + 23), w.marks ? 1u : 0u);
        EXPECT_EQ(f.get8(k0::AVAILABLE + 44), w.marks ? 1u : 0u);
        // The ranges exclude their end address, so each allows a single byte: the hook may write
        // the fired byte, the two marks and the end flag, and nothing else.
        f.expect_ram_only({{TASK + 10, TASK + 11},
                           {k0::AVAILABLE + 23, k0::AVAILABLE + 24},
                           {k0::AVAILABLE + 44, k0::AVAILABLE + 45},
                           {k0::STORY_END, k0::STORY_END + 1}});
    }
}

// Enters the hook past its start, so the test must build what the skipped code would have left:
// two words on the stack and R1 to R3.
TEST(St042Hook, PhaseTestEntry) {
    guest_fixture f{&st042_module};
    f.fill(TASK, TASK + 128, 0);
    f.stub_ret(game::F_0606352A, 0);
    const uint32_t sp = f.c.r[15];
    f.push_arg(SH2_SENTINEL_PR);  // the frame: PR, then the record on top
    f.push_arg(TASK);
    f.c.r[1] = 4;
    f.c.r[2] = k0::STORY_WAVES;
    f.c.r[3] = 4;
    // PR is cleared so that the return address can come only from the stacked word; the checks
    // below also require both words to be popped.
    f.c.pr = 0;
    const uint32_t next = f.run_raw(0x060994C4);
    EXPECT_EQ(gt_hex(next), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(f.get8(TASK + 10), 1u);
    EXPECT_EQ(f.get8(k0::STORY_END), 0xFFu);
}

}  // namespace
