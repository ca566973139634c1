// Fighter kind D8FF8 played by the computer, at TVS.BIN's addresses: the controller task (its states,
// the re-target timer, the order of the three pad writers, the end) and the move decision (the depth
// lane, the distance bands, slot 10 or 11 by the side the opponent is on, the facing correction).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_unit.h"

namespace {

// The three records lie 0x200 bytes apart. The highest offset the tests use in one is +422, a
// halfword ending at +424, so they don't overlap; a field past +511 would land in the next record.
constexpr uint32_t REC = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x400;
constexpr uint32_t CONTROLLER = 0x0609B138, DECISION = 0x0609B270;
constexpr uint32_t RESTART = 0x0606DAC0, PICK = 0x060701C2, ROAM = 0x0606DBDE, NEAREST = 0x0606FEF8,
                   GUARD = 0x0606E0C8, CHANCE = 0x06070428, FACE = 0x060703CE;
// HOLD is a byte of guest memory that the test sets, unlike the other three addresses here, which
// are routines.
constexpr uint32_t RANDOM = 0x06012336, ABS = 0x0601BBBC, FREE = 0x060093FA, HOLD = 0x0601DD73;
// Preset in the pad words so that a word the routine cleared to 0 can be told from one it never
// wrote.
constexpr uint16_t KEPT = 0xFFFF;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

TEST(TvsKindD8ff8Cpu, Controller) {
    // Each row gives the state before one controller step, then the calls in exact order and the
    // state after. The freed row also sets `hold`, which puts the test for a freed fighter ahead
    // of the held-frame test. With the timer at 0, the drawn 0x0412 passes the mask 0x04FF
    // unchanged, so the timer restarts at 1042.
    struct {
        const char *name;
        uint16_t state, own_run, own_state;
        int16_t timer;
        uint8_t hold;
        // What NEAREST returns. With 0 the step ends after that call; with a record, DECISION and
        // GUARD follow.
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
        // True when the step zeroes the three pad words, false when they must still hold KEPT.
        bool cleared;
    } rows[] = {
        {"waiting", 0, 3, 0, 7, 0, 0, {}, 0, 7, true},
        {"fighter up: stands", 0, 3, 1, 7, 0, 0, {RESTART}, 16, 0, true},
        {"fighter freed while waiting", 0, 0, 0, 7, 1, 0, {FREE}, 49, 7, false},
        {"fighter ending", 16, 3, 2, 7, 0, 0, {FREE}, 49, 7, false},
        {"held frame", 16, 3, 1, 7, 1, OP, {}, 16, 7, false},
        {"timer runs, nobody near", 16, 3, 1, 5, 0, 0, {ROAM, NEAREST}, 16, 4, true},
        {"timer out: new target, decide, guard",
         16,
         3,
         1,
         0,
         0,
         OP,
         {PICK, RANDOM, ROAM, NEAREST, DECISION, GUARD},
         16,
         0x0412 & 0x04FF,
         true},
        {"state 48", 48, 3, 1, 7, 0, 0, {FREE}, 49, 7, true},
        {"state 49", 49, 3, 1, 7, 0, 0, {FREE}, 49, 7, true},
        {"state 5", 5, 3, 1, 7, 0, 0, {}, 5, 7, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(RESTART, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], ME); });
        f.stub_ret(PICK, OP);
        f.stub_ret(RANDOM, 0x0412);
        f.stub_ret(NEAREST, r.nearest);
        // DECISION is replaced here, so this test covers only when the controller calls it;
        // `run_decide` below runs the real routine.
        for (uint32_t a : {ROAM, DECISION, GUARD, FREE})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], REC); });
        f.put16(REC + 2, r.state);
        f.put32(REC + 8, ME);
        f.put32(REC + 12, OP);
        f.put16(REC + 24, (uint16_t)r.timer);
        f.put16(ME + 0, r.own_run);
        f.put16(ME + 2, r.own_state);
        // Values the stand-up must replace: 40 becomes 16, 9 becomes 2, and the two longs 5 and 6
        // become 0. Presets equal to the results would prove nothing.
        f.put8(ME + 86, 40);
        f.put8(ME + 263, 9);
        f.put32(ME + 136, 5);
        f.put32(ME + 140, 6);
        for (uint32_t w : {418u, 420u, 422u}) f.put16(ME + w, KEPT);
        f.put8(HOLD, r.hold);
        f.c.r[4] = REC;
        f.run(CONTROLLER);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.get16(REC + 2), r.state_after);
        EXPECT_EQ((int16_t)f.get16(REC + 24), r.timer_after);
        for (uint32_t w : {418u, 420u, 422u}) EXPECT_EQ(f.get16(ME + w), r.cleared ? 0u : KEPT) << "+" << w;
        // Going from state 0 to 16 is the stand-up, the one transition that resets these fighter
        // fields.
        if (r.state_after == 16 && r.state == 0) {
            EXPECT_EQ(f.get8(ME + 86), 16u);
            EXPECT_EQ(f.get8(ME + 263), 2u);
            EXPECT_EQ(f.get32(ME + 136), 0u);
            EXPECT_EQ(f.get32(ME + 140), 0u);
        }
        // The result is kept at +16 even when it is 0. Rows that never reach NEAREST, such as the
        // held frame, skip this check.
        for (uint32_t a : r.calls)
            if (a == NEAREST) {
                EXPECT_EQ(f.get32(REC + 16), r.nearest);
            }
    }
}

