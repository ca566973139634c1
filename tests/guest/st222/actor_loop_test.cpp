// The actor routine's sub-step loop entered at its frame-offset step: the offsets, the threshold by
// the scene byte or the speed, the sub-step work and the type switch, the frozen passes. The loop's
// end runs the frame's end (boxes, placement, draw) and pops the routine's frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t ACTOR = 0x060C1000u;

// One row of the table: setup changes the common start state, exit names a call that must occur
// somewhere in the run, and check looks at the memory, registers and call order left behind.
struct loop_case {
    const char *name;
    std::function<void(guest_fixture &)> setup;
    uint32_t exit;  // a call on the way out of the loop
    std::function<void(guest_fixture &)> check;
};

// Gives the bare call order, so a case can compare the whole sequence and catch an extra or
// missing call.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

TEST(St222ActorLoop, FrameOffsetEntry) {
    // The type switch adds a halfword from a table to a base address. Kind 7 reads the entry at
    // byte 2 x 7 = 14, so storing 0x120 there sends it to this address.
    const uint32_t CASE7 = st222::TYPE_BASE + 0x120;
    const loop_case cases[] = {
        {"offsets in whole units, then the threshold by speed 10 ends at once",
         [](guest_fixture &f) {
             // R2 carries the horizontal offset as already loaded at this entry. The vertical byte
             // 0xFD is -3, so X gains two whole units, 0x00120000, and the height loses three,
             // 0x000D0000.
             f.c.r[2] = 2;
             f.put8(ACTOR + act::FRAME_DY, 0xFD);
             f.put32(ACTOR + act::X, 0x00100000u);
             f.put32(ACTOR + act::HEIGHT, 0x00100000u);
             f.put8(ACTOR + act::SPEED, 10);
             f.put16(ACTOR + act::SUBSTEP, 200);
             // The tick counter wraps at 1024: 1023 goes to 0, while the frozen case below just
             // counts from 10 to 12.
             f.put16(ACTOR + act::TICKS, 1023);
             f.put8(ACTOR + act::REACTION, 9);
         },
         game::F_0606D782,
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::X)), "00120000");
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::HEIGHT)), "000D0000");
             // The sub-step count ends 35 below its start of 200; speed 10 sets this amount, in
             // contrast to the 32 seen in a scene.
             EXPECT_EQ(f.get16(ACTOR + act::SUBSTEP), 165u);
             EXPECT_EQ(f.get16(ACTOR + act::TICKS), 0u);
             EXPECT_EQ(f.get8(ACTOR + act::REACTION), 0u);
             EXPECT_EQ(called(f),
                       (std::vector<uint32_t>{game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8}));
             const call_rec &end = f.calls.front();
             // R3 still holds the routine's own address because the call goes through that
             // register; R5 to R7 point into the actor's record.
             EXPECT_EQ(end.r[3], game::F_0606D782);
             EXPECT_EQ(end.r[5], ACTOR + 120);
             EXPECT_EQ(end.r[6], ACTOR + 76);
             EXPECT_EQ(end.r[7], ACTOR + 100);
         }},
        {"a scene's sub-step: the animation, the speeds, the frame's check flags, the type's case",
         [](guest_fixture &f) {
             // A scene byte of 1 puts the fixed step of 32 in place of the one from the speed, so
             // the speed of 255 must leave no trace in the count.
             f.put8(k0::STORY_EVENT, 1);
             f.put8(ACTOR + act::SPEED, 255);
             f.put8(ACTOR + act::KIND, 7);
             f.put16(st222::TYPE_CASES + 14, 0x120);
             f.put8(ACTOR + act::CHECKS, 0x01);
             f.put8(ACTOR + act::FRAME_CHECK, 0x06);
         },
         CASE7,
         [&](guest_fixture &f) {
             EXPECT_EQ(f.get16(ACTOR + act::SUBSTEP), 32u);
             EXPECT_EQ(f.c.r[10], 1u);
             // The frame's flags are merged and do not replace what is there: 0x01 with 0x06 gives
             // 0x07.
             EXPECT_EQ(f.get8(ACTOR + act::CHECKS), 0x07u);
             EXPECT_EQ(called(f), (std::vector<uint32_t>{game::F_0606D66E, game::F_0606CF74, CASE7}));
             EXPECT_EQ(f.calls[0].r[4], ACTOR + 76);
             EXPECT_EQ(f.calls[1].r[4], ACTOR);
         }},
        {"the input delay keeps the frame's check flags out",
         [](guest_fixture &f) {
             f.put8(ACTOR + act::KIND, 7);
             f.put16(st222::TYPE_CASES + 14, 0x120);
             // The same frame flags as in the case before, but a delay of 1 must keep them from
             // being merged, so the checks stay at 0.
             f.put16(ACTOR + act::INPUT_DELAY, 1);
             f.put8(ACTOR + act::FRAME_CHECK, 0x06);
         },
         CASE7, [](guest_fixture &f) { EXPECT_EQ(f.get8(ACTOR + act::CHECKS), 0u); }},
        {"a type above 83: the common motion step, returning to the join",
         [](guest_fixture &f) { f.put8(ACTOR + act::KIND, 84); }, game::F_0606943C,
         [](guest_fixture &f) {
             // Type 84 is the first beyond the switch. After the common motion step control comes
             // back to the loop, so the rest of the pass and the frame's end follow in this list.
             EXPECT_EQ(called(f), (std::vector<uint32_t>{game::F_0606D66E, game::F_0606CF74, game::F_0606943C,
                                                         game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC,
                                                         k0::F_0600F0A8}));
             EXPECT_EQ(gt_hex(f.calls[2].pr), "0609935E");
             EXPECT_EQ(f.calls[2].r[4], ACTOR);
         }},
        {"frozen: two passes without the work, the facing turns the frame, then the end",
         [](guest_fixture &f) {
             f.put8(k0::STORY_EVENT, 2);
             f.put16(ACTOR + act::PAUSE, 3);
             f.put8(ACTOR + act::FACING, 1);
             f.put16(ACTOR + act::FRAME_X, 5);
             f.put8(ACTOR + act::FRAME_DX, 2);
             f.put16(ACTOR + act::TICKS, 10);
         },
         game::F_0606D782,
         [](guest_fixture &f) {
             EXPECT_EQ(called(f), (std::vector<uint32_t>{game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC,
                                                         k0::F_0600F0A8}));
             // Facing 1 negates the frame's offsets: 5 becomes 0xFFFB and 2 becomes 0xFE. This
             // must happen once over the two passes, since a second negation would restore the old
             // values.
             EXPECT_EQ(f.get16(ACTOR + act::FRAME_X), 0xFFFBu);
             EXPECT_EQ(f.get8(ACTOR + act::FRAME_DX), 0xFEu);
             EXPECT_EQ(f.get16(ACTOR + act::TICKS), 12u);
             EXPECT_EQ(f.get16(ACTOR + act::SUBSTEP), 0u);
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::X)), "00000000");
         }},
        {"frozen: a flagged frame's start after a sub-step gets no contact mark",
         [](guest_fixture &f) {
             f.put16(ACTOR + act::PAUSE, 1);
             f.put8(ACTOR + act::FRAME_HIT, 1);
         },
         game::F_0606D782,
         [](guest_fixture &f) {
             // The second call is the frame's end; its R10 holds the number of sub-steps done,
             // which shows that the frozen actor had been through one.
             EXPECT_EQ(f.calls.at(1).r[10], 1u) << "one sub-step when the frame ends";
             EXPECT_EQ(f.get32(ACTOR + act::CONTACT), 0u);
         }},
    };
    for (const loop_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        // The scene byte lies outside the actor's record, so clearing the actor does not reset it.
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t a : {game::F_0606D66E, game::F_0606CF74, game::F_0606D6DE, game::F_0606943C,
                           game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8, CASE7})
            f.stub(a, [](sh2_ctx &) {});
        // The loop's live registers, which the skipped beginning would have set: the actor in R14,
        // the sub-steps done in R10, the scene step of 32 in R9 and the scene byte's address in
        // R8.
        f.c.r[14] = ACTOR;
        f.c.r[13] = 0;
        f.c.r[11] = 1;
        f.c.r[10] = 0;
        f.c.r[9] = 32;
        f.c.r[8] = k0::STORY_EVENT;
        f.c.r[2] = 0;
        // Setup comes after the common registers and memory so that a case can override them, as
        // the first one does with R2.
        k.setup(f);
        f.run_raw(0x060993B8u);
        // This has to stop the test at once, because the checks index the call list and reading
        // its front when empty is undefined.
        ASSERT_FALSE(f.calls.empty());
        const std::vector<uint32_t> v = called(f);
        EXPECT_NE(std::find(v.begin(), v.end(), k.exit), v.end()) << gt_hex(k.exit);
        if (k.check) k.check(f);
    }
}

}  // namespace
