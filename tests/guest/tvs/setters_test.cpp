// The action setters as TVS.BIN holds them: the family's stores, the jumps, the landing, and the inner
// entries and return slots TVS.BIN names.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs the action setters at fixed guest addresses against a fighter laid out in scratch memory,
// then compares the bytes, longs and calls they leave behind. Every run starts from a new fighter,
// which builds the parameter block and replaces the services with recorders, so a row never sees
// an earlier row's stores. Whole setters go through run, which passes the fighter in R4. Entries
// in the middle of a setter go through run_raw, and there the test must first build the stack and
// registers that the skipped instructions would have left.
constexpr uint32_t A = GT_SCRATCH, PARAMS = 0x060C4000;
// The first four are routines the fixture stubs; the last two are data addresses, expected in R4
// when DUST and SHAKE are called.
constexpr uint32_t RESTART = 0x0606DAC0u, CLEAR = 0x0606DAE2u, DUST = 0x06079AFCu, SHAKE = 0x0607053Cu,
                   EFFECT_REQUEST = 0x060E2324u, SHAKE_RECORD = 0x060E2304u;

// A fighter with its parameter block; the animation restart and the speed clear are recorders (the
// clear clears the six longs +136..+156 as the service does).
struct fighter {
    guest_fixture f{&tvs_module};
    fighter() {
        f.stub(RESTART);
        // The zeroing matters to the tests: a setter that carries momentum must read +136 before
        // this call, or it would save 0.
        f.stub(CLEAR, [this](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        for (uint32_t s : {DUST, SHAKE, k0::F_060082B4}) f.stub(s);
        // Stands in for an absolute value: a negative R4 is negated in unsigned arithmetic, so
        // 0xFFFF0000 gives 0x10000 and 0x80000000 stays as it is without signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The setters reach the block through this pointer, so it must be in place before any
        // entry that reads a parameter runs.
        f.put32(A + 208, PARAMS);
        f.put32(PARAMS + 4, 0x18000);
        // The X speeds of the directed jump: +8 is the forward one (0x30000) and +12 the backward
        // one (0xFFFE0000, negative). The jump rows expect these exact values.
        f.put32(PARAMS + 8, 0x30000);
        f.put32(PARAMS + 12, 0xFFFE0000u);
        // Take-off speed, negative for upward: 0xFFF80000 is -0x80000, and 7/8 of it is -0x70000,
        // the 0xFFF90000 expected at +140 after an air jump.
        f.put32(PARAMS + 16, 0xFFF80000u);
        f.put32(PARAMS + 20, 0x4000);
        // Differs from +128 on purpose, so that the landing's copy of this value into +128 shows.
        f.put32(A + 120, 0x00500000);
        f.put32(A + 128, 0x00480000);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // Counts calls by target address whatever their arguments; a routine that was never called
    // gives 0.
    size_t count(uint32_t addr) const {
        size_t n = 0;
        for (const call_rec &r : f.calls) n += r.addr == addr;
        return n;
    }
};

// The family: action, mode and stance; which members clear the speeds, keep the momentum and turn.
TEST(TvsActionSetters, FamilyStoresSpeedsAndFacing) {
    struct {
        uint32_t entry;
        uint8_t action, mode, stance;
        bool clears, carries, turns;
        // Expected long at +228, seeded with 0x12345678: that value means the setter left it
        // alone, 0xFFFFFFFF that it stored there.
        uint32_t marker;
    } rows[] = {
        {0x0606BF06, 18, 1, 1, true, false, false, 0x12345678},
        {0x0606BF7C, 17, 2, 0, true, false, false, 0x12345678},
        {0x0606C294, 40, 6, 0, true, false, false, 0xFFFFFFFFu},
        {0x0606C37A, 45, 6, 1, true, false, false, 0xFFFFFFFFu},
        {0x0606C3A8, 60, 5, 0, false, false, false, 0xFFFFFFFFu},
        {0x0606C3DC, 160, 2, 0, true, true, true, 0x12345678},
        {0x0606C55A, 171, 2, 1, true, true, true, 0x12345678},
        {0x0606C5F2, 179, 5, 0, false, false, false, 0x12345678},
        {0x0606C614, 192, 2, 0, true, false, false, 0x12345678},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(gt_hex(row.entry));
        fighter t;
        // One seed serves two checks: after a clear +136 must be 0, while +212 holds 0x8000 only
        // if the setter carried the speed over first.
        t.f.put32(A + 136, 0x8000);
        t.f.put32(A + 228, 0x12345678);
        t.f.put16(A + 418, 0x40);  // held toward facing 1
        // Nonzero seeds for the side and the air jumps, so that an unwanted copy to +261 or a
        // store to +278 would be seen.
        t.f.put8(A + 262, 3);
        t.f.put8(A + 278, 2);
        t.run(row.entry);
        EXPECT_EQ(t.f.get8(A + 86), row.action);
        EXPECT_EQ(t.f.get8(A + 263), row.mode);
        EXPECT_EQ(t.f.get8(A + 272), row.stance);
        EXPECT_EQ(t.count(RESTART), 1u);
        EXPECT_EQ(t.count(CLEAR), row.clears ? 1u : 0u);
        EXPECT_EQ(gt_hex(t.f.get32(A + 136)), gt_hex(row.clears ? 0u : 0x8000u));
        EXPECT_EQ(gt_hex(t.f.get32(A + 212)), gt_hex(row.carries ? 0x8000u : 0u));
        EXPECT_EQ(t.f.get8(A + 187), row.turns ? 1u : 0u);
        EXPECT_EQ(gt_hex(t.f.get32(A + 228)), gt_hex(row.marker));
        EXPECT_EQ(t.f.get8(A + 261), 0u) << "only standing saves the side";
        EXPECT_EQ(t.f.get8(A + 278), 2u) << "only standing and the jumps touch the air jumps";
    }
    fighter t;  // standing: the side saved first, the air jumps cleared last
    t.f.put8(A + 262, 3);
    t.f.put8(A + 278, 2);
    t.run(0x0606BED0);
    EXPECT_EQ(t.f.get8(A + 86), 16u);
    EXPECT_EQ(t.f.get8(A + 261), 3u);
    EXPECT_EQ(t.f.get8(A + 278), 0u);
}

// Leaving the ground keeps the take-off speeds and picks the action by the X speed's sign; the
// directed jump takes 7/8 of the take-off speed (toward zero) and its X speed from the held bits.
TEST(TvsActionSetters, JumpsPickTheActionByTheXSpeed) {
    // Leaving the ground stores 1 in the jump count whatever it was (3 becomes 1), while an air
    // jump takes one off and stops at 0 (2 becomes 1, 0 stays 0). An air jump with nothing held
    // also drops the old X speed: 0x10000 becomes 0 and action 27 is picked.
    struct {
        const char *name;
        uint32_t entry, vx;
        uint16_t held;
        uint8_t facing, jumps;
        uint32_t vx_after;
        uint8_t action, jumps_after;
    } rows[] = {
        {"leave the ground at rest", 0x0606C05A, 0, 0, 0, 0, 0, 27, 1},
        {"leave the ground forward", 0x0606C05A, 0x10000, 0, 0, 0, 0x10000, 28, 1},
        {"leave the ground backward", 0x0606C05A, 0xFFFF0000u, 0, 0, 3, 0xFFFF0000u, 29, 1},
        {"air jump, nothing held", 0x0606C0A6, 0x10000, 0, 0, 1, 0, 27, 0},
        {"air jump 0x80 facing 0", 0x0606C0A6, 0, 0x80, 0, 1, 0x30000, 28, 0},
        {"air jump 0x80 facing set", 0x0606C0A6, 0, 0x80, 1, 2, 0xFFFE0000u, 29, 1},
        {"air jump both: 0x40 decides", 0x0606C0A6, 0, 0xC0, 0, 0, 0xFFFE0000u, 29, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fighter t;
        t.f.put32(A + 136, row.vx);
        // A marker for the Y speed: leaving the ground must keep it, the air jump must replace it.
        t.f.put32(A + 140, 0x777);
        t.f.put16(A + 418, row.held);
        t.f.put8(A + 187, row.facing);
        t.f.put8(A + 278, row.jumps);
        t.run(row.entry);
        EXPECT_EQ(gt_hex(t.f.get32(A + 136)), gt_hex(row.vx_after));
        EXPECT_EQ(t.f.get8(A + 86), row.action);
        EXPECT_EQ(t.f.get8(A + 263), 5u);
        EXPECT_EQ(t.f.get8(A + 278), row.jumps_after);
        if (row.entry == 0x0606C0A6) {
            EXPECT_EQ(gt_hex(t.f.get32(A + 140)), gt_hex(0xFFF90000u));
            EXPECT_EQ(gt_hex(t.f.get32(A + 152)), gt_hex(0x4000u));
        } else {
            EXPECT_EQ(gt_hex(t.f.get32(A + 140)), gt_hex(0x777u));
        }
    }
    // An arithmetic shift would round -9 / 8 down to -2 and end at -14, so this value tells the
    // two roundings apart.
    fighter t;  // -9 units: / 8 toward zero is -1, times 7 is -7
    t.f.put32(PARAMS + 16, 0xFFFFFFF7u);
    t.run(0x0606C0A6);
    EXPECT_EQ(gt_hex(t.f.get32(A + 140)), gt_hex(0xFFFFFFF9u));
}

// The landing: dust and sound above weight 10, a shake of weight / 64 over 16 frames above 150.
TEST(TvsActionSetters, LandingDustAndShakeByWeight) {
    struct {
        uint32_t weight;
        size_t dust, shakes;
    } rows[] = {{10, 0, 0}, {11, 1, 0}, {150, 1, 0}, {151, 1, 1}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.weight);
        fighter t;
        t.f.put32(PARAMS + 32, row.weight);
        t.f.put32(A + 124, 0x00110000);
        t.f.put16(A + 164, 0x180);
        t.f.put8(A + 187, 1);
        t.run(0x0606C190);
        EXPECT_EQ(gt_hex(t.f.get32(A + 128)), gt_hex(0x00500000u));
        EXPECT_EQ(t.f.get8(A + 86), 26u);
        EXPECT_EQ(t.f.get8(A + 263), 2u);
        EXPECT_EQ(t.count(DUST), row.dust);
        EXPECT_EQ(t.count(k0::F_060082B4), row.dust);
        ASSERT_EQ(t.count(SHAKE), row.shakes);
        if (row.dust) {
            EXPECT_EQ(gt_hex(t.f.get32(EFFECT_REQUEST + 4)), gt_hex(0x00110000u));
            // The request holds the new +128, not the 0x00480000 it had before, so the landing
            // must set the height before it fills the request.
            EXPECT_EQ(gt_hex(t.f.get32(EFFECT_REQUEST + 8)), gt_hex(0x00500000u));
            EXPECT_EQ(t.f.get16(EFFECT_REQUEST + 42), 0x180u);
            EXPECT_EQ(t.f.get8(EFFECT_REQUEST + 55), 1u);
        }
        for (const call_rec &r : t.f.calls) {
            if (r.addr == SHAKE) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(SHAKE_RECORD));
                // 151 / 64 truncates to 2.
                EXPECT_EQ(r.r[5], 2u);
                EXPECT_EQ(r.r[6], 16u);
            }
            if (r.addr == DUST) {
                EXPECT_EQ(gt_hex(r.r[4]), gt_hex(EFFECT_REQUEST));
            }
        }
    }
}

// The inner entries continue their setter inside its frame (R14 = the fighter, R14 and PR pushed); the
// return slots take R14 from the stack and run on into the next setter.
TEST(TvsActionSetters, InnerEntriesAndReturnSlots) {
    struct {
        const char *name;
        uint32_t entry;
        bool t;
        // R0 to R3 are what the skipped instructions would have loaded. In the forward store R0 =
        // 86 is the field offset and R1 = 28 the action, so 28 lands at +86.
        uint32_t r0, r1, r2, r3, vx;
        uint8_t action, mode, stance, facing;
    } rows[] = {
        {"leave the ground from the sign test, T set", 0x0606C078, true, 0, 0, 0, 0, 0x10000, 28, 5, 0, 0},
        {"leave the ground from the sign test, T clear", 0x0606C078, false, 0, 0, 0, 0, 0xFFFF0000u, 29, 5, 0,
         0},
        {"air jump's forward store", 0x0606C15E, false, 86, 28, 0, 0, 0, 28, 5, 0, 0},
        {"action 169 from its stores", 0x0606C4EC, false, 0, 0, 0, 0, 0, 169, 2, 1, 1},
        {"action 171's last store and its tail", 0x0606C582, false, 263, 0, 1, 0x0606DB3E, 0, 0, 0, 1, 1},
        {"action 192's last stores", 0x0606C62E, false, 263, 0, 2, 0, 0, 0, 2, 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        fighter t;
        t.f.put16(A + 418, 0x40);
        t.f.put32(A + 136, row.vx);
        // A stance no setter here stores, so an expected 0 proves a store and not memory that was
        // already clear.
        t.f.put8(A + 272, 9);
        t.f.c.t = row.t;
        t.f.c.r[14] = A;
        t.f.c.r[0] = row.r0;
        t.f.c.r[1] = row.r1;
        t.f.c.r[2] = row.r2;
        t.f.c.r[3] = row.r3;
        // Two words, as the setter's own pushes leave them: the return address on top at sp, the
        // caller's R14 above it at sp + 4. The exit must pop both, in that order.
        const uint32_t sp = t.f.c.r[15] - 8;
        t.f.c.r[15] = sp;
        t.f.put32(sp, 0x06012340u);
        t.f.put32(sp + 4, 0x14141414u);
        EXPECT_EQ(gt_hex(t.f.run_raw(row.entry)), gt_hex(0x06012340u));
        EXPECT_EQ(gt_hex(t.f.c.r[14]), gt_hex(0x14141414u));
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp + 8));
        // Rows that enter after the action store expect 0 here, because that store is not run
        // again.
        EXPECT_EQ(t.f.get8(A + 86), row.action);
        EXPECT_EQ(t.f.get8(A + 263), row.mode);
        EXPECT_EQ(t.f.get8(A + 272), row.stance);
        EXPECT_EQ(t.f.get8(A + 187), row.facing);
        EXPECT_TRUE(t.f.calls.empty() || t.f.calls[0].addr != RESTART) << "no reset from inside";
    }
    // Each slot lies two bytes before a setter of the family table, 0x0606C5F2 (action 179) and
    // 0x0606C614 (action 192), whose action must appear.
    for (uint32_t slot : {0x0606C5F0u, 0x0606C612u}) {
        SCOPED_TRACE(gt_hex(slot));
        fighter t;
        // The setter that follows takes its fighter from R4, so R4 must be valid although the slot
        // itself only restores R14.
        t.f.c.r[4] = A;
        // Only R14 is on the stack here; the return address stays in PR, which is why the run must
        // end at the PR read before it.
        const uint32_t sp = t.f.c.r[15] - 4;
        t.f.c.r[15] = sp;
        t.f.put32(sp, 0x14141414u);
        const uint32_t pr = t.f.c.pr;
        EXPECT_EQ(gt_hex(t.f.run_raw(slot)), gt_hex(pr));
        EXPECT_EQ(gt_hex(t.f.c.r[14]), gt_hex(0x14141414u));
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp + 4));
        EXPECT_EQ(t.f.get8(A + 86), slot == 0x0606C5F0u ? 179u : 192u);
    }
}

}  // namespace
