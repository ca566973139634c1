// The stage hook: the stage-clear scene's start, the cast's scene steps by command, and the sequence
// from the camera's framing to the end request.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st041/st041.h"

namespace {

constexpr uint32_t TASK = 0x060C4000u;

uint32_t actor_at(uint32_t slot) {
    // The stride of 0x200 (512) bytes exceeds the 440 bytes cleared per actor, so neighbours never
    // overlap; slot 9 lands at 0x060C9200.
    return 0x060C8000u + 0x200 * slot;
}

// The stubs read the three answer fields through the captured this at call time, so a test can
// change an answer between frames. For the same reason a rig must stay where it was built: a
// copy's stubs would still read the first one's fields.
struct hook_rig {
    guest_fixture f{&st041_module};
    uint32_t enemies = 0;  // what the slot count answers
    uint32_t framing = 0;  // what the camera framing test answers
    uint32_t ended = 0;    // what the animation-end test answers
    hook_rig() {
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = enemies; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = framing; });
        f.stub(game::F_0606EFB8, [this](sh2_ctx &c) { c.r[0] = ended; });
        // These stubs wreck R4 and R5, so code that expects an argument register to survive a call
        // fails the R4 checks below.
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_0606C5F0, game::F_060627F0})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = 0xDEAD; });
        f.fill(TASK, TASK + 240, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(game::FIXED_SLOTS, game::FIXED_SLOTS + 20, 0);
        // The list names slots 3 to 7 by default, so the players' slots 1 and 2 are not stepped
        // unless a test rewrites it.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 3 + k);
        f.put8(k0::STORY_EVENT, 0);
        f.put8(k0::STORY_WAVES, 2);
        f.put8(k0::STORY_END, 0);
    }
    void actor(uint32_t slot, uint8_t action) {
        const uint32_t a = actor_at(slot);
        f.fill(a, a + 440, 0);
        f.put8(a + act::ACTION, action);
        // The actor table holds 32 pointers of 4 bytes; a zero one means an empty slot, which is
        // why the constructor clears all 128 bytes.
        f.put32(k0::STORY_ACTORS + 4 * slot, a);
    }
    void run() {
        // Only the log is cleared: each run is judged by its own calls while the record and the
        // actors carry over.
        f.calls.clear();
        f.c.r[4] = TASK;
        f.run(st041::F_0609943C);
    }
    uint32_t step(uint32_t slot) {
        f.calls.clear();
        f.c.r[4] = slot;
        f.c.r[5] = TASK;
        f.run(st041::F_06099544);
        return f.c.r[0];
    }
};

TEST(St041Hook, SceneStartsOnceTheEnemySlotsAreEmpty) {
    struct row {
        const char *name;
        uint8_t started, waves;
        uint32_t enemies;
        bool counted, starts;
    };
    const row rows[] = {
        {"phase 2, no enemy", 0, 2, 0, true, true},     {"phase 5, no enemy", 0, 5, 0, true, true},
        {"an enemy left", 0, 2, 1, true, false},        {"phase 1", 0, 1, 0, false, false},
        {"a negative phase", 0, 0x80, 0, false, false}, {"already started", 1, 2, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig h;
        h.f.put8(TASK + 10, w.started);
        h.f.put8(k0::STORY_WAVES, w.waves);
        h.enemies = w.enemies;
        // A framing answer of 1 keeps a scene that starts in state 0, so the row sees the start
        // alone.
        h.framing = 1;
        h.run();
        const auto count = calls_to(h.f, game::F_0606352A);
        // The count is asked only after the started flag and the phase have passed. The phase is a
        // signed byte: 0x80 is -128, so it fails the test for 2 or more just as phase 1 does.
        ASSERT_EQ(count.size(), w.counted ? 1u : 0u);
        if (w.counted) {
            EXPECT_EQ(count[0].r[4], 8u);
            EXPECT_EQ(count[0].r[5], 31u);
        }
        EXPECT_EQ(h.f.get8(k0::STORY_EVENT), w.starts ? 1u : 0u);
        // The || binds before the ?:, so this expects 1 if the flag was set beforehand or the
        // scene starts now.
        EXPECT_EQ(h.f.get8(TASK + 10), w.started || w.starts ? 1u : 0u);
        EXPECT_EQ(calls_to(h.f, game::F_060621BC).size(), w.starts ? 1u : 0u);
        EXPECT_EQ(calls_to(h.f, game::F_0606261A).size(), w.starts ? 1u : 0u);
        for (const call_rec &c : h.f.calls)
            if (c.addr == game::F_060621BC || c.addr == game::F_0606261A) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(TASK));
            }
        // In the "already started" row byte 10 is 1 but STORY_EVENT is 0, and the framing is not
        // asked: byte 10 alone does not run the scene.
        EXPECT_EQ(calls_to(h.f, game::F_060624B0).size(), w.starts ? 1u : 0u)
            << "the scene runs the same frame";
    }
}

