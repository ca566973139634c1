// The computer players of VS.BIN's fighter kinds 8A20, 8C20 and 8C60: the controllers' states,
// targets and hand-overs, and the pad words, done flags, turns and draws of their decisions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Three records 0x200 bytes apart: the controller, its own fighter and the opponent. The highest
// fighter offsets written by number are the pad words up to 422, so the records do not overlap
// there.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x400;
// This is 256.0 in 16.16, far enough from 0 that an opponent placed 200.0 to the left still has a
// positive x.
constexpr uint32_t BASE_X = 0x1000000;
constexpr uint16_t KEPT = 0xFFFF;  // a pad word the routine did not write

// Counts the calls to one address regardless of their order, for checks where other calls may lie
// in between.
int count_calls(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}

// Lists the callee addresses in call order, so a test can pin the whole hand-over sequence.
std::vector<uint32_t> callees(const guest_fixture &f) {
    std::vector<uint32_t> out;
    for (const call_rec &r : f.calls) out.push_back(r.addr);
    return out;
}

// The kernel services the decisions use: absolute value, signed division and a scripted generator
// (returns `draws` values in order, then 0xFFFF; the count is kept).
struct kernel {
    // The stub's lambda and the test share both objects through the pointers, so the test can read
    // the draw count after the guest code has run.
    std::shared_ptr<std::vector<uint32_t>> values = std::make_shared<std::vector<uint32_t>>();
    std::shared_ptr<int> drawn = std::make_shared<int>(0);
    // Call it once for a kernel: it replaces the list of draws but does not reset the count, so a
    // second install would start reading part way into the new list.
    void install(guest_fixture &f, const std::vector<uint32_t> &draws) {
        *values = draws;
        // The negation is done in unsigned arithmetic, so 0x80000000 gives itself back instead of
        // overflowing a signed integer.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // R1 holds the dividend and R0 the divisor, with the quotient returned in R0. A divisor of
        // 0 returns 0, since the host division would be undefined.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        auto v = values;
        auto n = drawn;
        // The count goes up past the end of the list too, so one roll too many shows as a count
        // larger than the number of draws in the row.
        f.stub(k0::F_06012336, [v, n](sh2_ctx &c) {
            c.r[0] = (size_t)*n < v->size() ? (*v)[*n] : 0xFFFFu;
            ++*n;
        });
    }
};

// The controllers share their states, targets and hand-over; kind 8C20 calls its guard step
// and has the steering state 17.
struct controller {
    const char *name;
    uint32_t entry, decision;
    // True where the controller calls the guard step and gets control back. The other controllers
    // jump to it as their last act, which the hand-over test tells apart by the return address.
    bool guard_called;
};
const controller CONTROLLERS[] = {{"kind 83A0", 0x0608A41A, vs::F_0608A52C, false},
                                  {"kind 8820", 0x0608E21A, vs::F_0608E32C, false},
                                  {"kind 8B20", 0x06091AB6, vs::F_06091BC8, false},
                                  {"kind 8A20", vs::F_0609415C, vs::F_06094268, false},
                                  {"kind 8C20", vs::F_06098582, vs::F_060986D8, true},
                                  {"kind 8C60", vs::F_0609AD60, vs::F_0609AE98, false}};

TEST(VsKinds8A20CpuControl, ControllerStates) {
    struct {
        const char *name;
        // The controller's state at CTL + 2 and the fighter's words at +2 and +0. State 0 waits
        // for the fighter, 16 runs, and 48 and 49 are the way out. A fighter with state 2, or with
        // a run word of 0 while its state is 1, sends the controller to 49.
        uint16_t state, me_state, me_run;
        // The hold byte freezes a running or ending controller, pads included. It does not delay
        // the exit when the fighter leaves play, as the second row shows.
        uint8_t hold;
        int16_t retarget;
        uint16_t state_after;
        bool pads_cleared;
        // The countdown at CTL + 24 after the frame. It runs in state 16, where 1 becomes 0, and a
        // countdown found at 0 is drawn anew. Coming into play sets it to 0, so the first running
        // frame picks a target.
        int16_t retarget_after;
        bool freed, stood;
    } rows[] = {
        {"held while running: nothing", 16, 1, 1, 1, 5, 16, false, 5, false, false},
        {"the fighter leaves play, even held", 16, 2, 1, 1, 5, 49, false, 5, true, false},
        {"the fighter's run freed", 0, 1, 0, 0, 5, 49, false, 5, true, false},
        {"48 on entry ends at once", 48, 1, 1, 0, 5, 49, true, 5, true, false},
        {"48 on entry waits while held", 48, 1, 1, 1, 5, 48, false, 5, false, false},
        {"49 frees itself", 49, 1, 1, 0, 5, 49, true, 5, true, false},
        {"49 with the fighter gone: the pads still cleared", 49, 2, 1, 0, 5, 49, true, 5, true, false},
        {"waiting for the fighter", 0, 0, 1, 0, 5, 0, true, 5, false, false},
        {"the fighter comes into play", 0, 1, 1, 0, 5, 16, true, 0, false, true},
        {"the retarget countdown runs", 16, 1, 1, 0, 1, 16, true, 0, false, false},
        {"a countdown of 0 re-arms from the draw", 16, 1, 1, 0, 0, 16, true, 0x0477, false, false},
        {"state 5 only clears the pads", 5, 1, 1, 0, 5, 5, true, 5, false, false},
    };
    for (const controller &k : CONTROLLERS)
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            guest_fixture f(&vs_module);
            kernel kn;
            // The draw is masked with 0x4FF, so 0xFF77 re-arms the countdown to 0x0477.
            kn.install(f, {0xFF77});
            f.put16(CTL + 2, r.state);
            f.put32(CTL + 8, ME);
            f.put16(CTL + 24, (uint16_t)r.retarget);
            f.put16(ME + 0, r.me_run);
            f.put16(ME + 2, r.me_state);
            // The action, motion and speeds start with values that standing would replace by 16, 2
            // and 0. A frame that should not touch the fighter must hand them back.
            f.put8(ME + act::ACTION, 99);
            f.put8(ME + act::MOTION, 7);
            f.put32(ME + act::VX, 0x1234);
            f.put32(ME + act::VHEIGHT, 0x1234);
            f.put8(k0::STORY_EVENT, r.hold);
            for (uint32_t w : {418u, 420u, 422u}) f.put16(ME + w, 0x7777);
            f.stub(k0::F_060093FA);
            f.stub(vs::F_0606D6E8);
            // Both searches find nobody, so the frame ends before the decision and the guard step.
            // That is why neither needs a stub here.
            f.stub_ret(vs::F_0606FDEA, 0);
            f.stub_ret(vs::F_0606FB20, 0);
            f.c.r[4] = CTL;
            f.run(k.entry);
            EXPECT_EQ(f.get16(CTL + 2), r.state_after);
            for (uint32_t w : {418u, 420u, 422u})
                EXPECT_EQ(f.get16(ME + w), r.pads_cleared ? 0u : 0x7777u) << w;
            EXPECT_EQ((int16_t)f.get16(CTL + 24), r.retarget_after);
            const std::vector<uint32_t> calls = callees(f);
            // Freeing the controller has to be the last call of the frame. A call after it would
            // work on a record that has been given up.
            EXPECT_EQ(!calls.empty() && calls.back() == k0::F_060093FA, r.freed);
            if (r.freed) {
                EXPECT_EQ(f.calls.back().r[4], CTL);
            }
            EXPECT_EQ(count_calls(f, vs::F_0606D6E8), r.stood ? 1 : 0);
            for (const call_rec &c : f.calls)
                if (c.addr == vs::F_0606D6E8) {
                    EXPECT_EQ(c.r[4], ME);
                }
            EXPECT_EQ(f.get8(ME + act::ACTION), r.stood ? 16u : 99u);
            EXPECT_EQ(f.get8(ME + act::MOTION), r.stood ? 2u : 7u);
            EXPECT_EQ(f.get32(ME + act::VX), r.stood ? 0u : 0x1234u);
            EXPECT_EQ(f.get32(ME + act::VHEIGHT), r.stood ? 0u : 0x1234u);
            // One random number is spent in the row that re-arms the countdown and none in the
            // others. A stray draw would shift the random sequence of everything that runs later.
            EXPECT_EQ(*kn.drawn, r.retarget == 0 && r.state == 16 && r.state_after == 16 ? 1 : 0);
        }
}

