// Fighter kind D8DF8's action runner and first per-frame routine at TVS.BIN's addresses: the aura's
// timing, its three draws through the absolute value and its request fields, the motion-mode table read
// from memory, the re-run of the input step, and the per-frame words, action 192 and the reaction split.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t RUNNER = 0x0609864E, FIRST = 0x060988FC;
constexpr uint32_t EFFECT = 0x060E2324, SPAWN = 0x060794CC, COMMON = 0x0606A90C, INPUT = 0x060985E4;
constexpr uint32_t TABLE = 0x060987A4;
constexpr uint32_t X0 = 0x01000000, Y0 = 0x00800000, Z0 = 0x00300000;
// The handler of each mode 17-42 (the common step for 19-26) and the table value that selects it.
const uint32_t HANDLER[26] = {0x06095142, 0x06095724, COMMON,     COMMON,     COMMON,     COMMON,
                              COMMON,     COMMON,     COMMON,     COMMON,     0x06095788, 0x0609597C,
                              0x06095C14, 0x06095F20, 0x06096258, 0x060965CC, 0x060966DE, 0x060968AC,
                              0x06096AFC, 0x06096EB0, 0x060970F0, 0x06097376, 0x060973B6, 0x06097668,
                              0x060977EC, 0x06097D08};
const int16_t VALUE[26] = {106, 116, 284, 284, 284, 284, 284, 284, 284, 284, 126, 136, 146,
                           156, 166, 176, 186, 196, 206, 216, 226, 236, 246, 256, 266, 276};

struct rig {
    guest_fixture f{&tvs_module};
    rig() {
        tvs_stub_arith(f);
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x00013000u; });  // sine 0x3000 (high half noise)
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x0000D000u; });  // cosine -0x3000 as s16
        f.stub(SPAWN, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], EFFECT); });
        f.stub(INPUT, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        for (uint32_t i = 0; i < 26; ++i) {
            f.put16(TABLE + 2 * i, (uint16_t)VALUE[i]);
            if (HANDLER[i] != COMMON) f.stub(HANDLER[i], [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        }
        f.stub(COMMON, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put32(F + 124, X0);
        f.put32(F + 128, Y0);
        f.put32(F + 132, Z0);
        f.put16(F + 164, 0x0100);
        f.put8(F + 187, 1);
        f.put16(F + 242, 0xFFFF);  // no aura unless a row says so
        f.put8(F + 263, 16);
        f.c.r[4] = F;
    }
    std::vector<call_rec> calls_to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &c : f.calls)
            if (c.addr == a) v.push_back(c);
        return v;
    }
};

// The aura: only with +242 >= 0 and +236 a multiple of 8 (negative multiples too); angle, radius and
// divisor drawn in that order, each through the absolute value; a zero divisor puts it at offset 0.
TEST(TvsKindD8df8Runner, Aura) {
    struct {
        const char *name;
        int16_t points, ticks;
        uint32_t divisor_draw;
        bool aura;
        uint32_t dx, dz;  // expected offsets (x added, z subtracted)
    } rows[] = {
        {"ticks 16", 0, 16, 0x87, true, 0x50000, 0xFFFB0000},
        {"ticks -8", 5, -8, 0x87, true, 0x50000, 0xFFFB0000},
        {"a zero divisor", 0, 0, 0x40, true, 0, 0},
        {"ticks 12", 0, 12, 0x87, false, 0, 0},
        {"points -1", -1, 8, 0x87, false, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.random_script({0xFFFF1234, 0x45, r.divisor_draw});
        g.f.put16(F + 242, (uint16_t)r.points);
        g.f.put16(F + 236, (uint16_t)r.ticks);
        for (uint32_t o : {0u, 44u, 48u}) g.f.put16(EFFECT + o, 0x7E7E);
        g.f.run(RUNNER);
        ASSERT_EQ(g.calls_to(SPAWN).size(), r.aura ? 1u : 0u);
        EXPECT_EQ(g.calls_to(COMMON).size(), 1u);
        if (!r.aura) {
            g.f.expect_ram_only({});
            continue;
        }
        const auto abs = g.calls_to(k0::F_0601BBBC);
        ASSERT_EQ(abs.size(), 3u);
        EXPECT_EQ(gt_hex(abs[0].r[4]), gt_hex(0x234));
        EXPECT_EQ(abs[1].r[4], 5u);
        EXPECT_EQ(abs[2].r[4], r.divisor_draw & 63u);
        const auto sine = g.calls_to(k0::F_06009764), cosine = g.calls_to(k0::F_06009772);
        ASSERT_EQ(sine.size(), 1u);
        ASSERT_EQ(cosine.size(), 1u);
        EXPECT_EQ(gt_hex(sine[0].r[4]), gt_hex(0x234));
        EXPECT_EQ(gt_hex(cosine[0].r[4]), gt_hex(0x234));
        EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 4)), gt_hex(X0 + r.dx));
        EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 8)), gt_hex(Y0 - (37u * 256u << 8)));
        EXPECT_EQ(gt_hex(g.f.get32(EFFECT + 12)), gt_hex(Z0 - r.dz));
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(g.f.get32(EFFECT + o), o == 32 ? 0x800u : 0u) << o;
        EXPECT_EQ(g.f.get16(EFFECT + 40), 64u);
        EXPECT_EQ(g.f.get16(EFFECT + 42), 32u);
        EXPECT_EQ(g.f.get16(EFFECT + 46), 0u);
        EXPECT_EQ(g.f.get16(EFFECT + 50), 0x1890u);
        EXPECT_EQ(g.f.get8(EFFECT + 52), 17u);
        EXPECT_EQ(g.f.get8(EFFECT + 54), 2u);
        EXPECT_EQ(g.f.get8(EFFECT + 55), 1u);
        for (uint32_t o : {0u, 44u, 48u}) EXPECT_EQ(g.f.get16(EFFECT + o), 0x7E7Eu) << o;
        g.f.expect_ram_only(
            {{EFFECT + 4, EFFECT + 44}, {EFFECT + 46, EFFECT + 48}, {EFFECT + 50, EFFECT + 56}});
    }
}