TEST(St041Hook, SequenceFromFramingToTheEndRequest) {
    // Scene mode set by other code runs the sequence too.
    hook_rig h;
    // The list becomes 1 to 5, so the hook steps the two player slots and their commands take
    // effect.
    for (uint32_t k = 0; k < 5; ++k) h.f.put32(game::FIXED_SLOTS + 4 * k, 1 + k);  // the players first
    h.f.put8(TASK + 10, 1);
    h.f.put8(k0::STORY_EVENT, 1);
    h.actor(1, 16);
    h.actor(2, 16);
    h.framing = 1;
    h.run();
    EXPECT_EQ(h.f.get8(TASK + 11), 0u) << "the framing not done";
    h.framing = 0;
    h.run();
    EXPECT_EQ(h.f.get8(TASK + 11), 1u);
    EXPECT_EQ(gt_hex(h.f.get32(game::CAMERA + cam::LIMIT_R)), "70000000");
    EXPECT_EQ(h.f.get8(TASK + 12 + 1), 2u);
    EXPECT_EQ(h.f.get8(TASK + 12 + 2), 2u);
    EXPECT_EQ(h.f.get8(TASK + 12 + 0), 0u);
    // The next frames put both players into action 4 until its animation ends.
    h.run();
    EXPECT_EQ(h.f.get8(actor_at(1) + act::ACTION), 4u);
    EXPECT_EQ(h.f.get8(actor_at(2) + act::ACTION), 4u);
    EXPECT_EQ(h.f.get8(TASK + 11), 1u) << "still in action 4";
    h.ended = 1;
    h.run();
    EXPECT_EQ(h.f.get8(actor_at(1) + act::ACTION), 1u);
    // The slots are stepped before the state is tested: the step moves the actors from action 4 to
    // 1, and state 1 sees that in the same frame. With the order reversed, state 2 would come a
    // frame later.
    EXPECT_EQ(h.f.get8(TASK + 11), 2u) << "both in action 1 within the frame";
    for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(h.f.get8(TASK + 12 + s), 3u) << s;
    EXPECT_EQ(h.f.get32(TASK + 52), 96u);
    // The frame that loads 96 does not count it down, so the request appears on the 96th frame
    // after it and not on the 95th.
    for (int n = 1; n <= 96; ++n) {
        h.run();
        ASSERT_EQ(h.f.get8(k0::STORY_END), n == 96 ? 0xFFu : 0u) << n;
    }
    EXPECT_EQ(h.f.get8(TASK + 11), 3u);
    h.run();
    // A further frame must leave the counter at 0; a decrement here would wrap it to 0xFFFFFFFF.
    EXPECT_EQ(h.f.get32(TASK + 52), 0u) << "state 3 does nothing";

    // State 1 waits only for the players present, for action 1 exactly.
    struct row {
        const char *name;
        int a1, a2;  // action, -1 = no actor
        bool passes;
    };
    const row rows[] = {
        {"neither present", -1, -1, true},         {"slot 1 only, in action 1", 1, -1, true},
        {"slot 2 only, in action 1", -1, 1, true}, {"slot 1 in action 2", 2, 1, false},
        {"slot 2 in action 0", 1, 0, false},       {"slot 2 in action 4", -1, 4, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new rig has the default slot list and zero commands, so slots 1 and 2 keep the actions
        // given here while the state is tested.
        hook_rig r;
        r.f.put8(TASK + 10, 1);
        r.f.put8(TASK + 11, 1);
        r.f.put8(k0::STORY_EVENT, 1);
        if (w.a1 >= 0) r.actor(1, (uint8_t)w.a1);
        if (w.a2 >= 0) r.actor(2, (uint8_t)w.a2);
        r.run();
        EXPECT_EQ(r.f.get8(TASK + 11), w.passes ? 2u : 1u);
        EXPECT_EQ(r.f.get8(TASK + 12), w.passes ? 3u : 0u);
    }
}

TEST(St041Hook, SlotStepByCommand) {
    struct row {
        const char *name;
        uint8_t cue, action;
        uint32_t ended;
        uint8_t action_after, cue_after;
        uint16_t held;
        uint32_t vx;
        std::vector<uint32_t> calls;
    };
    const uint32_t STOP = game::F_0606C5F0, STILL = game::F_060627F0, END = game::F_0606EFB8;
    const row rows[] = {
        {"2: into action 4", 2, 16, 0, 4, 2, 0x1234, 0, {STOP, STILL}},
        {"2 in action 4: its animation runs", 2, 4, 0, 4, 2, 0x1234, 0, {END}},
        {"2 in action 4: its animation ended", 2, 4, 1, 1, 1, 0x1234, 0, {END, STOP}},
        {"3: the pad word held", 3, 16, 0, 16, 3, 0x0080, 0, {}},
        {"3 walking: sent right", 3, 22, 0, 2, 3, 0x0080, 0x00018000, {STOP, STILL}},
        {"3 in action 4: nothing", 3, 4, 0, 4, 3, 0x1234, 0, {}},
        {"1: nothing", 1, 22, 0, 22, 1, 0x1234, 0, {}},
        {"0xFF: nothing, R0 = -1 from the byte", 0xFF, 22, 0, 22, 0xFF, 0x1234, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig h;
        h.actor(9, w.action);
        const uint32_t a = actor_at(9);
        h.f.put16(a + act::HELD, 0x1234);
        h.f.put8(TASK + 12 + 9, w.cue);
        h.ended = w.ended;
        const uint32_t r0 = h.step(9);
        EXPECT_EQ(h.f.get8(a + act::ACTION), w.action_after);
        EXPECT_EQ(h.f.get8(TASK + 12 + 9), w.cue_after);
        // The result is the command after the step, sign-extended from its byte: 1 gives 00000001
        // and 0xFF gives FFFFFFFF, the same value an empty slot returns.
        EXPECT_EQ(gt_hex(r0), gt_hex((uint32_t)(int32_t)(int8_t)w.cue_after));
        EXPECT_EQ(h.f.get16(a + act::HELD), w.held);
        EXPECT_EQ(gt_hex(h.f.get32(a + act::VX)), gt_hex(w.vx));
        std::vector<uint32_t> got;
        for (const call_rec &c : h.f.calls) {
            got.push_back(c.addr);
            // Since the stop stub wrecks R4, the second call of a pair passes this only if the
            // actor's address is loaded again.
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(a));
        }
        EXPECT_EQ(got, w.calls);
    }
    // An empty slot: R0 = -1 and nothing written.
    hook_rig e;
    // Command 2 would put a present actor into action 4; with no actor in slot 6 it must be
    // ignored.
    e.f.put8(TASK + 12 + 6, 2);
    EXPECT_EQ(gt_hex(e.step(6)), "FFFFFFFF");
    EXPECT_TRUE(e.f.calls.empty());
    e.f.expect_ram_only({});
}

TEST(St041Hook, StepsSlotZeroThenTheFiveListedSlots) {
    hook_rig h;
    h.f.put8(TASK + 10, 1);
    // State 3 does nothing itself, so the calls logged come from the slot steps alone.
    h.f.put8(TASK + 11, 3);
    h.f.put8(k0::STORY_EVENT, 1);
    h.f.put32(game::FIXED_SLOTS + 8, 0);  // the third word names slot 0 again
    for (uint32_t s : {0u, 3u, 4u, 6u, 7u}) {
        h.actor(s, 16);
        h.f.put8(TASK + 12 + s, 2);
    }
    h.run();
    std::vector<uint32_t> stopped;
    for (const call_rec &c : h.f.calls)
        if (c.addr == game::F_0606C5F0) stopped.push_back(c.r[4]);
    // Slot 0 goes into action 4 on its first step; its second step finds it there and asks the
    // animation's end.
    EXPECT_EQ(stopped,
              (std::vector<uint32_t>{actor_at(0), actor_at(3), actor_at(4), actor_at(6), actor_at(7)}));
    EXPECT_EQ(calls_to(h.f, game::F_0606EFB8).size(), 1u);
    EXPECT_EQ(gt_hex(calls_to(h.f, game::F_0606EFB8)[0].r[4]), gt_hex(actor_at(0)));
}

}  // namespace
