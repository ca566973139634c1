// The charge-beam kind's motion mode 28: the charging cel (particles, spending, the charge step, the
// release), the charge ball, and the beam cel (streaks, the beam object, its reach and camera point, the
// countdown and the shrinking charge).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/camera_full.h"
#include "typeb_rig.h"

namespace {

// Drives the motion routine F_060A5334 one tick at a time and checks the requests, the beam
// record, the camera list and the charge it leaves. The local rig() sets the cel and tick, which
// choose the path: cel 4 charges and shows the ball, cel 5 fires the beam, and the others tested
// do neither. MOTION_WORD carries the charge from one cel to the next. MODE_TIMER, AHEIGHT and AX
// hold the beam's countdown, shrink step and reach between ticks, so tests of a later tick have to
// preset them.
constexpr uint32_t RQ = game::SPAWN_REQUEST, ER = game::EFFECT_REQUEST, CAM = game::CAMERA;
constexpr uint32_t CHARGE = 0x00800000u;  // the starter's charge, 128.0

// The actor in mode 28 on `cel` / `tick` with the starter's charge, stat `stat`, gauge `gauge`; the
// kernel's run-time routines and a scripted random generator (1 when the script is spent).
void rig(guest_fixture &f, uint8_t cel, uint16_t tick, uint8_t stat = 5, int16_t gauge = 10,
         std::vector<uint32_t> draws = {}, std::vector<uint32_t> children = {TB_C1}) {
    tb_rig(f, 0, cel, tick, children);
    st043_runtime(f);
    // The negation is done on unsigned values, so the most negative number wraps to itself without
    // undefined behaviour.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    // The script lives in shared storage because the stub runs after rig() has returned and its
    // draws parameter is gone.
    auto it = std::make_shared<std::vector<uint32_t>>(draws);
    f.stub(k0::F_06012336, [it](sh2_ctx &c) {
        c.r[0] = it->empty() ? 1u : it->front();
        if (!it->empty()) it->erase(it->begin());
    });
    // These stubs spoil R4, so code that relied on it surviving the call would go on with
    // 0xDEADBEEF.
    for (uint32_t a : {game::F_0606D428, game::F_060780CA, game::F_0606F9C2})
        f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEADBEEFu; });
    f.put8(TB_A + act::STATS + 2, stat);
    f.put16(TB_A + act::GAUGE, (uint16_t)gauge);
    f.put32(TB_A + act::MOTION_WORD, CHARGE);
    f.put16(TB_A + act::DEPTH_BIAS, 40);
    // The actor stands midway, 160.0 from either screen edge, so the camera point is not
    // suppressed unless a test moves an edge.
    f.put32(CAM + cam::EDGE_L, TB_X - 0x00A00000u);
    f.put32(CAM + cam::EDGE_R, TB_X + 0x00A00000u);
    // Two points are already listed, so a new one goes to index 2, which is byte offset 8 in each
    // of the point arrays.
    f.put8(CAM + cam::COUNT, 2);
    f.put8(k0::STORY_EVENT, 0);
}

TEST(St043BeamKindBeam, ChargeStep) {
    struct row {
        uint8_t stat;
        uint32_t step;
    };
    // The step is (stat + 1) * 0x10000 / 3, rounded down: stat 0 gives 0x5555, stat 5 gives
    // 0x20000 and stat 255 gives 0x555555.
    const row rows[] = {{0, 0x5555}, {5, 0x20000}, {255, 0x555555}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.stat);
        guest_fixture f(&st043_module);
        rig(f, 4, 1, w.stat);
        f.run(st043::F_060A5334);
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::MOTION_WORD)), gt_hex(CHARGE + w.step));
    }
}

