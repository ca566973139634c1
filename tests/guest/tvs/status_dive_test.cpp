// The status tasks of kinds 8, 9 and 10 as TVS.BIN has them (the wider frame with R9 and a local word,
// kind 8's entry after the spark's facing) and kind B's dive (0 in R13, the contact test's entry).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "tvs/kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t T = GT_SCRATCH, OWNER = GT_SCRATCH + 0x400, PARAMS = GT_SCRATCH + 0x800,
                   SPARK = GT_SCRATCH + 0xC00, BOX_LIST = 0x0606F9C8u;
constexpr uint32_t SETUPS[4] = {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu};

// The kernel's arithmetic as the guest's run-time gives it.
void stub_math(guest_fixture &f) {
    tvs_stub_arith(f);
}

// A task in state 1 on an owner in mode 12 that links back to it, body 32.0 x 48.0, with a free run for
// the spark (its speeds marked so that the order of the writes shows).
struct status_fixture {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> frame_at_sound;  // the nine words below the entry R15 at the first call
    uint32_t r15_at_first = 0;
    uint32_t vx_at_second_draw = 0, local_at_second_draw = 0;
    int draws = 0;
    status_fixture(int16_t countdown, int16_t age) {
        stub_math(f);
        f.stub(BOX_LIST);
        f.stub(k0::F_060082B4, [this](sh2_ctx &c) {
            r15_at_first = c.r[15];
            for (int k = 1; k <= 9; ++k) frame_at_sound.push_back(f.get32(GT_STACK_TOP - 4 * k));
        });
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, SPARK);
        for (uint32_t a : SETUPS) f.stub(a);
        f.stub(0x06012336u, [this](sh2_ctx &c) {
            if (++draws == 2) {
                vx_at_second_draw = f.get32(SPARK + 136);
                local_at_second_draw = f.get32(c.r[15]);
            }
            c.r[0] = draws == 1 ? 25u : 7u;
        });
        f.c.r[4] = T;
        f.put16(T + 2, 1);
        f.put32(T + 8, OWNER);
        f.put16(T + 84, (uint16_t)countdown);
        f.put16(T + 180, (uint16_t)age);
        f.put16(T + 164, 0x100);
        f.put16(T + 170, 0x100);
        f.put16(T + 172, 0x100);
        f.put16(T + 174, 0x1234);
        f.put8(T + 187, 1);
        f.put8(T + 261, 0xFC);
        f.put16(OWNER, 3);
        f.put16(OWNER + 2, 1);
        f.put32(OWNER + 196, T);
        f.put32(OWNER + 208, PARAMS);
        f.put8(OWNER + 263, 12);
        f.put32(PARAMS + 24, 32u << 16);
        f.put32(PARAMS + 28, 48u << 16);
        f.put32(SPARK + 136, 0xDEADBEEFu);
    }
};

// Every kind builds R14..R9, PR, MACL and a local word (nine words) and gives them back; the first
// frame's set-up requests the kind's sound.
TEST(TvsStatusTask, WideFrameWithR9AndALocalWord) {
    struct {
        uint32_t entry, sound;
    } rows[] = {{0x0607DD0A, 29}, {0x0607E0AA, 38}, {0x0607E438, 31}};
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        status_fixture s(50, 0);
        s.f.put16(T + 2, 0);
        s.f.c.macl = 0x4D41434Cu;
        s.f.run(r.entry);
        ASSERT_EQ(s.frame_at_sound.size(), 9u);
        EXPECT_EQ(gt_hex(s.r15_at_first), gt_hex(GT_STACK_TOP - 36));
        for (int k = 0; k < 6; ++k) EXPECT_EQ(gt_hex(s.frame_at_sound[k]), gt_hex(GT_CANARY + 14 - k));
        EXPECT_EQ(gt_hex(s.frame_at_sound[6]), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(s.frame_at_sound[7]), gt_hex(0x4D41434Cu));
        EXPECT_EQ(s.f.calls.front().r[4], r.sound);
        EXPECT_EQ(s.f.get16(T + 2), 1u);
    }
}

