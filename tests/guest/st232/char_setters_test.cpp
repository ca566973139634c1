// The stage character's action setters by their rows: the calls and their return points, the fields
// written and the ones left, the tail entries, and the paid moves without the points.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st232/module.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the stage character's action setters on a seeded record and compares their calls and stored
// fields with one table row each. The fields of interest start with non-zero marks, so a field
// that is left alone can be told from one that is cleared. A second test gives the two setters
// that cost points a refusing answer and expects memory to stay as it was. The last one enters
// action 184 part-way, at its stores, with the stack frame built by hand.
constexpr uint32_t A = 0x060C1000;
constexpr uint32_t K = 0x12345678;  // a carried speed left from before
constexpr uint32_t FLOOR = 0x00300000, H = 0x00100000;

// The stubs capture this, so a run has to stay where it was constructed; a copy's stubs would
// still report into the old object.
struct setter_run {
    guest_fixture f{&st232_module};
    uint32_t carry_at_reset = 0;
    setter_run(uint32_t points_answer) {
        for (uint32_t a : {game::F_0606C62E, game::F_0606C66E}) f.stub(a);
        // Samples the carried speed at the moment of the call. Final memory alone could not show
        // whether a setter clears it before or after this step.
        f.stub(game::F_0606C5F0, [this](sh2_ctx &) { carry_at_reset = f.get32(A + act::CARRY); });
        // Zeroes six longwords from VX on, so an X speed stored before this call would be lost.
        // Where a row expects an X speed of zero, this already removes the 0x7777 seeded below.
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::VX + 20; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.stub_ret(game::F_0606D428, points_answer);
        f.fill(A, A + 440, 0);
        f.put32(A + act::VX, 0x7777);
        f.put32(A + act::CARRY, K);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::HEIGHT, H);
        f.put16(A + act::MODE_TIMER, 9);
        f.put8(A + act::CROUCH, 5);
        f.put8(A + 278, 3);
        f.c.r[4] = A;
    }
};

