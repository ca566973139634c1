// The charge-attack kind's check runner (the input steps by the check flags, a taken command ending it,
// none while a reaction is pending) and its motion step (the mode's routine, then the asked-for second
// run of the checks), with their inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"

namespace {

// Checks how guest code dispatches an actor's input checks and its per-mode motion routine.
// steps_rig stubs the input steps and the mode routines, so the dispatch logic runs alone and the
// call log shows the path taken. CheckRunner drives the runner directly with chosen flags and step
// results, while the motion step tests let the real runner execute behind a mode routine. The
// actor record links the two: MOTION picks the routine, RERUN asks for the runner, and REACTION
// and CHECKS decide what the runner then calls.
constexpr uint32_t A = 0x060C1000u;  // the actor record
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

struct steps_rig {
    guest_fixture f{&st103_module};
    // seq_r0 and button_r0 are the answers of the sequence and button steps; a nonzero
    // checks_after_moves makes the movement step rewrite CHECKS while the runner is at work.
    explicit steps_rig(uint32_t seq_r0 = 0, uint32_t button_r0 = 0, uint8_t checks_after_moves = 0) {
        f.stub(st103::F_060A7212, [this, checks_after_moves](sh2_ctx &c) {
            if (checks_after_moves) f.put8(A + act::CHECKS, checks_after_moves);
            c.r[0] = 0x7F;  // not looked at
        });
        f.stub_ret(st103::F_060A74F2, seq_r0);
        f.stub_ret(st103::F_060A7366, button_r0);
        // The mode routines spoil R4, so a second run of the checks passes only if the actor is
        // loaded again after them.
        for (uint32_t a :
             {st103::F_060A6170, st103::F_060A5E18, st103::F_060A5FAE, st103::F_060A63FE, st103::F_060A6692,
              st103::F_060A6968, st103::F_060A6C88, st103::F_060A6E0E, st103::F_060A7058, game::F_0606943C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.fill(A, A + 440, 0);
    }
    calls got() const {
        calls v;
        for (const call_rec &c : f.calls) {
            v.push_back({c.addr, c.pr});
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "R4 = the actor";
        }
        return v;
    }
};

TEST(St103ChargerSteps, CheckRunner) {
    const uint32_t MOVES = st103::F_060A7212, SEQ = st103::F_060A74F2, BUTTONS = st103::F_060A7366;
    struct row {
        const char *name;
        // In CHECKS, bit 0 asks for the movement step, bit 2 for the sequence step and bit 1 for
        // the button step, called in that order. 0x06 thus skips movement and tries the sequence
        // first.
        uint8_t reaction, checks;
        uint32_t seq_r0, button_r0;
        // The runner has to read CHECKS again after the movement step: one row starts with 0x01,
        // the stub writes 0x02, and the button step must follow in the same run.
        uint8_t checks_after_moves;
        calls want;
        // R0 on exit is a sign-extended byte: a pending reaction, else the result of the step that
        // was taken, else CHECKS. From the button result 0x201 only the low byte counts, which
        // gives 1.
        uint32_t r0;
    };
    // clang-format off
    const row rows[] = {
        {"a pending reaction: none", 3, 0x07, 0, 0, 0, {}, 3},
        {"a negative reaction too", 0x80, 0x07, 0, 0, 0, {}, 0xFFFFFF80},
        {"all three in order", 0, 0x07, 0, 0, 0, {{MOVES, 0x060A75B6}, {SEQ, 0x060A75C2}, {BUTTONS, 0x060A75DE}}, 7},
        {"a sequence taken stops it", 0, 0x06, 1, 0, 0, {{SEQ, 0x060A75C2}}, 1},
        {"0x100 is not taken", 0, 0x06, 0x100, 0, 0, {{SEQ, 0x060A75C2}, {BUTTONS, 0x060A75DE}}, 6},
        {"0x80 is taken, sign-extended", 0, 0x06, 0x80, 0, 0, {{SEQ, 0x060A75C2}}, 0xFFFFFF80},
        {"a button taken", 0, 0x02, 0, 0x201, 0, {{BUTTONS, 0x060A75DE}}, 1},
        {"bits 3 and 4 only: none", 0, 0x18, 0, 0, 0, {}, 0x18},
        {"the movement step's flags count at once", 0, 0x01, 0, 0, 0x02, {{MOVES, 0x060A75B6}, {BUTTONS, 0x060A75DE}}, 2},
        {"flags 0x80: none, R0 sign-extended", 0, 0x80, 0, 0, 0, {}, 0xFFFFFF80},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        steps_rig r(w.seq_r0, w.button_r0, w.checks_after_moves);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.c.r[4] = A;
        r.f.run(st103::F_060A759C);
        EXPECT_EQ(r.got(), w.want);
        EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(w.r0));
    }
}

TEST(St103ChargerSteps, MotionStep) {
    struct row {
        uint8_t mode;
        uint32_t routine, ret;
    };
    // Modes 16 and 26 to 33 have routines of their own; 15, 17, 25 and 34 sit at the edges of
    // those ranges and must reach the common F_0606943C, as must 0 and 255. RERUN is 0 here, so
    // one call is the whole log.
    const row rows[] = {
        {16, st103::F_060A6170, 0x060A762E}, {26, st103::F_060A5E18, 0x060A7638},
        {27, st103::F_060A5FAE, 0x060A7642}, {28, st103::F_060A63FE, 0x060A764C},
        {29, st103::F_060A6692, 0x060A7654}, {30, st103::F_060A6968, 0x060A7674},
        {31, st103::F_060A6C88, 0x060A767C}, {32, st103::F_060A6E0E, 0x060A7684},
        {33, st103::F_060A7058, 0x060A768C}, {0, game::F_0606943C, 0x060A7696},
        {15, game::F_0606943C, 0x060A7696},  {17, game::F_0606943C, 0x060A7696},
        {25, game::F_0606943C, 0x060A7696},  {34, game::F_0606943C, 0x060A7696},
        {255, game::F_0606943C, 0x060A7696},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.mode);
        steps_rig r;
        r.f.put8(A + act::MOTION, w.mode);
        r.f.c.r[4] = A;
        r.f.run(0x060A75F4u);
        EXPECT_EQ(r.got(), (calls{{w.routine, w.ret}}));
    }
    // The re-run: exactly 1 runs the runner once more and clears the byte, a pending reaction or not.
    for (const auto &[rerun, reaction, runs] : {std::tuple{1, 0, true}, std::tuple{1, 5, true},
                                                std::tuple{2, 0, false}, std::tuple{0xFF, 0, false}}) {
        SCOPED_TRACE(rerun);
        steps_rig r;
        r.f.put8(A + act::MOTION, 26);
        r.f.put8(A + act::RERUN, (uint8_t)rerun);
        r.f.put8(A + act::REACTION, (uint8_t)reaction);
        // With only the sequence flag set, one pass of the runner shows as one extra call.
        r.f.put8(A + act::CHECKS, 0x04);
        r.f.c.r[4] = A;
        r.f.run(0x060A75F4u);
        calls want = {{st103::F_060A5E18, 0x060A7638}};
        // The runner is not stubbed and leaves no entry itself; its sequence step does, with a
        // return address inside the runner. With reaction 5 no step is called, but RERUN must
        // still be cleared.
        if (runs && reaction == 0) want.push_back({st103::F_060A74F2, 0x060A75C2});
        EXPECT_EQ(r.got(), want);
        EXPECT_EQ(r.f.get8(A + act::RERUN), runs ? 0u : (uint32_t)(uint8_t)rerun);
    }
}

// The inner entries with the frame (R14, PR) pushed and R14 = the actor.
TEST(St103ChargerSteps, MotionStepEntries) {
    // 0x060A7644 lies ahead of mode 28's call, which returns to 0x060A764C. 0x060A767A is the
    // delay slot of mode 31's call, 2 bytes before its return address, so no mode routine is
    // called and only the second run of the checks remains.
    for (const auto &[entry, want] :
         {std::pair{0x060A7644u, calls{{st103::F_060A63FE, 0x060A764C}, {st103::F_060A74F2, 0x060A75C2}}},
          std::pair{0x060A767Au, calls{{st103::F_060A74F2, 0x060A75C2}}}}) {
        SCOPED_TRACE(gt_hex(entry));
        steps_rig r;
        r.f.put8(A + act::MOTION, 16);  // not looked at
        r.f.put8(A + act::RERUN, 1);
        r.f.put8(A + act::CHECKS, 0x04);
        r.f.push_arg(0xA5A5000Eu);
        r.f.push_arg(0xA5A50001u);
        const uint32_t sp = r.f.c.r[15];
        // R4 starts at 0, so the actor can be found only through R14; the logged calls must still
        // show it in R4.
        r.f.c.r[14] = A, r.f.c.r[4] = 0;
        r.f.run_raw(entry);
        EXPECT_EQ(r.got(), want);
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 8));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
    }
}

}  // namespace
