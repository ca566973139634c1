// The character's computer control: the task's states and entries inside, and the attack decision's
// rules by the floors, the distances and the draws.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Three separate blocks hold the control record, its actor and the opponent. DECIDE is stubbed in
// the two task tests and run for real in Decision.
constexpr uint32_t R = 0x060C5000u, A = 0x060C6000u, O = 0x060C7000u, DECIDE = st251::F_0609BE32;
// X0 is 512.0, so a dx of either sign leaves a positive X: -100.0 gives 412.0. NONE fills the pad
// words beforehand and, as an expectation, means that the word was left unwritten.
constexpr uint32_t X0 = 0x02000000u, NONE = 0xEEEEu;
constexpr int32_t M = 0x10000;

// Prepares a record and an actor for the task, with a stub for each routine that the rows expect
// it to call. The opponent argument is what the nearest search answers; 0 means none was found,
// and DECIDE must then not be called.
struct task_rig {
    guest_fixture f{&st251_module};
    explicit task_rig(uint32_t opponent) {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C8B4, k0::F_060093FA, DECIDE}) f.stub(a);
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(game::F_0606EA28, opponent);
        // All bits are set so that the mask shows: the new timer is 0xFFFF & 0x4FF = 0x4FF.
        f.stub_ret(k0::F_06012336, 0xFFFF);
        f.fill(R, R + 128, 0);
        f.fill(A, A + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        // By default the actor is in use; a row that sets RUN to 0 stands for an actor already
        // freed.
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        // Nonzero, so that a cleared word can be told from one never touched.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, 0x7777);
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St251CharControl, Task) {
    // In state 16 a timer of 5 counts down to 4, while 0 brings a new target and a fresh draw.
    // Freeing the task moves its state to 49. The cleared flag says whether HELD was zeroed, which
    // the two event rows expect not to happen.
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        uint8_t event;
        int16_t timer;
        uint32_t target, opponent;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
        bool cleared;
    };
    const std::vector<uint32_t> none;
    const row rows[] = {
        {"state 0: standing up", 0, 1, 4, 0, 9, 0, O, {game::F_0606C5F0}, 16, 0, true},
        {"the event mode: nothing", 16, 1, 4, 1, 9, O, O, none, 16, 9, false},
        {"the event mode, the actor freed: ended and freed",
         16,
         1,
         0,
         1,
         9,
         0,
         O,
         {k0::F_060093FA},
         49,
         9,
         false},
        {"the timer out: target, draw, steer, nearest, the decision",
         16,
         1,
         4,
         0,
         0,
         0,
         O,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C8B4, game::F_0606EA28, DECIDE},
         16,
         0x4FF,
         true},
        {"no opponent: no decision", 16, 1, 4, 0, 5, 0, 0, {game::F_0606EA28}, 16, 4, true},
        {"state 48: freed", 48, 1, 4, 0, 5, 0, O, {k0::F_060093FA}, 49, 5, true},
        {"another state", 20, 1, 4, 0, 5, 0, O, none, 20, 5, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig t(w.opponent);
        t.f.put16(R + ctl::STATE, w.state);
        t.f.put16(A + act::STATE, w.actor_state);
        t.f.put16(A + act::RUN, w.run);
        t.f.put8(k0::STORY_EVENT, w.event);
        t.f.put16(R + ctl::RETARGET, (uint16_t)w.timer);
        t.f.put32(R + ctl::TARGET, w.target);
        t.f.c.r[4] = R;
        t.f.run(st251::F_0609BD32);
        EXPECT_EQ(t.calls(), w.calls);
        EXPECT_EQ(t.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ((int16_t)t.f.get16(R + ctl::RETARGET), w.timer_after);
        // This checks both ways: a row without the flag must still hold its 0x7777.
        EXPECT_EQ(t.f.get16(A + act::HELD) == 0, w.cleared);
        // Both routines take the record in R4 and are entered with the sentinel return address in
        // PR, so they return straight to the task's caller. The task must therefore have restored
        // PR before it jumps.
        for (const call_rec &c : t.f.calls)
            if (c.addr == DECIDE || c.addr == k0::F_060093FA) {
                EXPECT_EQ(c.r[4], R);
                EXPECT_EQ(c.pr, SH2_SENTINEL_PR) << "a tail jump";
            }
    }
}

