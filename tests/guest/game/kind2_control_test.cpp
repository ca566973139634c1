// The second character kind's command checks, dispatchers and reaction step, run from GAME.BIN's
// table; the setters, the motion routines and the services stand in as stubs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// The actor block takes 440 bytes from GT_SCRATCH, up to +0x1B8, so it ends well before OBJ at
// +0x400 and clearing one never touches the other.
constexpr uint32_t A = GT_SCRATCH;            // the actor
constexpr uint32_t OBJ = GT_SCRATCH + 0x400;  // the object the allocator hands out
constexpr uint32_t BOX = 0x0609793C;
constexpr uint32_t BIT0 = 0x06082EA2, BIT1 = 0x06083062, BIT2 = 0x0608336A, BIT3 = 0x060832B8,
                   BIT4 = 0x06083690, CHECKS = 0x06083760, MOTION = 0x060837CA, REACTION = 0x06083898;
constexpr uint32_t ALLOC = 0x06009478, RECORDS = 0x060094F4, ACTION_52 = 0x0606C582,
                   SHARED_MOTION = 0x0606943C;
// Thirteen 16-bit entries, one for each mode from 26 to 38, so mode m sits at MOTION_TABLE + 2 *
// (m - 26). The offsets count from 0x060837EA, two bytes before the table. The table ends at
// 0x06083806, which is that base plus 28, the smallest offset tested below.
constexpr uint32_t MOTION_TABLE = 0x060837EC;

// Routines stubbed in every test, so that reaching one leaves a record in f.calls and does not run
// its body. A routine newly expected in a want list has to be stubbed here or in its own test. The
// check routines and CHECKS are left out because most tests run them for real.
const uint32_t CALLEES[] = {
    0x0606C25C, 0x0606ADC4, 0x0606AE20, 0x0606AE7C, 0x0606AB4E, 0x0606AAAC,    0x0606AAF4, 0x0606AA5C,
    0x0606AA84, 0x0606AB1C, 0x0606AA00, 0x0606C582, 0x0606AF0C, 0x0606AF70,    0x0606AFA2, 0x0606AFD4,
    0x0606B058, 0x0606AED8, 0x0606B0BC, 0x0606B0DE, 0x0606B100, 0x0606B122,    0x0606C55E, 0x06080FAE,
    0x06080FE0, 0x0608101A, 0x06081062, 0x06081174, 0x06081324, 0x06081110,    0x06081142, 0x060811A2,
    0x060811E8, 0x060813B8, 0x0608135A, 0x06081514, 0x060813FA, 0x06081474,    0x060814AE, 0x0608143A,
    0x06081264, 0x0608129C, 0x060812E0, 0x06081302, 0x0608154E, 0x0608109A,    0x0606B144, 0x06069540,
    0x0606E0E0, 0x0606CCFC, 0x0606CD04, 0x0606CD3A, 0x0606CD5C, SHARED_MOTION, 0x060815E6, 0x060817E4,
    0x06081830, 0x06081930, 0x06081AC8, 0x06081C38, 0x06081CBA, 0x060822C0,    0x060825C4, 0x060828C4,
    0x06082BC2, 0x0608157A,
};

// Sets up the defaults that the tests then override, so it has to come before a test's own put and
// stub calls. free_runs is the number of allocator calls that succeed before the allocator starts
// returning 0.
void actor(guest_fixture &f, int free_runs = 1) {
    f.fill(A, A + 440, 0);
    f.put16(A + 164, 0x0100);
    f.put16(A + 168, 2);
    f.put16(A + 174, 40);
    f.put32(0x0601DEC8, 0x06040000);
    f.put8(0x0601DD6C, 0);
    for (uint32_t a : CALLEES) f.stub(a);
    f.stub_ret(RECORDS, 2);
    // The count lives behind a shared pointer because the stub outlives this function and its
    // lambda, not being mutable, could not change an int captured by value.
    auto left = std::make_shared<int>(free_runs);
    // With free_runs 1 the first call sees 1 and returns OBJ, and the second sees 0 and returns 0.
    // With free_runs 0 the first call already fails.
    f.stub(ALLOC, [left](sh2_ctx &c) { c.r[0] = (*left)-- > 0 ? OBJ : 0; });
    f.c.r[4] = A;
}

