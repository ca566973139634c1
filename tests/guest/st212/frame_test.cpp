// The stage's frame routine: the lightning's seven groups by the frame counter, the opening's first
// frame, the eleven scene steps while the scripted scene runs, and the scene script's cases read from
// the module's table at run time.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the stage's frame routine against a hand-made scene block T, two actor records and stubbed
// callees, then reads back what it stored and which calls it made. The rig's defaults leave just
// the lightning and the scene steps active, with the opening done and the script ended, so each
// test switches on the one part it needs. Script cases are chosen by writing an offset into the
// module's table before the run. The last tests enter the routine in its middle with its stack
// frame built by hand.
constexpr uint32_t T = 0x060C3000u, EFFECT = 0x060C3400u, PLAYER = 0x060C1000u, P8 = 0x060C1200u;
// Byte offsets into a colour table of 2-byte entries, so group k is at the offset plus 2 * k. The
// seven groups take entries 248 to 254, 760 to 766 and 902 to 908.
constexpr uint32_t ENTRY_A = 0x1F0, ENTRY_B = 0x5F0, ENTRY_C = 0x70C;

// The stub for the scene step captures this, so a rig must stay where it was built; a copy would
// go on reading the first one's results.
struct frame_rig {
    guest_fixture f{&st212_module};
    int32_t results[12] = {};  // the scene step's answer by slot
    frame_rig() {
        f.fill(T, T + 200, 0);
        f.put8(T + 10, 1);   // opened
        // 15 is past the script's states, so no case runs unless a test calls script().
        f.put8(T + 11, 15);  // the script ended
        f.put8(k0::STORY_END, 0);
        f.put8(k0::STORY_EVENT, 1);
        // The filler tells a colour never written (0xEEEE) from one written as 0, which is what a
        // group that is not flashing gets.
        f.fill(k0::COLOURS, k0::COLOURS + 4096, 0xEE);
        f.fill(k0::COLOURS_BASE, k0::COLOURS_BASE + 4096, 0xEE);
        // Just the low half of each word should reach the colour tables: 0xABCD0103 gives 0x0103.
        // The 0xABCD in the high half would show up if the wrong half were stored.
        for (uint32_t k = 0; k < 7; k++) {
            f.put32(st212::FLASHES + 4 * k, 0xABCD0100u + k);
            f.put32(st212::FLASHES + 0x20 + 4 * k, 0xABCD0200u + k);
        }
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.fill(EFFECT, EFFECT + 16, 0);
        // A nonzero word here stands for a ramp still running; cases 856 and 888 wait until it is
        // 0.
        f.put16(EFFECT + 12, 5);
        for (uint32_t i = 0; i < 5; i++) f.put32(game::FIXED_SLOTS + 4 * i, 1 + i);
        f.fill(PLAYER, PLAYER + 440, 0);
        // Filled with 0xEE so that the zeros a spawn order needs must really be written.
        f.fill(game::SPAWN, game::SPAWN + 24, 0xEE);
        f.fill(P8, P8 + 440, 0);
        f.put32(k0::STORY_ACTORS, PLAYER);
        // The table holds 4-byte pointers, so offset 32 is the actor of slot 8.
        f.put32(k0::STORY_ACTORS + 32, P8);
        // The remainder is really computed, since the flashing depends on it: the dividend comes
        // in R1, the divisor in R0, and the result goes back in R0.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        // The answer is looked up at the time of the call, so a test may set results after
        // building the rig. A slot number past the array falls back to entry 0 and cannot read
        // outside it.
        f.stub(st212::F_06099B0C,
               [this](sh2_ctx &c) { c.r[0] = (uint32_t)results[c.r[4] < 12 ? c.r[4] : 0]; });
        for (uint32_t a :
             {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_06064B84, game::F_06064BD6,
              game::F_06063760, game::F_06063796, game::F_060635E0, game::F_06062452})
            f.stub(a);
        f.c.r[4] = T;
    }
    // Makes the given state current and points its halfword of the table at the chosen case:
    // script(3, 100) stores 100 at SCRIPT_TABLE + 6. The table is read during the run, so this has
    // to come first.
    void script(uint8_t state, int16_t value) {
        f.put8(T + 11, state);
        f.put16(st212::SCRIPT_TABLE + 2 * state, (uint16_t)value);
    }
    void run() {
        f.run(0x06099458);
        // R8 to R15 belong to the caller in the SH calling convention, so the routine must give
        // them back unchanged whichever path it took.
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(f.entry.r[15]));
        for (int r = 8; r <= 14; r++) EXPECT_EQ(gt_hex(f.c.r[r]), gt_hex(f.entry.r[r])) << "R" << r;
    }
    // Keeps the order of the calls, so entry 0 is the earliest. Check the size before indexing, as
    // a routine never called gives an empty list.
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &r : f.calls)
            if (r.addr == a) v.push_back(r);
        return v;
    }
    // Group k's three entries in both tables: A and C the first colour, B the second.
    void expect_group(uint32_t k, bool flash) {
        // A quiet group is written as 0, not left alone. Group 3 flashing gives 0x0103 at 0x1F6
        // and 0x712 and 0x0203 at 0x5F6, the same in both tables.
        const uint16_t a = flash ? 0x0100 + k : 0, b = flash ? 0x0200 + k : 0;
        for (uint32_t t : {k0::COLOURS_BASE, k0::COLOURS}) {
            EXPECT_EQ(f.get16(t + ENTRY_A + 2 * k), a) << "group " << k;
            EXPECT_EQ(f.get16(t + ENTRY_B + 2 * k), b) << "group " << k;
            EXPECT_EQ(f.get16(t + ENTRY_C + 2 * k), a) << "group " << k;
        }
    }
};

