// The scripted step of one event actor: the empty slot, the resting states, and each behaviour the
// stage's case table reaches (the table is assumed to hold the cases in script-state order).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/st141/st141.h"
#include "st141_rig.h"

namespace {

// Each base address starts a block of its own in guest memory. ACTOR, OTHER and LINKED lie 0x400
// bytes apart, more than the 440 bytes the rig clears for an actor, so a write to one can't show
// up as a result in another.
constexpr uint32_t REC = 0x060C3000u, ACTOR = 0x060C1000u, OTHER = 0x060C1400u, LINKED = 0x060C1800u;
// The record keeps one state byte per slot from +12 and one 32-bit word per slot from +80. Slot 2,
// for example, has its state at REC + 14 and its word at REC + 88.
constexpr uint32_t STATES = REC + 12, WORDS = REC + 80, CENTRE = REC + 56;
// The ten entries match states 2 to 11, the ones the behaviour rows cover. The resting states 0,
// 1, 12 and -1 have none.
constexpr int16_t CASES[10] = {30, 60, 94, 124, 456, 520, 642, 682, 748, 858};
// Positions are 16.16 fixed point, so this is 256.0. It is signed because some offsets pass zero:
// slot 0 is placed at 256.0 - 320.0 = -64.0, which reads back as FFC00000.
constexpr int32_t C = 0x01000000;  // the event centre

// Builds a record and one live actor around the slot under test. Tests adjust memory or the two
// stub answers after construction and then call run, so whatever they set last is what the step
// sees.
struct step_rig {
    guest_fixture f{&st141_module};
    // The stubs read walk_done and queue through the captured this at call time, so setting them
    // after construction still takes effect. For the same reason a rig must stay where it was
    // built and not be copied.
    uint32_t slot, walk_done = 0, queue = 0;
    step_rig(uint32_t s, int8_t state, uint8_t action) : slot(s) {
        f.fill(REC, REC + 192, 0);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(OTHER, OTHER + 440, 0);
        for (int i = 0; i < 10; ++i) f.put16(st141::SCRIPT_CASES + 2 * i, (uint16_t)CASES[i]);
        // All 32 actor pointers are emptied before the tested slot gets its own, so the step finds
        // no other actor unless a test adds one.
        for (uint32_t k = 0; k < 32; ++k) f.put32(k0::STORY_ACTORS + 4 * k, 0);
        f.put32(k0::STORY_ACTORS + 4 * s, ACTOR);
        f.put8(STATES + s, (uint8_t)state);
        f.put32(CENTRE, C);
        f.put8(ACTOR + act::ACTION, action);
        f.put32(ACTOR + act::PART2, LINKED);
        // With all bits set beforehand, cleared bits become visible: state 4 for character 5
        // leaves E3FF, which is bits 10 to 12 gone.
        f.put16(LINKED + 160, 0xFFFF);
        for (uint32_t a : {game::F_0606C5F0, game::F_060627F0, game::F_06062810, game::F_06064B84}) f.stub(a);
        // The answer is inverted: 0 means the walk has arrived and 1 that it is still under way.
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk_done ? 0 : 1; });
        // The whole 32-bit value goes back in R0. The state 9 rows rely on this: 0x10000 still
        // lets the message out, while 1 holds it back.
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
    }
    // Passes the slot in R4, the record in R5 and the character index in R6. The result is read as
    // signed because -1 is a valid answer.
    int32_t run(uint32_t index) {
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.c.r[6] = index;
        f.run(st141::F_06099B26);
        return (int32_t)f.c.r[0];
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    // Reads the byte unsigned, so a stored state of -1 would come back as 255.
    uint32_t state() const { return f.get8(STATES + slot); }
};

TEST(St141ScriptStep, EmptySlotAndRestingStates) {
    step_rig e(4, 5, 16);
    // Offset 16 is slot 4's pointer, which takes back the actor the rig has just installed.
    e.f.put32(k0::STORY_ACTORS + 16, 0);
    EXPECT_EQ(e.run(1), -1);
    EXPECT_EQ(e.state(), 5u) << "nothing written";
    EXPECT_TRUE(e.f.calls.empty());
    // An actor is present here, so the -1 in this list is the stored state returned sign-extended,
    // not the answer for an empty slot.
    for (int8_t st : {0, 1, 12, -1}) {
        SCOPED_TRACE(st);
        step_rig r(4, st, 16);
        EXPECT_EQ(r.run(1), st);
        EXPECT_TRUE(r.f.calls.empty());
    }
}