// Drops the record lookup, the allocator and the calls from 0x0606CCFC to 0x0606CD5C, which
// prepare a new object. What is left is the command's outcome in call order, so an empty result
// does not mean that nothing was called.
std::vector<uint32_t> setters(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : f.calls)
        if (k.addr != RECORDS && k.addr != ALLOC && (k.addr < 0x0606CCFC || k.addr > 0x0606CD5C))
            v.push_back(k.addr);
    return v;
}

// One row of input and outcome. The held, pressed and third words go to +418, +420 and +422. The
// done list holds offsets of command bytes set to 1, where slot n is at 290 + 4 * n: slot 2 is 298
// and slot 14 is 346. The cleared list names those that must be back at 0, and facing_after -1
// means the facing must not change.
struct check_case {
    const char *name;
    uint32_t entry;
    uint16_t held, pressed, third;
    uint8_t action, facing;
    std::vector<uint16_t> done;
    std::vector<uint32_t> want;
    uint32_t r0;
    int facing_after;
    std::vector<uint16_t> cleared;
};

// Each row gets a fresh fixture, so a command byte consumed or a facing turned by one row cannot
// leak into the next.
void run_cases(const std::vector<check_case> &cases) {
    for (const check_case &k : cases) {
        SCOPED_TRACE(gt_hex(k.entry) + " " + k.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put16(A + 418, k.held);
        f.put16(A + 420, k.pressed);
        f.put16(A + 422, k.third);
        f.put8(A + 86, k.action);
        f.put8(A + 187, k.facing);
        for (uint16_t d : k.done) f.put8(A + d, 1);
        f.run(k.entry);
        EXPECT_EQ(setters(f), k.want);
        EXPECT_EQ(f.c.r[0], k.r0);
        EXPECT_EQ((int)f.get8(A + 187), k.facing_after < 0 ? k.facing : k.facing_after);
        // Checks the bytes that were not consumed as well. A check that cleared the losing slot
        // too would pass on its setter and fail here.
        for (uint16_t d : k.done) {
            bool cleared = false;
            for (uint16_t x : k.cleared) cleared = cleared || x == d;
            EXPECT_EQ(f.get8(A + d), cleared ? 0u : 1u) << "+" << d;
        }
    }
}

TEST(Kind2Control, StandingChecksAtBothEntries) {
    // Both addresses must behave alike, so the whole set of rows runs once for each entry.
    for (uint32_t entry : {BIT0, 0x060888A2u}) {
        SCOPED_TRACE(gt_hex(entry));
        // Held 0x80 appears twice because its meaning depends on the facing: with facing 1 it
        // leads to 0x0606AAAC, with facing 0 to 0x0606AB1C. The last row holds nothing, and action
        // 22 leads to 0x0606AA00.
        struct {
            uint16_t held;
            uint8_t action, facing;
            uint32_t want;
        } rows[] = {{0x0800, 16, 0, 0x0606C25C}, {0x32, 16, 0, 0x0606AE20}, {0x10, 16, 0, 0x0606AB4E},
                    {0x80, 16, 1, 0x0606AAAC},   {0x80, 16, 0, 0x0606AB1C}, {0, 22, 0, 0x0606AA00}};
        for (auto &r : rows) {
            guest_fixture f(&game_module);
            actor(f);
            f.put16(A + 418, r.held);
            f.put8(A + 86, r.action);
            f.put8(A + 187, r.facing);
            f.run(entry);
            // An assertion that stops the test, because the next line reads calls[0] and needs at
            // least one call.
            ASSERT_EQ(setters(f), std::vector<uint32_t>{r.want}) << gt_hex(r.held);
            // PR still holds the fixture's return address, so the setter was reached by a jump and
            // returns straight to the caller of the check.
            EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        }
    }
}

// In the first row slots 2 and 3 are both complete: slot 2 is taken, its byte at 298 is cleared,
// 302 stays at 1 and the facing turns from 1 to 0. The actions matter too: 23 passes over slot 2
// and takes slot 4, while 24 leaves slot 4 untouched and returns 0.
TEST(Kind2Control, CheckOfBit1) {
    run_cases({
        {"slot 2 wins over 3", BIT1, 0, 0, 0, 16, 1, {298, 302}, {0x06080FAE}, 1, 0, {298}},
        {"action 23 skips 2, tests 4", BIT1, 0, 0, 0, 23, 0, {298, 306}, {0x06080FE0}, 1, -1, {306}},
        {"action 24 skips slot 4", BIT1, 0, 0, 0, 24, 0, {306}, {}, 0, -1, {}},
        {"forward 0x01", BIT1, 0x40, 0x01, 0, 16, 0, {}, {0x0606AFA2}, 1, -1, {}},
        {"0x20 and 0x80, 0x04", BIT1, 0xA0, 0x04, 0, 16, 0, {}, {0x06081062}, 1, -1, {}},
        {"0x20, 0x04", BIT1, 0x20, 0x04, 0, 16, 0, {}, {0x0606AFD4}, 1, -1, {}},
        {"flash", BIT1, 0, 0x4000, 0, 16, 0, {}, {ACTION_52}, 1, -1, {}},
    });
}

TEST(Kind2Control, CheckOfBit1ForwardHitBox) {
    guest_fixture f(&game_module);
    actor(f);
    f.put16(A + 418, 0x80);
    f.put16(A + 420, 0x04);
    f.run(BIT1);
    ASSERT_EQ(setters(f), (std::vector<uint32_t>{0x0608101A, 0x0606E0E0}));
    EXPECT_EQ(f.calls[1].r[5], BOX);
    std::vector<uint32_t> halves;
    // Reads the nine words from +6 to +22. get16 does not extend the sign, so the second one, -60,
    // compares as 0xFFC4.
    for (uint32_t k = 6; k <= 22; k += 2) halves.push_back(f.get16(BOX + k));
    EXPECT_EQ(halves, (std::vector<uint32_t>{8, 0xFFC4, 0, 32, 4, 8, 32, 0, 0}));
    EXPECT_EQ(f.get8(BOX + 4), 184u);
}

// The third word picks a group of moves and the slots are tried in a fixed order within it, so one
// slot can lead to different setters: slot 14 gives 0x06081324 with 0x01 and 0x06081474 with
// 0x1000. Slots 14, 18 and 20 leave the facing at 0, while 15, 17 and 21 leave it at 1. Slot 20
// does not count for 0x01, so its byte survives.
TEST(Kind2Control, CheckOfBit2) {
    run_cases({
        {"slot 1", BIT2, 0, 0, 0x01, 16, 0, {294, 346}, {0x0606C55E}, 1, -1, {294}},
        {"slot 11", BIT2, 0, 0, 0x01, 16, 0, {334, 346}, {0x06081174}, 1, -1, {334}},
        {"0x01: slot 14 wins over 15", BIT2, 0, 0, 0x01, 16, 1, {346, 350}, {0x06081324}, 1, 0, {346}},
        {"0x01: slot 10", BIT2, 0, 0, 0x01, 16, 0, {330, 322}, {0x06081110}, 1, -1, {330}},
        {"0x01: slot 8", BIT2, 0, 0, 0x01, 16, 0, {322}, {0x060811A2}, 1, -1, {322}},
        {"0x04: slot 20 wins", BIT2, 0, 0, 0x04, 16, 1, {370, 374, 346}, {0x060813B8}, 1, 0, {370}},
        {"0x04: slot 21", BIT2, 0, 0, 0x04, 16, 0, {374}, {0x060813B8}, 1, 1, {374}},
        {"0x04: slot 15", BIT2, 0, 0, 0x04, 16, 0, {350}, {0x0608135A}, 1, 1, {350}},
        {"0x04: slot 10", BIT2, 0, 0, 0x04, 16, 0, {330}, {0x06081142}, 1, -1, {330}},
        {"0x04: slot 8", BIT2, 0, 0, 0x04, 16, 0, {322}, {0x060811E8}, 1, -1, {322}},
        {"0x1000: slot 18 wins over 19", BIT2, 0, 0, 0x1000, 16, 1, {362, 366}, {0x06081514}, 1, 0, {362}},
        {"0x1000: slot 17", BIT2, 0, 0, 0x1000, 16, 0, {358, 346}, {0x060813FA}, 1, 1, {358}},
        {"0x1000: slot 14", BIT2, 0, 0, 0x1000, 16, 1, {346}, {0x06081474}, 1, 0, {346}},
        {"0x1000: slot 10", BIT2, 0, 0, 0x1000, 16, 0, {330}, {0x060814AE}, 1, -1, {330}},
        {"0x1000: slot 8", BIT2, 0, 0, 0x1000, 16, 0, {322}, {0x0608143A}, 1, -1, {322}},
        {"0x1000 alone: the flash", BIT2, 0, 0, 0x1000, 16, 0, {}, {ACTION_52}, 1, -1, {}},
        {"0x01 finds nothing, 0x04 slot 14", BIT2, 0, 0, 0x05, 16, 0, {346}, {0x06081324}, 1, 0, {346}},
        {"0x04 group before 0x1000", BIT2, 0, 0, 0x1004, 16, 1, {346}, {0x0608135A}, 1, 0, {346}},
        {"slot 20 with 0x01 only: nothing", BIT2, 0, 0, 0x01, 16, 0, {370}, {}, 0, -1, {}},
    });
}

// A paid move whose spend is refused still consumes its command and returns 1.
TEST(Kind2Control, RefusedSpendConsumesTheCommand) {
    guest_fixture f(&game_module);
    actor(f);
    // Replaces the plain stub that actor() put on the same address, so it must come after that
    // call.
    f.stub_ret(0x06081514, 1);  // the setter refused the spend
    f.put16(A + 422, 0x1000);
    f.put8(A + 362, 1);
    f.run(BIT2);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get8(A + 362), 0u);
}

