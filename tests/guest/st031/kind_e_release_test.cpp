// Kind E's motion mode 35, the paired release.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st031/st031.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OBJ1 = 0x060D0000u, OBJ2 = 0x060D0400u;

struct release_rig {
    guest_fixture f{&st031_module};
    std::vector<uint32_t> allocs;
    std::vector<uint32_t> spawned_x;  // +4 of the description at each small object's spawn
    release_rig(uint8_t step, uint16_t timer) {
        st031_runtime(f);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            c.r[0] = allocs.empty() ? 0 : allocs.front();
            if (!allocs.empty()) allocs.erase(allocs.begin());
        });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, game::F_06063B00, k0::F_060082B4, st031::F_0609963A})
            f.stub(a);
        f.stub(game::F_060780CA, [this](sh2_ctx &c) { spawned_x.push_back(f.get32(c.r[4] + 4)); });
        f.fill(A, A + 440, 0);
        f.fill(OBJ1, OBJ1 + 320, 0xEE);
        f.fill(OBJ2, OBJ2 + 320, 0xEE);
        f.put8(A + act::FRAME, step);
        f.put16(A + act::FRAME_TIMER, timer);
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::HEIGHT, 0xFFC00000);
        f.put32(A + act::DEPTH, 0x00C00000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 2);
    }
    void run() {
        f.c.r[4] = A;
        f.run(st031::F_0609A4C4);
    }
};

TEST(St031KindERelease, StepTwoColoursAndSmallObjectsEveryOtherFrame) {
    for (const auto &[timer, objects] : {std::pair{0, true}, std::pair{1, false}, std::pair{4, true}}) {
        SCOPED_TRACE(timer);
        release_rig r(2, (uint16_t)timer);
        r.run();
        ASSERT_EQ(calls_to(r.f, game::F_06063B00).size(), 1u);
        if (!objects) {
            EXPECT_TRUE(r.spawned_x.empty());
            continue;
        }
        EXPECT_EQ(r.spawned_x, (std::vector<uint32_t>{0xFFF80000u, 0x00900000u}))
            << "P1 88.0 behind facing 0 first, then P2 64.0 ahead";
        const uint32_t s = game::SPAWN_REQUEST;
        EXPECT_EQ(gt_hex(r.f.get32(s + 8)), "FF400000");
        EXPECT_EQ(r.f.get8(s + 52), 11u);
        EXPECT_EQ(r.f.get16(s + 50), 0x1850u);
        EXPECT_EQ(r.f.get16(s + 46), 3u);
    }
}

TEST(St031KindERelease, StepThreeReleasesTwoMissilesAtHeightZero) {
    struct row {
        const char *name;
        std::vector<uint32_t> allocs;
        uint8_t facing;
        uint32_t x1, x2;  // X of OBJ1 and OBJ2 (0: untouched)
        size_t stats;
    };
    const row rows[] = {
        {"both: P2 first", {OBJ1, OBJ2}, 0, 0x00900000, 0xFFF80000, 2},
        {"facing 1", {OBJ1, OBJ2}, 1, 0x00100000, 0x00A80000, 2},
        {"the first fails, the second is tried", {0, OBJ2}, 0, 0, 0xFFF80000, 1},
        {"none free: only the sound", {}, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        release_rig r(3, 0);
        r.allocs = w.allocs;
        r.f.put8(A + act::FACING, w.facing);
        r.run();
        const auto sound = calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 32u);
        EXPECT_EQ(calls_to(r.f, k0::F_06009478).size(), 2u);
        for (const auto &[o, x] : {std::pair{OBJ1, w.x1}, std::pair{OBJ2, w.x2}}) {
            if (x == 0) {
                EXPECT_EQ(r.f.get32(o + act::X), 0xEEEEEEEEu);
                continue;
            }
            EXPECT_EQ(gt_hex(r.f.get32(o + act::X)), gt_hex(x));
            EXPECT_EQ(r.f.get32(o + act::HEIGHT), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(o + act::DEPTH)), "00C00000");
            EXPECT_EQ(r.f.get16(o + act::COLOUR), 0x1850u);
            EXPECT_EQ(r.f.get16(o + act::MODE_TIMER), 32u);
            EXPECT_EQ(r.f.get16(o + 176), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(o + 8)), gt_hex(A));
        }
        EXPECT_EQ(calls_to(r.f, game::F_0606F434).size(), w.stats);
        const auto alloc = calls_to(r.f, k0::F_06009478);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607D306));
    }
    // Later frames of step 3 and step 1 do nothing; the animation's end flies even on the floor.
    for (const auto &[step, timer] : {std::pair{3, 1}, std::pair{1, 0}}) {
        release_rig n((uint8_t)step, (uint16_t)timer);
        n.run();
        EXPECT_TRUE(n.f.calls.empty());
    }
    release_rig e(3, 0);
    e.f.put8(A + act::ANIM_END, 1);
    e.f.put32(A + act::HEIGHT, 0);
    e.run();
    ASSERT_EQ(e.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(st031::F_0609963A));
}

}  // namespace
