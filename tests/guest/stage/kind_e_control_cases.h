// ST031.BIN's kind E's computer control, which ST031.BIN holds at the model's addresses and ST281.BIN
// 0x4E64 higher as its flyer's (one body for both): the task's liveness test, starting states, fighting
// states, walk off and end, the ground decision's bands, and the distance keeping step in the air. Each
// module's test names its module and shift; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind_e_control_cases {

constexpr uint32_t T = 0x060C5000u, A = 0x060C5200u, O = 0x060C5400u;

// The calls to `addr`, in order, with the registers they were entered with.
inline std::vector<call_rec> kc_calls_to(const guest_fixture &f, uint32_t addr) {
    // The matching records are copied in call order, so index 0 is the earliest call and the
    // result does not depend on the fixture's list afterwards.
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// Holds one fixture with a live actor, a story event of 0 and stubs for the callees. A rig serves
// one run in these tables: the call list and the records carry over, so a second run would start
// from the first one's results.
struct control_rig {
    // Kept by reference because names() needs the shift after the run; the module description has
    // to outlive the rig.
    const stage_held_at &K;
    guest_fixture f;
    // With own_routines false, the ground decision and the distance keeping step are stubbed, so a
    // task run shows only whether they were reached. decision_bands passes true to run the real
    // ground decision.
    control_rig(const stage_held_at &held, uint16_t state, bool own_routines = false) : K(held), f(held.m) {
        // The divide helper takes the divisor in R0 and the dividend in R1. The stub divides as
        // signed and answers 0 for a divisor of 0, which would otherwise be undefined in C++.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        // The absolute value is formed by unsigned subtraction, so 0x80000000 wraps to itself
        // instead of overflowing a signed integer.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // These callees destroy R4 on purpose. A caller that counted on R4 surviving the call
        // would hand 0xDEAD to the next routine, and the R4 checks in the cases would show it.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606CBF8,
                           game::F_0606EEFE, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        // Both searches answer O by default. The first supplies the opponent stored at T + 12 on a
        // re-pick, the second the one stored at T + 16 on a fighting run; a case replaces a stub
        // to get another answer.
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(game::F_0606EA28, O);
        if (!own_routines) f.stub(K.at(0x0609B342u), [](sh2_ctx &) {});
        if (!own_routines) f.stub(K.at(0x0609B4BEu), [](sh2_ctx &) {});
        f.fill(T, T + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put16(T + tsk::STATE, state);
        f.put32(T + 8, A);
        // RUN nonzero together with STATE 1 is what the task accepts as a live actor. The liveness
        // rows break one of the two at a time.
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        // Three different nonzero patterns, so a cleared pad word can be told from an untouched
        // one and from a mix-up between the three.
        f.put16(A + act::HELD, 0x1111);
        f.put16(A + act::PRESSED, 0x2222);
        f.put16(A + act::CHANGED, 0x3333);
        f.put8(k0::STORY_EVENT, 0);
    }
    void run() {
        f.c.r[4] = T;
        f.run(K.at(0x0609B102u));
    }
    uint16_t state() const { return f.get16(T + tsk::STATE); }
    // Joins the callees in call order as six hex digits each, dropping the leading 06. Addresses
    // from 0x06098000 up belong to the stage module and lose its shift first: with a shift of
    // 0x4E64, 0x060A01A6 is printed as 09B342, so one expected string serves both modules.
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr >= 0x06098000u ? c.addr - K.shift : c.addr), 2, 6);  // the model's
        }
        return s;
    }
};

// Checks how a dead actor ends the task. With STATE other than 1 or RUN 0, state 16 becomes 48,
// and the same run moves on to 49 and frees the record. With the event byte set the run stops at
// 48, leaving the pads and the free for later. State 60 is past that range and stays.
inline void liveness_and_the_event_byte(const stage_held_at &K) {
    struct row {
        const char *name;
        uint16_t state, a_state, a_run;
        uint8_t event;
        uint16_t after;
        bool pads_cleared, freed;
    };
    const row rows[] = {
        {"a live actor in an idle state", 99, 1, 4, 0, 99, true, false},
        {"the actor gone: 48, then freed at once", 16, 1, 0, 0, 49, true, true},
        {"the actor being removed", 17, 2, 4, 0, 49, true, true},
        {"during an event only the state becomes 48", 16, 1, 0, 1, 48, false, false},
        {"state 49 frees the task", 49, 1, 4, 0, 49, true, true},
        {"a state above 49 with the actor gone stays", 60, 1, 0, 0, 60, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(K, w.state);
        r.f.put16(A + act::STATE, w.a_state);
        r.f.put16(A + act::RUN, w.a_run);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.c.r[4] = T;
        r.f.run_raw(K.at(0x0609B102u));
        EXPECT_EQ(r.state(), w.after);
        // The pads are cleared even in the runs that free the task. The event row alone keeps
        // them, which shows that the event test comes before the clearing.
        EXPECT_EQ(r.f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x1111u);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pads_cleared ? 0u : 0x2222u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x3333u);
        const auto frees = kc_calls_to(r.f, k0::F_060093FA);
        // This has to be an assertion that stops the case, since frees[0] is read below.
        ASSERT_EQ(frees.size(), w.freed ? 1u : 0u);
        if (w.freed) {
            EXPECT_EQ(gt_hex(frees[0].r[4]), gt_hex(T));
            // The return address seen by the free routine is the one the task itself was entered
            // with, so the free returns straight to the task's caller.
            EXPECT_EQ(gt_hex(frees[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            // R8 to R15 must already hold their entry values when the free routine starts. After a
            // tail jump nothing is left to restore them, so the frame, R15 included, has to be
            // popped before the jump.
            for (int n = 8; n <= 15; ++n)
                EXPECT_EQ(gt_hex(frees[0].r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
        }
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
    }
}

// Checks states 0 to 2, which wait while the actor's STATE is 0 and then add 16 to their own
// number: 0 goes to 16, 1 to 17 and 2 to 18. A waiting run changes none of the checked fields and
// calls nothing.
inline void starting_states(const stage_held_at &K) {
    struct row {
        const char *name;
        uint16_t state, a_state;
        std::string calls;
        uint16_t after;
        uint8_t action, motion;
    };
    const row rows[] = {
        {"stand in waits for the set-up", 0, 0, "", 0, 7, 9},
        {"stand in", 0, 1, "06C5F0", 16, 16, 2},
        {"drop in waits", 1, 0, "", 1, 7, 9},
        {"drop in", 1, 1, "06C5F0 06C612", 17, 52, 37},
        {"walk off waits", 2, 0, "", 2, 7, 9},
        {"walk off", 2, 1, "06C5F0 06C612", 18, 101, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(K, w.state);
        r.f.put16(A + act::STATE, w.a_state);
        // 77 is a marker: the timer goes to 0 when the state moves on and must still be 77 while
        // it waits.
        r.f.put16(T + 24, 77);
        r.f.put8(A + act::ACTION, 7);
        r.f.put8(A + act::MOTION, 9);
        r.f.put8(A + act::CROUCH, 1);
        // Every long gets the same marker value, so a field that one start sets and another must
        // leave alone shows up in the comparisons below.
        for (uint32_t o : {act::VX, act::VHEIGHT, act::CARRY, act::HEIGHT}) r.f.put32(A + o, 0x12345678);
        r.run();
        EXPECT_EQ(r.names(), w.calls);
        // The second call must get the actor again although the first stub destroyed R4, so the
        // task has to reload it from a saved register.
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        const bool went = w.after != w.state;
        EXPECT_EQ(r.f.get16(T + 24), went ? 0u : 77u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), w.state == 0 && went ? "00000000" : "12345678");
        // 0xFF800000 is -128.0 in 16.16 fixed point. Heights grow downward, so the drop starts
        // 128.0 above height 0.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.state == 1 && went ? "FF800000" : "12345678");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), w.state == 1 && went ? "00000000" : "12345678");
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.state == 1 && went ? 0u : 1u);
    }
}

// Checks the order of work in states 16 and 17. State 16 handles the timer, steers, looks for the
// nearest opponent, decides, and only then compares height with floor, so a change to 17 takes
// effect in the next run. State 17 leaves the timer alone and goes back to 16 once the height
// reaches the floor.
inline void fighting_on_the_ground_and_in_the_air(const stage_held_at &K) {
    struct row {
        const char *name;
        uint16_t state;
        int16_t timer;
        uint32_t random;
        uint32_t nearest;
        int32_t height, floor;
        std::string calls;
        int16_t timer_after;
        uint16_t after;
    };
    const row rows[] = {
        {"timer 0 re-picks", 16, 0, 0xFFFF, O, 0, 0, "06ECF2 012336 06C70E 06EA28 09B342 06CBF8", 0x4FF, 16},
        {"a negative timer re-picks", 16, -3, 0x0701, O, 0, 0, "06ECF2 012336 06C70E 06EA28 09B342 06CBF8",
         0x401, 16},
        {"a running timer counts down", 16, 5, 0, O, 0, 0, "06C70E 06EA28 09B342 06CBF8", 4, 16},
        {"no nearest opponent: only the steering", 16, 5, 0, 0, 0, 0, "06C70E 06EA28", 4, 16},
        {"in the air: state 17", 16, 5, 0, O, -1, 0, "06C70E 06EA28 09B342 06CBF8", 4, 17},
        {"in the air with an opponent", 17, 5, 0, O, -1, 0, "06EA28 09B4BE", 5, 17},
        {"landed", 17, 5, 0, 0, 0x10000, 0x10000, "06EA28", 5, 16},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(K, w.state);
        // Replaces the rig's default answer; 0 stands for no opponent found, and the run then
        // skips the decision in state 16 or the distance step in state 17.
        r.f.stub_ret(game::F_0606EA28, w.nearest);
        // The new timer matches 0x400 plus the low byte of the draw: 0xFFFF gives 0x4FF and 0x0701
        // gives 0x401. It is not counted down in the run that sets it.
        r.f.random_script({w.random});
        r.f.put16(T + 24, (uint16_t)w.timer);
        // An address other than O, so the later check can tell a fresh pick from the opponent
        // chosen earlier. It also has to be nonzero, or the steering call 06C70E would drop out of
        // the expected list.
        r.f.put32(T + 12, 0x060C5600);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        r.f.put32(A + act::FLOOR, (uint32_t)w.floor);
        r.run();
        std::string want = w.calls;
        EXPECT_EQ(r.names(), want);
        for (const call_rec &c : r.f.calls) {
            // These four routines take the task record in R4; the other callees in the table are
            // entered with the actor there.
            const bool on_record = c.addr == game::F_0606C70E || c.addr == game::F_0606CBF8 ||
                                   c.addr == K.at(0x0609B342u) || c.addr == K.at(0x0609B4BEu);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_record ? T : A)) << gt_hex(c.addr);
        }
        EXPECT_EQ((int16_t)r.f.get16(T + 24), w.timer_after);
        // The answer is stored even when it is 0, so an opponent from an earlier run cannot linger
        // at T + 16.
        EXPECT_EQ(gt_hex(r.f.get32(T + 16)), gt_hex(w.nearest));
        EXPECT_EQ(r.state(), w.after);
        if (w.timer <= 0 && w.state == 16) {
            EXPECT_EQ(gt_hex(r.f.get32(T + 12)), gt_hex(O));
        }
    }
    // No chosen opponent: no steering.
    control_rig n(K, 16);
    // A running timer prevents a re-pick, so T + 12 keeps the 0 from the rig's fill. With no
    // chosen opponent and no nearest one, the search is the only call left.
    n.f.put16(T + 24, 5);
    n.f.stub_ret(game::F_0606EA28, 0);
    n.run();
    EXPECT_EQ(n.names(), "06EA28");
}

// Checks state 18, which keeps the actor walking until it is more than 128.0 left of the camera's
// edge. Actions 16 and 107 restart the walk through two calls, action 101 only has its motion mode
// set back to 1, and action 50 keeps the 9 written below.
inline void walking_off_the_left_edge(const stage_held_at &K) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t x;
        std::string calls;
        uint8_t action_after, motion_after;
        uint16_t after, a_state;
    };
    // The edge is at 256.0, so the limit lies at 128.0. An X of 0x00800000 is exactly on it and
    // stays; 0x007FFFFF is one unit past it and ends the walk.
    const int32_t EDGE = 0x01000000;
    const row rows[] = {
        {"walking keeps mode 1", 101, EDGE, "", 101, 1, 18, 1},
        {"standing restarts the walk", 16, EDGE, "06C5F0 06C612", 101, 1, 18, 1},
        {"action 107 restarts it too", 107, EDGE, "06C5F0 06C612", 101, 1, 18, 1},
        {"another action is left alone", 50, EDGE, "", 50, 9, 18, 1},
        {"exactly 128.0 beyond the edge: not yet", 101, EDGE - 0x00800000, "", 101, 1, 18, 1},
        {"past it: removed", 101, EDGE - 0x00800001, "", 101, 1, 48, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(K, 18);
        r.f.put32(game::CAMERA + cam::EDGE_L, (uint32_t)EDGE);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::MOTION, 9);
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.run();
        EXPECT_EQ(r.names(), w.calls);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion_after);
        EXPECT_EQ(r.state(), w.after);
        // STATE 2 marks the actor for removal while the task goes to 48. The liveness rows show
        // that a later run frees the task from there.
        EXPECT_EQ(r.f.get16(A + act::STATE), w.a_state);
    }
}

// Runs the ground decision directly, one row for each path through it. The order is the roll, a
// draw whose low four bits being 0 means a jump, the depth limit, and then the bands by X
// distance. The depth limit comes after the jump, so a draw of 0x30 still jumps at 100.0 in depth.
inline void decision_bands(const stage_held_at &K) {
    struct row {
        const char *name;
        uint8_t roll;
        std::vector<uint32_t> random;
        int32_t ax, ox;      // X of the actor and the opponent
        int32_t ah, oh, of;  // heights, the opponent's floor (the actor's floor is 0)
        int32_t dz;
        // Held and pressed have separate markers because the jump writes held alone and must leave
        // the pressed word as it was.
        int32_t held, pressed;  // -1: untouched
        bool faces;
    };
    const int32_t U = 0x10000;
    // clang-format off
    const row rows[] = {
        {"the roll fails", 0, {}, 0, 50 * U, 0, 0, 0, 0, -1, -1, false},
        {"1 in 16: the jump, far in depth too", 1, {0x30}, 0, 50 * U, 0, 0, 0, 100 * U, 0x10, -1, false},
        {"too far in depth", 1, {1}, 0, 50 * U, 0, 0, 0, 32 * U + 1, -1, -1, false},
        {"32.0 in depth still acts", 1, {1}, 0, 50 * U, 0, 0, 0, 32 * U, 0x20, 1, true},
        {"close: down and button 1", 1, {1}, 100 * U, 5 * U, 0, 0, 0, 0, 0x20, 1, true},
        {"96.0 falls in the next band, odd draw: toward", 1, {1, 1}, 0, 96 * U, 0, 0, 0, 0, 0x80, 4, true},
        {"the same band, even draw", 1, {1, 2}, 96 * U, 0, 0, 0, 0, 0, 0, 4, true},
        {"to the left: toward is 0x40", 1, {1, 3}, 100 * U, 0, 0, 0, 0, 0, 0x40, 4, true},
        {"the 192.0 band", 1, {1}, 0, 150 * U, 0, 0, 0, 0, 0, 1, true},
        {"the 352.0 band", 1, {1}, 0, 300 * U, 0, 0, 0, 0, 0x80, 1, true},
        {"beyond 352.0: nothing", 1, {1}, 0, 352 * U, 0, 0, 0, 0, -1, -1, false},
        {"anti-air close", 1, {1}, 0, 100 * U, 0, -U, 0, 0, 0, 4, true},
        {"anti-air, a higher opponent: the jump attack", 1, {1}, 0, 100 * U, 0, -200 * U, 0, 0, -1, -1, false},
        {"jump attack within 256.0", 1, {1}, 0, 200 * U, 0, -10 * U, 0, 0, 0, 1, true},
        {"too far for either", 1, {1}, 0, 256 * U, 0, -10 * U, 0, 0, -1, -1, false},
        {"the actor in the air: nothing", 1, {1}, 0, 50 * U, -U, 0, 0, 0, -1, -1, false},
        {"the opponent below its floor: nothing", 1, {1}, 0, 50 * U, 0, U, 0, 0, -1, -1, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(K, 16, true);
        // The upper byte is filled with ones so that a roll of 0 arrives as 0xFF00. The decision
        // must look at the low byte alone, or the failing row would act.
        r.f.stub_ret(game::F_0606EF58, 0xFF00u | w.roll);
        // Scripts exist for one or two draws only. A row with more values would run without a
        // script, so a new length needs a line here.
        if (w.random.size() == 1) r.f.random_script({w.random[0]});
        if (w.random.size() == 2) r.f.random_script({w.random[0], w.random[1]});
        // The routine reads the nearest opponent from T + 16. The task normally stores it just
        // before the call, so a direct entry has to supply it.
        r.f.put32(T + 16, O);
        r.f.put32(A + act::X, (uint32_t)w.ax);
        r.f.put32(O + act::X, (uint32_t)w.ox);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.ah);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.oh);
        r.f.put32(O + act::FLOOR, (uint32_t)w.of);
        // The actor's depth is 0 from the fill, so this value is the depth difference itself. 32.0
        // still acts and one unit more does not.
        r.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        r.f.put16(A + act::HELD, 0x5555);
        r.f.put16(A + act::PRESSED, 0x6666);
        r.f.c.r[4] = T;
        r.f.run(K.at(0x0609B342u));
        // The number of draws is part of the result: an extra or missing one would shift every
        // later random number. A failed roll must draw nothing.
        EXPECT_EQ(r.f.draws(), (int)w.random.size());
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held < 0 ? 0x5555u : (uint32_t)w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed < 0 ? 0x6666u : (uint32_t)w.pressed);
        const auto faces = kc_calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(faces.size(), w.faces ? 1u : 0u);
        if (w.faces) {
            EXPECT_EQ(gt_hex(faces[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(faces[0].r[5]), gt_hex(O));
        }
    }
}

