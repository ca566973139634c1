// The stage's frame hook: the progress steps that open the three scenes, and each scene's commands and
// script steps, frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "guest/st062/st062.h"
#include "st062_rig.h"

namespace {

// Drives the stage's frame hook one call at a time and checks the event record, the actors and the
// recorded calls after each frame. The rig's constructor sets the progress, scene and step bytes,
// and its public fields decide what the stubbed queries answer, so a case holds a step back by
// setting a field or leaving a line in the queue, then lets it go. State carries over between
// calls of run(), while the call list covers one frame only. The scene cases therefore depend on
// the order of their frames.
constexpr uint32_t R = 0x060C3000u;  // the event record
constexpr uint32_t SPAWNED = 0x060C7000u;
constexpr uint32_t PANEL = 0x060C7800u;
// Camera fields are turned into absolute addresses, so the cases can read and write them directly.
constexpr uint32_t LIMIT_L = game::CAMERA + cam::LIMIT_L, LIMIT_R = game::CAMERA + cam::LIMIT_R;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;

// Actors are 0x200 apart, which leaves room for the 440 bytes that actor() clears.
uint32_t actor_at(uint32_t slot) {
    return 0x060C8000u + 0x200 * slot;
}

// The stubs capture this and read the fields when they are called, so changing a field between
// frames changes the next answer. The rig must stay where it was built, as a copy would keep stubs
// that point to the old object.
struct ev_rig {
    guest_fixture f{&st062_module};
    // Sending a line appends it, and nothing takes it out again: the cases clear the queue
    // themselves to show that a line is gone. An empty queue reads as 0.
    std::vector<uint16_t> queue;  // the message queue as its readers see it
    uint32_t busy = 0, others = 0, held = 0, flag = 0, open = 0;
    // Answered for slot 7 only; the other slots report 1. Scene 3's fade-out needs it negative.
    int32_t slot7_result = 1;
    explicit ev_rig(uint8_t progress, uint8_t scene = 0, uint8_t step = 0) {
        st062_runtime(f);
        f.fill(R, R + 240, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put8(R + 10, progress);
        f.put8(R + 11, step);
        f.put8(k0::STORY_EVENT, scene);
        f.put8(k0::STORY_WAVES, 0);
        // Fixed actor k sits in slot k + 1, so the leader, entry 0, is in slot 1 unless a case
        // changes it.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, k + 1);
        f.stub(st062::F_06099C3C, [this](sh2_ctx &c) { c.r[0] = c.r[4] == 7 ? (uint32_t)slot7_result : 1; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue.empty() ? 0 : queue[0]; });
        f.stub(game::F_06064B84, [this](sh2_ctx &c) { queue.push_back((uint16_t)c.r[4]); });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = open; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = others; });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = held; });
        f.stub(game::F_06062428, [this](sh2_ctx &c) { c.r[0] = flag; });
        // The 0x10 spacing gives each slot its own address but no room for a whole actor, so a
        // case should fill in fields of only one spawned record.
        f.stub(game::F_060620F6, [this](sh2_ctx &c) {
            f.put32(k0::STORY_ACTORS + 4 * c.r[5], SPAWNED + 0x10 * c.r[5]);
            c.r[0] = SPAWNED + 0x10 * c.r[5];
        });
        f.stub_ret(game::F_06061B94, PANEL);
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060625CC,
                           game::F_06061C5E, game::F_0606C5F0, game::F_06064BD6, k0::F_060086D4,
                           k0::F_060089BA, k0::F_060087F4, k0::F_06008714, k0::F_060093FA})
            f.stub(a);
    }
    // Replaces whatever the slot held with a cleared actor, so fields set earlier for that slot
    // are lost.
    uint32_t actor(uint32_t s, uint32_t x = 0) {
        const uint32_t a = actor_at(s);
        f.fill(a, a + 440, 0);
        f.put32(k0::STORY_ACTORS + 4 * s, a);
        f.put32(a + act::X, x);
        return a;
    }
    // Clears the recorded calls first, so count() and commands() speak of this frame alone.
    void run() {
        f.calls.clear();
        f.c.r[4] = R;
        f.run(st062::F_06099488);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    uint32_t cmd(uint32_t s) const { return f.get8(R + 12 + s); }
    uint32_t step() const { return f.get8(R + 11); }
    uint32_t timer() const { return f.get32(R + 52); }
    // The command routine's calls as {slot, member}.
    std::vector<std::pair<uint32_t, uint32_t>> commands() const {
        std::vector<std::pair<uint32_t, uint32_t>> v;
        // Also checks that each command call is handed the event record in R5.
        for (const call_rec &c : calls_to(f, st062::F_06099C3C)) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(R));
            v.push_back({c.r[4], c.r[6]});
        }
        return v;
    }
};

