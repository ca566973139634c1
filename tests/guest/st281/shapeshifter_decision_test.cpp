// The shapeshifter's control decision and its tactic tree: the success roll, the depth band, the draw's
// two branches, the height rules, the rolls drawn in order, and the entries inside with their registers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the control routine at F_0609B618 on a small memory image of a task, an actor and an
// opponent, and reads back the control halfwords, the slot bytes, the turn call and the number of
// random draws. One row describes a whole situation with its result: arrange writes it to guest
// memory and installs the stubs, the routine runs, and check compares. The first test goes in at
// the top with the task in R4. The second goes in at addresses further down, so it has to build
// the stack frame and registers that the code before that address would have left.
constexpr uint32_t TASK = 0x060C6800u, A = 0x060C1000u, O = 0x060C3000u;
constexpr uint32_t FL = 0x00800000u, X0 = 0x02000000u;
// Marks a control halfword that the routine must leave alone. Being negative, it can't collide
// with a 16-bit result, so a row can tell "0 was written" from "nothing was written".
constexpr int KEEP = -1;
constexpr int32_t U = 0x10000;  // one whole unit

struct row {
    const char *name;
    uint32_t roll;  // R0 of the actor's success roll
    // The results handed out by the random routine, in order. The length matters too: check
    // expects exactly this many draws, so an empty list asserts that the path draws nothing.
    std::vector<uint32_t> random;
    // Signed, and the sign picks the side: -0x480000 puts the opponent at smaller X.
    int32_t dx;       // the opponent's X less the actor's
    // Heights count downward, so a smaller number is higher up, and a value equal to the floor
    // means standing on it.
    uint32_t ah, oh;  // heights (the floors at FL)
    uint32_t dz;      // the opponent's depth (the actor's 0)
    int16_t points;
    uint8_t facing;
    int held, pressed, changed;
    // Slot n is the byte at actor + 290 + 4n. With -1 no n matches, so all 24 bytes must stay 0.
    int slot;  // the completed slot, or -1
    bool turns;
    uint32_t afl = FL;  // the actor's floor
};

void arrange(guest_fixture &f, const row &w) {
    // The three records are cleared first, because check expects 0 in the slot bytes that a row
    // doesn't name, and the fields written below must land on top of the zeros.
    f.fill(TASK, TASK + 36, 0);
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    f.put32(TASK + ctl::ACTOR, A);
    f.put32(TASK + ctl::OPPONENT, O);
    f.stub_ret(game::F_0606EF58, w.roll);
    f.stub(game::F_0606EEFE);
    // Absolute value by unsigned negation, which wraps instead of overflowing: 0xFFB80000
    // (-0x480000) gives 0x00480000.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    const std::vector<uint32_t> &r = w.random;
    // The script is given as a braced list, so each length is spelled out. Just the first four
    // values are passed on, so a row with five or more needs a further case here.
    switch (r.size()) {
    case 0: f.random_script({}); break;
    case 1: f.random_script({r[0]}); break;
    case 2: f.random_script({r[0], r[1]}); break;
    case 3: f.random_script({r[0], r[1], r[2]}); break;
    default: f.random_script({r[0], r[1], r[2], r[3]}); break;
    }
    f.put8(A + act::FACING, w.facing);
    f.put16(A + act::GAUGE, (uint16_t)w.points);
    f.put32(A + act::X, X0);
    // The addition wraps modulo 2^32, which makes a negative distance work: 0x02000000 +
    // 0xFFB80000 = 0x01B80000.
    f.put32(O + act::X, X0 + (uint32_t)w.dx);
    f.put32(A + act::FLOOR, w.afl);
    f.put32(O + act::FLOOR, FL);
    f.put32(A + act::HEIGHT, w.ah);
    f.put32(O + act::HEIGHT, w.oh);
    f.put32(O + act::DEPTH, w.dz);
    // A pattern that no row expects as a result. If it is still there after the run, the routine
    // didn't store to that halfword; a stored 0 shows up as a change.
    f.put16(A + act::HELD, 0xEEEE);
    f.put16(A + act::PRESSED, 0xEEEE);
    f.put16(A + act::CHANGED, 0xEEEE);
}

