// The two column effects: the timed column's 408-frame script with its arcs, the countdown column's
// flicker and shrink, the launched model object and the screen test.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Steps two column effects frame by frame and checks their size, pattern, arcs, launched object,
// drawing and end. One follows a fixed script driven by the timer at +84, the other a countdown at
// +180 that the test supplies. The fixture stubs arithmetic, projection, allocation and drawing,
// checks their arguments and records what happened, so a test only sets fields, runs the entry and
// reads the object back. The set-up call already runs a frame, and a hold freezes the script while
// drawing goes on.
constexpr uint32_t C = 0x060C1000, M = 0x060C4000;

// The members up to sine are inputs the stubs hand to the guest code, and the rest are records of
// what it did. Starting in state 0 goes through the set-up; starting in state 1 skips it, so
// fields the set-up would reset can be given values.
struct column {
    guest_fixture f{&game_module};
    uint32_t entry;
    int16_t sx = 100, sy = 100;
    uint32_t alloc = M;
    int16_t sine = 0;
    int arcs = 0, draws = 0;
    std::vector<int32_t> launches;  // the timer at each launch
    std::vector<uint32_t> sine_angles, clears;
    column(uint32_t e, uint16_t state = 0) : entry(e) {
        f.put16(C, 2);
        f.put16(C + 2, state);
        // The scale is in 8.8 fixed point, so 0x100 is 1.0.
        f.put16(C + 164, 0x100);
        f.put16(C + 160, 0x1850);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_06009764, [this](sh2_ctx &c) {
            sine_angles.push_back(c.r[4]);
            c.r[0] = (uint32_t)(int32_t)sine;
        });
        // Overwriting R4 to R6 shows whether the column reloads its arguments after the call
        // instead of relying on what was in them.
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], game::EFFECT_REQUEST);
            ++arcs;
            c.r[4] = c.r[5] = c.r[6] = 0xDEAD0000u;  // callees may change the argument registers
        });
        // The size in bytes goes in and a block count comes out; the allocator stub below expects
        // this 3, which ties the two calls together.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            c.r[0] = 3;
            c.r[4] = 0xDEAD0000u;
        });
        // Checks the request and returns alloc, so a test can set that to 0 to play a failed
        // allocation. The timer is read during the call, before the frame advances it.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607C074));
            launches.push_back((int16_t)f.get16(C + 84));
            c.r[0] = alloc;
        });
        // These stubs note the address and write nothing, so zeros found later in the new object
        // were stored by the column itself.
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            f.stub(a, [this](sh2_ctx &c) { clears.push_back(c.r[4]); });
        // Takes the place of the projection and writes the chosen screen point to +28 and +30,
        // where the screen test reads it.
        f.stub(game::F_0606D2BC, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], C + 16);
            EXPECT_EQ(c.r[5], C + 120);
            EXPECT_EQ(c.r[6], C + 76);
            f.put16(C + 28, (uint16_t)sx);
            f.put16(C + 30, (uint16_t)sy);
        });
        f.stub(k0::F_0600FC9C, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], C + 16);
            ++draws;
        });
        f.stub(k0::F_06005C82);
        f.stub(k0::F_060093FA);
    }
    // The recorded calls start afresh with each run, while the counters and lists of the fixture
    // add up over the runs.
    void run() {
        f.calls.clear();
        f.c.r[4] = C;
        f.run(entry);
    }
    int16_t s16(uint32_t o) const { return (int16_t)f.get16(C + o); }
};

