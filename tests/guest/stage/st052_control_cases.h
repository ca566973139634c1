// ST052.BIN's computer control main routine and its attack decision, which ST141.BIN holds 0x684 lower:
// their start states and end, the engagement step, the watch with its alert, the retreat, and the
// decision's pad pairs. Each holder's test runs these cases at its shift.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace st052_control_cases {

// Runs a computer-control task against records at fixed addresses: the task at CTL, its actor at
// A, the opponent at OPP and a created object at OBJ. control_rig builds that scene and serves the
// main routine's cases, with the attack decision at 0x0609C528 stubbed; the pad-pair cases enter
// that decision directly. A case sets the state word and a few fields, runs a frame and checks the
// next state, the records and the calls. Return points inside the holder go through H.at, while a
// call made as the routine's last jump is expected to return to SH2_SENTINEL_PR.
constexpr uint32_t CTL = 0x060C3000u, A = 0x060C3400u, OPP = 0x060C3800u, OBJ = 0x060C3C00u;
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

// The stubs capture this, so a rig has to stay where it was built, and opponent and random_opp may
// be changed up to the call of run(). Successive run() calls keep the records and so act as
// successive frames of one task.
struct control_rig {
    const stage_held_at &H;
    guest_fixture f;
    uint32_t opponent = OPP, random_opp = OPP;
    control_rig(const stage_held_at &h, uint16_t state, uint16_t actor_state = 1) : H(h), f(h.m) {
        f.fill(CTL, CTL + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(OPP, OPP + 440, 0);
        f.fill(OBJ, OBJ + 212, 0);
        f.put16(CTL + ctl::STATE, state);
        f.put32(CTL + ctl::ACTOR, A);
        f.put16(A + 0, 4);
        f.put16(A + act::STATE, actor_state);
        f.put8(k0::STORY_EVENT, 0);
        f.put32(game::CAMERA + cam::EDGE_L, 0x01000000);
        f.put32(game::CAMERA + cam::EDGE_R, 0x03000000);
        // Both stand halfway between the camera's edges, so the edge tests stay quiet unless a
        // case moves the actor.
        f.put32(A + act::X, 0x02000000);
        f.put32(OPP + act::X, 0x02000000);
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4,
                           game::F_0606CBF8, H.at(0x0609C528u), k0::F_060093FA, game::F_0606CCFC,
                           game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a);
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = opponent; });
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = random_opp; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, OBJ);
    }
    void run() {
        f.calls.clear();
        f.c.r[4] = CTL;
        f.run(H.at(0x0609C082u));
    }
    uint16_t state() const { return f.get16(CTL + ctl::STATE); }
    calls order() const {
        calls v;
        // The absolute-value helper is left out, since its calls would tie the expected lists to
        // how distances are worked out.
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC) v.push_back({c.addr, c.pr});
        return v;
    }
};

