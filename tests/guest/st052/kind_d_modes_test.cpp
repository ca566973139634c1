// Kind D's motion modes 17 (the defeat), 28 (the two-sided launch) and 34 (the object held ahead).
#include <gtest/gtest.h>

#include <tuple>

#include "kind_d_rig.h"

namespace {

constexpr uint32_t A = KD_A, OBJ1 = KD_OBJ1, OBJ2 = KD_OBJ2;

TEST(St052KindDModes, DefeatEndMarksTheRemovalInAnyFrame) {
    for (uint8_t frame : {0, 1}) {
        SCOPED_TRACE(frame);
        kind_d_rig r(frame);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put16(A + act::STATE, 1);
        r.randoms({});
        r.run(st052::F_060A017C);
        EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
        EXPECT_EQ(r.draws(), 0);
        EXPECT_TRUE(r.f.calls.empty());
    }
}

TEST(St052KindDModes, DefeatStrikeLinesAndDebris) {
    struct row {
        const char *name;
        uint8_t facing;
        std::vector<uint32_t> random;
        std::vector<uint16_t> lines;  // colours drawn
        bool debris;
        int32_t x, height;  // the debris position
        uint8_t look;
    };
    // clang-format off
    const row rows[] = {
        {"no chance comes up: three draws", 1, {1, 2, 3}, {}, false, 0, 0, 0},
        {"every chance: eight draws", 0, {0x10, 11, 0x20, 6, 0x08, 0, 79, 1}, {86, 81}, true, 0x00500000 - (48 << 16), 0x00200000 - (79 << 16), 9},
        {"facing 1, dx -48: X + 48.0", 1, {1, 1, 0x08, 0, 79, 1}, {}, true, 0x00500000 + (48 << 16), 0x00200000 - (79 << 16), 9},
        {"dx 47, dy 0, look 4", 1, {1, 1, 0, 95, 80, 2}, {}, true, 0x00500000 - (47 << 16), 0x00200000, 4},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_d_rig r(0);
        r.randoms(w.random);
        r.f.put8(A + act::FACING, w.facing);
        std::vector<uint16_t> colours;
        r.f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(game::EFFECT_REQUEST));
            colours.push_back((uint16_t)r.f.get16(game::EFFECT_REQUEST + 24));
        });
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
        r.run(st052::F_060A017C);
        EXPECT_EQ(r.draws(), (int)w.random.size());
        EXPECT_EQ(colours, w.lines);
        const uint32_t q = game::EFFECT_REQUEST;
        EXPECT_EQ(gt_hex(r.f.get32(q + 0)), "00500000");
        EXPECT_EQ(gt_hex(r.f.get32(q + 4)), "FFD00000") << "80.0 above";
        EXPECT_EQ(gt_hex(r.f.get32(q + 16)), "00200000");
        EXPECT_EQ(r.f.get16(q + 26), 8u) << "written even with no line";
        const auto spawned = calls_to(r.f, game::F_060780CA);
        ASSERT_EQ(spawned.size(), w.debris ? 1u : 0u);
        ASSERT_EQ(calls_to(r.f, k0::F_060082B4).size(), w.debris ? 1u : 0u);
        if (!w.debris) continue;
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 30u);
        EXPECT_EQ(gt_hex(spawned[0].r[4]), gt_hex(game::SPAWN_REQUEST));
        const uint32_t s = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(r.f.get32(s + 4)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(s + 8)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(s + 12)), "00C00000");
        EXPECT_EQ(r.f.get16(s + 42), 0x100u);
        EXPECT_EQ(r.f.get8(s + 52), w.look);
        EXPECT_EQ(r.f.get8(s + 54), 0u);
        EXPECT_EQ(r.f.get16(s + 50), 0x1850u);
        EXPECT_EQ(r.f.get8(s + 55), w.facing);
        EXPECT_EQ(r.f.get16(s + 46), 8u);
        EXPECT_EQ(r.f.get8(s + 16), 0xCCu) << "other fields as the last user left them";
    }
}

