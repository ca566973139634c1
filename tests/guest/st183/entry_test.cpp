// The stage entry: the sprite characters, the background and screen set-up, five kinds' resources back
// to back, their palettes from the resource directory and their colour numbers from the colour base,
// the music, the dimming level and the hooks, then the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/module.h"
#include "guest/st183/st183.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the routine at 0x06098000 in a guest_fixture with stubs in place of its callees, so the
// tests judge it by the calls it makes and the words it stores. The load address goes in through
// R4 and the colour base through R5. The first test computes the whole expected call list from
// those two values and compares it with what calls_of extracts from the recording. The second uses
// stubs that read guest memory while they are being called, because the final memory alone cannot
// show whether a store came before or after a call.
constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// The calls of one run as {address, R4, R5, R6, R7} (R6 and R7 where the callee reads them).
struct call {
    uint32_t addr, r4, r5, r6, r7;
    bool operator==(const call &) const = default;
};
std::vector<call> calls_of(const guest_fixture &f) {
    std::vector<call> v;
    for (const call_rec &r : f.calls) {
        // Registers a callee does not take hold leftovers, so they are recorded as 0 and the
        // expected lists must have 0 there too. F_060620D0 keeps R6 and R7, F_06063B00 keeps only
        // R6, and F_06060DFE keeps neither.
        const bool four = r.addr == game::F_06060EA2 || r.addr == game::F_060620D0;
        const bool three = four || r.addr == game::F_060609EE || r.addr == game::F_06060A58 ||
                           r.addr == game::F_06063B00 || r.addr == game::F_06061778;
        v.push_back({r.addr, r.r[4], r.r[5], three ? r.r[6] : 0, four ? r.r[7] : 0});
    }
    return v;
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// call; without it a failed comparison would not show the calls in hex.
void PrintTo(const call &c, std::ostream *os) {
    *os << gt_hex(c.addr) << "(" << gt_hex(c.r4) << ", " << gt_hex(c.r5) << ", " << gt_hex(c.r6) << ", "
        << gt_hex(c.r7) << ")";
}

TEST(St183Entry, LoadsColoursMusicHooksInOrder) {
    struct row {
        const char *name;
        uint32_t at, base, grow;
    };
    const row rows[] = {
        {"colour base 0: kind 52's banks at 1152 and 1168", 0x00258000, 0, 0x1000},
        {"another place and colour base", 0x00200000, 0x300, 0x240},
        {"a failed load (nothing loaded) is not noticed", 0x00258000, 0x20, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st183_module};
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714, game::F_06061778})
            f.stub(a);
        // The load stub returns an end address that depends on the kind, so a wrong start address
        // shows up in the next call. With grow 0x1000, kind 10 at 0x00258000 ends at 0x00262000,
        // and kind 14 then ends at 0x00270000. With grow 0 all five loads get the same address.
        f.stub(game::F_06060DFE, [&w](sh2_ctx &c) { c.r[0] = c.r[4] + w.grow * c.r[5]; });
        // Each 16-byte entry gets its own value, so a palette call's R4 tells which entry was
        // read: entry 28 gives 0x06071C00.
        for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
        f.put16(game::DIM_LEVEL, 0x1234);
        f.c.r[4] = w.at;
        f.c.r[5] = w.base;
        f.run(0x06098000);
        const uint32_t b = w.base, d = DIR_WORDS;
        std::vector<call> want = {
            {game::F_060609EE, 0x060A07D9, 0x060A14C4, 0x060A12C4, 0},
            {game::F_06060A58, 0x060A07C4, 0x060A07CD, 0x25E50000, 0},
            {game::F_06060EA2, 0x060F0000, 320, 100, 8},
        };
        uint32_t at = w.at;
        for (uint32_t kind : {10u, 14u, 15u, 11u, 52u}) {  // each load starts where the last one ended
            want.push_back({game::F_06060DFE, at, kind, 0, 0});
            at += kind * w.grow;
        }
        // Kind 10 (entries 28, 29), 14 (62, 63), 15 (17 + 160, 18), 11 (80, 81), 52 (70, 71).
        const std::vector<call> rest = {
            {game::F_06063B00, d + 0x1C00, b + 0x400, 15, 0},
            {game::F_06063B00, d + 0x1D00, b + 0x410, 15, 0},
            {game::F_060620D0, 10, b, b + 16, 0},
            {game::F_06063B00, d + 0x3E00, b + 0x420, 15, 0},
            {game::F_06063B00, d + 0x3F00, b + 0x430, 15, 0},
            {game::F_060620D0, 14, b + 32, b + 48, 0},
            {game::F_06063B00, d + 0x1100 + 160, b + 0x440, 15, 0},
            {game::F_06063B00, d + 0x1200, b + 0x450, 15, 0},
            {game::F_060620D0, 15, b + 64, b + 80, 0},
            {game::F_06063B00, d + 0x5000, b + 0x460, 15, 0},
            {game::F_06063B00, d + 0x5100, b + 0x470, 15, 0},
            {game::F_060620D0, 11, b + 96, b + 112, 0},
            {game::F_06063B00, d + 0x4600, b + 1152, 15, 0},
            {game::F_06063B00, d + 0x4700, b + 1168, 15, 0},
            {game::F_060620D0, 52, b + 128, b + 144, 0},
            {k0::F_06008714, 12, 15, 0, 0},
            {game::F_06061778, 0x060A07B8, 0x060A1A78, 0x060A129C, 0},
        };
        // The colour numbers given to F_06063B00 lie 0x400 above those given to F_060620D0: for
        // kind 52, b + 1152 against b + 128.
        want.insert(want.end(), rest.begin(), rest.end());
        EXPECT_EQ(calls_of(f), want);
        EXPECT_EQ(gt_hex(f.get16(game::DIM_LEVEL)), "0000FFA0");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "060994E4");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "060A19B4");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "060981E8");
        // The recording holds the registers as they were at the call, so the sentinel in PR means
        // the routine left by a jump, with its own return address already restored.
        const call_rec &last = f.calls.back();
        EXPECT_EQ(gt_hex(last.pr), gt_hex(SH2_SENTINEL_PR)) << "the system tasks return to the caller";
        EXPECT_EQ(gt_hex(last.r[15]), gt_hex(f.entry.r[15])) << "the frame and the pushed R4 gone";
        // Control does not come back after that jump, so the saved registers have to be restored
        // before it.
        for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(last.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
    }
}