TEST(St043BeamKindBeam, ChargingCel) {
    struct row {
        const char *name;
        uint16_t tick, pressed;
        int16_t gauge;
        bool sound, particle, leaves;
    };
    // Even ticks emit a particle and tick 0 adds the sound. A release counts from tick 2 on, by
    // 0x0001, 0x0004 or 0x1000. The gauge has to be below zero to force the cel to end, which it
    // can do even on tick 0; at exactly 0 charging goes on.
    const row rows[] = {
        {"tick 0: sound and particle", 0, 0, 10, true, true, false},
        {"tick 1: odd", 1, 0, 10, false, false, false},
        {"tick -1: odd", 0xFFFF, 0, 10, false, false, false},
        {"tick 4: particle", 4, 0, 10, false, true, false},
        {"release on tick 1 ignored", 1, 0x0001, 10, false, false, false},
        {"release on tick 2, after its particle", 2, 0x0004, 10, false, true, true},
        {"release by 0x1000 on tick 3", 3, 0x1000, 10, false, false, true},
        {"another button does not release", 3, 0x0002, 10, false, false, false},
        {"a negative gauge leaves on tick 0", 0, 0, -31, true, true, true},
        {"gauge 0 charges on", 5, 0, 0, false, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        rig(f, 4, w.tick, 5, w.gauge, {100, 0x00C00005u, 0x00000007u});
        f.put16(TB_A + act::PRESSED, w.pressed);
        f.fill(ER, ER + 28, 0x55);
        f.run(st043::F_060A5334);
        const auto sound = calls_to(f, k0::F_060082B4);
        EXPECT_EQ(sound.size(), w.sound ? 1u : 0u);
        if (w.sound) {
            EXPECT_EQ(sound[0].r[4], 46u);
        }
        const auto spend = calls_to(f, game::F_0606D428);
        ASSERT_EQ(spend.size(), 1u);
        EXPECT_EQ(spend[0].r[5], 1u);
        // The charge grows even on the tick that leaves the cel.
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::MOTION_WORD)), gt_hex(CHARGE + 0x20000u));
        EXPECT_EQ(calls_to(f, game::F_06077FFC).size(), w.particle ? 1u : 0u);
        EXPECT_EQ(f.get8(TB_A + act::FRAME), w.leaves ? 5u : 4u);
        // Leaving stores -1, from which a single increment reaches tick 0, the tick on which the
        // beam cel creates its beam.
        EXPECT_EQ(f.get16(TB_A + act::FRAME_TIMER), w.leaves ? 0xFFFFu : w.tick);
        EXPECT_EQ(calls_to(f, game::F_060780CA).size(), w.leaves ? 0u : 1u);  // the ball
        EXPECT_EQ(f.get32(ER), 0x55555555u);                                  // no beam yet
        if (w.particle && !w.leaves) {
            // Facing 0 (F = -1): r = 100 % 96 = 4, 36 in front; spread 5 and 7 about -96.0.
            EXPECT_EQ(gt_hex(f.get32(RQ + 0)), gt_hex(TB_A));
        }
    }
}

TEST(St043BeamKindBeam, ParticleFields) {
    guest_fixture f(&st043_module);
    rig(f, 4, 2, 5, 10, {100, 0x00C00005u, 0x00000007u});
    f.put16(TB_A + act::SCALE, 0x0200);  // the particle's heights take the overall scale
    // The release ends the cel after the particle and before the ball. The ball fills the same
    // request buffer, so without this the fields read after the run would be the ball's.
    f.put16(TB_A + act::PRESSED, 0x0001);
    f.fill(RQ, RQ + 56, 0x66);
    std::vector<uint32_t> req;
    f.stub(game::F_06077FFC, [&](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(RQ));
        // The fourteen longs are saved at the call; the narrower fields are read from the buffer
        // after the run.
        for (uint32_t off = 0; off < 56; off += 4) req.push_back(f.get32(RQ + off));
    });
    f.run(st043::F_060A5334);
    ASSERT_EQ(req.size(), 14u);
    // The first draw gives 32 + 100 % 96 = 36, scaled by SCALE_X, which is still 0x100, to 36.0 in
    // front of the actor.
    EXPECT_EQ(gt_hex(req[1]), gt_hex(TB_X + 36u * 0x100u * 256u));
    // With SCALE at 2.0 the 48.0 offset becomes 96.0. The second draw, 0x00C00005, comes out as 5
    // and is then centred by taking off 96.0.
    EXPECT_EQ(gt_hex(req[2]), gt_hex(TB_H - 0x200u * 0x3000u + 5u - 0x600000u));
    EXPECT_EQ(gt_hex(req[3]), gt_hex(TB_D + 7u - 0x600000u));
    EXPECT_EQ(req[4] | req[5] | req[6], 0u);
    // The second point is the charge's own place, without the random spread.
    EXPECT_EQ(gt_hex(req[7]), gt_hex(TB_X + 0x100u * 0x2000u));
    EXPECT_EQ(gt_hex(req[8]), gt_hex(TB_H - 0x200u * 0x3000u));
    EXPECT_EQ(gt_hex(req[9]), gt_hex(TB_D));
    EXPECT_EQ(f.get16(RQ + 42), 64u);
    EXPECT_EQ(f.get8(RQ + 52), 17u);
    EXPECT_EQ(f.get8(RQ + 54), 19u);
    EXPECT_EQ(f.get16(RQ + 50), 0x1840u);
    EXPECT_EQ(f.get16(RQ + 46), 40u);
    EXPECT_EQ(f.get8(RQ + 55), 0u);
}

