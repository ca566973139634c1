// Line effects run from GAME.BIN's table: the single line, the zig-zag bolt and the wandering arc, with
// the perspective, the trigonometry, the vector length and the kernel's line command stubbed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// The request block as the tests fill it: first point at +0 and second or target point at +12,
// each three words for X, Y and Z, then the colour halfword at +24, the bound at +26 and, for the
// bolt, the segment count at +28.
constexpr uint32_t REQ = GT_SCRATCH;
// Camera X, Y and Z are read at +388, +392 and +396. X and Y are subtracted from a point, while Z
// is added to give the depth.
constexpr uint32_t CAMERA = 0x060976FC;
constexpr uint32_t LINE = 0x0600A9C0, PERSPECTIVE = 0x06091C34;

// One captured line command. In the bolt's table of wanted segments only the coordinates count, so
// the first four members are left at 0 there and are not compared.
struct drawn {
    uint32_t priority, mode, colour, word;
    int16_t x0, y0, x1, y1;
    uint32_t pr = 0;  // the return point of the line command's call
};

// Runs the guest code with stubs that log into this object. The stubs capture `this`, so a copy or
// a moved object would still record into the old one; each case builds its own in place.
struct lines {
    guest_fixture f{&game_module};
    std::vector<drawn> out;
    std::vector<uint32_t> script;
    size_t next = 0;
    lines() {
        // Perspective: the whole pixels of the value plus the depth, so both show in the coordinates.
        f.stub(PERSPECTIVE, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[4] >> 16) + c.r[5]; });
        // The coordinates are copied out of guest memory during the call, so later writes to the
        // block behind R7 cannot change what was recorded.
        f.stub(LINE, [this](sh2_ctx &c) {
            // Filled by position, in the order of the struct's members. The fifth argument is read
            // from the top of the stack, since the calling convention passes only four in R4 to
            // R7.
            drawn d{c.r[4],
                    c.r[5],
                    c.r[6],
                    f.get32(c.r[15]),
                    (int16_t)f.get16(c.r[7]),
                    (int16_t)f.get16(c.r[7] + 2),
                    (int16_t)f.get16(c.r[7] + 4),
                    (int16_t)f.get16(c.r[7] + 6),
                    c.pr};
            out.push_back(d);
        });
        // Absolute value. Subtracting in unsigned arithmetic keeps 0x80000000 defined on the host;
        // it comes back unchanged.
        f.stub(0x0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Unsigned remainder of R1 by R0. A divisor of 0 gives 0, which the rows with a zero
        // length bound and the arcs without jitter depend on.
        f.stub(0x0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        // The length is a plain sum instead of a square root, so the distances in the tests can be
        // added up by hand.
        f.stub(0x060115A6, [](sh2_ctx &c) { c.r[0] = c.r[4] + c.r[5]; });
        // Random draws come from the script in order. A draw past its end fails the test and
        // leaves R0 as it was; unused entries show up only where a test compares `next` with the
        // expected count.
        f.stub(0x06012336, [this](sh2_ctx &c) {
            if (next < script.size())
                c.r[0] = script[next++];
            else
                ADD_FAILURE() << "draw " << next + 1 << " beyond the script";
        });
        // Wide limits of -0x10000000 and 0x10000000, so the small X values of the tests stay
        // between them.
        f.put32(CAMERA + 408, 0xF0000000);
        f.put32(CAMERA + 412, 0x10000000);
    }
    void point(uint32_t at, uint32_t x, uint32_t y, uint32_t z) {
        f.put32(at, x);
        f.put32(at + 4, y);
        f.put32(at + 8, z);
    }
    // Collects one register from each call to an address, in call order. The values are those on
    // entry: for the remainder routine R0 is still the divisor, although the stub then overwrites
    // it with the result.
    std::vector<uint32_t> calls_to(uint32_t addr, int reg) const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr == addr) v.push_back(k.r[reg]);
        return v;
    }
};

