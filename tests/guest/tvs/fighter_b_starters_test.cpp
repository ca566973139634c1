// Fighter B (kinds 55 and 57) at TVS.BIN's addresses: the set-up, the twenty-one action starters (the
// calls, the action, the motion mode, +272 and each member's own fields), the gauge move paid or refused,
// a resumed entry, and the retiring handler (the task state at the animation's end, the sparkle lines and
// the spark of frame 0, the spawned object of frame 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_mem.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t RESET = 0x0606DAC0, CLEAR = 0x0606DAE2, KEEP = 0x0606DAFE, FACE = 0x0606DB3E,
                   PAY = 0x0606E8F8;
constexpr uint32_t OLD = 0x11111111u;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// A fighter with stale speeds, momentum and word +180, its ground at 160.0 and its height elsewhere;
// the speed clear clears the six longs as the service does.
void stale(guest_fixture &f) {
    for (uint32_t off : {136u, 140u, 144u, 148u, 152u, 156u, 212u}) f.put32(F + off, OLD);
    f.put16(F + 180, 0x3333);
    f.put32(F + 120, 0x00A00000);
    f.put32(F + 128, 0x00500000);
    f.put8(F + 272, 0x55);
    for (uint32_t a : {RESET, KEEP}) f.stub(a, spend);
    f.stub(FACE);
    f.stub(CLEAR, [](sh2_ctx &c) {
        for (uint32_t off : {136u, 140u, 144u, 148u, 152u, 156u}) sh2_bus_wr32(c.r[4] + off, 0);
        spend(c);
    });
    f.stub_ret(PAY, 0x100);  // only the low byte counts: paid
    f.c.r[4] = F;
}

TEST(TvsFighterBStarters, SetUp) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t kind;
        uint32_t params;
    } rows[] = {
        {"kind 55", 0x060A62B0, 55, 0x060D8C38},
        {"kind 57", 0x060A62B0, 57, 0x060D8C78},
        {"kind 56", 0x060A62B0, 56, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.put8(F + 186, r.kind);
        f.c.r[4] = F;
        f.c.r[0] = 256;
        f.c.r[5] = 256;
        f.run(r.entry);
        EXPECT_EQ(f.get32(F + 208), r.params);
        EXPECT_EQ(f.get16(F + 164), r.params ? 0x100u : 0u);
        if (!r.params) f.expect_ram_only({});
    }
}

