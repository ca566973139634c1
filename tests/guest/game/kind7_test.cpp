// The spell-casting kind's parameter block, action setters and first motion routines, run from GAME.BIN's
// table under GAME.BIN's map; the engine services, the spawners and the kernel stand in as stubs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Tests address the actor's fields as A plus an offset. The setup helpers fill 440 bytes from
// here, so a field read from +440 on would not be covered by them.
constexpr uint32_t A = GT_SCRATCH;  // the actor
// REQ is the request block whose fields the tests read back after a flash or dust call. The game
// reuses this one block for each effect, so it holds only the latest request. BLOCK is the address
// that the actor's +208 has to hold.
constexpr uint32_t REQ = 0x060978D0, BLOCK = 0x06093F8C;
constexpr uint32_t RESET = 0x0606C5F0, CLEAR = 0x0606C612, CARRY = 0x0606C62E, FACING = 0x0606C66E,
                   SPEND = 0x0606D428, HEALTH = 0x0606D3CC, SOUND = 0x060082B4, RANDOM = 0x06012336,
                   ABS = 0x0601BBBC, DIV = 0x0601B6A0, REM = 0x0601B7A4, UREM = 0x0601B86C, SIN = 0x06009764,
                   COS = 0x06009772, RECORDS = 0x060094F4, ALLOC = 0x06009478, STATS = 0x0606F434,
                   FLASH = 0x06077FFC, DUST = 0x0607862C, STAND = 0x0606AA00, AIR_JUMP = 0x0606ABD6,
                   LANDING = 0x0606ACC0, SHOT_HANDLER = 0x0607B5EA;
// The order matters: ShotModes pairs these entries with the blocks at +0, +76, +100, +120 and +196
// of a new shot.
const uint32_t RESETS[5] = {0x0606CCFC, 0x0606CD04, 0x0606CD3A, 0x0606CD5C, 0x0606CDB8};
constexpr uint32_t TASK = 0x060C4000;  // the run the allocator hands out

