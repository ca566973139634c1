// The blaster fighter's computer control: the cases its task shares with the other stages' control
// tasks, its inner entries, and its attack choice by the distances, floors and draws.
#include <vector>

#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "stage/control_cases.h"

namespace {

// Drives two guest routines, the control task and the attack choice it calls. The task gets the
// shared cases through K, and is also entered at two inner addresses with its registers and stack
// set by hand. The choice is called directly, once per table row, with its helper calls stubbed
// and its random draws scripted, so that a row fixes one path. Results are read back from the
// fighter's three input words, its command slots, the number of draws used and the recorded calls.
constexpr uint32_t TASK = 0x0609E2BCu, CHOICE = 0x0609E3C8u;
const stage_control K{&st093_module, TASK, CHOICE};

TEST(St093BlasterControl, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St093BlasterControl, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St093BlasterControl, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}

// Entered at the target draw (R2 = the search, R13 = the actor, R14 = the record) and at the ending
// state's store (R0 = 49), the task's frame pushed.
TEST(St093BlasterControl, InnerEntries) {
    using namespace stage_control_cases;
    {
        SCOPED_TRACE("target draw");
        task_rig t(K);
        t.f.put16(R + ctl::STATE, 16);
        // An entry in mid-routine skips the pushes of the prologue, so the four words its epilogue
        // pops must be put there first. They share one value, so R14 and the return address both
        // come back as 0609C000 whatever the order of the pops.
        for (int i = 0; i < 4; ++i) t.f.push_arg(0x0609C000u);
        t.f.random_script({0x0523});
        t.f.c.r[2] = game::F_0606ECF2, t.f.c.r[13] = A, t.f.c.r[14] = R;
        EXPECT_EQ(gt_hex(t.f.run_raw(0x0609E36Eu)), "0609C000") << "back to the pushed PR";
        EXPECT_EQ(gt_hex(t.f.get32(R + ctl::TARGET)), gt_hex(O));
        // The scripted draw 0x0523 is not stored as it came: the record ends with 1059, which is
        // 0x0423.
        EXPECT_EQ(t.f.get16(R + ctl::RETARGET), 1059u);
        EXPECT_EQ(calls_to(t.f, K.choice).size(), 1u);
        EXPECT_EQ(gt_hex(t.f.calls.back().addr), gt_hex(game::F_0606CBF8));
        EXPECT_EQ(gt_hex(t.f.c.r[14]), "0609C000") << "the frame popped";
    }
    {
        SCOPED_TRACE("ending");
        task_rig t(K);
        t.f.put16(R + ctl::STATE, 48);
        for (int i = 0; i < 4; ++i) t.f.push_arg(0x0609C000u);
        // R0 already holds the new state here, because this entry is the store itself; 48 in the
        // record therefore has to become 49.
        t.f.c.r[0] = 49, t.f.c.r[14] = R;
        t.f.run_raw(0x0609E3AEu);
        EXPECT_EQ(t.f.get16(R + ctl::STATE), 49u);
        auto frees = calls_to(t.f, k0::F_060093FA);
        ASSERT_EQ(frees.size(), 1u);
        EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(R));
    }
}

constexpr uint32_t SELF = 0x060C6000u, OPP = 0x060C7000u, T = 0x060C5000u;
constexpr uint32_t FLOOR = 0x01000000u, X0 = 0x02000000u;
// Marks an input word the choice left alone. Zero would not do, since some rows expect a written
// 0.
constexpr uint16_t UNTOUCHED = 0x7777;

// One situation and its expected outcome. Distances and heights have 20 fraction bits, so
// 0x00100000 is 1.0. The three input words expect U where nothing may be written, and the length
// of the draw list is itself an expectation.
struct choice_case {
    const char *name;
    int32_t dx;          // the opponent's X - the fighter's
    int32_t a_up, o_up;  // heights above their floors
    int32_t dz;          // the depth distance
    uint8_t action, facing;
    uint32_t roll;
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    int flag;  // the completed command slot, -1 none
};

constexpr uint32_t U = UNTOUCHED;
constexpr uint32_t D1 = 1, D0 = 0;  // an odd and an even draw (both fail the one-in-N tests)

