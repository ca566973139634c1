// The charger kind's computer control: the handler's states and the attack input's bands.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "charger_b_rig.h"

namespace {

using namespace charger;

// The value is non-zero and equals none of the pad words expected in this file, so a word that was
// cleared, one that was written and one that was never touched can be told apart.
constexpr uint16_t KEPT = 0x5555;  // what the test leaves in the pad words

// The base constructor stubs the attack input and the nearest-opponent search, so the handler's
// choice to call them is tested apart from what they do. It also zeroes A and REC, so this body
// puts down just what differs from zero: the link from record to actor, a live RUN value, the pad
// markers and no story event.
struct handler_rig : charger_rig {
    handler_rig() : charger_rig({st072::F_0609F06A, game::F_0606EA28}) {
        f.put32(REC + ctl::ACTOR, A);
        f.put16(A + act::RUN, 4);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, KEPT);
        f.put8(k0::STORY_EVENT, 0);
    }
    // This and pads_kept() are not opposites: if one or two of the three words were cleared, both
    // return false. A row that expects either result therefore fails on a partial clear.
    bool pads_cleared() const {
        return f.get16(A + act::HELD) == 0 && f.get16(A + act::PRESSED) == 0 &&
               f.get16(A + act::CHANGED) == 0;
    }
    bool pads_kept() const {
        return f.get16(A + act::HELD) == KEPT && f.get16(A + act::PRESSED) == KEPT &&
               f.get16(A + act::CHANGED) == KEPT;
    }
};

// The rows pin the order of the handler's checks. An ended or freed actor is handled first, then a
// running event, and both leave the pads alone; after that the pads are cleared and the state is
// looked at. State 49 is exempt from the ended-actor check: with actor state 2 it does nothing
// under an event, and without one it clears the pads and frees the record.
TEST(St072ChargerBControl, HandlerStates) {
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event;
        calls made;
        uint16_t state_after;
        bool cleared;
    };
    // A callee recorded with this return point was entered with the handler's own return address
    // already restored, so it was jumped to as the last act and returns straight to the test.
    // Ordinary calls show an address inside the routine instead.
    const uint32_t P = SH2_SENTINEL_PR;
    const row rows[] = {
        {"waits for the actor", 0, 0, 4, 0, {}, 0, true},
        {"sets the actor up", 0, 1, 4, 0, {{game::F_0606C5F0, 0x0609EFE8}}, 16, true},
        {"actor ended", 16, 2, 4, 0, {{k0::F_060093FA, P}}, 49, false},
        {"actor freed", 0, 0, 0, 0, {{k0::F_060093FA, P}}, 49, false},
        {"actor ended under an event", 16, 3, 4, 1, {{k0::F_060093FA, P}}, 49, false},
        {"event: nothing", 16, 1, 4, 1, {}, 16, false},
        {"event: no free of state 49", 49, 2, 4, 1, {}, 49, false},
        {"state 48 frees", 48, 1, 4, 0, {{k0::F_060093FA, P}}, 49, true},
        {"state 49 frees", 49, 2, 0, 0, {{k0::F_060093FA, P}}, 49, true},
        {"unnamed state", 5, 1, 4, 0, {}, 5, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        handler_rig g;
        g.f.put16(REC + ctl::STATE, r.state);
        g.f.put16(A + act::STATE, r.actor_state);
        g.f.put16(A + act::RUN, r.run);
        g.f.put8(k0::STORY_EVENT, r.event);
        // The marks 7, 9 and 9 are non-zero so that the zeroes written by the set-up can be seen,
        // and so that a row which must not set up can prove it left these fields alone.
        g.f.put16(REC + ctl::RETARGET, 7);
        g.f.put32(A + act::VX, 9);
        g.f.put32(A + act::VHEIGHT, 9);
        g.run(0x0609EF6Au, REC);
        EXPECT_EQ(g.called(), r.made);
        // The rig's stubs spoil R4, so the argument has to be loaded again for a later call.
        // Freeing takes the control record, while the actor's set-up takes the actor.
        for (const call_rec &c : g.f.calls) EXPECT_EQ(c.r[4], c.addr == k0::F_060093FA ? REC : A);
        EXPECT_EQ(g.f.get16(REC + ctl::STATE), r.state_after);
        EXPECT_EQ(r.cleared ? g.pads_cleared() : g.pads_kept(), true);
        // This holds for the one row that goes from state 0 to 16. The event row also ends in 16
        // but started there, so its fields must keep their marks.
        const bool set_up = r.state == 0 && r.state_after == 16;
        EXPECT_EQ(g.f.get16(REC + ctl::RETARGET), set_up ? 0u : 7u);
        EXPECT_EQ(g.f.get8(A + act::ACTION), set_up ? 16u : 0u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), set_up ? 2u : 0u);
        EXPECT_EQ(g.f.get32(A + act::VX), set_up ? 0u : 9u);
        EXPECT_EQ(g.f.get32(A + act::VHEIGHT), set_up ? 0u : 9u);
    }
}

