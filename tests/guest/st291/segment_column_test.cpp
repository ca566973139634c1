// The motion routine of the column of projected segments: the placing, the sixteen segments, the
// half-length by the tick, the falling child and the end of the animation.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// The actor that owns the column, and the record the allocator stub hands out for the child.
constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C2000u;
constexpr uint32_t FX = game::EFFECT_REQUEST;

// Drives the motion routine with scripted random draws and records what it asks to be projected.
// The stubs capture this, so the rig must not be copied or moved.
struct column_rig {
    guest_fixture f{&st291_module};
    // Results for the random routine, taken from the front; once they run out each further draw is
    // 0.
    std::vector<uint32_t> draws;
    // What the allocator stub returns, read at the call; 0 stands for no free run.
    uint32_t run_block = OBJ;
    std::vector<std::vector<uint32_t>> segments;  // the two points and the halfword at each projection
    column_rig() {
        st291_runtime(f);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            c.r[0] = draws.empty() ? 0 : draws.front();
            if (!draws.empty()) draws.erase(draws.begin());
        });
        // Copies six longwords (two points of three coordinates) and the halfword behind them at
        // the moment of the call, so a later segment built in the same memory cannot change an
        // earlier record.
        f.stub(game::F_0606FDA0, [this](sh2_ctx &c) {
            std::vector<uint32_t> s;
            for (uint32_t o = 0; o < 24; o += 4) s.push_back(f.get32(c.r[4] + o));
            s.push_back(f.get16(c.r[4] + 24));
            segments.push_back(s);
        });
        for (uint32_t s : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_0606AA00})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = run_block; });
        f.fill(A, A + 440, 0);
        // Filled with 0x55 so that a child field which must be zero has to be written, and an
        // untouched child still reads 0x5555.
        f.fill(OBJ, OBJ + 384, 0x55);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        // The column's own state: +136, +140 and +144 hold its base (64.0, 144.0, 96.0) and +152
        // the half-length of a segment, 16.0.
        f.put32(A + 136, 0x00400000);
        f.put32(A + 140, 0x00900000);
        f.put32(A + 144, 0x00600000);
        f.put32(A + 152, 0x00100000);
        f.put16(A + act::DEPTH_BIAS, 4);
        f.put8(A + act::BIT, 6);
        f.put8(A + act::SAVED_SIDE, 2);
    }
    // Enters the routine with the given frame and tick and then checks that the stack pointer and
    // R8 to R14 come back unchanged, on every path a test takes.
    void run(uint8_t frame, int16_t tick) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)tick);
        f.c.r[4] = A;
        f.run_raw(0x0609CE0C);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(f.entry.r[15]));
        for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(f.entry.r[n])) << "R" << n;
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
};

TEST(St291SegmentColumn, FramesTicksAndTheHalfLength) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t tick;
        size_t segments;
        uint32_t half_after;
        bool child;
    };
    // Segments are drawn on frames 3 to 6. The tick is signed: -2 grows the half-length like 3
    // does, while read as 65534 it would fall in the shrinking range. Growth adds 0x20000 up to
    // tick 7, ticks 8 to 16 keep the length, and tick 17 takes off 0x10000.
    const row rows[] = {
        {"frame 2: nothing", 2, 3, 0, 0x00100000, false},
        {"frame 7: nothing", 7, 3, 0, 0x00100000, false},
        {"frame 3, tick 3: grows by 2.0", 3, 3, 16, 0x00120000, false},
        {"frame 6, tick -2: grows", 6, -2, 16, 0x00120000, false},
        {"tick 7 grows", 4, 7, 16, 0x00120000, false},
        {"tick 8: unchanged", 4, 8, 16, 0x00100000, false},
        {"tick 15: unchanged", 4, 15, 16, 0x00100000, false},
        {"tick 16: unchanged, the child", 4, 16, 16, 0x00100000, true},
        {"tick 17: shrinks by 1.0", 5, 17, 16, 0x000F0000, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        column_rig r;
        r.run(w.frame, w.tick);
        EXPECT_EQ(r.segments.size(), w.segments);
        EXPECT_EQ(gt_hex(r.f.get32(A + 152)), gt_hex(w.half_after));
        // The stats copy stands for the child here, since it is the last call made when one is
        // created.
        EXPECT_EQ(r.count(game::F_0606F434), w.child ? 1u : 0u);
        EXPECT_EQ(r.count(k0::F_06012336), 0u) << "placed only at tick 0";
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
    }
    // The segments: centred on the base less 32.0 n, from the half-length below to above.
    column_rig s;
    s.run(3, 3);
    // The loop below indexes sixteen entries, so a short list has to end the test.
    ASSERT_EQ(s.segments.size(), 16u);
    for (uint32_t n = 0; n < 16; ++n) {
        SCOPED_TRACE(n);
        const uint32_t v = 0x200000 * n;
        // With half-length 16.0 the segments join: n = 0 runs from 0x00A00000 to 0x00800000, n = 1
        // from there to 0x00600000. Tick 3 also grows the half-length to 18.0, yet the points use
        // 16.0, so drawing comes before growing. From n = 5 the second point is below zero and
        // wraps as a 32-bit value.
        EXPECT_EQ(s.segments[n],
                  (std::vector<uint32_t>{0x00400000, 0x00900000 - v + 0x00100000, 0x00600000, 0x00400000,
                                         0x00900000 - (0x00100000 + v), 0x00600000, 0x1854}));
    }
}

