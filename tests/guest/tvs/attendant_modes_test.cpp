// The attendant's motion modes at TVS.BIN's addresses: mode 3 (the approach above the opponent, the
// hover with its effects, the drop object and the gauge), mode 4 (the charge, the ram with its box) and
// mode 5 (the knock-back flight), with their points inside the routines and TVS.BIN's return points.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// The records start 0x400 bytes apart, so a field offset below 0x400 stays inside its own record
// and a stray write to another one can be told apart.
constexpr uint32_t A = GT_SCRATCH;              // the attendant
constexpr uint32_t OPP = GT_SCRATCH + 0x400;    // its opponent
constexpr uint32_t OWN = GT_SCRATCH + 0x800;    // its owner
constexpr uint32_t PAR = GT_SCRATCH + 0xC00;    // the opponent's parameter record
constexpr uint32_t DROP = GT_SCRATCH + 0x1000;  // the drop object
// Two fixed buffers that the modes fill before a call: REQ goes to the effect routine in R4, BOX
// to both box lists in R5.
constexpr uint32_t REQ = 0x060E2324, BOX = 0x060E237C;
constexpr uint32_t MODE0 = 0x060A9E52, NEAREST = 0x0606FEF8, EFFECT = 0x0607959A, ATTRS = 0x06070904,
                   LIST_A = 0x0606F9C8, LIST_B = 0x0606F808, DROP_HANDLER = 0x0607E7D6;
// In the order in which the drop object's parts are reset; the index is matched with the part
// offsets 0, 76, 100, 120 and 196 in the hover test.
constexpr uint32_t RESETS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
constexpr uint32_t M3 = 0x060AAA40, M4 = 0x060AAD94, M5 = 0x060AB0F4;
constexpr uint32_t RET = 0x0600BEE0u;  // the handler's return point in the frames built by hand

// Sets up one ready scene: stubs for the routines that the modes call, the attendant at x 256.0,
// height 128.0, depth 64.0 and the opponent at 512.0, 256.0, 64.0, in 16.16 fixed point. A test
// then changes the fields it needs and calls run for a whole mode or mid for a point inside one.
// Heights grow downward, so a fall adds to them.
struct rig {
    guest_fixture f{&tvs_module};
    uint32_t length = 0x400000;  // what the vector length returns: d = 64.0, d / 8 = 8.0
    rig() {
        // Mode 0 is stubbed too, so a test recognises the return to mode 0 by the recorded call
        // and not by that mode's own effects.
        for (uint32_t a : {MODE0, EFFECT, ATTRS, LIST_A, LIST_B, k0::F_060094F4}) f.stub(a);
        for (uint32_t a : RESETS) f.stub(a);
        f.stub_ret(NEAREST, OPP);
        f.stub_ret(k0::F_06009478, DROP);
        // Captures this, so the stub reads length at the time of the call and a test may change it
        // after construction. It also ties the stub to this rig's address, so a rig must not be
        // copied or moved.
        f.stub(k0::F_060115A6, [this](sh2_ctx &c) { c.r[0] = length; });
        // Signed quotient, dividend in R1 and divisor in R0. The zero check keeps a zero divisor
        // from becoming a division by zero in the test program itself.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) {
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0;
            c.r[4] = 0x0600DEADu;  // the remainder may leave anything in R4
        });
        // Negating as unsigned avoids signed overflow: 0x80000000 stays 0x80000000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.put32(A + obj::PARENT, OWN);
        f.put32(A + obj::X, 0x01000000);
        f.put32(A + obj::HEIGHT, 0x00800000);
        f.put32(A + obj::DEPTH, 0x00400000);
        f.put32(A + obj::FLOOR, 0x00C00000);
        // Not zero on purpose of the checks: modes 3 and 4 clear the facing on entry, and a test
        // can see that only if it starts as something else.
        f.put8(A + obj::FACING, 1);
        f.put16(A + obj::SCALE, 0x101);
        f.put16(A + obj::DEPTH_BIAS, 7);
        f.put16(OWN + act::GAUGE, 100);
        f.put32(OPP + obj::PARAMS, PAR);
        f.put32(PAR + 28, 0x00400000);  // h / 2 = 32.0
        f.put32(OPP + obj::X, 0x02000000);
        f.put32(OPP + obj::HEIGHT, 0x01000000);
        f.put32(OPP + obj::DEPTH, 0x00400000);
        // Mode 3's step of 0.125 on each axis. Tests that check mode 4's steps replace it with
        // 0x8000, which is 0.5.
        for (uint32_t o : {obj::AX, obj::AHEIGHT, obj::ADEPTH}) f.put32(A + o, 0x2000);
    }
    void run(uint32_t entry) {
        // Drops calls left from an earlier run, so that counts, first matches and return points
        // belong to this run alone.
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
    }
    // An entry inside mode 3 or 4: the six saves (PR = RET) and the three scratch longs on the stack.
    void mid(uint32_t entry, std::initializer_list<uint32_t> longs = {0, 0, 0}) {
        // The stack pointer before the nine pushes. Finding the same value after the run proves
        // that the routine released its three scratch longs and popped all six saves.
        const uint32_t top = f.c.r[15];
        // R14 goes first and PR last, which puts PR next to the scratch longs. Each value names
        // its register, so a restore in the wrong order shows up in the checks of R14 and R10.
        for (uint32_t v : {0x14u, 0x13u, 0x12u, 0x11u, 0x10u, RET}) f.push_arg(v);
        // Pushed in reverse, so the first value of the list ends up at the lowest address, where
        // R15 points on entry.
        for (auto it = std::rbegin(longs); it != std::rend(longs); ++it) f.push_arg(*it);
        // The code inside the modes addresses the attendant through R14, which a normal entry
        // would have loaded from R4.
        f.c.r[14] = A;
        f.calls.clear();
        EXPECT_EQ(f.run_raw(entry), RET);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[14], 0x14u);
        EXPECT_EQ(f.c.r[10], 0x10u);
    }
    // Returns the first matching call, or null when there is none. The pointer refers into
    // f.calls, so it must be used before the next run clears the list.
    const call_rec *find(uint32_t a) const {
        for (const call_rec &c : f.calls)
            if (c.addr == a) return &c;
        return nullptr;
    }
    int count(uint32_t a) const {
        int n = 0;
        for (const call_rec &c : f.calls) n += c.addr == a;
        return n;
    }
    // Collects PR at each call, which identifies the call site. Comparing the list checks how many
    // calls were made, from where and in which order.
    std::vector<uint32_t> rets(uint32_t a) const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr == a) v.push_back(c.pr);
        return v;
    }
    // Speeds and differences can be negative, so they are read as signed for comparison.
    int32_t s32(uint32_t a) const { return (int32_t)f.get32(a); }
};