// A running frame: the new random target (mask 0x4FF), its input, the nearest opponent, the decision
// and the guard step; without an opponent neither runs, and without a target no roaming input.
TEST(VsKinds8A20CpuControl, RunningFrameHandsOver) {
    for (const controller &k : CONTROLLERS)
        for (bool opponent : {true, false}) {
            SCOPED_TRACE(std::string(k.name) + (opponent ? "" : ": no opponent"));
            guest_fixture f(&vs_module);
            kernel kn;
            // All bits of the draw are set, so the countdown stored below shows the mask itself:
            // 0xFFFF & 0x4FF = 0x4FF.
            kn.install(f, {0xFFFF});
            // The countdown at CTL + 24 is not written here: the test counts on the fixture's
            // memory being 0, the value that makes the frame look for a new target.
            f.put16(CTL + 2, 16);
            f.put32(CTL + 8, ME);
            f.put16(ME + 0, 1);
            f.put16(ME + 2, 1);
            f.stub_ret(vs::F_0606FDEA, opponent ? OP : 0);
            f.stub(vs::F_0606D806);
            f.stub_ret(vs::F_0606FB20, opponent ? OP : 0);
            f.stub(k.decision);
            f.stub(vs::F_0606DCF0);
            f.c.r[4] = CTL;
            f.run(k.entry);
            // The target search comes before the draw, and the draw is spent even when no target
            // was found.
            std::vector<uint32_t> want{vs::F_0606FDEA, k0::F_06012336};
            if (opponent)
                want.insert(want.end(), {vs::F_0606D806, vs::F_0606FB20, k.decision, vs::F_0606DCF0});
            else
                want.push_back(vs::F_0606FB20);
            EXPECT_EQ(callees(f), want);
            // Both links are stored even when the search fails, so a fighter found in an earlier
            // frame does not linger in the controller.
            EXPECT_EQ(f.get32(CTL + 12), opponent ? OP : 0u);
            EXPECT_EQ(f.get32(CTL + 16), opponent ? OP : 0u);
            EXPECT_EQ(f.get16(CTL + 24), 0x4FFu);
            // The two searches take the fighter in R4 and the other routines take the controller.
            // The generator takes no argument, so its R4 is compared with itself and passes with
            // any value.
            for (const call_rec &c : f.calls)
                EXPECT_EQ(c.r[4], c.addr == vs::F_0606FDEA || c.addr == vs::F_0606FB20 ? ME
                                  : c.addr == k0::F_06012336                           ? c.r[4]
                                                                                       : CTL)
                    << gt_hex(c.addr);
            // the guard step is a tail jump of every kind but 8C20, which calls it
            if (opponent) {
                // After a tail jump the callee still has the return address of the controller's
                // own caller, the sentinel. After a real call it would have an address inside the
                // controller.
                EXPECT_EQ(f.calls.back().pr == SH2_SENTINEL_PR, !k.guard_called);
            }
        }
}

// Kind 8C20 goes to its steering state in action 56 and back to 16 below action 40 or in 96..159.
TEST(VsKinds8A20CpuControl, Kind8C20SteeringState) {
    struct {
        const char *name;
        // State 16 runs the decision and the guard step, and state 17 runs the steering routine in
        // place of both. The action is tested after that work, so the frame that changes the state
        // still makes the calls of the old one.
        uint16_t state;
        uint8_t action;
        bool opponent;
        // Steering holds through actions 40 to 95 and from 160 up. The rows at 39, 40, 95, 96, 159
        // and 160 sit on both sides of these limits. Entering it needs action 56 exactly, but no
        // opponent.
        uint16_t state_after;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"running into action 56", 16, 56, true, 17, {vs::F_0606FB20, vs::F_060986D8, vs::F_0606DCF0}},
        {"running in action 57", 16, 57, true, 16, {vs::F_0606FB20, vs::F_060986D8, vs::F_0606DCF0}},
        {"no opponent, action 56", 16, 56, false, 17, {vs::F_0606FB20}},
        {"steering in action 56", 17, 56, true, 17, {vs::F_0606FB20, vs::F_06098BBE}},
        {"steering, no opponent", 17, 56, false, 17, {vs::F_0606FB20}},
        {"action 39 ends it", 17, 39, true, 16, {vs::F_0606FB20, vs::F_06098BBE}},
        {"action 40 stays", 17, 40, true, 17, {vs::F_0606FB20, vs::F_06098BBE}},
        {"action 95 stays", 17, 95, true, 17, {vs::F_0606FB20, vs::F_06098BBE}},
        {"action 96 ends it", 17, 96, true, 16, {vs::F_0606FB20, vs::F_06098BBE}},
        {"action 159 ends it", 17, 159, true, 16, {vs::F_0606FB20, vs::F_06098BBE}},
        {"action 160 stays", 17, 160, true, 17, {vs::F_0606FB20, vs::F_06098BBE}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.put16(CTL + 2, r.state);
        // A countdown above 0 keeps the target search and its draw out of these rows. It drops to
        // 4 in state 16 and stays at 5 while steering.
        f.put16(CTL + 24, 5);
        f.put32(CTL + 8, ME);
        f.put16(ME + 0, 1);
        f.put16(ME + 2, 1);
        f.put8(ME + act::ACTION, r.action);
        // A stale link that is no record: without an opponent the frame has to overwrite it with
        // 0, not merely skip the decision.
        f.put32(CTL + 16, 0x9999);
        f.stub_ret(vs::F_0606FB20, r.opponent ? OP : 0);
        for (uint32_t a : {vs::F_060986D8, vs::F_06098BBE, vs::F_0606DCF0}) f.stub(a);
        f.c.r[4] = CTL;
        f.run(vs::F_06098582);
        EXPECT_EQ(callees(f), r.calls);
        for (const call_rec &c : f.calls)
            EXPECT_EQ(c.r[4], c.addr == vs::F_0606FB20 ? ME : CTL) << gt_hex(c.addr);
        EXPECT_EQ(f.get16(CTL + 2), r.state_after);
        EXPECT_EQ(f.get16(CTL + 24), r.state == 16 ? 4u : 5u);
        EXPECT_EQ(f.get32(CTL + 16), r.opponent ? OP : 0u);
    }
}

