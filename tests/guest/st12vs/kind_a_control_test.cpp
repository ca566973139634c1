// Fighter kind A's computer control: the control task's states and its decision step's rows.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// The control task, the fighter and the opponent sit at least 0x1000 bytes apart, so the 440 bytes
// filled for one actor cannot run into the next block.
constexpr uint32_t T = 0x060C4000u, A = 0x060C1000u, O = 0x060C2000u;

// Surrounds the control code with stubs whose results the test picks. The stubs capture this and
// read the members when they are called, so target, nearest, roll and draws may be set after
// construction, up to the run.
struct control_rig {
    guest_fixture f{&st12vs_module};
    // A nearest of 0 means no opponent. The decision looks at the low byte of roll: the default 1
    // lets it go on, while 0x100 counts as a failed roll although it is not zero.
    uint32_t target = O, nearest = O, roll = 1;
    std::vector<uint32_t> draws;  // the random numbers, in order
    // Advances only while the list lasts; a draw past its end returns 0x1234567 and leaves the
    // count alone.
    size_t drawn = 0;
    // With the decision stubbed, a test sees whether the task step reaches it; passing false runs
    // the real decision.
    explicit control_rig(bool decision_stubbed = true) {
        f.stub(game::F_0606ECF2, [this](sh2_ctx &c) { c.r[0] = target; });
        f.stub(game::F_0606EA28, [this](sh2_ctx &c) { c.r[0] = nearest; });
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        f.stub(k0::F_06012336,
               [this](sh2_ctx &c) { c.r[0] = drawn < draws.size() ? draws[drawn++] : 0x1234567u; });
        // Absolute value, R4 in and R0 out. The unsigned negation stays defined for 0x80000000,
        // which comes back unchanged, and turns 0xFFFFFFFF into 1.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C8B4, game::F_0606EEFE, k0::F_060093FA}) f.stub(a);
        if (decision_stubbed) f.stub(st12vs::F_0609E4BA);
        f.fill(T, T + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(T + ctl::ACTOR, A);
        // RUN 4 with STATE 1 is a fighter the control can drive. A row that sets RUN to 0 or STATE
        // to 2 makes the task free itself.
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, 1);
    }
    void run(uint32_t entry) {
        f.c.r[4] = T;
        f.run(entry);
    }
    // Keeps the call order, so comparing the whole list also catches an extra, missing or swapped
    // call.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// Runs one step of the task per row from a prepared state. State 0 leads to 16, the working state,
// which steers, looks for an opponent and decides; a fighter that is gone or in state 2 takes the
// task to 49, which frees it.
TEST(St12vsKindAControl, TaskStates) {
    struct row {
        const char *name;
        uint16_t state, actor_state, actor_run;
        // Signed count of steps until a new target is picked. 5 becomes 4, while both 1 and 0
        // reload it from a random number: 0x1234567 & 0x4FF = 0x467.
        int16_t retarget;
        uint8_t event;
        uint32_t target;
        uint16_t state_after;
        int16_t retarget_after;
        std::vector<uint32_t> calls;
        // False for the rows that leave before the pad words are zeroed: a story event, and a
        // fighter that has ended.
        bool pads_cleared;
    };
    const uint32_t CLR = game::F_0606C5F0, PICK = game::F_0606ECF2, RND = k0::F_06012336,
                   STEER = game::F_0606C8B4, NEAR = game::F_0606EA28, DECIDE = st12vs::F_0609E4BA,
                   FREE = k0::F_060093FA;
    // clang-format off
    const row rows[] = {
        {"0 waits for the fighter", 0, 0, 4, 5, 0, O, 0, 5, {}, true},
        {"0 sets it standing", 0, 1, 4, 5, 0, O, 16, 0, {CLR}, true},
        {"16 counts down", 16, 1, 4, 5, 0, O, 16, 4, {STEER, NEAR, DECIDE}, true},
        {"16 picks a target at 1", 16, 1, 4, 1, 0, O, 16, 0x567 & 0x4FF, {PICK, RND, STEER, NEAR, DECIDE}, true},
        {"16 at 0 too, no target: no steering", 16, 1, 4, 0, 0, 0, 16, 0x567 & 0x4FF, {PICK, RND, NEAR, DECIDE}, true},
        {"16 during an event: nothing", 16, 1, 4, 5, 1, O, 16, 5, {}, false},
        {"the fighter in state 2: 48 at once, even in an event", 16, 2, 4, 5, 1, O, 49, 5, {FREE}, false},
        {"the fighter freed", 0, 0, 0, 5, 0, O, 49, 5, {FREE}, false},
        {"49 frees", 49, 1, 4, 5, 0, O, 49, 5, {FREE}, true},
        {"another state does nothing", 20, 1, 4, 5, 0, O, 20, 5, {}, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r;
        r.target = w.target;
        r.f.put16(T + ctl::STATE, w.state);
        r.f.put16(A + tsk::STATE, w.actor_state);
        r.f.put16(A + tsk::RUN, w.actor_run);
        r.f.put16(T + ctl::RETARGET, (uint16_t)w.retarget);
        // Holds the same value the pick routine would return, so the target check below fits rows
        // with and without a pick.
        r.f.put32(T + ctl::TARGET, w.target);
        r.f.put8(k0::STORY_EVENT, w.event);
        // Different non-zero seeds tell a cleared word from an untouched one. The action's 9
        // likewise differs from the 16 that state 0 has to write.
        r.f.put16(A + act::HELD, 0x11);
        r.f.put16(A + act::PRESSED, 0x22);
        r.f.put16(A + act::CHANGED, 0x33);
        r.f.put8(A + act::ACTION, 9);
        r.run(st12vs::F_0609E3BA);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get16(T + ctl::STATE), w.state_after);
        EXPECT_EQ((int16_t)r.f.get16(T + ctl::RETARGET), w.retarget_after);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.pads_cleared ? 0u : 0x11u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.pads_cleared ? 0u : 0x33u);
        // Only the step from state 0 to 16 sets the fighter's starting action and motion mode.
        if (w.state == 0 && w.state_after == 16) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        }
        // Both routines take the control task in R4. PR still holding the sentinel means they were
        // jumped to and return straight to the step's caller.
        for (const call_rec &c : r.f.calls) {
            if (c.addr == DECIDE || c.addr == FREE) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(T));
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            }
        }
        // Rows with more than two calls are the ones that got as far as the opponent search, whose
        // result must be stored in the task.
        if (w.calls.size() > 2) {
            EXPECT_EQ(gt_hex(r.f.get32(T + ctl::TARGET)), gt_hex(w.target));
            EXPECT_EQ(gt_hex(r.f.get32(T + ctl::OPPONENT)), gt_hex(O));
        }
    }
    // The counter at 5 avoids a pick and the target is set, so steering still runs; the step then
    // stops because the search returned 0.
    control_rig n;
    n.nearest = 0;
    n.f.put16(T + ctl::STATE, 16);
    n.f.put16(T + ctl::RETARGET, 5);
    n.f.put32(T + ctl::TARGET, O);
    n.run(st12vs::F_0609E3BA);
    EXPECT_EQ(n.called(), (std::vector<uint32_t>{game::F_0606C8B4, game::F_0606EA28}))
        << "no opponent: no decision";
}

