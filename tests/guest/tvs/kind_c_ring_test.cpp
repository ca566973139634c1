// Kind C's motion mode 29 at TVS.BIN's addresses: the jump straight up that throws out a ring of
// rising children on every second tick of a timed frame, the landing on a held frame with its effect,
// standing at the end; and the routine's inner entries. Kernel services and the object set-up are
// recorders; sine and cosine are synthetic.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "tvs/kernel_arith.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, CHILD = GT_SCRATCH + 0x400, REQUEST = 0x060E2324u;
constexpr uint32_t MODE29 = 0x06093650u, STAND = 0x0606BED0u, LAND_FX = 0x06079AFCu, COPY = 0x06070904u,
                   HANDLER = 0x0607CABAu;
// In call order; ChildFields checks that these receive the child's blocks at +0, +76, +100, +120
// and +196.
constexpr uint32_t SETUP[5] = {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u};

// Negative away from 0 and rarely a multiple of 256 after scaling, so truncation can be told from
// rounding down: at angle 64, -4672 x 257 / 256 is -4690.25, which must become -4690 and not
// -4691.
int32_t sine(uint32_t a) {
    return a == 0 ? 0 : -(int32_t)(0x1200u + a);
}
// Differs from sine at each angle used here, so swapping the two calls would move the child. Angle
// 0 gives 0x4000, which is 1.0.
int32_t cosine(uint32_t a) {
    return 0x4000 - (int32_t)a;
}

struct fixture {
    guest_fixture f{&tvs_module};
    // The allocator stub reads this at call time, so a test can clear it after construction. The
    // stub captures this, which ties the fixture to the place where it was built.
    bool free_run = true;
    fixture() {
        tvs_stub_arith(f);
        // The run-time remainder leaves R1 spent, as the kernel's does.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) {
            // R1 is the dividend and R0 the divisor, and the sign follows the dividend: -2 by 64
            // leaves -2, not 62. A divisor of 0 yields 0, which keeps the host from dividing by
            // zero.
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0;
            c.r[1] = 0xDEAD0001u;
        });
        f.stub(k0::F_060082B4);
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine(c.r[4]); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)cosine(c.r[4]); });
        f.stub_ret(k0::F_060094F4, 3);
        // Each request gets the same address, which is enough because one tick makes at most one
        // child.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = free_run ? CHILD : 0; });
        for (uint32_t s : SETUP) f.stub(s);
        f.stub(COPY);
        f.stub(LAND_FX);
        f.stub(STAND);
        // The cleared range also covers CHILD at +0x400 and the request block at +0x600 that one
        // of the inner entries is given.
        f.fill(A, A + 0x800, 0);
        f.put32(A + 120, 0x00C00000);  // ground
        f.put32(A + 124, 0x00500000);  // x
        f.put32(A + 128, 0x00A00000);  // y
        f.put32(A + 132, 0x00300000);  // z
        f.put32(A + 140, 0xFFFA0000u);
        f.put32(A + 152, 0x4000);
        f.put32(A + 156, 0x180);
        // The three scales differ so that using the wrong one shows: +164 goes to the landing
        // effect, +166 scales the x of the ring and +168 its z.
        f.put16(A + 164, 0x0120);
        f.put16(A + 166, 0x0101);
        f.put16(A + 168, 0x00F0);
        f.put16(A + 174, 0x0033);
        f.put8(A + 259, 9);
        f.put8(A + 261, 7);
        // Frame 3 with a length of 6 is a timed frame, so the ring step runs by default. A length
        // of 0xFF would make it a held frame, which has no ring step.
        f.put8(A + 87, 3);
        f.put8(A + 92, 6);
        f.c.r[4] = A;
    }
    // Returns R4, the first argument: the sound number, the angle, the effect request or the
    // fighter, depending on the address. A child handed to COPY is in R5 and has to be read from
    // the call record.
    std::vector<uint32_t> calls_to(uint32_t addr) const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr == addr) v.push_back(k.r[4]);
        return v;
    }
};

