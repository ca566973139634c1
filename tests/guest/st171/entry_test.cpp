// The stage entry: the sprite characters, the background, the screen set-up, the three kinds' resources
// back to back, their palettes from the resource directory and their colour numbers from the colour
// base, the music, then the hooks and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st171/st171.h"
#include "st171_rig.h"

namespace {

constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// The loaders stubbed: each resource R5 ends `grow` x R5 past its start R4.
void entry_stubs(guest_fixture &f, uint32_t grow) {
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714, game::F_06061778})
        f.stub(a);
    f.stub(game::F_06060DFE, [grow](sh2_ctx &c) { c.r[0] = c.r[4] + grow * c.r[5]; });
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
}

// The calls of one run as {address, R4, R5, R6, R7, PR} (R6 and R7 where the callee reads them).
struct call {
    uint32_t addr, r4, r5, r6, r7, pr;
    bool operator==(const call &) const = default;
};
std::vector<call> calls_of(const guest_fixture &f) {
    std::vector<call> v;
    for (const call_rec &r : f.calls) {
        const bool four = r.addr == game::F_06060EA2 || r.addr == game::F_060620D0;
        const bool three = four || r.addr == game::F_060609EE || r.addr == game::F_06060A58 ||
                           r.addr == game::F_06063B00 || r.addr == game::F_06061778;
        v.push_back({r.addr, r.r[4], r.r[5], three ? r.r[6] : 0, four ? r.r[7] : 0, r.pr});
    }
    return v;
}
void PrintTo(const call &c, std::ostream *os) {
    *os << gt_hex(c.addr) << "(" << gt_hex(c.r4) << ", " << gt_hex(c.r5) << ", " << gt_hex(c.r6) << ", "
        << gt_hex(c.r7) << ") -> " << gt_hex(c.pr);
}

TEST(St171Entry, LoadsColoursMusicHooksInOrder) {
    struct row {
        const char *name;
        uint32_t at, base, grow;
    };
    const row rows[] = {
        {"the dispatcher's arguments", 0x00258000, 0x220, 0x1000},
        {"another place and colour base", 0x00200000, 0x300, 0x240},
        {"a failed load (nothing loaded) is not noticed", 0x00258000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st171_module};
        entry_stubs(f, w.grow);
        f.c.r[4] = w.at;
        f.c.r[5] = w.base;
        f.run(0x06098000);
        const uint32_t b = w.base, d = DIR_WORDS, S = SH2_SENTINEL_PR;
        std::vector<call> want = {
            {game::F_060609EE, st171::SPRITE_NAME, st171::SPRITE_DATA, st171::COLOURS, 0, 0x06098020},
            {game::F_06060A58, st171::BG_NAME, st171::MAP_NAME, 0x25E50000, 0, 0x0609802C},
            {game::F_06060EA2, 0x060F0000, 352, 300, 48, 0x0609803A},
            {game::F_06060DFE, w.at, 8, 0, 0, 0x06098042},
            {game::F_06060DFE, w.at + 8 * w.grow, 11, 0, 0, 0x06098048},
            {game::F_06060DFE, w.at + 19 * w.grow, 52, 0, 0, 0x0609804E},
            // Kind 8 from directory entries 44 and 45, kind 11 from 80 and 81, kind 52 from 70 and 71.
            {game::F_06063B00, d + 0x2C00, b + 0x400, 15, 0, 0x06098060},
            {game::F_06063B00, d + 0x2D00, b + 0x410, 15, 0, 0x0609806E},
            {game::F_060620D0, 8, b, b + 16, 0, 0x0609807C},
            {game::F_06063B00, d + 0x5000, b + 0x420, 15, 0, 0x0609808A},
            {game::F_06063B00, d + 0x5100, b + 0x430, 15, 0, 0x06098096},
            {game::F_060620D0, 11, b + 32, b + 48, 0, 0x060980A2},
            {game::F_06063B00, d + 0x4600, b + 0x440, 15, 0, 0x060980B0},
            {game::F_06063B00, d + 0x4700, b + 0x450, 15, 0, 0x060980BC},
            {game::F_060620D0, 52, b + 64, b + 80, 0, 0x060980C8},
            {k0::F_06008714, 4, 15, 0, 0, 0x060980D0},
            {game::F_06061778, st171::EMPTY_STEP, st171::PLACEMENT, st171::MESSAGES, 0, S},
        };
        EXPECT_EQ(calls_of(f), want);
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "06099470");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "060A2E84");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "06098174");
        const call_rec &last = f.calls.back();
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(last.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
    }
}

// The palettes are read from the directory at each call (the loads fill it), and the hooks are written
// after the music and before GAME.BIN's system tasks start.
TEST(St171Entry, DirectoryReadAtTheCallHooksAfterTheMusic) {
    guest_fixture f{&st171_module};
    entry_stubs(f, 0x1000);
    f.stub(game::F_06060DFE, [&](sh2_ctx &c) {
        if (c.r[5] == 52) f.put32(game::RES_DIR + 16 * 70 + 12, 0x06071234);  // the last load fills it
        c.r[0] = c.r[4] + 0x100;
    });
    f.put32(game::STAGE_ACTOR_ROUTINE, 0x12345678);
    uint32_t at_music = 0;
    std::vector<uint32_t> at_tasks;
    f.stub(k0::F_06008714, [&](sh2_ctx &) { at_music = f.get32(game::STAGE_ACTOR_ROUTINE); });
    f.stub(game::F_06061778, [&](sh2_ctx &) {
        for (uint32_t a : {game::STAGE_ACTOR_ROUTINE, game::STAGE_SUBTASK_TABLE, game::STAGE_FRAME_HOOK})
            at_tasks.push_back(f.get32(a));
    });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0;
    f.run(0x06098000);
    EXPECT_EQ(gt_hex(calls_to(f, game::F_06063B00).at(4).r[4]), "06071234");
    EXPECT_EQ(gt_hex(at_music), "12345678");
    EXPECT_EQ(at_tasks, (std::vector<uint32_t>{0x06098174, 0x060A2E84, 0x06099470}));
}

}  // namespace
