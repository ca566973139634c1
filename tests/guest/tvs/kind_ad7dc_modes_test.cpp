// Fighter kind 060AD7DC's motion modes 26 and 27 at TVS.BIN's addresses: the effect-piece passes, frame
// 34's sound, moving point and ground effect, the change into type 64; the effect objects of frames 0
// to 2, the type-3 object of frame 3 and the end in standing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, OBJ = GT_SCRATCH + 0x800, LINKED = GT_SCRATCH + 0x1000;
constexpr uint32_t M26 = 0x060AD89C, M27 = 0x060ADB66;
constexpr uint32_t ABS = 0x0601BBBC, REM = 0x0601B86C, DRAW = 0x06070E92, SOUND = 0x060082B4,
                   TARGET = 0x0606445C, MOVE = 0x06064492, COUNT = 0x060094F4, ALLOC = 0x06009478,
                   FREE = 0x060093FA, RELEASE = 0x06005D28, CHILD = 0x060614D2, RESET = 0x0606DAC0,
                   SPEEDS = 0x0606DAE2, EFFECT = 0x060796A0, STAND = 0x0606BED0, ATTRS = 0x06070904;
// Fixed addresses in the module's own memory: the record handed to the line drawing, the record
// handed to the effect spawner, and a table of longs indexed by the fighter's byte +258.
constexpr uint32_t LINE = 0x060E235C, REQUEST = 0x060E2324, CHILDREN = 0x0601DEC8;
// In the order they are called on a new object. The ground effect takes the first four, the type-3
// object all five.
constexpr uint32_t INITS[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

// The return address tells call sites apart. A routine reached by a jump at the end of a mode
// shows the sentinel the run began with, as no call has replaced it.
struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};

