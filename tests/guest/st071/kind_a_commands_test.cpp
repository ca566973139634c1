// Kind A's command step and special-move check.
#include <gtest/gtest.h>

#include <vector>

#include "stage/kind_a_frame_cases.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "kind_a_rig.h"

namespace {

// Checks the command step, which calls one stepper for a list of slot and table pairs, and the
// special-move check, which turns a completed command into a starter call. The whole routines run
// through the shared cases. The tests written out here enter the routines partway, so each must
// first build the stack frame and the registers that the skipped code would have left.
const std::vector<uint32_t> SLOTS = {8, 10, 11, 12, 13, 14, 15};
// Paired with SLOTS by position: slot 8 goes with 0x06092C50 and slot 10 with 0x06092CEC. Slot 9
// has no entry, so the two lists must be edited together.
const std::vector<uint32_t> TABLES = {0x06092C50, 0x06092CEC, 0x06092CFE, 0x06092D52,
                                      0x06092D82, 0x06092E96, 0x06092EAE};

TEST(St071KindACommands, CommandStep) {
    stage_kind_a_frame_cases::command_step(stage_kind_a_frame{&st071_module, 0});
}

// From the slot-10 call: the stepper in R13, the actor in R14, the frame on the stack.
TEST(St071KindACommands, CommandStepFromSlot10) {
    guest_fixture f(&st071_module);
    ka_actor(f);
    f.stub(game::F_0606925C);
    // PR is pushed last because it is popped first; 0x06004440 is therefore the address the run
    // must return to.
    f.push_arg(0x0600E000u), f.push_arg(0x0600D000u), f.push_arg(0x06004440u);
    // Slot 10's table and number are already loaded, but R4 is 0. The first call is still expected
    // to get the actor, so R4 has to be refilled from R14.
    f.c.r[14] = KA, f.c.r[13] = game::F_0606925C, f.c.r[4] = 0, f.c.r[5] = 0x06092CEC, f.c.r[6] = 10;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609B03E)), "06004440");
    ASSERT_EQ(f.calls.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(KA));
        // Index 0 is slot 8, whose call lies before this entry, hence the offset of 1.
        EXPECT_EQ(f.calls[i].r[6], SLOTS[1 + i]);
        EXPECT_EQ(gt_hex(f.calls[i].r[5]), gt_hex(TABLES[1 + i]));
    }
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    EXPECT_EQ(gt_hex(f.c.r[13]), "0600D000");
}

// All of these are stubbed for each row, so a wrong starter shows up in the call log instead of
// running.
const uint32_t STARTERS[] = {game::F_0606C55E,  st071::F_0609A596, st071::F_0609A628, st071::F_0609A672,
                             st071::F_0609A6A6, st071::F_0609A6DA, st071::F_0609A708, st071::F_0609A76C};

// The two lists of completed bytes follow the order of DONE_SLOTS, so the third number belongs to
// slot 10, not slot 3.
struct special_row {
    const char *name;
    uint32_t changed;
    std::vector<uint32_t> done;  // completed bytes of slots 1, 8, 10, 14, 15
    uint32_t starter;            // 0: none
    std::vector<uint32_t> done_after;
    uint32_t facing_after;
};
const uint32_t DONE_SLOTS[] = {1, 8, 10, 14, 15};

TEST(St071KindACommands, SpecialMoveCheck) {
    stage_kind_a_frame_cases::special_move_check(stage_kind_a_frame{&st071_module, 0});
}

// The inner entries, with the five saves, the local and the registers each entry finds.
void frame_of_special(guest_fixture &f) {
    f.push_arg(0x0600E000u);
    for (int i = 0; i < 4; ++i) f.push_arg(0x0600D000u + i);
    f.push_arg(0);  // the local
    // The changed buttons and the completed bytes are read from the actor here, so the caller must
    // write them first. A word of 5 gives R4 = 1 and R5 = 4.
    const uint32_t c = f.get16(KA + act::CHANGED);
    f.c.r[14] = KA, f.c.r[13] = 0, f.c.r[12] = 1, f.c.r[6] = c, f.c.r[4] = c & 1, f.c.r[5] = c & 4;
    f.c.r[7] = f.get8(KA + ka_done(14)), f.c.r[11] = f.get8(KA + ka_done(15)), f.c.r[0] = f.c.r[11];
}

TEST(St071KindACommands, SpecialMoveCheckInside) {
    struct row {
        uint32_t entry;
        special_row w;
    };
    // A command that is used has its completed byte cleared, and those before the entry stay as
    // they were. In the slot 15 row slots 8, 10 and 14 keep their 1. Facing starts at 9 and
    // becomes 1 for slot 15 and 0 for the 0x1000 row, which uses up slot 14.
    const row rows[] = {
        {0x0609B480, {"slot 8", 4, {0, 1, 0, 0, 0}, st071::F_0609A628, {0, 0, 0, 0, 0}, 9}},
        {0x0609B48E, {"slot 8 button 4 only", 5, {0, 1, 0, 0, 0}, st071::F_0609A628, {0, 0, 0, 0, 0}, 9}},
        {0x0609B4C0, {"after 219: no call, R0 = 1", 0, {0, 0, 1, 0, 0}, 0, {0, 0, 0, 0, 0}, 9}},
        {0x0609B526, {"slot 15", 1, {0, 1, 1, 1, 1}, st071::F_0609A6DA, {0, 1, 1, 1, 0}, 1}},
        {0x0609B552, {"0x1000", 0x1001, {0, 1, 1, 1, 1}, st071::F_0609A76C, {0, 1, 1, 0, 1}, 0}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.w.name);
        const special_row &w = r.w;
        guest_fixture f(&st071_module);
        ka_actor(f);
        for (uint32_t s : STARTERS) f.stub(s);
        f.put16(KA + act::CHANGED, w.changed);
        f.put8(KA + act::FACING, 9);
        for (size_t i = 0; i < 5; ++i) f.put8(KA + ka_done(DONE_SLOTS[i]), w.done[i]);
        frame_of_special(f);
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), "0600D003");
        EXPECT_EQ(ka_order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        // The answer is 1 in the row without a starter call too, so R0 does not tell whether this
        // routine made the call.
        EXPECT_EQ(f.c.r[0], 1u);
        std::vector<uint32_t> after;
        for (uint32_t s : DONE_SLOTS) after.push_back(f.get8(KA + ka_done(s)));
        EXPECT_EQ(after, w.done_after);
        EXPECT_EQ(f.get8(KA + act::FACING), w.facing_after);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    }
}

}  // namespace
