// The scenes' slot script step: the empty slot, the idle step bytes, each step's writes, calls and next
// step, the two objects, the beam, and the inner entry of step 18 at its own address.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st252/module.h"
#include "st252_rig.h"

namespace {

// Guest addresses are spaced so that the blocks the rig fills cannot overlap: 440 bytes for each
// actor, 256 for the record, 320 for the object run. PARAMS is not filled, so a test that depends
// on a parameter word has to write it first.
constexpr uint32_t REC = 0x060C3000u;     // the event record
constexpr uint32_t A = 0x060C1000u;       // the slot's actor
constexpr uint32_t B7 = 0x060C1400u;      // slot 7's actor, the boss
constexpr uint32_t V8 = 0x060C1800u;      // slot 8's actor
constexpr uint32_t PARAMS = 0x060C2000u;  // the slot's actor's parameter block
constexpr uint32_t OBJ = 0x060C4000u;     // the run the allocator hands out
constexpr uint32_t T = 0x03000000u;       // the camera target
constexpr uint32_t REQ = game::EFFECT_REQUEST;

// Filters the recorded calls by target address and keeps their order, so index 0 is the first call
// to that address in the frame. The records are copies and stay valid after the next run clears
// the list.
std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// Holds one slot's script in one prepared guest memory, with run() standing for one frame. The
// stub lambdas capture this, so a rig must stay where it was built; copying or moving it would
// leave them reading the old object.
struct script_rig {
    guest_fixture f{&st252_module};
    // Knobs read by the stubs at call time, so a test may change them after construction. An
    // object of 0 means no free run, walked of 0 means the walk has arrived, and ended is the raw
    // R0 of the pose query.
    uint32_t object = OBJ, slot, walked = 1, ended = 0;
    // The parameter hides the member of the same name: slot(slot) sets the member, while the
    // constructor body reads the parameter. Both hold the same value.
    explicit script_rig(uint32_t slot, int8_t step, uint32_t count = 0, uint8_t action = 0) : slot(slot) {
        for (uint32_t a :
             {game::F_0606C5F0, game::F_060627F0, game::F_060627D0, game::F_06062810, game::F_06062876,
              game::F_06062AE8, game::F_0606AA00, game::F_0606F9C2, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, st252::F_0609DEBA})
            f.stub(a);
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walked; });
        f.stub(game::F_0606EFB8, [this](sh2_ctx &c) { c.r[0] = ended; });
        // The two possible results differ so that the allocator checks can tell where its R6 came
        // from: 320 must lead to 3, and 212 to 2.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = c.r[4] == 320 ? 3 : 2; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        st252_runtime(f);
        st252_slot_script_table(f);
        f.fill(REC, REC + 256, 0);
        for (uint32_t r : {A, B7, V8}) f.fill(r, r + 440, 0);
        // The object run and the effect request are filled with nonzero patterns, unlike the
        // actors. A field expected to be 0 must therefore really be written, and a word that still
        // holds the pattern was left alone.
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.fill(REQ, REQ + 28, 0x55);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // The actor table has one 32-bit pointer per slot, so slot 7 is at offset 28 and slot 8 at
        // 32. When the tested slot is 7 or 8, its entry must stay A, which is why the next two
        // lines are conditional.
        f.put32(k0::STORY_ACTORS + 4 * slot, A);
        if (slot != 7) f.put32(k0::STORY_ACTORS + 28, B7);
        if (slot != 8) f.put32(k0::STORY_ACTORS + 32, V8);
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(REC + 56, T);
        // Step bytes start at record offset 12, one per slot, and the 32-bit counters at offset
        // 80. For slot 8 that gives offsets 20 and 112, which later tests also address directly.
        f.put8(REC + 12 + slot, (uint8_t)step);
        f.put32(REC + 80 + 4 * slot, count);
        f.put8(A + act::ACTION, action);
    }
    uint32_t run() {
        // Clearing first makes the recorded calls belong to this frame alone. Guest memory is
        // kept, so calling run() again plays the next frame from the state the last one left.
        f.calls.clear();
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.c.r[6] = 255;
        f.run(st252::F_06099F9C);
        return f.c.r[0];
    }
    uint8_t step() const { return f.get8(REC + 12 + slot); }
    uint32_t count() const { return f.get32(REC + 80 + 4 * slot); }
    size_t calls(uint32_t a) const { return calls_to(f, a).size(); }
    // Uses at(), so asking for a call that was not made throws and fails the test instead of
    // reading past the end.
    call_rec call(uint32_t a, size_t k = 0) const { return calls_to(f, a).at(k); }
    uint32_t u8(uint32_t o) const { return f.get8(A + o); }
    uint32_t u16(uint32_t o) const { return f.get16(A + o); }
    uint32_t u32(uint32_t o) const { return f.get32(A + o); }
};