// Progress 0 opens scene 1 without waiting for anything, and the hook goes on into the scene's
// step 0 within the same call.
TEST(St062Event, TheFirstCallOpensSceneOneAndRunsItsFirstStep) {
    ev_rig r(0);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.f.get8(R + 10), 1u);
    // The window's target X in 16.16: 0x0200 is 512.
    EXPECT_EQ(gt_hex(r.f.get32(R + 56)), "02000000");
    EXPECT_EQ(r.f.get32(R + 76), 0u);
    for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0}) {
        ASSERT_EQ(r.count(a), 1u) << gt_hex(a);
        EXPECT_EQ(gt_hex(calls_to(r.f, a)[0].r[4]), gt_hex(R));
    }
    // The recorded return address ties the call to one place in the hook.
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606261A)[0].pr), "060994C4");
    EXPECT_EQ(r.count(game::F_060620F6), 4u) << "the wave spawned in the same call";
    EXPECT_EQ(r.step(), 1u);
}

// Progress 1 waits for a section of at least 2, read as a signed byte, with slots 8 to 31 empty.
// Progress 2 waits for slot 7's points to fall to an eighth of their maximum, with the same slots
// empty. Held updates stop both tests.
TEST(St062Event, ProgressOpensScenesTwoAndThree) {
    struct row {
        const char *name;
        uint8_t progress, section;
        uint32_t held, others;
        int16_t points, max;
        uint8_t scene;  // the scene number afterwards
        int16_t after;  // the slot-7 actor's points afterwards
    };
    // The limit is the maximum divided by 8, rounded toward zero: 100 gives 12, so 13 waits and 12
    // passes, and -9 gives -1 where a plain shift would give -2. Points below the limit are raised
    // to it even while other slots are busy, so 5 becomes 12 although no scene opens.
    const row rows[] = {
        {"section 2, slots empty: scene 2", 1, 2, 0, 0, 0, 0, 2, 0},
        {"section 1 waits", 1, 1, 0, 0, 0, 0, 0, 0},
        {"section 0x80 reads negative", 1, 0x80, 0, 0, 0, 0, 0, 0},
        {"an actor in slots 8 to 31", 1, 3, 0, 1, 0, 0, 0, 0},
        {"updates held", 1, 2, 1, 0, 0, 0, 0, 0},
        {"13 of 100 waits", 2, 0, 0, 0, 13, 100, 0, 13},
        {"12 of 100: scene 3", 2, 0, 0, 0, 12, 100, 3, 12},
        {"5 of 100 held at 12, slots busy", 2, 0, 0, 1, 5, 100, 0, 12},
        {"a maximum of -9: the limit -1", 2, 0, 0, 0, -5, -9, 3, -1},
        {"held: not even the limit", 2, 0, 3, 0, 5, 100, 0, 5},
        {"progress 3 tests nothing", 3, 2, 0, 0, 5, 100, 0, 5},
        {"progress 9 tests nothing", 9, 2, 0, 0, 5, 100, 0, 5},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ev_rig r(w.progress);
        r.held = w.held;
        r.others = w.others;
        r.f.put8(k0::STORY_WAVES, w.section);
        const uint32_t a7 = r.actor(7);
        r.f.put16(a7 + act::POINTS, (uint16_t)w.points);
        r.f.put16(a7 + act::POINTS_MAX, (uint16_t)w.max);
        r.f.put8(R + 11, 9);  // no step of the opened scene does anything
        r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.scene);
        EXPECT_EQ((int16_t)r.f.get16(a7 + act::POINTS), w.after);
        // An opened scene leaves its own number as the new progress.
        EXPECT_EQ(r.f.get8(R + 10), w.scene ? w.scene : w.progress);
        EXPECT_EQ(r.count(game::F_060621BC), w.scene ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606261A), w.scene ? 1u : 0u);
        if (w.progress <= 2) {
            EXPECT_EQ(r.count(game::F_06062568), 1u);
        }
        if (w.scene) {
            // The query covers slots 8 to 31, so slot 7 itself does not keep a scene from opening.
            const auto q = calls_to(r.f, game::F_0606352A).at(0);
            EXPECT_EQ(q.r[4], 8u);
            EXPECT_EQ(q.r[5], 31u);
            EXPECT_EQ(r.commands().size(), 7u) << "the opened scene's commands in the same call";
        }
    }
}