TEST(TimedColumn, Script) {
    column k(game::F_0607794C);
    struct seen {
        int16_t w, h, pattern;
    };
    std::vector<seen> after;  // after the call that ran timer value t
    std::vector<int> drawn_at;
    // The run goes two calls past the script's last timer value to reach the freeing: 408 sets
    // state 2, the next call sets state 3 and the one after that frees the object.
    for (int t = 0; t <= 410; ++t) {
        const int before = k.draws;
        const uint16_t state = k.f.get16(C + 2);
        k.run();
        // The size is kept only while the object is in state 0 or 1 on entry, which gives 409
        // entries for timer values 0 to 408, so the index equals the timer.
        if (state <= 1) after.push_back({k.s16(170), k.s16(172), k.s16(24)});
        if (k.draws > before) drawn_at.push_back(t);
    }
    ASSERT_EQ(after.size(), 409u);
    struct want {
        int t;
        // The rows sit at the edges of the phases. From 128 both sizes grow by 32 a frame,
        // reaching 256 after eight frames. From 184 the width shrinks by 32 while the height grows
        // by 256. From 192 pattern 70 widens by 64 a frame, and from 376 it narrows by 16 until it
        // is 0 at 391.
        int16_t w, h, pattern;
    } wants[] = {
        {0, 0, 0, 0},           {127, 0, 0, 0},         {128, 32, 32, 91},           {135, 256, 256, 91},
        {183, 256, 256, 91},    {184, 224, 512, 91},    {191, 0, 256 + 8 * 256, 91}, {192, 64, 0x2000, 70},
        {195, 256, 0x2000, 70}, {375, 256, 0x2000, 70}, {376, 240, 0x2000, 70},      {391, 0, 0x2000, 70},
        {408, 0, 0x2000, 70},
    };
    for (const want &w : wants) {
        SCOPED_TRACE(w.t);
        EXPECT_EQ(after[w.t].w, w.w);
        EXPECT_EQ(after[w.t].h, w.h);
        EXPECT_EQ(after[w.t].pattern, w.pattern);
    }
    // The 192 arcs equal the number of frames before pattern 70 appears at 192.
    EXPECT_EQ(k.arcs, 192);
    EXPECT_EQ(k.launches, std::vector<int32_t>{184});
    EXPECT_EQ(drawn_at.size(), 408u) << "frames 0 to 407";
    EXPECT_EQ(drawn_at.back(), 407);
    EXPECT_EQ(k.f.calls.back().addr, k0::F_060093FA) << "ended at 408, 3 next, freed after";
    EXPECT_EQ(k.f.calls.back().r[4], C);
}

TEST(TimedColumn, ArcPointsAndPhase) {
    column k(game::F_0607794C, 1);
    // The phase at +148 moves by 8 a frame and wraps at 64, and the sine is asked for at 8 times
    // the phase. Starting at 60 the phases are 60, 4 and 12, the angles 480, 32 and 96, and 20 is
    // left for the next frame.
    k.f.put32(C + 148, 60);
    k.f.put32(C + 124, 0x01000000);
    k.f.put32(C + 128, 0x00200000);
    k.f.put32(C + 132, 0x00300000);
    k.f.put16(C + 164, 0x80);
    k.f.put16(C + 160, 0x1230);
    // Rounding down would give -2 here, so this value tells the two kinds of division apart.
    k.sine = -1000;  // / 512 toward zero: -1
    k.run();
    const uint32_t q = game::EFFECT_REQUEST;
    // 28 units at scale 0x80, which is 0.5, make 14 units, or 0xE0000 in 16.16.
    EXPECT_EQ(gt_hex(k.f.get32(q + 0)), gt_hex(0x01000000u + ((0x80u * 28u) << 8)));
    EXPECT_EQ(k.f.get32(q + 12), k.f.get32(q + 0));
    EXPECT_EQ(k.f.get32(q + 4), 0x00200000u);
    EXPECT_EQ(k.f.get32(q + 16), 0x00200000u);
    // The two end points share X and Y and lie half a unit to either side of the column in Z,
    // which is one unit at scale 0.5.
    EXPECT_EQ(gt_hex(k.f.get32(q + 8)), gt_hex(0x00300000u + (0x80u << 8)));
    EXPECT_EQ(gt_hex(k.f.get32(q + 20)), gt_hex(0x00300000u - (0x80u << 8)));
    EXPECT_EQ(k.f.get16(q + 24), 0x1232u);
    EXPECT_EQ(k.f.get16(q + 26), 6u);
    k.run();
    k.run();
    EXPECT_EQ(k.sine_angles, (std::vector<uint32_t>{480, 32, 96})) << "phases 60, 4, 12";
    EXPECT_EQ(k.f.get32(C + 148), 20u);
}

TEST(TimedColumn, HoldStopsTheScriptNotTheDrawing) {
    column k(game::F_0607794C, 1);
    // Timer 100 lies in the part of the script that makes arcs, so an arc during the hold would be
    // counted, and the first run after it must make exactly one.
    k.f.put16(C + 84, 100);
    k.f.put8(k0::STORY_PAUSE, 1);
    for (int i = 0; i < 50; ++i) k.run();
    EXPECT_EQ(k.f.get16(C + 84), 100u);
    EXPECT_EQ(k.arcs, 0);
    EXPECT_EQ(k.draws, 50);
    k.f.put8(k0::STORY_PAUSE, 0);
    k.run();
    EXPECT_EQ(k.f.get16(C + 84), 101u);
    EXPECT_EQ(k.arcs, 1);
}

