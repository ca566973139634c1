// The reaction dispatcher as TVS.BIN holds it: every reaction kind to its routine at TVS.BIN's address,
// the kinds without one, and the inner entries of the comparison chain and its jump stubs.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;

const std::map<uint32_t, uint32_t> ROUTINES = {
    {2, 0x0606C63C},  {3, 0x0606C766},  {4, 0x0606C71E},   {5, 0x0606C6AC},  {6, 0x0606C7F0},
    {7, 0x0606C83A},  {8, 0x0606CA84},  {9, 0x0606CB6C},   {10, 0x0606CC56}, {11, 0x0606CCB8},
    {12, 0x0606CCF6}, {13, 0x0606CDD8}, {14, 0x0606D198},  {15, 0x0606D230}, {16, 0x0606D2DA},
    {17, 0x0606D2DA}, {18, 0x0606D360}, {19, 0x0606D360},  {20, 0x0606CEC0}, {21, 0x0606CF5C},
    {22, 0x0606D014}, {23, 0x0606D0B0}, {24, 0x0606D152},  {25, 0x0606D152}, {26, 0x0606D3F8},
    {27, 0x0606D3F8}, {28, 0x0606D42A}, {29, 0x0606D42A},  {34, 0x0606C6F2}, {35, 0x0606C6F2},
    {36, 0x0606C7AC}, {37, 0x0606C7AC}, {53, 0x0606DA9C},  {64, 0x0606C882}, {65, 0x0606C8D0},
    {66, 0x0606C934}, {67, 0x0606C9B6}, {255, 0x0606BED0},
};

// Runs entry with R0 = kind (for the chain entries) or byte +275 = kind; the routine it jumped to, 0
// for a return.
uint32_t dispatch(uint32_t entry, uint32_t kind) {
    guest_fixture f(&tvs_module);
    for (const auto &[k, routine] : ROUTINES) f.stub(routine);
    f.put8(A + 275, kind);
    f.c.r[0] = kind;
    f.c.r[4] = A;
    f.run(entry);
    EXPECT_TRUE(f.changes().empty());
    if (f.calls.empty()) return 0;
    EXPECT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].r[4], A);
    return f.calls[0].addr;
}

TEST(TvsReactionDispatcher, EveryKindToItsRoutine) {
    for (uint32_t kind = 0; kind < 256; ++kind) {
        SCOPED_TRACE(kind);
        auto it = ROUTINES.find(kind);
        EXPECT_EQ(gt_hex(dispatch(0x0606AA10, kind)), gt_hex(it == ROUTINES.end() ? 0u : it->second));
    }
}

// Each chain entry tests only the kinds from its own on; the stubs jump whatever the kind.
TEST(TvsReactionDispatcher, ChainEntriesAndJumpStubs) {
    struct {
        uint32_t entry, first;
    } chain[] = {{0x0606AA36, 6}, {0x0606AA5C, 11}, {0x0606AA84, 16}, {0x0606AAAC, 21}, {0x0606AAF4, 37}};
    for (const auto &c : chain) {
        for (const auto &[kind, routine] : ROUTINES) {
            SCOPED_TRACE(gt_hex(c.entry) + " kind " + std::to_string(kind));
            EXPECT_EQ(gt_hex(dispatch(c.entry, kind)), gt_hex(kind >= c.first ? routine : 0u));
        }
    }
    struct {
        uint32_t entry, routine;
    } stubs[] = {{0x0606AB1C, 0x0606C63C}, {0x0606AB4E, 0x0606CC56}, {0x0606AB8A, 0x0606D014}};
    for (const auto &s : stubs) {
        SCOPED_TRACE(gt_hex(s.entry));
        EXPECT_EQ(gt_hex(dispatch(s.entry, 0)), gt_hex(s.routine));
    }
}

