// The anchored kind's control task: the small standing start, the wait for a near opponent or the
// release behind the screen's left edge, the growth to full scale, the fight; and its choice, which
// presses only the two attack bits and never from the air.
#include <gtest/gtest.h>

#include <vector>

#include "control_rig.h"

namespace {

constexpr uint32_t T = CONTROL_TASK, O = CONTROL_ACTOR, P = CONTROL_FOE;
constexpr int32_t F = 0x10000;  // 1.0
constexpr uint16_t N = 0xEEEE;  // not written

TEST(St241AnchoredControl, TaskStates) {
    // The rig's order leaves out the distance routine F_0601BBBC, so a state 1 row lists just the
    // search for the nearest foe, although its distances are measured too.
    const uint32_t NEAR = game::F_0606EA28, CHOOSE = st241::F_060998DE;
    // X lies 128.0 to the right of EDGE, well clear of the release. The two edge rows sit at 0 and
    // -1: exactly 128.0 behind the edge still waits for a foe, one fraction step further is let
    // go.
    const int32_t EDGE = 0x00800000, X = 0x01000000;
    struct row {
        const char *name;
        uint16_t state, scale;
        int32_t x, foe_dx, foe_dz;
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after, scale_after, actor_state_after;
        // 0xEE is the rig's fill and means the mask was not written. State 0 writes 0 and the last
        // growth step writes 0xFF, so the actor has its boxes switched off until it reaches full
        // scale.
        uint8_t mask;
    };
    // clang-format off
    const row rows[] = {
        {"state 0: small and standing", 0, 0x180, X, 0, 0, P, {game::F_0606C5F0}, 1, 0x60, 1, 0},
        {"state 1: a near foe", 1, 0x60, X, 127 * F, 47 * F, P, {NEAR}, 2, 0x60, 1, 0xEE},
        {"state 1: 128 wide waits", 1, 0x60, X, -128 * F, 0, P, {NEAR}, 1, 0x60, 1, 0xEE},
        {"state 1: 48 deep waits", 1, 0x60, X, 0, -48 * F, P, {NEAR}, 1, 0x60, 1, 0xEE},
        {"state 1: no foe", 1, 0x60, X, 0, 0, 0, {NEAR}, 1, 0x60, 1, 0xEE},
        {"state 1: 128 behind the edge stays", 1, 0x60, EDGE - 0x800000, 0, 0, P, {NEAR}, 2, 0x60, 1, 0xEE},
        {"state 1: further behind is released", 1, 0x60, EDGE - 0x800001, 0, 0, P, {}, 48, 0x60, 2, 0xEE},
        {"state 2: grows", 2, 0x60, X, 0, 0, P, {}, 2, 0x69, 1, 0xEE},
        {"state 2: the last step", 2, 0x177, X, 0, 0, P, {}, 16, 0x180, 1, 0xFF},
        {"state 16: the choice", 16, 0x180, X, 0, 0, P, {NEAR, CHOOSE}, 16, 0x180, 1, 0xEE},
        {"state 16: no foe", 16, 0x180, X, 0, 0, 0, {NEAR}, 16, 0x180, 1, 0xEE},
        {"state 48: 49 and freed", 48, 0x180, X, 0, 0, P, {k0::F_060093FA}, 49, 0x180, 1, 0xEE},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The choice is handed to the rig so that the task's call to it is recorded; the Choice
        // test passes 0 and runs the routine itself.
        st241_control_rig r(CHOOSE);
        r.nearest = w.nearest;
        r.f.put32(game::CAMERA + cam::EDGE_L, (uint32_t)EDGE);
        r.f.put16(T + ctl::STATE, w.state);
        // Seeded with a nonzero value so that the 0 expected after state 0 can come from nowhere
        // but the routine's own store.
        r.f.put16(T + ctl::RETARGET, 7);
        r.f.put16(O + act::SCALE, w.scale);
        // The released row stores -1, that is 0xFFFFFFFF, so the edge test has to compare signed;
        // read as unsigned, the actor would seem far to the right.
        r.f.put32(O + act::X, (uint32_t)w.x);
        r.f.put32(O + act::DEPTH, 0x00400000);
        r.f.put32(P + act::X, (uint32_t)(w.x + w.foe_dx));
        r.f.put32(P + act::DEPTH, (uint32_t)(0x00400000 + w.foe_dz));
        r.f.run(st241::F_0609977C);
        EXPECT_EQ(r.order(), w.calls);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ(gt_hex(r.f.get16(O + act::SCALE)), gt_hex(w.scale_after));
        EXPECT_EQ(r.f.get16(O + act::STATE), w.actor_state_after);
        EXPECT_EQ(r.f.get8(O + act::BOX_MASK), w.mask);
        if (w.state == 0) {
            EXPECT_EQ(r.f.get8(O + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(O + act::MOTION), 1u);
            EXPECT_EQ(r.f.get32(O + act::VHEIGHT), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(O + act::VX)), "EEEEEEEE");  // the horizontal speed stays
            EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0u);
        }
        for (const call_rec &c : r.f.calls) {
            if (c.addr == k0::F_0601BBBC) continue;
            // The choice and the freeing routine work on the task, the search and the reset on the
            // actor. Mixing up the two records would leave the call order right, so R4 is checked
            // for each call.
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(c.addr == CHOOSE || c.addr == k0::F_060093FA ? T : O));
        }
    }
    {
        SCOPED_TRACE("a released actor: freed in the same call, its pad kept");
        st241_control_rig r(CHOOSE);
        r.f.put16(T + ctl::STATE, 16);
        // 2 is the actor state that state 1 writes on release. Found at entry, it overrides the
        // task's own state 16: neither the search nor the choice runs, and the task goes straight
        // to 49.
        r.f.put16(O + act::STATE, 2);
        r.f.run(st241::F_0609977C);
        EXPECT_EQ(r.order(), std::vector<uint32_t>{k0::F_060093FA});
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 49u);
        EXPECT_EQ(r.f.get16(O + act::CHANGED), 0xEEEEu);
    }
    {
        SCOPED_TRACE("a running actor: its three pad words cleared");
        st241_control_rig r(CHOOSE);
        r.f.put16(T + ctl::STATE, 17);
        r.f.run(st241::F_0609977C);
        // The OR of the three words is 0 just when each of them is 0, so one check covers all
        // three fills of 0xEEEE.
        EXPECT_EQ(r.f.get16(O + act::HELD) | r.f.get16(O + act::PRESSED) | r.f.get16(O + act::CHANGED), 0u);
    }
    {
        SCOPED_TRACE("96 grows to 0x180 in exactly 32 calls");
        st241_control_rig r(CHOOSE);
        r.f.put16(T + ctl::STATE, 2);
        r.f.put16(O + act::SCALE, 0x60);
        // Each call adds 9: 96 + 31 * 9 = 375, or 0x177, still short of full scale. The 32nd call
        // gives 384, or 0x180, and moves the task to state 16.
        for (int i = 0; i < 31; ++i) r.f.run(st241::F_0609977C);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 2u);
        r.f.run(st241::F_0609977C);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 16u);
        EXPECT_EQ(r.f.get16(O + act::SCALE), 0x180u);
    }
}

