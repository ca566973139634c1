// The stage entry: its loaders, the six kinds' resources back to back, their colour banks from the
// resource directory and their colour words from the colour cursor, the music, then the hooks and the
// jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"

namespace {

// The spacing of 0x100 keeps each entry's address recognisable in the recorded calls, even with an
// offset of 96 added: entry 28 gives 0x06071C00, and entry 17 plus 96 gives 0x06071160.
constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// The loaders stubbed: each resource R5 ends `grow` x R5 past its start R4.
void entry_stubs(guest_fixture &f, uint32_t grow) {
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060E5C, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    // R5 is the kind number, so each load ends at a different distance and a skipped or swapped
    // kind shifts the later start addresses. With grow 0x1000, kind 10 loaded at 0x00258000
    // returns 0x00262000.
    f.stub(game::F_06060DFE, [grow](sh2_ctx &c) { c.r[0] = c.r[4] + grow * c.r[5]; });
    f.stub(game::F_06061778);
    // Directory entries are 16 bytes apart and the word at +12 is the one filled in. 96 entries
    // are enough for the highest index expected below, 76.
    for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
}

// The calls of one run as {address, R4, R5, R6, R7}.
struct call {
    uint32_t addr, r4, r5, r6, r7;
    // Memberwise equality lets one EXPECT_EQ on the vectors check the arguments, the order and the
    // number of calls together.
    bool operator==(const call &) const = default;
};
std::vector<call> calls_of(const guest_fixture &f) {
    std::vector<call> v;
    for (const call_rec &r : f.calls) {
        // R6 and R7 are compared only for the routines listed here and read as 0 for the others,
        // so leftover register contents cannot fail the test. A 0 expected for F_060620D0 is
        // therefore a real argument, while the last 0 in an F_06063B00 row is just the mask.
        const bool four = r.addr == game::F_06060E5C || r.addr == game::F_060620D0;
        const bool three = four || r.addr == game::F_060609EE || r.addr == game::F_06060A58 ||
                           r.addr == game::F_06063B00 || r.addr == game::F_06061778;
        v.push_back({r.addr, r.r[4], r.r[5], three ? r.r[6] : 0, four ? r.r[7] : 0});
    }
    return v;
}
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of call.
// Without it a mismatch would be printed as raw bytes.
void PrintTo(const call &c, std::ostream *os) {
    *os << gt_hex(c.addr) << "(" << gt_hex(c.r4) << ", " << gt_hex(c.r5) << ", " << gt_hex(c.r6) << ", "
        << gt_hex(c.r7) << ")";
}

TEST(St091Entry, LoadsColoursMusicHooksInOrder) {
    struct row {
        const char *name;
        uint32_t at, base, grow;
    };
    const row rows[] = {
        {"the dispatcher's values", 0x00258000, 544, 0x1000},
        {"another place and colour base", 0x00200000, 0x300, 0x240},
        {"a failed load (nothing loaded) is not noticed", 0x00258000, 544, 0},
    };
    // Each row gets a fresh fixture, so neither recorded calls nor hook words carry over from the
    // row before.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st091_module};
        entry_stubs(f, w.grow);
        f.c.r[4] = w.at;
        f.c.r[5] = w.base;
        f.run(0x06098000);
        // The colour arguments are all offsets from the base passed in R5. At 544 the first kind
        // expects 544 and 560, with its two directory words sent to 1568 and 1584.
        const uint32_t c = w.base, d = DIR_WORDS;
        std::vector<call> want = {
            {game::F_060609EE, st091::SPRITE_NAME, st091::SPRITE_DATA, st091::COLOURS, 0},
            {game::F_06060A58, st091::BG_NAME, st091::MAP_NAME, 0x25E1C000, 0},
            {game::F_06060E5C, st091::SCREEN_FILE, 320, 256, 0},
        };
        // This follows the chain the entry must keep: the end returned by one load is the start of
        // the next. With grow 0x1000 the starts run 0x00258000, 0x00262000, 0x00271000; with grow
        // 0 all six stay at the first address.
        uint32_t at = w.at;
        for (uint32_t kind : {10u, 15u, 21u, 22u, 28u, 29u}) {
            want.push_back({game::F_06060DFE, at, kind, 0, 0});
            at += kind * w.grow;
        }
        // Directory entries 28/29, 17 (+96)/18, 36 (+96)/37, 40, 76 and 69.
        const std::vector<call> rest = {
            {game::F_06063B00, d + 0x1C00, 1024 + c, 15, 0},
            {game::F_06063B00, d + 0x1D00, 1040 + c, 15, 0},
            {game::F_060620D0, 10, c, c + 16, 0},
            {game::F_06063B00, d + 0x1100 + 96, 1024 + c + 32, 15, 0},
            {game::F_06063B00, d + 0x1200, 1040 + c + 32, 15, 0},
            {game::F_060620D0, 15, c + 32, c + 48, 0},
            {game::F_06063B00, d + 0x2400 + 96, 1024 + c + 64, 15, 0},
            {game::F_06063B00, d + 0x2500, 1040 + c + 64, 15, 0},
            {game::F_060620D0, 21, c + 64, c + 80, 0},
            {game::F_06063B00, d + 0x2800, 1024 + c + 96, 15, 0},
            {game::F_060620D0, 22, c + 96, 0, 0},
            {game::F_06063B00, d + 0x4C00, 1024 + c + 112, 15, 0},
            {game::F_060620D0, 28, c + 112, 0, 0},
            {game::F_06063B00, d + 0x4500, 1024 + c + 128, 15, 0},
            {game::F_060620D0, 29, c + 128, 0, 0},
            {k0::F_06008714, 8, 15, 0, 0},
            {game::F_06061778, st091::EMPTY_STEP, st091::PLACEMENT, st091::MESSAGES, 0},
        };
        want.insert(want.end(), rest.begin(), rest.end());
        EXPECT_EQ(calls_of(f), want);
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_FRAME_HOOK)), "060994D4");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_SUBTASK_TABLE)), "060A2AC0");
        EXPECT_EQ(gt_hex(f.get32(game::STAGE_ACTOR_ROUTINE)), "060981D8");
        // The last call is a jump, so nothing of the entry runs after it. PR and R8 to R15, the
        // stack pointer included, must already hold the caller's values at that point.
        const call_rec &last = f.calls.back();
        EXPECT_EQ(gt_hex(last.pr), gt_hex(SH2_SENTINEL_PR)) << "the system tasks return to the caller";
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(last.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
    }
}