// The task's push chain entered past R13 = R4 (0609B10C, R14, R13 and R12 pushed, R13 = the record): R4 is
// not taken as the record again; the frame is popped back to the caller's.
inline void chain_past_the_record(const stage_held_at &K) {
    // State 99 with a live actor changes no state and frees nothing, which leaves the clearing of
    // the pads as the visible work.
    control_rig r(K, 99);
    const uint32_t r12 = r.f.c.r[12], r13 = r.f.c.r[13], r14 = r.f.c.r[14];
    // Builds by hand the frame that the skipped instructions would have pushed. R12 goes last and
    // so lies lowest, which is the order the routine's exit pops them in.
    r.f.push_arg(r14);
    r.f.push_arg(r13);
    r.f.push_arg(r12);
    const uint32_t sp = r.f.c.r[15];
    // R4 points away from the record on purpose. If the code took it as the task again, it would
    // miss the actor at T + 8 and the pad check below would fail.
    r.f.c.r[13] = T, r.f.c.r[4] = 0x060C7000u, r.f.c.r[3] = 48;
    EXPECT_EQ(gt_hex(r.f.run_raw(K.at(0x0609B10Cu))), gt_hex(SH2_SENTINEL_PR));
    // Three longs are popped, 12 bytes, which puts the stack pointer back to its value before the
    // pushes.
    EXPECT_EQ(r.f.c.r[15], sp + 12);
    EXPECT_EQ(gt_hex(r.f.c.r[12]), gt_hex(r12));
    EXPECT_EQ(gt_hex(r.f.c.r[13]), gt_hex(r13));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(r14));
    EXPECT_EQ(r.f.get16(A + act::HELD), 0u) << "the record's actor";
    EXPECT_EQ(r.state(), 99u);
}

