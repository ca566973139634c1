// VS.BIN's fighter kind 8C60 played by the computer: the attack decisions past the far step (the far,
// ground, upper and air steps, their endings and the epilogue), entered where the decisions' first
// half jumps with the frame built and the working registers set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The two fighter records lie 0x200 bytes apart. The highest offset the checks name in a record is
// the pad word at 422, so what is written for one fighter does not reach into the other.
constexpr uint32_t ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x400;
// The own x sits well above 0, so an opponent one unit to the left (BASE_X - 1) is still a
// positive coordinate and the sign of the difference is the only thing that changes.
constexpr uint32_t BASE_X = 0x1000000;
// Distances and heights are 16.16 fixed point. The rows rely on the fraction for limits: 512 * PX
// - 1 is the last distance that still gets slot 9's roll, while 512 * PX gets none.
constexpr int32_t PX = 0x10000;    // one pixel
// The pad words are filled with this before the run and it is also what a row expects by default,
// so a word that was set to 0 (as the held word is in the air step) can be told from one left
// alone. No row may expect 0xFFFF as a written value.
constexpr uint16_t KEPT = 0xFFFF;  // a pad word the routine did not write
// Pushed last, below the saved registers, as the one local word of the frame; the epilogue has to
// drop it as well for the stack pointer to come back.
constexpr uint32_t DIRECTION = 0x80;

// One run: the distances in R11 / R8, the positions the steps compare, the registers an entry takes
// over, the draws of the generator; the pad words, done flags, turn and draw count afterwards.
struct row {
    const char *name;
    // The address execution starts at. It may be the head of a step or any place inside one, so
    // the row must supply whatever registers the code from there on expects.
    uint32_t entry;
    // These go straight into the registers and are not worked out from the positions below. A row
    // can therefore pair dx = 100 * PX with opp_dx = 1; keeping the two plausible together is up
    // to the row.
    int32_t dx = 0, dy = 0;  // R11, R8
    // In the far step 1 leads to slot 10, while -1 and 0 both lead to slot 11, so equal positions
    // count with the opponent being on the left.
    int32_t opp_dx = 1;      // the opponent's x - own x (only its sign is read)
    // Heights grow downward, so a fighter in the air has a y below its floor value. With the
    // defaults both stand on floors at 0, and own is above the opponent when own_y is the smaller
    // number.
    int32_t own_y = 0, own_floor = 0, opp_y = 0, opp_floor = 0;
    // Signed on purpose: -100 is stored as 0xFF9C and must still count as less than 64. An
    // unsigned compare would allow a roll, and the draw count check would then fail.
    int16_t gauge = 0;
    // Zero picks slot 14 and a nonzero value slot 15 in the upper and air steps; the rows try 1, 2
    // and 0x80 so that a test of a single bit would not pass.
    uint8_t facing = 0;
    // Only entries that take a register over need these. The default of 0 in R3 matters at GROUND
    // too: own height is compared with R3 there, so own_y = 0 meets it and r3 = 5 does not.
    uint32_t r0 = 0, r1 = 0, r2 = 0, r3 = 0, r4 = 0, t = 0;
    // Both the values handed out, in order, and the exact number of draws expected. An empty list
    // states that the path makes no roll at all.
    std::vector<uint32_t> draws = {};
    uint16_t held = KEPT, pressed = KEPT, changed = KEPT;
    // Offsets from the start of the record, 290 + 4 * slot: 322 is slot 8, 326 slot 9, 330 slot
    // 10, 346 slot 14. Flags not listed must stay 0.
    std::vector<uint32_t> flags = {};  // offsets of the done flags set
    // True expects exactly one call of the turn routine, false expects none.
    bool turned = false;
};

