// Fighter kind 060CCBBC's six move starters and five scale pulses at TVS.BIN's addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t KEEP = 0x0606DAFE, RESET = 0x0606DAC0, CLEAR = 0x0606DAE2, FACE = 0x0606DB3E,
                   SINE = 0x06009764;

std::vector<uint32_t> called(const guest_fixture &f, const std::vector<uint32_t> &of) {
    std::vector<uint32_t> out;
    for (const call_rec &c : f.calls)
        for (uint32_t a : of)
            if (c.addr == a) out.push_back(a);
    return out;
}

// The starters: the calls before (with their return points), action, mode and posture 0, the speeds,
// the kept momentum and the countdown, the end.
TEST(TvsKindCcbbcPulses, Starters) {
    constexpr uint32_t NONE = 0xA5A5A5A5u;
    struct {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        std::vector<uint32_t> rets;  // from the entry
        uint8_t action, mode;
        uint32_t countdown;  // NONE: +212 and +180 kept
        uint32_t r0;         // 0: ends at the facing
    } rows[] = {
        {"23/19, the reset only", 0x060CB4FE, {RESET}, {0x0A}, 23, 19, NONE, 140},
        {"160/26 with the momentum",
         0x060CB52A,
         {KEEP, RESET, CLEAR, FACE},
         {0x0A, 0x0E, 0x16},
         160,
         26,
         NONE,
         0},
        {"161/27 with the momentum",
         0x060CB55C,
         {KEEP, RESET, CLEAR, FACE},
         {0x0A, 0x0E, 0x16},
         161,
         27,
         NONE,
         0},
        {"216/28, countdown 64", 0x060CB58E, {RESET, CLEAR}, {0x0A, 0x12}, 216, 28, 64, 180},
        {"216/28, countdown 192", 0x060CB5C0, {RESET, CLEAR}, {0x0A, 0x12}, 216, 28, 192, 180},
        {"220/29, countdown 192", 0x060CB5F2, {RESET, CLEAR}, {0x0A, 0x12}, 220, 29, 192, 180},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {KEEP, RESET, CLEAR, FACE}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(F + o, 0x1000 + o);
        f.put32(F + 212, 0x1234);
        f.put16(F + 180, 0x4321);
        f.put8(F + 272, 9);
        f.c.r[4] = F;
        f.run(r.entry);
        EXPECT_EQ(called(f, {KEEP, RESET, CLEAR, FACE}), r.calls);
        for (size_t i = 0; i < r.rets.size(); ++i) EXPECT_EQ(f.calls[i].pr, r.entry + r.rets[i]) << i;
        EXPECT_EQ(f.get8(F + 86), r.action);
        EXPECT_EQ(f.get8(F + 263), r.mode);
        EXPECT_EQ(f.get8(F + 272), 0u);
        if (r.action == 23) {
            EXPECT_EQ(f.get32(F + 136), 0x40000u);
            EXPECT_EQ(f.get32(F + 140), 0u);
            for (uint32_t o = 144; o <= 156; o += 4) EXPECT_EQ(f.get32(F + o), 0x1000 + o) << o;
        } else {
            for (uint32_t o = 136; o <= 156; o += 4) EXPECT_EQ(f.get32(F + o), 0x1000 + o) << o;
        }
        EXPECT_EQ(f.get32(F + 212), r.countdown == NONE ? 0x1234u : 0u);
        EXPECT_EQ(f.get16(F + 180), r.countdown == NONE ? 0x4321u : r.countdown);
        if (r.r0) {
            EXPECT_EQ(f.c.r[0], r.r0);
        }
    }
}

// A synthetic sine: distinct signed values over the turn, negative below 492.
int32_t sine(uint32_t a) {
    return (int16_t)(a * 61 - 30000);
}

// The pulses: +170 = base + sine(a + phase) / d and +172 = base + sine(a + phase') / d (truncated toward
// zero), a = word +158 with the phase masked to 10 bits; then the step added to the whole long +156.
TEST(TvsKindCcbbcPulses, ScalePulses) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        uint32_t long156;
        uint32_t off1, off2, base1, base2, div, step;
        uint32_t ret1, ret2;  // the sine calls' return points from the entry
    } rows[] = {
        {"action 25", 0x060CB64C, 0, 0x00000010, 0, 0x200, 0x100, 0x100, 128, 0x40, 0x16, 0x42},
        {"action 25, the carry into the high half", 0x060CB64C, 0, 0x0001FFF0, 0, 0x200, 0x100, 0x100, 128,
         0x40, 0x16, 0x42},
        {"action 26", 0x060CB6BC, 0, 0x000003F0, 0, 0x200, 0x100, 0x100, 128, 0x20, 0x16, 0x42},
        {"action 112 on frame 0", 0x060CB740, 0, 0x00000123, 0, 0x200, 0x100, 0x100, 128, 0x40, 0x24, 0x52},
        {"action 112 on frame 1", 0x060CB740, 1, 0x00000123, 0, 0x200, 0x100, 0x100, 1024, 0x40, 0x82, 0xB0},
        {"action 112 on frame 255", 0x060CB740, 255, 0x0000FF00, 0, 0x200, 0x100, 0x100, 1024, 0x40, 0x82,
         0xB0},
        {"action 101", 0x060CB83C, 0, 0x00000077, 0, 0x200, 0x180, 0x80, 2048, 0x10, 0x16, 0x54},
        {"action 101, negative angle word", 0x060CB83C, 0, 0x0000FE01, 0, 0x200, 0x180, 0x80, 2048, 0x10,
         0x16, 0x54},
        {"action 107", 0x060CB8C0, 0, 0x00000350, 0x100, 0x300, 0x100, 0x100, 128, 8, 0x1E, 0x4A},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        f.stub(SINE, [](sh2_ctx &c) {
            EXPECT_LT(c.r[4], 1024u);
            c.r[0] = (uint32_t)sine(c.r[4]);
        });
        f.put32(F + 156, r.long156);
        f.put8(F + 87, r.frame);
        f.c.r[4] = F;
        f.run(r.entry);
        const uint32_t a = r.long156 & 0xFFFF;
        const uint32_t a1 = (a + r.off1) & 0x3FF, a2 = (a + r.off2) & 0x3FF;
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[0].r[4], a1);
        EXPECT_EQ(f.calls[1].r[4], a2);
        EXPECT_EQ(f.calls[0].pr, r.entry + r.ret1);
        EXPECT_EQ(f.calls[1].pr, r.entry + r.ret2);
        EXPECT_EQ(f.get16(F + 170), (uint16_t)(r.base1 + sine(a1) / (int32_t)r.div));
        EXPECT_EQ(f.get16(F + 172), (uint16_t)(r.base2 + sine(a2) / (int32_t)r.div));
        EXPECT_EQ(f.get32(F + 156), r.long156 + r.step);
    }
}

// Two calls of the action-25 pulse advance the angle by 0x80; sixteen make one full turn.
TEST(TvsKindCcbbcPulses, Turn) {
    guest_fixture f(&tvs_module);
    f.stub(SINE, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine(c.r[4]); });
    f.put32(F + 156, 0x0000FFC0);
    for (int i = 0; i < 16; ++i) {
        f.c.r[4] = F;
        f.run(0x060CB64C);
        if (i == 1) {
            EXPECT_EQ(f.get16(F + 158), 0x0040u);
        }
    }
    EXPECT_EQ(f.get32(F + 156), 0x0000FFC0u + 0x400u);
    EXPECT_EQ(f.get16(F + 158) & 0x3FFu, 0xFFC0u & 0x3FFu);  // back at the first angle
}

}  // namespace
