// The kind of tvs_060BEA50 at TVS.BIN's addresses: the set-up, the fifteen starters (their calls, paid or
// refused, and their fields), the command check's slots and tables, and motion modes 26 to 31 (the frame
// windows, mode 26's forward step on frame 3, the signed frame of modes 27 and 29, the air phases, the
// landing on a held frame, the follow-up of mode 28, the end of mode 31) with their return points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

// Base of the fighter's record. The tests below reach its fields as decimal byte offsets from
// here, such as +86 for the action and +263 for the mode.
constexpr uint32_t A = GT_SCRATCH;
// REQUEST is a data address among the routines: the block of RAM that a landing fills and passes
// to LAND in r4. The other names are call targets, compared with the addresses that the fixture
// records.
constexpr uint32_t RESTART = 0x0606DAC0, STOP = 0x0606DAE2, CARRY = 0x0606DAFE, FACE = 0x0606DB3E,
                   GAUGE = 0x0606E8F8, COMMON_CHECK = 0x0606E33E, MATCHER = 0x06069430, STAND = 0x0606BED0,
                   LAND = 0x06079AFC, REQUEST = 0x060E2324;

// Picks out of the recorded calls those whose address is listed in `of`, keeping the order and the
// repeats of the calls themselves. The order of the list has no effect, but an address listed
// twice would be reported twice. Calls to unlisted addresses are dropped without a failure, so a
// test sees just what it asks for.
std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

TEST(TvsKindBea50Setup, ParamsAndScale) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = A;
    f.run(0x060BEA50);
    EXPECT_EQ(f.get32(A + 208), 0x060D8838u);
    EXPECT_EQ(f.get16(A + 164), 0x0100u);
    // The ranges are half-open and cover exactly the two stores: two bytes from +164 and four from
    // +208.
    f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

