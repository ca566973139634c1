// The stage director: the set-up once, the event-mode gate, the eleven slot steps in their order, and
// each script state's wait, writes and next state; the inner entries from their own addresses.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "st183_rig.h"

namespace {

constexpr uint32_t REC = 0x060C3000u;             // the system task's record
constexpr uint32_t EFFECT = 0x060C3400u;          // the display-effect record
constexpr uint32_t ACTOR0 = 0x060C1000u;          // slot 0's actor
constexpr uint32_t ACTOR7 = 0x060C1400u;          // slot 7's actor
constexpr uint32_t ANSWER_CELL = k0::STORY_NEXT;  // the answer of the choice

// Runs the director with its callees stubbed: the slot steps answer from result_of, the message
// queue from head and current, all read at call time. The lambdas capture this, so a rig must not
// be copied or moved.
struct director_rig {
    guest_fixture f{&st183_module};
    std::map<uint32_t, uint32_t> result_of;  // slot -> R0 of its slot step
    uint32_t head = 0, current = 0;
    director_rig() {
        for (uint32_t a : {game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_060620F6,
                           game::F_06064B84, game::F_06064BAA, game::F_06064BD6})
            f.stub(a);
        // A slot without an entry answers 0. In the rows 1 means that the slot is done, 0xFFFFFFFF
        // that it is gone, and a value equal to the command it was given, such as 10 for slot 7 in
        // state 7, that it is still busy.
        f.stub(st183::F_06099946, [this](sh2_ctx &c) {
            auto it = result_of.find(c.r[4]);
            c.r[0] = it == result_of.end() ? 0u : it->second;
        });
        f.stub(game::F_06064C34, [this](sh2_ctx &c) { c.r[0] = head; });
        f.stub(game::F_06064C3E, [this](sh2_ctx &c) { c.r[0] = current; });
        f.fill(REC, REC + 256, 0);
        // The record as the tests use it: +10 is the set-up mark, +11 the script state, +12 the
        // first of the command bytes by slot, +52 the timer, +56 the camera's target X and +80 the
        // first of the parameter words by slot.
        f.put8(REC + 10, 2);  // set up
        f.put8(k0::STORY_EVENT, 1);
        f.put8(k0::STORY_END, 0);
        f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
        f.put16(EFFECT + 12, 0);
        for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 1 + k);
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        f.fill(ACTOR0, ACTOR0 + 440, 0);
        f.fill(ACTOR7, ACTOR7 + 440, 0);
        f.put32(k0::STORY_ACTORS, ACTOR0);
        f.put32(k0::STORY_ACTORS + 28, ACTOR7);
        // The script table as the file holds it.
        static const uint16_t offsets[18] = {100, 148, 208, 242, 288, 316, 354, 384, 428,
                                             460, 496, 550, 616, 636, 724, 782, 824, 858};
        // The eighteen offsets cover states 0 to 17. State 18 has none, so the tests use it where
        // the slot steps should run and the script should do nothing.
        for (int s = 0; s < 18; ++s) f.put16(st183::SCRIPT_STEPS + 2 * s, offsets[s]);
    }
    void run() {
        // The call list is emptied first, so counts and arguments belong to one frame; the record
        // keeps its contents from one run to the next.
        f.calls.clear();
        f.c.r[4] = REC;
        f.run(st183::F_060994E4);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
    std::vector<uint32_t> args(uint32_t a, int r) const {
        std::vector<uint32_t> v;
        for (const call_rec &k : calls_to(f, a)) v.push_back(k.r[r]);
        return v;
    }
    uint8_t state() const { return f.get8(REC + 11); }
    uint8_t cmd(uint32_t s) const { return f.get8(REC + 12 + s); }
    uint32_t param(uint32_t s) const { return f.get32(REC + 80 + 4 * s); }
    uint32_t timer() const { return f.get32(REC + 52); }
};

TEST(St183Director, SetUpGateAndSlotSteps) {
    // The first call: event mode on, the camera fixed, the slot steps in the same call.
    director_rig r;
    // With +10 at 0 the set-up runs although the event mode is 0, and turns that mode to 1, so the
    // slot steps follow in the same call. The 0x1234 at +76 is there to make the clearing visible.
    r.f.put8(REC + 10, 0);
    r.f.put8(k0::STORY_EVENT, 0);
    r.f.put8(REC + 11, 18);
    r.f.put32(REC + 76, 0x1234);
    r.run();
    EXPECT_EQ(r.f.get8(k0::STORY_EVENT), 1u);
    EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "00800000");
    EXPECT_EQ(r.f.get32(REC + 76), 0u);
    EXPECT_EQ(r.f.get8(REC + 10), 2u);
    EXPECT_EQ(r.count(game::F_060621BC), 1u);
    EXPECT_EQ(r.count(game::F_060626F0), 1u);
    // Eleven steps, with slot 6 left out. The first six get 0 to 5 in R6, the other five get 255.
    EXPECT_EQ(r.args(st183::F_06099946, 4), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}));
    EXPECT_EQ(r.args(st183::F_06099946, 6),
              (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 255, 255, 255, 255, 255}));
    EXPECT_EQ(r.args(st183::F_06099946, 5), std::vector<uint32_t>(11, REC));
    EXPECT_EQ(r.state(), 18u);
    // Set up already, event mode 2: nothing at all.
    director_rig g;
    g.f.put8(k0::STORY_EVENT, 2);
    g.run();
    EXPECT_TRUE(g.f.calls.empty());
    EXPECT_EQ(g.state(), 0u);
    // A state with bit 7 set takes no step.
    director_rig n;
    n.f.put8(REC + 11, 0x80);
    n.run();
    EXPECT_EQ(n.count(st183::F_06099946), 11u);
    EXPECT_EQ(n.f.calls.size(), 11u);
}