TEST(St043BeamKindBeam, Ball) {
    struct row {
        uint32_t charge;
        uint16_t scale, size;
    };
    // The size is the charge divided by the actor's scale: 128.0 at 0x100 gives 0x80, and 256.0 at
    // 0x200 gives 0x80 again, so an enlarged actor does not enlarge the ball twice.
    const row rows[] = {{0x00800000u, 0x100, 0x80}, {0x01000000u, 0x100, 0x100}, {0x01000000u, 0x200, 0x80}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.charge));
        guest_fixture f(&st043_module);
        rig(f, 4, 1);
        // The step for stat 5 is taken off beforehand, because the charge grows before the ball is
        // sized.
        f.put32(TB_A + act::MOTION_WORD, w.charge - 0x20000u);
        f.put16(TB_A + act::SCALE, w.scale);
        f.run(st043::F_060A5334);
        ASSERT_EQ(calls_to(f, game::F_060780CA).size(), 1u);
        EXPECT_EQ(f.get16(RQ + 42), w.size);
        EXPECT_EQ(gt_hex(f.get32(RQ + 4)), gt_hex(TB_X + 0x100u * 0x2000u));
        // The offset stays at 48.0 even in the row with SCALE 0x200, unlike the particle's height.
        EXPECT_EQ(gt_hex(f.get32(RQ + 8)), gt_hex(TB_H - 0x100u * 0x3000u));
        EXPECT_EQ(f.get8(RQ + 52), 11u);
        EXPECT_EQ(f.get8(RQ + 54), 0u);
        EXPECT_EQ(f.get16(RQ + 46), 39u);
    }
}

TEST(St043BeamKindBeam, EndAndOtherCels) {
    // On these cels the one routine that may be called is F_0601B6A0, and the charge stays as it
    // was.
    for (uint8_t cel : {0, 3, 6}) {
        SCOPED_TRACE(cel);
        guest_fixture f(&st043_module);
        rig(f, cel, 0);
        f.run(st043::F_060A5334);
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.addr), gt_hex(k0::F_0601B6A0));
        EXPECT_EQ(f.get32(TB_A + act::MOTION_WORD), CHARGE);
    }
    guest_fixture f(&st043_module);
    rig(f, 4, 0);
    // Cel 4 at tick 0 would normally play the sound, so its absence shows that the animation end
    // is handled before the charging.
    f.put8(TB_A + act::ANIM_END, 1);
    f.run(st043::F_060A5334);
    EXPECT_EQ(calls_to(f, game::F_0606AA00).size(), 1u);
    EXPECT_TRUE(calls_to(f, k0::F_060082B4).empty());
}

