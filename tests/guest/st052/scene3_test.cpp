// Scene 3, the mode-3 block of the scene routine: its slot pass and states 0 to 7 up to the stage end.
#include <gtest/gtest.h>

#include "scene_rig.h"

namespace {

using namespace scene_rig_ns;

// Drives scene 3, which runs while the story event is 3, from the music fade through the loading
// and entry of actor kind 1 to the flags that end the stage. The rig stubs the loading and message
// routines with results that let a state pass at once, and tests override one result to make a
// state wait. Values found in state 0 are kept in the scene record, at REC + 176 and REC + 208,
// and read again in state 1. A test that starts at state 1 must therefore put them there itself.
struct scene3_rig : scene_rig {
    explicit scene3_rig(uint8_t state) : scene_rig(state) {
        f.put8(k0::STORY_EVENT, 3);
        f.put32(game::FIXED_SLOTS, 3);  // the first fixed slot
        for (uint32_t a :
             {k0::F_06009362, game::F_06060CFE, game::F_06063B00, game::F_060620D0, game::F_06064BD6})
            f.stub(a);
        f.stub_ret(k0::F_0600920C, 0x06055500);
        f.stub_ret(k0::F_06009262, 0);
        f.stub_ret(k0::F_060092C2, 1);
        f.stub_ret(game::F_06064C3E, 0);
    }
};

TEST(St052Scene3, FadeThenTheEvent) {
    scene3_rig r(0);
    // The fade of this scene counts down in a byte at REC + 9, not in the timer the other scenes
    // use.
    r.f.put8(REC + 9, 112);
    const uint32_t a12 = r.put_actor(12, 0x03400000);
    r.f.put8(a12 + act::ACTION, 16);
    // The words start at 0x77 so that the zeros expected later prove a write.
    for (uint32_t s : {0u, 1u, 2u, 3u, 8u}) r.f.put32(REC + 80 + 4 * s, 0x77);
    std::map<uint32_t, int> levels;
    int frames = 0, pause = -1;
    while (r.state() == 0 && frames < 200) {
        r.run();
        for (const call_rec &c : calls_to(r.f, k0::F_060086D4)) {
            EXPECT_EQ(c.r[4], c.r[5]);
            levels[c.r[4]]++;
        }
        if (!calls_to(r.f, k0::F_060089BA).empty()) pause = frames;
        ++frames;
    }
    EXPECT_EQ(levels[7], 1);
    for (uint32_t l = 1; l <= 6; ++l) EXPECT_EQ(levels[l], 16) << l;
    EXPECT_EQ(levels[0], 15);
    EXPECT_EQ(pause, 111);
    // The pause and the trigger share the last fade frame, so 112 level calls take 112 runs;
    // nothing is spent on an extra frame.
    EXPECT_EQ(frames, 112) << "the trigger test in the frame of the pause";
    for (uint32_t s : {0u, 1u, 2u, 3u, 8u}) {
        EXPECT_EQ(r.step(s), 12u) << s;
        EXPECT_EQ(r.word(s), 0u) << s;
    }
    EXPECT_EQ(r.f.get8(a12 + act::FACING), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "03400000");
    EXPECT_EQ(r.messages, std::vector<uint32_t>{12});
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), "70000000");
    EXPECT_EQ(gt_hex(r.f.get32(REC + 208)), "002E8000");
    EXPECT_EQ(gt_hex(r.f.get32(REC + 176)), "06055500");
    const auto read = calls_to(r.f, k0::F_06009262);
    ASSERT_EQ(read.size(), 1u);
    // The result of F_0600920C is both stored at REC + 176 and passed on as the first argument of
    // the read.
    EXPECT_EQ(gt_hex(read[0].r[4]), "06055500");
    EXPECT_EQ(gt_hex(read[0].r[5]), "002E8000");
    EXPECT_EQ(read[0].r[6], 0u);
    EXPECT_EQ(r.state(), 1u);
    // From a fade counter of 0 the trigger runs at once; a busy slot or a walking actor 12 waits.
    scene3_rig n(0);
    const uint32_t b12 = n.put_actor(12, 0);
    n.f.put8(b12 + act::ACTION, 22);
    n.run();
    EXPECT_TRUE(calls_to(n.f, k0::F_060086D4).empty());
    // The call shows that the trigger test was reached, so it is action 22 alone that keeps the
    // state at 0.
    EXPECT_EQ(calls_to(n.f, game::F_060624B0).size(), 1u);
    EXPECT_EQ(n.state(), 0u);
    // Now the actor stands and the slots are busy, which checks the other half of the condition.
    n.busy = 0xFFFFFFFFu;
    n.f.put8(b12 + act::ACTION, 16);
    n.run();
    EXPECT_EQ(n.state(), 0u);
}

