// Kind E's motion modes 17, 28 and 34: the end of life with its bursts, debris and large object, the
// two spinning objects, and the child held ahead.
#include <gtest/gtest.h>

#include <string>

#include "actor_rig.h"
#include "guest/st031/st031.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OBJ1 = 0x060D0000u, OBJ2 = 0x060D0400u;

struct mode_rig {
    guest_fixture f{&st031_module};
    std::vector<uint32_t> allocs;  // the records the allocator hands out in turn (0: none free)
    explicit mode_rig(uint8_t step, uint16_t timer = 0) {
        st031_runtime(f);
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x140 ? 3 : 2; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = allocs.empty() ? 0 : allocs.front();
            if (!allocs.empty()) allocs.erase(allocs.begin());
        });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_0606F9C2, game::F_060780CA, k0::F_060082B4, game::F_0606AA00})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(OBJ1, OBJ1 + 320, 0xEE);
        f.fill(OBJ2, OBJ2 + 320, 0xEE);
        f.put8(A + act::FRAME, step);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::HEIGHT, 0x00200000);
        f.put32(A + act::DEPTH, 0x00C00000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 1);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

TEST(St031KindEModes, EndOfLifeBurstsDebrisAndRemoval) {
    // The animation's end: only the state word.
    mode_rig e(0);
    e.f.put8(A + act::ANIM_END, 1);
    e.f.put16(A + act::STATE, 1);
    e.run(st031::F_06099890);
    EXPECT_EQ(e.f.get16(A + act::STATE), 2u);
    EXPECT_EQ(e.f.draws(), 0);
    EXPECT_TRUE(e.f.calls.empty());

    struct row {
        const char *name;
        std::vector<uint32_t> random;
        std::vector<uint16_t> bursts;  // effect kinds emitted
        bool debris;
        int32_t x, height;  // the debris position
        uint8_t look;
    };
    // clang-format off
    const row rows[] = {
        {"no roll comes up: three draws", {1, 2, 3}, {}, false, 0, 0, 0},
        {"both bursts", {0x10, 11, 0x20, 6, 5}, {86, 81}, false, 0, 0, 0},
        {"debris: offsets -48 and 79, look 9", {1, 1, 0x08, 0, 79, 1}, {}, true, 0x00500000 + (48 << 16), 0x00200000 - (79 << 16), 9},
        {"debris: offsets 47 and 0, look 4", {1, 1, 0, 95, 80, 2}, {}, true, 0x00500000 - (47 << 16), 0x00200000, 4},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r(0);
        if (w.random.size() == 3) r.f.random_script({w.random[0], w.random[1], w.random[2]});
        if (w.random.size() == 5)
            r.f.random_script({w.random[0], w.random[1], w.random[2], w.random[3], w.random[4]});
        if (w.random.size() == 6)
            r.f.random_script({w.random[0], w.random[1], w.random[2], w.random[3], w.random[4], w.random[5]});
        r.f.put8(A + act::FACING, 1);  // s = +1: X - xo
        std::vector<uint16_t> kinds;
        r.f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(game::EFFECT_REQUEST));
            kinds.push_back((uint16_t)r.f.get16(game::EFFECT_REQUEST + 24));
        });
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
        r.run(st031::F_06099890);
        EXPECT_EQ(r.f.draws(), (int)w.random.size());
        EXPECT_EQ(kinds, w.bursts);
        const uint32_t q = game::EFFECT_REQUEST;
        EXPECT_EQ(gt_hex(r.f.get32(q + 4)), "FFD00000") << "80.0 x the vertical scale above";
        EXPECT_EQ(gt_hex(r.f.get32(q + 16)), "00200000");
        EXPECT_EQ(r.f.get16(q + 26), 8u) << "written even with no burst";
        const auto spawned = calls_to(r.f, game::F_060780CA);
        ASSERT_EQ(spawned.size(), w.debris ? 1u : 0u);
        ASSERT_EQ(calls_to(r.f, k0::F_060082B4).size(), w.debris ? 1u : 0u);
        if (!w.debris) continue;
        EXPECT_EQ(calls_to(r.f, k0::F_060082B4)[0].r[4], 30u);
        const uint32_t s = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(r.f.get32(s + 4)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(s + 8)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(s + 12)), "00C00000");
        EXPECT_EQ(r.f.get8(s + 52), w.look);
        EXPECT_EQ(r.f.get8(s + 54), 0u);
        EXPECT_EQ(r.f.get16(s + 50), 0x1850u);
        EXPECT_EQ(r.f.get8(s + 55), 1u);
        EXPECT_EQ(r.f.get16(s + 46), 8u);
        EXPECT_EQ(r.f.get8(s + 16), 0xCCu) << "other fields as the last user left them";
    }
}