TEST(St241AnchoredControl, Choice) {
    struct row {
        const char *name;
        // Heights grow downwards, so a negative value is up in the air. The owner counts as
        // grounded when its height equals its floor, which is why the -8.0 row over floor 0
        // presses nothing.
        int32_t dx, o_height, o_floor, p_height, dz;
        uint16_t pressed;
        // 1 lets the choice go on. 0x100 has to fail although it is nonzero as a full word, so
        // testing the whole of R0 for nonzero would break the last row.
        uint32_t roll = 1;
    };
    // clang-format off
    const row rows[] = {
        {"grounded, just under 64: 0x0001", 0x003FFFFF, 0, 0, 0, 0, 1},
        {"grounded, 64: 0x0004", -64 * F, 0, 0, 0, 16 * F, 4},
        {"grounded, 128: nothing", 128 * F, 0, 0, 0, 0, N},
        {"depth past 16: nothing", 10 * F, 0, 0, 0, 16 * F + 1, N},
        {"foe up, close: 0x0001", 47 * F, 0, 0, -95 * F, 0, 1},
        {"foe up, 48: nothing", 48 * F, 0, 0, -8 * F, 0, N},
        {"foe up 96: nothing", 10 * F, 0, 0, -96 * F, 0, N},
        {"owner up: nothing", 10 * F, -8 * F, 0, 0, 0, N},
        {"roll failed: nothing", 10 * F, 0, 0, 0, 0, N, 0x100},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        st241_control_rig r(0);
        r.f.stub_ret(game::F_0606EF58, w.roll);
        // Seeding the held word shows both outcomes: a press also sets it to 0, while a choice
        // that presses nothing leaves it at N.
        r.f.put16(O + act::HELD, N);
        r.f.put32(O + act::X, 0x01000000);
        r.f.put32(P + act::X, (uint32_t)(0x01000000 + w.dx));
        r.f.put32(O + act::HEIGHT, (uint32_t)w.o_height);
        r.f.put32(O + act::FLOOR, (uint32_t)w.o_floor);
        r.f.put32(P + act::HEIGHT, (uint32_t)w.p_height);
        r.f.put32(O + act::DEPTH, 0);
        r.f.put32(P + act::DEPTH, (uint32_t)w.dz);
        r.f.run(st241::F_060998DE);
        EXPECT_EQ(r.f.get16(O + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(O + act::HELD), w.pressed == N ? N : 0u);
        // F_0606EEFE is called once when a bit is pressed and not at all otherwise, so a failed
        // range or roll must leave before reaching it.
        EXPECT_EQ(calls_to(r.f, game::F_0606EEFE).size(), w.pressed == N ? 0u : 1u);
    }
}

// Entered inside the task with its frame pushed (R14 = the task, R13 = the actor, R12 = 0): state 0's
// stores past the reset, state 1's tests past the X distance (R0 = |dx|).
TEST(St241AnchoredControl, InnerEntries) {
    {
        SCOPED_TRACE("060997F2: the stores after the reset");
        st241_control_rig r(0);
        r.f.c.r[14] = T, r.f.c.r[13] = O, r.f.c.r[12] = 0;
        // The four saved registers are on the stack because the routine's exit pops them; entering
        // without that frame would return to a wrong address.
        st241_enter_inside(r.f, 0x060997F2u, {W14, W13, W12, WPR});
        EXPECT_TRUE(r.order().empty());
        EXPECT_EQ(r.f.get8(O + act::BOX_MASK), 0u);
        EXPECT_EQ(r.f.get8(O + act::ACTION), 16u);
        EXPECT_EQ(r.f.get8(O + act::MOTION), 1u);
        EXPECT_EQ(r.f.get16(O + act::SCALE), 0x60u);
        EXPECT_EQ(r.f.get32(O + act::VHEIGHT), 0u);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 1u);
    }
    struct row {
        const char *name;
        // Stands for the X distance already worked out before this entry. The actors' X positions
        // are therefore not set up, and R0 alone decides the first test.
        uint32_t r0;
        int32_t dz;
        uint16_t state;
    };
    const row rows[] = {
        {"06099866: |dx| 127.99, near in depth: state 2", 0x007FFFFF, 0x002FFFFF, 2},
        {"06099866: |dx| 128: waits", 0x00800000, 0, 1},
        {"06099866: 48 deep: waits", 0, -0x00300000, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        st241_control_rig r(0);
        r.f.put16(T + ctl::STATE, 1);
        r.f.put32(O + act::DEPTH, 0x00400000);
        r.f.put32(P + act::DEPTH, (uint32_t)(0x00400000 + w.dz));
        r.f.c.r[14] = T, r.f.c.r[13] = O, r.f.c.r[12] = 0, r.f.c.r[0] = w.r0;
        st241_enter_inside(r.f, 0x06099866u, {W14, W13, W12, WPR});
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state);
        // The depth is measured after the X test has passed. At 0x00800000 the limit of 128.0 is
        // reached and the task waits without that call; at 0x007FFFFF it is made once.
        EXPECT_EQ(calls_to(r.f, k0::F_0601BBBC).size(), w.r0 < 0x00800000 ? 1u : 0u)
            << "the depth distance only";
    }
}

}  // namespace
