// The decisions of the control tasks of kinds 83A0 (this module's own) and 8820 (the body GAME.BIN
// holds 0x10F8 lower, run here over GAME.BIN's cases), and the kinds' copies of the movement checks.
#include <gtest/gtest.h>

#include <vector>

#include "game/decision_cases.h"
#include "guest/common/eng.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

using dcase::A;
using dcase::C;
using dcase::O;

// Both routines are stubbed in each decision run. ROLL's result is the gate the decision passes
// before it looks at the scene, and FACE leaves a call record, which is how a turn is seen.
constexpr uint32_t ROLL = vs::F_06070050, FACE = vs::F_0606FFF6;

// Prepares one decision run. The fill comes before put_scene, so nothing the scene writes inside
// the 0x600 bytes at C is wiped. The default roll of 1 lets the rules run, while
// Kind83A0ChanceFailed passes 0x100 to stop them.
void place(guest_fixture &f, const dcase::scene &s, uint32_t roll = 1) {
    f.fill(C, C + 0x600, 0);
    f.stub_ret(ROLL, roll);
    f.stub(FACE);
    // This stub has to compute, since the distance rules use its result: R4 = 0xFFA10000 (-95.0)
    // gives R0 = 0x005F0000. Subtracting from 0u keeps the negation unsigned, so 0x80000000 wraps
    // to itself without signed overflow.
    f.stub(dcase::ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    dcase::put_scene(f, s);
}

// Kind 8820 is held to the shared kind 6 rows, so a change to those rows changes what is asked of
// this module's body too. Each row gets a new fixture, and no words, slots or call records carry
// over.
TEST(VsKindDecide, Kind8820AsGame) {
    for (const dcase::row &r : dcase::kind6_rows()) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        place(f, r.s);
        dcase::run(f, r, vs::F_0608E32C, FACE);
    }
}

