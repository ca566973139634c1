// Kinds 060C88C8 and 060C9CF0 played by the computer (under both copies): the controller task's states
// and its end in one call, and the decision's rows (the chance of slot 8, the depth gate, the odd and
// even rows by the x distance, the height cases, the turn).
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "kindc88c8_rig.h"

namespace {

using namespace q4;

// The controller record and the opponent's object share scratch RAM, 0x400 bytes apart. The
// 0x1C0-byte fill of P in the decision test runs upward from P, so it cannot reach CTL.
constexpr uint32_t CTL = GT_SCRATCH + 0x400, P = GT_SCRATCH + 0x800;
const uint32_t RESET = vs::F_0606D6E8, PICK = vs::F_0606FDEA, STEER = vs::F_0606D806, NEAR = vs::F_0606FB20,
               GUARD = vs::F_0606DCF0, FREE = k0::F_060093FA, RANDOM = k0::F_06012336, ROLL = vs::F_06070050,
               TURN = vs::F_0606FFF6, ABS = k0::F_0601BBBC;
// Two bytes of the 0x5A fill read as a halfword. A pad field that still holds this was not
// written, which is a different result from a field written with 0.
constexpr uint16_t PADS = 0x5A5A;

// ---- The controller

struct ctl_case {
    const char *name;
    uint16_t state;
    // Signed, because a timer of -3 has to count as run out just as 0 does.
    int16_t timer;
    // For a controller in state 16, a run word of 0 or an object state of 2 leads to the end of
    // the controller. State 0 waits until the object state is 1.
    uint16_t obj_run, obj_state;
    uint8_t pause;
    // The nearest value is what the NEAR stub returns. With 0 there is no opponent, and the call
    // list stops after NEAR.
    uint32_t target, nearest;
    std::vector<uint32_t> calls;  // kind 060C88C8's addresses; FREE or GUARD last is the jump
    uint16_t state_after;
    // Compared, like target_after, in the rows where state 16 plays on. In the other rows both
    // values just fill the row.
    int16_t timer_after;
    uint32_t target_after;
    // When pads_cleared is false, the three pad halfwords must still hold PADS. The stands flag
    // selects the checks on what state 0 writes into a started object.
    bool pads_cleared, stands;
};

// Runs the controller once per row with its callees stubbed, so the recorded call list shows the
// path through the states. One call may cross several states: from 16 with a freed object it
// passes 48, stores 49 and jumps to FREE.
TEST(VsKindC88C8Cpu, ControllerStates) {
    const uint32_t DECIDE = vs::F_060C98DC;
    const ctl_case rows[] = {
        {"0, object not started: the pads only", 0, 9, 4, 0, 0, 0, 0, {}, 0, 9, 0, true, false},
        {"0, object started: stands, plays as 16", 0, 9, 4, 1, 0, 0, 0, {RESET}, 16, 0, 0, true, true},
        {"16, timer out: a new target, steer, nearest, decide, guard",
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
         P,
         true,
         false},
        {"16, timer 1: counts down, no target so no steering",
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
         0,
         true,
         false},
        {"16, timer -3 is out too",
         16,
         -3,
         4,
         1,
         0,
         P,
         P,
         {PICK, RANDOM, STEER, NEAR, DECIDE, GUARD},
         16,
         0x477,
         P,
         true,
         false},
        {"16, no nearest: no decision, no guard", 16, 5, 4, 1, 0, P, 0, {STEER, NEAR}, 16, 4, P, true, false},
        {"16, update pause: nothing at all", 16, 0, 4, 1, 1, 0, P, {}, 16, 0, 0, false, false},
        {"16, object freed: 48, 49 and the free in one call",
         16,
         0,
         0,
         1,
         0,
         0,
         P,
         {FREE},
         49,
         0,
         0,
         false,
         false},
        {"16, object ending: the same, also during a pause",
         16,
         0,
         4,
         2,
         1,
         0,
         P,
         {FREE},
         49,
         0,
         0,
         false,
         false},
        {"48: 49 and the free, pads cleared", 48, 0, 4, 1, 0, 0, P, {FREE}, 49, 0, 0, true, false},
        {"49: the free again", 49, 0, 0, 3, 0, 0, P, {FREE}, 49, 0, 0, true, false},
        {"17: the pads only", 17, 0, 4, 1, 0, 0, P, {}, 17, 0, 0, true, false},
    };
    for (const kind &k : KINDS)
        for (const ctl_case &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&vs_module);
            // These are stubbed at their plain addresses, except DECIDE, which is part of the
            // copied code and so moves with the kind.
            for (uint32_t a : {RESET, STEER, in(k, DECIDE), GUARD, FREE}) f.stub(a, spend);
            // A row that starts without a target gets P from PICK. If the code does not pick at
            // all, as with timer 1, the target has to stay 0.
            f.stub_ret(PICK, r.target ? r.target : P);
            // The bits outside the mask are set on purpose. Stored without the mask the halfword
            // would be 0xFF77, or -137, and the timer would be out again on the next step.
            f.stub_ret(RANDOM, 0xFFFFFF77u);  // masked with 0x4FF: 0x477
            f.stub(NEAR, [&r](sh2_ctx &c) { c.r[0] = r.nearest; });
            f.fill(A, A + 0x1C0, 0x5A);
            f.put16(A + act::RUN, r.obj_run);
            f.put16(A + act::STATE, r.obj_state);
            f.put16(CTL + ctl::STATE, r.state);
            // The cast keeps the bit pattern, so -3 is stored as 0xFFFD.
            f.put16(CTL + ctl::RETARGET, (uint16_t)r.timer);
            f.put32(CTL + ctl::ACTOR, A);
            f.put32(CTL + ctl::TARGET, r.target);
            // A marker that is neither P nor 0, so the check below also notices when a null result
            // from NEAR is not stored.
            f.put32(CTL + ctl::OPPONENT, 0x11111111u);
            f.put8(k0::STORY_EVENT, r.pause);
            f.c.r[4] = CTL;
            f.run(in(k, vs::F_060C97D2));
            std::vector<uint32_t> want;
            // RESET, PICK and the others outside the copied code are stubbed unshifted, so this
            // comparison relies on in() leaving their addresses alone and moving DECIDE.
            for (uint32_t a : r.calls) want.push_back(in(k, a));
            EXPECT_EQ(addrs(f), want);
            for (const call_rec &c : f.calls) {
                if (c.addr == RANDOM) continue;
                // These four receive the controller record in R4. RESET, PICK and NEAR receive the
                // object itself, and RANDOM is left out of the argument check.
                const bool by_record =
                    c.addr == STEER || c.addr == GUARD || c.addr == FREE || c.addr == in(k, DECIDE);
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(by_record ? CTL : A)) << gt_hex(c.addr);
                // GUARD and FREE are reached by a jump. PR still holds the outer caller's return
                // address and the stack pointer is back at the top, so the controller's own frame
                // must be gone before the jump.
                if (c.addr == GUARD || c.addr == FREE) {
                    EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
                    EXPECT_EQ(c.r[15], GT_STACK_TOP);
                } else {
                    // An ordinary call returns into the controller, which lies between its entry
                    // and that of the decision. Both bounds move with the kind, so a call made
                    // from the wrong copy is noticed.
                    EXPECT_GT(c.pr, in(k, vs::F_060C97D2));
                    EXPECT_LT(c.pr, in(k, vs::F_060C98DC));
                }
            }
            EXPECT_EQ(f.get16(CTL + ctl::STATE), r.state_after);
            // Restricts the record checks to state 16 with a live object and no pause. Rows that
            // end the controller or wait are judged by their state, calls and pads.
            if (r.state == 16 && !r.pause && r.obj_run && r.obj_state < 2) {
                EXPECT_EQ((int16_t)f.get16(CTL + ctl::RETARGET), r.timer_after);
                EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(r.target_after));
                EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(r.nearest));
            }
            // The pads are cleared before states 0, 16, 17, 48 and 49 do their work, but a pause
            // or an ending object seen in state 16 comes before the clearing. That is why entry at
            // 16 with a freed object leaves PADS, while entry at 48 leaves 0.
            for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
                EXPECT_EQ(f.get16(A + off), r.pads_cleared ? 0u : PADS) << off;
            if (r.stands) {
                EXPECT_EQ(f.get8(A + act::ACTION), 16u);
                EXPECT_EQ(f.get8(A + act::MOTION), 2u);
                EXPECT_EQ(f.get32(A + act::VX), 0u);
                EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
                EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 0u);
            } else {
                // Without the start from state 0 the action byte must keep its fill value, so no
                // other state may put the object into a stand.
                EXPECT_EQ(f.get8(A + act::ACTION), 0x5Au);
            }
        }
}

