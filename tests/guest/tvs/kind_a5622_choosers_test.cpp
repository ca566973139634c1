// Fighter A's button and sequence choosers at TVS.BIN's addresses: the starters stubbed at their TVS
// addresses and recorded (with the facing each saw), the calls' return points inside TVS.BIN's copy.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t BUTTON = 0x060A5410, SEQUENCE = 0x060A5482;
constexpr uint32_t S178 = 0x060A1C08, S176 = 0x060A1BC4, S_SLOT1 = 0x0606DA2E, S216 = 0x060A1C78,
                   S219 = 0x060A1CA0, S221_46 = 0x060A1D4C, S221_45 = 0x060A1D16, S220 = 0x060A1CE0;
constexpr uint32_t done(int slot) {
    return A + act::COMMANDS + 4u * (uint32_t)slot + 2u;
}

struct rig {
    guest_fixture f{&tvs_module};
    std::vector<uint8_t> facings;
    rig() {
        for (uint32_t s : {S178, S176, S_SLOT1, S216, S219, S221_46, S221_45, S220})
            f.stub(s, [this](sh2_ctx &c) {
                facings.push_back(f.get8(A + act::FACING));
                c.r[4] = 0x0600DEADu;  // the starter spends R4
            });
    }
    std::vector<uint32_t> started() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// New button 0x01 before 0x04; the held bit 0x20 picks the copy of the test (its own return points).
TEST(TvsFighterAChoosers, Button) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t want, ret;
    } rows[] = {
        {"0x05: 0x01 wins", 0, 0x05, S178, 0x060A545E},
        {"0x04", 0, 0x04, S176, 0x060A5470},
        {"0x01 with 0x20 held", 0x20, 0x01, S178, 0x060A543A},
        {"0x04 with 0x20 held", 0x20, 0x04, S176, 0x060A544C},
        {"0x04 held only", 0x04, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put16(A + act::HELD, r.held);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.c.r[4] = A;
        g.f.run(BUTTON);
        EXPECT_EQ(g.f.c.r[0], r.want ? 1u : 0u);
        if (!r.want) {
            EXPECT_TRUE(g.f.calls.empty());
            continue;
        }
        ASSERT_EQ(g.started(), std::vector<uint32_t>{r.want});
        EXPECT_EQ(g.f.calls[0].r[4], A);
        EXPECT_EQ(g.f.calls[0].pr, r.ret);
    }
}

// The done flags in order; the one acted on is cleared, the others stay; slots 10 to 14 wait for the
// changed bit 0x1000. Run from the head and from the listed inner entries that resume a step.
TEST(TvsFighterAChoosers, Sequence) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<int> slots;
        uint16_t changed;
        uint32_t want;
        int facing;       // at the call (-1: untouched)
        uint32_t r2 = 0;  // the starter a point calls through R2 (0: none)
        int t = -1;       // T at the point (-1: as the run leaves it)
    } rows[] = {
        {"slot 1", SEQUENCE, {1, 8}, 0x1004, S_SLOT1, -1},
        {"slot 8 with 0x04", SEQUENCE, {8, 9}, 0x0004, S216, -1},
        {"slot 8 waits for 0x04", SEQUENCE, {8}, 0x1000, 0, -1},
        {"slot 9", SEQUENCE, {9, 12}, 0x1000, S219, -1},
        {"slot 12 over 10", SEQUENCE, {12, 10}, 0x1000, S221_46, 0},
        {"slot 13", SEQUENCE, {13, 10}, 0x1000, S221_46, 1},
        {"slot 10 over 11", SEQUENCE, {10, 11}, 0x1000, S221_45, 0},
        {"slot 11", SEQUENCE, {11, 14}, 0x1000, S221_45, 1},
        {"slot 14", SEQUENCE, {14}, 0x1000, S220, -1},
        {"slots 10 to 14 wait for 0x1000", SEQUENCE, {12, 14}, 0x0FFF, 0, -1},
        {"060A5498: slot 1's call through R2", 0x060A5498, {1, 8}, 0x1004, S_SLOT1, -1, S_SLOT1},
        {"060A5504: the 0x1000 test, T clear", 0x060A5504, {12, 10}, 0, S221_46, 0, 0, 0},
        {"060A5504: the 0x1000 test, T set", 0x060A5504, {12}, 0x1000, 0, -1, 0, 1},
        {"060A553A: slot 10 over 11", 0x060A553A, {10, 11}, 0, S221_45, 0},
        {"060A553A: slot 11 with R12 = 1", 0x060A553A, {11, 14}, 0, S221_45, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        for (int s : r.slots) g.f.put8(done(s), 1);
        g.f.put16(A + act::CHANGED, r.changed);
        g.f.put8(A + act::FACING, 7);
        if (r.entry == SEQUENCE) {
            g.f.c.r[4] = A;
        } else {  // the chooser's frame: R14, R13, R12 and PR pushed
            for (uint32_t v : {0x0600A014u, 0x0600A013u, 0x0600A012u, 0x06071234u}) g.f.push_arg(v);
            g.f.c.r[14] = A;
            g.f.c.r[13] = 0;
            g.f.c.r[12] = 1;
            g.f.c.r[4] = 0;  // the changed word is read anew by the step that needs it
            if (r.r2) g.f.c.r[2] = r.r2;
            if (r.t >= 0) g.f.c.t = r.t;
        }
        if (r.entry == SEQUENCE)
            g.f.run(r.entry);
        else
            EXPECT_EQ(g.f.run_raw(r.entry), 0x06071234u);
        EXPECT_EQ(g.f.c.r[0], r.want ? 1u : 0u);
        if (!r.want) {
            EXPECT_TRUE(g.f.calls.empty());
            for (int s : r.slots) EXPECT_EQ(g.f.get8(done(s)), 1u);
            continue;
        }
        ASSERT_EQ(g.started(), std::vector<uint32_t>{r.want});
        EXPECT_EQ(g.f.calls[0].r[4], A);
        EXPECT_EQ(g.f.get8(done(r.slots[0])), 0u);
        for (size_t i = 1; i < r.slots.size(); ++i) EXPECT_EQ(g.f.get8(done(r.slots[i])), 1u);
        EXPECT_EQ(g.facings.at(0), r.facing < 0 ? 7u : (uint8_t)r.facing);
        if (r.entry != SEQUENCE) {
            EXPECT_EQ(g.f.c.r[14], 0x0600A014u);
            EXPECT_EQ(g.f.c.r[12], 0x0600A012u);
        }
    }
}

}  // namespace

