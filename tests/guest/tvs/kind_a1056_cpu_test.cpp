// The fighter kind of runner 060A1056 played by the computer, at TVS.BIN's addresses: the controller
// task and its close-combat and keep-range pad steps on VS.BIN's routines under the map (callees and
// return points TVS.BIN's), and the close-combat step's exit points and the free jump's slot.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "kernel_arith.h"

namespace {

constexpr uint32_t C = GT_SCRATCH, OWN = GT_SCRATCH + 0x400, OTHER = GT_SCRATCH + 0x600;
constexpr uint32_t L = 0x10000u;
constexpr uint32_t TASK = 0x060A10EE, COMBAT = 0x060A12BC, KEEP = 0x060A15BA;
constexpr uint32_t RESTART = 0x0606DAC0, STILL = 0x0606DAE2, PICK = 0x060701C2, ROAM = 0x0606DBDE;
constexpr uint32_t NEAREST = 0x0606FEF8, GUARD = 0x0606E0C8, CHANCE = 0x06070428, TURN = 0x060703CE;
constexpr uint32_t DONE2 = act::COMMANDS + 4 * 2 + 2, DONE3 = act::COMMANDS + 4 * 3 + 2;
constexpr uint32_t DONE8 = act::COMMANDS + 4 * 8 + 2, DONE10 = act::COMMANDS + 4 * 10 + 2;
constexpr uint32_t DONE11 = act::COMMANDS + 4 * 11 + 2;

int count(const guest_fixture &f, uint32_t addr) {
    int n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}
const call_rec *first(const guest_fixture &f, uint32_t addr) {
    for (const call_rec &c : f.calls)
        if (c.addr == addr) return &c;
    return nullptr;
}

// The controller record at C for the fighter OWN (running: run 3, task state 1); the pickers give
// OTHER, the random draw 0x1234, the pad steps and the shared inputs recorded.
void controller(guest_fixture &f, uint16_t state) {
    for (uint32_t a : {RESTART, STILL, ROAM, GUARD, COMBAT, KEEP, k0::F_060093FA}) f.stub(a);
    f.stub_ret(PICK, OTHER);
    f.stub_ret(NEAREST, OTHER);
    f.stub_ret(k0::F_06012336, 0x1234);
    f.put16(C + ctl::STATE, state);
    f.put32(C + ctl::ACTOR, OWN);
    f.put32(C + ctl::TARGET, OTHER);
    f.put16(OWN + act::RUN, 3);
    f.put16(OWN + act::STATE, 1);
    for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(OWN + w, 0x5555);
    f.c.r[4] = C;
}

// Per state: the starts, the close combat's order of calls (their return points TVS.BIN's) and its
// turn to 17 on a flight action, the keep range's turn back by action, other states only clearing.
TEST(TvsKindA1056Cpu, TaskStates) {
    struct row {
        const char *name;
        uint16_t state, fighter_state;
        int16_t countdown;
        uint8_t action;
        uint16_t state_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"0, fighter not yet running: wait", 0, 0, 0, 0, 0, {}},
        {"0: the normal start", 0, 1, 0, 0, 16, {RESTART}},
        {"1, fighter not yet running: wait", 1, 0, 0, 0, 1, {}},
        {"1: the drop-in start", 1, 1, 0, 0, 17, {RESTART, STILL}},
        {"16, countdown out: pick, roam, nearest, combat, guard",
         16,
         1,
         0,
         20,
         16,
         {PICK, k0::F_06012336, ROAM, NEAREST, COMBAT, GUARD}},
        {"16, countdown 5: no pick; action 52 -> 17", 16, 1, 5, 52, 17, {ROAM, NEAREST, COMBAT, GUARD}},
        {"16, action 55 -> 17", 16, 1, 5, 55, 17, {ROAM, NEAREST, COMBAT, GUARD}},
        {"17, action 39 -> 16", 17, 1, 0, 39, 16, {NEAREST, KEEP}},
        {"17, action 40 stays", 17, 1, 0, 40, 17, {NEAREST, KEEP}},
        {"17, action 95 stays", 17, 1, 0, 95, 17, {NEAREST, KEEP}},
        {"17, action 100 -> 16", 17, 1, 0, 100, 16, {NEAREST, KEEP}},
        {"17, action 160 stays", 17, 1, 0, 160, 17, {NEAREST, KEEP}},
        {"state 5: the pads cleared only", 5, 1, 0, 0, 5, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        controller(f, r.state);
        f.put16(OWN + act::STATE, r.fighter_state);
        f.put16(C + ctl::RETARGET, (uint16_t)r.countdown);
        f.put8(OWN + act::ACTION, r.action);
        f.put32(OWN + act::VX, 0x7777);
        f.put32(OWN + act::VHEIGHT, 0x7777);
        f.put32(OWN + act::HEIGHT, 0x7777);
        f.put32(OWN + act::CARRY, 0x7777);
        f.run(TASK);
        std::vector<uint32_t> seen;
        for (const call_rec &k : f.calls) seen.push_back(k.addr);
        EXPECT_EQ(seen, r.calls);
        EXPECT_EQ(f.get16(C + ctl::STATE), r.state_after);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) EXPECT_EQ(f.get16(OWN + w), 0u);
        for (uint32_t a : {RESTART, STILL}) {
            if (const call_rec *k = first(f, a)) {
                EXPECT_EQ(gt_hex(k->r[4]), gt_hex(OWN));
            }
        }
        if (r.state == 0 && r.fighter_state) {
            EXPECT_EQ(f.get8(OWN + act::ACTION), 16u);
            EXPECT_EQ(f.get8(OWN + act::MOTION), 2u);
            EXPECT_EQ(f.get32(OWN + act::VX), 0u);
            EXPECT_EQ(f.get32(OWN + act::VHEIGHT), 0u);
        }
        if (r.state == 1 && r.fighter_state) {
            EXPECT_EQ(f.get8(OWN + act::ACTION), 52u);
            EXPECT_EQ(f.get8(OWN + act::MOTION), 28u);
            EXPECT_EQ(gt_hex(f.get32(OWN + act::HEIGHT)), gt_hex(0xFF800000u));
            EXPECT_EQ(f.get32(OWN + act::CARRY), 0u);
        }
        if (r.state == 16) {
            EXPECT_EQ(f.get16(C + ctl::RETARGET),
                      r.countdown > 0 ? (uint16_t)(r.countdown - 1) : 0x1234u & 0x4FF);
            EXPECT_EQ(gt_hex(f.get32(C + ctl::OPPONENT)), gt_hex(OTHER));
            EXPECT_EQ(gt_hex(first(f, COMBAT)->r[4]), gt_hex(C));
            EXPECT_EQ(gt_hex(first(f, COMBAT)->pr), gt_hex(0x060A1214u));
            EXPECT_EQ(gt_hex(first(f, GUARD)->pr), gt_hex(0x060A121Au));
            if (r.countdown == 0) {
                EXPECT_EQ(gt_hex(f.get32(C + ctl::TARGET)), gt_hex(OTHER));
                EXPECT_EQ(gt_hex(first(f, PICK)->r[4]), gt_hex(OWN));
            }
        }
        if (r.state == 17) {
            EXPECT_EQ(gt_hex(first(f, KEEP)->pr), gt_hex(0x060A1252u));
        }
    }
}

