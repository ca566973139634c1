// The area's scripted sub-tasks: a player leaving, an actor entering and an actor walking off.
#include <gtest/gtest.h>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/module.h"
#include "harness/guest_fixture.h"

namespace {

// The record carries the script's progress: its state at 2, the actor's address at 8, a frame
// counter at 24 and, for the entering script, the target position at 28 and 32. The scripts get
// this address in R4, not the actor's.
constexpr uint32_t REC = 0x060C0000u;  // the control record
constexpr uint32_t A = 0x060C1000u;    // its actor
// Entry points of three separate state machines. State numbers are not shared between them: state
// 2 waits for the message queue in LEAVE, ends ENTER and counts down the jump in WALK.
constexpr uint32_t LEAVE = 0x0609A8E0u, ENTER = 0x0609AA7Cu, WALK = 0x0609ABB6u;

// One instance stands for one sub-task placed in a chosen state. A call to run is one frame of it,
// so running twice on the same instance follows the script into the next frame.
struct script {
    guest_fixture f{&st011_module};
    explicit script(uint16_t state) {
        f.fill(REC, REC + 128, 0xEE);
        f.fill(A, A + 440, 0xEE);
        f.put16(REC + 2, state);
        f.put32(REC + 8, A);
        // A live actor by default: 4 at offset 0 and 1 at offset 2. Without these values the
        // scripts would take the actor for gone and end before reaching the state under test.
        f.put16(A + 0, 4);
        f.put16(A + 2, 1);
        f.put8(k0::STORY_PAUSE, 0);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t a : {k0::F_060093FA, game::F_0606C5F0, game::F_060627F0, game::F_0606F364,
                           game::F_0606285C, game::F_06061C5E, game::F_06064B84})
            f.stub(a);
        // These defaults let a script move on at once: 0 from F_06064C34 means no queued message
        // and 0 from F_06062970 means the walk has arrived. The 30 from F_06062876 is a wait in
        // frames, to which the scripts add 10, giving the 40 expected at REC + 24.
        f.stub_ret(game::F_06064C34, 0);
        f.stub_ret(game::F_06062970, 0);
        f.stub_ret(game::F_06062876, 30);
    }
    void run(uint32_t entry) {
        f.c.r[4] = REC;
        f.run(entry);
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (auto &k : f.calls) n += k.addr == addr;
        return n;
    }
    // Gives the first matching call, or nullptr if there was none. The pointer goes into f.calls,
    // so it must not be kept across another run or a clear.
    const call_rec *call(uint32_t addr) const {
        for (auto &k : f.calls)
            if (k.addr == addr) return &k;
        return nullptr;
    }
};

