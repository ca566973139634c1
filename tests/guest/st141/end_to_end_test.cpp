// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST141.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; the event routine runs its opening under GAME.BIN's system task; two actors run on
// the actor hook from their set-up through running frames to their removal.
#include <gtest/gtest.h>

#include "guest/st101/st101.h"
#include "guest/st141/st141.h"
#include "st141_rig.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t TASK = STAGE_TASK;  // the system task's record

TEST(St141EndToEnd, EntryHooksEventThenActorsFromSetUpToRemoval) {
    // A synthetic image: zeros but for the kind tables of the two kinds used here (kind 3 a GAME kind,
    // kind 5 twin fighter A of the stage).
    stage_rig r(st141_module);
    guest_fixture &f = r.f;
    r.image16s(st101::SETUP_CASES + 2 * 3, {186});
    r.image16s(st101::PRE_CASES + 2 * 3, {1026});
    r.image16s(st101::STEP_CASES + 2 * 3, {1316});
    r.image16s(st101::SETUP_CASES + 2 * 5, {226});
    r.image16s(st101::PRE_CASES + 2 * 5, {236});
    r.image16s(st101::STEP_CASES + 2 * 5, {248});
    r.load();

    st141_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_060087F4},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 544);
    r.expect_hooks({.frame = st141::F_06099534, .subtasks = st141::SUBTASKS, .actor = st141::F_06098238});
    r.expect_setup_jump(st141::EMPTY_STEP, st141::TASK_DATA, st141::MESSAGES);

    // GAME.BIN's system task calls the event routine: the opening's set-up, then the fade's frames.
    f.stub_ret(k0::F_060094F4, 0);
    f.stub_ret(k0::F_06009478, 0);
    f.stub(k0::F_060086D4);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });  // |R4|
    f.fill(TASK, TASK + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::DIFFICULTY, 1);
    r.system_frame();
    EXPECT_EQ(f.get16(TASK + 2), 1u) << "the system task set itself up";
    EXPECT_EQ(f.get8(TASK + 10), 1u) << "the opening set up";
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(f.get8(0x0601D7F9), 1u) << "the flags above difficulty 0";
    EXPECT_EQ(f.get8(TASK + 11), 1u) << "the opening's first sub-state in the same frame";
    for (int k = 0; k < 16; ++k) r.system_frame();
    EXPECT_EQ(f.get32(TASK + 52), 16u) << "the fade's counter";
    f.put8(k0::STORY_EVENT, 0);

    // Two actors as GAME.BIN's spawn leaves them: kind 3 (a GAME kind's set-up, the common motion) in
    // slot 1, kind 5 (twin fighter A, its routines stood in) in slot 9.
    r.actor_world({st141::F_0609A85E, st141::F_0609A322, st141::F_0609A734, st141::F_0609A800});
    f.stub(st141::F_06099F8C, [&](sh2_ctx &c) {
        f.put32(c.r[4] + act::PARAMS, 0x0609358C);
        f.put16(c.r[4] + act::SCALE, 0x100);
    });
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(gt_hex(f.get32(a5 + act::PARAMS)), "0609358C");
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps each.
    r.log.clear();
    r.actor_frames(16);
    EXPECT_EQ(r.count(st141::F_0609A85E), 16u) << "twin fighter A's reaction step every running frame";
    EXPECT_EQ(r.count(st141::F_0609A322), 16u);
    EXPECT_EQ(r.count(st141::F_0609A734), 15u) << "its checks and motion every sub-step";
    EXPECT_EQ(r.count(st141::F_0609A800), 15u);
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion";
    EXPECT_EQ(r.count(k0::F_0600F0A8), 32u) << "both drawn every frame";

    // State 2 from outside: one quiet frame, then the removal; the other actor stays.
    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
