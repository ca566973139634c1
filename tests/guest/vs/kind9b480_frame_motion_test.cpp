// VS.BIN's fighter kind 9B480: the motion step (the jagged lines while not hit, the dispatch of modes
// 17..42 through the module's table of body offsets, the re-run of the check runner).
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t RUNNER = 0x0609EF50, SHARED = 0x0606A534, LINE = 0x06070ABA;

// One requested line: the record as the jagged-line routine found it.
struct line {
    uint32_t sx, sy, sz, ex, ey, ez;
    uint16_t colour, width;
};

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

void fighter(guest_fixture &f, int16_t points, int16_t size, uint8_t mode) {
    f.put16(A + act::POINTS, (uint16_t)points);
    f.put16(A + act::SCALE_Y, (uint16_t)size);
    f.put8(A + act::MOTION, mode);
    f.put32(A + act::X, 0x00123456);
    f.put32(A + act::HEIGHT, 0x00400000);
    f.put32(A + act::DEPTH, 0xFFF00000);
}

// The kernel's absolute value and unsigned remainder, as the run-time routines compute them.
void kernel_arith(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
}

void record_lines(guest_fixture &f, std::vector<line> &out) {
    f.stub(LINE, [&f, &out](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], vs::LINE_REQUEST);
        const uint32_t r = vs::LINE_REQUEST;
        out.push_back({f.get32(r), f.get32(r + 4), f.get32(r + 8), f.get32(r + 12), f.get32(r + 16),
                       f.get32(r + 20), (uint16_t)f.get16(r + 24), (uint16_t)f.get16(r + 26)});
    });
}

}  // namespace

TEST(VsKind9B480, MotionStepLines) {
    struct row {
        const char *name;
        int16_t points;
        std::initializer_list<uint32_t> randoms;
        int draws;
        std::vector<uint16_t> colours;  // one per line
    };
    const row rows[] = {
        {"being hit: no chance drawn", -1, {}, 0, {}},
        {"both chances miss", 0, {1, 31}, 2, {}},
        {"the first hits: a pair in one colour", 5, {0, 5, 1}, 3, {102, 102}},
        {"the second hits", 0, {2, 0x40, 6}, 3, {97, 97}},
        {"both hit: two pairs, two colours", 0, {32, 7, 64, 8}, 4, {98, 98, 99, 99}},
        {"the colour's remainder is unsigned", 0, {1, 0, 0xFFFFFFFFu}, 3, {100, 100}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        std::vector<line> lines;
        record_lines(f, lines);
        kernel_arith(f);
        f.stub(SHARED, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        fighter(f, r.points, 0x100, 0);
        f.random_script(r.randoms);
        f.c.r[4] = A;
        f.run(vs::F_0609EFBA);
        EXPECT_EQ(f.draws(), r.draws);
        ASSERT_EQ(lines.size(), r.colours.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].colour, r.colours[i]);
            EXPECT_EQ(lines[i].width, 4u);
        }
        EXPECT_EQ(f.calls.back().addr, SHARED);
    }
}

// The start point sits word +168 x 0x5000 above the fighter (signed); the end is the fighter.
TEST(VsKind9B480, MotionStepLinePoints) {
    struct row {
        int16_t size;
        uint32_t start_y;
    };
    const row rows[] = {{0x100, 0x00400000u - 0x00500000u}, {0, 0x00400000u}, {-2, 0x00400000u + 0xA000u}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.size);
        guest_fixture f(&vs_module);
        std::vector<line> lines;
        record_lines(f, lines);
        kernel_arith(f);
        f.stub(SHARED);
        fighter(f, 0, r.size, 0);
        f.random_script({0, 0, 0, 0});
        f.c.r[4] = A;
        f.run(vs::F_0609EFBA);
        ASSERT_EQ(lines.size(), 4u);
        for (const line &l : lines) {
            EXPECT_EQ(l.sx, 0x00123456u);
            EXPECT_EQ(l.sy, r.start_y);
            EXPECT_EQ(l.sz, 0xFFF00000u);
            EXPECT_EQ(l.ex, 0x00123456u);
            EXPECT_EQ(l.ey, 0x00400000u);
            EXPECT_EQ(l.ez, 0xFFF00000u);
        }
    }
}

