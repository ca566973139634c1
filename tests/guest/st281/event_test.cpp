// The per-frame stage routine (the two events' start tests and steps) and the slot scripts it runs for
// the event's actors (formation, turns, the effect countdown and its companion object, the fade, the
// messages, the final run).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"
#include "st281_rig.h"

namespace {

// Offsets in the record that the tests rely on: +10 the phase, +11 the step within an event, +12 +
// s the signed script state of slot s, +52 a frame count, +56 the centre X, +80 + 4s the X that
// slot s turns toward, +112 the countdown of slot 8's script. Slot 8's state is therefore the byte
// at +20, and slot 1's the byte at +13.
constexpr uint32_t REC = 0x060C3000;     // the event record
constexpr uint32_t ACTOR = 0x060C4000;   // the scripted actor
constexpr uint32_t OBJ = 0x060C5000;     // the companion object
constexpr uint32_t CENTRE = 0x00A00000;  // the event centre X, 160.0

// Runs the slot script by itself, one call per frame, with its callees stubbed. The stubs capture
// `this` and read the members at call time, so a test can change an answer between steps; for the
// same reason a rig must stay where it was built and not be copied.
struct script_rig {
    guest_fixture f{&st281_module};
    // A walk result of 1 means still under way and 0 arrived; `alloc` 0 makes the allocation fail;
    // a nonzero `queue_head` means messages are still waiting.
    uint32_t walk_result = 1, alloc = OBJ, queue_head = 0;
    explicit script_rig(uint32_t slot = 0) {
        for (uint32_t a :
             {game::F_06062810, game::F_0606C5F0, game::F_06062AE8, game::F_060627F0, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_06064B84})
            f.stub(a);
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk_result; });
        // The answer 2 must come back as the record count in R6 of the allocation call.
        f.stub_ret(k0::F_060094F4, 2);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = alloc; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue_head; });
        f.fill(REC, REC + 128, 0);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // Only the tested slot has an actor; the other 31 table entries stay empty unless a test
        // fills them.
        f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR);
        f.put32(REC + 56, CENTRE);
    }
    // Clears the call log first, so whatever is asserted after a step belongs to that one frame.
    // The index travels separately from the slot: it selects the messages and the way the final
    // run starts.
    uint32_t step(uint32_t slot, uint32_t index) {
        f.calls.clear();
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.c.r[6] = index;
        f.run(st281::F_060997F0);
        return f.c.r[0];
    }
    // Lists the message numbers in the order they were queued.
    std::vector<uint32_t> queued() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, game::F_06064B84)) v.push_back(c.r[4]);
        return v;
    }
};

