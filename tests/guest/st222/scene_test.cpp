// The stage's scene hook: the phase step, the second scene's handlers, the opening's handlers through
// the image's offset table, their waits, and the closing flash.
#include <gtest/gtest.h>

#include <functional>

#include "scene_rig.h"

namespace {

// Runs the stage's scene hook for one frame per case and checks the event record, the story and
// camera words and the call log. Three bytes steer the hook: the story's scene number, the phase
// and the sub-state. A case sets them, adjusts the stubs' answers and calls once. The handlers
// direct the actors through a command byte and a parameter per slot; the slot step that would
// carry these out is stubbed here and has its own test, where the same command numbers appear.
constexpr uint32_t ACTOR0 = 0x060C1000u, ACTOR9 = 0x060C2000u;

// mode goes to STORY_EVENT, phase and sub to bytes 10 and 11 of the record. A null setup leaves
// the rig's answers: slots report 0, the queue is empty, the ramp is idle.
struct scene_case {
    const char *name;
    uint8_t mode, phase, sub;
    std::function<void(scene_rig &)> setup;
    std::function<void(scene_rig &)> check;
};

// Slot pointers are 4 bytes apart, so +36 is slot 9. An x9 of 0 leaves that slot's pointer
// unwritten, so it cannot be used to place an actor at X = 0.
void actors(scene_rig &r, uint32_t x0, uint32_t x9) {
    r.f.put32(k0::STORY_ACTORS, ACTOR0);
    r.f.put32(ACTOR0 + act::X, x0);
    if (x9) {
        r.f.put32(k0::STORY_ACTORS + 36, ACTOR9);
        r.f.put32(ACTOR9 + act::X, x9);
    }
}
// The first argument of each call in call order, so one comparison covers the number, the order
// and the kinds of spawns or messages.
std::vector<uint32_t> args4(const scene_rig &r, uint32_t addr) {
    std::vector<uint32_t> v;
    for (const call_rec &c : r.calls_to(addr)) v.push_back(c.r[4]);
    return v;
}

const scene_case CASES[] = {
    {"first frame starts the opening and runs its sub-state 0", 0, 0, 0, nullptr,
     [](scene_rig &r) {
         // Phase 0 does not cost a frame: the scene number, the phase and the work of sub-state 0
         // all change within this one call.
         EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
         EXPECT_EQ(r.f.get8(SC_REC + 10), 1u);
         EXPECT_EQ(args4(r, game::F_06062452), std::vector<uint32_t>{0x00040007u});
         EXPECT_EQ(gt_hex(r.f.get32(SC_REC + 56)), "00800000");
         EXPECT_EQ(args4(r, game::F_060620F6), (std::vector<uint32_t>{9, 12, 44}));
         // The request area is reused by each spawn, so this reads what the frame left there, not
         // the request of a chosen spawn.
         EXPECT_EQ(r.f.get16(game::SPAWN + 8), 30u);
         // Command 8 is the run-in of the slot step (case offset 250), which itself waits for the
         // actor's task to start.
         EXPECT_EQ(r.cmd(0), 8u);
         EXPECT_EQ(r.sub(), 1u);
     }},
    {"phase 1 waits while slots 8 to 31 hold an actor", 0, 1, 0, [](scene_rig &r) { r.occupied = 1; },
     [](scene_rig &r) {
         // Neither byte may move while an actor is left, or the second scene would start among the
         // actors of the opening.
         EXPECT_EQ(r.f.get8(SC_REC + 10), 1u);
         EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
     }},
    {"phase 1 starts the second scene and its sub-state 0 spawns kind 11", 0, 1, 0, nullptr,
     [](scene_rig &r) {
         // Scene number 2 goes with phase 3, and sub-state 0 of the second scene already runs in
         // this frame.
         EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 2u);
         EXPECT_EQ(r.f.get8(SC_REC + 10), 3u);
         EXPECT_EQ(args4(r, game::F_060620F6), std::vector<uint32_t>{11});
         EXPECT_EQ(gt_hex(r.calls_to(game::F_060620F6)[0].r[6]), "01000000");
         EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), "70000000");
         // Slot 2 gets the walk home (11) and slot 9 the placing (9). Both work from the reference
         // X stored at +56, so that has to be set in the same frame.
         EXPECT_EQ(r.cmd(2), 11u);
         EXPECT_EQ(r.cmd(9), 9u);
         EXPECT_EQ(gt_hex(r.f.get32(SC_REC + 56)), "01000000");
         EXPECT_EQ(r.timer(), 48u);
         EXPECT_EQ(r.sub(), 1u);
     }},
    {"second scene with the flag set spawns kind 52", 2, 3, 0, [](scene_rig &r) { r.flag = 1; },
     [](scene_rig &r) { EXPECT_EQ(args4(r, game::F_060620F6), std::vector<uint32_t>{52}); }},
    {"second scene waits for the fixed actors to stand", 2, 3, 0, [](scene_rig &r) { r.idle = 0xFFFFFFFFu; },
     [](scene_rig &r) {
         // An answer of -1 from the idle test holds the sub-state before its first spawn, so
         // nothing is created twice when it is tried again.
         EXPECT_TRUE(r.calls_to(game::F_060620F6).empty());
         EXPECT_EQ(r.sub(), 0u);
     }},
    {"phase 2 ends the stage", 0, 2, 0, nullptr,
     [](scene_rig &r) {
         // 0xFF marks this way of ending the stage; the endings through the colour fill leave 0xFE
         // instead.
         EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
         EXPECT_EQ(r.f.get8(SC_REC + 10), 3u);
     }},
    {"second scene 1: the window's target reached, the last frame, flag clear", 2, 3, 1,
     [](scene_rig &r) { r.f.put32(SC_REC + 52, 1); },
     [](scene_rig &r) {
         // The timer was 1, so this frame is its last: one message and on to sub-state 2.
         EXPECT_EQ(args4(r, game::F_06064B84), std::vector<uint32_t>{12});
         EXPECT_EQ(r.sub(), 2u);
     }},
    {"second scene 1 with the flag set", 2, 3, 1,
     [](scene_rig &r) {
         r.f.put32(SC_REC + 52, 1);
         r.flag = 1;
     },
     [](scene_rig &r) {
         // With the flag set there are two messages, and the scene goes straight to the flash in
         // 4, passing over 2 and 3.
         EXPECT_EQ(args4(r, game::F_06064B84), (std::vector<uint32_t>{19, 13}));
         EXPECT_EQ(r.sub(), 4u);
     }},
    {"second scene 1 counts only once the window is there", 2, 3, 1,
     [](scene_rig &r) {
         r.f.put32(SC_REC + 52, 1);
         r.f.put32(SC_REC + 68, 4);
     },
     [](scene_rig &r) {
         // The 4 put at +68 keeps the window short of its target, so the timer must stay at 1
         // although it was about to run out.
         EXPECT_EQ(r.timer(), 1u);
         EXPECT_EQ(r.sub(), 1u);
     }},
    {"second scene 2 reads only the low 16 bits of the queue head", 2, 3, 2,
     [](scene_rig &r) { r.queue = 0x10000u; },
     [](scene_rig &r) {
         // 0x10000 has a zero low half and counts as empty. A full 32-bit test would wait here for
         // good.
         EXPECT_EQ(r.cmd(9), 21u);
         EXPECT_EQ(r.timer(), 64u);
         EXPECT_EQ(r.sub(), 3u);
     }},
    {"second scene 3 waits for slot 9 to finish", 2, 3, 3,
     [](scene_rig &r) {
         r.f.put32(SC_REC + 52, 1);
         // -1 is what the slot step returns for an empty slot and 1 what it returns for a finished
         // command. A plain non-zero test would take the two for the same.
         r.slot_result[9] = -1;
     },
     [](scene_rig &r) { EXPECT_EQ(r.timer(), 1u); }},
    {"second scene 3 with slot 9 done and the ramp idle", 2, 3, 3,
     [](scene_rig &r) {
         r.f.put32(SC_REC + 52, 1);
         r.slot_result[9] = 1;
     },
     [](scene_rig &r) {
         // Slot 1 gets command 22, the messages that begin at 13, before the flash starts in
         // sub-state 4.
         EXPECT_EQ(r.cmd(1), 22u);
         EXPECT_EQ(r.sub(), 4u);
     }},
    {"second scene 4: the flash's first ramp", 2, 3, 4, nullptr,
     [](scene_rig &r) {
         EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
         // Asserted because the next line indexes the list; without a call it would read past the
         // end.
         ASSERT_EQ(r.calls_to(game::F_06063760).size(), 1u);
         EXPECT_EQ(r.calls_to(game::F_06063760)[0].r[6], 130u);
         EXPECT_EQ(r.calls_to(game::F_06063796)[0].r[5], 60u);
         EXPECT_EQ(args4(r, game::F_06062452), std::vector<uint32_t>{0x00030000u});
         EXPECT_EQ(r.sub(), 5u);
     }},
    {"second scene 5 waits for the ramp", 2, 3, 5, [](scene_rig &r) { r.f.put16(SC_EFFECT + 12, 3); },
     [](scene_rig &r) { EXPECT_EQ(r.sub(), 5u); }},
    {"second scene 5: the flash's second ramp", 2, 3, 5, nullptr,
     [](scene_rig &r) {
         // The second ramp goes to 255 in R6 with 15 in R5, where the first had 130 and 60.
         EXPECT_EQ(r.calls_to(game::F_06063760)[0].r[6], 255u);
         EXPECT_EQ(r.calls_to(game::F_06063796)[0].r[5], 15u);
         EXPECT_EQ(r.sub(), 6u);
     }},
    {"second scene 6 fills the colour table and ends the stage", 2, 3, 6,
     [](scene_rig &r) { r.f.fill(k0::COLOURS - 2, k0::COLOURS + 0x1002, 0x11); },
     [](scene_rig &r) {
         EXPECT_EQ(r.f.get16(k0::COLOURS - 2), 0x1111u);
         EXPECT_EQ(r.f.get16(k0::COLOURS), 0x5210u);
         // The last halfword of the table: 0x1000 bytes hold 0x800 colours, the final one at
         // 0xFFE.
         EXPECT_EQ(r.f.get16(k0::COLOURS + 0xFFE), 0x5210u);
         EXPECT_EQ(r.f.get16(k0::COLOURS + 0x1000), 0x1111u);
         EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
         EXPECT_EQ(r.cmd(2), 24u);
         EXPECT_EQ(r.sub(), 7u);
     }},
    {"opening 1 follows slot 0 below the mark", 1, 1, 1, [](scene_rig &r) { actors(r, 0x04100000u, 0); },
     [](scene_rig &r) {
         // The reference X runs 0x600000 ahead of the actor: 0x04100000 gives 0x04700000.
         EXPECT_EQ(gt_hex(r.f.get32(SC_REC + 56)), "04700000");
         EXPECT_EQ(r.sub(), 1u);
     }},
    {"opening 1 at the mark exactly", 1, 1, 1, [](scene_rig &r) { actors(r, 0x04200000u, 0); },
     [](scene_rig &r) {
         // The mark 0x04200000 itself already counts as reached. Following would have given
         // 0x04800000, so 0x05800000 shows that the fixed value was taken.
         EXPECT_EQ(gt_hex(r.f.get32(SC_REC + 56)), "05800000");
         EXPECT_EQ(r.cmd(10), 9u);
         EXPECT_EQ(r.timer(), 48u);
         EXPECT_EQ(r.sub(), 2u);
     }},
    {"opening 2 ends in its tail", 1, 1, 2, [](scene_rig &r) { r.f.put32(SC_REC + 52, 1); },
     [](scene_rig &r) {
         // Slots 2 and 1 both get command 13, whose messages depend on the selector that the hook
         // passes for the slot.
         EXPECT_EQ(r.cmd(2), 13u);
         EXPECT_EQ(r.cmd(1), 13u);
         EXPECT_EQ(r.sub(), 3u);
     }},
    {"opening 4 shows the choice", 1, 1, 4, nullptr,
     [](scene_rig &r) {
         ASSERT_EQ(r.calls_to(game::F_06064BD6).size(), 1u);
         EXPECT_EQ(r.calls_to(game::F_06064BD6)[0].r[5], 0x18u);
         EXPECT_EQ(r.sub(), 5u);
     }},
    {"opening 5 waits on a pending choice", 1, 1, 5,
     [](scene_rig &r) {
         // The answer 0x37 is already there, but a message word with a non-zero low half means
         // that the choice is still open, so it must not be used.
         r.message = 0x8011u;
         r.f.put8(k0::STORY_NEXT, 0x37);
     },
     [](scene_rig &r) { EXPECT_EQ(r.sub(), 5u); }},
    {"opening 5, answer 0x37", 1, 1, 5,
     [](scene_rig &r) {
         // As with the queue head, just the low 16 bits count; this word reads as no message.
         r.message = 0x10000u;
         r.f.put8(k0::STORY_NEXT, 0x37);
     },
     [](scene_rig &r) {
         EXPECT_EQ(r.sub(), 6u);
         EXPECT_EQ(r.timer(), 64u);
     }},
    {"opening 5, answer 0x39: two arrivals and message 10", 1, 1, 5,
     [](scene_rig &r) { r.f.put8(k0::STORY_NEXT, 0x39); },
     [](scene_rig &r) {
         // Two spawns of the same kind; the byte checked next is left over from the request area
         // after both.
         EXPECT_EQ(args4(r, game::F_060620F6), (std::vector<uint32_t>{44, 44}));
         EXPECT_EQ(r.f.get8(game::SPAWN + 6), 40u);
         EXPECT_EQ(r.cmd(12), 9u);
         EXPECT_EQ(args4(r, game::F_06064B84), std::vector<uint32_t>{10});
         EXPECT_EQ(r.sub(), 12u);
     }},
    {"opening 5, answer 0x3B", 1, 1, 5, [](scene_rig &r) { r.f.put8(k0::STORY_NEXT, 0x3B); },
     [](scene_rig &r) { EXPECT_EQ(r.sub(), 16u); }},
    {"opening 5, any other answer", 1, 1, 5, [](scene_rig &r) { r.f.put8(k0::STORY_NEXT, 0x38); },
     [](scene_rig &r) { EXPECT_EQ(r.sub(), 5u); }},
    {"opening 6 spawns slot 9 and ends in its tail", 1, 1, 6, [](scene_rig &r) { r.f.put32(SC_REC + 52, 1); },
     [](scene_rig &r) {
         EXPECT_EQ(args4(r, game::F_060620F6), std::vector<uint32_t>{10});
         EXPECT_EQ(r.f.get8(game::SPAWN + 5), 24u);
         EXPECT_EQ(r.cmd(9), 17u);
         // The parameter goes with the command: the slow walk (18) counts it down, so slot 8 walks
         // for 48 frames.
         EXPECT_EQ(r.par(8), 48u);
         EXPECT_EQ(r.cmd(8), 18u);
         EXPECT_EQ(gt_hex(r.f.get32(SC_REC + 56)), "00400000");
         EXPECT_EQ(r.timer(), 64u);
         EXPECT_EQ(r.sub(), 7u);
     }},
    {"opening 8 waits for slot 9 exactly finished", 1, 1, 8, [](scene_rig &r) { r.slot_result[9] = -1; },
     [](scene_rig &r) { EXPECT_EQ(r.sub(), 8u); }},
    {"opening 8 with slot 9 finished", 1, 1, 8, [](scene_rig &r) { r.slot_result[9] = 1; },
     [](scene_rig &r) {
         // Slot 9 gets a parameter of 32, and slot 8 the approach (19), which steers by the X of
         // the actor in slot 9.
         EXPECT_EQ(r.par(9), 32u);
         EXPECT_EQ(r.cmd(8), 19u);
         EXPECT_EQ(args4(r, game::F_06064B84), std::vector<uint32_t>{8});
         EXPECT_EQ(r.sub(), 9u);
     }},
    {"opening 9 ends in its tail", 1, 1, 9, [](scene_rig &r) { r.f.put32(SC_REC + 52, 1); },
     [](scene_rig &r) {
         // Slots 0 and 2 get different delays, 32 and 16, so they do not set off in the same
         // frame.
         EXPECT_EQ(r.par(0), 32u);
         EXPECT_EQ(r.par(2), 16u);
         EXPECT_EQ(r.cmd(0), 23u);
         EXPECT_EQ(r.timer(), 128u);
         EXPECT_EQ(r.sub(), 10u);
     }},
    {"opening 13 needs slots 10, 11 and 12 finished together", 1, 1, 13,
     [](scene_rig &r) { r.slot_result[10] = r.slot_result[11] = 1; },
     [](scene_rig &r) { EXPECT_EQ(r.sub(), 13u); }},
    {"opening 13 with all three finished", 1, 1, 13,
     [](scene_rig &r) { r.slot_result[10] = r.slot_result[11] = r.slot_result[12] = 1; },
     [](scene_rig &r) {
         EXPECT_EQ(r.cmd(11), 26u);
         // A negative reference X, -0x800000 as a signed value.
         EXPECT_EQ(gt_hex(r.f.get32(SC_REC + 56)), "FF800000");
         EXPECT_EQ(r.sub(), 14u);
     }},
    {"opening 15 ends the scene for phase 2 once slot 8 is gone", 1, 1, 15,
     [](scene_rig &r) {
         r.slot_result[8] = -1;
         r.f.put32(SC_REC + 52, 1);
         r.f.put32(game::CAMERA + cam::EDGE_L, 0x01000000u);
     },
     [](scene_rig &r) {
         // Scene number 0 with phase 2 sends the next frame into the branch that ends the stage
         // with 0xFF.
         EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
         EXPECT_EQ(r.f.get8(SC_REC + 10), 2u);
         // 0x480000 below the EDGE_L of 0x01000000 that the setup stored.
         EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_L)), "00B80000");
         EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + cam::LIMIT_R)), "00800000");
         EXPECT_EQ(r.sub(), 27u);
     }},
    {"opening 23 ends the scene with the phase kept", 1, 1, 23,
     [](scene_rig &r) { r.f.put32(SC_REC + 52, 1); },
     [](scene_rig &r) {
         // Phase 1 is kept, so a later frame goes through the wait for empty slots and then starts
         // the second scene.
         EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
         EXPECT_EQ(r.f.get8(SC_REC + 10), 1u);
         EXPECT_EQ(r.sub(), 27u);
     }},
    {"opening 20 clamps the window to 0x2000000", 1, 1, 20,
     [](scene_rig &r) {
         // From the left side 0x01000000 to slot 9 is 0x02000001, one over the limit, so the right
         // side stops at 0x03000000.
         actors(r, 0, 0x03000001u);
         r.f.put32(SC_REC + 132, 0x01000000u);
     },
     [](scene_rig &r) {
         EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 4)), "01000000");
         EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 8)), "03000000");
         EXPECT_EQ(r.sub(), 20u);
     }},
    {"opening 20 keeps a window of 0x2000000 exactly", 1, 1, 20,
     [](scene_rig &r) {
         actors(r, 0, 0x03000000u);
         r.f.put32(SC_REC + 132, 0x01000000u);
         r.f.put32(game::CAMERA + cam::EDGE_R, 0x05000000u);
         // Slot 8 gone is what lets the sub-state finish; the window test alone, as in the case
         // before, leaves it at 20.
         r.slot_result[8] = -1;
     },
     [](scene_rig &r) {
         EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 8)), "03000000");
         EXPECT_EQ(args4(r, game::F_060620F6), (std::vector<uint32_t>{44, 44}));
         EXPECT_EQ(gt_hex(r.f.get32(SC_REC + 56)), "05000000");
         // The long at +132 changes its meaning: so far the left side of the window, from now on
         // the right side that sub-state 21 measures to slot 0.
         EXPECT_EQ(gt_hex(r.f.get32(SC_REC + 132)), "03000000");
         EXPECT_EQ(r.sub(), 21u);
     }},
    {"opening 20 with slot 9 empty", 1, 1, 20,
     [](scene_rig &r) {
         // Leaves slot 9 without a pointer. The window then gets its full width, 0x01000000 +
         // 0x02000000.
         actors(r, 0, 0);
         r.f.put32(SC_REC + 132, 0x01000000u);
     },
     [](scene_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(game::CAMERA + 8)), "03000000"); }},
    {"opening 21 at a width of 0xC00000 exactly", 1, 1, 21,
     [](scene_rig &r) {
         actors(r, 0x01000000u, 0);
         // 0x01C00000 - 0x01000000 is exactly 0xC00000, which still passes; one more, as in the
         // next case, waits.
         r.f.put32(SC_REC + 132, 0x01C00000u);
         r.f.put32(game::CAMERA + cam::X, 0x01600000u);
     },
     [](scene_rig &r) {
         // Half of the width 0xC00000. Added to slot 0's X it gives 0x01600000, the same value as
         // the camera's X here.
         EXPECT_EQ(gt_hex(r.f.get32(SC_REC + 76)), "00600000");
         EXPECT_EQ(gt_hex(r.f.get32(SC_REC + 56)), "01600000");
         EXPECT_EQ(r.calls_to(game::F_060626F0).size(), 1u);
         EXPECT_EQ(r.timer(), 32u);
         EXPECT_EQ(r.sub(), 22u);
     }},
    {"opening 21 waits while the window is wider", 1, 1, 21,
     [](scene_rig &r) {
         actors(r, 0x01000000u, 0);
         r.f.put32(SC_REC + 132, 0x01C00001u);
     },
     [](scene_rig &r) { EXPECT_EQ(r.sub(), 21u); }},
    {"opening 26 ends in the colour fill", 1, 1, 26, nullptr,
     [](scene_rig &r) {
         EXPECT_EQ(r.f.get16(k0::COLOURS + 0x800), 0x5210u);
         EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
         EXPECT_EQ(r.sub(), 27u);
     }},
    {"opening 27 does nothing", 1, 1, 27, nullptr,
     [](scene_rig &r) {
         EXPECT_EQ(r.sub(), 27u);
         // Sub-state 27 has no handler work, yet the slots are still stepped, so commands already
         // given can finish.
         EXPECT_EQ(r.calls_to(st222::F_0609A088).size(), 12u);
     }},
};

