// The decision routine of the kind at 060A0742: the pads and completed sequences it writes for one
// frame, and some of its inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Drives one decision routine with two actor records, O and P, reached through the control block
// CB, and checks which pad words and completed-sequence byte of O it writes. fixture() lays out
// the records and stubs the helpers; check() scripts the random draws, runs the routine from its
// top and hands over to expect_out() for the comparison. The last test skips the top: it builds
// the stack frame and registers by hand and enters at inner addresses, with the same fixture and
// expectations.
constexpr uint32_t CB = 0x060C1000u, O = 0x060C2000u, P = 0x060C3000u;
constexpr uint32_t DECIDE = 0x060A1758u;
constexpr uint32_t FLOOR = 0x00800000u;
constexpr uint32_t K = 0x1111u;       // a pad word left as it was
constexpr uint32_t X0 = 0x01000000u;  // O's X; P stands dx to its right unless said otherwise
// A chance passes on the multiples of 16 used here, 0 up to 0x40, and fails on 1; the parity tests
// take 0 as even and 1 as odd. ODD therefore equals FAIL, and the draw's place in the script
// decides which it means.
constexpr uint32_t PASS = 0x10, FAIL = 1, EVEN = 0, ODD = 1;  // draws

// A position in guest units. Height shrinks as an actor rises, so FLOOR - 0x100000 is 0x100000
// above the floor.
struct where {
    uint32_t x, height, depth;
};
where floor_at(uint32_t x, uint32_t depth = 0) {
    return {x, FLOOR, depth};
}
where air_at(uint32_t x, uint32_t height) {
    return {x, height, 0};
}

struct row {
    const char *name;
    where o, p;
    uint32_t gauge, facing;
    std::vector<uint32_t> draws;
    uint32_t held, pressed, changed;  // after the call
    int done;                         // the slot completed, 0: none
    bool turn;
};

void fixture(guest_fixture &f, const where &o, const where &p, uint32_t gauge, uint32_t facing) {
    f.fill(CB, CB + 36, 0), f.fill(O, O + 440, 0), f.fill(P, P + 440, 0);
    f.put32(CB + ctl::ACTOR, O), f.put32(CB + ctl::OPPONENT, P);
    for (uint32_t a : {O, P}) f.put32(a + act::FLOOR, FLOOR);
    f.put32(O + act::X, o.x), f.put32(O + act::HEIGHT, o.height), f.put32(O + act::DEPTH, o.depth);
    f.put32(P + act::X, p.x), f.put32(P + act::HEIGHT, p.height), f.put32(P + act::DEPTH, p.depth);
    f.put16(O + act::GAUGE, gauge);
    f.put8(O + act::FACING, facing);
    // No row expects K as a newly written value, so a pad word that still holds it was not
    // changed.
    f.put16(O + act::HELD, K), f.put16(O + act::PRESSED, K), f.put16(O + act::CHANGED, K);
    f.stub(game::F_0606EEFE);
    // The routine uses this result for its distances, so the stub has to compute it. Negating as
    // unsigned keeps 0x80000000 free of overflow; a difference of -0x800001 arrives as 0xFF7FFFFF
    // and returns 0x800001.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

void expect_out(guest_fixture &f, uint32_t held, uint32_t pressed, uint32_t changed, int done, bool turn) {
    EXPECT_EQ(gt_hex(f.get16(O + act::HELD)), gt_hex(held));
    EXPECT_EQ(gt_hex(f.get16(O + act::PRESSED)), gt_hex(pressed));
    EXPECT_EQ(gt_hex(f.get16(O + act::CHANGED)), gt_hex(changed));
    // Slot s has its byte at 290 + 4 * s, so slot 1 is at 294 and slot 21 at 374. Checking all 21
    // catches a second completed slot as well as a wrong one.
    for (int s = 1; s <= 21; ++s)
        EXPECT_EQ(f.get8(O + 290 + 4 * (uint32_t)s), s == done ? 1u : 0u) << "slot " << s;
    std::vector<call_rec> turns;
    for (const call_rec &c : f.calls)
        if (c.addr == game::F_0606EEFE) turns.push_back(c);
    ASSERT_EQ(turns.size(), turn ? 1u : 0u);
    if (turn) {
        EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(O));
        EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(P));
        // One return address serves every turn: whatever branch asks for it, the call is made at a
        // single place in the routine.
        EXPECT_EQ(gt_hex(turns[0].pr), "060A1D56");
    }
}