// The party's slots 0 to 5 pass their own number as the member, slot 6 is skipped, and the stage's
// actors pass 255. Step 9 keeps the scene's script out of the way, and progress 3 keeps the hook
// from opening another scene.
TEST(St062Event, SceneCommandsBySlotAndMember) {
    const std::vector<std::pair<uint32_t, uint32_t>> party = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    for (uint8_t scene : {1, 2, 3}) {
        SCOPED_TRACE(scene);
        ev_rig r(3, scene, 9);
        r.run();
        auto want = party;
        want.push_back({7, 255});
        if (scene == 1)
            for (uint32_t s = 8; s <= 13; ++s) want.push_back({s, 255});
        EXPECT_EQ(r.commands(), want);
    }
    ev_rig n(3, 0);
    n.run();
    EXPECT_TRUE(n.commands().empty());
}

TEST(St062Event, SceneOneWave) {
    for (uint32_t flag : {0u, 1u}) {
        SCOPED_TRACE(flag);
        ev_rig r(3, 1, 0);
        r.flag = flag;
        // Filled so that a spawn field the step fails to write shows up as 0xEE instead of a
        // plausible 0.
        r.f.fill(game::SPAWN, game::SPAWN + 24, 0xEE);
        std::vector<uint32_t> levels;
        // Replaces the rig's spawn because the parameter block is reused for each actor: its
        // values have to be read during the call.
        r.f.stub(game::F_060620F6, [&](sh2_ctx &c) {
            // Packs the level into the low byte and the sub-task above it: level 20 with sub-task
            // 8 gives 20 + 8 * 256 = 2068. The first actor's plain 30 therefore also proves
            // sub-task 0.
            levels.push_back(r.f.get8(game::SPAWN + 6) | r.f.get16(game::SPAWN + 8) << 8);
            c.r[0] = SPAWNED + 0x10 * c.r[5];
        });
        r.run();
        struct spawn {
            uint32_t kind, slot, x, z;
        };
        std::vector<spawn> want = {{14, 7, 0x05000000, 0x00600000},
                                   {15, 8, 0x04C00000, 0},
                                   {15, 9, 0x04800000, 0x00600000},
                                   {15, 10, 0x04C00000, 0x00C00000}};
        // With the flag set, three more of kind 15 appear at X 128 and depths 0, 96 and 192, which
        // makes seven spawns instead of four.
        if (flag)
            for (uint32_t k = 0; k < 3; ++k) want.push_back({15, 11 + k, 0x00800000, 0x00600000 * k});
        const auto got = calls_to(r.f, game::F_060620F6);
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].r[4], want[i].kind);
            EXPECT_EQ(got[i].r[5], want[i].slot);
            EXPECT_EQ(gt_hex(got[i].r[6]), gt_hex(want[i].x));
            EXPECT_EQ(gt_hex(got[i].r[7]), gt_hex(want[i].z));
            EXPECT_EQ(levels[i], i == 0 ? 30u : 20u | 8u << 8)
                << "level and sub-task of slot " << want[i].slot;
        }
        EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
        const auto panels = calls_to(r.f, game::F_06061B94);
        // One panel fewer than spawns: the first actor, slot 7, gets none.
        ASSERT_EQ(panels.size(), want.size() - 1);
        for (size_t i = 0; i < panels.size(); ++i)
            EXPECT_EQ(gt_hex(panels[i].r[4]), gt_hex(SPAWNED + 0x10 * want[i + 1].slot));
        EXPECT_EQ(calls_to(r.f, game::F_06062428).at(0).r[4], 0x00040004u);
        for (uint32_t s : {7u, 8u, 9u, 10u}) EXPECT_EQ(r.cmd(s), 5u);
        EXPECT_EQ(r.step(), 1u);
    }
}

