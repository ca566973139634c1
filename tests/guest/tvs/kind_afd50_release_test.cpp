// Fighter kind 060AFD50's motion mode 32 (the charged release) at TVS.BIN's addresses: the charging
// tick with every call's return point, the end of the charge, the child's creation at timer 16 and the
// held child's steps (placement, camera point, countdown and the charge's decay).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, CHILD = GT_SCRATCH + 0x800, REQ = 0x060E2324, LINE = 0x060E235C,
                   CAM = 0x060E2150, IDLE = 0x0601DD73;
constexpr uint32_t COUNT = 0x060094F4, ALLOC = 0x06009478, SOUND = 0x060082B4, DIV = 0x0601B6A0,
                   REM = 0x0601B7A4, MOD = 0x0601B86C, ABS = 0x0601BBBC, RANDOM = 0x06012336;
constexpr uint32_t STAND = 0x0606BED0, EXHAUST = 0x0606D9BC, ATTRS = 0x06070904, PAY = 0x0606E8F8,
                   PIECE = 0x060794CC, BALL = 0x0607959A, JAGGED = 0x06070E92;
constexpr uint32_t RESETS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
constexpr uint32_t U = 0x10000;
constexpr uint32_t MODE = 0x060B0A8E;

struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};
std::vector<hit> hits(const guest_fixture &f) {
    std::vector<hit> v;
    for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
    return v;
}

