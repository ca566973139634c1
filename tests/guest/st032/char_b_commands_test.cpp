// The second character's command moves and extra command moves.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// The actor's record. actor() zeroes 440 bytes here before each run and passes the address in R4,
// so a flag or field that a test doesn't set reads as 0.
constexpr uint32_t A = 0x060C4000u;
// Both entries leave 1 in R0 when they acted on a move and 0 when they found none.
constexpr uint32_t MOVES = 0x0609FA26u, EXTRA = 0x0609FD4Cu;
constexpr uint32_t SHOT = 0x060C6000u;  // the projectile's records, as the stubbed allocator hands them

// With all of these stubbed, no starter runs for real. A wrongly chosen one shows up in f.calls,
// where the order checks catch it.
const std::vector<uint32_t> CALLEES = {
    game::F_0606C55E,  game::F_0606C582,  game::F_0606CCFC,  game::F_0606CD04,  game::F_0606CD3A,
    game::F_0606CD5C,  st032::F_0609D880, st032::F_0609D8B2, st032::F_0609D8E4, st032::F_0609D912,
    st032::F_0609D958, st032::F_0609D9D4, st032::F_0609DA0C, st032::F_0609DA50, st032::F_0609DA72,
    st032::F_0609DA94, st032::F_0609DACA, st032::F_0609DB28, st032::F_0609DB6A, st032::F_0609DBAA,
    st032::F_0609DBE4, st032::F_0609DC1E, st032::F_0609DC84};

// The completion flags are bytes four apart. Slot 8 is A + 290 + 32 = A + 322, the same byte that
// the inner entry at 0609FAB8 reads as R3 + 34 when R3 is A + 288.
uint32_t done(int slot) {
    return A + 290 + 4 * (uint32_t)slot;
}

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// Must come before a test's own stubs, because a later stub for the same address has to replace
// the one set here. run_rows and the full-table test rely on that.
void actor(guest_fixture &f, uint32_t changed, std::initializer_list<int> slots, uint32_t held = 0) {
    for (uint32_t s : CALLEES) f.stub(s);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, SHOT);
    f.fill(A, A + 440, 0);
    // A nonzero fill, so that the zeros expected later in the projectile's record prove that the
    // routine wrote them.
    f.fill(SHOT, SHOT + 256, 0x22);
    // 7 is neither of the facings the moves set (0 and 1), so a row expecting 7 shows that the
    // byte was left alone.
    f.put8(A + act::FACING, 7);
    f.put16(A + act::CHANGED, changed);
    f.put16(A + act::HELD, held);
    for (int s : slots) f.put8(done(s), 1);
    f.c.r[4] = A;
}

struct row {
    const char *name;
    uint32_t changed;
    std::vector<int> slots;
    uint32_t starter;  // 0: none
    int slot;          // the slot cleared, 0: none
    int facing;        // at the call; 7: unchanged
};

// Each row gets a new fixture, because a run clears a slot and may change the facing, which would
// leak into the next row. The slots are set after actor() because that takes an initializer list
// and the row holds a vector.
void run_rows(uint32_t entry, const std::vector<row> &rows, uint32_t held = 0) {
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f, w.changed, {}, held);
        for (int s : w.slots) f.put8(done(s), 1);
        // The facing is sampled inside the starter's stub, which proves that it was written before
        // the call and not after it. It stays -1 if the starter never runs, which matches no row.
        int facing = -1;
        if (w.starter)
            f.stub(w.starter, [&](sh2_ctx &c) { facing = (int)sh2_bus_rd8(c.r[4] + act::FACING); });
        f.run(entry);
        // Comparing the whole list also fails when a second starter runs after the right one.
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
        if (w.starter) {
            EXPECT_EQ(facing, w.facing);
        }
        // Only the slot acted on may be cleared. In the first row slots 1, 11, 14 and 18 are all
        // set, and just slot 1 drops to 0 while the other three stay 1 for a later frame.
        for (int s : w.slots) EXPECT_EQ(f.get8(done(s)), s == w.slot ? 0u : 1u) << "slot " << s;
    }
}

