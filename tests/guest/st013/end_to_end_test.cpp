// The stage end to end on the stage rig: GAME.BIN's table, a synthetic ST013.BIN written at 0x06098000 and
// activated by its hash; the stage entry (loaders stubbed) stores the three hooks and jumps to GAME.BIN's
// system-task set-up; frames of GAME.BIN's story event task run the frame hook through the opening up to the
// boss's arrival (the start, the cast placed and walking in, the camera following, the four messages,
// the boss spawned with its points and the fight's commands); and two actors on the actor hook from
// their set-up through running frames (a frozen frame among them) to the removal.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/st013/st013.h"
#include "st013_rig.h"
#include "stage/stage_rig.h"

namespace {

constexpr uint32_t TASK = STAGE_TASK;  // the story event task's event_record

uint32_t actor_at(uint32_t slot) {
    return stage_actor_at(slot);
}

// The event command handlers' offsets, as the stage's file holds them at its command table.
constexpr int16_t CMD_OFFSETS[31] = {64,   84,   142,  164,  190,  278,  360,  420,  484,  586,  634,
                                     648,  772,  804,  846,  902,  1114, 1282, 1324, 1370, 1402, 1504,
                                     1570, 1708, 1798, 1984, 2126, 2216, 2270, 2294, 2316};
// The kinds the actors' test runs: kind 3 (a GAME kind) and kind 5 (the second character kind), their
// offsets in the three kind tables.
struct kind_offsets {
    uint32_t kind;
    int16_t setup, pre, step;
};
constexpr kind_offsets KINDS[] = {{3, 186, 1026, 1316}, {5, 558, 722, 752}};

// A synthetic image (zeros, the command table and the two kinds' table entries) loaded; the stage
// entry run with player 1 on character 1 and player 2 absent. The loaders are the disc's and the
// video's business; GAME.BIN's task set-up is recorded with the hooks as they are at the jump.
void enter(stage_rig &r) {
    guest_fixture &f = r.f;
    for (uint32_t k = 0; k < 31; ++k) r.image16(st013::COMMANDS + 2 * k, (uint16_t)CMD_OFFSETS[k]);
    for (const kind_offsets &k : KINDS) {
        r.image16(st013::SETUP_CASES + 2 * k.kind, (uint16_t)k.setup);
        r.image16(st013::PRE_CASES + 2 * k.kind, (uint16_t)k.pre);
        r.image16(st013::STEP_CASES + 2 * k.kind, (uint16_t)k.step);
    }
    r.load();
    st013_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}, {game::F_06060DA8, 0x5000}});
    for (uint32_t s = 0; s < 24; ++s) f.put8(k0::STORY_PARTY + s, 0xFF);
    f.put8(k0::STORY_PARTY + 1, 1);
    r.run_entry(0x00258000, 0x220);
    r.expect_hooks({.frame = 0x060994E4, .subtasks = 0x0609E978, .actor = 0x060981E8});
    r.expect_setup_jump(0x0609DE58, 0x0609E9F8, 0x0609E23C);
    EXPECT_EQ(r.called(game::F_06060DFE).size(), 3u) << "resources 0, 7 and 44; 1 is the player's";
}

