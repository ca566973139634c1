// The stage's frame hook: the first call's set-up, the closing trigger, the actors' event steps, and
// each state of the opening and closing scenes, with its waits and what it leaves for the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "guest/st131/st131.h"
#include "runtime_stubs.h"

namespace {

// Runs the stage's frame hook for one frame per case, with the actors' step routine and its other
// callees stubbed. The phase at +10 and the event mode choose the path: phase 0 sets up the
// opening, phase 1 in mode 0 watches for the closing trigger, and modes 1 and 2 run the actors'
// steps and then the scene's state at +11. That state and the counter at +52 carry the scene from
// frame to frame. The tests take the two transitions first, then both scenes' states from tables,
// and last the entries inside the routine.
constexpr uint32_t REC = 0x060C4000u, EFFECT = 0x060C5000u, SLOT8 = 0x060C6000u;
constexpr uint32_t REG = k0::ZFX2_SHADOW;

// The stubs capture this object's address, so a rig must not be copied or moved once built.
struct event_rig {
    guest_fixture f{&st131_module};
    // Read when a stub is called, so a prep can still change them. The zeros mean a free queue, no
    // message showing, settled actors and empty slots, so those waits pass at once; a wait on slot
    // 8 needs slot8_result set.
    uint32_t queue_busy = 0, message_busy = 0, slot8_result = 0, settled = 0, occupied = 0;
    // The defaults describe the time between scenes: no event, set-up done. Phase 0 asks for the
    // first call's set-up instead.
    explicit event_rig(uint8_t mode = 0, uint8_t phase = 1, int8_t state = 0, uint8_t scene = 0) {
        st131_runtime(f);
        // The hook uses the state returned for slot 8. The other slots answer 0xDEAD, so code that
        // leaned on their result would go wrong visibly.
        f.stub(st131::F_06099ACC, [this](sh2_ctx &c) { c.r[0] = c.r[4] == 8 ? slot8_result : 0xDEAD; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue_busy; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = message_busy; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = settled; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = occupied; });
        // Overwrites the registers a call may destroy, so an argument that the hook failed to
        // reload reaches the next recorded call as 0xDEAD.
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060625CC,
                           game::F_060620F6, game::F_06064B84, game::F_06064BD6, game::F_06063760,
                           game::F_06063796, game::F_060635E0, game::F_06062452})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = c.r[5] = c.r[6] = c.r[7] = 0xDEAD; });
        f.fill(REC, REC + 240, 0);
        f.put8(REC + 10, phase);
        f.put8(REC + 11, (uint8_t)state);
        f.put8(k0::STORY_EVENT, mode);
        f.put8(k0::STORY_NEXT, scene);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put16(EFFECT + 12, 0);
        // Entry 8 of the table, at 4 * 8 = 32. Closing state 6 reads this actor's action at +86,
        // which the rig leaves unset, so the rows for that state store it.
        f.put32(k0::STORY_ACTORS + 32, SLOT8);
        // Role k + 1 gets slot k + 1. With slot and role numbers equal, the first test can compare
        // both with the same k.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, k + 1);
        // Ten offsets serve opening states 0 to 9, and the eleven below serve closing states 0 to
        // 10. States 10 and 11 are one past their table's end; their rows show that nothing runs,
        // rather than a branch through whatever follows the table.
        const int16_t open[] = {60, 92, 140, 184, 268, 298, 344, 404, 424, 452};
        const int16_t close[] = {70, 104, 164, 208, 234, 314, 392, 438, 470, 530, 616};
        for (int i = 0; i < 10; ++i) f.put16(st131::OPENING_CASES + 2 * i, (uint16_t)open[i]);
        for (int i = 0; i < 11; ++i) f.put16(st131::CLOSING_CASES + 2 * i, (uint16_t)close[i]);
    }
    // The record is the one argument. Mode, scene and actors are read from guest memory, so they
    // must be in place before this call.
    void run() {
        f.c.r[4] = REC;
        f.run(st131::F_06099494);
    }
    // Message numbers in the order they were queued. Comparing the whole list catches an extra
    // message as well as a lost one.
    std::vector<uint32_t> queued() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : st131_calls_to(f, game::F_06064B84)) v.push_back(c.r[4]);
        return v;
    }
    uint32_t state() const { return f.get8(REC + 11); }
    uint32_t counter() const { return f.get32(REC + 52); }
    uint32_t slot(int s) const { return f.get8(REC + 12 + s); }
};

