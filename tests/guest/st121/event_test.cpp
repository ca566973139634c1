// The stage's frame hook and its event slot step: the set-up frame, the stage's end and its next stage
// by the depth lines, the opening's steps, and each slot command by slot.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Runs the frame hook at 0x060994DC and the slot step in a guest fixture, with the routines they
// call stubbed and recorded. hook_rig swaps the slot step for a table of results, so phases and
// opening steps are judged apart from it; slot_rig runs the real slot step on one actor. Both work
// on the record at REC: phase at +10, opening step at +11, a command byte per slot from +12, the
// count at +52, a centre X at +56, a turn-to X per slot from +80. A test builds a rig, overrides
// memory, runs, then reads memory and the call list.
constexpr uint32_t REC = 0x060C4000u;
constexpr uint32_t STEP_FN = st121::F_06099748;
// A 16.16 X, so 512 pixels. The set-up frame stores this value at REC + 56, and the slot step aims
// its jumps around it: slot 0 goes for C - 0x00800000, slot 9 for C + 0x00800000.
constexpr uint32_t C = 0x02000000u;
constexpr uint32_t ACTOR0 = 0x060C1000u;  // slot s's actor at ACTOR0 + 0x200 s

uint32_t actor_of(uint32_t s) {
    return ACTOR0 + 0x200 * s;
}

// The stubs capture this and read the members when the guest calls them. A test may therefore
// change results, ready, allowed or others after construction, but the rig must stay where it was
// built: a copy or move would leave the stubs pointing at the old object.
struct hook_rig {
    guest_fixture f{&st121_module};
    // One slot step result for each of slots 0 to 10. The default 1 is what the real step returns
    // for an idle slot, so the opening is free to count.
    std::vector<int32_t> results = std::vector<int32_t>(11, 1);
    // Answers of three stubbed checks, where zero lets things go on: a nonzero allowed or others
    // stops the stage from ending, and a nonzero ready holds the count of opening step 3.
    uint32_t ready = 0, allowed = 0, others = 0;
    explicit hook_rig(uint8_t phase, uint8_t step = 5) {
        st121_runtime(f);
        f.fill(REC, REC + 240, 0);
        f.put8(REC + 10, phase);
        f.put8(REC + 11, step);
        // These stubs spoil r4 on return, so a hook that counted on r4 surviving one of these
        // calls would hand a wrong record or slot to the next one.
        for (uint32_t a :
             {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060620F6, game::F_060625CC})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // r4 carries the slot. Anything above 10 falls back to entry 0, which keeps a wrong slot
        // from reading past the vector; the recorded call still shows the bad value.
        f.stub(STEP_FN, [this](sh2_ctx &c) { c.r[0] = (uint32_t)results[c.r[4] < 11 ? c.r[4] : 0]; });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = allowed; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = others; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = ready; });
        // The table maps k to slot k, so slot 0 is stepped twice in a frame: once by itself and
        // once as the first fixed slot.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, k);
        f.put32(game::DISPLAY_EFFECT_PTR, 0x060C5000u);
        // The halfword at +12 of the display effect is what opening step 1 waits on; zero counts
        // as done.
        f.put16(0x060C5000u + 12, 0);
        f.put8(k0::STORY_EVENT, 1);
        f.put8(k0::STORY_WAVES, 4);
        // The lowest right edge at which the stage may end; together with four waves it leaves the
        // end to the actors' depths and the two checks.
        f.put32(game::CAMERA + cam::EDGE_R, 0x10000000u);
        for (uint32_t s = 0; s < 3; ++s) f.put32(k0::STORY_ACTORS + 4 * s, 0);
    }
    void run() {
        f.c.r[4] = REC;
        f.run(0x060994DC);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

TEST(St121Hook, SetUpFrameThenTheSlotSteps) {
    // Step 5 does nothing in the opening, so the calls recorded are those of the set-up and the
    // slot steps alone.
    hook_rig r(0, 5);
    // Event mode starts off here. The hook must switch it on before it reaches the slot steps, or
    // the nine step calls expected below would be missing from this frame.
    r.f.put8(k0::STORY_EVENT, 0);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.f.get8(REC + 10), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "02000000");
    const std::vector<uint32_t> want = {game::F_060621BC, game::F_0606261A, game::F_060626F0, STEP_FN,
                                        STEP_FN,          STEP_FN,          STEP_FN,          STEP_FN,
                                        STEP_FN,          STEP_FN,          STEP_FN,          STEP_FN};
    EXPECT_EQ(r.called(), want);
    // The slot steps: slot 0, the five fixed slots, then 8, 9, 10, with the record and the index.
    const uint32_t slots[9] = {0, 0, 1, 2, 3, 4, 8, 9, 10}, index[9] = {0, 1, 2, 3, 4, 5, 0xFF, 0xFF, 0xFF};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        // The first three recorded calls are the set-up's own, so slot step i sits at 3 + i.
        const call_rec &k = r.f.calls[3 + i];
        EXPECT_EQ(k.r[4], slots[i]);
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(REC));
        EXPECT_EQ(k.r[6], index[i]);
    }
}

