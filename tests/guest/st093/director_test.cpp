// The event director: the start, the wait for scene 8, the three steps after scene 8's choice (the
// upkeep of character 1 and the closing trigger), the scene dispatch and the opening scene's phases.
// The script step and GAME.BIN's services are stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the director for single frames on hand-made records and checks the bytes it writes and the
// calls it makes. A director_rig lays out the event record, two actors and the lookup tables, then
// a test adjusts fields, calls run() and reads the result back. The step at D + 10, the phase at D
// + 11 and the scene number in STORY_EVENT select the code that runs. The stubs log into the rig's
// vectors and read its busy and queue_head words, so those must be set before run().
constexpr uint32_t D = 0x060C4000u;  // the event record
// The blocks lie 0x200 apart, and the 440 bytes (0x1B8) cleared for each actor stay below the next
// block.
constexpr uint32_t C1 = 0x060C1000u, S8 = 0x060C1200u, PANEL = 0x060C1400u, FX = 0x060C1600u;
// One slot number indexes the actor, sub-task and panel tables as longs (3 * 4 = +12), and the
// party bytes and the record's bytes from D + 12 directly. It differs from the character number 1,
// so a lookup that mixed up the two would read another entry.
constexpr uint32_t C1_SLOT = 3;  // the actor-table slot of character 1
constexpr uint32_t REG_0EC = 0x060288F4u, REG_100 = 0x06028908u;
constexpr uint32_t HOOK = 0x060994E4u;  // the director, the frame hook

// The stubs capture this, so a rig has to stay where it was built: a copy's stubs would still
// write to the first object's vectors.
struct director_rig {
    guest_fixture f{&st093_module};
    // slots and numbers hold R4 and R6 of each script step call and match by index; order holds
    // the addresses of the logged services in call order.
    std::vector<uint32_t> slots, numbers, order;
    // Read by the stubs when the guest calls them, not when the rig is built, so a test can change
    // them after construction.
    uint32_t busy = 0, queue_head = 0;
    director_rig(uint8_t step, uint8_t scene, uint8_t phase) {
        f.fill(D, D + 160, 0);
        f.put8(D + 10, step);
        f.put8(D + 11, phase);
        f.put8(k0::STORY_EVENT, scene);
        for (uint32_t t : {k0::STORY_ACTORS, k0::STORY_SUBTASKS, k0::STORY_PANEL_TABLE})
            f.fill(t, t + 128, 0);
        f.fill(k0::STORY_PARTY, k0::STORY_PARTY + 32, 0);
        for (uint32_t a : {C1, S8}) f.fill(a, a + 440, 0);
        f.fill(PANEL, PANEL + 16, 0);
        f.fill(FX, FX + 16, 0);
        f.put32(game::DISPLAY_EFFECT_PTR, FX);
        // With the loop below, the fixed slots become 3, 4, 5, 6 and 7, which is the run of slots
        // that follows slot 0 in the expected script passes.
        f.put32(game::FIXED_SLOTS, C1_SLOT);
        for (uint32_t k = 1; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, C1_SLOT + k);
        f.put32(k0::STORY_ACTORS + 4 * C1_SLOT, C1);
        // Byte 32 of a table of longs is slot 8.
        f.put32(k0::STORY_ACTORS + 32, S8);
        f.put32(k0::STORY_PANEL_TABLE + 4 * C1_SLOT, PANEL);
        f.put32(game::CAMERA + cam::EDGE_R, 0x00800000u);
        // Default stubs that only log their address. The ones set again below replace these, so a
        // new stub must push its address itself if the call is to appear in order; the busy polls
        // do not.
        for (uint32_t a : {game::F_06062568, game::F_060621BC, game::F_0606261A, game::F_060626F0,
                           game::F_0606C5F0, game::F_06061C5E, game::F_060620F6, game::F_06064B84,
                           k0::F_060086D4, k0::F_060089BA, k0::F_06008714})
            f.stub(a, [this, a](sh2_ctx &) { order.push_back(a); });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue_head; });
        // The reset clears the camera list and the target spread, the framing sets the spread and target.
        f.stub(game::F_060621BC, [this](sh2_ctx &c) {
            // Clears the eight bytes at +36 to +43 and the long at +76, and leaves +44 alone. A
            // test that finds the list intact after the reset has therefore seen the director put
            // it back.
            order.push_back(game::F_060621BC);
            for (uint32_t k = 36; k < 44; ++k) f.put8(c.r[4] + k, 0);
            f.put32(c.r[4] + 76, 0);
        });
        f.stub(game::F_0606261A, [this](sh2_ctx &c) {
            order.push_back(game::F_0606261A);
            // Marker values that tell whether the director keeps the framing's result or writes
            // over it: the first call ends with 0F000000 at +56, the move to scene 8 with
            // 00777777.
            f.put32(c.r[4] + 56, 0x00777777u);
            f.put32(c.r[4] + 76, 0x00555555u);
        });
        // Stands in for the script step: each call must receive the event record in R5, and gets 1
        // back in R0 whatever the slot.
        f.stub(st093::F_0609C0A6, [this](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(D));
            slots.push_back(c.r[4]);
            numbers.push_back(c.r[6]);
            c.r[0] = 1;
        });
    }
    // One call of the hook is one frame, with the record passed in R4.
    void run() {
        f.c.r[4] = D;
        f.run(HOOK);
    }
    // Gives the full call records for one address, in call order, for checks on argument
    // registers; order keeps addresses only.
    std::vector<call_rec> calls(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &k : f.calls)
            if (k.addr == a) v.push_back(k);
        return v;
    }
};

