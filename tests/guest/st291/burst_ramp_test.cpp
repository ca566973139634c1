// The motion routine of the effect bursts and the screen ramp: what each animation frame and tick makes,
// the camera point, the end of the animation; the fields of the child and of the effects it spawns.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// A spans 440 bytes and OBJ 384, the sizes that the rig fills below, so the two ranges stay apart:
// 0x060C1000 + 440 ends at 0x060C11B8, well before OBJ.
constexpr uint32_t A = 0x060C1000u, OBJ = 0x060C2000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST, REQ = game::EFFECT_REQUEST;
constexpr uint32_t CAM = game::CAMERA;

// Every case builds its own rig, changes a few fields, calls run() and then reads the result from
// the recorded calls and from guest RAM. The stubs capture this, so rnd and run_block may be
// changed after construction and still take effect. For the same reason a rig must stay where it
// was built: in a copy the stubs would go on reading the first one's members.
struct burst_rig {
    guest_fixture f{&st291_module};
    uint32_t rnd = 1, run_block = OBJ;
    burst_rig() {
        st291_runtime(f);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = rnd; });
        // These two stand in for the sine and cosine and tell a single angle apart. For 256 they
        // give 0x0100 and 0, for other angles 0 and 0xFF00, which is -256 as a signed halfword. A
        // wrong angle therefore changes both results.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 256 ? 0x0100 : 0; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 256 ? 0 : 0xFF00; });
        // The shared stub spoils R4, so the routine has to load the argument again before its next
        // call. The recorded call keeps the registers as they were on entry, which is why the
        // tests can still read the R4 that was passed.
        for (uint32_t s :
             {game::F_0606F9C2, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
              game::F_0606CDB8, k0::F_060082B4, game::F_06077FFC, game::F_060780CA, game::F_060787A4,
              game::F_06063760, game::F_06063796, game::F_0606C5F0, game::F_0606C612})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = run_block; });
        f.fill(A, A + 440, 0);
        // The object starts as 0x55 bytes and not as zeros, so a field expected to be 0 passes
        // only if the routine wrote it, and an untouched object can be recognised.
        f.fill(OBJ, OBJ + 384, 0x55);
        f.put16(A + act::STATE, 1);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        // Positions carry 16 fraction bits: X is 256.0 and the edges set below are 0 and 512.0.
        // The actor stands midway, so by default a run adds one camera point.
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put32(CAM + cam::EDGE_L, 0);
        f.put32(CAM + cam::EDGE_R, 0x02000000);
        f.put8(CAM + cam::COUNT, 0);
    }
    void run() {
        f.c.r[4] = A;
        f.run(0x0609C5D2);
    }
    size_t count(uint32_t addr) const { return calls_to(f, addr).size(); }
    // Collects R4 of each sound call in call order, so that a comparison checks the number, the
    // values and the order at once.
    std::vector<uint32_t> sounds() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, k0::F_060082B4)) v.push_back(c.r[4]);
        return v;
    }
};

