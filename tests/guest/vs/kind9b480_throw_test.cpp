// VS.BIN's fighter kind 9B480: the charged throw (the charge's lines, gauge and growth, the small
// effects sized by the charge, the thrown object on frame 3) and the swinging shot burst.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "kind9b480_cases.h"

namespace {

using namespace k9b480;

constexpr uint32_t THROW = 0x0609D718;
constexpr uint32_t LINE = vs::LINE_REQUEST, SPAWN = vs::SPAWN_REQUEST;

// A line request as the jagged-line drawer saw it.
struct line_seen {
    uint32_t p[6];
    uint16_t colour, range;
};

// The throw's callees, recorded; the lines and the effect requests are copied at their calls.
struct throw_rig {
    guest_fixture f{&vs_module};
    std::vector<line_seen> lines;
    std::vector<uint16_t> sizes;  // the effect request's word +42 at each effect

    explicit throw_rig(uint32_t run = O) {
        stub_allocation(f, run, {k0::F_060082B4, vs::F_0606E520, vs::F_0609B7E2, vs::F_0607052C});
        f.stub(vs::F_06070ABA, [this](sh2_ctx &) {
            line_seen l{};
            for (int i = 0; i < 6; ++i) l.p[i] = f.get32(LINE + 4 * i);
            l.colour = (uint16_t)f.get16(LINE + 24);
            l.range = (uint16_t)f.get16(LINE + 26);
            lines.push_back(l);
        });
        f.stub(vs::F_060791C2, [this](sh2_ctx &) { sizes.push_back((uint16_t)f.get16(SPAWN + 42)); });
    }
    void fighter(uint8_t frame, int16_t timer, uint8_t facing = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, 0x00640000);       // 100.0
        f.put32(A + act::HEIGHT, 0x00C80000);  // 200.0
        f.put32(A + act::DEPTH, 0x001E0000);   // 30.0
        f.put32(A + act::MOTION_WORD, 0x00800000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::GAUGE, 50);
        f.put16(A + act::DEPTH_BIAS, 7);
    }
    void run() {
        f.c.r[4] = A;
        f.run(THROW);
    }
};

// One charge pass by tick, button and gauge: the lines, the point spent and the +2.0 always; sound 46
// on tick 0 alone; a button of 0x1005 ends the charge only from tick 2 on, a gauge below 0 at any
// tick; the pass that ends it makes no effect.
TEST(VsKind9B480Throw, ChargePass) {
    struct row {
        const char *name;
        int16_t timer;
        uint16_t pressed;
        int16_t gauge;
        bool ends;
    };
    const row rows[] = {
        {"tick 0, button: sound, goes on", 0, 0x0001, 50, false},
        {"tick 1, button: goes on", 1, 0x0004, 50, false},
        {"tick 2, button 0x1000: ends", 2, 0x1000, 50, true},
        {"tick 9, button 0x0004: ends", 9, 0x0004, 50, true},
        {"tick 2, guard only: goes on", 2, 0x0002, 50, false},
        {"tick -1, button: goes on", -1, 0x0001, 50, false},
        {"gauge -1 at tick 0: ends", 0, 0, -1, true},
        {"gauge 0: goes on", 5, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        throw_rig g;
        g.fighter(0, r.timer);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        g.run();
        EXPECT_EQ(count(g.f, k0::F_060082B4), r.timer == 0 ? 1 : 0);
        if (r.timer == 0) {
            EXPECT_EQ(first(g.f, k0::F_060082B4)->r[4], 46u);
        }
        EXPECT_EQ(g.lines.size(), 2u);
        const call_rec *s = first(g.f, vs::F_0606E520);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->r[4], A);
        EXPECT_EQ(s->r[5], 1u);
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x00820000u);
        EXPECT_EQ(g.sizes.size(), r.ends ? 0u : 1u);
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.ends ? 1u : 0u);
        EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), r.ends ? 0xFFFFu : (uint16_t)r.timer);
        EXPECT_EQ(count(g.f, vs::F_0609B7E2), 0);
        g.f.expect_ram_only({{A, A + 0x200}, {SPAWN, SPAWN + 56}, {LINE, LINE + 28}});
    }
}

