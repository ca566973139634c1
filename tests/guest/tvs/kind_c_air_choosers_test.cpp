// Fighter kind C's air-attack and command-move choosers entered at TVS.BIN's points inside them: each
// point takes the registers its code keeps there (not the record again), runs on from there and pops
// the chooser's frame.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;

const std::vector<uint32_t> STARTERS = {0x06092C90, 0x0606C3A8, 0x0606C5D0, 0x0606C5AE, 0x0606C58C,
                                        0x0606DA2E, 0x06092E78, 0x06092F1E, 0x06092E08, 0x06092D80,
                                        0x06092F50, 0x06092E40, 0x06092DC4};

// A register the point takes: Rn = v, or T = v for n = T_BIT.
constexpr int T_BIT = 16;
struct reg_set {
    int n;
    uint32_t v;
};

struct inner_case {
    const char *name;
    uint32_t entry;
    std::vector<uint32_t> locals;  // the chooser's local words, from the lowest address up
    std::vector<reg_set> regs;     // the registers the point takes (R14 = the fighter besides)
    std::vector<uint32_t> done;    // done flags set to 1 in the record
    uint16_t held, pressed, changed;
    uint32_t starter;  // 0: none
    uint32_t result;
    std::vector<uint32_t> cleared;  // done flags written 0
    int facing_after;               // -1: unchanged
};

// The chooser's frame (R14, R13, R12, PR) and its local words pushed; R13 / R12 as the chooser keeps
// them (r13, r12). The point must pop it all and return to PR.
void run_inner(const inner_case &r, uint32_t r13, uint32_t r12) {
    SCOPED_TRACE(r.name);
    guest_fixture f(&tvs_module);
    for (uint32_t a : STARTERS) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    f.put8(F + 187, 7);
    for (uint32_t d : r.done) f.put8(F + d, 1);
    f.put16(F + 418, r.held);
    f.put16(F + 420, r.pressed);
    f.put16(F + 422, r.changed);
    const uint32_t top = f.c.r[15], pr = f.c.pr;
    for (uint32_t w : {0x14u, 0x13u, 0x12u, pr}) f.push_arg(w);
    for (size_t i = r.locals.size(); i-- > 0;) f.push_arg(r.locals[i]);
    f.c.r[14] = F;
    f.c.r[13] = r13;
    f.c.r[12] = r12;
    for (const reg_set &g : r.regs) {
        if (g.n == T_BIT)
            f.c.t = g.v;
        else
            f.c.r[g.n] = g.v;
    }
    EXPECT_EQ(f.run_raw(r.entry), pr);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.r[14], 0x14u);
    EXPECT_EQ(f.c.r[13], 0x13u);
    EXPECT_EQ(f.c.r[12], 0x12u);
    EXPECT_EQ(f.c.pr, pr);
    std::vector<uint32_t> starts;
    for (const call_rec &c : f.calls) starts.push_back(c.addr);
    EXPECT_EQ(starts, r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
    EXPECT_EQ(f.c.r[0], r.result);
    for (uint32_t d : r.done) {
        bool gone = false;
        for (uint32_t k : r.cleared) gone |= k == d;
        EXPECT_EQ(f.get8(F + d), gone ? 0u : 1u) << "+" << d;
    }
    for (uint32_t k : r.cleared) EXPECT_EQ(f.get8(F + k), 0u) << "+" << k;
    EXPECT_EQ(f.get8(F + 187), r.facing_after < 0 ? 7u : (uint32_t)r.facing_after);
}

