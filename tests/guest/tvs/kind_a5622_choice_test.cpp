// Fighter A's computer attack choice at TVS.BIN's addresses, on VS.BIN's kind 1424 attack chooser under
// the map: the chance test, the charge rule, the other depth line, the same line on the ground (the
// bands and the draws), the rules with a fighter in the air, and a resumed inner entry. The chance test,
// the turn and the random generator are stubbed at their addresses.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

// The three records sit 0x200 bytes apart. The highest fighter offsets the rows name are 418 and
// 420, so what is written through ME stays clear of OP.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x400;
constexpr uint32_t CHOICE = 0x060A59BA, SPACING = 0x060A5DE0, CHANCE = 0x06070428, TURN = 0x060703CE;

// Distances are 16.16 fixed point: 0x100000 is 16.0, 0x400000 is 64.0, 0xC00001 is 192.0 plus the
// smallest step. Rows fill the members by position, so a new member belongs at the end with a
// default, as the last two have.
struct place {
    uint32_t dx, dy, dz;  // the opponent at these distances toward larger values
    bool me_air, op_air;  // above their grounds
    int16_t gauge, gauge_max;
    bool op_up = false;    // the opponent's ground dy above the fighter's instead of below
    bool op_left = false;  // the opponent dx toward smaller x instead of larger
};

// Writes the controller, both fighters and R4 from one place. The fighter's own depth is not
// written, so dz is the depth distance only while that field reads 0. R4 ends up as the
// controller; a test that enters further inside a routine has to load its registers after this
// call.
void put_pair(guest_fixture &f, const place &p) {
    // Stands in for the absolute value the routines take of a difference. The unsigned negation
    // wraps, so an opponent at -0x500000 gives 0x500000 with no signed overflow.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // 1024.0, far above the largest dy in the tables (192.0), so subtracting dy for a raised
    // opponent cannot wrap below zero.
    const uint32_t ground = 0x04000000u;
    f.put32(CTL + ctl::ACTOR, ME);
    f.put32(CTL + ctl::OPPONENT, OP);
    f.put32(ME + act::FLOOR, ground);
    // Smaller heights are higher up. With dy 0x100000 a raised opponent's ground is 0x03F00000,
    // otherwise 0x04100000.
    const uint32_t op_ground = p.op_up ? ground - p.dy : ground + p.dy;
    f.put32(OP + act::FLOOR, op_ground);
    // One raw unit, 1/65536, off the ground is enough to count as in the air, and it leaves the
    // height difference at practically dy.
    f.put32(ME + act::HEIGHT, ground - (p.me_air ? 1u : 0u));
    f.put32(OP + act::HEIGHT, op_ground - (p.op_air ? 1u : 0u));
    f.put32(ME + act::X, 0x100000);
    // For an opponent on the left the subtraction may wrap: 0x100000 - 0x500000 is 0xFFC00000,
    // which is -64.0 when read as signed, and the difference is still -80.0.
    f.put32(OP + act::X, p.op_left ? 0x100000 - p.dx : 0x100000 + p.dx);
    f.put32(OP + act::DEPTH, p.dz);
    f.put16(ME + act::GAUGE, (uint16_t)p.gauge);
    f.put16(ME + act::GAUGE_MAX, (uint16_t)p.gauge_max);
    f.c.r[4] = CTL;
}

// One row: the situation, what the stubs answer, and the fighter fields expected afterwards. The
// draws are listed in the order the routine asks for them, so a reordered rule shows up as a
// different outcome.
struct outcome {
    const char *name;
    place at;
    uint32_t chance;
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    // This is an offset into the fighter, not a slot number: 290 + 4 * slot, so slot 10 is 330 and
    // slot 14 is 346.
    uint32_t flag;  // the done flag written, 0 for none
    bool turned;
};

