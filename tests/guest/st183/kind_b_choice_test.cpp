// Fighter kind B's close-range input choice: the roll and the depth gate, the jump-in chance, the ground
// choice's distance bands and draws, the far and mid choices, and the height branch's anti-air, drop and
// air choices; then each branch target from its own address.
#include <gtest/gtest.h>

#include <vector>

#include "st183_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u, REC = 0x060C3000u, X0 = 0x02000000u;
// The pad words start as 0xEEEE, so a row can tell a word left alone from one stored as 0, which
// some choices do to HELD.
constexpr uint32_t NONE = 0xEEEEu;

// Builds the control record REC, which points to fighter A and opponent O; the routine is handed
// REC and has to fetch both from it. The roll is read at call time, so a test may change it after
// construction. The callbacks hold this, so the rig must stay in place.
struct choice_rig {
    guest_fixture f{&st183_module};
    uint32_t roll = 1;
    choice_rig() {
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.fill(REC, REC + 32, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put32(REC + ctl::OPPONENT, O);
        for (uint32_t a : {A, O}) f.put32(a + act::X, X0);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, NONE);
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        f.stub(game::F_0606EEFE);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.c.r[4] = REC;
    }
    // Fighter and opponent: X offset of the fighter from the opponent, heights and floors.
    void place(int32_t dx, int32_t fh, int32_t ff, int32_t oh, int32_t of) {
        // The opponent stays at X0, so a positive dx puts the fighter at the larger X and the way
        // to the opponent leads toward smaller X. Heights grow downward: -64.0 with a floor of 0
        // means 64.0 up in the air.
        f.put32(A + act::X, X0 + (uint32_t)dx);
        f.put32(A + act::HEIGHT, (uint32_t)fh);
        f.put32(A + act::FLOOR, (uint32_t)ff);
        f.put32(O + act::HEIGHT, (uint32_t)oh);
        f.put32(O + act::FLOOR, (uint32_t)of);
    }
};

// What one choice leaves behind. NONE in a pad word means that it was not written. Rows that
// complete a command slot expect no turn, while rows that press a button along with a stored HELD
// word do.
struct outcome {
    uint32_t held, pressed, changed;
    int slot;  // the completed command slot, -1 none
    bool turned;
};

