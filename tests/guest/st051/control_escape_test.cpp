// The control routine with a left bound and an escape run: its states, the left bound, the neutral
// turn of action 114, the escape's end by defeat or by distance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "st051_rig.h"

namespace {

// Each block has its own address, so R4 and the stored pointers tell actor, opponent, target and
// record apart.
constexpr uint32_t A = 0x060C6000u;  // the controlled actor
constexpr uint32_t O = 0x060C6400u;  // the nearest opponent
constexpr uint32_t T = 0x060C6800u;  // the random target
constexpr uint32_t R = 0x060C6C00u;  // the control record
constexpr uint32_t ROUTINE = 0x06099A98u;

std::string names(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}
// Calls to 06012336 are left out, so the expected lists in the rows stay free of them; the R4
// check in the states test skips them as well.
std::string called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_06012336) v.push_back(k.addr);
    return names(v);
}

// Prepares a frame in which the routine may run: neither the pause nor the scene byte is set, the
// actor is alive at X 1024.0 with 100 points, and the control record points to it. The three pad
// words get different values, so a test can see whether each one was cleared. The called routines
// are stubs, and a test may replace one afterwards to change its result or let it steer.
void rig(guest_fixture &f, uint16_t state, uint16_t actor_state) {
    f.fill(A, A + 440, 0x11);
    f.fill(R, R + 36, 0);
    f.put16(R + tsk::RUN, 1);
    f.put16(R + ctl::STATE, state);
    f.put32(R + ctl::ACTOR, A);
    f.put16(A + act::RUN, 4);
    f.put16(A + act::STATE, actor_state);
    f.put32(A + act::X, 0x04000000);
    f.put16(A + act::POINTS, 100);
    f.put8(A + act::ACTION, 16);
    f.put16(A + act::HELD, 0x1111);
    f.put16(A + act::PRESSED, 0x2222);
    f.put16(A + act::CHANGED, 0x3333);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(k0::DIFFICULTY, 1);
    f.put8(k0::STORY_MARK_E5, 0);
    f.c.r[4] = R;
    f.stub_ret(game::F_0606ECF2, T);
    f.stub_ret(game::F_0606EA28, O);
    for (uint32_t s : {game::F_0606C70E, game::F_0606CBF8, st051::F_0609AA1C, game::F_0606C5F0,
                       game::F_06064B84, k0::F_060093FA})
        f.stub(s);
}

// Short names for the call lists, in which the order of the routines is part of the check.
const uint32_t EC = game::F_0606ECF2, EA = game::F_0606EA28, AP = game::F_0606C70E, GU = game::F_0606CBF8,
               DE = st051::F_0609AA1C, RS = game::F_0606C5F0, MQ = game::F_06064B84, FR = k0::F_060093FA;