// Every member from its head: the calls in order (each with R4 = the fighter), then the action, the
// motion mode, +272 and the further fields; a field a member does not write keeps its stale value.
TEST(TvsFighterBStarters, Members) {
    struct want {
        uint16_t off;
        uint8_t width;
        uint32_t value;
    };
    struct row {
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode, b272;
        std::vector<want> fields;
    };
    const std::vector<uint32_t> PLAIN = {RESET, CLEAR}, MOMENTUM = {KEEP, RESET, CLEAR, FACE};
    const row rows[] = {
        {0x060A62E0, PLAIN, 23, 26, 0, {{148, 4, 0x6000}, {212, 4, 0}}},
        {0x060A6312, PLAIN, 220, 27, 0, {{136, 4, 0x80000}, {212, 4, 0}}},
        {0x060A6344, PLAIN, 24, 26, 0, {{148, 4, 0xFFFFA000}, {212, 4, 0}}},
        {0x060A6376, PLAIN, 184, 2, 0, {{128, 4, 0x00A00000}, {212, 4, 0}}},
        {0x060A63AA, MOMENTUM, 160, 28, 0, {{180, 2, 0}, {212, 4, OLD}}},
        {0x060A6414, MOMENTUM, 161, 29, 0, {{180, 2, 0x3333}, {212, 4, OLD}}},
        {0x060A6446, MOMENTUM, 162, 30, 0, {{212, 4, OLD}}},
        {0x060A6478, MOMENTUM, 168, 31, 1, {{212, 4, OLD}}},
        {0x060A64AA, MOMENTUM, 169, 32, 1, {{212, 4, OLD}}},
        {0x060A64DC, MOMENTUM, 170, 33, 1, {{212, 4, OLD}}},
        {0x060A650E, {RESET}, 178, 34, 0, {{136, 4, OLD}, {148, 4, OLD}, {212, 4, OLD}}},
        {0x060A6550, PLAIN, 216, 35, 0, {{180, 2, 0}, {136, 4, 0x80000}, {148, 4, 0xFFFFC000}, {212, 4, 0}}},
        {0x060A658C, PLAIN, 217, 36, 0, {{212, 4, 0}, {180, 2, 0x3333}}},
        {0x060A65B8,
         PLAIN,
         218,
         37,
         0,
         {{180, 2, 0}, {136, 4, 0x20000}, {140, 4, 0xFFF80000}, {152, 4, 0x4000}, {212, 4, OLD}}},
        {0x060A65F6,
         PLAIN,
         219,
         38,
         0,
         {{136, 4, 0xC0000}, {140, 4, 0xFFFD0000}, {152, 4, 0x3000}, {212, 4, OLD}, {180, 2, 0x3333}}},
        {0x060A6630, PLAIN, 221, 39, 0, {{136, 4, 0x60000}, {212, 4, 0}}},
        {0x060A6662, PLAIN, 221, 39, 0, {{136, 4, 0xC0000}, {212, 4, 0}}},
        {0x060A66C8, PLAIN, 222, 40, 0, {{148, 4, 0}, {212, 4, 0}}},
        {0x060A66F8, PLAIN, 222, 40, 0, {{148, 4, 1}, {212, 4, 0}}},
        {0x060A672A, PLAIN, 222, 40, 0, {{148, 4, 2}, {212, 4, 0}}},
        {0x060A675C, {PAY, RESET, CLEAR}, 223, 41, 0, {{212, 4, 0}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.entry);
        guest_fixture f(&tvs_module);
        stale(f);
        f.run(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(c.r[4], F);
        if (r.calls.back() == FACE) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);  // a jump: the facing returns to the caller
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
        }
        if (r.calls[0] == PAY) {
            EXPECT_EQ(f.calls[0].r[5], 64u);
        }
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get8(F + 263), r.mode);
        EXPECT_EQ(f.get8(F + 272), r.b272);
        for (const want &w : r.fields) {
            uint32_t got = w.width == 2 ? f.get16(F + w.off) : f.get32(F + w.off);
            EXPECT_EQ(got, w.value) << "+" << w.off;
        }
    }
}

// The gauge move with the gauge spend run (its award of points stubbed): 32 points are refused (nothing
// reset, nothing started), 33 pay the 64 and leave -31.
TEST(TvsFighterBStarters, GaugeMove) {
    for (int16_t gauge : {32, 33}) {
        SCOPED_TRACE(gauge);
        guest_fixture f(&tvs_module);
        f.allow_any_miss();
        f.stub(RESET);
        f.stub(CLEAR);
        f.stub(0x0606E9B8);
        f.put16(F + 246, (uint16_t)gauge);
        f.c.r[4] = F;
        f.run(0x060A675C);
        const std::vector<uint32_t> v = addrs(f);
        EXPECT_EQ(std::count(v.begin(), v.end(), RESET), gauge == 32 ? 0 : 1);
        EXPECT_EQ(f.get16(F + 246), gauge == 32 ? 32u : (uint16_t)-31);
        EXPECT_EQ(f.get8(F + 86), gauge == 32 ? 0u : 223u);
    }
}

