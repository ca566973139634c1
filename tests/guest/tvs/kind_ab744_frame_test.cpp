// Fighter kind 060AB744 at TVS.BIN's addresses: the command routine, the movement check (both entries),
// the second, third and fourth checks, the input-check sequence, the motion-step runner with its
// after-image and the reaction step: which routine runs, from which call site, what is written and R0.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// The fighter block sits at the start of scratch; the numeric offsets in the tests below are
// counted from here.
constexpr uint32_t F = GT_SCRATCH;
// MOVE2 lies 0x14 bytes into MOVE and is entered on its own by one test, with the stack and R5 as
// the first part would have left them.
constexpr uint32_t CMD = 0x060AC9D4, MOVE = 0x060ACA68, MOVE2 = 0x060ACA7C, THIRD = 0x060ACBDE,
                   FOURTH = 0x060ACD8C, SECOND = 0x060ACE12, STUB = 0x060AD038, SEQ = 0x060AD05C,
                   RUNNER = 0x060AD0BE, REACT = 0x060AD21C;

// A call by its target and the PR it was entered with. An address inside the tested routine means
// an ordinary call that comes back there; SH2_SENTINEL_PR means a jump that returns straight to
// the routine's own caller.
struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};
// Found by gtest through argument lookup; it makes a mismatch readable as target and return point
// in hex.
void PrintTo(const hit &h, std::ostream *os) {
    *os << std::hex << "{" << h.addr << ", " << h.pr << "}";
}

// The callees of interest stubbed (R0 = `r0` each, R4 checked to be the fighter); `hits()` the calls
// with their return points.
struct kind_fixture {
    // Built before the constructor body runs, so the stubs below are set on a fixture that already
    // has the module.
    guest_fixture f{&tvs_module};
    // The same R0 is returned by each target. Tests pass 0x1234 where the routine under test must
    // set its own result, and small values where the result steers what runs next.
    kind_fixture(const std::vector<uint32_t> &targets, uint32_t r0 = 0) {
        for (uint32_t a : targets)
            f.stub(a, [r0](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = r0;
                c.r[4] = 0x0BAD0004;  // a callee may leave R4 changed
            });
        // Sets the argument for the first run; a test that runs the routine again on the same
        // fixture would have to set R4 itself.
        f.c.r[4] = F;
    }
    // Drops the registers; tests that check the stack or R14 at the moment of a call read f.calls
    // directly.
    std::vector<hit> hits() const {
        std::vector<hit> v;
        for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
        return v;
    }
};

TEST(TvsKindAb744Frame, CommandRoutineStepsItsSlots) {
    kind_fixture s({0x0606E33E});
    std::vector<std::pair<uint32_t, uint32_t>> seen;  // (slot, table)
    std::vector<uint32_t> rets;
    // Stubbed by hand because its R5 and R6 are the result under test, which the common stub
    // doesn't record. Its R4 is left unspoiled, and R13 is expected to hold the routine's own
    // address at each call.
    s.f.stub(0x06069430, [&](sh2_ctx &c) {
        seen.push_back({c.r[6], c.r[5]});
        rets.push_back(c.pr);
        EXPECT_EQ(c.r[4], F);
        EXPECT_EQ(c.r[13], 0x06069430u);
    });
    s.f.run(CMD);
    // This call has to come before the first slot is stepped.
    EXPECT_EQ(s.f.calls[0].addr, 0x0606E33Eu);
    EXPECT_EQ(s.f.calls[0].pr, 0x060AC9E0u);
    // Slots 12 and 13 are left out. The tables are not evenly spaced (0x18 bytes from slot 8 to 9,
    // 0x12 from slot 10 to 11), so an address can't be worked out from the slot number and each
    // pair is listed.
    EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, uint32_t>>{{8, 0x060D7C28},
                                                                {9, 0x060D7C40},
                                                                {10, 0x060D7C58},
                                                                {11, 0x060D7C6A},
                                                                {14, 0x060D7E02},
                                                                {15, 0x060D7E1A},
                                                                {16, 0x060D7EB6},
                                                                {17, 0x060D7ED4}}));
    // The return points are eight bytes apart and the last also lies inside the routine, so slot
    // 17 is stepped by a normal call and not by a closing jump.
    EXPECT_EQ(rets, (std::vector<uint32_t>{0x060AC9EA, 0x060AC9F2, 0x060AC9FA, 0x060ACA02, 0x060ACA0A,
                                           0x060ACA12, 0x060ACA1A, 0x060ACA22}));
}

