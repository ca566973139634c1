// Kind A's computer control: the task's states and the input step's table by distance, height and draw.
#include <gtest/gtest.h>

#include "cpu_rig.h"

namespace {

// Drives two guest routines on a scripted rig: the input step, called directly, and the task
// routine that runs it. A case places actor A and opponent O, scripts the random results, passes
// the task record T in R4, runs one call and reads the pad words back from A. The step fills those
// words and the completed bytes, while the task decides from its state word whether the step is
// reached at all. Each case builds its own rig, since the results stay in guest memory.
TEST(St131KindA, ComputerInputStep) {
    struct row {
        const char *name;
        int32_t dx, dy;
        bool a_air, o_air;
        // The values are used up in order and a later one can decide alone: at 40 units {1, 1}
        // gives toward with 0x04, but {1, 2} gives down with 0x01, because the second value is odd
        // or even.
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        // A byte offset in the actor record, 290 + 4 x the slot number: slot 8 is 322, slot 10 is
        // 330 and slot 14 is 346.
        uint32_t slot;  // the completed byte set (0: none)
        bool turns;
    };
    // clang-format off
    const row rows[] = {
        {"close, odd draw: toward it with 0x04", 40 * (int32_t)U, 0, false, false, {1, 1}, 0x80, 4, 0, 0, true},
        {"close on the -X side", -40 * (int32_t)U, 0, false, false, {1, 1}, 0x40, 4, 0, 0, true},
        {"60: 0x01 alone", 60 * (int32_t)U, 0, false, false, {1, 1}, 0, 1, 0, 0, true},
        {"70: 0x04 alone", 70 * (int32_t)U, 0, false, false, {1, 1}, 0, 4, 0, 0, true},
        {"close, even draw: down 0x01", 40 * (int32_t)U, 0, false, false, {1, 2}, 0x20, 1, 0, 0, true},
        {"the rare charge: slot 14 and 0x1000", 40 * (int32_t)U, 0, false, false, {0x40}, 0, 0, 0x1000, 346, false},
        {"hop between 128 and 160", 140 * (int32_t)U, 0, false, false, {0x10}, 0x90, 0, 0, 0, false},
        {"90, odd: toward with 0x01", 90 * (int32_t)U, 0, false, false, {1, 1}, 0x80, 1, 0, 0, true},
        {"200, odd, lucky: slot 14 and 0x01", 200 * (int32_t)U, 0, false, false, {1, 1, 0x10}, 0, 0, 1, 346, false},
        {"300, odd, lucky: slot 14 and 0x04", 300 * (int32_t)U, 0, false, false, {1, 1, 0x10}, 0, 0, 4, 346, false},
        {"100, even: slot 10 and 0x01", 100 * (int32_t)U, 0, false, false, {1, 2}, 0, 0, 1, 330, false},
        {"600, odd: nothing", 600 * (int32_t)U, 0, false, false, {1, 1}, 0, 0, 0, 0, false},
        {"anti-air close: slot 8 and 0x01", 50 * (int32_t)U, -90 * (int32_t)U, false, true, {}, 0, 0, 1, 322, false},
        {"anti-air 120: slot 8 and 0x04", 120 * (int32_t)U, -120 * (int32_t)U, false, true, {}, 0, 0, 4, 322, false},
        {"above it: down 0x01", 50 * (int32_t)U, 70 * (int32_t)U, true, false, {}, 0x20, 1, 0, 0, true},
        {"above it, 100 away: down 0x04", 100 * (int32_t)U, 90 * (int32_t)U, true, false, {}, 0x20, 4, 0, 0, true},
        {"both in the air, it above: 0x01", 50 * (int32_t)U, -70 * (int32_t)U, true, true, {}, 0, 1, 0, 0, true},
        {"both in the air, 90 away: 0x04", 90 * (int32_t)U, -90 * (int32_t)U, true, true, {}, 0, 4, 0, 0, true},
        {"both in the air, far: nothing", 200 * (int32_t)U, -90 * (int32_t)U, true, true, {}, 0, 0, 0, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_rig r;
        r.place(w.dx, w.dy, w.a_air, w.o_air);
        r.draws.assign(w.draws.begin(), w.draws.end());
        r.f.c.r[4] = T;
        r.f.run(st131::F_0609B38C);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        // All four bytes are read for every row, so a wrong or second byte fails too. No row names
        // 350, so it must stay 0 throughout.
        for (uint32_t s : {322u, 330u, 346u, 350u}) EXPECT_EQ(r.f.get8(A + s), s == w.slot ? 1u : 0u) << s;
        EXPECT_EQ(st131_calls_to(r.f, game::F_0606EEFE).size(), w.turns ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(r.f.entry.r[15]));
    }
    // The roll failed or the opponent 17.0 away in depth: nothing written.
    for (const auto &[roll, dz] : {std::pair{0x100u, 0u}, std::pair{1u, 17 * U}}) {
        cpu_rig r;
        // The position and draws are those of the table's first row, which presses 0x04, so the 0
        // below comes from the failed roll or the depth alone.
        r.roll = roll;
        r.place(40 * (int32_t)U, 0, false, false);
        r.f.put32(O + act::DEPTH, dz);
        r.draws = {1, 1};
        r.f.c.r[4] = T;
        r.f.run(st131::F_0609B38C);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), 0u);
    }
}