// The distance keeping step, entered at its first entry (R0 = the X offset, then the push chain).
constexpr uint32_t DA = 0x060C1000u, DO = 0x060C2000u, DC = 0x060C3000u;
constexpr int32_t U = 0x10000;
// The halfword form of the 0xEE fill: a pad word that still reads 0xEEEE was never written.
constexpr uint16_t KEEP = 0xEEEE;

// One run of the distance keeping step. The offsets are opponent minus actor, so a positive ox is
// an opponent at larger X and a positive oy one that is lower down.
struct keep_case {
    const char *name;
    int32_t ox, oy, oz;
    uint8_t mode;
    uint32_t roll;
    std::vector<uint32_t> randoms;
    uint16_t held, pressed, changed;
    uint8_t slot8, slot9;  // 0xEE: not written
    bool turns;
};

// Places the two records, runs the step once and compares the pad words, the two slot bytes and
// the turn. The records are filled with 0xEE rather than 0, so a stored 0 can be told from no
// store at all.
inline void run_keep(const stage_held_at &K, const keep_case &r) {
    SCOPED_TRACE(r.name);
    struct keep_rig {
        guest_fixture f;
        explicit keep_rig(const sh2_module *m) : f(m) {}
    } g(K.m);
    g.f.fill(DA, DA + 440, 0xEE);
    g.f.fill(DO, DO + 440, 0xEE);
    g.f.put32(DC + 8, DA);
    g.f.put32(DC + 16, DO);
    g.f.put16(DA + 418, 0x0002);  // the bits are ORed in
    g.f.put8(DA + 263, r.mode);
    // The actor stands at X 256.0, height 80.0 and depth 32.0. Nonzero bases make the step work on
    // differences; with a base of 0 a routine that ignored the actor's position would pass as
    // well.
    g.f.put32(DA + 124, 0x1000000);
    g.f.put32(DA + 128, 0x500000);
    g.f.put32(DA + 132, 0x200000);
    g.f.put32(DO + 124, 0x1000000 + r.ox);
    g.f.put32(DO + 128, 0x500000 + r.oy);
    g.f.put32(DO + 132, 0x200000 + r.oz);
    g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    g.f.stub_ret(game::F_0606EF58, r.roll);
    g.f.stub(game::F_0606EEFE);
    // Only a single draw can be scripted. Rows with an empty list expect no draw, and the count
    // below checks that.
    if (r.randoms.size() == 1) g.f.random_script({r.randoms[0]});
    g.f.c.r[4] = DC;
    g.f.run(K.at(0x0609B4BEu));
    EXPECT_EQ(g.f.draws(), (int)r.randoms.size());
    EXPECT_EQ(gt_hex(g.f.get16(DA + 418)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(g.f.get16(DA + 420)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(g.f.get16(DA + 422)), gt_hex(r.changed));
    EXPECT_EQ(g.f.get8(DA + 322), r.slot8);
    EXPECT_EQ(g.f.get8(DA + 326), r.slot9);
    bool turned = false;
    for (auto &k : g.f.calls)
        if (k.addr == game::F_0606EEFE) {
            turned = true;
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(DA));
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(DO));
            EXPECT_EQ(gt_hex(k.pr), gt_hex(g.f.entry.pr));  // a tail jump
        }
    EXPECT_EQ(turned, r.turns);
    // The end of each range is exclusive: the three pad halfwords at 418 to 423 and the slot bytes
    // at 322 and 326.
    g.f.expect_ram_only({{DA + 418, DA + 424}, {DA + 322, DA + 323}, {DA + 326, DA + 327}});
}