// The first call: event mode 1, the window at 496.0 with half-width 320.0, the camera, phase 1, and the
// opening's state 0 in the same frame.
TEST(St131Event, FirstCallSetsUpTheOpeningAndRunsItsFirstState) {
    // Phase 0 asks for the set-up. The stores that follow give the camera and the registers
    // recognisable values, so that kept bits can be told from written ones.
    event_rig r(0, 0);
    r.f.put16(game::CAMERA + 418, 300);
    r.f.put16(REG + 0xEC, 0x1234);
    r.f.put16(REG + 0x100, 0xABCD);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.f.get8(REC + 10), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "01F00000");
    EXPECT_EQ(gt_hex(r.f.get32(REC + 76)), "01400000");
    // -160.0. The word after it is the halfword from +418 moved into the upper half: 300 << 16 =
    // 0x012C0000.
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 392)), "FF600000");
    EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 396)), "012C0000");
    EXPECT_EQ(r.f.get16(REG + 0xEC), 0x1234u & 0xFEFF);
    // The low byte becomes 0x1F and the high byte 0xAB survives, so the store has to merge and not
    // replace the halfword.
    EXPECT_EQ(r.f.get16(REG + 0x100), 0xAB1Fu);
    EXPECT_EQ(r.counter(), 16u);
    EXPECT_EQ(r.state(), 1u);
    // The set-up's calls in order, each on the record, then the six event steps of the opening.
    std::vector<uint32_t> order;
    // The addresses are compared as one list, so a call that is missing, extra or out of turn
    // fails. The record has to be reset before the steps use it.
    for (const call_rec &c : r.f.calls) order.push_back(c.addr);
    const std::vector<uint32_t> want = {game::F_060621BC,  game::F_0606261A,  game::F_060626F0,
                                        st131::F_06099ACC, st131::F_06099ACC, st131::F_06099ACC,
                                        st131::F_06099ACC, st131::F_06099ACC, st131::F_06099ACC};
    EXPECT_EQ(order, want);
    for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0}) {
        EXPECT_EQ(gt_hex(st131_calls_to(r.f, a).at(0).r[4]), gt_hex(REC));
    }
    const auto steps = st131_calls_to(r.f, st131::F_06099ACC);
    for (uint32_t k = 0; k < 6; ++k) {
        EXPECT_EQ(steps[k].r[4], k) << "slot 0, then the roles' slots (1 to 5 here)";
        EXPECT_EQ(steps[k].r[6], k);
        EXPECT_EQ(gt_hex(steps[k].r[5]), gt_hex(REC));
    }
}

