// The fighter's motion mode 28, the charged beam.
#include <gtest/gtest.h>

#include <vector>

#include "fighter_rig.h"
#include "harness/camera_full.h"

namespace {

// D is the request block that the code under test fills before each spawn call, so its contents
// have to be read while the call runs. CH is the address that the allocation stub hands out for
// the beam child.
constexpr uint32_t D = game::SPAWN_REQUEST, CAM = game::CAMERA, CH = 0x060C3000u;
// Positions are 16.16 fixed point: X0 is 256.0 pixels, H0 is 128.0 and Z0 is 48.0. The three
// differ, so a value written to the wrong axis shows up.
constexpr uint32_t X0 = 0x01000000, H0 = 0x00800000, Z0 = 0x00300000;

// Sets up one fighter tick for mode 28 and records what the handler passes on. Spawn and effect
// requests share fixed blocks that a later call in the same tick may overwrite, so the stubs copy
// the fields at the moment of the call. A test adjusts fields after construction and then calls
// run once.
struct beam_rig : fighter_rig {
    bool room = true;
    std::vector<uint16_t> ball_scales;
    std::vector<uint32_t> ball_at;               // +4, +8, +12, +46, +52, +54, +50 at the charge object
    std::vector<std::vector<uint32_t>> effects;  // the effect request at each emission
    // Frame 4 is the charge and frame 5 the release; timer is the tick within that frame. The
    // charge is 16.16 as well, so the default 0x00800000 is a power of 128.0.
    beam_rig(uint8_t frame, uint16_t timer, uint32_t charge = 0x00800000, uint8_t facing = 0) {
        stubs({game::F_0606AA00, game::F_06077FFC, k0::F_060082B4, game::F_0606CCFC, game::F_0606CD04,
               game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434});
        // The scales are appended, so the vector's size also counts the charge objects, while
        // ball_at keeps just the latest request.
        f.stub(game::F_060780CA, [this](sh2_ctx &) {
            ball_scales.push_back((uint16_t)f.get16(D + 42));
            ball_at = {f.get32(D + 4), f.get32(D + 8), f.get32(D + 12), f.get16(D + 46),
                       f.get8(D + 52), f.get8(D + 54), f.get16(D + 50)};
        });
        // The record becomes eight values: the six longs at +0 to +20, then the halfwords at +24
        // and +26. ReleaseStart compares them in that order.
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], (uint32_t)game::EFFECT_REQUEST);
            std::vector<uint32_t> e;
            for (uint32_t o = 0; o <= 20; o += 4) e.push_back(f.get32(game::EFFECT_REQUEST + o));
            e.push_back(f.get16(game::EFFECT_REQUEST + 24));
            e.push_back(f.get16(game::EFFECT_REQUEST + 26));
            effects.push_back(e);
        });
        // This stub really takes the points in R5 off the gauge, because the handler reads the
        // gauge afterwards. With a stub that only logged, a gauge of 0 would never become -1 and
        // the early end of the charge could not be reached.
        f.stub(game::F_0606D428, [this](sh2_ctx &c) {
            f.put16(FT + act::GAUGE, f.get16(FT + act::GAUGE) - c.r[5]);
            c.r[0] = 0;
        });
        // Rounds a size up to units of 128, for example 128 to 1 and 129 to 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        // It reads room when called, not when installed, so a test can still make the allocation
        // fail after the rig is built. 0 is the failure result.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = room ? CH : 0; });
        // The child starts zeroed because ReleaseTicks expects its timer to stay 0 on each tick
        // that does not write it.
        f.fill(CH, CH + 320, 0);
        f.fill(CAM, CAM + 420, 0);
        // The screen runs from 128.0 to 512.0, so the fighter at 256.0 is well inside and a short
        // beam reaches neither clamp.
        f.put32(CAM + cam::EDGE_L, 0x00800000);
        f.put32(CAM + cam::EDGE_R, 0x02000000);
        f.put32(FT + act::X, X0);
        f.put32(FT + act::HEIGHT, H0);
        f.put32(FT + act::DEPTH, Z0);
        // At scale 0x100 the hand is 0x100 * 12288 = 0x300000, or 48.0, above the fighter. Up is
        // the smaller height value, so the offset is subtracted.
        f.put16(FT + act::SCALE, 0x100);
        f.put16(FT + act::SCALE_X, 0x100);
        f.put16(FT + act::SCALE_Y, 0x100);
        // A bias of 7 makes the derived ones visible: the tests expect 7 on a particle, 6 on the
        // charge object and 11 on the beam child.
        f.put16(FT + act::DEPTH_BIAS, 7);
        f.put8(FT + 268, 0);
        f.put8(FT + act::FACING, facing);
        f.put8(FT + act::FRAME, frame);
        f.put16(FT + act::FRAME_TIMER, timer);
        // This must be 0 for the frame's own work to run; with the flag set the handler only
        // stands the fighter up, as OtherFrames shows.
        f.put8(FT + act::ANIM_END, 0);
        f.put32(FT + act::MOTION_WORD, charge);
        // In this mode AX holds the beam's length, which grows by 16.0 a tick, and +12 links to
        // the beam child. Both start empty, as before a release.
        f.put32(FT + act::AX, 0);
        f.put32(FT + 12, 0);
        f.put16(FT + act::GAUGE, 100);
        f.put16(FT + act::PRESSED, 0);
    }
    // An advance leaves the timer at -1. No test starts with that value, so it cannot be mistaken
    // for a tick that stayed in its frame.
    bool advanced() const { return f.get16(FT + act::FRAME_TIMER) == 0xFFFF; }
};

