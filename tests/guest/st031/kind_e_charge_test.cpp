// Kind E's motion mode 40, the charged shot.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "harness/camera_full.h"
#include "guest/st031/st031.h"

namespace {

// Steps one frame of the charged-shot routine from a chosen step and frame timer, then checks the
// actor, the shot record and the camera's point list. In step 2 the charge in MOTION_WORD grows
// until a button or negative points release it; step 3 turns that charge into a shot, a life and a
// camera lead, and its last runs shrink the charge again. The actor's word at +12 links it to its
// shot, so a test either lets the allocator stub supply a record or plants SHOT there itself.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t SHOT = 0x060D0000u;

struct charge_rig {
    guest_fixture f{&st031_module};
    std::vector<uint32_t> allocs;
    charge_rig(uint8_t step, uint16_t timer) {
        st031_runtime(f);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // Hands out the addresses in allocs from the front and then 0, the answer for no free
        // record. It captures this, so the rig must not be copied or moved.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = allocs.empty() ? 0 : allocs.front();
            if (!allocs.empty()) allocs.erase(allocs.begin());
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_06063B00, k0::F_060082B4,
                           st031::F_0609963A, game::F_0606D428, game::F_060780CA, game::F_0606F9C2})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(SHOT, SHOT + 320, 0);
        f.fill(game::CAMERA, game::CAMERA + 416, 0);
        f.put32(game::CAMERA + cam::EDGE_L, 0);
        // Positions are 16.16: the edges lie at 0 and 320.0, and the actor at X 80.0, height -64.0
        // and depth 192.0.
        f.put32(game::CAMERA + cam::EDGE_R, 0x01400000);
        f.put8(A + act::FRAME, step);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::HEIGHT, 0xFFC00000);
        f.put32(A + act::DEPTH, 0x00C00000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put32(A + act::MOTION_WORD, 0x00800000);
        f.put16(A + act::GAUGE, 10);
        f.put8(k0::STORY_EVENT, 0);
    }
    void run() {
        f.c.r[4] = A;
        f.run(st031::F_0609A7C4);
    }
};

TEST(St031KindECharge, ChargingGrowsByTheStatUntilReleased) {
    struct row {
        const char *name;
        uint8_t stat;
        uint16_t timer, pressed;
        int16_t points;
        uint32_t grown;
        bool released, sound;
    };
    // Stat 23 adds exactly 0x80000, not 24 times the 0x5555 of stat 0, which would be 0x7FFF8. The
    // sound belongs to timer 0 and is played even when that frame releases.
    const row rows[] = {
        {"stat 0 grows by 0x5555", 0, 3, 0, 10, 0x00805555, false, false},
        {"stat 23 grows by 0x80000", 23, 0, 0, 10, 0x00880000, false, true},
        {"a button on frame 1 does not release", 0, 1, 0x0004, 10, 0x00805555, false, false},
        {"a button on frame 2 releases", 0, 2, 0x1000, 10, 0x00805555, true, false},
        {"negative points release at once", 0, 0, 0, -1, 0x00805555, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_rig r(2, w.timer);
        r.f.put8(A + act::STATS + 2, w.stat);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(w.grown));
        const auto pay = calls_to(r.f, game::F_0606D428);
        ASSERT_EQ(pay.size(), 1u);
        EXPECT_EQ(pay[0].r[5], 1u);
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4).size(), w.sound ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_06063B00).size(), 1u);
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.released ? 3u : 2u);
        // 0xFFFF is -1 in 16 bits, one short of the 0 that marks the first frame of step 3.
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.released ? 0xFFFFu : w.timer);
        EXPECT_EQ(calls_to(r.f, game::F_060780CA).size(), w.released ? 0u : 1u);
        EXPECT_EQ(calls_to(r.f, game::F_0606F9C2).size(), w.released ? 0u : 3u);
    }
}

