// Fighter kind D8DF8 played by the computer, at TVS.BIN's addresses: the controller task (normal and
// close-range play, the end), the move decision (action rules, depth lanes, distance bands, the
// 1-in-4 hop, the uncorrected commands) and the close-range routine, with TVS.BIN's frame (R14..R8 and
// PR kept) and its draws through the absolute value.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs the computer player's three routines one at a time in scripted surroundings. The controller
// test stubs the decision and the close-range routine and checks which of them each state, action
// and nearest opponent reaches; the later tests run those two for real, mostly through run_cpu,
// with positions, gauge and random draws taken from a cpu row. Results are read from the fighter's
// three pad words, its command slots and the recorded calls. Record, fighter and opponent sit
// 0x200 bytes apart, so the fighter's offsets up to 422 stay clear of the opponent.
constexpr uint32_t REC = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x400;
constexpr uint32_t CONTROLLER = 0x0609895A, DECISION = 0x06098AB0, CLOSE = 0x06098F96;
constexpr uint32_t RESTART = 0x0606DAC0, PICK = 0x060701C2, ROAM = 0x0606DBDE, NEAREST = 0x0606FEF8,
                   GUARD = 0x0606E0C8, CHANCE = 0x06070428, FACE = 0x060703CE;
// HOLD is a byte of memory that the controller test sets, not a routine; the other four are call
// targets.
constexpr uint32_t RANDOM = 0x06012336, ABS = 0x0601BBBC, DIVIDE = 0x0601B6A0, FREE = 0x060093FA,
                   HOLD = 0x0601DD73;
// Put in the pad words beforehand; a row that expects it says the routine left that word alone,
// which differs from writing 0.
constexpr uint16_t KEPT = 0xFFFF;
// 128.0, as coordinates carry 16 fraction bits; y grows downward, so a fighter in the air has a
// smaller y than this.
constexpr uint32_t FLOOR = 0x800000;

std::vector<uint32_t> addrs(const guest_fixture &f, bool with_kernel = true) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls)
        if (with_kernel || (r.addr != RANDOM && r.addr != ABS && r.addr != DIVIDE)) v.push_back(r.addr);
    return v;
}

// The pad words are cleared except in the two rows with the hold byte set. The state then follows
// the action: 16 turns into 17 in action 56, even with nobody near; 17 stays in actions 60 and 160
// and falls back to 16 in 39 and 159.
TEST(TvsKindD8df8Cpu, Controller) {
    struct {
        const char *name;
        // own_run goes to the fighter's +0. 3 equals the value put at record +24; the first row
        // has 0 there and is freed although the hold byte is set.
        uint16_t state, own_run;
        uint8_t action, hold;
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool cleared;
    } rows[] = {
        {"freed while waiting", 0, 0, 16, 1, 0, {FREE}, 49, false},
        {"held frame", 16, 3, 16, 1, OP, {}, 16, false},
        {"normal play, nobody near", 16, 3, 56, 0, 0, {ROAM, NEAREST}, 17, true},
        {"normal play into action 56", 16, 3, 56, 0, OP, {ROAM, NEAREST, DECISION, GUARD}, 17, true},
        {"normal play", 16, 3, 60, 0, OP, {ROAM, NEAREST, DECISION, GUARD}, 16, true},
        {"close range in action 60", 17, 3, 60, 0, OP, {NEAREST, CLOSE}, 17, true},
        {"close range, action 39", 17, 3, 39, 0, 0, {NEAREST}, 16, true},
        {"close range, action 159", 17, 3, 159, 0, OP, {NEAREST, CLOSE}, 16, true},
        {"close range, action 160", 17, 3, 160, 0, OP, {NEAREST, CLOSE}, 17, true},
        {"state 48", 48, 3, 16, 0, 0, {FREE}, 49, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(RESTART);
        f.stub_ret(PICK, OP);
        f.stub_ret(RANDOM, 0);
        f.stub_ret(NEAREST, r.nearest);
        for (uint32_t a : {ROAM, DECISION, GUARD, CLOSE, FREE})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], REC); });
        f.put16(REC + 2, r.state);
        f.put32(REC + 8, ME);
        f.put32(REC + 12, OP);
        f.put16(REC + 24, 3);
        f.put16(ME + 0, r.own_run);
        f.put16(ME + 2, 1);
        f.put8(ME + 86, r.action);
        for (uint32_t w : {418u, 420u, 422u}) f.put16(ME + w, KEPT);
        f.put8(HOLD, r.hold);
        f.c.r[4] = REC;
        f.run(CONTROLLER);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get16(REC + 2), r.state_after);
        for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(f.get16(ME + w), r.cleared ? 0u : KEPT) << "+" << w;
    }
}

