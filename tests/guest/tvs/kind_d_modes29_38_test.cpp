// Kind D's motion modes at TVS.BIN's addresses: mode 29, the growing orb with its carried child; mode
// 30, the fan of shots; mode 31, the beam to its steerable target; mode 32, the ground shock; modes 33
// and 34, the airborne shots; modes 37 and 38, the flight and the take-off. The kernel's arithmetic runs as
// stubs with its own semantics; the spawners, the line drawers, the set-up sequence, the attribute copy
// and the sound are recorders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs the motion routines of one fighter over hand-built guest memory and checks the fields they
// write and the calls they leave. Each case builds a new fixture, which installs the stubs and a
// known fighter at A, sets the words that steer the routine, runs one tick from its entry and then
// reads back memory and the recorded lists. Objects the routine creates land at C, or wherever the
// case's list of runs points. The stubs must be in place before the run, and a stub that depends
// on the case is set after the fixture is built.
constexpr uint32_t A = GT_SCRATCH, C = GT_SCRATCH + 0x400;
// Both requests are fixed guest memory. LREQ starts 56 bytes after REQ, directly behind the bytes
// the SpreadShot case fills, so a background pattern in one leaves the other alone.
constexpr uint32_t REQ = 0x060E2324, LREQ = 0x060E235C;
// The names ending in RUN are not entered by these cases. They are the values expected in R7 at
// the allocator stub, which is how a case tells what kind of object was asked for; the others are
// entry points given to run().
constexpr uint32_t ORB = 0x06095C14, FAN = 0x06095F20, BEAM = 0x06096258, CHILD_RUN = 0x0607F510,
                   SHOT_RUN = 0x0607CABA, FLASH_RUN = 0x0607D544, SHOCK = 0x060965CC, AIR_SHOT = 0x060966DE,
                   SPREAD = 0x060968AC, FLIGHT = 0x060970F0, TAKE_OFF = 0x06097376;
constexpr uint32_t ACTION_RESET = 0x0606DAC0, SWEEP = 0x06094E70, CHARGE = 0x06094E30;
constexpr uint32_t LOW_STANCE = 0x0606BF06, SHAKE = 0x0607053C, LANDING = 0x0606C190, AIR_JUMP = 0x0606C0A6;
constexpr uint32_t STAND = 0x0606BED0, FREE_FLIGHT = 0x06094F0E, EFFECT = 0x0607959A, MUZZLE = 0x060794CC,
                   LINES = 0x06070E92, LINE = 0x06071270, STATS = 0x06070904;
const uint32_t SETUP[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

// Not a real sine: the mask wraps the angle to 1024 steps a turn, and results run from -3000 to
// 4161, so they fit a signed 16-bit word. Angle 384 gives 2688 - 3000 = -312, and its cosine,
// taken at 640, gives 1480. A wrong angle therefore shows up as a wrong position or speed.
int32_t sine(uint32_t a) {
    return (int32_t)((a & 1023) * 7) - 3000;  // distinct per angle, both signs
}

// One line request as it stood when a drawer was called: two end points and the colour word. It is
// copied at the call because the request may be rewritten for the next line, and reading it after
// the run would show just the last state.
struct line_seen {
    uint32_t x0, y0, z0, x1, y1, z1, colour;
};

// The fighter, the recorders and the allocator's script for one case. Member order matters: f is
// built first, and the stubs capture this, so a fixture has to stay where it was constructed while
// the routine runs.
struct fixture {
    guest_fixture f{&tvs_module};
    std::vector<line_seen> lines;
    std::vector<uint32_t> runs;     // what the allocator hands out, in turn (0: the table is full)
    std::vector<uint32_t> handler;  // the routines the children were given
    // A single value is handed out for the first two allocations, so fixture(0) means a full table
    // for both. Cases that need different objects for successive allocations pass a vector
    // instead.
    explicit fixture(uint32_t run = C) : fixture(std::vector<uint32_t>{run, run}) {}
    explicit fixture(std::vector<uint32_t> r) : runs(std::move(r)) {
        tvs_stub_arith(f);
        f.fill(A, A + 320, 0);
        // The object memory starts as 0xEE, not zero, so that an expected zero proves a write and
        // 0xEEEEEEEE proves that a field was left alone.
        f.fill(C, C + 320, 0xEE);
        for (uint32_t a : {STAND, FREE_FLIGHT, EFFECT, MUZZLE, STATS, k0::F_060082B4, LOW_STANCE, SHAKE,
                           LANDING, AIR_JUMP, ACTION_RESET, SWEEP, CHARGE})
            f.stub(a);
        for (uint32_t a : SETUP) f.stub(a);
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine(c.r[4]); });
        // The cosine stub is the sine stub a quarter turn on: 256 of 1024 steps. Tests compute
        // their expected cosine as sine(angle + 256) for the same reason.
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine(c.r[4] + 256); });
        // Both drawers feed the same list, so a case sees the lines in call order but not which of
        // the two drew them.
        for (uint32_t a : {LINES, LINE})
            f.stub(a, [this](sh2_ctx &c) {
                const uint32_t r = c.r[4];
                lines.push_back({f.get32(r), f.get32(r + 4), f.get32(r + 8), f.get32(r + 12), f.get32(r + 16),
                                 f.get32(r + 20), f.get16(r + 24)});
            });
        f.stub_ret(k0::F_060094F4, 3);
        // R7 is recorded before the answer is chosen, so handler.size() is already the number of
        // this call: the first call takes runs[0], the second runs[1]. Once the script is used up
        // the answer is 0, which reads as a full table. Failed requests are recorded as well.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            handler.push_back(c.r[7]);
            c.r[0] = handler.size() <= runs.size() ? runs[handler.size() - 1] : 0;
        });
        // Positions are 16.16 fixed point: x 100.0, y 200.0, z 50.0. Smaller y is higher, so the
        // expected values above the fighter are subtractions.
        f.put32(A + 124, 0x00640000);
        f.put32(A + 128, 0x00C80000);
        f.put32(A + 132, 0x00320000);
        // The three scales differ on purpose, 0x180, 0x100 and 0x200 with 0x100 as 1.0, so a
        // routine that reads the wrong one gives a visibly different size or offset.
        f.put16(A + 164, 0x0180);
        f.put16(A + 166, 0x0100);
        f.put16(A + 168, 0x0200);
        f.put16(A + 174, 7);
        f.put8(A + 259, 3);
        f.put8(A + 261, 5);
        f.c.r[4] = A;
    }
    // Sets the three fields most modes branch on: the animation frame at +87, the tick within it
    // at +84 and the facing at +187. The timer is a signed 16-bit word, so -1 is stored as 0xFFFF
    // and checks that the routine compares it as signed.
    void frame(uint8_t step, int16_t timer, uint8_t facing) {
        f.put8(A + 87, step);
        f.put16(A + 84, (uint16_t)timer);
        f.put8(A + 187, facing);
    }
    size_t count(uint32_t a) const {
        size_t n = 0;
        for (auto &k : f.calls) n += k.addr == a;
        return n;
    }
};