// Rows set more than one slot or bit to pin the order of the tests. With 0x0005 and slots 14 and
// 20, bit 1 takes slot 14 and bit 4 is never reached; with slot 20 alone, bit 1 finds nothing and
// bit 4 takes it. In the left and right pairs, the even slot gives facing 0 and the odd one facing
// 1.
TEST(St032CharBCommands, FirstCompletedSequence) {
    const uint32_t B1 = 0x0001, B4 = 0x0004, B12 = 0x1000;
    // clang-format off
    run_rows(MOVES, {
        {"slot 1 wins", B1 | B4 | B12, {1, 11, 14, 18}, game::F_0606C55E, 1, 7},
        {"slot 11 wins over the families", B1, {11, 14}, st032::F_0609D8E4, 11, 7},
        {"slot 11 with no bit", 0, {11}, st032::F_0609D8E4, 11, 7},
        {"bit 1 acts first: slot 14", B1 | B4, {14, 20}, st032::F_0609DA94, 14, 0},
        {"bit 1: slot 15", B1, {15, 10}, st032::F_0609DA94, 15, 1},
        {"bit 1: slot 10", B1, {10, 8}, st032::F_0609D880, 10, 7},
        {"bit 1: slot 8", B1, {8}, st032::F_0609D912, 8, 7},
        {"bit 1 with only bit 4's slot 20: on to bit 4", B1 | B4, {20}, st032::F_0609DB28, 20, 0},
        {"bit 4: slot 21", B4, {21, 14}, st032::F_0609DB28, 21, 1},
        {"bit 4: slot 14", B4, {14, 15}, st032::F_0609DACA, 14, 0},
        {"bit 4: slot 15", B4, {15}, st032::F_0609DACA, 15, 1},
        {"bit 4: slot 10", B4, {10, 8}, st032::F_0609D8B2, 10, 7},
        {"bit 4: slot 8", B4, {8}, st032::F_0609D958, 8, 7},
        {"0x1000: slot 18 before slot 8", B12, {8, 18}, st032::F_0609DC84, 18, 0},
        {"0x1000: slot 19", B12, {19, 16}, st032::F_0609DC84, 19, 1},
        {"0x1000: slot 16", B12, {16, 17}, st032::F_0609DB6A, 16, 0},
        {"0x1000: slot 17", B12, {17, 14}, st032::F_0609DB6A, 17, 1},
        {"0x1000: slot 14", B12, {14, 15}, st032::F_0609DBE4, 14, 0},
        {"0x1000: slot 15", B12, {15, 10}, st032::F_0609DBE4, 15, 1},
        {"0x1000: slot 10", B12, {10, 8}, st032::F_0609DC1E, 10, 7},
        {"0x1000: slot 8", B12, {8}, st032::F_0609DBAA, 8, 7},
        {"no family bit: all stay", 0x0002, {8, 10, 14, 15, 16, 18, 20}, 0, 0, 7},
        {"bit 4 slots without bit 4", B1, {20, 21}, 0, 0, 7},
    });
    // Slot 8 needs bit 1 or bit 4 here, and without either the search goes on to slot 12. Slots 12
    // and 13 need no bit in CHANGED, only that no direction is held.
    run_rows(EXTRA, {
        {"slot 8, bit 1", B1, {8, 12}, st032::F_0609D9D4, 8, 7},
        {"slot 8, bit 4", B4, {8}, st032::F_0609DA0C, 8, 7},
        {"slot 8 without a bit: on to slot 12", 0, {8, 12}, st032::F_0609DA72, 12, 7},
        {"slot 13", 0, {13}, st032::F_0609DA50, 13, 7},
        {"nothing", B1 | B4, {10, 14}, 0, 0, 7},
    });
    // clang-format on
    // A direction held: slots 12 and 13 wait.
    run_rows(EXTRA, {{"slot 12 with a direction", 0, {12, 13}, 0, 0, 7}}, 0x0080);
    // Only the direction group counts: other held bits do not stop them.
    run_rows(EXTRA, {{"slot 12 with a button held", 0, {12}, st032::F_0609DA72, 12, 7}}, 0x0A05);
}

// A points move refused for want of points still clears its slot and reports 1.
TEST(St032CharBCommands, RefusedPointsMove) {
    guest_fixture f(&st032_module);
    // 0x1000 with slot 16 selects F_0609DB6A. That starter is a stub, so the cleared slot must be
    // the work of the routine itself.
    actor(f, 0x1000, {16});
    f.stub(game::F_0606D428);
    f.run(MOVES);
    EXPECT_EQ(order(f), std::vector<uint32_t>{st032::F_0609DB6A});
    EXPECT_EQ(f.get8(done(16)), 0u);
    EXPECT_EQ(f.c.r[0], 1u);
}