// One decision: own and the opponent on floors at 0, their positions, the gauge, the chance test's
// result and the draws; the pad words (KEPT: not written), the done flags set, the turn and the draws.
struct duel {
    const char *name;
    uint8_t action, facing;
    // Heights grow downward, so -20 * PX is 20.0 above the floor. A positive opp_dx puts the
    // opponent on the side of pad bit 0x80, a negative one on the side of 0x40.
    int32_t own_y, own_z, opp_dx, opp_y, opp_z;  // the opponent at own x + opp_dx
    int16_t gauge, gauge_max;
    // What the stubbed chance test returns. With 0, the rules that come after the test are skipped
    // and no number is drawn.
    uint8_t chance;
    // The random numbers in the order they are asked for. All of them must be used, so the list
    // also fixes how many rolls the decision makes on its way.
    std::vector<uint32_t> draws;
    uint16_t held, pressed, changed;
    // The flag of slot s is at 290 + 4 * s, so 322 is slot 8 and 350 is slot 15.
    std::vector<uint32_t> flags;  // offsets of the done flags set
    // Whether the routine that turns the fighter toward the opponent is called. Many rules press
    // without turning, so this separates rules whose pad words are alike.
    bool turned;
    int32_t own_vz = 0;     // the fighter's long +144
    int32_t own_floor = 0;  // the fighter's floor (own_y is then relative to it)
};

// `cleared`: the pad words start at 0, as the controller leaves them (KEPT then reads 0).
void run_duel(uint32_t entry, const duel &r, bool cleared = false) {
    // The entry and the row name go into the trace, as several decisions share this function and
    // some row names occur in more than one table.
    SCOPED_TRACE(std::string(gt_hex(entry)) + ": " + r.name);
    guest_fixture f(&vs_module);
    kernel kn;
    kn.install(f, r.draws);
    f.put32(CTL + 8, ME);
    f.put32(CTL + 16, OP);
    f.put32(ME + act::X, BASE_X);
    f.put32(ME + act::FLOOR, (uint32_t)r.own_floor);
    // The height is absolute while own_y counts from the floor: with a floor of 30.0 and own_y 0
    // the fighter stands at 30.0 and is on the ground, although its height is not 0.
    f.put32(ME + act::HEIGHT, (uint32_t)(r.own_floor + r.own_y));
    f.put32(ME + act::DEPTH, (uint32_t)r.own_z);
    f.put32(ME + act::VDEPTH, (uint32_t)r.own_vz);
    // The addition is unsigned, so a negative opp_dx wraps round to the smaller x as intended.
    f.put32(OP + act::X, BASE_X + (uint32_t)r.opp_dx);
    f.put32(OP + act::HEIGHT, (uint32_t)r.opp_y);
    f.put32(OP + act::DEPTH, (uint32_t)r.opp_z);
    f.put8(ME + act::FACING, r.facing);
    f.put8(ME + act::ACTION, r.action);
    f.put16(ME + act::GAUGE, (uint16_t)r.gauge);
    f.put16(ME + act::GAUGE_MAX, (uint16_t)r.gauge_max);
    // Starting from 0xFFFF tells a pad word written as 0 from one not written at all. Starting
    // from 0 gives a routine that builds on the present held bits the state it has in play.
    const uint16_t before = cleared ? 0 : KEPT;
    for (uint32_t w : {418u, 420u, 422u}) f.put16(ME + w, before);
    f.stub_ret(vs::F_06070050, r.chance);
    f.stub(vs::F_0606FFF6);
    f.c.r[4] = CTL;
    f.run(entry);
    // Maps KEPT to the starting value, so one table format serves both starting states. A row can
    // therefore not ask for a written 0xFFFF.
    auto want = [before](uint16_t v) { return gt_hex(v == KEPT ? before : v); };
    EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), want(r.held));
    EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), want(r.pressed));
    EXPECT_EQ(gt_hex(f.get16(ME + act::CHANGED)), want(r.changed));
    // All 24 slots are checked, from +290 to +382, so a flag set in the wrong slot fails as well
    // as one that is missing.
    for (uint32_t s = 0; s < 24; ++s) {
        const uint32_t off = 290 + 4 * s;
        bool want = false;
        for (uint32_t x : r.flags) want |= x == off;
        EXPECT_EQ(f.get8(ME + off), want ? 1u : 0u) << "slot " << s;
    }
    for (const call_rec &c : f.calls)
        if (c.addr == vs::F_06070050) {
            EXPECT_EQ(c.r[4], ME);
        }
    bool turned = false;
    for (const call_rec &c : f.calls)
        if (c.addr == vs::F_0606FFF6) {
            turned = true;
            EXPECT_EQ(c.r[4], ME);
            EXPECT_EQ(c.r[5], OP);
        }
    EXPECT_EQ(turned, r.turned);
    // Two paths can leave the same pads and flags. The number of draws tells whether the decision
    // took the expected one and stopped rolling when it should.
    EXPECT_EQ(*kn.drawn, (int)r.draws.size());
}