TEST(ColumnEffects, SetUp) {
    struct row {
        uint32_t entry;
        uint16_t pattern, height, width;
    } rows[] = {{game::F_0607794C, 0, 0, 0}, {game::F_06077D06, 70, 0x2000, 32}};
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        column k(r.entry, 0);
        // The fill makes stale memory visible: a field the set-up must clear or store would
        // otherwise pass by being zero from the start.
        k.f.fill(C + 16, C + 124, 0xEE);
        k.f.fill(C + 170, C + 174, 0xEE);
        k.f.fill(C + 188, C + 190, 0xEE);
        k.f.put16(C + 164, 0x100);
        k.f.put16(C + 160, 0x1850);
        // A count of 100 keeps the countdown column away from its launch and its end in this first
        // frame.
        k.f.put16(C + 180, 100);
        k.f.put32(game::EFFECT_SET_1, 0x06222220);
        k.f.put32(game::EFFECT_SET_1 + 4, 0x06222224);
        k.run();
        ASSERT_FALSE(k.f.calls.empty());
        EXPECT_EQ(gt_hex(k.f.calls[0].addr), gt_hex(k0::F_06005C82));
        EXPECT_EQ(k.f.calls[0].r[4], C + 16);
        EXPECT_EQ(k.f.get16(C + 2), 1u);
        EXPECT_EQ(gt_hex(k.f.get32(C + 56)), gt_hex(0x06222220));
        EXPECT_EQ(gt_hex(k.f.get32(C + 52)), gt_hex(0x68000));
        EXPECT_EQ(gt_hex(k.f.get32(C + 76)), gt_hex(0x06222224));
        EXPECT_EQ(k.f.get16(C + 24), r.pattern);
        EXPECT_EQ(k.f.get16(C + 50), 0x1850u);
        EXPECT_EQ(k.f.get16(C + 84), 1u) << "the set-up call runs the frame";
        for (uint32_t o : {87u, 88u, 89u, 92u, 188u, 189u}) EXPECT_EQ(k.f.get8(C + o), 0u) << o;
        // The first frame has already been applied, so the countdown column shows a width of 32
        // here and not 0.
        EXPECT_EQ(k.f.get16(C + 170), r.width);
        EXPECT_EQ(k.f.get16(C + 172), r.height);
        EXPECT_EQ(k.f.get32(C + 120), 0u);
        EXPECT_EQ(k.draws, 1);
    }
}

TEST(ColumnEffects, HoldAndScales) {
    for (uint32_t entry : {game::F_0607794C, game::F_06077D06}) {
        SCOPED_TRACE(gt_hex(entry));
        {
            SCOPED_TRACE("set-up waits for the hold");
            column k(entry, 0);
            k.f.put8(k0::STORY_PAUSE, 1);
            k.run();
            EXPECT_TRUE(k.f.calls.empty());
            // State 0 is kept and nothing is written, so the whole set-up is put off until the
            // hold ends.
            k.f.expect_ram_only({});
        }
        {
            SCOPED_TRACE("held: scales and drawing only");
            column k(entry, 1);
            k.f.put8(k0::STORY_PAUSE, 1);
            // Timer 130 falls in the span where the timed column grows by 32 a frame, so an unheld
            // frame would change the width.
            k.f.put16(C + 84, 130);
            k.f.put16(C + 164, 0x180);
            k.f.put16(C + 170, 0x100);
            // The drawn scales are the object's scale times the size in 8.8 with the sign kept:
            // 1.5 * 1.0 gives 0x180 at +166, and 1.5 * -2.0 is -3.0, which is 0xFD00 at +168.
            k.f.put16(C + 172, 0xFE00);  // -2.0
            k.f.put16(C + 180, 20);
            k.run();
            EXPECT_EQ(k.f.get16(C + 166), 0x180u);
            EXPECT_EQ(gt_hex(k.f.get16(C + 168)), gt_hex(0xFD00u));
            EXPECT_EQ(k.f.get16(C + 84), 130u);
            EXPECT_EQ(k.f.get16(C + 170), 0x100u);
            EXPECT_EQ(k.f.get16(C + 180), 20u);
            EXPECT_EQ(k.draws, 1);
        }
    }
}

