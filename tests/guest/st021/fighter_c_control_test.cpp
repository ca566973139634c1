// Fighter kind C's computer control: the decision's pad words, completed flags and draws by distance,
// and the task's frame (steering, decision, guard reaction) from its start and its inner points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "kind_rig.h"

namespace {

// Runs the decision at 0x060A1DF8 over scripted draws and positions, then the task around it, with
// the decision stubbed, from its start and from inner addresses. In a fighting frame the task
// steers or re-picks its target, searches for the nearest opponent, and calls the decision and the
// guard reaction when the search finds one. The task cases go through run_task, which seeds the
// control block, enters at the row's address and compares the calls and the state left behind.
constexpr uint32_t A = KIND_ACTOR, C = KIND_CONTROL, O = KIND_OPPONENT;
constexpr uint16_t K = KIND_KEEP;
// Draws: the 1-in-64 roll first (0x40 hits, 1 misses) while both stand, then the odd/even draw.
const std::vector<uint32_t> NONE{}, MISS{1}, HIT{0x40}, ODD{1, 1}, EVEN{1, 2}, ODD_HIT{1, 1, 0x40},
    ODD_MISS_HIT{1, 1, 1, 0x40}, ODD_MISSES{1, 1, 1}, ODD_ALL_MISS{1, 1, 1, 1, 1}, EVEN_HIT{1, 2, 0x40},
    HIT_ODD_HIT{0x40, 1, 0x40};

TEST(St021FighterCControl, Decision) {
    struct named {
        const char *name;
        choice_case c;
    };
    // Distances are 16.16 fixed point: 0x600000 is 96.0 and 0x7FFFFF just under 128.0. In the row
    // "odd, 128.0 then 320 hit" the draws 1, 1, 1, 0x40 miss the 1-in-64 roll, choose odd, miss
    // the first hit test and hit the second, which gives changed 4 and flag 330. Facing picks
    // between paired flags: 0 gives 330 or 338, while the rows with another facing give 334 or
    // 342.
    const named rows[] = {
        // roll, ox, oh, odepth, ah, action, facing, gauge, randoms, held, pressed, changed, flag, turns
        {"the roll fails", {0, 0x200000, 0, 0, 0, 16, 0, 0, NONE, K, K, K, 0, false}},
        {"1 in 64, near", {1, 0xF00000, 0, 0, 0, 16, 0, 0, HIT, K, K, 1, 322, true}},
        {"1 in 64 past the depth", {1, -0x1800000, 0, 0x200000, 0, 16, 0, 0, HIT, K, K, 4, 322, true}},
        {"1 in 64 too far goes on", {1, 0x2000000, 0, 0, 0, 16, 0, 0, HIT_ODD_HIT, K, K, K, 326, true}},
        {"dz 16.0 decides", {1, 0x200000, 0, 0x100000, 0, 16, 0, 0, ODD, 0x80, 4, K, 0, true}},
        {"dz past 16.0", {1, 0x200000, 0, -0x100001, 0, 16, 0, 0, MISS, K, K, K, 0, false}},
        {"odd, 48.0", {1, 0x300000, 0, 0, 0, 16, 0, 0, ODD, 0, 1, K, 0, true}},
        {"odd, 64.0 the other way", {1, -0x400000, 0, 0, 0, 16, 0, 0, ODD, 0x40, 1, K, 0, true}},
        {"odd, 80.0", {1, 0x500000, 0, 0, 0, 16, 0, 0, ODD, 0x80, 4, K, 0, true}},
        {"odd, 96.0: S1", {1, 0x600000, 0, 0, 0, 16, 0, 0, ODD, K, K, 1, 330, false}},
        {"odd, 127.9 facing 1: S1", {1, 0x7FFFFF, 0, 0, 0, 16, 1, 0, ODD, K, K, 1, 334, false}},
        {"odd, 128.0 hit", {1, 0x800000, 0, 0, 0, 16, 0, 0, ODD_HIT, K, K, 1, 330, false}},
        {"odd, 128.0 then 320 hit", {1, 0x800000, 0, 0, 0, 16, 0, 0, ODD_MISS_HIT, K, K, 4, 330, false}},
        {"odd, 160.0 hit", {1, 0xA00000, 0, 0, 0, 16, 0, 0, ODD_HIT, K, K, 4, 330, false}},
        {"odd, 320.0: slot 9", {1, 0x1400000, 0, 0, 0, 16, 0, 0, ODD_HIT, K, K, K, 326, true}},
        {"odd, 320.0 miss", {1, 0x1400000, 0, 0, 0, 16, 0, 0, ODD_MISSES, K, K, K, 0, false}},
        {"odd, every draw misses", {1, 0x900000, 0, 0, 0, 16, 0, 0, ODD_ALL_MISS, K, K, K, 0, false}},
        {"even, 47.9", {1, 0x2FFFFF, 0, 0, 0, 16, 0, 0, EVEN, 0x20, 1, K, 0, true}},
        {"even, 48.0", {1, 0x300000, 0, 0, 0, 16, 0, 0, EVEN, 0x20, 4, K, 0, true}},
        {"even, 64.0 hit: S2", {1, 0x400000, 0, 0, 0, 16, 0, 0, EVEN_HIT, K, K, 1, 338, false}},
        {"even, facing 1: S2", {1, 0x400000, 0, 0, 0, 16, 2, 0, EVEN_HIT, K, K, 1, 342, false}},
        {"even, 160.0 hit", {1, 0xA00000, 0, 0, 0, 16, 0, 0, EVEN_HIT, K, K, 4, 338, false}},
        {"even, 320.0", {1, 0x1400000, 0, 0, 0, 16, 0, 0, EVEN, K, K, K, 0, false}},
        {"O in the air", {1, 0x200000, -0x500000, 0, 0, 16, 0, 0, NONE, 0, 4, K, 0, true}},
        {"O in the air, 96.0 up", {1, 0x200000, -0x600000, 0, 0, 16, 0, 0, NONE, K, K, K, 0, false}},
        {"A above O", {1, 0x200000, 0, 0, -0x400000, 16, 0, 0, NONE, 0, 1, K, 0, true}},
        {"A above O, further", {1, 0x6FFFFF, 0, 0, -0x7FFFFF, 16, 0, 0, NONE, 0x20, 4, K, 0, true}},
        {"A above O, 112.0", {1, 0x700000, 0, 0, -0x400000, 16, 0, 0, NONE, K, K, K, 0, false}},
        {"both up, O higher", {1, 0x200000, -0x500000, 0, -0x100000, 16, 0, 0, NONE, 0x20, 1, K, 0, true}},
        {"both up, 80.0 apart", {1, 0x200000, -0x600000, 0, -0x100000, 16, 0, 0, NONE, K, K, K, 0, false}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        run_choice(0x060A1DF8, r.c, {322, 326, 330, 334, 338, 342});
    }
}

// The task from its start over one frame, and joined at its inner points.
struct task_case {
    const char *name;
    // 0x060A1CEE is the task's start; any other address makes run_task build the registers and
    // frame the code would have by then.
    uint32_t entry;
    uint16_t state, astate;
    int16_t timer;
    // target seeds C + 12, while nearest is what the search returns, or R0 for a join past the
    // search.
    uint32_t target, nearest;
    std::vector<uint32_t> calls;
    uint16_t state_after;
};

void run_task(const task_case &r) {
    SCOPED_TRACE(r.name);
    kind_rig g;
    g.f.fill(C, C + 32, 0);
    g.f.put16(C + 2, r.state);
    g.f.put32(C + 8, A);
    g.f.put32(C + 12, r.target);
    g.f.put16(C + 24, (uint16_t)r.timer);
    g.f.put16(A + 0, 4);
    g.f.put16(A + 2, r.astate);
    // Leaves R4 at 0, so the task cannot count on its argument surviving the call.
    g.f.stub(game::F_0606C5F0, [](sh2_ctx &c) { c.r[4] = 0; });
    // The re-pick finds none, which is why the row with timer 0 expects no steering although its
    // target was seeded with O.
    g.f.stub_ret(game::F_0606ECF2, 0);
    g.f.stub_ret(game::F_0606EA28, r.nearest);
    g.f.stub_ret(k0::F_06012336, 0x1634);
    g.stubs({game::F_0606C70E, game::F_0606C8B4, game::F_0606CBF8, k0::F_060093FA, st021::F_060A1DF8});
    const sh2_ctx caller = g.f.c;
    if (r.entry == 0x060A1CEE) {
        g.f.c.r[4] = C;
        g.f.run(r.entry);
    } else {
        // R14, R13, R12, then PR: the exit pops them in reverse, so another order would hand the
        // caller wrong registers.
        for (uint32_t v : {g.f.c.r[14], g.f.c.r[13], g.f.c.r[12], g.f.c.pr}) g.f.push_arg(v);  // its frame
        g.f.c.r[14] = C, g.f.c.r[13] = A, g.f.c.r[12] = 0;
        g.f.c.r[4] = 48;
        // T carries the result of a test made before the entry: set for an actor state of 0, it
        // keeps the row joined at 0x060A1D4C waiting.
        g.f.c.t = r.astate == 0;
        // Past the re-pick R0 holds its result, none; the entry at 0x060A1DBE needs the search's
        // result there instead.
        g.f.c.r[0] = r.entry == 0x060A1DA4 ? 0 : r.nearest;
        g.f.c.r[3] = k0::F_06012336;
        // Joined inside: the frame it restores is the caller's.
        EXPECT_EQ(gt_hex(g.f.run_raw(r.entry)), gt_hex(caller.pr));
        for (int n = 12; n <= 15; ++n) EXPECT_EQ(gt_hex(g.f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
    }
    EXPECT_EQ(g.called(), r.calls);
    EXPECT_EQ(g.f.get16(C + 2), r.state_after);
    for (size_t i = 0; i < g.f.calls.size(); ++i) {
        const auto &k = g.f.calls[i];
        if (k.addr == st021::F_060A1DF8 || k.addr == game::F_0606CBF8 || k.addr == game::F_0606C70E) {
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(C)) << i;
        }
        if (k.addr == game::F_0606CBF8) {
            EXPECT_EQ(gt_hex(k.pr), gt_hex(caller.pr));  // a tail call
        }
        // The return address lies inside the task: the decision must come back, because the guard
        // reaction still follows it.
        if (k.addr == st021::F_060A1DF8) {
            EXPECT_NE(gt_hex(k.pr), gt_hex(caller.pr));
        }
    }
    // The size test keeps calls[0] from being read on an empty list. The re-pick from the start
    // must clear the target and, from the draw 0x1634, set the timer to 0x0434.
    if (r.calls.size() > 1 && r.calls[0] == game::F_0606ECF2) {
        EXPECT_EQ(g.f.get32(C + 12), 0u);
        EXPECT_EQ(g.f.get16(C + 24), 0x0434u);
    }
    // The search result is kept in C + 16; rows whose search finds none are not checked here.
    if (r.nearest != 0 && r.state_after == 16 && r.state == 16) {
        EXPECT_EQ(g.f.get32(C + 16), r.nearest);
    }
}

TEST(St021FighterCControl, Task) {
    constexpr uint32_t C5F0 = game::F_0606C5F0, ECF2 = game::F_0606ECF2, RND = k0::F_06012336,
                       EA28 = game::F_0606EA28, C70E = game::F_0606C70E, CBF8 = game::F_0606CBF8,
                       DEC = st021::F_060A1DF8;
    // The timer chooses the path in state 16: 3 steers through C70E, 0 re-picks through ECF2 and
    // draws a new timer. A search that returns 0 ends the frame before DEC and CBF8.
    const task_case rows[] = {
        {"starts it", 0x060A1CEE, 0, 1, 5, 0, 0, {C5F0}, 16},
        {"an ending actor ends it", 0x060A1CEE, 0, 2, 5, 0, 0, {k0::F_060093FA}, 49},
        {"steers with the common routine, decides, guards",
         0x060A1CEE,
         16,
         1,
         3,
         O,
         O,
         {C70E, EA28, DEC, CBF8},
         16},
        {"no nearest: no decision, no guard", 0x060A1CEE, 16, 1, 3, O, 0, {C70E, EA28}, 16},
        {"re-pick finding none: no steering", 0x060A1CEE, 16, 1, 0, O, O, {ECF2, RND, EA28, DEC, CBF8}, 16},
        {"state 1 is not this kind's", 0x060A1CEE, 1, 1, 5, 0, 0, {}, 1},
        {"joined at the store of the state", 0x060A1D16, 16, 1, 3, 0, 0, {k0::F_060093FA}, 49},
        {"joined waiting, the actor idle", 0x060A1D4C, 0, 0, 5, 0, 0, {}, 0},
        {"joined waiting, the actor running", 0x060A1D4C, 0, 1, 5, 0, 0, {C5F0}, 16},
        {"joined past the re-pick", 0x060A1DA4, 16, 1, 0, O, O, {RND, EA28, DEC, CBF8}, 16},
        {"joined past the search", 0x060A1DBE, 16, 1, 0, 0, O, {DEC, CBF8}, 16},
        {"joined past a search that found none", 0x060A1DBE, 16, 1, 0, 0, 0, {}, 16},
    };
    for (auto &r : rows) run_task(r);
}

}  // namespace
