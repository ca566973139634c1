// The first stage kind's input selection (the checks its action allows, in order, after a pending
// reaction) and its ground movement (GAME.BIN's basic actions from the held pad word).
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Covers two routines: the ground movement at 0x0609B3DE, which turns the held word at +418 into
// at most one tail call, and the selection at 0x0609B9C6, which runs the movement and four other
// checks by the bits at +273. The movement's choice also depends on the action at +86, the facing
// at +187 and the posture at +272. The selection's tests stub all five checks, so they show only
// the order and the stopping rule. Entries inside both routines are run with hand-made registers
// and stack.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t PLANE = game::F_0606C25C, A42 = game::F_0606AE20, A44 = game::F_0606AE7C,
                   A40 = game::F_0606ADC4, JUMP = game::F_0606AB4E, TURN = game::F_0606AAAC,
                   TURN_LOW = game::F_0606AAF4, CROUCH = game::F_0606AA5C, STAND_UP = game::F_0606AA84,
                   WALK = game::F_0606AB1C, STAND = game::F_0606AA00;

// R4 is left to the test, since the inner entries need other registers set along with it.
void actor(guest_fixture &f, uint8_t action, uint8_t facing, uint8_t posture, uint16_t held) {
    f.fill(A, A + 440, 0);
    f.put8(A + 86, action);
    f.put8(A + 187, facing);
    f.put8(A + 272, posture);
    f.put16(A + 418, held);
    for (uint32_t a : {PLANE, A42, A44, A40, JUMP, TURN, TURN_LOW, CROUCH, STAND_UP, WALK, STAND}) f.stub(a);
}

// The rules are tried in order and the first match ends the routine. Held 0x8012 has a depth
// button, jump and attack, and the depth button wins; 0x0032 has attack, jump and crouch, and
// gives action 42. Turning is tried before crouching: 0x00A0 with facing 1 and posture 1 turns
// low. Facing 0 walks with 0x80 and turns with 0x40, facing 1 the reverse, and facing 2 does
// neither.
TEST(St111KindAInput, GroundMovement) {
    struct row {
        const char *name;
        uint8_t action, facing, posture;
        uint16_t held;
        uint32_t call;
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"a depth button first", 25, 0, 1, 0x8012, PLANE, 0},
        {"depth 0x0800", 0, 0, 0, 0x0800, PLANE, 0},
        {"attack and jump: 42 in any action", 42, 0, 0, 0x0032, A42, 0},
        {"attack and crouch", 0, 0, 1, 0x0022, A44, 0},
        {"attack alone", 16, 1, 0, 0x0042, A40, 1},
        {"jump", 22, 0, 0, 0x0090, JUMP, 0},
        {"jump held in action 25: the turn", 25, 1, 0, 0x0090, TURN, 0},
        {"turn to facing 0", 16, 1, 0, 0x0080, TURN, 0},
        {"turn to facing 1", 16, 0, 0, 0x0040, TURN, 1},
        {"no turn in action 17", 17, 0, 0, 0x0040, 0, 0},
        {"crouched turn to facing 0", 20, 1, 1, 0x00A0, TURN_LOW, 0},
        {"crouched turn to facing 1", 20, 0, 1, 0x0060, TURN_LOW, 1},
        {"no crouched turn in action 19: stand up", 19, 0, 1, 0x0040, STAND_UP, 0},
        {"crouch", 16, 0, 0, 0x0020, CROUCH, 0},
        {"walk, facing 0 and down: crouch", 22, 0, 0, 0x00A0, CROUCH, 0},
        {"no crouch in action 20", 20, 0, 0, 0x0020, 0, 0},
        {"stand up", 20, 0, 1, 0x0000, STAND_UP, 0},
        {"no stand up in action 21", 21, 0, 1, 0x0000, 0, 0},
        {"walk from 16, facing 0", 16, 0, 0, 0x0080, WALK, 0},
        {"walk from 1, facing 1", 1, 1, 0, 0x0040, WALK, 1},
        {"no walk from 18", 18, 0, 0, 0x0080, 0, 0},
        {"facing 2: no turn, no walk", 16, 2, 0, 0x0080, 0, 2},
        {"facing 2: the crouch still", 16, 2, 0, 0x0020, CROUCH, 2},
        {"stop walking", 22, 0, 0, 0x0001, STAND, 0},
        {"walking on", 22, 0, 0, 0x0080, 0, 0},
        {"nothing held", 16, 0, 0, 0x0000, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        actor(f, w.action, w.facing, w.posture, w.held);
        f.c.r[4] = A;
        f.c.t = 1;  // what the caller leaves in T counts for nothing
        // Taken before the run, because the routine uses R14 itself and has to restore it before
        // it leaves by a jump.
        const uint32_t r14 = f.c.r[14];
        f.run_raw(0x0609B3DE);
        // An assertion that ends the test, as the lines below index the first call.
        ASSERT_EQ(f.calls.size(), w.call != 0 ? 1u : 0u);
        if (w.call != 0) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.call));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(r14)) << "R14 popped before the tail call";
        }
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        // The turn routines are stubbed, so a changed facing was written by the movement itself
        // before the jump.
        EXPECT_EQ(f.get8(A + 187), w.facing_after);
    }
}

