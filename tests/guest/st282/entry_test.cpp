// The stage entry: its loaders, the party mask from the two companion slots, the two resources back to
// back, the palettes and colour parameters, the music, then the hook words and the jump to GAME.BIN's
// system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "st282_rig.h"

namespace {

// The spacing keeps entries apart, so an address shows which entry was read: entry 28 gives
// 0x06071C00.
constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// The constructor runs the whole stage entry, so a test only builds one of these and then reads
// the recorded calls and the snapshots.
struct entry_run {
    guest_fixture f{&st282_module};
    // Copied at the moment the set-up routine is reached, which proves the hooks were stored
    // before the jump and not merely by the end of the run.
    uint32_t hooks_at_tail[3] = {};
    uint32_t tail_args[3] = {};
    uint32_t sp = 0;
    entry_run(int8_t slot1, int8_t slot2) {
        st282_runtime(f);
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714})
            f.stub(a);
        // The result depends on the argument, so the next step can be seen to use it: 0x00258000
        // comes back as 0x00260000, where the first resource must load.
        f.stub(game::F_06062D58, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x8000; });
        // Returns an end address that depends on the resource number: resource 10 at 0x00260000
        // ends at 0x00260A00, which the second load must receive.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100 * c.r[5]; });
        f.stub(game::F_06061778, [this](sh2_ctx &c) {
            hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
            hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
            hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
            tail_args[0] = c.r[4];
            tail_args[1] = c.r[5];
            tail_args[2] = c.r[6];
        });
        // Entries are 16 bytes long and the word lies at offset 12. Filling 96 of them covers the
        // highest one checked, 82.
        for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
        // The cast keeps the bit pattern, so -1 is stored as 0xFF and -128 as 0x80, and the entry
        // must read the bytes as signed to treat them as empty.
        f.put8(k0::STORY_PARTY + 1, (uint8_t)slot1);
        f.put8(k0::STORY_PARTY + 2, (uint8_t)slot2);
        f.c.r[4] = 0x00258000;
        f.c.r[5] = 544;
        // Read before the run, since it is the reference for the stack check afterwards.
        sp = f.c.r[15];
        f.run(0x06098000);
    }
};

TEST(St282Entry, PartyMaskByTheCompanionSlots) {
    struct row {
        const char *name;
        int8_t s1, s2;
        uint32_t mask;
    };
    // Characters 1 to 5 each own one hex digit of 0x88888, the lowest digit being character 1.
    // Characters 2 and 5 clear the second and fifth digits, giving 0x08808. Negative numbers, 0
    // and anything above 5 in these rows clear nothing, and a repeated character clears its digit
    // once.
    const row rows[] = {
        {"no companions", -1, -128, 0x88888},        {"characters 2 and 5", 2, 5, 0x08808},
        {"character 1 in one slot", 1, -1, 0x88880}, {"0 and 6 remove nothing", 0, 6, 0x88888},
        {"127 removes nothing", 127, -1, 0x88888},   {"both slots the same", 3, 3, 0x88088},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        entry_run e(w.s1, w.s2);
        const auto m = calls_to(e.f, game::F_06062D58);
        // A fatal check, because the lines below index the first call.
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(gt_hex(m[0].r[4]), "00258000") << "the caller's R4, kept on the stack";
        EXPECT_EQ(gt_hex(m[0].r[5]), gt_hex(w.mask));
        // The call follows the sign alone, not the mask: slots 0 and 6 expect two calls although
        // neither changes a digit.
        EXPECT_EQ(calls_to(e.f, k0::F_0601B944).size(), (size_t)((w.s1 >= 0) + (w.s2 >= 0)));
    }
}

