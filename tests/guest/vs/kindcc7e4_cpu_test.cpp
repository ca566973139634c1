// Kinds 060CC7E4 and 060CD080 played by the computer: the controller tasks' states (the end in one
// call, the pause, the retarget mask 0x4FF) and the two decisions' rows.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "kindcc7e4_rig.h"

namespace {

using namespace q6;

// The controller record and the second actor P lie 0x400 bytes apart, more than the 0x1C0 bytes
// filled for an actor, so filling P does not reach the record.
constexpr uint32_t CTL = GT_SCRATCH + 0x400, P = GT_SCRATCH + 0x800;
const uint32_t RESET = vs::F_0606D6E8, PICK = vs::F_0606FDEA, STEER = vs::F_0606D806, NEAR = vs::F_0606FB20,
               GUARD = vs::F_0606DCF0, FREE = k0::F_060093FA, RANDOM = k0::F_06012336, ROLL = vs::F_06070050,
               TURN = vs::F_0606FFF6, ABS = k0::F_0601BBBC;
// Two bytes of the 0x5A fill read as one word, so a pad field that still equals PADS was not
// written.
constexpr uint16_t PADS = 0x5A5A;
// The rows are shared by both kinds, whose decisions lie at different addresses. This marker is
// swapped for the real address before the calls are compared.
constexpr uint32_t DECIDE = 0xDEC1DE;  // stands for the kind's decision in the rows

// One controller call: the record and actor state going in, then the calls, record and pads
// expected afterwards. In the rows an obj_run of 0 means the actor is gone, and an obj_state of 0
// is not started, 1 is running, and 2 or more is ending.
struct ctl_case {
    const char *name;
    uint16_t state;
    // Signed, because any value of zero or below counts as run out, as the -3 row shows.
    int16_t timer;
    uint16_t obj_run, obj_state;
    uint8_t pause;
    uint32_t target, nearest;
    std::vector<uint32_t> calls;  // FREE, GUARD or (kind 060CD080) DECIDE last is the jump
    uint16_t state_after;
    int16_t timer_after;
    uint32_t target_after;
    bool pads_cleared, stands;
};

// Runs one controller call for each row and kind with the shared routines and the decision
// stubbed, so only the state handling is under test. The decisions have their own tests below.
TEST(VsKindCC7E4Cpu, ControllerStates) {
    const struct {
        const char *name;
        uint32_t entry, decide;
        bool guard;  // the decision is called and the guard input follows (kind 060CC7E4)
    } kinds[] = {{"CC7E4", vs::F_060CCD3A, vs::F_060CCE4E, true},
                 {"CD080", vs::F_060CD520, vs::F_060CD62A, false}};
    for (const auto &k : kinds) {
        // Kind 060CC7E4 calls its decision and then jumps to GUARD, while kind 060CD080 jumps
        // straight to its decision. The shared rows therefore end in DECIDE, and this adds GUARD
        // only where it belongs.
        auto tail = [&](std::vector<uint32_t> v) {
            if (k.guard) v.push_back(GUARD);
            return v;
        };
        // A timer of 0 or -3 picks a target and restarts at 0x4FF, while a timer of 1 only counts
        // down to 0 and leaves the new pick to the next call. The end outranks the pause: an
        // ending actor is freed even while paused, and its pads keep their values unless the call
        // began in state 48 or 49.
        const ctl_case rows[] = {
            {"0, object not started: the pads only", 0, 9, 4, 0, 0, 0, 0, {}, 0, 9, 0, true, false},
            {"0, object started: stands, plays as 16", 0, 9, 4, 1, 0, 0, 0, {RESET}, 16, 0, 0, true, true},
            {"16, timer out: a new target (mask 0x4FF), steer, nearest, decide", 16, 0, 4, 1, 0, 0, P,
             tail({PICK, RANDOM, STEER, NEAR, DECIDE}), 16, 0x4FF, P, true, false},
            {"16, timer 1: counts down, no target so no steering", 16, 1, 4, 1, 0, 0, P, tail({NEAR, DECIDE}),
             16, 0, 0, true, false},
            {"16, timer -3 is out too", 16, -3, 4, 1, 0, P, P, tail({PICK, RANDOM, STEER, NEAR, DECIDE}), 16,
             0x4FF, P, true, false},
            {"16, no nearest: no decision", 16, 5, 4, 1, 0, P, 0, {STEER, NEAR}, 16, 4, P, true, false},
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
            {"0, object ending: the end too", 0, 0, 4, 3, 0, 0, P, {FREE}, 49, 0, 0, false, false},
            {"48: 49 and the free, pads cleared", 48, 0, 4, 1, 0, 0, P, {FREE}, 49, 0, 0, true, false},
            {"49 with the object gone: the free", 49, 0, 0, 3, 0, 0, P, {FREE}, 49, 0, 0, true, false},
            {"17: the pads only", 17, 0, 4, 1, 0, 0, P, {}, 17, 0, 0, true, false},
        };
        for (const ctl_case &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&vs_module);
            for (uint32_t a : {RESET, STEER, k.decide, GUARD, FREE}) f.stub(a, spend);
            f.stub_ret(PICK, P);
            // With every bit set in the draw, the stored timer equals the mask itself, so 0x4FF in
            // the rows pins exactly which bits are kept.
            f.stub_ret(RANDOM, 0xFFFFFFFFu);
            f.stub(NEAR, [&r](sh2_ctx &c) { c.r[0] = r.nearest; });
            f.fill(A, A + 0x1C0, 0x5A);
            f.put16(A + act::RUN, r.obj_run);
            f.put16(A + act::STATE, r.obj_state);
            f.put16(CTL + ctl::STATE, r.state);
            f.put16(CTL + ctl::RETARGET, (uint16_t)r.timer);
            f.put32(CTL + ctl::ACTOR, A);
            f.put32(CTL + ctl::TARGET, r.target);
            // A value that no row expects, so the check below proves that the nearest actor was
            // stored even when the answer was 0.
            f.put32(CTL + ctl::OPPONENT, 0x11111111u);
            f.put8(k0::STORY_EVENT, r.pause);
            f.c.r[4] = CTL;
            f.run(k.entry);
            std::vector<uint32_t> want;
            for (uint32_t a : r.calls) want.push_back(a == DECIDE ? k.decide : a);
            EXPECT_EQ(addrs(f), want);
            for (const call_rec &c : f.calls) {
                // RANDOM's R4 and return address are left unchecked.
                if (c.addr == RANDOM) continue;
                // STEER, GUARD, FREE and the decision take the controller record in R4. RESET,
                // PICK and NEAR take the actor it controls.
                const bool by_record =
                    c.addr == STEER || c.addr == GUARD || c.addr == FREE || c.addr == k.decide;
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(by_record ? CTL : A)) << gt_hex(c.addr);
                // The last step is a jump, so it must see the caller's PR and a restored stack.
                // The decision counts as one only for the kind without GUARD, as the other kind
                // has to come back from it.
                const bool jump = c.addr == GUARD || c.addr == FREE || (c.addr == k.decide && !k.guard);
                if (jump) {
                    EXPECT_EQ(c.pr, SH2_SENTINEL_PR) << gt_hex(c.addr);
                    EXPECT_EQ(c.r[15], GT_STACK_TOP) << gt_hex(c.addr);
                } else {
                    EXPECT_GT(c.pr, k.entry) << gt_hex(c.addr);
                    // The decision's entry lies above the controller's code in both kinds, so it
                    // serves as the upper bound for return addresses.
                    EXPECT_LT(c.pr, k.decide) << gt_hex(c.addr);
                }
            }
            EXPECT_EQ(f.get16(CTL + ctl::STATE), r.state_after);
            // Timer, target and opponent are compared only when the body of state 16 really ran:
            // no pause, the actor present and not ending. In the other rows the timer_after and
            // target_after columns are not looked at.
            if (r.state == 16 && !r.pause && r.obj_run && r.obj_state < 2) {
                EXPECT_EQ((int16_t)f.get16(CTL + ctl::RETARGET), r.timer_after);
                EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(r.target_after));
                EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(r.nearest));
            }
            // The three pad words are cleared together or not at all, so a row needs only one flag
            // for them.
            for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
                EXPECT_EQ(f.get16(A + off), r.pads_cleared ? 0u : PADS) << off;
            // Starting the actor puts it in action 16 with no speed and sets the retarget timer to
            // 0. The target is therefore picked on the next call, not in this one.
            if (r.stands) {
                EXPECT_EQ(f.get8(A + act::ACTION), 16u);
                EXPECT_EQ(f.get8(A + act::MOTION), 2u);
                EXPECT_EQ(f.get32(A + act::VX), 0u);
                EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
                EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 0u);
            } else {
                // In the other rows the action keeps its fill value, so the controller must not
                // start an action by itself.
                EXPECT_EQ(f.get8(A + act::ACTION), 0x5Au);
            }
        }
    }
}