// Follows scene 1 from step 1 to its end: slot 7 arrives, the screen fades out, the music changes,
// the screen fades in, and the scene waits for slot 7's command before closing.
TEST(St062Event, SceneOneApproachFadeMusicAndEnd) {
    ev_rig r(3, 1, 1);
    r.flag = 1;
    // One fraction unit past 768, to show that the comparison uses the full 16.16 value and not
    // the whole pixel.
    const uint32_t a7 = r.actor(7, 0x03000001);
    // These are the extra actors of the flagged wave. They start at the same X so that the spread
    // given to them on arrival can be seen.
    for (uint32_t s : {11u, 12u, 13u}) r.actor(s, 0x00800000);
    r.f.put32(R + 56, 0x02000000);
    r.run();
    EXPECT_EQ(r.step(), 1u) << "X just past 768 waits";
    r.f.put32(a7 + act::X, 0x03000000);
    r.run();
    EXPECT_EQ(r.step(), 2u);
    EXPECT_EQ(gt_hex(r.f.get32(R + 56)), "01800000");
    for (uint32_t s : {10u, 9u, 8u, 7u}) EXPECT_EQ(r.cmd(s), 1u);
    for (uint32_t s : {13u, 12u, 11u}) EXPECT_EQ(r.cmd(s), 6u);
    for (uint32_t s : {2u, 1u, 0u}) EXPECT_EQ(r.cmd(s), 4u);
    EXPECT_EQ(r.queue, std::vector<uint16_t>{1});
    EXPECT_EQ(r.timer(), 112u);
    // Slot 11 stays at 128 while 12 and 13 move 32 to either side, to 160 and 96.
    EXPECT_EQ(gt_hex(r.f.get32(actor_at(11) + act::X)), "00800000");
    EXPECT_EQ(gt_hex(r.f.get32(actor_at(12) + act::X)), "00A00000");
    EXPECT_EQ(gt_hex(r.f.get32(actor_at(13) + act::X)), "00600000");
    // The fade-out waits for the queue, then takes 112 frames.
    r.run();
    EXPECT_EQ(r.count(k0::F_060086D4), 0u);
    r.queue.clear();
    std::vector<uint32_t> levels;
    int frames = 0;
    // The bound of 200 ends the loop if the step never advances; the frame count below then fails.
    while (r.step() == 2 && frames < 200) {
        r.run();
        ++frames;
        for (const call_rec &c : calls_to(r.f, k0::F_060086D4)) {
            EXPECT_EQ(c.r[4], c.r[5]);
            levels.push_back(c.r[4]);
        }
    }
    // The level is the timer divided by 16, taken before the timer drops: 112 gives 7, 111 gives
    // 6, and 15 down to 1 give the fifteen zeros.
    EXPECT_EQ(frames, 112);
    ASSERT_EQ(levels.size(), 112u);
    EXPECT_EQ(levels.front(), 7u);
    EXPECT_EQ(levels[1], 6u);
    EXPECT_EQ(levels.back(), 0u);
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 0u), 15);
    EXPECT_EQ(r.count(k0::F_060089BA), 1u);
    EXPECT_EQ(r.queue, std::vector<uint16_t>{2});
    EXPECT_EQ(r.cmd(7), 9u);
    // New music once line 2 is gone.
    r.run();
    EXPECT_EQ(r.step(), 3u);
    r.queue.clear();
    // An action other than 16, so the change below can only come from the step.
    r.f.put8(a7 + act::ACTION, 9);
    r.run();
    EXPECT_EQ(r.step(), 4u);
    EXPECT_EQ(r.f.get8(a7 + act::ACTION), 16u);
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606C5F0).at(0).r[4]), gt_hex(a7));
    const auto track = calls_to(r.f, k0::F_060087F4).at(0);
    EXPECT_EQ(track.r[4], 7u);
    EXPECT_EQ(track.r[5], 15u);
    EXPECT_EQ(track.r[6], 0x44Cu);
    EXPECT_EQ(r.timer(), 0u);
    EXPECT_EQ(r.cmd(7), 7u);
    // The fade-in: 0 to 6, sixteen frames each, then the wait for slot 7's command 1.
    levels.clear();
    // The timer now counts up from 0 and the level is again a sixteenth of it, so frame 96 is the
    // first at level 6.
    for (int k = 0; k < 112; ++k) {
        r.run();
        for (const call_rec &c : calls_to(r.f, k0::F_060086D4)) levels.push_back(c.r[4]);
    }
    ASSERT_EQ(levels.size(), 112u);
    EXPECT_EQ(levels[0], 0u);
    EXPECT_EQ(levels[96], 6u);
    EXPECT_EQ(levels.back(), 6u);
    r.run();
    // The finished fade makes no more calls, though the step has not moved on.
    EXPECT_EQ(r.count(k0::F_060086D4), 0u);
    EXPECT_EQ(r.step(), 4u) << "waits for slot 7's command";
    // Written by hand: the command routine is stubbed, so no command changes by itself in this
    // rig.
    r.f.put8(R + 12 + 7, 1);
    // Nonzero values, so that the clearing done at the end of the scene is visible.
    r.f.put8(a7 + act::PANEL, 5);
    r.f.put8(a7 + act::BOX_MASK, 5);
    r.run();
    EXPECT_EQ(r.step(), 5u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(r.f.get8(k0::STORY_WAVES), 0xFFu);
    EXPECT_EQ(r.count(game::F_060625CC), 1u);
    const auto sub = calls_to(r.f, game::F_06061C5E).at(0);
    EXPECT_EQ(gt_hex(sub.r[4]), gt_hex(a7));
    EXPECT_EQ(sub.r[5], 49u);
    EXPECT_EQ(r.f.get8(a7 + act::PANEL), 0u);
    EXPECT_EQ(r.f.get8(a7 + act::BOX_MASK), 0u);
    EXPECT_EQ(r.f.get8(a7 + act::SIDE), 0xFFu);
    EXPECT_EQ(r.f.get8(a7 + act::SAVED_SIDE), 0xFFu);
    EXPECT_EQ(r.f.get8(a7 + act::BOUNDS_OFF), 1u);
    // Scene 0 runs no commands, and progress 3 opens nothing, although the section byte now holds
    // 0xFF.
    r.run();
    EXPECT_TRUE(r.commands().empty()) << "the scene is over";
}

