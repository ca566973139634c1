// VS.BIN's fighter types 82E0 and 84A0 played by the computer: the controller tasks' end test and hold
// byte, their start states, the running state's target countdown, movement input, nearest opponent and
// move routine, and the freeing end states; type 84A0's push chain entered at each of its entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the computer controllers of 82E0 and 84A0 with the routines they call stubbed, then
// compares the recorded call order and the words left in memory. put_record lays out a control
// record at CTL and its fighter at A, while B only serves as an address for the stubbed searches
// to return. States drives one table through both copies, Starts covers the states that prepare
// the fighter, and Chain enters 84A0's routine part-way with a hand-built stack. Stubs have to be
// installed before the run, since the expected calls are read back from f.calls.
constexpr uint32_t CTL = GT_SCRATCH + 0x600, A = GT_SCRATCH, B = GT_SCRATCH + 0x200;
constexpr uint16_t K = 0x0F0F;  // the pad words before the run
const uint32_t RESET = vs::F_0606D6E8, CLEAR = vs::F_0606D70A, PICK = vs::F_0606FDEA, INPUT = vs::F_0606D806,
               NEAREST = vs::F_0606FB20, GUARD = vs::F_0606DCF0, FREE = k0::F_060093FA,
               RANDOM = k0::F_06012336;

// Per-copy addresses that let one table serve both types. With guard set, the move has to return
// so that GUARD can follow it; without it the move is the last thing the controller does.
struct copy {
    const char *name;
    uint32_t entry, move;
    bool guard, has_state1;
};
const copy COPIES[] = {
    {"82E0", vs::F_060B8764, vs::F_060B88C8, true, true},
    {"84A0", vs::F_060B934A, vs::F_060B944C, false, false},
};

// One run of the controller: the first fields are written into memory before it, the last three
// are checked after it. target and nearest are both stub results and expected values, because the
// controller has to store what the searches return.
struct ctl_case {
    const char *name;
    uint8_t hold;
    uint16_t actor_state, actor_run, state;
    int16_t retarget;
    uint32_t target, nearest;  // R0 of the random and nearest opponent searches
    uint16_t state_after;
    bool pads_cleared;
    std::vector<uint32_t> calls;  // GUARD / move are filled in per copy: 1 = the move, 2 = the guard
};

// Writes the record and the fighter around a recognisable filler. TARGET starts as 0x0600BEEF,
// which is nonzero, so a run that keeps its old target still counts as having one and still calls
// INPUT.
void put_record(guest_fixture &f, const ctl_case &k) {
    f.fill(CTL, CTL + 0x80, 0x33);
    f.put16(CTL + ctl::RUN, 1);
    f.put16(CTL + ctl::STATE, k.state);
    f.put32(CTL + ctl::ACTOR, A);
    f.put32(CTL + ctl::TARGET, 0x0600BEEF);
    f.put16(CTL + ctl::RETARGET, (uint16_t)k.retarget);
    f.put16(A + act::RUN, k.actor_run);
    f.put16(A + act::STATE, k.actor_state);
    f.put16(A + act::HELD, K);
    f.put16(A + act::PRESSED, K);
    f.put16(A + act::CHANGED, K);
    f.put32(A + act::VX, 0x11111);
    f.put32(A + act::VHEIGHT, 0x22222);
    f.put8(k0::STORY_EVENT, k.hold);
    f.c.r[4] = CTL;
}