TEST(St052Scene3, KindOneInstalledAndBroughtIn) {
    scene3_rig r(1);
    r.f.put32(REC + 176, 0x06055500);
    r.f.put32(REC + 208, 0x002E8000);
    // Entries are 14 bytes long, so this is kind 1. Its halfwords at 2, 6 and 10 arrive in r5, r6
    // and r7, and 0xFFFE is chosen to expose a missing sign extension.
    r.f.put16(game::KINDS + 14 + 2, 0xFFFE);
    r.f.put16(game::KINDS + 14 + 6, 7);
    r.f.put16(game::KINDS + 14 + 10, 8);
    // Directory entries take 16 bytes; the word at offset 12 of entry 2 is what the first
    // F_06063B00 call receives in r4.
    r.f.put32(game::RES_DIR + 16 * 2 + 12, 0x00300000);
    r.f.put32(game::RES_DIR + 16 * 3 + 12, 0x00310000);
    // A result of 0 means the read is still going on, so the state must not move before the stub
    // is switched to 1.
    r.f.stub_ret(k0::F_060092C2, 0);
    r.run();
    EXPECT_EQ(r.state(), 1u) << "the read not done";
    r.f.stub_ret(k0::F_060092C2, 1);
    r.run();
    calls got;
    for (const call_rec &c : r.f.calls)
        if (c.addr != st052::F_0609ACCC) got.push_back({c.addr, c.pr});
    EXPECT_EQ(got, (calls{{k0::F_060092C2, 0x060998B6},
                          {k0::F_06009362, 0x060998CA},
                          {k0::F_06008714, 0x060998D2},
                          {game::F_06060CFE, 0x060998EA},
                          {game::F_06063B00, 0x060998F6},
                          {game::F_06063B00, 0x06099902},
                          {game::F_060620D0, 0x06099910}}));
    const auto reg = calls_to(r.f, game::F_06060CFE).at(0);
    EXPECT_EQ(gt_hex(reg.r[4]), "002E8000");
    EXPECT_EQ(gt_hex(reg.r[5]), "FFFFFFFE") << "sign-extended";
    EXPECT_EQ(reg.r[6], 7u);
    EXPECT_EQ(reg.r[7], 8u);
    const auto pal = calls_to(r.f, game::F_06063B00);
    EXPECT_EQ(gt_hex(pal[0].r[4]), "00300000");
    EXPECT_EQ(pal[0].r[5], 0x560u);
    EXPECT_EQ(pal[1].r[5], 0x570u);
    const auto base = calls_to(r.f, game::F_060620D0).at(0);
    EXPECT_EQ(base.r[4], 1u);
    EXPECT_EQ(base.r[5], 352u);
    EXPECT_EQ(base.r[6], 368u);
    EXPECT_EQ(calls_to(r.f, k0::F_06008714).at(0).r[4], 6u);
    EXPECT_EQ(r.state(), 2u);
    // State 2: the camera there, no message queued: kind 1 spawned left of the view at slot 3.
    r.f.put32(REC + 56, 0x100);
    r.run();
    EXPECT_EQ(r.state(), 2u) << "the camera not there";
    r.f.put32(REC + 68, 0x100);
    r.queue = 4;
    r.run();
    EXPECT_EQ(r.state(), 2u) << "a message queued";
    r.queue = 0;
    // The spawn lies 0x01800000 left of this edge, at 0x09800000, while slot 12 is sent toward the
    // edge itself.
    r.f.put32(game::CAMERA + cam::EDGE_L, 0x0B000000);
    r.run();
    ASSERT_EQ(r.spawns.size(), 1u);
    EXPECT_EQ(r.spawns[0].kind, 1u);
    EXPECT_EQ(r.spawns[0].slot, 3u);
    EXPECT_EQ(gt_hex(r.spawns[0].x), "09800000");
    EXPECT_EQ(gt_hex(r.spawns[0].z), "00600000");
    EXPECT_EQ(r.spawns[0].flags, 0u);
    EXPECT_EQ(r.spawns[0].level, 1u);
    EXPECT_EQ(r.spawns[0].subtask, 0u);
    EXPECT_EQ(gt_hex(r.word(12)), "0B000000");
    EXPECT_EQ(r.step(12), 3u);
    EXPECT_EQ(r.state(), 3u);
    // The slot already taken: no spawn.
    scene3_rig t(2);
    // An occupied slot 3 skips the spawn but does not hold the scene, so the state still becomes
    // 3.
    t.put_actor(3, 0);
    t.run();
    EXPECT_TRUE(t.spawns.empty());
    EXPECT_EQ(t.state(), 3u);
}

