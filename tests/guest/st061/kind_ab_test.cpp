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

}  // namespace
