// The dashing fighter: the cases its rules share with the stage characters of the first areas
// (stage/char_cases.h: motion modes, motion step, recognisers, command moves and attacks), then the
// rules it states its own way: one idle move drawn one time in 2048, and the dash's entry from its
// second reset. The held bodies' own cases are in held_test.cpp.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "stage/char_cases.h"

namespace {

// Entries the kind does not have are 0 (their cases are not run).
const stage_char K{&st093_module, 0,          0x060A3D18, 0x060A3D56, 0x060A3DC0, 0x060A3E22,
                   0x060A4308,    0x060A4258, 0x060A3B96, 0,          0,          0x060A3BC8,
                   0x060A4370,    0x060A3E60, 0x060A3E82, 0x060A420E, 0x060A4018, 0x060A419C,
                   0x060A3B26,    0x060A3B5C, 0x060A3BFC, 0x060A3C6C, 0x060A3CA4, 0x060A3CE2};

TEST(St093Dasher, MotionModes) {
    stage_char_cases::stage_char_MotionModes(K);
}
TEST(St093Dasher, MotionStepDispatchAndExtraChecks) {
    stage_char_cases::stage_char_MotionStepDispatchAndExtraChecks(K);
}
TEST(St093Dasher, CommandRecognisers) {
    stage_char_cases::stage_char_CommandRecognisers(K);
}
TEST(St093Dasher, CommandMovesAndAttacks) {
    stage_char_cases::stage_char_CommandMovesAndAttacks(K);
}
TEST(St093Dasher, Action161MakesItsBox) {
    stage_char_cases::stage_char_Action161MakesItsBox(K);
}
TEST(St093Dasher, Slot8And9AndVelocityKeepingAttacks) {
    stage_char_cases::stage_char_Slot8And9AndVelocityKeepingAttacks(K);
}

constexpr uint32_t A = 0x060C1000u;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

// The check routine: the idle draw while walking or dashing outside an event (one in 2048), then the
// checks in the order of bits 0, 2, 1, 3, bits 2 and 1 stopping the run.
TEST(St093Dasher, CheckRoutine) {
    struct row {
        const char *name;
        uint8_t reaction, action, event, flags;
        int draw;  // -1: none drawn
        uint32_t rush_r0;
        std::vector<uint32_t> calls;
    };
    const uint32_t MOVE = 0x060A3E82, RUSH = 0x060A420E, ATTACK = 0x060A4018, BUTTON = 0x060A419C;
    const row rows[] = {
        {"a reaction pending: nothing, no draw", 1, 22, 0, 0x0F, -1, 0, {}},
        {"walking, the draw hits: the idle move only", 0, 22, 0, 0x0F, 0x800, 0, {0x060A3B96}},
        {"dashing, the draw misses: the checks", 0, 23, 0, 0x0F, 0x400, 0, {MOVE, RUSH, ATTACK, BUTTON}},
        {"in an event: no draw", 0, 22, 1, 0x01, -1, 0, {MOVE}},
        {"standing: no draw; the rush stops the run", 0, 16, 0, 0x0F, -1, 1, {MOVE, RUSH}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st093_module};
        for (uint32_t a : {MOVE, ATTACK, BUTTON, 0x060A3B96u}) f.stub(a);
        f.stub_ret(ATTACK, 0);
        f.stub_ret(RUSH, w.rush_r0);
        if (w.draw >= 0) f.random_script({(uint32_t)w.draw});
        f.fill(A, A + 440, 0);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CHECKS, w.flags);
        f.put8(k0::STORY_EVENT, w.event);
        f.c.r[4] = A;
        f.run(0x060A4258);
        std::vector<uint32_t> got;
        for (uint32_t a : called(f))
            if (a != k0::F_06012336) got.push_back(a);
        EXPECT_EQ(got, w.calls);
    }
}

// The dash from its second reset (the held model has no entry there).
TEST(St093Dasher, DashFromItsSecondReset) {
    const uint32_t R2 = game::F_0606C612;
    guest_fixture f{&st093_module};
    f.stub(R2);
    f.fill(A, A + 440, 0xEE);
    f.push_arg(14), f.push_arg(0xA5A50001);
    f.c.r[14] = A;
    f.run_raw(0x060A3B30);
    EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
    EXPECT_EQ(called(f), std::vector<uint32_t>{R2});
    EXPECT_EQ(f.get8(A + act::ACTION), 23u);
}

// 060A3F08, inside the movement check: R14 popped first, then only its turn, walk and stand selection
// by R5 (the held word) and R6 (the action): the depth, guard and jump tests before it are not made.
TEST(St093Dasher, MovementCheckSelection) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, low;
        uint32_t to;  // 0: returns
        uint8_t facing_after;
    };
    const row rows[] = {
        {"against the facing: the turn", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"crouching, against: the low turn", 0x0080, 16, 1, 1, game::F_0606AAF4, 0},
        {"jump bit: no jump here", 0x0010, 16, 0, 0, 0, 0},
        {"depth bit: no plane change here", 0x0800, 22, 0, 0, game::F_0606AA00, 0},
        {"forward while standing: walk", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"down while standing: crouch", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st093_module);
        for (uint32_t a : {game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA00, game::F_0606AB1C,
                           game::F_0606AA5C, game::F_0606AB4E, game::F_0606C25C})
            f.stub(a);
        constexpr uint32_t A = 0x060C1000u;
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.low);
        f.put16(A + act::HELD, 0xFFFF);  // the selection goes by R5, not the record's word
        f.push_arg(0x060CAA00u);
        const uint32_t sp = f.c.r[15] + 4;
        f.c.r[4] = A, f.c.r[5] = 0xFFFF0000u | w.held, f.c.r[6] = w.action;
        f.run_raw(0x060A3F08);
        EXPECT_EQ(gt_hex(f.c.r[14]), "060CAA00");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        if (w.to == 0) {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(gt_hex(f.c.next), gt_hex(f.entry.pr)) << "the return";
            continue;
        }
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.entry.pr)) << "a jump";
    }
}

}  // namespace