// No opponent ends modes 3 and 4 at once in mode 0, in either phase, with the facing cleared.
TEST(TvsAttendantModes, NoOpponent) {
    for (uint32_t mode : {M3, M4})
        for (uint8_t phase : {0, 1}) {
            SCOPED_TRACE(testing::Message() << gt_hex(mode) << " phase " << (int)phase);
            rig r;
            r.f.stub_ret(NEAREST, 0);
            r.f.put8(A + act::PHASE, phase);
            r.run(mode);
            // Exactly two calls, the search and mode 0: no movement, effect or gauge work may come
            // between them.
            ASSERT_EQ(r.f.calls.size(), 2u);
            EXPECT_EQ(r.f.calls[0].pr, mode == M3 ? 0x060AAA5Cu : 0x060AADB0u);
            EXPECT_EQ(r.f.calls[1].addr, MODE0);
            EXPECT_EQ(r.f.calls[1].r[4], A);
            // PR already holds the caller's return address, so mode 0 is entered by a jump after
            // the frame has been removed, and returns straight to the mode's caller.
            EXPECT_EQ(r.f.calls[1].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(r.f.get8(A + obj::FACING), 0u);
        }
}

// A phase byte other than 0 and 1 makes both attacks return after the opponent search.
TEST(TvsAttendantModes, OtherPhase) {
    for (uint32_t mode : {M3, M4}) {
        SCOPED_TRACE(gt_hex(mode));
        rig r;
        r.f.put8(A + act::PHASE, 2);
        // A speed that would shift x if the mode moved the attendant, so the unchanged x below
        // proves that the move was skipped.
        r.f.put32(A + obj::VX, 0x10000);
        r.run(mode);
        EXPECT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(r.f.get32(A + obj::X), 0x01000000u);
        EXPECT_EQ(r.f.get8(A + obj::FACING), 0u);
    }
}

// The chase step of both attacks: move first, then per axis a step toward the target while under the cap.
// Mode 3's target height: opponent height - d / 8 - h / 2 - 96.0 (256.0 - 8.0 - 32.0 - 96.0 = 120.0);
// mode 4's: opponent height - h / 2 - d / 8 (216.0).
TEST(TvsAttendantModes, Chase) {
    // The cap is 2.0 (0x20000) in mode 3 and 8.0 (0x80000) in mode 4, and it is tested before the
    // step without clamping afterwards: 0x1F000 + 0x2000 gives 0x21000, above the cap. A speed at
    // or over the cap is kept. Reaching the target height exactly counts as past it, so that step
    // is negative.
    struct {
        const char *name;
        uint32_t mode;
        int32_t height, vx, vy;
        int32_t vx_after, vy_after;
    } rows[] = {
        {"3: below the target height, under the cap", M3, 0x780000 - 1, 0x1F000, 0, 0x21000, 0x2000},
        {"3: at the target height", M3, 0x780000, 0x20000, 0, 0x20000, -0x2000},
        {"3: at the cap: kept", M3, 0x780000, 0x20000, -0x20000, 0x20000, -0x20000},
        {"4: below the target height", M4, 0xD80000 - 1, 0x7F000, 0, 0x87000, 0x8000},
        {"4: at the target height", M4, 0xD80000, 0x80000, 0x10000, 0x80000, 0x8000},
        {"4: above the cap: kept", M4, 0xD80000, 0x87000, -0x80000, 0x87000, -0x80000},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        if (k.mode == M4)
            for (uint32_t o : {obj::AX, obj::AHEIGHT, obj::ADEPTH}) r.f.put32(A + o, 0x8000);
        // The chase is phase 0 in mode 3 but phase 1 in mode 4, where phase 0 is the charge.
        r.f.put8(A + act::PHASE, k.mode == M3 ? 0 : 1);
        r.f.put32(A + obj::HEIGHT, (uint32_t)(k.height - k.vy));  // where it lands after the move
        r.f.put32(A + obj::VX, (uint32_t)k.vx);
        r.f.put32(A + obj::VHEIGHT, (uint32_t)k.vy);
        // The depth starts equal to the opponent's, and this speed carries it 0x1000 beyond. The
        // step is therefore taken away: 0x1000 - 0x2000 = -0x1000 in mode 3, which also shows that
        // the move comes before the comparison.
        r.f.put32(A + obj::VDEPTH, 0x1000);
        r.run(k.mode);
        EXPECT_EQ(r.s32(A + obj::X), 0x01000000 + k.vx);
        EXPECT_EQ(r.s32(A + obj::HEIGHT), k.height);
        EXPECT_EQ(r.s32(A + obj::DEPTH), 0x00401000);
        EXPECT_EQ(r.s32(A + obj::VX), k.vx_after);
        EXPECT_EQ(r.s32(A + obj::VHEIGHT), k.vy_after);
        EXPECT_EQ(r.s32(A + obj::VDEPTH), 0x1000 - (k.mode == M3 ? 0x2000 : 0x8000));  // past the target
        EXPECT_EQ(r.f.get8(A + obj::FACING), 0u);
        if (k.mode == M3) {
            // Five absolute values belong to the distance. The sixth is mode 3's closeness test on
            // x, which fails here, so the one on depth is not reached. Mode 4 has no closeness
            // test and stops at five.
            EXPECT_EQ(r.rets(k0::F_0601BBBC), (std::vector<uint32_t>{0x060AAA8Cu, 0x060AAA98u, 0x060AAAA4u,
                                                                     0x060AAAB4u, 0x060AAAC4u, 0x060AABCEu}));
            EXPECT_EQ(r.rets(k0::F_060115A6), (std::vector<uint32_t>{0x060AAAB0u, 0x060AAAC0u}));
        } else {
            EXPECT_EQ(r.rets(k0::F_0601BBBC), (std::vector<uint32_t>{0x060AADE4u, 0x060AADF0u, 0x060AADFCu,
                                                                     0x060AAE0Cu, 0x060AAE1Cu}));
            EXPECT_EQ(r.rets(k0::F_060115A6), (std::vector<uint32_t>{0x060AAE08u, 0x060AAE18u}));
            // The distance is divided by 8 through the quotient routine: 0x400000 / 8 = 0x80000,
            // the 8.0 used in the target height.
            const call_rec *d = r.find(k0::F_0601B6A0);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->pr, 0x060AAE42u);
            EXPECT_EQ(d->r[1], 0x400000u);
            EXPECT_EQ(d->r[0], 8u);
        }
    }
}

