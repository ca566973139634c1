// Fighter kind 060A1056's move choosers at TVS.BIN's addresses: the basic-move chooser's first-match
// rules (each a jump to TVS.BIN's starter with R14 restored), the command-move choosers A to D (the
// done flags, the pad words, the facing set before the side-dependent starters, the flag cleared after
// the start, R0 = 1 or 0), and listed inner entries that resume a chooser.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t BASIC = 0x060A0B6A, CH_A = 0x060A0D50, CH_B = 0x060A0E38, CH_C = 0x060A0EE0,
                   CH_D = 0x060A0F94;
// The basic chooser's starters.
constexpr uint32_t DEPTH = 0x0606D72C, B40 = 0x0606C294, B42 = 0x0606C2F0, B44 = 0x0606C34C,
                   JUMP = 0x0606C01E, TURN = 0x0606BF7C, LOW_TURN = 0x0606BFC4, CROUCH = 0x0606BF2C,
                   STAND_UP = 0x0606BF54, WALK = 0x0606BFEC, CRAWL = 0x0609FF9A, STAND = 0x0606BED0,
                   LOW = 0x0606BF06;
// The command choosers' starters.
constexpr uint32_t S23 = 0x0609FE9E, S24 = 0x0609FF60, S220 = 0x0609FED0, S221 = 0x0609FF02,
                   S222 = 0x060A0058, S223 = 0x060A008E, S60 = 0x0606C3A8, S160 = 0x0606C3DC,
                   S162 = 0x0606C440, S163 = 0x0606C472, S176 = 0x0606C58C, S177 = 0x0606C5AE,
                   S178 = 0x0606C5D0;
const uint32_t ALL[] = {DEPTH, B40,   B42,   B44,  JUMP, TURN, LOW_TURN, CROUCH, STAND_UP,
                        WALK,  CRAWL, STAND, LOW,  S23,  S24,  S220,     S221,   S222,
                        S223,  S60,   S160,  S162, S163, S176, S177,     S178};

void stub_all(guest_fixture &f) {
    for (uint32_t s : ALL) f.stub(s, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
}

// The basic chooser, first match wins; the facing is rewritten before a turn; nothing else written.
TEST(TvsKindA1056Choosers, BasicMoveChooser) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, stance, facing;
        uint32_t starts;  // 0: none
        uint8_t facing_after;
    } rows[] = {
        {"depth button with 0x0002: the depth line wins", 0x0802, 16, 0, 0, DEPTH, 0},
        {"0x8000 alone", 0x8000, 16, 0, 0, DEPTH, 0},
        {"0x0002 with up and down: 42", 0x0032, 16, 0, 0, B42, 0},
        {"0x0002 with down: 44", 0x0022, 16, 0, 0, B44, 0},
        {"0x0002 alone: 40", 0x0002, 16, 0, 0, B40, 0},
        {"up: jump", 0x0010, 16, 0, 0, JUMP, 0},
        {"up while jumping: no jump, the turn after it", 0x0050, 25, 0, 0, TURN, 1},
        {"facing 0, left and down: the turn first", 0x0060, 16, 0, 0, TURN, 1},
        {"facing 1, right: turn", 0x0080, 16, 0, 1, TURN, 0},
        {"turning with down: the crouch still starts", 0x0020, 17, 0, 0, CROUCH, 0},
        {"crouched, facing 0, left: low turn", 0x0040, 18, 1, 0, LOW_TURN, 1},
        {"crouched, down released: stand up", 0x0080, 18, 1, 0, STAND_UP, 0},
        {"idle, facing 1, left exactly: walk", 0x0040, 16, 0, 1, WALK, 1},
        {"action 1, facing 0, right exactly: walk", 0x0080, 1, 0, 0, WALK, 0},
        {"crouched idle, facing 0, right and down: crawl", 0x00A0, 18, 1, 0, CRAWL, 0},
        {"crouched idle, facing 1, left and down: crawl", 0x0060, 18, 1, 1, CRAWL, 1},
        {"walking, nothing held: stand", 0x0000, 22, 0, 0, STAND, 0},
        {"walking, the facing side held: nothing", 0x0080, 22, 0, 0, 0, 0},
        {"crawling, down only: low stance", 0x0020, 49, 1, 0, LOW, 0},
        {"facing 2 never turns or walks", 0x0040, 16, 0, 2, 0, 2},
        {"action 21, facing 1, left: nothing", 0x0040, 21, 0, 1, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        f.put16(A + 418, r.held);
        f.put8(A + 86, r.action);
        f.put8(A + 272, r.stance);
        f.put8(A + 187, r.facing);
        f.c.r[4] = A;
        f.run(BASIC);
        if (r.starts) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r.starts));
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);  // a jump: the starter returns to the caller
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ(f.get8(A + 187), r.facing_after);
        f.expect_ram_only({{A + 187, A + 188}});
    }
}