// One step of state 16 runs as a chain: the timer may ask for a new target, a non-zero target is
// followed, the nearest opponent is searched for and stored, and the attack input runs if there is
// one. The new timer is the draw masked with 0x4FF: 0x1234ABCD gives 0xCD, or 205. A timer of 5
// just counts down to 4 and asks for nothing.
TEST(St072ChargerBControl, HandlerControlStep) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t target, nearest;
        calls made;
        uint16_t timer_after;
    };
    const uint32_t P = SH2_SENTINEL_PR;
    const row rows[] = {
        {"timer out: new target",
         0,
         0x060C3000,
         O,
         {{game::F_0606ECF2, 0x0609F012},
          {game::F_0606C8B4, 0x0609F036},
          {game::F_0606EA28, 0x0609F040},
          {st072::F_0609F06A, P}},
         0x4FF & 0x1234ABCD},
        {"negative timer",
         -3,
         0,
         O,
         {{game::F_0606ECF2, 0x0609F012}, {game::F_0606EA28, 0x0609F040}, {st072::F_0609F06A, P}},
         0x4FF & 0x1234ABCD},
        {"counting down, old target kept",
         5,
         0,
         0,
         {{game::F_0606C8B4, 0x0609F036}, {game::F_0606EA28, 0x0609F040}},
         4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        handler_rig g;
        g.f.put16(REC + ctl::STATE, 16);
        g.f.put16(A + act::STATE, 1);
        g.f.put16(REC + ctl::RETARGET, (uint16_t)r.timer);
        // While the timer still runs, the old target must be a real one, because the step follows
        // it. When the timer is out, the marker is non-zero, so using it by mistake in the
        // negative-timer row, where the search answers 0, would show up as an extra F_0606C8B4
        // call.
        g.f.put32(REC + ctl::TARGET, r.timer > 0 ? 0x060C3000u : 0xAAAAAAAAu);
        g.f.stub(game::F_0606ECF2, [&](sh2_ctx &c) { c.r[0] = r.target; });
        g.f.stub(game::F_0606EA28, [&](sh2_ctx &c) { c.r[0] = r.nearest; });
        g.f.random_script({0x1234ABCD});
        g.run(0x0609EF6Au, REC);
        EXPECT_EQ(g.called(), r.made);
        for (const call_rec &c : g.f.calls)
            EXPECT_EQ(c.r[4], (c.addr == game::F_0606C8B4 || c.addr == st072::F_0609F06A) ? REC : A);
        EXPECT_EQ(g.f.get16(REC + ctl::RETARGET), r.timer_after);
        // The answer is stored even when it is 0, so a past opponent does not linger in the record
        // when the search finds none.
        EXPECT_EQ(g.f.get32(REC + ctl::OPPONENT), r.nearest);
        EXPECT_TRUE(g.pads_cleared());
    }
}