// The decision's rows: heights (floor 0x00800000; a smaller height is higher), distances and draws.
TEST(St12vsKindAControl, DecisionRows) {
    // Distances and heights are 16.16 fixed point: 0x600000 is 96.0 and the depth bound 0x100000
    // is 16.0. An expected 0x77 means the pad word keeps its seed, and 0 means it was cleared.
    struct row {
        const char *name;
        uint32_t ah, oh;  // heights (both floors 0x00800000)
        uint32_t dx, dy_unused, dz;
        // Bit 0 of a draw picks the odd or even rows. At distance 0x900000 a roll comes first:
        // 0x10 has its low four bits clear and hits, while 1 misses and the next draw, 3, gives
        // the parity. The airborne rows draw nothing.
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        // The bytes at +322 and +326, where 1 marks command slot 8 or 9 as completed. The decision
        // writes them directly instead of playing the command on the pad.
        uint8_t s8, s9;
        bool face;
    };
    const uint32_t G = 0x00800000, UP = 0x00400000, UP2 = 0x00200000;
    // clang-format off
    const row rows[] = {
        {"depth too far", G, G, 0x100000, 0, 0x100001, {}, 0x77, 0x77, 0x77, 0, 0, false},
        {"depth at the bound, odd, close: press 1", G, G, 0x100000, 0, 0x100000, {1}, 0, 1, 0x77, 0, 0, true},
        {"odd, below 96.0: held 4", G, G, 0x500000, 0, 0, {1}, 4, 0x77, 0x77, 0, 0, true},
        {"odd, below 128.0: toward and 4", G, G, 0x700000, 0, 0, {1}, 0x84, 0x77, 0x77, 0, 0, true},
        {"odd, at 128.0: no roll, slot 8", G, G, 0x800000, 0, 0, {1}, 0, 0x77, 0x77, 1, 0, true},
        {"in the roll's range, 1 in 16: the jump toward", G, G, 0x900000, 0, 0, {0x10}, 0x90, 0x77, 0x77, 0, 0, false},
        {"in the roll's range, missed, odd: slot 8", G, G, 0x900000, 0, 0, {1, 3}, 0, 0x77, 0x77, 1, 0, true},
        {"odd at 0x1200000: on to the air rows, none", G, G, 0x1200000, 0, 0, {1}, 0x77, 0x77, 0x77, 0, 0, false},
        {"odd at 0x1200001: slot 9 with bit 1", G, G, 0x1200001, 0, 0, {1}, 0x77, 0x77, 2, 0, 1, true},
        {"even, close: toward, down and 1", G, G, 0x300000, 0, 0, {2}, 0xA0, 1, 0x77, 0, 0, true},
        {"even, below 96.0: toward, down and 4", G, G, 0x500000, 0, 0, {2}, 0xA0, 4, 0x77, 0, 0, true},
        {"even, below 192.0: slot 9 with bit 0", G, G, 0xB00000, 0, 0, {2}, 0x77, 0x77, 1, 0, 1, true},
        {"anti-air, close and low", G, UP, 0x100000, 0, 0, {}, 0xA0, 1, 0x77, 0, 0, true},
        {"higher than the opponent", UP2, UP, 0x100000, 0, 0, {}, 0x20, 1, 0x77, 0, 0, true},
        {"both airborne, lower", UP, UP2, 0x100000, 0, 0, {}, 0, 1, 0x77, 0, 0, true},
        {"both airborne, lower, farther", UP, UP2, 0x500000, 0, 0, {}, 0, 4, 0x77, 0, 0, true},
        {"both airborne, too far", UP, UP2, 0x700000, 0, 0, {}, 0x77, 0x77, 0x77, 0, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        control_rig r(false);
        r.draws = w.draws;
        // The task step that normally stores the opponent does not run here, so the test supplies
        // it.
        r.f.put32(T + ctl::OPPONENT, O);
        // With one floor for both, a height equal to G is on the ground and a smaller one is in
        // the air.
        for (uint32_t a : {A, O}) r.f.put32(a + act::FLOOR, G);
        r.f.put32(A + act::HEIGHT, w.ah);
        r.f.put32(O + act::HEIGHT, w.oh);
        r.f.put32(A + act::X, 0x01000000);
        // The opponent stands to the right, so toward is bit 0x80: a held word of 0x84 is toward
        // plus 4, and 0xA0 is toward plus down.
        r.f.put32(O + act::X, 0x01000000 + w.dx);
        r.f.put32(O + act::DEPTH, w.dz);
        r.f.put16(A + act::HELD, 0x77);
        r.f.put16(A + act::PRESSED, 0x77);
        r.f.put16(A + act::CHANGED, 0x77);
        r.run(st12vs::F_0609E4BA);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), w.changed);
        EXPECT_EQ(r.f.get8(A + 322), w.s8);
        EXPECT_EQ(r.f.get8(A + 326), w.s9);
        EXPECT_EQ(st12vs_calls_to(r.f, game::F_0606EEFE).size(), w.face ? 1u : 0u);
        // Fails when a row takes fewer draws than it lists, for example when the roll is skipped.
        EXPECT_EQ(r.drawn, w.draws.size()) << "the draws as many as the rows take";
    }
    control_rig z(false);
    z.roll = 0x100;
    z.f.put32(T + ctl::OPPONENT, O);
    z.run(st12vs::F_0609E4BA);
    EXPECT_EQ(z.called(), std::vector<uint32_t>{game::F_0606EF58}) << "a failed roll ends the step";
}

}  // namespace