constexpr int32_t PX = 0x10000;  // one pixel

// Actions 57, 218 and 168 are handled before the chance test, so their rows work with a chance of
// 0. After it come gauge, depth and distance. In "the jump over at 140.0" the draws 1 and 1 miss
// two rolls and 4 wins the third, giving 0x80 toward the opponent plus 0x10, held 0x90; from the
// right it is 0x40 + 0x10 = 0x50. Pairs of rows mark the limits: 192.0 and 193.0 for the charge,
// 63 and 64 for the gauge, and 16.0 against 0x100001, one unit more, for the depth lane.
TEST(VsKinds8A20CpuControl, Kind8C20Tactic) {
    // clang-format off
    const duel rows[] = {
        {"action 57 far: the charge, before the chance", 57, 0, 0, 0, 193 * PX, 0, 0, 100, 0, 0, {}, 4, KEPT, KEPT, {}, false},
        {"action 57 at 192.0: the chance decides", 57, 0, 0, 0, 192 * PX, 0, 0, 100, 0, 0, {}, KEPT, KEPT, KEPT, {}, false},
        {"action 218 below the opponent", 218, 0, 0, 0, 0, -PX, 0, 0, 0, 0, {}, 0x10, KEPT, KEPT, {}, false},
        {"action 218 level", 218, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0x20, KEPT, KEPT, {}, false},
        {"action 168: the depth speed short of the opponent's depth", 168, 0, 0, 0, 0, 0, PX, 0, 0, 0, {}, 0x10, KEPT, KEPT, {}, false},
        {"action 168 at the opponent's depth", 168, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0x20, KEPT, KEPT, {}, false},
        {"action 168: the slot +144, not the depth", 168, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0x10, KEPT, KEPT, {}, false, -PX},
        {"the chance fails", 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, {}, KEPT, KEPT, KEPT, {}, false},
        {"far with gauge 63: the charge", 0, 0, 0, 0, 193 * PX, 0, 0, 63, 0, 1, {}, 4, KEPT, KEPT, {}, false},
        {"the 1-in-32 slot 8", 0, 0, 0, 0, 193 * PX, 0, 0, 64, 0, 1, {32}, KEPT, KEPT, 4, {322}, true},
        {"depth lane 0 from 200.0, facing 1", 0, 1, 0, 0, 200 * PX, 0, 0, 64, 0, 1, {1}, KEPT, KEPT, 2, {334}, true},
        {"depth lane 96.0", 0, 0, 0, 96 * PX, 200 * PX, 0, 96 * PX, 64, 0, 1, {1}, KEPT, KEPT, 1, {330}, true},
        {"depth lane 192.0", 0, 0, 0, 192 * PX, 200 * PX, 0, 192 * PX, 64, 0, 1, {1}, KEPT, KEPT, 4, {330}, true},
        {"depth 48.0: the flag waits", 0, 0, 0, 48 * PX, 200 * PX, 0, 48 * PX, 64, 0, 1, {1}, KEPT, KEPT, KEPT, {330}, true},
        {"past 256.0: the far press", 0, 0, 0, 0, 257 * PX, 0, 0, 64, 0, 1, {1, 32}, 0, 4, KEPT, {}, true},
        {"the 1-in-32 press toward", 0, 0, 0, 0, 10 * PX, 0, 0, 64, 0, 1, {1, 32}, 0x80, 1, KEPT, {}, true},
        {"apart in depth: the low press", 0, 0, 0, 0, 10 * PX, 0, 0x100001, 64, 0, 1, {1, 1, 16}, 0x20, 4, KEPT, {}, true},
        {"apart in depth, a missed roll", 0, 0, 0, 0, 10 * PX, 0, 0x100001, 64, 0, 1, {1, 1, 1}, KEPT, KEPT, KEPT, {}, false},
        {"depth 16.0 is the same lane", 0, 0, 0, 0, 10 * PX, 0, 16 * PX, 64, 0, 1, {1, 1}, 0x80, 4, KEPT, {}, true},
        {"equal x: 0x40", 0, 0, 0, 0, 0, 0, 0, 64, 0, 1, {1, 1}, 0x40, 4, KEPT, {}, true},
        {"the jump over at 140.0", 0, 0, 0, 0, 140 * PX, 0, 0, 64, 0, 1, {1, 1, 4}, 0x90, KEPT, KEPT, {}, false},
        {"the jump over from the right", 0, 0, 0, 0, -140 * PX, 0, 0, 64, 0, 1, {1, 1, 4}, 0x50, KEPT, KEPT, {}, false},
        {"past 256.0: slot 12", 0, 0, 0, 0, 300 * PX, 0, 0, 64, 0, 1, {1, 1, 1, 1, 16}, KEPT, KEPT, 4, {338}, true},
        {"140.0 after the missed jump: press 0/1", 0, 0, 0, 0, 140 * PX, 0, 0, 64, 0, 1, {1, 1, 1}, 0, 1, KEPT, {}, true},
        {"100.0: the low press", 0, 0, 0, 0, 100 * PX, 0, 0, 64, 0, 1, {1, 1}, 0x20, 4, KEPT, {}, true},
        {"the opponent in the air, near: slot 4", 0, 0, 0, 0, 10 * PX, -20 * PX, 0, 64, 0, 1, {1, 1}, KEPT, KEPT, KEPT, {306}, true},
        {"the opponent high above: own below", 0, 0, 0, 0, 10 * PX, -130 * PX, 0, 64, 0, 1, {1, 1}, KEPT, KEPT, KEPT, {}, false},
        {"own high above: slot 16", 0, 0, -130 * PX, 0, 10 * PX, 0, 0, 64, 0, 1, {1, 1, 16}, KEPT, KEPT, 1, {354}, false},
        {"own high above, second roll", 0, 0, -130 * PX, 0, 10 * PX, 0, 0, 64, 0, 1, {1, 1, 1, 16}, KEPT, KEPT, 4, {354}, false},
        {"own above by 200.0", 0, 0, -200 * PX, 0, 10 * PX, 0, 0, 64, 0, 1, {1, 1, 1, 1}, 0x20, 4, KEPT, {}, true},
        {"own a little above", 0, 0, -20 * PX, 0, 10 * PX, 0, 0, 64, 0, 1, {1, 1}, 0, 4, KEPT, {}, true},
        {"both in the air, own lower: slot 13", 0, 1, -20 * PX, 0, 10 * PX, -60 * PX, 0, 64, 0, 1, {1, 1}, KEPT, KEPT, 1, {342}, true},
    };
    // clang-format on
    for (const duel &r : rows) run_duel(vs::F_060986D8, r);
}