// The kernel's arithmetic as the guest has it (sign of the dividend, truncation toward zero), a sine
// table of distinct values, and every engine service as a recorder.
void services(guest_fixture &f) {
    // The divisor arrives in r0 and the dividend in r1, and the result replaces r0. A zero divisor
    // answers 0, because the host's own division by zero would be undefined.
    f.stub(REM, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(DIV, [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(UREM, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    // The negation is done unsigned, so 0x80000000 maps to itself instead of overflowing a signed
    // value.
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // The two stubs use different bases so that swapped sine and cosine show up in the results.
    // Angle 416 gives 1416 here and -2584 from the cosine below.
    f.stub(SIN, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(1000 + (c.r[4] & 1023)); });
    f.stub(COS, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(-3000 + (int)(c.r[4] & 1023)); });
    // The answer 3 is a marker: ShotModes expects it again in r6 of the allocator call.
    f.stub_ret(RECORDS, 3);
    f.stub(ALLOC, [](sh2_ctx &c) { c.r[0] = TASK; });
    // These only record the call. SPEND and HEALTH are not in the list because their answer
    // decides whether a setter goes on, so the tests that reach them stub them separately.
    for (uint32_t a : {RESET, CLEAR, CARRY, FACING, SOUND, STATS, FLASH, DUST, STAND, AIR_JUMP, LANDING})
        f.stub(a);
    for (uint32_t a : RESETS) f.stub(a);
}

// Builds a resting actor for the motion routines: floor at +120, position at +124, +128 and +132,
// and 8.8 scales of 1.0 at +164, +166 and +168. The final write puts the actor in r4, where the
// routines take it.
void actor(guest_fixture &f, uint8_t facing = 0) {
    // Step, timer, speeds, pressed buttons and jumps left all start from 0, so a test sets only
    // the fields its case depends on.
    f.fill(A, A + 440, 0);
    f.put32(A + 120, 0x00800000);
    f.put32(A + 124, 0x01000000);
    f.put32(A + 128, 0x00400000);
    f.put32(A + 132, 0x00030000);
    f.put16(A + 164, 0x0100);
    f.put16(A + 166, 0x0100);
    f.put16(A + 168, 0x0100);
    // The value 40 comes back as 41 in shots and sparks, and unchanged in the sound calls and the
    // landing dust.
    f.put16(A + 174, 40);
    f.put8(A + 187, facing);
    f.put8(A + 259, 7);
    f.put8(A + 261, 9);
    f.c.r[4] = A;
}

// The calls of a run without the kernel's arithmetic, the tables and the random generator.
std::vector<call_rec> services_called(const guest_fixture &f) {
    std::vector<call_rec> v;
    for (auto &k : f.calls) {
        bool s = false;
        // RANDOM is dropped here too, so a test that cares about draws must look at f.calls or
        // f.draws() instead.
        for (uint32_t a : {REM, DIV, UREM, ABS, SIN, COS, RANDOM}) s = s || k.addr == a;
        if (!s) v.push_back(k);
    }
    return v;
}
std::vector<uint32_t> targets(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (auto &k : services_called(f)) v.push_back(k.addr);
    return v;
}

// ---- The parameter block and the setters.

struct write {
    // An offset from the actor and the expected value. Width 2 is compared as 16 bits and any
    // other width as 32 bits.
    uint16_t off;
    uint8_t width;
    uint32_t value;
};
struct setter {
    uint32_t entry;
    // The complete call list in order, not a subset: a missing, extra or swapped call fails the
    // comparison.
    std::vector<uint32_t> calls;
    uint8_t action, mode;
    std::vector<write> writes;  // besides +86, +263 and +272
};
// The rows hold for the state busy() leaves and for a random value of 0. That is why 0x0608DBE4
// shows mode 36 and 0x0608DCEC mode 40; RolledModes covers their other outcomes.
const setter SETTERS[] = {
    {0x0608D832, {RESET, CLEAR}, 23, 19, {{136, 4, 0x40000}, {212, 4, 0}}},
    {0x0608D864, {RESET, CLEAR}, 24, 21, {{136, 4, 0xFFFC0000}, {140, 4, 0xFFFD0000}, {152, 4, 0x4000}}},
    {0x0608D89E, {RESET, CLEAR}, 184, 2, {{128, 4, 0x00800000}, {212, 4, 0}}},
    {0x0608D8D2, {RESET, CLEAR}, 54, 45, {}},
    {0x0608D8FA, {CARRY, RESET, CLEAR, FACING}, 160, 26, {{180, 2, 0}}},
    {0x0608D930, {CARRY, RESET, CLEAR, FACING}, 161, 27, {{180, 2, 0}}},
    {0x0608D998, {RESET, CLEAR}, 176, 28, {{136, 4, 0xFFFE0000}, {140, 4, 0xFFFE0000}, {152, 4, 0x00012345}}},
    {0x0608D9D4, {RESET}, 177, 29, {}},
    {0x0608D9F6,
     {CARRY, RESET, CLEAR},
     216,
     30,
     {{136, 4, 0x50000}, {140, 4, 0xFFFB0000}, {148, 4, 0xFFFFC000}, {152, 4, 0x4000}}},
    {0x0608DA3C,
     {CARRY, RESET, CLEAR},
     217,
     30,
     {{136, 4, 0x80000}, {140, 4, 0xFFF80000}, {148, 4, 0xFFFFC000}, {152, 4, 0x3800}}},
    {0x0608DA82, {RESET, CLEAR}, 218, 2, {{212, 4, 0}}},
    {0x0608DAE4, {HEALTH, RESET, CLEAR}, 219, 32, {{212, 4, 0}}},
    {0x0608DB30, {RESET, CLEAR}, 224, 33, {{212, 4, 0}, {180, 2, 0}}},
    {0x0608DB60, {RESET, CLEAR}, 225, 33, {{212, 4, 0}, {180, 2, 0}}},
    {0x0608DB90, {SPEND, RESET, CLEAR}, 222, 35, {}},
    {0x0608DBE4, {SPEND, RESET, CLEAR, SOUND}, 221, 36, {{212, 4, 0}}},
    {0x0608DC7A, {SPEND, RESET, CLEAR, SOUND}, 223, 39, {{212, 4, 0}}},
    {0x0608DCEC, {SPEND, RESET, CLEAR, SOUND}, 221, 40, {{212, 4, 0}, {180, 2, 0}}},
};

void busy(guest_fixture &f) {
    // A non-zero pattern makes a cleared field differ from an untouched one: a setter that should
    // write 0 to +212 must really replace 0x77777777.
    f.fill(A, A + 440, 0x77);
    f.put32(A + 120, 0x00800000);
    // Kept different from the floor at +120, so the setter at 0x0608D89E has to change the height
    // to 0x00800000 to pass.
    f.put32(A + 128, 0x00200000);
    f.put32(A + 208, BLOCK);
    // A value planted in the parameter block. The row for 0x0608D998 expects 0x00012345 in +152,
    // which shows that the setter reads it from the block and does not use a constant.
    f.put32(BLOCK + 20, 0x00012345);
    // With this stat at 0, the roll in 0x0608DBE4 ends in mode 36 whatever the random value is.
    f.put8(A + 271, 0);
    f.c.r[4] = A;
}

TEST(Kind7, ParameterBlock) {
    guest_fixture f(&game_module);
    busy(f);
    f.run(0x0608D824);
    EXPECT_EQ(gt_hex(f.get32(A + 208)), gt_hex(BLOCK));
    EXPECT_EQ(f.get16(A + 164), 0x0100u);
    EXPECT_TRUE(f.calls.empty());
    // The ranges exclude their end, so just the two bytes of +164 and the four of +208 may change.
    f.expect_ram_only({{A + 164, A + 166}, {A + 208, A + 212}});
}

TEST(Kind7, EverySetter) {
    for (const setter &s : SETTERS) {
        SCOPED_TRACE(gt_hex(s.entry) + " action " + std::to_string(s.action));
        // A new fixture for each row keeps memory and the call log of one setter out of the next
        // one's checks.
        guest_fixture f(&game_module);
        busy(f);
        services(f);
        // Answer 0 accepts the payment. The stub also ruins r4, as a real callee may, so a setter
        // that does not reload the actor before RESET passes 0x0BAD0004 and fails the r4 check
        // below.
        for (uint32_t a : {SPEND, HEALTH}) f.stub(a, [](sh2_ctx &c) { c.r[0] = 0, c.r[4] = 0x0BAD0004; });
        f.random_script({0});
        f.run(s.entry);
        // This must stop the test on a mismatch, because the checks below read the last call of
        // the list.
        ASSERT_EQ(targets(f), s.calls);
        for (auto &k : f.calls)
            if (k.addr == CARRY || k.addr == RESET || k.addr == CLEAR || k.addr == FACING) {
                EXPECT_EQ(k.r[4], A);
            }
        EXPECT_EQ(f.get8(A + 86), s.action);
        EXPECT_EQ(f.get8(A + 263), s.mode);
        EXPECT_EQ(f.get8(A + 272), 0u);
        // Starts with the three bytes common to the setters, and the loop adds the row's own
        // fields. A write outside this list fails expect_ram_only.
        std::vector<ram_range> allowed{{A + 86, A + 87}, {A + 263, A + 264}, {A + 272, A + 273}};
        for (const write &w : s.writes) {
            EXPECT_EQ(gt_hex(w.width == 2 ? f.get16(A + w.off) : f.get32(A + w.off)), gt_hex(w.value))
                << "+" << w.off;
            allowed.push_back({A + w.off, A + w.off + w.width});
        }
        f.expect_ram_only(allowed);
        // A called routine would find a return address inside the setter in PR. In a tail jump PR
        // still holds the value the run began with, so FACING returns straight to the test.
        if (s.calls.back() == FACING) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
        }
        if (s.entry == 0x0608DC7A) {
            EXPECT_EQ(f.calls.back().r[4], 129u);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
        }
    }
}

// Costs: fixed, or a sixteenth of the health maximum and an eighth of the points maximum (signed,
// toward zero). A refusal returns the low byte of the answer and touches nothing.
TEST(Kind7, PaidSettersCostAndRefusal) {
    // Worked costs: 100 / 16 gives 6, 300 / 8 gives 37 and 15 / 16 gives 0. The negative rows tell
    // division from an arithmetic shift: -20 / 16 and -9 / 8 both give -1, where a shift would
    // give -2.
    struct {
        uint32_t entry, spend;
        int16_t maximum;  // +244 for the health setter, +248 for the other
        uint32_t cost;
    } rows[] = {
        {0x0608DB90, SPEND, 0, 32},
        {0x0608DC7A, SPEND, 0, 64},
        {0x0608DCEC, SPEND, 0, 64},
        {0x0608DAE4, HEALTH, 100, 6},
        {0x0608DAE4, HEALTH, -20, 0xFFFFFFFF},
        {0x0608DAE4, HEALTH, 15, 0},
        {0x0608DBE4, SPEND, 300, 37},
        {0x0608DBE4, SPEND, -9, 0xFFFFFFFF},
    };
    for (auto &r : rows) {
        // 0x101 is a refusal with a bit above the low byte, so the r0 check for 1 proves that just
        // the low byte is returned.
        for (uint32_t answer : {0x0u, 0x101u}) {
            SCOPED_TRACE(gt_hex(r.entry) + " max " + std::to_string(r.maximum) + " answer " + gt_hex(answer));
            guest_fixture f(&game_module);
            busy(f);
            services(f);
            // Both maxima get the row's value. For the fixed prices it is 0, so a cost of 32 or 64
            // cannot have come from a maximum.
            f.put16(A + 244, (uint16_t)r.maximum);
            f.put16(A + 248, (uint16_t)r.maximum);
            f.stub_ret(r.spend, answer);
            f.random_script({0});
            f.run(r.entry);
            ASSERT_GE(f.calls.size(), 1u);
            // Payment has to be the first call. If RESET or CLEAR came before it, a refused move
            // would already have disturbed the action in progress.
            EXPECT_EQ(f.calls[0].addr, r.spend);
            EXPECT_EQ(f.calls[0].r[4], A);
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(r.cost));
            if (answer) {
                EXPECT_EQ(f.calls.size(), 1u) << "no sound, no roll";
                EXPECT_EQ(f.c.r[0], 1u);
                f.expect_ram_only(std::vector<ram_range>{});
            } else {
                EXPECT_NE(f.get8(A + 86), 0x77u);
            }
        }
    }
}