// Compares each field with the row, including those the row leaves at 0, so it also shows that
// nothing else was stored there. That works only if the fields were 0 before the run, which is why
// each row gets a new fixture.
void check(const guest_fixture &f, const outcome &r) {
    EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(f.get16(ME + act::CHANGED)), gt_hex(r.changed));
    // Looks at slots 8 to 14, offsets 322 to 346. With r.flag 0 no offset matches and all of them
    // must read 0; otherwise exactly one must read 1.
    for (uint32_t s = 8; s <= 14; ++s)
        EXPECT_EQ(f.get8(ME + 290 + 4 * s), 290 + 4 * s == r.flag ? 1u : 0u) << "slot " << s;
    // The log also holds the other stubbed calls, such as the chance test, so the turn is searched
    // for by address. One call or several set the flag alike, and each must have had the fighter
    // in R4 and the opponent in R5.
    bool turned = false;
    for (const call_rec &c : f.calls) {
        if (c.addr != TURN) continue;
        turned = true;
        EXPECT_EQ(c.r[4], ME);
        EXPECT_EQ(c.r[5], OP);
    }
    EXPECT_EQ(turned, r.turned);
}

TEST(TvsFighterAChoice, Outcomes) {
    // Most rows sit on or beside a limit. A slot draw hits when its low four bits are 0: 0x10 or
    // 0x40 hits, 1 misses. So {1, 1, 0} at 16.0 is two misses and then an even parity draw, giving
    // held 0x80 and pressed 4. The row named for 256.0 stands at 384.0, inside the band that runs
    // from there to 512.0.
    const outcome rows[] = {
        {"chance fails", {0x100000, 0, 0, false, false, 0, 10}, 0, {}, 0, 0, 0, 0, false},
        {"charge: 192.0 + 1, gauge below max",
         {0xC00001, 0, 0, false, false, 5, 10},
         1,
         {},
         4,
         0,
         0,
         0,
         false},
        {"192.0 is no charge", {0xC00000, 0, 0, false, false, 5, 10}, 1, {1, 1, 0}, 0x80, 1, 0, 0, true},
        {"charge needs the ground", {0xC00001, 0, 0, true, false, 5, 10}, 1, {}, 0, 4, 0, 0, true},
        {"dz 16.0 is the same line",
         {0x100000, 0, 0x100000, false, false, 0, 0},
         1,
         {1, 1, 0},
         0x80,
         4,
         0,
         0,
         true},
        {"other line near: slot 10",
         {0x400000, 0, 0x100001, false, false, 0, 0},
         1,
         {0x10},
         0,
         0,
         0x1000,
         330,
         true},
        {"other line mid: slot 12",
         {0xC00000, 0, 0x100001, false, false, 0, 0},
         1,
         {0x20},
         0,
         0,
         0x1000,
         338,
         true},
        {"0x90 without a turn", {0x900000, 0, 0, false, false, 0, 0}, 1, {0x20}, 0x90, 0, 0, 0, false},
        {"slot 8", {0x900000, 0, 0, false, false, 0, 0}, 1, {1, 0x30}, 0, 0, 4, 322, true},
        {"slot 14 close", {0x100000, 0, 0, false, false, 0, 0}, 1, {0x40}, 0, 0, 0x1000, 346, true},
        {"slot 9 mid", {0x500000, 0, 0, false, false, 0, 0}, 1, {0x40}, 0, 0, 0, 326, true},
        {"128.0: only the parity draw", {0x800000, 0, 0, false, false, 0, 0}, 1, {1}, 0, 1, 0, 0, true},
        {"256.0 even: toward | 0x20",
         {0x1800000, 0, 0, false, false, 10, 10},
         1,
         {1, 0},
         0xA0,
         4,
         0,
         0,
         true},
        {"512.0 on to the air rules", {0x2000000, 0, 0, false, false, 10, 10}, 1, {1, 1}, 0, 0, 0, 0, false},
        {"opponent in the air, close", {0x100000, 0x100000, 0, false, true, 0, 0}, 1, {}, 0, 4, 0, 0, true},
        {"opponent in the air, mid", {0x500000, 0x100000, 0, false, true, 0, 0}, 1, {}, 0, 1, 0, 0, true},
        {"fighter higher", {0x100000, 0x100000, 0, true, true, 0, 0}, 1, {}, 0, 1, 0, 0, true},
        {"both in the air, opponent higher, mid",
         {0x900000, 0x100000, 0, true, true, 0, 0, true},
         1,
         {},
         0,
         4,
         0,
         0,
         true},
        {"dy 128.0 blocks", {0x900000, 0x800000, 0, true, true, 0, 0, true}, 1, {}, 0, 0, 0, 0, false},
    };
    for (const outcome &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(TURN);
        // With 0 the routine stops at the chance test, so that row expects no draw, no store and
        // no turn.
        f.stub_ret(CHANCE, r.chance);
        std::vector<uint32_t> draws = r.draws;
        // Counts the calls to the generator. In the stub the comma ends the whole assignment, so
        // the count rises after every draw, even past the end of the list, where the value handed
        // out is 0xDEAD.
        size_t next = 0;
        // Every draw is counted, so a draw the row does not list fails it.
        f.stub(k0::F_06012336,
               [&](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next] : 0xDEAD, ++next; });
        put_pair(f, r.at);
        f.run(CHOICE);
        // Fails in both directions: a listed draw that was never asked for leaves the count short,
        // and an unlisted one takes it past the size.
        EXPECT_EQ(next, draws.size());
        check(f, r);
    }
}