// Builds the frame and registers by hand, jumps to the row's entry and lets the code run out
// through its epilogue. The saved registers are pushed while they still hold the fixture's
// canaries and get their working values only afterwards; with that order swapped, the restore
// check at the end would compare against the wrong values.
void run(const row &r) {
    SCOPED_TRACE(std::string(gt_hex(r.entry)) + ": " + r.name);
    guest_fixture f(&vs_module);
    // The stub below keeps its own copy of the lambda, so the list and the counter are held by
    // shared pointers: the copy and this function then see the same count, and both objects live
    // as long as the fixture may call the stub.
    auto values = std::make_shared<std::vector<uint32_t>>(r.draws);
    auto drawn = std::make_shared<int>(0);
    f.stub(k0::F_06012336, [values, drawn](sh2_ctx &c) {
        // Once the list is used up the stub returns 0xFFFF, whose low four bits are not 0, so a
        // surplus roll misses instead of choosing a move. The counter still goes up, which makes
        // the surplus draw fail the count check.
        c.r[0] = (size_t)*drawn < values->size() ? (*values)[*drawn] : 0xFFFFu;
        ++*drawn;
    });
    // Stands in as an absolute value: 0xFFFFFFF0 comes back as 0x10. The negation is done on
    // unsigned values, so 0x80000000 wraps to itself rather than overflowing a signed integer.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Stubbed without a result, since the rows only ask whether it was called and with what; the
    // call log is read after the run.
    f.stub(vs::F_0606FFF6);
    f.put32(ME + act::X, BASE_X);
    // The cast lets a negative difference wrap in the sum: -1 gives 0x0FFFFFF, one below the own
    // x.
    f.put32(OP + act::X, BASE_X + (uint32_t)r.opp_dx);
    f.put32(ME + act::HEIGHT, (uint32_t)r.own_y);
    f.put32(ME + act::FLOOR, (uint32_t)r.own_floor);
    f.put32(OP + act::HEIGHT, (uint32_t)r.opp_y);
    f.put32(OP + act::FLOOR, (uint32_t)r.opp_floor);
    f.put16(ME + act::GAUGE, (uint16_t)r.gauge);
    f.put8(ME + act::FACING, r.facing);
    // The three pad words, which the rows name as held (418), pressed (420) and changed (422).
    // Marking all three shows which of them a path writes: the slot endings touch only 422, the
    // upper and air hits only 418 and 420.
    for (uint32_t w : {418u, 420u, 422u}) f.put16(ME + w, KEPT);
    // Taken before anything is pushed, so equality after the run proves that the epilogue removed
    // the whole frame, saves and local word alike.
    const uint32_t sp = f.c.r[15];
    for (int k = 0; k < vs::SAVES_06091BC8.n; ++k) {
        const uint8_t code = vs::SAVES_06091BC8.code[k];
        // Codes below 16 are general registers and anything else in the list means PR. The order
        // comes from the routine's own save list, because the epilogue pops by position and a
        // different order would return values to the wrong registers.
        f.push_arg(code < 16 ? f.c.r[code] : f.c.pr);
    }
    f.push_arg(DIRECTION);
    // From here on come the values the first half of the routine leaves in its registers: R14 and
    // R12 hold the two records for the whole run.
    f.c.r[14] = ME;
    f.c.r[12] = OP;
    // The constant 1 the steps store from this register, for instance as the pad word in the rows
    // where R13 is written at R0. Another value here would show up in those words.
    f.c.r[13] = 1;
    // 128.0 pixels in fixed point, 128 * 0x10000, the limit that several distance tests share.
    f.c.r[9] = 0x800000;
    // The turn routine is reached through this register, so it must hold the stub's address before
    // any path that turns.
    f.c.r[10] = vs::F_0606FFF6;
    f.c.r[11] = (uint32_t)r.dx;
    f.c.r[8] = (uint32_t)r.dy;
    f.c.r[0] = r.r0;
    f.c.r[1] = r.r1;
    f.c.r[2] = r.r2;
    f.c.r[3] = r.r3;
    f.c.r[4] = r.r4;
    f.c.t = r.t;
    // The same value was pushed with the frame, so the run has to end at this address after the
    // epilogue has loaded it back.
    const uint32_t pr = f.c.pr;
    EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(pr));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    // The working values set above must be gone again. A canary in each of R8 to R14 means each
    // one was popped from its own place in the frame.
    for (int reg = 8; reg <= 14; ++reg) EXPECT_EQ(f.c.r[reg], GT_CANARY + reg) << "R" << reg;
    EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(f.get16(ME + act::CHANGED)), gt_hex(r.changed));
    // All 24 slots are compared, not only the expected ones, so a path that sets a second flag or
    // the neighbouring slot fails. For flags = {326} only slot 9 is wanted, as 290 + 4 * 9 = 326.
    for (uint32_t slot = 0; slot < 24; ++slot) {
        bool want = false;
        for (uint32_t x : r.flags) want |= x == 290 + 4 * slot;
        EXPECT_EQ(f.get8(ME + 290 + 4 * slot), want ? 1u : 0u) << "slot " << slot;
    }
    int turns = 0;
    for (const call_rec &c : f.calls)
        if (c.addr == vs::F_0606FFF6) {
            // Own record in R4, opponent in R5. The fixed PR shows that every turn, whichever step
            // asked for it, goes through one shared call that returns to 0x0609B3E2; a second call
            // site would fail here.
            ++turns;
            EXPECT_EQ(c.r[4], ME);
            EXPECT_EQ(c.r[5], OP);
            EXPECT_EQ(c.pr, 0x0609B3E2u);
        }
    // Counted rather than just noted, so turning twice is an error as well.
    EXPECT_EQ(turns, r.turned ? 1 : 0);
    // Equality catches both directions: a roll that was skipped leaves values unused, and an extra
    // one counts past the end of the list.
    EXPECT_EQ(*drawn, (int)r.draws.size());
}