// The ring step on a timed frame by the tick counter: the sound every 64 ticks, a child on even ticks
// at angle (t AND 31) x 32, none on odd ticks or without a free run; the counter always advances.
TEST(TvsKindCRing, RingStepByCounter) {
    struct row {
        const char *name;
        uint16_t t;
        bool free_run, sound, child;
        uint32_t angle;
    };
    // The sound needs a multiple of 64 and a child an even count: 34 AND 31 is 2, times 32 is
    // angle 64. For 0xFFFE, read as -2, the remainder by 64 is not 0, so no sound, while -2 AND 31
    // is 30 and gives angle 960.
    const row rows[] = {
        {"first ring tick: sound and angle 0", 0, true, true, true, 0},
        {"odd tick: nothing", 1, true, false, false, 0},
        {"second child at angle 64", 2, true, false, true, 64},
        {"count 33 wraps, odd", 33, true, false, false, 0},
        {"count 34 wraps to angle 64", 34, true, false, true, 64},
        {"count 64: the sound again", 64, true, true, true, 0},
        {"negative count keeps the sign of its remainder", 0xFFFE, true, false, true, 960},
        {"no free run: no child, the counter goes on", 4, false, false, false, 128},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.free_run = r.free_run;
        x.f.put16(A + 180, r.t);
        x.f.run(MODE29);
        EXPECT_EQ(x.f.get16(A + 180), (uint16_t)(r.t + 1));
        EXPECT_EQ(x.calls_to(k0::F_060082B4),
                  r.sound ? std::vector<uint32_t>{0x22} : std::vector<uint32_t>{});
        EXPECT_EQ(x.calls_to(COPY).size(), r.child ? 1u : 0u);
        // Sine and cosine are expected on every even tick, even when the allocator refuses, so the
        // angle column is checked in the last row although no child is made.
        const bool tried = r.t % 2 == 0;
        EXPECT_EQ(x.calls_to(k0::F_06009764),
                  tried ? std::vector<uint32_t>{r.angle} : std::vector<uint32_t>{});
        EXPECT_EQ(x.calls_to(k0::F_06009772),
                  tried ? std::vector<uint32_t>{r.angle} : std::vector<uint32_t>{});
    }
}