TEST(St281SlotScript, OneStepPerState) {
    struct row {
        const char *name;
        uint32_t slot, index;
        // Signed, because a negative state is a valid input that must come back unchanged.
        int8_t state;
        uint8_t action;
        uint32_t walk;  // the walk's result
        int8_t after;
        uint8_t action_after;
        // The complete list in call order, so an extra call fails a row as surely as a missing
        // one.
        std::vector<uint32_t> calls;
    };
    const uint32_t TURN = game::F_06062810, RESET = game::F_0606C5F0, WALK = game::F_06062970;
    const row rows[] = {
        {"state 0: idle", 0, 0, 0, 16, 1, 0, 16, {}},
        {"state 11: nothing", 0, 0, 11, 16, 1, 11, 16, {}},
        {"a negative state: nothing", 0, 0, -3, 16, 1, -3, 16, {}},
        {"state 2 standing: the turn", 0, 0, 2, 16, 1, 1, 16, {TURN}},
        {"state 2 not standing: waits", 0, 0, 2, 5, 1, 2, 5, {}},
        {"state 3 from action 1: action 3", 1, 1, 3, 1, 1, 1, 3, {RESET}},
        {"state 3 in another action: done anyway", 1, 1, 3, 4, 1, 1, 4, {}},
        {"state 4 for slot 8: placed in action 0", 8, 255, 4, 9, 1, 1, 0, {RESET}},
        {"state 4 for another slot: done", 2, 3, 4, 9, 1, 1, 9, {}},
        {"state 5 walking", 1, 1, 5, 0, 1, 5, 0, {WALK}},
        {"state 5 arrived: the turn next", 1, 1, 5, 0, 0, 2, 0, {WALK}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script_rig r(w.slot);
        r.walk_result = w.walk;
        r.f.put8(REC + 12 + w.slot, (uint8_t)w.state);
        // A target unlike the centre serves two checks: the turn must pass this value on, and an
        // arrival must replace it.
        r.f.put32(REC + 80 + 4 * w.slot, 0x00300000);
        r.f.put8(ACTOR + act::ACTION, w.action);
        r.f.put16(ACTOR + act::COLOUR, 0x0023);
        // Marks for the position, so that state 4's placement of slot 8 can be told from a slot
        // that is left where it was.
        r.f.put32(ACTOR + act::X, 0x00110000);
        r.f.put32(ACTOR + 132, 0x00220000);
        // R0 has to be the sign-extended byte: state -3 is returned as 0xFFFFFFFD, not 0xFD.
        EXPECT_EQ((int32_t)r.step(w.slot, w.index), (int32_t)w.after) << "R0 = the state after";
        EXPECT_EQ((int8_t)r.f.get8(REC + 12 + w.slot), w.after);
        EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), w.action_after);
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(ACTOR));
        // The row that waits in state 2 makes no call, so the list must not be indexed there.
        if (w.state == 2 && !got.empty()) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), "00300000") << "toward +80 + 4s";
        }
        if (w.state == 3 && !got.empty()) {
            EXPECT_EQ(r.f.get8(ACTOR + 263), 2u) << "motion mode 2";
        }
        if (w.state == 4 && w.slot == 8) {
            // The newcomer is placed 64.0 past the centre: 160.0 + 64.0 = 224.0, or 0x00E00000.
            EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(CENTRE + 0x400000));
            EXPECT_EQ(r.f.get32(ACTOR + 132), 0u);
            // Bit 0x1000 is added and the rest of the word kept: 0x0023 becomes 0x1023.
            EXPECT_EQ(gt_hex(r.f.get16(ACTOR + act::COLOUR)), "00001023");
        }
        if (w.state == 4 && w.slot != 8) {
            EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), "00110000");
        }
        // Arrival prepares the turn that follows: it stores the centre X as the slot's target and
        // selects state 2, which passes that target to the turn.
        if (w.state == 5 && w.walk == 0) {
            EXPECT_EQ(gt_hex(r.f.get32(REC + 80 + 4 * w.slot)), gt_hex(CENTRE));
        }
    }
    // An empty table entry: -1, the state left.
    script_rig r(0);
    // Removes the entry the constructor made. State 5 would otherwise call the walk, so the empty
    // call list shows that the table entry is tested before the state is acted on.
    r.f.put32(k0::STORY_ACTORS, 0);
    r.f.put8(REC + 12, 5);
    EXPECT_EQ(r.step(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(r.f.get8(REC + 12), 5u);
    EXPECT_TRUE(r.f.calls.empty());
}

TEST(St281SlotScript, FormationTargetsBySlot) {
    // Relative to the centre at 160.0, slot 0 goes to 32.0 and slots 1 and 2 both to 96.0; slot 2
    // is set apart by its depth of 96.0.
    struct row {
        uint32_t slot;
        uint32_t x, depth;
    } rows[] = {{0, CENTRE - 0x800000, 0}, {1, CENTRE - 0x400000, 0}, {2, CENTRE - 0x400000, 0x600000}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.slot);
        script_rig r(w.slot);
        // State 5 is the walk into formation. The rig's default walk result keeps it going, so the
        // call's arguments are all that matters here.
        r.f.put8(REC + 12 + w.slot, 5);
        r.step(w.slot, w.slot);
        const auto walk = calls_to(r.f, game::F_06062970);
        ASSERT_EQ(walk.size(), 1u);
        EXPECT_EQ(gt_hex(walk[0].r[5]), gt_hex(w.x));
        EXPECT_EQ(gt_hex(walk[0].r[6]), gt_hex(w.depth));
    }
}

