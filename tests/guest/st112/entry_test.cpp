// The stage entry: its loaders, the first kind's resource unless a player slot holds status 1, the four
// kinds' resources back to back, their colour banks from the resource directory and their colour words
// from the colour number, the music, then the hooks and the jump to GAME.BIN's system-task set-up.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"

namespace {

// With a factor of 0x10 the words differ for different offsets, so an expected value names the
// directory word it came from: offset 460 holds 0x06070000 + 0x1CC0 = 0x06071CC0.
constexpr uint32_t DIR_WORDS = 0x06070000;  // directory word at offset o: DIR_WORDS + 0x10 o

// The calls of one run as {address, R4, R5, R6, R7}.
struct call {
    uint32_t addr, r4, r5, r6, r7;
    bool operator==(const call &) const = default;
};
// GoogleTest finds this by argument-dependent lookup and prints the calls in hex when the two
// lists differ.
void PrintTo(const call &c, std::ostream *os) {
    *os << gt_hex(c.addr) << "(" << gt_hex(c.r4) << ", " << gt_hex(c.r5) << ", " << gt_hex(c.r6) << ", "
        << gt_hex(c.r7) << ")";
}

TEST(St112Entry, LoadsColoursMusicHooksInOrder) {
    struct row {
        const char *name;
        uint8_t slot1, slot2;
        bool first_kind;
    };
    const row rows[] = {
        {"no slot at 1: the first kind loaded", 0, 2, true},
        {"slot 1 at 1: not loaded", 1, 0, false},
        {"slot 2 at 1: not loaded", 0x80, 1, false},
        {"both negative (0x81 is not 1 as a signed byte)", 0x81, 0xFF, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st112_module};
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714})
            f.stub(a);
        // The result stands for the next free address and carries the kind from R5, so a wrong
        // kind or a broken chain shows in the address of the following call. From 0x00258000, kind
        // 1 gives 0x00258100.
        f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100 * c.r[5]; });
        // This loader's size comes from R6 instead of R5: a count of 10 moves the free address on
        // by 0xA00.
        f.stub(game::F_06060DA8, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x100 * c.r[6]; });
        std::vector<uint32_t> hooks_at_setup;
        // The hooks are read while the set-up call is being made, because a check after the run
        // could not tell whether they were written before it or after it.
        f.stub(game::F_06061778, [&](sh2_ctx &) {
            for (uint32_t h : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
                hooks_at_setup.push_back(f.get32(h));
        });
        // The bound of 1300 covers offset 1276, the highest one the expected calls use.
        for (uint32_t o = 0; o < 1300; o += 4) f.put32(game::RES_DIR + o, DIR_WORDS + 0x10 * o);
        f.put8(k0::STORY_PARTY + 1, w.slot1);
        f.put8(k0::STORY_PARTY + 2, w.slot2);
        const uint32_t at = 0x00258000, c = 0x40;
        f.c.r[4] = at;
        f.c.r[5] = c;
        f.run(0x06098000);
        std::vector<call> want = {
            {game::F_060609EE, st112::SPRITE_NAME, st112::SPRITE_DATA, st112::COLOURS, 0},
            {game::F_06060A58, st112::BG_NAME, st112::MAP_NAME, 0x25E4E000, 0},
            {game::F_06060EA2, 0x060F0000, 336, 300, 56},
        };
        // The expected free address follows the stubs. With the first kind loaded it goes
        // 0x00258000, 0x00258100, 0x00258B00, 0x00259300, 0x00259F00; without it the later
        // addresses are 0x100 lower.
        uint32_t free = at;
        if (w.first_kind) {
            want.push_back({game::F_06060DFE, at, 1, 0, 0});
            free = at + 0x100;
            want.push_back({game::F_06063B00, DIR_WORDS + 0x10 * 44, 0x560, 15, 0});
            want.push_back({game::F_06063B00, DIR_WORDS + 0x10 * 60, 0x570, 15, 0});
            want.push_back({game::F_060620D0, 1, 0x160, 0x170, 0});
        }
        want.push_back({game::F_06060DA8, free, 1, 10, 0});
        free += 0x100 * 10;
        for (uint32_t kind : {8u, 12u, 29u}) {
            want.push_back({game::F_06060DFE, free, kind, 0, 0});
            free += 0x100 * kind;
        }
        const uint32_t d = DIR_WORDS;
        // The directory offsets have the form 16 * n + 12, the last word of a 16-byte entry: 460
        // is entry 28 and 1276 is entry 79. The bank numbers are 0x400 above the colour numbers
        // handed on after them, so c = 0x40 pairs 0x440 with 0x40.
        const std::vector<call> rest = {
            {game::F_06063B00, d + 0x10 * 460, 0x400 + c, 15, 0},
            {game::F_06063B00, d + 0x10 * 476, 0x410 + c, 15, 0},
            {game::F_060620D0, 10, c, c + 16, 0},
            {game::F_06063B00, d + 0x10 * 716, 0x400 + c + 32, 15, 0},
            {game::F_06063B00, d + 0x10 * 732, 0x410 + c + 32, 15, 0},
            {game::F_060620D0, 8, c + 32, c + 48, 0},
            {game::F_06063B00, d + 0x10 * 1276, 0x400 + c + 64, 15, 0},
            {game::F_060620D0, 12, c + 64, 0, 0},
            {game::F_06063B00, d + 0x10 * 1116, 0x400 + c + 80, 31, 0},
            {game::F_060620D0, 29, c + 80, 0, 0},
            {k0::F_06008714, 7, 15, 0, 0},
            {game::F_06061778, st112::EMPTY_STEP, st112::TASK_DATA, st112::MESSAGES, 0},
        };
        want.insert(want.end(), rest.begin(), rest.end());
        std::vector<call> got;
        // Registers a routine is not checked for are set to 0 here, as in the expected list;
        // otherwise leftovers from earlier work would make equal calls compare as different.
        for (const call_rec &r : f.calls) {
            const bool four = r.addr == game::F_06060EA2 || r.addr == game::F_060620D0;
            const bool three = four || r.addr == game::F_060609EE || r.addr == game::F_06060A58 ||
                               r.addr == game::F_06063B00 || r.addr == game::F_06061778 ||
                               r.addr == game::F_06060DA8;
            got.push_back({r.addr, r.r[4], r.r[5], three ? r.r[6] : 0, four ? r.r[7] : 0});
        }
        EXPECT_EQ(got, want);
        EXPECT_EQ(hooks_at_setup,
                  (std::vector<uint32_t>{st112::F_060994BC, st112::SUBTASKS, st112::F_060981C0}))
            << "the hooks are set before the system tasks are made";
        ASSERT_FALSE(f.calls.empty());
        // PR still holds the fixture's sentinel at the last call, which a call made with a return
        // address of its own would have replaced.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a jump: it returns to the caller";
    }
}

}  // namespace