// The command-move chooser of the fighter kind of 060A5622 from its listed inner entries, in the frame
// its head builds: each resumes the step that holds it and returns through the frame to the caller, the
// starters and the box routine stubbed at their TVS addresses.
namespace {

constexpr uint32_t REQUEST = 0x060E2390, CALLER_PR = 0x06071234u;
constexpr uint32_t DASH = 0x060A180A, BACK = 0x060A183C, CHARGE = 0x060A18CE, S161 = 0x060A1A1E,
                   BOX = 0x0606F5B0;

TEST(TvsFighterACommand, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        int slot;  // done flag set (0: none)
        uint16_t held;
        int16_t gauge;
        uint32_t r4, r10, r12;  // as the step finds them
        std::vector<uint32_t> want;
        uint32_t r0;
        std::vector<std::pair<int, uint32_t>> regs = {};  // further registers the point takes
        int facing = 7;                                   // the facing afterwards (7: untouched)
    } rows[] = {
        {"060A5274: slot 2's facing, then its dash", 0x060A5274, 2, 0, 5, 0, 1, 0, {DASH}, 1, {}, 0},
        {"060A5278: slot 2's dash alone", 0x060A5278, 2, 0, 5, 0, 1, 0, {DASH}, 1},
        {"060A52B6: slot 3's call of the starter in R3",
         0x060A52B6,
         3,
         0,
         5,
         0,
         1,
         0,
         {DASH},
         1,
         {{3, DASH}}},
        {"060A52BA: slot 3's clear after its call", 0x060A52BA, 3, 0, 5, 0, 1, 0, {}, 1},
        {"060A52CC: slot 4's flag 1 in R0", 0x060A52CC, 4, 0, 5, 0, 1, 0, {BACK}, 1, {{0, 1}}},
        {"060A52CC: R0 not 1, on to the buttons and the charge",
         0x060A52CC,
         0,
         0x0004,
         5,
         0,
         1,
         0,
         {CHARGE},
         1,
         {{0, 0xFFFFFF01}, {6, 0x0004}}},
        {"060A5370: the return of 1 after the box request", 0x060A5370, 0, 0, 5, 0, 32, 0, {}, 1},
        {"060A5384: the return of 1 after 0x20's 162/33", 0x060A5384, 0, 0x20, 5, 0, 32, 0x20, {}, 1},
        {"060A53E8: below the maximum with 0x04 held",
         0x060A53E8,
         0,
         0,
         5,
         0,
         32,
         0,
         {CHARGE},
         1,
         {{0, 246}, {2, 5}, {7, 0x0004}}},
        {"060A53E8: at the maximum", 0x060A53E8, 0, 0, 20, 0, 32, 0, {}, 0, {{0, 246}, {2, 20}, {7, 0x0004}}},
        {"060A53E8: 0x04 not held (R7)",
         0x060A53E8,
         0,
         0x0004,
         5,
         0,
         32,
         0,
         {},
         0,
         {{0, 246}, {2, 5}, {7, 0x0010}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t s : {DASH, BACK, CHARGE, S161, BOX}) f.stub(s);
        f.put8(A + act::ACTION, 16);
        if (r.slot) f.put8(done(r.slot), 1);
        f.put16(A + act::HELD, r.held);
        f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        f.put16(A + act::GAUGE_MAX, 20);
        f.put16(REQUEST + 22, 0xFFFF);
        for (uint32_t v :
             {GT_CANARY + 14, GT_CANARY + 13, GT_CANARY + 12, GT_CANARY + 11, GT_CANARY + 10, CALLER_PR})
            f.push_arg(v);
        f.push_arg((r.held & 0xF0u) << 16);  // the direction word at the top of the local
        f.c.r[14] = A;
        f.c.r[13] = 0;
        f.c.r[11] = 4;
        f.c.r[10] = r.r10;
        f.c.r[12] = r.r12;
        f.c.r[4] = r.r4;
        f.c.r[5] = 0;
        f.c.t = true;  // as a predecessor may leave it
        f.put8(A + act::FACING, 7);
        for (auto [n, v] : r.regs) f.c.r[n] = v;
        EXPECT_EQ(f.run_raw(r.entry), CALLER_PR);
        EXPECT_EQ(f.get8(A + act::FACING), (uint32_t)r.facing);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, r.want);
        EXPECT_EQ(f.c.r[0], r.r0);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[14], GT_CANARY + 14);
        EXPECT_EQ(f.c.r[10], GT_CANARY + 10);
        if (r.slot) {
            EXPECT_EQ(f.get8(done(r.slot)), 0u);
        }
        if (!got.empty() && got.back() == BOX) {
            EXPECT_EQ(f.calls.back().r[4], A);
            EXPECT_EQ(f.calls.back().r[5], REQUEST);
            EXPECT_EQ(f.get16(REQUEST + 12), 32u);
            EXPECT_EQ(f.get16(REQUEST + 6), 8u);
            EXPECT_EQ(f.get16(REQUEST + 16), 8u);
            EXPECT_EQ(f.get16(REQUEST + 22), 8u);
        }
    }
}