// The two lines of a pass: line 1 from 60.0 behind and 68.0 above to the throwing point 4.0 in front
// and 48.0 above; line 2 changes only its start (48.0 in front, 64.0 above) and colour.
TEST(VsKind9B480Throw, LinesToTheThrowingPoint) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t sx, sy;
        uint32_t start1_x, start1_y, point_x, point_y, start2_x, start2_y;
    };
    const row rows[] = {
        {"facing 0", 0, 0x100, 0x100, 0x00280000, 0x00840000, 0x00680000, 0x00980000, 0x00940000, 0x00880000},
        {"facing 1 mirrors", 1, 0x100, 0x100, 0x00A00000, 0x00840000, 0x00600000, 0x00980000, 0x00340000,
         0x00880000},
        {"half size factors", 0, 0x80, 0x80, 0x00460000, 0x00A60000, 0x00660000, 0x00B00000, 0x007C0000,
         0x00A80000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        throw_rig g;
        g.fighter(0, 3, r.facing);
        g.f.put16(A + act::SCALE_X, r.sx);
        g.f.put16(A + act::SCALE_Y, r.sy);
        g.run();
        ASSERT_EQ(g.lines.size(), 2u);
        const line_seen &a = g.lines[0], &b = g.lines[1];
        EXPECT_EQ(a.p[0], r.start1_x);
        EXPECT_EQ(a.p[1], r.start1_y);
        EXPECT_EQ(a.p[2], 0x001E0000u);
        EXPECT_EQ(a.p[3], r.point_x);
        EXPECT_EQ(a.p[4], r.point_y);
        EXPECT_EQ(a.p[5], 0x001E0000u);
        EXPECT_EQ(a.colour, 0x1846u);
        EXPECT_EQ(a.range, 6u);
        EXPECT_EQ(b.p[0], r.start2_x);
        EXPECT_EQ(b.p[1], r.start2_y);
        for (int i = 2; i < 6; ++i) EXPECT_EQ(b.p[i], a.p[i]) << i;
        EXPECT_EQ(b.colour, 0x1844u);
        EXPECT_EQ(b.range, 6u);
        // The small effect sits at the throwing point.
        EXPECT_EQ(g.f.get32(SPAWN + 4), r.point_x);
        EXPECT_EQ(g.f.get32(SPAWN + 8), r.point_y);
    }
}

// Ten charge passes from 128.0 with scale 1.5: the charge is added before the effect, so the effects
// grow 195, 198, ... 222; frame 1 and 2 reuse the last value.
TEST(VsKind9B480Throw, ChargeGrowsTheEffects) {
    throw_rig g;
    g.fighter(0, 2);
    g.f.put16(A + act::SCALE, 0x0180);
    for (int i = 0; i < 10; ++i) {
        g.f.put16(A + act::FRAME_TIMER, (uint16_t)(2 + i));
        g.run();
    }
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x00940000u);
    ASSERT_EQ(g.sizes.size(), 10u);
    EXPECT_EQ(g.sizes.front(), 195u);
    EXPECT_EQ(g.sizes.back(), 222u);
    for (uint8_t frame : {1, 2}) {
        g.f.put8(A + act::FRAME, frame);
        g.run();
        EXPECT_EQ(g.sizes.back(), 222u);
    }
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x00940000u);
    EXPECT_EQ(g.lines.size(), 20u);
}