TEST(St183KindBChoice, Choices) {
    struct row {
        const char *name;
        int32_t dx, fh, ff, oh, of;
        uint8_t action, facing;
        std::vector<uint32_t> draws;
        outcome want;
    };
    constexpr int32_t M = 0x10000;  // 1.0
    // The length of the draw list is part of the expectation. At 144.0 the fourth-draw row spends
    // 1 on the refused jump-in, 1 on the refused one in 64, 2 on the even branch and 0x10 on the
    // mid choice, ending in slot 10 with 4. At exactly 128.0 the jump-in is not drawn for, so
    // three draws are enough. In HELD, 0x40 is the direction toward smaller X, 0x80 toward larger
    // X, 0x10 up and 0x20 down, so a jump-in toward smaller X is 0x50.
    const row rows[] = {
        {"jump-in toward smaller X", 144 * M, 0, 0, 0, 0, 0, 0, {0x10}, {0x50, NONE, NONE, -1, false}},
        {"jump-in toward larger X", -144 * M, 0, 0, 0, 0, 0, 0, {0x20}, {0x90, NONE, NONE, -1, false}},
        {"no jump-in: the mid choice's command",
         144 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 1, 2, 0x10},
         {NONE, NONE, 4, 10, false}},
        {"exactly 128.0: no jump-in, command 14 with 1",
         128 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 3, 0x20},
         {NONE, NONE, 1, 14, false}},
        {"action 221 close: 0x1000 pressed, no draw",
         16 * M,
         0,
         0,
         0,
         0,
         221,
         0,
         {},
         {NONE, 0x1000, NONE, -1, false}},
        {"action 221 at 128.0: nothing", 128 * M, 0, 0, 0, 0, 221, 0, {}, {NONE, NONE, NONE, -1, false}},
        {"one in 64: command 15 by the facing",
         16 * M,
         0,
         0,
         0,
         0,
         0,
         1,
         {0x40},
         {NONE, NONE, 0x1000, 15, false}},
        {"below 48.0, odd: the direction and 4", 16 * M, 0, 0, 0, 0, 0, 0, {1, 1}, {0x40, 4, NONE, -1, true}},
        {"below 48.0, even: crouch and 1", -16 * M, 0, 0, 0, 0, 0, 0, {1, 2}, {0x20, 1, NONE, -1, true}},
        {"48.0 to 64.0, odd: 0 and 1", 56 * M, 0, 0, 0, 0, 0, 0, {1, 1}, {0, 1, NONE, -1, true}},
        {"64.0 to 80.0, even: crouch and 4", 72 * M, 0, 0, 0, 0, 0, 0, {1, 2}, {0x20, 4, NONE, -1, true}},
        {"80.0 to 96.0, odd: the direction and 1",
         -88 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 1},
         {0x80, 1, NONE, -1, true}},
        {"80.0 to 96.0, even: command 10 with 1",
         88 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 2},
         {NONE, NONE, 1, 10, false}},
        {"96.0 to 128.0, odd: the direction and 4",
         -112 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 1},
         {0x80, 4, NONE, -1, true}},
        {"256.0 and more, odd: the far choice's command",
         384 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 1, 0x30},
         {NONE, NONE, 4, 14, false}},
        {"512.0, odd: the far choice draws nothing",
         512 * M,
         0,
         0,
         0,
         0,
         0,
         0,
         {1, 1},
         {NONE, NONE, NONE, -1, false}},
        {"256.0 on other floor levels, even: no case",
         256 * M,
         0,
         0,
         -16 * M,
         -16 * M,
         0,
         0,
         {1, 2},
         {NONE, NONE, NONE, -1, false}},
        {"anti-air close: command 8 with 1", 48 * M, 0, 0, -64 * M, 0, 0, 0, {}, {NONE, NONE, 1, 8, false}},
        {"anti-air 96.0 to 128.0: command 8 with 4",
         112 * M,
         0,
         0,
         -112 * M,
         0,
         0,
         0,
         {},
         {NONE, NONE, 4, 8, false}},
        {"anti-air out of range: nothing",
         144 * M,
         0,
         0,
         -64 * M,
         0,
         0,
         0,
         {},
         {NONE, NONE, NONE, -1, false}},
        {"drop below 80.0: crouch and 1", 32 * M, -64 * M, 0, 0, 0, 0, 0, {}, {0x20, 1, NONE, -1, true}},
        {"drop 80.0 to 96.0: crouch and 4", 32 * M, -88 * M, 0, 0, 0, 0, 0, {}, {0x20, 4, NONE, -1, true}},
        {"higher, 64.0 to 128.0: crouch and 4",
         96 * M,
         -64 * M,
         0,
         0,
         0,
         0,
         0,
         {},
         {0x20, 4, NONE, -1, true}},
        {"air, the opponent higher: 0 and 1",
         32 * M,
         -16 * M,
         0,
         -80 * M,
         0,
         0,
         0,
         {},
         {0, 1, NONE, -1, true}},
        {"air, 64.0 to 96.0: 0 and 4", 80 * M, -16 * M, 0, -80 * M, 0, 0, 0, {}, {0, 4, NONE, -1, true}},
        {"air out of range: nothing",
         112 * M,
         -16 * M,
         0,
         -80 * M,
         0,
         0,
         0,
         {},
         {NONE, NONE, NONE, -1, false}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        choice_rig r;
        r.place(w.dx, w.fh, w.ff, w.oh, w.of);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        std::initializer_list<uint32_t> none{};
        r.f.random_script(none);
        // Counts the draws served for this row; it is declared inside the loop so that the next
        // row starts again at 0.
        size_t k = 0;
        const std::vector<uint32_t> draws = w.draws;
        // A failed ASSERT returns from the lambda before the vector is read past its end, so a
        // surplus draw is reported as a failure and the run goes on with R0 as it was.
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            ASSERT_LT(k, draws.size()) << "a draw beyond the script";
            c.r[0] = draws[k++];
        });
        r.f.run(0x0609B418);
        // The stub catches a draw too many; this catches one too few, such as a branch taken
        // before its chance was drawn.
        EXPECT_EQ(k, draws.size());
        EXPECT_EQ(r.f.get16(A + act::HELD), w.want.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.want.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.want.changed);
        // A slot takes four bytes and its third byte is the completed mark, so slot 10 is read at
        // COMMANDS + 42. The four slots the rows use are checked together, so completing a wrong
        // one among them also fails.
        for (int s : {8, 10, 14, 15})
            EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * s + 2), s == w.want.slot ? 1u : 0u) << s;
        const std::vector<call_rec> turns = calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(turns.size(), w.want.turned ? 1u : 0u);
        if (w.want.turned) {
            // The turning rows share one return address, so the different choices must run into
            // the same closing call, with the opponent in R5.
            EXPECT_EQ(gt_hex(turns[0].pr), "0609B7D6");
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
        }
    }
    // A failed roll or more than 16.0 in depth: nothing written, no draw.
    for (const bool roll : {false, true}) {
        choice_rig r;
        // 0x100 is non-zero as a word but has a low byte of 0, so it must count as a failed roll;
        // 0x101 passes and leaves the depth to stop the routine.
        r.roll = roll ? 0x101u : 0x100u;  // the low byte alone counts
        // 0x100001 is the smallest step beyond 16.0, which pins the edge of the depth gate.
        r.f.put32(A + act::DEPTH, roll ? 0x100001u : 0);
        r.f.random_script({});
        r.f.run(0x0609B418);
        EXPECT_EQ(r.f.get16(A + act::HELD), NONE);
        EXPECT_EQ(r.f.draws(), 0);
    }
}