// The pre-check runs before the suppression byte: a fighter gone (freed, or its state 2) ends the
// controller in this frame through the kernel's free, pads untouched; a live one with the byte set
// keeps its pads and the state; no opponent runs no pad step.
TEST(TvsKindA1056Cpu, TaskEndsAndHolds) {
    struct row {
        const char *name;
        uint16_t run, fighter_state;
        uint8_t suppress;
        uint32_t nearest;
        bool freed;
        uint16_t pads_after, state_after;
    } rows[] = {
        {"fighter freed: 48, 49, free", 0, 1, 0, OTHER, true, 0x5555, 49},
        {"fighter state 2, byte set: still freed", 3, 2, 1, OTHER, true, 0x5555, 49},
        {"byte set: pads kept", 3, 1, 1, OTHER, false, 0x5555, 16},
        {"no opponent: no pad step", 3, 1, 0, 0, false, 0, 16},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        controller(f, 16);
        f.stub_ret(NEAREST, r.nearest);
        f.stub_ret(PICK, 0);
        f.put16(OWN + act::RUN, r.run);
        f.put16(OWN + act::STATE, r.fighter_state);
        f.put8(k0::STORY_EVENT, r.suppress);
        f.run(TASK);
        EXPECT_EQ(f.get16(C + ctl::STATE), r.state_after);
        EXPECT_EQ(f.get16(OWN + act::HELD), r.pads_after);
        EXPECT_EQ(f.get16(OWN + act::CHANGED), r.pads_after);
        EXPECT_EQ(count(f, k0::F_060093FA), r.freed ? 1 : 0);
        if (r.freed) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(C));
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        }
        if (!r.freed && !r.suppress) {
            EXPECT_EQ(count(f, ROAM), 0);  // the pick gave no target
            EXPECT_EQ(count(f, COMBAT) + count(f, GUARD), 0);
        }
        if (r.suppress && !r.freed) {
            EXPECT_TRUE(f.calls.empty());
        }
    }
}

