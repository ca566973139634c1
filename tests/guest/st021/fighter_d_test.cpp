// Fighter kind D's frame at the model's own addresses: the shared cases of the kind
// (stage/fighter_d_frame_cases.h), then.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "kind_rig.h"

#include "guest/st021/module.h"
#include "stage/fighter_d_frame_cases.h"

namespace {

const stage_held_at ST021{&st021_module, 0};

STAGE_FIGHTER_D_FRAME_TESTS(St021FighterD, ST021)

constexpr uint32_t A = KIND_ACTOR, C5F0 = game::F_0606C5F0;

// The computer control, its decision and task, ST021.BIN's own code.
const std::vector<uint32_t> NONE{}, ODD{1}, EVEN{2}, JUMP{0x10}, NO_JUMP_ODD{1, 1};
constexpr uint16_t K = KIND_KEEP;

TEST(St021FighterD, ControlDecision) {
    const choice_case rows[] = {
        // roll, ox, oh, odepth, ah, action, facing, gauge, randoms, held, pressed, changed, flag, turns
        {0, 0x300000, 0, 0, 0, 16, 0, 0, NONE, K, K, K, 0, false},         // the roll fails
        {1, 0x300000, 0, 0x100000, 0, 16, 0, 0, ODD, 0, 1, K, 0, true},    // dz 16.0 still decides
        {1, 0x300000, 0, 0x100001, 0, 16, 0, 0, NONE, K, K, K, 0, false},  // just past it
        {1, 0x500000, 0, 0, 0, 16, 0, 0, ODD, 4, K, K, 0, true},           // held 4 only
        {1, 0x700000, 0, 0, 0, 16, 0, 0, ODD, 0x84, K, K, 0, true},        // toward | 4
        {1, -0x700000, 0, 0, 0, 16, 0, 0, ODD, 0x44, K, K, 0, true},       // the other way
        {1, 0x900000, 0, 0, 0, 16, 0, 0, JUMP, 0x90, K, K, 0, false},      // 1 in 16 jumps
        {1, -0x900000, 0, 0, 0, 16, 0, 0, JUMP, 0x50, K, K, 0, false},
        {1, 0x900000, 0, 0, 0, 16, 0, 0, NO_JUMP_ODD, 0, K, K, 322, true},  // no jump: slot 8
        {1, 0x800000, 0, 0, 0, 16, 0, 0, ODD, 0, K, K, 322, true},          // 128.0: no jump draw
        {1, 0xA00000, 0, 0, 0, 16, 0, 0, ODD, 0, K, K, 322, true},          // 160.0: nor here
        {1, 0x1300000, 0, 0, 0, 16, 0, 0, ODD, K, K, 2, 326, true},         // far: slot 9
        {1, 0x1200000, 0, 0, 0, 16, 0, 0, ODD, K, K, K, 0, false},          // 288.0 is not past it
        {1, 0x1600000, 0, 0, 0, 16, 0, 0, ODD, K, K, K, 0, false},          // nor 352.0
        {1, -0x300000, 0, 0, 0, 16, 0, 0, EVEN, 0x60, 1, K, 0, true},       // even: down-toward
        {1, 0x500000, 0, 0, 0, 16, 0, 0, EVEN, 0xA0, 4, K, 0, true},
        {1, 0xB00000, 0, 0, 0, 16, 0, 0, EVEN, K, K, 1, 326, true},
        {1, 0xC00000, 0, 0, 0, 16, 0, 0, EVEN, K, K, K, 0, false},
        {1, 0x100000, -0x500000, 0, 0, 16, 0, 0, NONE, 0xA0, 1, K, 0, true},  // O in the air, close
        {1, 0x100000, -0x700000, 0, 0, 16, 0, 0, NONE, 0, 4, K, 0, true},
        {1, 0x300000, -0x700000, 0, 0, 16, 0, 0, NONE, 0, 4, K, 0, true},
        {1, 0x300000, -0x900000, 0, 0, 16, 0, 0, NONE, 0x20, 4, K, 0, true},  // far above
        {1, 0x700000, -0x900000, 0, 0, 16, 0, 0, NONE, K, K, K, 0, false},
        {1, 0x200000, 0, 0, -0x400000, 16, 0, 0, NONE, 0x20, 1, K, 0, true},  // A above O
        {1, 0x500000, 0, 0, -0x400000, 16, 0, 0, NONE, 0x20, 4, K, 0, true},
        {1, 0x200000, -0x500000, 0, -0x100000, 16, 0, 0, NONE, 0, 1, K, 0, true},  // both up, O higher
        {1, 0x500000, -0x500000, 0, -0x100000, 16, 0, 0, NONE, 0, 4, K, 0, true},
        {1, 0x700000, -0x500000, 0, -0x100000, 16, 0, 0, NONE, K, K, K, 0, false},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        run_choice(0x060A3E82, rows[i], {322, 326});
    }
}

TEST(St021FighterD, ControlTask) {
    constexpr uint32_t C = KIND_CONTROL, O = KIND_OPPONENT;
    struct {
        const char *name;
        uint16_t state, astate, arun;
        uint8_t event;
        int16_t timer;
        uint32_t target, random_opp, nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        bool cleared;
    } rows[] = {
        {"waits for the actor", 0, 0, 4, 0, 5, 0, 0, 0, {}, 0, true},
        {"starts it", 0, 1, 4, 0, 5, 0, 0, 0, {C5F0}, 16, true},
        {"a gone actor ends it whatever the event byte",
         16,
         1,
         0,
         1,
         5,
         0,
         0,
         0,
         {k0::F_060093FA},
         49,
         false},
        {"an ending actor too", 0, 2, 4, 0, 5, 0, 0, 0, {k0::F_060093FA}, 49, false},
        {"the event byte stops a living one", 16, 1, 4, 1, 0, 0, O, O, {}, 16, false},
        {"re-pick finding none: no steering",
         16,
         1,
         4,
         0,
         0,
         O,
         0,
         O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606EA28, 0x060A3E82},
         16,
         true},
        {"counting down, steering", 16, 1, 4, 0, 3, O, 0, 0, {game::F_0606C8B4, game::F_0606EA28}, 16, true},
        {"other states do nothing", 20, 1, 4, 0, 3, O, 0, O, {}, 20, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.fill(C, C + 32, 0);
        g.f.put16(C + 2, r.state);
        g.f.put32(C + 8, A);
        g.f.put32(C + 12, r.target);
        g.f.put16(C + 24, (uint16_t)r.timer);
        g.f.put16(A + 0, r.arun);
        g.f.put16(A + 2, r.astate);
        g.f.put8(k0::STORY_EVENT, r.event);
        g.f.stub(C5F0, [](sh2_ctx &c) { c.r[4] = 0; });
        g.f.stub_ret(game::F_0606ECF2, r.random_opp);
        g.f.stub_ret(game::F_0606EA28, r.nearest);
        g.f.stub_ret(k0::F_06012336, 0x1634);
        g.stubs({game::F_0606C8B4, k0::F_060093FA, 0x060A3E82});
        g.f.c.r[4] = C;
        g.f.run(0x060A3D82);
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        EXPECT_EQ(g.f.get16(A + 418), r.cleared ? 0u : 0xEEEEu);
        if (r.calls.size() == 4) {
            EXPECT_EQ(g.f.get32(C + 12), 0u);
            EXPECT_EQ(g.f.get16(C + 24), 0x0434u);
            EXPECT_EQ(gt_hex(g.f.calls[3].r[4]), gt_hex(C));
            EXPECT_EQ(gt_hex(g.f.calls[3].pr), gt_hex(g.f.entry.pr));
        }
        if (r.state == 0 && r.astate == 1) {
            EXPECT_EQ(g.f.get8(A + 86), 16u);
            EXPECT_EQ(g.f.get8(A + 263), 2u);
            EXPECT_EQ(g.f.get32(A + 136), 0u);
            EXPECT_EQ(g.f.get32(A + 140), 0u);
        }
        if (r.timer == 3 && r.state == 16) {
            EXPECT_EQ(g.f.get16(C + 24), 2u);
        }
    }
}

}  // namespace
