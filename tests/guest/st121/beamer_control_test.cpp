// The beamer's computer control: the task's states (the wait, the fight with its timer and input step,
// the scripted stand and its removal past the left edge, the freeing), the story-event byte, its entries
// inside; the attack decision: the roll, the depth test, the standing jump, the presses and the special
// command by a draw's parity, the lower stages and its entries inside.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/module.h"
#include "guest/st121/st121.h"
#include "harness/guest_fixture.h"

namespace {

// The addresses lie far enough apart that the 36-byte and 440-byte fills never overlap. Because
// all four differ, a check on R4 or on the stored opponent shows which record the code really
// passed.
constexpr uint32_t R = 0x060C5000u, A = 0x060C1004u, O = 0x060C2004u, TGT = 0x060C3004u;
// Positions are 16.16 fixed point, so this edge is at 64.0.
constexpr uint32_t LEFT = 0x00400000u;
// A pad word that still reads 5555 was not written. This separates "left alone" from "cleared to
// 0", and both outcomes occur in the rows.
constexpr uint16_t KEEP = 0x5555;
constexpr uint32_t RND = k0::F_06012336, ABS = k0::F_0601BBBC, FREE = k0::F_060093FA;
constexpr uint32_t RESET = game::F_0606C5F0, SPEEDS = game::F_0606C612, NEAREST = game::F_0606EA28;
constexpr uint32_t DECIDE = st121::F_0609B0A0, GUARD = game::F_0606CBF8;

// Guest memory and stubs for one frame of the control task. The constructor sets up a living
// beamer inside the screen with no story event, and each row then changes only what it needs. The
// callees are stubs, so the test sees which calls the task makes and in what order, not their
// effects.
struct beamer_world {
    guest_fixture f{&st121_module};
    uint32_t nearest = O;
    beamer_world(uint16_t state, uint16_t actor_state) {
        f.fill(R, R + 36, 0);
        // Every byte is 33 rather than 0, so a field the task leaves alone reads 0x33 or 0x3333
        // and cannot be mistaken for one it has cleared.
        f.fill(A, A + 440, 0x33);
        f.put16(R + ctl::STATE, state);
        f.put32(R + ctl::ACTOR, A);
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, actor_state);
        // Action 20 is none of those the scripted state tests for in these rows (16, 101, 107), so
        // a scripted row that keeps it reaches only the left-bound test.
        f.put8(A + act::ACTION, 20);
        f.put8(k0::STORY_EVENT, 0);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, KEEP);
        f.put32(game::CAMERA + cam::EDGE_L, LEFT);
        // 128.0, right of the edge at 64.0, so a scripted row is not removed unless it moves the
        // actor itself.
        f.put32(A + act::X, 0x00800000u);
        // DECIDE is only a marker here. The second test runs the real routine, so this one has to
        // prove only that it is reached.
        for (uint32_t a : {RESET, SPEEDS, game::F_0606C70E, DECIDE, GUARD, FREE}) f.stub(a);
        f.stub_ret(game::F_0606ECF2, TGT);
        // The stub reads the member when it is called, so a row may change it after construction.
        // It holds a pointer to this world, so a world must not be copied or moved once built.
        f.stub(NEAREST, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.random_script({0x1234});
    }
    // Gives the callee addresses in call order. Comparing the whole list catches a missing, extra
    // or reordered call in one check.
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// Each row runs one frame and compares the call list and the state after it. States 0 and 1 wait
// for the actor's state to become 1 and then move to 16 (the fight) or 17 (the scripted stand). A
// vanished or removed actor leads to 48, and a freed one to 49 together with the freeing of the
// task.
TEST(St121BeamerControl, States) {
    struct row {
        const char *name;
        uint16_t state, actor_state;
        // Runs after the constructor and before the task, so it overrides the defaults; nullptr
        // keeps them.
        std::function<void(beamer_world &)> set;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        std::function<void(const beamer_world &)> check;
    } rows[] = {
        {"state 0 waits for the beamer",
         0,
         0,
         nullptr,
         {},
         0,
         [](const beamer_world &w) { EXPECT_EQ(w.f.get16(A + act::HELD), 0u) << "pads cleared"; }},
        {"state 0 starts the fight",
         0,
         1,
         [](beamer_world &w) { w.f.put16(R + ctl::RETARGET, 9); },
         {RESET},
         16,
         [](const beamer_world &w) {
             // The row put 9 here, so the 0 comes from the start of the fight and not from the
             // constructor's fill. A zero timer makes the first fighting frame pick a target at
             // once.
             EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0u);
             EXPECT_EQ(w.f.get8(A + act::ACTION), 16u);
             EXPECT_EQ(w.f.get8(A + act::MOTION), 2u);
             // The fill left 33333333 in both speeds and RESET is a stub that changes nothing, so
             // these zeros are the task's own stores.
             EXPECT_EQ(w.f.get32(A + act::VX), 0u);
             EXPECT_EQ(w.f.get32(A + act::VHEIGHT), 0u);
             EXPECT_EQ(w.f.calls[0].r[4], A);
         }},
        {"state 1 starts the scripted stand", 1, 1, nullptr, {RESET}, 17, nullptr},
        {"the story event: nothing, the pads kept",
         16,
         1,
         [](beamer_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {},
         16,
         [](const beamer_world &w) { EXPECT_EQ(w.f.get16(A + act::CHANGED), KEEP); }},
        {"gone during the story event: state 48, not yet freed",
         16,
         2,
         [](beamer_world &w) { w.f.put8(k0::STORY_EVENT, 1); },
         {},
         48,
         nullptr},
        {"its record freed: the task freed",
         17,
         1,
         [](beamer_world &w) { w.f.put16(A + tsk::RUN, 0); },
         {FREE},
         49,
         [](const beamer_world &w) { EXPECT_EQ(w.f.calls[0].r[4], R); }},
        {"another state: nothing", 19, 1, nullptr, {}, 19, nullptr},
        {"the timer out: the target before the timer's draw",
         16,
         1,
         nullptr,
         {game::F_0606ECF2, RND, game::F_0606C70E, NEAREST, DECIDE, GUARD},
         16,
         [](const beamer_world &w) {
             // The timer starts at 0 and has run out, so a new value is drawn and masked: 0x1234 &
             // 0x4FF = 0x34, or 52 frames. The mask keeps the wait at 0x4FF or less.
             EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0x1234u & 0x4FFu);
             EXPECT_EQ(w.f.get32(R + ctl::OPPONENT), O);
             // Calls 0 and 1 are the target search and the draw, which are not checked here. Of
             // the rest, only the search for the nearest opponent (index 3) takes the actor; the
             // other three take the control record.
             for (size_t i = 2; i < 6; ++i) EXPECT_EQ(w.f.calls[i].r[4], i == 3 ? A : R) << i;
         }},
        {"no target, no opponent: no decision, no guard",
         16,
         1,
         [](beamer_world &w) { w.f.put16(R + ctl::RETARGET, 1), w.nearest = 0; },
         {NEAREST},
         16,
         [](const beamer_world &w) { EXPECT_EQ(w.f.get16(R + ctl::RETARGET), 0u); }},
        {"scripted, action 107: action 101 in motion mode 1",
         17,
         1,
         [](beamer_world &w) { w.f.put8(A + act::ACTION, 107); },
         {RESET, SPEEDS},
         17,
         [](const beamer_world &w) {
             // The constructor's 33 and the row's 107 are both gone, so the action and the mode
             // were stored by the task and not by the stubbed RESET and SPEEDS.
             EXPECT_EQ(w.f.get8(A + act::ACTION), 101u);
             EXPECT_EQ(w.f.get8(A + act::MOTION), 1u);
         }},
        {"scripted, action 101: motion mode 1",
         17,
         1,
         [](beamer_world &w) { w.f.put8(A + act::ACTION, 101); },
         {},
         17,
         [](const beamer_world &w) { EXPECT_EQ(w.f.get8(A + act::MOTION), 1u); }},
        {"scripted, standing: the first frame held",
         17,
         1,
         [](beamer_world &w) { w.f.put8(A + act::ACTION, 16); },
         {},
         17,
         [](const beamer_world &w) {
             // Writing 0 to the frame timer on every such frame keeps the animation from
             // advancing. The motion mode keeps its fill value, unlike in the rows for actions 101
             // and 107.
             EXPECT_EQ(w.f.get16(A + act::FRAME_TIMER), 0u);
             EXPECT_EQ(w.f.get8(A + act::MOTION), 0x33u);
         }},
        {"scripted at the left bound: stays",
         17,
         1,
         [](beamer_world &w) { w.f.put32(A + act::X, LEFT - 0x800000u); },
         {},
         17,
         [](const beamer_world &w) { EXPECT_EQ(w.f.get16(A + act::FRAME_TIMER), 0x3333u); }},
        {"scripted past the left bound: removed",
         17,
         1,
         [](beamer_world &w) { w.f.put32(A + act::X, LEFT - 0x800001u); },
         {},
         48,
         [](const beamer_world &w) { EXPECT_EQ(w.f.get16(A + tsk::STATE), 2u); }},
    };
    // A new world for each row, so no memory or recorded call carries over from the row before.
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        beamer_world w(r.state, r.actor_state);
        if (r.set) r.set(w);
        w.f.c.r[4] = R;
        w.f.run(st121::F_0609AED0);
        EXPECT_EQ(w.calls(), r.calls);
        EXPECT_EQ(w.f.get16(R + ctl::STATE), r.state_after);
        if (r.check) r.check(w);
    }
    // Inside: the fighting frame's end and the scripted state's end, the frame pushed.
    for (uint32_t e : {0x0609AFD8u, 0x0609B03Eu, 0x0609B03Eu + 1u}) {
        // SH-2 instructions lie at even addresses, so bit 0 of the list value is free to carry the
        // T flag. 0609B03E therefore runs twice, once with T clear and once with T set.
        const uint32_t entry = e & ~1u;
        const bool inside = e & 1u;
        SCOPED_TRACE(gt_hex(e));
        beamer_world w(17, 1);
        sh2_ctx &c = w.f.c;
        // Builds the saved frame the routine's end will pop: R14 first, down to R8, then the
        // return address on top. The low digit of each value is its register number, so a register
        // restored from the wrong slot shows at once.
        for (uint32_t i = 0; i < 7; ++i) w.f.push_arg(0xC0DE000Eu - i);
        w.f.push_arg(0x0C0FFEE0u);
        // An entry in the middle of the routine skips the code that loads these registers, so the
        // test must supply the records, constants and callee address itself.
        c.r[13] = R, c.r[14] = A, c.r[11] = 48, c.r[8] = 16, c.r[9] = RESET, c.r[10] = 2, c.r[12] = 0;
        c.t = inside;
        EXPECT_EQ(gt_hex(w.f.run_raw(entry)), "0C0FFEE0");
        // The stack pointer back at the top proves that the eight pushed words were popped, no
        // more and no fewer.
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(gt_hex(c.r[14 - i]), gt_hex(0xC0DE000Eu - i));
        if (entry == 0x0609AFD8u) {
            EXPECT_EQ(w.calls(), (std::vector<uint32_t>{DECIDE, GUARD}));
            EXPECT_EQ(w.f.calls[1].r[4], R);
        } else {
            EXPECT_TRUE(w.f.calls.empty());
            // T stands for the result of the left-bound compare. Set, the actor is still inside
            // and nothing changes; clear, the task goes to 48 and the actor to state 2.
            EXPECT_EQ(w.f.get16(R + ctl::STATE), inside ? 17u : 48u);
            EXPECT_EQ(w.f.get16(A + tsk::STATE), inside ? 1u : 2u);
        }
    }
}