TEST(VsKind82E0CpuControl, States) {
    // The rows pin the order of the tests. The end test acts even under hold, hold stops what
    // comes after it, and the pads are cleared only when neither applied. A fighter state of 2
    // with the record in 16 thus passes through 48 to 49 in a single run and leaves K in the pads.
    const ctl_case rows[] = {
        {"hold: nothing written", 1, 1, 4, 16, 0, B, B, 16, false, {}},
        {"hold, fighter ended: 48, then freed", 1, 2, 4, 16, 0, B, B, 49, false, {FREE}},
        {"fighter's run freed: 48, then freed", 0, 1, 0, 16, 0, B, B, 49, false, {FREE}},
        {"hold in state 49: nothing (the end test needs a state below 48)",
         1,
         3,
         4,
         49,
         0,
         B,
         B,
         49,
         false,
         {}},
        {"state 48: 49 and freed", 0, 1, 4, 48, 0, B, B, 49, true, {FREE}},
        {"state 49: freed", 0, 1, 4, 49, 0, B, B, 49, true, {FREE}},
        {"state 0, fighter not started: pads only", 0, 0, 4, 0, 7, B, B, 0, true, {}},
        {"state 17: pads only", 0, 1, 4, 17, 0, B, B, 17, true, {}},
        {"run: countdown out, new target, input, move",
         0,
         1,
         4,
         16,
         0,
         B,
         B,
         16,
         true,
         {PICK, RANDOM, INPUT, NEAREST, 1, 2}},
        {"run: countdown negative counts as out",
         0,
         1,
         4,
         16,
         -3,
         B,
         B,
         16,
         true,
         {PICK, RANDOM, INPUT, NEAREST, 1, 2}},
        {"run: countdown running, no new target", 0, 1, 4, 16, 5, B, B, 16, true, {INPUT, NEAREST, 1, 2}},
        {"run: no target, no movement input", 0, 1, 4, 16, 0, 0, B, 16, true, {PICK, RANDOM, NEAREST, 1, 2}},
        {"run: no nearest opponent, no move", 0, 1, 4, 16, 0, B, 0, 16, true, {PICK, RANDOM, INPUT, NEAREST}},
    };
    for (const copy &cp : COPIES)
        for (const ctl_case &k : rows) {
            SCOPED_TRACE(std::string(cp.name) + ": " + k.name);
            guest_fixture f(&vs_module);
            for (uint32_t a : {RESET, CLEAR, INPUT, GUARD, FREE, cp.move}) f.stub(a);
            f.stub_ret(PICK, k.target);
            f.stub_ret(NEAREST, k.nearest);
            // Wider than the countdown can hold, so the mask the controller applies shows up in
            // the stored value.
            f.stub_ret(RANDOM, 0xABCDE);
            put_record(f, k);
            f.run(cp.entry);
            // Turns the placeholders into this copy's addresses: {INPUT, NEAREST, 1, 2} becomes
            // four calls for 82E0 but three for 84A0, which drops the 2.
            std::vector<uint32_t> want;
            for (uint32_t a : k.calls)
                if (a == 1)
                    want.push_back(cp.move);
                else if (a == 2) {
                    if (cp.guard) want.push_back(GUARD);
                } else
                    want.push_back(a);
            std::vector<uint32_t> got;
            for (const call_rec &r : f.calls) got.push_back(r.addr);
            EXPECT_EQ(got, want);
            EXPECT_EQ(f.get16(CTL + ctl::STATE), k.state_after);
            // K is nonzero, so a cleared pad word and an untouched one cannot be confused.
            const uint32_t pad = k.pads_cleared ? 0 : K;
            EXPECT_EQ(f.get16(A + act::HELD), pad);
            EXPECT_EQ(f.get16(A + act::PRESSED), pad);
            EXPECT_EQ(f.get16(A + act::CHANGED), pad);
            for (const call_rec &r : f.calls) {
                if (r.addr == FREE || r.addr == INPUT || r.addr == cp.move || r.addr == GUARD) {
                    EXPECT_EQ(gt_hex(r.r[4]), gt_hex(CTL));
                }
                if (r.addr == PICK || r.addr == NEAREST) {
                    EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
                }
                // The free, the guard and 84A0's move are tail calls; 82E0's move returns to it.
                if (r.addr == FREE || r.addr == GUARD || (r.addr == cp.move && !cp.guard)) {
                    EXPECT_EQ(r.pr, SH2_SENTINEL_PR);
                }
                if (r.addr == cp.move && cp.guard) {
                    EXPECT_NE(r.pr, SH2_SENTINEL_PR);
                }
            }
            // True just for rows that went through the running state: the held row also stays in
            // 16 but is ruled out by its hold byte, and the ended rows by leaving 16 for 49.
            const bool ran = k.state == 16 && k.state_after == 16 && k.hold == 0;
            if (ran && k.retarget <= 0) {
                EXPECT_EQ(f.get32(CTL + ctl::TARGET), k.target);
                // 0xABCDE & 0x4FF is 0x4DE. The countdown is redrawn even when PICK returned 0,
                // and that 0 is stored as the target.
                EXPECT_EQ(f.get16(CTL + ctl::RETARGET), 0xABCDEu & 0x4FFu);
            } else if (ran) {
                EXPECT_EQ(f.get32(CTL + ctl::TARGET), 0x0600BEEFu);
                // With a retarget of 5 the word ends at 4 and the old target survives, since PICK
                // and RANDOM are not called.
                EXPECT_EQ(f.get16(CTL + ctl::RETARGET), (uint16_t)(k.retarget - 1));
            }
            // The search result is stored before it is tested, so a 0 from NEAREST also reaches
            // OPPONENT although no move follows.
            if (ran) {
                EXPECT_EQ(f.get32(CTL + ctl::OPPONENT), k.nearest);
            }
        }
}