// The charge: the power from stat +268 ((stat << 19) + 0x80000) / 24 a tick, sound 46 on tick 0, a
// particle on even ticks, one point spent, the charge object at the hand; a press of 0x1005 is seen
// from the third tick on, a negative gauge ends it at once.
TEST(St071FighterBeam, Charge) {
    // Stat 0 adds 0x80000 / 24 = 21845 a tick, with the remainder dropped. Stat 3 adds (0x180000 +
    // 0x80000) / 24 = 87381. The power is added even on a tick that advances, and the spent-gauge
    // row still expects its sound and particle, so an advance cancels only the charge object.
    struct {
        const char *name;
        uint16_t timer, pressed;
        int16_t gauge;
        uint8_t stat;
        bool particle, sound, advances;
        uint32_t charge;
    } rows[] = {
        {"tick 0", 0, 0, 100, 0, true, true, false, 0x00800000 + 21845},
        {"tick 1 press ignored", 1, 0x0001, 100, 0, false, false, false, 0x00800000 + 21845},
        {"tick 2 pressed", 2, 0x0004, 100, 0, true, false, true, 0x00800000 + 21845},
        {"tick 3 trigger bit", 3, 0x1000, 100, 0, false, false, true, 0x00800000 + 21845},
        {"tick 3 other bit", 3, 0x0002, 100, 0, false, false, false, 0x00800000 + 21845},
        {"gauge spent below 0", 0, 0, 0, 0, true, true, true, 0x00800000 + 21845},
        {"stat 3", 4, 0, 100, 3, true, false, false, 0x00800000 + (0x200000 / 24)},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        beam_rig g(4, r.timer);
        // The rig has already written a stat of 0 and a gauge of 100, so the row's values have to
        // go in after it is built.
        g.f.put8(FT + 268, r.stat);
        g.f.put16(FT + act::GAUGE, (uint16_t)r.gauge);
        g.f.put16(FT + act::PRESSED, r.pressed);
        // Three draws are what one particle takes: distance, height jitter and depth jitter.
        g.f.random_script({0, 0, 0});
        g.run(st071::F_0609EA54);
        EXPECT_EQ(gt_hex(g.f.get32(FT + act::MOTION_WORD)), gt_hex(r.charge));
        EXPECT_EQ(calls_to(g.f, game::F_06077FFC).size(), r.particle ? 1u : 0u);
        EXPECT_EQ(calls_to(g.f, k0::F_060082B4).size(), r.sound ? 1u : 0u);
        EXPECT_EQ(g.advanced(), r.advances);
        EXPECT_EQ(g.f.get8(FT + act::FRAME), r.advances ? 5u : 4u);
        EXPECT_EQ((int16_t)g.f.get16(FT + act::GAUGE), r.gauge - 1);
        ASSERT_EQ(g.ball_scales.size(), r.advances ? 0u : 1u);  // the advance leaves at once
        if (!r.advances) {
            // The scale is the whole part of the power: 0x00805555 gives 0x80, and the stat 3
            // row's 0x00815555 gives 0x81.
            EXPECT_EQ(g.ball_scales[0], (uint16_t)(r.charge / 256 / 256));
        }
    }
}