// clang-format off
// The air attacks (R13 = 1, R12 = 0): 0609404C reads the action through R0 and takes the held word
// from R5; 0609408C tests R5's 0x02 and 0x20; 060940CC runs the buttons with down released from R6 / R7.
TEST(TvsKindCAirChoosers, AirInnerPoints) {
    const inner_case rows[] = {
        {"action read: slot 3 faces left", 0x0609404C, {}, {{0, 86}, {5, 0}}, {302}, 0, 0, 0, 0x06092C90, 1, {302}, 1},
        {"action read: slot 2 faces right", 0x0609404C, {}, {{0, 86}, {5, 0}}, {298, 302}, 0, 0, 0, 0x06092C90, 1, {298}, 0},
        {"action read through R0 (a byte of 23): slots skipped, R5's 0x02", 0x0609404C, {}, {{0, 423}, {5, 0x02}}, {298}, 0, 0, 23, 0x0606C3A8, 1, {}, -1},
        {"held 0x02 from R5", 0x0609408C, {}, {{5, 0x02}}, {}, 0, 1, 0, 0x0606C3A8, 1, {}, -1},
        {"down from R5, 0x0004", 0x0609408C, {}, {{5, 0x20}}, {}, 0, 4, 0, 0x0606C5AE, 1, {}, -1},
        {"no down in R5, 0x0004", 0x0609408C, {}, {{5, 0}}, {}, 0x22, 4, 0, 0x0606C58C, 1, {}, -1},
        {"down, no button", 0x0609408C, {}, {{5, 0x20}}, {}, 0, 0, 0, 0, 0, {}, -1},
        {"R7: the forward attack", 0x060940CC, {}, {{6, 0}, {7, 4}}, {}, 0x20, 1, 0, 0x0606C58C, 1, {}, -1},
        {"R6 wins", 0x060940CC, {}, {{6, 1}, {7, 4}}, {}, 0, 0, 0, 0x0606C5D0, 1, {}, -1},
        {"neither", 0x060940CC, {}, {{6, 0}, {7, 0}}, {}, 0, 5, 0, 0, 0, {}, -1},
    };
    for (const auto &r : rows) run_inner(r, 1, 0);
}

// The command moves (R12 = 1, R13 = 0): 0609410C takes the direction bits from R4 (and keeps them for
// slot 12), 0609414C slot 11's flag from R0, 0609418C slot 14's flag from R0 and the changed word from
// R4, 060941CC the slot 15 test from T, the flags from R5 to R7 and the changed word from the first
// local word.
TEST(TvsKindCAirChoosers, CommandInnerPoints) {
    const inner_case rows[] = {
        {"slot 1", 0x0609410C, {0, 0, 0}, {{0, 294}, {4, 0}}, {294, 338}, 0, 0, 0, 0x0606DA2E, 1, {294}, -1},
        {"direction from R4 keeps slot 12", 0x0609410C, {0, 0, 0}, {{0, 294}, {4, 0x80}}, {338}, 0, 0, 0, 0, 0, {}, -1},
        {"no direction in R4: slot 12", 0x0609410C, {0, 0x80, 0}, {{0, 294}, {4, 0}}, {338}, 0x80, 0, 0, 0x06092F1E, 1, {338}, -1},
        {"slot 11 from R0", 0x0609414C, {0, 0x80, 0}, {{0, 1}}, {}, 0, 0, 0, 0x06092E78, 1, {334}, -1},
        {"slot 12 with the kept direction", 0x0609414C, {0, 0x40, 0}, {{0, 0}}, {334, 338}, 0, 0, 0, 0, 0, {}, -1},
        {"slot 14 from R0, 0x0001 from R4", 0x0609418C, {0, 0, 0}, {{0, 1}, {4, 1}}, {}, 0, 0, 0, 0x06092E08, 1, {346}, 0},
        {"slot 15, 0x0004 from R4", 0x0609418C, {0, 0, 0}, {{0, 0}, {4, 4}}, {350}, 0, 0, 1, 0x06092E40, 1, {350}, 1},
        {"slot 8, 0x1000 alone: nothing", 0x0609418C, {0, 0, 0}, {{0, 0}, {4, 0x1000}}, {322}, 0, 0, 1, 0, 0, {}, -1},
        {"T: slot 15 faces left", 0x060941CC, {0, 0, 0}, {{T_BIT, 1}, {5, 1}, {6, 0}, {7, 0}}, {}, 0, 0, 0, 0x06092E08, 1, {350}, 1},
        {"slot 8 from R6", 0x060941CC, {0, 0, 0}, {{T_BIT, 0}, {5, 0}, {6, 1}, {7, 0}}, {}, 0, 0, 0, 0x06092D80, 1, {322}, -1},
        {"0x0004 from the local word, slot 14 from R7", 0x060941CC, {4, 0, 0}, {{T_BIT, 0}, {5, 0}, {6, 0}, {7, 1}}, {}, 0, 0, 1, 0x06092E40, 1, {346}, 0},
        {"0x0004, nothing done", 0x060941CC, {4, 0, 0}, {{T_BIT, 0}, {5, 0}, {6, 0}, {7, 0}}, {}, 0, 0, 0, 0, 0, {}, -1},
        {"0x0004, slot 10 first", 0x060941CC, {4, 0, 0}, {{T_BIT, 0}, {5, 1}, {6, 0}, {7, 1}}, {330}, 0, 0, 0, 0x06092F50, 1, {330}, -1},
    };
    for (const auto &r : rows) run_inner(r, 0, 1);
}