TEST(St252SlotScript, EmptySlotAndIdleSteps) {
    script_rig e(4, 3);
    // Offset 16 is slot 4's entry in the actor table. The step byte is 3, a step that would
    // otherwise act, so the lack of calls comes from the null actor.
    e.f.put32(k0::STORY_ACTORS + 16, 0);
    EXPECT_EQ(gt_hex(e.run()), "FFFFFFFF") << "an empty slot";
    EXPECT_TRUE(e.f.calls.empty());
    EXPECT_EQ(e.step(), 3u);
    // Besides the idle steps 0, 1, 25 and 26, a negative byte is tried: -3 is stored as 0xFD and
    // must come back as 0xFFFFFFFD. The counter of 77 shows that idling does not count.
    for (int8_t t : {0, 1, 25, 26, -3}) {
        SCOPED_TRACE(t);
        script_rig r(4, t, 77, 16);
        EXPECT_EQ(r.run(), (uint32_t)(int32_t)t) << "returned sign-extended";
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.count(), 77u);
    }
}

// One frame of each step from a given state: the result (= the step byte), the calls, the writes.
TEST(St252SlotScript, Steps) {
    struct row {
        const char *name;
        uint32_t slot;
        int8_t step;
        // What the counter means depends on the step: a target X in steps 2 and 14, frames left in
        // step 9, a started flag in step 23. In step 24 its low 16 bits become the score word, so
        // 0xFFFFF000 gives 0xF000.
        uint32_t count;
        uint8_t action;
        // Runs after the rig is built and before the frame, so it can override any default,
        // including the stub results.
        std::function<void(script_rig &)> pre;
        uint32_t result;
        std::function<void(script_rig &)> check;
    };
    auto none = [](script_rig &) {};
    // Checks only that no guest routine was called; it does not look at memory writes.
    auto quiet = [](script_rig &r) { EXPECT_TRUE(r.f.calls.empty()); };
    const row rows[] = {
        {"2 while not standing", 4, 2, 0x500000, 17, none, 2, quiet},
        {"2 standing turns toward the counter", 4, 2, 0x500000, 16, none, 1,
         [](script_rig &r) {
             ASSERT_EQ(r.calls(game::F_06062810), 1u);
             // The counter is passed on as the X to turn toward. Steps 7 and 13 leave the camera
             // target there on arrival and step 12 leaves the X of slot 8's actor, so the step
             // that follows faces the right point.
             EXPECT_EQ(gt_hex(r.call(game::F_06062810).r[5]), "00500000");
             EXPECT_EQ(gt_hex(r.call(game::F_06062810).r[4]), gt_hex(A));
         }},
        {"3 action 1", 4, 3, 0, 9, none, 1,
         [](script_rig &r) {
             EXPECT_EQ(r.calls(game::F_0606C5F0), 1u);
             EXPECT_EQ(r.u8(act::ACTION), 1u);
         }},
        {"4 stopped and standing in mode 1", 4, 4, 0, 9, none, 1,
         [](script_rig &r) {
             EXPECT_EQ(r.calls(game::F_060627F0), 1u);
             EXPECT_EQ(r.u8(act::ACTION), 16u);
             EXPECT_EQ(r.u8(act::MOTION), 1u);
         }},
        {"5 from another action: step 1 all the same", 4, 5, 0, 2, none, 1, quiet},
        {"5 from action 1: action 3 in mode 2", 4, 5, 0, 1, [](script_rig &r) { r.f.put8(A + act::CPU_PHASE, 7); },
         1,
         [](script_rig &r) {
             EXPECT_EQ(r.u8(act::ACTION), 3u);
             EXPECT_EQ(r.u8(act::MOTION), 2u);
             // The phase was preset to 7, so reading 0 here proves a write and not just the rig's
             // zero fill.
             EXPECT_EQ(r.u8(act::CPU_PHASE), 0u);
         }},
        {"6 slot 0 placed", 0, 6, 0, 0, [](script_rig &r) { r.f.put32(A + act::DEPTH, 9); }, 8,
         [](script_rig &r) {
             // Positions are 16.16 fixed point, so 0x01600000 is 352.0 to the left of the camera
             // target. DEPTH was preset to 9 to make its clearing visible.
             EXPECT_EQ(gt_hex(r.u32(act::X)), gt_hex(T - 0x01600000u));
             EXPECT_EQ(r.u32(act::DEPTH), 0u);
             EXPECT_TRUE(r.f.calls.empty());
         }},
        {"6 slot 2 placed at depth 96", 2, 6, 0, 0, none, 8,
         [](script_rig &r) {
             EXPECT_EQ(gt_hex(r.u32(act::X)), gt_hex(T - 0x01200000u));
             EXPECT_EQ(gt_hex(r.u32(act::DEPTH)), "00600000");
         }},
        {"6 slot 7: 48 frames in step 9", 7, 6, 0, 0, none, 9,
         [](script_rig &r) {
             EXPECT_EQ(gt_hex(r.u32(act::X)), gt_hex(T + 0x01600000u));
             // Step 6 loads the countdown that step 9 uses up, so slot 7 waits 48 frames before
             // its jump.
             EXPECT_EQ(r.count(), 48u);
         }},
        {"6 slot 4 not moved", 4, 6, 0, 0, [](script_rig &r) { r.f.put32(A + act::X, 0x1234); }, 8,
         [](script_rig &r) { EXPECT_EQ(r.u32(act::X), 0x1234u); }},
        {"7 slot 2 walking", 2, 7, 5, 0, none, 7,
         [](script_rig &r) {
             ASSERT_EQ(r.calls(game::F_06062970), 1u);
             // Each slot has its own walking point: slot 2 goes to 80.0 left of the target at
             // depth 96.0, slot 7 to 64.0 right of it at depth 0. While the walk routine returns
             // nonzero, the step and counter stay as they are.
             EXPECT_EQ(gt_hex(r.call(game::F_06062970).r[5]), gt_hex(T - 0x00500000u));
             EXPECT_EQ(gt_hex(r.call(game::F_06062970).r[6]), "00600000");
             EXPECT_EQ(r.count(), 5u);
         }},
        {"7 slot 7 arrived", 7, 7, 5, 0, [](script_rig &r) { r.walked = 0; }, 2,
         [](script_rig &r) {
             EXPECT_EQ(gt_hex(r.call(game::F_06062970).r[5]), gt_hex(T + 0x00400000u));
             EXPECT_EQ(r.call(game::F_06062970).r[6], 0u);
             // On arrival the counter is overwritten with the target's X, which step 2 then uses
             // for the turn.
             EXPECT_EQ(gt_hex(r.count()), gt_hex(T));
         }},
        {"7 slot 4 has no point", 4, 7, 5, 0, none, 7, quiet},
        {"8 starts the walk right", 4, 8, 0, 5, [](script_rig &r) { r.f.put8(A + act::FACING, 1); }, 8,
         [](script_rig &r) {
             EXPECT_EQ(r.u16(act::HELD), 0x80u);
             EXPECT_EQ(r.u8(act::ACTION), 22u);
             // 0x00018000 is 1.5 per frame in 16.16. FACING was preset to 1, so the 0 below is a
             // real write.
             EXPECT_EQ(gt_hex(r.u32(act::VX)), "00018000");
             EXPECT_EQ(r.u8(act::FACING), 0u);
             EXPECT_EQ(r.calls(game::F_060627F0), 1u);
         }},
        {"8 walking: the pad word only", 4, 8, 0, 22, none, 8,
         [](script_rig &r) {
             EXPECT_TRUE(r.f.calls.empty());
             // The held word is written again on every frame of step 8, even when action 22 is
             // already running and nothing else needs setting up.
             EXPECT_EQ(r.u16(act::HELD), 0x80u);
         }},
        {"9 counts down", 7, 9, 5, 0, none, 9,
         [](script_rig &r) {
             EXPECT_EQ(r.count(), 4u);
             EXPECT_TRUE(r.f.calls.empty());
         }},
        {"9 expires: the jump", 7, 9, 1, 0, none, 1,
         [](script_rig &r) {
             ASSERT_EQ(r.calls(game::F_06062876), 1u);
             const call_rec j = r.call(game::F_06062876);
             // The jump lands 96.0 to the right of the target. It fires on the frame that takes
             // the counter from 1 to 0, not one frame later.
             EXPECT_EQ(gt_hex(j.r[5]), gt_hex(T + 0x00600000u));
             EXPECT_EQ(j.r[6], 0u);
             EXPECT_EQ(j.r[7], 64u);
             // The step decrements first and then tests for zero. That is why the next row,
             // starting from 0, wraps to 0xFFFFFFFF and keeps counting instead of jumping.
             EXPECT_EQ(r.count(), 0u);
         }},
        {"9 from 0 goes on counting", 7, 9, 0, 0, none, 9,
         [](script_rig &r) { EXPECT_EQ(gt_hex(r.count()), "FFFFFFFF"); }},
        {"10 waits for standing", 4, 10, 0, 3, none, 10, quiet},
        {"10 standing: action 7 facing -X", 4, 10, 0, 16, none, 1,
         [](script_rig &r) {
             EXPECT_EQ(r.u8(act::ACTION), 7u);
             EXPECT_EQ(r.u8(act::MOTION), 1u);
             EXPECT_EQ(r.u8(act::FACING), 1u);
         }},
        {"11 in action 63: nothing", 4, 11, 0, 63, none, 11, quiet},
        {"11 starts backing off", 4, 11, 0, 4, none, 11,
         [](script_rig &r) {
             EXPECT_EQ(r.u8(act::ACTION), 63u);
             // 0xFFFF0000 is -1.0, a backward speed toward -X. The row before shows that an actor
             // already in action 63 is not set up a second time.
             EXPECT_EQ(gt_hex(r.u32(act::VX)), "FFFF0000");
             EXPECT_EQ(r.calls(game::F_0606C5F0), 1u);
             EXPECT_EQ(r.calls(game::F_060627F0), 1u);
         }},
        {"12 starts the run, short of the mark", 4, 12, 0, 16,
         [](script_rig &r) {
             // The mark is 48.0 beyond slot 8's actor: 0x01000000 + 0x00300000 = 0x01300000. The
             // actor stands one unit below it, so it must still start running.
             r.f.put32(V8 + act::X, 0x01000000);
             r.f.put32(A + act::X, 0x012FFFFF);
             r.f.put8(A + act::FACING, 1);
         },
         12,
         [](script_rig &r) {
             EXPECT_EQ(r.u8(act::ACTION), 23u);
             EXPECT_EQ(gt_hex(r.u32(act::VX)), "00030000");
             EXPECT_EQ(r.u8(act::FACING), 0u);
             EXPECT_EQ(r.calls(game::F_0606C5F0), 1u);
         }},
        {"12 running, at 48.0 past slot 8's actor", 4, 12, 0, 23,
         [](script_rig &r) {
             // Exactly on the mark counts as arrived, so together with the row above this pins the
             // comparison to the unit.
             r.f.put32(V8 + act::X, 0x01000000);
             r.f.put32(A + act::X, 0x01300000);
         },
         2,
         [](script_rig &r) {
             EXPECT_EQ(r.calls(game::F_0606C5F0), 1u);
             EXPECT_EQ(r.calls(game::F_060627F0), 0u);
             EXPECT_EQ(r.u8(act::ACTION), 16u);
             // Stopping stores the X of slot 8's actor, not the camera target, so the turn in step
             // 2 faces that actor.
             EXPECT_EQ(gt_hex(r.count()), "01000000");
         }},
        {"13 slot 5 arrived", 5, 13, 0, 0, [](script_rig &r) { r.walked = 0; }, 14,
         [](script_rig &r) {
             // Step 13 works like step 7 with its own points, here 96.0 right of the target at
             // depth 192.0, but continues to step 14, whose turn leads into the pose of step 15
             // rather than to idle.
             EXPECT_EQ(gt_hex(r.call(game::F_06062970).r[5]), gt_hex(T + 0x00600000u));
             EXPECT_EQ(gt_hex(r.call(game::F_06062970).r[6]), "00C00000");
             EXPECT_EQ(gt_hex(r.count()), gt_hex(T));
         }},
        {"13 slot 3 walking", 3, 13, 0, 0, none, 13,
         [](script_rig &r) {
             EXPECT_EQ(gt_hex(r.call(game::F_06062970).r[5]), gt_hex(T - 0x00600000u));
             EXPECT_EQ(gt_hex(r.call(game::F_06062970).r[6]), "00600000");
         }},
        {"13 slot 7 has no point", 7, 13, 0, 0, none, 13, quiet},
        {"14 standing: the turn, then step 15", 4, 14, 0x00700000, 16, none, 15,
         [](script_rig &r) { EXPECT_EQ(gt_hex(r.call(game::F_06062810).r[5]), "00700000"); }},
        {"15 standing: the pose starts", 4, 15, 0, 16, none, 15,
         [](script_rig &r) {
             EXPECT_EQ(r.u8(act::ACTION), 4u);
             // The end of the pose is not queried on the frame that starts it, so the pose lasts
             // at least until the next frame.
             EXPECT_EQ(r.calls(game::F_0606EFB8), 0u);
         }},
        {"15 the pose running", 4, 15, 0, 4, [](script_rig &r) { r.ended = 0x100; }, 15,
         [](script_rig &r) {
             // The query returned 0x100, which is nonzero with a low byte of 0, and the pose must
             // still count as running. A test of the whole register would end it here.
             EXPECT_EQ(r.calls(game::F_0606EFB8), 1u);
             EXPECT_EQ(r.calls(game::F_0606C5F0), 0u);
         }},
        {"15 the pose ended", 4, 15, 0, 4, [](script_rig &r) { r.ended = 1; }, 1,
         [](script_rig &r) { EXPECT_EQ(r.u8(act::ACTION), 1u); }},
        {"15 another action: nothing", 4, 15, 0, 9, none, 15, quiet},
        {"17 waits for action 114", 7, 17, 0, 113, none, 17, quiet},
        {"17 from action 114: action 101", 7, 17, 0, 114,
         [](script_rig &r) {
             r.f.put16(A + act::POINTS, 40);
             r.f.put16(A + act::STUN_MAX, 90);
         },
         1,
         [](script_rig &r) {
             EXPECT_EQ(r.u8(act::ACTION), 101u);
             EXPECT_EQ(r.u16(act::POINTS), 0u);
             // The stun value is taken from the actor's own maximum, 90 here, in the same frame
             // that clears the points.
             EXPECT_EQ(r.u16(act::STUN), 90u);
             EXPECT_EQ(r.u8(act::MOTION), 1u);
         }},
        {"19 action 72 and a burst of 2", 8, 19, 0, 0, none, 20,
         [](script_rig &r) {
             EXPECT_EQ(r.u8(act::ACTION), 72u);
             EXPECT_EQ(r.u8(act::MOTION), 2u);
             ASSERT_EQ(r.calls(game::F_06062AE8), 1u);
             EXPECT_EQ(r.call(game::F_06062AE8).r[5], 16u);
             EXPECT_EQ(r.call(game::F_06062AE8).r[6], 2u);
         }},
        {"22 counter 0: the burst only", 8, 22, 0, 0, none, 22,
         [](script_rig &r) {
             EXPECT_EQ(r.calls(game::F_0606AA00), 0u);
             EXPECT_EQ(r.call(game::F_06062AE8).r[6], 2u);
         }},
        {"22 counter set: standing, then the burst", 8, 22, 1, 0, none, 22,
         [](script_rig &r) {
             // The order matters here: the standing call must come before the burst, so the list
             // is checked by position and not only by count.
             ASSERT_EQ(r.f.calls.size(), 2u);
             EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606AA00));
             EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(game::F_06062AE8));
         }},
        {"23 the first action, back in mode 1 at once", 4, 23, 0, 0,
         [](script_rig &r) { r.f.put8(A + act::MOTION, 1); }, 1,
         [](script_rig &r) {
             // The stubbed routine leaves MOTION at the preset 1, so the check for mode 1 in the
             // same frame already succeeds. The counter going from 0 to 1 marks the action as
             // started, and the next row shows it is not started twice.
             EXPECT_EQ(r.calls(st252::F_0609DEBA), 1u);
             EXPECT_EQ(r.count(), 1u);
         }},
        {"23 started already, not in mode 1", 4, 23, 1, 0, [](script_rig &r) { r.f.put8(A + act::MOTION, 26); },
         23, quiet},
        {"24 the score word 0x1000", 1, 24, 4096, 0, none, 1,
         [](script_rig &r) { EXPECT_EQ(r.u16(act::SCORE), 0x1000u); }},
        {"24 the score word 0xF000", 2, 24, 0xFFFFF000u, 0, none, 1,
         [](script_rig &r) { EXPECT_EQ(r.u16(act::SCORE), 0xF000u); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Each row gets a new rig, so no row depends on what an earlier one wrote.
        script_rig r(w.slot, w.step, w.count, w.action);
        w.pre(r);
        EXPECT_EQ(r.run(), w.result);
        EXPECT_EQ(r.step(), w.result);
        w.check(r);
    }
}

