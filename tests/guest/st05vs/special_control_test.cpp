// The special fighter's control task: the wait, the steering frame, the end and the suppression test.
#include <gtest/gtest.h>

#include <vector>

#include "special_rig.h"

namespace {

using V = std::vector<uint32_t>;
// Runs the control task's handler, and three of its inner entries, on prepared guest memory and
// compares the calls, records and registers with tables of expected results. Each row builds a
// fresh spec_rig, so nothing carries over from one case to the next. Memory and stubs are set
// first, then the handler runs once with the task's address in R4, so a row covers a single pass
// from a chosen state word. The inner entries start beyond the dispatch, so their test has to lay
// out the saved registers on the stack itself.
constexpr uint32_t A = spec_rig::A, B = spec_rig::B, T = spec_rig::T;
constexpr uint32_t TARGET0 = 0x060C7000u;  // a target already chosen
constexpr uint32_t TARGET1 = 0x060C7400u;  // the target the random choice gives

TEST(St05vsSpecialControl, Handler) {
    struct row {
        const char *name;
        uint16_t state;
        // Signed because a countdown of zero or below draws a new target: -3 ends at 0x400, while
        // 1 only drops to 0 and leaves the draw to a later pass.
        int16_t retarget;
        // An f_state of 1 is a fighter in play; 0 keeps the task waiting, and 2 or 3 ends it. An
        // f_run of 0 ends it too, even with f_state 1.
        uint16_t f_state, f_run;
        uint8_t story;
        uint32_t target, chosen, nearest;
        std::vector<uint32_t> randoms;
        // Compared with called(), which filters out random draws, so a draw is never listed here
        // and is checked through randoms instead.
        V want;
        uint16_t state_after;
        int16_t retarget_after;
        uint32_t target_after;
        bool pads_cleared;
    };
    const uint32_t RESET = game::F_0606C5F0, PICK = game::F_0606ECF2, STEER = game::F_0606C70E,
                   NEAR = game::F_0606EA28, CHOICE = st05vs::F_0609BC54, GUARD = game::F_0606CBF8,
                   FREE = k0::F_060093FA;
    // Together the rows pin the order of the handler's tests. A leaving fighter ends the task even
    // while suppressed and before the pads are cleared; suppression comes next and also leaves the
    // pads alone; only then are the pads cleared and the state acted on. State 48 is exempt from
    // the leaving test: with f_state 2 and suppression it stays 48 and frees nothing.
    const row rows[] = {
        {"waiting for the fighter", 0, 7, 0, 4, 0, 0, 0, B, {}, {}, 0, 7, 0, true},
        {"the fighter enters play", 0, 7, 1, 4, 0, 0, 0, B, {}, {RESET}, 16, 0, 0, true},
        {"steering, counting down",
         16,
         5,
         1,
         4,
         0,
         TARGET0,
         0,
         B,
         {},
         {STEER, NEAR, CHOICE, GUARD},
         16,
         4,
         TARGET0,
         true},
        {"a new target and countdown",
         16,
         0,
         1,
         4,
         0,
         TARGET0,
         TARGET1,
         B,
         {0xFFFFF523u},
         {PICK, STEER, NEAR, CHOICE, GUARD},
         16,
         0x423,
         TARGET1,
         true},
        {"a negative countdown draws too",
         16,
         -3,
         1,
         4,
         0,
         0,
         TARGET1,
         B,
         {0x0500u},
         {PICK, STEER, NEAR, CHOICE, GUARD},
         16,
         0x400,
         TARGET1,
         true},
        {"countdown 1 is decreased to 0",
         16,
         1,
         1,
         4,
         0,
         TARGET0,
         0,
         B,
         {},
         {STEER, NEAR, CHOICE, GUARD},
         16,
         0,
         TARGET0,
         true},
        {"no target: no steering, the choice still runs",
         16,
         3,
         1,
         4,
         0,
         0,
         0,
         B,
         {},
         {NEAR, CHOICE, GUARD},
         16,
         2,
         0,
         true},
        {"no opponent: no choice and no guard",
         16,
         3,
         1,
         4,
         0,
         TARGET0,
         0,
         0,
         {},
         {STEER, NEAR},
         16,
         2,
         TARGET0,
         true},
        {"the fighter leaves", 16, 3, 2, 4, 0, TARGET0, 0, B, {}, {FREE}, 49, 3, TARGET0, false},
        {"the fighter freed", 0, 3, 1, 0, 0, 0, 0, B, {}, {FREE}, 49, 3, 0, false},
        {"the fighter leaves while suppressed",
         16,
         3,
         3,
         4,
         1,
         TARGET0,
         0,
         B,
         {},
         {FREE},
         49,
         3,
         TARGET0,
         false},
        {"suppressed: nothing", 16, 3, 1, 4, 1, TARGET0, 0, B, {}, {}, 16, 3, TARGET0, false},
        {"created ending: freed after the pad clear", 48, 3, 1, 4, 0, 0, 0, B, {}, {FREE}, 49, 3, 0, true},
        {"created ending, suppressed: nothing", 48, 3, 2, 4, 1, 0, 0, B, {}, {}, 48, 3, 0, false},
        {"state 49 frees", 49, 3, 1, 4, 0, 0, 0, B, {}, {FREE}, 49, 3, 0, true},
        {"an unknown state only clears the pads", 7, 3, 1, 4, 0, TARGET0, 0, B, {}, {}, 7, 3, TARGET0, true},
        {"an unknown state ends when the fighter leaves",
         7,
         3,
         2,
         4,
         0,
         0,
         0,
         B,
         {},
         {FREE},
         49,
         3,
         0,
         false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spec_rig r;
        r.randoms = w.randoms;
        // These stubs overwrite R4 to R7, so the handler must load its argument again for each
        // later call; the R4 checks below fail if it relies on the old value.
        r.stubs({RESET, STEER, CHOICE, GUARD, FREE});
        r.f.stub_ret(PICK, w.chosen);
        r.f.stub_ret(NEAR, w.nearest);
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put16(T + ctl::RETARGET, (uint16_t)w.retarget);
        r.f.put32(T + ctl::ACTOR, A);
        r.f.put32(T + ctl::TARGET, w.target);
        // A marker that is neither a fighter nor zero, so a stored result of 0 (no opponent found)
        // can be told from a field that was not written.
        r.f.put32(T + ctl::OPPONENT, 0xDEADBEEFu);
        r.f.put16(A + tsk::RUN, w.f_run);
        r.f.put16(A + tsk::STATE, w.f_state);
        r.f.put8(A + act::ACTION, 99);
        r.f.put8(A + act::MOTION, 7);
        r.f.put32(A + act::VX, 0x11111111u);
        r.f.put32(A + act::VHEIGHT, 0x22222222u);
        r.f.put16(A + act::HELD, 0x0080);
        r.f.put16(A + act::PRESSED, 0x0004);
        r.f.put16(A + act::CHANGED, 0x1000);
        r.f.put8(k0::STORY_EVENT, w.story);
        r.f.c.r[4] = T;
        r.f.run(st05vs::F_0609BB2A);
        EXPECT_EQ(r.called(), w.want);
        // The stub already fails on a draw beyond the script; this catches the opposite, a
        // scripted number left unused. The new countdown equals 0x400 plus the low byte of the
        // draw: 0xFFFFF523 gives 0x400 + 0x23 = 0x423, not decremented in the same pass.
        EXPECT_EQ(r.drawn, w.randoms.size());
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ((int16_t)r.f.get16(T + ctl::RETARGET), w.retarget_after);
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::TARGET)), gt_hex(w.target_after));
        EXPECT_EQ(r.f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x0080u);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pads_cleared ? 0u : 0x0004u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x1000u);
        // Only the move from state 0 to 16 may set the action and motion and zero the speeds. In
        // the other rows the markers 99, 7 and the two speed patterns must survive.
        const bool started = w.state == 0 && w.state_after == 16;
        EXPECT_EQ(r.f.get8(A + act::ACTION), started ? 16u : 99u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), started ? 2u : 7u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(started ? 0u : 0x11111111u));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(started ? 0u : 0x22222222u));
        const bool looked = std::find(w.want.begin(), w.want.end(), NEAR) != w.want.end();
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::OPPONENT)), gt_hex(looked ? w.nearest : 0xDEADBEEFu));
        for (const call_rec &k : r.f.calls) {
            // These three work on the fighter and take its address; the other logged routines,
            // random draws aside, take the task's.
            if (k.addr == RESET || k.addr == PICK || k.addr == NEAR) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A)) << gt_hex(k.addr);
            } else if (k.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(T)) << gt_hex(k.addr);
            }
            // At a tail jump the handler's frame is already popped and PR holds the outer return
            // address, so the routine returns straight to the handler's caller.
            if (k.addr == GUARD || k.addr == FREE) {
                EXPECT_EQ(gt_hex(k.r[15]), gt_hex(GT_STACK_TOP)) << "a tail jump";
                EXPECT_EQ(gt_hex(k.pr), gt_hex(SH2_SENTINEL_PR));
            }
        }
        r.f.expect_ram_only({{A, A + 440}, {T, T + 36}});
    }
}

