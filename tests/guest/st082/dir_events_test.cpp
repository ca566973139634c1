// The scene director's last blocks: the choice between events 2 and 1, their actor passes, the steps of
// both scripts, the fades of event 2, the entries inside the blocks and the director's return.
#include <gtest/gtest.h>

#include "dir_rig.h"

namespace {

using namespace dir_test;
using steps = std::vector<std::pair<uint32_t, uint32_t>>;

// Event 2's step 4 clears bit 8 of the first word and puts 0x1F into the low byte of the second.
// Step 5 then lowers that byte, and step 6 sets the bit again.
constexpr uint32_t ZFX2_0EC = k0::ZFX2_SHADOW + 0x0EC, ZFX2_100 = k0::ZFX2_SHADOW + 0x100;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L, EDGE_R = game::CAMERA + cam::EDGE_R;
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;

// Event `event` at script step `step`, the scene state past its watches.
void at(rig &r, uint8_t event, uint8_t step) {
    // Byte 11 of the record holds the script step for both events, so a step reached in event 2's
    // block is also the one event 1's block goes on from.
    r.f.put8(k0::STORY_EVENT, event);
    r.f.put8(REC + 11, step);
}
// Collects R4 of the calls to the message routine. The expected lists name the messages in order,
// so a swapped pair fails as well as a missing one.
std::vector<uint32_t> messages(const rig &r) {
    std::vector<uint32_t> v;
    for (const call_rec &c : calls_to(r.f, game::F_06064B84)) v.push_back(c.r[4]);
    return v;
}

// T picks event 2's block; event 1's is tested by the event byte, also after event 2's step.
TEST(St082DirEvents, BlockChoiceAndActorPasses) {
    // Each pair starts with the actor slot. The second value counts 0 to 5 over the first six
    // slots and is 0xFF for slots 7 and 8.
    const steps cast = {{0, 0}, {3, 1}, {10, 2}, {11, 3}, {12, 4}, {13, 5}, {7, 0xFF}};
    steps two = cast;
    two.push_back({8, 0xFF});
    // `t` is the T flag on entry, kept apart from the event byte so that a row can make the two
    // disagree.
    struct row {
        const char *name;
        uint8_t event;
        bool t;
        steps want;
    };
    // Event 5 with T set runs event 2's pass, and byte 2 with T clear runs nothing, so the first
    // block relies on the flag alone. 17 is 0x11: a test of just the low four bits would take it
    // for event 1.
    const row rows[] = {
        {"event 2", 2, true, two},          {"event 1", 1, false, cast},
        {"event 0", 0, false, {}},          {"event 8", 8, false, {}},
        {"event 17", 17, false, {}},        {"T alone picks event 2", 5, true, two},
        {"byte 2 without T", 2, false, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        // Neither script has a step 0x40, so the blocks make their actor passes and no script step
        // adds calls or changes the event.
        at(r, w.event, 0x40);
        // Each slot answers with a different value, so a result stored in the wrong local shows
        // up. Slot 11, for example, answers 0x10B.
        for (uint32_t s : {0u, 3u, 10u, 11u, 12u, 13u, 7u, 8u}) r.result[s] = 0x100 + s;
        // The last blocks are entered with the event in R0 and the address of the event byte in
        // R3, as the blocks before them hand over.
        r.inside(BLOCKS, {{0, w.event}, {3, k0::STORY_EVENT}}, 0, w.t);
        EXPECT_EQ(r.steps(), w.want);
        if (w.want.empty()) continue;
        // The first six results lie downwards from local 116, one long each: n = 3 is slot 11,
        // whose 0x10B is expected at 104. Slots 7 and 8 follow at 92 and 88.
        for (uint32_t n = 0; n <= 5; ++n) EXPECT_EQ(r.local(116 - 4 * n), 0x100 + w.want[n].first) << n;
        EXPECT_EQ(r.local(92), 0x107u);
        // Event 1 has no pass for slot 8, so its local must still be 0.
        EXPECT_EQ(r.local(88), w.t ? 0x108u : 0u);
    }
}

// Event 2's step changing the event to 1 lets event 1's block run in the same frame.
TEST(St082DirEvents, EventOneTestAfterEventTwo) {
    rig r;
    at(r, 2, 1);
    // Result 1 means slot 7 has arrived, which event 2's step 1 needs before it sends its message.
    r.result[7] = 1;
    // The event byte changes inside the message call, after event 2's block has been chosen, so
    // event 1's block runs only if the byte is read again afterwards.
    r.f.stub(game::F_06064B84, [&](sh2_ctx &) { r.f.put8(k0::STORY_EVENT, 1); });
    r.frame();
    // Both blocks make their full pass: eight slots for event 2, then seven for event 1.
    EXPECT_EQ(r.steps().size(), 8u + 7u);
    EXPECT_EQ(r.f.get8(REC + 11), 3u) << "event 1 ran its step 2";
    // The one queue query belongs to event 1's step 2; event 2's step 1 does not look at the
    // queue.
    EXPECT_EQ(r.count(game::F_06064C34), 1u);
}

// Event 2's steps, one frame each.
TEST(St082DirEvents, EventTwoSteps) {
    // One frame of event 2: the state before it and the step expected after it. The timer is
    // signed because a negative value has to count as run out.
    struct row {
        const char *name;
        uint8_t step;
        int32_t timer;
        uint32_t busy, queue, player;
        uint32_t res7, res1;  // the step results of slot 7 and cast member 1
        uint8_t action7;
        bool cast1_present;
        uint8_t next;
    };
    // The rows sit on both sides of each condition. Timer 1 still fades and also finishes the
    // wait, while 0 and -3 skip the fade. Queue answer 0x8001 is busy but 0x10000 is empty, so
    // just the low 16 bits count.
    const row rows[] = {
        {"0: no fade, busy", 0, 0, 1, 0, 0, 0, 0, 16, true, 0},
        {"0: no fade, idle, slot 7 walking", 0, 0, 0, 0, 0, 0, 0, 22, true, 0},
        {"0: no fade, idle, slot 7 standing", 0, 0, 0, 0, 0, 0, 0, 16, true, 1},
        {"0: negative timer is no fade", 0, -3, 0, 0, 0, 0, 0, 16, true, 1},
        {"0: fading", 0, 112, 0, 0, 0, 0, 0, 16, true, 0},
        {"0: the fade's last frame goes on", 0, 1, 0, 0, 0, 0, 0, 16, true, 1},
        {"1: busy", 1, 0, 1, 0, 0, 1, 0, 16, true, 1},
        {"1: slot 7 not arrived", 1, 0, 0, 0, 0, 5, 0, 16, true, 1},
        {"1: message 42", 1, 0, 0, 0, 0, 1, 0, 16, true, 2},
        {"1: message 43 with a player on member 2", 1, 0, 0, 0, 2, 1, 0, 16, true, 2},
        {"2: queue busy", 2, 0, 0, 0x8001, 0, 0, 0, 16, false, 2},
        {"2: queue's high bit alone is empty", 2, 0, 0, 0x10000, 0, 0, 0, 16, false, 3},
        {"2: member 1 present", 2, 0, 0, 0, 0, 0, 0, 16, true, 3},
        {"3: member 1 not arrived", 3, 5, 0, 0, 0, 0, 0, 16, true, 3},
        {"3: counting", 3, 2, 0, 0, 0, 0, 1, 16, true, 3},
        {"3: the messages", 3, 1, 0, 0, 0, 0, 1, 16, true, 4},
        {"4: queue busy", 4, 0, 0, 1, 0, 0, 0, 16, true, 4},
        {"4: the newcomer", 4, 0, 0, 0, 0, 0, 0, 16, true, 5},
        {"6: counting", 6, 2, 0, 0, 0, 0, 0, 16, true, 6},
        {"6: event 8", 6, 1, 0, 0, 0, 0, 0, 16, true, 7},
        {"7: nothing", 7, 1, 0, 0, 0, 0, 0, 16, true, 7},
        {"0xFF: nothing", 0xFF, 1, 0, 0, 0, 0, 0, 16, true, 0xFF},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        at(r, 2, w.step);
        r.f.put32(REC + 52, (uint32_t)w.timer);
        // The formation stands at X 768.0 in 16.16 fixed point; 384.0 less gives the 0x01800000
        // expected for the spawn in step 2.
        r.f.put32(REC + 56, 0x03000000u);
        // An odd marker value: if it is still there after the frame, the step did not write the
        // field.
        r.f.put32(REC + 76, 0x99);
        r.busy = w.busy, r.queue = w.queue, r.player = w.player;
        r.result[7] = w.res7;
        r.result[3] = w.res1;
        r.f.put8(SLOT7_A + act::ACTION, w.action7);
        // Cast member 1 stands in slot 3. Clearing that pointer makes the member absent, so step 2
        // has to spawn it.
        if (!w.cast1_present) r.f.put32(k0::STORY_ACTORS + 4 * 3, 0);
        // The window spans 512.0 to 832.0, so step 4's newcomer, 256.0 past the right edge,
        // appears at 1088.0, or 0x04400000.
        r.f.put32(EDGE_L, 0x02000000u);
        r.f.put32(EDGE_R, 0x03400000u);
        r.f.put32(LIMIT_L, 0x11);
        r.f.put32(LIMIT_R, 0x22);
        r.f.put16(ZFX2_0EC, 0x0303);
        r.f.put16(ZFX2_100, 0x4242);
        r.frame();
        EXPECT_EQ(r.f.get8(REC + 11), w.next);
        // A row that changes step must show all of the step's closing actions, and one that stays
        // must show none of them. Most checks below hang on this flag.
        const bool moved = w.next != w.step;
        const auto spawns = calls_to(r.f, game::F_060620F6);
        switch (w.step) {
        case 0: {
            const auto lv = calls_to(r.f, k0::F_060086D4);
            const bool fading = w.timer > 0;
            ASSERT_EQ(lv.size(), fading ? 1u : 0u);
            // The level is the timer before its decrement divided by 16: 112 gives 7 and 1 gives
            // 0. Both level arguments get the same value.
            if (fading) {
                EXPECT_EQ(lv[0].r[4], (uint32_t)w.timer >> 4);
                EXPECT_EQ(lv[0].r[5], (uint32_t)w.timer >> 4);
                EXPECT_EQ(r.local(68), (uint32_t)w.timer >> 4) << "the level kept in the frame";
                EXPECT_EQ((int32_t)r.field(52), w.timer - 1);
            }
            // The pause falls in the frame that takes the timer from 1 to 0; a timer that was
            // already 0 or negative does not repeat it.
            EXPECT_EQ(r.count(k0::F_060089BA), w.timer == 1 ? 1u : 0u);
            // The busy test is reached once no fade is left, including the frame in which the fade
            // ends. Timer 1 therefore fades, pauses and tests in one frame.
            const bool tested = w.timer <= 1;
            EXPECT_EQ(r.count(game::F_060624B0), tested ? 1u : 0u);
            const auto play = calls_to(r.f, k0::F_06008714);
            // This call depends on the busy answer and not on slot 7: the walking row makes it
            // too, although the step stays at 0.
            ASSERT_EQ(play.size(), tested && !w.busy ? 1u : 0u);
            if (!play.empty()) {
                EXPECT_EQ(play[0].r[4], 6u);
                EXPECT_EQ(play[0].r[5], 15u);
            }
            // When the step ends, the camera limits open to 128.0 and 1216.0; until then the
            // markers 0x11 and 0x22 stay.
            EXPECT_EQ(gt_hex(r.f.get32(LIMIT_L)), moved ? "00800000" : "00000011");
            EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), moved ? "04C00000" : "00000022");
            for (uint32_t s : {7u, 2u, 1u, 3u, 0u}) EXPECT_EQ(r.cmd(s), moved ? 5u : 0u) << s;
            EXPECT_EQ(r.field(76), moved ? 0u : 0x99u);
            break;
        }
        case 1: {
            EXPECT_EQ(r.count(game::F_060624B0), 1u);
            const auto who = calls_to(r.f, game::F_06062588);
            // The player query for member 2 comes after both waits, so a busy answer or a slot 7
            // still on its way must leave it uncalled.
            ASSERT_EQ(who.size(), !w.busy && w.res7 == 1 ? 1u : 0u);
            if (!who.empty()) {
                EXPECT_EQ(who[0].r[4], 2u);
            }
            EXPECT_EQ(messages(r),
                      moved ? std::vector<uint32_t>{w.player ? 43u : 42u} : std::vector<uint32_t>{});
            break;
        }
        case 2:
            // The spawn is made just when slot 3 is empty. With member 1 already present the step
            // still moves on and sets the same 32-frame timer.
            ASSERT_EQ(spawns.size(), moved && !w.cast1_present ? 1u : 0u);
            if (!spawns.empty()) {
                EXPECT_EQ(spawns[0].r[4], 1u);
                EXPECT_EQ(spawns[0].r[5], 3u);
                EXPECT_EQ(gt_hex(spawns[0].r[6]), "01800000") << "384.0 behind the formation";
                EXPECT_EQ(gt_hex(spawns[0].r[7]), "00600000");
                EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
                EXPECT_EQ(r.f.get8(game::SPAWN + 6), 0x23u);
                EXPECT_EQ(r.f.get16(game::SPAWN + 8), 2u);
                EXPECT_EQ(r.f.get8(game::SPAWN + 5), 0x55u) << "the palette byte stays";
            }
            if (moved) {
                EXPECT_EQ(r.field(52), 32u);
            }
            break;
        case 3:
            // The timer runs only while member 1 reports arrival: 5 stays 5 without it, 2 becomes
            // 1 with it, and 1 becomes 0 and sends the three messages.
            EXPECT_EQ((int32_t)r.field(52), w.res1 == 1 ? w.timer - 1 : w.timer);
            EXPECT_EQ(messages(r), moved ? (std::vector<uint32_t>{44, 45, 46}) : std::vector<uint32_t>{});
            break;
        case 4:
            ASSERT_EQ(spawns.size(), moved ? 1u : 0u);
            if (!moved) break;
            EXPECT_EQ(spawns[0].r[4], 8u);
            EXPECT_EQ(spawns[0].r[5], 8u);
            EXPECT_EQ(gt_hex(spawns[0].r[6]), "04400000") << "256.0 past the right edge";
            EXPECT_EQ(spawns[0].r[7], 0u);
            EXPECT_EQ(r.f.get8(game::SPAWN + 1), 2u);
            EXPECT_EQ(r.f.get8(game::SPAWN + 5), 0x18u);
            EXPECT_EQ(r.f.get8(game::SPAWN + 6), 0x50u);
            EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0x18u);
            EXPECT_EQ(r.cmd(8), 4u);
            for (uint32_t s : {7u, 2u, 1u, 3u, 0u}) EXPECT_EQ(r.cmd(s), 9u) << s;
            // 0x0303 becomes 0x0203, so only bit 8 is cleared. In the next word 0x4242 becomes
            // 0x421F, which keeps the high byte.
            EXPECT_EQ(gt_hex(r.f.get16(ZFX2_0EC)), "00000203");
            EXPECT_EQ(gt_hex(r.f.get16(ZFX2_100)), "0000421F");
            // These fields feed step 5: 0x100 is its length in frames, and 0x70 in field 48 is the
            // separate countdown of the music fade.
            EXPECT_EQ(r.field(52), 0x100u);
            EXPECT_EQ(r.field(112), 0x100u);
            EXPECT_EQ(gt_hex(r.field(72)), "00400000");
            EXPECT_EQ(r.field(48), 0x70u);
            EXPECT_EQ(gt_hex(r.field(76)), "00A00000");
            break;
        case 6:
            // The timer drops in both rows; event 8 is set in the frame that brings it to 0.
            EXPECT_EQ((int32_t)r.field(52), w.timer - 1);
            EXPECT_EQ(r.f.get8(k0::STORY_EVENT), moved ? 8u : 2u);
            break;
        default:
            EXPECT_EQ((int32_t)r.field(52), w.timer);
            // Steps past the script's end still run the eight-slot actor pass, so actors keep
            // moving while the script does nothing.
            EXPECT_EQ(r.f.calls.size(), 1u + 8u) << "the hand-over and the actor pass only";
        }
    }
}