TEST(St011Scripts, GoneActorEndsTheSubTaskInAnyState) {
    struct {
        const char *name;
        uint32_t entry;
        // A 0 in run marks a freed actor, whatever its state. Otherwise actor states 2, 3 and
        // 0xFFFF count as gone. In the row "entering, own state 2" the actor is alive, and it is
        // the script's own state that ends it.
        uint16_t run, actor_state, state;
    } rows[] = {
        {"leaving, freed actor", LEAVE, 0, 1, 2},    {"leaving, actor ending", LEAVE, 4, 2, 0},
        {"entering, actor removed", ENTER, 4, 3, 1}, {"entering, own state 2", ENTER, 4, 1, 2},
        {"walking off, freed actor", WALK, 0, 0, 1}, {"walking off, actor ending", WALK, 4, 0xFFFF, 2},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        script s(r.state);
        s.f.put16(A + 0, r.run);
        s.f.put16(A + 2, r.actor_state);
        s.run(r.entry);
        ASSERT_EQ(s.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(s.f.calls[0].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(gt_hex(s.f.calls[0].r[4]), gt_hex(REC));
        // The gone check comes before anything else: even the pad words, cleared at the start of a
        // normal frame, stay untouched.
        s.f.expect_ram_only({});
    }
}

TEST(St011Scripts, PadWordsClearedByScript) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t pause, scene;
        // The leaving script clears the pad words only when there is neither a pause nor a scene.
        // The entering script clears them in both cases, and the row for walking off shows it
        // clearing them while paused.
        bool cleared;
    } rows[] = {
        {"leaving, free frame", LEAVE, 0, 0, true},  {"leaving, paused", LEAVE, 1, 0, false},
        {"leaving, in a scene", LEAVE, 0, 1, false}, {"entering, paused", ENTER, 1, 0, true},
        {"entering, in a scene", ENTER, 0, 1, true}, {"walking off, paused", WALK, 1, 0, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        script s(7);  // no state of any script: only the common start runs
        s.f.put8(k0::STORY_PAUSE, r.pause);
        s.f.put8(k0::STORY_EVENT, r.scene);
        s.run(r.entry);
        // The held word, the pressed word and the one after them. Clearing all three keeps the
        // player's pad from steering the actor while the script does.
        for (uint32_t off : {418u, 420u, 422u})
            EXPECT_EQ(s.f.get16(A + off), r.cleared ? 0u : 0xEEEEu) << off;
        EXPECT_TRUE(s.f.calls.empty());
    }
}

TEST(St011Scripts, LeavingPlayerSpeaksAndTurns) {
    struct {
        const char *name;
        uint32_t status;
        // Statuses 1 to 5 give message status + 8, so 1 gives 9 and 5 gives 13. The rows on either
        // side, 0 and 6, send nothing, and neither does 0xFFFFFFFF, which an upper limit tested as
        // signed would let through.
        int message;  // -1: none
    } rows[] = {{"status 0", 0, -1},
                {"status 1", 1, 9},
                {"status 5", 5, 13},
                {"status 6", 6, -1},
                {"no player", 0xFFFFFFFFu, -1}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        script s(0);
        s.f.put8(A + 86, 16);
        s.f.put8(A + 258, 3);
        s.f.stub_ret(game::F_060625A4, r.status);
        s.run(LEAVE);
        EXPECT_EQ(s.call(game::F_060625A4)->r[4], 3u);
        const call_rec *m = s.call(game::F_06064B84);
        if (r.message < 0) {
            EXPECT_EQ(m, nullptr);
        } else {
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->r[4], (uint32_t)r.message);
        }
        // The turn to facing 1 and the step to state 1 happen with or without a message.
        EXPECT_EQ(s.f.get8(A + 187), 1u);
        EXPECT_EQ(s.f.get16(REC + 2), 1u);
    }
    // Not standing, or a scene running: the script waits.
    for (int scene = 0; scene < 2; ++scene) {
        // Each pass breaks one condition only: the first has action 17 and no scene, the second
        // has action 16 during a scene. Either is enough to hold the script in state 0.
        script s(0);
        s.f.put8(A + 86, scene ? 16 : 17);
        s.f.put8(k0::STORY_EVENT, scene);
        s.run(LEAVE);
        EXPECT_EQ(s.f.get16(REC + 2), 0u);
        EXPECT_TRUE(s.f.calls.empty());
    }
}