// The entries inside take the registers, not the record: the record says "action 22, nothing held".
TEST(St111KindAInput, GroundMovementInside) {
    // R5 stands for the held word, R6 for the facing and R14 for the action. Held 0x0040 with R6 =
    // 1 walks, though the record has facing 0; R14 = 22 with no direction held stops the walk.
    struct row {
        const char *name;
        uint32_t entry, r0, r5, r6, r7, r14;
        bool t;
        uint32_t call;
    };
    // clang-format off
    const row rows[] = {
        {"crouched turn by T", 0x0609B4C0, 0, 0x0080, 1, 0, 20, true, TURN_LOW},
        {"T clear: on to the crouch", 0x0609B4C0, 0, 0x00A0, 1, 0, 16, false, CROUCH},
        {"crouch by R7 and T clear", 0x0609B4F2, 0, 0, 0, 0x20, 16, false, CROUCH},
        {"crouch skipped by T, walk from R14 = 16", 0x0609B4F2, 0, 0x0080, 0, 0x20, 16, true, WALK},
        {"walk by R0 = 1", 0x0609B526, 1, 0x0040, 1, 0, 9, false, WALK},
        {"R0 = 9, R14 = 22: stop", 0x0609B526, 9, 0x0040, 1, 0, 22, false, 0},
        {"the tail walks by T", 0x0609B552, 0, 0x00F0, 0, 0, 9, true, WALK},
        {"the tail stops from R14 = 22", 0x0609B552, 0, 0x0001, 0, 0, 22, false, STAND},
        {"the tail with R14 = 16", 0x0609B552, 0, 0, 0, 0, 16, false, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        actor(f, 22, 0, 0, 0);
        // The one word of the routine's frame, the caller's R14. Popping it brings the stack back
        // to its top.
        f.push_arg(0xA5A5000Eu);
        f.c.r[4] = A, f.c.r[0] = w.r0, f.c.r[5] = w.r5, f.c.r[6] = w.r6, f.c.r[7] = w.r7;
        f.c.r[14] = w.r14, f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        ASSERT_EQ(f.calls.size(), w.call != 0 ? 1u : 0u);
        if (w.call != 0) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.call));
        }
    }
}

// The checks in order; each stub records its call and returns its R0. A check returning a non-zero low
// byte ends the selection (the ground movement's result and the air attacks' do not).
TEST(St111KindAInput, Selection) {
    // The rows give the bits of the checks byte: 0x01 movement, 0x02 ground attacks, 0x04
    // commands, 0x08 air attacks, 0x10 air commands. The calls do not follow the bit order: both
    // command checks come before the ground attacks.
    constexpr uint32_t MOVE = st111::F_0609B3DE, COMMANDS = st111::F_0609B7AE,
                       AIR_COMMANDS = st111::F_0609B93A, ATTACKS = st111::F_0609B58C,
                       AIR_ATTACKS = st111::F_0609B6FE;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t reaction, checks;
        // All stubs in a row return the same value. With 1 the movement runs and the next check
        // still follows, then the commands end the selection; with 0x100 the low byte is 0 and all
        // five run.
        uint32_t result;  // every check's R0
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"a reaction blocks all", 0x0609B9C6, 3, 0x1F, 0, {}},
        {"all checks, none starts", 0x0609B9C6, 0, 0x1F, 0, {MOVE, COMMANDS, AIR_COMMANDS, ATTACKS, AIR_ATTACKS}},
        {"a command move ends it", 0x0609B9C6, 0, 0x1F, 1, {MOVE, COMMANDS}},
        {"only the low byte counts", 0x0609B9C6, 0, 0x1F, 0x100, {MOVE, COMMANDS, AIR_COMMANDS, ATTACKS, AIR_ATTACKS}},
        {"movement then attacks", 0x0609B9C6, 0, 0x03, 1, {MOVE, ATTACKS}},
        {"air checks only", 0x0609B9C6, 0, 0x18, 0, {AIR_COMMANDS, AIR_ATTACKS}},
        {"inside: no reaction test", 0x0609B9DC, 3, 0x09, 0, {MOVE, AIR_ATTACKS}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        f.fill(A, A + 440, 0);
        f.put8(A + 275, w.reaction);
        f.put8(A + 273, w.checks);
        for (uint32_t a : {MOVE, COMMANDS, AIR_COMMANDS, ATTACKS, AIR_ATTACKS})
            f.stub(a, [r0 = w.result](sh2_ctx &k) { k.r[0] = r0, k.r[4] = 0; });  // R4 is the callee's
        if (w.entry == 0x0609B9C6) {
            f.c.r[4] = A;
            f.run(w.entry);
        } else {
            // The inner entry lies after the prologue, so its frame is built here: R14 first, then
            // the return address on top, with the actor in R14 instead of R4.
            f.push_arg(0xA5A5000Eu), f.push_arg(SH2_SENTINEL_PR);
            f.c.r[14] = A;
            f.run_raw(w.entry);
            EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
        }
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) {
            got.push_back(k.addr);
            // Each stub leaves R4 at 0, so this holds only if the selection reloads it from R14
            // before the next call.
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        }
        EXPECT_EQ(got, w.calls);
        if (w.reaction != 0 && w.entry == 0x0609B9C6) {
            // A blocked selection returns with the pending reaction still in R0.
            EXPECT_EQ(f.c.r[0], w.reaction);
        }
    }
}

// After the ground attacks: their R0's low byte decides whether the air attacks run.
TEST(St111KindAInput, AfterTheGroundAttacks) {
    // 0x100 has a low byte of 0 and counts as nothing started, so the air attacks run; 0x01 ends
    // the selection.
    for (uint32_t r0 : {0x100u, 0x01u}) {
        guest_fixture f{&st111_module};
        f.fill(A, A + 440, 0);
        // Only the air attacks' bit is set, so the one call expected can be no other check.
        f.put8(A + 273, 0x08);
        f.stub(st111::F_0609B6FE);
        f.push_arg(0xA5A5000Eu), f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = A, f.c.r[0] = r0;
        f.run_raw(0x0609BA12);
        EXPECT_EQ(f.calls.size(), r0 == 0x100u ? 1u : 0u) << r0;
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
