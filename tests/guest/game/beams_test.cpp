// The beam (set-up with its glow, the width envelope and timers, the walk of its ray, the splash, the
// stretched sprite, the owner cut) and the glow (its double draw and its end).
#include <gtest/gtest.h>

#include "beam_rig.h"
#include "guest/m_0krnl/m_0krnl.h"

namespace {

using namespace beam_rig;

// Runs the beam and glow handlers on a record in guest RAM and checks both the fields they leave
// and the kernel calls they make. A case fills the record at R by hand or through running_beam or
// glow_of, then calls g.run, which empties the log first, so counts and lists cover that one
// frame. The state word at R + 2 decides the path: 0 is set-up, 1 running, 2 and 3 the end. Many
// cases set the story pause, which stops the countdown and the age while boxes and draws go on, so
// a field can be checked at a chosen value.
constexpr uint32_t BEAM = 0x0607E040, GLOW = 0x0607DE88;

// Joins four bytes of a captured request with the highest first, the guest's byte order, so 00 05
// 00 00 reads as 0x50000. The offset plus 3 must stay inside the 56 captured bytes.
int32_t l(const std::vector<uint8_t> &q, int o) {
    return (int32_t)(q[o] << 24 | q[o + 1] << 16 | q[o + 2] << 8 | q[o + 3]);
}
// The cast to 16 bits gives the sign back: FF FE reads as -2. A field meant as unsigned has to be
// cast again by the caller.
int16_t w(const std::vector<uint8_t> &q, int o) {
    return (int16_t)(q[o] << 8 | q[o + 1]);
}

// A running beam pointing down from the window's centre with 256 pixels to its floor.
void running_beam(rig &g) {
    // State 1 skips the set-up, so every field the running path reads has to be put here by hand.
    g.f.put16(R + 2, 1);
    g.f.put32(R + 8, OWNER);
    // The rig's sine table has 1024 units to a turn. At 512 the sine is 0 and the cosine -1, so
    // the walk changes only the height.
    g.f.put16(R + 176, 512);
    g.f.put16(R + 164, 0x100);
    // One widening of 32 gives 232 at most from here, so a result of 256 proves that the plateau
    // sets the width instead of adding to it.
    g.f.put16(R + 170, 200);  // the plateau sets 256
    g.f.put16(R + 172, 256);
    g.f.put16(R + 84, 20);
    g.f.put16(R + 180, 40);
    g.f.put16(R + 160, 96);
    g.f.put16(R + 174, 4);
    // The floor height, 256 pixels in 16.16 form. The beam's own height stays at the 0 the rig
    // filled in.
    g.f.put32(R + 120, 0x1000000);
    g.f.put32(R + 124, 0x50000);
    g.f.put32(R + 132, 0x60000);
}
// The placement before a draw: the draw record, the position and the animation block.
void expect_placed(const rig &g, int n) {
    // A count of n alone would miss wrong arguments, so every logged placement is checked as well.
    EXPECT_EQ(g.count(PLACE), n);
    for (const call_rec &c : g.f.calls)
        if (c.addr == PLACE) {
            EXPECT_EQ(c.r[4], R + 16);
            EXPECT_EQ(c.r[5], R + 120);
            EXPECT_EQ(c.r[6], R + 76);
        }
}
// Nine draws without a spark: the eight steps above the floor and the floor step.
void no_sparks(rig &g) {
    // At scale 0x100 the steps land at heights 20, 52 and so on up to 244, then at 276, which is
    // past the floor at 256: nine steps and one random draw for each. A draw of 1 is not counted
    // as 0, so no spark request mixes with the splash.
    g.f.random_script({1, 1, 1, 1, 1, 1, 1, 1, 1});
}

TEST(Beam, SetUpMakesTheGlow) {
    rig g;
    // A held set-up must make no call at all, or the sprite set-up and the glow's allocation would
    // run again on the next frame.
    g.f.put8(k0::STORY_PAUSE, 1);
    g.run(BEAM);
    EXPECT_TRUE(g.f.calls.empty()) << "the set-up waits for the hold";
    g.f.put8(k0::STORY_PAUSE, 0);
    g.f.put32(R + 8, OWNER);
    g.f.put16(R + 160, 0x8050);
    g.f.put16(R + 174, 10);
    g.f.put16(R + 180, 30);
    g.f.put32(R + 124, 0x7FFFFFFF);  // outside the window: no walk
    g.f.put32(SET_87, 0x06100000);
    g.f.put32(SET_87 + 4, 0x06100100);
    // The rig starts the record at zero, so the fields expected to become 0 are first filled with
    // junk. Without this the checks below would pass even if the set-up never wrote them.
    g.f.fill(R + 80, R + 93, 0xEE);
    g.f.put16(R + 18, 0xEEEE);
    g.f.put16(R + 24, 0xEEEE);
    g.f.fill(R + 188, R + 190, 0xEE);
    g.f.put32(R + 120, 0xEEEEEEEE);
    g.f.put8(R + 284, 0xEE);
    g.run(BEAM);
    ASSERT_GE(g.f.calls.size(), 1u);
    EXPECT_EQ(g.f.calls[0].addr, k0::F_06005C82);
    EXPECT_EQ(g.f.calls[0].r[4], R + 16);
    EXPECT_EQ(g.f.get16(R + 18), 1u);
    EXPECT_EQ(g.f.get16(R + 80), 0u);
    EXPECT_EQ(g.f.get16(R + 82), 0u);
    EXPECT_EQ(g.f.get_bytes(R + 86, 3), (std::vector<uint8_t>{2, 0, 0}));
    EXPECT_EQ(g.f.get8(R + 92), 8u);
    EXPECT_EQ(g.f.get_bytes(R + 188, 2), (std::vector<uint8_t>{0, 0}));
    EXPECT_EQ(g.f.get32(R + 120), 0u);
    EXPECT_EQ(g.f.get8(R + 284), 0u);
    EXPECT_EQ(g.f.get16(R + 24), 70u) << "the sprite's frame";
    EXPECT_EQ(g.f.get32(R + 56), 0x06100000u);
    EXPECT_EQ(g.f.get32(R + 76), 0x06100100u);
    EXPECT_EQ(g.f.get32(R + 208), PARAMS);
    EXPECT_EQ(g.f.get32(R + 52), 0x68000u);
    EXPECT_EQ(g.f.get16(R + 2), 1u);
    // The set-up writes -1 and the running code of the same frame counts it up to 0.
    EXPECT_EQ(g.f.get16(R + 84), 0u) << "the age starts at 0 in the set-up frame";
    EXPECT_EQ(g.f.get16(R + 170), 64u) << "32, widened once";
    ASSERT_EQ(g.count(k0::F_06009478), 1);
    for (const call_rec &c : g.f.calls)
        if (c.addr == k0::F_06009478) {
            EXPECT_EQ(c.r[6], 3u) << "the record count of 320 bytes";
            EXPECT_EQ(c.r[7], GLOW);
        }
    // Offsets of the parts of the new record, one for each clear routine. The order of the clears
    // is not checked, so the whole log is searched for each pair of address and argument. The
    // stubs clear nothing themselves.
    const uint32_t at[5] = {0, 76, 100, 120, 196};
    for (int i = 0; i < 5; ++i) {
        bool seen = false;
        for (const call_rec &c : g.f.calls) seen |= c.addr == CLEARS[i] && c.r[4] == NEW + at[i];
        EXPECT_TRUE(seen) << "clear " << i;
    }
    // The beam's 0x8050 plus 0x1800. The next value is the beam's 10 less one, and the link at
    // offset 8 points back to the beam, which is how the glow later finds its width, position and
    // state.
    EXPECT_EQ(g.f.get16(NEW + 160), 0x9850u);
    EXPECT_EQ(g.f.get16(NEW + 174), 9u);
    EXPECT_EQ(g.f.get32(NEW + 8), R);
    EXPECT_EQ(g.count(k0::F_060082B4), 0) << "no sound 33 at age -1";
}

TEST(Beam, EnvelopeAndTimers) {
    rig g;
    running_beam(g);
    g.f.put16(R + 2, 0);
    // A lifetime of 64 leaves room for the whole envelope: growth, a long plateau and the shrink.
    g.f.put16(R + 180, 64);
    g.f.put32(R + 124, 0x7FFFFFFF);
    std::vector<int> widths;
    int sounds = 0, armed = 0, frames = 0;
    // The limit of 100 frames keeps a beam that never ends from hanging the test; the frame count
    // below then fails.
    while (g.f.get16(R + 2) < 2 && frames < 100) {
        // Cleared before each frame, so a nonzero value afterwards was written in that frame and
        // not left from an earlier one.
        g.f.put32(R + 228, 0);
        g.run(BEAM);
        ++frames;
        widths.push_back((int16_t)g.f.get16(R + 170));
        sounds += g.count(k0::F_060082B4);
        for (const call_rec &c : g.f.calls) {
            if (c.addr == k0::F_060082B4) {
                EXPECT_EQ(c.r[4], 33u);
            }
        }
        armed += g.f.get32(R + 228) != 0;
    }
    ASSERT_EQ(frames, 65) << "lifetime + 1 frames";
    // From 32 the width gains 32 a frame: 64 at index 0, then 64 + 6 x 32 = 256 at index 6. The
    // shrink mirrors it, with eight steps of 32 from index 57 down to 0 at index 64.
    EXPECT_EQ(widths[0], 64);
    EXPECT_EQ(widths[6], 256);
    EXPECT_EQ(widths[56], 256);
    EXPECT_EQ(widths[57], 224) << "the lifetime is below 7";
    EXPECT_EQ(widths[64], 0);
    EXPECT_EQ(g.f.get16(R + 172), 0u);
    EXPECT_EQ(sounds, 16) << "sound 33 on ages 0, 4, ..., 60";
    EXPECT_EQ(armed, 32) << "the hit flags on every odd age";
}

TEST(Beam, PulsedScales) {
    // The expected scale is (base + 32 x (lifetime % 2)) x scale / 256 with a signed remainder.
    // Lifetime 5 gives 256 + 32 = 288, lifetime -3 has remainder -1 and gives 224, and lifetime 4
    // leaves 256. A negative scale only turns the sign.
    struct row {
        int16_t life, base, scale;
        int16_t sx;
    } rows[] = {{5, 256, 0x100, 288}, {-3, 256, 0x100, 224}, {4, 256, 0x100, 256}, {5, 256, -0x100, -288}};
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "lifetime " << r.life << ", scale " << r.scale);
        rig g;
        running_beam(g);
        // The hold keeps the base at 256. Unheld, a lifetime below 7 would shrink the width before
        // the pulse is added.
        g.f.put8(k0::STORY_PAUSE, 1);
        g.f.put16(R + 180, (uint16_t)r.life);
        g.f.put16(R + 164, (uint16_t)r.scale);
        g.f.put16(R + 170, (uint16_t)r.base);
        g.f.put32(R + 124, 0x7FFFFFFF);
        g.run(BEAM);
        EXPECT_EQ((int16_t)g.f.get16(R + 166), r.sx);
        EXPECT_EQ((int16_t)g.f.get16(R + 180), r.life) << "held: no countdown";
    }
}

