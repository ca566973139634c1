// The flyer's computer control: ST031.BIN's kind E's task, ground decision and distance keeping step, held
// 0x4E64 higher (the shared cases), and the task's entry at the walk off's state store.
#include <gtest/gtest.h>

#include "guest/st281/module.h"
#include "stage/kind_e_control_cases.h"

namespace {

using namespace stage_kind_e_control_cases;

const stage_held_at FLYER{&st281_module, 0x4E64u};

TEST(St281FlyerControl, LivenessAndTheEventByte) {
    liveness_and_the_event_byte(FLYER);
}
TEST(St281FlyerControl, StartingStatesBringTheActorIn) {
    starting_states(FLYER);
}
TEST(St281FlyerControl, FightingOnTheGroundAndInTheAir) {
    fighting_on_the_ground_and_in_the_air(FLYER);
}
TEST(St281FlyerControl, WalkingOffTheLeftEdge) {
    walking_off_the_left_edge(FLYER);
}
TEST(St281FlyerControl, ChainPastTheRecord) {
    chain_past_the_record(FLYER);
}
TEST(St281FlyerControl, GroundDecisionBands) {
    decision_bands(FLYER);
}
TEST(St281FlyerControl, AirDecisionHeldBits) {
    held_bits_of_the_three_axes(FLYER);
}
TEST(St281FlyerControl, AirDecisionPresses) {
    presses_after_the_roll(FLYER);
}

// 060A0104: R0 stored as the state, then the walk off's steps with the task's registers (R9 = 1, R10 and
// R11 the speed clearer and the action reset, R13 the record, R14 the actor) and its frame popped.
TEST(St281FlyerControl, WalkOffFromTheStateStore) {
    struct row {
        const char *name;
        uint32_t r0;
        uint8_t action;
        int32_t x;
        std::string calls;
        uint16_t after, a_state;
    };
    const int32_t EDGE = 0x01000000;
    const row rows[] = {
        {"standing: the walk restarted, state R0", 18, 16, EDGE, "06C5F0 06C612", 18, 1},
        {"walking on, state 5 stored", 5, 101, EDGE, "", 5, 1},
        {"past the edge: 48 over R0", 18, 101, EDGE - 0x00800001, "", 48, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(FLYER, 2);
        r.f.put32(game::CAMERA + cam::EDGE_L, (uint32_t)EDGE);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::MOTION, 9);
        r.f.put32(A + act::X, (uint32_t)w.x);
        uint32_t canary[8];
        for (int k = 0; k < 7; ++k) canary[k] = r.f.c.r[14 - k];
        const int regs[8] = {14, 13, 12, 11, 10, 9, 8, -1};
        for (int k = 0; k < 8; ++k) r.f.push_arg(regs[k] < 0 ? SH2_SENTINEL_PR : r.f.c.r[regs[k]]);
        const uint32_t sp = r.f.c.r[15];
        r.f.c.r[0] = w.r0, r.f.c.r[9] = 1, r.f.c.r[10] = game::F_0606C612, r.f.c.r[11] = game::F_0606C5F0;
        r.f.c.r[13] = T, r.f.c.r[14] = A;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x060A0104u)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[15], sp + 32);
        for (int k = 0; k < 7; ++k) EXPECT_EQ(gt_hex(r.f.c.r[14 - k]), gt_hex(canary[k])) << "R" << 14 - k;
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 101u == w.action || w.action == 16 ? 101u : w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.a_state);
    }
}

}  // namespace