// The movement check: the depth line, the guard and crouch actions, the jump (not from 25), the turns by
// +272 and the action, the crouch 20 and its end 21, the walk from 16 or 1, the stop of 22.
TEST(TvsKindAb744Frame, MovementCheck) {
    constexpr uint32_t DEPTH = 0x0606D72C, A40 = 0x0606C294, A42 = 0x0606C2F0, A44 = 0x0606C34C,
                       JUMP = 0x0606C01E, TURN = 0x0606BF7C, A19 = 0x0606BFC4, A20 = 0x0606BF2C,
                       A21 = 0x0606BF54, WALK = 0x0606BFEC, STAND = 0x0606BED0;
    // The held bit 0x0040 goes with facing 1 and 0x0080 with facing 0: the matching bit walks, the
    // opposite one turns. With 0x0080 held at facing 1 in action 16, TURN is entered and +187
    // becomes 0; with +272 at 1 and action 17 the same input goes to action 19. Facing 2 matches
    // neither bit and is left as it is.
    struct {
        const char *name;
        uint16_t held;
        uint8_t action, facing, flag;
        uint32_t to;  // 0: nothing
        uint8_t facing_after;
    } rows[] = {
        {"0x0800 first, whatever else", 0x08F2, 25, 1, 0, DEPTH, 1},
        {"0x2000 + 0x0002: depth line", 0x2002, 16, 0, 0, DEPTH, 0},
        {"0x8000: depth line", 0x8000, 16, 0, 0, DEPTH, 0},
        {"0x0012: action 42", 0x0012, 16, 0, 0, A42, 0},
        {"0x0032: action 42", 0x0032, 16, 0, 0, A42, 0},
        {"0x0022: action 44", 0x0022, 16, 0, 0, A44, 0},
        {"0x0002 alone in 25: action 40", 0x0002, 25, 0, 0, A40, 0},
        {"jump", 0x0010, 16, 0, 0, JUMP, 0},
        {"0x0010 in the jump 25: the turn instead", 0x0050, 25, 0, 0, TURN, 1},
        {"facing 1, 0x0080: turn to 0", 0x0080, 16, 1, 0, TURN, 0},
        {"facing 1 in 17, +272 0, 0x0080: no turn", 0x0080, 17, 1, 0, 0, 1},
        {"facing 1 in 17, +272 1, 0x0080: action 19", 0x0080, 17, 1, 1, A19, 0},
        {"facing 0, +272 1, 0x0040: action 19", 0x0040, 16, 0, 1, A19, 1},
        {"in 19, +272 1, 0x0040: no turn to 19, action 21", 0x0040, 19, 0, 1, A21, 0},
        {"in 19, +272 0, 0x0020: action 20", 0x0020, 19, 0, 0, A20, 0},
        {"in 20, +272 1, 0x0020 held: nothing", 0x0020, 20, 0, 1, 0, 0},
        {"in 20, +272 1, released: action 21", 0x0000, 20, 0, 1, A21, 0},
        {"in 21, +272 0, 0x0020: action 20", 0x0020, 21, 0, 0, A20, 0},
        {"in 21, +272 1, released: no 21 again", 0x0000, 21, 0, 1, 0, 0},
        {"in 21, +272 0, 0x0080: no walk", 0x0080, 21, 0, 0, 0, 0},
        {"facing 1, action 1, 0x0040: walk", 0x0040, 1, 1, 0, WALK, 1},
        {"facing 0, action 16, 0x0080: walk", 0x0080, 16, 0, 0, WALK, 0},
        {"facing 0, action 16, 0x0090: the jump first", 0x0090, 16, 0, 0, JUMP, 0},
        {"facing 2 never turns or walks", 0x00C0, 16, 2, 0, 0, 2},
        {"facing 2 with +272 1", 0x00C0, 16, 2, 1, A21, 2},
        {"action 22, no direction: standing", 0x0000, 22, 0, 0, STAND, 0},
        {"action 22, 0x0040 facing 1: nothing", 0x0040, 22, 1, 0, 0, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // All the possible targets are stubbed, so a wrong branch is reported as a different hit
        // instead of running real code.
        kind_fixture s({DEPTH, A40, A42, A44, JUMP, TURN, A19, A20, A21, WALK, STAND});
        s.f.put16(F + 418, r.held);
        s.f.put8(F + 86, r.action);
        s.f.put8(F + 187, r.facing);
        s.f.put8(F + 272, r.flag);
        s.f.run(MOVE);
        // The check never calls and comes back: each outcome is one jump with the caller's PR, or
        // nothing.
        const std::vector<hit> want = r.to ? std::vector<hit>{{r.to, SH2_SENTINEL_PR}} : std::vector<hit>{};
        EXPECT_EQ(s.hits(), want);
        EXPECT_EQ(s.f.get8(F + 187), r.facing_after);
        // R14 must come back unchanged on both kinds of exit, including the rows where nothing is
        // entered.
        EXPECT_EQ(s.f.c.r[14], GT_CANARY + 14);
        // At the jump the stack must already be unwound and R14 restored, because the target
        // returns directly to the check's caller and can't undo the push.
        if (r.to) {
            EXPECT_EQ(s.f.calls[0].r[15], GT_STACK_TOP);
            EXPECT_EQ(s.f.calls[0].r[14], GT_CANARY + 14);
        }
    }
}

// 060ACA7C: the rest of the movement check with R14 pushed and R5 = the held word (the pad word itself
// not read again).
TEST(TvsKindAb744Frame, MovementCheckPastTheDepthLine) {
    struct {
        const char *name;
        uint32_t r5;
        uint32_t to;
    } rows[] = {{"R5 0x8012: action 42", 0x8012, 0x0606C2F0}, {"R5 0x0010: jump", 0x0010, 0x0606C01E}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_fixture s({0x0606C2F0, 0x0606C01E, 0x0606D72C});
        // This value alone would lead to the depth line if the pad word were read again. DEPTH is
        // stubbed too, so such a read would show as a hit.
        s.f.put16(F + 418, 0x8000);
        s.f.put8(F + 86, 16);
        // Taken before the push, to be compared with the stack pointer at the jump.
        const uint32_t top = s.f.c.r[15];
        // Stands for the R14 that the first entry would have pushed. The value differs from the
        // register's canary, so finding it in R14 at the jump proves it was popped from the stack.
        s.f.push_arg(0x14141414u);
        s.f.c.r[5] = r.r5;
        // Execution must end at the original return address even though the entry began in the
        // middle of the routine.
        EXPECT_EQ(s.f.run_raw(MOVE2), SH2_SENTINEL_PR);
        EXPECT_EQ(s.hits(), (std::vector<hit>{{r.to, SH2_SENTINEL_PR}}));
        EXPECT_EQ(s.f.calls[0].r[15], top);
        EXPECT_EQ(s.f.calls[0].r[14], 0x14141414u);
    }
}

// The second check: slot 1, slot 11, slot 10 by +422, then the 0x0001 and 0x0004 rows over slots 8, 9,
// 14 and 15 and the 0x1000 rows over 16 and 17, each with its facing, call site and cleared flag.
TEST(TvsKindAb744Frame, SecondCheck) {
    constexpr uint32_t A46 = 0x0606DA2E, S224 = 0x060ABA40, LEFT = 0x060ABA6E, MID = 0x060ABAB6,
                       RIGHT = 0x060ABAFA, S216 = 0x060AB8DC, S217 = 0x060AB922, S218A = 0x060AB968,
                       S218B = 0x060AB9F8, S225 = 0x060ABB78;
    // Slots 8, 14 and 16 start their move with facing 0, slots 9, 15 and 17 with facing 1. With
    // slot 10 done and only 0x1000 in +422, none of its three buttons matches, so its flag stays 1
    // and the search goes on to slot 16, which starts 225 and is cleared.
    struct {
        const char *name;
        std::vector<uint32_t> slots;  // done flags set to 1
        uint16_t q;
        std::vector<hit> hits;
        uint32_t cleared;  // the slot whose flag is 0 afterwards (0: none)
        int facing;        // -1: left as it was (5)
    } rows[] = {
        {"slot 1 first", {1, 11, 10}, 4, {{A46, 0x060ACE32}}, 1, -1},
        {"slot 11 before 10", {11, 10}, 4, {{S224, 0x060ACE6E}}, 11, -1},
        {"slot 10, 0x0004 first", {10}, 7, {{LEFT, 0x060ACE98}}, 10, -1},
        {"slot 10, 0x0001", {10}, 3, {{MID, 0x060ACEAA}}, 10, -1},
        {"slot 10, 0x0002", {10}, 2, {{RIGHT, 0x060ACEBE}}, 10, -1},
        {"slot 10 with 0x1000 only: kept, on to the rows", {10, 16}, 0x1000, {{S225, 0x060AD004}}, 16, 0},
        {"slot 8, 0x0001: 216 facing 0", {8}, 1, {{S216, 0x060ACF10}}, 8, 0},
        {"slot 9, 0x0001: 216 facing 1", {9}, 1, {{S216, 0x060ACF28}}, 9, 1},
        {"slot 14, 0x0001", {14}, 1, {{S218A, 0x060ACF40}}, 14, 0},
        {"slot 15, 0x0001", {15}, 1, {{S218A, 0x060ACF80}}, 15, 1},
        {"slot 8, 0x0004: 217", {8}, 4, {{S217, 0x060ACF9C}}, 8, 0},
        {"slot 9, 0x0004", {9}, 4, {{S217, 0x060ACFB4}}, 9, 1},
        {"slot 14, 0x0004", {14}, 4, {{S218B, 0x060ACFCC}}, 14, 0},
        {"slot 15, 0x0004", {15}, 4, {{S218B, 0x060ACFE4}}, 15, 1},
        {"0x0005, slot 14: the 0x0001 row", {14}, 5, {{S218A, 0x060ACF40}}, 14, 0},
        {"slot 9 before 14", {9, 14}, 1, {{S216, 0x060ACF28}}, 9, 1},
        {"slot 16, 0x1000", {16}, 0x1000, {{S225, 0x060AD004}}, 16, 0},
        {"slot 17, 0x1000", {17}, 0x1000, {{S225, 0x060AD01E}}, 17, 1},
        {"slot 8 without its button", {8}, 0x1000, {}, 0, -1},
        {"slot 16 without 0x1000", {16}, 5, {}, 0, -1},
        {"nothing done", {}, 0x1007, {}, 0, -1},
    };
    // The slots the rows set or expect to keep; each is compared after the run.
    const uint32_t all[] = {1, 8, 9, 10, 11, 14, 15, 16, 17};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_fixture s({A46, S224, LEFT, MID, RIGHT, S216, S217, S218A, S218B, S225}, 0x1234);
        // Flags not named by the row hold 2, a non-zero value that must not count as done. A plain
        // test for non-zero would start a move in the last row, which has no slot at 1 but all the
        // buttons. Slot k has its flag at +290 + 4k, so slot 10 is at +330.
        for (uint32_t k : all) s.f.put8(F + 290 + 4 * k, 2);
        for (uint32_t k : r.slots) s.f.put8(F + 290 + 4 * k, 1);
        s.f.put16(F + 422, r.q);
        // 5 is no facing the check stores, so it shows whether +187 was written at all.
        s.f.put8(F + 187, 5);
        s.f.run(SECOND);
        EXPECT_EQ(s.hits(), r.hits);
        // The starters return 0x1234, so the 1 expected here must be set by the check itself; the
        // input sequence reads this result to decide whether to stop.
        EXPECT_EQ(s.f.c.r[0], r.hits.empty() ? 0u : 1u);
        // Only the slot that started the move is used up. Other slots that were also done keep
        // their 1, and the filler 2 must survive.
        for (uint32_t k : all) {
            const bool set = std::find(r.slots.begin(), r.slots.end(), k) != r.slots.end();
            EXPECT_EQ(s.f.get8(F + 290 + 4 * k), k == r.cleared ? 0u : set ? 1u : 2u) << "slot " << k;
        }
        EXPECT_EQ(s.f.get8(F + 187), r.facing < 0 ? 5u : (uint32_t)r.facing);
    }
}