TEST(St232CharSetters, ByTheirRows) {
    struct row {
        // A cost of 0 means that no points call is expected; otherwise the cost must arrive in R5
        // of the first call.
        uint32_t entry, cost;
        // carry adds F_0606C62E ahead of the two reset calls, and face adds F_0606C66E after them.
        bool carry, face;
        uint8_t action, mode;
        // Speeds are signed values held as raw bits: 0xFFFB0000 is -0x50000. carry_after is K
        // where the setter leaves the carried speed and 0 where it clears it.
        uint32_t vx, vh, ax, ah, word, carry_after, height;
        uint16_t timer;
        uint8_t b278;
        // Only 06099D82 expects 0 here. Other rows also end with a cleared carry, but still hold K
        // when the reset is called.
        uint32_t carry_at_reset;
    };
    // clang-format off
    const row rows[] = {
        {0x06099A9E, 0, false, false, 64, 26, 0, 0, 0, 0, 0, 0, H, 9, 3, K},
        {0x06099ACA, 0, false, false, 23, 19, 0x50000, 0, 0, 0, 0, 0, H, 9, 3, K},
        {0x06099AFC, 0, false, false, 24, 21, 0xFFFB0000, 0xFFFD0000, 0, 0x4000, 0, K, H, 9, 3, K},
        {0x06099B36, 0, false, false, 184, 2, 0, 0, 0, 0, 0, 0, FLOOR, 9, 3, K},
        {0x06099B6A, 0, true, true, 161, 21, 0x28000, 0xFFFE0000, 0, 0x1400, 0, K, H, 9, 0, K},
        {0x06099BEC, 0, true, false, 216, 27, 0x50000, 0xFFFA0000, 0xFFFFC000, 0x4000, 0, K, H, 0, 3, K},
        {0x06099C36, 0, true, false, 217, 27, 0x80000, 0xFFF60000, 0xFFFFC000, 0x3800, 0, K, H, 0, 3, K},
        {0x06099C80, 0, false, false, 218, 28, 0x80000, 0, 0, 0, 10, 0, H, 9, 3, K},
        {0x06099CB8, 0, false, false, 219, 28, 0x80000, 0, 0, 0, 18, 0, H, 9, 3, K},
        {0x06099CF0, 0, false, false, 220, 2, 0, 0, 0, 0, 0, 0, H, 9, 3, K},
        {0x06099D4C, 0, false, false, 221, 30, 0x80000, 0, 0, 0, 0, 0, H, 0, 3, K},
        {0x06099D82, 0, false, false, 225, 31, 0x10000, 0xFFFA0000, 0, 0x4000, 0, 0, H, 9, 3, 0},
        {0x06099DC4, 32, false, false, 222, 32, 0, 0, 0, 0, 0, 0, H, 9, 3, K},
        {0x06099DFE, 64, false, false, 223, 33, 0, 0, 0, 0, 0x900000, 0, H, 9, 3, K},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        setter_run t(0x100);
        t.f.run(w.entry);
        std::vector<uint32_t> want;
        if (w.cost) want.push_back(game::F_0606D428);
        if (w.carry) want.push_back(game::F_0606C62E);
        want.insert(want.end(), {game::F_0606C5F0, game::F_0606C612});
        if (w.face) want.push_back(game::F_0606C66E);
        // A fatal check, because the loop below indexes calls by the expected length.
        ASSERT_EQ(t.f.calls.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(gt_hex(t.f.calls[i].addr), gt_hex(want[i]));
            EXPECT_EQ(gt_hex(t.f.calls[i].r[4]), gt_hex(A));
            // A tail call leaves PR as the caller set it, so the callee sees the harness's
            // sentinel and not an address inside the setter.
            if (w.face && i + 1 == want.size()) {
                EXPECT_EQ(gt_hex(t.f.calls[i].pr), gt_hex(SH2_SENTINEL_PR)) << "the facing by a tail call";
            } else {
                // 184's second call returns before its stores entry 06099B48.
                const uint32_t ret = w.entry + 0x0A + 8 * (uint32_t)i - (w.action == 184 ? 2 : 0);
                // For 06099A9E the calls return to 06099AA8 and 06099AB0: ten bytes past the
                // entry, then eight more per call. Action 184 is two bytes shorter, giving
                // 06099B3E and 06099B46.
                EXPECT_EQ(gt_hex(t.f.calls[i].pr), gt_hex(ret));
            }
        }
        if (w.cost) {
            EXPECT_EQ(t.f.calls[0].r[5], w.cost);
        }
        EXPECT_EQ(t.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(t.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(t.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::MOTION_WORD)), gt_hex(w.word));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::CARRY)), gt_hex(w.carry_after));
        EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(t.f.get16(A + act::MODE_TIMER), w.timer);
        EXPECT_EQ(t.f.get8(A + 278), w.b278);
        EXPECT_EQ(gt_hex(t.carry_at_reset), gt_hex(w.carry_at_reset)) << "+212 cleared before the reset";
    }
}

TEST(St232CharSetters, PaidMovesWithoutThePointsChangeNothing) {
    for (uint32_t entry : {0x06099DC4u, 0x06099DFEu}) {
        SCOPED_TRACE(gt_hex(entry));
        // Both 0x001 here and 0x100 in the table test are non-zero, yet only 0x100 lets the move
        // go on, so a plain non-zero test of the whole answer would fail one of the tests.
        setter_run t(0x001);
        // Replaces the seeded fields too; over a record of zeros, a stray store of zero would go
        // unnoticed.
        t.f.fill(A, A + 440, 0x11);
        t.f.run(entry);
        ASSERT_EQ(t.f.calls.size(), 1u);
        t.f.expect_ram_only({});
    }
}

// The tail entry of 184: its stores from +86 on, R0 = 86, the frame pushed.
TEST(St232CharSetters, StoresEntryOf184) {
    setter_run t(0);
    t.f.push_arg(t.f.c.r[14]);
    t.f.push_arg(t.f.c.pr);
    t.f.c.r[14] = A;
    t.f.c.r[0] = 86;
    t.f.run_raw(0x06099B48);
    EXPECT_TRUE(t.f.calls.empty());
    EXPECT_EQ(t.f.get8(A + act::ACTION), 184u);
    EXPECT_EQ(t.f.get8(A + act::MOTION), 2u);
    EXPECT_EQ(gt_hex(t.f.get32(A + act::HEIGHT)), gt_hex(FLOOR));
    EXPECT_EQ(t.f.get32(A + act::CARRY), 0u);
    // Both words pushed above must have been popped again by the setter's exit.
    EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace
