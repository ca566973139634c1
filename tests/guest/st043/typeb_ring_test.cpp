// The second fighter's ring charge: the driver's phases, the ring loop's spawns, the launch's children,
// and entries inside the loops.
#include <gtest/gtest.h>

#include <algorithm>

#include "typeb2_rig.h"

#include "stage/type_b_ring_cases.h"

namespace {

const stage_held_at KIND{&st043_module, 0};

TEST(St043TypeBRing, EndFlagHover) {
    stage_type_b_ring_cases::end_flag_hover(KIND);
}
TEST(St043TypeBRing, ChargeStep) {
    stage_type_b_ring_cases::charge_step(KIND);
}
TEST(St043TypeBRing, Release) {
    stage_type_b_ring_cases::release(KIND);
}
TEST(St043TypeBRing, PhasesByFrame) {
    stage_type_b_ring_cases::phases_by_frame(KIND);
}
TEST(St043TypeBRing, RingAndScatterRequests) {
    stage_type_b_ring_cases::ring_and_scatter_requests(KIND);
}
TEST(St043TypeBRing, Launch) {
    stage_type_b_ring_cases::launch(KIND);
}

constexpr uint32_t RING = 0x060A2500;

struct ring_rig : tb_rig {
    ring_rig() : tb_rig(KIND) {
        f.put8(TB_A + act::FACING, 1);
        f.put8(TB_A + act::BIT, 2);
        f.put8(TB_A + act::SAVED_SIDE, 9);
        f.put16(TB_A + act::SCALE_X, 0x0180);
        f.put16(TB_A + act::SCALE_Y, 0x00C0);
        f.put32(TB_A + act::MOTION_WORD, 0x00300000);
        f.random_script({0x12345678, 0xFFFFFFFF, 0x00200000, 0x001FFFFF, 0, 0x7FFFFFFF, 0x00300000,
                         0x00100000, 0x11111111, 0x22222222, 0x33333333, 0x44444444});
    }
    std::vector<uint32_t> angles() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, k0::F_06009764)) v.push_back(c.r[4]);
        return v;
    }
};

const std::vector<uint32_t> ANGLES = {0, 170, 340, 510, 680, 850};

// Entries inside the loops, in the driver's frame (the nine saves and 20 bytes of locals).
struct inside {
    ring_rig r;
    explicit inside(uint16_t count, uint16_t angle) {
        for (uint32_t v = 0; v < 9; ++v) r.f.push_arg(0x100 + v);
        r.f.c.r[15] -= 20;
        for (uint32_t k = 0; k < 20; k += 4) r.f.put32(r.f.c.r[15] + k, 0);
        r.f.put16(r.f.c.r[15] + 0, angle);
        r.f.put16(r.f.c.r[15] + 4, count);
        r.f.c.r[8] = 11;
        r.f.c.r[9] = 170;
        r.f.c.r[10] = 64;
        r.f.c.r[11] = 256;
        r.f.c.r[12] = 0;
        r.f.c.r[13] = TB_A;
        r.f.c.r[14] = game::SPAWN_REQUEST;
        r.f.c.pr = 0;
        r.anim(2, 3);
    }
    void run(uint32_t addr) {
        r.f.run_raw(addr);
        EXPECT_EQ(gt_hex(r.f.c.pr), gt_hex(0x107u));  // the frame's PR
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x100u));
        EXPECT_EQ(gt_hex(r.f.c.r[8]), gt_hex(0x106u));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
};

// 060A2B88: the delay slot of the absolute value: the AND, no call, the X offset from R0 as found.
TEST(St043TypeBRing, DelaySlotEntry) {
    inside in(3, 510);
    in.r.f.c.r[0] = 0x00280000;
    in.r.f.c.r[4] = 0x3FFFFF;
    in.run(0x060A2B88);
    ASSERT_EQ(in.r.spawns.size(), 3u);  // its scatter, then the further copy's two ring objects
    EXPECT_EQ(in.r.spawns[0].fn, game::F_06077FFC);
    EXPECT_EQ(in.r.spawns[2].fn, game::F_060780CA);
    EXPECT_EQ(gt_hex(tb_be32(in.r.spawns[0].desc, 4)), gt_hex(TB_X0 + 0x00080000u));
    EXPECT_EQ(in.r.f.draws(), 1);  // only the height's draw
    EXPECT_EQ(calls_to(in.r.f, k0::F_0601BBBC).size(), 1u);
    EXPECT_EQ(in.r.angles(), (std::vector<uint32_t>{680, 850}));  // the further copy, counter 4 and 5
}

// 060A3318: body D without a child goes on with the counter and the angle: two bodies E.
TEST(St043TypeBRing, LaunchWithoutChildEntry) {
    inside in(3, 510);
    in.r.room(2);
    in.r.f.c.r[14] = 0;
    in.run(0x060A3318);
    EXPECT_EQ(in.r.angles(), (std::vector<uint32_t>{680, 850}));
    EXPECT_EQ(in.r.allocated.size(), 2u);
    EXPECT_EQ(in.r.sounds, (std::vector<uint32_t>{29, 29}));
}

// An entry in the ring loop that finds frame 3 at tick 0 after the loop goes on into the launch test.
TEST(St043TypeBRing, RingEntryThenLaunchTest) {
    inside in(4, 680);
    in.r.room(6);
    in.r.anim(3, 0);
    in.r.f.c.r[0] = 0x30;
    in.run(0x060A2CF0);
    EXPECT_EQ(in.r.count(game::F_060780CA), 2);  // the further copy's ring objects, counter 4 and 5
    EXPECT_EQ(in.r.allocated.size(), 6u);        // then the whole launch from counter 0
    EXPECT_EQ(in.r.angles(), (std::vector<uint32_t>{850, 0, 170, 340, 510, 680, 850}));
}

}  // namespace