TEST(St043BeamKindBeam, FirstTickOfTheBeam) {
    guest_fixture f(&st043_module);
    rig(f, 5, 0);
    f.put8(TB_A + act::BIT, 0x21);
    f.put8(TB_A + act::SAVED_SIDE, 0x43);
    std::vector<uint16_t> kinds;
    // This replaces the stub from rig(), so it has to spoil R4 itself. The three requests share
    // one buffer, which is why each kind is noted at its call.
    f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ER));
        kinds.push_back((uint16_t)f.get16(ER + 24));
        c.r[4] = 0xDEADBEEFu;
    });
    f.run(st043::F_060A5334);
    EXPECT_EQ(kinds, (std::vector<uint16_t>{0x1842, 0x1844, 0x1846}));
    const uint32_t hx = TB_X + 0x100u * 0x2000u, hh = TB_H - 0x100u * 0x3000u;
    EXPECT_EQ(gt_hex(f.get32(ER + 0)), gt_hex(hx));
    EXPECT_EQ(gt_hex(f.get32(ER + 4)), gt_hex(hh));
    EXPECT_EQ(gt_hex(f.get32(ER + 12)), gt_hex(hx - 32u * 0x100u * 256u));  // toward the actor
    EXPECT_EQ(gt_hex(f.get32(ER + 16)), gt_hex(hh));
    EXPECT_EQ(f.get16(ER + 26), 6u);
    EXPECT_EQ(gt_hex(f.get32(TB_A + 12)), gt_hex(TB_C1));
    EXPECT_EQ(gt_hex(calls_to(f, k0::F_06009478)[0].r[7]), gt_hex(game::F_0607E040));
    tb_expect_blocks(f, TB_C1);
    const uint32_t b = TB_C1;
    EXPECT_EQ(f.get16(b + 160), 0x1840u);
    EXPECT_EQ(f.get8(b + 187), 0u);
    // Four above the actor's depth bias of 40.
    EXPECT_EQ(f.get16(b + 174), 44u);
    EXPECT_EQ(f.get16(b + 164), 0x80u);
    EXPECT_EQ(f.get16(b + 180), 256u);
    EXPECT_EQ(f.get16(b + 176), 255u);
    EXPECT_EQ(f.get8(b + 259), 0x21u);
    EXPECT_EQ(f.get8(b + 261), 0x43u);
    EXPECT_EQ(f.get32(b + 8), TB_A);
    EXPECT_EQ(gt_hex(f.get32(b + 124)), gt_hex(hx));
    EXPECT_EQ(gt_hex(f.get32(b + 128)), gt_hex(hh));
    EXPECT_EQ(f.get32(b + 132), TB_D);
    ASSERT_EQ(calls_to(f, game::F_0606F434).size(), 1u);
    EXPECT_EQ(calls_to(f, game::F_0606F434)[0].r[5], TB_C1);
    // The countdown starts at a quarter of the whole-number charge, 128 / 4 = 32, and is already
    // lowered on this tick.
    EXPECT_EQ(f.get16(TB_A + act::MODE_TIMER), 31u);  // 32, counted down already
    EXPECT_EQ(gt_hex(f.get32(TB_A + act::AHEIGHT)), gt_hex(CHARGE / 8));
    EXPECT_EQ(gt_hex(f.get32(TB_A + act::AX)), gt_hex(0x00100000u));
    EXPECT_EQ(f.get32(TB_A + act::MOTION_WORD), CHARGE);
    EXPECT_EQ(f.get8(CAM + cam::COUNT), 3u);
    // The reach grew from 0 to 16.0 on this tick, and the camera point lies that far ahead of the
    // actor.
    EXPECT_EQ(gt_hex(f.get32(CAM + cam::POINT_X + 8)), gt_hex(TB_X + 0x00100000u));
    EXPECT_EQ(gt_hex(f.get32(CAM + cam::POINT_H + 8)), gt_hex(TB_H));
    EXPECT_EQ(gt_hex(f.get32(CAM + cam::POINT_Z + 8)), gt_hex(TB_D));
}

