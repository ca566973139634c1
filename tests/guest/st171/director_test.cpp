// The stage director: the frame's order (the shimmer while the stage runs, the set-up once, the slot
// steps and the script in scene mode), the shimmer's colours, the slot steps' calls, and each script
// state's wait, writes and next state.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/st171/st171.h"
#include "st171_rig.h"

namespace {

constexpr uint32_t REC = 0x060C3000u;     // the system task's record
constexpr uint32_t EFFECT = 0x060C3400u;  // the display-effect record
constexpr uint32_t ACTOR8 = 0x060C1000u;  // slot 8's actor

// The rig runs one frame of the director on a zeroed record, with the callees stubbed so that a
// test sees the calls and the record's bytes rather than the callees' work. Tests change memory or
// the stub results between construction and run(). The stubs capture this, so a rig must stay
// where it was built.
struct director_rig {
    guest_fixture f{&st171_module};
    // A slot that isn't listed reports 1, "done". The states that wait on slot 7 or 8 need other
    // values: 10 stands for still busy, 0xFFFFFFFF for an actor that has gone.
    std::map<uint32_t, uint32_t> step_of;  // slot -> R0 of its slot step
    uint32_t head = 0, pending = 0;
    director_rig() {
        st171_runtime(f);
        // Returns the absolute value of R4. The negation is done on the unsigned value, so
        // 0x80000000 comes back unchanged instead of overflowing.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {game::F_06063B00, game::F_06062452, game::F_060621BC, game::F_0606261A,
                           game::F_060626F0, game::F_060620F6, game::F_06064B84, game::F_06064BD6,
                           game::F_06063760, game::F_06063796, game::F_060635E0})
            f.stub(a);
        // The map is read at each call, so entries added after construction still take effect. The
        // stub leaves the record alone, so step bytes seen after a run are the ones the script
        // wrote.
        f.stub(st171::F_06099AE4, [this](sh2_ctx &c) {
            auto it = step_of.find(c.r[4]);
            c.r[0] = it == step_of.end() ? 1u : it->second;
        });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = head; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = pending; });
        // The zeroed record also means script state 0 and count 0, so a test that sets no state
        // runs the spawning state.
        f.fill(REC, REC + 240, 0);
        f.put8(REC + 10, 1);  // set up
        f.put8(k0::STORY_EVENT, 1);
        f.put8(k0::STORY_END, 1);  // no shimmer unless a test clears it
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put16(EFFECT + 12, 0);
        // The five longs hold 1, 2, 3, 4 and 5.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 1 + k);
        // The script table as the file holds it: the states' code in state order past the table.
        for (uint32_t s = 0; s < 17; ++s) f.put16(st171::SCRIPT_STEPS + 2 * s, 0x56 + 0x20 * s);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    }
    // One frame with the record in R4. The call log is cleared first, so counts cover this frame
    // alone.
    void run() {
        f.calls.clear();
        f.c.r[4] = REC;
        f.run(st171::F_06099470);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // The record's bytes as the tests use them: +10 is the set-up flag, +11 the script state, +12
    // + s the step of slot s, +52 the count, +56 the centre and +80 + 4s the parameter of slot s.
    // Slot 8 thus has its step at +20 and its parameter at +112.
    uint8_t state() const { return f.get8(REC + 11); }
    uint8_t step(uint32_t s) const { return f.get8(REC + 12 + s); }
    uint32_t param(uint32_t s) const { return f.get32(REC + 80 + 4 * s); }
};

TEST(St171Director, FrameOrderShimmerSetUpAndScene) {
    struct row {
        const char *name;
        uint8_t result, ready, scene;
        size_t colours, setups, slot_steps;
    };
    // A shimmer makes 12 copies: eleven single colours and one block. The third row starts with
    // scene flag 0 and still expects 8 slot steps, because the set-up must turn scene mode on
    // before the same frame tests it.
    const row rows[] = {
        {"running, set up, in the scene", 0, 1, 1, 12, 0, 8},
        {"the stage ended: no shimmer", 0xFE, 1, 1, 0, 0, 8},
        {"the first call: the set-up, then the scene (state 0 spawns)", 0, 0, 0, 12, 1, 8},
        {"scene flag 2: no slot steps, no script", 0, 1, 2, 12, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        director_rig r;
        r.f.put8(k0::STORY_END, w.result);
        r.f.put8(REC + 10, w.ready);
        r.f.put8(k0::STORY_EVENT, w.scene);
        // State 17 adds no script calls, so the counts belong to the frame alone. The set-up row
        // goes back to state 0 to show that the script already runs in that first call.
        r.f.put8(REC + 11, 17);  // the script finished
        if (!w.ready) r.f.put8(REC + 11, 0);
        r.run();
        EXPECT_EQ(r.count(game::F_06063B00), w.colours);
        EXPECT_EQ(r.count(game::F_060621BC), w.setups);
        EXPECT_EQ(r.count(st171::F_06099AE4), w.slot_steps);
        if (!w.ready) {
            EXPECT_EQ(r.f.get8(REC + 10), 1u);
            EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u) << "scene mode";
            EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "03000000");
            EXPECT_EQ(calls_to(r.f, game::F_06062452).at(0).r[4], 0x00040006u);
            const auto cam = calls_to(r.f, game::F_060626F0);
            // Stops this test before the element access below if the call was not made.
            ASSERT_EQ(cam.size(), 1u);
            EXPECT_EQ(cam[0].r[4], REC);
            const auto spawn = calls_to(r.f, game::F_060620F6);
            ASSERT_EQ(spawn.size(), 1u) << "state 0 in the same call";
            // R4 is the kind and R5 the slot, and both happen to be 8 here.
            EXPECT_EQ(spawn[0].r[4], 8u);
            EXPECT_EQ(spawn[0].r[5], 8u);
            EXPECT_EQ(r.state(), 1u);
        }
    }
}

// n = |frames / 8| toward zero; entry 576 + k takes A[(n + step k) mod 23]; 587..591 from B or B + 2.
TEST(St171Director, ShimmerColours) {
    struct row {
        const char *name;
        int32_t frames;
        uint32_t a576, a586, b;
    };
    // The odd or even choice follows the frame count, not n: -7 gives n = 0 but takes B, and 184
    // gives n = 23 but takes B + 2. For -9, 9 / 8 = 1, so entry 576 takes A[1] and entry 586, six
    // further on, takes A[7].
    const row rows[] = {
        {"-9: n = 1, odd", -9, 1, 7, st171::SHIMMER_B},
        {"16: n = 2, even", 16, 2, 8, st171::SHIMMER_B + 2},
        {"-7: n = 0", -7, 0, 6, st171::SHIMMER_B},
        {"184: n = 23 wraps to 0", 184, 0, 6, st171::SHIMMER_B + 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        director_rig r;
        r.f.put8(k0::STORY_END, 0);
        // The twelve copies are expected outside scene mode too.
        r.f.put8(k0::STORY_EVENT, 0);
        r.f.put32(k0::STORY_FRAMES, (uint32_t)w.frames);
        r.run();
        const auto copies = calls_to(r.f, game::F_06063B00);
        ASSERT_EQ(copies.size(), 12u);
        // The index is doubled because a colour is two bytes.
        EXPECT_EQ(gt_hex(copies[0].r[4]), gt_hex(st171::SHIMMER_A + 2 * w.a576));
        EXPECT_EQ(gt_hex(copies[10].r[4]), gt_hex(st171::SHIMMER_A + 2 * w.a586));
        for (uint32_t k = 0; k < 11; ++k) {
            EXPECT_EQ(copies[k].r[5], 576 + k);
            EXPECT_EQ(copies[k].r[6], 0u);
        }
        EXPECT_EQ(gt_hex(copies[11].r[4]), gt_hex(w.b));
        EXPECT_EQ(copies[11].r[5], 587u);
        // R6 is the number of colours less one: 0 for the single copies above, 4 for the five
        // entries 587 to 591.
        EXPECT_EQ(copies[11].r[6], 4u);
    }
}

TEST(St171Director, SlotStepsInOrder) {
    director_rig r;
    r.f.put8(REC + 11, 17);
    r.run();
    const auto steps = calls_to(r.f, st171::F_06099AE4);
    ASSERT_EQ(steps.size(), 8u);
    // Each pair is R4, the slot, and R6. Slot 6 has no step, and slots 7 and 8 pass 255 where the
    // first six pass 0 to 5.
    const uint32_t want[8][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {7, 255}, {8, 255}};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(steps[i].r[4], want[i][0]) << i;
        EXPECT_EQ(steps[i].r[5], REC) << i;
        EXPECT_EQ(steps[i].r[6], want[i][1]) << i;
    }
}