// The hooks are written after the music and before GAME.BIN's system tasks start.
TEST(St091Entry, HooksAfterTheMusicBeforeTheSystemTasks) {
    guest_fixture f{&st091_module};
    entry_stubs(f, 0x1000);
    // A marker that differs from the hook's final value shows whether the hook has been written
    // yet when the music call comes.
    f.put32(game::STAGE_ACTOR_ROUTINE, 0x12345678);
    uint32_t at_music = 0;
    std::vector<uint32_t> at_tasks;
    // These two stubs replace the plain ones from entry_stubs, so they must be installed after it.
    // They sample guest memory at the moment of the call, which the call records alone do not
    // show.
    f.stub(k0::F_06008714, [&](sh2_ctx &) { at_music = f.get32(game::STAGE_ACTOR_ROUTINE); });
    f.stub(game::F_06061778, [&](sh2_ctx &) {
        for (uint32_t a : {game::STAGE_ACTOR_ROUTINE, game::STAGE_SUBTASK_TABLE, game::STAGE_FRAME_HOOK})
            at_tasks.push_back(f.get32(a));
    });
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 544;
    f.run(0x06098000);
    EXPECT_EQ(gt_hex(at_music), "12345678");
    // The order here is the order in which the stub reads the hooks, not the order in which the
    // entry writes them.
    EXPECT_EQ(at_tasks, (std::vector<uint32_t>{0x060981D8, 0x060A2AC0, 0x060994D4}));
}

}  // namespace
