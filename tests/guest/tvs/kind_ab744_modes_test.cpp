// Fighter kind 060AB744's motion modes 26 to 31 and the entry of mode 32 at TVS.BIN's addresses: the
// throw's effects and projectile with their return points, the flights of modes 27 to 30 (the moves,
// the braking, the landing and the ends), the relocation and its effects, and the inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs guest code from chosen addresses on a prepared fighter and compares what it leaves behind:
// the calls to stubbed routines, the registers at those calls and the memory written. Each test
// builds a mode_fixture, which stubs the callees, fills the fighter and the effect request and
// puts the fighter in R4; the test then sets the fields of one case and runs one address. hits()
// reduces the recorded calls to target and return address, so a jump that leaves the mode for good
// differs from a call that comes back. Positions and speeds are 16.16 fixed point, and height
// grows downward: a negative height speed rises.
constexpr uint32_t A = GT_SCRATCH, CHILD = GT_SCRATCH + 0x800;
// Effect requests are built in place at this fixed address, which reaches the effect routine in
// R4, so the tests read the fields here after the run.
constexpr uint32_t REQ = 0x060E2324;
// DIVE is the starter of 219/28, which kind_ab744_starters_test.cpp runs for real. Here it is
// stubbed like the others, so a step ends at the jump and the fields still hold what the mode
// itself wrote.
constexpr uint32_t STAND = 0x0606BED0, LAND = 0x0606C190, FALL = 0x0606C25C, DIVE = 0x060AB7EA,
                   EFFECT3 = 0x060796A0, IMPACT = 0x06079AFC, COPY = 0x06070904, HANDLER = 0x0607CABA,
                   MODE32 = 0x060AC3AC;
const uint32_t COUNT = k0::F_060094F4, ALLOC = k0::F_06009478;
// The throw calls these five in this order on a new projectile, with R4 at offsets 0, 76, 100, 120
// and 196 of its block.
constexpr uint32_t SET[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
// An SH-2 call puts its return address in PR, while a plain jump leaves PR alone. A stub that sees
// S in PR was reached without a new call, and returns straight to the caller of the code under
// test.
constexpr uint32_t S = SH2_SENTINEL_PR;
// In 16.16 these are 100.0, 160.0, 20.0 and 176.0, so the fighter starts 16.0 above the ground.
// All four differ, so a mix-up of two fields shows.
constexpr uint32_t X0 = 0x00640000, Y0 = 0x00A00000, Z0 = 0x00140000, GROUND = 0x00B00000;

// Comparing whole vectors of these fixes the number, the order and the return points of the calls
// at once. Argument registers are not part of it and are checked through f.calls.
struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};

struct mode_fixture {
    guest_fixture f{&tvs_module};
    // `child` is what the stubbed ALLOC returns, and 0 plays a failed allocation. The fighter is
    // cleared, so frame, timer, facing, phase and end flag are 0 until a test sets them.
    explicit mode_fixture(uint32_t child = CHILD) {
        for (uint32_t a : {STAND, LAND, FALL, DIVE, EFFECT3, IMPACT, COPY, MODE32}) f.stub(a);
        for (uint32_t a : SET) f.stub(a);
        f.stub_ret(COUNT, 3);
        f.stub_ret(ALLOC, child);
        f.fill(A, A + 0x200, 0);
        // 0x5A marks bytes that were not written: a stored 0 stands out against it, and an
        // untouched word reads 0x5A5A5A5A.
        f.fill(REQ, REQ + 56, 0x5A);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, Y0);
        f.put32(A + act::DEPTH, Z0);
        f.put32(A + act::FLOOR, GROUND);
        // SCALE_Y is twice the other two on purpose of the height check below: an offset taken
        // from one of them would come out half as large.
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0200);
        f.put16(A + act::COLOUR, 0x0777);
        // The throw and the relocation store this value plus 1 (0x0041), while the landing impact
        // of mode 29 stores it unchanged (0x0040).
        f.put16(A + act::DEPTH_BIAS, 0x0040);
        f.c.r[4] = A;
    }
    std::vector<hit> hits() const {
        std::vector<hit> v;
        for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
        return v;
    }
};

// ---- Mode 26, the throw