TEST(St011Scripts, LeavingPlayerWalksWaitsAndJumpsOut) {
    {
        SCOPED_TRACE("walking");
        script s(1);
        // A result of 1 means the actor is still on its way, so the script stays in state 1 and
        // asks again next frame with the same target, x 0x03D00000 (976.0) and depth 0x00600000
        // (96.0).
        s.f.stub_ret(game::F_06062970, 1);
        s.run(LEAVE);
        auto *w = s.call(game::F_06062970);
        EXPECT_EQ(gt_hex(w->r[5]), "03D00000");
        EXPECT_EQ(gt_hex(w->r[6]), "00600000");
        EXPECT_EQ(s.f.get16(REC + 2), 1u);
        EXPECT_EQ(s.count(game::F_06062876), 0);
    }
    {
        SCOPED_TRACE("a scene cuts the walk short");
        script s(1);
        // A scene replaces the walk with a stop: the action is reset to standing (16, mode 1) and
        // state 2 is entered. It goes no further in this frame although the queue stub reports
        // empty.
        s.f.put8(k0::STORY_EVENT, 1);
        s.run(LEAVE);
        EXPECT_EQ(s.count(game::F_0606C5F0), 1);
        EXPECT_EQ(s.count(game::F_060627F0), 1);
        EXPECT_EQ(s.count(game::F_06062970), 0);
        EXPECT_EQ(s.f.get8(A + 86), 16u);
        EXPECT_EQ(s.f.get8(A + 263), 1u);
        EXPECT_EQ(s.f.get16(REC + 2), 2u);
    }
    {
        SCOPED_TRACE("arrived: the jump out in the same frame, once the queue is empty");
        script s(1);
        s.f.put32(A + 124, 0x03D00000u);
        // States 1 and 2 both run in this single call, which is why the script ends in state 3.
        // The jump goes to x 0x03E00000, 16.0 beyond the walk's target, at the same depth.
        s.run(LEAVE);
        EXPECT_EQ(s.count(game::F_06064C34), 1);
        auto *j = s.call(game::F_06062876);
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(gt_hex(j->r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(j->r[5]), "03E00000");
        EXPECT_EQ(gt_hex(j->r[6]), "00600000");
        EXPECT_EQ(j->r[7], 0u);
        EXPECT_EQ(s.f.get16(REC + 24), 40u);
        EXPECT_EQ(s.f.get8(A + 263), 0u);
        EXPECT_EQ(s.f.get8(A + 280), 1u);
        EXPECT_EQ(s.f.get16(REC + 2), 3u);
    }
    {
        SCOPED_TRACE("a message still queued");
        script s(2);
        // A negative 16-bit value, sign-extended to 32 bits. It must count as "still queued" like
        // any other non-zero result, so the script may not test for greater than zero.
        s.f.stub_ret(game::F_06064C34, 0xFFFF0000u | 0x8009u);
        s.run(LEAVE);
        EXPECT_EQ(s.count(game::F_06062876), 0);
        EXPECT_EQ(s.f.get16(REC + 2), 2u);
    }
    // The counter is lowered before it is tested: 2 becomes 1 and the wait goes on, 1 becomes 0
    // and the actor is put into state 2. From then on the gone check at the start of the script
    // takes over.
    for (uint16_t wait : {2, 1}) {
        SCOPED_TRACE(testing::Message() << "jump wait " << wait);
        script s(3);
        s.f.put16(REC + 24, wait);
        s.run(LEAVE);
        EXPECT_EQ(s.f.get16(REC + 24), wait - 1u);
        EXPECT_EQ(s.count(game::F_0606F364), wait == 1 ? 1 : 0);
        EXPECT_EQ(s.f.get16(A + 2), wait == 1 ? 2u : 1u);
        EXPECT_EQ(s.f.get16(REC + 2), wait == 1 ? 5u : 3u);
    }
}

TEST(St011Scripts, EnteringActorDashesJumpsAndHandsOn) {
    {
        SCOPED_TRACE("left of the target: slot 2 completed again");
        script s(1);
        // x is 255.0 and the target 256.0. While the actor is short of it, slot 2 is marked
        // completed again, which is the slot that starts the dash facing 0, and the state stays 1.
        s.f.put32(A + 124, 0x00FF0000u);
        s.f.put32(REC + 28, 0x01000000u);
        s.run(ENTER);
        auto *k = s.call(game::F_0606285C);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(gt_hex(k->r[4]), gt_hex(A));
        EXPECT_EQ(k->r[5], 2u);
        EXPECT_EQ(s.f.get16(REC + 2), 1u);
    }
    {
        SCOPED_TRACE("state 0 waits for the actor to start");
        script s(0);
        // Actor state 0 means not started yet. Unlike 2 or 3 it does not end the sub-task; the
        // script just waits without a call.
        s.f.put16(A + 2, 0);
        s.run(ENTER);
        EXPECT_EQ(s.f.get16(REC + 2), 0u);
        EXPECT_TRUE(s.f.calls.empty());
    }
    struct {
        const char *name;
        uint32_t jump_depth;
        uint8_t action;
    } jumps[] = {{"onto 192.0", 0x00C00000u, 50}, {"onto 0", 0, 51}, {"elsewhere", 0x00600000u, 77}};
    for (auto &r : jumps) {
        SCOPED_TRACE(r.name);
        script s(1);
        s.f.put32(A + 124, 0x01000000u);
        s.f.put32(REC + 28, 0x01000000u);
        s.f.put32(REC + 32, 0x00C00000u);
        s.f.put32(A + 132, 0x00300000u);
        s.f.put8(A + 86, 16);
        // The stub imitates the jump set-up by writing the landing depth to A + 156 and action 77.
        // The script has to read the depth after the call: 0x00C00000 gives action 50 and 0 gives
        // 51, while any other depth keeps 77.
        s.f.stub(game::F_06062876, [&](sh2_ctx &c) {
            s.f.put32(A + 156, r.jump_depth);
            s.f.put8(A + 86, 77);
            c.r[0] = 30;
        });
        s.run(ENTER);
        auto *j = s.call(game::F_06062876);
        ASSERT_NE(j, nullptr);
        EXPECT_EQ(gt_hex(j->r[5]), "01400000");
        EXPECT_EQ(gt_hex(j->r[6]), "00C00000");
        EXPECT_EQ(j->r[7], 48u);
        EXPECT_EQ(s.f.get8(A + 272), 0u);
        EXPECT_EQ(s.f.get8(A + 86), r.action);
        EXPECT_EQ(s.f.get16(REC + 2), 3u);
    }
    {
        SCOPED_TRACE("already on the depth: no jump, the hand-over next frame");
        script s(1);
        s.f.put32(A + 124, 0x01000000u);
        s.f.put32(REC + 28, 0x01000000u);
        s.f.put32(REC + 32, 0x00C00000u);
        // The actor's depth already equals the target at REC + 32, so no jump is needed and the
        // script goes to state 4 instead of 3.
        s.f.put32(A + 132, 0x00C00000u);
        s.f.put8(A + 86, 16);
        s.run(ENTER);
        EXPECT_TRUE(s.f.calls.empty());
        EXPECT_EQ(s.f.get16(REC + 2), 4u);
        // Emptied so that indexes 0 and 1 below mean the calls of the second frame.
        s.f.calls.clear();
        s.run(ENTER);
        ASSERT_EQ(s.f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(s.f.calls[0].addr), gt_hex(k0::F_060093FA));
        EXPECT_EQ(gt_hex(s.f.calls[0].r[4]), gt_hex(REC));
        EXPECT_EQ(gt_hex(s.f.calls[1].addr), gt_hex(game::F_06061C5E));
        EXPECT_EQ(gt_hex(s.f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(s.f.calls[1].r[5], 8u);
        EXPECT_EQ(s.f.get8(A + 116), 0xFFu);
        // State 2 is this script's end state: another frame would take the same path as a gone
        // actor.
        EXPECT_EQ(s.f.get16(REC + 2), 2u);
    }
    {
        SCOPED_TRACE("state 3 waits for the landing");
        script s(3);
        s.f.put8(A + 86, 50);
        s.run(ENTER);
        EXPECT_EQ(s.f.get16(REC + 2), 3u);
        // Action 50 is the jump and 16 is standing. The change back to 16 is what the script takes
        // as the landing, and the hand-over follows in that same frame.
        s.f.put8(A + 86, 16);
        s.run(ENTER);
        EXPECT_EQ(s.count(game::F_06061C5E), 1);
    }
}

TEST(St011Scripts, WalkingOffActor) {
    struct {
        const char *name;
        uint8_t action;
        uint32_t x;
        // A standing actor (16) is first set walking, and the exit at 0x03D00000 is then tested in
        // the same frame, so the second row does both. An actor in action 65 is not started again,
        // and one in another action gets no jump even past the exit.
        bool starts, jumps;
    } rows[] = {
        {"standing, before the exit", 16, 0x03CF0000u, true, false},
        {"standing at the exit: tested in the same frame", 16, 0x03D00000u, true, true},
        {"walking past the exit", 65, 0x03E00000u, false, true},
        {"other action past the exit", 20, 0x03E00000u, false, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        script s(1);
        s.f.put8(A + 86, r.action);
        s.f.put32(A + 124, r.x);
        // The action reset may leave any R4: the stop is handed the actor again.
        s.f.stub(game::F_0606C5F0, [](sh2_ctx &c) { c.r[4] = 0x060F0000u; });
        s.run(WALK);
        EXPECT_EQ(s.count(game::F_0606C5F0), r.starts ? 1 : 0);
        EXPECT_EQ(s.count(game::F_060627F0), r.starts ? 1 : 0);
        // This is where the changed R4 would show: every recorded call, including those after the
        // reset, must have the actor again.
        for (auto &k : s.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A)) << gt_hex(k.addr);
        if (r.starts) {
            EXPECT_EQ(s.f.get8(A + 86), 65u);
            // The walk sets mode 1 and the jump sets it to 0, so a row that does both ends with 0.
            EXPECT_EQ(s.f.get8(A + 263), r.jumps ? 0u : 1u);
            EXPECT_EQ(gt_hex(s.f.get32(A + 136)), "00020000");
            EXPECT_EQ(s.f.get8(A + 187), 0u);
        }
        auto *j = s.call(game::F_06062876);
        EXPECT_EQ(j != nullptr, r.jumps);
        if (j) {
            // The jump's target is relative to the actor, 0x00C00000 (192.0) further on: from
            // 976.0 it goes to 1168.0. The leaving script uses a fixed x instead.
            EXPECT_EQ(gt_hex(j->r[5]), gt_hex(r.x + 0x00C00000u));
            EXPECT_EQ(gt_hex(j->r[6]), "00600000");
            EXPECT_EQ(j->r[7], 0u);
            EXPECT_EQ(s.f.get8(A + 116), 0u);
            EXPECT_EQ(s.f.get8(A + 280), 1u);
            EXPECT_EQ(s.f.get16(REC + 24), 40u);
        }
        EXPECT_EQ(s.f.get16(REC + 2), r.jumps ? 2u : 1u);
    }
    for (uint16_t wait : {2, 1}) {
        SCOPED_TRACE(testing::Message() << "jump wait " << wait);
        script s(2);
        s.f.put16(REC + 24, wait);
        s.run(WALK);
        EXPECT_EQ(s.f.get16(A + 2), wait == 1 ? 2u : 1u);
        // When the wait runs out this script ends its record in the same frame, where the leaving
        // one moves to state 5.
        EXPECT_EQ(s.count(k0::F_060093FA), wait == 1 ? 1 : 0);
    }
}

}  // namespace
