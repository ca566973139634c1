// The stage end to end: GAME.BIN's table, a synthetic ST013.BIN written at 0x06098000 and activated by
// its hash; the stage entry (loaders stubbed) stores the three hooks and jumps to GAME.BIN's system-task
// set-up; frames of GAME.BIN's story event task run the frame hook through the opening up to the
// boss's arrival (the start, the cast placed and walking in, the camera following, the four messages,
// the boss spawned with its points and the fight's commands).
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/game/module.h"
#include "guest/st013/st013.h"
#include "runtime/sh2.h"
#include "st013_rig.h"

namespace {

constexpr uint32_t TASK = 0x060C4000u;  // the story event task's event_record

uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// The event command handlers' offsets, as the stage's file holds them at its command table.
constexpr int16_t CMD_OFFSETS[31] = {64,   84,   142,  164,  190,  278,  360,  420,  484,  586,  634,
                                     648,  772,  804,  846,  902,  1114, 1282, 1324, 1370, 1402, 1504,
                                     1570, 1708, 1798, 1984, 2126, 2216, 2270, 2294, 2316};

// A synthetic overlay image: zeros and the command table (the module data the frames read).
std::vector<uint8_t> synthetic_image(uint32_t size) {
    std::vector<uint8_t> image(size, 0);
    for (uint32_t k = 0; k < 31; ++k) {
        const uint32_t o = st013::COMMANDS - st013::IMAGE + 2 * k;
        image[o] = (uint8_t)((uint16_t)CMD_OFFSETS[k] >> 8), image[o + 1] = (uint8_t)CMD_OFFSETS[k];
    }
    return image;
}

TEST(St013EndToEnd, EntryThenTheOpeningUpToTheBoss) {
    guest_fixture f{nullptr};
    sh2_test_install(&game_module);
    sh2_module st013 = st013_module;
    const std::vector<uint8_t> image = synthetic_image(st013.size);
    st013.hash = sh2_fnv1a64(image.data(), image.size());
    const sh2_module *list[] = {&st013, nullptr};
    sh2_overlay_register(list);
    ASSERT_FALSE(sh2_overlay_is_active(&st013));
    f.put_bytes(st013::IMAGE, image);
    sh2_overlay_loaded("ST013.BIN", st013::IMAGE, st013.size);
    ASSERT_TRUE(sh2_overlay_is_active(&st013));

    // The stage entry: player 1 on character 1, player 2 absent. The loaders are the disc's and the
    // video's business; GAME.BIN's task set-up is recorded with the hooks as they are at the jump.
    st013_runtime(f);
    for (uint32_t a : {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00,
                       game::F_060620D0, k0::F_06008714})
        f.stub(a);
    f.stub(game::F_06060DFE, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x1000; });
    f.stub(game::F_06060DA8, [](sh2_ctx &c) { c.r[0] = c.r[4] + 0x5000; });
    uint32_t hooks_at_tail[3] = {};
    f.stub(game::F_06061778, [&](sh2_ctx &) {
        hooks_at_tail[0] = f.get32(game::STAGE_FRAME_HOOK);
        hooks_at_tail[1] = f.get32(game::STAGE_SUBTASK_TABLE);
        hooks_at_tail[2] = f.get32(game::STAGE_ACTOR_ROUTINE);
    });
    for (uint32_t a : {game::STAGE_FRAME_HOOK, game::STAGE_SUBTASK_TABLE, game::STAGE_ACTOR_ROUTINE})
        f.put32(a, 0);
    for (uint32_t s = 0; s < 24; ++s) f.put8(k0::STORY_PARTY + s, 0xFF);
    f.put8(k0::STORY_PARTY + 1, 1);
    f.c.r[4] = 0x00258000;
    f.c.r[5] = 0x220;
    f.run(0x06098000);
    EXPECT_EQ(gt_hex(hooks_at_tail[0]), "060994E4");
    EXPECT_EQ(gt_hex(hooks_at_tail[1]), "0609E978");
    EXPECT_EQ(gt_hex(hooks_at_tail[2]), "060981E8");
    const auto tail = calls_to(f, game::F_06061778);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(gt_hex(tail[0].r[4]), "0609DE58");
    EXPECT_EQ(gt_hex(tail[0].r[5]), "0609E9F8");
    EXPECT_EQ(gt_hex(tail[0].r[6]), "0609E23C");
    EXPECT_EQ(gt_hex(tail[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump: the set-up returns to the caller";
    EXPECT_EQ(calls_to(f, game::F_06060DFE).size(), 3u) << "resources 0, 7 and 44; 1 is the player's";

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
    auto frame = [&] {
        f.c.r[4] = TASK;
        f.run(game::F_06062238);
    };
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
}

}  // namespace