// The same input as the row "0x1000 alone: the flash", but the allocator fails at once. Without an
// object the action must not start, and the check reports 0.
TEST(Kind2Control, FlashOfBit2WithoutRoom) {
    guest_fixture f(&game_module);
    actor(f, 0);
    f.put16(A + 422, 0x1000);
    f.put32(0x0601DEC8, 0);  // no sub-task: the bit-2 flash does not ask
    f.run(BIT2);
    EXPECT_TRUE(setters(f).empty());
    EXPECT_EQ(f.c.r[0], 0u);
}

// The check of bit 3 goes by the held and pressed words, while slot 8 in the check of bit 4 needs
// the third word. Slot 13 counts only without a direction: with 0x80 held the result is 0 and its
// byte stays at 1.
TEST(Kind2Control, ChecksOfBits3And4) {
    run_cases({
        {"bit 3: low and 0x01: action 179", BIT3, 0x20, 0x01, 0, 16, 0, {}, {0x0606B122}, 1, -1, {}},
        {"bit 3: low and 0x04", BIT3, 0x20, 0x04, 0, 16, 0, {}, {0x0606B0DE}, 1, -1, {}},
        {"bit 3: standing 0x01", BIT3, 0, 0x01, 0, 16, 0, {}, {0x0606B100}, 1, -1, {}},
        {"bit 3: guard", BIT3, 0x02, 0x01, 0, 16, 0, {}, {0x0606AED8}, 1, -1, {}},
        {"bit 4: slot 8, 0x01", BIT4, 0, 0, 0x01, 16, 0, {322}, {0x06081264}, 1, -1, {322}},
        {"bit 4: slot 8, 0x04", BIT4, 0, 0, 0x04, 16, 0, {322}, {0x0608129C}, 1, -1, {322}},
        {"bit 4: slot 12 before 13", BIT4, 0, 0, 0, 16, 0, {338, 342}, {0x06081302}, 1, -1, {338}},
        {"bit 4: slot 13", BIT4, 0, 0, 0, 16, 0, {342}, {0x060812E0}, 1, -1, {342}},
        {"bit 4: slot 13 with a direction", BIT4, 0x80, 0, 0, 16, 0, {342}, {}, 0, -1, {}},
    });
}