TEST(St121Hook, StageEndByTheDepthLines) {
    // The depth line that leads to stage 28. An empty slot does not count against it, but one
    // present actor on another depth gives 29: depths FAR, 0, FAR end in 29, while FAR, empty, FAR
    // end in 28.
    constexpr uint32_t FAR = 0x00C00000u;
    struct row {
        const char *name;
        uint32_t allowed, others, edge;
        int8_t waves;
        std::vector<int32_t> depths;  // slots 0..2, -1 = empty
        uint8_t difficulty;
        int next;  // -1: no end
    } rows[] = {
        {"all on the far line but an empty slot 1: 28",
         0,
         0,
         0x10000000,
         4,
         {(int32_t)FAR, -1, (int32_t)FAR},
         0,
         28},
        {"slot 1 on depth 0: 29", 0, 0, 0x10000000, 4, {(int32_t)FAR, 0, (int32_t)FAR}, 1, 29},
        {"slot 0 off the line: 29", 0, 0, 0x10000000, 4, {0, -1, -1}, 0, 29},
        {"the edge one short", 0, 0, 0x0FFFFFFF, 4, {(int32_t)FAR, -1, -1}, 0, -1},
        {"an actor in slots 8 to 31", 0, 1, 0x10000000, 4, {(int32_t)FAR, -1, -1}, 0, -1},
        {"three waves only", 0, 0, 0x10000000, 3, {(int32_t)FAR, -1, -1}, 0, -1},
        {"GAME.BIN holds the checks", 1, 0, 0x10000000, 4, {(int32_t)FAR, -1, -1}, 0, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Phase 1 is the one that tests for the end; reaching it moves the phase to 2, and the
        // rows without an end must leave it at 1.
        hook_rig r(1);
        // With event mode off the slot steps do not run, so the outcome rests on the phase part.
        r.f.put8(k0::STORY_EVENT, 0);
        r.allowed = w.allowed, r.others = w.others;
        r.f.put8(k0::STORY_WAVES, (uint8_t)w.waves);
        r.f.put32(game::CAMERA + cam::EDGE_R, w.edge);
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        r.f.put8(k0::EVENT_MARK_FE, 0);
        r.f.put8(k0::STORY_NEXT, 0);
        for (uint32_t s = 0; s < 3; ++s) {
            // Skipping leaves the null pointer the rig stored, which is how an empty slot looks to
            // the hook.
            if (w.depths[s] < 0) continue;
            r.f.fill(actor_of(s), actor_of(s) + 440, 0);
            r.f.put32(actor_of(s) + act::DEPTH, (uint32_t)w.depths[s]);
            r.f.put32(k0::STORY_ACTORS + 4 * s, actor_of(s));
        }
        if (w.depths[0] < 0) r.f.put32(k0::STORY_ACTORS, 0);
        r.run();
        EXPECT_EQ(r.f.get8(REC + 10), w.next < 0 ? 1u : 2u);
        EXPECT_EQ(r.f.get8(k0::STORY_NEXT), w.next < 0 ? 0u : (uint32_t)w.next);
        EXPECT_EQ(r.f.get8(k0::STORY_END), w.next < 0 ? 0u : 0xFFu);
        // The mark needs both an end and a nonzero difficulty: the first row ends at difficulty 0
        // and leaves it clear, the second ends at difficulty 1 and sets it.
        EXPECT_EQ(r.f.get8(k0::EVENT_MARK_FE), w.next >= 0 && w.difficulty ? 1u : 0u);
    }
}

// Each row runs one frame from a given step. A count of 1 drops to 0 and moves on within that same
// frame, so step 2 with count 1 leaves step 3 with its fresh count of 48.
TEST(St121Hook, OpeningSteps) {
    struct row {
        const char *name;
        uint8_t step;
        uint32_t timer, ready, effect;
        int32_t slot8;
        uint8_t step_after;
        uint32_t timer_after;
        std::vector<std::pair<uint32_t, uint8_t>> commands;  // slot, byte
        bool ends;
    } rows[] = {
        {"0: the spawns and the places",
         0,
         0,
         0,
         0,
         1,
         1,
         0,
         {{10, 3}, {9, 3}, {8, 3}, {2, 3}, {1, 3}, {0, 3}},
         false},
        {"1: the effect still running", 1, 0, 0, 5, 1, 1, 0, {}, false},
        {"1: the effect done", 1, 0, 0, 0, 1, 2, 32, {}, false},
        {"2: counting", 2, 5, 0, 0, 1, 2, 4, {}, false},
        {"2: the main characters jump", 2, 1, 0, 0, 1, 3, 48, {{2, 4}, {1, 4}, {0, 4}}, false},
        {"3: not ready, no count", 3, 1, 1, 0, 1, 3, 1, {}, false},
        {"3: the others jump", 3, 1, 0, 0, 1, 4, 24, {{10, 4}, {9, 4}, {8, 4}}, false},
        {"4: slot 8 not back, no count", 4, 1, 0, 0, 2, 4, 1, {}, false},
        {"4: counting", 4, 3, 0, 0, 1, 4, 2, {}, false},
        {"4: the end of the event mode", 4, 1, 0, 0, 1, 5, 0, {}, true},
        {"5: nothing", 5, 7, 0, 0, 1, 5, 7, {}, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Phase 2 makes no calls of its own, as the last check of this test shows, so what is seen
        // comes from the event part.
        hook_rig r(2, w.step);
        r.ready = w.ready;
        // Step 4 counts while slot 8 reports 1. A 2, the state the slot step leaves after starting
        // a jump, freezes the count at 1 rather than ending the mode too early.
        r.results[8] = w.slot8;
        r.f.put32(REC + 52, w.timer);
        r.f.put16(0x060C5000u + 12, (uint16_t)w.effect);
        r.f.put8(k0::STORY_WAVES, 4);
        r.run();
        EXPECT_EQ(r.f.get8(REC + 11), w.step_after);
        EXPECT_EQ(r.f.get32(REC + 52), w.timer_after);
        // The stubbed slot step does not consume the command bytes, so they can still be read
        // after the frame: 3 places an actor, 4 makes it jump.
        for (const auto &[slot, code] : w.commands) EXPECT_EQ(r.f.get8(REC + 12 + slot), code) << slot;
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.ends ? 0u : 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_WAVES), w.ends ? 0xFFu : 4u);
        // The call that closes the event mode has to come last, after the slot steps of the same
        // frame.
        EXPECT_EQ(r.f.calls.back().addr == game::F_060625CC, w.ends);
        if (w.step == 0) {
            const auto spawns = st121_calls_to(r.f, game::F_060620F6);
            ASSERT_EQ(spawns.size(), 3u);
            const uint32_t depth[3] = {0, 0x00600000, 0x00C00000};
            for (uint32_t i = 0; i < 3; ++i) {
                EXPECT_EQ(spawns[i].r[4], 44u);
                EXPECT_EQ(spawns[i].r[5], 8 + i);
                // Spawned slots 8, 9 and 10 stand on the near, middle and far depth lines,
                // 0x00600000 (96 pixels) apart.
                EXPECT_EQ(spawns[i].r[7], depth[i]);
            }
            EXPECT_EQ(r.f.get8(game::SPAWN + 6), 10u);
            EXPECT_EQ(r.f.get16(game::SPAWN + 8), 30u);
        }
    }
    // Outside the event mode only the phase part runs.
    hook_rig q(2, 2);
    q.f.put8(k0::STORY_EVENT, 0);
    q.run();
    EXPECT_TRUE(q.f.calls.empty());
}