// State 6 counts down its parameter with four effects a frame, then allocates the companion object
// (retried while the allocation fails); state 7 waits for it to end; state 8 fades over 127 frames.
TEST(St281SlotScript, CountdownCompanionAndFade) {
    script_rig r(8);
    r.f.put8(REC + 20, 6);
    // A count of 2 gives two frames without an allocation, then one attempt in each later frame
    // until one succeeds.
    r.f.put32(REC + 112, 2);
    r.f.put32(ACTOR + act::X, 0x00510000);
    r.f.put32(ACTOR + act::FLOOR, 0x00620000);
    r.f.put32(ACTOR + 132, 0x00730000);
    r.f.put16(ACTOR + 162, 0x0042);
    // The failing allocation must leave the script in state 6 with its effects still running, as
    // frames 2 and 3 check.
    r.alloc = 0;
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        r.step(8, 255);
        const auto fx = calls_to(r.f, game::F_06062AE8);
        ASSERT_EQ(fx.size(), 1u);
        EXPECT_EQ(fx[0].r[5], 16u);
        // R6 is the number of the last effect, counted from 0, so 3 stands for four.
        EXPECT_EQ(fx[0].r[6], 3u) << "four effects";
        EXPECT_EQ(calls_to(r.f, k0::F_06009478).size(), frame < 2 ? 0u : 1u) << "the object after the count";
        EXPECT_EQ(r.f.get8(REC + 20), 6u) << "no object yet";
    }
    r.alloc = OBJ;
    // A nonzero fill makes the fields that are expected to be 0 prove that they were written.
    r.f.fill(OBJ, OBJ + 212, 0xEE);
    r.step(8, 255);
    const auto a = calls_to(r.f, k0::F_06009478);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(gt_hex(a[0].r[4]), "000000B0");
    EXPECT_EQ(gt_hex(a[0].r[5]), "00000210");
    EXPECT_EQ(a[0].r[6], 2u) << "the record count for 212 bytes";
    EXPECT_EQ(gt_hex(a[0].r[7]), gt_hex(game::F_0607794C));
    // The call gets a block inside the object, at +120, and not the object's start.
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CD5C)[0].r[4]), gt_hex(OBJ + 120));
    // The actor keeps the object's address at +12. State 7 watches the object through this link,
    // so it has to be stored before the state moves on.
    EXPECT_EQ(gt_hex(r.f.get32(ACTOR + 12)), gt_hex(OBJ));
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 124)), "00510000");
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 128)), "00620000") << "the actor's floor as the height";
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + 132)), "00730000");
    EXPECT_EQ(r.f.get16(OBJ + 160), 5200u);
    EXPECT_EQ(r.f.get16(OBJ + 164), 512u);
    EXPECT_EQ(r.f.get8(OBJ + 187), 0u);
    // As a signed halfword this is -4.
    EXPECT_EQ(r.f.get16(OBJ + 174), 0xFFFCu);
    EXPECT_EQ(r.f.get8(REC + 20), 7u);

    // State 7: waits while the object runs in state 1; its state 2 starts the fade.
    r.f.put16(OBJ + 0, 2);
    // A nonzero run length with state 1 is a companion still at work, so the script has to stay in
    // state 7.
    r.f.put16(OBJ + 2, 1);
    // Bits on both sides of the ones that change show that the fade's start touches nothing else
    // in these two words.
    r.f.put16(k0::SCREEN_BITS, 0x0311);
    r.f.put16(k0::ZFX2_BLEND, 0xAB55);
    r.step(8, 255);
    EXPECT_EQ(r.f.get8(REC + 20), 7u);
    r.f.put16(OBJ + 2, 2);
    r.step(8, 255);
    EXPECT_EQ(r.f.get8(REC + 20), 8u);
    ASSERT_EQ(calls_to(r.f, game::F_0606C5F0).size(), 1u) << "the actor's action fields reset";
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606C5F0)[0].r[4]), gt_hex(ACTOR));
    EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 1u);
    EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 1u);
    // Only bit 0x0100 is cleared: 0x0311 becomes 0x0211. Step 2 of the first event sets the same
    // bit again.
    EXPECT_EQ(gt_hex(r.f.get16(k0::SCREEN_BITS)), "00000211");
    // The low byte becomes 31, the first fade level (127 / 4), and the high byte 0xAB is kept.
    EXPECT_EQ(gt_hex(r.f.get16(k0::ZFX2_BLEND)), "0000AB1F");
    EXPECT_EQ(r.f.get32(REC + 112), 127u);

    // State 8: levels 31, 31, 31, 31, 30, ... 0; 3, 2, 1 and then no effects.
    for (int p = 127; p >= 1; --p) {
        SCOPED_TRACE(p);
        r.step(8, 255);
        const auto fx = calls_to(r.f, game::F_06062AE8);
        ASSERT_EQ(fx.size(), 1u);
        // Integer division thins the effects out: 127 / 32 - 1 = 2 is three effects, 95 gives 1,
        // 63 gives 0, and from 31 down the result is -1. The call is still made then, and -1 asks
        // for none.
        EXPECT_EQ((int32_t)fx[0].r[6], p / 32 - 1);
        // Four frames share a level: 127 to 124 give 31, 123 gives 30, and the last three frames
        // give 0.
        EXPECT_EQ(r.f.get16(k0::ZFX2_BLEND), 0xAB00u | (uint32_t)(p / 4));
        // The frame that uses up the last count also sets the script idle; there is no extra frame
        // at level 0.
        EXPECT_EQ(r.f.get8(REC + 20), p == 1 ? 1u : 8u);
    }
    EXPECT_EQ(r.f.get16(ACTOR + act::COLOUR), 0x0042u) << "the sprite word restored";
    // A freed object (run length 0) ends the wait too.
    script_rig q(8);
    // Here the object's state still reads 1, so the run length of 0 is what ends the wait.
    q.f.put8(REC + 20, 7);
    q.f.put32(ACTOR + 12, OBJ);
    q.f.put16(OBJ + 0, 0);
    q.f.put16(OBJ + 2, 1);
    q.step(8, 255);
    EXPECT_EQ(q.f.get8(REC + 20), 8u);
}

