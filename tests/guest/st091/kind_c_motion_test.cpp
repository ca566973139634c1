// Kind C's own motion modes: the spark burst, the dive and the double throw.
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"

namespace {

// Runs three motion routines one frame at a time on an actor at A: 060A0972 spawns sparks,
// 060A0B84 moves a dive until it rebounds or lands, and 060A0C6C throws an object. Spawned objects
// go to O, which is prefilled with 0xEE so that fields left alone can be recognised. The tests set
// the frame, timer and animation end that choose a path, then compare the object's or actor's
// fields with values worked out from the scripted draws and starting positions.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u;

// Holds the guest memory and the draw script for one run. The draw stub captures this, so a rig
// must stay where it was built and must not be copied or moved. Set draws and the extra fields
// after construction and before run.
struct motion_rig {
    guest_fixture f{&st091_module};
    std::vector<uint32_t> draws;
    size_t next = 0;
    explicit motion_rig(uint8_t frame, int16_t timer = 0, uint32_t object = O) {
        st091_runtime(f);
        f.fill(A, A + 440, 0);
        // Only 320 bytes of the object are patterned, against 440 zeroed for the actor; 0xEE in a
        // checked field means the routine did not write it.
        f.fill(O, O + 320, 0xEE);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::FLOOR, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        // A scale of 0x100 is 1.0. An offset n times 0x100, shifted left by 8, is therefore n in
        // 16.16: 15 becomes 0x000F0000.
        for (uint32_t s : {act::SCALE, act::SCALE_X, act::SCALE_Y}) f.put16(A + s, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x20);
        // Once the script is used up, further draws return 0 instead of failing, so tests that
        // leave draws empty still run.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(k0::F_060094F4, 3);
        // The allocator's result. Passing 0 as object imitates a full table, and the routine must
        // then set nothing up.
        f.stub_ret(k0::F_06009478, object);
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_0606AA00, game::F_0606C4EC, game::F_0606C5F0, game::F_0607862C})
            f.stub(a);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

TEST(St091KindCMotion, SparkBurst) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t counter;
        uint32_t object;
        bool spark;
    };
    const row rows[] = {
        {"an even call below frame 16", 3, 4, O, true},
        {"an odd call", 3, 5, O, false},
        {"frame 16", 16, 4, O, false},
        {"a full table", 3, 4, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_rig r(w.frame, 0, w.object);
        // The word at +180 counts calls, and its parity decides: 4 may spawn, 5 may not. It goes
        // up by one even when frame 16 or a full table prevents the spark.
        r.f.put16(A + 180, w.counter);
        // One draw each for the X offset, the height offset, the X speed and the rising speed, in
        // that order. Swapping two draws in the routine would change the expected fields.
        r.draws = {0x1F, 0x3F, 0x7FFFF, 0x3FFFF};
        r.run(0x060A0972);
        EXPECT_EQ(r.f.get16(A + 180), w.counter + 1u) << "counted";
        EXPECT_EQ(calls_to(r.f, game::F_0606F434).size(), w.spark ? 1u : 0u);
        if (!w.spark) continue;
        // a = 31 - 16 = 15, b = 63 + 16 = 79; facing 0: s = -1.
        EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), gt_hex(0x01000000u + (15u * 0x100u << 8)));
        EXPECT_EQ(gt_hex(r.f.get32(O + act::HEIGHT)), gt_hex(0x00800000u - (79u * 0x100u << 8)));
        // Subtracting 0x40000 centres the draw: 0x7FFFF becomes 0x3FFFF, and a draw of 0 would
        // give -0x40000. The vertical draw is negated instead, so the spark starts upward.
        EXPECT_EQ(gt_hex(r.f.get32(O + act::VX)), gt_hex(0x7FFFFu - 0x40000u));
        EXPECT_EQ(gt_hex(r.f.get32(O + act::VHEIGHT)), gt_hex(0u - 0x3FFFFu));
        EXPECT_EQ(r.f.get32(O + act::AHEIGHT), 0x4000u);
        EXPECT_EQ(r.f.get8(O + act::ACTION), 75u);
        EXPECT_EQ(r.f.get8(O + act::MOTION), 51u);
        EXPECT_EQ(r.f.get16(O + act::SCALE), 0x200u);
        EXPECT_EQ(r.f.get16(O + act::DEPTH_BIAS), 0x21u);
        EXPECT_EQ(r.f.get16(O + 182), 64u);
        EXPECT_EQ(gt_hex(r.f.get32(O + 8)), gt_hex(A));
    }
    // Frame 3 with a count of 0 would spawn, so an untouched counter and a single call show that
    // the animation end is tested first. The sign of the gauge then picks the action that follows:
    // -1 goes to 0606C4EC and 0 to 0606AA00.
    for (const int16_t gauge : {-1, 0}) {
        motion_rig e(3);
        e.f.put8(A + act::ANIM_END, 1);
        e.f.put16(A + act::GAUGE, (uint16_t)gauge);
        e.run(0x060A0972);
        EXPECT_EQ(e.f.get16(A + 180), 0u) << "the end neither spawns nor counts";
        ASSERT_EQ(e.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(gauge < 0 ? game::F_0606C4EC : game::F_0606AA00));
    }
}

