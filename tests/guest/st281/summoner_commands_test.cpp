// The summoner's command-recogniser step (the calls, their tables and slots) and its special-move
// reaction: which completed command and button start which move, the facing written before the starter,
// the completion byte used up, R0.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"

namespace {

// Guest address of the fighter record. Both tests clear its first 440 bytes, so a field not set
// afterwards reads as zero.
constexpr uint32_t A = 0x060C1000u;

// Slots are four bytes apart and the byte at offset 2 is the completion mark, so slot 8's lies at
// COMMANDS + 34.
uint32_t done_byte(int n) {
    return A + act::COMMANDS + 4 * n + 2;
}

TEST(St281SummonerCommands, RecogniserStep) {
    guest_fixture f{&st281_module};
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606CE6E);
    // Spoiling R4 to R6 on return forces the step to load fighter, table and slot again for each
    // call; a leftover argument would show as 0xDEAD.
    f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
    f.c.r[4] = A;
    f.run(0x0609C35C);
    // In call order. Slot 11 is absent, so the slot number does not follow from the loop index.
    const uint32_t tables[7][2] = {{0x06092CBC, 8},  {0x06092CD4, 9},  {0x06092CEC, 10}, {0x06092E96, 12},
                                   {0x06092EAE, 13}, {0x06092D3A, 14}, {0x06092D2E, 15}};
    ASSERT_EQ(f.calls.size(), 8u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
    EXPECT_EQ(f.calls[0].r[4], A);
    for (int i = 0; i < 7; ++i) {
        const call_rec &k = f.calls[1 + i];
        SCOPED_TRACE(i);
        EXPECT_EQ(k.addr, game::F_0606925C);
        EXPECT_EQ(k.r[4], A);
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(tables[i][0]));
        EXPECT_EQ(k.r[6], tables[i][1]);
    }
}

TEST(St281SummonerCommands, SpecialMoves) {
    struct row {
        const char *name;
        std::vector<int> done;  // completed slots
        uint16_t changed;
        int16_t points;
        uint32_t starter;  // 0: none
        // 5 is neither of the values written, 0 and 1, so a facing left alone can be told from one
        // that was set.
        int facing;        // after (the start value 5 when kept)
        int used;          // the slot used up, or -1
        uint32_t r0;
    };
    // Priority lies in the order of the checks. With slots 8 and 9 both complete and changed = 1,
    // slot 8 wins: S216 starts, facing becomes 0 and slot 9 stays marked. With changed = 5, slot
    // 12 starts S218, button 1's move, but slot 14 has no button 1 move and falls through to S220.
    const uint32_t S216 = st281::F_0609BC02, S217 = st281::F_0609BC48, S218 = st281::F_0609BCCC,
                   S219 = st281::F_0609BCFE, S220 = st281::F_0609BD30, S221 = st281::F_0609BD5C;
    // clang-format off
    const row rows[] = {
        {"slot 1 first", {1, 8}, 0x0001, 50, game::F_0606C55E, 5, 1, 1},
        {"button 1: slot 8 before 9", {8, 9}, 0x0001, 50, S216, 0, 8, 1},
        {"button 1: slot 9", {9}, 0x0001, 50, S216, 1, 9, 1},
        {"button 1: slot 13", {13}, 0x0001, 50, S218, 1, 13, 1},
        {"button 4: slot 14 before 8", {8, 14}, 0x0004, 50, S220, 0, 14, 1},
        {"button 4: slot 15", {15}, 0x0004, 50, S220, 1, 15, 1},
        {"button 4: slot 9", {9}, 0x0004, 50, S217, 1, 9, 1},
        {"button 4: slot 12", {12}, 0x0004, 50, S219, 0, 12, 1},
        {"both buttons: bit 1 first", {12}, 0x0005, 50, S218, 0, 12, 1},
        {"both buttons: only slot 14, rule 3", {14}, 0x0005, 50, S220, 0, 14, 1},
        {"paid with 20 points: used up", {10}, 0x1000, 20, S221, 5, 10, 1},
        {"button 4 with only slot 10: nothing", {10}, 0x0004, 50, 0, 5, -1, 0},
        {"no button: nothing", {8, 9, 10, 12, 13, 14, 15}, 0, 50, 0, 5, -1, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st281_module};
        f.fill(A, A + 440, 0);
        // The starters return 0x7777, so the expected R0 of 1 must be set by the reaction itself
        // after the call.
        for (uint32_t s : {game::F_0606C55E, S216, S217, S218, S219, S220, S221})
            f.stub(s, [&f](sh2_ctx &c) {
                c.r[0] = 0x7777;
                f.put8(A + act::ACTION, 0x99);
            });
        for (int n : w.done) f.put8(done_byte(n), 1);
        f.put8(A + act::FACING, 5);
        f.put16(A + act::CHANGED, w.changed);
        f.put16(A + act::GAUGE, (uint16_t)w.points);
        f.c.r[4] = A;
        f.run(0x0609C788);
        if (w.starter) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.starter));
            EXPECT_EQ(f.calls[0].r[4], A);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ(f.get8(A + act::FACING), (uint32_t)w.facing);
        for (int n = 1; n <= 15; ++n) {
            // Only the slot that was used loses its mark; other completed slots must survive for a
            // later pass.
            const bool was = std::find(w.done.begin(), w.done.end(), n) != w.done.end();
            EXPECT_EQ(f.get8(done_byte(n)), was && n != w.used ? 1u : 0u) << "slot " << n;
        }
        EXPECT_EQ(f.c.r[0], w.r0);
    }
}

}  // namespace
