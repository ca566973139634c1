// Fighter kind B's computer control: the task's states (with its entries at the event test and the
// retarget) and the input step's rows by distance, height, action and draw.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

constexpr uint32_t T = 0x060C4000u, A = 0x060C1000u, O = 0x060C2000u;

struct cpu_rig {
    guest_fixture f{&st12vs_module};
    // The stubs read these at call time through the captured this, so a test may change them after
    // construction. For the same reason a rig must stay where it was built and not be copied.
    uint32_t target = O, nearest = O, roll = 1;
    std::vector<uint32_t> draws;  // the random numbers, in order (then 0x1234567: odd, every roll failing)
    size_t drawn = 0;
    explicit cpu_rig(bool step_stubbed = true) {
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        // Once the list is used up the fixed value comes back and drawn stays where it is. Its low
        // four bits are 7, so it misses both a 1 in 4 and a 1 in 16 roll.
        f.stub(k0::F_06012336,
               [this](sh2_ctx &c) { c.r[0] = drawn < draws.size() ? draws[drawn++] : 0x1234567u; });
        // Stands in for the absolute value. The negation is done unsigned, so 0x80000000 does not
        // overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, game::F_0606EEFE, game::F_0606CBF8, k0::F_060093FA})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = c.r[5] = 0xDEAD; });
        // The state test only needs to see that the input step was called. The row test passes
        // false, because there the step itself is the code being run.
        if (step_stubbed) f.stub(st12vs::F_0609F6DC);
        f.fill(T, T + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(T + ctl::ACTOR, A);
        // Run 4 and state 1 are the values with which the task goes on to its own states. A run of
        // 0 or a state of 2 makes it free itself instead.
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, 1);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St12vsKindBControl, TaskStates) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t state, actor_state, actor_run;
        int16_t retarget;
        uint8_t event;  // the event byte (at 0609F5FC: R1)
        uint32_t target;
        uint16_t state_after;
        int16_t retarget_after;
        std::vector<uint32_t> calls;
        bool pads_cleared;
    };
    // EVT and RET lie inside the routine that starts at TOP, so they need its registers and stack
    // set up by hand, as the else branch below does.
    const uint32_t TOP = st12vs::F_0609F5B2, EVT = 0x0609F5FCu, RET = 0x0609F65Au;
    const uint32_t CLR = game::F_0606C5F0, PICK = game::F_0606ECF2, RND = k0::F_06012336,
                   STEER = game::F_0606C70E, NEAR = game::F_0606EA28, STEP = st12vs::F_0609F6DC,
                   GUARD = game::F_0606CBF8, FREE = k0::F_060093FA;
    // clang-format off
    const row rows[] = {
        {"0 waits for the fighter", TOP, 0, 0, 4, 5, 0, O, 0, 5, {}, true},
        {"0 sets it standing", TOP, 0, 1, 4, 5, 0, O, 16, 0, {CLR}, true},
        {"16 counts down", TOP, 16, 1, 4, 5, 0, O, 16, 4, {STEER, NEAR, STEP, GUARD}, true},
        {"16 retargets at 0", TOP, 16, 1, 4, 0, 0, O, 16, 0x567 & 0x4FF, {PICK, RND, STEER, NEAR, STEP, GUARD}, true},
        {"16 at -1 too, no target: no steering", TOP, 16, 1, 4, -1, 0, 0, 16, 0x567 & 0x4FF, {PICK, RND, NEAR, STEP, GUARD}, true},
        {"16 during an event: nothing", TOP, 16, 1, 4, 5, 1, O, 16, 5, {}, false},
        {"the fighter in state 2: 48, freed, even in an event", TOP, 16, 2, 4, 5, 1, O, 49, 5, {FREE}, false},
        {"the fighter freed", TOP, 0, 0, 0, 5, 0, O, 49, 5, {FREE}, false},
        {"49 frees", TOP, 49, 1, 4, 5, 0, O, 49, 5, {FREE}, true},
        {"another state does nothing", TOP, 20, 1, 4, 5, 0, O, 20, 5, {}, true},
        {"the event test on R1 set", EVT, 16, 1, 4, 5, 1, O, 16, 5, {}, false},
        {"the event test on R1 clear", EVT, 16, 1, 4, 5, 0, O, 16, 4, {STEER, NEAR, STEP, GUARD}, true},
        {"the retarget with the timer left", RET, 16, 1, 4, 5, 0, O, 16, 0x567 & 0x4FF, {PICK, RND, STEER, NEAR, STEP, GUARD}, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_rig r;
        // The target is given twice: as the answer of the picking routine and, below, as the one
        // already stored in the task. Steering thus has the same target whether or not the row
        // picks a new one, and a 0 in both shows steering skipped.
        r.target = w.target;
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put16(A + tsk::STATE, w.actor_state);
        r.f.put16(A + tsk::RUN, w.actor_run);
        r.f.put16(T + ctl::RETARGET, (uint16_t)w.retarget);
        r.f.put32(T + ctl::TARGET, w.target);
        // Nonzero marks in the two input words, so that clearing them can be told from never
        // touching them.
        r.f.put16(A + act::HELD, 0x11);
        r.f.put16(A + act::CHANGED, 0x33);
        // Taken before the pushes, so the check after the run proves that the entry removed all
        // four words from the stack.
        const uint32_t sp = r.f.c.r[15];
        if (w.entry == TOP) {
            r.f.put8(k0::STORY_EVENT, w.event);
            r.f.c.r[4] = T;
            r.f.run(TOP);
        } else {
            r.f.put8(k0::STORY_EVENT, 1 - w.event);  // the entry tests R1, not the byte
            // These stand for the registers the routine saved at its start. The stack grows down,
            // so the return address pushed last comes off first and 0x1114, pushed first, comes
            // off last, into R14.
            for (uint32_t k : {0x1114u, 0x1113u, 0x1112u}) r.f.push_arg(k);
            r.f.push_arg(SH2_SENTINEL_PR);
            // What the code before these entries would have left: the task in R14, the fighter in
            // R13, a zero in R12 and the event byte in R1.
            r.f.c.r[14] = T, r.f.c.r[13] = A, r.f.c.r[12] = 0, r.f.c.r[1] = w.event;
            EXPECT_EQ(gt_hex(r.f.run_raw(w.entry)), gt_hex(SH2_SENTINEL_PR));
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
            EXPECT_EQ(gt_hex(r.f.c.r[14]), "00001114");
        }
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        // Read as signed, since the timer may go below zero. 5 becomes 4 with no new target, while
        // 0 and -1 both pick one and reload the timer from the draw: 0x1234567 & 0x4FF is 0x467,
        // or 1127 frames.
        EXPECT_EQ((int16_t)r.f.get16(T + ctl::RETARGET), w.retarget_after);
        // The rows place the clearing after the event test and before the retarget. An event or a
        // fighter that is gone leaves the words alone, and so does entering at the retarget, while
        // a state that does nothing else still clears them.
        EXPECT_EQ(r.f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x11u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x33u);
        // Leaving state 0 also puts the fighter in its standing action and motion; the rows that
        // stay in state 0 are not checked for it.
        if (w.state == 0 && w.state_after == 16) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        }
        for (const call_rec &c : r.f.calls) {
            if (c.addr == STEP || c.addr == GUARD || c.addr == FREE || c.addr == STEER) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(T));
            }
            if (c.addr == PICK || c.addr == NEAR || c.addr == CLR) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
            // PR still holds the outer return address, so the guard or the free returns straight
            // to the task's caller. A normal call would have left an address inside the routine
            // here.
            if (c.addr == GUARD || c.addr == FREE) {
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            }
        }
    }
    // The stored target is 0 and the timer is still running, so neither the steering nor a new
    // pick is expected. The search for the nearest opponent is the only call left.
    cpu_rig n;  // no opponent: no step, no guard
    n.nearest = 0;
    n.f.put16(T + ctl::STATE, 16);
    n.f.put16(T + ctl::RETARGET, 5);
    n.f.c.r[4] = T;
    n.f.run(st12vs::F_0609F5B2);
    EXPECT_EQ(n.called(), (std::vector<uint32_t>{game::F_0606EA28}));
}