// The orb centre (12.0 ahead at horizontal scale 1.0, 144.0 up at vertical scale 2.0).
uint32_t centre_x(uint8_t facing) {
    return facing ? 0x640000u - 0xC0000u : 0x640000u + 0xC0000u;
}
// 200.0 - 144.0 leaves the centre at 56.0.
constexpr uint32_t CENTRE_Y = 0xC80000u - 0x900000u;

// Frames 3 and 4: the effect and three jagged lines at the centre, sized by g before its growth step
// (8 on each of frame 3's first 16 ticks); the sound only on frame 3's first tick.
TEST(TvsKindDModes, OrbGrowth) {
    // g is the orb's size word at +156. The row that starts at tick -1 tells a signed comparison
    // with 16 from an unsigned one, since 0xFFFF read as unsigned would stop the growth.
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t facing;
        int32_t g_before, g_after;
        bool sound;
    } rows[] = {
        {"frame 3, tick 0 draws g = 0", 3, 0, 0, 0, 8, true},
        {"frame 3, tick 15 draws 120", 3, 15, 1, 120, 128, false},
        {"frame 3, tick 16 keeps", 3, 16, 0, 128, 128, false},
        {"frame 3, negative timer grows", 3, -1, 0, 40, 48, false},
        {"frame 4 keeps", 4, 0, 1, 128, 128, false},
        {"negative g truncates toward zero", 4, 3, 0, -3, -3, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // No run is free here, so the frame 4, tick 0 row, which also asks for a child, leaves no
        // object behind and the checks see the effect and the lines alone.
        fixture x(0);
        x.frame(r.frame, r.timer, r.facing);
        x.f.put32(A + 156, (uint32_t)r.g_before);
        x.f.run(ORB);
        EXPECT_EQ((int32_t)x.f.get32(A + 156), r.g_after);
        EXPECT_EQ(x.count(k0::F_060082B4), r.sound ? 1u : 0u);
        EXPECT_EQ(x.count(EFFECT), 1u);
        EXPECT_EQ(x.count(STAND), 0u);
        const uint32_t ex = centre_x(r.facing);
        EXPECT_EQ(x.f.get32(REQ + 4), ex);
        EXPECT_EQ(x.f.get32(REQ + 8), CENTRE_Y);
        EXPECT_EQ(x.f.get32(REQ + 12), 0x320000u);
        // The division rounds toward zero, where an arithmetic shift would round down. For g = -3
        // the product is -1152, and the quotient is -4, not -5.
        EXPECT_EQ((int16_t)x.f.get16(REQ + 42), (int16_t)(r.g_before * 0x180 / 256));
        EXPECT_EQ(x.f.get8(REQ + 52), 11u);
        EXPECT_EQ(x.f.get8(REQ + 54), 0u);
        EXPECT_EQ(x.f.get16(REQ + 50), 0x1890u);
        EXPECT_EQ(x.f.get8(REQ + 55), r.facing);
        EXPECT_EQ(x.f.get16(REQ + 46), 8u);
        // The half height uses the vertical scale 0x200. For g = 120 it is 240 << 13 = 0x1E0000,
        // or 30.0, so the lines run from 26.0 to 86.0 about the centre at 56.0.
        const uint32_t h = (uint32_t)(r.g_before * 0x200 / 256) << 13;
        ASSERT_EQ(x.lines.size(), 3u);
        for (uint32_t k = 0; k < 3; ++k) {
            const line_seen &l = x.lines[k];
            EXPECT_EQ(l.x0, ex);
            EXPECT_EQ(l.x1, ex);
            EXPECT_EQ(l.y0, CENTRE_Y - h);
            EXPECT_EQ(l.y1, CENTRE_Y + h);
            EXPECT_EQ(l.z0, 0x320000u);
            EXPECT_EQ(l.z1, 0x320000u);
            // All three lines share their end points and differ in the colour word alone: 0x1892,
            // 0x1894 and 0x1896, in that order.
            EXPECT_EQ(l.colour, 0x1892u + 2 * k);
        }
        EXPECT_EQ(x.f.get16(LREQ + 26), 6u);
    }
}

// The end flag stands the fighter before anything else; other frames draw nothing.
TEST(TvsKindDModes, OrbOutsideItsFrames) {
    {
        fixture x;
        x.frame(3, 0, 0);
        x.f.put8(A + 88, 1);
        x.f.run(ORB);
        ASSERT_FALSE(x.f.calls.empty());
        EXPECT_EQ(x.f.calls.back().addr, STAND);
        // PR at the call still holds the address run() gave the mode, so the called routine
        // returns straight to the mode's caller. An ordinary call would leave an address inside
        // the mode there. The same check marks the tail calls in the later tests.
        EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR) << "a tail call";
        EXPECT_EQ(x.f.calls.back().r[4], A);
        EXPECT_EQ(x.count(EFFECT), 0u);
        EXPECT_EQ(x.count(k0::F_060082B4), 0u);
    }
    fixture y;
    // The link is live and the child's state is below 2, so on frame 4 it would be carried. On
    // frame 5 the link has to survive and the child's position must stay at the 0xEE fill.
    y.frame(5, 0, 0);
    y.f.put32(A + 12, C);
    y.f.put16(C + 2, 0);
    y.f.run(ORB);
    EXPECT_EQ(y.count(EFFECT), 0u);
    EXPECT_EQ(y.lines.size(), 0u);
    EXPECT_EQ(y.f.get32(A + 12), C);
    EXPECT_EQ(y.f.get32(C + 124), 0xEEEEEEEEu);
}

