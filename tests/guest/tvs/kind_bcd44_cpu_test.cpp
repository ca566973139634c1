// The kind of tvs_060BCD44 at TVS.BIN's addresses: the computer control (the ending test that runs on to
// the suspend test, the pad clear, the two starts, the play frame with its random target, the nearest
// opponent, the attack decision and the guard input, the walk-out and the end) and its attack decision
// (the chance test, the depth gate, the aim, the ground bands by the draw's parity, the gauge-paid
// mode-28 trigger through the done flags of slots 16 and 17, and the reach regions).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs the control routine and its attack decision on records laid out in scratch memory, then
// checks what they leave there and which routines they call. The control record at CTL links the
// fighter at +8, the picked target at +12 and the nearest opponent at +16, and its countdown is at
// +24. The first test stubs the decision and follows the control's states; the second runs the
// decision itself with scripted draws. Both read the result from the fighter's pad words at +418,
// +420 and +422, and each row starts from a fresh fixture.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x600;
constexpr uint32_t MAIN = 0x060BE314, DECIDE = 0x060BE4E4, RESTART = 0x0606DAC0, STOP = 0x0606DAE2,
                   PICK = 0x060701C2, NEAREST = 0x0606FEF8, MOVE = 0x0606DBDE, GUARD = 0x0606E0C8,
                   CHANCE = 0x06070428, TURN = 0x060703CE, FREE = k0::F_060093FA, RANDOM = k0::F_06012336;
constexpr uint32_t EVENT = 0x0601DD73, EDGE_L = 0x060E2150 + 408;
// Differs from 0 and from each pad value the rows expect, so an untouched word can be told from a
// cleared or a written one.
constexpr uint16_t K = 0x0F0F;  // the pad words before the call
constexpr uint32_t T0 = 0x11111111u;

// Random draws are dropped, so the expected lists need not say where a draw falls between the
// other calls.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != RANDOM) v.push_back(c.addr);
    return v;
}

// The first group is the state before the call, with picked and nearest as the results of the two
// stubbed searches; the _after fields, pads_cleared and calls are what one call must produce. The
// order in calls matters.
struct main_row {
    const char *name;
    uint16_t state, me_state, me_run;
    int16_t countdown;
    uint8_t event, action;
    uint32_t picked, nearest, x;
    uint16_t state_after, me_state_after;
    int16_t countdown_after;
    bool pads_cleared;
    std::vector<uint32_t> calls;
};