// The run enters the handler in the middle, where the compare with 48 is already in T and the
// state is still in R0. Memory holds 7, so a row can pass only if the decision comes from those
// registers. With T set the state becomes 49 and the record is freed; with R0 at 49 it is freed
// without a write, and 7 stays.
TEST(St072ChargerBControl, EndingContinuation) {
    struct row {
        const char *name;
        bool t;
        uint32_t r0;
        bool freed;
        uint16_t state_after;
    };
    const row rows[] = {
        {"48", true, 48, true, 49}, {"49", false, 49, true, 7}, {"other", false, 50, false, 7}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        charger_rig g;
        g.f.put16(REC + ctl::STATE, 7);
        // These four words stand for what the skipped entry code would have saved, with the return
        // address pushed last and so popped first. The stack pointer and R14 checked at the end
        // show that the exit unwinds exactly this frame.
        for (uint32_t v : {GT_CANARY + 14, GT_CANARY + 13, GT_CANARY + 12, SH2_SENTINEL_PR}) g.f.push_arg(v);
        g.f.c.r[14] = REC;
        g.f.c.r[0] = r.r0;
        g.f.c.t = r.t;
        g.f.calls.clear();
        g.f.run_raw(0x0609EFBA);
        EXPECT_EQ(g.callees(), r.freed ? std::vector<uint32_t>{k0::F_060093FA} : std::vector<uint32_t>{});
        if (r.freed) {
            EXPECT_EQ(g.f.calls[0].r[4], REC);
        }
        EXPECT_EQ(g.f.get16(REC + ctl::STATE), r.state_after);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.r[14], GT_CANARY + 14);
    }
}

// ---- Attack input.

struct input_case {
    const char *name;
    // Smaller heights are higher up, so an object is in the air when its height is below its floor
    // value, as with -0x100000 over floor 0. The last value goes to O's depth alone; where A's
    // depth stays 0 it is also the depth distance.
    int32_t ax, ah, afloor, ox, oh, ofloor, dz;
    bool roll;
    // The count matters as well as the values: an empty list means that the routine must not draw
    // at all.
    std::vector<uint32_t> draws;
    // KEPT in one of these three means that the word must not be written, which differs from an
    // expected 0.
    uint16_t held, pressed, changed;
    uint8_t s8, s9;
    bool turn;
};

// The caller must first remove the roll's call from the log, or the comparison with a lone turn
// call fails. In rows with a turn that call must also be the very last one logged, with nothing
// run after it.
void check_input(charger_rig &g, const input_case &r) {
    EXPECT_EQ(g.f.get16(A + act::HELD), r.held);
    EXPECT_EQ(g.f.get16(A + act::PRESSED), r.pressed);
    EXPECT_EQ(g.f.get16(A + act::CHANGED), r.changed);
    EXPECT_EQ(g.f.get8(A + done_of(8)), r.s8);
    EXPECT_EQ(g.f.get8(A + done_of(9)), r.s9);
    const auto made = g.called();
    if (r.turn) {
        ASSERT_EQ(made, (calls{{game::F_0606EEFE, 0x0609F35C}}));
        const call_rec &t = g.f.calls.back();
        EXPECT_EQ(t.r[4], A);
        EXPECT_EQ(t.r[5], O);
    } else {
        EXPECT_TRUE(made.empty());
    }
}

void place(charger_rig &g, const input_case &r) {
    g.f.put32(REC + ctl::ACTOR, A);
    g.f.put32(REC + ctl::OPPONENT, O);
    g.f.put32(A + act::X, r.ax);
    g.f.put32(A + act::HEIGHT, r.ah);
    g.f.put32(A + act::FLOOR, r.afloor);
    g.f.put32(O + act::X, r.ox);
    g.f.put32(O + act::HEIGHT, r.oh);
    g.f.put32(O + act::FLOOR, r.ofloor);
    g.f.put32(O + act::DEPTH, r.dz);
    for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) g.f.put16(A + w, KEPT);
}

