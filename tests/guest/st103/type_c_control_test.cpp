// The type C character's computer control: the task's states (waiting, active, ending) and the
// close-range rules by the distances, the standing of the two actors and the random gates.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Tests a computer-control task in two layers. TaskStates runs the task with its rules stubbed and
// checks which routines each state calls, in what order, and what happens to the state, the timer
// and the pad words. CloseRangeRules runs the rules themselves with scripted random draws and
// checks the pad words or the move slot they choose. SmallerXExit enters one shared exit of the
// rules alone. All three use the same layout: the task's block points to the actor at +8, keeps
// its state at +2 and its timer at +24.
constexpr uint32_t BLOCK = 0x060C0800u, A = 0x060C1000u, O = 0x060C2000u, TARGET = 0x060C3000u;

// Must stay where it was built, since the random stub keeps a pointer to this object in order to
// advance the draws.
struct control_rig {
    guest_fixture f{&st103_module};
    std::vector<uint32_t> draws;
    // Index of the next scripted draw. When the script runs out the stub returns 0xFFFF and this
    // stays put, so comparing it with the script's length shows whether each scripted draw was
    // used.
    size_t drawn = 0;
    explicit control_rig(std::vector<uint32_t> d = {}) : draws(std::move(d)) {
        f.stub(k0::F_06012336,
               [this](sh2_ctx &c) { c.r[0] = drawn < draws.size() ? draws[drawn++] : 0xFFFFu; });
        // A working absolute value, because the rules compare distances on both sides of the
        // actor: -140.0 is 0xFF740000 and comes back as 0x008C0000. Subtracting from an unsigned
        // zero avoids signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606CBF8, k0::F_060093FA, game::F_0606EEFE})
            f.stub(a);
        // The rules' exit writing 0x0050: the held word, then the local and the frame popped.
        f.stub(st103::F_060A57C6, [](sh2_ctx &c) {
            // Written before the registers are popped, because R14 is the actor's address here and
            // the loop below replaces it with the caller's.
            sh2_bus_wr16(c.r[14] + act::HELD, 0x0050);
            // Skips the one-word local. PR lies at s and R8 to R14 at s + 4 to s + 28, eight words
            // in all, hence the 32 added at the end.
            const uint32_t s = c.r[15] + 4;
            c.pr = sh2_bus_rd32(s);
            for (int n = 8; n <= 14; ++n) c.r[n] = sh2_bus_rd32(s + 4 * (n - 7));
            c.r[15] = s + 32;
            // This exit is jumped to from inside the rules, so it has to carry on at the rules'
            // caller, using the PR just taken from the frame.
            c.next = c.pr;
        });
        f.stub_ret(game::F_0606ECF2, TARGET);
        f.stub_ret(game::F_0606EA28, O);
        // 0x101 passes the success roll and lets the rules go on; 0x100, used at the end of
        // CloseRangeRules, is just too low.
        f.stub_ret(game::F_0606EF58, 0x101);
        f.fill(BLOCK, BLOCK + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(BLOCK + 8, A);
        f.put32(BLOCK + 16, O);
        f.put16(A + act::RUN, 4);
        f.put8(k0::STORY_EVENT, 0);
    }
    // The calls in order without the random and absolute-value helpers, which would clutter the
    // lists of expected routines.
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336 && c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
};

TEST(St103TypeCControl, TaskStates) {
    const uint32_t RESET = game::F_0606C5F0, PICK = game::F_0606ECF2, STEER = game::F_0606C70E,
                   NEAR = game::F_0606EA28, RULES = st103::F_060A570C, GUARD = game::F_0606CBF8,
                   FREE = k0::F_060093FA;
    struct row {
        const char *name;
        uint16_t state, actor_state, run;
        // A 9 also tells the test to put a target in the block beforehand, as for a task already
        // under way.
        int16_t timer;
        uint8_t event;
        uint32_t nearest;
        std::vector<uint32_t> want;
        uint16_t state_after;
        bool pads_cleared;
    };
    // clang-format off
    const row rows[] = {
        {"waiting, the actor not started", 0, 0, 4, 0, 0, O, {}, 0, true},
        {"the actor started: standing, active", 0, 1, 4, 5, 0, O, {RESET}, 16, true},
        {"active, the timer out: a target, the steering, the rules, the guard", 16, 1, 4, 0, 0, O, {PICK, STEER, NEAR, RULES, GUARD}, 16, true},
        {"active, the timer running", 16, 1, 4, 9, 0, O, {STEER, NEAR, RULES, GUARD}, 16, true},
        {"no opponent near: no rules, no guard", 16, 1, 4, 9, 0, 0, {STEER, NEAR}, 16, true},
        {"an event: nothing, the pads kept", 16, 1, 4, 0, 1, O, {}, 16, false},
        {"the actor ending: freed even during an event", 16, 2, 4, 0, 1, O, {FREE}, 49, false},
        {"the actor's record freed", 0, 0, 0, 0, 0, O, {FREE}, 49, false},
        {"state 48 at the start: freed", 48, 1, 4, 0, 0, O, {FREE}, 49, true},
        {"state 50: nothing", 50, 1, 4, 0, 0, O, {}, 50, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r({0x1234});
        // Here only the call to the rules matters; their own behaviour has its own test.
        r.f.stub(st103::F_060A570C);
        r.f.stub_ret(game::F_0606EA28, w.nearest);
        r.f.put16(BLOCK + 2, w.state);
        r.f.put16(BLOCK + 24, (uint16_t)w.timer);
        r.f.put32(BLOCK + 12, w.timer == 9 ? TARGET : 0);
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put16(A + act::RUN, w.run);
        r.f.put8(k0::STORY_EVENT, w.event);
        // A pattern no state writes, so a cleared pad word can be told from one left alone.
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(A + o, 0x7777);
        r.f.c.r[4] = BLOCK;
        r.f.run(0x060A55F8u);
        EXPECT_EQ(r.addrs(), w.want);
        EXPECT_EQ(r.f.get16(BLOCK + 2), w.state_after);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x7777u);
        // Only the row where the actor has just started: the action and motion are set, and the
        // timer of 5 is put back to 0.
        if (w.want.size() == 1 && w.want[0] == RESET) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(r.f.get16(BLOCK + 24), 0u);
        }
        if (!w.want.empty() && w.want[0] == PICK) {
            EXPECT_EQ(gt_hex(r.f.get32(BLOCK + 12)), gt_hex(TARGET));
            // The new timer is the draw under a mask: 0x1234 & 0x4FF = 0x34, so the target is kept
            // for a limited time before the next pick.
            EXPECT_EQ(r.f.get16(BLOCK + 24), 0x1234u & 0x4FF);
        }
        if (w.timer == 9 && w.state == 16) {
            // With a timer still running the task counts down by one and picks no new target.
            EXPECT_EQ(r.f.get16(BLOCK + 24), 8u);
        }
        for (const call_rec &c : r.f.calls)
            if (c.addr == GUARD || c.addr == FREE) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(BLOCK));
                // PR is still the test's own return address, so the task had removed its frame
                // before it jumped; an ordinary call would have left an address inside the task.
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            }
    }
    // 060A5622 with R0 = 48 and the frame pushed: freed at once.
    control_rig e;
    // Saved R14, R13 and R12 and then PR, which ends up on top and is popped first.
    for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A50001u}) e.f.push_arg(v);
    // The block's own state is still 0, so being freed here shows that the branch goes by the 48
    // in R0.
    e.f.c.r[0] = 48, e.f.c.r[14] = BLOCK, e.f.c.r[13] = A, e.f.c.r[12] = 0;
    e.f.run_raw(0x060A5622);
    EXPECT_EQ(e.addrs(), std::vector<uint32_t>{k0::F_060093FA});
    EXPECT_EQ(gt_hex(e.f.calls[0].pr), "A5A50001");
    EXPECT_EQ(e.f.get16(BLOCK + 2), 49u);
}