TEST(St131KindA, ComputerControlTask) {
    // Waiting: the actor out of its set-up starts the task; running: the target, the steps, the guard.
    cpu_rig w;
    w.f.put16(T + ctl::STATE, 0);
    // The pads start nonzero so that the zeros read below prove a clearing by the task.
    w.f.put16(A + act::HELD, 0x1234);
    w.f.put16(A + act::PRESSED, 0x1234);
    w.f.put16(A + act::CHANGED, 0x1234);
    w.f.c.r[4] = T;
    w.f.run(st131::F_0609B280);
    EXPECT_EQ(w.f.get16(T + ctl::STATE), 16u);
    EXPECT_EQ(w.f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(w.f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(w.f.get16(A + act::HELD), 0u);
    EXPECT_EQ(w.f.get16(A + act::PRESSED), 0u);
    EXPECT_EQ(w.f.get16(A + act::CHANGED), 0u);

    cpu_rig r;
    r.f.put16(T + ctl::STATE, 16);
    r.target = O;
    r.draws = {0x1FFF};
    r.roll = 0;
    r.f.c.r[4] = T;
    r.f.run(st131::F_0609B280);
    EXPECT_EQ(r.f.get16(T + ctl::RETARGET), 0x4FFu);
    EXPECT_EQ(gt_hex(r.f.get32(T + ctl::TARGET)), gt_hex(O));
    std::vector<uint32_t> got;
    // Comparing the whole list checks the order and rules out extra calls. The turning call
    // F_0606EEFE is not in it, so the step turned nobody in this frame.
    for (const call_rec &c : r.f.calls) got.push_back(c.addr);
    const std::vector<uint32_t> want = {game::F_0606ECF2, k0::F_06012336,   game::F_0606C70E,
                                        game::F_0606EA28, game::F_0606EF58, game::F_0606CBF8};
    EXPECT_EQ(got, want);
    // A subroutine call would leave its own return address in PR. The entry value there means the
    // guard routine returns straight to the task's caller, so PR has to be restored before the
    // jump.
    EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the guard reaction by a tail jump";

    // No opponent: the frame ends after the search; the timer counts down.
    cpu_rig n;
    n.f.put16(T + ctl::STATE, 16);
    n.f.put16(T + ctl::RETARGET, 5);
    n.nearest = 0;
    n.f.c.r[4] = T;
    n.f.run(st131::F_0609B280);
    EXPECT_EQ(n.f.get16(T + ctl::RETARGET), 4u);
    EXPECT_TRUE(st131_calls_to(n.f, game::F_0606CBF8).empty());

    // The actor freed: 48, 49 and the task's own record freed in the same frame; the pads untouched;
    // during an event nothing at all.
    cpu_rig e;
    e.f.put16(T + ctl::STATE, 16);
    e.f.put16(A + tsk::RUN, 0);
    // A nonzero pad tells the two paths apart: starting the task zeroes this word, ending it must
    // not.
    e.f.put16(A + act::HELD, 0x77);
    e.f.c.r[4] = T;
    e.f.run(st131::F_0609B280);
    EXPECT_EQ(e.f.get16(T + ctl::STATE), 49u);
    EXPECT_EQ(e.f.get16(A + act::HELD), 0x77u);
    // R4 shows which record is given up: the task's own and not the actor's.
    EXPECT_EQ(gt_hex(st131_calls_to(e.f, k0::F_060093FA).at(0).r[4]), gt_hex(T));
    cpu_rig v;
    v.f.put16(T + ctl::STATE, 16);
    v.f.put8(k0::STORY_EVENT, 1);
    v.f.put16(A + act::HELD, 0x77);
    v.f.c.r[4] = T;
    v.f.run(st131::F_0609B280);
    // State 16 otherwise begins with calls, so an empty list shows that the event is tested before
    // the first of them.
    EXPECT_TRUE(v.f.calls.empty());
    EXPECT_EQ(v.f.get16(A + act::HELD), 0x77u);
}

}  // namespace