// One call takes the record from step 0 to step 1 and also runs the opening's phase 0, so the
// phase byte already reads 1. The values at +56 and +76 differ from the framing stub's markers, so
// the director stores them after the framing.
TEST(St093Director, FirstCallStartsSceneOneAndRunsItsFirstPhase) {
    director_rig r(0, 0, 0);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.f.get8(D + 10), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(D + 56)), "0F000000");
    EXPECT_EQ(r.f.get32(D + 76), 0u);
    // Guards the begin() + 3 below. Only the first three entries are compared, because the
    // opening's own calls follow them in the log.
    ASSERT_GE(r.order.size(), 3u);
    EXPECT_EQ(std::vector<uint32_t>(r.order.begin(), r.order.begin() + 3),
              (std::vector<uint32_t>{game::F_060621BC, game::F_0606261A, game::F_060626F0}));
    // The opening's script pass and phase 0: slot 7's actor; character 1 is present.
    EXPECT_EQ(r.slots, (std::vector<uint32_t>{0, 3, 4, 5, 6, 7, 8, 7}));
    // Slot 7 appears twice: as the fifth fixed slot with number 5 (3 + 4 = 7), and again by itself
    // with 255.
    EXPECT_EQ(r.numbers, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 255, 255}));
    auto spawns = r.calls(game::F_060620F6);
    // Character 1 is in the actor table here, so slot 7's actor is the only spawn;
    // OpeningSpawnsAMissingCharacterOne covers the case with two.
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].r[4], 10u);
    EXPECT_EQ(spawns[0].r[5], 7u);
    // The record has one byte per slot from +12, so slot 7's is at +19 and slot 8's at +20.
    for (uint32_t s : {7u, 2u, 1u, C1_SLOT, 0u}) EXPECT_EQ(r.f.get8(D + 12 + s), 3u) << s;
    EXPECT_EQ(r.f.get8(D + 11), 1u);
}

