// Kind B's computer control (the gone test before the hold, the clears, the start in action 16 or 12, the
// fight, the ending) and its attack decision (the skill roll, the depth bound, the four blocks of rules).
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

// Runs two routines of the st211 module on hand-built guest records and checks the memory they
// leave and the calls they make. The control task at TASK takes the control record C in R4,
// follows it to the actor A, and frees C, waits, starts the fight or runs one frame of it. In a
// fight frame it stores a target and an opponent and, given an opponent, goes on to DECIDE. DECIDE
// compares A with O and answers through A's held and pressed words. The task's cases stub its
// callees, and DECIDE is tested separately, from its head and from two entries inside it.
constexpr uint32_t C = 0x060C3800u, A = 0x060C1000u, O = 0x060C1400u;
constexpr uint32_t TASK = 0x0609EEFCu, DECIDE = st211::F_0609F060;

// Adds 0 or 1 per recorded call, so a routine reached twice gives 2 and one not reached gives 0;
// the tests use it to prove absence as well as presence.
size_t count(const guest_fixture &f, uint32_t addr) {
    size_t n = 0;
    for (const call_rec &c : f.calls) n += c.addr == addr;
    return n;
}

// The decision's world: the record with A and O, A dx from O on X, the heights over floors at 8.0, A's
// depth dz, the pad words 0xFFFF (unwritten); the absolute value, the skill roll passed and the turn
// fix as stubs.
void decision_world(guest_fixture &f, int32_t dx, int32_t a_h, int32_t o_h, int32_t dz) {
    // Negating as unsigned keeps the stub defined for the whole range: 0x80000000 comes back as
    // itself, where a signed negation would overflow. A dx of -0x480000 gives 0x480000.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    // Returning 1 counts as a passed roll; the end of the Decision test returns 0x100 instead to
    // make it fail.
    f.stub_ret(game::F_0606EF58, 1);
    f.stub(game::F_0606EEFE);
    f.fill(C, C + 36, 0);
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    f.put32(C + ctl::ACTOR, A);
    f.put32(C + ctl::OPPONENT, O);
    // A negative dx puts A at the lower X: -0x480000 gives 0xB80000 against O's 0x1000000, and the
    // expected direction bit is then 0x80 in place of 0x40.
    f.put32(A + act::X, (uint32_t)(0x1000000 + dx));
    f.put32(O + act::X, 0x1000000);
    f.put32(A + act::FLOOR, 0x800000);
    f.put32(O + act::FLOOR, 0x800000);
    // Heights fall as an actor rises: a height equal to the floor's 0x800000 is standing, and
    // 0x700000 is in the air.
    f.put32(A + act::HEIGHT, (uint32_t)a_h);
    f.put32(O + act::HEIGHT, (uint32_t)o_h);
    // O's depth stays 0 from the fill above, so dz is the whole depth distance between the two.
    f.put32(A + act::DEPTH, (uint32_t)dz);
    // The mark cannot be zero, because zero is a real answer: at dx 0x100000 with coin 1 the
    // decision writes held 0 and pressed 1.
    f.put16(A + act::HELD, 0xFFFF);
    f.put16(A + act::PRESSED, 0xFFFF);
}

