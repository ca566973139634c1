// VS.BIN's fighter kind 8C20: motion modes 17 (the defeat sequence), 18 (the depth jump), 27 (the
// gauge charge), 28 (the line columns), 29 (the growing effect and its held child), 30 (the rotating
// shots) and 31 (the beam to a steerable point).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Fighter, created object and, in BeamRecords, a second object at O + 0x200 share one scratch
// area. The tests reach 440 bytes into the fighter and 320 into an object, so the gaps of 0x1000
// and 0x200 keep one record's writes from showing up in another.
constexpr uint32_t A = GT_SCRATCH;           // the fighter
constexpr uint32_t O = GT_SCRATCH + 0x1000;  // a created object
constexpr uint32_t REQ = vs::SPAWN_REQUEST;
constexpr uint32_t LINE = vs::LINE_REQUEST;
constexpr uint32_t CAM = vs::CAMERA;
constexpr uint32_t SOUND = k0::F_060082B4;

// The callees whose calls the tests compare, in call order, with R4 for the sound requests.
struct seen {
    // R4 is kept just for SOUND calls; for the other addresses watched() stores 0. A wanted list
    // therefore writes {address, 0} for them, and their real arguments are looked at through
    // args_of().
    uint32_t addr, r4;
    bool operator==(const seen &o) const { return addr == o.addr && r4 == o.r4; }
};
// Lets a failed comparison print a readable address and number, since gtest would otherwise dump
// the bytes of the struct.
std::ostream &operator<<(std::ostream &os, const seen &s) {
    return os << gt_hex(s.addr) << "(" << s.r4 << ")";
}
// The list has two uses: watched() filters the call log by it and callees() stubs its entries. An
// address added here is at once stubbed and expected in the wanted lists of the tests that compare
// watched(), so those lists must change with it. An address listed twice would be reported twice
// per call.
const uint32_t WATCHED[] = {SOUND,          k0::F_06009478, vs::F_06070ABA, vs::F_06070E98, vs::F_0607989C,
                            vs::F_060791C2, vs::F_060790F4, vs::F_06064084, vs::F_060640BA, vs::F_0606BAF8,
                            vs::F_0606D6E8, vs::F_0606D70A, vs::F_0607052C, vs::F_06094B36};
// The outer loop runs over the log, so the result follows call order and not the order of WATCHED.
// Calls to addresses outside the list are dropped without a word; a test that cares about one has
// to search f.calls itself.
std::vector<seen> watched(const guest_fixture &f) {
    std::vector<seen> v;
    for (const call_rec &r : f.calls)
        for (uint32_t w : WATCHED)
            if (r.addr == w) v.push_back({w, w == SOUND ? r.r[4] : 0});
    return v;
}
// Returns R4 to R7 of the first call to the address and ignores later ones, so it suits callees
// that are called once in the tested tick. With no such call the result is empty, which a
// comparison with a full list reports as a mismatch.
std::vector<uint32_t> args_of(const guest_fixture &f, uint32_t addr) {
    for (const call_rec &r : f.calls)
        if (r.addr == addr) return {r.r[4], r.r[5], r.r[6], r.r[7]};
    return {};
}

// The two commonest outcomes: no watched call, and the single call to the standing routine with
// which several modes finish when their animation has ended.
const std::vector<seen> NONE, STANDS{{vs::F_0606BAF8, 0}};

// A straight ramp in place of a real sine, so that each of the 1024 angles has its own value and a
// wrong angle cannot give a right result by symmetry. Angle 192 gives 192 * 16 - 8192 = -5120;
// angle 1024 wraps to 0 and gives -8192.
int16_t sine(uint32_t a) {
    return (int16_t)((a & 1023) * 16 - 0x2000);
}
// Falls where sine() rises, and with half the slope. The two would meet only at 14336 / 24, which
// is no whole number, so swapping sine and cosine changes the result at each angle. Angle 192
// gives 6144 - 1536 = 4608.
int16_t cosine(uint32_t a) {
    return (int16_t)(0x1800 - (a & 1023) * 8);
}

// The kernel's arithmetic, sine and cosine, the callees of the modes (all logged), and an allocator
// that gives `run` (0: no run free).
void callees(guest_fixture &f, uint32_t run = O) {
    // The absolute value of R4 in R0. Subtracting from an unsigned zero keeps 0x80000000 defined:
    // it comes back unchanged instead of overflowing a signed negation.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // The divisor arrives in R0 and the dividend in R1, the reverse of what one might expect; the
    // quotient or remainder goes back in R0. This one is unsigned, the next two are signed. A zero
    // divisor gives 0, so that a faulty call fails an expectation instead of stopping the test
    // program.
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    // C++ division drops the fraction toward zero: -7 / 4 is -1, where an arithmetic shift would
    // give -2. BeamRecords uses a scale of -7 to tell the two apart.
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    // Sine and cosine leave R1-R7 as a callee may.
    f.stub(k0::F_06009764, [](sh2_ctx &c) {
        // Widened with its sign, so a negative value reaches the caller as a negative 32-bit
        // number: -5120 becomes 0xFFFFEC00. The loop after it spoils the argument and scratch
        // registers, so code that kept a live value in one of them across the call would produce
        // visibly wrong records.
        c.r[0] = (uint32_t)(int32_t)sine(c.r[4]);
        for (int r = 1; r <= 7; ++r) c.r[r] = 0xDEAD0000u + r;
    });
    f.stub(k0::F_06009772, [](sh2_ctx &c) {
        c.r[0] = (uint32_t)(int32_t)cosine(c.r[4]);
        for (int r = 1; r <= 7; ++r) c.r[r] = 0xDEAD0000u + r;
    });
    // The same 3 is what the tests expect in R6 of the allocator calls, in lists such as {176,
    // 528, 3, handler}.
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, run);
    // The allocator is left out because it has just been given its answer; the others need no
    // result. A test that wants more from one of these callees puts its own stub in place after
    // calling callees().
    for (uint32_t w : WATCHED)
        if (w != k0::F_06009478) f.stub(w);
    // These are stubbed but not in WATCHED, so a call to them does not disturb the wanted lists.
    // DefeatRecords searches the log for the first of them when no run is free.
    f.stub(vs::F_0606DDF4);
    f.stub(vs::F_0606DDFC);
    f.stub(vs::F_0606DE32);
    f.stub(vs::F_0606DE54);
    f.stub(vs::F_0606DEB0);
}

// A fighter at (x, y, z) = (100.0, 200.0, 50.0), size words 1.0 and 2.0, scale 1.5.
void fighter(guest_fixture &f, uint32_t frame, int timer, uint8_t facing = 0) {
    // Positions are 16.16 fixed point, so 0x640000 is 100.0, and the scale and size words are 8.8,
    // so 0x180 is 1.5. The two size words differ on purpose: an x offset computed with the
    // vertical size would come out doubled. Smaller heights are higher up, which is why the
    // expected values subtract to go up.
    f.put32(A + act::X, 0x640000);
    f.put32(A + act::HEIGHT, 0xC80000);
    f.put32(A + act::DEPTH, 0x320000);
    f.put16(A + act::SCALE, 0x180);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x200);
    // Created records are expected to carry this value as it is or raised: 7, 8 (7 + 1) or 11 (7 +
    // 4), depending on the mode.
    f.put16(A + act::DEPTH_BIAS, 7);
    f.put8(A + act::FACING, facing);
    f.put8(A + act::FRAME, frame);
    f.put16(A + act::FRAME_TIMER, (uint32_t)timer);
    // R4 is the argument register through which the mode routines receive the fighter. Tests that
    // enter a routine past its start set further registers themselves.
    f.c.r[4] = A;
}

// ---- Mode 17

