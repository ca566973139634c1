// The one-shot animated sprite object: its spawner (the allocation and the copies of the spawn request)
// and its handler (set-up, scales, animation, placement, the screen test, the end and the release).
#include <gtest/gtest.h>

#include "guest/st031/module.h"
#include "stage/kind_e_sprite_cases.h"

namespace {

const stage_held_at ST031_KIND_E{&st031_module, 0};

TEST(St031SpriteObject, SpawnerWithoutRoomWritesNothing) {
    stage_kind_e_sprite_cases::spawner_without_room_writes_nothing(ST031_KIND_E);
}
TEST(St031SpriteObject, SpawnerCopiesTheRequest) {
    stage_kind_e_sprite_cases::spawner_copies_the_request(ST031_KIND_E);
}
TEST(St031SpriteObject, SetUpRunsTheFirstFrame) {
    stage_kind_e_sprite_cases::set_up_runs_the_first_frame(ST031_KIND_E);
}
TEST(St031SpriteObject, HeldActorsFreezeIt) {
    stage_kind_e_sprite_cases::held_actors_freeze_it(ST031_KIND_E);
}
TEST(St031SpriteObject, ScreenTest) {
    stage_kind_e_sprite_cases::screen_test(ST031_KIND_E);
}
TEST(St031SpriteObject, FacingMirrorsOffsetFlipAndAngle) {
    stage_kind_e_sprite_cases::facing_mirrors_offset_flip_and_angle(ST031_KIND_E);
}
TEST(St031SpriteObject, SignedScales) {
    stage_kind_e_sprite_cases::signed_scales(ST031_KIND_E);
}
TEST(St031SpriteObject, EndsThenReleases) {
    stage_kind_e_sprite_cases::ends_then_releases(ST031_KIND_E);
}

}  // namespace
