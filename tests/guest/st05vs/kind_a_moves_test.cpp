// Kind A of ST05VS.BIN: the shared cases of its held setters, teleports, rising jump and recogniser
// update 0x264 below the model's addresses, the inner entries it has of its own, and its dive (mode 26).
#include <gtest/gtest.h>

#include <string>

#include "guest/st051/st051.h"
#include "guest/st05vs/module.h"
#include "stage/kind_a_moves_cases.h"

namespace {

using namespace stage_kind_a_cases;

const stage_kind_a KA{&st05vs_module,
                      0u - 0x264u,
                      {st051::F_0609D516, st051::F_0609D5C0, st051::F_0609D8A0, st051::F_0609DAF0}};

TEST(St05vsKindAMoves, SettersStoreTheirMove) {
    setters_store_their_move(KA);
}
TEST(St05vsKindAMoves, FloorReactionAndFloat) {
    floor_reaction_and_float(KA);
}
TEST(St05vsKindAMoves, TeleportsLeaveAPuffAndMoveXOnly) {
    teleports_leave_a_puff_and_move_x_only(KA);
}
TEST(St05vsKindAMoves, Mode27RisesSlowsAndTopsOut) {
    mode27_rises_slows_and_tops_out(KA);
}
TEST(St05vsKindAMoves, RecognisersRunTheStandardThenTheKindsSlots) {
    recognisers_run_the_standard_then_the_kinds_slots(KA);
}

// The frame `n` words pushed from the caller's registers (R14, then R13 when n = 3, then PR).
void push_frame(guest_fixture &f, int n) {
    f.push_arg(f.c.r[14]);
    if (n == 3) f.push_arg(f.c.r[13]);
    f.push_arg(f.c.pr);
    f.c.pr = 0x0609FFF0u;
    f.c.r[14] = A;
}

// The inner entries: the stop's common tail, the long jump from its last call's delay slot (no
// calls), the puff request from its scale store, the recogniser update past the standard ones; each
// finishes its routine and returns to the routine's caller.
TEST(St05vsKindAMoves, InnerEntriesFinishTheirRoutines) {
    const uint32_t r13 = GT_CANARY + 13, r14 = GT_CANARY + 14;
    {
        rig r(KA);
        push_frame(r.f, 2);
        r.f.put8(A + act::CROUCH, 1);
        r.f.put32(A + act::CARRY, K);
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609D2FA)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(r.f.c.r[14], r14);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 16u) << "the action store lies before the entry";
        EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
    }
    {
        rig r(KA);
        push_frame(r.f, 2);
        r.f.put32(A + act::CARRY, K);
        r.f.c.r[4] = 0;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609D4C8)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 216u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 27u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00080000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), "FFF80000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), "FFFFC000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), "00003800");
        EXPECT_EQ(r.f.get32(A + act::CARRY), K);
    }
    {
        rig r(KA);
        const uint32_t Q = game::SPAWN_REQUEST;
        r.f.fill(Q, Q + 56, 0xEE);
        r.f.put16(A + act::BASE_COLOUR, 0x0321);
        r.f.put16(A + act::DEPTH_BIAS, 0);
        r.f.put8(A + act::FACING, 1);
        r.f.c.r[4] = A, r.f.c.r[5] = Q, r.f.c.r[2] = 218, r.f.c.r[3] = 0x0140, r.f.c.r[6] = 0;
        r.f.run(0x0609D5C0);
        EXPECT_EQ(r.names(), "spawn");
        EXPECT_EQ(r.f.calls[0].r[4], Q);
        EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(r.f.get32(Q + 4), 0xEEEEEEEEu) << "the position stores lie before the entry";
        EXPECT_EQ(r.f.get16(Q + 42), 0x140u);
        EXPECT_EQ(r.f.get8(Q + 52), 218u);
        EXPECT_EQ(r.f.get16(Q + 50), 0x321u);
        EXPECT_EQ(r.f.get8(Q + 55), 1u);
        EXPECT_EQ(r.f.get16(Q + 44), 0u);
        EXPECT_EQ(r.f.get16(Q + 46), 0xFFFFu) << "the order value less one";
    }
    {
        rig r(KA);
        push_frame(r.f, 3);
        r.f.c.r[13] = game::F_0606925C;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609D8A0)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(r.f.c.r[13], r13);
        EXPECT_EQ(r.f.c.r[14], r14);
        EXPECT_EQ(r.names(), "06925C 06925C 06925C 06925C 06925C");
        EXPECT_EQ(r.f.calls[0].r[6], 8u);
        EXPECT_EQ(r.f.calls[4].r[6], 13u);
    }
}

// Mode 26, the dive: still before step 3; then X along the facing, the height speed under its
// acceleration and the height; at or past the floor the actor is put on it and lands.
TEST(St05vsKindAMoves, Mode26DivesAndLands) {
    struct row {
        const char *name;
        uint8_t step, facing;
        uint32_t height;
        uint32_t want_x, want_vheight, want_height;
        std::string calls;
    };
    const uint32_t F = 0x00800000;
    const row rows[] = {
        {"step 2: still", 2, 0, 0x00400000, 0x01000000, 0x40000, 0x00400000, ""},
        {"step 3 ahead", 3, 0, 0x00400000, 0x01040000, 0x44000, 0x00444000, ""},
        {"step 7 facing 1", 7, 1, 0x00400000, 0x00FC0000, 0x44000, 0x00444000, ""},
        {"reaches the floor", 3, 0, 0x007BC000, 0x01040000, 0x44000, F, "06ACC0"},
        {"past the floor", 4, 1, 0x007F0000, 0x00FC0000, 0x44000, F, "06ACC0"},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(KA);
        r.f.stub(game::F_0606ACC0);
        r.f.put8(A + act::FRAME, w.step);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::VX, 0x40000);
        r.f.put32(A + act::VHEIGHT, 0x40000);
        r.f.put32(A + act::AHEIGHT, 0x4000);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::FLOOR, F);
        r.run(0x0609D69C + 0x264);
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.want_x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.want_vheight));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.want_height));
    }
}

}  // namespace