// An actor state of 0 keeps state 0 waiting, and 2 overrides the engagement: state 16 goes to 49
// within the same frame, with the freeing call as its only call. States 0 and 1 call the same two
// routines and differ in where they lead, 16 or 18.
inline void StartStatesAndTheEnd(const stage_held_at &H) {
    struct row {
        const char *name;
        uint16_t state, actor_state;
        uint16_t after;
        uint8_t action;
        calls want;
    };
    // clang-format off
    const row rows[] = {
        {"0 before the set-up: waits", 0, 0, 0, 0, {}},
        {"0: standing, engage", 0, 1, 16, 16, {{game::F_0606C5F0, H.at(0x0609C14Eu)}, {game::F_0606C612, H.at(0x0609C152u)}}},
        {"1: watch first", 1, 1, 18, 64, {{game::F_0606C5F0, H.at(0x0609C172u)}, {game::F_0606C612, H.at(0x0609C176u)}}},
        {"the actor in removal: the end at once", 16, 2, 49, 0, {{k0::F_060093FA, SH2_SENTINEL_PR}}},
        {"48: freed", 48, 1, 49, 0, {{k0::F_060093FA, SH2_SENTINEL_PR}}},
        {"7: nothing", 7, 1, 7, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(H, w.state, w.actor_state);
        r.f.put16(CTL + ctl::RETARGET, 9);
        r.f.put16(A + act::HELD, 0xFFFF);
        r.run();
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.order(), w.want);
        if (w.after == 16 || w.after == 18) {
            EXPECT_EQ(r.f.get16(CTL + ctl::RETARGET), 0u) << "the first engagement draws a target";
        }
        if (w.after == 18) {
            EXPECT_EQ(r.f.get8(A + 285), 1u);
            EXPECT_EQ(r.f.get8(A + 280), 1u);
        }
        if (!w.want.empty() && w.want.back().first == k0::F_060093FA) {
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(CTL));
        }
        // State 7 makes no call and yet has the word cleared, so the clearing does not depend on a
        // state having work to do.
        EXPECT_EQ(r.f.get16(A + act::HELD), w.actor_state >= 2 ? 0xFFFFu : 0u) << "the pad words cleared";
    }
    // In a scene nothing is written; a departed actor still ends the task.
    control_rig s(H, 16);
    s.f.put8(k0::STORY_EVENT, 1);
    s.f.put16(A + act::HELD, 0x40);
    s.run();
    EXPECT_TRUE(s.f.calls.empty());
    EXPECT_EQ(s.f.get16(A + act::HELD), 0x40u);
    // STORY_EVENT is still 1 on this second frame, so the test for a departed actor has to come
    // ahead of the event test.
    s.f.put16(A + 0, 0);
    s.run();
    EXPECT_EQ(s.state(), 49u);
}

// When RETARGET has run out, F_0606ECF2 picks a candidate and a random draw reloads the timer;
// otherwise it counts down, 5 to 4. With a target the input step runs, F_0606C70E in state 16 and
// F_0606C8B4 in 17. F_0606EA28 then gives the opponent, and in state 16 a 0 from it skips the
// attack decision and F_0606CBF8.
inline void EngagementStep(const stage_held_at &H) {
    struct row {
        const char *name;
        uint16_t state;
        int16_t timer;
        uint32_t random_opp, opponent;
        uint16_t timer_after;
        calls want;
    };
    // clang-format off
    const row rows[] = {
        {"16, timer run out: a new target", 16, 0, OPP, OPP, 0x23,
         {{game::F_0606ECF2, H.at(0x0609C19Cu)}, {k0::F_06012336, H.at(0x0609C1A2u)}, {game::F_0606C70E, H.at(0x0609C1B4u)},
          {game::F_0606EA28, H.at(0x0609C1B8u)}, {H.at(0x0609C528u), H.at(0x0609C1C8u)}, {game::F_0606CBF8, SH2_SENTINEL_PR}}},
        {"16, timer running, no target kept: no input step", 16, 5, OPP, OPP, 4,
         {{game::F_0606EA28, H.at(0x0609C1B8u)}, {H.at(0x0609C528u), H.at(0x0609C1C8u)}, {game::F_0606CBF8, SH2_SENTINEL_PR}}},
        {"17: the second input step", 17, 0, OPP, 0, 0x23,
         {{game::F_0606ECF2, H.at(0x0609C1EEu)}, {k0::F_06012336, H.at(0x0609C1F4u)}, {game::F_0606C8B4, H.at(0x0609C206u)},
          {game::F_0606EA28, H.at(0x0609C20Au)}}},
        {"16, no opponent for the target", 16, -1, 0, 0, 0x23,
         {{game::F_0606ECF2, H.at(0x0609C19Cu)}, {k0::F_06012336, H.at(0x0609C1A2u)}, {game::F_0606EA28, H.at(0x0609C1B8u)}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(H, w.state);
        r.random_opp = w.random_opp, r.opponent = w.opponent;
        r.f.put16(CTL + ctl::RETARGET, (uint16_t)w.timer);
        // The reload is 0xFFFFF123 & 0x4FF = 0x23. The number is drawn even when no candidate was
        // found, as the last row shows.
        r.f.random_script({0xFFFFF123u});
        r.run();
        EXPECT_EQ(r.order(), w.want);
        EXPECT_EQ(r.f.get16(CTL + ctl::RETARGET), w.timer_after) << "the draw masked with 0x4FF";
        EXPECT_EQ(gt_hex(r.f.get32(CTL + ctl::OPPONENT)), gt_hex(w.opponent));
        for (const call_rec &c : r.f.calls)
            if (c.addr == game::F_0606C70E || c.addr == H.at(0x0609C528u) || c.addr == game::F_0606CBF8) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(CTL)) << gt_hex(c.addr);
            }
    }
    // State 19: below half the maximum the retreat; exactly half keeps engaging; actor state 0 skips
    // the test.
    struct half {
        int16_t v, m;
        uint16_t actor_state, after;
    };
    // Half the maximum is rounded down: 99 gives 49, so 49 stays and 48 retreats; comparing 2 * 49
    // = 98 with 99 would retreat too early. The values are signed, so -1 of 1 is below the half of
    // 0. The last row is far below half, but actor state 0 keeps it in 19.
    const half halves[] = {{49, 99, 1, 19}, {48, 99, 1, 32}, {0, 1, 1, 19}, {-1, 1, 1, 32}, {-5, 100, 0, 19}};
    for (const half &w : halves) {
        SCOPED_TRACE(std::to_string(w.v) + " of " + std::to_string(w.m));
        control_rig r(H, 19, w.actor_state);
        // With no opponent the engagement stops after the F_0606EA28 call, whose count then tells
        // whether it ran at all.
        r.opponent = 0;
        // A running timer avoids the random draw, for which no script is set here.
        r.f.put16(CTL + ctl::RETARGET, 3);
        r.f.put16(A + act::POINTS, (uint16_t)w.v);
        r.f.put16(A + act::POINTS_MAX, (uint16_t)w.m);
        r.run();
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(calls_to(r.f, game::F_0606EA28).size(), w.after == 19 ? 1u : 0u);
    }
}