TEST(St212FrameLightning, GroupsByTheFrameCounter) {
    struct row {
        uint32_t counter;
        uint8_t flashing;  // bit k: group k flashes
    };
    // Counters 0, 1, 4 and 5 light all seven groups and 2, 3 and 6 light none, so a flash is two
    // frames on, two off and two on. The larger counters separate the groups, whose cycles differ:
    // 354600 gives 0x43, bits 0, 1 and 6, and 200 lights group 0 alone.
    const row rows[] = {{0, 0x7F}, {1, 0x7F}, {4, 0x7F},   {5, 0x7F},      {2, 0},
                        {3, 0},    {6, 0},    {200, 0x01}, {354600, 0x43}, {205, 0x01}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.counter);
        frame_rig r;
        r.f.put32(k0::STORY_FRAMES, w.counter);
        r.run();
        for (uint32_t k = 0; k < 7; k++) r.expect_group(k, (w.flashing >> k) & 1);
        // The remainder is taken once for each group, flashing or not.
        EXPECT_EQ(r.calls_to(k0::F_0601B7A4).size(), 7u);
    }
}

TEST(St212FrameLightning, SwitchedOffWritesNothing) {
    frame_rig r;
    r.f.put8(k0::STORY_END, 0xFE);
    r.run();
    EXPECT_EQ(r.f.get16(k0::COLOURS + ENTRY_A), 0xEEEEu);
    // Offset 12 is group 6, so the two checks cover the first group in one table and the last
    // group in the other.
    EXPECT_EQ(r.f.get16(k0::COLOURS_BASE + ENTRY_C + 12), 0xEEEEu);
    EXPECT_TRUE(r.calls_to(k0::F_0601B7A4).empty());
}

// The first frame: the hold byte, the scene records' reset, the camera window, then the steps.
TEST(St212Frame, OpeningFirstFrame) {
    frame_rig r;
    r.f.put8(T + 10, 0);
    r.f.put8(k0::STORY_EVENT, 0);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(r.f.get8(T + 10), 1u);
    // The centre starts at 768.0 in 16.16 fixed point.
    EXPECT_EQ(gt_hex(r.f.get32(T + 56)), "03000000");
    EXPECT_EQ(r.f.get32(T + 76), 0u);
    for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0}) {
        ASSERT_EQ(r.calls_to(a).size(), 1u);
        EXPECT_EQ(gt_hex(r.calls_to(a)[0].r[4]), gt_hex(T));
    }
    // The hold byte was 0 when the frame began, so the opening must set it before the steps test
    // it, or the first frame would go without them.
    EXPECT_EQ(r.calls_to(st212::F_06099B0C).size(), 11u) << "the hold byte is 1 now";
}