// Each state's step: what it waits for, what it writes, where it goes.
TEST(St171Director, ScriptStates) {
    // The rows follow the script in a line from 1 to 10, where the answer picks a branch: 45 goes
    // to 11, 47 to 13 and 49 to 16. The three branches all end in 17. A row gives the inputs of
    // one frame, then the state, count and message numbers expected after it.
    struct row {
        const char *name;
        uint8_t state;
        int32_t count;
        uint32_t r7, r8, head, ramp, pending;
        int8_t choice;
        uint8_t next;
        int32_t count_after;
        std::vector<uint32_t> queued;
    };
    const uint32_t N = 1;  // slot steps that report "done"
    // clang-format off
    const row rows[] = {
        {"1 waits for slot 8 to pass 32.0", 1, 0, N, N, 0, 0, 0, 0, 1, 0, {}},
        {"2 at 200 counts down", 2, 200, N, N, 0, 0, 0, 0, 2, 199, {}},
        {"2 at 1: messages 1 and 2", 2, 1, N, N, 0, 0, 0, 0, 3, 0, {1, 2}},
        {"3 waits for the queue", 3, 0, N, N, 5, 0, 0, 0, 3, 0, {}},
        {"3: kind 11 into slot 7", 3, 0, N, N, 0, 0, 0, 0, 4, 63, {}},
        {"4 at 1: messages 3 and 4", 4, 1, N, N, 0, 0, 0, 0, 5, 0, {3, 4}},
        {"5", 5, 0, N, N, 0, 0, 0, 0, 6, 0, {}},
        {"6 waits for slot 8 to go", 6, 0, N, 1, 0, 0, 0, 0, 6, 0, {}},
        {"6: slot 8 gone", 6, 0, N, 0xFFFFFFFF, 0, 0, 0, 0, 7, 0, {5}},
        {"7", 7, 0, N, N, 0, 0, 0, 0, 8, 32, {}},
        {"8 waits for slot 7", 8, 5, 10, N, 0, 0, 0, 0, 8, 5, {}},
        {"8 waits for the ramp", 8, 5, 1, N, 0, 3, 0, 0, 8, 5, {}},
        {"8 counts down", 8, 5, 1, N, 0, 0, 0, 0, 8, 4, {}},
        {"8 at 1: steps 11", 8, 1, 1, N, 0, 0, 0, 0, 9, 0, {}},
        {"9: the question", 9, 0, N, N, 0, 0, 0, 0, 10, 0, {}},
        {"10 waits for the answer", 10, 0, N, N, 0, 0, 1, 45, 10, 0, {}},
        {"10: answer 45", 10, 0, N, N, 0, 0, 0, 45, 11, 0, {7}},
        {"10: answer 47", 10, 0, N, N, 0, 0, 0, 47, 13, 0, {8}},
        {"10: answer 49", 10, 0, N, N, 0, 0, 0, 49, 16, 0, {9}},
        {"10: answer 48 keeps waiting", 10, 0, N, N, 0, 0, 0, 48, 10, 0, {}},
        {"11", 11, 0, N, N, 0, 0, 0, 0, 12, 48, {}},
        {"12 waits for slot 7 to go", 12, 1, 1, N, 0, 0, 0, 0, 12, 1, {}},
        {"12 at 2", 12, 2, 0xFFFFFFFF, N, 0, 0, 0, 0, 12, 1, {}},
        {"12 at 1: the end", 12, 1, 0xFFFFFFFF, N, 0, 0, 0, 0, 17, 0, {}},
        {"13", 13, 0, N, N, 0, 0, 0, 0, 14, 0, {}},
        {"14 waits for the ramp", 14, 0, N, N, 0, 9, 0, 0, 14, 0, {}},
        {"14", 14, 0, N, N, 0, 0, 0, 0, 15, 0, {}},
        {"15", 15, 0, N, N, 0, 0, 0, 0, 17, 0, {}},
        {"16 waits for the queue", 16, 0, N, N, 1, 0, 0, 0, 16, 0, {}},
        {"16", 16, 0, N, N, 0, 0, 0, 0, 17, 0, {}},
        {"17 does nothing", 17, 7, N, N, 0, 0, 0, 0, 17, 7, {}},
        {"-1 (255) does nothing", 0xFF, 7, N, N, 0, 0, 0, 0, 0xFF, 7, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        director_rig r;
        r.f.put8(REC + 11, w.state);
        r.f.put32(REC + 52, (uint32_t)w.count);
        r.step_of[7] = w.r7;
        r.step_of[8] = w.r8;
        r.head = w.head;
        r.pending = w.pending;
        r.f.put16(EFFECT + 12, w.ramp);
        r.f.put8(k0::STORY_NEXT, (uint8_t)w.choice);
        // The rig marks the record as set up, so the centre that the set-up would store is written
        // by hand. Slot 8's actor is then put one unit short of the 32.0 that state 1 waits for,
        // which keeps that row in state 1.
        r.f.put32(REC + 56, 0x03000000);
        r.f.put32(k0::STORY_ACTORS + 32, ACTOR8);
        r.f.put32(ACTOR8 + act::X, 0x031F0000);  // 31.0 past the centre
        r.run();
        EXPECT_EQ(r.state(), w.next);
        EXPECT_EQ((int32_t)r.f.get32(REC + 52), w.count_after);
        // The whole list is compared, so the order of the messages counts, and an empty list
        // demands that nothing was queued.
        std::vector<uint32_t> queued;
        for (const call_rec &c : calls_to(r.f, game::F_06064B84)) queued.push_back(c.r[4]);
        EXPECT_EQ(queued, w.queued);
        const uint8_t result = r.f.get8(k0::STORY_END);
        // Entering 17 writes the result: 0xFE from state 15, 0xFF from 12 or 16. In the other
        // rows, among them the one that starts in 17, the byte must keep the rig's 1.
        EXPECT_EQ(result, w.next == 17 && w.state != 17 ? (w.state == 15 ? 0xFEu : 0xFFu) : 1u);
    }
}

// The states' own writes.
TEST(St171Director, StateWrites) {
    {
        SCOPED_TRACE("0: the spawn request cleared, kind 8 into slot 8, its walk");
        director_rig r;
        // Nonzero values go in first so that the clearing can be seen.
        r.f.put8(game::SPAWN + 1, 9);
        r.f.put16(game::SPAWN + 8, 9);
        r.run();
        EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
        EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
        const auto spawn = calls_to(r.f, game::F_060620F6).at(0);
        EXPECT_EQ(spawn.r[6], 0x03000000u);
        EXPECT_EQ(spawn.r[7], 0u);
        EXPECT_EQ(r.step(8), 3u);
        // 48.0 in 16.16 fixed point.
        EXPECT_EQ(r.param(8), 0x00300000u);
    }
    {
        SCOPED_TRACE("1: slot 8 at 32.0 past the centre, no ramp");
        director_rig r;
        r.f.put8(REC + 11, 1);
        r.f.put32(REC + 56, 0x03000000);
        r.f.put32(k0::STORY_ACTORS + 32, ACTOR8);
        // 0x0320 - 0x0300 = 0x20, exactly 32.0, which is already enough to leave state 1.
        r.f.put32(ACTOR8 + act::X, 0x03200000);
        r.f.put16(0x060288F4, 0xFFFF);
        r.f.put16(0x06028908, 0xAB00);
        r.run();
        EXPECT_EQ(r.state(), 2u);
        // Only bit 8 is cleared; the other bits keep their value. State 5 sets the same bit again.
        EXPECT_EQ(r.f.get16(0x060288F4), 0xFEFFu);
        EXPECT_EQ(r.f.get16(0x06028908), 0xAB1Fu) << "the ratio byte 31, the upper byte kept";
        for (uint32_t s : {0u, 1u, 2u}) {
            EXPECT_EQ(r.step(s), 3u);
            EXPECT_EQ(r.param(s), 256u);
        }
        EXPECT_EQ(r.f.get32(REC + 52), 256u);
    }
    {
        // The expected ratio is a quarter of the count, rounded down: 127 / 4 = 31 and 3 / 4 = 0.
        // The 128 row fixes the order: were the count lowered first, 127 would give 31, but the
        // old 0x55 must remain.
        SCOPED_TRACE("2: the ratio from the count below 128, before its decrement");
        for (const auto &[count, ratio] :
             std::vector<std::pair<uint32_t, uint32_t>>{{128, 0x55}, {127, 31}, {3, 0}}) {
            director_rig r;
            r.f.put8(REC + 11, 2);
            r.f.put32(REC + 52, count);
            r.f.put16(0x06028908, 0x0055);
            r.run();
            EXPECT_EQ(r.f.get16(0x06028908) & 0xFF, ratio) << count;
        }
    }
    {
        SCOPED_TRACE("3: kind 11 into slot 7, slot 8 toward the camera's edge");
        director_rig r;
        r.f.put8(REC + 11, 3);
        // A marker value, expected to arrive unchanged as slot 8's parameter.
        r.f.put32(0x06097890, 0x01230000);
        r.run();
        const auto spawn = calls_to(r.f, game::F_060620F6).at(0);
        EXPECT_EQ(spawn.r[4], 11u);
        EXPECT_EQ(spawn.r[5], 7u);
        EXPECT_EQ(r.step(7), 3u);
        EXPECT_EQ(r.step(8), 2u);
        EXPECT_EQ(r.param(8), 0x01230000u);
    }
    {
        SCOPED_TRACE("7 and 11: slot 7's second action and its dissolve, from parameter 0");
        for (const auto &[state, step] : std::vector<std::pair<uint8_t, uint8_t>>{{7, 10}, {11, 12}}) {
            director_rig r;
            r.f.put8(REC + 11, state);
            // Offset 28 is slot 7's parameter; the 99 shows that the state really writes the 0.
            r.f.put32(REC + 80 + 28, 99);
            r.run();
            EXPECT_EQ(r.step(7), step) << (int)state;
            EXPECT_EQ(r.param(7), 0u) << (int)state;
        }
    }
    {
        SCOPED_TRACE("5, 9, 13 and 15");
        director_rig r5;
        r5.f.put8(REC + 11, 5);
        // Offset 32 is slot 8's parameter, which state 5 must reset to 0.
        r5.f.put32(REC + 80 + 32, 7);
        r5.run();
        EXPECT_EQ(r5.f.get16(0x060288F4) & 0x0100, 0x0100u);
        EXPECT_EQ(r5.step(7), 8u);
        EXPECT_EQ(r5.step(8), 9u);
        EXPECT_EQ(r5.param(8), 0u);
        director_rig r9;
        r9.f.put8(REC + 11, 9);
        r9.run();
        const auto q = calls_to(r9.f, game::F_06064BD6).at(0);
        EXPECT_EQ(q.r[4], 12u);
        EXPECT_EQ(q.r[5], 24u);
        director_rig r13;
        r13.f.put8(REC + 11, 13);
        r13.run();
        EXPECT_EQ(r13.f.get16(0x06028918), 0x63u);
        const auto up = calls_to(r13.f, game::F_06063760).at(0);
        EXPECT_EQ(up.r[4], 130u);
        EXPECT_EQ(up.r[6], 150u);
        // The effect routines are stubs, so their arguments are what can be checked. The value at
        // EFFECT + 12, which state 14 waits to see at 0, doesn't move here.
        const auto ramp = calls_to(r13.f, game::F_06063796).at(0);
        EXPECT_EQ(ramp.r[5], 90u);
        EXPECT_EQ(gt_hex(ramp.r[6]), "0601DE34");
        EXPECT_EQ(gt_hex(ramp.r[7]), "0601DE3A");
        const auto tint = calls_to(r13.f, game::F_060635E0).at(0);
        EXPECT_EQ(gt_hex(tint.r[5]), "0601DE40");
        EXPECT_EQ(calls_to(r13.f, game::F_06062452).at(0).r[4], 0x00030000u);
        director_rig r15;
        r15.f.put8(REC + 11, 15);
        r15.f.fill(0x06028C3C, 0x06028C3C + 4096, 0);
        r15.run();
        EXPECT_EQ(r15.f.get16(0x06028C3C), 0x5210u);
        // The last halfword of the 4096 bytes; with the first one it marks both ends of the filled
        // range.
        EXPECT_EQ(r15.f.get16(0x06028C3C + 4094), 0x5210u);
        EXPECT_EQ(r15.step(1), 7u);
        EXPECT_EQ(r15.step(2), 7u);
    }
}

// A state offset outside the states' code goes on at the computed address.
TEST(St171Director, UnknownStateOffsetLeavesTheCode) {
    director_rig r;
    r.f.put8(REC + 11, 4);
    // Entry 4 lies at 2 * 4 = 8. It normally holds 0x56 + 0x80 = 0xD6; 0x10 lies below the first
    // state's 0x56, so it matches no state.
    r.f.put16(st171::SCRIPT_STEPS + 8, 0x0010);
    r.f.allow_miss(st171::SCRIPT_BASE + 0x10);
    // The rig's run() is bypassed here, so R4 has to be loaded by hand.
    r.f.c.r[4] = REC;
    r.f.run_raw(st171::F_06099470);
    ASSERT_EQ(r.f.misses.size(), 1u);
    EXPECT_EQ(gt_hex(r.f.misses[0]), gt_hex(st171::SCRIPT_BASE + 0x10));
}

}  // namespace