TEST(Kind7, RolledModes) {
    // For 0x0608DBE4, r is the low five bits of the random value: 0x20 counts as 0 and 0x123 as 3.
    // The rows fit mode 38 below a third of the stat, 37 below the stat and 36 otherwise. With
    // stat 96 the third is 32, so even r 31 gives 38. For 0x0608DCEC the remainder by 3 picks mode
    // 40, 42 or 41; 0xFFFFFFFF leaves 0 unsigned but -1 signed.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t stat;
        uint32_t random, mode;
    } rows[] = {
        {"stat 3, r 0", 0x0608DBE4, 3, 0x20, 38},
        {"stat 3, r 1", 0x0608DBE4, 3, 1, 37},
        {"stat 3, r 2", 0x0608DBE4, 3, 2, 37},
        {"stat 3, r 3", 0x0608DBE4, 3, 0x123, 36},
        {"stat 0 always 36", 0x0608DBE4, 0, 0, 36},
        {"stat 96, r 31", 0x0608DBE4, 96, 0x1F, 38},
        {"stat 200, r 31: unsigned stat", 0x0608DBE4, 200, 0x1F, 38},
        {"remainder 0", 0x0608DCEC, 0, 3, 40},
        {"remainder 1", 0x0608DCEC, 0, 4, 42},
        {"remainder 2", 0x0608DCEC, 0, 5, 41},
        {"unsigned remainder", 0x0608DCEC, 0, 0xFFFFFFFF, 40},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        busy(f);
        services(f);
        f.stub_ret(SPEND, 0);
        // Written after busy(), which sets the same byte to 0.
        f.put8(A + 271, r.stat);
        f.random_script({r.random});
        f.run(r.entry);
        EXPECT_EQ(f.get8(A + 263), r.mode);
        for (auto &k : f.calls)
            if (k.addr == SOUND) {
                EXPECT_EQ(k.r[4], r.entry == 0x0608DBE4 ? 130u : 126u);
            }
    }
}