// The end step: the task state 2, action 0, mode 1 and nothing else, even on a scripted frame.
TEST(VsKind8C20Modes, DefeatEndDoesOnlyTheEnd) {
    guest_fixture f(&vs_module);
    callees(f);
    // The setup tempts the routine into its other work: frame 25 at tick 0 would request a sound
    // and a child, x = 100.0 lies between the camera edges set below, and the counter 5 would step
    // to 6. The unchanged counter, the camera count of 0 and the absence of random draws show that
    // the end step leaves before any of it.
    f.random_script({0});
    fighter(f, 25, 0);
    f.put8(A + act::ANIM_END, 1);
    f.put32(A + act::MOTION_WORD, 5);
    f.put32(CAM + cam::EDGE_L, 0);
    f.put32(CAM + cam::EDGE_R, 0x7FFFFFFF);
    f.run(vs::F_06094D6A);
    EXPECT_EQ(watched(f), (std::vector<seen>{{vs::F_0606D6E8, 0}, {vs::F_0606D70A, 0}}));
    EXPECT_EQ(f.get16(A + act::STATE), 2u);
    EXPECT_EQ(f.get8(A + act::ACTION), 0u);
    EXPECT_EQ(f.get8(A + act::MOTION), 1u);
    EXPECT_EQ(f.get32(A + act::MOTION_WORD), 5u);
    EXPECT_EQ(f.get8(CAM + cam::COUNT), 0u);
    EXPECT_EQ(f.draws(), 0);
}

// What each frame and tick of the script makes (every spark try hits: the random numbers are 0).
TEST(VsKind8C20Modes, DefeatScript) {
    // Short names for the wanted lists below: L a spark line, P a burst request, B and E the two
    // effect requests, N the allocator, RA and RB the two ramp calls of the flash.
    const seen L{vs::F_06070ABA, 0}, P{vs::F_0607989C, 0}, B{vs::F_060791C2, 0}, E{vs::F_060790F4, 0},
        N{k0::F_06009478, 0}, RA{vs::F_06064084, 0}, RB{vs::F_060640BA, 0};
    // Two tries with two lines for each hit. With the random source at 0 both tries hit, hence
    // four calls; DefeatRecords shows one hit and one miss giving two.
    const std::vector<seen> sparks{L, L, L, L};
    auto plus = [](std::vector<seen> a, const std::vector<seen> &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Each row is one tick on its own, with the tick counter and the flag word given beforehand.
    // The rows sit next to the borders of the script: frame 24 against 25, tick 16 (child and
    // effect) against tick 40 (effect without child), ticks 40 and 120 where the flag changes.
    struct row {
        const char *name;
        uint32_t frame;
        int timer;
        uint32_t counter, flag_before, flag_after;
        std::vector<seen> want;
    } rows[] = {
        {"frame 0: nothing", 0, 0, 0, 0, 0, {}},
        {"frame 1: sparks only", 1, 0, 0, 0, 0, sparks},
        {"frame 2, counter 0: no burst yet", 2, 0, 0, 0, 0, sparks},
        {"frame 3, counter 4: a burst", 3, 5, 4, 0, 0, plus(sparks, {{SOUND, 23}, P, P, P})},
        {"frame 24, counter 6: no burst", 24, 0, 6, 0, 0, sparks},
        {"frame 25, tick 0", 25, 0, 9, 0, 0, {{SOUND, 38}, RA, RB, N, B}},
        {"frame 25, tick 40: the flag and an effect", 25, 40, 9, 0x80000002u, 0x80000003u, {B}},
        {"frame 25, tick 16: a child", 25, 16, 9, 0, 0, {N, B}},
        {"frame 25, tick 3", 25, 3, 9, 0, 0, {}},
        {"frame 26, tick 0", 26, 0, 9, 0, 0, {{SOUND, 38}}},
        {"frame 27, tick 0", 27, 0, 9, 0, 0, {{SOUND, 34}, RA, RB, E}},
        {"frame 27, tick 120: the flag cleared", 27, 120, 9, 0x80000003u, 0x80000002u, {E}},
        {"frame 27, tick 2", 27, 2, 9, 0, 0, {}},
        {"frame 28", 28, 0, 8, 0, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f);
        // A constant 0 from the random source replaces a script of draws, so a row need not know
        // how many numbers its tick takes.
        f.stub_ret(k0::F_06012336, 0);
        fighter(f, r.frame, r.timer);
        f.put32(A + act::MOTION_WORD, r.counter);
        f.put32(k0::FLAGS_DD80, r.flag_before);
        f.run(vs::F_06094D6A);
        EXPECT_EQ(watched(f), r.want);
        // Just bit 0 of the word changes. The rows start from 0x80000002 and 0x80000003 so that a
        // store over the whole word, in place of setting or clearing one bit, would lose the top
        // bit and fail.
        EXPECT_EQ(f.get32(k0::FLAGS_DD80), r.flag_after);
        // The counter steps by one on each row, including frames 0 and 28, where nothing is made.
        // Burst timing depends on it, so a tick that skipped the step would shift later bursts.
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), r.counter + 1);
    }
}