// The entries inside with the task's frame (R14 = the record, R13 = the actor, R12 = 0).
TEST(St251CharControl, TaskEntries) {
    // r0 and r2 are what the skipped code would have left. At 0609BD7C the state comes from R0, so
    // 49 frees the task although the record says 16. At 0609BDEA the timer becomes R0 & R2, here
    // 0x1234 & 0x4FF = 0x34.
    struct row {
        const char *name;
        uint32_t entry, r0, r2;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        int16_t timer_after;
    };
    const row rows[] = {
        {"0609BD7C: state 49 in R0", 0x0609BD7C, 49, 0, {k0::F_060093FA}, 16, 5},
        {"0609BDB4: state 16 written, its step", 0x0609BDB4, 16, 0, {game::F_0606EA28, DECIDE}, 16, 4},
        {"0609BDEA: the timer from R0 and R2",
         0x0609BDEA,
         0x1234,
         0x4FF,
         {game::F_0606EA28, DECIDE},
         16,
         0x34},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        task_rig t(O);
        t.f.put16(R + ctl::STATE, 16);
        t.f.put16(R + ctl::RETARGET, 5);
        // The task's frame is three saved registers, R14 first, with the return address on top.
        // All four words must be gone when the run ends.
        for (int i = 0; i < 3; ++i) t.f.push_arg(0x0A000000u + (uint32_t)i);
        t.f.push_arg(0x06001230u);
        t.f.c.r[0] = w.r0, t.f.c.r[2] = w.r2, t.f.c.r[12] = 0, t.f.c.r[13] = A, t.f.c.r[14] = R, t.f.c.t = 0;
        t.f.run_raw(w.entry);
        EXPECT_EQ(t.calls(), w.calls);
        EXPECT_EQ(t.f.get16(R + ctl::STATE), w.state_after);
        EXPECT_EQ((int16_t)t.f.get16(R + ctl::RETARGET), w.timer_after);
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(t.f.c.r[14]), "0A000000");
    }
}

