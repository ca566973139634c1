// Fighter kind 060AFD50's four input checks at TVS.BIN's addresses: which starter each case reaches, at
// which return point, with the facing and the done flags as the checks leave them, and R0.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t CHECK3 = 0x060B1E36, CHECK4 = 0x060B1FE0, CHECK2 = 0x060B2066, CHECK5 = 0x060B238C;

constexpr uint32_t done_of(uint32_t slot) {
    return F + 290 + 4 * slot;
}

// One case: the slots done, the pad words and the action; the starter reached (0: none) and its return
// point, the facing after (-1: kept at 9) and the slot whose flag it clears (0: none).
struct check_case {
    const char *name;
    std::vector<uint32_t> slots;
    uint16_t held, pressed, third;
    uint8_t action;
    uint32_t starter, ret;
    int facing;
    uint32_t cleared;
};

// The starters the checks reach; every one stubbed.
const uint32_t STARTERS[] = {0x060AFD5E, 0x060AFD90, 0x060AFDCA, 0x060AFE12, 0x0606C440, 0x0606C3DC,
                             0x0606C472, 0x0606C528, 0x0606C4A4, 0x0606C3A8, 0x0606C5F2, 0x0606C5AE,
                             0x0606C5D0, 0x0606C58C, 0x0606DA2E, 0x060AFF24, 0x060B00D4, 0x060AFEC0,
                             0x060AFF52, 0x060B0168, 0x060B010A, 0x060AFEF2, 0x060AFF98, 0x060B02C4,
                             0x060B01AA, 0x060B0224, 0x060B025E, 0x060B01EA, 0x060B0014, 0x060B004C,
                             0x060B00B2, 0x060B0090, 0x0606F5B0, 0x0606DA52};

void run_cases(uint32_t entry, const std::vector<check_case> &rows) {
    for (const check_case &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : STARTERS) f.stub(a);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, 0);
        f.c.r[4] = F;
        f.put8(F + 86, r.action);
        f.put8(F + 187, 9);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.put16(F + 422, r.third);
        for (uint32_t s : r.slots) f.put8(done_of(s), 1);
        f.run(entry);
        uint32_t starts = 0;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_060094F4 && c.addr != k0::F_06009478 && c.addr != 0x0606F5B0) {
                ++starts;
                EXPECT_EQ(c.addr, r.starter);
                EXPECT_EQ(c.pr, r.ret);
                EXPECT_EQ(c.r[4], F);
            }
        EXPECT_EQ(starts, r.starter ? 1u : 0u);
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(f.get8(F + 187), r.facing < 0 ? 9u : (uint32_t)r.facing);
        for (uint32_t s : r.slots) EXPECT_EQ(f.get8(done_of(s)), s == r.cleared ? 0u : 1u) << "slot " << s;
    }
}

// Bit 1: the dashes of slots 2 and 3 (facing set) unless dashing, slot 4 unless stepping back, then the
// button attacks by the held directions; a combination without 0x0020 other than one horizontal starts
// nothing.
TEST(TvsKindAfd50Checks, ThirdCheckDashesAndButtons) {
    run_cases(CHECK3,
              {
                  {"slot 2 dash, facing 0", {2, 4}, 0, 0, 0, 16, 0x060AFD5E, 0x060B1E70, 0, 2},
                  {"slot 3 dash, facing 1", {3}, 0, 0, 0, 16, 0x060AFD5E, 0x060B1E8A, 1, 3},
                  {"dashing: slot 2 ignored, slot 4", {2, 4}, 0, 0, 0, 23, 0x060AFD90, 0x060B1EA6, -1, 4},
                  {"stepping back: slot 4 skipped", {4}, 0, 0x0004, 0, 24, 0x0606C3DC, 0x060B1EFC, -1, 0},
                  {"stepping back: slot 3 still", {3}, 0, 0, 0, 24, 0x060AFD5E, 0x060B1E8A, 1, 3},
                  {"no direction, 0x0001", {}, 0, 0x0005, 0, 16, 0x0606C440, 0x060B1EEE, -1, 0},
                  {"forward, 0x0001", {}, 0x0040, 0x0001, 0, 16, 0x0606C472, 0x060B1F1A, -1, 0},
                  {"0x0020, 0x0001", {}, 0x0020, 0x0001, 0, 16, 0x0606C528, 0x060B1F72, -1, 0},
                  {"0x0020, 0x0004", {}, 0x0020, 0x0004, 0, 16, 0x0606C4A4, 0x060B1F80, -1, 0},
                  {"0x00A0, 0x0001", {}, 0x00A0, 0x0001, 0, 16, 0x0606C528, 0x060B1F96, -1, 0},
                  {"0x00A0, 0x0004", {}, 0x00A0, 0x0004, 0, 16, 0x060AFE12, 0x060B1FA4, -1, 0},
                  {"0x00C0, 0x0004: nothing", {}, 0x00C0, 0x0004, 0, 16, 0, 0, -1, 0},
                  {"0x0010, 0x0001: nothing", {}, 0x0010, 0x0001, 0, 16, 0, 0, -1, 0},
                  {"forward, no button", {}, 0x0080, 0, 0, 16, 0, 0, -1, 0},
                  {"0x0020, no button", {}, 0x0020, 0x0002, 0, 16, 0, 0, -1, 0},
              });
}

