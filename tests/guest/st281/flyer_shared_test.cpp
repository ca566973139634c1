// The flyer's action setters, command recognisers and motion modes 17, 28, 32, 34, 35 and 37, from the bodies
// written once for ST031.BIN's kind E: the shared cases at this stage's shift.
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/module.h"
#include "harness/guest_fixture.h"
#include "stage/kind_e_beam_cases.h"
#include "stage/kind_e_cases.h"
#include "stage/kind_e_flight_cases.h"
#include "stage/kind_e_release_cases.h"
#include "stage/kind_e_mode17_cases.h"
#include "stage/kind_e_modes_cases.h"

namespace {

const stage_kind_e K{&st281_module, 0x4E64};

TEST(St281FlyerShared, SettersStoreTheirActionModeAndFields) {
    stage_kind_e_cases::setters_store_their_action_mode_and_fields(K);
}
TEST(St281FlyerShared, Action217OnlyWhenThePointsArePaid) {
    stage_kind_e_cases::action_217_only_when_the_points_are_paid(K);
}
TEST(St281FlyerShared, CommandChecksRunTheStandardThenTheKindsSlots) {
    stage_kind_e_cases::command_checks_run_the_standard_then_the_kinds_slots(K);
}

TEST(St281FlyerShared, VanishingBurst) {
    stage_kind_e_mode17_cases::end_marks_the_removal_in_any_step(K);
    stage_kind_e_mode17_cases::bursts_and_debris(K);
    stage_kind_e_mode17_cases::large_object_on_step_ones_first_frame(K);
}
TEST(St281FlyerShared, FreeFlight) {
    const stage_held_at H{&st281_module, 0x4E64};
    stage_kind_e_flight_cases::speeds_accelerate_brake_and_snap(H);
    stage_kind_e_flight_cases::limits_landing_and_the_pads_actions(H);
}
TEST(St281FlyerShared, TwoPhaseBurst) {
    const stage_held_at H{&st281_module, 0x4E64};
    stage_kind_e_release_cases::step_two_colours_and_small_objects(H);
    stage_kind_e_release_cases::step_three_releases_two_missiles(H);
}
TEST(St281FlyerShared, Beam) {
    const stage_held_at H{&st281_module, 0x4E64};
    stage_kind_e_beam_cases::ends_standing_or_flying(H);
    stage_kind_e_beam_cases::colour_cycle_of_step_zero(H);
    stage_kind_e_beam_cases::step_one_draws_the_beam_and_sweeps_the_depth(H);
}
TEST(St281FlyerShared, PairedLaunchAndCarriedChild) {
    const stage_held_at H{&st281_module, 0x4E64};
    stage_kind_e_modes_cases::two_spinning_objects(H);
    stage_kind_e_modes_cases::child_held_ahead(H);
}

// 0609E818: the vanishing burst's debris from its fields (R13 = the request, R3 = the X, MACL = the X
// offset's product, R4 = b; the frame and its local word pushed): the position from those registers, the
// action by a last draw's parity, the spawn, then the frame popped.
TEST(St281FlyerShared, VanishingBurstDebrisFields) {
    constexpr uint32_t A = 0x060C1000u, Q = game::SPAWN_REQUEST;
    for (const uint32_t draw : {1u, 2u}) {
        SCOPED_TRACE(draw);
        guest_fixture f{&st281_module};
        f.stub_ret(k0::F_06012336, draw);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_060780CA);
        f.fill(A, A + 440, 0);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::SCALE, 0x80);
        f.put16(A + act::DEPTH_BIAS, 5);
        f.put8(A + act::FACING, 1);
        for (int r : {14, 13, 12, 11, 10}) f.push_arg(f.c.r[r]);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0x5555);  // MACL
        f.push_arg(0);       // the local word
        f.c.r[14] = A, f.c.r[13] = Q, f.c.r[10] = 0;
        f.c.r[3] = 0x01000000, f.c.macl = 0xFFFFF000u, f.c.r[4] = 10;
        EXPECT_EQ(f.run_raw(0x0609E818), SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(f.get32(Q + 4)), gt_hex(0x01000000u + 0x100000u)) << "X - MACL x 256";
        EXPECT_EQ(gt_hex(f.get32(Q + 8)), gt_hex(0x00400000u - 10u * 0x100u * 256u)) << "b units above";
        EXPECT_EQ(gt_hex(f.get32(Q + 12)), "00300000");
        EXPECT_EQ(f.get16(Q + 42), 0x80u);
        EXPECT_EQ(f.get8(Q + 52), draw == 1 ? 9u : 4u);
        EXPECT_EQ(f.get8(Q + 55), 1u);
        EXPECT_EQ(f.get16(Q + 46), 6u);
        EXPECT_EQ(f.c.macl, 0x5555u) << "MACL popped";
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(game::F_060780CA));
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(Q));
    }
}

