// Fighter kind 060AFD50 at TVS.BIN's addresses: the set-up and the 23 action starters: which routines
// run, from which call site, what is written, and the gauge-paid starters refused or paid.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

// Runs the routines of fighter kind 060AFD50 one entry at a time with their helpers stubbed, then
// compares the calls made and the fighter record at F with expected values. The fixture puts F in
// R4 and answers the helper calls; a test seeds the record, runs an entry, then reads back
// registers, memory and the recorded calls. The starters share one loop, and a table row holds
// what one entry must leave behind. Stubs must be in place before the run, because the payment's
// answer and the spoilt R4 both come from them.
constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t RESET = 0x0606DAC0, SPEEDS = 0x0606DAE2, KEEP = 0x0606DAFE, FACE = 0x0606DB3E,
                   PAY = 0x0606E8F8;
// Seeded into fields before a run: a field that still reads this value afterwards was left alone
// by the starter.
constexpr uint32_t OLD = 0x11111111;  // a speed or acceleration left from before

// A call is identified by its target and by the PR it was given, so the same routine called from
// another site compares as different.
struct hit {
    uint32_t addr, pr;
    bool operator==(const hit &) const = default;
};

// pay_r0 is what the payment routine answers. The default 0 means paid, which lets the gauge-paid
// starters run on to their writes.
struct kind_fixture {
    guest_fixture f{&tvs_module};
    explicit kind_fixture(uint32_t pay_r0 = 0) {
        for (uint32_t a : {RESET, SPEEDS, KEEP, FACE})
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                // The starter has to keep F somewhere else across the call and load R4 again: the
                // next stub checks R4 against F and would fail on this value.
                c.r[4] = 0x0BAD0004;  // a callee may leave R4 changed
            });
        f.stub(PAY, [pay_r0](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], F);
            c.r[0] = pay_r0;
        });
        f.c.r[4] = F;
    }
    // Keeps the calls in the order they were made, so one vector comparison checks count, order,
    // targets and return points together.
    std::vector<hit> hits() const {
        std::vector<hit> v;
        for (const call_rec &r : f.calls) v.push_back({r.addr, r.pr});
        return v;
    }
};

TEST(TvsKindAfd50, SetUpWritesRecordAndScale) {
    guest_fixture f(&tvs_module);
    f.c.r[4] = F;
    f.run(0x060AFD50);
    EXPECT_EQ(f.get32(F + 208), 0x060D86F8u);
    EXPECT_EQ(f.get16(F + 164), 0x0100u);
    // R0 ends as the offset of the word field (164), while R2 and R3 still hold the two values
    // that were stored.
    EXPECT_EQ(f.c.r[0], 164u);
    EXPECT_EQ(f.c.r[2], 0x0100u);
    EXPECT_EQ(f.c.r[3], 0x060D86F8u);
}