// Step 18: the counter stops at 192; the burst is counter / 64 each frame.
TEST(St252SlotScript, CountedBursts) {
    struct row {
        uint32_t from, to, burst;
    };
    // The counter is raised before the division, so 127 becomes 128 and gives 2. A value already
    // past the limit is kept, not pulled back: 300 / 64 = 4. Both operations are signed: -256 is
    // below 192, becomes -255, and -255 / 64 rounds toward zero to -3, where an arithmetic shift
    // would give -4.
    for (const row &w : {row{10, 11, 0}, row{127, 128, 2}, row{191, 192, 3}, row{192, 192, 3},
                         row{300, 300, 4}, row{0xFFFFFF00u, 0xFFFFFF01u, 0xFFFFFFFDu}}) {
        SCOPED_TRACE(w.from);
        script_rig r(8, 18, w.from);
        EXPECT_EQ(r.run(), 18u);
        EXPECT_EQ(gt_hex(r.count()), gt_hex(w.to));
        ASSERT_EQ(r.calls(game::F_06062AE8), 1u);
        EXPECT_EQ(gt_hex(r.call(game::F_06062AE8).r[6]), gt_hex(w.burst));
        EXPECT_EQ(r.call(game::F_06062AE8).r[5], 16u);
        EXPECT_EQ(gt_hex(r.call(game::F_06062AE8).r[4]), gt_hex(A));
    }
    // Entered at the store: R2 to @R1, then the burst of what it stored.
    script_rig r(8, 18, 0);
    r.f.c.r[15] = GT_STACK_TOP;
    // Entering in the middle skips the code that saves registers, so the test pushes the eight
    // words the exit will pop. The last word pushed is popped first, into PR, and the first one
    // ends up in R14.
    for (int k = 0; k < 8; ++k) r.f.push_arg(0x0A000000u + k);
    // R1 points to slot 8's counter, at record offset 80 + 32, and R2 holds 130, so the burst must
    // be 130 / 64 = 2. The other registers hold what the rest of the step expects, such as the
    // record in R13 and the actor in R14.
    r.f.c.r[1] = REC + 80 + 32, r.f.c.r[2] = 130, r.f.c.r[6] = REC, r.f.c.r[8] = game::F_0606C5F0;
    r.f.c.r[9] = 32, r.f.c.r[10] = 1, r.f.c.r[11] = 0, r.f.c.r[12] = 8, r.f.c.r[13] = REC, r.f.c.r[14] = A;
    r.f.run_raw(0x0609A488);
    EXPECT_EQ(r.count(), 130u);
    ASSERT_EQ(r.calls(game::F_06062AE8), 1u);
    EXPECT_EQ(r.call(game::F_06062AE8).r[6], 2u);
    EXPECT_EQ(r.f.c.r[0], 18u);
    // The stack pointer back at the top proves that all eight words were popped; PR and R14 prove
    // the order.
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(r.f.c.pr), "0A000007");
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
}