// 0609F392: the two-phase burst at its step-2 test (T = the step is 2, R11 = 0x1850, R12 = 0; the frame
// pushed): T set runs the colour cycle whatever the step byte; T clear goes on to step 3's test.
TEST(St281FlyerShared, TwoPhaseBurstStepTwoTest) {
    constexpr uint32_t A = 0x060C1000u;
    struct row {
        const char *name;
        bool t;
        uint8_t step;
        bool cycles, sounds;
    };
    const row rows[] = {
        {"T set: the colour cycle", true, 0, true, false},
        {"T clear on step 3's first tick: the sound and the children", false, 3, false, true},
        {"T clear otherwise: nothing", false, 2, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        for (uint32_t a :
             {game::F_06063B00, game::F_060780CA, k0::F_060082B4, k0::F_060094F4, k0::F_06009478})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::FRAME, w.step);
        f.put16(A + act::FRAME_TIMER, 1);
        if (w.sounds) f.put16(A + act::FRAME_TIMER, 0);
        for (int r : {14, 13, 12, 11}) f.push_arg(f.c.r[r]);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0);  // MACL
        f.c.r[14] = A, f.c.r[11] = 0x1850, f.c.r[12] = 0, f.c.t = w.t;
        EXPECT_EQ(f.run_raw(0x0609F392), SH2_SENTINEL_PR);
        size_t cycles = 0, sounds = 0;
        for (const call_rec &c : f.calls) {
            cycles += c.addr == game::F_06063B00;
            sounds += c.addr == k0::F_060082B4;
        }
        EXPECT_EQ(cycles, w.cycles ? 1u : 0u);
        EXPECT_EQ(sounds, w.sounds ? 1u : 0u);
    }
}

// 0609F5FC: the two-phase burst among its second missile's fields (R13 = the missile, R14 = the flyer,
// the frame pushed; R11 and R12 whatever): the missile's fields as the head writes them, whether none or
// some were written before, then the stats' copy by the tail jump (R4 = the flyer, R5 = the missile).
TEST(St281FlyerShared, TwoPhaseBurstSecondMissileFields) {
    using namespace stage_kind_e_release_cases;
    const stage_held_at H{&st281_module, 0x4E64};
    release_rig h(H, 3, 0);
    h.allocs = {OBJ1, OBJ2};
    h.f.put8(A + act::FACING, 1);
    h.run();
    const std::vector<uint8_t> second = h.f.get_bytes(OBJ2, 320);
    for (const bool some_made : {false, true}) {
        SCOPED_TRACE(some_made);
        release_rig r(H, 3, 0);
        r.f.put8(A + act::FACING, 1);
        if (some_made)
            for (uint32_t k = 0; k < 140; ++k) r.f.put8(OBJ2 + k, second[k]);
        for (int n : {14, 13, 12, 11}) r.f.push_arg(r.f.c.r[n]);
        r.f.push_arg(SH2_SENTINEL_PR);
        r.f.push_arg(0x5555);  // MACL
        r.f.c.r[13] = OBJ2, r.f.c.r[14] = A, r.f.c.r[11] = 0x11111111u, r.f.c.r[12] = 0x22222222u;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609F5FCu)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(r.f.get_bytes(OBJ2, 320), second);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606F434));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(OBJ2));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        for (int n = 11; n <= 14; ++n) EXPECT_EQ(gt_hex(r.f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
        EXPECT_EQ(r.f.c.macl, 0x5555u);
    }
}

