// The computer player of VS.BIN's fighter kind 9FAB8: the close-combat input of the ground state and
// the distance keeping of the flight state. Each writes the pad words and sequence done flags from the
// distances to the nearest opponent and random draws, and most inputs end with the turn toward it.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Table-driven checks of two guest routines that work on a pair of actor records. A row gives both
// positions, the facing, the chance result and the scripted draws, then the memory expected
// afterwards. run_input lays the records out, replaces the helper routines with stubs, runs one
// entry point and compares the pad words, done flags, turn calls and draws used. Many rows sit
// exactly on a distance limit or one unit past it, so they fix which side of the limit is
// inclusive.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x400;
constexpr uint32_t FLOOR = 0x00A04000u;  // low bits set: a stale register shows in a word
constexpr uint16_t KEEP = 0xEEEE;        // a pad word the input leaves
// Command entries are 4 bytes apart with the done flag at byte 2, so slot 3 has its flag at
// COMMANDS + 14. These are offsets into an actor record and need the record's address added.
constexpr uint32_t DONE2 = act::COMMANDS + 4 * 2 + 2, DONE3 = act::COMMANDS + 4 * 3 + 2;
constexpr uint32_t DONE8 = act::COMMANDS + 4 * 8 + 2, DONE10 = act::COMMANDS + 4 * 10 + 2;
constexpr uint32_t DONE11 = act::COMMANDS + 4 * 11 + 2;

// Positions are 16.16 fixed point, so 0x400000 is 64.0. Height falls as a fighter rises: h equal
// to floor means standing, and h below floor means in the air.
struct place {
    uint32_t x, h, floor, z;
};

struct input_row {
    const char *name;
    place own, other;
    // The chance stub returns this value as it is, and 0 keeps the chance-gated inputs from
    // firing. Facing selects between mirrored slots: flight attack 2 marks slot 2 for facing 0 and
    // slot 3 for facing 1.
    uint8_t facing, chance;
    // Handed out in order, one for each call of the random routine. Which decision a value feeds
    // therefore depends on the branches taken before it.
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;  // the pad words after the run
    std::vector<uint32_t> flags;      // the done flags set to 1
    // True in exactly the rows that expect a new pressed word. Rows that set a done flag write the
    // changed word at most and expect no turn.
    bool turn;
    // Counts the scripted values consumed. The ground row with d_z 0x100001 offers one draw and
    // expects 0, which shows that the depth gate comes before the random test.
    int draws_made;
};

// Runs the input `entry` on a fighter and its opponent; the pad words start at KEEP (held at
// `held_before`), the turn and the chance test are stubbed.
void run_input(uint32_t entry, const input_row &r, uint16_t held_before, int16_t gauge = 0,
               int16_t gauge_max = 0) {
    SCOPED_TRACE(r.name);
    // A new fixture for each row keeps the recorded calls counted below limited to this run.
    guest_fixture f(&vs_module);
    f.stub_ret(vs::F_06070050, r.chance);
    // Absolute value, with the argument in r4 and the result in r0. Distances pass through it as
    // signed numbers, so an opponent at smaller x gives the same distance as one at larger x.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Signed division with the dividend in r1 and the divisor in r0, truncating toward zero. The
    // gauge test depends on this: 3 / 4 must give 0.
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(vs::F_0606FFF6);
    f.random_script(std::initializer_list<uint32_t>{});
    std::vector<uint32_t> draws = r.draws;
    size_t next = 0;
    // Past the end of the script the routine gets 0x7777, and next stays where it is. The lambda
    // holds draws and next by reference, so both must live until the run is over.
    f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 0x7777u; });
    f.put32(CTL + ctl::ACTOR, ME);
    f.put32(CTL + ctl::OPPONENT, OP);
    for (auto [a, p] : {std::pair{ME, r.own}, std::pair{OP, r.other}}) {
        f.put32(a + act::X, p.x);
        f.put32(a + act::HEIGHT, p.h);
        f.put32(a + act::FLOOR, p.floor);
        f.put32(a + act::DEPTH, p.z);
    }
    f.put8(ME + act::FACING, r.facing);
    // With the default 0 of 0 the gauge does not count as low, because 0 is not below 0 / 4. Rows
    // that leave the gauge out therefore reach the steering and the attacks.
    f.put16(ME + act::GAUGE, (uint16_t)gauge);
    f.put16(ME + act::GAUGE_MAX, (uint16_t)gauge_max);
    f.put16(ME + act::HELD, held_before);
    f.put16(ME + act::PRESSED, KEEP);
    f.put16(ME + act::CHANGED, KEEP);
    // The entry takes the control record in r4 and finds both fighters through its ACTOR and
    // OPPONENT pointers.
    f.c.r[4] = CTL;
    f.run(entry);
    EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(f.get16(ME + act::CHANGED)), gt_hex(r.changed));
    // All five flags are compared in every row, so a row that expects slot 10 also fails if slot
    // 11 gets marked.
    for (uint32_t d : {DONE2, DONE3, DONE8, DONE10, DONE11}) {
        bool want = false;
        for (uint32_t w : r.flags) want = want || w == d;
        EXPECT_EQ(f.get8(ME + d), want ? 1u : 0u) << "done flag at +" << d;
    }
    // The turn is stubbed, so it is judged by its call: at most one, with the fighter in r4 and
    // the opponent in r5.
    int turns = 0;
    for (const call_rec &c : f.calls)
        if (c.addr == vs::F_0606FFF6) {
            ++turns;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ME));
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(OP));
        }
    EXPECT_EQ(turns, r.turn ? 1 : 0);
    EXPECT_EQ((int)next, r.draws_made);
}