// One run of the decision or the close-range routine: the fighter at x 16.0 (a few distances to the
// right of it, or to the left), the draws scripted; the kernel's absolute value and division real.
struct cpu {
    const char *name;
    uint32_t entry = DECISION;
    // Returned by the CHANCE stub. 1 lets the rules go on; 0 and 0x100 both stop them, so the low
    // byte decides and not the whole register.
    uint32_t chance = 1;
    int32_t dx = 0, dy = 0, dz = 0;  // the opponent minus the fighter
    bool own_air = false, opp_air = false;
    uint32_t z = 0;  // the fighter's depth
    uint8_t action = 16, facing = 0;
    // In the close-range rows 10 of 48 gives only 0x0020 without asking the chance, while 12, a
    // quarter of 48, goes on.
    int16_t gauge = 100, gauge_max = 48;
    uint32_t vz = 0;
    // In these rows a draw that passes a 1-in-n rule is a multiple of n: 0x20 passes 1 in 32, 1
    // fails. Each failed draw leads on to a later rule, and the list must be exactly as long as
    // the number of draws made.
    std::vector<uint32_t> draws = {};
    int direct = 0;  // draws tested without the absolute value (the 1-in-4 hop draw)
    uint16_t held = KEPT, pressed = KEPT, pad3 = KEPT;
    std::vector<int> slots = {};
    bool chance_run = true, turned = false;
};