// The staggers' inner entries, inside their frame (R14 and PR pushed): the pushes from their registers,
// and the last stores of kinds 34 and 35.
TEST(TvsStaggers, InnerEntries) {
    struct {
        const char *name;
        uint32_t entry, r0, r2, r3, r4, t;
        uint32_t vx, ax;
        uint8_t action, mode, stance;
    } rows[] = {
        {"kind 2's push: p = 9 is 4.0 back", 0x0606C66E, 136, 0, 9, 0, 0, 0xFFFC0000u, 0xA000, 0, 0, 0},
        {"kind 2's push: the carry rounds up", 0x0606C66E, 136, 0, 9, 0, 1, 0xFFFB0000u, 0xA000, 0, 0, 0},
        {"kind 64's push: the low byte of R3", 0x0606C8B4, 0, 0, 0x1209, 0, 0, 0xFFFC0000u, 0xA000, 0, 0, 0},
        {"kinds 34, 35's stores", 0x0606C70E, 86, 7, 96, 1, 0, 0, 0, 96, 7, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        guest_fixture f(&tvs_module);
        f.c.r[14] = A;
        f.c.r[0] = row.r0;
        f.c.r[2] = row.r2;
        f.c.r[3] = row.r3;
        f.c.r[4] = row.r4;
        f.c.t = row.t;
        const uint32_t sp = f.c.r[15] - 8;
        f.c.r[15] = sp;
        f.put32(sp, 0x06012340u);
        f.put32(sp + 4, 0x14141414u);
        EXPECT_EQ(gt_hex(f.run_raw(row.entry)), gt_hex(0x06012340u));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 8));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(row.vx));
        EXPECT_EQ(gt_hex(f.get32(A + 148)), gt_hex(row.ax));
        EXPECT_EQ(f.get8(A + 86), row.action);
        EXPECT_EQ(f.get8(A + 263), row.mode);
        EXPECT_EQ(f.get8(A + 272), row.stance);
    }
}

// The launch reactions' inner entries, inside their frame (R14, R13, PR and MACL pushed, R13 = 0).
TEST(TvsLaunches, InnerEntries) {
    struct {
        const char *name;
        uint32_t entry, r0, r2, r3, r4;
        uint8_t action, mode;
        uint32_t vx, vy, ay;
    } rows[] = {
        {"kind 9 from the previous action 101: the fixed launch", 0x0606CBF8, 0, 0, 0, 101, 100, 9,
         0x00040000, 0xFFFC0000u, 0x4000},
        {"kind 9 from another previous action", 0x0606CBF8, 0, 0, 0, 100, 100, 9, 0x777, 0x777, 0x777},
        {"kind 13 past the test for 101: 112 launches", 0x0606CE6E, 112, 0, 0, 0, 111, 9, 0x00040000,
         0xFFFC0000u, 0x4000},
        {"kind 13 past the test for 101: 101 does not", 0x0606CE6E, 101, 0, 0, 0, 111, 9, 0x777, 0x777,
         0x777},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        guest_fixture f(&tvs_module);
        for (uint32_t o : {136u, 140u, 148u, 152u}) f.put32(A + o, 0x777);
        f.c.r[14] = A;
        f.c.r[13] = 0;
        f.c.r[0] = row.r0;
        f.c.r[2] = row.r2;
        f.c.r[3] = row.r3;
        f.c.r[4] = row.r4;
        const uint32_t sp = f.c.r[15] - 16;
        f.c.r[15] = sp;
        f.put32(sp + 12, 0x14141414u);
        f.put32(sp + 8, 0x13131313u);
        f.put32(sp + 4, 0x06012340u);
        f.put32(sp, 0);
        EXPECT_EQ(gt_hex(f.run_raw(row.entry)), gt_hex(0x06012340u));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x14141414u));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 16));
        EXPECT_EQ(f.get8(A + 86), row.action);
        EXPECT_EQ(f.get8(A + 263), row.mode);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(row.vx));
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(row.vy));
        EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex(row.ay));
    }
    for (uint32_t v : {0x00007FFFu, 0xFFFF8001u}) {  // kind 15's last step halves toward zero
        SCOPED_TRACE(gt_hex(v));
        guest_fixture f(&tvs_module);
        f.put32(A + 152, v);
        f.c.r[14] = A;
        f.c.r[0] = 152;
        f.c.r[2] = 0;
        const uint32_t sp = f.c.r[15] - 12;
        f.c.r[15] = sp;
        f.put32(sp + 8, 0x14141414u);
        f.put32(sp + 4, 0x06012340u);
        f.put32(sp, 0);
        EXPECT_EQ(gt_hex(f.run_raw(0x0606D2BC)), gt_hex(0x06012340u));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 12));
        EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex((uint32_t)((int32_t)v / 2)));
    }
}

