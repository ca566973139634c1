// The scene's slot command step: the empty slot, the idle command bytes, each command's writes, calls
// and next command, and the inner entries at their own addresses.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "st183_rig.h"

namespace {

constexpr uint32_t REC = 0x060C3000u;   // the system task's record
constexpr uint32_t A = 0x060C1000u;     // the slot's actor
constexpr uint32_t S7 = 0x060C1400u;    // slot 7's actor
constexpr uint32_t V10 = 0x060C1800u;   // slot 10's actor
constexpr uint32_t VP = 0x060C2000u;    // its parameter block
constexpr uint32_t OBJ = 0x060C4000u;   // the object the allocator hands out
constexpr uint32_t T = 0x03000000u;     // the camera target
constexpr uint32_t EDGE = 0x02000000u;  // the right screen edge
// This is the address of the edge, while EDGE is the value stored there. EDGE is 512.0 and T is
// 768.0, so a check can tell which of the two a command used.
constexpr uint32_t EDGE_R = game::CAMERA + cam::EDGE_R;

// The rig sets up one slot of the record for one frame of the step. The command byte is at REC +
// 12 + slot, its parameter longword at REC + 80 + 4 * slot and the camera target at REC + 56. The
// allocator stub captures this, so a rig must not be moved.
struct slot_rig {
    guest_fixture f{&st183_module};
    // What the allocator stub returns. It is read at call time, so a test sets it to 0 before
    // run() to act out an allocator with nothing free.
    uint32_t object = OBJ, slot;
    explicit slot_rig(uint32_t slot, int8_t cmd, uint32_t param = 0, uint8_t action = 0) : slot(slot) {
        for (uint32_t a :
             {game::F_06062810, game::F_0606C5F0, game::F_060627F0, game::F_06062876, game::F_0606AA00,
              game::F_060627D0, game::F_06062AE8, st183::F_0609B80C, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606C612, game::F_0606F434})
            f.stub(a);
        // LinkedObject checks that this 3 arrives in R6 of the allocator call.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = object; });
        // The stub gives -32768 for an angle of 64 and 16384 for any other, so command 13 can be
        // checked with a value of either sign.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 64 ? 0xFFFF8000u : 0x4000u; });
        f.fill(REC, REC + 256, 0);
        for (uint32_t r : {A, S7, V10}) f.fill(r, r + 440, 0);
        // The object is filled with 0xEE, not 0, so a field the step must clear is told apart from
        // one it forgot.
        f.fill(OBJ, OBJ + 320, 0xEE);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.put32(k0::STORY_ACTORS + 4 * slot, A);
        // The pointer table has four bytes a slot, so 28 is slot 7. When slot 7 itself is under
        // test, it must keep A instead of S7.
        f.put32(k0::STORY_ACTORS + 28, slot == 7 ? A : S7);
        f.put32(k0::STORY_ACTORS + 40, V10);
        f.put32(V10 + act::PARAMS, VP);
        // A height of 48.0 in the parameter block; command 13 works it into the height of the held
        // actor.
        f.put32(VP + 28, 0x00300000);
        f.put32(REC + 56, T);
        f.put32(EDGE_R, EDGE);
        f.put8(REC + 12 + slot, (uint8_t)cmd);
        f.put32(REC + 80 + 4 * slot, param);
        f.put8(A + act::ACTION, action);
        // State 1 is the started actor that the commands expect. Command 6 does nothing in state
        // 0, and the removal leaves 2.
        f.put16(A + act::STATE, 1);
        st183_slot_table(f);
    }
    // One frame of the step. The call list is emptied first, so the counts cover this frame alone,
    // and the return value is the routine's R0.
    uint32_t run() {
        f.calls.clear();
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.run(st183::F_06099946);
        return f.c.r[0];
    }
    uint8_t cmd() const { return f.get8(REC + 12 + slot); }
    uint32_t param() const { return f.get32(REC + 80 + 4 * slot); }
    // The number of calls to one stubbed address in the last frame.
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    uint32_t u8(uint32_t o) const { return f.get8(A + o); }
    uint32_t u32(uint32_t o) const { return f.get32(A + o); }
};

TEST(St183SlotStep, EmptySlotAndIdleBytes) {
    slot_rig e(4, 3);
    // Slot 4's pointer is at offset 16. With it cleared the step returns -1 and must leave the
    // command byte at 3.
    e.f.put32(k0::STORY_ACTORS + 16, 0);
    EXPECT_EQ(gt_hex(e.run()), "FFFFFFFF") << "an empty slot";
    EXPECT_TRUE(e.f.calls.empty());
    EXPECT_EQ(e.cmd(), 3u);
    // These bytes start nothing: the parameter stays 77 and no routine is called. The -3 also
    // shows how the byte is widened, since 0xFD has to come back as 0xFFFFFFFD.
    for (int8_t t : {0, 1, 20, -3, 21}) {
        SCOPED_TRACE(t);
        slot_rig r(4, t, 77, 16);
        EXPECT_EQ(r.run(), (uint32_t)(int32_t)t) << "returned sign-extended";
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.param(), 77u);
    }
}