void check(const row &w, uint32_t roll = 1) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st032_module);
    fixture(f, w.o, w.p, w.gauge, w.facing);
    f.stub_ret(game::F_0606EF58, roll);
    size_t drawn = 0;
    f.stub(k0::F_06012336, [&](sh2_ctx &c) {
        ASSERT_LT(drawn, w.draws.size()) << "a draw beyond the script";
        c.r[0] = w.draws[drawn++];
    });
    f.c.r[4] = CB;
    f.run(DECIDE);
    // Draws left over fail too, so a row also fixes how many chances its branch takes.
    EXPECT_EQ(drawn, w.draws.size());
    expect_out(f, w.held, w.pressed, w.changed, w.done, w.turn);
}

TEST(St032KindA0742Decide, FailedRollWritesNothing) {
    // 0x100 is not zero but its low byte is, and that counts as a failed roll. The empty script
    // also demands that no draw is made after the failure.
    check({"roll failed", floor_at(X0), floor_at(X0 + 0x100000), 200, 0, {}, K, K, K, 0, false}, 0x100);
}

// Gauge and distance decide which chances are drawn. At 0x100000 with gauge 200 and facing 1 the
// first draw fails and the second completes slot 19; at 0x800000 the first draw is not made, and
// the one that remains completes slot 18 for facing 0. At 0x1000000, or with gauge 128 at
// 0x900000, nothing is drawn.
TEST(St032KindA0742Decide, AnotherDepthLine) {
    const where o = floor_at(X0);
    // The default depth gap is one more than 0x100000, the largest that still counts as the same
    // line; the last row passes exactly 0x100000 and gets a floor decision.
    auto p = [](uint32_t dx, uint32_t dz = 0x100001) { return floor_at(X0 + dx, dz); };
    // clang-format off
    const row rows[] = {
        {"close, gauge 17: slot 14", o, p(0x7FFFFF), 17, 0, {PASS}, K, K, 0x1000, 14, false},
        {"close, gauge 17, no chance", o, p(0x7FFFFF), 17, 0, {FAIL}, K, K, K, 0, false},
        {"dx 0x800000: no first draw, slot 18", o, p(0x800000), 200, 0, {PASS}, K, K, 0x1000, 18, false},
        {"both draws, facing 1: slot 19", o, p(0x100000), 200, 1, {FAIL, 0}, K, K, 0x1000, 19, false},
        {"far: nothing", o, p(0x1000000), 200, 0, {}, K, K, K, 0, false},
        {"gauge 128: nothing", o, p(0x900000), 128, 0, {}, K, K, K, 0, false},
        {"dz 0x100000 is the same line", o, p(0x300000, 0x100000), 0, 0, {ODD}, 0x80, 4, K, 0, true},
    };
    // clang-format on
    for (const row &w : rows) check(w);
}