constexpr uint32_t X0 = 0x01000000u;
constexpr place ON{X0, FLOOR, FLOOR, 0};
// Places the opponent on the floor at X0 plus dx. Rows with the opponent at smaller x spell out
// the place instead.
place at(uint32_t dx, uint32_t dz = 0) {
    return {X0 + dx, FLOOR, FLOOR, dz};
}

// The ground ladder (both on their floors): the depth gate, the far hold of step 7 only above 0xC00000,
// slot 8 beyond 0x800000, then by the parity draw the presses and the slots 10 / 11.
TEST(VsKind9FAB8CpuInput, CloseCombatGround) {
    // The far hold needs a distance strictly between 0xC00000 and 0x1000000, and at either end its
    // draw is not even taken. At 0xFFFFFF, draw 1 refuses the hold and 0x20 then picks slot 8. At
    // 0x900000, 5 refuses slot 8, 1 chooses the odd branch and 16 picks slot 11. Draws 0x10 and
    // 0x20 act like 0, so the low bits decide. Toward is 0x80 for an opponent at larger x and 0x40
    // otherwise, equal x included.
    const input_row rows[] = {
        {"chance failed: nothing", ON, at(0x100000), 0, 0, {}, KEEP, KEEP, KEEP, {}, false, 0},
        {"d_z exactly 0x100000 passes: odd, near: 0 / 1",
         ON,
         at(0x100000, 0x100000),
         0,
         1,
         {1},
         0,
         1,
         KEEP,
         {},
         true,
         1},
        {"d_z 0x100001: nothing", ON, at(0x100000, 0x100001), 0, 1, {1}, KEEP, KEEP, KEEP, {}, false, 0},
        {"d_x exactly 0xC00000: no far hold, slot 8",
         ON,
         at(0xC00000),
         0,
         1,
         {0},
         KEEP,
         KEEP,
         KEEP,
         {DONE8},
         false,
         1},
        {"d_x 0xC00001, draw 0: hold 0x90 toward larger x",
         ON,
         at(0xC00001),
         0,
         1,
         {0x10},
         0x90,
         KEEP,
         KEEP,
         {},
         false,
         1},
        {"other at smaller x: hold 0x50",
         ON,
         {X0 - 0xC00001, FLOOR, FLOOR, 0},
         0,
         1,
         {0},
         0x50,
         KEEP,
         KEEP,
         {},
         false,
         1},
        {"d_x 0xFFFFFF, draw 1: slot 8",
         ON,
         at(0xFFFFFF),
         0,
         1,
         {1, 0x20},
         KEEP,
         KEEP,
         KEEP,
         {DONE8},
         false,
         2},
        {"d_x 0x1000000: no far hold", ON, at(0x1000000), 0, 1, {0}, KEEP, KEEP, KEEP, {DONE8}, false, 1},
        {"odd, 0x500000: toward / 4", ON, at(0x500000), 0, 1, {1}, 0x80, 4, KEEP, {}, true, 1},
        {"odd, 0x900000, draw 16, facing 1: slot 11 / 4",
         ON,
         at(0x900000),
         1,
         1,
         {5, 1, 16},
         KEEP,
         KEEP,
         4,
         {DONE11},
         false,
         3},
        {"odd, 0x900000, draw 3: height ladders, nothing",
         ON,
         at(0x900000),
         1,
         1,
         {5, 1, 3},
         KEEP,
         KEEP,
         KEEP,
         {},
         false,
         3},
        {"even, 0x100000 at smaller x: toward 0x40 / 1",
         ON,
         {X0 - 0x100000, FLOOR, FLOOR, 0},
         0,
         1,
         {2},
         0x40,
         1,
         KEEP,
         {},
         true,
         1},
        {"even, 0x500000, draw 0, facing 0: slot 10 / 1",
         ON,
         at(0x500000),
         0,
         1,
         {0, 0},
         KEEP,
         KEEP,
         1,
         {DONE10},
         false,
         2},
        {"equal x: toward is 0x40", ON, ON, 0, 1, {2}, 0x40, 1, KEEP, {}, true, 1},
    };
    // Held starts at KEEP as well, so a row that expects KEEP proves the word was not written,
    // while 0 proves it was cleared.
    for (const input_row &r : rows) run_input(vs::F_060A0EE4, r, KEEP);
}