// Every starter: its calls in order (the payment of 256 first where it pays), action, mode, +272 and its
// stores; the speeds it does not name keep what the (stubbed) clear left.
TEST(TvsKindBea50Starters, CallsAndFields) {
    // One expected store: the offset from A, the size in bytes (4, 2, or else read as one byte)
    // and the value as an unsigned pattern. Speeds are 16.16 fixed point, so a negative one is
    // written in two's complement: 0xFFFC8000 is -3.5.
    struct field {
        uint16_t off;
        uint8_t width;
        uint32_t value;
    };
    // One starter's expectation. The name gives action/mode, and the two numbers are checked at
    // +86 and +263. An offset left out of `fields` is not ignored: if it was seeded, it must still
    // hold its seed after the run.
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        std::vector<field> fields;
    };
    // The call sequences shared by several starters. GAUGE stands first in PAID because a refused
    // payment must stop the move before the restart and the clear have touched the fighter.
    const std::vector<uint32_t> PLAIN{RESTART, STOP}, KEEP{CARRY, RESTART, STOP}, PAID{GAUGE, RESTART, STOP};
    const row rows[] = {
        {"23/19", 0x060BEA5E, PLAIN, 23, 19, {{136, 4, 0x40000}, {212, 4, 0}}},
        {"24/21", 0x060BEA90, PLAIN, 24, 21, {{136, 4, 0xFFFC0000}, {140, 4, 0xFFFC8000}, {152, 4, 0x4000}}},
        {"161/21 faces",
         0x060BEACA,
         {CARRY, RESTART, STOP, FACE},
         161,
         21,
         {{136, 4, 0x30000}, {140, 4, 0xFFFE0000}, {152, 4, 0x1400}, {278, 1, 0}}},
        {"169/20 faces", 0x060BEB12, {CARRY, RESTART, STOP, FACE}, 169, 20, {{136, 4, 0x60000}}},
        {"184/2 on the floor", 0x060BEB4A, PLAIN, 184, 2, {{128, 4, 0x500000}, {212, 4, 0}}},
        {"186/26 on the floor",
         0x060BEBC0,
         PLAIN,
         186,
         26,
         {{128, 4, 0x500000}, {136, 4, 0xA0000}, {212, 4, 0}}},
        {"216/27",
         0x060BEBFA,
         KEEP,
         216,
         27,
         {{136, 4, 0x40000}, {140, 4, 0xFFFB0000}, {148, 4, 0xFFFFC000}, {152, 4, 0x4000}}},
        {"217/27",
         0x060BEC40,
         KEEP,
         217,
         27,
         {{136, 4, 0x80000}, {140, 4, 0xFFF80000}, {148, 4, 0xFFFFC000}, {152, 4, 0x3800}}},
        {"218/28",
         0x060BEC86,
         PLAIN,
         218,
         28,
         {{136, 4, 0x40000},
          {140, 4, 0xFFFC0000},
          {148, 4, 0xFFFFF000},
          {152, 4, 0x4000},
          {180, 2, 0},
          {212, 4, 0}}},
        {"226/29", 0x060BECCE, KEEP, 226, 29, {{136, 4, 0xE0000}}},
        {"227/30", 0x060BED44, KEEP, 227, 30, {{136, 4, 0xA0000}}},
        {"222/31", 0x060BED78, PLAIN, 222, 31, {{136, 4, 0x60000}, {140, 4, 0xFFFD0000}, {152, 4, 0x3000}}},
        {"223/31", 0x060BEDB2, PLAIN, 223, 31, {{136, 4, 0xC0000}, {140, 4, 0xFFFD0000}, {152, 4, 0x3000}}},
        {"224/32 paid", 0x060BEDEC, PAID, 224, 32, {{156, 4, 0x800000}}},
        {"225/33 paid", 0x060BEE28, PAID, 225, 33, {{156, 4, 0x400000}}},
    };
    // The 32-bit fields that are seeded and then checked for stray stores. +144 is named by no
    // row, so each starter must leave it alone. +128, +180 and +278 have seeds and checks of their
    // own further down.
    const uint16_t marks[] = {136, 140, 144, 148, 152, 156, 212};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // These stubs check the fighter in r4 and change nothing. With the real clear out of the
        // way, the seeded speeds survive, and any change in them comes from the starter's own
        // stores.
        for (uint32_t a : {RESTART, STOP, CARRY, FACE}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.stub(GAUGE, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[5], 256u);
            c.r[0] = 0x100;  // paid: only the low byte counts
        });
        // The seeds differ from what the rows expect, so a missing store shows: no row has action
        // or mode 9, +272 must go from 7 to 0, and +278 and +180 must go from 9 to 0 in the rows
        // that name them.
        f.put8(A + 86, 9);
        f.put8(A + 263, 9);
        f.put8(A + 272, 7);
        f.put8(A + 278, 9);
        f.put16(A + 180, 9);
        // +120 holds the floor and +128 the height, and they start out different. The two rows
        // marked "on the floor" expect +128 to become 0x500000, the value of +120; the others must
        // keep 0x200000.
        f.put32(A + 120, 0x500000);
        f.put32(A + 128, 0x200000);
        // Each mark carries its own offset, for example 0x1088 at +136, so a value copied from one
        // field into another is noticed as well as a cleared one.
        for (uint16_t o : marks) f.put32(A + o, 0x1000u + o);
        f.c.r[4] = A;
        f.run(r.entry);
        EXPECT_EQ(called(f, {CARRY, GAUGE, RESTART, STOP, FACE}), r.calls);
        EXPECT_EQ(f.get8(A + 86), r.action);
        EXPECT_EQ(f.get8(A + 263), r.mode);
        EXPECT_EQ(f.get8(A + 272), 0u);
        // True if the row gives an expected value for this offset. It decides between the check of
        // a store and the check that the seed is untouched.
        auto named = [&](uint16_t o) {
            for (const field &x : r.fields)
                if (x.off == o) return true;
            return false;
        };
        for (const field &x : r.fields) {
            // The read must have the width of the store: a 16-bit field such as +180 read as four
            // bytes would take in its neighbour at +182.
            const uint32_t got = x.width == 4   ? f.get32(A + x.off)
                                 : x.width == 2 ? f.get16(A + x.off)
                                                : f.get8(A + x.off);
            EXPECT_EQ(got, x.value) << "+" << x.off;
        }
        for (uint16_t o : marks)
            if (!named(o)) {
                EXPECT_EQ(f.get32(A + o), 0x1000u + o) << "+" << o;
            }
        // +128 is left out of `marks` because its seed is a height rather than a mark, so its
        // unchanged value is checked here.
        if (!named(128)) {
            EXPECT_EQ(f.get32(A + 128), 0x200000u);
        }
        if (!named(180)) {
            EXPECT_EQ(f.get16(A + 180), 9u);
        }
        if (!named(278)) {
            EXPECT_EQ(f.get8(A + 278), 9u);
        }
    }
}