// 0609F282: the carried child's fields past its clears (R13 = the child, R2 = its colour, R14 = the flyer,
// R14, R13, PR and MACL pushed): the fields, the stat copy, then the hold of step 1 when the link is set.
TEST(St281FlyerShared, CarriedChildFieldsEntry) {
    constexpr uint32_t A = 0x060C1000u, C = 0x060D0000u;
    for (const uint8_t step : {1, 2}) {
        SCOPED_TRACE(step);
        guest_fixture f{&st281_module};
        f.stub(game::F_0606F434);
        f.fill(A, A + 440, 0);
        f.fill(C, C + 320, 0);
        f.put8(A + act::FRAME, step);
        f.put32(A + 12, C);
        f.put32(A + act::X, 0x00640000);
        f.put32(A + act::HEIGHT, 0xFFCE0000u);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        const uint32_t r14 = f.c.r[14], r13 = f.c.r[13];
        f.push_arg(r14);
        f.push_arg(r13);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0);  // MACL
        f.c.r[14] = A, f.c.r[13] = C, f.c.r[2] = 0x1870;
        EXPECT_EQ(f.run_raw(0x0609F282), SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[14], r14);
        EXPECT_EQ(f.c.r[13], r13);
        EXPECT_EQ(f.get16(C + act::COLOUR), 0x1870u);
        EXPECT_EQ(f.get16(C + act::SCALE), 0x40u);
        EXPECT_EQ(f.get16(C + act::DEPTH_BIAS), 11u);
        EXPECT_EQ(f.get32(C + 8), A);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].r[5], C) << "the stat copy to the child";
        // Held at 28 units ahead and 98 above on step 1 only.
        EXPECT_EQ(gt_hex(f.get32(C + act::X)), gt_hex(step == 1 ? 0x00800000u : 0u));
        EXPECT_EQ(gt_hex(f.get32(C + act::HEIGHT)), gt_hex(step == 1 ? 0xFF6C0000u : 0u));
    }
}

// 0609EF50: the beam at its source object's test (T = the timer is 0, R12 = 0); 0609EFBA: at the source
// object's place past its first fields (R13 = the object, R0 = 166, R2 = the facing sign). Both with
// R14 = the flyer and its frame pushed: the source object as T says, from R2's sign at the place, then
// the line, the target object on even ticks and the sweep.
TEST(St281FlyerShared, BeamInnerEntries) {
    constexpr uint32_t A = 0x060C1000u, OBJ1 = 0x060D0000u, OBJ2 = 0x060D0400u;
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        uint32_t sign;
        uint16_t timer;
        uint32_t source_x, target_allocs;  // source_x 0: no source object
    };
    const row rows[] = {
        {"T set on an odd tick: the source only", 0x0609EF50, true, 0, 1, 0x00340000, 0},
        {"T clear on an even tick: the target only", 0x0609EF50, false, 0, 2, 0, 1},
        {"at the place: the X from R2's sign", 0x0609EFBA, false, 0xFFFFFFFFu, 1, 0x006C0000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        const bool creates_source = w.source_x && w.entry != 0x0609EFBA;
        std::vector<uint32_t> allocs =
            creates_source ? std::vector<uint32_t>{OBJ1, OBJ2} : std::vector<uint32_t>{OBJ2};
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [&allocs](sh2_ctx &c) {
            c.r[0] = allocs.front();
            allocs.erase(allocs.begin());
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_0606FDA0, k0::F_060082B4})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(OBJ1, OBJ1 + 320, 0xEE);
        f.fill(OBJ2, OBJ2 + 320, 0xEE);
        f.put8(A + act::FRAME, 1);
        f.put8(A + act::FACING, 1);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put32(A + act::X, 0x00500000);
        f.put32(A + act::VDEPTH, 0x01800000);
        for (int r : {14, 13, 12}) f.push_arg(f.c.r[r]);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0);  // MACL
        f.c.r[14] = A, f.c.r[12] = 0, f.c.t = w.t;
        if (w.entry == 0x0609EFBA) f.c.r[13] = OBJ1, f.c.r[0] = 166, f.c.r[2] = w.sign;
        EXPECT_EQ(f.run_raw(w.entry), SH2_SENTINEL_PR);
        if (w.source_x) {
            EXPECT_EQ(gt_hex(f.get32(OBJ1 + act::X)), gt_hex(w.source_x));
            EXPECT_EQ(f.get32(OBJ1 + act::MOTION_WORD), 16u);
        } else {
            EXPECT_EQ(f.get32(OBJ1 + act::X), 0xEEEEEEEEu);
        }
        EXPECT_EQ(gt_hex(f.get32(game::EFFECT_REQUEST)), "00340000") << "the line from the facing byte";
        size_t news = 0;
        for (const call_rec &c : f.calls) news += c.addr == k0::F_06009478;
        EXPECT_EQ(news, (creates_source ? 1u : 0u) + w.target_allocs);
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), "01680000");
    }
}

}  // namespace
