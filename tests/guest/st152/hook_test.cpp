// The stage's frame hook: armed from the wave byte's third value on, it fires once, in the first frame
// with no actor in slots 8 to 31, and marks the record done.
#include <gtest/gtest.h>

#include "guest/st152/st152.h"
#include "st152_rig.h"

namespace {

// Runs the hook over prepared memory, with the record, the actor slots, the wave byte and the
// difficulty set row by row, then checks both the calls it made and the bytes it changed. The slot
// counter is replaced by a stub that really counts over the table, so the bounds the hook passes
// decide the outcome. The second test starts at the count itself, with the return address and the
// record already pushed, and checks that both leave the stack.
constexpr uint32_t REC = 0x060C3000u;  // the system task's record

TEST(St152Hook, FiresOnceWhenTheEnemySlotsEmpty) {
    struct row {
        const char *name;
        uint8_t done, waves, difficulty;
        uint32_t occupied;  // the slot with an actor, 0 for none
        bool counts, fires;
    };
    const row rows[] = {
        {"wave 2, slots empty: not armed", 0, 2, 1, 0, false, false},
        {"wave 3, one actor left in slot 31", 0, 3, 1, 31, true, false},
        {"wave 3, slots empty: fires", 0, 3, 1, 0, true, true},
        {"an actor in slot 7 does not count", 0, 5, 2, 7, true, true},
        {"an actor in slot 8 does", 0, 3, 2, 8, true, false},
        {"difficulty 0: only the end byte and the record", 0, 3, 0, 0, true, true},
        {"a negative wave byte never arms it", 0, 0x80, 1, 0, false, false},
        {"done already", 1, 3, 1, 0, false, false},
        {"any non-zero done byte, negative too", 0xFF, 3, 1, 0, false, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st152_module};
        f.stub(game::F_0606352A, [&](sh2_ctx &c) {
            uint32_t n = 0;
            // Both bounds are inclusive and come from the hook: with 8 and 31, an actor in slot 7
            // gives 0 and one in slot 8 gives 1.
            for (uint32_t s = c.r[4]; s <= c.r[5]; ++s) n += f.get32(k0::STORY_ACTORS + 4 * s) != 0;
            c.r[0] = n;
        });
        f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
        // Slot 0 stays occupied in each row, so a row that fires also shows that the count leaves
        // the low slots out.
        f.put32(k0::STORY_ACTORS + 4 * 0, 0x060C1000);
        if (w.occupied) f.put32(k0::STORY_ACTORS + 4 * w.occupied, 0x060C1200);
        f.fill(REC, REC + 64, 0);
        f.put8(REC + 10, w.done);
        f.put8(k0::STORY_WAVES, w.waves);
        f.put8(k0::DIFFICULTY, w.difficulty);
        // 0x5A is neither 1 nor 0xFF, the two values the hook stores, so a byte left alone can be
        // told from a written one.
        for (uint32_t a : {k0::STORY_MARK_E9, k0::STORY_MARK_800, k0::STORY_END}) f.put8(a, 0x5A);
        f.c.r[4] = REC;
        f.run(st152::F_060994A8);
        f.expect_ram_only({{REC + 10, REC + 11},
                           {k0::STORY_MARK_E9, k0::STORY_MARK_E9 + 1},
                           {k0::STORY_MARK_800, k0::STORY_MARK_800 + 1},
                           {k0::STORY_END, k0::STORY_END + 1}});
        const auto counts = calls_to(f, game::F_0606352A);
        // Must stop the row on a mismatch, because counts[0] is read next.
        ASSERT_EQ(counts.size(), w.counts ? 1u : 0u);
        if (w.counts) {
            EXPECT_EQ(counts[0].r[4], 8u);
            EXPECT_EQ(counts[0].r[5], 31u);
        }
        // At difficulty 0 the two marks keep 0x5A although the hook fires.
        const bool marks = w.fires && w.difficulty != 0;
        EXPECT_EQ(f.get8(k0::STORY_MARK_E9), marks ? 1u : 0x5Au);
        EXPECT_EQ(f.get8(k0::STORY_MARK_800), marks ? 1u : 0x5Au);
        EXPECT_EQ(f.get8(k0::STORY_END), w.fires ? 0xFFu : 0x5Au);
        EXPECT_EQ(f.get8(REC + 10), w.fires ? 1u : w.done);
    }
}

// 060994C4, the count with PR and the record on the stack, fires on the record it finds there.
TEST(St152Hook, TheCountEntryUsesTheRecordOnTheStack) {
    guest_fixture f{&st152_module};
    f.stub_ret(game::F_0606352A, 0);
    f.fill(REC, REC + 64, 0);
    f.put8(k0::DIFFICULTY, 1);
    // PR goes first and the record second, which leaves the record on top; popping both raises R15
    // by 8.
    f.push_arg(SH2_SENTINEL_PR);
    f.push_arg(REC);
    const uint32_t sp = f.c.r[15];
    // Junk in R4 shows that the record is taken from the stack and not from the argument register.
    f.c.r[4] = 0xDEAD;
    EXPECT_EQ(gt_hex(f.run_raw(0x060994C4)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 8));
    EXPECT_EQ(f.get8(REC + 10), 1u);
    EXPECT_EQ(f.get8(k0::STORY_END), 0xFFu);
}

}  // namespace
