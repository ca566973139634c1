// Kinds 060CA0C8 and 060CB4F0 played by the computer, at TVS.BIN's addresses and under both copies: the
// controller task's states (the update pause, the end in one call) and the input routine's outcomes (the
// slot-8 chance with its strict 256.0 edge, the depth gate, the odd and even rows by the x distance, the
// height rules, the turn check after a press only).
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "kinds_ca0c8_rig.h"

namespace {

using namespace ca0c8_rig;

// Runs the controller routine and the input routine of both kinds through tables of cases: a row
// sets up guest memory, runs one entry over stubbed callees, then compares the recorded calls, the
// pad words and the state left behind. The controller test stubs the input routine, which has a
// test of its own, so a failure points to one of the two. Both work on a control record in scratch
// RAM, which holds the fighter's address at +8 and the nearest opponent's at +16. Records are
// filled with 0x5A first, so an untouched word differs from a written zero.
constexpr uint32_t CONTROL = 0x060C9BAA, DECIDE = 0x060C9CB4;
// These callees lie below CODE_LO, so in() returns them unchanged and both copies must call the
// same addresses.
constexpr uint32_t RESET = 0x0606DAC0, PICK = 0x060701C2, STEER = 0x0606DBDE, NEAR = 0x0606FEF8,
                   GUARD = 0x0606E0C8, ROLL = 0x06070428, TURN = 0x060703CE;
constexpr uint32_t PAUSE = 0x0601DD73;  // kernel byte: object updates suppressed
// The control record and the opponent stand 0x400 apart behind the fighter at GT_SCRATCH, so the
// 0x1C0-byte fills never overlap.
constexpr uint32_t CTL = GT_SCRATCH + 0x400, P = GT_SCRATCH + 0x800;
// What a pad word reads after the 0x5A fill if the routine has not written it.
constexpr uint16_t PADS = 0x5A5A;

// The done flag is the third byte of a slot's four-byte entry, counted from fighter offset 288:
// slot 8 gives 288 + 32 + 2 = 322.
constexpr uint32_t done_of(uint32_t slot) {
    return 288 + 4 * slot + 2;
}

// ---- The controller

TEST(TvsKindsCa0c8Cpu, Controller) {
    // The state and timer columns seed the control record's words +2 and +24. A timer of 0 or
    // below counts as out and is reloaded with 0x477, while 1 is only counted down to 0, so the
    // target is picked on a later tick.
    const struct {
        const char *name;
        uint16_t state;
        int16_t timer;
        uint16_t run, fighter_state;  // the fighter's task words +0 and +2
        uint8_t pause;
        uint32_t target, nearest;
        std::vector<uint32_t> calls;  // kind 060CA0C8's addresses; GUARD or FREE last is the tail call
        uint16_t state_after;
        int16_t timer_after;
        bool pads_cleared, stands;
    } rows[] = {
        {"0, fighter not started: the pads only", 0, 9, 4, 0, 0, 0, 0, {}, 0, 9, true, false},
        {"0, fighter started: standing, then state 16", 0, 9, 4, 1, 0, 0, 0, {RESET}, 16, 0, true, true},
        {"16, timer out: target, steer, nearest, input, short routine",
         16,
         0,
         4,
         1,
         0,
         0,
         P,
         {PICK, RANDOM, STEER, NEAR, DECIDE, GUARD},
         16,
         0x477,
         true,
         false},
        {"16, timer -2 is out too",
         16,
         -2,
         4,
         1,
         0,
         P,
         P,
         {PICK, RANDOM, STEER, NEAR, DECIDE, GUARD},
         16,
         0x477,
         true,
         false},
        {"16, timer 1: counted down, no target, no steering",
         16,
         1,
         4,
         1,
         0,
         0,
         P,
         {NEAR, DECIDE, GUARD},
         16,
         0,
         true,
         false},
        {"16, no nearest opponent: the input routines skipped",
         16,
         5,
         4,
         1,
         0,
         P,
         0,
         {STEER, NEAR},
         16,
         4,
         true,
         false},
        {"16, update pause: pads kept, nothing run", 16, 0, 4, 1, 1, 0, P, {}, 16, 0, false, false},
        {"16, fighter freed: closed and freed at once", 16, 0, 0, 1, 0, 0, P, {FREE}, 49, 0, false, false},
        {"16, fighter ending during a pause: freed too", 16, 0, 4, 2, 1, 0, P, {FREE}, 49, 0, false, false},
        {"48: freed, pads cleared", 48, 0, 4, 1, 0, 0, P, {FREE}, 49, 0, true, false},
        {"48 during a pause: waits", 48, 0, 4, 1, 1, 0, P, {}, 48, 0, false, false},
        {"17: the pads only", 17, 0, 4, 1, 0, 0, P, {}, 17, 0, true, false},
    };
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&tvs_module);
            // The input routine is stubbed at the kind's own address. These stubs overwrite r0 to
            // r7, so a value the controller needs after a call must be kept elsewhere or loaded
            // again.
            for (uint32_t a : {RESET, STEER, in(k, DECIDE), GUARD, FREE}) f.stub(a, spend);
            // The first timer-out row starts with target 0, so the pick has to supply P; rows that
            // already have a target get the same one back.
            f.stub_ret(PICK, r.target ? r.target : P);
            f.stub_ret(RANDOM, 0xFFFFFF77u);  // 0x477 after the mask
            f.stub_ret(NEAR, r.nearest);
            f.fill(A, A + 0x1C0, 0x5A);
            f.put16(A + 0, r.run);
            f.put16(A + 2, r.fighter_state);
            f.put16(CTL + 2, r.state);
            f.put16(CTL + 24, (uint16_t)r.timer);
            f.put32(CTL + 8, A);
            f.put32(CTL + 12, r.target);
            // A marker that is neither 0 nor P, so a stored result of 0 for no opponent cannot be
            // mistaken for a word left alone.
            f.put32(CTL + 16, 0x11111111u);
            f.put8(PAUSE, r.pause);
            f.c.r[4] = CTL;
            f.run(in(k, CONTROL));
            // Only DECIDE moves with the copy: 0x060C9CB4 becomes 0x060CB0DC for the second kind,
            // and the other addresses in the list pass through in() as they are.
            std::vector<uint32_t> want;
            for (uint32_t a : r.calls) want.push_back(in(k, a));
            EXPECT_EQ(addrs(f), want);
            for (const call_rec &c : f.calls) {
                if (c.addr == RANDOM) continue;
                // Steering, the input routine, the guard and the free call take the control record
                // in r4; the reset, the pick and the nearest search take the fighter.
                const bool by_record =
                    c.addr == STEER || c.addr == GUARD || c.addr == FREE || c.addr == in(k, DECIDE);
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(by_record ? CTL : A)) << gt_hex(c.addr);
                // Both are reached as tail calls, so the controller must have popped its whole
                // frame before jumping.
                if (c.addr == GUARD || c.addr == FREE) {
                    EXPECT_EQ(c.r[15], GT_STACK_TOP);
                }
            }
            expect_returns_within(f, in(k, CONTROL), in(k, DECIDE));
            EXPECT_EQ(f.get16(CTL + 2), r.state_after);
            EXPECT_EQ((int16_t)f.get16(CTL + 24), r.timer_after);
            // The nearest opponent is stored only on a tick that really runs state 16: the fighter
            // alive, not ending, and no pause. A result of 0 is stored as well.
            if (r.state == 16 && r.run && r.fighter_state < 2 && !r.pause) {
                EXPECT_EQ(gt_hex(f.get32(CTL + 16)), gt_hex(r.nearest));
            }
            for (uint32_t off : {418u, 420u, 422u})
                EXPECT_EQ(f.get16(A + off), r.pads_cleared ? 0u : PADS) << off;
            // The standing set-up belongs to the step from state 0 to 16 alone; in the other rows
            // byte +86 must still hold the fill.
            if (r.stands) {
                EXPECT_EQ(f.get8(A + 86), 16u);
                EXPECT_EQ(f.get8(A + 263), 2u);
                EXPECT_EQ(f.get32(A + 136), 0u);
                EXPECT_EQ(f.get32(A + 140), 0u);
            } else {
                EXPECT_EQ(f.get8(A + 86), 0x5Au);
            }
        }
}

