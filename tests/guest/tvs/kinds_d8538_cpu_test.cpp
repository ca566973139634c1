// The computer players of the fighter kinds of records 060D8538 and 060D8BB8 at TVS.BIN's addresses:
// the control tasks' states (the end in one frame, the pause, the retarget mask 0x4FF, the guard step
// after the first kind's decision, the second kind's decision by a jump) and rows of both decisions
// (the depth limit, the jump rule, the ground bands, the air rules, the turn).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// The three scratch records lie 0x400 apart. O and P are filled for 0x1C0 bytes each, so neither
// fill reaches the control record at CTL between them.
constexpr uint32_t O = GT_SCRATCH, CTL = GT_SCRATCH + 0x400, P = GT_SCRATCH + 0x800;
constexpr uint32_t A_CONTROL = 0x060CD112, A_DECIDE = 0x060CD226, B_CONTROL = 0x060CD8F8,
                   B_DECIDE = 0x060CDA02;
constexpr uint32_t RESTART = 0x0606DAC0, PICK = 0x060701C2, STEER = 0x0606DBDE, NEAREST = 0x0606FEF8,
                   GUARD = 0x0606E0C8, FREE = 0x060093FA, RANDOM = 0x06012336, CHANCE = 0x06070428,
                   TURN = 0x060703CE, ABS = 0x0601BBBC;
constexpr uint32_t PAUSE = 0x0601DD73;
// Two filler bytes of 0x5A read as one halfword. A pad field that still holds this after a run was
// never written, which a plain zero could not show.
constexpr uint16_t PADS = 0x5A5A;

// Keeps the call order. With randoms false the draws are dropped, because the decision rows count
// those separately and compare just the remaining calls.
std::vector<uint32_t> addrs(const guest_fixture &f, bool randoms = true) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls)
        if (randoms || c.addr != RANDOM) v.push_back(c.addr);
    return v;
}

// Overwrites r0 to r7, which a SuperH callee is free to change. Guest code that wrongly keeps a
// value in one of them across a stubbed call then works on junk and fails the row.
void spend(sh2_ctx &c) {
    for (int r = 0; r <= 7; ++r) c.r[r] = 0x0600DE00u + (uint32_t)r;
}