// The size: the charge's integer part times the scale, / 256 toward zero, for the effects and the
// thrown object alike.
TEST(VsKind9B480Throw, SizeRoundsTowardZero) {
    struct row {
        const char *name;
        uint32_t charge;
        uint16_t scale, want;
    };
    const row rows[] = {
        {"148 x 1.5", 0x00940000, 0x0180, 222},
        {"-1 x 1/256: 0", 0xFFFF8000, 0x0001, 0},
        {"-1 x 257/256: -1", 0xFFFF0000, 0x0101, 0xFFFF},
        {"-3 x 1.0: -3", 0xFFFD0000, 0x0100, 0xFFFD},
        {"fraction ignored", 0x0002FFFF, 0x0100, 2},
        {"3 x 85/256: 255 / 256 dropped", 0x00030000, 0x0055, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        throw_rig g;
        g.fighter(1, 3);
        g.f.put32(A + act::MOTION_WORD, r.charge);
        g.f.put16(A + act::SCALE, r.scale);
        g.run();
        ASSERT_EQ(g.sizes.size(), 1u);
        EXPECT_EQ(g.sizes[0], r.want);
        g.fighter(3, 0);
        g.f.put32(A + act::MOTION_WORD, r.charge);
        g.f.put16(A + act::SCALE, r.scale);
        g.run();
        EXPECT_EQ(g.f.get16(O + act::SCALE), r.want);
    }
}

// The small effect's request: the fields the routine writes, the others left as they were.
TEST(VsKind9B480Throw, SmallEffectRequest) {
    throw_rig g;
    g.f.fill(SPAWN, SPAWN + 56, 0xEE);
    g.fighter(2, 6, 1);
    g.run();
    ASSERT_EQ(count(g.f, vs::F_060791C2), 1);
    EXPECT_EQ(first(g.f, vs::F_060791C2)->r[4], SPAWN);
    EXPECT_EQ(g.f.get32(SPAWN + 4), 0x00600000u);
    EXPECT_EQ(g.f.get32(SPAWN + 8), 0x00980000u);
    EXPECT_EQ(g.f.get32(SPAWN + 12), 0x001E0000u);
    EXPECT_EQ(g.f.get16(SPAWN + 42), 128u);
    EXPECT_EQ(g.f.get16(SPAWN + 46), 7u);
    EXPECT_EQ(g.f.get16(SPAWN + 50), 0x1840u);
    EXPECT_EQ(g.f.get8(SPAWN + 52), 11u);
    EXPECT_EQ(g.f.get8(SPAWN + 54), 0u);
    EXPECT_EQ(g.f.get8(SPAWN + 55), 1u);
    for (uint32_t off : {0u, 16u, 20u, 24u, 28u, 32u, 36u})
        EXPECT_EQ(g.f.get32(SPAWN + off), 0xEEEEEEEEu) << off;
    EXPECT_EQ(g.f.get16(SPAWN + 40), 0xEEEEu);
    EXPECT_EQ(g.f.get16(SPAWN + 44), 0xEEEEu);
    EXPECT_EQ(g.f.get16(SPAWN + 48), 0xEEEEu);
    EXPECT_EQ(g.f.get8(SPAWN + 53), 0xEEu);
    EXPECT_EQ(count(g.f, k0::F_06009478), 0);
    EXPECT_TRUE(g.lines.empty());
}

// Frame 3's first tick: one thrown object with the fields below, then sound 29 in the routine's place.
TEST(VsKind9B480Throw, ThrownObject) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing ? "facing 1" : "facing 0");
        throw_rig g;
        g.f.fill(O, O + 320, 0xAB);
        g.fighter(3, 0, facing);
        g.f.put8(A + act::BIT, 5);
        g.f.put8(A + act::SAVED_SIDE, 9);
        g.f.put16(A + act::SCALE, 0x0180);
        g.run();
        const call_rec *n = first(g.f, k0::F_060094F4), *a = first(g.f, k0::F_06009478);
        ASSERT_TRUE(n && a);
        EXPECT_EQ(n->r[4] & 0xFFFF, 320u);
        EXPECT_EQ(a->r[4], 176u);
        EXPECT_EQ(a->r[5], 528u);
        EXPECT_EQ(a->r[6], 3u);
        EXPECT_EQ(a->r[7], vs::F_0607C6E2);
        std::vector<uint32_t> setups;
        for (uint32_t s : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
            setups.push_back(first(g.f, s) ? first(g.f, s)->r[4] : 0);
        EXPECT_EQ(setups, (std::vector<uint32_t>{O, O + 76, O + 100, O + 120, O + 196}));
        EXPECT_EQ(g.f.get8(O + act::KIND), 1u);
        EXPECT_EQ(g.f.get8(O + act::ACTION), 11u);
        EXPECT_EQ(g.f.get8(O + act::MOTION), 8u);
        EXPECT_EQ(g.f.get16(O + act::COLOUR), 0x1840u);
        EXPECT_EQ(g.f.get32(O + act::X), facing ? 0x00540000u : 0x00740000u);
        EXPECT_EQ(g.f.get32(O + act::HEIGHT), 0x00C80000u);
        EXPECT_EQ(g.f.get32(O + act::DEPTH), 0x001E0000u);
        EXPECT_EQ(g.f.get32(O + act::VX), 0x0001C000u);
        EXPECT_EQ(g.f.get32(O + act::VHEIGHT), 0x00080000u);
        for (uint32_t off = act::VDEPTH; off <= act::MOTION_WORD; off += 4)
            EXPECT_EQ(g.f.get32(O + off), 0u) << off;
        EXPECT_EQ(g.f.get8(O + act::FACING), facing);
        EXPECT_EQ(g.f.get16(O + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(g.f.get16(O + act::SCALE), 192u);
        EXPECT_EQ(g.f.get16(O + obj::LIFE), 0x3FFFu);
        EXPECT_EQ(g.f.get8(O + act::BIT), 5u);
        EXPECT_EQ(g.f.get8(O + act::SAVED_SIDE), 9u);
        EXPECT_EQ(g.f.get32(O + obj::PARENT), A);
        const call_rec *c = first(g.f, vs::F_0607052C);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->r[4], A);
        EXPECT_EQ(c->r[5], O);
        EXPECT_EQ(g.f.calls.back().addr, k0::F_060082B4);
        EXPECT_EQ(g.f.calls.back().r[4], 29u);
        EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
        EXPECT_TRUE(g.lines.empty());
        EXPECT_TRUE(g.sizes.empty());
    }
}