// A spark frame: the x offset waits in the local word while y is drawn, and the spark's x speed is
// written after; then the kind's y speed, facing and sort offset (kind 8 through its own entry).
TEST(TvsStatusTask, SparkXOffsetHeldInTheLocalWord) {
    // w = 32.0, h = 48.0; x draw 25, y draw 7; kind 8 at a count-down of 24 (a multiple of 12), kind 9
    // at 36 (of 6).
    const uint32_t w = 32u << 16, h = 48u << 16;
    struct {
        uint32_t entry;
        int16_t countdown, age;
        uint32_t x0, vy;
    } rows[] = {
        {0x0607DD0A, 24, 5, 4 * (25 / 3), 0u - 7u},
        {0x0607E0AA, 36, 5, 4 * (25 / 3), 0u - (h / 4 + 7u)},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        status_fixture s(r.countdown, r.age);
        s.f.run(r.entry);
        EXPECT_EQ(s.draws, 2);
        EXPECT_EQ(gt_hex(s.vx_at_second_draw), gt_hex(0xDEADBEEFu));
        EXPECT_EQ(gt_hex(s.local_at_second_draw), gt_hex(r.x0));
        EXPECT_EQ(gt_hex(s.f.get32(SPARK + 136)), gt_hex(r.x0 - w / 2));
        EXPECT_EQ(gt_hex(s.f.get32(SPARK + 140)), gt_hex(r.vy));
        EXPECT_EQ(s.f.get8(SPARK + 187), 1u);
        EXPECT_EQ(s.f.get16(SPARK + 174), 0x1234u);
        EXPECT_EQ(s.f.get16(T + 84), (uint32_t)(r.countdown - 1));
        EXPECT_EQ(s.f.get16(T + 180), (uint32_t)(r.age + 1));
    }
}

// Kind 10 draws the scale first, so the x draw is the second: its x offset (|25 mod w|) is in the
// local word when y is drawn, and no facing or sort offset reaches the spark.
TEST(TvsStatusTask, KindTenSparkAtAgeSixteen) {
    const uint32_t w = 32u << 16, h = 48u << 16;
    status_fixture s(0, 16);
    uint32_t local_at_y = 0, vx_at_y = 0;
    int n = 0;
    s.f.stub(0x06012336u, [&](sh2_ctx &c) {
        ++n;
        if (n == 3) {
            local_at_y = s.f.get32(c.r[15]);
            vx_at_y = s.f.get32(SPARK + 136);
        }
        c.r[0] = n == 1 ? 3u : n == 2 ? 25u : 7u;
    });
    s.f.run(0x0607E438);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(gt_hex(local_at_y), gt_hex(25u));
    EXPECT_EQ(gt_hex(vx_at_y), gt_hex(0xDEADBEEFu));
    EXPECT_EQ(gt_hex(s.f.get32(SPARK + 136)), gt_hex(25u - w / 2));
    EXPECT_EQ(gt_hex(s.f.get32(SPARK + 140)), gt_hex((uint32_t)(-(int32_t)h / 2) - h / 4 + 7u));
    EXPECT_EQ(s.f.get16(SPARK + 164), (0x100u / 8) * (3u | 8u));
    EXPECT_EQ(s.f.get8(SPARK + 187), 0u);
    EXPECT_EQ(s.f.get16(T + 180), 17u);
}

// Kind 8's entry after the spark's facing: the sort offset, the count-down that ends it here (the
// owner gets its colour and side back and loses the link), and the return through the frame.
TEST(TvsStatusTask, KindEightEntryAfterTheFacing) {
    constexpr uint32_t TASK = GT_SCRATCH, OWNER = GT_SCRATCH + 0x400, SPARK = GT_SCRATCH + 0x800;
    for (uint32_t left : {0u, 3u}) {
        SCOPED_TRACE(left);
        guest_fixture f(&tvs_module);
        f.put16(TASK + 174, 0x1234);
        f.put16(TASK + 84, left);
        f.put16(TASK + 180, 7);
        f.put32(OWNER + act::STATUS_OBJ, TASK);
        f.put16(OWNER + act::BASE_COLOUR, 0x55);
        f.put8(OWNER + act::SIDE, 2);
        for (uint32_t w : {14u, 13u, 12u, 11u, 10u, 9u}) f.push_arg(0x0A0A0000u + w);
        f.push_arg(0x06012340u);
        f.push_arg(0x0BADF00Du);
        f.push_arg(0);  // the local word
        f.c.r[14] = TASK;
        f.c.r[13] = OWNER;
        f.c.r[12] = SPARK;
        f.c.r[11] = 0;
        f.c.r[0] = 187;
        EXPECT_EQ(f.run_raw(0x0607E040), 0x06012340u);
        EXPECT_EQ(f.get16(SPARK + 174), 0x1234u);
        EXPECT_EQ(f.get16(TASK + 180), 8u);
        EXPECT_EQ(f.get16(TASK + 84), (left - 1) & 0xFFFFu);
        EXPECT_EQ(f.get32(OWNER + act::STATUS_OBJ), left ? TASK : 0u);
        EXPECT_EQ(f.get16(TASK + 2), left ? 0u : 2u);
        EXPECT_EQ(f.c.macl, 0x0BADF00Du);
        EXPECT_EQ(f.c.r[9], 0x0A0A0009u);
        EXPECT_EQ(f.c.r[14], 0x0A0A000Eu);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
    }
}

