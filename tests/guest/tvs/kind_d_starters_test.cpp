// Fighter kind D's set-up, action starters and command check at TVS.BIN's addresses: the set-up's
// fields, every starter's calls and fields, the payments and their refusals, and the nine slots the
// command check steps after the common check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

// Checks one fighter kind's routines by running them at fixed guest addresses against a fighter
// record placed in scratch memory. Each case builds a fresh fixture, seeds the record at F, passes
// F in r4, runs one entry address, then compares the record and the calls made with what is
// expected. The routines that the starters and the command check call are stubbed, so a field
// changes only through the code under test. The payment test also has a second half where the
// gauge routine runs for real.
constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t RESTART = 0x0606DAC0, STOP = 0x0606DAE2, CARRY = 0x0606DAFE, FACE = 0x0606DB3E,
                   GAUGE = 0x0606E8F8, COMMON_CHECK = 0x0606E33E, MATCHER = 0x06069430,
                   EXPERIENCE = 0x0606E9B8;

// Filters the recorded calls down to the addresses in `of`, keeping the order in which they were
// made and not the order of `of`. A repeated call appears once per call. Calls to other addresses
// are dropped, so a comparison speaks only for the routines listed.
std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

TEST(TvsKindDSetup, ParamsScaleAndCodeWords) {
    guest_fixture f(&tvs_module);
    f.put16(F + 160, 0x0021);
    // A mark that must not survive: both words end as 0x1821, which is the 0x0021 of +160 with
    // 0x1800 set.
    f.put16(F + 162, 0x7777);
    f.c.r[4] = F;
    f.run(0x06094B84);
    EXPECT_EQ(f.get32(F + 208), 0x060D8DF8u);
    EXPECT_EQ(f.get16(F + 164), 0x0180u);
    EXPECT_EQ(f.get16(F + 160), 0x1821u);
    EXPECT_EQ(f.get16(F + 162), 0x1821u);
    // The ranges exclude their end: three 16-bit words at 160, 162 and 164, and one 32-bit word at
    // 208. A write anywhere else in RAM fails the test.
    f.expect_ram_only({{F + 160, F + 166}, {F + 208, F + 212}});
}