// Whatever slot is asked for, its pointer leads to the same actor at actor_of(0), so all checks
// can read one place. With present false the slot's pointer is null.
struct slot_rig {
    guest_fixture f{&st121_module};
    explicit slot_rig(uint32_t slot, int8_t cmd, bool present = true) {
        st121_runtime(f);
        f.fill(REC, REC + 240, 0);
        f.put32(REC + 56, C);
        f.put8(REC + 12 + slot, (uint8_t)cmd);
        f.put32(k0::STORY_ACTORS + 4 * slot, present ? actor_of(0) : 0);
        f.fill(actor_of(0), actor_of(0) + 440, 0);
        // Odd patterns rather than zero: depth 0 is a valid target for several slots, so an actor
        // left alone must differ from one placed at 0.
        f.put32(actor_of(0) + act::X, 0x12345678);
        f.put32(actor_of(0) + act::DEPTH, 0x9ABCDEF0);
        f.put8(actor_of(0) + act::LIMITS, 0xC0);
        for (uint32_t a : {game::F_06062810, game::F_06061B94, game::F_06062876}) f.stub(a);
    }
    void run(uint32_t slot) {
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.c.r[6] = 0xFF;
        f.run(STEP_FN);
    }
};

// The command byte doubles as the slot's state. Placing (3) leaves 1, jumping (4) leaves 2, and 2
// stays until the actor stands, when it is turned and goes back to 1. The new value is also
// returned in r0.
TEST(St121SlotStep, CommandsBySlot) {
    constexpr uint32_t KEEPX = 0x12345678, KEEPZ = 0x9ABCDEF0, NONE = 0xFFFFFFFF;
    struct row {
        const char *name;
        uint32_t slot;
        int8_t cmd;
        uint8_t action;
        uint32_t x, z;            // after
        uint32_t jump_x, jump_z;  // NONE: no jump
        bool panel, turned;
        uint8_t after;
    } rows[] = {
        {"place slot 0", 0, 3, 0, 0x00C00000, 0, NONE, 0, false, false, 1},
        {"place slot 2", 2, 3, 0, 0x00C00000, 0x00600000, NONE, 0, false, false, 1},
        {"place slot 9", 9, 3, 0, 0x00800000, 0x00600000, NONE, 0, true, false, 1},
        {"place slot 10", 10, 3, 0, 0x00800000, 0x00C00000, NONE, 0, true, false, 1},
        {"place slot 5: nothing moves", 5, 3, 0, KEEPX, KEEPZ, NONE, 0, false, false, 1},
        {"jump slot 0", 0, 4, 0, KEEPX, KEEPZ, 0x01800000, 0, false, false, 2},
        {"jump slot 1", 1, 4, 0, KEEPX, KEEPZ, 0x01E00000, 0, false, false, 2},
        {"jump slot 2", 2, 4, 0, KEEPX, KEEPZ, 0x01E00000, 0x00600000, false, false, 2},
        {"jump slot 8", 8, 4, 0, KEEPX, KEEPZ, 0x02500000, 0, false, false, 2},
        {"jump slot 9", 9, 4, 0, KEEPX, KEEPZ, 0x02800000, 0x00600000, false, false, 2},
        {"jump slot 10", 10, 4, 0, KEEPX, KEEPZ, 0x02500000, 0x00C00000, false, false, 2},
        {"jump slot 5: no jump", 5, 4, 0, KEEPX, KEEPZ, NONE, 0, false, false, 2},
        {"turn when standing", 1, 2, 16, KEEPX, KEEPZ, NONE, 0, false, true, 1},
        {"no turn in the air", 1, 2, 30, KEEPX, KEEPZ, NONE, 0, false, false, 2},
        {"idle", 1, 1, 16, KEEPX, KEEPZ, NONE, 0, false, false, 1},
        {"another value", 1, 7, 16, KEEPX, KEEPZ, NONE, 0, false, false, 7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        slot_rig r(w.slot, w.cmd);
        r.f.put8(actor_of(0) + act::ACTION, w.action);
        // The X handed to the turn routine. It differs from C so that a turn reading it can be
        // told from a jump, which overwrites it with C; after a jump the actor will therefore turn
        // towards the centre.
        r.f.put32(REC + 80 + 4 * w.slot, 0x00440000);
        r.run(w.slot);
        EXPECT_EQ(r.f.c.r[0], (uint32_t)w.after);
        EXPECT_EQ(r.f.get8(REC + 12 + w.slot), w.after);
        EXPECT_EQ(gt_hex(r.f.get32(actor_of(0) + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(actor_of(0) + act::DEPTH)), gt_hex(w.z));
        // Placing clears the limits even for slot 5, whose position is left alone; the other
        // commands keep 0xC0.
        EXPECT_EQ(r.f.get8(actor_of(0) + act::LIMITS), w.cmd == 3 ? 0u : 0xC0u);
        const auto jumps = st121_calls_to(r.f, game::F_06062876);
        ASSERT_EQ(jumps.size(), w.jump_x == NONE ? 0u : 1u);
        if (w.jump_x != NONE) {
            EXPECT_EQ(gt_hex(jumps[0].r[4]), gt_hex(actor_of(0)));
            EXPECT_EQ(gt_hex(jumps[0].r[5]), gt_hex(w.jump_x));
            EXPECT_EQ(gt_hex(jumps[0].r[6]), gt_hex(w.jump_z));
            EXPECT_EQ(jumps[0].r[7], 0u);
        }
        if (w.cmd == 4) {
            EXPECT_EQ(gt_hex(r.f.get32(REC + 80 + 4 * w.slot)), gt_hex(C)) << "the turn-to X";
        }
        EXPECT_EQ(st121_calls_to(r.f, game::F_06061B94).size(), w.panel ? 1u : 0u);
        const auto turns = st121_calls_to(r.f, game::F_06062810);
        ASSERT_EQ(turns.size(), w.turned ? 1u : 0u);
        if (w.turned) {
            EXPECT_EQ(gt_hex(turns[0].r[5]), "00440000");
        }
    }
    // An empty slot: -1 and nothing touched.
    slot_rig e(3, 3, false);
    e.run(3);
    EXPECT_EQ(gt_hex(e.f.c.r[0]), "FFFFFFFF");
    // The command must stay pending: a missing actor is reported as -1 without using up the byte.
    EXPECT_EQ(e.f.get8(REC + 12 + 3), 3u);
    EXPECT_TRUE(e.f.calls.empty());
}

// The fragments entered with the routine's frame and registers.
TEST(St121SlotStep, FragmentsInsideTheRoutine) {
    // Both addresses lie in the jump path, so each must finish the jump of slot 9 and leave
    // through the routine's own epilogue.
    for (const uint32_t entry : {0x06099770u, 0x06099866u}) {
        SCOPED_TRACE(gt_hex(entry));
        slot_rig r(9, 4);
        // Eight saved words, pushed from 7 down to 0 so that the last, 0xA5A50000, lies where the
        // epilogue pops PR.
        for (int k = 7; k >= 0; --k) r.f.push_arg(0xA5A50000u + k);
        // The frame's one local, on top of the saved words. Those nine words make the 36 bytes by
        // which r15 must have risen on return.
        r.f.push_arg(C - 0x00200000u);
        const uint32_t sp = r.f.c.r[15];
        // The registers as the routine holds them at these points: r12 the slot, r8 its offset in
        // a word table (4 * 9 = 36), r14 the actor, r13 the record. A wrong one would send the
        // jump or the state byte elsewhere.
        r.f.c.r[0] = REC, r.f.c.r[13] = REC, r.f.c.r[8] = 36, r.f.c.r[12] = 9, r.f.c.r[14] = actor_of(0);
        r.f.c.r[5] = 0x00500000, r.f.c.r[9] = 0x00600000, r.f.c.r[10] = game::F_06062876, r.f.c.r[11] = C;
        r.f.run_raw(entry);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50000") << "returns through the frame's PR";
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 36));
        EXPECT_EQ(r.f.c.r[0], 2u);
        const auto jumps = st121_calls_to(r.f, game::F_06062876);
        ASSERT_EQ(jumps.size(), 1u);
        EXPECT_EQ(gt_hex(jumps[0].r[5]), "02800000");
    }
}

}  // namespace