TEST(St013EndToEnd, EntryThenTheOpeningUpToTheBoss) {
    stage_rig r(st013_module);
    guest_fixture &f = r.f;
    enter(r);

    // The cast GAME.BIN's tasks set up, and its services around the event: the spawner makes a record,
    // the message window is a queue that shows one message every 8 frames; the rest of GAME.BIN native.
    auto make_actor = [&](uint32_t slot) {
        const uint32_t a = actor_at(slot);
        f.fill(a, a + 440, 0);
        f.put16(a + act::RUN, 4);
        f.put16(a + act::STATE, 1);
        f.put8(a + act::SLOT, slot);
        f.put8(a + act::ACTION, 16);
        f.put32(k0::STORY_ACTORS + 4 * slot, a);
        return a;
    };
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
    for (uint32_t s = 1; s <= 5; ++s) make_actor(s);
    struct spawn {
        uint32_t kind, slot, x, depth, request_6, request_8;
        bool operator==(const spawn &) const = default;
    };
    std::vector<spawn> spawns;
    f.stub(game::F_060620F6, [&](sh2_ctx &c) {
        spawns.push_back({c.r[4], c.r[5], c.r[6], c.r[7], f.get8(game::SPAWN + 6), f.get16(game::SPAWN + 8)});
        const uint32_t a = make_actor(c.r[5]);
        f.put32(a + act::X, c.r[6]);
        f.put32(a + act::DEPTH, c.r[7]);
        c.r[0] = a;
    });
    std::vector<uint32_t> messages;
    std::deque<uint32_t> queue;
    f.stub(game::F_06064B84, [&](sh2_ctx &c) {
        messages.push_back(c.r[4]);
        queue.push_back(c.r[4]);
    });
    f.stub(game::F_06064C34, [&](sh2_ctx &c) { c.r[0] = queue.empty() ? 0 : queue.front(); });
    f.put8(k0::STORY_EVENT, 0);
    f.put16(game::CAMERA + 418, 0x1234);
    f.put32(game::CAMERA + cam::X, 0x03000000);
    f.fill(TASK, TASK + 240, 0);

    // The first frame: the task's set-up, then the hook's first call starts the opening and runs its
    // first step.
    auto frame = [&] { r.system_frame(); };
    frame();
    for (uint32_t k = 0; k < 5; ++k) EXPECT_EQ(f.get32(game::FIXED_SLOTS + 4 * k), k + 1) << k;
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(f.get8(TASK + 10), 1u);
    EXPECT_EQ(f.get8(TASK + 11), 1u);
    EXPECT_EQ(f.get16(game::CAMERA + 418), 0u);
    EXPECT_EQ(gt_hex(f.get32(game::CAMERA + cam::X)), "02000000") << "the window applied at once";
    EXPECT_EQ(gt_hex(f.get32(actor_at(1) + act::DEPTH)), "00600000");
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0], (spawn{10, 8, 0x04000000, 0x00600000, 1, 0}));
    EXPECT_EQ(f.get8(actor_at(8) + act::ACTION), 1u);
    EXPECT_EQ(f.get8(actor_at(8) + act::FACING), 1u);
    for (uint32_t s = 1; s <= 5; ++s) EXPECT_EQ(f.get8(TASK + 12 + s), 3u) << s;

    // The cast walks in while held right (the actor routine's walk, 2 pixels a frame); the camera
    // follows cast member 1; the messages come once slot 8 is near; the boss once they are shown.
    int frames = 1, placed_at = -1, messages_at = -1, shown_at = -1;
    for (; frames < 600 && f.get8(TASK + 11) < 3; ++frames) {
        frame();
        if (frames % 8 == 7 && !queue.empty()) {
            queue.pop_front();
            if (queue.empty()) shown_at = frames;
        }
        for (uint32_t s = 1; s <= 5; ++s) {
            const uint32_t a = actor_at(s);
            if (f.get16(a + act::HELD) & 0x0080) f.put32(a + act::X, f.get32(a + act::X) + 0x00020000);
        }
        if (placed_at < 0) {
            placed_at = frames;
            for (uint32_t s = 1; s <= 5; ++s) {
                EXPECT_EQ(gt_hex(f.get32(actor_at(s) + act::X)), "01400000") << s;
                EXPECT_EQ(f.get8(TASK + 12 + s), 5u) << s;
            }
            EXPECT_EQ(gt_hex(f.get32(actor_at(1) + act::DEPTH)), "00600000") << "cast member 1's depth";
            EXPECT_EQ(gt_hex(f.get32(actor_at(2) + act::DEPTH)), "00C00000");
        }
        if (messages.size() == 4 && messages_at < 0) messages_at = frames;
    }
    ASSERT_EQ(f.get8(TASK + 11), 3u) << "the opening did not reach the boss";
    EXPECT_EQ(messages, (std::vector<uint32_t>{1, 2, 3, 4}));
    // Cast member 1 walks from 0x01400000 from the third frame on, 2 pixels a frame; the frame that sees
    // it less than 0x00C00000 short of slot 8 (0x03420000) queues the messages, its walk the last one.
    EXPECT_EQ(messages_at, 259);
    EXPECT_EQ(gt_hex(f.get32(actor_at(1) + act::X)), "03440000");
    EXPECT_EQ(gt_hex(f.get32(TASK + 56)), "03A20000") << "the camera target past cast member 1";
    EXPECT_EQ(frames - 1, shown_at + 1) << "the boss in the frame after the last message is shown";
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[1], (spawn{44, 7, 0x05600000, 0x00600000, 15, 30}));
    const uint32_t boss = actor_at(7);
    EXPECT_EQ(f.get8(boss + act::BOX_MASK), 0xFFu);
    EXPECT_EQ(f.get16(boss + act::POINTS), 10000u);
    EXPECT_EQ(f.get16(boss + act::POINTS_MAX), 10000u);
    EXPECT_EQ(f.get16(boss + act::GAUGE), 5000u);
    EXPECT_EQ(f.get8(TASK + 12 + 8), 8u);
    EXPECT_EQ(f.get32(TASK + 80 + 4 * 8), 48u);
    EXPECT_EQ(f.get8(TASK + 12 + 7), 10u);
    EXPECT_EQ(f.get32(TASK + 80 + 4 * 7), 16u);
    for (uint32_t s : {1u, 2u}) {
        EXPECT_EQ(f.get8(TASK + 12 + s), 9u) << s;
        EXPECT_EQ(f.get32(TASK + 80 + 4 * s), 32u) << s;
    }
    for (uint32_t s = 3; s <= 5; ++s) EXPECT_EQ(f.get8(TASK + 12 + s), 1u) << s;
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 1u) << "still the opening";
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