// Step 0 waits for the fixed actors. Step 1 then waits for the window, the fixed actors and the
// queue, in that order, before it hands slot 7 over and closes the scene.
TEST(St062Event, SceneTwo) {
    ev_rig r(2, 2, 0);
    const uint32_t a7 = r.actor(7, 0x03000000);
    // Entry 7 of the sub-task table, at 4 * 7 = 28; this is the record that step 0 passes to
    // F_060093FA.
    r.f.put32(k0::STORY_SUBTASKS + 28, 0x060C9000);
    r.f.put16(a7 + act::POINTS_MAX, 100);
    // Full points stay above the limit of 12 that would open scene 3 at progress 2.
    r.f.put16(a7 + act::POINTS, 100);
    r.busy = 1;
    r.run();
    EXPECT_EQ(r.step(), 0u) << "waits while a fixed actor is busy";
    r.busy = 0;
    r.run();
    EXPECT_EQ(r.step(), 1u);
    EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_060093FA).at(0).r[4]), "060C9000");
    for (uint32_t s : {2u, 1u, 0u}) EXPECT_EQ(r.cmd(s), 8u);
    EXPECT_EQ(r.queue, std::vector<uint16_t>{3});
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "70000000");
    EXPECT_EQ(gt_hex(r.f.get32(R + 56)), "02A00000");
    EXPECT_EQ(r.f.get32(R + 76), 0u);
    // The window still moving: the later tests are not made.
    r.queue.clear();
    // One pixel past the target of 672. The two counts of 0 below show that the queries behind
    // this wait are not even called.
    r.f.put32(R + 68, 0x02A10000);
    r.run();
    EXPECT_EQ(r.step(), 1u);
    EXPECT_EQ(r.count(game::F_060624B0), 0u);
    EXPECT_EQ(r.count(game::F_06064C34), 0u);
    r.f.put32(R + 68, 0x02A00000);
    r.busy = 1;
    r.run();
    EXPECT_EQ(r.step(), 1u) << "a fixed actor busy";
    r.busy = 0;
    // The window and the fixed actors are ready now, so only the queued line can hold the step.
    r.queue = {6};
    r.run();
    EXPECT_EQ(r.step(), 1u) << "a line pending";
    r.queue.clear();
    // The byte is copied whole to both side fields, top bit included.
    r.f.put8(game::SIDE_TABLE + 1, 0x83);
    r.f.put8(a7 + act::LIMITS, 3);
    r.f.put8(a7 + act::BOUNDS_OFF, 3);
    // Only the two lowest bits are cleared: 0x1237 becomes 0x1234.
    r.f.put16(PANEL + 128, 0x1237);
    r.run();
    EXPECT_EQ(r.step(), 2u);
    EXPECT_EQ(r.f.get8(a7 + act::CAMERA_MARK), 1u);
    EXPECT_EQ(r.f.get8(a7 + act::LIMITS), 0u);
    EXPECT_EQ(r.f.get8(a7 + act::BOUNDS_OFF), 0u);
    EXPECT_EQ(r.f.get8(a7 + act::SIDE), 0x83u);
    EXPECT_EQ(r.f.get8(a7 + act::SAVED_SIDE), 0x83u);
    EXPECT_EQ(r.f.get8(a7 + act::BOX_MASK), 0xFFu);
    EXPECT_EQ(r.f.get16(PANEL + 128), 0x1234u);
    const auto sub = calls_to(r.f, game::F_06061C5E).at(0);
    EXPECT_EQ(gt_hex(sub.r[4]), gt_hex(a7));
    EXPECT_EQ(sub.r[5], 37u);
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(r.f.get8(k0::STORY_WAVES), 0xFFu);
    EXPECT_EQ(r.count(game::F_060625CC), 1u);
}

