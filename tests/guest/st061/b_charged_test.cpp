// The charged attacks of kinds C and D: the charge and its release, the particles, the glow points,
// the beam frame (effects, beam object, focus point, countdown), the projectile and the ends.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "b_rig.h"
#include "harness/camera_full.h"

namespace {

constexpr uint32_t A = B_ACTOR, DESC = game::SPAWN_REQUEST, EFF = game::EFFECT_REQUEST, CAM = game::CAMERA;
constexpr uint32_t OBJ = 0x060C4000u;
constexpr uint32_t X0 = 0x01000000, H0 = 0x00400000, Z0 = 0x00200000;

struct routine {
    const char *name;
    uint32_t entry;
    bool beam;
};
const routine ROUTINES[] = {
    {"C beam", 0x0609C818, true},
    {"C shot", 0x0609CED6, false},
    {"D beam", 0x0609EC6C, true},
    {"D shot", 0x0609F32A, false},
};

// The kernel's arithmetic as stubs, the spawners and the tasks logged; `task` is what the allocation
// gives.
void services(b_rig &g, uint32_t task = OBJ) {
    g.abs_stub();
    g.f.stub(k0::F_0601B6A0,
             [](sh2_ctx &c) { c.r[0] = c.r[0] == 0 ? 0u : (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    g.f.stub(k0::F_0601B7A4,
             [](sh2_ctx &c) { c.r[0] = c.r[0] == 0 ? 0u : (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
    g.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] == 0 ? 0u : c.r[1] % c.r[0]; });
    g.f.stub_ret(k0::F_060094F4, 3);
    g.f.stub_ret(k0::F_06009478, task);
    for (uint32_t s : {k0::F_060082B4, game::F_06077FFC, game::F_060780CA, game::F_0606D428, game::F_0606F9C2,
                       game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, game::F_0606AA00, game::F_0606C4EC})
        g.f.stub(s);
}

void actor(b_rig &g, uint8_t frame, int16_t timer, uint8_t facing = 0) {
    g.f.put8(A + 87, frame);
    g.f.put16(A + 84, (uint16_t)timer);
    g.f.put8(A + 88, 0);
    g.f.put8(A + 187, facing);
    g.f.put32(A + 124, X0);
    g.f.put32(A + 128, H0);
    g.f.put32(A + 132, Z0);
    g.f.put16(A + 164, 0x100);
    g.f.put16(A + 166, 0x100);
    g.f.put16(A + 168, 0x100);
    g.f.put16(A + 174, 0x20);
    g.f.put8(A + 268, 5);  // charge rate 0x20000
    g.f.put16(A + 246, 10);
    g.f.put16(A + 420, 0);
    g.f.put32(A + 12, 0);
    g.f.put32(A + 156, 0x800000);
}

// The object's five blocks cleared, in order, at their offsets.
void expect_blocks(const b_rig &g) {
    std::vector<std::pair<uint32_t, uint32_t>> blocks;
    for (auto &k : g.f.calls)
        for (uint32_t b :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8})
            if (k.addr == b) blocks.push_back({b, k.r[4]});
    EXPECT_EQ(blocks, (std::vector<std::pair<uint32_t, uint32_t>>{{game::F_0606CCFC, OBJ},
                                                                  {game::F_0606CD04, OBJ + 76},
                                                                  {game::F_0606CD3A, OBJ + 100},
                                                                  {game::F_0606CD5C, OBJ + 120},
                                                                  {game::F_0606CDB8, OBJ + 196}}));
}

int count(const b_rig &g, uint32_t addr) {
    int n = 0;
    for (auto &k : g.f.calls) n += k.addr == addr;
    return n;
}

// The charge frame: particles on even timers (three draws each), a sound at timer 0, a point spent,
// the charge grown by (stat + 1) x 0x80000 / 24, and the release on a press from timer 2 on or on a
// negative gauge.
TEST(St061Charged, ChargeAndRelease) {
    struct {
        const char *name;
        int16_t timer, gauge;
        uint16_t pressed;
        bool particle, sound, releases;
    } rows[] = {
        {"timer 0", 0, 10, 0, true, true, false},
        {"timer 0 pressed", 0, 10, 0x0001, true, true, false},
        {"timer 1 pressed", 1, 10, 0x1000, false, false, false},
        {"timer 2 pressed", 2, 10, 0x0004, true, false, true},
        {"timer 3 other button", 3, 10, 0x0002, false, false, false},
        {"negative gauge", 1, -1, 0, false, false, true},
        {"timer 0xFFFF", -1, 10, 0, false, false, false},
    };
    for (auto &rt : ROUTINES)
        for (auto &r : rows) {
            SCOPED_TRACE(std::string(rt.name) + ": " + r.name);
            b_rig g;
            services(g);
            actor(g, 0, r.timer);
            g.f.put16(A + 246, (uint16_t)r.gauge);
            g.f.put16(A + 420, r.pressed);
            g.f.random_script({0x100, 0x200, 0x300});
            g.run(rt.entry);
            EXPECT_EQ(g.f.draws(), r.particle ? 3 : 0);
            EXPECT_EQ(count(g, game::F_06077FFC), r.particle ? 1 : 0);
            EXPECT_EQ(count(g, k0::F_060082B4), r.sound ? 1 : 0);
            ASSERT_EQ(count(g, game::F_0606D428), 1);
            for (auto &k : g.f.calls)
                if (k.addr == game::F_0606D428) {
                    EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                    EXPECT_EQ(k.r[5], 1u);
                }
            EXPECT_EQ(gt_hex(g.f.get32(A + 156)), gt_hex(0x800000 + 0x20000));
            EXPECT_EQ(g.f.get8(A + 87), r.releases ? 1u : 0u);
            if (r.releases) {
                EXPECT_EQ(g.f.get16(A + 84), 0xFFFFu);
            }
            EXPECT_EQ(count(g, game::F_060780CA), r.releases ? 0 : 1);  // the glow only when held
        }
}

// A particle at each axis's anchor + |random % 0xC00000| - 0x600000, the anchors by kind and facing.
TEST(St061Charged, ParticlePoints) {
    struct {
        uint32_t entry;
        uint8_t facing;
        uint32_t ax, ah;  // the anchor
    } rows[] = {
        {0x0609C818, 0, X0 - 0x80000, H0 - 0x2C0000},  {0x0609C818, 1, X0 + 0x80000, H0 - 0x2C0000},
        {0x0609EC6C, 0, X0 - 0x80000, H0 - 0x2C0000},  {0x0609CED6, 0, X0 + 0x440000, H0 - 0x420000},
        {0x0609CED6, 1, X0 - 0x440000, H0 - 0x420000}, {0x0609F32A, 1, X0 - 0x440000, H0 - 0x420000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " facing " + std::to_string(r.facing));
        b_rig g;
        services(g);
        actor(g, 0, 2, r.facing);
        g.f.put16(A + 164, 0x80);  // the particle's height uses the scale, not the vertical scale
        g.f.put16(A + 168, 0x100);
        const uint32_t ah = r.ah + (H0 - r.ah) / 2;  // half the offset at scale 0x80
        g.f.random_script({0xC00001, 0xFFFFFFFF, 0x600000});
        uint32_t at[3] = {};
        g.f.stub(game::F_06077FFC, [&g, &at](sh2_ctx &c) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(DESC));
            for (int i = 0; i < 3; ++i) at[i] = g.f.get32(DESC + 4 + 4 * i);
        });
        g.run(r.entry);
        // 0xFFFFFFFF % 0xC00000 = 0x3FFFFF
        EXPECT_EQ(gt_hex(at[0]), gt_hex(r.ax + 1 - 0x600000));
        EXPECT_EQ(gt_hex(at[1]), gt_hex(ah + 0x3FFFFF - 0x600000));
        EXPECT_EQ(gt_hex(at[2]), gt_hex(Z0));
    }
}

// The particle's own fields as the spawner reads them (taken at its call).
TEST(St061Charged, ParticleFields) {
    b_rig g;
    services(g);
    std::vector<uint8_t> seen;
    g.f.stub(game::F_06077FFC, [&g, &seen](sh2_ctx &) { seen = g.f.get_bytes(DESC, 56); });
    actor(g, 0, 0, 1);
    g.f.fill(DESC, DESC + 56, 0x77);
    g.f.random_script({0, 0, 0});
    g.run(0x0609C818);
    ASSERT_EQ(seen.size(), 56u);
    auto l = [&](int o) {
        return (uint32_t)seen[o] << 24 | seen[o + 1] << 16 | seen[o + 2] << 8 | seen[o + 3];
    };
    auto w = [&](int o) { return (uint32_t)seen[o] << 8 | seen[o + 1]; };
    EXPECT_EQ(gt_hex(l(0)), gt_hex(A));
    EXPECT_EQ(gt_hex(l(16)), gt_hex(0));
    EXPECT_EQ(gt_hex(l(20)), gt_hex(0));
    EXPECT_EQ(gt_hex(l(24)), gt_hex(0));
    EXPECT_EQ(gt_hex(l(28)), gt_hex(X0 + 0x80000));
    EXPECT_EQ(gt_hex(l(32)), gt_hex(H0 - 0x2C0000));
    EXPECT_EQ(gt_hex(l(36)), gt_hex(Z0));
    EXPECT_EQ(w(42), 0x40u);
    EXPECT_EQ(w(46), 0x20u);
    EXPECT_EQ(w(50), 0x1840u);
    EXPECT_EQ(seen[52], 0x11);
    EXPECT_EQ(seen[54], 0x13);
    EXPECT_EQ(seen[55], 1);
    EXPECT_EQ(seen[40], 0x77);  // not written
}

// The glow: its point by frame (facing 0: s = -1), its size from the charge, and which frames have it.
TEST(St061Charged, GlowPoints) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        int32_t dx, dh;
        uint16_t d46;
    } rows[] = {
        {"beam 0", 0x0609C818, 0, -0x80000, -0x2C0000, 0x20},
        {"beam 1", 0x0609C818, 1, 0xC0000, -0x380000, 0x20},
        {"beam 2", 0x0609EC6C, 2, 0x3C0000, -0x3E0000, 0x1F},
        {"shot 0", 0x0609CED6, 0, 0x440000, -0x420000, 0x20},
        {"shot 1", 0x0609F32A, 1, 0xC0000, -0x220000, 0x20},
        {"shot 2", 0x0609CED6, 2, -0x220000, -0x220000, 0x20},
        {"shot 3", 0x0609F32A, 3, -0x280000, -0x300000, 0x20},
        {"shot 4", 0x0609CED6, 4, -0x1A0000, -0x4A0000, 0x20},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        services(g);
        actor(g, r.frame, 5);
        g.f.put16(A + 168, 0x100);
        g.f.put32(A + 156, 0xFFC00000);  // a negative charge: the size rounds toward zero
        g.f.put16(A + 164, 0x101);
        g.f.put16(A + 166, 0x100);
        g.f.fill(DESC, DESC + 56, 0x77);
        g.f.put32(A + 12, 0);
        g.run(r.entry);
        ASSERT_EQ(count(g, game::F_060780CA), 1);
        EXPECT_EQ(gt_hex(g.f.get32(DESC + 4)), gt_hex(X0 + (uint32_t)r.dx));
        EXPECT_EQ(gt_hex(g.f.get32(DESC + 8)), gt_hex(H0 + (uint32_t)r.dh));
        EXPECT_EQ(gt_hex(g.f.get32(DESC + 12)), gt_hex(Z0));
        EXPECT_EQ(g.f.get16(DESC + 46), r.d46);
        // -64 x 257 / 256 toward zero = -64; on frame 0 the charge has grown to -62 first
        EXPECT_EQ(gt_hex(g.f.get16(DESC + 42)), gt_hex(r.frame == 0 ? 0xFFC2 : 0xFFC0));
        EXPECT_EQ(g.f.get8(DESC + 52), 0x0Bu);
        EXPECT_EQ(g.f.get8(DESC + 54), 0u);
        EXPECT_EQ(g.f.get16(DESC + 50), 0x1840u);
        EXPECT_EQ(g.f.get8(DESC + 55), 0u);
        EXPECT_EQ(g.f.get8(DESC + 0), 0x77u);
    }
    for (auto &rt : ROUTINES) {
        SCOPED_TRACE(std::string(rt.name) + " past its glow frames");
        b_rig g;
        services(g);
        actor(g, rt.beam ? 3 : 5, 1);
        g.run(rt.entry);
        EXPECT_EQ(count(g, game::F_060780CA), 0);
    }
}

