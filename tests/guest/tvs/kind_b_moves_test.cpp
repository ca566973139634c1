// Fighter kind B's action starters and motion modes 26 to 29 and 45 at TVS.BIN's addresses: the
// starters' calls and fields, the gauge starters' refusals and rolled modes, the fan's angles, the shots
// and their effect requests, the jumps' endings and the delayed gauge move.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, SHOT = GT_SCRATCH + 0x800, REQUEST = 0x060E2324;
constexpr uint32_t RESTART = 0x0606DAC0, STOP = 0x0606DAE2, CARRY = 0x0606DAFE, FACE = 0x0606DB3E,
                   GAUGE = 0x0606E8F8, LIFE = 0x0606E89C, STAND = 0x0606BED0, SPAWN = 0x060794CC;

// Filters the fixture's call log down to the addresses of interest. The result follows the order
// of the calls, not the order of the list, and repeated calls stay repeated, so comparing it with
// a vector checks order and count at once. An address listed twice would be reported twice per
// call.
std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The plain starters: their calls in order and the fields they write (speeds written as found after
// the stubbed reset, so a starter that keeps them leaves the marks).
TEST(TvsKindBStarters, PlainStarters) {
    struct field {
        uint16_t off;
        // A width of 2 is read back as 16 bits and any other value as 32 bits, so a one-byte field
        // cannot be described here.
        uint8_t width;
        uint32_t value;
    };
    struct {
        const char *name;
        uint32_t entry;
        // Compared exactly with the calls among the four stubbed helpers, so a missing, extra or
        // reordered call fails the row.
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        std::vector<field> fields;
    } rows[] = {
        {"dash", 0x0608ED02, {RESTART, STOP}, 23, 19, {{136, 4, 0x40000}, {212, 4, 0}}},
        {"back step",
         0x0608ED34,
         {RESTART, STOP},
         24,
         21,
         {{136, 4, 0xFFFC0000}, {140, 4, 0xFFFD0000}, {152, 4, 0x4000}}},
        {"184 on the ground line", 0x0608ED6E, {RESTART, STOP}, 184, 2, {{128, 4, 0x00500000}, {212, 4, 0}}},
        {"54", 0x0608EDA2, {RESTART, STOP}, 54, 45, {{136, 4, 0x1111}}},
        {"fan", 0x0608EDCA, {CARRY, RESTART, STOP, FACE}, 160, 26, {{180, 2, 0}}},
        {"standing shot", 0x0608EE00, {CARRY, RESTART, STOP, FACE}, 161, 27, {{180, 2, 0}}},
        {"jumping shot",
         0x0608EE68,
         {RESTART, STOP},
         176,
         28,
         {{136, 4, 0xFFFE0000}, {140, 4, 0xFFFE0000}, {152, 4, 0x2468}}},
        {"air shot keeps the speeds",
         0x0608EEA4,
         {RESTART},
         177,
         29,
         {{136, 4, 0x1111}, {140, 4, 0x2222}, {148, 4, 0x3333}, {152, 4, 0x4444}, {212, 4, 0x5555}}},
        {"216",
         0x0608EEC6,
         {CARRY, RESTART, STOP},
         216,
         30,
         {{136, 4, 0x50000}, {140, 4, 0xFFFB0000}, {148, 4, 0xFFFFC000}, {152, 4, 0x4000}}},
        {"217",
         0x0608EF0C,
         {CARRY, RESTART, STOP},
         217,
         30,
         {{136, 4, 0x80000}, {140, 4, 0xFFF80000}, {148, 4, 0xFFFFC000}, {152, 4, 0x3800}}},
        {"218", 0x0608EF52, {RESTART, STOP}, 218, 2, {{212, 4, 0}}},
        {"224", 0x0608F000, {RESTART, STOP}, 224, 33, {{212, 4, 0}, {180, 2, 0}}},
        {"225", 0x0608F030, {RESTART, STOP}, 225, 33, {{212, 4, 0}, {180, 2, 0}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        // The stubs check that the fighter is still in r4 and change no memory. Because the reset
        // has no effect here, a speed that differs from its seeded mark was written by the starter
        // itself.
        for (uint32_t a : {RESTART, STOP, CARRY, FACE}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        // Both counters start non-zero so that an expected 0 proves a write. +272 is expected to
        // be cleared by all the starters in the table, +180 just by the rows that list it.
        f.put8(F + 272, 7);
        f.put16(F + 180, 9);
        // +120 is the ground line and +128 the height, seeded apart so that the copy shows: the
        // 184 row expects +128 to go from 0x00100000 to 0x00500000.
        f.put32(F + 120, 0x00500000);
        f.put32(F + 128, 0x00100000);
        f.put32(F + 136, 0x1111);
        f.put32(F + 140, 0x2222);
        f.put32(F + 148, 0x3333);
        f.put32(F + 152, 0x4444);
        f.put32(F + 212, 0x5555);
        // +208 points to a table whose word at +20 holds 0x2468. The jumping shot must follow that
        // pointer to fill +152, which is why its row expects 0x2468 and not a constant.
        f.put32(F + 208, F + 0x400);
        f.put32(F + 0x400 + 20, 0x2468);
        f.c.r[4] = F;
        f.run(r.entry);
        EXPECT_EQ(called(f, {RESTART, STOP, CARRY, FACE}), r.calls);
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get8(F + 263), r.mode);
        EXPECT_EQ(f.get8(F + 272), 0u);
        for (const field &w : r.fields) {
            uint32_t got = w.width == 2 ? f.get16(F + w.off) : f.get32(F + w.off);
            EXPECT_EQ(got, w.value) << "+" << w.off;
        }
    }
}

// The gauge starters: the cost handed to the payment, the action and mode when paid, and nothing at
// all (no reset, no sound, no random draw, no field) when refused.
TEST(TvsKindBStarters, GaugeStarters) {
    struct {
        const char *name;
        uint32_t entry, payer;
        int16_t max;  // the maximum word the cost comes from (+244 or +248)
        // The cost is a signed 32-bit value. An eighth of -17 is -2.125 and must come out as -2
        // (0xFFFFFFFE), so the division rounds toward zero; an arithmetic shift right by 3 would
        // give -3. The row with 15 likewise drops its fraction and costs 0.
        uint32_t cost;
        uint8_t action, mode;
        // 0 means that no sound call is expected, not that sound number 0 is played.
        uint32_t sound;
    } rows[] = {
        {"219 from the life", 0x0608EFB4, LIFE, -40, 0xFFFFFFFE, 219, 32, 0},
        {"219 with a maximum of 15 costs 0", 0x0608EFB4, LIFE, 15, 0, 219, 32, 0},
        {"222", 0x0608F060, GAUGE, 100, 32, 222, 35, 0},
        {"221 from an eighth", 0x0608F0B4, GAUGE, -17, 0xFFFFFFFE, 221, 36, 130},
        {"223", 0x0608F14A, GAUGE, 100, 64, 223, 39, 129},
        {"221, the summons", 0x0608F1BC, GAUGE, 100, 64, 221, 42, 126},
    };
    for (const auto &r : rows)
        for (bool paid : {true, false}) {
            SCOPED_TRACE(std::string(r.name) + (paid ? ", paid" : ", refused"));
            guest_fixture f(&tvs_module);
            tvs_stub_arith(f);
            // The one scripted draw, 31, fits both rolled starters: with +271 at 0 it gives mode
            // 36, and 31 modulo 3 is 1, which gives mode 42. Those are the modes in the table. A
            // refused starter gets an empty script because it must not draw.
            f.random_script(paid ? std::initializer_list<uint32_t>{0x1F} : std::initializer_list<uint32_t>{});
            for (uint32_t a : {RESTART, STOP, k0::F_060082B4}) f.stub(a);
            f.stub(r.payer, [&](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                EXPECT_EQ(c.r[5], r.cost);
                // The answer lies in the low part of r0: 0x100 has a zero low byte and means paid,
                // 0x201 has a low byte of 1 and means refused. A starter that tested the whole
                // register would take 0x100 for a refusal.
                c.r[0] = paid ? 0x100 : 0x201;
            });
            // The maximum is written just to the field belonging to the row's payer, +244 for the
            // life and +248 for the gauge, so a cost taken from the other field would not match
            // the row.
            f.put16(r.payer == LIFE ? F + 244 : F + 248, (uint16_t)r.max);
            // These values differ from what a paid starter writes, so the checks on +86, +263,
            // +272 and +212 below can tell a real write from an untouched field.
            f.put8(F + 86, 16);
            f.put8(F + 263, 2);
            f.put8(F + 272, 7);
            f.put8(F + 271, 0);
            f.put32(F + 212, 0x5555);
            f.put16(F + 180, 9);
            f.c.r[4] = F;
            f.run(r.entry);
            if (!paid) {
                EXPECT_EQ(called(f, {RESTART, STOP, k0::F_060082B4}), std::vector<uint32_t>{});
                EXPECT_EQ(f.draws(), 0);
                // The empty list allows no change in RAM at all, which covers fields that the paid
                // branch does not look at.
                f.expect_ram_only({});
                continue;
            }
            EXPECT_EQ(called(f, {RESTART, STOP}), (std::vector<uint32_t>{RESTART, STOP}));
            EXPECT_EQ(f.get8(F + 86), r.action);
            EXPECT_EQ(f.get8(F + 263), r.mode);
            EXPECT_EQ(f.get8(F + 272), 0u);
            std::vector<uint32_t> sounds;
            for (const call_rec &c : f.calls)
                if (c.addr == k0::F_060082B4) sounds.push_back(c.r[4] & 0xFFFF);
            EXPECT_EQ(sounds, r.sound ? std::vector<uint32_t>{r.sound} : std::vector<uint32_t>{});
            // The starter of 222 is left out, so this test says nothing about what it does to
            // +212.
            if (r.entry != 0x0608F060) {
                EXPECT_EQ(f.get32(F + 212), 0u);
            }
        }
}

// The rolled modes: 221 from an eighth by the roll of 0..31 against byte +271 (and its third), 221 of
// the summons by the remainder of 3: 0, 1, 2 give 40, 42, 41.
TEST(TvsKindBStarters, RolledModes) {
    struct {
        const char *name;
        uint32_t entry;
        // With a stat of 30 the third is 10: rolls 0 to 9 give mode 38, 10 to 29 give 37, and 30
        // or 31 give 36. Both comparisons are strict, so a stat of 0 gives 36 even on roll 0. The
        // row with 255 shows that the byte is unsigned, since -1 would lose to every roll.
        uint8_t stat;
        // The raw random word, before reduction. For the first starter the low five bits count:
        // 0x20 rolls 0 and 0xFFFFFFFD rolls 29. For the summons 0xFFFFFFFE is 4294967294, whose
        // unsigned remainder by 3 is 2, hence mode 41; as a signed number it would be -2.
        uint32_t draw;
        uint8_t mode;
    } rows[] = {
        {"stat 0, roll 0", 0x0608F0B4, 0, 0x20, 36},
        {"stat 96, roll 31", 0x0608F0B4, 96, 0x3F, 38},
        {"stat 30, roll 9", 0x0608F0B4, 30, 9, 38},
        {"stat 30, roll 10", 0x0608F0B4, 30, 10, 37},
        {"stat 30, roll 29", 0x0608F0B4, 30, 0xFFFFFFFD, 37},
        {"stat 30, roll 30", 0x0608F0B4, 30, 30, 36},
        {"stat 255, roll 31", 0x0608F0B4, 255, 31, 38},
        {"remainder 0", 0x0608F1BC, 0, 3, 40},
        {"remainder 1", 0x0608F1BC, 0, 4, 42},
        {"remainder 2", 0x0608F1BC, 0, 5, 41},
        {"an unsigned remainder", 0x0608F1BC, 0, 0xFFFFFFFE, 41},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        f.random_script({r.draw});
        for (uint32_t a : {RESTART, STOP, k0::F_060082B4}) f.stub(a);
        // The payment reports success in all the rows, so the roll is always reached and exactly
        // one draw is due.
        f.stub_ret(GAUGE, 0);
        f.put8(F + 271, r.stat);
        f.put16(F + 180, 9);
        f.c.r[4] = F;
        f.run(r.entry);
        EXPECT_EQ(f.draws(), 1);
        EXPECT_EQ(f.get8(F + 263), r.mode);
        // Clearing +180 is checked for the summons alone.
        if (r.entry == 0x0608F1BC) {
            EXPECT_EQ(f.get16(F + 180), 0u);
        }
    }
}

// Mode 45: the countdown +156; at its end the fighter stands and the selector +180 picks the gauge
// move (any other value leaves it standing).
TEST(TvsKindBModes26, DelayedGaugeMove) {
    struct {
        const char *name;
        // The value before the tick. The delay ends when the decremented count is zero or below: 2
        // becomes 1 and goes on waiting, 1 becomes 0 and ends, and 0 becomes -1 and ends too.
        int32_t count;
        int16_t selector;
        bool stands;
        uint32_t move;
    } rows[] = {
        {"counting", 2, 0, false, 0},
        {"selector 0", 1, 0, true, 0x0608F060},
        {"selector 1", 0, 1, true, 0x0608F14A},
        {"selector 2", 1, 2, true, 0x0608F0B4},
        {"selector 3", 1, 3, true, 0x0608F1BC},
        {"selector 4 stands only", 1, 4, true, 0},
        {"selector -1 stands only", 1, -1, true, 0},
    };
    // Listed in selector order, 0 to 3, which is not address order. The order has no effect on the
    // check, as the log is filtered by address.
    const std::vector<uint32_t> moves = {0x0608F060, 0x0608F14A, 0x0608F0B4, 0x0608F1BC};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(STAND);
        for (uint32_t a : moves) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put32(F + 156, (uint32_t)r.count);
        f.put16(F + 180, (uint16_t)r.selector);
        f.c.r[4] = F;
        f.run(0x0608F23C);
        // The decremented count is stored even on the tick that ends the delay, so a count of 0
        // leaves 0xFFFFFFFF behind.
        EXPECT_EQ(f.get32(F + 156), (uint32_t)(r.count - 1));
        std::vector<uint32_t> want;
        // Standing comes before the gauge move. In the other order the stand would follow the
        // move's own action and mode.
        if (r.stands) want.push_back(STAND);
        if (r.move) want.push_back(r.move);
        std::vector<uint32_t> all = moves;
        all.push_back(STAND);
        EXPECT_EQ(called(f, all), want);
    }
}

// Mode 26, the fan: one effect on every even timer tick of frames 1 and 2, at the angle 416 - 64 x the
// counter (1024 - a facing left), 40.0 ahead and 48.0 up plus the fan offset; the counter wraps after
// five; the animation's end stands (after the effect of the same frame).
TEST(TvsKindBModes26, Fan) {
    struct {
        const char *name;
        uint8_t frame, facing, end;
        int16_t timer, counter;
        bool fires;
        // Counter 0 gives 416 and counter 1 gives 352. Counter 4 gives 160, mirrored to 864 when
        // facing left, after which the counter goes from 5 back to 0. Rows that do not fire leave
        // this field unused.
        uint32_t angle;
        int16_t counter_after;
    } rows[] = {
        {"frame 1, counter 0", 1, 0, 0, 0, 0, true, 416, 1},
        {"frame 2 facing left, counter 4", 2, 1, 0, 2, 4, true, 1024 - 160, 0},
        {"odd tick", 1, 0, 0, 1, 2, false, 0, 2},
        {"frame 3", 3, 0, 0, 0, 2, false, 0, 2},
        {"last frame fires, then stands", 2, 0, 1, 0, 1, true, 352, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        // Fixed results replace the real angle functions: 0x40 feeds the horizontal offset and
        // -0x20 the vertical one. Different sizes and signs make a swapped pair or a wrong sign
        // visible in the position.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x40; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xFFFFFFE0u; });
        for (uint32_t a : {SPAWN, k0::F_060082B4, STAND}) f.stub(a);
        f.put8(F + 87, r.frame);
        f.put8(F + 88, r.end);
        f.put8(F + 187, r.facing);
        f.put16(F + 84, (uint16_t)r.timer);
        f.put16(F + 180, (uint16_t)r.counter);
        f.put16(F + 164, 0x100);
        f.put16(F + 166, 0x100);
        // The vertical scale is 0x200, twice the horizontal 0x100. That doubles the 48.0 rise to
        // 96.0 (0x600000) and the vertical fan offset from 0x20 to 0x40, so using the wrong scale
        // for either axis fails.
        f.put16(F + 168, 0x200);
        f.put16(F + 174, 5);
        f.put32(F + 124, 0x01000000);
        f.put32(F + 128, 0x00800000);
        f.put32(F + 132, 0x00300000);
        f.c.r[4] = F;
        f.run(0x0608F2C8);
        std::vector<uint32_t> want;
        if (r.fires) want = {k0::F_06009764, SPAWN, k0::F_060082B4};
        if (r.end) want.push_back(STAND);
        EXPECT_EQ(called(f, {k0::F_06009764, SPAWN, k0::F_060082B4, STAND}), want);
        EXPECT_EQ((int16_t)f.get16(F + 180), r.counter_after);
        if (!r.fires) continue;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_06009764) {
                // Angles count 1024 to the turn, so the comparison is modulo 1024 and a negative
                // equivalent passes as well.
                EXPECT_EQ(c.r[4] & 0x3FF, r.angle);
            }
        // Facing left (1) puts the effect at a smaller x, facing right at a larger one. The fan
        // offset from the stub is added unmirrored, because the mirroring is already in the angle.
        const int32_t dir = r.facing ? 1 : -1;
        // x - dir x 0x100 x 10240 + (0x40 x 0x100 / 256) x 16; y - 0x200 x 0x3000 - (-0x20 x 0x200 / 256) x
        // 16
        EXPECT_EQ((int32_t)f.get32(REQUEST + 4), 0x01000000 - dir * 0x280000 + 0x40 * 16);
        EXPECT_EQ((int32_t)f.get32(REQUEST + 8), 0x00800000 - 0x600000 + 0x40 * 16);
        EXPECT_EQ(f.get32(REQUEST + 12), 0x00300000u);
        EXPECT_EQ(f.get32(REQUEST + 16), 0x200u);
        EXPECT_EQ(f.get32(REQUEST + 20), 0x100u);
        EXPECT_EQ(f.get16(REQUEST + 42), 0x200u);
        // One more than the 5 seeded in the fighter's +174.
        EXPECT_EQ(f.get16(REQUEST + 46), 6u);
        EXPECT_EQ(f.get16(REQUEST + 50), 0x1890u);
        EXPECT_EQ(f.get8(REQUEST + 52), 22u);
        EXPECT_EQ(f.get8(REQUEST + 54), 1u);
        EXPECT_EQ(f.get8(REQUEST + 55), r.facing);
    }
}

// Modes 27 to 29, the shots: the shot object's run, its place and fields by mode, the effect at the
// shot (modes 27 and 29), mode 28's random spread drawn before the run; no free run spawns nothing and
// plays nothing; the jumps' endings (a new jump on 0x10 with +278 first, then the landing).
TEST(TvsKindBModes26, Shots) {
    constexpr uint32_t NEW_JUMP = 0x0606C0A6, LANDING = 0x0606C190;
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        uint16_t pressed;
        uint8_t jumps;
        // Heights are negative above the ground line, which is seeded as 0 in +120. A y of
        // -0x100000 is 16.0 up and keeps the jump going, while 0 lets the jumping mode reach its
        // ending.
        int32_t y;
        bool run_free;
        bool shot, effect;
        uint8_t mode;
        uint32_t colour;
        int32_t ahead, up;
        uint32_t vx, accel;
        uint32_t ending;
    } rows[] = {
        {"27 on a press", 0x0608F46C, 3, 4, 0, 0, true, true, true, 52, 0x0090, 0x400000, 0x340000, 0, 0x4000,
         0},
        {"27 without a press", 0x0608F46C, 3, 1, 0, 0, true, false, false, 0, 0, 0, 0, 0, 0, 0},
        {"27 on frame 2", 0x0608F46C, 2, 4, 0, 0, true, false, false, 0, 0, 0, 0, 0, 0, 0},
        {"27 with no free run", 0x0608F46C, 3, 4, 0, 0, false, false, false, 0, 0, 0, 0, 0, 0, 0},
        {"28 on frame 2", 0x0608F646, 2, 0, 0, -0x100000, true, true, false, 51, 0x1890, 0x140000, 0x340000,
         0x20000, 0, 0},
        {"28 no run, landing", 0x0608F646, 2, 0, 0, 0, false, false, false, 0, 0, 0, 0, 0, 0, LANDING},
        {"28 new jump before landing", 0x0608F646, 1, 0x10, 1, 0, true, false, false, 0, 0, 0, 0, 0, 0,
         NEW_JUMP},
        {"28 0x10 without jumps lands", 0x0608F646, 1, 0x10, 0, 0, true, false, false, 0, 0, 0, 0, 0, 0,
         LANDING},
        {"29 on a press", 0x0608F840, 3, 4, 0, -0x100000, true, true, true, 52, 0x0090, 0x1E0000, 0xC0000, 0,
         0x4000, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        // Just mode 28 draws a random number, so the other modes get an empty script.
        const bool stream = r.entry == 0x0608F646;
        if (stream)
            f.random_script({0x0000C123});
        else
            f.random_script({});
        f.stub_ret(k0::F_060094F4, 3);
        // The request for a run of objects is checked in full, including the 3 that the previous
        // stub returns and that is expected in r6. A result of 0 means that no run is free.
        f.stub(k0::F_06009478, [&r](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(c.r[7], 0x0607CABAu);
            c.r[0] = r.run_free ? SHOT : 0;
        });
        for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u, 0x06070904u,
                           SPAWN, k0::F_060082B4, STAND, NEW_JUMP, LANDING})
            f.stub(a);
        // Filling the object with 0xAA makes the zero checks meaningful: a field that the mode
        // forgot to set would read as 0xAA bytes.
        f.fill(SHOT, SHOT + 320, 0xAA);
        f.put8(F + 87, r.frame);
        f.put16(F + 420, r.pressed);
        f.put8(F + 278, r.jumps);
        // All the rows face left, so the distance ahead is subtracted from the fighter's x below.
        f.put8(F + 187, 1);
        f.put16(F + 164, 0x100);
        f.put16(F + 166, 0x100);
        f.put16(F + 168, 0x100);
        f.put16(F + 174, 3);
        f.put8(F + 259, 5);
        f.put8(F + 261, 6);
        f.put32(F + 124, 0x01000000);
        f.put32(F + 128, (uint32_t)r.y);
        f.put32(F + 132, 0x00200000);
        f.put32(F + 120, 0);
        f.c.r[4] = F;
        f.run(r.entry);
        // The draw is expected on frame 2 even in the row without a free run, which pins it before
        // the allocation. Moving it after would shift the random sequence whenever the objects run
        // out.
        EXPECT_EQ(f.draws(), stream && r.frame == 2 ? 1 : 0);
        EXPECT_EQ(called(f, {0x06070904u}).size(), r.shot ? 1u : 0u);
        EXPECT_EQ(called(f, {k0::F_060082B4}).size(), r.shot ? 1u : 0u);
        EXPECT_EQ(called(f, {SPAWN}).size(), r.effect ? 1u : 0u);
        EXPECT_EQ(called(f, {NEW_JUMP, LANDING}),
                  r.ending ? std::vector<uint32_t>{r.ending} : std::vector<uint32_t>{});
        if (!r.shot) continue;
        // Read back after the run instead of taken from the row, so the shot is compared with the
        // place where the mode leaves the fighter.
        const int32_t y = (int32_t)f.get32(F + 128);
        EXPECT_EQ(f.get8(SHOT + 86), 22u);
        EXPECT_EQ(f.get8(SHOT + 263), r.mode);
        EXPECT_EQ(f.get16(SHOT + 160), r.colour);
        EXPECT_EQ((int32_t)f.get32(SHOT + 124), (int32_t)f.get32(F + 124) - r.ahead);
        EXPECT_EQ((int32_t)f.get32(SHOT + 128), y - r.up);
        EXPECT_EQ(f.get32(SHOT + 132), 0x00200000u);
        EXPECT_EQ(f.get32(SHOT + 144), 0u);
        std::vector<uint32_t> set_up;
        for (const call_rec &c : f.calls)
            for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u})
                if (c.addr == a) set_up.push_back(c.r[4] - SHOT);
        // The set-up helpers must be called in this order, each on its own part of the shot
        // object; the numbers are byte offsets from its start.
        EXPECT_EQ(set_up, (std::vector<uint32_t>{0, 76, 100, 120, 196}));
        EXPECT_EQ(f.get32(SHOT + 136), r.vx);
        // The spread runs from -0x4000 to 0x3FFF. Bit 15 is set in the scripted draw to show that
        // it is masked off.
        EXPECT_EQ(f.get32(SHOT + 140), stream ? 0x123u : 0u);  // (0xC123 & 0x7FFF) - 0x4000
        for (uint32_t off : {148u, 152u, 156u}) EXPECT_EQ(f.get32(SHOT + off), r.accel) << "+" << off;
        EXPECT_EQ(f.get8(SHOT + 187), 1u);
        EXPECT_EQ(f.get16(SHOT + 174), 4u);
        EXPECT_EQ(f.get16(SHOT + 164), 0x200u);
        EXPECT_EQ(f.get16(SHOT + 182), 0x20u);
        EXPECT_EQ(f.get8(SHOT + 259), 5u);
        EXPECT_EQ(f.get8(SHOT + 261), 6u);
        // The shot keeps the address of the fighter that fired it.
        EXPECT_EQ(f.get32(SHOT + 8), F);
        // Mode 28 requests no effect, so the request block is not examined for it. For the others
        // it must carry the shot's own position.
        if (r.effect) {
            EXPECT_EQ(f.get32(REQUEST + 4), f.get32(SHOT + 124));
            EXPECT_EQ(f.get32(REQUEST + 8), f.get32(SHOT + 128));
            EXPECT_EQ(f.get16(REQUEST + 42), 0x100u);
            EXPECT_EQ(f.get8(REQUEST + 52), 16u);
            EXPECT_EQ(f.get8(REQUEST + 54), 0u);
            EXPECT_EQ(f.get16(REQUEST + 50), 0x1890u);
            EXPECT_EQ(f.get16(REQUEST + 46), 4u);
        }
    }
}

}  // namespace
