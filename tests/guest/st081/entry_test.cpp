// The stage entry: its loaders, the four stage kinds' resources back to back, their colours and kind
// parameters, the music before the hooks, the hooks, and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st081/st081.h"
#include "st081_rig.h"

namespace {

// The loaders stubbed: each resource R5 ends `grow` x R5 past its start R4; the fourth word of each
// directory entry k is 0x06070000 + 0x100 k.
void entry_stubs(guest_fixture &f, uint32_t grow) {
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714, game::F_06060DA8})
        f.stub(a);
    f.stub(game::F_06060DFE, [grow](sh2_ctx &c) { c.r[0] = c.r[4] + grow * c.r[5]; });
    f.stub(game::F_06061778);
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, 0x06070000 + 0x100 * k);
}

// The calls of one run as {address, R4, R5, R6, R7, return point}.
struct call {
    uint32_t addr, r4, r5, r6, r7, ret;
    bool operator==(const call &) const = default;
};
std::vector<call> calls_of(const guest_fixture &f) {
    std::vector<call> v;
    for (const call_rec &r : f.calls) {
        const bool four = r.addr == game::F_06060EA2 || r.addr == game::F_060620D0;
        v.push_back({r.addr, r.r[4], r.r[5], r.r[6], four ? r.r[7] : 0, r.pr});
    }
    return v;
}
void PrintTo(const call &c, std::ostream *os) {
    *os << gt_hex(c.addr) << "(" << gt_hex(c.r4) << ", " << gt_hex(c.r5) << ", " << gt_hex(c.r6) << ", "
        << gt_hex(c.r7) << ") -> " << gt_hex(c.ret);
}

TEST(St081Entry, LoadsColoursMusicHooksInOrder) {
    struct row {
        const char *name;
        uint32_t base, grow, at;
    };
    const row rows[] = {
        {"GAME.BIN's values: colour base 544", 544, 0x1000, 0x00258000},
        {"colour base 0, larger files move the later ones", 0, 0x3000, 0x00200000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st081_module};
        entry_stubs(f, w.grow);
        f.put32(game::DIM_LEVEL, 0x11223344);
        f.c.r[4] = w.at;
        f.c.r[5] = w.base;
        f.run(0x06098000);
        const uint32_t c = w.base, p1 = w.at + 24 * w.grow, p2 = p1 + 15 * w.grow, p3 = p2 + 20 * w.grow;
        const uint32_t d = 0x06070000;
        const std::vector<call> want = {
            {game::F_060609EE, st081::SPRITE_NAME, st081::SPRITE_DATA, st081::COLOURS, 0, 0x0609801A},
            {game::F_06060A58, st081::BG_NAME, st081::MAP_NAME, 0x25E54000, 0, 0x06098026},
            {game::F_06060EA2, st081::SCREEN_FILE, 0x150, 0x160, 48, 0x06098034},
            {game::F_06060DFE, w.at, 24, f.calls[3].r[6], 0, 0x0609803E},
            {game::F_06060DFE, p1, 15, f.calls[4].r[6], 0, 0x06098044},
            {game::F_06060DFE, p2, 20, f.calls[5].r[6], 0, 0x0609804A},
            {game::F_06060DA8, p3, 1, 10, 0, 0x06098054},
            {game::F_06063B00, d + 0x2900, 1024 + c, 15, 0, 0x06098060},
            {game::F_06063B00, d + 0x2A00, 1040 + c, 15, 0, 0x06098064},
            {game::F_060620D0, 24, c, c + 16, 0, 0x06098068},
            {game::F_06063B00, d + 0x1100 + 0x20, 1056 + c, 15, 0, 0x06098070},
            {game::F_06063B00, d + 0x1200, 1072 + c, 15, 0, 0x06098074},
            {game::F_060620D0, 15, c + 32, c + 48, 0, 0x06098078},
            {game::F_06063B00, d + 0x1300, 1088 + c, 15, 0, 0x06098080},
            {game::F_06063B00, d + 0x1400, 1104 + c, 15, 0, 0x06098084},
            {game::F_060620D0, 20, c + 64, c + 80, 0, 0x06098088},
            {game::F_06063B00, d + 0x1C00, 1120 + c, 15, 0, 0x06098090},
            {game::F_06063B00, d + 0x1D00, 1136 + c, 15, 0, 0x06098094},
            {game::F_060620D0, 10, c + 96, c + 112, 0, 0x06098098},
            {k0::F_06008714, 8, 15, f.calls[19].r[6], 0, 0x060980A4},
            {game::F_06061778, st081::EMPTY_STEP, st081::PLACEMENT, st081::MESSAGES, 0, SH2_SENTINEL_PR},
        };
        ASSERT_EQ(f.calls.size(), want.size());
        EXPECT_EQ(calls_of(f), want);
        // The hooks, the halfword with a 16-bit store; all of them before the system tasks.
        EXPECT_EQ(gt_hex(f.get32(game::DIM_LEVEL)), "FFB03344");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "060994B4");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "060A16FC");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "060981B8");
        const call_rec &last = f.calls.back();
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(last.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
    }
}

// The hooks are written after the music, so a music service that reads them sees the old values.
TEST(St081Entry, HooksAfterTheMusic) {
    guest_fixture f{&st081_module};
    entry_stubs(f, 0x1000);
    f.put32(game::STAGE_ACTOR_ROUTINE, 0x12345678);
    uint32_t seen = 0;
    f.stub(k0::F_06008714, [&](sh2_ctx &) { seen = f.get32(game::STAGE_ACTOR_ROUTINE); });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 544;
    f.run(0x06098000);
    EXPECT_EQ(gt_hex(seen), "12345678");
}

}  // namespace
