// VS.BIN's computer players of types 8360, 89E0, 8460, 8CE0, 8BE0 and 8760: the main routines of their
// control records (the ending test before the suspend byte, the pad clear, the start, the countdown of
// the random opponent, the order of the generic input, the tactic and the guard reaction, the end),
// and type 8760's second start, its walk-out and its ending test that runs on to the suspend test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// The control record, its actor and an opponent sit at fixed offsets in the scratch area. The
// tests write fields into the first two. OP serves only as a pointer value: the stubbed pickers
// hand it back, and the checks look for it in the record.
constexpr uint32_t CTL = GT_SCRATCH, ME = GT_SCRATCH + 0x200, OP = GT_SCRATCH + 0x600;
// The shared routines around the code under test. Tests replace those they reach with stubs, so
// the checks see which were called, in what order and with which argument, not what they do.
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, PICK = vs::F_0606FDEA, NEAR = vs::F_0606FB20,
               GUARD = vs::F_0606DCF0, FREE = k0::F_060093FA, RANDOM = k0::F_06012336;
// Starting values of the record's target and nearest opponent. They differ from each other, from 0
// and from OP, so a field left alone can be told from one that was written, even one written with
// 0.
constexpr uint32_t T0 = 0x11111111u, N0 = 0x22222222u;
// Nonzero, so that clearing the pad words shows up, and so does leaving them alone.
constexpr uint16_t PADS = 0x0F0F;
constexpr uint32_t INPUT = 1, TACTIC = 2;  // in a row's calls: the copy's generic input and tactic

struct copy {
    const char *name;
    uint32_t entry, input, tactic;
    bool tactic_last;  // the tactic is a tail call and no guard reaction follows
};
// The same rows run against all five routines. Only 8360 has its own input routine and ends in its
// tactic; the other four share one input routine and go on to the guard reaction.
const copy COPIES[] = {
    {"8360", vs::F_060BC562, vs::F_0606D9AC, vs::F_060BC662, true},
    {"89E0", vs::F_060BA57A, vs::F_0606D806, vs::F_060BA6A4, false},
    {"8460", vs::F_060C04CC, vs::F_0606D806, vs::F_060C05E0, false},
    {"8CE0", vs::F_060C2864, vs::F_0606D806, vs::F_060C2978, false},
    {"8BE0", vs::F_060C3D34, vs::F_0606D806, vs::F_060C3E48, false},
};

// Fills the record and actor with a known state before a run. Action 30, motion 7, frame timer 9
// and the two velocities are marker values that later checks compare against to prove a row left
// them untouched.
void put_record(guest_fixture &f, uint16_t state, int16_t timer, uint16_t me_state, uint16_t me_run) {
    f.put16(CTL + ctl::RUN, 1);
    f.put16(CTL + ctl::STATE, state);
    f.put32(CTL + ctl::ACTOR, ME);
    f.put32(CTL + ctl::TARGET, T0);
    f.put32(CTL + ctl::OPPONENT, N0);
    // The countdown is signed: -3 is stored as 0xFFFD and must still count as run out.
    f.put16(CTL + ctl::RETARGET, (uint16_t)timer);
    f.put16(ME + act::RUN, me_run);
    f.put16(ME + act::STATE, me_state);
    f.put8(ME + act::ACTION, 30);
    f.put8(ME + act::MOTION, 7);
    f.put16(ME + act::FRAME_TIMER, 9);
    f.put32(ME + act::X, 0x01000000);
    f.put32(ME + act::VX, 0x5555u);
    f.put32(ME + act::VHEIGHT, 0x6666u);
    for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(ME + off, PADS);
}

// Random draws are left out of the order list because the tests count them separately through
// draws().
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (c.addr != RANDOM) v.push_back(c.addr);
    return v;
}

struct state_row {
    const char *name;
    uint16_t state;
    int16_t timer;
    uint16_t me_state, me_run;
    uint8_t suspend;
    // What the stubbed PICK and NEAR return, and the one random value on offer. A 0 from either
    // means that no opponent was found.
    uint32_t picked, nearest, draw;
    uint16_t state_after;
    int16_t timer_after;
    uint32_t target_after, nearest_after;
    bool pads_cleared;
    std::vector<uint32_t> calls;  // INPUT and TACTIC stand for the copy's; GUARD is left out for 8360
};