// Step 6's end sets the dimming's bit back.
TEST(St082DirEvents, EventTwoStepSixRestoresTheBit) {
    rig r;
    at(r, 2, 6);
    r.f.put32(REC + 52, 1);
    // The word as step 4 leaves it, with bit 8 clear; the other bits must come through unchanged.
    r.f.put16(ZFX2_0EC, 0x0203);
    r.frame();
    EXPECT_EQ(gt_hex(r.f.get16(ZFX2_0EC)), "00000303");
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 8u);
}

// Step 5 over its 256 frames: the music level 6 down to 0 over the first 112 and paused, the dimming's
// low byte 31 down to 0 over the last 127, slot 8 held in command 6; then track 4, command 7, 128
// frames, step 6.
TEST(St082DirEvents, EventTwoStepFiveFades) {
    rig r;
    at(r, 2, 5);
    // The timer, the music countdown and the low byte start with the values step 4 leaves behind.
    r.f.put32(REC + 52, 0x100);
    r.f.put32(REC + 48, 0x70);
    r.f.put16(ZFX2_100, 0x421F);
    std::vector<uint32_t> levels, low;
    int pause_frame = -1;
    for (int n = 1; n <= 256; ++n) {
        SCOPED_TRACE(n);
        // Checked before every frame, so leaving step 5 early stops the test; the check after the
        // loop then pins the change to frame 256.
        ASSERT_EQ(r.f.get8(REC + 11), 5u);
        r.f.calls.clear();
        r.frame();
        for (const call_rec &c : calls_to(r.f, k0::F_060086D4)) {
            EXPECT_EQ(c.r[4], c.r[5]);
            levels.push_back(c.r[4]);
        }
        if (r.count(k0::F_060089BA)) {
            EXPECT_EQ(pause_frame, -1);
            pause_frame = n;
        }
        EXPECT_EQ(r.f.get16(ZFX2_100) >> 8, 0x42u) << "the high byte kept";
        low.push_back(r.f.get16(ZFX2_100) & 0xFF);
        // Frame 256 is left out because command 7 replaces command 6 in it.
        if (n < 256) {
            EXPECT_EQ(r.cmd(8), 6u);
        }
        EXPECT_EQ(r.count(k0::F_06008714), n == 256 ? 1u : 0u);
    }
    // Here the countdown drops before the division, unlike the fade in step 0. Frame n gives (112
    // - n) / 16: frame 1 gives 111 / 16 = 6, frame 16 gives 96 / 16 = 6, frame 17 gives 95 / 16 =
    // 5, and frame 112 gives 0.
    ASSERT_EQ(levels.size(), 112u);
    EXPECT_EQ(levels.front(), 6u);
    EXPECT_EQ(levels[15], 6u);
    EXPECT_EQ(levels[16], 5u);
    EXPECT_EQ(levels.back(), 0u);
    EXPECT_EQ(pause_frame, 112);
    // Entry i belongs to frame i + 1, whose timer before the decrement is 256 - i. Entry 128 sees
    // 128 and leaves the byte alone, entry 129 sees 127, and entry 253 sees 3, the first value to
    // give 0.
    EXPECT_EQ(low[128], 0x1Fu) << "frame 129: the timer at 0x80 is not yet below";
    EXPECT_EQ(low[129], 31u) << "frame 130: 127 / 4";
    EXPECT_EQ(low[250], 1u);
    EXPECT_EQ(low[252], 1u) << "4 / 4";
    EXPECT_EQ(low[253], 0u) << "3 / 4";
    EXPECT_EQ(low[255], 0u);
    const auto play = calls_to(r.f, k0::F_06008714);
    ASSERT_EQ(play.size(), 1u);
    EXPECT_EQ(play[0].r[4], 4u);
    EXPECT_EQ(play[0].r[5], 15u);
    EXPECT_EQ(r.cmd(8), 7u);
    EXPECT_EQ(r.field(52), 0x80u);
    EXPECT_EQ(r.f.get8(REC + 11), 6u);
    EXPECT_EQ(r.field(48), 0u);
}