// Frame 4: the child made on tick 0 (its link kept in +12, 0 when no run is free) and placed on the same
// tick; carried while its state word stays below 2 (signed: a word of 0x8000 or more is below), let go
// after one last placement.
TEST(TvsKindDModes, OrbChild) {
    // run is what the allocator answers and link is what +12 holds before the tick. On tick 0 the
    // link is written from the allocator's answer; on later ticks no allocation is expected and
    // the existing link decides.
    struct row {
        const char *name;
        int16_t timer;
        uint32_t run, link;
        uint16_t state;
        uint32_t link_after;
        bool made, placed;
    } rows[] = {
        {"tick 0 makes and places the child", 0, C, 0, 0, C, true, true},
        {"tick 0, no run free", 0, 0, 0, 0, 0, false, false},
        {"state 1 is carried", 3, C, C, 1, C, false, true},
        {"state 2: let go, placed once more", 3, C, C, 2, 0, false, true},
        {"state 0x8000 counts as below 2", 3, C, C, 0x8000, C, false, true},
        {"state 0x7FFF lets go", 3, C, C, 0x7FFF, 0, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.run);
        x.frame(4, r.timer, 1);
        x.f.put32(A + 156, 128);
        x.f.put32(A + 12, r.link);
        // This has to replace the 0xEEEE fill, which as a signed word is negative and would count
        // as below 2 in each row.
        x.f.put16(C + 2, r.state);
        x.f.run(ORB);
        EXPECT_EQ(x.f.get32(A + 12), r.link_after);
        EXPECT_EQ(x.count(STATS), r.made ? 1u : 0u);
        if (r.made) {
            EXPECT_EQ(x.handler, std::vector<uint32_t>{CHILD_RUN});
            EXPECT_EQ(x.f.get16(C + 160), 0x1890u);
            EXPECT_EQ(x.f.get8(C + 187), 1u);
            EXPECT_EQ(x.f.get16(C + 174), 11u);
            EXPECT_EQ(x.f.get16(C + 164), 0x300u);
            EXPECT_EQ(x.f.get16(C + 180), 64u);
            EXPECT_EQ(x.f.get16(C + 176), 0x100u);
            EXPECT_EQ(x.f.get8(C + 259), 3u);
            EXPECT_EQ(x.f.get8(C + 261), 5u);
            EXPECT_EQ(x.f.get32(C + 8), A);
            for (uint32_t a : SETUP) EXPECT_EQ(x.count(a), 1u);
        }
        // Placement is checked apart from creation because the two are separate steps: a carried
        // child is moved without being made again, and a failed allocation must not move the
        // memory at C.
        if (r.placed) {
            EXPECT_EQ(x.f.get32(C + 124), centre_x(1));
            EXPECT_EQ(x.f.get32(C + 128), CENTRE_Y);
            EXPECT_EQ(x.f.get32(C + 132), 0x320000u);
        } else {
            EXPECT_EQ(x.f.get32(C + 124), 0xEEEEEEEEu);
        }
    }
}

// Mode 30: on even ticks of frames 2 and 5 one shot along 384 - 64w (1024 minus it for facing 1), w the
// shot index, which steps on modulo 4 whether or not a run was free; the end flag is read after it.
TEST(TvsKindDModes, FanOfShots) {
    // An angle of 0 can stand for no shot because the real ones never reach it: indices 0 to 3
    // give 384 down to 192, mirrored 640 up to 832. For facing 1 and index 1 the angle is 1024 -
    // (384 - 64) = 704.
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t facing;
        int16_t index;
        uint32_t run;
        uint32_t angle;  // 0: no shot
        int16_t index_after;
    } rows[] = {
        {"frame 2, tick 0, index 0", 2, 0, 0, 0, C, 384, 1},
        {"frame 2, index 3 wraps", 2, 4, 0, 3, C, 192, 0},
        {"frame 5 mirrored", 5, 2, 1, 1, C, 704, 2},
        {"negative tick -2 is even", 5, -2, 1, 2, C, 768, 3},
        {"odd tick does nothing", 2, 3, 0, 1, C, 0, 1},
        {"frame 3 does nothing", 3, 0, 0, 1, C, 0, 1},
        {"no run free: the index still steps", 2, 0, 1, 0, 0, 640, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.run);
        x.frame(r.frame, r.timer, r.facing);
        x.f.put16(A + 180, (uint16_t)r.index);
        x.f.run(FAN);
        EXPECT_EQ((int16_t)x.f.get16(A + 180), r.index_after);
        EXPECT_EQ(x.count(STAND), 0u);
        if (r.angle == 0) {
            EXPECT_EQ(x.count(k0::F_06009764), 0u);
            EXPECT_TRUE(x.handler.empty());
            continue;
        }
        // The angle is looked up and the allocator asked even when no run is free. Only what
        // follows, the sound, the muzzle effect and the object's fields, depends on the answer.
        ASSERT_EQ(x.count(k0::F_06009764), 1u);
        ASSERT_EQ(x.handler, std::vector<uint32_t>{SHOT_RUN});
        const bool made = r.run != 0;
        EXPECT_EQ(x.count(k0::F_060082B4), made ? 1u : 0u);
        EXPECT_EQ(x.count(MUZZLE), made ? 1u : 0u);
        if (!made) continue;
        const int32_t sn = sine(r.angle), cs = sine(r.angle + 256);
        // Offsets per unit of scale, which differ between the two frames. At scales 0x100 and
        // 0x200 frame 2 gives 84.0 ahead and 72.0 up, frame 5 gives 80.0 and 64.0.
        const uint32_t ax = r.frame == 2 ? 0x5400 : 0x5000, ay = r.frame == 2 ? 0x2400 : 0x2000;
        // s is negative for facing 0, so subtracting s times the offset moves the point to larger
        // x. The products are taken as unsigned so that the negative case wraps modulo 2^32, as
        // 32-bit guest arithmetic does.
        const int32_t s = r.facing ? 1 : -1;
        EXPECT_EQ(x.f.get8(C + 186), 1u);
        EXPECT_EQ(x.f.get8(C + 86), 11u);
        EXPECT_EQ(x.f.get8(C + 263), 4u);
        EXPECT_EQ(x.f.get16(C + 160), 0x1840u);
        // Worked for frame 2, index 0, facing 0: the sine is -312, so x is 0x640000 + 0x540000 -
        // 0x4E00 = 0xB7B200. The cosine 1480 is doubled by the vertical scale, and y is 0x800000 -
        // 0x2E400 = 0x7D1C00.
        EXPECT_EQ(x.f.get32(C + 124),
                  0x640000u - (uint32_t)(s * 0x100) * ax + ((uint32_t)(sn * 0x100 / 256) << 6));
        EXPECT_EQ(x.f.get32(C + 128), 0xC80000u - 0x200u * ay - ((uint32_t)(cs * 0x200 / 256) << 6));
        EXPECT_EQ(x.f.get32(C + 132), 0x320000u);
        // The x speed is stored as a magnitude, with the direction left to the facing byte at
        // +187: a sine of -312 gives +9984. Mode 34's shot differs, as its x speed keeps the
        // sine's sign.
        EXPECT_EQ(x.f.get32(C + 136), (uint32_t)std::abs(sn << 5));
        EXPECT_EQ(x.f.get32(C + 140), 0u - ((uint32_t)cs << 5));
        for (uint32_t o = 144; o <= 156; o += 4) EXPECT_EQ(x.f.get32(C + o), 0u);
        EXPECT_EQ(x.f.get8(C + 187), r.facing);
        EXPECT_EQ(x.f.get16(C + 174), 8u);
        EXPECT_EQ(x.f.get16(C + 164), 0x80u);
        EXPECT_EQ(x.f.get16(C + 182), 16u);
        EXPECT_EQ(x.f.get8(C + 259), 3u);
        EXPECT_EQ(x.f.get8(C + 261), 5u);
        EXPECT_EQ(x.f.get32(C + 8), A);
        // The muzzle effect sits at the new shot, so it is compared with the object's own fields.
        // In mode 34 it sits at the fighter instead.
        EXPECT_EQ(x.f.get32(REQ + 4), x.f.get32(C + 124));
        EXPECT_EQ(x.f.get32(REQ + 8), x.f.get32(C + 128));
        EXPECT_EQ(x.f.get32(REQ + 12), 0x320000u);
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(x.f.get32(REQ + o), 0u);
        EXPECT_EQ(x.f.get16(REQ + 42), 0xC0u);
        EXPECT_EQ(x.f.get8(REQ + 52), 16u);
        // The bits of 0x1800 are already part of 0x1840, so the expected word is the shot's 0x1840
        // unchanged.
        EXPECT_EQ(x.f.get16(REQ + 50), 0x1840u | 0x1800u);
        EXPECT_EQ(x.f.get8(REQ + 55), r.facing);
        EXPECT_EQ(x.f.get16(REQ + 46), 8u);
    }
}