TEST(St043BeamKindBeam, Countdown) {
    struct row {
        const char *name;
        uint32_t charge;
        uint16_t tick, timer;  // timer: the countdown before a later tick
        uint16_t timer_after;
        uint32_t charge_after;
        uint8_t cel_after;
    };
    // The start value is charge / 4, at most 254: 1016 / 4 is exactly 254. The charge shrinks
    // while the countdown is below 8, so 28.0 starts at 7 and loses an eighth, 0x38000, at once,
    // while 32.0 starts at 8 and waits. The cel moves on when the countdown drops below zero.
    // Divisions round toward zero: -0x40001 starts at -1 and shrinks by -0x8000 to -0x38001.
    const row rows[] = {
        {"1016.0 caps at 254", 0x03F80000u, 0, 0, 253, 0x03F80000u, 5},
        {"huge charge caps at 254", 0x7FF00000u, 0, 0, 253, 0x7FF00000u, 5},
        {"28.0: 7, shrinks from the first tick", 0x001C0000u, 0, 0, 6, 0x001C0000u - 0x00038000u, 5},
        {"32.0: 8 starts on the second tick", 0x00200000u, 0, 0, 7, 0x00200000u, 5},
        {"countdown 8 later: no shrink", CHARGE, 3, 8, 7, CHARGE, 5},
        {"countdown 7 later: shrinks", CHARGE, 3, 7, 6, CHARGE - 0x1000u, 5},
        {"countdown 0: the cel moves on", CHARGE, 3, 0, 0xFFFF, CHARGE - 0x1000u, 6},
        {"a negative charge: toward zero", 0xFFFBFFFFu, 0, 0, 0xFFFE, 0xFFFC7FFFu, 6},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        // The empty child list makes the allocation fail; the countdown and the shrinking go on
        // without a beam.
        rig(f, 5, w.tick, 5, 10, {}, {});
        f.put32(TB_A + act::MOTION_WORD, w.charge);
        f.put16(TB_A + act::MODE_TIMER, w.timer);
        f.put32(TB_A + act::AHEIGHT, 0x1000u);  // the shrink step of a later tick
        f.run(st043::F_060A5334);
        EXPECT_EQ(f.get16(TB_A + act::MODE_TIMER), w.timer_after);
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::MOTION_WORD)), gt_hex(w.charge_after));
        EXPECT_EQ(f.get8(TB_A + act::FRAME), w.cel_after);
        EXPECT_EQ(f.get32(TB_A + 12), 0u);  // no free records: no beam
        EXPECT_EQ(f.get32(TB_A + act::AX), 0u);
        EXPECT_EQ(f.get8(CAM + cam::COUNT), 2u);
    }
}

TEST(St043BeamKindBeam, LinkedBeamAndCamera) {
    struct row {
        const char *name;
        uint8_t facing, scene;
        uint16_t beam_state, timer;
        uint32_t reach, left, right;  // the screen edges as offsets from X
        bool point;
        uint32_t px;
    };
    // The reach grown in one tick, and also the margin the camera point keeps from a screen edge.
    const uint32_t M = 0x00100000u;
    // The point is X plus or minus the new reach, held 16.0 inside the edges. On the narrow screen
    // the right limit gives X - 8.0 and the left one X + 8.0; the left is applied last and wins.
    // An actor exactly on an edge adds no point. A beam in state 2 is unlinked but still placed on
    // this tick, and the countdown value 8 is copied into the beam.
    const row rows[] = {
        {"tip right", 0, 0, 1, 20, 0x00200000u, 0x00A00000u, 0x00A00000u, true, TB_X + 0x00300000u},
        {"tip left", 1, 0, 1, 20, 0x00200000u, 0x00A00000u, 0x00A00000u, true, TB_X - 0x00300000u},
        {"clamped right", 0, 0, 1, 20, 0x00900000u, 0x00A00000u, 0x00A00000u, true, TB_X + 0x00A00000u - M},
        {"clamped left", 1, 0, 1, 20, 0x00900000u, 0x00A00000u, 0x00A00000u, true, TB_X - 0x00A00000u + M},
        {"narrow screen: the left clamp wins", 0, 0, 1, 20, 0x00100000u, 0x00080000u, 0x00080000u, true,
         TB_X - 0x00080000u + M},
        {"a scene runs", 0, 1, 1, 20, 0, 0x00A00000u, 0x00A00000u, false, 0},
        {"actor on the left edge", 0, 0, 1, 20, 0, 0, 0x00A00000u, false, 0},
        {"actor on the right edge", 0, 0, 1, 20, 0, 0x00A00000u, 0, false, 0},
        {"finishing beam: let go, this tick still used", 0, 0, 2, 20, 0, 0x00A00000u, 0x00A00000u, true,
         TB_X + M},
        {"countdown 8 tells the beam", 0, 0, 1, 8, 0, 0x00A00000u, 0x00A00000u, true, TB_X + M},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        rig(f, 5, 4);
        f.put8(TB_A + act::FACING, w.facing);
        f.put8(k0::STORY_EVENT, w.scene);
        f.put32(TB_A + 12, TB_C2);
        f.put16(TB_C2 + tsk::STATE, w.beam_state);
        f.put16(TB_C2 + 180, 99);
        f.put16(TB_A + act::MODE_TIMER, w.timer);
        f.put32(TB_A + act::AX, w.reach);
        f.put32(CAM + cam::EDGE_L, TB_X - w.left);
        f.put32(CAM + cam::EDGE_R, TB_X + w.right);
        f.run(st043::F_060A5334);
        // Facing 0 gives -1 as an unsigned value, and the wrapping product then turns the
        // subtraction below into an addition of 32.0.
        const uint32_t F = 2u * w.facing - 1u;
        EXPECT_EQ(gt_hex(f.get32(TB_C2 + 124)), gt_hex(TB_X - F * 0x100u * 0x2000u));
        EXPECT_EQ(gt_hex(f.get32(TB_C2 + 128)), gt_hex(TB_H - 0x100u * 0x3000u));
        EXPECT_EQ(f.get16(TB_C2 + 180), w.timer == 8 ? 8u : 99u);
        EXPECT_EQ(gt_hex(f.get32(TB_A + 12)), gt_hex(w.beam_state > 1 ? 0u : TB_C2));
        // The reach grows in every row, including those where no camera point is added.
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::AX)), gt_hex(w.reach + M));
        EXPECT_EQ(f.get8(CAM + cam::COUNT), w.point ? 3u : 2u);
        if (w.point) {
            EXPECT_EQ(gt_hex(f.get32(CAM + cam::POINT_X + 8)), gt_hex(w.px));
        }
        EXPECT_TRUE(calls_to(f, k0::F_06009478).empty());  // made on the first tick only
    }
}