TEST(VsKindsB7B58CpuMain, States) {
    // In state 16 the countdown is tested before it is lowered. At 0 or below, a target is picked
    // and the countdown reloaded with draw & 0x4FF, not lowered in that frame: 0xFFFF gives 1279,
    // 0x3FF gives 255, 0x400 gives 1024. From 1 it drops to 0 without a pick, which waits for the
    // next frame. The input needs a target and the tactic a nearest opponent, each independently.
    // In states below 48 an ended or freed actor frees the record before the suspend test and the
    // pad clear, so the pads keep their value.
    const state_row rows[] = {
        {"0 waits for the actor", 0, 5, 0, 1, 0, 0, 0, 0, 0, 5, T0, N0, true, {}},
        {"0 stands an active actor", 0, 5, 1, 1, 0, 0, 0, 0, 16, 0, T0, N0, true, {RESET}},
        {"1 only clears", 1, 5, 1, 1, 0, 0, 0, 0, 1, 5, T0, N0, true, {}},
        {"17 only clears", 17, 5, 1, 1, 0, 0, 0, 0, 17, 5, T0, N0, true, {}},
        {"16 counts down", 16, 5, 1, 1, 0, 0, 0, 0, 16, 4, T0, 0, true, {INPUT, NEAR}},
        {"16 picks at 0",
         16,
         0,
         1,
         1,
         0,
         OP,
         OP,
         0xFFFF,
         16,
         1279,
         OP,
         OP,
         true,
         {PICK, INPUT, NEAR, TACTIC, GUARD}},
        {"16 picks below 0",
         16,
         -3,
         1,
         1,
         0,
         OP,
         OP,
         0x3FF,
         16,
         255,
         OP,
         OP,
         true,
         {PICK, INPUT, NEAR, TACTIC, GUARD}},
        {"16 at 1 counts to 0", 16, 1, 1, 1, 0, OP, OP, 0, 16, 0, T0, OP, true, {INPUT, NEAR, TACTIC, GUARD}},
        {"no random opponent: no input",
         16,
         0,
         1,
         1,
         0,
         0,
         OP,
         0x400,
         16,
         1024,
         0,
         OP,
         true,
         {PICK, NEAR, TACTIC, GUARD}},
        {"no nearest: no tactic, no guard", 16, 2, 1, 1, 0, 0, 0, 0, 16, 1, T0, 0, true, {INPUT, NEAR}},
        {"suspended: nothing written", 16, 2, 1, 1, 1, 0, 0, 0, 16, 2, T0, N0, false, {}},
        {"suspended in 48: waits", 48, 2, 1, 1, 1, 0, 0, 0, 48, 2, T0, N0, false, {}},
        {"actor ended while suspended: freed", 16, 2, 2, 1, 1, 0, 0, 0, 49, 2, T0, N0, false, {FREE}},
        {"actor's run freed", 0, 2, 1, 0, 0, 0, 0, 0, 49, 2, T0, N0, false, {FREE}},
        {"state 47 ends too", 47, 2, 3, 1, 0, 0, 0, 0, 49, 2, T0, N0, false, {FREE}},
        {"48 frees", 48, 2, 1, 1, 0, 0, 0, 0, 49, 2, T0, N0, true, {FREE}},
        {"49 frees, actor ended", 49, 2, 2, 1, 0, 0, 0, 0, 49, 2, T0, N0, true, {FREE}},
    };
    for (const copy &k : COPIES)
        for (const state_row &r : rows) {
            SCOPED_TRACE(std::string(k.name) + ": " + r.name);
            // A fresh fixture for each pairing, so no memory or call log carries over between
            // rows.
            guest_fixture f(&vs_module);
            for (uint32_t a : {RESET, k.input, k.tactic, GUARD, FREE})
                f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x0600DEADu; });
            f.stub_ret(PICK, r.picked);
            f.stub_ret(NEAR, r.nearest);
            f.random_script({r.draw});
            put_record(f, r.state, r.timer, r.me_state, r.me_run);
            f.put8(k0::STORY_EVENT, r.suspend);
            f.c.r[4] = CTL;
            f.run(k.entry);
            EXPECT_EQ(f.get16(CTL + ctl::STATE), r.state_after);
            EXPECT_EQ((int16_t)f.get16(CTL + ctl::RETARGET), r.timer_after);
            EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(r.target_after));
            EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(r.nearest_after));
            for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
                EXPECT_EQ(f.get16(ME + off), r.pads_cleared ? 0u : PADS) << off;
            std::vector<uint32_t> want;
            for (uint32_t a : r.calls) {
                // 8360 leaves through its tactic, so the guard reaction that the shared row lists
                // is dropped for it.
                if (a == GUARD && k.tactic_last) continue;
                want.push_back(a == INPUT ? k.input : a == TACTIC ? k.tactic : a);
            }
            EXPECT_EQ(called(f), want);
            // One draw is due exactly when state 16 is really played with the countdown run out.
            // The last two conditions rule out an ended actor and a suspended frame. A pick that
            // finds nobody still draws.
            EXPECT_EQ(f.draws(),
                      r.state == 16 && r.timer <= 0 && r.state_after == 16 && r.pads_cleared ? 1 : 0);
            for (const call_rec &c : f.calls) {
                if (c.addr == RANDOM) continue;
                // Routines that work on the actor receive ME in r4; the input, tactic, guard and
                // free routines receive the control record.
                const bool by_actor = c.addr == RESET || c.addr == PICK || c.addr == NEAR;
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(by_actor ? ME : CTL)) << gt_hex(c.addr);
                // A call returns into the routine; the last step is a jump to the task loop's return.
                const bool last = &c == &f.calls.back();
                const bool jump =
                    last && (c.addr == FREE || c.addr == GUARD || (c.addr == k.tactic && k.tactic_last));
                if (jump) {
                    // A tail jump must leave the caller's return address and stack pointer as they
                    // were on entry, so the frame has to be undone before the jump.
                    EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
                    EXPECT_EQ(c.r[15], GT_STACK_TOP);
                } else {
                    // An ordinary call must return into the routine's own body. Going by the
                    // addresses in the names, 0x114 is the distance from entry to tactic in 8460,
                    // 8CE0 and 8BE0.
                    EXPECT_TRUE(c.pr > k.entry && c.pr < k.entry + 0x114) << gt_hex(c.pr);
                }
            }
            // RESET alone marks the row that puts the actor on its feet. As RESET is a stub here,
            // the new action, motion and zeroed velocities checked below come from the main
            // routine itself.
            const bool stood = r.calls == std::vector<uint32_t>{RESET};
            EXPECT_EQ(f.get8(ME + act::ACTION), stood ? 16u : 30u);
            EXPECT_EQ(f.get8(ME + act::MOTION), stood ? 2u : 7u);
            EXPECT_EQ(f.get32(ME + act::VX), stood ? 0u : 0x5555u);
            EXPECT_EQ(f.get32(ME + act::VHEIGHT), stood ? 0u : 0x6666u);
        }
}

