// Kind B's last scripted action: the end into task state 2, the rise, the glitter rolls, the sparks'
// pace and place, the colour ramps and the kernel mark of frames 25 and 27, the debris and falling
// pieces, the camera point inside the screen's edges with its full list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/module.h"
#include "harness/guest_fixture.h"
#include "block_clears.h"

namespace {

// One tick of the action is run on actor A for each case, and its effects are then read from the
// logged calls and from four places: the actor, the allocated block O, the spawn request Q and the
// camera's point list CAM. The tests take the end first, then the order of calls by frame, then
// the contents of each spawn, and last the camera point. Apart from the end, a tick closes with
// the same tail, which offers the camera point and adds 1 to the actor's counter.
constexpr uint32_t A = 0x060C1000u, O = 0x060C1400u, Q = game::SPAWN_REQUEST, CAM = game::CAMERA;
// A kernel word of which the action changes bit 0 alone; the rig gives it other set bits so that a
// plain store would be noticed.
constexpr uint32_t MARK = 0x0601DD80u;
constexpr uint32_t SOUND = k0::F_060082B4, EMIT = game::F_0606F9C2, SPARK = game::F_060787A4,
                   PUBLISH = game::F_06063760, RAMP = game::F_06063796, ALLOC = k0::F_06009478,
                   DEBRIS = game::F_060780CA, PIECE = game::F_06077FFC;

// The constructor leaves the actor in the given frame and tick, with its record in R4, so a test
// can run the action directly. No random numbers are scripted here; a test whose frame draws must
// install its own.
struct final_rig {
    guest_fixture f{&st242_module};
    explicit final_rig(uint8_t frame, uint16_t timer, uint8_t facing = 0) {
        for (uint32_t s : {SOUND, EMIT, SPARK, PUBLISH, RAMP, DEBRIS, PIECE, game::F_0606C5F0,
                           game::F_0606C612, k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04,
                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            f.stub(s);
        f.stub_ret(ALLOC, O);
        // The two angle routines answer for the angle 0x100 and give 0 for another one, so an
        // angle masked wrongly shows up as zero speeds.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x100 ? 0x1000u : 0; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x100 ? 0xFFFFF800u : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
        // Both remainder routines take the divisor in R0 and the dividend in R1. This one is
        // unsigned and the next signed, which matters for draws with the top bit set.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0xEE);
        f.fill(Q, Q + 56, 0xEE);
        f.fill(CAM, CAM + 416, 0);
        // The screen reaches from 16.0 to 256.0, and the actor's X of 68.0 lies inside it.
        f.put32(CAM + cam::EDGE_L, 0x00100000);
        f.put32(CAM + cam::EDGE_R, 0x01000000);
        f.put32(MARK, 0x80000002u);
        f.put32(A + act::X, 0x00440000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::SCALE, 0x0180);
        // The factors across and up differ, 1.5 and 1.0, so a routine that mixes them up gives a
        // wrong position.
        f.put16(A + act::SCALE_X, 0x0180);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 0x0020);
        f.put8(A + act::FACING, facing);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put8(A + 116, 0x1F);
        f.c.r[4] = A;
    }
    // Keeps only the calls that the rows speak of, in their order. The block clears and the
    // arithmetic routines are dropped, so they do not have to be listed in each row.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            for (uint32_t k : {SOUND, EMIT, SPARK, PUBLISH, RAMP, ALLOC, DEBRIS, PIECE, game::F_0606C5F0,
                               game::F_0606C612})
                if (r.addr == k) v.push_back(r.addr);
        return v;
    }
};

TEST(St242KindBFinal, TheEnd) {
    // Frame 27 at tick 0 would otherwise start the colour ramp and a falling piece, so this also
    // shows that the end is tested before the frame's work.
    final_rig g(27, 0);
    g.f.put8(A + act::ANIM_END, 1);
    g.f.put32(A + act::MOTION_WORD, 8);
    g.f.run(0x0609D1A2);
    EXPECT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
    EXPECT_EQ(g.f.calls[0].r[4], A);
    EXPECT_EQ(g.f.calls[1].r[4], A);
    EXPECT_EQ(g.f.get16(A + 2), 2u);
    EXPECT_EQ(g.f.get8(A + act::ACTION), 0u);
    EXPECT_EQ(g.f.get8(A + act::MOTION), 1u);
    // The counter keeps its 8 and no camera point is added, which means that the end leaves
    // without running the tail.
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 8u);
    EXPECT_EQ(g.f.get8(CAM + cam::COUNT), 0u);
}

TEST(St242KindBFinal, Ticks) {
    // counter is the actor's running count before the tick, separate from timer, which counts
    // within the frame. The sparks follow the first, the ramps and the mark the second.
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        uint32_t counter;
        std::vector<uint32_t> randoms;
        std::vector<uint32_t> calls;
        uint32_t mark, height;
    };
    const uint32_t M = 0x80000002u, H = 0x00500000;
    // A glitter roll that hits takes one more draw: in frame 2, 0x10 hits, 5 picks the effect and
    // 3 is the second roll, which misses. One hit makes two emit calls. In frame 3 the two rolls
    // come first and the sparks' draws after them, so the order of the numbers matters. The
    // counter 4 brings sparks and 5 does not.
    const row rows[] = {
        {"frame 0: the tail only", 0, 0, 0, {}, {}, M, H},
        {"frame 1: rise, two missed rolls, no sparks", 1, 0, 0, {1, 2}, {}, M, 0x004F0000},
        {"frame 2: a glitter hit", 2, 0, 0, {0x10, 5, 3}, {EMIT, EMIT}, M, H},
        {"frame 3: sparks on a counter of 4", 3, 0, 4, {1, 1, 10, 7}, {SOUND, SPARK, SPARK, SPARK}, M, H},
        {"frame 3: no sparks on a counter of 5", 3, 0, 5, {1, 1}, {}, M, H},
        {"frame 25, first tick: ramp up, a flash, debris",
         25,
         0,
         1,
         {0x100},
         {SOUND, PUBLISH, RAMP, ALLOC, DEBRIS},
         M,
         H},
        {"frame 25, tick 40: the mark", 25, 40, 1, {0x100}, {DEBRIS}, 0x80000003u, H},
        {"frame 25, tick 3: nothing", 25, 3, 1, {}, {}, M, H},
        {"frame 26, first tick: sound 38", 26, 0, 1, {}, {SOUND}, M, H},
        {"frame 27, first tick: ramp back, a piece",
         27,
         0,
         1,
         {1, 2, 3},
         {SOUND, PUBLISH, RAMP, PIECE},
         0x80000003u,
         H},
        {"frame 27, tick 120: the mark cleared", 27, 120, 1, {1, 2, 3}, {PIECE}, 0x80000002u, H},
        {"frame 28: the tail only", 28, 0, 4, {}, {}, M, H},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        final_rig g(w.frame, w.timer);
        guest_fixture &f = g.f;
        f.put32(A + act::MOTION_WORD, w.counter);
        // Frame 27 clears the mark only at tick 120, so it has to start set for the row at tick 0
        // to prove that it is kept until then.
        if (w.frame == 27) f.put32(MARK, 0x80000003u);  // set since frame 25
        size_t drawn = 0;
        // Past the script the stub returns 0 but still counts, so both too many and too few draws
        // fail the size check below without stopping the row.
        f.stub(k0::F_06012336,
               [&](sh2_ctx &c) { c.r[0] = drawn < w.randoms.size() ? w.randoms[drawn] : 0, ++drawn; });
        f.run(0x0609D1A2);
        EXPECT_EQ(g.called(), w.calls);
        EXPECT_EQ(drawn, w.randoms.size());
        EXPECT_EQ(gt_hex(f.get32(MARK)), gt_hex(w.mark));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        // Frame 1 alone among the rows clears this byte; the rig's 0x1F must survive elsewhere.
        EXPECT_EQ(f.get8(A + 116), w.frame == 1 ? 0u : 0x1Fu);
        EXPECT_EQ(f.get32(A + act::MOTION_WORD), w.counter + 1);
        for (const call_rec &c : f.calls) {
            if (c.addr == SOUND) {
                // Frames 25 and 26 share sound 38, so these rows cannot be told apart by the sound
                // number.
                EXPECT_EQ(c.r[4], w.frame == 3 ? 23u : w.frame == 27 ? 34u : 38u);
            }
            if (c.addr == PUBLISH) {
                // Frame 25 publishes 200 for the three components and frame 27 publishes 0, which
                // takes the colours back. The ramp call follows and is given 120 or 180 with the
                // current and the target offsets.
                const uint32_t v = w.frame == 25 ? 200u : 0u;
                EXPECT_EQ(c.r[4], v);
                EXPECT_EQ(c.r[5], v);
                EXPECT_EQ(c.r[6], v);
                EXPECT_EQ(f.get16(k0::ZFX2_OFFSET_ENABLE), 0x0063u);
            }
            if (c.addr == RAMP) {
                EXPECT_EQ(c.r[5], w.frame == 25 ? 120u : 180u);
                EXPECT_EQ(c.r[6], k0::COLOUR_OFFSET_A);
                EXPECT_EQ(c.r[7], k0::COLOUR_OFFSET_TARGET);
            }
        }
    }
}

// What each spawn is handed (scale 0x0180, size factors 0x0180 across and 0x0100 up).
TEST(St242KindBFinal, Handed) {
    {
        SCOPED_TRACE("glitter: 81 + the draw mod 6");
        final_rig g(2, 0);
        uint32_t got[8] = {};
        // The request is copied at the time of the call. As a hit emits twice, the values kept are
        // those of the last call.
        g.f.stub(EMIT, [&](sh2_ctx &) {
            for (int k = 0; k < 6; ++k) got[k] = g.f.get32(game::EFFECT_REQUEST + 4 * k);
            got[6] = g.f.get16(game::EFFECT_REQUEST + 24), got[7] = g.f.get16(game::EFFECT_REQUEST + 26);
        });
        // The draws are a hit, the choice of effect and a miss: 11 mod 6 is 5, which gives effect
        // 86.
        g.f.random_script({0x20, 11, 0x0F});
        g.f.run(0x0609D1A2);
        const uint32_t want[8] = {0x00440000, 0xFFF00000u, 0x00100000, 0x00440000,
                                  0x00500000, 0x00100000,  86,         8};
        for (int k = 0; k < 8; ++k) EXPECT_EQ(gt_hex(got[k]), gt_hex(want[k])) << k;
    }
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing ? "sparks, facing 1: dx 10 is 15.0 behind" : "sparks, facing 0: 15.0 ahead");
        final_rig g(3, 0, facing);
        // The offset 10 is scaled by 1.5 to 15.0, so X 68.0 becomes 83.0 or, with facing 1, 53.0.
        // The upward offset is 100 mod 96 = 4 at factor 1.0, which takes height 80.0 to 76.0.
        g.f.random_script({1, 1, 42, 100});  // two missed rolls, dx = 42 - 32, dy = 100 mod 96
        g.f.run(0x0609D1A2);
        EXPECT_EQ(gt_hex(g.f.get32(Q + 4)), facing ? "00350000" : "00530000");
        EXPECT_EQ(gt_hex(g.f.get32(Q + 8)), "004C0000");
        EXPECT_EQ(gt_hex(g.f.get32(Q + 12)), "00100000");
        for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(g.f.get32(Q + o), 0xC000u) << o;
        EXPECT_EQ(g.f.get16(Q + 42), 0x0180u);
        EXPECT_EQ(g.f.get8(Q + 52), 66u);
        EXPECT_EQ(g.f.get16(Q + 50), 0x1840u);
        EXPECT_EQ(g.f.get8(Q + 54), 0u);
        EXPECT_EQ(g.f.get8(Q + 55), facing);
        EXPECT_EQ(g.f.get16(Q + 46), 0x0020u);
        EXPECT_EQ(gt_hex(g.f.get32(Q + 0)), "EEEEEEEE");
    }
    {
        SCOPED_TRACE("frame 25: the flash and the debris at angle 0x100");
        // Facing 1 separates the two spawns: the flash takes it over, while the debris is expected
        // to have 0.
        final_rig g(25, 0, 1);
        g.f.random_script({0xFFFFF900u});  // the angle 0x100 from the low ten bits
        g.f.run(0x0609D1A2);
        // The new block must be cleared before its fields are set, since it starts full of 0xEE
        // here and some of the checks below expect zeros.
        EXPECT_EQ(block_clears(g.f), clears_of({O}));
        EXPECT_EQ(gt_hex(g.f.get32(O + obj::X)), "00440000");
        EXPECT_EQ(gt_hex(g.f.get32(O + obj::HEIGHT)), "00180000");
        EXPECT_EQ(gt_hex(g.f.get32(O + obj::DEPTH)), "00100000");
        for (uint32_t o = act::VX; o <= 152; o += 4) EXPECT_EQ(g.f.get32(O + o), 0u) << o;
        EXPECT_EQ(g.f.get32(O + act::MOTION_WORD), 0x80u);
        EXPECT_EQ(g.f.get16(O + obj::SCALE), 0x0180u);
        EXPECT_EQ(g.f.get8(O + act::MOTION), 28u);
        EXPECT_EQ(g.f.get16(O + obj::COLOUR), 0x1890u);
        EXPECT_EQ(g.f.get8(O + obj::BOX_PATTERN), 5u);
        EXPECT_EQ(g.f.get16(O + obj::LIFE), 32u);
        EXPECT_EQ(g.f.get8(O + obj::KIND), 0u);
        EXPECT_EQ(g.f.get8(O + obj::FACING), 1u);
        EXPECT_EQ(gt_hex(g.f.get32(Q + 4)), "00440000");
        EXPECT_EQ(gt_hex(g.f.get32(Q + 8)), "00180000");
        EXPECT_EQ(gt_hex(g.f.get32(Q + 12)), "00100000");
        // The stubbed results 0x1000 and -0x800 come out as 8.0 and 4.0, both multiplied by 128 in
        // size, and the second is positive.
        EXPECT_EQ(gt_hex(g.f.get32(Q + 16)), "00080000");
        EXPECT_EQ(gt_hex(g.f.get32(Q + 20)), "00040000");
        for (uint32_t o = 24; o <= 36; o += 4) EXPECT_EQ(g.f.get32(Q + o), 0u) << o;
        EXPECT_EQ(g.f.get16(Q + 42), 0x0300u);
        EXPECT_EQ(g.f.get8(Q + 52), 11u);
        EXPECT_EQ(g.f.get16(Q + 50), 0x1890u);
        EXPECT_EQ(g.f.get16(Q + 40), 32u);
        EXPECT_EQ(g.f.get8(Q + 54), 22u);
        EXPECT_EQ(g.f.get8(Q + 55), 0u);
        EXPECT_EQ(g.f.get16(Q + 46), 0x0020u);
    }
    {
        SCOPED_TRACE("frame 27: a falling piece");
        // Tick 4 gives a piece without the ramp and sound of tick 0, so the three draws go to the
        // position alone.
        final_rig g(27, 4);
        g.f.random_script({0x03200000u, 0x01900000u, 0x00300000u});
        g.f.run(0x0609D1A2);
        // The mask leaves 288.0 of the draw, so X is 68.0 + 288.0 - 256.0 = 100.0. A piece can
        // thus start from 256.0 to the left up to just under 256.0 to the right of the actor.
        EXPECT_EQ(gt_hex(g.f.get32(Q + 4)), "00640000");   // X + (0x03200000 & 0x1FFFFFF) - 256.0
        EXPECT_EQ(gt_hex(g.f.get32(Q + 8)), "FFB00000");   // -(0x01900000 mod 0x01800000 + 64.0)
        EXPECT_EQ(gt_hex(g.f.get32(Q + 12)), "FF900000");  // 0x00300000 - 160.0
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(g.f.get32(Q + o), o == 32 ? 0x400u : 0u) << o;
        EXPECT_EQ(g.f.get16(Q + 42), 32u);
        EXPECT_EQ(g.f.get8(Q + 52), 17u);
        EXPECT_EQ(g.f.get16(Q + 50), 0x1890u);
        EXPECT_EQ(g.f.get16(Q + 40), 64u);
        EXPECT_EQ(g.f.get8(Q + 54), 2u);
        EXPECT_EQ(g.f.get8(Q + 55), 0u);
        // The piece has a depth bias of 0 and does not take the actor's 0x0020, unlike the sparks
        // and the debris.
        EXPECT_EQ(g.f.get16(Q + 46), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(Q + 0)), "EEEEEEEE");
    }
}

// The camera point: strictly inside the edges, the height less the scale, a full list drops it.
TEST(St242KindBFinal, CameraPoint) {
    // count is the number of points already in the list, which is also the index of the slot that
    // a new point would take.
    struct row {
        const char *name;
        uint32_t x;
        uint8_t count;
        bool added;
    };
    // The edge rows use exactly 16.0 and 256.0, so a comparison that allowed equality would fail
    // them. The list holds 32 points: with 31 the new one goes into index 31, and with 32 a write
    // would land beyond the last slot.
    const row rows[] = {
        {"inside", 0x00440000, 3, true},
        {"on the left edge", 0x00100000, 3, false},
        {"on the right edge", 0x01000000, 3, false},
        {"left of the screen", 0x00080000, 3, false},
        {"31 points: the last slot", 0x00440000, 31, true},
        {"32 points: dropped, the count kept", 0x00440000, 32, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Frame 0 does nothing but the tail, so no spawn or draw gets in the way.
        final_rig g(0, 0);
        g.f.put32(A + act::X, w.x);
        g.f.put8(CAM + cam::COUNT, w.count);
        g.f.run(0x0609D1A2);
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), w.added ? w.count + 1u : w.count);
        // The counter moves on even when the point is refused, so leaving out the point must not
        // skip the rest of the tail.
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 1u);
        if (!w.added) continue;
        // The coordinates lie in three parallel arrays of four-byte values with one common index,
        // so the three must be written before the count is raised or at least for the same old
        // count.
        EXPECT_EQ(gt_hex(g.f.get32(CAM + cam::POINT_X + 4u * w.count)), gt_hex(w.x));
        // The scale 0x0180 is taken as 384 whole units here and not as 1.5: 80.0 - 384.0 = -304.0,
        // which is 0xFED00000.
        EXPECT_EQ(gt_hex(g.f.get32(CAM + cam::POINT_H + 4u * w.count)), "FED00000");
        EXPECT_EQ(gt_hex(g.f.get32(CAM + cam::POINT_Z + 4u * w.count)), "00100000");
    }
}

}  // namespace
