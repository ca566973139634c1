// The stage entry: its loaders, the four kinds' resources back to back, their colour banks from the
// resource directory and their colour words from the colour base, the music, then the hooks and the jump
// to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"

namespace {

constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// The loaders stubbed: each resource R5 ends `grow` x R5 past its start R4.
void entry_stubs(guest_fixture &f, uint32_t grow) {
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060E5C, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    f.stub(game::F_06060DFE, [grow](sh2_ctx &c) { c.r[0] = c.r[4] + grow * c.r[5]; });
    f.stub(game::F_06061778);
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
}

// The calls of one run as {address, R4, R5, R6, R7, return point}.
struct call {
    uint32_t addr, r4, r5, r6, r7, pr;
    bool operator==(const call &) const = default;
};
std::vector<call> calls_of(const guest_fixture &f) {
    std::vector<call> v;
    for (const call_rec &r : f.calls) {
        const bool four = r.addr == game::F_06060E5C || r.addr == game::F_060620D0;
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

TEST(St231Entry, LoadsColoursMusicHooksInOrder) {
    struct row {
        const char *name;
        uint32_t at, base, grow;
    };
    const row rows[] = {
        {"the dispatcher's values", 0x00258000, 0x220, 0x1000},
        {"another place and colour base", 0x00200000, 0x300, 0x240},
        {"a failed load (nothing loaded) is not noticed", 0x00258000, 0x220, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st231_module};
        entry_stubs(f, w.grow);
        f.c.r[4] = w.at;
        f.c.r[5] = w.base;
        f.run(st231::F_06098000);
        const uint32_t b = w.base, d = DIR_WORDS;
        std::vector<call> want = {
            {game::F_060609EE, st231::SPRITE_NAME, st231::SPRITE_DATA, st231::COLOURS, 0, 0x0609801E},
            {game::F_06060A58, st231::BG_NAME, st231::MAP_NAME, 0x25E08000, 0, 0x0609802A},
            {game::F_06060E5C, st231::SCREEN_FILE, 384, 150, 0, 0x06098036},
        };
        uint32_t at = w.at, ret = 0x0609803E;
        for (uint32_t kind : {35u, 45u, 25u, 30u}) {
            want.push_back({game::F_06060DFE, at, kind, 0, 0, ret});
            at += kind * w.grow;
            ret += 6;
        }
        // Directory entries 15 and 16 (+32, +96), 54, 43 (+160) and 26 (+160, +96).
        const std::vector<call> rest = {
            {game::F_06063B00, d + 0x0F00 + 32, b + 0x400, 15, 0, 0x06098068},
            {game::F_06063B00, d + 0x0F00 + 96, b + 0x410, 31, 0, 0x06098076},
            {game::F_06063B00, d + 0x1000 + 32, b + 0x430, 15, 0, 0x06098088},
            {game::F_06063B00, d + 0x1000 + 96, b + 0x440, 31, 0, 0x06098096},
            {game::F_060620D0, 35, b, b + 48, 0, 0x060980A4},
            {game::F_06063B00, d + 0x3600, b + 0x460, 31, 0, 0x060980B2},
            {game::F_060620D0, 45, b + 0x60, 0, 0, 0x060980BC},
            {game::F_06063B00, d + 0x2B00 + 160, b + 0x480, 15, 0, 0x060980CE},
            {game::F_060620D0, 25, b + 0x80, 0, 0, 0x060980D8},
            {game::F_06063B00, d + 0x1A00 + 160, b + 0x490, 15, 0, 0x060980EE},
            {game::F_06063B00, d + 0x1A00 + 96, b + 0x4A0, 15, 0, 0x060980FC},
            {game::F_060620D0, 30, b + 0x90, 0, 0, 0x06098106},
            {k0::F_06008714, 18, 15, 0, 0, 0x0609810E},
            {game::F_06061778, st231::EMPTY_STEP, st231::PLACEMENT, st231::MESSAGES, 0, SH2_SENTINEL_PR},
        };
        want.insert(want.end(), rest.begin(), rest.end());
        EXPECT_EQ(calls_of(f), want);
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "060994B0");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "0609EA9C");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "060981B4");
        const call_rec &last = f.calls.back();
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(last.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
    }
}

// The hooks are written after the music, in their order, before GAME.BIN's system tasks start.
TEST(St231Entry, HooksAfterTheMusicBeforeTheSystemTasks) {
    guest_fixture f{&st231_module};
    entry_stubs(f, 0x1000);
    f.put32(game::STAGE_ACTOR_ROUTINE, 0x12345678);
    uint32_t at_music = 0;
    std::vector<uint32_t> at_tasks;
    f.stub(k0::F_06008714, [&](sh2_ctx &) { at_music = f.get32(game::STAGE_ACTOR_ROUTINE); });
    f.stub(game::F_06061778, [&](sh2_ctx &) {
        for (uint32_t a : {game::STAGE_ACTOR_ROUTINE, game::STAGE_SUBTASK_TABLE, game::STAGE_FRAME_HOOK})
            at_tasks.push_back(f.get32(a));
    });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(st231::F_06098000);
    EXPECT_EQ(gt_hex(at_music), "12345678");
    EXPECT_EQ(at_tasks, (std::vector<uint32_t>{0x060981B4, 0x0609EA9C, 0x060994B0}));
}

// The interpreted routine past the last entry has no row.
TEST(St231Entry, InterpretedRoutineHasNoRow) {
    for (int n = 0; n < st231_func_count; ++n) EXPECT_NE(st231_funcs[n].addr, st231::EMPTY_STEP);
}

}  // namespace