TEST(ColumnEffects, LaunchedObject) {
    struct row {
        const char *name;
        uint32_t entry;
        // The timed column launches at timer 184 and the countdown column when 15 is left, so each
        // row starts in exactly that frame.
        int16_t timer, count;
        uint16_t scale;
    } rows[] = {
        {"timed: twice the scale", game::F_0607794C, 184, 0, 0x180},
        {"countdown: the column's scale", game::F_06077D06, 20, 15, 0x180},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        column k(r.entry, 1);
        k.f.put16(C + 84, (uint16_t)r.timer);
        k.f.put16(C + 180, (uint16_t)r.count);
        k.f.put16(C + 164, r.scale);
        k.f.put32(C + 124, 0x111);
        k.f.put32(C + 128, 0x222);
        k.f.put32(C + 132, 0x333);
        k.f.put8(C + 187, 1);
        // The object is filled with 0xEE over its 320 bytes, so the fields checked below must have
        // been written by the launch.
        k.f.fill(M, M + 320, 0xEE);
        k.run();
        EXPECT_EQ(k.clears, (std::vector<uint32_t>{M, M + 76, M + 100, M + 120, M + 196}));
        EXPECT_EQ(k.f.get16(M + 182), 16u);
        EXPECT_EQ(k.f.get8(M + 186), 0u);
        EXPECT_EQ(k.f.get8(M + 263), 27u);
        EXPECT_EQ(k.f.get8(M + 108), 1u);
        EXPECT_EQ(gt_hex(k.f.get16(M + 160)), gt_hex(0x1850));
        EXPECT_EQ(k.f.get32(M + 124), 0x111u);
        EXPECT_EQ(k.f.get32(M + 128), 0x222u);
        EXPECT_EQ(k.f.get32(M + 132), 0x333u);
        for (uint32_t o = 136; o <= 152; o += 4) EXPECT_EQ(k.f.get32(M + o), 0u) << o;
        EXPECT_EQ(k.f.get32(M + 156), 32u);
        EXPECT_EQ(k.f.get8(M + 187), 1u);
        // The timed column doubles its scale for the object, 0x180 to 0x300, and the countdown
        // column passes it on unchanged.
        EXPECT_EQ(k.f.get16(M + 164), r.entry == game::F_0607794C ? 0x300u : 0x180u);
        EXPECT_EQ(k.draws, 1);
    }
    for (uint32_t entry : {game::F_0607794C, game::F_06077D06}) {
        SCOPED_TRACE("no free run: " + gt_hex(entry));
        column k(entry, 1);
        k.alloc = 0;
        k.f.put16(C + 84, 184);
        k.f.put16(C + 180, 15);
        k.f.put16(C + 170, 7);
        k.run();
        EXPECT_EQ(k.launches.size(), 1u);
        EXPECT_TRUE(k.clears.empty());
        // A failed allocation skips the filling of the object and nothing else: the timer and the
        // width advance as in a frame with a launch.
        EXPECT_EQ(k.f.get16(C + 84), 185u);
        // For the timed column 7 - 32 is -25, so the width is read as a signed value. The
        // countdown column starts its shrink from 256 whatever it had before, and 256 - 16 is 240.
        EXPECT_EQ(k.s16(170), entry == game::F_0607794C ? 7 - 32 : 240);
    }
}