TEST(Beam, WalkToTheFloor) {
    // The age is counted up before it is tested, so 21 runs as 22 and splashes while 22 runs as 23
    // and does not.
    for (uint16_t age : {21, 22}) {
        SCOPED_TRACE(testing::Message() << "age before the frame " << age);
        rig g;
        running_beam(g);
        g.f.put16(R + 84, age);
        no_sparks(g);
        // A scripted answer that need not match the geometry. It lets the stretch below be checked
        // apart from the length routine.
        g.length = 0x2000000;
        g.f.fill(BOX_DESC + 4, BOX_DESC + 18, 0xEE);
        g.run(BEAM);
        EXPECT_EQ(g.f.get8(BOX_DESC + 4), 0u);
        for (const box &b : g.boxes) {
            EXPECT_EQ(b.r4, R);
            EXPECT_EQ(b.r5, BOX_DESC);
        }
        expect_placed(g, 1);
        // The heights 20 to 244 make eight boxes in each list. The lists alternate, so index 14 is
        // the eighth step in the first list. The ninth step, clamped to the floor, makes a splash
        // but no box.
        ASSERT_EQ(g.boxes.size(), 16u) << "eight steps above the floor, each into both lists";
        EXPECT_EQ(g.boxes[0].list, BOXES_1);
        EXPECT_EQ(g.boxes[1].list, BOXES_2);
        EXPECT_EQ(g.boxes[0].h, 20 << 16) << "the first step 80 out";
        EXPECT_EQ(g.boxes[14].h, (20 + 7 * 32) << 16);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(g.boxes[0].v[i], i < 3 ? 0 : 16);
        const bool splash = (age + 1) % 2 == 0;
        EXPECT_EQ(g.count(k0::F_060082B4), splash ? 1 : 0) << "sound 23 on even ages";
        for (const call_rec &c : g.f.calls)
            if (c.addr == k0::F_060082B4) {
                EXPECT_EQ(c.r[4], 23u);
            }
        ASSERT_EQ(g.requests.size(), splash ? 1u : 0u);
        if (splash) {
            const std::vector<uint8_t> &q = g.requests[0];
            EXPECT_EQ(l(q, 4), 0x50000);
            EXPECT_EQ(l(q, 8), 0x1000000) << "at the floor";
            EXPECT_EQ(l(q, 12), 0x60000);
            EXPECT_EQ(l(q, 16), 0x10000);
            EXPECT_EQ(l(q, 20), 0x10000);
            EXPECT_EQ(l(q, 24), 0x10000);
            for (const call_rec &c : g.f.calls) {
                if (c.addr == PIECE) {
                    EXPECT_EQ(c.r[4], REQUEST);
                }
            }
            EXPECT_EQ(w(q, 42), 0x200);
            EXPECT_EQ(q[52], 71);
            EXPECT_EQ(q[54], 1);
            EXPECT_EQ((uint16_t)w(q, 50), 0x1840);
            EXPECT_EQ(w(q, 46), 5);
            EXPECT_EQ(q[55], 0) << "the beam's facing";
        }
        // Starts false so that a missing length call fails too.
        bool length_args = false;
        for (const call_rec &c : g.f.calls)
            if (c.addr == k0::F_060115A6) length_args = c.r[4] == 0 && c.r[5] == 0x1000000u;
        EXPECT_TRUE(length_args) << "the length to the clamped floor point";
        ASSERT_EQ(g.draws.size(), 1u);
        EXPECT_EQ(g.draws[0].h, 20 << 16) << "the sprite one step out";
        EXPECT_EQ(g.draws[0].frame, 70u);
        // The length 0x2000000 is brought down to 0x20000, times 0x100 is 0x2000000, divided by
        // 0x100000 is 32, and shifted up by 8 is 0x2000.
        EXPECT_EQ(g.draws[0].yscale, (uint16_t)((0x20000 * 0x100 / (0x100 << 12)) << 8));
        EXPECT_EQ(g.draws[0].word, 96u);
        EXPECT_EQ(g.draws[0].flip, 0u);
        EXPECT_EQ(g.f.get16(R + 170), 256u) << "the plateau";
        EXPECT_EQ(g.f.get16(R + 172), 256u);
        // The walk moves the record's own position, as the logged box heights show, so it must be
        // put back or the next frame would start from the last step.
        EXPECT_EQ(g.f.get32(R + 128), 0u) << "the origin restored";
    }
}

