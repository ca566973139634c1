// The row-13 kind's charge: when it releases and to which mode, and what one charge tick draws.
#include <gtest/gtest.h>

#include <vector>

#include "frame_rig.h"
#include "guest/st042/st042.h"

namespace {

constexpr uint32_t K = 0x060C6000u;
constexpr uint32_t X = 0x01000000u, Y = 0x00800000u, Z = 0x00600000u;
constexpr uint32_t Q = game::SPAWN_REQUEST, E = game::EFFECT_REQUEST;

// What the object routine was given, copied from the request at the time of the call, so that the
// glow and the particle can be checked apart even if they share one request block.
struct object {
    uint32_t x, y, z;
    uint16_t size, word, bias;
    uint8_t action, sub, facing;
};
// A streak is a line between two end points, with a sprite word and a count behind them at offsets
// 24 and 26.
struct streak {
    uint32_t x0, y0, z0, x1, y1, z1;
    uint16_t sprite, count;
};

struct charge_run {
    guest_fixture f{&st042_module};
    std::vector<object> objects;
    std::vector<streak> streaks;
    charge_run() {
        f.fill(K, K + 440, 0);
        f.fill(Q, Q + 64, 0xEE);
        f.put32(K + act::X, X);
        f.put32(K + act::HEIGHT, Y);
        f.put32(K + act::DEPTH, Z);
        f.put16(K + act::SCALE, 0x100);
        f.put16(K + act::DEPTH_BIAS, 0x0200);
        // Held by default, with frame 0 from the fill, so an unchanged rig runs a charge tick
        // instead of a release.
        f.put16(K + act::HELD, 4);
        st042_runtime(f);
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_060780CA, [this](sh2_ctx &c) {
            const uint32_t q = c.r[4];
            objects.push_back({f.get32(q + 4), f.get32(q + 8), f.get32(q + 12), (uint16_t)f.get16(q + 42),
                               (uint16_t)f.get16(q + 50), (uint16_t)f.get16(q + 46), (uint8_t)f.get8(q + 52),
                               (uint8_t)f.get8(q + 54), (uint8_t)f.get8(q + 55)});
        });
        f.stub(game::F_0606F9C2, [this](sh2_ctx &c) {
            const uint32_t q = c.r[4];
            streaks.push_back({f.get32(q), f.get32(q + 4), f.get32(q + 8), f.get32(q + 12), f.get32(q + 16),
                               f.get32(q + 20), (uint16_t)f.get16(q + 24), (uint16_t)f.get16(q + 26)});
        });
        for (uint32_t a : {st042::F_0609A840, st042::F_0609A862, k0::F_06009764, k0::F_06009772}) f.stub(a);
    }
    void run() {
        f.c.r[4] = K;
        f.run(0x0609AF92);
    }
};

// A release comes when the button is up or the animation has ended, and variants 0 and 1 each jump
// to their own routine. Variant 2 still stores the power but goes on with the tick, so its charge
// keeps growing.
TEST(St042Charge, Release) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t end, frame;
        uint32_t charge, variant;
        uint32_t release;  // 0 = none
        uint32_t power;
        bool tick;
    };
    // Power is the charge plus 64: 0 gives 64, 10 gives 74 and 20 gives 84. The value 0x11111111
    // marks rows in which the power field must not be written.
    const row rows[] = {
        {"released at once: power 64", 0, 0, 0, 0, 0, st042::F_0609A840, 64, false},
        {"variant 1", 0, 0, 0, 10, 1, st042::F_0609A862, 74, false},
        {"the end releases while held", 4, 1, 0, 20, 0, st042::F_0609A840, 84, false},
        {"variant 2 never releases", 0, 0, 0, 10, 2, 0, 74, true},
        {"held in frame 0: a tick", 4, 0, 0, 10, 0, 0, 0x11111111, true},
        {"held in frame 1: nothing", 4, 0, 1, 10, 0, 0, 0x11111111, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_run r;
        r.f.put16(K + act::HELD, w.held);
        r.f.put8(K + act::ANIM_END, w.end);
        r.f.put8(K + act::FRAME, w.frame);
        r.f.put32(K + act::MOTION_WORD, w.charge);
        r.f.put32(K + act::AHEIGHT, w.variant);
        r.f.put32(K + act::AX, 0x11111111);
        // A tick takes one random number, used for the particle's angle; the other rows must do
        // without.
        if (w.tick)
            r.f.random_script({0x123});
        else
            r.f.random_script({});
        r.run();
        EXPECT_EQ(gt_hex(r.f.get32(K + act::AX)), gt_hex(w.power));
        size_t releases = 0;
        for (const call_rec &c : r.f.calls)
            if (c.addr == st042::F_0609A840 || c.addr == st042::F_0609A862) {
                ++releases;
                EXPECT_EQ(gt_hex(c.addr), gt_hex(w.release));
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(K));
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
            }
        EXPECT_EQ(releases, w.release ? 1u : 0u);
        EXPECT_EQ(r.objects.size(), w.tick ? 2u : 0u);
        // A tick adds 2 to the charge; a release without a tick leaves it as it was.
        EXPECT_EQ(r.f.get32(K + act::MOTION_WORD), w.charge + (w.tick ? 2u : 0u));
    }
}