// A particle: d = 32 + |random % 96| pixels ahead, the jitters about the point 48 pixels up by the
// scale word +164, aimed at the hand; the fighter as its owner.
TEST(St071FighterBeam, Particle) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        beam_rig g(4, 0, 0x00800000, facing);
        // Half scale brings the aim point down from 48.0 to 0x80 * 12288 = 24.0 above the fighter,
        // while the hand stays 32.0 ahead.
        g.f.put16(FT + act::SCALE, 0x80);
        // The first draw gives 106 % 96 = 10, so the distance is 42 pixels. The other two fit a
        // jitter of draw % 0xC00000 - 0x600000: the height moves by 5 and the depth by 0x100000 -
        // 0x600000, or -80.0.
        g.f.random_script({96 + 10, 0x600000 + 5, 0xC00000 + 0x100000});
        std::vector<uint32_t> at;
        std::vector<uint32_t> small;  // +42, +46, +50, +52, +54, +55
        // Replaces the rig's plain stub, since the charge object's request overwrites this block
        // later in the same tick. The longs are appended, so a size of 10 also proves that one
        // particle was made.
        g.f.stub(game::F_06077FFC, [&](sh2_ctx &) {
            for (uint32_t o = 0; o <= 36; o += 4) at.push_back(g.f.get32(D + o));
            small = {g.f.get16(D + 42), g.f.get16(D + 46), g.f.get16(D + 50),
                     g.f.get8(D + 52),  g.f.get8(D + 54),  g.f.get8(D + 55)};
        });
        g.run(st071::F_0609EA54);
        ASSERT_EQ(at.size(), 10u);
        // Facing mirrors X alone; height and depth are expected to be the same on both sides.
        const int32_t s = facing ? -1 : 1;
        EXPECT_EQ(at[0], FT);
        EXPECT_EQ((int32_t)at[1], (int32_t)X0 + s * 42 * 0x10000);
        EXPECT_EQ(at[2], H0 - 0x80 * 12288 + 5);
        EXPECT_EQ(at[3], Z0 + 0x100000 - 0x600000);
        EXPECT_EQ((int32_t)at[7], (int32_t)X0 + s * 0x200000);
        EXPECT_EQ(at[8], H0 - 0x80 * 12288);
        EXPECT_EQ(at[9], Z0);
        EXPECT_EQ(small, (std::vector<uint32_t>{64, 7, 0x1840, 17, 19, facing}));
        EXPECT_EQ(g.f.get8(D + 52), 11u);  // then the charge object's
    }
}