// The scene steps only while the hold byte is 1: the player, the five companions, then 7, 8, 9, 11, 10.
TEST(St212Frame, SceneStepsWhileTheSceneHolds) {
    // 2 is tried as well as 0 because the steps ask for exactly 1, not just a nonzero byte.
    for (uint8_t hold : {0, 2}) {
        frame_rig r;
        r.f.put8(k0::STORY_EVENT, hold);
        r.run();
        EXPECT_TRUE(r.calls_to(st212::F_06099B0C).empty()) << (int)hold;
    }
    frame_rig r;
    r.run();
    const auto steps = r.calls_to(st212::F_06099B0C);
    // Slot 6 is never stepped, and 11 comes before 10. The order is part of what is checked, as a
    // step can depend on what an earlier one did.
    const uint32_t slots[11] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 10};
    // Slots 0 to 5 are passed their own number in R6, the others 255.
    const uint32_t index[11] = {0, 1, 2, 3, 4, 5, 255, 255, 255, 255, 255};
    ASSERT_EQ(steps.size(), 11u);
    for (int i = 0; i < 11; i++) {
        EXPECT_EQ(steps[i].r[4], slots[i]) << i;
        EXPECT_EQ(gt_hex(steps[i].r[5]), gt_hex(T)) << i;
        EXPECT_EQ(steps[i].r[6], index[i]) << i;
    }
}

// The script: a state past the table (15, or a negative byte) runs no case.
TEST(St212FrameScript, EndedOrNegativeStateRunsNothing) {
    // 0x80 and 0xFF are -128 and -1 as signed bytes, so the lower bound is tested along with the
    // upper one.
    for (uint8_t q : {15, 0x80, 0xFF}) {
        frame_rig r;
        r.f.put8(T + 11, q);
        // Offset 30 is the halfword state 15 would read. A valid case is put there, so a missing
        // bound check would run case 88 and change the state to 1.
        r.f.put16(st212::SCRIPT_TABLE + 30, 88);
        r.run();
        EXPECT_EQ(r.f.get8(T + 11), q);
        EXPECT_EQ(r.f.calls.size(), 7u + 11u) << "the lightning and the steps only";
    }
}

