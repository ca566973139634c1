// The stage event routine: the dispatch on the record's state, the states 0 to 6 and the head of the
// per-frame scene part (scene 7's fixed-actor steps, its fade and the start of its character loads).
// The scene code past it runs as built, its callees answered (event_rig.h).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "event_rig.h"

namespace {

constexpr uint32_t ACT0 = 0x060C6000u, ACT_SIZE = 0x200u;  // actor s at ACT0 + s * ACT_SIZE
constexpr uint32_t OBJECTS = 0x060D0000u;                  // attached objects, 0x100 apart
constexpr uint32_t DISPLAY0 = 0x060CC000u;                 // display tasks, 0x100 apart
constexpr uint32_t SUBTASK0 = 0x060CE000u;                 // sub-tasks, 0x100 apart
// The prologue pushes five registers, 20 bytes, and then lowers R15 by another 100.
constexpr uint32_t FRAME = GT_STACK_TOP - 120;             // R15 after the prologue
constexpr uint32_t REC = EV_RECORD;
// LOAD is 0 until the character loads start and 1 while they are polled. FADE has two uses: it
// counts the fade down, then takes the low byte of the number of files started.
constexpr uint32_t STATE = REC + 10, LOAD = REC + 8, FADE = REC + 9, TIMER = REC + 52;

// A callee's freedom with R1 to R7 (R0 when it gives no result): each stub leaves junk there, so the
// routine has to set up every argument again.
void clobber(sh2_ctx &c, bool r0 = true) {
    // Stubs must read their arguments before calling this and set R0 after it, or they would work
    // on the junk values.
    for (int r = r0 ? 0 : 1; r <= 7; ++r) c.r[r] = 0x0DD00000u + (uint32_t)r;
}

// A fresh rig is a zeroed record in state 0, no scene running and no actor in a slot; a test then
// changes just what its case needs. The stubs hold a pointer to the rig, so it must not be copied
// or moved.
struct ev_rig {
    guest_fixture f{&st021_module};
    uint32_t gate = 0;      // game_06062568's result: 0 when the stage may go on
    uint32_t displays = 0;  // display tasks made so far
    std::vector<uint32_t> phase_at_reset;
    ev_rig() {
        f.fill(REC, REC + 240, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
        // The fill value makes writes visible: a byte still reading 0x11 after the frame was left
        // alone. Tests that place actors above slot 23 depend on the slot pointer being nonzero,
        // not on filled bytes.
        f.fill(ACT0, ACT0 + 24 * ACT_SIZE, 0x11);
        f.put8(k0::STORY_EVENT, 0);
        // By default fixed actor n stands in slot n; the step order test replaces this with a
        // mixed order.
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, k + 1);
        event_scene(f);
        for (uint32_t a : {game::F_0606261A, game::F_060626F0, game::F_06061C5E, k0::F_060086D4,
                           k0::F_060089BA, k0::F_060087F4, st021::F_0609BA5E})
            f.stub(a, [](sh2_ctx &c) { clobber(c); });
        // The scene number is recorded at the moment of this call, so a test can prove that the
        // routine stored the new number first and that the call was made exactly once.
        f.stub(game::F_060621BC, [this](sh2_ctx &c) {
            phase_at_reset.push_back(f.get8(k0::STORY_EVENT));
            clobber(c);
        });
        f.stub(game::F_06062568, [this](sh2_ctx &c) {
            clobber(c);
            c.r[0] = gate;
        });
        // This really counts the occupied slots from R4 to R5, both ends included, so tests steer
        // the routine by placing actors, and a wrong range shows up as a wrong decision.
        f.stub(game::F_0606352A, [this](sh2_ctx &c) {
            uint32_t n = 0;
            for (uint32_t s = c.r[4]; s <= c.r[5]; ++s) n += f.get32(k0::STORY_ACTORS + 4 * s) != 0;
            clobber(c);
            c.r[0] = n;
        });
        // Successive calls hand out separate tasks, so a write meant for one actor's display
        // cannot pass as the other's.
        f.stub(game::F_06061B94, [this](sh2_ctx &c) {
            clobber(c);
            c.r[0] = DISPLAY0 + 0x100u * displays++;
        });
        f.stub(k0::F_0601B944, [](sh2_ctx &c) {
            // A C++ shift by 32 or more is undefined, so larger counts give 0 here. Character 8
            // asks for a shift of 4 * 8 = 32 and therefore removes nothing from the mask.
            const uint32_t v = c.r[1] < 32 ? c.r[0] << c.r[1] : 0;
            clobber(c);
            c.r[0] = v;
        });
        f.stub(game::F_06062F68, [](sh2_ctx &c) {
            clobber(c);
            // The value is wider than a byte on purpose: FADE must end up as 3, the low byte.
            c.r[0] = 0x103;
        });
    }
    static uint32_t actor(uint32_t s) { return ACT0 + s * ACT_SIZE; }
    void place(uint32_t s) { f.put32(k0::STORY_ACTORS + 4 * s, actor(s)); }
    // Actor s with three attached objects and a fourth after them.
    void place_chained(uint32_t s) {
        // The chain runs through the pointer at +12: the actor points to object 0, which points to
        // object 1, and so on. The halfword at +180 starts as 0xFFFF in all four. The slot must be
        // 12 or higher, as s - 12 is unsigned; slot 13's objects begin 0x400 above slot 12's.
        place(s);
        uint32_t prev = actor(s);
        for (uint32_t k = 0; k < 4; ++k) {
            const uint32_t o = OBJECTS + 0x400u * (s - 12) + 0x100u * k;
            f.put32(prev + 12, o);
            f.put16(o + 180, 0xFFFF);
            prev = o;
        }
    }
    void set_state(uint32_t v) { f.put8(STATE, v); }
    void set_phase(uint32_t v) { f.put8(k0::STORY_EVENT, v); }
    // One call of the routine from its prologue, with the record in R4 as the system task passes
    // it.
    void frame() {
        f.c.r[4] = REC;
        f.run(st021::F_0609949C);
    }
    // The routine has released its frame by the time this is read, but the words remain in memory
    // below the restored R15. That lets a test check the locals after the run.
    uint32_t word(uint32_t off) const { return f.get32(FRAME + off); }
    size_t count(uint32_t a) const { return event_calls_to(f, a).size(); }
    // The CD-DA level sent in the frame, the same on both channels; -1 when none was sent.
    int level_sent() const {
        // The result folds "nothing sent" and the level into one number, so a table row can expect
        // either. Level 0 is a real level, hence -1 for none.
        auto v = event_calls_to(f, k0::F_060086D4);
        if (v.empty()) return -1;
        EXPECT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0].r[4], v[0].r[5]) << "both channels";
        return (int)v[0].r[4];
    }
    uint32_t exit_to() const { return f.calls.empty() ? 0 : f.calls.back().addr; }
    uint32_t scene() const { return event_scene_entered(f); }
    // The calls of the head and the states, the scene code's left out.
    size_t head_calls() const {
        size_t n = 0;
        for (const call_rec &c : f.calls) n += !event_from_scene(c);
        return n;
    }
};

