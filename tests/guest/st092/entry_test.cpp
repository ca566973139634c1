// The stage entry: its loaders, the companion's resource unless slot 1 or 2 holds status 1, the stage
// kinds' resources back to back, their colour banks from the resource directory and their colour words
// from the colour base, the music, then the hooks and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st092/st092.h"
#include "runtime.h"

namespace {

constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// The loaders stubbed: each resource R5 ends `grow` x (R5 + 1) past its start R4 (the companion's
// loader likewise, by R6).
void entry_stubs(guest_fixture &f, uint32_t grow) {
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714, game::F_06061778})
        f.stub(a);
    // The end address differs for each resource, so a wrong order or a wrong start shows up in the
    // next call's R4. With grow 0x1000, kind 10 ends 0xB000 past its start. With grow 0 the end
    // equals the start, which stands for a failed load.
    f.stub(game::F_06060DFE, [grow](sh2_ctx &c) { c.r[0] = c.r[4] + grow * (c.r[5] + 1); });
    f.stub(game::F_06060DA8, [grow](sh2_ctx &c) { c.r[0] = c.r[4] + grow * (c.r[6] + 1); });
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
}

// The calls of one run as {address, R4, R5, R6, R7}.
struct call {
    uint32_t addr, r4, r5, r6, r7;
    bool operator==(const call &) const = default;
};
// Registers that are not arguments of the called routine are recorded as 0. Otherwise leftover
// values in R6 or R7 would make the comparison fail.
std::vector<call> calls_of(const guest_fixture &f) {
    std::vector<call> v;
    for (const call_rec &r : f.calls) {
        const bool four = r.addr == game::F_06060EA2 || r.addr == game::F_060620D0;
        const bool three = four || r.addr == game::F_060609EE || r.addr == game::F_06060A58 ||
                           r.addr == game::F_06063B00 || r.addr == game::F_06061778 ||
                           r.addr == game::F_06060DA8;
        v.push_back({r.addr, r.r[4], r.r[5], three ? r.r[6] : 0, four ? r.r[7] : 0});
    }
    return v;
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// call. It makes a failed comparison print readable addresses.
void PrintTo(const call &c, std::ostream *os) {
    *os << gt_hex(c.addr) << "(" << gt_hex(c.r4) << ", " << gt_hex(c.r5) << ", " << gt_hex(c.r6) << ", "
        << gt_hex(c.r7) << ")";
}

TEST(St092Entry, LoadsColoursMusicHooksInOrder) {
    struct row {
        const char *name;
        uint8_t slot1, slot2;
        bool companion;  // the companion's resource and colours
        uint32_t at, base, grow;
    };
    // The value 0x81 shows that the whole status byte is compared with 1, since its low bits alone
    // would match. Either slot holding 1 is enough to leave the companion out.
    const row rows[] = {
        {"slot 1 holds status 1: no companion", 1, 0, false, 0x00258000, 0x220, 0x1000},
        {"slot 2 holds status 1: no companion", 0x81, 1, false, 0x00258000, 0x220, 0x1000},
        {"both negative: the companion first", 0x81, 0x81, true, 0x00258000, 0x220, 0x1000},
        {"both 0, another place and base", 0, 0, true, 0x00200000, 0x300, 0x240},
        {"status 2 is not 1; a failed load is not noticed", 2, 2, true, 0x00258000, 0x220, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st092_module};
        entry_stubs(f, w.grow);
        f.put8(k0::STORY_PARTY + 1, w.slot1);
        f.put8(k0::STORY_PARTY + 2, w.slot2);
        // This word and the three hooks start with values the entry does not write, so the checks
        // after the run prove that it stored them.
        f.put16(game::CAMERA + 418, 0xBEEF);
        for (uint32_t a : {game::STAGE_ACTOR_ROUTINE, game::STAGE_SUBTASK_TABLE, game::STAGE_FRAME_HOOK})
            f.put32(a, 0x12345678);
        f.c.r[4] = w.at;
        f.c.r[5] = w.base;
        f.run(0x06098000);
        const uint32_t p = w.base, d = DIR_WORDS;
        std::vector<call> want = {
            {game::F_060609EE, st092::SPRITE_NAME, st092::SPRITE_DATA, st092::COLOURS, 0},
            {game::F_06060A58, st092::BG_NAME, st092::MAP_NAME, 0x25E43000, 0},
            {game::F_06060EA2, st092::SCREEN_FILE, 0x158, 0xC8, 32},
        };
        uint32_t at = w.at;
        if (w.companion) {
            // The companion's colours come from directory entries 2 and 3 and go to fixed places.
            // They do not move with the base in R5, as the row with base 0x300 shows.
            const std::vector<call> comp = {
                {game::F_06060DA8, at, 0, 1, 0},
                {game::F_06063B00, d + 0x200, 0x560, 15, 0},
                {game::F_06063B00, d + 0x300, 0x570, 15, 0},
                {game::F_060620D0, 1, 0x160, 0x170, 0},
            };
            want.insert(want.end(), comp.begin(), comp.end());
            at += 2 * w.grow;
        }
        // Each resource starts where the one before ended. In the first row the kinds start at
        // 0x258000, 0x263000, 0x27F000 and 0x29C000; with the companion loaded first, the same row
        // would begin at 0x25A000.
        for (uint32_t kind : {10u, 27u, 28u, 29u}) {
            want.push_back({game::F_06060DFE, at, kind, 0, 0});
            at += (kind + 1) * w.grow;
        }
        // Directory entries 28/29, 35, 76 and 69.
        const std::vector<call> rest = {
            {game::F_06063B00, d + 0x1C00, p + 0x400, 15, 0},
            {game::F_06063B00, d + 0x1D00, p + 0x410, 15, 0},
            {game::F_060620D0, 10, p, p + 0x10, 0},
            {game::F_06063B00, d + 0x2300, p + 0x420, 15, 0},
            {game::F_060620D0, 27, p + 0x20, 0, 0},
            {game::F_06063B00, d + 0x4C00, p + 0x430, 15, 0},
            {game::F_060620D0, 28, p + 0x30, 0, 0},
            {game::F_06063B00, d + 0x4500, p + 0x440, 15, 0},
            {game::F_060620D0, 29, p + 0x40, 0, 0},
            {k0::F_06008714, 15, 15, 0, 0},
            {game::F_06061778, st092::EMPTY_STEP, st092::PLACEMENT, st092::MESSAGES, 0},
        };
        want.insert(want.end(), rest.begin(), rest.end());
        // The whole list is compared, so an extra, missing or reordered call fails as well as a
        // wrong argument.
        EXPECT_EQ(calls_of(f), want);
        EXPECT_EQ(f.get16(game::CAMERA + 418), 50u);
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "060994B8");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "060A2DE8");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "060981BC");
        // The last call is a jump out of the entry. The return address must already be the
        // caller's, and R8 to R15, the stack pointer among them, must be restored before it.
        const call_rec &last = f.calls.back();
        EXPECT_EQ(gt_hex(last.pr), gt_hex(SH2_SENTINEL_PR)) << "the system tasks return to the caller";
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(last.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
        EXPECT_EQ(gt_hex(last.r[0]), "06095B68");
        EXPECT_EQ(gt_hex(last.r[1]), "060A2DE8");
        EXPECT_EQ(gt_hex(last.r[2]), "06095B64");
        EXPECT_EQ(gt_hex(last.r[3]), "06061778");
    }
}