// The listed inner entries, each entered in the routine's frame (its eight saves and the three locals:
// |dy|, the step toward the opponent, that step | 0x20) with its registers from the set-up on (R14 the
// fighter, R13 the opponent, R12 = |dx|, R8 = 128.0, R9 = 1, R10 = 4, R11 the turn) and what the point
// takes besides: what each writes, whether it turns, and that it gives the frame back.
TEST(TvsFighterAChoice, InnerEntries) {
    // GROUND repeats the floor height put_pair writes, so rows can pass a height in a register
    // that agrees with the one in memory. CALLER is the return address planted in the frame.
    constexpr uint32_t GROUND = 0x04000000u, CALLER = 0x06071234u;
    struct inner {
        outcome o;
        uint32_t entry;
        // Register number and value, loaded after the common set-up, so a row can replace any of
        // those, R4 included.
        std::vector<std::pair<int, uint32_t>> regs;
        int t;  // -1: as the fixture leaves it
    };
    // near is 16.0 away, inside the 64.0 limit, and mid is 80.0, between 64.0 and 128.0. Both have
    // dz 0 and stand on the ground.
    const place near{0x100000, 0, 0, false, false, 0, 0}, mid{0x500000, 0, 0, false, false, 0, 0};
    // dz is 32.0, above the 16.0 that still counts as the same line.
    const place lane{0x400000, 0, 0x200000, false, false, 0, 0};
    // The opponent is one raw unit off its ground, but that ground lies 16.0 below the fighter's.
    // The fighter is therefore the higher of the two, which is why the rule for a higher fighter
    // answers 0x01 here.
    const place op_air{0x100000, 0x100000, 0, false, true, 0, 0},
        op_air_mid{0x500000, 0x100000, 0, false, true, 0, 0};
    // The raised ground puts the opponent's height at 0x03EFFFFF and the fighter's at 0x03FFFFFF,
    // the same values the rows for 060A5D88 and 060A5D90 load into R4 and R5.
    const place op_higher{0x100000, 0x100000, 0, true, true, 0, 0, true};
    // Each row supplies what the skipped code would have left behind. At 060A5B9E the draw is
    // already in R0 with the mask 15 in R4: 0x30 hits slot 14, while 0x31 misses, so the scripted
    // 0x41 misses slot 9 and 2 picks the even result, 0x80 and 4. Where R0 is a field offset, 418
    // is the held word, 420 the pressed word, and 322 or 342 a done flag.
    const inner rows[] = {
        {{"060A5A7C: T set, the other lane's slot 10", lane, 1, {0x10}, 0, 0, 0x1000, 330, true},
         0x060A5A7C,
         {{4, GROUND}},
         1},
        {{"060A5A7C: T set, the fighter off its floor", lane, 1, {}, 0, 0, 0, 0, false},
         0x060A5A7C,
         {{4, GROUND - 1}},
         1},
        {{"060A5A7C: T clear, the same lane's slot 14", near, 1, {0x40}, 0, 0, 0x1000, 346, true},
         0x060A5A7C,
         {{4, GROUND}},
         0},
        {{"060A5AB2: the slot at +R0", near, 1, {}, 0, 0, 0x1000, 342, true}, 0x060A5AB2, {{0, 342}}, -1},
        {{"060A5AFC: the same lane, slot 9", mid, 1, {0x40}, 0, 0, 0, 326, true}, 0x060A5AFC, {}, -1},
        {{"060A5B84: slot 8 at +R0", mid, 1, {}, 0, 0, 4, 322, true}, 0x060A5B84, {{0, 322}}, -1},
        {{"060A5B9E: the draw's low bits 0: slot 14", near, 1, {}, 0, 0, 0x1000, 346, true},
         0x060A5B9E,
         {{0, 0x30}, {4, 15}, {3, k0::F_0601BBBC}},
         -1},
        {{"060A5B9E: a miss, then slot 9's miss and the even table", near, 1, {0x41, 2}, 0x80, 4, 0, 0, true},
         0x060A5B9E,
         {{0, 0x31}, {4, 15}, {3, k0::F_0601BBBC}},
         -1},
        {{"060A5BB2: slot 9", mid, 1, {0x40}, 0, 0, 0, 326, true}, 0x060A5BB2, {}, -1},
        {{"060A5C1A: T clear: 0x01", {0xC00000, 0, 0, false, false, 0, 0}, 1, {}, 0, 1, 0, 0, true},
         0x060A5C1A,
         {},
         0},
        {{"060A5C1A: T set below 512.0: toward + 0x04",
          {0x1800000, 0, 0, false, false, 0, 0},
          1,
          {},
          0x80,
          4,
          0,
          0,
          true},
         0x060A5C1A,
         {},
         1},
        {{"060A5C1A: T set at 512.0: the rules apart, none holds",
          {0x2000000, 0, 0, false, false, 0, 0},
          1,
          {},
          0,
          0,
          0,
          0,
          false},
         0x060A5C1A,
         {},
         1},
        {{"060A5C84: the turn alone", near, 1, {}, 0, 0, 0, 0, true}, 0x060A5C84, {}, -1},
        {{"060A5C9C: below 256.0: toward + 0x01",
          {0xC00000, 0, 0, false, false, 0, 0},
          1,
          {},
          0x80,
          1,
          0,
          0,
          true},
         0x060A5C9C,
         {{3, 0x1000000}},
         -1},
        {{"060A5C9C: below 512.0: L8 + 0x04",
          {0x1800000, 0, 0, false, false, 0, 0},
          1,
          {},
          0xA0,
          4,
          0,
          0,
          true},
         0x060A5C9C,
         {{3, 0x1000000}},
         -1},
        {{"060A5CB4: L8 + 0x04", near, 1, {}, 0xA0, 4, 0, 0, true}, 0x060A5CB4, {}, -1},
        {{"060A5CB8: R1 at +R0, then 0x04", near, 1, {}, 0x55, 4, 0, 0, true},
         0x060A5CB8,
         {{0, 418}, {1, 0x55}},
         -1},
        {{"060A5CC6: the opponent in the air, close: 0x04", op_air, 1, {}, 0, 4, 0, 0, true},
         0x060A5CC6,
         {{0, 120}, {3, GROUND}},
         -1},
        {{"060A5CCC: T set, the opponent in the air, close: 0x04", op_air, 1, {}, 0, 4, 0, 0, true},
         0x060A5CCC,
         {},
         1},
        {{"060A5CCC: T clear: the fighter higher up, 0x01", op_air, 1, {}, 0, 1, 0, 0, true},
         0x060A5CCC,
         {},
         0},
        {{"060A5CDC: 64.0 or more, below 128.0: 0x01", op_air_mid, 1, {}, 0, 1, 0, 0, true},
         0x060A5CDC,
         {{3, 0x400000}},
         -1},
        {{"060A5CF0: 0x04 at +R0", op_air, 1, {}, 0, 4, 0, 0, true}, 0x060A5CF0, {{0, 420}}, -1},
        {{"060A5D18: dy above 64.0: toward + 0x04", op_air, 1, {}, 0x80, 4, 0, 0, true},
         0x060A5D18,
         {{1, 0x400000}, {2, 0x500000}},
         -1},
        {{"060A5D18: dy 64.0: on to the fighter higher up, 0x01", op_air, 1, {}, 0, 1, 0, 0, true},
         0x060A5D18,
         {{1, 0x400000}, {2, 0x400000}},
         -1},
        {{"060A5D4E: close: 0x01", near, 1, {}, 0, 1, 0, 0, true}, 0x060A5D4E, {}, -1},
        {{"060A5D5C: 0x01 at +R0", near, 1, {}, 0, 1, 0, 0, true}, 0x060A5D5C, {{0, 420}}, -1},
        {{"060A5D72: 0x04", near, 1, {}, 0, 4, 0, 0, true}, 0x060A5D72, {}, -1},
        {{"060A5D88: T set: the end", op_higher, 1, {}, 0, 0, 0, 0, false}, 0x060A5D88, {}, 1},
        {{"060A5D88: T clear, the opponent higher: 0x01", op_higher, 1, {}, 0, 1, 0, 0, true},
         0x060A5D88,
         {{4, GROUND - 0x100000 - 1}, {5, GROUND - 1}},
         0},
        {{"060A5D90: T set: the end", op_higher, 1, {}, 0, 0, 0, 0, false}, 0x060A5D90, {}, 1},
        {{"060A5D90: T clear, the opponent higher: 0x01", op_higher, 1, {}, 0, 1, 0, 0, true},
         0x060A5D90,
         {{4, GROUND - 0x100000 - 1}, {5, GROUND - 1}},
         0},
        {{"060A5DAC: below 256.0: 0x04",
          {0x900000, 0x100000, 0, true, true, 0, 0, true},
          1,
          {},
          0,
          4,
          0,
          0,
          true},
         0x060A5DAC,
         {},
         -1},
        {{"060A5DAC: 256.0: the end",
          {0x1000000, 0x100000, 0, true, true, 0, 0, true},
          1,
          {},
          0,
          0,
          0,
          0,
          false},
         0x060A5DAC,
         {},
         -1},
        {{"060A5DBC: 0x04", near, 1, {}, 0, 4, 0, 0, true}, 0x060A5DBC, {}, -1},
    };
    for (const inner &r : rows) {
        SCOPED_TRACE(r.o.name);
        guest_fixture f(&tvs_module);
        f.stub(TURN);
        std::vector<uint32_t> draws = r.o.draws;
        size_t next = 0;
        // Every draw is counted, so a draw the row does not list fails it.
        f.stub(k0::F_06012336,
               [&](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next] : 0xDEAD, ++next; });
        put_pair(f, r.o.at);
        // Seven registers go down first, R14 to R8, and the return address after them, so the exit
        // pops them in the opposite order. Each value carries its register number (R14 is
        // 0x0E0E0E0E), so a pop into the wrong register is visible.
        for (uint32_t k = 14; k >= 8; --k) f.push_arg(0x0E0E0E00u + k);
        f.push_arg(CALLER);
        // The last push lies at R15: |dy| at +0, the step 0x80 at +4 and 0xA0 at +8. 0x80 is right
        // for these rows because in all of them the opponent is on the side of larger x.
        for (uint32_t v : {0xA0u, 0x80u, r.o.at.dy}) f.push_arg(v);  // the locals, |dy| on top
        f.c.r[14] = ME;
        f.c.r[13] = OP;
        f.c.r[12] = r.o.at.dx;
        f.c.r[8] = 0x800000;
        f.c.r[9] = 1;
        f.c.r[10] = 4;
        // The turn is called through this register, so it must hold the stubbed address for the
        // call to be logged.
        f.c.r[11] = TURN;
        // Has to follow the common registers and put_pair, or the row's own values would be
        // overwritten.
        for (auto [n, v] : r.regs) f.c.r[n] = v;
        if (r.t >= 0) f.c.t = r.t;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(CALLER));
        // All eleven longs, seven registers, the return address and three locals, must be released
        // whichever exit the entry reaches.
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        for (uint32_t k = 8; k <= 14; ++k) EXPECT_EQ(f.c.r[k], 0x0E0E0E00u + k) << "R" << k;
        EXPECT_EQ(next, draws.size());
        check(f, r.o);
    }
}