// Both runs start in step 1. The first uses phase 6, which does nothing, so the step stays at 1
// and no reset is logged.
TEST(St093Director, WaitForSceneEight) {
    {
        // Scene 1 still running: only its frame.
        director_rig r(1, 1, 6);
        r.run();
        EXPECT_EQ(r.f.get8(D + 10), 1u);
        EXPECT_TRUE(r.calls(game::F_060621BC).empty());
    }
    // Scene 8: the list and the target spread kept across the reset, then scene 8's script pass.
    director_rig r(1, 8, 31);
    // Nonzero bytes 1 to 8, so a list left cleared by the reset stub would fail the check.
    for (uint32_t k = 0; k < 8; ++k) r.f.put8(D + 36 + k, (uint8_t)(k + 1));
    r.f.put32(D + 76, 0x00123456u);
    // No stub touches +44, so the zero expected after the run is the director's own store.
    r.f.put32(D + 44, 1);
    r.run();
    EXPECT_EQ(r.order, (std::vector<uint32_t>{game::F_060621BC, game::F_0606261A, game::F_060626F0}));
    for (uint32_t k = 0; k < 8; ++k) EXPECT_EQ(r.f.get8(D + 36 + k), k + 1);
    // The framing stub left 00555555 here, so the old spread has to be put back after the framing
    // and not just after the reset.
    EXPECT_EQ(gt_hex(r.f.get32(D + 76)), "00123456");
    EXPECT_EQ(gt_hex(r.f.get32(D + 56)), "00777777");
    EXPECT_EQ(r.f.get32(D + 44), 0u);
    EXPECT_EQ(r.f.get8(D + 10), 5u);
    EXPECT_EQ(r.slots, (std::vector<uint32_t>{0, 3, 4, 5, 6, 7, 7, 8, 12, 11, 10, 9}));
    EXPECT_EQ(r.numbers, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 255}));
}

// Every scene but 8 goes through the closing scenes' tests: scene 14's frame runs its script pass of ten
// slots; a scene this area lacks runs nothing.
TEST(St093Director, SceneFourteenAndScenesThisAreaLacks) {
    struct row {
        uint8_t scene;
        std::vector<uint32_t> slots;
    } rows[] = {{14, {0, 3, 4, 5, 6, 7, 8, 12, 11, 10}}, {2, {}}, {0, {}}};
    // Step 5 is where both the wait for scene 8 and the closing trigger leave the director. An
    // empty list means the script step was not called at all.
    for (const row &k : rows) {
        SCOPED_TRACE((int)k.scene);
        director_rig r(5, k.scene, 9);
        r.run();
        EXPECT_EQ(r.slots, k.slots);
    }
}

// One frame in step 2, 3 or 4: the starting state first, then what must hold after the call.
// revived expects all four value pairs of character 1 restored, kept only the pair at 242.
struct step_case {
    const char *name;
    uint8_t step;
    uint32_t busy, subtask;
    bool out;
    uint8_t s8_action;
    uint8_t scene;       // the scene number after the call (0 = none started)
    uint32_t countdown;  // +52 after the call (77 = untouched)
    bool revived, kept;
};

TEST(St093Director, StepsAfterSceneEight) {
    // The busy row has both the player out and slot 8 in action 114, yet nothing happens, so busy
    // holds back the revival and the trigger alike. Action 113 is one short of the trigger. Steps
    // 2, 3 and 4 start scenes 13, 14 and 15.
    const step_case rows[] = {
        {"a scene or the hold running", 2, 1, 0, true, 114, 0, 77, false, false},
        {"sub-task present: vitality kept", 3, 0, 0x1234, true, 0, 0, 77, false, true},
        {"player out: revived", 2, 0, 0, true, 0, 0, 77, true, false},
        {"player in: nothing", 4, 0, 0, false, 113, 0, 77, false, false},
        {"step 2's trigger, scene 13's first level step", 2, 0, 0, false, 114, 13, 111, false, false},
        {"step 3 revives and triggers, scene 14's first level step", 3, 0, 0, true, 114, 14, 111, true,
         false},
        {"step 4's trigger keeps the countdown", 4, 0, 0, false, 114, 15, 77, false, false},
    };
    for (const step_case &k : rows) {
        SCOPED_TRACE(k.name);
        director_rig r(k.step, 0, 0);
        r.busy = k.busy;
        r.f.put32(D + 52, 77);
        r.f.put32(k0::STORY_SUBTASKS + 4 * C1_SLOT, k.subtask);
        if (k.out) r.f.put8(k0::STORY_PARTY + C1_SLOT, 0x80);
        r.f.put8(S8 + act::ACTION, k.s8_action);
        // Each pair is a destination and its source. The sources differ, 100 plus the
        // destination's offset, so a copy from the wrong partner shows: +160 goes from 1 to 260,
        // and +242 from 1 to 342.
        const uint16_t pairs[][2] = {{160, 162}, {242, 244}, {246, 248}, {250, 252}};
        for (auto &p : pairs) r.f.put16(C1 + p[0], 1), r.f.put16(C1 + p[1], (uint16_t)(100 + p[0]));
        r.f.put8(C1 + act::BOUNDS_OFF, 0);
        r.run();
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), k.scene);
        EXPECT_EQ(r.f.get32(D + 52), k.countdown);
        // Starting a scene moves the director to step 5; otherwise it stays in the step it was in,
        // even after a revival.
        EXPECT_EQ(r.f.get8(D + 10), k.scene ? 5u : k.step);
        for (auto &p : pairs) {
            bool set = k.revived || (k.kept && p[0] == 242);
            EXPECT_EQ(r.f.get16(C1 + p[0]), set ? 100u + p[0] : 1u) << p[0];
        }
        EXPECT_EQ(r.f.get8(C1 + act::BOUNDS_OFF), k.revived ? 1u : 0u);
        EXPECT_EQ(r.f.get16(PANEL + 2), k.revived ? 2u : 0u);
        auto spawn = r.calls(game::F_06061C5E);
        // The count is asserted first because spawn[0] is read below.
        ASSERT_EQ(spawn.size(), k.revived ? 1u : 0u);
        if (k.revived) {
            EXPECT_EQ(spawn[0].r[5], 2u);
            EXPECT_EQ(r.f.get8(C1 + act::ACTION), 105u);
            EXPECT_EQ(r.f.get8(C1 + act::MOTION), 9u);
        }
        if (k.scene) {
            // The trigger's action 114 is replaced in the same call that starts the scene, and the
            // record is reset once.
            EXPECT_EQ(r.f.get8(S8 + act::ACTION), 101u);
            EXPECT_EQ(r.f.get16(S8 + act::POINTS), 0xFFFFu);
            EXPECT_EQ(r.f.get8(S8 + act::MOTION), 1u);
            EXPECT_EQ(r.calls(game::F_060621BC).size(), 1u);
        }
    }
}

