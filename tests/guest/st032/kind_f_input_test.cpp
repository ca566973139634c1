// The sixth kind's movement, attack and airborne inputs and its own action starters.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"

namespace {

// Checks how the input routines turn the held and pressed words, the current action and the facing
// into at most one starter call, and what the kind's own starters then store in the actor. The
// decision tests stub the starters and look at which one was reached; the starter tests run the
// real ones and stub only the shared helpers below them. Two tests enter a routine past its first
// instruction, so they must supply the registers and the stacked word that the skipped part would
// have set up.
constexpr uint32_t A = 0x060C5000u;
constexpr uint32_t MOVE = 0x060A4F88u, ATTACK = 0x060A5078u, AIR = 0x060A515Eu;

void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

// The rows fix the order of the decisions: plane change, jump, turn, walk, stop. The first that
// applies ends the routine, so a row has one starter or none.
TEST(St032KindFInput, Movement) {
    struct row {
        const char *name;
        uint32_t held, action, facing, crouch;
        uint32_t starter;  // 0: none
        uint32_t facing_after;
    };
    const uint32_t PLANE = game::F_0606C25C, JUMP = game::F_0606AB4E, TURN = game::F_0606AAAC,
                   WALK = game::F_0606AB1C, STAND = game::F_0606AA00;
    // Facing 0 walks on 0x80 and turns on 0x40, while facing 1 does the reverse. Action 22 is the
    // one that can stop, and only with 0x20, 0x40 and 0x80 all released: 0x0100 held still stops.
    const row rows[] = {
        {"plane bit 0x8000 over the jump", 0x8010, 25, 0, 0, PLANE, 0},
        {"plane bit 0x0800 while crouched", 0x0840, 17, 1, 1, PLANE, 1},
        {"plane bit 0x2000", 0x2000, 16, 0, 0, PLANE, 0},
        {"jump", 0x0090, 16, 0, 0, JUMP, 0},
        {"no jump in action 25", 0x0010, 25, 0, 0, 0, 0},
        {"action 17: no turn, no walk", 0x0040, 17, 0, 0, 0, 0},
        {"action 17 with nothing held cannot stop", 0, 17, 0, 0, 0, 0},
        {"turn from facing 0", 0x0040, 22, 0, 0, TURN, 1},
        {"turn from facing 1", 0x0080, 16, 1, 0, TURN, 0},
        {"no turn while crouched, then the stop test", 0x0040, 22, 0, 1, 0, 0},
        {"walk facing 0", 0x0080, 16, 0, 0, WALK, 0},
        {"walk facing 1 in action 1", 0x0040, 1, 1, 0, WALK, 1},
        {"0x80 with 0x20: no walk", 0x00A0, 16, 0, 0, 0, 0},
        {"no walk in action 22", 0x0080, 22, 0, 0, 0, 0},
        {"facing 2: neither turn nor walk", 0x0040, 16, 2, 0, 0, 2},
        {"stop in action 22", 0x0000, 22, 0, 0, STAND, 0},
        {"stop while crouched", 0x0100, 22, 1, 1, STAND, 1},
        {"no stop with 0x20 held", 0x0020, 22, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        for (uint32_t s : {PLANE, JUMP, TURN, WALK, STAND}) f.stub(s);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, w.crouch);
        f.run(MOVE);
        ASSERT_EQ(f.calls.size(), w.starter ? 1u : 0u);
        if (w.starter) {
            EXPECT_EQ(f.calls[0].addr, w.starter);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            // The starter is reached by a jump, so it returns directly to the caller of the
            // movement input.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        }
        // The turn starter is a stub here, so the new facing comes from the movement input itself.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

// Inside the movement input at the facing-0 walk test.
TEST(St032KindFInput, MovementWalkEntry) {
    // The entry lies after the bit test, so T already has to say whether 0x80 is held; R5 is kept
    // in step with it for the stop test that follows when T is false.
    for (const bool t : {true, false}) {
        guest_fixture f(&st032_module);
        actor(f);
        f.stub(game::F_0606AB1C);
        f.stub(game::F_0606AA00);
        // Stands in for the R14 that the start of the routine would have saved; the routine pops
        // it on its way out.
        f.push_arg(0x0600E000u);
        // R14 is the current action. 22 lets the false case stop, and it does not prevent the walk
        // in the true case, although a run from the top refuses to walk in action 22.
        f.c.r[14] = 22;
        f.c.r[5] = t ? 0x0080 : 0;
        f.c.r[6] = 0;
        f.c.r[3] = 0x80;
        f.c.t = t;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A5046u)), gt_hex(SH2_SENTINEL_PR));
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, t ? game::F_0606AB1C : game::F_0606AA00);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
    }
}

