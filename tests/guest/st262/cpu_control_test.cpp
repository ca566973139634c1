// The computer control: the sub-task's states and its active step, then the choice's rules by the
// distances, the points, the facing and the draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "actor_rig.h"
#include "guest/st262/st262.h"

namespace {

// Three separate work areas in guest memory: the tests clear 128 bytes at REC and up to 440 at A
// and O, which lie 0x400 apart, so no fill spills into another. The record holds its state at +2,
// the actor it drives at +8, the drawn target at +12, the nearest opponent at +16 and the redraw
// timer at +24.
constexpr uint32_t REC = 0x060C3000u, A = 0x060C1000u, O = 0x060C1400u;

// Answers the kernel's absolute value natively, argument in R4 and result in R0, so the choice can
// measure distances to either side without the kernel image.
void abs_runtime(guest_fixture &f) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (uint32_t)std::abs((int32_t)c.r[4]); });
}

// Runs the handler once per row and compares the whole ordered call list, so an extra or missing
// call fails too. The rows also fix the order of the tests inside: a leaving actor frees the
// sub-task even during an event, while an event with the actor running leaves state and pads
// alone.
TEST(St262CpuControl, HandlerStates) {
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run;
        uint8_t event;
        uint16_t after;
        std::vector<uint32_t> calls;
        bool pads_cleared;
    };
    // The target at +12 is zero in this test, so F_0606C70E is stubbed but must not appear here;
    // the timer test below sets a target and expects it.
    const std::vector<uint32_t> active = {game::F_0606EA28, st262::F_0609BE64, game::F_0606CBF8};
    const row rows[] = {
        {"waiting for the set-up", 0, 0, 4, 0, 0, {}, true},
        {"the actor set up: activation", 0, 1, 4, 0, 16, {game::F_0606C5F0}, true},
        {"active", 16, 1, 4, 0, 16, active, true},
        {"an event: nothing at all", 16, 1, 4, 1, 16, {}, false},
        {"the actor leaving: freed", 16, 2, 4, 1, 49, {k0::F_060093FA}, false},
        {"the actor freed: freed", 0, 0, 0, 0, 49, {k0::F_060093FA}, false},
        {"48 from outside", 48, 1, 4, 0, 49, {k0::F_060093FA}, true},
        {"49 from outside, an event", 49, 1, 4, 1, 49, {}, false},
        {"another state", 20, 1, 4, 0, 20, {}, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st262_module);
        for (uint32_t a :
             {game::F_0606C5F0, k0::F_060093FA, game::F_0606C70E, game::F_0606CBF8, st262::F_0609BE64})
            f.stub(a);
        // A non-zero opponent is needed for the active step to go on to the choice and F_0606CBF8;
        // with 0 it stops after this call.
        f.stub_ret(game::F_0606EA28, O);
        f.fill(REC, REC + 128, 0);
        // The 0xEE fill makes an untouched pad word read 0xEEEE, so a cleared word shows a real
        // write and not leftover zeros.
        f.fill(A, A + 440, 0xEE);
        f.put16(REC + 2, w.state);
        f.put32(REC + 8, A);
        // A non-zero timer keeps the active rows from drawing a target, and lets the activation
        // row prove that it resets the timer to 0.
        f.put16(REC + 24, 5);
        f.put16(A + 0, w.actor_run);
        f.put16(A + 2, w.actor_state);
        f.put8(k0::STORY_EVENT, w.event);
        f.c.r[4] = REC;
        f.run(0x0609BD2Cu);
        EXPECT_EQ(f.get16(REC + 2), w.after);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        for (uint32_t o : {418u, 420u, 422u}) EXPECT_EQ(f.get16(A + o), w.pads_cleared ? 0u : 0xEEEEu) << o;
        // Only the activation row goes from 0 to 16. Its zero speeds are real writes over the 0xEE
        // fill.
        if (w.after == 16 && w.state == 0) {
            EXPECT_EQ(f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(f.get32(A + act::VX), 0u);
            EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
            EXPECT_EQ(f.get16(REC + 24), 0u);
        }
        // The last call must see the handler's own return address in PR and the record in R4,
        // meaning the handler has already undone its frame. The activation call is left out of
        // this check.
        if (!w.calls.empty() && w.calls.back() != game::F_0606C5F0) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(REC));
        }
    }
}