// A fighter at x 0x100000, height 0x200000, depth 0x300000, ground 0x400000, scale 0x0120, factors
// 0x0040 / 0x0050, draw word 0x0010; the services stubbed (the allocator gives OBJ, or 0).
struct mode_fixture {
    guest_fixture f{&tvs_module};
    // Passing 0 plays an allocator with no free run.
    explicit mode_fixture(uint32_t alloc = OBJ) {
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        // The dividend comes in r1 and the divisor in r0, which also takes the result. As in C++,
        // the remainder has the sign of the dividend.
        f.stub(REM, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub_ret(COUNT, 1);
        f.stub_ret(ALLOC, alloc);
        for (uint32_t a :
             {DRAW, SOUND, TARGET, MOVE, FREE, RELEASE, CHILD, RESET, SPEEDS, EFFECT, STAND, ATTRS})
            f.stub(a);
        for (uint32_t a : INITS) f.stub(a);
        // The four values differ, so a coordinate taken from the wrong field shows in the results.
        f.put32(F + 124, 0x100000);
        f.put32(F + 128, 0x200000);
        f.put32(F + 132, 0x300000);
        f.put32(F + 120, 0x400000);
        f.put16(F + 164, 0x0120);
        f.put16(F + 166, 0x0040);
        f.put16(F + 168, 0x0050);
        // Spawned objects get this word plus or minus one: 0x000F for the ground effect, 0x0011
        // for the frame 0 to 2 effects and the type-3 object.
        f.put16(F + 174, 0x0010);
        f.c.r[4] = F;
    }
    std::vector<hit> hits() const {
        std::vector<hit> v;
        for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
        return v;
    }
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

// Frames 1 to 33: each pass draws when the random value's low four bits are 0, the line twice.
TEST(TvsKindAd7dcModes, Mode26EffectPieces) {
    struct {
        const char *name;
        uint8_t frame;
        // A pass first draws to decide, then draws again for the pattern only if it goes ahead. In
        // {0x40, 11, 7} the low four bits of 0x40 are 0, 11 gives the pattern, and 7 makes the
        // second pass miss.
        std::vector<uint32_t> randoms;
        int draws;         // calls of the line drawing
        // 81 plus the pattern draw modulo 6: 11 gives 86 and 0x0D gives 82.
        uint16_t pattern;  // word +24 of the line record after the last draw
    } rows[] = {
        {"frame 0: nothing", 0, {}, 0, 0},
        {"frame 1, both passes miss", 1, {1, 0x31}, 0, 0},
        {"frame 33, first pass draws", 33, {0x40, 11, 7}, 2, 81 + 5},
        {"frame 5, both draw", 5, {0, 6, 0x10, 0x0D}, 4, 81 + 1},
        {"frame 34 (timer 1): nothing", 34, {}, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        mode_fixture s;
        s.f.put8(F + 87, r.frame);
        // Timer 1 keeps the first-tick work of frame 34 out, so its row sees no calls of the
        // random routine or the line drawing.
        s.f.put16(F + 84, 1);
        std::vector<uint32_t> lines;
        s.f.stub(DRAW, [&](sh2_ctx &c) { lines.push_back(c.r[4]); });
        // The script has four entries whatever the row; missing ones become 0, which would let a
        // pass go ahead. The count of draws below catches one taken beyond the row's list.
        s.f.random_script({r.randoms.size() > 0 ? r.randoms[0] : 0, r.randoms.size() > 1 ? r.randoms[1] : 0,
                           r.randoms.size() > 2 ? r.randoms[2] : 0, r.randoms.size() > 3 ? r.randoms[3] : 0});
        s.f.run(M26);
        EXPECT_EQ(s.f.draws(), (int)r.randoms.size());
        EXPECT_EQ(lines, std::vector<uint32_t>(r.draws, LINE));
        if (r.draws) {
            EXPECT_EQ(s.f.get32(LINE + 0), 0x100000u);
            // The line runs between the fighter's own position and a point straight above it. The
            // factor at +168 sets the distance: 0x50 * 0x3000 = 0xF0000, so 32.0 becomes 17.0.
            EXPECT_EQ(s.f.get32(LINE + 4), 0x200000u - 0x50u * 0x3000u);
            EXPECT_EQ(s.f.get32(LINE + 8), 0x300000u);
            EXPECT_EQ(s.f.get32(LINE + 12), 0x100000u);
            EXPECT_EQ(s.f.get32(LINE + 16), 0x200000u);
            EXPECT_EQ(s.f.get32(LINE + 20), 0x300000u);
            EXPECT_EQ(s.f.get16(LINE + 26), 4u);
            EXPECT_EQ(s.f.get16(LINE + 24), r.pattern);
        }
    }
}

// The first pass's call sites; the second pass's follow on.
TEST(TvsKindAd7dcModes, Mode26PassCallSites) {
    mode_fixture s;
    s.f.put8(F + 87, 2);
    // The zeros let both passes go ahead, so the log holds the full chain of each; the second
    // pass's sites lie 0x64 after the first's.
    s.f.random_script({0, 3, 0, 4});
    s.f.run(M26);
    std::vector<hit> got;
    // The random routine is logged too, but its call sites are not part of this comparison.
    for (const hit &h : s.hits())
        if (h.addr != 0x06012336) got.push_back(h);
    EXPECT_EQ(got, (std::vector<hit>{{ABS, 0x060AD9A8},
                                     {REM, 0x060AD9F0},
                                     {ABS, 0x060AD9F4},
                                     {DRAW, 0x060AD9FC},
                                     {DRAW, 0x060ADA02},
                                     {ABS, 0x060ADA0C},
                                     {REM, 0x060ADA54},
                                     {ABS, 0x060ADA58},
                                     {DRAW, 0x060ADA60},
                                     {DRAW, 0x060ADA66}}));
}

// Frame 34, first tick: sound 38, the moving point to base + 255, the ground effect (or none).
TEST(TvsKindAd7dcModes, Mode26Frame34) {
    for (uint32_t alloc : {OBJ, 0u}) {
        SCOPED_TRACE(alloc ? "spawned" : "no free run");
        mode_fixture s(alloc);
        s.f.put8(F + 87, 34);
        // A fighter facing 1 makes the object's expected 0 at +187 telling: the facing is not
        // copied.
        s.f.put8(F + 187, 1);
        s.f.run(M26);
        std::vector<hit> want = {{SOUND, 0x060ADA7E},
                                 {TARGET, 0x060ADA90},
                                 {MOVE, 0x060ADA9C},
                                 {COUNT, 0x060ADAA4},
                                 {ALLOC, 0x060ADAB0}};
        // The first five calls are the same in both runs; a result of 0 from the allocator ends
        // the step before any initialiser is called.
        if (alloc)
            want.insert(want.end(), {{INITS[0], 0x060ADABC},
                                     {INITS[1], 0x060ADAC4},
                                     {INITS[2], 0x060ADB1A},
                                     {INITS[3], 0x060ADB22}});
        EXPECT_EQ(s.hits(), want);
        EXPECT_EQ(s.f.calls[0].r[4], 38u);
        EXPECT_EQ(s.f.calls[1].r[4], 255u);
        EXPECT_EQ(s.f.calls[1].r[6], 255u);
        EXPECT_EQ(s.f.calls[2].r[5], 120u);
        EXPECT_EQ(s.f.calls[2].r[6], 0x0601DE34u);
        EXPECT_EQ(s.f.calls[2].r[7], 0x0601DE3Au);
        EXPECT_EQ(s.f.calls[3].r[4], 212u);
        EXPECT_EQ(s.f.calls[4].r[7], 0x060791D6u);
        // Checked in both runs: this word is written whether or not an object was obtained.
        EXPECT_EQ(s.f.get16(0x06028918), 0x0063u);
        if (alloc) {
            EXPECT_EQ(s.f.get32(OBJ + 124), 0x100000u);
            EXPECT_EQ(s.f.get32(OBJ + 128), 0x400000u);  // the ground height
            EXPECT_EQ(s.f.get32(OBJ + 132), 0x300000u);
            EXPECT_EQ(s.f.get16(OBJ + 160), 0x1850u);
            EXPECT_EQ(s.f.get16(OBJ + 164), 0x0480u);  // four times the scale
            EXPECT_EQ(s.f.get8(OBJ + 187), 0u);
            // One less than the fighter's 0x0010.
            EXPECT_EQ(s.f.get16(OBJ + 174), 0x000Fu);
            EXPECT_EQ(s.f.get16(OBJ + 180), 0x0100u);
        }
    }
}

// The end: the change into type 64, with and without the slot's child task and the linked record.
TEST(TvsKindAd7dcModes, Mode26ChangeOfType) {
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "child task and linked record" : "neither");
        mode_fixture s;
        s.f.put8(F + 88, 1);
        // Index 3 into the table of longs, hence the entry at CHILDREN + 12 below.
        s.f.put8(F + 258, 3);
        s.f.put16(F + 2, 1);
        s.f.put8(F + 272, 5);
        // Marker values, so that the copy into both words is visible.
        s.f.put16(F + 160, 0x7777);
        s.f.put16(F + 162, 0x7777);
        // Puts a known word at the source address, so the expected values at +160 and +162 do not
        // depend on the module's data.
        s.f.put16(0x060DC624, 0x1C40);
        if (full) {
            s.f.put32(CHILDREN + 12, OBJ);
            s.f.put32(F + 432, LINKED);
        }
        s.f.run(M26);
        std::vector<hit> want = {{TARGET, 0x060AD8C6}, {MOVE, 0x060AD8D2}};
        if (full) want.insert(want.end(), {{FREE, 0x060AD8E8}, {CHILD, 0x060AD8F0}});
        // This release happens with or without a child task; the two calls for the linked record
        // follow it only when +432 holds a pointer.
        want.push_back({RELEASE, 0x060AD8F8});
        if (full) want.insert(want.end(), {{RELEASE, 0x060AD926}, {FREE, 0x060AD92C}});
        want.insert(want.end(), {{RESET, 0x060AD936}, {SPEEDS, 0x060AD93C}});
        EXPECT_EQ(s.hits(), want);
        // The OR is 0 only if all three arguments are 0, where frame 34 passed 255 in r4 and r6.
        EXPECT_EQ(s.f.calls[0].r[4] | s.f.calls[0].r[5] | s.f.calls[0].r[6], 0u);
        if (full) {
            EXPECT_EQ(s.f.calls[2].r[4], OBJ);
            EXPECT_EQ(s.f.calls[3].r[5], 38u);
            // The part at +16 is released before the record itself is freed, and the pointer at
            // +432 is 0 afterwards.
            EXPECT_EQ(s.f.calls[5].r[4], LINKED + 16);
            EXPECT_EQ(s.f.calls[6].r[4], LINKED);
        }
        EXPECT_EQ(s.f.get8(F + 186), 64u);
        EXPECT_EQ(s.f.get16(F + 160), 0x1C40u);
        EXPECT_EQ(s.f.get16(F + 162), 0x1C40u);
        EXPECT_EQ(s.f.get16(F + 244), 0xFFFFu);
        EXPECT_EQ(s.f.get16(F + 248), 0xFFFFu);
        EXPECT_EQ(s.f.get16(F + 2), 0u);
        EXPECT_EQ(s.f.get32(F + 432), 0u);
        EXPECT_EQ(s.f.get8(F + 86), 71u);
        // Action 71 goes on in mode 2 after the change, not in mode 26.
        EXPECT_EQ(s.f.get8(F + 263), 2u);
        EXPECT_EQ(s.f.get8(F + 272), 0u);
    }
}

// Frames 0 to 2: one effect object per motion step; the end flag stands the fighter at once.
TEST(TvsKindAd7dcModes, Mode27EffectsAndEnd) {
    {
        mode_fixture s;
        // The frame byte is not set to a later frame, so the single call expected below shows that
        // the end flag is tested before any effect is spawned.
        s.f.put8(F + 88, 1);
        s.f.run(M27);
        EXPECT_EQ(s.hits(), (std::vector<hit>{{STAND, SH2_SENTINEL_PR}}));
    }
    for (uint8_t frame : {0, 2}) {
        SCOPED_TRACE(frame);
        mode_fixture s;
        s.f.put8(F + 87, frame);
        s.f.put8(F + 187, 1);
        s.f.put16(F + 160, 0x1234);
        // The spawner's record is reused memory; this marker shows that byte +53 is left as it
        // was.
        s.f.put8(REQUEST + 53, 0x77);
        s.f.run(M27);
        EXPECT_EQ(s.hits(), (std::vector<hit>{{EFFECT, 0x060ADBFA}}));
        EXPECT_EQ(s.f.calls[0].r[4], REQUEST);
        EXPECT_EQ(s.f.get32(REQUEST + 0), F);
        EXPECT_EQ(s.f.get32(REQUEST + 4), 0x100000u);
        EXPECT_EQ(s.f.get32(REQUEST + 8), 0x200000u);
        EXPECT_EQ(s.f.get32(REQUEST + 12), 0x300000u);
        EXPECT_EQ(s.f.get16(REQUEST + 42), 0x0120u);
        EXPECT_EQ(s.f.get16(REQUEST + 46), 0x0011u);
        EXPECT_EQ(s.f.get16(REQUEST + 50), 0x1234u);
        // The number follows the frame: 251 for frame 0 and 253 for frame 2.
        EXPECT_EQ(s.f.get8(REQUEST + 52), 251u + frame);
        EXPECT_EQ(s.f.get8(REQUEST + 53), 0x77u);
        EXPECT_EQ(s.f.get8(REQUEST + 54), 0u);
        EXPECT_EQ(s.f.get8(REQUEST + 55), 1u);
    }
}

// Frame 3, first tick: the type-3 object ahead of the fighter by its facing, at 8.0; then the attribute
// bytes by a jump. No free run: nothing.
TEST(TvsKindAd7dcModes, Mode27TypeThreeObject) {
    struct {
        const char *name;
        uint8_t facing;
        uint32_t alloc;
        // The offset is the factor at +166 times 0x2800, here 0x40 * 0x2800 = 0xA0000 or 10.0,
        // added for facing 0 and subtracted for facing 1: 26.0 or 6.0.
        uint32_t x;
    } rows[] = {
        {"facing 0", 0, OBJ, 0x100000u + 0x40u * 0x2800u},
        {"facing 1", 1, OBJ, 0x100000u - 0x40u * 0x2800u},
        {"no free run", 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        mode_fixture s(r.alloc);
        s.f.put8(F + 87, 3);
        s.f.put8(F + 187, r.facing);
        s.f.put8(F + 259, 6);
        s.f.put8(F + 261, 7);
        // Covers the six longs from +136 to +156 with a pattern, so the zeros expected in five of
        // them must have been written by the mode.
        s.f.fill(OBJ + 136, OBJ + 160, 0x55);
        s.f.run(M27);
        std::vector<hit> want = {{COUNT, 0x060ADC14}, {ALLOC, 0x060ADC20}};
        if (r.alloc)
            want.insert(want.end(), {{INITS[0], 0x060ADC2C},
                                     {INITS[1], 0x060ADC34},
                                     {INITS[2], 0x060ADC3C},
                                     {INITS[3], 0x060ADC44},
                                     {INITS[4], 0x060ADC4C},
                                     {ATTRS, SH2_SENTINEL_PR}});
        EXPECT_EQ(s.hits(), want);
        EXPECT_EQ(s.f.calls[0].r[4], 320u);
        EXPECT_EQ(s.f.calls[1].r[7], 0x0607CABAu);
        // Without an object there are no fields to check, and the last call would be the
        // allocator's.
        if (!r.alloc) continue;
        EXPECT_EQ(s.f.calls.back().r[4], F);
        EXPECT_EQ(s.f.calls.back().r[5], OBJ);
        EXPECT_EQ(s.f.get8(OBJ + 186), 3u);
        EXPECT_EQ(s.f.get8(OBJ + 86), 254u);
        EXPECT_EQ(s.f.get8(OBJ + 263), 51u);
        EXPECT_EQ(s.f.get16(OBJ + 160), 0x0040u);
        EXPECT_EQ(s.f.get32(OBJ + 124), r.x);
        // 0x50 * 0x3C00 = 0x12C000, which puts the object at 13.25, above the fighter's 32.0.
        EXPECT_EQ(s.f.get32(OBJ + 128), 0x200000u - 0x50u * 0x3C00u);
        EXPECT_EQ(s.f.get32(OBJ + 132), 0x300000u);
        EXPECT_EQ(s.f.get32(OBJ + 136), 0x00080000u);
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(s.f.get32(OBJ + off), 0u) << "+" << off;
        EXPECT_EQ(s.f.get8(OBJ + 187), r.facing);
        EXPECT_EQ(s.f.get16(OBJ + 174), 0x0011u);
        EXPECT_EQ(s.f.get16(OBJ + 164), 0x0120u);
        EXPECT_EQ(s.f.get16(OBJ + 182), 32u);
        EXPECT_EQ(s.f.get8(OBJ + 259), 6u);
        EXPECT_EQ(s.f.get8(OBJ + 261), 7u);
        // The object keeps a pointer back to the fighter that spawned it.
        EXPECT_EQ(s.f.get32(OBJ + 8), F);
    }
}

}  // namespace