// Mode 30's end flag is read after the shot step: the last tick still fires, then the fighter stands.
TEST(TvsKindDModes, FanEndsAfterTheShot) {
    fixture x;
    x.frame(2, 0, 0);
    x.f.put8(A + 88, 1);
    x.f.run(FAN);
    EXPECT_EQ(x.count(MUZZLE), 1u);
    ASSERT_FALSE(x.f.calls.empty());
    EXPECT_EQ(x.f.calls.back().addr, STAND);
    EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR) << "a tail call";
    // The index has stepped from 0 to 1, so the whole shot step ran before the fighter was stood
    // up.
    EXPECT_EQ(x.f.get16(A + 180), 1u);
}

// Mode 31's end: standing on the ground (y >= ground), the free flight above it.
TEST(TvsKindDModes, BeamEnd) {
    // The ground height is at +120 and the fighter stays at y 0x00C80000. Equality counts as
    // standing, and a ground one unit further down, 0x00C80001, already counts as being in the
    // air.
    struct row {
        const char *name;
        uint32_t ground;
        uint32_t to;
    } rows[] = {
        {"on the ground", 0x00C80000, STAND},
        {"below the ground", 0x00C00000, STAND},
        {"above the ground", 0x00C80001, FREE_FLIGHT},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(2, 0, 0);
        x.f.put8(A + 88, 1);
        x.f.put32(A + 120, r.ground);
        x.f.run(BEAM);
        // Frame 2, tick 0 would otherwise bring a sound, a flash and a beam. A single recorded
        // call shows that the end flag is tested before any of them.
        ASSERT_EQ(x.f.calls.size(), 1u);
        EXPECT_EQ(x.f.calls.back().addr, r.to);
        EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR) << "a tail call";
        EXPECT_EQ(x.f.calls.back().r[4], A);
    }
}

// Mode 31 on frame 2: sound 33 every sixth tick, the source flash on tick 0, the beam from the source to
// the target every tick, an explosion at the target every even tick, then the target travels 24.0 along
// the facing and is steered in depth by the held 0x10 / 0x20 within -256.0 to 1024.0.
TEST(TvsKindDModes, BeamTick) {
    // runs holds the allocator's answers and handlers the kinds expected to be asked for, matched
    // by position. On tick 0 the flash comes first and takes C, and the explosion takes C + 0x200.
    struct row {
        const char *name;
        int16_t timer;
        uint8_t facing;
        uint16_t held;
        uint32_t depth, depth_after;
        std::vector<uint32_t> runs, handlers;
        bool sound;
    } rows[] = {
        {"tick 0: sound, flash and explosion",
         0,
         0,
         0,
         0x100000,
         0x100000,
         {C, C + 0x200},
         {FLASH_RUN, SHOT_RUN},
         true},
        {"tick 6: sound and explosion", 6, 1, 0x10, 0x100000, 0x280000, {C}, {SHOT_RUN}, true},
        {"tick 3: the beam only", 3, 0, 0x20, 0x100000, 0xFFF80000, {C}, {}, false},
        {"both bits leave the depth", 4, 0, 0x30, 0x100000, 0x100000, {C}, {SHOT_RUN}, false},
        {"clamped at -256.0 unsteered", 1, 1, 0, 0xFE000000, 0xFF000000, {C}, {}, false},
        {"clamped at 1024.0", 1, 0, 0x10, 0x3FF0000, 0x4000000, {C}, {}, false},
        {"no run free", 0, 0, 0, 0, 0, {0, 0}, {FLASH_RUN, SHOT_RUN}, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.runs);
        // The second object needs its own background. It is 320 bytes long like the first, which
        // ends at C + 0x140, so the two do not overlap.
        x.f.fill(C + 0x200, C + 0x340, 0xEE);
        x.frame(2, r.timer, r.facing);
        // The held buttons at +418 lie beyond the 320 bytes the fixture clears, so each row sets
        // them.
        x.f.put16(A + 418, r.held);
        // In this mode +136, +140 and +144 hold the target's position. Modes 33, 34 and 37 use
        // +136 and +140 as speeds, and mode 37 also uses +144, so the meaning of these words
        // depends on the mode.
        x.f.put32(A + 136, 0x00840000);
        x.f.put32(A + 140, 0x00C80000);
        x.f.put32(A + 144, r.depth);
        x.f.run(BEAM);
        EXPECT_EQ(x.handler, r.handlers);
        EXPECT_EQ(x.count(k0::F_060082B4), r.sound ? 1u : 0u);
        const int32_t s = r.facing ? 1 : -1;
        // The beam's source: 20.0 ahead, 248.0 up and 4.0 nearer to depth zero than the fighter.
        // Its y is 200.0 - 248.0 = -48.0, so the unsigned value wraps.
        const uint32_t hx = 0x640000u - (uint32_t)(s * 0x100) * 0x1400u, hy = 0xC80000u - 0x200u * 0x7C00u,
                       hz = 0x320000u - 0x40000u;
        ASSERT_EQ(x.lines.size(), 1u);
        EXPECT_EQ(x.lines[0].x0, hx);
        EXPECT_EQ(x.lines[0].y0, hy);
        EXPECT_EQ(x.lines[0].z0, hz);
        EXPECT_EQ(x.lines[0].x1, 0x840000u);
        EXPECT_EQ(x.lines[0].y1, 0xC80000u);
        // The beam ends at the depth held before this tick's steering, as does the explosion
        // below. Moving the target first would shift both by up to 24.0.
        EXPECT_EQ(x.lines[0].z1, r.depth);
        EXPECT_EQ(x.lines[0].colour, 0x1858u);
        EXPECT_EQ(x.f.get32(A + 136), r.facing ? 0x840000u - 0x180000u : 0x840000u + 0x180000u);
        // Steering adds or subtracts 0x180000, and then the limits apply: 0x3FF0000 + 0x180000 =
        // 0x4170000 is cut to 0x4000000. The limits hold without a button too, so -512.0 comes
        // back to -256.0.
        EXPECT_EQ(x.f.get32(A + 144), r.depth_after);
        size_t explosions = 0;
        for (size_t k = 0; k < r.handlers.size(); ++k) {
            // The k-th request received the k-th answer, so the same index gives both the kind of
            // object and where to look for it.
            const uint32_t o = r.runs[k];
            if (o == 0) continue;
            if (r.handlers[k] == FLASH_RUN) {
                EXPECT_EQ(x.f.get16(o + 182), 16u);
                EXPECT_EQ(x.f.get8(o + 186), 0u);
                EXPECT_EQ(x.f.get8(o + 263), 28u);
                EXPECT_EQ(x.f.get8(o + 108), 4u);
                EXPECT_EQ(x.f.get16(o + 160), 0x1850u);
                EXPECT_EQ(x.f.get32(o + 124), hx);
                EXPECT_EQ(x.f.get32(o + 128), hy);
                EXPECT_EQ(x.f.get32(o + 132), hz);
                for (uint32_t f = 136; f <= 152; f += 4) EXPECT_EQ(x.f.get32(o + f), 0u);
                EXPECT_EQ(x.f.get32(o + 156), 16u);
                EXPECT_EQ(x.f.get8(o + 187), r.facing);
                EXPECT_EQ(x.f.get16(o + 164), 0x30u);
            } else {
                // The explosion shares its R7 value with mode 30's shots. The bytes at +86, +186
                // and +263 are what set it apart.
                ++explosions;
                EXPECT_EQ(x.f.get8(o + 186), 0u);
                EXPECT_EQ(x.f.get8(o + 86), 71u);
                EXPECT_EQ(x.f.get8(o + 263), 6u);
                EXPECT_EQ(x.f.get16(o + 180), 32u);
                EXPECT_EQ(x.f.get16(o + 160), 0x1840u);
                EXPECT_EQ(x.f.get32(o + 124), 0x840000u);
                EXPECT_EQ(x.f.get32(o + 128), 0xC80000u);
                EXPECT_EQ(x.f.get32(o + 132), r.depth);
                for (uint32_t f = 136; f <= 148; f += 4) EXPECT_EQ(x.f.get32(o + f), 0u);
                EXPECT_EQ(x.f.get32(o + 152), 23u);
                EXPECT_EQ(x.f.get32(o + 156), 0u);
                EXPECT_EQ(x.f.get8(o + 187), r.facing);
                EXPECT_EQ(x.f.get16(o + 174), 7u);
                EXPECT_EQ(x.f.get16(o + 164), 0x120u);
                EXPECT_EQ(x.f.get8(o + 259), 3u);
                EXPECT_EQ(x.f.get8(o + 261), 5u);
            }
        }
        // The attribute copy is made for an explosion but not for the flash, so with both objects
        // present it is still expected once.
        EXPECT_EQ(x.count(STATS), explosions);
    }
}