// The release's first tick: countdown min(charge >> 18, 254) (then counted down once), fade = charge /
// 8, the beam child at the hand, the beam 16 pixels long and its tip framed for the camera.
TEST(St071FighterBeam, ReleaseStart) {
    // 60 ticks of 21845 give 0x0093FFEC, which shifted right by 18 is 36, and 35 after the first
    // count. 0x7F000000 would give 8128 and is held to 254, then 253. 0x00800000 gives 32, then
    // 31.
    struct {
        const char *name;
        uint32_t charge;
        uint8_t facing;
        bool room;
        uint16_t timer_after;
        int32_t tip;
    } rows[] = {
        {"60 ticks of stat 0", 0x00800000 + 1310700, 0, true, 35, (int32_t)X0 + 0x100000},
        {"capped", 0x7F000000, 1, true, 253, (int32_t)X0 - 0x100000},
        {"no room", 0x00800000, 0, false, 31, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        beam_rig g(5, 0, r.charge, r.facing);
        g.room = r.room;
        // Distinct values, so the child's copies of these two fields can be told apart.
        g.f.put8(FT + act::BIT, 5);
        g.f.put8(FT + act::SAVED_SIDE, 6);
        g.run(st071::F_0609EA54);
        EXPECT_EQ(g.f.get16(FT + act::MODE_TIMER), r.timer_after);
        // The fade is an eighth of the power because it is taken off on each of the last 8 counts:
        // 0x00800000 loses 0x00100000 eight times and ends at 0.
        EXPECT_EQ(gt_hex(g.f.get32(FT + act::AHEIGHT)), gt_hex(r.charge / 8));
        EXPECT_EQ(gt_hex(g.f.get32(FT + 12)), gt_hex(r.room ? CH : 0));
        ASSERT_EQ(g.effects.size(), 3u);
        const int32_t s = r.facing ? -1 : 1, hx = (int32_t)X0 + s * 0x200000;
        // The effects use the count before the cap, so the capped row expects 8128 pixels, not
        // 254. Each runs from the hand to a point that far behind it, against the facing.
        const int32_t len = (int32_t)(r.charge >> 18);
        for (uint32_t i = 0; i < 3; ++i) {
            const std::vector<uint32_t> want = {
                (uint32_t)hx, H0 - 0x300000,   Z0, (uint32_t)(hx - s * len * 0x10000), H0 - 0x300000,
                Z0,           0x1842u + 2 * i, 6};
            EXPECT_EQ(g.effects[i], want) << i;
        }
        EXPECT_EQ(g.ball_scales.size(), 1u);
        EXPECT_EQ(g.ball_at, (std::vector<uint32_t>{(uint32_t)hx, H0 - 0x300000, Z0, 6, 11, 0, 0x1840}));
        // Without a child there is no length and no camera point, yet the countdown, the fade, the
        // three effects and the charge object above still happen.
        if (!r.room) {
            EXPECT_EQ(g.f.get32(FT + act::AX), 0u);
            EXPECT_EQ(g.f.get8(CAM + cam::COUNT), 0u);
            continue;
        }
        EXPECT_EQ(g.f.get32(FT + act::AX), 0x100000u);
        EXPECT_EQ((int32_t)g.f.get32(CH + act::X), (int32_t)X0 + (r.facing ? -0x200000 : 0x200000));
        EXPECT_EQ(g.f.get32(CH + act::HEIGHT), H0 - 0x300000);
        EXPECT_EQ(g.f.get16(CH + act::COLOUR), 0x1840u);
        EXPECT_EQ(g.f.get16(CH + act::DEPTH_BIAS), 11u);
        EXPECT_EQ(g.f.get16(CH + act::MODE_TIMER), 256u);
        EXPECT_EQ(g.f.get16(CH + 176), 255u);
        // The links run both ways: the child holds the fighter at +8 and the fighter holds the
        // child at +12.
        EXPECT_EQ(g.f.get32(CH + 8), FT);
        EXPECT_EQ(g.f.get8(CH + act::BIT), 5u);
        EXPECT_EQ(g.f.get8(CH + act::SAVED_SIDE), 6u);
        for (uint32_t clear :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            EXPECT_EQ(calls_to(g.f, clear).size(), 1u) << gt_hex(clear);
        EXPECT_EQ(gt_hex(calls_to(g.f, game::F_0606CDB8)[0].r[4]), gt_hex(CH + 196));
        EXPECT_EQ(g.f.get16(CH + act::SCALE), (uint16_t)(r.charge / 256 / 256));
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), 1u);
        // The tip is measured from the fighter's X, not from the hand 32.0 ahead, and the point
        // takes the fighter's height and depth.
        EXPECT_EQ((int32_t)g.f.get32(CAM + cam::POINT_X), r.tip);
        EXPECT_EQ(g.f.get32(CAM + cam::POINT_H), H0);
        EXPECT_EQ(g.f.get32(CAM + cam::POINT_Z), Z0);
    }
}