TEST(St052KindDModes, DefeatLaunchedObjectOnFrameOnesFirstStep) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer, scale;
        bool free, spawned;
        const char *motion_word;
        uint16_t scale_after;
    };
    const row rows[] = {
        {"frame 1, timer 0, scale 1.0", 1, 0, 0x100, true, true, "00000020", 0x200},
        {"a negative scale rounds toward zero", 1, 0, 0xFF00, true, true, "FFFFFFE0", 0xFE00},
        {"no records free", 1, 0, 0x100, false, false, "", 0},
        {"frame 1, timer 1", 1, 1, 0x100, true, false, "", 0},
        {"frame 2", 2, 0, 0x100, true, false, "", 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_d_rig r(w.frame, w.timer);
        if (w.free) r.allocs = {OBJ1};
        r.f.put16(A + act::SCALE, w.scale);
        r.f.put8(A + act::FACING, 1);
        r.run(st052::F_060A017C);
        const auto alloc = calls_to(r.f, k0::F_06009478);
        EXPECT_EQ(alloc.size(), w.frame == 1 && w.timer == 0 ? 1u : 0u);
        const auto sound = calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), w.spawned ? 1u : 0u);
        if (!w.spawned) continue;
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(sound[0].r[4], 24u);
        EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(SH2_SENTINEL_PR)) << "sound 24 by a tail jump";
        EXPECT_EQ(r.f.get8(OBJ1 + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(OBJ1 + act::ACTION), 12u);
        EXPECT_EQ(r.f.get8(OBJ1 + act::MOTION), 44u);
        EXPECT_EQ(r.f.get16(OBJ1 + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::X)), "00500000");
        EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::HEIGHT)), "00200000");
        for (uint32_t o : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT})
            EXPECT_EQ(r.f.get32(OBJ1 + o), 0u) << o;
        EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::MOTION_WORD)), w.motion_word);
        EXPECT_EQ(r.f.get16(OBJ1 + 182), 64u);
        EXPECT_EQ(r.f.get8(OBJ1 + act::FACING), 1u);
        EXPECT_EQ(r.f.get16(OBJ1 + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(r.f.get16(OBJ1 + act::SCALE), w.scale_after);
        EXPECT_EQ(r.f.get8(OBJ1 + act::BIT), 3u);
        EXPECT_EQ(r.f.get8(OBJ1 + act::SAVED_SIDE), 254u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + 8)), gt_hex(A));
        const auto stats = calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(gt_hex(stats[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(OBJ1));
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CDB8).at(0).r[4]), gt_hex(OBJ1 + 196));
    }
}

TEST(St052KindDModes, TwoSidedLaunch) {
    struct row {
        const char *name;
        std::vector<uint32_t> allocs;
        uint8_t facing;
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
        EXPECT_EQ(calls_to(r.f, k0::F_06009478).size(), 2u);
        EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478).at(0).r[7]), gt_hex(game::F_0607C074));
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
    for (const auto &[frame, timer] : {std::pair{1, 2}, std::pair{2, 0}, std::pair{0, 0}}) {
        kind_d_rig n((uint8_t)frame, (uint16_t)timer);
        n.run(st052::F_060A0480);
        EXPECT_TRUE(n.f.calls.empty()) << frame << " " << timer;
    }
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
    r.f.put16(OBJ1 + act::STATE, 1);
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
        kind_d_rig m(w.frame, 3);
        m.f.put32(A + 12, OBJ1);
        m.f.put16(OBJ1 + act::STATE, w.object_state);
        m.f.put8(A + act::FACING, 1);
        m.run(st052::F_060A0C42);
        EXPECT_EQ(gt_hex(m.f.get32(OBJ1 + act::X)), w.placed ? "00340000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(m.f.get32(A + 12)), w.kept ? gt_hex(OBJ1) : "00000000");
        EXPECT_TRUE(m.f.calls.empty());
    }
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
