// Kind A's recognisers and input checks, ST251.BIN's bodies held 0x788 higher: their cases, the entries
// inside that ST211.BIN has (the walk rule, the command move's slot-17 half), and kind C's movement
// handler (other code with the same rules).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"
#include "stage/st251_kind_a_input_cases.h"

namespace {

using st251_kind_a_input_cases::A;
using st251_kind_a_input_cases::addrs;
using st251_kind_a_input_cases::SLOT17;

const stage_held_at ST211{&st211_module, 0x788};

ST251_KIND_A_INPUT_TESTS(St211KindAInputs, ST211)

TEST(St211KindCInputs, MovementRules) {
    st251_kind_a_input_cases::movement_rules(&st211_module, st211::F_0609C0D4);
}

// The walk rule entered with its registers: the posture in R2, the facing in R6 (facing 1 goes on in the
// shared half, which reads the facing byte).
TEST(St211KindAInputs, WalkRule) {
    struct row {
        const char *name;
        uint32_t posture, facing, held, action;
        uint32_t started;
    };
    const row rows[] = {
        {"facing 0 toward it", 0, 0, 0x0080, 16, game::F_0606AB1C},
        {"facing 1 toward it", 0, 1, 0x0040, 1, game::F_0606AB1C},
        {"facing 0, the other way: nothing", 0, 0, 0x0040, 16, 0},
        {"posture 1: no walk", 1, 0, 0x0080, 16, 0},
        {"posture 0x100 counts as 0", 0x100, 0, 0x0080, 16, game::F_0606AB1C},
        {"facing 2: nothing", 0, 2, 0x0080, 16, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        f.stub(game::F_0606AB1C);
        f.stub(game::F_0606AA00);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, w.facing);
        f.push_arg(0x0600E000u);
        f.c.r[4] = A, f.c.r[2] = w.posture, f.c.r[5] = w.held, f.c.r[6] = w.facing, f.c.r[14] = w.action;
        f.run_raw(0x0609DAD0);
        EXPECT_EQ(addrs(f), w.started ? std::vector<uint32_t>{w.started} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

// The command move's second half with T as found.
TEST(St211KindAInputs, CommandMoveSecondHalf) {
    for (bool t : {false, true}) {
        SCOPED_TRACE(t);
        guest_fixture f{&st211_module};
        f.stub(st211::F_0609C95A);
        f.fill(A, A + 440, 0);
        f.put8(A + SLOT17, 1);
        for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x06001230u}) f.push_arg(v);
        f.c.r[14] = A, f.c.r[13] = 0, f.c.t = t;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609DD10)), "06001230");
        EXPECT_EQ(f.c.r[0], t ? 1u : 0u);
        EXPECT_EQ(f.get8(A + SLOT17), t ? 0u : 1u);
        EXPECT_EQ(f.get8(A + act::FACING), t ? 1u : 0u);
        EXPECT_EQ(gt_hex(f.c.r[13]), "0600D000");
    }
}

}  // namespace