inline void held_bits_of_the_three_axes(const stage_held_at &K) {
    // The roll is 0 here, so the step stops after the held bits. Closer than 96.0 it holds away
    // from the opponent, beyond 192.0 in X or 128.0 in height toward it, and between them nothing.
    // At 20.0 on both axes that gives 0x40 and 0x10, with the seeded 0x02 making 0x0052. Depth has
    // no close range: past 16.0 it moves toward the opponent.
    const keep_case rows[] = {
        {"one place: away is smaller X and up", 0, 0, 0, 0, 0, {}, 0x0052, KEEP, KEEP, 0xEE, 0xEE, false},
        {"96.0 in X and height: no bit", 96 * U, -96 * U, 0, 0, 0, {}, 0x0002, KEEP, KEEP, 0xEE, 0xEE, false},
        {"close: away from the opponent", 20 * U, 20 * U, 0, 0, 0, {}, 0x0052, KEEP, KEEP, 0xEE, 0xEE, false},
        {"close the other side", -20 * U, -20 * U, 0, 0, 0, {}, 0x00A2, KEEP, KEEP, 0xEE, 0xEE, false},
        {"192.0 and 128.0: no bit", 192 * U, 128 * U, 0, 0, 0, {}, 0x0002, KEEP, KEEP, 0xEE, 0xEE, false},
        {"far: toward", 193 * U, 129 * U, 0, 0, 0, {}, 0x00A2, KEEP, KEEP, 0xEE, 0xEE, false},
        {"far the other side", -193 * U, -129 * U, 0, 0, 0, {}, 0x0052, KEEP, KEEP, 0xEE, 0xEE, false},
        {"16.0 in depth: no bit", 100 * U, 100 * U, 16 * U, 0, 0, {}, 0x0002, KEEP, KEEP, 0xEE, 0xEE, false},
        {"depth: toward larger",
         100 * U,
         100 * U,
         16 * U + 1,
         0,
         0,
         {},
         0x0802,
         KEEP,
         KEEP,
         0xEE,
         0xEE,
         false},
        {"depth: toward smaller", 100 * U, 100 * U, -17 * U, 0, 0, {}, 0x8002, KEEP, KEEP, 0xEE, 0xEE, false},
    };
    for (auto &r : rows) run_keep(K, r);
}