// One frame of each command from a given state: the result, the calls, and what it writes.
TEST(St183SlotStep, Commands) {
    // pre changes the state after the rig is built and before the step, and check looks at it
    // afterwards. result is compared twice, with R0 and with the command byte left in the record,
    // so it is also the slot's next command. A finished command mostly leaves 1, one of the idle
    // bytes, while others chain on, such as 7 to 2 or 19 to 17.
    struct row {
        const char *name;
        uint32_t slot;
        int8_t cmd;
        uint32_t param;
        uint8_t action;
        std::function<void(slot_rig &)> pre;
        uint32_t result;
        std::function<void(slot_rig &)> check;
    };
    auto none = [](slot_rig &) {};
    const row rows[] = {
        {"2 while not standing", 4, 2, 0x500000, 17, none, 2,
         [](slot_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"2 standing turns toward the parameter", 4, 2, 0x500000, 16, none, 1,
         [](slot_rig &r) {
             ASSERT_EQ(r.count(game::F_06062810), 1u);
             // The parameter of command 2 is the X to face, passed on unchanged in R5.
             EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062810)[0].r[5]), "00500000");
         }},
        {"3 from another action: done, nothing more", 4, 3, 0, 5, none, 1,
         [](slot_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"3 from action 1: turn, reset, action 1", 4, 3, 0x700000, 1, none, 1,
         [](slot_rig &r) {
             EXPECT_EQ(r.count(game::F_06062810), 1u);
             EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
             EXPECT_EQ(r.u8(act::ACTION), 1u);
         }},
        {"4 stands", 4, 4, 0, 9, none, 1, [](slot_rig &r) { EXPECT_EQ(r.count(game::F_0606AA00), 1u); }},
        {"5 from another action: done only", 4, 5, 0, 2, none, 1,
         [](slot_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"5 from action 1: action 3, motion mode 2", 4, 5, 0, 1,
         [](slot_rig &r) { r.f.put8(A + act::CPU_PHASE, 7); }, 1,
         [](slot_rig &r) {
             EXPECT_EQ(r.u8(act::ACTION), 3u);
             EXPECT_EQ(r.u8(act::MOTION), 2u);
             // It was set to 7 beforehand, so 0 proves that the command clears it.
             EXPECT_EQ(r.u8(act::CPU_PHASE), 0u);
         }},
        {"6 not started: nothing", 0, 6, 0, 0, [](slot_rig &r) { r.f.put16(A + act::STATE, 0); }, 6,
         [](slot_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"6 already walking: done", 0, 6, 0, 23, none, 1,
         [](slot_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"6 slot 0 placed and walking in", 0, 6, 0, 0, [](slot_rig &r) { r.f.put8(A + act::FACING, 1); }, 1,
         [](slot_rig &r) {
             // Slot 0 enters 96.0 to the left of the camera target.
             EXPECT_EQ(gt_hex(r.u32(act::X)), gt_hex(T - 0x00600000));
             EXPECT_EQ(r.u32(act::DEPTH), 0u);
             EXPECT_EQ(r.u8(act::ACTION), 23u);
             // The facing was set to 1 before the frame, so the entrance must turn the actor to
             // walk toward larger X.
             EXPECT_EQ(r.u8(act::FACING), 0u);
             EXPECT_EQ(gt_hex(r.u32(act::VX)), "00050000");
             EXPECT_EQ(r.count(game::F_060627F0), 1u);
         }},
        {"6 slot 2 placed at depth 96", 2, 6, 0, 0, none, 1,
         [](slot_rig &r) {
             // Slot 2 starts at the target's own X and differs from slot 0 by its depth of 96.0.
             EXPECT_EQ(gt_hex(r.u32(act::X)), gt_hex(T));
             EXPECT_EQ(gt_hex(r.u32(act::DEPTH)), "00600000");
         }},
        {"6 slot 3 walks where it is", 3, 6, 0, 0, [](slot_rig &r) { r.f.put32(A + act::X, 0x1234); }, 1,
         [](slot_rig &r) {
             // The odd X value survives, so slot 3 gets the walk without being placed.
             EXPECT_EQ(gt_hex(r.u32(act::X)), "00001234");
             EXPECT_EQ(r.u8(act::ACTION), 23u);
         }},
        {"7 slot 2 jumps, then faces the target", 2, 7, 0, 0, none, 2,
         [](slot_rig &r) {
             ASSERT_EQ(r.count(game::F_06062876), 1u);
             const call_rec j = calls_to(r.f, game::F_06062876)[0];
             // Adding 0xFF900000 subtracts 112.0 through wrap-around, so the landing X is
             // 0x02900000, or 656.0.
             EXPECT_EQ(gt_hex(j.r[5]), gt_hex(T + 0xFF900000u));
             EXPECT_EQ(gt_hex(j.r[6]), "00600000");
             EXPECT_EQ(j.r[7], 0u);
             // The next command is 2, which turns toward its parameter. Leaving the target here
             // makes the actor face it once it has landed.
             EXPECT_EQ(gt_hex(r.param()), gt_hex(T));
         }},
        {"7 slot 10 jumps 128 ahead", 10, 7, 0, 0, none, 2,
         [](slot_rig &r) {
             ASSERT_EQ(r.count(game::F_06062876), 1u);
             // Slot 10 lands on the other side of the target, 128.0 toward larger X.
             EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062876)[0].r[5]), gt_hex(T + 0x00800000u));
         }},
        {"7 slot 5 has no jump", 5, 7, 0, 0, none, 2,
         [](slot_rig &r) {
             EXPECT_TRUE(r.f.calls.empty());
             // The parameter for the following turn is stored even when the slot makes no jump.
             EXPECT_EQ(gt_hex(r.param()), gt_hex(T));
         }},
        {"8 slot 8 placed facing -X", 8, 8, 0, 0, none, 1,
         [](slot_rig &r) {
             // The place is 112.0 past the target, mirroring the landing point of slot 2's jump.
             EXPECT_EQ(gt_hex(r.u32(act::X)), gt_hex(T + 0x00700000));
             EXPECT_EQ(gt_hex(r.u32(act::DEPTH)), "00600000");
             EXPECT_EQ(r.u8(act::FACING), 1u);
             EXPECT_EQ(r.u8(act::ACTION), 1u);
         }},
        {"8 slot 4: reset only", 4, 8, 0, 9, none, 1,
         [](slot_rig &r) {
             EXPECT_EQ(r.count(game::F_0606C5F0), 1u);
             // Action 9 was there before, so slot 4 gets the reset but neither a place nor a new
             // action.
             EXPECT_EQ(r.u8(act::ACTION), 9u);
         }},
        {"10 waits for action 114", 4, 10, 0, 113, none, 10,
         [](slot_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"10 from action 114: action 101", 4, 10, 0, 114, [](slot_rig &r) { r.f.put8(A + act::BOX_MASK, 9); }, 1,
         [](slot_rig &r) {
             // The step accepts action 114 only; 113 in the row above leaves the command waiting.
             EXPECT_EQ(r.u8(act::ACTION), 101u);
             EXPECT_EQ(r.u8(act::BOX_MASK), 0u);
         }},
        {"11 arrived at once: stopped, facing the edge next", 4, 11, 0x100000, 0,
         [](slot_rig &r) {
             // The mark is slot 7's X plus the parameter: 256.0 + 16.0 = 272.0, exactly where the
             // actor is put.
             r.f.put32(S7 + act::X, 0x01000000);
             r.f.put32(A + act::X, 0x01100000);
         },
         2,
         [](slot_rig &r) {
             // Starting the walk and stopping it each call the reset, and both happen within this
             // one frame. The next row is already in action 22 and still short of the mark, so it
             // calls nothing.
             EXPECT_EQ(r.count(game::F_0606C5F0), 2u);
             EXPECT_EQ(r.count(game::F_060627F0), 2u);
             EXPECT_EQ(r.u8(act::ACTION), 16u);
             EXPECT_EQ(r.f.get16(A + act::HELD), 0x40u);
             // The next command is 2 again, this time with the screen edge as the X to face.
             EXPECT_EQ(gt_hex(r.param()), gt_hex(EDGE));
         }},
        {"11 still short of the mark", 4, 11, 0x100000, 22,
         [](slot_rig &r) {
             // One unit of 1/65536 beyond the mark is enough to keep walking, so arrival means an
             // X at or below it.
             r.f.put32(S7 + act::X, 0x01000000);
             r.f.put32(A + act::X, 0x01100001);
         },
         11,
         [](slot_rig &r) {
             EXPECT_TRUE(r.f.calls.empty());
             EXPECT_EQ(r.f.get16(A + act::HELD), 0x40u);
         }},
        {"12 walks out: done at 96 past the edge", 4, 12, 0, 65,
         [](slot_rig &r) { r.f.put32(A + act::X, EDGE + 0x00600000); }, 1,
         [](slot_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"12 starts the walk", 4, 12, 0, 0, none, 12,
         [](slot_rig &r) {
             // The actor has not gone 96.0 past the edge, so the walk begins at 1.0 a frame and
             // the command stays 12.
             EXPECT_EQ(r.u8(act::ACTION), 65u);
             EXPECT_EQ(gt_hex(r.u32(act::VX)), "00010000");
         }},
        {"13 held at slot 10's actor, bobbing", 4, 13, 0, 0,
         [](slot_rig &r) { r.f.put32(V10 + act::X, 0x01000000); }, 13,
         [](slot_rig &r) {
             // The actor is held 32.0 to the left of slot 10's actor.
             EXPECT_EQ(gt_hex(r.u32(act::X)), "00E00000");
             // The base is -(48.0 + 4.0) and the sine adds 20 * 0x4000 = 5.0, which gives -47.0.
             EXPECT_EQ(gt_hex(r.u32(act::HEIGHT)), gt_hex(0u - 0x00300000u - 0x00040000u + 20u * 0x4000u));
             EXPECT_EQ(r.f.get16(A + act::DEPTH_BIAS), 0xFFF8u);
             // The parameter serves as the angle and goes up by 32 each frame.
             EXPECT_EQ(r.param(), 32u);
             // The return point ties the sine call to its place in the routine.
             EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009764)[0].pr), "06099D8E");
         }},
        {"13 a negative sine, sign-extended", 4, 13, 64, 0, none, 13,
         [](slot_rig &r) {
             // With -32768 the sine term is -10.0, so the height is -62.0. Treating the value as
             // an unsigned halfword would move the actor the other way.
             EXPECT_EQ(gt_hex(r.u32(act::HEIGHT)), gt_hex(0u - 0x00340000u - 20u * 0x8000u));
             EXPECT_EQ(r.param(), 96u);
         }},
        {"14 starts the special action", 4, 14, 0, 0, none, 14,
         [](slot_rig &r) {
             EXPECT_EQ(r.count(st183::F_0609B80C), 1u);
             // The parameter becomes 1 as the sign that the action has started. The next row
             // begins with that 1 and ends the command once the motion mode is 1.
             EXPECT_EQ(r.param(), 1u);
         }},
        {"14 done back in motion mode 1", 4, 14, 1, 0, [](slot_rig &r) { r.f.put8(A + act::MOTION, 1); }, 1,
         [](slot_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"15 first frame: the turn only", 4, 15, 0, 16, none, 15,
         [](slot_rig &r) {
             // The parameter tells the two phases apart: at 0 the actor only turns to the edge and
             // the parameter becomes 1, and the hop waits for a later frame.
             ASSERT_EQ(r.count(game::F_06062810), 1u);
             EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062810)[0].r[5]), gt_hex(EDGE));
             EXPECT_EQ(r.count(game::F_06062876), 0u);
             EXPECT_EQ(r.param(), 1u);
         }},
        {"15 standing: the hop back", 4, 15, 1, 16,
         [](slot_rig &r) {
             r.f.put32(A + act::X, 0x01000000);
             r.f.put32(A + act::VX, 0x00020000);
         },
         1,
         [](slot_rig &r) {
             ASSERT_EQ(r.count(game::F_06062876), 1u);
             // The hop lands 64.0 back, from 256.0 to 192.0.
             EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06062876)[0].r[5]), "00C00000");
             EXPECT_EQ(r.u8(act::ACTION), 29u);
             EXPECT_EQ(r.u8(act::FACING), 1u);
             // The speed of 2.0 set beforehand is reversed, so the actor moves backward while it
             // faces the new way.
             EXPECT_EQ(gt_hex(r.u32(act::VX)), "FFFE0000");
         }},
        {"17 counts down", 4, 17, 5, 0, none, 17, [](slot_rig &r) { EXPECT_EQ(r.param(), 4u); }},
        {"17 from 1 removes the actor", 4, 17, 1, 0, none, 20,
         [](slot_rig &r) { EXPECT_EQ(r.f.get16(A + act::STATE), 2u); }},
        {"18 counts down first", 4, 18, 8, 0, none, 18,
         [](slot_rig &r) {
             // While the countdown runs nothing is called and the walk has not begun.
             EXPECT_EQ(r.param(), 7u);
             EXPECT_TRUE(r.f.calls.empty());
         }},
        {"18 then walks out", 4, 18, 0, 0, [](slot_rig &r) { r.f.put8(A + act::FACING, 1); }, 18,
         [](slot_rig &r) {
             EXPECT_EQ(r.u8(act::ACTION), 23u);
             EXPECT_EQ(gt_hex(r.u32(act::VX)), "00040000");
             // The facing was 1, so the walk out also turns the actor toward the right edge.
             EXPECT_EQ(r.u8(act::FACING), 0u);
         }},
        {"19 at edge + 128 exactly: removal in 8", 4, 19, 0, 2,
         [](slot_rig &r) { r.f.put32(A + act::X, EDGE + 0x00800000); }, 17,
         [](slot_rig &r) {
             // The command becomes 17 with a parameter of 8, so the removal follows through that
             // command's countdown and not in this frame.
             EXPECT_EQ(r.param(), 8u);
             EXPECT_TRUE(r.f.calls.empty());
         }},
        {"19 one short walks on", 4, 19, 0, 2, [](slot_rig &r) { r.f.put32(A + act::X, EDGE + 0x007FFFFF); },
         19, [](slot_rig &r) { EXPECT_EQ(r.param(), 0u); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        slot_rig r(w.slot, w.cmd, w.param, w.action);
        // The order matters: the constructor clears the actors, so pre has to come after it.
        w.pre(r);
        EXPECT_EQ(r.run(), w.result);
        EXPECT_EQ(r.cmd(), w.result);
        w.check(r);
    }
}

