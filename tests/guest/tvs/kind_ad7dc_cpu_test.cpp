// Fighter kind 060AD7DC's computer player at TVS.BIN's addresses: the controller task's call sites and
// ends, and the move routine's outcomes by the distances, the ground tests, the draws and the gauge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CTL = GT_SCRATCH + 0x400, ME = GT_SCRATCH, OP = GT_SCRATCH + 0x200;
constexpr uint32_t TASK = 0x060AE100, MOVE = 0x060AE214;
constexpr uint32_t RESET = 0x0606DAC0, PICK = 0x060701C2, INPUT = 0x0606DBDE, NEAR = 0x0606FEF8,
                   GUARD = 0x0606E0C8, FREE = 0x060093FA, TURN = 0x060703CE, CHANCE = 0x06070428,
                   ABS = 0x0601BBBC, RANDOM = 0x06012336;
// A marker laid in the three pad words before a run. None of the values the routines are expected
// to write equals it, so finding it afterwards means the word was left alone, while 0 means it was
// cleared.
constexpr uint16_t PADS = 0x0F0F;

// A call by its target and the return address in PR. The SH-2 saves the call's own address plus 4,
// so 0x060AE196 stands for a call at 0x060AE192, and two calls of one routine can be told apart.
struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};
std::vector<hit> hits(const guest_fixture &f) {
    std::vector<hit> v;
    for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
    return v;
}

TEST(TvsKindAd7dcCpu, TaskCallSites) {
    {  // state 0 with an active fighter: it is stood from this copy's call site
        guest_fixture f(&tvs_module);
        f.stub(RESET);
        f.put16(CTL + 2, 0);
        f.put32(CTL + 8, ME);
        f.put16(ME + 0, 1);
        f.put16(ME + 2, 1);
        f.c.r[4] = CTL;
        f.run(TASK);
        EXPECT_EQ(hits(f), (std::vector<hit>{{RESET, 0x060AE16A}}));
        EXPECT_EQ(f.get16(CTL + 2), 16u);
        EXPECT_EQ(f.get8(ME + 86), 16u);
        EXPECT_EQ(f.get8(ME + 263), 2u);
    }
    {  // state 16, countdown run out: pick, draw, input, nearest, the move routine, the guard tail
        guest_fixture f(&tvs_module);
        f.stub_ret(PICK, 0x11110000);
        f.stub(INPUT);
        f.stub_ret(NEAR, 0x22220000);
        // Spoils r4 on the way out, so the check that the guard gets CTL in r4 passes only if the
        // task loads it again after the move routine.
        f.stub(MOVE, [](sh2_ctx &c) { c.r[4] = 0x0BAD0004; });
        f.stub(GUARD);
        // The draw becomes the new countdown through the mask 0x4FF: 0x1234 & 0x4FF = 0x0034, so
        // 52 is stored at +24.
        f.random_script({0x1234});
        f.put16(CTL + 2, 16);
        f.put32(CTL + 8, ME);
        f.put16(CTL + 24, 0);
        f.put16(ME + 0, 1);
        f.put16(ME + 2, 1);
        for (uint32_t off : {418u, 420u, 422u}) f.put16(ME + off, PADS);
        f.c.r[4] = CTL;
        f.run_raw(TASK);
        const std::vector<hit> h = hits(f);
        ASSERT_EQ(h.size(), 6u);
        EXPECT_EQ(h[0], (hit{PICK, 0x060AE196}));
        EXPECT_EQ(h[1], (hit{RANDOM, 0x060AE19C}));
        EXPECT_EQ(h[2], (hit{INPUT, 0x060AE1AE}));
        EXPECT_EQ(h[3], (hit{NEAR, 0x060AE1B4}));
        EXPECT_EQ(h[4], (hit{MOVE, 0x060AE1C0}));
        // Only the target of this last call is compared, not its return address as for the five
        // before it.
        EXPECT_EQ(h[5].addr, GUARD);
        EXPECT_EQ(f.calls[5].r[4], CTL);
        EXPECT_EQ(f.get16(CTL + 24), 0x1234u & 0x4FFu);
        EXPECT_EQ(f.get32(CTL + 16), 0x22220000u);
        for (uint32_t off : {418u, 420u, 422u}) EXPECT_EQ(f.get16(ME + off), 0u);
    }
    {  // a fighter gone: 48, then 49 and the free in the same frame, pads kept
        guest_fixture f(&tvs_module);
        f.stub(FREE);
        f.put16(CTL + 2, 16);
        f.put32(CTL + 8, ME);
        f.put16(ME + 0, 1);
        // The word is 2 here and 1 in the two cases above; this is what takes state 16 to its end.
        f.put16(ME + 2, 2);
        f.put16(ME + 418, PADS);
        f.c.r[4] = CTL;
        f.run_raw(TASK);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, FREE);
        EXPECT_EQ(f.calls[0].r[4], CTL);
        EXPECT_EQ(f.get16(CTL + 2), 49u);
        EXPECT_EQ(f.get16(ME + 418), PADS);
    }
}

// Own fighter at x 0, the opponent at x, both heights and grounds as given (16.16).
struct move_case {
    const char *name;
    // The distances are 16.16 fixed point: 0x3C0000 is 60.0. The own fighter stands at 0 on both
    // axes, so these are also the differences.
    int32_t x, dz;
    // Height and ground of each fighter. Heights grow downward, so a height below its ground value
    // numerically means the fighter is in the air.
    int32_t my_h, my_g, op_h, op_g;
    int16_t gauge;
    uint8_t chance;
    // Results for the random routine in the order it is called. An empty list means the routine
    // has to decide without drawing.
    std::vector<uint32_t> draws;
    // Expected pad words at +418, +420 and +422; PADS means that word must not be written.
    uint16_t held, pressed, changed;
    int done;   // the slot whose done flag is 1 (-1 none)
    bool turn;  // the turn toward the opponent from its one call site
};