inline void presses_after_the_roll(const stage_held_at &K) {
    // The roll is 1 here, so a press can follow the held bits. A press from a band replaces the
    // held word, dropping even the seeded 0x02, while the mode 40 press and the slots leave it.
    // The band limits are exclusive: 160.0, 256.0, 352.0 and 416.0 press nothing. A draw with its
    // low four bits 0 fills a slot, but at X distance 50.0 or height 96.0 it falls back to the
    // ordinary press.
    const keep_case rows[] = {
        {"close range overwrites the bits",
         50 * U,
         100 * U,
         0,
         0,
         1,
         {1},
         0,
         0x0004,
         KEEP,
         0xEE,
         0xEE,
         false},
        {"mode 40 within 128.0", 50 * U, 100 * U, 0, 40, 1, {}, 0x0042, 0x1000, KEEP, 0xEE, 0xEE, false},
        {"mode 40 at 128.0: nothing", 128 * U, 100 * U, 0, 40, 1, {}, 0x0002, KEEP, KEEP, 0xEE, 0xEE, false},
        {"depth 32.0 goes to the bands",
         200 * U,
         100 * U,
         32 * U,
         40,
         1,
         {},
         0,
         0x0001,
         KEEP,
         0xEE,
         0xEE,
         true},
        {"depth 192.0: nothing", 200 * U, 100 * U, 192 * U, 0, 1, {}, 0x0882, KEEP, KEEP, 0xEE, 0xEE, false},
        {"middle band", 200 * U, 100 * U, 0, 0, 1, {1}, 0, 0x0001, KEEP, 0xEE, 0xEE, true},
        {"160.0: no band", 160 * U, 100 * U, 0, 0, 1, {1}, 0x0002, KEEP, KEEP, 0xEE, 0xEE, false},
        {"256.0: no band", 256 * U, 100 * U, 0, 0, 1, {1}, 0x0082, KEEP, KEEP, 0xEE, 0xEE, false},
        {"352.0: no band", 352 * U, 100 * U, 0, 0, 1, {1}, 0x0082, KEEP, KEEP, 0xEE, 0xEE, false},
        {"far band: the bit toward alone",
         -400 * U,
         100 * U,
         0,
         0,
         1,
         {1},
         0x0040,
         0x0001,
         KEEP,
         0xEE,
         0xEE,
         true},
        {"416.0: no band", 416 * U, 100 * U, 0, 0, 1, {1}, 0x0082, KEEP, KEEP, 0xEE, 0xEE, false},
        {"one in sixteen: slot 8 toward larger X",
         150 * U,
         100 * U,
         0,
         0,
         1,
         {0x10},
         0x0002,
         KEEP,
         0x1000,
         1,
         0xEE,
         false},
        {"one in sixteen: slot 9", -150 * U, 100 * U, 0, 0, 1, {0x20}, 0x0002, KEEP, 0x1000, 0xEE, 1, false},
        {"one in sixteen, too close: the close press",
         50 * U,
         100 * U,
         0,
         0,
         1,
         {0},
         0,
         0x0004,
         KEEP,
         0xEE,
         0xEE,
         false},
        {"one in sixteen, height 96.0: the band",
         200 * U,
         96 * U,
         0,
         0,
         1,
         {0},
         0,
         0x0001,
         KEEP,
         0xEE,
         0xEE,
         true},
    };
    for (auto &r : rows) run_keep(K, r);
}

}  // namespace stage_kind_e_control_cases