// The listed entries inside the starters, each entered with the part of the frame its place has (none,
// the saved R14, or R14 and PR) and the registers the routine has there: what each still calls, the
// fields it writes from there (a field it no longer writes keeps the stale value), and that it gives
// the frame back as the caller left it (or jumps to the facing with it popped).
TEST(TvsFighterBStarters, InnerEntries) {
    constexpr uint32_t SAVED_R14 = 0x0E0E0E0Eu, NONE = 0xFFFFFFFFu;
    struct want {
        uint16_t off;
        uint8_t width;
        uint32_t value;
    };
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;  // 0, 1 (R14) or 2 (R14 and PR)
        std::vector<std::pair<int, uint32_t>> regs;
        std::vector<uint32_t> calls;
        std::vector<want> fields;  // width 1, 2 or 4
    };
    const std::vector<uint32_t> PLAIN = {RESET, CLEAR};
    const row rows[] = {
        {"060A6310: R14 popped in 23/26's return slot, then 220/27",
         0x060A6310,
         1,
         {},
         PLAIN,
         {{86, 1, 220}, {263, 1, 27}, {272, 1, 0}, {136, 4, 0x80000}, {212, 4, 0}}},
        {"060A62E4: 23/26 from its calls",
         0x060A62E4,
         2,
         {},
         PLAIN,
         {{86, 1, 23}, {263, 1, 26}, {148, 4, 0x6000}}},
        {"060A6378: 184/2 pushes PR on",
         0x060A6378,
         1,
         {},
         PLAIN,
         {{86, 1, 184}, {263, 1, 2}, {128, 4, 0x00A00000}, {212, 4, 0}}},
        {"060A637E: 184/2 without the reset",
         0x060A637E,
         2,
         {{14, NONE}},
         {CLEAR},
         {{86, 1, 184}, {263, 1, 2}, {128, 4, 0x00A00000}}},
        {"060A63D8: 160/28's end", 0x060A63D8, 2, {{14, F}, {3, FACE}}, {FACE}, {{86, 1, 0}, {272, 1, 0x55}}},
        {"060A641E: 161/29 after the carried speed",
         0x060A641E,
         2,
         {{14, F}, {4, NONE}},
         {RESET, CLEAR, FACE},
         {{86, 1, 161}, {263, 1, 29}, {272, 1, 0}, {212, 4, OLD}}},
        {"060A64AC: 169/32 pushes PR on",
         0x060A64AC,
         1,
         {},
         {KEEP, RESET, CLEAR, FACE},
         {{86, 1, 169}, {263, 1, 32}, {272, 1, 1}}},
        {"060A64C4: 169/32 from the action's store",
         0x060A64C4,
         2,
         {{14, F}, {0, 0}, {2, 0}},
         {FACE},
         {{86, 1, 169}, {263, 1, 32}, {272, 1, 1}, {136, 4, OLD}}},
        {"060A64D4: the shared last step",
         0x060A64D4,
         2,
         {{14, F}, {0, 272}, {2, 0x101}, {3, FACE}, {4, 0x0600F00D}},
         {FACE},
         {{272, 1, 1}, {86, 1, 0}}},
        {"060A6566: 216/35 from the motion mode's store",
         0x060A6566,
         2,
         {{14, F}, {3, 0}, {4, 0x77}},
         {},
         {{86, 1, 0},
          {263, 1, 35},
          {272, 1, 0},
          {180, 2, 0},
          {136, 4, 0x80000},
          {148, 4, 0xFFFFC000},
          {212, 4, 0}}},
        {"060A6574: 216/35 from the stance's store",
         0x060A6574,
         2,
         {{14, F}, {4, 0x77}},
         {},
         {{263, 1, 0}, {272, 1, 0}, {180, 2, 0}, {136, 4, 0x80000}, {212, 4, 0}}},
        {"060A65E0: 218/37 from word +180's store",
         0x060A65E0,
         2,
         {{14, F}, {4, 0x77}},
         {},
         {{263, 1, 0},
          {272, 1, 0x55},
          {180, 2, 0},
          {136, 4, 0x20000},
          {140, 4, 0xFFF80000},
          {152, 4, 0x4000}}},
        {"060A6700: 222/40 variant 1 without the reset",
         0x060A6700,
         2,
         {{14, NONE}},
         {CLEAR},
         {{86, 1, 222}, {263, 1, 40}, {148, 4, 1}, {212, 4, 0}}},
        {"060A6716: 222/40 variant 1 from the stance's store",
         0x060A6716,
         2,
         {{14, F}, {4, 0x77}},
         {},
         {{86, 1, 0}, {272, 1, 0}, {148, 4, 1}, {212, 4, 0}}},
        {"060A6742: 222/40 variant 2 from the motion mode's store",
         0x060A6742,
         2,
         {{14, F}, {2, 0}, {4, 0x77}},
         {},
         {{86, 1, 0}, {263, 1, 40}, {272, 1, 0}, {148, 4, 2}, {212, 4, 0}}},
        {"060A6766: 223/41 paid (R0's low byte 0) without the spend",
         0x060A6766,
         2,
         {{14, F}, {0, 0x100}, {5, 0}},
         PLAIN,
         {{86, 1, 223}, {263, 1, 41}, {212, 4, 0}}},
        {"060A6766: 223/41 refused (R0's low byte not 0)",
         0x060A6766,
         2,
         {{14, F}, {0, 0x101}, {5, 0}},
         {},
         {{86, 1, 0}, {212, 4, OLD}}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stale(f);
        if (r.pushed >= 1) f.push_arg(SAVED_R14);
        if (r.pushed == 2) f.push_arg(SH2_SENTINEL_PR);
        f.c.pr = r.pushed == 2 ? 0x0600BEEFu : SH2_SENTINEL_PR;
        for (auto [n, v] : r.regs) f.c.r[n] = v == NONE ? 0x0E0E0E00u + n : v;
        const uint32_t next = f.run_raw(r.entry);
        EXPECT_EQ(addrs(f), r.calls);
        for (const call_rec &c : f.calls)
            EXPECT_EQ(c.r[4], c.addr == FACE && r.entry == 0x060A64D4 ? 0x0600F00Du : F);
        if (!r.calls.empty() && r.calls.back() == FACE) {
            EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);  // a jump with the frame popped
            EXPECT_EQ(f.calls.back().r[15], GT_STACK_TOP);
            EXPECT_EQ(f.calls.back().r[14], r.pushed ? SAVED_R14 : F);
        } else {
            EXPECT_EQ(next, SH2_SENTINEL_PR);
            EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
            EXPECT_EQ(f.c.r[14], SAVED_R14);
        }
        if (r.entry == 0x060A6766) {
            EXPECT_EQ(f.c.r[5], 64u);  // the spend's slot
        }
        for (const want &w : r.fields) {
            const uint32_t got = w.width == 1   ? f.get8(F + w.off)
                                 : w.width == 2 ? f.get16(F + w.off)
                                                : f.get32(F + w.off);
            EXPECT_EQ(got, w.value) << "+" << w.off;
        }
    }
}