// Worked through for the first point: depth 3 + 1 = 4, X 16 - 8 = 8 plus 4 gives 160 + 12 = 172,
// and Y -32 + 16 = -16 plus 4 gives 112 - 12 = 100. The second point has depth 6.
TEST(SingleLine, ProjectedWithTheCamera) {
    lines s;
    s.f.put32(CAMERA + 388, 0x00080000);
    s.f.put32(CAMERA + 392, 0xFFF00000);
    s.f.put32(CAMERA + 396, 0x00010000);
    s.point(REQ, 0x00100000, 0xFFE00000, 0x00030000);
    s.point(REQ + 12, 0x00500000, 0x00000000, 0x00050000);
    s.f.put16(REQ + 24, 0x8123);
    s.f.c.r[4] = REQ;
    s.f.run(0x0606FDA0);
    // Two calls for each end at that end's own depth, then a fifth for the priority at the first
    // point's depth plus 400.
    EXPECT_EQ(s.calls_to(PERSPECTIVE, 5), (std::vector<uint32_t>{4, 4, 6, 6, 404}));
    ASSERT_EQ(s.out.size(), 1u);
    const drawn &d = s.out[0];
    EXPECT_EQ(d.x0, 172);
    EXPECT_EQ(d.y0, 100);
    EXPECT_EQ(d.x1, 238);
    EXPECT_EQ(d.y1, 134);
    // 512 is the whole part of the value passed in that fifth call; the perspective stub adds the
    // depth of 404 to it.
    EXPECT_EQ(d.priority, 512u + 404);
    EXPECT_EQ(d.mode, 192u);
    // The colour halfword reaches R6 sign-extended, so 0x8123 arrives with its upper half set.
    EXPECT_EQ(gt_hex(d.colour), gt_hex(0xFFFF8123u));
    EXPECT_EQ(d.word, 0u);
    s.f.expect_ram_only({});
}

// X 0x7F000000 lies far beyond the limit of 0x10000000 set in the constructor, yet the line is
// issued: the single line has no region test, unlike the bolt and the arc.
TEST(SingleLine, DrawnFarOutside) {
    lines s;
    s.point(REQ, 0x7F000000, 0x10000000, 0x7F000000);
    s.f.c.r[4] = REQ;
    s.f.run(0x0606FDA0);
    EXPECT_EQ(s.out.size(), 1u);
}