// The beam frame's first sub-step: effects, the countdown and decrement from the charge, the beam
// object; then the follow and the focus point.
TEST(St061Charged, BeamStart) {
    struct {
        uint32_t charge;
        uint16_t countdown;
    } charges[] = {{0x800000, 32}, {0x3F80000, 0xFE}, {0x3F7FFFF, 0xFD}};
    for (uint32_t entry : {0x0609C818u, 0x0609EC6Cu})
        for (auto &ch : charges) {
            SCOPED_TRACE(gt_hex(entry) + " charge " + gt_hex(ch.charge));
            b_rig g;
            services(g);
            std::vector<uint32_t> kinds;
            g.f.stub(game::F_0606F9C2, [&g, &kinds](sh2_ctx &c) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(EFF));
                kinds.push_back(g.f.get16(EFF + 24));
            });
            actor(g, 2, 0);
            g.f.put32(A + 156, ch.charge);
            g.f.put32(A + 148, 0);
            g.f.put8(A + 259, 0x44);
            g.f.put8(A + 261, 0x55);
            g.f.fill(OBJ, OBJ + 320, 0x66);
            g.f.put16(OBJ + 2, 1);
            g.f.put8(k0::STORY_EVENT, 1);
            g.run(entry);
            EXPECT_EQ(kinds, (std::vector<uint32_t>{0x1842, 0x1844, 0x1846}));
            EXPECT_EQ(gt_hex(g.f.get32(EFF + 0)), gt_hex(X0 + 0x3C0000));
            EXPECT_EQ(gt_hex(g.f.get32(EFF + 4)), gt_hex(H0 - 0x3E0000));
            EXPECT_EQ(gt_hex(g.f.get32(EFF + 12)), gt_hex(X0 + 0x3C0000 - ((ch.charge >> 18) << 16)));
            EXPECT_EQ(g.f.get16(EFF + 26), 6u);
            EXPECT_EQ(g.f.get16(A + 180), (uint32_t)ch.countdown - 1);  // counted once already
            EXPECT_EQ(gt_hex(g.f.get32(A + 152)), gt_hex(ch.charge / 8));
            EXPECT_EQ(gt_hex(g.f.get32(A + 12)), gt_hex(OBJ));
            for (auto &k : g.f.calls)
                if (k.addr == k0::F_06009478) {
                    EXPECT_EQ(k.r[4], 0xB0u);
                    EXPECT_EQ(k.r[5], 0x210u);
                    EXPECT_EQ(k.r[6], 3u);
                    EXPECT_EQ(gt_hex(k.r[7]), gt_hex(game::F_0607E040));
                }
            EXPECT_EQ(g.f.get16(OBJ + 160), 0x1840u);
            EXPECT_EQ(g.f.get8(OBJ + 187), 0u);
            EXPECT_EQ(g.f.get16(OBJ + 174), 0x24u);
            EXPECT_EQ(gt_hex(g.f.get16(OBJ + 164)), gt_hex((ch.charge >> 16) & 0xFFFF));
            EXPECT_EQ(g.f.get16(OBJ + 180), 0x100u);
            EXPECT_EQ(g.f.get16(OBJ + 176), 0xFFu);
            EXPECT_EQ(g.f.get8(OBJ + 259), 0x44u);
            EXPECT_EQ(g.f.get8(OBJ + 261), 0x55u);
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 8)), gt_hex(A));
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 124)), gt_hex(X0 + 0x3C0000));
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 128)), gt_hex(H0 - 0x3E0000));
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 132)), gt_hex(Z0));
            EXPECT_EQ(gt_hex(g.f.get32(A + 148)), gt_hex(0x100000));
            EXPECT_EQ(count(g, game::F_0606F434), 1);
            expect_blocks(g);
            EXPECT_EQ(g.f.get8(CAM + 0), 0u);  // event mode: no focus point
        }
}