// Two actors as GAME.BIN's spawn leaves them, run on the actor hook: kind 3 (a GAME kind's set-up, the
// common motion) in slot 1, the player's; kind 5 (the second character kind, its routines stubbed) in
// slot 9. The kernel's drawers, GAME.BIN's frame loader, placement and boxes stand in: each sub-step
// loads a frame that moves 2 pixels, the placement puts the actor on screen.
TEST(St013EndToEnd, ActorsFromSetUpThroughRunningFramesToRemoval) {
    stage_rig r(st013_module);
    guest_fixture &f = r.f;
    enter(r);
    r.actor_world(
        {st013::F_0609C14C, st013::F_0609D696, st013::F_0609D1DC, st013::F_0609D5BC, st013::F_0609D634});
    const uint32_t a3 = r.add_actor({.slot = 1, .kind = 3, .player = true, .params = 0x060C7300});
    const uint32_t a5 = r.add_actor({.slot = 9, .kind = 5, .params = 0x060C7300});
    r.log.clear();
    r.actor_frame();
    r.expect_set_up();
    EXPECT_EQ(gt_hex(f.get32(a3 + act::PARAMS)), "0609350C") << "GAME.BIN's kind set-up ran natively";
    EXPECT_EQ(r.count(st013::F_0609C14C), 1u) << "the stage kind's set-up";
    EXPECT_EQ(gt_hex(r.logged(st013::F_0609C14C)[0].r[4]), gt_hex(a5));
    EXPECT_EQ(r.count(game::F_0606F0E8), 1u) << "slot 1 has a character record";
    EXPECT_EQ(r.count(game::F_0606F474), 1u);

    // Sixteen running frames at speed 0: 15 sub-steps of 2 pixels each; one frame frozen among them.
    r.run_frames_with_a_frozen_one();
    EXPECT_EQ(r.count(st013::F_0609D696), 16u) << "the stage kind's reaction step every running frame";
    EXPECT_EQ(r.count(st013::F_0609D1DC), 16u) << "and its recognisers";
    EXPECT_EQ(r.count(st013::F_0609D5BC), 15u) << "its check step every sub-step";
    EXPECT_EQ(r.count(st013::F_0609D634), 15u) << "its motion step every sub-step";
    EXPECT_EQ(r.count(game::F_0606943C), 15u) << "the GAME kind's common motion every sub-step";

    r.expect_removal(9, {1});
    EXPECT_TRUE(f.misses.empty()) << "nothing reached the interpreter";
}

}  // namespace