// Off frame 2 mode 31 does nothing.
TEST(TvsKindDModes, BeamOffItsFrame) {
    fixture x;
    x.frame(3, 0, 0);
    x.f.put32(A + 136, 0x00840000);
    x.f.run(BEAM);
    // The recorders catch the drawing, sound and allocation, but not plain memory writes, so the
    // target's x is checked separately to show that it did not travel.
    EXPECT_TRUE(x.f.calls.empty());
    EXPECT_TRUE(x.handler.empty());
    EXPECT_EQ(x.f.get32(A + 136), 0x00840000u);
}

// Mode 32: the end flag stands the fighter low before anything else; on frame 4's first tick the shock
// object 64.0 ahead (the fighter in R13 and the object in R14 at its set-up) and then, made or not, the
// screen shake as the tail call.
TEST(TvsKindDModes, GroundShock) {
    // A row with tail 0 expects no call whatsoever. In the others the last call is compared with
    // tail, and the end flag must win even on the frame and tick that would spawn the object.
    struct row {
        const char *name;
        uint8_t end, frame;
        int16_t timer;
        uint8_t facing;
        uint32_t run, tail;  // tail 0: a plain return
    } rows[] = {
        {"frame 4, tick 0", 0, 4, 0, 0, C, SHAKE},
        {"mirrored", 0, 4, 0, 1, C, SHAKE},
        {"no run free still shakes", 0, 4, 0, 0, 0, SHAKE},
        {"end flag on frame 4 spawns nothing", 1, 4, 0, 0, C, LOW_STANCE},
        {"frame 4, tick 1", 0, 4, 1, 0, C, 0},
        {"frame 3, tick 0", 0, 3, 0, 0, C, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.run);
        x.frame(r.frame, r.timer, r.facing);
        x.f.put8(A + 88, r.end);
        x.f.run(SHOCK);
        if (r.tail == 0) {
            EXPECT_TRUE(x.f.calls.empty());
            continue;
        }
        ASSERT_FALSE(x.f.calls.empty());
        const call_rec &t = x.f.calls.back();
        EXPECT_EQ(t.addr, r.tail);
        EXPECT_EQ(t.pr, SH2_SENTINEL_PR) << "a tail call";
        if (r.tail == LOW_STANCE) {
            EXPECT_EQ(t.r[4], A);
            EXPECT_TRUE(x.handler.empty());
            continue;
        }
        // The shake takes its own arguments in R4 to R6, not the fighter, and they are the same
        // whether or not the object was made.
        EXPECT_EQ(t.r[4], 0x060E2304u);
        EXPECT_EQ(t.r[5], 16u);
        EXPECT_EQ(t.r[6], 64u);
        EXPECT_EQ(x.handler, std::vector<uint32_t>{FLASH_RUN});
        if (r.run == 0) continue;
        ASSERT_EQ(x.count(SETUP[0]), 1u);
        // The set-up calls are stubs here, so their results cannot show a wrong register. The
        // register values at the first of them are checked instead, as the routine keeps the
        // fighter and the object there across the calls.
        for (auto &k : x.f.calls) {
            if (k.addr == SETUP[0]) {
                EXPECT_EQ(k.r[13], A);
                EXPECT_EQ(k.r[14], C);
            }
        }
        const int32_t s = r.facing ? 1 : -1;
        EXPECT_EQ(x.f.get16(C + 182), 32u);
        EXPECT_EQ(x.f.get8(C + 186), 0u);
        EXPECT_EQ(x.f.get8(C + 263), 27u);
        EXPECT_EQ(x.f.get8(C + 108), 1u);
        EXPECT_EQ(x.f.get16(C + 160), 0x1870u);
        // 0x100 << 14 is 0x400000, or 64.0, so facing 0 puts the shock at x 164.0 and facing 1 at
        // 36.0. It stays at the fighter's height.
        EXPECT_EQ(x.f.get32(C + 124), 0x640000u - ((uint32_t)(s * 0x100) << 14));
        EXPECT_EQ(x.f.get32(C + 128), 0xC80000u);
        EXPECT_EQ(x.f.get32(C + 132), 0x320000u);
        for (uint32_t o = 136; o <= 152; o += 4) EXPECT_EQ(x.f.get32(C + o), 0u);
        EXPECT_EQ(x.f.get32(C + 156), 64u);
        EXPECT_EQ(x.f.get8(C + 187), r.facing);
        EXPECT_EQ(x.f.get16(C + 164), 0x180u);
    }
}

