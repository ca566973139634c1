// The kinds of 060D1696 (the transformation), 060D19DC and 060D1C92 (the breakable kind) at TVS.BIN's
// addresses: the engine's services, the spawners and the kernel stubbed, the run-time arithmetic real.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"
#include "tvs/kernel_arith.h"

namespace {

// The guest records sit 0x400 bytes apart, wider than the 528 bytes asked of the allocator, so a
// write to one cannot land in the next. A is the object under test, P its linked part, B the block
// the allocator stub hands out and T a control task.
constexpr uint32_t A = GT_SCRATCH, P = GT_SCRATCH + 0x400, B = GT_SCRATCH + 0x800, T = GT_SCRATCH + 0xC00;
// BR and ER are fixed request blocks that callers fill again for each spawn. TASKS holds one
// 4-byte pointer per slot, so slot 5 is read at TASKS + 20.
constexpr uint32_t BR = 0x060E235C, ER = 0x060E2324, TASKS = 0x0601DEC8;
// All four positions differ so that a swapped axis shows. FLOOR lies apart from Y0 to tell code
// placing things at the feet from code using the object's height; a smaller y is higher up.
constexpr uint32_t X0 = 0x01000000, Y0 = 0x00C00000, Z0 = 0x00600000, FLOOR = 0x00D00000;
constexpr uint32_t RESTART = 0x0606DAC0, CLEAR = 0x0606DAE2, TARGETS = 0x0606445C, RAMP = 0x06064492,
                   CONTROL = 0x060614D2, STEP = 0x0606A90C, BURST = 0x06070E92, TYPE1 = 0x0607959A,
                   SPRAY = 0x06079C74, COPY = 0x06070904;
constexpr uint32_t SETUPS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

// Holds a prepared object and records what the routines pass to the stubbed services. The stubs
// capture this, so a rig must stay where it was built and not be copied or moved; the tests build
// a new one for each case, which also empties the recorders.
struct rig {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> sounds, kinds;  // sound numbers; burst piece kinds as each drawer call saw them
    std::vector<std::vector<uint32_t>> requests;  // effect request +4, +8, +12, +16, +52 at each spawner
    std::vector<uint32_t> allocs;                 // R6 (the record count) of each allocation
    uint32_t alloc_to = B;
    rig() {
        tvs_stub_arith(f);
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) { sounds.push_back(c.r[4]); });
        // The piece kind is read during the call because the next burst overwrites the same block;
        // after the run only the last kind would be left. A burst drawn twice therefore appears as
        // two equal entries.
        f.stub(BURST, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], BR);
            kinds.push_back(f.get16(BR + 24));
        });
        // Both spawners feed one list, so its length counts requests from either. The snapshot
        // order fixes the indices used later: 0 is x, 1 is y, 2 is depth, 3 is +16 and 4 is the
        // byte at +52.
        for (uint32_t a : {TYPE1, SPRAY})
            f.stub(a, [this](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], ER);
                requests.push_back(
                    {f.get32(ER + 4), f.get32(ER + 8), f.get32(ER + 12), f.get32(ER + 16), f.get8(ER + 52)});
            });
        // Turns a byte size into 128-byte records, rounded up: the 212-byte column gives (212 +
        // 127) / 128 = 2, the count the allocation is later expected to receive in R6.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // Setting alloc_to to 0 plays an allocator with no room. The request is recorded before
        // the answer, so a failed allocation still shows in allocs.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            allocs.push_back(c.r[6]);
            c.r[0] = alloc_to;
        });
        // These do nothing but leave a call record. Fields that the real routines would change
        // keep the values the test gave them.
        for (uint32_t a :
             {RESTART, CLEAR, TARGETS, RAMP, CONTROL, STEP, COPY, k0::F_060093FA, k0::F_06005D28})
            f.stub(a);
        for (uint32_t a : SETUPS) f.stub(a);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        f.put32(A + act::FLOOR, FLOOR);
        // Three different scales show which one a routine uses: 0x100 is 1.0, while x offsets are
        // expected to go by 0x80 and y offsets by 0x40.
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x80);
        f.put16(A + act::SCALE_Y, 0x40);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put32(A + act::PART2, P);
        // The routines take their object in R4. It is loaded once here, so a test that runs a
        // second routine on the same rig has to load it again.
        f.c.r[4] = A;
    }
    size_t count(uint32_t addr) const {
        size_t n = 0;
        for (const call_rec &k : f.calls) n += k.addr == addr;
        return n;
    }
    // Gives the earliest call to addr, or null if there was none. The pointer leads into the
    // fixture's call list, so use it before running anything else on that rig.
    const call_rec *first(uint32_t addr) const {
        for (const call_rec &k : f.calls)
            if (k.addr == addr) return &k;
        return nullptr;
    }
};