TEST(St211KindBControl, States) {
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t hold;
        uint16_t state_after;
        uint8_t action_after;
        bool cleared, freed;
    };
    // The two held rows fix the order of the first tests. With the hold set, a live actor leaves
    // state 0 and the pad words alone, yet an actor in state 2 still has its control freed and the
    // state set to 49. State 48 comes after the clears, so that row expects both the cleared pads
    // and the free.
    const row rows[] = {
        {"0, the actor not started: waits", 0, 0, 4, 0, 0, 0x55, true, false},
        {"0: action 16, fighting", 0, 1, 4, 0, 16, 16, true, false},
        {"1: the entrance action 12, fighting", 1, 1, 4, 0, 16, 12, true, false},
        {"1, the actor not started: waits", 1, 0, 4, 0, 1, 0x55, true, false},
        {"held: nothing at all", 0, 1, 4, 1, 0, 0x55, false, false},
        {"the actor removed: freed at once, even held", 16, 2, 4, 1, 49, 0x55, false, true},
        {"the actor freed: freed", 1, 1, 0, 0, 49, 0x55, false, true},
        {"48: freed", 48, 1, 4, 0, 49, 0x55, true, true},
        {"another state: the clears only", 20, 1, 4, 0, 20, 0x55, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        // The stubs overwrite R4 as a real callee may, so the task has to load it again before its
        // next call; a stale argument would show up as 0xDEAD in the R4 check below.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.fill(C, C + 36, 0);
        // Filling with 0x55 makes an untouched field recognisable: an action still at 0x55 was not
        // started, and a pad word still at 0x5555 was not cleared.
        f.fill(A, A + 440, 0x55);
        f.put32(C + ctl::ACTOR, A);
        f.put16(C + ctl::STATE, w.state);
        // A nonzero countdown, so that the reset expected on a start can be seen.
        f.put16(C + ctl::RETARGET, 9);
        f.put16(A + act::STATE, w.actor_state);
        f.put16(A + act::RUN, w.run);
        f.put8(k0::STORY_EVENT, w.hold);
        f.c.r[4] = C;
        f.run(TASK);
        EXPECT_EQ(f.get16(C + ctl::STATE), w.state_after);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action_after);
        EXPECT_EQ(f.get16(A + act::HELD), w.cleared ? 0u : 0x5555u);
        EXPECT_EQ(f.get16(A + act::CHANGED), w.cleared ? 0u : 0x5555u);
        EXPECT_EQ(count(f, k0::F_060093FA), w.freed ? 1u : 0u);
        EXPECT_EQ(count(f, game::F_0606C5F0), w.action_after != 0x55 ? 1u : 0u);
        // The free must get the control record, while the other callees work on the actor.
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(r.addr == k0::F_060093FA ? C : A));
        // The stubs clear no memory, so the zero speed and motion mode 2 must be written by the
        // task itself; action 12 calls F_0606C612 for its clearing instead.
        if (w.action_after == 16) {
            EXPECT_EQ(f.get32(A + act::VX), 0u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(count(f, game::F_0606C612), 0u);
        }
        if (w.action_after == 12) {
            EXPECT_EQ(count(f, game::F_0606C612), 1u);
        }
        // A start leaves the countdown at 0, which makes the next fight frame choose a target at
        // once, as the first row of the Fight test shows.
        if (w.action_after != 0x55) {
            EXPECT_EQ(f.get16(C + ctl::RETARGET), 0u);
        }
    }
}

TEST(St211KindBControl, Fight) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t target, nearest;
        int16_t timer_after;
        bool moves, decides;
    };
    // The mask 0x4FF keeps bits 0 to 7 and bit 10, so 0x1234 loses 0x1000 and 0x200 and leaves
    // 0x34. The fresh value is not counted down in the same frame: 0x34 is expected, not 0x33.
    // Movement depends on the target and the decision on the opponent, so the last two rows remove
    // one while the other still works.
    const row rows[] = {
        {"the countdown out: a new target, 0x1234 & 0x4FF", 0, 0x060C2000, O, 0x0034, true, true},
        {"counting down", 5, 0x060C2000, O, 4, true, true},
        {"no target: no movement", 0, 0, O, 0x0034, false, true},
        {"no opponent: no decision, no guard", 3, 0x060C2000, 0, 2, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        for (uint32_t a : {game::F_0606C70E, game::F_0606CBF8, DECIDE})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.stub_ret(game::F_0606ECF2, w.target);
        f.stub_ret(game::F_0606EA28, w.nearest);
        f.stub_ret(k0::F_06012336, 0x1234);
        f.fill(C, C + 36, 0);
        f.fill(A, A + 440, 0);
        f.put32(C + ctl::ACTOR, A);
        // With the countdown out, the record holds a stale nonzero target. In the row whose search
        // returns 0, movement is skipped only if that result has replaced 0x77 before the test.
        f.put32(C + ctl::TARGET, w.timer > 0 ? w.target : 0x77);
        f.put16(C + ctl::STATE, 16);
        f.put16(C + ctl::RETARGET, (uint16_t)w.timer);
        f.put16(A + act::STATE, 1);
        f.put16(A + act::RUN, 4);
        f.c.r[4] = C;
        f.run(TASK);
        EXPECT_EQ((int16_t)f.get16(C + ctl::RETARGET), w.timer_after);
        EXPECT_EQ(count(f, game::F_0606C70E), w.moves ? 1u : 0u);
        EXPECT_EQ(count(f, DECIDE), w.decides ? 1u : 0u);
        EXPECT_EQ(count(f, game::F_0606CBF8), w.decides ? 1u : 0u);
        // The search result is stored even when it is 0, so an old opponent does not stay in the
        // record.
        EXPECT_EQ(gt_hex(f.get32(C + ctl::OPPONENT)), gt_hex(w.nearest));
        if (w.decides) {
            // PR still holds the caller's return address, which means the task left by a jump and
            // the guard reaction returns straight to the task's caller.
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the guard reaction last";
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(C));
        }
    }
}

