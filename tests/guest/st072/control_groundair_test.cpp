// The ground-and-air control task: its states, its ground attack input and its air steering.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace {

// The bases lie at least 0x400 bytes apart, so the 440-byte fills of A and OPP cannot run into a
// neighbour. TGT is only handed around as a pointer value: the rig puts no data behind it.
constexpr uint32_t R = 0x060C2000u, A = 0x060C1000u, OPP = 0x060C1400u, TGT = 0x060C1800u;
constexpr uint16_t KEEP = 0x7777;  // what the test leaves in the pad words
// Heights grow downward: a smaller number is in the air and a larger one is under the floor. FLOOR
// - 1 therefore keeps an actor airborne, while FLOOR and FLOOR + 1 both count as landed.
constexpr uint32_t FLOOR = 0x00400000u;
constexpr uint32_t EDGE = 0x02000000u;  // the left screen edge

using calls = std::vector<std::pair<uint32_t, uint32_t>>;  // callee, return point

// Leaves junk in R4, as a called routine may, so code that counted on the register surviving a
// call would hand 0xDEADBEEF to the next one and fail the argument checks.
void clobber_r4(sh2_ctx &c) {
    c.r[4] = 0xDEADBEEFu;
}

// The random numbers of one run, in order (0 once they run out).
void script(guest_fixture &f, const std::vector<uint32_t> &v) {
    // The lambda owns its copy of the list and its position, so each call of script starts again
    // at the first number. It has to be mutable because the position moves on inside the stub.
    f.stub(k0::F_06012336, [v, n = size_t(0)](sh2_ctx &c) mutable { c.r[0] = n < v.size() ? v[n++] : 0; });
}
// Counts the draws since the call log was last cleared, which run does on entry.
int drawn(const guest_fixture &f) {
    return (int)calls_to(f, k0::F_06012336).size();
}

// The stubs below capture this, so a rig has to stay where it was built; the stubs of a copy would
// still read the first object's fields. In return roll, opponent and target may be changed after
// construction, since the stubs read them when they are called.
struct rig {
    guest_fixture f{&st072_module};
    uint32_t roll = 1, opponent = OPP, target = TGT;
    // Pass false to let the two input routines run for real; the task tests keep them stubbed and
    // look only at how they are called.
    explicit rig(bool stub_inputs = true) {
        st072_runtime(f);
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(OPP, OPP + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, OPP);
        // RUN 4 with STATE 1 is a live actor. EndAndGate shows that RUN 0 or STATE 2 makes the
        // task end instead of doing its step, so the other tests depend on these two values.
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::HEIGHT, FLOOR);
        f.put32(OPP + act::FLOOR, FLOOR);
        f.put32(OPP + act::HEIGHT, FLOOR);
        f.put32(game::CAMERA + cam::EDGE_L, EDGE);
        f.put32(A + act::X, EDGE);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606CBF8,
                           game::F_0606EEFE, k0::F_060093FA})
            f.stub(a, clobber_r4);
        if (stub_inputs) {
            f.stub(st072::F_060A111A, clobber_r4);
            f.stub(st072::F_060A1296, clobber_r4);
        }
        // A roll of 1 lets the input through. The ground input test also expects 0x100 to fail, so
        // a word that is merely non-zero is not enough.
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = opponent; });
        // Negating as unsigned wraps instead of overflowing: 0xFFF00000 gives 0x00100000, and
        // 0x80000000 gives itself back.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    }
    void pads(uint16_t v) {
        f.put16(A + act::HELD, v);
        f.put16(A + act::PRESSED, v);
        f.put16(A + act::CHANGED, v);
    }
    // Clearing the log first lets a test run twice and count only the second pass, as AirAttacks
    // does. R4 carries the control record into the routine.
    void run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = R;
        f.run(entry);
    }
    // Leaves out the random, absolute-value and roll helpers, so the expected lists hold just the
    // calls that act. The return point tells apart two call sites of one callee.
    calls called() const {
        calls v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336 && c.addr != k0::F_0601BBBC && c.addr != game::F_0606EF58)
                v.push_back({c.addr, c.pr});
        return v;
    }
};

// ---- The task.