inline void WatchAlertAndRetreat(const stage_held_at &H) {
    struct row {
        const char *name;
        int32_t x, ox, oz;
        uint8_t action;
        uint16_t after;
        bool object;
    };
    // The actor's depth is 0, so oz is the distance itself. In X, 0x900000 is near enough and
    // 0xA00000 is not; in depth, 0x2F0000 passes and 0x300000 does not. Both must pass, but an
    // action other than 64 raises the alert even 0x03000000 away. The last row's X of -1 is one
    // unit more than 0x01000000 to the left of EDGE_L.
    const row rows[] = {
        {"close in X and depth: the alert", 0x02000000, 0x02900000, 0x2F0000, 64, 17, true},
        {"too far in X: watching on", 0x02000000, 0x02A00000, 0, 64, 18, false},
        {"too deep: watching on", 0x02000000, 0x02000000, 0x300000, 64, 18, false},
        {"no longer in action 64: the alert", 0x02000000, 0x05000000, 0, 3, 17, true},
        {"beyond the left edge: gone", 0x00000000 - 1, 0x02000000, 0, 64, 48, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(H, 18);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.f.put32(A + act::HEIGHT, 0x00800000);
        r.f.put32(OPP + act::X, (uint32_t)w.ox);
        r.f.put32(OPP + act::DEPTH, (uint32_t)w.oz);
        r.run();
        EXPECT_EQ(r.state(), w.after);
        EXPECT_EQ(calls_to(r.f, k0::F_06009478).size(), w.object ? 1u : 0u);
        if (w.after == 48) {
            EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
        }
        if (w.object) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 3u);
            EXPECT_EQ(r.f.get8(A + act::FACING), w.x > w.ox ? 1u : 0u);
            EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478)[0].r[7]), gt_hex(game::F_060776F8));
            EXPECT_EQ(r.f.get8(OBJ + 91), 60u);
            EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 144u);
            // The actor's 0x00800000 less 0x00480000: the object appears above the actor, as
            // smaller heights are higher.
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), "00380000");
            EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 4u);
            EXPECT_EQ(r.f.get16(OBJ + act::SCALE), 0x100u);
        }
    }
    // The retreat: the start in action 16, then away from a close opponent, gone past an edge.
    control_rig q(H, 32);
    q.f.put8(A + act::ACTION, 16);
    // Replaces the rig's inert stub, so that ACTION has moved off 16, the action in which the
    // retreat starts, before the second run() below.
    q.f.stub(game::F_0606C612, [&](sh2_ctx &c) { q.f.put8(c.r[4] + act::ACTION, 65); });
    q.f.put32(OPP + act::X, 0x02100000);
    q.run();
    EXPECT_EQ(q.f.get8(A + act::MOTION), 1u);
    EXPECT_EQ(q.f.get8(A + 280), 1u);
    EXPECT_EQ(gt_hex(q.f.get32(A + act::VX)), "00030000");
    EXPECT_EQ(q.f.get8(A + act::FACING), 1u) << "away from the opponent on the right";
    // One unit more than 0x01000000 past EDGE_R, the mirror of the -1 used at the left edge.
    q.f.put32(A + act::X, 0x04000001);
    q.run();
    EXPECT_EQ(q.state(), 48u);
    EXPECT_EQ(q.f.get16(A + act::STATE), 2u);
}

