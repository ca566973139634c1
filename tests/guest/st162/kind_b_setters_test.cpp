// Kind B's action setters: the points, the calls, the action, mode and fields of each row; the lane
// change's cycles; the repeats of action 225; action 226.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the routines that put the actor into a new action, and checks the calls they make and the
// fields they write. A setter with a cost first asks the point routine, and a nonzero low byte in
// its answer means refused: no further call is made and the fields stay as they were. Otherwise
// the setter calls RS, in some rows CL after it, and writes the action, its mode and the related
// fields. The tests cover the plain setters, the lane change, the setters that act differently
// during action 225, and entries that first pop a word from the stack.
constexpr uint32_t A = 0x060C1000u;
// PT takes the cost in R5 and answers in R0. RS and CL follow it, in that order, once the points
// are granted.
const uint32_t PT = game::F_0606D428, RS = game::F_0606C5F0, CL = game::F_0606C612;

struct setter_rig {
    guest_fixture f{&st162_module};
    explicit setter_rig(uint32_t points_result = 0) {
        // The fill marks untouched fields: one that still reads 0xEE was never written, while a
        // cleared one reads 0.
        f.fill(A, A + 440, 0xEE);
        f.put8(A + act::ACTION, 16);
        f.stub_ret(PT, points_result);
        f.stub(RS);
        f.stub(CL);
    }
    std::vector<uint32_t> run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) {
            v.push_back(c.addr);
            // Each callee must get the actor in R4, so a setter has to keep or reload it between
            // calls.
            EXPECT_EQ(c.r[4], A);
        }
        return v;
    }
};