// The held word is put together from separate rules. At 10.0 the fighter backs off with 0x40, an
// opponent 130.0 lower adds 0x20 and one 20.0 deeper adds 0x0800, together 0x0860. The quarter of
// the gauge is a whole-number division: 44 / 4 = 11 stops a gauge of 10, but 3 / 4 = 0 stops
// nobody. At a depth difference of exactly 16.0 there is neither a step in depth nor a press. The
// pads start cleared, as the result adds bits to what is held.
TEST(VsKinds8A20CpuControl, Kind8C20Steering) {
    // clang-format off
    const duel rows[] = {
        {"gauge below a quarter: the low stance only", 0, 0, 0, 0, 10 * PX, 0, 0, 10, 44, 1, {}, 0x20, KEPT, KEPT, {}, false},
        {"maximum 3: a quarter is 0", 0, 0, 0, 0, 150 * PX, 0, 0, 0, 3, 0, {}, 0x10, KEPT, KEPT, {}, false},
        {"too near, too far below, another lane", 0, 0, 0, 0, 10 * PX, 130 * PX, 20 * PX, 0, 3, 0, {}, 0x0860, KEPT, KEPT, {}, false},
        {"too far, above, the other lane", 0, 0, 0, 20 * PX, -200 * PX, -130 * PX, 0, 0, 3, 0, {}, 0x8050, KEPT, KEPT, {}, false},
        {"action 222 near", 222, 0, 0, 0, 100 * PX, 0, 0, 0, 3, 1, {}, 0x10, 4, KEPT, {}, false},
        {"action 222 at 128.0", 222, 0, 0, 0, 128 * PX, 0, 0, 0, 3, 1, {}, 0x10, KEPT, KEPT, {}, false},
        {"depth 16.0: nothing more", 0, 0, 0, 0, 10 * PX, 0, 16 * PX, 0, 3, 1, {}, 0x50, KEPT, KEPT, {}, false},
        {"near: the press and the turn", 0, 0, 0, 0, 10 * PX, 0, 0, 0, 3, 1, {}, 0, 1, KEPT, {}, true},
        {"middle: the roll", 0, 0, 0, 0, 150 * PX, 0, 0, 0, 3, 1, {16}, 0, 4, KEPT, {}, true},
        {"middle: a missed roll", 0, 0, 0, 0, 150 * PX, 0, 0, 0, 3, 1, {1}, 0x10, KEPT, KEPT, {}, false},
        {"256.0: no roll", 0, 0, 0, 0, 256 * PX, 0, 0, 0, 3, 1, {}, 0x90, KEPT, KEPT, {}, false},
    };
    // clang-format on
    for (const duel &r : rows) run_duel(vs::F_06098BBE, r, true);
}