// The order of the draws matters. Between 8.0 and 10.0 a jump draw comes first; then the charged
// blast's draw, then the one whose lowest bit picks the odd or even rows, then the draw of a
// single move. At exactly 8.0 there is no jump draw, so {1, 1, 0x30} fails the blast, picks odd
// and passes the 3.0 shots: changed 1, slot 14. At 9.0 the list {1, 1, 1, 1, 0x20} also fails the
// jump and those shots, and its fifth draw gives the other shots: changed 4, slot 14.
const choice_case CHOICES[] = {
    {"failed roll", 0x00100000, 0, 0, 0, 16, 0, 0, {}, U, U, U, -1},
    {"depth beyond 1.0", 0x00100000, 0, 0, 0x00100001, 16, 0, 1, {}, U, U, U, -1},
    {"depth 1.0, odd, close: toward and 4", 0x00100000, 0, 0, 0x00100000, 16, 0, 1, {D1, D1}, 0x80, 4, U, -1},
    {"same X: toward is 0x40", 0, 0, 0, 0, 16, 0, 1, {D1, D1}, 0x40, 4, U, -1},
    {"behind: toward is 0x40", -0x00100000, 0, 0, 0, 16, 0, 1, {D1, D1}, 0x40, 4, U, -1},
    {"the jump between 8.0 and 10.0", 0x00900000, 0, 0, 0, 16, 0, 1, {0x10}, 0x90, U, U, -1},
    {"the jump's draw failed, then the odd rows",
     0x00900000,
     0,
     0,
     0,
     16,
     0,
     1,
     {D1, D1, D1, D1, 0x20},
     U,
     U,
     4,
     14},
    {"charging, within 8.0: released", 0x007FFFFF, 0, 0, 0, 221, 0, 1, {}, U, 0x1000, U, -1},
    {"charging at 8.0: held on, no draw", 0x00800000, 0, 0, 0, 221, 0, 1, {}, U, U, U, -1},
    {"the charged blast, facing 1", 0x00100000, 0, 0, 0, 16, 1, 1, {0x40}, U, U, 0x1000, 15},
    {"odd, below 4.0", 0x00300000, 0, 0, 0, 16, 0, 1, {D1, D1}, 0, 1, U, -1},
    {"odd, below 5.0", 0x00400000, 0, 0, 0, 16, 0, 1, {D1, D1}, 0, 4, U, -1},
    {"odd, below 6.0", 0x00500000, 0, 0, 0, 16, 0, 1, {D1, D1}, 0x80, 1, U, -1},
    {"odd, below 8.0", 0x00600000, 0, 0, 0, 16, 0, 1, {D1, D1}, 0x80, 4, U, -1},
    {"odd, 8.0: the 3.0 shots", 0x00800000, 0, 0, 0, 16, 0, 1, {D1, D1, 0x30}, U, U, 1, 14},
    {"odd, 16.0: only the 6.0 shots' draw", 0x01000000, 0, 0, 0, 16, 1, 1, {D1, D1, 0x30}, U, U, 4, 15},
    {"odd, 32.0: nothing", 0x02000000, 0, 0, 0, 16, 0, 1, {D1, D1}, U, U, U, -1},
    {"even, below 3.0", 0x002FFFFF, 0, 0, 0, 16, 0, 1, {D1, D0}, 0x20, 1, U, -1},
    {"even, below 5.0", 0x00400000, 0, 0, 0, 16, 0, 1, {D1, D0}, 0x20, 4, U, -1},
    {"even, below 8.0: the rush at once", 0x00700000, 0, 0, 0, 16, 0, 1, {D1, D0}, U, U, 1, 10},
    {"even, below 16.0: the rush once in 16", 0x00F00000, 0, 0, 0, 16, 0, 1, {D1, D0, 0x10}, U, U, 4, 10},
    {"even, below 16.0, the draw failed", 0x00F00000, 0, 0, 0, 16, 0, 1, {D1, D0, 1}, U, U, U, -1},
    {"an opponent in the air: hop 1", 0x00500000, 0, 0x00500000, 0, 16, 0, 1, {}, U, U, 1, 8},
    {"an opponent in the air: hop 4", 0x00500000, 0, 0x00700000, 0, 16, 0, 1, {}, U, U, 4, 8},
    {"an opponent in the air, 6.0 away: hop 4", 0x00600000, 0, 0x00700000, 0, 16, 0, 1, {}, U, U, 4, 8},
    {"an opponent high up: nothing", 0x00500000, 0, 0x00800000, 0, 16, 0, 1, {}, U, U, U, -1},
    {"from above, close: down and 1", 0x00300000, 0x00400000, 0, 0, 16, 0, 1, {}, 0x20, 1, U, -1},
    {"from above, higher: down and 4", 0x00300000, 0x00580000, 0, 0, 16, 0, 1, {}, 0x20, 4, U, -1},
    {"from above, 4.0 away: down and 4", 0x00400000, 0x00500000, 0, 0, 16, 0, 1, {}, 0x20, 4, U, -1},
    {"from above, 8.0 away: nothing", 0x00800000, 0x00100000, 0, 0, 16, 0, 1, {}, U, U, U, -1},
    {"both in the air, the opponent higher: 1",
     0x00300000,
     0x00100000,
     0x00500000,
     0,
     16,
     0,
     1,
     {},
     0,
     1,
     U,
     -1},
    {"both in the air, 4.0 away: 4", 0x00400000, 0x00100000, 0x00600000, 0, 16, 0, 1, {}, 0, 4, U, -1},
    {"both in the air, 6.0 away: nothing", 0x00600000, 0x00100000, 0x00600000, 0, 16, 0, 1, {}, U, U, U, -1},
};

TEST(St093BlasterControl, AttackChoice) {
    for (const choice_case &k : CHOICES) {
        SCOPED_TRACE(k.name);
        guest_fixture f{&st093_module};
        // Bit 8 is set even for a failed roll, so a roll of 0 comes back as 0x100 and the choice
        // has to test the low byte alone.
        f.stub_ret(game::F_0606EF58, k.roll | 0x100u);
        // Stands in for the absolute value. The negation is done unsigned, so 0x80000000 does not
        // overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        // The draws padded to five: a draw past the case's own shows in the count.
        std::vector<uint32_t> d = k.draws;
        d.resize(5, 1);
        f.random_script({d[0], d[1], d[2], d[3], d[4]});
        f.fill(T, T + 32, 0);
        for (uint32_t a : {SELF, OPP}) f.fill(a, a + 440, 0);
        f.put32(T + ctl::ACTOR, SELF);
        f.put32(T + ctl::OPPONENT, OPP);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(SELF + p, UNTOUCHED);
        f.put32(SELF + act::X, X0);
        f.put32(OPP + act::X, X0 + (uint32_t)k.dx);
        f.put32(SELF + act::FLOOR, FLOOR), f.put32(OPP + act::FLOOR, FLOOR);
        // Heights grow downward: an actor 4.0 up is stored as FLOOR minus 0x00400000, the smaller
        // number being the higher place.
        f.put32(SELF + act::HEIGHT, FLOOR - (uint32_t)k.a_up);
        f.put32(OPP + act::HEIGHT, FLOOR - (uint32_t)k.o_up);
        f.put32(OPP + act::DEPTH, (uint32_t)k.dz);
        f.put8(SELF + act::ACTION, k.action);
        f.put8(SELF + act::FACING, k.facing);
        f.c.r[4] = T;
        f.run(CHOICE);
        // Catches a draw too many or too few, even where the chosen move comes out the same.
        EXPECT_EQ(f.draws(), (int)k.draws.size());
        EXPECT_EQ(gt_hex(f.get16(SELF + act::HELD)), gt_hex(k.held));
        EXPECT_EQ(gt_hex(f.get16(SELF + act::PRESSED)), gt_hex(k.pressed));
        EXPECT_EQ(gt_hex(f.get16(SELF + act::CHANGED)), gt_hex(k.changed));
        // The completion byte is the third of a four-byte slot entry: slot 8 is at 322 and slot 14
        // at 346. The other three slots must stay 0, so a move filed under the wrong facing fails.
        for (int s : {8, 10, 14, 15}) EXPECT_EQ(f.get8(SELF + 288 + 4 * s + 2), s == k.flag ? 1u : 0u) << s;
        auto turn = stage_control_cases::calls_to(f, game::F_0606EEFE);
        // The turn toward the opponent is expected only when both held and pressed were written.
        // Releasing the charge writes pressed alone, and the jump held alone, so neither calls it.
        const bool pressed = k.pressed != UNTOUCHED && k.held != UNTOUCHED;
        ASSERT_EQ(turn.size(), pressed ? 1u : 0u);
        if (pressed) {
            EXPECT_EQ(gt_hex(turn[0].r[4]), gt_hex(SELF));
            EXPECT_EQ(gt_hex(turn[0].r[5]), gt_hex(OPP));
        }
    }
}

}  // namespace