// The basic chooser's listed entry 060A0D1C resumes at its crawl test on T (R14 pushed): T set pops R14
// and jumps to the crawl's starter, T clear goes on to the later rules (here nothing) and returns.
TEST(TvsKindA1056Choosers, BasicChooserResumedEntry) {
    expect_interpreted({0x060A0D1C});
}

struct cmd_row {
    const char *name;
    uint32_t chooser;
    uint8_t action;
    uint16_t held, pressed, changed;
    std::vector<int> done;  // slots done
    uint32_t starts;        // 0: none
    int facing;             // -1: not written
    int cleared;            // the slot cleared, -1 none
};

// Choosers A to D: which done flag or button starts which starter, the facing written first, the flag
// cleared after, R0 = 1 on a start and 0 otherwise.
TEST(TvsKindA1056Choosers, CommandMoveChoosers) {
    // clang-format off
    const cmd_row rows[] = {
        {"A: slots 2 and 3 done: slot 2, facing 0", CH_A, 16, 0, 0, 0, {2, 3}, S23, 0, 2},
        {"A: slot 3 done: facing 1", CH_A, 16, 0, 0, 0, {3}, S23, 1, 3},
        {"A: action 23, slots 2 and 4: slot 4", CH_A, 23, 0, 0, 0, {2, 4}, S24, -1, 4},
        {"A: action 24, slot 4 again: ignored", CH_A, 24, 0, 0, 0, {4}, 0, -1, -1},
        {"A: no direction, 0x0001: 162", CH_A, 16, 0, 0x0001, 0, {}, S162, -1, -1},
        {"A: no direction, 0x0004: 160", CH_A, 16, 0, 0x0004, 0, {}, S160, -1, -1},
        {"A: one side, 0x0005: 163", CH_A, 16, 0x0040, 0x0005, 0, {}, S163, -1, -1},
        {"A: left and down, 0x0001: nothing", CH_A, 16, 0x0060, 0x0001, 0, {}, 0, -1, -1},
        {"B: 0x0002 held with 0x0001: 60", CH_B, 16, 0x0002, 0x0001, 0, {}, S60, -1, -1},
        {"B: 0x0001 with down: 178", CH_B, 16, 0x0020, 0x0001, 0, {}, S178, -1, -1},
        {"B: 0x0004 with down: 177", CH_B, 16, 0x0020, 0x0004, 0, {}, S177, -1, -1},
        {"B: 0x0004: 176", CH_B, 16, 0, 0x0004, 0, {}, S176, -1, -1},
        {"B: nothing", CH_B, 16, 0x0010, 0x0002, 0, {}, 0, -1, -1},
        {"C: slot 8 before 10", CH_C, 16, 0, 0, 0x0001, {8, 10}, S220, -1, 8},
        {"C: 0x0005, only slot 11: 222 facing 1", CH_C, 16, 0, 0, 0x0005, {11}, S222, 1, 11},
        {"C: 0x0005, slots 10 and 11: 222 facing 0", CH_C, 16, 0, 0, 0x0005, {10, 11}, S222, 0, 10},
        {"C: 0x0004, slot 11: 223 facing 1", CH_C, 16, 0, 0, 0x0004, {11}, S223, 1, 11},
        {"C: slot 10 without a change: nothing", CH_C, 16, 0, 0x0001, 0, {10}, 0, -1, -1},
        {"D: slots 8 and 9: slot 8", CH_D, 16, 0, 0, 0, {8, 9}, S220, -1, 8},
        {"D: slot 9: 221", CH_D, 16, 0, 0, 0, {9}, S221, -1, 9},
        {"D: nothing", CH_D, 16, 0, 0, 0, {}, 0, -1, -1},
    };
    // clang-format on
    for (const cmd_row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_all(f);
        f.put8(A + 86, r.action);
        f.put8(A + 187, 7);
        f.put16(A + 418, r.held);
        f.put16(A + 420, r.pressed);
        f.put16(A + 422, r.changed);
        for (int s : r.done) f.put8(A + 290 + 4 * s, 1);
        f.c.r[4] = A;
        f.run(r.chooser);
        EXPECT_EQ(f.c.r[0] & 0xFF, r.starts ? 1u : 0u);
        if (r.starts) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(r.starts));
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ(f.get8(A + 187), r.facing < 0 ? 7u : (uint32_t)r.facing);
        for (int s : r.done) EXPECT_EQ(f.get8(A + 290 + 4 * s), s == r.cleared ? 0u : 1u) << s;
    }
}

// A done flag of 2 counts as not done; a chooser's listed inner entries resume it: 060A0D52 runs chooser
// A from its start, 060A0F9C chooser D from its start.
TEST(TvsKindA1056Choosers, FlagValueAndResumedEntries) {
    expect_interpreted({0x060A0D52, 0x060A0F9C});
}

}  // namespace
