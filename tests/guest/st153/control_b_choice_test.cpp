// Control task B's attack choice: ST051.BIN's control routines' decision held 0x4300 higher, its shared
// cases at this stage's address, and its input from R0's offset.
#include <gtest/gtest.h>

#include "guest/st153/module.h"
#include "stage/attack_choice_cases.h"

namespace {

using namespace attack_choice_cases;

TEST(St153ControlBChoice, Decision) {
    decision({&st153_module, 0x0609ED1Cu});
}

// Entered at the input with R0 = the offset of the held word: R3 there, R8 in the next halfword, the
// turn through R11, the frame and the two local words released.
TEST(St153ControlBChoice, InputFromTheOffset) {
    guest_fixture f(&st153_module);
    rig(f, {20 * U, 0, 60 * U, 0}, 1);
    const uint32_t sp = f.c.r[15], pr = f.c.pr;
    f.c.r[15] -= 32 + 8;
    f.put32(f.c.r[15] + 8, pr);
    f.c.r[0] = act::HELD;
    f.c.r[3] = 0x0060;
    f.c.r[8] = 4;
    f.c.r[11] = game::F_0606EEFE;
    f.c.r[13] = O;
    f.c.r[14] = A;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609EFBA)), gt_hex(pr));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(f.get16(A + act::HELD), 0x0060u);
    EXPECT_EQ(f.get16(A + act::PRESSED), 4u);
    const auto t = hits(f, game::F_0606EEFE);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].r[4], A);
    EXPECT_EQ(t[0].r[5], O);
}

// Entered at the branch of an actor higher than its opponent with |dX| below 48.0 (T = |dY| >= 80.0,
// |dY| in R10): the press the decision run from its head makes for the same placing.
TEST(St153ControlBChoice, HigherActorBranch) {
    struct row {
        const char *name;
        int32_t dy;
        uint16_t held, pressed;  // UNSET: nothing written, no turn
    } rows[] = {
        {"|dY| 79.0: (0x20, 1)", 79 * U, 0x0020, 1},
        {"|dY| 80.0: (0x20, 4)", 80 * U, 0x0020, 4},
        {"|dY| 95.0: (0x20, 4)", 95 * U, 0x0020, 4},
        {"|dY| 96.0: nothing", 96 * U, UNSET, UNSET},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        const placing p{20 * U, w.dy + 10 * U, 10 * U, 0};  // both in the air, the actor higher
        for (bool head : {true, false}) {
            SCOPED_TRACE(head ? "from the head" : "from the branch");
            guest_fixture f(&st153_module);
            rig(f, p, 1);
            const uint32_t sp = f.c.r[15], pr = f.c.pr;
            uint32_t next;
            if (head) {
                next = f.run_raw(0x0609ED1Cu);
            } else {
                f.c.r[15] -= 32 + 8;
                f.put32(f.c.r[15] + 8, pr);
                f.c.t = w.dy >= 80 * U;
                f.c.r[8] = 1, f.c.r[9] = 4, f.c.r[10] = (uint32_t)w.dy, f.c.r[11] = game::F_0606EEFE;
                f.c.r[12] = 20 * U, f.c.r[13] = O, f.c.r[14] = A;
                next = f.run_raw(0x0609EF50u);
            }
            EXPECT_EQ(gt_hex(next), gt_hex(pr));
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
            EXPECT_EQ(f.get16(A + act::HELD), w.held);
            EXPECT_EQ(f.get16(A + act::PRESSED), w.pressed);
            EXPECT_EQ(hits(f, game::F_0606EEFE).size(), w.held == UNSET ? 0u : 1u);
        }
    }
}

}  // namespace