// The states, the freeze bytes and the release of the record.
TEST(St051ControlEscape, States) {
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t pause, scene;
        int16_t timer;
        uint32_t target, opponent;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
        bool pads_cleared;
    };
    // The gates come first. The pause byte stops everything, and the scene byte does too unless
    // the actor's run word is 0, which frees the record. An actor in state 2 frees it without the
    // scene byte. Past the gates the pads are cleared in every state. State 0 draws a target at
    // once, whatever its timer, while state 1 counts from 5 to 4 and draws again at 0. Without a
    // target or an opponent, only the search for the opponent is left.
    const row rows[] = {
        {"pause byte: nothing", 1, 1, 4, 1, 0, 5, T, O, {}, 1, 5, false},
        {"scene byte: nothing", 2, 1, 4, 0, 1, 5, T, O, {}, 2, 5, false},
        {"scene byte, actor freed: record freed", 1, 1, 0, 0, 1, 5, T, O, {FR}, 1, 5, false},
        {"actor ending: record freed", 3, 2, 4, 0, 0, 5, T, O, {FR}, 3, 5, false},
        {"state 0 waits", 0, 0, 4, 0, 0, 5, T, O, {}, 0, 5, true},
        {"state 0: the first target drawn at once",
         0,
         1,
         4,
         0,
         0,
         5,
         0,
         O,
         {EC, AP, EA, DE, GU},
         1,
         0x42C,
         true},
        {"state 1: timer counted", 1, 1, 4, 0, 0, 5, T, O, {AP, EA, DE, GU}, 1, 4, true},
        {"state 1: retarget, the period masked",
         1,
         1,
         4,
         0,
         0,
         0,
         0,
         O,
         {EC, AP, EA, DE, GU},
         1,
         0x42C,
         true},
        {"state 1: no target, no opponent", 1, 1, 4, 0, 0, 5, 0, 0, {EA}, 1, 4, true},
        {"state 3: the pads only", 3, 1, 4, 0, 0, 5, T, O, {}, 3, 5, true},
        {"state 7: the pads only", 7, 1, 4, 0, 0, 5, T, O, {}, 7, 5, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st051_module);
        rig(f, r.state, r.actor_state);
        f.put16(A + act::RUN, r.actor_run);
        f.put8(k0::STORY_PAUSE, r.pause);
        f.put8(k0::STORY_EVENT, r.scene);
        f.put16(R + ctl::RETARGET, (uint16_t)r.timer);
        f.put32(R + ctl::TARGET, r.target);
        // Replaces the stub from the rig, so that a row can also have no opponent.
        f.stub_ret(game::F_0606EA28, r.opponent);
        // Of 0xFD2C the period keeps 0x42C: bit 8 and bits 11 to 15 are dropped, bit 10 stays.
        f.random_script({0xFD2C});  // 0x42C once masked
        f.run(ROUTINE);
        EXPECT_EQ(called(f), names(r.calls));
        for (const call_rec &k : f.calls) {
            if (k.addr == k0::F_06012336) continue;
            // The target draw, the opponent search and the reset work on the actor; the others,
            // the free among them, take the control record.
            const bool on_actor = k.addr == EC || k.addr == EA || k.addr == RS;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(on_actor ? A : R)) << gt_hex(k.addr);
        }
        EXPECT_EQ(f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ((int16_t)f.get16(R + ctl::RETARGET), r.timer_after);
        // The stubs write no buttons, so the pad words show the clearing alone: 0 where the
        // routine got past its gates, the rig's values where it stopped before.
        EXPECT_EQ(f.get16(A + act::HELD), r.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(f.get16(A + act::PRESSED), r.pads_cleared ? 0u : 0x2222u);
        EXPECT_EQ(f.get16(A + act::CHANGED), r.pads_cleared ? 0u : 0x3333u);
        if (!r.calls.empty() && r.calls[0] == EC) {
            EXPECT_EQ(f.get32(R + ctl::TARGET), T);
        }
        // The opponent is stored even when the search returns 0, so an old pointer does not stay
        // in the record.
        if (r.pads_cleared && !r.calls.empty()) {
            EXPECT_EQ(f.get32(R + ctl::OPPONENT), r.opponent);
        }
        f.expect_ram_only({{A, A + 440}, {R, R + 36}});
    }
}

// State 1's left bound and the neutral turn of action 114; state 2 ignores both.
TEST(St051ControlEscape, LeftBoundAndNeutralTurn) {
    struct row {
        const char *name;
        uint16_t state;
        int32_t x;
        uint8_t action;
        uint16_t steer;  // what the approach writes into the held word
        int32_t x_after;
        uint16_t held_after, state_after;
        bool neutral;
    };
    // The bound is 256.0, and only an X below it is moved. The held word is then replaced, not
    // merged: 0x0041 becomes 0x0080. The comparison is signed, so FFF00000 counts as -16.0 and is
    // moved too. Action 114 leaves X and the held word as they are and moves the record to state
    // 3, but only from state 1.
    const row rows[] = {
        {"200.0: held at 256.0, right held", 1, 0x00C80000, 16, 0x0041, 0x01000000, 0x0080, 1, false},
        {"exactly 256.0 stays", 1, 0x01000000, 16, 0x0041, 0x01000000, 0x0041, 1, false},
        {"a negative X is below the bound", 1, (int32_t)0xFFF00000, 16, 0, 0x01000000, 0x0080, 1, false},
        {"action 114: neutral, state 3", 1, 0x04000000, 114, 0x0041, 0x04000000, 0x0041, 3, true},
        {"action 114 in state 2: nothing", 2, 0x04000000, 114, 0x0010, 0x04000000, 0x0010, 2, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st051_module);
        rig(f, r.state, 1);
        f.put16(R + ctl::RETARGET, 5);
        f.put32(R + ctl::TARGET, T);
        f.put32(A + act::X, (uint32_t)r.x);
        f.put8(A + act::ACTION, r.action);
        f.put8(A + act::PANEL, 2);
        const uint16_t steer = r.steer;
        // The approach writes the held word after the routine has cleared the pads. The bound has
        // to act after this call, or its right button would be overwritten by the steering.
        f.stub(game::F_0606C70E, [&f, steer](sh2_ctx &) { f.put16(A + act::HELD, steer); });
        f.run(ROUTINE);
        EXPECT_EQ((int32_t)f.get32(A + act::X), r.x_after);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(r.held_after));
        EXPECT_EQ(f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ(calls_to(f, game::F_0606C5F0).size(), r.neutral ? 1u : 0u);
        // The reset is a stub, so these values are written by the routine itself. In the other
        // rows the 0x11 fill and the panel value 2 must survive.
        if (r.neutral) {
            EXPECT_EQ(f.get8(A + act::ACTION), 101u);
            EXPECT_EQ(f.get8(A + act::MOTION), 1u);
            EXPECT_EQ(f.get8(A + act::BOX_MASK), 0u);
            EXPECT_EQ(f.get8(A + act::SIDE), 255u);
            EXPECT_EQ(f.get8(A + act::SAVED_SIDE), 255u);
            EXPECT_EQ(f.get8(A + act::PANEL), 0u);
        } else {
            EXPECT_EQ(f.get8(A + act::SIDE), 0x11u);
            EXPECT_EQ(f.get8(A + act::PANEL), 2u);
        }
    }
}