// Modes 17..42 take their body from the table in the image; every body calls its routine with R4 = the
// fighter, the shared body and the modes outside the table the shared step.
TEST(VsKind9B480, MotionStepDispatch) {
    struct row {
        uint8_t mode;
        int16_t v;
        uint32_t to;
    };
    const row rows[] = {
        {17, 78, 0x0609BA12},  {18, 88, 0x0609BFF4},  {19, 98, 0x0609C058},  {20, 108, 0x0609C24C},
        {21, 118, 0x0609C9FE}, {22, 128, 0x0609CCB0}, {23, 138, 0x0609CE74}, {24, 148, 0x0609D1E8},
        {25, 158, 0x0609D2FA}, {26, 168, 0x0609D4C8}, {27, 178, 0x0609D718}, {28, 188, 0x0609DAD0},
        {29, 198, 0x0609DD10}, {30, 208, 0x0609DF96}, {31, 218, 0x0609DFD6}, {32, 228, 0x0609E288},
        {33, 236, 0x0609E3FC}, {42, 244, 0x0609E688}, {40, 252, SHARED},     {16, 78, SHARED},
        {43, 78, SHARED},      {0, 78, SHARED},       {255, 78, SHARED},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << int(r.mode) << " value " << r.v);
        guest_fixture f(&vs_module);
        f.stub(r.to);
        fighter(f, -1, 0x100, r.mode);
        // every slot of the table holds the row's value, so modes outside 17..42 show they skip it
        for (uint32_t i = 0; i < 26; ++i) f.put16(vs::KIND9B480_MODES + 2 * i, (uint16_t)r.v);
        f.c.r[4] = A;
        f.run(vs::F_0609EFBA);
        ASSERT_EQ(called(f), std::vector<uint32_t>{r.to});
        EXPECT_EQ(f.calls[0].r[4], A);
    }
}

// A value that names no body jumps into the module's code at 0609F0BE + the value, the frame kept.
TEST(VsKind9B480, MotionStepComputedJump) {
    guest_fixture f(&vs_module);
    f.stub(0x0609F0BEu + 10);
    fighter(f, -1, 0x100, 20);
    f.put16(vs::KIND9B480_MODES + 2 * 3, 10);
    f.c.r[4] = A;
    f.run_raw(vs::F_0609EFBA);
    EXPECT_EQ(called(f), std::vector<uint32_t>{0x0609F0BEu + 10});
    EXPECT_EQ(f.calls[0].r[14], A);
}

// The re-run flag: 1 runs the check runner after the motion routine and clears it; any other value
// stays as it was.
TEST(VsKind9B480, MotionStepRerun) {
    struct row {
        uint8_t flag;
        bool runs;
        uint8_t after;
    };
    const row rows[] = {{1, true, 0}, {0, false, 0}, {2, false, 2}, {0x81, false, 0x81}, {0xFF, false, 0xFF}};
    for (const row &r : rows) {
        SCOPED_TRACE(int(r.flag));
        guest_fixture f(&vs_module);
        f.stub(0x0609C058);
        f.stub(RUNNER, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        fighter(f, -1, 0x100, 19);
        f.put16(vs::KIND9B480_MODES + 2 * 2, 98);
        f.put8(A + act::RERUN, r.flag);
        f.c.r[4] = A;
        f.run(vs::F_0609EFBA);
        std::vector<uint32_t> want{0x0609C058};
        if (r.runs) want.push_back(RUNNER);
        EXPECT_EQ(called(f), want);
        EXPECT_EQ(f.get8(A + act::RERUN), r.after);
    }
}

// Entries inside the bodies, with the frame on the stack: each calls its routine, then the re-run test.
TEST(VsKind9B480, MotionStepBodyEntries) {
    struct row {
        uint32_t entry, to;
    };
    const row rows[] = {{0x0609F120, 0x0609C058}, {0x0609F148, 0x0609CE74}, {0x0609F15A, 0x0609D2FA},
                        {0x0609F178, 0x0609DAD0}, {0x0609F18C, 0x0609DF96}, {0x0609F1A8, 0x0609E3FC},
                        {0x0609F10E, 0x0609BA12}, {0x0609F138, RUNNER},     {0x0609F1C6, RUNNER}};
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        guest_fixture f(&vs_module);
        f.stub(r.to, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        if (r.to != RUNNER) f.stub(RUNNER);
        fighter(f, -1, 0x100, 0);
        f.put8(A + act::RERUN, 1);
        f.c.r[14] = A;
        f.c.r[3] = 0x0609BA12;
        f.c.t = 1;
        for (uint32_t v : {0x0E0u, 0x0D0u, 0x0C0u, 0x0B0u, 0x0A0u}) f.push_arg(v);  // R14..R10 as pushed
        f.push_arg(SH2_SENTINEL_PR);
        f.run_raw(r.entry);
        std::vector<uint32_t> want{r.to};
        if (r.to != RUNNER) want.push_back(RUNNER);
        EXPECT_EQ(called(f), want);
        EXPECT_EQ(f.get8(A + act::RERUN), 0u);
        EXPECT_EQ(f.c.r[14], 0x0E0u);
        EXPECT_EQ(f.c.r[10], 0x0A0u);
    }
}