TEST(St072GroundAirTask, SetUpStates) {
    struct row {
        const char *name;
        uint16_t state, actor_state;
        uint16_t next;
        int action, motion;  // -1: not written
        calls expect;
    };
    // An actor state of 0 holds a set-up where it is, with the pad words still cleared. Actor
    // state 1 lets it through: 0 leads to 16, 1 to 17 and 2 to 18. The ground and air call lists
    // show that the new mode's own step waits for the next run.
    const row rows[] = {
        {"ground set-up waits", 0, 0, 0, -1, -1, {}},
        {"air set-up waits", 1, 0, 1, -1, -1, {}},
        {"hold set-up waits", 2, 0, 2, -1, -1, {}},
        {"ground set-up", 0, 1, 16, 16, 2, {{game::F_0606C5F0, 0x060A0F82u}}},
        {"air set-up", 1, 1, 17, 52, 37, {{game::F_0606C5F0, 0x060A0FA2u}, {game::F_0606C612, 0x060A0FA8u}}},
        {"hold set-up", 2, 1, 18, 101, 1, {{game::F_0606C5F0, 0x060A0FE8u}, {game::F_0606C612, 0x060A0FF2u}}},
        {"a state without a case", 3, 1, 3, -1, -1, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig t;
        t.f.put16(R + ctl::STATE, r.state);
        t.f.put16(A + act::STATE, r.actor_state);
        // These starting values differ from what the set-ups write, so a field left alone can be
        // told from one that was set.
        t.f.put16(R + ctl::RETARGET, 9);
        t.f.put8(A + act::ACTION, 0x55);
        t.f.put8(A + act::MOTION, 0x55);
        t.f.put8(A + act::CROUCH, 0x55);
        t.f.put32(A + act::VX, 0x5555);
        t.f.put32(A + act::VHEIGHT, 0x5555);
        t.f.put32(A + act::CARRY, 0x5555);
        t.pads(KEEP);
        t.run(0x060A0EDA);
        EXPECT_EQ(t.f.get16(R + ctl::STATE), r.next);
        EXPECT_EQ(t.called(), r.expect);
        EXPECT_EQ(t.f.get16(A + act::HELD), 0u);
        EXPECT_EQ(t.f.get16(A + act::PRESSED), 0u);
        EXPECT_EQ(t.f.get16(A + act::CHANGED), 0u);
        EXPECT_EQ(t.f.get8(A + act::ACTION), r.action < 0 ? 0x55u : (uint32_t)r.action);
        EXPECT_EQ(t.f.get8(A + act::MOTION), r.motion < 0 ? 0x55u : (uint32_t)r.motion);
        // A negative action marks the rows where no set-up took place, and there the timer must
        // still hold 9. After a set-up it is 0, so ground mode picks a target in its first step.
        EXPECT_EQ(t.f.get16(R + ctl::RETARGET), r.action < 0 ? 9u : 0u);
        const bool ground = r.next == 16, air = r.next == 17;
        EXPECT_EQ(t.f.get32(A + act::VX), ground ? 0u : 0x5555u);
        EXPECT_EQ(t.f.get32(A + act::VHEIGHT), ground ? 0u : 0x5555u);
        EXPECT_EQ(t.f.get32(A + act::CARRY), air ? 0u : 0x5555u);
        EXPECT_EQ(t.f.get8(A + act::CROUCH), air ? 0u : 0x55u);
        // 0xFF800000 is -128.0 in 16.16 fixed point. With the floor at 64.0 and heights growing
        // downward, the actor starts 192.0 above it.
        EXPECT_EQ(t.f.get32(A + act::HEIGHT), air ? 0xFF800000u : FLOOR);
        // Where two calls are made, the first stub has spoiled R4, so this also proves that the
        // actor is loaded again for the second.
        for (const call_rec &c : t.f.calls) EXPECT_EQ(c.r[4], A);
    }
}

// The presence test, the gate and the end: an actor gone or leaving ends the task at once, but the
// record is freed only in a frame in which the event byte is clear; an ending task leaves the actor's
// record alone.
TEST(St072GroundAirTask, EndAndGate) {
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event;
        uint16_t next;
        bool freed, cleared;
    };
    // Only the last row gets past both checks, so only there are the pad words cleared; state 3
    // has no case, which keeps a mode's own step out of the result. With an event running, an
    // actor that leaves moves the task from 16 to 48, where it waits; with the event byte at 0 one
    // pass goes through to 49 and frees the record.
    const row rows[] = {
        {"actor leaving", 16, 2, 4, 0, 49, true, false},
        {"actor freed", 1, 1, 0, 0, 49, true, false},
        {"actor leaving under an event", 16, 2, 4, 1, 48, false, false},
        {"end state under an event", 48, 1, 4, 2, 48, false, false},
        {"end state", 48, 1, 4, 0, 49, true, false},
        {"free state", 49, 1, 4, 0, 49, true, false},
        {"running under an event", 16, 1, 4, 2, 16, false, false},
        {"running", 3, 1, 4, 0, 3, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig t;
        t.f.put16(R + ctl::STATE, r.state);
        t.f.put16(A + act::STATE, r.actor_state);
        t.f.put16(A + act::RUN, r.run);
        t.f.put8(k0::STORY_EVENT, r.event);
        // None of these rows may count down or reload the timer, so 5 has to come through
        // unchanged.
        t.f.put16(R + ctl::RETARGET, 5);
        t.pads(KEEP);
        t.run(0x060A0EDA);
        EXPECT_EQ(t.f.get16(R + ctl::STATE), r.next);
        EXPECT_EQ(t.f.get16(R + ctl::RETARGET), 5u);
        const uint16_t pad = r.cleared ? 0 : KEEP;
        EXPECT_EQ(t.f.get16(A + act::HELD), pad);
        EXPECT_EQ(t.f.get16(A + act::PRESSED), pad);
        EXPECT_EQ(t.f.get16(A + act::CHANGED), pad);
        const std::vector<call_rec> free = calls_to(t.f, k0::F_060093FA);
        ASSERT_EQ(free.size(), r.freed ? 1u : 0u);
        if (r.freed) {
            EXPECT_EQ(free[0].r[4], R);
            EXPECT_EQ(free[0].pr, SH2_SENTINEL_PR);  // a tail call: the caller's return
            EXPECT_EQ(t.called().size(), 1u);
        }
    }
}

TEST(St072GroundAirTask, GroundMode) {
    struct row {
        const char *name;
        // Signed: both 0 and -3 count as run out and cause a reload. A timer of 1 goes down to 0
        // without a draw, so the new target is picked one run later.
        int16_t timer;
        uint32_t target, opponent;
        int32_t height;  // the actor's, floor at FLOOR
        uint32_t draw;
        // The reload rows fit draw & 0x4FF: 0xFFFFFF23 gives 0x423, and 0xFB00 gives 0 because bit
        // 10 and the low eight bits are clear. A reload of 0 is valid and means another pick in
        // the next run.
        uint16_t timer_after;
        uint32_t target_after;
        calls expect;
        uint16_t next;
    };
    // A non-zero target brings in the call to 0606C70E, and a non-zero opponent the attack input
    // followed by 0606CBF8. The floor test is made without an opponent too: one unit above the
    // floor gives 17, one unit below stays at 16.
    const row rows[] = {
        {"pick and fight",
         0,
         TGT,
         OPP,
         (int32_t)FLOOR,
         0xFFFFFF23u,
         0x423,
         TGT,
         {{game::F_0606ECF2, 0x060A1008u},
          {game::F_0606C70E, 0x060A102Cu},
          {game::F_0606EA28, 0x060A1034u},
          {st072::F_060A111A, 0x060A1040u},
          {game::F_0606CBF8, 0x060A1048u}},
         16},
        {"a reload of 0",
         -3,
         0,
         OPP,
         (int32_t)FLOOR,
         0xFB00u,
         0,
         0,
         {{game::F_0606ECF2, 0x060A1008u},
          {game::F_0606EA28, 0x060A1034u},
          {st072::F_060A111A, 0x060A1040u},
          {game::F_0606CBF8, 0x060A1048u}},
         16},
        {"countdown, no opponent, in the air",
         5,
         TGT,
         0,
         (int32_t)FLOOR - 1,
         0,
         4,
         0x1234,
         {{game::F_0606C70E, 0x060A102Cu}, {game::F_0606EA28, 0x060A1034u}},
         17},
        {"below the floor stays",
         1,
         0,
         0,
         (int32_t)FLOOR + 1,
         0,
         0,
         0,
         {{game::F_0606EA28, 0x060A1034u}},
         16},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig t;
        t.target = r.target;
        t.opponent = r.opponent;
        t.f.put16(R + ctl::STATE, 16);
        t.f.put16(R + ctl::RETARGET, (uint16_t)r.timer);
        // While the timer still runs the target must be kept, so the expected value is put in
        // beforehand. Otherwise 0x5555 has to be overwritten by the search result, even when that
        // is 0.
        t.f.put32(R + ctl::TARGET, r.timer > 0 ? r.target_after : 0x5555u);
        t.f.put32(R + ctl::OPPONENT, 0x5555);
        t.f.put32(A + act::HEIGHT, (uint32_t)r.height);
        script(t.f, {r.draw});
        t.run(0x060A0EDA);
        EXPECT_EQ(t.f.get16(R + ctl::RETARGET), r.timer_after);
        EXPECT_EQ(t.f.get32(R + ctl::TARGET), r.target_after);
        EXPECT_EQ(t.f.get32(R + ctl::OPPONENT), r.opponent);
        EXPECT_EQ(drawn(t.f), r.timer <= 0 ? 1 : 0);
        EXPECT_EQ(t.called(), r.expect);
        EXPECT_EQ(t.f.get16(R + ctl::STATE), r.next);
        for (const call_rec &c : t.f.calls) {
            // These three take the control record in R4; the two lookups that return a target and
            // an opponent take the actor.
            const bool record =
                c.addr == game::F_0606C70E || c.addr == st072::F_060A111A || c.addr == game::F_0606CBF8;
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(c.r[4], record ? R : A) << gt_hex(c.addr);
            }
        }
    }
}