// What each pass does by frame, tick and end flag: the end flag wins over everything; frame 3 makes
// its object on tick 0 only; frames 4 and later do nothing; no free run: no object and no sound.
TEST(VsKind9B480Throw, WhatEachPassDoes) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        uint32_t run;
        int starter, effects, objects, sounds;
    };
    const row rows[] = {
        {"end on frame 0, tick 0: the flight starter alone", 0, 1, 0, O, 1, 0, 0, 0},
        {"end on frame 3, tick 0: the flight starter alone", 3, 1, 0, O, 1, 0, 0, 0},
        {"end flag 2 is not the end", 1, 2, 0, O, 0, 1, 0, 0},
        {"frame 3, tick 1: nothing", 3, 0, 1, O, 0, 0, 0, 0},
        {"frame 3, tick 0, no run: no sound", 3, 0, 0, 0, 0, 0, 0, 0},
        {"frame 3, tick 0: the object", 3, 0, 0, O, 0, 0, 1, 1},
        {"frame 4, tick 0: nothing", 4, 0, 0, O, 0, 0, 0, 0},
        {"frame 0x80, tick 0: nothing", 0x80, 0, 0, O, 0, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        throw_rig g(r.run);
        g.fighter(r.frame, r.timer);
        g.f.put8(A + act::ANIM_END, r.end);
        g.run();
        EXPECT_EQ(count(g.f, vs::F_0609B7E2), r.starter);
        if (r.starter) {
            EXPECT_EQ(g.f.calls.size(), 1u);
            EXPECT_EQ(g.f.calls[0].r[4], A);
            EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
            g.f.expect_ram_only({});
        }
        EXPECT_EQ((int)g.sizes.size(), r.effects);
        EXPECT_EQ(count(g.f, vs::F_0606DDF4), r.objects);
        EXPECT_EQ(count(g.f, k0::F_060082B4), r.sounds);
        EXPECT_EQ(count(g.f, k0::F_06009478), r.frame == 3 && r.timer == 0 && !r.end ? 1 : 0);
    }
}

// Inner entries: the allocation's delay slots skip their calls; the epilogue into the sound pops the
// slot and MACL, or the rest, and jumps with R4 as found at the last pop.
TEST(VsKind9B480Throw, InnerEntries) {
    {
        SCOPED_TRACE("0609D960: R4 = 320 and the count from R0");
        throw_rig g;
        g.fighter(3, 0);
        g.f.push_arg(0x1414);
        g.f.push_arg(0x1313);
        g.f.push_arg(0x1212);
        g.f.push_arg(0x0600A000);
        g.f.push_arg(0x4D4D);
        g.f.push_arg(0x00020000);
        g.f.c.r[14] = A;
        g.f.c.r[12] = 0;
        g.f.c.r[0] = 2;
        g.f.run_raw(vs::F_0609D960);
        EXPECT_EQ(count(g.f, k0::F_060094F4), 0);
        ASSERT_TRUE(first(g.f, k0::F_06009478));
        EXPECT_EQ(first(g.f, k0::F_06009478)->r[6], 2u);
        EXPECT_EQ(g.f.get8(O + act::MOTION), 8u);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.r[14], 0x1414u);
        EXPECT_EQ(g.f.c.macl, 0x4D4Du);
    }
    struct tail {
        const char *name;
        uint32_t entry;
        int words;
        uint32_t r4;
    };
    const tail tails[] = {{"0609DAA6: slot and MACL", vs::F_0609DAA6, 6, 29},
                          {"0609DAA8: PR, R12, R13, R14", vs::F_0609DAA8, 4, 29},
                          {"0609DAAE: R14 alone, R4 as found", vs::F_0609DAAE, 1, 77}};
    for (const tail &t : tails) {
        SCOPED_TRACE(t.name);
        throw_rig g;
        const uint32_t words[6] = {0x1414, 0x1313, 0x1212, 0x0600A000, 0x4D4D, 0x00020000};
        for (int i = 0; i < t.words; ++i) g.f.push_arg(words[i]);
        g.f.c.r[4] = 77;
        g.f.c.macl = 0x99;
        g.f.run_raw(t.entry);
        ASSERT_EQ(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, k0::F_060082B4);
        EXPECT_EQ(g.f.calls[0].r[4], t.r4);
        EXPECT_EQ(g.f.c.r[14], 0x1414u);
        EXPECT_EQ(g.f.c.macl, t.words == 6 ? 0x4D4Du : 0x99u);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
}