TEST(TvsKindsD8538Cpu, ControlStates) {
    constexpr uint32_t DECIDE = 1;  // stands for the kind's decision in the rows
    const struct {
        const char *name;
        uint32_t entry, decide;
        bool guard;
    } kinds[] = {{"8538", A_CONTROL, A_DECIDE, true}, {"8BB8", B_CONTROL, B_DECIDE, false}};
    for (const auto &k : kinds) {
        const struct {
            const char *name;
            uint16_t state;
            int16_t timer;
            // In the rows, a run value of 0 or an object state of 2 ends the task. Object state 0
            // makes control state 0 wait, and object state 1 lets it go on to 16.
            uint16_t obj_run, obj_state;
            uint8_t pause;
            uint32_t target, nearest;  // target: the one found when the timer is out, else the one held
            std::vector<uint32_t> calls;
            uint16_t state_after;
            int16_t timer_after;
            bool cleared, stands;
        } rows[] = {
            {"0 waits for the object", 0, 9, 4, 0, 0, 0, P, {}, 0, 9, true, false},
            {"0 stands the object", 0, 9, 4, 1, 0, 0, P, {RESTART}, 16, 0, true, true},
            {"16, timer out: a target",
             16,
             0,
             4,
             1,
             0,
             P,
             P,
             {PICK, RANDOM, STEER, NEAREST, DECIDE},
             16,
             0x4FF,
             true,
             false},
            {"16, timer -3, none found",
             16,
             -3,
             4,
             1,
             0,
             0,
             P,
             {PICK, RANDOM, NEAREST, DECIDE},
             16,
             0x4FF,
             true,
             false},
            {"16, timer 3, no target", 16, 3, 4, 1, 0, 0, P, {NEAREST, DECIDE}, 16, 2, true, false},
            {"16, no nearest: no decision", 16, 3, 4, 1, 0, P, 0, {STEER, NEAREST}, 16, 2, true, false},
            {"paused: nothing, pads kept", 16, 0, 4, 1, 1, 0, P, {}, 16, 0, false, false},
            {"object ended while paused: freed", 16, 0, 0, 1, 1, 0, P, {FREE}, 49, 0, false, false},
            {"object state 2: freed", 0, 0, 4, 2, 0, 0, P, {FREE}, 49, 0, false, false},
            {"48: freed, pads cleared", 48, 0, 4, 1, 0, 0, P, {FREE}, 49, 0, true, false},
            {"17: pads only", 17, 0, 4, 1, 0, 0, P, {}, 17, 0, true, false},
        };
        for (const auto &r : rows) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << r.name);
            guest_fixture f(&tvs_module);
            for (uint32_t a : {RESTART, STEER, k.decide, GUARD, FREE}) f.stub(a, spend);
            f.stub_ret(PICK, r.target);
            // With all bits set, the new timer equals the mask itself, so a missing or extra mask
            // bit shows up as a value other than 0x4FF.
            f.stub_ret(RANDOM, 0xFFFFFFFFu);
            f.stub(NEAREST, [&r](sh2_ctx &c) { c.r[0] = r.nearest; });
            // The fill must come before the single fields are set, or it would wipe them.
            f.fill(O, O + 0x1C0, 0x5A);
            f.put16(O + act::RUN, r.obj_run);
            f.put16(O + act::STATE, r.obj_state);
            f.put16(CTL + ctl::STATE, r.state);
            f.put16(CTL + ctl::RETARGET, (uint16_t)r.timer);
            f.put32(CTL + ctl::ACTOR, O);
            // When the timer is out, the held target is a junk value that must be replaced by what
            // PICK returns, even when that is 0. With timer 3 the held target stays and PICK is
            // not called.
            f.put32(CTL + ctl::TARGET, r.timer > 0 ? r.target : 0x11111111u);
            f.put8(PAUSE, r.pause);
            f.c.r[4] = CTL;
            f.run(k.entry);
            std::vector<uint32_t> want;
            for (uint32_t a : r.calls) {
                want.push_back(a == DECIDE ? k.decide : a);
                // Just the first kind goes on to GUARD, and it does so straight after its
                // decision.
                if (a == DECIDE && k.guard) want.push_back(GUARD);
            }
            EXPECT_EQ(addrs(f), want);
            for (const call_rec &c : f.calls) {
                if (c.addr == RANDOM) continue;
                // These routines take the control record in r4. The others checked here (RESTART,
                // PICK and NEAREST) take the object.
                const bool by_record =
                    c.addr == STEER || c.addr == GUARD || c.addr == FREE || c.addr == k.decide;
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(by_record ? CTL : O)) << gt_hex(c.addr);
                // A routine reached by a jump returns straight to the task's caller, so PR must
                // still be the sentinel and the stack fully unwound. The first kind calls its
                // decision and jumps to GUARD; the second jumps to the decision itself.
                const bool jump = c.addr == GUARD || c.addr == FREE || (c.addr == k.decide && !k.guard);
                if (jump) {
                    EXPECT_EQ(c.pr, SH2_SENTINEL_PR) << gt_hex(c.addr);
                    EXPECT_EQ(c.r[15], GT_STACK_TOP) << gt_hex(c.addr);
                } else {
                    // For a real call the return address must lie in the control body, between its
                    // entry and the decision that follows it in memory.
                    EXPECT_GT(c.pr, k.entry) << gt_hex(c.addr);
                    EXPECT_LT(c.pr, k.decide) << gt_hex(c.addr);
                }
            }
            EXPECT_EQ(f.get16(CTL + ctl::STATE), r.state_after);
            // Timer, opponent and target are compared just for rows that start and stay in 16
            // unpaused. The row going from 0 to 16 is left out, so its timer_after of 0 is not
            // tested.
            if (r.state == 16 && r.state_after == 16 && !r.pause) {
                EXPECT_EQ((int16_t)f.get16(CTL + ctl::RETARGET), r.timer_after);
                EXPECT_EQ(gt_hex(f.get32(CTL + ctl::OPPONENT)), gt_hex(r.nearest));
                EXPECT_EQ(gt_hex(f.get32(CTL + ctl::TARGET)), gt_hex(r.target));
            }
            for (uint32_t off : {act::HELD, act::PRESSED, act::CHANGED})
                EXPECT_EQ(f.get16(O + off), r.cleared ? 0u : PADS) << off;
            // Only the step from 0 to 16 writes action 16 and motion 2. In the other rows both
            // bytes must keep the filler.
            EXPECT_EQ(f.get8(O + act::ACTION), r.stands ? 16u : 0x5Au);
            EXPECT_EQ(f.get8(O + act::MOTION), r.stands ? 2u : 0x5Au);
        }
    }
}