// Heads of the far and the ground step. A run that starts at either goes on through the later
// steps when nothing is chosen, which is why rows for a missed roll must also make the steps after
// it decline.
constexpr uint32_t FAR = 0x0609B168, GROUND = 0x0609B22C;

// The far step: slot 10 / 11 by the side below 128.0, slot 8 below 384.0 and slot 9 below 512.0 with
// a gauge above 64; a roll passes when its low four bits are 0.
TEST(VsKind8C60ChooserEnd, FarStep) {
    // clang-format off
    const row rows[] = {
        {.name = "100.0, own left: slot 10, no turn", .entry = FAR, .dx = 100 * PX, .draws = {0}, .changed = 0, .flags = {330}},
        {.name = "100.0, own right: slot 11", .entry = FAR, .dx = 100 * PX, .opp_dx = -1, .draws = {0x30}, .changed = 0, .flags = {334}},
        {.name = "equal x: slot 11", .entry = FAR, .dx = 0, .opp_dx = 0, .draws = {0}, .changed = 0, .flags = {334}},
        {.name = "100.0, the roll missed, gauge 65: slot 8", .entry = FAR, .dx = 100 * PX, .gauge = 65, .draws = {1, 0}, .changed = 0x1000, .flags = {322}, .turned = true},
        {.name = "128.0: no side roll, slot 8", .entry = FAR, .dx = 128 * PX, .gauge = 65, .draws = {16}, .changed = 0x1000, .flags = {322}, .turned = true},
        {.name = "384.0: slot 9", .entry = FAR, .dx = 384 * PX, .gauge = 65, .draws = {0}, .changed = 0x1000, .flags = {326}, .turned = true},
        {.name = "200.0, slot 8's roll missed: slot 9", .entry = FAR, .dx = 200 * PX, .gauge = 65, .draws = {15, 0}, .changed = 0x1000, .flags = {326}, .turned = true},
        {.name = "200.0, both missed: the later steps leave", .entry = FAR, .dx = 200 * PX, .gauge = 65, .draws = {15, 15}},
        {.name = "300.0, gauge 64: no roll", .entry = FAR, .dx = 300 * PX, .gauge = 64},
        {.name = "300.0, gauge -100: no roll", .entry = FAR, .dx = 300 * PX, .gauge = -100},
        {.name = "512.0, gauge 100: no roll", .entry = FAR, .dx = 512 * PX, .gauge = 100},
        {.name = "511.9, gauge 100: slot 9's roll", .entry = FAR, .dx = 512 * PX - 1, .gauge = 100, .draws = {0}, .changed = 0x1000, .flags = {326}, .turned = true},
    };
    // clang-format on
    for (const row &r : rows) run(r);
}