TEST(St042Charge, TickDrawsGlowParticleAndStreaks) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t charge, angle_draw;
        int16_t sine, cosine;
        uint32_t x1;
        int32_t px, py;  // the particle's offset from X1, Y1
    };
    // Sine and cosine are divided by 512 and rounded toward zero before scaling. So 1024 gives 2,
    // -600 gives -1, and both 511 and -511 give 0, where a shift would turn -511 into -1. The
    // first row's particle is thus 512 * 2 * 256 = 0x40000, or 4.0, to the right.
    const row rows[] = {
        // Facing 0: 38.0 toward larger X. Size = 512 * 1.0 = 512.
        {"facing 0, sine 1024", 0, 512, 0x1400, 1024, -600, X + 0x260000, 512 * 2 * 256, -512 * 256},
        {"facing 1, small sine and cosine", 1, 512, 0x0005, 511, -511, X - 0x260000, 0, 0},
        {"no charge: size 0", 0, 0, 0x0005, 1024, 1024, X + 0x260000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        charge_run r;
        r.f.put8(K + act::FACING, w.facing);
        r.f.put32(K + act::MOTION_WORD, w.charge);
        r.f.random_script({w.angle_draw});
        // This start value lies outside the 0 to 0x3FF range of the masked angle, so a sine call
        // that never happens fails the check.
        uint32_t angle = 0xFFFF;
        r.f.stub(k0::F_06009764, [&, w](sh2_ctx &c) {
            angle = c.r[4];
            c.r[0] = (uint32_t)(int32_t)w.sine;
        });
        r.f.stub(k0::F_06009772, [w](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)w.cosine; });
        r.run();
        EXPECT_EQ(r.f.draws(), 1);
        EXPECT_EQ(angle, w.angle_draw & 0x3FFu);
        // The size comes from the charge before this tick's 2 are added: 512 in the first row, not
        // 514. The drawing point is 40.0 above the actor's height.
        const uint32_t y1 = Y - 0x280000, size = w.charge;
        ASSERT_EQ(r.objects.size(), 2u);
        const object &glow = r.objects[0], &particle = r.objects[1];
        EXPECT_EQ(gt_hex(glow.x), gt_hex(w.x1));
        EXPECT_EQ(gt_hex(glow.y), gt_hex(y1));
        EXPECT_EQ(gt_hex(glow.z), gt_hex(Z));
        EXPECT_EQ(glow.size, size);
        EXPECT_EQ(glow.action, 11u);
        EXPECT_EQ(glow.word, 0x18A0u);
        // The glow's depth bias is one below the actor's 0x0200, while the particle keeps the
        // actor's own value.
        EXPECT_EQ(glow.bias, 0x01FFu);
        EXPECT_EQ(glow.facing, w.facing);
        EXPECT_EQ(gt_hex(particle.x), gt_hex(w.x1 + (uint32_t)w.px));
        // The offset is subtracted because smaller heights are further up. With py = -0x20000 the
        // particle ends 2.0 below the drawing point.
        EXPECT_EQ(gt_hex(particle.y), gt_hex(y1 - (uint32_t)w.py));
        EXPECT_EQ(particle.action, 9u);
        EXPECT_EQ(particle.sub, 0u);
        EXPECT_EQ(particle.bias, 0x0200u);
        ASSERT_EQ(r.streaks.size(), 4u);
        // The half length grows with the charge: 512 * 0x1000 = 0x200000, so each streak reaches
        // 32.0 to both sides of the drawing point. With no charge both ends coincide, but the four
        // calls are still made.
        const uint32_t s = size * 0x1000;
        const streak want[] = {
            {w.x1 + s, y1, Z, w.x1 - s, y1, Z, 0x18A2, 4},
            {w.x1 + s, y1, Z, w.x1 - s, y1, Z, 0x18A4, 4},
            {w.x1, y1 - s, Z, w.x1, y1 + s, Z, 0x18A2, 4},
            {w.x1, y1 - s, Z, w.x1, y1 + s, Z, 0x18A4, 4},
        };
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(r.streaks[i].x0), gt_hex(want[i].x0));
            EXPECT_EQ(gt_hex(r.streaks[i].y0), gt_hex(want[i].y0));
            EXPECT_EQ(gt_hex(r.streaks[i].x1), gt_hex(want[i].x1));
            EXPECT_EQ(gt_hex(r.streaks[i].y1), gt_hex(want[i].y1));
            EXPECT_EQ(r.streaks[i].z0, Z);
            EXPECT_EQ(r.streaks[i].z1, Z);
            EXPECT_EQ(r.streaks[i].sprite, want[i].sprite);
            EXPECT_EQ(r.streaks[i].count, 4u);
        }
        EXPECT_EQ(r.f.get32(Q + 0), 0xEEEEEEEEu) << "the owner is not written";
        // The pattern from the set-up survives here, so a charge tick hands over whatever the
        // request held at this offset before.
        EXPECT_EQ(r.f.get32(Q + 16), 0xEEEEEEEEu) << "the speeds are not written";
    }
}

}  // namespace