// Completed sequences come before buttons. Slot n keeps its done byte at 290 + 4n, which gives
// 298, 302 and 306, and only the slot that fires is cleared, so the others stay pending.
TEST(St032KindFInput, Attack) {
    struct row {
        const char *name;
        uint32_t action, held, pressed, done2, done3, done4;
        uint32_t starter;  // 0: none
        uint32_t result, facing_after, done2_after, done3_after, done4_after;
    };
    const uint32_t D23 = st032::F_060A51C0, D24 = st032::F_060A51F0, A162 = game::F_0606AF70,
                   A160 = game::F_0606AF0C, A163 = st032::F_060A5224, A161 = st032::F_060A5262;
    // Without 0x40 or 0x80, button 1 leads to A162 and button 4 to A160; with either direction
    // they lead to A163 and A161. 0x20 alone does not count as a direction, and 0x10 blocks the
    // buttons in the rows that hold it.
    const row rows[] = {
        {"slot 2 wins over slot 3", 16, 0, 1, 1, 1, 1, D23, 298, 0, 0, 1, 1},
        {"slot 3 alone", 16, 0, 0, 0, 1, 0, D23, 302, 1, 0, 0, 0},
        {"slot 4", 16, 0, 0, 0, 0, 1, D24, 306, 9, 0, 0, 0},
        {"action 23: slots 2 and 3 not looked at", 23, 0, 0, 1, 1, 1, D24, 306, 9, 1, 1, 0},
        {"action 24: slot 4 not looked at", 24, 0, 0, 0, 0, 1, 0, 0, 9, 0, 0, 1},
        {"action 24: slot 2 still acts", 24, 0, 0, 1, 0, 0, D23, 298, 0, 0, 0, 0},
        {"a done byte of 2 is not complete", 16, 0, 0, 2, 0, 0, 0, 0, 9, 2, 0, 0},
        {"button 1, no direction", 16, 0, 1, 0, 0, 0, A162, 1, 9, 0, 0, 0},
        {"button 4 with 0x20", 16, 0x0020, 4, 0, 0, 0, A160, 1, 9, 0, 0, 0},
        {"both buttons: 1 wins", 16, 0, 5, 0, 0, 0, A162, 1, 9, 0, 0, 0},
        {"0x10 held: nothing", 16, 0x0010, 1, 0, 0, 0, 0, 0, 9, 0, 0, 0},
        {"0x30 held: nothing", 16, 0x0030, 4, 0, 0, 0, 0, 0, 9, 0, 0, 0},
        {"0xA0: the arc 163", 16, 0x00A0, 1, 0, 0, 0, A163, 1, 9, 0, 0, 0},
        {"0x40: the arc 161", 16, 0x0040, 4, 0, 0, 0, A161, 1, 9, 0, 0, 0},
        {"0x80, both: 163", 16, 0xFF80, 5, 0, 0, 0, A163, 1, 9, 0, 0, 0},
        {"a direction, no button", 16, 0x0080, 2, 0, 0, 0, 0, 0, 9, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f);
        for (uint32_t s : {D23, D24, A162, A160, A163, A161}) f.stub(s);
        f.put8(A + act::ACTION, w.action);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + 298, w.done2);
        f.put8(A + 302, w.done3);
        f.put8(A + 306, w.done4);
        // 9 is neither of the facings the routine stores, so it shows whether a store took place:
        // slot 2 writes 0, slot 3 writes 1 and slot 4 leaves it.
        f.put8(A + act::FACING, 9);
        EXPECT_EQ(f.run(ATTACK), SH2_SENTINEL_PR);
        // A sequence returns the offset of its done byte rather than 1. Callers that test the low
        // byte still see a start, as 298 is 0x12A and leaves 0x2A.
        EXPECT_EQ(f.c.r[0], w.result);
        ASSERT_EQ(f.calls.size(), w.starter ? 1u : 0u);
        if (w.starter) {
            EXPECT_EQ(f.calls[0].addr, w.starter);
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(f.get8(A + 298), w.done2_after);
        EXPECT_EQ(f.get8(A + 302), w.done3_after);
        EXPECT_EQ(f.get8(A + 306), w.done4_after);
    }
}

TEST(St032KindFInput, Airborne) {
    struct row {
        uint32_t pressed, starter, result;
    };
    // 0xFFFA sets every bit except 0x0001 and 0x0004, which shows that no other button starts
    // anything in the air.
    for (const row &w : {row{1, game::F_0606B100, 1}, row{5, game::F_0606B100, 1},
                         row{4, game::F_0606B0BC, 1}, row{0xFFFA, 0, 0}}) {
        SCOPED_TRACE(w.pressed);
        guest_fixture f(&st032_module);
        actor(f);
        f.stub(game::F_0606B100);
        f.stub(game::F_0606B0BC);
        f.put16(A + act::PRESSED, w.pressed);
        f.run(AIR);
        EXPECT_EQ(f.c.r[0], w.result);
        ASSERT_EQ(f.calls.size(), w.starter ? 1u : 0u);
        if (w.starter) {
            EXPECT_EQ(f.calls[0].addr, w.starter);
        }
    }
}