TEST(St031KindEModes, EndOfLifeLargeObjectOnStepOnesFirstFrame) {
    struct row {
        const char *name;
        uint8_t step;
        uint16_t timer;
        bool free;
        bool spawned;
    };
    const row rows[] = {
        {"step 1, first frame", 1, 0, true, true},
        {"no records free", 1, 0, false, false},
        {"step 1 later", 1, 1, true, false},
        {"step 2", 2, 0, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r(w.step, w.timer);
        if (w.free) r.allocs = {OBJ1};
        r.f.put16(A + act::SCALE, 0xFF00);  // -1.0: +156 rounds toward zero
        r.f.put8(A + act::FACING, 1);
        r.run(st031::F_06099890);
        const auto alloc = calls_to(r.f, k0::F_06009478);
        EXPECT_EQ(alloc.size(), w.step == 1 && w.timer == 0 ? 1u : 0u);
        const auto sound = calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), w.spawned ? 1u : 0u);
        if (!w.spawned) continue;
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 0x210u);
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(sound[0].r[4], 24u);
        EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(SH2_SENTINEL_PR)) << "sound 24 by a tail jump";
        EXPECT_EQ(r.f.get8(OBJ1 + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(OBJ1 + act::ACTION), 12u);
        EXPECT_EQ(r.f.get8(OBJ1 + act::MOTION), 44u);
        EXPECT_EQ(r.f.get16(OBJ1 + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::X)), "00500000");
        EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::VX)), "00000000");
        EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + 156)), "FFFFFFE0") << "-256 x 32 / 256";
        EXPECT_EQ(r.f.get16(OBJ1 + 182), 64u);
        EXPECT_EQ(r.f.get8(OBJ1 + act::FACING), 1u);
        EXPECT_EQ(r.f.get16(OBJ1 + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(r.f.get16(OBJ1 + act::SCALE), 0xFE00u);
        EXPECT_EQ(r.f.get8(OBJ1 + act::BIT), 3u);
        EXPECT_EQ(r.f.get8(OBJ1 + act::SAVED_SIDE), 254u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + 8)), gt_hex(A));
        const auto stats = calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(OBJ1));
        EXPECT_EQ(calls_to(r.f, game::F_0606CDB8).size(), 1u);
        EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CDB8)[0].r[4]), gt_hex(OBJ1 + 196));
    }
}