TEST(St281SlotScript, MessagesByScriptIndex) {
    struct row {
        // Between the opening message 1 and the closing 7, index n adds message n + 1, as the rows
        // for 1, 4 and 5 show. Indices 0 and 255 add none.
        const char *name;
        uint32_t index, head;
        std::vector<uint32_t> queued;
    } rows[] = {
        {"index 0", 0, 0, {1, 7}},    {"index 1", 1, 0, {1, 2, 7}},  {"index 4", 4, 0, {1, 5, 7}},
        {"index 5", 5, 0, {1, 6, 7}}, {"index 255", 255, 0, {1, 7}}, {"a busy queue", 2, 9, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script_rig r(1);
        r.queue_head = w.head;
        // State 9 of slot 1, whose state byte is at 12 + 1.
        r.f.put8(REC + 13, 9);
        // The script goes idle even with a busy queue: its messages are dropped and not tried
        // again.
        EXPECT_EQ(r.step(1, w.index), 1u);
        EXPECT_EQ(r.queued(), w.queued);
    }
}

TEST(St281SlotScript, FinalRun) {
    constexpr uint32_t LEADER = 0x060C6000;  // the slot-1 actor
    // Index 0 holds back until the slot-1 actor is 128.0 ahead, and the first two rows sit on both
    // sides of that limit. From X 17.0 the leader is at 144.0 in the waiting row and at 145.0 in
    // the running one.
    struct row {
        const char *name;
        uint32_t index, leader_x;
        uint8_t action;
        bool runs;
    } rows[] = {
        {"index 0, the leader 127.0 ahead: waits", 0, 0x00110000 + 0x7F0000, 16, false},
        {"index 0, the leader 128.0 ahead: runs", 0, 0x00110000 + 0x800000, 16, true},
        {"index 2 runs at once", 2, 0, 16, true},
        {"already running", 2, 0, 23, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script_rig r(0);
        // The leader is found through the table's second entry, so it has to be there before the
        // step runs.
        r.f.put32(k0::STORY_ACTORS + 4, LEADER);
        r.f.put32(LEADER + act::X, w.leader_x);
        r.f.put32(ACTOR + act::X, 0x00110000);
        r.f.put8(ACTOR + act::ACTION, w.action);
        r.f.put8(ACTOR + act::FACING, 1);
        r.f.put8(REC + 12, 10);
        EXPECT_EQ(r.step(0, w.index), 10u) << "the state stays";
        // The turn is made in each index 0 frame, including the one that still waits.
        EXPECT_EQ(calls_to(r.f, game::F_06062810).size(), w.index == 0 ? 1u : 0u)
            << "index 0 turns to the leader";
        // The action 23 doubles as the mark of a run already begun, which keeps this call from
        // being repeated every frame.
        EXPECT_EQ(calls_to(r.f, game::F_060627F0).size(), w.runs ? 1u : 0u);
        if (w.runs) {
            EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 23u);
            EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 0u);
            // The run's speed is 4.0, and facing 0 is written in the same step.
            EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "00040000");
        }
    }
}