TEST(CountdownColumn, Schedules) {
    struct row {
        const char *name;
        // Frame n sees the count less n - 1, so the launch comes at frame count - 14 and the end
        // at frame count: 64 launches at 50 and ends at 64. A count of 1 is already past the
        // launch, and one that starts at 0 neither launches nor ends in the frames run here.
        int16_t count;
        int frames;
        std::vector<int16_t> widths;  // after each frame
        std::vector<int> launches;    // frame numbers (from 1)
        int ended;                    // the frame that set state 2, 0 = none
    } rows[] = {
        {"16", 16, 3, {32, 240, 256}, {2}, 0},
        {"16 to its end", 16, 17, {}, {2}, 16},
        {"15: launched at once", 15, 2, {256 - 16, 256 - 16 + 32 - 16}, {1}, 0},
        {"64", 64, 65, {}, {50}, 64},
        {"1: ends at once", 1, 1, {16}, {}, 1},
        {"0: flickers on", 0, 12, {16, 48, 80, 112, 144, 176, 208, 240, 272, 240, 272, 240}, {}, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        column k(game::F_06077D06);
        k.f.put16(C + 180, (uint16_t)r.count);
        std::vector<int16_t> widths;
        std::vector<int> launches;
        int ended = 0;
        for (int i = 1; i <= r.frames; ++i) {
            const size_t n = k.launches.size();
            const int before = k.draws;
            k.run();
            widths.push_back(k.s16(170));
            if (k.launches.size() > n) launches.push_back(i);
            // Only the first frame found in state 2 is noted, because some rows run one frame past
            // the end.
            if (!ended && k.f.get16(C + 2) == 2) {
                ended = i;
                EXPECT_EQ(k.draws, before) << "the ending frame is not drawn";
            }
        }
        if (!r.widths.empty()) {
            EXPECT_EQ(widths, r.widths);
        }
        EXPECT_EQ(launches, r.launches);
        EXPECT_EQ(ended, r.ended);
        EXPECT_EQ(k.s16(172), 0x2000);
        EXPECT_EQ(k.s16(24), 70);
    }
    {
        SCOPED_TRACE("the frame counter returns from 255 to 128, the flicker goes on");
        column k(game::F_06077D06, 1);
        k.f.put16(C + 180, 0xFFFF);
        // Going back to 128 keeps the counter even where 256 would have been even, so the
        // alternation of the width by 32 does not skip a beat.
        k.f.put16(C + 84, 254);
        k.f.put16(C + 170, 256);
        std::vector<int16_t> counter, widths;
        for (int i = 0; i < 3; ++i) {
            k.run();
            counter.push_back(k.s16(84));
            widths.push_back(k.s16(170));
        }
        EXPECT_EQ(counter, (std::vector<int16_t>{255, 128, 129}));
        EXPECT_EQ(widths, (std::vector<int16_t>{288, 256, 288}));
    }
}

TEST(ColumnEffects, ScreenTest) {
    struct row {
        // With the extra width of 53 the column is drawn for X from -116 to 436, which reaches 116
        // past either side of a 320-wide screen, and Y 479 is the last one drawn.
        int16_t x, y;
        bool drawn;
    } rows[] = {
        {-100, 100, true}, {100, -100, true}, {-116, 100, true}, {-117, 100, false}, {100, -117, false},
        {436, 100, true},  {437, 100, false}, {100, 479, true},  {100, 480, false},
    };
    for (uint32_t entry : {game::F_0607794C, game::F_06077D06})
        for (const row &r : rows) {
            SCOPED_TRACE(testing::Message() << gt_hex(entry) << " " << r.x << ", " << r.y);
            column k(entry, 1);
            sh2_wide_x = 53;
            k.sx = r.x;
            k.sy = r.y;
            k.run();
            EXPECT_EQ(k.draws, r.drawn ? 1 : 0);
            // With +187 and +93 both zero no flip bit may be set; the case after the loop sets
            // both and expects both bits, 0x30.
            EXPECT_EQ(k.f.get16(C + 36), 0u);
        }
    {
        SCOPED_TRACE("flip bits from the facing and the frame");
        column k(game::F_0607794C, 1);
        k.f.put8(C + 187, 1);
        k.f.put8(C + 93, 2);
        k.run();
        EXPECT_EQ(k.f.get16(C + 36), 0x30u);
    }
}

TEST(ColumnEffects, PushChainEntries) {
    for (uint32_t entry : {game::F_06077950, game::F_06077952, game::F_06077954, game::F_06077956}) {
        SCOPED_TRACE(gt_hex(entry));
        column k(entry, 1);
        // The entries are one two-byte instruction apart in the chain of register pushes, so each
        // one finds one more register already saved: 1 at the first and 4 at the last.
        const int pre = (int)(entry - game::F_06077950) / 2 + 1;
        const uint32_t regs[] = {14, 13, 12, 11};
        // The test pushes what the skipped instructions would have saved, in the same order, with
        // the register number in the value so that it can be recognised after the pops.
        for (int i = 0; i < pre; ++i) k.f.push_arg(0x11110000u + regs[i]);
        const uint32_t top = k.f.c.r[15];
        k.f.c.r[14] = C;
        // R4 is cleared to prove that the object is taken from R14 on these entries.
        k.f.c.r[4] = 0;
        k.f.calls.clear();
        k.f.run_raw(entry);
        EXPECT_EQ(k.draws, 1);
        EXPECT_EQ(k.f.get16(C + 84), 1u);
        // R15 is above its value at entry by four bytes for each register the test pushed, and R14
        // comes back with the pushed value.
        EXPECT_EQ(k.f.c.r[15], top + 4 * pre) << "pops the whole frame";
        EXPECT_EQ(k.f.c.r[14], 0x1111000Eu);
    }
    {
        SCOPED_TRACE("freed from inside the chain: R4 from R14");
        column k(game::F_06077956, 3);
        for (uint32_t r : {14u, 13u, 12u, 11u}) k.f.push_arg(0x11110000u + r);
        k.f.c.r[14] = C;
        // The free routine needs the object in R4, which is 0 here, so it has to be loaded from
        // R14 before the registers are popped.
        k.f.c.r[4] = 0;
        k.f.run_raw(game::F_06077956);
        ASSERT_EQ(k.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(k.f.calls[0].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(k.f.calls[0].r[4], C);
    }
}

}  // namespace