// Each case: its condition, what it orders and its next state.
TEST(St212FrameScript, Cases) {
    struct row {
        const char *name;
        int16_t value;
        // given changes the rig after the common defaults and before the run, and check reads it
        // afterwards; either may be null.
        std::function<void(frame_rig &)> given;
        uint8_t next;  // the script state afterwards
        std::function<void(frame_rig &)> check;
    };
    const auto spawns = [](frame_rig &r) { return r.calls_to(game::F_060620F6); };
    const auto messages = [](frame_rig &r) {
        std::vector<uint32_t> v;
        for (const call_rec &c : r.calls_to(game::F_06064B84)) v.push_back(c.r[4]);
        return v;
    };
    // What the checks show of the block: the script state is at T + 11, the order byte of slot s
    // at T + 12 + s, that order's value at T + 80 + 4 * s, the countdown at T + 52 and the centre
    // at T + 56. A next state of 0 means that the case is still waiting.
    const row rows[] = {
        {"88: three spawns of kind 25, the walk-in", 88, nullptr, 1,
         [&](frame_rig &r) {
             const auto s = spawns(r);
             ASSERT_EQ(s.size(), 3u);
             for (int i = 0; i < 3; i++) {
                 EXPECT_EQ(s[i].r[4], 25u);
                 // The three spawns go to slots 9, 10 and 11, all at X 1408.0.
                 EXPECT_EQ(s[i].r[5], 9u + i);
                 EXPECT_EQ(gt_hex(s[i].r[6]), "05800000");
                 EXPECT_EQ(s[i].r[7], 0u);
             }
             EXPECT_EQ(r.f.get8(game::SPAWN + 1), 0u);
             EXPECT_EQ(r.f.get8(game::SPAWN + 6), 30u);
             EXPECT_EQ(r.f.get16(game::SPAWN + 8), 0u);
             for (uint32_t s2 : {0u, 1u, 2u, 9u, 10u, 11u}) EXPECT_EQ(r.f.get8(T + 12 + s2), 6u) << s2;
         }},
        {"160: the centre follows the player below the threshold", 160,
         [](frame_rig &r) {
             // The centre aims 128.0 ahead of the player: 0x01900000 + 0x00800000 is 0x02100000,
             // past the present 0x02000000, so it moves.
             r.f.put32(T + 56, 0x02000000);
             r.f.put32(PLAYER + act::X, 0x01900000);
         },
         0, [](frame_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(T + 56)), "02100000"); }},
        {"160: a player walking back leaves the centre", 160,
         [](frame_rig &r) {
             // One unit further back than needed: 0x017F0000 + 0x00800000 is 0x01FF0000, below the
             // present centre, which only moves forward here.
             r.f.put32(T + 56, 0x02000000);
             r.f.put32(PLAYER + act::X, 0x017F0000);
         },
         0, [](frame_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(T + 56)), "02000000"); }},
        {"160: at 0x03C00000 the three start", 160,
         [](frame_rig &r) {
             // 0x03400000 + 0x00800000 is exactly 0x03C00000, so reaching the threshold is enough.
             // The centre then goes to 0x04800000 rather than to the sum.
             r.f.put32(T + 56, 0x02000000);
             r.f.put32(PLAYER + act::X, 0x03400000);
         },
         2,
         [](frame_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(T + 56)), "04800000");
             // These are the values for slots 9, 10 and 11, in that order.
             EXPECT_EQ(r.f.get32(T + 80 + 36), 36u);
             EXPECT_EQ(r.f.get32(T + 80 + 40), 64u);
             EXPECT_EQ(r.f.get32(T + 80 + 44), 24u);
             EXPECT_EQ(r.f.get8(T + 12 + 9), 8u);
         }},
        {"242: waits while slot 10 lives", 242, [](frame_rig &r) { r.results[10] = 1; }, 0,
         [&](frame_rig &r) { EXPECT_TRUE(spawns(r).empty()); }},
        {"242: slot 10 empty: kind 52 in slot 7", 242,
         [](frame_rig &r) {
             // A step answer of -1 means that the slot is empty, while 1 in the row above means
             // that its actor lives.
             r.results[10] = -1;
             r.f.put32(T + 56, 0x03000000);
         },
         3,
         [&](frame_rig &r) {
             ASSERT_EQ(spawns(r).size(), 1u);
             EXPECT_EQ(spawns(r)[0].r[4], 52u);
             EXPECT_EQ(spawns(r)[0].r[5], 7u);
             EXPECT_EQ(r.f.get8(game::SPAWN + 6), 50u);
             EXPECT_EQ(r.f.get8(T + 12 + 7), 6u);
             EXPECT_EQ(gt_hex(r.f.get32(T + 56)), "03800000");
             EXPECT_EQ(gt_hex(r.f.get32(T + 60)), "00020000");
         }},
        {"298: the story flag set: message 1", 298,
         [](frame_rig &r) { r.f.stub_ret(game::F_06062428, 0x40); }, 4,
         [&](frame_rig &r) {
             // The flag routine answers 0x40 here, so a nonzero result counts as set and is not
             // compared with 1.
             EXPECT_EQ(messages(r), std::vector<uint32_t>{1});
             EXPECT_EQ(gt_hex(r.calls_to(game::F_06062428)[0].r[4]), "00040006");
             EXPECT_EQ(r.f.get8(T + 12), 1u);
         }},
        {"298: the story flag clear: message 2", 298, [](frame_rig &r) { r.f.stub_ret(game::F_06062428, 0); },
         4, [&](frame_rig &r) { EXPECT_EQ(messages(r), std::vector<uint32_t>{2}); }},
        {"354: a queued message waits", 354, [](frame_rig &r) { r.f.stub_ret(game::F_06064C34, 3); }, 0,
         [&](frame_rig &r) { EXPECT_TRUE(r.calls_to(game::F_06064BD6).empty()); }},
        {"354: the queue empty: the choice", 354, [](frame_rig &r) { r.f.stub_ret(game::F_06064C34, 0); }, 5,
         [&](frame_rig &r) {
             ASSERT_EQ(r.calls_to(game::F_06064BD6).size(), 1u);
             EXPECT_EQ(r.calls_to(game::F_06064BD6)[0].r[4], 16u);
             EXPECT_EQ(r.calls_to(game::F_06064BD6)[0].r[5], 24u);
         }},
        {"426: answer 37: message 3 and kind 10 in slot 8, facing left", 426,
         [](frame_rig &r) {
             // The common default of 1 keeps this case waiting; 0 lets it go on to read the answer
             // byte.
             r.f.stub_ret(game::F_06064C3E, 0);
             r.f.put8(k0::STORY_NEXT, 0x37);
             r.f.put32(T + 56, 0x01000000);
             // The spawn returns the new actor's record, and the facing has to be stored through
             // that pointer.
             r.f.stub(game::F_060620F6, [](sh2_ctx &c) { c.r[0] = P8; });
         },
         6,
         [&](frame_rig &r) {
             EXPECT_EQ(messages(r), std::vector<uint32_t>{3});
             ASSERT_EQ(spawns(r).size(), 1u);
             EXPECT_EQ(spawns(r)[0].r[4], 10u);
             EXPECT_EQ(spawns(r)[0].r[5], 8u);
             EXPECT_EQ(gt_hex(spawns(r)[0].r[6]), "03500000");
             EXPECT_EQ(r.f.get8(game::SPAWN + 6), 1u);
             EXPECT_EQ(r.f.get8(P8 + act::FACING), 1u);
         }},
        {"426: answer 37 with no actor free: nothing stored at 0xBB", 426,
         [](frame_rig &r) {
             r.f.stub_ret(game::F_06064C3E, 0);
             r.f.put8(k0::STORY_NEXT, 0x37);
             // A spawn answering 0 has no record to store through; the facing's offset alone would
             // be the address. The script goes on to state 6 all the same.
             r.f.stub_ret(game::F_060620F6, 0);
         },
         6, nullptr},
        {"426: answer 39: message 6", 426,
         [](frame_rig &r) {
             r.f.stub_ret(game::F_06064C3E, 0);
             r.f.put8(k0::STORY_NEXT, 0x39);
         },
         11, [&](frame_rig &r) { EXPECT_EQ(messages(r), std::vector<uint32_t>{6}); }},
        {"426: answer 3B: message 7", 426,
         [](frame_rig &r) {
             r.f.stub_ret(game::F_06064C3E, 0);
             r.f.put8(k0::STORY_NEXT, 0x3B);
         },
         12, [&](frame_rig &r) { EXPECT_EQ(messages(r), std::vector<uint32_t>{7}); }},
        {"426: answers 38 and 3A keep waiting", 426,
         [](frame_rig &r) {
             r.f.stub_ret(game::F_06064C3E, 0);
             r.f.put8(k0::STORY_NEXT, 0x38);
         },
         0, [&](frame_rig &r) { EXPECT_TRUE(messages(r).empty()); }},
        {"520: the queue empty: slots 8 and 7 ordered", 520,
         [](frame_rig &r) { r.f.stub_ret(game::F_06064C34, 0); }, 7,
         [](frame_rig &r) {
             // Both orders are given in one frame, slot 8 with value 64 and slot 7 with 112, and
             // the countdown is loaded with 16 for the case that follows.
             EXPECT_EQ(r.f.get32(T + 80 + 32), 64u);
             EXPECT_EQ(r.f.get8(T + 12 + 8), 9u);
             EXPECT_EQ(r.f.get32(T + 80 + 28), 112u);
             EXPECT_EQ(r.f.get8(T + 12 + 7), 11u);
             EXPECT_EQ(r.f.get32(T + 52), 16u);
         }},
        {"568: counts only while slot 8 answers 1 in action 16", 568,
         [](frame_rig &r) {
             // Slot 8 answers 1 but its action is 15, one short of 16, so the countdown must hold.
             // At 1, a single wrong step would run it out and change the state too.
             r.results[8] = 1;
             r.f.put8(P8 + act::ACTION, 15);
             r.f.put32(T + 52, 1);
         },
         0, [](frame_rig &r) { EXPECT_EQ(r.f.get32(T + 52), 1u); }},
        {"568: the count out: slot 8 to the right limit", 568,
         [](frame_rig &r) {
             // Both conditions hold and the countdown goes from 1 to 0, so the case finishes in
             // this frame. It sends slot 8 to the camera's right limit and loads the countdown
             // again.
             r.results[8] = 1;
             r.f.put8(P8 + act::ACTION, 16);
             r.f.put32(T + 52, 1);
             r.f.put32(game::CAMERA + cam::LIMIT_R, 0x07000000);
         },
         8,
         [](frame_rig &r) {
             EXPECT_EQ(r.f.get32(T + 80 + 28), 1u);
             EXPECT_EQ(gt_hex(r.f.get32(T + 80 + 32)), "07000000");
             EXPECT_EQ(r.f.get8(T + 12 + 8), 2u);
             EXPECT_EQ(r.f.get32(T + 52), 16u);
         }},
        {"632: still counting", 632, [](frame_rig &r) { r.f.put32(T + 52, 2); }, 0,
         [](frame_rig &r) { EXPECT_EQ(r.f.get32(T + 52), 1u); }},
        {"632: the count out", 632, [](frame_rig &r) { r.f.put32(T + 52, 1); }, 9,
         [](frame_rig &r) {
             EXPECT_EQ(r.f.get8(T + 12 + 8), 10u);
             EXPECT_EQ(r.f.get32(T + 52), 128u);
         }},
        {"660: slot 7 still there", 660,
         [](frame_rig &r) {
             // Slot 7 alone blocks here: the action is 16 and the countdown is one step from its
             // end, yet neither the countdown nor the state moves.
             r.results[7] = 1;
             r.f.put8(P8 + act::ACTION, 16);
             r.f.put32(T + 52, 1);
         },
         0, [](frame_rig &r) { EXPECT_EQ(r.f.get32(T + 52), 1u); }},
        {"660: slot 7 gone, the count out: slot 8 to the left limit", 660,
         [](frame_rig &r) {
             // The same set-up with slot 7 empty lets the countdown finish, and slot 8 is sent to
             // the left limit.
             r.results[7] = -1;
             r.f.put8(P8 + act::ACTION, 16);
             r.f.put32(T + 52, 1);
             r.f.put32(game::CAMERA + cam::LIMIT_L, 0x00400000);
         },
         10,
         [](frame_rig &r) {
             EXPECT_EQ(gt_hex(r.f.get32(T + 80 + 32)), "00400000");
             EXPECT_EQ(r.f.get8(T + 12 + 8), 2u);
             EXPECT_EQ(r.f.get32(T + 52), 128u);
         }},
        {"754: messages 4 and 5", 754,
         [](frame_rig &r) {
             r.f.put8(P8 + act::ACTION, 16);
             r.f.put32(T + 52, 1);
         },
         12,
         [&](frame_rig &r) {
             // Both messages are queued in the same frame, 4 before 5.
             EXPECT_EQ(messages(r), (std::vector<uint32_t>{4, 5}));
             EXPECT_EQ(r.f.get8(T + 12 + 8), 4u);
         }},
        {"794: the flash and the story flag", 794, [](frame_rig &r) { r.f.stub_ret(game::F_06064C34, 0); },
         13,
         [&](frame_rig &r) {
             EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
             ASSERT_EQ(r.calls_to(game::F_06063760).size(), 1u);
             EXPECT_EQ(r.calls_to(game::F_06063760)[0].r[6], 0x82u);
             ASSERT_EQ(r.calls_to(game::F_06063796).size(), 1u);
             // 60 here against 15 in case 856, which starts its own ramp once this one is over.
             EXPECT_EQ(r.calls_to(game::F_06063796)[0].r[5], 60u);
             EXPECT_EQ(gt_hex(r.calls_to(game::F_060635E0)[0].r[6]), gt_hex(k0::COLOUR_OFFSET_BASE));
             EXPECT_EQ(gt_hex(r.calls_to(game::F_06062452)[0].r[4]), "00030000");
         }},
        {"856: the first ramp still running", 856, nullptr, 0,
         [&](frame_rig &r) { EXPECT_TRUE(r.calls_to(game::F_06063760).empty()); }},
        {"856: the first ramp over", 856, [](frame_rig &r) { r.f.put16(EFFECT + 12, 0); }, 14,
         [&](frame_rig &r) {
             ASSERT_EQ(r.calls_to(game::F_06063796).size(), 1u);
             EXPECT_EQ(r.calls_to(game::F_06063796)[0].r[5], 15u);
             EXPECT_EQ(r.calls_to(game::F_06063760)[0].r[6], 0xFFu);
         }},
        {"888: the first ramp still running", 888, [](frame_rig &r) { r.f.put8(k0::STORY_END, 1); }, 0,
         [](frame_rig &r) {
             // While the ramp runs, the case must touch neither the colours nor the switch byte.
             EXPECT_EQ(r.f.get16(k0::COLOURS), 0xEEEEu);
             EXPECT_EQ(r.f.get8(k0::STORY_END), 1u);
         }},
        {"888: the grey, the lightning off", 888,
         [](frame_rig &r) {
             r.f.put16(EFFECT + 12, 0);
             r.f.put8(k0::STORY_END, 1);
         },
         15,
         [](frame_rig &r) {
             EXPECT_EQ(r.f.get16(k0::COLOURS), 0x5210u);
             // 4094 is the last 2-byte entry of the 4096-byte table. With the first entry and the
             // base table just past it, this pins both ends of the fill.
             EXPECT_EQ(r.f.get16(k0::COLOURS + 4094), 0x5210u);
             EXPECT_EQ(r.f.get16(k0::COLOURS_BASE), 0xEEEEu) << "the base table (just past) stays";
             // 0xFE is the value that keeps the lightning from writing, so later frames leave the
             // grey alone.
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFEu);
             EXPECT_EQ(r.f.get8(T + 12 + 1), 5u);
             EXPECT_EQ(r.f.get8(T + 12 + 2), 5u);
         }},
        {"962: the queue empty: the lightning off", 962,
         [](frame_rig &r) { r.f.stub_ret(game::F_06064C34, 0); }, 15,
         [](frame_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_rig r;
        // Every case runs from state 0, whatever state it has in the real script. The cases store
        // their next state outright, so 754 gives 12 even from here.
        r.script(0, w.value);
        // The defaults make the cases wait or fail: a message queued, the choice still open, no
        // actor free and the story flag clear. They must come before given, which replaces the
        // ones its row needs.
        r.f.stub_ret(game::F_06064C34, 1);
        r.f.stub_ret(game::F_06064C3E, 1);
        r.f.stub_ret(game::F_060620F6, 0);
        r.f.stub_ret(game::F_06062428, 0);
        if (w.given) w.given(r);
        r.run();
        EXPECT_EQ(r.f.get8(T + 11), w.next);
        if (w.check) w.check(r);
    }
}