// The records each step fills: the spark lines, a burst's request, the flash's ramps, the child and
// the rising effect of frame 25, the stage effect of frame 27.
TEST(VsKind8C20Modes, DefeatRecords) {
    {
        SCOPED_TRACE("frame 1: a spark, then a miss; the burst's point on frame 3");
        guest_fixture f(&vs_module);
        callees(f);
        // 0x30 makes the first try hit, 4 is used up by that hit, and 7 makes the second try miss:
        // three draws for two tries. A different count means that a miss consumed a number too or
        // that a try was left out.
        f.random_script({0x30, 4, 7});
        fighter(f, 1, 0);
        f.put8(A + act::BOX_MASK, 0xFF);
        f.run(vs::F_06094D6A);
        EXPECT_EQ(f.draws(), 3);
        EXPECT_EQ(f.get8(A + act::BOX_MASK), 0u);
        // The fighter has risen by 1.0 before the spark is placed, since the line request already
        // carries 0xC70000. Its other end is 0x200 * 0x6000 = 192.0 higher, at 0x70000 or 7.0, so
        // swapping move and spark would put both ends 1.0 off.
        EXPECT_EQ(f.get32(A + act::HEIGHT), 0xC70000u);
        EXPECT_EQ(f.get32(LINE + 0), 0x640000u);
        EXPECT_EQ(f.get32(LINE + 4), 0xC70000u - 0x200u * 0x6000u);
        EXPECT_EQ(f.get32(LINE + 16), 0xC70000u);
        EXPECT_EQ(f.get16(LINE + 24), 85u);
        EXPECT_EQ(f.get16(LINE + 26), 4u);
        EXPECT_EQ(watched(f).size(), 2u);
    }
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing ? "a burst, facing 1" : "a burst, facing 0");
        guest_fixture f(&vs_module);
        callees(f);
        f.random_script({1, 1, 0x25, 100});  // two missed sparks, g = 5, h = 4
        fighter(f, 3, 0, facing);
        f.run(vs::F_06094D6A);
        // The random offset is mirrored by the facing. With g = 5 the burst lies at 100.0 + 5.0
        // for facing 0 and at 100.0 - 5.0 for facing 1. The counter is still 0 here, yet the burst
        // comes, unlike on frame 2 in DefeatScript.
        const int32_t g = facing ? 5 : -5;
        EXPECT_EQ(f.get32(REQ + 4), 0x640000u - (uint32_t)(g * 0x100 * 256));
        EXPECT_EQ(f.get32(REQ + 8), 0xC80000u - 0x200u * 4 * 256);
        EXPECT_EQ(f.get32(REQ + 12), 0x320000u);
        for (uint32_t o : {16, 20, 24}) EXPECT_EQ(f.get32(REQ + o), 0xC000u) << o;
        EXPECT_EQ(f.get16(REQ + 42), 0x180u);
        EXPECT_EQ(f.get8(REQ + 52), 66u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(f.get8(REQ + 55), facing);
        EXPECT_EQ(f.get16(REQ + 46), 7u);
    }
    {
        SCOPED_TRACE("frame 25, tick 0");
        guest_fixture f(&vs_module);
        callees(f);
        f.random_script({0x1100});
        fighter(f, 25, 0, 1);
        // Both records are filled with 0xEE first, so a field expected to be 0 must really have
        // been written. On memory that starts cleared, a forgotten store would go unnoticed.
        f.fill(O, O + 320, 0xEE);
        f.fill(REQ, REQ + 56, 0xEE);
        f.run(vs::F_06094D6A);
        EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
        const std::vector<uint32_t> ramp = args_of(f, vs::F_06064084);
        EXPECT_EQ(std::vector<uint32_t>(ramp.begin(), ramp.begin() + 3),
                  (std::vector<uint32_t>{200, 200, 200}));
        EXPECT_EQ(args_of(f, vs::F_060640BA),
                  (std::vector<uint32_t>{0, 120, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET}));
        EXPECT_EQ(args_of(f, k0::F_06009478), (std::vector<uint32_t>{176, 528, 3, vs::F_0607D16C}));
        EXPECT_EQ(f.get16(O + obj::LIFE), 32u);
        EXPECT_EQ(f.get8(O + obj::KIND), 0u);
        EXPECT_EQ(f.get8(O + obj::STEP), 28u);
        EXPECT_EQ(f.get8(O + obj::BOX_PATTERN), 5u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1890u);
        EXPECT_EQ(f.get32(O + obj::X), 0x640000u);
        // 0x200 * 0x3800 is 112.0, so the child stands at 200.0 - 112.0 = 88.0. The factor is the
        // vertical size word, so a taller fighter puts it proportionally higher; the effect
        // request below uses the same height.
        EXPECT_EQ(f.get32(O + obj::HEIGHT), 0xC80000u - 0x200u * 0x3800u);
        EXPECT_EQ(f.get32(O + obj::DEPTH), 0x320000u);
        for (uint32_t o : {136, 140, 144, 148, 152}) EXPECT_EQ(f.get32(O + o), 0u) << o;
        EXPECT_EQ(f.get32(O + obj::ADEPTH), 0x80u);
        EXPECT_EQ(f.get8(O + obj::FACING), 1u);
        EXPECT_EQ(f.get16(O + obj::SCALE), 0x180u);
        // The rising effect at angle 0x100 (the random number's low ten bits).
        EXPECT_EQ(f.get32(REQ + 8), 0xC80000u - 0x200u * 0x3800u);
        // Speeds along the angle: sine(0x100) is -4096 and times 128 gives -8.0; cosine(0x100) is
        // 4096 and, negated, gives -8.0 as well, which is upward. The request's facing stays 0
        // although the fighter faces 1, so the direction comes from the angle alone.
        EXPECT_EQ(f.get32(REQ + 16), (uint32_t)(sine(0x100) * 128));
        EXPECT_EQ(f.get32(REQ + 20), (uint32_t)(-cosine(0x100) * 128));
        for (uint32_t o = 24; o <= 36; o += 4) EXPECT_EQ(f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(f.get16(REQ + 40), 32u);
        EXPECT_EQ(f.get16(REQ + 42), 0x300u);
        EXPECT_EQ(f.get8(REQ + 52), 11u);
        EXPECT_EQ(f.get8(REQ + 54), 22u);
        EXPECT_EQ(f.get8(REQ + 55), 0u);
    }
    {
        SCOPED_TRACE("frame 25, tick 0, no run free: the effect still comes");
        guest_fixture f(&vs_module);
        // A 0 from the allocator must skip the filling of the child without ending the tick: the
        // effect is still the last watched call, and the log holds no call to F_0606DDF4.
        callees(f, 0);
        f.random_script({0});
        fighter(f, 25, 0);
        f.run(vs::F_06094D6A);
        EXPECT_EQ(watched(f).back(), (seen{vs::F_060791C2, 0}));
        for (const call_rec &r : f.calls) EXPECT_NE(r.addr, vs::F_0606DDF4);
    }
    {
        SCOPED_TRACE("frame 27, tick 0: the ramp back and an effect over the stage");
        guest_fixture f(&vs_module);
        callees(f);
        // The draws are picked so that the random parts come out as 0 for x and depth and as 0x100
        // for the height. That leaves the fixed parts readable: the fighter's own x, a height 64.0
        // above zero instead of above the fighter, and a depth of 0 where the fighter's is 50.0.
        f.random_script({0x1000000, 0x1800100, 0xA00000});
        fighter(f, 27, 0, 1);
        f.fill(REQ, REQ + 56, 0xEE);
        f.run(vs::F_06094D6A);
        for (uint32_t o = 16; o <= 28; o += 4) EXPECT_EQ(f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(f.get32(REQ + 36), 0u);
        EXPECT_EQ(args_of(f, vs::F_06064084)[0], 0u);
        EXPECT_EQ(args_of(f, vs::F_060640BA)[1], 180u);
        EXPECT_EQ(f.get32(REQ + 4), 0x640000u);
        EXPECT_EQ(f.get32(REQ + 8), 0u - 0x100u - 0x400000u);
        EXPECT_EQ(f.get32(REQ + 12), 0u);
        EXPECT_EQ(f.get32(REQ + 32), 0x400u);
        EXPECT_EQ(f.get16(REQ + 40), 64u);
        EXPECT_EQ(f.get16(REQ + 42), 32u);
        EXPECT_EQ(f.get8(REQ + 52), 17u);
        EXPECT_EQ(f.get8(REQ + 54), 2u);
        EXPECT_EQ(f.get8(REQ + 55), 1u);
        EXPECT_EQ(f.get16(REQ + 46), 0u);
    }
}

// The camera point: strictly inside the edges (signed), while the list has room.
TEST(VsKind8C20Modes, DefeatCameraPoint) {
    // Rows for both edges, where equality already excludes the point, and for the last place of
    // the list. The negative row needs a signed comparison: taken as unsigned, -0x100000 would lie
    // far to the right of an edge at 0 and no point would be added.
    struct row {
        const char *name;
        int32_t x, left, right;
        uint32_t count;
        bool added;
    } rows[] = {
        {"negative x inside", -0x100000, -0x200000, 0, 3, true},
        {"on the left edge", -0x200000, -0x200000, 0, 3, false},
        {"on the right edge", 0, -0x200000, 0, 3, false},
        {"right of the screen", 0x10000, -0x200000, 0, 3, false},
        {"the last room", 0x10000, 0, 0x20000, 31, true},
        {"a full list", 0x10000, 0, 0x20000, 32, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f);
        // Frame 0 has no script step of its own, so the camera point and the tick counter are the
        // only effects to look at.
        fighter(f, 0, 0);
        f.put32(A + act::X, (uint32_t)r.x);
        f.put32(CAM + cam::EDGE_L, (uint32_t)r.left);
        f.put32(CAM + cam::EDGE_R, (uint32_t)r.right);
        f.put8(CAM + cam::COUNT, r.count);
        f.run(vs::F_06094D6A);
        EXPECT_EQ(f.get8(CAM + cam::COUNT), r.count + (r.added ? 1 : 0));
        if (r.added) {
            // The old count is the index of the new entry in three parallel arrays of 32-bit
            // values. With 31 entries the point goes to index 31 and the count becomes 32, after
            // which nothing more is taken. The height noted is 0x1800000 = 384.0 above the
            // fighter's.
            EXPECT_EQ(f.get32(CAM + cam::POINT_X + 4 * r.count), (uint32_t)r.x);
            EXPECT_EQ(f.get32(CAM + cam::POINT_H + 4 * r.count), 0xC80000u - 0x1800000u);
            EXPECT_EQ(f.get32(CAM + cam::POINT_Z + 4 * r.count), 0x320000u);
        }
        // Rejected rows need this as much as accepted ones: a point written without raising the
        // count would pass the count test, but a store outside the two records fails here.
        f.expect_ram_only({{A, A + 440}, {CAM, CAM + 416}});
    }
}

// ---- Mode 18

TEST(VsKind8C20Modes, DepthJump) {
    // The entry column runs the same step in two ways, through the whole mode and directly at the
    // frame-3 step, where the frame and the end flag have already been tested and only the tick
    // still decides.
    struct row {
        const char *name;
        uint32_t entry, end, frame;
        int timer;
        bool jumps, stands;
    } rows[] = {
        {"frame 3, tick 0", vs::F_0609534C, 0, 3, 0, true, false},
        {"frame 3, tick 1", vs::F_0609534C, 0, 3, 1, false, false},
        {"frame 2, tick 0", vs::F_0609534C, 0, 2, 0, false, false},
        {"the end on frame 3, tick 0", vs::F_0609534C, 1, 3, 0, false, true},
        {"the frame-3 step, tick 0", vs::F_06095364, 0, 3, 0, true, false},
        {"the frame-3 step, tick 2", vs::F_06095364, 0, 3, 2, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f);
        fighter(f, r.frame, r.timer);
        f.put8(A + act::ANIM_END, r.end);
        // The mode word holds the depth to jump to, here 192.0. The jump is a plain replacement of
        // the fighter's 50.0 within one tick, not a movement toward it; with the end flag set the
        // depth stays, because the end is tested first.
        f.put32(A + act::MOTION_WORD, 0xC00000);
        f.run(r.entry);
        EXPECT_EQ(f.get32(A + act::DEPTH), r.jumps ? 0xC00000u : 0x320000u);
        EXPECT_EQ(watched(f), r.stands ? STANDS : NONE);
    }
}

// ---- Mode 27

// The charge goes on while 0x0004 is held below the maximum, by a 256th of the maximum (at least 1,
// not clamped); otherwise standing and the chooser again over groups 0x07, with no gauge and no effect.
TEST(VsKind8C20Modes, GaugeCharge) {
    // The step is the maximum divided by 256 with the fraction dropped: 0x1FF gives 1, 0x400 gives
    // 4, and 0xFF gives 0, which is raised to 1. From 0x3FE a step of 4 leads to 0x402, past the
    // maximum, and the next tick then sees a full gauge. Held 0x0014 checks that further keys do
    // not matter.
    struct row {
        const char *name;
        uint16_t held;
        int16_t gauge, max;
        uint32_t frame;
        int timer;
        int16_t gauge_after;
        bool stands;
    } rows[] = {
        {"maximum 0x100: step 1", 0x0004, 10, 0x100, 0, 0, 11, false},
        {"maximum 0x1FF: step 1", 0x0004, 10, 0x1FF, 0, 0, 11, false},
        {"maximum 0x400: step 4", 0x0014, 10, 0x400, 0, 0, 14, false},
        {"maximum 0xFF: step 0 becomes 1", 0x0004, 10, 0xFF, 0, 0, 11, false},
        {"past the maximum by less than a step", 0x0004, 0x3FE, 0x400, 0, 0, 0x402, false},
        {"at the maximum", 0x0004, 0x400, 0x400, 3, 0, 0x400, true},
        {"negative gauge below a maximum", 0x0004, -5, 0x100, 0, 0, -4, false},
        {"released on an even tick of frame 3", 0x0001, 10, 0x100, 3, 0, 10, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f);
        f.random_script({0});
        // The two rows that stand are placed on frame 3 at tick 0, where a continuing charge would
        // request sound 42 and an effect. Their wanted list holds just the standing call, so the
        // test for going on has to come before both.
        fighter(f, r.frame, r.timer);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        f.put16(A + act::GAUGE_MAX, (uint16_t)r.max);
        f.put8(A + act::CHECKS, 0x1F);
        f.run(vs::F_060953B0);
        EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), r.gauge_after);
        EXPECT_EQ(f.get8(A + act::RERUN), r.stands ? 1u : 0u);
        // 0x1F masked with 0x07 leaves 7. Starting with the two higher bits set shows that they
        // are taken away and not merely that the low three are present.
        EXPECT_EQ(f.get8(A + act::CHECKS), r.stands ? 7u : 0x1Fu);
        if (r.stands || r.frame != 3) {
            EXPECT_EQ(watched(f), r.stands ? STANDS : NONE);
        }
    }
}

