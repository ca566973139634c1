// The scenes' scripted slot step: the frame it builds, the empty slot, the command range, and one frame
// of each command case with its successor.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the scenes' slot step for one frame at a time on one slot of the event record and checks
// the actor, the command byte that follows and the calls made. The command byte picks a case
// through an offset table that the rig writes into the image, and the slot's parameter serves that
// case as a delay, a target X or a latch. A case ends by storing its successor: 1 for done, 28 for
// removed, or another command with its parameter ready. The routine returns that byte, which the
// scene hook waits on.
constexpr uint32_t REC = 0x060C4000u, ACTOR = 0x060C1000u, OTHER = 0x060C2000u, OBJ = 0x060C6000u;
// The edges and the reference X differ, so a parameter or position found later shows which of them
// it was taken from.
constexpr uint32_t REF = 0x01000000u, EDGE_L = 0x00200000u, EDGE_R = 0x02000000u;
// The case offsets in command order 2 to 27.
constexpr int16_t OFFSETS[26] = {62,   126,  136,  156,  200,  238,  250,  388,  598,
                                 778,  866,  950,  1086, 1144, 1254, 1322, 1550, 1698,
                                 1802, 1884, 1920, 2038, 2084, 2110, 2146, 2178};
// Turns an offset into its command number: 62 gives 2, 2178 gives 27. An unknown offset gives 0, a
// command that does nothing, so a mistyped case fails in its own check.
uint8_t command_of(int16_t off) {
    for (int i = 0; i < 26; ++i)
        if (OFFSETS[i] == off) return (uint8_t)(i + 2);
    return 0;
}

// The members are the answers of the stubs and are read at call time, so a setup can still change
// them. alloc is the record the allocator hands out; 0 means none is free.
struct script_rig {
    guest_fixture f{&st222_module};
    uint32_t walk_r0 = 1, jump_r0 = 20, queue = 0, ended = 0, alloc = OBJ;
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &c : f.calls)
            if (c.addr == a) v.push_back(c);
        return v;
    }
    script_rig() {
        f.fill(REC, REC + 240, 0);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(OTHER, OTHER + 440, 0);
        f.fill(OBJ, OBJ + 320, 0);
        f.put32(REC + 56, REF);
        f.put32(game::CAMERA + cam::EDGE_L, EDGE_L);
        f.put32(game::CAMERA + cam::EDGE_R, EDGE_R);
        // The table starts at command 2, so command n is found at 2 * (n - 2).
        for (int i = 0; i < 26; ++i) f.put16(st222::SCRIPT_CASES + 2 * i, (uint16_t)OFFSETS[i]);
        f.stub(game::F_06062970, [this](sh2_ctx &c) { c.r[0] = walk_r0; });
        f.stub(game::F_06062876, [this](sh2_ctx &c) { c.r[0] = jump_r0; });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = queue; });
        f.stub(game::F_0606EFB8, [this](sh2_ctx &c) { c.r[0] = ended; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = alloc; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = 3; });
        // Absolute value, subtracting from an unsigned 0 so that 0x80000000 does not overflow on
        // the host.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // These answer 0xDEAD, so code that took their R0 for a result would show up in the values
        // checked.
        for (uint32_t a :
             {game::F_0606C5F0, game::F_060627F0, game::F_0606AA00, game::F_06062810, game::F_0606285C,
              game::F_06064B84, game::F_060627D0, game::F_06061B94, st222::F_060A5980})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0xDEAD; });
    }
    // Writes the command and the actor's pointer itself, so a setup can prepare the actor and the
    // parameter but not these two.
    uint32_t run(uint32_t slot, uint8_t cmd, uint32_t sel = 0) {
        f.put8(REC + 12 + slot, cmd);
        f.put32(k0::STORY_ACTORS + 4 * slot, ACTOR);
        f.c.r[4] = slot;
        f.c.r[5] = REC;
        f.c.r[6] = sel;
        f.run(st222::F_0609A088);
        return f.c.r[0];
    }
    uint32_t cmd(uint32_t slot) const { return f.get8(REC + 12 + slot); }
    // One long per slot from +80 on, beside the command bytes that start at +12.
    uint32_t par(uint32_t slot) const { return f.get32(REC + 80 + 4 * slot); }
    void set_par(uint32_t slot, uint32_t v) { f.put32(REC + 80 + 4 * slot, v); }
};

