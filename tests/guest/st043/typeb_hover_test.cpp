// The second fighter's hover: the steered speeds and their limits, the damping, the bounds, the
// landing, the switch between actions 53 and 54, the commands and buttons, and the inner entries.
#include <gtest/gtest.h>

#include "typeb2_rig.h"

#include "stage/type_b_hover_cases.h"

namespace {

// Checks the hover through two shared cases and through jumps into the middle of the routine. The
// shared cases take KIND and keep their assertions in stage/type_b_hover_cases.h. The other tests
// push the saved registers by hand, set up what the skipped code would have left, run from an
// inner address and then check that the stack is back at GT_STACK_TOP. The actor at TB_A carries
// both the input and the result.
const stage_held_at KIND{&st043_module, 0};

TEST(St043TypeBHover, OneFrame) {
    stage_type_b_hover_cases::one_frame(KIND);
}
TEST(St043TypeBHover, EventByteSinksToTheFloor) {
    stage_type_b_hover_cases::event_byte_sinks_to_the_floor(KIND);
}

constexpr int64_t SAME = -1;

struct hv_case {
    const char *name;
    uint32_t held = 0, changed = 0, pressed = 0, event = 0;
    uint32_t vx = 0, vh = 0, vd = 0, h = TB_H0, d = TB_D0;
    uint32_t action = 0, facing = 5, s12 = 0, s13 = 0;  // action 0: no switch unless a row asks
    // expected (SAME = as given)
    int64_t e_vx = SAME, e_vh = SAME, e_vd = SAME, e_h = SAME, e_d = SAME, e_action = SAME, e_facing = SAME;
    int64_t e_s12 = SAME, e_s13 = SAME;
    std::vector<uint32_t> calls = {k0::F_0601BBBC};
};

// Entries inside the hover, each with the registers the code before it leaves.
TEST(St043TypeBHover, InnerEntries) {
    struct row {
        const char *name;
        uint32_t addr;
        uint32_t r0, r2, r3, t;
        uint32_t vx, held, s13;
        uint32_t e_vx, e_facing, e_s13;
        std::vector<uint32_t> calls;
    };
    const uint32_t ABS = k0::F_0601BBBC;
    // Neighbouring rows differ in one input to show what decides. With T set, speed 0 plus R4
    // (-0x6000) gives 0xFFFFA000 and facing 1; with T clear, speed and facing stay as they were.
    // At 1A30, 0x8000 in R3 clears a speed of 0x00030000 and 0x00018000 leaves it.
    const row rows[] = {
        {"193E, T set: the left step", 0x060A193E, 136, 0, 0, 1, 0, 0x0040, 0, 0xFFFFA000, 1, 0, {ABS}},
        {"193E, T clear: no step", 0x060A193E, 136, 0, 0, 0, 0x00010000, 0x0040, 0, 0x00010000, 5, 0, {ABS}},
        {"1948: the facing only", 0x060A1948, 136, 0, 0, 0, 0x00010000, 0x0040, 0, 0x00010000, 1, 0, {ABS}},
        {"1974: R0 is the held word", 0x060A1974, 0x0010, 0, 0, 0, 0, 0, 0, 0, 5, 0, {ABS}},
        {"19EE, T clear: no X damping", 0x060A19EE, 0, 0, 0, 0, 0x00010000, 0, 0, 0x00010000, 5, 0, {ABS}},
        {"1A30: R3 zeroes", 0x060A1A30, 0, 0, 0x8000, 0, 0x00030000, 0, 0, 0, 5, 0, {ABS}},
        {"1A30: R3 keeps", 0x060A1A30, 0, 0, 0x00018000, 0, 0x00030000, 0, 0, 0x00030000, 5, 0, {ABS}},
        {"1AA4: X from R2 + R3",
         0x060A1AA4,
         act::X,
         0x00100000,
         0x00020000,
         0,
         0x00050000,
         0,
         0,
         0x00050000,
         5,
         0,
         {ABS}},
        {"1B98: R14 + R0 cleared, then the buttons",
         0x060A1B98,
         342,
         0,
         0,
         0,
         0,
         0,
         1,
         0,
         5,
         0,
         {st043::F_060A012C}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        tb_rig r(KIND);
        const uint32_t a = TB_A;
        r.f.put32(a + act::VX, w.vx);
        r.f.put16(a + act::HELD, w.held);
        r.f.put8(a + 342, w.s13);
        // No row expects an entry to store 5, so a 5 read back means the facing was left alone.
        r.f.put8(a + act::FACING, 5);
        if (w.addr == 0x060A1B98) r.f.put16(a + act::PRESSED, 0x0004);
        // The last word pushed is the first popped: PR takes 0x44 and R14, saved first, takes
        // 0x11.
        for (uint32_t v : {0x11u, 0x22u, 0x33u, 0x44u}) r.f.push_arg(v);  // R14, R13, R12, PR
        r.f.c.r[14] = a;
        r.f.c.r[12] = 1;
        r.f.c.r[13] = 0;
        r.f.c.r[0] = w.r0;
        r.f.c.r[2] = w.r2;
        r.f.c.r[3] = w.r3;
        // R4 and R5 are the steps -0x6000 and 0x6000, and R6 is -0x10000; they must be set here
        // because the entries start after the code that loads them.
        r.f.c.r[4] = 0xFFFFA000u;
        r.f.c.r[5] = 0x6000;
        r.f.c.r[6] = 0xFFFF0000u;
        r.f.c.t = w.t;
        r.f.c.pr = 0;
        r.f.run_raw(w.addr);
        EXPECT_EQ(gt_hex(r.f.c.pr), gt_hex(0x44u));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x11u));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        // X is expected to move by the speed as it stands after the entry, within the same run.
        // The 1AA4 row starts past that load, so its X is simply R2 + R3: 0x00100000 + 0x00020000,
        // without the speed of 0x00050000.
        const uint32_t x = w.addr == 0x060A1AA4 ? 0x00120000u : TB_X0 + w.e_vx;
        EXPECT_EQ(gt_hex(r.f.get32(a + act::VX)), gt_hex(w.e_vx));
        EXPECT_EQ(gt_hex(r.f.get32(a + act::X)), gt_hex(x));
        EXPECT_EQ(r.f.get8(a + act::FACING), w.e_facing);
        EXPECT_EQ(r.f.get8(a + 342), w.e_s13);
        EXPECT_EQ(r.called(), w.calls);
    }
}

// 060A1BC4: the delay slot of the second button's jump: a word popped into R14, then the frame.
TEST(St043TypeBHover, PopWordEntry) {
    tb_rig r(KIND);
    // One word more than the usual frame: 0x55 goes into R14 first and is then replaced by 0x11,
    // the last word popped.
    for (uint32_t v : {0x11u, 0x22u, 0x33u, 0x44u, 0x55u}) r.f.push_arg(v);
    r.f.c.pr = 0;
    r.f.run_raw(0x060A1BC4);
    EXPECT_EQ(gt_hex(r.f.c.pr), gt_hex(0x44u));
    EXPECT_EQ(gt_hex(r.f.c.r[12]), gt_hex(0x33u));
    EXPECT_EQ(gt_hex(r.f.c.r[13]), gt_hex(0x22u));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x11u));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_TRUE(r.f.calls.empty());
}

}  // namespace