// The shot burst's callees: the remainder and the division of the run-time, a synthetic sine with
// sine(1024 - a) = -sine(a) (3a - 1536, or `phase_v` for the phase's argument), a cosine a - 100, the
// allocation and the rest recorded.
constexpr uint32_t BURST = 0x0609DAD0;

struct burst_rig {
    guest_fixture f{&vs_module};
    uint32_t phase_arg = 0xFFFFFFFF;
    int16_t phase_v = 0;
    std::vector<uint32_t> sines, cosines;  // the angles asked for

    explicit burst_rig(uint32_t run = O) {
        stub_allocation(f, run, {k0::F_060082B4, vs::F_0609B7E2, vs::F_0607052C});
        f.stub(k0::F_0601B7A4, [](sh2_ctx &x) { x.r[0] = (uint32_t)((int32_t)x.r[1] % (int32_t)x.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &x) { x.r[0] = (uint32_t)((int32_t)x.r[1] / (int32_t)x.r[0]); });
        f.stub(k0::F_06009764, [this](sh2_ctx &x) {
            sines.push_back(x.r[4]);
            int32_t v = x.r[4] == phase_arg ? phase_v : (int16_t)(3 * (int32_t)x.r[4] - 1536);
            x.r[0] = (uint32_t)v;
        });
        f.stub(k0::F_06009772, [this](sh2_ctx &x) {
            cosines.push_back(x.r[4]);
            x.r[0] = (uint32_t)(int32_t)(int16_t)(x.r[4] - 100);
        });
    }
    void fighter(uint8_t frame, int16_t timer, uint8_t facing = 0) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::HEIGHT, 0x00C80000);
        f.put32(A + act::DEPTH, 0x001E0000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 7);
    }
    // The phase word with its sine v: the phase's argument is its low 10 bits.
    void phase(uint16_t w, int16_t v) {
        f.put16(A + act::MODE_TIMER, w);
        phase_arg = w & 0x3FFu;
        phase_v = v;
    }
    void run() {
        f.c.r[4] = A;
        f.run(BURST);
    }
};

// Which passes fire: frame 4 only, on ticks whose signed remainder by 4 is 0; each attempt moves the
// phase on by 32, and a pass that does not fire leaves it.
TEST(VsKind9B480Burst, FiresEveryFourthTickOfFrame4) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        bool fires;
    };
    const row rows[] = {
        {"tick 0", 4, 0, true},
        {"tick 4", 4, 4, true},
        {"tick 8", 4, 8, true},
        {"tick -1", 4, -1, false},
        {"tick 1", 4, 1, false},
        {"tick 2", 4, 2, false},
        {"tick 3", 4, 3, false},
        {"tick 5", 4, 5, false},
        {"tick -4", 4, -4, true},
        {"frame 3, tick 0", 3, 0, false},
        {"frame 0x84, tick 0", 0x84, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        burst_rig g;
        g.fighter(r.frame, r.timer);
        g.phase(0x0100, 0);
        g.run();
        EXPECT_EQ(count(g.f, k0::F_06009478), r.fires ? 1 : 0);
        EXPECT_EQ(count(g.f, k0::F_060082B4), r.fires ? 1 : 0);
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), r.fires ? 0x0120u : 0x0100u);
        if (r.frame == 4) {
            const call_rec *q = first(g.f, k0::F_0601B7A4);
            ASSERT_TRUE(q);
            EXPECT_EQ(q->r[1], (uint32_t)(int32_t)r.timer);
            EXPECT_EQ(q->r[0], 4u);
        } else {
            EXPECT_EQ(count(g.f, k0::F_0601B7A4), 0);
        }
        EXPECT_EQ(count(g.f, vs::F_0609B7E2), 0);
    }
}

// The angle: 384 + the phase's sine / 128 toward zero, 1024 - that for facing 1; its sine and cosine
// are asked for that angle.
TEST(VsKind9B480Burst, AngleSwingsAround384) {
    struct row {
        const char *name;
        int16_t v;
        uint8_t facing;
        uint32_t angle;
    };
    const row rows[] = {
        {"v 0", 0, 0, 384},
        {"v -1: 0", -1, 0, 384},
        {"v -127: 0", -127, 0, 384},
        {"v -128: -1", -128, 0, 383},
        {"v -129: -1", -129, 0, 383},
        {"v 127: 0", 127, 0, 384},
        {"v 128: 1", 128, 0, 385},
        {"v 4096: 32", 4096, 0, 416},
        {"facing 1, v 128", 128, 1, 639},
        {"facing 1, v -4096", -4096, 1, 672},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        burst_rig g;
        g.fighter(4, 0, r.facing);
        g.phase(0x0405, r.v);
        g.run();
        ASSERT_EQ(g.sines.size(), 2u);
        EXPECT_EQ(g.sines[0], 5u);
        EXPECT_EQ(g.sines[1], r.angle);
        ASSERT_EQ(g.cosines.size(), 1u);
        EXPECT_EQ(g.cosines[0], r.angle);
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 0x0425u);
    }
}

// The projectile: 36.0 in front and 32.0 above, speeds 24 x sine and -24 x cosine (the x negated for
// facing 1, so with this sine both facings fly the same x), scale 1.5 toward zero; no owner link.
TEST(VsKind9B480Burst, Projectile) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t scale;
        uint32_t x, vx, vy;
        uint16_t want_scale;
    };
    const row rows[] = {
        {"facing 0", 0, 0x0101, 0x00880000, (uint32_t)(-24 * 384), (uint32_t)(-24 * 284), 385},
        {"facing 1", 1, 0x0101, 0x00400000, (uint32_t)(-24 * 384), (uint32_t)(-24 * 540), 385},
        {"negative scale", 0, 0xFEFF, 0x00880000, (uint32_t)(-24 * 384), (uint32_t)(-24 * 284),
         (uint16_t)-385},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        burst_rig g;
        g.f.fill(O, O + 320, 0xAB);
        g.fighter(4, 0, r.facing);
        g.f.put16(A + act::SCALE, r.scale);
        g.f.put8(A + act::BIT, 5);
        g.f.put8(A + act::SAVED_SIDE, 9);
        g.phase(0, 0);
        g.run();
        const call_rec *a = first(g.f, k0::F_06009478);
        ASSERT_TRUE(a);
        EXPECT_EQ(first(g.f, k0::F_060094F4)->r[4] & 0xFFFF, 320u);
        EXPECT_EQ(a->r[4], 176u);
        EXPECT_EQ(a->r[5], 528u);
        EXPECT_EQ(a->r[6], 3u);
        EXPECT_EQ(a->r[7], vs::F_0607C6E2);
        EXPECT_EQ(first(g.f, k0::F_060082B4)->r[4], 54u);
        std::vector<uint32_t> setups;
        for (uint32_t s : {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0})
            setups.push_back(first(g.f, s) ? first(g.f, s)->r[4] : 0);
        EXPECT_EQ(setups, (std::vector<uint32_t>{O, O + 76, O + 100, O + 120, O + 196}));
        EXPECT_EQ(g.f.get8(O + act::KIND), 1u);
        EXPECT_EQ(g.f.get8(O + act::ACTION), 1u);
        EXPECT_EQ(g.f.get8(O + act::MOTION), 10u);
        EXPECT_EQ(g.f.get16(O + act::COLOUR), 0x1840u);
        EXPECT_EQ(g.f.get32(O + act::X), r.x);
        EXPECT_EQ(g.f.get32(O + act::HEIGHT), 0x00A80000u);
        EXPECT_EQ(g.f.get32(O + act::DEPTH), 0x001E0000u);
        EXPECT_EQ(g.f.get32(O + act::VX), r.vx);
        EXPECT_EQ(g.f.get32(O + act::VHEIGHT), r.vy);
        for (uint32_t off = act::VDEPTH; off <= act::MOTION_WORD; off += 4)
            EXPECT_EQ(g.f.get32(O + off), 0u) << off;
        EXPECT_EQ(g.f.get8(O + act::FACING), r.facing);
        EXPECT_EQ(g.f.get16(O + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(g.f.get16(O + act::SCALE), r.want_scale);
        EXPECT_EQ(g.f.get8(O + act::BIT), 5u);
        EXPECT_EQ(g.f.get8(O + act::SAVED_SIDE), 9u);
        EXPECT_EQ(g.f.get32(O + obj::PARENT), 0xABABABABu);
        EXPECT_EQ(g.f.get16(O + obj::LIFE), 0xABABu);
        const call_rec *c = first(g.f, vs::F_0607052C);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->r[4], A);
        EXPECT_EQ(c->r[5], O);
        g.f.expect_ram_only({{A, A + 0x200}, {O, O + 320}});
    }
}