// Frame 3: sound 42 at tick 0, an effect on every even tick at a random point of the cube of side
// 192.0 about the centre, which the request carries in its accelerations.
TEST(VsKind8C20Modes, GaugeChargeEffect) {
    struct row {
        const char *name;
        int timer;
        uint8_t facing;
        std::vector<seen> want;
    } rows[] = {
        {"tick 0, facing 0", 0, 0, {{SOUND, 42}, {vs::F_060790F4, 0}}},
        {"tick 2, facing 1", 2, 1, {{vs::F_060790F4, 0}}},
        {"tick 1: nothing", 1, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f);
        // A coordinate is the draw modulo 0xC00000 less 0x600000. The draw 0 gives -96.0, the near
        // face of the cube; 0xBFFFFF gives the last value below +96.0; 0x1200000 leaves 0x600000
        // and so lands on the centre.
        f.random_script({0, 0xBFFFFF, 0xC00000 + 0x600000});
        fighter(f, 3, r.timer, r.facing);
        f.put16(A + act::HELD, 0x0004);
        f.put16(A + act::GAUGE_MAX, 0x100);
        f.fill(REQ, REQ + 56, 0xEE);
        f.run(vs::F_060953B0);
        EXPECT_EQ(watched(f), r.want);
        if (r.want.empty()) {
            // An odd tick must not take random numbers it does not use, since that would shift the
            // sequence for whatever draws next.
            EXPECT_EQ(f.draws(), 0);
            continue;
        }
        EXPECT_EQ(f.draws(), 3);
        // The centre lies 8.0 ahead of the fighter, at 108.0 for facing 0 and 92.0 for facing 1,
        // and 0x200 * 0x4800 = 144.0 up, at 56.0.
        const uint32_t cx = r.facing ? 0x640000u - 0x80000u : 0x640000u + 0x80000u;
        const uint32_t cy = 0xC80000u - 0x200u * 0x4800u, cz = 0x320000u;
        EXPECT_EQ(f.get32(REQ + 0), A);
        EXPECT_EQ(f.get32(REQ + 4), cx - 0x600000u);
        EXPECT_EQ(f.get32(REQ + 8), cy + 0xBFFFFFu - 0x600000u);
        EXPECT_EQ(f.get32(REQ + 12), cz);
        for (uint32_t o : {16, 20, 24}) EXPECT_EQ(f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(f.get32(REQ + 28), cx);
        EXPECT_EQ(f.get32(REQ + 32), cy);
        EXPECT_EQ(f.get32(REQ + 36), cz);
        EXPECT_EQ(f.get16(REQ + 40), 0xEEEEu);  // not written
        EXPECT_EQ(f.get16(REQ + 42), 64u);
        EXPECT_EQ(f.get8(REQ + 52), 17u);
        EXPECT_EQ(f.get8(REQ + 54), 19u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1850u);
        EXPECT_EQ(f.get8(REQ + 55), r.facing);
        EXPECT_EQ(f.get16(REQ + 46), 7u);
        EXPECT_EQ(args_of(f, vs::F_060790F4)[0], REQ);
    }
}

// ---- Mode 28

struct line_seen {
    uint32_t x0, y0, z0, x1, y1, z1, colour;
};
// Every straight line drawn, as its request stood at the call.
void record_lines(guest_fixture &f, uint32_t fn, std::vector<line_seen> &out) {
    // Replaces the silent stub from callees(), so it has to be called after it. The same request
    // block is filled again for each line, which means that only a copy taken during the call
    // keeps the earlier ones. The fixture and the vector are captured by reference and must
    // outlive the run.
    f.stub(fn, [&f, &out](sh2_ctx &) {
        out.push_back({f.get32(LINE + 0), f.get32(LINE + 4), f.get32(LINE + 8), f.get32(LINE + 12),
                       f.get32(LINE + 16), f.get32(LINE + 20), f.get16(LINE + 24)});
    });
}

// Tick 0 picks the point (a random distance ahead, a random lane), then every tick of frames 3-6 draws
// sixteen lines above it with the half-length as it was; the half-length then grows on ticks 0-7 and
// shrinks from tick 17; tick 16 makes the child.
TEST(VsKind8C20Modes, LineColumns) {
    // The half-length gains 2.0 on each of ticks 0 to 7, reaching 16.0, rests, and then loses 1.0
    // a tick from tick 17. After the sixteen ticks 17 to 32 it is 0, so tick 33 takes it to -1.0:
    // there is no stop at zero.
    struct row {
        const char *name;
        uint32_t frame;
        int timer;
        uint8_t facing;
        int32_t s_before, s_after;
        bool child;
    } rows[] = {
        {"frame 3, tick 0: the point, then the lines of half-length 0", 3, 0, 0, 0, 0x20000, false},
        {"frame 6, tick 0, facing 1", 6, 0, 1, 0x40000, 0x60000, false},
        {"tick 7 grows", 4, 7, 0, 0xE0000, 0x100000, false},
        {"tick 8 keeps", 4, 8, 0, 0x100000, 0x100000, false},
        {"tick 16 keeps and makes the child", 5, 16, 0, 0x100000, 0x100000, true},
        {"tick 17 shrinks", 5, 17, 0, 0x100000, 0xF0000, false},
        {"tick 33: negative, the ends swapped", 5, 33, 0, 0, -0x10000, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f);
        std::vector<line_seen> lines;
        record_lines(f, vs::F_06070E98, lines);
        f.random_script({0x1000000, 5});  // 256.0 ahead, lane 2
        fighter(f, r.frame, r.timer, r.facing);
        // An earlier point, which ticks other than 0 must leave alone and draw at. At tick 0 it is
        // replaced, on frame 6 as well as on frame 3, so the choice hangs on the tick and not on
        // the first frame of the range.
        f.put32(A + act::VX, 0x111111);
        f.put32(A + act::VHEIGHT, 0x2000000);
        f.put32(A + act::VDEPTH, 0x600000);
        f.put32(A + act::AHEIGHT, (uint32_t)r.s_before);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        f.fill(O, O + 320, 0xEE);
        f.run(vs::F_060955A4);
        const bool picks = r.timer == 0;
        EXPECT_EQ(f.draws(), picks ? 2 : 0);
        const uint32_t X = picks ? (r.facing ? 0x640000u - 0x1000000u : 0x640000u + 0x1000000u) : 0x111111u;
        const uint32_t Y = picks ? 0xC80000u : 0x2000000u, Z = picks ? 0xC00000u : 0x600000u;
        EXPECT_EQ(f.get32(A + act::VX), X);
        EXPECT_EQ(f.get32(A + act::VHEIGHT), Y);
        EXPECT_EQ(f.get32(A + act::VDEPTH), Z);
        ASSERT_EQ(lines.size(), 16u);
        for (uint32_t k = 0; k < 16; ++k) {
            // The lines stand 32.0 apart, the sixteenth 15 * 32.0 = 480.0 above the point. They
            // use the half-length from before this tick's change; drawing after the change would
            // make the first set 2.0 long to either side instead of empty.
            const uint32_t o = k * 0x200000u, S = (uint32_t)r.s_before;
            EXPECT_EQ(lines[k].x0, X) << k;
            EXPECT_EQ(lines[k].x1, X) << k;
            EXPECT_EQ(lines[k].y0, Y - o + S) << k;
            EXPECT_EQ(lines[k].y1, Y - o - S) << k;
            EXPECT_EQ(lines[k].z0, Z) << k;
            EXPECT_EQ(lines[k].z1, Z) << k;
            EXPECT_EQ(lines[k].colour, 0x1854u) << k;
        }
        EXPECT_EQ((int32_t)f.get32(A + act::AHEIGHT), r.s_after);
        const std::vector<seen> child{{k0::F_06009478, 0}, {vs::F_0607052C, 0}};
        std::vector<seen> got = watched(f);
        // The line calls were checked one by one above, so they are taken out to leave the
        // allocator and child calls in their order.
        got.erase(std::remove(got.begin(), got.end(), seen{vs::F_06070E98, 0}), got.end());
        EXPECT_EQ(got, r.child ? child : NONE);
        if (!r.child) continue;
        EXPECT_EQ(args_of(f, k0::F_06009478), (std::vector<uint32_t>{176, 528, 3, vs::F_0607CFBE}));
        EXPECT_EQ(args_of(f, vs::F_0607052C)[0], A);
        EXPECT_EQ(args_of(f, vs::F_0607052C)[1], O);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1870u);
        EXPECT_EQ(f.get32(O + obj::X), X);
        // 512.0 above the point, which equals sixteen spacings of 32.0, so the child sits one
        // spacing above the topmost line.
        EXPECT_EQ(f.get32(O + obj::HEIGHT), Y - 0x2000000u);
        EXPECT_EQ(f.get32(O + obj::DEPTH), Z);
        for (uint32_t o : {136, 140, 144, 148, 152, 156}) EXPECT_EQ(f.get32(O + o), 0u) << o;
        EXPECT_EQ(f.get8(O + obj::FACING), r.facing);
        EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 8u);
        EXPECT_EQ(f.get16(O + obj::SCALE), 0x180u);
        EXPECT_EQ(f.get16(O + obj::COUNTER), 128u);
        EXPECT_EQ(f.get8(O + obj::BIT), 3u);
        EXPECT_EQ(f.get8(O + obj::SAVED_SIDE), 4u);
        EXPECT_EQ(f.get32(O + obj::PARENT), A);
    }
}