// ---- Type 8760

constexpr uint32_t EDGE_L = 0x00400000u;

struct row8760 {
    const char *name;
    uint16_t state;
    uint16_t me_state, me_run;
    uint8_t suspend, action;
    // Raw 16.16 units, so -1 is 1/65536 of a pixel past the limit.
    int32_t x;  // me's x from the smaller-x view edge minus 128.0
    uint32_t nearest;
    uint16_t state_after, me_state_after;
    bool pads_cleared;
    std::vector<uint32_t> calls;
    uint8_t action_after, motion_after;
    uint16_t timer_after;  // me's frame timer
};

TEST(VsKindsB7B58CpuMain, Type8760) {
    const uint32_t TAC = vs::F_060BE10C, IN = vs::F_0606D806;
    // Unlike the five copies, an ended actor here first moves the record to 48 and then meets the
    // suspend test: suspended it stays at 48, otherwise the pads are cleared and it goes on to 49
    // in the same run. State 1 starts like state 0 but leads to 17, the walk-out. There an x
    // exactly on the limit goes on, while one unit less sets the actor's state to 2 and the record
    // to 48, without freeing it in that run.
    const row8760 rows[] = {
        {"0 waits", 0, 0, 1, 0, 30, 0, 0, 0, 0, true, {}, 30, 7, 9},
        {"0 stands, plays", 0, 1, 1, 0, 30, 0, 0, 16, 1, true, {RESET}, 16, 2, 9},
        {"1 waits", 1, 0, 1, 0, 30, 0, 0, 1, 0, true, {}, 30, 7, 9},
        {"1 stands, walks out", 1, 1, 1, 0, 30, 0, 0, 17, 1, true, {RESET}, 16, 2, 9},
        {"16 plays", 16, 1, 1, 0, 30, 0, OP, 16, 1, true, {PICK, IN, NEAR, TAC, GUARD}, 30, 7, 9},
        {"16 without a nearest", 16, 1, 1, 0, 30, 0, 0, 16, 1, true, {PICK, IN, NEAR}, 30, 7, 9},
        {"17: 107 becomes 101 in mode 1", 17, 1, 1, 0, 107, 0, OP, 17, 1, true, {RESET, CLEAR}, 101, 1, 9},
        {"17: 101 keeps mode 1", 17, 1, 1, 0, 101, 0, OP, 17, 1, true, {}, 101, 1, 9},
        {"17: standing holds its frame timer", 17, 1, 1, 0, 16, 0, OP, 17, 1, true, {}, 16, 7, 0},
        {"17: other actions only the x test", 17, 1, 1, 0, 30, 0, OP, 17, 1, true, {}, 30, 7, 9},
        {"17: one unit beyond ends the actor", 17, 1, 1, 0, 30, -1, OP, 48, 2, true, {}, 30, 7, 9},
        {"17: 107 beyond: both", 17, 1, 1, 0, 107, -0x100000, OP, 48, 2, true, {RESET, CLEAR}, 101, 1, 9},
        {"suspended: nothing", 16, 1, 1, 1, 30, 0, OP, 16, 1, false, {}, 30, 7, 9},
        {"actor ended, suspended: 48 waits", 16, 2, 1, 1, 30, 0, OP, 48, 2, false, {}, 30, 7, 9},
        {"actor ended: 48 and freed at once", 17, 2, 1, 0, 30, 0, OP, 49, 2, true, {FREE}, 30, 7, 9},
        {"actor's run freed", 0, 1, 0, 0, 30, 0, OP, 49, 1, true, {FREE}, 30, 7, 9},
        {"48 frees", 48, 1, 1, 0, 30, 0, OP, 49, 1, true, {FREE}, 30, 7, 9},
        {"49 frees", 49, 1, 1, 0, 30, 0, OP, 49, 1, true, {FREE}, 30, 7, 9},
        {"2 only clears", 2, 1, 1, 0, 30, 0, OP, 2, 1, true, {}, 30, 7, 9},
    };
    for (const row8760 &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {RESET, CLEAR, IN, TAC, GUARD, FREE})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0x0600DEADu; });
        f.stub_ret(PICK, OP);
        f.stub_ret(NEAR, r.nearest);
        f.random_script({0x301});  // the countdown: 0x301 & 0x4FF = 1
        // The countdown starts at 0, so a row that plays state 16 picks and draws.
        put_record(f, r.state, 0, r.me_state, r.me_run);
        f.put8(ME + act::ACTION, r.action);
        // With the edge at 64.0 the limit is 64 - 128 = -64.0, a negative x. The limit test
        // therefore has to compare signed values.
        f.put32(ME + act::X, (uint32_t)((int32_t)(EDGE_L - 0x800000u) + r.x));
        f.put32(vs::CAMERA + cam::EDGE_L, EDGE_L);
        f.put8(k0::STORY_EVENT, r.suspend);
        f.c.r[4] = CTL;
        f.run(vs::F_060BDF3C);
        EXPECT_EQ(f.get16(CTL + ctl::STATE), r.state_after);
        EXPECT_EQ(f.get16(ME + act::STATE), r.me_state_after);
        for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
            EXPECT_EQ(f.get16(ME + off), r.pads_cleared ? 0u : PADS) << off;
        EXPECT_EQ(called(f), r.calls);
        EXPECT_EQ(f.get8(ME + act::ACTION), r.action_after);
        EXPECT_EQ(f.get8(ME + act::MOTION), r.motion_after);
        EXPECT_EQ(f.get16(ME + act::FRAME_TIMER), r.timer_after);
        // The 107 rows call CLEAR after RESET, so they don't count as a start and must keep their
        // velocities.
        const bool started = r.calls == std::vector<uint32_t>{RESET};
        EXPECT_EQ(f.get32(ME + act::VX), started ? 0u : 0x5555u);
        EXPECT_EQ(f.get32(ME + act::VHEIGHT), started ? 0u : 0x6666u);
        // The empty test comes first because rows without calls have no element 0 to read.
        const bool played = !r.calls.empty() && r.calls[0] == PICK;
        EXPECT_EQ((int16_t)f.get16(CTL + ctl::RETARGET), played ? 1 : 0);
        EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(played ? OP : T0));
        EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(played ? r.nearest : N0));
        for (const call_rec &c : f.calls) {
            if (c.addr == RANDOM) continue;
            const bool by_record = c.addr == IN || c.addr == TAC || c.addr == GUARD || c.addr == FREE;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(by_record ? CTL : ME)) << gt_hex(c.addr);
            // For this type the tactic is an ordinary call; only the guard reaction and the
            // freeing are jumps out of the routine.
            if (c.addr == GUARD || c.addr == FREE) {
                EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
            } else {
                EXPECT_TRUE(c.pr > vs::F_060BDF3C && c.pr < vs::F_060BE10C) << gt_hex(c.pr);
            }
        }
    }
}