// Both fighters placed: own at (300.0, y, 50.0) on its ground line unless raised; the chance test
// passing; the turn recorded; the random draws scripted.
struct pads {
    guest_fixture f{&tvs_module};
    explicit pads(uint32_t step) {
        tvs_stub_arith(f);
        f.stub_ret(CHANCE, 1);
        f.stub(TURN);
        f.put32(C + ctl::ACTOR, OWN);
        f.put32(C + ctl::OPPONENT, OTHER);
        f.put32(OWN + act::X, 300 * L);
        f.put32(OWN + act::DEPTH, 50 * L);
        f.put32(OTHER + act::DEPTH, 50 * L);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(OWN + w, 0);
        f.c.r[4] = C;
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = next < script.size() ? script[next++] : 1u; });
        step_ = step;
    }
    int draws() const { return count(f, k0::F_06012336); }
    // The opponent dx to the right (negative: to the left), own and opponent heights over their ground.
    void place(int32_t dx, int32_t own_y, int32_t other_y, int32_t dz = 0) {
        f.put32(OTHER + act::X, (uint32_t)(300 * (int32_t)L + dx));
        // Both ground lines at 16.5, so that no register left at a ground line passes for 0.
        f.put32(OWN + act::FLOOR, G);
        f.put32(OTHER + act::FLOOR, G);
        f.put32(OWN + act::HEIGHT, G + (uint32_t)own_y);
        f.put32(OTHER + act::HEIGHT, G + (uint32_t)other_y);
        f.put32(OTHER + act::DEPTH, (uint32_t)(50 * (int32_t)L + dz));
    }
    void run() { f.run(step_); }
    static constexpr uint32_t G = 0x108000;
    std::vector<uint32_t> script;  // the random draws in order; 1 once they run out
    size_t next = 0;
    uint32_t step_;
};