// Covers kind 83A0's decision rule by rule: the opponent on the other line, both on their ground,
// the opponent in the air, the fighter off its ground, and action 52. Many rows sit on or just
// under a limit, so moving a comparison by one step shows up.
TEST(VsKindDecide, Kind83A0) {
    // Values for the random draws, which a row lists in the order the decision takes them. HIT
    // fires a rule's chance and MISS fails it; ODD and EVEN choose between the two ladders of
    // presses. At 144.0, {MISS, ODD, MISS} fails the hold, takes the odd ladder, then fails slot
    // 16. At 128.0 no hold is tried, so the first draw is already the parity.
    constexpr uint32_t HIT = 0x10, MISS = 0x11, ODD = 1, EVEN = 2;
    // -144.0 in 16.16, wrapped to 0xFF700000. Its size lies between 128.0 and 160.0, where the
    // hold is tried; the sign turns the held word from 0x90 into 0x50.
    const uint32_t BEHIND = (uint32_t)-0x900000;
    // Each row gives a name, the scene, the draws and the expected result: held word, press word,
    // the word that goes with a slot, the slot's byte offset in the fighter, and whether FACE is
    // called. Slot n lies at 290 + 4n, so slot 11 is 334 and slot 19 is 366. Distances are 16.16:
    // 0x5F0000 is 95.0, and a dz of 0x100001 is just past 16.0, which makes it the other line.
    const std::vector<dcase::row> rows = {
        // The other line.
        {"other line, 65 points: slot 11, turn",
         {.dx = 0x300000, .dz = 0x100001, .points = 65},
         {HIT},
         {0, 0, 0x1000, 334, true}},
        {"other line: the second draw, slot 8",
         {.dx = 0x300000, .dz = 0x100001, .points = 65},
         {MISS, HIT},
         {0, 0, 0x1000, 322, false}},
        {"other line, facing 1: slot 9",
         {.dx = 0x300000, .dz = 0x100001, .points = 65, .facing = 1},
         {MISS, HIT},
         {0, 0, 0x1000, 326, false}},
        {"other line: the third draw, slot 14",
         {.dx = 0x300000, .dz = 0x100001, .points = 65},
         {MISS, MISS, HIT},
         {0, 0, 0x1000, 346, false}},
        {"other line, all three missed",
         {.dx = 0x300000, .dz = 0x100001, .points = 65},
         {MISS, MISS, MISS},
         {0, 0, 0, 0, false}},
        {"other line, 64 points: the third rule only",
         {.dx = 0x300000, .dz = 0x100001, .points = 64},
         {HIT},
         {0, 0, 0x1000, 346, false}},
        {"other line, 16 points: nothing",
         {.dx = 0x300000, .dz = 0x100001, .points = 16},
         {},
         {0, 0, 0, 0, false}},
        {"other line at 256.0: nothing", {.dx = 0x1000000, .dz = 0x100001}, {}, {0, 0, 0, 0, false}},
        // Both on their ground.
        {"hold toward the opponent", {.dx = 0x900000}, {HIT}, {0x90, 0, 0, 0, false}},
        {"hold, the opponent behind", {.dx = BEHIND}, {HIT}, {0x50, 0, 0, 0, false}},
        {"at 128.0 no hold: odd, slot 16", {.dx = 0x800000}, {ODD, HIT}, {0, 0, 0x1000, 354, false}},
        {"at 160.0 no hold: odd, slot 17",
         {.dx = 0xA00000, .facing = 1},
         {ODD, HIT},
         {0, 0, 0x1000, 358, false}},
        {"odd, slot 16 missed: nothing", {.dx = 0x900000}, {MISS, ODD, MISS}, {0, 0, 0, 0, false}},
        {"odd, 64 points: no slot 16", {.dx = 0x1000000, .points = 64}, {ODD}, {0, 0, 0, 0, false}},
        {"odd at 512.0: nothing", {.dx = 0x2000000}, {ODD}, {0, 0, 0, 0, false}},
        {"odd, 55.x: T and 0x04", {.dx = 0x370000}, {ODD}, {0x80, 4, 0, 0, true}},
        {"odd, 63.x: 0x01", {.dx = 0x3F0000}, {ODD}, {0, 1, 0, 0, true}},
        {"odd, 79.x: T and 0x01", {.dx = 0x4F0000}, {ODD}, {0x80, 1, 0, 0, true}},
        {"odd, 95.x: 0x04", {.dx = 0x5F0000}, {ODD}, {0, 4, 0, 0, true}},
        {"odd, 127.x: T and 0x04", {.dx = 0x7F0000}, {ODD}, {0x80, 4, 0, 0, true}},
        {"even, 63.x: slot 14 with 0x01", {.dx = 0x3F0000}, {EVEN}, {0, 0, 1, 346, false}},
        {"even, facing 1: slot 15", {.dx = 0x3F0000, .facing = 1}, {EVEN}, {0, 0, 1, 350, false}},
        {"even, 79.x: 0x20 and 0x01", {.dx = 0x4F0000}, {EVEN}, {0x20, 1, 0, 0, true}},
        {"even, 95.x: T + 0x20 and 0x04", {.dx = 0x5F0000}, {EVEN}, {0xA0, 4, 0, 0, true}},
        {"even, behind: 0x60", {.dx = (uint32_t)-0x5F0000}, {EVEN}, {0x60, 4, 0, 0, true}},
        {"even at 96.0: nothing", {.dx = 0x600000}, {EVEN}, {0, 0, 0, 0, false}},
        // The opponent above its ground.
        {"air, 65 points: slot 18",
         {.dx = 0x300000, .dy = 0x500000, .opp_floor = false, .points = 65},
         {HIT},
         {0, 0, 0x1000, 362, false}},
        {"air, facing 1: slot 19",
         {.dx = 0x300000, .dy = 0x500000, .opp_floor = false, .points = 65, .facing = 1},
         {HIT},
         {0, 0, 0x1000, 366, false}},
        {"air, below 32.0: 0x20 and 0x04",
         {.dx = 0x1F0000, .dy = 0x500000, .opp_floor = false, .points = 10},
         {},
         {0x20, 4, 0, 0, true}},
        {"air at 32.0: slot 11 with 0x01",
         {.dx = 0x200000, .dy = 0x500000, .opp_floor = false, .points = 10},
         {},
         {0, 0, 1, 334, true}},
        {"air, higher: slot 11 with 0x04",
         {.dx = 0x300000, .dy = 0x700000, .opp_floor = false, .points = 10},
         {},
         {0, 0, 4, 334, true}},
        {"air at dy 128.0: nothing",
         {.dx = 0x300000, .dy = 0x800000, .opp_floor = false, .points = 10},
         {},
         {0, 0, 0, 0, false}},
        {"air, 80.0: slot 11 with 0x01",
         {.dx = 0x500000, .dy = 0x500000, .opp_floor = false},
         {},
         {0, 0, 1, 334, true}},
        {"air, 80.0 higher: slot 11 with 0x04",
         {.dx = 0x500000, .dy = 0x700000, .opp_floor = false},
         {},
         {0, 0, 4, 334, true}},
        {"air, 112.0: slot 11 with 0x04",
         {.dx = 0x700000, .dy = 0x500000, .opp_floor = false},
         {},
         {0, 0, 4, 334, true}},
        {"air at 128.0: nothing",
         {.dx = 0x800000, .dy = 0x500000, .opp_floor = false},
         {},
         {0, 0, 0, 0, false}},
        // Off its ground: the height ladder, no turn.
        {"higher: 0x01", {.dx = 0x300000, .dy = 0x500000, .actor_floor = false}, {}, {0, 1, 0, 0, false}},
        {"higher, farther: 0x04",
         {.dx = 0x500000, .dy = 0x700000, .actor_floor = false},
         {},
         {0, 4, 0, 0, false}},
        {"higher at 96.0: nothing",
         {.dx = 0x600000, .dy = 0x100000, .actor_floor = false},
         {},
         {0, 0, 0, 0, false}},
        {"lower, both above: 0x01",
         {.dx = 0x300000, .dy = (uint32_t)-0x500000, .actor_floor = false, .opp_floor = false},
         {},
         {0, 1, 0, 0, false}},
        {"lower, both above: 0x04",
         {.dx = 0x500000, .dy = (uint32_t)-0x700000, .actor_floor = false, .opp_floor = false},
         {},
         {0, 4, 0, 0, false}},
        {"lower, the opponent on its ground: nothing",
         {.dx = 0x300000, .dy = (uint32_t)-0x500000, .actor_floor = false},
         {},
         {0, 0, 0, 0, false}},
        // Action 52: its press stays when no rule fires.
        {"action 52, nothing else", {.dx = 0x1000000, .dz = 0x100001, .action = 52}, {}, {0, 2, 0, 0, false}},
        {"action 52, a press replaces it", {.dx = 0x3F0000, .action = 52}, {ODD}, {0, 1, 0, 0, true}},
    };
    for (const dcase::row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        place(f, r.s);
        // Read after place and compared after the run: the decision has several exits, and one
        // that popped the wrong amount could still leave the right words in the fighter.
        const uint32_t sp = f.c.r[15];
        dcase::run(f, r, vs::F_0608A52C, FACE);
        EXPECT_EQ(f.c.r[15], sp);
    }
}