// ---- The motion routines.

TEST(Kind7, CountdownIntoAPaidMove) {
    // Listed by selector value, which is not address order: selector 1 leads to 0x0608DC7A and
    // selector 2 to 0x0608DBE4.
    const uint32_t PAID[4] = {0x0608DB90, 0x0608DC7A, 0x0608DBE4, 0x0608DCEC};
    // The counter drops first and is then tested as signed: 2 becomes 1 and keeps counting, while
    // 1 becomes 0 and ends the wait. 0 and 0xFFFFFFF0 also end it. Selectors outside 0 to 3 must
    // leave the actor standing without starting a move.
    struct {
        const char *name;
        uint32_t count;
        int16_t selector;
        std::vector<uint32_t> want;
    } rows[] = {
        {"counting", 2, 0, {}},
        {"from 1, selector 0", 1, 0, {STAND, PAID[0]}},
        {"from 0, selector 1", 0, 1, {STAND, PAID[1]}},
        {"negative, selector 2", 0xFFFFFFF0, 2, {STAND, PAID[2]}},
        {"selector 3", 1, 3, {STAND, PAID[3]}},
        {"selector 4: standing only", 1, 4, {STAND}},
        {"selector -1: standing only", 1, -1, {STAND}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        services(f);
        // The paid setters are stubbed so that the test sees only which one is chosen, without
        // their payment and resets.
        for (uint32_t a : PAID) f.stub(a);
        f.put32(A + 156, r.count);
        f.put16(A + 180, (uint16_t)r.selector);
        f.run(0x0608DD6C);
        EXPECT_EQ(targets(f), r.want);
        EXPECT_EQ(f.get32(A + 156), r.count - 1);
        if (r.want.size() == 2) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR) << "a tail jump";
        }
    }
}