// Step 16: the object at the boss; none free: tried again next frame, nothing written.
TEST(St252SlotScript, ObjectAtTheBoss) {
    script_rig r(8, 16, 0, 9);
    // The boss gets values unlike those of slot 8's actor, so each object field below shows which
    // of the two it was copied from. Only BIT and the parent come from the actor.
    r.f.put32(B7 + act::X, 0x01230000);
    r.f.put32(B7 + act::DEPTH, 0x00400000);
    r.f.put8(B7 + act::FACING, 1);
    r.f.put16(B7 + act::SCALE, 0x0180);
    r.f.put16(B7 + act::DEPTH_BIAS, 0x0022);
    r.f.put16(B7 + act::POINTS, 50);
    r.f.put8(A + act::BIT, 6);
    r.f.put8(A + act::FACING, 1);
    EXPECT_EQ(r.run(), 2u);
    EXPECT_EQ(gt_hex(r.count()), gt_hex(T));
    EXPECT_EQ(r.u8(act::ACTION), 53u);
    EXPECT_EQ(r.u8(act::MOTION), 2u);
    // The actor's own facing is reset to 0, while the object takes the boss's facing of 1.
    EXPECT_EQ(r.u8(act::FACING), 0u);
    EXPECT_EQ(r.f.get8(B7 + act::BOX_MASK), 0xFFu);
    EXPECT_EQ(r.f.get16(B7 + act::POINTS), 0u);
    EXPECT_EQ(r.f.get16(OBJ + obj::COLOUR), 0x1460u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::X)), "01230000");
    EXPECT_EQ(r.f.get32(OBJ + obj::HEIGHT), 0u);
    // The object's depth is one unit less than the boss's: 0x00400000 - 1.
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::DEPTH)), "003FFFFF");
    EXPECT_EQ(r.f.get8(OBJ + obj::FACING), 1u);
    EXPECT_EQ(r.f.get16(OBJ + obj::DEPTH_BIAS), 0x22u);
    EXPECT_EQ(r.f.get16(OBJ + obj::SCALE), 0x180u);
    EXPECT_EQ(r.f.get16(OBJ + obj::HEADING), 0u);
    EXPECT_EQ(r.f.get8(OBJ + obj::BIT), 6u);
    EXPECT_EQ(r.f.get8(OBJ + obj::SAVED_SIDE), 0u);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::PARENT)), gt_hex(A));
    EXPECT_EQ(r.f.get16(OBJ + obj::COUNTER), 64u);
    EXPECT_EQ(r.f.get8(OBJ + obj::BOX_MASK), 0xFFu);
    const call_rec al = r.call(k0::F_06009478);
    EXPECT_EQ(al.r[4], 0xB0u);
    EXPECT_EQ(al.r[5], 0x210u);
    // This 3 is what the size query returned for 320, passed straight on to the allocator.
    EXPECT_EQ(al.r[6], 3u);
    EXPECT_EQ(gt_hex(al.r[7]), gt_hex(game::F_0607D306));
    EXPECT_EQ(r.call(k0::F_060094F4).r[4], 320u);
    ASSERT_EQ(r.calls(game::F_060627D0), 1u);
    EXPECT_EQ(gt_hex(r.call(game::F_060627D0).r[4]), gt_hex(OBJ + 196));
    EXPECT_EQ(r.call(game::F_060627D0).r[5], 5u);
    EXPECT_EQ(gt_hex(r.call(game::F_0606C5F0).r[4]), gt_hex(A));

    script_rig n(8, 16, 0, 9);
    n.object = 0;
    n.f.put16(B7 + act::POINTS, 50);
    EXPECT_EQ(n.run(), 16u);
    // The allocation comes before any other write. If the boss's points or the actor's action
    // changed first, the retry on the next frame would start from a half-changed state.
    EXPECT_EQ(n.f.get16(B7 + act::POINTS), 50u);
    EXPECT_EQ(n.u8(act::ACTION), 9u);
    EXPECT_EQ(n.count(), 0u);
    EXPECT_EQ(n.calls(game::F_0606C5F0), 0u);
}

