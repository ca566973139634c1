// Fighter kind 060AE650's four input checks at TVS.BIN's addresses: each case a fighter state, the one
// routine it starts (with its return point; a tail jump returns to the caller), R0, the facing and the
// done flags afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs four input-check routines on a scratch fighter and checks which single routine starts, from
// where, and what is left in R0, the facing and the done flags. Most cases are rows handed to
// run_rows, which builds a new fixture per row, stubs the possible starts, writes the record, runs
// the entry and filters the calls. Two tests work on the fixture directly, because they look at
// registers and an attack-box descriptor that a row cannot express.
constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t MOVE = 0x060AF222, SECOND = 0x060AF5F2, THIRD = 0x060AF3D2, FOURTH = 0x060AF548;
// The starts of the movement check are expected with this return point, as tail jumps. The other
// three checks have to come back to set R0, so their rows name a real return point.
constexpr uint32_t TAIL = SH2_SENTINEL_PR;

// The routines that count as a start. run_rows ignores calls to other addresses when it builds its
// result, so a newly covered start has to be added here before a row can name it.
const std::vector<uint32_t> TARGETS{
    0x0606D72C, 0x0606C2F0, 0x0606C34C, 0x0606C294, 0x0606C01E, 0x0606BF7C, 0x0606BFC4, 0x0606BF2C,
    0x0606BF54, 0x0606BFEC, 0x0606BED0, 0x0606DA2E, 0x060AE746, 0x060AE7D8, 0x060AE822, 0x060AE856,
    0x060AE88A, 0x060AE8B8, 0x060AE91C, 0x060AE65E, 0x060AE690, 0x0606C440, 0x0606C3DC, 0x0606C472,
    0x060AE6CA, 0x0606C528, 0x0606C4A4, 0x0606C3A8, 0x0606C5D0, 0x0606C5AE, 0x0606C58C};
// Kept out of TARGETS because it accompanies a start and is not one itself: the hop attack calls
// its action and then this.
constexpr uint32_t BOX = 0x0606F5B0;

// A byte offset from the fighter and the value there. Slot s is at 288 + 4 * s + 2, so 322 is slot
// 8 and 350 is slot 15.
struct flag {
    uint32_t off;
    uint8_t v;
};
struct row {
    const char *name;
    uint32_t entry;
    // posture is the byte at +272, which the row names call K.
    uint8_t action, posture, facing;
    // Stored at +418, +420 and +422. The second check's rows give their buttons in `third`, while
    // the rows of the third and fourth checks give them in `pressed`.
    uint16_t held, pressed, third;
    std::vector<flag> flags;  // done flags set before the call
    uint32_t to, ret;         // 0: nothing starts
    uint32_t r0;              // checked for the three checks with a result
    uint8_t facing_after;
    std::vector<flag> after;  // done flags afterwards
};

void run_rows(const std::vector<row> &rows) {
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // 0x55 is neither 0 nor 1, so a check that merely passed on its callee's R0 would fail the
        // comparison.
        for (uint32_t a : TARGETS) f.stub_ret(a, 0x55);
        f.stub(BOX);
        f.put8(F + 86, r.action);
        f.put8(F + 272, r.posture);
        f.put8(F + 187, r.facing);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.put16(F + 422, r.third);
        for (const flag &g : r.flags) f.put8(F + g.off, g.v);
        f.c.r[4] = F;
        f.run(r.entry);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls)
            for (uint32_t a : TARGETS)
                if (c.addr == a) {
                    got.push_back(a);
                    EXPECT_EQ(c.r[4], F);
                    EXPECT_EQ(c.pr, r.ret);
                }
        // Collecting the starts in a list also catches a second start after the right one.
        EXPECT_EQ(got, r.to ? std::vector<uint32_t>{r.to} : std::vector<uint32_t>{});
        // After a tail jump R0 is whatever the started routine returned, so the movement check has
        // no result of its own to compare.
        if (r.entry != MOVE) {
            EXPECT_EQ(f.c.r[0], r.r0);
        }
        EXPECT_EQ(f.get8(F + 187), r.facing_after);
        // Only the listed offsets are read back. A flag that has to survive must therefore be
        // listed as well, like 322 in the slot 1 row.
        for (const flag &g : r.after) EXPECT_EQ(f.get8(F + g.off), g.v) << "+" << g.off;
    }
}