// At 0x800001 a passing first draw steps in: held is 0x80 toward greater X or 0x40 toward smaller
// X, plus 0x10, giving 0x90 or 0x50. In the other rows its parity selects one of two distance
// ladders. Odd at 0x37FFFF holds 0x80 and presses 4, odd at 0x380000 holds 0 and presses 1, so
// neighbouring distances fix the border.
TEST(St032KindA0742Decide, BothOnTheFloor) {
    const where o = floor_at(X0);
    // Farther out the gauge counts: at 0x1000000 an even draw with gauge 64 does nothing, while 65
    // draws for slot 8 and, if that fails, for slot 10.
    auto p = [](uint32_t dx) { return floor_at(X0 + dx); };
    // clang-format off
    const row rows[] = {
        {"dx 0x800000 is not the step-in", o, p(0x800000), 0, 0, {EVEN, PASS}, K, K, 1, 14, false},
        {"step-in toward greater X", o, p(0x800001), 0, 0, {PASS}, 0x90, K, K, 0, false},
        {"step-in toward smaller X", o, floor_at(X0 - 0x800001), 0, 0, {0}, 0x50, K, K, 0, false},
        {"odd 0x37FFFF", o, p(0x37FFFF), 0, 0, {ODD}, 0x80, 4, K, 0, true},
        {"odd 0x380000", o, p(0x380000), 0, 0, {ODD}, 0, 1, K, 0, true},
        {"odd 0x400000", o, p(0x400000), 0, 0, {ODD}, 0x80, 1, K, 0, true},
        {"odd 0x500000 toward smaller X", o, floor_at(X0 - 0x500000), 0, 0, {ODD}, 0x40, 4, K, 0, true},
        {"odd 0x600000", o, p(0x600000), 0, 0, {ODD}, 0, 4, K, 0, true},
        {"odd 0x800000: slot 14 with 4", o, p(0x800000), 0, 0, {ODD, PASS}, K, K, 4, 14, false},
        {"odd 0x800000 facing 1: slot 15", o, p(0x800000), 0, 1, {ODD, PASS}, K, K, 4, 15, false},
        {"odd 0x1FFFFFF gauge 65: slot 16", o, p(0x1FFFFFF), 65, 0, {ODD, PASS}, K, K, 0x1000, 16, false},
        {"odd 0x1FFFFFF gauge 65, no chance", o, p(0x1FFFFFF), 65, 0, {ODD, FAIL}, K, K, K, 0, false},
        {"odd 0x1000000 gauge 64: no draw after the first two", o, p(0x1000000), 64, 0, {ODD, FAIL}, K, K, K, 0, false},
        {"even 0x37FFFF facing 1: slot 21", o, p(0x37FFFF), 0, 1, {EVEN}, K, K, 4, 21, false},
        {"even 0x380000", o, p(0x380000), 0, 0, {EVEN}, 0x20, 1, K, 0, true},
        {"even 0x5FFFFF", o, p(0x5FFFFF), 0, 0, {EVEN}, 0x20, 4, K, 0, true},
        {"even 0x600000: slot 10", o, p(0x600000), 0, 0, {EVEN, PASS}, K, K, 1, 10, true},
        {"even 0x600000, no chance", o, p(0x600000), 0, 0, {EVEN, FAIL}, 0xA0, 4, K, 0, true},
        {"even 0x1000000 gauge 64: nothing", o, p(0x1000000), 64, 0, {EVEN}, K, K, K, 0, false},
        {"even 0x1000000 gauge 65: slot 8", o, p(0x1000000), 65, 0, {EVEN, PASS}, K, K, 0x1000, 8, false},
        {"even 0x1000000 gauge 65: slot 10", o, p(0x1000000), 65, 0, {EVEN, FAIL, PASS}, K, K, 0x1000, 10, true},
        {"even 0x2000000: nothing", o, p(0x2000000), 200, 0, {EVEN}, K, K, K, 0, false},
    };
    // clang-format on
    for (const row &w : rows) check(w);
}