// A refused payment (low byte non-zero) leaves the fighter as it was: no restart, no clear, no field.
TEST(TvsKindBea50Starters, RefusedPayment) {
    // The two entries are the starters whose rows above begin with the payment, 224/32 and 225/33.
    for (uint32_t entry : {0x060BEDECu, 0x060BEE28u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&tvs_module);
        for (uint32_t a : {RESTART, STOP}) f.stub(a);
        f.stub_ret(GAUGE, 1);
        // Neither seed is a value these starters store when paid (action 224 or 225, and 0x800000
        // or 0x400000 at +156), so a store made in spite of the refusal would change RAM.
        f.put8(A + 86, 9);
        f.put32(A + 156, 0x1234);
        f.c.r[4] = A;
        f.run(entry);
        EXPECT_EQ(called(f, {GAUGE, RESTART, STOP}), (std::vector<uint32_t>{GAUGE}));
        // An empty list allows no change at all, which also covers fields that have no seed here.
        f.expect_ram_only({});
    }
}

// The command check: the common sequences, then the thirteen slots with their step tables in order.
TEST(TvsKindBea50Command, SlotsAndTables) {
    guest_fixture f(&tvs_module);
    f.stub(COMMON_CHECK, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
    std::vector<std::pair<uint32_t, uint32_t>> seen;
    // The stub records the slot (r6) and the step table (r5) of each call and sets no result. The
    // pairs are kept in call order, so the comparison below fixes the order of the slots as well
    // as their tables.
    f.stub(MATCHER, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], A);
        seen.push_back({c.r[6], c.r[5]});
    });
    f.c.r[4] = A;
    f.run(0x060BFFA6);
    // An assertion rather than an expectation, because the next line reads the first call and must
    // not run on an empty list.
    ASSERT_FALSE(f.calls.empty());
    EXPECT_EQ(f.calls[0].addr, COMMON_CHECK);
    // Slots 8 to 18, then 20 and 21: there is no entry for 19. The table addresses do not rise
    // with the slot number, so they cannot be worked out from it and each pair is spelled out.
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {8, 0x060D7C28},  {9, 0x060D7C40},  {10, 0x060D7E32}, {11, 0x060D7E44}, {12, 0x060D7D8A},
        {13, 0x060D7DAE}, {14, 0x060D7DD2}, {15, 0x060D7DEA}, {16, 0x060D7B14}, {17, 0x060D7B2C},
        {18, 0x060D7C58}, {20, 0x060D7EB6}, {21, 0x060D7ED4}};
    EXPECT_EQ(seen, want);
}

// ---- Motion modes 26 to 31.

constexpr uint32_t X0 = 0x00640000, Y0 = 0x00500000, FLOOR = 0x00600000;

// The state of a fighter before one tick of a mode, with defaults for what a row does not name.
// Those place it 16.0 above the floor (y grows downwards), with a horizontal speed of 2.0 and no
// vertical speed. The rows use designated initialisers, which C++ accepts only in declaration
// order, so moving a member can break them.
struct actor {
    // `len` 255 makes the frame a held one; the rows that expect a landing set it. `end` is the
    // flag the modes test to finish, and `landings` is the count at +282 that a landing raises.
    uint8_t action = 16, frame = 0, facing = 0, end = 0, len = 4, landings = 0;
    uint16_t timer = 1, pressed = 0, follow = 0;
    uint32_t y = Y0, vx = 0x20000, vy = 0, ax = 0, ay = 0;
};
// What is read back after the tick. `calls` holds jumps and calls alike, while `prs` holds return
// points of real calls, so a routine found in `calls` with nothing in `prs` was reached by a tail
// jump.
struct result {
    uint32_t x, y, vx, vy, ax, ay;
    uint32_t frame, landings, action, rerun, checks, timer, follow;
    std::vector<uint32_t> calls, prs;  // the calls made, the return points of those that return
};