// Bit 1, a horizontal direction with 0x0004: the kind's action 161, then its box in the box descriptor
// and the entry in box list C.
TEST(TvsKindAfd50Checks, ThirdCheckForwardBox) {
    guest_fixture f(&tvs_module);
    f.stub(0x060AFDCA);
    f.stub(0x0606F5B0);
    f.fill(0x060E2390, 0x060E23A8, 0x77);
    f.c.r[4] = F;
    f.put16(F + 418, 0x0080);
    f.put16(F + 420, 0x0004);
    f.run(CHECK3);
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_EQ(f.calls[0].addr, 0x060AFDCAu);
    EXPECT_EQ(f.calls[0].pr, 0x060B1F28u);
    EXPECT_EQ(f.calls[1].addr, 0x0606F5B0u);
    EXPECT_EQ(f.calls[1].pr, 0x060B1F5Eu);
    EXPECT_EQ(f.calls[1].r[4], F);
    EXPECT_EQ(f.calls[1].r[5], 0x060E2390u);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_EQ(f.get32(0x060E2390), 0x77777777u);
    EXPECT_EQ(f.get8(0x060E2394), 184u);
    EXPECT_EQ(f.get8(0x060E2395), 26u);
    const uint16_t box[9] = {8, 0xFFC4, 0, 32, 4, 8, 32, 0, 0};
    for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(f.get16(0x060E2396 + 2 * i), box[i]) << i;
}

// Bit 3: held 0x0002 guards first; then by held 0x0020 and the new presses, 0x0001 before 0x0004.
TEST(TvsKindAfd50Checks, FourthCheck) {
    run_cases(CHECK4, {
                          {"guard", {}, 0x0022, 0x0001, 0, 16, 0x0606C3A8, 0x060B1FF6, -1, 0},
                          {"low 0x0001", {}, 0x0020, 0x0005, 0, 16, 0x0606C5F2, 0x060B201E, -1, 0},
                          {"low 0x0004", {}, 0x0020, 0x0004, 0, 16, 0x0606C5AE, 0x060B2030, -1, 0},
                          {"0x0001", {}, 0x0080, 0x0001, 0, 16, 0x0606C5D0, 0x060B2042, -1, 0},
                          {"0x0004", {}, 0, 0x0004, 0, 16, 0x0606C58C, 0x060B2054, -1, 0},
                          {"nothing", {}, 0x0020, 0x0002, 0, 16, 0, 0, -1, 0},
                      });
}

// Bit 2: the common slots 1 and 11 first, then by the third pad word 0x0001, 0x0004 and 0x1000 in turn
// the first done slot of each button's rows; flags of slots whose button is not there are kept.
TEST(TvsKindAfd50Checks, SecondCheckRows) {
    run_cases(CHECK2, {
                          {"slot 1", {1, 11, 14}, 0, 0, 0x0001, 16, 0x0606DA2E, 0x060B2082, -1, 1},
                          {"slot 11", {11, 14}, 0, 0, 0x0001, 16, 0x060AFF24, 0x060B2098, -1, 11},
                          {"0x0001 slot 14", {14, 15}, 0, 0, 0x0001, 16, 0x060B00D4, 0x060B2118, 0, 14},
                          {"0x0001 slot 15", {15, 8}, 0, 0, 0x0001, 16, 0x060B00D4, 0x060B2130, 1, 15},
                          {"0x0001 slot 10", {10, 8}, 0, 0, 0x0001, 16, 0x060AFEC0, 0x060B2144, -1, 10},
                          {"0x0001 slot 8", {8}, 0, 0, 0x0001, 16, 0x060AFF52, 0x060B2158, -1, 8},
                          {"0x0005 slot 20 only", {20}, 0, 0, 0x0005, 16, 0x060B0168, 0x060B2178, 0, 20},
                          {"0x0004 slot 21", {21, 14}, 0, 0, 0x0004, 16, 0x060B0168, 0x060B2192, 1, 21},
                          {"0x0004 slot 14", {14}, 0, 0, 0x0004, 16, 0x060B010A, 0x060B21AA, 0, 14},
                          {"0x0004 slot 15", {15}, 0, 0, 0x0004, 16, 0x060B010A, 0x060B21E8, 1, 15},
                          {"0x0004 slot 10", {10}, 0, 0, 0x0004, 16, 0x060AFEF2, 0x060B21FC, -1, 10},
                          {"0x0004 slot 8", {8}, 0, 0, 0x0004, 16, 0x060AFF98, 0x060B2210, -1, 8},
                          {"0x1000 slot 18", {18, 16}, 0, 0, 0x1000, 16, 0x060B02C4, 0x060B2234, 0, 18},
                          {"0x1000 slot 19", {19}, 0, 0, 0x1000, 16, 0x060B02C4, 0x060B224E, 1, 19},
                          {"0x1000 slot 16", {16, 14}, 0, 0, 0x1000, 16, 0x060B01AA, 0x060B2268, 0, 16},
                          {"0x1000 slot 17", {17}, 0, 0, 0x1000, 16, 0x060B01AA, 0x060B2282, 1, 17},
                          {"0x1000 slot 14", {14}, 0, 0, 0x1000, 16, 0x060B0224, 0x060B229A, 0, 14},
                          {"0x1000 slot 15", {15}, 0, 0, 0x1000, 16, 0x060B0224, 0x060B22E0, 1, 15},
                          {"0x1000 slot 10", {10}, 0, 0, 0x1000, 16, 0x060B025E, 0x060B22F4, -1, 10},
                          {"0x1000 slot 8 only", {8}, 0, 0, 0x1000, 16, 0x060B01EA, 0x060B2308, -1, 8},
                          {"no button: flags kept", {14, 8, 20}, 0, 0, 0x0002, 16, 0, 0, -1, 0},
                          {"0x0001 with slot 20 only: kept", {20, 18}, 0, 0, 0x0001, 16, 0, 0, -1, 0},
                          {"0x1000, no room: nothing", {20}, 0, 0, 0x1000, 16, 0, 0, -1, 0},
                      });
}