TEST(St291BurstRamp, WhatEachFrameMakes) {
    // A row gives the actor's state before one call and how often each routine must then be
    // called.
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        // Signed, because one row starts below zero; the expected value afterwards is one more,
        // whatever the frame made.
        int32_t counter;
        uint32_t rnd;
        std::vector<uint32_t> sounds;
        size_t sparkles, pieces, children, flying, banded, ramps;
        int flag;  // the kernel's bright flag: 0 kept, 1 bit 0 set, -1 bit 0 cleared
    };
    // With rnd at 0 both rolls of frame 1 hit, and 2 rolls x 2 effects make the 4 sparkles; with 1
    // they miss. The later rows keep rnd at 1, so that what they count comes from the frame, the
    // tick and the counter alone.
    const row rows[] = {
        {"frame 0: nothing", 0, 0, 0, 0, {}, 0, 0, 0, 0, 0, 0, 0},
        {"frame 1: both rolls hit, two effects each", 1, 5, 0, 0, {}, 4, 0, 0, 0, 0, 0, 0},
        {"frame 1: both rolls miss", 1, 5, 0, 1, {}, 0, 0, 0, 0, 0, 0, 0},
        {"frame 3, call 4: a sound and three pieces", 3, 5, 4, 1, {23}, 0, 3, 0, 0, 0, 0, 0},
        {"frame 24, call -4: the signed remainder is 0", 24, 5, -4, 1, {23}, 0, 3, 0, 0, 0, 0, 0},
        {"frame 3, call 5: nothing", 3, 5, 5, 1, {}, 0, 0, 0, 0, 0, 0, 0},
        {"frame 25, tick 0: ramp, child and flying effect", 25, 0, 0, 1, {38}, 0, 0, 1, 1, 0, 2, 0},
        {"frame 25, tick 40: the flag set, a flying effect", 25, 40, 0, 1, {}, 0, 0, 0, 1, 0, 0, 1},
        {"frame 25, tick 7: nothing", 25, 7, 0, 1, {}, 0, 0, 0, 0, 0, 0, 0},
        {"frame 25, tick 32: child and flying effect", 25, 32, 0, 1, {}, 0, 0, 1, 1, 0, 0, 0},
        {"frame 26, tick 0: the sound", 26, 0, 0, 1, {38}, 0, 0, 0, 0, 0, 0, 0},
        {"frame 26, tick 1: nothing", 26, 1, 0, 1, {}, 0, 0, 0, 0, 0, 0, 0},
        {"frame 27, tick 0: the ramp back and an effect", 27, 0, 0, 1, {34}, 0, 0, 0, 0, 1, 2, 0},
        {"frame 27, tick 120: the flag cleared, an effect", 27, 120, 0, 1, {}, 0, 0, 0, 0, 1, 0, -1},
        {"frame 27, tick 6: nothing", 27, 6, 0, 1, {}, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        // Both start values are needed. From 0x10 a set bit shows as 0x11, but from 0x11 it would
        // look like a kept one; for clearing it is the other way round. Bit 4 is there to show
        // that the rest of the word survives.
        for (uint32_t flag : {0x10u, 0x11u}) {
            SCOPED_TRACE(w.name);
            SCOPED_TRACE(flag);
            burst_rig r;
            r.rnd = w.rnd;
            r.f.put32(k0::FLAGS_DD80, flag);
            r.f.put8(A + act::FRAME, w.frame);
            r.f.put16(A + act::FRAME_TIMER, w.timer);
            r.f.put32(A + act::MOTION_WORD, (uint32_t)w.counter);
            r.run();
            EXPECT_EQ(r.sounds(), w.sounds);
            EXPECT_EQ(r.count(game::F_0606F9C2), w.sparkles);
            EXPECT_EQ(r.count(game::F_060787A4), w.pieces);
            EXPECT_EQ(r.count(game::F_0606CDB8), w.children);
            EXPECT_EQ(r.count(game::F_060780CA), w.flying);
            EXPECT_EQ(r.count(game::F_06077FFC), w.banded);
            // The sum of two routines: 2 stands for one call of each. The exact order is checked
            // for frame 25 in the next test.
            EXPECT_EQ(r.count(game::F_06063760) + r.count(game::F_06063796), w.ramps);
            const uint32_t want_flag = w.flag > 0 ? flag | 1u : w.flag < 0 ? flag & ~1u : flag;
            EXPECT_EQ(gt_hex(r.f.get32(k0::FLAGS_DD80)), gt_hex(want_flag));
            // Heights grow downwards, so rising by 1.0 takes 0x10000 away: 0x00800000 becomes
            // 0x007F0000.
            EXPECT_EQ(r.f.get32(A + act::HEIGHT), w.frame == 1 ? 0x007F0000u : 0x00800000u)
                << "frame 1 rises";
            EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), (uint32_t)(w.counter + 1));
            EXPECT_EQ(r.f.get8(CAM + cam::COUNT), 1u);
            // The height is read back after the run, so in frame 1 the point has to follow the
            // moved actor: 0x007F0000 - 0x01000000 wraps to 0xFF7F0000, a negative height.
            EXPECT_EQ(gt_hex(r.f.get32(CAM + cam::POINT_H)), gt_hex(r.f.get32(A + act::HEIGHT) - 0x01000000u))
                << "the height less the scale word << 16";
        }
    }
}

