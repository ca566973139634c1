// Fighter kind D8FF8 at TVS.BIN's addresses: the movement, ground attack and air attack choosers and
// the two sequence-move choosers (which starter each input picks, the facing written, the done byte
// consumed, the grab request of the lunge).
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_unit.h"

namespace {

// Drives five choosers through one table format: a row gives the fighter's done slots, pad words,
// action, stance and facing, and names the one starter expected or none. run_pick writes the row
// into a fresh fixture at F, runs the chooser and compares the calls, R0, the facing and the done
// bytes, so a starter picked out of order fails as surely as a missing one. The starters are
// stubs, which keeps a row to the choice itself. Separate tests cover the contents of the grab
// request and entries inside a chooser.
constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t MOVE = 0x0609A8C6, GROUND = 0x0609AA82, AIR = 0x0609AC2A, SEQ = 0x0609ACB0,
                   SHORT = 0x0609AEC2;
constexpr uint32_t GRAB = 0x060E2390, GRAB_ENTER = 0x0606F5B0;
// The starters the choosers reach.
constexpr uint32_t DEPTH = 0x0606D72C, A42 = 0x0606C2F0, A44 = 0x0606C34C, A40 = 0x0606C294,
                   JUMP = 0x0606C01E, TURN = 0x0606BF7C, TURN_LOW = 0x0606BFC4, CROUCH = 0x0606BF2C,
                   RISE = 0x0606BF54, WALK = 0x0606BFEC, STAND = 0x0606BED0;
constexpr uint32_t DASH = 0x060991CA, BACK = 0x060991FC, A162 = 0x0606C440, A160 = 0x0606C3DC,
                   A163 = 0x0606C472, LUNGE = 0x0609926A, A170 = 0x0606C528, A168 = 0x0606C4A4;
constexpr uint32_t A60 = 0x0606C3A8, A178 = 0x0606C5D0, A177 = 0x0606C5AE, A176 = 0x0606C58C;
constexpr uint32_t A46 = 0x0606DA2E, S44C = 0x0609944C, S380 = 0x06099380, S2EC = 0x060992EC,
                   S482 = 0x06099482, S3B8 = 0x060993B8, S3F0 = 0x060993F0, S336 = 0x06099336,
                   S4C4 = 0x060994C4, S4FE = 0x060994FE;
// run_pick stubs from this list, so a starter named in a row has to be here too. The grab entry
// stays out, being the call that follows the lunge rather than a choice.
constexpr uint32_t ALL[] = {DEPTH, A42,  A44,  A40,  JUMP, TURN,  TURN_LOW, CROUCH, RISE, WALK, STAND,
                            DASH,  BACK, A162, A160, A163, LUNGE, A170,     A168,   A60,  A178, A177,
                            A176,  A46,  S44C, S380, S2EC, S482,  S3B8,     S3F0,   S336, S4C4, S4FE};

struct pick {
    const char *name;
    uint32_t chooser;
    std::vector<int> slots;  // done
    uint16_t held, pressed, pad3;
    uint8_t action, stance, facing;
    uint32_t starter;  // 0: none
    int facing_after;  // -1: as it was
    int cleared;       // -1: none
};

void run_pick(const pick &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&tvs_module);
    for (uint32_t a : ALL) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    f.stub(GRAB_ENTER);
    // The done byte of slot s is at 290 + 4 * s: slot 2 at +298, slot 21 at +374.
    for (int s : r.slots) f.put8(F + 290 + 4 * s, 1);
    f.put16(F + 418, r.held);
    f.put16(F + 420, r.pressed);
    f.put16(F + 422, r.pad3);
    f.put8(F + 86, r.action);
    f.put8(F + 272, r.stance);
    f.put8(F + 187, r.facing);
    f.c.r[4] = F;
    f.run(r.chooser);
    std::vector<uint32_t> want;
    if (r.starter) want.push_back(r.starter);
    if (r.starter == LUNGE) want.push_back(GRAB_ENTER);
    std::vector<uint32_t> got;
    for (const call_rec &c : f.calls) got.push_back(c.addr);
    EXPECT_EQ(got, want);
    // The movement chooser's R0 is not held to a value; the others answer 1 for a start and 0 for
    // none.
    if (r.chooser != MOVE) {
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
    }
    EXPECT_EQ(f.get8(F + 187), r.facing_after < 0 ? r.facing : (uint32_t)r.facing_after);
    // With cleared at -1 each listed slot must still be 1: a slot that was passed over is not
    // consumed.
    for (int s : r.slots) EXPECT_EQ(f.get8(F + 290 + 4 * s), s == r.cleared ? 0u : 1u) << "slot " << s;
}

