// The shooter: ST071.BIN's kind C held 0x438 higher, the shared cases of the kind
// (stage/slide_fighter_*_cases.h): its set-up, setters, motion modes, frame steps, attack and special
// choosers and computer control.
#include <gtest/gtest.h>

#include "guest/st281/module.h"
#include "stage/slide_fighter_choosers_cases.h"
#include "stage/slide_fighter_control_cases.h"
#include "stage/slide_fighter_frame_cases.h"
#include "stage/slide_fighter_modes_cases.h"
#include "stage/slide_fighter_power_cases.h"
#include "stage/slide_fighter_setters_cases.h"
#include "stage/slide_fighter_starters_cases.h"

namespace {

const stage_held_at ST281{&st281_module, 0x438u};

STAGE_SLIDE_FIGHTER_SETTERS_TESTS(St281Shooter, ST281)
STAGE_SLIDE_FIGHTER_STARTERS_TESTS(St281Shooter, ST281)
STAGE_SLIDE_FIGHTER_MODES_TESTS(St281Shooter, ST281)
STAGE_SLIDE_FIGHTER_POWER_TESTS(St281Shooter, ST281)
STAGE_SLIDE_FIGHTER_FRAME_TESTS(St281Shooter, ST281)
// The attack and special-move choosers (the movement chooser at 0609DA54 is not held here).
TEST(St281Shooter, GroundAttackChooser) {
    slide_fighter_choosers::GroundAttackChooser(ST281);
}
TEST(St281Shooter, AirAttackChooser) {
    slide_fighter_choosers::AirAttackChooser(ST281);
}
TEST(St281Shooter, SpecialCommandChooser) {
    slide_fighter_choosers::SpecialCommandChooser(ST281);
}
STAGE_SLIDE_FIGHTER_CONTROL_TESTS(St281ShooterControl, ST281)

// 0609D1E8, the back hop's first call slot: R14 = R4 with the frame already pushed, then on past the
// action reset (not made again) to the speed reset and the hop's stores; the frame popped.
TEST(St281Shooter, BackHopFromItsCallSlot) {
    slide_rig g(ST281);
    g.stubs({game::F_0606C5F0, game::F_0606C612});
    g.f.put8(SF_ACTOR + act::CROUCH, 7);
    const uint32_t canary14 = g.f.c.r[14];
    g.f.push_arg(canary14);
    g.f.push_arg(SH2_SENTINEL_PR);
    const uint32_t sp = g.f.c.r[15];
    g.f.c.r[14] = 0x5A5A5A5Au, g.f.c.r[4] = SF_ACTOR;
    EXPECT_EQ(gt_hex(g.f.run_raw(0x0609D1E8u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(g.f.c.r[15], sp + 8);
    EXPECT_EQ(g.f.c.r[14], canary14);
    ASSERT_EQ(sf_names(g.called()), sf_names({game::F_0606C612}));
    EXPECT_EQ(gt_hex(g.logged()[0].r[4]), gt_hex(SF_ACTOR));
    EXPECT_EQ(gt_hex(g.logged()[0].pr), gt_hex(0x0609D1F2u));
    EXPECT_EQ(g.f.get8(SF_ACTOR + act::ACTION), 24u);
    EXPECT_EQ(g.f.get8(SF_ACTOR + act::MOTION), 21u);
    EXPECT_EQ(g.f.get8(SF_ACTOR + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(g.f.get32(SF_ACTOR + act::VX)), gt_hex(0xFFFC0000u));
    EXPECT_EQ(gt_hex(g.f.get32(SF_ACTOR + act::VHEIGHT)), gt_hex(0xFFFD0000u));
}

}  // namespace

namespace {

// The summoner's control task: ST071.BIN's kind C's 0x1100 lower (the shooter's 0x1538 lower), calling the
// summoner's own decision.
const stage_held_at SUMMONER{&st281_module, 0u - 0x1100u};

TEST(St281SummonerControl, States) {
    slide_fighter_control::States(SUMMONER);
}

}  // namespace