TEST(St032KindFInput, Starters) {
    struct field {
        uint32_t at, width, v;
    };
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        std::vector<field> fields;
        uint32_t gauge;
    };
    const uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, FACE = game::F_0606C66E;
    // 163 and 161 select motion 26, where AHEIGHT joins the speed before each move: -0x30000
    // reaches zero on the 12th frame and -0x40000 on the 16th.
    const row rows[] = {
        {"23",
         0x060A51C0u,
         {RESET},
         {{act::ACTION, 1, 23},
          {act::MOTION, 1, 19},
          {act::CROUCH, 1, 0},
          {act::VX, 4, 0x40000},
          {act::VHEIGHT, 4, 0},
          {act::CARRY, 4, 0}},
         1000},
        {"24",
         0x060A51F0u,
         {RESET},
         {{act::ACTION, 1, 24},
          {act::MOTION, 1, 21},
          {act::CROUCH, 1, 0},
          {act::VX, 4, 0xFFFC8000u},
          {act::VHEIGHT, 4, 0xFFFC0000u},
          {act::AHEIGHT, 4, 0x4000}},
         1000},
        {"163",
         0x060A5224u,
         {CARRY, RESET, FACE},
         {{act::ACTION, 1, 163},
          {act::MOTION, 1, 26},
          {act::CROUCH, 1, 0},
          {act::VX, 4, 0x30000},
          {act::VHEIGHT, 4, 0xFFFD0000u},
          {act::AHEIGHT, 4, 0x4000}},
         1000},
        {"161",
         0x060A5262u,
         {CARRY, RESET, FACE},
         {{act::ACTION, 1, 161},
          {act::MOTION, 1, 26},
          {act::CROUCH, 1, 0},
          {act::VX, 4, 0x40000},
          {act::VHEIGHT, 4, 0xFFFC0000u},
          {act::AHEIGHT, 4, 0x4000}},
         1000},
        {"217 takes 20 unchecked",
         0x060A52A0u,
         {RESET},
         {{act::ACTION, 1, 217}, {act::MOTION, 1, 5}, {act::CROUCH, 1, 0}, {278, 1, 0}},
         0xFFF6},
        {"216 takes 16",
         0x060A52CEu,
         {RESET},
         {{act::ACTION, 1, 216}, {act::MOTION, 1, 5}, {act::CROUCH, 1, 0}, {278, 1, 0}},
         0xFFFA},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        // A nonzero fill is needed because several expected values are 0; on a zeroed record a
        // missing store would pass.
        f.fill(A, A + 440, 0xAA);
        f.c.r[4] = A;
        // The expected gauge also picks the starting one: 1000 marks a starter that must leave it
        // alone, anything else starts from 10. The cost is taken without a floor, so 10 - 20 ends
        // as 0xFFF6 and 10 - 16 as 0xFFFA.
        f.put16(A + act::GAUGE, w.gauge == 1000 ? 1000 : 10);
        for (uint32_t s : {CARRY, RESET, FACE}) f.stub(s);
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) {
            got.push_back(k.addr);
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        }
        EXPECT_EQ(got, w.calls);
        if (w.calls.back() == FACE) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        }
        // The gauge is listed for every row, even where it must not change, since its value is
        // compared separately below.
        std::vector<ram_range> touched = {{A + act::GAUGE, A + act::GAUGE + 2}};
        for (const field &x : w.fields) {
            SCOPED_TRACE(x.at);
            EXPECT_EQ(x.width == 1 ? f.get8(A + x.at) : f.get32(A + x.at), x.v);
            touched.push_back({A + x.at, A + x.at + x.width});
        }
        EXPECT_EQ(f.get16(A + act::GAUGE), w.gauge);
        f.expect_ram_only(touched);  // no C612: the other speeds keep their values
    }
}

// The second entry of the action-217 starter: its caller pushed R14.
TEST(St032KindFInput, GaugeMoveSecondEntry) {
    // The entry is one 16-bit instruction past the start, beyond the push of R14, so the test
    // pushes the word that the routine will pop. 100 - 20 leaves 80.
    guest_fixture f(&st032_module);
    actor(f);
    f.stub(game::F_0606C5F0);
    f.put16(A + act::GAUGE, 100);
    f.push_arg(0x0600E000u);
    EXPECT_EQ(gt_hex(f.run_raw(0x060A52A2u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(f.get16(A + act::GAUGE), 80u);
    EXPECT_EQ(f.get8(A + act::ACTION), 217u);
    EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
}

}  // namespace