void kernel(guest_fixture &f, uint32_t child) {
    f.stub_ret(COUNT, 3);
    f.stub_ret(ALLOC, child);
    f.stub(SOUND);
    f.stub(DIV, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    f.stub(REM, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    f.stub(MOD, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
    for (uint32_t a : RESETS) f.stub(a);
    for (uint32_t a : {ATTRS, PAY, PIECE, BALL, JAGGED}) f.stub(a);
}
// The fighter at x 1000.0, height -20.0, depth 30.0, scale 0x0101 with both scaled words 0x0100, the
// camera's edges at 0 and 2000.0.
void fighter(guest_fixture &f, uint8_t facing, uint8_t frame, uint16_t timer, uint32_t charge) {
    f.put32(F + 124, 1000 * U);
    f.put32(F + 128, (uint32_t)(-20 * (int32_t)U));
    f.put32(F + 132, 30 * U);
    f.put16(F + 164, 0x0101);
    f.put16(F + 166, 0x0100);
    f.put16(F + 168, 0x0100);
    f.put16(F + 174, 0x0200);
    f.put8(F + 187, facing);
    f.put8(F + 268, 3);
    f.put16(F + 246, 100);
    f.put8(F + 87, frame);
    f.put16(F + 84, timer);
    f.put32(F + 156, charge);
    f.put32(CAM + 408, 0);
    f.put32(CAM + 412, 2000 * U);
    f.c.r[4] = F;
}

// The first tick of the charge: sound 46, the particle (its height base on the stack across its three
// calls), one gauge point, the charge grown by (3 + 1) x 0x2000, the charge ball.
TEST(TvsKindAfd50Release, ChargingTick) {
    guest_fixture f(&tvs_module);
    kernel(f, CHILD);
    const uint32_t base = (uint32_t)(-20 * (int32_t)U) - 0x0101u * 0x3800u;
    std::vector<uint32_t> draws = {0x00C00005, 0x12345678, 0x00600000};
    size_t next = 0;
    uint32_t pushed = 0;
    f.stub(RANDOM, [&](sh2_ctx &c) {
        if (next == 1) pushed = f.get32(c.r[15]);
        c.r[0] = draws[next++];
    });
    fighter(f, 0, 0, 0, 0x00800000);
    f.run(MODE);
    const std::vector<hit> want = {
        {SOUND, 0x060B0B42},  {REM, 0x060B0B4C},    {RANDOM, 0x060B0B5A}, {MOD, 0x060B0B62},
        {ABS, 0x060B0B66},    {RANDOM, 0x060B0B88}, {MOD, 0x060B0B90},    {ABS, 0x060B0B94},
        {RANDOM, 0x060B0BA2}, {MOD, 0x060B0BAA},    {ABS, 0x060B0BAE},    {PIECE, 0x060B0C0E},
        {PAY, 0x060B0C16},    {DIV, 0x060B0CC6},    {DIV, 0x060B0CCE},    {BALL, 0x060B0CFA}};
    EXPECT_EQ(hits(f), want);
    EXPECT_EQ(f.calls[0].r[4], 46u);
    EXPECT_EQ(f.calls[3].r[0], 0x00C00000u);
    EXPECT_EQ(f.calls[12].r[4], F);
    EXPECT_EQ(f.calls[12].r[5], 1u);
    EXPECT_EQ(f.calls[13].r[1], 0x00808000u);
    EXPECT_EQ(f.calls[13].r[0], 0x0101u);
    EXPECT_EQ(f.calls[14].r[0], 256u);
    EXPECT_EQ(pushed, base);
    EXPECT_EQ(f.get32(F + 156), 0x00808000u);
    // The particle's point and the ball: the ball overwrites the point and keeps the rest.
    EXPECT_EQ(f.get32(REQ + 28), 1000 * U);
    EXPECT_EQ(f.get32(REQ + 32), base);
    EXPECT_EQ(f.get32(REQ + 36), 30 * U);
    EXPECT_EQ(f.get32(REQ + 0), F);
    EXPECT_EQ(f.get8(REQ + 54), 0u);
    EXPECT_EQ(f.get32(REQ + 4), 1000 * U);
    EXPECT_EQ(f.get32(REQ + 8), (uint32_t)(-20 * (int32_t)U) - 0x0100u * 0x3800u);
    EXPECT_EQ(f.get16(REQ + 42), (0x00808000u / 0x0101u) / 256u);
    EXPECT_EQ(f.get8(REQ + 52), 11u);
    EXPECT_EQ(f.get16(REQ + 46), 0x01FFu);
    EXPECT_EQ(f.get8(F + 87), 0u);
}

// The particle as the piece spawner sees it (up to 96.0 off on each axis).
TEST(TvsKindAfd50Release, ParticleRequest) {
    guest_fixture f(&tvs_module);
    kernel(f, CHILD);
    f.random_script({0x00C00005, 0x00000000, 0x00600000});
    uint32_t seen[8] = {};
    f.stub(PIECE, [&](sh2_ctx &) {
        seen[0] = f.get32(REQ + 4), seen[1] = f.get32(REQ + 8), seen[2] = f.get32(REQ + 12);
        seen[3] = f.get16(REQ + 42), seen[4] = f.get8(REQ + 52), seen[5] = f.get8(REQ + 54);
        seen[6] = f.get16(REQ + 50), seen[7] = f.get16(REQ + 46);
    });
    f.put16(REQ + 50, 0x5A5A);
    fighter(f, 0, 0, 4, 0x00800000);
    f.run(MODE);
    const uint32_t base = (uint32_t)(-20 * (int32_t)U) - 0x0101u * 0x3800u;
    EXPECT_EQ(seen[0], 1000 * U + 5 - 0x600000u);
    EXPECT_EQ(seen[1], base - 0x600000u);
    EXPECT_EQ(seen[2], 30 * U);
    EXPECT_EQ(seen[3], 64u);
    EXPECT_EQ(seen[4], 17u);
    EXPECT_EQ(seen[5], 19u);
    EXPECT_EQ(seen[6], 0x1850u);
    EXPECT_EQ(seen[7], 0x0200u);
}

// The end of the charge: a press of 0x1005 once the timer is past 1, or a negative gauge; an odd tick
// draws no particle.
TEST(TvsKindAfd50Release, ChargeEnds) {
    struct {
        const char *name;
        uint16_t timer, pressed;
        int16_t gauge;
        bool ends;
    } rows[] = {
        {"timer 3, press 4", 3, 0x0004, 5, true},
        {"timer 3, press 0x1000", 3, 0x1000, 5, true},
        {"timer 3, press 1", 3, 0x0001, 5, true},
        {"timer 1, press 4: not yet", 1, 0x0004, 5, false},
        {"timer 3, press 2: not a release", 3, 0x0002, 5, false},
        {"gauge -1 ends it at once", 1, 0, -1, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        kernel(f, CHILD);
        fighter(f, 0, 0, r.timer, 0x00800000);
        f.put16(F + 420, r.pressed);
        f.put16(F + 246, (uint16_t)r.gauge);
        f.run(MODE);
        EXPECT_EQ(f.get8(F + 87), r.ends ? 1u : 0u);
        EXPECT_EQ(f.get16(F + 84), r.ends ? 0xFFFFu : r.timer);
        for (const call_rec &c : f.calls) EXPECT_NE(c.addr, RANDOM);
    }
}

// Timer 16 of frame 2: the three lines, the release time, the decay step and the child.
TEST(TvsKindAfd50Release, ReleaseAtTimer16) {
    struct {
        const char *name;
        uint32_t charge;
        uint16_t time;  // +180 after this tick's countdown
    } rows[] = {
        {"0x00A00000: 40", 0x00A00000, 39},
        {"0x03F7FFFF: 253", 0x03F7FFFF, 252},
        {"0x03F80000: 254", 0x03F80000, 253},
        {"0x7FFF0000: still 254", 0x7FFF0000, 253},
    };
    for (const auto &r : rows) {
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(facing);
            guest_fixture f(&tvs_module);
            kernel(f, CHILD);
            std::vector<uint32_t> colours;
            f.stub(JAGGED, [&](sh2_ctx &c) { colours.push_back(f.get16(c.r[4] + 24)); });
            fighter(f, facing, 2, 16, r.charge);
            f.run(MODE);
            const std::vector<hit> want = {
                {DIV, 0x060B0CC6},       {DIV, 0x060B0CCE},       {BALL, 0x060B0CFA},
                {JAGGED, 0x060B0D8C},    {JAGGED, 0x060B0D94},    {JAGGED, 0x060B0D9C},
                {DIV, 0x060B0DDA},       {COUNT, 0x060B0DE6},     {ALLOC, 0x060B0DF2},
                {RESETS[0], 0x060B0E00}, {RESETS[1], 0x060B0E08}, {RESETS[2], 0x060B0E54},
                {RESETS[3], 0x060B0E5C}, {RESETS[4], 0x060B0E64}, {DIV, 0x060B0E84},
                {DIV, 0x060B0E8C},       {ATTRS, 0x060B0EB0}};
            EXPECT_EQ(hits(f), want);
            EXPECT_EQ(colours, (std::vector<uint32_t>{0x1852, 0x1854, 0x1856}));
            EXPECT_EQ(f.calls[3].r[4], LINE);
            EXPECT_EQ(f.calls[6].r[1], r.charge);
            EXPECT_EQ(f.calls[6].r[0], 8u);
            EXPECT_EQ(f.calls[8].r[7], 0x0607F510u);
            EXPECT_EQ(f.calls[9].r[4], CHILD);
            EXPECT_EQ(f.calls[13].r[4], CHILD + 196);
            EXPECT_EQ(f.get16(F + 180), r.time);
            EXPECT_EQ(f.get32(F + 152), (uint32_t)((int32_t)r.charge / 8));
            EXPECT_EQ(f.get32(F + 156), r.charge);
            // The line from the hand, (charge >> 18) x the width scale long, along the facing.
            const int32_t s = facing ? 1 : -1;
            const uint32_t hx = 1000 * U - (uint32_t)(s * 0x100 * 0x2800),
                           hy = (uint32_t)(-20 * (int32_t)U) - 0x4400u * 0x100u;
            EXPECT_EQ(f.get32(LINE + 0), hx);
            EXPECT_EQ(f.get32(LINE + 4), hy);
            EXPECT_EQ(f.get32(LINE + 12), hx + (uint32_t)(s * ((int32_t)r.charge >> 18) * 0x100) * 256u);
            EXPECT_EQ(f.get32(LINE + 16), hy);
            EXPECT_EQ(f.get16(LINE + 26), 6u);
            // The child, linked and held at the hand.
            EXPECT_EQ(f.get32(F + 12), CHILD);
            EXPECT_EQ(f.get16(CHILD + 160), 0x1850u);
            EXPECT_EQ(f.get8(CHILD + 187), facing);
            EXPECT_EQ(f.get16(CHILD + 174), 0x0204u);
            EXPECT_EQ(f.get16(CHILD + 164), (uint16_t)(((int32_t)r.charge / 0x0101) / 256));
            EXPECT_EQ(f.get16(CHILD + 180), 256u);
            EXPECT_EQ(f.get16(CHILD + 176), 256u);
            EXPECT_EQ(f.get32(CHILD + 8), F);
            EXPECT_EQ(f.get32(CHILD + 124), hx);
            EXPECT_EQ(f.get32(CHILD + 128), hy);
            EXPECT_EQ(f.get32(CHILD + 132), 30 * U);
            EXPECT_EQ(f.get32(F + 148), 16 * U);
            EXPECT_EQ(f.get8(CAM + 0), 1u);
            EXPECT_EQ(f.get32(CAM + 4), facing ? 1000 * U - 16 * U : 1000 * U + 16 * U);
        }
    }
    {  // no free records: no child, the countdown still runs
        guest_fixture f(&tvs_module);
        kernel(f, 0);
        fighter(f, 0, 2, 16, 0x00A00000);
        f.run(MODE);
        EXPECT_EQ(f.get32(F + 12), 0u);
        EXPECT_EQ(f.get16(F + 180), 39u);
        EXPECT_EQ(f.get8(CAM + 0), 0u);
        EXPECT_EQ(f.calls.back().addr, ALLOC);
    }
}

// The held child's steps after timer 16: placement, let go at state 2, the camera point (kept 16.0
// inside the edges, only while the idle byte is 0, the fighter strictly inside and the list not full),
// the countdown with the decay and the move on to frame 3.
TEST(TvsKindAfd50Release, HeldChildSteps) {
    struct {
        const char *name;
        bool child;
        uint16_t child_state;
        int16_t time;
        uint32_t lead;  // +148 before the step
        uint8_t idle, points;
        int32_t x;
        // after
        uint32_t link;
        int16_t child_time;  // -1: untouched (0x1111)
        int32_t point;       // the camera x stored (0: none)
        uint32_t charge;
        uint8_t frame;
    } rows[] = {
        {"plain step", true, 1, 20, 0, 0, 0, 1000, CHILD, -1, 1016, 0x00A00000, 2},
        {"state 2 lets go, still placed", true, 2, 20, 0, 0, 0, 1000, 0, -1, 1016, 0x00A00000, 2},
        {"time 8 tells the child, no decay", true, 1, 8, 0, 0, 0, 1000, CHILD, 8, 1016, 0x00A00000, 2},
        {"time 7 decays", true, 1, 7, 0, 0, 0, 1000, CHILD, -1, 1016, 0x00A00000 - 0x00140000, 2},
        {"time 0 decays and ends the frame", true, 1, 0, 0, 0, 0, 1000, CHILD, -1, 1016,
         0x00A00000 - 0x00140000, 3},
        {"front clamped at the right edge", true, 1, 20, 1500 * U, 0, 0, 1000, CHILD, -1, 1984, 0x00A00000,
         2},
        {"idle byte: no point", true, 1, 20, 0, 1, 0, 1000, CHILD, -1, 0, 0x00A00000, 2},
        {"fighter on the right edge: no point", true, 1, 20, 0, 0, 0, 2000, CHILD, -1, 0, 0x00A00000, 2},
        {"full list: no point", true, 1, 20, 0, 0, 32, 1000, CHILD, -1, 0, 0x00A00000, 2},
        {"no child: countdown only", false, 1, 7, 0, 0, 0, 1000, 0, -1, 0, 0x00A00000 - 0x00140000, 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        kernel(f, CHILD);
        fighter(f, 0, 2, 20, 0x00A00000);
        f.put32(F + 124, (uint32_t)r.x * U);
        f.put32(F + 12, r.child ? CHILD : 0);
        f.put16(CHILD + 2, r.child_state);
        f.put16(CHILD + 180, 0x1111);
        f.put16(F + 180, (uint16_t)r.time);
        f.put32(F + 152, 0x00140000);
        f.put32(F + 148, r.lead);
        f.put8(IDLE, r.idle);
        f.put8(CAM + 0, r.points);
        f.put32(CAM + 4 + 4 * 32, 0x5A5A5A5A);  // the first height: a full x list writes nothing here
        f.run(MODE);
        EXPECT_EQ(f.get32(F + 12), r.link);
        EXPECT_EQ(f.get16(CHILD + 180), r.child_time < 0 ? 0x1111u : (uint32_t)r.child_time);
        if (r.child) {
            EXPECT_EQ(f.get32(CHILD + 124), (uint32_t)r.x * U + 40 * U);
            EXPECT_EQ(f.get32(F + 148), r.lead + 16 * U);
        } else {
            EXPECT_EQ(f.get32(CHILD + 124), 0u);
            EXPECT_EQ(f.get32(F + 148), r.lead);
        }
        if (r.point) {
            EXPECT_EQ(f.get8(CAM + 0), r.points + 1u);
            EXPECT_EQ(f.get32(CAM + 4 + 4 * r.points), (uint32_t)r.point * U);
            EXPECT_EQ(f.get32(CAM + 132 + 4 * r.points), (uint32_t)(-20 * (int32_t)U));
            EXPECT_EQ(f.get32(CAM + 260 + 4 * r.points), 30 * U);
        } else {
            EXPECT_EQ(f.get8(CAM + 0), r.points);
            EXPECT_EQ(f.get32(CAM + 4 + 4 * 32), 0x5A5A5A5Au);
        }
        EXPECT_EQ(f.get32(F + 156), r.charge);
        EXPECT_EQ(f.get16(F + 180), (uint16_t)(r.time - 1));
        EXPECT_EQ(f.get8(F + 87), r.frame);
        EXPECT_EQ(f.get16(F + 84), r.frame == 3 ? 0xFFFFu : 20u);
    }
}

// The animation's end: exhausted with a negative gauge, else standing, before anything else.
TEST(TvsKindAfd50Release, End) {
    for (int16_t gauge : {0, -1}) {
        SCOPED_TRACE(gauge);
        guest_fixture f(&tvs_module);
        f.stub(STAND);
        f.stub(EXHAUST);
        fighter(f, 0, 0, 0, 0x00800000);
        f.put8(F + 88, 1);
        f.put16(F + 246, (uint16_t)gauge);
        f.run(MODE);
        EXPECT_EQ(hits(f), (std::vector<hit>{{gauge < 0 ? EXHAUST : STAND, SH2_SENTINEL_PR}}));
        EXPECT_EQ(f.calls[0].r[4], F);
        EXPECT_EQ(f.get32(F + 156), 0x00800000u);
    }
}

}  // namespace
