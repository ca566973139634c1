// The fighters' command move checks: the move a completed slot and the changed pad word start,
// the facing written, the slot cleared and R0, for the caster's full check and its subset
// and the flying fighter's take-off and rise commands.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// Four tables of command cases go through one runner, run_rows, each against its own entry
// address. The runner marks slots completed in an actor record, sets the changed pad word, runs
// the check and expects at most one call. It then compares every tracked slot, the facing and R0,
// so a row proves both which command won and that the losing slots were left set.
constexpr uint32_t A = 0x060C1000u;
// The slots read back after each run. Slot 16 is left out, so its byte is set but not compared.
constexpr uint32_t SLOTS[] = {1, 8, 9, 10, 11, 12, 13, 14, 15, 20, 21};

// One case. A row that completes several slots tests their priority, since only the winner may be
// cleared.
struct row {
    const char *name;
    std::vector<uint32_t> completed;  // slot numbers
    uint16_t changed;
    uint32_t to;  // 0: nothing
    // Looked at only when a call is expected; in rows with no call all completed slots must stay
    // set.
    uint32_t cleared;
    int facing;  // -1: untouched
};

// Each row gets its own fixture, so a slot cleared in one case can't affect the next.
void run_rows(const row *rows, size_t n, uint32_t entry) {
    for (size_t k = 0; k < n; k++) {
        const row &w = rows[k];
        SCOPED_TRACE(w.name);
        guest_fixture f(&st193_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 7);
        // A slot takes four bytes and its completed flag is the third: slot 14's flag is at
        // COMMANDS + 58.
        for (uint32_t s : w.completed) f.put8(A + act::COMMANDS + 4 * s + 2, 1);
        // It is set in every case, so a check that read this slot by mistake could start a move in
        // the rows that expect none.
        f.put8(A + act::COMMANDS + 4 * 16 + 2, 1);  // a slot no row tests
        f.put16(A + act::CHANGED, w.changed);
        // The stub leaves 0 in R0, so the 1 expected at the end has to come from the check itself
        // and not from the move's setter.
        if (w.to) f.stub(w.to, [](sh2_ctx &c) { c.r[4] = 0xDEAD, c.r[0] = 0; });
        f.c.r[4] = A;
        f.run(entry);
        if (w.to) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        // A slot must read 0 if it was taken, 1 if it was completed but not taken, and 0 if it was
        // never set.
        for (uint32_t s : SLOTS) {
            bool was = false;
            for (uint32_t x : w.completed) was |= x == s;
            EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * s + 2), w.to && s == w.cleared ? 0u
                                                             : was                  ? 1u
                                                                                    : 0u)
                << s;
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        EXPECT_EQ(f.c.r[0], w.to ? 1u : 0u);
    }
}

// Slots 1, 10 and 11 are tried first and need no button. Then come the groups for 0x01, 0x04 and
// 0x1000, in that order. A group that finds no completed slot passes on to the next: changed 0x05
// with only slot 20 fails under 0x01 and starts the rush under 0x04. With 0x1001, slot 8 is taken
// by the leap in the 0x01 group, so the burst is not reached.
TEST(St193CasterCommands, FullCheck) {
    // clang-format off
    const row rows[] = {
        {"slot 1 first", {1, 10}, 0x01, game::F_0606C55E, 1, -1},
        {"slots 10 and 11: 10, facing 0", {10, 11}, 0, st193::F_0609C3D8, 10, 0},
        {"slot 11: facing 1", {11, 14}, 0x01, st193::F_0609C3D8, 11, 1},
        {"0x01, slot 14: hover 218 facing 0", {14, 15}, 0x01, st193::F_0609C30C, 14, 0},
        {"0x01, slot 15: hover 218 facing 1", {15, 8}, 0x01, st193::F_0609C30C, 15, 1},
        {"0x01, slot 8: leap 216", {8}, 0x01, st193::F_0609C278, 8, -1},
        {"0x1001, slot 8: the leap, no burst", {8}, 0x1001, st193::F_0609C278, 8, -1},
        {"0x01 finding nothing reaches 0x04: rush", {20}, 0x05, st193::F_0609C40E, 20, 0},
        {"0x04, slot 21: rush facing 1", {21, 14}, 0x04, st193::F_0609C40E, 21, 1},
        {"0x04, slot 14: hover 219", {14, 12}, 0x04, st193::F_0609C344, 14, 0},
        {"0x04, slot 15: hover 219 facing 1", {15, 12}, 0x04, st193::F_0609C344, 15, 1},
        {"0x04, slot 12: 220 facing 0", {12, 13}, 0x04, st193::F_0609C37C, 12, 0},
        {"0x04, slot 13: 220 facing 1", {13, 8}, 0x04, st193::F_0609C37C, 13, 1},
        {"0x04, slot 8: leap 217", {8, 9}, 0x04, st193::F_0609C2C2, 8, -1},
        {"0x1000, slot 9: object cast", {9, 8}, 0x1000, st193::F_0609C450, 9, -1},
        {"0x1000, slot 8: ring burst", {8}, 0x1000, st193::F_0609C48A, 8, -1},
        {"slot 20 with 0x01 only: nothing", {20, 21, 12, 13, 9}, 0x01, 0, 0, -1},
        {"slot 14 with 0x1000 only: nothing", {14, 15}, 0x1000, 0, 0, -1},
        {"nothing completed", {}, 0x1005, 0, 0, -1},
    };
    // clang-format on
    run_rows(rows, std::size(rows), st193::F_0609DC3C);
}

