// The type B character's free flight (mode 41) entered inside its body: each entry takes its tests' outcome
// from T and its steps and masks from the registers it is handed, not from the record.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "harness/guest_fixture.h"
#include "inner_rig.h"

namespace {

using namespace st103_inner;

// The actor's guest address. The before and after lists hold offsets, and put_field and
// expect_fields get this base to turn them into addresses.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t ABS = k0::F_0601BBBC, COMMAND_SETTER = 0x060A07A6u, SECOND_ATTACK = 0x060A0592u;

// One entry and its outcome. The regs list names what differs from run_row's defaults, with T_BIT
// in place of a register number to set the T flag. The calls list must match the recorded calls in
// full and in order, while after covers just the fields it names.
struct row {
    const char *name;
    uint32_t entry;
    std::vector<std::pair<int, uint32_t>> regs;
    std::vector<field> before;  // the actor's fields (offsets) set before the run
    std::vector<uint32_t> calls;
    std::vector<field> after;
};

void run_row(const row &w) {
    SCOPED_TRACE(w.name);
    guest_fixture f(&st103_module);
    f.fill(A, A + 440, 0);
    f.put32(A + act::FLOOR, 0x00100000u);  // below its floor: no landing
    // ABS computes a real absolute value of R4, unlike the two bare stubs below, so what the
    // routine works out from the answer follows from the speed it passed.
    f.stub(ABS, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    for (uint32_t a : {COMMAND_SETTER, SECOND_ATTACK}) f.stub(a);
    for (uint32_t k = 0; k < 4; ++k) f.push_arg(0x06001000u + k);
    // The four pushed words take the place of the routine's own saves. The stack pointer is noted
    // 16 bytes above them, so an entry that pops too few or too many fails the R15 check.
    const uint32_t sp = f.c.r[15] + 16;
    for (const field &d : w.before) put_field(f, d, A);
    f.c.r[14] = A, f.c.r[4] = 0xFFFFA000u, f.c.r[5] = 0x6000, f.c.r[6] = 0x20, f.c.r[12] = 1, f.c.r[13] = 0;
    // The row's registers go in after the defaults and win over them: with R5 given as 0x7000 the
    // right step stores 0x7000, not 0x6000. In the other order such a row would test the defaults.
    set_regs(f, w.regs);
    f.run_raw(w.entry);
    EXPECT_EQ(callees(f), w.calls);
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    expect_fields(f, w.after, A);
}

TEST(St103TypeBFlightInner, EntriesInsideTheFlight) {
    // The paired T rows start from the same held word and end differently, which shows that the
    // branch follows T. In the brake rows R4 is -0x6000: 0x20000 - 0x6000 = 0x1A000 is kept and,
    // from a height of 0, becomes the height too, while 0x8000 - 0x6000 = 0x2000 is under 0x10000
    // (1.0 with 16 fraction bits), so R13's 0 is stored.
    const row rows[] = {
        {"1D4C T clear: the held word forced to down",
         0x060A1D4Cu,
         {{T_BIT, 0}},
         {{act::HELD, 2, 0x0040}},
         {ABS},
         {{act::HELD, 2, 0x0020}, {act::VHEIGHT, 4, 0x6000}, {act::HEIGHT, 4, 0x6000}, {act::VX, 4, 0}}},
        {"1D4C T set: the held word kept",
         0x060A1D4Cu,
         {{T_BIT, 1}},
         {{act::HELD, 2, 0x0040}},
         {ABS},
         {{act::HELD, 2, 0x0040}, {act::VX, 4, 0xFFFFA000u}, {act::FACING, 1, 1}}},
        {"1D82 T clear: the right step by R5",
         0x060A1D82u,
         {{T_BIT, 0}, {5, 0x7000}},
         {{act::HELD, 2, 0x0080}, {act::FACING, 1, 1}},
         {ABS},
         {{act::VX, 4, 0x7000}, {act::FACING, 1, 0}, {act::X, 4, 0x7000}}},
        {"1D82 T set: no right step though the word holds it",
         0x060A1D82u,
         {{T_BIT, 1}},
         {{act::HELD, 2, 0x0080}, {act::FACING, 1, 1}},
         {ABS},
         {{act::VX, 4, 0}, {act::FACING, 1, 1}}},
        {"1DA4 T clear: the up step by R4",
         0x060A1DA4u,
         {{T_BIT, 0}},
         {{act::HELD, 2, 0x0010}},
         {ABS},
         {{act::VHEIGHT, 4, 0xFFFFA000u}}},
        {"1DA4 T set: no up step",
         0x060A1DA4u,
         {{T_BIT, 1}},
         {{act::HELD, 2, 0x0010}},
         {ABS},
         {{act::VHEIGHT, 4, 0}}},
        {"1DBE the down step on R2 AND R6",
         0x060A1DBEu,
         {{2, 0x0020}},
         {{act::HELD, 2, 0x0020}},
         {ABS},
         {{act::VHEIGHT, 4, 0x6000}}},
        {"1DBE R2 without down: no step",
         0x060A1DBEu,
         {{2, 0}},
         {{act::HELD, 2, 0x0020}},
         {ABS},
         {{act::VHEIGHT, 4, 0}}},
        {"1E08 R5 added to the depth speed",
         0x060A1E08u,
         {{5, 0x5000}},
         {{act::HELD, 2, 0x0800}, {act::VDEPTH, 4, 0x10000}},
         {ABS},
         {{act::VDEPTH, 4, 0x15000}, {act::DEPTH, 4, 0x15000}}},
        {"1E7A the height speed in R1 braked by R4",
         0x060A1E7Au,
         {{0, act::VHEIGHT}, {1, 0x20000}, {6, 0xFFFF0000u}},
         {},
         {ABS},
         {{act::VHEIGHT, 4, 0x1A000}, {act::HEIGHT, 4, 0x1A000}}},
        {"1E7A a braked speed under 1.0 snaps to R13",
         0x060A1E7Au,
         {{0, act::VHEIGHT}, {1, 0x8000}, {6, 0xFFFF0000u}},
         {},
         {ABS},
         {{act::VHEIGHT, 4, 0}, {act::HEIGHT, 4, 0}}},
        {"1F70 the action from R3, then slot 12's command",
         0x060A1F70u,
         {{0, act::ACTION}, {3, 53}},
         {{act::CHANGED, 2, 0x1000}, {338, 1, 1}, {act::FACING, 1, 1}},
         {COMMAND_SETTER},
         {{act::ACTION, 1, 53}, {act::FACING, 1, 0}, {338, 1, 0}}},
        {"1F88 the same store, then the second attack",
         0x060A1F88u,
         {{0, act::ACTION}, {3, 54}},
         {{act::PRESSED, 2, 0x0001}},
         {SECOND_ATTACK},
         {{act::ACTION, 1, 54}}},
    };
    for (const row &w : rows) run_row(w);
}

}  // namespace