// The focus point at the tip, clamped 0x100000 inside the screen edges; none with the actor at an
// edge; the object dropped once its task ends; a failed allocation still counts down.
TEST(St061Charged, BeamFollowAndFocus) {
    constexpr uint32_t L = 0x00800000, R = 0x01800000;
    struct {
        const char *name;
        uint8_t facing;
        uint32_t x, length;
        uint16_t task_state;
        bool held, focus;
        uint32_t p;
    } rows[] = {
        {"ahead", 0, X0, 0x100000, 1, true, true, X0 + 0x200000},
        {"clamped right", 0, X0, 0x700000, 1, true, true, R - 0x100000},
        {"clamped left", 1, X0, 0x700000, 1, true, true, L + 0x100000},
        {"at the left edge", 0, L, 0, 1, true, false, 0},
        {"at the right edge", 0, R, 0, 1, true, false, 0},
        {"the task ended", 0, X0, 0, 2, true, true, X0 + 0x100000},
        {"no object", 0, X0, 0, 1, false, false, 0},
    };
    for (uint32_t entry : {0x0609C818u, 0x0609EC6Cu})
        for (auto &r : rows) {
            SCOPED_TRACE(gt_hex(entry) + ": " + r.name);
            b_rig g;
            services(g);
            actor(g, 2, 3, r.facing);
            g.f.put32(A + 124, r.x);
            g.f.put32(A + 148, r.length);
            g.f.put16(A + 180, 8);
            g.f.put32(A + 152, 0x10000);
            g.f.put32(A + 12, r.held ? OBJ : 0);
            g.f.fill(OBJ, OBJ + 320, 0x66);
            g.f.put16(OBJ + 2, r.task_state);
            g.f.put8(CAM + 0, 2);
            g.f.put32(CAM + 408, L);
            g.f.put32(CAM + 412, R);
            g.run(entry);
            EXPECT_EQ(count(g, k0::F_06009478), 0);
            EXPECT_EQ(gt_hex(g.f.get32(A + 12)), gt_hex(r.held && r.task_state < 2 ? OBJ : 0));
            EXPECT_EQ(gt_hex(g.f.get32(A + 148)), gt_hex(r.length + (r.held ? 0x100000 : 0)));
            if (r.held) {
                EXPECT_EQ(g.f.get16(OBJ + 180), 8u);
                EXPECT_EQ(gt_hex(g.f.get32(OBJ + 124)),
                          gt_hex(r.x - (r.facing ? 1u : (uint32_t)-1) * 0x3C0000));
            }
            EXPECT_EQ(g.f.get8(CAM + 0), r.focus ? 3u : 2u);
            if (r.focus) {
                EXPECT_EQ(gt_hex(g.f.get32(CAM + 4 + 8)), gt_hex(r.p));
                EXPECT_EQ(gt_hex(g.f.get32(CAM + 132 + 8)), gt_hex(H0));
                EXPECT_EQ(gt_hex(g.f.get32(CAM + 260 + 8)), gt_hex(Z0));
            }
            // The countdown: below 8 after this step, so the charge shrank by the decrement.
            EXPECT_EQ(g.f.get16(A + 180), 7u);
            EXPECT_EQ(gt_hex(g.f.get32(A + 156)), gt_hex(0x800000));
        }
}