// One decision from the head: the chance test, the distances, then the outcome. The draws of the
// kernel's generator are scripted; the opponent is dx to the right unless `left`.
struct decide {
    // Rows name their fields with designated initializers, which C++ requires in declaration
    // order, so reordering these members breaks the rows. The defaults describe a decision that
    // leaves the pads alone, marks no slot and does not turn.
    const char *name;
    uint32_t chance = 1;
    // Distances are 16.16 fixed point: 0x3C0000 is 60.0. A dz of 0x100000 is exactly 16.0 and
    // still the same lane, while 0x100001 is one unit beyond it.
    int32_t dx = 0, dy = 0, dz = 0;
    bool left = false, own_air = false, opp_air = false;
    int16_t gauge = 0;
    uint8_t facing = 0;
    std::vector<uint32_t> draws = {};
    // Expected words at +418, +420 and +422. In the held word 0x0080 goes with an opponent on the
    // right and 0x0040 with one on the left, so the mid band jump gives 0x0090 or 0x0050, with
    // 0x0010 common to both.
    uint16_t held = KEPT, pressed = KEPT, pad3 = KEPT;
    std::vector<int> slots = {};
    bool turned = false;
};

void run_decide(const decide &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&tvs_module);
    // The stub's lambda captures copies of these pointers, so it shares the script and the counter
    // with the check at the end.
    auto values = std::make_shared<std::vector<uint32_t>>(r.draws);
    auto drawn = std::make_shared<int>(0);
    f.stub(RANDOM, [values, drawn](sh2_ctx &c) {
        // A draw past the end of the script returns 0xFFFF and is still counted, so an unexpected
        // draw shows up in the final count.
        c.r[0] = (size_t)*drawn < values->size() ? (*values)[*drawn] : 0xFFFFu;
        ++*drawn;
    });
    // Negating as unsigned avoids signed overflow: 0x80000000 comes back as itself.
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(CHANCE, r.chance);
    f.stub(FACE, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], ME);
        EXPECT_EQ(c.r[5], OP);
    });
    // x is 256.0, so an opponent 144.0 to the left, the widest dx in the rows, still has a
    // positive position.
    const uint32_t x = 0x1000000, floor = 0x800000;
    f.put32(REC + 8, ME);
    // The opponent goes in at +16, the field where the controller keeps NEAREST's result.
    f.put32(REC + 16, OP);
    f.put32(ME + 124, x);
    f.put32(OP + 124, r.left ? x - (uint32_t)r.dx : x + (uint32_t)r.dx);
    f.put32(ME + 120, floor);
    f.put32(OP + 120, floor);
    // A smaller y is higher. A dy of 0x200000 puts the fighter at 0x600000, 32.0 above the floor;
    // 0x900000 exceeds the floor value and wraps to -16.0. With neither air flag set, `dy` has no
    // effect.
    f.put32(ME + 128, r.own_air ? floor - (uint32_t)r.dy : floor);
    f.put32(OP + 128, r.opp_air ? floor - (uint32_t)r.dy : floor);
    f.put32(ME + 132, 0);
    f.put32(OP + 132, (uint32_t)r.dz);
    f.put16(ME + 246, (uint16_t)r.gauge);
    f.put8(ME + 187, r.facing);
    for (uint32_t w : {418u, 420u, 422u}) f.put16(ME + w, KEPT);
    f.c.r[4] = REC;
    f.run(DECISION);
    EXPECT_EQ(gt_hex(f.get16(ME + 418)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(f.get16(ME + 420)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(f.get16(ME + 422)), gt_hex(r.pad3));
    // Slot marks are bytes 4 apart from +290, so slot 10 is at +330. Checking all 24 also catches
    // a mark on a slot the row does not name.
    for (int s = 0; s < 24; ++s) {
        bool want = false;
        for (int w : r.slots) want |= w == s;
        EXPECT_EQ(f.get8(ME + 290 + 4 * s), want ? 1u : 0u) << "slot " << s;
    }
    int turns = 0;
    for (const call_rec &c : f.calls) turns += c.addr == FACE;
    EXPECT_EQ(turns, r.turned ? 1 : 0);
    // The count must match exactly, so a branch that skips a scripted draw fails too, even if the
    // pads come out right.
    EXPECT_EQ(*drawn, (int)r.draws.size());
}

TEST(TvsKindD8ff8Cpu, Decision) {
    // In the same lane with both on the floor, the first draw's low bit picks the odd or even
    // choice and dx picks the band. Some bands take a second draw: at 100.0, {1, 0} marks slot 15
    // and {0, 0} marks slot 10 or 11. The gauge rows fix a limit: 129 allows slot 8, 128 does
    // nothing and draws nothing.
    const decide rows[] = {
        {.name = "chance fails", .chance = 0, .dx = 0x3C0000},
        {.name = "chance low byte 0", .chance = 0x100, .dx = 0x3C0000},
        {.name = "dz 16.0: same lane, dx 60.0 odd",
         .chance = 1,
         .dx = 0x3C0000,
         .dz = 0x100000,
         .draws = {1},
         .held = 0,
         .pressed = 1,
         .turned = true},
        {.name = "dz above 16.0: slot 8",
         .chance = 1,
         .dx = 0x800000,
         .dz = 0x100001,
         .gauge = 129,
         .draws = {0},
         .pad3 = 0x1000,
         .slots = {8}},
        {.name = "dz above 16.0, gauge 128", .chance = 1, .dx = 0x800000, .dz = 0x100001, .gauge = 128},
        {.name = "mid band jump", .chance = 1, .dx = 0x900000, .draws = {0}, .held = 0x0090},
        {.name = "mid band jump, opponent left",
         .chance = 1,
         .dx = 0x900000,
         .left = true,
         .draws = {0},
         .held = 0x0050},
        {.name = "odd, below 56.0",
         .chance = 1,
         .dx = 0x370000,
         .draws = {1},
         .held = 0x0080,
         .pressed = 4,
         .turned = true},
        {.name = "odd, 80.0",
         .chance = 1,
         .dx = 0x500000,
         .left = true,
         .draws = {1},
         .held = 0x0040,
         .pressed = 1,
         .turned = true},
        {.name = "odd, 100.0: slot 15 by facing",
         .chance = 1,
         .dx = 0x640000,
         .facing = 1,
         .draws = {1, 0},
         .pad3 = 1,
         .slots = {15}},
        {.name = "even, 60.0: slot 20 by facing",
         .chance = 1,
         .dx = 0x3C0000,
         .draws = {0, 0},
         .pad3 = 4,
         .slots = {20}},
        {.name = "even, 50.0: low press",
         .chance = 1,
         .dx = 0x320000,
         .draws = {0, 1},
         .held = 0x0020,
         .pressed = 1,
         .turned = true},
        {.name = "even, 100.0: slot 10, opponent right",
         .chance = 1,
         .dx = 0x640000,
         .facing = 1,
         .draws = {0, 0},
         .pad3 = 0,
         .slots = {10}},
        {.name = "even, 100.0: slot 11, opponent left",
         .chance = 1,
         .dx = 0x640000,
         .left = true,
         .facing = 0,
         .draws = {0, 0},
         .pad3 = 0,
         .slots = {11}},
        {.name = "opponent in the air, close: slot 8 with 0x0001",
         .chance = 1,
         .dx = 0x300000,
         .dy = 0x200000,
         .opp_air = true,
         .pad3 = 1,
         .slots = {8},
         .turned = true},
        {.name = "own higher, close: low press",
         .chance = 1,
         .dx = 0x200000,
         .dy = 0x200000,
         .own_air = true,
         .held = 0x0020,
         .pressed = 1,
         .turned = true},
        {.name = "own higher, dx 128.0: no chance",
         .chance = 1,
         .dx = 0x800000,
         .dy = 0x900000,
         .own_air = true},
    };
    for (const auto &r : rows) run_decide(r);
}

// A listed entry between the body's points resumes its step: 0609B160 inside the controller's frame
// (R14 the record, R13 its fighter, R12 = 0) runs the freed-run test on: a live fighter in a held frame keeps
// its pads.
TEST(TvsKindD8ff8Cpu, ResumedEntry) {
    expect_interpreted({0x0609B160});
}

}  // namespace
