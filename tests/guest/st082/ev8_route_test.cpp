// The closing steps by the route byte, and the entries inside the script with their registers.
#include <gtest/gtest.h>

#include <vector>

#include "ev8_rig.h"

namespace {

using namespace ev8;
using std::vector;

// The three steps run in separate rigs, so none depends on what another left behind. The rig
// starts with event 8 and next byte 30, and a row replaces the next byte before its frame runs.
TEST(St082Ev8Route, ClosingMessagesAndFollowUp) {
    struct row {
        int8_t route;
        vector<uint32_t> first, second;
        uint8_t state, event, next;  // after step 29 (state 0: unchanged)
    };
    // Route 37 queues two messages at step 25 where the other handled routes queue one. Routes 33,
    // 0 and -30 match no case: the messages stay empty and step 29 is not left. -30 is stored as
    // 0xE2, so it also shows that the match is on the whole byte and not on its magnitude.
    const row rows[] = {
        {30, {24}, {25}, 3, 8, 30},  {31, {28}, {29}, 4, 8, 30},      {32, {31}, {32}, 5, 8, 30},
        {35, {34}, {35}, 0, 16, 29}, {37, {36, 37}, {38}, 0, 17, 29}, {33, {}, {}, 0, 8, 29},
        {0, {}, {}, 0, 8, 29},       {-30, {}, {}, 0, 8, 29},
    };
    for (const row &w : rows) {
        SCOPED_TRACE("route " + std::to_string(w.route));
        {
            rig r;
            r.f.put8(k0::STORY_NEXT, (uint8_t)w.route);
            r.frame_at(25);
            EXPECT_EQ(r.messages(), w.first);
            EXPECT_EQ(r.step(), 26);
        }
        {
            rig r;
            r.f.put8(k0::STORY_NEXT, (uint8_t)w.route);
            // Slot 0's kept result has to be put on the stack by hand: the pass is entered after
            // role 3's step, past the point where slot 0 is stepped, and step 28 waits until this
            // word is 1.
            r.f.put32(FRAME + 116, 1);
            r.frame_at(28);
            EXPECT_EQ(r.messages(), w.second);
            EXPECT_EQ(r.step(), 29);
        }
        {
            rig r;
            r.f.put8(k0::STORY_NEXT, (uint8_t)w.route);
            // No row expects state 6, so a byte that still holds 6 afterwards was not written.
            r.f.put8(EV + 10, 6);
            r.frame_at(29);
            EXPECT_EQ(r.ev32(52), 32u) << "set every frame";
            EXPECT_EQ(r.f.get8(EV + 10), w.state ? w.state : 6u);
            EXPECT_EQ(r.f.get8(k0::STORY_EVENT), w.event);
            // For routes 35 and 37 the step stays 29 because the framing callees are recorders
            // here and change nothing in the record.
            EXPECT_EQ(r.step(), w.next) << "the framing clears the step itself";
            const bool framed = w.event != 8;
            const vector<uint32_t> frame_calls = {game::F_060621BC, game::F_0606261A};
            EXPECT_EQ(r.actions(), framed ? frame_calls : vector<uint32_t>());
            if (framed) {
                EXPECT_EQ(gt_hex(calls_to(r.f, game::F_060621BC)[0].r[4]), gt_hex(EV));
                EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606261A)[0].r[4]), gt_hex(EV));
            }
        }
    }
}

