// The computer control's close-range pad decision: the success roll and the depth limit, the ground
// rules (the jump, action 221, the one-in-64 facing command, the odd and even tables with their rolls)
// and the height rules; every outcome checked on the pad words, the command slots and the turn.
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"

namespace {

constexpr uint32_t R = 0x060C2000u, A = 0x060C1000u, OPP = 0x060C1400u;
// Positions are 16.16 fixed point, so this is 128.0. The rows give heights as offsets from it, and
// a negative offset is higher up.
constexpr int32_t F = 0x00800000;  // the floor level of both

// The neutral starting state: both actors stand on the floor at the same place, with everything
// not set here at zero. A row then only has to state what differs.
struct close_rig {
    guest_fixture f{&st091_module};
    close_rig() {
        f.fill(R, R + 36, 0);
        for (uint32_t a : {A, OPP}) f.fill(a, a + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, OPP);
        // Stands in as an absolute value returned in R0. The negation is done unsigned, so
        // 0x80000000 wraps to itself without signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // R4 is not preserved across calls in the SH calling convention. Spoiling it here makes
        // the test fail if the decision still relies on R4 after the turn.
        f.stub(game::F_0606EEFE, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
        // Three different non-zero markers, so a pad word that was left alone can be told from one
        // that was written, even one written with 0.
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        for (uint32_t a : {A, OPP}) {
            f.put32(a + act::FLOOR, F);
            f.put32(a + act::HEIGHT, F);
        }
    }
};

// What one frame's decision wrote: the pad words, the completed slot (0 = none) and the turn.
struct outcome {
    uint16_t held, newly, changed;
    uint32_t slot;
    bool turn;
};
// The markers of close_rig unchanged, no slot completed and no turn: the decision left the actor
// as it found it.
constexpr outcome NONE{0x1111, 0x2222, 0x3333, 0, false};
// A plain button press replaces the held and newly pressed words, leaves the changed word alone
// and turns the actor to the opponent. The jump and action 221 write only one word and do not
// turn, so their rows spell the outcome out.
constexpr outcome press(uint16_t h, uint16_t n) {
    return {h, n, 0x3333, 0, true};
}
// A command is passed through its slot: the slot's byte becomes 1 and the button goes into the
// changed word. Held and pressed keep their markers and no turn is made.
constexpr outcome command(uint32_t slot, uint16_t w) {
    return {0x1111, 0x2222, w, slot, false};
}

struct row {
    const char *name;
    uint32_t roll;  // the success roll's R0
    int32_t ax, ah, ox, oh, dz;
    uint8_t action, facing;
    // The length matters as well as the values, since check compares it with the number of draws
    // made. An empty list states that the path uses no random number.
    std::vector<uint32_t> draws;  // the random numbers, all of them drawn
    outcome out;
};

void check(const row &w) {
    SCOPED_TRACE(w.name);
    close_rig g;
    g.f.stub_ret(game::F_0606EF58, w.roll);
    // At most five draws fit, which is what the longest row uses. Unused places are 0, and an
    // extra draw is caught by the count below.
    uint32_t d[5] = {};
    for (size_t i = 0; i < w.draws.size(); ++i) d[i] = w.draws[i];
    g.f.random_script({d[0], d[1], d[2], d[3], d[4]});
    g.f.put32(A + act::X, (uint32_t)w.ax);
    g.f.put32(A + act::HEIGHT, (uint32_t)(F + w.ah));
    // The opponent's depth stays 0 from the rig, so this value is the whole depth distance.
    g.f.put32(A + act::DEPTH, (uint32_t)w.dz);
    g.f.put8(A + act::ACTION, w.action);
    g.f.put8(A + act::FACING, w.facing);
    g.f.put32(OPP + act::X, (uint32_t)w.ox);
    g.f.put32(OPP + act::HEIGHT, (uint32_t)(F + w.oh));
    g.f.c.r[4] = R;
    g.f.run(st091::F_0609B5D8);
    EXPECT_EQ(g.f.draws(), (int)w.draws.size());
    EXPECT_EQ(g.f.get16(A + act::HELD), w.out.held);
    EXPECT_EQ(g.f.get16(A + act::PRESSED), w.out.newly);
    EXPECT_EQ(g.f.get16(A + act::CHANGED), w.out.changed);
    // The slot bytes lie four apart from offset 290, so slot 14 is at 346. All four slots the
    // decision can complete are read, so a wrong or second one fails too.
    for (uint32_t n : {8u, 10u, 14u, 15u})
        EXPECT_EQ(g.f.get8(A + 290 + 4 * n), n == w.out.slot ? 1u : 0u) << n;
    const std::vector<call_rec> turn = calls_to(g.f, game::F_0606EEFE);
    // An assertion that stops the check, because turn[0] is read next and must exist.
    ASSERT_EQ(turn.size(), w.out.turn ? 1u : 0u);
    if (w.out.turn) {
        EXPECT_EQ(turn[0].r[4], A);
        EXPECT_EQ(turn[0].r[5], OPP);
    }
    // The success roll is expected in every row, including those where it fails. If it was never
    // called, at() throws and the test fails.
    EXPECT_EQ(calls_to(g.f, game::F_0606EF58).at(0).r[4], A);
}

// The success roll, the depth limit, the jump and action 221.
TEST(St091Close, RollDepthJumpAndRush) {
    // The jump is rolled only between 128.0 and 160.0, both excluded, and lands when the draw's
    // low four bits are 0. In the row "no jump: on to the rules" the draws are, in turn, a missed
    // jump, a missed 1 in 64, an odd table choice, a missed first roll and a second roll that
    // lands on 0x30. The held word adds 0x10 to the side: 0x80 toward +X, 0x40 toward -X.
    const row rows[] = {
        {"a failed roll: only the low byte counts", 0x100, 0, 0, 0x100000, 0, 0, 0, 0, {}, NONE},
        {"beyond 16.0 in depth", 1, 0, 0, 0x100000, 0, 0x00100001, 0, 0, {}, NONE},
        {"16.0 in depth still decides", 1, 0, 0, 0x100000, 0, 0x00100000, 0, 0, {1, 1}, press(0x80, 4)},
        {"the jump toward +X, 1 in 16",
         1,
         0,
         0,
         0x900000,
         0,
         0,
         0,
         1,
         {0x10},
         {0x90, 0x2222, 0x3333, 0, false}},
        {"the jump toward -X, facing away",
         1,
         0x900000,
         0,
         0,
         0,
         0,
         0,
         0,
         {0x20},
         {0x50, 0x2222, 0x3333, 0, false}},
        {"128.0 exactly: no jump roll", 1, 0, 0, 0x800000, 0, 0, 0, 0, {1, 1, 0x10}, command(14, 1)},
        {"160.0 exactly: no jump roll", 1, 0, 0, 0xA00000, 0, 0, 0, 0, {1, 1, 0x10}, command(14, 1)},
        {"no jump: on to the rules", 1, 0, 0, 0x900000, 0, 0, 0, 1, {1, 1, 1, 1, 0x30}, command(15, 4)},
        {"221 below 128.0: the further button",
         1,
         0,
         0,
         0x7F0000,
         0,
         0,
         221,
         0,
         {},
         {0x1111, 0x1000, 0x3333, 0, false}},
        {"221 at 128.0 exactly: nothing", 1, 0, 0, 0x800000, 0, 0, 221, 0, {}, NONE},
        {"221 after a failed jump roll: nothing more", 1, 0, 0, 0x900000, 0, 0, 221, 0, {1}, NONE},
        {"221 in the air: the height rules apply",
         1,
         0,
         -0x100000,
         0x100000,
         0,
         0,
         221,
         0,
         {},
         press(0x20, 1)},
    };
    for (const row &w : rows) check(w);
}

// The one-in-64 facing command and the odd and even tables on the ground.
TEST(St091Close, GroundTables) {
    // The first draw is the 1 in 64, which lands when its low six bits are 0: 0x40 and 0x80 land,
    // 1 misses. The second picks the table by its lowest bit, and any further ones are 1-in-16
    // rolls. Distances come in pairs around a limit: 0x2F0000 is 47.0 and 0x300000 is exactly
    // 48.0, which already belongs to the next band. Facing 0 selects slot 14, while 2 and 3 select
    // slot 15.
    const row rows[] = {
        {"1 in 64, facing +X: slot 14", 1, 0, 0, 0x100000, 0, 0, 0, 0, {0x40}, command(14, 0x1000)},
        {"1 in 64, facing -X: slot 15", 1, 0, 0, 0x100000, 0, 0, 0, 2, {0x80}, command(15, 0x1000)},
        {"odd below 48", 1, 0, 0, 0x2F0000, 0, 0, 0, 0, {1, 1}, press(0x80, 4)},
        {"odd at 48 exactly", 1, 0, 0, 0x300000, 0, 0, 0, 0, {1, 1}, press(0, 1)},
        {"odd below 80", 1, 0, 0, 0x4F0000, 0, 0, 0, 0, {1, 1}, press(0, 4)},
        {"odd below 96, toward -X", 1, 0x5F0000, 0, 0, 0, 0, 0, 0, {1, 1}, press(0x40, 1)},
        {"odd below 128", 1, 0, 0, 0x7F0000, 0, 0, 0, 0, {1, 1}, press(0x80, 4)},
        {"odd below 256, the first roll", 1, 0, 0, 0xFF0000, 0, 0, 0, 0, {1, 1, 0x10}, command(14, 1)},
        {"odd below 256, the second roll", 1, 0, 0, 0xFF0000, 0, 0, 0, 0, {1, 1, 1, 0x10}, command(14, 4)},
        {"odd below 256, both fail", 1, 0, 0, 0xFF0000, 0, 0, 0, 0, {1, 1, 1, 1}, NONE},
        {"odd below 512", 1, 0, 0, 0x1FF0000, 0, 0, 0, 3, {1, 1, 0}, command(15, 4)},
        {"odd at 512: no roll", 1, 0, 0, 0x2000000, 0, 0, 0, 0, {1, 1}, NONE},
        {"even below 48", 1, 0, 0, 0x2F0000, 0, 0, 0, 0, {1, 2}, press(0x20, 1)},
        {"even below 80", 1, 0, 0, 0x4F0000, 0, 0, 0, 0, {1, 2}, press(0x20, 4)},
        {"even below 128: slot 10", 1, 0, 0, 0x7F0000, 0, 0, 0, 0, {1, 2}, command(10, 1)},
        {"even below 256, 1 in 16", 1, 0, 0, 0xFF0000, 0, 0, 0, 0, {1, 2, 0x20}, command(10, 4)},
        {"even below 256, no luck", 1, 0, 0, 0xFF0000, 0, 0, 0, 0, {1, 2, 1}, NONE},
        {"even at 256: no roll", 1, 0, 0, 0x1000000, 0, 0, 0, 0, {1, 2}, NONE},
    };
    for (const row &w : rows) check(w);
}

// The height rules (oh, ah: heights relative to the floor; negative is higher up).
TEST(St091Close, HeightRules) {
    // No row here draws a random number: off the ground the outcome follows from the distances
    // alone. With only the actor up, button 1 needs dx below 64 and dy below 80; at 64 or at 80 it
    // becomes 4, and at dy 96 nothing is pressed. With both up, the comparison of the two heights
    // picks standing or crouching, so equal heights give nothing.
    const row rows[] = {
        {"opponent up, near: slot 8 with 1", 1, 0, 0, 0x5F0000, -0x5F0000, 0, 0, 0, {}, command(8, 1)},
        {"opponent up, dy 96: slot 8 with 4", 1, 0, 0, 0x5F0000, -0x600000, 0, 0, 0, {}, command(8, 4)},
        {"opponent up, dx 128: nothing", 1, 0, 0, 0x800000, -0x100000, 0, 0, 0, {}, NONE},
        {"actor up, near: crouch 1", 1, 0, -0x4F0000, 0x3F0000, 0, 0, 0, 0, {}, press(0x20, 1)},
        {"actor up, dx 64: crouch 4", 1, 0, -0x4F0000, 0x400000, 0, 0, 0, 0, {}, press(0x20, 4)},
        {"actor up, dy 80: crouch 4", 1, 0, -0x500000, 0x100000, 0, 0, 0, 0, {}, press(0x20, 4)},
        {"actor up, dy 96: nothing", 1, 0, -0x600000, 0x100000, 0, 0, 0, 0, {}, NONE},
        {"both up, opponent higher, near", 1, 0, -0x100000, 0x3F0000, -0x200000, 0, 0, 0, {}, press(0, 1)},
        {"both up, opponent higher, dx 64", 1, 0, -0x100000, 0x400000, -0x200000, 0, 0, 0, {}, press(0, 4)},
        {"both up, opponent higher, dx 96", 1, 0, -0x100000, 0x600000, -0x200000, 0, 0, 0, {}, NONE},
        {"both up, actor higher: crouch", 1, 0, -0x200000, 0x2F0000, -0x100000, 0, 0, 0, {}, press(0x20, 1)},
        {"both up at one height: nothing", 1, 0, -0x100000, 0x2F0000, -0x100000, 0, 0, 0, {}, NONE},
        {"opponent below its floor: the actor is higher",
         1,
         0,
         0,
         0x2F0000,
         0x100000,
         0,
         0,
         0,
         {},
         press(0x20, 1)},
    };
    for (const row &w : rows) check(w);
}

// Entries inside the decision, entered with the decision's registers and local (R14 = A, R13 = O,
// R12 = |dX|, R8 = |dH|, R9 = 4, R11 = 1, R10 = the turn): each does its own piece and exits.
TEST(St091Close, InsideEntries) {
    struct row {
        const char *name;
        uint32_t addr, r0;
        uint8_t t;
        // dx and dy go straight into R12 and R8, while ah and oh go into the actors' records. The
        // two need not agree: an entry that looks only at the registers is tested with both actors
        // on the floor.
        int32_t dx, dy, ah, oh;
        uint32_t draw;
        outcome out;
    };
    // R0 means something different at each entry: the number already drawn at 0x0609B704, the
    // offset of the word to write at 0x0609B744 and 0x0609B92A, the slot's offset at 0x0609B858.
    // Where the piece does not use it, the row gives 0. T matters in the rows that name it,
    // standing for a comparison made just before the entry.
    const row rows[] = {
        {"the 1-in-64 draw lands", 0x0609B704u, 0x40, 0, 0x100000, 0, 0, 0, 1, command(14, 0x1000)},
        {"the 1-in-64 draw misses: the odd table", 0x0609B704u, 0x41, 0, 0x100000, 0, 0, 0, 1,
         press(0x80, 4)},
        {"4 at A + R0 and the turn", 0x0609B744u, act::HELD, 0, 0, 0, 0, 0, 0, {4, 0x2222, 0x3333, 0, true}},
        {"its copy", 0x0609B92Au, act::PRESSED, 0, 0, 0, 0, 0, 0, {0x1111, 4, 0x3333, 0, true}},
        {"the turn alone", 0x0609B782u, 0, 0, 0, 0, 0, 0, 0, {0x1111, 0x2222, 0x3333, 0, true}},
        {"the facing command with 1", 0x0609B7E2u, 0, 0, 0, 0, 0, 0, 0, command(14, 1)},
        {"T set: the facing command with 4", 0x0609B80Eu, 0, 1, 0, 0, 0, 0, 0, command(14, 4)},
        {"T clear: by height", 0x0609B80Eu, 0, 0, 0x100000, 0x100000, -0x100000, 0, 0, press(0x20, 1)},
        {"T clear, A on its floor: H1", 0x0609B80Eu, 0, 0, 0x100000, 0x100000, 0, -0x100000, 0,
         command(8, 1)},
        {"even at 80 and more: slot 10", 0x0609B854u, 0, 0, 0x500000, 0, 0, 0, 0, command(10, 1)},
        {"slot 10 at R0", 0x0609B858u, 290 + 4 * 10, 0, 0, 0, 0, 0, 0, command(10, 1)},
        {"the slot-10 draw", 0x0609B866u, 0, 0, 0xFF0000, 0, 0, 0, 0x10, command(10, 4)},
        {"by height, T clear: H1 skipped", 0x0609B8B6u, 0, 0, 0x100000, 0x100000, 0, -0x100000, 0, NONE},
        {"by height, T set: H1", 0x0609B8B6u, 0, 1, 0x100000, 0x100000, 0, -0x100000, 0, command(8, 1)},
        {"H1 near", 0x0609B8CAu, 0, 0, 0x5F0000, 0x5F0000, 0, 0, 0, command(8, 1)},
        {"H1 farther", 0x0609B8E8u, 0, 0, 0x7F0000, 0x7F0000, 0, 0, 0, command(8, 4)},
        {"H2", 0x0609B8FEu, 0, 0, 0x3F0000, 0x4F0000, -0x4F0000, 0, 0, press(0x20, 1)},
        {"H2 farther", 0x0609B91Au, 0, 0, 0x7F0000, 0x5F0000, 0, 0, 0, press(0x20, 4)},
        {"H3", 0x0609B94Cu, 0, 0, 0x3F0000, 0x100000, -0x100000, -0x200000, 0, press(0, 1)},
        {"the common exit", 0x0609B998u, 0, 0, 0, 0, 0, 0, 0, NONE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        close_rig g;
        // The row's own draw comes first; the two 1s after it miss any further roll.
        g.f.random_script({w.draw, 1, 1});
        g.f.put32(A + act::HEIGHT, (uint32_t)(F + w.ah));
        g.f.put32(OPP + act::HEIGHT, (uint32_t)(F + w.oh));
        // The frame in push order (R14 first, PR last), then the local: the side toward O.
        const uint32_t top = g.f.c.r[15];
        // These stand for the caller's registers as the decision's opening would have saved them.
        // Each value carries its register number, so a register restored from the wrong place is
        // noticed.
        for (uint32_t r = 14; r >= 8; --r) g.f.push_arg(0x0A000000u + r);
        // The saved PR is what the exit returns through, so the sentinel ends the run there.
        g.f.push_arg(SH2_SENTINEL_PR);
        // The local is the held bit for the side toward the opponent. The odd table takes it from
        // here, which is why the missed 1-in-64 row expects 0x80 although both X positions are 0.
        g.f.push_arg(0x80);
        g.f.c.r[14] = A;
        g.f.c.r[13] = OPP;
        g.f.c.r[12] = (uint32_t)w.dx;
        g.f.c.r[8] = (uint32_t)w.dy;
        g.f.c.r[9] = 4;
        g.f.c.r[11] = 1;
        // The turn is called through this register, so an entry that turns the actor needs it
        // loaded beforehand.
        g.f.c.r[10] = game::F_0606EEFE;
        g.f.c.r[0] = w.r0;
        g.f.c.t = w.t;
        // Returning to the sentinel with R15 back at top shows that the exit released the local,
        // PR and the seven saved registers, whichever entry was used.
        EXPECT_EQ(g.f.run_raw(w.addr), SH2_SENTINEL_PR);
        EXPECT_EQ(g.f.c.r[15], top);
        for (uint32_t r = 8; r <= 14; ++r) EXPECT_EQ(g.f.c.r[r], 0x0A000000u + r) << r;
        EXPECT_EQ(g.f.get16(A + act::HELD), w.out.held);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), w.out.newly);
        EXPECT_EQ(g.f.get16(A + act::CHANGED), w.out.changed);
        for (uint32_t n : {8u, 10u, 14u, 15u})
            EXPECT_EQ(g.f.get8(A + 290 + 4 * n), n == w.out.slot ? 1u : 0u) << n;
        // Only the number of turns is checked here; its arguments are checked in check, where the
        // decision runs from its start.
        EXPECT_EQ(calls_to(g.f, game::F_0606EEFE).size(), w.out.turn ? 1u : 0u);
    }
}

}  // namespace