// The ground step (own on the floor R3, the opponent in the air): slot 9 below 32.0 with a gauge
// above 64, slot 8 with 1 below 64.0 / 96.0, with 4 below 128.0 / 128.0; the others go on.
TEST(VsKind8C60ChooserEnd, GroundStep) {
    // clang-format off
    const row rows[] = {
        {.name = "20.0, gauge 65: slot 9", .entry = GROUND, .dx = 20 * PX, .dy = 20 * PX, .opp_y = -20 * PX, .gauge = 65, .draws = {0}, .changed = 0x1000, .flags = {326}, .turned = true},
        {.name = "20.0, gauge 65, missed: slot 8 with 1", .entry = GROUND, .dx = 20 * PX, .dy = 20 * PX, .opp_y = -20 * PX, .gauge = 65, .draws = {3}, .changed = 1, .flags = {322}, .turned = true},
        {.name = "20.0, gauge 64: slot 8 with 1, no roll", .entry = GROUND, .dx = 20 * PX, .dy = 20 * PX, .opp_y = -20 * PX, .gauge = 64, .changed = 1, .flags = {322}, .turned = true},
        {.name = "32.0, gauge 65: no roll", .entry = GROUND, .dx = 32 * PX, .dy = 95 * PX, .opp_y = -20 * PX, .gauge = 65, .changed = 1, .flags = {322}, .turned = true},
        {.name = "64.0: slot 8 with 4", .entry = GROUND, .dx = 64 * PX, .dy = 20 * PX, .opp_y = -20 * PX, .changed = 4, .flags = {322}, .turned = true},
        {.name = "20.0 / 96.0: slot 8 with 4", .entry = GROUND, .dx = 20 * PX, .dy = 96 * PX, .opp_y = -20 * PX, .changed = 4, .flags = {322}, .turned = true},
        {.name = "100.0 / 128.0: the height step leaves", .entry = GROUND, .dx = 100 * PX, .dy = 128 * PX, .opp_y = -20 * PX},
        {.name = "128.0 / 20.0: the height step leaves", .entry = GROUND, .dx = 128 * PX, .dy = 20 * PX, .opp_y = -20 * PX},
        {.name = "the opponent on its floor: on to the height step", .entry = GROUND, .dx = 20 * PX, .dy = 20 * PX},
        {.name = "own off R3: on to the height step", .entry = GROUND, .dx = 20 * PX, .dy = 20 * PX, .opp_y = -20 * PX, .r3 = 5},
        {.name = "own at R3 off its floor: the ground step all the same", .entry = GROUND, .dx = 20 * PX, .dy = 20 * PX, .own_y = -50 * PX, .opp_y = -20 * PX, .r3 = (uint32_t)(-50 * PX), .changed = 1, .flags = {322}, .turned = true},
    };
    // clang-format on
    for (const row &r : rows) run(r);
}