// Two fighters and a control record for the real decision routine. Memory is zeroed except for the
// positions, facing, points and pad words, so each branch depends only on the constructor's
// arguments.
struct decision_world {
    guest_fixture f{&st121_module};
    decision_world(uint32_t own_x, uint32_t own_h, uint32_t opp_x, uint32_t opp_h, uint32_t dz,
                   uint8_t facing, int16_t points) {
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        // Height grows downward: a fighter whose height equals its floor (256.0) stands, and a
        // smaller value such as 0xB00000 (176.0) is in the air.
        f.put32(A + act::X, own_x), f.put32(A + act::HEIGHT, own_h), f.put32(A + act::FLOOR, 0x01000000u);
        f.put32(O + act::X, opp_x), f.put32(O + act::HEIGHT, opp_h), f.put32(O + act::FLOOR, 0x01000000u);
        f.put32(O + act::DEPTH, dz);
        f.put8(A + act::FACING, facing);
        f.put16(A + act::GAUGE, (uint16_t)points);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, KEEP);
        // The subtraction is unsigned, so even 80000000 is negated without signed overflow.
        f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
    }
    // Counts the calls that turn the actor to its opponent and checks the arguments of each on the
    // way, so a call with the two swapped fails even when the count is right.
    int faces() const {
        int n = 0;
        for (const call_rec &k : f.calls)
            if (k.addr == game::F_0606EEFE) {
                EXPECT_EQ(k.r[4], A);
                EXPECT_EQ(k.r[5], O);
                ++n;
            }
        return n;
    }
    // Turns the two command flag bytes into a slot number, 0 for neither. The first is tested
    // first, so if both were set the result would be 16 and a row expecting 17 would fail.
    int flagged() const {
        const bool a = f.get8(A + 354) != 0, b = f.get8(A + 358) != 0;
        return a ? 16 : b ? 17 : 0;
    }
};