// The roll and the depth difference are gates: failing either writes nothing and draws nothing.
// With both fighters on the floor, the low bit of a draw picks between two sets of pairs by
// distance: draws 2 and 3 at 0x100000 give held 0x20 and 0. With either in the air no number is
// drawn, and heights and distance decide.
inline void PadPairByDistanceHeightAndDraws(const stage_held_at &H) {
    // In held, 0x80 points toward larger X and 0x40 toward smaller: at -0x280000 the word is 0x20
    // | 0x40 = 0x60, at 0x400000 it is 0x20 | 0x80 = 0xA0. The jump holds 0x10 | 0x80 = 0x90 and
    // leaves PRESSED alone. A turn is expected just where PRESSED is written.
    struct row {
        const char *name;
        uint32_t roll;
        int32_t dx, dz;        // opponent X and depth from the actor's
        int32_t a_air, o_air;  // height above the floor (negative = in the air)
        std::vector<uint32_t> draws;
        uint16_t held, pressed;  // 0xFFFF: not written
        bool turn;
    };
    // clang-format off
    const row rows[] = {
        {"the roll fails", 0, 0x100000, 0, 0, 0, {}, 0xFFFF, 0xFFFF, false},
        {"off the depth line", 1, 0x100000, 0x100001, 0, 0, {}, 0xFFFF, 0xFFFF, false},
        {"depth 0x100000 still decides, bit 0, close", 1, 0x100000, -0x100000, 0, 0, {2}, 0x20, 1, true},
        {"bit 1, close", 1, 0x100000, 0, 0, 0, {3}, 0, 1, true},
        {"bit 0, 0x200000 to the left: low toward", 1, -0x280000, 0, 0, 0, {0}, 0x60, 1, true},
        {"bit 1, 0x200000", 1, 0x200000, 0, 0, 0, {1}, 0, 4, true},
        {"bit 0, 0x300000", 1, 0x300000, 0, 0, 0, {0}, 0x20, 4, true},
        {"bit 1, 0x3FFFFF toward +X", 1, 0x3FFFFF, 0, 0, 0, {1}, 0x80, 1, true},
        {"bit 0, 0x400000", 1, 0x400000, 0, 0, 0, {0}, 0xA0, 4, true},
        {"bit 1, 0x4FFFFF", 1, 0x4FFFFF, 0, 0, 0, {1}, 0x80, 4, true},
        {"both on the floor far: nothing", 1, 0x500000, 0, 0, 0, {0}, 0xFFFF, 0xFFFF, false},
        {"the jump window's draw", 1, 0x900000, 0, 0, 0, {0x10}, 0x90, 0xFFFF, false},
        {"the window's failed draw, then the second", 1, 0x900000, 0, 0, 0, {1, 0}, 0xFFFF, 0xFFFF, false},
        {"0x800000 is outside the window", 1, 0x800000, 0, 0, 0, {0}, 0xFFFF, 0xFFFF, false},
        {"opponent in the air, close", 1, 0x100000, 0, 0, -0x100000, {}, 0xA0, 1, true},
        {"opponent in the air, 0x300000", 1, 0x300000, 0, 0, -0x100000, {}, 0, 4, true},
        {"opponent high in the air", 1, 0x500000, 0, 0, -0x700000, {}, 0x20, 4, true},
        {"the actor higher", 1, 0x200000, 0, -0x100000, 0, {}, 0x20, 1, true},
        {"both in the air, the opponent higher", 1, -0x500000, 0, -0x100000, -0x300000, {}, 0, 4, true},
        {"both in the air, far", 1, 0x600000, 0, -0x100000, -0x300000, {}, 0xFFFF, 0xFFFF, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A plain fixture, as control_rig stubs the very routine under test.
        guest_fixture f{H.m};
        f.fill(CTL, CTL + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(OPP, OPP + 440, 0);
        f.put32(CTL + ctl::ACTOR, A);
        f.put32(CTL + ctl::OPPONENT, OPP);
        const uint32_t floor = 0x00800000;
        f.put32(A + act::FLOOR, floor);
        f.put32(OPP + act::FLOOR, floor);
        f.put32(A + act::HEIGHT, floor + (uint32_t)w.a_air);
        f.put32(OPP + act::HEIGHT, floor + (uint32_t)w.o_air);
        f.put32(A + act::X, 0x02000000);
        f.put32(OPP + act::X, 0x02000000u + (uint32_t)w.dx);
        f.put32(A + act::DEPTH, 0x00400000);
        f.put32(OPP + act::DEPTH, 0x00400000u + (uint32_t)w.dz);
        // 0xFFFF marks a word the decision did not write; none of the expected pairs uses it as a
        // value.
        f.put16(A + act::HELD, 0xFFFF);
        f.put16(A + act::PRESSED, 0xFFFF);
        // Both values have 0x100 set, so only the low byte can tell a passed roll from a failed
        // one.
        f.stub_ret(game::F_0606EF58, w.roll ? 0x101 : 0x100);
        f.stub(game::F_0606EEFE);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // A row without draws leaves the generator unscripted, and one with three would need a
        // branch of its own here.
        if (w.draws.size() == 1) f.random_script({w.draws[0]});
        if (w.draws.size() == 2) f.random_script({w.draws[0], w.draws[1]});
        f.c.r[4] = CTL;
        f.run(H.at(0x0609C528u));
        EXPECT_EQ(f.get16(A + act::HELD), w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed);
        const auto turns = calls_to(f, game::F_0606EEFE);
        ASSERT_EQ(turns.size(), w.turn ? 1u : 0u);
        if (w.turn) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(OPP));
            // The turning rows share one return point, so the turn is made from a single place
            // whichever branch chose the pair.
            EXPECT_EQ(gt_hex(turns[0].pr), gt_hex(H.at(0x0609C7E8u)));
        }
        EXPECT_EQ(calls_to(f, k0::F_06012336).size(), w.draws.size()) << "the draws in order";
    }
}

// A task that a removal has put into state 48 frees itself on the next frame outside an event; the
// removed actor's record (task state 2, or freed and perhaps another task's by now) keeps its pad
// words, a live actor's are cleared as in every other state.
inline void GoneActorPadsKept(const stage_held_at &H) {
    struct row {
        const char *name;
        uint16_t run, actor_state;
        bool pads_cleared;
    };
    // Either sign is enough by itself: the second row's actor is still in state 1, but its RUN
    // word is 0.
    const row rows[] = {
        {"the removed actor in task state 2", 4, 2, false},
        {"the removed actor freed", 0, 1, false},
        {"a live actor", 4, 1, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(H, 48, w.actor_state);
        r.f.put16(A + act::RUN, w.run);
        r.f.put16(A + act::HELD, 0x40);
        r.run();
        EXPECT_EQ(r.state(), 49u);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x40u);
        EXPECT_EQ(r.order(), (calls{{k0::F_060093FA, SH2_SENTINEL_PR}}));
    }
}

}  // namespace st052_control_cases