// The start states: 82E0's 0 stands the fighter with its speeds zeroed, its 1 and 84A0's 0 clear the
// speeds through the engine and start action 12; 84A0 has no state 1.
TEST(VsKind82E0CpuControl, Starts) {
    struct start {
        const char *name;
        uint32_t entry;
        uint16_t state;
        std::vector<uint32_t> calls;
        uint8_t action;
        // Where CLEAR is called the speeds keep their put_record values, because the stub writes
        // nothing; only 82E0's state 0 zeroes them itself.
        uint32_t vx, vy;
        uint16_t state_after;
    };
    const start rows[] = {
        {"82E0 state 0", vs::F_060B8764, 0, {RESET}, 16, 0, 0, 16},
        {"82E0 state 1", vs::F_060B8764, 1, {RESET, CLEAR}, 12, 0x11111, 0x22222, 16},
        {"84A0 state 0", vs::F_060B934A, 0, {RESET, CLEAR}, 12, 0x11111, 0x22222, 16},
        {"84A0 state 1: pads only", vs::F_060B934A, 1, {}, 0x77, 0x11111, 0x22222, 1},
    };
    for (const start &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(RESET);
        f.stub(CLEAR);
        // Hold 0 and a fighter in state 1 let the run reach the start state. The countdown begins
        // at 9 so that its reset to 0 can be told from no write at all.
        put_record(f, {"", 0, 1, 4, k.state, 9, 0, 0, 0, true, {}});
        f.put8(A + act::ACTION, 0x77);
        f.put8(A + act::MOTION, 0x77);
        f.run(k.entry);
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) {
            got.push_back(r.addr);
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        }
        EXPECT_EQ(got, k.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), k.action);
        // An empty call list marks the row that starts nothing, so the 0x77 marker must survive
        // there; the starting rows all set MOTION to 2.
        EXPECT_EQ(f.get8(A + act::MOTION), k.calls.empty() ? 0x77u : 2u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(k.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(k.vy));
        EXPECT_EQ(f.get16(CTL + ctl::STATE), k.state_after);
        EXPECT_EQ(f.get16(CTL + ctl::RETARGET), k.calls.empty() ? 9u : 0u);
        EXPECT_EQ(f.get16(A + act::HELD), 0u);
    }
}

// Type 84A0's chain: each later entry finds the earlier pushes on the stack and the record in R14, and
// the ending state comes from R5 (set only by the first entry).
TEST(VsKind82E0CpuControl, Chain) {
    // pushed counts the registers the skipped instructions would have saved: 1 for R14, 2 for R14
    // and then R13.
    struct chain {
        const char *name;
        uint32_t entry;
        int pushed;
        uint32_t r5;
        uint16_t state_after;
    };
    const chain rows[] = {
        {"060B934A sets 48", vs::F_060B934A, 0, 0x99, 49},
        {"060B934C with R5 = 48", vs::F_060B934C, 0, 48, 49},
        {"060B934C with R5 = 40: ends at 40", vs::F_060B934C, 0, 40, 40},
        {"060B9350 (R14 pushed)", vs::F_060B9350, 1, 48, 49},
        {"060B9352 (R14, R13 pushed)", vs::F_060B9352, 2, 48, 49},
    };
    for (const chain &k : rows) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&vs_module);
        f.stub(FREE);
        // A fighter state of 2 makes the end test fire, which is the path that stores R5 as the
        // record's state. 48 is then handled in the same run and becomes 49, while the first entry
        // replaces the 0x99 passed in.
        put_record(f, {"", 0, 2, 4, 16, 0, 0, 0, 0, false, {}});
        f.c.r[5] = k.r5;
        const uint32_t r14 = f.c.r[14], r13 = f.c.r[13];
        if (k.pushed >= 1) {
            f.push_arg(r14);
            f.c.r[14] = CTL;
            // A junk R4 proves that the later entries take the record from R14 alone.
            f.c.r[4] = 0x0600DEAD;
        }
        // R13 goes on after R14, since the routine's exit pops them in the reverse order; swapping
        // the pushes would hand each register the other's value.
        if (k.pushed >= 2) f.push_arg(r13);
        f.run_raw(k.entry);
        EXPECT_EQ(f.c.r[14], r14);
        EXPECT_EQ(f.c.r[13], r13);
        // The stack is back at its top only if the exit popped exactly what the test and the
        // entered code pushed between them.
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.get16(CTL + ctl::STATE), k.state_after);
        // 40 is not handled by the switch: the record stays.
        ASSERT_EQ(f.calls.size(), k.state_after == 49 ? 1u : 0u);
        if (!f.calls.empty()) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(CTL));
        }
    }
}

}  // namespace