// A child's fields: the set-up sequence on its blocks, then type, action, mode and the place on the
// ring: r = 4 x (p / 32), x = fighter x + r x (s x +166 / 256), z = fighter z - r x (c x +168 / 256),
// the divisions truncated toward zero; the rising speed -(p << 10) and the copies of the fighter's
// fields.
TEST(TvsKindCRing, ChildFields) {
    struct row {
        const char *name;
        uint32_t p;
        uint16_t t;
    };
    // Worked for the first row: 0x180 / 32 is 12, so r is 48. The scaled sine is -4690 and x moves
    // by 48 x -4690 = -225120, about -3.4; the scaled cosine is 16320 x 240 / 256 = 15300 and z
    // moves by -734400, about -11.2.
    const row rows[] = {
        {"p 0x180, angle 64 (negative sine)", 0x180, 2},
        {"p 0x200, angle 0", 0x200, 0},
        {"p with high bits: only the low half counts", 0x7FFF0200, 6},
        {"negative p", 0xFFC0, 8},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        // With this pattern in place, each 0 expected below proves a store, and an untouched +8
        // proves that none was made.
        x.f.fill(CHILD, CHILD + 320, 0xEE);
        x.f.put32(A + 156, r.p);
        x.f.put16(A + 180, r.t);
        // The facing is copied to the child but does not mirror its place: the expected dx below
        // has no facing in it.
        x.f.put8(A + 187, 1);
        x.f.run(MODE29);
        std::vector<uint32_t> setup;
        // Walks the calls in the order they were made, so the comparison checks the sequence as
        // well as the addresses of the blocks.
        for (auto &k : x.f.calls)
            for (uint32_t s : SETUP)
                if (k.addr == s) setup.push_back(k.r[4]);
        EXPECT_EQ(setup, (std::vector<uint32_t>{CHILD, CHILD + 76, CHILD + 100, CHILD + 120, CHILD + 196}));
        const call_rec *found = nullptr;
        for (auto &k : x.f.calls)
            if (k.addr == k0::F_06009478) found = &k;
        // Stops the test before the record is dereferenced if the allocator was never called.
        ASSERT_NE(found, nullptr);
        const call_rec &alloc = *found;
        EXPECT_EQ(alloc.r[4], 176u);
        EXPECT_EQ(alloc.r[5], 528u);
        // The same 3 that the fixture returns from F_060094F4.
        EXPECT_EQ(alloc.r[6], 3u);
        EXPECT_EQ(alloc.r[7], HANDLER);
        // Only the low half of +156 counts and it is signed: 0x7FFF0200 becomes 0x200, 0xFFC0
        // becomes -64.
        const int32_t p = (int16_t)(r.p & 0xFFFF);
        // The division comes first, so the radius moves in steps of 4: p from 0x180 to 0x19F gives
        // 48. For p = -64 it is -8, which puts the child on the opposite side of the ring.
        const int32_t rad = 4 * (p / 32);
        const uint32_t a = (r.t & 31u) * 32u;
        // The scaled sine is truncated before the radius multiplies it; multiplying first would
        // keep fraction bits that the routine drops.
        const int32_t dx = rad * ((sine(a) * 0x0101) / 256);
        const int32_t dz = rad * ((cosine(a) * 0x00F0) / 256);
        EXPECT_EQ(x.f.get8(CHILD + 186), 1u);
        EXPECT_EQ(x.f.get8(CHILD + 86), 10u);
        EXPECT_EQ(x.f.get8(CHILD + 263), 35u);
        EXPECT_EQ(x.f.get16(CHILD + 160), 0x1880u);
        EXPECT_EQ(x.f.get32(CHILD + 124), 0x00500000u + (uint32_t)dx);
        // The child starts at the fighter's ground height from +120 (192.0), not at its current
        // height of 160.0.
        EXPECT_EQ(x.f.get32(CHILD + 128), 0x00C00000u);
        EXPECT_EQ(x.f.get32(CHILD + 132), 0x00300000u - (uint32_t)dz);
        // 0x180 << 10 is 0x60000, a speed of -6.0, which is upward. The negative row gives +1.0,
        // downward. Unsigned arithmetic keeps the shift defined for a negative p.
        EXPECT_EQ(x.f.get32(CHILD + 140), 0u - ((uint32_t)p << 10));
        for (uint32_t off : {136u, 144u, 148u, 152u, 156u}) EXPECT_EQ(x.f.get32(CHILD + off), 0u) << off;
        EXPECT_EQ(x.f.get8(CHILD + 187), 1u);
        EXPECT_EQ(x.f.get16(CHILD + 176), 0u);
        EXPECT_EQ(x.f.get16(CHILD + 174), 0x0033u);
        EXPECT_EQ(x.f.get16(CHILD + 164), (uint16_t)p);
        EXPECT_EQ(x.f.get16(CHILD + 182), 32u);
        // Four below the fighter's 9, whereas +261 is copied unchanged.
        EXPECT_EQ(x.f.get8(CHILD + 259), 5u);
        EXPECT_EQ(x.f.get8(CHILD + 261), 7u);
        EXPECT_EQ(x.f.get32(CHILD + 8), 0xEEEEEEEEu);  // no owner
        const auto copies = x.calls_to(COPY);
        ASSERT_EQ(copies.size(), 1u);
        for (auto &k : x.f.calls)
            if (k.addr == COPY) {
                EXPECT_EQ(k.r[5], CHILD);
            }
    }
}

