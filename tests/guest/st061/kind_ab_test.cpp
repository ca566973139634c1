// The character kinds A and B of the stage: their action setters.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st061/st061.h"
#include "st061_rig.h"

namespace {

constexpr uint32_t A = 0x060C5000u;
constexpr uint32_t OLD = 0x11111111u;  // every speed and acceleration before the setter

struct kind_rig {
    guest_fixture f{&st061_module};
    kind_rig() {
        for (uint32_t a : {game::F_0606C62E, game::F_0606C5F0, game::F_0606C66E}) f.stub(a);
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            for (uint32_t o = act::VX; o <= act::VX + 20; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.fill(A, A + 440, 0);
        for (uint32_t o = act::VX; o <= act::VX + 20; o += 4) f.put32(A + o, OLD);
        f.put32(A + act::CARRY, OLD);
        f.put32(A + act::FLOOR, 0x00700000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put16(A + act::GAUGE, 10);
        f.put8(A + act::AIR_JUMPS, 3);
        f.put8(A + act::CROUCH, 9);
    }
};

TEST(St061KindAB, ActionSetters) {
    struct row {
        uint32_t entry;
        bool carry, clears, faces;
        uint8_t action, mode, landing;
        uint32_t vx, vh, ax, ah, carried;
        int16_t gauge;
    };
    constexpr uint32_t K = OLD, Z = 0;  // kept, cleared
    const row rows[] = {
        {0x0609A8E8, false, false, false, 23, 19, 0, 0x00040000, 0, K, K, 0, 10},
        {0x0609A918, false, false, false, 24, 21, 0, 0xFFFC8000, 0xFFFC0000, K, 0x4000, K, 10},
        {0x0609A94C, true, false, true, 163, 26, 0, 0x00030000, 0xFFFD0000, K, 0x4000, K, 10},
        {0x0609A98A, true, false, true, 161, 26, 0, 0x00040000, 0xFFFC0000, K, 0x4000, K, 10},
        {0x0609A9C8, false, false, false, 217, 5, 0, K, K, K, K, K, -10},
        {0x0609A9F6, false, false, false, 216, 5, 0, K, K, K, K, K, -6},
        {0x0609AD9A, false, true, false, 23, 19, 0, 0x00040000, 0, Z, Z, 0, 10},
        {0x0609ADD0, false, true, false, 24, 21, 0, 0xFFFC0000, 0xFFFD0000, Z, 0x4000, K, 10},
        {0x0609AE0A, false, true, false, 32, 26, 0, 0x00028000, Z, Z, Z, 0, 10},
        {0x0609AE3C, false, true, false, 11, 2, 0, Z, Z, Z, Z, 0, 10},
        {0x0609AE68, false, true, false, 64, 2, 0, Z, Z, Z, Z, 0, 10},
        {0x0609AE94, false, true, false, 184, 2, 0, Z, Z, Z, Z, 0, 10},
        {0x0609AEF4, true, true, true, 168, 27, 1, 0x00038000, Z, Z, Z, K, 10},
        {0x0609AF2C, true, true, true, 171, 27, 1, 0x00030000, Z, Z, Z, K, 10},
        {0x0609AF64, true, true, true, 169, 28, 0, 0x00040000, Z, 0xFFFFC000, Z, K, 10},
        {0x0609AFA2, false, true, false, 216, 29, 0, 0x00080000, Z, Z, Z, 0, 10},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        kind_rig r;
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        std::vector<uint32_t> seen, want;
        for (const call_rec &c : r.f.calls) {
            seen.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        if (w.carry) want.push_back(game::F_0606C62E);
        want.push_back(game::F_0606C5F0);
        if (w.clears) want.push_back(game::F_0606C612);
        if (w.faces) want.push_back(game::F_0606C66E);
        EXPECT_EQ(seen, want);
        if (w.faces) {
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.landing);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carried));
        EXPECT_EQ((int16_t)r.f.get16(A + act::GAUGE), w.gauge);
        EXPECT_EQ(r.f.get8(A + act::AIR_JUMPS), w.gauge == 10 ? 3u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.entry == 0x0609AE94 ? "00700000" : "00400000");
    }
    // 0609A9CA: entered with R14 pushed.
    kind_rig r;
    r.f.push_arg(r.f.c.r[14]);
    r.f.c.r[4] = A;
    r.f.run_raw(0x0609A9CA);
    EXPECT_EQ(r.f.get8(A + act::ACTION), 217u);
    EXPECT_EQ((int16_t)r.f.get16(A + act::GAUGE), -10);
}

// The attack checks' requests and ground attacks: the setter started (0: none), R0 and the requests
// left pending.
TEST(St061KindAB, AttackChecks) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, step_r, step_l, hop;
        uint16_t held, pressed;
        uint32_t started, r0;
        uint8_t left_r, left_l, left_hop, facing;
    };
    constexpr uint32_t KA = 0x0609A7A0, KB = 0x0609B2D0;
    const row rows[] = {
        {"A: both steps, the right one first", KA, 0, 1, 1, 0, 0, 0, st061::F_0609A8E8, 298, 0, 1, 0, 0},
        {"A: step left", KA, 0, 0, 1, 0, 0, 0, st061::F_0609A8E8, 302, 0, 0, 0, 1},
        {"A: in action 23 the hop is served", KA, 23, 1, 0, 1, 0, 0, st061::F_0609A918, 306, 1, 0, 0, 9},
        {"A: in action 24 the hop waits", KA, 24, 0, 0, 1, 0, 1, game::F_0606AF70, 1, 0, 0, 1, 9},
        {"A: no direction, button 4", KA, 0, 0, 0, 0, 0x20, 4, game::F_0606AF0C, 1, 0, 0, 0, 9},
        {"A: both directions: the right row", KA, 0, 0, 0, 0, 0xC0, 1, st061::F_0609A94C, 1, 0, 0, 0, 9},
        {"A: left, button 4", KA, 0, 0, 0, 0, 0x40, 4, st061::F_0609A98A, 1, 0, 0, 0, 9},
        {"A: 0x10 only", KA, 0, 0, 0, 0, 0x10, 5, 0, 0, 0, 0, 0, 9},
        {"A: nothing pressed", KA, 0, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0, 9},
        {"B: step right", KB, 0, 1, 0, 0, 0, 0, st061::F_0609AD9A, 1, 0, 0, 0, 0},
        {"B: hop", KB, 0, 0, 0, 1, 0, 0, st061::F_0609ADD0, 1, 0, 0, 0, 9},
        {"B: both buttons, no direction", KB, 0, 0, 0, 0, 0, 5, game::F_0606AF70, 1, 0, 0, 0, 9},
        {"B: right, button 1", KB, 0, 0, 0, 0, 0x80, 1, game::F_0606AFA2, 1, 0, 0, 0, 9},
        {"B: up, button 1", KB, 0, 0, 0, 0, 0x20, 1, game::F_0606B058, 1, 0, 0, 0, 9},
        {"B: up, button 4", KB, 0, 0, 0, 0, 0x20, 4, st061::F_0609AEF4, 1, 0, 0, 0, 9},
        {"B: up and right, button 1", KB, 0, 0, 0, 0, 0xA0, 1, st061::F_0609AF2C, 1, 0, 0, 0, 9},
        {"B: 0x30, button 4", KB, 0, 0, 0, 0, 0x30, 4, st061::F_0609AF64, 1, 0, 0, 0, 9},
        {"B: both directions: nothing", KB, 0, 0, 0, 0, 0xC0, 5, 0, 0, 0, 0, 0, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        for (uint32_t a :
             {st061::F_0609A8E8, st061::F_0609A918, st061::F_0609A94C, st061::F_0609A98A, st061::F_0609AD9A,
              st061::F_0609ADD0, st061::F_0609AEF4, st061::F_0609AF2C, st061::F_0609AF64, game::F_0606AF0C,
              game::F_0606AF3E, game::F_0606AF70, game::F_0606AFA2, game::F_0606B058})
            r.f.stub(a);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, 9);
        r.f.put8(A + 298, w.step_r);
        r.f.put8(A + 302, w.step_l);
        r.f.put8(A + 306, w.hop);
        r.f.put16(A + 418, w.held);
        r.f.put16(A + 420, w.pressed);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        ASSERT_EQ(r.f.calls.size(), w.started ? 1u : 0u);
        if (w.started) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.started));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get8(A + 298), w.left_r);
        EXPECT_EQ(r.f.get8(A + 302), w.left_l);
        EXPECT_EQ(r.f.get8(A + 306), w.left_hop);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
    }
    // Kind B's side attack of button 4 fills the box request and registers it in the same sub-step.
    kind_rig r;
    r.f.stub(game::F_0606AF3E);
    r.f.stub(game::F_0606E0E0);
    r.f.put16(A + 418, 0x40);
    r.f.put16(A + 420, 4);
    r.f.c.r[4] = A;
    r.f.run(0x0609B2D0);
    ASSERT_EQ(calls_to(r.f, game::F_0606E0E0).size(), 1u);
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606E0E0)[0].r[5]), "0609793C");
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 0xB8u);
    EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 0x1Au);
    const int16_t box[] = {8, -30, 0, 32, 4, 8, 0, 0, 0};
    for (uint32_t i = 0; i < 9; ++i)
        EXPECT_EQ((int16_t)r.f.get16(game::BOX_REQUEST + 6 + 2 * i), box[i]) << i;
}

