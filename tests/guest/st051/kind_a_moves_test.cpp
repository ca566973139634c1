// Kind A of ST051.BIN: the shared cases of its held setters, teleports, rising jump and recogniser
// update at the model's addresses, the two inner entries it has of its own, and its glide (mode 28).
#include <gtest/gtest.h>

#include <string>

#include "guest/st051/module.h"
#include "guest/st051/st051.h"
#include "stage/kind_a_moves_cases.h"

namespace {

using namespace stage_kind_a_cases;

const stage_kind_a KA{
    &st051_module, 0, {st051::F_0609D55E, st051::F_0609D72C, st051::F_0609D824, st051::F_0609DB04}};

TEST(St051KindAMoves, SettersStoreTheirMove) {
    setters_store_their_move(KA);
}
TEST(St051KindAMoves, FloorReactionAndFloat) {
    floor_reaction_and_float(KA);
}
TEST(St051KindAMoves, TeleportsLeaveAPuffAndMoveXOnly) {
    teleports_leave_a_puff_and_move_x_only(KA);
}
TEST(St051KindAMoves, Mode27RisesSlowsAndTopsOut) {
    mode27_rises_slows_and_tops_out(KA);
}
TEST(St051KindAMoves, RecognisersRunTheStandardThenTheKindsSlots) {
    recognisers_run_the_standard_then_the_kinds_slots(KA);
}

// The setter's frame (R14, PR) pushed from the caller's registers, R14 = the actor.
void push_setter_frame(guest_fixture &f) {
    f.push_arg(f.c.r[14]);
    f.push_arg(f.c.pr);
    f.c.pr = 0x0609FFF0u;
    f.c.r[14] = A;
}

// The dash attack past its calls (R0 = 86) and the teleport to the camera at its action store (R0 = 86,
// R3 = 219): the rest of the setter, the frame popped.
TEST(St051KindAMoves, InnerEntriesFinishTheirSetters) {
    {
        rig r(KA);
        const uint32_t r14 = r.f.c.r[14];
        push_setter_frame(r.f);
        r.f.c.r[0] = act::ACTION;
        r.f.run_raw(0x0609D5C0);
        EXPECT_EQ(r.names(), "06C66E");
        EXPECT_EQ(r.f.calls[0].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(r.f.calls[0].r[4], A);
        EXPECT_EQ(r.f.calls[0].r[14], r14);
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 161u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 25u);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 14u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00060000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), "FFFFC000");
    }
    {
        rig r(KA);
        push_setter_frame(r.f);
        r.f.put32(CAMERA_X, 0x00800000);
        r.f.put32(A + act::X, 0x01000000);
        r.f.c.r[0] = act::ACTION, r.f.c.r[3] = 219;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609D8A0)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(r.names(), "spawn");
        EXPECT_EQ(r.f.get8(A + act::ACTION), 219u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 4)), "01000000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "00800000");
    }
}

// Mode 28, the steered glide: in step 5 the pad steers the height speed by 0.5 within +-4.0 (both
// directions in that order), X and height move, and a contact ends the step; in any step the actor is
// held at its floor; at the animation's end a landing on the floor, the shared fall above it.
TEST(St051KindAMoves, Mode28GlideSteersHoldsAndEnds) {
    struct row {
        const char *name;
        uint8_t step, contacts, end;
        uint16_t held;
        uint32_t vheight, height;
        uint32_t want_vheight, want_x, want_height;
        uint8_t want_step;
        std::string calls;
    };
    const uint32_t F = 0x00800000;  // the floor
    // clang-format off
    const row rows[] = {
        {"up", 5, 0, 0, 0x10, 0, 0x00400000, 0xFFFF8000, 0x01040000, 0x003F8000, 5, ""},
        {"down", 5, 0, 0, 0x20, 0, 0x00400000, 0x00008000, 0x01040000, 0x00408000, 5, ""},
        {"both: no net change", 5, 0, 0, 0x30, 0x10000, 0x00400000, 0x10000, 0x01040000, 0x00410000, 5, ""},
        {"both at the top limit", 5, 0, 0, 0x30, 0xFFFC0000, 0x00400000, 0xFFFC8000, 0x01040000, 0x003C8000, 5, ""},
        {"up past -4.0 by half a step", 5, 0, 0, 0x10, 0xFFFC4000, 0x00400000, 0xFFFBC000, 0x01040000, 0x003BC000, 5, ""},
        {"down at the limit", 5, 0, 0, 0x20, 0x40000, 0x00400000, 0x40000, 0x01040000, 0x00440000, 5, ""},
        {"contact ends the step", 5, 0x04, 0, 0x10, 0, 0x00400000, 0xFFFF8000, 0x01040000, 0x003F8000, 6, ""},
        {"below the floor is held at it", 5, 0, 0, 0, 0x20000, 0x007F0000, 0x20000, 0x01040000, F, 5, ""},
        {"other step: still, held at the floor", 4, 0x07, 0, 0x10, 0x20000, 0x00900000, 0x20000, 0x01000000, F, 4, ""},
        {"end in the air: the fall", 3, 0, 1, 0, 0, 0x00400000, 0, 0x01000000, 0x00400000, 3, "06AD8C"},
        {"end on the floor: the landing", 3, 0, 1, 0, 0, F, 0, 0x01000000, F, 3, "06ACC0"},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(KA);
        r.f.stub(game::F_0606AD8C);
        r.f.stub(game::F_0606ACC0);
        r.f.put8(A + act::FRAME, w.step);
        r.f.put16(A + act::FRAME_TIMER, 9);
        r.f.put8(A + act::CONTACTS, w.contacts);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::VX, 0x40000);
        r.f.put32(A + act::VHEIGHT, w.vheight);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::FLOOR, F);
        r.run(0x0609DA34);
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.want_vheight));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.want_x));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.want_height));
        EXPECT_EQ(r.f.get8(A + act::FRAME), w.want_step);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), w.want_step == 6 ? 0u : 9u);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(c.r[4], A);
    }
    // 0609DAD0 with R0 = 120: the end test alone (the facing 1 glide does not move here).
    rig r(KA);
    r.f.stub(game::F_0606ACC0);
    r.f.put8(A + act::ANIM_END, 1);
    r.f.put32(A + act::HEIGHT, 0x00900000);
    r.f.put32(A + act::FLOOR, F);
    r.f.c.r[0] = act::FLOOR;
    r.f.c.r[4] = A;
    r.f.run(0x0609DAD0);
    EXPECT_EQ(r.names(), "06ACC0");
    EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(F)) << "put on the floor before the landing";
}

}  // namespace