// The linked object on slot 7's actor; none free: tried again, nothing written.
TEST(St183SlotStep, LinkedObject) {
    // Slot 7's actor supplies the place, facing and scale, and slot 4's actor the BIT value. Their
    // values differ, so each check on the object shows which actor a field was copied from.
    slot_rig r(4, 9);
    r.f.put32(S7 + act::X, 0x01230000);
    r.f.put32(S7 + act::DEPTH, 0x00400000);
    r.f.put8(S7 + act::FACING, 1);
    r.f.put16(S7 + act::SCALE, 0x0180);
    r.f.put8(A + act::BIT, 6);
    r.f.put16(A + act::POINTS, 50);
    EXPECT_EQ(r.run(), 1u);
    EXPECT_EQ(r.f.get8(A + act::BOX_MASK), 0xFFu);
    // The 50 points set above must be gone once the object exists.
    EXPECT_EQ(r.f.get16(A + act::POINTS), 0u);
    EXPECT_EQ(r.f.get8(S7 + act::BOX_MASK), 0xFFu);
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::X)), "01230000");
    // The object's depth is slot 7's minus one unit: 0x00400000 - 1.
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::DEPTH)), "003FFFFF");
    EXPECT_EQ(r.f.get32(OBJ + obj::HEIGHT), 0u);
    EXPECT_EQ(r.f.get8(OBJ + obj::FACING), 1u);
    EXPECT_EQ(r.f.get16(OBJ + obj::SCALE), 0x180u);
    EXPECT_EQ(r.f.get16(OBJ + obj::COLOUR), 0x1460u);
    // This 6 is the BIT value of the slot's own actor.
    EXPECT_EQ(r.f.get8(OBJ + 259), 6u);
    // The parent is the slot's actor, although the position came from slot 7's.
    EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::PARENT)), gt_hex(A));
    ASSERT_EQ(r.count(game::F_060627D0), 1u);
    // The routine receives the address of a part inside the object, 196 bytes in, not the object
    // itself.
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_060627D0)[0].r[4]), gt_hex(OBJ + 196));
    const call_rec al = calls_to(r.f, k0::F_06009478)[0];
    EXPECT_EQ(al.r[6], 3u);
    EXPECT_EQ(gt_hex(al.r[7]), gt_hex(game::F_0607D306));

    slot_rig n(4, 9);
    // The allocator now returns 0. The command must stay 9 so that the next frame tries again, and
    // the points and the mask must be untouched.
    n.object = 0;
    n.f.put16(A + act::POINTS, 50);
    EXPECT_EQ(n.run(), 9u);
    EXPECT_EQ(n.f.get16(A + act::POINTS), 50u);
    EXPECT_EQ(n.f.get8(A + act::BOX_MASK), 0u);
}

// The ending: the counter, the burst count, the removal and the object of each frame.
TEST(St183SlotStep, EndingWithEffects) {
    struct row {
        uint32_t from, to, burst;
        uint8_t result;
        int sx, sy;
    };
    // The counts fit a step of 1 plus an eighth of the excess over 224: 232 gives 232 + 1 + 1 =
    // 234, and 500 gives 500 + 1 + 34 = 535. The stretch follows from the new count, 512 minus it
    // in X and twice it in Y, so 48 gives 464 and 96.
    const row rows[] = {
        {0, 1, 0, 16, 0x01FF, 2},
        {47, 48, 2, 16, 0x0200 - 48, 96},
        {100, 101, 3, 16, 0x0200 - 101, 202},
        {224, 225, 0, 16, 0x0200 - 225, 450},
        {232, 234, 0, 16, 0x0200 - 234, 468},
        {500, 535, 0, 20, 0x0200 - 535, 1070},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.from);
        slot_rig r(4, 16, w.from, 9);
        // An odd frame number raises the object's depth bias by 2, from the actor's 10 to the 12
        // expected below.
        r.f.put32(k0::STORY_FRAMES, 1);
        r.f.put16(A + act::DEPTH_BIAS, 10);
        r.f.put32(A + act::X, 0x00120000);
        EXPECT_EQ(r.run(), w.result);
        EXPECT_EQ(r.param(), w.to);
        EXPECT_EQ(r.f.get16(A + act::STATE), w.result == 20 ? 2u : 1u);
        // The action begins as 9 and must be cleared when the count starts at 384 or more. Of the
        // rows only the one from 500 gets there, and it also ends in the removal.
        EXPECT_EQ(r.u8(act::ACTION), w.from >= 384 ? 0u : 9u);
        ASSERT_EQ(r.count(game::F_06062AE8), 1u);
        const call_rec b = calls_to(r.f, game::F_06062AE8)[0];
        EXPECT_EQ(b.r[5], 32u);
        EXPECT_EQ(b.r[6], w.burst);
        EXPECT_EQ(gt_hex(b.pr), "06099EFE");
        // The cast matters in the last row: 512 - 535 is -23, stored as 0xFFE9.
        EXPECT_EQ(r.f.get16(OBJ + obj::STRETCH_X), (uint16_t)w.sx);
        EXPECT_EQ(r.f.get16(OBJ + obj::STRETCH_Y), (uint16_t)w.sy);
        EXPECT_EQ(r.f.get16(OBJ + obj::SCALE), 0x200u);
        EXPECT_EQ(r.f.get16(OBJ + obj::DEPTH_BIAS), 12u);
        EXPECT_EQ(r.f.get8(OBJ + obj::KIND), 1u);
        EXPECT_EQ(r.f.get8(OBJ + obj::ANIMATION), 20u);
        EXPECT_EQ(gt_hex(r.f.get32(OBJ + obj::X)), "00120000");
        EXPECT_EQ(r.count(game::F_0606CDB8), 1u);
        EXPECT_EQ(r.count(game::F_0606F434), 1u);
    }
    // No free run: the count and the burst go on, no object; an even frame lowers the depth bias.
    slot_rig n(4, 16, 10, 9);
    // The object is optional here, unlike in command 9: without one the count still goes from 10
    // to 11 and the burst call is still made.
    n.object = 0;
    EXPECT_EQ(n.run(), 16u);
    EXPECT_EQ(n.param(), 11u);
    EXPECT_EQ(n.count(game::F_06062AE8), 1u);
    EXPECT_EQ(n.count(game::F_0606CCFC), 0u);
    slot_rig e(4, 16, 10, 9);
    e.f.put16(A + act::DEPTH_BIAS, 10);
    e.run();
    // The even frame takes 2 from the actor's bias of 10.
    EXPECT_EQ(e.f.get16(OBJ + obj::DEPTH_BIAS), 8u);
}