// A row passes the roll and the depth limit, where 0x100000 is still allowed and 0x100001 is not.
// If both stand on their floors, a random draw then picks a table by its low bit. If either is in
// the air, the height rules decide by distance and must not draw.
TEST(St072ChargerBControl, AttackInput) {
    const uint16_t K = KEPT;
    const std::vector<uint32_t> odd{1}, even{0};
    // Bit 0x80 is held when O lies at larger X and 0x40 when it lies at smaller X, hence pairs
    // such as 0x84 and 0x44. Between 0x800000 and 0xA00000, both ends left out, a jump draw comes
    // first: 0x30 has a zero low nibble and jumps, while 0x31 does not, so a second draw of 1
    // picks the odd table and slot 8. Rows one unit apart, such as 0x3FFFFF and 0x400000, fix the
    // edges of the bands.
    const input_case rows[] = {
        // name, A x/h/floor, O x/h/floor, dz, roll, draws, held, pressed, changed, s8, s9, turn
        {"roll fails", 0, 0, 0, 0x100000, 0, 0, 0, false, {}, K, K, K, 0, 0, false},
        {"too deep", 0, 0, 0, 0x100000, 0, 0, 0x100001, true, {}, K, K, K, 0, 0, false},
        {"odd, near", 0, 0, 0, 0x3FFFFF, 0, 0, -0x100000, true, odd, 0, 1, K, 0, 0, true},
        {"odd, 0x400000", 0, 0, 0, 0x400000, 0, 0, 0, true, odd, 4, K, K, 0, 0, true},
        {"odd, 0x600000", 0, 0, 0, 0x600000, 0, 0, 0, true, odd, 0x84, K, K, 0, 0, true},
        {"odd, toward falling X", 0x700000, 0, 0, 0, 0, 0, 0, true, odd, 0x44, K, K, 0, 0, true},
        {"0x800000: no jump draw", 0, 0, 0, 0x800000, 0, 0, 0, true, odd, 0, K, K, 1, 0, true},
        {"jump 1 in 16", 0, 0, 0, 0x900000, 0, 0, 0, true, {0x30}, 0x90, K, K, 0, 0, false},
        {"jump toward falling X", 0x900000, 0, 0, 0, 0, 0, 0, true, {0x70}, 0x50, K, K, 0, 0, false},
        {"no jump, odd: slot 8", 0, 0, 0, 0x9FFFFF, 0, 0, 0, true, {0x31, 1}, 0, K, K, 1, 0, true},
        {"0xA00000, even: slot 9", 0, 0, 0, 0xA00000, 0, 0, 0, true, even, K, K, 1, 0, 1, true},
        {"odd, 0xC00000: no row", 0, 0, 0, 0xC00000, 0, 0, 0, true, odd, K, K, K, 0, 0, false},
        {"odd, 0x1200000: no row", 0, 0, 0, 0x1200000, 0, 0, 0, true, odd, K, K, K, 0, 0, false},
        {"odd, far: slot 9", 0, 0, 0, 0x1200001, 0, 0, 0, true, odd, K, K, 2, 0, 1, true},
        {"odd, 0x1600000: no row", 0, 0, 0, 0x1600000, 0, 0, 0, true, odd, K, K, K, 0, 0, false},
        {"even, near", 0, 0, 0, 0x3FFFFF, 0, 0, 0, true, even, 0xA0, 1, K, 0, 0, true},
        {"even, 0x400000", 0x400000, 0, 0, 0, 0, 0, 0, true, even, 0x60, 4, K, 0, 0, true},
        {"even, 0xC00000: no row", 0, 0, 0, 0xC00000, 0, 0, 0, true, even, K, K, K, 0, 0, false},
        {"higher floor, far: no rule", 0, -0x400000, -0x400000, 0xC00000, 0, 0, 0, true, even, K, K, K, 0, 0,
         false},
        // Height rule 1: A on its floor, O in the air.
        {"anti-air near", 0, 0, 0, 0x1FFFFF, -0x5FFFFF, 0, 0, true, {}, 0xA0, 1, K, 0, 0, true},
        {"anti-air, dy 0x600000", 0, 0, 0, 0x100000, -0x600000, 0, 0, true, {}, 0, 4, K, 0, 0, true},
        {"anti-air, dx 0x200000", 0, 0, 0, 0x200000, -0x100000, 0, 0, true, {}, 0, 4, K, 0, 0, true},
        {"anti-air, high", 0, 0, 0, 0x5FFFFF, -0x600001, 0, 0, true, {}, 0x20, 4, K, 0, 0, true},
        {"anti-air, dy 0x600000 far", 0, 0, 0, 0x500000, -0x600000, 0, 0, true, {}, K, K, K, 0, 0, false},
        {"anti-air, dx 0x600000", 0, 0, 0, 0x600000, -0x900000, 0, 0, true, {}, K, K, K, 0, 0, false},
        // Height rule 2: A higher up.
        {"from above, near", 0, -0x4FFFFF, 0, 0x2FFFFF, 0, 0, 0, true, {}, 0x20, 1, K, 0, 0, true},
        {"from above, dx 0x300000", 0, -0x400000, 0, 0x300000, 0, 0, 0, true, {}, 0x20, 4, K, 0, 0, true},
        {"from above, dy 0x500000", 0, -0x500000, 0, 0x100000, 0, 0, 0, true, {}, 0x20, 4, K, 0, 0, true},
        {"from above, dx 0x600000", 0, -0x100000, 0, 0x600000, 0, 0, 0, true, {}, K, K, K, 0, 0, false},
        {"from above, dy 0x600000", 0, -0x600000, 0, 0x100000, 0, 0, 0, true, {}, K, K, K, 0, 0, false},
        {"higher floor, near", 0, -0x400000, -0x400000, 0xC00000, 0, 0, 0, true, odd, K, K, K, 0, 0, false},
        // Height rule 3: both in the air, O higher up.
        {"air to air, near", 0, -0x100000, 0, 0x2FFFFF, -0x5FFFFF, 0, 0, true, {}, 0, 1, K, 0, 0, true},
        {"air to air, dy 0x500000",
         0,
         -0x100000,
         0,
         0x100000,
         -0x600000,
         0,
         0,
         true,
         {},
         0,
         4,
         K,
         0,
         0,
         true},
        {"air to air, dx 0x300000",
         0,
         -0x100000,
         0,
         0x300000,
         -0x200000,
         0,
         0,
         true,
         {},
         0,
         4,
         K,
         0,
         0,
         true},
        {"air to air, dx 0x600000",
         0,
         -0x100000,
         0,
         0x600000,
         -0x200000,
         0,
         0,
         true,
         {},
         K,
         K,
         K,
         0,
         0,
         false},
        {"air to air, dy 0x600000",
         0,
         -0x100000,
         0,
         0x100000,
         -0x700000,
         0,
         0,
         true,
         {},
         K,
         K,
         K,
         0,
         0,
         false},
        {"air to air, O on a floor",
         0,
         -0x100000,
         0,
         0x100000,
         -0x200000,
         -0x200000,
         0,
         true,
         {},
         K,
         K,
         K,
         0,
         0,
         false},
        {"level in the air", 0, -0x100000, 0, 0x100000, -0x100000, 0, 0, true, {}, K, K, K, 0, 0, false},
    };
    for (const input_case &r : rows) {
        SCOPED_TRACE(r.name);
        charger_rig g({game::F_0606EF58});
        place(g, r);
        // Both answers are non-zero and differ in the lowest bit alone, so a routine that tested
        // the whole register against zero would wrongly attack in the failed-roll row.
        g.f.stub(game::F_0606EF58, [&](sh2_ctx &c) { c.r[0] = r.roll ? 0x101u : 0x100u; });
        if (r.draws.size() == 1) g.f.random_script({r.draws[0]});
        if (r.draws.size() == 2) g.f.random_script({r.draws[0], r.draws[1]});
        g.run(st072::F_0609F06A, REC);
        EXPECT_EQ(g.f.draws(), (int)r.draws.size());
        ASSERT_FALSE(g.f.calls.empty());
        EXPECT_EQ(g.f.calls[0].addr, game::F_0606EF58);
        EXPECT_EQ(g.f.calls[0].r[4], A);
        g.f.calls.erase(g.f.calls.begin());
        check_input(g, r);
    }
}