// Runs scene 3 through its seven steps in one rig, then checks the closing step in new rigs, one
// for each difficulty.
TEST(St062Event, SceneThree) {
    ev_rig r(3, 3, 0);
    const uint32_t a7 = r.actor(7, 0x04000000);
    // Moves the leader from slot 1, so that code using a fixed slot number instead of the table
    // would fail here.
    r.f.put32(game::FIXED_SLOTS, 4);  // the leader in slot 4
    r.f.put8(a7 + act::ACTION, 22);
    // A nonzero left limit shows that the waiting frames leave it alone and that the step clears
    // it when it passes.
    r.f.put32(LIMIT_L, 0x00100000);
    r.run();
    EXPECT_EQ(r.step(), 0u) << "waits for slot 7 to stand";
    r.f.put8(a7 + act::ACTION, 16);
    r.busy = 1;
    r.run();
    EXPECT_EQ(r.step(), 0u) << "waits while a fixed actor is busy";
    EXPECT_EQ(r.f.get32(LIMIT_L), 0x00100000u);
    r.busy = 0;
    r.run();
    EXPECT_EQ(r.step(), 1u);
    EXPECT_EQ(r.f.get32(LIMIT_L), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(LIMIT_R)), "70000000");
    EXPECT_EQ(gt_hex(r.f.get32(R + 56)), "04000000");
    for (uint32_t s : {7u, 2u, 1u, 4u, 0u}) EXPECT_EQ(r.cmd(s), 8u) << s;
    EXPECT_EQ(r.queue, std::vector<uint16_t>{4});
    // The leader missing: spawned back left of the screen.
    r.f.put32(EDGE_L, 0x01000000);
    r.run();
    EXPECT_EQ(r.step(), 1u) << "line 4 pending";
    r.queue.clear();
    r.run();
    EXPECT_EQ(r.step(), 2u);
    const auto spawn = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(spawn.size(), 1u);
    EXPECT_EQ(spawn[0].r[4], 1u);
    EXPECT_EQ(spawn[0].r[5], 4u);
    EXPECT_EQ(gt_hex(spawn[0].r[6]), "FF800000");
    EXPECT_EQ(gt_hex(spawn[0].r[7]), "00600000");
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 30u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 2u);
    // Slot 4's spawned record is at SPAWNED + 4 * 0x10. Its X is set here because the spawn stub
    // stores no position, and step 2 copies it to R + 108.
    r.f.put32(SPAWNED + 0x40 + act::X, 0x00A00000);
    r.run();
    EXPECT_EQ(r.step(), 3u);
    EXPECT_EQ(gt_hex(r.f.get32(R + 108)), "00A00000");
    EXPECT_EQ(r.cmd(7), 2u);
    for (uint32_t s : {2u, 1u, 4u}) EXPECT_EQ(r.cmd(s), 10u);
    r.run();
    EXPECT_EQ(r.step(), 4u);
    // The copied X lasts for one frame only: step 3 clears it again.
    EXPECT_EQ(r.f.get32(R + 108), 0u);
    EXPECT_EQ(r.cmd(7), 12u);
    EXPECT_EQ(r.timer(), 112u);
    // The fade-out only on frames slot 7's command reports a negative result.
    r.run();
    EXPECT_EQ(r.count(k0::F_060086D4), 0u);
    // A frame without the negative result costs no time: the timer holds at 112 and does not run
    // on unseen.
    EXPECT_EQ(r.timer(), 112u);
    r.slot7_result = -1;
    std::vector<uint32_t> levels;
    for (int k = 0; k < 112; ++k) {
        r.run();
        for (const call_rec &c : calls_to(r.f, k0::F_060086D4)) levels.push_back(c.r[4]);
    }
    ASSERT_EQ(levels.size(), 112u);
    EXPECT_EQ(levels.front(), 7u);
    EXPECT_EQ(levels[112 - 15], 0u) << "level 0 first at timer 15";
    EXPECT_EQ(r.step(), 5u);
    for (uint32_t s : {2u, 1u, 4u}) EXPECT_EQ(r.cmd(s), 11u);
    // Track 6 on the step's first frame; 48 frames of an empty queue, then line 6.
    r.queue = {9};
    r.run();
    const auto track = calls_to(r.f, k0::F_06008714);
    ASSERT_EQ(track.size(), 1u);
    EXPECT_EQ(track[0].r[4], 6u);
    EXPECT_EQ(track[0].r[5], 15u);
    EXPECT_EQ(r.timer(), 48u) << "a pending line holds the count";
    r.queue.clear();
    for (int k = 0; k < 48; ++k) r.run();
    EXPECT_EQ(r.step(), 6u);
    EXPECT_EQ(r.count(k0::F_06008714), 0u);
    const auto line = calls_to(r.f, game::F_06064BD6).at(0);
    EXPECT_EQ(line.r[4], 6u);
    EXPECT_EQ(line.r[5], 24u);
    EXPECT_EQ(r.timer(), 32u);
    // 32 frames with no line open, then the end bytes.
    for (uint8_t difficulty : {0, 1}) {
        SCOPED_TRACE(difficulty);
        // Starts straight at step 6, with the timer that step 5 would have left.
        ev_rig e(3, 3, 6);
        e.f.put32(R + 52, 32);
        e.f.put8(k0::DIFFICULTY, difficulty);
        e.f.put8(k0::STORY_MARK_E0, 0);
        e.open = 0x8006;
        e.run();
        EXPECT_EQ(e.timer(), 32u);
        // Bit 16 lies outside the tested half, so this reads as no open line, where 0x8006 held
        // the timer.
        e.open = 0x10000;  // only the low 16 bits count
        for (int k = 0; k < 32; ++k) e.run();
        EXPECT_EQ(e.step(), 7u);
        EXPECT_EQ(e.f.get8(k0::STORY_END), 0xFFu);
        // The end byte is set for both difficulties, but this mark only for a nonzero one.
        EXPECT_EQ(e.f.get8(k0::STORY_MARK_E0), difficulty ? 1u : 0u);
        e.run();
        EXPECT_EQ(e.commands().size(), 7u) << "step 7: the commands only";
    }
}

// With the leader already in slot 1 and no line queued, step 1 moves on in a single frame and
// spawns nobody.
TEST(St062Event, SceneThreeLeaderPresentIsNotRespawned) {
    ev_rig r(3, 3, 1);
    r.actor(1);
    r.run();
    EXPECT_EQ(r.step(), 2u);
    EXPECT_EQ(r.count(game::F_060620F6), 0u);
}

}  // namespace
