// The stage kind's beam move: the 16 segments of frame 1 and their points, the half-length by tick,
// the object of tick 16 and the two ends.
#include <gtest/gtest.h>

#include <vector>

#include "move_rig.h"

namespace {

using namespace st301_moves;

// Drives the beam move one tick at a time and compares the line calls, the object made at tick 16
// and the half-length left in the actor. The shared rig logs the calls in order, and beam_run
// presets the actor in frame 1, so a row varies just the tick, the length or the allocator's
// answer. The segments are drawn first with the current half-length, which changes afterwards, so
// a new length shows one tick later.
const uint32_t BEAM = game::F_0606FDA0;

struct beam_run : move_rig {
    beam_run(uint16_t timer, uint32_t half) {
        f.put8(A + act::FRAME, 1);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put32(A + act::HEIGHT, 0x00A00000);
        // AHEIGHT serves as the beam's half-length in this move, in 16.16: 0x40000 is 4.0.
        f.put32(A + act::AHEIGHT, half);
        f.put8(A + act::BIT, 6);
        f.put8(A + 261, 9);
        // A nonzero pattern in the record, so that fields expected to be 0 prove they were
        // cleared.
        f.fill(P, P + 320, 0x5A);
    }
    size_t lines() const {
        size_t n = 0;
        for (const shot &s : log) n += s.addr == BEAM;
        return n;
    }
};

TEST(St301Beam, SixteenSegmentsBehindTheActor) {
    beam_run r(0, 0x40000);
    r.run(st301::F_0609BAF0);
    ASSERT_EQ(r.lines(), 16u);
    EXPECT_EQ(r.log.size(), 16u);
    // 250.0, that is 6.0 behind the actor's X of 256.0.
    EXPECT_EQ(gt_hex(r.log[0].x), "00FA0000");
    // The segment's two heights are in y and vx: 78.0 and 70.0, or 74.0 plus and minus the
    // half-length of 4.0. The middle, 74.0, is 86.0 above the actor's 160.0.
    EXPECT_EQ(gt_hex(r.log[0].y), "004E0000");
    EXPECT_EQ(gt_hex(r.log[0].vx), "00460000");
    EXPECT_EQ(gt_hex(r.log[15].x), "00FA0000");
    // -402.0, with the other end at -410.0. The middle is -406.0, so the last segment lies 480.0
    // above the first, 32.0 a segment on average.
    EXPECT_EQ(gt_hex(r.log[15].y), "FE6E0000");
    EXPECT_EQ(gt_hex(r.log[15].vx), "FE660000");
    for (const shot &s : r.log) EXPECT_EQ(s.colour, 0x1854u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), "00060000") << "lengthened after the drawing";
}

TEST(St301Beam, HalfLengthByTickAndTheObject) {
    struct row {
        const char *name;
        uint16_t timer;
        uint32_t half, alloc;
        uint32_t half_after;
        addrs tail;          // the calls after the 16 lines
        uint32_t first_top;  // row 0's first point's height
    };
    const uint32_t ATTRS_ = game::F_0606F434;
    // clang-format off
    const std::vector<row> rows = {
        {"tick 7 lengthens", 7, 0x40000, P, 0x60000, {}, 0x004E0000},
        {"tick 8 keeps", 8, 0x40000, P, 0x40000, {}, 0x004E0000},
        {"tick 17 shortens after drawing with 16.0", 17, 0x100000, P, 0xF0000, {}, 0x005A0000},
        {"tick 16: the object, the length kept", 16, 0x40000, P, 0x40000, {ALLOC, ATTRS_}, 0x004E0000},
        {"tick 16 without a record", 16, 0x40000, 0, 0x40000, {ALLOC}, 0x004E0000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        beam_run r(w.timer, w.half);
        r.alloc = w.alloc;
        r.run(st301::F_0609BAF0);
        // A fatal check, because the tail below starts at entry 16 and needs that many entries to
        // exist.
        ASSERT_EQ(r.lines(), 16u);
        const addrs all = r.addrs();
        const addrs tail(all.begin() + 16, all.end());
        EXPECT_EQ(tail, w.tail);
        EXPECT_EQ(gt_hex(r.log[0].y), gt_hex(w.first_top));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.half_after));
        // The fields are looked at just where the allocation succeeded; a refused one must stop
        // after the allocator call.
        if (w.tail.size() != 2) continue;
        EXPECT_EQ(gt_hex(r.handler), "0607BEC6");
        // Entry 16 is the allocator and 17 the attribute call, which takes the actor first and the
        // new record second.
        EXPECT_EQ(r.log[17].x, A);
        EXPECT_EQ(r.log[17].y, P);
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), "01400000");
        // -352.0, which is 512.0 above the actor's 160.0.
        EXPECT_EQ(gt_hex(r.f.get32(P + act::HEIGHT)), "FEA00000");
        EXPECT_EQ(r.f.get16(P + act::COLOUR), 0x1870u);
        EXPECT_EQ(r.f.get16(P + act::SCALE), 0x200u);
        EXPECT_EQ(r.f.get16(P + act::MODE_TIMER), 192u);
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 21u);
        for (uint32_t o = 136; o <= 156; o += 4) EXPECT_EQ(r.f.get32(P + o), 0u) << o;
        EXPECT_EQ(r.f.get8(P + act::BIT), 6u);
        EXPECT_EQ(r.f.get8(P + 261), 9u);
        EXPECT_EQ(r.f.get32(P + 8), A);
        // The five resets must come in this order, the first on the record itself and the others
        // on parts inside it.
        const std::vector<std::pair<uint32_t, uint32_t>> resets = {{game::F_0606CCFC, P},
                                                                   {game::F_0606CD04, P + act::ANIM},
                                                                   {game::F_0606CD3A, P + act::BOXES},
                                                                   {game::F_0606CD5C, P + act::POS},
                                                                   {game::F_0606CDB8, P + act::STATUS_OBJ}};
        EXPECT_EQ(r.resets, resets);
    }
}

TEST(St301Beam, EndsAndOtherFrames) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t points;
        addrs calls;
    };
    // The gauge is read as signed, so 0xFFFF is -1 and 0 still counts as standing. Both end rows
    // are in frame 1, yet no line is expected: the end comes before the drawing.
    for (const row &w : std::vector<row>{{"points below 0: action 9", 1, 1, 0xFFFF, {game::F_0606C4EC}},
                                         {"points 0: standing", 1, 1, 0, {game::F_0606AA00}},
                                         {"frame 2: nothing", 2, 0, 0, {}}}) {
        SCOPED_TRACE(w.name);
        beam_run r(0, 0x40000);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::GAUGE, w.points);
        r.run(st301::F_0609BAF0);
        EXPECT_EQ(r.addrs(), w.calls);
        if (!w.calls.empty()) {
            EXPECT_EQ(r.log[0].x, A);
        }
        // The length stays at 4.0 in all three rows, as neither the end nor frame 2 reaches the
        // step that changes it.
        EXPECT_EQ(r.f.get32(A + act::AHEIGHT), 0x40000u);
    }
}

}  // namespace