// 06099BCA, the final run's speed among its stores past the stop, inside the step's frame (R14 pushed,
// then R13 to R8, PR and the script index; R12 = the slot, R13 = the record, R14 = the actor, R9 = 0):
// the run's three stores, R0 = the slot's state, the frame popped.
TEST(St281SlotScript, FinalRunFromItsStores) {
    struct row {
        // Entering between the stores must give the same result whichever of them were already
        // made, so the rows differ only in what is there beforehand.
        const char *name;
        uint8_t action, facing;
        uint32_t speed;  // what the guest's earlier stores had left, or not yet
    } rows[] = {
        {"none made yet", 16, 1, 0x00010000},
        {"action and facing made", 23, 0, 0x00010000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        script_rig r(0);
        r.f.put8(ACTOR + act::ACTION, w.action);
        r.f.put8(ACTOR + act::FACING, w.facing);
        r.f.put32(ACTOR + act::VX, w.speed);
        r.f.put8(REC + 12, 10);
        // The saved registers have to go on the stack before the working values are loaded below.
        // The routine pops what is pushed here, and the last check expects the fixture's canaries
        // back.
        for (int n = 14; n >= 8; --n) r.f.push_arg(r.f.c.r[n]);
        r.f.push_arg(r.f.c.pr);
        r.f.push_arg(2);  // the script index
        r.f.c.r[12] = 0, r.f.c.r[11] = 0, r.f.c.r[13] = REC, r.f.c.r[14] = ACTOR;
        r.f.c.r[9] = 0, r.f.c.r[10] = 1, r.f.c.r[8] = k0::ZFX2_SHADOW;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x06099BCAu)), gt_hex(SH2_SENTINEL_PR));
        // This entry lies past the turn and the call that stops the actor, so only stores remain.
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 23u);
        EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "00040000");
        EXPECT_EQ(r.f.c.r[0], 10u);
        // Nine words were pushed (R14 to R8, PR and the index), and all nine must be gone.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(r.f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
    }
}