// ---- The decisions

constexpr uint32_t X0 = 0x01000000, FLOOR0 = 0x00C00000;

// One decision row, given as differences between P and O instead of absolute positions. O is the
// actor the computer plays and P its opponent.
struct dec_case {
    const char *name;
    int32_t dx;          // P's x - O's x in 1/256 pixel (negative: P on the left)
    int32_t dz;          // depth difference in 1/256 pixel
    int32_t o_up, p_up;  // height above the own ground in pixels
    // A negative value puts P's ground below O's, since heights grow downward here. With -50, P's
    // floor is 0x00C00000 + 0x00320000 = 0x00F20000.
    int32_t dy;          // extra height of P against O's ground (P's ground differs), pixels
    // Only the low byte counts as success, so 0x100 is a failed roll.
    uint32_t roll;       // the success roll's R0
    std::vector<uint32_t> randoms;
    int held, pressed;  // -1: not written
    bool turn;
};

// One pixel is 0x10000, so px(10) is 0xA0000. The depth limit of 16.0 is 0x100000, and the rows
// use 0x100001 for the smallest step beyond it.
constexpr int32_t px(int32_t p) {
    return p * 0x10000;
}

// Places O and P as the row says, runs one decision, and checks the draws, the order of calls and
// the two pad words. SCOPED_TRACE carries the row's name into each failure, as both decisions
// share this function.
void run_decision(uint32_t entry, const dec_case &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&vs_module);
    const uint32_t O = A;
    f.stub_ret(ROLL, r.roll);
    f.stub(ABS, abs_value);
    f.stub(TURN, spend);
    size_t next = 0;
    // Draws are handed out in the row's order, and the count check after the run catches one that
    // was listed but not taken. A draw beyond the list gets 0xBAD.
    f.stub(RANDOM, [&](sh2_ctx &c) { c.r[0] = next < r.randoms.size() ? r.randoms[next++] : 0xBAD; });
    f.fill(O, O + 0x1C0, 0x5A);
    f.fill(P, P + 0x1C0, 0x5A);
    f.put32(O + act::X, X0);
    // A negative difference works through unsigned wrap-around: px(-47) gives 0x01000000 -
    // 0x002F0000 = 0x00D10000, to the left of O.
    f.put32(P + act::X, X0 + (uint32_t)r.dx);
    f.put32(O + act::DEPTH, 0x00200000);
    f.put32(P + act::DEPTH, 0x00200000 + (uint32_t)r.dz);
    f.put32(O + act::FLOOR, FLOOR0);
    f.put32(P + act::FLOOR, FLOOR0 - (uint32_t)px(r.dy));
    f.put32(O + act::HEIGHT, FLOOR0 - (uint32_t)px(r.o_up));
    // P stands p_up pixels above its own floor, not O's, so an actor on different ground still
    // counts as standing when p_up is 0.
    f.put32(P + act::HEIGHT, FLOOR0 - (uint32_t)px(r.dy) - (uint32_t)px(r.p_up));
    f.put32(CTL + ctl::ACTOR, O);
    f.put32(CTL + ctl::OPPONENT, P);
    f.c.r[4] = CTL;
    f.run(entry);
    EXPECT_EQ(next, r.randoms.size()) << "random draws";
    std::vector<uint32_t> want{ROLL};
    // A successful roll is followed by three ABS calls before any rule is applied, so even the
    // rows rejected for depth expect them. After a failed roll none is made.
    if (r.roll & 0xFF) want.insert(want.end(), {ABS, ABS, ABS});
    std::vector<uint32_t> got;
    for (const call_rec &c : f.calls)
        if (c.addr != RANDOM) got.push_back(c.addr);
    // TURN is expected last, and only in rows where a button is pressed. The held jump toward P
    // does not turn.
    if (r.turn) want.push_back(TURN);
    EXPECT_EQ(got, want);
    for (const call_rec &c : f.calls) {
        if (c.addr == ROLL) {
            EXPECT_EQ(c.r[4], O);
        }
        if (c.addr == TURN) {
            EXPECT_EQ(c.r[4], O);
            EXPECT_EQ(c.r[5], P);
        }
        // Each call must return into the decision, so none of them may be a closing jump.
        EXPECT_GT(c.pr, entry) << gt_hex(c.addr);
        EXPECT_LT(c.pr, entry + 0x232) << gt_hex(c.addr);
    }
    EXPECT_EQ(f.get16(O + act::HELD), r.held < 0 ? PADS : (uint32_t)r.held);
    EXPECT_EQ(f.get16(O + act::PRESSED), r.pressed < 0 ? PADS : (uint32_t)r.pressed);
    // Only the pad words the row names may change. A held jump writes HELD alone and leaves
    // PRESSED at its fill value.
    std::vector<ram_range> ok;
    if (r.held >= 0) ok.push_back({O + act::HELD, O + act::HELD + 2});
    if (r.pressed >= 0) ok.push_back({O + act::PRESSED, O + act::PRESSED + 2});
    f.expect_ram_only(ok);
}