// Modes 33 and 34 move the fighter (x backwards for facing 1, gravity, height) and land on the ground.
TEST(TvsKindDModes, AirborneMove) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing;
        uint32_t ground;
        bool lands;
    } rows[] = {
        {"mode 33 in the air", AIR_SHOT, 0, 0x01000000, false},
        {"mode 33 lands exactly", AIR_SHOT, 1, 0x00C80000 + 0x30000 + 0x1000, true},
        {"mode 34 in the air", SPREAD, 1, 0x00CB1001, false},
        {"mode 34 lands below", SPREAD, 0, 0x00C00000, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        // Frame 0 at tick 5 keeps clear of both modes' spawning frames, so only the movement and
        // the landing test are left to see.
        x.frame(0, 5, r.facing);
        x.f.put32(A + 120, r.ground);
        x.f.put32(A + 136, 0x20000);
        x.f.put32(A + 140, 0x30000);
        x.f.put32(A + 152, 0x1000);
        x.f.run(r.entry);
        EXPECT_EQ(x.f.get32(A + 124), r.facing ? 0x620000u : 0x660000u);
        // Gravity at +152 is added to the vertical speed first, and the new speed then moves the
        // fighter: 0x30000 + 0x1000 = 0x31000, so y becomes 0xCB1000. A ground at exactly 0xCB1000
        // lands, and one at 0xCB1001 does not. Adding the old speed would miss by 0x1000.
        EXPECT_EQ(x.f.get32(A + 140), 0x31000u);
        EXPECT_EQ(x.f.get32(A + 128), 0xC80000u + 0x31000u);
        if (r.lands) {
            ASSERT_EQ(x.f.calls.size(), 1u);
            EXPECT_EQ(x.f.calls[0].addr, LANDING);
            EXPECT_EQ(x.f.calls[0].pr, SH2_SENTINEL_PR) << "a tail call";
            EXPECT_EQ(x.f.calls[0].r[4], A);
        } else {
            EXPECT_TRUE(x.f.calls.empty());
        }
    }
}

// Mode 33 on frame 3: the child made on tick 0 (0 kept when no run is free) and carried 16.0 ahead and
// the vertical scale << 10 above on every tick; let go once its state reaches 2 (placed once more);
// landing while carrying sets its state to 2 before the landing.
TEST(TvsKindDModes, AirShotChild) {
    // The row without a free run starts with an old link to C. The link must be overwritten with 0
    // and C left unplaced, so a failed allocation does not keep carrying an earlier child.
    struct row {
        const char *name;
        int16_t timer;
        uint32_t run, link;
        uint16_t state;
        uint32_t ground;
        uint32_t link_after;
        uint16_t state_after;
        bool made, placed, lands;
    } rows[] = {
        {"tick 0 makes and places", 0, C, 0, 0, 0x7F000000, C, 0, true, true, false},
        {"tick 0, no run free", 0, 0, C, 0, 0x7F000000, 0, 0, false, false, false},
        {"tick 4 carries", 4, C, C, 1, 0x7F000000, C, 1, false, true, false},
        {"state 2: let go, placed once more", 4, C, C, 2, 0x7F000000, 0, 2, false, true, false},
        {"landing while carrying", 4, C, C, 1, 0, C, 2, false, true, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.run);
        x.frame(3, r.timer, 1);
        // Speeds and gravity are zero here, so the fighter stays put and the ground alone decides
        // the landing: 0x7F000000 is far below it, and 0 is above it and lands at once.
        x.f.put32(A + 120, r.ground);
        x.f.put32(A + 12, r.link);
        x.f.put16(C + 2, r.state);
        x.f.run(AIR_SHOT);
        EXPECT_EQ(x.f.get32(A + 12), r.link_after);
        // On landing the child's state becomes 2 while the link at +12 stays, so the child is told
        // to go on by its state and not by the link being cleared.
        EXPECT_EQ(x.f.get16(C + 2), r.state_after);
        EXPECT_EQ(x.count(LANDING), r.lands ? 1u : 0u);
        EXPECT_EQ(x.count(STATS), r.made ? 1u : 0u);
        if (r.made) {
            EXPECT_EQ(x.handler, std::vector<uint32_t>{CHILD_RUN});
            EXPECT_EQ(x.f.get16(C + 160), 0x1850u);
            EXPECT_EQ(x.f.get8(C + 187), 1u);
            EXPECT_EQ(x.f.get16(C + 174), 3u);
            EXPECT_EQ(x.f.get16(C + 164), 0x180u);
            EXPECT_EQ(x.f.get16(C + 180), 64u);
            EXPECT_EQ(x.f.get16(C + 176), 480u);
            EXPECT_EQ(x.f.get8(C + 259), 3u);
            EXPECT_EQ(x.f.get8(C + 261), 5u);
            EXPECT_EQ(x.f.get32(C + 8), A);
        }
        if (r.placed) {
            // With facing 1 the child is 16.0 toward smaller x, at 84.0, and 0x200 << 10 = 0x80000
            // puts it 8.0 higher, at 192.0.
            EXPECT_EQ(x.f.get32(C + 124), 0x640000u - (0x100u << 12));
            EXPECT_EQ(x.f.get32(C + 128), 0xC80000u - (0x200u << 10));
            EXPECT_EQ(x.f.get32(C + 132), 0x320000u);
        } else {
            EXPECT_EQ(x.f.get32(C + 124), 0xEEEEEEEEu);
        }
    }
}