void check(const guest_fixture &f, const row &w) {
    EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held == KEEP ? 0xEEEEu : (uint32_t)w.held));
    EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed == KEEP ? 0xEEEEu : (uint32_t)w.pressed));
    EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(w.changed == KEEP ? 0xEEEEu : (uint32_t)w.changed));
    // Looks at the bytes from +290 to +382 in steps of four, so a wrong extra slot fails as surely
    // as a missing one.
    for (int n = 0; n < 24; ++n) EXPECT_EQ(f.get8(A + 290 + 4 * n), n == w.slot ? 1u : 0u) << "slot " << n;
    bool turned = false;
    for (const call_rec &c : f.calls) {
        if (c.addr == game::F_0606EF58) {
            EXPECT_EQ(c.r[4], A) << "the success roll takes the actor";
        }
        // Other calls, such as the absolute value, are passed over. The turn is kept as a flag, so
        // a row states whether it happens and not how often.
        if (c.addr != game::F_0606EEFE) continue;
        turned = true;
        EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(c.r[5], O);
    }
    EXPECT_EQ(turned, w.turns);
    // Catches a path that reaches the right result with a draw too many or too few, which would
    // shift the later random numbers.
    EXPECT_EQ(f.draws(), (int)w.random.size());
}

TEST(St281ShapeshifterDecision, Rules) {
    // UP is 0x00400000, that is 0x00400000 above the floor. The rows sit in pairs around a limit:
    // depth 0x100000 still takes the near tree while 0x100001 takes the other band, and with 16
    // points nothing is drawn where 20 points give slot 14. In the row with draws 1, 1, 0 the
    // first selects the odd branch, the second misses slot 15 and the third gives slot 14.
    const uint32_t ON = FL, UP = FL - 0x00400000u;
    // clang-format off
    const row rows[] = {
        {"success roll fails", 0, {}, 0x200000, ON, ON, 0, 100, 0, KEEP, KEEP, KEEP, -1, false},
        {"other band, near, 20 points: slot 14", 1, {0x30}, 0x200000, ON, ON, 0x100001, 20, 0, KEEP, KEEP, 0x1000, 14, false},
        {"other band, 200 points: the second roll, slot 19", 1, {1, 0}, 0x200000, ON, ON, 0x100001, 200, 1, KEEP, KEEP, 0x1000, 19, false},
        {"other band, 0x1000000: nothing", 1, {}, 0x1000000, ON, ON, 0x100001, 200, 0, KEEP, KEEP, KEEP, -1, false},
        {"other band, 0x900000: only the far roll", 1, {0}, 0x900000, ON, ON, 0x100001, 200, 0, KEEP, KEEP, 0x1000, 18, false},
        {"other band, 16 points, near: nothing", 1, {}, 0x200000, ON, ON, 0x100001, 16, 0, KEEP, KEEP, KEEP, -1, false},
        {"dZ 0x100000 is the band, odd, 0x200000", 1, {1}, 0x200000, ON, ON, 0x100000, 0, 0, 0x80, 4, KEEP, -1, true},
        {"odd, 0x390000", 1, {1}, 0x390000, ON, ON, 0, 0, 0, 0, 1, KEEP, -1, true},
        {"odd, 0x480000, behind", 1, {3}, -0x480000, ON, ON, 0, 0, 0, 0x40, 1, KEEP, -1, true},
        {"odd, 0x580000", 1, {1}, 0x580000, ON, ON, 0, 0, 0, 0, 4, KEEP, -1, true},
        {"odd, 0x700000: slot 15 by the facing", 1, {1, 0}, 0x700000, ON, ON, 0, 0, 1, KEEP, KEEP, 1, 15, false},
        {"odd, 0x700000, missed: the far roll, slot 14", 1, {1, 1, 0}, 0x700000, ON, ON, 0, 0, 0, KEEP, KEEP, 4, 14, false},
        {"odd, 0x1800000: the second far roll", 1, {1, 0}, 0x1800000, ON, ON, 0, 0, 0, 0x80, 4, KEEP, -1, true},
        {"0x900000 ahead: 0x0090 held", 1, {0x10}, 0x900000, ON, ON, 0, 0, 0, 0x90, KEEP, KEEP, -1, false},
        {"0x900000 behind: 0x0050 held", 1, {0}, -0x900000, ON, ON, 0, 0, 0, 0x50, KEEP, KEEP, -1, false},
        {"0x800000 exactly: no first chance", 1, {2, 0}, 0x800000, ON, ON, 0, 0, 0, KEEP, KEEP, 4, 10, true},
        {"0x900000, even: slot 10", 1, {1, 2, 0}, 0x900000, ON, ON, 0, 0, 0, KEEP, KEEP, 4, 10, true},
        {"even, near: slot 12", 1, {0, 0}, 0x200000, ON, ON, 0, 0, 0, KEEP, KEEP, 1, 12, true},
        {"even, near, missed: slot 11", 1, {0, 1, 0}, 0x200000, ON, ON, 0, 0, 0, KEEP, KEEP, 0, 11, true},
        {"even, near, both missed", 1, {0, 1, 1}, 0x200000, ON, ON, 0, 0, 0, 0x20, 1, KEEP, -1, true},
        {"even, 0x500000, missed", 1, {0, 1}, 0x500000, ON, ON, 0, 0, 0, 0x20, 4, KEEP, -1, true},
        {"one floor, odd, 0x2500000: nothing", 1, {1}, 0x2500000, ON, ON, 0, 0, 0, KEEP, KEEP, KEEP, -1, false},
        {"higher floor, even, 0x700000: slot 4", 1, {0, 1, 1, 0}, 0x700000, ON - 0x100000, ON, 0, 0, 0, KEEP, KEEP, 1, 4, false, ON - 0x100000},
        {"opponent jumping: slot 8", 1, {}, 0x300000, ON, ON - 0x400000, 0, 0, 0, KEEP, KEEP, 1, 8, true},
        {"opponent jumping, 0x600000: slot 10", 1, {}, 0x600000, ON, ON - 0x400000, 0, 0, 0, KEEP, KEEP, 4, 10, true},
        {"in the air above, near: slot 12", 1, {0}, 0x100000, UP - 0x100000, UP, 0, 0, 0, 0, KEEP, KEEP, 12, false},
        {"in the air above, near, missed", 1, {5}, 0x100000, UP - 0x100000, UP, 0, 0, 0, 0x20, 1, KEEP, -1, true},
        {"above, 0x500000", 1, {}, 0x500000, UP - 0x100000, UP, 0, 0, 0, 0x20, 4, KEEP, -1, true},
        {"above, far: slot 4, 4", 1, {0}, 0x900000, UP - 0x900000, UP, 0, 0, 0, KEEP, KEEP, 4, 4, false},
        {"both up, below, 0x400000, 0x580000", 1, {}, 0x400000, UP, UP - 0x580000, 0, 0, 0, 0, 4, KEEP, -1, true},
        {"both up, below, near: slot 12", 1, {0}, 0x100000, UP, UP - 0x100000, 0, 0, 0, 0, KEEP, KEEP, 12, false},
        {"both up, below, near, missed", 1, {3}, 0x100000, UP, UP - 0x100000, 0, 0, 0, 0, 1, KEEP, -1, true},
        {"both up, below, near, 0x580000 apart", 1, {}, 0x100000, UP, UP - 0x580000, 0, 0, 0, 0, 4, KEEP, -1, true},
        {"both up, one height: nothing", 1, {}, 0x100000, UP, UP, 0, 0, 0, KEEP, KEEP, KEEP, -1, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new fixture for each row, so memory, the call list and the draw count start afresh.
        guest_fixture f{&st281_module};
        arrange(f, w);
        // The routine gets just the task; it reaches the actor and the opponent through the two
        // pointers that arrange stored there.
        f.c.r[4] = TASK;
        f.run(st281::F_0609B618);
        check(f, w);
    }
}

// The tree's entries with the registers past the distances, the local word holding 0x80 (the opponent
// at larger X), and each entry's own registers.
TEST(St281ShapeshifterDecision, Entries) {
    const uint32_t ON = FL, UP = FL - 0x00400000u;
    struct entry_row {
        // The address at which execution starts. The row's random list holds just the draws made
        // from there on, since an earlier draw is already in R0.
        uint32_t entry;
        // R0 is a draw in some rows and a field offset in others. With 15 in R4, the draws 0, 0x20
        // and 0x40 give the move and 0x31 gives none. As an offset, 418 reaches held, 420 pressed
        // and 422 changed, while 322 = 290 + 4 x 8 is slot 8's byte.
        uint32_t r0, r1, r2, r3, r4;
        bool t;
        row w;
    };
    // clang-format off
    const entry_row rows[] = {
        {0x0609B704, 0, 0, 0, 0, 15, false, {"second band roll", 1, {}, 0x200000, ON, ON, 0, 0, 1, KEEP, KEEP, 0x1000, 19, false}},
        {0x0609B744, 120, 0, 0, 0, 0, false, {"the tree, odd", 1, {1}, 0x200000, ON, ON, 0, 0, 0, 0x80, 4, KEEP, -1, true}},
        {0x0609B782, 0, 0, 0, 0, 0, false, {"0x0090 held", 1, {}, 0x900000, ON, ON, 0, 0, 0, 0x90, KEEP, KEEP, -1, false}},
        {0x0609B7B2, 418, 0, 0x60, 0, 0, false, {"R2 at +R0", 1, {}, 0x200000, ON, ON, 0, 0, 0, 0x60, KEEP, KEEP, -1, true}},
        {0x0609B80E, 0, 0, 0, 0, 0, false, {"close, 0x580000", 1, {}, 0x580000, ON, ON, 0, 0, 0, 0, 4, KEEP, -1, true}},
        {0x0609B854, 422, 0, 0, 0, 0, false, {"R12 at +R0, then far", 1, {}, 0x2500000, ON, ON, 0, 0, 0, KEEP, KEEP, 1, -1, false}},
        {0x0609B858, 0, 0, 0, 0x1000000, 0, false, {"far", 1, {0}, 0x400000, ON, ON, 0, 0, 0, KEEP, KEEP, 4, 14, false}},
        {0x0609B866, 0x20, 0, 0, 0x1000000, 15, false, {"far's first chance", 1, {}, 0x400000, ON, ON, 0, 0, 1, KEEP, KEEP, 4, 15, false}},
        {0x0609B898, 0x31, 0, 0, 0, 15, false, {"far's second chance missed", 1, {}, 0x1800000, ON, ON, 0, 0, 0, KEEP, KEEP, KEEP, -1, false}},
        {0x0609B884, 422, 0, 0, 0x1234, 0, false, {"R3 at +R0", 1, {}, 0x200000, ON, ON, 0, 0, 0, KEEP, KEEP, 0x1234, -1, false}},
        {0x0609B8E8, 0x40, 0, 0, 0, 15, false, {"near chance", 1, {}, 0x200000, ON, ON, 0, 0, 0, KEEP, KEEP, 1, 12, true}},
        {0x0609B8FE, 0, 0, 0, 0, 0, true, {"past the slot 11 chance", 1, {}, 0x500000, ON, ON, 0, 0, 0, 0x20, 4, KEEP, -1, true}},
        {0x0609B91A, 420, 0, 0, 0x0008, 0, false, {"R3 at +R0", 1, {}, 0x200000, ON, ON, 0, 0, 0, KEEP, 8, KEEP, -1, true}},
        {0x0609B92A, 418, 0x40, 0, 0, 0, false, {"R1 and 1", 1, {}, 0x200000, ON, ON, 0, 0, 0, 0x40, 1, KEEP, -1, true}},
        {0x0609B94C, 0, 0, 0, 0xC00000, 0, false, {"last chance", 1, {0}, 0xB00000, ON, ON, 0, 0, 0, KEEP, KEEP, 4, 10, true}},
        {0x0609B998, 322, 0, 0, 0, 0, false, {"changed 1 from slot 8's flag", 1, {}, 0x200000, ON, ON, 0, 0, 0, KEEP, KEEP, 1, -1, true}},
        {0x0609B9DC, 128, 0, 0, 0, 0, false, {"heights", 1, {}, 0x500000, UP - 0x100000, UP, 0, 0, 0, 0x20, 4, KEEP, -1, true}},
        {0x0609BA12, 0, 0, 0, 0, 0, true, {"above, past the near test", 1, {}, 0x300000, UP - 0x100000, UP, 0, 0, 0, 0x20, 4, KEEP, -1, true}},
        {0x0609BA80, 0, 0, 0, 0, 0, false, {"slot 4, 4", 1, {}, 0x900000, ON, ON, 0, 0, 0, KEEP, KEEP, 4, 4, false}},
        {0x0609BADC, 0x21, 0, 0, 0, 0, false, {"below, missed", 1, {}, 0x100000, UP, UP - 0x100000, 0, 0, 0, 0, 1, KEEP, -1, true}},
        {0x0609BB1C, 0, 0, 0, 0x40, 0, false, {"R3 held, 4 pressed", 1, {}, 0x200000, ON, ON, 0, 0, 0, 0x40, 4, KEEP, -1, true}},
    };
    // clang-format on
    for (const entry_row &e : rows) {
        SCOPED_TRACE(e.w.name);
        guest_fixture f{&st281_module};
        arrange(f, e.w);
        // Kept because R14 is overwritten with the actor below, so this value can come back only
        // out of the stack frame.
        const uint32_t canary14 = f.c.r[14];
        // Builds the frame by hand: R14 down to R8, the return address, then the local word, which
        // ends up at the top of the stack. The pushes must come before the working registers are
        // set, or the wrong values would be saved.
        for (uint32_t v : {f.c.r[14], f.c.r[13], f.c.r[12], f.c.r[11], f.c.r[10], f.c.r[9], f.c.r[8],
                           SH2_SENTINEL_PR, 0x80u})
            f.push_arg(v);
        const int32_t dx = e.w.dx < 0 ? -e.w.dx : e.w.dx;
        // The larger height less the smaller, since the values are unsigned and a plain difference
        // could wrap.
        const uint32_t dh = e.w.ah > e.w.oh ? e.w.ah - e.w.oh : e.w.oh - e.w.ah;
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[12] = 1, f.c.r[11] = (uint32_t)dx, f.c.r[9] = dh;
        f.c.r[8] = 0x800000u, f.c.r[10] = game::F_0606EEFE;
        f.c.r[0] = e.r0, f.c.r[1] = e.r1, f.c.r[2] = e.r2, f.c.r[3] = e.r3, f.c.r[4] = e.r4, f.c.t = e.t;
        const uint32_t sp = f.c.r[15];
        EXPECT_EQ(f.run_raw(e.entry), SH2_SENTINEL_PR);
        // Nine words of four bytes were pushed, so a balanced exit leaves the stack pointer 36
        // higher. Together with the return address above, this shows that the whole frame was
        // popped.
        EXPECT_EQ(f.c.r[15], sp + 36);
        EXPECT_EQ(f.c.r[14], canary14);
        check(f, e.w);
    }
}

}  // namespace
