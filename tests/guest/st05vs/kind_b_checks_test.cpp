// Kind B's checks and steps: the cases it shares with ST051.BIN's special fighter, then its own
// command-move table, slot-8 move check and motion modes.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st05vs/module.h"
#include "guest/st05vs/st05vs.h"
#include "stage/special_shared_cases.h"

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

// The command-move check: slot 1 first without a finishing bit, then the first completed slot with its
// bit (slots 14, 15, 8 for 0x01, then for 0x04, then 14 and 15 for 0x1000); the facing of the slot
// (slot 8 keeps it); the flag consumed. Slot 10 is never read.
TEST(St05vsKindB, CommandMoves) {
    struct row {
        const char *name;
        uint16_t changed;
        std::vector<uint8_t> done;
        uint32_t move;
        uint8_t facing, cleared;
    };
    const row rows[] = {
        {"slot 1 needs no bit", 0x0000, {1, 14}, game::F_0606C55E, 7, 1},
        {"slot 14, 0x01", 0x0001, {14}, st05vs::F_0609E992, 0, 14},
        {"slot 15, 0x01", 0x0001, {15}, st05vs::F_0609E992, 1, 15},
        {"slots 14 and 15: slot 14 only", 0x0001, {14, 15}, st05vs::F_0609E992, 0, 14},
        {"slot 8, 0x01: facing kept", 0x0001, {8}, st05vs::F_0609E8FC, 7, 8},
        {"both bits: the 0x01 row wins", 0x0005, {8}, st05vs::F_0609E8FC, 7, 8},
        {"slot 14, 0x04", 0x0004, {14}, st05vs::F_0609E9BE, 0, 14},
        {"slot 15, 0x04", 0x0004, {15}, st05vs::F_0609E9BE, 1, 15},
        {"slot 8, 0x04", 0x0004, {8}, st05vs::F_0609E964, 7, 8},
        {"slot 14, 0x1000", 0x1000, {14}, st05vs::F_0609EA6A, 0, 14},
        {"slot 15, 0x1000", 0x1000, {15}, st05vs::F_0609EA6A, 1, 15},
        {"slot 8 with 0x1000 waits", 0x1000, {8}, 0, 7, 0},
        {"slot 10 is never read", 0x1005, {10, 9, 12, 13}, 0, 7, 0},
        {"nothing completed", 0x1005, {}, 0, 7, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.stubs({game::F_0606C55E, st05vs::F_0609E992, st05vs::F_0609E8FC, st05vs::F_0609E9BE,
                 st05vs::F_0609E964, st05vs::F_0609EA6A});
        r.f.put8(A + act::FACING, 7);
        r.f.put16(A + act::CHANGED, w.changed);
        for (uint8_t s : w.done) r.f.put8(A + done_of(s), 1);
        r.run(st05vs::F_0609F3EA);
        EXPECT_EQ(r.called(), one(w.move));
        if (w.move) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.c.r[0], w.move ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        for (uint8_t s : w.done)
            EXPECT_EQ(r.f.get8(A + done_of(s)), s == w.cleared ? 0u : 1u) << "slot " << +s;
    }
}

// The slot-8 move check: 0x01 before 0x04, the facing kept, the flag consumed after the move.
TEST(St05vsKindB, Slot8Moves) {
    struct row {
        const char *name;
        uint16_t changed;
        uint8_t done;
        uint32_t move;
        uint8_t done_after;
    };
    const row rows[] = {
        {"0x01", 0x0001, 1, st05vs::F_0609E9FC, 0}, {"both: 0x01 wins", 0x0005, 1, st05vs::F_0609E9FC, 0},
        {"0x04", 0x0004, 1, st05vs::F_0609EA32, 0}, {"0x1000 is no finishing bit here", 0x1000, 1, 0, 1},
        {"a flag of 2", 0x0005, 2, 0, 2},           {"not completed", 0x0005, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r(K);
        r.f.stub(st05vs::F_0609E9FC, [&r](sh2_ctx &c) {
            r.f.put8(A + done_of(8), 1);
            c.r[4] = 0xDEAD;
        });
        r.stubs({st05vs::F_0609EA32});
        r.f.put8(A + act::FACING, 7);
        r.f.put16(A + act::CHANGED, w.changed);
        r.f.put8(A + done_of(8), w.done);
        r.run(st05vs::F_0609F536);
        EXPECT_EQ(r.called(), one(w.move));
        if (w.move) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.c.r[0], w.move ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::FACING), 7u);
        EXPECT_EQ(r.f.get8(A + done_of(8)), w.done_after);
    }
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