// The per-frame routine with the slot scripts stubbed: each call logs its slot and index and answers
// the state `slot8` for slot 8.
struct flow_rig {
    guest_fixture f{&st281_module};
    int32_t slot8 = 1;
    // Answers of the four queries the routine makes. A nonzero `ready` holds an event at step 0
    // and 0 lets it go on; a nonzero `busy` suppresses the count toward the second event;
    // `actors_left` other than 0 blocks the first event.
    uint32_t ready = 0, busy = 0, queue_head = 0, actors_left = 0;
    flow_rig() {
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060620F6, game::F_060625CC}) f.stub(a);
        // An answer of 1 is the idle state, so by default no script holds up an event's steps.
        f.stub(st281::F_060997F0, [this](sh2_ctx &c) { c.r[0] = c.r[4] == 8 ? (uint32_t)slot8 : 1; });
        f.stub(game::F_0606352A, [this](sh2_ctx &c) { c.r[0] = actors_left; });
        f.stub(game::F_06062568, [this](sh2_ctx &c) { c.r[0] = busy; });
        f.stub(game::F_060624B0, [this](sh2_ctx &c) { c.r[0] = ready; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue_head; });
        // A fixed address lets a test prepare the record that the first event changes at its end.
        f.stub_ret(game::F_06061B94, 0x060C7000);
        f.fill(REC, REC + 128, 0);
        f.put8(k0::STORY_EVENT, 0);
        // Four waves are enough for the first event, so a test has to lower this to keep it from
        // starting.
        f.put8(k0::STORY_WAVES, 4);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // Zeroed entries make all five fixed actors resolve to slot 0.
        f.fill(game::FIXED_SLOTS, game::FIXED_SLOTS + 20, 0);
    }
    // One frame of the stage routine. As in the script rig, the log holds the latest frame only.
    void frame() {
        f.calls.clear();
        f.c.r[4] = REC;
        f.run(st281::F_060994F8);
    }
};

TEST(St281EventFlow, StartTests) {
    struct row {
        const char *name;
        int8_t phase;
        uint8_t waves;
        uint32_t left, busy, slot8;
        // The count matters in phase 1 only. From 94 it moves to 95 and nothing starts; from 95 it
        // reaches 96 and starts the second event in that same frame.
        int32_t count;
        int8_t phase_after;
        uint8_t event_after;
        int32_t count_after;
    } rows[] = {
        {"waves 3: no event", 0, 3, 0, 0, 0, 0, 0, 0, 0},
        {"an actor left in slots 8 to 31", 0, 4, 1, 0, 0, 0, 0, 0, 0},
        {"the first event", 0, 4, 0, 0, 0, 0, 1, 1, 0},
        {"phase 1, suppressed: no count", 1, 4, 0, 1, 0, 5, 1, 0, 5},
        {"phase 1, slot 8 taken: no count", 1, 4, 0, 0, 0x060C4000, 5, 1, 0, 5},
        {"phase 1 counts", 1, 4, 0, 0, 0, 94, 1, 0, 95},
        {"the 96th frame: the second event", 1, 4, 0, 0, 0, 95, 2, 2, 96},
        {"phase 2: nothing", 2, 9, 0, 0, 0, 7, 2, 0, 7},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        flow_rig r;
        r.f.put8(REC + 10, (uint8_t)w.phase);
        r.f.put8(k0::STORY_WAVES, w.waves);
        r.actors_left = w.left;
        r.busy = w.busy;
        // Entry 8 of the table, at 8 x 4 = 32. An occupied slot 8 holds the count.
        r.f.put32(k0::STORY_ACTORS + 32, w.slot8);
        r.f.put32(REC + 52, (uint32_t)w.count);
        r.ready = 1;  // the events' steps wait
        r.frame();
        EXPECT_EQ((int8_t)r.f.get8(REC + 10), w.phase_after);
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.event_after);
        EXPECT_EQ((int32_t)r.f.get32(REC + 52), w.count_after);
        // Both set-up calls belong to the frame in which the phase changes, each with the event
        // record in R4.
        const bool started = w.phase_after != w.phase;
        EXPECT_EQ(calls_to(r.f, game::F_060621BC).size(), started ? 1u : 0u);
        EXPECT_EQ(calls_to(r.f, game::F_0606261A).size(), started ? 1u : 0u);
        for (uint32_t a : {game::F_060621BC, game::F_0606261A})
            for (const call_rec &c : calls_to(r.f, a)) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(REC)) << gt_hex(a);
        for (const call_rec &c : calls_to(r.f, game::F_0606352A)) {
            EXPECT_EQ(c.r[4], 8u) << "slots 8 to 31";
            EXPECT_EQ(c.r[5], 31u);
        }
        // The scripts already run in the frame that starts an event: slot 0, the five fixed actors
        // and, in the first event only, slot 8. They depend on the event byte and not on the
        // phase, so the phase 2 row with event 0 runs none.
        EXPECT_EQ(calls_to(r.f, st281::F_060997F0).size(), w.event_after == 1   ? 7u
                                                           : w.event_after == 2 ? 6u
                                                                                : 0u)
            << "the slot scripts of the event's frame";
    }
}