// The set-ups: actor_params and scale 1.0, the breakable kind's start position; the two starters.
TEST(TvsKindsD1696, SetUpsAndStarters) {
    // Only the last set-up keeps the start position, x at +216 and height at +224; for the other
    // three both fields must still read 0. These are the fields the per-frame routine later holds
    // the object to.
    const struct {
        uint32_t at, params;
        bool start;
    } setups[] = {{0x060D1696, 0x060D9138, false},
                  {0x060D19B2, 0x060D90F8, false},
                  {0x060D19DC, 0x060D90F8, false},
                  {0x060D1C92, 0x060D91B8, true}};
    for (const auto &s : setups) {
        SCOPED_TRACE(gt_hex(s.at));
        rig g;
        g.f.run(s.at);
        EXPECT_EQ(g.f.get32(A + act::PARAMS), s.params);
        EXPECT_EQ(g.f.get16(A + act::SCALE), 0x100u);
        EXPECT_EQ(g.f.get32(A + 216), s.start ? X0 : 0u);
        EXPECT_EQ(g.f.get32(A + 224), s.start ? Y0 : 0u);
    }
    const struct {
        uint32_t at;
        uint8_t action, mode;
    } starters[] = {{0x060D16A4, 68, 26}, {0x060D19EA, 114, 17}};
    for (const auto &s : starters) {
        SCOPED_TRACE(gt_hex(s.at));
        rig g;
        // Crouch and carry start nonzero so that the starter's clearing of them can be seen.
        g.f.put8(A + act::CROUCH, 1);
        g.f.put32(A + act::CARRY, 0x12345);
        g.f.run(s.at);
        ASSERT_EQ(g.f.calls.size(), 2u);
        EXPECT_EQ(g.f.calls[0].addr, RESTART);
        EXPECT_EQ(g.f.calls[1].addr, CLEAR);
        EXPECT_EQ(g.f.calls[1].r[4], A);
        EXPECT_EQ(g.f.get8(A + act::ACTION), s.action);
        EXPECT_EQ(g.f.get8(A + act::MOTION), s.mode);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(g.f.get32(A + act::CARRY), 0u);
    }
}

// The action runners: motion mode 26 (17) goes on in the kind's routine, any other mode in the common
// motion step, both as tail jumps with R4 = the object.
TEST(TvsKindsD1696, RunnersPickTheMode) {
    // Mode 17 is absent for 060D1CC8 because that runner handles it itself, which BreakableMode17
    // covers. For 060D19C0 the same mode is just another one for the common step.
    const struct {
        uint32_t at;
        uint8_t mode;
        uint32_t to;
    } rows[] = {{0x060D19C0, 26, 0x060D16D0},
                {0x060D19C0, 17, STEP},
                {0x060D19C0, 1, STEP},
                {0x060D1CC8, 26, STEP},
                {0x060D1CC8, 1, STEP}};
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.at) + " mode " + std::to_string(r.mode));
        rig g;
        // The common step is already stubbed by the rig. The kind's own routine must be stubbed
        // here, or it would run for real and add its own calls.
        if (r.to != STEP) g.f.stub(r.to);
        // Points equal to the maximum keep the breakable kind's runner from drawing any chances,
        // so the single expected call is the jump itself.
        g.f.put16(A + act::POINTS, 5);
        g.f.put16(A + act::POINTS_MAX, 5);
        g.f.put8(A + act::MOTION, r.mode);
        g.f.run(r.at);
        ASSERT_EQ(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, r.to);
        // A tail jump leaves PR as the test set it, so the target returns straight to the runner's
        // caller. A subroutine call would have put a return point inside the runner there.
        EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(g.f.calls[0].r[4], A);
    }
}