// Later release ticks: the fade in the last 8 counts, the child told at 8, the advance below 0, the
// link dropped once the child ends, the tip clamped 16 pixels inside the edges (the left clamp last),
// and no point outside the screen or in an event.
TEST(St071FighterBeam, ReleaseTicks) {
    // The count is tested before it is lowered: 8 tells the child and does not fade, 7 is the
    // first to fade, and 0 fades and advances. Right clamp: 256.0 + 272.0 passes the edge at 384.0
    // and is held to 368.0. Narrow: the right clamp gives 248.0, then the left one raises it to
    // 256.0. In the edge row the left edge equals the fighter's own X, and that already adds no
    // point.
    struct {
        const char *name;
        int16_t count;
        uint32_t len;
        uint16_t child_state;
        int32_t edge_l, edge_r;
        uint8_t event;
        uint32_t charge_after;
        bool advances, unlinked;
        int points;
        int32_t tip;
    } rows[] = {
        {"counting", 20, 0x300000, 1, 0x00800000, 0x02000000, 0, 0x00800000, false, false, 1,
         (int32_t)X0 + 0x400000},
        {"at 8", 8, 0, 1, 0x00800000, 0x02000000, 0, 0x00800000, false, false, 1, (int32_t)X0 + 0x100000},
        {"at 7 fading", 7, 0, 1, 0x00800000, 0x02000000, 0, 0x00700000, false, false, 1,
         (int32_t)X0 + 0x100000},
        {"at 0", 0, 0, 1, 0x00800000, 0x02000000, 0, 0x00700000, true, false, 1, (int32_t)X0 + 0x100000},
        {"child ended", 20, 0, 2, 0x00800000, 0x02000000, 0, 0x00800000, false, true, 1,
         (int32_t)X0 + 0x100000},
        {"right clamp", 20, 0x01000000, 1, 0x00800000, 0x01800000, 0, 0x00800000, false, false, 1,
         0x01700000},
        {"narrow: left wins", 20, 0x01000000, 1, 0x00F00000, 0x01080000, 0, 0x00800000, false, false, 1,
         0x01000000},
        {"on the edge", 20, 0, 1, (int32_t)X0, 0x02000000, 0, 0x00800000, false, false, 0, 0},
        {"event", 20, 0, 1, 0x00800000, 0x02000000, 1, 0x00800000, false, false, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Tick 3, so the first-tick setup is skipped and the fields written below stand in for
        // what it would have left.
        beam_rig g(5, 3);
        g.f.put16(FT + act::MODE_TIMER, (uint16_t)r.count);
        g.f.put32(FT + act::AHEIGHT, 0x00100000);
        g.f.put32(FT + act::AX, r.len);
        g.f.put32(FT + 12, CH);
        g.f.put16(CH + act::STATE, r.child_state);
        g.f.put32(CAM + cam::EDGE_L, (uint32_t)r.edge_l);
        g.f.put32(CAM + cam::EDGE_R, (uint32_t)r.edge_r);
        // Two points are already listed, so a new one must land at index 2, which is 8 bytes into
        // the point array, without replacing the first two.
        g.f.put8(CAM + cam::COUNT, 2);
        g.f.put8(k0::STORY_EVENT, r.event);
        g.run(st071::F_0609EA54);
        EXPECT_TRUE(calls_to(g.f, k0::F_06009478).empty());
        EXPECT_EQ(gt_hex(g.f.get32(FT + act::MOTION_WORD)), gt_hex(r.charge_after));
        EXPECT_EQ((int16_t)g.f.get16(FT + act::MODE_TIMER), r.count - 1);
        EXPECT_EQ(g.advanced(), r.advances);
        EXPECT_EQ(g.f.get16(CH + act::MODE_TIMER), r.count == 8 ? 8u : 0u);
        EXPECT_EQ(gt_hex(g.f.get32(FT + 12)), gt_hex(r.unlinked ? 0 : CH));
        // This holds in the ended row too, so the child is moved before its link is dropped.
        EXPECT_EQ(g.f.get32(CH + act::X), X0 + 0x200000);
        // The length grows on each of these ticks, also in an event and where no camera point is
        // added.
        EXPECT_EQ(g.f.get32(FT + act::AX), r.len + 0x100000);
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), 2u + r.points);
        if (r.points) {
            EXPECT_EQ((int32_t)g.f.get32(CAM + cam::POINT_X + 8), r.tip);
        }
    }
}