TEST(St103TypeCControl, CloseRangeRules) {
    // Positions are 16.16 fixed point, which makes the depth limit of 0x100000 equal to 16.0; the
    // first two rows lie just past it and exactly on it.
    constexpr uint32_t U = 0x10000;  // 1.0
    struct row {
        const char *name;
        int32_t dx;              // opponent X - actor X (actor at 0x01000000)
        int32_t a_up, o_up, dz;  // heights above each floor, depth difference
        std::vector<uint32_t> draws;
        // 0x7777 means the word must be left alone. Rows that complete a move slot expect that in
        // held and pressed, with a small number in changed.
        uint16_t held, pressed, changed;
        uint32_t slot;  // a completed slot's flag offset (0: none)
        bool faced, copy;
    };
    // clang-format off
    const row rows[] = {
        {"too far in depth", 10 * U, 0, 0, 0x100001, {}, 0x7777, 0x7777, 0x7777, 0, false, false},
        {"depth 16.0 passes: odd, near: toward + 0x04", 10 * (int32_t)U, 0, 0, 0x100000, {1}, 0x80, 0x04, 0x7777, 0, true, false},
        {"rule 1 toward -X through the copy", -140 * (int32_t)U, 0, 0, 0, {0x10}, 0x50, 0x7777, 0x7777, 0, false, true},
        {"rule 1 toward +X", 140 * (int32_t)U, 0, 0, 0, {0x20}, 0x90, 0x7777, 0x7777, 0, false, false},
        {"128.0 is not in rule 1's band: odd, rule 5", 128 * (int32_t)U, 0, 0, 0, {1, 0x30}, 0x7777, 0x7777, 2, 330, true, false},
        {"odd, 70: nothing held, 0x01", 70 * (int32_t)U, 0, 0, 0, {3}, 0, 0x01, 0x7777, 0, true, false},
        {"odd, 90: through the shared tail", 90 * (int32_t)U, 0, 0, 0, {3}, 0x80, 0x04, 0x7777, 0, true, false},
        {"even, 50, the gate: slot 11", 50 * (int32_t)U, 0, 0, 0, {2, 0x10}, 0x7777, 0x7777, 0, 334, true, false},
        {"even, 40, the gate failed: 0x04", 40 * (int32_t)U, 0, 0, 0, {2, 1}, 0, 0x04, 0x7777, 0, true, false},
        {"even, 60: no gate, down, 0x01", 60 * (int32_t)U, 0, 0, 0, {2}, 0x20, 0x01, 0x7777, 0, true, false},
        {"even, 100, the gate: slot 14", 100 * (int32_t)U, 0, 0, 0, {2, 0}, 0x7777, 0x7777, 1, 346, false, false},
        {"even, 100, two gates failed: toward, 0x01", 100 * (int32_t)U, 0, 0, 0, {2, 1, 1}, 0x80, 0x01, 0x7777, 0, true, false},
        {"even, 200, the second gate: slot 14, 4", 200 * (int32_t)U, 0, 0, 0, {2, 0x40}, 0x7777, 0x7777, 4, 346, false, false},
        {"opponent in the air, near, the gate: slot 10", 20 * (int32_t)U, 0, 50, 0, {0}, 0x7777, 0x7777, 1, 330, true, false},
        {"opponent in the air, 40: slot 8", 40 * (int32_t)U, 0, 50, 0, {}, 0x7777, 0x7777, 1, 322, false, false},
        {"opponent high in the air, 100: slot 8, 4", 100 * (int32_t)U, 0, 100, 0, {}, 0x7777, 0x7777, 4, 322, false, false},
        {"actor higher: down, 0x01", 40 * (int32_t)U, 60, 0, 0, {}, 0x20, 0x01, 0x7777, 0, true, false},
        {"both in the air, opponent higher, 70: 0x04", 70 * (int32_t)U, 20, 60, 0, {}, 0, 0x04, 0x7777, 0, true, false},
        {"both in the air, opponent higher, 50, dy too big: nothing", 50 * (int32_t)U, 10, 120, 0, {}, 0x7777, 0x7777, 0x7777, 0, false, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(w.draws);
        r.f.put32(A + act::X, 0x01000000);
        // Unsigned addition wraps as the guest's would: -140.0 puts the opponent at 0x00740000.
        r.f.put32(O + act::X, 0x01000000 + (uint32_t)w.dx);
        r.f.put32(A + act::FLOOR, 0x00800000);
        r.f.put32(O + act::FLOOR, 0x00800000);
        // Height values shrink going up, so 50 above the floor is 0x00800000 - 0x00320000 =
        // 0x004E0000.
        r.f.put32(A + act::HEIGHT, 0x00800000 - (uint32_t)w.a_up * U);
        r.f.put32(O + act::HEIGHT, 0x00800000 - (uint32_t)w.o_up * U);
        r.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        for (uint32_t o : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(A + o, 0x7777);
        r.f.c.r[4] = BLOCK;
        r.f.run(st103::F_060A570C);
        EXPECT_EQ(r.drawn, w.draws.size()) << "every draw taken";
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        if (w.slot) {
            EXPECT_EQ(r.f.get8(A + w.slot), 1u);
        }
        bool faced = false, copy = false;
        // These two calls are looked for anywhere in the list, as their order among the other
        // calls is not part of the rule.
        for (const call_rec &c : r.f.calls) {
            faced = faced || c.addr == game::F_0606EEFE;
            copy = copy || c.addr == st103::F_060A57C6;
        }
        EXPECT_EQ(faced, w.faced);
        EXPECT_EQ(copy, w.copy);
    }
    // A failed success roll: nothing measured, nothing written.
    control_rig s;
    s.f.stub_ret(game::F_0606EF58, 0x100);
    s.f.c.r[4] = BLOCK;
    s.f.run(st103::F_060A570C);
    // The one call is the roll itself, so neither a draw nor a distance was taken.
    EXPECT_EQ(s.f.calls.size(), 1u);
}

// The rules' exit for O at a smaller X entered by itself: the held word 0x0050, the local dropped, PR
// and R8 to R14 popped from the frame.
TEST(St103TypeCControl, SmallerXExit) {
    guest_fixture f{&st103_module};
    f.fill(A, A + 440, 0);
    // Copied before anything is pushed, as the state that the exit has to restore.
    const sh2_ctx caller = f.c;
    // Pushed from R14 down to R8 and then PR, so that PR and R8 upward lie in ascending order
    // above the local, as the exit pops them.
    for (int n : {14, 13, 12, 11, 10, 9, 8}) f.push_arg(caller.r[n]);
    f.push_arg(caller.pr);
    f.push_arg(0x11111111u);  // the local
    // Set only after the caller's R14 has been saved; the exit needs the actor here for its store.
    f.c.r[14] = A;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A57C6)), gt_hex(caller.pr));
    // R15 is included, so the local and the eight saved words, 36 bytes together, must all be
    // gone.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
    EXPECT_EQ(f.get16(A + act::HELD), 0x0050u);
    EXPECT_TRUE(f.calls.empty());
    // The held word's two bytes are the only memory the exit may change.
    f.expect_ram_only({{A + act::HELD, A + act::HELD + 2}});
}

}  // namespace