// The fan: the shot's angle by +180 and the facing, its place and speeds, and the counter's wrap.
TEST(Kind7, FanOfShots) {
    // The angle is 416 - 64 * counter, so counter 4 gives 160 and counter -2 gives 544. Facing 1
    // mirrors it as 1024 - angle: counter 1 gives 352, then 672. The next counter is (counter + 1)
    // % 5 with the sign of the dividend, so -2 goes to -1. Shots need step 1 or 2 and an even
    // timer.
    struct {
        const char *name;
        uint8_t step, facing;
        int16_t timer, counter;
        bool fires;
        uint32_t angle;
        int16_t next;
    } rows[] = {
        {"step 1, counter 0", 1, 0, 0, 0, true, 416, 1},
        {"step 2, counter 4 wraps", 2, 0, 2, 4, true, 160, 0},
        {"facing 1 mirrors", 1, 1, 0, 1, true, 672, 2},
        {"timer -2 is even", 2, 0, -2, 3, true, 224, 4},
        {"odd timer", 1, 0, 1, 0, false, 0, 0},
        {"timer -1 is odd", 1, 0, -1, 0, false, 0, 0},
        {"step 3", 3, 0, 0, 0, false, 0, 0},
        {"step 0", 0, 0, 0, 0, false, 0, 0},
        {"counter -2: remainder -1", 1, 0, 0, -2, true, 544, -1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, r.facing);
        services(f);
        f.put8(A + 87, r.step);
        f.put16(A + 84, (uint16_t)r.timer);
        f.put16(A + 180, (uint16_t)r.counter);
        // The three scales differ, so a routine that takes the wrong one for X, Y or size gives a
        // wrong number.
        f.put16(A + 166, 0x0200);  // a = 2.0
        f.put16(A + 168, 0x0100);
        f.put16(A + 164, 0x0120);
        f.run(0x0608DDF8);
        std::vector<uint32_t> want;
        if (r.fires) want = {FLASH, SOUND};
        ASSERT_EQ(targets(f), want);
        if (!r.fires) {
            // A frame without a shot must leave the counter alone as well, or the fan would skip
            // angles.
            f.expect_ram_only(std::vector<ram_range>{});
            continue;
        }
        // d is -1 for facing 0 and +1 for facing 1. S and C repeat the stub formulas without the
        // mask, which works because the angles in the table stay below 1024.
        int32_t S = 1000 + (int32_t)r.angle, C = -3000 + (int32_t)r.angle, d = 2 * r.facing - 1;
        // First row: 0x200 * 0x2800 adds 0x500000, and 16 * (1416 * 512 / 256) adds 0xB100, so X
        // is 0x0150B100.
        EXPECT_EQ(gt_hex(f.get32(REQ + 4)),
                  gt_hex((uint32_t)(0x01000000 - d * 0x200 * 0x2800 + 16 * ((S * 0x200) / 256))));
        // First row: 0x100 * 0x3000 lifts the shot by 0x300000, and the negative cosine -2584 adds
        // 16 * 2584 = 0xA180, so the height is 0x0010A180.
        EXPECT_EQ(gt_hex(f.get32(REQ + 8)),
                  gt_hex((uint32_t)(0x00400000 - 0x100 * 0x3000 - 16 * ((C * 0x100) / 256))));
        EXPECT_EQ(gt_hex(f.get32(REQ + 12)), gt_hex(0x00030000u));
        EXPECT_EQ(gt_hex(f.get32(REQ + 16)), gt_hex((uint32_t)(8 * S < 0 ? -8 * S : 8 * S)));
        EXPECT_EQ(gt_hex(f.get32(REQ + 20)), gt_hex((uint32_t)(-8 * C)));
        // Twice the actor's 0x0120 at +164, not one of the axis scales.
        EXPECT_EQ(f.get16(REQ + 42), 0x240u);
        EXPECT_EQ(f.get8(REQ + 52), 22u);
        EXPECT_EQ(f.get8(REQ + 54), 1u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1890u);
        EXPECT_EQ(f.get8(REQ + 55), r.facing);
        EXPECT_EQ(f.get16(REQ + 46), 41u);
        EXPECT_EQ(f.calls.back().r[4], 40u);
        EXPECT_EQ((int16_t)f.get16(A + 180), r.next);
        f.expect_ram_only({{REQ + 4, REQ + 56}, {A + 180, A + 182}});
    }
}

TEST(Kind7, GroundModesEndOnTheAnimationEnd) {
    // The three ground routines share this exit. Step 0 and the odd timer keep shots and sparks
    // out, so the flag at +88 alone causes the one call to STAND.
    for (uint32_t entry : {0x0608DDF8u, 0x0608DF9Cu, 0x0608E5B8u}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f(&game_module);
        actor(f);
        services(f);
        f.put8(A + 88, 1);
        f.put16(A + 84, 1);
        f.run(entry);
        ASSERT_EQ(targets(f), std::vector<uint32_t>{STAND});
        EXPECT_EQ(f.calls.back().r[4], A);
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
    }
}

