// Kind B's checks and steps: the cases it shares with ST051.BIN's special fighter, then its own
// command-move table, slot-8 move check and motion modes.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st05vs/module.h"
#include "guest/st05vs/st05vs.h"
#include "stage/special_shared_cases.h"
#include "stage/st05vs_kind_b_command_cases.h"

namespace {

using namespace special_shared_cases;
using V = std::vector<uint32_t>;

const special_shared K{&st05vs_module,
                       st05vs::F_0609F590,
                       st05vs::F_0609F01A,
                       st05vs::F_0609F3EA,
                       st05vs::F_0609F536,
                       st05vs::F_0609F1D2,
                       st05vs::F_0609F364,
                       st05vs::F_0609F392,
                       st05vs::F_0609E7F2,
                       st05vs::F_0609E824,
                       st05vs::F_0609E8C4,
                       st05vs::F_0609E892,
                       28,
                       {8, 0xFFF0u, 0, 32, 16, 8, 0, 0xFFE0u, 0},
                       st05vs::F_0609F604};

TEST(St05vsKindB, AirCheck) {
    air_check(K);
}
TEST(St05vsKindB, GroundCheck) {
    ground_check(K);
}
TEST(St05vsKindB, GroundCheckBox) {
    ground_check_box(K);
}
TEST(St05vsKindB, FlagChecks) {
    flag_checks(K);
}
TEST(St05vsKindB, MotionRerun) {
    motion_rerun(K);
}

// Action 162 returns into the shared exit at 0609F282; 0609F328 entered inside the frame starts action
// 168 and leaves with R0 = 1.
TEST(St05vsKindB, GroundCheckExits) {
    {
        rig r(K);
        r.stubs({game::F_0606AF70});
        r.f.put16(A + act::PRESSED, 0x0001);
        r.run(st05vs::F_0609F1D2);
        ASSERT_EQ(r.called(), V{game::F_0606AF70});
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(st05vs::F_0609F282));
    }
    rig r(K);
    r.stubs({game::F_0606AFD4});
    push_frame(r.f, st05vs::SAVES_0609F1D2, 4);
    r.f.c.r[14] = A;
    EXPECT_EQ(gt_hex(r.f.run_raw(st05vs::F_0609F328)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(r.called(), V{game::F_0606AFD4});
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(r.f.c.r[0], 1u);
}

// The command-move and slot-8 move checks (a held body): the shared cases in place.
TEST(St05vsKindB, CommandMoves) {
    st05vs_kind_b_command_cases::command_moves(&st05vs_module, 0);
}
TEST(St05vsKindB, Slot8Moves) {
    st05vs_kind_b_command_cases::slot8_moves(&st05vs_module, 0);
}

// The dispatcher runs the command-move check before the slot-8 one: a completed slot 8 with 0x01 is
// taken by the command-move check while bit 2 is set, by the slot-8 check only when it is clear.
TEST(St05vsKindB, Slot8TakenByTheCommandCheckFirst) {
    for (uint8_t flags : {0x14, 0x10}) {
        SCOPED_TRACE(+flags);
        rig r(K);
        r.stubs({st05vs::F_0609E8FC, st05vs::F_0609E9FC});
        r.f.put8(A + act::CHECKS, flags);
        r.f.put8(A + done_of(8), 1);
        r.f.put16(A + act::CHANGED, 0x0001);
        r.run(st05vs::F_0609F590);
        EXPECT_EQ(r.called(), V{flags == 0x14 ? st05vs::F_0609E8FC : st05vs::F_0609E9FC});
        EXPECT_EQ(r.f.get8(A + done_of(8)), 0u);
    }
}

// The motion step: the kind's modes 26 to 30 and 34, GAME.BIN's shared step for the rest; 0609F65A, the
// arm for the rest, entered with the frame pushed.
TEST(St05vsKindB, MotionModes) {
    const std::pair<uint8_t, uint32_t> rows[] = {
        {26, st05vs::F_0609EAD0}, {27, st05vs::F_0609EB06}, {28, st05vs::F_0609EB6C},
        {29, st05vs::F_0609EB9A}, {30, st05vs::F_0609EDAC}, {34, st05vs::F_0609EE94},
        {31, game::F_0606943C},   {33, game::F_0606943C},   {35, game::F_0606943C},
        {25, game::F_0606943C},   {2, game::F_0606943C},
    };
    for (const auto &[mode, fn] : rows) {
        SCOPED_TRACE(+mode);
        rig r(K);
        r.stubs({st05vs::F_0609EAD0, st05vs::F_0609EB06, st05vs::F_0609EB6C, st05vs::F_0609EB9A,
                 st05vs::F_0609EDAC, st05vs::F_0609EE94, game::F_0606943C});
        r.f.put8(A + act::MOTION, mode);
        r.run(st05vs::F_0609F604);
        EXPECT_EQ(r.called(), V{fn});
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    }
    rig r(K);
    r.stubs({game::F_0606943C, st05vs::F_0609F590});
    push_frame(r.f, st05vs::SAVES_0609F590);
    r.f.c.r[14] = A;
    r.f.put8(A + act::MOTION, 26);  // not read again
    r.f.put8(A + act::RERUN, 1);
    EXPECT_EQ(gt_hex(r.f.run_raw(st05vs::F_0609F65A)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(r.called(), (V{game::F_0606943C, st05vs::F_0609F590}));
    EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
}

}  // namespace
