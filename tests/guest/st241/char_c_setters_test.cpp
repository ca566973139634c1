// The third character kind's setters: each row's calls, action, mode, stance and speeds (+212 kept by 24
// and 49 only), the hover's head with its setter, action 216 on its caller's R14 word, and the inner
// entries with the registers found there.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"
#include "st241_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u, CARRY0 = 0x7777u;

struct want {
    uint8_t action, motion, stance;
    uint32_t vx, vh, ax, ah, carry;
};

// The reset of the action fields logged, the speeds' reset clearing +136..+156 (both with R4 = the
// actor); the actor moving at 1.0 with a carried speed, stance 1 and +180 set.
struct setter_rig {
    guest_fixture f{&st241_module};
    std::vector<uint32_t> calls;
    setter_rig() {
        f.stub(game::F_0606C5F0, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            calls.push_back(game::F_0606C5F0);
        });
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            calls.push_back(game::F_0606C612);
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
        f.put8(A + act::MOTION, 1);
        f.put8(A + act::CROUCH, 1);
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(A + o, 0x10000);
        f.put32(A + act::CARRY, CARRY0);
        f.put16(A + 180, 0x55);
    }
    void expect(const want &w) {
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
    }
};

TEST(St241CharCSetters, Rows) {
    struct row {
        const char *name;
        uint32_t entry;
        want w;
    };
    // clang-format off
    const row rows[] = {
        {"23: 8.0", 0x0609B7CE, {23, 19, 0, 0x80000, 0, 0, 0, 0}},
        {"220: rising at 8.0", 0x0609B800, {220, 26, 0, 0, 0xFFF80000, 0, 0, 0}},
        {"221: falling at 8.0", 0x0609B832, {221, 27, 0, 0, 0x80000, 0, 0, 0}},
        {"52 through its head: at rest", 0x0609B864, {52, 28, 0, 0, 0, 0, 0, 0}},
        {"24: the back jump, +212 kept", 0x0609B890, {24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0, 0x3000, CARRY0}},
        {"49: crouched, +212 kept", 0x0609B8CA, {49, 1, 1, 0x18000, 0, 0, 0, CARRY0}},
        {"217", 0x0609B958, {217, 30, 0, 0, 0, 0, 0, 0}},
        {"222: 2.5", 0x0609B988, {222, 31, 0, 0x28000, 0, 0, 0, 0}},
        {"223: 4.5", 0x0609B9BE, {223, 31, 0, 0x48000, 0, 0, 0, 0}},
        {"224: 6.0 up, braked by 0.25", 0x0609B9F4, {224, 32, 0, 0x20000, 0x60000, 0x2000, 0xFFFFC000, 0}},
        {"224: 4.0 up, braked by 0.125", 0x0609BA3C, {224, 32, 0, 0x40000, 0x40000, 0x2000, 0xFFFFE000, 0}},
    };
    // clang-format on
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        setter_rig t;
        t.f.c.r[4] = A;
        t.f.run(r.entry);
        EXPECT_EQ(t.calls, (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
        t.expect(r.w);
        EXPECT_EQ(t.f.get16(A + 180), r.w.action == 217 ? 0u : 0x55u);
    }
}

// Entered inside: the frame as the routine has it there (R14 and PR, or only the R14 word), the
// registers the entry is given. Each returns through the popped PR with the popped R14.
TEST(St241CharCSetters, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        int words;  // frame words pushed: 2 (R14, PR) or 1 (the R14 word)
        uint32_t r0, r3, r4, r14;
        std::vector<uint32_t> calls;
        want w;
    };
    const uint32_t R = game::F_0606C5F0, Z = game::F_0606C612;
    // clang-format off
    const row rows[] = {
        {"0609B7E2: the byte R3 at R14 + R0", 0x0609B7E2, 2, act::ACTION, 99, 0, A, {}, {99, 19, 0, 0x80000, 0x10000, 0x10000, 0x10000, 0}},
        {"0609B80E: the delay slot's copy, then 220's stores", 0x0609B80E, 2, 0, 0, 0, A, {}, {220, 26, 0, 0x10000, 0xFFF80000, 0x10000, 0x10000, 0}},
        {"0609B858: R3 at R14 + R0, R4 72 bytes on", 0x0609B858, 2, act::VHEIGHT, 0x30000, 0x4444, A, {}, {16, 1, 1, 0x10000, 0x30000, 0x10000, 0x10000, 0x4444}},
        {"0609B866: R14 already pushed", 0x0609B866, 1, 0, 0, A, 0xA5A5000E, {R, Z}, {52, 28, 0, 0, 0, 0, 0, 0}},
        {"0609B898: the first call's slot (R14 = R4)", 0x0609B898, 2, 0, 0, A, 0xA5A5000E, {Z}, {24, 21, 0, 0xFFFC0000, 0xFFFD0000, 0, 0x3000, CARRY0}},
        {"0609B92A: on its caller's R14 word", 0x0609B92A, 1, 0, 0, A, 0xA5A5000E, {R, Z}, {216, 29, 0, 0, 0, 0, 0, 0}},
        {"0609B998: the first call's slot (R4 = R14)", 0x0609B998, 2, 0, 0, 0, A, {Z}, {222, 31, 0, 0x28000, 0, 0, 0, CARRY0}},
        {"0609B9A4: the byte R3 at R14 + R0, mode 31, 2.5", 0x0609B9A4, 2, act::ACTION, 77, 0, A, {}, {77, 31, 0, 0x28000, 0x10000, 0x10000, 0x10000, CARRY0}},
    };
    // clang-format on
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        setter_rig t;
        t.f.push_arg(0xA5A5000Eu);  // the saved R14
        if (r.words == 2)
            t.f.push_arg(0xA5A50010u);  // the saved PR
        else
            t.f.c.pr = 0xA5A50010u;
        t.f.c.r[0] = r.r0, t.f.c.r[3] = r.r3, t.f.c.r[4] = r.r4, t.f.c.r[14] = r.r14;
        EXPECT_EQ(gt_hex(t.f.run_raw(r.entry)), "A5A50010");
        EXPECT_EQ(gt_hex(t.f.c.r[14]), "A5A5000E");
        EXPECT_EQ(t.calls, r.calls);
        t.expect(r.w);
        EXPECT_EQ(t.f.get16(A + 180), r.entry == 0x0609B92A ? 0u : 0x55u);
    }
}