// Mode 34: a new press of 0x10 with +278 set runs the directed jump and goes on; on frame 1's first
// tick a shot along (random & 0x3F) | 0x140 from 32.0 ahead and the vertical scale << 13 above, then
// sound 29 and the muzzle effect at the fighter with its own code and display words (neither without a
// run).
TEST(TvsKindDModes, SpreadShot) {
    // The jump and the shot are independent, and the row with the high random number expects both
    // in one tick. The angle keeps the low six bits of the random number: 0x5 gives 0x145, and the
    // range is 0x140 to 0x17F, so 0 is free to mean no shot.
    struct row {
        const char *name;
        uint16_t pressed;
        uint8_t jumps, frame;
        uint32_t random, run, angle;  // angle 0: no shot
        bool jump;
    } rows[] = {
        {"press with a jump left", 0x0010, 1, 0, 0, C, 0, true},
        {"press without a jump left", 0x0010, 0, 0, 0, C, 0, false},
        {"other buttons", 0x0020, 1, 0, 0, C, 0, false},
        {"frame 1: low random", 0, 0, 1, 0x12345680, C, 0x140, false},
        {"frame 1: high random", 0x0010, 2, 1, 0xFFFFFFFF, C, 0x17F, true},
        {"frame 1: no run free", 0, 0, 1, 0x5, 0, 0x145, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.run);
        x.frame(r.frame, 0, 0);
        x.f.put32(A + 120, 0x7F000000);
        x.f.put16(A + 420, r.pressed);
        x.f.put8(A + 278, r.jumps);
        x.f.put16(A + 160, 0x0042);
        x.f.stub_ret(k0::F_06012336, r.random);
        // The 0xAB background shows which request fields are written: +0 keeps it even after a
        // shot, and without a run +4 keeps it too.
        x.f.fill(REQ, REQ + 56, 0xAB);
        x.f.run(SPREAD);
        EXPECT_EQ(x.count(AIR_JUMP), r.jump ? 1u : 0u);
        if (r.angle == 0) {
            EXPECT_TRUE(x.handler.empty());
            continue;
        }
        ASSERT_EQ(x.count(k0::F_06009764), 1u);
        // Both lookups must receive the same angle, as the quarter turn belongs to the cosine
        // routine and not to its caller.
        for (auto &k : x.f.calls) {
            if (k.addr == k0::F_06009764 || k.addr == k0::F_06009772) {
                EXPECT_EQ(k.r[4], r.angle);
            }
        }
        EXPECT_EQ(x.handler, std::vector<uint32_t>{SHOT_RUN});
        const bool made = r.run != 0;
        EXPECT_EQ(x.count(k0::F_060082B4), made ? 1u : 0u);
        EXPECT_EQ(x.count(MUZZLE), made ? 1u : 0u);
        if (!made) {
            EXPECT_EQ(x.f.get32(REQ + 4), 0xABABABABu);
            continue;
        }
        for (auto &k : x.f.calls) {
            if (k.addr == SETUP[0]) {
                EXPECT_EQ(k.r[13], A);
                EXPECT_EQ(k.r[14], C);
            }
            if (k.addr == k0::F_060082B4) {
                EXPECT_EQ(k.r[4], 29u);
            }
        }
        const int32_t sn = sine(r.angle), cs = sine(r.angle + 256);
        EXPECT_EQ(x.f.get8(C + 186), 1u);
        EXPECT_EQ(x.f.get8(C + 86), 7u);
        EXPECT_EQ(x.f.get8(C + 263), 4u);
        EXPECT_EQ(x.f.get16(C + 160), 64u);
        EXPECT_EQ(x.f.get32(C + 124), 0x640000u + (0x100u << 13));
        EXPECT_EQ(x.f.get32(C + 128), 0xC80000u - (0x200u << 13));
        EXPECT_EQ(x.f.get32(C + 132), 0x320000u);
        // The sine is taken as a signed 16-bit word and keeps its sign. At angle 0x140 it is -760,
        // giving an x speed of -24320, while the cosine 1032 gives a y speed of -33024, which is
        // upward.
        EXPECT_EQ(x.f.get32(C + 136), (uint32_t)(int16_t)sn << 5);
        EXPECT_EQ(x.f.get32(C + 140), 0u - ((uint32_t)(int16_t)cs << 5));
        for (uint32_t o = 144; o <= 156; o += 4) EXPECT_EQ(x.f.get32(C + o), 0u);
        EXPECT_EQ(x.f.get16(C + 174), 8u);
        EXPECT_EQ(x.f.get16(C + 164), 0x180u);
        EXPECT_EQ(x.f.get16(C + 182), 64u);
        EXPECT_EQ(x.f.get8(C + 259), 3u);
        EXPECT_EQ(x.f.get32(C + 8), A);
        EXPECT_EQ(x.f.get32(REQ + 0), 0xABABABABu);
        EXPECT_EQ(x.f.get32(REQ + 4), 0x640000u);
        EXPECT_EQ(x.f.get32(REQ + 8), 0xC80000u);
        EXPECT_EQ(x.f.get32(REQ + 12), 0x320000u);
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(x.f.get32(REQ + o), 0u);
        EXPECT_EQ(x.f.get16(REQ + 42), 0x180u);
        EXPECT_EQ(x.f.get8(REQ + 52), 16u);
        EXPECT_EQ(x.f.get8(REQ + 54), 0u);
        // This is the fighter's own display word 0x0042 from +160 with the bits 0x1800 set, not
        // the shot's word, which is 64.
        EXPECT_EQ(x.f.get16(REQ + 50), 0x1842u);
        EXPECT_EQ(x.f.get8(REQ + 55), 0u);
        EXPECT_EQ(x.f.get16(REQ + 46), 7u);
    }
}