// The rows fix the priority: 0x2000 beats 0x0002, and 0x0002 beats the plain jump. With 0x0002
// held, 0x0010 is preferred to 0x0020, so 0x0032 gives action 42 and not 44. After that come the
// jump, the turn and the walk: 0x0090 with facing 0 jumps although 0x0080 alone would walk.
TEST(TvsKindAe650Checks, MovementCheck) {
    // Actions 17, 20 and 21 depend on K or 0x0020. In action 17 a K of 0 swallows the opposite
    // direction, while a K of 1 turns through 0x0606BFC4, not the usual 0x0606BF7C. A facing of 2
    // fits neither direction, so it neither turns nor walks.
    run_rows({
        {"0x2000 with 0x0002: depth line", MOVE, 16, 0, 0, 0x2002, 0, 0, {}, 0x0606D72C, TAIL, 0, 0, {}},
        {"0x0012: action 42 before the jump", MOVE, 16, 0, 0, 0x0012, 0, 0, {}, 0x0606C2F0, TAIL, 0, 0, {}},
        {"0x0032: action 42", MOVE, 16, 0, 0, 0x0032, 0, 0, {}, 0x0606C2F0, TAIL, 0, 0, {}},
        {"0x0022: action 44", MOVE, 16, 0, 0, 0x0022, 0, 0, {}, 0x0606C34C, TAIL, 0, 0, {}},
        {"0x0002: action 40", MOVE, 16, 0, 0, 0x0002, 0, 0, {}, 0x0606C294, TAIL, 0, 0, {}},
        {"action 25 does not jump again: turns",
         MOVE,
         25,
         0,
         0,
         0x0050,
         0,
         0,
         {},
         0x0606BF7C,
         TAIL,
         0,
         1,
         {}},
        {"action 17, K 0: no second turn", MOVE, 17, 0, 0, 0x0040, 0, 0, {}, 0, 0, 0, 0, {}},
        {"action 17, K 1: the turn of action 19",
         MOVE,
         17,
         1,
         1,
         0x0080,
         0,
         0,
         {},
         0x0606BFC4,
         TAIL,
         0,
         0,
         {}},
        {"action 20, K 1, 0x0020 released: 21", MOVE, 20, 1, 0, 0, 0, 0, {}, 0x0606BF54, TAIL, 0, 0, {}},
        {"action 21, K 0, 0x0020: 20 again", MOVE, 21, 0, 0, 0x0020, 0, 0, {}, 0x0606BF2C, TAIL, 0, 0, {}},
        {"action 16, facing 0, 0x0080: walk", MOVE, 16, 0, 0, 0x0080, 0, 0, {}, 0x0606BFEC, TAIL, 0, 0, {}},
        {"0x0090: the jump first", MOVE, 16, 0, 0, 0x0090, 0, 0, {}, 0x0606C01E, TAIL, 0, 0, {}},
        {"0x00C0, facing 0: the turn first", MOVE, 16, 0, 0, 0x00C0, 0, 0, {}, 0x0606BF7C, TAIL, 0, 1, {}},
        {"action 22, no direction: stand", MOVE, 22, 0, 0, 0, 0, 0, {}, 0x0606BED0, TAIL, 0, 0, {}},
        {"action 22, 0x0080: walking on", MOVE, 22, 0, 0, 0x0080, 0, 0, {}, 0, 0, 0, 0, {}},
        {"facing 2: no turn, no walk", MOVE, 16, 0, 2, 0x0040, 0, 0, {}, 0, 0, 0, 2, {}},
    });
}