// The routine entered inside: the lightning from group 0, groups 1 and 5 flashing whatever the counter,
// case 242 from its spawn and case 88 from its third, each with the frame and its locals in place.
TEST(St212Frame, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t flashing;  // the groups flashing at counter 2 (none by the counter)
        size_t remainders, spawns;
    };
    // An entry past a group's counter test leaves only the remainders of the later groups: five
    // from 0x060994C4 and one from 0x0609956C. The two script entries lie past the lightning and
    // take none.
    const row rows[] = {
        {"from group 0", 0x0609948E, 0, 7, 0},          {"group 1 flashing", 0x060994C4, 0x02, 5, 0},
        {"group 5 flashing", 0x0609956C, 0x20, 1, 0},   {"case 242's spawn", 0x060997F2, 0, 0, 1},
        {"case 88's third spawn", 0x06099770, 0, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        frame_rig r;
        // At counter 2 no group flashes by itself, so a lit one can come only from the point of
        // entry.
        r.f.put32(k0::STORY_FRAMES, 2);
        r.f.stub(game::F_060620F6);
        // The saves in push order, R14 first, then R13 down to R8, with the return address last so
        // that it is popped first.
        const uint32_t words[8] = {0x0600E000u, 13, 12, 11, 10, 9, 8, 0x06004440u};
        for (uint32_t x : words) r.f.push_arg(x);
        for (int i = 0; i < 5; i++) r.f.push_arg(0xFFFFFFFFu);  // the locals: slot 10 empty
        // Constants and pointers that the routine loads before these points and goes on using.
        // Entering inside skips the loads, so they are given here.
        r.f.c.r[11] = 1, r.f.c.r[12] = 0, r.f.c.r[13] = k0::COLOURS, r.f.c.r[14] = T;
        r.f.c.r[10] = game::SPAWN, r.f.c.r[9] = game::F_06064B84;
        EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), "06004440");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0600E000");
        // The exit has to drop the five local words and then pop the eight saves for the stack to
        // end at its top.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(r.calls_to(k0::F_0601B7A4).size(), w.remainders);
        if (w.remainders) {
            const uint32_t first = 7 - (uint32_t)w.remainders;
            for (uint32_t k = first; k < 7; k++) r.expect_group(k, (w.flashing >> k) & 1);
            if (first) {
                EXPECT_EQ(r.f.get16(k0::COLOURS + ENTRY_A), 0xEEEEu) << "group 0 not written";
            }
        }
        const auto spawns = r.calls_to(game::F_060620F6);
        ASSERT_EQ(spawns.size(), w.spawns);
        if (w.entry == 0x060997F2) {
            EXPECT_EQ(spawns[0].r[4], 52u);
            EXPECT_EQ(spawns[0].r[5], 7u);
            EXPECT_EQ(gt_hex(spawns[0].r[6]), "03000000");
            EXPECT_EQ(spawns[0].r[7], 0u);
            EXPECT_EQ(r.f.get8(T + 12 + 7), 6u);
            EXPECT_EQ(gt_hex(r.f.get32(T + 60)), "00020000");
            // The rig left the state at 15, so 3 shows that the case stores a fixed number rather
            // than adding to the old one.
            EXPECT_EQ(r.f.get8(T + 11), 3u);
        }
        if (w.entry == 0x06099770) {
            // The third spawn's entry skips the ones for slots 9 and 10, so slot 11 is the only
            // one ordered.
            EXPECT_EQ(spawns[0].r[5], 11u);
            EXPECT_EQ(r.f.get8(T + 12 + 0), 6u);
            EXPECT_EQ(r.f.get8(T + 11), 1u);
        }
    }
}