// Bit 2, 0x1000 with no row done: the companion (212 bytes under 060783DC) set up, thrown up by the
// height scale and owned by the fighter, then action 52.
TEST(TvsKindAfd50Checks, SecondCheckCompanion) {
    constexpr uint32_t O = GT_SCRATCH + 0x800;
    guest_fixture f(&tvs_module);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, O);
    for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606DA52u}) f.stub(a);
    f.fill(O, O + 212, 0x5A);
    f.c.r[4] = F;
    f.put16(F + 422, 0x1000);
    f.put16(F + 164, 0x120);
    f.put16(F + 168, 0xC0);
    f.put16(F + 174, 40);
    f.run(CHECK2);
    const std::vector<uint32_t> want = {k0::F_060094F4, k0::F_06009478, 0x0606E1CC, 0x0606E1D4,
                                        0x0606E20A,     0x0606E22C,     0x0606DA52};
    std::vector<uint32_t> got, prs;
    for (const call_rec &c : f.calls) got.push_back(c.addr), prs.push_back(c.pr);
    EXPECT_EQ(got, want);
    EXPECT_EQ(prs, (std::vector<uint32_t>{0x060B2318, 0x060B2324, 0x060B2330, 0x060B2338, 0x060B2340,
                                          0x060B2348, 0x060B237A}));
    EXPECT_EQ(f.calls[0].r[4], 212u);
    EXPECT_EQ(f.calls[1].r[7], 0x060783DCu);
    EXPECT_EQ(f.calls[1].r[4], 176u);
    EXPECT_EQ(f.calls[1].r[5], 528u);
    EXPECT_EQ(f.calls[1].r[6], 2u);
    EXPECT_EQ(f.calls[3].r[4], O + 76);
    EXPECT_EQ(f.calls[6].r[4], F);
    EXPECT_EQ(f.get32(O + 136), 0u);
    EXPECT_EQ(f.get32(O + 140), 0u - (0xC0u << 14));
    EXPECT_EQ(f.get32(O + 144), 0u);
    EXPECT_EQ(f.get16(O + 164), 0x120u);
    EXPECT_EQ(f.get16(O + 174), 40u);
    EXPECT_EQ(f.get32(O + 8), F);
    EXPECT_EQ(f.get32(O + 12), 0x060D81DCu);
    EXPECT_EQ(f.c.r[0], 1u);
}

// Bit 4: the dives of slot 8 by the third pad word (the flag kept without a button), slots 12 and 13 only
// with no direction held.
TEST(TvsKindAfd50Checks, FifthCheck) {
    run_cases(CHECK5, {
                          {"slot 8, 0x0001", {8}, 0, 0, 0x0005, 16, 0x060B0014, 0x060B23B8, -1, 8},
                          {"slot 8, 0x0004", {8}, 0, 0, 0x0004, 16, 0x060B004C, 0x060B23CC, -1, 8},
                          {"slot 8 without a button, slot 12",
                           {8, 12},
                           0x0002,
                           0,
                           0x1000,
                           16,
                           0x060B00B2,
                           0x060B2434,
                           -1,
                           12},
                          {"slot 12 with a direction, slot 13 too", {12, 13}, 0x0010, 0, 0, 16, 0, 0, -1, 0},
                          {"slot 13", {13}, 0x0100, 0, 0, 16, 0x060B0090, 0x060B2450, -1, 13},
                          {"nothing done", {}, 0, 0, 0x0005, 16, 0, 0, -1, 0},
                      });
}

}  // namespace
