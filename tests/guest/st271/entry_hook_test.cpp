// The stage entry (its loaders, the six kinds' resources back to back, their colours and colour bases,
// the music, the hooks and the jump to GAME.BIN's system tasks) and the frame hook (the colour flicker
// and the end watch).
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t DIR_WORDS = 0x06070000;  // the fourth word of directory entry k: DIR_WORDS + 0x100 k

// The calls of one run as {address, R4, R5, R6, R7}.
struct call {
    // The comparison is whole-record, so a register that is not checked for a given callee has to
    // be 0 in both the expected and the recorded call.
    uint32_t addr, r4, r5, r6, r7;
    bool operator==(const call &) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so a mismatch prints the calls in hex rather
// than as raw bytes.
void PrintTo(const call &c, std::ostream *os) {
    *os << gt_hex(c.addr) << "(" << gt_hex(c.r4) << ", " << gt_hex(c.r5) << ", " << gt_hex(c.r6) << ", "
        << gt_hex(c.r7) << ")";
}

TEST(St271Entry, LoadsColoursMusicHooksInOrder) {
    struct row {
        const char *name;
        // `at` and `base` go to the entry in R4 and R5; `grow` is the number of bytes the stubbed
        // loader adds per unit of resource number.
        uint32_t at, base, grow;
    };
    const row rows[] = {
        {"colour base 0", 0x00258000, 0, 0x1000},
        {"another place and colour base, odd sizes", 0x00200000, 0x230, 0x123},
        {"a failed load (nothing loaded) is not noticed", 0x00258000, 544, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                           game::F_060620D0, k0::F_06008714})
            f.stub(a);
        // Each resource R5 ends `grow` x R5 past its start R4; the hooks are seen at the music's call.
        f.stub(game::F_06060DFE, [&](sh2_ctx &c) { c.r[0] = c.r[4] + w.grow * c.r[5]; });
        // A marker that the entry must overwrite; reading it back at the music's call shows
        // whether the hooks were already stored by then.
        f.put32(game::STAGE_ACTOR_ROUTINE, 0x12345678);
        uint32_t at_music = 0;
        // This has to replace the plain stub given to the same address in the loop above, since
        // otherwise at_music would stay 0 and the check for the marker would fail.
        f.stub(k0::F_06008714, [&](sh2_ctx &) { at_music = f.get32(game::STAGE_ACTOR_ROUTINE); });
        std::vector<uint32_t> at_tasks;
        f.stub(game::F_06061778, [&](sh2_ctx &) {
            for (uint32_t a : {game::STAGE_ACTOR_ROUTINE, game::STAGE_SUBTASK_TABLE, game::STAGE_FRAME_HOOK})
                at_tasks.push_back(f.get32(a));
        });
        // Entries are 16 bytes and the word at +12 is the one filled. The values lie 0x100 apart,
        // more than the largest offset expected below (160), so a source address identifies both
        // entry and offset: DIR_WORDS + 0x1100 + 64 can only be entry 17 plus 64.
        for (uint32_t k = 0; k < 96; ++k) f.put32(game::RES_DIR + 16 * k + 12, DIR_WORDS + 0x100 * k);
        f.c.r[4] = w.at;
        f.c.r[5] = w.base;
        f.run(0x06098000);
        const uint32_t c = w.base, d = DIR_WORDS;
        std::vector<call> want = {
            {game::F_060609EE, st271::SPRITE_NAME, st271::SPRITE_DATA, st271::SPRITE_COLOURS, 0},
            {game::F_06060A58, st271::BG_NAME, st271::SCREEN_NAME, 0x25E68000, 0},
            {game::F_06060EA2, 0x060F0000, 0x180, 0x12C, 40},
        };
        // Each load starts where the previous one ended. In the first row resource 15 starts at
        // 0x00258000 and ends 15 x 0x1000 later, so resource 49 is expected at 0x00267000. With
        // `grow` 0 all six share one start.
        uint32_t at = w.at;
        for (uint32_t kind : {15u, 49u, 44u, 23u, 26u, 9u}) {
            want.push_back({game::F_06060DFE, at, kind, 0, 0});
            at += kind * w.grow;
        }
        // Directory entries 17/18 (+64), 65/66 (+96), 51 (+64, one bank), 32/33 (+32), 52/53 (+160), 55/56
        // (+32); resource 44's second base is 0.
        const std::vector<call> rest = {
            {game::F_06063B00, d + 0x1100 + 64, 1024 + c, 15, 0},
            {game::F_06063B00, d + 0x1200 + 64, 1040 + c, 15, 0},
            {game::F_060620D0, 15, c, c + 16, 0},
            {game::F_06063B00, d + 0x4100 + 96, 1056 + c, 15, 0},
            {game::F_06063B00, d + 0x4200 + 96, 1072 + c, 15, 0},
            {game::F_060620D0, 49, c + 32, c + 48, 0},
            {game::F_06063B00, d + 0x3300 + 64, 1088 + c, 15, 0},
            {game::F_060620D0, 44, c + 64, 0, 0},
            {game::F_06063B00, d + 0x2000 + 32, 1104 + c, 15, 0},
            {game::F_06063B00, d + 0x2100 + 32, 1120 + c, 15, 0},
            {game::F_060620D0, 23, c + 80, c + 96, 0},
            {game::F_06063B00, d + 0x3400 + 160, 1136 + c, 15, 0},
            {game::F_06063B00, d + 0x3500 + 160, 1152 + c, 15, 0},
            {game::F_060620D0, 26, c + 112, c + 128, 0},
            {game::F_06063B00, d + 0x3700 + 32, 1168 + c, 15, 0},
            {game::F_06063B00, d + 0x3800 + 32, 1184 + c, 15, 0},
            {game::F_060620D0, 9, c + 144, c + 160, 0},
            {k0::F_06008714, 18, 15, 0, 0},
            {game::F_06061778, st271::SCRIPT, st271::SCRIPT_DATA, st271::MESSAGES, 0},
        };
        // A colour base handed on with a resource is its colour destination less 1024. With base
        // 0x230 (560), resource 49's first colours go to 1056 + 560 = 1616 and its first base is
        // 592. The destinations advance by 16 from one colour call to the next, across resources.
        want.insert(want.end(), rest.begin(), rest.end());
        std::vector<call> got;
        for (const call_rec &r : f.calls) got.push_back({r.addr, r.r[4], r.r[5], 0, 0});
        // R6 and R7 are copied only for callees whose expected values include them; elsewhere they
        // stay 0. Calls beyond the expected list are left with zeros, and the difference in length
        // still fails the comparison.
        for (size_t n = 0; n < got.size() && n < want.size(); ++n) {
            const uint32_t a = got[n].addr;
            if (a != game::F_06060DFE && a != k0::F_06008714) got[n].r6 = f.calls[n].r[6];
            if (a == game::F_06060EA2 || a == game::F_060620D0) got[n].r7 = f.calls[n].r[7];
        }
        EXPECT_EQ(got, want);
        EXPECT_EQ(gt_hex(at_music), "12345678") << "the hooks follow the music";
        // The order is that of the reading loop in the stub: actor routine, sub-task table, frame
        // hook. A second call would append three more values and fail here too.
        EXPECT_EQ(at_tasks, (std::vector<uint32_t>{0x06098210, 0x060A7D10, 0x0609950C}));
        const call_rec &last = f.calls.back();
        EXPECT_EQ(gt_hex(last.pr), gt_hex(SH2_SENTINEL_PR)) << "the system tasks return to the caller";
        // R8 to R15 are the registers an SH-2 routine preserves, R15 being the stack pointer. They
        // must hold the caller's values at the jump itself, because the entry gets no control back
        // afterwards to restore them.
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(last.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
    }
}

constexpr uint32_t TASK = 0x060C6000;

// The colour flicker by the frame counter: groups lit on counts 0, 1, 4 and 5 of their periods take
// flicker words k and 8 + k, the others 0, in both colour tables.
TEST(St271FrameHook, FlickerByTheFrameCounter) {
    const uint32_t periods[] = {200, 300, 530, 722, 1148, 1311, 1773};
    // 600 is a multiple of 200 and 300, so it lights groups 0 and 1 together; 1773 x 2 + 5 leaves
    // 5 for the last group alone. 0xFFFFFFFF counts as -1 and lights none.
    for (uint32_t frame : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 600u, 1773u * 2 + 5, 0xFFFFFFFFu}) {
        SCOPED_TRACE(frame);
        guest_fixture f{&st271_module};
        st271_runtime(f);
        f.stub_ret(game::F_0606352A, 1);
        f.fill(TASK, TASK + 64, 0);
        f.put8(TASK + 10, 2);  // done: the flicker alone
        f.put32(k0::STORY_FRAMES, frame);
        // The upper half 0xABCD must not show up in the 16-bit colour entries. Word k has the low
        // half 0x111 x (k + 1), so each word can be told apart; word 7 belongs to no group.
        for (uint32_t k = 0; k < 15; ++k) f.put32(st271::FLICKER + 4 * k, 0xABCD0000u + 0x111 * (k + 1));
        // These entries border the three runs of seven (248 to 254, 760 to 766, 902 to 908), so a
        // write one entry too far on either side is caught.
        for (uint32_t t : {k0::COLOURS, k0::COLOURS_BASE})
            for (uint32_t e : {247u, 255u, 759u, 767u, 901u, 909u}) f.put16(t + 2 * e, 0x7777);
        f.c.r[4] = TASK;
        f.run(0x0609950C);
        for (uint32_t k = 0; k < 7; ++k) {
            const int32_t r = (int32_t)frame % (int32_t)periods[k];
            // The mask drops bits 0 and 2, which leaves 0 for remainders 0, 1, 4 and 5; 2 and 3
            // keep bit 1. A negative counter gives a negative remainder: -1 masks to 0xFFFA, so
            // the group is dark.
            const bool lit = (r & 0xFFFA) == 0;
            // Word 8 + k was filled with 0x111 x (8 + k + 1), hence k + 9: group 0 takes 0x111 and
            // 0x999.
            const uint32_t a = lit ? 0x111 * (k + 1) : 0, b = lit ? 0x111 * (k + 9) : 0;
            for (uint32_t t : {k0::COLOURS, k0::COLOURS_BASE}) {
                EXPECT_EQ(f.get16(t + 2 * (248 + k)), a) << "group " << k;
                EXPECT_EQ(f.get16(t + 2 * (760 + k)), b) << "group " << k;
                EXPECT_EQ(f.get16(t + 2 * (902 + k)), a) << "group " << k;
            }
        }
        for (uint32_t t : {k0::COLOURS, k0::COLOURS_BASE})
            for (uint32_t e : {247u, 255u, 759u, 767u, 901u, 909u})
                EXPECT_EQ(f.get16(t + 2 * e), 0x7777u) << "entry " << e << " is not a group's";
        EXPECT_EQ(calls_to(f, game::F_0606352A).size(), 0u) << "no watch once done";
    }
}