TEST(TvsKindAb744Mode26, EndFlagStandsFirst) {
    // Frame 0 is one of the frames that make an effect, so the lone jump to STAND shows that the
    // end flag is tested before the frame.
    mode_fixture m;
    m.f.put8(A + act::ANIM_END, 1);
    m.f.run(0x060ABF48);
    EXPECT_EQ(m.hits(), (std::vector<hit>{{STAND, S}}));
    EXPECT_EQ(m.f.calls[0].r[4], A);
    EXPECT_EQ(m.f.calls[0].r[15], GT_STACK_TOP);
    m.f.expect_ram_only({});
}

// Frames 0 to 2 on every tick: the effect 251 + frame on the fighter; only the listed request fields.
TEST(TvsKindAb744Mode26, EffectOnFramesZeroToTwo) {
    for (uint32_t frame : {0u, 1u, 2u}) {
        SCOPED_TRACE(frame);
        mode_fixture m;
        m.f.put8(A + act::FRAME, frame);
        // Timer 5 is not the first tick of the frame. The effect still appears, whereas the
        // projectile and the relocation of mode 31 need timer 0.
        m.f.put16(A + act::FRAME_TIMER, 5);
        m.f.put8(A + act::FACING, 1);
        m.f.run(0x060ABF48);
        // This call returns into the mode, yet no COUNT call follows it: frames 0 to 2 do not go
        // on to the projectile.
        EXPECT_EQ(m.hits(), (std::vector<hit>{{EFFECT3, 0x060ABFD2}}));
        EXPECT_EQ(m.f.calls[0].r[4], REQ);
        EXPECT_EQ(m.f.get32(REQ + 0), A);
        EXPECT_EQ(m.f.get32(REQ + 4), X0);
        EXPECT_EQ(m.f.get32(REQ + 8), Y0);
        EXPECT_EQ(m.f.get32(REQ + 12), Z0);
        EXPECT_EQ(m.f.get16(REQ + 42), 0x0100u);
        EXPECT_EQ(m.f.get16(REQ + 46), 0x0041u);
        EXPECT_EQ(m.f.get16(REQ + 50), 0x0777u);
        EXPECT_EQ(m.f.get8(REQ + 52), 251 + frame);
        EXPECT_EQ(m.f.get8(REQ + 54), 0u);
        EXPECT_EQ(m.f.get8(REQ + 55), 1u);
        // The ranges exclude their end, so bytes 16 to 41, 44 to 45 and 48 to 49 of the request
        // must keep their fill.
        m.f.expect_ram_only(
            {{REQ, REQ + 16}, {REQ + 42, REQ + 44}, {REQ + 46, REQ + 47 + 1}, {REQ + 50, REQ + 56}});
    }
}