// A full point list takes no more: the object still follows and the countdown runs, but nothing of the
// camera record is written and the count stays 32.
TEST(St061Charged, BeamFocusLeavesAFullCameraListAlone) {
    for (uint32_t entry : {0x0609C818u, 0x0609EC6Cu}) {
        SCOPED_TRACE(gt_hex(entry));
        b_rig g;
        services(g);
        actor(g, 2, 3, 0);
        g.f.put32(A + 124, X0);
        g.f.put16(A + 180, 8);
        g.f.put32(A + 12, OBJ);
        g.f.fill(OBJ, OBJ + 320, 0x66);
        g.f.put16(OBJ + 2, 1);
        camera_full_fill(g.f, CAM);
        g.f.put32(CAM + 408, 0x00800000);
        g.f.put32(CAM + 412, 0x01800000);
        g.run(entry);
        camera_full_expect_kept(g.f, CAM);
        EXPECT_EQ(g.f.get16(OBJ + 180), 8u);
        EXPECT_EQ(g.f.get16(A + 180), 7u);
    }
}

// The countdown's last steps: the charge shrinks below 8, the frame moves on below zero.
TEST(St061Charged, BeamCountdown) {
    struct {
        int16_t before;
        uint32_t charge_after;
        uint8_t frame_after;
    } rows[] = {{9, 0x800000, 2}, {7, 0x7F0000, 2}, {0, 0x7F0000, 3}};
    for (auto &r : rows) {
        SCOPED_TRACE(r.before);
        b_rig g;
        services(g, 0);
        actor(g, 2, 0);
        g.f.put16(A + 84, 1);
        g.f.put16(A + 180, (uint16_t)r.before);
        g.f.put32(A + 152, 0x10000);
        g.run(0x0609C818);
        EXPECT_EQ((int16_t)g.f.get16(A + 180), r.before - 1);
        EXPECT_EQ(gt_hex(g.f.get32(A + 156)), gt_hex(r.charge_after));
        EXPECT_EQ(g.f.get8(A + 87), r.frame_after);
        if (r.frame_after == 3) {
            EXPECT_EQ(g.f.get16(A + 84), 0xFFFFu);
        }
    }
    // A failed allocation on the first beam sub-step: no object, still the countdown.
    b_rig g;
    services(g, 0);
    actor(g, 2, 0);
    g.run(0x0609EC6C);
    EXPECT_EQ(gt_hex(g.f.get32(A + 12)), gt_hex(0));
    EXPECT_EQ(count(g, game::F_0606CCFC), 0);
    EXPECT_EQ(g.f.get16(A + 180), 31u);
}