// The calls of a frame's head and states, by address and return address, in order.
std::vector<std::pair<uint32_t, uint32_t>> trail(const guest_fixture &f) {
    std::vector<std::pair<uint32_t, uint32_t>> v;
    for (const call_rec &c : f.calls)
        if (!event_from_scene(c)) v.push_back({c.addr, c.pr});
    return v;
}

// State 0 runs once and asks no question: it sets the scene, the camera target and the next state,
// then lets the scene part run in the same frame.
TEST(St021Event, FirstFrameStartsSceneOneWithTheCameraHeld) {
    ev_rig r;
    r.set_phase(5);  // state 0 tests nothing and overwrites it
    r.f.put32(REC + 76, 0x1234);
    r.frame();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.f.get8(STATE), 1u);
    // Positions have 16 fraction bits, so this is 640.0.
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "02800000");
    EXPECT_EQ(r.f.get32(REC + 76), 0u);
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {game::F_060621BC, 0x060994F2u}, {game::F_0606261A, 0x060994FCu}, {game::F_060626F0, 0x06099518u}};
    EXPECT_EQ(trail(r.f), want);
    for (const call_rec &c : r.f.calls)
        if (!event_from_scene(c)) {
            // The stubs before it left junk in R4, so the routine must load the record again for
            // each of these calls.
            EXPECT_EQ(c.r[4], REC);
        }
    // The reset sees 1 and not the 5 stored above, which proves that the scene number is written
    // before the call.
    EXPECT_EQ(r.phase_at_reset, std::vector<uint32_t>{1});
    // Scene 1 is not scene 7: past the tests for scenes 6 to 2, the same frame runs scene 1's head in
    // the routine's frame.
    EXPECT_EQ(gt_hex(r.scene()), gt_hex(EV_SCENE_HEAD[1]));
    EXPECT_EQ(event_calls_to(r.f, game::F_060624B0).size(), 0u) << "no scene 7 steps";
    for (const call_rec &c : r.f.calls)
        if (event_from_scene(c)) {
            // The scene code is entered by a jump and uses the routine's own frame, so R15 at its
            // calls is the value the prologue left. A different value would mean that something
            // was pushed and not released.
            EXPECT_EQ(gt_hex(c.r[15]), gt_hex(FRAME));
        }
}

// The state byte is compared as a signed value, so 0x80 and 0xFF fall through like 7 and 8 do.
TEST(St021Event, DispatchRunsTheStateOfTheByte) {
    struct row {
        const char *name;
        uint8_t state;
        uint32_t first, pr;  // the first call of the state's code, 0 for none
    };
    const row rows[] = {
        {"1 waits on the scene check", 1, game::F_06062568, 0x06099526u},
        {"2 waits on the scene check", 2, game::F_06062568, 0x06099566u},
        {"3 waits on the scene check", 3, game::F_06062568, 0x060995EEu},
        {"4 with a scene running does nothing", 4, 0, 0},
        {"5 sends its fade level first", 5, k0::F_060086D4, 0x060998F4u},
        {"6 goes through its entry's slot", 6, st021::F_0609996C, 0},
        {"7 has no state code", 7, 0, 0},
        {"8 has none", 8, 0, 0},
        {"0x80 is negative: none", 0x80, 0, 0},
        {"0xFF is negative: none", 0xFF, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ev_rig r;
        // The closed gate holds states 1, 2, 3 and 5, and the running scene 4 holds state 4. No
        // case can move on, so the first call alone identifies the code reached.
        r.gate = 1;
        r.set_state(w.state);
        r.set_phase(4);
        r.f.put32(TIMER, 1800);
        // State 6 is entered by a jump with the routine's frame still on the stack, so the stub
        // has to end in the epilogue. A plain return would leave R15 120 bytes too low.
        if (w.state == 6) r.f.stub(st021::F_0609996C, event_epilogue);
        r.frame();
        ASSERT_FALSE(r.f.calls.empty());
        if (w.first) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.first));
            // A jump leaves no return address of its own, so rows with a pr of 0 skip this check.
            if (w.pr) {
                EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(w.pr));
            }
        } else {
            EXPECT_EQ(r.head_calls(), 0u) << "only the scene part";
            EXPECT_EQ(gt_hex(r.scene()), gt_hex(EV_SCENE_HEAD[4]));
        }
        EXPECT_EQ(r.f.get8(STATE), w.state) << "no state moved on";
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 4u);
    }
}