// Outside frames 3-6 only the end test; no run free at tick 16: the lines but no child.
TEST(VsKind8C20Modes, LineColumnsEdges) {
    // The failed allocation at tick 16 must stop just the child: the allocator is asked once,
    // F_0607052C is not called for a null object, and the sixteen lines are still drawn.
    struct row {
        const char *name;
        uint32_t end, frame, run;
        int timer;
        size_t lines;
        std::vector<seen> want;
    } rows[] = {
        {"frame 2", 0, 2, O, 0, 0, {}},
        {"frame 7", 0, 7, O, 16, 0, {}},
        {"the end on frame 4", 1, 4, O, 0, 0, STANDS},
        {"no run at tick 16", 0, 3, 0, 16, 16, {{k0::F_06009478, 0}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f, r.run);
        std::vector<line_seen> lines;
        record_lines(f, vs::F_06070E98, lines);
        fighter(f, r.frame, r.timer);
        f.put8(A + act::ANIM_END, r.end);
        f.run(vs::F_060955A4);
        EXPECT_EQ(lines.size(), r.lines);
        std::vector<seen> got = watched(f);
        got.erase(std::remove(got.begin(), got.end(), seen{vs::F_06070E98, 0}), got.end());
        EXPECT_EQ(got, r.want);
    }
}

// The end stands the fighter through the shared tail at 060955D4: the frame popped but for R14, R2 = the
// standing routine, then R14 popped and the jump to R2 (R4 = the fighter).
TEST(VsKind8C20Modes, LineColumnsEndThroughTheSharedTail) {
    {
        guest_fixture f(&vs_module);
        callees(f);
        fighter(f, 4, 0);
        f.put8(A + act::ANIM_END, 1);
        f.run(vs::F_060955A4);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(vs::F_0606BAF8));
        EXPECT_EQ(gt_hex(f.calls[0].r[2]), gt_hex(vs::F_0606BAF8));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    }
    {
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606BAF8);
        // The stack pointer is noted before the push, so finding it again at the call proves that
        // the tail popped R14 and nothing more.
        const uint32_t sp = f.c.r[15];
        f.push_arg(0xA5A5000Eu);  // R14
        f.c.r[2] = vs::F_0606BAF8;
        f.c.r[4] = A;
        f.run_raw(0x060955D4);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(vs::F_0606BAF8));
        EXPECT_EQ(gt_hex(f.calls[0].r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(f.calls[0].r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        // PR still holds the caller's return address, so the standing routine returns straight to
        // whoever called the mode. A real call here would have overwritten PR.
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
    }
}

// ---- Mode 29

// The point E 12.0 ahead and 72.0 up at size 1.0 (here 2.0 up): the effect and three jagged lines sized
// by L, which grows by 8 on frame 3's first 16 ticks after the drawing.
TEST(VsKind8C20Modes, GrowingPoint) {
    // The size L is kept in the mode word and used before it grows, so tick 0 draws with 0 and the
    // 8 shows one tick later. Sixteen steps of 8 end at 128. The tick-16 row starts from 64 to
    // show that the tick stops the growth and not a limit on L.
    struct row {
        const char *name;
        uint32_t frame;
        int timer;
        uint8_t facing;
        uint32_t l_before, l_after;
        std::vector<seen> want;
    } rows[] = {
        {"frame 3, tick 0", 3, 0, 0, 0, 8, {{SOUND, 46}, {vs::F_060791C2, 0}}},
        {"frame 3, tick 15", 3, 15, 1, 120, 128, {{vs::F_060791C2, 0}}},
        {"frame 3, tick 16 keeps", 3, 16, 0, 64, 64, {{vs::F_060791C2, 0}}},
        {"frame 4, tick 5 keeps", 4, 5, 0, 128, 128, {{vs::F_060791C2, 0}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f);
        std::vector<line_seen> lines;
        record_lines(f, vs::F_06070ABA, lines);
        fighter(f, r.frame, r.timer, r.facing);
        f.put32(A + act::MOTION_WORD, r.l_before);
        f.run(vs::F_0609583C);
        std::vector<seen> got = watched(f);
        got.erase(std::remove(got.begin(), got.end(), seen{vs::F_06070ABA, 0}), got.end());
        EXPECT_EQ(got, r.want);
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), r.l_after);
        // 12.0 ahead scales with the horizontal size of 1.0, and 72.0 up with the vertical size of
        // 2.0, giving 144.0 and a height of 56.0.
        const uint32_t ex = r.facing ? 0x640000u - 0xC0000u : 0x640000u + 0xC0000u,
                       ey = 0xC80000u - 0x900000u;
        EXPECT_EQ(f.get32(REQ + 4), ex);
        EXPECT_EQ(f.get32(REQ + 8), ey);
        EXPECT_EQ(f.get32(REQ + 12), 0x320000u);
        EXPECT_EQ(f.get16(REQ + 42), r.l_before * 0x180 / 256);
        EXPECT_EQ(f.get8(REQ + 52), 11u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1890u);
        EXPECT_EQ(f.get8(REQ + 55), r.facing);
        EXPECT_EQ(f.get16(REQ + 46), 8u);
        // Half the height of the jagged lines. For L = 128 it is 0x200 * 128 / 256 = 256, times
        // 8192, or 32.0; for L = 120 it is 30.0. The effect's scale follows the same L: 128 *
        // 0x180 / 256 = 192.
        const uint32_t h = (0x200 * r.l_before / 256) * 8192;
        ASSERT_EQ(lines.size(), 3u);
        for (uint32_t k = 0; k < 3; ++k) {
            EXPECT_EQ(lines[k].x0, ex);
            EXPECT_EQ(lines[k].x1, ex);
            EXPECT_EQ(lines[k].y0, ey - h);
            EXPECT_EQ(lines[k].y1, ey + h);
            EXPECT_EQ(lines[k].colour, 0x1892u + 2 * k);
        }
        EXPECT_EQ(f.get16(LINE + 26), 6u);
    }
}