// The spacing routine of the controller's state 17: the gauge quarter (12 of 50 steers, 11 holds 0x20),
// the holds by distance, the depth bit, the chance test, the slot-12 draw and the stops with the turn.
TEST(TvsFighterASpacing, Holds) {
    // 112.0 (0x700000) is neutral both as dx, between 96.0 and 192.0, and as dy, so rows use it to
    // show one hold alone. A gauge of 0 out of 0 is not below its quarter and steers. The quarter
    // rounds down: 50 gives 12, so 12 steers and 11 holds 0x20. A stop also clears the held word:
    // at dx 16.0 the away bit 0x40 remains when dz is 16.0 but is gone when dz is 0.
    const outcome rows[] = {
        {"gauge 11 of 50", {0x100000, 0, 0, false, false, 11, 50}, 1, {}, 0x20, 0, 0, 0, false},
        {"gauge 12 of 50 steers", {0x700000, 0x700000, 0, false, false, 12, 50}, 0, {}, 0, 0, 0, 0, false},
        {"close: away", {0x500000, 0x700000, 0, false, false, 0, 0}, 0, {}, 0x40, 0, 0, 0, false},
        {"close, opponent on the left",
         {0x500000, 0x700000, 0, false, false, 0, 0, false, true},
         0,
         {},
         0x80,
         0,
         0,
         0,
         false},
        {"96.0 holds nothing", {0x600000, 0x700000, 0, false, false, 0, 0}, 0, {}, 0, 0, 0, 0, false},
        {"far: toward", {0xC00001, 0x700000, 0, false, false, 0, 0}, 0, {}, 0x80, 0, 0, 0, false},
        {"far, opponent on the left",
         {0xC00001, 0x700000, 0, false, false, 0, 0, false, true},
         0,
         {},
         0x40,
         0,
         0,
         0,
         false},
        {"low: away in height", {0x700000, 0x500000, 0, false, false, 0, 0}, 0, {}, 0x10, 0, 0, 0, false},
        {"high: toward in height", {0x700000, 0x800001, 0, false, false, 0, 0}, 0, {}, 0x20, 0, 0, 0, false},
        {"lane", {0x700000, 0x700000, 0x100001, false, false, 0, 0}, 0, {}, 0x0800, 0, 0, 0, false},
        {"dz 16.0: no lane, no stop",
         {0x100000, 0x700000, 0x100000, false, false, 0, 0},
         1,
         {1},
         0x40,
         0,
         0,
         0,
         false},
        {"slot 12", {0x700000, 0x600001, 0, false, false, 0, 0}, 1, {0x10}, 0, 0, 0x1000, 338, false},
        {"dy 96.0: no slot", {0x700000, 0x600000, 0, false, false, 0, 0}, 1, {0x10}, 0, 1, 0, 0, true},
        {"stop close: 4", {0x100000, 0x700000, 0, false, false, 0, 0}, 1, {1}, 0, 4, 0, 0, true},
        {"stop mid: 1", {0x700000, 0x700000, 0, false, false, 0, 0}, 1, {1}, 0, 1, 0, 0, true},
        {"dy 192.0: no stop", {0x700000, 0xC00000, 0, false, false, 0, 0}, 1, {1}, 0x20, 0, 0, 0, false},
    };
    for (const outcome &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(TURN);
        f.stub_ret(CHANCE, r.chance);
        std::vector<uint32_t> draws = r.draws;
        size_t next = 0;
        // Here the count moves only while a listed draw is left, so the comparison after the run
        // shows that the listed draws were all taken; a further draw would get 0xDEAD.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 0xDEAD; });
        put_pair(f, r.at);
        f.run_raw(SPACING);
        EXPECT_EQ(next, draws.size());
        check(f, r);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }

    // Motion mode 47: no draw; a near opponent gets 0x1000 newly pressed, the holds stay.
    for (uint32_t dx : {0x500000u, 0x800000u}) {
        SCOPED_TRACE(dx);
        guest_fixture f(&tvs_module);
        // The chance test is made to pass, so the absence of a draw comes from the motion mode and
        // not from a failed chance.
        f.stub_ret(CHANCE, 1);
        put_pair(f, {dx, 0x700000, 0, false, false, 0, 0});
        f.put8(ME + act::MOTION, 47);
        f.run(SPACING);
        EXPECT_EQ(f.draws(), 0);
        // The two limits differ: the press needs |dx| below 128.0, the away hold below 96.0. At
        // 80.0 both appear, at 128.0 neither.
        EXPECT_EQ(f.get16(ME + act::PRESSED), dx < 0x800000 ? 0x1000u : 0u);
        EXPECT_EQ(f.get16(ME + act::HELD), dx < 0x600000 ? 0x40u : 0u);
    }
}