// Step 20: from standing, action 67 and slot 8 to step 21; in 67 the beam, two effects a frame.
TEST(St252SlotScript, Beam) {
    struct row {
        uint8_t action;
        uint32_t count;
        bool beams, starts;
    };
    for (const row &w : {row{16, 6, true, true}, row{67, 7, true, false}, row{72, 7, false, false}}) {
        SCOPED_TRACE(w.action);
        script_rig r(7, 20, w.count, w.action);
        r.f.put32(A + act::X, 0x00400000);
        r.f.put32(A + act::HEIGHT, 0x00100000);
        // The start height is the actor's height minus half of this value: 0x00100000 - (-1) =
        // 0x00100001. Shifting right instead would round to -2 and give 0x00100002.
        r.f.put32(PARAMS + 28, 0xFFFFFFFDu);  // -3: half rounds toward zero to -1
        r.f.put32(V8 + act::X, 0x00900000);
        r.f.put32(V8 + act::HEIGHT, 0x00200000);
        // Offset 20 is slot 8's step byte. The unrelated value 2 shows that slot 7's script moves
        // it to 21 only on the frame the beam starts.
        r.f.put8(REC + 20, 2);
        EXPECT_EQ(r.run(), 20u);
        EXPECT_EQ(r.f.get8(REC + 20), w.starts ? 21u : 2u);
        EXPECT_EQ(r.u8(act::ACTION), w.action == 16 ? 67u : w.action);
        EXPECT_EQ(r.calls(game::F_0606C5F0), w.starts ? 1u : 0u);
        EXPECT_EQ(r.calls(game::F_060627F0), w.starts ? 1u : 0u);
        if (!w.beams) {
            EXPECT_TRUE(r.f.calls.empty());
            EXPECT_EQ(r.count(), w.count);
            continue;
        }
        EXPECT_EQ(r.count(), w.count + 1);
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 0)), "00400000");
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 4)), "00100001");
        // The third word of each point keeps the fill pattern: the step writes X and height but no
        // depth.
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 8)), "55555555");
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 12)), "00900000");
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 16)), "00200000");
        EXPECT_EQ(gt_hex(r.f.get32(REQ + 20)), "55555555");
        EXPECT_EQ(r.f.get16(REQ + 26), 6u);
        ASSERT_EQ(r.calls(game::F_0606F9C2), 2u);
        EXPECT_EQ(gt_hex(r.call(game::F_0606F9C2).r[4]), gt_hex(REQ));
        // Both effects use the same request block, so after the frame only the second one's look
        // remains. The counter is raised first: from 6 it becomes 7, giving 0x1449; from 7 it
        // becomes 8, whose low bits are 0, giving 0x1442.
        EXPECT_EQ(r.f.get16(REQ + 24), 0x1442u + ((w.count + 1) & 7));
    }
    // The look of the first effect: 0x1441 + the counter's low three bits.
    script_rig r(7, 20, 7, 67);
    uint32_t look = 0;
    // This stub replaces the recording one to read the request while the first call is being made,
    // before the second effect overwrites it. It keeps the first nonzero look only.
    r.f.stub(game::F_0606F9C2, [&](sh2_ctx &) {
        if (!look) look = r.f.get16(REQ + 24);
    });
    r.run();
    EXPECT_EQ(gt_hex(look), "00001441");
}