// Frame 4: the child made at tick 0 (its link in +12), held at E, let go once its state reaches 2;
// no run free leaves the link 0. Other frames: only the end test.
TEST(VsKind8C20Modes, GrowingPointChild) {
    // The link in the fighter decides whether a child is held. At child state 2 the position is
    // written one last time and then the link cleared, so later ticks no longer touch an object
    // that may be gone. On frame 5 even a child in state 2 keeps its link, because only frame 4
    // looks at it.
    struct row {
        const char *name;
        uint32_t entry, frame, run, link, child_state;
        int timer;
        uint32_t link_after;
        bool placed;
    } rows[] = {
        {"tick 0 makes the child", vs::F_0609583C, 4, O, 0, 0, 0, O, true},
        {"tick 0, no run free", vs::F_0609583C, 4, 0, 0, 0, 0, 0, false},
        {"a running child is held", vs::F_0609583C, 4, O, O, 1, 3, O, true},
        {"state 2: let go, placed once more", vs::F_0609583C, 4, O, O, 2, 3, 0, true},
        {"frame 5 leaves the link", vs::F_0609583C, 5, O, O, 2, 3, O, false},
        {"the frame-4 steps entered alone", vs::F_060958D4, 4, O, O, 1, 3, O, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f, r.run);
        fighter(f, r.frame, r.timer, 1);
        f.put32(A + obj::LINK, r.link);
        f.put16(O + obj::STATE, r.child_state);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        // Entering behind the routine's start skips its register saves, so the stack gets six
        // words for the exit to pop. R14 and R11 are given the fighter and the constant 256 that
        // this stretch expects to find there.
        if (r.entry == vs::F_060958D4) {
            for (int i = 0; i < 6; ++i) f.push_arg(0);
            f.c.r[14] = A;
            f.c.r[11] = 256;
        }
        f.run_raw(r.entry);
        EXPECT_EQ(f.get32(A + obj::LINK), r.link_after);
        // Rows without a placed child expect 0 because the object was not touched since the
        // fixture began.
        EXPECT_EQ(f.get32(O + obj::X), r.placed ? 0x640000u - 0xC0000u : 0u);
        EXPECT_EQ(f.get32(O + obj::HEIGHT), r.placed ? 0xC80000u - 0x900000u : 0u);
        EXPECT_EQ(f.get32(O + obj::DEPTH), r.placed ? 0x320000u : 0u);
        // The remaining fields are written once, when the child is made; holding it later updates
        // the position alone, so only the row that creates it can check them.
        if (r.timer != 0 || r.run == 0) continue;
        EXPECT_EQ(args_of(f, k0::F_06009478), (std::vector<uint32_t>{176, 528, 3, vs::F_0607F138}));
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1890u);
        EXPECT_EQ(f.get8(O + obj::FACING), 1u);
        EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 11u);
        // Twice the fighter's scale of 0x180.
        EXPECT_EQ(f.get16(O + obj::SCALE), 0x300u);
        EXPECT_EQ(f.get16(O + obj::COUNTER), 64u);
        EXPECT_EQ(f.get16(O + obj::HEADING), 256u);
        EXPECT_EQ(f.get8(O + obj::BIT), 3u);
        EXPECT_EQ(f.get8(O + obj::SAVED_SIDE), 4u);
        EXPECT_EQ(f.get32(O + obj::PARENT), A);
        EXPECT_EQ(args_of(f, vs::F_0607052C)[1], O);
    }
    for (uint32_t frame : {2u, 5u}) {
        guest_fixture f(&vs_module);
        callees(f);
        fighter(f, frame, 0);
        f.run(vs::F_0609583C);
        EXPECT_EQ(watched(f), NONE) << frame;
    }
    {
        SCOPED_TRACE("the end on frame 4, tick 0");
        guest_fixture f(&vs_module);
        callees(f);
        fighter(f, 4, 0);
        // The link stays 0 on a tick that would otherwise make the child, so the end is tested
        // before the creation and no child is left behind by a fighter that already stands.
        f.put8(A + act::ANIM_END, 1);
        f.run(vs::F_0609583C);
        EXPECT_EQ(watched(f), STANDS);
        EXPECT_EQ(f.get32(A + obj::LINK), 0u);
    }
}

// ---- Mode 30

// Frames 2 and 5 of six ticks each: shots on ticks 0, 2 and 4 along the counter's angles, the counter
// carried from frame 2 to frame 5; the angle mirrored for facing 1.
TEST(VsKind8C20Modes, RotatingShotsSequence) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing ? "facing 1" : "facing 0");
        std::vector<uint32_t> angles, counters;
        // The counter is carried by hand from one fixture to the next, since each tick runs in a
        // new one. Frame 3 lies between the shooting frames to show that it neither shoots nor
        // alters the counter.
        int16_t w = 0;
        for (uint32_t frame : {2u, 3u, 5u})
            for (int tick = 0; tick < 6; ++tick) {
                guest_fixture f(&vs_module);
                callees(f);
                fighter(f, frame, tick, facing);
                f.put16(A + act::MODE_TIMER, (uint16_t)w);
                f.run(vs::F_06095B48);
                for (const call_rec &r : f.calls)
                    if (r.addr == k0::F_06009764) {
                        // A shot asks for the sine once, so the angle can be read from R4 of that
                        // call. The counter is noted before it is updated from memory and is thus
                        // the value the shot was aimed with.
                        angles.push_back(r.r[4]);
                        counters.push_back((uint32_t)w);
                    }
                w = (int16_t)f.get16(A + act::MODE_TIMER);
            }
        // The counter runs 0 to 3 and wraps, so the six shots use four directions. The angle is
        // 384 - 64 * counter, which is 192 for counter 3, and facing 1 takes it from 1024, giving
        // 832.
        EXPECT_EQ(counters, (std::vector<uint32_t>{0, 1, 2, 3, 0, 1}));
        EXPECT_EQ(angles, facing ? (std::vector<uint32_t>{640, 704, 768, 832, 640, 704})
                                 : (std::vector<uint32_t>{384, 320, 256, 192, 384, 320}));
        EXPECT_EQ(w, 2);
    }
}