TEST(St222ScriptStep, EmptySlotAndRestingCommands) {
    {
        // Not started through run(), because that would fill the slot. The command 5 is there to
        // show that an empty slot is left alone whatever it was told.
        script_rig r;
        r.f.put8(REC + 12 + 3, 5);
        r.f.c.r[4] = 3;
        r.f.c.r[5] = REC;
        r.f.run(st222::F_0609A088);
        // -1 tells the caller that there is no actor, as opposed to 1 for a finished command.
        EXPECT_EQ(gt_hex(r.f.c.r[0]), "FFFFFFFF");
        EXPECT_TRUE(r.f.calls.empty());
    }
    // Both sides of the range 2 to 27: 0 and 1 below it, 28 just above it, and 200 as a byte with
    // its top bit set.
    for (uint8_t c : {0, 1, 28, 200}) {
        SCOPED_TRACE(c);
        script_rig r;
        // The byte is returned sign-extended: 200 becomes -56, or 0xFFFFFFC8. Waiting code
        // therefore has to compare for a value and not for non-zero.
        EXPECT_EQ(r.run(4, c), (uint32_t)(int32_t)(int8_t)c);
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(r.cmd(4), c);
    }
}

// The command is named by its case offset and turned into a number when it runs; par is the slot's
// parameter before the frame and sel the selector in R6.
struct step_case {
    const char *name;
    int16_t offset;
    uint32_t slot, par, sel;
    std::function<void(script_rig &)> setup;
    std::function<void(script_rig &)> check;
};

