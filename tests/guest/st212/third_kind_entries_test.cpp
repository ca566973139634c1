// The third character kind's inner entries: each continues its routine from the registers and the
// frame it finds there.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, B = 0x060C1400u, REC = 0x060C1800u, OBJ = 0x060D0000u;
constexpr uint32_t CALLEE = 0x06001000u;  // a routine the entry finds in a register

void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.fill(B, B + 440, 0);
    f.put8(k0::STORY_EVENT, 0);
}
// The frame's pushed words, the last one on top: the entry pops them in reverse.
void frame(guest_fixture &f, std::initializer_list<uint32_t> pushed) {
    for (uint32_t v : pushed) f.push_arg(v);
}

// 0609DD10 calls the routine in R2 (not the speed clear by name) and writes action 220; 0609DEA8 stores
// R3 as the action.
TEST(St212ThirdKindEntries, StarterContinuations) {
    {
        guest_fixture f(&st212_module);
        actor(f);
        f.stub(CALLEE);
        frame(f, {A, f.c.pr});
        const uint32_t sp = f.c.r[15];
        f.c.r[14] = A, f.c.r[2] = CALLEE;
        f.run_raw(0x0609DD10);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(CALLEE));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::ACTION), 220u);
        EXPECT_EQ(f.get8(A + act::MOTION), 26u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(0xFFF80000u));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 8));
    }
    for (uint32_t action : {222u, 221u}) {
        SCOPED_TRACE(action);
        guest_fixture f(&st212_module);
        actor(f);
        f.put8(A + act::CROUCH, 1);
        frame(f, {A, f.c.pr});
        f.c.r[14] = A, f.c.r[0] = act::ACTION, f.c.r[3] = action;
        f.run_raw(0x0609DEA8);
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(f.get8(A + act::ACTION), action);
        EXPECT_EQ(f.get8(A + act::MOTION), 31u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(0x00028000u));
    }
}

// 0609DFD6 starts flight on T only.
TEST(St212ThirdKindEntries, TakeOffJumpOnT) {
    for (int t : {0, 1}) {
        SCOPED_TRACE(t);
        guest_fixture f(&st212_module);
        actor(f);
        f.stub(0x0609DD68);
        f.c.r[4] = A, f.c.t = t;
        f.run(0x0609DFD6);
        EXPECT_EQ(f.calls.size(), t ? 1u : 0u);
        if (t) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
    }
}

// 0609DFE0, motion mode 27: the height by the vertical speed; the landing from the floor on.
TEST(St212ThirdKindEntries, FallLandsFromTheFloorOn) {
    for (int32_t floor : {0x00180000, 0x00200000}) {
        SCOPED_TRACE(floor);
        guest_fixture f(&st212_module);
        actor(f);
        f.stub(game::F_0606ACC0);
        f.put32(A + act::HEIGHT, 0x00100000);
        f.put32(A + act::VHEIGHT, 0x00080000);
        f.put32(A + act::FLOOR, floor);
        f.c.r[4] = A;
        f.run(0x0609DFE0);
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(0x00180000u));
        EXPECT_EQ(f.calls.size(), floor == 0x00180000 ? 1u : 0u);
    }
}

// 0609E3AE divides the vertical speed by R4 as found, then runs the rest of the shot.
TEST(St212ThirdKindEntries, StreamSpeedDividesByR4) {
    for (uint32_t div : {256u, 128u}) {
        SCOPED_TRACE(div);
        guest_fixture f(&st212_module);
        actor(f);
        f.fill(OBJ, OBJ + 320, 0);
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.stub(game::F_0606F434);
        f.put16(A + act::SCALE, 0x0100);
        frame(f, {A, A, f.c.pr, 0});
        f.push_arg(0x00000000u);  // the sine word
        f.push_arg(0x01000000u);  // the cosine word on top: C = 0x0100
        f.c.r[13] = A, f.c.r[14] = OBJ, f.c.r[0] = 0x140, f.c.r[4] = div;
        f.run_raw(0x0609E3AE);
        EXPECT_EQ(gt_hex(f.get32(OBJ + act::VHEIGHT)), gt_hex((uint32_t)(-(0x100 * 0x1400) / (int32_t)div)));
        EXPECT_EQ(f.get16(A + act::MODE_TIMER), 32u);
    }
}

// 0609E818 stores R4 as the depth at R0, then the upper bound and the rest of the flight.
TEST(St212ThirdKindEntries, FlightDepthFloor) {
    for (uint32_t r4 : {0xFF000000u, 0x05000000u}) {
        SCOPED_TRACE(gt_hex(r4));
        guest_fixture f(&st212_module);
        actor(f);
        f.stub(k0::F_0601BBBC);
        f.put32(A + act::FLOOR, 0x01000000);
        f.put32(A + act::DEPTH, 0x12345678);
        frame(f, {A, 0, 1, f.c.pr, 0});
        f.c.r[14] = A, f.c.r[12] = 1, f.c.r[13] = 0, f.c.r[0] = act::DEPTH, f.c.r[4] = r4;
        f.run_raw(0x0609E818);
        EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), gt_hex(r4 == 0xFF000000u ? r4 : 0x04000000u));
        EXPECT_EQ(f.get8(A + act::ACTION), 52u);
    }
}

// 0609EF50 stores R0 as the control state and then tests the suppression byte.
TEST(St212ThirdKindEntries, ControlStateStore) {
    for (uint8_t idle : {0, 1}) {
        SCOPED_TRACE(idle);
        guest_fixture f(&st212_module);
        actor(f);
        f.fill(REC, REC + 128, 0);
        f.put32(REC + ctl::ACTOR, A);
        f.put16(A + act::STATE, 1);
        f.put8(A + act::ACTION, 52);  // a flight action: the flight cycle stays
        f.put16(A + act::HELD, 0x1111);
        f.put8(k0::STORY_EVENT, idle);
        f.stub_ret(game::F_0606EA28, 0);
        frame(f, {REC, A, 0, 0, f.c.pr});
        f.c.r[14] = REC, f.c.r[13] = A, f.c.r[12] = 0, f.c.r[0] = 17;
        f.run_raw(0x0609EF50);
        EXPECT_EQ(f.get16(REC + ctl::STATE), 17u);
        EXPECT_EQ(f.get16(A + act::HELD), idle ? 0x1111u : 0u);
        EXPECT_EQ(f.calls.size(), idle ? 0u : 1u) << "the flight cycle's search";
    }
}

// 0609EFBA, the control task's state-store exit: R11 as the state, then PR and R11 to R14 popped.
TEST(St212ThirdKindEntries, ControlStateExit) {
    guest_fixture f(&st212_module);
    actor(f);
    f.fill(REC, REC + 128, 0);
    frame(f, {0x14, 0x13, 0x12, 0x11, f.c.pr});
    const uint32_t sp = f.c.r[15];
    f.c.r[14] = REC, f.c.r[11] = 16;
    f.run_raw(0x0609EFBA);
    EXPECT_EQ(f.get16(REC + ctl::STATE), 16u);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 20));
    EXPECT_EQ(f.c.r[14], 0x14u);
    EXPECT_EQ(f.c.r[11], 0x11u);
}

// The close-range choice's continuations inside its frame.
struct close_rig {
    guest_fixture f{&st212_module};
    close_rig() {
        actor(f);
        f.stub(game::F_0606EEFE);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        frame(f, {0, 0, 0, 0, 0, 0, 0, f.c.pr, 0xA0, 0x80});  // the two words: toward on top
        f.c.r[14] = A, f.c.r[13] = B, f.c.r[12] = 0, f.c.r[9] = 0, f.c.r[8] = 0x600000;
        f.c.r[10] = game::F_0606EEFE, f.c.r[11] = 1, f.c.r[4] = 0x20;
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
    }
    bool turned() const { return !f.calls.empty() && f.calls.back().addr == game::F_0606EEFE; }
};

TEST(St212ThirdKindEntries, CloseRangeContinuations) {
    {
        SCOPED_TRACE("the press's tail stores R11 at R0");
        close_rig r;
        r.f.c.r[0] = act::PRESSED, r.f.c.r[11] = 5;
        r.f.run_raw(0x0609F224);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), 5u);
        ASSERT_TRUE(r.turned());
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls.back().r[5]), gt_hex(B));
    }
    {
        SCOPED_TRACE("256.0: on to the height stage, nothing for two on the floor");
        close_rig r;
        r.f.c.r[12] = 0x01000000;
        r.f.run_raw(0x0609F282);
        EXPECT_EQ(r.f.draws(), 0);
        EXPECT_EQ(r.f.get16(A + act::HELD), 0x7777u);
    }
    {
        SCOPED_TRACE("below 256.0: the draw for slot 10");
        close_rig r;
        r.f.random_script({0x10});
        r.f.c.r[12] = 0x00800000;
        r.f.run_raw(0x0609F282);
        EXPECT_EQ(r.f.draws(), 1);
        EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * 10 + 2), 1u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), 1u);
    }
    for (uint32_t dy : {0x600001u, 0x600000u}) {
        SCOPED_TRACE(gt_hex(dy));
        close_rig r;
        r.f.c.r[9] = dy;
        r.f.run_raw(0x0609F328);
        EXPECT_EQ(r.f.get16(A + act::HELD), dy > 0x600000 ? 0x20u : 0x7777u);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), dy > 0x600000 ? 4u : 0x7777u);
    }
    {
        SCOPED_TRACE("both in the air, own lower: press (0, 1)");
        close_rig r;
        r.f.put32(A + act::HEIGHT, 0xFFF00000u);  // 16.0 up
        r.f.put32(B + act::HEIGHT, 0xFFC00000u);  // 64.0 up
        r.f.c.r[0] = act::HEIGHT, r.f.c.r[5] = 0xFFC00000u, r.f.c.r[6] = 0x300000, r.f.c.r[12] = 0x100000;
        r.f.c.r[9] = 0x300000;
        r.f.run_raw(0x0609F392);
        EXPECT_EQ(r.f.get16(A + act::HELD), 0u);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), 1u);
        EXPECT_TRUE(r.turned());
    }
}

}  // namespace