// ---- The decision

constexpr int32_t U = 0x10000;  // 1.0
// Heights grow downward in guest coordinates, so an object above the ground has a height smaller
// than FLOOR0. X0 is 256.0, which leaves room for the negative dx of -47.
constexpr uint32_t X0 = 0x01000000, FLOOR0 = 0x00C00000;

struct dec_case {
    const char *name;
    int32_t dx;          // P's x - O's x in pixels (negative: P on the left)
    // The finer unit gives whole numbers for the gate: 17 * 16 is 272 sixteenths, and 272 * 0x1000
    // gives 0x110000, which is 17.0.
    int32_t dz;          // depth difference in 1/16 pixel
    int32_t o_up, p_up;  // height above the ground in pixels
    uint8_t facing;
    // Success depends on the low byte alone: 0x100 counts as a failed roll.
    uint32_t roll;  // the success roll's R0
    // Draws in the order the code makes them: the chance of slot 8 when near enough or far, then
    // odd or even, then the chances of the chosen row. In these rows 1 fails a chance while 0,
    // 0x40 and 0x80 pass. With one of the two in the air nothing is drawn.
    std::vector<uint32_t> randoms;
    // Zero is a real expectation here: the field must be overwritten with 0, not left at PADS.
    int held, pressed, changed;  // -1: not written
    // Offset of the flag byte from the start of the object, not the slot number.
    uint32_t done;               // the done flag set (0: none)
    bool turn;
};

