// VS.BIN's flag words (test, set and clear by a packed key, the set from each step of its chain) and
// the spawn of the missing cast actors, both run under VS.BIN's own addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t X = 0x00500000, DEPTH = 0x00300000;

// Gives each slot its own nonzero address, 0x200 apart, so a filled slot differs from an empty one
// and a wrong slot shows up in the comparison.
uint32_t actor(uint32_t slot) {
    return GT_SCRATCH + 0x200 * (slot + 1);
}

// The key's high half is the word index and its low half the bit number modulo 32. Key 0x00030021
// names word 3, at byte offset 12, and bit 33 & 31 = 1, so the mask is 2.
TEST(VsFlags, TestSetClear) {
    struct row {
        const char *name;
        uint32_t entry, key, word_before;
        // R0 differs by operation: the test returns the word ANDed with the mask, the set returns
        // the mask itself, and the clear returns the inverted mask. Clearing bit 2 therefore gives
        // 0xFFFFFFFB even when the bit was already clear.
        uint32_t word, r0;
    };
    const row rows[] = {
        {"test 3.1 set", vs::F_06061C9C, 0x00030001, 0x00000002, 0x00000002, 2},
        {"test 3.1 clear", vs::F_06061C9C, 0x00030001, 0xFFFFFFFDu, 0xFFFFFFFDu, 0},
        {"test: bit 33 is bit 1", vs::F_06061C9C, 0x00030021, 0x00000002, 0x00000002, 2},
        {"set 3.1", vs::F_06061CC6, 0x00030001, 0x00000100, 0x00000102, 2},
        {"set: bit 32 is bit 0", vs::F_06061CC6, 0x00030020, 0x80000000u, 0x80000001u, 1},
        {"set a set bit", vs::F_06061CC6, 0x0003001F, 0x80000000u, 0x80000000u, 0x80000000u},
        {"clear 3.1", vs::F_06061CF4, 0x00030001, 0xFFFFFFFFu, 0xFFFFFFFDu, 0xFFFFFFFDu},
        {"clear a clear bit", vs::F_06061CF4, 0x00030002, 0x00000001, 0x00000001, 0xFFFFFFFBu},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // The pattern makes a read of a neighbouring word visible in the result. It has to come
        // before the write of word 3, which it would otherwise overwrite.
        f.fill(k0::STORY_FLAGS, k0::STORY_FLAGS + 32, 0x5A);
        f.put32(k0::STORY_FLAGS + 12, r.word_before);
        f.c.r[4] = r.key;
        f.run(r.entry);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.r0));
        EXPECT_EQ(gt_hex(f.get32(k0::STORY_FLAGS + 12)), gt_hex(r.word));
        // The test entry stores no word, so R2 is checked for the set and the clear alone.
        if (r.entry != vs::F_06061C9C) {
            EXPECT_EQ(gt_hex(f.c.r[2]), gt_hex(r.word)) << "R2 = the new word";
        }
        f.expect_ram_only({{k0::STORY_FLAGS + 12, k0::STORY_FLAGS + 16}});
    }
}

// The set from its later chain steps: 06061CCC takes the key in R3 and R5, 06061CD0 the word index in R3
// (only its low half, signed) with R8 already pushed; a negative index reaches below word 0.
TEST(VsFlags, SetChainSteps) {
    struct row {
        const char *name;
        uint32_t entry, r3, key;
        // Base plus four times the sign-extended low half of R3: 0x12340002 gives index 2 and
        // offset 8, while 0xFFFF gives -1 and offset -4.
        uint32_t address;
    };
    const row rows[] = {
        {"from the R8 push", vs::F_06061CCC, 0x00030001, 0x00030001, k0::STORY_FLAGS + 12},
        {"from the PR push", vs::F_06061CD0, 0x12340002, 0x00000001, k0::STORY_FLAGS + 8},
        {"a negative index", vs::F_06061CD0, 0x0000FFFF, 0x00000001, k0::STORY_FLAGS - 4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // Entering in mid-chain skips the steps that load these registers, so the test has to
        // supply them.
        f.c.r[2] = vs::F_060D1F88;
        f.c.r[3] = r.r3;
        f.c.r[4] = 0x77777777;  // the set's own R4 is no longer read
        f.c.r[5] = r.key;
        if (r.entry == vs::F_06061CD0) {
            // Does the R8 push that this entry expects to be done already. Without it the stack
            // would be one word short when the registers are restored.
            f.c.r[15] -= 4;
            f.put32(f.c.r[15], f.c.r[8]);
        }
        f.run_raw(r.entry);
        EXPECT_EQ(f.get32(r.address), 2u);
        EXPECT_EQ(f.c.r[0], 2u);
    }
}

// Rig for the cast spawn, with the spawner, the flag test and the companion call stubbed. The
// stubs capture this, so a rig must stay at the address where it was built.
struct cast_rig {
    guest_fixture f{&vs_module};
    std::vector<std::pair<uint32_t, uint32_t>> spawns;  // kind, slot
    bool flag = false;
    cast_rig() {
        // By default kind n uses slot n; the shared-slot test replaces these words.
        for (uint32_t i = 0; i < 5; ++i) f.put32(vs::CAST_SLOTS + 4 * i, i + 1);
        // Nonzero start values, so that the clearing of both request fields can be observed.
        f.put8(vs::ACTOR_SPAWN + 1, 0x82);
        f.put16(vs::ACTOR_SPAWN + 8, 0x0304);
        f.stub(vs::F_0606196A, [this](sh2_ctx &c) {
            spawns.push_back({c.r[4], c.r[5]});
            EXPECT_EQ(c.r[6], X);
            EXPECT_EQ(c.r[7], DEPTH);
            // Filling the slot is essential: a later kind that maps to the same slot must find it
            // occupied and not spawn again.
            f.put32(k0::STORY_ACTORS + 4 * c.r[5], actor(c.r[5]));
            c.r[0] = actor(c.r[5]);
        });
        f.stub(vs::F_06061C9C, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0x00030001u);
            c.r[0] = flag ? 2 : 0;
        });
        f.stub_ret(vs::F_060619D6, 0x060CE000);
    }
    void present(std::initializer_list<uint32_t> slots) {
        for (uint32_t s : slots) f.put32(k0::STORY_ACTORS + 4 * s, actor(s));
    }
    void run() {
        f.c.r[4] = X;
        f.c.r[5] = DEPTH;
        f.run(vs::F_06062438);
    }
    // Counts the recorded calls of the flag test, which shows whether the flag was consulted and
    // not just what came of it.
    size_t flag_tests() const {
        size_t n = 0;
        for (const call_rec &r : f.calls) n += r.addr == vs::F_06061C9C;
        return n;
    }
};