// On the ground, distances below 48.0 give button 1 and from there to below 96.0 button 4, with
// the draw's lowest bit choosing low 0x20 (even) or 0 (odd). Between 128.0 and 160.0 a jump comes
// first, taken when the draw's low four bits are 0: 0x30 and 0x10 pass, 0x31 misses and costs a
// second draw. The jump holds 0x90 for P on the right and 0x50 for P on the left.
TEST(VsKindCC7E4Cpu, Cc7e4Decision) {
    // Marks a pad word the decision must leave unwritten.
    const int N = -1;
    const dec_case rows[] = {
        {"the roll fails (0x100): nothing", px(10), 0, 0, 0, 0, 0x100, {}, N, N, false},
        {"depth above 16.0: nothing", px(10), 0x100001, 0, 0, 0, 1, {}, N, N, false},
        {"depth 16.0 passes: close, odd draw: 0 and 0x0001", px(10), 0x100000, 0, 0, 0, 1, {1}, 0, 1, true},
        {"close, even draw: low 0x20", px(-47), 0, 0, 0, 0, 1, {2}, 0x20, 1, true},
        {"48.0 exactly: button 4", px(48), 0, 0, 0, 0, 1, {0}, 0x20, 4, true},
        {"95.0: button 4", px(95), 0, 0, 0, 0, 1, {1}, 0, 4, true},
        {"96.0: the draw, then no rule", px(96), 0, 0, 0, 0, 1, {0}, N, N, false},
        {"128.0 exactly: no jump chance, the draw only", px(128), 0, 0, 0, 0, 1, {0}, N, N, false},
        {"129.0, one in sixteen: the jump toward P, no button",
         px(129),
         0,
         0,
         0,
         0,
         1,
         {0x30},
         0x90,
         N,
         false},
        {"P on the left: 0x50", px(-150), 0, 0, 0, 0, 1, {0x10}, 0x50, N, false},
        {"chance missed: the second draw, nothing", px(150), 0, 0, 0, 0, 1, {0x31, 0}, N, N, false},
        {"160.0: the draw, nothing", px(160), 0, 0, 0, 0, 1, {0}, N, N, false},
        {"P up, close: 0 and 0x0004", px(47), 0, 0, 95, 0, 1, {}, 0, 4, true},
        {"P up, 48.0: 0 and 0x0001", px(48), 0, 0, 95, 0, 1, {}, 0, 1, true},
        {"P up 96.0: out of reach from below", px(20), 0, 0, 96, 0, 1, {}, N, N, false},
        {"O higher, close: 0 and 0x0001", px(47), 0, 79, 0, 0, 1, {}, 0, 1, true},
        {"O higher, 48.0: 0 and 0x0004", px(48), 0, 79, 0, 0, 1, {}, 0, 4, true},
        {"O higher, 64.0: 0x20 and 0x0004", px(64), 0, 80, 0, 0, 1, {}, 0x20, 4, true},
        {"O higher, 96.0: nothing", px(96), 0, 10, 0, 0, 1, {}, N, N, false},
        {"both up, O lower: 0x20 and 0x0004", px(95), 0, 5, 100, 0, 1, {}, 0x20, 4, true},
        {"both up, O lower, dy 96.0: nothing", px(10), 0, 4, 100, 0, 1, {}, N, N, false},
        {"O on a higher ground, both standing: still the ground rules",
         px(40),
         0,
         0,
         0,
         -50,
         1,
         {0},
         0x20,
         1,
         true},
    };
    for (const dec_case &r : rows) run_decision(vs::F_060CCE4E, r);
}

