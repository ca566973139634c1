// The leaping fighter's command move check: which setter a completed command and the changed pad word
// start, the facing written, the command consumed and R0.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the command check once per row on an actor whose completed flags and changed pad word are
// set by hand. The check goes through the slots in a fixed order, and the first completed one that
// fits the changed buttons starts its setter, is cleared and makes R0 1. A completed slot whose
// buttons do not fit is passed over and keeps its flag. The setters are stubbed, so the facing
// seen afterwards was written by the check itself.
constexpr uint32_t A = 0x060C1000u;
// The offsets are 290 + 4 * slot, for example 290 + 4 * 14 = 346 for slot 14.
constexpr uint32_t D1 = 294, D8 = 322, D10 = 330, D14 = 346, D15 = 350;

TEST(St193LeaperCommands, CommandMoves) {
    struct row {
        const char *name;
        std::vector<uint32_t> completed;
        uint16_t changed;
        uint32_t to;  // 0: nothing
        // Only the slot that started the move is consumed: with slots 1 and 8 completed, slot 1
        // wins and slot 8 stays at 1.
        std::vector<uint32_t> cleared;
        int facing;  // -1: untouched
        uint32_t r0;
    };
    // clang-format off
    const row rows[] = {
        {"slot 1: action 46", {D1, D8}, 0x01, game::F_0606C55E, {D1}, -1, 1},
        {"slot 8 with 0x01: leap 216", {D8}, 0x01, st193::F_0609A24E, {D8}, -1, 1},
        {"slot 8 with both: 0x01 first", {D8}, 0x05, st193::F_0609A24E, {D8}, -1, 1},
        {"slot 8 with 0x04: leap 217", {D8}, 0x04, st193::F_0609A2E0, {D8}, -1, 1},
        {"slot 8 unchanged: on to slot 14", {D8, D14}, 0x1000, st193::F_0609A424, {D14}, 0, 1},
        {"slot 10 with 0x04: slide 219", {D10}, 0x04, st193::F_0609A35E, {D10}, -1, 1},
        {"slot 14 with 0x01: throw at 3.0, facing 0", {D14}, 0x01, st193::F_0609A392, {D14}, 0, 1},
        {"slot 15 with 0x04: throw at 6.0, facing 1", {D15}, 0x04, st193::F_0609A3C0, {D15}, 1, 1},
        {"slot 14 with 0x1000 alone: the charged shot", {D14}, 0x1000, st193::F_0609A424, {D14}, 0, 1},
        {"slot 14 with 0x1000 and 0x01: the throw", {D14}, 0x1001, st193::F_0609A392, {D14}, 0, 1},
        {"slot 15 with 0x1000: the charged shot facing 1", {D15}, 0x1000, st193::F_0609A424, {D15}, 1, 1},
        {"a flag of 2 is not completed", {}, 0x1001, 0, {}, -1, 0},
        {"nothing completed", {}, 0x1005, 0, {}, -1, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st193_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 7);
        for (uint32_t d : w.completed) f.put8(A + d, 1);
        // A completed flag is exactly 1. Both rows without a completed slot leave a 2 in slot 14,
        // which must neither start a move nor be cleared.
        if (w.completed.empty()) f.put8(A + D14, 2);
        f.put16(A + act::CHANGED, w.changed);
        // The setter returns with R4 changed, so the check cannot rely on R4 still holding the
        // actor after the call.
        if (w.to) f.stub(w.to, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.c.r[4] = A;
        f.run(st193::F_0609B0FA);
        if (w.to) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        for (uint32_t d : {D1, D8, D10, D14, D15}) {
            bool was = false, cleared = false;
            for (uint32_t x : w.completed) was |= x == d;
            for (uint32_t x : w.cleared) cleared |= x == d;
            // The flag value before the run, expected again for slots that were not consumed.
            const uint32_t before = was ? 1u : (w.completed.empty() && d == D14 ? 2u : 0u);
            EXPECT_EQ(f.get8(A + d), cleared ? 0u : before) << d;
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        EXPECT_EQ(f.c.r[0], w.r0);
    }
}

}  // namespace