// Character 1's slot empty in the revival: the stores go to the ROM as the guest's do; no call is made
// for the missing actor.
TEST(St093Director, RevivalWithoutTheActor) {
    director_rig r(2, 0, 0);
    r.f.put32(k0::STORY_ACTORS + 4 * C1_SLOT, 0);
    r.f.put8(k0::STORY_PARTY + C1_SLOT, 0x80);
    r.run();
    EXPECT_TRUE(r.calls(game::F_0606C5F0).empty());
    EXPECT_TRUE(r.calls(game::F_06061C5E).empty());
    // The panel is found by slot through its own table, so it is marked even with no actor there.
    EXPECT_EQ(r.f.get16(PANEL + 2), 2u);
}

// One row is one frame of the opening: the inputs go to +52, +48, the two stub words and the
// effect block's word at +12. check is a plain function pointer, so its lambdas cannot capture and
// get all they need from the rig.
struct phase_case {
    const char *name;
    uint8_t phase;
    uint32_t countdown, second, busy, queue_head, ramp;
    uint8_t next_phase;
    uint32_t next_countdown;
    void (*check)(director_rig &);
};

// The long at +52 counts up in phase 1 (50 to 51) and is held at 112 until the ramp word is 0,
// then restarts at 48. Phases 2, 4 and 5 count it down, and a value of 1 is the last frame of the
// phase.
TEST(St093Director, OpeningPhases) {
    const phase_case rows[] = {
        {"music up", 1, 50, 0, 0, 0, 0, 1, 51,
         [](director_rig &r) {
             auto lv = r.calls(k0::F_060086D4);
             ASSERT_EQ(lv.size(), 1u);
             EXPECT_EQ(lv[0].r[4], 3u);
             EXPECT_EQ(lv[0].r[5], 3u);
         }},
        {"music up, the ramp still running", 1, 112, 0, 0, 0, 5, 1, 112,
         [](director_rig &r) { EXPECT_TRUE(r.calls(k0::F_060086D4).empty()); }},
        {"the walk to the spots", 1, 112, 0, 0, 0, 0, 2, 48,
         [](director_rig &r) {
             // The four party slots change to 4, while slot 7's byte at +19 stays 0.
             for (uint32_t s : {2u, 1u, C1_SLOT, 0u}) EXPECT_EQ(r.f.get8(D + 12 + s), 4u) << s;
             EXPECT_EQ(r.f.get8(D + 19), 0u);
         }},
        {"the party busy", 2, 1, 0, 1, 0, 0, 2, 1,
         [](director_rig &r) { EXPECT_TRUE(r.calls(game::F_06064B84).empty()); }},
        {"messages 40 and 41", 2, 1, 0, 0, 0, 0, 3, 0,
         [](director_rig &r) {
             auto m = r.calls(game::F_06064B84);
             ASSERT_EQ(m.size(), 2u);
             EXPECT_EQ(m[0].r[4], 40u);
             EXPECT_EQ(m[1].r[4], 41u);
         }},
        {"a message still showing", 3, 9, 0, 0, 0x10000005u, 0, 3, 9,
         [](director_rig &r) { EXPECT_TRUE(r.calls(game::F_060620F6).empty()); }},
        {"slot 8 brought in", 3, 9, 0, 0, 0x10000u, 0, 4, 256,
         [](director_rig &r) {
             // The queue head 00010000 is nonzero and still lets the phase go on, while 10000005
             // in the row before holds it.
             auto s = r.calls(game::F_060620F6);
             ASSERT_EQ(s.size(), 1u);
             EXPECT_EQ(s[0].r[4], 8u);
             EXPECT_EQ(s[0].r[5], 8u);
             EXPECT_EQ(gt_hex(s[0].r[6]), "01800000");
             EXPECT_EQ(r.f.get8(game::SPAWN + 5), 24u);
             EXPECT_EQ(r.f.get16(game::SPAWN + 8), 24u);
             EXPECT_EQ(r.f.get8(D + 20), 3u);
             for (uint32_t s : {7u, 2u, 1u, C1_SLOT, 0u}) EXPECT_EQ(r.f.get8(D + 12 + s), 8u) << s;
             // From FFFF only bit 8 is cleared; phase 5 starts from 0 and sets the same bit.
             EXPECT_EQ(gt_hex(r.f.get16(REG_0EC)), "0000FEFF");
             // The high byte keeps the FF it started with, and only the low byte takes the new
             // value.
             EXPECT_EQ(gt_hex(r.f.get16(REG_100)), "0000FF1F");
             EXPECT_EQ(r.f.get32(D + 112), 256u);
             EXPECT_EQ(r.f.get32(D + 48), 112u);
             EXPECT_EQ(gt_hex(r.f.get32(D + 72)), "00400000");
             EXPECT_EQ(gt_hex(r.f.get32(D + 76)), "00A00000");
         }},
        {"the music's last step and the pause", 4, 200, 1, 0, 0, 0, 4, 199,
         [](director_rig &r) {
             // The second counter at +48 is 1 here, so this is its last frame and both calls are
             // made. In the next row it is 0 and nothing is logged.
             EXPECT_EQ(r.order, (std::vector<uint32_t>{k0::F_060086D4, k0::F_060089BA}));
             EXPECT_EQ(r.f.get8(D + 20), 5u);
             EXPECT_EQ(gt_hex(r.f.get16(REG_100)), "0000FFFF");
         }},
        {"the register value run down", 4, 127, 0, 0, 0, 0, 4, 126,
         [](director_rig &r) {
             EXPECT_TRUE(r.order.empty());
             EXPECT_EQ(gt_hex(r.f.get16(REG_100)), "0000FF1F");
         }},
        {"track 4", 4, 1, 0, 0, 0, 0, 5, 128,
         [](director_rig &r) {
             auto t = r.calls(k0::F_06008714);
             ASSERT_EQ(t.size(), 1u);
             EXPECT_EQ(t[0].r[4], 4u);
             EXPECT_EQ(t[0].r[5], 15u);
             EXPECT_EQ(r.f.get8(D + 20), 6u);
             EXPECT_EQ(gt_hex(r.f.get16(REG_100)), "0000FF00");
         }},
        {"scene 8 next", 5, 1, 0, 0, 0, 0, 6, 0,
         [](director_rig &r) {
             // Phase 5 only writes the scene number; the director's step 1 acts on it in a later
             // call, as WaitForSceneEight shows.
             EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 8u);
             EXPECT_EQ(gt_hex(r.f.get16(REG_0EC)), "00000100");
         }},
        {"phase 6: nothing", 6, 5, 0, 0, 0, 0, 6, 5, [](director_rig &r) { EXPECT_TRUE(r.order.empty()); }},
    };
    for (const phase_case &k : rows) {
        SCOPED_TRACE(k.name);
        director_rig r(1, 1, k.phase);
        r.f.put32(D + 52, k.countdown);
        r.f.put32(D + 48, k.second);
        r.busy = k.busy;
        r.queue_head = k.queue_head;
        r.f.put16(FX + 12, (uint16_t)k.ramp);
        // Phase 5 sets a bit and the slot 8 phase clears it, so each starts from the opposite
        // value to make the change visible.
        r.f.put16(REG_0EC, k.phase == 5 ? 0 : 0xFFFF);
        r.f.put16(REG_100, 0xFFFF);
        r.run();
        EXPECT_EQ(r.f.get8(D + 11), k.next_phase);
        EXPECT_EQ(r.f.get32(D + 52), k.next_countdown);
        // An ASSERT that fails inside check returns from the lambda only, so the remaining rows
        // still run.
        k.check(r);
    }
}