// Each branch target from its own address, with the frame and the registers it finds.
TEST(St183KindBChoice, BranchTargets) {
    // An entry in the middle of the routine finds no prologue done for it, so a row supplies the
    // registers that the code before the branch would have set. The regs lambdas capture nothing,
    // which lets them convert to plain function pointers.
    struct row {
        uint32_t entry;
        void (*regs)(sh2_ctx &);
        std::vector<uint32_t> draws;
        outcome want;
    };
    // The first two rows enter around the choice of direction: T = 0 at 0609B480 leads to 0x80 in
    // HELD, while R1 = 0x40 handed in at 0609B48E comes out as 0x40.
    const row rows[] = {
        {0x0609B480u, [](sh2_ctx &c) { c.t = 0; }, {1, 1}, {0x80, 4, NONE, -1, true}},
        {0x0609B48Eu, [](sh2_ctx &c) { c.r[1] = 0x40; }, {1, 1}, {0x40, 4, NONE, -1, true}},
        {0x0609B4C0u, [](sh2_ctx &) {}, {0x10}, {0x50, NONE, NONE, -1, false}},
        {0x0609B526u,
         [](sh2_ctx &c) { c.r[0] = act::ACTION, c.r[2] = 0; },
         {},
         {NONE, 0x1000, NONE, -1, false}},
        {0x0609B5C0u, [](sh2_ctx &c) { c.r[0] = act::PRESSED; }, {}, {NONE, 1, NONE, -1, true}},
        {0x0609B63Au, [](sh2_ctx &c) { c.r[3] = 0x100000; }, {}, {NONE, NONE, NONE, -1, false}},
        {0x0609B6A8u, [](sh2_ctx &c) { c.r[1] = k0::F_06012336; }, {0x20}, {NONE, NONE, 4, 10, false}},
        {0x0609B704u, [](sh2_ctx &) {}, {}, {NONE, NONE, 1, 8, false}},
        {0x0609B744u, [](sh2_ctx &c) { c.r[2] = 0x10000; }, {}, {0x20, 4, NONE, -1, true}},
        {0x0609B782u, [](sh2_ctx &c) { c.t = 0, c.r[4] = 1, c.r[5] = 2; }, {}, {0, 1, NONE, -1, true}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        choice_rig r;
        size_t k = 0;
        const std::vector<uint32_t> draws = w.draws;
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            ASSERT_LT(k, draws.size()) << "a draw beyond the script";
            c.r[0] = draws[k++];
        });
        // Eight recognisable words take the place of the saved registers, and the direction word
        // goes on last so that it lies on top. The order matters, because the exit code pops them
        // in reverse.
        for (int i = 0; i < 8; ++i) r.f.push_arg(0x0A000000u + i);
        r.f.push_arg(0x40);  // the direction word
        r.f.c.r[14] = A;
        r.f.c.r[13] = O;
        r.f.c.r[12] = 0x100000;  // 16.0 apart in X
        r.f.c.r[8] = 0x100000;   // and in height
        // R9 and R11 hold 4 and 1, the button values the rows expect, and R10 the address of the
        // turn routine; the code past a branch finds them already loaded.
        r.f.c.r[9] = 4;
        r.f.c.r[10] = game::F_0606EEFE;
        r.f.c.r[11] = 1;
        // Runs after the common registers are set, so a row can replace one of them.
        w.regs(r.f.c);
        r.f.run_raw(w.entry);
        EXPECT_EQ(k, draws.size());
        EXPECT_EQ(r.f.get16(A + act::HELD), w.want.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.want.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.want.changed);
        if (w.want.slot >= 0) {
            EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * w.want.slot + 2), 1u);
        }
        EXPECT_EQ(calls_to(r.f, game::F_0606EEFE).size(), w.want.turned ? 1u : 0u);
        // R14 gets the first word pushed, which is the last one popped, so the whole frame must
        // have been unwound in order.
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
        // The stack pointer is back at the top once the direction word and the eight saved words
        // are gone; a branch that skipped part of the exit would leave it lower.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