// Runs one tick of a motion mode on a fresh fixture: the routines it can leave through are
// stubbed, the record is cleared and filled from `k`, and the fields and calls are collected
// afterwards. The landing block is checked here, so each test that lands gets that check without
// asking for it.
result run_mode(uint32_t entry, const actor &k) {
    guest_fixture f(&tvs_module);
    for (uint32_t a : {STAND, LAND, RESTART}) f.stub(a);
    tvs_stub_arith(f);
    // The clearing must come before the stores below. It also leaves +273 and +274 at 0, which the
    // tests rely on when they expect no re-run and no checks.
    f.fill(A, A + 440, 0);
    f.put8(A + 86, k.action);
    f.put8(A + 87, k.frame);
    f.put8(A + 187, k.facing);
    f.put8(A + 88, k.end);
    f.put8(A + 92, k.len);
    f.put8(A + 282, k.landings);
    f.put16(A + 84, k.timer);
    f.put16(A + 420, k.pressed);
    f.put16(A + 180, k.follow);
    // Unlike the 0x0100 written by the set-up, so the value expected at +42 of the landing block
    // has to come from this field and not from a constant.
    f.put16(A + 164, 0x0120);
    f.put8(REQUEST + 55, 0x77);  // the landing writes the facing over it
    f.put16(A + 174, 0x0033);
    f.put32(A + 120, FLOOR);
    f.put32(A + 124, X0);
    f.put32(A + 128, k.y);
    f.put32(A + 132, 0x00070000);
    f.put32(A + 136, k.vx);
    f.put32(A + 140, k.vy);
    f.put32(A + 148, k.ax);
    f.put32(A + 152, k.ay);
    f.c.r[4] = A;
    f.run(entry);
    // The values are matched to the members of `result` by position, with +274 (`rerun`) before
    // +273 (`checks`). The members share one type, so a swapped pair would compile and give wrong
    // results.
    result r{f.get32(A + 124),
             f.get32(A + 128),
             f.get32(A + 136),
             f.get32(A + 140),
             f.get32(A + 148),
             f.get32(A + 152),
             f.get8(A + 87),
             f.get8(A + 282),
             f.get8(A + 86),
             f.get8(A + 274),
             f.get8(A + 273),
             f.get16(A + 84),
             f.get16(A + 180),
             {},
             {}};
    for (const call_rec &c : f.calls) {
        // Calls to this kernel routine are left out, so that the rows list just the standing,
        // landing and restart calls.
        if (c.addr == k0::F_0601BBBC) continue;
        r.calls.push_back(c.addr);
        // A tail jump arrives with the caller's own return address still in PR, here the sentinel,
        // so it has no return point to record.
        if (c.pr != SH2_SENTINEL_PR) r.prs.push_back(c.pr);
        // r4 is taken from the moment of the call, but the block is read after the whole run. This
        // works because the LAND stub leaves it as the mode wrote it. The x in the block is the
        // one after this tick's move, and its height is the floor, not the point the fall had
        // reached.
        if (c.addr == LAND) {
            EXPECT_EQ(c.r[4], REQUEST);
            EXPECT_EQ(f.get32(REQUEST + 4), r.x);
            EXPECT_EQ(f.get32(REQUEST + 8), FLOOR);
            EXPECT_EQ(f.get32(REQUEST + 12), 0x00070000u);
            EXPECT_EQ(f.get16(REQUEST + 42), 0x0120u);
            EXPECT_EQ(f.get16(REQUEST + 46), 0x0033u);
            EXPECT_EQ(f.get8(REQUEST + 55), k.facing);
        }
        if (c.addr == STAND) {
            EXPECT_EQ(c.r[4], A);
        }
    }
    return r;
}