// The transformation at the animation's end: the ramp back to the base, the control task replaced only
// where there was one (freed first), both objects released and retyped, task state 0.
TEST(TvsKindsD1696, Transformation) {
    for (bool task : {false, true}) {
        SCOPED_TRACE(task);
        rig g;
        // Two different colour words show which object gets which: the first goes to the actor,
        // the second to its part, each into both +160 and +162.
        g.f.put16(0x060DC65C, 0x1A2B);
        g.f.put16(0x060DC660, 0x3C4D);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.put8(A + act::SLOT, 5);
        g.f.put32(TASKS + 20, task ? T : 0);
        // Both task states start at 1 so that the reset to 0 is visible on each object.
        g.f.put16(A + act::STATE, 1);
        g.f.put16(P + act::STATE, 1);
        g.f.put8(A + act::CROUCH, 1);
        g.f.run(0x060D16D0);
        EXPECT_EQ(g.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
        const call_rec *t = g.first(TARGETS), *r = g.first(RAMP);
        ASSERT_TRUE(t && r);
        // The OR is 0 only if all three ramp targets are 0.
        EXPECT_EQ(t->r[4] | t->r[5] | t->r[6], 0u);
        EXPECT_EQ(r->r[4], 0u);
        EXPECT_EQ(r->r[5], 120u);
        EXPECT_EQ(r->r[6], 0x0601DE34u);
        EXPECT_EQ(r->r[7], 0x0601DE3Au);
        // Only the calls whose order matters are kept. The old task must be freed before CONTROL
        // is called for the object, and both come before the pattern slots are released.
        std::vector<uint32_t> order;
        for (const call_rec &k : g.f.calls)
            if (k.addr == k0::F_060093FA || k.addr == CONTROL || k.addr == k0::F_06005D28)
                order.push_back(k.addr);
        const std::vector<uint32_t> want =
            task ? std::vector<uint32_t>{k0::F_060093FA, CONTROL, k0::F_06005D28, k0::F_06005D28}
                 : std::vector<uint32_t>{k0::F_06005D28, k0::F_06005D28};
        EXPECT_EQ(order, want);
        if (task) {
            EXPECT_EQ(g.first(k0::F_060093FA)->r[4], T);
            EXPECT_EQ(g.first(CONTROL)->r[4], A);
            EXPECT_EQ(g.first(CONTROL)->r[5], 43u);
        }
        std::vector<uint32_t> released;
        for (const call_rec &k : g.f.calls)
            if (k.addr == k0::F_06005D28) released.push_back(k.r[4]);
        EXPECT_EQ(released, (std::vector<uint32_t>{A + 16, P + 16}));
        EXPECT_EQ(g.f.get8(A + act::KIND), 70u);
        EXPECT_EQ(g.f.get8(P + act::KIND), 71u);
        for (uint32_t o : {160u, 162u}) {
            EXPECT_EQ(g.f.get16(A + o), 0x1A2Bu);
            EXPECT_EQ(g.f.get16(P + o), 0x3C4Du);
        }
        EXPECT_EQ(g.f.get16(A + 244), 0xFFFFu);
        EXPECT_EQ(g.f.get16(A + 248), 0xFFFFu);
        EXPECT_EQ(g.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(g.f.get16(P + act::STATE), 0u);
        EXPECT_EQ(g.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(g.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(g.f.calls.back().addr, CLEAR);
        // The frame and timer were left at 0, where spark chances are normally drawn. With the end
        // flag set the routine must go straight to the transformation, with no burst and no sound.
        EXPECT_TRUE(g.sounds.empty());
        EXPECT_TRUE(g.kinds.empty());
    }
}

// Without a linked part (+432 = 0) only the actor's own pattern slots are released: nothing through the
// zero link; the rest of the transformation as with a part.
TEST(TvsKindsD1696, TransformationWithoutAPart) {
    rig g;
    g.f.put8(A + act::ANIM_END, 1);
    g.f.put8(A + act::SLOT, 5);
    g.f.put32(TASKS + 20, 0);
    g.f.put32(A + act::PART2, 0);
    g.f.run(0x060D16D0);
    // A release through the zero link would show up as a second entry with the value 0 + 16.
    std::vector<uint32_t> released;
    for (const call_rec &k : g.f.calls)
        if (k.addr == k0::F_06005D28) released.push_back(k.r[4]);
    EXPECT_EQ(released, (std::vector<uint32_t>{A + 16}));
    EXPECT_EQ(g.f.get8(A + act::KIND), 70u);
    EXPECT_EQ(g.f.get8(A + act::ACTION), 1u);
    EXPECT_EQ(g.f.calls.back().addr, CLEAR);
}

// Before the end: two spark chances on frames 0 to 3 (a draw with low four bits 0 hits; the burst runs
// from 0x5000 scaled above the feet to the feet, kinds 81 + draw % 6, drawn twice), the display effect
// on frame 4's first tick only (sound 38, ramp 255, a 212-byte column at the feet).
TEST(TvsKindsD1696, SparksAndDisplayEffect) {
    // A miss uses one draw, a hit two. In the second row 0x30 has low bits 0 and hits, 11 % 6 = 5
    // gives kind 81 + 5 = 86, and 0x8 misses. In the third, 0xFFFFFFFF must be divided as
    // unsigned: remainder 3 gives 84, where a signed remainder of -1 would give 80.
    const struct {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        std::initializer_list<uint32_t> draws;
        std::vector<uint32_t> kinds;
        bool effect;
        uint32_t alloc;
    } rows[] = {
        {"frame 0, both miss", 0, 0, {1, 0x7F}, {}, false, B},
        {"frame 3, first hits", 3, 5, {0x30, 11, 0x8}, {86, 86}, false, B},
        {"frame 1, both hit", 1, 0, {0, 6, 0x10, 0xFFFFFFFF}, {81, 81, 84, 84}, false, B},
        {"frame 4, timer 0", 4, 0, {}, {}, true, B},
        {"frame 4, timer 1", 4, 1, {}, {}, false, B},
        {"frame 5", 5, 0, {}, {}, false, B},
        {"frame 4, no room", 4, 0, {}, {}, true, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.alloc_to = r.alloc;
        g.f.random_script(r.draws);
        // The filler shows whether the column was written: +160 must still read 0xEEEE when there
        // is no effect or no room.
        g.f.fill(B, B + 212, 0xEE);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put16(A + act::FRAME_TIMER, r.timer);
        g.f.run(0x060D16D0);
        // The whole script must be used up on frames 0 to 3, and nothing drawn from frame 4 on.
        EXPECT_EQ(g.f.draws(), r.frame < 4 ? (int)r.draws.size() : 0);
        EXPECT_EQ(g.kinds, r.kinds);
        if (!r.kinds.empty()) {
            EXPECT_EQ(g.f.get32(BR + 0), X0);
            // The top of the burst is 0x5000 times the y scale above the feet: 0x40 * 0x5000 =
            // 0x140000, so y is 0x00C00000 - 0x140000 = 0x00AC0000.
            EXPECT_EQ(g.f.get32(BR + 4), Y0 - 0x40u * 0x5000u);
            EXPECT_EQ(g.f.get32(BR + 8), Z0);
            EXPECT_EQ(g.f.get32(BR + 12), X0);
            EXPECT_EQ(g.f.get32(BR + 16), Y0);
            EXPECT_EQ(g.f.get32(BR + 20), Z0);
            EXPECT_EQ(g.f.get16(BR + 26), 4u);
        }
        // Sound and ramp do not depend on the allocation: with no room they still happen, and only
        // the column is left out.
        EXPECT_EQ(g.sounds, r.effect ? std::vector<uint32_t>{38} : std::vector<uint32_t>{});
        EXPECT_EQ(g.allocs, r.effect ? std::vector<uint32_t>{2} : std::vector<uint32_t>{});
        if (r.effect) {
            EXPECT_EQ(g.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
            const call_rec *t = g.first(TARGETS);
            ASSERT_TRUE(t);
            // The AND is 255 only if the low eight bits are set in all three targets.
            EXPECT_EQ(t->r[4] & t->r[5] & t->r[6], 255u);
            EXPECT_EQ(g.count(SETUPS[0]), r.alloc ? 1u : 0u);
        }
        if (r.effect && r.alloc) {
            EXPECT_EQ(g.first(SETUPS[1])->r[4], B + 76);
            EXPECT_EQ(g.first(SETUPS[3])->r[4], B + 120);
            EXPECT_EQ(g.f.get32(B + 124), X0);
            EXPECT_EQ(g.f.get32(B + 128), FLOOR) << "at the feet";
            EXPECT_EQ(g.f.get32(B + 132), Z0);
            EXPECT_EQ(g.f.get16(B + 160), 0x1850u);
            EXPECT_EQ(g.f.get16(B + 164), 0x400u);
            EXPECT_EQ(g.f.get8(B + 187), 0u);
            // One below the 7 the rig puts in DEPTH_BIAS; the breakable kind's new object gets 8,
            // one above it.
            EXPECT_EQ(g.f.get16(B + 174), 6u);
            EXPECT_EQ(g.f.get16(B + 180), 256u);
        } else {
            EXPECT_EQ(g.f.get16(B + 160), 0xEEEEu);
        }
        EXPECT_EQ(g.f.get8(A + act::KIND), 0u) << "no transformation before the end";
    }
}

// The breakable kind's runner below full points: the ratio (points << 8) / maximum gives the burst
// chance (at least 1) and the effect-object chance (at least 8); the remainders' divisors show them.
TEST(TvsKindsD1696, BreakableChances) {
    // c1 is the burst divisor and c2 the effect-object divisor. Points 1 of 128 give 256 / 128 =
    // 2, kept for bursts but raised to 8 for the object. Points -20 of 100 give a negative ratio,
    // so both lower limits apply: 1 and 8.
    const struct {
        const char *name;
        int16_t points, max;
        uint32_t c1, c2;
    } rows[] = {
        {"half points", 50, 100, 128, 128},
        {"ratio 8 counts as 8", 3, 96, 8, 8},
        {"ratio 2: at least 8", 1, 128, 2, 8},
        {"ratio 9 kept", 9, 256, 9, 9},
        {"0 points: ratio 0 counts as 1", 0, 100, 1, 8},
        {"negative points", -20, 100, 1, 8},
        {"zero maximum, negative points", -1, 0, 1, 8},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        // Five draws cover the longest case: with divisor 1 both bursts hit and take a chance and
        // a kind each, then comes the object chance. A draw of 1 leaves remainder 1 for any larger
        // divisor, so those miss.
        g.f.random_script({1, 1, 1, 1, 1});  // every chance misses unless its divisor is 1
        g.f.put16(A + act::POINTS, (uint16_t)r.points);
        g.f.put16(A + act::POINTS_MAX, (uint16_t)r.max);
        g.f.put8(A + act::MOTION, 1);
        g.f.run(0x060D1CC8);
        // The remainder routine takes its divisor in R0. The first call belongs to the first burst
        // chance and the last to the object chance; hits may add others between, so only the two
        // ends are compared.
        std::vector<uint32_t> divisors;
        for (const call_rec &k : g.f.calls)
            if (k.addr == k0::F_0601B86C) divisors.push_back(k.r[0]);
        ASSERT_GE(divisors.size(), 3u);
        EXPECT_EQ(divisors[0], r.c1);
        EXPECT_EQ(divisors.back(), r.c2);
        EXPECT_EQ(g.kinds.size(), r.c1 == 1 ? 2u : 0u) << "a chance of 1 in 1 always bursts";
        // The end points are expected even in rows where no burst hits, so they are written before
        // the chances are drawn. With y scale 0x40 they lie 0x180000 and 0x80000 above the feet.
        EXPECT_EQ(g.f.get32(BR + 4), Y0 - 0x40u * 0x6000u);
        EXPECT_EQ(g.f.get32(BR + 16), Y0 - 0x40u * 0x2000u);
        EXPECT_EQ(g.f.calls.back().addr, STEP);
    }
    // At full points or above: no draw at all.
    for (int16_t pts : {100, 120}) {
        rig g;
        g.f.put16(A + act::POINTS, (uint16_t)pts);
        g.f.put16(A + act::POINTS_MAX, 100);
        g.f.run(0x060D1CC8);
        // Full or higher points must skip the chances altogether and leave only the jump to the
        // common step.
        EXPECT_EQ(g.f.draws(), 0);
        EXPECT_EQ(g.f.calls.size(), 1u);
    }
}

// The effect object of the breakable kind: sound 30, placed by dx = |r & 31| - 16 along the facing and
// dy = |r % 48| + 48 above, action 9 or 4 by a last draw's low bit.
TEST(TvsKindsD1696, BreakableEffectObject) {
    // In the first row 3 & 31 gives dx = 3 - 16 = -13, 50 % 48 gives dy = 2 + 48 = 50, and the odd
    // last draw picks action 9. In the second dx is 15, dy is 95 and the even draw picks action 4.
    const struct {
        const char *name;
        uint8_t facing;
        uint32_t rdx, rdy, rlow;
        int32_t dx, dy;
        uint8_t action;
    } rows[] = {
        {"facing 0, left", 0, 0x03, 50, 1, 3 - 16, 2 + 48, 9},
        {"facing 1, right", 1, 0x3F, 47, 2, 31 - 16, 47 + 48, 4},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        // Points -5 of 100: two bursts (each two draws), then the object chance 1 in 8 hits with 8.
        g.f.random_script({0, 0, 0, 0, 8, r.rdx, r.rdy, r.rlow});
        // The filler marks request fields the routine leaves alone, such as the speed at +16
        // checked below.
        g.f.fill(ER, ER + 56, 0xEE);
        g.f.put16(A + act::POINTS, 0xFFFB);
        g.f.put16(A + act::POINTS_MAX, 100);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put16(A + act::SCALE, 0x180);
        g.f.put8(A + act::MOTION, 1);
        g.f.run(0x060D1CC8);
        EXPECT_EQ(g.sounds, std::vector<uint32_t>{30});
        ASSERT_EQ(g.requests.size(), 1u);
        // Facing 0 becomes -1 and facing 1 becomes +1. For the first row dx * dir = 13, and 256 *
        // 0x80 * 13 = 0x68000 is taken from X0, giving 0x00F98000.
        const int32_t dir = 2 * r.facing - 1;
        EXPECT_EQ(gt_hex(g.requests[0][0]), gt_hex(X0 - (uint32_t)(256 * (0x80 * (r.dx * dir)))));
        EXPECT_EQ(gt_hex(g.requests[0][1]), gt_hex(Y0 - (uint32_t)(256 * (0x40 * r.dy))));
        EXPECT_EQ(g.requests[0][2], Z0);
        EXPECT_EQ(g.requests[0][4], r.action);
        // The object's overall scale is passed on in the request, while its placement above used
        // the separate x and y scales.
        EXPECT_EQ(g.f.get16(ER + 42), 0x180u);
        EXPECT_EQ(g.f.get8(ER + 54), 0u);
        EXPECT_EQ(g.f.get16(ER + 50), 0x1850u);
        EXPECT_EQ(g.f.get8(ER + 55), r.facing);
        EXPECT_EQ(g.f.get16(ER + 46), 8u);
        EXPECT_EQ(g.f.get32(ER + 16), 0xEEEEEEEEu) << "speeds kept from the last user";
        EXPECT_EQ(g.f.calls.back().addr, STEP);
    }
}

// Motion mode 17: the end sets task state 2; frame 0 every fourth tick gives sound 23 and three sprayed
// effect objects; frame 1's first tick the new type-1 object and sound 24 by a tail jump; no room: no
// object, no sound.
TEST(TvsKindsD1696, BreakableMode17) {
    // Timer 0xFFFC is -4 as a signed word and still counts as a fourth tick. The first row has
    // frame 0 and timer 0, which would spray, so its empty result shows that the end flag is
    // tested first.
    const struct {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        uint32_t alloc;
        std::vector<uint32_t> sounds;
        size_t sprays;
        bool object;
    } rows[] = {
        {"ended", 1, 0, 0, B, {}, 0, false},
        {"frame 0, tick 8", 0, 0, 8, B, {23}, 3, false},
        {"frame 0, tick 6", 0, 0, 6, B, {}, 0, false},
        {"frame 0, tick -4", 0, 0, 0xFFFC, B, {23}, 3, false},
        {"frame 1, tick 0", 0, 1, 0, B, {24}, 0, true},
        {"frame 1, tick 1", 0, 1, 1, B, {}, 0, false},
        {"frame 1, no room", 0, 1, 0, 0, {}, 0, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.alloc_to = r.alloc;
        // Two draws serve all three sprayed objects, which therefore share one position: dx = 5 -
        // 16 = -11 and dy = 10 + 48 = 58.
        g.f.random_script({0x05, 10});
        g.f.fill(B, B + 320, 0xEE);
        // Points and maximum are both -1, which counts as full, so the runner draws no damage
        // chances and the script is left for the spray.
        g.f.put16(A + act::POINTS, 0xFFFF);
        g.f.put16(A + act::POINTS_MAX, 0xFFFF);
        g.f.put8(A + act::MOTION, 17);
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put16(A + act::FRAME_TIMER, r.timer);
        g.f.put8(A + act::FACING, 1);
        g.f.put8(A + act::BIT, 0x42);
        g.f.put16(A + act::SCALE, 0x0140);
        g.f.run(0x060D1CC8);
        EXPECT_EQ(g.f.get16(A + act::STATE), r.end ? 2u : 0u);
        EXPECT_EQ(g.sounds, r.sounds);
        EXPECT_EQ(g.requests.size(), r.sprays);
        for (const auto &q : g.requests) {
            // Facing 1 makes the direction +1. The offset is negative, so subtracting it as
            // unsigned moves x up by 11 * 0x8000 = 0x58000, to 0x01058000.
            EXPECT_EQ(q[0], X0 - (uint32_t)(256 * (0x80 * (5 - 16))));
            EXPECT_EQ(q[1], Y0 - (uint32_t)(256 * (0x40 * (10 + 48))));
            EXPECT_EQ(q[3], 0xC000u);
            EXPECT_EQ(q[4], 66u);
        }
        if (r.sprays) {
            EXPECT_EQ(g.f.get32(ER + 20), 0xC000u);
            EXPECT_EQ(g.f.get32(ER + 24), 0xC000u);
            EXPECT_EQ(g.f.get16(ER + 50), 0x1840u);
            EXPECT_EQ(g.f.get16(ER + 46), 7u);
            EXPECT_EQ(g.f.get16(ER + 42), 0x140u);
        }
        if (r.object) {
            EXPECT_EQ(g.allocs, std::vector<uint32_t>{3});
            EXPECT_EQ(g.first(SETUPS[4])->r[4], B + 196);
            EXPECT_EQ(g.f.get8(B + 186), 1u);
            EXPECT_EQ(g.f.get8(B + 86), 11u);
            EXPECT_EQ(g.f.get8(B + 263), 44u);
            EXPECT_EQ(g.f.get16(B + 160), 0x1840u);
            EXPECT_EQ(g.f.get32(B + 124), X0);
            // The new object starts 0x40 * 0x4800 = 0x120000 above the feet, at 0x00AE0000.
            EXPECT_EQ(g.f.get32(B + 128), Y0 - 0x40u * 0x4800u);
            EXPECT_EQ(g.f.get32(B + 132), Z0);
            for (uint32_t o : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(g.f.get32(B + o), 0u) << o;
            // Derived from the scale: 0x140 * 32 / 256 = 320 / 8 = 40.
            EXPECT_EQ(g.f.get32(B + 156), 40u);
            EXPECT_EQ(g.f.get16(B + 182), 64u);
            EXPECT_EQ(g.f.get8(B + 187), 1u);
            EXPECT_EQ(g.f.get16(B + 174), 8u);
            EXPECT_EQ(g.f.get16(B + 164), 0x140u);
            EXPECT_EQ(g.f.get8(B + 259), 0x42u);
            EXPECT_EQ(g.f.get8(B + 261), 254u);
            // The new object keeps a link back to the breakable object at +8.
            EXPECT_EQ(g.f.get32(B + 8), A);
            const call_rec *c = g.first(COPY);
            ASSERT_TRUE(c);
            EXPECT_EQ(c->r[4], A);
            EXPECT_EQ(c->r[5], B);
            EXPECT_EQ(g.f.calls.back().addr, k0::F_060082B4);
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR) << "the sound returns to the caller";
        } else {
            EXPECT_EQ(g.count(COPY), 0u);
        }
    }
    // A negative scale: the new object's +156 is truncated toward zero.
    rig g;
    g.f.put8(A + act::MOTION, 17);
    g.f.put8(A + act::FRAME, 1);
    g.f.put16(A + act::SCALE, 0xFFF9);
    // Full points again, so no chance is drawn before the mode 17 step.
    g.f.put16(A + act::POINTS, 1);
    g.f.put16(A + act::POINTS_MAX, 1);
    g.f.run(0x060D1CC8);
    EXPECT_EQ(g.f.get32(B + 156), 0u) << "-7 * 32 / 256 is 0, not -1";
}

// The first per-frame routine: 9999 in the second point pair, the current side from the home side,
// held at the start while the points are not negative; hit with negative points, the final sequence.
TEST(TvsKindsD1696, BreakableFrame) {
    const struct {
        const char *name;
        int16_t points;
        uint8_t reaction;
        bool held, ends;
    } rows[] = {
        {"0 points, hit", 0, 3, true, false},
        {"full, not hit", 100, 0, true, false},
        {"negative, not hit", -1, 0, false, false},
        {"negative, hit", -1, 0x80, false, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        // The starter of the final sequence is stubbed so that only the jump to it is tested; what
        // it does to the object is checked in SetUpsAndStarters.
        g.f.stub(0x060D19EA);
        g.f.put16(A + act::POINTS, (uint16_t)r.points);
        g.f.put8(A + act::REACTION, r.reaction);
        g.f.put8(A + act::SIDE, 4);
        // The stored start differs from the current position, so a hold shows as a change of x and
        // height. With negative points and no hit the object is neither held nor ended.
        g.f.put32(A + 216, 0x111111);
        g.f.put32(A + 224, 0x222222);
        g.f.run(0x060D1EEC);
        EXPECT_EQ(g.f.get16(A + 250), 9999u);
        EXPECT_EQ(g.f.get16(A + 252), 9999u);
        EXPECT_EQ(g.f.get8(A + 261), 4u);
        EXPECT_EQ(g.f.get32(A + act::X), r.held ? 0x111111u : X0);
        EXPECT_EQ(g.f.get32(A + act::HEIGHT), r.held ? 0x222222u : Y0);
        EXPECT_EQ(g.f.calls.size(), r.ends ? 1u : 0u);
        if (r.ends) {
            EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
        }
    }
}

// The bus handlers are lambdas without captures, so they can only reach a variable at namespace
// scope. Each case has to clear it before running.
std::vector<std::array<uint32_t, 3>> bus_writes;  // address, value, size of each bus write

// The entries inside the module's data: R0 = SR, its low byte stored at R0 + 4, a jump (PR kept) to the
// entry + 6 + R0.
TEST(TvsKindsD1696, DataEntries) {
    const struct {
        uint32_t at;
        uint32_t t, s, i, q, m;
    } rows[] = {{0x060D5F6E, 1, 0, 15, 0, 0},
                {0x060D5F9E, 0, 1, 3, 1, 0},
                {0x060D5FD6, 1, 1, 0, 0, 1},
                {0x060D6018, 0, 0, 8, 1, 1}};
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.at));
        guest_fixture f(&tvs_module);
        // Builds the SH-2 status register: T in bit 0, S in bit 1, the interrupt mask in bits 4 to
        // 7, Q in bit 8 and M in bit 9. The second row gives 0x132, so the byte 0x32 goes to
        // address 0x136 and the jump to 0x060D5F9E + 6 + 0x132 = 0x060D60D6.
        const uint32_t sr = r.t | r.s << 1 | r.i << 4 | r.q << 8 | r.m << 9;
        const uint32_t to = r.at + 6 + sr;
        f.stub(to);
        f.c.t = r.t;
        f.c.s = r.s;
        f.c.i = r.i;
        f.c.q = r.q;
        f.c.m = r.m;
        // The bus is global, so its handlers are saved here and put back right after the run. That
        // has to come before the ASSERT lines, which leave the test on failure and would otherwise
        // pass the recording bus on to later tests.
        const sh2_bus_ops saved = bus;
        bus = {[](uint32_t, int) -> uint32_t { return 0; },
               [](uint32_t a, uint32_t v, int size) {
                   bus_writes.push_back({a, v, (uint32_t)size});
               }};
        bus_writes.clear();
        f.run(r.at);
        bus = saved;
        EXPECT_EQ(f.c.r[0], sr);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, to);
        EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);
        ASSERT_EQ(bus_writes.size(), 1u) << "one byte store through the bus";
        EXPECT_EQ(gt_hex(bus_writes[0][0]), gt_hex(sr + 4));
        EXPECT_EQ(bus_writes[0][1], sr & 0xFFu);
        EXPECT_EQ(bus_writes[0][2], 1u);
    }
}

}  // namespace
