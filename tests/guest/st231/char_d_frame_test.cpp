// Character D's frame: the reaction step, the command recognisers, the check sequence's order and stops,
// and the motion dispatch with its screen shakes and the checks' re-run.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"
#include "stage/char_d_frame_cases.h"

namespace {

// Guest address at which these tests place the actor record; the offsets from act:: are added to
// it.
constexpr uint32_t A = 0x060C1000;
const stage_held_at ST231_CHAR_D{&st231_module, 0};

// Clears the 440 bytes from A, so a field that a row does not write reads as zero, and passes the
// actor in R4, the register in which the entries below take it.
struct d_fixture {
    guest_fixture f{&st231_module};
    d_fixture() {
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
    // Keeps only the addresses, in call order. Comparing the whole vector therefore fails on a
    // missing call, an extra call or two calls in the wrong order.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St231CharDFrame, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        bool press_192;
        uint32_t to;
    };
    const uint32_t OWN = st231::F_0609CDD2, GAME = game::F_06069540;
    // The call to GAME.BIN before the reaction needs three things at once: an action from 96 to 98
    // (95 and 99 are the neighbours that fail), a negative acceleration (0xFFFF0000 is -1.0 in
    // 16.16) and bit 0x0004 among the pressed buttons. The last call depends on the reaction
    // alone: 184 goes to the module's own routine, while 0 and 183 go to GAME.BIN's.
    const row rows[] = {
        {"action 96, slowing, 0x0004 pressed: 192 first", 96, 0, 0xFFFF0000, 0x0004, true, GAME},
        {"action 98: 192 first, then the own reaction 184", 98, 184, 0x80000000, 0x0005, true, OWN},
        {"action 99: no 192", 99, 0, 0xFFFF0000, 0x0004, false, GAME},
        {"action 95: no 192", 95, 0, 0xFFFF0000, 0x0004, false, GAME},
        {"acceleration 0: no 192", 97, 0, 0, 0x0004, false, GAME},
        {"0x0001 pressed only: no 192", 97, 183, 0xFFFF0000, 0x0001, false, GAME},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        d_fixture t;
        // With all the possible targets stubbed, the run shows only which routines are chosen, and
        // nothing they would do can alter the actor.
        for (uint32_t a : {game::F_0606B144, OWN, GAME}) t.f.stub(a);
        t.f.put8(A + act::ACTION, w.action);
        t.f.put8(A + act::REACTION, w.reaction);
        t.f.put32(A + act::AX, w.ax);
        t.f.put16(A + act::PRESSED, w.pressed);
        t.f.run(st231::F_0609DC1C);
        std::vector<uint32_t> want;
        if (w.press_192) want.push_back(game::F_0606B144);
        want.push_back(w.to);
        EXPECT_EQ(t.called(), want);
        // In the rows with two calls this also shows that R4 holds the actor again for the second
        // one.
        for (const call_rec &r : t.f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        // PR still holds the outer caller's return address at the last call, so the target returns
        // straight to that caller.
        EXPECT_EQ(gt_hex(t.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
    }
}

// Both entries: the standard slots (from the start only), then slots 8 to 13 on their tables in order.
TEST(St231CharDFrame, Recognisers) {
    stage_char_d_frame_cases::recognisers(ST231_CHAR_D);
}

// The checks by the flags: only the command moves and the attacks stop the sequence, by R0's low byte.
TEST(St231CharDFrame, CheckSequence) {
    stage_char_d_frame_cases::check_sequence(ST231_CHAR_D);
}

TEST(St231CharDFrame, MotionDispatch) {
    struct row {
        const char *name;
        uint8_t mode, action, frame;
        int16_t timer;
        uint8_t rerun;
        std::vector<uint32_t> calls;
        uint8_t rerun_after;
    };
    const uint32_t SHAKE = game::F_0606F06C, GM = game::F_0606943C, CHECKS = st231::F_0609DAE8;
    // Modes 25 and 31 lie just outside the module's own range of 26 to 30. Each shake needs its
    // exact action, frame and timer: frame 4 with timer 3 works for action 161 but not for 168,
    // which needs frame 3 with timer 7. The shake comes before the motion call, and the repeated
    // checks come after it.
    const row rows[] = {
        {"mode 26", 26, 0, 0, 0, 0, {st231::F_0609CFEA}, 0},
        {"mode 27", 27, 0, 0, 0, 0, {st231::F_0609D0CC}, 0},
        {"mode 28", 28, 0, 0, 0, 0, {st231::F_0609D1E8}, 0},
        {"mode 29", 29, 0, 0, 0, 0, {st231::F_0609D31A}, 0},
        {"mode 30", 30, 0, 0, 0, 0, {st231::F_0609D430}, 0},
        {"mode 25: GAME.BIN's", 25, 0, 0, 0, 0, {GM}, 0},
        {"mode 31: GAME.BIN's", 31, 0, 0, 0, 0, {GM}, 0},
        {"action 161 frame 4 timer 3: the shake", 2, 161, 4, 3, 0, {SHAKE, GM}, 0},
        {"action 161 frame 4 timer 2: none", 2, 161, 4, 2, 0, {GM}, 0},
        {"action 168 frame 3 timer 7: the shake", 2, 168, 3, 7, 0, {SHAKE, GM}, 0},
        {"action 168 frame 4 timer 3: none", 2, 168, 4, 3, 0, {GM}, 0},
        {"the re-run flag 1: checks again, cleared", 2, 0, 0, 0, 1, {GM, CHECKS}, 0},
        {"the re-run flag 2 stays", 2, 0, 0, 0, 2, {GM}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        d_fixture t;
        for (uint32_t a : {SHAKE, GM, CHECKS, st231::F_0609CFEA, st231::F_0609D0CC, st231::F_0609D1E8,
                           st231::F_0609D31A, st231::F_0609D430})
            t.f.stub(a);
        t.f.put8(A + act::MOTION, w.mode);
        t.f.put8(A + act::ACTION, w.action);
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put16(A + act::FRAME_TIMER, (uint16_t)w.timer);
        t.f.put8(A + act::RERUN, w.rerun);
        t.f.run(st231::F_0609DB4C);
        EXPECT_EQ(t.called(), w.calls);
        for (const call_rec &r : t.f.calls) {
            // The shake takes its own record in R4 instead of the actor, with 8 and 16 as its
            // other arguments.
            if (r.addr == SHAKE) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(game::SHAKE));
                EXPECT_EQ(r.r[5], 8u);
                EXPECT_EQ(r.r[6], 16u);
            } else {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
            }
        }
        // Only the value 1 is used up by the re-run; 2 must survive the frame unchanged.
        EXPECT_EQ(t.f.get8(A + act::RERUN), w.rerun_after);
    }
}

}  // namespace