TEST(St291SegmentColumn, PlacingChildAndEnd) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t along, lane_draw;
        uint32_t x, lane;
    };
    // The first draw is reduced modulo 384.0: 0x01810000 leaves 0x00010000, giving X 0x01010000.
    // The second is taken modulo 3 and multiplied by 96.0, so 5 gives lane 2 at 0x00C00000.
    const row rows[] = {
        {"facing 1: X less the draw, lane 0", 1, 0x00200000, 3, 0x00E00000, 0},
        {"facing 0: X plus the draw, lane 1", 0, 0x00200000, 4, 0x01200000, 0x600000},
        {"the draw by 384.0, lane 2", 0, 0x01800000 + 0x10000, 5, 0x01010000, 0xC00000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        column_rig r;
        // The order matters: the routine draws the distance first and the lane second.
        r.draws = {w.along, w.lane_draw};
        r.f.put8(A + act::FACING, w.facing);
        r.run(3, 0);
        EXPECT_EQ(gt_hex(r.f.get32(A + 136)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(A + 140)), "00800000") << "the actor's height";
        EXPECT_EQ(gt_hex(r.f.get32(A + 144)), gt_hex(w.lane));
        EXPECT_EQ(r.segments.size(), 16u);
        // Placing has to precede drawing, or the first frame would show the column at its old base
        // of 0x00400000.
        EXPECT_EQ(r.segments[0][0], w.x) << "drawn at the new place";
    }

    // Tick 16: the child's fields, then the stats copied by a tail call.
    column_rig c;
    c.f.put8(A + act::FACING, 1);
    c.run(4, 16);
    EXPECT_EQ(gt_hex(calls_to(c.f, k0::F_06009478)[0].r[7]), gt_hex(game::F_0607BEC6));
    EXPECT_EQ(calls_to(c.f, k0::F_06009478)[0].r[4], 176u);
    EXPECT_EQ(calls_to(c.f, k0::F_06009478)[0].r[5], 528u);
    EXPECT_EQ(c.f.get16(OBJ + act::COLOUR), 0x1870u);
    EXPECT_EQ(gt_hex(c.f.get32(OBJ + act::X)), "00400000");
    // The child starts the whole column above the base: 16 segments of 32.0 make 0x02000000, and
    // 0x00900000 less that wraps to 0xFE900000.
    EXPECT_EQ(gt_hex(c.f.get32(OBJ + act::HEIGHT)), "FE900000");
    EXPECT_EQ(gt_hex(c.f.get32(OBJ + act::DEPTH)), "00600000");
    for (uint32_t o = 136; o <= 156; o += 4) EXPECT_EQ(c.f.get32(OBJ + o), 0u) << o;
    EXPECT_EQ(c.f.get8(OBJ + act::FACING), 1u);
    // One more than the actor's bias of 4.
    EXPECT_EQ(c.f.get16(OBJ + act::DEPTH_BIAS), 5u);
    EXPECT_EQ(c.f.get16(OBJ + act::SCALE), 0x180u);
    EXPECT_EQ(c.f.get16(OBJ + act::MODE_TIMER), 128u);
    EXPECT_EQ(c.f.get8(OBJ + act::BIT), 6u);
    EXPECT_EQ(c.f.get8(OBJ + act::SAVED_SIDE), 2u);
    // The link from the child back to the actor that made it.
    EXPECT_EQ(gt_hex(c.f.get32(OBJ + 8)), gt_hex(A));
    const call_rec &stats = calls_to(c.f, game::F_0606F434)[0];
    EXPECT_EQ(gt_hex(stats.r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(stats.r[5]), gt_hex(OBJ));
    EXPECT_EQ(gt_hex(stats.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
    // The saved registers must be restored before the jump, because the stats routine returns
    // directly to the caller of the motion routine.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(stats.r[n]), gt_hex(c.f.entry.r[n])) << "R" << n;

    // No free run: no child, a plain return.
    column_rig n;
    n.run_block = 0;
    n.run(4, 16);
    EXPECT_EQ(n.count(game::F_0606CCFC), 0u);
    EXPECT_EQ(n.count(game::F_0606F434), 0u);
    EXPECT_EQ(n.f.get16(OBJ + act::COLOUR), 0x5555u);

    // The animation's end: only the standing action, as a tail call, whatever the frame.
    column_rig e;
    e.f.put8(A + act::ANIM_END, 1);
    // Frame 4 at tick 0 would otherwise place and draw the column; a single call shows that the
    // end is tested before either.
    e.run(4, 0);
    ASSERT_EQ(e.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(game::F_0606AA00));
    EXPECT_EQ(gt_hex(e.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(e.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(e.f.get32(A + 136)), "00400000");

    // Entered at the first draw's delay slot: d pushed, R0 the draw.
    column_rig m;
    m.draws = {1};  // lane 1
    // Nine longwords imitate the routine's frame. The highest number goes in first, so 0 ends up
    // lowest and 1 just above it; 1 is the return address, which the last check finds in next.
    for (int k = 8; k >= 0; --k) m.f.push_arg(0xA5A50000u + k);
    m.f.put8(A + act::FRAME, 3);
    // R0 already holds the first draw, 48.0, which is why the script above has just the lane's.
    m.f.c.r[14] = A, m.f.c.r[8] = 0, m.f.c.r[3] = 0xFFFFFFFFu, m.f.c.r[0] = 0x00300000;
    m.f.run_raw(0x0609CE74);
    EXPECT_EQ(gt_hex(m.f.get32(A + 136)), "01300000");  // facing 0 pushed: X + 48.0
    EXPECT_EQ(gt_hex(m.f.get32(A + 144)), "00600000");
    EXPECT_EQ(m.count(k0::F_06012336), 1u) << "only the lane's draw";
    EXPECT_EQ(gt_hex(m.f.c.next), "A5A50001");
}

}  // namespace