// The inner entries, each from its own address with the frame and registers the routine has there.
TEST(St183SlotStep, InnerEntries) {
    // Builds what the routine's own head would have left: eight saved words and one local on top,
    // which is then overwritten with T. The registers hold the addresses and constants that the
    // later code relies on, such as the command byte's address in R6 and the reset routine in R8.
    auto inside = [](slot_rig &r) {
        r.f.c.r[15] = GT_STACK_TOP;
        for (int k = 0; k < 9; ++k) r.f.push_arg(0x0A000000u + k);
        r.f.put32(r.f.c.r[15], T);
        r.f.c.r[6] = REC + 12 + r.slot;
        r.f.c.r[7] = k0::STORY_ACTORS;
        r.f.c.r[8] = game::F_0606C5F0;
        r.f.c.r[9] = 4 * r.slot;
        r.f.c.r[10] = 1;
        r.f.c.r[11] = r.slot;
        r.f.c.r[12] = 0;
        r.f.c.r[13] = REC;
        r.f.c.r[14] = A;
    };
    // Command 5 past its done: R0's low byte is the action.
    slot_rig a(4, 1, 0, 0);
    inside(a);
    // The high byte 3 must be ignored. Only the low byte 1 counts as the action, and it leads to
    // action 3.
    a.f.c.r[0] = 0x0301;
    a.f.run_raw(0x06099A48);
    EXPECT_EQ(a.f.c.r[0], 1u);
    EXPECT_EQ(a.u8(act::ACTION), 3u);
    EXPECT_EQ(gt_hex(a.f.c.r[15]), gt_hex(GT_STACK_TOP));
    // The eighth word pushed comes back as PR, the seventh as R8 and the first as R14, which fixes
    // the order of the saved registers.
    EXPECT_EQ(gt_hex(a.f.c.pr), "0A000007");
    EXPECT_EQ(gt_hex(a.f.c.r[8]), "0A000006");
    EXPECT_EQ(gt_hex(a.f.c.r[14]), "0A000000");
    // Command 7's jump: R5 = T + R3.
    slot_rig j(10, 7);
    inside(j);
    // These replace values that inside() set or left: the offset 16.0 in R3, the target in R5 and
    // the depth in R6. The jump must go to 0x03100000.
    j.f.c.r[3] = 0x00100000;
    j.f.c.r[5] = T;
    j.f.c.r[6] = 0x00600000;
    j.f.run_raw(0x06099B48);
    ASSERT_EQ(j.count(game::F_06062876), 1u);
    EXPECT_EQ(gt_hex(calls_to(j.f, game::F_06062876)[0].r[5]), gt_hex(T + 0x00100000));
    EXPECT_EQ(j.f.c.r[0], 2u);
    EXPECT_EQ(gt_hex(j.param()), gt_hex(T));
    // Command 16 with a negative excess: (x + 7) >> 3 added, then the rest of the step.
    slot_rig x(4, 16, 300);
    inside(x);
    x.f.c.r[1] = 0xFFFFFFF0u;  // -16: (-16 + 7) >> 3 = -2
    // The address of slot 4's parameter, which the code changes through R4.
    x.f.c.r[4] = REC + 80 + 16;
    // The local on top of the frame holds a count at this point, so the T from inside() is
    // replaced.
    x.f.put32(x.f.c.r[15], 3);
    x.f.run_raw(0x06099EC8);
    // 300 - 2 = 298. The added 7 makes the shift round toward zero for a negative excess, like a
    // division by 8.
    EXPECT_EQ(x.param(), 298u);
    EXPECT_EQ(x.f.c.r[0], 16u);
    ASSERT_EQ(x.count(game::F_06062AE8), 1u);
    EXPECT_EQ(calls_to(x.f, game::F_06062AE8)[0].r[6], 0u);
}