TEST(St211KindBControl, Decision) {
    constexpr int32_t M = 0x10000;
    constexpr uint32_t NONE = 0xFFFF;
    struct row {
        const char *name;
        int32_t dx, a_h, o_h, dz;  // A at X 0x1000000 + dx (O at 0x1000000), heights (floors 0x800000)
        std::vector<uint32_t> draws;
        uint32_t held, pressed;  // NONE: not written
        bool fix;
    };
    const int32_t F = 0x800000;
    // In the floor rows the distance picks the answer and the coin picks the column: at dx
    // 0x280000 coin 1 gives (0, 4) and coin 0 gives (0x60, 1), that is 0x40 | 0x20. At 0x900000 a
    // draw for the jump-in comes first, so a miss needs a second draw for the coin. Rows with an
    // actor in the air make no draw. The row at dy 0x600000 and dx 0x400000 sits on the limits and
    // must give nothing, and a depth of 0x100001 ends the decision before any draw.
    const row rows[] = {
        {"far: the jump-in", 0x900000, F, F, 0, {0x10}, 0x0050, NONE, false},
        {"the jump-in missed, then too far", 0x900000, F, F, 0, {1, 0}, NONE, NONE, false},
        {"coin 1, very near: (0, 1)", 0x100000, F, F, 0, {1}, 0, 1, true},
        {"coin 1, near: (0, 4)", 0x280000, F, F, 0, {1}, 0, 4, true},
        {"coin 1: (dir, 1)", 0x380000, F, F, 0, {1}, 0x40, 1, true},
        {"coin 1: (dir, 4), O to the right", -0x480000, F, F, 0, {1}, 0x80, 4, true},
        {"coin 0, very near: (0x20, 1)", 0x100000, F, F, 0, {0}, 0x20, 1, true},
        {"coin 0: (dir | 0x20, 1)", 0x280000, F, F, 0, {0}, 0x60, 1, true},
        {"coin 0: (0x20, 4)", 0x380000, F, F, 0, {0}, 0x20, 4, true},
        {"coin 0: (dir | 0x20, 4)", 0x480000, F, F, 0, {0}, 0x60, 4, true},
        {"O in the air, near: (dir | 0x20, 1)", 0x100000, F, F - 0x100000, 0, {}, 0x60, 1, true},
        {"O in the air: (0, 4)", 0x300000, F, F - 0x700000, 0, {}, 0, 4, true},
        {"O high in the air: (0x20, 4)", 0x500000, F, F - 0x700000, 0, {}, 0x20, 4, true},
        {"O in the air, dy exactly 6.0, dx 4.0: nothing",
         0x400000,
         F,
         F - 0x600000,
         0,
         {},
         NONE,
         NONE,
         false},
        {"A higher, near: (0x20, 1)", 0x200000, F - 0x400000, F - 0x100000, 0, {}, 0x20, 1, true},
        {"both up, O higher: (0, 4)", 0x500000, F - 0x100000, F - 0x600000, 0, {}, 0, 4, true},
        {"too deep: nothing", 0x100000, F, F, 0x100001, {}, NONE, NONE, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        std::deque<uint32_t> draws(w.draws.begin(), w.draws.end());
        // The stub hands out the scripted values in order. One draw too many is reported and
        // answered with 0, since calling front() on an empty deque is undefined; one too few is
        // caught after the run.
        f.stub(k0::F_06012336, [&draws](sh2_ctx &c) {
            EXPECT_FALSE(draws.empty()) << "a draw not scripted";
            c.r[0] = draws.empty() ? 0 : draws.front();
            if (!draws.empty()) draws.pop_front();
        });
        decision_world(f, w.dx, w.a_h, w.o_h, w.dz);
        f.c.r[4] = C;
        f.run(DECIDE);
        EXPECT_TRUE(draws.empty()) << "every scripted draw made";
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(w.pressed));
        EXPECT_EQ(count(f, game::F_0606EEFE), w.fix ? 1u : 0u);
        if (w.fix) {
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(O));
        }
    }
    (void)M;
    // A failed skill roll writes nothing and measures nothing.
    guest_fixture f{&st211_module};
    // 0x100 is nonzero but its low byte is zero, and it must count as a failure, so testing the
    // whole register for nonzero would break this case.
    f.stub_ret(game::F_0606EF58, 0x100);
    f.fill(C, C + 36, 0);
    f.put32(C + ctl::ACTOR, A);
    f.put32(C + ctl::OPPONENT, O);
    f.put16(A + act::HELD, NONE);
    f.c.r[4] = C;
    f.run(DECIDE);
    // The single call is the roll itself; not even the absolute value routine is reached.
    EXPECT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.get16(A + act::HELD), NONE);
}