// Every starter: its calls with their return points, action, mode, +272, and its own fields (x speed,
// +148, +152, +156, +212). The speed clear is stubbed, so a field the starter does not write keeps OLD.
TEST(TvsKindAfd50, Starters) {
    // The PR that the run itself starts with. A row that expects it for FACE expects a tail jump:
    // the starter has already restored its caller's PR, so FACE returns straight to that caller.
    constexpr uint32_t S = SH2_SENTINEL_PR;
    // Reading the first row: 060AFD5E calls RESET, then SPEEDS, and leaves action 23, mode 19,
    // +272 = 0, an x speed of 0x50000 (5.0 in 16.16) and +212 cleared, with +148, +152 and +156
    // untouched. The two rows for action 228 differ in their mode, 33 or 34.
    struct {
        uint32_t entry;
        std::vector<hit> hits;
        uint8_t action, mode, stance;
        // Signed 16.16 values are written as unsigned words: 0xFFFC0000 is -4.0 and 0xFFFFC000 is
        // -0.25.
        uint32_t vx, a148, a152, a156, carry;
    } rows[] = {
        {0x060AFD5E, {{RESET, 0x060AFD68}, {SPEEDS, 0x060AFD6E}}, 23, 19, 0, 0x50000, OLD, OLD, OLD, 0},
        {0x060AFD90,
         {{RESET, 0x060AFD9A}, {SPEEDS, 0x060AFDA0}},
         24,
         21,
         0,
         0xFFFC0000,
         OLD,
         0x4000,
         OLD,
         OLD},
        {0x060AFDCA,
         {{KEEP, 0x060AFDD4}, {RESET, 0x060AFDDA}, {SPEEDS, 0x060AFDE0}, {FACE, S}},
         161,
         21,
         0,
         0x28000,
         OLD,
         0x1400,
         OLD,
         OLD},
        {0x060AFE12,
         {{KEEP, 0x060AFE1C}, {RESET, 0x060AFE22}, {SPEEDS, 0x060AFE28}, {FACE, S}},
         169,
         20,
         1,
         0x40000,
         OLD,
         OLD,
         OLD,
         OLD},
        {0x060AFE4A, {{RESET, 0x060AFE54}, {SPEEDS, 0x060AFE5A}}, 184, 2, 0, OLD, OLD, OLD, OLD, 0},
        {0x060AFEC0,
         {{KEEP, 0x060AFECA}, {RESET, 0x060AFED0}, {SPEEDS, 0x060AFED6}, {FACE, S}},
         216,
         2,
         0,
         OLD,
         OLD,
         OLD,
         OLD,
         OLD},
        {0x060AFEF2,
         {{KEEP, 0x060AFEFC}, {RESET, 0x060AFF02}, {SPEEDS, 0x060AFF08}, {FACE, S}},
         217,
         26,
         0,
         OLD,
         OLD,
         OLD,
         OLD,
         OLD},
        {0x060AFF24,
         {{KEEP, 0x060AFF2E}, {RESET, 0x060AFF34}, {SPEEDS, 0x060AFF3A}},
         218,
         27,
         0,
         OLD,
         OLD,
         OLD,
         OLD,
         OLD},
        {0x060AFF52,
         {{KEEP, 0x060AFF5C}, {RESET, 0x060AFF62}, {SPEEDS, 0x060AFF68}},
         226,
         28,
         0,
         0x50000,
         0xFFFFC000,
         0x4000,
         OLD,
         OLD},
        {0x060AFF98,
         {{KEEP, 0x060AFFA2}, {RESET, 0x060AFFA8}, {SPEEDS, 0x060AFFAE}},
         227,
         28,
         0,
         0x80000,
         0xFFFFC000,
         0x3800,
         OLD,
         OLD},
        {0x060B0014, {{RESET, 0x060B001E}, {SPEEDS, 0x060B0024}}, 220, 29, 0, 0x30000, OLD, OLD, OLD, 0},
        {0x060B004C, {{RESET, 0x060B0056}, {SPEEDS, 0x060B005C}}, 222, 29, 0, 0x60000, 1, 0x00420000, OLD, 0},
        {0x060B0090, {{RESET, 0x060B009A}}, 224, 5, 0, OLD, OLD, OLD, OLD, OLD},
        {0x060B00B2, {{RESET, 0x060B00BC}}, 225, 5, 0, OLD, OLD, OLD, OLD, OLD},
        {0x060B00D4, {{RESET, 0x060B00E6}, {SPEEDS, 0x060B00EC}}, 234, 30, 0, 0x28000, OLD, OLD, OLD, 0},
        {0x060B010A, {{RESET, 0x060B011C}, {SPEEDS, 0x060B0122}}, 234, 30, 0, 0x48000, OLD, OLD, OLD, 0},
        {0x060B0168, {{RESET, 0x060B017A}, {SPEEDS, 0x060B0180}}, 237, 31, 0, 0x10000, OLD, 0x4000, OLD, 0},
        {0x060B01AA,
         {{PAY, 0x060B01B6}, {RESET, 0x060B01C2}, {SPEEDS, 0x060B01C8}},
         232,
         32,
         0,
         OLD,
         OLD,
         OLD,
         0x800000,
         0},
        {0x060B01EA,
         {{PAY, 0x060B01F6}, {RESET, 0x060B0202}, {SPEEDS, 0x060B0208}},
         228,
         33,
         0,
         OLD,
         OLD,
         OLD,
         OLD,
         0},
        {0x060B0224,
         {{PAY, 0x060B0230}, {RESET, 0x060B023C}, {SPEEDS, 0x060B0242}},
         228,
         34,
         0,
         OLD,
         OLD,
         OLD,
         OLD,
         0},
        {0x060B025E,
         {{PAY, 0x060B026A}, {RESET, 0x060B0276}, {SPEEDS, 0x060B027C}},
         229,
         35,
         0,
         OLD,
         OLD,
         OLD,
         OLD,
         0},
        {0x060B02C4,
         {{PAY, 0x060B02D0}, {RESET, 0x060B02DC}, {SPEEDS, 0x060B02E2}},
         230,
         36,
         0,
         OLD,
         OLD,
         OLD,
         OLD,
         0},
        {0x060B02FE, {{RESET, 0x060B0308}, {SPEEDS, 0x060B030E}}, 54, 38, 0, OLD, OLD, OLD, OLD, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        kind_fixture s;
        // 9 matches no expected stance, so a starter that failed to write +272 would be caught.
        s.f.put8(F + 272, 9);
        s.f.put8(F + 278, 9);
        s.f.put32(F + 120, 0x00500000);  // ground
        // Smaller numbers are higher up, so 0x42 against the ground's 0x50 puts the fighter 14.0
        // above it. The row for 060B004C expects this same 0x00420000 in +152.
        s.f.put32(F + 128, 0x00420000);  // height
        for (uint32_t o : {136u, 148u, 152u, 156u, 212u}) s.f.put32(F + o, OLD);
        s.f.run(r.entry);
        // Covers order as well: KEEP comes before RESET, and the payment comes before both RESET
        // and SPEEDS.
        EXPECT_EQ(s.hits(), r.hits);
        EXPECT_EQ(s.f.get8(F + 86), r.action);
        EXPECT_EQ(s.f.get8(F + 263), r.mode);
        EXPECT_EQ(s.f.get8(F + 272), r.stance);
        EXPECT_EQ(s.f.get32(F + 136), r.vx);
        EXPECT_EQ(s.f.get32(F + 148), r.a148);
        EXPECT_EQ(s.f.get32(F + 152), r.a152);
        EXPECT_EQ(s.f.get32(F + 156), r.a156);
        EXPECT_EQ(s.f.get32(F + 212), r.carry);
        // 060AFDCA is the one entry expected to clear +278; the others must leave the seeded 9.
        EXPECT_EQ(s.f.get8(F + 278), r.entry == 0x060AFDCA ? 0u : 9u);
        // 060AFE4A is expected to put the fighter on the ground by making +128 equal to +120.
        EXPECT_EQ(s.f.get32(F + 128), r.entry == 0x060AFE4A ? 0x00500000u : 0x00420000u);
        // The y speed at +140. Negative values point upward: 060AFD90 gets 0xFFFD0000, which is
        // -3.0, while 060B0014 and 060B004C get +6.0.
        EXPECT_EQ(s.f.get32(F + 140), r.entry == 0x060AFD90   ? 0xFFFD0000u
                                      : r.entry == 0x060AFDCA ? 0xFFFE0000u
                                      : r.entry == 0x060AFF52 ? 0xFFFB0000u
                                      : r.entry == 0x060AFF98 ? 0xFFF80000u
                                      : r.entry == 0x060B0014 ? 0x00060000u
                                      : r.entry == 0x060B004C ? 0x00060000u
                                      : r.entry == 0x060B0168 ? 0xFFFA0000u
                                                              : 0u);
    }
}

// A refused payment (low byte of R0 not 0) pops the frame and returns R0 with nothing written; the
// costs reach the payment in R5.
TEST(TvsKindAfd50, PaidStartersRefusedOrCharged) {
    // The cost depends on the entry and not on the action: 060B01EA and 060B0224 both start action
    // 228, for 96 and 32.
    struct {
        uint32_t entry, cost;
    } rows[] = {{0x060B01AA, 256}, {0x060B01EA, 96}, {0x060B0224, 32}, {0x060B025E, 64}, {0x060B02C4, 192}};
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        kind_fixture s(0x0101);
        uint32_t cost = 0;
        // Takes the place of the fixture's payment stub so that R5 can be captured too.
        s.f.stub(PAY, [&](sh2_ctx &c) {
            cost = c.r[5];
            c.r[0] = 0x0101;
        });
        s.f.put8(F + 86, 16);
        s.f.put8(F + 263, 1);
        s.f.put32(F + 212, OLD);
        // R14 must come back unchanged, which shows that the early exit also restores the saved
        // registers.
        s.f.c.r[14] = 0x0E0E0E0E;
        s.f.run(r.entry);
        EXPECT_EQ(cost, r.cost);
        // The payment is the one call made, so a refusal must leave before RESET and SPEEDS.
        EXPECT_EQ(s.f.calls.size(), 1u);
        // The payment answered 0x0101 but 1 comes back: just the low byte is kept, extended with
        // zeros.
        EXPECT_EQ(s.f.c.r[0], 1u);
        EXPECT_EQ(s.f.c.r[14], 0x0E0E0E0Eu);
        // Action 16, mode 1 and the +212 value seeded above must survive the refusal.
        EXPECT_EQ(s.f.get8(F + 86), 16u);
        EXPECT_EQ(s.f.get8(F + 263), 1u);
        EXPECT_EQ(s.f.get32(F + 212), OLD);
    }
}

}  // namespace