// The height ladders: the opponent above its floor (14), own above the opponent (15), both above and
// the opponent higher (16); the last case writes nothing.
TEST(VsKind9FAB8CpuInput, CloseCombatHeights) {
    const uint32_t UP = FLOOR - 0x400000;  // 64.0 above the floor
    // These rows script no draws, as position alone decides them. In 14a the opponent is 0x100000
    // away and 0x400000 up, giving 0x80 | 0x20 = 0xA0 with press 1. In group 15 either more height
    // or more distance changes press 1 to 4: a height gap of 0x580000 does it at the same
    // 0x100000, and so does a distance of 0x400000 at the lower height.
    const input_row rows[] = {
        {"14a: toward + 0x20 / 1", ON, {X0 + 0x100000, UP, FLOOR, 0}, 0, 1, {}, 0xA0, 1, KEEP, {}, true, 0},
        {"14b: 0 / 4", ON, {X0 + 0x300000, FLOOR - 0x700000, FLOOR, 0}, 0, 1, {}, 0, 4, KEEP, {}, true, 0},
        {"14c: 0x20 / 4",
         ON,
         {X0 + 0x500000, FLOOR - 0x900000, FLOOR, 0},
         0,
         1,
         {},
         0x20,
         4,
         KEEP,
         {},
         true,
         0},
        {"15: own above, near: 0x20 / 1",
         {X0, UP, FLOOR, 0},
         {X0 + 0x100000, FLOOR, FLOOR, 0},
         0,
         1,
         {},
         0x20,
         1,
         KEEP,
         {},
         true,
         0},
        {"15: own above, near, d_h 0x580000: 0x20 / 4",
         {X0, 0x01000000, 0x01580000, 0},
         {X0 + 0x100000, 0x01580000, 0x01580000, 0},
         0,
         1,
         {},
         0x20,
         4,
         KEEP,
         {},
         true,
         0},
        {"15: own above, 0x400000: 0x20 / 4",
         {X0, UP, FLOOR, 0},
         {X0 + 0x400000, FLOOR, FLOOR, 0},
         0,
         1,
         {},
         0x20,
         4,
         KEEP,
         {},
         true,
         0},
        {"16: both up, the opponent higher: 0 / 1",
         {X0, UP, FLOOR, 0},
         {X0 + 0x100000, UP - 0x100000, FLOOR, 0},
         0,
         1,
         {},
         0,
         1,
         KEEP,
         {},
         true,
         0},
        {"16: 0x400000: 0 / 4",
         {X0, UP, FLOOR, 0},
         {X0 + 0x400000, UP - 0x100000, FLOOR, 0},
         0,
         1,
         {},
         0,
         4,
         KEEP,
         {},
         true,
         0},
        {"both up, the opponent lower, far: nothing",
         {X0, UP - 0x100000, FLOOR, 0},
         {X0 + 0x700000, UP, FLOOR, 0},
         0,
         1,
         {},
         KEEP,
         KEEP,
         KEEP,
         {},
         false,
         0},
    };
    for (const input_row &r : rows) run_input(vs::F_060A0EE4, r, KEEP);
}