// Each state: its wait, its writes and calls, its next state.
TEST(St183Director, ScriptStates) {
    // pre changes a fresh rig after the state is set, next is the state expected after one frame,
    // and check looks at the writes and calls of that frame.
    struct row {
        const char *name;
        uint8_t state;
        std::function<void(director_rig &)> pre;
        uint8_t next;
        std::function<void(director_rig &)> check;
    };
    auto none = [](director_rig &) {};
    const row rows[] = {
        {"0 spawns and sends the party in", 0, none, 1,
         [](director_rig &r) {
             EXPECT_EQ(r.args(game::F_060620F6, 4), (std::vector<uint32_t>{11, 10}));
             EXPECT_EQ(r.args(game::F_060620F6, 5), (std::vector<uint32_t>{8, 7}));
             // 0x05800000 is 1408.0 in 16.16. Kind 11 goes to slot 8 and kind 10 to slot 7, in
             // that order.
             EXPECT_EQ(r.args(game::F_060620F6, 6), (std::vector<uint32_t>{0x05800000, 0x05800000}));
             EXPECT_EQ(r.f.get8(game::SPAWN + 6), 30u);
             for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.cmd(s), 6u);
         }},
        {"1 short of 1152.0: the target follows", 1,
         [](director_rig &r) { r.f.put32(ACTOR0 + act::X, 0x04100000); }, 1,
         [](director_rig &r) { EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "04700000"); }},
        {"1 at 1152.0: the formation", 1, [](director_rig &r) { r.f.put32(ACTOR0 + act::X, 0x04200000); }, 2,
         [](director_rig &r) {
             // The target runs 96.0 ahead of slot 0's actor: X 1040.0 gives 1136.0 and the state
             // holds, X 1056.0 gives 1152.0 and reaches the limit. The target then jumps to
             // 1408.0, where state 0 placed its two spawns.
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "05800000");
             EXPECT_EQ(r.timer(), 64u);
             EXPECT_EQ(r.cmd(0), 7u);
             EXPECT_EQ(r.cmd(8), 8u);
             EXPECT_EQ(r.cmd(7), 8u);
         }},
        {"2 camera not there: the timer stays", 2,
         [](director_rig &r) {
             // A target of 5 is enough to count as not there; the other rows of state 2 leave the
             // target at 0 and count as arrived. The timer must hold meanwhile, since a 1 would
             // otherwise run out in this frame.
             r.f.put32(REC + 56, 5);
             r.f.put32(REC + 52, 1);
         },
         2, [](director_rig &r) { EXPECT_EQ(r.timer(), 1u); }},
        {"2 there, timer 2: counts", 2, [](director_rig &r) { r.f.put32(REC + 52, 2); }, 2,
         [](director_rig &r) {
             // 2 becomes 1 and the state waits, while the 1 of the next row runs out and sends the
             // message in that same frame.
             EXPECT_EQ(r.timer(), 1u);
             EXPECT_EQ(r.count(game::F_06064B84), 0u);
         }},
        {"2 there, timer 1: message 1", 2, [](director_rig &r) { r.f.put32(REC + 52, 1); }, 3,
         [](director_rig &r) {
             EXPECT_EQ(r.args(game::F_06064B84, 4), std::vector<uint32_t>{1});
             EXPECT_EQ(r.timer(), 32u);
         }},
        {"3 a message queued: nothing", 3,
         [](director_rig &r) {
             // The low half is 5, so a message is waiting. The next row has 0x10000, whose low
             // half is 0, and passes: the high half does not count.
             r.head = 0x10005;
             r.f.put32(REC + 52, 1);
         },
         3, [](director_rig &r) { EXPECT_EQ(r.timer(), 1u); }},
        {"3 queue empty in its low half, timer out", 3,
         [](director_rig &r) {
             r.head = 0x10000;
             r.f.put32(REC + 52, 1);
         },
         4,
         [](director_rig &r) {
             EXPECT_EQ(r.cmd(7), 15u);
             EXPECT_EQ(r.args(game::F_06064B84, 4), std::vector<uint32_t>{2});
         }},
        {"4 the special action", 4, [](director_rig &r) { r.f.put32(REC + 80 + 32, 9); }, 5,
         [](director_rig &r) {
             EXPECT_EQ(r.cmd(8), 14u);
             // The 9 left in slot 8's parameter must be cleared along with the new command.
             EXPECT_EQ(r.param(8), 0u);
         }},
        {"5 a ramp running", 5,
         [](director_rig &r) {
             // Slot 8 is done, but the nonzero halfword at +12 of the effect record holds the
             // state: both conditions are needed.
             r.result_of[8] = 1;
             r.f.put16(EFFECT + 12, 3);
         },
         5, [](director_rig &r) { EXPECT_EQ(r.count(game::F_06064BAA), 0u); }},
        {"5 slot 8 done, no ramp", 5, [](director_rig &r) { r.result_of[8] = 1; }, 6,
         [](director_rig &r) {
             EXPECT_EQ(r.args(game::F_06064BAA, 4), std::vector<uint32_t>{3});
             EXPECT_EQ(r.args(game::F_06064B84, 4), std::vector<uint32_t>{4});
         }},
        {"6 object and wait", 6, none, 7,
         [](director_rig &r) {
             EXPECT_EQ(r.cmd(8), 9u);
             EXPECT_EQ(r.cmd(7), 10u);
         }},
        {"7 slot 7 not done", 7, [](director_rig &r) { r.result_of[7] = 10; }, 7, none},
        {"7 slot 7 done", 7, [](director_rig &r) { r.result_of[7] = 1; }, 8,
         [](director_rig &r) { EXPECT_EQ(r.args(game::F_06064B84, 4), std::vector<uint32_t>{5}); }},
        {"8 the ending", 8, none, 9,
         [](director_rig &r) {
             EXPECT_EQ(r.cmd(8), 16u);
             EXPECT_EQ(r.timer(), 32u);
         }},
        {"9 slot 8 still there", 9,
         [](director_rig &r) {
             // 16 is the command given in state 8, so slot 8 is still at it. The timer does not
             // start to run until the slot answers -1.
             r.result_of[8] = 16;
             r.f.put32(REC + 52, 1);
         },
         9, [](director_rig &r) { EXPECT_EQ(r.timer(), 1u); }},
        {"9 slot 8 gone, timer out: the choice", 9,
         [](director_rig &r) {
             r.result_of[8] = 0xFFFFFFFF;
             r.f.put32(REC + 52, 1);
         },
         10,
         [](director_rig &r) {
             EXPECT_EQ(r.args(game::F_06064BD6, 4), std::vector<uint32_t>{13});
             EXPECT_EQ(r.args(game::F_06064BD6, 5), std::vector<uint32_t>{28});
         }},
        {"10 the message still open", 10,
         [](director_rig &r) {
             // The answer 0x33 is already there, yet message 13 is still the current one, so the
             // answer must not be taken.
             r.current = 13;
             r.f.put8(ANSWER_CELL, 0x33);
         },
         10, [](director_rig &r) { EXPECT_EQ(r.count(game::F_06064B84), 0u); }},
        {"10 answer 0x34: nothing", 10, [](director_rig &r) { r.f.put8(ANSWER_CELL, 0x34); }, 10,
         [](director_rig &r) { EXPECT_EQ(r.count(game::F_06064B84), 0u); }},
        {"10 answer 0x33: message 6", 10,
         [](director_rig &r) {
             // As with the queue's head, the low half decides: 0xFFFF0000 counts as no message
             // open.
             r.current = 0xFFFF0000u;
             r.f.put8(ANSWER_CELL, 0x33);
         },
         11,
         [](director_rig &r) {
             EXPECT_EQ(r.args(game::F_06064B84, 4), std::vector<uint32_t>{6});
             EXPECT_EQ(r.timer(), 48u);
         }},
        {"10 answer 0x35: message 7", 10, [](director_rig &r) { r.f.put8(ANSWER_CELL, 0x35); }, 13,
         [](director_rig &r) { EXPECT_EQ(r.args(game::F_06064B84, 4), std::vector<uint32_t>{7}); }},
        {"11 the walk off, staggered", 11,
         [](director_rig &r) {
             r.f.put32(REC + 52, 1);
             r.f.put32(REC + 84, 5);
         },
         12,
         [](director_rig &r) {
             // The three parameters differ to stagger the walks, and the old 5 in slot 1's must be
             // overwritten with 0.
             EXPECT_EQ(r.param(0), 32u);
             EXPECT_EQ(r.param(1), 0u);
             EXPECT_EQ(r.param(2), 8u);
             for (uint32_t s : {0u, 1u, 2u}) EXPECT_EQ(r.cmd(s), 18u);
             EXPECT_EQ(r.timer(), 96u);
         }},
        {"12 timer 1: the end", 12, [](director_rig &r) { r.f.put32(REC + 52, 1); }, 18,
         [](director_rig &r) {
             EXPECT_EQ(r.timer(), 0u);
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu);
         }},
        {"12 timer 0: -1, nothing more", 12, none, 12,
         [](director_rig &r) {
             // The end is tied to the timer reaching exactly 0. From 0 it goes to -1 and the state
             // stays, so state 12 relies on state 11 having loaded the timer with 96.
             EXPECT_EQ(gt_hex(r.timer()), "FFFFFFFF");
             EXPECT_EQ(r.f.get8(k0::STORY_END), 0u);
         }},
        {"13 the second encounter", 13,
         [](director_rig &r) {
             r.f.put32(REC + 56, 0x05800000);
             r.f.put8(game::SPAWN + 6, 30);
             r.f.put32(ACTOR7 + act::X, 0x05A00000);
         },
         14,
         [](director_rig &r) {
             EXPECT_EQ(r.args(game::F_060620F6, 4), (std::vector<uint32_t>{14, 15, 15}));
             EXPECT_EQ(r.args(game::F_060620F6, 5), (std::vector<uint32_t>{9, 10, 11}));
             // The spawns stand 256.0 past the old target: 1408.0 + 256.0 = 1664.0. Their X must
             // be worked out before the target moves to slot 7's X, since 1440.0 would put them at
             // 1696.0.
             EXPECT_EQ(r.args(game::F_060620F6, 6), std::vector<uint32_t>(3, 0x06800000));
             EXPECT_EQ(r.args(game::F_060620F6, 7),
                       (std::vector<uint32_t>{0x00C00000, 0x00600000, 0x00600000}));
             EXPECT_EQ(r.f.get8(game::SPAWN + 6), 30u);
             for (uint32_t s : {9u, 10u, 11u}) EXPECT_EQ(r.cmd(s), 7u);
             EXPECT_EQ(r.args(game::F_06064B84, 4), std::vector<uint32_t>{8});
             EXPECT_EQ(gt_hex(r.f.get32(REC + 56)), "05A00000");
             EXPECT_EQ(gt_hex(r.f.get32(REC + 60)), "00020000");
         }},
        {"14 one slot not in place", 14,
         [](director_rig &r) {
             // 7 is the command from state 13, so slot 11 is still busy with it; the done answers
             // of slots 9 and 10 are not enough.
             r.result_of[9] = 1;
             r.result_of[10] = 1;
             r.result_of[11] = 7;
         },
         14, none},
        {"14 all in place", 14,
         [](director_rig &r) {
             r.result_of[9] = 1;
             r.result_of[10] = 1;
             r.result_of[11] = 1;
         },
         15,
         [](director_rig &r) {
             // The two parameters are 32.0 and -32.0, equal and opposite for slots 10 and 11.
             EXPECT_EQ(gt_hex(r.param(10)), "00200000");
             EXPECT_EQ(gt_hex(r.param(11)), "FFE00000");
             EXPECT_EQ(r.cmd(10), 11u);
             EXPECT_EQ(r.cmd(11), 11u);
         }},
        {"15 both arrived", 15,
         [](director_rig &r) {
             r.result_of[10] = 1;
             r.result_of[11] = 1;
         },
         16,
         [](director_rig &r) {
             EXPECT_EQ(r.cmd(10), 12u);
             EXPECT_EQ(r.cmd(7), 13u);
             EXPECT_EQ(r.cmd(9), 12u);
         }},
        {"16 slot 11 out", 16, [](director_rig &r) { r.result_of[11] = 1; }, 17,
         [](director_rig &r) {
             for (uint32_t s : {7u, 10u, 11u}) {
                 EXPECT_EQ(r.cmd(s), 17u);
                 EXPECT_EQ(r.param(s), 1u);
             }
         }},
        {"17 slot 9 still there", 17, [](director_rig &r) { r.result_of[9] = 12; }, 17,
         [](director_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0u); }},
        {"17 slot 9 gone: the end", 17, [](director_rig &r) { r.result_of[9] = 0xFFFFFFFF; }, 18,
         [](director_rig &r) { EXPECT_EQ(r.f.get8(k0::STORY_END), 0xFFu); }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        director_rig r;
        r.f.put8(REC + 11, w.state);
        w.pre(r);
        r.run();
        EXPECT_EQ(r.state(), w.next);
        w.check(r);
    }
}