// The sequence chooser's returns entered in its frame (R14, R13, R12 and PR pushed): 060A54E6 returns 1,
// 060A5534 clears slot 13 after its call and returns R12, 060A5584 returns 0; none calls anything.
TEST(TvsFighterAChoosers, SequenceReturns) {
    const struct {
        uint32_t entry;
        uint32_t r0;
        int cleared;  // the slot whose flag is cleared (0: none)
    } rows[] = {{0x060A54E6, 1, 0}, {0x060A5534, 1, 13}, {0x060A5584, 0, 0}};
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        rig g;
        for (int s : {8, 13}) g.f.put8(done(s), 1);
        for (uint32_t v : {0x0600A014u, 0x0600A013u, 0x0600A012u, 0x06071234u}) g.f.push_arg(v);
        g.f.c.r[14] = A;
        g.f.c.r[13] = 0;
        g.f.c.r[12] = 1;
        g.f.c.r[0] = 0x77;
        EXPECT_EQ(g.f.run_raw(r.entry), 0x06071234u);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_EQ(g.f.c.r[0], r.r0);
        EXPECT_EQ(g.f.c.r[14], 0x0600A014u);
        EXPECT_EQ(g.f.c.r[13], 0x0600A013u);
        EXPECT_EQ(g.f.c.r[12], 0x0600A012u);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.get8(done(8)), 1u);
        EXPECT_EQ(g.f.get8(done(13)), r.cleared == 13 ? 0u : 1u);
    }
}

// The button chooser's copy for 0x20 held, entered in its frame (PR and the local pushed) with R5 = the
// new presses and R7 = the new 0x01: 060A542E masks R6 (4) with R5 and sets T itself, 060A5432 takes R6
// and T as found. 0x01 before 0x04, each through this copy's return points.
TEST(TvsFighterAChoosers, ButtonCopyForHeldDown) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r5, r6, r7;
        int t;  // -1: not set
        uint32_t want, ret;
    } rows[] = {
        {"060A542E: 0x05 pressed", 0x060A542E, 0x05, 4, 1, -1, S178, 0x060A543A},
        {"060A542E: 0x04 pressed", 0x060A542E, 0x04, 4, 0, -1, S176, 0x060A544C},
        {"060A542E: 0x02 pressed", 0x060A542E, 0x02, 4, 0, -1, 0, 0},
        {"060A5432: T clear", 0x060A5432, 0, 0, 1, 0, S178, 0x060A543A},
        {"060A5432: T set, R6 = 4", 0x060A5432, 0, 4, 1, 1, S176, 0x060A544C},
        {"060A5432: T set, R6 = 0", 0x060A5432, 0x05, 0, 1, 1, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.push_arg(0x06071234u);  // the saved PR
        g.f.push_arg(0x00200000u);  // the local: the held word 0x20
        g.f.c.r[4] = A;
        g.f.c.r[5] = r.r5;
        g.f.c.r[6] = r.r6;
        g.f.c.r[7] = r.r7;
        if (r.t >= 0) g.f.c.t = r.t;
        EXPECT_EQ(g.f.run_raw(r.entry), 0x06071234u);
        EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(g.f.c.r[0], r.want ? 1u : 0u);
        if (!r.want) {
            EXPECT_TRUE(g.f.calls.empty());
            continue;
        }
        ASSERT_EQ(g.started(), std::vector<uint32_t>{r.want});
        EXPECT_EQ(g.f.calls[0].r[4], A);
        EXPECT_EQ(g.f.calls[0].pr, r.ret);
    }
}

}  // namespace