// In the same lane on the ground a draw chooses between two ladders of distance rungs by its
// lowest bit, and later draws are the rungs' own rolls. Between the two, "even 100.0" goes: draw 2
// is even, 16 wins, slot 11 is set at 290 + 44 = 334 and a 0 is written to the changed word, which
// differs from KEPT. At 140.0 a roll for the jump comes first, so "even 150.0" needs three draws:
// 1 misses the jump, 2 picks the ladder, 16 wins slot 10. The gauge must exceed 16 or 128, not
// just reach it.
TEST(VsKinds8A20CpuControl, Kind8A20Decisions) {
    // clang-format off
    const duel rows[] = {
        {"the chance fails", 0, 0, 0, 0, 10 * PX, 0, 0, 200, 0, 0, {}, KEPT, KEPT, KEPT, {}, false},
        {"another lane, near, gauge 17: slot 14", 0, 0, 0, 0, 10 * PX, 0, 20 * PX, 17, 0, 1, {16}, KEPT, KEPT, 0x1000, {346}, false},
        {"another lane, gauge 16: neither", 0, 0, 0, 0, 10 * PX, 0, 20 * PX, 16, 0, 1, {}, KEPT, KEPT, KEPT, {}, false},
        {"another lane at 200.0, gauge 129, facing 1: slot 19", 0, 1, 0, 0, 200 * PX, 0, 20 * PX, 129, 0, 1, {16}, KEPT, KEPT, 0x1000, {366}, false},
        {"another lane at 256.0: nothing", 0, 0, 0, 0, 256 * PX, 0, 20 * PX, 200, 0, 1, {}, KEPT, KEPT, KEPT, {}, false},
        {"depth 16.0: the odd ladder's first rung", 0, 0, 0, 0, 10 * PX, 0, 16 * PX, 0, 0, 1, {1}, 0x80, 4, KEPT, {}, true},
        {"128.0: no mid-band roll, the odd rungs' rolls", 0, 0, 0, 0, 128 * PX, 0, 0, 0, 0, 1, {1, 1, 1, 16}, 0x80, 4, KEPT, {}, true},
        {"140.0: the jump", 0, 0, 0, 0, 140 * PX, 0, 0, 0, 0, 1, {16}, 0x90, KEPT, KEPT, {}, false},
        {"140.0 from the right: the jump", 0, 0, 0, 0, -140 * PX, 0, 0, 0, 0, 1, {16}, 0x50, KEPT, KEPT, {}, false},
        {"140.0, odd: three rolls, none", 0, 0, 0, 0, 140 * PX, 0, 0, 0, 0, 1, {1, 1, 1, 1, 1}, KEPT, KEPT, KEPT, {}, false},
        {"140.0, odd: slot 15 with 4", 0, 1, 0, 0, 140 * PX, 0, 0, 0, 0, 1, {1, 1, 1, 16}, KEPT, KEPT, 4, {350}, false},
        {"140.0, even: only the 192.0 rung", 0, 0, 0, 0, 140 * PX, 0, 0, 0, 0, 1, {1, 2, 1}, KEPT, KEPT, KEPT, {}, false},
        {"600.0: no rung", 0, 0, 0, 0, 600 * PX, 0, 0, 0, 0, 1, {1}, KEPT, KEPT, KEPT, {}, false},
        {"odd 300.0: the 512.0 rung", 0, 0, 0, 0, 300 * PX, 0, 0, 0, 0, 1, {1, 16}, 0x80, 4, KEPT, {}, true},
        {"odd 60.0: 0/1", 0, 0, 0, 0, 60 * PX, 0, 0, 0, 0, 1, {1}, 0, 1, KEPT, {}, true},
        {"odd 70.0: the direction/1", 0, 0, 0, 0, -70 * PX, 0, 0, 0, 0, 1, {1}, 0x40, 1, KEPT, {}, true},
        {"odd 90.0: 0/4", 0, 0, 0, 0, 90 * PX, 0, 0, 0, 0, 1, {1}, 0, 4, KEPT, {}, true},
        {"odd 100.0: slot 14 with 1", 0, 0, 0, 0, 100 * PX, 0, 0, 0, 0, 1, {1, 16}, KEPT, KEPT, 1, {346}, false},
        {"even 40.0: slot 12", 0, 0, 0, 0, 40 * PX, 0, 0, 0, 0, 1, {2, 16}, KEPT, KEPT, 1, {338}, true},
        {"even 100.0: slot 11 with 0", 0, 0, 0, 0, 100 * PX, 0, 0, 0, 0, 1, {2, 16}, KEPT, KEPT, 0, {334}, true},
        {"even 50.0, a missed roll: low 1", 0, 0, 0, 0, 50 * PX, 0, 0, 0, 0, 1, {2, 1}, 0x20, 1, KEPT, {}, true},
        {"even 80.0, a missed roll: low 4", 0, 0, 0, 0, 80 * PX, 0, 0, 0, 0, 1, {2, 1}, 0x20, 4, KEPT, {}, true},
        {"even 150.0: slot 10 with 4", 0, 0, 0, 0, 150 * PX, 0, 0, 0, 0, 1, {1, 2, 16}, KEPT, KEPT, 4, {330}, true},
        {"the opponent in the air, near: slot 8", 0, 0, 0, 0, 10 * PX, -20 * PX, 0, 0, 0, 1, {}, KEPT, KEPT, 1, {322}, true},
        {"the opponent in the air at 100.0: slot 10", 0, 0, 0, 0, 100 * PX, -20 * PX, 0, 0, 0, 1, {}, KEPT, KEPT, 4, {330}, true},
        {"the opponent in the air at 140.0: no rule", 0, 0, 0, 0, 140 * PX, -20 * PX, 0, 0, 0, 1, {}, KEPT, KEPT, KEPT, {}, false},
        {"the opponent 128.0 up: no rule", 0, 0, 0, 0, 100 * PX, -128 * PX, 0, 0, 0, 1, {}, KEPT, KEPT, KEPT, {}, false},
        {"own above, near: slot 12, held 0", 0, 0, -20 * PX, 0, 10 * PX, 0, 0, 0, 0, 1, {16}, 0, KEPT, KEPT, {338}, false},
        {"own above, near, a missed roll: low 1", 0, 0, -20 * PX, 0, 10 * PX, 0, 0, 0, 0, 1, {1}, 0x20, 1, KEPT, {}, true},
        {"own above at 100.0: slot 4", 0, 0, -100 * PX, 0, 100 * PX, 0, 0, 0, 0, 1, {16}, KEPT, KEPT, 1, {306}, false},
        {"own above at 200.0: slot 4 with 4", 0, 0, -200 * PX, 0, 200 * PX, 0, 0, 0, 0, 1, {16}, KEPT, KEPT, 4, {306}, false},
        {"both in the air, the opponent higher, near, a missed roll: 0/1", 0, 0, -20 * PX, 0, 10 * PX, -60 * PX, 0, 0, 0, 1, {1}, 0, 1, KEPT, {}, true},
        {"both in the air, the opponent higher: 0/4", 0, 0, -20 * PX, 0, 60 * PX, -90 * PX, 0, 0, 0, 1, {}, 0, 4, KEPT, {}, true},
    };
    // clang-format on
    for (const duel &r : rows) run_duel(vs::F_06094268, r);
}