// Every setter with a cost is run with three answers from the point routine, then the dashes and
// action 184 are checked on their own because they also set a speed or the height.
TEST(St162KindBSetters, Rows) {
    struct row {
        uint32_t entry, cost;
        bool clears;
        uint8_t action, mode;
        // Whether the setter zeroes CARRY. In the other rows the long must keep its fill.
        bool carry;
    };
    const row rows[] = {
        {st162::F_0609B376, 0, true, 192, 28, true},    {st162::F_0609B3A2, 0, true, 52, 30, true},
        {st162::F_0609B3CE, 0, true, 64, 29, true},     {st162::F_0609B4C2, 16, false, 160, 31, false},
        {st162::F_0609B4F2, 16, false, 161, 32, false}, {st162::F_0609B548, 4, false, 162, 33, false},
        {st162::F_0609B578, 8, false, 163, 34, false},  {st162::F_0609B5A8, 16, false, 168, 35, false},
        {st162::F_0609B5D8, 16, false, 169, 36, false}, {st162::F_0609B608, 16, true, 224, 39, true},
        {st162::F_0609B642, 4, true, 225, 40, true},    {0x0609B720u, 0, true, 53, 41, true},
        {st162::F_0609B74C, 0, true, 216, 42, false},   {0x0609B774u, 0, true, 219, 43, false},
        {st162::F_0609B7B4, 32, true, 220, 44, false},  {st162::F_0609B7EA, 32, true, 221, 45, false},
        {st162::F_0609B820, 32, true, 221, 46, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        for (uint32_t result : {0u, 1u, 0x100u}) {
            SCOPED_TRACE(result);
            setter_rig r(result);
            const auto calls = r.run(w.entry);
            // Only the low byte decides, so 0x100 is granted like 0, and 1 is refused.
            const bool refused = w.cost && (result & 0xFF) != 0;
            std::vector<uint32_t> want;
            if (w.cost) want.push_back(PT);
            if (!refused) {
                want.push_back(RS);
                if (w.clears) want.push_back(CL);
            }
            EXPECT_EQ(calls, want);
            if (w.cost) {
                EXPECT_EQ(r.f.calls[0].r[5], w.cost);
            }
            EXPECT_EQ(r.f.get8(A + act::ACTION), refused ? 16u : w.action);
            EXPECT_EQ(r.f.get8(A + act::MOTION), refused ? 0xEEu : w.mode);
            EXPECT_EQ(r.f.get8(A + act::CROUCH), refused ? 0xEEu : 0u);
            // CARRY is cleared only after the points are granted, so a refused setter leaves it at
            // 0xEEEEEEEE even in a row that carries.
            EXPECT_EQ(r.f.get32(A + act::CARRY), w.carry && !refused ? 0u : 0xEEEEEEEEu);
            // A setter without a cost never calls PT, so the other two answers would repeat the
            // same run.
            if (!w.cost) break;
        }
    }
    // The dashes, the reaction 184 on the floor.
    setter_rig d;
    d.run(st162::F_0609B2DE);
    EXPECT_EQ(d.f.get8(A + act::ACTION), 23u);
    EXPECT_EQ(gt_hex(d.f.get32(A + act::VX)), "00060000");
    setter_rig b;
    b.run(st162::F_0609B310);
    EXPECT_EQ(b.f.get8(A + act::ACTION), 24u);
    // FFFA0000 is the negative of the dash's 00060000: the same speed the other way.
    EXPECT_EQ(gt_hex(b.f.get32(A + act::VX)), "FFFA0000");
    setter_rig h;
    // The floor gets a value unlike the fill, so the height can match it only if the setter copies
    // it.
    h.f.put32(A + act::FLOOR, 0x00800000);
    h.run(st162::F_0609B342);
    EXPECT_EQ(h.f.get8(A + act::ACTION), 184u);
    EXPECT_EQ(h.f.get8(A + act::MOTION), 27u);
    EXPECT_EQ(gt_hex(h.f.get32(A + act::HEIGHT)), "00800000");
    EXPECT_EQ(h.f.get32(A + act::CARRY), 0u);
}

// The target depth goes round 0, 6.0, 12.0 and back to 0, where 0x00100000 is 1.0. Holding 0x8000
// or 0x0020 turns the cycle round, and a depth between the lanes leads to 0.
TEST(St162KindBSetters, LaneChange) {
    struct row {
        const char *name;
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    };
    const row rows[] = {
        {"0 -> 6.0", 0, 0x2000, 0x00600000},
        {"6.0 -> 12.0", 0x00600000, 0x0800, 0x00C00000},
        {"12.0 -> 0", 0x00C00000, 0x2000, 0},
        {"between the lanes -> 0", 0x00300000, 0x2000, 0},
        {"0x8000 reverses: 0 -> 12.0", 0, 0x8000, 0x00C00000},
        {"0x8000: 12.0 -> 6.0", 0x00C00000, 0x8000, 0x00600000},
        {"0x0020 reverses: 6.0 -> 0", 0x00600000, 0x2020, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setter_rig r;
        // The clearing routine clears the parameter as GAME.BIN's does.
        r.f.stub(CL, [&r](sh2_ctx &) { r.f.put32(A + act::MOTION_WORD, 0); });
        r.f.put32(A + act::DEPTH, w.depth);
        r.f.put16(A + act::HELD, w.held);
        EXPECT_EQ(r.run(st162::F_0609B41C), (std::vector<uint32_t>{RS, CL}));
        EXPECT_EQ(r.f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 26u);
        // The CL stub zeroes this long, so the setter has to store the target after that call.
        // Stored earlier, 0x00600000 would read back as 0.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(w.target));
    }
}

// During action 225 the two setters go on to another action and ask for points twice. If the
// second request is refused, action 225 stays.
TEST(St162KindBSetters, RepeatsAndFlight) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        std::vector<uint32_t> results;  // of the point calls in turn
        uint8_t action_after;
        size_t points_calls;
    };
    const row rows[] = {
        {"176", st162::F_0609B698, 16, {0}, 176, 1},
        {"176 refused", st162::F_0609B698, 16, {1}, 16, 1},
        {"176 during 225: 224", st162::F_0609B698, 225, {0, 0}, 224, 2},
        {"176 during 225, the second refused", st162::F_0609B698, 225, {0, 1}, 225, 2},
        {"178", st162::F_0609B6DC, 16, {0}, 178, 1},
        {"178 during 225: 225 anew", st162::F_0609B6DC, 225, {0, 0}, 225, 2},
        {"226", 0x0609B856u, 16, {0}, 226, 1},
        {"226 refused", 0x0609B856u, 16, {1}, 16, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setter_rig r;
        size_t n = 0;
        // Answers the point calls one after another from the row's list, so {0, 1} grants the
        // first and refuses the second. The count shows how many answers were used.
        r.f.stub(PT, [&](sh2_ctx &c) { c.r[0] = n < w.results.size() ? w.results[n++] : 0; });
        r.f.put8(A + act::ACTION, w.action);
        r.run(w.entry);
        EXPECT_EQ(n, w.points_calls);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        if (w.action_after == 226) {
            EXPECT_EQ(r.f.get8(A + act::MOTION), 47u);
            EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), "00300000");
            // Action 226 asks for 64 points.
            EXPECT_EQ(r.f.calls[0].r[5], 64u);
        }
        if (w.action_after == 176) {
            EXPECT_EQ(r.f.get8(A + act::MOTION), 37u);
        }
        if (w.action_after == 178) {
            EXPECT_EQ(r.f.get8(A + act::MOTION), 38u);
        }
    }
}

// 0609B4C0 and 0609B854: the word on the stack popped into R14, then the setter that follows from its
// start (action 160 at 0609B4C2, action 226 at 0609B856); 0609F066 returns R0 = 0 and nothing else.
TEST(St162KindBSetters, PoppedWordEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, mode;
    };
    const row rows[] = {{"0609B4C0: action 160", 0x0609B4C0u, 160, 31},
                        {"0609B854: action 226", 0x0609B854u, 226, 47}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setter_rig r;
        // Taken before the push: the entry must pop exactly one word, which brings R15 back to
        // this value.
        const uint32_t sp = r.f.c.r[15];
        r.f.push_arg(0x12345678u);
        r.f.c.r[4] = A;
        // The run ends at the address in PR, so the popped word goes to R14 and is not used as the
        // return address.
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(r.f.c.pr));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "12345678");
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        ASSERT_FALSE(r.f.calls.empty());
        EXPECT_EQ(r.f.calls[0].addr, PT);
        EXPECT_EQ(r.f.calls[0].r[4], A);
    }
    guest_fixture f(&st162_module);
    // A nonzero start value, so the 0 expected below has to be written by the routine.
    f.c.r[0] = 0x55;
    f.run(0x0609F066u);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_TRUE(f.calls.empty());
}

}  // namespace