// The projectile: once, on the first sub-step of frame 5, with its sound by a tail jump; nothing when
// no task is free.
TEST(St061Charged, Projectile) {
    for (uint32_t entry : {0x0609CED6u, 0x0609F32Au})
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(gt_hex(entry) + " facing " + std::to_string(facing));
            b_rig g;
            services(g);
            actor(g, 5, 0, facing);
            g.f.put32(A + 156, 0x400000);
            g.f.put8(A + 259, 0x44);
            g.f.put8(A + 261, 0x55);
            g.f.fill(OBJ, OBJ + 320, 0x66);
            g.run(entry);
            ASSERT_EQ(count(g, k0::F_060082B4), 1);
            EXPECT_EQ(g.f.calls.back().addr, k0::F_060082B4);
            EXPECT_EQ(g.f.calls.back().r[4], 0x1Du);
            EXPECT_EQ(gt_hex(g.f.calls.back().pr), gt_hex(g.f.entry.pr));
            for (auto &k : g.f.calls)
                if (k.addr == k0::F_06009478) {
                    EXPECT_EQ(gt_hex(k.r[7]), gt_hex(game::F_0607B5EA));
                }
            expect_blocks(g);
            const uint32_t s = facing ? 1u : (uint32_t)-1;
            EXPECT_EQ(g.f.get8(OBJ + 186), 1u);
            EXPECT_EQ(g.f.get8(OBJ + 86), 0x0Bu);
            EXPECT_EQ(g.f.get8(OBJ + 263), 8u);
            EXPECT_EQ(g.f.get16(OBJ + 160), 0x1840u);
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 124)), gt_hex(X0 - s * 0x300000));
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 128)), gt_hex(H0 - 0x500000));
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 132)), gt_hex(Z0));
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 136)), gt_hex(0x40000));
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 140)), gt_hex(0xFFFC0000));
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 144)), gt_hex(0));
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 148)), gt_hex(0));
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 152)), gt_hex(0x2000));
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 156)), gt_hex(0));
            EXPECT_EQ(g.f.get8(OBJ + 187), facing);
            EXPECT_EQ(g.f.get16(OBJ + 174), 0x21u);
            EXPECT_EQ(g.f.get16(OBJ + 164), 0x40u);
            EXPECT_EQ(g.f.get16(OBJ + 182), 0x3FFFu);
            EXPECT_EQ(g.f.get8(OBJ + 259), 0x44u);
            EXPECT_EQ(g.f.get8(OBJ + 261), 0x55u);
            EXPECT_EQ(gt_hex(g.f.get32(OBJ + 8)), gt_hex(A));
        }
    struct {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint32_t task;
    } none[] = {{"frame 5 timer 1", 5, 1, OBJ}, {"frame 6", 6, 0, OBJ}, {"no free task", 5, 0, 0}};
    for (auto &r : none) {
        SCOPED_TRACE(r.name);
        b_rig g;
        services(g, r.task);
        actor(g, r.frame, r.timer);
        g.run(0x0609CED6);
        EXPECT_EQ(count(g, k0::F_060082B4), 0);
        EXPECT_EQ(count(g, game::F_0606CCFC), 0);
    }
}