// ---- The retiring handler

constexpr uint32_t RETIRE = 0x060A6796, OBJ = GT_SCRATCH + 0x800, LINES = 0x06070E92, SPARK = 0x0607959A,
                   LINE = 0x060E235C, REQ = 0x060E2324;

void retire_rig(guest_fixture &f, uint8_t frame, int16_t timer) {
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, OBJ);
    f.stub(k0::F_060082B4, spend);
    for (uint32_t a :
         {LINES, SPARK, 0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u, 0x06070904u})
        f.stub(a, spend);
    f.put32(F + 124, 0x00640000);
    f.put32(F + 128, 0x00A00000);
    f.put32(F + 132, 0x00140000);
    f.put16(F + 164, 0x100);
    f.put16(F + 166, 16);
    f.put16(F + 168, 32);
    f.put16(F + 174, 7);
    f.put8(F + 259, 4);
    f.put16(F + 2, 1);
    f.put8(F + 87, frame);
    f.put16(F + 84, (uint16_t)timer);
    f.c.r[4] = F;
}

// Which frames do what: the end flag only sets the task state; frame 1 tick 0 spawns (with sound 24),
// other ticks and frames do nothing.
TEST(TvsFighterBRetire, Frames) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        uint32_t run;
        bool retired, spawned;
    } rows[] = {
        {"ended on frame 0", 0, 1, 0, OBJ, true, false}, {"ended on frame 1", 1, 1, 0, OBJ, true, false},
        {"frame 1 tick 0", 1, 0, 0, OBJ, false, true},   {"frame 1 tick 3", 1, 0, 3, OBJ, false, false},
        {"frame 1, no room", 1, 0, 0, 0, false, false},  {"frame 2", 2, 0, 0, OBJ, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        retire_rig(f, r.frame, r.timer);
        f.stub_ret(k0::F_06009478, r.run);
        f.random_script({});
        f.put8(F + 88, r.end);
        f.run(RETIRE);
        EXPECT_EQ(f.draws(), 0);
        EXPECT_EQ(f.get16(F + 2), r.retired ? 2u : 1u);
        const std::vector<uint32_t> v = addrs(f);
        EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_060082B4), r.spawned ? 1 : 0);
        EXPECT_EQ(std::count(v.begin(), v.end(), 0x06070904u), r.spawned ? 1 : 0);
    }
}

// The spawned object: kind 1, action 12, mode 44, word +160 0x1840, +261 254 whatever the fighter's, long
// +156 = scale x 32 / 256 toward zero; sound 24 by a jump with the frame popped.
TEST(TvsFighterBRetire, SpawnedObject) {
    for (int16_t scale : {-8, 7, 0x100}) {
        SCOPED_TRACE(scale);
        guest_fixture f(&tvs_module);
        retire_rig(f, 1, 0);
        f.put16(F + 164, (uint16_t)scale);
        f.put8(F + 187, 1);
        f.put16(F + 160, 0x7777);
        f.put8(F + 261, 9);
        f.run(RETIRE);
        const call_rec &last = f.calls.back();
        EXPECT_EQ(last.addr, k0::F_060082B4);
        EXPECT_EQ(last.r[4], 24u);
        EXPECT_EQ(last.pr, SH2_SENTINEL_PR);
        EXPECT_EQ(last.r[15], GT_STACK_TOP);
        for (const call_rec &c : f.calls) {
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[7], 0x0607CABAu);
            }
        }
        EXPECT_EQ(f.get8(OBJ + 186), 1u);
        EXPECT_EQ(f.get8(OBJ + 86), 12u);
        EXPECT_EQ(f.get8(OBJ + 263), 44u);
        EXPECT_EQ(f.get16(OBJ + 160), 0x1840u);
        EXPECT_EQ(f.get32(OBJ + 124), 0x00640000u);
        EXPECT_EQ(f.get32(OBJ + 128), 0x00A00000u);
        EXPECT_EQ(f.get32(OBJ + 132), 0x00140000u);
        for (uint32_t o : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(f.get32(OBJ + o), 0u) << o;
        EXPECT_EQ(f.get32(OBJ + 156), (uint32_t)((int32_t)scale * 32 / 256));
        EXPECT_EQ(f.get16(OBJ + 182), 64u);
        EXPECT_EQ(f.get8(OBJ + 187), 1u);
        EXPECT_EQ(f.get16(OBJ + 174), 8u);
        EXPECT_EQ(f.get16(OBJ + 164), (uint16_t)scale);
        EXPECT_EQ(f.get8(OBJ + 259), 4u);
        EXPECT_EQ(f.get8(OBJ + 261), 254u);
        EXPECT_EQ(f.get32(OBJ + 8), F);
    }
}

// Frame 0: two 1-in-16 sparkle lines between the points above and below the fighter, then a 1-in-8
// spark whose x offset mirrors with the facing: dx = -32 and +166 = 16 give x -/+ 0x20000.
TEST(TvsFighterBRetire, FrameZeroLinesAndSpark) {
    struct row {
        const char *name;
        std::vector<uint32_t> draws;
        uint8_t facing;
        int lines;
        bool spark;
        uint32_t x;
    } rows[] = {
        {"no line, no spark", {1, 1, 1}, 0, 0, false, 0},
        {"both lines", {16, 5, 32, 0, 1}, 0, 2, false, 0},
        // spark: the 1-in-8 draw, dx from 0 (0 - 32), dy 0, then the action choice.
        {"spark facing 0", {1, 1, 8, 0, 24, 1}, 0, 0, true, 0x00640000u - 0x20000u},
        {"spark facing 1", {1, 1, 8, 0, 24, 0}, 1, 0, true, 0x00640000u + 0x20000u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        retire_rig(f, 0, 0);
        f.put8(F + 187, r.facing);
        std::vector<uint32_t> lines_kind;
        f.stub(LINES, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], LINE);
            lines_kind.push_back(f.get16(LINE + 24));
        });
        if (r.draws.size() == 3) f.random_script({1, 1, 1});
        if (r.draws.size() == 5) f.random_script({16, 5, 32, 0, 1});
        if (r.draws.size() == 6 && r.facing == 0) f.random_script({1, 1, 8, 0, 24, 1});
        if (r.draws.size() == 6 && r.facing == 1) f.random_script({1, 1, 8, 0, 24, 0});
        f.run(RETIRE);
        EXPECT_EQ(f.draws(), (int)r.draws.size());
        EXPECT_EQ((int)lines_kind.size(), r.lines);
        if (r.lines == 2) {
            EXPECT_EQ(lines_kind, (std::vector<uint32_t>{97 + 5, 97 + 0}));
            EXPECT_EQ(f.get32(LINE + 4), 0x00A00000u - 32u * 0x2000u);
            EXPECT_EQ(f.get32(LINE + 16), 0x00A00000u + 32u * 0x2000u);
            EXPECT_EQ(f.get16(LINE + 26), 4u);
        }
        const std::vector<uint32_t> v = addrs(f);
        EXPECT_EQ(std::count(v.begin(), v.end(), SPARK), r.spark ? 1 : 0);
        if (r.spark) {
            EXPECT_EQ(f.get32(REQ + 4), r.x);
            EXPECT_EQ(f.get32(REQ + 8), 0x00A00000u);
            EXPECT_EQ(f.get8(REQ + 52), r.facing == 0 ? 9u : 4u);
            EXPECT_EQ(f.get16(REQ + 50), 0x1850u);
            EXPECT_EQ(f.get8(REQ + 55), r.facing);
            EXPECT_EQ(f.get16(REQ + 46), 8u);
            EXPECT_EQ(std::count(v.begin(), v.end(), k0::F_060082B4), 1);
        }
        EXPECT_EQ(f.get16(F + 2), 1u);
    }
}