TEST(TvsKindD8ff8Choosers, Movement) {
    // Back depends on the facing, 0x0040 with facing 0 and 0x0080 with facing 1, and the turn
    // stores the opposite facing. Held 0x0050 in action 25 cannot jump, so its back bit still
    // turns. Forward walks only without down: 0x00A0 crouches.
    const pick rows[] = {
        {"depth button with 0x0002", MOVE, {}, 0x0802, 0, 0, 16, 0, 0, DEPTH, -1, -1},
        {"0x0002 and up", MOVE, {}, 0x0012, 0, 0, 16, 0, 0, A42, -1, -1},
        {"0x0002 and down", MOVE, {}, 0x0022, 0, 0, 16, 0, 0, A44, -1, -1},
        {"0x0002 alone", MOVE, {}, 0x0002, 0, 0, 16, 0, 0, A40, -1, -1},
        {"forward and up jumps", MOVE, {}, 0x0090, 0, 0, 16, 0, 0, JUMP, -1, -1},
        {"no second jump in action 25", MOVE, {}, 0x0050, 0, 0, 25, 0, 0, TURN, 1, -1},
        {"back turns, facing 0", MOVE, {}, 0x0040, 0, 0, 16, 0, 0, TURN, 1, -1},
        {"back turns, facing 1", MOVE, {}, 0x0080, 0, 0, 16, 0, 1, TURN, 0, -1},
        {"crouched back turns low", MOVE, {}, 0x0060, 0, 0, 21, 1, 0, TURN_LOW, 1, -1},
        {"down crouches", MOVE, {}, 0x0020, 0, 0, 16, 0, 0, CROUCH, -1, -1},
        {"crouched, down let go", MOVE, {}, 0, 0, 0, 20, 1, 0, RISE, -1, -1},
        {"forward alone walks", MOVE, {}, 0x0080, 0, 0, 1, 0, 0, WALK, -1, -1},
        {"forward with down crouches", MOVE, {}, 0x00A0, 0, 0, 16, 0, 0, CROUCH, -1, -1},
        {"walking on", MOVE, {}, 0x0080, 0, 0, 22, 0, 0, 0, -1, -1},
        {"walk let go stands", MOVE, {}, 0, 0, 0, 22, 0, 0, STAND, -1, -1},
    };
    for (const auto &r : rows) run_pick(r);
}