TEST(Beam, BoxValuesByType) {
    // Only the low ten bits of the word choose the type: 0x1C60 counts as 96. Type 48 has no
    // values of its own, so its row expects the 0xEE fill to survive, while bytes 111, 112 and 115
    // are written for it as well.
    struct row {
        uint16_t word;
        uint16_t age;
        uint8_t b109, b114, b110;
        uint16_t w104, w106;
    } rows[] = {
        {64, 20, 1, 8, 0, 8, 4},    {112, 40, 20, 8, 0, 8, 4},
        {80, 40, 24, 10, 0, 4, 2},  {0x1C60, 20, 22, 9, 0, 4, 4},
        {128, 33, 12, 12, 2, 6, 4}, {144, 20, 1, 11, 2, 6, 4},
        {160, 40, 12, 1, 1, 6, 4},  {48, 40, 0xEE, 0xEE, 0xEE, 0xEEEE, 0xEEEE},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << (r.word & 1023) << ", age " << r.age);
        rig g;
        running_beam(g);
        g.f.fill(R + 104, R + 116, 0xEE);
        g.f.put8(k0::STORY_PAUSE, 1);
        g.f.put16(R + 160, r.word);
        g.f.put16(R + 84, r.age);
        no_sparks(g);
        g.run(BEAM);
        EXPECT_EQ(g.f.get8(R + 109), r.b109);
        EXPECT_EQ(g.f.get8(R + 114), r.b114);
        EXPECT_EQ(g.f.get8(R + 110), r.b110);
        EXPECT_EQ(g.f.get16(R + 104), r.w104);
        EXPECT_EQ(g.f.get16(R + 106), r.w106);
        EXPECT_EQ(g.f.get8(R + 112), 1u);
        EXPECT_EQ(g.f.get8(R + 111), 0u);
        EXPECT_EQ(g.f.get8(R + 115), 0u);
        // Uses the 0xEE in the row as the mark of a type without values, for which byte 113 also
        // stays untouched.
        EXPECT_EQ(g.f.get8(R + 113), r.b109 == 0xEE ? 0xEEu : 16u);
    }
}