// With both actors up and 0x300000 apart, O at 0x100000 and P at 0x6FFFFF above the floor differ
// by 0x5FFFFF and O presses 4; with P at 0x700000 the gap is 0x600000 and nothing is written.
// Equal heights also give nothing, without a draw.
TEST(St032KindA0742Decide, InTheAir) {
    const where o = floor_at(X0);
    auto p_air = [](uint32_t dx, uint32_t up) { return air_at(X0 + dx, FLOOR - up); };
    // clang-format off
    const row rows[] = {
        {"P up close, gauge 65: slot 10", o, p_air(0x1FFFFF, 0x100000), 65, 0, {PASS}, K, K, 0x1000, 10, true},
        {"P up close, no chance: slot 8", o, p_air(0x1FFFFF, 0x100000), 65, 0, {FAIL}, K, K, 1, 8, false},
        {"P up 0x300000 away, facing 1: slot 9", o, p_air(0x300000, 0x100000), 0, 1, {}, K, K, 1, 9, false},
        {"P up 0x400000 away: slot 10 with 4", o, p_air(0x400000, 0x100000), 0, 0, {}, K, K, 4, 10, true},
        {"P up and far: nothing", o, p_air(0x800000, 0x100000), 0, 0, {}, K, K, K, 0, false},
        {"O above, close: slot 12", air_at(X0, FLOOR - 0x4FFFFF), floor_at(X0 + 0x2FFFFF), 0, 0, {PASS}, 0, K, K, 12, false},
        {"O above, close, no chance", air_at(X0, FLOOR - 0x4FFFFF), floor_at(X0 + 0x2FFFFF), 0, 0, {FAIL}, 0x20, 1, K, 0, true},
        {"O above, middle", air_at(X0, FLOOR - 0x500000), floor_at(X0 + 0x2FFFFF), 0, 0, {}, 0x20, 4, K, 0, true},
        {"O above, near: slot 4", air_at(X0, FLOOR - 0x700000), floor_at(X0 + 0x700000), 0, 0, {PASS}, K, K, 1, 4, false},
        {"O above, near, no chance", air_at(X0, FLOOR - 0x700000), floor_at(X0 + 0x700000), 0, 0, {FAIL}, K, K, K, 0, false},
        {"O above, far: slot 4 with 4", air_at(X0, FLOOR - 0x800001), floor_at(X0 + 0x800001), 0, 0, {PASS}, K, K, 4, 4, false},
        {"O above, far, no chance", air_at(X0, FLOOR - 0x800001), floor_at(X0 + 0x800001), 0, 0, {FAIL}, K, K, K, 0, false},
        {"both up, O lower", air_at(X0, FLOOR - 0x100000), p_air(0x300000, 0x6FFFFF), 0, 0, {}, 0, 4, K, 0, true},
        {"both up, O lower, dy 0x600000", air_at(X0, FLOOR - 0x100000), p_air(0x300000, 0x700000), 0, 0, {}, K, K, K, 0, false},
        {"both up close: slot 12", air_at(X0, FLOOR - 0x100000), p_air(0x100000, 0x200000), 0, 0, {PASS}, 0, K, K, 12, false},
        {"both up close, no chance", air_at(X0, FLOOR - 0x100000), p_air(0x100000, 0x200000), 0, 0, {FAIL}, 0, 1, K, 0, true},
        {"both up close, dy 0x500000", air_at(X0, FLOOR - 0x100000), p_air(0x100000, 0x600000), 0, 0, {}, 0, 4, K, 0, true},
        {"both up at one height", air_at(X0, FLOOR - 0x100000), p_air(0x100000, 0x100000), 0, 0, {}, K, K, K, 0, false},
    };
    // clang-format on
    for (const row &w : rows) check(w);
}