// With the gate failed, this scene gives nothing, though it has two reasons to press: action 52
// alone gives 2, and 63.0 with an odd draw gives 1. Both words staying 0 shows that the gate comes
// before action 52's press as well.
TEST(VsKindDecide, Kind83A0ChanceFailed) {
    guest_fixture f(&vs_module);
    place(f, {.dx = 0x3F0000, .action = 52}, 0x100);
    // R4 carries the control task, not the fighter; the decision reaches the fighter from there.
    f.c.r[4] = C;
    f.run(vs::F_0608A52C);
    EXPECT_EQ(f.get16(A + 420), 0);
    EXPECT_EQ(f.get16(A + 418), 0);
    // No call of ABS means the decision left before measuring the distance.
    for (const call_rec &k : f.calls) EXPECT_NE(k.addr, dcase::ABS);
}

// 0608A8E4 inside the decision's frame: slot 11 with 0x0004, the turn through R10, the frame popped.
TEST(VsKindDecide, Kind83A0SlotElevenTail) {
    guest_fixture f(&vs_module);
    place(f, {.dx = 0x300000});
    const uint32_t sp = f.c.r[15];
    uint32_t saved[8];
    for (int i = 0; i < 8; ++i) saved[i] = 0x1000 + i;
    // The frame is 40 bytes: 8 of locals, then eight saved longwords. They are laid in reverse, so
    // saved[0] (R14) is at +36, saved[6] (R8) at +12, and saved[7] at +8 is popped first.
    f.c.r[15] -= 40;
    for (int i = 0; i < 8; ++i) f.put32(f.c.r[15] + 8 + 4 * i, saved[7 - i]);
    // The registers as the decision holds them on reaching this tail: the slot's offset in R0, its
    // word in R8, the turn routine in R10, the opponent in R12 and the fighter in R14.
    f.c.r[0] = 334;
    f.c.r[8] = 4;
    f.c.r[10] = FACE;
    f.c.r[11] = 1;
    f.c.r[12] = O;
    f.c.r[14] = A;
    f.run_raw(vs::F_0608A8E4);
    EXPECT_EQ(f.get8(A + 334), 1);
    EXPECT_EQ(f.get16(A + 422), 4);
    // Stops the test here if the count is wrong, since the next lines index calls[0].
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, FACE);
    EXPECT_EQ(f.calls[0].r[4], A);
    EXPECT_EQ(f.calls[0].r[5], O);
    EXPECT_EQ(f.c.r[15], sp);
    EXPECT_EQ(f.c.r[14], saved[0]);
    EXPECT_EQ(f.c.r[8], saved[6]);
}