// The entries inside the script, each with the registers the code before it leaves.
TEST(St082Ev8Entries, ContinueWithTheirRegisters) {
    {
        SCOPED_TRACE("06099EC8: the camera test of step 5, R0 = the record's offset");
        rig r;
        // The camera has arrived when the words at +56 and +68 agree. The second rig leaves +56 at
        // zero against 5, so it waits, and its step reads 0 because this entry skips the dispatch
        // and nothing stored one.
        r.set32(56, 5);
        r.set32(68, 5);
        r.f.c.r[0] = 148;
        r.run(st082::F_06099EC8);
        EXPECT_EQ(r.cmd(0), 1);
        EXPECT_EQ(r.messages(), (vector<uint32_t>{10, 11, 12}));
        EXPECT_EQ(r.step(), 6);
        rig w;
        w.set32(68, 5);
        w.f.c.r[0] = 148;
        w.run(st082::F_06099EC8);
        EXPECT_EQ(w.step(), 0);
        EXPECT_TRUE(w.messages().empty());
    }
    {
        SCOPED_TRACE("0609A488: slot 11's command R3");
        rig r;
        // An arbitrary value that shows the command comes from the register and not from a
        // constant in the code.
        r.f.c.r[3] = 0x5D;
        r.run(st082::F_0609A488);
        EXPECT_EQ(r.cmd(11), 0x5D);
        EXPECT_EQ(r.step(), 13);
    }
    {
        SCOPED_TRACE("0609A860: the value R9 through R2, R1 + 13, R1 + 14, R0 + R8 and R10");
        rig r;
        r.set32(44, 1);
        // Commands lie at EV + 12 + slot. R1 + 13 is thus slot 2, R1 + 14 slot 3, and R0 + R8 = EV
        // + 19 slot 7. R2 and R10 point at slots 20 and 22, which the script's own step does not
        // use, so a store through the wrong register shows. Slot 1 has no register here and must
        // stay 0.
        r.f.c.r[9] = 0x25;
        r.f.c.r[2] = EV + 12 + 20;
        r.f.c.r[1] = EV + 1;  // the cast's bytes +1 and +2 from R1
        r.f.c.r[0] = EV + 2;
        r.f.c.r[8] = 17;
        r.f.c.r[10] = EV + 12 + 22;
        r.f.c.r[3] = FRAME + 148;
        r.run(st082::F_0609A860);
        for (uint32_t s : {20u, 2u, 3u, 7u, 22u}) EXPECT_EQ(r.cmd(s), 0x25) << s;
        EXPECT_EQ(r.cmd(1), 0);
        for (uint32_t s = 9; s <= 12; ++s) {
            EXPECT_EQ(r.param(s), 4u);
            EXPECT_EQ(r.cmd(s), 45);
        }
        EXPECT_EQ(r.ev32(48), 112u);
        EXPECT_EQ(r.ev32(44), 0u);
        EXPECT_EQ(r.ev32(52), 255u);
        EXPECT_EQ(r.step(), 20);
        EXPECT_EQ(r.count(k0::F_06010E68), 0u) << "the picture is off in this frame already";
    }
    {
        SCOPED_TRACE("0609AC00: the camera to the actor at [R15 + 144]");
        rig r;
        r.set32(56, 0x100);
        r.f.put32(actor(9) + act::X, 0x00990000u);
        // Slot 9's actor, not the slot 0 actor that step 26 would pick, proves that the pointer is
        // read from the stack.
        r.f.put32(FRAME + 144, actor(9));
        r.run(st082::F_0609AC00);
        EXPECT_EQ(r.ev32(132), 0x100u);
        EXPECT_EQ(gt_hex(r.ev32(56)), "00990000");
        EXPECT_EQ(r.ev32(52), 48u);
        EXPECT_EQ(r.step(), 27);
    }
    {
        SCOPED_TRACE("0609AD0C: the centre halfway, R3 = the record");
        rig r;
        // The sum 3 + 0 halves to 1, the fraction dropped.
        r.set32(56, 0x00000003u);
        r.set32(132, 0x00000000u);
        r.f.c.r[3] = EV;
        r.run(st082::F_0609AD0C);
        EXPECT_EQ(r.ev32(56), 1u);
        EXPECT_EQ(gt_hex(r.ev32(60)), "00020000");
        EXPECT_EQ(r.step(), 29);
    }
    {
        SCOPED_TRACE("0609AD60: the timer R2, the follow-up on the record R3");
        rig r;
        r.f.c.r[2] = 77;
        r.f.c.r[3] = EV;
        r.run(st082::F_0609AD60);
        EXPECT_EQ(r.ev32(52), 77u);
        EXPECT_EQ(r.f.get8(EV + 10), 3u);
        EXPECT_EQ(r.step(), 30);
    }
    {
        SCOPED_TRACE("0609ADA6: the step R0 into the record R2");
        rig r;
        // The step is stored as a byte, so 0x1E5 leaves 0xE5 and the neighbouring bytes keep their
        // values.
        r.f.c.r[0] = 0x1E5;
        r.f.c.r[2] = EV;
        r.run(st082::F_0609ADA6);
        EXPECT_EQ(r.step(), 0xE5);
        r.f.expect_ram_only({{EV + 11, EV + 12}});
    }
    {
        SCOPED_TRACE("0609AE5C: the tail alone");
        rig r;
        // The overlay flag is zero in a new rig, so no picture is drawn and no memory changes.
        r.run(st082::F_0609AE5C);
        r.f.expect_ram_only({});
        EXPECT_EQ(r.order, vector<uint32_t>{});
    }
}

}  // namespace