// The mode dispatch through the table in memory (modes outside 17-42 not reading it), and the re-run of
// the input step on +274 == 1 only.
TEST(TvsKindD8df8Runner, ModesAndRerun) {
    for (uint32_t mode : {0u, 16u, 43u, 255u}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        rig g;
        g.f.put16(TABLE, 0x7777);  // a table read would jump into the blue
        g.f.put8(F + 263, (uint8_t)mode);
        g.f.run(RUNNER);
        EXPECT_EQ(g.calls_to(COMMON).size(), 1u);
        EXPECT_EQ(g.calls_to(INPUT).size(), 0u);
    }
    for (uint32_t i = 0; i < 26; ++i) {
        SCOPED_TRACE("mode " + std::to_string(17 + i));
        rig g;
        g.f.put8(F + 263, (uint8_t)(17 + i));
        g.f.put8(F + 274, i == 0 ? 2 : 1);
        g.f.run(RUNNER);
        ASSERT_EQ(g.calls_to(HANDLER[i]).size(), 1u);
        EXPECT_EQ(gt_hex(g.calls_to(HANDLER[i])[0].pr), gt_hex(0x0609876Eu + (uint32_t)VALUE[i] + 6u));
        if (i == 0) {
            EXPECT_EQ(g.calls_to(INPUT).size(), 0u);
            EXPECT_EQ(g.f.get8(F + 274), 2u);
        } else {
            ASSERT_EQ(g.calls_to(INPUT).size(), 1u);
            EXPECT_EQ(g.f.calls.back().addr, INPUT);
            EXPECT_EQ(g.f.get8(F + 274), 0u);
        }
    }
}

// The first per-frame routine: +252 and +250 = 9999; actions 96-98 with a negative +148 and a new
// 0x0004 start action 192; then reaction 184 the kind's own starter, any other the common dispatch.
TEST(TvsKindD8df8First, WordsAction192AndReaction) {
    constexpr uint32_t A192 = 0x0606C614, OWN184 = 0x06094C06, DISPATCH = 0x0606AA10;
    struct {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"96, all met", 96, 0xFFFFFFFF, 0x0004, 0, {A192, DISPATCH}},
        {"98, all met, then 184", 98, 0x80000000, 0x0005, 184, {A192, OWN184}},
        {"99", 99, 0xFFFFFFFF, 0x0004, 0, {DISPATCH}},
        {"95", 95, 0xFFFFFFFF, 0x0004, 26, {DISPATCH}},
        {"97 with +148 = 0", 97, 0, 0x0004, 0, {DISPATCH}},
        {"97 without 0x0004", 97, 0xFFFFFFFF, 0x0003, 184, {OWN184}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {A192, OWN184, DISPATCH}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 86, r.action);
        f.put32(F + 148, r.ax);
        f.put16(F + 420, r.pressed);
        f.put8(F + 275, r.reaction);
        f.c.r[4] = F;
        f.run(FIRST);
        std::vector<uint32_t> calls;
        for (const call_rec &c : f.calls) calls.push_back(c.addr);
        EXPECT_EQ(calls, r.calls);
        EXPECT_EQ(f.get16(F + 250), 9999u);
        EXPECT_EQ(f.get16(F + 252), 9999u);
        f.expect_ram_only({{F + 250, F + 254}});
    }
}

}  // namespace