// The inner entries run their state with the task in R14 and the fighter in R13.
TEST(St05vsSpecialControl, HandlerInnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r0;
        V want;
        int16_t retarget_after;
    };
    // The rig leaves the target at 0, so neither state 16 row steers. The countdown of 9 becomes 8
    // on the normal path; the last row enters with the draw already in R0, and 0xAFCD gives 0x400
    // + 0xCD = 0x4CD.
    const row rows[] = {
        {"state 0", st05vs::F_0609BB8A, 0, {game::F_0606C5F0}, 0},
        {"state 16", st05vs::F_0609BBBA, 0, {game::F_0606EA28}, 8},
        {"state 16 past the new target", st05vs::F_0609BBE6, 0xAFCD, {game::F_0606EA28}, 0x4CD},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spec_rig r;
        r.stubs({game::F_0606C5F0});
        // With no opponent found the pass ends after this call, without the choice or the guard.
        r.f.stub_ret(game::F_0606EA28, 0);
        r.f.put16(A + tsk::STATE, 1);
        r.f.put16(A + tsk::RUN, 4);
        r.f.put16(T + ctl::RETARGET, 9);
        // The state word says 7: the entries do not dispatch again.
        r.f.put16(T + ctl::STATE, 7);
        // Pushed in this order, PR ends up at the lowest address and is popped first. The entries
        // restore the registers from these slots, so a different order would return to a canary
        // value.
        const uint32_t frame[4] = {GT_CANARY + 14, GT_CANARY + 13, GT_CANARY + 12, SH2_SENTINEL_PR};
        for (uint32_t v : frame) r.f.c.r[15] -= 4, r.f.put32(r.f.c.r[15], v);
        r.f.c.r[14] = T, r.f.c.r[13] = A, r.f.c.r[12] = 0, r.f.c.r[0] = w.r0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.called(), w.want);
        EXPECT_EQ((int16_t)r.f.get16(T + ctl::RETARGET), w.retarget_after);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(GT_CANARY + 14));
    }
}

}  // namespace