TEST(St291BurstRamp, RampsChildAndEffects) {
    // Frame 25, tick 0: the sound, the ramp towards bright, the child, then the flying effect.
    burst_rig r;
    r.rnd = 256;  // the angle 256: sine 1.0 of 256, cosine 0
    // The fill makes the zeros expected at offsets 20 and 55 meaningful, since they must have been
    // written.
    r.f.fill(DESC, DESC + 56, 0x66);
    r.f.put8(A + act::FRAME, 25);
    r.f.put8(A + act::FACING, 1);
    r.run();
    std::vector<uint32_t> order;
    // Three helpers are left out of the sequence, so the list below pins the order of the calls
    // with a visible effect and not how often a value is worked out.
    for (const call_rec &c : r.f.calls)
        if (c.addr != k0::F_0601B7A4 && c.addr != k0::F_0601BBBC && c.addr != k0::F_06012336)
            order.push_back(c.addr);
    const std::vector<uint32_t> want = {
        k0::F_060082B4,   game::F_06063760, game::F_06063796, k0::F_060094F4,   k0::F_06009478,
        game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
        k0::F_06009764,   k0::F_06009772,   game::F_060780CA};
    EXPECT_EQ(order, want);
    const call_rec up = calls_to(r.f, game::F_06063760)[0], ramp = calls_to(r.f, game::F_06063796)[0];
    EXPECT_EQ(up.r[4], 200u);
    EXPECT_EQ(up.r[5], 200u);
    EXPECT_EQ(up.r[6], 200u);
    EXPECT_EQ(ramp.r[4], 0u);
    EXPECT_EQ(ramp.r[5], 120u);
    EXPECT_EQ(gt_hex(ramp.r[6]), gt_hex(k0::COLOUR_OFFSET_A));
    EXPECT_EQ(gt_hex(ramp.r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
    EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
    const call_rec run = calls_to(r.f, k0::F_06009478)[0];
    // The request is for 176 x 3 = 528 bytes, and R6 carries the 3 that the stub of F_060094F4
    // returned just before.
    EXPECT_EQ(run.r[4], 176u);
    EXPECT_EQ(run.r[5], 528u);
    EXPECT_EQ(run.r[6], 3u);
    EXPECT_EQ(gt_hex(run.r[7]), gt_hex(game::F_0607C074));
    EXPECT_EQ(r.f.get16(OBJ + 182), 32u);
    EXPECT_EQ(r.f.get8(OBJ + act::KIND), 0u);
    EXPECT_EQ(r.f.get8(OBJ + act::MOTION), 28u);
    EXPECT_EQ(r.f.get8(OBJ + 108), 5u);
    EXPECT_EQ(r.f.get16(OBJ + 160), 0x1890u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), "01000000");
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), "00480000");  // 0x800000 - 256 x 0x3800
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::DEPTH)), "00300000");
    for (uint32_t o = 136; o <= 152; o += 4) EXPECT_EQ(r.f.get32(OBJ + o), 0u) << o;
    EXPECT_EQ(r.f.get32(OBJ + act::MOTION_WORD), 128u);
    EXPECT_EQ(r.f.get8(OBJ + act::FACING), 1u);
    EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x100u);
    // The flying effect: sine x 128 across, -(cosine x 128) up, facing 0, twice the scale.
    EXPECT_EQ(gt_hex(r.f.get32(DESC + 8)), "00480000");
    EXPECT_EQ(r.f.get32(DESC + 16), 0x100u * 128);
    EXPECT_EQ(r.f.get32(DESC + 20), 0u);
    EXPECT_EQ(r.f.get16(DESC + 40), 32u);
    EXPECT_EQ(r.f.get16(DESC + 42), 0x200u);
    EXPECT_EQ(r.f.get8(DESC + 52), 11u);
    EXPECT_EQ(r.f.get8(DESC + 54), 22u);
    EXPECT_EQ(r.f.get16(DESC + 50), 0x1890u);
    EXPECT_EQ(r.f.get8(DESC + 55), 0u);
    // The depth bias that the rig gave the actor is passed on here, whereas the banded effect
    // below gets 0.
    EXPECT_EQ(r.f.get16(DESC + 46), 7u);

    // No free run: no child set up, the flying effect still made.
    burst_rig n;
    // The allocator's stub now returns 0. The routine must then skip the whole set-up of the
    // child, which the 0x55 left at offset 108 confirms, and still go on to the flying effect.
    n.run_block = 0;
    n.f.put8(A + act::FRAME, 25);
    n.f.put16(A + act::FRAME_TIMER, 16);
    n.run();
    EXPECT_EQ(n.count(game::F_0606CCFC), 0u);
    EXPECT_EQ(n.count(game::F_060780CA), 1u);
    EXPECT_EQ(n.f.get8(OBJ + 108), 0x55u);

    // Frame 27, tick 0: the ramp back over 180 frames, the banded effect from three draws.
    burst_rig b;
    // All three draws return the same number, so the three coordinates differ just by the
    // constants they are combined with. Results below zero appear in two's complement.
    b.rnd = 0x00800000;
    b.f.put8(A + act::FRAME, 27);
    b.f.put8(A + act::FACING, 1);
    b.run();
    EXPECT_EQ(b.count(k0::F_06012336), 3u) << "three draws: X, height, depth";
    const call_rec back = calls_to(b.f, game::F_06063796)[0];
    EXPECT_EQ(back.r[5], 180u);
    EXPECT_EQ(calls_to(b.f, game::F_06063760)[0].r[4], 0u);
    EXPECT_EQ(gt_hex(b.f.get32(DESC + 4)), "00800000");   // X + 0x800000 - 0x1000000
    EXPECT_EQ(gt_hex(b.f.get32(DESC + 8)), "FF400000");   // 0xFFC00000 - 0x800000
    EXPECT_EQ(gt_hex(b.f.get32(DESC + 12)), "FFE00000");  // 0x800000 - 0xA00000
    EXPECT_EQ(b.f.get32(DESC + 32), 0x400u);
    EXPECT_EQ(b.f.get16(DESC + 40), 64u);
    EXPECT_EQ(b.f.get16(DESC + 42), 32u);
    EXPECT_EQ(b.f.get8(DESC + 52), 17u);
    EXPECT_EQ(b.f.get8(DESC + 54), 2u);
    EXPECT_EQ(b.f.get8(DESC + 55), 1u);
    EXPECT_EQ(b.f.get16(DESC + 46), 0u);
}