// Own above the opponent (the upper step), then both in the air with own lower (the air step).
TEST(VsKind8C60ChooserEnd, UpperAndAirSteps) {
    // Far enough from 0 that own height meets neither R3 (0 in these rows) nor the opponent's
    // height, so the ground step is passed over and own counts as above. The distance tests still
    // read dy from R8, so it need not agree with 300.0.
    constexpr int32_t UP = -300 * PX;  // own height above its floor
    // clang-format off
    const row rows[] = {
        {.name = "upper 40.0 / 70.0: 0x20 and 1", .entry = GROUND, .dx = 40 * PX, .dy = 70 * PX, .own_y = UP, .held = 0x20, .pressed = 1, .turned = true},
        {.name = "upper 48.0 / 70.0: 0x20 and 4", .entry = GROUND, .dx = 48 * PX, .dy = 70 * PX, .own_y = UP, .held = 0x20, .pressed = 4, .turned = true},
        {.name = "upper 40.0 / 80.0: 0x20 and 4", .entry = GROUND, .dx = 40 * PX, .dy = 80 * PX, .own_y = UP, .held = 0x20, .pressed = 4, .turned = true},
        {.name = "upper 100.0: slot 14 with 1", .entry = GROUND, .dx = 100 * PX, .dy = 100 * PX, .own_y = UP, .draws = {0}, .changed = 1, .flags = {346}},
        {.name = "upper 100.0, facing 0x80: slot 15", .entry = GROUND, .dx = 100 * PX, .dy = 100 * PX, .own_y = UP, .facing = 0x80, .draws = {0}, .changed = 1, .flags = {350}},
        {.name = "upper 100.0, missed: the air step leaves", .entry = GROUND, .dx = 100 * PX, .dy = 100 * PX, .own_y = UP, .draws = {7}},
        {.name = "upper 96.0 / 50.0: slot 14's roll", .entry = GROUND, .dx = 96 * PX, .dy = 50 * PX, .own_y = UP, .draws = {0}, .changed = 1, .flags = {346}},
        {.name = "upper 200.0: slot 14 with 4", .entry = GROUND, .dx = 200 * PX, .dy = 200 * PX, .own_y = UP, .draws = {0}, .changed = 4, .flags = {346}},
        {.name = "upper 200.0, facing 1: slot 15 with 4", .entry = GROUND, .dx = 200 * PX, .dy = 200 * PX, .own_y = UP, .facing = 1, .draws = {0}, .changed = 4, .flags = {350}},
        {.name = "upper 128.0 / 200.0: no roll", .entry = GROUND, .dx = 128 * PX, .dy = 200 * PX, .own_y = UP},
        {.name = "upper 200.0 / 128.0: no roll", .entry = GROUND, .dx = 200 * PX, .dy = 128 * PX, .own_y = UP},
        {.name = "upper 100.0 / 200.0: no roll", .entry = GROUND, .dx = 100 * PX, .dy = 200 * PX, .own_y = UP},
        {.name = "air 40.0 / 70.0: 0 and 1", .entry = GROUND, .dx = 40 * PX, .dy = 70 * PX, .own_y = -10 * PX, .opp_y = -90 * PX, .held = 0, .pressed = 1, .turned = true},
        {.name = "air 40.0 / 80.0: 0 and 4", .entry = GROUND, .dx = 40 * PX, .dy = 80 * PX, .own_y = -10 * PX, .opp_y = -90 * PX, .held = 0, .pressed = 4, .turned = true},
        {.name = "air 60.0 / 90.0: 0 and 4", .entry = GROUND, .dx = 60 * PX, .dy = 90 * PX, .own_y = -10 * PX, .opp_y = -100 * PX, .held = 0, .pressed = 4, .turned = true},
        {.name = "air 100.0: slot 14 with 1", .entry = GROUND, .dx = 100 * PX, .dy = 100 * PX, .own_y = -10 * PX, .opp_y = -110 * PX, .draws = {0}, .changed = 1, .flags = {346}},
        {.name = "air 100.0, facing 1: slot 15 with 1", .entry = GROUND, .dx = 100 * PX, .dy = 100 * PX, .own_y = -10 * PX, .opp_y = -110 * PX, .facing = 1, .draws = {0}, .changed = 1, .flags = {350}},
        {.name = "air 100.0, missed: nothing", .entry = GROUND, .dx = 100 * PX, .dy = 100 * PX, .own_y = -10 * PX, .opp_y = -110 * PX, .draws = {9}},
        {.name = "air 200.0: slot 14 with 4", .entry = GROUND, .dx = 200 * PX, .dy = 200 * PX, .own_y = -10 * PX, .opp_y = -210 * PX, .draws = {0}, .changed = 4, .flags = {346}},
        {.name = "air 200.0 / 100.0: nothing", .entry = GROUND, .dx = 200 * PX, .dy = 100 * PX, .own_y = -10 * PX, .opp_y = -110 * PX},
        {.name = "air, the opponent on its floor: nothing", .entry = GROUND, .dx = 40 * PX, .dy = 70 * PX, .own_y = -10 * PX, .opp_y = -90 * PX, .opp_floor = -90 * PX},
        {.name = "air at the same height: nothing", .entry = GROUND, .dx = 40 * PX, .dy = 0, .own_y = -10 * PX, .opp_y = -10 * PX},
        {.name = "both on floors of one height: nothing", .entry = GROUND, .dx = 40 * PX, .dy = 0},
    };
    // clang-format on
    for (const row &r : rows) run(r);
}