TEST(St052Scene3, MovesMessageAndTheStageEnd) {
    struct row {
        const char *name;
        uint8_t difficulty;
        bool flags;
    };
    // The bytes at 0x0601D7E0 and 0x0601D7EC are set for difficulties 1 and 2 but not for 0; the
    // end flag and the byte at 0x0601D80D are set in all three rows.
    const row rows[] = {{"difficulty 0", 0, false}, {"difficulty 1", 1, true}, {"difficulty 2", 2, true}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        scene3_rig r(3);
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        // The bytes are cleared first, so a 1 found at the end was written by the scene.
        for (uint32_t a : {0x0601D7E0u, 0x0601D7ECu, 0x0601D80Du}) r.f.put8(a, 0);
        r.f.put8(k0::STORY_END, 0);
        r.busy = 3;
        r.run();
        EXPECT_EQ(r.state(), 3u);
        r.busy = 0;
        r.run();
        for (uint32_t s : {1u, 2u, 3u}) EXPECT_EQ(r.step(s), 18u) << s;
        EXPECT_EQ(r.state(), 4u);
        r.run();
        EXPECT_EQ(r.step(12), 13u);
        EXPECT_EQ(r.word(12), 0u);
        EXPECT_EQ(r.state(), 5u);
        // State 5 watches the step routine's result for slot 12: 13 means the step is still
        // running, and 0xFFFFFFFF lets the scene go on.
        r.f.stub_ret(st052::F_0609ACCC, 13);
        r.run();
        EXPECT_EQ(r.state(), 5u) << "slot 12 still there";
        r.f.stub_ret(st052::F_0609ACCC, 0xFFFFFFFFu);
        r.run();
        for (uint32_t s : {1u, 2u, 3u}) EXPECT_EQ(r.step(s), 19u) << s;
        EXPECT_EQ(r.state(), 6u);
        r.run();
        const auto shown = calls_to(r.f, game::F_06064BD6);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].r[4], 6u);
        EXPECT_EQ(shown[0].r[5], 24u);
        EXPECT_EQ(r.timer(), 32u);
        EXPECT_EQ(r.state(), 7u);
        // 32 frames without a current message; frames with one do not count.
        int frames = 0;
        while (r.state() == 7 && frames < 100) {
            // Only even frames have no current message, so the 32 counted frames are 0, 2 and so
            // on to 62, which makes 63 runs.
            r.f.stub_ret(game::F_06064C3E, frames % 2 ? 0x8006 : 0);
            r.run();
            ++frames;
        }
        EXPECT_EQ(frames, 63);
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
        EXPECT_EQ(r.f.get8(0x0601D80D), 1u);
        EXPECT_EQ(r.f.get8(0x0601D7E0), w.flags ? 1u : 0u);
        EXPECT_EQ(r.f.get8(0x0601D7EC), w.flags ? 1u : 0u);
        EXPECT_EQ(r.state(), 8u);
        r.run();
        EXPECT_EQ(calls_to(r.f, st052::F_0609ACCC).size(), 8u) << "state 8: only the slot pass";
        EXPECT_EQ(r.f.calls.size(), 8u);
    }
}

}  // namespace