// 06099B48: the body past the look-up (R14 = the actor, R13 = the record, R12 = the slot, the index and
// the slot word's address on the stack, T set for an empty slot): -1 on T, else the step as from its head.
TEST(St141ScriptStep, BodyPastTheLookUp) {
    for (bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "T set" : "T clear");
        step_rig r(1, 3, 1);  // restarted from action 1
        // Recreates the frame in push order: R14 down to R8, then the return address 06001230.
        // Each value ends in its register's number, so a register restored from the wrong place
        // would show.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u, 0x30u}) r.f.push_arg(0x06001200u + v);
        // The address of slot 1's word and then the index go on last, leaving the index on top of
        // the stack.
        r.f.push_arg(WORDS + 4);
        r.f.push_arg(1);
        r.f.c.r[14] = empty ? 0 : ACTOR, r.f.c.r[13] = REC, r.f.c.r[12] = 1;
        r.f.c.t = empty;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x06099B48u)), "06001230");
        EXPECT_EQ(gt_hex(r.f.c.r[0]), empty ? "FFFFFFFF" : "00000001");
        // Getting the pushed R14 back shows that the body dropped its two stack words and unwound
        // the frame on both paths.
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0600120E");
        EXPECT_EQ(r.count(game::F_0606C5F0), empty ? 0u : 1u);
        EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), empty ? 1u : 3u);
    }
}

