// The form changes (motion mode 26) of fighter kinds D and A: the end path (the ramp back, the sub-task,
// the companion, the type change), the effect phase's draws and pairs, and the burst.
#include <gtest/gtest.h>

#include <vector>

#include "stage/form_change_cases.h"
#include "st183_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u, MATE = 0x060C1400u, OBJ = 0x060C4000u, SUB = 0x060C1800u;

struct flash_rig {
    guest_fixture f{&st183_module};
    std::vector<uint32_t> draws;  // the random numbers in order
    uint32_t object = OBJ;
    flash_rig() {
        for (uint32_t s :
             {game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E, k0::F_06005D28,
              game::F_0606C5F0, game::F_0606C612, game::F_0606F9C2, k0::F_060082B4, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(s);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            c.r[0] = draws.empty() ? 1u : draws.front();
            if (!draws.empty()) draws.erase(draws.begin());
        });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 2; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 212, 0xEE);
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        f.put16(A + act::STATE, 1);
        f.put8(A + act::SLOT, 3);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::FLOOR, 0x00500000);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::SCALE, 0x100);
        f.c.r[4] = A;
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St183FormChange, End) {
    for (bool linked : {true, false}) {
        SCOPED_TRACE(linked);
        flash_rig r;
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put8(A + act::FRAME, 34);
        r.f.put32(k0::STORY_SUBTASKS + 12, linked ? SUB : 0);
        r.f.put32(A + act::PART2, linked ? MATE : 0);
        r.f.put16(0x060945D0, 0x0777);  // GAME.BIN data: the type-64 colour
        r.f.run(0x0609E83C);
        EXPECT_EQ(r.f.get8(A + act::KIND), 64u);
        EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x0777u);
        EXPECT_EQ(r.f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(r.f.get32(A + act::PART2), 0u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 71u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
        EXPECT_EQ(r.count(game::F_06061C5E), linked ? 1u : 0u);
        EXPECT_EQ(r.count(k0::F_060093FA), linked ? 2u : 0u) << "the sub-task and the companion freed";
        EXPECT_EQ(r.count(k0::F_06005D28), linked ? 2u : 1u) << "no release through a zero companion";
        EXPECT_EQ(r.count(k0::F_060082B4), 0u) << "the end wins over the burst";
        EXPECT_EQ(calls_to(r.f, game::F_06063796).at(0).r[5], 120u);
    }
}

TEST(St183FormChange, EffectsAndBurst) {
    // Draws: 0x10 (low 4 bits 0: a pair), 0x0B (kind 81 + 11 % 6 = 86), then 3 (no second pair).
    flash_rig r;
    r.draws = {0x10, 0x0B, 3};
    r.f.put8(A + act::FRAME, 1);
    r.f.run(0x0609E83C);
    EXPECT_EQ(r.count(k0::F_06012336), 3u);
    EXPECT_EQ(r.count(game::F_0606F9C2), 2u);
    EXPECT_EQ(r.f.get16(game::EFFECT_REQUEST + 24), 86u);
    EXPECT_EQ(r.f.get16(game::EFFECT_REQUEST + 26), 4u);
    EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 4)), "00100000");
    EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 16)), "00400000");
    // Frames 0 and 35 and frame 34 past its first tick: nothing.
    for (auto [frame, timer] : {std::pair{0, 0}, {35, 0}, {34, 1}}) {
        flash_rig n;
        n.f.put8(A + act::FRAME, (uint8_t)frame);
        n.f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        n.f.run(0x0609E83C);
        EXPECT_TRUE(n.f.calls.empty()) << frame << " " << timer;
    }
    // The burst: sound 38, the ramp up, the child at the feet with 4 x the scale.
    flash_rig b;
    b.f.put8(A + act::FRAME, 34);
    b.f.put16(A + act::DEPTH_BIAS, 0);
    b.f.run(0x0609E83C);
    EXPECT_EQ(calls_to(b.f, k0::F_060082B4).at(0).r[4], 38u);
    const call_rec up = calls_to(b.f, game::F_06063760).at(0);
    EXPECT_EQ(up.r[4], 255u);
    EXPECT_EQ(up.r[6], 255u);
    EXPECT_EQ(gt_hex(calls_to(b.f, k0::F_06009478).at(0).r[7]), gt_hex(game::F_06077D06));
    EXPECT_EQ(gt_hex(b.f.get32(OBJ + obj::HEIGHT)), "00500000");
    EXPECT_EQ(b.f.get16(OBJ + obj::SCALE), 0x400u);
    EXPECT_EQ(b.f.get16(OBJ + obj::DEPTH_BIAS), 0xFFFFu);
    EXPECT_EQ(b.f.get16(OBJ + act::MODE_TIMER), 0x100u);
    EXPECT_EQ(b.f.get8(OBJ + obj::FACING), 0u);
    flash_rig n;
    n.object = 0;
    n.f.put8(A + act::FRAME, 34);
    n.f.run(0x0609E83C);
    EXPECT_EQ(n.count(game::F_0606CCFC), 0u);
    EXPECT_EQ(n.count(game::F_06063796), 1u);
}

// Kind A: the shared cases at this stage's address; the second roll's delay slot.
TEST(St183FormChange, KindA) {
    form_change::form_72_cases(&st183_module, 0x0609C490);
    // The second roll's delay slot: R0 the random number, the roll's registers set.
    flash_rig d;
    for (int k = 0; k < 7; ++k) d.f.push_arg(0x0A000000u + k);
    d.f.c.r[14] = A;
    d.f.c.r[12] = 0;
    d.f.c.r[9] = game::F_0606F9C2;
    d.f.c.r[10] = k0::F_06012336;
    d.f.c.r[11] = k0::F_0601BBBC;
    d.f.c.r[13] = game::EFFECT_REQUEST;
    d.f.c.r[0] = 0x30;
    d.draws = {1};
    d.f.put8(A + act::FRAME, 2);
    d.f.run_raw(0x0609C624);
    EXPECT_EQ(d.count(game::F_0606F9C2), 2u);
    EXPECT_EQ(d.count(k0::F_06012336), 1u) << "only the pair's draw";
    EXPECT_EQ(gt_hex(d.f.c.pr), "0A000006");
}

}  // namespace