// State 17 (also entered at 060A1056 with the dispatch's registers): the air steering against the
// nearest opponent, back to state 16 on or below the floor.
TEST(St072GroundAirTask, AirMode) {
    struct row {
        const char *name;
        uint32_t entry, opponent;
        int32_t height;
        bool steer;
        uint16_t next;
    };
    // The steering is still called in the run that lands, so landing does not cut it short.
    // Without an opponent the steering is skipped, but the return to state 16 still happens.
    const row rows[] = {
        {"in the air", 0x060A0EDA, OPP, (int32_t)FLOOR - 1, true, 17},
        {"lands exactly on the floor", 0x060A0EDA, OPP, (int32_t)FLOOR, true, 16},
        {"below the floor, no opponent", 0x060A0EDA, 0, (int32_t)FLOOR + 1, false, 16},
        {"the continuation", 0x060A1056, OPP, (int32_t)FLOOR, true, 16},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig t;
        t.opponent = r.opponent;
        t.f.put16(R + ctl::STATE, 17);
        t.f.put32(A + act::HEIGHT, (uint32_t)r.height);
        if (r.entry == 0x060A1056) {
            // Entering past the dispatch means setting by hand what it leaves behind: R8 holds 16,
            // R13 the record and R14 the actor. The eight words pushed are the saved-register
            // frame that the exit pops.
            t.f.c.r[8] = 16;
            t.f.c.r[13] = R;
            t.f.c.r[14] = A;
            for (uint32_t w : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u}) t.f.push_arg(0x1000 + w);
        }
        t.f.calls.clear();
        t.f.c.r[4] = R;
        if (r.entry == 0x060A1056) {
            t.f.run_raw(r.entry);
        } else {
            t.f.run(r.entry);
        }
        calls expect = {{game::F_0606EA28, 0x060A105Cu}};
        if (r.steer) expect.push_back({st072::F_060A1296, 0x060A1068u});
        EXPECT_EQ(t.called(), expect);
        EXPECT_EQ(t.f.get16(R + ctl::STATE), r.next);
        EXPECT_EQ(t.f.get32(R + ctl::OPPONENT), r.opponent);
        if (r.steer) {
            EXPECT_EQ(calls_to(t.f, st072::F_060A1296)[0].r[4], R);
        }
    }
}