TEST(St121BeamerControl, AttackDecision) {
    constexpr uint32_t G = 0x01000000u;
    struct row {
        const char *name;
        uint32_t own_x, own_h, opp_x, opp_h, dz;
        uint8_t facing;
        int16_t points;
        // Returned by the stubbed roll. The row with 0x100 stops before any draw or pad write,
        // while 1 lets the decision go on.
        uint32_t roll;
        // The exact random values the row may use, in order. The count matters as much as the
        // values: at 144.0 the first draw decides the jump and, if that fails, the second gives
        // the parity, while at 80.0 the parity is the first and only draw.
        std::initializer_list<uint32_t> draws;
        // Directions go to the held word: 0x80 is toward larger X and 0x40 toward smaller; 0x20 is
        // added for low and 0x10 for the jump. So 0x90 jumps right and 0x60 is low to the left.
        uint16_t held, pressed, changed;
        int slot;
        bool face;
    } rows[] = {
        {"a failed roll", 0, G, 0x100000, G, 0, 0, 0, 0x100, {}, KEEP, KEEP, KEEP, 0, false},
        {"depth above 16.0", 0, G, 0x100000, G, 0x100001, 0, 0, 1, {}, KEEP, KEEP, KEEP, 0, false},
        {"the jump toward larger X: no turn",
         0,
         G,
         0x900000,
         G,
         0x100000,
         0,
         0,
         1,
         {0x30},
         0x90,
         KEEP,
         KEEP,
         0,
         false},
        {"odd below 40.0: toward, button 4", 0, G, 0x200000, G, 0, 0, 0, 1, {1}, 0x80, 4, KEEP, 0, true},
        {"odd 40.0 to 96.0: button 1", 0x500000, G, 0, G, 0, 0, 0, 1, {1}, 0, 1, KEEP, 0, true},
        {"odd, far, points 65, facing 0: the special by slot 16",
         0,
         G,
         0x1000000,
         G,
         0,
         0,
         65,
         1,
         {1, 0x10},
         KEEP,
         KEEP,
         0x1000,
         16,
         false},
        {"odd, far, facing 1: slot 17",
         0,
         G,
         0x1000000,
         G,
         0,
         1,
         65,
         1,
         {1, 0},
         KEEP,
         KEEP,
         0x1000,
         17,
         false},
        {"odd, far, points 64: no special draw",
         0,
         G,
         0x1000000,
         G,
         0,
         0,
         64,
         1,
         {1},
         KEEP,
         KEEP,
         KEEP,
         0,
         false},
        {"odd, 512.0 away: no special draw",
         0,
         G,
         0x2000000,
         G,
         0,
         0,
         65,
         1,
         {1},
         KEEP,
         KEEP,
         KEEP,
         0,
         false},
        {"even below 40.0: button 4", 0, G, 0x200000, G, 0, 0, 0, 1, {0}, 0, 4, KEEP, 0, true},
        {"even below 64.0, toward smaller X: low-toward 0x60",
         0x300000,
         G,
         0,
         G,
         0,
         0,
         0,
         1,
         {0},
         0x60,
         1,
         KEEP,
         0,
         true},
        {"even below 192.0 (past the jump's draw): toward, button 4",
         0,
         G,
         0x900000,
         G,
         0,
         0,
         0,
         1,
         {1, 0},
         0x80,
         4,
         KEEP,
         0,
         true},
        {"even at 192.0: nothing", 0, G, 0xC00000, G, 0, 0, 0, 1, {0}, KEEP, KEEP, KEEP, 0, false},
        {"standing, the opponent in the air near",
         0,
         G,
         0x500000,
         0xB00000,
         0,
         0,
         0,
         1,
         {},
         0,
         1,
         KEEP,
         0,
         true},
        {"standing, the opponent in the air 96.0 away",
         0,
         G,
         0x600000,
         0xB00000,
         0,
         0,
         0,
         1,
         {},
         0,
         4,
         KEEP,
         0,
         true},
        {"higher: button 1", 0, 0xB00000, 0x500000, G, 0, 0, 0, 1, {}, 0, 1, KEEP, 0, true},
        {"higher, 96.0 away: nothing", 0, 0xB00000, 0x600000, G, 0, 0, 0, 1, {}, KEEP, KEEP, KEEP, 0, false},
        {"both in the air, the opponent higher: button 4",
         0,
         0xE00000,
         0x600000,
         0x700000,
         0,
         0,
         0,
         1,
         {},
         0,
         4,
         KEEP,
         0,
         true},
        {"both in the air, level: nothing",
         0,
         0xE00000,
         0x200000,
         0xE00000,
         0,
         0,
         0,
         1,
         {},
         KEEP,
         KEEP,
         KEEP,
         0,
         false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        decision_world w(r.own_x, r.own_h, r.opp_x, r.opp_h, r.dz, r.facing, r.points);
        w.f.stub_ret(game::F_0606EF58, r.roll);
        // The extra value marks a draw too many. One more draw than listed returns DEAD and moves
        // the counter past the list, so the count check below fails instead of the read running
        // off the end.
        std::vector<uint32_t> d(r.draws);
        d.push_back(0xDEAD);
        size_t next = 0;
        w.f.stub(RND, [&](sh2_ctx &c) { c.r[0] = d[next < d.size() ? next++ : d.size() - 1]; });
        w.f.c.r[4] = R;
        w.f.run(DECIDE);
        EXPECT_EQ(next, r.draws.size()) << "draws";
        EXPECT_EQ(gt_hex(w.f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::CHANGED)), gt_hex(r.changed));
        EXPECT_EQ(w.flagged(), r.slot);
        EXPECT_EQ(w.faces(), r.face ? 1 : 0);
    }
    // Inside: the depth distance (R0 = 132, R3 = the opponent's depth) and the second stage (its constants
    // and the three words: dy, toward, low-toward), the frame pushed.
    struct inner {
        // Depth 0x100001 is one unit above 16.0 and must stop the decision, as in the table above.
        // Depth 0 lets it go on to the airborne opponent 32.0 away and press button 1.
        uint32_t entry, opp_depth;
        uint16_t held, pressed;
    } inners[] = {{0x0609B0E4, 0x100001, KEEP, KEEP}, {0x0609B0E4, 0, 0, 1}, {0x0609B138, 0, 0, 1}};
    for (const inner &e : inners) {
        SCOPED_TRACE(gt_hex(e.entry));
        decision_world w(0, G, 0x200000, 0xC00000, e.opp_depth, 0, 0);
        for (uint32_t i = 0; i < 7; ++i) w.f.push_arg(0xC0DE000Eu - i);
        w.f.push_arg(0x0C0FFEE0u);
        // The last word pushed is on top: the height difference 0x1000000 - 0xC00000 = 0x400000,
        // then toward (0x80), then low-toward (0xA0).
        w.f.push_arg(0xA0), w.f.push_arg(0x80), w.f.push_arg(0x400000);
        sh2_ctx &c = w.f.c;
        // R12 holds the horizontal distance already worked out, 0x200000 or 32.0. It must agree
        // with the positions given to the world above.
        c.r[14] = A, c.r[13] = O, c.r[12] = 0x200000;
        if (e.entry == 0x0609B0E4)
            c.r[0] = act::DEPTH, c.r[3] = e.opp_depth, c.r[11] = ABS;
        else
            c.r[8] = 0, c.r[9] = 0x600000, c.r[10] = 1, c.r[11] = game::F_0606EEFE;
        EXPECT_EQ(gt_hex(w.f.run_raw(e.entry)), "0C0FFEE0");
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(gt_hex(c.r[14 - i]), gt_hex(0xC0DE000Eu - i));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::HELD)), gt_hex(e.held));
        EXPECT_EQ(gt_hex(w.f.get16(A + act::PRESSED)), gt_hex(e.pressed));
    }
}

}  // namespace