// The close-combat step's tree: the ground ladder with its draws (the held-only jump, the slot 8
// flag, the presses and the slot 10 / 11 flags), the airborne target, the height cases; a press ends in
// the turn (its return point TVS.BIN's), the flags and the held-only press do not.
TEST(TvsKindA1056Cpu, CloseCombat) {
    struct row {
        const char *name;
        int32_t dx, own_y, other_y, dz;
        uint8_t facing;
        std::vector<uint32_t> script;
        int draws;
        uint16_t held, pressed, changed;
        uint32_t flag;  // the done flag set, 0 = none
        bool turn;
    } rows[] = {
        {"dz 16.0 goes on: even draw, dx 0: toward 0x40, 1",
         0,
         0,
         0,
         0x100000,
         0,
         {2},
         1,
         0x40,
         1,
         0,
         0,
         true},
        {"dz above 16.0: nothing", 0, 0, 0, 0x100001, 0, {2}, 0, 0, 0, 0, 0, false},
        {"ground dx 220: the held-only jump 0x90",
         220 * 0x10000,
         0,
         0,
         0,
         0,
         {0x10},
         1,
         0x90,
         0,
         0,
         0,
         false},
        {"ground dx 200 left: 0x50", -200 * 0x10000, 0, 0, 0, 0, {0x20}, 1, 0x50, 0, 0, 0, false},
        {"ground dx 200, every draw missing: four draws, nothing",
         200 * 0x10000,
         0,
         0,
         0,
         0,
         {1, 1, 2, 1},
         4,
         0,
         0,
         0,
         0,
         false},
        {"ground dx 500: the slot 8 flag", 500 * 0x10000, 0, 0, 0, 0, {0x30}, 1, 0, 0, 0, DONE8, false},
        {"ground dx 500, draw b missing: nothing",
         500 * 0x10000,
         0,
         0,
         0,
         0,
         {1, 2, 0},
         2,
         0,
         0,
         0,
         0,
         false},
        {"odd draw, dx 80: toward, 4", 80 * 0x10000, 0, 0, 0, 0, {1}, 1, 0x80, 4, 0, 0, true},
        {"odd draw, dx 30: 0, 1", 30 * 0x10000, 0, 0, 0, 0, {1}, 1, 0, 1, 0, 0, true},
        {"odd draw, dx 300 facing left: slot 11, changed 4",
         300 * 0x10000,
         0,
         0,
         0,
         1,
         {1, 1, 0x10},
         3,
         0,
         0,
         4,
         DONE11,
         false},
        {"even draw, dx 100 facing right: slot 10, changed 1",
         100 * 0x10000,
         0,
         0,
         0,
         0,
         {2, 0},
         2,
         0,
         0,
         1,
         DONE10,
         false},
        {"even draw, dx 100 facing left: slot 11",
         100 * 0x10000,
         0,
         0,
         0,
         1,
         {2, 0},
         2,
         0,
         0,
         1,
         DONE11,
         false},
        {"odd draw, dx 110: slot 10, changed 4",
         110 * 0x10000,
         0,
         0,
         0,
         0,
         {1, 0x10},
         2,
         0,
         0,
         4,
         DONE10,
         false},
        {"target airborne to the left, dx 20, dy 50: 0x60, 1",
         -20 * 0x10000,
         0,
         -50 * 0x10000,
         0,
         0,
         {},
         0,
         0x60,
         1,
         0,
         0,
         true},
        {"target airborne, dx 20, dy 50: toward + 0x20, 1",
         20 * 0x10000,
         0,
         -50 * 0x10000,
         0,
         0,
         {},
         0,
         0xA0,
         1,
         0,
         0,
         true},
        {"target airborne, dx 20, dy 100: 0, 4",
         20 * 0x10000,
         0,
         -100 * 0x10000,
         0,
         0,
         {},
         0,
         0,
         4,
         0,
         0,
         true},
        {"target airborne, dx 80, dy 130: 0x20, 4",
         80 * 0x10000,
         0,
         -130 * 0x10000,
         0,
         0,
         {},
         0,
         0x20,
         4,
         0,
         0,
         true},
        {"own higher, dx 40, dy 70: 0x20, 1",
         40 * 0x10000,
         -70 * 0x10000,
         0,
         0,
         0,
         {},
         0,
         0x20,
         1,
         0,
         0,
         true},
        {"both up, target higher, dx 40 dy 70: 0, 1",
         40 * 0x10000,
         -10 * 0x10000,
         -80 * 0x10000,
         0,
         0,
         {},
         0,
         0,
         1,
         0,
         0,
         true},
        {"both up, target higher, dx 60 dy 70: 0, 4",
         60 * 0x10000,
         -10 * 0x10000,
         -80 * 0x10000,
         0,
         0,
         {},
         0,
         0,
         4,
         0,
         0,
         true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        pads p(COMBAT);
        p.script = r.script;
        p.place(r.dx, r.own_y, r.other_y, r.dz);
        p.f.put8(OWN + act::FACING, r.facing);
        p.run();
        EXPECT_EQ(p.draws(), r.draws);
        EXPECT_EQ(gt_hex(p.f.get16(OWN + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(p.f.get16(OWN + act::PRESSED), r.pressed);
        EXPECT_EQ(p.f.get16(OWN + act::CHANGED), r.changed);
        for (uint32_t d : {DONE8, DONE10, DONE11}) EXPECT_EQ(p.f.get8(OWN + d), d == r.flag ? 1u : 0u);
        EXPECT_EQ(count(p.f, TURN), r.turn ? 1 : 0);
        if (r.turn) {
            const call_rec *t = first(p.f, TURN);
            EXPECT_EQ(gt_hex(t->r[4]), gt_hex(OWN));
            EXPECT_EQ(gt_hex(t->r[5]), gt_hex(OTHER));
            EXPECT_EQ(gt_hex(t->pr), gt_hex(0x060A15A4u));
        }
    }
}

// The chance test failing writes nothing in either step.
TEST(TvsKindA1056Cpu, ChanceFailing) {
    for (uint32_t step : {COMBAT, KEEP}) {
        SCOPED_TRACE(gt_hex(step));
        pads p(step);
        p.f.stub_ret(CHANCE, 0x100);  // low byte 0
        p.f.put16(OWN + act::GAUGE_MAX, 100);
        p.f.put16(OWN + act::GAUGE, 100);
        p.place(50 * 0x10000, 0, 0);
        p.run();
        EXPECT_EQ(p.draws(), 0);
        EXPECT_EQ(p.f.get16(OWN + act::PRESSED), 0u);
        EXPECT_EQ(p.f.get16(OWN + act::HELD), step == KEEP ? 0x50u : 0u);  // the keep step steers first
        EXPECT_EQ(count(p.f, TURN), 0);
    }
}

// The keep-range step: the low gauge alone, the steering bits by bands (bounds excluded, equal x
// away to the left), the attack gate on depth, the flags of slots 2 / 3 and the presses through the turn
// in the routine's place.
TEST(TvsKindA1056Cpu, KeepRange) {
    struct row {
        const char *name;
        int16_t gauge, gauge_max;
        int32_t dx, own_y, other_y, dz;
        uint8_t facing;
        std::vector<uint32_t> script;
        int draws;
        uint16_t held, pressed, changed;
        uint32_t flag;
        bool turn;
    } rows[] = {
        {"gauge below a quarter: down only", 24, 100, 50 * 0x10000, 0, 0, 0, 0, {}, 0, 0x20, 0, 0, 0, false},
        {"a quarter is not low; dx 400: steering only",
         25,
         100,
         400 * 0x10000,
         0,
         -200 * 0x10000,
         0,
         0,
         {},
         0,
         0x80 | 0x10,
         0,
         0,
         0,
         false},
        {"maximum 0, gauge 0: not low",
         0,
         0,
         400 * 0x10000,
         0,
         -200 * 0x10000,
         0,
         0,
         {},
         0,
         0x90,
         0,
         0,
         0,
         false},
        {"dx 96, dy 96, dz 16.0: no bits, no attack",
         100,
         100,
         96 * 0x10000,
         0,
         -96 * 0x10000,
         0x100000,
         0,
         {},
         0,
         0,
         0,
         0,
         0,
         false},
        {"dx 192, dy 128: no bits",
         100,
         100,
         -192 * 0x10000,
         0,
         -128 * 0x10000,
         0x100000,
         0,
         {},
         0,
         0,
         0,
         0,
         0,
         false},
        {"dz 16.0 + 1: the depth bit, no attack",
         100,
         100,
         400 * 0x10000,
         0,
         0,
         0x100001,
         0,
         {},
         0,
         0x80 | 0x10 | 0x0800,
         0,
         0,
         0,
         false},
        {"equal x, near: 0x40",
         100,
         100,
         0,
         0,
         -200 * 0x10000,
         0x100001,
         0,
         {},
         0,
         0x40 | 0x10 | 0x0800,
         0,
         0,
         0,
         false},
        {"dx 100, dy 50, both draws missing: 0, 1",
         100,
         100,
         100 * 0x10000,
         0,
         -50 * 0x10000,
         0,
         0,
         {1, 1},
         2,
         0,
         1,
         0,
         0,
         true},
        {"first draw hits facing left: slot 3, changed 1",
         100,
         100,
         100 * 0x10000,
         0,
         -50 * 0x10000,
         0,
         1,
         {0},
         1,
         0x20,
         0,
         1,
         DONE3,
         false},
        {"second draw hits facing right: slot 2, changed 4",
         100,
         100,
         300 * 0x10000,
         0,
         -50 * 0x10000,
         0,
         0,
         {0},
         1,
         0x80 | 0x20,
         0,
         4,
         DONE2,
         false},
        {"dx 50: 0, 4", 100, 100, -50 * 0x10000, 0, -300 * 0x10000, 0, 0, {}, 0, 0, 4, 0, 0, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        pads p(KEEP);
        p.script = r.script;
        p.f.put16(OWN + act::GAUGE, (uint16_t)r.gauge);
        p.f.put16(OWN + act::GAUGE_MAX, (uint16_t)r.gauge_max);
        p.place(r.dx, r.own_y, r.other_y, r.dz);
        p.f.put8(OWN + act::FACING, r.facing);
        p.run();
        EXPECT_EQ(p.draws(), r.draws);
        EXPECT_EQ(gt_hex(p.f.get16(OWN + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(p.f.get16(OWN + act::PRESSED), r.pressed);
        EXPECT_EQ(p.f.get16(OWN + act::CHANGED), r.changed);
        for (uint32_t d : {DONE2, DONE3}) EXPECT_EQ(p.f.get8(OWN + d), d == r.flag ? 1u : 0u);
        EXPECT_EQ(count(p.f, TURN), r.turn ? 1 : 0);
        if (r.turn) {
            EXPECT_EQ(p.f.calls.back().addr, TURN);
            EXPECT_EQ(p.f.calls.back().pr, SH2_SENTINEL_PR);
            EXPECT_EQ(gt_hex(p.f.calls.back().r[4]), gt_hex(OWN));
            EXPECT_EQ(gt_hex(p.f.calls.back().r[5]), gt_hex(OTHER));
        }
    }
}

// The exit points of the close-combat step and the controller's free-jump slot, each with the words it
// pops on the stack, and a resumed entry of the keep-range step (060A1754: the flag's word and exit).
TEST(TvsKindA1056Cpu, ExitPoints) {
    struct row {
        const char *name;
        uint32_t entry;
        int first_reg;  // the lowest register popped (the pops run up to R14)
        bool locals, pr, jump;
    } rows[] = {
        {"060A15A6: locals, PR, R8-R14", 0x060A15A6, 8, true, true, false},
        {"060A15AC: R9-R14", 0x060A15AC, 9, false, false, false},
        {"060A15B2: R12-R14", 0x060A15B2, 12, false, false, false},
        {"060A1282: R14, on to R3", 0x060A1282, 14, false, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(k0::F_060093FA);
        for (int k = 14; k >= r.first_reg; --k) f.push_arg(0x11110000u + (uint32_t)k);
        if (r.pr) f.push_arg(0x0600ABCDu);
        if (r.locals) {
            f.push_arg(0x80);
            f.push_arg(0xA0);
        }
        f.c.pr = r.pr ? 0xDEADu : SH2_SENTINEL_PR;
        f.c.r[3] = k0::F_060093FA;
        f.c.r[4] = C;
        const uint32_t next = f.run_raw(r.entry);
        EXPECT_EQ(gt_hex(next), gt_hex(r.pr ? 0x0600ABCDu : SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        for (int k = r.first_reg; k <= 14; ++k)
            EXPECT_EQ(gt_hex(f.c.r[k]), gt_hex(0x11110000u + (uint32_t)k));
        EXPECT_EQ(count(f, k0::F_060093FA), r.jump ? 1 : 0);
    }
    expect_interpreted({0x060A1754});  // between the held routine's points
}

}  // namespace