// The order of lane, jump roll and odd or even ladder is as for kind 8A20, with other distances
// and slots. The jump is rolled at 140.0 but no longer at 160.0. In "odd 100.0, facing 1" draw 1
// is odd and 16 wins, so slot 15 is set at 290 + 60 = 350 with 1 in the changed word. At 100.0 on
// the even ladder the side decides: slot 10 for an opponent on the right, 11 on the left. The far
// slots need a gauge above 64, which the rows at 64 and 65 separate.
TEST(VsKinds8A20CpuControl, Kind8C60Decisions) {
    // clang-format off
    const duel rows[] = {
        {"the chance fails", 0, 0, 0, 0, 10 * PX, 0, 0, 200, 0, 0, {}, KEPT, KEPT, KEPT, {}, false},
        {"another lane, gauge 129: slot 8", 0, 0, 0, 0, 10 * PX, 0, 20 * PX, 129, 0, 1, {16}, KEPT, KEPT, 0x1000, {322}, false},
        {"another lane, gauge 128: nothing", 0, 0, 0, 0, 10 * PX, 0, 20 * PX, 128, 0, 1, {}, KEPT, KEPT, KEPT, {}, false},
        {"another lane at 256.0: nothing", 0, 0, 0, 0, 256 * PX, 0, 20 * PX, 200, 0, 1, {}, KEPT, KEPT, KEPT, {}, false},
        {"depth 16.0 and a bit: another lane", 0, 0, 0, 0, 10 * PX, 0, 0x100001, 129, 0, 1, {16}, KEPT, KEPT, 0x1000, {322}, false},
        {"depth 16.0: the same lane", 0, 0, 0, 0, 10 * PX, 0, 16 * PX, 129, 0, 1, {1}, 0x80, 4, KEPT, {}, true},
        {"equal x: the direction 0x40", 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, {1}, 0x40, 4, KEPT, {}, true},
        {"140.0: the jump", 0, 0, 0, 0, 140 * PX, 0, 0, 0, 0, 1, {16}, 0x90, KEPT, KEPT, {}, false},
        {"160.0: no jump roll", 0, 0, 0, 0, 160 * PX, 0, 0, 64, 0, 1, {1, 1, 1}, KEPT, KEPT, KEPT, {}, false},
        {"odd 56.0: 0/1", 0, 0, 0, 0, 56 * PX, 0, 0, 0, 0, 1, {1}, 0, 1, KEPT, {}, true},
        {"odd 70.0: 0/4", 0, 0, 0, 0, 70 * PX, 0, 0, 0, 0, 1, {1}, 0, 4, KEPT, {}, true},
        {"odd 90.0: the direction/1", 0, 0, 0, 0, 90 * PX, 0, 0, 0, 0, 1, {1}, 0x80, 1, KEPT, {}, true},
        {"odd 100.0, facing 1: slot 15 with 1", 0, 1, 0, 0, 100 * PX, 0, 0, 0, 0, 1, {1, 16}, KEPT, KEPT, 1, {350}, false},
        {"odd 100.0, a missed roll: the direction/4", 0, 0, 0, 0, 100 * PX, 0, 0, 0, 0, 1, {1, 1}, 0x80, 4, KEPT, {}, true},
        {"odd 128.0: no rung, gauge 64: no far slot", 0, 0, 0, 0, 128 * PX, 0, 0, 64, 0, 1, {1, 1, 1}, KEPT, KEPT, KEPT, {}, false},
        {"odd 200.0, facing 1: slot 15 with 4", 0, 1, 0, 0, 200 * PX, 0, 0, 0, 0, 1, {1, 16}, KEPT, KEPT, 4, {350}, false},
        {"odd 300.0, gauge 65, a missed roll: the ground step", 0, 0, 0, 0, 300 * PX, 0, 0, 65, 0, 1, {1, 1}, KEPT, KEPT, KEPT, {}, false},
        {"own floor below the opponent's, the opponent in the air: slot 8", 0, 0, 0, 0, 10 * PX, -20 * PX, 0, 0, 0, 1, {}, KEPT, KEPT, 1, {322}, true, 0, 30 * PX},
        {"odd 300.0, gauge 65: slot 16", 0, 0, 0, 0, 300 * PX, 0, 0, 65, 0, 1, {1, 16}, KEPT, KEPT, 0x1000, {354}, false},
        {"even 40.0: slot 20", 0, 0, 0, 0, 40 * PX, 0, 0, 0, 0, 1, {2, 8}, KEPT, KEPT, 4, {370}, false},
        {"even 40.0, a missed roll: low 1", 0, 0, 0, 0, 40 * PX, 0, 0, 0, 0, 1, {2, 1}, 0x20, 1, KEPT, {}, true},
        {"even 60.0, a missed roll: low 4", 0, 1, 0, 0, 60 * PX, 0, 0, 0, 0, 1, {2, 1}, 0x20, 4, KEPT, {}, true},
        {"even 64.0: low 4", 0, 0, 0, 0, 64 * PX, 0, 0, 0, 0, 1, {2}, 0x20, 4, KEPT, {}, true},
        {"even 100.0: slot 10 by the side", 0, 0, 0, 0, 100 * PX, 0, 0, 0, 0, 1, {2, 16}, KEPT, KEPT, 0, {330}, false},
        {"even 100.0 from the right: slot 11", 0, 0, 0, 0, -100 * PX, 0, 0, 0, 0, 1, {2, 16}, KEPT, KEPT, 0, {334}, false},
        {"even 200.0, gauge 65: slot 8", 0, 0, 0, 0, 200 * PX, 0, 0, 65, 0, 1, {2, 16}, KEPT, KEPT, 0x1000, {322}, true},
        {"even 400.0, gauge 65: slot 9", 0, 0, 0, 0, 400 * PX, 0, 0, 65, 0, 1, {2, 16}, KEPT, KEPT, 0x1000, {326}, true},
        {"even 600.0: nothing after the far step", 0, 0, 0, 0, 600 * PX, 0, 0, 65, 0, 1, {2}, KEPT, KEPT, KEPT, {}, false},
        {"the opponent in the air, near: slot 8 with 1", 0, 0, 0, 0, 10 * PX, -20 * PX, 0, 0, 0, 1, {}, KEPT, KEPT, 1, {322}, true},
        {"the opponent in the air at 20.0, gauge 65: slot 9", 0, 0, 0, 0, 20 * PX, -20 * PX, 0, 65, 0, 1, {16}, KEPT, KEPT, 0x1000, {326}, true},
        {"the opponent in the air at 100.0: slot 8 with 4", 0, 0, 0, 0, 100 * PX, -20 * PX, 0, 0, 0, 1, {}, KEPT, KEPT, 4, {322}, true},
        {"own above, near: low 1", 0, 0, -20 * PX, 0, 10 * PX, 0, 0, 0, 0, 1, {}, 0x20, 1, KEPT, {}, true},
        {"own above at 60.0: low 4", 0, 0, -60 * PX, 0, 60 * PX, 0, 0, 0, 0, 1, {}, 0x20, 4, KEPT, {}, true},
        {"own above at 100.0: slot 14 with 1", 0, 0, -100 * PX, 0, 100 * PX, 0, 0, 0, 0, 1, {16}, KEPT, KEPT, 1, {346}, false},
        {"own above at 200.0, facing 1: slot 15 with 4", 0, 1, -200 * PX, 0, 200 * PX, 0, 0, 0, 0, 1, {16}, KEPT, KEPT, 4, {350}, false},
        {"own above by 128.0 at 128.0: no roll", 0, 0, -128 * PX, 0, 128 * PX, 0, 0, 0, 0, 1, {}, KEPT, KEPT, KEPT, {}, false},
        {"both in the air, own lower: 0/1", 0, 0, -20 * PX, 0, 10 * PX, -60 * PX, 0, 0, 0, 1, {}, 0, 1, KEPT, {}, true},
        {"both in the air, own lower at 60.0: 0/4", 0, 0, -20 * PX, 0, 60 * PX, -80 * PX, 0, 0, 0, 1, {}, 0, 4, KEPT, {}, true},
        {"both in the air, own lower at 100.0: slot 14", 0, 0, -20 * PX, 0, 100 * PX, -120 * PX, 0, 0, 0, 1, {16}, KEPT, KEPT, 1, {346}, false},
    };
    // clang-format on
    for (const duel &r : rows) run_duel(vs::F_0609AE98, r);
}