TEST(St282Entry, LoadsColoursKindsMusicAndHooks) {
    entry_run e(-1, -1);
    guest_fixture &f = e.f;
    const auto sprite = calls_to(f, game::F_060609EE);
    ASSERT_EQ(sprite.size(), 1u);
    EXPECT_EQ(gt_hex(sprite[0].r[4]), "0609C425");
    EXPECT_EQ(gt_hex(sprite[0].r[5]), "0609CF9C");
    EXPECT_EQ(gt_hex(sprite[0].r[6]), "0609CD9C");
    const auto bg = calls_to(f, game::F_06060A58);
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(gt_hex(bg[0].r[4]), "0609C410");
    EXPECT_EQ(gt_hex(bg[0].r[5]), "0609C419");
    EXPECT_EQ(gt_hex(bg[0].r[6]), "25E68000");
    const auto screen = calls_to(f, game::F_06060EA2);
    ASSERT_EQ(screen.size(), 1u);
    EXPECT_EQ(gt_hex(screen[0].r[4]), "060F0000");
    EXPECT_EQ(screen[0].r[5], 384u);
    EXPECT_EQ(screen[0].r[6], 200u);
    EXPECT_EQ(screen[0].r[7], 8u);
    EXPECT_EQ(f.get16(game::CAMERA_418), 300u);

    // The resources where the party's graphics end, then one after the other.
    const auto loads = calls_to(f, game::F_06060DFE);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(gt_hex(loads[0].r[4]), "00260000");
    EXPECT_EQ(loads[0].r[5], 10u);
    EXPECT_EQ(gt_hex(loads[1].r[4]), gt_hex(0x00260000 + 0x100 * 10));
    EXPECT_EQ(loads[1].r[5], 55u);

    // The same 544 the constructor passes in R5; the colour arguments below are offsets from it.
    const uint32_t C = 544;
    struct run {
        // The directory entry, the bytes added to its word, and the expected R5. The first run
        // reads 0x06070000 + 0x1C00 + 32 = 0x06071C20 and goes to 544 + 1024 = 1568.
        uint32_t n, a, e;
    };
    const run runs[] = {{28, 32, C + 1024}, {29, 32, C + 1040}, {82, 0, C + 1056}};
    const auto col = calls_to(f, game::F_06063B00);
    ASSERT_EQ(col.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(col[i].r[4]), gt_hex(DIR_WORDS + 0x100 * runs[i].n + runs[i].a));
        EXPECT_EQ(col[i].r[5], runs[i].e);
        EXPECT_EQ(col[i].r[6], 15u);
    }
    // The first arguments, 10 and 55, are the numbers of the two resources loaded above, in the
    // same order.
    const auto kc = calls_to(f, game::F_060620D0);
    ASSERT_EQ(kc.size(), 2u);
    EXPECT_EQ(kc[0].r[4], 10u);
    EXPECT_EQ(kc[0].r[5], C);
    EXPECT_EQ(kc[0].r[6], C + 16);
    EXPECT_EQ(kc[0].r[7], 0u);
    EXPECT_EQ(kc[1].r[4], 55u);
    EXPECT_EQ(kc[1].r[5], C + 32);
    EXPECT_EQ(kc[1].r[6], 0u);
    EXPECT_EQ(kc[1].r[7], 0u);
    // The lists per routine lose how the two kinds of call interleave, so this one keeps it: 0 for
    // a palette call, 1 for a kind call.
    std::vector<uint32_t> order;
    for (const call_rec &c : f.calls)
        if (c.addr == game::F_06063B00 || c.addr == game::F_060620D0)
            order.push_back(c.addr == game::F_060620D0);
    EXPECT_EQ(order, (std::vector<uint32_t>{0, 0, 1, 0, 1})) << "the third palette between the two kinds";
    const auto music = calls_to(f, k0::F_06008714);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].r[4], 13u);
    EXPECT_EQ(music[0].r[5], 15u);

    EXPECT_EQ(gt_hex(e.hooks_at_tail[0]), "06099490");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[1]), "0609D3C0");
    EXPECT_EQ(gt_hex(e.hooks_at_tail[2]), "06098194");
    EXPECT_EQ(gt_hex(e.tail_args[0]), "0609C404");
    EXPECT_EQ(gt_hex(e.tail_args[1]), "0609D484");
    EXPECT_EQ(gt_hex(e.tail_args[2]), "0609CD5C");
    // The entry leaves by a jump, so whatever it pushed, the caller's R4 included, must be popped
    // by then.
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(e.sp)) << "the stack as at entry";
}

}  // namespace