// The three shot modes: when each fires, the shot's fields, the flash, a full table, and the air end.
TEST(Kind7, ShotModes) {
    // front and up are distances multiplied by the actor's 8.8 scales: 0x4000 at scale 2.0 gives
    // 0x800000, or 128 units in 16.16. accel is expected in three fields of the shot: +148, +152
    // and +156.
    struct mode_row {
        uint32_t entry;
        uint8_t step;
        bool air, stream;
        uint8_t mode;
        uint16_t colour;
        uint32_t front, up, speed, accel;
    } modes[] = {
        {0x0608DF9C, 3, false, false, 52, 0x0090, 0x4000, 0x3400, 0, 0x4000},
        {0x0608E176, 2, true, true, 51, 0x1890, 0x1400, 0x3400, 0x20000, 0},
        {0x0608E370, 3, true, false, 52, 0x0090, 0x1E00, 0x0C00, 0, 0x4000},
    };
    for (auto &k : modes) {
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(gt_hex(k.entry) + " facing " + std::to_string(facing));
            guest_fixture f(&game_module);
            actor(f, facing);
            services(f);
            f.put8(A + 87, k.step);
            f.put16(A + 84, 2);
            // The stream mode gets no button and must still fire on its even timer. The other two
            // need the press of 4.
            f.put16(A + 420, k.stream ? 0 : 4);
            // The ground mode gets the same speeds as the air modes but must not move, which the
            // expected x and y below check.
            f.put32(A + 136, 0x10000);
            f.put32(A + 140, 0x20000);
            f.put32(A + 152, 0x1000);
            f.put16(A + 166, 0x0200);
            f.put16(A + 168, 0x0080);
            f.put16(A + 164, 0x0110);
            f.put16(TASK + 164, 0);
            // Stale bytes in the request block. The zeros expected in +16 to +36 pass only if the
            // routine writes them itself.
            f.fill(REQ + 16, REQ + 40, 0x55);
            f.put8(REQ + 55, 0x55);
            f.random_script({0x12345});
            f.run(k.entry);
            int32_t d = 2 * facing - 1;
            // Facing decides the sign of the horizontal move: the speed 0x10000 is added for
            // facing 0 and subtracted for facing 1.
            uint32_t x = k.air ? (facing ? 0x00FF0000u : 0x01010000u) : 0x01000000u;
            // The acceleration joins the speed before the move: 0x20000 + 0x1000 is added to
            // 0x00400000, giving 0x00421000.
            uint32_t y = k.air ? 0x00421000u : 0x00400000u;
            EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(x));
            EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(y));
            // The record count comes before the allocation because it is one of its arguments. The
            // resets, stats and sound follow only once a shot exists, and the stream mode ends
            // without a flash.
            std::vector<uint32_t> want{RECORDS,   ALLOC,     RESETS[0], RESETS[1], RESETS[2],
                                       RESETS[3], RESETS[4], STATS,     SOUND};
            if (!k.stream) want.push_back(FLASH);
            ASSERT_EQ(targets(f), want);
            // The fixed indexes below rely on this filtered list, because arithmetic and random
            // calls in between would shift them.
            const auto cs = services_called(f);
            EXPECT_EQ(cs[0].r[4], 320u);
            EXPECT_EQ(cs[1].r[4], 176u);
            EXPECT_EQ(cs[1].r[5], 528u);
            EXPECT_EQ(cs[1].r[7], SHOT_HANDLER);
            EXPECT_EQ(cs[1].r[6], 3u) << "the record count";
            const uint32_t blocks[5] = {0, 76, 100, 120, 196};
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(cs[2 + i].r[4], TASK + blocks[i]);
            }
            EXPECT_EQ(f.get8(TASK + 186), 0u);
            EXPECT_EQ(f.get8(TASK + 86), 22u);
            EXPECT_EQ(f.get8(TASK + 263), k.mode);
            EXPECT_EQ(f.get16(TASK + 160), k.colour);
            // Measured from the actor's position after this frame's move. For 0x0608DF9C with
            // facing 0 the shot starts at 0x01000000 + 0x800000 = 0x01800000.
            EXPECT_EQ(gt_hex(f.get32(TASK + 124)), gt_hex(x - (uint32_t)(d * 0x200) * k.front));
            EXPECT_EQ(gt_hex(f.get32(TASK + 128)), gt_hex(y - 0x80 * k.up));
            EXPECT_EQ(gt_hex(f.get32(TASK + 136)), gt_hex(k.speed));
            // The stream's vertical speed is the low part of the random value less 0x4000: 0x12345
            // gives 0x2345 - 0x4000, which is negative and so points upward.
            EXPECT_EQ(gt_hex(f.get32(TASK + 140)), gt_hex(k.stream ? 0x2345u - 0x4000u : 0u));
            for (uint32_t off : {148u, 152u, 156u}) {
                EXPECT_EQ(gt_hex(f.get32(TASK + off)), gt_hex(k.accel)) << off;
            }
            EXPECT_EQ(f.get8(TASK + 187), facing);
            EXPECT_EQ(f.get16(TASK + 174), 41u);
            EXPECT_EQ(f.get16(TASK + 164), 0x220u);
            EXPECT_EQ(f.get16(TASK + 182), 32u);
            EXPECT_EQ(f.get8(TASK + 259), 7u);
            EXPECT_EQ(f.get8(TASK + 261), 9u);
            // The shot keeps a link back to the actor that fired it.
            EXPECT_EQ(gt_hex(f.get32(TASK + 8)), gt_hex(A));
            EXPECT_EQ(cs[7].r[4], A);
            EXPECT_EQ(cs[7].r[5], TASK);
            EXPECT_EQ(cs[8].r[4], 40u);
            if (!k.stream) {
                EXPECT_EQ(gt_hex(f.get32(REQ + 4)), gt_hex(f.get32(TASK + 124)));
                EXPECT_EQ(f.get16(REQ + 42), 0x110u) << "the shot's scale halved";
                EXPECT_EQ(f.get8(REQ + 52), 16u);
                EXPECT_EQ(f.get16(REQ + 50), (uint32_t)(k.colour | 0x1800));
                EXPECT_EQ(f.get16(REQ + 46), 41u);
                EXPECT_EQ(f.get8(REQ + 55), facing);
                for (uint32_t off = 16; off <= 36; off += 4) {
                    EXPECT_EQ(f.get32(REQ + off), 0u) << off;
                }
            }
        }
    }
}