// Step 21: the column object at slot 8's actor, the rise, then the finish once the counter is set.
TEST(St252SlotScript, ColumnAndFinish) {
    script_rig r(8, 21, 5, 16);
    r.f.put32(A + act::X, 0x00400000);
    r.f.put32(A + act::HEIGHT, 0x00100000);
    r.f.put32(A + act::DEPTH, 0x00200000);
    EXPECT_EQ(r.run(), 21u);
    // The object's address is kept in the actor at offset 12; the finish, some frames later, uses
    // it to reach the same object.
    EXPECT_EQ(gt_hex(r.f.get32(A + 12)), gt_hex(OBJ));
    EXPECT_EQ(r.call(k0::F_060094F4).r[4], 212u);
    EXPECT_EQ(gt_hex(r.call(k0::F_06009478).r[7]), gt_hex(game::F_06077D06));
    // The size query returned 2 for 212, and the allocator receives that number.
    EXPECT_EQ(r.call(k0::F_06009478).r[6], 2u);
    EXPECT_EQ(gt_hex(r.call(game::F_0606CCFC).r[4]), gt_hex(OBJ));
    EXPECT_EQ(gt_hex(r.call(game::F_0606CD04).r[4]), gt_hex(OBJ + 76));
    EXPECT_EQ(gt_hex(r.call(game::F_0606CD3A).r[4]), gt_hex(OBJ + 100));
    EXPECT_EQ(gt_hex(r.call(game::F_0606CD5C).r[4]), gt_hex(OBJ + 120));
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::X)), "00400000");
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::HEIGHT)), "00100000");
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::DEPTH)), "00200000");
    EXPECT_EQ(r.f.get16(OBJ + obj::COLOUR), 0x1450u);
    EXPECT_EQ(r.f.get16(OBJ + obj::SCALE), 512u);
    EXPECT_EQ(r.f.get16(OBJ + obj::DEPTH_BIAS), 0xFFFCu);
    EXPECT_EQ(r.f.get8(OBJ + obj::FACING), 0u);
    EXPECT_EQ(r.f.get16(OBJ + obj::COUNTER), 0xFFFFu);
    EXPECT_EQ(r.u8(act::ACTION), 100u);
    EXPECT_EQ(r.u8(act::MOTION), 0u);
    EXPECT_EQ(r.calls(game::F_0606C5F0), 1u);
    EXPECT_EQ(r.calls(game::F_060627F0), 1u);
    // 0xFFFF8000 is -0.5 per frame; upward movement is negative in height.
    EXPECT_EQ(gt_hex(r.u32(act::VHEIGHT)), "FFFF8000");
    // The counter started at 5 to prove this clearing. Left nonzero, it would be taken for the
    // finish signal.
    EXPECT_EQ(r.count(), 0u) << "the counter cleared: no finish in the same frame";
    EXPECT_EQ(r.calls(k0::F_0601B6A0), 0u);

    // Rising, the counter still 0: nothing. Set to 1: the finish.
    r.f.put16(OBJ + obj::COUNTER, 0xFFFF);
    EXPECT_EQ(r.run(), 21u);
    EXPECT_TRUE(r.f.calls.empty());
    // The finish is triggered from outside the step, by setting slot 8's counter in the record.
    r.f.put32(REC + 80 + 32, 1);
    r.f.put32(PARAMS + 20, 0x00070000);
    r.f.put8(A + act::CROUCH, 4);
    // Step 25 is one of the idle bytes, so the slot's script does nothing more after this frame.
    EXPECT_EQ(r.run(), 25u);
    EXPECT_EQ(r.f.get16(OBJ + obj::COUNTER), 16u);
    EXPECT_EQ(r.u8(act::MOTION), 9u);
    EXPECT_EQ(r.u8(act::CROUCH), 0u);
    ASSERT_EQ(r.calls(k0::F_0601B6A0), 1u);
    // The division helper takes the dividend in R1 and the divisor in R0, so the height
    // acceleration is the parameter word at offset 20 divided by 3: 0x00070000 / 3 = 0x00025555.
    EXPECT_EQ(gt_hex(r.call(k0::F_0601B6A0).r[1]), "00070000");
    EXPECT_EQ(r.call(k0::F_0601B6A0).r[0], 3u);
    EXPECT_EQ(gt_hex(r.u32(act::AHEIGHT)), gt_hex(0x00070000u / 3));
    EXPECT_EQ(r.u16(act::POINTS), 0xFFFFu);
    EXPECT_EQ(r.calls(k0::F_06009478), 0u);

    // No free run: nothing written, tried again next frame.
    script_rig n(8, 21, 5, 16);
    n.object = 0;
    EXPECT_EQ(n.run(), 21u);
    EXPECT_EQ(n.u8(act::ACTION), 16u);
    // The counter is cleared only after an object was obtained, so it still holds 5, and the
    // actor's object pointer stays null.
    EXPECT_EQ(n.count(), 5u);
    EXPECT_EQ(n.f.get32(A + 12), 0u);
    EXPECT_EQ(n.calls(game::F_0606CCFC), 0u);
}

}  // namespace
