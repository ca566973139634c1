// Fighter kind D9038's motion mode 36 (the swinging shot stream) at TVS.BIN's addresses, on VS.BIN's
// swinging shot burst routine under the map: the shot ticks of frame 4, the swing and its mirror, the
// phase step with or without room, the end into the flight. Spawners, set-ups and kernel stubbed.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, S = GT_SCRATCH + 0x800;
constexpr uint32_t MODE36 = 0x0609DEA8;
constexpr uint32_t COPY = 0x06070904, FLIGHT = 0x0609BBBA, SHOT_ROUTINE = 0x0607CABA;
constexpr uint32_t SETUPS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

struct rig {
    guest_fixture f{&tvs_module};
    explicit rig(uint32_t run = S) {
        for (uint32_t a : SETUPS) f.stub(a);
        for (uint32_t a : {COPY, FLIGHT, k0::F_060082B4}) f.stub(a);
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // An odd sine about 512 and a distinct cosine.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(c.r[4] - 512u); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)(int16_t)(2u * c.r[4]); });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, run);
        f.put8(A + act::FRAME, 4);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00600000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.c.r[4] = A;
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (const auto &k : f.calls) n += k.addr == addr;
        return n;
    }
};

// Which ticks fire, the phase step with or without room, and the end (a last-tick shot first).
TEST(TvsD9038Mode36, ShotTicksPhaseAndEnd) {
    struct row {
        const char *name;
        uint8_t frame, end;
        int16_t timer;
        uint32_t run;
        bool tries, shot;
    };
    const row rows[] = {
        {"frame 4, tick 0", 4, 0, 0, S, true, true},
        {"frame 4, tick 4", 4, 0, 4, S, true, true},
        {"frame 4, tick 2", 4, 0, 2, S, false, false},
        {"frame 4, tick -4", 4, 0, -4, S, true, true},
        {"frame 4, tick -1", 4, 0, -1, S, false, false},
        {"frame 3, tick 0", 3, 0, 0, S, false, false},
        {"no room: the phase still moves", 4, 0, 8, 0, true, false},
        {"the last tick fires, then the flight", 4, 1, 0, S, true, true},
        {"the end off frame 4", 5, 1, 0, S, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.run);
        g.f.put8(A + act::FRAME, r.frame);
        g.f.put8(A + act::ANIM_END, r.end);
        g.f.put16(A + act::FRAME_TIMER, (uint16_t)r.timer);
        g.f.put16(A + 180, 0x0400);
        g.f.run(MODE36);
        EXPECT_EQ(g.f.get16(A + 180), r.tries ? 0x0420u : 0x0400u);
        EXPECT_EQ(g.count(k0::F_06009478), r.tries ? 1 : 0);
        EXPECT_EQ(g.count(k0::F_060082B4), r.shot ? 1 : 0);
        EXPECT_EQ(g.count(FLIGHT), r.end ? 1 : 0);
        if (r.end) {
            EXPECT_EQ(gt_hex(g.f.calls.back().addr), gt_hex(FLIGHT));
            EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
        }
    }
}

// The shot at phase 0 (a = 384 + sine(0) / 128 = 380, mirrored to 644 for facing 1): the same x speed
// for both facings with an odd sine, the y speed from each facing's cosine, 1.5 times the scale, no
// owner.
TEST(TvsD9038Mode36, SwingAndShotFields) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t x, vy;
    };
    const row rows[] = {
        {"facing 0", 0, 0x01240000, (uint32_t) - (760 * 6144 / 256)},
        {"facing 1", 1, 0x00DC0000, (uint32_t) - (1288 * 6144 / 256)},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put8(A + act::FACING, r.facing);
        g.f.run(MODE36);
        for (const auto &k : g.f.calls) {
            if (k.addr == k0::F_06009478) {
                EXPECT_EQ(gt_hex(k.r[7]), gt_hex(SHOT_ROUTINE));
            }
            if (k.addr == k0::F_060082B4) {
                EXPECT_EQ(k.r[4], 54u);
            }
        }
        EXPECT_EQ(g.f.get8(S + obj::KIND), 1u);
        EXPECT_EQ(g.f.get8(S + obj::ANIMATION), 1u);
        EXPECT_EQ(g.f.get8(S + obj::STEP), 10u);
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::X)), gt_hex(r.x));
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::HEIGHT)), gt_hex(0x00600000u));
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::VX)), gt_hex((uint32_t) - (132 * 6144 / 256)));
        EXPECT_EQ(gt_hex(g.f.get32(S + obj::VHEIGHT)), gt_hex(r.vy));
        EXPECT_EQ(g.f.get16(S + obj::SCALE), 384u);
        EXPECT_EQ(g.f.get16(S + obj::DEPTH_BIAS), 10u);
        EXPECT_EQ(g.f.get32(S + obj::PARENT), 0u);
        EXPECT_EQ(g.f.get16(A + 180), 32u);
    }
}

}  // namespace