// Inner entries with the frame in place: the registers the guest leaves there, not the actors, decide.
TEST(St032KindA0742Decide, InnerEntries) {
    // r0 to r4 stand for what the skipped code would have left. 19EE with R0 = 374 marks slot 21,
    // since 374 is 290 + 4 * 21, while 1B98 has slot 10's offset 330 in R0 and marks no slot but
    // copies R3 to the changed word.
    struct entry_row {
        const char *name;
        uint32_t entry, r0, r1, r2, r3, r4;
        std::vector<uint32_t> calls;
        uint32_t held, pressed, changed;
        int done;
        bool turn;
    };
    const uint32_t ABS = k0::F_0601BBBC, RANDOM = k0::F_06012336, TURN = game::F_0606EEFE;
    // clang-format off
    const entry_row rows[] = {
        {"1AA4: R0 = 0 passes without a call", 0x060A1AA4, 0, 0, 0, 0, 15, {}, K, K, 1, 15, false},
        {"180A: the draw in R0", 0x060A180A, 0x30, 0, 0, 0, 15, {ABS}, K, K, 0x1000, 19, false},
        {"1CA0: the draw in R0", 0x060A1CA0, 0x20, 0, 0, 0, 0, {ABS}, K, K, 4, 4, false},
        {"1974: the draw in R0", 0x060A1974, 0x40, 0, 0, 0, 15, {ABS}, K, K, 4, 15, false},
        {"18C8: held = R1", 0x060A18C8, act::HELD, 0x50, 0, 0, 0, {}, 0x50, K, K, 0, false},
        {"18FA", 0x060A18FA, act::HELD, 7, 0, 0, 0, {TURN}, 0, 1, K, 0, true},
        {"193E: pressed = R3", 0x060A193E, act::PRESSED, 0, 0, 4, 0, {TURN}, K, 4, K, 0, true},
        {"19EE: the byte at R0", 0x060A19EE, 374, 0, 0, 0, 0, {}, K, K, 4, 21, false},
        {"1A1E", 0x060A1A1E, act::HELD, 0x20, 4, 0, 0, {TURN}, 0x20, 4, K, 0, true},
        {"1A74", 0x060A1A74, 330, 0, 0, 0, 0, {TURN}, K, K, 1, 10, true},
        {"1B98: changed = R3", 0x060A1B98, 330, 0, 0, 0x1000, 0, {TURN}, K, K, 0x1000, 0, true},
        {"1C08: held = R3", 0x060A1C08, 338, 0, 0, 0, 0, {}, 0, K, K, 0, false},
        {"1C4C", 0x060A1C4C, act::HELD, 0, 0x20, 0, 0, {TURN}, 0x20, 1, K, 0, true},
        {"1D4C: pressed = R2", 0x060A1D4C, act::HELD, 0, 4, 0, 0, {TURN}, K, 4, K, 0, true},
        {"183C: toward from R3", 0x060A183C, 0, 0, 0, 0x80, 0, {RANDOM, TURN}, 0x80, 4, K, 0, true},
    };
    // clang-format on
    for (const entry_row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        // O and P on their floors 0x300000 apart, P at the smaller X, facing 1 (the second slot of a
        // pair); the one draw is odd.
        fixture(f, floor_at(X0), floor_at(X0 - 0x300000), 0, 1);
        f.stub_ret(k0::F_06012336, ODD);
        // The frame in push order is R14 down to R8, PR, then two locals. Each saved value carries
        // its register number, so R14 must come back as 0600100E and R8 as 06001008; a different
        // order would restore the wrong registers.
        for (uint32_t r : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) f.push_arg(0x06001000u + r);
        f.push_arg(0x06004440u);             // PR
        // P lies at the smaller X, which would call for 0x40, so an 0x80 in the results comes from
        // the frame or the row's registers and not from the positions.
        f.push_arg(0xA0), f.push_arg(0x80);  // the locals: toward+ and toward
        f.c.r[14] = O, f.c.r[11] = P, f.c.r[12] = 0x300000, f.c.r[9] = 0, f.c.r[8] = 0x800000, f.c.r[13] = 1,
        f.c.r[10] = TURN;
        f.c.r[0] = w.r0, f.c.r[1] = w.r1, f.c.r[2] = w.r2, f.c.r[3] = w.r3, f.c.r[4] = w.r4;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06004440");
        std::vector<uint32_t> calls;
        for (const call_rec &c : f.calls) calls.push_back(c.addr);
        EXPECT_EQ(calls, w.calls);
        expect_out(f, w.held, w.pressed, w.changed, w.done, w.turn);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600100E");
        EXPECT_EQ(gt_hex(f.c.r[8]), "06001008");
    }
}

}  // namespace