using spawn_list = std::vector<std::pair<uint32_t, uint32_t>>;

TEST(VsCast, SpawnsTheMissingKinds) {
    struct row {
        const char *name;
        std::vector<uint32_t> present;
        bool flag;
        spawn_list spawns;
        // The flag is consulted once when kind 2 is missing and not at all when it is present,
        // even if another kind is missing.
        size_t flag_tests;
    };
    const row rows[] = {
        {"all present", {1, 2, 3, 4, 5}, true, {}, 0},
        {"all missing, in the order 1, 2, 4, 5, 3", {}, false, {{1, 1}, {2, 2}, {4, 4}, {5, 5}, {3, 3}}, 1},
        {"kind 2 missing with flag 3.1: kind 7", {1, 3, 4, 5}, true, {{7, 2}}, 1},
        {"only kind 3 missing", {1, 2, 4, 5}, true, {{3, 3}}, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        cast_rig k;
        for (uint32_t s : r.present) k.present({s});
        k.flag = r.flag;
        k.run();
        EXPECT_EQ(k.spawns, r.spawns);
        EXPECT_EQ(k.flag_tests(), r.flag_tests);
        EXPECT_EQ(k.f.get8(vs::ACTOR_SPAWN + 1), 0u) << "the request's flags cleared";
        EXPECT_EQ(k.f.get16(vs::ACTOR_SPAWN + 8), 0u) << "and its child code";
        // Kind 3 comes last in the spawn order, so looking at the final entry is enough.
        const bool kind3 = !r.spawns.empty() && r.spawns.back().first == 3;
        // The companion call must come last exactly when kind 3 was spawned. The empty check comes
        // first because back() on an empty vector is undefined, and the row with all actors
        // present records no calls.
        ASSERT_EQ(!k.f.calls.empty() && k.f.calls.back().addr == vs::F_060619D6, kind3);
        if (kind3) {
            const call_rec &c = k.f.calls.back();
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(actor(3)));
            EXPECT_EQ(c.r[5], X);
            EXPECT_EQ(c.r[6], DEPTH);
            EXPECT_EQ(c.r[7], 0u);
            EXPECT_EQ(gt_hex(k.f.c.r[0]), gt_hex(0x060CE000)) << "the companion ends the call";
        }
    }
}

// Slot words that were never filled (0) or that name one slot twice: each test sees the table as the
// spawns before it left it.
TEST(VsCast, SharedAndUnfilledSlots) {
    // With kinds 4 and 5 both on slot 4, spawning kind 4 fills the slot and kind 5 is then taken
    // as present. In the same way kind 1 hides kind 3 when they share slot 1, and no companion
    // follows.
    struct row {
        const char *name;
        std::vector<uint32_t> words, present;
        spawn_list spawns;
    };
    const row rows[] = {
        {"kind 1 unfilled: slot 0", {0, 2, 3, 4, 5}, {2, 3, 4, 5}, {{1, 0}}},
        {"kinds 4 and 5 share slot 4", {1, 2, 3, 4, 4}, {1, 2, 3}, {{4, 4}}},
        {"kinds 1 and 3 share slot 1", {1, 2, 1, 4, 5}, {2, 4, 5}, {{1, 1}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        cast_rig k;
        // Replaces the rig's default mapping before the run. A word of 0 is used as slot 0, not
        // treated as "no slot".
        for (uint32_t i = 0; i < 5; ++i) k.f.put32(vs::CAST_SLOTS + 4 * i, r.words[i]);
        for (uint32_t s : r.present) k.present({s});
        k.run();
        EXPECT_EQ(k.spawns, r.spawns);
        ASSERT_FALSE(k.f.calls.empty());
        EXPECT_NE(k.f.calls.back().addr, vs::F_060619D6);
    }
}

}  // namespace