void run_cpu(const cpu &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&tvs_module);
    auto values = std::make_shared<std::vector<uint32_t>>(r.draws);
    auto drawn = std::make_shared<int>(0);
    f.stub(RANDOM, [values, drawn](sh2_ctx &c) {
        // A draw past the script gives 0xFFFF, which is odd and so no multiple of 4, 16 or 32; the
        // count still rises, and the check of drawn fails.
        c.r[0] = (size_t)*drawn < values->size() ? (*values)[*drawn] : 0xFFFFu;
        ++*drawn;
    });
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // The dividend comes in R1 and the divisor in R0, where the quotient replaces it; signed,
    // truncated toward zero.
    f.stub(DIVIDE, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    const uint32_t chance = r.chance;
    f.stub(CHANCE, [chance](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], ME);
        c.r[0] = chance;
    });
    f.stub(FACE, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], ME);
        EXPECT_EQ(c.r[5], OP);
    });
    // 256.0, so the leftmost opponent in the rows, at dx -200.0, still has a positive x of 56.0.
    const uint32_t x = 0x1000000;
    f.put32(REC + 8, ME);
    f.put32(REC + 16, OP);
    f.put32(ME + 124, x);
    f.put32(OP + 124, x + (uint32_t)r.dx);
    f.put32(ME + 120, FLOOR);
    const uint32_t own_y = r.own_air ? FLOOR - 0x400000 : FLOOR, opp_y = own_y + (uint32_t)r.dy;
    f.put32(ME + 128, own_y);
    f.put32(OP + 128, opp_y);
    // The opponent's ground height is derived from its own y, not from FLOOR: equal means
    // standing, 16.0 lower means in the air, whatever dy is.
    f.put32(OP + 120, r.opp_air ? opp_y + 0x100000 : opp_y);
    f.put32(ME + 132, r.z);
    f.put32(OP + 132, r.z + (uint32_t)r.dz);
    f.put32(ME + 144, r.vz);
    f.put8(ME + 86, r.action);
    f.put8(ME + 187, r.facing);
    f.put16(ME + 246, (uint16_t)r.gauge);
    f.put16(ME + 248, (uint16_t)r.gauge_max);
    // Must come before the close-range line below, which replaces the held marker; bits or-ed into
    // 0xFFFF would not show.
    for (uint32_t w : {418u, 420u, 422u}) f.put16(ME + w, KEPT);
    if (r.entry == CLOSE) f.put16(ME + 418, 0);  // the controller cleared it; the bits are or-ed in
    f.c.r[4] = REC;
    f.run(r.entry);
    EXPECT_EQ(gt_hex(f.get16(ME + 418)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(f.get16(ME + 420)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(f.get16(ME + 422)), gt_hex(r.pad3));
    for (int s = 0; s < 24; ++s) {
        bool want = false;
        for (int w : r.slots) want |= w == s;
        EXPECT_EQ(f.get8(ME + 290 + 4 * s), want ? 1u : 0u) << "slot " << s;
    }
    int turns = 0, chances = 0, abs_calls = 0, randoms = 0;
    for (const call_rec &c : f.calls) {
        turns += c.addr == FACE;
        chances += c.addr == CHANCE;
        abs_calls += c.addr == ABS;
        randoms += c.addr == RANDOM;
    }
    EXPECT_EQ(turns, r.turned ? 1 : 0);
    EXPECT_EQ(chances, r.chance_run ? 1 : 0);
    EXPECT_EQ(*drawn, (int)r.draws.size());
    // The distances, and every draw but the 1-in-4 hop, pass through the absolute value.
    const int distance_abs =
        r.entry == CLOSE && r.held == 0x0020 && r.pressed == KEPT && !r.chance_run ? 0 : 3;
    // The hop row makes four draws, one of them direct: 3 distances + 4 - 1 = 6 calls. The
    // low-gauge close-range row ends before a distance is taken and expects 0.
    EXPECT_EQ(abs_calls, distance_abs + randoms - r.direct);
}

// Three of the action rows act before the chance is asked; action 57 at 150.0 falls through to it.
// At dx 200.0, an opponent to the right with facing 0 gives slot 10, one to the left with facing 1
// slot 11; the third pad word becomes 1 at depth 96.0, 2 at depth 0 and stays untouched at 48.0.
TEST(TvsKindD8df8Cpu, Decision) {
    const cpu rows[] = {
        {.name = "action 57, dx 200.0: charge on",
         .dx = 0xC80000,
         .action = 57,
         .held = 4,
         .chance_run = false},
        {.name = "action 57, dx 150.0: chance fails", .chance = 0x100, .dx = 0x960000, .action = 57},
        {.name = "action 218, opponent lower",
         .dy = 0x10000,
         .action = 218,
         .held = 0x0020,
         .chance_run = false},
        {.name = "action 168, behind the opponent's lane",
         .dz = 0x600000,
         .action = 168,
         .vz = 0x100000,
         .held = 0x0010,
         .chance_run = false},
        {.name = "slot 8 at 1 in 32",
         .dx = 0x640000,
         .draws = {0x20},
         .pad3 = 4,
         .slots = {8},
         .turned = true},
        {.name = "dx 200.0 on lane 96.0, facing 0",
         .dx = 0xC80000,
         .z = 0x600000,
         .gauge = 80,
         .draws = {1},
         .pad3 = 1,
         .slots = {10},
         .turned = true},
        {.name = "dx 200.0 on lane 0, facing 1",
         .dx = -0xC80000,
         .facing = 1,
         .draws = {1},
         .pad3 = 2,
         .slots = {11},
         .turned = true},
        {.name = "dx 200.0 at depth 48.0",
         .dx = 0xC80000,
         .z = 0x300000,
         .draws = {1},
         .slots = {10},
         .turned = true},
        {.name = "dz 16.0 is the same lane, dx 100.0",
         .dx = 0x640000,
         .dz = 0x100000,
         .draws = {1, 1},
         .held = 0x0020,
         .pressed = 4,
         .turned = true},
        {.name = "dx 128.0", .dx = 0x800000, .draws = {1, 1}, .held = 0, .pressed = 1, .turned = true},
        {.name = "dx 300.0, the hop", .dx = 0x12C0000, .draws = {1, 1, 1, 0x10}, .direct = 1, .held = 0x0090},
        {.name = "command 16 uncorrected",
         .dx = 0x300000,
         .dy = 0x900000,
         .own_air = true,
         .draws = {1, 1, 0x30},
         .pad3 = 1,
         .slots = {16}},
        {.name = "opponent in the air, close: slot 4",
         .dx = 0x300000,
         .dy = -0x300000,
         .opp_air = true,
         .draws = {1, 1},
         .slots = {4},
         .turned = true},
    };
    for (const auto &r : rows) run_cpu(r);
}

// The later rules, each reached past failed draws.
TEST(TvsKindD8df8Cpu, DecisionBands) {
    // The number of draws tells how deep a row gets. At 288.0 five failed draws, the hop and slot
    // 12 among them, end at the toward press, while at 512.0 the fourth draw already starts slot
    // 12 and none is spent on the hop. A dz of 32.0 is another lane, where 16.0 in the test above
    // is still the same one.
    const cpu rows[] = {
        {.name = "far and low gauge: charge", .dx = 0xC80000, .gauge = 63, .held = 4},
        {.name = "both in the air, the opponent higher: slot 12",
         .dx = 0x300000,
         .dy = -0x300000,
         .own_air = true,
         .opp_air = true,
         .draws = {1, 1},
         .pad3 = 1,
         .slots = {12},
         .turned = true},
        {.name = "beyond 256.0: press 0x0004 at 1 in 32",
         .dx = 0x1200000,
         .draws = {1, 0x20},
         .held = 0,
         .pressed = 4,
         .turned = true},
        {.name = "288.0, no hop, no slot 12: toward press",
         .dx = 0x1200000,
         .draws = {1, 1, 1, 1, 1},
         .direct = 1,
         .held = 0x0080,
         .pressed = 4,
         .turned = true},
        {.name = "above, dy 208.0: low press",
         .dx = 0x300000,
         .dy = 0xD00000,
         .own_air = true,
         .draws = {1, 1, 1, 1},
         .held = 0x0020,
         .pressed = 4,
         .turned = true},
        {.name = "toward press at 1 in 32",
         .dx = 0x640000,
         .draws = {1, 0x40},
         .held = 0x0080,
         .pressed = 1,
         .turned = true},
        {.name = "other lane, low press at 1 in 16",
         .dx = 0x640000,
         .dz = 0x200000,
         .draws = {1, 1, 0x10},
         .held = 0x0020,
         .pressed = 4,
         .turned = true},
        {.name = "dx 512.0: slot 12 at 1 in 16",
         .dx = 0x2000000,
         .draws = {1, 1, 1, 0x10},
         .pad3 = 4,
         .slots = {12},
         .turned = true},
        {.name = "below 64.0: toward press",
         .dx = 0x300000,
         .draws = {1, 1},
         .held = 0x0080,
         .pressed = 4,
         .turned = true},
        {.name = "opponent in the air, dx 100.0",
         .dx = 0x640000,
         .dy = -0x300000,
         .opp_air = true,
         .draws = {1, 1},
         .held = 0x0080,
         .pressed = 4,
         .turned = true},
        {.name = "above, dx 112.0: slot 16 with 0x0004",
         .dx = 0x700000,
         .dy = 0x900000,
         .own_air = true,
         .draws = {1, 1, 0x20},
         .pad3 = 4,
         .slots = {16}},
        {.name = "above, dx 112.0, dy 160.0: low press",
         .dx = 0x700000,
         .dy = 0xA00000,
         .own_air = true,
         .draws = {1, 1, 1},
         .held = 0x0020,
         .pressed = 1,
         .turned = true},
        {.name = "above, close: press 0x0004",
         .dx = 0x300000,
         .dy = 0x300000,
         .own_air = true,
         .draws = {1, 1},
         .held = 0,
         .pressed = 4,
         .turned = true},
    };
    for (const auto &r : rows) run_cpu(r);
}

// The held bits follow the distance: with the opponent to the right, 256.0 gives 0x0080, toward
// it, and 80.0 gives 0x0040, away; exactly 96.0 gives neither. A chance of 0 leaves the bits
// standing, as in the gauge 12 row; past it, the near and middle rows end with held 0 and a button
// pressed.
TEST(TvsKindD8df8Cpu, CloseRange) {
    const cpu rows[] = {
        {.name = "gauge 10 of 48", .entry = CLOSE, .gauge = 10, .held = 0x0020, .chance_run = false},
        {.name = "gauge 12 of 48: the bits and the chance",
         .entry = CLOSE,
         .chance = 0,
         .dx = 0x100000,
         .dy = 0x100000,
         .gauge = 12,
         .held = 0x0040 | 0x0010},
        {.name = "dx 96.0 exactly, dz 16.0 exactly",
         .entry = CLOSE,
         .dx = 0x600000,
         .dy = 0x700000,
         .dz = 0x100000,
         .held = 0},
        {.name = "near: 0x0001 and the turn",
         .entry = CLOSE,
         .dx = 0x300000,
         .dy = 0x100000,
         .held = 0,
         .pressed = 1,
         .turned = true},
        {.name = "middle: 1 in 16",
         .entry = CLOSE,
         .dx = 0xA00000,
         .dy = 0x100000,
         .draws = {0x10},
         .held = 0,
         .pressed = 4,
         .turned = true},
        {.name = "far: nothing", .entry = CLOSE, .dx = 0x1000000, .dy = 0x700000, .held = 0x0080},
        {.name = "action 222 near",
         .entry = CLOSE,
         .dx = 0x500000,
         .dy = 0x700000,
         .action = 222,
         .held = 0x0040,
         .pressed = 4},
    };
    for (const auto &r : rows) run_cpu(r);
}

// The frame TVS.BIN's copy keeps: R8..R14 and PR pushed in that order, the toward bit and the depth
// distance in the two longs below them, all of it gone again on the return.
TEST(TvsKindD8df8Cpu, DecisionFrame) {
    guest_fixture f(&tvs_module);
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    const uint32_t sp = f.c.r[15];
    // The checks run inside this stub because the frame exists only while the decision is active.
    f.stub(CHANCE, [&f, sp](sh2_ctx &c) {
        // Seven registers and PR take 32 bytes, the two locals 8 more. R14 is pushed first and so
        // sits highest.
        EXPECT_EQ(c.r[15], sp - 40);
        EXPECT_EQ(f.get32(sp - 4), GT_CANARY + 14);
        EXPECT_EQ(f.get32(sp - 28), GT_CANARY + 8);
        EXPECT_EQ(f.get32(sp - 32), SH2_SENTINEL_PR);
        // The opponent is 128.0 to the left here, so the toward bit is 0x0040.
        EXPECT_EQ(f.get32(sp - 40), 0x40u);
        EXPECT_EQ(f.get32(sp - 36), 0x200000u);
        // A failed chance ends the decision before any draw, so RANDOM needs no stub, and the four
        // calls counted at the end are three absolute values and this one.
        c.r[0] = 0;
    });
    f.put32(REC + 8, ME);
    f.put32(REC + 16, OP);
    f.put32(ME + 124, 0x1000000);
    f.put32(OP + 124, 0x0800000);
    f.put32(OP + 132, 0x200000);
    f.c.r[4] = REC;
    f.run(DECISION);
    EXPECT_EQ(f.calls.size(), 4u);
}

}  // namespace