// The movement and the landing, on held frames (no ring step): rising with and without x speed,
// falling under the mode's own gravity, the landing only on a held frame, the end test.
TEST(TvsKindCRing, MovementLandingAndEnd) {
    struct row {
        const char *name;
        uint8_t frame, frame_len, landed, end, facing;
        uint32_t vx, vy, y;
        uint32_t want_vx, want_x, want_vy, want_ay;
        bool lands, stands;
    };
    // Speeds are updated before they are applied: 0x20000 + 0x1000 = 0x21000 is added to x, or
    // subtracted with the facing set. A vertical speed of 0 already counts as falling, so +152
    // becomes 0x3000 and x stays. In the ground row 0x00BE0000 + 0x43000 passes 0x00C00000 and
    // lands, and its end flag is set to show that standing waits for a later tick.
    const row rows[] = {
        {"rising forward", 3, 0xFF, 0, 0, 0, 0x20000, 0xFFFA0000u, 0x00A00000u, 0x21000, 0x00521000u,
         0xFFFA4000u, 0x4000, false, false},
        {"rising, facing set: x back", 3, 0xFF, 0, 0, 1, 0x20000, 0xFFFA0000u, 0x00A00000u, 0x21000,
         0x004DF000u, 0xFFFA4000u, 0x4000, false, false},
        {"rising with x speed 0: x kept", 3, 0xFF, 0, 0, 0, 0, 0xFFFA0000u, 0x00A00000u, 0, 0x00500000u,
         0xFFFA4000u, 0x4000, false, false},
        {"rising with x speed below 0: cleared", 3, 0xFF, 0, 0, 0, 0xFFFF0000u, 0xFFFA0000u, 0x00A00000u, 0,
         0x00500000u, 0xFFFA4000u, 0x4000, false, false},
        {"falling: gravity 0x3000, x not moved", 3, 0xFF, 0, 0, 0, 0x20000, 0, 0x00A00000u, 0x20000,
         0x00500000u, 0x3000, 0x3000, false, false},
        {"reaches the ground on a held frame", 4, 0xFF, 0, 1, 0, 0, 0x40000, 0x00BE0000u, 0, 0x00500000u,
         0x43000, 0x3000, true, false},
        {"below the ground on a timed frame: falls on", 5, 6, 0, 0, 0, 0, 0x40000, 0x00D00000u, 0,
         0x00500000u, 0x43000, 0x3000, false, false},
        {"already landed: only the end test", 7, 0xFF, 1, 1, 0, 0x20000, 0x40000, 0x00D00000u, 0x20000,
         0x00500000u, 0x40000, 0x4000, false, true},
        {"wind-up frame 2: nothing moves", 2, 6, 0, 0, 0, 0x20000, 0xFFFA0000u, 0x00A00000u, 0x20000,
         0x00500000u, 0xFFFA0000u, 0x4000, false, false},
        {"wind-up frame 0 at the end flag: stands", 0, 6, 0, 1, 0, 0, 0xFFFA0000u, 0x00A00000u, 0,
         0x00500000u, 0xFFFA0000u, 0x4000, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.f.put8(A + 87, r.frame);
        x.f.put8(A + 92, r.frame_len);
        x.f.put8(A + 282, r.landed);
        x.f.put8(A + 88, r.end);
        x.f.put8(A + 187, r.facing);
        x.f.put32(A + 136, r.vx);
        x.f.put32(A + 140, r.vy);
        x.f.put32(A + 128, r.y);
        x.f.put32(A + 148, 0x1000);
        // Nonzero, so that the reset to 0 on landing can be seen.
        x.f.put16(A + 84, 5);
        // An odd count, so the ring step of a timed frame only advances the counter and makes
        // neither child nor sound.
        x.f.put16(A + 180, 1);
        x.f.run(MODE29);
        EXPECT_EQ(x.f.get32(A + 136), r.want_vx);
        EXPECT_EQ(x.f.get32(A + 124), r.want_x);
        EXPECT_EQ(x.f.get32(A + 140), r.want_vy);
        EXPECT_EQ(x.f.get32(A + 152), r.want_ay);
        // Frames 0 to 2 are the wind-up, and a set +282 marks a finished landing; in both cases
        // the movement is skipped.
        const bool moved = r.frame > 2 && !r.landed;
        if (r.lands) {
            // The height is set to the ground exactly, dropping the overshoot of 0x23000, while
            // the falling speed keeps its 0x43000.
            EXPECT_EQ(x.f.get32(A + 128), 0x00C00000u);
            EXPECT_EQ(x.f.get8(A + 87), r.frame + 1u);
            EXPECT_EQ(x.f.get16(A + 84), 0u);
            EXPECT_EQ(x.f.get8(A + 282), 1u);
            EXPECT_EQ(x.f.get32(REQUEST + 4), 0x00500000u);
            EXPECT_EQ(x.f.get32(REQUEST + 8), 0x00C00000u);
            EXPECT_EQ(x.f.get32(REQUEST + 12), 0x00300000u);
            // The landing effect takes the fighter's scale and its +174 unchanged.
            EXPECT_EQ(x.f.get16(REQUEST + 42), 0x0120u);
            EXPECT_EQ(x.f.get8(REQUEST + 55), r.facing);
            EXPECT_EQ(x.f.get16(REQUEST + 46), 0x0033u);
            EXPECT_EQ(x.calls_to(LAND_FX), std::vector<uint32_t>{REQUEST});
        } else {
            EXPECT_EQ(x.f.get32(A + 128), moved ? r.y + r.want_vy : r.y);
            EXPECT_EQ(x.f.get8(A + 87), r.frame);
            EXPECT_EQ(x.f.get8(A + 282), r.landed);
            EXPECT_TRUE(x.calls_to(LAND_FX).empty());
        }
        // The landing tick makes no end test.
        EXPECT_EQ(x.calls_to(STAND), r.stands ? std::vector<uint32_t>{A} : std::vector<uint32_t>{});
        // The counter steps only with the ring step of a timed frame (an odd count: no child).
        EXPECT_EQ(x.f.get16(A + 180), moved && r.frame_len != 0xFF ? 2u : 1u);
        EXPECT_TRUE(x.calls_to(COPY).empty());
    }
}

// The inner entries with the frame and the two local words pushed: each takes over the registers it
// is given and runs the rest of the routine from there.
TEST(TvsKindCRing, InnerEntries) {
    // The frame (R14, R13, R12, R11, PR, MACL) and the locals (+0 cosine, +4 sine, as 16-bit words).
    auto enter = [&](fixture &x, uint32_t cos_word, uint32_t sine_word) {
        // MACL is pushed last of the frame and so popped first; the two locals then go below it,
        // the sine before the cosine, which leaves the cosine at +0.
        for (uint32_t w : {0xE14u, 0xE13u, 0xE12u, 0xE11u, (uint32_t)SH2_SENTINEL_PR, 0x77u}) x.f.push_arg(w);
        // SH-2 is big-endian, so a 16-bit word at the lower address is the high half of the pushed
        // long; hence the shift by 16.
        x.f.push_arg(sine_word << 16);
        x.f.push_arg(cos_word << 16);
        x.f.c.r[14] = A;
        // R11 holds the fighter's +156, which the code before the entry would have loaded, so a
        // test that changes +156 has to do it before this.
        x.f.c.r[11] = x.f.get32(A + 156);
        x.f.c.r[12] = 0;
    };
    auto run = [&](fixture &x, uint32_t entry) {
        // Called after enter: six frame words and two locals are 8 x 4 = 32 bytes, and the routine
        // must drop all of them before it returns.
        const uint32_t top = x.f.c.r[15] + 32;
        EXPECT_EQ(x.f.run_raw(entry), (uint32_t)SH2_SENTINEL_PR);
        EXPECT_EQ(x.f.c.r[15], top);
        EXPECT_EQ(x.f.c.r[14], 0xE14u);
        EXPECT_EQ(x.f.c.r[11], 0xE11u);
        EXPECT_EQ(x.f.c.macl, 0x77u);
    };
    {
        SCOPED_TRACE("0609368C: the movement");
        fixture x;
        x.f.put32(A + 136, 0x20000);
        x.f.put32(A + 148, 0x1000);
        enter(x, 0, 0);
        run(x, 0x0609368C);
        EXPECT_EQ(x.f.get32(A + 124), 0x00521000u);
        EXPECT_EQ(x.f.get32(A + 140), 0xFFFA4000u);
        // The frame is a timed one, yet the counter stays at 0, because this entry lies past the
        // ring step.
        EXPECT_EQ(x.f.get16(A + 180), 0u);
    }
    {
        SCOPED_TRACE("060936CC: the sine in R0, the angle in R13");
        fixture x;
        // An odd count that still yields a child: the test for even ticks is behind this entry,
        // and only the advance to 10 is left.
        x.f.put16(A + 180, 9);
        enter(x, 0, 0);
        x.f.c.r[0] = 0xFFFFEE00u;
        x.f.c.r[13] = 96;
        run(x, 0x060936CC);
        EXPECT_EQ(x.calls_to(k0::F_06009772), std::vector<uint32_t>{96});
        // -0x1200 x 0x101 / 256 is -4626, times the radius 48 from 0x180.
        EXPECT_EQ(x.f.get32(CHILD + 124), 0x00500000u + (uint32_t)(48 * ((-0x1200 * 0x0101) / 256)));
        EXPECT_EQ(x.f.get16(A + 180), 10u);
    }
    {
        SCOPED_TRACE("0609374C: the child's x from R4, R5 and R7");
        fixture x;
        enter(x, 0x2000, 0x1000);
        x.f.c.r[0] = 124;
        x.f.c.r[4] = 10;
        x.f.c.r[5] = 0x0200;
        x.f.c.r[7] = 0x100;
        x.f.c.r[13] = CHILD;
        run(x, 0x0609374C);
        EXPECT_EQ(x.f.get32(CHILD + 124), 0x00500000u + 10u * 0x2000u);
        // The cosine is taken from the local word at +0: 0x2000 x 0xF0 / 256 = 0x1E00, times the
        // radius of 10 in R4.
        EXPECT_EQ(x.f.get32(CHILD + 132), 0x00300000u - 10u * ((0x2000u * 0xF0u) / 256u));
        EXPECT_EQ(x.calls_to(COPY).size(), 1u);
    }
    {
        SCOPED_TRACE("0609378C: the child's z from R2 and MACL, the speed from R3");
        fixture x;
        enter(x, 0, 0);
        x.f.c.r[2] = 0x00700000;
        x.f.c.macl = 0x00100000;
        // The routine still has to shift by 2 and negate: 0x180 << 10 gives the -6.0 expected
        // below. MACL is an input here, and run checks that it is 0x77 again at the end.
        x.f.c.r[3] = 0x180u << 8;
        x.f.c.r[13] = CHILD;
        run(x, 0x0609378C);
        EXPECT_EQ(x.f.get32(CHILD + 132), 0x00600000u);
        EXPECT_EQ(x.f.get32(CHILD + 140), 0xFFFA0000u);
        EXPECT_EQ(x.f.get16(A + 180), 1u);
    }
    {
        SCOPED_TRACE("0609384C: the x speed in R4 plus +148");
        fixture x;
        x.f.put32(A + 148, 0x1000);
        enter(x, 0, 0);
        x.f.c.r[0] = 148;
        // The fighter's +136 is 0 in memory, so 0x31000 can only come from this register plus
        // +148.
        x.f.c.r[4] = 0x30000;
        run(x, 0x0609384C);
        EXPECT_EQ(x.f.get32(A + 136), 0x31000u);
        EXPECT_EQ(x.f.get32(A + 124), 0x00531000u);
        EXPECT_EQ(x.f.get32(A + 140), 0xFFFA4000u);
    }
    {
        SCOPED_TRACE("0609388C: the height step from +140 and the landing");
        fixture x;
        // 160.0 + 48.0 passes the ground at 192.0, and the held frame set below permits the
        // landing. The speed comes back unchanged because gravity is applied before this entry.
        x.f.put32(A + 140, 0x00300000);
        x.f.put8(A + 92, 0xFF);
        enter(x, 0, 0);
        x.f.c.r[0] = 140;
        run(x, 0x0609388C);
        EXPECT_EQ(x.f.get32(A + 128), 0x00C00000u);
        EXPECT_EQ(x.f.get32(A + 140), 0x00300000u);
        EXPECT_EQ(x.calls_to(LAND_FX), std::vector<uint32_t>{REQUEST});
    }
    {
        SCOPED_TRACE("060938CC: the effect request in R4");
        fixture x;
        enter(x, 0, 0);
        // A block other than REQUEST, which shows that the fields are stored through R4 and that
        // the same pointer is passed on to LAND_FX.
        x.f.c.r[4] = A + 0x600;
        run(x, 0x060938CC);
        EXPECT_EQ(x.f.get32(A + 0x604), 0x00500000u);
        EXPECT_EQ(x.f.get16(A + 0x600 + 46), 0x0033u);
        EXPECT_EQ(x.calls_to(LAND_FX), std::vector<uint32_t>{A + 0x600});
    }
    for (uint32_t end : {0u, 1u}) {
        SCOPED_TRACE(end ? "0609390C: R0 = 1 stands" : "0609390C: R0 = 0 returns");
        fixture x;
        // The flag in memory is set to the opposite of R0, so the outcome shows that the routine
        // decides by the register and does not read +88 again.
        x.f.put8(A + 88, 1 - end);
        enter(x, 0, 0);
        x.f.c.r[0] = end;
        run(x, 0x0609390C);
        EXPECT_EQ(x.calls_to(STAND), end ? std::vector<uint32_t>{A} : std::vector<uint32_t>{});
    }
}

}  // namespace