// The inner entries, each from its own address in the frame (eight saves, four result words).
TEST(St183Director, InnerEntries) {
    auto inside = [](director_rig &r) {
        r.f.c.r[15] = GT_STACK_TOP;
        // The first eight words stand for the saved registers and the last four, at the lowest
        // addresses, for the result words. Once those four are dropped, the eighth word,
        // 0x0A000007, is popped first, as PR.
        for (int k = 0; k < 12; ++k) r.f.push_arg(0x0A000000u + k);
        r.f.c.r[14] = REC;
        r.f.c.r[13] = 0;
    };
    // The set-up test's delay slot: no set-up even with +10 = 0.
    director_rig a;
    inside(a);
    a.f.put8(REC + 10, 0);
    a.f.put8(REC + 11, 18);
    a.f.c.r[13] = 5;
    a.f.run_raw(0x060994FE);
    EXPECT_EQ(a.count(game::F_060621BC), 0u);
    EXPECT_EQ(a.count(st183::F_06099946), 11u);
    EXPECT_EQ(gt_hex(a.f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(a.f.c.pr), "0A000007");
    // The sixth slot step's delay slot: R4 loaded, that call not made; slots 7 to 11 follow.
    director_rig b;
    inside(b);
    b.f.put8(REC + 11, 18);
    // R3 points at the fifth word of FIXED_SLOTS, so the delay slot loads 5 into R4. The call it
    // belongs to has been passed over, which is why 5 is missing from the list.
    b.f.c.r[3] = game::FIXED_SLOTS + 16;
    b.f.run_raw(0x0609956C);
    EXPECT_EQ(b.args(st183::F_06099946, 4), (std::vector<uint32_t>{7, 8, 9, 10, 11}));
    // The tenth's: R0 kept as slot 10's result, then slot 11; state 15 tests both.
    director_rig d;
    inside(d);
    d.result_of[11] = 1;
    d.f.put8(REC + 11, 15);
    // R0 stands for slot 10's answer and must be kept across slot 11's step, because state 15
    // needs a 1 from both.
    d.f.c.r[0] = 1;
    d.f.c.r[12] = 255;
    d.f.run_raw(0x06099594);
    EXPECT_EQ(d.args(st183::F_06099946, 4), std::vector<uint32_t>{11});
    EXPECT_EQ(d.state(), 16u);
    // State 1 past the follow: R0 = R2 the target against R1.
    director_rig e;
    inside(e);
    // Target and limit are both 1152.0: equal is enough to go on to the formation.
    e.f.c.r[0] = e.f.c.r[2] = 0x04800000;
    e.f.c.r[1] = 0x04800000;
    e.f.run_raw(0x06099670);
    EXPECT_EQ(e.state(), 2u);
    EXPECT_EQ(e.cmd(0), 7u);
    // State 11 from its head with R12 = the queue's head.
    director_rig s;
    inside(s);
    s.f.put32(REC + 52, 1);
    s.f.put8(REC + 11, 11);
    // R12 holds the address of the routine state 11 calls for the queue's head. The rig answers 0,
    // so the queue is empty and the timer of 1 runs out.
    s.f.c.r[12] = game::F_06064C34;
    s.f.run_raw(0x060997F2);
    EXPECT_EQ(s.state(), 12u);
    EXPECT_EQ(s.cmd(2), 18u);
    // State 13 past its first spawn: the two kind-15 spawns at the target + R12.
    director_rig t;
    inside(t);
    t.f.put32(REC + 56, 0x01000000);
    t.f.c.r[9] = game::F_060620F6;
    t.f.c.r[11] = game::F_06064B84;
    // R9 and R11 carry the spawn and message routines, R12 the distance from the target:
    // 0x01000000 + 0x00100000 = 0x01100000. The kind-14 spawn lies before this entry, so it is not
    // in the list.
    t.f.c.r[12] = 0x00100000;
    t.f.run_raw(0x06099866);
    EXPECT_EQ(t.args(game::F_060620F6, 4), (std::vector<uint32_t>{15, 15}));
    EXPECT_EQ(t.args(game::F_060620F6, 6), std::vector<uint32_t>(2, 0x01100000));
    EXPECT_EQ(t.state(), 14u);
}

}  // namespace