// The three-dimensional distance of both attacks: the differences' absolute values, the length of x and
// height, then of that and the depth.
TEST(TvsAttendantModes, Distance) {
    for (uint32_t mode : {M3, M4}) {
        SCOPED_TRACE(gt_hex(mode));
        rig r;
        r.f.put8(A + act::PHASE, mode == M3 ? 0 : 1);
        // The three offsets differ in size and the height's differs in sign, so swapped axes or a
        // reversed subtraction would change the recorded arguments.
        r.f.put32(A + obj::X, 0x02000000 - 0x30000);
        r.f.put32(A + obj::HEIGHT, 0x01000000 + 0x50000);
        r.f.put32(A + obj::DEPTH, 0x00400000 - 0x70000);
        // Both length calls return this negative value, so each needs its own absolute value. The
        // second length call must receive 0x90000 and not the raw result.
        r.length = (uint32_t)-0x90000;  // its absolute value is the distance
        r.run(mode);
        std::vector<uint32_t> abs_in, len_in;
        for (const call_rec &c : r.f.calls) {
            // Collected in call order: the three differences, then the two length results. Mode 3
            // goes on with its closeness test, so only the first five are compared.
            if (c.addr == k0::F_0601BBBC) abs_in.push_back(c.r[4]);
            if (c.addr == k0::F_060115A6) len_in.insert(len_in.end(), {c.r[4], c.r[5]});
        }
        ASSERT_GE(abs_in.size(), 5u);
        EXPECT_EQ(std::vector<uint32_t>(abs_in.begin(), abs_in.begin() + 5),
                  (std::vector<uint32_t>{(uint32_t)-0x30000, 0x50000, (uint32_t)-0x70000, (uint32_t)-0x90000,
                                         (uint32_t)-0x90000}));
        EXPECT_EQ(len_in, (std::vector<uint32_t>{0x30000, 0x50000, 0x90000, 0x70000}));
    }
}

// Mode 3's approach ends on x and depth within 16.0 after the move, whatever the height.
TEST(TvsAttendantModes, HoverStarts) {
    // The limit is strict on both sides: 0xFFFFF is just under 16.0 and passes, while 0x100000 and
    // its negative do not. The heights are 128.0 apart in each row, which shows that height plays
    // no part.
    struct {
        const char *name;
        int32_t dx, dz;
        bool hover;
    } rows[] = {
        {"within in x and depth, far in height", 0xFFFFF, -0xFFFFF, true},
        {"x 16.0 off", 0x100000, 0, false},
        {"depth -16.0 off", 0, -0x100000, false},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put32(A + obj::X, (uint32_t)(0x02000000 + k.dx));
        r.f.put32(A + obj::DEPTH, (uint32_t)(0x00400000 + k.dz));
        // A start value other than 0 shows that the timer is cleared when the hover starts and
        // left alone while the approach goes on.
        r.f.put16(A + act::MODE_TIMER, 9);
        r.run(M3);
        EXPECT_EQ(r.f.get8(A + act::PHASE), k.hover ? 1u : 0u);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), k.hover ? 0u : 9u);
        // The frame that switches to the hover does no hover work yet; the first effect comes with
        // count 0 in the next frame.
        EXPECT_EQ(r.count(EFFECT), 0);
    }
}