// The hooks are written after the music and before GAME.BIN's system tasks start.
TEST(St092Entry, HooksAfterTheMusicBeforeTheSystemTasks) {
    guest_fixture f{&st092_module};
    entry_stubs(f, 0x1000);
    f.put32(game::STAGE_ACTOR_ROUTINE, 0x12345678);
    uint32_t at_music = 0;
    std::vector<uint32_t> at_tasks;
    // This replaces the plain stub set by entry_stubs. Memory is sampled while the call runs,
    // because the final state cannot tell in which order the hooks and the calls came.
    f.stub(k0::F_06008714, [&](sh2_ctx &) { at_music = f.get32(game::STAGE_ACTOR_ROUTINE); });
    f.stub(game::F_06061778, [&](sh2_ctx &) {
        for (uint32_t a : {game::STAGE_ACTOR_ROUTINE, game::STAGE_SUBTASK_TABLE, game::STAGE_FRAME_HOOK})
            at_tasks.push_back(f.get32(a));
    });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(0x06098000);
    // The starting value still in place shows that the actor routine had not been stored when the
    // music call ran. A music stub that did not run would leave 0 here and fail too.
    EXPECT_EQ(gt_hex(at_music), "12345678");
    EXPECT_EQ(at_tasks, (std::vector<uint32_t>{0x060981BC, 0x060A2DE8, 0x060994B8}));
}

}  // namespace