// A slot's done flag is spent only when that slot starts something. With slots 1 and 8 both done,
// slot 1 wins, 294 goes to 0 and 322 keeps its 1; a slot 8 without a matching button also stays
// set.
TEST(TvsKindAe650Checks, SecondCheck) {
    // Slots 14 and 15 carry a side: 14 starts with facing 0 and 15 with facing 1. These rows begin
    // with the opposite facing, so the store is visible. If both are done, 14 goes first and 350
    // stays 1, and the return points 0x060AF718 and 0x060AF72E tell the two apart.
    run_rows({
        {"slot 1: action 46",
         SECOND,
         16,
         0,
         0,
         0,
         0,
         0x0001,
         {{294, 1}, {322, 1}},
         0x0606DA2E,
         0x060AF610,
         1,
         0,
         {{294, 0}, {322, 1}}},
        {"slot 8 without a bit stays", SECOND, 16, 0, 0, 0, 0, 0, {{322, 1}}, 0, 0, 0, 0, {{322, 1}}},
        {"slot 8, 0x0005: 216",
         SECOND,
         16,
         0,
         0,
         0,
         0,
         0x0005,
         {{322, 1}},
         0x060AE746,
         0x060AF638,
         1,
         0,
         {{322, 0}}},
        {"slot 8 bare, slot 10, 0x0004: 219",
         SECOND,
         16,
         0,
         0,
         0,
         0,
         0x0004,
         {{330, 1}},
         0x060AE856,
         0x060AF670,
         1,
         0,
         {{330, 0}}},
        {"slot 14, 0x0001: the slow throw, facing 0",
         SECOND,
         16,
         0,
         1,
         0,
         0,
         0x0001,
         {{346, 1}},
         0x060AE88A,
         0x060AF694,
         1,
         0,
         {{346, 0}}},
        {"slot 15, 0x0004: the fast throw, facing 1",
         SECOND,
         16,
         0,
         0,
         0,
         0,
         0x0004,
         {{350, 1}},
         0x060AE8B8,
         0x060AF6FC,
         1,
         1,
         {{350, 0}}},
        {"slots 14 and 15, 0x1000: 221 facing 0",
         SECOND,
         16,
         0,
         1,
         0,
         0,
         0x1000,
         {{346, 1}, {350, 1}},
         0x060AE91C,
         0x060AF718,
         1,
         0,
         {{346, 0}, {350, 1}}},
        {"slot 15, 0x1000: 221 facing 1",
         SECOND,
         16,
         0,
         0,
         0,
         0,
         0x1000,
         {{350, 1}},
         0x060AE91C,
         0x060AF72E,
         1,
         1,
         {{350, 0}}},
        {"0x1000 without a slot", SECOND, 16, 0, 0, 0, 0, 0x1000, {{322, 1}}, 0, 0, 0, 0, {{322, 1}}},
    });
}

// The done slots come before the attack buttons, and slot 2 before slot 3, both starting
// 0x060AE65E from different sites. Action 23 passes over slot 2 and action 24 over slot 4; the
// flag passed over stays 1 and later tests still run.
TEST(TvsKindAe650Checks, ThirdCheck) {
    // A single direction picks its own pair of attacks, with 0x0001 tested before 0x0004, so
    // 0x0080 with 0x0005 gives 163. Mixed directions fall back on the 0x0020 bit with separate
    // sites: 0x0004 returns to 0x060AF512 under 0x0020 alone but to 0x060AF534 under 0x00A0.
    run_rows({
        {"slots 2 and 3: slot 2, facing 0",
         THIRD,
         16,
         0,
         1,
         0,
         0,
         0,
         {{298, 1}, {302, 1}},
         0x060AE65E,
         0x060AF40A,
         1,
         0,
         {{298, 0}, {302, 1}}},
        {"slot 3: facing 1", THIRD, 16, 0, 0, 0, 0, 0, {{302, 1}}, 0x060AE65E, 0x060AF422, 1, 1, {{302, 0}}},
        {"action 23: no second dash, slot 4 hops",
         THIRD,
         23,
         0,
         0,
         0,
         0,
         0,
         {{298, 1}, {306, 1}},
         0x060AE690,
         0x060AF43C,
         1,
         0,
         {{298, 1}, {306, 0}}},
        {"action 24: slot 4 waits",
         THIRD,
         24,
         0,
         0,
         0,
         0x0004,
         0,
         {{306, 1}},
         0x0606C3DC,
         0x060AF472,
         1,
         0,
         {{306, 1}}},
        {"no direction, 0x0001: 162", THIRD, 16, 0, 0, 0, 0x0001, 0, {}, 0x0606C440, 0x060AF464, 1, 0, {}},
        {"0x0080, 0x0005: 163, not 161",
         THIRD,
         16,
         0,
         0,
         0x0080,
         0x0005,
         0,
         {},
         0x0606C472,
         0x060AF490,
         1,
         0,
         {}},
        {"0x0020, 0x0004: 168", THIRD, 16, 0, 0, 0x0020, 0x0004, 0, {}, 0x0606C4A4, 0x060AF512, 1, 0, {}},
        {"0x0030, 0x0001: 170 by the held 0x0020",
         THIRD,
         16,
         0,
         0,
         0x0030,
         0x0001,
         0,
         {},
         0x0606C528,
         0x060AF526,
         1,
         0,
         {}},
        {"0x00A0, 0x0004: 168 by the held 0x0020",
         THIRD,
         16,
         0,
         0,
         0x00A0,
         0x0004,
         0,
         {},
         0x0606C4A4,
         0x060AF534,
         1,
         0,
         {}},
        {"0x0010, 0x0001: nothing", THIRD, 16, 0, 0, 0x0010, 0x0001, 0, {}, 0, 0, 0, 0, {}},
    });
}