TEST(Kind2Control, CheckDispatcherOrderAndItsBodyEntry) {
    for (uint32_t entry : {CHECKS, 0x06083766u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&game_module);
        actor(f);
        // Each check answers 0, so the dispatcher goes on through all five. Without these stubs
        // the real checks would run.
        for (uint32_t a : {BIT0, BIT1, BIT2, BIT3, BIT4}) f.stub_ret(a, 0);
        // 0x1F sets bits 0 to 4. The expected order is 0, 2, 4, 1, 3 and not the numeric one,
        // which matters when more than one check could accept a command.
        f.put8(A + 273, 0x1F);
        // The second entry lies six bytes further on, behind the prologue, so the test itself must
        // supply what the prologue leaves: the saved R14 on the stack, the actor in R14 and 275 in
        // R0.
        if (entry != CHECKS) {
            f.push_arg(GT_CANARY + 14);  // the prologue's R14
            f.c.r[14] = A;
            f.c.r[0] = 275;
        }
        f.run_raw(entry);
        EXPECT_EQ(setters(f), (std::vector<uint32_t>{BIT0, BIT2, BIT4, BIT1, BIT3}));
    }
}

TEST(Kind2Control, MotionDispatcherByTheTable) {
    // All thirteen offsets go through the entry of one mode, which shows that the table's value
    // selects the routine and not the mode number.
    const std::pair<int16_t, uint32_t> blocks[] = {
        {28, 0x060815E6},  {38, 0x060817E4},  {48, 0x06081830},    {58, 0x06081930},  {68, 0x06081AC8},
        {78, 0x06081C38},  {88, 0x06081CBA},  {98, 0x060822C0},    {108, 0x060825C4}, {118, 0x060828C4},
        {126, 0x06082BC2}, {134, 0x0608157A}, {144, SHARED_MOTION}};
    for (auto &b : blocks) {
        SCOPED_TRACE("offset " + std::to_string(b.first));
        guest_fixture f(&game_module);
        actor(f);
        f.stub(CHECKS);
        // Mode 31's entry carries the offset under test; the others a poison value.
        for (int k = 0; k < 13; ++k) f.put16(MOTION_TABLE + 2 * k, 0x7FFE);
        f.put16(MOTION_TABLE + 2 * (31 - 26), (uint16_t)b.first);
        f.put8(A + 263, 31);
        // The value 1 asks for the command checks to run again after the motion routine. The
        // dispatcher clears it afterwards and leaves 274, the offset of this byte, in R0.
        f.put8(A + 274, 1);
        f.run(MOTION);
        EXPECT_EQ(setters(f), (std::vector<uint32_t>{b.second, CHECKS}));
        EXPECT_EQ(f.get8(A + 274), 0u);
        EXPECT_EQ(f.c.r[0], 274u);
    }
}

