// Kind B's per-frame steps: the recognisers, the motion step by the image's mode table with its re-run
// tail, the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "harness/guest_fixture.h"

namespace {

// Checks which routine each per-frame step hands control to. kind_b_rig clears the actor, writes a
// mode table with known offsets and stubs the possible destinations, so a step ends in a recorded
// call instead of running the mode's real code. Its run method returns the whole call list, and
// the cases read from it the destination, the arguments and the PR value, which tells a call from
// a jump and shows which block of the dispatcher made the call.
constexpr uint32_t A = 0x060C1000u;

struct kind_b_rig {
    guest_fixture f{&st162_module};
    kind_b_rig() {
        f.fill(A, A + 440, 0);
        // Index m belongs to mode 26 + m, so the 22 entries cover modes 26 to 47. Offsets are
        // relative to MODE_BASE and the blocks lie 10 bytes apart: mode 30 is index 4, offset 86.
        for (uint32_t m = 0; m < 22; ++m) f.put16(st162::MODE_STEPS + 2 * m, 46 + 10 * m);
        for (uint32_t a : {st162::F_0609B892, st162::F_0609BC50, st162::F_0609D9DC, st162::F_0609CDEC,
                           game::F_0606943C, st162::F_0609F094, st162::F_0609B376, st162::F_0609B3CE,
                           st162::F_0609B342, game::F_06069540, game::F_0606CE6E, game::F_0606925C})
            f.stub(a);
    }
    std::vector<call_rec> run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return f.calls;
    }
};

TEST(St162KindBSteps, Recognisers) {
    kind_b_rig r;
    const auto calls = r.run(st162::F_0609EB1A);
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].addr, game::F_0606CE6E);
    // The order is part of the check: the tables are not in address order, and the number in R6
    // runs from 8 to 14 along with them.
    const uint32_t tables[] = {0x06092C50, 0x06092CFE, 0x06092CBC, 0x06092CD4,
                               0x06092FC2, 0x06092FE0, 0x06092CEC};
    for (uint32_t k = 0; k < 7; ++k) {
        EXPECT_EQ(calls[k + 1].addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(calls[k + 1].r[5]), gt_hex(tables[k]));
        EXPECT_EQ(calls[k + 1].r[6], 8 + k);
        // R4 has to hold the actor again at each call, not just at the first.
        EXPECT_EQ(calls[k + 1].r[4], A);
    }
}

TEST(St162KindBSteps, MotionStep) {
    struct row {
        const char *name;
        uint8_t mode;
        int8_t rerun;
        uint32_t routine;
        uint32_t ret;
        int8_t rerun_after;
    };
    // The return addresses follow the table: mode 41 is index 15, so its block returns 150 bytes
    // after mode 26's, 0x0609F14E + 0x96 = 0x0609F1E4. Modes 25 and 48 lie just outside the table
    // on either side and share one destination.
    const row rows[] = {
        {"26: the lane change", 26, 0, st162::F_0609B892, 0x0609F14Eu, 0},
        {"30: the charge", 30, 0, st162::F_0609BC50, 0x0609F176u, 0},
        {"41: the flight", 41, 0, st162::F_0609CDEC, 0x0609F1E4u, 0},
        {"47: the volley, then the input step again", 47, 1, st162::F_0609D9DC, 0x0609F220u, 0},
        {"25: GAME.BIN's", 25, 0, game::F_0606943C, 0x0609F282u, 0},
        {"48: GAME.BIN's; the re-run flag 2 stays", 48, 2, game::F_0606943C, 0x0609F282u, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_b_rig r;
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, (uint8_t)w.rerun);
        const auto calls = r.run(st162::F_0609F0F6);
        // Only the value 1 asks for the second call and is cleared by it; 2 is neither acted on
        // nor reset.
        ASSERT_EQ(calls.size(), w.rerun == 1 ? 2u : 1u);
        EXPECT_EQ(calls[0].addr, w.routine);
        EXPECT_EQ(calls[0].r[4], A);
        EXPECT_EQ(gt_hex(calls[0].pr), gt_hex(w.ret));
        if (w.rerun == 1) {
            EXPECT_EQ(calls[1].addr, st162::F_0609F094);
        }
        EXPECT_EQ((int8_t)r.f.get8(A + act::RERUN), w.rerun_after);
    }
    // An offset that names no block goes on at the computed address.
    kind_b_rig o;
    // Mode 29 reads index 3. 47 falls one past the first block's offset of 46, so it matches no
    // block start.
    o.f.put16(st162::MODE_STEPS + 2 * 3, 47);
    o.f.stub(st162::MODE_BASE + 47);
    o.f.put8(A + act::MOTION, 29);
    o.f.c.r[4] = A;
    o.f.run_raw(st162::F_0609F0F6);  // the stub stands in for code inside the routine: the frame stays
    const auto calls = o.f.calls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].addr, st162::MODE_BASE + 47);
}

TEST(St162KindBSteps, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        int32_t ax;
        uint16_t pressed;
        int16_t points;
        bool floor;
        bool brake;
        uint32_t to;
    };
    // The first two rows differ in the action alone, so the extra call depends on 97. Among the
    // 184 rows, action 64 needs both negative points and the actor on the floor; either one
    // missing leads to the usual 184 routine.
    const row rows[] = {
        {"action 97 braking: 192, then GAME.BIN's", 97, 0, -1, 4, 10, true, true, game::F_06069540},
        {"action 99: no 192", 99, 0, -1, 4, 10, true, false, game::F_06069540},
        {"spent on the floor: action 64", 16, 184, 0, 0, -1, true, false, st162::F_0609B3CE},
        {"spent in the air: its 184", 16, 184, 0, 0, -1, false, false, st162::F_0609B342},
        {"its 184", 16, 184, 0, 0, 5, true, false, st162::F_0609B342},
        {"another reaction", 16, 13, 0, 0, 5, true, false, game::F_06069540},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_b_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put32(A + act::FLOOR, 0x00800000);
        // Heights grow downward, so 0x00700000 puts the actor 16.0 above the floor at 0x00800000.
        r.f.put32(A + act::HEIGHT, w.floor ? 0x00800000 : 0x00700000);
        const auto calls = r.run(st162::F_0609F29A);
        ASSERT_EQ(calls.size(), w.brake ? 2u : 1u);
        // The brake is an ordinary call made first; the step still goes on to its final jump.
        if (w.brake) {
            EXPECT_EQ(calls[0].addr, st162::F_0609B376);
        }
        EXPECT_EQ(calls.back().addr, w.to);
        EXPECT_EQ(calls.back().r[4], A);
        EXPECT_EQ(gt_hex(calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
    }
}

}  // namespace