TEST(St032CharBCommands, Projectile) {
    guest_fixture f(&st032_module);
    // 0x1000 with no completed slot is what leads to the projectile; the same bit with slot 8, 10
    // or 14 to 19 starts a move instead.
    actor(f, 0x1000, {});
    f.put16(A + act::SCALE, 0x0180);
    f.put16(A + 168, 3);
    f.put16(A + 174, 0xFFFE);
    f.run(MOVES);
    EXPECT_EQ(order(f),
              (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04,
                                     game::F_0606CD3A, game::F_0606CD5C, game::F_0606C582}));
    EXPECT_EQ(f.calls[0].r[4], 212u);
    EXPECT_EQ(gt_hex(f.calls[1].r[4]), "000000B0");
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), "00000210");
    // The 2 is what the stubbed F_060094F4 returned, so its result has to be carried into the
    // allocation call.
    EXPECT_EQ(f.calls[1].r[6], 2u);
    EXPECT_EQ(gt_hex(f.calls[1].r[7]), gt_hex(game::F_06076F0C));
    EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(SHOT));
    EXPECT_EQ(gt_hex(f.calls[3].r[4]), gt_hex(SHOT + 76));
    EXPECT_EQ(gt_hex(f.calls[4].r[4]), gt_hex(SHOT + 100));
    EXPECT_EQ(gt_hex(f.calls[5].r[4]), gt_hex(SHOT + 120));
    EXPECT_EQ(gt_hex(f.calls[6].r[4]), gt_hex(A));
    // The record was filled with 0x22, so these zeros must have been stored. The words at 164 and
    // 174 must match the actor's scale and its own word at 174, and offset 8 links back to the
    // actor.
    EXPECT_EQ(f.get32(SHOT + 136), 0u);
    EXPECT_EQ(gt_hex(f.get32(SHOT + 140)), "FFFF4000");
    EXPECT_EQ(f.get32(SHOT + 144), 0u);
    EXPECT_EQ(f.get16(SHOT + 164), 0x0180u);
    EXPECT_EQ(f.get16(SHOT + 174), 0xFFFEu);
    EXPECT_EQ(gt_hex(f.get32(SHOT + 8)), gt_hex(A));
    EXPECT_EQ(gt_hex(f.get32(SHOT + 12)), "06093270");
    EXPECT_EQ(f.c.r[0], 1u);
}

// A full table: no projectile, no action, R0 = 0 and the actor unchanged.
TEST(St032CharBCommands, ProjectileWithTheTableFull) {
    guest_fixture f(&st032_module);
    actor(f, 0x1000, {});
    // Replaces the SHOT result set by actor(), so the allocator now reports that it has no record
    // to give.
    f.stub_ret(k0::F_06009478, 0);
    f.run(MOVES);
    EXPECT_EQ(order(f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
    EXPECT_EQ(f.c.r[0], 0u);
    // Only the top 64 bytes of the stack may differ, so a write to the actor or through the null
    // record would fail here.
    f.expect_ram_only({{GT_STACK_TOP - 64, GT_STACK_TOP}});
}

// The inner entries go on with the registers the routine has there.
TEST(St032CharBCommands, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry, r6, r7, r1, r4, r0;
        std::vector<int> slots;
        uint32_t starter;
        int slot;
    };
    // CHANGED is 0 in memory for these rows, so R6 alone carries the bit. The third row has R7 and
    // R1 set for slots 14 and 15 and still gets slot 10, because 0609FAF8 lies past those two
    // tests.
    const row rows[] = {
        // 0609FAB8 reads slot 8 itself from R3 + 34.
        {"bit 1 from its start: slot 8 from memory", 0x0609FAB8, 1, 0, 0, 0, 0, {8}, st032::F_0609D912, 8},
        {"bit 1 from its start: R7 for slot 14", 0x0609FAB8, 1, 1, 0, 0, 0, {}, st032::F_0609DA94, 14},
        {"bit 1's rest: R4 for slot 10", 0x0609FAF8, 1, 1, 1, 1, 0, {}, st032::F_0609D880, 10},
        {"bit 4's rest: R0 for slot 20", 0x0609FB2A, 4, 0, 0, 0, 1, {}, st032::F_0609DB28, 20},
        {"bit 4's rest: R1 for slot 15", 0x0609FB2A, 4, 0, 1, 0, 0, {}, st032::F_0609DACA, 15},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f, 0, {});
        for (int s : w.slots) f.put8(done(s), 1);
        // Builds the stack as the routine's entry leaves it: R14, R13, R12 and the return address,
        // in that order, then 16 bytes of locals. The exit pops them in reverse, so another order
        // would restore the wrong registers.
        f.push_arg(0x0600E000u), f.push_arg(0x0600D000u), f.push_arg(0x0600C000u), f.push_arg(0x06004440u);
        f.c.r[15] -= 16;
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 1;
        f.c.r[6] = w.r6, f.c.r[7] = w.r7, f.c.r[1] = w.r1, f.c.r[4] = w.r4, f.c.r[0] = w.r0;
        // R5 holds the flag of slot 8 as already loaded, so this has to follow the loop that sets
        // the slots.
        f.c.r[3] = A + 288, f.c.r[5] = f.get8(done(8));
        // Coming back to 06004440 with R14 and R12 restored shows that the stack was balanced on
        // the way out.
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06004440");
        EXPECT_EQ(order(f), std::vector<uint32_t>{w.starter});
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[12]), "0600C000");
    }
}

}  // namespace