TEST(Beam, WindowAndSparks) {
    {
        SCOPED_TRACE("the first point outside: no box, the sprite as long as that step");
        rig g;
        running_beam(g);
        g.f.put16(R + 176, 256);
        g.f.put16(R + 170, 256);
        // The right limit is 256 + 128 = 384 pixels. The origin at 365 is inside, and the first
        // step of 20 lands at 385, just outside.
        g.f.put32(R + 124, 0x1800000 - (19 << 16));
        g.f.put32(R + 128, 0x30000);
        g.run(BEAM);
        EXPECT_EQ(g.f.get32(R + 128), 0x30000u) << "the origin restored";
        EXPECT_EQ(g.f.get32(R + 124), 0x1800000u - (19 << 16));
        EXPECT_TRUE(g.boxes.empty());
        bool length_args = false;
        for (const call_rec &c : g.f.calls)
            if (c.addr == k0::F_060115A6) length_args = c.r[4] == (20u << 16) && c.r[5] == 0;
        EXPECT_TRUE(length_args);
        EXPECT_EQ(g.draws.size(), 1u);
    }
    {
        SCOPED_TRACE("a spark on a draw of 0, unpaused");
        rig g;
        running_beam(g);
        // Half the scale halves the step, so the first point lies 10 pixels out instead of 20. The
        // age goes from 20 to 21, which is odd, so no splash request joins the spark's.
        g.f.put16(R + 164, 0x80);
        g.f.put8(R + 187, 1);
        g.f.put32(R + 120, 0);  // the first step is past the floor
        // The draws in order: the spark test, the sideways offset, the height offset and the frame
        // choice. 0x10 counts as 0 although bit 4 is set. The offsets use the low five bits, so
        // 0x25 gives 5 and 0x0E gives 14.
        g.f.random_script({0x12345610, 0x12345625, 0x1234560E, 0x12345602});
        g.run(BEAM);
        ASSERT_EQ(g.requests.size(), 1u);
        const std::vector<uint8_t> &q = g.requests[0];
        // 0x80 x (5 - 16) shifted up by 8 is 5.5 pixels to the left; the height below moves by
        // 0x80 x (14 - 16), one pixel less than 10.
        EXPECT_EQ(l(q, 4), 0x50000 + ((0x80 * (5 - 16)) << 8));
        EXPECT_EQ(l(q, 8), (10 << 16) + ((0x80 * (14 - 16)) << 8)) << "at the first step";
        EXPECT_EQ(l(q, 12), 0x60000);
        EXPECT_EQ(w(q, 42), 0x80);
        EXPECT_EQ(q[52], 4) << "an even draw";
        EXPECT_EQ(q[54], 0);
        EXPECT_EQ((uint16_t)w(q, 50), 96);
        EXPECT_EQ(q[55], 1);
        ASSERT_EQ(g.draws.size(), 1u);
        EXPECT_EQ(g.draws[0].flip, 16u);
        EXPECT_EQ(w(q, 46), 5);
        // The rig fills the request with 0xCC, so this value means the field was left as it was.
        EXPECT_EQ(l(q, 16), (int32_t)0xCCCCCCCC) << "no velocity written";
    }
    {
        SCOPED_TRACE("held: the draw still taken, no spark");
        rig g;
        running_beam(g);
        g.f.put8(k0::STORY_PAUSE, 1);
        // Each of these values would make a spark if the beam were not held. Taking them anyway
        // keeps the random sequence the same with or without a hold.
        g.f.random_script({0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10});
        g.run(BEAM);
        EXPECT_TRUE(g.requests.empty());
        EXPECT_EQ(g.f.draws(), 9) << "one draw per step reached";
        EXPECT_EQ(g.boxes.size(), 16u);
    }
}