// The kinds' own copies of the movement checks run as the routines they repeat.
TEST(VsKindDecide, MovementCheckCopies) {
    // Each pair is a kind's copy, then the routine it repeats; two of the copies share 0x06085EC6.
    const uint32_t pairs[][2] = {
        {0x0608AE62, 0x0608132E}, {0x0608D766, 0x06085EC6}, {0x060910BE, 0x06085EC6}};
    // Stubbed so that the call list shows which setters a check chose, without their bodies
    // changing the fighter.
    const uint32_t setters[] = {vs::F_0606D354, vs::F_0606BC46, vs::F_0606BBA4, vs::F_0606BBEC,
                                vs::F_0606BB54, vs::F_0606BB7C, vs::F_0606BC14, vs::F_0606BAF8,
                                vs::F_0606BF18, vs::F_0606BF74, vs::F_0606BEBC};
    for (const auto &p : pairs) {
        // One held bit at a time, then none, so each branch is compared alone.
        for (uint16_t held : {0x8000, 0x0080, 0x0020, 0x0002, 0x0000}) {
            SCOPED_TRACE(p[0]);
            SCOPED_TRACE(held);
            std::vector<uint32_t> called[2];
            uint8_t facing[2];
            // The copy and its model each start from a new fixture with the same bytes, so what
            // the first run writes cannot steer the second.
            for (int k = 0; k < 2; ++k) {
                guest_fixture f(&vs_module);
                for (uint32_t a : setters) f.stub(a);
                f.put8(A + 86, 16);
                f.put8(A + 187, 1);
                f.put16(A + 418, held);
                f.c.r[4] = A;
                f.run(p[k]);
                for (const call_rec &r : f.calls) called[k].push_back(r.addr);
                facing[k] = f.get8(A + 187);
            }
            // The two runs are compared with each other, not with fixed values: the same setters
            // in the same order, and the same facing byte afterwards.
            EXPECT_EQ(called[0], called[1]);
            EXPECT_EQ(facing[0], facing[1]);
        }
    }
}

}  // namespace