// Every starter, paid where it pays: the calls in order, the cost, and the fields (the speeds read as
// the stubbed reset left them, so a starter that keeps them keeps the marks).
TEST(TvsKindDStarters, CallsAndFields) {
    // One expected value at an offset from F. Width 2 is read as 16 bits and any other width as
    // 32, so a byte field can't be listed here.
    struct field {
        uint16_t off;
        uint8_t width;
        uint32_t value;
    };
    constexpr uint32_t MAX = 0xFFFFFFFF;  // the cost is the maximum word (100 here)
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint32_t cost;  // 0: no payment
        uint8_t action, mode;
        // Only the fields listed are compared; a row says nothing about the others.
        std::vector<field> fields;
    } rows[] = {
        {"dash forward", 0x06094BA2, {RESTART, STOP}, 0, 23, 19, {{136, 4, 0x80000}, {212, 4, 0}}},
        {"dash back", 0x06094BD4, {RESTART, STOP}, 0, 24, 19, {{136, 4, 0xFFF80000}, {212, 4, 0}}},
        {"184 on the ground", 0x06094C06, {RESTART, STOP}, 0, 184, 2, {{128, 4, 0x00500000}, {212, 4, 0}}},
        {"charge", 0x06094C3A, {RESTART, STOP}, 0, 57, 27, {{212, 4, 0}, {180, 2, 9}}},
        {"160", 0x06094C66, {GAUGE, RESTART, STOP, FACE}, 32, 160, 28, {{212, 4, 0}}},
        {"161", 0x06094CD8, {GAUGE, RESTART, STOP, FACE}, 32, 161, 29, {{212, 4, 0}}},
        {"162 keeps the momentum",
         0x06094D1C,
         {CARRY, GAUGE, RESTART, STOP, FACE},
         16,
         162,
         30,
         {{180, 2, 0}, {212, 4, 0x5555}}},
        {"163 facing 0",
         0x06094D66,
         {GAUGE, RESTART, STOP, FACE},
         16,
         163,
         31,
         {{136, 4, 0x00300000}, {140, 4, 0x00500000}, {144, 4, 0x00700000}, {212, 4, 0}}},
        {"168 keeps the momentum", 0x06094DD4, {CARRY, RESTART, STOP, FACE}, 0, 168, 32, {{212, 4, 0x5555}}},
        {"222", 0x06094E30, {GAUGE, RESTART, STOP}, 16, 222, 35, {{156, 4, 0x800000}, {212, 4, 0}}},
        {"223", 0x06094E70, {GAUGE, RESTART, STOP}, 16, 223, 36, {{180, 2, 0}, {212, 4, 0}}},
        {"177 keeps the speeds",
         0x06094EAE,
         {GAUGE, RESTART},
         16,
         177,
         33,
         {{136, 4, 0x1111}, {148, 4, 0x3333}, {212, 4, 0x5555}}},
        {"178 keeps the speeds",
         0x06094EDE,
         {GAUGE, RESTART},
         4,
         178,
         34,
         {{136, 4, 0x1111}, {148, 4, 0x3333}, {212, 4, 0x5555}}},
        {"take-off", 0x06094F0E, {RESTART, STOP}, 0, 52, 37, {{212, 4, 0}}},
        {"56", 0x06094F3A, {RESTART, STOP}, 0, 56, 38, {{212, 4, 0}}},
        {"lane 0", 0x06094F80, {RESTART, STOP}, 0, 216, 39, {{148, 4, 0}, {212, 4, 0}}},
        {"lane 1", 0x06094FB0, {RESTART, STOP}, 0, 216, 39, {{148, 4, 1}, {212, 4, 0}}},
        {"lane 2", 0x06094FE2, {RESTART, STOP}, 0, 216, 39, {{148, 4, 2}, {212, 4, 0}}},
        {"rush 8.0", 0x06095014, {RESTART, STOP}, 0, 218, 40, {{136, 4, 0x80000}, {212, 4, 0}}},
        {"rush 16.0", 0x06095046, {RESTART, STOP}, 0, 218, 40, {{136, 4, 0x100000}, {212, 4, 0}}},
        {"220 pays the maximum",
         0x06095078,
         {GAUGE, RESTART, STOP},
         MAX,
         220,
         41,
         {{180, 2, 0}, {212, 4, 0x5555}}},
        {"slam 2.0, 12.0",
         0x060950D4,
         {RESTART, STOP},
         0,
         224,
         42,
         {{136, 4, 0x20000}, {140, 4, 0xC0000}, {212, 4, 0}}},
        {"slam 8.0, 8.0",
         0x0609510C,
         {RESTART, STOP},
         0,
         224,
         42,
         {{136, 4, 0x80000}, {140, 4, 0x80000}, {212, 4, 0}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {RESTART, STOP, CARRY, FACE}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        // The cost must arrive in r5. The answer 0x100 has a zero low byte, so a starter that
        // tested the whole word would take it as a refusal and fail its row.
        f.stub(GAUGE, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            EXPECT_EQ(c.r[5], r.cost == MAX ? 100u : r.cost);
            c.r[0] = 0x100;  // paid: only the low byte counts
        });
        // No row expects action 9 or mode 9, so a starter that fails to write either one is
        // caught.
        f.put8(F + 86, 9);
        f.put8(F + 263, 9);
        f.put8(F + 272, 7);
        f.put8(F + 187, 0);
        // The charge row expects this 9 to be kept, while the rows that list +180 as 0 must clear
        // it.
        f.put16(F + 180, 9);
        f.put16(F + 248, 100);
        // Four different values, so a copied field shows its source: 163 expects 0x00500000 at
        // +140, as in +120, and 0x00700000 at +144, as in +132. Its +136 is +124 plus 0x00200000,
        // giving 0x00300000.
        f.put32(F + 120, 0x00500000);
        f.put32(F + 124, 0x00100000);
        f.put32(F + 128, 0x00200000);
        f.put32(F + 132, 0x00700000);
        f.put32(F + 136, 0x1111);
        f.put32(F + 148, 0x3333);
        f.put32(F + 212, 0x5555);
        f.c.r[4] = F;
        f.run(r.entry);
        EXPECT_EQ(called(f, {CARRY, GAUGE, RESTART, STOP, FACE}), r.calls);
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get8(F + 263), r.mode);
        EXPECT_EQ(f.get8(F + 272), 0u);
        for (const field &w : r.fields) {
            uint32_t got = w.width == 2 ? f.get16(F + w.off) : f.get32(F + w.off);
            EXPECT_EQ(got, w.value) << "+" << w.off;
        }
    }
}