// Mode 3's hover: the effect on even counts, the drop object at 32 (not when no run is free), a gauge
// point every frame (never below 0), mode 0 after the count of 65.
TEST(TvsAttendantModes, Hover) {
    // The gauge loses a point only while it is above 0, so 0 stays 0 and -3 stays -3. The frame
    // that returns to mode 0 still takes its point, but leaves the timer at 65. With no free run
    // the drop is skipped, while effect, gauge and timer go on as usual.
    struct {
        const char *name;
        uint16_t timer;
        int16_t gauge;
        uint32_t drop;
        bool effect, made, back;
        int16_t gauge_after;
    } rows[] = {
        {"count 0", 0, 100, DROP, true, false, false, 99},
        {"count 1", 1, 100, DROP, false, false, false, 99},
        {"count 32: the drop", 32, 1, DROP, true, true, false, 0},
        {"count 32, no free run", 32, 0, 0, true, false, false, 0},
        {"count 64", 64, -3, DROP, true, false, false, -3},
        {"count 65: back", 65, 100, DROP, false, false, true, 99},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put8(A + act::PHASE, 1);
        r.f.put16(A + act::MODE_TIMER, k.timer);
        r.f.put16(OWN + act::GAUGE, (uint16_t)k.gauge);
        r.f.stub_ret(k0::F_06009478, k.drop);
        r.f.put8(A + obj::BIT, 3);
        r.f.put8(A + obj::SAVED_SIDE, 2);
        // Some speed, so that the unchanged x below proves the hover holds its place.
        r.f.put32(A + obj::VX, 0x10000);
        // A marker in the new object, so that the 0 expected later shows that the facing was
        // written and not merely left at 0.
        r.f.put8(DROP + obj::FACING, 0x5A);
        const uint32_t x = r.f.get32(A + obj::X);
        r.run(M3);
        EXPECT_EQ(r.f.get32(A + obj::X), x);  // the hover does not move
        EXPECT_EQ((int16_t)r.f.get16(OWN + act::GAUGE), k.gauge_after);
        EXPECT_EQ(r.count(MODE0), k.back ? 1 : 0);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), k.back ? k.timer : k.timer + 1u);
        EXPECT_EQ(r.rets(EFFECT), k.effect ? std::vector<uint32_t>{0x060AAC70u} : std::vector<uint32_t>{});
        if (k.effect) {
            EXPECT_EQ(r.find(EFFECT)->r[4], REQ);
            // The effect request takes the attendant's own x, height and depth, in that order.
            EXPECT_EQ(r.f.get32(REQ + 4), 0x01000000u);
            EXPECT_EQ(r.f.get32(REQ + 8), 0x00800000u);
            EXPECT_EQ(r.f.get32(REQ + 12), 0x00400000u);
            EXPECT_EQ(r.f.get16(REQ + 42), 0x80u);
            EXPECT_EQ(r.f.get8(REQ + 52), 11u);
            EXPECT_EQ(r.f.get16(REQ + 50), 0x1870u);
            EXPECT_EQ(r.f.get16(REQ + 46), 8u);
            EXPECT_EQ(r.f.get8(REQ + 55), 0u);
        }
        // The request for a run is made at count 32 even if it then returns 0; the result decides
        // just whether the object is filled in.
        EXPECT_EQ(r.count(k0::F_06009478), k.timer == 32 ? 1 : 0);
        if (k.timer == 32) {
            const call_rec *n = r.find(k0::F_06009478);
            EXPECT_EQ(n->pr, 0x060AAC8Cu);
            EXPECT_EQ((std::vector<uint32_t>{n->r[4], n->r[5], n->r[7]}),
                      (std::vector<uint32_t>{176, 528, DROP_HANDLER}));
            // Expected in both rows with count 32, so this call does not depend on the drop having
            // been made.
            EXPECT_EQ(r.find(k0::F_060094F4)->r[4], 320u);
        }
        EXPECT_EQ(r.count(ATTRS), k.made ? 1 : 0);
        // Everything below reads the drop object, which is filled in only when the run request
        // succeeded.
        if (!k.made) continue;
        // Each reset gets its own part of the drop object in R4. The return points tie the order
        // of the five calls to their place in the routine.
        const uint32_t at[5] = {DROP, DROP + 76, DROP + 100, DROP + 120, DROP + 196},
                       ret[5] = {0x060AAC98u, 0x060AACA0u, 0x060AACA8u, 0x060AACB0u, 0x060AACB8u};
        for (int i = 0; i < 5; ++i) {
            const call_rec *c = r.find(RESETS[i]);
            ASSERT_NE(c, nullptr) << i;
            EXPECT_EQ(c->r[4], at[i]);
            EXPECT_EQ(c->pr, ret[i]);
        }
        const call_rec *c = r.find(ATTRS);
        EXPECT_EQ(c->pr, 0x060AAD06u);
        EXPECT_EQ(c->r[4], A);
        EXPECT_EQ(c->r[5], DROP);
        EXPECT_EQ(r.f.get16(DROP + obj::COLOUR), 0x1850u);
        EXPECT_EQ(r.f.get8(DROP + obj::FACING), 0u);  // the attendant's, cleared on entry
        EXPECT_EQ(r.f.get32(DROP + obj::X), 0x01000000u);
        EXPECT_EQ(r.f.get32(DROP + obj::HEIGHT), 0x00C00000u);  // the ground level, not the height
        EXPECT_EQ(r.f.get32(DROP + obj::DEPTH), 0x00400000u);
        // One more than the attendant's bias of 7.
        EXPECT_EQ(r.f.get16(DROP + obj::DEPTH_BIAS), 8u);
        EXPECT_EQ(r.f.get16(DROP + obj::SCALE), 0x101u);
        EXPECT_EQ(r.f.get16(DROP + act::MODE_TIMER), 32u);
        EXPECT_EQ(r.f.get8(DROP + obj::BIT), 3u);
        EXPECT_EQ(r.f.get8(DROP + obj::SAVED_SIDE), 2u);
        // The drop's parent is the attendant itself, not the attendant's owner, whose gauge pays
        // for the hover.
        EXPECT_EQ(r.f.get32(DROP + obj::PARENT), A);
    }
}

