// The fourth kind's decision routine: the success roll, the depth limit, the ground and air tables
// with their draws in order, the turn afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "kind_d_kernel.h"
#include "runtime/sh2_mem.h"

namespace {

// CB is the control block passed in R4. Its ACTOR and OPPONENT fields point at O, the side that
// decides, and P, the side it measures against.
constexpr uint32_t CB = 0x060C1000u, O = 0x060C2000u, P = 0x060C3000u, DECIDE = 0x060A4398u;
// Slot entries lie four bytes apart from +288, and byte 2 of an entry is its completed flag: slot
// 8 gives 288 + 32 + 2 = 322, slot 10 gives 330 and slot 11 gives 334.
constexpr uint32_t DONE_8 = 288 + 32 + 2, DONE_10 = 288 + 40 + 2, DONE_11 = 288 + 44 + 2;
constexpr uint32_t OX = 0x4000000, FLOOR = 0x800000;
constexpr uint32_t PASS = 0x100, FAIL = 0x101;  // draws: low four bits 0 passes

// Positions are relative, so a row reads as a distance. run() adds them to OX, FLOOR and the
// common depth 0x200000.
struct setup {
    int32_t dx;          // P.X - O.X
    int32_t o_up, p_up;  // heights above the floors (positive = in the air)
    int32_t dz;
    uint32_t facing;
};

struct outcome {
    uint32_t held, pressed, changed;
    uint32_t done;  // the completed byte set, 0 = none
    int draws;
    bool turns;
};

// Builds both records from zero in a fresh fixture, runs the routine once with scripted draws, and
// gathers what it left behind. Nothing carries over from one row to the next.
outcome run(const setup &s, std::initializer_list<uint32_t> draws, uint32_t roll = 1) {
    guest_fixture f(&st032_module);
    f.fill(CB, CB + 36, 0), f.fill(O, O + 440, 0), f.fill(P, P + 440, 0);
    f.put32(CB + ctl::ACTOR, O), f.put32(CB + ctl::OPPONENT, P);
    // Three different nonzero patterns, so a field the routine leaves alone can be told from one
    // it writes with 0. UNTOUCHED repeats these values and must change with them.
    f.put16(O + act::HELD, 0x1111), f.put16(O + act::PRESSED, 0x2222), f.put16(O + act::CHANGED, 0x3333);
    for (uint32_t a : {O, P}) f.put32(a + act::FLOOR, FLOOR), f.put32(a + act::DEPTH, 0x200000);
    f.put32(O + act::X, OX), f.put32(P + act::X, OX + s.dx);
    // Height values shrink upwards, hence the subtraction: o_up = 0x10000 stores 0x7F0000, in the
    // air, while p_up = -0x10000 stores 0x810000, below the floor.
    f.put32(O + act::HEIGHT, FLOOR - s.o_up), f.put32(P + act::HEIGHT, FLOOR - s.p_up);
    f.put32(P + act::DEPTH, 0x200000 + s.dz);
    f.put8(O + act::FACING, s.facing);
    kind_d_kernel(f);
    // The success roll is a stubbed call, separate from the scripted draws, so it does not add to
    // the draw count.
    f.stub_ret(game::F_0606EF58, roll);
    f.stub(game::F_0606EEFE);
    f.random_script(draws);
    f.c.r[4] = CB;
    f.run(DECIDE);
    outcome o{
        f.get16(O + act::HELD), f.get16(O + act::PRESSED), f.get16(O + act::CHANGED), 0, f.draws(), false};
    // The fill cleared these bytes, so a 1 here was written by the routine during this run.
    for (uint32_t d : {DONE_8, DONE_10, DONE_11})
        if (f.get8(O + d) == 1) o.done = d;
    // The turn shows up only as a call, since its routine is a stub. It must get O in R4 and P in
    // R5.
    for (const call_rec &k : f.calls)
        if (k.addr == game::F_0606EEFE) {
            o.turns = true;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(O));
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(P));
        }
    // Ranges end one past the last byte. The first runs from HELD through the halfword at CHANGED,
    // and the others are the single completed bytes.
    f.expect_ram_only({{O + act::HELD, O + act::CHANGED + 2},
                       {O + DONE_8, O + DONE_8 + 1},
                       {O + DONE_10, O + DONE_10 + 1},
                       {O + DONE_11, O + DONE_11 + 1}});
    return o;
}

struct row {
    const char *name;
    setup s;
    std::vector<uint32_t> draws;
    outcome want;
};

void check(const row &w, uint32_t roll = 1) {
    SCOPED_TRACE(w.name);
    outcome got{};
    // run() takes an initializer_list, which cannot be made from a vector at run time, so the
    // lengths are spelled out. A row may hold at most three draws; a longer list would be cut to
    // three.
    switch (w.draws.size()) {
    case 0: got = run(w.s, {}, roll); break;
    case 1: got = run(w.s, {w.draws[0]}, roll); break;
    case 2: got = run(w.s, {w.draws[0], w.draws[1]}, roll); break;
    default: got = run(w.s, {w.draws[0], w.draws[1], w.draws[2]}, roll); break;
    }
    EXPECT_EQ(gt_hex(got.held), gt_hex(w.want.held));
    EXPECT_EQ(gt_hex(got.pressed), gt_hex(w.want.pressed));
    EXPECT_EQ(gt_hex(got.changed), gt_hex(w.want.changed));
    EXPECT_EQ(got.done, w.want.done);
    // The count pins down how far the chain of draws went, which the written fields alone would
    // not show.
    EXPECT_EQ(got.draws, w.want.draws);
    EXPECT_EQ(got.turns, w.want.turns);
}

