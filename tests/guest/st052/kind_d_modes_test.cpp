// Kind D's motion modes 17 (the defeat), 28 (the two-sided launch) and 34 (the object held ahead).
#include <gtest/gtest.h>

#include <tuple>

#include "kind_d_rig.h"

namespace {

// Runs two guest motion routines one step at a time on a rigged actor and checks the objects they
// spawn. Each case builds a fresh kind_d_rig, sets the fields that differ, queues the records the
// allocator will hand out, runs the entry once and then reads guest memory and the recorded calls.
// Positions are 16.16 fixed point and up is the negative direction. Object records start filled
// with 0xEE, so a field that still reads EEEEEEEE was not written.
constexpr uint32_t A = KD_A, OBJ1 = KD_OBJ1, OBJ2 = KD_OBJ2;

TEST(St052KindDModes, TwoSidedLaunch) {
    struct row {
        const char *name;
        std::vector<uint32_t> allocs;
        uint8_t facing;
        // Zero can mark "not set up" because no row expects an object at X 0.
        uint32_t x1, x2;  // X of the first and second object (0: not set up)
    };
    const row rows[] = {
        {"facing 0: the first 48.0 toward +X", {OBJ1, OBJ2}, 0, 0x00800000, 0x00200000},
        {"facing 1 swaps the places", {OBJ1, OBJ2}, 1, 0x00200000, 0x00800000},
        {"a failed first still tries the second", {0, OBJ2}, 0, 0, 0x00200000},
        {"no records at all", {}, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_d_rig r(1);
        r.allocs = w.allocs;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::SCALE, 0x0C0);
        r.f.expect_ram_only({{OBJ1, OBJ1 + 320}, {OBJ2, OBJ2 + 320}});
        r.run(st052::F_060A0480);
        // Two allocator calls are expected even in the rows where one or both fail, so a failed
        // first request must not end the launch.
        EXPECT_EQ(calls_to(r.f, k0::F_06009478).size(), 2u);
        EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478).at(0).r[7]), gt_hex(game::F_0607C074));
        // The speeds are +4.0 for the first object and -4.0 for the second at either facing; only
        // the places swap. At facing 0 the pair flies apart from 128.0 and 32.0, while at facing 1
        // it starts from 32.0 and 128.0 and closes in.
        for (const auto &[o, x, v] :
             {std::tuple{OBJ1, w.x1, 0x00040000u}, std::tuple{OBJ2, w.x2, 0xFFFC0000u}}) {
            if (x == 0) {
                EXPECT_EQ(r.f.get32(o + act::X), 0xEEEEEEEEu);
                continue;
            }
            EXPECT_EQ(gt_hex(r.f.get32(o + act::X)), gt_hex(x));
            EXPECT_EQ(gt_hex(r.f.get32(o + act::VX)), gt_hex(v));
            EXPECT_EQ(gt_hex(r.f.get32(o + act::HEIGHT)), "FFE00000") << "64.0 above";
            EXPECT_EQ(gt_hex(r.f.get32(o + act::DEPTH)), "00C00000");
            EXPECT_EQ(r.f.get16(o + 182), 32u);
            EXPECT_EQ(r.f.get8(o + act::KIND), 0u);
            EXPECT_EQ(r.f.get8(o + act::MOTION), 28u);
            EXPECT_EQ(r.f.get8(o + act::BOX_PAT), 4u);
            EXPECT_EQ(r.f.get16(o + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.f.get32(o + act::MOTION_WORD), 32u);
            for (uint32_t z : {act::AX, act::AHEIGHT, act::VDEPTH, act::VHEIGHT})
                EXPECT_EQ(r.f.get32(o + z), 0u);
            EXPECT_EQ(r.f.get8(o + act::FACING), w.facing);
            EXPECT_EQ(r.f.get16(o + act::SCALE), 0x0C0u);
            EXPECT_EQ(r.f.get32(o + 8), 0xEEEEEEEEu) << "no owner";
        }
        EXPECT_TRUE(calls_to(r.f, game::F_0606F434).empty()) << "no stats";
    }
    // Near misses around frame 1, timer 0, the one step that launches. Each must make no call at
    // all.
    for (const auto &[frame, timer] : {std::pair{1, 2}, std::pair{2, 0}, std::pair{0, 0}}) {
        kind_d_rig n((uint8_t)frame, (uint16_t)timer);
        n.run(st052::F_060A0480);
        EXPECT_TRUE(n.f.calls.empty()) << frame << " " << timer;
    }
    // The launch step with the animation's end flag set as well: the single call shows that the
    // end is tested first. The sentinel return address shows a jump that returns straight to the
    // routine's caller.
    kind_d_rig s(1);
    s.f.put8(A + act::ANIM_END, 1);
    s.run(st052::F_060A0480);
    ASSERT_EQ(s.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(s.f.calls[0].addr), gt_hex(game::F_0606AA00));
    EXPECT_EQ(gt_hex(s.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(s.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
}

TEST(St052KindDModes, ObjectHeldAheadThroughFrameOne) {
    kind_d_rig r(1);
    r.allocs = {OBJ1};
    // The 0xEE fill would leave a state of 0xEEEE, and a state that large gets the object given up
    // in the step that places it, as the 0x8000 row below shows.
    r.f.put16(OBJ1 + act::STATE, 1);
    // -6 / 4 must give -1 (0xFFFF); an arithmetic shift right by two would give -2 (0xFFFE).
    r.f.put16(A + act::SCALE, 0xFFFA);  // -6 / 4 rounds toward zero
    r.run(st052::F_060A0C42);
    EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(OBJ1));
    EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478).at(0).r[7]), gt_hex(game::F_0607E040));
    EXPECT_EQ(r.f.get16(OBJ1 + act::COLOUR), 0x1870u);
    EXPECT_EQ(r.f.get16(OBJ1 + act::DEPTH_BIAS), 11u);
    EXPECT_EQ(r.f.get16(OBJ1 + act::SCALE), 0xFFFFu);
    EXPECT_EQ(r.f.get16(OBJ1 + act::MODE_TIMER), 16u);
    EXPECT_EQ(r.f.get16(OBJ1 + 176), 416u);
    EXPECT_EQ(r.f.get8(OBJ1 + act::BIT), 3u);
    EXPECT_EQ(r.f.get8(OBJ1 + act::SAVED_SIDE), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + 8)), gt_hex(A));
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606F434).at(0).r[5]), gt_hex(OBJ1));
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::X)), "006C0000") << "28.0 ahead of facing 0";
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::HEIGHT)), "FFBE0000") << "98.0 above";
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::DEPTH)), "00C00000");

    struct row {
        const char *name;
        uint8_t frame;
        uint16_t object_state;
        bool placed, kept;
    };
    const row rows[] = {
        {"a playing object is held (facing 1)", 1, 1, true, true},
        {"an ending object is placed once more, then given up", 1, 2, true, false},
        {"the state is read unsigned", 1, 0x8000, true, false},
        {"after frame 1 the object is left alone", 2, 1, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Timer 3 keeps the spawn from being due, so the record set by hand at +12 is what gets
        // held.
        kind_d_rig m(w.frame, 3);
        m.f.put32(A + 12, OBJ1);
        // State 0x8000 would be negative as a signed number and pass for a playing object; read
        // unsigned it is above 1, so the object is given up.
        m.f.put16(OBJ1 + act::STATE, w.object_state);
        m.f.put8(A + act::FACING, 1);
        m.run(st052::F_060A0C42);
        EXPECT_EQ(gt_hex(m.f.get32(OBJ1 + act::X)), w.placed ? "00340000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(m.f.get32(A + 12)), w.kept ? gt_hex(OBJ1) : "00000000");
        EXPECT_TRUE(m.f.calls.empty());
    }
    // A stale record at +12 is overwritten with the failed allocation's 0 before the placing step,
    // so OBJ2 is not moved.
    kind_d_rig n(1);
    n.f.put32(A + 12, OBJ2);
    n.run(st052::F_060A0C42);
    EXPECT_EQ(n.f.get32(A + 12), 0u) << "no records free";
    EXPECT_EQ(n.f.get32(OBJ2 + act::X), 0xEEEEEEEEu);

    kind_d_rig e(1);
    e.f.put8(A + act::ANIM_END, 1);
    e.allocs = {OBJ1};
    e.run(st052::F_060A0C42);
    EXPECT_EQ(e.names(), "06AA00") << "the end wins over the spawn";
}

}  // namespace
