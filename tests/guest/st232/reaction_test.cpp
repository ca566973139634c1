// The stage character's reaction step: the get-up in the knock-back actions, then the own reaction 184
// or GAME.BIN's reactions by a jump; and the entry where both paths join.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st232/module.h"
#include "harness/guest_fixture.h"

namespace {

// Enters the reaction step with one actor record and checks which calls leave it: first the get-up
// routine if its conditions hold, then one jump to the stage's own reaction or to GAME.BIN's. The
// main entry takes the actor in R4; the join at 0x0609BA12 lies past the get-up test and takes the
// actor in R14 under a frame pushed by hand. The targets are stubbed, so a case ends at the jump.
constexpr uint32_t A = 0x060C1000;

TEST(St232CharReaction, GetUpThenTheReaction) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, reaction;
        // Read as signed: the get-up needs a value below zero.
        uint32_t ax;
        // Bit 0x0004 allows the get-up: 0x0005 passes, 0x0001 does not.
        uint16_t pressed;
        bool get_up;
        uint32_t to;
    };
    const uint32_t OWN = st232::F_06099B36, GAME = game::F_06069540;
    // clang-format off
    const row rows[] = {
        {"97, slowing, 0x0004: 192, then GAME.BIN's", 0x0609B9E4, 97, 3, 0xFFFFFFFF, 0x0004, true, GAME},
        {"96 with 184 pending: 192, then the own 184", 0x0609B9E4, 96, 184, 0x80000000, 0x0005, true, OWN},
        {"95: no get-up", 0x0609B9E4, 95, 0, 0xFFFF0000, 0x0004, false, GAME},
        {"99: no get-up", 0x0609B9E4, 99, 0, 0xFFFF0000, 0x0004, false, GAME},
        {"acceleration 0: no get-up", 0x0609B9E4, 98, 0, 0, 0x0004, false, GAME},
        {"0x0001 only: no get-up", 0x0609B9E4, 98, 184, 0xFFFF0000, 0x0001, false, OWN},
        {"the join: no get-up, the own 184", 0x0609BA12, 97, 184, 0xFFFF0000, 0x0004, false, OWN},
        {"the join: GAME.BIN's", 0x0609BA12, 97, 0, 0xFFFF0000, 0x0004, false, GAME},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st232_module};
        for (uint32_t a : {game::F_0606B144, OWN, GAME}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::REACTION, w.reaction);
        f.put32(A + act::AX, w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        const bool join = w.entry == 0x0609BA12;
        const uint32_t saved14 = f.c.r[14];
        if (join) {
            // Same order as the routine's own saves, R14 then PR, so the exit pops them back.
            f.push_arg(f.c.r[14]);
            f.push_arg(f.c.pr);
            f.c.r[14] = A;
            // Cleared so that the later check for the actor in R4 proves it came from R14.
            f.c.r[4] = 0;
        } else {
            f.c.r[4] = A;
        }
        f.run_raw(w.entry);
        std::vector<uint32_t> want;
        if (w.get_up) want.push_back(game::F_0606B144);
        want.push_back(w.to);
        ASSERT_EQ(f.calls.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(gt_hex(f.calls[i].addr), gt_hex(want[i]));
            EXPECT_EQ(gt_hex(f.calls[i].r[4]), gt_hex(A));
        }
        if (w.get_up) {
            // PR is the call's address plus 4, so the call is at 0x0609BA10 and the join address
            // is its delay slot.
            EXPECT_EQ(gt_hex(f.calls[0].pr), "0609BA14");
        }
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
        EXPECT_EQ(gt_hex(f.calls.back().r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.calls.back().r[14]), gt_hex(saved14)) << "R14 restored before the jump";
    }
}

}  // namespace