// The retiring handler's listed points, in its frame (R14 to R10, PR, MACL and the offset word) with
// R10 = 0, R11 the absolute value and R12 the random routine: each runs its step from there on (the line
// request's entries from the request's first store, the spark's height from its x store), then the rest
// of the frame: what each calls and the fields it writes.
TEST(TvsFighterBRetire, InnerEntries) {
    constexpr uint32_t SOUND = k0::F_060082B4;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        std::vector<uint32_t> draws;
        std::vector<std::pair<int, uint32_t>> regs;
        std::vector<uint32_t> calls;  // besides the kernel's arithmetic
    } rows[] = {
        {"060A67EA: the line request, then the three draws", 0x060A67EA, 0, {1, 1, 1}, {}, {}},
        {"060A67FC: the same", 0x060A67FC, 0, {1, 1, 1}, {}, {}},
        {"060A6846: the second line on a hit", 0x060A6846, 0, {0, 5, 1}, {{13, LINE}}, {LINES}},
        {"060A6888: the offset from R0 with R4 = 63",
         0x060A6888,
         0,
         {24, 1},
         {{13, LINE}, {4, 63}, {0, 0x45}},
         {SPARK}},
        {"060A68D2: the spark from its x store",
         0x060A68D2,
         0,
         {1},
         {{13, REQ}, {3, 0x00123456}, {4, 3}},
         {SPARK}},
        {"060A694A: the frame-1 test",
         0x060A694A,
         1,
         {},
         {},
         {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288, 0x06070904, SOUND}},
        {"060A6958: the child",
         0x060A6958,
         1,
         {},
         {},
         {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288, 0x06070904, SOUND}},
        {"060A6986: the child's last resets",
         0x060A6986,
         1,
         {},
         {{13, OBJ}},
         {0x0606E22C, 0x0606E288, 0x06070904, SOUND}},
        {"060A69D2: the child's +156 on", 0x060A69D2, 1, {}, {{13, OBJ}}, {0x06070904, SOUND}},
        {"060A6A1E: the child's +261 on", 0x060A6A1E, 1, {}, {{13, OBJ}}, {0x06070904, SOUND}},
        {"060A6A2A: the jump to sound 24", 0x060A6A2A, 1, {}, {{13, OBJ}}, {SOUND}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        retire_rig(f, r.frame, 0);
        f.stub(k0::F_06012336, [&f, d = r.draws, n = size_t(0)](sh2_ctx &c) mutable {
            c.r[0] = n < d.size() ? d[n++] : 0xDEAD;
        });
        for (uint32_t k = 14; k >= 10; --k) f.push_arg(0x0E0E0E00u + k);
        f.push_arg(SH2_SENTINEL_PR);
        f.push_arg(0x4D4D);
        f.push_arg(0);
        f.c.r[14] = F;
        f.c.r[10] = 0;
        f.c.r[11] = k0::F_0601BBBC;
        f.c.r[12] = k0::F_06012336;
        for (auto [n, v] : r.regs) f.c.r[n] = v;
        f.run_raw(r.entry);
        std::vector<uint32_t> calls;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC && c.addr != k0::F_0601B86C && c.addr != k0::F_06012336 &&
                c.addr != k0::F_060094F4 && c.addr != k0::F_06009478)
                calls.push_back(c.addr);
        EXPECT_EQ(calls, r.calls);
        if (r.frame == 1) {
            const call_rec &last = f.calls.back();
            EXPECT_EQ(last.addr, SOUND);
            EXPECT_EQ(last.r[4], 24u);
            EXPECT_EQ(last.r[15], GT_STACK_TOP);
            if (r.entry != 0x060A6A2A) {
                EXPECT_EQ(f.get8(OBJ + 261), 254u);
            }
        } else {
            EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
            EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
        }
        if (r.entry == 0x060A67EA || r.entry == 0x060A67FC) {
            EXPECT_EQ(f.get32(LINE + 4), 0x00A00000u - 32u * 0x2000u);
            EXPECT_EQ(f.get32(LINE + 20), 0x00140000u);
            EXPECT_EQ(f.get16(LINE + 26), 4u);
        }
        if (r.entry == 0x060A6846) {
            EXPECT_EQ(f.get16(LINE + 24), 102u);
        }
        if (r.entry == 0x060A6888) {
            EXPECT_EQ(f.get32(REQ + 4), 0x00640000u - (uint32_t)(16 * (5 - 32) * -1) * 256u);
        }
        if (r.entry == 0x060A68D2) {
            EXPECT_EQ(f.get32(REQ + 4), 0x00123456u);
            EXPECT_EQ(f.get32(REQ + 8), 0x00A00000u - 32u * 3u * 256u);
            EXPECT_EQ(f.get8(REQ + 52), 9u);
        }
        if (r.entry == 0x060A69D2) {
            EXPECT_EQ(f.get32(OBJ + 156), 0x100u * 32 / 256);
            EXPECT_EQ(f.get16(OBJ + 182), 64u);
        }
    }
}

// 060A62BC, where the test for 55 sends a type 55: type 55's record and the scale from R5 whatever the
// type byte, then the test for 57 as from the head.
TEST(TvsFighterBStarters, SetUpFromTheType55Stores) {
    const struct {
        uint8_t kind;
        uint32_t params;
    } rows[] = {{55, 0x060D8C38}, {56, 0x060D8C38}, {57, 0x060D8C78}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.kind);
        guest_fixture f(&tvs_module);
        f.put8(F + 186, r.kind);
        f.c.r[4] = F;
        f.c.r[5] = 0x1234;
        f.run(0x060A62BC);
        EXPECT_EQ(f.get32(F + 208), r.params);
        EXPECT_EQ(f.get16(F + 164), 0x1234u);
    }
}

// The entry in 170/33's call of the action reset is listed as that call's slot doing R14 = R4, but there
// the call is the second one and its slot loads R4: no row.
TEST(TvsFighterBStarters, InterpretedBetweenPoints) {
    expect_interpreted({0x060A64EA});
}

}  // namespace