TEST(TvsKindBcd44Control, MainRoutine) {
    // Positions carry 16 fraction bits: X is 256.0 and EDGE 144.0. The walk-out limit is therefore
    // x = 16.0, which still stays, while one unit less ends the fighter.
    constexpr uint32_t X = 0x01000000, EDGE = 0x00900000;
    // The ending test comes before the suspend test: a fighter that ended during a suspension
    // still moves the control to 48, but nothing is freed and the pads stay. Without the
    // suspension the same call goes on to 49 and frees. In play, a countdown of 5 drops to 4 and
    // keeps the target, while 0 or -1 asks for a new one and reloads to 0x4FF under the scripted
    // draw.
    const main_row rows[] = {
        {"0 waits for the fighter", 0, 0, 1, 5, 0, 30, 0, 0, X, 0, 0, 5, true, {}},
        {"1 waits for the fighter", 1, 0, 1, 5, 0, 30, 0, 0, X, 1, 0, 5, true, {}},
        {"0 stands it and plays", 0, 1, 1, 5, 0, 30, 0, 0, X, 16, 1, 0, true, {RESTART}},
        {"1 stands it and walks out", 1, 1, 1, 5, 0, 30, 0, 0, X, 17, 1, 0, true, {RESTART}},
        {"suspended: pads kept", 16, 1, 1, 0, 1, 30, 0, 0, X, 16, 1, 0, false, {}},
        {"fighter ended: freed at once", 16, 2, 1, 5, 0, 30, 0, 0, X, 49, 2, 5, true, {FREE}},
        {"run freed: freed at once", 17, 1, 0, 5, 0, 30, 0, 0, X, 49, 1, 5, true, {FREE}},
        {"ended while suspended: 48 kept", 16, 3, 1, 5, 1, 30, 0, 0, X, 48, 3, 5, false, {}},
        {"49 frees", 49, 1, 1, 5, 0, 30, 0, 0, X, 49, 1, 5, true, {FREE}},
        {"play: a new target, the decision, the guard",
         16,
         1,
         1,
         0,
         0,
         30,
         T0,
         0x99,
         X,
         16,
         1,
         0x4FF,
         true,
         {PICK, MOVE, NEAREST, DECIDE, GUARD}},
        {"play: countdown, no nearest: no decision",
         16,
         1,
         1,
         5,
         0,
         30,
         0,
         0,
         X,
         16,
         1,
         4,
         true,
         {MOVE, NEAREST}},
        {"play: no target picked", 16, 1, 1, -1, 0, 30, 0, 0, X, 16, 1, 0x4FF, true, {PICK, NEAREST}},
        {"walk-out: 107 becomes 101", 17, 1, 1, 5, 0, 107, 0, 0, X, 17, 1, 5, true, {RESTART, STOP}},
        {"walk-out: 128.0 past the edge stays",
         17,
         1,
         1,
         5,
         0,
         30,
         0,
         0,
         EDGE - 0x800000,
         17,
         1,
         5,
         true,
         {}},
        {"walk-out: beyond ends the fighter", 17, 1, 1, 5, 0, 30, 0, 0, EDGE - 0x800001, 48, 2, 5, true, {}},
        {"walk-out: 101 keeps motion mode 1", 17, 1, 1, 5, 0, 101, 0, 0, X, 17, 1, 5, true, {}},
        {"walk-out: standing's timer held at 0", 17, 1, 1, 5, 0, 16, 0, 0, X, 17, 1, 5, true, {}},
        {"another state", 5, 1, 1, 5, 0, 30, 0, 0, X, 5, 1, 5, true, {}},
    };
    for (const main_row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.random_script({0xFFFF});
        for (uint32_t a : {RESTART, STOP, MOVE}) f.stub(a);
        f.stub(DECIDE, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });  // the guard input is handed the record again
        f.stub(GUARD);
        f.stub(FREE);
        f.stub_ret(PICK, r.picked);
        f.stub_ret(NEAREST, r.nearest);
        f.put8(EVENT, r.event);
        f.put32(EDGE_L, EDGE);
        f.put16(CTL + 0, 1);
        f.put16(CTL + 2, r.state);
        f.put32(CTL + 8, ME);
        // A running countdown needs a target already in place, or the move routine would not be
        // called. With an expired one, 0x7777 is an old target that the pick must replace: when
        // the pick returns 0, no move may follow.
        f.put32(CTL + 12, r.countdown > 0 ? T0 : 0x7777);
        f.put16(CTL + 24, (uint16_t)r.countdown);
        f.put16(ME + 0, r.me_run);
        f.put16(ME + 2, r.me_state);
        f.put8(ME + 86, r.action);
        // The values 7, 9, 0x5555 and 0x6666 match no expected result, so the checks below can
        // tell a field that was written from one left alone.
        f.put8(ME + 263, 7);
        f.put16(ME + 84, 9);
        f.put32(ME + 124, r.x);
        f.put32(ME + 136, 0x5555);
        f.put32(ME + 140, 0x6666);
        for (uint32_t o : {418u, 420u, 422u}) f.put16(ME + o, K);
        f.c.r[4] = CTL;
        f.run(MAIN);
        EXPECT_EQ(called(f), r.calls);
        EXPECT_EQ(f.get16(CTL + 2), r.state_after);
        EXPECT_EQ(f.get16(ME + 2), r.me_state_after);
        EXPECT_EQ((int16_t)f.get16(CTL + 24), r.countdown_after);
        for (uint32_t o : {418u, 420u, 422u}) EXPECT_EQ(f.get16(ME + o), r.pads_cleared ? 0u : K) << o;
        // R4 tells the callees apart: the searches and the restart and stop routines take the
        // fighter, the others take the control record.
        for (const call_rec &c : f.calls) {
            if (c.addr == PICK || c.addr == NEAREST || c.addr == RESTART || c.addr == STOP) {
                EXPECT_EQ(c.r[4], ME) << gt_hex(c.addr);
            }
            if (c.addr == MOVE || c.addr == DECIDE || c.addr == GUARD || c.addr == FREE) {
                EXPECT_EQ(c.r[4], CTL) << gt_hex(c.addr);
            }
            // The return address lies inside the control routine, so the decision is an ordinary
            // call and control comes back for the guard input.
            if (c.addr == DECIDE) {
                EXPECT_EQ(gt_hex(c.pr), gt_hex(0x060BE420u));
            }
            // The caller's own return address is still in PR, so these two are reached by a jump
            // as the last step.
            if (c.addr == GUARD || c.addr == FREE) {
                EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
            }
        }
        if (r.picked != 0) {
            EXPECT_EQ(f.get32(CTL + 12), r.picked);
        }
        if (r.nearest != 0) {
            EXPECT_EQ(f.get32(CTL + 16), r.nearest);
        }
        // Standing leaves action 16 in motion mode 2, while the walk-out turns 107 into 101 in
        // motion mode 1.
        if (r.calls == std::vector<uint32_t>{RESTART} || r.action == 107) {
            EXPECT_EQ(f.get8(ME + 86), r.action == 107 ? 101u : 16u);
            EXPECT_EQ(f.get8(ME + 263), r.action == 107 ? 1u : 2u);
        }
        // In the walk-out, motion mode 1 is forced for 101 and for 107 once changed; other actions
        // keep the 7. The timer at +84 is zeroed for action 16 alone.
        if (r.state == 17) {
            EXPECT_EQ(f.get8(ME + 263), r.action == 107 || r.action == 101 ? 1u : 7u);
            EXPECT_EQ(f.get16(ME + 84), r.action == 16 ? 0u : 9u);
        }
        if (r.calls == std::vector<uint32_t>{RESTART}) {
            EXPECT_EQ(f.get32(ME + 136), 0u);
            EXPECT_EQ(f.get32(ME + 140), 0u);
        }
    }
}