TEST(St281EventFlow, FirstEventSteps) {
    flow_rig r;
    r.f.put8(REC + 10, 1);
    r.f.put8(k0::STORY_EVENT, 1);
    r.f.put32(game::FIXED_SLOTS + 4, 3);  // fixed actor 2 in slot 3
    // The camera's right edge at 320.0, from which the newcomer's start is worked out: 320.0 +
    // 256.0 = 576.0, or 0x02400000.
    r.f.put32(game::CAMERA + 412, 0x01400000);
    r.busy = 1;  // suppressed while the event runs: the second event's count waits
    r.ready = 1;
    r.frame();
    EXPECT_EQ(r.f.get8(REC + 11), 0u) << "step 0 waits for the party";
    // The scripts of the frame: slot 0 (index 0), the fixed slots (a 0 runs slot 0 again), slot 8 (255).
    std::vector<std::pair<uint32_t, uint32_t>> scripts;
    for (const call_rec &c : calls_to(r.f, st281::F_060997F0)) {
        scripts.push_back({c.r[4], c.r[6]});
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(REC));
    }
    EXPECT_EQ(scripts, (std::vector<std::pair<uint32_t, uint32_t>>{
                           {0, 0}, {0, 1}, {3, 2}, {0, 3}, {0, 4}, {0, 5}, {8, 255}}));
    // Lets step 0 proceed; its spawn and the new script states all come in one frame.
    r.ready = 0;
    r.frame();
    const auto spawn = calls_to(r.f, game::F_060620F6);
    ASSERT_EQ(spawn.size(), 1u);
    EXPECT_EQ(spawn[0].r[4], 51u);
    EXPECT_EQ(spawn[0].r[5], 8u);
    EXPECT_EQ(gt_hex(spawn[0].r[6]), "02400000") << "the camera's right edge + 256.0";
    EXPECT_EQ(spawn[0].r[7], 0u);
    EXPECT_EQ(r.f.get8(game::SPAWN + 6), 70u);
    EXPECT_EQ(r.f.get16(game::SPAWN + 8), 41u);
    // Slot 8's state 4 places the newcomer near the centre, while state 5 sends slots 0 to 2 into
    // formation.
    EXPECT_EQ(r.f.get8(REC + 20), 4u);
    for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.f.get8(REC + 12 + s), 5u);
    EXPECT_EQ(r.f.get8(REC + 11), 1u);
    r.frame();
    // Step 1 gives slot 8's script its countdown, 192 frames of state 6, and loads the 64 frames
    // that step 2 will count.
    EXPECT_EQ(r.f.get32(REC + 112), 192u);
    EXPECT_EQ(r.f.get8(REC + 20), 6u);
    EXPECT_EQ(r.f.get32(REC + 52), 64u);
    // Step 2: counts only while slot 8's script is idle.
    r.slot8 = 6;
    // State 6 is not idle, so the 64 must not move while the newcomer's script is still running.
    r.frame();
    EXPECT_EQ(r.f.get32(REC + 52), 64u);
    r.slot8 = 1;
    r.f.put16(k0::SCREEN_BITS, 0x0002);
    // The 64th frame brings the count to 0 and performs the step's end: the screen bit 0x0100 is
    // set and slots 1 and 2 get state 9, which queues their messages.
    for (int k = 0; k < 64; ++k) r.frame();
    EXPECT_EQ(r.f.get16(k0::SCREEN_BITS), 0x0102u);
    EXPECT_EQ(r.f.get8(REC + 13), 9u);
    EXPECT_EQ(r.f.get8(REC + 14), 9u);
    EXPECT_EQ(r.f.get8(REC + 11), 3u);
    // Step 3: waits for the message queue.
    r.queue_head = 5;
    // With a message still queued the step must not change, however many frames pass.
    r.frame();
    EXPECT_EQ(r.f.get8(REC + 11), 3u);
    r.queue_head = 0;
    r.frame();
    // Slot 8 gets state 3, which can move it from action 1 to action 3; step 4 then waits for
    // action 16.
    EXPECT_EQ(r.f.get8(REC + 20), 3u);
    EXPECT_EQ(r.f.get32(REC + 52), 48u);
    // Step 4: 48 frames of the newcomer in action 16, then the event's end.
    constexpr uint32_t NEW = 0x060C4000;
    r.f.fill(NEW, NEW + 440, 0);
    r.f.put32(k0::STORY_ACTORS + 32, NEW);
    r.f.put8(NEW + act::ACTION, 3);
    // In action 3 the frame does not count, so the 48 stays as loaded.
    r.frame();
    EXPECT_EQ(r.f.get32(REC + 52), 48u);
    r.f.put8(NEW + act::ACTION, 16);
    // Both low bits are set beforehand, so the result 0x00FC shows exactly those two being
    // cleared.
    r.f.put16(0x060C7000 + 128, 0x00FF);
    for (int k = 0; k < 48; ++k) r.frame();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
    EXPECT_EQ(r.f.get8(NEW + 260), 1u);
    EXPECT_EQ(r.f.get8(NEW + 279), 0u);
    // The log covers the 48th frame alone, so finding the call here also shows that the event
    // ended on that frame and not sooner.
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06061B94)[0].r[4]), gt_hex(NEW));
    EXPECT_EQ(r.f.get16(0x060C7000 + 128), 0x00FCu);
    EXPECT_EQ(r.f.get8(REC + 11), 5u);
}