TEST(Kind2Control, MotionDispatcherOutsideTheTable) {
    // 25 and 39 lie just outside the table's range of 26 to 38, and 2 lies far below it. All three
    // must go to the shared routine without using a table entry.
    for (uint8_t mode : {25, 39, 2}) {
        SCOPED_TRACE(mode);
        guest_fixture f(&game_module);
        actor(f);
        for (int k = 0; k < 13; ++k) f.put16(MOTION_TABLE + 2 * k, 0x7FFE);
        f.put8(A + 263, mode);
        f.put8(A + 274, 2);
        f.run(MOTION);
        EXPECT_EQ(setters(f), std::vector<uint32_t>{SHARED_MOTION});
        EXPECT_EQ(f.get8(A + 274), 2u) << "only 1 asks for the re-run";
        EXPECT_EQ(f.c.r[0], 2u);
    }
}

TEST(Kind2Control, MotionDispatcherUnknownOffsetJumps) {
    guest_fixture f(&game_module);
    actor(f);
    // An offset that matches none of the thirteen blocks is still added to the base and jumped to.
    // Entry 4 belongs to mode 30, hence the 30 written to +263.
    const uint32_t target = 0x060837EA + 200;
    f.stub(target);
    f.put16(MOTION_TABLE + 2 * 4, 200);
    f.put8(A + 263, 30);
    f.run_raw(MOTION);
    ASSERT_EQ(setters(f), std::vector<uint32_t>{target});
    EXPECT_EQ(f.calls[0].r[4], A);
}

// In the last row the reaction is 0, and the recovery comes from action 98, a word at +148 with
// its top bit set and 0x04 pressed. The setter runs first and the shared step still follows it.
TEST(Kind2Control, ReactionStep) {
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t accel;
        uint16_t pressed;
        std::vector<uint32_t> want;
    } rows[] = {
        {"54", 16, 54, 0, 0, {0x0608154E}},
        {"184", 16, 184, 0, 0, {0x0608109A}},
        {"220 is shared for this kind", 16, 220, 0, 0, {0x06069540}},
        {"recovery", 98, 0, 0x80000000, 0x04, {0x0606B144, 0x06069540}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        f.put8(A + 86, r.action);
        f.put8(A + 275, r.reaction);
        f.put32(A + 148, r.accel);
        f.put16(A + 420, r.pressed);
        f.run(REACTION);
        EXPECT_EQ(setters(f), r.want);
        // The last routine is entered by a jump, so it returns directly to the caller of the
        // reaction step.
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
    }
}

}  // namespace