// Distances carry 16 fraction bits. An empty draws list means that the decision must end without
// drawing, and K in held, pressed or changed means that the word must stay unwritten.
struct decide_row {
    const char *name;
    int32_t dx;       // opponent x - own x
    uint32_t dz, up;  // depth distance; opponent above its ground by `up`
    uint32_t own_up;  // own fighter above its ground
    std::vector<uint32_t> draws;
    int16_t gauge;
    uint8_t facing, chance;
    uint16_t held, pressed, changed;
    int flag_slot;  // the done flag set (0: none)
    bool turn;
};

TEST(TvsKindBcd44Control, AttackDecision) {
    constexpr uint32_t F16 = 0x100000;
    // Aiming takes a draw of its own before the parity draw. At 144.0 the draw 0x10 hits and holds
    // 0x80|0x10 without a press or a turn; the draw 1 misses, and the next draw, 2, picks the even
    // band. At 128.0 and at 191.9 there is one draw, so neither distance is in the aim range. The
    // trigger's second draw needs a gauge above 64: 64 stops after the parity draw, 65 goes on.
    // With either fighter off the ground nothing is drawn.
    const decide_row rows[] = {
        {"chance fails", 0x100000, 0, 0, 0, {}, 100, 0, 0, K, K, K, 0, false},
        {"dz 16.0 decides", 0x100000, F16, 0, 0, {1}, 100, 0, 1, 0x80, 4, K, 0, true},
        {"dz above 16.0: nothing", 0x100000, F16 + 1, 0, 0, {}, 100, 0, 1, K, K, K, 0, false},
        {"aim at 144.0", 0x900000, 0, 0, 0, {0x10}, 100, 0, 1, 0x90, K, K, 0, false},
        {"aim to the left", -0x900000, 0, 0, 0, {0x20}, 100, 0, 1, 0x50, K, K, 0, false},
        {"aim misses: even band", 0x900000, 0, 0, 0, {1, 2}, 100, 0, 1, 0x80, 4, K, 0, true},
        {"dx 128.0: no aim draw", 0x800000, 0, 0, 0, {2}, 100, 0, 1, 0x80, 4, K, 0, true},
        {"odd 39.9: toward/4", 0x27FFFF, 0, 0, 0, {1}, 100, 0, 1, 0x80, 4, K, 0, true},
        {"odd to the left: 0x40/4", -0x27FFFF, 0, 0, 0, {1}, 100, 0, 1, 0x40, 4, K, 0, true},
        {"odd 40.0: 0/1", 0x280000, 0, 0, 0, {1}, 100, 0, 1, 0, 1, K, 0, true},
        {"odd 100.0, gauge 64: no trigger", 0x640000, 0, 0, 0, {1}, 64, 0, 1, K, K, K, 0, false},
        {"odd, gauge 65, facing 0: slot 16", 0x640000, 0, 0, 0, {1, 0x10}, 65, 0, 1, K, K, 0x1000, 16, false},
        {"odd, gauge 65, facing 1: slot 17", 0x640000, 0, 0, 0, {1, 0x30}, 65, 1, 1, K, K, 0x1000, 17, false},
        {"odd, trigger draw misses", 0x640000, 0, 0, 0, {1, 3}, 65, 0, 1, K, K, K, 0, false},
        {"odd 512.0: no trigger draw", 0x2000000, 0, 0, 0, {1}, 100, 0, 1, K, K, K, 0, false},
        {"even 39.9: 0/4", 0x27FFFF, 0, 0, 0, {2}, 100, 0, 1, 0, 4, K, 0, true},
        {"even 63.9: toward|0x20/1", 0x3FFFFF, 0, 0, 0, {2}, 100, 0, 1, 0xA0, 1, K, 0, true},
        {"even 191.9: toward/4", 0xBFFFFF, 0, 0, 0, {2}, 100, 0, 1, 0x80, 4, K, 0, true},
        {"even 192.0: nothing", 0xC00000, 0, 0, 0, {2}, 100, 0, 1, K, K, K, 0, false},
        {"opponent up 95.9/95.9: 0/1", 0x5FFFFF, 0, 0x5FFFFF, 0, {}, 100, 0, 1, 0, 1, K, 0, true},
        {"opponent up 191.9/127.9: 0/4", 0xBFFFFF, 0, 0x7FFFFF, 0, {}, 100, 0, 1, 0, 4, K, 0, true},
        {"opponent up 192.0: nothing", 0xC00000, 0, 0x100000, 0, {}, 100, 0, 1, K, K, K, 0, false},
        {"own fighter higher 79.9/64.0: 0/1", 0x4FFFFF, 0, 0, 0x400000, {}, 100, 0, 1, 0, 1, K, 0, true},
        {"own fighter higher 96.0: nothing", 0x600000, 0, 0, 0x400000, {}, 100, 0, 1, K, K, K, 0, false},
        {"both up, opponent higher 79.9: 0/1",
         0x4FFFFF,
         0,
         0x200000,
         0x100000,
         {},
         100,
         0,
         1,
         0,
         1,
         K,
         0,
         true},
        {"both up, opponent higher: 0/4", 0x700000, 0, 0x400000, 0x100000, {}, 100, 0, 1, 0, 4, K, 0, true},
    };
    constexpr uint32_t X = 0x02000000, G = 0x00800000;
    for (const decide_row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        tvs_stub_arith(f);
        // A script is set for one or two draws only; a row with three would run without its
        // script.
        if (r.draws.size() == 1) f.random_script({r.draws[0]});
        if (r.draws.size() == 2) f.random_script({r.draws[0], r.draws[1]});
        // Bit 8 is set even when the chance fails, so the decision must test the low byte of R0
        // alone.
        f.stub_ret(CHANCE, 0x100u | r.chance);
        f.stub(TURN, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], ME);
            EXPECT_EQ(c.r[5], OP);
        });
        f.put32(CTL + 8, ME);
        f.put32(CTL + 16, OP);
        f.put32(ME + 120, G);
        f.put32(ME + 124, X);
        // Height grows towards smaller y, so a fighter above its ground has a y below the ground
        // value at +120.
        f.put32(ME + 128, G - r.own_up);
        f.put32(ME + 132, 0x300000);
        f.put8(ME + 187, r.facing);
        f.put16(ME + 246, (uint16_t)r.gauge);
        f.put32(OP + 120, G);
        // A negative dx wraps in unsigned arithmetic and puts the opponent at smaller x.
        f.put32(OP + 124, X + (uint32_t)r.dx);
        f.put32(OP + 128, G - r.up);
        f.put32(OP + 132, 0x300000 + r.dz);
        for (uint32_t o : {418u, 420u, 422u}) f.put16(ME + o, K);
        f.c.r[4] = CTL;
        f.run(DECIDE);
        // The exact count shows that a branch neither skips a draw nor takes an extra one, which
        // would shift the later random results.
        EXPECT_EQ(f.draws(), (int)r.draws.size());
        EXPECT_EQ(f.get16(ME + 418), r.held);
        EXPECT_EQ(f.get16(ME + 420), r.pressed);
        EXPECT_EQ(f.get16(ME + 422), r.changed);
        // The done flags of neighbouring slots lie four bytes apart, and both are checked so that
        // a flag set for the wrong facing fails.
        EXPECT_EQ(f.get8(ME + 354), r.flag_slot == 16 ? 1u : 0u);
        EXPECT_EQ(f.get8(ME + 358), r.flag_slot == 17 ? 1u : 0u);
        int turns = 0;
        for (const call_rec &c : f.calls) turns += c.addr == TURN;
        EXPECT_EQ(turns, r.turn ? 1 : 0);
    }
}

}  // namespace