TEST(St281EventFlow, SecondEventSteps) {
    // The marks below depend on the difficulty being nonzero, so one value of each sort is run.
    for (uint8_t difficulty : {0, 2}) {
        SCOPED_TRACE(difficulty);
        flow_rig r;
        r.f.put8(REC + 10, 2);
        r.f.put8(k0::STORY_EVENT, 2);
        r.f.put8(k0::DIFFICULTY, difficulty);
        r.f.put32(REC + 56, 0x00500000);
        // Cleared first, so a 1 found later was written by the event and a 0 at difficulty 0 means
        // it was left alone.
        for (uint32_t a : {k0::STORY_MARK_800, k0::AVAILABLE + 26, k0::AVAILABLE + 31, k0::AVAILABLE + 51})
            r.f.put8(a, 0);
        r.f.put8(k0::STORY_END, 0);
        r.frame();
        EXPECT_EQ(calls_to(r.f, st281::F_060997F0).size(), 6u) << "no slot 8 in the second event";
        EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 404)), "70000000");
        EXPECT_EQ(r.f.get32(game::CAMERA + 400), 0u);
        // State 10 is the final run, which a script does not leave by itself.
        for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.f.get8(REC + 12 + s), 10u);
        // The centre moves on by 256.0, from 80.0 to 336.0.
        EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "01500000");
        EXPECT_EQ(gt_hex(r.f.get32(REC + 60)), "00020000");
        // The frame that performed step 0 is not part of the wait: 191 more frames leave the end
        // byte at 0, and the 192nd sets it.
        for (int k = 0; k < 191; ++k) r.frame();
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0u) << "191 frames";
        r.frame();
        EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
        for (uint32_t a : {k0::STORY_MARK_800, k0::AVAILABLE + 26, k0::AVAILABLE + 31, k0::AVAILABLE + 51})
            EXPECT_EQ(r.f.get8(a), difficulty ? 1u : 0u) << gt_hex(a);
        // Unlike the first event, this one keeps its event byte after the last step.
        EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 2u) << "stays 2";
        EXPECT_EQ(r.f.get8(REC + 11), 2u);
    }
}

}  // namespace