// ---- The input routine

constexpr int32_t U = 0x10000;  // 1.0
// Positions are 16.16 fixed point, so these are 256.0 and 192.0, far enough from zero that the
// offsets in the table never wrap.
constexpr uint32_t X0 = 0x01000000, FLOOR0 = 0x00C00000;

// Each row is traced by its draws. For 159.0 on the odd side, {1, 1, 1, 0x80} reads: 1 misses the
// slot-8 chance, 1 is odd and picks that side, 1 misses the first distance chance, and 0x80 hits
// the next, giving 4 and slot 10. Rows with a fighter in the air use no draws.
TEST(TvsKindsCa0c8Cpu, InputRoutine) {
    const int N = -1;  // pad word not written
    const struct {
        const char *name;
        int32_t dx;          // E's x - O's x in pixels
        int32_t dz;          // depth difference in sixteenths of a pixel
        int32_t o_up, e_up;  // heights above the ground in pixels
        uint8_t facing;
        uint32_t roll;                // the chance test's R0
        std::vector<uint32_t> draws;  // the random values in order
        int held, pressed, changed;
        uint32_t done;  // the done flag set (0: none)
        bool turn;
    } rows[] = {
        {"chance test fails: nothing", 10, 0, 0, 0, 0, 0x100, {}, N, N, N, 0, false},
        {"slot 8 chance below 256.0: +422 = 1", 255, 0, 0, 0, 0, 1, {0x40}, N, N, 1, done_of(8), true},
        {"slot 8 chance at 256.0: +422 = 4", 256, 0, 0, 0, 0, 1, {0x40}, N, N, 4, done_of(8), true},
        {"slot 8 chance at 512.0 goes on: too deep", 512, 17 * 16, 0, 0, 0, 1, {0}, N, N, N, 0, false},
        {"no chance, 17.0 deep: nothing", 40, 17 * 16, 0, 0, 0, 1, {1}, N, N, N, 0, false},
        {"16.0 deep passes; odd, 40.0: toward and 4", 40, 16 * 16, 0, 0, 0, 1, {1, 1}, 0x80, 4, N, 0, true},
        {"E on the left: toward is 0x40", -40, 0, 0, 0, 0, 1, {1, 1}, 0x40, 4, N, 0, true},
        {"even, 40.0: 0x20 and 1", 40, 0, 0, 0, 0, 1, {1, 2}, 0x20, 1, N, 0, true},
        {"odd, 48.0 exactly: not the 48.0 row, 0 and 1", 48, 0, 0, 0, 0, 1, {1, 3}, 0, 1, N, 0, true},
        {"odd, 64.0: toward and 1", 64, 0, 0, 0, 0, 1, {1, 1}, 0x80, 1, N, 0, true},
        {"odd, 80.0: toward and 4", 80, 0, 0, 0, 0, 1, {1, 1}, 0x80, 4, N, 0, true},
        {"odd, 96.0: slot 10 with 1, no turn check", 96, 0, 0, 0, 0, 1, {1, 1}, N, N, 1, done_of(10), false},
        {"odd, 96.0 facing 1: slot 11", 96, 0, 0, 0, 1, 1, {1, 1}, N, N, 1, done_of(11), false},
        {"odd, 159.0: first chance fails, the next gives 4",
         159,
         0,
         0,
         0,
         0,
         1,
         {1, 1, 1, 0x80},
         N,
         N,
         4,
         done_of(10),
         false},
        {"odd, 320.0: the far chance, slot 9 only", 320, 0, 0, 0, 0, 1, {1, 1, 0}, N, N, N, done_of(9), true},
        {"odd, far, no chance: nothing", 400, 0, 0, 0, 0, 1, {1, 1, 1}, N, N, N, 0, false},
        {"even, 48.0: 0x20 and 4", 48, 0, 0, 0, 0, 1, {1, 2}, 0x20, 4, N, 0, true},
        {"even, 64.0 chance: slot 12 with 1", 64, 0, 0, 0, 0, 1, {1, 2, 0}, N, N, 1, done_of(12), false},
        {"even, 159.0 facing 1, next chance: slot 13 with 4",
         159,
         0,
         0,
         0,
         1,
         1,
         {1, 2, 1, 0},
         N,
         N,
         4,
         done_of(13),
         false},
        {"even, 320.0: nothing", 320, 0, 0, 0, 0, 1, {1, 2}, N, N, N, 0, false},
        {"E in the air, close: 0 and 4", 40, 0, 0, 95, 0, 1, {}, 0, 4, N, 0, true},
        {"E 96.0 up: nothing", 40, 0, 0, 96, 0, 1, {}, N, N, N, 0, false},
        {"O higher, close: 0 and 1", 40, 0, 95, 0, 0, 1, {}, 0, 1, N, 0, true},
        {"O higher, 111.0 and 127.0: 0x20 and 4", 111, 0, 127, 0, 0, 1, {}, 0x20, 4, N, 0, true},
        {"O higher, 112.0: nothing", 112, 0, 127, 0, 0, 1, {}, N, N, N, 0, false},
        {"both up, O lower by 79.0: 0x20 and 1", 40, 0, 10, 89, 0, 1, {}, 0x20, 1, N, 0, true},
        {"both up, O lower by 80.0: nothing", 40, 0, 10, 90, 0, 1, {}, N, N, N, 0, false},
    };
    for (const kind &k : KINDS)
        for (const auto &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&tvs_module);
            std::deque<uint32_t> draws(r.draws.begin(), r.draws.end());
            // The draws are handed out in order and must be used up exactly: one too many fails
            // here, one too few fails after the run. This pins the number of random calls on each
            // path, not just the outcome.
            f.stub(RANDOM, [&draws](sh2_ctx &c) {
                ASSERT_FALSE(draws.empty()) << "one draw too many";
                c.r[0] = draws.front();
                draws.pop_front();
            });
            f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
            // Only the low byte of the result counts, so the first row's 0x100 is a failed test
            // although the register is not zero.
            f.stub_ret(ROLL, r.roll);
            f.stub(TURN, spend);
            f.fill(A, A + 0x1C0, 0x5A);
            f.fill(P, P + 0x1C0, 0x5A);
            f.put32(CTL + 8, A);
            f.put32(CTL + 16, P);
            f.put32(A + 124, X0);
            f.put32(P + 124, X0 + (uint32_t)(r.dx * U));
            f.put32(A + 132, 0x00400000);
            // The depth column counts sixteenths, so 17 * 16 becomes 0x110000, which is 17.0 and
            // just past the gate that 16.0 still passes.
            f.put32(P + 132, 0x00400000 + (uint32_t)(r.dz * (U / 16)));
            f.put32(A + 120, FLOOR0);
            f.put32(P + 120, FLOOR0);
            // Y grows downward, so a height above the ground is subtracted from the ground level
            // held at +120.
            f.put32(A + 128, FLOOR0 - (uint32_t)(r.o_up * U));
            f.put32(P + 128, FLOOR0 - (uint32_t)(r.e_up * U));
            f.put8(A + 187, r.facing);
            f.c.r[4] = CTL;
            f.run(in(k, DECIDE));
            EXPECT_TRUE(draws.empty()) << "draws left";
            EXPECT_EQ(calls_to(f, ROLL).size(), 1u);
            EXPECT_EQ(calls_to(f, ROLL)[0].r[4], A);
            // This has to be an assertion, since the lines below index the first recorded call.
            ASSERT_EQ(calls_to(f, TURN).size(), r.turn ? 1u : 0u);
            if (r.turn) {
                EXPECT_EQ(calls_to(f, TURN)[0].r[4], A);
                EXPECT_EQ(calls_to(f, TURN)[0].r[5], P);
                EXPECT_EQ(f.calls.back().addr, TURN);
            }
            // CODE_HI is the exclusive end of the range in() moves, so in() would return it
            // unshifted; the shift is added by hand, which gives 0x060CB4F0 for the second kind.
            expect_returns_within(f, in(k, DECIDE), CODE_HI + k.shift);
            // The arguments are the fighter's coordinate minus the opponent's, before the sign is
            // dropped. With the opponent 40 pixels to the right, the first is -40.0, or
            // 0xFFD80000; y grows downward, so an opponent 95 up gives +95.0 in the second.
            if (r.roll & 0xFF) {  // |dx|, |dy|, |dz| in this order
                const std::vector<call_rec> abs = calls_to(f, ABS);
                ASSERT_GE(abs.size(), 3u);
                EXPECT_EQ(gt_hex(abs[0].r[4]), gt_hex(0u - (uint32_t)(r.dx * U)));
                EXPECT_EQ(gt_hex(abs[1].r[4]), gt_hex((uint32_t)((r.e_up - r.o_up) * U)));
                EXPECT_EQ(gt_hex(abs[2].r[4]), gt_hex(0u - (uint32_t)(r.dz * (U / 16))));
            }
            std::vector<ram_range> ok;
            const struct {
                int v;
                uint32_t off;
            } pads[] = {{r.held, 418}, {r.pressed, 420}, {r.changed, 422}};
            // A negative column means the word must keep its fill, while 0 is a real value that
            // must be written. Only written words join the ranges allowed to change.
            for (const auto &p : pads) {
                EXPECT_EQ(f.get16(A + p.off), p.v < 0 ? PADS : (uint32_t)p.v) << p.off;
                if (p.v >= 0) ok.push_back({A + p.off, A + p.off + 2});
            }
            if (r.done) {
                EXPECT_EQ(f.get8(A + r.done), 1u);
                ok.push_back({A + r.done, A + r.done + 1});
            }
            f.expect_ram_only(ok);
        }
}

}  // namespace