// Type 8760 in play with the countdown running: no pick and no draw, the countdown one less.
TEST(VsKindsB7B58CpuMain, Type8760CountsDown) {
    guest_fixture f(&vs_module);
    for (uint32_t a : {vs::F_0606D806, vs::F_060BE10C, GUARD}) f.stub(a);
    f.stub_ret(NEAR, OP);
    // An empty script, since this path must not draw; PICK is left without a stub because it must
    // not be reached either.
    f.random_script({});
    put_record(f, 16, 5, 1, 1);
    f.c.r[4] = CTL;
    f.run(vs::F_060BDF3C);
    EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 4u);
    EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(T0));
    EXPECT_EQ(called(f), (std::vector<uint32_t>{vs::F_0606D806, NEAR, vs::F_060BE10C, GUARD}));
    EXPECT_EQ(f.draws(), 0);
}

// Type 8760: an actor ended while input is suspended frees its record on the first frame without it.
TEST(VsKindsB7B58CpuMain, Type8760EndsAfterTheSuspension) {
    // Both runs share one fixture, so the second starts from the record state the first left in
    // memory.
    guest_fixture f(&vs_module);
    f.stub(FREE);
    put_record(f, 16, 0, 2, 1);
    f.put8(k0::STORY_EVENT, 1);
    f.c.r[4] = CTL;
    f.run(vs::F_060BDF3C);
    EXPECT_EQ(f.get16(CTL + ctl::STATE), 48u);
    // The freeing must wait: the first run only records the end as state 48.
    EXPECT_TRUE(f.calls.empty());
    f.put8(k0::STORY_EVENT, 0);
    // r4 carries the argument and need not survive the first run, so it is loaded again.
    f.c.r[4] = CTL;
    f.run(vs::F_060BDF3C);
    EXPECT_EQ(f.get16(CTL + ctl::STATE), 49u);
    EXPECT_EQ(called(f), std::vector<uint32_t>{FREE});
    // The second run also clears the pads on its way to freeing the record.
    EXPECT_EQ(f.get16(ME + act::HELD), 0u);
}

}  // namespace