TEST(St222ScriptStep, Commands) {
    const step_case cases[] = {
        {"delayed action 4 counts down", 62, 3, 2, 0, nullptr, [](script_rig &r) { EXPECT_EQ(r.par(3), 1u); }},
        {"delayed action 4 starts", 62, 3, 0, 0, nullptr,
         [](script_rig &r) {
             // With the delay at 0 the action is started, but the command stays so that later
             // frames can wait for the animation.
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 4u);
             EXPECT_EQ(r.cmd(3), command_of(62));
         }},
        {"delayed action 4 ends with its animation", 62, 3, 0, 0,
         [](script_rig &r) {
             r.f.put8(ACTOR + act::ACTION, 4);
             // A 32-bit test would take 0x100 for the end and set action 1 here.
             r.ended = 0x100;  // only the low byte counts
         },
         [](script_rig &r) { EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 4u); }},
        {"delayed action 4 ends", 62, 3, 0, 0,
         [](script_rig &r) {
             r.f.put8(ACTOR + act::ACTION, 4);
             r.ended = 1;
         },
         [](script_rig &r) {
             // The end restores action 1 and marks the slot as done with 1, the value the scenes
             // look for.
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 1u);
             EXPECT_EQ(r.cmd(3), 1u);
             EXPECT_EQ(r.calls_to(game::F_0606C5F0).size(), 1u);
         }},
        {"wait for standing while moving", 136, 3, 0, 0, [](script_rig &r) { r.f.put8(ACTOR + act::ACTION, 22); },
         [](script_rig &r) {
             // Action 22 does not count as standing, so the parameter has to wait; action 16 in a
             // later case does.
             EXPECT_TRUE(r.f.calls.empty());
             EXPECT_EQ(r.cmd(3), command_of(136));
         }},
        {"run in places slot 2", 250, 2, 0, 0, [](script_rig &r) { r.f.put16(ACTOR + act::STATE, 1); },
         [](script_rig &r) {
             // The halfword STATE of 1 shows that the actor's task has started. Slot 2 appears at
             // the reference X itself, slot 0 at 0x600000 to its left.
             EXPECT_EQ(r.f.get32(ACTOR + act::X), REF);
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), "00600000");
         }},
        {"place slot 11", 388, 11, 0, 0, nullptr,
         [](script_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), "02000000");
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), "00600000");
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 0u);
         }},
        {"slow walk starts and counts", 1550, 3, 5, 0, nullptr,
         [](script_rig &r) {
             // The first frame starts the walk and already counts: 5 becomes 4.
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 23u);
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "00010000");
             EXPECT_EQ(r.par(3), 4u);
             EXPECT_EQ(r.cmd(3), command_of(1550));
         }},
        {"wait for standing turns to L", 136, 3, 0x00777777u, 0,
         [](script_rig &r) { r.f.put8(ACTOR + act::ACTION, 16); },
         [](script_rig &r) {
             ASSERT_EQ(r.calls_to(game::F_06062810).size(), 1u);
             // The parameter is passed on as it is, so a command that ends in this one must leave
             // its X there first.
             EXPECT_EQ(r.calls_to(game::F_06062810)[0].r[5], 0x00777777u);
             EXPECT_EQ(r.cmd(3), 1u);
         }},
        {"run in waits for the task to start", 250, 0, 0, 0, nullptr,
         [](script_rig &r) { EXPECT_TRUE(r.f.calls.empty()); }},
        {"run in places slot 0", 250, 0, 0, 0, [](script_rig &r) { r.f.put16(ACTOR + act::STATE, 1); },
         [](script_rig &r) {
             // 0x01000000 - 0x00600000. Unlike slot 2, the position is checked together with the
             // run that follows it.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), "00A00000");
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 23u);
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "00050000");
             EXPECT_EQ(r.cmd(0), 1u);
         }},
        {"place slot 10 with its panel", 388, 10, 0, 0, nullptr,
         [](script_rig &r) {
             // 0xC00000 to the right of the reference X; slot 8 gets 0x700000, so the step chooses
             // the distance by the slot.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), "01C00000");
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::DEPTH)), "00600000");
             EXPECT_EQ(r.f.get8(ACTOR + act::BOX_MASK), 0xFFu);
             EXPECT_EQ(r.calls_to(game::F_06061B94).size(), 1u);
         }},
        {"place slot 8", 388, 8, 0, 0, nullptr,
         [](script_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::X)), "01700000");
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 1u);
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 1u);
         }},
        {"jump home for slot 11 ends at the left edge", 598, 11, 0, 0, nullptr,
         [](script_rig &r) {
             ASSERT_EQ(r.calls_to(game::F_06062876).size(), 1u);
             const call_rec &j = r.calls_to(game::F_06062876)[0];
             // 0x200000 to the left of the reference X.
             EXPECT_EQ(gt_hex(j.r[5]), "00E00000");
             EXPECT_EQ(gt_hex(j.r[6]), "00600000");
             EXPECT_EQ(j.r[7], 0u);
             // Command 4 follows with the left edge as its parameter, so the actor is handed that
             // X once it stands again.
             EXPECT_EQ(r.par(11), EDGE_L);
             EXPECT_EQ(r.cmd(11), 4u);
         }},
        {"walk home arrives", 778, 0, 0, 0, [](script_rig &r) { r.walk_r0 = 0; },
         [](script_rig &r) {
             // 0x800000 to the left of the reference X. The walk stub's 0 means arrived; its
             // default 1 keeps the command.
             EXPECT_EQ(gt_hex(r.calls_to(game::F_06062970)[0].r[5]), "00800000");
             EXPECT_EQ(r.par(0), REF);
             EXPECT_EQ(r.cmd(0), 4u);
             // The return value is already the successor, not the command that ran in this frame.
             EXPECT_EQ(r.f.c.r[0], 4u);
         }},
        {"walk home goes on", 778, 1, 0, 0, nullptr, [](script_rig &r) { EXPECT_EQ(r.cmd(1), command_of(778)); }},
        {"walk home of another slot hands on L and the action", 778, 5, 0x123u, 0,
         [](script_rig &r) { r.f.put8(ACTOR + act::ACTION, 9); },
         [](script_rig &r) {
             // Slots without a home of their own take the parameter as the target and keep their
             // current action, here 9.
             EXPECT_EQ(r.calls_to(game::F_06062970)[0].r[5], 0x123u);
             EXPECT_EQ(r.calls_to(game::F_06062970)[0].r[6], 9u);
         }},
        {"messages with the selector", 950, 3, 0, 4, nullptr,
         [](script_rig &r) {
             std::vector<uint32_t> m;
             for (const call_rec &c : r.calls_to(game::F_06064B84)) m.push_back(c.r[4]);
             // Selector 4 adds to the list; the selector is the one the scene hook passes for the
             // slot.
             EXPECT_EQ(m, (std::vector<uint32_t>{1, 5, 7}));
             EXPECT_EQ(r.cmd(3), 1u);
         }},
        {"messages wait on a busy queue, the command ends anyway", 1920, 3, 0, 2,
         [](script_rig &r) { r.queue = 0x8001; },
         [](script_rig &r) {
             // The messages are dropped and not put off: the command is over in the same frame,
             // busy queue or not.
             EXPECT_TRUE(r.calls_to(game::F_06064B84).empty());
             EXPECT_EQ(r.cmd(3), 1u);
         }},
        {"messages from 13, a selector of 6 adds none", 1920, 3, 0, 6, nullptr,
         [](script_rig &r) {
             // An unknown selector leaves just the common first message.
             ASSERT_EQ(r.calls_to(game::F_06064B84).size(), 1u);
             EXPECT_EQ(r.calls_to(game::F_06064B84)[0].r[4], 13u);
         }},
        {"jump out", 1086, 3, 0, 0, [](script_rig &r) { r.f.put32(ACTOR + act::X, 0x00100000u); },
         [](script_rig &r) {
             // 0x00100000 + 0x01800000: the target is measured from the actor, not from the
             // reference X.
             EXPECT_EQ(gt_hex(r.calls_to(game::F_06062876)[0].r[5]), "01900000");
             // 8 less than the 20 that the jump stub answers. Command 27 counts it down and then
             // removes the actor.
             EXPECT_EQ(r.par(3), 12u);
             EXPECT_EQ(r.cmd(3), 27u);
         }},
        {"turn-about jump from L = 0 never fires", 1144, 3, 0, 0, nullptr,
         [](script_rig &r) {
             // The parameter is lowered first and then compared with 0, so 0 wraps to 0xFFFFFFFF
             // and the jump does not fire. A delay has to be at least 1.
             EXPECT_EQ(r.par(3), 0xFFFFFFFFu);
             EXPECT_TRUE(r.f.calls.empty());
         }},
        {"turn-about jump fires from 1", 1144, 3, 1, 0,
         [](script_rig &r) {
             r.f.put32(ACTOR + act::VX, 0x00020000u);
             r.f.put8(ACTOR + act::FACING, 1);
         },
         [](script_rig &r) {
             // The speed is negated, 0x20000 to -0x20000, and the facing flips with it, so the
             // actor turns without changing pace.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "FFFE0000");
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 0u);
             EXPECT_EQ(r.f.get16(ACTOR + act::DEPTH_BIAS), 8u);
             EXPECT_EQ(r.par(3), 12u);
             EXPECT_EQ(r.cmd(3), 27u);
         }},
        {"run left at once", 2038, 3, 0, 0, nullptr,
         [](script_rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 23u);
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 1u);
             // The speed is stored as positive although the facing is 1.
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "00040000");
         }},
        {"companion spawn on the first frame", 1322, 3, 0, 0,
         [](script_rig &r) {
             // Pointer +28 is slot 7, the actor whose position the new object takes.
             r.f.put32(k0::STORY_ACTORS + 28, OTHER);
             r.f.put32(OTHER + act::X, 0x00300000u);
             r.f.put32(OTHER + act::DEPTH, 0x00100000u);
             r.f.put8(ACTOR + act::BIT, 6);
         },
         [](script_rig &r) {
             EXPECT_EQ(r.f.get16(OBJ + 160), 0x1460u);
             EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::X)), "00300000");
             // One unit less than the depth of slot 7, so the two never share the same depth on
             // creation.
             EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::DEPTH)), "000FFFFF");
             EXPECT_EQ(r.f.get8(OBJ + act::BIT), 6u);
             EXPECT_EQ(r.f.get32(OBJ + 8), ACTOR);
             EXPECT_EQ(r.f.get16(OBJ + 180), 64u);
             EXPECT_EQ(r.f.get8(OTHER + act::BOX_MASK), 0xFFu);
             EXPECT_EQ(r.calls_to(game::F_060627D0)[0].r[4], OBJ + 196);
             // The parameter is both frame counter and latch: from 1 on the object is not created
             // again.
             EXPECT_EQ(r.par(3), 1u);
         }},
        {"companion retried when the records are full", 1322, 3, 0, 0, [](script_rig &r) { r.alloc = 0; },
         [](script_rig &r) { EXPECT_EQ(r.par(3), 0u); }},
        {"companion's input at 159", 1322, 3, 159, 0,
         [](script_rig &r) {
             r.f.put32(k0::STORY_ACTORS + 40, OTHER);
             r.f.put16(OTHER + act::POINTS, 77);
         },
         [](script_rig &r) {
             // At the end of the count the parameter stops being a counter and becomes the X that
             // command 4 hands on.
             EXPECT_EQ(r.par(3), EDGE_R);
             EXPECT_EQ(r.cmd(3), 4u);
             EXPECT_EQ(r.f.get16(ACTOR + act::CHANGED), 1u);
             EXPECT_EQ(r.f.get8(ACTOR + act::BOX_MASK), 104u);
             EXPECT_EQ(r.calls_to(game::F_0606285C)[0].r[5], 10u);
             // Slot 10, found at +40, loses its 77 points as part of the same frame.
             EXPECT_EQ(r.f.get16(OTHER + act::POINTS), 0u);
         }},
        {"approach finishes at 0x300000 exactly", 1698, 3, 0, 0,
         [](script_rig &r) {
             r.f.put32(k0::STORY_ACTORS + 36, OTHER);
             r.f.put32(OTHER + act::X, 0x00400000u);
             // 0x00700000 - 0x00400000 is exactly 0x300000, which counts as near enough.
             r.f.put32(ACTOR + act::X, 0x00700000u);
         },
         [](script_rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 1u);
             EXPECT_EQ(r.par(3), REF);
             EXPECT_EQ(r.cmd(3), 5u);
         }},
        {"approach goes on at 0x300001", 1698, 3, 0, 0,
         [](script_rig &r) {
             r.f.put32(k0::STORY_ACTORS + 36, OTHER);
             r.f.put32(OTHER + act::X, 0x00400000u);
             // Placed on the other side of slot 9, 0x300001 away, so the case checks the distance
             // as an absolute value as well as the limit.
             r.f.put32(ACTOR + act::X, 0x00100000u - 1);
         },
         [](script_rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 2u);
             EXPECT_EQ(gt_hex(r.f.get32(ACTOR + act::VX)), "0000C000");
         }},
        {"walk off removes at the edge", 1802, 3, 0, 0,
         [](script_rig &r) { r.f.put32(ACTOR + act::X, EDGE_R + 0x00600000u); },
         [](script_rig &r) {
             EXPECT_EQ(r.f.get16(ACTOR + act::STATE), 2u);
             EXPECT_EQ(r.cmd(3), 28u);
         }},
        {"walk off starts from 1", 1802, 3, 1, 0, [](script_rig &r) { r.f.put8(ACTOR + act::FACING, 1); },
         [](script_rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 2u);
             EXPECT_EQ(r.f.get8(ACTOR + act::FACING), 0u);
             EXPECT_EQ(r.cmd(3), command_of(1802));
         }},
        {"action 68 once, then done in mode 1", 1884, 3, 0, 0,
         [](script_rig &r) { r.f.put8(ACTOR + act::MOTION, 1); },
         [](script_rig &r) {
             EXPECT_EQ(r.calls_to(st222::F_060A5980).size(), 1u);
             // Set after the call so that a second frame would not start the action again; MOTION
             // 1 ends the command in the same frame.
             EXPECT_EQ(r.par(3), 1u);
             EXPECT_EQ(r.cmd(3), 1u);
         }},
        {"mask the part's bits with selector 5", 2084, 3, 0, 5,
         [](script_rig &r) {
             r.f.put32(ACTOR + act::PART2, OTHER);
             r.f.put16(OTHER + 160, 0xFFFF);
         },
         [](script_rig &r) { EXPECT_EQ(r.f.get16(OTHER + 160), 0xE3FFu); }},
        {"hold at the left edge", 2110, 3, 0, 0, [](script_rig &r) { r.f.put32(ACTOR + act::X, EDGE_L); },
         [](script_rig &r) {
             EXPECT_EQ(r.f.get32(ACTOR + act::X), EDGE_L);
             EXPECT_EQ(r.f.get16(ACTOR + act::HELD), 2u);
             // The command has no end of its own here; it stays until the scene writes another
             // one.
             EXPECT_EQ(r.cmd(3), command_of(2110));
         }},
        {"simulated input while standing", 2146, 3, 0, 0, [](script_rig &r) { r.f.put8(ACTOR + act::ACTION, 16); },
         [](script_rig &r) {
             EXPECT_EQ(r.f.get16(ACTOR + act::HELD), 0x40u);
             // Held and pressed get different bits, 0x40 and 4, as if they came from the pad, and
             // they are given while the actor stands.
             EXPECT_EQ(r.f.get16(ACTOR + act::PRESSED), 4u);
             EXPECT_EQ(r.cmd(3), command_of(2146));
         }},
        {"timed removal", 2178, 3, 1, 0, nullptr,
         [](script_rig &r) {
             // Counts down from 1 to 0 and removes in that same frame.
             EXPECT_EQ(r.f.get16(ACTOR + act::STATE), 2u);
             EXPECT_EQ(r.cmd(3), 28u);
         }},
        {"slow walk ends at the left edge", 1550, 3, 1, 0, nullptr,
         [](script_rig &r) {
             EXPECT_EQ(r.f.get8(ACTOR + act::ACTION), 16u);
             // The walk leaves action 16 and the left edge, just what command 4 needs to act at
             // its next step.
             EXPECT_EQ(r.par(3), EDGE_L);
             EXPECT_EQ(r.cmd(3), 4u);
         }},
    };
    for (const step_case &k : cases) {
        SCOPED_TRACE(k.name);
        script_rig r;
        // Set before the setup, so a case may still replace it.
        r.set_par(k.slot, k.par);
        if (k.setup) k.setup(r);
        const uint32_t got = r.run(k.slot, command_of(k.offset), k.sel);
        EXPECT_EQ(got, r.cmd(k.slot)) << "R0 is the command byte";
        k.check(r);
    }
}

// The frame the routine keeps while a case runs: the reference X, the selector, X + 64.0, the table.
TEST(St222ScriptStep, FrameWords) {
    script_rig r;
    std::vector<uint32_t> words;
    // Replaces the rig's stub with one that looks at the stack and registers in the middle of a
    // case, since the frame is gone once the routine returns.
    r.f.stub(game::F_0606AA00, [&](sh2_ctx &c) {
        for (int i = 0; i < 4; ++i) words.push_back(r.f.get32(c.r[15] + 4 * i));
        EXPECT_EQ(c.r[10], 0u);
        // R11 is the slot, R13 the record and R14 the actor; R10 and R12 hold the constants 0 and
        // 1. Code entered inside the routine has to find them so.
        EXPECT_EQ(c.r[11], 3u);
        EXPECT_EQ(c.r[12], 1u);
        EXPECT_EQ(c.r[13], REC);
        EXPECT_EQ(c.r[14], ACTOR);
    });
    r.run(3, command_of(126), 9);
    // Four words in the vector also show that the stub was called exactly once. The third is the
    // reference X plus 64.0, 0x01400000.
    EXPECT_EQ(words, (std::vector<uint32_t>{REF, 9, REF + 0x00400000u, k0::STORY_ACTORS}));
    EXPECT_EQ(r.cmd(3), 1u);
}

}  // namespace
