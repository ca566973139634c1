// The second control task's input chooser: the cases of its held body at the model's addresses, then
// the entries inside it that only this stage has.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st041/st041.h"
#include "stage/kind37_choice_cases.h"

namespace {

using namespace stage_kind37_choice_cases;
const stage_held_at K{&st041_module, 0};

TEST(St041Choice2, FailedRollDoesNothing) {
    failed_roll(K);
}
TEST(St041Choice2, FarLane) {
    far_plane(K);
}
TEST(St041Choice2, BothGrounded) {
    both_grounded(K);
}
TEST(St041Choice2, Heights) {
    heights(K);
}

// A row enters the body partway, so it supplies what the skipped code would have left in R0, R1
// and T. UNSET in held, pressed or changed means the field must keep its marker, and draws lists
// the random values that path consumes, in order.
struct inside_case {
    const char *name;
    uint32_t entry;
    uint32_t r0, r1;
    bool t;
    std::vector<uint32_t> draws;
    uint32_t held, pressed, changed;
    uint32_t slot_byte;
    bool turned;
};

TEST(St041Choice2, EntriesInside) {
    // clang-format off
    const inside_case rows[] = {
        {"past a failed roll: nothing", 0x0609B854u, 0, 0, true, {}, UNSET, UNSET, UNSET, 0, false},
        {"the jump's store: R1 at the fighter + R0", 0x0609B9A4u, act::HELD, 0x50, false, {}, 0x50, UNSET, UNSET, 0, false},
        {"the opponent-higher step acts only with T", 0x0609BDB4u, 0, 0, false, {}, UNSET, UNSET, UNSET, 0, false},
        {"the opponent-higher step, miss", 0x0609BDB4u, 0, 0, true, {1}, 0, 1, UNSET, 0, true},
        {"the grounded-fighter store, T set: slot 8", 0x0609BC8Eu, 0, 0, true, {}, UNSET, UNSET, 1, done(8), false},
        {"the grounded-fighter store, T clear: slot 9", 0x0609BC8Eu, 0, 0, false, {}, UNSET, UNSET, 1, done(9), false},
        {"the far-lane store for facing 0", 0x0609B8B6u, 0, 0, false, {}, UNSET, UNSET, 0x1000, done(14), false},
    };
    // clang-format on
    for (const auto &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st041_module};
        size_t next = 0;
        stub_callees(f, w.draws, next);
        f.fill(A, A + 440, 0);
        // The marker tells a stored 0 from no store: the missed opponent-higher row must write 0
        // to HELD, which a zeroed field would hide.
        f.put16(A + act::HELD, UNSET);
        f.put16(A + act::PRESSED, UNSET);
        f.put16(A + act::CHANGED, UNSET);
        f.put8(A + act::FACING, 1);
        // The prologue is skipped, so its 40-byte frame is built by hand. Two longwords and PR
        // take the first 12 bytes, which leaves 28 for what the exit pops after PR.
        f.c.r[15] -= 40;
        f.put32(f.c.r[15], 0x40);
        f.put32(f.c.r[15] + 4, 0x60);
        f.put32(f.c.r[15] + 8, 0x06001234u);  // the caller's PR, pushed last
        // These registers are set as the skipped code would have left them, with R14 on the
        // fighter whose writes are checked and R11 on the other one.
        f.c.r[14] = A;
        f.c.r[11] = O;
        f.c.r[12] = M;
        f.c.r[9] = M;
        f.c.r[8] = 0x800000;
        f.c.r[13] = 1;
        f.c.r[0] = w.r0;
        f.c.r[1] = w.r1;
        f.c.t = w.t;
        // Taken before the run because the exit moves R15; ending at sp + 40 exactly undoes the
        // subtraction above.
        const uint32_t sp = f.c.r[15];
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), gt_hex(0x06001234u)) << "back to the popped PR";
        EXPECT_EQ(next, w.draws.size()) << "every scripted draw used";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 40)) << "the frame popped";
        expect_writes(f, w.held, w.pressed, w.changed, w.slot_byte);
        EXPECT_EQ(calls_to(f, game::F_0606EEFE).size(), w.turned ? 1u : 0u);
    }
}

}  // namespace
