// The fighter kind's command step and special-move check.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st082/st082.h"
#include "fkind_rig.h"

namespace {

const std::vector<uint32_t> SLOTS = {8, 10, 11, 12, 13, 14, 15};
const std::vector<uint32_t> TABLES = {0x06092C50, 0x06092CEC, 0x06092CFE, 0x06092D52,
                                      0x06092D82, 0x06092E96, 0x06092EAE};

TEST(St082FighterCommands, CommandStep) {
    guest_fixture f(&st082_module);
    ka_actor(f);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.run(0x0609E00C);
    ASSERT_EQ(f.calls.size(), 1 + SLOTS.size());
    EXPECT_EQ(f.calls[0].addr, game::F_0606CE6E);
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(KA));
    for (size_t i = 0; i < SLOTS.size(); ++i) {
        SCOPED_TRACE(SLOTS[i]);
        const call_rec &k = f.calls[1 + i];
        EXPECT_EQ(k.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(KA));
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(TABLES[i]));
        EXPECT_EQ(k.r[6], SLOTS[i]);
    }
}

const uint32_t STARTERS[] = {game::F_0606C55E,  st082::F_0609D57E, st082::F_0609D610, st082::F_0609D65A,
                             st082::F_0609D68E, st082::F_0609D6C2, st082::F_0609D6F0, st082::F_0609D754};

struct special_row {
    const char *name;
    uint32_t changed;
    std::vector<uint32_t> done;  // completed bytes of slots 1, 8, 10, 14, 15
    uint32_t starter;            // 0: none
    std::vector<uint32_t> done_after;
    uint32_t facing_after;
};
const uint32_t DONE_SLOTS[] = {1, 8, 10, 14, 15};

void run_special(const special_row &w) {
    guest_fixture f(&st082_module);
    ka_actor(f);
    for (uint32_t s : STARTERS) f.stub(s);
    f.put16(KA + act::CHANGED, w.changed);
    f.put8(KA + act::FACING, 9);
    for (size_t i = 0; i < 5; ++i) f.put8(KA + ka_done(DONE_SLOTS[i]), w.done[i]);
    f.run(0x0609E42A);
    EXPECT_EQ(ka_order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
    for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(KA));
    EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
    std::vector<uint32_t> after;
    for (uint32_t s : DONE_SLOTS) after.push_back(f.get8(KA + ka_done(s)));
    EXPECT_EQ(after, w.done_after);
    EXPECT_EQ(f.get8(KA + act::FACING), w.facing_after);
}

TEST(St082FighterCommands, SpecialMoveCheck) {
    const special_row rows[] = {
        {"slot 1 needs no button", 0, {1, 1, 0, 0, 0}, game::F_0606C55E, {0, 1, 0, 0, 0}, 9},
        {"slot 8, button 1 wins", 5, {0, 1, 1, 0, 0}, st082::F_0609D57E, {0, 0, 1, 0, 0}, 9},
        {"slot 8, button 4", 4, {0, 1, 0, 0, 0}, st082::F_0609D610, {0, 0, 0, 0, 0}, 9},
        {"slot 10, button 1", 1, {0, 0, 1, 1, 1}, st082::F_0609D65A, {0, 0, 0, 1, 1}, 9},
        {"slot 10, button 4", 4, {0, 0, 1, 0, 0}, st082::F_0609D68E, {0, 0, 0, 0, 0}, 9},
        {"slot 14 faces 0", 1, {0, 0, 0, 1, 1}, st082::F_0609D6C2, {0, 0, 0, 0, 1}, 0},
        {"slot 14 fast", 4, {0, 0, 0, 1, 0}, st082::F_0609D6F0, {0, 0, 0, 0, 0}, 0},
        {"slot 15 faces 1", 1, {0, 0, 0, 0, 1}, st082::F_0609D6C2, {0, 0, 0, 0, 0}, 1},
        {"slot 15 fast", 4, {0, 0, 0, 2, 1}, st082::F_0609D6F0, {0, 0, 0, 2, 0}, 1},
        {"0x1000 with slot 14", 0x1000, {0, 1, 1, 1, 1}, st082::F_0609D754, {0, 1, 1, 0, 1}, 0},
        {"0x1000 with slot 15", 0x1000, {0, 0, 0, 0, 1}, st082::F_0609D754, {0, 0, 0, 0, 0}, 1},
        {"0x1000 with slots 8 and 10 only", 0x1000, {0, 1, 1, 0, 0}, 0, {0, 1, 1, 0, 0}, 9},
        {"no button", 0, {0, 1, 1, 1, 1}, 0, {0, 1, 1, 1, 1}, 9},
        {"a completed byte of 2 is none", 1, {2, 2, 2, 2, 2}, 0, {2, 2, 2, 2, 2}, 9},
    };
    for (const special_row &w : rows) {
        SCOPED_TRACE(w.name);
        run_special(w);
    }
}

}  // namespace