TEST(St222Scene, PhasesAndHandlers) {
    for (const scene_case &k : CASES) {
        SCOPED_TRACE(k.name);
        scene_rig r(k.mode, k.phase, k.sub);
        // Runs on the finished rig, so it can overwrite memory as well as the answers of the
        // stubs.
        if (k.setup) k.setup(r);
        r.run();
        k.check(r);
    }
}

// The opening's slot steps: slot 0, the five fixed actors by their slots, then 7 to 12, each with the
// record and its selector.
TEST(St222Scene, OpeningStepsItsSlotsInOrder) {
    // Sub-state 27 is chosen because it adds no calls or commands of its own to the steps.
    scene_rig r(1, 1, 27);
    r.run();
    const std::vector<call_rec> steps = r.calls_to(st222::F_0609A088);
    const uint32_t slots[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12};
    // The first six steps pass a selector of their own, the others 0xFF. The rig's stub uses that
    // to tell them apart: slots 0 to 5 answer 0 whatever slot_result holds. Slot 6 is not stepped.
    const uint32_t sels[] = {0, 1, 2, 3, 4, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    ASSERT_EQ(steps.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(steps[i].r[4], slots[i]);
        EXPECT_EQ(steps[i].r[5], SC_REC);
        EXPECT_EQ(steps[i].r[6], sels[i]);
    }
}

// An offset the handlers do not know goes to the interpreter at the computed address.
TEST(St222Scene, UnknownOffsetIsHandedOn) {
    scene_rig r(1, 1, 3);
    // Entry 3 of the halfword table, for sub-state 3. 4000 is beyond the largest known offset,
    // 1750, so no handler matches it.
    r.f.put16(st222::SCENE1_CASES + 6, 4000);
    // Without a stub at the computed address there would be no guest code there to run.
    r.f.stub(st222::SCENE1_BASE + 4000, [](sh2_ctx &c) { c.r[0] = 0; });
    r.f.c.r[4] = SC_REC;
    r.f.run_raw(st222::F_060994F4);
    ASSERT_FALSE(r.f.calls.empty());
    EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(st222::SCENE1_BASE + 4000));
}

}  // namespace