// The closing trigger: section byte 2 or more and no actor in entries 8 to 31.
TEST(St131Event, ClosingTriggerNeedsTheSectionAndNoActors) {
    struct row {
        const char *name;
        int8_t section;
        uint32_t occupied;
        uint8_t difficulty;
        bool fires;
    };
    // The section byte is signed: 0xFF is -1 and stays below 2. The opening leaves that same value
    // when it ends, so its end can't set off the closing by itself.
    const row rows[] = {
        {"section 2, empty, difficulty 1", 2, 0, 1, true},
        {"section 5, difficulty 0", 5, 0, 0, true},
        {"section 1", 1, 0, 1, false},
        {"section -1 (0xFF)", -1, 0, 1, false},
        {"actors left", 2, 1, 1, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Mode 0 with phase 1 is the time between scenes, when the trigger is tested.
        event_rig r(0, 1);
        r.f.put8(k0::STORY_WAVES, (uint8_t)w.section);
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        r.f.put8(0x0601D7EC, 0);
        r.occupied = w.occupied;
        r.settled = 1;  // closing state 0 waits
        r.run();
        EXPECT_EQ(r.f.get8(REC + 10), w.fires ? 2u : 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.fires ? 2u : 0u);
        // A nonzero difficulty also sets this byte. With difficulty 0 the closing still starts and
        // the byte stays 0.
        EXPECT_EQ(r.f.get8(0x0601D7EC), w.fires && w.difficulty ? 1u : 0u);
        // Seven steps are slot 0, the five roles and then slot 8. When the trigger doesn't fire,
        // mode 0 has no scene to run and no actor is stepped.
        EXPECT_EQ(st131_calls_to(r.f, st131::F_06099ACC).size(), w.fires ? 7u : 0u);
        if (w.fires) {
            const auto probe = st131_calls_to(r.f, game::F_0606352A);
            EXPECT_EQ(probe[0].r[4], 8u);
            EXPECT_EQ(probe[0].r[5], 31u);
            EXPECT_EQ(st131_calls_to(r.f, st131::F_06099ACC).back().r[6], 255u);
            for (uint32_t a : {game::F_060621BC, game::F_0606261A}) {
                EXPECT_EQ(gt_hex(st131_calls_to(r.f, a).at(0).r[4]), gt_hex(REC));
            }
        }
    }
}

// One frame of a scene. next is the stored byte, so state -1 is written 0xFF. An empty queued list
// demands that no message was queued, and prep and check may be null.
struct state_row {
    const char *name;
    uint8_t mode;
    int8_t state;
    uint8_t scene;
    std::function<void(event_rig &)> prep;
    uint32_t next;
    std::vector<uint32_t> queued;
    std::function<void(event_rig &)> check;
};

void run_states(const std::vector<state_row> &rows) {
    for (const state_row &w : rows) {
        SCOPED_TRACE(w.name);
        // The mode is passed as the phase too, 1 with 1 or 2 with 2. Neither the set-up nor the
        // trigger then runs, and the frame goes straight to the steps and the scene's state.
        event_rig r(w.mode, w.mode, w.state, w.scene);
        // Runs after construction, because the rig clears the record and would wipe a counter
        // stored earlier.
        if (w.prep) w.prep(r);
        r.run();
        EXPECT_EQ(r.state(), w.next);
        EXPECT_EQ(r.queued(), w.queued);
        if (w.check) w.check(r);
        EXPECT_TRUE(r.f.misses.empty());
    }
}

// Builds a prep that stores the counter. n is captured by value, as the closure outlives this
// call. Where a state counts down, 1 reaches 0 in this frame and moves on, while 3 leaves 2 and
// stays.
auto counter_is(uint32_t n) {
    return [n](event_rig &r) { r.f.put32(REC + 52, n); };
}

// A wait comes before the count-down: while state 1's ramp is running the counter stays at 1, so
// the frames are counted from the moment the wait is over.
TEST(St131Event, OpeningStates) {
    // clang-format off
    const std::vector<state_row> rows = {
        {"1 waits for the ramp, the counter kept", 1, 1, 0,
         [](event_rig &r) { r.f.put16(EFFECT + 12, 3); r.f.put32(REC + 52, 1); }, 1, {},
         [](event_rig &r) { EXPECT_EQ(r.counter(), 1u); }},
        {"1 counts down to 0: slots 2, 1, 0 in state 6", 1, 1, 0, counter_is(1), 2, {},
         [](event_rig &r) { for (int s : {0, 1, 2}) EXPECT_EQ(r.slot(s), 6u); EXPECT_EQ(r.counter(), 16u); }},
        {"2 counting stores the counter", 1, 2, 0, counter_is(5), 2, {},
         [](event_rig &r) { EXPECT_EQ(r.counter(), 4u); }},
        {"2 at 0: state 16 and 320 frames for the three slots", 1, 2, 0, counter_is(1), 3, {},
         [](event_rig &r) {
             // The actors' state 16 and the scene's state 3 start from the same 320, so the slots'
             // effect and the narrowing window cover the same stretch of frames.
             EXPECT_EQ(r.counter(), 320u);
             for (int s : {0, 1, 2}) { EXPECT_EQ(r.slot(s), 16u); EXPECT_EQ(r.f.get32(REC + 80 + 4 * s), 320u); }
         }},
        {"3 above 128: only the window narrows", 1, 3, 0,
         [](event_rig &r) { r.f.put32(REC + 52, 200); r.f.put32(REC + 76, 0x00500000); r.f.put16(REG + 0x100, 0x1234); }, 3, {},
         [](event_rig &r) {
             // The half-width loses 1.0 a frame, here 80.0 to 79.0. From the set-up's 320.0 it
             // therefore closes in the 320 frames that state 2 stores. At 200 the counter is still
             // above 128, so the register keeps its value.
             EXPECT_EQ(r.counter(), 199u);
             EXPECT_EQ(gt_hex(r.f.get32(REC + 76)), "004F0000");
             EXPECT_EQ(r.f.get16(REG + 0x100), 0x1234u);
         }},
        {"3 below 128: the register from a quarter of the counter", 1, 3, 0,
         [](event_rig &r) { r.f.put32(REC + 52, 127); r.f.put16(REG + 0x100, 0x12FF); }, 3, {},
         [](event_rig &r) { EXPECT_EQ(r.f.get16(REG + 0x100), 0x121Fu); EXPECT_EQ(r.counter(), 126u); }},
        {"3 at its end: no width, slots in state 7", 1, 3, 0, counter_is(1), 4, {},
         [](event_rig &r) { EXPECT_EQ(r.f.get32(REC + 76), 0u); EXPECT_EQ(r.slot(2), 7u); EXPECT_EQ(r.counter(), 64u); }},
        {"4 at 0: the layer on, message 1", 1, 4, 0,
         [](event_rig &r) { r.f.put32(REC + 52, 1); r.f.put16(REG + 0xEC, 0x0002); }, 5, {1},
         [](event_rig &r) { EXPECT_EQ(r.f.get16(REG + 0xEC), 0x0102u); }},
        {"4 counting", 1, 4, 0, counter_is(3), 4, {}, [](event_rig &r) { EXPECT_EQ(r.counter(), 2u); }},
        {"5 waits for the queue", 1, 5, 0, [](event_rig &r) { r.queue_busy = 0x10000; }, 6, {}, nullptr},
        {"5 busy", 1, 5, 0, [](event_rig &r) { r.queue_busy = 1; }, 5, {}, nullptr},
        {"6 busy message", 1, 6, 38, [](event_rig &r) { r.message_busy = 1; }, 6, {}, nullptr},
        {"6 scene 38", 1, 6, 38, nullptr, 8, {2}, nullptr},
        {"6 scene 41", 1, 6, 41, nullptr, 8, {3}, nullptr},
        {"6 scene 44", 1, 6, 44, nullptr, 7, {4}, nullptr},
        {"6 another scene", 1, 6, 40, nullptr, 8, {}, nullptr},
        {"7 the stage's end", 1, 7, 0, nullptr, 10, {},
         [](event_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); }},
        {"8 slots 2 and 1 in state 5", 1, 8, 0, nullptr, 9, {},
         [](event_rig &r) { EXPECT_EQ(r.slot(1), 5u); EXPECT_EQ(r.slot(0), 0u); EXPECT_EQ(r.counter(), 32u); }},
        {"9 the scene's end", 1, 9, 0, counter_is(1), 10, {},
         [](event_rig &r) {
             // Mode 0 hands the next frame back to the trigger test, and the section byte -1 keeps
             // that test from firing until the section rises to 2.
             EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
             EXPECT_EQ(r.f.get8(k0::STORY_WAVES), 0xFFu);
             EXPECT_EQ(st131_calls_to(r.f, game::F_060625CC).size(), 1u);
         }},
        {"10 runs nothing", 1, 10, 0, nullptr, 10, {}, nullptr},
        {"a negative state runs nothing", 1, -1, 0, nullptr, 0xFF, {}, nullptr},
    };
    // clang-format on
    run_states(rows);
}