// The third check: the dashes of slots 2 to 4 by the action, the attacks by the direction group (and
// the box of 161), the held 0x0020 fallback; call sites and R0.
TEST(TvsKindAb744Frame, ThirdCheck) {
    constexpr uint32_t DASH = 0x060AB752, BACK = 0x060AB784, S163 = 0x060AB82C, S161 = 0x060AB898,
                       A162 = 0x0606C440, A160 = 0x0606C3DC, A170 = 0x0606C528, A168 = 0x0606C4A4,
                       BOX = 0x0606F5B0;
    // The s2, s3 and s4 columns are the done flags at +298, +302 and +306, and only the one that
    // starts a move is cleared. Held 0x00A0 is not a single direction, yet its 0x0020 bit still
    // leads to 170 or 168, from call sites of their own (0x060ACD6A and 0x060ACD78 in place of
    // 0x060ACD18 and 0x060ACD56). Held 0x00C0 lacks that bit and starts nothing.
    struct {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        std::vector<hit> hits;
        int facing;  // -1: kept (5)
        uint8_t s2_after, s3_after, s4_after;
    } rows[] = {
        {"slot 2: dash facing 0", 16, 1, 1, 1, 0, 1, {{DASH, 0x060ACC18}}, 0, 0, 1, 1},
        {"slot 3: dash facing 1", 16, 0, 1, 1, 0, 1, {{DASH, 0x060ACC52}}, 1, 0, 0, 1},
        {"slot 4: back step", 16, 0, 0, 1, 0, 1, {{BACK, 0x060ACC6E}}, -1, 0, 0, 0},
        {"action 23: slots 2 and 3 ignored, slot 4 tested",
         23,
         1,
         1,
         1,
         0,
         0,
         {{BACK, 0x060ACC6E}},
         -1,
         1,
         1,
         0},
        {"action 24: slots 2 and 3 tested", 24, 0, 1, 1, 0, 0, {{DASH, 0x060ACC52}}, 1, 0, 0, 1},
        {"action 24: slot 4 skipped", 24, 0, 0, 1, 0, 4, {{A160, 0x060ACCA4}}, -1, 0, 0, 1},
        {"d 0, 0x0005: 162", 16, 0, 0, 0, 0, 5, {{A162, 0x060ACC96}}, -1, 0, 0, 0},
        {"d 0x80, 0x0001: 163", 16, 0, 0, 0, 0x80, 1, {{S163, 0x060ACCC2}}, -1, 0, 0, 0},
        {"d 0x40, 0x0004: 161 and its box",
         16,
         0,
         0,
         0,
         0x40,
         4,
         {{S161, 0x060ACCD0}, {BOX, 0x060ACD04}},
         -1,
         0,
         0,
         0},
        {"d 0x20, 0x0001: 170", 16, 0, 0, 0, 0x20, 1, {{A170, 0x060ACD18}}, -1, 0, 0, 0},
        {"d 0x20, 0x0004: 168", 16, 0, 0, 0, 0x20, 4, {{A168, 0x060ACD56}}, -1, 0, 0, 0},
        {"0x00A0, 0x0001: 170", 16, 0, 0, 0, 0xA0, 1, {{A170, 0x060ACD6A}}, -1, 0, 0, 0},
        {"0x00A0, 0x0004: 168", 16, 0, 0, 0, 0xA0, 4, {{A168, 0x060ACD78}}, -1, 0, 0, 0},
        {"0x00C0, 0x0005: nothing", 16, 0, 0, 0, 0xC0, 5, {}, -1, 0, 0, 0},
        {"0x0030 without a press: nothing", 16, 0, 0, 0, 0x30, 2, {}, -1, 0, 0, 0},
        {"d 0x80 without a press: nothing", 16, 0, 0, 0, 0x80, 0x1000, {}, -1, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // BOX is not in this list because it needs a stub that reads the block it is given.
        kind_fixture s({DASH, BACK, S163, S161, A162, A160, A170, A168}, 0x1234);
        std::vector<uint32_t> box;
        // Copies the twelve words while the call is in progress, so the comparison is with what
        // the callee would have seen.
        s.f.stub(BOX, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(c.r[5], 0x060E2390u);
            for (uint32_t o = 0; o < 24; o += 2) box.push_back(s.f.get16(c.r[5] + o));
        });
        // A pattern over the whole 24-byte block, so a word that was never written can be told
        // from one written as 0.
        s.f.fill(0x060E2390, 0x060E23A8, 0x77);
        s.f.put8(F + 86, r.action);
        s.f.put8(F + 298, r.s2);
        s.f.put8(F + 302, r.s3);
        s.f.put8(F + 306, r.s4);
        s.f.put16(F + 418, r.held);
        s.f.put16(F + 420, r.pressed);
        // Only the two dashes set a facing; for the back step and the attacks this 5 must still be
        // there afterwards.
        s.f.put8(F + 187, 5);
        s.f.run(THIRD);
        EXPECT_EQ(s.hits(), r.hits);
        // A started move gives 1 whatever its starter returned (0x1234 here), and with two calls
        // the result is still 1.
        EXPECT_EQ(s.f.c.r[0], r.hits.empty() ? 0u : 1u);
        EXPECT_EQ(s.f.get8(F + 187), r.facing < 0 ? 5u : (uint32_t)r.facing);
        EXPECT_EQ(s.f.get8(F + 298), r.s2_after);
        EXPECT_EQ(s.f.get8(F + 302), r.s3_after);
        EXPECT_EQ(s.f.get8(F + 306), r.s4_after);
        // Only the 161 row makes two calls. The first two words keep the 0x7777 pattern, so the
        // routine fills the block from +4 on; 0xFFD0 is -48 as a signed word.
        if (r.hits.size() == 2) {
            EXPECT_EQ(box,
                      (std::vector<uint32_t>{0x7777, 0x7777, 0xB81A, 0, 0xFFD0, 0, 32, 16, 8, 32, 0, 0}));
        }
    }
}