TEST(TvsKindD8ff8Choosers, GroundAndAir) {
    // Facings start opposite to what a dash writes, so slot 2 shows 1 going to 0 and slot 3 shows
    // 0 going to 1. With 0x0005 new, 0x0001 wins over 0x0004 on the ground and in the air. Held
    // 0x0090 and 0x00C0 match no ground direction and start nothing. In the air held 0x0002 is
    // enough without a new button.
    const pick rows[] = {
        {"slot 2 dash", GROUND, {2, 3}, 0, 0, 0, 16, 0, 1, DASH, 0, 2},
        {"slot 3 dash", GROUND, {3}, 0, 0, 0, 16, 0, 0, DASH, 1, 3},
        {"in action 23 slot 2 waits, slot 4", GROUND, {2, 4}, 0, 0, 0, 23, 0, 1, BACK, -1, 4},
        {"in action 24 slot 4 waits", GROUND, {4}, 0, 0x0004, 0, 24, 0, 1, A160, -1, -1},
        {"no direction, 0x0001", GROUND, {}, 0, 0x0005, 0, 16, 0, 0, A162, -1, -1},
        {"no direction, 0x0004", GROUND, {}, 0, 0x0004, 0, 16, 0, 0, A160, -1, -1},
        {"forward, 0x0001", GROUND, {}, 0x0080, 0x0005, 0, 16, 0, 0, A163, -1, -1},
        {"back, 0x0004: the lunge", GROUND, {}, 0x0040, 0x0004, 0, 16, 0, 0, LUNGE, -1, -1},
        {"down and forward, 0x0001", GROUND, {}, 0x00A0, 0x0001, 0, 16, 0, 0, A170, -1, -1},
        {"down, 0x0004", GROUND, {}, 0x0020, 0x0004, 0, 16, 0, 0, A168, -1, -1},
        {"forward and up", GROUND, {}, 0x0090, 0x0001, 0, 16, 0, 0, 0, -1, -1},
        {"both sides", GROUND, {}, 0x00C0, 0x0005, 0, 16, 0, 0, 0, -1, -1},
        {"air 0x0002, nothing pressed", AIR, {}, 0x0002, 0, 0, 25, 0, 0, A60, -1, -1},
        {"air down, 0x0004", AIR, {}, 0x0020, 0x0004, 0, 25, 0, 0, A177, -1, -1},
        {"air down, 0x0001", AIR, {}, 0x0020, 0x0005, 0, 25, 0, 0, A178, -1, -1},
        {"air, 0x0004", AIR, {}, 0x0080, 0x0004, 0, 25, 0, 0, A176, -1, -1},
        {"air, nothing", AIR, {}, 0x0080, 0, 0, 25, 0, 0, 0, -1, -1},
    };
    for (const auto &r : rows) run_pick(r);
}

// The lunge's grab request: the owner's reaction 184, the caught one's 28, the offsets and extents,
// handed to the grab list for the fighter.
TEST(TvsKindD8ff8Choosers, LungeGrab) {
    guest_fixture f(&tvs_module);
    f.stub(LUNGE);
    f.stub(GRAB_ENTER, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], F);
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(GRAB));
    });
    // A marker in the request's first longword, which the chooser must leave alone.
    f.put32(GRAB, 0xA5A5A5A5);
    f.put16(F + 418, 0x0080);
    f.put16(F + 420, 0x0004);
    f.c.r[4] = F;
    f.run(GROUND);
    EXPECT_EQ(f.get32(GRAB), 0xA5A5A5A5u);
    EXPECT_EQ(f.get8(GRAB + 4), 184u);
    EXPECT_EQ(f.get8(GRAB + 5), 28u);
    // Nine words from +6 to +22; read as signed, 0xFFD0 at +8 is -48 and 0xFFC0 at +20 is -64.
    const uint16_t words[] = {8, 0xFFD0, 0, 32, 16, 8, 2, 0xFFC0, 0};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(f.get16(GRAB + 6 + 2 * k), words[k]) << "+" << 6 + 2 * k;
    ASSERT_EQ(f.calls.size(), 2u);
    // PR holds the return address of the grab call, which ties it to one call site; the size check
    // above guards the index.
    EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(0x0609ABA6));
}