TEST(St031KindECharge, ShotSizeLifeAndCameraLead) {
    // The first frame of step 3: the shot from the charge 0x00800000 at scale 1.0.
    charge_rig r(3, 0);
    r.allocs = {SHOT};
    r.run();
    EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(SHOT));
    EXPECT_EQ(r.f.get16(SHOT + act::SCALE), 0x80u);
    EXPECT_EQ(r.f.get16(SHOT + act::MODE_TIMER), 0x100u);
    EXPECT_EQ(r.f.get16(SHOT + 176), 0x180u);
    EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::X)), "00480000") << "8.0 toward smaller X at facing 0";
    EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::HEIGHT)), "FF400000");
    // The life is a quarter of the charge's whole part: 128 / 4 = 32.
    EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 31u) << "life 32, one run spent";
    // 16.0 is an eighth of the charge. It is both the lead gained per run and the amount later
    // taken off the charge.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), "00100000");
    EXPECT_EQ(gt_hex(r.f.get32(A + 148)), "00100000");
    EXPECT_EQ(r.f.get8(game::CAMERA), 1u);
    // The camera record holds a count and then three columns of 32 words: X from +4, height from
    // +132, depth from +260. The new point is the actor's position with X moved by the lead, 80.0
    // + 16.0 = 96.0.
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 4)), "00600000");
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 132)), "FFC00000");
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 260)), "00C00000");

    struct row {
        const char *name;
        uint32_t charge;
        uint16_t life_after;
    };
    // 1024 / 4 would be 256 and is cut to 254, while 1016 / 4 = 254 just reaches the limit; one
    // run then leaves 253.
    const row lives[] = {{"a large charge holds at 254", 0x04000000, 253},
                         {"0x03F80000 gives 254", 0x03F80000, 253}};
    for (const row &w : lives) {
        SCOPED_TRACE(w.name);
        charge_rig l(3, 0);
        l.f.put32(A + act::MOTION_WORD, w.charge);
        l.run();
        EXPECT_EQ(l.f.get16(A + act::MODE_TIMER), w.life_after);
        EXPECT_EQ(l.f.get32(A + 12), 0u) << "no records free";
        EXPECT_EQ(l.f.get8(game::CAMERA), 0u) << "no camera point without a shot";
    }
    // The last runs: the charge shrinks while the life is below 8, the step moves on below 0.
    charge_rig e(3, 20);
    e.f.put32(A + 12, SHOT);
    e.f.put16(SHOT + act::STATE, 1);
    e.f.put16(SHOT + 176, 0x100);
    // Life 0 drops to -1 in this run, which ends step 3. The charge loses the 16.0 in AHEIGHT,
    // going from 128.0 to 112.0.
    e.f.put16(A + act::MODE_TIMER, 0);
    e.f.put32(A + act::AHEIGHT, 0x00100000);
    e.f.put8(k0::STORY_EVENT, 1);
    e.run();
    EXPECT_EQ(gt_hex(e.f.get32(A + act::MOTION_WORD)), "00700000");
    EXPECT_EQ(e.f.get8(A + act::FRAME), 4u);
    EXPECT_EQ(e.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(e.f.get16(SHOT + 176), 0xFEu) << "shrinks from frame 8 on";
    EXPECT_EQ(e.f.get8(game::CAMERA), 0u) << "no camera point during an event";
    EXPECT_EQ(gt_hex(e.f.get32(A + 148)), "00100000") << "the lead still grows";
    // A leaving shot is placed once more and dropped; the camera point is clamped to the edges.
    charge_rig d(3, 1);
    d.f.put32(A + 12, SHOT);
    d.f.put16(SHOT + act::STATE, 2);
    d.f.put16(A + act::MODE_TIMER, 20);
    // A lead of 256.0 would put the point at 80.0 + 256.0 = 336.0, so the clamp brings it to 320.0
    // - 16.0 = 304.0.
    d.f.put32(A + 148, 0x01000000);
    d.run();
    EXPECT_EQ(d.f.get32(A + 12), 0u);
    EXPECT_EQ(gt_hex(d.f.get32(SHOT + act::X)), "00480000");
    EXPECT_EQ(gt_hex(d.f.get32(game::CAMERA + 4)), "01300000") << "the right edge less 16.0";
}

// A full point list takes no more: the shot is held and the life runs down, but nothing of the camera
// record is written and the count stays 32.
TEST(St031KindECharge, ShotLeavesAFullCameraListAlone) {
    // Timer 1 is past the first-frame setup, so the planted shot and life are used as they stand.
    charge_rig r(3, 1);
    r.f.put32(A + 12, SHOT);
    r.f.put16(SHOT + act::STATE, 1);
    r.f.put16(A + act::MODE_TIMER, 20);
    camera_full_fill(r.f, game::CAMERA);
    r.run();
    camera_full_expect_kept(r.f, game::CAMERA);
    EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 19u) << "the countdown still runs";
    EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::X)), "00480000") << "the shot is held at the emitter";
}

}  // namespace