// ---- The decisions

constexpr uint32_t X0 = 0x01000000, FLOOR0 = 0x00C00000;
constexpr int32_t U = 0x10000;  // 1.0

// One placement of O and its opponent N (the record at P), with the pad values expected from it.
// Distances are 16.16 fixed point, so 16 * U + 1 is 1/65536 past 16.0.
struct dec_case {
    const char *name;
    int32_t dx, dz;      // N's x and z less O's
    int32_t o_up, n_up;  // heights above the common ground
    bool chance;
    std::vector<uint32_t> randoms;
    int held, pressed;  // -1: not written
    bool turn;
};

void run_decision(uint32_t entry, const dec_case &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&tvs_module);
    // Both results have bit 8 set and differ in the lowest bit alone. Code that tested the whole
    // register would take the failing 0x100 for a pass.
    f.stub_ret(CHANCE, r.chance ? 0x101u : 0x100u);
    // The subtraction is unsigned, so even the most negative input is negated without signed
    // overflow.
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(TURN, spend);
    size_t next = 0;
    // Draws are handed out in the row's order; once the list is used up, the stub returns 0xBAD.
    f.stub(RANDOM, [&](sh2_ctx &c) { c.r[0] = next < r.randoms.size() ? r.randoms[next++] : 0xBAD; });
    f.fill(O, O + 0x1C0, 0x5A);
    f.fill(P, P + 0x1C0, 0x5A);
    f.put32(O + act::X, X0);
    // A negative offset works through unsigned wraparound: -90.0 gives 0x01000000 - 0x005A0000 =
    // 0x00A60000.
    f.put32(P + act::X, X0 + (uint32_t)r.dx);
    f.put32(O + act::DEPTH, 0x00200000);
    f.put32(P + act::DEPTH, 0x00200000 + (uint32_t)r.dz);
    f.put32(O + act::FLOOR, FLOOR0);
    f.put32(P + act::FLOOR, FLOOR0);
    // Height values shrink as an object rises, so the offset is subtracted: 30.0 up gives
    // 0x00C00000 - 0x001E0000 = 0x00A20000.
    f.put32(O + act::HEIGHT, FLOOR0 - (uint32_t)r.o_up);
    f.put32(P + act::HEIGHT, FLOOR0 - (uint32_t)r.n_up);
    f.put32(CTL + ctl::ACTOR, O);
    f.put32(CTL + ctl::OPPONENT, P);
    f.c.r[4] = CTL;
    f.run(entry);
    // Fails when the decision drew fewer values than the row lists, for example when it left
    // before a rule that needs one.
    EXPECT_EQ(next, r.randoms.size()) << "random draws";
    // The chance test comes first and, if it fails, nothing else is called. After a pass, three
    // absolute values are taken even when no rule then matches, and the turn comes last.
    std::vector<uint32_t> want{CHANCE};
    if (r.chance) want.insert(want.end(), {ABS, ABS, ABS});
    if (r.turn) want.push_back(TURN);
    EXPECT_EQ(addrs(f, false), want);
    for (const call_rec &c : f.calls) {
        if (c.addr == CHANCE) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(O));
        }
        if (c.addr == TURN) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(O));
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(P));
        }
        if (c.addr != RANDOM) {
            // All the calls here, the turn included, must return into the decision's own code,
            // within 0x240 bytes of its entry; none may be a jump.
            EXPECT_GT(c.pr, entry);
            EXPECT_LT(c.pr, entry + 0x240);
        }
    }
    // A row value of 0 means the field was written as zero, while -1 means the filler must remain.
    EXPECT_EQ(f.get16(O + act::HELD), r.held < 0 ? PADS : (uint32_t)r.held);
    EXPECT_EQ(f.get16(O + act::PRESSED), r.pressed < 0 ? PADS : (uint32_t)r.pressed);
}

