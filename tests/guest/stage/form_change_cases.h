// The form change (motion mode 26) of the fighter kind that becomes types 72 and 73, as the stages that
// hold it run it at their own addresses: frame 1 lifts the actor, effects on frames 0 to 2, the burst on
// frame 3 with 6 x the scale, the end with the companion kept (type 73) and the actor on its floor; and
// the entry at the flash object's last fields.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace form_change {

constexpr uint32_t A = 0x060C1000u, MATE = 0x060C1400u, OBJ = 0x060C4000u, SUB = 0x060C1800u;

inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

struct flash_rig {
    guest_fixture f;
    std::vector<uint32_t> draws;  // the random numbers in order
    uint32_t object = OBJ;
    explicit flash_rig(const sh2_module *m) : f(m) {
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

// Frame 1 lifts the actor, effects on frames 0 to 2, the burst on frame 3 with 6 x the scale;
// the end keeps the companion (type 73) and puts the actor on its floor.
inline void form_72_cases(const sh2_module *m, uint32_t at) {
    flash_rig r(m);
    r.draws = {0x20, 5, 7};
    r.f.put8(A + act::FRAME, 1);
    r.f.run(at);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "003FC000");
    EXPECT_EQ(r.count(game::F_0606F9C2), 2u);
    EXPECT_EQ(r.f.get16(game::EFFECT_REQUEST + 24), 86u);
    EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 4)), gt_hex(0x003FC000u - 0x600000u));
    flash_rig b(m);
    b.f.put8(A + act::FRAME, 3);
    b.f.run(at);
    EXPECT_EQ(calls_to(b.f, game::F_06063760).at(0).r[5], 255u);
    EXPECT_EQ(b.f.get16(OBJ + obj::SCALE), 0x600u);
    EXPECT_EQ(b.f.get16(OBJ + act::MODE_TIMER), 0x110u);
    EXPECT_EQ(b.count(k0::F_06012336), 0u) << "frame 3 is past the effects";
    flash_rig e(m);
    e.f.fill(MATE, MATE + 440, 0);
    e.f.put16(MATE + act::STATE, 1);
    e.f.put8(A + act::ANIM_END, 1);
    e.f.put32(A + act::PART2, MATE);
    e.f.put32(k0::STORY_SUBTASKS + 12, SUB);
    e.f.put16(0x06094616, 0x0111);  // GAME.BIN data: the new types' colours
    e.f.put16(0x0609461A, 0x0222);
    e.f.run(at);
    EXPECT_EQ(e.f.get8(A + act::KIND), 72u);
    EXPECT_EQ(e.f.get8(MATE + act::KIND), 73u);
    EXPECT_EQ(e.f.get16(MATE + act::BASE_COLOUR), 0x0222u);
    EXPECT_EQ(e.f.get16(MATE + act::STATE), 0u);
    EXPECT_EQ(gt_hex(e.f.get32(A + act::PART2)), gt_hex(MATE));
    EXPECT_EQ(e.count(k0::F_060093FA), 1u) << "the sub-task only";
    EXPECT_EQ(calls_to(e.f, game::F_06061C5E).at(0).r[5], 44u);
    EXPECT_EQ(e.f.get8(A + act::ACTION), 1u);
    EXPECT_EQ(e.f.get8(A + act::MOTION), 1u);
    EXPECT_EQ(gt_hex(e.f.get32(A + act::HEIGHT)), "00500000");
    // An animation that ends before frame 3: no fade to white, the fade back all the same.
    EXPECT_EQ(calls_to(e.f, game::F_06063760).size(), 1u);
    EXPECT_EQ(calls_to(e.f, game::F_06063760).at(0).r[4], 0u);
}

// The flash object's last fields from the entry at `at` + 0x2CC (R0 = 164, R12 = 0, R13 = the object,
// R14 = the actor, the frame in place): six times the actor's scale, facing 0, +174 - 1, +180 = 272.
inline void form_72_child_fields(const sh2_module *m, uint32_t at) {
    flash_rig r(m);
    for (int k = 0; k < 7; ++k) r.f.push_arg(0x0A000000u + k);
    r.f.c.r[14] = A;
    r.f.c.r[12] = 0;
    r.f.c.r[13] = OBJ;
    r.f.c.r[0] = obj::SCALE;
    r.f.put16(A + act::SCALE, 0x0180);
    r.f.put16(A + act::DEPTH_BIAS, 0);
    r.f.run_raw(at + 0x2CC);
    EXPECT_TRUE(r.f.calls.empty());
    EXPECT_EQ(r.f.get16(OBJ + obj::SCALE), 0x0900u);
    EXPECT_EQ(r.f.get8(OBJ + obj::FACING), 0u);
    EXPECT_EQ(r.f.get16(OBJ + obj::DEPTH_BIAS), 0xFFFFu);
    EXPECT_EQ(r.f.get16(OBJ + act::MODE_TIMER), 0x110u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::X)), "EEEEEEEE") << "the fields before stay as they were";
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
    EXPECT_EQ(gt_hex(r.f.c.pr), "0A000006");
}

}  // namespace form_change