const outcome UNTOUCHED{0x1111, 0x2222, 0x3333, 0, 0, false};

// The depth limit is inclusive and works on the absolute difference: 0x100000 decides, -0x100001
// does not. The rejected rows also expect zero draws, so these gates come before the first random
// number.
TEST(St032KindDDecide, Gates) {
    const row rows[] = {
        {"depth 0x100000 still decides", {0x100000, 0, 0, 0x100000, 0}, {FAIL}, {0, 1, 0x3333, 0, 1, true}},
        {"depth 0x100001 does not", {0x100000, 0, 0, -0x100001, 0}, {}, UNTOUCHED},
        {"O in the air", {0x100000, 0x10000, 0, 0, 0}, {}, UNTOUCHED},
        {"P below its floor", {0x100000, 0, -0x10000, 0, 0}, {}, UNTOUCHED},
    };
    for (const row &w : rows) check(w);
    // 0x100 has a zero low byte, so it counts as a failed roll although the whole register is
    // nonzero.
    check({"the success roll fails", {0x100000, 0, 0, 0, 0}, {}, UNTOUCHED}, 0x100);
}

// Rows sit on the edges of the distance bands. At 0x900000 the first draw is for the jump and the
// second for slot 8; at 0x800000 the jump draw is skipped, so one FAIL is enough to reach the
// band. Held 0x90 is the direction 0x80 plus the jump bit 0x10, and 0x50 is the same with P on the
// other side.
TEST(St032KindDDecide, Ground) {
    const int32_t M = 0x10000;
    // clang-format off
    const row rows[] = {
        {"jump window: the jump toward P, no turn", {0x900000, 0, 0, 0, 0}, {PASS}, {0x90, 0x2222, 0x3333, 0, 1, false}},
        {"jump window, P behind", {-0x900000, 0, 0, 0, 0}, {PASS}, {0x50, 0x2222, 0x3333, 0, 1, false}},
        {"jump window, both fail: the band", {0x900000, 0, 0, 0, 0}, {FAIL, FAIL}, {0x80, 4, 0x3333, 0, 2, true}},
        {"slot 8 test", {0x900000, 0, 0, 0, 0}, {FAIL, PASS}, {0x1111, 0x2222, 4, DONE_8, 2, true}},
        {"0x800000 is outside the window", {0x800000, 0, 0, 0, 0}, {FAIL}, {0x80, 4, 0x3333, 0, 1, true}},
        {"close: action 162", {0x4FFFFF, 0, 0, 0, 0}, {FAIL}, {0, 1, 0x3333, 0, 1, true}},
        {"0x500000: action 161 toward", {0x500000, 0, 0, 0, 0}, {FAIL}, {0x80, 4, 0x3333, 0, 1, true}},
        {"0x1400000: action 160", {0x1400000, 0, 0, 0, 0}, {FAIL, FAIL}, {0, 4, 0x3333, 0, 2, true}},
        {"long slide facing 0", {0x1100000, 0, 0, 0, 0}, {FAIL, PASS}, {0x1111, 0x2222, 4, DONE_10, 2, true}},
        {"long slide facing 1", {0x1100000, 0, 0, 0, 1}, {FAIL, PASS}, {0x1111, 0x2222, 4, DONE_11, 2, true}},
        {"0x1C00000: slot 8 anyway", {0x1C00000, 0, 0, 0, 0}, {FAIL, FAIL}, {0x1111, 0x2222, 4, DONE_8, 2, true}},
        {"0x2000000: nothing", {0x2000000, 0, 0, 0, 0}, {FAIL, FAIL}, {0x1111, 0x2222, 0x3333, 0, 2, false}},
        {"0x1000000: no slot-10 draw", {0x1000000, 0, 0, 0, 0}, {FAIL}, {0x80, 4, 0x3333, 0, 1, true}},
        {"just past 0x1000000", {0x1000000 + M, 0, 0, 0, 0}, {FAIL, FAIL}, {0x80, 4, 0x3333, 0, 2, true}},
    };
    // clang-format on
    for (const row &w : rows) check(w);
}

// With P in the air no random number is drawn, so distance and height alone pick the result. At
// 0x900000 a height of 0x500000 gives action 161, while 0x400000 leaves everything alone, the turn
// included.
TEST(St032KindDDecide, Air) {
    // clang-format off
    const row rows[] = {
        {"close under: toward + 0x20", {0x100000, 0, 0x500000, 0, 0}, {}, {0xA0, 1, 0x3333, 0, 0, true}},
        {"close under, P behind", {-0x100000, 0, 0x500000, 0, 0}, {}, {0x60, 1, 0x3333, 0, 0, true}},
        {"0x200000: action 160", {0x200000, 0, 0x500000, 0, 0}, {}, {0, 4, 0x3333, 0, 0, true}},
        {"high: action 161", {0x200000, 0, 0xC00000, 0, 0}, {}, {0x80, 4, 0x3333, 0, 0, true}},
        {"mid range, high: action 161", {0x900000, 0, 0x500000, 0, 0}, {}, {0x80, 4, 0x3333, 0, 0, true}},
        {"mid range, low: nothing", {0x900000, 0, 0x400000, 0, 0}, {}, UNTOUCHED},
        {"far: nothing", {0x1000000, 0, 0x500000, 0, 0}, {}, UNTOUCHED},
    };
    // clang-format on
    for (const row &w : rows) check(w);
}

}  // namespace