constexpr uint32_t M26 = 0x060BEEA0, M27 = 0x060BEF0C, M28 = 0x060BF01C, M29 = 0x060BF1B2, M30 = 0x060BF1EA,
                   M31 = 0x060BF23C;

// The plain steps: the frames each mode moves on (mode 26 forward on 3 as well; modes 27 and 29 read the
// frame as signed, so 200 counts as below 3), the facing's direction, and standing at the end.
TEST(TvsKindBea50Modes, StepWindows) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, end;
        int32_t moved;  // x change in units of the speed
        bool stands;
    };
    // Frame 200 is -56 as a signed byte. In mode 29 that is below 3, so the fighter moves; in mode
    // 27 it is before the flight, so only the end flag counts. An unsigned comparison would fail
    // both rows.
    const row rows[] = {
        {"26 frame 1", M26, 1, 0, 0, 1, false},
        {"26 frame 2", M26, 2, 0, 0, 0, false},
        {"26 frame 3 forward", M26, 3, 0, 0, 1, false},
        {"26 frame 3 forward, facing 1", M26, 3, 1, 0, -1, false},
        {"26 frame 4", M26, 4, 0, 0, 0, false},
        {"26 end", M26, 0, 0, 1, 0, true},
        {"29 frame 2", M29, 2, 1, 0, -1, false},
        {"29 frame 3", M29, 3, 0, 0, 0, false},
        {"29 frame 200 (signed)", M29, 200, 0, 0, 1, false},
        {"29 end", M29, 0, 0, 1, 0, true},
        {"30 frame 0", M30, 0, 0, 0, 0, false},
        {"30 frame 1", M30, 1, 0, 0, 1, false},
        {"30 frame 4", M30, 4, 0, 0, 1, false},
        {"30 frame 5", M30, 5, 0, 0, 0, false},
        {"30 end", M30, 2, 0, 1, 0, true},
        {"27 frame 200 (signed): only the end test", M27, 200, 0, 1, 0, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        actor k;
        k.frame = r.frame;
        k.facing = r.facing;
        k.end = r.end;
        // A rise of 1.0 per tick that none of these rows may apply: if a mode added it, y would
        // leave Y0 and the check below would fail.
        k.vy = 0xFFFF0000;
        const result out = run_mode(r.entry, k);
        // The product wraps as unsigned arithmetic, which gives the right step back: -1 becomes
        // 0xFFFE0000, and 0x640000 plus that is 0x620000.
        EXPECT_EQ(out.x, X0 + (uint32_t)r.moved * 0x20000u);
        EXPECT_EQ(out.y, Y0);
        EXPECT_EQ(out.calls, r.stands ? std::vector<uint32_t>{STAND} : std::vector<uint32_t>{});
    }
}