// The hooks are written after the music, the dimming level first, and before the system tasks start.
TEST(St183Entry, HooksAfterTheMusic) {
    guest_fixture f{&st183_module};
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, game::F_06060DFE})
        f.stub(a);
    // Marker values that the run must replace; finding them during the music call proves the
    // stores had not happened yet.
    f.put32(game::STAGE_ACTOR_ROUTINE, 0x12345678);
    f.put16(game::DIM_LEVEL, 0x1234);
    uint32_t at_music = 0, dim_at_music = 0;
    std::vector<uint32_t> at_tasks;
    f.stub(k0::F_06008714, [&](sh2_ctx &) {
        at_music = f.get32(game::STAGE_ACTOR_ROUTINE);
        dim_at_music = f.get16(game::DIM_LEVEL);
    });
    f.stub(game::F_06061778, [&](sh2_ctx &) {
        for (uint32_t a : {game::STAGE_ACTOR_ROUTINE, game::STAGE_SUBTASK_TABLE, game::STAGE_FRAME_HOOK})
            at_tasks.push_back(f.get32(a));
    });
    f.run(0x06098000);
    EXPECT_EQ(gt_hex(at_music), "12345678");
    EXPECT_EQ(dim_at_music, 0x1234u);
    // The order follows the stub's loop, and a second call of the stub would make the vector
    // longer.
    EXPECT_EQ(at_tasks, (std::vector<uint32_t>{0x060981E8, 0x060A19B4, 0x060994E4}));
}

}  // namespace