// Mode 4's charge: the effect on even counts, 66 frames, then the ram with the count at 0; no gauge.
TEST(TvsAttendantModes, Charge) {
    // Counts 0 to 65 make 66 frames. At 65 the mode sets phase 1 and restarts the timer at 0, so
    // the ram counts its own frames from the beginning. The effect depends on the count's
    // remainder by 2, so the last frame has none.
    struct {
        const char *name;
        uint16_t timer;
        bool effect;
        uint8_t phase_after;
        uint16_t timer_after;
    } rows[] = {
        {"count 0", 0, true, 0, 1},
        {"count 3", 3, false, 0, 4},
        {"count 64", 64, true, 0, 65},
        {"count 65: the ram", 65, false, 1, 0},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put16(A + act::MODE_TIMER, k.timer);
        // Shows that the charge stands still: this speed must not reach x.
        r.f.put32(A + obj::VX, 0x10000);
        const uint32_t x = r.f.get32(A + obj::X);
        r.run(M4);
        EXPECT_EQ(r.f.get32(A + obj::X), x);
        EXPECT_EQ(r.f.get8(A + act::PHASE), k.phase_after);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), k.timer_after);
        EXPECT_EQ(r.f.get16(OWN + act::GAUGE), 100u);
        EXPECT_EQ(r.rets(EFFECT), k.effect ? std::vector<uint32_t>{0x060AAF78u} : std::vector<uint32_t>{});
        EXPECT_EQ(r.rets(k0::F_0601B7A4), (std::vector<uint32_t>{0x060AAF24u}));
        if (k.effect) {
            EXPECT_EQ(r.find(EFFECT)->r[4], REQ);
            EXPECT_EQ(r.f.get16(REQ + 50), 0x1890u);
            EXPECT_EQ(r.f.get8(REQ + 55), 0u);
        }
    }
}

// Mode 4's ram: the effect on even counts, the contact reset on every fourth, the attack fields, the
// 8 x 8 x 8 box in both lists, a gauge point, mode 0 after the count of 257.
TEST(TvsAttendantModes, Ram) {
    // Count 2 separates the two intervals: it is even, so the effect appears, but it is not a
    // multiple of four, so the contact field stays. Count 257 still does the gauge and box work
    // before mode 0 takes over, and leaves the timer unchanged.
    struct {
        const char *name;
        uint16_t timer;
        int16_t gauge;
        bool effect, contact, back;
    } rows[] = {
        {"count 0", 0, 100, true, true, false},
        {"count 2", 2, 0, true, false, false},
        {"count 5", 5, 1, false, false, false},
        {"count 256", 256, 100, true, true, false},
        {"count 257: back", 257, 100, false, false, true},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put8(A + act::PHASE, 1);
        r.f.put16(A + act::MODE_TIMER, k.timer);
        r.f.put16(OWN + act::GAUGE, (uint16_t)k.gauge);
        // Marks the bytes of the box that the mode does not write; they are expected as 0x5A in
        // the comparison below.
        r.f.fill(BOX, BOX + 20, 0x5A);
        r.run(M4);
        EXPECT_EQ(r.rets(EFFECT), k.effect ? std::vector<uint32_t>{0x060AB01Cu} : std::vector<uint32_t>{});
        // Two remainders in each frame, including the last one: the first for the effect's
        // interval, the second for the contact reset.
        EXPECT_EQ(r.rets(k0::F_0601B7A4), (std::vector<uint32_t>{0x060AAFC8u, 0x060AB026u}));
        EXPECT_EQ(r.f.get32(A + obj::CONTACT), k.contact ? 0xFFFFFFFFu : 0u);
        EXPECT_EQ((int16_t)r.f.get16(OWN + act::GAUGE), k.gauge > 0 ? k.gauge - 1 : k.gauge);
        EXPECT_EQ(r.count(MODE0), k.back ? 1 : 0);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), k.back ? k.timer : k.timer + 1u);
        EXPECT_EQ(r.f.get_bytes(A + 104, 12), (std::vector<uint8_t>{0, 8, 0, 4, 0, 12, 1, 8, 1, 16, 1, 0}));
        // Guest memory is big-endian, so each pair 0, 8 at the end is a halfword of 8: the three
        // sizes of the box at offsets 12, 14 and 16.
        EXPECT_EQ(r.f.get_bytes(BOX, 18), (std::vector<uint8_t>{0x5A, 0x5A, 0x5A, 0x5A, 0, 0x5A, 0, 0, 0, 0,
                                                                0, 0, 0, 8, 0, 8, 0, 8}));
        const call_rec *a = r.find(LIST_A), *b = r.find(LIST_B);
        ASSERT_TRUE(a && b);
        // Both lists get the same attendant and the same box buffer, so the box must be complete
        // before the first of the two calls.
        EXPECT_EQ((std::vector<uint32_t>{a->r[4], a->r[5], a->pr, b->r[4], b->r[5], b->pr}),
                  (std::vector<uint32_t>{A, BOX, 0x060AB078u, A, BOX, 0x060AB080u}));
    }
}

