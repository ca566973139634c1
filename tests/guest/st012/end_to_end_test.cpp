// The second area end to end on the stage rig: GAME.BIN's table, a synthetic ST012.BIN written at 0x06098000
// and activated by its hash; the stage entry (loaders stubbed) stores the hooks; frames of GAME.BIN's system
// task run the frame hook through the opening scene (blink, cast placed and dropped in, four enemies, the
// camera pan and back, five messages, the cast leaving); then a synthetic ST011.BIN loaded over it
// deactivates the area's table.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/game/game.h"
#include "guest/st011/module.h"
#include "guest/st012/st012.h"
#include "stage/stage_rig.h"
#include "st012_rig.h"

namespace {

constexpr uint32_t TASK = STAGE_TASK;  // GAME.BIN's system task record (the stage_hook_record)
constexpr uint32_t EFFECT = 0x060CC000u;

uint32_t actor_at(uint32_t slot) {
    return stage_actor_at(slot);
}

TEST(St012EndToEnd, EntryThenTheOpeningSceneThenTheNextArea) {
    // Zeros, and two halfwords at the blink colours (the module data the code reads); the next area's
    // file zeros but for two halfwords of its own.
    stage_rig r(st012_module);
    guest_fixture &f = r.f;
    r.image16s(st012::BLINK_A, {0x1111, 0x2222});
    sh2_module st011 = st011_module;
    std::vector<uint8_t> img11(st011.size, 0);
    img11[0x100] = 0x33, img11[0x101] = 0x33, img11[0x102] = 0x44, img11[0x103] = 0x44;
    stage_rig::hash_of(st011, img11);
    r.load({&st011});
    ASSERT_FALSE(sh2_overlay_is_active(&st011));

    // The stage entry: player 1 on character 1, player 2 absent; the loaders are the disc's business.
    st012_runtime(f);
    r.loaders({game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06063B00, game::F_060620D0,
               k0::F_06008714},
              {{game::F_06060DFE, 0x1000}, {game::F_06062D58, 0x5000}});
    f.put8(k0::STORY_PARTY + 0, 0xFF);
    f.put8(k0::STORY_PARTY + 1, 1);
    f.put8(k0::STORY_PARTY + 2, 0xFF);
    for (uint32_t s = 3; s < 12; ++s) f.put8(k0::STORY_PARTY + s, 0xFF);
    r.run_entry(0x00258000, 0x40);
    r.expect_hooks({.frame = 0x060994E8, .subtasks = 0x0609D198, .actor = 0x060981EC});
    EXPECT_EQ(r.setup_calls.size(), 1u) << "GAME.BIN's system tasks set up once";
    ASSERT_EQ(r.called(game::F_06062D58).size(), 1u);
    EXPECT_EQ(gt_hex(r.called(game::F_06062D58)[0].r[5]), "00088880");

    // The area's actors and GAME.BIN's services around them: recorders; the rest of GAME.BIN native.
    std::vector<uint32_t> blink, messages, spawns;
    std::deque<uint32_t> queue;
    f.stub(game::F_06063B00, [&](sh2_ctx &c) { blink.push_back(c.r[4]); });
    auto make_actor = [&](uint32_t slot) {
        const uint32_t a = actor_at(slot);
        f.fill(a, a + 440, 0);
        f.put16(a + act::RUN, 4);
        f.put16(a + act::STATE, 1);
        f.put8(a + act::SLOT, slot);
        f.put8(a + act::ACTION, 16);
        f.put32(a + act::PARAMS, 0x060CF000);
        f.put32(k0::STORY_ACTORS + 4 * slot, a);
        return a;
    };
    f.stub(game::F_06062BC4, [&](sh2_ctx &) {
        for (uint32_t k = 0; k < 5; ++k) make_actor(f.get32(game::FIXED_SLOTS + 4 * k));
    });
    f.stub(game::F_060620F6, [&](sh2_ctx &c) {
        spawns.push_back(c.r[4] << 8 | c.r[5]);
        c.r[0] = make_actor(c.r[5]);
    });
    f.stub(game::F_06064B84, [&](sh2_ctx &c) {
        messages.push_back(c.r[4]);
        queue.push_back(c.r[4]);
    });
    f.stub(game::F_06064C34, [&](sh2_ctx &c) { c.r[0] = queue.empty() ? 0 : queue.front(); });
    f.stub(game::F_06062876, [&](sh2_ctx &c) { f.put32(c.r[4] + act::X, c.r[5]); });
    for (uint32_t a : {game::F_06061B94, game::F_06062810, game::F_0606285C, game::F_060627F0,
                       game::F_0606C5F0, game::F_060625CC})
        f.stub(a);
    // The cast is busy while a member is on its way off the screen.
    f.stub(game::F_060624B0, [&](sh2_ctx &c) {
        c.r[0] = 0;
        for (uint32_t slot = 1; slot <= 5; ++slot)
            if (f.get8(TASK + 12 + slot) == 8 || f.get8(TASK + 12 + slot) == 9) c.r[0] = 1;
    });
    f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
    f.put16(EFFECT + 12, 3);  // the colour ramp: three frames
    f.put32(game::CAMERA + cam::X, 0x04000000);
    f.put32(game::RIGHT_EDGE, 0x04800000);
    f.fill(TASK, TASK + 128, 0);

    // Frames of the system task.
    int frame = 0, pan_low = 0, messages_at = -1;
    uint32_t min_x = 0x7FFFFFFFu;
    bool cast_placed = false;
    for (; frame < 600 && f.get8(TASK + 11) != 8; ++frame) {
        f.put32(k0::STORY_FRAMES, (uint32_t)frame);
        r.system_frame();
        if (f.get16(EFFECT + 12)) f.put16(EFFECT + 12, f.get16(EFFECT + 12) - 1);
        if (frame % 8 == 7 && !queue.empty()) queue.pop_front();  // one message shown every 8 frames
        for (uint32_t slot = 1; slot <= 11; ++slot) {  // the walkers' motion (their actor routine's)
            const uint32_t a = actor_at(slot);
            f.put32(a + act::X, f.get32(a + act::X) + f.get32(a + act::VX));
        }
        if (f.get8(TASK + 11) == 2 && !cast_placed) {
            cast_placed = true;
            EXPECT_EQ(gt_hex(f.get32(actor_at(2) + act::X)), "03900000");
            EXPECT_EQ(gt_hex(f.get32(actor_at(3) + act::X)), "04700000");
            EXPECT_EQ(gt_hex(f.get32(actor_at(4) + act::X)), "03B00000");
            EXPECT_EQ(gt_hex(f.get32(actor_at(5) + act::DEPTH)), "00000000");
        }
        if ((int32_t)f.get32(TASK + 68) < (int32_t)min_x) min_x = f.get32(TASK + 68);
        if (f.get32(TASK + 68) == 0x02000000 && !pan_low) pan_low = frame;
        if (messages.size() == 5 && messages_at < 0) messages_at = frame;
    }
    ASSERT_EQ(f.get8(TASK + 11), 8u) << "the scene did not end; step " << f.get8(TASK + 11);
    EXPECT_TRUE(cast_placed);
    // The blink: two colours a frame, by the frame's parity.
    ASSERT_EQ(blink.size(), 2u * (uint32_t)frame);
    for (int k = 0; k < frame; ++k) {
        EXPECT_EQ(gt_hex(blink[2 * k]), gt_hex(st012::BLINK_A + 2 * (k & 1))) << k;
        EXPECT_EQ(gt_hex(blink[2 * k + 1]), gt_hex(st012::BLINK_B + 2 * (k & 1))) << k;
    }
    // The player's character dropped in; the others left to the right and were removed.
    EXPECT_EQ(gt_hex(f.get32(actor_at(1) + act::HEIGHT)), "FE800000");
    EXPECT_EQ(f.get8(actor_at(1) + act::ACTION), 0x1Bu);
    for (uint32_t s = 2; s <= 5; ++s) {
        EXPECT_EQ(f.get8(TASK + 12 + s), 10u) << s;
        EXPECT_EQ(f.get16(actor_at(s) + act::STATE), 2u) << s;
    }
    EXPECT_EQ(spawns, (std::vector<uint32_t>{0x3108, 0x0F09, 0x0F0A, 0x0F0B}));
    for (uint32_t s = 8; s <= 11; ++s) EXPECT_EQ(f.get8(TASK + 12 + s), 1u) << "the enemies' countdown ran";
    EXPECT_EQ(gt_hex(min_x), "02000000") << "the camera panned left";
    EXPECT_GT(pan_low, 0);
    EXPECT_EQ(gt_hex(f.get32(TASK + 68)), "04000000") << "and back";
    EXPECT_EQ(messages, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_GT(messages_at, pan_low + 0x68) << "the messages after the pause";
    EXPECT_EQ(f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(f.get8(k0::STORY_WAVES), 0xFFu);
    EXPECT_EQ(f.get16(game::CAMERA_418), 0x012Cu);
    EXPECT_EQ(f.get32(k0::STORY_FLAGS + 16), 2u) << "player 1's story flag (4,1)";

    // The next area's file over the same range: the table of this one goes.
    f.put_bytes(st012::IMAGE, img11);
    sh2_overlay_loaded("ST011.BIN", st012::IMAGE, st011.size);
    EXPECT_FALSE(sh2_overlay_is_active(&r.desc));
    EXPECT_TRUE(sh2_overlay_is_active(&st011));
}

}  // namespace