// The target point of 163 lies 32.0 behind x when the fighter faces 1.
TEST(TvsKindDStarters, TargetPointByFacing) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {RESTART, STOP, FACE}) f.stub(a);
        f.stub_ret(GAUGE, 0);
        f.put8(F + 187, facing);
        f.put32(F + 124, 0x00100000);
        f.c.r[4] = F;
        f.run(0x06094D66);
        // 32.0 is 0x00200000 in 16.16 fixed point. Facing 0 adds it to 0x00100000; facing 1
        // subtracts it, and the result wraps to 0xFFF00000, which is -16.0.
        EXPECT_EQ(f.get32(F + 136), facing ? 0xFFF00000u : 0x00300000u);
    }
}

// A refused payment (any low byte but 0) leaves the fighter as it was and answers 1; the real payment
// takes 32 only above 16 and lets the gauge go below 0.
TEST(TvsKindDStarters, Payments) {
    // These are the nine starters whose rows above call GAUGE.
    for (uint32_t entry : {0x06094C66u, 0x06094CD8u, 0x06094D1Cu, 0x06094D66u, 0x06094E30u, 0x06094E70u,
                           0x06094EAEu, 0x06094EDEu, 0x06095078u}) {
        SCOPED_TRACE(entry);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {RESTART, STOP, FACE}) f.stub(a);
        // Stubbed but left out of the call check below, because starter 162 calls CARRY before it
        // asks for the payment, so that call happens even when the payment is refused.
        f.stub(CARRY);
        f.stub_ret(GAUGE, 0x201);
        f.put16(F + 248, 100);
        f.c.r[4] = F;
        f.run(entry);
        EXPECT_EQ(f.c.r[0] & 0xFF, 1u);
        EXPECT_EQ(called(f, {RESTART, STOP, FACE}), std::vector<uint32_t>{});
        // An empty list allows no change in RAM at all during the run.
        f.expect_ram_only({});
    }
    struct {
        const char *name;
        int16_t gauge;
        bool started;
        int16_t after;
    } rows[] = {{"16 is not above half of 32", 16, false, 16}, {"17 pays 32", 17, true, -15}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {RESTART, STOP, FACE}) f.stub(a);
        // GAUGE has no stub here, so its own code decides the payment from the gauge at +246 and
        // the maximum at +248.
        tvs_stub_arith(f);
        f.random_script({0});
        f.stub(EXPERIENCE);
        f.put16(F + 246, (uint16_t)r.gauge);
        f.put16(F + 248, 100);
        f.put8(F + 86, 9);
        f.c.r[4] = F;
        f.run(0x06094C66);
        // The gauge is signed: 17 - 32 is stored as 0xFFF1 and reads back as -15.
        EXPECT_EQ((int16_t)f.get16(F + 246), r.after);
        // The seeded action 9 still standing shows that the starter stopped at the refusal.
        EXPECT_EQ(f.get8(F + 86), r.started ? 160u : 9u);
    }
}

// The command check: the common check first, then the matcher with the nine (table, slot) pairs in
// order, slots 8 and 16 on the same table.
TEST(TvsKindDCommandCheck, StepsNineSlots) {
    guest_fixture f(&tvs_module);
    f.stub(COMMON_CHECK, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    // Filled by the matcher's stub on each call, so the comparison at the end checks the number of
    // calls as well as their order.
    std::vector<std::pair<uint32_t, uint32_t>> seen;
    f.stub(MATCHER, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], F);
        seen.emplace_back(c.r[5], c.r[6]);
    });
    f.c.r[4] = F;
    f.run(0x06097EAC);
    EXPECT_EQ(called(f, {COMMON_CHECK}), std::vector<uint32_t>{COMMON_CHECK});
    // Stops the test here if nothing was called, since front() on an empty vector is undefined.
    ASSERT_FALSE(f.calls.empty());
    EXPECT_EQ(f.calls.front().addr, COMMON_CHECK);
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x060D7BBC, 8},  {0x060D7C6A, 9},  {0x060D7C28, 10}, {0x060D7C40, 11}, {0x060D7E02, 12},
        {0x060D7E1A, 13}, {0x060D7F2E, 14}, {0x060D7F4C, 15}, {0x060D7BBC, 16}};
    EXPECT_EQ(seen, want);
}

}  // namespace