TEST(TvsKindD8ff8Choosers, Sequences) {
    // Slots 14 and 15 fix the facing and pad3 the starter: 0x0001 starts S380 from either, with
    // facing 0 or 1. Slot 8 puts 0x0001 and 0x0004 before 0x1000: 0x1001 gives S2EC, 0x1004 gives
    // S336, 0x1000 alone gives S4FE. Slot 9 needs both bits of 0x1004. The short chooser passes
    // over slots 1, 8 and 9 even with 0x1005.
    const pick rows[] = {
        {"slot 1", SEQ, {1, 10}, 0, 0, 0, 16, 0, 1, A46, -1, 1},
        {"slots 10 and 11: slot 10", SEQ, {10, 11}, 0, 0, 0, 16, 0, 1, S44C, 0, 10},
        {"slot 11", SEQ, {11}, 0, 0, 0, 16, 0, 0, S44C, 1, 11},
        {"slot 8 with 0x1001: row 6", SEQ, {8}, 0, 0, 0x1001, 16, 0, 1, S2EC, -1, 8},
        {"slot 8, no pad3", SEQ, {8}, 0, 0, 0, 16, 0, 1, 0, -1, -1},
        {"slot 15 with 0x0001", SEQ, {15, 8}, 0, 0, 0x0001, 16, 0, 0, S380, 1, 15},
        {"slot 21 with 0x0004", SEQ, {21, 14}, 0, 0, 0x0004, 16, 0, 0, S482, 1, 21},
        {"slot 14 with 0x0004", SEQ, {14, 12}, 0, 0, 0x0004, 16, 0, 1, S3B8, 0, 14},
        {"slot 13 with 0x0004", SEQ, {13, 8}, 0, 0, 0x0004, 16, 0, 0, S3F0, 1, 13},
        {"slot 8 with 0x0004", SEQ, {8, 9}, 0, 0, 0x1004, 16, 0, 1, S336, -1, 8},
        {"slot 9 with 0x1004", SEQ, {9}, 0, 0, 0x1004, 16, 0, 1, S4C4, -1, 9},
        {"slot 9 with 0x0004", SEQ, {9}, 0, 0, 0x0004, 16, 0, 1, 0, -1, -1},
        {"slot 8 with 0x1000", SEQ, {8}, 0, 0, 0x1000, 16, 0, 1, S4FE, -1, 8},
        {"short: slot 14 with 0x0001", SHORT, {14}, 0, 0, 0x0001, 16, 0, 1, S380, 0, 14},
        {"short: slot 15 with 0x0004", SHORT, {15}, 0, 0, 0x0004, 16, 0, 0, S3B8, 1, 15},
        {"short: slot 11", SHORT, {11, 14}, 0, 0, 0x0001, 16, 0, 0, S44C, 1, 11},
        {"short: slot 1 waits", SHORT, {1, 8, 9}, 0, 0, 0x1005, 16, 0, 1, 0, -1, -1},
    };
    for (const auto &r : rows) run_pick(r);
}

// A listed entry between the body's points resumes its step: 0609AC00 inside the ground chooser's
// frame (R14..R11, PR and the direction word) runs its down-direction test on (no direction: 0).
TEST(TvsKindD8ff8Choosers, ResumedEntry) {
    // 0609AC00 lies between GROUND at 0609AA82 and AIR at 0609AC2A, so the step belongs to the
    // ground chooser.
    expect_interpreted({0x0609AC00});
}

// The sequence chooser's return from slot 8's starter (0609AE7C, R13 = 0, R14 = the fighter, the
// group's frame and 12 bytes of locals in place): slot 8's done byte cleared, R0 = 1, the frame popped.
TEST(TvsKindD8ff8Choosers, SlotEightStarterReturn) {
    guest_fixture f(&tvs_module);
    f.put8(F + 322, 1);
    // Pushed in the order R14, R13, R12, PR, then three longwords of locals. The low byte is the
    // register's number, 0x0E for R14, and 0x10 marks PR, so a swapped pop shows. R11 has no place
    // in this frame, unlike the ground chooser's.
    for (uint32_t w : {0x0A00000Eu, 0x0A00000Du, 0x0A00000Cu, 0x0A000010u, 0u, 0u, 0u}) f.push_arg(w);
    f.c.r[14] = F;
    f.c.r[13] = 0;
    f.c.r[12] = 1;
    EXPECT_EQ(f.run_raw(0x0609AE7C), 0x0A000010u);
    EXPECT_EQ(f.get8(F + 322), 0u);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.c.r[14], 0x0A00000Eu);
    EXPECT_EQ(f.c.r[13], 0x0A00000Du);
    EXPECT_EQ(f.c.r[12], 0x0A00000Cu);
    EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    // The starter has already returned at this address, so the rest must call neither it nor
    // another one.
    EXPECT_TRUE(f.calls.empty());
}

}  // namespace