// The absolute-value service sees the raw differences, which makes both their order and their
// direction visible. They are A minus O for X, height and depth: 0x10000 - 0x50000 is 0xFFFC0000,
// then come -0x50000 and -0x60000. Three different sizes keep a swapped pair from passing.
TEST(St072ChargerBControl, DistancesInOrder) {
    charger_rig g({game::F_0606EF58});
    const input_case r{"",   0x10000, 0x20000, 0x20000, 0x50000, 0x70000, 0x70000, 0x90000,
                       true, {},      0,       0,       0,       0,       0,       false};
    place(g, r);
    g.f.put32(A + act::DEPTH, 0x30000);
    g.f.stub_ret(game::F_0606EF58, 1);
    g.f.random_script({1});
    g.run(st072::F_0609F06A, REC);
    std::vector<uint32_t> args;
    for (const call_rec &c : g.f.calls)
        if (c.addr == k0::F_0601BBBC) args.push_back(c.r[4]);
    EXPECT_EQ(args, (std::vector<uint32_t>{0xFFFC0000u, 0xFFFB0000u, 0xFFFA0000u}));
}

// These entries reach compares with register values that a run from the top would have sorted out
// earlier, such as rule 3's second band with R12 already at 0x600000. Each row shows which limit
// the code at that point still tests for itself.
TEST(St072ChargerBControl, InputContinuations) {
    struct row {
        const char *name;
        uint32_t entry, dx, dy;
        uint16_t held, pressed, changed;
        uint8_t s9;
        bool turn;
    };
    const uint16_t K = KEPT;
    const row rows[] = {
        {"slot 9, changed 1", 0x0609F224, 0, 0, K, K, 1, 1, true},
        {"rule 1 band 2", 0x0609F282, 0x3FFFFF, 0x7FFFFF, 0, 4, K, 0, true},
        {"rule 1 band 3: R4", 0x0609F282, 0x400000, 0x600001, 0x20, 4, K, 0, true},
        {"rule 1 fails", 0x0609F282, 0x400000, 0x600000, K, K, K, 0, false},
        {"rule 3 near", 0x0609F328, 0x100000, 0x4FFFFF, 0, 1, K, 0, true},
        {"rule 3 band 2", 0x0609F328, 0x100000, 0x500000, 0, 4, K, 0, true},
        {"rule 3 fails", 0x0609F328, 0x100000, 0x600000, K, K, K, 0, false},
        {"rule 3 band 2 reads R12", 0x0609F328, 0x600000, 0x500000, K, K, K, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        charger_rig g;
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) g.f.put16(A + w, KEPT);
        // The frame is rebuilt in the order the routine saves it: seven registers, the return
        // address, then two locals holding the direction bits. The local pushed last lies on top,
        // so swapping the two would swap 0x80 and 0xA0 in the held word.
        for (uint32_t v : {14u, 13u, 12u, 11u, 10u, 9u, 8u}) g.f.push_arg(GT_CANARY + v);
        g.f.push_arg(SH2_SENTINEL_PR);
        g.f.push_arg(0xA0);  // toward-low
        g.f.push_arg(0x80);  // toward
        g.f.c.r[14] = A;
        g.f.c.r[13] = O;
        // R12 and R9 carry the X and height distances, already made positive, and R8 the limit
        // 0x600000. R4 supplies the held value 0x20 in rule 1's third band, so that row fails if
        // the code stops taking it from there.
        g.f.c.r[12] = r.dx;
        g.f.c.r[9] = r.dy;
        g.f.c.r[8] = 0x600000;
        g.f.c.r[10] = 1;
        g.f.c.r[11] = game::F_0606EEFE;
        g.f.c.r[4] = 0x20;
        g.f.calls.clear();
        g.f.run_raw(r.entry);
        EXPECT_EQ(g.f.get16(A + act::HELD), r.held);
        EXPECT_EQ(g.f.get16(A + act::PRESSED), r.pressed);
        EXPECT_EQ(g.f.get16(A + act::CHANGED), r.changed);
        EXPECT_EQ(g.f.get8(A + done_of(9)), r.s9);
        EXPECT_EQ(g.callees(), r.turn ? std::vector<uint32_t>{game::F_0606EEFE} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.r[8], GT_CANARY + 8);
        EXPECT_EQ(g.f.c.r[14], GT_CANARY + 14);
        EXPECT_EQ(g.f.c.pr, SH2_SENTINEL_PR);
    }
}

}  // namespace