TEST(TvsKindAd7dcCpu, MoveOutcomes) {
    const int32_t G = 0x100000;
    // The rows sit on both sides of the limits. A depth difference of 16.0 is still accepted and
    // one unit more is not; the hop needs X strictly between 128.0 and 160.0, so 140.0 hops and
    // both ends fall through to the draws. The parity of the first draw then picks the branch, and
    // a second draw can decide whether a slot is completed.
    const move_case rows[] = {
        {"failed chance writes nothing", 0x3C0000, 0, 0, 0, 0, 0, 0, 0, {}, PADS, PADS, PADS, -1, false},
        {"dz 16.0 passes", 0x3C0000, 0x100000, 0, 0, 0, 0, 0, 1, {1}, 0, 1, PADS, -1, true},
        {"dz 16.0 + 1 exits", 0x3C0000, 0x100001, 0, 0, 0, 0, 0, 1, {}, PADS, PADS, PADS, -1, false},
        {"hop toward between 128 and 160",
         0x8C0000,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {0x30},
         0x90,
         PADS,
         PADS,
         -1,
         false},
        {"X 128.0 skips the hop", 0x800000, 0, 0, 0, 0, 0, 0, 1, {0, 0}, PADS, PADS, 4, 14, false},
        {"X 160.0 skips the hop", 0xA00000, 0, 0, 0, 0, 0, 0, 1, {0, 0}, PADS, PADS, 4, 14, false},
        {"odd, X 60.0: press (0, 1)", 0x3C0000, 0, 0, 0, 0, 0, 0, 1, {1}, 0, 1, PADS, -1, true},
        {"odd, X 40.0: press toward", 0x280000, 0, 0, 0, 0, 0, 0, 1, {1}, 0x80, 4, PADS, -1, true},
        {"odd, X 100: slot 10 with 2", 0x640000, 0, 0, 0, 0, 0, 0, 1, {1, 0x10}, PADS, PADS, 2, 10, true},
        {"even, X 50, slot 11 fails", 0x320000, 0, 0, 0, 0, 0, 0, 1, {0, 3}, 0x20, 1, PADS, -1, true},
        {"even, X 50, slot 11", 0x320000, 0, 0, 0, 0, 0, 0, 1, {0, 0x10}, PADS, PADS, 0, 11, true},
        {"gauge 64 no slot 16", 0x1400000, 0, 0, 0, 0, 0, 64, 1, {1}, PADS, PADS, PADS, -1, false},
        {"gauge 65 slot 16", 0x1400000, 0, 0, 0, 0, 0, 65, 1, {1, 8}, PADS, PADS, 0x1000, 16, false},
        {"opponent in the air, X 16: slot 10",
         0x100000,
         0,
         0,
         0,
         -0x400000,
         0,
         0,
         1,
         {0},
         PADS,
         PADS,
         1,
         10,
         true},
        {"opponent in the air: slot 8", 0x300000, 0, 0, 0, -0x400000, 0, 0, 1, {}, PADS, PADS, 1, 8, false},
        {"own above, opponent grounded",
         0x100000,
         0,
         0x80000,
         G,
         0,
         0,
         0,
         1,
         {},
         PADS,
         PADS,
         PADS,
         -1,
         false},
        {"own lower: press (0x20, 1)", 0x100000, 0, -0x100000, 0, 0, G, 0, 1, {}, 0x20, 1, PADS, -1, true},
    };
    for (const move_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub_ret(CHANCE, r.chance);
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        f.stub(TURN);
        size_t next = 0;
        f.stub(RANDOM, [&r, &next](sh2_ctx &c) {
            // The assertion leaves only this lambda, so after a draw too many the case is marked
            // failed but the routine runs on.
            ASSERT_LT(next, r.draws.size());
            c.r[0] = r.draws[next++];
        });
        f.put32(CTL + 8, ME);
        f.put32(CTL + 16, OP);
        f.put32(ME + 124, 0);
        f.put32(OP + 124, (uint32_t)r.x);
        f.put32(ME + 132, 0);
        f.put32(OP + 132, (uint32_t)r.dz);
        f.put32(ME + 128, (uint32_t)r.my_h);
        f.put32(ME + 120, (uint32_t)r.my_g);
        f.put32(OP + 128, (uint32_t)r.op_h);
        f.put32(OP + 120, (uint32_t)r.op_g);
        f.put16(ME + 246, (uint16_t)r.gauge);
        for (uint32_t off : {418u, 420u, 422u}) f.put16(ME + off, PADS);
        f.c.r[4] = CTL;
        f.run(MOVE);
        EXPECT_EQ(f.get16(ME + 418), r.held);
        EXPECT_EQ(f.get16(ME + 420), r.pressed);
        EXPECT_EQ(f.get16(ME + 422), r.changed);
        // Slot s has its done flag at 288 + 4 * s + 2, so slot 10 is byte 330. With done at -1 no
        // slot matches and all ten flags must be 0.
        for (int s = 8; s <= 17; ++s) EXPECT_EQ(f.get8(ME + 288 + 4 * s + 2), s == r.done ? 1u : 0u) << s;
        bool turned = false;
        for (const call_rec &c : f.calls)
            if (c.addr == TURN) {
                turned = true;
                EXPECT_EQ(c.pr, 0x060AE630u);
                EXPECT_EQ(c.r[4], ME);
                EXPECT_EQ(c.r[5], OP);
            }
        EXPECT_EQ(turned, r.turn);
        EXPECT_EQ(f.calls.front().pr, 0x060AE230u);
    }
}

}  // namespace