// Entries inside the steps: the registers and T they take over decide, as the jumps leave them.
TEST(VsKind8C60ChooserEnd, InnerEntries) {
    // Needed by a single row, the one that enters at 0x0609B310 with a missed roll and 200.0 both
    // ways: R0 = 1 misses, then the far roll draws 0 and ends in slot 14 with 4.
    constexpr int32_t UP = -300 * PX;
    // clang-format off
    const row rows[] = {
        {.name = "the third pad word from R3", .entry = 0x0609B1C2, .r3 = 9, .changed = 9},
        {.name = "T: slot 8 with 0x1000", .entry = 0x0609B1E8, .t = 1, .changed = 0x1000, .flags = {322}, .turned = true},
        {.name = "no T, 600.0: the ground step", .entry = 0x0609B1E8, .dx = 600 * PX},
        {.name = "the turn and the end", .entry = 0x0609B1F4, .turned = true},
        {.name = "T: the ground step without the gauge test", .entry = 0x0609B1FC, .dx = 400 * PX, .gauge = 100, .t = 1},
        {.name = "the gauge against R2", .entry = 0x0609B200, .dx = 400 * PX, .gauge = 10, .r2 = 9, .draws = {0}, .changed = 0x1000, .flags = {326}, .turned = true},
        {.name = "slot 9's roll: R0 the result, 0 passes", .entry = 0x0609B214, .r0 = 0, .r4 = 15, .changed = 0x1000, .flags = {326}, .turned = true},
        {.name = "slot 9's roll: R0 the result, 0x10 misses", .entry = 0x0609B214, .r0 = 0x10, .r4 = 15},
        {.name = "the roll's result in R0", .entry = 0x0609B216, .r0 = 1},
        {.name = "+422 at R0 + 96 from R3", .entry = 0x0609B220, .r0 = 326, .r3 = 0x77, .changed = 0x77, .turned = true},
        {.name = "no T: the close test", .entry = 0x0609B24E, .dx = 20 * PX, .changed = 1, .flags = {322}, .turned = true},
        {.name = "the draw through R1", .entry = 0x0609B252, .dx = 20 * PX, .r1 = k0::F_06012336, .draws = {0}, .changed = 0x1000, .flags = {326}, .turned = true},
        {.name = "slot 9's roll from R0: 3 misses", .entry = 0x0609B25C, .dx = 70 * PX, .r0 = 3, .r4 = 15, .changed = 4, .flags = {322}, .turned = true},
        {.name = "+422 at R0 + 100 from R13", .entry = 0x0609B280, .r0 = 322, .changed = 1, .turned = true},
        {.name = "T: the height step", .entry = 0x0609B2B6, .t = 1},
        {.name = "slot R0 and +422 from R3", .entry = 0x0609B2BC, .r0 = 322, .r3 = 7, .changed = 7, .flags = {322}, .turned = true},
        {.name = "the 48.0 limit set again", .entry = 0x0609B2D0, .dx = 47 * PX, .dy = 79 * PX, .held = 0x20, .pressed = 1, .turned = true},
        {.name = "the limit from R3", .entry = 0x0609B2D2, .dx = 60 * PX, .dy = 70 * PX, .r3 = 64 * PX, .held = 0x20, .pressed = 1, .turned = true},
        {.name = "0x20 at R0, R13 past it", .entry = 0x0609B2DE, .r0 = 418, .held = 0x20, .pressed = 1, .turned = true},
        {.name = "R13 at R0", .entry = 0x0609B2E4, .r0 = 420, .pressed = 1, .turned = true},
        {.name = "no T: 0x20 and 4", .entry = 0x0609B2F2, .held = 0x20, .pressed = 4, .turned = true},
        {.name = "T: the wide test", .entry = 0x0609B2F2, .dx = 100 * PX, .dy = 100 * PX, .t = 1, .draws = {0}, .changed = 1, .flags = {346}},
        {.name = "0x20 and 4 at R0", .entry = 0x0609B2F6, .r0 = 418, .held = 0x20, .pressed = 4, .turned = true},
        {.name = "the roll's draw", .entry = 0x0609B30C, .dx = 10 * PX, .draws = {0}, .changed = 1, .flags = {346}},
        {.name = "the roll from R0", .entry = 0x0609B310, .dx = 10 * PX, .r0 = 0x20, .changed = 1, .flags = {346}},
        {.name = "the roll from R0, missed beyond 128.0 with T", .entry = 0x0609B310, .dx = 200 * PX, .dy = 200 * PX, .own_y = UP, .r0 = 1, .draws = {0}, .changed = 4, .flags = {346}},
        {.name = "the roll from R0, missed within 128.0 across: the air step", .entry = 0x0609B310, .dx = 100 * PX, .dy = 200 * PX, .r0 = 1},
        {.name = "the facing at R0", .entry = 0x0609B320, .facing = 2, .r0 = 187, .changed = 1, .flags = {350}},
        {.name = "no T: the air step", .entry = 0x0609B33C},
        {.name = "the roll from R0, missed", .entry = 0x0609B342, .r0 = 0x21},
        {.name = "the result in R0", .entry = 0x0609B34C, .facing = 0, .r0 = 0, .changed = 4, .flags = {346}},
        {.name = "slot 14 by R1 = 0", .entry = 0x0609B354, .facing = 1, .r1 = 0, .changed = 4, .flags = {346}},
        {.name = "slot 15 by R1", .entry = 0x0609B354, .r1 = 1, .changed = 4, .flags = {350}},
        {.name = "the own height at R0", .entry = 0x0609B38E, .dx = 40 * PX, .dy = 70 * PX, .own_y = -10 * PX, .opp_y = -90 * PX, .r0 = 128, .held = 0, .pressed = 1, .turned = true},
        {.name = "R4 below R3", .entry = 0x0609B394, .dx = 40 * PX, .dy = 70 * PX, .opp_y = -90 * PX, .r3 = 1, .r4 = 0, .held = 0, .pressed = 1, .turned = true},
        {.name = "R4 at R3: nothing", .entry = 0x0609B394, .dx = 40 * PX, .dy = 70 * PX, .opp_y = -90 * PX, .r3 = 1, .r4 = 1},
        {.name = "the opponent's floor", .entry = 0x0609B398, .dx = 40 * PX, .dy = 70 * PX, .opp_y = -90 * PX, .r4 = 0, .held = 0, .pressed = 1, .turned = true},
        {.name = "the opponent's height against R1", .entry = 0x0609B39E, .dx = 40 * PX, .dy = 70 * PX, .opp_y = -90 * PX, .r0 = 128, .r1 = (uint32_t)(-90 * PX), .r4 = 0},
        {.name = "T: nothing", .entry = 0x0609B3A2, .t = 1},
        {.name = "own below the opponent from R4", .entry = 0x0609B3A6, .dx = 60 * PX, .dy = 70 * PX, .opp_y = -90 * PX, .r0 = 128, .r4 = 0, .held = 0, .pressed = 4, .turned = true},
        {.name = "the limit R2", .entry = 0x0609B3B4, .dx = 40 * PX, .dy = 85 * PX, .r2 = 90 * PX, .held = 0, .pressed = 1, .turned = true},
        {.name = "past the limit R2", .entry = 0x0609B3B4, .dx = 40 * PX, .dy = 85 * PX, .r2 = 80 * PX, .held = 0, .pressed = 4, .turned = true},
        {.name = "96.0", .entry = 0x0609B3C6, .dx = 96 * PX, .dy = 10 * PX, .draws = {0}, .changed = 1, .flags = {346}},
        {.name = "no T: 0 and 4", .entry = 0x0609B3CE, .held = 0, .pressed = 4, .turned = true},
        {.name = "T: the roll", .entry = 0x0609B3CE, .dx = 100 * PX, .dy = 100 * PX, .t = 1, .draws = {0}, .changed = 1, .flags = {346}},
        {.name = "beyond 128.0: the far roll", .entry = 0x0609B3E6, .dx = 200 * PX, .dy = 200 * PX, .draws = {0}, .changed = 4, .flags = {346}},
        {.name = "128.0: nothing", .entry = 0x0609B3E6, .dx = 128 * PX, .dy = 10 * PX},
        {.name = "the roll through R2", .entry = 0x0609B3F8, .facing = 1, .r0 = 0x40, .r2 = k0::F_0601BBBC, .r4 = 15, .changed = 1, .flags = {350}},
        {.name = "the roll through R2 missed, beyond 128.0", .entry = 0x0609B3F8, .dx = 200 * PX, .dy = 200 * PX, .r0 = 1, .r2 = k0::F_0601BBBC, .r4 = 15, .draws = {0}, .changed = 4, .flags = {346}},
        {.name = "R1 not 0: slot 15", .entry = 0x0609B404, .r1 = 0xFF, .changed = 1, .flags = {350}},
        {.name = "slot 14", .entry = 0x0609B40E, .facing = 1, .changed = 1, .flags = {346}},
        {.name = "the flag at R0", .entry = 0x0609B410, .r0 = 330, .changed = 1, .flags = {330}},
        {.name = "the third pad word", .entry = 0x0609B412, .changed = 1},
        {.name = "128.0 in height: nothing", .entry = 0x0609B41C, .dy = 128 * PX},
        {.name = "the far roll from R0", .entry = 0x0609B424, .facing = 1, .r0 = 0x30, .changed = 4, .flags = {350}},
        {.name = "no T: nothing", .entry = 0x0609B430},
        {.name = "slot 14 by T", .entry = 0x0609B438, .facing = 1, .t = 1, .changed = 4, .flags = {346}},
        {.name = "slot 15 without T", .entry = 0x0609B438, .t = 0, .changed = 4, .flags = {350}},
        {.name = "the epilogue", .entry = 0x0609B44A},
    };
    // clang-format on
    for (const row &r : rows) run(r);
}

