// The row-37 kind's special-move check: slot 1, then the slot pairs by the changed pad bits, and the
// paid move of slot 10.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st041/st041.h"

namespace {

// Checks how the row-37 kind turns completed input slots into special moves. Each row marks slots
// as completed, sets the changed pad bits and runs the check once; the starter called, the facing
// and the flags left over show which slot was taken. In the pairs 8/9, 12/13 and 14/15 the even
// slot gives facing 0 and the odd one facing 1. The last part lets the paid move's own starter run
// and be refused.
constexpr uint32_t A = 0x060C1000u;

uint32_t done_of(uint32_t slot) {
    // Each slot takes 4 bytes from offset 288 and its completion flag is the third: slot 8 is at
    // 288 + 32 + 2 = 322.
    return 288 + 4 * slot + 2;
}

TEST(St041Kind37Specials, SlotsByChangedBits) {
    struct row {
        const char *name;
        uint16_t changed;
        std::vector<uint32_t> slots;  // completed before
        uint32_t starter;             // 0: none
        int facing;                   // -1: kept
        uint32_t cleared;             // the slot whose flag is cleared
    };
    // clang-format off
    const row rows[] = {
        {"slot 1 without a button: 46", 0, {1, 8}, game::F_0606C55E, -1, 1},
        {"slot 8 with 0x0001 and 0x0004: 216", 0x0005, {8}, st041::F_0609A8B6, 0, 8},
        {"slots 8 and 9: slot 8, facing 0", 0x0001, {8, 9}, st041::F_0609A8B6, 0, 8},
        {"slot 9: facing 1", 0x0001, {9}, st041::F_0609A8B6, 1, 9},
        {"slot 12: 218", 0x0001, {12}, st041::F_0609A980, 0, 12},
        {"slot 13: 218 facing 1", 0x0001, {13}, st041::F_0609A980, 1, 13},
        {"slot 14 needs 0x0004", 0x0001, {14}, 0, -1, 0},
        {"slot 14 with 0x0004: 220", 0x0004, {14, 8}, st041::F_0609A9E4, 0, 14},
        {"slot 15: 220 facing 1", 0x0004, {15}, st041::F_0609A9E4, 1, 15},
        {"slot 8 with 0x0004: 217", 0x0004, {8}, st041::F_0609A8FC, 0, 8},
        {"slot 13 with 0x0004: 219", 0x0004, {13}, st041::F_0609A9B2, 1, 13},
        {"0x0001 finds nothing, 0x0004 goes on", 0x0005, {15}, st041::F_0609A9E4, 1, 15},
        {"slot 10 with 0x1000: 221", 0x1000, {10}, st041::F_0609AA10, -1, 10},
        {"slot 10 without the bit", 0x0001, {10}, 0, -1, 0},
        {"nothing completed", 0x1005, {}, 0, -1, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        // Slot 1 needs no button and comes first. Then 0x0001 tries the pairs 8/9 and 12/13; if
        // neither is completed, 0x0004 tries 14/15 before 8/9 and 12/13. So 0x0005 with slot 8
        // starts 216, not 217, and with slot 15 it falls through to 220.
        SCOPED_TRACE(w.name);
        guest_fixture f{&st041_module};
        for (uint32_t s : {game::F_0606C55E, st041::F_0609A8B6, st041::F_0609A8FC, st041::F_0609A980,
                           st041::F_0609A9B2, st041::F_0609A9E4, st041::F_0609AA10})
            f.stub(s, [](sh2_ctx &c) { c.r[0] = c.r[4] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        // Facing 7 stands for "not written"; slots 1 and 10 must leave it.
        f.put8(A + act::FACING, 7);
        f.put16(A + act::CHANGED, w.changed);
        for (uint32_t s : w.slots) f.put8(A + done_of(s), 1);
        f.c.r[4] = A;
        f.run(st041::F_0609B43C);
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
        ASSERT_EQ(f.calls.size(), w.starter ? 1u : 0u);
        if (w.starter) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.starter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        for (uint32_t s : w.slots)
            EXPECT_EQ(f.get8(A + done_of(s)), s == w.cleared ? 0u : 1u) << "slot " << s;
    }
    // Slot 10 with too few points: nothing starts, the flag is cleared and the result is still 1.
    guest_fixture f{&st041_module};
    // The slot-10 starter is not stubbed here: it runs and takes the answer 1 as a refusal. The
    // check therefore returns 1 because the slot was used up, not because a move began.
    f.stub_ret(game::F_0606D428, 1);
    f.fill(A, A + 440, 0);
    f.put16(A + act::CHANGED, 0x1000);
    f.put8(A + done_of(10), 1);
    f.put8(A + act::ACTION, 16);
    f.c.r[4] = A;
    f.run(st041::F_0609B43C);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get8(A + done_of(10)), 0u);
    EXPECT_EQ(f.get8(A + act::ACTION), 16u);
}

}  // namespace
