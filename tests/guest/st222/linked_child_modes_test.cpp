// The linked child's mode resets (their stores from each entry, the sub-state kept only by mode 0) and
// the two knock-back launches by the weight and the strength, from their starts and inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t C = 0x060C1000u;

// The frame of a routine as its start leaves it: `saves` longwords, PR among them at `pr_at` (0 = the
// lowest), the rest distinct values.
void push_frame(guest_fixture &f, int saves, int pr_at) {
    for (int k = saves - 1; k >= 0; --k) f.push_arg(k == pr_at ? 0x06001234u : 0x0F000000u + (uint32_t)k);
}

TEST(St222LinkedChildModes, Resets) {
    struct row {
        const char *name;
        uint32_t entry;
        bool inside;              // entered with PR and R14 pushed and the registers below
        uint32_t r0, r2, r3, r4;  // inside: R0 and the values R2, R3, R4 hold there
        uint8_t mode;
        uint32_t accel;
        bool keeps_sub_state;
        bool clear;  // the motion cleared by the GAME.BIN call
    };
    const uint32_t X = 0xFFFFFFFFu;  // not used at that entry
    // clang-format off
    const row rows[] = {
        {"mode 0", 0x060A19AAu, false, 0, 0, 0, 0, 0, 0x2000, true, true},
        {"mode 1", 0x060A19DAu, false, 0, 0, 0, 0, 1, 0x2000, false, true},
        {"mode 1 past the clear", 0x060A19E6u, true, 180, X, X, X, 1, 0x2000, false, false},
        {"mode 1's shared stores", 0x060A19EEu, true, 180, 0x2000, 1, 0, 1, 0x2000, false, false},
        {"mode 2", 0x060A1A10u, false, 0, 0, 0, 0, 2, 0x2000, false, true},
        {"mode 2 past the clear", 0x060A1A1Eu, true, 180, X, X, 0, 2, 0x2000, false, false},
        {"mode 2 from +152", 0x060A1A30u, true, 156, 0x2000, X, 0, 2, 0x2000, false, false},
        {"mode 3", 0x060A1A46u, false, 0, 0, 0, 0, 3, 0x2000, false, true},
        {"mode 3 from +156", 0x060A1A62u, true, 263, 0x2000, X, 0, 3, 0x2000, false, false},
        {"mode 4 at the clear's delay slot", 0x060A1AA4u, true, X, X, X, C, 4, 0x8000, false, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(C, C + 320, 0xEE);
        f.stub(game::F_0606C612, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], C); });
        // the stores a later entry starts past: as the earlier part of the routine left them
        const bool from_152 = w.entry == 0x060A1A30u, from_156 = w.entry == 0x060A1A62u;
        if (from_152 || from_156) {
            f.put16(C + 180, 0);
            f.put32(C + 212, 0);
            f.put8(C + 263, w.mode);
            if (from_152) f.put32(C + 156, w.accel);
        }
        if (w.entry == 0x060A19EEu) f.put16(C + 180, 0);
        const uint32_t top = f.c.r[15];
        if (w.inside) {
            push_frame(f, 2, 0);
            f.c.r[14] = C;
            f.c.r[0] = w.r0, f.c.r[2] = w.r2, f.c.r[3] = w.r3, f.c.r[4] = w.r4;
            f.c.pr = 0;
            f.run_raw(w.entry);
            EXPECT_EQ(f.c.r[15], top);
            EXPECT_EQ(gt_hex(f.c.pr), "06001234");
            EXPECT_EQ(gt_hex(f.c.r[14]), "0F000001");
        } else {
            f.c.r[4] = C;
            f.run(w.entry);
        }
        EXPECT_EQ(f.calls.size(), w.clear ? 1u : 0u);
        EXPECT_EQ(f.get16(C + 180), 0u);
        EXPECT_EQ(f.get32(C + 212), 0u);
        EXPECT_EQ(f.get8(C + 263), w.mode);
        for (uint32_t o : {148u, 152u, 156u}) EXPECT_EQ(gt_hex(f.get32(C + o)), gt_hex(w.accel)) << o;
        EXPECT_EQ(f.get8(C + 272), 0u);
        EXPECT_EQ(f.get8(C + 282), w.keeps_sub_state ? 0xEEu : 0u);
        EXPECT_EQ(f.get8(C + 283), 0xEEu) << "nothing past the sub-state";
        EXPECT_EQ(f.get8(C + 86), 0xEEu) << "the action untouched";
    }
}

