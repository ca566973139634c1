// Fighter kind D8FF8 at TVS.BIN's addresses: the set-up and the fourteen action starters (the calls with
// their return points, the action, the motion mode, +272 and each starter's own fields), the gauge moves
// refused or paid, and the entries inside the starters.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t RESET = 0x0606DAC0, SPEEDS = 0x0606DAE2, KEEP = 0x0606DAFE, FACE = 0x0606DB3E,
                   PAY = 0x0606E8F8;
constexpr uint32_t OLD = 0x11111111;  // a field left from before
constexpr uint32_t S = SH2_SENTINEL_PR;

struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};
struct want {
    uint16_t off;
    uint8_t width;
    uint32_t value;
};

struct kind_fixture {
    guest_fixture f{&tvs_module};
    explicit kind_fixture(uint32_t pay_r0 = 0) {
        for (uint32_t a : {RESET, SPEEDS, KEEP, FACE})
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[4] = 0x0BAD0004;  // a callee may leave R4 changed
            });
        f.stub(PAY, [pay_r0](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            c.r[0] = pay_r0;
        });
        for (uint32_t off : {120u, 128u, 136u, 140u, 148u, 152u, 156u, 212u}) f.put32(F + off, OLD);
        f.put32(F + 120, 0x00420000);
        f.put16(F + 180, 0x1111);
        f.put8(F + 86, 0x11);
        f.put8(F + 263, 0x11);
        f.put8(F + 272, 0x11);
        f.put8(F + 278, 0x11);
        f.c.r[4] = F;
    }
    std::vector<hit> hits() const {
        std::vector<hit> v;
        for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
        return v;
    }
    uint32_t get(const want &w) {
        return w.width == 1 ? f.get8(F + w.off) : w.width == 2 ? f.get16(F + w.off) : f.get32(F + w.off);
    }
};

TEST(TvsKindD8ff8Starters, SetUpWritesRecordAndScale) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(0x06099190);
    EXPECT_EQ(f.get32(F + 208), 0x060D8FF8u);
    EXPECT_EQ(f.get16(F + 164), 0x0100u);
}

// Every starter from its head. The speed clear is stubbed, so a field the starter does not write keeps OLD.
TEST(TvsKindD8ff8Starters, Starters) {
    struct row {
        uint32_t entry;
        std::vector<hit> hits;
        uint8_t action, mode;
        std::vector<want> fields;
    } rows[] = {
        {0x0609919E, {{RESET, 0x060991A8}, {SPEEDS, 0x060991AE}}, 64, 26, {{212, 4, 0}, {136, 4, OLD}}},
        {0x060991CA, {{RESET, 0x060991D4}, {SPEEDS, 0x060991DA}}, 23, 19, {{136, 4, 0x50000}, {212, 4, 0}}},
        {0x060991FC,
         {{RESET, 0x06099206}, {SPEEDS, 0x0609920C}},
         24,
         21,
         {{136, 4, 0xFFFB0000}, {140, 4, 0xFFFD0000}, {152, 4, 0x4000}, {212, 4, OLD}}},
        {0x06099236,
         {{RESET, 0x06099240}, {SPEEDS, 0x06099246}},
         184,
         2,
         {{128, 4, 0x00420000}, {212, 4, 0}, {136, 4, OLD}}},
        {0x0609926A,
         {{KEEP, 0x06099274}, {RESET, 0x0609927A}, {SPEEDS, 0x06099280}, {FACE, S}},
         161,
         21,
         {{136, 4, 0x28000}, {140, 4, 0xFFFE0000}, {152, 4, 0x1400}, {278, 1, 0}, {212, 4, OLD}}},
        {0x060992EC,
         {{KEEP, 0x060992F6}, {RESET, 0x060992FC}, {SPEEDS, 0x06099302}},
         216,
         27,
         {{180, 2, 0},
          {136, 4, 0x50000},
          {148, 4, 0xFFFFC000},
          {140, 4, 0xFFFA0000},
          {152, 4, 0x4000},
          {212, 4, OLD}}},
        {0x06099336,
         {{KEEP, 0x06099340}, {RESET, 0x06099346}, {SPEEDS, 0x0609934C}},
         217,
         27,
         {{180, 2, 0},
          {136, 4, 0x80000},
          {148, 4, 0xFFFFC000},
          {140, 4, 0xFFF60000},
          {152, 4, 0x3800},
          {212, 4, OLD}}},
        {0x06099380,
         {{RESET, 0x0609938A}, {SPEEDS, 0x06099390}},
         218,
         28,
         {{136, 4, 0x80000}, {156, 4, 10}, {212, 4, 0}, {140, 4, OLD}}},
        {0x060993B8,
         {{RESET, 0x060993C2}, {SPEEDS, 0x060993C8}},
         219,
         28,
         {{136, 4, 0x80000}, {156, 4, 18}, {212, 4, 0}}},
        {0x060993F0, {{RESET, 0x060993FA}, {SPEEDS, 0x06099400}}, 220, 2, {{212, 4, 0}, {136, 4, OLD}}},
        {0x0609944C,
         {{RESET, 0x06099456}, {SPEEDS, 0x0609945C}},
         221,
         30,
         {{136, 4, 0x80000}, {212, 4, 0}, {180, 2, 0}, {156, 4, OLD}}},
        {0x06099482,
         {{RESET, 0x06099494}, {SPEEDS, 0x0609949A}},
         225,
         31,
         {{136, 4, 0x10000}, {140, 4, 0xFFFA0000}, {152, 4, 0x4000}, {212, 4, 0}, {148, 4, OLD}}},
        {0x060994C4,
         {{PAY, 0x060994D0}, {RESET, 0x060994DC}, {SPEEDS, 0x060994E2}},
         222,
         32,
         {{212, 4, 0}, {136, 4, OLD}}},
        {0x060994FE,
         {{PAY, 0x0609950A}, {RESET, 0x06099516}, {SPEEDS, 0x0609951C}},
         223,
         33,
         {{156, 4, 0x900000}, {212, 4, 0}, {136, 4, OLD}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        kind_fixture k(0x100);  // paid: only the low byte counts
        k.f.run(r.entry);
        EXPECT_EQ(k.hits(), r.hits);
        EXPECT_EQ(k.f.get8(F + 86), r.action);
        EXPECT_EQ(k.f.get8(F + 263), r.mode);
        EXPECT_EQ(k.f.get8(F + 272), 0u);
        for (const want &w : r.fields) EXPECT_EQ(k.get(w), w.value) << "+" << std::dec << w.off;
        EXPECT_EQ(k.f.get32(F + 120), 0x00420000u);  // the ground height is only read
    }
}

// A gauge the payment refuses (low byte of R0 not 0): nothing of the fighter changes, no reset runs.
TEST(TvsKindD8ff8Starters, RefusedGaugeLeavesTheFighter) {
    for (uint32_t entry : {0x060994C4u, 0x060994FEu}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        kind_fixture k(0x0201);
        k.f.expect_ram_only({});
        k.f.run(entry);
        ASSERT_EQ(k.hits().size(), 1u);
        EXPECT_EQ(k.hits()[0].addr, PAY);
        EXPECT_EQ(k.f.c.r[5], entry == 0x060994C4u ? 32u : 64u);
        EXPECT_EQ(k.f.c.r[0], 1u);
        EXPECT_EQ(k.f.get8(F + 86), 0x11u);
        EXPECT_EQ(k.f.get32(F + 212), OLD);
    }
}

// The entries inside the starters: each runs the starter on from its instruction with the registers
// as the starter has them there (R14 = fighter, R0 = the next store's offset, R3/R4 its value).
TEST(TvsKindD8ff8Starters, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t pushed;  // R14 (1) or R14 and PR (2) already on the stack
        uint32_t r0, r3;
        std::vector<hit> hits;
        std::vector<want> fields;  // as written (OLD: not written)
    } rows[] = {
        {"217: the last acceleration", 0x06099378, 2, 152, 0x3800, {}, {{152, 4, 0x3800}, {140, 4, OLD}}},
        {"217: -10.0 loaded",
         0x06099370,
         2,
         140,
         0,
         {},
         {{140, 4, 0xFFF60000}, {152, 4, 0x3800}, {148, 4, OLD}}},
        {"218: the stance store",
         0x060993A0,
         2,
         272,
         0,
         {},
         {{136, 4, 0x80000}, {156, 4, 10}, {86, 1, 0x11}}},
        {"219: the reset's slot", 0x060993C0, 2, 0, 0, {{SPEEDS, 0x060993C8}}, {{86, 1, 219}, {156, 4, 18}}},
        {"219: the speed call", 0x060993C4, 2, 0, SPEEDS, {{SPEEDS, 0x060993C8}}, {{263, 1, 28}}},
        {"220: the mode value", 0x06099408, 2, 263, 0, {}, {{263, 1, 2}, {212, 4, 0}, {86, 1, 0x11}}},
        {"221: the reset's slot", 0x06099454, 2, 0, 0, {{SPEEDS, 0x0609945C}}, {{86, 1, 221}, {180, 2, 0}}},
        {"221: the word store", 0x0609947A, 2, 180, 0, {}, {{180, 2, 0}, {212, 4, OLD}}},
        {"225: +212 cleared",
         0x06099484,
         0,
         212,
         0,
         {{RESET, 0x06099494}, {SPEEDS, 0x0609949A}},
         {{212, 4, 0}}},
        {"225: the reset's slot", 0x06099492, 2, 0, 0, {{SPEEDS, 0x0609949A}}, {{86, 1, 225}, {212, 4, OLD}}},
        {"225: the speed clear's slot", 0x06099498, 2, 0, 0, {}, {{86, 1, 225}, {152, 4, 0x4000}}},
        {"222: the payment's slot",
         0x060994CE,
         2,
         0,
         0,
         {{RESET, 0x060994DC}, {SPEEDS, 0x060994E2}},
         {{86, 1, 222}}},
        {"222: a refusal tested",
         0x060994D4,
         2,
         0,
         0,
         {{RESET, 0x060994DC}, {SPEEDS, 0x060994E2}},
         {{263, 1, 32}}},
        {"223: the payment's slot", 0x06099508, 2, 1, 0, {}, {{86, 1, 0x11}, {156, 4, OLD}}},
        {"223: the charge", 0x0609952A, 2, 156, 0, {}, {{156, 4, 0x900000}, {272, 1, 0}, {212, 4, 0}}},
        {"223: +212 only", 0x06099534, 2, 0, 0, {}, {{212, 4, 0}, {272, 1, 0x11}}},
        {"223: the common return", 0x06099538, 2, 0, 0, {}, {{86, 1, 0x11}}},
        {"222: the return, PR popped", 0x060994FA, 1, 0, 0, {}, {{86, 1, 0x11}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind_fixture k;
        if (r.entry == 0x060994D4) k.f.c.t = 1;
        const uint32_t canary = k.f.c.r[14];
        const uint32_t sp = k.f.c.r[15];
        if (r.pushed >= 1) push(&k.f.c, canary);
        if (r.pushed >= 2) {
            push(&k.f.c, k.f.c.pr);
            k.f.c.pr = 0x0BADBAD0;
        }
        k.f.c.r[14] = F;
        k.f.c.r[0] = r.r0;
        k.f.c.r[3] = r.r3;
        // R4: the zero of the stores once the stance byte's value is loaded, else still the fighter
        const bool zero = r.entry == 0x060993A0 || r.entry == 0x0609947A || r.entry == 0x06099534;
        k.f.c.r[4] = zero ? 0 : F;
        if (r.pushed == 0) k.f.c.r[14] = canary;
        if (r.entry == 0x06099508) k.f.c.r[0] = 1;  // the payment refused
        k.f.c.r[5] = 0;
        EXPECT_EQ(k.f.run_raw(r.entry), S);  // back to the caller's PR
        EXPECT_EQ(k.f.c.r[15], sp);
        EXPECT_EQ(k.f.c.r[14], canary);
        EXPECT_EQ(k.hits(), r.hits);
        for (const want &w : r.fields) EXPECT_EQ(k.get(w), w.value) << "+" << std::dec << w.off;
        // the payment's slot loads the cost, though the call is not made
        const uint32_t cost = r.entry == 0x060994CE ? 32 : r.entry == 0x06099508 ? 64 : 0;
        EXPECT_EQ(k.f.c.r[5], cost);
    }
}

// 06099480, the return's slot of 221's starter: R14 popped, then on into 225's starter at its head.
TEST(TvsKindD8ff8Starters, DashReturnSlotRunsOnIntoTheRebound) {
    kind_fixture k;
    const uint32_t canary = k.f.c.r[14];
    push(&k.f.c, canary);
    k.f.c.r[14] = F;
    k.f.stub(0x06099482);
    const uint32_t sp = k.f.c.r[15] + 4;
    EXPECT_EQ(k.f.run_raw(0x06099480), S);
    EXPECT_EQ(k.f.c.r[15], sp);
    ASSERT_EQ(k.hits().size(), 1u);
    EXPECT_EQ(k.hits()[0].addr, 0x06099482u);
    EXPECT_EQ(k.hits()[0].pr, S);
}

}  // namespace