// The reduced command moves (R12 = 1, R13 = 0): the two closings (slot 14 of 0x0001, slot 10 of
// 0x0004) entered at their delay slots and after them, and the steps of the 0x0004 test from R3 / R5 /
// T with the flags of slots 14 and 15 in R6 and R4.
TEST(TvsKindCAirChoosers, ReducedInnerPoints) {
    const inner_case rows[] = {
        {"slot 14's closing", 0x0609430C, {0}, {{4, 0}}, {346}, 0, 0, 0, 0, 1, {346}, -1},
        {"R0 = R12, then 0x0004: slot 10", 0x0609432C, {0}, {{0, 0}, {5, 4}, {4, 0}, {6, 0}}, {330}, 0, 0, 0, 0x06092F50, 1, {330}, -1},
        {"0x0004 from R5: slot 14 from R6", 0x0609432E, {0}, {{5, 4}, {4, 0}, {6, 1}}, {}, 0, 0, 0, 0x06092E40, 1, {346}, 0},
        {"no 0x0004 in R5", 0x0609432E, {0}, {{5, 1}, {4, 1}, {6, 1}}, {330}, 0, 0, 4, 0, 0, {}, -1},
        {"the test of R3 against R5", 0x06094330, {0}, {{3, 1}, {5, 1}, {4, 1}, {6, 0}}, {}, 0, 0, 0, 0x06092E40, 1, {350}, 1},
        {"T set: nothing", 0x06094332, {0}, {{T_BIT, 1}, {4, 1}, {6, 1}}, {330}, 0, 0, 4, 0, 0, {}, -1},
        {"T clear: slot 15 from R4", 0x06094332, {0}, {{T_BIT, 0}, {4, 1}, {6, 0}}, {}, 0, 0, 0, 0x06092E40, 1, {350}, 1},
        {"slot tests, none done", 0x06094334, {0}, {{4, 0}, {6, 0}}, {346, 350}, 0, 0, 4, 0, 0, {}, -1},
        {"slot 10's case", 0x0609433C, {0}, {}, {}, 0, 0, 0, 0x06092F50, 1, {330}, -1},
        {"slot 10's closing", 0x06094340, {0}, {{4, 0}}, {330}, 0, 0, 0, 0, 1, {330}, -1},
        {"the store through R0", 0x06094344, {0}, {{0, 346}}, {330, 346}, 0, 0, 0, 0, 1, {346}, -1},
    };
    for (const auto &r : rows) run_inner(r, 0, 1);
}
// clang-format on

// The reduced chooser from its head: slot 12 waits while a direction is held; slot 14 with button
// 0x0001 faces right.
TEST(TvsKindCAirChoosers, ReducedHead) {
    struct {
        const char *name;
        uint32_t done;
        uint16_t held, changed;
        uint32_t starter;
        int facing_after;
    } rows[] = {
        {"slot 12 with a direction held", 338, 0x40, 0, 0, 7},
        {"slot 14, 0x0001", 346, 0, 1, 0x06092E08, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : STARTERS) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 187, 7);
        f.put8(F + r.done, 1);
        f.put16(F + 418, r.held);
        f.put16(F + 422, r.changed);
        f.c.r[4] = F;
        f.run(0x06094292);
        std::vector<uint32_t> starts;
        for (const call_rec &c : f.calls) starts.push_back(c.addr);
        EXPECT_EQ(starts, r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(f.get8(F + r.done), r.starter ? 0u : 1u);
        EXPECT_EQ(f.get8(F + 187), (uint32_t)r.facing_after);
    }
}

}  // namespace