// The distance keeping: the low gauge, the steering bits ORed in by band (none inside the inclusive
// bands), the depth bit, the attack gate and the four attacks.
TEST(VsKind9FAB8CpuInput, DistanceKeeping) {
    // 256.0 above the floor. The subtraction wraps to 0xFFA04000, so this height lies above the
    // floor only when compared as signed.
    const uint32_t H = FLOOR - 0x1000000;
    auto me = [&](uint32_t z = 0) { return place{X0, H, FLOOR, z}; };
    // Offsets are signed and added modulo 2^32, so a negative dx or dz works. A negative dh puts
    // the opponent higher up.
    auto op = [&](int32_t dx, int32_t dh, int32_t dz = 0) {
        return place{X0 + (uint32_t)dx, H + (uint32_t)dh, FLOOR, (uint32_t)dz};
    };
    // Bits 0x80 and 0x20 steer toward larger x and larger height value, 0x40 and 0x10 toward
    // smaller ones. An opponent near at smaller x, smaller height and smaller depth gives 0x8000 |
    // 0x80 | 0x20 | 1 = 0x80A1. Most steering rows use chance 0 to keep attacks out. Attacks 1 and
    // 2 leave the steered held word alone, while 3 and 4 replace it with 0: attack 4 at height
    // distance 0x900000 would otherwise keep 0x21.
    const input_row rows[] = {
        {"near, smaller x and height, deeper: away 0x80 0x20, 0x8000",
         me(),
         op(-0x100000, -0x100000, -0x200000),
         0,
         0,
         {},
         0x80A1,
         KEEP,
         KEEP,
         {},
         false,
         0},
        {"near, larger x and height: away 0x40 0x10, 0x0800",
         me(),
         op(0x100000, 0x100000, 0x200000),
         0,
         0,
         {},
         0x0851,
         KEEP,
         KEEP,
         {},
         false,
         0},
        {"near, larger x, smaller height: 0x40 0x20",
         me(),
         op(0x100000, -0x100000),
         0,
         0,
         {},
         0x0061,
         KEEP,
         KEEP,
         {},
         false,
         0},
        {"bands 0xC00000 / 0x800000, d_z 0x100000: no bit, no attack",
         me(),
         op(0xC00000, 0x800000, 0x100000),
         0,
         1,
         {},
         0x0001,
         KEEP,
         KEEP,
         {},
         false,
         0},
        {"far, smaller: toward 0x40 0x10",
         me(),
         op(-0xC00001, -0x800001),
         0,
         0,
         {},
         0x0051,
         KEEP,
         KEEP,
         {},
         false,
         0},
        {"far, larger: toward 0x80 0x20",
         me(),
         op(0xC00001, 0x800001),
         0,
         0,
         {},
         0x00A1,
         KEEP,
         KEEP,
         {},
         false,
         0},
        {"attack 1, facing 1: slot 3 / 1",
         me(),
         op(0x700000, 0xFFFFFF),
         1,
         1,
         {0x30},
         0x0021,
         KEEP,
         1,
         {DONE3},
         false,
         1},
        {"attack 2 draws again, facing 0: slot 2 / 4",
         me(),
         op(0x700000, 0x700000),
         0,
         1,
         {1, 0},
         0x0001,
         KEEP,
         4,
         {DONE2},
         false,
         2},
        {"attack 2, facing 1: slot 3 / 4",
         me(),
         op(0x700000, 0x700000),
         1,
         1,
         {1, 0},
         0x0001,
         KEEP,
         4,
         {DONE3},
         false,
         2},
        {"attack 3: 0 / 4 and the turn", me(), op(0x500000, 0x700000), 0, 1, {1, 1}, 0, 4, KEEP, {}, true, 2},
        {"attack 4: 0 / 1 and the turn", me(), op(0x900000, 0x900000), 0, 1, {}, 0, 1, KEEP, {}, true, 0},
        {"nothing matches: the steering only",
         me(),
         op(0x1000000, 0x900000),
         0,
         1,
         {},
         0x00A1,
         KEEP,
         KEEP,
         {},
         false,
         0},
    };
    // Held starts at 1 here, so bit 0 surviving in the result shows that the steering is ORed in
    // and does not overwrite the word.
    for (const input_row &r : rows) run_input(vs::F_060A11E2, r, 0x0001);
}

// The gauge below a quarter of its maximum (a signed quotient): the held word 0x20 and nothing more.
TEST(VsKind9FAB8CpuInput, DistanceKeepingLowGauge) {
    const uint32_t H = FLOOR - 0x1000000;
    // 40 / 4 = 10 and 9 is below it. The result is 0x20 and not 0x21, so this path overwrites the
    // held word, and the near opponent adds no steering bits.
    const input_row low = {
        "9 of 40", {X0, H, FLOOR, 0}, {X0 + 0x100000, H, FLOOR, 0}, 0, 1, {}, 0x20, KEEP, KEEP, {}, false, 0};
    run_input(vs::F_060A11E2, low, 0x0001, 9, 40);
    // 3 / 4 truncates to 0, and 0 is not below 0, although an exact quarter would be 0.75. Normal
    // steering follows: 0x40 away from larger x, 0x10 for equal heights and the old bit 0 make
    // 0x51.
    const input_row not_low = {"0 of 3 is not low",
                               {X0, H, FLOOR, 0},
                               {X0 + 0x100000, H, FLOOR, 0},
                               0,
                               0,
                               {},
                               0x0051,
                               KEEP,
                               KEEP,
                               {},
                               false,
                               0};
    run_input(vs::F_060A11E2, not_low, 0x0001, 0, 3);
    // Exactly a quarter is not low, since the comparison is strict: 10 is not below 40 / 4.
    const input_row ten = {"10 of 40 is not low",
                           {X0, H, FLOOR, 0},
                           {X0 + 0x100000, H, FLOOR, 0},
                           0,
                           0,
                           {},
                           0x0051,
                           KEEP,
                           KEEP,
                           {},
                           false,
                           0};
    run_input(vs::F_060A11E2, ten, 0x0001, 10, 40);
}

}  // namespace