// Mode 5: the braking ends below 1.0, the fall starts above -1.0 (0x3000), the x axis moves by the old
// speed and the height by the new; reaching the ground level lands in mode 0.
TEST(TvsAttendantModes, KnockBack) {
    // Both thresholds use the speed from before the step. A speed of exactly 1.0 still brakes,
    // 0x10000 - 0x800 = 0xF800, and exactly -1.0 keeps its old acceleration although the step
    // takes it to -0xF000. At -0xFFFF the acceleration becomes 0x3000 first and is applied in the
    // same frame, giving -0xCFFF.
    struct {
        const char *name;
        int32_t vx, ax, vy, ay, height;
        int32_t x_after, vx_after, ax_after, vy_after, ay_after, height_after;
        bool landed;
    } rows[] = {
        {"slow: braking cleared", 0x8000, -0x1000, -0x30000, 0x1000, 0x100000, 0x8000, 0x8000, 0, -0x2F000,
         0x1000, 0x100000 - 0x2F000, false},
        {"braking", -0x20000, 0x1000, -0x10000, 0x1000, 0x100000, -0x20000, -0x1F000, 0x1000, -0xF000, 0x1000,
         0x100000 - 0xF000, false},
        {"above -1.0: the fall", 0x10000, -0x800, -0xFFFF, 0x1000, 0x100000, 0x10000, 0xF800, -0x800, -0xCFFF,
         0x3000, 0x100000 - 0xCFFF, false},
        {"lands on the ground level", 0, 0, 0, 0, 0xBFD000, 0, 0, 0, 0x3000, 0x3000, 0xC00000, true},
        {"lands below it", 0, 0, 0x40000, 0, 0xBF0000, 0, 0, 0, 0x43000, 0x3000, 0xC00000, true},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(k.name);
        rig r;
        // Starting x at 0 makes the expected x equal to the distance moved, and so shows whether
        // the old or the new speed was used.
        r.f.put32(A + obj::X, 0);
        r.f.put32(A + obj::VX, (uint32_t)k.vx);
        r.f.put32(A + obj::AX, (uint32_t)k.ax);
        r.f.put32(A + obj::VHEIGHT, (uint32_t)k.vy);
        r.f.put32(A + obj::AHEIGHT, (uint32_t)k.ay);
        r.f.put32(A + obj::HEIGHT, (uint32_t)k.height);
        r.run(M5);
        EXPECT_EQ(r.s32(A + obj::X), k.x_after);
        EXPECT_EQ(r.s32(A + obj::VX), k.vx_after);
        EXPECT_EQ(r.s32(A + obj::AX), k.ax_after);
        EXPECT_EQ(r.s32(A + obj::VHEIGHT), k.vy_after);
        EXPECT_EQ(r.s32(A + obj::AHEIGHT), k.ay_after);
        // Landing means reaching or passing the ground level, and the height is then set to it:
        // 0xBF0000 + 0x43000 = 0xC33000 is brought back to 0xC00000.
        EXPECT_EQ(r.s32(A + obj::HEIGHT), k.height_after);
        EXPECT_EQ(r.s32(A + obj::DEPTH), 0x00400000);
        EXPECT_EQ(r.rets(k0::F_0601BBBC), (std::vector<uint32_t>{0x060AB102u}));
        const call_rec *m = r.find(MODE0);
        EXPECT_EQ(m != nullptr, k.landed);
        if (m) {
            // As in modes 3 and 4, mode 0 is entered by a jump with the caller's return address in
            // PR.
            EXPECT_EQ(m->pr, SH2_SENTINEL_PR);
        }
    }
}