// States 2 and 6 wait for slot 8's actor, and state 5 for the message queue. A failed wait leaves
// the counter alone, so its frames follow the wait and don't overlap it.
TEST(St131Event, ClosingStates) {
    // clang-format off
    const std::vector<state_row> rows = {
        {"0 waits for the actors", 2, 0, 0, [](event_rig &r) { r.settled = 1; }, 0, {}, nullptr},
        {"0 the walk and message 5", 2, 0, 0, nullptr, 1, {5},
         [](event_rig &r) { for (int s : {0, 1, 2}) EXPECT_EQ(r.slot(s), 9u); }},
        {"1 the slot-8 actor beyond the right edge", 2, 1, 0,
         [](event_rig &r) { r.f.put32(game::CAMERA + 412, 0x01000000); r.f.put8(game::SPAWN + 6, 1); }, 2, {},
         [](event_rig &r) {
             // The actor's X is the camera's 256.0 plus 512.0: 0x01000000 + 0x02000000 =
             // 0x03000000.
             const auto s = st131_calls_to(r.f, game::F_060620F6);
             ASSERT_EQ(s.size(), 1u);
             EXPECT_EQ(s[0].r[4], 10u); EXPECT_EQ(s[0].r[5], 8u); EXPECT_EQ(gt_hex(s[0].r[6]), "03000000");
             EXPECT_EQ(s[0].r[7], 0u);
             EXPECT_EQ(r.f.get8(game::SPAWN + 6), 50u);
             // Slot 8 begins state 10 on the next frame, because the actors' steps have already
             // run by the time the scene's state is handled.
             EXPECT_EQ(r.slot(8), 10u); EXPECT_EQ(r.counter(), 64u);
         }},
        {"2 waits for slot 8's state 14, the counter kept", 2, 2, 0,
         [](event_rig &r) { r.slot8_result = 13; r.f.put32(REC + 52, 1); }, 2, {},
         [](event_rig &r) { EXPECT_EQ(r.counter(), 1u); }},
        {"2 at 0: message 6", 2, 2, 0, [](event_rig &r) { r.slot8_result = 14; r.f.put32(REC + 52, 1); }, 3, {6},
         [](event_rig &r) { EXPECT_EQ(r.f.get16(REG + 0xEC) & 0x100, 0x100u); }},
        {"3 message 15 current", 2, 3, 0, nullptr, 4, {},
         [](event_rig &r) { EXPECT_EQ(st131_calls_to(r.f, game::F_06064BD6).at(0).r[4], 15u); }},
        {"4 scene 51", 2, 4, 51, nullptr, 8, {},
         [](event_rig &r) { EXPECT_EQ(r.slot(2), 17u); EXPECT_EQ(r.slot(1), 17u); EXPECT_EQ(r.counter(), 64u); }},
        {"4 scene 53", 2, 4, 53, nullptr, 8, {8}, nullptr},
        {"4 scene 55", 2, 4, 55, nullptr, 5, {9},
         [](event_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(REC + 112)), "FFFFFFFF"); EXPECT_EQ(r.counter(), 64u); }},
        {"5 the queue, then the count-down", 2, 5, 0, counter_is(1), 6, {},
         [](event_rig &r) { EXPECT_EQ(r.slot(8), 15u); EXPECT_EQ(r.counter(), 64u); }},
        {"5 counting", 2, 5, 0, counter_is(3), 5, {}, [](event_rig &r) { EXPECT_EQ(r.counter(), 2u); }},
        {"5 busy: the counter kept", 2, 5, 0, [](event_rig &r) { r.queue_busy = 1; r.f.put32(REC + 52, 3); }, 5, {},
         [](event_rig &r) { EXPECT_EQ(r.counter(), 3u); }},
        {"6 waits for action 16", 2, 6, 0, [](event_rig &r) { r.f.put8(SLOT8 + 86, 15); r.f.put32(REC + 52, 1); }, 6, {},
         [](event_rig &r) { EXPECT_EQ(r.counter(), 1u); }},
        {"6 at 0: slot 8's state 4", 2, 6, 0, [](event_rig &r) { r.f.put8(SLOT8 + 86, 16); r.f.put32(REC + 52, 1); }, 7, {},
         [](event_rig &r) { EXPECT_EQ(r.slot(8), 4u); EXPECT_EQ(r.counter(), 128u); }},
        {"7 messages 10 and 11", 2, 7, 0, [](event_rig &r) { r.slot8_result = 1; r.f.put32(REC + 52, 1); }, 8, {10, 11}, nullptr},
        {"8 the ramps", 2, 8, 0, nullptr, 9, {},
         [](event_rig &r) {
             // State 8 starts its ramps in a single frame without a wait. State 9 then holds until
             // the display effect's halfword at +12 is 0, the one that opening state 1 waits for
             // too.
             EXPECT_EQ(r.f.get16(REG + 0x110), 0x63u);
             EXPECT_EQ(st131_calls_to(r.f, game::F_06063796).at(0).r[5], 60u);
             EXPECT_EQ(gt_hex(st131_calls_to(r.f, game::F_06063796).at(0).r[7]), "0601DE3A");
             EXPECT_EQ(gt_hex(st131_calls_to(r.f, game::F_06062452).at(0).r[4]), "00030000");
             EXPECT_EQ(gt_hex(st131_calls_to(r.f, game::F_060635E0).at(0).r[6]), "0601DE40");
         }},
        {"9 waits for the ramp", 2, 9, 0, [](event_rig &r) { r.f.put16(EFFECT + 12, 1); }, 9, {}, nullptr},
        {"9 the second ramp", 2, 9, 0, nullptr, 10, {},
         [](event_rig &r) { EXPECT_EQ(st131_calls_to(r.f, game::F_06063760).at(0).r[6], 255u); }},
        {"10 the colour fill and the end", 2, 10, 0,
         [](event_rig &r) { r.f.fill(k0::COLOURS, k0::COLOURS + 4098, 0); }, 11, {},
         [](event_rig &r) {
             // 2048 colours of two bytes take 4096 bytes, so +4094 is the last one filled. The
             // prep cleared 4098 bytes, one colour more, to expose a fill that runs over.
             EXPECT_EQ(r.f.get16(k0::COLOURS), 0x5210u);
             EXPECT_EQ(r.f.get16(k0::COLOURS + 4094), 0x5210u);
             EXPECT_EQ(r.f.get16(k0::COLOURS + 4096), 0u) << "2048 colours only";
             // The closing ends the stage with 0xFE, where opening state 7 stores 0xFF; the two
             // endings must stay distinct.
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
             EXPECT_EQ(r.slot(2), 8u);
         }},
        {"11 runs nothing", 2, 11, 0, nullptr, 11, {}, nullptr},
    };
    // clang-format on
    run_states(rows);
}