// 060994FE, group 2 among its stores: its colours from the counter again (no remainder call for it),
// all six of its stores, then groups 3 to 6; groups 0 and 1 not written.
TEST(St212Frame, GroupTwoFromItsStores) {
    // At 530 group 2 is the only one of groups 2 to 6 to flash, and at 2 none does, so the pair
    // shows that its colours come from the counter and not from the registers at entry.
    for (const uint32_t counter : {530u, 2u}) {
        SCOPED_TRACE(counter);
        frame_rig r;
        r.f.put32(k0::STORY_FRAMES, counter);
        const uint32_t words[8] = {0x0600E000u, 13, 12, 11, 10, 9, 8, 0x06004440u};
        for (uint32_t x : words) r.f.push_arg(x);
        for (int i = 0; i < 5; i++) r.f.push_arg(0xFFFFFFFFu);
        r.f.c.r[11] = 1, r.f.c.r[12] = 0, r.f.c.r[13] = k0::COLOURS, r.f.c.r[14] = T;
        // 0xFFFA is 16 bits with bits 0 and 2 clear. ANDed with it, 0, 1, 4 and 5 give zero while
        // 2, 3 and 6 do not, the same split as in the counter test above.
        r.f.c.r[7] = k0::STORY_FRAMES, r.f.c.r[6] = 0xFFFA, r.f.c.r[4] = r.f.c.r[5] = st212::FLASHES;
        r.f.c.r[8] = r.f.c.r[9] = r.f.c.r[10] = 0;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x060994FEu)), "06004440");
        // Four remainders are those of groups 3 to 6.
        EXPECT_EQ(r.calls_to(k0::F_0601B7A4).size(), 4u);
        for (uint32_t k = 2; k < 7; k++) r.expect_group(k, k == 2 && counter == 530);
        EXPECT_EQ(r.f.get16(k0::COLOURS + ENTRY_A), 0xEEEEu) << "group 0 not written";
        EXPECT_EQ(r.f.get16(k0::COLOURS + ENTRY_A + 2), 0xEEEEu) << "group 1 not written";
    }
}

// A script offset the module does not know goes to its address.
TEST(St212FrameScript, UnknownOffsetGoesToItsAddress) {
    frame_rig r;
    r.script(3, 100);
    r.f.stub(st212::SCRIPT_BASE + 100);
    // run() is not used, since it expects R8 to R15 restored and the jump leaves the routine
    // before its pops.
    r.f.run_raw(0x06099458);
    // The stub being the last call also shows that no scene step followed the jump.
    EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(st212::SCRIPT_BASE + 100));
    EXPECT_EQ(r.f.calls.back().r[0], 100u);
}

}  // namespace