// A full point list takes no more: the child still follows and the countdown runs, but nothing of the
// camera record is written and the count stays 32 (also a count of 128 or more, which the guest takes
// as a negative index).
TEST(St071FighterBeam, ReleaseLeavesAFullCameraListAlone) {
    // As a signed byte 200 is -56, which would pass a plain test for less than 32 and write 224
    // bytes before the start of the point array.
    for (const uint8_t n : {uint8_t{32}, uint8_t{200}}) {
        SCOPED_TRACE(n);
        beam_rig g(5, 3);
        g.f.put16(FT + act::MODE_TIMER, 20);
        g.f.put32(FT + 12, CH);
        g.f.put16(CH + act::STATE, 1);
        camera_full_fill(g.f, CAM);
        // Marks the 256 bytes below the record, where a write through a negative index could land.
        g.f.fill(CAM - 0x100, CAM, 0xEE);
        g.f.put8(CAM + cam::COUNT, n);
        // The fill above covered the edges as well. They need real values again, so that the full
        // list is the reason no point is added, not a fighter outside the screen.
        g.f.put32(CAM + cam::EDGE_L, 0x00800000);
        g.f.put32(CAM + cam::EDGE_R, 0x02000000);
        g.run(st071::F_0609EA54);
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), n);
        // The count has been checked by now, so it is set to the helper's own value and one
        // comparison serves both counts.
        g.f.put8(CAM + cam::COUNT, CAMERA_FULL);
        camera_full_expect_kept(g.f, CAM);
        for (uint32_t a = CAM - 0x100; a < CAM; a += 4) EXPECT_EQ(g.f.get32(a), 0xEEEEEEEEu) << gt_hex(a);
        EXPECT_EQ(g.f.get32(CH + act::X), X0 + 0x200000);
        EXPECT_EQ((int16_t)g.f.get16(FT + act::MODE_TIMER), 19);
    }
}

// Frames before the charge do nothing but the power; the animation's end stands the fighter up.
TEST(St071FighterBeam, OtherFrames) {
    beam_rig g(2, 0);
    g.run(st071::F_0609EA54);
    EXPECT_TRUE(g.called().empty());
    // Frame 5 at tick 0 would normally start the release. Only the stand-up call is expected, so
    // the end flag is tested before any work of the frame.
    beam_rig end(5, 0);
    end.f.put8(FT + act::ANIM_END, 1);
    end.run(st071::F_0609EA54);
    EXPECT_EQ(bc_names(end.called()), bc_names({game::F_0606AA00}));
}

}  // namespace
