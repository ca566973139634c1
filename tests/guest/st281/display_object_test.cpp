// The animated display object: ST031.BIN's kind E's sprite object held 0x4E64 higher (the shared cases),
// and the spawner's entry past a successful allocation.
#include <gtest/gtest.h>

#include "guest/st281/module.h"
#include "stage/kind_e_sprite_cases.h"

namespace {

using namespace stage_kind_e_sprite_cases;

const stage_held_at ST281_OBJECT{&st281_module, 0x4E64u};

TEST(St281DisplayObject, SpawnerWithoutRoomWritesNothing) {
    spawner_without_room_writes_nothing(ST281_OBJECT);
}
TEST(St281DisplayObject, SpawnerCopiesTheRequest) {
    spawner_copies_the_request(ST281_OBJECT);
}
TEST(St281DisplayObject, SetUpRunsTheFirstFrame) {
    set_up_runs_the_first_frame(ST281_OBJECT);
}
TEST(St281DisplayObject, HeldActorsFreezeIt) {
    held_actors_freeze_it(ST281_OBJECT);
}
TEST(St281DisplayObject, ScreenTest) {
    screen_test(ST281_OBJECT);
}
TEST(St281DisplayObject, FacingMirrorsOffsetFlipAndAngle) {
    facing_mirrors_offset_flip_and_angle(ST281_OBJECT);
}
TEST(St281DisplayObject, SignedScales) {
    signed_scales(ST281_OBJECT);
}
TEST(St281DisplayObject, EndsThenReleases) {
    ends_then_releases(ST281_OBJECT);
}

// 060A075C: past the allocation (R13 = the request, R14 = the object, R14, R13 and PR pushed): R0 = 0, then
// every block clear, the copies and R0 = the object; no allocation is made again.
TEST(St281DisplayObject, SpawnerPastTheAllocation) {
    so_rig g(ST281_OBJECT);
    for (uint32_t i = 0; i < 56; ++i) g.f.put8(REQ + i, 0x10 + i);
    g.f.fill(REC, REC + 256, 0xEE);
    g.stubs({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C});
    const uint32_t r13 = g.f.c.r[13], r14 = g.f.c.r[14];
    g.f.push_arg(r14);
    g.f.push_arg(r13);
    g.f.push_arg(SH2_SENTINEL_PR);
    const uint32_t sp = g.f.c.r[15];
    g.f.c.r[13] = REQ, g.f.c.r[14] = REC, g.f.c.r[0] = 0x77;
    EXPECT_EQ(gt_hex(g.f.run_raw(0x060A075Cu)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(g.f.c.r[15], sp + 12);
    EXPECT_EQ(gt_hex(g.f.c.r[0]), gt_hex(REC));
    EXPECT_EQ(gt_hex(g.f.c.r[13]), gt_hex(r13));
    EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(r14));
    EXPECT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                                                 game::F_0606CD5C}));
    EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(REC));
    EXPECT_EQ(g.f.get_bytes(REC + 124, 4), g.f.get_bytes(REQ + 4, 4));
    EXPECT_EQ(g.f.get_bytes(REC + 8, 4), g.f.get_bytes(REQ + 0, 4));
}

}  // namespace