TEST(St251CharControl, Decision) {
    // dx and dz are the actor's offset from the opponent; sh and sf are its height and floor, oh
    // and of the opponent's. Negative is up, so an oh of -80.0 over floor 0 is an opponent 80.0 in
    // the air.
    struct row {
        const char *name;
        int32_t dx, dz, sh, sf, oh, of;
        // The random answers in order: 1 leads to the odd rules, 2 to the even ones, and 0x10 to
        // the jump at 144.0. The rows with a height difference expect no draw at all.
        std::vector<uint32_t> draws;
        // In held, 0x20 is down, and toward is 0x40 with the actor at the larger X but 0x80 at the
        // smaller. So 32.0 gives 0x60 for toward and down, and -100.0 gives 0x84 for toward with
        // 4.
        uint32_t held, pressed, changed;
        // The command slot expected to be marked, or -1 for none.
        int slot;
        bool turned;
        // 1 lets the decision go on and 0x100 ends it with nothing written. The default keeps its
        // place at the end so that rows can leave it out.
        uint32_t roll = 1;  // the success roll's answer
    };
    // The distance picks the move within a rule. 170.0 lies in 128.0 to 192.0 on an odd draw and
    // marks slot 8, but on an even draw it lies in 96.0 to 192.0 and marks slot 9. The first row
    // is the smallest step past 16.0 in depth, which already counts as another line.
    const row rows[] = {
        {"another depth line: nothing", 32 * M, 16 * M + 1, 0, 0, 0, 0, {}, NONE, NONE, NONE, -1, false},
        {"a failed roll: nothing", 32 * M, 0, 0, 0, 0, 0, {}, NONE, NONE, NONE, -1, false, 0x100},
        {"the jump, at larger X", 144 * M, 0, 0, 0, 0, 0, {0x10}, 0x5000, NONE, NONE, -1, false},
        {"odd, near: 0 with 1", 32 * M, 0, 0, 0, 0, 0, {1}, 0, 1, NONE, -1, true},
        {"odd, 64.0 to 96.0: held 0x400", 80 * M, 0, 0, 0, 0, 0, {1}, 0x400, NONE, NONE, -1, true},
        {"odd, 96.0 to 128.0: toward and 4 held", -100 * M, 0, 0, 0, 0, 0, {1}, 0x84, NONE, NONE, -1, true},
        {"odd, 128.0 to 192.0: slot 8 with nothing held",
         170 * M,
         0,
         0,
         0,
         0,
         0,
         {1},
         0,
         NONE,
         NONE,
         8,
         true},
        {"odd, 288.0 to 352.0: slot 9 with 2", 300 * M, 0, 0, 0, 0, 0, {1}, NONE, NONE, 2, 9, true},
        {"even, near: toward and down with 1", 32 * M, 0, 0, 0, 0, 0, {2}, 0x60, 1, NONE, -1, true},
        {"even, 96.0 to 192.0: slot 9 with 1 by the common turn",
         170 * M,
         0,
         0,
         0,
         0,
         0,
         {2},
         NONE,
         NONE,
         1,
         9,
         true},
        {"under an airborne opponent, near: toward and down with 1",
         16 * M,
         0,
         0,
         0,
         -80 * M,
         0,
         {},
         0x60,
         1,
         NONE,
         -1,
         true},
        {"under it, 32.0 to 64.0: 0 and 4", 48 * M, 0, 0, 0, -100 * M, 0, {}, 0, 4, NONE, -1, true},
        {"under it, far up, 32.0 to 96.0: down with 4",
         48 * M,
         0,
         0,
         0,
         -150 * M,
         0,
         {},
         0x20,
         4,
         NONE,
         -1,
         true},
        {"higher: down with 1", 32 * M, 0, -64 * M, 0, 0, 0, {}, 0x20, 1, NONE, -1, true},
        {"higher, 48.0 to 96.0 apart: down with 4", 64 * M, 0, -64 * M, 0, 0, 0, {}, 0x20, 4, NONE, -1, true},
        {"even, 64.0 to 96.0: toward and down with 4", 80 * M, 0, 0, 0, 0, 0, {2}, 0x60, 4, NONE, -1, true},
        {"under it, 96.0 to 128.0 up: 0 and 4 by the common end",
         16 * M,
         0,
         0,
         0,
         -100 * M,
         0,
         {},
         0,
         4,
         NONE,
         -1,
         true},
        {"both in the air, lower: 0 with 1", 32 * M, 0, -10 * M, 0, -74 * M, 0, {}, 0, 1, NONE, -1, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.fill(R, R + 32, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        f.put32(A + act::X, X0 + (uint32_t)w.dx);
        f.put32(O + act::X, X0);
        f.put32(A + act::DEPTH, (uint32_t)w.dz);
        f.put32(A + act::HEIGHT, (uint32_t)w.sh);
        f.put32(A + act::FLOOR, (uint32_t)w.sf);
        f.put32(O + act::HEIGHT, (uint32_t)w.oh);
        f.put32(O + act::FLOOR, (uint32_t)w.of);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + p, NONE);
        f.stub_ret(game::F_0606EF58, w.roll);
        f.stub(game::F_0606EEFE);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        size_t drawn = 0;
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            // The assertion leaves only this lambda, so a surplus draw fails the test while the
            // routine runs on with R0 unchanged. It also keeps the index inside the script.
            ASSERT_LT(drawn, w.draws.size()) << "a draw beyond the script";
            c.r[0] = w.draws[drawn++];
        });
        f.c.r[4] = R;
        f.run(DECIDE);
        // Catches the opposite case, a rule that drew fewer numbers than the script holds.
        EXPECT_EQ(drawn, w.draws.size());
        EXPECT_EQ(f.get16(A + act::HELD), w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(f.get16(A + act::CHANGED), w.changed);
        // Slots are 4 bytes apart with the mark in byte 2, so slot 9 is marked at +38. Going
        // through all 20 also catches a mark in the wrong slot, and with -1 each must be 0.
        for (int s = 0; s < 20; ++s)
            EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * s + 2), s == w.slot ? 1u : 0u) << s;
        size_t turns = 0;
        for (const call_rec &c : f.calls) turns += c.addr == game::F_0606EEFE;
        EXPECT_EQ(turns, w.turned ? 1u : 0u);
    }
}

}  // namespace