// This entry lies after the tests for the lower states. Values 0 to 3 match nothing from here on,
// although the full dispatch has code for each of them. The entry has no prologue, so the frame is
// built by hand first.
TEST(St021Event, SecondDispatchEntryTestsFromFourOn) {
    for (uint32_t v : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(v);
        ev_rig r;
        event_frame(r.f);
        r.f.c.r[0] = v;
        r.f.run_raw(st021::F_060994C4);
        EXPECT_TRUE(r.f.calls.empty()) << "no scene running: straight to the routine's exit";
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP)) << "the frame released";
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    }
}

// The gate is tested first, and actors are counted just when it is 0. Any other result waits, -3
// as much as 1. The scene starts when slots 8 to 31 are empty.
TEST(St021Event, StateOneStartsSceneTwoOnceTheFieldIsClear) {
    struct row {
        const char *name;
        uint32_t gate;
        uint32_t slot;  // an actor there, 0 for none
        bool starts;
    };
    // A slot of 0 means that no actor is placed, so slot 0 itself cannot be a case in this table.
    const row rows[] = {
        {"a scene running", 1, 0, false},      {"both players gone (-3)", 0xFFFFFFFDu, 0, false},
        {"an actor in slot 8", 0, 8, false},   {"an actor in slot 31", 0, 31, false},
        {"slot 7 does not count", 0, 7, true}, {"empty field", 0, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ev_rig r;
        r.gate = w.gate;
        r.set_state(1);
        if (w.slot) r.place(w.slot);
        r.frame();
        EXPECT_EQ(r.f.get8(STATE), w.starts ? 2u : 1u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.starts ? 2u : 0u);
        EXPECT_EQ(r.count(game::F_0606352A), w.gate ? 0u : 1u);
        if (!w.gate) {
            const call_rec c = event_calls_to(r.f, game::F_0606352A)[0];
            EXPECT_EQ(c.r[4], 8u);
            EXPECT_EQ(c.r[5], 31u);
        }
        if (w.starts) {
            EXPECT_EQ(r.phase_at_reset, std::vector<uint32_t>{2});
            ASSERT_EQ(r.count(game::F_0606261A), 1u);
            EXPECT_EQ(event_calls_to(r.f, game::F_0606261A)[0].pr, 0x06099558u);
        } else {
            EXPECT_EQ(r.count(game::F_060621BC) + r.count(game::F_0606261A), 0u);
        }
    }
}

// With no actors left, scene 4 starts wherever the camera is, and the timer is set to 112 for the
// music fade. With three or more, scene 3 starts once the right edge is within 64.0 of its limit.
// One or two left keep waiting even at the end.
TEST(St021Event, StateTwoStartsSceneThreeOrFourByTheActorsLeft) {
    struct row {
        const char *name;
        uint32_t gate, actors;  // actors in slots 8 up
        uint32_t limit, edge;   // camera +404 and +412
        uint8_t state, phase;
        uint32_t timer;
    };
    // The threshold is the limit less 0x00400000: a limit of 0x04000000 gives 0x03C00000, which is
    // itself enough. In the last row 0x80000000 wraps to 0x7FC00000, a large positive number, so
    // an edge of 0 stays short of it.
    const row rows[] = {
        {"a scene running", 1, 3, 0x04000000u, 0x04000000u, 2, 0, 0},
        {"none left: scene 4", 0, 0, 0x04000000u, 0, 4, 4, 112},
        {"one left at the right end", 0, 1, 0x04000000u, 0x04000000u, 2, 0, 0},
        {"two left at the right end", 0, 2, 0x04000000u, 0x04000000u, 2, 0, 0},
        {"three, edge at the limit less 64.0: scene 3", 0, 3, 0x04000000u, 0x03C00000u, 3, 3, 0},
        {"three, edge one short", 0, 3, 0x04000000u, 0x03BFFFFFu, 2, 0, 0},
        {"24 left, edge beyond", 0, 24, 0x04000000u, 0x05000000u, 3, 3, 0},
        {"the limit less 64.0 wraps: signed", 0, 3, 0x80000000u, 0, 2, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ev_rig r;
        r.gate = w.gate;
        r.set_state(2);
        for (uint32_t s = 8; s < 8 + w.actors; ++s) r.place(s);
        r.f.put32(game::CAMERA + cam::LIMIT_R, w.limit);
        r.f.put32(game::CAMERA + cam::EDGE_R, w.edge);
        r.f.put8(REC + 11, 0x7F);  // a step no scene takes: the scene part of the frame keeps the timer
        r.frame();
        EXPECT_EQ(r.f.get8(STATE), w.state);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.phase);
        EXPECT_EQ(r.f.get32(TIMER), w.timer);
        if (!w.gate) {
            EXPECT_EQ(r.word(12), w.actors) << "the count, 0 included";
        }
        const bool starts = w.state != 2;
        // A frame that keeps waiting must not reset anything, so the list is empty unless a scene
        // starts.
        EXPECT_EQ(r.phase_at_reset, starts ? std::vector<uint32_t>{w.phase} : std::vector<uint32_t>{});
        EXPECT_EQ(r.count(game::F_0606261A), starts ? 1u : 0u);
    }
}

// The entry begins at the branch after the camera comparison, so the T bit alone carries the
// decision. With T clear nothing is written and no scene is entered.
TEST(St021Event, SceneThreeStartNeedsT) {
    for (uint32_t t : {0u, 1u}) {
        SCOPED_TRACE(t);
        ev_rig r;
        event_frame(r.f);
        r.f.c.t = t;
        r.f.run_raw(st021::F_06099594);
        EXPECT_EQ(r.f.get8(STATE), t ? 3u : 0u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), t ? 3u : 0u);
        EXPECT_EQ(r.count(game::F_060621BC), t);
        EXPECT_EQ(r.count(game::F_0606261A), t);
        EXPECT_EQ(gt_hex(r.scene()), gt_hex(t ? EV_SCENE_HEAD[3] : 0)) << "the scene part of the same frame";
    }
}