TEST(St093Director, OpeningSpawnsAMissingCharacterOne) {
    director_rig r(1, 1, 0);
    r.f.put32(k0::STORY_ACTORS + 4 * C1_SLOT, 0);
    r.run();
    auto s = r.calls(game::F_060620F6);
    // Slot 7's actor is spawned first, so entry 1 is character 1: its number in R4 and its slot in
    // R5.
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].r[4], 1u);
    EXPECT_EQ(s[1].r[5], C1_SLOT);
    EXPECT_EQ(gt_hex(s[1].r[7]), "00600000");
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 35u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 2u);
    EXPECT_EQ(r.f.get8(D + 12 + C1_SLOT), 3u);
}

// Phase 0 entered inside the director's frame (R10, R9, R8 and PR pushed, 152 bytes of locals, the record
// at +148): at character 1's spawn test (T = its slot empty) and at the placing after it, which spawns
// nothing whatever the slot holds.
TEST(St093Director, OpeningPhaseZeroInside) {
    constexpr uint32_t OWN_PR = 0x06004440u, OWN_R8 = 0x0600E000u;
    const struct {
        const char *name;
        uint32_t entry;
        uint32_t t;
        size_t spawns;
    } rows[] = {
        {"0609BD7C, the slot empty", 0x0609BD7Cu, 1, 1},
        {"0609BD7C, the slot taken", 0x0609BD7Cu, 0, 0},
        {"0609BDB4, the slot empty", 0x0609BDB4u, 1, 0},
    };
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        director_rig r(1, 1, 0);
        // The table entry is empty in every row, so T alone decides. The row with T = 0 spawns
        // nothing, which shows that the code after the entry does not read the slot again.
        r.f.put32(k0::STORY_ACTORS + 4 * C1_SLOT, 0);
        r.f.put32(D + 52, 77);
        // Pushed in the order R10, R9, R8, then PR, so R10's saved value is OWN_R8 and R8's is
        // OWN_R8 + 8, as the last two checks expect.
        for (uint32_t i = 0; i < 3; ++i) r.f.push_arg(OWN_R8 + 4u * i);
        r.f.push_arg(OWN_PR);
        r.f.c.r[15] -= 152;
        r.f.put32(r.f.c.r[15] + 148, D);
        r.f.c.t = w.t;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(OWN_PR));
        // Slot 7's spawn comes before both entry points, so these counts are one lower than for a
        // whole phase 0.
        EXPECT_EQ(r.calls(game::F_060620F6).size(), w.spawns);
        for (uint32_t s : {7u, 2u, 1u, C1_SLOT, 0u}) EXPECT_EQ(r.f.get8(D + 12 + s), 3u) << s;
        EXPECT_EQ(r.f.get8(D + 12 + 8), 0u);
        EXPECT_EQ(r.f.get32(D + 52), 0u);
        EXPECT_EQ(r.f.get8(D + 11), 1u);
        EXPECT_EQ(gt_hex(r.f.c.r[8]), gt_hex(OWN_R8 + 8));
        EXPECT_EQ(gt_hex(r.f.c.r[10]), gt_hex(OWN_R8));
    }
}

}  // namespace