// One shot from frame 2 or 5: its start ahead of the body and along the angle, its speeds, its
// fields, sound 22 and the effect at its start.
TEST(VsKind8C20Modes, RotatingShot) {
    struct row {
        const char *name;
        uint32_t frame;
        uint8_t facing;
        uint32_t ahead, up;
    } rows[] = {
        {"frame 2, facing 0", 2, 0, 0x5400, 0x2400},
        {"frame 5, facing 1", 5, 1, 0x5000, 0x2000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f);
        fighter(f, r.frame, 2, r.facing);
        f.put16(A + act::MODE_TIMER, 3);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        f.fill(O, O + 320, 0xEE);
        f.run(vs::F_06095B48);
        const uint32_t a = r.facing ? 832 : 192;
        const int32_t sn = sine(a), cs = cosine(a), k = r.facing ? 1 : -1;
        EXPECT_EQ(
            watched(f),
            (std::vector<seen>{{k0::F_06009478, 0}, {vs::F_0607052C, 0}, {SOUND, 22}, {vs::F_060790F4, 0}}));
        EXPECT_EQ(args_of(f, k0::F_06009478), (std::vector<uint32_t>{176, 528, 3, vs::F_0607C6E2}));
        EXPECT_EQ(f.get8(O + obj::KIND), 1u);
        EXPECT_EQ(f.get8(O + obj::ANIMATION), 11u);
        EXPECT_EQ(f.get8(O + obj::STEP), 4u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1840u);
        // For facing 0 the angle is 192, sine -5120: 100.0 + 84.0 ahead - 5.0 along the angle =
        // 179.0. For facing 1 the angle is 832, sine 5120: 100.0 - 80.0 + 5.0 = 25.0. The mirrored
        // angle already turns the second part round, so only the first part needs the sign k.
        EXPECT_EQ(f.get32(O + obj::X),
                  (uint32_t)(0x640000 - 0x100 * k * (int32_t)r.ahead + (sn * 0x100 / 256) * 64));
        EXPECT_EQ(f.get32(O + obj::HEIGHT),
                  (uint32_t)(0xC80000 - 0x200 * (int32_t)r.up - (cs * 0x200 / 256) * 64));
        EXPECT_EQ(f.get32(O + obj::DEPTH), 0x320000u);
        // The horizontal speed is stored without its sign, 2.5 for both facings, and the object's
        // own facing tells the direction. The vertical speed keeps its sign: -2.25 for angle 192,
        // upward, and 0.25 for angle 832.
        EXPECT_EQ(f.get32(O + obj::VX), (uint32_t)std::abs(sn * 32));
        EXPECT_EQ(f.get32(O + obj::VHEIGHT), (uint32_t)(-cs * 32));
        for (uint32_t o : {144, 148, 152, 156}) EXPECT_EQ(f.get32(O + o), 0u) << o;
        EXPECT_EQ(f.get8(O + obj::FACING), r.facing);
        EXPECT_EQ(f.get16(O + obj::DEPTH_BIAS), 8u);
        EXPECT_EQ(f.get16(O + obj::SCALE), 0x80u);
        EXPECT_EQ(f.get16(O + obj::LIFE), 16u);
        EXPECT_EQ(f.get8(O + obj::BIT), 3u);
        EXPECT_EQ(f.get8(O + obj::SAVED_SIDE), 4u);
        EXPECT_EQ(f.get32(O + obj::PARENT), A);
        EXPECT_EQ(f.get32(REQ + 4), f.get32(O + obj::X));
        EXPECT_EQ(f.get32(REQ + 8), f.get32(O + obj::HEIGHT));
        EXPECT_EQ(f.get32(REQ + 12), 0x320000u);
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(f.get16(REQ + 42), 0xC0u);
        EXPECT_EQ(f.get8(REQ + 52), 16u);
        EXPECT_EQ(f.get8(REQ + 54), 0u);
        EXPECT_EQ(f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(f.get8(REQ + 55), r.facing);
        EXPECT_EQ(f.get16(REQ + 46), 8u);
        // Counter 3 was the last of the four directions, so this shot wraps it to 0.
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 0u);
    }
}

// No run free: no shot, sound or effect, the counter still steps; the end flag stands the fighter,
// after the shot on an even tick of frames 2 and 5.
TEST(VsKind8C20Modes, RotatingShotsEdges) {
    const seen N{k0::F_06009478, 0}, C{vs::F_0607052C, 0}, E{vs::F_060790F4, 0}, Z{SOUND, 22};
    // Unlike the other modes tested with the end flag, this one does its shot first and tests the
    // end afterwards, so an even tick of frame 5 gives a last shot and then the standing call. The
    // counter steps even when no run is free, which keeps the following shots on their angles.
    struct row {
        const char *name;
        uint32_t frame, end, run;
        int timer;
        uint32_t counter_after;
        std::vector<seen> want;
    } rows[] = {
        {"no run free", 2, 0, 0, 0, 1, {N}},
        {"the end on an even tick of frame 5", 5, 1, O, 4, 1, {N, C, Z, E, STANDS[0]}},
        {"the end on an odd tick", 2, 1, O, 3, 0, STANDS},
        {"the end on frame 3", 3, 1, O, 0, 0, STANDS},
        {"frame 4", 4, 0, O, 0, 0, NONE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f, r.run);
        fighter(f, r.frame, r.timer);
        f.put8(A + act::ANIM_END, r.end);
        f.run(vs::F_06095B48);
        EXPECT_EQ(watched(f), r.want);
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), r.counter_after);
    }
}

// The angle's pieces entered on their own: each continues with the registers the one before leaves.
TEST(VsKind8C20Modes, RotatingShotsAnglePieces) {
    // The whole computation for counter 2: 2 * 16 = 32, times -4 is -128, plus 384 is 256, and
    // 1024 - 256 = 768 when mirrored. Each row starts one step further on with that step's
    // intermediate value in R14, so an entry point that moved by one step gives a different angle.
    struct row {
        const char *name;
        uint32_t entry, r0, r1, r2, r3, r14, angle;
    } rows[] = {
        {"the counter in R14", vs::F_06095B84, 180, 0, 0, 384, 2, 768},
        {"R14 already x16", vs::F_06095B88, 180, 0, 0, 384, 32, 768},
        {"the facing read (1)", vs::F_06095B8C, 180, 0, 0, 384, 0u - 64, 704},
        {"R14 + R3, facing in R1 not 0", vs::F_06095B90, 187, 1, 0, 384, 0u - 128, 768},
        {"R14 + R3, mirrored always", vs::F_06095B94, 187, 0, 0, 384, 0u - 192, 832},
        {"R14 + R3, facing in R1 0", vs::F_06095B90, 187, 0, 0, 384, 0u - 128, 256},
        {"R2 - R14", vs::F_06095B98, 187, 0, 1024, 384, 320, 704},
        {"the angle in R14", vs::F_06095B9C, 0, 0, 0, 0, 100, 100},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f);
        // The fighter in memory faces 1 throughout. The row with R1 = 0 still yields the
        // unmirrored 256, so from that entry on the facing comes from the register and is not read
        // again.
        fighter(f, 2, 0, 1);
        for (int i = 0; i < 6; ++i) f.push_arg(0);
        f.c.r[13] = A;
        f.c.r[0] = r.r0;
        f.c.r[1] = r.r1;
        f.c.r[2] = r.r2;
        f.c.r[3] = r.r3;
        f.c.r[14] = r.r14;
        f.run_raw(r.entry);
        // Stops here if nothing was called, as the next lines read the first entry of the log. The
        // sine request has to be that first call, because it receives the finished angle in R4.
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls[0].addr, k0::F_06009764);
        EXPECT_EQ(f.calls[0].r[4], r.angle);
    }
}

// ---- Mode 31