// This path goes from state 3 straight to 6 and leaves out states 4 and 5, with their change of
// music.
TEST(St021Event, StateThreeStartsSceneFiveAndMovesToSix) {
    struct row {
        const char *name;
        uint32_t gate, slot;
        bool starts;
    };
    const row rows[] = {
        {"a scene running, empty field", 1, 0, false},
        {"an actor in slot 20", 0, 20, false},
        {"empty field", 0, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ev_rig r;
        r.gate = w.gate;
        r.set_state(3);
        if (w.slot) r.place(w.slot);
        r.frame();
        EXPECT_EQ(r.f.get8(STATE), w.starts ? 6u : 3u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.starts ? 5u : 0u);
        EXPECT_EQ(r.phase_at_reset, w.starts ? std::vector<uint32_t>{5} : std::vector<uint32_t>{});
        EXPECT_EQ(r.count(game::F_0606261A), w.starts ? 1u : 0u);
    }
}

// The band is 256.0 to either side of the camera target, ends included. With the target at
// 0x02000000, an actor at 0x03000001 is put back to 0x03000000, and one at 0x00FFFFFF is moved to
// 0x01000000.
TEST(St021Event, StateFourKeepsSlotsZeroToElevenInTheBand) {
    struct row {
        const char *name;
        uint32_t slot;
        int32_t x, want;  // relative to the camera target
    };
    const int32_t band = 0x01000000;
    const row rows[] = {
        {"at the right edge keeps", 0, band, band},
        {"past it is put on it", 3, band + 1, band},
        {"at the left edge keeps", 5, -band, -band},
        {"past it is put on it", 11, -band - 1, -band},
        {"inside keeps", 6, 0x123, 0x123},
        {"slot 12 is not clamped", 12, band + 5, band + 5},
        {"far out on the left", 1, -0x7F000000, -band},
    };
    // Both passes use the same positions. With scene 4 running the state does nothing, so actors
    // outside the band must stay where they are.
    for (uint32_t phase : {0u, 4u}) {
        ev_rig r;
        r.set_state(4);
        r.set_phase(phase);
        r.place(7);  // the fade waits for slot 7
        const int32_t target = 0x02000000;
        r.f.put32(REC + 56, (uint32_t)target);
        for (const row &w : rows) {
            r.place(w.slot);
            r.f.put32(ev_rig::actor(w.slot) + act::X, (uint32_t)(target + w.x));
        }
        r.frame();
        for (const row &w : rows) {
            SCOPED_TRACE(std::string(w.name) + (phase ? ", scene 4 running" : ""));
            const int32_t want = phase ? w.x : w.want;
            EXPECT_EQ(gt_hex(r.f.get32(ev_rig::actor(w.slot) + act::X)), gt_hex((uint32_t)(target + want)));
        }
        // This count is the look at slot 7, made after the clamp loop and skipped along with it
        // while a scene runs.
        EXPECT_EQ(r.count(game::F_0606352A), phase ? 0u : 1u);
        if (!phase) {
            EXPECT_EQ(r.word(12), 12u) << "the loop index after slot 11";
        }
    }
}

// The loop of the routine's own function reaches the clamp through the entry's slot, with the frame's
// actor, R0 = 92 and R2 = the band's half-width.
TEST(St021Event, StateFourEntersTheClampThroughItsSlot) {
    ev_rig r;
    r.set_state(4);
    r.place(4);
    // The stub ends the frame at the clamp's entry, so the frame words keep the values of that
    // moment: the loop index is still 4, not the 12 of a finished loop.
    r.f.stub(st021::F_06099670, event_epilogue);
    r.frame();
    auto in = event_calls_to(r.f, st021::F_06099670);
    ASSERT_EQ(in.size(), 1u);
    // R0 is the offset of the frame word that holds the actor, the same +92 read below.
    EXPECT_EQ(in[0].r[0], 92u);
    EXPECT_EQ(gt_hex(in[0].r[2]), "01000000");
    EXPECT_EQ(gt_hex(r.word(92)), gt_hex(ev_rig::actor(4)));
    EXPECT_EQ(r.word(12), 4u);
}

// The level is the timer divided by 16, rounded down, and is taken before the timer is
// decremented: 112 sends 7 and leaves 111, then 111 sends 6. When the decrement reaches 0, the
// music is paused in that frame. The change to the next track waits for a later frame that starts
// with the timer at 0.
TEST(St021Event, StateFourFadesTheMusicOutOnceSlotSevenIsEmpty) {
    struct row {
        const char *name;
        uint8_t pause;
        bool slot7;
        uint32_t timer;
        int level;  // -1 for no level sent
        uint32_t timer_after;
        bool paused;
    };
    const row rows[] = {
        {"first fade frame", 0, false, 112, 7, 111, false},
        {"level 6 from 111", 0, false, 111, 6, 110, false},
        {"last frame pauses", 0, false, 1, 0, 0, true},
        {"the pause byte holds it", 1, false, 112, -1, 112, false},
        {"an actor in slot 7 holds it", 0, true, 112, -1, 112, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ev_rig r;
        r.set_state(4);
        r.f.put8(k0::STORY_PAUSE, w.pause);
        if (w.slot7) r.place(7);
        r.f.put32(TIMER, w.timer);
        r.frame();
        EXPECT_EQ(r.level_sent(), w.level);
        if (w.level >= 0) {
            EXPECT_EQ(r.word(12), (uint32_t)w.level) << "the work word";
        }
        EXPECT_EQ(r.f.get32(TIMER), w.timer_after);
        EXPECT_EQ(r.count(k0::F_060089BA), w.paused ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_06061C5E), 0u) << "no readying while the timer ran";
        EXPECT_EQ(r.f.get8(STATE), 4u);
    }
}

// The timer run out: actors 12 and 13 readied, the sub-tasks of slots 9 to 11 changed, track 5.
TEST(St021Event, MusicChangeReadiesActorsAndStartsTrackFive) {
    struct row {
        const char *name;
        bool sub[3], act[3];  // slots 9, 10, 11
        uint8_t difficulty;
        uint32_t last_actor;  // actor_ptr at the end
    };
    // The last column is the actor looked up last. Slots without a sub-task never look up their
    // actor, so the first row keeps actor 13. The third row finds slot 11 empty and ends with 0.
    const row rows[] = {
        {"no sub-tasks", {false, false, false}, {true, true, true}, 0, ev_rig::actor(13)},
        {"mixed", {true, false, true}, {false, true, true}, 1, ev_rig::actor(11)},
        {"slot 11's sub-task without an actor", {false, false, true}, {true, true, false}, 2, 0},
        {"all", {true, true, true}, {true, true, true}, 2, ev_rig::actor(11)},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ev_rig r;
        // The timer is left at the rig's 0 and slot 7 is empty, so the fade is already over and
        // the state goes directly to the change of music.
        r.set_state(4);
        r.f.put8(k0::DIFFICULTY, w.difficulty);
        // Difficulty 0 must leave this byte alone, and a preset of 0x55 tells that apart from a
        // stored 0 or 1.
        r.f.put8(k0::EVENT_MARK_F0, 0x55);
        r.place_chained(12);
        r.place_chained(13);
        // The first value has every bit set and must become 0xFFFD; the second has bit 1 already
        // clear and must stay 0x0005. Together they show that just that bit is touched.
        for (uint32_t k = 0; k < 2; ++k) r.f.put16(DISPLAY0 + 0x100u * k + 128, k ? 0x0005 : 0xFFFF);
        for (uint32_t i = 0; i < 3; ++i) {
            const uint32_t s = 9 + i;
            if (w.act[i]) r.place(s);
            if (w.sub[i]) {
                r.f.put32(k0::STORY_SUBTASKS + 4 * s, SUBTASK0 + 0x100u * i);
                // A start value other than 8 shows that the routine rewrites the halfword.
                r.f.put16(SUBTASK0 + 0x100u * i + 2, 1);
            }
        }
        r.frame();
        EXPECT_EQ(r.f.get8(STATE), 5u);
        EXPECT_EQ(r.f.get32(TIMER), 1800u);
        EXPECT_EQ(r.count(k0::F_060086D4) + r.count(k0::F_060089BA), 0u) << "timer 0: no level, no pause";
        EXPECT_EQ(r.f.get8(k0::EVENT_MARK_F0), w.difficulty ? 1u : 0x55u);
        for (uint32_t s : {12u, 13u}) {
            SCOPED_TRACE(s);
            EXPECT_EQ(r.f.get8(ev_rig::actor(s) + act::SIDE), 16u);
            EXPECT_EQ(r.f.get8(ev_rig::actor(s) + act::SAVED_SIDE), 16u);
            // The routine stops after three objects although the chain goes on, so the fourth
            // keeps 0xFFFF.
            for (uint32_t k = 0; k < 4; ++k)
                EXPECT_EQ(r.f.get16(OBJECTS + 0x400u * (s - 12) + 0x100u * k + 180), k < 3 ? 60u : 0xFFFFu)
                    << k;
        }
        auto displays = event_calls_to(r.f, game::F_06061B94);
        ASSERT_EQ(displays.size(), 2u);
        EXPECT_EQ(gt_hex(displays[0].r[4]), gt_hex(ev_rig::actor(12)));
        EXPECT_EQ(gt_hex(displays[1].r[4]), gt_hex(ev_rig::actor(13)));
        EXPECT_EQ(gt_hex(displays[1].pr), "060997F2");
        EXPECT_EQ(gt_hex(r.f.get16(DISPLAY0 + 128)), "0000FFFD") << "bit 1 cleared";
        EXPECT_EQ(gt_hex(r.f.get16(DISPLAY0 + 0x100 + 128)), "00000005") << "other bits kept";
        // The sub-task starts: actors 12 and 13 with kind 16, then each slot with a sub-task and an actor.
        std::vector<std::pair<uint32_t, uint32_t>> starts,
            want = {{ev_rig::actor(12), 16}, {ev_rig::actor(13), 16}};
        for (const call_rec &c : event_calls_to(r.f, game::F_06061C5E)) starts.push_back({c.r[4], c.r[5]});
        for (uint32_t i = 0; i < 3; ++i) {
            const uint32_t a = ev_rig::actor(9 + i);
            // The sub-task's halfword becomes 8 even if the slot has no actor. Clearing the
            // actor's byte at +285 and making the start call need both the sub-task and the actor.
            EXPECT_EQ(r.f.get16(SUBTASK0 + 0x100u * i + 2), w.sub[i] ? 8u : 0u) << i;
            EXPECT_EQ(r.f.get8(a + 285), w.sub[i] && w.act[i] ? 0u : 0x11u) << i;
            if (w.sub[i] && w.act[i]) want.push_back({a, 8});
        }
        // The order counts too: actors 12 and 13 come before the slots, and the slots run upwards
        // from 9.
        EXPECT_EQ(starts, want);
        auto track = event_calls_to(r.f, k0::F_060087F4);
        ASSERT_EQ(track.size(), 1u);
        EXPECT_EQ(track[0].r[4], 5u);
        EXPECT_EQ(track[0].r[5], 0x0Fu);
        EXPECT_EQ(track[0].r[6], 0xCE4u);
        EXPECT_EQ(r.word(12), 12u);
        // This word holds the sub-task looked up last, slot 11's, and is 0 when that slot has
        // none.
        EXPECT_EQ(gt_hex(r.word(80)), gt_hex(w.sub[2] ? SUBTASK0 + 0x200u : 0));
        EXPECT_EQ(gt_hex(r.word(92)), gt_hex(w.last_actor));
        EXPECT_EQ(gt_hex(r.word(84)), gt_hex(OBJECTS + 0x400u + 0x200u)) << "actor 13's third object";
        EXPECT_EQ(gt_hex(r.word(72)), gt_hex(DISPLAY0 + 0x100u));
    }
}

// The level is the time since 1800 divided by 16, rounded down: at 1704 that is 96 / 16 = 6. At
// 1700 and below no level is sent. The state ends when slots 8 to 15 are empty or when the timer
// reaches 0, whichever comes first.
TEST(St021Event, StateFiveFadesInAndStartsSceneSix) {
    struct row {
        const char *name;
        uint32_t timer, gate, actor;  // an actor in that slot, 0 for none
        int level;                    // -1 for none
        uint32_t timer_after;
        bool ends;
    };
    // A running scene holds the timer but not the level, so 1790 is sent as level 0 and stays
    // 1790. An empty field ends the state before the decrement, which is why 1800 and 1000 are
    // unchanged there.
    const row rows[] = {
        {"first frame: level 0", 1800, 0, 8, 0, 1799, false},
        {"1704: level 6", 1704, 0, 15, 6, 1703, false},
        {"1701: level 6", 1701, 0, 8, 6, 1700, false},
        {"1700: no level", 1700, 0, 8, -1, 1699, false},
        {"a scene running: level, no count", 1790, 1, 8, 0, 1790, false},
        {"slots 8 to 15 empty: ends uncounted", 1800, 0, 0, 0, 1800, true},
        {"slot 7 does not count", 1000, 0, 7, -1, 1000, true},
        {"slot 16 does not count", 1000, 0, 16, -1, 1000, true},
        {"timer 1 with actors left", 1, 0, 9, -1, 0, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ev_rig r;
        r.set_state(5);
        r.gate = w.gate;
        if (w.actor) r.place(w.actor);
        r.f.put32(TIMER, w.timer);
        r.frame();
        EXPECT_EQ(r.level_sent(), w.level);
        if (w.level >= 0) {
            EXPECT_EQ(r.word(12), (uint32_t)w.level) << "the work word";
        }
        EXPECT_EQ(r.f.get32(TIMER), w.timer_after);
        EXPECT_EQ(r.f.get8(STATE), w.ends ? 6u : 5u);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.ends ? 6u : 0u);
        EXPECT_EQ(r.phase_at_reset, w.ends ? std::vector<uint32_t>{6} : std::vector<uint32_t>{});
        EXPECT_EQ(r.count(game::F_0606261A), w.ends ? 1u : 0u);
        // With the gate closed the count is not taken, so there would be no record at index 0 to
        // read.
        if (!w.gate) {
            const call_rec c = event_calls_to(r.f, game::F_0606352A)[0];
            EXPECT_EQ(c.r[4], 8u);
            EXPECT_EQ(c.r[5], 15u);
        }
    }
}

TEST(St021Event, StateSixWaitsForSceneSeven) {
    // 0x87 shares its low bits with 7 but must not match, since the whole byte is compared.
    for (uint32_t phase : {0u, 6u, 0x87u, 7u}) {
        SCOPED_TRACE(phase);
        ev_rig r;
        r.set_state(6);
        r.set_phase(phase);
        // A marker that a waiting frame has to leave as it is.
        r.f.put8(FADE, 0x22);
        r.frame();
        if (phase != 7) {
            EXPECT_EQ(r.head_calls(), 0u) << "nothing but the scene part";
            EXPECT_EQ(gt_hex(r.scene()), gt_hex(phase == 6 ? EV_SCENE_HEAD[6] : 0));
            EXPECT_EQ(r.f.get8(STATE), 6u);
            EXPECT_EQ(r.f.get8(FADE), 0x22u);
            continue;
        }
        EXPECT_EQ(r.f.get8(STATE), 7u);
        EXPECT_EQ(r.phase_at_reset, std::vector<uint32_t>{7});
        EXPECT_EQ(r.count(game::F_0606261A), 1u);
        // The same call's scene part: the first fade step, then the count tested at 06099A48.
        EXPECT_EQ(r.level_sent(), 7);
        // State 6 sets the fade to 0x70, and the scene part of the same frame already takes one
        // step: it sends 0x70 / 16 = 7 and leaves 0x6F.
        EXPECT_EQ(r.f.get8(FADE), 0x6Fu);
        EXPECT_EQ(r.count(k0::F_060089BA), 0u);
        EXPECT_EQ(gt_hex(r.scene()), gt_hex(EV_SCENE7_STEP0)) << "then scene 7's steps";
    }
}

TEST(St021Event, SceneSevenRunsTheFixedActorsStepsInOrder) {
    ev_rig r;
    r.set_state(7);
    r.set_phase(7);
    // A load byte of 0xFF skips the fade and the loads, so the frame holds nothing but the fixed
    // actors' calls and scene 7's own steps.
    r.f.put8(LOAD, 0xFF);
    // The slots are out of order, so passing an actor's number in place of its slot would show.
    const uint32_t slots[5] = {3, 9, 4, 14, 5};  // fixed actors 1 to 5
    for (uint32_t k = 0; k < 5; ++k) r.f.put32(game::FIXED_SLOTS + 4 * k, slots[k]);
    r.f.stub(st021::F_0609BA5E, [](sh2_ctx &c) {
        // Each result names its actor and slot: actor 4 in slot 14 returns 0x40E. A result stored
        // in the wrong frame word is then noticed.
        const uint32_t v = 0x100u * c.r[6] + c.r[4];
        clobber(c);
        c.r[0] = v;
    });
    r.frame();
    auto steps = event_calls_to(r.f, st021::F_0609BA5E);
    ASSERT_EQ(steps.size(), 6u);
    // Actors 4 and 5 come before 1 to 3, yet each result has its place by number: actor n at +68 -
    // 4n, so actor 4 lands at +52.
    const uint32_t order[6] = {0, 4, 5, 1, 2, 3};
    const uint32_t prs[6] = {0x060999B0u, 0x060999C4u, 0x060999D4u, 0x060999E4u, 0x060999F8u, 0x06099A08u};
    for (uint32_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const uint32_t n = order[k], slot = n ? slots[n - 1] : 0;
        EXPECT_EQ(steps[k].r[4], slot);
        EXPECT_EQ(steps[k].r[5], REC);
        EXPECT_EQ(steps[k].r[6], n);
        EXPECT_EQ(gt_hex(steps[k].pr), gt_hex(prs[k]));
        EXPECT_EQ(gt_hex(r.word(68 - 4 * n)), gt_hex(0x100u * n + slot)) << "fixed actor " << n;
    }
    EXPECT_EQ(gt_hex(r.scene()), gt_hex(EV_SCENE7_STEP0)) << "loaded: straight to the steps";
}

// With LOAD at 0 a positive fade sends its value divided by 16 and counts down. Reaching 0 pauses
// the music and starts the loads in the same frame. A fade already at 0 or negative goes to the
// loads directly. LOAD at 1 polls, and the other values shown go on to the steps.
TEST(St021Event, SceneSevenByItsLoadByte) {
    struct row {
        const char *name;
        uint8_t load, fade;
        int level;  // -1 for none
        uint8_t fade_after;
        bool paused, loads;
        bool polls;  // on to the load poll's entry, else to scene 7's steps
    };
    const row rows[] = {
        {"fade 0x70: level 7", 0, 0x70, 7, 0x6F, false, false, false},
        {"fade 0x10: level 1", 0, 0x10, 1, 0x0F, false, false, false},
        {"fade 1: level 0, pause, loads", 0, 1, 0, 3, true, true, false},
        {"fade 0: loads without a pause", 0, 0, -1, 3, false, true, false},
        {"fade 0x80 is negative: loads", 0, 0x80, -1, 3, false, true, false},
        {"loading: the poll", 1, 0x44, -1, 0x44, false, false, true},
        {"loaded: the steps", 0xFF, 0x44, -1, 0x44, false, false, false},
        {"2: the steps", 2, 0x44, -1, 0x44, false, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ev_rig r;
        r.set_state(7);
        r.set_phase(7);
        r.f.put8(LOAD, w.load);
        r.f.put8(FADE, w.fade);
        r.f.put8(k0::STORY_PARTY + 1, 0xFF);
        r.f.put8(k0::STORY_PARTY + 2, 0xFF);
        // These addresses lie where the routine's frame is about to be. Planting values first
        // proves that the polling path clears both words itself.
        r.f.put32(FRAME + 8, 0x77);
        r.f.put32(FRAME + 12, 0x77);
        r.frame();
        EXPECT_EQ(r.level_sent(), w.level);
        if (w.level >= 0) {
            // When the loads start in this frame, the character mask replaces the level in the
            // same word.
            EXPECT_EQ(r.word(12), w.loads ? 0x00088888u : (uint32_t)w.level) << "the work word";
        }
        EXPECT_EQ(r.f.get8(FADE), w.fade_after);
        EXPECT_EQ(r.count(k0::F_060089BA), w.paused ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_06062F68), w.loads ? 1u : 0u);
        EXPECT_EQ(r.f.get8(LOAD), w.loads ? 1u : w.load);
        if (!w.polls) {
            EXPECT_EQ(gt_hex(r.scene()), gt_hex(EV_SCENE7_STEP0));
        } else {
            EXPECT_EQ(gt_hex(r.exit_to()), gt_hex(st021::F_06099B48));
            EXPECT_EQ(r.word(8), 0u);
            EXPECT_EQ(r.word(12), 0u);
            EXPECT_EQ(r.f.calls.back().r[3], REC);
        }
    }
}

// The base mask is 0x88888, without the extra lowest bit of the stage entry's mask. Character n
// from 1 to 5 clears the nth hex digit from the right: 1 and 5 leave 0x08880.
TEST(St021Event, CharacterLoadsLeaveOutThePlayersCharacters) {
    struct row {
        const char *name;
        uint8_t p1, p2;
        uint32_t mask;
    };
    const row rows[] = {
        {"no players", 0xFF, 0x80, 0x00088888u},
        {"characters 2 and 4", 2, 4, 0x00080808u},
        {"both on character 3", 3, 3, 0x00088088u},
        {"character 0 and 6 remove nothing", 0, 6, 0x00088888u},
        {"character 8: shift 32", 8, 0xFF, 0x00088888u},
        {"characters 1 and 5", 1, 5, 0x00008880u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ev_rig r;
        event_frame(r.f);
        // Taken before the run, as the epilogue moves R15 back up and the frame's address would be
        // lost.
        const uint32_t frame = r.f.c.r[15];
        r.f.put8(k0::STORY_PARTY + 1, w.p1);
        r.f.put8(k0::STORY_PARTY + 2, w.p2);
        // The entry tests just the low byte of the count, so 0x200 must be taken as a finished
        // fade.
        r.f.c.r[0] = 0x200;  // the count's low byte is 0
        r.f.run_raw(st021::F_06099A48);
        auto loads = event_calls_to(r.f, game::F_06062F68);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].r[4], REC);
        EXPECT_EQ(gt_hex(loads[0].r[5]), "00258000");
        EXPECT_EQ(gt_hex(loads[0].r[6]), gt_hex(w.mask));
        EXPECT_EQ(gt_hex(loads[0].pr), "06099ABA");
        // A party byte of 0x80 or more is negative and means no player, so no shift is asked for.
        // Character 0 does ask for one, although it removes nothing.
        EXPECT_EQ(r.count(k0::F_0601B944), (w.p1 < 0x80) + (w.p2 < 0x80));
        EXPECT_EQ(r.count(k0::F_060089BA), 1u);
        EXPECT_EQ(gt_hex(r.f.get32(REC + 44)), gt_hex(w.mask));
        EXPECT_EQ(gt_hex(r.f.get32(frame + 12)), gt_hex(w.mask));
        EXPECT_EQ(r.f.get8(FADE), 3u) << "the low byte of the files started";
        EXPECT_EQ(r.f.get8(LOAD), 1u);
        EXPECT_EQ(gt_hex(r.scene()), gt_hex(EV_SCENE7_STEP0));
        EXPECT_EQ(r.f.c.r[8], GT_CANARY + 8) << "R8 back from the frame";
    }
}

// The counterpart of the run with 0x200: the low byte 0xFF is not 0, so there is no pause and no
// load, and the routine goes on to scene 7's steps.
TEST(St021Event, FadeEndWithACountLeftOnlyGoesOn) {
    ev_rig r;
    event_frame(r.f);
    r.f.c.r[0] = 0x1FF;  // low byte -1
    r.f.run_raw(st021::F_06099A48);
    ASSERT_EQ(r.f.calls.size(), 1u) << "only scene 7's step 0";
    EXPECT_EQ(gt_hex(r.scene()), gt_hex(EV_SCENE7_STEP0));
    r.f.expect_ram_only({});
}

}  // namespace