// The end watch on the task record's +10: the camera mark, the actor count, the end marks.
TEST(St271FrameHook, EndWatch) {
    struct row {
        const char *name;
        uint8_t state;
        // Kept at +44 of the task record: once it is 1, the camera position is no longer
        // consulted, so moving back before the mark does not stop the watch.
        uint32_t passed;
        int32_t camera;
        uint32_t actors;
        uint8_t level, waves;
        uint8_t state_after;
        uint32_t passed_after;
        bool counted;
        uint8_t end, e9, a9, a26, a44;
    };
    // One call makes at most one state change: the first row has the camera past the mark and no
    // actor left, yet only goes from 0 to 1. The camera values 0x08FFFFFF and 0x09000000 sit on
    // either side of the limit, which is itself included.
    const row rows[] = {
        {"state 0: the watch starts, the mark cleared", 0, 7, 0x0A000000, 0, 1, 3, 1, 0, false, 0, 0, 0, 0,
         0},
        {"before the mark: nothing, even with no actor", 1, 0, 0x08FFFFFF, 0, 1, 3, 1, 0, false, 0, 0, 0, 0,
         0},
        {"at the mark exactly, actors left", 1, 0, 0x09000000, 2, 1, 3, 1, 1, true, 0, 0, 0, 0, 0},
        {"past the mark once: the camera no longer matters", 1, 1, 0, 0, 0, 0, 2, 1, true, 0xFF, 0, 0, 0, 0},
        {"level set, wave 3: all four marks", 1, 1, 0, 0, 2, 3, 2, 1, true, 0xFF, 1, 1, 1, 1},
        {"level set, another wave: two marks", 1, 0, 0x09000000, 0, 1, 2, 2, 1, true, 0xFF, 1, 0, 0, 1},
        {"done: nothing", 2, 0, 0x0A000000, 0, 1, 3, 2, 0, false, 0, 0, 0, 0, 0},
        {"another state: nothing", 9, 0, 0x0A000000, 0, 1, 3, 9, 0, false, 0, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st271_module};
        st271_runtime(f);
        f.stub(game::F_0606352A, [&](sh2_ctx &c) { c.r[0] = w.actors; });
        f.fill(TASK, TASK + 64, 0);
        f.put8(TASK + 10, w.state);
        f.put32(TASK + 44, w.passed);
        f.put32(game::CAMERA + cam::X, (uint32_t)w.camera);
        f.put8(k0::DIFFICULTY, w.level);
        f.put8(k0::STORY_WAVES, w.waves);
        // Cleared beforehand so that a nonzero mark after the run can only come from the hook.
        for (uint32_t a :
             {k0::STORY_END, k0::STORY_MARK_E9, k0::AVAILABLE + 9, k0::AVAILABLE + 26, k0::AVAILABLE + 44})
            f.put8(a, 0);
        f.c.r[4] = TASK;
        f.run(0x0609950C);
        EXPECT_EQ(f.get8(TASK + 10), w.state_after);
        EXPECT_EQ(f.get32(TASK + 44), w.passed_after);
        const std::vector<call_rec> n = calls_to(f, game::F_0606352A);
        // An assertion rather than an expectation, because n[0] is read next and would not exist
        // if the count had not been asked for.
        ASSERT_EQ(n.size(), w.counted ? 1u : 0u);
        if (w.counted) {
            EXPECT_EQ(std::pair(n[0].r[4], n[0].r[5]), std::pair(8u, 31u));
        }
        // The end mark becomes 0xFF whenever the state moves from 1 to 2, while the other four
        // become 1 and depend on the level and wave bytes.
        EXPECT_EQ(f.get8(k0::STORY_END), w.end);
        EXPECT_EQ(f.get8(k0::STORY_MARK_E9), w.e9);
        EXPECT_EQ(f.get8(k0::AVAILABLE + 9), w.a9);
        EXPECT_EQ(f.get8(k0::AVAILABLE + 26), w.a26);
        EXPECT_EQ(f.get8(k0::AVAILABLE + 44), w.a44);
    }
}

}  // namespace