TEST(St061KindAB, AirAndCommandChecks) {
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        uint8_t rush_r, rush_l;
        uint32_t started, r0;
        uint8_t facing;
    };
    const row rows[] = {
        {"A air: button 1", 0x0609A886, 0x20, 5, 0, 0, game::F_0606B100, 1, 9},
        {"A air: button 4", 0x0609A886, 0, 4, 0, 0, game::F_0606B0BC, 1, 9},
        {"A air: none", 0x0609A886, 0, 0, 0, 0, 0, 0, 9},
        {"B air: button 4 low", 0x0609B45C, 0, 4, 0, 0, game::F_0606B0BC, 1, 9},
        {"B air: button 1 high", 0x0609B45C, 0x20, 5, 0, 0, game::F_0606B122, 1, 9},
        {"B air: button 4 high", 0x0609B45C, 0x20, 4, 0, 0, game::F_0606B0DE, 1, 9},
        {"B air: none high", 0x0609B45C, 0x20, 0, 0, 0, 0, 0, 9},
        {"B command: both, slot 8 first", 0x0609B4CE, 0, 0, 1, 1, st061::F_0609AFA2, 1, 0},
        {"B command: slot 9", 0x0609B4CE, 0, 0, 0, 1, st061::F_0609AFA2, 1, 1},
        {"B command: none", 0x0609B4CE, 0, 0, 2, 0, 0, 0, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        uint8_t facing_at_call = 0xEE;
        for (uint32_t a : {game::F_0606B0BC, game::F_0606B0DE, game::F_0606B100, game::F_0606B122})
            r.f.stub_ret(a, 0);
        r.f.stub(st061::F_0609AFA2, [&](sh2_ctx &c) { facing_at_call = r.f.get8(c.r[4] + act::FACING); });
        r.f.put8(A + act::FACING, 9);
        r.f.put16(A + 418, w.held);
        r.f.put16(A + 420, w.pressed);
        r.f.put8(A + 322, w.rush_r);
        r.f.put8(A + 326, w.rush_l);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        ASSERT_EQ(r.f.calls.size(), w.started ? 1u : 0u);
        if (w.started) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.started));
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        if (w.started == st061::F_0609AFA2) {
            EXPECT_EQ(facing_at_call, w.facing) << "the facing is set before the setter runs";
            EXPECT_EQ(r.f.get8(A + 322), 0u);
            EXPECT_EQ(r.f.get8(A + 326), w.rush_r ? 1u : 0u) << "slot 9 waits for the next run";
        }
    }
}

}  // namespace
