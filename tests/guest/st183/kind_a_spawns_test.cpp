// Fighter kind A's motion mode 32: the end by the points, the frame-1 placed and linked objects, the
// frame-4 placed object with its stat copy by a tail call, the growth, and the entries inside.
#include <gtest/gtest.h>

#include <vector>

#include "st183_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u, O1 = 0x060C4000u, O2 = 0x060C4200u;

struct spawn_rig {
    guest_fixture f{&st183_module};
    std::vector<uint32_t> objects{O1, O2};
    spawn_rig() {
        for (uint32_t s :
             {game::F_0606C4EC, game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
              game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(s);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = objects.empty() ? 0u : objects.front();
            if (!objects.empty()) objects.erase(objects.begin());
        });
        f.fill(A, A + 440, 0);
        f.fill(O1, O1 + 320, 0xEE);
        f.fill(O2, O2 + 320, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put8(A + act::STATS + 2, 3);
        f.c.r[4] = A;
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St183KindASpawns, EndAndFrames) {
    for (int16_t points : {0, -1}) {
        spawn_rig r;
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put8(A + act::FRAME, 1);
        r.f.put16(A + act::GAUGE, (uint16_t)points);
        r.f.run(0x0609CAEE);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(points < 0 ? game::F_0606C4EC : game::F_0606AA00));
    }
    // Frame 1, facing 0: the placed object 8.0 behind (smaller X) and 106.0 up, grown by 48; the linked one.
    spawn_rig r;
    r.f.put8(A + act::FRAME, 1);
    r.f.run(0x0609CAEE);
    EXPECT_EQ(gt_hex(r.f.get32(O1 + obj::X)), "00F80000");
    EXPECT_EQ(gt_hex(r.f.get32(O1 + obj::HEIGHT)), "00160000");
    EXPECT_EQ(r.f.get16(O1 + obj::SCALE), 0x130u);
    EXPECT_EQ(r.f.get16(O1 + act::MODE_TIMER), 16u);
    EXPECT_EQ(r.f.get16(O1 + obj::HEADING), 0u);
    EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 32u);
    EXPECT_EQ(r.f.get16(O2 + act::FRAME_TIMER), 54u);
    EXPECT_EQ(r.f.get16(O2 + obj::SCALE), 0x100u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::STATUS_OBJ)), gt_hex(O2));
    EXPECT_EQ(r.count(game::F_0606F434), 2u);
    EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478).at(1).r[7]), gt_hex(game::F_0607CBDA));
    // Frame 1 with no room for the placed one: no sound, the linked one still made.
    spawn_rig n;
    n.objects = {0, O2};
    n.f.put8(A + act::FRAME, 1);
    n.f.run(0x0609CAEE);
    EXPECT_EQ(n.count(k0::F_060082B4), 0u);
    EXPECT_EQ(gt_hex(n.f.get32(A + act::STATUS_OBJ)), gt_hex(O2));
    // Frame 4, facing 1: 32.0 toward smaller X, 76.0 up, the stat copy by a tail call.
    spawn_rig f4;
    f4.f.put8(A + act::FRAME, 4);
    f4.f.put8(A + act::FACING, 1);
    f4.f.run(0x0609CAEE);
    EXPECT_EQ(gt_hex(f4.f.get32(O1 + obj::X)), "00E00000");
    EXPECT_EQ(gt_hex(f4.f.get32(O1 + obj::HEIGHT)), "00340000");
    EXPECT_EQ(f4.f.get16(O1 + obj::HEADING), 256u);
    EXPECT_EQ(gt_hex(f4.f.calls.back().addr), gt_hex(game::F_0606F434));
    EXPECT_EQ(gt_hex(f4.f.calls.back().pr), gt_hex(f4.f.entry.pr));
    // A later tick of frame 1, and frame 2: nothing.
    for (auto [frame, timer] : {std::pair{1, 1}, {2, 0}}) {
        spawn_rig w;
        w.f.put8(A + act::FRAME, (uint8_t)frame);
        w.f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        w.f.run(0x0609CAEE);
        EXPECT_TRUE(w.f.calls.empty());
    }
    // The frame-4 test and the common exit from their own addresses.
    for (uint32_t entry : {0x0609CCB0u, 0x0609CDD6u}) {
        spawn_rig x;
        for (int k = 0; k < 10; ++k) x.f.push_arg(0x0A000000u + k);
        x.f.c.r[14] = A;
        x.f.c.r[8] = 0xB0;
        x.f.c.r[9] = k0::F_060094F4;
        x.f.c.r[10] = 0x140;
        x.f.c.r[11] = k0::F_06009478;
        x.f.c.r[12] = 0x210;
        x.f.put8(A + act::FRAME, 4);
        x.f.run_raw(entry);
        EXPECT_EQ(x.count(game::F_0606F434), entry == 0x0609CCB0u ? 1u : 0u);
        EXPECT_EQ(gt_hex(x.f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(x.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