TEST(St091KindCMotion, Dive) {
    struct row {
        const char *name;
        uint8_t frame, len, contact;
        uint32_t height;
        int8_t end;
        bool rebound, lands, stands;
    };
    const row rows[] = {
        {"frame 2, not held: only the end test", 2, 8, 0, 0x00700000, 0, false, false, false},
        {"frame 1, in the air: moves", 1, 8, 0, 0x00700000, 0, false, false, false},
        {"a contact rebounds before the move", 1, 8, 0x04, 0x00700000, 1, true, false, false},
        {"reaching the ground: the dust, then standing", 1, 8, 0, 0x007F0000, 1, false, true, true},
        {"a held frame lands too", 4, 255, 0, 0x007F0000, 0, false, true, false},
    };
    // The start heights choose the outcome. From 0x00700000 a fall of 2.0 ends at 0x00720000,
    // still above the floor at 0x00800000; from 0x007F0000 it would reach 0x00810000 and is set
    // back to the floor.
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_rig r(w.frame);
        r.f.put8(A + act::FRAME_LEN, w.len);
        r.f.put8(A + act::CONTACTS, w.contact);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::VX, 0x00040000);
        r.f.put32(A + act::VHEIGHT, 0x00020000);
        r.f.put8(A + act::ANIM_END, (uint8_t)w.end);
        r.run(0x060A0B84);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.rebound ? 221u : 0u);
        // The speed is reversed and halved, 4.0 to -2.0, and X stays put because the rebound
        // leaves before the move. It also skips the end test: this row has the animation end set
        // and yet does not stand.
        if (w.rebound) {
            EXPECT_EQ(r.f.get8(A + act::MOTION), 5u);
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE0000");
            EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01000000") << "no move";
        }
        EXPECT_EQ(calls_to(r.f, game::F_0607862C).size(), w.lands ? 1u : 0u);
        // Landing steps the frame on by one. The spawn request carries the X after the move,
        // 0x01000000 + 0x00040000, so the move comes before the request.
        if (w.lands) {
            EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00800000");
            EXPECT_EQ(r.f.get8(A + act::FRAME), w.frame + 1u);
            EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 4)), "01040000");
        }
        EXPECT_EQ(calls_to(r.f, game::F_0606AA00).size(), w.stands ? 1u : 0u);
    }
}

TEST(St091KindCMotion, Throw) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t facing;
        bool thrown;
    };
    const row rows[] = {
        {"frame 3, first tick", 3, 0, 0, true},
        {"frame 5, first tick, facing 1", 5, 0, 1, true},
        {"frame 3, later tick", 3, 1, 0, false},
        {"frame 4", 4, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        motion_rig r(w.frame, w.timer);
        r.f.put8(A + act::FACING, w.facing);
        // -1 is chosen for its rounding: dividing by 2 toward zero gives 0, whereas an arithmetic
        // shift would leave -1.
        r.f.put16(A + act::SCALE, 0xFFFF);
        r.run(0x060A0C6C);
        const auto alloc = calls_to(r.f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), w.thrown ? 1u : 0u);
        if (!w.thrown) continue;
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607C074));
        // The object appears 36.0 from the actor, toward greater X for facing 0 and smaller X for
        // facing 1: 0x0100 + 0x24 = 0x0124, 0x0100 - 0x24 = 0x00DC.
        EXPECT_EQ(gt_hex(r.f.get32(O + act::X)), w.facing ? "00DC0000" : "01240000");
        EXPECT_EQ(gt_hex(r.f.get32(O + act::HEIGHT)), "005C0000");
        EXPECT_EQ(gt_hex(r.f.get32(O + act::VX)), "00100000");
        EXPECT_EQ(r.f.get32(O + act::MOTION_WORD), 32u);
        EXPECT_EQ(r.f.get16(O + 182), 16u);
        EXPECT_EQ(r.f.get8(O + act::MOTION), 28u);
        EXPECT_EQ(r.f.get8(O + 108), 4u);
        EXPECT_EQ(r.f.get16(O + act::COLOUR), 0x1870u);
        EXPECT_EQ(r.f.get16(O + act::SCALE), 0u) << "-1 / 2 toward zero";
        EXPECT_EQ(r.f.get32(O + 8), 0xEEEEEEEEu) << "no owner";
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CD3A).at(0).r[4]), gt_hex(O + 100));
    }
    // Frame 3 on its first tick would throw, so the single recorded call shows that the animation
    // end takes precedence over the throw.
    motion_rig e(3);
    e.f.put8(A + act::ANIM_END, 1);
    e.f.put16(A + act::GAUGE, 0xFFFF);
    e.run(0x060A0C6C);
    ASSERT_EQ(e.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(game::F_0606C4EC));
}

}  // namespace
