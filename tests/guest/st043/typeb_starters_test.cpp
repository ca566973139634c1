// The type B character's parameter set-up and action setters: the setters are held bodies (ST043.BIN is
// their model), whose cases run at every holder's shift (tests/guest/stage/type_b_setters_cases.h); the
// set-up and the setters' inner entries are ST043.BIN's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/st043/module.h"
#include "guest/st043/st043.h"
#include "stage/type_b_setters_cases.h"

namespace {

using stage_type_b_setters_cases::A;
using stage_type_b_setters_cases::actor;
using stage_type_b_setters_cases::names;
// The row lists below show the order of the setters' calls: an entry taken after C5 still makes
// the call to C6, and the payment PAY comes before C5.
constexpr uint32_t C5 = game::F_0606C5F0, C6 = game::F_0606C612, PAY = game::F_0606D428;
// Expected in CARRY after the row of action 169; the other two rows expect 0 there.
constexpr uint32_t CA = 0x22222222u;

const stage_held_at KIND{&st043_module, 0};

TEST(St043TypeBStarters, ActionModeAndFields) {
    stage_type_b_setters_cases::action_mode_and_fields(KIND);
}
TEST(St043TypeBStarters, FailedPaymentChangesNothing) {
    stage_type_b_setters_cases::failed_payment_changes_nothing(KIND);
}
TEST(St043TypeBStarters, ChainFromAction225) {
    stage_type_b_setters_cases::chain_from_action225(KIND);
}
TEST(St043TypeBStarters, LaneChoice) {
    stage_type_b_setters_cases::lane_choice(KIND);
}

TEST(St043TypeBStarters, ParameterSetUp) {
    guest_fixture f(&st043_module);
    // A non-zero fill lets a stray store of 0 show up, and the last check allows changes in six
    // bytes alone: two of SCALE and four of PARAMS.
    f.fill(A, A + 440, 0x5A);
    f.c.r[4] = A;
    f.run(0x0609FDF4);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), gt_hex(0x06093A4Cu));
    EXPECT_EQ(f.get16(A + act::SCALE), 0x0100u);
    EXPECT_EQ(f.c.r[0], 164u);
    // R2 and R3 must come back holding the two values just stored, so the scratch registers count
    // as part of the result.
    EXPECT_EQ(f.c.r[2], 0x0100u);
    EXPECT_EQ(f.c.r[3], 0x06093A4Cu);
    f.expect_ram_only({{A + act::SCALE, A + act::SCALE + 2}, {A + act::PARAMS, A + act::PARAMS + 4}});
}

// The inner entries: frame pushed, R14 the actor (060A0104 with the payment routine in R3).
TEST(St043TypeBStarters, InnerEntries) {
    struct row {
        const char *name;
        uint32_t addr;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
    };
    const row rows[] = {
        {"0609FED0 after the action reset", 0x0609FED0, {C6}, 52, 30},
        {"0609FF02 after both resets", 0x0609FF02, {}, 64, 29},
        {"060A0104 at the payment", 0x060A0104, {PAY, C5}, 169, 36},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        actor(f);
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        // Two words stand for the pushed frame, PR at the bottom and the caller's R14 above it.
        // The entry has to pop both, which brings R15 back to sp.
        f.c.r[15] -= 8;
        f.put32(f.c.r[15] + 4, 0x0E0E0E0Eu);  // R14
        f.put32(f.c.r[15], pr);
        f.c.r[14] = A;
        f.c.r[3] = PAY;
        // R4 and PR are emptied, so the actor that each call receives must come from R14 and the
        // return address from the stack.
        f.c.r[4] = 0;
        f.c.pr = 0;
        EXPECT_EQ(gt_hex(f.run_raw(w.addr)), gt_hex(pr));
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
        EXPECT_EQ(f.c.pr, pr);
        EXPECT_EQ(names(f.calls), names(w.calls));
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // Only the row that starts at the payment has PAY as its first call; it passes 16 in R5.
        if (!f.calls.empty() && f.calls[0].addr == PAY) {
            EXPECT_EQ(f.calls[0].r[5], 16u);
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get32(A + act::CARRY), w.action == 169 ? CA : 0u);
    }
}

}  // namespace