// Kind 12's y-side label 0606CD5C: R1 = (strength << 16) / 3, the divide called through R2, R5 = 256, R6 =
// 64, inside the frame (R14, R13, PR, MACL pushed, R13 = 0): the y speed -((R1 / 256) x (+152 / 64)), the
// x speed and x acceleration as they were, then the previous action's override (101 and 112), action 111,
// mode 9, stance 0; the two divisions by R5 and then R6, nothing else called.
TEST(TvsLaunches, KindTwelveFromTheYSide) {
    struct {
        const char *name;
        uint32_t r1, ay;
        uint8_t previous;
        uint32_t vx, vy, ax, ay_after;
    } rows[] = {
        {"ky = 0xD5555 / 256 = 3413, c = 0x4800 / 64 = 288", 0x000D5555, 0x4800, 100, 0x777, 0xFFF10060u,
         0x888, 0x4800},
        {"a negative product's sign", 0x00000100, 0xFFFFFFC0u, 100, 0x777, 1, 0x888, 0xFFFFFFC0u},
        {"previous action 101: the fixed launch", 0x000D5555, 0x4800, 101, 0xFFFC0000u, 0xFFFC0000u, 0,
         0x4000},
        {"previous action 112: the fixed launch", 0x000D5555, 0x4800, 112, 0xFFFC0000u, 0xFFFC0000u, 0,
         0x4000},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> divisors;
        f.stub(0x0601B6A0u, [&divisors](sh2_ctx &c) {
            divisors.push_back(c.r[0]);
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
        });
        f.put32(A + 136, 0x777);
        f.put32(A + 140, 0x999);
        f.put32(A + 148, 0x888);
        f.put32(A + 152, row.ay);
        f.put8(A + 86, row.previous);
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[1] = row.r1, f.c.r[2] = 0x0601B6A0u, f.c.r[5] = 256,
        f.c.r[6] = 64;
        const uint32_t sp = f.c.r[15] - 16;
        f.c.r[15] = sp;
        f.put32(sp + 12, 0x14141414u);
        f.put32(sp + 8, 0x13131313u);
        f.put32(sp + 4, 0x06012340u);
        f.put32(sp, 0x4D4D4D4Du);
        EXPECT_EQ(gt_hex(f.run_raw(0x0606CD5C)), gt_hex(0x06012340u));
        EXPECT_EQ((std::vector<uint32_t>{256, 64}), divisors);
        EXPECT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(gt_hex(f.c.r[14]), "14141414");
        EXPECT_EQ(gt_hex(f.c.r[13]), "13131313");
        EXPECT_EQ(gt_hex(f.c.macl), "4D4D4D4D");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 16));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(row.vx));
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(row.vy));
        EXPECT_EQ(gt_hex(f.get32(A + 148)), gt_hex(row.ax));
        EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex(row.ay_after));
        EXPECT_EQ(f.get8(A + 86), 111u);
        EXPECT_EQ(f.get8(A + 263), 9u);
        EXPECT_EQ(f.get8(A + 272), 0u);
    }
}

// Kind 12 from its head and from past its first three saves (the weight's accelerations 0x3000 and
// 0x4800, strength 255): the animation's restart and then the speeds' clear with R4 = the fighter, the clear
// returning past the slot of 0606CD04; the y side's divisions called through R2, which keeps the divide to
// the end, while R3 keeps ky; the frame popped.
TEST(TvsLaunches, KindTwelveFromItsHead) {
    for (bool past_saves : {false, true}) {
        SCOPED_TRACE(past_saves ? "0606CCFC" : "0606CCF6");
        guest_fixture f(&tvs_module);
        std::vector<bool> through_r2;
        f.stub(0x0601B6A0u, [&](sh2_ctx &c) {
            through_r2.push_back(c.r[2] == 0x0601B6A0u);
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
        });
        f.stub(0x0606C984u, [&f](sh2_ctx &c) {
            f.put32(c.r[4] + 148, 0x3000);
            f.put32(c.r[4] + 152, 0x4800);
        });
        f.stub(0x0606DAC0u);
        f.stub(0x0606DAE2u);
        f.put8(A + 276, 255);
        f.put8(A + 86, 100);
        f.c.r[4] = A;
        if (past_saves) {
            f.push_arg(0x14141414u);
            f.push_arg(0x13131313u);
            f.push_arg(0x06012340u);
            EXPECT_EQ(gt_hex(f.run_raw(0x0606CCFC)), gt_hex(0x06012340u));
            EXPECT_EQ(gt_hex(f.c.r[14]), "14141414");
            EXPECT_EQ(gt_hex(f.c.r[13]), "13131313");
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        } else {
            f.run(0x0606CCF6);
        }
        ASSERT_EQ(f.calls.size(), 9u);
        EXPECT_EQ(gt_hex(f.calls[0].addr), "0606DAC0");
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[1].addr), "0606DAE2");
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[1].pr), "0606CD06");
        EXPECT_EQ(through_r2, (std::vector<bool>{false, false, false, true, true, true}));
        EXPECT_EQ(gt_hex(f.c.r[2]), "0601B6A0");
        EXPECT_EQ(f.c.r[3], 21760u);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), "FFC04000");
        EXPECT_EQ(gt_hex(f.get32(A + 140)), "FFA06000");
        EXPECT_EQ(f.get8(A + 86), 111u);
        EXPECT_EQ(f.get8(A + 263), 9u);
        EXPECT_EQ(f.get8(A + 272), 0u);
    }
}