// The subset tries slots 10, 11, 14 and 15 alone. One row completes slots the full check would
// take and sets all three buttons, and still expects no call.
TEST(St193CasterCommands, Subset) {
    // clang-format off
    const row rows[] = {
        {"slots 10 and 11: 10", {10, 11}, 0, st193::F_0609C3D8, 10, 0},
        {"slot 11", {11}, 0, st193::F_0609C3D8, 11, 1},
        {"0x01, slot 14: 218", {14, 15}, 0x01, st193::F_0609C30C, 14, 0},
        {"0x01, slot 15: 218", {15}, 0x05, st193::F_0609C30C, 15, 1},
        {"0x04, slot 14: 219", {14}, 0x04, st193::F_0609C344, 14, 0},
        {"0x04, slot 15: 219", {15}, 0x04, st193::F_0609C344, 15, 1},
        {"slot 1, 8, 12, 20 not tried", {1, 8, 12, 13, 20, 21}, 0x1005, 0, 0, -1},
        {"slot 14 without a button", {14}, 0x1000, 0, 0, -1},
    };
    // clang-format on
    run_rows(rows, std::size(rows), st193::F_0609DE4E);
}

// Slot 8 comes before the shots, which need a button as well as a slot. With 0x05 both button bits
// are set and 0x01 wins, giving 222.
TEST(St193FlyerCommands, TakeOffAndShots) {
    // clang-format off
    const row rows[] = {
        {"slot 8: the rise", {8, 10}, 0x01, st193::F_0609E824, 8, -1},
        {"0x01, slots 10 and 11: 222 facing 0", {10, 11}, 0x05, st193::F_0609E9AC, 10, 0},
        {"0x01, slot 11: 222 facing 1", {11}, 0x01, st193::F_0609E9AC, 11, 1},
        {"0x04, slot 10: 223", {10}, 0x04, st193::F_0609E9E2, 10, 0},
        {"0x04, slot 11: 223 facing 1", {11, 9}, 0x1004, st193::F_0609E9E2, 11, 1},
        {"slots 10 and 11 without a button", {10, 11, 9}, 0x1000, 0, 0, -1},
    };
    // clang-format on
    run_rows(rows, std::size(rows), st193::F_0609F834);
}

// Slot 8 wins over slot 9 and needs no button. Slots 10 and 11 start nothing here, even with 0x05
// set.
TEST(St193FlyerCommands, RiseAndDrop) {
    // clang-format off
    const row rows[] = {
        {"slots 8 and 9: the rise", {8, 9}, 0, st193::F_0609E824, 8, -1},
        {"slot 9: the drop", {9, 10}, 0x05, st193::F_0609E856, 9, -1},
        {"neither", {10, 11, 1}, 0x05, 0, 0, -1},
    };
    // clang-format on
    run_rows(rows, std::size(rows), st193::F_0609F8E8);
}

}  // namespace
