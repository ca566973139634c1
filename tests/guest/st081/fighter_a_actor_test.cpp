// Fighter A under the stage's actor routine: the kind's set-up, per-frame and sub-step cases reach its
// own routines (not stubbed here).
#include <gtest/gtest.h>

#include "guest/st081/st081.h"
#include "st081_rig.h"
#include "stage/actor_cases.h"

namespace {

namespace cases = stage_actor_cases;

// kind_rig hands this to the shared rig, so both tests drive the actor routine through this
// stage's own case tables and bases.
const stage_actor FA_STAGE = {
    .m = &st081_module,
    .runtime = st081_runtime,
    .entry = st081::F_060981B8,
    .empty = st081::EMPTY_STEP,
    .setup_cases = st081::SETUP_CASES,
    .pre_cases = st081::PRE_CASES,
    .step_cases = st081::STEP_CASES,
    .setup_base = st081::SETUP_BASE,
    .pre_base = st081::PRE_BASE,
    .step_base = st081::STEP_BASE,
    .scale_case = 226,
    .scale_routine = st081::F_0609DEA4,
    .ret_object = 0x06098224,
    .ret_release_draw = 0x0609946C,
    .ret_mod16 = 0x0609868A,
    .ret_mod24 = 0x060986F6,
    .ret_sound = 0x06098700,
    .ret_spawn = 0x060987AC,
    .ret_pad = 0x06098836,
    .ret_divide_x = 0x06098654,
    .ret_divide_y = 0x0609866A,
    .ret_timers = 0x06098DBE,
    .ret_checks = 0x06098DC4,
    .ret_load = 0x0609932A,
    .ret_boxes = 0x060993B4,
    .ret_place = 0x060993DC,
    .keeps_panel_entry = true,
};

constexpr uint8_t KIND = 6;

// Puts kind 6's entries into the three case tables before a test runs. The state argument picks
// the path: SetUpCase passes 0 for the set-up case, FrameCases passes 1 for the per-frame and
// sub-step cases.
struct kind_rig : cases::rig {
    explicit kind_rig(uint16_t state) : rig(FA_STAGE, KIND, state) {
        // The tables hold 16-bit entries, so kind 6 sits 2 * 6 = 12 bytes past each table's start.
        f.put16(st081::SETUP_CASES + 2 * KIND, 386);
        f.put16(st081::PRE_CASES + 2 * KIND, 594);
        f.put16(st081::STEP_CASES + 2 * KIND, 624);
        // These stubs overwrite R4 on purpose: a caller that counts on the actor pointer surviving
        // in R4 across the call would go on with 0xDEAD0004 and miss the actor's fields.
        for (uint32_t a : {game::F_06069540, game::F_0606CE6E, game::F_0606925C, game::F_0606AA5C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD0004; });
    }
};

TEST(St081FighterAActor, SetUpCase) {
    kind_rig r(0);
    // Zeroed first, so the address expected below can only come from the run.
    r.f.put32(cases::A + act::PARAMS, 0);
    r.run();
    EXPECT_EQ(gt_hex(r.f.get32(cases::A + act::PARAMS)), gt_hex(0x06093A0Cu));
    EXPECT_EQ(r.f.get16(cases::A + act::SCALE), 0x100u);
}

TEST(St081FighterAActor, FrameCases) {
    kind_rig r(1);
    r.f.put16(cases::A + act::HELD, 0x0020);  // down held: the movement check crouches
    r.f.put8(cases::A + act::FRAME_CHECK, 0x01);
    r.run();
    EXPECT_EQ(r.f.get16(cases::A + act::STUN), 9999u);  // the reaction step
    EXPECT_EQ(r.count(game::F_06069540), 1u);
    EXPECT_EQ(r.count(game::F_0606CE6E), 1u);  // the input step
    // An exact count, so one call more or fewer in the frame fails the test, while the two checks
    // below set only a lower bound.
    EXPECT_EQ(r.count(game::F_0606925C), 7u);
    EXPECT_GE(r.count(game::F_0606AA5C), 1u);  // the check dispatch's movement check
    EXPECT_GE(r.count(game::F_0606943C), 1u);  // the motion dispatch's shared step
}

}  // namespace