TEST(St141ScriptStep, Behaviours) {
    // One row is one step: the inputs, then result, which is checked against both the returned
    // value and the stored state byte. The optional more checks side effects.
    struct row {
        const char *name;
        uint32_t slot, index;
        int8_t state;
        uint8_t action;
        int32_t x, word;
        uint32_t walk_done, queue;
        int32_t result;
        std::function<void(step_rig &)> more;
    };
    // The edges are 128.0 and 64.0. The state 8 rows show that the right one is inclusive: an
    // actor at exactly 0x00800000 still presses, one unit further it doesn't.
    const uint32_t EDGE_R = 0x00800000, EDGE_L = 0x00400000;
    // The two calls are expected in equal number. A count of 2 is a step that both starts the run
    // and stops it, as in state 11 beyond the edge.
    const auto reset_stop = [](step_rig &r, size_t n) {
        EXPECT_EQ(r.count(game::F_0606C5F0), n);
        EXPECT_EQ(r.count(game::F_060627F0), n);
    };
    // clang-format off
    const row rows[] = {
        {"2: standing turns toward the word", 1, 1, 2, 16, 0, 0x00300000, 0, 0, 1,
         [](step_rig &r) { EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062810).at(0).r[5]), "00300000"); }},
        {"2: not standing waits", 1, 1, 2, 3, 0, 0, 0, 0, 2, [](step_rig &r) { EXPECT_EQ(r.count(game::F_06062810), 0u); }},
        {"3: action 1 restarts in 3", 1, 1, 3, 1, 0, 0, 0, 0, 1,
         [](step_rig &r) { EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 3u); EXPECT_EQ(r.f.get8(ACTOR + act::MOTION), 2u); }},
        {"3: another action only rests", 1, 1, 3, 4, 0, 0, 0, 0, 1, [](step_rig &r) { EXPECT_EQ(r.count(game::F_0606C5F0), 0u); }},
        {"4: character 5's linked bits", 1, 5, 4, 0, 0, 0, 0, 0, 1, [](step_rig &r) { EXPECT_EQ(r.f.get16(LINKED + 160), 0xE3FFu); }},
        {"4: another character's left alone", 1, 4, 4, 0, 0, 0, 0, 0, 1, [](step_rig &r) { EXPECT_EQ(r.f.get16(LINKED + 160), 0xFFFFu); }},
        {"5: slot 0 placed", 0, 0, 5, 0, 0, 0, 0, 0, 6,
         [](step_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(C - 0x1400000)); EXPECT_EQ(r.f.get32(WORDS), 160u); }},
        {"5: slot 2 placed at depth 6", 2, 2, 5, 0, 0, 0, 0, 0, 6,
         [](step_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), "00600000"); }},
        {"5: slot 10 faces left", 10, 255, 5, 0, 0, 0, 0, 0, 8,
         [](step_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(C + 0x800000));
             // Depth moves in steps of 0x100000, so this is depth 12, where slot 2's 00600000 is
             // depth 6.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), "00C00000");
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 1u);
             EXPECT_EQ(r.f.get8(ACTOR + act::BOX_MASK), 0xFFu);
         }},
        {"5: slot 12 clears its points", 12, 255, 5, 0, 0, 0, 0, 0, 1,
         [](step_rig &r) { EXPECT_EQ(r.f.get16(ACTOR + act::POINTS), 0u); EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), gt_hex(C - 0x200000)); }},
        {"5: another slot only rests", 5, 1, 5, 0, 0x1234, 0, 0, 0, 1,
         [](step_rig &r) { EXPECT_EQ(r.f.get32(ACTOR + act::X), 0x1234u); EXPECT_EQ(r.f.get8(ACTOR + act::LIMITS), 0u); }},
        {"6: the walk starts at speed 1.0", 1, 1, 6, 0, 0, 5, 0, 0, 6,
         [&](step_rig &r) { reset_stop(r, 1); EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 2u); EXPECT_EQ(r.f.get32(ACTOR + act::VX), 0x10000u); }},
        {"6: the walk ends", 1, 1, 6, 2, 0, 1, 0, 0, 1, [&](step_rig &r) { reset_stop(r, 1); EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 1u); }},
        {"7: slot 0 walks to centre - 160", 0, 0, 7, 0, 0, 0, 0, 0, 7,
         [](step_rig &r) { EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062970).at(0).r[5]), gt_hex(C - 0xA00000)); }},
        {"7: slot 2 arrives", 2, 2, 7, 0, 0, 0, 1, 0, 2,
         [](step_rig &r) {
             const auto w = calls_to(r.f, game::F_06062970).at(0);
             EXPECT_EQ(gt_hex(w.r[5]), gt_hex(C - 0x600000));
             EXPECT_EQ(gt_hex(w.r[6]), "00600000");
             // On arrival slot 2's word becomes the centre. State 2, which comes next, turns a
             // standing actor toward that word.
             EXPECT_EQ(gt_hex(r.f.get32(WORDS + 8)), gt_hex(C));
         }},
        {"8: inside the right edge presses 4", 1, 1, 8, 3, (int32_t)EDGE_R, 0, 0, 0, 1,
         [](step_rig &r) { EXPECT_EQ(r.f.get16(ACTOR + act::PRESSED), 4u); }},
        {"8: standing keeps its state", 1, 1, 8, 16, 0, 0, 0, 0, 8, nullptr},
        {"8: beyond the edge nothing", 1, 1, 8, 3, (int32_t)EDGE_R + 1, 0, 0, 0, 8,
         [](step_rig &r) { EXPECT_EQ(r.f.get16(ACTOR + act::PRESSED), 0u); }},
        {"9: character 2's message 3", 1, 2, 9, 0, 0, 0, 0, 0x10000, 1,
         [](step_rig &r) { EXPECT_EQ(calls_to(r.f, game::F_06064B84).at(0).r[4], 3u); }},
        {"9: the queue busy", 1, 2, 9, 0, 0, 0, 0, 1, 1, [](step_rig &r) { EXPECT_EQ(r.count(game::F_06064B84), 0u); }},
        {"9: slot 0 only rests", 0, 0, 9, 0, 0, 0, 0, 0, 1, [](step_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"10: counting down", 1, 1, 10, 16, 0, 2, 0, 0, 10, [&](step_rig &r) { reset_stop(r, 0); EXPECT_EQ(r.f.get32(WORDS + 4), 1u); }},
        {"10: the run starts, not yet off", 1, 1, 10, 16, 0x00300000, 1, 0, 0, 10,
         [&](step_rig &r) { reset_stop(r, 1); EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 23u); EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 1u); EXPECT_EQ(r.f.get32(ACTOR + act::VX), 0x50000u); }},
        {"10: the run starts off the edge", 1, 1, 10, 16, (int32_t)(EDGE_L - 0xC00000), 1, 0, 0, 12,
         [](step_rig &r) { EXPECT_EQ(r.f.get16(ACTOR + act::STATE), 2u); }},
        {"10: running never counts", 1, 1, 10, 23, 0x00300000, 1, 0, 0, 10, [](step_rig &r) { EXPECT_EQ(r.f.get32(WORDS + 4), 1u); }},
        {"11: the run right starts", 1, 1, 11, 16, 0, 0, 0, 0, 11,
         [&](step_rig &r) { reset_stop(r, 1); EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 0u); }},
        {"11: starts and stops beyond the edge", 1, 1, 11, 16, (int32_t)(EDGE_R + 0xC00000), 0, 0, 0, 1,
         [&](step_rig &r) { reset_stop(r, 2); EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 16u); }},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        step_rig r(w.slot, w.state, w.action);
        r.walk_done = w.walk_done, r.queue = w.queue;
        r.f.put32(game::CAMERA + cam::EDGE_R, EDGE_R);
        r.f.put32(game::CAMERA + cam::EDGE_L, EDGE_L);
        r.f.put32(ACTOR + act::X, (uint32_t)w.x);
        // 7 is neither of the facings the rows expect (0 right, 1 left), so a matching value must
        // have been written by the step.
        r.f.put8(ACTOR + act::FACING, 7);
        // The word's meaning depends on the state: a position to turn toward in 2, a countdown in
        // 6 and 10. In state 10 a word of 2 drops to 1 and waits, and a word of 1 starts the run.
        r.f.put32(WORDS + 4 * w.slot, (uint32_t)w.word);
        EXPECT_EQ(r.run(w.index), w.result);
        EXPECT_EQ((int32_t)r.state(), w.result);
        if (w.more) w.more(r);
    }
}

// Character 3's placement brings the actor of slot 6 along; with slot 6 empty nothing is written.
TEST(St141ScriptStep, CharacterThreeBringsSlotSix) {
    for (bool six : {true, false}) {
        SCOPED_TRACE(six);
        step_rig r(1, 5, 0);
        // Offset 24 is slot 6's pointer. The actor under test sits in slot 1, so the step has to
        // look this one up by itself.
        if (six) r.f.put32(k0::STORY_ACTORS + 24, OTHER);
        r.run(3);
        EXPECT_EQ(gt_hex(r.f.get32(OTHER + act::X)), six ? gt_hex(C - 0x1000000) : "00000000");
        r.f.expect_ram_only({{REC, REC + 192}, {ACTOR, ACTOR + 440}, {OTHER, OTHER + 440}});
    }
}

}  // namespace