TEST(St031KindEModes, TwoSpinningObjects) {
    struct row {
        const char *name;
        std::vector<uint32_t> allocs;
        uint8_t facing;
        uint32_t x1, x2;  // X of the first and second object set up
        uint32_t v1, v2;
    };
    const row rows[] = {
        {"facing 0: the first ahead at +4.0",
         {OBJ1, OBJ2},
         0,
         0x00800000,
         0x00200000,
         0x00040000,
         0xFFFC0000},
        {"facing 1", {OBJ1, OBJ2}, 1, 0x00200000, 0x00800000, 0x00040000, 0xFFFC0000},
        {"only the second allocation succeeds", {0, OBJ2}, 0, 0, 0x00200000, 0, 0xFFFC0000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r(1);
        r.allocs = w.allocs;
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::SCALE, 0x0C0);
        r.run(st031::F_06099B94);
        EXPECT_EQ(calls_to(r.f, k0::F_06009478).size(), 2u);
        for (const auto &[o, x, v] : {std::tuple{OBJ1, w.x1, w.v1}, std::tuple{OBJ2, w.x2, w.v2}}) {
            if (x == 0) {
                EXPECT_EQ(r.f.get32(o + act::X), 0xEEEEEEEEu);
                continue;
            }
            EXPECT_EQ(gt_hex(r.f.get32(o + act::X)), gt_hex(x));
            EXPECT_EQ(gt_hex(r.f.get32(o + act::VX)), gt_hex(v));
            EXPECT_EQ(gt_hex(r.f.get32(o + act::HEIGHT)), "FFE00000");
            EXPECT_EQ(gt_hex(r.f.get32(o + act::DEPTH)), "00C00000");
            EXPECT_EQ(r.f.get16(o + 182), 32u);
            EXPECT_EQ(r.f.get8(o + act::KIND), 0u);
            EXPECT_EQ(r.f.get8(o + act::MOTION), 28u);
            EXPECT_EQ(r.f.get8(o + act::BOX_PAT), 4u);
            EXPECT_EQ(r.f.get16(o + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.f.get32(o + act::MOTION_WORD), 32u);
            EXPECT_EQ(r.f.get32(o + act::AX), 0u);
            EXPECT_EQ(r.f.get8(o + act::FACING), w.facing);
            EXPECT_EQ(r.f.get16(o + act::SCALE), 0x0C0u);
        }
    }
    // Later frames of step 1, other steps: nothing; the animation's end: standing.
    for (const auto &[step, timer] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{2, 0}}) {
        mode_rig n((uint8_t)step, (uint16_t)timer);
        n.run(st031::F_06099B94);
        EXPECT_TRUE(n.f.calls.empty()) << step << " " << timer;
    }
    mode_rig s(1);
    s.f.put8(A + act::ANIM_END, 1);
    s.run(st031::F_06099B94);
    ASSERT_EQ(s.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(s.f.calls[0].addr), gt_hex(game::F_0606AA00));
    EXPECT_EQ(gt_hex(s.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(s.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
}

TEST(St031KindEModes, ChildHeldAheadThroughStepOne) {
    // Step 1's first frame: the child spawned, kept, set up and placed.
    mode_rig r(1);
    r.allocs = {OBJ1};
    r.f.put16(OBJ1 + act::STATE, 1);
    r.f.put16(A + act::SCALE, 0xFFF9);  // -7 / 4 rounds toward zero
    r.run(st031::F_0609A356);
    EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(OBJ1));
    EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478).at(0).r[7]), gt_hex(game::F_0607E040));
    EXPECT_EQ(r.f.get16(OBJ1 + act::COLOUR), 0x1870u);
    EXPECT_EQ(r.f.get16(OBJ1 + act::DEPTH_BIAS), 11u);
    EXPECT_EQ(r.f.get16(OBJ1 + act::SCALE), 0xFFFFu);
    EXPECT_EQ(r.f.get16(OBJ1 + act::MODE_TIMER), 16u);
    EXPECT_EQ(r.f.get16(OBJ1 + 176), 0x01A0u);
    EXPECT_EQ(r.f.get8(OBJ1 + act::BIT), 3u);
    EXPECT_EQ(r.f.get8(OBJ1 + act::SAVED_SIDE), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + 8)), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::X)), "006C0000") << "28.0 ahead of facing 0";
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::HEIGHT)), "FFBE0000");
    EXPECT_EQ(gt_hex(r.f.get32(OBJ1 + act::DEPTH)), "00C00000");

    struct row {
        const char *name;
        uint8_t step;
        uint16_t child_state;
        bool placed, kept;
    };
    const row rows[] = {
        {"a running child is held", 1, 1, true, true},
        {"a leaving child is placed once more, then dropped", 1, 2, true, false},
        {"state 0x8000 read unsigned", 1, 0x8000, true, false},
        {"after step 1 the child stays put and kept", 2, 1, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig m(w.step, 3);
        m.f.put32(A + 12, OBJ1);
        m.f.put16(OBJ1 + act::STATE, w.child_state);
        m.f.put8(A + act::FACING, 1);
        m.run(st031::F_0609A356);
        EXPECT_EQ(gt_hex(m.f.get32(OBJ1 + act::X)), w.placed ? "00340000" : "EEEEEEEE");
        EXPECT_EQ(gt_hex(m.f.get32(A + 12)), w.kept ? gt_hex(OBJ1) : "00000000");
        EXPECT_TRUE(m.f.calls.empty());
    }
    // No records free: +12 = 0 and nothing placed.
    mode_rig n(1);
    n.f.put32(A + 12, OBJ2);
    n.run(st031::F_0609A356);
    EXPECT_EQ(n.f.get32(A + 12), 0u);
    EXPECT_EQ(n.f.get32(OBJ2 + act::X), 0xEEEEEEEEu);
}

}  // namespace