// Entries inside the decisions' frame (the saves, then the direction long): the registers the ladder
// carries there decide, as the guest's own jumps leave them.
TEST(VsKinds8A20CpuControl, DecisionInnerEntries) {
    // The scratch registers and the T bit as the jump into the middle of the routine would leave
    // them. An inner entry may use them without loading them first, so each row sets them all.
    struct regs {
        uint32_t r0, r1, r2, r3;
        uint32_t t;
    };
    struct row {
        const char *name;
        uint32_t entry;
        // Selects the register layout: the two kinds hold the same values in their saved
        // registers, but in different ones.
        bool kind8c60;
        int32_t dx;
        uint8_t facing;
        // Odd values such as 7, 9 and 0x33 are there to be recognised: when one turns up in a pad
        // word, the entry has stored the register and not a constant of its own.
        regs in;
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        std::vector<uint32_t> flags;
        bool turned;
    };
    // clang-format off
    const row rows[] = {
        {"8A20 96.0 rung: +420 from R0 and R2", vs::F_06094470, false, 90 * PX, 0, {420, 0, 7, 0, 0}, {}, KEPT, 7, KEPT, {}, true},
        {"8A20 256.0 rung's end: +422 = R3", vs::F_060944D2, false, 200 * PX, 0, {0, 0, 0, 9, 0}, {}, KEPT, KEPT, 9, {}, false},
        {"8A20 the far lane's gauge test: R1 > R3", vs::F_06094344, false, 200 * PX, 1, {0, 129, 0, 128, 0}, {16}, KEPT, KEPT, 0x1000, {366}, false},
        {"8A20 the far lane's gauge test: R1 = R3", vs::F_06094344, false, 200 * PX, 1, {0, 128, 0, 128, 0}, {}, KEPT, KEPT, KEPT, {}, false},
        {"8A20 the mid band's test of R0", vs::F_060943C2, false, 140 * PX, 0, {0x20, 0, 0, 0, 0}, {}, 0x90, KEPT, KEPT, {}, false},
        {"8A20 the second air rule with T", vs::F_0609461A, false, 10 * PX, 0, {0, 0, 0, 0, 1}, {}, KEPT, KEPT, KEPT, {}, false},
        {"8A20 the second air rule without T", vs::F_0609461A, false, 10 * PX, 0, {0, 0, 0, 0, 0}, {}, KEPT, KEPT, 4, {330}, true},
        {"8C60 the mid-band jump from R2 and R3", vs::F_0609AF7A, true, 140 * PX, 0, {0, 0, 5, 3, 0}, {}, 0x50, KEPT, KEPT, {}, false},
        {"8C60 slot 14/15 by R1", vs::F_0609B03E, true, 100 * PX, 0, {0, 1, 0, 0, 0}, {}, KEPT, KEPT, 1, {350}, false},
        {"8C60 the roll's result in R0: a miss below 128.0", vs::F_0609B036, true, 100 * PX, 0, {3, 0, 0, 0, 0}, {}, 0x80, 4, KEPT, {}, true},
        {"8C60 the even 80.0 test: below", vs::F_0609B154, true, 70 * PX, 0, {0, 0, 0, 0x500000, 0}, {}, 0x20, 4, KEPT, {}, true},
        {"8C60 the even 80.0 test: the far step", vs::F_0609B154, true, 100 * PX, 0, {0, 0, 0, 0x500000, 0}, {16}, KEPT, KEPT, 0, {330}, false},
        {"8C60 slot 20/21's test with T", vs::F_0609B122, true, 40 * PX, 1, {0, 0, 0, 0, 1}, {}, KEPT, KEPT, 4, {374}, false},
        {"8C60 held R1, pressed R13", vs::F_0609B148, true, 40 * PX, 0, {0, 0x33, 0, 0, 0}, {}, 0x33, 1, KEPT, {}, true},
    };
    // clang-format on
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        kernel kn;
        kn.install(f, r.draws);
        f.put32(ME + act::X, BASE_X);
        f.put32(OP + act::X, BASE_X + (uint32_t)r.dx);
        f.put8(ME + act::FACING, r.facing);
        for (uint32_t w : {418u, 420u, 422u}) f.put16(ME + w, KEPT);
        f.stub(vs::F_0606FFF6);
        // Taken before the frame is built, since the entry has to take the whole frame down again
        // and end at this value.
        const uint32_t sp = f.c.r[15];
        // Rebuilds the frame the routine's own prologue would have made. It has to come before the
        // register loads below: the pushed values are still the fixture's canaries, and the
        // epilogue must bring those back.
        for (int k = 0; k < vs::SAVES_06091BC8.n; ++k) {
            // Codes below 16 name a general register, and any other code stands for PR. The same
            // save list serves the entries of both kinds.
            const uint8_t code = vs::SAVES_06091BC8.code[k];
            f.push_arg(code < 16 ? f.c.r[code] : f.c.pr);
        }
        // The direction long goes on last, so it lies on top of the saves. 0x80 fits the positive
        // dx of all the rows.
        f.push_arg(0x80);  // the direction
        f.c.r[14] = ME;
        // The layouts mirror each other: the opponent is in R13 for 8A20 and R12 for 8C60, with
        // the constant 1 in the other. R8 and R9 swap 128.0 (0x800000) and 0 in the same way.
        f.c.r[r.kind8c60 ? 12 : 13] = OP;
        f.c.r[r.kind8c60 ? 13 : 12] = 1;
        f.c.r[r.kind8c60 ? 9 : 8] = 0x800000;
        f.c.r[r.kind8c60 ? 8 : 9] = 0;
        // The distance in x without its sign, which the rungs compare with their limits. The side
        // is carried separately by the direction long.
        f.c.r[11] = (uint32_t)(r.dx < 0 ? -r.dx : r.dx);
        // The turn routine's address is kept in a register and called through it, so a wrong value
        // here would send the turn somewhere else.
        f.c.r[10] = vs::F_0606FFF6;
        f.c.r[0] = r.in.r0;
        f.c.r[1] = r.in.r1;
        f.c.r[2] = r.in.r2;
        f.c.r[3] = r.in.r3;
        f.c.t = r.in.t;
        const uint32_t pr = f.c.pr;
        // The run has to end at the return address that was pushed with the saves. A frame popped
        // in the wrong order or by the wrong amount would end elsewhere.
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        // R8 to R14 were overwritten after the pushes, so finding the canaries again proves that
        // they were restored from the frame.
        for (int reg = 8; reg <= 14; ++reg) EXPECT_EQ(f.c.r[reg], GT_CANARY + reg) << "R" << reg;
        EXPECT_EQ(gt_hex(f.get16(ME + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(ME + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(f.get16(ME + act::CHANGED)), gt_hex(r.changed));
        for (uint32_t slot = 0; slot < 24; ++slot) {
            bool want = false;
            for (uint32_t x : r.flags) want |= x == 290 + 4 * slot;
            EXPECT_EQ(f.get8(ME + 290 + 4 * slot), want ? 1u : 0u) << "slot " << slot;
        }
        // The turn must happen exactly once in a row that expects it. A second call would fail
        // here, although the pad words might look the same.
        EXPECT_EQ(count_calls(f, vs::F_0606FFF6), r.turned ? 1 : 0);
        EXPECT_EQ(*kn.drawn, (int)r.draws.size());
    }
}

}  // namespace
