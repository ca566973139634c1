// Fighter kind B's computer control: the control task and the move choice have the rules of ST021.BIN's
// second stage kind's (stage/st021_kind_b_control_cases.h, at the kind's two shifts), and the choice's
// inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st252/module.h"
#include "guest/st252/st252.h"
#include "harness/guest_fixture.h"
#include "stage/st021_kind_b_control_cases.h"

namespace {

const stage_kind_b_control CONTROL{&st252_module, 0x0609D940 - 0x0609E974, 0x0609DA70 - 0x0609EA88};

TEST(St252KindBControl, Task) {
    stage_kind_b_control_cases::Task(CONTROL, false);
}

TEST(St252KindBControl, MoveChoice) {
    stage_kind_b_control_cases::MoveChoice(CONTROL);
}

// The choice from its inner entries, the frame pushed (R14 to R8, PR, the toward word 0x40) and its
// registers set (R8 = dy, R9 = 4, R10 the turn routine, R11 = 1, R12 = dx, R13 = O, R14 = A): the store of
// toward = 0x80 and on, the opponent's floor test and on, and the shared end of slot 14/15 with 4.
TEST(St252KindBControl, MoveChoiceInner) {
    constexpr uint32_t A = STAGE_CHOICE_ACTOR, O = STAGE_CHOICE_OPPONENT;
    struct {
        const char *name;
        uint32_t entry;
        int32_t oh, dx, dy;
        uint32_t r0;
        std::vector<uint32_t> randoms;
        uint16_t held, pressed, changed;
        uint32_t flag;
        bool turns;
    } rows[] = {
        {"toward 0x80 stored, close, odd: toward + 4",
         0x0609DAD0,
         0,
         0x100000,
         0,
         0,
         {1},
         0x80,
         4,
         0xEEEE,
         0,
         true},
        {"the opponent in the air: slot 8 with 4",
         0x0609DAF0,
         -0x700000,
         0x300000,
         0x700000,
         0,
         {},
         0xEEEE,
         0xEEEE,
         4,
         322,
         false},
        {"the opponent on its floor, even, 0x320000",
         0x0609DAF0,
         0,
         0x320000,
         0,
         0,
         {2, 1},
         0x20,
         1,
         0xEEEE,
         0,
         true},
        {"slot 15's end", 0x0609DD10, 0, 0, 0, 350, {}, 0xEEEE, 0xEEEE, 4, 350, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st252_module);
        f.fill(A, A + 440, 0xEE);
        f.fill(O, O + 440, 0xEE);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        f.put32(A + act::FLOOR, 0x500000), f.put32(A + act::HEIGHT, 0x500000);
        f.put32(A + act::X, 0x1000000), f.put8(A + act::FACING, 0);
        f.put32(O + act::FLOOR, 0x500000), f.put32(O + act::HEIGHT, 0x500000 + r.oh);
        f.put32(O + act::X, 0x1000000 + r.dx);
        switch (r.randoms.size()) {
        case 1: f.random_script({r.randoms[0]}); break;
        case 2: f.random_script({r.randoms[0], r.randoms[1]}); break;
        default: break;
        }
        const sh2_ctx before = f.c;
        for (int n : {14, 13, 12, 11, 10, 9, 8}) f.push_arg(f.c.r[n]);
        f.push_arg(f.c.pr);
        f.push_arg(0x40);
        f.c.r[8] = r.dy, f.c.r[9] = 4, f.c.r[10] = game::F_0606EEFE, f.c.r[11] = 1;
        f.c.r[12] = r.dx, f.c.r[13] = O, f.c.r[14] = A, f.c.r[0] = r.r0;
        f.may_change = 0xFFu << 8;
        f.run(r.entry);
        for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(before.r[n])) << n;
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(f.draws(), (int)r.randoms.size());
        EXPECT_EQ(gt_hex(f.get16(A + act::HELD)), gt_hex(r.held));
        EXPECT_EQ(gt_hex(f.get16(A + act::PRESSED)), gt_hex(r.pressed));
        EXPECT_EQ(gt_hex(f.get16(A + act::CHANGED)), gt_hex(r.changed));
        for (uint32_t off : {322u, 326u, 330u, 334u, 346u, 350u, 354u, 358u})
            EXPECT_EQ(f.get8(A + off), off == r.flag ? 1u : 0xEEu) << off;
        EXPECT_EQ(!f.calls.empty() && f.calls.back().addr == game::F_0606EEFE, r.turns);
    }
}

}  // namespace
