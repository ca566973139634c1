// Kind A's computer control: the cases it shares with the other stages' control tasks, then its attack
// decision as a table over the distances, heights and draws, and its inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/module.h"
#include "guest/st122/st122.h"
#include "harness/guest_fixture.h"
#include "stage/control_cases.h"
#include "stage/leaper_frame_cases.h"

namespace {

// The second entry here, F_0609F14C, is also the one AttackDecision runs directly, so a failure in
// the shared cases and one in the table can have the same cause.
const stage_control K{&st122_module, st122::F_0609F040, st122::F_0609F14C};

TEST(St122KindAControl, SharedTaskCases) {
    stage_control_cases::stage_control_StartStep(K);
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
    stage_control_cases::stage_control_WorkingFrames(K);
}

// Record, actor and opponent sit 0x1000 apart, so the 36 and 440 bytes the rig clears for them
// cannot overlap.
constexpr uint32_t R = 0x060C5000u, A = 0x060C6000u, O = 0x060C7000u;
// Positions are 16.16 fixed point, so this floor is 128.0. Height falls as an actor rises: FLOOR -
// 0x00200000 is 32.0 above the ground.
constexpr uint32_t FLOOR = 0x00800000u;
// Byte offsets in the actor of the completed flags, four bytes per slot from 290: slot 8 is 290 +
// 8 * 4 = 322, slot 15 is 290 + 60 = 350.
constexpr uint32_t SLOT8 = 322, SLOT10 = 330, SLOT14 = 346, SLOT15 = 350;

// The decision's record, actor and opponent; the chance roll, scripted draws, the absolute value and the
// turn (a mark in +428 shows it ran).
struct decision_rig {
    guest_fixture f{&st122_module};
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    uint32_t roll = 1;
    // The stubs capture this, so a rig must stay where it was built; copying or moving it would
    // leave them using the old object's roll and draws.
    decision_rig() {
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        // at() throws when the code asks for more draws than were scripted, so an extra draw fails
        // the test instead of reading past the vector.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = draws.at(drawn++); });
        // Negating by unsigned subtraction keeps 0x80000000 defined: it comes back unchanged,
        // where a signed negation would overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE, [this](sh2_ctx &c) { f.put16(c.r[4] + 428, 0x7E7E); });
        f.fill(R, R + 36, 0);
        // 440 bytes take in the slot flags and the mark at +428, so a zero there later means
        // nothing wrote it.
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        for (uint32_t a : {A, O}) f.put32(a + act::FLOOR, FLOOR);
    }
    // The actor's depth is never set and stays 0 from the fill, so oz alone is the depth between
    // the two.
    void place(uint32_t ax, uint32_t ah, uint32_t ox, uint32_t oh, uint32_t oz) {
        f.put32(A + act::X, ax), f.put32(A + act::HEIGHT, ah);
        f.put32(O + act::X, ox), f.put32(O + act::HEIGHT, oh), f.put32(O + act::DEPTH, oz);
    }
};

TEST(St122KindAControl, AttackDecision) {
    constexpr uint32_t X = 0x01000000u, AIR = FLOOR - 0x00200000u, HIGH = FLOOR - 0x00600000u;
    // Distances are ox - ax, and draws lists values in the order taken. Held 0x80 is toward an
    // opponent at greater X, 0x40 toward one at lower X, 0x20 down. Example: at 144.0 the draws
    // 0x31, 5, 0, 3 miss the jump, miss slot 15, pick the even branch, then miss its 1 in 16,
    // leaving everything zero. Rows that complete a slot put the button in changed and do not
    // turn; rows with either fighter off the floor take no draws.
    struct row {
        const char *name;
        uint32_t roll;
        uint32_t ax, ah, ox, oh, oz;
        uint8_t action, facing;
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        uint32_t slot;  // the completed flag set, 0 none
        bool turned;
    };
    // clang-format off
    const row rows[] = {
        {"a failed roll", 0x100, X, FLOOR, X + 0x100000, FLOOR, 0, 16, 0, {}, 0, 0, 0, 0, false},
        {"16.0 in depth still attacks", 1, X, FLOOR, X + 0x100000, FLOOR, 0x100000, 16, 0, {1, 1}, 0x80, 4, 0, 0, true},
        {"16.0 and a bit in depth: nothing", 1, X, FLOOR, X + 0x100000, FLOOR, 0x100001, 16, 0, {}, 0, 0, 0, 0, false},
        {"the jump toward it at 144.0", 1, X, FLOOR, X - 0x900000, FLOOR, 0, 16, 0, {0x30}, 0x50, 0, 0, 0, false},
        {"the jump draw missed, then the branch", 1, X, FLOOR, X + 0x900000, FLOOR, 0, 16, 0, {0x31, 5, 0, 3}, 0, 0, 0, 0, false},
        {"in action 221 close: the follow-up press", 1, X, FLOOR, X + 0x100000, FLOOR, 0, 221, 0, {}, 0, 0x1000, 0, 0, false},
        {"in action 221 far: nothing", 1, X, FLOOR, X + 0x900000, FLOOR, 0, 221, 0, {7}, 0, 0, 0, 0, false},
        {"draw 0: slot 15 with 0x1000 at facing 1", 1, X, FLOOR, X + 0x100000, FLOOR, 0, 16, 1, {0x40}, 0, 0, 0x1000, SLOT15, false},
        {"odd, close: toward and 0x0004", 1, X, FLOOR, X + 0x200000, FLOOR, 0, 16, 0, {1, 3}, 0x80, 4, 0, 0, true},
        {"odd, 48.0: 0x0001", 1, X, FLOOR, X + 0x300000, FLOOR, 0, 16, 0, {1, 3}, 0, 1, 0, 0, true},
        {"odd, 64.0: 0x0004", 1, X, FLOOR, X - 0x400000, FLOOR, 0, 16, 0, {1, 3}, 0, 4, 0, 0, true},
        {"odd, 80.0: toward and 0x0001", 1, X, FLOOR, X - 0x500000, FLOOR, 0, 16, 0, {1, 3}, 0x40, 1, 0, 0, true},
        {"odd, 96.0: toward and 0x0004", 1, X, FLOOR, X + 0x600000, FLOOR, 0, 16, 0, {1, 3}, 0x80, 4, 0, 0, true},
        {"odd, 128.0, 1 in 16: slot 14 with 0x0001", 1, X, FLOOR, X + 0xA00000, FLOOR, 0, 16, 0, {1, 3, 0x10}, 0, 0, 1, SLOT14, false},
        {"odd, 128.0, missed, then 1 in 16: slot 14 with 0x0004", 1, X, FLOOR, X + 0xA00000, FLOOR, 0, 16, 0, {1, 3, 1, 0x20}, 0, 0, 4, SLOT14, false},
        {"odd, 256.0, 1 in 16 at facing 1: slot 15 with 0x0004", 1, X, FLOOR, X + 0x1000000, FLOOR, 0, 16, 1, {1, 3, 0}, 0, 0, 4, SLOT15, false},
        {"odd, 512.0: no far draw, the air decision", 1, X, FLOOR, X + 0x2000000, FLOOR, 0, 16, 0, {1, 3}, 0, 0, 0, 0, false},
        {"even, close: down and 0x0001", 1, X, FLOOR, X + 0x200000, FLOOR, 0, 16, 0, {1, 2}, 0x20, 1, 0, 0, true},
        {"even, 64.0: down and 0x0004", 1, X, FLOOR, X + 0x400000, FLOOR, 0, 16, 0, {1, 2}, 0x20, 4, 0, 0, true},
        {"even, 96.0: slot 10 with 0x0001", 1, X, FLOOR, X + 0x600000, FLOOR, 0, 16, 0, {1, 2}, 0, 0, 1, SLOT10, false},
        {"even, 128.0, 1 in 16: slot 10 with 0x0004", 1, X, FLOOR, X + 0x800000, FLOOR, 0, 16, 0, {1, 2, 0x30}, 0, 0, 4, SLOT10, false},
        {"even, 128.0, missed: nothing on the ground", 1, X, FLOOR, X + 0x800000, FLOOR, 0, 16, 0, {1, 2, 1}, 0, 0, 0, 0, false},
        {"anti-air close", 1, X, FLOOR, X + 0x200000, AIR, 0, 16, 0, {}, 0, 0, 1, SLOT8, false},
        {"anti-air higher", 1, X, FLOOR, X + 0x500000, HIGH, 0, 16, 0, {}, 0, 0, 4, SLOT8, false},
        {"anti-air out of reach: nothing", 1, X, FLOOR, X + 0x800000, AIR, 0, 16, 0, {}, 0, 0, 0, 0, false},
        {"from above close", 1, X, AIR, X + 0x200000, FLOOR, 0, 16, 0, {}, 0x20, 1, 0, 0, true},
        {"from above 96.0: down and 0x0004", 1, X, AIR, X + 0x600000, FLOOR, 0, 16, 0, {}, 0x20, 4, 0, 0, true},
        {"from below close", 1, X, AIR, X + 0x200000, HIGH, 0, 16, 0, {}, 0, 1, 0, 0, true},
        {"from below 80.0", 1, X, AIR, X + 0x500000, HIGH, 0, 16, 0, {}, 0, 4, 0, 0, true},
        {"from below 96.0: nothing", 1, X, AIR, X + 0x600000, HIGH, 0, 16, 0, {}, 0, 0, 0, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig for each row clears guest memory and the draw count, so no flag or mark
        // carries over.
        decision_rig r;
        r.roll = w.roll;
        r.draws = w.draws;
        r.place(w.ax, w.ah, w.ox, w.oh, w.oz);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        // R4 carries only the control record; the decision reaches both actors through the
        // pointers stored in it.
        r.f.c.r[4] = R;
        r.f.run(st122::F_0609F14C);
        // With at() catching surplus draws, this catches missing ones, so a row also pins which
        // random branches were reached.
        EXPECT_EQ(r.drawn, w.draws.size()) << "every draw taken";
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        // All four flags are checked, so completing a wrong slot fails as well; a row with slot 0
        // matches none of them and expects every flag clear.
        for (uint32_t s : {SLOT8, SLOT10, SLOT14, SLOT15})
            EXPECT_EQ(r.f.get8(A + s), s == w.slot ? 1 : 0) << s;
        EXPECT_EQ(r.f.get16(A + 428), w.turned ? 0x7E7Eu : 0u) << "the turn toward the opponent";
    }
}

// 0609F282 (R0 = the draw of 0 to 63) and 0609F392 (slot 14's request) under the decision's frame.
TEST(St122KindAControl, InnerEntries) {
    for (uint32_t entry : {0x0609F282u, 0x0609F392u}) {
        SCOPED_TRACE(gt_hex(entry));
        decision_rig r;
        r.draws = {0};
        // These words stand in for the frame the decision has already built when it reaches these
        // entries: the saved registers first, then 0x10, then 0x40 on top. The run must end at the
        // word pushed for 0x10, which fails if an entry unwinds the stack by a different amount.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x10u, 0x40u}) r.f.push_arg(0xA5A50000u + v);
        // place() is not called, so the positions stay zero and the distance, 0x200000 or 32.0, is
        // handed over in R12 as the decision would hold it.
        r.f.c.r[14] = A, r.f.c.r[13] = O, r.f.c.r[12] = 0x200000, r.f.c.r[8] = 0;
        // R0 = 9 is not 0, so the first entry passes over slot 15 and takes the scripted 0 as its
        // even draw.
        r.f.c.r[9] = 4, r.f.c.r[10] = game::F_0606EEFE, r.f.c.r[11] = 1, r.f.c.r[0] = 9;
        EXPECT_EQ(gt_hex(r.f.run_raw(entry)), "A5A50010");
        if (entry == 0x0609F282u) {
            EXPECT_EQ(r.f.get16(A + act::HELD), 0x20u) << "an even draw, close: down and 0x0001";
            EXPECT_EQ(r.f.get16(A + act::PRESSED), 1u);
        } else {
            // The second entry starts after its 1 in 16 draw has succeeded, so it must set the
            // flag without touching the scripted value.
            EXPECT_EQ(r.f.get8(A + SLOT14), 1u);
            EXPECT_EQ(r.f.get16(A + act::CHANGED), 4u);
            EXPECT_EQ(r.drawn, 0u);
        }
    }
}

// ST021.BIN's kind A control task at this stage's shift: the cases every holder runs.
TEST(St122KindAControl, HeldTaskCases) {
    // Takes just the module and the shift, so nothing from decision_rig affects these cases.
    stage_leaper_frame_cases::control_task({&st122_module, 0x14D4u});
}

}  // namespace