// The input step's rows (floors 0x00800000, a smaller height is higher; A at X 16.0 * 16).
TEST(St12vsKindBControl, InputStepRows) {
    // Positions are 16.16 fixed point: a dx of 0x300000 is 48.0, and a negative one puts the
    // opponent on the -X side. The changed word goes with the completed byte in done, the pair the
    // special-move executor looks for.
    struct row {
        const char *name;
        uint32_t ah, oh;
        int32_t dx;
        uint32_t dz;
        uint8_t action, facing;
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        uint32_t done;  // the completed byte set (0: none)
        bool turns;
    };
    // The floor is at 128.0, so UP is 64.0 above it and UP2 96.0 above it. A height equal to G
    // means standing on the floor.
    const uint32_t G = 0x00800000, UP = 0x00400000, UP2 = 0x00200000;
    // clang-format off
    const row rows[] = {
        {"action 220, 1 in 4: slot 8", G, G, 0x100000, 0, 220, 0, {4}, 0, 0, 0x1000, 322, true},
        {"action 220, missed: on", G, G, 0x300000, 0, 220, 0, {1, 1}, 0, 4, 0, 0, true},
        {"another line, 1 in 16: slot 9", G, G, 0x100000, 0x100001, 0, 0, {0x10}, 0, 0, 0x1000, 326, true},
        {"another line, missed: nothing", G, G, 0x100000, 0x100001, 0, 0, {1}, 0, 0, 0, 0, false},
        {"16.0 in depth is the same line", G, G, 0x300000, 0x100000, 0, 0, {1}, 0, 4, 0, 0, true},
        {"step-in toward +X", G, G, 0x900000, 0, 0, 0, {0x20}, 0x90, 0, 0, 0, false},
        {"step-in toward -X", G, G, -0x900000, 0, 0, 0, {0x20}, 0x50, 0, 0, 0, false},
        {"odd, close: 0x04", G, G, 0x300000, 0, 0, 0, {1}, 0, 4, 0, 0, true},
        {"odd, below 128.0: toward and 0x04, no turn", G, G, 0x700000, 0, 0, 0, {1}, 0x80, 4, 0, 0, false},
        {"odd, at 176.0, lucky: slot 10 with 0x04", G, G, 0xB00000, 0, 0, 0, {1, 0x10}, 0, 0, 4, 330, false},
        {"odd, lucky, facing -X: slot 11", G, G, 0xB00000, 0, 0, 1, {1, 0x10}, 0, 0, 4, 334, false},
        {"odd, missed: on to the air rows, none", G, G, 0xB00000, 0, 0, 0, {1, 1}, 0, 0, 0, 0, false},
        {"odd at 192.0: no roll", G, G, 0xC00000, 0, 0, 0, {1}, 0, 0, 0, 0, false},
        {"even, above 64.0, lucky: slot 9", G, G, 0x500000, 0, 0, 0, {2, 0x10}, 0, 0, 0x1000, 326, true},
        {"even, above 64.0, missed, lucky: slot 8", G, G, 0x500000, 0, 0, 0, {2, 1, 0x10}, 0, 0, 0x1000, 322, true},
        {"even, close, missed: down 0x04", G, G, 0x300000, 0, 0, 0, {2, 1}, 0x20, 4, 0, 0, true},
        {"even, below 128.0, lucky: slot 10 with 0x01", G, G, 0x700000, 0, 0, 0, {2, 1, 0x10}, 0, 0, 1, 330, false},
        {"even at 128.0: nothing", G, G, 0x800000, 0, 0, 0, {2, 1}, 0, 0, 0, 0, false},
        {"anti-air", G, UP, 0x500000, 0, 0, 0, {}, 0, 0, 0x1000, 322, true},
        {"anti-air, 96.0 away: the higher rows, none", G, UP, 0x600000, 0, 0, 0, {}, 0, 0, 0, 0, false},
        {"higher than it: down 0x01", UP, G, 0x200000, 0, 0, 0, {}, 0x20, 1, 0, 0, true},
        {"both airborne, lower: 0x04", UP, UP2, 0x500000, 0, 0, 0, {}, 0, 4, 0, 0, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        cpu_rig r(false);
        // A roll succeeds when the masked bits are 0. 0x10 & 15 is 0, a hit, and 1 is a miss. For
        // action 220 the draw 4 hits only because the mask there is 3, as 4 & 15 would not be 0.
        // On the ground the same first draw serves twice: 0x20 wins the step-in at 144.0 before
        // its being even matters, and otherwise odd or even picks the group of rows.
        r.draws = w.draws;
        r.f.put32(T + ctl::OPPONENT, O);
        for (uint32_t a : {A, O}) r.f.put32(a + act::FLOOR, G);
        r.f.put32(A + act::HEIGHT, w.ah);
        r.f.put32(O + act::HEIGHT, w.oh);
        r.f.put32(A + act::X, 0x01000000);
        // The fighter stands at 256.0, far enough from 0 that a dx of -144.0 still leaves the
        // opponent at a positive 112.0.
        r.f.put32(O + act::X, 0x01000000 + (uint32_t)w.dx);
        // The fighter's own depth is 0 from the fill, so dz is the whole difference. 0x100000
        // still counts as the same line and 0x100001 is already another.
        r.f.put32(O + act::DEPTH, w.dz);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.c.r[4] = T;
        r.f.run(st12vs::F_0609F6DC);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        // All four bytes are looked at in each row, so a command completed in the wrong slot shows
        // up too.
        for (uint32_t b : {322u, 326u, 330u, 334u}) EXPECT_EQ(r.f.get8(A + b), b == w.done ? 1u : 0u) << b;
        const auto turns = st12vs_calls_to(r.f, game::F_0606EEFE);
        // An assert, because the first entry is read just below.
        ASSERT_EQ(turns.size(), w.turns ? 1u : 0u);
        if (w.turns) {
            EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(O));
        }
        // A listed draw left over means that the step settled on a row earlier than the test
        // expects.
        EXPECT_EQ(r.drawn, w.draws.size()) << "the draws as many as the rows take";
        for (const call_rec &c : st12vs_calls_to(r.f, k0::F_0601BBBC))
            EXPECT_LE(c.r[4], 15u) << "a masked draw";
    }
    // The rig's default roll of 1 lets the step go on and 0x100 stops it. No random number is
    // drawn and no input is written after that.
    cpu_rig z(false);
    z.roll = 0x100;
    z.f.put32(T + ctl::OPPONENT, O);
    z.f.c.r[4] = T;
    z.f.run(st12vs::F_0609F6DC);
    EXPECT_EQ(z.called(), std::vector<uint32_t>{game::F_0606EF58}) << "a failed roll ends the step";
}

}  // namespace