// Kind 9 frees its run with a jump of its own once the frame is given back (no exit through R2).
TEST(TvsStatusTask, KindNineFreesAfterRestoringTheFrame) {
    status_fixture s(5, 5);
    s.f.put16(T + 2, 3);
    uint32_t r15 = 0, r9 = 0;
    s.f.stub(k0::F_060093FA, [&](sh2_ctx &c) {
        r15 = c.r[15];
        r9 = c.r[9];
    });
    s.f.run(0x0607E0AA);
    ASSERT_EQ(s.f.calls.size(), 1u);
    EXPECT_EQ(s.f.calls[0].r[4], T);
    EXPECT_EQ(gt_hex(r15), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(gt_hex(r9), gt_hex(GT_CANARY + 9));
}

// The dive of a fighter R4: every call of the animation restart sees R13 = 0 (the frame's R13 back on
// return); the contact test's entry tests R0, not +148.
TEST(TvsKindBDive, RestartCalledWithR13Zero) {
    constexpr uint32_t F = GT_SCRATCH, RESTART = 0x0606DAC0u;
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame, end, contacts;
        uint32_t ax, r0;
        uint8_t motion;  // after the call
        bool restart;
    } rows[] = {
        {"contact with +148 = 0 rebounds", 0x06082E00, 1, 0, 1, 0, 0, 5, true},
        {"contact with +148 = 1 dives on", 0x06082E00, 1, 0, 1, 1, 0, 29, false},
        {"jump-off at the end flag", 0x06082E00, 2, 1, 0, 1, 0, 21, true},
        {"inner entry, R0 = 0 and a contact", 0x06082E24, 1, 0, 1, 1, 0, 5, true},
        {"inner entry, R0 = 1 dives on", 0x06082E24, 1, 0, 1, 0, 1, 29, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        stub_math(f);
        std::vector<uint32_t> r13s;
        f.stub(RESTART, [&](sh2_ctx &c) { r13s.push_back(c.r[13]); });
        f.stub(0x06079AFCu);
        f.put8(F + 87, r.frame);
        f.put8(F + 88, r.end);
        f.put8(F + 284, r.contacts);
        f.put32(F + 148, r.ax);
        f.put32(F + 152, 0xFFB00000u);
        f.put32(F + 120, 0x7FFFFFFF);
        f.put8(F + 263, 29);
        f.c.r[4] = F;
        if (r.entry == 0x06082E24) {
            f.push_arg(GT_CANARY + 14);
            f.push_arg(GT_CANARY + 13);
            f.push_arg(SH2_SENTINEL_PR);
            f.c.r[0] = r.r0;
            f.c.r[13] = 0;
            f.c.r[14] = F;
            f.c.r[4] = 0x77;
        }
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(f.get8(F + 263), r.motion);
        ASSERT_EQ(r13s.size(), r.restart ? 1u : 0u);
        if (r.restart) {
            EXPECT_EQ(r13s[0], 0u);
        }
        if (r.restart) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(F));
        }
        EXPECT_EQ(gt_hex(f.c.r[13]), gt_hex(GT_CANARY + 13));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(GT_CANARY + 14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        if (r.motion == 21) {
            EXPECT_EQ(gt_hex(f.get32(F + 140)), gt_hex(0xFFFC0000u));
        }
    }
}

}  // namespace