// 060A5F6E presses on T clear (|dx| below 64.0) and turns; 060A5E84 ORs the toward bit 0x80 whatever T
// (then the depth bit); 060A5F62 stores R3 at +R0 before the lane test; 060A5EDC, at the lane bit's z
// test (R0 = 132), ORs the lane bit by the depth when |dz| is above 16.0 and goes on to the chance test.
TEST(TvsFighterASpacing, ResumedEntries) {
    // 32.0 is above the lane limit and 16.0 exactly on it, which does not count.
    for (uint32_t dz : {0x200000u, 0x100000u}) {
        SCOPED_TRACE(dz);
        guest_fixture f(&tvs_module);
        f.stub_ret(CHANCE, 0);
        put_pair(f, {0x700000, 0x700000, dz, false, false, 0, 0});
        // A bit already held shows that the lane bit is ORed in and not stored over the word.
        f.put16(ME + act::HELD, 0x0020);
        // This routine's frame is smaller than the attack choice's: R14 to R9 and the return
        // address, with no locals. One push too many or too few would make the exit return to a
        // register's canary.
        for (uint32_t r = 14; r >= 9; --r) f.push_arg(GT_CANARY + r);
        f.push_arg(0x06071234u);
        f.c.r[14] = ME;
        f.c.r[13] = OP;
        f.c.r[12] = 0x700000;
        f.c.r[11] = 0x700000;
        f.c.r[9] = dz;
        f.c.r[0] = 132;
        EXPECT_EQ(f.run_raw(0x060A5EDC), 0x06071234u);
        // 0x0020 | 0x0800 is 0x0820 at 32.0; at 16.0 the word stays 0x0020.
        EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(dz > 0x100000u ? 0x0820u : 0x0020u));
        // A single call: the distances are already in the registers, and a chance of 0 ends the
        // routine before any draw or turn.
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, CHANCE);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
    for (uint32_t entry : {0x060A5F6Eu}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&tvs_module);
        f.stub(TURN);
        f.stub_ret(CHANCE, 1);
        f.random_script({1});
        put_pair(f, {0x100000, 0x700000, 0x200000, false, false, 0, 0});
        f.put32(OP + act::DEPTH, 0);  // the depth is taken from R9
        for (uint32_t r = 14; r >= 9; --r) f.push_arg(GT_CANARY + r);
        f.push_arg(0x06071234u);
        f.c.r[14] = ME;
        f.c.r[13] = OP;
        f.c.r[12] = 0x100000;
        f.c.r[11] = 0x700000;
        f.c.r[9] = 0;
        // The entry reads the T flag left by the distance comparison; clear means |dx| is below
        // 64.0, in agreement with the 16.0 in R12, and selects the press of 4.
        f.c.t = false;
        EXPECT_EQ(f.run_raw(entry), 0x06071234u);
        EXPECT_EQ(f.get16(ME + act::PRESSED), 4u);
        // Must stop the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls.back().addr, TURN);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        // R9 was the last register pushed before the return address, and the test loaded 0 into
        // it, so finding the canary again shows that it was popped from its own place.
        EXPECT_EQ(f.c.r[9], GT_CANARY + 9);
    }

    for (uint32_t entry : {0x060A5E84u, 0x060A5F62u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&tvs_module);
        f.stub_ret(CHANCE, 0);
        // The opponent stands on the left, where the toward bit would normally be 0x40. 060A5E84
        // lies past that choice, so 0x80 is expected in spite of the position.
        put_pair(f, {0x700000, 0x700000, 0, false, false, 0, 0, false, true});
        for (uint32_t r = 14; r >= 9; --r) f.push_arg(GT_CANARY + r);
        f.push_arg(0x06071234u);
        f.c.r[14] = ME;
        f.c.r[13] = OP;
        f.c.r[12] = 0x700000;
        f.c.r[11] = 0x700000;
        f.c.r[9] = 0x200000;  // off the line: no stop
        // Only 060A5F62 depends on these two: 418 is the held word's offset and 0x1234 a value no
        // rule here produces, so finding it proves the store.
        f.c.r[0] = 418;
        f.c.r[3] = 0x1234;
        f.c.t = true;
        EXPECT_EQ(f.run_raw(entry), 0x06071234u);
        // At 060A5E84 the toward bit 0x80 and the lane bit 0x0800, due because R9 is 32.0, make
        // 0x0880. At 060A5F62 the stored word comes back unchanged, so no lane bit is added on
        // that path.
        EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(entry == 0x060A5E84u ? 0x0880u : 0x1234u));
    }
}

}  // namespace