// A full point list takes no more: the beam is still placed and the countdown runs, but nothing of the
// camera record is written and the count stays 32.
TEST(St043BeamKindBeam, CameraLeavesAFullListAlone) {
    guest_fixture f(&st043_module);
    rig(f, 5, 4);
    f.put32(TB_A + 12, TB_C2);
    f.put16(TB_C2 + tsk::STATE, 1);
    f.put16(TB_A + act::MODE_TIMER, 20);
    camera_full_fill(f, CAM);
    // The edges are set again after the fill, so that the actor lies between them and only the
    // full list can keep the point out.
    f.put32(CAM + cam::EDGE_L, TB_X - 0x00A00000u);
    f.put32(CAM + cam::EDGE_R, TB_X + 0x00A00000u);
    f.run(st043::F_060A5334);
    camera_full_expect_kept(f, CAM);
    EXPECT_EQ(f.get16(TB_A + act::MODE_TIMER), 19u);
}

TEST(St043BeamKindBeam, InnerEntries) {
    // 060A55C0: the ball's delay slot, then on as after its call (cel 5: the beam).
    {
        guest_fixture f(&st043_module);
        rig(f, 5, 3, 5, 10, {}, {});
        f.put16(TB_A + act::MODE_TIMER, 20);
        f.c.r[14] = TB_A;
        f.c.r[13] = RQ;
        f.c.r[2] = 0x1234;
        // R13 + R0 is the address of the skipped store, RQ + 46, and R2 is the value it puts
        // there.
        f.c.r[0] = 46;
        tb_run_inner(f, 0x060A55C0, 10, 2);
        EXPECT_EQ(f.get16(RQ + 46), 0x1234u);
        EXPECT_TRUE(calls_to(f, game::F_060780CA).empty());
        EXPECT_EQ(calls_to(f, game::F_0606F9C2).size(), 3u);
        EXPECT_EQ(f.get16(TB_A + act::MODE_TIMER), 19u);
    }
    // 060A57C6: the camera point from R1 (the scene byte) and R5 (the margin), then the countdown by R10.
    {
        guest_fixture f(&st043_module);
        rig(f, 5, 3);
        f.put16(TB_A + act::MODE_TIMER, 20);
        f.c.r[14] = TB_A;
        f.c.r[1] = k0::STORY_EVENT;
        f.c.r[5] = 0x00100000u;
        // With the countdown at 20 the charge shrinks only if the limit is read from R10, since
        // the usual 8 would leave it unchanged.
        f.c.r[10] = 21;  // below it, the charge shrinks
        f.put32(TB_A + act::AHEIGHT, 0x10u);
        tb_run_inner(f, 0x060A57C6, 10, 2);
        EXPECT_EQ(f.get8(CAM + cam::COUNT), 3u);
        EXPECT_EQ(f.get32(TB_A + act::MOTION_WORD), CHARGE - 0x10u);
        EXPECT_TRUE(f.calls.empty()) << tb_names(f.calls);
    }
}

}  // namespace