// 0x0004 with one horizontal direction: action 161 and exactly one attack box from the descriptor.
TEST(TvsKindAe650Checks, HopAttackBox) {
    guest_fixture f(&tvs_module);
    f.stub(0x060AE6CA);
    f.stub(BOX);
    f.put16(F + 418, 0x0040);
    f.put16(F + 420, 0x0004);
    f.c.r[4] = F;
    f.run(THIRD);
    // An assertion, not an expectation, because the lines below index both calls. It also fails if
    // the box is made twice.
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].pr, 0x060AF4BCu);
    EXPECT_EQ(f.calls[0].r[13], 0u);  // the value of a cleared done flag
    // R11 has the value 0x20 in this branch, where ThirdCheckRegisters finds 1 at an earlier
    // start.
    EXPECT_EQ(f.calls[0].r[11], 0x20u);
    EXPECT_EQ(f.calls[1].addr, BOX);
    EXPECT_EQ(f.calls[1].r[4], F);
    EXPECT_EQ(f.calls[1].r[5], 0x060E2390u);
    // The box call returns into the third check itself, after the action call's 0x060AF4BC, so the
    // action is started first and the box follows.
    EXPECT_EQ(f.calls[1].pr, 0x060AF4F0u);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get8(0x060E2390 + 4), 0xB8u);
    EXPECT_EQ(f.get8(0x060E2390 + 5), 0x1Au);
    const uint16_t words[] = {8, 0xFFD0, 0, 0x0020, 8, 8, 0x0020, 0, 0};
    // The nine halfwords run from +6 to +23 of the descriptor. The second one, at +8, is 0xFFD0,
    // which is -48 as a signed halfword.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(0x060E2390 + 6 + 2 * i), words[i]) << i;
}

// The registers the third check's starters see: R13 = 0, R11 = 1 before the attack buttons.
TEST(TvsKindAe650Checks, ThirdCheckRegisters) {
    guest_fixture f(&tvs_module);
    f.stub(0x060AE65E);
    // 298 is the done flag of slot 2, the quickest way to the dash at 0x060AE65E before the attack
    // buttons are looked at.
    f.put8(F + 298, 1);
    f.c.r[4] = F;
    f.run(THIRD);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].r[13], 0u);
    EXPECT_EQ(f.calls[0].r[11], 1u);
    EXPECT_EQ(f.calls[0].r[14], F);
}

// Held 0x0002 takes the press away from the other attacks. Held 0x0020 changes the site for 0x0001
// and even the routine for 0x0004: 177 with it, 176 without. 0x0005 starts 178, so 0x0001 is
// tested first.
TEST(TvsKindAe650Checks, FourthCheck) {
    run_rows({
        {"0x0002 with 0x0001: action 60, not 178",
         FOURTH,
         16,
         0,
         0,
         0x0002,
         0x0001,
         0,
         {},
         0x0606C3A8,
         0x060AF55E,
         1,
         0,
         {}},
        {"0x0020, 0x0001: 178", FOURTH, 16, 0, 0, 0x0020, 0x0001, 0, {}, 0x0606C5D0, 0x060AF586, 1, 0, {}},
        {"0x0020, 0x0004: 177", FOURTH, 16, 0, 0, 0x0020, 0x0004, 0, {}, 0x0606C5AE, 0x060AF598, 1, 0, {}},
        {"0x0001: 178", FOURTH, 16, 0, 0, 0, 0x0005, 0, {}, 0x0606C5D0, 0x060AF5CE, 1, 0, {}},
        {"0x0004: 176", FOURTH, 16, 0, 0, 0x0080, 0x0004, 0, {}, 0x0606C58C, 0x060AF5E0, 1, 0, {}},
        {"no button", FOURTH, 16, 0, 0, 0x0020, 0x0002, 0, {}, 0, 0, 0, 0, {}},
    });
}

}  // namespace