// Event 1's steps, one frame each.
TEST(St082DirEvents, EventOneSteps) {
    // One frame of event 1. `ramp` is the display effect's counter, `spawned` and `task` are what
    // the two creating calls return, and 0 there stands for a failure.
    struct row {
        const char *name;
        uint8_t step;
        int32_t timer;
        uint16_t ramp;
        uint32_t busy, queue;
        int32_t target, centre;
        uint32_t spawned, task;
        uint8_t next;
    };
    // The camera rows differ by 1 in 16.16 fixed point on either side of the target: arrival is an
    // exact match, and a camera slightly past the target still waits.
    const row rows[] = {
        {"0: placed", 0, 0, 0, 0, 0, 0, 0, SPAWNED, TASK, 1},
        {"1: the ramp runs", 1, 1, 3, 0, 0, 0, 0, SPAWNED, TASK, 1},
        {"1: counting", 1, 2, 0, 0, 0, 0, 0, SPAWNED, TASK, 1},
        {"1: slot 7 arrives", 1, 1, 0, 0, 0, 0x03000000, 0, SPAWNED, TASK, 2},
        {"1: the spawn failed", 1, 1, 0, 0, 0, 0x03000000, 0, 0, TASK, 2},
        {"2: queue busy", 2, 0, 0, 0, 1, 0, 0, SPAWNED, TASK, 2},
        {"2: the formation", 2, 0, 0, 0, 0, 0, 0, SPAWNED, TASK, 3},
        {"3: the camera 1/65536 short", 3, 0, 0, 0, 0, 0x100000, 0x0FFFFF, SPAWNED, TASK, 3},
        {"3: the camera past by 1/65536", 3, 0, 0, 0, 0, 0x100000, 0x100001, SPAWNED, TASK, 3},
        {"3: arrived, busy", 3, 0, 0, 1, 0, 0x100000, 0x100000, SPAWNED, TASK, 3},
        {"3: arrived, idle", 3, 0, 0, 0, 0, 0x100000, 0x100000, SPAWNED, TASK, 4},
        {"4: queue busy", 4, 0, 0, 0, 1, 0, 0, SPAWNED, TASK, 4},
        {"4: play starts", 4, 0, 0, 0, 0, 0, 0, SPAWNED, TASK, 5},
        {"4: no display task", 4, 0, 0, 0, 0, 0, 0, SPAWNED, 0, 5},
        {"5: nothing", 5, 3, 0, 0, 0, 0, 0, SPAWNED, TASK, 5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        at(r, 1, w.step);
        r.f.put32(REC + 52, (uint32_t)w.timer);
        r.f.put16(EFFECT + 12, w.ramp);
        r.busy = w.busy, r.queue = w.queue;
        r.spawned = w.spawned, r.task = w.task;
        r.f.put32(REC + 56, (uint32_t)w.target);
        r.f.put32(REC + 68, (uint32_t)w.centre);
        // Slot 7 at 1280.0 less 96.0 gives 1184.0, the 0x04A00000 expected as the formation's
        // target in step 2.
        r.f.put32(SLOT7_A + act::X, 0x05000000u);
        r.f.put8(SLOT7_A + act::LIMITS, 0xC0);
        // With all bits set beforehand, the result 0xFFFC shows that the step clears the two
        // lowest bits and no others.
        r.f.put16(TASK + 128, 0xFFFF);
        r.frame();
        EXPECT_EQ(r.f.get8(REC + 11), w.next);
        const bool moved = w.next != w.step;
        switch (w.step) {
        case 0:
            for (uint32_t s : {2u, 1u, 0u}) EXPECT_EQ(r.cmd(s), 4u) << s;
            // Slot 3 gets no command here, unlike in event 2, whose commands include it.
            EXPECT_EQ(r.cmd(3), 0u);
            EXPECT_EQ(r.field(52), 48u);
            break;
        case 1: {
            // While the display effect's ramp is not 0 the timer stands still, so the 48 frames
            // start counting after the ramp has ended.
            EXPECT_EQ((int32_t)r.field(52), w.ramp ? w.timer : w.timer - 1);
            const auto spawns = calls_to(r.f, game::F_060620F6);
            // A failed spawn does not hold up the script: message 40 is still sent and the step
            // advances, but the action and facing are not written.
            ASSERT_EQ(spawns.size(), moved ? 1u : 0u);
            EXPECT_EQ(messages(r), moved ? std::vector<uint32_t>{40} : std::vector<uint32_t>{});
            if (!moved) break;
            EXPECT_EQ(spawns[0].r[4], 10u);
            EXPECT_EQ(spawns[0].r[5], 7u);
            EXPECT_EQ(gt_hex(spawns[0].r[6]), "04800000") << "384.0 past the formation";
            EXPECT_EQ(spawns[0].r[7], 0u);
            EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
            EXPECT_EQ(r.f.get8(game::SPAWN + 6), 0x28u);
            EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0x0Eu);
            EXPECT_EQ(r.f.get8(SPAWNED + act::ACTION), w.spawned ? 1u : 0u);
            EXPECT_EQ(r.f.get8(SPAWNED + act::FACING), w.spawned ? 1u : 0u);
            break;
        }
        case 2:
            EXPECT_EQ(gt_hex(r.field(56)), moved ? "04A00000" : "00000000") << "96.0 short of slot 7";
            for (uint32_t s : {2u, 1u, 0u}) EXPECT_EQ(r.cmd(s), moved ? 5u : 0u) << s;
            break;
        case 3:
            // The busy query is made only once the camera has arrived, so a camera still moving
            // must show no call.
            EXPECT_EQ(r.count(game::F_060624B0), w.target == w.centre ? 1u : 0u);
            EXPECT_EQ(messages(r), moved ? std::vector<uint32_t>{41} : std::vector<uint32_t>{});
            EXPECT_EQ(r.cmd(7), moved ? 3u : 0u);
            break;
        case 4: {
            EXPECT_EQ(r.f.get8(k0::STORY_EVENT), moved ? 0u : 1u);
            const auto mark = calls_to(r.f, game::F_060625CC);
            const auto panel = calls_to(r.f, game::F_06061B94);
            ASSERT_EQ(mark.size(), moved ? 1u : 0u);
            ASSERT_EQ(panel.size(), moved ? 1u : 0u);
            if (!moved) break;
            EXPECT_EQ(gt_hex(mark[0].r[4]), gt_hex(REC));
            EXPECT_EQ(gt_hex(panel[0].r[4]), gt_hex(SLOT7_A));
            // The marking call has to come before the display task is made, so the order is
            // checked as well as the counts.
            EXPECT_EQ(r.order({game::F_060625CC, game::F_06061B94}),
                      (std::vector<uint32_t>{game::F_060625CC, game::F_06061B94}));
            // Without a display task its word must stay untouched, yet the camera mark and the
            // limits of slot 7's actor are written all the same.
            EXPECT_EQ(gt_hex(r.f.get16(TASK + 128)), w.task ? "0000FFFC" : "0000FFFF");
            EXPECT_EQ(r.f.get8(SLOT7_A + act::CAMERA_MARK), 1u);
            EXPECT_EQ(r.f.get8(SLOT7_A + act::LIMITS), 0u);
            EXPECT_EQ(r.local(136), w.task);
            break;
        }
        default: EXPECT_EQ(r.f.calls.size(), 1u + 7u) << "the hand-over and the actor pass only";
        }
    }
}