TEST(Kind7, ShotModesHoldFire) {
    // The cases break one firing condition at a time: 0x0608DF9C and 0x0608E370 need step 3 and
    // button 4, the stream needs step 2 and an even timer. In the last two rows the conditions
    // hold but no task is free, so the resets, stats, sound and flash must all stay away.
    struct {
        const char *name;
        uint32_t entry;
        uint8_t step;
        uint16_t pressed;
        int16_t timer;
        bool alloc_fails;
        std::vector<uint32_t> want;
    } rows[] = {
        {"press in step 2", 0x0608DF9C, 2, 4, 0, false, {}},
        {"no press", 0x0608E370, 3, 1, 0, false, {}},
        {"stream, odd timer", 0x0608E176, 2, 0, -3, false, {}},
        {"stream, step 3", 0x0608E176, 3, 0, 0, false, {}},
        {"full table: the drift is still drawn", 0x0608E176, 2, 0, 0, true, {RECORDS, ALLOC}},
        {"full table: no flash", 0x0608DF9C, 3, 4, 0, true, {RECORDS, ALLOC}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        services(f);
        // Replaces the allocator from services(), so it has to come after that call.
        if (r.alloc_fails) f.stub_ret(ALLOC, 0);
        f.put8(A + 87, r.step);
        f.put16(A + 84, (uint16_t)r.timer);
        f.put16(A + 420, r.pressed);
        f.random_script({5});
        f.run(r.entry);
        EXPECT_EQ(targets(f), r.want);
        bool drew = false;
        for (auto &k : f.calls) drew = drew || k.addr == RANDOM;
        // The stream draws its drift before it knows whether a shot was allocated. Moving the draw
        // behind that test would change the random sequence for whatever draws next.
        EXPECT_EQ(drew, r.alloc_fails && r.entry == 0x0608E176);
    }
}

// The air end: a newly pressed 0x10 with jumps left wins over the landing; the landing counts from the
// floor on (>=), after this frame's move.
TEST(Kind7, AirEnd) {
    struct {
        // Gravity is 0 here, so the move is exactly 0x10000: 0x007F0000 becomes 0x00800000, equal
        // to the floor, and that already lands. Button 0x10 counts only while +278 is not 0.
        const char *name;
        uint16_t pressed;
        uint8_t jumps;
        uint32_t height;
        std::vector<uint32_t> want;
    } rows[] = {
        {"in the air", 0, 0, 0x00700000, {}},
        {"reaches the floor by the move", 0, 0, 0x007F0000, {LANDING}},
        {"jump wins", 0x10, 1, 0x00900000, {AIR_JUMP}},
        {"no jumps left: lands", 0x10, 0, 0x00900000, {LANDING}},
        {"jump in the air", 0x10, 2, 0x00100000, {AIR_JUMP}},
    };
    for (uint32_t entry : {0x0608E176u, 0x0608E370u}) {
        for (auto &r : rows) {
            SCOPED_TRACE(gt_hex(entry) + " " + r.name);
            guest_fixture f(&game_module);
            actor(f);
            services(f);
            f.put16(A + 420, r.pressed);
            f.put8(A + 278, r.jumps);
            f.put32(A + 128, r.height);
            f.put32(A + 140, 0x10000);
            f.run(entry);
            EXPECT_EQ(targets(f), r.want);
            if (!r.want.empty()) {
                EXPECT_EQ(f.calls.back().r[4], A);
                EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
            }
        }
    }
}

// The leap: the sparks of each pattern on even timer values, the hop after step 2 and its landing.
TEST(Kind7, LeapSparks) {
    struct {
        const char *name;
        uint8_t pattern, facing;
        int16_t timer;
        int ox, oy;  // before the jitter; 0, 0: no spark
    } rows[] = {
        {"201", 201, 0, 0, -24, 32}, {"202 facing 1", 202, 1, 2, 8, 38}, {"203", 203, 0, -2, 30, 58},
        {"204", 204, 1, 0, 20, 82},  {"200: none", 200, 0, 0, 0, 0},     {"odd timer", 201, 0, 1, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f, r.facing);
        services(f);
        f.put8(A + 91, r.pattern);
        f.put16(A + 84, (uint16_t)r.timer);
        f.put16(A + 164, 0x0180);
        // Marks the landing as already done, the state in which LeapHop's last row expects no
        // movement, so the sparks start from an unchanged position.
        f.put8(A + 282, 1);
        std::vector<std::pair<uint32_t, uint32_t>> seen;
        // The position is copied during each call because both sparks use the same request block,
        // and after the run only the second would be left.
        f.stub(FLASH, [&](sh2_ctx &c) { seen.push_back({f.get32(c.r[4] + 4), f.get32(c.r[4] + 8)}); });
        f.random_script({0x25, 0x3F, 0x00, 0x10});  // jitters 5 - 16, 31 - 16, -16, 0
        f.fill(f.c.r[15] - 64, f.c.r[15], 0x77);    // the pass counter starts from 0, not from the stack
        f.run(0x0608E5B8);
        bool even = r.timer % 2 == 0;
        // The four draws happen on each even timer, even for pattern 200, which makes no spark.
        // The random sequence therefore does not depend on the pattern.
        EXPECT_EQ(f.draws(), even ? 4 : 0);
        if (r.ox == 0) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        ASSERT_EQ(seen.size(), 2u);
        const int jx[2] = {5 - 16, -16}, jy[2] = {15, 0};
        int32_t d = 2 * r.facing - 1;
        for (int i = 0; i < 2; ++i) {
            // Pattern 201, first spark: ox = -11 - 24 = -35 and oy = 15 + 32 = 47. At scale 1.5
            // that is 52.5 units left, to 0x00CB8000, and 70.5 units up, which passes zero and
            // wraps to 0xFFF98000.
            int32_t ox = jx[i] + r.ox, oy = jy[i] + r.oy;
            EXPECT_EQ(gt_hex(seen[i].first), gt_hex((uint32_t)(0x01000000 - ox * d * 0x180 * 256))) << i;
            EXPECT_EQ(gt_hex(seen[i].second), gt_hex((uint32_t)(0x00400000 - oy * 0x180 * 256))) << i;
        }
        EXPECT_EQ(f.get32(REQ + 20), 0x10000u);
        EXPECT_EQ(f.get8(REQ + 52), 22u);
        EXPECT_EQ(f.get8(REQ + 54), 1u);
        EXPECT_EQ(f.get16(REQ + 42), 0x180u);
        EXPECT_EQ(f.get16(REQ + 46), 41u);
        int sounds = 0;
        for (auto &k : f.calls) sounds += k.addr == SOUND && k.r[4] == 40;
        EXPECT_EQ(sounds, 2);
    }
}

TEST(Kind7, LeapHop) {
    // While rising, 0x20000 - 0x4000 leaves 0x1C000, and X moves by that new speed. A speed of
    // 0x2000 overshoots to -0x2000 and is still applied; only a speed already at 0 stays there.
    // While falling, gravity becomes 0x3000 and X stands still although the speed is kept. Passing
    // the floor does not land by itself: +92 must also be set, and then 0x00803000 is pulled back
    // to 0x00800000.
    struct {
        const char *name;
        uint8_t step, landed, held;
        uint32_t speed, accel, vspeed, height;
        uint32_t want_x, want_speed, want_gravity, want_vspeed, want_height;
        bool lands;
    } rows[] = {
        {"step 2 hangs", 2, 0, 0, 0x20000, 0xFFFFC000, 0xFFFF0000, 0x00400000, 0x01000000, 0x20000, 0x1000,
         0xFFFF0000, 0x00400000, false},
        {"rising: speed runs down", 3, 0, 0, 0x20000, 0xFFFFC000, 0xFFFF0000, 0x00400000, 0x0101C000, 0x1C000,
         0x1000, 0xFFFF1000, 0x003F1000, false},
        {"rising, speed spent: held at 0", 3, 0, 0, 0, 0xFFFFC000, 0xFFFF0000, 0x00400000, 0x01000000, 0,
         0x1000, 0xFFFF1000, 0x003F1000, false},
        {"small speed turns back", 3, 0, 0, 0x2000, 0xFFFFC000, 0xFFFF0000, 0x00400000, 0x00FFE000,
         0xFFFFE000, 0x1000, 0xFFFF1000, 0x003F1000, false},
        {"falling: gravity fixed, X still", 4, 0, 0, 0x20000, 0, 0x10000, 0x00400000, 0x01000000, 0x20000,
         0x3000, 0x13000, 0x00413000, false},
        {"below the floor, not held", 4, 0, 0, 0, 0, 0x10000, 0x00800000, 0x01000000, 0, 0x3000, 0x13000,
         0x00813000, false},
        {"lands on a held frame", 4, 0, 0xFF, 0, 0, 0x10000, 0x007F0000, 0x01000000, 0, 0x3000, 0x13000,
         0x00800000, true},
        {"after the landing", 4, 1, 0xFF, 0x20000, 0, 0x10000, 0x00700000, 0x01000000, 0x20000, 0x1000,
         0x10000, 0x00700000, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        actor(f);
        services(f);
        f.put16(A + 84, 1);  // no sparks
        // The hop waits for a step after 2, so the first row keeps its position and speeds
        // although they are set.
        f.put8(A + 87, r.step);
        f.put8(A + 282, r.landed);
        f.put8(A + 92, r.held);
        f.put32(A + 136, r.speed);
        f.put32(A + 148, r.accel);
        f.put32(A + 140, r.vspeed);
        f.put32(A + 152, 0x1000);
        f.put32(A + 128, r.height);
        f.run(0x0608E5B8);
        EXPECT_EQ(gt_hex(f.get32(A + 124)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(r.want_speed));
        EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex(r.want_gravity));
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(r.want_vspeed));
        EXPECT_EQ(gt_hex(f.get32(A + 128)), gt_hex(r.want_height));
        EXPECT_EQ(targets(f), r.lands ? std::vector<uint32_t>{DUST} : std::vector<uint32_t>{});
        if (r.lands) {
            // Landing moves the animation on to step 5 with its timer restarted, and sets +282 so
            // that later frames neither move the actor nor land again.
            EXPECT_EQ(f.get8(A + 87), 5u);
            EXPECT_EQ(f.get16(A + 84), 0u);
            EXPECT_EQ(f.get8(A + 282), 1u);
            // The dust takes the corrected floor height, not the 0x00803000 reached by the move.
            EXPECT_EQ(f.get32(REQ + 8), 0x00800000u);
            EXPECT_EQ(f.get16(REQ + 46), 40u);
            EXPECT_EQ(f.calls.back().r[4], REQ);
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

}  // namespace