// The points inside modes 3 and 4, entered with the registers their jumps and calls leave.
TEST(TvsAttendantModes, InnerPoints) {
    {
        SCOPED_TRACE("060AAABE: the last abs of the distance");
        rig r;
        // Takes the place of the second length call's result. Its absolute value 64.0 gives d / 8
        // = 8.0 and so the target height 120.0, with the attendant one unit below that number.
        r.f.c.r[0] = (uint32_t)-0x400000;
        r.f.c.r[13] = OPP;
        // The code calls the absolute value routine through R12, so an entry past the point where
        // R12 is loaded has to supply it.
        r.f.c.r[12] = k0::F_0601BBBC;
        r.f.c.r[11] = 0;
        r.f.put32(A + obj::HEIGHT, 0x780000 - 1);
        r.mid(0x060AAABE);
        EXPECT_EQ(r.f.calls[0].r[4], (uint32_t)-0x400000);
        EXPECT_EQ(r.rets(k0::F_0601BBBC), (std::vector<uint32_t>{0x060AAAC4u, 0x060AABCEu}));
        EXPECT_EQ(r.s32(A + obj::VHEIGHT), 0x2000);  // below the target 120.0
        // Both length calls lie before this entry point, so neither may appear.
        EXPECT_EQ(r.count(k0::F_060115A6), 0);
    }
    // R4 carries the current speed and R10 the step. The first entry still compares heights and
    // takes its step from the record, while the other two start at the addition, 0x100 + 0x30 =
    // 0x130, and the subtraction, 0x100 - 0x30 = 0xD0. The speed in memory, 0x55, differs from R4,
    // so a result of 0x55 means that the cap prevented the store.
    struct {
        const char *name;
        uint32_t entry;
        uint32_t r4, r10;
        int32_t height, vy_before, vy_after;
    } steps[] = {
        {"060AAB76: below the target", 0x060AAB76, 0, 0, 0x100 - 1, 0x55, 0x2000},
        {"060AAB76: at the target", 0x060AAB76, 0x100, 0, 0x100, 0x55, 0x100 - 0x2000},
        {"060AAB76: at the cap below", 0x060AAB76, 0x20000, 0, 0x100 - 1, 0x55, 0x55},
        {"060AAB84: up by R10", 0x060AAB84, 0x100, 0x30, 0, 0x55, 0x130},
        {"060AAB8C: down by R10", 0x060AAB8C, 0x100, 0x30, 0, 0x55, 0xD0},
        {"060AAB8C: at -cap", 0x060AAB8C, 0xFFFE0000u, 0x30, 0, 0x55, 0x55},
    };
    for (const auto &k : steps) {
        SCOPED_TRACE(k.name);
        rig r;
        r.f.put32(A + obj::HEIGHT, (uint32_t)k.height);
        r.f.put32(A + obj::VHEIGHT, (uint32_t)k.vy_before);
        r.f.put32(A + obj::DEPTH, 0x00300000);
        r.f.c.r[0] = 152;
        // The target height in this set-up, which is why the rows place the attendant at 0x100 or
        // one below. R5 and R6 hold the cap of 2.0 and its negative.
        r.f.c.r[3] = 0x100;
        r.f.c.r[4] = k.r4;
        r.f.c.r[5] = 0x20000;
        r.f.c.r[6] = 0xFFFE0000u;
        // R7 is the depth to reach, 64.0; the attendant starts at 48.0, so the depth step is
        // added.
        r.f.c.r[7] = 0x00400000;
        r.f.c.r[10] = k.r10;
        r.f.c.r[11] = 0;
        r.f.c.r[12] = k0::F_0601BBBC;
        r.f.c.r[13] = OPP;
        r.mid(k.entry);
        EXPECT_EQ(r.s32(A + obj::VHEIGHT), k.vy_after);
        EXPECT_EQ(r.s32(A + obj::VDEPTH), 0x2000);  // the depth step: below the opponent's depth
        EXPECT_EQ(r.rets(k0::F_0601BBBC), (std::vector<uint32_t>{0x060AABCEu}));
    }
    {
        SCOPED_TRACE("060AABAC: the z speed stored, then the closeness");
        rig r;
        // The same x as the opponent's, with equal depths from the rig, so both closeness tests
        // pass and the hover starts. That is why two absolute values are expected here.
        r.f.put32(A + obj::X, 0x02000000);
        r.f.c.r[4] = 0x777;
        r.f.c.r[11] = 0;
        r.f.c.r[12] = k0::F_0601BBBC;
        r.f.c.r[13] = OPP;
        r.mid(0x060AABAC);
        EXPECT_EQ(r.f.get32(A + obj::VDEPTH), 0x777u);
        EXPECT_EQ(r.rets(k0::F_0601BBBC), (std::vector<uint32_t>{0x060AABCEu, 0x060AABDEu}));
        EXPECT_EQ(r.f.get8(A + act::PHASE), 1u);
    }
    // Enters at the return point of the run request with its result in R0. With or without a drop
    // object the frame must finish in the same way: one gauge point gone and the timer at 33.
    for (uint32_t made : {DROP, 0u}) {
        SCOPED_TRACE(testing::Message() << "060AAC8C with R0 = " << gt_hex(made));
        rig r;
        r.f.put16(A + act::MODE_TIMER, 32);
        r.f.c.r[0] = made;
        r.f.c.r[11] = 0;
        r.f.c.r[13] = OPP;
        r.mid(0x060AAC8C);
        EXPECT_EQ(r.count(ATTRS), made ? 1 : 0);
        EXPECT_EQ(r.f.get16(OWN + act::GAUGE), 99u);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 33u);
    }
    {
        SCOPED_TRACE("060AAC9C: the second reset through R2");
        rig r;
        r.f.c.r[2] = RESETS[1];
        // R4 still points at the start of the object, so the 76 expected in the call shows that
        // the entry adds the part's offset itself.
        r.f.c.r[4] = DROP;
        r.f.c.r[11] = 0;
        r.f.c.r[13] = DROP;
        r.mid(0x060AAC9C);
        ASSERT_GE(r.f.calls.size(), 1u);
        EXPECT_EQ(r.f.calls[0].addr, RESETS[1]);
        EXPECT_EQ(r.f.calls[0].r[4], DROP + 76);
        EXPECT_EQ(r.f.calls[0].pr, 0x060AACA0u);
        // The first reset lies before this entry, so running it again would mean that the code had
        // been entered too early.
        EXPECT_EQ(r.count(RESETS[0]), 0);
        EXPECT_EQ(r.f.get32(DROP + obj::PARENT), A);
    }
    {
        SCOPED_TRACE("060AAD9C: R14 and R13 pushed");
        rig r;
        // This point lies inside the opening saves: two registers are already on the stack and PR
        // is still in its register. The mid helper would push a full frame, so the stack is built
        // by hand.
        const uint32_t top = r.f.c.r[15];
        r.f.push_arg(0x14);
        r.f.push_arg(0x13);
        r.f.c.r[14] = A;
        r.f.c.r[0] = 187;
        r.f.c.r[4] = 0;
        r.f.c.pr = RET;
        r.f.put16(A + act::MODE_TIMER, 7);
        EXPECT_EQ(r.f.run_raw(0x060AAD9C), RET);
        EXPECT_EQ(r.f.c.r[15], top);
        EXPECT_EQ(r.f.c.r[14], 0x14u);
        EXPECT_EQ(r.f.c.r[13], 0x13u);
        EXPECT_EQ(r.f.get8(A + obj::FACING), 0u);
        // The phase byte is 0, so the rest of the run is an ordinary charge frame that counts from
        // 7 to 8.
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 8u);
        ASSERT_NE(r.find(NEAREST), nullptr);
        EXPECT_EQ(r.find(NEAREST)->r[4], A);
    }
    {
        SCOPED_TRACE("060AAE9C: the y and z steps, then the ram");
        rig r;
        for (uint32_t o : {obj::AX, obj::AHEIGHT, obj::ADEPTH}) r.f.put32(A + o, 0x8000);
        r.f.put8(A + act::PHASE, 1);
        r.f.c.r[0] = 140;
        r.f.c.r[4] = 0x80000;
        r.f.c.r[5] = 0xFFF80000u;
        r.f.c.r[7] = 0x00500000;
        r.f.c.r[11] = 8;
        r.f.c.r[12] = OPP;
        r.f.c.r[13] = 0;
        // The second long is the target height, 128.0, equal to the attendant's height, so the
        // height step is negative. R7 differs from the opponent's stored depth, so the positive
        // depth step proves that the register is used.
        r.mid(0x060AAE9C, {0, 0x00800000, 0});
        EXPECT_EQ(r.s32(A + obj::VHEIGHT), -0x8000);  // at the target height in the second long
        EXPECT_EQ(r.s32(A + obj::VDEPTH), 0x8000);
        // The x step lies before this entry, so the x speed stays at 0 although the attendant is
        // far from the opponent.
        EXPECT_EQ(r.s32(A + obj::VX), 0);
        EXPECT_EQ(r.count(LIST_A), 1);
    }
    {
        SCOPED_TRACE("060AAF74: the charge effect through R3");
        rig r;
        // An odd count, which would skip the effect in a normal run. This entry lies after that
        // test, so the effect is still made, and the same frame then switches to the ram.
        r.f.put16(A + act::MODE_TIMER, 65);
        r.f.c.r[3] = EFFECT;
        r.f.c.r[12] = REQ;
        r.f.c.r[13] = 0;
        r.mid(0x060AAF74);
        EXPECT_EQ(r.rets(EFFECT), (std::vector<uint32_t>{0x060AAF78u}));
        EXPECT_EQ(r.find(EFFECT)->r[4], REQ);
        EXPECT_EQ(r.f.get8(A + act::PHASE), 1u);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 0u);
    }
    {
        SCOPED_TRACE("060AB05E: the frame box in R4");
        rig r;
        // The last count of the ram, so the run has to go through the box, the lists and the gauge
        // and then leave through mode 0.
        r.f.put16(A + act::MODE_TIMER, 257);
        r.f.c.r[4] = BOX;
        r.f.c.r[11] = 8;
        r.f.c.r[13] = 0;
        const uint32_t top = r.f.c.r[15];
        for (uint32_t v : {0x14u, 0x13u, 0x12u, 0x11u, 0x10u, RET, 0u, 0u, 0u}) r.f.push_arg(v);
        r.f.c.r[14] = A;
        r.f.calls.clear();
        EXPECT_EQ(r.f.run_raw(0x060AB05E), RET);  // count 257: mode 0 by a jump with the frame restored
        EXPECT_EQ(r.f.c.r[15], top);
        EXPECT_EQ(r.f.get16(BOX + 12), 8u);
        EXPECT_EQ(r.f.get16(BOX + 16), 8u);
        const call_rec *a = r.find(LIST_A), *m = r.find(MODE0);
        ASSERT_TRUE(a && m);
        EXPECT_EQ(a->r[5], BOX);
        // PR has the value that was saved on the stack, which shows that the frame was unwound
        // before the jump to mode 0.
        EXPECT_EQ(m->pr, RET);
        EXPECT_EQ(r.f.get16(OWN + act::GAUGE), 99u);
    }
}

}  // namespace