// The inner entries with the routine's frame and registers: each runs on to the routine's end.
TEST(St131Event, InnerEntries) {
    // A case that starts in the middle of the routine, with the stack and registers that the
    // skipped code would have left.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t mode;
        // The state byte before the jump. State 11 lets the step-loop rows pass through the scene
        // without effect, so that the steps alone are counted. The scene-test rows start at 8, and
        // 44 turns that into 7 while 38 leaves it.
        int8_t state;
        std::function<void(event_rig &)> prep;
        uint32_t next;
        std::function<void(event_rig &)> check;
    };
    // clang-format off
    const row rows[] = {
        {"the set-up from its reset call", 0x060994C4, 1, 9, [](event_rig &r) { r.f.c.r[3] = game::F_060621BC; }, 9,
         [](event_rig &r) { EXPECT_EQ(r.f.get8(REC + 10), 1u); EXPECT_EQ(st131_calls_to(r.f, game::F_060621BC).size(), 1u); }},
        {"the closing steps from role 1", 0x0609956C, 2, 11, nullptr, 11,
         [](event_rig &r) { EXPECT_EQ(st131_calls_to(r.f, st131::F_06099ACC).size(), 6u); }},
        {"the closing steps from role 5", 0x06099594, 2, 11, nullptr, 11,
         [](event_rig &r) { EXPECT_EQ(st131_calls_to(r.f, st131::F_06099ACC).size(), 2u); }},
        {"closing 2's count-down from R2", 0x06099670, 2, 2, [](event_rig &r) { r.f.c.r[2] = 1; }, 3,
         [](event_rig &r) { EXPECT_EQ(r.queued(), std::vector<uint32_t>{6}); }},
        {"closing 6's last stores", 0x06099770, 2, 6, [](event_rig &r) { r.f.c.r[3] = 99; }, 7,
         [](event_rig &r) { EXPECT_EQ(r.counter(), 99u); }},
        {"closing 9's last stores", 0x060997F2, 2, 9, nullptr, 10, nullptr},
        {"closing 10's fill from its loop", 0x06099866, 2, 10,
         [](event_rig &r) {
             // Clears the table's start so that a fill restarted from index 0 would show there.
             r.f.fill(k0::COLOURS, k0::COLOURS + 16, 0);
             // R4 is the table, R5 the index reached, R6 the limit and R7 the colour. The index is
             // four short of the limit, 0x800 - 0x7FC, so the fill is near its end.
             r.f.c.r[4] = k0::COLOURS, r.f.c.r[5] = 0x7FC, r.f.c.r[6] = 0x800, r.f.c.r[7] = 0x1111;
         }, 11,
         [](event_rig &r) {
             // Index 0x7FC is byte offset 0xFF8. The two checks after it show that earlier colours
             // weren't touched and that the code ran on to the stage's end.
             EXPECT_EQ(r.f.get16(k0::COLOURS + 2 * 0x7FC), 0x1111u);
             EXPECT_EQ(r.f.get16(k0::COLOURS), 0u) << "one pass left";
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
         }},
        {"opening 2's store and return", 0x0609996C, 1, 2, [](event_rig &r) { r.f.c.r[2] = 7; }, 2,
         [](event_rig &r) { EXPECT_EQ(r.counter(), 7u); EXPECT_TRUE(r.f.calls.empty()); }},
        {"opening 6's tests, scene 44", 0x06099A48, 1, 8, [](event_rig &r) { r.f.c.r[0] = 44; }, 7,
         [](event_rig &r) { EXPECT_EQ(r.queued(), std::vector<uint32_t>{4}); }},
        {"opening 6's tests, scene 38 is past", 0x06099A48, 1, 8, [](event_rig &r) { r.f.c.r[0] = 38; }, 8,
         [](event_rig &r) { EXPECT_TRUE(r.queued().empty()); }},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        event_rig r(w.mode, w.mode, w.state);
        // Eight saved words, pushed in descending order so that the return address 0xA5A50000 is
        // popped first and R14's 0xA5A50007 last.
        for (int k = 7; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        // Taken after the pushes: a full unwind of eight words ends at sp + 32.
        const uint32_t sp = r.f.c.r[15];
        // The values the routine keeps across calls: the record, the mode's address, the constants
        // 2 and 1, two function addresses and the register copies. Code entered midway uses them
        // without loading them, so a wrong one would misdirect its stores or calls.
        r.f.c.r[14] = REC, r.f.c.r[8] = k0::STORY_EVENT, r.f.c.r[9] = 2, r.f.c.r[10] = 1;
        r.f.c.r[11] = game::F_06064C34, r.f.c.r[12] = REG, r.f.c.r[13] = game::F_06064B84;
        r.f.c.r[4] = r.slot8_result;
        // Must follow the register set-up, since several preps replace R0, R2, R3 or R4 to R7 with
        // what their entry expects.
        if (w.prep) w.prep(r);
        r.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50000") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 32));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50007");
        EXPECT_EQ(r.state(), w.next);
        if (w.check) w.check(r);
    }
}

}  // namespace
