// Story flag words, the bounded random number and the actor-table services.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the three flag routines through one helper that passes a key in R4 and returns R0. The high
// half of a key picks a 32-bit flag word and the low half a bit in it: 0x00030001 is word 3, bit
// 1. The routines build their mask by calling the variable shift at F_06091B68, stubbed here with
// the count cut to five bits. The actor services are tested apart, on their own fixtures.
struct flags {
    guest_fixture f{&game_module};
    flags() {
        f.stub(game::F_06091B68, [](sh2_ctx &c) { c.r[0] = c.r[4] << (c.r[5] & 31); });
    }
    uint32_t run(uint32_t entry, uint32_t key) {
        f.c.r[4] = key;
        f.run(entry);
        return f.c.r[0];
    }
};

TEST(StoryFlags, TestSetClear) {
    flags s;
    // Word 3 lies at offset 12, and the value 2 is bit 1 alone.
    s.f.put32(k0::STORY_FLAGS + 12, 0x00000002);
    EXPECT_EQ(s.run(game::F_06062428, 0x00030001), 2u) << "the bit's value, not 1";
    EXPECT_EQ(s.f.c.r[4], 1u) << "R4 comes back as 1";
    EXPECT_EQ(s.run(game::F_06062428, 0x00030002), 0u);
    // The low half 0x25 is 37, and 37 & 31 = 5, so the mask is 0x20. The word index stays 4, since
    // a large bit number does not carry into the next word.
    EXPECT_EQ(s.run(game::F_06062452, 0x00040025), 0x20u) << "bit 37 wraps to 5";
    EXPECT_EQ(s.f.c.r[2], 0x20u);
    EXPECT_EQ(s.f.get32(k0::STORY_FLAGS + 16), 0x20u);
    s.run(game::F_06062452, 0x00040025);
    EXPECT_EQ(s.f.get32(k0::STORY_FLAGS + 16), 0x20u) << "setting a set bit";
    // Clearing returns the inverted mask, ~2, and not the new flag word.
    EXPECT_EQ(s.run(game::F_06062480, 0x00030001), 0xFFFFFFFDu);
    EXPECT_EQ(s.f.get32(k0::STORY_FLAGS + 12), 0u);
    s.run(game::F_06062480, 0x00030001);
    EXPECT_EQ(s.f.get32(k0::STORY_FLAGS + 12), 0u) << "clearing a clear bit";
    ASSERT_FALSE(s.f.calls.empty());
    // The mask is made by shifting 1 left by the bit number.
    EXPECT_EQ(s.f.calls[0].r[4], 1u);
    EXPECT_EQ(s.f.calls[0].r[5], 1u);
}

TEST(ActorServices, BoundedRandomAndTables) {
    {
        guest_fixture f(&game_module);
        f.random_script({0x12345678, 0xFFFFFFF1, 17});
        // The dividend arrives in R1 and the divisor in R0. The stub has no check for 0, so the
        // routine must skip the division when the bound is 0.
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.c.r[4] = 0;
        f.run(0x06063504);
        EXPECT_EQ(f.c.r[0], 0x12345678u) << "the whole value without a bound";
        f.c.r[4] = 6;
        // 0xFFFFFFF1 is -15 as a signed number, so the remainder is -3. Callers can get a negative
        // result.
        f.run(0x06063504);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(0xFFFFFFFD)) << "-15 % 6 keeps the sign";
        f.c.r[4] = 6;
        f.run(0x06063504);
        EXPECT_EQ(f.c.r[0], 5u);
        EXPECT_EQ(f.draws(), 3);
    }
    guest_fixture f(&game_module);
    const uint32_t A3 = 0x060C3000, A7 = 0x060C7000;
    // Offsets 12 and 28 are slots 3 and 7.
    f.put32(k0::STORY_ACTORS + 12, A3);
    f.put32(k0::STORY_ACTORS + 28, A7);
    // Both limits are inclusive, as 7..7 finds slot 7, and a reversed range counts nothing.
    struct {
        uint32_t lo, hi, count;
    } counts[] = {{0, 31, 2}, {4, 31, 1}, {7, 7, 1}, {8, 2, 0}};
    for (auto &r : counts) {
        f.c.r[4] = r.lo;
        f.c.r[5] = r.hi;
        f.run(0x0606352A);
        EXPECT_EQ(f.c.r[0], r.count) << r.lo << ".." << r.hi;
    }
    for (uint32_t a : {A3, A7}) f.fill(a + 280, a + 424, 0xEE);
    f.run(0x0606354A);
    for (uint32_t a : {A3, A7})
        for (uint32_t o : {418u, 420u, 422u}) EXPECT_EQ(f.get16(a + o), 0u);
    f.c.r[4] = 3;
    f.run(0x06063572);
    EXPECT_EQ(f.get8(A3 + 288), 0u);
    // The routine walks 32 four-byte entries from +288 and clears the first three bytes of each;
    // this is the third byte of the last entry.
    EXPECT_EQ(f.get8(A3 + 290 + 4 * 31), 0u);
    EXPECT_EQ(f.get8(A3 + 291), 0xEEu) << "byte 3 survives";
    EXPECT_EQ(f.get8(A7 + 288), 0xEEu) << "only slot 3";
    // 0 selects all actors, so A7 is now cleared as well.
    f.c.r[4] = 0;
    f.run(0x06063572);
    EXPECT_EQ(f.get8(A7 + 289), 0u);
    EXPECT_EQ(f.get8(A7 + 291), 0xEEu);
}

}  // namespace