// Mode 38: on frame 2 back by 4.0 and up by 6.0 a tick; at the end flag the flight.
TEST(TvsKindDModes, TakeOff) {
    // The frame 2 row with the end flag set expects both the step and the flight, so the last tick
    // still moves the fighter. On frame 1 the flag hands over without any movement.
    struct row {
        const char *name;
        uint8_t frame, facing, end;
        uint32_t x_after, y_after;
    } rows[] = {
        {"frame 2, facing 0", 2, 0, 0, 0x600000, 0xC20000},
        {"frame 2, facing 1, ended", 2, 1, 1, 0x680000, 0xC20000},
        {"frame 1 ended", 1, 0, 1, 0x640000, 0xC80000},
        {"frame 3", 3, 1, 0, 0x640000, 0xC80000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(r.frame, 4, r.facing);
        x.f.put8(A + 88, r.end);
        x.f.run(TAKE_OFF);
        EXPECT_EQ(x.f.get32(A + 124), r.x_after);
        EXPECT_EQ(x.f.get32(A + 128), r.y_after);
        if (r.end) {
            ASSERT_EQ(x.f.calls.size(), 1u);
            EXPECT_EQ(x.f.calls[0].addr, FREE_FLIGHT);
            EXPECT_EQ(x.f.calls[0].pr, SH2_SENTINEL_PR) << "a tail call";
            EXPECT_EQ(x.f.calls[0].r[4], A);
        } else {
            EXPECT_TRUE(x.f.calls.empty());
        }
    }
}

// Mode 37's steering and drag per axis (limits tested before the step, drag toward zero with [0, 1.0)
// snapped to 0), the position with its height and depth limits; the kernel's event byte holds only 0x20.
TEST(TvsKindDModes, FlightSteering) {
    // A steering step is 0x6000. As the limit is tested first, 0x7F000 may still step to 0x85000,
    // past 0x80000. Drag takes 0x6000 toward zero: 0x5000 becomes -0x1000 and stays, while -0x1000
    // becomes 0x5000 and is snapped to 0. With both x bits the steps cancel and facing ends at 0,
    // since the second step sets it last.
    struct row {
        const char *name;
        uint16_t held;
        uint8_t event;
        int32_t vx, vy, vz;
        int32_t vx_after, vy_after, vz_after;
        uint8_t facing_after;
        int32_t y, z;  // position before
        int32_t y_after, z_after;
    } rows[] = {
        {"-x steps and faces 1", 0x0040, 0, 0, 0, 0, -0x6000, 0, 0, 1, 0, 0, 0, 0},
        {"-x at the limit stays, facing kept", 0x0040, 0, -0x80000, 0, 0, -0x80000, 0, 0, 0, 0, 0, 0, 0},
        {"+x one step inside overshoots", 0x0080, 0, 0x7F000, 0, 0, 0x85000, 0, 0, 0, 0, 0, 0, 0},
        {"both x bits: back where it was, facing 0", 0x00C0, 0, 0x10000, 0, 0, 0x10000, 0, 0, 0, 0, 0, 0, 0},
        {"up and down limits", 0x0010, 0, 0, -0x60000, 0x60000, 0, -0x60000, 0x5A000, 0, 0, 0, -0x60000,
         0x5A000},
        {"down from -6.0 + 1", 0x0020, 0, 0, -0x5FFFF, 0, 0, -0x59FFF, 0, 0, 0, 0, -0x59FFF, 0},
        {"-z one step to the limit", 0x8000, 0, 0, 0, -0x5A000, 0, 0, -0x60000, 0, 0, 0, 0, -0x60000},
        {"+z at the limit", 0x0800, 0, 0, 0, 0x60000, 0, 0, 0x60000, 0, 0, 0, 0, 0x60000},
        {"drag: 0x5000 goes to -0x1000", 0, 0, 0x5000, -0x1000, 0x10000, -0x1000, 0, 0, 0, 0, 0, 0, 0},
        {"drag: the event byte holds only down", 0x0040, 1, 0x5000, 0, 0, -0x1000, 0x6000, 0, 0, 0, 0, 0x6000,
         0},
        {"height held at -384.0", 0x0010, 0, 0, 0, 0, 0, -0x6000, 0, 0, -0x1800000, 0, -0x1800000, 0},
        {"depth held at -256.0", 0x8000, 0, 0, 0, 0, 0, 0, -0x6000, 0, 0, -0xFFFFFF, 0, -0x1000000},
        {"depth held at 1024.0", 0x0800, 0, 0, 0, 0, 0, 0, 0x6000, 0, 0, 0x3FFFFFF, 0, 0x4000000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        // With this byte set the held word is ignored and 0x20 acts in its place. The row that
        // holds 0x0040 therefore sees x drag and a downward step instead of a step to the left.
        x.f.put8(0x0601DD73, r.event);
        x.f.put16(A + 418, r.held);
        x.f.put8(A + 187, 0);
        x.f.put8(A + 86, 52);
        // The ground is far below, so the landing does not cut the steering short.
        x.f.put32(A + 120, 0x7F000000);
        x.f.put32(A + 124, 0);
        x.f.put32(A + 128, (uint32_t)r.y);
        x.f.put32(A + 132, (uint32_t)r.z);
        x.f.put32(A + 136, (uint32_t)r.vx);
        x.f.put32(A + 140, (uint32_t)r.vy);
        x.f.put32(A + 144, (uint32_t)r.vz);
        x.f.run(FLIGHT);
        EXPECT_EQ((int32_t)x.f.get32(A + 136), r.vx_after);
        EXPECT_EQ((int32_t)x.f.get32(A + 140), r.vy_after);
        EXPECT_EQ((int32_t)x.f.get32(A + 144), r.vz_after);
        EXPECT_EQ(x.f.get8(A + 187), r.facing_after);
        // x starts at 0, so after one tick it equals the new speed. The speed is signed and added
        // as it is, whereas modes 33 and 34 turn it round by the facing.
        EXPECT_EQ((int32_t)x.f.get32(A + 124), r.vx_after);
        // The height and depth limits cut the position but leave the speed: at -384.0 the fighter
        // stays there while its vertical speed is still -0x6000.
        EXPECT_EQ((int32_t)x.f.get32(A + 128), r.y_after);
        EXPECT_EQ((int32_t)x.f.get32(A + 132), r.z_after);
    }
}

// Mode 37 in the air: the action switches between 52 and 54 at |x speed| 4.0 through the animation
// restart, then a new 0x01 starts the sweep, else 0x04 the charge; on the ground the landing first.
TEST(TvsKindDModes, FlightActionsAndAttacks) {
    // The threshold compares the size of the x speed: -0x40000 is exactly 4.0 and counts as fast,
    // 0x3FFFF as slow. Only actions 52 and 54 are exchanged, so 26 stays at any speed, and the
    // restart is expected just when the action changes.
    struct row {
        const char *name;
        uint8_t action;
        int32_t vx;
        uint16_t pressed;
        uint32_t ground;
        uint8_t action_after;
        bool reset;
        uint32_t tail;  // 0: a plain return
    } rows[] = {
        {"slow to fast at exactly -4.0", 52, -0x40000, 0, 0x7F000000, 54, true, 0},
        {"fast to slow just below 4.0", 54, 0x3FFFF, 0, 0x7F000000, 52, true, 0},
        {"fast stays fast", 54, 0x50000, 0, 0x7F000000, 54, false, 0},
        {"another action is left", 26, 0x50000, 0, 0x7F000000, 26, false, 0},
        {"0x01 wins over 0x04", 52, 0, 0x0005, 0x7F000000, 52, false, SWEEP},
        {"0x04 charges", 52, 0, 0x0004, 0x7F000000, 52, false, CHARGE},
        {"landing comes first", 54, 0, 0x0001, 0x00C80000, 54, false, LANDING},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.f.put16(A + 418, 0x00C0);  // both x bits: the speed kept
        x.f.put8(A + 86, r.action);
        x.f.put32(A + 136, (uint32_t)r.vx);
        x.f.put16(A + 420, r.pressed);
        // In the landing row the ground equals the fighter's y. Its action stays 54 although the
        // speed is 0, so the landing has to come before the action switch as well as before the
        // buttons.
        x.f.put32(A + 120, r.ground);
        x.f.run(FLIGHT);
        EXPECT_EQ(x.f.get8(A + 86), r.action_after);
        EXPECT_EQ(x.count(ACTION_RESET), r.reset ? 1u : 0u);
        if (r.tail == 0) {
            // A plain return is checked by the absence of these three calls and not by an empty
            // list, because the animation restart may have been recorded.
            EXPECT_EQ(x.count(SWEEP) + x.count(CHARGE) + x.count(LANDING), 0u);
            continue;
        }
        ASSERT_FALSE(x.f.calls.empty());
        EXPECT_EQ(x.f.calls.back().addr, r.tail);
        EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR) << "a tail call";
        EXPECT_EQ(x.f.calls.back().r[4], A);
    }
}

}  // namespace