// State 2: the left bit dropped from the held word, right when nothing is left; beaten (message 4,
// the mark above difficulty 0) or 4608.0 reached (the actor ended).
TEST(St051ControlEscape, EscapeRun) {
    struct row {
        const char *name;
        uint16_t steer;
        int16_t points;
        int32_t x;
        uint8_t difficulty;
        uint16_t held_after, state_after, actor_state_after;
        bool message;
        uint8_t mark_after;
    };
    // Bit 0x0040 is left and 0x0080 right. From 0x0050 the bit 0x0010 remains and is kept, while
    // 0x0040 leaves nothing and so becomes 0x0080. Defeat needs negative points, 0 still runs. The
    // distance counts from exactly 4608.0, 0x12000000, and ends the actor with state 2. The two
    // ends do not exclude each other: the last row gets the message, the mark and the ended actor
    // in the same frame.
    const row rows[] = {
        {"left only becomes right", 0x0040, 100, 0x04000000, 1, 0x0080, 2, 1, false, 0},
        {"up-left becomes up", 0x0050, 100, 0x04000000, 1, 0x0010, 2, 1, false, 0},
        {"nothing becomes right", 0, 100, 0x04000000, 1, 0x0080, 2, 1, false, 0},
        {"points 0 still runs", 0x0081, 0, 0x04000000, 1, 0x0081, 2, 1, false, 0},
        {"beaten at difficulty 1: message and mark", 0x0080, -1, 0x04000000, 1, 0x0080, 3, 1, true, 1},
        {"beaten at difficulty 0: message, no mark", 0x0080, -1, 0x04000000, 0, 0x0080, 3, 1, true, 0},
        {"just short of 4608.0", 0x0080, 100, 0x11FFFFFF, 2, 0x0080, 2, 1, false, 0},
        {"4608.0 reached: ended", 0x0080, 100, 0x12000000, 2, 0x0080, 3, 2, false, 0},
        {"beaten and past 4608.0 together", 0x0080, -5, 0x13000000, 2, 0x0080, 3, 2, true, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st051_module);
        rig(f, 2, 1);
        f.put16(R + ctl::RETARGET, 5);
        f.put32(R + ctl::TARGET, T);
        f.put16(A + act::POINTS, (uint16_t)r.points);
        f.put32(A + act::X, (uint32_t)r.x);
        f.put8(k0::DIFFICULTY, r.difficulty);
        const uint16_t steer = r.steer;
        f.stub(game::F_0606C70E, [&f, steer](sh2_ctx &) { f.put16(A + act::HELD, steer); });
        f.run(ROUTINE);
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(r.held_after));
        EXPECT_EQ(f.get16(R + ctl::STATE), r.state_after);
        EXPECT_EQ(f.get16(A + act::STATE), r.actor_state_after);
        const std::vector<call_rec> m = calls_to(f, game::F_06064B84);
        // Stops the test on a wrong count, so that m[0] is read only when the message was really
        // sent.
        ASSERT_EQ(m.size(), r.message ? 1u : 0u);
        if (r.message) {
            EXPECT_EQ(m[0].r[4], 4u);
        }
        EXPECT_EQ(f.get8(k0::STORY_MARK_E5), r.mark_after);
    }
}

// The continuation at the state dispatch (R0 = 418) and at the neutral turn's end (R0 = 286).
TEST(St051ControlEscape, Continuations) {
    guest_fixture f(&st051_module);
    rig(f, 3, 1);
    f.put8(A + act::PANEL, 7);
    const uint32_t sp = f.c.r[15], pr = f.c.pr;
    // The frame is six words with PR at the bottom. PR itself is then given another value, so the
    // right return address can come only from the stack.
    f.c.r[15] -= 24;
    f.put32(f.c.r[15], pr);
    f.c.pr = 0x06001234u;
    f.c.r[14] = R;
    f.c.r[13] = A;
    f.c.r[12] = 0;
    // The registers stand as the routine holds them here: R14 the record, R13 the actor, R12 zero
    // and R10 the number 3, the state the record must have at the end.
    f.c.r[10] = 3;
    // The field is reached through the offset in R0, and its 7 must become 0.
    f.c.r[0] = act::PANEL;
    EXPECT_EQ(gt_hex(f.run_raw(0x06099BCA)), gt_hex(pr));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(f.get8(A + act::PANEL), 0u);
    EXPECT_EQ(f.get16(R + ctl::STATE), 3u);
}

}  // namespace
