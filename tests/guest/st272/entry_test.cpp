// The stage entry: its loaders, the stage kinds' resources back to back from the caller's address, their
// palettes from the resource directory and their colour bases from the colour base, the music, then the
// hooks and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// The loaders stubbed: each resource R5 ends `grow` x (R5 + 1) past its start R4.
void entry_stubs(guest_fixture &f, uint32_t grow) {
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714, game::F_06061778})
        f.stub(a);
    f.stub(game::F_06060DFE, [grow](sh2_ctx &c) { c.r[0] = c.r[4] + grow * (c.r[5] + 1); });
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
}

// The calls of one run as {address, R4, R5, R6, R7}.
struct call {
    uint32_t addr, r4, r5, r6, r7;
    bool operator==(const call &) const = default;
};
std::vector<call> calls_of(const guest_fixture &f) {
    std::vector<call> v;
    for (const call_rec &r : f.calls) {
        const bool four = r.addr == game::F_06060EA2 || r.addr == game::F_060620D0;
        const bool three = four || r.addr == game::F_060609EE || r.addr == game::F_06060A58 ||
                           r.addr == game::F_06063B00 || r.addr == game::F_06061778;
        v.push_back({r.addr, r.r[4], r.r[5], three ? r.r[6] : 0, four ? r.r[7] : 0});
    }
    return v;
}
void PrintTo(const call &c, std::ostream *os) {
    *os << gt_hex(c.addr) << "(" << gt_hex(c.r4) << ", " << gt_hex(c.r5) << ", " << gt_hex(c.r6) << ", "
        << gt_hex(c.r7) << ")";
}

TEST(St272Entry, LoadsColoursMusicHooksInOrder) {
    struct row {
        const char *name;
        uint32_t at, base, grow;
    };
    const row rows[] = {
        {"GAME.BIN's place and base", 0x00258000, 0x220, 0x1000},
        {"another place and base", 0x00200000, 0x300, 0x240},
        {"a failed load is not noticed: all four at one place", 0x00258000, 0x220, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st272_module};
        entry_stubs(f, w.grow);
        for (uint32_t a : {game::STAGE_ACTOR_ROUTINE, game::STAGE_SUBTASK_TABLE, game::STAGE_FRAME_HOOK})
            f.put32(a, 0x12345678);
        f.c.r[4] = w.at;
        f.c.r[5] = w.base;
        f.run(0x06098000);
        const uint32_t p = w.base, d = DIR_WORDS;
        std::vector<call> want = {
            {game::F_060609EE, st272::SPRITE_NAME, st272::SPRITE_DATA, st272::COLOURS, 0},
            {game::F_06060A58, st272::BG_NAME, st272::MAP_NAME, 0x25E68000, 0},
            {game::F_06060EA2, 0x060F0000, 0x180, 0x12C, 40},
        };
        uint32_t at = w.at;
        for (uint32_t kind : {12u, 10u, 44u, 9u}) {
            want.push_back({game::F_06060DFE, at, kind, 0, 0});
            at += (kind + 1) * w.grow;
        }
        // Directory entries 79, 28/29, 51 and 55/56; the bases 0x400 below their palettes.
        const std::vector<call> rest = {
            {game::F_06063B00, d + 0x4F00, p + 0x400, 15, 0},
            {game::F_060620D0, 12, p, 0, 0},
            {game::F_06063B00, d + 0x1C00, p + 0x410, 15, 0},
            {game::F_06063B00, d + 0x1D00, p + 0x420, 15, 0},
            {game::F_060620D0, 10, p + 16, p + 32, 0},
            {game::F_06063B00, d + 0x3300, p + 0x430, 15, 0},
            {game::F_060620D0, 44, p + 48, 0, 0},
            {game::F_06063B00, d + 0x3700, p + 0x440, 15, 0},
            {game::F_06063B00, d + 0x3800, p + 0x450, 15, 0},
            {game::F_060620D0, 9, p + 64, p + 80, 0},
            {k0::F_06008714, 24, 15, 0, 0},
            {game::F_06061778, 0x060A31F0, 0x060A4214, 0x060A3A88, 0},
        };
        want.insert(want.end(), rest.begin(), rest.end());
        EXPECT_EQ(calls_of(f), want);
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "06099478");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "060A4110");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "0609817C");
        const call_rec &last = f.calls.back();
        EXPECT_EQ(gt_hex(last.pr), gt_hex(SH2_SENTINEL_PR)) << "the system tasks return to the caller";
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(last.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
    }
}

// The palettes read the directory after all four loads (a load that registers a palette is seen); the
// caller's address sits in a stack word below the saves; the hooks are written after the music, in the
// order frame hook, sub-task table, actor routine, and before GAME.BIN's system tasks start.
TEST(St272Entry, DirectoryAfterTheLoadsHooksAfterTheMusic) {
    guest_fixture f{&st272_module};
    entry_stubs(f, 0x1000);
    const uint32_t sp = f.c.r[15];
    std::vector<uint32_t> words;
    f.stub(game::F_06060DFE, [&](sh2_ctx &c) {
        words.push_back(f.get32(sp - 28));
        if (c.r[5] == 9) f.put32(game::RES_DIR + 16 * 79 + 12, 0x0607ABCD);  // the last load registers it
        c.r[0] = c.r[4] + 0x1000;
    });
    std::vector<uint32_t> order;
    uint32_t at_music = 0;
    f.stub(k0::F_06008714, [&](sh2_ctx &) { at_music = f.get32(game::STAGE_FRAME_HOOK); });
    f.stub(game::F_06061778, [&](sh2_ctx &) {
        for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
            order.push_back(f.get32(a));
    });
    f.put32(game::STAGE_FRAME_HOOK, 0x12345678);
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(0x06098000);
    EXPECT_EQ(words, std::vector<uint32_t>(4, 0x00258000u)) << "the caller's R4 in the word below the saves";
    const auto pal = calls_to(f, game::F_06063B00);
    ASSERT_EQ(pal.size(), 6u);
    EXPECT_EQ(gt_hex(pal[0].r[4]), "0607ABCD");
    EXPECT_EQ(gt_hex(at_music), "12345678");
    EXPECT_EQ(order, (std::vector<uint32_t>{0x06099478, 0x060A4110, 0x0609817C}));
}

}  // namespace