// The setters' entries past their calls and their shared last stores, each on a pushed frame (R14, PR):
// the registers the stores take (R0 the offset, R2/R3/R4 the values).
TEST(St241CharCSetters, EntriesPastTheCalls) {
    struct row {
        const char *name;
        uint32_t entry, r0, r2, r3, r4;
        want w;
    };
    // clang-format off
    const row rows[] = {
        {"0609B854: stance from R4, then 8.0 down and +212 from R4", 0x0609B854, 0, 0, 0, 0, {16, 1, 0, 0x10000, 0x80000, 0x10000, 0x10000, 0}},
        {"0609B884: the byte R4 at R14 + R0, the long 60 before", 0x0609B884, act::CROUCH, 0, 0, 0, {16, 1, 0, 0x10000, 0x10000, 0x10000, 0x10000, 0}},
        {"0609B94C: the same code", 0x0609B94C, act::CROUCH, 0, 0, 5, {16, 1, 5, 0x10000, 0x10000, 0x10000, 0x10000, 5}},
        {"0609B8B6: R2, -3.0 and 0.1875 from R14 + R0", 0x0609B8B6, act::VX, 0xFFFC0000, 0, 0, {16, 1, 1, 0xFFFC0000, 0xFFFD0000, 0x10000, 0x3000, CARRY0}},
        {"0609B8E8: 49's stance and 1.5", 0x0609B8E8, 0, 0, 0, 0, {16, 1, 1, 0x18000, 0x10000, 0x10000, 0x10000, CARRY0}},
        {"0609B9DC: the action R3, the mode R2, stance 0, 4.5", 0x0609B9DC, 0, 31, 223, 0, {223, 31, 0, 0x48000, 0x10000, 0x10000, 0x10000, CARRY0}},
        {"0609BA12: 224's mode, stance and four values", 0x0609BA12, 0, 0, 0, 0, {16, 32, 0, 0x20000, 0x60000, 0x2000, 0xFFFFC000, CARRY0}},
    };
    // clang-format on
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        setter_rig t;
        t.f.c.r[0] = r.r0, t.f.c.r[2] = r.r2, t.f.c.r[3] = r.r3, t.f.c.r[4] = r.r4, t.f.c.r[14] = A;
        st241_enter_inside(t.f, r.entry, {W14, WPR});
        EXPECT_TRUE(t.calls.empty());
        t.expect(r.w);
    }
}

// The kinds' set-ups and reaction step that are other stages' code, and two exits: the hover's after a
// swoop command (one local word, R12 to R14 and PR) and the wide one (two local longwords, R8 to R14 and
// PR).
TEST(St241CharCSetters, SharedRowsAndExits) {
    for (const auto &[entry, params, scale] : std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{
             {0x0609B7C0u, 0x060939CCu, 0x100u}, {0x0609D12Cu, 0x0609364Cu, 0x180u}}) {
        SCOPED_TRACE(gt_hex(entry));
        setter_rig t;
        t.f.c.r[4] = A;
        t.f.run(entry);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::PARAMS)), gt_hex(params));
        EXPECT_EQ(t.f.get16(A + act::SCALE), scale);
    }
    {
        SCOPED_TRACE("0609CA0E: R0 = the pending reaction, then GAME.BIN's dispatcher");
        setter_rig t;
        uint32_t r0 = 0;
        t.f.stub(game::F_06069540, [&r0](sh2_ctx &c) { r0 = c.r[0]; });
        t.f.put8(A + act::REACTION, 0x85);
        t.f.c.r[4] = A;
        t.f.run(0x0609CA0Eu);
        EXPECT_EQ(r0, 0x85u);
    }
    {
        SCOPED_TRACE("0609C3CC: the byte R13 at R14 + R0, the local word dropped");
        setter_rig t;
        t.f.put8(A + 298, 1);
        t.f.c.r[14] = A, t.f.c.r[13] = 0, t.f.c.r[0] = 298;
        st241_enter_inside(t.f, 0x0609C3CCu, {W14, W13, W12, WPR}, 4);
        EXPECT_EQ(t.f.get8(A + 298), 0u);
        EXPECT_EQ(gt_hex(t.f.c.r[12]), gt_hex(W12));
    }
    {
        SCOPED_TRACE("0609CCB0: the halfword R1 at R14 + R0, two longwords dropped");
        setter_rig t;
        t.f.c.r[14] = A, t.f.c.r[1] = 0x0040, t.f.c.r[0] = act::HELD;
        st241_enter_inside(t.f, 0x0609CCB0u, {W14, W13, W12, W11, 0x0600E00Au, W9, 0x0600E008u, WPR}, 8);
        EXPECT_EQ(t.f.get16(A + act::HELD), 0x40u);
        EXPECT_EQ(gt_hex(t.f.c.r[8]), "0600E008");
        EXPECT_EQ(gt_hex(t.f.c.r[11]), gt_hex(W11));
    }
}

}  // namespace