TEST(Beam, OwnerHitCutsTheLifetime) {
    // An owner action from 96 to 159 cuts the lifetime to 8; 95 and 160 lie just outside. It is
    // only ever lowered: 9 becomes 8, but 5 stays 5.
    struct row {
        int16_t life;
        uint8_t action;
        int16_t want;
    } rows[] = {{9, 96, 8}, {20, 159, 8}, {8, 100, 8}, {20, 95, 20}, {20, 160, 20}, {5, 100, 5}};
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "lifetime " << r.life << ", owner action " << (int)r.action);
        rig g;
        running_beam(g);
        g.f.put8(k0::STORY_PAUSE, 1);
        g.f.put16(R + 180, (uint16_t)r.life);
        g.f.put8(OWNER + 86, r.action);
        no_sparks(g);
        g.run(BEAM);
        EXPECT_EQ((int16_t)g.f.get16(R + 180), r.want);
    }
}

TEST(Beam, EndStates) {
    rig g;
    g.f.put16(R + 2, 2);
    g.run(BEAM);
    EXPECT_EQ(g.f.get16(R + 2), 3u);
    EXPECT_TRUE(g.f.calls.empty());
    g.run(BEAM);
    ASSERT_EQ(g.f.calls.size(), 1u);
    EXPECT_EQ(g.f.calls[0].addr, k0::F_060093FA);
    // The return address is still the one from entry, so the handler jumps to the freeing routine
    // and that returns straight to the handler's caller.
    EXPECT_EQ(g.f.calls[0].pr, g.f.entry.pr);
}