// The ground bands here take no draw: below 32.0 button 1, from 32.0 button 4, from 48.0 button 1
// with the direction toward P, from 80.0 button 4 with it. The jump chance lies strictly between
// 96.0 and 128.0, where 0x20 passes and 0x0F misses. In the air the height difference decides too:
// 73 - 10 = 63 is in reach, 74 - 10 = 64 is not.
TEST(VsKindCC7E4Cpu, Cd080Decision) {
    const int N = -1;
    const dec_case rows[] = {
        {"the roll fails (0x100): nothing", px(10), 0, 0, 0, 0, 0x100, {}, N, N, false},
        {"depth above 16.0: nothing", px(10), 0x100001, 0, 0, 0, 1, {}, N, N, false},
        {"depth 16.0 passes, below 32.0: 0 and 0x0001", px(31), 0x100000, 0, 0, 0, 1, {}, 0, 1, true},
        {"32.0: 0 and 0x0004", px(32), 0, 0, 0, 0, 1, {}, 0, 4, true},
        {"48.0: toward and 0x0001", px(48), 0, 0, 0, 0, 1, {}, 0x80, 1, true},
        {"P on the left, 79.0: 0x40 and 0x0001", px(-79), 0, 0, 0, 0, 1, {}, 0x40, 1, true},
        {"80.0: toward and 0x0004", px(80), 0, 0, 0, 0, 1, {}, 0x80, 4, true},
        {"96.0 exactly: no jump chance, to the air rules: nothing", px(96), 0, 0, 0, 0, 1, {}, N, N, false},
        {"97.0, one in sixteen: the held jump toward P", px(97), 0, 0, 0, 0, 1, {0x20}, 0x90, N, false},
        {"P on the left: 0x50", px(-100), 0, 0, 0, 0, 1, {0x10}, 0x50, N, false},
        {"chance missed: the distant rules, nothing", px(100), 0, 0, 0, 0, 1, {0x0F}, N, N, false},
        {"128.0 exactly: no draw", px(128), 0, 0, 0, 0, 1, {}, N, N, false},
        {"P up, 63.0, dy 47.0: 0 and 0x0004", px(63), 0, 0, 47, 0, 1, {}, 0, 4, true},
        {"P up 48.0: not the first air rule; O lower: nothing", px(10), 0, 0, 48, 0, 1, {}, N, N, false},
        {"O higher, 79.0, dy 79.0: 0 and 0x0001", px(79), 0, 79, 0, 0, 1, {}, 0, 1, true},
        {"O higher, 80.0: nothing", px(80), 0, 10, 0, 0, 1, {}, N, N, false},
        {"both up, P higher, 95.0, dy 63.0: 0 and 0x0004", px(95), 0, 10, 73, 0, 1, {}, 0, 4, true},
        {"both up, P higher, dy 64.0: nothing", px(20), 0, 10, 74, 0, 1, {}, N, N, false},
        {"O on a higher ground, both standing, 40.0: still the bands",
         px(40),
         0,
         0,
         0,
         -40,
         1,
         {},
         0,
         4,
         true},
    };
    // The rows sit on both sides of the limits, so changing a comparison from below to at-most
    // moves a row to another result.
    for (const dec_case &r : rows) run_decision(vs::F_060CD62A, r);
}

}  // namespace