// At the end: the free movement when above the floor, else standing, and nothing else.
TEST(VsKind8C20Modes, BeamEnd) {
    // Smaller heights are higher, so -1.0 against a floor of 0 is in the air and goes on to the
    // free movement. Equality counts as standing. Frame 2 at tick 0 would otherwise fire the beam,
    // and the single wanted call shows that it does not.
    struct row {
        const char *name;
        int32_t height, floor;
        uint32_t to;
    } rows[] = {
        {"above the floor", -0x10000, 0, vs::F_06094B36},
        {"on the floor", 0, 0, vs::F_0606BAF8},
        {"below the floor", 0x10000, 0, vs::F_0606BAF8},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f);
        fighter(f, 2, 0);
        f.put8(A + act::ANIM_END, 1);
        f.put32(A + act::HEIGHT, (uint32_t)r.height);
        f.put32(A + act::FLOOR, (uint32_t)r.floor);
        f.run(vs::F_06095E80);
        EXPECT_EQ(watched(f), (std::vector<seen>{{r.to, 0}}));
    }
}

// Frame 2: sound 33 every sixth tick, the flash at tick 0, the line every tick, a burst every even
// tick, in that order; no run free leaves the line, the sound and the movement.
TEST(VsKind8C20Modes, BeamTicks) {
    const seen N{k0::F_06009478, 0}, L{vs::F_06070E98, 0}, C{vs::F_0607052C, 0}, Z{SOUND, 33};
    // Tick 0 asks the allocator twice, first for the flash and then for the burst; only the burst
    // is passed to F_0607052C. Tick 3 is odd and no multiple of 6, so it shows the line alone,
    // while tick 6 has the sound and a burst but no flash.
    struct row {
        const char *name;
        uint32_t frame, run;
        int timer;
        std::vector<seen> want;
    } rows[] = {
        {"tick 0", 2, O, 0, {Z, N, L, N, C}},
        {"tick 3", 2, O, 3, {L}},
        {"tick 4", 2, O, 4, {L, N, C}},
        {"tick 6", 2, O, 6, {Z, L, N, C}},
        {"tick 0, no run free", 2, 0, 0, {Z, N, L, N}},
        {"frame 3", 3, O, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        callees(f, r.run);
        fighter(f, r.frame, r.timer);
        f.put32(A + act::VX, 0x1000000);
        f.run(vs::F_06095E80);
        EXPECT_EQ(watched(f), r.want);
        // The fighter's speed fields hold the target point in this mode. Its x moves 24.0 forward
        // on each tick of frame 2, whether or not a run was free, and stays put on frame 3.
        EXPECT_EQ(f.get32(A + act::VX), r.frame == 2 ? 0x1180000u : 0x1000000u);
    }
}

// The flash at the emission point, the line to the target, the burst at the target.
TEST(VsKind8C20Modes, BeamRecords) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing ? "facing 1" : "facing 0");
        guest_fixture f(&vs_module);
        callees(f);
        std::vector<uint32_t> handlers, flash, burst;
        // The shared stub would hand out the same address twice and the burst would overwrite the
        // flash. This one gives the first caller O and the next O + 0x200, and notes the handler
        // in R7 to show which object was asked for first.
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            handlers.push_back(c.r[7]);
            c.r[0] = handlers.size() == 1 ? O : O + 0x200;
        });
        std::vector<line_seen> lines;
        record_lines(f, vs::F_06070E98, lines);
        fighter(f, 2, 0, facing);
        f.put32(A + act::VX, 0x1000000);
        f.put32(A + act::VHEIGHT, 0x2000000);
        f.put32(A + act::VDEPTH, 0x3000000);
        f.put16(A + act::SCALE, 0xFFF9);  // -7: the divisions truncate toward zero
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        f.run(vs::F_06095E80);
        EXPECT_EQ(handlers, (std::vector<uint32_t>{vs::F_0607D16C, vs::F_0607C6E2}));
        // The emission point is 20.0 ahead, 0x200 * 0x7C00 = 248.0 up, at -48.0, and 4.0 less in
        // depth, at 46.0. The flash and the near end of the line share it.
        const uint32_t ex = facing ? 0x640000u - 0x140000u : 0x640000u + 0x140000u;
        const uint32_t ey = 0xC80000u - 0x200u * 0x7C00u, ez = 0x320000u - 0x40000u;
        EXPECT_EQ(f.get16(O + obj::LIFE), 16u);
        EXPECT_EQ(f.get8(O + obj::STEP), 28u);
        EXPECT_EQ(f.get8(O + obj::BOX_PATTERN), 4u);
        EXPECT_EQ(f.get16(O + obj::COLOUR), 0x1850u);
        EXPECT_EQ(f.get32(O + obj::X), ex);
        EXPECT_EQ(f.get32(O + obj::HEIGHT), ey);
        EXPECT_EQ(f.get32(O + obj::DEPTH), ez);
        EXPECT_EQ(f.get32(O + obj::ADEPTH), 16u);
        EXPECT_EQ(f.get8(O + obj::FACING), facing);
        EXPECT_EQ(f.get16(O + obj::SCALE), 0u);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].x0, ex);
        EXPECT_EQ(lines[0].y0, ey);
        EXPECT_EQ(lines[0].z0, ez);
        // The far end is the target as it stood on entry, and so is the burst below, although the
        // fighter's x has moved by 24.0 once the routine returns. Steering first would put both a
        // step ahead of these values.
        EXPECT_EQ(lines[0].x1, 0x1000000u);
        EXPECT_EQ(lines[0].y1, 0x2000000u);
        EXPECT_EQ(lines[0].z1, 0x3000000u);
        EXPECT_EQ(lines[0].colour, 0x1858u);
        EXPECT_EQ(args_of(f, vs::F_06070E98)[0], LINE);
        const uint32_t B = O + 0x200;
        EXPECT_EQ(f.get8(B + obj::KIND), 0u);
        EXPECT_EQ(f.get8(B + obj::ANIMATION), 71u);
        EXPECT_EQ(f.get8(B + obj::STEP), 6u);
        EXPECT_EQ(f.get16(B + obj::COUNTER), 32u);
        EXPECT_EQ(f.get16(B + obj::COLOUR), 0x1840u);
        EXPECT_EQ(f.get32(B + obj::X), 0x1000000u);
        EXPECT_EQ(f.get32(B + obj::HEIGHT), 0x2000000u);
        EXPECT_EQ(f.get32(B + obj::DEPTH), 0x3000000u);
        EXPECT_EQ(f.get32(B + obj::AHEIGHT), 23u);
        EXPECT_EQ(f.get16(B + obj::DEPTH_BIAS), 7u);
        EXPECT_EQ(f.get16(B + obj::SCALE), 0xFFFDu);  // -7 / 4 x 3 = -3
        EXPECT_EQ(f.get8(B + obj::BIT), 3u);
        EXPECT_EQ(f.get8(B + obj::SAVED_SIDE), 4u);
        EXPECT_EQ(args_of(f, vs::F_0607052C)[1], B);
        EXPECT_EQ(f.get32(A + act::VX), facing ? 0x1000000u - 0x180000u : 0x1180000u);
    }
}

// The target's depth by the held 0x10 and 0x20 (both cancel), kept within -256.0 and 1024.0.
TEST(VsKind8C20Modes, BeamSteering) {
    // One tick of steering moves the depth by 24.0. From -255.0 that would reach -279.0 and is cut
    // to -256.0; from 1023.0 it would reach 1047.0 and is cut to 1024.0. The last row has no key
    // held, so the limits are applied on each tick and not just after a move.
    struct row {
        const char *name;
        uint16_t held;
        int32_t z, z_after;
    } rows[] = {
        {"0x10", 0x10, 0, 0x180000},
        {"0x20", 0x20, 0, -0x180000},
        {"both", 0x30, 0x100000, 0x100000},
        {"clamped at -256.0", 0x20, -0xFF0000, -0x1000000},
        {"-256.0 kept", 0x00, -0x1000000, -0x1000000},
        {"clamped at 1024.0", 0x10, 0x3FF0000, 0x4000000},
        {"above 1024.0 on entry", 0x00, 0x4100000, 0x4000000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // With no run free no object is made, and the steering still has to work.
        callees(f, 0);
        fighter(f, 2, 1);
        f.put16(A + act::HELD, r.held);
        f.put32(A + act::VDEPTH, (uint32_t)r.z);
        f.run(vs::F_06095E80);
        EXPECT_EQ((int32_t)f.get32(A + act::VDEPTH), r.z_after);
    }
}

}  // namespace