TEST(St072GroundAirTask, HoldMode) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t x;
        uint8_t action_after, motion_after;
        bool reset;
        uint16_t next, actor_state;
    };
    // Actions 16 and 107 are turned back to 101 with both reset calls, while 23 is left to run.
    // The edge comparison is strict: EDGE - 0x800000 stays, and one unit further left puts the
    // task in 48 and the actor in 2, whatever its action was.
    const row rows[] = {
        {"walks on", 101, EDGE, 101, 1, false, 18, 1},
        {"action 16 restarted", 16, EDGE, 101, 1, true, 18, 1},
        {"action 107 restarted", 107, EDGE, 101, 1, true, 18, 1},
        {"another action runs on", 23, EDGE, 23, 9, false, 18, 1},
        {"exactly 128.0 past the edge stays", 101, EDGE - 0x800000, 101, 1, false, 18, 1},
        {"further past the edge ends", 23, EDGE - 0x800001, 23, 9, false, 48, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig t;
        t.f.put16(R + ctl::STATE, 18);
        t.f.put8(A + act::ACTION, r.action);
        // 9 differs from the walking motion, so the rows that start with action 101 show that
        // motion 1 is written even without a restart.
        t.f.put8(A + act::MOTION, 9);
        t.f.put32(A + act::X, r.x);
        t.run(0x060A0EDA);
        EXPECT_EQ(t.f.get8(A + act::ACTION), r.action_after);
        EXPECT_EQ(t.f.get8(A + act::MOTION), r.motion_after);
        const calls reset = {{game::F_0606C5F0, 0x060A10A0u}, {game::F_0606C612, 0x060A10A8u}};
        EXPECT_EQ(t.called(), r.reset ? reset : calls{});
        EXPECT_EQ(t.f.get16(R + ctl::STATE), r.next);
        EXPECT_EQ(t.f.get16(A + act::STATE), r.actor_state);
    }
}

// ---- The ground attack input.

struct duel : rig {
    // The actors share one X, depth and floor, so a distance that a test does not set is 0. The
    // KEEP pads reveal a word the routine did not write.
    duel() : rig(false) {
        f.put32(A + act::X, 0x04000000);
        f.put32(OPP + act::X, 0x04000000);
        f.put32(A + act::DEPTH, 0x00800000);
        f.put32(OPP + act::DEPTH, 0x00800000);
        pads(KEEP);
    }
    // O at dx (positive: toward greater X) and o_up over its floor (negative = up), dz in depth; A
    // a_up over its own floor.
    void place(int32_t dx, int32_t o_up, int32_t dz, int32_t a_up = 0) {
        // The casts make the additions wrap, so a negative offset subtracts: dx = -0x5FFFFF puts O
        // at 0x03A00001.
        f.put32(OPP + act::X, 0x04000000 + (uint32_t)dx);
        f.put32(OPP + act::HEIGHT, FLOOR + (uint32_t)o_up);
        f.put32(A + act::HEIGHT, FLOOR + (uint32_t)a_up);
        f.put32(OPP + act::DEPTH, 0x00800000 + (uint32_t)dz);
    }
};

TEST(St072GroundAirInput, Ground) {
    struct row {
        const char *name;
        uint32_t roll;
        int32_t dx, o_up, dz, a_up;
        // The length of the list is also the number of draws the routine must make. A second
        // number is used only in the step-in band: 1 and 3 walk toward O, 2 stands still, and all
        // three press 4.
        std::vector<uint32_t> draws;
        uint16_t held, pressed;
        bool turn;
    };
    const uint16_t K = KEEP;
    // The first draw may give a take-off (0x30 and 0x40 do, 1 does not) before distance or depth
    // counts. After that the floor bands by |dx| are: up to 0x5FFFFF held 0x20 with button 1, up
    // to 0x7FFFFF the second draw, up to 0xBFFFFF button 1 alone, up to 0x15FFFFF a step toward O
    // with button 1, then nothing. Toward is 0x80 when O has the greater X, else 0x40.
    const row rows[] = {
        {"failed roll", 0x100, 0x100000, 0, 0, 0, {}, K, K, false},
        {"take-off at any distance", 1, 0x3000000, 0, 0x400000, 0, {0x30}, 0x10, K, false},
        {"take-off in the air", 1, 0x100000, 0, 0, -0x100000, {0x40}, 0x10, K, false},
        {"depth too far", 1, 0x100000, 0, 0x200001, 0, {1}, K, K, false},
        {"depth edge answers", 1, 0x100000, 0, 0x200000, 0, {1}, 0x20, 1, true},
        {"actor in the air", 1, 0x100000, 0, 0, -1, {1}, K, K, false},
        {"floor: close", 1, -0x5FFFFF, 0, 0, 0, {1}, 0x20, 1, true},
        {"floor: step in", 1, 0x600000, 0, 0, 0, {1, 1}, 0x80, 4, true},
        {"floor: step in from the right", 1, -0x7FFFFF, 0, 0, 0, {1, 3}, 0x40, 4, true},
        {"floor: stand and press 4", 1, 0x600000, 0, 0, 0, {1, 2}, 0, 4, true},
        {"floor: middle", 1, 0xBFFFFF, 0, 0, 0, {1}, 0, 1, true},
        {"floor: far", 1, 0xC00000, 0, 0, 0, {1}, 0x80, 1, true},
        {"floor: far edge", 1, -0x15FFFFF, 0, 0, 0, {1}, 0x40, 1, true},
        {"floor: too far", 1, 0x1600000, 0, 0, 0, {1}, K, K, false},
        {"air: near", 1, 0x7FFFFF, -0x9FFFFF, 0, 0, {1}, 0, 4, true},
        {"air: near but high", 1, 0x100000, -0xA00000, 0, 0, {1}, K, K, false},
        {"air: middle", 1, 0x800000, -0x100000, 0, 0, {1}, 0, 1, true},
        {"air: middle edge", 1, 0xFFFFFF, -0x100000, 0, 0, {1}, 0, 1, true},
        {"air: too far", 1, 0x1000000, -0x100000, 0, 0, {1}, K, K, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        duel t;
        t.roll = r.roll;
        t.place(r.dx, r.o_up, r.dz, r.a_up);
        script(t.f, r.draws);
        t.run(0x060A111A);
        EXPECT_EQ(t.f.get16(A + act::HELD), r.held);
        EXPECT_EQ(t.f.get16(A + act::PRESSED), r.pressed);
        EXPECT_EQ(t.f.get16(A + act::CHANGED), KEEP);
        EXPECT_EQ(drawn(t.f), (int)r.draws.size());
        const std::vector<call_rec> turn = calls_to(t.f, game::F_0606EEFE);
        ASSERT_EQ(turn.size(), r.turn ? 1u : 0u);
        if (r.turn) {
            EXPECT_EQ(turn[0].r[4], A);
            EXPECT_EQ(turn[0].r[5], OPP);
            EXPECT_EQ(turn[0].pr, 0x060A1240u);
        }
        // Ground input may write only the held and pressed words. The check above has shown that
        // the changed word still holds KEEP, so what fails here is a stray store elsewhere.
        t.f.expect_ram_only({{A + act::HELD, A + act::CHANGED}});
    }
}

// An opponent standing below its floor level gets no input; the distances are taken in X, height and
// depth order, each through the absolute value.
TEST(St072GroundAirInput, GroundBelowFloorAndOrder) {
    duel t;
    t.place(0x100000, 0, 0);
    // O is now one unit under its own floor, neither airborne nor standing on it, so no attack
    // branch takes it even at a dx of 0x100000.
    t.f.put32(OPP + act::FLOOR, FLOOR - 1);
    t.f.put32(OPP + act::HEIGHT, FLOOR);
    script(t.f, {1});
    t.run(0x060A111A);
    EXPECT_EQ(t.f.get16(A + act::HELD), KEEP);
    const std::vector<call_rec> abs = calls_to(t.f, k0::F_0601BBBC);
    ASSERT_EQ(abs.size(), 3u);
    // The first difference is A's X minus O's: 0x04000000 - 0x04100000 is 0xFFF00000. All three
    // distances are taken although the run ends without input.
    EXPECT_EQ(abs[0].r[4], 0xFFF00000u);
    EXPECT_EQ(abs[0].pr, 0x060A1146u);
    EXPECT_EQ(abs[1].pr, 0x060A1154u);
    EXPECT_EQ(abs[2].pr, 0x060A1162u);
    EXPECT_EQ(calls_to(t.f, game::F_0606EF58)[0].pr, 0x060A1134u);
}

// ---- The air steering and input.

TEST(St072GroundAirInput, AirSteering) {
    struct row {
        const char *name;
        int32_t dx, dh, dz;  // O - A
        uint16_t held;
    };
    // When close the actor moves away, when far it moves toward O, and in between it holds
    // nothing. In X, 0x5FFFFF is close and 0xC00001 far; in height, 0x5FFFFF and 0x800001. Depth
    // has only the toward part: 0x100000 gives nothing, 0x100001 does. With dx = 0x5FFFFF O is at
    // the greater X, so away is 0x40; with dh positive O is lower, so away is 0x10.
    const row rows[] = {
        {"near: away in X and height", 0x5FFFFF, 0x5FFFFF, 0, 0x40 | 0x10},
        {"near from the other side", -0x5FFFFF, -0x5FFFFF, 0, 0x80 | 0x20},
        {"middle distances: nothing", 0x600000, 0x600000, 0x100000, 0},
        {"far: toward in X and height", 0xC00001, 0x800001, 0, 0x80 | 0x20},
        {"far from the other side", -0xC00001, -0x800001, 0, 0x40 | 0x10},
        {"toward a greater depth", 0x600000, 0x700000, 0x100001, 0x0800},
        {"toward a smaller depth", 0x600000, 0x700000, -0x100001, 0x8000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        duel t;
        // A failed roll stops the routine before its attacks, so what is held afterwards comes
        // from the steering alone.
        t.roll = 0;
        // The steering adds its bits to the held word instead of replacing it, so bit 0x0001 must
        // survive beside them.
        t.pads(0x0001);
        t.f.put32(OPP + act::X, 0x04000000 + (uint32_t)r.dx);
        t.f.put32(OPP + act::HEIGHT, FLOOR + (uint32_t)r.dh);
        t.f.put32(OPP + act::DEPTH, 0x00800000 + (uint32_t)r.dz);
        t.run(0x060A1296);
        EXPECT_EQ(t.f.get16(A + act::HELD), 0x0001u | r.held);
        EXPECT_EQ(t.f.get16(A + act::PRESSED), 0x0001u);
        EXPECT_EQ(drawn(t.f), 0);
        const std::vector<call_rec> abs = calls_to(t.f, k0::F_0601BBBC);
        ASSERT_EQ(abs.size(), 3u);
        EXPECT_EQ(abs[0].pr, 0x060A12B8u);
        EXPECT_EQ(abs[1].pr, 0x060A12C6u);
        EXPECT_EQ(abs[2].pr, 0x060A12D4u);
    }
}

TEST(St072GroundAirInput, AirAttacks) {
    struct row {
        const char *name;
        int32_t dx, dh, dz;
        uint8_t motion;
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;  // held: the word after the steering, KEEP = steering kept
        int slot;                         // 8 or 9 completed, 0 none
        bool turn;
    };
    const uint16_t K = KEEP;
    // With motion 40 no number is drawn: 0x1000 is pressed at |dx| 0x7FFFFF and nothing at
    // 0x800000. Otherwise the draws 0x10 and 0x20 ask for the special, which is given at |dh|
    // 0x600001 but not at 0x600000. The rows with a depth distance of 0x200000 or more draw
    // nothing, yet the middle attack still happens there up to 0xBFFFFF.
    const row rows[] = {
        {"blast released near", 0x7FFFFF, 0x700000, 0x1FFFFF, 40, {}, K, 0x1000, 0, 0, false},
        {"blast held far", 0x800000, 0x700000, 0, 40, {}, K, 0, 0, 0, false},
        {"special toward greater X", 0x800001, 0x600001, 0, 37, {0x10}, K, 0, 0x1000, 8, false},
        {"special toward smaller X", -0x800001, -0x600001, 0, 37, {0x20}, K, 0, 0x1000, 9, false},
        {"no special at dy 0x600000", 0x800001, 0x600000, 0, 37, {0x10}, K, 0, 0, 0, false},
        {"close: plain attack, steering lost", 0x5FFFFF, 0x700000, 0, 37, {1}, 0, 4, 0, 0, false},
        {"dx 0xA00000 gives nothing", 0xA00000, 0x700000, 0, 37, {1}, K, 0, 0, 0, false},
        {"middle: button 1", 0xA00001, 0x700000, 0, 37, {1}, 0, 1, 0, 0, true},
        {"middle, depth past 32.0", 0xFFFFFF, 0x700000, 0xBFFFFF, 37, {}, 0, 1, 0, 0, true},
        {"256.0 to 352.0: nothing", 0x1600000, 0x700000, 0x200000, 37, {}, K, 0, 0, 0, false},
        {"far: toward with button 1", 0x1600001, 0x700000, 0, 37, {1}, 0x80, 1, 0, 0, true},
        {"far from the other side", -0x19FFFFF, 0x700000, 0, 37, {1}, 0x40, 1, 0, 0, true},
        {"too far", 0x1A00000, 0x700000, 0, 37, {1}, K, 0, 0, 0, false},
        {"too far in depth", 0xA00001, 0x700000, 0xC00000, 37, {}, K, 0, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        duel t;
        t.pads(0);
        t.f.put8(A + act::MOTION, r.motion);
        t.f.put32(OPP + act::X, 0x04000000 + (uint32_t)r.dx);
        t.f.put32(OPP + act::HEIGHT, FLOOR + (uint32_t)r.dh);
        t.f.put32(OPP + act::DEPTH, 0x00800000 + (uint32_t)r.dz);
        // The steering of the same distances with a failed roll.
        t.roll = 0;
        t.run(0x060A1296);
        const uint16_t steering = (uint16_t)t.f.get16(A + act::HELD);
        // Cleared again because the steering ORs into the held word: bits left by the first run
        // would hide missing steering in the second.
        t.pads(0);
        t.roll = 1;
        script(t.f, r.draws);
        t.run(0x060A1296);
        // An attack store replaces the whole held word: at dx = 0x5FFFFF the steering alone holds
        // 0x40, yet 0 is left after the attack.
        EXPECT_EQ(t.f.get16(A + act::HELD), r.held == K ? steering : r.held);
        EXPECT_EQ(t.f.get16(A + act::PRESSED), r.pressed);
        EXPECT_EQ(t.f.get16(A + act::CHANGED), r.changed);
        // Slots are four bytes apart and the completed flag is the third byte of each, which puts
        // slot 9's flag four bytes after slot 8's.
        EXPECT_EQ(t.f.get8(A + 322), r.slot == 8 ? 1u : 0u);
        EXPECT_EQ(t.f.get8(A + 326), r.slot == 9 ? 1u : 0u);
        EXPECT_EQ(drawn(t.f), (int)r.draws.size());
        const std::vector<call_rec> turn = calls_to(t.f, game::F_0606EEFE);
        ASSERT_EQ(turn.size(), r.turn ? 1u : 0u);
        if (r.turn) {
            EXPECT_EQ(turn[0].r[4], A);
            EXPECT_EQ(turn[0].r[5], OPP);
            EXPECT_EQ(turn[0].pr, SH2_SENTINEL_PR);  // a tail call
        }
        // Rows without draws have an empty call list, and indexing it would be undefined.
        if (!r.draws.empty()) {
            EXPECT_EQ(calls_to(t.f, k0::F_06012336)[0].pr, 0x060A13DCu);
        }
        EXPECT_EQ(calls_to(t.f, game::F_0606EF58)[0].pr, 0x060A13ACu);
    }
}

// The inner entries of the air input: the special request from R2 / R3, the attack store from R0 / R2.
TEST(St072GroundAirInput, AirInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r2, r3;
        int slot;
        uint16_t held, pressed, changed;
        bool turn;
    };
    // R2 is A's X and R3 is O's: 10 against 20 marks slot 8, while -16 against -32 marks slot 9.
    // The special's end starts after the slot choice, so it writes only the changed word. The
    // attack store puts R2 into the held word, found through the offset in R0.
    const row rows[] = {
        {"special, A left of O", 0x060A1424, 10, 20, 8, KEEP, KEEP, 0x1000, false},
        {"special, A right of O", 0x060A1424, 0xFFFFFFF0u, 0xFFFFFFE0u, 9, KEEP, KEEP, 0x1000, false},
        {"special's end", 0x060A1432, 0, 0, 0, KEEP, KEEP, 0x1000, false},
        {"attack store", 0x060A1464, 0x40, 0, 0, 0x40, 1, KEEP, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        duel t;
        // These eight words are the frame the exit pops. The last one pushed, 0x2007, lies on top;
        // below it R8's word is 0x2006, and so on down to 0x2000 for R14.
        for (int w = 0; w < 8; ++w) t.f.push_arg(0x2000 + w);
        t.f.c.r[14] = A;
        t.f.c.r[13] = OPP;
        t.f.c.r[11] = 1;
        t.f.c.r[0] = act::HELD;
        t.f.c.r[2] = r.r2;
        t.f.c.r[3] = r.r3;
        t.f.c.r[4] = R;
        t.f.calls.clear();
        t.f.run_raw(r.entry);
        EXPECT_EQ(t.f.get8(A + 322), r.slot == 8 ? 1u : 0u);
        EXPECT_EQ(t.f.get8(A + 326), r.slot == 9 ? 1u : 0u);
        EXPECT_EQ(t.f.get16(A + act::HELD), r.held);
        EXPECT_EQ(t.f.get16(A + act::PRESSED), r.pressed);
        EXPECT_EQ(t.f.get16(A + act::CHANGED), r.changed);
        const std::vector<call_rec> turn = calls_to(t.f, game::F_0606EEFE);
        ASSERT_EQ(turn.size(), r.turn ? 1u : 0u);
        if (r.turn) {
            EXPECT_EQ(turn[0].r[4], A);
            EXPECT_EQ(turn[0].r[5], OPP);
        }
        EXPECT_EQ(t.f.c.r[15], GT_STACK_TOP);  // the frame popped
        EXPECT_EQ(t.f.c.r[8], 0x2006u);
        EXPECT_EQ(t.f.c.r[14], 0x2000u);
    }
}

}  // namespace