// The first tick of frame 3: the projectile in front of the fighter by its facing, then the attribute
// copy with the frame popped. Later ticks of frame 3 make nothing; no free run makes nothing.
TEST(TvsKindAb744Mode26, Projectile) {
    for (uint32_t facing : {0u, 1u}) {
        SCOPED_TRACE(facing);
        mode_fixture m;
        // The fill covers 0x140 = 320 bytes, the same number that COUNT receives in R4, so the
        // zeros checked below must really have been stored.
        m.f.fill(CHILD, CHILD + 0x140, 0x5A);
        m.f.put8(A + act::FRAME, 3);
        m.f.put8(A + act::FACING, facing);
        // Both values are copied, to +259 and +261; they differ so that a swap cannot pass.
        m.f.put8(A + act::BIT, 0x21);
        m.f.put8(A + act::SAVED_SIDE, 0x22);
        m.f.run(0x060ABF48);
        EXPECT_EQ(m.hits(), (std::vector<hit>{{COUNT, 0x060ABFEC},
                                              {ALLOC, 0x060ABFF8},
                                              {SET[0], 0x060AC004},
                                              {SET[1], 0x060AC00C},
                                              {SET[2], 0x060AC014},
                                              {SET[3], 0x060AC01C},
                                              {SET[4], 0x060AC024},
                                              {COPY, S}}));
        EXPECT_EQ(m.f.calls[0].r[4], 320u);
        EXPECT_EQ(m.f.calls[1].r[4], 176u);
        EXPECT_EQ(m.f.calls[1].r[5], 528u);
        EXPECT_EQ(m.f.calls[1].r[6], 3u);
        EXPECT_EQ(m.f.calls[1].r[7], HANDLER);
        const uint32_t offs[] = {0, 76, 100, 120, 196};
        for (int k = 0; k < 5; ++k) EXPECT_EQ(m.f.calls[2 + k].r[4], CHILD + offs[k]);
        EXPECT_EQ(m.f.calls[7].r[4], A);
        EXPECT_EQ(m.f.calls[7].r[5], CHILD);
        EXPECT_EQ(m.f.calls[7].r[15], GT_STACK_TOP);
        EXPECT_EQ(m.f.get8(CHILD + 186), 3u);
        EXPECT_EQ(m.f.get8(CHILD + 86), 254u);
        EXPECT_EQ(m.f.get8(CHILD + 263), 51u);
        EXPECT_EQ(m.f.get16(CHILD + 160), 64u);
        // The projectile starts 40.0 from the fighter: facing 0 looks along +x and gives 100.0 +
        // 40.0 = 140.0, facing 1 gives 60.0.
        EXPECT_EQ(m.f.get32(CHILD + 124), facing ? X0 - 0x00280000u : X0 + 0x00280000u);
        // 0x0200 * 0x3C00 = 0x00780000, which is 120.0, so the height goes from 160.0 up to 40.0.
        // With a scale of 0x0100 the offset would be 60.0.
        EXPECT_EQ(m.f.get32(CHILD + 128), Y0 - 0x0200u * 0x3C00u);
        EXPECT_EQ(m.f.get32(CHILD + 132), Z0);
        // This 8.0 is the same for both facings. The direction is not folded into its sign but
        // kept apart at +187.
        EXPECT_EQ(m.f.get32(CHILD + 136), 0x00080000u);
        for (uint32_t o : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(m.f.get32(CHILD + o), 0u) << o;
        EXPECT_EQ(m.f.get8(CHILD + 187), facing);
        EXPECT_EQ(m.f.get16(CHILD + 174), 0x0041u);
        EXPECT_EQ(m.f.get16(CHILD + 164), 0x0100u);
        EXPECT_EQ(m.f.get16(CHILD + 182), 32u);
        EXPECT_EQ(m.f.get8(CHILD + 259), 0x21u);
        EXPECT_EQ(m.f.get8(CHILD + 261), 0x22u);
        EXPECT_EQ(m.f.get32(CHILD + 8), A);
    }
    {
        SCOPED_TRACE("a later tick of frame 3");
        mode_fixture m;
        m.f.put8(A + act::FRAME, 3);
        // With a non-zero timer frame 3 makes no call at all, so a frame that lasts many ticks
        // throws only once.
        m.f.put16(A + act::FRAME_TIMER, 1);
        m.f.run(0x060ABF48);
        EXPECT_TRUE(m.f.calls.empty());
    }
    {
        SCOPED_TRACE("no free run");
        // With no block, the five set-up calls and COPY must be skipped, as their pointers would
        // be mere offsets from 0. The empty range list also forbids any store.
        mode_fixture m(0);
        m.f.put8(A + act::FRAME, 3);
        m.f.run(0x060ABF48);
        EXPECT_EQ(m.hits(), (std::vector<hit>{{COUNT, 0x060ABFEC}, {ALLOC, 0x060ABFF8}}));
        m.f.expect_ram_only({});
    }
    {
        SCOPED_TRACE("060AC08C: from the height acceleration on");
        mode_fixture m;
        m.f.fill(CHILD, CHILD + 0x140, 0x5A);
        // This lays the frame that the end of the throw pops. The last word pushed comes off
        // first: MACL, PR, R12, R13, R14. The S in the PR slot is the return address COPY must
        // see.
        m.f.push_arg(0x0600A000);  // R14
        m.f.push_arg(0x0600A001);  // R13
        m.f.push_arg(0x0600A002);  // R12
        m.f.push_arg(S);           // PR
        m.f.push_arg(0x0600A003);  // MACL
        m.f.c.r[14] = A;
        m.f.c.r[13] = CHILD;
        // The entry lies in the middle of the projectile's stores, so the zero and the offset 152
        // have to be in their registers beforehand.
        m.f.c.r[12] = 0;
        m.f.c.r[0] = 152;
        m.f.run_raw(0x060AC08C);
        EXPECT_EQ(m.hits(), (std::vector<hit>{{COPY, S}}));
        EXPECT_EQ(m.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(m.f.get32(CHILD + 152), 0u);
        EXPECT_EQ(m.f.get32(CHILD + 148), 0u);
        // The store to +144 lies before this entry, so the fill survives there, while +152 and
        // +148 are cleared after it.
        EXPECT_EQ(m.f.get32(CHILD + 144), 0x5A5A5A5Au);
        EXPECT_EQ(m.f.get32(CHILD + 8), A);
        EXPECT_EQ(m.f.get16(CHILD + 182), 32u);
    }
}

// ---- Modes 27, 28 and 30: the flights

struct flight {
    // A row gives the fighter's state before one step, the jumps expected and the state after it.
    // Rows are filled by position, so a new member needs a value at the same place in every row.
    const char *name;
    uint32_t entry;
    uint8_t frame, facing;
    int16_t timer;
    uint16_t pressed;
    // Negative speeds and accelerations are written as two's complement words: 0xFFFE0000 is -2.0
    // and 0xFFFFE000 is -0.125.
    uint32_t vx, vh, ax, ah, height;
    std::vector<uint32_t> calls;  // each a tail jump with R4 = the fighter
    uint32_t x, vx_after, vh_after, height_after;
};

// Mode 30 checks for an x speed of 0 or less before it brakes. 0x1000 is still positive, so
// braking makes it 0xFFFFF000 and the fighter slips back by 0x1000; a step that starts with a
// negative speed sets it to 0 and leaves x alone. Landing does not wait for a falling speed:
// GROUND + 0x10000 - 0xC000 is still past the ground, so LAND follows while the speed is negative.
TEST(TvsKindAb744Flights, Steps) {
    const uint32_t H = 0x00400000;  // well above the ground
    // Sums wrap at 32 bits, so adding a negative speed subtracts: H + 0xFFFE1400 is 0x003E1400.
    // Gravity goes into the height speed first, and the height then moves by the new speed. In "27
    // lands" that is GROUND - 0x8000 + 0x11400 = GROUND + 0x9400, which is set back to GROUND.
    // Touching is enough to land: in mode 28, GROUND - 0x8000 + 0x8000 is exactly GROUND and LAND
    // still follows.
    const flight rows[] = {
        // Mode 27, the hop: still on frames 0 to 2; from frame 3 the x move and the fall.
        {"27 frame 2 still",
         0x060AC11C,
         2,
         0,
         0,
         0,
         0x28000,
         0xFFFE0000,
         0,
         0x1400,
         H,
         {},
         X0,
         0x28000,
         0xFFFE0000,
         H},
        {"27 frame 3 forward",
         0x060AC11C,
         3,
         0,
         0,
         0,
         0x28000,
         0xFFFE0000,
         0,
         0x1400,
         H,
         {},
         X0 + 0x28000,
         0x28000,
         0xFFFE1400,
         H + 0xFFFE1400},
        {"27 facing 1 back",
         0x060AC11C,
         3,
         1,
         0,
         0,
         0x28000,
         0xFFFE0000,
         0,
         0x1400,
         H,
         {},
         X0 - 0x28000,
         0x28000,
         0xFFFE1400,
         H + 0xFFFE1400},
        {"27 lands",
         0x060AC11C,
         3,
         0,
         0,
         0,
         0x28000,
         0x10000,
         0,
         0x1400,
         GROUND - 0x8000,
         {LAND},
         X0 + 0x28000,
         0x28000,
         0x11400,
         GROUND},
        // Mode 28, the dive: a new 0x0007 from timer 5 on falls at once; else the move and the fall.
        {"28 pressed at timer 5",
         0x060ABEAC,
         0,
         0,
         5,
         0x0004,
         0x40000,
         0x8000,
         0,
         0,
         H,
         {FALL},
         X0,
         0x40000,
         0x8000,
         H},
        {"28 pressed at timer 4",
         0x060ABEAC,
         0,
         0,
         4,
         0x0007,
         0x40000,
         0x8000,
         0,
         0,
         H,
         {},
         X0 + 0x40000,
         0x40000,
         0x8000,
         H + 0x8000},
        {"28 other button",
         0x060ABEAC,
         0,
         1,
         9,
         0x0008,
         0x40000,
         0x8000,
         0,
         0,
         H,
         {},
         X0 - 0x40000,
         0x40000,
         0x8000,
         H + 0x8000},
        {"28 reaches the ground",
         0x060ABEAC,
         0,
         0,
         0,
         0,
         0x40000,
         0x8000,
         0,
         0,
         GROUND - 0x8000,
         {LAND},
         X0 + 0x40000,
         0x40000,
         0x8000,
         GROUND},
        // Mode 30, the leap: a positive height speed starts the dive; else braked, moved and fallen.
        {"30 past the top",
         0x060AC26C,
         0,
         0,
         0,
         0,
         0x60000,
         1,
         0xFFFFE000,
         0x4000,
         H,
         {DIVE},
         X0,
         0x60000,
         1,
         H},
        {"30 top at 0 still moves",
         0x060AC26C,
         0,
         0,
         0,
         0,
         0x60000,
         0,
         0xFFFFE000,
         0x4000,
         H,
         {},
         X0 + 0x5E000,
         0x5E000,
         0x4000,
         H + 0x4000},
        {"30 speed 0 stays 0",
         0x060AC26C,
         0,
         1,
         0,
         0,
         0,
         0xFFFB0000,
         0xFFFFE000,
         0x4000,
         H,
         {},
         X0,
         0,
         0xFFFB4000,
         H + 0xFFFB4000},
        {"30 negative speed becomes 0",
         0x060AC26C,
         0,
         0,
         0,
         0,
         0xFFFFF000,
         0xFFFB0000,
         0xFFFFE000,
         0x4000,
         H,
         {},
         X0,
         0,
         0xFFFB4000,
         H + 0xFFFB4000},
        {"30 small speed moves back once",
         0x060AC26C,
         0,
         0,
         0,
         0,
         0x1000,
         0xFFFB0000,
         0xFFFFE000,
         0x4000,
         H,
         {},
         X0 - 0x1000,
         0xFFFFF000,
         0xFFFB4000,
         H + 0xFFFB4000},
        {"30 lands first",
         0x060AC26C,
         0,
         0,
         0,
         0,
         0x60000,
         0xFFFF0000,
         0xFFFFE000,
         0x4000,
         GROUND + 0x10000,
         {LAND},
         X0 + 0x5E000,
         0x5E000,
         0xFFFF4000,
         GROUND},
    };
    for (const flight &r : rows) {
        SCOPED_TRACE(r.name);
        mode_fixture m;
        m.f.put8(A + act::FRAME, r.frame);
        m.f.put8(A + act::FACING, r.facing);
        m.f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        m.f.put16(A + act::PRESSED, r.pressed);
        m.f.put32(A + act::VX, r.vx);
        m.f.put32(A + act::VHEIGHT, r.vh);
        m.f.put32(A + act::AX, r.ax);
        m.f.put32(A + act::AHEIGHT, r.ah);
        m.f.put32(A + act::HEIGHT, r.height);
        m.f.run(r.entry);
        std::vector<uint32_t> calls;
        // LAND, FALL and DIVE each take over as the last act of a step, so they need the fighter
        // in R4 and the original return address in PR.
        for (const call_rec &c : m.f.calls) {
            calls.push_back(c.addr);
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.pr, S);
        }
        EXPECT_EQ(calls, r.calls);
        EXPECT_EQ(gt_hex(m.f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(m.f.get32(A + act::VX)), gt_hex(r.vx_after));
        EXPECT_EQ(gt_hex(m.f.get32(A + act::VHEIGHT)), gt_hex(r.vh_after));
        EXPECT_EQ(gt_hex(m.f.get32(A + act::HEIGHT)), gt_hex(r.height_after));
        // These flights read the gravity without changing it, unlike mode 29, which replaces it
        // once the rise is over.
        EXPECT_EQ(m.f.get32(A + act::AHEIGHT), r.ah);
    }
}

// The leap of 060AB968 (height speed -5.0, gravity 0.25): 21 steps in the air, the dive on the 22nd.
TEST(TvsKindAb744Flights, LeapTurnsIntoTheDive) {
    // The height speed is tested before gravity is added. From -5.0 in steps of 0.25 it reaches 0
    // after 20 steps; step 21 starts at 0, still moves and leaves 0x4000; step 22 finds it
    // positive and jumps to DIVE without touching it.
    mode_fixture m;
    m.f.put32(A + act::VX, 0xA0000);
    m.f.put32(A + act::VHEIGHT, 0xFFFB0000);
    m.f.put32(A + act::AX, 0xFFFFE000);
    m.f.put32(A + act::AHEIGHT, 0x4000);
    // The rise from 0 takes the height below zero. The landing test must compare signed values, or
    // 0xFFFB4000 would count as past the ground on the first step.
    m.f.put32(A + act::HEIGHT, 0);
    int steps = 0;
    // The limit of 40 turns a dive that does not come into a failed count instead of an endless
    // loop.
    while (m.f.calls.empty() && steps < 40) {
        ++steps;
        m.f.c.r[4] = A;
        m.f.run(0x060AC26C);
    }
    EXPECT_EQ(steps, 22);
    ASSERT_EQ(m.f.calls.size(), 1u);
    EXPECT_EQ(m.f.calls[0].addr, DIVE);
    EXPECT_EQ(m.f.get32(A + act::VHEIGHT), 0x4000u);
}

// The inner entries of the flights with the registers their jumps leave.
TEST(TvsKindAb744Flights, InnerEntries) {
    {
        SCOPED_TRACE("060AC152: height += R3 (R0 = 128), no landing");
        // 0x100000 + 0x30000 = 0x130000 is still a smaller height than the ground at 0x00B00000,
        // so the step ends without a jump.
        mode_fixture m;
        m.f.put32(A + act::HEIGHT, 0x100000);
        m.f.c.r[0] = 128;
        m.f.c.r[3] = 0x30000;
        m.f.run(0x060AC152);
        EXPECT_EQ(m.f.get32(A + act::HEIGHT), 0x130000u);
        EXPECT_TRUE(m.f.calls.empty());
    }
    {
        SCOPED_TRACE("060ABF2C: the landing test (R0 = 120)");
        mode_fixture m;
        m.f.put32(A + act::HEIGHT, GROUND + 0x10000);
        m.f.c.r[0] = 120;
        m.f.run(0x060ABF2C);
        EXPECT_EQ(m.hits(), (std::vector<hit>{{LAND, S}}));
        EXPECT_EQ(m.f.get32(A + act::HEIGHT), GROUND);
    }
    {
        SCOPED_TRACE("060AC2AC: x = R5, then the fall");
        mode_fixture m;
        // The x value is stored as given, without a speed added. The fall is the usual one:
        // 0x10000 + 0x4000 = 0x14000, added to height 0.
        m.f.put32(A + act::VHEIGHT, 0x10000);
        m.f.put32(A + act::AHEIGHT, 0x4000);
        m.f.put32(A + act::HEIGHT, 0);
        m.f.c.r[5] = 0x123456;
        m.f.run(0x060AC2AC);
        EXPECT_EQ(m.f.get32(A + act::X), 0x123456u);
        EXPECT_EQ(m.f.get32(A + act::HEIGHT), 0x14000u);
        EXPECT_TRUE(m.f.calls.empty());
    }
    {
        SCOPED_TRACE("060AC2CC: the landing on the ground in R3 (R0 = 128)");
        mode_fixture m;
        // 0x50000 differs from the fixture's FLOOR, so a height reloaded from that field instead
        // of R3 would show.
        m.f.put32(A + act::HEIGHT, 0x50000);
        m.f.c.r[0] = 128;
        m.f.c.r[3] = 0x50000;
        m.f.run(0x060AC2CC);
        EXPECT_EQ(m.hits(), (std::vector<hit>{{LAND, S}}));
        EXPECT_EQ(m.f.get32(A + act::HEIGHT), 0x50000u);
    }
}

// ---- Mode 29 (VS.BIN's body under TVS.BIN's map)

TEST(TvsKindAb744Mode29, JumpAndLanding) {
    // Mode 29 holds still on frame 4 and moves on frame 5. While the height speed is negative it
    // brakes and moves x: 0x50000 - 0x4000 = 0x4C000. From speed 0 on x stands still and gravity
    // becomes 0x3000 before it is added, hence 0x103000. The ground counts only on a held frame
    // (length 255); with length 10 the fighter sinks to GROUND - 0x8000 + 0x13000 = GROUND +
    // 0xB000 and no landing starts.
    struct row {
        const char *name;
        // Phase 1 means landed: there is no more movement, and only the end flag is awaited. In
        // phase 0 the end flag is looked at after the move, so "end in the air" has both the new
        // position and STAND.
        uint8_t phase, frame, len, end;
        uint32_t vh, height;
        std::vector<uint32_t> calls;
        uint32_t x, ah_after, height_after;
        uint8_t frame_after, phase_after;
    } rows[] = {
        {"frame 4 waits", 0, 4, 10, 0, 0xFFFF0000, 0x100000, {}, X0, 0x4000, 0x100000, 4, 0},
        {"rising: braked and moved",
         0,
         5,
         10,
         0,
         0xFFFF0000,
         0x100000,
         {},
         X0 + 0x4C000,
         0x4000,
         0xF4000,
         5,
         0},
        {"speed 0 falls straight", 0, 5, 10, 0, 0, 0x100000, {}, X0, 0x3000, 0x103000, 5, 0},
        {"held frame in the air", 0, 5, 255, 0, 0, 0x100000, {}, X0, 0x3000, 0x103000, 5, 0},
        {"ground on a held frame",
         0,
         5,
         255,
         0,
         0x10000,
         GROUND - 0x8000,
         {IMPACT},
         X0,
         0x3000,
         GROUND,
         6,
         1},
        {"ground on a timed frame",
         0,
         5,
         10,
         0,
         0x10000,
         GROUND - 0x8000,
         {},
         X0,
         0x3000,
         GROUND + 0xB000,
         5,
         0},
        {"landed waits for the end", 1, 6, 255, 1, 0x10000, GROUND, {STAND}, X0, 0x4000, GROUND, 6, 1},
        {"end in the air", 0, 5, 10, 1, 0xFFFF0000, 0x100000, {STAND}, X0 + 0x4C000, 0x4000, 0xF4000, 5, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        mode_fixture m;
        m.f.put8(A + act::PHASE, r.phase);
        m.f.put8(A + act::FRAME, r.frame);
        m.f.put8(A + act::FRAME_LEN, r.len);
        m.f.put8(A + act::ANIM_END, r.end);
        // A non-zero timer makes the clear visible: the landing steps to frame 6 by hand and must
        // restart its timer at 0.
        m.f.put16(A + act::FRAME_TIMER, 7);
        m.f.put32(A + act::VX, 0x50000);
        m.f.put32(A + act::AX, 0xFFFFC000);
        m.f.put32(A + act::VHEIGHT, r.vh);
        m.f.put32(A + act::AHEIGHT, 0x4000);
        m.f.put32(A + act::HEIGHT, r.height);
        m.f.run(0x060AC176);
        std::vector<uint32_t> calls;
        for (const call_rec &c : m.f.calls) calls.push_back(c.addr);
        EXPECT_EQ(calls, r.calls);
        EXPECT_EQ(gt_hex(m.f.get32(A + act::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(m.f.get32(A + act::AHEIGHT)), gt_hex(r.ah_after));
        EXPECT_EQ(gt_hex(m.f.get32(A + act::HEIGHT)), gt_hex(r.height_after));
        EXPECT_EQ(m.f.get8(A + act::FRAME), r.frame_after);
        EXPECT_EQ(m.f.get8(A + act::PHASE), r.phase_after);
        if (!r.calls.empty() && r.calls[0] == IMPACT) {
            EXPECT_EQ(m.f.calls[0].r[4], REQ);
            EXPECT_EQ(m.f.get16(A + act::FRAME_TIMER), 0u);
            EXPECT_EQ(m.f.get32(REQ + 4), X0);
            // The height is set back to the ground before the request is built, so the impact
            // appears at GROUND and not at the overshoot of GROUND + 0xB000.
            EXPECT_EQ(m.f.get32(REQ + 8), GROUND);
            EXPECT_EQ(m.f.get32(REQ + 12), Z0);
            EXPECT_EQ(m.f.get16(REQ + 42), 0x0100u);
            EXPECT_EQ(m.f.get16(REQ + 46), 0x0040u);
        }
    }
}

TEST(TvsKindAb744Mode29, LandingFromThePhaseMark) {
    mode_fixture m;
    m.f.put8(A + act::PHASE, 0);
    m.f.put8(A + act::FACING, 1);
    // The entry follows the step that puts the fighter on the ground, with the offset 282 already
    // in R0. The height therefore stays at Y0, and the request takes it over as it is.
    m.f.c.r[0] = 282;
    m.f.run(0x060AC222);
    EXPECT_EQ(m.hits(), (std::vector<hit>{{IMPACT, S}}));
    EXPECT_EQ(m.f.calls[0].r[4], REQ);
    EXPECT_EQ(m.f.get8(A + act::PHASE), 1u);
    EXPECT_EQ(m.f.get8(REQ + 55), 1u);
    EXPECT_EQ(m.f.get32(REQ + 8), Y0);
}

// ---- Mode 31, the relocation, and the entry of mode 32

TEST(TvsKindAb744Mode31, RelocationAndEffects) {
    // In this mode VX, VHEIGHT and VDEPTH hold a target position, not speeds; the 220/31 starters
    // fill them from the camera and the fighter's own height and depth.
    constexpr uint32_t DX = 0x01000000, DY = 0x00200000, DZ = 0x00300000;
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        std::vector<uint32_t> calls;
        bool moved;
    } rows[] = {
        {"frame 4 first tick: moved, then the effect there", 4, 0, 0, {EFFECT3}, true},
        {"frame 2 first tick: the effect where it stands", 2, 0, 0, {EFFECT3}, false},
        {"frame 4 later tick", 4, 0, 1, {}, false},
        {"frame 3 first tick", 3, 0, 0, {}, false},
        {"end flag", 4, 1, 0, {STAND}, false},
    };
    // The "end flag" row would otherwise relocate, being frame 4 at timer 0. It shows that the end
    // is tested first and the fighter stays where it is.
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        mode_fixture m;
        m.f.put8(A + act::FRAME, r.frame);
        m.f.put8(A + act::ANIM_END, r.end);
        m.f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        m.f.put32(A + act::VX, DX);
        m.f.put32(A + act::VHEIGHT, DY);
        m.f.put32(A + act::VDEPTH, DZ);
        m.f.put8(A + act::FACING, 1);
        m.f.run(0x060AC304);
        std::vector<uint32_t> calls;
        for (const call_rec &c : m.f.calls) {
            calls.push_back(c.addr);
            EXPECT_EQ(c.pr, S);
        }
        EXPECT_EQ(calls, r.calls);
        EXPECT_EQ(m.f.get32(A + act::X), r.moved ? DX : X0);
        EXPECT_EQ(m.f.get32(A + act::HEIGHT), r.moved ? DY : Y0);
        EXPECT_EQ(m.f.get32(A + act::DEPTH), r.moved ? DZ : Z0);
        EXPECT_EQ(m.f.get32(A + act::VX), DX);  // the destination stays
        if (!r.calls.empty() && r.calls[0] == EFFECT3) {
            EXPECT_EQ(m.f.calls[0].r[4], REQ);
            EXPECT_EQ(m.f.get32(REQ + 0), A);
            // On frame 4 the position is copied before the request is built, so the effect shows
            // at the destination; on frame 2 it shows at the place about to be left.
            EXPECT_EQ(m.f.get32(REQ + 4), r.moved ? DX : X0);
            EXPECT_EQ(m.f.get32(REQ + 8), r.moved ? DY : Y0);
            EXPECT_EQ(m.f.get32(REQ + 12), r.moved ? DZ : Z0);
            EXPECT_EQ(m.f.get16(REQ + 42), 0x0100u);
            EXPECT_EQ(m.f.get16(REQ + 46), 0x0041u);
            EXPECT_EQ(m.f.get16(REQ + 50), 0x0777u);
            EXPECT_EQ(m.f.get8(REQ + 52), 255u);
            EXPECT_EQ(m.f.get8(REQ + 54), 0u);
            EXPECT_EQ(m.f.get8(REQ + 55), 1u);
            EXPECT_EQ(m.f.get32(REQ + 16), 0x5A5A5A5Au);
        }
    }
    {
        SCOPED_TRACE("060AC39C: the owner into the request in R5");
        // The entry stores the fighter from R4 at the start of the request, then moves the request
        // from R5 to R4 for the effect routine.
        mode_fixture m;
        m.f.c.r[5] = REQ;
        m.f.run(0x060AC39C);
        EXPECT_EQ(m.hits(), (std::vector<hit>{{EFFECT3, S}}));
        EXPECT_EQ(m.f.calls[0].r[4], REQ);
        EXPECT_EQ(m.f.get32(REQ), A);
    }
}

TEST(TvsKindAb744Mode32Entry, EntryPushesR14) {
    // The entry lies 4 bytes, or two SH-2 instructions, before the stubbed body. It saves the
    // caller's R14 and puts the fighter there. The stub does not pop, so the saved word can be
    // read one slot below the stack top.
    mode_fixture m;
    m.f.c.r[14] = 0x0600ABCD;
    m.f.run_raw(0x060AC3A8);
    ASSERT_EQ(m.hits(), (std::vector<hit>{{MODE32, S}}));
    EXPECT_EQ(m.f.calls[0].r[14], A);
    EXPECT_EQ(m.f.calls[0].r[15], GT_STACK_TOP - 4);
    EXPECT_EQ(m.f.get32(GT_STACK_TOP - 4), 0x0600ABCDu);
}

}  // namespace