// The end flag is tested last: a shot on the pass that ends, then the flight starter in the routine's
// place; no free run: no sound, the phase still moves on.
TEST(VsKind9B480Burst, EndsAfterTheShot) {
    struct row {
        const char *name;
        uint32_t run;
        uint8_t frame, end;
        int shots;
    };
    const row rows[] = {
        {"end with a shot", O, 4, 1, 1},
        {"end with no run", 0, 4, 1, 0},
        {"end on another frame", O, 2, 1, 0},
        {"no run, no end", 0, 4, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        burst_rig g(r.run);
        g.fighter(r.frame, 0);
        g.f.put8(A + act::ANIM_END, r.end);
        g.phase(0x03F0, 0);
        g.run();
        EXPECT_EQ(count(g.f, vs::F_0606DDF4), r.shots);
        EXPECT_EQ(count(g.f, k0::F_060082B4), r.shots);
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), r.frame == 4 ? 0x0410u : 0x03F0u);
        EXPECT_EQ(count(g.f, vs::F_0609B7E2), r.end);
        if (r.end) {
            EXPECT_EQ(g.f.calls.back().addr, vs::F_0609B7E2);
            EXPECT_EQ(g.f.calls.back().r[4], A);
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

// Inner entries: 0609DAF2 skips the remainder with R0 = 4 (no shot); 0609DB56 runs on into the sound
// and the set-up of the projectile R14; 0609DB34 stores R0 as the angle's sine.
TEST(VsKind9B480Burst, InnerEntries) {
    auto framed = [](burst_rig &g) {
        g.f.push_arg(0x1414);
        g.f.push_arg(0x1313);
        g.f.push_arg(0x0600A000);
        g.f.push_arg(0x4D4D);
        g.f.push_arg(0);
        g.f.push_arg(0);
        g.f.c.r[13] = A;
    };
    {
        SCOPED_TRACE("0609DAF2");
        burst_rig g;
        g.fighter(4, 0);
        framed(g);
        g.f.run_raw(vs::F_0609DAF2);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.r[14], 0x1414u);
        EXPECT_EQ(g.f.c.pr, 0x0600A000u);
    }
    {
        SCOPED_TRACE("0609DB56");
        burst_rig g;
        g.fighter(4, 0);
        framed(g);
        g.f.c.r[14] = O;
        g.f.run_raw(vs::F_0609DB56);
        ASSERT_FALSE(g.f.calls.empty());
        EXPECT_EQ(g.f.calls[0].addr, k0::F_060082B4);
        EXPECT_EQ(g.f.calls[0].r[4], 54u);
        EXPECT_EQ(first(g.f, vs::F_0606DDF4)->r[4], O);
        EXPECT_EQ(g.f.get8(O + act::MOTION), 10u);
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 32u);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
    {
        SCOPED_TRACE("0609DB34");
        burst_rig g(0);
        g.fighter(4, 0);
        framed(g);
        g.f.c.r[14] = 384;
        g.f.c.r[0] = 0x0000FF00;
        g.f.run_raw(vs::F_0609DB34);
        EXPECT_EQ(g.f.get16(GT_STACK_TOP - 24 + 4), 0xFF00u);
        EXPECT_EQ(g.cosines, (std::vector<uint32_t>{384}));
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    }
}

}  // namespace