// Kind 12 from its labels 0606CD04 (past the speeds' clear: R14 = the fighter) and 0606CD3A (the x
// speed's division, R1 = +148, R2 = S = 0x5500, R4 = 3, R5 = 256, R6 = 64), inside the frame: weight 128
// and strength 255 give the launch of -63.75 and -95.625; from 0606CD04 the mode timer and the carried
// speed cleared, the weight's accelerations set, the speeds the routine does not write left as they were
// (no clear), the divisions in the routine's order; the frame popped.
TEST(TvsLaunches, KindTwelveFromItsLabels) {
    constexpr uint32_t PARAMS = A + 0x800;
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> divisors;
    } rows[] = {
        {"past the speeds' clear", 0x0606CD04, {256, 256, 3, 256, 64, 3, 256, 64}},
        {"from the x speed's division", 0x0606CD3A, {64, 3, 256, 64}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        guest_fixture f(&tvs_module);
        std::vector<uint32_t> divisors;
        f.stub(0x0601B6A0u, [&divisors](sh2_ctx &c) {
            divisors.push_back(c.r[0]);
            c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0;
        });
        f.stub(0x0606DAC0u);
        f.stub(0x0606DAE2u);
        f.put32(A + 208, PARAMS);
        f.put32(PARAMS + 32, 128);
        f.put8(A + 276, 255);
        f.put8(A + 86, 100);
        f.put32(A + 144, 0x11111111);
        f.put32(A + 156, 0x22222222);
        f.put16(A + 180, 0x55);
        f.put32(A + 212, 0x66);
        if (row.entry == 0x0606CD3A) f.put32(A + 148, 0x3000), f.put32(A + 152, 0x4800);
        f.c.r[14] = A, f.c.r[13] = 0;
        f.c.r[1] = 0x3000, f.c.r[2] = 0x5500, f.c.r[4] = 3, f.c.r[5] = 256, f.c.r[6] = 64;
        const uint32_t sp = f.c.r[15] - 16;
        f.c.r[15] = sp;
        f.put32(sp + 12, 0x14141414u);
        f.put32(sp + 8, 0x13131313u);
        f.put32(sp + 4, 0x06012340u);
        f.put32(sp, 0x4D4D4D4Du);
        EXPECT_EQ(gt_hex(f.run_raw(row.entry)), gt_hex(0x06012340u));
        EXPECT_EQ(divisors, row.divisors);
        for (const call_rec &r : f.calls) {
            EXPECT_NE(r.addr, 0x0606DAC0u);
            EXPECT_NE(r.addr, 0x0606DAE2u);
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), "14141414");
        EXPECT_EQ(gt_hex(f.c.r[13]), "13131313");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 16));
        EXPECT_EQ(gt_hex(f.get32(A + 136)), "FFC04000");
        EXPECT_EQ(gt_hex(f.get32(A + 140)), "FFA06000");
        EXPECT_EQ(gt_hex(f.get32(A + 148)), "00003000");
        EXPECT_EQ(gt_hex(f.get32(A + 152)), "00004800");
        EXPECT_EQ(gt_hex(f.get32(A + 144)), "11111111");
        EXPECT_EQ(gt_hex(f.get32(A + 156)), "22222222");
        const bool past_clear = row.entry == 0x0606CD04;
        EXPECT_EQ(f.get16(A + 180), past_clear ? 0u : 0x55u);
        EXPECT_EQ(f.get32(A + 212), past_clear ? 0u : 0x66u);
        EXPECT_EQ(f.get8(A + 86), 111u);
        EXPECT_EQ(f.get8(A + 263), 9u);
        EXPECT_EQ(f.get8(A + 272), 0u);
    }
}

}  // namespace
