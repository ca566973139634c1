// Fighter kind B's computer control: the decision's answers (no difficulty gate), its joins, and the
// task's states (the opening action 12 of state 1, fighting, ending).
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "kind_rig.h"

namespace {

// Checks the control at three depths: the decision run whole over a table of positions and draws,
// the decision entered at inner addresses with its stack frame built by hand, and the task run for
// one frame with the decision stubbed. The task test therefore proves when the decision is called
// and with which block, while the decision tests prove the pad words it writes to the actor.
constexpr uint32_t A = KIND_ACTOR, C = KIND_CONTROL, O = KIND_OPPONENT;
constexpr uint32_t DECIDE = st021::F_060A0B1C;
constexpr uint16_t K = KIND_KEEP;
// The draw's low bit picks the odd or even answers, and 0x10, a multiple of 16, hits the 1-in-16
// jump. NONE suits rows that end before the first draw or have a fighter off the floor.
const std::vector<uint32_t> NONE{}, ODD{1}, EVEN{2}, JUMP{0x10};

TEST(St021FighterBControl, Decision) {
    struct named {
        const char *name;
        choice_case c;
    };
    // Positions are 16.16 fixed point, so 0x300000 is 48.0 and 0x1FFFFF lies just under 32.0.
    // Where a direction is held, the sign of ox picks its bit: 0x80 for positive, 0x40 for
    // negative, as in the jump's 0x50.
    const named rows[] = {
        // roll, ox, oh, odepth, ah, action, facing, gauge, randoms, held, pressed, changed, flag, turns
        {"the roll fails", {0, 0x100000, 0, 0, 0, 16, 0, 0, NONE, K, K, K, 0, false}},
        {"dz past 16.0", {1, 0x100000, 0, 0x100001, 0, 16, 0, 0, NONE, K, K, K, 0, false}},
        {"1 in 16 jumps", {1, -0x9FFFFF, 0, 0, 0, 16, 0, 0, JUMP, 0x50, K, K, 0, false}},
        {"odd, 48.0", {1, 0x300000, 0, 0, 0, 16, 0, 0, ODD, 0x80, 1, K, 0, true}},
        {"odd, 64.0", {1, 0x400000, 0, 0, 0, 16, 0, 0, ODD, 0x80, 4, K, 0, true}},
        {"even, close", {1, 0x1FFFFF, 0, 0, 0, 16, 0, 0, EVEN, 0x20, 1, K, 0, true}},
        {"even, 32.0 without a gate", {1, 0x200000, 0, 0, 0, 16, 0, 0, EVEN, 0xA0, 1, K, 0, true}},
        {"even, 48.0", {1, -0x300000, 0, 0, 0, 16, 0, 0, EVEN, 0x20, 4, K, 0, true}},
        {"even, 64.0", {1, -0x400000, 0, 0, 0, 16, 0, 0, EVEN, 0x60, 4, K, 0, true}},
        {"even, 80.0", {1, 0x500000, 0, 0, 0, 16, 0, 0, EVEN, K, K, K, 0, false}},
        {"O up close", {1, 0x100000, -0x500000, 0, 0, 16, 0, 0, NONE, 0xA0, 1, K, 0, true}},
        {"A above", {1, 0x200000, 0, 0, -0x400000, 16, 0, 0, NONE, 0x20, 1, K, 0, true}},
        {"both up, O higher", {1, 0x500000, -0x500000, 0, -0x100000, 16, 0, 0, NONE, 0, 4, K, 0, true}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        run_choice(DECIDE, r.c, {});  // difficulty 0, which closes kind A's even answers past 32.0
    }
}

// The decision joined inside: the frame and locals pushed, A and O both on their floors 48.0 apart.
TEST(St021FighterBControl, DecisionJoins) {
    struct {
        const char *name;
        // r0 is R0 on entry; the two later joins need it to hold the offset of a pad word, 420 or
        // 418.
        uint32_t entry, r0, roll;
        uint16_t held, pressed;
        bool turns;
    } rows[] = {
        {"from the roll", 0x060A0B34, 0, 1, 0x80, 1, true},
        {"from a failed roll", 0x060A0B34, 0, 0, K, K, false},
        {"the pressed word 1", 0x060A0C7E, 420, 1, K, 1, true},
        {"the pressed word 4", 0x060A0D06, 418, 1, K, 4, true},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        // Answers with the absolute value of R4, so the 48.0 between A and O reads the same
        // whichever is subtracted from the other.
        g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        g.f.stub_ret(game::F_0606EF58, r.roll);
        g.f.stub(game::F_0606EEFE);
        g.f.random_script({1});
        // Must come before the position writes below, which fall inside the filled 440 bytes.
        g.f.fill(O, O + 440, 0xEE);
        for (uint32_t a : {A, O})
            g.f.put32(a + 120, 0x500000), g.f.put32(a + 128, 0x500000), g.f.put32(a + 132, 0);
        g.f.put32(A + 124, 0x1000000), g.f.put32(O + 124, 0x1300000);
        // Taken before the pushes, so the later loop up to R15 also proves that the stack pointer
        // comes back to where it stood.
        const sh2_ctx caller = g.f.c;
        // Lays out the frame the decision's exit pops: R14 down to R8, PR, then two locals.
        // Another order would restore the wrong registers and return to the wrong address.
        for (int n : {14, 13, 12, 11, 10, 9, 8}) g.f.push_arg(caller.r[n]);
        g.f.push_arg(caller.pr);
        g.f.push_arg(0x80), g.f.push_arg(0xA0);
        g.f.c.r[14] = A, g.f.c.r[13] = O, g.f.c.r[3] = game::F_0606EF58, g.f.c.r[0] = r.r0;
        g.f.c.r[8] = 1, g.f.c.r[9] = 4, g.f.c.r[11] = game::F_0606EEFE;
        EXPECT_EQ(gt_hex(g.f.run_raw(r.entry)), gt_hex(caller.pr));
        for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(g.f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
        EXPECT_EQ(gt_hex(g.f.get16(A + 418)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(g.f.get16(A + 420)), gt_hex(r.pressed));
        const auto turns = calls_to(g.f, game::F_0606EEFE);
        ASSERT_EQ(turns.size(), r.turns ? 1u : 0u);
        if (r.turns) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
            // One return address for all the turning rows shows that their paths meet at the same
            // call.
            EXPECT_EQ(gt_hex(turns[0].pr), "060A0DC2");
        }
    }
}

TEST(St021FighterBControl, Task) {
    constexpr uint32_t C5F0 = game::F_0606C5F0, C612 = game::F_0606C612, EA28 = game::F_0606EA28;
    struct {
        const char *name;
        // astate goes to A + 2: 0 keeps the task waiting, 1 lets it run, and 2 ends it with state
        // 49, here from state 1.
        uint16_t state, astate;
        int16_t timer;
        uint32_t nearest;
        std::vector<uint32_t> calls;
        uint16_t state_after;
        uint8_t action;
    } rows[] = {
        {"0 waits", 0, 0, 5, 0, {}, 0, 0xEE},
        {"0 stands it", 0, 1, 5, 0, {C5F0}, 16, 16},
        {"1 waits", 1, 0, 5, 0, {}, 1, 0xEE},
        {"1 opens with action 12", 1, 1, 5, 0, {C5F0, C612}, 16, 12},
        {"16 fights", 16, 1, 3, O, {game::F_0606C70E, EA28, DECIDE, game::F_0606CBF8}, 16, 0xEE},
        {"16 without an opponent", 16, 1, 3, 0, {game::F_0606C70E, EA28}, 16, 0xEE},
        {"gone", 1, 2, 3, 0, {k0::F_060093FA}, 49, 0xEE},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.fill(C, C + 32, 0);
        g.f.put16(C + 2, r.state);
        g.f.put32(C + 8, A);
        g.f.put32(C + 12, O);
        g.f.put16(C + 24, (uint16_t)r.timer);
        g.f.put16(A + 0, 4);
        g.f.put16(A + 2, r.astate);
        g.f.stub_ret(EA28, r.nearest);
        g.stubs({C5F0, C612, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, DECIDE});
        g.f.c.r[4] = C;
        g.f.run(0x060A09B8);
        EXPECT_EQ(g.called(), r.calls);
        EXPECT_EQ(g.f.get16(C + 2), r.state_after);
        EXPECT_EQ(g.f.get8(A + 86), r.action);
        // Both rows that set an action start with the timer at 5, so the 0 here proves that the
        // task cleared it.
        if (r.action != 0xEE) {
            EXPECT_EQ(g.f.get8(A + 263), 2u);
            EXPECT_EQ(g.f.get16(C + 24), 0u);
        }
        if (r.action == 16) {
            EXPECT_EQ(g.f.get32(A + 136), 0u);
            EXPECT_EQ(g.f.get32(A + 140), 0u);
        }
        for (const call_rec &k : g.f.calls) {
            if (k.addr == DECIDE || k.addr == game::F_0606CBF8 || k.addr == game::F_0606C70E) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(C));
            }
        }
    }
}

}  // namespace