// The epilogue's later entries: what is left of the frame popped, PR as found.
TEST(VsKind8C60ChooserEnd, EpilogueTails) {
    struct tail {
        uint32_t entry;
        // Six words cover R14 down to R9, four R14 to R11 and three R14 to R12. The entries fit
        // this: two bytes further on means one pop fewer.
        int words;  // the saves left, from R14 on
    };
    for (const tail &t : {tail{0x0609B450, 6}, tail{0x0609B454, 4}, tail{0x0609B456, 3}}) {
        SCOPED_TRACE(gt_hex(t.entry));
        guest_fixture f(&vs_module);
        const uint32_t sp = f.c.r[15];
        // R14 is pushed first and so popped last, leaving the lowest register on top. Each value
        // is different (0x1400 for R14, 0x1300 for R13 and so on), so a pop into the wrong
        // register is noticed.
        for (int k = 0; k < t.words; ++k) f.push_arg(0x1400u - 0x100u * k);
        // A filler unlike any of the pushed values: a register still holding it after the run was
        // not popped.
        for (int reg = 8; reg <= 14; ++reg) f.c.r[reg] = 0xEE;
        // PR is not among the pushed words, because at these entries it has already been restored;
        // the return must use the register as it stands.
        const uint32_t pr = f.c.pr;
        EXPECT_EQ(gt_hex(f.run_raw(t.entry)), gt_hex(pr));
        EXPECT_EQ(f.c.r[15], sp);
        for (int k = 0; k < t.words; ++k) EXPECT_EQ(f.c.r[14 - k], 0x1400u - 0x100u * k) << "R" << 14 - k;
        // The registers below the popped range belong to pops that lie before the entry. With
        // three words that is R8 to R11, with six words only R8.
        for (int reg = 8; reg < 15 - t.words; ++reg) EXPECT_EQ(f.c.r[reg], 0xEEu) << "R" << reg;
        // The epilogue only restores and returns, so the call log must stay empty.
        EXPECT_TRUE(f.calls.empty());
    }
}

}  // namespace