TEST(St222LinkedChildModes, SharedSubStateTail) {
    guest_fixture f(&st222_module);
    f.fill(C, C + 320, 0xEE);
    const uint32_t top = f.c.r[15];
    push_frame(f, 2, 0);
    f.c.r[14] = C, f.c.r[0] = 282, f.c.r[4] = 0;
    f.run_raw(0x060A1A74u);
    EXPECT_EQ(f.get8(C + 282), 0u);
    EXPECT_EQ(f.get8(C + 281), 0xEEu);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(gt_hex(f.c.pr), "06001234");
}

// With weight w and strength s: x = (0x300000 / (w + 128) / 64) x ((s << 16) / 6 / 256), y likewise
// from 0x480000, both upward; the forward launch turns its X acceleration against the throw.
TEST(St222LinkedChildModes, Launches) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t strength;
        int pushed;  // longwords of the frame on the stack at entry (all four: the registers below too)
        uint32_t r1, r5;
        uint32_t vx, vy, ax;
        int divisions;
        uint32_t r0 = 0, r7 = 0;  // the entries at the third division: its quotient, the second one
    };
    const uint32_t BACK = st222::F_060A1AD2, FWD = st222::F_060A1B68;
    // clang-format off
    const row rows[] = {
        {"back, weight 0, strength 6", BACK, 6, 0, 0, 0, 0xFFFE8000, 0xFFFDC000, 0x6000, 6},
        {"forward, weight 0, strength 6", FWD, 6, 0, 0, 0, 0x00018000, 0xFFFDC000, 0xFFFFA000, 6},
        {"back, strength 0: no speed, mode 5", BACK, 0, 0, 0, 0, 0, 0, 0x6000, 6},
        {"forward, strength 0: the acceleration still turned", FWD, 0, 0, 0, 0, 0, 0, 0xFFFFA000, 6},
        {"back, strength 1: truncated at each step (10922, 42)", BACK, 1, 0, 0, 0, 0u - 0x180 * 42, 0u - 0x240 * 42, 0x6000, 6},
        {"back past the push of R14", 0x060A1AD4u, 6, 1, 0, 0, 0xFFFE8000, 0xFFFDC000, 0x6000, 6},
        {"forward past three pushes", 0x060A1B6Eu, 6, 3, 0, 0, 0x00018000, 0xFFFDC000, 0xFFFFA000, 6},
        {"back at the first division's delay slot: R5 = 6 taken as the quotient", 0x060A1B04u, 6, 4, 0, 6, 0, 0xFFFDC000, 0x6000, 5},
        {"forward at the first division's call", 0x060A1B98u, 6, 4, 12u << 16, 6, 0x00030000, 0xFFFDC000, 0xFFFFA000, 6},
        {"back at the third division's return: R0 x R7, the rest afresh", 0x060A1B34u, 6, 4, 0, 6, 0xFFFFF000, 0xFFFDC000, 0x6000, 3, 0x100, 0x10},
        {"forward at the third division's call: R1 / R6 x R7", 0x060A1BC4u, 6, 4, 0x8000, 6, 0x00002000, 0xFFFDC000, 0xFFFFA000, 4, 0, 0x10},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(C, C + 320, 0xEE);
        f.put8(C + 276, w.strength);
        f.stub(game::F_0606C612, [&f](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], C);
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(C + o, 0);
        });
        f.stub(game::F_0606B4B4, [&f](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], C);
            f.put32(C + 148, 0x300000 / 128);
            f.put32(C + 152, 0x480000 / 128);
        });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        const uint32_t top = f.c.r[15];
        if (w.pushed == 4) {
            // inside, past the clears and the weight's accelerations
            f.put32(C + 148, 0x6000);
            f.put32(C + 152, 0x9000);
            push_frame(f, 4, 1);
            f.c.r[14] = C, f.c.r[13] = 0, f.c.r[3] = k0::F_0601B6A0;
            f.c.r[4] = 0x100, f.c.r[5] = w.r5, f.c.r[6] = 0x40, f.c.r[1] = w.r1, f.c.r[0] = w.r0,
            f.c.r[7] = w.r7;
            f.c.pr = 0;
            f.run_raw(w.entry);
            EXPECT_EQ(gt_hex(f.c.pr), "06001234");
        } else if (w.pushed > 0) {
            for (int k = 0; k < w.pushed; ++k) f.push_arg(k == 2 ? 0x06001234u : 0x0F000000u + (uint32_t)k);
            f.c.r[4] = C;
            f.c.pr = w.pushed == 1 ? 0x06001234u : 0;  // PR pushed by the routine or already
            f.run_raw(w.entry);
            EXPECT_EQ(gt_hex(f.c.pr), "06001234");
        } else {
            f.c.r[4] = C;
            f.run(w.entry);
        }
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.get32(C + 136)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(C + 140)), gt_hex(w.vy));
        EXPECT_EQ(gt_hex(f.get32(C + 148)), gt_hex(w.ax));
        EXPECT_EQ(f.get8(C + 263), 5u);
        EXPECT_EQ(f.get8(C + 272), 0u);
        int divisions = 0;
        for (const call_rec &k : f.calls) divisions += k.addr == k0::F_0601B6A0;
        EXPECT_EQ(divisions, w.divisions);
        if (w.pushed < 4) {
            EXPECT_EQ(f.get16(C + 180), 0u);
            EXPECT_EQ(f.get32(C + 212), 0u);
        }
    }
}