// The fourth check: held 0x0002 the guard; then 0x0001 before 0x0004, the starters by held 0x0020.
TEST(TvsKindAb744Frame, FourthCheck) {
    constexpr uint32_t A60 = 0x0606C3A8, S219 = 0x060AB7EA, A177 = 0x0606C5AE, A178 = 0x0606C5D0,
                       A176 = 0x0606C58C;
    // The rows fix the order of the tests. Held 0x0022 with both attack buttons still gives the
    // guard, and held 0x0020 with 0x0005 gives 219, not 177, because 0x0001 is looked at before
    // 0x0004.
    struct {
        const char *name;
        uint16_t held, pressed;
        std::vector<hit> hits;
    } rows[] = {
        {"held 0x0002: guard", 0x0022, 5, {{A60, 0x060ACDA2}}},
        {"held 0x20, 0x0005: 219", 0x0020, 5, {{S219, 0x060ACDCA}}},
        {"held 0x20, 0x0004: 177", 0x0020, 4, {{A177, 0x060ACDDC}}},
        {"0x0001: 178", 0x0080, 1, {{A178, 0x060ACDEE}}},
        {"0x0004: 176", 0x0000, 4, {{A176, 0x060ACE00}}},
        {"no attack button", 0x0020, 0x1002, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_fixture s({A60, S219, A177, A178, A176}, 0x1234);
        s.f.put16(F + 418, r.held);
        s.f.put16(F + 420, r.pressed);
        s.f.run(FOURTH);
        EXPECT_EQ(s.hits(), r.hits);
        // Here too the result is the check's own 1 or 0 and not the 0x1234 left by the starter.
        EXPECT_EQ(s.f.c.r[0], r.hits.empty() ? 0u : 1u);
    }
}

// The input-check sequence: the reaction byte stops all; bits 0, 2, 1, 3 in that order (bit 4 no call);
// the second and third checks stop it on a non-zero low byte, the movement check never.
TEST(TvsKindAb744Frame, InputCheckSequence) {
    // The four calls with their return points. All are ordinary calls, because the sequence has to
    // come back and look at the result or at the next bit.
    const hit mv{MOVE, 0x060AD076}, c2{SECOND, 0x060AD082}, c3{THIRD, 0x060AD09E}, c4{FOURTH, 0x060AD0B0};
    // Flags are the bits of +273. With 0x0A the third and fourth checks are enabled; the third
    // returns 0x201, whose low byte is 1, so the fourth is not reached. The first row returns
    // 0x100, whose low byte is 0, so all four run although R0 is not zero.
    struct {
        const char *name;
        uint8_t flags, reaction;
        uint32_t r0;
        std::vector<hit> hits;
    } rows[] = {
        {"all, nothing starts", 0x1F, 0, 0x100, {mv, c2, c3, c4}},
        {"reaction pending", 0x1F, 3, 0, {}},
        {"a start stops after the second", 0x0F, 0, 1, {mv, c2}},
        {"the movement check never stops it", 0x09, 0, 1, {mv, c4}},
        {"third alone starts: no fourth", 0x0A, 0, 0x201, {c3}},
        {"bit 4 alone: no call", 0x10, 0, 1, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // One R0 serves all the checks, so the 0x09 row also shows that a 1 from the movement
        // check is ignored. STUB is stubbed as well, to make a call for bit 4 visible if there
        // were one.
        kind_fixture s({MOVE, SECOND, THIRD, FOURTH, STUB}, r.r0);
        s.f.put8(F + 273, r.flags);
        s.f.put8(F + 275, r.reaction);
        s.f.run(SEQ);
        EXPECT_EQ(s.hits(), r.hits);
    }
}

// The runner: the hit points' count and the after-image by the frame counter, then the mode's routine
// and the re-run.
TEST(TvsKindAb744Frame, MotionStepRunner) {
    constexpr uint32_t COMMON = 0x0606A90C, IMAGE = 0x0607979C;
    // Each row is the mode, the routine it selects and the return point of that call. Modes 16, 25
    // and 33 share the common routine and one call site, which covers values on both sides of the
    // special range.
    const uint32_t modes[][3] = {
        {17, 0x060ABBAE, 0x060AD192}, {26, 0x060ABF48, 0x060AD19C}, {27, 0x060AC11C, 0x060AD1A6},
        {28, 0x060ABEAC, 0x060AD1B0}, {29, 0x060AC176, 0x060AD1E2}, {30, 0x060AC26C, 0x060AD1EA},
        {31, 0x060AC304, 0x060AD1F2}, {32, 0x060AC3A8, 0x060AD1FA}, {33, COMMON, 0x060AD204},
        {25, COMMON, 0x060AD204},     {16, COMMON, 0x060AD204}};
    for (const auto &m : modes) {
        SCOPED_TRACE("mode " + std::to_string(m[0]));
        kind_fixture s({m[1], COMMON, SEQ});
        // A remainder that is never 0 keeps the hit-point count and the after-image out of the
        // way, so the only calls before the mode's routine are the two remainders.
        s.f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = 1; });
        s.f.put8(F + 263, m[0]);
        // A flag of 1 asks for the input checks to run again after the mode's routine, and is
        // expected to be cleared by then.
        s.f.put8(F + 274, 1);
        s.f.run(RUNNER);
        EXPECT_EQ(s.hits(), (std::vector<hit>{{k0::F_0601B7A4, 0x060AD0D6},
                                              {k0::F_0601B7A4, 0x060AD0F4},
                                              {m[1], m[2]},
                                              {SEQ, 0x060AD210}}));
        EXPECT_EQ(s.f.get8(F + 274), 0u);
    }
    // The hit points and the after-image are timed separately: 64 triggers both, 66 only the
    // image, 65 neither. Hit points of 0xFFFF suppress both, even at counter 0, while hit points
    // already at the maximum stop only the count.
    struct {
        const char *name;
        uint16_t counter, hp, hp_max;
        bool image;
        uint16_t hp_after;
        uint8_t rerun;
    } rows[] = {
        {"counter 64: count and after-image", 64, 10, 20, true, 11, 0},
        {"counter 65: neither", 65, 10, 20, false, 10, 0},
        {"counter 66: after-image only", 66, 10, 20, true, 10, 0},
        {"counter -64: count (signed remainder)", 0xFFC0, 10, 20, true, 11, 0},
        {"at the maximum: no count", 0, 20, 20, true, 20, 0},
        {"hit points -1: nothing", 0, 0xFFFF, 20, false, 0xFFFF, 0},
        {"re-run flag 2 kept", 1, 10, 20, false, 10, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_fixture s({COMMON, SEQ});
        // Does the real signed remainder, with the dividend in R1, the divisor in R0 and the
        // result in R0, because the rows depend on the counter. The zero case avoids a division by
        // zero on the host.
        s.f.stub(k0::F_0601B7A4,
                 [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        std::vector<uint32_t> req;
        // Records the request as it stands at the call: ten longs, then four words, then four
        // bytes, in the order of the expected list below.
        s.f.stub(IMAGE, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0x060E2324u);
            for (uint32_t o = 0; o <= 36; o += 4) req.push_back(s.f.get32(c.r[4] + o));
            for (uint32_t o : {42u, 46u, 48u, 50u}) req.push_back(s.f.get16(c.r[4] + o));
            for (uint32_t o : {52u, 53u, 54u, 55u}) req.push_back(s.f.get8(c.r[4] + o));
        });
        // Filled beforehand so that the zeros expected in the request must have been written, not
        // left over.
        s.f.fill(0x060E2324, 0x060E235C, 0x66);
        s.f.put16(F + 236, r.counter);
        s.f.put16(F + 242, r.hp);
        s.f.put16(F + 244, r.hp_max);
        s.f.put8(F + 274, r.rerun);
        // Mode 2 has no routine of its own, so the last call is COMMON unless the input checks are
        // run again.
        s.f.put8(F + 263, 2);
        // The fields from here to +132 feed the after-image request. Each gets a value of its own,
        // so a field copied from the wrong offset would show.
        s.f.put8(F + 86, 0x55);
        s.f.put8(F + 87, 3);
        s.f.put8(F + 187, 1);
        s.f.put16(F + 160, 0x0123);
        s.f.put16(F + 164, 0x0180);
        s.f.put16(F + 174, 0x0040);
        s.f.put32(F + 124, 0x111111);
        s.f.put32(F + 128, 0x222222);
        s.f.put32(F + 132, 0x333333);
        s.f.run(RUNNER);
        EXPECT_EQ(s.f.get16(F + 242), r.hp_after);
        EXPECT_EQ(s.f.get8(F + 274), r.rerun);
        // With the flag at 0 or 2 nothing may follow the common routine: only 1 starts the input
        // checks again, and 2 is left in place.
        EXPECT_EQ(s.f.calls.back().addr, COMMON);
        if (!r.image) {
            EXPECT_TRUE(req.empty());
            continue;
        }
        // The fighter's address and position are copied and six longs cleared. Among the words,
        // 0x0180 is +164 unchanged, 0x003F is one less than the 0x0040 in +174, and 0x1923 is the
        // 0x0123 of +160 with 0x1800 put in. Of the bytes, 0x55, 3 and 1 come from +86, +87 and
        // +187.
        EXPECT_EQ(req, (std::vector<uint32_t>{F, 0x111111, 0x222222, 0x333333, 0, 0, 0, 0, 0, 0, 0x0180,
                                              0x003F, 4, 0x1923, 0x55, 3, 59, 1}));
        // The image call is the third, after the two remainders, so index 2 holds only in rows
        // that draw an image.
        EXPECT_EQ(s.f.calls[2].pr, 0x060AD162u);
    }
}

// The reaction step: the recovery call in actions 96 to 98 with +148 negative and a new 0x0004; then
// reaction 184 to the kind's starter, any other to the common dispatch, PR as on entry.
TEST(TvsKindAb744Frame, ReactionStepAndStub) {
    constexpr uint32_t REC = 0x0606C614, S184 = 0x060AB7B6, COMMON = 0x0606AA10;
    // Recovery needs three things at once: an action from 96 to 98, the sign bit of +148 and
    // 0x0004 newly pressed. The rows at 95 and 99 pin both ends of the range. It doesn't replace
    // the dispatch: in the action 98 row REC returns and reaction 184 is still sent to its
    // starter.
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<hit> hits;
    } rows[] = {
        {"184: the kind's starter", 16, 184, 0, 0, {{S184, SH2_SENTINEL_PR}}},
        {"another value: the common dispatch", 16, 3, 0, 0, {{COMMON, SH2_SENTINEL_PR}}},
        {"action 96, +148 < 0, 0x0004: recovery",
         96,
         0,
         0x80000000u,
         4,
         {{REC, 0x060AD24C}, {COMMON, SH2_SENTINEL_PR}}},
        {"action 98: recovery, then 184",
         98,
         184,
         0xFFFFFFFFu,
         5,
         {{REC, 0x060AD24C}, {S184, SH2_SENTINEL_PR}}},
        {"action 99: none", 99, 0, 0xFFFFFFFFu, 4, {{COMMON, SH2_SENTINEL_PR}}},
        {"action 95: none", 95, 0, 0xFFFFFFFFu, 4, {{COMMON, SH2_SENTINEL_PR}}},
        {"+148 = 0: none", 97, 0, 0, 4, {{COMMON, SH2_SENTINEL_PR}}},
        {"no 0x0004: none", 97, 0, 0xFFFFFFFFu, 3, {{COMMON, SH2_SENTINEL_PR}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // The REC stub spoils R4, so the rows with two calls also check that the fighter is loaded
        // again before the dispatch.
        kind_fixture s({REC, S184, COMMON});
        s.f.put8(F + 86, r.action);
        s.f.put8(F + 275, r.reaction);
        s.f.put32(F + 148, r.ax);
        s.f.put16(F + 420, r.pressed);
        s.f.run(REACT);
        EXPECT_EQ(s.hits(), r.hits);
        // The dispatch is a jump, so the stack must be back at its entry level when the last
        // target is entered.
        EXPECT_EQ(s.f.calls.back().r[15], GT_STACK_TOP);
    }
    // A fresh fixture without stubs, because the routine itself is run here; the sequence test
    // above had it replaced.
    guest_fixture f(&tvs_module);
    f.run(STUB);
    EXPECT_EQ(f.c.r[0], 0u);
}

}  // namespace