// Each segment turns both angles by 0x40 plus a draw, downwards on the first segment, upwards on
// the second and so on, modulo 0x400. In the third row 0x1234 is cut to 0x234, and 0x234 - 0x50 =
// 0x1E4; the next draw of 6 gives 0x1E4 + 0x46 = 0x22A. The second angle goes the same way: 0x278
// - 0xBF = 0x1B9, then 0x1F9.
TEST(Bolt, AnglesStepsAndTheRegion) {
    // Sine 16 for every angle; cosine -16 for even angles and 8 for odd ones.
    struct {
        const char *name;
        // Both are stored as halfwords. The count is signed, so -1 draws no segment instead of
        // 65535.
        int16_t count, bound;
        uint32_t start_y;
        // Two start angles, then three draws for each segment: the two turns and the length. A
        // step that leaves the region has already used its three, so that row takes 2 + 3 + 3
        // draws for one segment and stops well short of its count of 5.
        std::vector<uint32_t> randoms;
        std::vector<uint32_t> sines, cosines;  // R4 of the calls
        std::vector<drawn> want;               // the coordinates of the segments
    } rows[] = {
        {"no segments: two draws", 0, 0x2000, 0xFFFB0000, {1, 2}, {}, {}, {}},
        {"negative count: two draws", -1, 0x2000, 0xFFFB0000, {1, 2}, {}, {}, {}},
        {"the second step leaves the region",
         5,
         0x2000,
         0xFFFB0000,
         {0x1234, 0x5678, 0x10, 0x7F, 0x3000, 0x06, 0x00, 0x1000},
         {0x1E4, 0x22A},
         {0x1E4, 0x1B9, 0x22A, 0x1F9},
         {{0, 0, 0, 0, 176, 107, 182, 113}}},
        {"two segments, each from the last point",
         2,
         0x2000,
         0xFFF00000,
         {0, 1, 0, 0, 0x1000, 0, 0, 0x1000},
         {0x3C0, 0x000},
         {0x3C0, 0x3C1, 0x000, 0x001},
         {{0, 0, 0, 0, 176, 96, 182, 102}, {0, 0, 0, 0, 182, 102, 188, 108}}},
        {"a start outside the region is not tested",
         1,
         0x2000,
         0x00010000,
         {1, 0, 0, 0, 0x1000},
         {0x3C1},
         {0x3C1, 0x3C0},
         {{0, 0, 0, 0, 176, 113, 176, 107}}},
        {"length bound 0: zero-length segments",
         3,
         0,
         0xFFFB0000,
         {0x10, 0, 0, 0, 9, 0, 0, 9, 0, 0, 9},
         {0x3D0, 0x010, 0x3D0},
         {0x3D0, 0x3C0, 0x010, 0x000, 0x3D0, 0x3C0},
         {{0, 0, 0, 0, 176, 107, 176, 107},
          {0, 0, 0, 0, 176, 107, 176, 107},
          {0, 0, 0, 0, 176, 107, 176, 107}}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        lines s;
        s.script = r.randoms;
        s.f.stub(0x06009764, [](sh2_ctx &c) { c.r[0] = 16; });
        // Telling odd from even angles makes a swap of the two angles visible in the coordinates.
        s.f.stub(0x06009772, [](sh2_ctx &c) { c.r[0] = (c.r[4] & 1) ? 8u : 0xFFFFFFF0u; });
        s.point(REQ, 0x00100000, r.start_y, 0);
        s.f.put16(REQ + 26, (uint16_t)r.bound);
        s.f.put16(REQ + 28, (uint16_t)r.count);
        s.f.put16(REQ + 24, 7);
        s.f.c.r[4] = REQ;
        s.f.run(0x0606F748);
        // Together with the stub's failure on a missing draw this pins the number of draws
        // exactly.
        EXPECT_EQ(s.next, r.randoms.size());
        EXPECT_EQ(s.calls_to(0x06009764, 4), r.sines);
        EXPECT_EQ(s.calls_to(0x06009772, 4), r.cosines);
        // Stops the case on a wrong count, as the loop below indexes both lists.
        ASSERT_EQ(s.out.size(), r.want.size());
        for (size_t k = 0; k < r.want.size(); ++k) {
            SCOPED_TRACE("segment " + std::to_string(k));
            const drawn &d = s.out[k];
            EXPECT_EQ(d.mode, 192u);
            EXPECT_EQ(d.colour, 7u);
            EXPECT_EQ(d.word, 0u);
            EXPECT_EQ(d.x0, r.want[k].x0);
            EXPECT_EQ(d.y0, r.want[k].y0);
            EXPECT_EQ(d.x1, r.want[k].x1);
            EXPECT_EQ(d.y1, r.want[k].y1);
            EXPECT_EQ(gt_hex(d.pr), gt_hex(s.out[0].pr)) << "one call site for every segment";
        }
    }
}

// These entries lie past the point where the normal entry settles on mode 192, so the value the
// caller left in R3 becomes the draw mode. Each entry pushes only the registers still missing, yet
// the common exit pops all seven.
TEST(Bolt, ChainEntriesKeepTheGivenDrawMode) {
    // Entry 0606F74E + 2k (k = 0..6, the body last) is entered with R14 down to R(14 - k) pushed.
    for (uint32_t k = 0; k < 7; ++k) {
        const uint32_t entry = 0x0606F74E + 2 * k;
        SCOPED_TRACE(gt_hex(entry));
        lines s;
        // Two start angles and three draws for the single segment.
        s.script = {0, 0, 0, 0, 0};
        s.f.stub(0x06009764, [](sh2_ctx &c) { c.r[0] = 0; });
        s.f.stub(0x06009772, [](sh2_ctx &c) { c.r[0] = 0; });
        s.point(REQ, 0, 0xFFFF0000, 0);
        s.f.put16(REQ + 28, 1);
        const uint32_t top = s.f.c.r[15];
        // Stands in for the pushes that the chosen entry skips, R14 first. The marked values must
        // come back out in the registers at the exit.
        for (uint32_t j = 0; j <= k; ++j) s.f.push_arg(0x2000u + j);
        s.f.c.r[0] = 32;
        s.f.c.r[3] = 0x1234;
        s.f.c.r[4] = REQ;
        s.f.run_raw(entry);
        ASSERT_EQ(s.out.size(), 1u);
        EXPECT_EQ(s.out[0].mode, 0x1234u);
        // The words pushed here are popped by the routine itself, so the stack ends where it stood
        // before them.
        EXPECT_EQ(gt_hex(s.f.c.r[15]), gt_hex(top));
        for (uint32_t j = 0; j < 7; ++j) {
            // For k = 2, R14, R13 and R12 return as 0x2000, 0x2001 and 0x2002, while R11 to R8
            // were saved by the routine and keep their canaries.
            const uint32_t want = j <= k ? 0x2000u + j : GT_CANARY + 14 - j;
            EXPECT_EQ(gt_hex(s.f.c.r[14 - j]), gt_hex(want)) << "R" << 14 - j;
        }
    }
}

// The first three draws are the start speeds, each the remainder by 0xC0000 less 0x60000, so a
// draw of 0x60000 means standing still. The fourth is the first countdown, a remainder by the
// bound at +26. Each segment then draws a new countdown and three jitters.
TEST(Arc, ArrivalSteeringSegmentsAndJitter) {
    {
        SCOPED_TRACE("at the target after the first move: four draws, nothing drawn");
        lines s;
        s.script = {0x60000, 0x60000, 0x60000, 5};
        s.point(REQ, 0x00100000, 0xFFF00000, 0);
        s.point(REQ + 12, 0x00100000, 0xFFF00000, 0);
        s.f.put16(REQ + 26, 3);
        s.f.c.r[4] = REQ;
        s.f.run(0x0606F9C2);
        EXPECT_EQ(s.next, 4u);
        EXPECT_TRUE(s.out.empty());
    }
    {
        SCOPED_TRACE("bound 1: a segment every step, no jitter; 0x5FFFF is pushed up to 0x67FFF");
        lines s;
        // 0xBFFFF - 0x60000 gives an X speed of 0x5FFFF. X is then 0x5FFFF after one step and
        // 0x5FFFF + 0x67FFF = 0xC7FFE after two, which show as 5 and 12 pixels.
        s.script = {0xBFFFF, 0x60000, 0x60000, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        s.point(REQ, 0, 0xFFF00000, 0xFF010000);
        s.point(REQ + 12, 0x02000000, 0xFFF00000, 0xFF010000);
        s.f.put16(REQ + 24, 3);
        s.f.put16(REQ + 26, 1);
        s.f.c.r[4] = REQ;
        s.f.run(0x0606F9C2);
        EXPECT_EQ(s.next, 12u);
        ASSERT_EQ(s.out.size(), 2u);
        // Depth (0xFF010000 + 0) >> 16 = -255; the second step's -0xFF8000 rounds down to -256.
        EXPECT_EQ(s.out[0].x0, 160 - 255);
        EXPECT_EQ(s.out[0].y0, 112 - 16 - 255);
        EXPECT_EQ(s.out[0].x1, 160 + 5 - 255);
        EXPECT_EQ(s.out[0].y1, 112 - 16 - 255);
        EXPECT_EQ(s.out[1].x0, 160 + 5 - 255);
        EXPECT_EQ(s.out[1].x1, 160 + 12 - 256);
        EXPECT_EQ(s.out[1].y1, 112 - 17 - 256);
        // The depth of -255 plus 400 is 145, the same rule as for the single line.
        EXPECT_EQ(s.out[0].priority, 512u + 145);
        EXPECT_EQ(s.out[0].colour, 3u);
        for (const drawn &d : s.out) {
            EXPECT_EQ(d.mode, 192u);
            EXPECT_EQ(d.word, 0u);
            EXPECT_EQ(gt_hex(d.pr), gt_hex(s.out[0].pr));
        }
        // Four draws at the start and four for each of the two segments. A remainder by a bound of
        // 1 is 0, and a countdown of 0 makes the jitter range 0 as well.
        EXPECT_EQ(s.calls_to(0x0601B86C, 0),
                  (std::vector<uint32_t>{0xC0000, 0xC0000, 0xC0000, 1, 1, 0, 0, 0, 1, 0, 0, 0}));
    }
    {
        SCOPED_TRACE("bound 2: the countdown, the jitter, then out of the region");
        lines s;
        // The new countdown is 3 % 2 = 1, which opens a jitter range of 0x40000 centred on 0. The
        // draws 0x10000, 0x30000 and 0 become -0x10000, 0x10000 and -0x20000 on X, Y and Z.
        s.script = {0xBFFFF, 0x60000, 0x60000, 1, 3, 0x10000, 0x30000, 0};
        s.point(REQ, 0, 0xFFF00000, 0xFF010000);
        s.point(REQ + 12, 0x02000000, 0xFFF00000, 0xFF010000);
        s.f.put16(REQ + 26, 2);
        s.f.c.r[4] = REQ;
        s.f.run(0x0606F9C2);
        EXPECT_EQ(s.next, 8u);
        ASSERT_EQ(s.out.size(), 1u);
        EXPECT_EQ(s.out[0].x1, 160 + 4 - 257);  // the jitter took the depth to -0x1010000
        EXPECT_EQ(s.out[0].y1, 112 - 15 - 257);
        EXPECT_EQ(s.calls_to(0x0601B86C, 0),
                  (std::vector<uint32_t>{0xC0000, 0xC0000, 0xC0000, 2, 2, 0x40000, 0x40000, 0x40000}));
    }
    {
        SCOPED_TRACE("bound 2: a new countdown of 0 gives no jitter");
        lines s;
        s.script = {0xBFFFF, 0x60000, 0x60000, 1, 2, 0x10000, 0x30000, 0};
        // The depth starts at -0xFF8001, so the drop of 0x8000 in the second step takes it to
        // -0x1000001 and ends the arc after one segment.
        s.point(REQ, 0, 0xFFF00000, 0xFF007FFF);
        s.point(REQ + 12, 0x02000000, 0xFFF00000, 0xFF007FFF);
        s.f.put16(REQ + 26, 2);
        s.f.c.r[4] = REQ;
        s.f.run(0x0606F9C2);
        EXPECT_EQ(s.next, 8u);
        ASSERT_EQ(s.out.size(), 1u);
        EXPECT_EQ(s.out[0].x1, 160 + 5 - 256);
        EXPECT_EQ(s.out[0].y1, 112 - 16 - 256);
        EXPECT_EQ(s.calls_to(0x0601B86C, 0),
                  (std::vector<uint32_t>{0xC0000, 0xC0000, 0xC0000, 2, 2, 0, 0, 0}));
    }
}

TEST(Arc, ArrivalNeedsEveryAxis) {
    // The same X as the target but 0x400000 above it: no arrival, one segment, then out of the region.
    lines s;
    // Eight draws are four at the start and four for one segment; an arrival at the first step
    // would have stopped after four.
    s.script = {0x60000, 0x60000, 0x60000, 0, 0, 0, 0, 0};
    s.point(REQ, 0x00800000, 0xFFC00000, 0xFF007FFF);
    s.point(REQ + 12, 0x00800000, 0xFF800000, 0xFF007FFF);
    s.f.put16(REQ + 26, 1);
    s.f.c.r[4] = REQ;
    s.f.run(0x0606F9C2);
    EXPECT_EQ(s.next, 8u);
    EXPECT_EQ(s.out.size(), 1u);
}

TEST(Arc, DistanceAndAim) {
    // dX = -0x700000, dY = 0x400000, dZ = 0: the distance |len(len(|dX|, |dY|), |dZ|)| with a length
    // stub of R4 + R5 is 0xB00000 and the aim a quarter of it before the target (start speeds of 0):
    // X 0x540000, which the start lies below, so the X speed gains 0x8000.
    lines s;
    s.script = {0x60000, 0x60000, 0x60000, 0, 0, 0, 0, 0};
    s.point(REQ, 0x00100000, 0xFFC00000, 0xFF007FFF);
    s.point(REQ + 12, 0x00800000, 0xFF800000, 0xFF007FFF);
    s.f.put16(REQ + 26, 1);
    s.f.c.r[4] = REQ;
    s.f.run(0x0606F9C2);
    std::vector<std::pair<uint32_t, uint32_t>> first;
    // Only the first six absolute-value and length calls are kept. For the length the second
    // operand is noted, which shows the axis being added; the running sum in its first operand
    // appears in the last absolute value.
    for (auto &k : s.f.calls)
        if (k.addr == 0x0601BBBC || k.addr == 0x060115A6)
            if (first.size() < 6) first.push_back({k.addr, k.addr == 0x060115A6 ? k.r[5] : k.r[4]});
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x0601BBBC, 0xFF900000}, {0x0601BBBC, 0x00400000}, {0x060115A6, 0x00400000},
        {0x0601BBBC, 0},          {0x060115A6, 0},          {0x0601BBBC, 0x00B00000}};
    EXPECT_EQ(first, want);
    ASSERT_EQ(s.out.size(), 1u);
    // The first step moves nothing and draws the still point; the second moves X by 0x8000.
    EXPECT_EQ(s.out[0].x0, s.out[0].x1);
    // X has moved from 0x100000 to 0x108000, so its difference from the target is -0x6F8000. Using
    // `at` reports a missing call instead of reading past the list.
    EXPECT_EQ(gt_hex(s.calls_to(0x0601BBBC, 4).at(9)), gt_hex(0xFF908000u))
        << "the arrival test of the second step";
}

}  // namespace