TEST(St291BurstRamp, SparklesPiecesCameraAndTheEnd) {
    // A sparkle: the head's position and the actor's, kind 81 + the draw by 6.
    burst_rig s;
    s.rnd = 0;
    s.f.put8(A + act::FRAME, 2);
    // Replaces the remainder helper's result with 5, the largest remainder by 6, so the kind
    // becomes 81 + 5 = 86.
    s.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = 5; });
    s.run();
    EXPECT_EQ(gt_hex(s.f.get32(REQ + 4)), "00200000");  // 0x800000 - 256 x 0x6000
    EXPECT_EQ(gt_hex(s.f.get32(REQ + 16)), "00800000");
    EXPECT_EQ(s.f.get16(REQ + 24), 86u);
    EXPECT_EQ(s.f.get16(REQ + 26), 4u);
    EXPECT_EQ(gt_hex(calls_to(s.f, game::F_0606F9C2)[0].r[4]), gt_hex(REQ));

    // The pieces: an offset of (draw & 63) - 32 along the facing, a height of the draw by 96.
    burst_rig p;
    p.rnd = 40;  // 40 - 32 = 8 along; 40 % 96 = 40 up
    p.f.put8(A + act::FRAME, 4);
    p.f.put8(A + act::FACING, 1);
    p.run();
    // 256 x 8 shifted left by 8 is 0x80000, or 8.0, so X ends at 0x00F80000. The height below
    // works the same way: 40.0 is 0x280000, which leaves 0x00580000.
    EXPECT_EQ(gt_hex(p.f.get32(DESC + 4)), gt_hex(0x01000000u - ((uint32_t)(256 * 1 * 8) << 8)));
    EXPECT_EQ(gt_hex(p.f.get32(DESC + 8)), gt_hex(0x00800000u - ((uint32_t)(256 * 40) << 8)));
    for (uint32_t o : {16u, 20u, 24u}) EXPECT_EQ(p.f.get32(DESC + o), 0xC000u);
    EXPECT_EQ(p.f.get8(DESC + 52), 66u);
    EXPECT_EQ(p.f.get16(DESC + 50), 0x1840u);

    // The camera point: not on either edge, not past the 32nd.
    struct cam_row {
        const char *name;
        int32_t x;
        uint8_t count;
        uint8_t after;
    };
    const cam_row cams[] = {
        {"inside", 0x01000000, 3, 4},
        {"on the left edge", 0, 3, 3},
        {"on the right edge", 0x02000000, 3, 3},
        {"the list full", 0x01000000, 32, 32},
    };
    for (const cam_row &w : cams) {
        SCOPED_TRACE(w.name);
        burst_rig c;
        c.f.put32(A + act::X, (uint32_t)w.x);
        c.f.put8(CAM + cam::COUNT, w.count);
        c.f.fill(CAM + cam::X, CAM + cam::X + 12, 0x77);
        c.run();
        EXPECT_EQ(c.f.get8(CAM + cam::COUNT), w.after);
        // The new point goes into the place given by the old count: with 3 points it is the word
        // at POINT_X + 12, and the count then becomes 4.
        if (w.after > w.count) {
            EXPECT_EQ(gt_hex(c.f.get32(CAM + cam::POINT_X + 4 * w.count)), gt_hex((uint32_t)w.x));
        }
        EXPECT_EQ(c.f.get32(CAM + cam::X), 0x77777777u) << "the camera's own position kept";
    }

    // The end of the animation: released, action 0, motion mode 1, no camera point, the count kept.
    burst_rig e;
    e.f.put8(A + act::ANIM_END, 1);
    // Frame 25 at tick 0 would normally make the ramp, the child and the flying effect. That none
    // of their calls appears below shows that the end is tested before the frame's work.
    e.f.put8(A + act::FRAME, 25);
    e.f.put8(A + act::ACTION, 9);
    e.f.put32(A + act::MOTION_WORD, 12);
    e.run();
    EXPECT_EQ(e.f.get16(A + act::STATE), 2u);
    EXPECT_EQ(e.f.get8(A + act::ACTION), 0u);
    EXPECT_EQ(e.f.get8(A + act::MOTION), 1u);
    EXPECT_EQ(e.f.get32(A + act::MOTION_WORD), 12u);
    EXPECT_EQ(e.f.get8(CAM + cam::COUNT), 0u);
    std::vector<uint32_t> got;
    // Both calls must receive the actor although the first stub overwrites R4, so the routine has
    // to set it again in between.
    for (const call_rec &c : e.f.calls) {
        got.push_back(c.addr);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
    EXPECT_EQ(got, (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
}

}  // namespace
