// The stage entry: its loaders, resource 1 only when no player slot is marked 1, the extra palette file
// and resource 50 behind it, the colour copies, the colours and kind parameters of kinds 10 and 8 from
// the colour base, the music before the hooks, the hooks, and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st082/st082.h"
#include "st082_rig.h"

namespace {

constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// The loaders stubbed: each resource R5 ends `grow` x R5 past its start R4; the extra file is `extra`
// bytes long and its first word is 0x40.
void entry_stubs(guest_fixture &f, uint32_t grow, uint32_t extra) {
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714, k0::F_06009908})
        f.stub(a);
    f.stub(game::F_06060DFE, [grow](sh2_ctx &c) { c.r[0] = c.r[4] + grow * c.r[5]; });
    f.stub(k0::F_06009124, [extra](sh2_ctx &c) { c.r[0] = extra; });
    f.stub(game::F_06061778);
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
    f.put32(st082::EXTRA_FILE, 0x40);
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
                           r.addr == game::F_06063B00 || r.addr == k0::F_06009908 ||
                           r.addr == game::F_06061778;
        v.push_back({r.addr, r.r[4], r.r[5], three ? r.r[6] : 0, four ? r.r[7] : 0});
    }
    return v;
}
void PrintTo(const call &c, std::ostream *os) {
    *os << gt_hex(c.addr) << "(" << gt_hex(c.r4) << ", " << gt_hex(c.r5) << ", " << gt_hex(c.r6) << ", "
        << gt_hex(c.r7) << ")";
}

TEST(St082Entry, LoadsColoursMusicHooksInOrder) {
    struct row {
        const char *name;
        int8_t slot1, slot2;  // the status bytes of player slots 1 and 2
        uint32_t base, grow, at, extra;
        bool first;  // resource 1 and its colours
    };
    const row rows[] = {
        {"neither slot is 1: resource 1 first", 0, 0, 544, 0x1000, 0x00258000, 291, true},
        {"0x81 is not 1", (int8_t)0x81, 2, 0x220, 0x2000, 0x00200000, 0x1000, true},
        {"slot 1 is 1", 1, 0, 544, 0x1000, 0x00258000, 16, false},
        {"slot 2 is 1", 0, 1, 0x220, 0x3000, 0x00200000, 15, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st082_module};
        entry_stubs(f, w.grow, w.extra);
        f.put8(k0::STORY_PARTY + 1, (uint8_t)w.slot1);
        f.put8(k0::STORY_PARTY + 2, (uint8_t)w.slot2);
        f.put32(game::DIM_LEVEL, 0x11223344);
        f.c.r[4] = w.at;
        f.c.r[5] = w.base;
        f.run(0x06098000);
        const uint32_t c = w.base, d = DIR_WORDS;
        std::vector<call> want = {
            {game::F_060609EE, st082::SPRITE_NAME, st082::SPRITE_DATA, st082::COLOURS, 0},
            {game::F_06060A58, st082::BG_NAME, st082::MAP_NAME, 0x25E54000, 0},
            {game::F_06060EA2, st082::SCREEN_FILE, 0x150, 0x160, 48},
        };
        uint32_t at10 = w.at;
        if (w.first) {
            at10 = w.at + w.grow;
            want.push_back({game::F_06060DFE, w.at, 1, 0, 0});
            want.push_back({game::F_06063B00, d + 0x200, 0x560, 15, 0});
            want.push_back({game::F_06063B00, d + 0x300, 0x570, 15, 0});
            want.push_back({game::F_060620D0, 1, 0x160, 0x170, 0});
        }
        const uint32_t at8 = at10 + 10 * w.grow, res50 = st082::EXTRA_FILE + (w.extra & ~15u);
        const std::vector<call> rest = {
            {game::F_06060DFE, at10, 10, 0, 0},
            {game::F_06060DFE, at8, 8, 0, 0},
            {k0::F_06009124, st082::EXTRA_NAME, st082::EXTRA_FILE, 0, 0},
            {game::F_06060DFE, res50, 50, 0, 0},
            {game::F_060620D0, 50, 0x300, 0, 0},
            {k0::F_06009908, 0x0602B83C, st082::EXTRA_FILE + 0x40, 256, 0},
            {k0::F_06009908, 0x0602BA3C, 0x0602AA3C, 256, 0},
            {game::F_06063B00, d + 0x1C00, 0x400 + c, 15, 0},
            {game::F_06063B00, d + 0x1D00, 0x410 + c, 15, 0},
            {game::F_060620D0, 10, c, c + 16, 0},
            {game::F_06063B00, d + 0x2C00, 0x420 + c, 15, 0},
            {game::F_06063B00, d + 0x2D00, 0x430 + c, 15, 0},
            {game::F_060620D0, 8, c + 32, c + 48, 0},
            {k0::F_06008714, 19, 15, 0, 0},
            {game::F_06061778, st082::EMPTY_STEP, st082::PLACEMENT, st082::MESSAGES, 0},
        };
        want.insert(want.end(), rest.begin(), rest.end());
        EXPECT_EQ(calls_of(f), want);
        // The hooks, the halfword with a 16-bit store.
        EXPECT_EQ(gt_hex(f.get32(game::DIM_LEVEL)), "FFB03344");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "060994E4");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "060A86D8");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "060981E8");
        const call_rec &last = f.calls.back();
        EXPECT_EQ(gt_hex(last.pr), gt_hex(SH2_SENTINEL_PR)) << "the system tasks return to the caller";
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(last.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
    }
}

// The hooks are written after the music, so a music service that reads them sees the old values.
TEST(St082Entry, HooksAfterTheMusic) {
    guest_fixture f{&st082_module};
    entry_stubs(f, 0x1000, 0x100);
    f.put32(game::STAGE_ACTOR_ROUTINE, 0x12345678);
    uint32_t seen = 0;
    f.stub(k0::F_06008714, [&](sh2_ctx &) { seen = f.get32(game::STAGE_ACTOR_ROUTINE); });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 544;
    f.run(0x06098000);
    EXPECT_EQ(gt_hex(seen), "12345678");
}

}  // namespace
