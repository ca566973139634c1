// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST081.BIN written at 0x06098000 and
// activated by its hash; the stage entry (loaders stubbed) stores the hooks and jumps to GAME.BIN's
// system-task set-up; the event hook runs under GAME.BIN's system task, starts the opening and spawns its
// actors in the same frame; two actors run on the actor routine from their set-up through running frames (a
// frozen frame among them) to the removal.
#include <gtest/gtest.h>

#include "guest/st081/st081.h"
#include "stage/stage_rig.h"
#include "st081_rig.h"

namespace {

constexpr uint32_t TASK = STAGE_TASK;  // the system task's record

TEST(St081EndToEnd, EntryHooksOpeningThenActorsFromSetUpToRemoval) {
    // A synthetic image: zeros but for the tables the code reads, as the stage's file holds them: the
    // kind tables of kind 3 (a GAME kind) and kind 4 (a stage kind whose routines lie past this code,
    // stubbed), and event 2's step table.
    stage_rig r(st081_module);
    guest_fixture &f = r.f;
    struct kind {
        uint32_t k;
        int16_t setup, pre, step;
    };
    for (const kind &k : {kind{3, 186, 1026, 1316}, kind{4, 226, 236, 248}}) {
        r.image16s(st081::SETUP_CASES + 2 * k.k, {k.setup});
        r.image16s(st081::PRE_CASES + 2 * k.k, {k.pre});
        r.image16s(st081::STEP_CASES + 2 * k.k, {k.step});
    }
    r.image16s(st081::MODE2_STEPS, {72, 106, 204, 412, 452, 482, 510, 588, 618, 650, 712, 762});
    r.load();

    // The stage entry: the loaders are the disc's and the video's business; GAME.BIN's task set-up is
    // recorded with the hooks as they are at its call.
    st081_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               game::F_06060DA8, k0::F_06008714},
              {{game::F_06060DFE, 0x1000}});
    r.run_entry(0x00258000, 544);
    r.expect_hooks({.frame = 0x060994B4, .subtasks = 0x060A16FC, .actor = 0x060981B8});
    EXPECT_EQ(r.setup_calls.size(), 1u);

    // GAME.BIN's system task: its first frame sets itself up and calls the stage hook, which starts the
    // opening and spawns its eight actors in the same frame. The command step lies past this code.
    f.stub_ret(k0::F_060094F4, 0);
    f.stub_ret(k0::F_06009478, 0);
    f.stub(st081::F_06099E9C, [](sh2_ctx &c) { c.r[0] = 0xFFFFFFFFu; });
    f.stub_ret(game::F_060620F6, 0);
    f.fill(TASK, TASK + 240, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    r.system_frame();
    EXPECT_EQ(f.get16(TASK + 2), 1u);
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "the opening runs";
    EXPECT_EQ(f.get8(TASK + 10), 1u);
    EXPECT_EQ(f.get8(TASK + 11), 1u) << "its step 0 ran";
    EXPECT_EQ(r.called(game::F_060620F6).size(), 8u);
    EXPECT_EQ(r.called(st081::F_06099E9C).size(), 14u);
    for (uint32_t s = 8; s <= 15; ++s) EXPECT_EQ(f.get8(TASK + 12 + s), 5u) << "slot " << s;

    // Two actors as GAME.BIN's spawn leaves them, run on the actor routine: kind 3 (a GAME kind's
    // set-up, the common motion) in slot 1, kind 4 (the stage's kind, its routines stubbed) in slot 9.
    // The kernel's drawers, GAME.BIN's frame loader, placement and boxes stand in: each sub-step loads a
    // frame that moves 2 pixels, the placement puts the actor on screen.
    r.actor_world(
        {st081::F_0609DEA4, st081::F_0609E776, st081::F_0609E23A, st081::F_0609E64C, st081::F_0609E718});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    r.add_actor({.slot = 9, .kind = 4, .params = 0x060C7300});
    auto frame = [&] { r.actor_frame(); };
    auto count = [&](uint32_t addr) { return r.count(addr); };
    r.log.clear();
    frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(count(st081::F_0609DEA4), 1u) << "the stage kind's set-up";
    EXPECT_EQ(count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(count(st081::F_0609E776), 16u) << "the stage kind's reaction step every running frame";
    EXPECT_EQ(count(st081::F_0609E23A), 16u) << "its command recognisers";
    EXPECT_EQ(count(st081::F_0609E718), 15u) << "its motion routine every sub-step";
    EXPECT_EQ(count(game::F_0606943C), 15u) << "the GAME kind's common motion every sub-step";

    // State 2 from outside: one quiet frame, then the removal, which leaves the panel entry; the other
    // actor stays.
    r.expect_removal(9, {1}, false);
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