// A timer of 5 just counts to 4; entering with 0 or -1 draws a new target and a new timer before
// the usual step.
TEST(St262CpuControl, TargetRedrawnWhenItsTimerRunsOut) {
    struct row {
        const char *name;
        int16_t timer;
        uint32_t drawn;  // the opponent drawn (0: none)
        uint32_t nearest;
        int16_t timer_after;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"counting", 5, 0, O, 4, {game::F_0606C70E, game::F_0606EA28, st262::F_0609BE64, game::F_0606CBF8}},
        {"run out: a target and 0x4FF of the draw",
         0,
         O,
         O,
         0x0403,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, st262::F_0609BE64,
          game::F_0606CBF8}},
        {"no target drawn, no nearest",
         -1,
         0,
         0,
         0x0403,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606EA28}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st262_module);
        for (uint32_t a : {game::F_0606C70E, game::F_0606CBF8, st262::F_0609BE64}) f.stub(a);
        f.stub_ret(game::F_0606ECF2, w.drawn);
        // The set high bits prove the mask: 0xF403 & 0x4FF = 0x0403, whereas an unmasked store
        // would leave a negative timer.
        f.stub_ret(k0::F_06012336, 0xFFFFF403u);
        f.stub_ret(game::F_0606EA28, w.nearest);
        f.fill(REC, REC + 128, 0);
        f.fill(A, A + 440, 0);
        f.put16(REC + 2, 16);
        f.put32(REC + 8, A);
        // An old target is put in first, so the row that draws 0 shows that the empty result
        // overwrites it.
        f.put32(REC + 12, O);
        f.put16(REC + 24, (uint16_t)w.timer);
        f.put16(A + 2, 1);
        f.put16(A + 0, 4);
        f.c.r[4] = REC;
        f.run(0x0609BD2Cu);
        EXPECT_EQ((int16_t)f.get16(REC + 24), w.timer_after);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.calls);
        if (w.timer <= 0) {
            EXPECT_EQ(gt_hex(f.get32(REC + 12)), gt_hex(w.drawn));
        }
        EXPECT_EQ(gt_hex(f.get32(REC + 16)), gt_hex(w.nearest));
    }
}