// Mode 5: X by last frame's speed, the height by this frame's; the X acceleration off below 1.0, the
// gravity 0x3000 unless rising by 1.0 or more; at the floor, the height set to it and mode 0 by a jump.
TEST(St222LinkedChildModes, KnockBackFlight) {
    struct row {
        const char *name;
        uint32_t h, vx, vh, ax, ah;
        uint32_t x_after, h_after, vx_after, vh_after, ax_after, ah_after;
        bool landed;
    };
    // clang-format off
    const row rows[] = {
        {"rising fast: the launcher's accelerations", 0x00100000, 0x00018000, 0xFFFDC000, 0xFFFFA000, 0x9000,
         0x00018000, 0x000E5000, 0x00012000, 0xFFFE5000, 0xFFFFA000, 0x9000, false},
        {"rising slowly: the gravity", 0x00100000, 0x00018000, 0xFFFF8000, 0xFFFFA000, 0x9000,
         0x00018000, 0x000FB000, 0x00012000, 0xFFFFB000, 0xFFFFA000, 0x3000, false},
        {"slower than 1.0 across: the X acceleration off", 0x00100000, 0xFFFF1000, 0xFFFDC000, 0x6000, 0x9000,
         0xFFFF1000, 0x000E5000, 0xFFFF1000, 0xFFFE5000, 0, 0x9000, false},
        {"at the floor already: lands after one step", 0x00800000, 0x00010000, 0, 0, 0,
         0x00010000, 0x00800000, 0, 0, 0x2000, 0x2000, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(C, C + 320, 0xEE);
        f.put32(C + 120, 0x00800000);
        f.put32(C + 124, 0);
        f.put32(C + 128, w.h);
        f.put32(C + 132, 0x00050000);
        f.put32(C + 136, w.vx), f.put32(C + 140, w.vh), f.put32(C + 148, w.ax), f.put32(C + 152, w.ah);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606C612, [&f](sh2_ctx &) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(C + o, 0);
        });
        f.c.r[4] = C;
        f.run(st222::F_060A2C4C);
        if (!w.landed) {
            EXPECT_EQ(gt_hex(f.get32(C + 124)), gt_hex(w.x_after));
            EXPECT_EQ(gt_hex(f.get32(C + 136)), gt_hex(w.vx_after));
        }
        EXPECT_EQ(gt_hex(f.get32(C + 128)), gt_hex(w.h_after));
        EXPECT_EQ(gt_hex(f.get32(C + 140)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(f.get32(C + 148)), gt_hex(w.ax_after));
        EXPECT_EQ(gt_hex(f.get32(C + 152)), gt_hex(w.ah_after));
        EXPECT_EQ(f.get8(C + 263), w.landed ? 0u : 0xEEu);
        EXPECT_EQ(gt_hex(f.get32(C + 132)), "00050000") << "the depth untouched";
    }
}

}  // namespace