// Slot 7 empty in the steps that read it: step 0 of event 2 waits, event 1's steps 2 and 4 go on
// without writing through it.
TEST(St082DirEvents, EmptySlotSeven) {
    {
        rig r;
        at(r, 2, 0);
        // The actor table holds one 4-byte pointer per slot, and 0 marks an empty slot.
        r.f.put32(k0::STORY_ACTORS + 4 * 7, 0);
        r.frame();
        EXPECT_EQ(r.f.get8(REC + 11), 0u);
    }
    {
        rig r;
        at(r, 1, 2);
        r.f.put32(k0::STORY_ACTORS + 4 * 7, 0);
        r.f.put32(REC + 56, 0x01230000u);
        r.frame();
        EXPECT_EQ(r.f.get8(REC + 11), 3u);
        EXPECT_EQ(gt_hex(r.field(56)), "01230000") << "the formation stays";
    }
    {
        rig r;
        at(r, 1, 4);
        r.f.put32(k0::STORY_ACTORS + 4 * 7, 0);
        r.frame();
        EXPECT_EQ(r.f.get8(REC + 11), 5u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
        EXPECT_EQ(r.count(game::F_06061B94), 0u);
        // The only writes allowed are to the stack frame, the record and the event byte, so a
        // store through the null actor pointer would be caught.
        r.f.expect_ram_only({{FRAME, TOP}, {REC, REC + 256}, {k0::STORY_EVENT, k0::STORY_EVENT + 1}});
    }
}

// The entries inside the blocks, each with the registers it is entered with.
TEST(St082DirEvents, InnerEntries) {
    // `regs` are the registers set for the entry and `want` the actor steps still to come from
    // there; entries past the actor pass expect none.
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t event, step;
        std::initializer_list<std::pair<int, uint32_t>> regs;
        uint8_t next;
        steps want;
    };
    // Where the step byte starts at 0x40, the step ends must leave 7, 5, 4 and 5: the next step is
    // stored as a fixed number, not counted up from the old one.
    const row rows[] = {
        {"0609BD7C: slot 7's result, slot 8's step", 0x0609BD7Cu, 2, 0x40, {{0, 0x77}}, 0x40, {{8, 0xFF}}},
        {"0609BDB4: event 2's step", 0x0609BDB4u, 2, 4, {}, 5, {}},
        {"0609BDEA: event 2's step 6", 0x0609BDEAu, 2, 0x40, {}, 7, {}},
        {"0609C058: event 2's step 4 end", 0x0609C058u, 2, 0x40, {}, 5, {}},
        {"0609C24C: slot 7's result, event 1's step", 0x0609C24Cu, 1, 0, {{0, 0x77}}, 1, {}},
        {"0609C3CC: event 1's step 3 end", 0x0609C3CCu, 1, 0x40, {}, 4, {}},
        {"0609C430: event 1's step 4 end", 0x0609C430u, 1, 0x40, {{0, TASK}}, 5, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        at(r, w.event, w.step);
        // With the timer at 1, step 6 runs out in this single call and reaches its end.
        r.f.put32(REC + 52, 1);
        r.f.put16(TASK + 128, 0xFFFF);
        r.inside(w.addr, w.regs, SLOT7_A);
        EXPECT_EQ(r.f.get8(REC + 11), w.next);
        EXPECT_EQ(r.steps(), w.want);
        switch (w.addr) {
        case 0x0609BD7Cu:
        // Both entries lie just after slot 7's actor step, so the 0x77 given in R0 must land in
        // that slot's local.
        case 0x0609C24Cu: EXPECT_EQ(r.local(92), 0x77u); break;
        case 0x0609BDEAu:
            EXPECT_EQ(r.field(52), 0u);
            EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 8u) << "step 6 runs whatever the step byte";
            break;
        case 0x0609C058u: EXPECT_EQ(r.cmd(8), 4u); break;
        case 0x0609C3CCu: EXPECT_EQ(r.cmd(7), 3u); break;
        case 0x0609C430u:
            EXPECT_EQ(gt_hex(r.f.get16(TASK + 128)), "0000FFFC");
            EXPECT_EQ(r.f.get8(SLOT7_A + act::CAMERA_MARK), 1u);
            break;
        }
    }
}

}  // namespace
