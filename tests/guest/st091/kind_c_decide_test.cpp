// Kind C's computer decisions: the pad words, the command flags and the turn, by the depth plane, the
// floors, the distances, the gauge, the facing and the draws (the random numbers scripted).
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"

namespace {

// Drives the decision routine at 060A15D0 with scripted random draws and checks what it leaves on
// the actor: pad words, one flagged command slot, the changed word and an optional turn toward the
// opponent. Each table row sets positions, heights, gauge and facing, then lists exactly the draws
// the routine should consume, so both the branch taken and the number of rolls are pinned. A
// separate case fails the opening roll, and a second test enters the routine in the middle with a
// hand-built stack frame.
constexpr uint32_t C = 0x060C3000u, A = 0x060C1000u, O = 0x060C1400u;
constexpr uint32_t DECIDE = 0x060A15D0u;
// F is 1.0 in 16.16 fixed point, so 140 * F is 140.0. G serves as the floor of both fighters, and
// heights shrink going up: G - 50 * F is 50.0 above the floor.
constexpr int32_t F = 0x10000, G = 0x00800000;  // G: both floors

// Gives each case its own guest memory with the task, the actor and the opponent zeroed and
// linked. The random routine is left for the test to script, since the draws differ by row.
struct decide_rig {
    guest_fixture f{&st091_module};
    decide_rig() {
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.fill(C, C + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(C + ctl::ACTOR, A);
        f.put32(C + ctl::OPPONENT, O);
        f.stub(game::F_0606EEFE);
        // The success roll answers 1 by default, which lets the decision go on. The case after the
        // table replaces it with 0x100 to make the roll fail.
        f.stub_ret(game::F_0606EF58, 1);
    }
};

TEST(St091KindCDecide, Decisions) {
    struct row {
        const char *name;
        int32_t dx;
        uint32_t dz;
        int32_t a_h, o_h;  // heights over the floors at G
        // Read as signed: -200 gives no gauge move. The far rows bracket their limit with 16,
        // which does nothing, and 20, which does; nearer rows do so with 64 and 100.
        int16_t gauge;
        // Where a row sets facing 1, the flagged slot is one above the slot for facing 0, such as
        // 15 for 14 or 21 for 20.
        uint8_t facing;
        // Consumed in order, one per roll. In the row with {1, 1, 0x10} the first 1 misses the
        // jump, the second is odd and picks the odd rules, and 0x10 hits, flagging slot 14 with 4
        // in the changed word.
        std::vector<uint32_t> draws;
        int32_t held, pressed;  // -1: not written
        int slot;               // the flagged command slot, -1: none
        int32_t changed;        // -1: not written
        bool turn;
    };
    // 64.0 of depth puts the two on different planes. A separation of 16.0 still counts as the
    // same plane, as the row with dz 0x100000 shows.
    const uint32_t FAR = 0x00400000;
    // A at X = 0x01000000, O at greater X: dir = 0x80, dirS = 0xA0. Draws: 0x10 hits and is even, 1
    // misses and is odd, 2 misses and is even.
    // clang-format off
    const row rows[] = {
        {"far: slot 14's gauge move", 100 * F, FAR, G, G, 20, 0, {0x10}, -1, -1, 14, 0x1000, false},
        {"far, facing 1: slot 15", 100 * F, FAR, G, G, 20, 1, {0x10}, -1, -1, 15, 0x1000, false},
        {"far, the first missed: slot 18", 100 * F, FAR, G, G, 200, 0, {1, 0x10}, -1, -1, 18, 0x1000, false},
        {"far, facing 1: slot 19", 200 * F, FAR, G, G, 200, 1, {0x10}, -1, -1, 19, 0x1000, false},
        {"far, gauge 16", 100 * F, FAR, G, G, 16, 0, {}, -1, -1, -1, -1, false},
        {"far, a negative gauge", 100 * F, FAR, G, G, -200, 0, {}, -1, -1, -1, -1, false},
        {"far, 256", 256 * F, FAR, G, G, 200, 0, {}, -1, -1, -1, -1, false},
        {"16.0 in depth counts: the jump at 140", 140 * F, 0x100000, G, G, 0, 0, {0x10}, 0x90, -1, -1, -1, false},
        {"the jump missed, odd: slot 14 with 4", 140 * F, 0, G, G, 0, 0, {1, 1, 0x10}, -1, -1, 14, 4, false},
        {"128.0 exactly: no jump draw", 128 * F, 0, G, G, 0, 0, {1, 0x10}, -1, -1, 14, 4, false},
        {"odd, 40", 40 * F, 0, G, G, 0, 0, {1}, 0x80, 4, -1, -1, true},
        {"odd, 60", 60 * F, 0, G, G, 0, 0, {1}, 0, 1, -1, -1, true},
        {"odd, 70", 70 * F, 0, G, G, 0, 0, {1}, 0x80, 1, -1, -1, true},
        {"odd, 90", 90 * F, 0, G, G, 0, 0, {1}, 0x80, 4, -1, -1, true},
        {"odd, 100", 100 * F, 0, G, G, 0, 0, {1}, 0, 4, -1, -1, true},
        {"odd, 200 facing 1: slot 15 with 4", 200 * F, 0, G, G, 0, 1, {1, 0x10}, -1, -1, 15, 4, false},
        {"odd, 400: slot 16's gauge move", 400 * F, 0, G, G, 100, 0, {1, 0x10}, -1, -1, 16, 0x1000, false},
        {"odd, 400 facing 1: slot 17", 400 * F, 0, G, G, 100, 1, {1, 0x10}, -1, -1, 17, 0x1000, false},
        {"odd, 400, gauge 64: nothing", 400 * F, 0, G, G, 64, 0, {1}, -1, -1, -1, -1, false},
        {"odd, 512: nothing", 512 * F, 0, G, G, 100, 0, {1}, -1, -1, -1, -1, false},
        {"even, 40: slot 20 with 4", 40 * F, 0, G, G, 0, 0, {2}, -1, -1, 20, 4, false},
        {"even, 40 facing 1: slot 21", 40 * F, 0, G, G, 0, 1, {2}, -1, -1, 21, 4, false},
        {"even, 60", 60 * F, 0, G, G, 0, 0, {2}, 0x20, 1, -1, -1, true},
        {"even, 90", 90 * F, 0, G, G, 0, 0, {2}, 0x20, 4, -1, -1, true},
        {"even, 100, a hit: slot 10 with 1", 100 * F, 0, G, G, 0, 0, {2, 0x10}, -1, -1, 10, 1, true},
        {"even, 100, a miss", 100 * F, 0, G, G, 0, 0, {2, 1}, 0xA0, 4, -1, -1, true},
        {"even, 200: slot 14 with 1", 200 * F, 0, G, G, 0, 0, {2, 0x10}, -1, -1, 14, 1, false},
        {"even, 300: slot 8's gauge move", 300 * F, 0, G, G, 100, 0, {2, 0x10}, -1, -1, 8, 0x1000, true},
        {"even, 300, missed: slot 10's", 300 * F, 0, G, G, 100, 0, {2, 1, 0x10}, -1, -1, 10, 0x1000, true},
        {"even, 400: slot 10's", 400 * F, 0, G, G, 100, 0, {2, 0x10}, -1, -1, 10, 0x1000, true},
        {"even, 300, gauge 64: nothing", 300 * F, 0, G, G, 64, 0, {2}, -1, -1, -1, -1, false},
        {"O in the air, 20, gauge 100: slot 10's", 20 * F, 0, G, G - 50 * F, 100, 0, {0x10}, -1, -1, 10, 0x1000, true},
        {"O in the air, 20, missed: slot 8 with 1", 20 * F, 0, G, G - 50 * F, 100, 0, {1}, -1, -1, 8, 1, true},
        {"O in the air, 20, gauge 64: no draw", 20 * F, 0, G, G - 50 * F, 64, 0, {}, -1, -1, 8, 1, true},
        {"O in the air, 20 and 100 high: slot 10 with 4", 20 * F, 0, G, G - 100 * F, 64, 0, {}, -1, -1, 10, 4, true},
        {"O in the air, 100 and 100 high", 100 * F, 0, G, G - 100 * F, 64, 0, {}, -1, -1, 10, 4, true},
        {"O in the air, 200", 200 * F, 0, G, G - 50 * F, 64, 0, {}, -1, -1, -1, -1, false},
        {"A higher, 20, a hit: slot 12, held cleared", 20 * F, 0, G - 40 * F, G, 0, 0, {0x10}, 0, -1, 12, -1, false},
        {"A higher, 20, a miss", 20 * F, 0, G - 40 * F, G, 0, 0, {1}, 0x20, 1, -1, -1, true},
        {"A higher, 60", 60 * F, 0, G - 40 * F, G, 0, 0, {}, 0x20, 4, -1, -1, true},
        {"A higher, 20 and 90 high", 20 * F, 0, G - 90 * F, G, 0, 0, {}, 0x20, 4, -1, -1, true},
        {"A higher, 100: slot 4 with 1", 100 * F, 0, G - 40 * F, G, 0, 0, {0x10}, -1, -1, 4, 1, false},
        {"A higher, 100, a miss", 100 * F, 0, G - 40 * F, G, 0, 0, {1}, -1, -1, -1, -1, false},
        {"A higher, 200 and 200 high: slot 4 with 4", 200 * F, 0, G - 200 * F, G, 0, 0, {0x10}, -1, -1, 4, 4, false},
        {"A higher, 128 exactly: nothing", 128 * F, 0, G - 40 * F, G, 0, 0, {}, -1, -1, -1, -1, false},
        {"both in the air, O higher, a hit", 20 * F, 0, G - 10 * F, G - 50 * F, 0, 0, {0x10}, 0, -1, 12, -1, false},
        {"both in the air, O higher, a miss", 20 * F, 0, G - 10 * F, G - 50 * F, 0, 0, {1}, 0, 1, -1, -1, true},
        {"both in the air, O higher, 60", 60 * F, 0, G - 10 * F, G - 50 * F, 0, 0, {}, 0, 4, -1, -1, true},
        {"both in the air, O higher, 100", 100 * F, 0, G - 10 * F, G - 50 * F, 0, 0, {}, -1, -1, -1, -1, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_rig r;
        r.f.put32(A + act::X, 0x01000000);
        // The opponent is placed at the greater X, so the direction bit toward it is 0x80 in every
        // row; dx is also the distance the rules measure.
        r.f.put32(O + act::X, 0x01000000 + w.dx);
        r.f.put32(A + act::DEPTH, 0x00200000);
        r.f.put32(O + act::DEPTH, 0x00200000 + w.dz);
        r.f.put32(A + act::FLOOR, G);
        r.f.put32(O + act::FLOOR, G);
        r.f.put32(A + act::HEIGHT, (uint32_t)w.a_h);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.o_h);
        r.f.put16(A + act::GAUGE, (uint16_t)w.gauge);
        r.f.put8(A + act::FACING, w.facing);
        // 0x7777 marks a pad word the routine did not write. The -1 entries of the table are
        // compared against it, which keeps "untouched" apart from "written as 0".
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(A + p, 0x7777);
        size_t next = 0;
        // The lambda holds next and the row by reference, so both must outlive the run. A failed
        // ASSERT_LT leaves only the lambda: R0 keeps its old value and the routine runs on.
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            ASSERT_LT(next, w.draws.size()) << "a draw beyond the script";
            c.r[0] = w.draws[next++];
        });
        r.f.c.r[4] = C;
        r.f.run(DECIDE);
        // Catches a branch that rolls too seldom; the assertion inside the stub catches one that
        // rolls too often.
        EXPECT_EQ(next, w.draws.size()) << "every scripted draw made";
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held < 0 ? 0x7777u : (uint32_t)w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed < 0 ? 0x7777u : (uint32_t)w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed < 0 ? 0x7777u : (uint32_t)w.changed);
        // Slots are 4 bytes apart with the flag in byte 2, so slot 14 is flagged at COMMANDS + 58.
        // Checking all 32 also shows a flag set in a wrong slot.
        for (uint32_t s = 0; s < 32; ++s)
            EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * s + 2), (int)s == w.slot ? 1u : 0u) << "slot " << s;
        const auto turns = calls_to(r.f, game::F_0606EEFE);
        ASSERT_EQ(turns.size(), w.turn ? 1u : 0u);
        if (w.turn) {
            EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
            // The single expected return point means that the branches which turn the actor meet
            // at one call site.
            EXPECT_EQ(gt_hex(turns[0].pr), "060A1BB0");
        }
    }
    // A failed success roll: its draw is the frame's only call besides the roll.
    decide_rig n;
    n.f.stub_ret(game::F_0606EF58, 0x100);
    n.f.c.r[4] = C;
    n.f.run(DECIDE);
    // With the roll failed no random draw follows, so the decision ends before any distance rule
    // is tried.
    ASSERT_EQ(n.f.calls.size(), 1u);
    EXPECT_EQ(n.f.calls[0].addr, game::F_0606EF58);
}