// 0609F224 and 0609F282, inside the decision at its rule blocks 2 and 3 (R14 = A, R13 = O, R12 = dx, R10
// = dy, R8 = 1, R9 = 4, R11 = the turn fix, R4 = 0x600000; the frame and the locals dir OR 0x20 and dir):
// each gives what the decision from its head gives where block 1 has not pressed, without a call but
// the turn fix's.
TEST(St211KindBControl, DecisionFromItsRuleBlocks) {
    constexpr int32_t F = 0x800000;
    struct row {
        const char *name;
        int32_t dx, a_h, o_h;
    };
    const row rows[] = {
        {"O in the air, near", 0x100000, F, F - 0x100000},
        {"O in the air", 0x300000, F, F - 0x700000},
        {"O high in the air", 0x500000, F, F - 0x700000},
        {"O in the air, dy exactly 6.0, dx 4.0: nothing", 0x400000, F, F - 0x600000},
        {"A higher, near", 0x200000, F - 0x400000, F - 0x100000},
        {"both up, O higher", -0x500000, F - 0x100000, F - 0x600000},
        {"both on the floor, too far for block 1", 0x700000, F, F},
    };
    auto world = [](guest_fixture &f, const row &w) {
        decision_world(f, w.dx, w.a_h, w.o_h, 0);
        f.random_script({});
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture h{&st211_module};
        world(h, w);
        // With both on the floor the run from the head tosses the coin before its distance bands
        // reject 0x700000, so one value must be scripted. The inner entries start past that point
        // and keep the empty script.
        if (w.a_h == F && w.o_h == F) h.random_script({1});  // block 1's coin, past its bands
        h.c.r[4] = C;
        h.run(DECIDE);
        const size_t fixes = count(h, game::F_0606EEFE);
        const uint32_t dir = w.dx < 0 ? 0x80u : 0x40u;
        for (const uint32_t entry : {0x0609F224u, 0x0609F282u}) {
            SCOPED_TRACE(entry);
            guest_fixture f{&st211_module};
            world(f, w);
            // Rebuilds the frame the code expects to unwind. R14 down to R8 go first, then PR,
            // then the two locals, so dir | 0x20 ends up on top. The registers must be pushed
            // before they are loaded below, because their starting values are what the end of the
            // test compares.
            for (int n = 14; n >= 8; --n) f.push_arg(f.c.r[n]);
            f.push_arg(SH2_SENTINEL_PR);
            f.push_arg(dir);
            f.push_arg(dir | 0x20u);
            f.c.r[14] = A, f.c.r[13] = O, f.c.r[8] = 1, f.c.r[9] = 4, f.c.r[11] = game::F_0606EEFE;
            // The head would have worked out these distances, so they are passed ready-made: the
            // row with both up gives 0x500000 for dx and 0x700000 - 0x200000 = 0x500000 for dy.
            f.c.r[12] = (uint32_t)(w.dx < 0 ? -w.dx : w.dx);
            f.c.r[10] = (uint32_t)(w.a_h > w.o_h ? w.a_h - w.o_h : w.o_h - w.a_h);
            f.c.r[4] = 0x600000;
            EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(h.get16(A + act::HELD)));
            EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(h.get16(A + act::PRESSED)));
            EXPECT_EQ(f.calls.size(), fixes) << "the turn fix alone";
            EXPECT_EQ(count(f, game::F_0606EEFE), fixes);
            // Stack pointer and R8 to R14 must be back at their starting values, which shows that
            // the frame was removed in full and in the right order.
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
            for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(GT_CANARY + n)) << n;
        }
    }
}

}  // namespace