// Calls the choice directly with one geometry per row and checks everything it may write: a
// completion byte, the three pad words and the facing call. Where the distance branch draws, the
// first draw's parity picks the odd or even rules.
TEST(St262CpuControl, ChoiceRules) {
    struct row {
        const char *name;
        // Heights grow negative upwards, so ho = -0x900000 is an opponent high in the air. Rows
        // sit close to the limits where they can: a depth of 0x100001, or 65 points against 64.
        int32_t dx, ha, ho, dz;  // o's X less a's; a's and o's heights (the floor at 0); the depth apart
        int16_t pts;
        uint8_t facing;
        std::vector<uint32_t> draws;
        int slot;                    // the completion byte set (-1: none)
        // 0 and -1 differ: 0 expects the word to be written as zero, -1 expects the 0x7777 put
        // there beforehand. In the two step rows 0x90 and 0x50 share 0x10 and differ in 0x80 or
        // 0x40 by the side o is on.
        int held, pressed, changed;  // -1: untouched
        bool face;
    };
    // clang-format off
    const row rows[] = {
        {"apart in depth, close, 200 points: command 8", 0x10000, 0, 0, 0x100001, 200, 0, {0x30}, 8, -1, -1, 0x1000, false},
        {"apart in depth, 128 points: nothing", 0x10000, 0, 0, 0x100001, 128, 0, {}, -1, -1, -1, -1, false},
        {"0x900000 on the ground: the step forward", 0x900000, 0, 0, 0, 0, 0, {0x10}, -1, 0x90, -1, -1, false},
        {"the step back when o is to the left", -0x900000, 0, 0, 0, 0, 0, {0x20}, -1, 0x50, -1, -1, false},
        {"0x900000, odd: the special move", 0x900000, 0, 0, 0, 0, 0, {1, 1, 0}, 14, -1, -1, 1, false},
        {"0x900000, odd, facing 1: slot 15", 0x900000, 0, 0, 0, 0, 1, {1, 1, 0}, 15, -1, -1, 1, false},
        {"0x900000, odd, no roll: O7's roll, O8 needs points", 0x900000, 0, 0, 0, 0, 0, {1, 1, 1, 0}, 14, -1, -1, 4, false},
        {"odd 0x300000: toward, button 4", 0x300000, 0, 0, 0, 0, 0, {1}, -1, 0x80, 4, -1, true},
        {"odd 0x3C0000: nothing held, button 1", 0x3C0000, 0, 0, 0, 0, 0, {1}, -1, 0, 1, -1, true},
        {"even 0x3C0000: a missed roll of 8, then the stance and button 4", 0x3C0000, 0, 0, 0, 0, 0, {0, 1}, -1, 0x20, 4, -1, true},
        {"even 0x3C0000: the roll of 8", 0x3C0000, 0, 0, 0, 0, 0, {0, 8}, 20, -1, -1, 4, false},
        {"even 0x700000, a left of o: command 10", 0x700000, 0, 0, 0, 0, 0, {2, 0}, 10, -1, -1, 0, false},
        {"even 0x700000, o left of a: command 11", -0x700000, 0, 0, 0, 0, 0, {2, 0}, 11, -1, -1, 0, false},
        {"even 0x1000000, 65 points: command 8, then the facing", 0x1000000, 0, 0, 0, 65, 0, {2, 0}, 8, -1, -1, 0x1000, true},
        {"even 0x1000000, 64 points: nothing", 0x1000000, 0, 0, 0, 64, 0, {2}, -1, -1, -1, -1, false},
        {"o airborne and close: the close jump", 0x300000, 0, -0x100000, 0, 0, 0, {}, 8, -1, -1, 1, true},
        {"o airborne, very close, 65 points: command 9", 0x100000, 0, -0x100000, 0, 65, 0, {0}, 9, -1, -1, 0x1000, true},
        {"under a high opponent, far: nothing drawn", 0x900000, 0, -0x900000, 0, 0, 0, {}, -1, -1, -1, -1, false},
        {"a higher: the stance and button 1", 0x100000, -0x200000, 0, 0, 0, 0, {}, -1, 0x20, 1, -1, true},
        {"both airborne, a lower: the special move", 0x700000, -0x100000, -0x800000, 0, 0, 0, {0}, 14, -1, -1, 1, false},
        {"both airborne, 0x800000 apart both ways: nothing", 0x800000, -0x100000, -0x900000, 0, 0, 0, {}, -1, -1, -1, -1, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st262_module);
        abs_runtime(f);
        // A result of 1 passes the success roll, so each row reaches the rules; the case after the
        // loop returns 0x100 to fail it.
        f.stub_ret(game::F_0606EF58, 1);
        f.stub(game::F_0606EEFE);
        size_t drawn = 0;
        // Hands out the row's draws in order. One too many fails here and one too few fails at the
        // count after the run, so the script fixes the exact number of draws.
        f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            ASSERT_LT(drawn, w.draws.size()) << "a draw beyond the script";
            c.r[0] = w.draws[drawn++];
        });
        f.fill(REC, REC + 128, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(REC + 8, A);
        f.put32(REC + 16, O);
        f.put32(A + act::X, 0x04000000);
        // The unsigned sum wraps as the guest's does: dx = -0x900000 puts o at 0x03700000, to the
        // left of a.
        f.put32(O + act::X, 0x04000000 + (uint32_t)w.dx);
        f.put32(A + act::HEIGHT, (uint32_t)w.ha);
        f.put32(O + act::HEIGHT, (uint32_t)w.ho);
        // The depth of a stays 0 from the fill, so dz alone is the distance between them.
        f.put32(O + act::DEPTH, (uint32_t)w.dz);
        f.put16(A + act::GAUGE, (uint16_t)w.pts);
        f.put8(A + act::FACING, w.facing);
        f.put16(A + act::HELD, 0x7777);
        f.put16(A + act::PRESSED, 0x7777);
        f.put16(A + act::CHANGED, 0x7777);
        f.c.r[4] = REC;
        f.run(st262::F_0609BE64);
        EXPECT_EQ(drawn, w.draws.size());
        // Completion bytes lie four apart from offset 290, so slot 14 is at 346. Checking all 32
        // also catches a second command set by mistake.
        for (int n = 0; n < 32; ++n)
            EXPECT_EQ(f.get8(A + 290 + 4 * (uint32_t)n), n == w.slot ? 1u : 0u) << "slot " << n;
        EXPECT_EQ(f.get16(A + act::HELD), w.held < 0 ? 0x7777u : (uint32_t)w.held);
        EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed < 0 ? 0x7777u : (uint32_t)w.pressed);
        EXPECT_EQ(f.get16(A + act::CHANGED), w.changed < 0 ? 0x7777u : (uint32_t)w.changed);
        const auto face = calls_to(f, game::F_0606EEFE);
        ASSERT_EQ(face.size(), w.face ? 1u : 0u);
        if (w.face) {
            EXPECT_EQ(gt_hex(face[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(face[0].r[5]), gt_hex(O));
        }
    }
    // A failed success roll: nothing written, nothing drawn.
    guest_fixture f(&st262_module);
    abs_runtime(f);
    f.stub_ret(game::F_0606EF58, 0x100);
    f.random_script({});
    f.fill(A, A + 440, 0);
    f.put32(REC + 8, A);
    f.put32(REC + 16, O);
    f.c.r[4] = REC;
    f.run(st262::F_0609BE64);
    EXPECT_EQ(f.draws(), 0);
    // The roll is the only call, so it comes before even the distances are measured.
    EXPECT_EQ(f.calls.size(), 1u);
}

}  // namespace