// The action 68 setter, at its head and past its first push.
TEST(St183Action68, SetsTheSpecialAction) {
    // The second entry is one instruction later, past the push of R14, so the test pushes 0x77
    // itself. The exit must then pop that word back into R14.
    for (uint32_t entry : {0x0609B80Cu, 0x0609B80Eu}) {
        SCOPED_TRACE(gt_hex(entry));
        guest_fixture f{&st183_module};
        f.stub(game::F_0606C5F0);
        f.stub(game::F_0606C612);
        // Filling with 0x11 makes the zeros expected in the low-posture flag and the carry proof
        // of a write.
        f.fill(A, A + 440, 0x11);
        f.c.r[4] = A;
        if (entry == 0x0609B80Eu) f.push_arg(0x77);
        if (entry == 0x0609B80Eu)
            f.run_raw(entry);
        else
            f.run(entry);
        EXPECT_EQ(f.get8(A + act::ACTION), 68u);
        EXPECT_EQ(f.get8(A + act::MOTION), 26u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        EXPECT_EQ(f.c.r[4], 0u);
        ASSERT_EQ(f.calls.size(), 2u);
        // The return points are 10 and 16 bytes past the head and are the same for both entries,
        // since the skipped push comes before both calls.
        EXPECT_EQ(gt_hex(f.calls[0].pr), "0609B816");
        EXPECT_EQ(gt_hex(f.calls[1].pr), "0609B81C");
        if (entry == 0x0609B80Eu) {
            EXPECT_EQ(f.c.r[14], 0x77u);
        }
    }
}

}  // namespace