// Plays the decision once per row with fixed draws, positions and roll. Most rows sit in pairs on
// either side of a limit, such as 47 and 48 or 159 and 160, so a changed comparison shows up.
// Facing picks between neighbouring slots: 10 or 11 in the odd rows, 12 or 13 in the even ones.
TEST(VsKindC88C8Cpu, Decision) {
    const int N = -1;
    const dec_case rows[] = {
        {"the roll fails: nothing", 10, 0, 0, 0, 0, 0x100, {}, N, N, N, 0, false},
        {"chance, within 256.0: slot 8 with 0x0001", 255, 0, 0, 0, 0, 1, {0x40}, N, N, 1, done_of(8), true},
        {"chance, 256.0: slot 8 with 0x0004", 256, 0, 0, 0, 0, 1, {0x40}, N, N, 4, done_of(8), true},
        {"chance at 512.0 goes on: far in depth", 512, 17 * 16, 0, 0, 0, 1, {0}, N, N, N, 0, false},
        {"no chance, depth 17.0: nothing", 40, 17 * 16, 0, 0, 0, 1, {1}, N, N, N, 0, false},
        {"depth 16.0 passes; odd, below 48.0: toward and 0x0004",
         47,
         16 * 16,
         0,
         0,
         0,
         1,
         {1, 1},
         0x80,
         4,
         N,
         0,
         true},
        {"P on the left: toward is 0x40", -47, 0, 0, 0, 0, 1, {1, 1}, 0x40, 4, N, 0, true},
        {"odd, 48.0 exactly: 0 and 0x0001", 48, 0, 0, 0, 0, 1, {1, 3}, 0, 1, N, 0, true},
        {"odd, 64.0: toward and 0x0001", 64, 0, 0, 0, 0, 1, {1, 1}, 0x80, 1, N, 0, true},
        {"odd, 80.0: toward and 0x0004", 80, 0, 0, 0, 0, 1, {1, 1}, 0x80, 4, N, 0, true},
        {"odd, 96.0: slot 10 with 0x0001, no turn", 96, 0, 0, 0, 0, 1, {1, 1}, N, N, 1, done_of(10), false},
        {"odd, 127.0 facing 1: slot 11", 127, 0, 0, 0, 1, 1, {1, 1}, N, N, 1, done_of(11), false},
        {"odd, 128.0, first chance: slot 10 with 0x0001",
         128,
         0,
         0,
         0,
         0,
         1,
         {1, 1, 0x40},
         N,
         N,
         1,
         done_of(10),
         false},
        {"odd, 159.0, next chance: slot 10 with 0x0004",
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
        {"odd, 160.0: no first chance, next: 0x0004",
         160,
         0,
         0,
         0,
         0,
         1,
         {1, 1, 0},
         N,
         N,
         4,
         done_of(10),
         false},
        {"odd, 320.0: the far chance, slot 9", 320, 0, 0, 0, 0, 1, {1, 1, 0}, N, N, N, done_of(9), true},
        {"odd, 319.0: both chances fail, the far one comes",
         319,
         0,
         0,
         0,
         0,
         1,
         {1, 1, 1, 0},
         N,
         N,
         N,
         done_of(9),
         true},
        {"odd, far, no chance: nothing", 400, 0, 0, 0, 0, 1, {1, 1, 1}, N, N, N, 0, false},
        {"even, below 48.0: 0x20 and 0x0001", 47, 0, 0, 0, 0, 1, {1, 2}, 0x20, 1, N, 0, true},
        {"even, 48.0: 0x20 and 0x0004", 48, 0, 0, 0, 0, 1, {1, 2}, 0x20, 4, N, 0, true},
        {"even, 64.0, chance: slot 12 with 0x0001",
         64,
         0,
         0,
         0,
         0,
         1,
         {1, 2, 0},
         N,
         N,
         1,
         done_of(12),
         false},
        {"even, 159.0 facing 1, next chance: slot 13 with 0x0004",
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
        {"even, 160.0, chance: 0x0004", 160, 0, 0, 0, 0, 1, {1, 2, 0}, N, N, 4, done_of(12), false},
        {"even, 320.0: nothing", 320, 0, 0, 0, 0, 1, {1, 2}, N, N, N, 0, false},
        {"P in the air, close: 0 and 0x0004", 47, 0, 0, 95, 0, 1, {}, 0, 4, N, 0, true},
        {"P in the air, 96.0 up: O lower, nothing", 47, 0, 0, 96, 0, 1, {}, N, N, N, 0, false},
        {"O higher, close: 0 and 0x0001", 47, 0, 95, 0, 0, 1, {}, 0, 1, N, 0, true},
        {"O higher, 111.0 / 127.0: 0x20 and 0x0004", 111, 0, 127, 0, 0, 1, {}, 0x20, 4, N, 0, true},
        {"O higher, 112.0: nothing", 112, 0, 127, 0, 0, 1, {}, N, N, N, 0, false},
        {"both up, P higher by 79.0: 0x20 and 0x0001", 47, 0, 10, 89, 0, 1, {}, 0x20, 1, N, 0, true},
        {"both up, P higher by 80.0: nothing", 47, 0, 10, 90, 0, 1, {}, N, N, N, 0, false},
    };
    for (const kind &k : KINDS)
        for (const dec_case &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&vs_module);
            std::deque<uint32_t> draws(r.randoms.begin(), r.randoms.end());
            f.stub(RANDOM, [&draws](sh2_ctx &c) {
                // The assertion leaves just this lambda. After a surplus draw the row has failed,
                // but the guest code runs on with R0 as it was.
                ASSERT_FALSE(draws.empty()) << "one draw too many";
                c.r[0] = draws.front();
                draws.pop_front();
            });
            f.stub(ABS, abs_value);
            f.stub_ret(ROLL, r.roll);
            f.stub(TURN, spend);
            f.fill(A, A + 0x1C0, 0x5A);
            f.fill(P, P + 0x1C0, 0x5A);
            f.put32(CTL + ctl::ACTOR, A);
            f.put32(CTL + ctl::OPPONENT, P);
            f.put32(A + act::X, X0);
            // The sum wraps as unsigned: for dx -47 it adds 0xFFD10000 to 0x01000000 and gives
            // 0x00D10000, which is 209.0.
            f.put32(P + act::X, X0 + (uint32_t)(r.dx * U));
            f.put32(A + act::DEPTH, 0x00400000);
            f.put32(P + act::DEPTH, 0x00400000 + (uint32_t)(r.dz * (U / 16)));
            f.put32(A + act::FLOOR, FLOOR0);
            f.put32(P + act::FLOOR, FLOOR0);
            // Subtracted because up is negative: 127 pixels up gives 0x00C00000 - 0x007F0000 =
            // 0x00410000.
            f.put32(A + act::HEIGHT, FLOOR0 - (uint32_t)(r.o_up * U));
            f.put32(P + act::HEIGHT, FLOOR0 - (uint32_t)(r.p_up * U));
            f.put8(A + act::FACING, r.facing);
            f.c.r[4] = CTL;
            f.run(in(k, vs::F_060C98DC));
            // Leftover draws mean the code stopped sooner than the row says, even if the pads
            // happen to match.
            EXPECT_TRUE(draws.empty()) << "draws left";
            EXPECT_EQ(calls_to(f, TURN).size(), r.turn ? 1u : 0u);
            if (r.turn) {
                const call_rec &t = calls_to(f, TURN)[0];
                EXPECT_EQ(t.r[4], A);
                EXPECT_EQ(t.r[5], P);
                // The turn has to come after every other call, including the draws and distances
                // it follows from.
                EXPECT_EQ(f.calls.back().addr, TURN);
            }
            for (const call_rec &c : f.calls) {
                EXPECT_GT(c.pr, in(k, vs::F_060C98DC));
                EXPECT_LT(c.pr, 0x060C9CF0u + k.shift);
            }
            // The distances: |dx|, |dy|, |dz| in this order, after the roll.
            if (r.roll & 0xFF) {
                const std::vector<call_rec> abs = calls_to(f, ABS);
                ASSERT_GE(abs.size(), 3u);
                // The argument is the object's x minus P's, the opposite sign of dx: 47 gives
                // 0xFFD10000. The sign matters because the side of P decides whether toward is
                // 0x80 or 0x40.
                EXPECT_EQ(gt_hex(abs[0].r[4]), gt_hex(0u - (uint32_t)(r.dx * U)));
                EXPECT_EQ(gt_hex(abs[2].r[4]), gt_hex(0u - (uint32_t)(r.dz * (U / 16))));
            }
            // Collects the bytes the row permits the decision to write. A pad or flag that the row
            // does not name stays outside the list.
            std::vector<ram_range> ok;
            const struct {
                int v;
                uint32_t off;
            } pads[] = {{r.held, act::HELD}, {r.pressed, act::PRESSED}, {r.changed, act::CHANGED}};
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