// The air phases of modes 27, 28 and 31: mode 27 brakes the rise (held at 0 once the speed is 0 or less)
// and then moves, and does not move while falling; mode 28 moves and then brakes, its braking stopped
// below 1.0 of speed, and lightens the fall; the landing only on a held frame, ending modes 27 and 28
// there (a jump) and going on in mode 31 (a call, then standing and the re-run once landed).
TEST(TvsKindBea50Modes, AirAndLanding) {
    struct row {
        const char *name;
        uint32_t entry;
        actor k;
        uint32_t x, y, vx, vy, ax, ay;
        uint8_t frame, landings;
        std::vector<uint32_t> calls, prs;
    };
    // In the first row mode 27 takes 0.25 off the speed of 2.0 and then moves by the new 1.75
    // (0x1C000); mode 28 moves by the full 2.0 and only then slows to 1.0. While mode 27 falls,
    // its +152 becomes 0x5000 whatever it held, so a speed of 1.0 grows to 0x15000. From 0x8000
    // above the floor that passes it, and the landing puts y back on FLOOR. Being exactly at FLOOR
    // is enough to land, as the rows of modes 28 and 31 show.
    const row rows[] = {
        {"27 rising, braked then moved",
         M27,
         {.frame = 3, .vx = 0x20000, .vy = 0xFFFF0000, .ax = 0xFFFFC000, .ay = 0x4000},
         X0 + 0x1C000,
         Y0 - 0xC000,
         0x1C000,
         0xFFFF4000,
         0xFFFFC000,
         0x4000,
         3,
         0,
         {},
         {}},
        {"27 rising at speed 0: held at 0",
         M27,
         {.frame = 3, .vx = 0, .vy = 0xFFFF0000, .ax = 0x4000, .ay = 0x4000},
         X0,
         Y0 - 0xC000,
         0,
         0xFFFF4000,
         0x4000,
         0x4000,
         3,
         0,
         {},
         {}},
        {"27 falling: no x move, fall 0.3125",
         M27,
         {.frame = 3, .vx = 0x20000, .vy = 0, .ay = 0x4000},
         X0,
         Y0 + 0x5000,
         0x20000,
         0x5000,
         0,
         0x5000,
         3,
         0,
         {},
         {}},
        {"27 below the floor, frame not held",
         M27,
         {.frame = 3, .y = FLOOR + 0x10000, .vy = 0x10000, .ay = 0},
         X0,
         FLOOR + 0x25000,
         0x20000,
         0x15000,
         0,
         0x5000,
         3,
         0,
         {},
         {}},
        {"27 lands on a held frame (no end test)",
         M27,
         {.frame = 3, .end = 1, .len = 255, .y = FLOOR - 0x8000, .vy = 0x10000},
         X0,
         FLOOR,
         0x20000,
         0x15000,
         0,
         0x5000,
         4,
         1,
         {LAND},
         {}},
        {"28 218 on frame 0: no flight",
         M28,
         {.action = 218, .frame = 0, .vy = 0x10000},
         X0,
         Y0,
         0x20000,
         0x10000,
         0,
         0,
         0,
         0,
         {},
         {}},
        {"28 moves, then brakes",
         M28,
         {.action = 218, .frame = 1, .vx = 0x20000, .vy = 0xFFFF0000, .ax = 0xFFFF0000, .ay = 0x4000},
         X0 + 0x20000,
         Y0 - 0xC000,
         0x10000,
         0xFFFF4000,
         0xFFFF0000,
         0x4000,
         1,
         0,
         {},
         {}},
        {"28 below 1.0: braking stops, fall lightened",
         M28,
         {.action = 219, .frame = 0, .vx = 0xFFFF8000, .vy = 0x10000, .ax = 0x4000, .ay = 0x4000},
         X0 - 0x8000,
         Y0 + 0x12000,
         0xFFFF8000,
         0x12000,
         0,
         0x2000,
         0,
         0,
         {},
         {}},
        {"28 lands on a held frame",
         M28,
         {.action = 219, .frame = 2, .end = 1, .len = 255, .y = FLOOR, .vx = 0x20000},
         X0 + 0x20000,
         FLOOR,
         0x20000,
         0,
         0,
         0,
         3,
         1,
         {LAND},
         {}},
        {"28 landed: the end test only",
         M28,
         {.action = 219, .frame = 2, .end = 1, .landings = 1},
         X0,
         Y0,
         0x20000,
         0,
         0,
         0,
         2,
         1,
         {STAND},
         {}},
        {"31 frame 0: nothing, not even the end",
         M31,
         {.frame = 0, .end = 1, .landings = 1},
         X0,
         Y0,
         0x20000,
         0,
         0,
         0,
         0,
         1,
         {},
         {}},
        {"31 lands and goes on to its end",
         M31,
         {.frame = 2, .end = 1, .len = 255, .y = FLOOR, .vx = 0x20000},
         X0 + 0x20000,
         FLOOR,
         0x20000,
         0,
         0,
         0,
         3,
         1,
         {LAND, STAND},
         {0x060BF2EA, 0x060BF302}},
        {"31 ends before landing: nothing",
         M31,
         {.frame = 2, .end = 1, .vy = 0xFFFF0000},
         X0 + 0x20000,
         Y0 - 0x10000,
         0x20000,
         0xFFFF0000,
         0,
         0,
         2,
         0,
         {},
         {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        const result out = run_mode(r.entry, r.k);
        EXPECT_EQ(gt_hex(out.x), gt_hex(r.x));
        EXPECT_EQ(gt_hex(out.y), gt_hex(r.y));
        EXPECT_EQ(gt_hex(out.vx), gt_hex(r.vx));
        EXPECT_EQ(gt_hex(out.vy), gt_hex(r.vy));
        EXPECT_EQ(gt_hex(out.ax), gt_hex(r.ax));
        EXPECT_EQ(gt_hex(out.ay), gt_hex(r.ay));
        EXPECT_EQ(out.frame, r.frame);
        EXPECT_EQ(out.landings, r.landings);
        // A landing in this tick, told by the count having risen. It must restart the frame timer,
        // seeded with 1, from 0, together with the step to the next frame that the row expects.
        // The row that starts out landed is not tested for this.
        if (r.landings > r.k.landings) {
            EXPECT_EQ(out.timer, 0u);
        }
        // Both lists must match exactly. Modes 27 and 28 jump to LAND and leave no return point,
        // whereas mode 31 calls LAND and then STAND and leaves two.
        EXPECT_EQ(out.calls, r.calls);
        EXPECT_EQ(out.prs, r.prs);
        // Mode 31 standing asks for the checks of bits 0x01, 0x02 and 0x04 at once.
        const bool again = r.entry == M31 && !out.calls.empty() && out.calls.back() == STAND;
        // The other modes must leave both fields at 0 even when they stand, as the landed row of
        // mode 28 does.
        EXPECT_EQ(out.rerun, again ? 1u : 0u);
        EXPECT_EQ(out.checks, again ? 7u : 0u);
    }
}

// Mode 28's follow-up: asked for by a new 0x0004 on frame 0 after its first tick or on frames 1 and 2,
// only in action 218; taken on frame 2 at tick 4 (the restart, action 219, the mode kept).
TEST(TvsKindBea50Modes, FollowUp) {
    // `timer` is the tick within the frame and `follow` the request already stored at +180. Both
    // can matter in one run, since a request may be made earlier or in the very tick that uses it.
    struct row {
        const char *name;
        uint8_t action, frame;
        uint16_t timer, pressed, follow;
        uint16_t follow_after;
        uint8_t action_after;
    };
    // The button is tested as a bit: 5 contains 0x0004 and counts, 0x0B does not. A press on frame
    // 2 at tick 4 switches at once, so the request is stored before the switch is tested. The
    // switch itself leaves +180 at 1; it is the starter of action 218 that clears it.
    const row rows[] = {
        {"frame 0 tick 0 ignored", 218, 0, 0, 4, 0, 0, 218},
        {"frame 0 tick 1 taken", 218, 0, 1, 4, 0, 1, 218},
        {"frame 2 taken", 218, 2, 2, 5, 0, 1, 218},
        {"frame 3 ignored", 218, 3, 1, 4, 0, 0, 218},
        {"another button", 218, 1, 1, 0x0B, 0, 0, 218},
        {"action 219 ignores it", 219, 1, 1, 4, 0, 0, 219},
        {"frame 2 tick 4: switch", 218, 2, 4, 0, 1, 1, 219},
        {"pressed at frame 2 tick 4: switch", 218, 2, 4, 4, 0, 1, 219},
        {"frame 2 tick 3: not yet", 218, 2, 3, 0, 1, 1, 218},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        actor k;
        k.action = r.action;
        k.frame = r.frame;
        k.timer = r.timer;
        k.pressed = r.pressed;
        k.follow = r.follow;
        const result out = run_mode(M28, k);
        EXPECT_EQ(out.follow, r.follow_after);
        EXPECT_EQ(out.action, r.action_after);
        const bool restarted = r.action_after != r.action;
        // The restart must be the first call when the action changes and must not be first
        // otherwise. The test for an empty list comes first because most of these rows make no
        // call.
        EXPECT_EQ(!out.calls.empty() && out.calls[0] == RESTART, restarted);
        if (restarted) {
            // The restart has to be a call that returns into mode 28, not a tail jump, so a return
            // point must exist before it is compared.
            ASSERT_FALSE(out.prs.empty());
            EXPECT_EQ(gt_hex(out.prs[0]), gt_hex(0x060BF07A));
        }
    }
}

}  // namespace
