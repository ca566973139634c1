// Character 1's computer decision: the success roll, the depth line, the branches by a draw, the chance
// tests and the responses (pad words with the turn, a command slot's flag with its finishing bit, the
// jump), each with the return points of its calls.
#include <gtest/gtest.h>

#include <vector>

#include "st151_rig.h"

namespace {

// Places an actor and an opponent at chosen distances, scripts the random draws and checks which
// response the guest decision code writes into the actor. The control record in R4 leads the code
// to both blocks. Each row of the table goes through the same set-up and checks, and most of what
// it expects is told apart from untouched memory by a fill pattern. Two rows enter the routine in
// the middle, so the test has to build the stack and registers that the skipped part would have
// left.
constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, REC = 0x060C2000u;

// In held, pressed and changed, 0xEEEE means that the response must leave the word alone, as the
// actor is filled with 0xEE beforehand. A 0 there is a real write of 0.
struct decision_case {
    const char *name;
    uint32_t entry;
    uint32_t roll;
    int32_t dx, dz;     // opponent X and depth minus the actor's
    // Heights grow downwards: 0x00200000 is 32.0 above that floor in 16.16 fixed point, and
    // 0x00500000 puts the opponent below the actor.
    uint32_t o_height;  // the opponent's height (its floor is 0x00400000)
    int16_t gauge;
    uint8_t facing;
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    uint32_t flag;  // the completed flag set (0: none)
    bool turns;
};

// The distances are 16.16 and some sit on a limit: a dz of 0x100000 still counts as the same line,
// 0x100001 does not. Draws are used in order. At dx 0x700000 (112.0), the first draw, 2, leads to
// branch B and the second, 0x10, passes its chance test, which gives flag 330, 1 in the changed
// word and a turn. A failed roll ends the decision before any draw.
const decision_case CASES[] = {
    {"the roll fails: nothing",
     0x0609A4F4,
     0x100,
     0x100000,
     0,
     0x400000,
     0,
     0,
     {},
     0xEEEE,
     0xEEEE,
     0xEEEE,
     0,
     false},
    {"other line, near, gauge 20: slot 14's pair",
     0x0609A4F4,
     1,
     0x100000,
     0x100001,
     0x400000,
     20,
     0,
     {0x30},
     0xEEEE,
     0xEEEE,
     0x1000,
     346,
     false},
    {"other line, mid, no gauge: nothing",
     0x0609A4F4,
     1,
     0x900000,
     0x100001,
     0x400000,
     20,
     0,
     {},
     0xEEEE,
     0xEEEE,
     0xEEEE,
     0,
     false},
    {"same line (dz 16.0), branch A, close: toward and 4",
     0x0609A4F4,
     1,
     0x300000,
     0x100000,
     0x400000,
     0,
     0,
     {1},
     0x0080,
     4,
     0xEEEE,
     0,
     true},
    {"branch A at 56.0: the button alone",
     0x0609A4F4,
     1,
     0x380000,
     0,
     0x400000,
     0,
     0,
     {1},
     0,
     1,
     0xEEEE,
     0,
     true},
    {"branch B, close, facing 0xFF: slot 21",
     0x0609A4F4,
     1,
     0x100000,
     0,
     0x400000,
     0,
     0xFF,
     {2},
     0xEEEE,
     0xEEEE,
     4,
     374,
     false},
    {"jump range: the jump toward the opponent",
     0x0609A4F4,
     1,
     0x900000,
     0,
     0x400000,
     0,
     0,
     {0x10},
     0x0090,
     0xEEEE,
     0xEEEE,
     0,
     false},
    {"the opponent in the air, near: slot 8's pair",
     0x0609A4F4,
     1,
     0x300000,
     0,
     0x200000,
     0,
     0,
     {},
     0xEEEE,
     0xEEEE,
     1,
     322,
     false},
    {"branch A at 80.0: toward and 4",
     0x0609A4F4,
     1,
     0x500000,
     0,
     0x400000,
     0,
     0,
     {1},
     0x0080,
     4,
     0xEEEE,
     0,
     true},
    {"branch B at 112.0, the chance passes: slot 10 and the turn",
     0x0609A4F4,
     1,
     0x700000,
     0,
     0x400000,
     0,
     0,
     {2, 0x10},
     0xEEEE,
     0xEEEE,
     1,
     330,
     true},
    {"branch B at 256.0, gauge 100: slot 8's pair",
     0x0609A4F4,
     1,
     0x1000000,
     0,
     0x400000,
     100,
     0,
     {2, 0x20},
     0xEEEE,
     0xEEEE,
     0x1000,
     322,
     false},
    {"the actor higher, near, the chance passes: slot 12 and no held word",
     0x0609A4F4,
     1,
     0x100000,
     0,
     0x500000,
     0,
     0,
     {0x10},
     0,
     0xEEEE,
     0xEEEE,
     338,
     false},
    {"the actor higher, far both ways: slot 4 with 4",
     0x0609A4F4,
     1,
     0x900000,
     0,
     0xD00000,
     0,
     0,
     {0x10},
     0xEEEE,
     0xEEEE,
     4,
     306,
     false},
    {"branch B at its dx test, gauge 100, the chance passes",
     0x0609A860,
     1,
     0x1000000,
     0,
     0x400000,
     100,
     0,
     {0x10},
     0xEEEE,
     0xEEEE,
     0x1000,
     322,
     false},
    {"branch B at its dx test, the first chance fails, the second passes",
     0x0609A860,
     1,
     0x1000000,
     0,
     0x400000,
     100,
     0,
     {7, 0},
     0xEEEE,
     0xEEEE,
     0x1000,
     330,
     true},
};

TEST(St151Char1Decision, Responses) {
    for (const decision_case &k : CASES) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st151_module);
        f.fill(A, A + 440, 0xEE);
        f.fill(O, O + 440, 0);
        f.fill(REC, REC + 36, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        f.put32(A + act::X, 0x01000000);
        f.put32(O + act::X, 0x01000000 + (uint32_t)k.dx);
        f.put32(A + act::DEPTH, 0);
        f.put32(O + act::DEPTH, (uint32_t)k.dz);
        f.put32(A + act::HEIGHT, 0x400000);
        f.put32(A + act::FLOOR, 0x400000);
        f.put32(O + act::HEIGHT, k.o_height);
        f.put32(O + act::FLOOR, 0x400000);
        f.put16(A + act::GAUGE, (uint16_t)k.gauge);
        f.put8(A + act::FACING, k.facing);
        // The 0xEE fill would read as set flags, so each flag byte that is checked below is zeroed
        // first.
        for (uint32_t b : {306u, 322u, 326u, 330u, 338u, 346u, 350u, 354u, 358u, 362u, 366u, 370u, 374u})
            f.put8(A + b, 0);
        f.stub_ret(game::F_0606EF58, k.roll);
        // Stands in for the absolute value used on the distances. The negation is done unsigned,
        // so 0x80000000 comes back unchanged and does not overflow a signed integer.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        if (k.draws.size() == 1) f.random_script({k.draws[0]});
        if (k.draws.size() == 2) f.random_script({k.draws[0], k.draws[1]});
        // A longer list would match neither script call above, so the row stops here and does not
        // run with its draws unscripted.
        ASSERT_LE(k.draws.size(), 2u);
        const uint32_t sp = f.c.r[15];
        if (k.entry == 0x0609A860) {
            // Rebuilds the stack of the skipped prologue. The loop counts down, so R14's marker
            // goes in first and PR's, 0xA5A50000, last; the two locals then lie below it. The code
            // must drop the locals and pop PR first.
            for (int r = 7; r >= 0; --r) f.push_arg(0xA5A50000u + r);  // PR, R8 .. R14
            f.push_arg(0xA0);                                          // L1
            f.push_arg(0x80);                                          // L0
            // These registers are already loaded when control reaches this point, so they are set
            // by hand. The record is not passed, since R14 and R11 give the actor and the opponent
            // directly.
            f.c.r[14] = A, f.c.r[11] = O, f.c.r[12] = (uint32_t)k.dx, f.c.r[9] = 0, f.c.r[8] = 0x800000;
            f.c.r[13] = 1, f.c.r[10] = game::F_0606EEFE, f.c.r[3] = 0x1800000;
            // Coming out at PR's marker with the stack pointer back at its old value shows that
            // all ten pushed words were released.
            EXPECT_EQ(gt_hex(f.run_raw(k.entry)), "A5A50000");
            EXPECT_EQ(f.c.r[15], sp);
        } else {
            f.c.r[4] = REC;
            f.run(k.entry);
        }
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(k.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(k.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(k.changed));
        // Checks the other slots too, so a response that sets a second flag fails. With k.flag at
        // 0 no offset matches and all of them must stay 0.
        for (uint32_t b : {306u, 322u, 326u, 330u, 338u, 346u, 350u, 354u, 358u, 362u, 366u, 370u, 374u}) {
            SCOPED_TRACE(b);
            EXPECT_EQ(f.get8(A + b), b == k.flag ? 1u : 0u);
        }
        const auto turns = calls_to(f, game::F_0606EEFE);
        ASSERT_EQ(turns.size(), k.turns ? 1u : 0u);
        if (k.turns) {
            // The return point is the same for each row that turns, so different responses share
            // one call site.
            EXPECT_EQ(gt_hex(turns[0].pr), "0609AAF2");
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
        }
        // Catches a chance test that was skipped or added, even when the response happens to be
        // the same.
        EXPECT_EQ(f.draws(), (int)k.draws.size());
    }
}

// The return points of the roll, the three measures and a chance test's two calls.
TEST(St151Char1Decision, ReturnPoints) {
    // A dz of 32.0 is past the 16.0 limit, so this takes the other-line path with dx 16.0 and
    // gauge 20, like the slot 14 row above. Comparing the whole list fixes the order of the calls
    // and rules out extra ones.
    guest_fixture f(&st151_module);
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    f.fill(REC, REC + 36, 0);
    f.put32(REC + ctl::ACTOR, A);
    f.put32(REC + ctl::OPPONENT, O);
    f.put32(O + act::X, 0x100000);
    f.put32(O + act::DEPTH, 0x200000);
    f.put16(A + act::GAUGE, 20);
    f.stub_ret(game::F_0606EF58, 1);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 3; });
    f.c.r[4] = REC;
    f.run(0x0609A4F4);
    std::vector<uint32_t> rets;
    for (const call_rec &r : f.calls) rets.push_back(r.pr);
    const std::vector<uint32_t> want{0x0609A510, 0x0609A526, 0x0609A532, 0x0609A53E, 0x0609A55E, 0x0609A566};
    EXPECT_EQ(rets, want);
}

}  // namespace