// The depth pair shows an inclusive limit: 16.0 passes and one unit more stops before any draw. At
// 150.0 a draw of 0x10 gives the jump, with held 0x90, pressed untouched and no turn. At -150.0 a
// draw of 1 misses it, so a second draw follows, and nothing is written.
TEST(TvsKindsD8538Cpu, DecisionOfRecord8538) {
    const dec_case rows[] = {
        {"the chance test fails", 10 * U, 0, 0, 0, false, {}, -1, -1, false},
        {"az 16.0 passes", 40 * U, 16 * U, 0, 0, true, {0}, 0x20, 0x0001, true},
        {"az 16.0 and a unit does not", 40 * U, 16 * U + 1, 0, 0, true, {}, -1, -1, false},
        {"A2: odd draw within 96.0", -90 * U, 0, 0, 0, true, {1}, 0, 0x0004, true},
        {"A1: the jump toward N on +x", 150 * U, 0, 0, 0, true, {0x10}, 0x90, -1, false},
        {"A1 missed: A2's draw, nothing within reach", -150 * U, 0, 0, 0, true, {1, 0}, -1, -1, false},
        {"B1: N in the air, close", 40 * U, 0, 0, 90 * U, true, {}, 0, 0x0004, true},
        {"C2: O above N within 64.0", 50 * U, 0, 30 * U, 0, true, {}, 0, 0x0004, true},
        {"C3: O above N", 90 * U, 0, 95 * U, 0, true, {}, 0x20, 0x0004, true},
        {"D: both in the air, O lower", 90 * U, 0, 10 * U, 90 * U, true, {}, 0x20, 0x0004, true},
    };
    for (const auto &r : rows) run_decision(A_DECIDE, r);
}

// Rows sit close to the band edges. At 96.0 exactly neither the near rules nor the jump apply, at
// -100.0 one draw is taken, and at 128.0 none is. In row D the heights 10.0 and 74.0 differ by
// exactly 64.0, which is already outside. Held has 0x40 toward -x and 0x80 toward +x, and the jump
// adds 0x10, giving 0x50.
TEST(TvsKindsD8538Cpu, DecisionOfRecord8BB8) {
    const dec_case rows[] = {
        {"the chance test fails", 10 * U, 0, 0, 0, false, {}, -1, -1, false},
        {"az 16.0 and a unit does not", 10 * U, 16 * U + 1, 0, 0, true, {}, -1, -1, false},
        {"A2a within 32.0", 31 * U, 0, 0, 0, true, {}, 0, 0x0001, true},
        {"A2c toward N on -x", -79 * U, 0, 0, 0, true, {}, 0x40, 0x0001, true},
        {"A2d toward N on +x", 95 * U, 16 * U, 0, 0, true, {}, 0x80, 0x0004, true},
        {"96.0 exactly: no draw, no rule", 96 * U, 0, 0, 0, true, {}, -1, -1, false},
        {"A1: the jump toward N on -x", -100 * U, 0, 0, 0, true, {0x20}, 0x50, -1, false},
        {"128.0: straight on at B, no draw", 128 * U, 0, 0, 0, true, {}, -1, -1, false},
        {"B: N in the air within 64.0/48.0", 63 * U, 0, 0, 47 * U, true, {}, 0, 0x0004, true},
        {"C: N lower within 80.0", 70 * U, 0, 60 * U, 0, true, {}, 0, 0x0001, true},
        {"D: both in the air, ay 64.0 is out", 50 * U, 0, 10 * U, 74 * U, true, {}, -1, -1, false},
    };
    for (const auto &r : rows) run_decision(B_DECIDE, r);
}

}  // namespace