// Points no branch of the routine reaches still run from their own instruction: 060A1874 stores the
// halfword R3 at R14 + R0, then the rules from 64.0 on; 060A1A1E tests the last rule of the section of
// an opponent in the air.
TEST(St091KindCDecide, UnbranchedPoints) {
    struct row {
        const char *name;
        uint32_t entry;
        int32_t dx, o_h;
        uint32_t held, pressed, changed, slot10;
    };
    const row rows[] = {
        {"060A1874 at 60", 0x060A1874u, 60 * F, G, 0x20, 1, 4, 0},
        {"060A1A1E at 100", 0x060A1A1Eu, 100 * F, G - 100 * F, 0x7777, 0x7777, 4, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        decide_rig r;
        r.f.put32(A + act::FLOOR, G);
        r.f.put32(A + act::HEIGHT, G);
        r.f.put32(O + act::FLOOR, G);
        r.f.put32(O + act::HEIGHT, (uint32_t)w.o_h);
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) r.f.put16(A + p, 0x7777);
        // Eight words take the place of the registers saved on entry. The stack pointer is noted
        // after them, and the two direction words pushed next lie below that mark.
        for (int n = 0; n < 8; ++n) r.f.push_arg(0xA5A50000u + (uint32_t)n);
        const uint32_t sp = r.f.c.r[15];
        r.f.push_arg(0xA0);
        r.f.push_arg(0x80);
        r.f.c.r[14] = A, r.f.c.r[12] = O, r.f.c.r[11] = (uint32_t)w.dx, r.f.c.r[9] = 100 * F;
        // R0 and R3 feed the store at 060A1874: the halfword 4 goes to A + CHANGED. The rules then
        // go on from there and, at 60.0, write held 0x20 and pressed 1.
        r.f.c.r[13] = 1, r.f.c.r[10] = game::F_0606EEFE, r.f.c.r[0] = act::CHANGED, r.f.c.r[3] = 4;
        r.f.run_raw(w.entry);
        // The exit has to drop the two direction words and pop the eight saved ones: 8 * 4 = 32
        // bytes above the mark.
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 32)) << "the frame popped";
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * 10 + 2), w.slot10);
        EXPECT_EQ(calls_to(r.f, game::F_0606EEFE).size(), 1u);
    }
}

}  // namespace