// A glow at R of a live beam at OWNER.
void glow_of(rig &g, int16_t beam_scale) {
    g.f.put16(R + 2, 1);
    g.f.put32(R + 8, OWNER);
    g.f.put16(R + 160, 0x1850);
    // Nonzero marks the beam's record as in use. The glow looks at this and at the state after it
    // before it draws.
    g.f.put16(OWNER + 0, 3);
    g.f.put16(OWNER + 2, 1);
    g.f.put16(OWNER + 164, (uint16_t)beam_scale);
    g.f.put16(OWNER + 170, 128);
    g.f.put16(OWNER + 172, 64);
    g.f.put32(OWNER + 124, 0x10000);
    g.f.put32(OWNER + 128, 0x20000);
    g.f.put32(OWNER + 132, 0x30000);
    g.f.put16(OWNER + 38, 700);
}

TEST(BeamGlow, DrawnTwice) {
    // The beam's scale is divided by 4 first and then multiplied by 3, rounding toward zero: 0x102
    // gives 64 x 3 = 0xC0, not 193, and -5 gives -1 x 3 = -3. The width 128 x -3 / 256 is -1.5 and
    // becomes -1.
    struct row {
        int16_t beam_scale, scale, sx;
    } rows[] = {{0x100, 0xC0, 0x60}, {0x102, 0xC0, 0x60}, {-5, -3, -1}};
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "beam scale " << r.beam_scale);
        rig g;
        glow_of(g, r.beam_scale);
        g.f.put8(k0::STORY_PAUSE, 1);  // drawn also while held
        g.run(GLOW);
        EXPECT_EQ((int16_t)g.f.get16(R + 164), r.scale);
        EXPECT_EQ((int16_t)g.f.get16(R + 166), r.sx);
        EXPECT_EQ((int16_t)g.f.get16(R + 168), (int16_t)(64 * r.scale / 256));
        ASSERT_EQ(g.draws.size(), 2u);
        EXPECT_EQ(g.draws[0].flip, 0u);
        EXPECT_EQ(g.draws[1].flip, 16u);
        EXPECT_EQ(g.draws[0].frame, 71u);
        EXPECT_EQ(g.draws[0].angle, 700u);
        EXPECT_EQ(g.draws[0].word, 0x1850u);
        EXPECT_EQ(g.draws[0].x, 0x10000);
        EXPECT_EQ(g.draws[0].h, 0x20000);
        EXPECT_EQ(g.f.get32(R + 132), 0x30000u);
        // One placement serves both draws, since only the flip differs between them.
        expect_placed(g, 1);
        EXPECT_EQ(g.f.calls.back().pr, g.f.entry.pr) << "the second draw is a tail call";
    }
}

TEST(BeamGlow, SetUpAndEnd) {
    rig g;
    glow_of(g, 0x100);
    g.f.put16(R + 2, 0);
    g.f.put8(k0::STORY_PAUSE, 1);
    g.run(GLOW);
    EXPECT_TRUE(g.f.calls.empty());
    g.f.put8(k0::STORY_PAUSE, 0);
    g.f.put32(SET_87, 0x06100000);
    g.f.put32(SET_87 + 4, 0x06100100);
    g.f.fill(R + 80, R + 93, 0xEE);
    g.f.put16(R + 18, 0xEEEE);
    g.f.put32(R + 120, 0xEEEEEEEE);
    g.f.put8(R + 284, 0xEE);
    g.f.put16(R + 36, 0xEEEE);
    g.run(GLOW);
    EXPECT_EQ(g.f.get32(R + 56), 0x06100000u);
    EXPECT_EQ(g.f.get32(R + 76), 0x06100100u);
    EXPECT_EQ(g.f.get32(R + 52), 0x68000u);
    EXPECT_EQ(g.f.get16(R + 18), 1u);
    // Stays at -1 after a full frame: unlike the beam, the glow does not count its age here.
    EXPECT_EQ(g.f.get16(R + 84), 0xFFFFu);
    EXPECT_EQ(g.f.get_bytes(R + 86, 3), (std::vector<uint8_t>{2, 0, 0}));
    EXPECT_EQ(g.f.get8(R + 92), 8u);
    EXPECT_EQ(g.f.get32(R + 120), 0u);
    EXPECT_EQ(g.f.get8(R + 284), 0u);
    ASSERT_EQ(g.draws.size(), 2u);
    EXPECT_EQ(g.draws[0].flip, 0u);
    ASSERT_EQ(g.count(k0::F_06005C82), 1);
    EXPECT_EQ(g.f.calls[0].r[4], R + 16);
    EXPECT_EQ(g.f.get16(R + 2), 1u);
    EXPECT_EQ(g.draws.size(), 2u) << "drawn in its set-up frame";
    EXPECT_EQ(g.f.get16(R + 24), 71u);
    EXPECT_EQ(g.f.get16(R + 170), 128u) << "the beam's envelope over its own 256";

    // State 2 in the beam's record ends the glow. It passes through its own state 2 to 3 in one
    // run, without a draw.
    g.f.put16(OWNER + 2, 2);
    g.run(GLOW);
    EXPECT_EQ(g.f.get16(R + 2), 3u) << "ended and at once in state 3";
    EXPECT_TRUE(g.draws.empty());
    g.run(GLOW);
    EXPECT_EQ(g.f.get16(R + 2), 3u) << "the ended beam turns it back to 2, then 3";
    EXPECT_TRUE(g.f.calls.empty());
    g.f.put16(OWNER + 2, 0);
    g.f.put16(OWNER + 0, 0);
    g.run(GLOW);
    EXPECT_EQ(g.f.get16(R + 2), 3u) << "a freed beam the same";
    // The beam's state is 0 by now, so with this word nonzero again neither reason to end holds.
    // State 3 is no longer turned back and reaches the freeing call.
    g.f.put16(OWNER + 0, 3);
    g.run(GLOW);
    ASSERT_EQ(g.f.calls.size(), 1u);
    EXPECT_EQ(g.f.calls[0].addr, k0::F_060093FA) << "freed once the record holds a live task";
    EXPECT_EQ(g.f.calls[0].r[4], R);
}

}  // namespace