// The animation's end: standing, or action 9 with a negative gauge; kind D's projectile reaches
// standing through the pop-and-jump tail.
TEST(St061Charged, AnimationEnd) {
    for (auto &rt : ROUTINES)
        for (int16_t gauge : {0, -1}) {
            SCOPED_TRACE(std::string(rt.name) + " gauge " + std::to_string(gauge));
            b_rig g;
            services(g);
            actor(g, 3, 0);
            g.f.put8(A + 88, 1);
            g.f.put16(A + 246, (uint16_t)gauge);
            g.run(rt.entry);
            ASSERT_EQ(g.f.calls.size(), 2u);  // the rate's division, then the exit
            EXPECT_EQ(g.f.calls[1].addr, gauge < 0 ? game::F_0606C4EC : game::F_0606AA00);
            EXPECT_EQ(gt_hex(g.f.calls[1].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(g.f.calls[1].pr), gt_hex(g.f.entry.pr));
        }
}

// The glow entries inside the routines: each starts its row's stores where its guest code stands,
// whatever the frame, and leaves through the routine's frame.
TEST(St061Charged, GlowEntries) {
    struct {
        uint32_t entry;
        int32_t dx, dh;  // 0x7777: the store is not made
    } rows[] = {
        {0x0609D1E8, -0x220000, -0x220000}, {0x0609D24C, 0x7777, -0x300000}, {0x0609D2FA, 0x7777, 0x7777},
        {0x0609EF50, 0x3C0000, -0x3E0000},  {0x0609EFBA, 0x7777, 0x7777},    {0x0609F5FC, 0xC0000, -0x220000},
        {0x0609F65A, 0x7777, -0x220000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        b_rig g;
        services(g);
        actor(g, 6, 3, 0);
        g.f.fill(DESC, DESC + 56, 0x77);
        for (int i = 0; i < 9; ++i) g.f.push_arg(0x10000000u + i);
        g.f.push_arg(0);  // the charge rate
        g.f.c.r[14] = A;
        g.f.c.r[13] = DESC;
        g.f.run_raw(r.entry);
        ASSERT_EQ(count(g, game::F_060780CA), 1);
        EXPECT_EQ(gt_hex(g.f.get32(DESC + 4)), gt_hex(r.dx == 0x7777 ? 0x77777777u : X0 + (uint32_t)r.dx));
        EXPECT_EQ(gt_hex(g.f.get32(DESC + 8)), gt_hex(r.dh == 0x7777 ? 0x77777777u : H0 + (uint32_t)r.dh));
        EXPECT_EQ(g.f.get8(DESC + 55), 0u);
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(0x10000000));  // the first pushed
    }
}

// The projectile's entry that first takes R14 back from the stack.
TEST(St061Charged, EntryTakingR14Back) {
    b_rig g;
    services(g);
    actor(g, 6, 1);
    g.f.push_arg(0x12345678);
    g.f.c.r[4] = A;
    g.f.run_raw(0x0609F328);
    EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(0x12345678));
    EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace
