// The event-8 script's steps, one table: for each step the frame in which it waits and the one in which
// it acts (its commands, parameters, timers, messages and services), and the step it stores.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ev8_rig.h"

namespace {

using namespace ev8;
using std::vector;

// One frame of the script. A setup names just what differs from a new rig: there the actors of
// slots 0 to 3, 7 and 8 stand at X 0 with action 0, the command steps answer 0, the queue and
// current message are empty and the record is zero.
struct row {
    const char *name;
    uint8_t step;
    // Runs before the frame. It may seed stack words below FRAME + 148, since the run writes its
    // own values from there up and leaves the lower ones for the code.
    std::function<void(rig &)> setup;
    // Equal to `step` when the frame waits or counts and does not move on.
    uint8_t next;
    std::function<void(rig &)> check;
};

// Serves as a setup when the new rig already meets the step's conditions, and as a check when the
// stored step is the whole point.
void none(rig &) {}
// A step that waits: no message, no service but the tests it makes.
void idle(rig &r) {
    // The queue test, the current message test and the colour shifts are filtered out of
    // actions(), so a frame that fades still passes. Commands and timers in the record are not
    // looked at either; rows that care test them separately.
    EXPECT_EQ(r.actions(), vector<uint32_t>{});
}
// Worked out from the slot number, not from the story's actor table, so it stays valid when a row
// empties the slot's pointer.
uint32_t X(uint32_t s) {
    return actor(s) + act::X;
}

// Raw offsets in the setups follow the record's layout: a slot's command byte is at 12 + slot and
// its parameter at 80 + 4 * slot, so 80 + 32 is slot 8's parameter. Rows that expect a zero
// parameter often seed it with a nonzero value first, since a new record is zero anyway.
const row ROWS[] = {
    {"0: the slot-8 actor walks to the leader", 0, [](rig &r) { r.f.put32(X(C1), 0x01230000u); }, 1,
     [](rig &r) {
         EXPECT_EQ(r.cmd(1), 11);
         EXPECT_EQ(r.cmd(2), 11);
         // The walk's target is a copy of the leader's X, put in the walking slot's parameter; the
         // leader itself gets no command.
         EXPECT_EQ(gt_hex(r.param(8)), "01230000");
         EXPECT_EQ(r.cmd(8), 2);
         EXPECT_EQ(r.cmd(C1), 0);
     }},
    {"1: waits on the queue", 1, [](rig &r) { r.head = 0x8005; }, 1, idle},
    {"1: the camera halfway, rounded toward zero", 1,
     [](rig &r) {
         r.head = 0x10000;  // only the low halfword counts
         r.set32(56, 0x04000000u);
         // The sum is odd and negative so that the rounding shows: -0x300001 / 2 is -0x180000,
         // where an arithmetic shift would give -0x180001.
         r.f.put32(X(0), 0xFFD00001u);  // -0x2FFFFF
         r.f.put32(X(8), 0xFFFFFFFEu);  // sum -0x300001
     },
     2,
     [](rig &r) {
         // The camera's old target is saved at +132 before the halfway point replaces it; step 4
         // puts it back.
         EXPECT_EQ(gt_hex(r.ev32(132)), "04000000");
         EXPECT_EQ(gt_hex(r.ev32(56)), gt_hex((uint32_t)(-0x300001 / 2)));
     }},
    {"2: waits for the camera", 2, [](rig &r) { r.set32(56, 1); }, 2,
     [](rig &r) { EXPECT_EQ(r.cmd(0), 0); }},
    {"2: slot 0's command 12, the cast's 15", 2, [](rig &r) { r.set32(80, 9); }, 3,
     [](rig &r) {
         EXPECT_EQ(r.param(0), 0u);
         EXPECT_EQ(r.cmd(0), 12);
         // The leader's 15 has to be stored after slot 0's 12: with the leader's cast word zero it
         // lands on slot 0 and replaces the 12, as the next row shows.
         for (uint32_t s : {1u, 2u, C1}) EXPECT_EQ(r.cmd(s), 15) << s;
     }},
    {"2: no leader slot: slot 0 gets 15", 2, [](rig &r) { r.f.put32(game::FIXED_SLOTS, 0); }, 3,
     [](rig &r) { EXPECT_EQ(r.cmd(0), 15); }},
    {"3: 128.0 apart acts", 3, [](rig &r) { r.f.put32(X(8), 0x00800000u); }, 4,
     [](rig &r) {
         // Positions are 16.16 fixed point, so 0x00800000 is 128.0. The limit is inclusive and
         // applies to the absolute distance: one unit more, 0x00800001, waits on either side.
         EXPECT_EQ(r.param(8), 48u);
         EXPECT_EQ(r.cmd(8), 13);
         // -80 as a signed word.
         EXPECT_EQ(gt_hex(r.param(0)), "FFFFFFB0");
         EXPECT_EQ(r.cmd(0), 14);
     }},
    {"3: 128.0 behind acts", 3, [](rig &r) { r.f.put32(X(0), 0x00800000u); }, 4, none},
    {"3: just over 128.0 waits", 3, [](rig &r) { r.f.put32(X(8), 0x00800001u); }, 3, idle},
    {"3: just over 128.0 behind waits", 3, [](rig &r) { r.f.put32(X(0), 0x00800001u); }, 3, idle},
    {"4: waits for slot 0's result 10", 4, [](rig &r) { r.f.put32(FRAME + 116, 9); }, 4, idle},
    {"4: message 9, the cast to the slot-8 actor", 4,
     [](rig &r) {
         // Slot 0's kept result is a stack word here, not an entry in `result`, because the pass
         // starts after slot 0's command step. A value of 9 still waits.
         r.f.put32(FRAME + 116, 10);
         r.f.put32(X(8), 0x02000000u);
         r.set32(132, 0x03000000u);
     },
     5,
     [](rig &r) {
         EXPECT_EQ(r.messages(), vector<uint32_t>{9});
         for (uint32_t s : {1u, 2u, C1}) {
             EXPECT_EQ(gt_hex(r.param(s)), "02000000") << s;
             EXPECT_EQ(r.cmd(s), 2) << s;
         }
         // The target saved by step 1 is back, and step 5 waits until the camera reaches it.
         EXPECT_EQ(gt_hex(r.ev32(56)), "03000000");
     }},
    {"5: waits on the queue", 5, [](rig &r) { r.head = 1; }, 5, idle},
    {"5: then waits for the camera", 5, [](rig &r) { r.set32(68, 1); }, 5, idle},
    {"5: slot 0's command 1, messages 10 to 12", 5, none, 6,
     [](rig &r) {
         EXPECT_EQ(r.cmd(0), 1);
         EXPECT_EQ(r.messages(), (vector<uint32_t>{10, 11, 12}));
     }},
    {"6: waits on the queue", 6, [](rig &r) { r.head = 1; }, 6, idle},
    {"6: the leader's 16, the slot-8 actor's 17, 128 frames", 6,
     [](rig &r) {
         // Slot 3's and slot 8's parameters start at 5, so the zeros expected below must have been
         // written.
         r.set32(80 + 4 * C1, 5);
         r.set32(80 + 32, 5);
     },
     7,
     [](rig &r) {
         EXPECT_EQ(r.param(C1), 0u);
         EXPECT_EQ(r.cmd(C1), 16);
         EXPECT_EQ(r.param(8), 0u);
         EXPECT_EQ(r.cmd(8), 17);
         // Step 7 counts this timer down and derives the music's level from it.
         EXPECT_EQ(r.ev32(52), 128u);
     }},
    {"7: waits for the slot-8 actor", 7, [](rig &r) { r.set32(52, 128); }, 7,
     [](rig &r) {
         idle(r);
         // Until slot 8 answers, the timer must stand still, or the music would fade before the
         // actor is done.
         EXPECT_EQ(r.ev32(52), 128u);
     }},
    {"7: the level from the timer before its count", 7,
     [](rig &r) {
         r.result[8] = 1;
         r.set32(52, 128);
     },
     7,
     [](rig &r) {
         // The level is the timer divided by 16: 128 gives 8. After the count it would be 127 and
         // give 7, so 8 proves the order.
         EXPECT_EQ(r.levels, vector<uint32_t>{8});
         // The level sent is also kept on the stack at +68.
         EXPECT_EQ(r.fw(68), 8u);
         EXPECT_EQ(r.ev32(52), 127u);
     }},
    {"7: the pause, the cast's 5, the window closes", 7,
     [](rig &r) {
         r.result[8] = 1;
         r.set32(52, 1);
         // A nonzero start value, so that the closing of the window is seen as a write.
         r.set32(76, 0x100000);
     },
     8,
     [](rig &r) {
         // 1 / 16 is 0, so the last frame sends level 0 and then makes the pause call, in that
         // order.
         EXPECT_EQ(r.levels, vector<uint32_t>{0});
         EXPECT_EQ(r.actions(), (vector<uint32_t>{k0::F_060086D4, k0::F_060089BA}));
         for (uint32_t s : {1u, 2u, 7u, C1}) EXPECT_EQ(r.cmd(s), 5) << s;
         EXPECT_EQ(r.ev32(76), 0u);
         EXPECT_EQ(gt_hex(r.ev32(64)), "00010000");
         EXPECT_EQ(r.ev32(52), 0u);
     }},
    {"8: one frame of the fade to black", 8, none, 8,
     [](rig &r) {
         // A fade to black counts up from 0, and this is its first frame.
         EXPECT_EQ(r.ev32(52), 1u);
         EXPECT_EQ(r.shifts.size(), 2u);
         idle(r);
     }},
    {"9: waits while slot 1's actor does not stand", 9,
     [](rig &r) {
         // Action 16 is the standing one the step waits for. Slot 2's actor has it already, so
         // slot 1's 17 is the sole reason to wait.
         r.f.put8(actor(1) + act::ACTION, 17);
         r.f.put8(actor(2) + act::ACTION, 16);
         r.set32(52, 256);
     },
     9,
     [](rig &r) {
         // Neither the fade's timer nor the picture flag may move before both actors stand.
         EXPECT_EQ(r.ev32(52), 256u);
         EXPECT_EQ(r.ev32(44), 0u);
         EXPECT_TRUE(r.shifts.empty());
     }},
    {"9: waits while slot 2's actor does not stand", 9,
     [](rig &r) {
         // Slot 2's actor keeps action 0 from the new rig and holds the step back.
         r.f.put8(actor(1) + act::ACTION, 16);
         r.set32(52, 256);
     },
     9, [](rig &r) { EXPECT_EQ(r.ev32(52), 256u); }},
    {"9: an empty slot 1 is not waited for", 9,
     [](rig &r) {
         // A zero pointer counts as ready, so just slot 2's actor is tested.
         r.f.put32(k0::STORY_ACTORS + 4, 0);
         r.f.put8(actor(2) + act::ACTION, 16);
         r.set32(52, 256);
     },
     9,
     [](rig &r) {
         // A fade in counts down from 256. The first frame also sets the picture flag at +44,
         // which the tail reads.
         EXPECT_EQ(r.ev32(52), 255u);
         EXPECT_EQ(r.ev32(44), 1u);
         EXPECT_EQ(r.shifts.size(), 1u);
     }},
    {"9: both empty, faded in: message 13, the pair's 23", 9,
     [](rig &r) {
         r.f.put32(k0::STORY_ACTORS + 4, 0);
         r.f.put32(k0::STORY_ACTORS + 8, 0);
         // The last frame of the fade: the count reaches 0 and the step acts at once.
         r.set32(52, 1);
     },
     10,
     [](rig &r) {
         EXPECT_EQ(r.messages(), vector<uint32_t>{13});
         EXPECT_EQ(r.param(12), 1u);
         EXPECT_EQ(r.param(11), 2u);
         EXPECT_EQ(r.cmd(11), 23);
         EXPECT_EQ(r.cmd(12), 23);
     }},
    {"10: waits for slot 12", 10, [](rig &r) { r.result[11] = 1; }, 10, idle},
    {"10: waits for slot 11", 10, [](rig &r) { r.result[12] = 1; }, 10, idle},
    {"10: waits on the queue", 10,
     [](rig &r) {
         // Both slots answer 1, which leaves the queue as the one reason to wait.
         r.result[11] = r.result[12] = 1;
         r.head = 1;
     },
     10, idle},
    {"10: message 14, the pair's 25 and 22", 10, [](rig &r) { r.result[11] = r.result[12] = 1; }, 11,
     [](rig &r) {
         EXPECT_EQ(r.messages(), vector<uint32_t>{14});
         // Slot 12's parameter is left unchecked, as this row is about slot 11's new one.
         EXPECT_EQ(r.param(11), 4u);
         EXPECT_EQ(r.cmd(12), 25);
         EXPECT_EQ(r.cmd(11), 22);
     }},
    {"11: waits for the pair", 11, [](rig &r) { r.result[11] = 1; }, 11,
     [](rig &r) { EXPECT_EQ(r.ev32(52), 0u); }},
    {"11: waits on the queue", 11,
     [](rig &r) {
         // With both slots done, a queued message alone must keep the fade from starting.
         r.result[11] = r.result[12] = 1;
         r.head = 1;
     },
     11, [](rig &r) { EXPECT_EQ(r.ev32(52), 0u); }},
    {"11: faded out: picture 1, the pair's 21", 11,
     [](rig &r) {
         r.result[11] = r.result[12] = 1;
         // The fade out ends when the count reaches 256, so 255 acts in this frame.
         r.set32(52, 255);
     },
     12,
     [](rig &r) {
         const auto u = calls_to(r.f, k0::F_06009976);
         ASSERT_EQ(u.size(), 1u);
         EXPECT_EQ(gt_hex(u[0].r[4]), "25C1B800");
         // The rig puts the offsets 0x1000, 0x2000 and 0x3000 in the words at PICTURES + 4, + 8
         // and + 12. The source is the table's base plus the second offset, so picture 1 is
         // counted from 0.
         EXPECT_EQ(gt_hex(u[0].r[5]), gt_hex(PICTURES + 0x2000));
         EXPECT_EQ(r.cmd(11), 21);
         EXPECT_EQ(r.cmd(12), 21);
     }},
    {"12: above 256 after the count: no fade", 12, [](rig &r) { r.set32(52, 258); }, 12,
     [](rig &r) {
         // The frames above 256 are a delay before the fade: 258 counts to 257 and no colours are
         // shifted yet.
         EXPECT_EQ(r.ev32(52), 257u);
         EXPECT_TRUE(r.shifts.empty());
     }},
    {"12: entered with 256 fades at 255", 12, [](rig &r) { r.set32(52, 256); }, 12,
     [](rig &r) {
         ASSERT_EQ(r.shifts.size(), 1u);
         // The count comes before the shift, so a timer of 256 gives -255 and not -256.
         EXPECT_EQ(r.shifts[0].d, -255);
     }},
    {"12: faded in: messages 15, 16, the pair's 27 and 28", 12,
     [](rig &r) {
         r.set32(52, 1);
         // Slot 12's parameter starts nonzero to show that it is cleared.
         r.set32(80 + 48, 0x55);
     }, 13,
     [](rig &r) {
         EXPECT_EQ(r.messages(), (vector<uint32_t>{15, 16}));
         EXPECT_EQ(r.param(12), 0u);
         EXPECT_EQ(r.param(11), 128u);
         EXPECT_EQ(r.cmd(12), 27);
         EXPECT_EQ(r.cmd(11), 28);
     }},
    {"13: waits for the pair", 13, [](rig &r) { r.result[12] = 1; }, 13, idle},
    {"13: the pair's 22 and 23, the music's 112 frames", 13, [](rig &r) { r.result[11] = r.result[12] = 1; },
     14,
     [](rig &r) {
         EXPECT_EQ(r.param(12), 6u);
         EXPECT_EQ(r.param(11), 8u);
         EXPECT_EQ(r.cmd(12), 22);
         EXPECT_EQ(r.cmd(11), 23);
         // The music has its own timer at +48, so step 14 can run it beside the picture's fade at
         // +52.
         EXPECT_EQ(r.ev32(48), 112u);
     }},
    {"14: waits for the pair, the music too", 14,
     [](rig &r) {
         // Slot 12 still answers 0, and one finished slot is not enough.
         r.result[11] = 1;
         r.set32(48, 112);
     },
     14,
     [](rig &r) {
         idle(r);
         EXPECT_EQ(r.ev32(48), 112u);
     }},
    {"14: the level after the count", 14,
     [](rig &r) {
         r.result[11] = r.result[12] = 1;
         r.set32(48, 112);
     },
     14,
     [](rig &r) {
         EXPECT_EQ(r.ev32(48), 111u);
         // Here the count comes before the level, unlike step 7: 111 / 16 is 6, where 112 would
         // give 7.
         EXPECT_EQ(r.levels, vector<uint32_t>{6});
         EXPECT_EQ(r.count(k0::F_060089BA), 0u);
         // The picture's fade advances in the same frame as the music's.
         EXPECT_EQ(r.ev32(52), 1u);
     }},
    {"14: the pause at 0", 14,
     [](rig &r) {
         r.result[11] = r.result[12] = 1;
         // The count reaches 0 in this frame, which sends level 0 and then the pause.
         r.set32(48, 1);
     },
     14,
     [](rig &r) {
         EXPECT_EQ(r.levels, vector<uint32_t>{0});
         EXPECT_EQ(r.actions(), (vector<uint32_t>{k0::F_060086D4, k0::F_060089BA}));
     }},
    {"14: faded out: picture 2, slot 12's 21, track 24", 14,
     [](rig &r) {
         r.result[11] = r.result[12] = 1;
         r.set32(52, 255);
     },
     15,
     [](rig &r) {
         // The music's timer is already 0, so no further level is sent and it does not wrap below
         // zero.
         EXPECT_TRUE(r.levels.empty());
         const auto u = calls_to(r.f, k0::F_06009976);
         ASSERT_EQ(u.size(), 1u);
         // The third offset word, picture 2.
         EXPECT_EQ(gt_hex(u[0].r[5]), gt_hex(PICTURES + 0x3000));
         EXPECT_EQ(r.cmd(12), 21);
         // Slot 11 gets no command here, unlike at step 11, where the pair shares one.
         EXPECT_EQ(r.cmd(11), 0);
         const auto t = calls_to(r.f, k0::F_06008714);
         ASSERT_EQ(t.size(), 1u);
         EXPECT_EQ(t[0].r[4], 24u);
         EXPECT_EQ(t[0].r[5], 15u);
     }},
    {"15: above 256 after the count: no fade", 15, [](rig &r) { r.set32(52, 258); }, 15,
     [](rig &r) { EXPECT_TRUE(r.shifts.empty()); }},
    {"15: faded in: message 17, the pair's 29, slot 10's 30", 15,
     [](rig &r) {
         r.set32(52, 1);
         // Slots 12 and 10 start with nonzero parameters, so the zeros below are real stores.
         r.set32(80 + 48, 0x55);
         r.set32(80 + 40, 0x55);
     }, 16,
     [](rig &r) {
         EXPECT_EQ(r.messages(), vector<uint32_t>{17});
         EXPECT_EQ(r.param(12), 0u);
         EXPECT_EQ(r.param(11), 1u);
         EXPECT_EQ(r.param(10), 0u);
         EXPECT_EQ(r.cmd(11), 29);
         EXPECT_EQ(r.cmd(12), 29);
         EXPECT_EQ(r.cmd(10), 30);
     }},
    {"16: waits for slot 10", 16, [](rig &r) { r.result[10] = 2; }, 16, idle},
    {"16: waits on the queue", 16,
     [](rig &r) {
         // The answer must be exactly 1: the 2 in the row above waits.
         r.result[10] = 1;
         r.head = 1;
     },
     16, idle},
    {"16: the pair's 22, slot 10's 31, 64 frames", 16, [](rig &r) { r.result[10] = 1; }, 17,
     [](rig &r) {
         EXPECT_EQ(r.param(11), 10u);
         EXPECT_EQ(r.param(12), 10u);
         EXPECT_EQ(r.cmd(11), 22);
         EXPECT_EQ(r.cmd(12), 22);
         EXPECT_EQ(r.cmd(10), 31);
         // Step 17 counts these frames, and only while slot 10 still answers 1.
         EXPECT_EQ(r.ev32(52), 64u);
     }},
    {"17: counts only while slot 10 is done", 17, [](rig &r) { r.set32(52, 1); }, 17,
     [](rig &r) { EXPECT_EQ(r.ev32(52), 1u); }},
    {"17: counts", 17,
     [](rig &r) {
         r.result[10] = 1;
         // 2 counts to 1 and the step stays; the next row starts at 1 and acts.
         r.set32(52, 2);
     },
     17, [](rig &r) { EXPECT_EQ(r.ev32(52), 1u); }},
    {"17: message 18, slot 9's 32, the slot-8 actor's 35", 17,
     [](rig &r) {
         r.result[10] = 1;
         r.set32(52, 1);
         // Slot 8's parameter, nonzero beforehand so that the clearing shows.
         r.set32(80 + 32, 0x55);
     },
     18,
     [](rig &r) {
         EXPECT_EQ(r.messages(), vector<uint32_t>{18});
         EXPECT_EQ(r.param(9), 128u);
         EXPECT_EQ(r.cmd(9), 32);
         EXPECT_EQ(r.param(8), 0u);
         EXPECT_EQ(r.cmd(8), 35);
     }},
    {"18: waits for the slot-8 actor", 18, none, 18, idle},
    {"18: waits on the queue", 18,
     [](rig &r) {
         // Slot 8 is done, so the queue alone holds the step.
         r.result[8] = 1;
         r.head = 1;
     },
     18, [](rig &r) { EXPECT_EQ(r.cmd(8), 0); }},
    {"18: its command 36", 18, [](rig &r) { r.result[8] = 1; }, 19, [](rig &r) { EXPECT_EQ(r.cmd(8), 36); }},
    {"19: waits for the slot-8 actor", 19, none, 19, [](rig &r) { EXPECT_EQ(r.ev32(52), 0u); }},
    {"19: fading out", 19,
     [](rig &r) {
         r.result[8] = 1;
         // The picture flag is still set while the fade runs and is cleared when it ends, as the
         // next row shows.
         r.set32(44, 1);
     },
     19,
     [](rig &r) {
         EXPECT_EQ(r.ev32(52), 1u);
         EXPECT_EQ(r.ev32(44), 1u);
     }},
    {"19: faded out: the cast's 37, the four actors' 45", 19,
     [](rig &r) {
         r.result[8] = 1;
         r.set32(44, 1);
         r.set32(52, 255);
     },
     20,
     [](rig &r) {
         for (uint32_t s : {1u, 2u, 7u, 8u, C1}) EXPECT_EQ(r.cmd(s), 37) << s;
         // Slot 0 is left out of the cast's command.
         EXPECT_EQ(r.cmd(0), 0);
         for (uint32_t s = 9; s <= 12; ++s) {
             EXPECT_EQ(r.param(s), 4u) << s;
             EXPECT_EQ(r.cmd(s), 45) << s;
         }
         EXPECT_EQ(r.ev32(48), 112u);
         EXPECT_EQ(r.ev32(44), 0u);
         // Step 20 counts down from 255, and that exact value is what makes it start the new
         // track.
         EXPECT_EQ(r.ev32(52), 255u);
     }},
    {"20: the music fades while the slot-8 actor does not stand", 20,
     [](rig &r) {
         r.set32(48, 112);
         r.set32(52, 255);
         // Any action but 16 would do; the actor then holds back the fade in but not the music's
         // timer.
         r.f.put8(actor(8) + act::ACTION, 15);
     },
     20,
     [](rig &r) {
         EXPECT_EQ(r.ev32(48), 111u);
         EXPECT_EQ(r.levels, vector<uint32_t>{6});
         // The two timers are independent: the music's moved, this one did not.
         EXPECT_EQ(r.ev32(52), 255u);
         EXPECT_TRUE(r.shifts.empty());
     }},
    {"20: at 255 track 4 starts muted, no second level", 20,
     [](rig &r) {
         r.set32(52, 255);
         r.f.put8(actor(8) + act::ACTION, 16);
     },
     20,
     [](rig &r) {
         // The music's timer is 0, so it sends nothing, and the frame that starts the track skips
         // the level that this timer would give.
         EXPECT_TRUE(r.levels.empty());
         const auto t = calls_to(r.f, k0::F_060087F4);
         ASSERT_EQ(t.size(), 1u);
         EXPECT_EQ(t[0].r[4], 4u);
         EXPECT_EQ(t[0].r[5], 15u);
         EXPECT_EQ(gt_hex(t[0].r[6]), "00000546");
         EXPECT_EQ(r.shifts.size(), 2u);
         EXPECT_EQ(r.ev32(52), 254u);
     }},
    {"20: both levels in one frame, the timer's last", 20,
     [](rig &r) {
         // The music counts to 32 and gives 32 / 16 = 2. The other timer's level rises as it
         // falls: 3 at 200, 15 at 1.
         r.set32(48, 33);
         r.set32(52, 200);
         r.f.put8(actor(8) + act::ACTION, 16);
     },
     20,
     [](rig &r) {
         EXPECT_EQ(r.levels, (vector<uint32_t>{2, 3}));
         // The kept level is the later of the two, so the new track's level is the one that lasts.
         EXPECT_EQ(r.fw(68), 3u);
         EXPECT_EQ(r.count(k0::F_060089BA), 0u) << "no pause at 0";
     }},
    {"20: an empty slot 8 is not waited for", 20,
     [](rig &r) {
         r.set32(52, 100);
         // Slot 8's pointer is cleared, which must not stall the fade.
         r.f.put32(k0::STORY_ACTORS + 32, 0);
     },
     20,
     [](rig &r) {
         EXPECT_EQ(r.shifts.size(), 2u);
         EXPECT_EQ(r.ev32(52), 99u);
     }},
    {"20: faded in: 64 frames", 20,
     [](rig &r) {
         r.set32(52, 1);
         r.f.put8(actor(8) + act::ACTION, 16);
     },
     21,
     [](rig &r) {
         EXPECT_EQ(r.levels, vector<uint32_t>{15});
         // The timer is reloaded for step 21 when the fade ends.
         EXPECT_EQ(r.ev32(52), 64u);
     }},
    {"21: counts", 21, [](rig &r) { r.set32(52, 2); }, 21, idle},
    {"21: messages 19 to 22, the slot-8 actor to slot 7's X", 21,
     [](rig &r) {
         r.set32(52, 1);
         r.f.put32(X(7), 0x02220000u);
     },
     22,
     [](rig &r) {
         EXPECT_EQ(r.messages(), (vector<uint32_t>{19, 20, 21, 22}));
         // The target is stored now, but the walk command waits for step 22 to see message 21 at
         // the head of the queue.
         EXPECT_EQ(gt_hex(r.param(8)), "02220000");
     }},
    {"22: message 21 at the head: the slot-8 actor walks", 22, [](rig &r) { r.head = 0x10015; }, 22,
     [](rig &r) {
         // The low halfword of 0x10015 is 21, the message that starts the walk; the step still
         // stays, because the queue is not empty.
         EXPECT_EQ(r.cmd(8), 2);
         // One read looks for message 21 and another tests for an empty queue.
         EXPECT_EQ(r.count(game::F_06064C34), 2u);
     }},
    {"22: another message waits", 22, [](rig &r) { r.head = 20; }, 22, [](rig &r) { EXPECT_EQ(r.cmd(8), 0); }},
    {"22: the slot-8 actor's 38, slot 7's 39", 22, [](rig &r) { r.set32(80 + 28, 0x55); }, 23,
     [](rig &r) {
         EXPECT_EQ(r.param(8), 16u);
         EXPECT_EQ(r.cmd(8), 38);
         EXPECT_EQ(r.param(7), 0u);
         EXPECT_EQ(r.cmd(7), 39);
         EXPECT_EQ(r.ev32(52), 64u);
     }},
    {"23: waits while slot 7 is there", 23,
     [](rig &r) {
         // Slot 7 has gone when its command step answers -1; 0 means that it is still there, even
         // with slot 8 done and the timer at 1.
         r.result[7] = 0;
         r.result[8] = 1;
         r.set32(52, 1);
     },
     23, [](rig &r) { EXPECT_EQ(r.ev32(52), 1u); }},
    {"23: waits for the slot-8 actor", 23,
     [](rig &r) {
         // Slot 7 has gone, but slot 8 still answers 0.
         r.result[7] = 0xFFFFFFFFu;
         r.set32(52, 1);
     },
     23, [](rig &r) { EXPECT_EQ(r.ev32(52), 1u); }},
    {"23: message 23, 112 frames", 23,
     [](rig &r) {
         r.result[7] = 0xFFFFFFFFu;
         r.result[8] = 1;
         r.set32(52, 1);
     },
     24,
     [](rig &r) {
         EXPECT_EQ(r.messages(), vector<uint32_t>{23});
         // These 112 frames are the music fade of step 24.
         EXPECT_EQ(r.ev32(52), 112u);
     }},
    {"24: waits on the queue", 24,
     [](rig &r) {
         r.head = 1;
         r.set32(52, 112);
     },
     24, idle},
    {"24: the level before the count", 24, [](rig &r) { r.set32(52, 112); }, 24,
     [](rig &r) {
         // 112 / 16 is 7, taken before the count as at step 7; 111 would give 6.
         EXPECT_EQ(r.levels, vector<uint32_t>{7});
         EXPECT_EQ(r.ev32(52), 111u);
     }},
    {"24: the pause, slot 0's 10, the current message 7", 24, [](rig &r) { r.set32(52, 1); }, 25,
     [](rig &r) {
         // Level 0, then the pause, then message 7: the track is silent before the message
         // replaces the current one.
         EXPECT_EQ(r.actions(), (vector<uint32_t>{k0::F_060086D4, k0::F_060089BA, game::F_06064BD6}));
         EXPECT_EQ(r.cmd(0), 10);
         const auto m = calls_to(r.f, game::F_06064BD6);
         EXPECT_EQ(m.at(0).r[4], 7u);
         EXPECT_EQ(m.at(0).r[5], 0u);
     }},
    {"25: waits for the current message", 25, [](rig &r) { r.current = 0x8007; }, 25, idle},
    {"25: track 12, the first closing message", 25, [](rig &r) { r.current = 0x10000; }, 26,
     [](rig &r) {
         // The current message was 0x10000, whose low halfword is zero and so counts as none;
         // 0x8007 in the row above still waits.
         const auto t = calls_to(r.f, k0::F_06008714);
         ASSERT_EQ(t.size(), 1u);
         EXPECT_EQ(t[0].r[4], 12u);
         EXPECT_EQ(t[0].r[5], 15u);
         // Message 24 belongs to route 30, the rig's default next byte.
         EXPECT_EQ(r.messages(), vector<uint32_t>{24});
     }},
    {"26: waits on the queue", 26, [](rig &r) { r.head = 1; }, 26, idle},
    {"26: the camera to slot 0's actor, 48 frames", 26,
     [](rig &r) {
         r.set32(56, 0x01000000u);
         r.f.put32(X(0), 0x01800000u);
     },
     27,
     [](rig &r) {
         // The old target is kept at +132, because step 28 needs both ends to frame them together.
         EXPECT_EQ(gt_hex(r.ev32(132)), "01000000");
         EXPECT_EQ(gt_hex(r.ev32(56)), "01800000");
         EXPECT_EQ(r.fw(144), actor(0));
         EXPECT_EQ(r.ev32(52), 48u);
     }},
    {"27: waits for the camera", 27,
     [](rig &r) {
         // With the camera off its target the timer may not count, even on its last frame.
         r.set32(56, 1);
         r.set32(52, 1);
     },
     27, [](rig &r) { EXPECT_EQ(r.ev32(52), 1u); }},
    {"27: counts", 27, [](rig &r) { r.set32(52, 2); }, 27, [](rig &r) { EXPECT_EQ(r.ev32(52), 1u); }},
    {"27: slot 0's 40", 27, [](rig &r) { r.set32(52, 1); }, 28, [](rig &r) { EXPECT_EQ(r.cmd(0), 40); }},
    {"28: waits for slot 0", 28, [](rig &r) { r.f.put32(FRAME + 116, 2); }, 28, idle},
    {"28: the cast's 41, the window over both targets", 28,
     [](rig &r) {
         // Slot 0's kept result must be 1; 2 in the row above waits.
         r.f.put32(FRAME + 116, 1);
         r.set32(56, 0x01000001u);
         r.set32(132, 0xFF000000u);
     },
     29,
     [](rig &r) {
         for (uint32_t s : {1u, 2u, C1}) EXPECT_EQ(r.cmd(s), 41) << s;
         EXPECT_EQ(r.messages(), vector<uint32_t>{25});
         // Half the difference, rounded toward zero: -0x02000001 / 2 is -0x01000000.
         EXPECT_EQ(gt_hex(r.ev32(76)), gt_hex((uint32_t)((-0x01000000 - 0x01000001) / 2)));
         // The centre is half the sum, 1 / 2, which is 0.
         EXPECT_EQ(gt_hex(r.ev32(56)), gt_hex((uint32_t)((-0x01000000 + 0x01000001) / 2)));
         EXPECT_EQ(gt_hex(r.ev32(60)), "00020000");
     }},
    {"29: waits on the queue", 29, [](rig &r) { r.head = 1; }, 29, [](rig &r) { EXPECT_EQ(r.ev32(52), 0u); }},
    {"29: waits for the camera", 29, [](rig &r) { r.set32(68, 1); }, 29,
     [](rig &r) { EXPECT_EQ(r.ev32(52), 0u); }},
    {"30: counts", 30, [](rig &r) { r.set32(52, 2); }, 30,
     [](rig &r) {
         idle(r);
         // The event byte keeps the rig's 8 until the timer runs out.
         EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 8u);
     }},
    {"30: the event ends, the slot-8 actor's panel and mark", 30,
     [](rig &r) {
         r.set32(52, 1);
         // With all bits set beforehand, 0xFFFC shows that the two low bits are cleared and the
         // rest kept.
         r.f.put16(TASK + 128, 0xFFFF);
     },
     31,
     [](rig &r) {
         EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
         EXPECT_EQ(r.actions(), (vector<uint32_t>{game::F_060625CC, game::F_06061B94}));
         EXPECT_EQ(gt_hex(calls_to(r.f, game::F_060625CC).at(0).r[4]), gt_hex(EV));
         EXPECT_EQ(gt_hex(calls_to(r.f, game::F_06061B94).at(0).r[4]), gt_hex(actor(8)));
         EXPECT_EQ(gt_hex(r.f.get16(TASK + 128)), "0000FFFC");
         EXPECT_EQ(r.f.get8(actor(8) + act::CAMERA_MARK), 1u);
         // The task pointer that the panel call returned is kept on the stack.
         EXPECT_EQ(r.fw(136), TASK);
     }},
    {"30: an empty slot 8: the event ends without its panel", 30,
     [](rig &r) {
         r.set32(52, 1);
         r.f.put32(k0::STORY_ACTORS + 32, 0);
     },
     31,
     [](rig &r) {
         EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 0u);
         EXPECT_EQ(r.actions(), (vector<uint32_t>{game::F_060625CC}));
         // The empty slot's zero pointer is what the frame keeps at +144, and the step tests it
         // before the panel and mark are touched.
         EXPECT_EQ(r.fw(144), 0u);
     }},
};

TEST(St082Ev8Steps, WaitOrActAndMoveOn) {
    for (const row &w : ROWS) {
        SCOPED_TRACE(w.name);
        // A new rig per row, so no timer, command or recorded call carries over.
        rig r;
        w.setup(r);
        // The step byte is stored here, after the setup, so a row chooses its step through `step`
        // alone.
        r.frame_at(w.step);
        EXPECT_EQ(r.step(), w.next);
        w.check(r);
    }
}

}  // namespace
