// Kind A's motion modes 27 to 29: the slide, the two projectiles and the charged shot.
#include <gtest/gtest.h>

#include "guest/st131/st131.h"
#include "runtime_stubs.h"

namespace {

constexpr uint32_t A = 0x060C1000u, T = 0x060C2000u;

struct mode_rig {
    guest_fixture f{&st131_module};
    uint32_t task = T;
    explicit mode_rig() {
        st131_runtime(f);
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = task; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0x1100; });  // angle 0x100: a quarter turn
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x100 ? 0x10000 : 0; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = c.r[4] == 0x100 ? 0 : 0x10000; });
        for (uint32_t a :
             {game::F_0606AA36, game::F_0606AA00, game::F_0606C4EC, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4,
              game::F_060780CA, game::F_0606F9C2, game::F_0606D428})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        f.fill(T, T + 320, 0xEE);
        f.put16(A + act::SCALE, 0x100);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00100000);
        f.put16(A + act::FRAME_TIMER, 5);
    }
    void run(uint32_t at) {
        f.c.r[4] = A;
        f.run(at);
    }
};

TEST(St131KindA, SlideMode) {
    struct row {
        uint8_t frame, facing;
        uint32_t vx, ax, x_after, vx_after;
    };
    const row rows[] = {
        {2, 0, 0x000C0000, 0xFFFFC000, 0x01000000, 0x000C0000},  // frame 2: still
        {3, 0, 0x000C0000, 0xFFFFC000, 0x010C0000, 0x000C0000},  // moves by the speed
        {3, 1, 0x000C0000, 0xFFFFC000, 0x00F40000, 0x000C0000},
        {11, 0, 0x000C0000, 0xFFFFC000, 0x010C0000, 0x000BC000},  // the old speed moves, then it slows
        {12, 0, 0x00002000, 0xFFFFC000, 0x01002000, 0},           // and stops at 0
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.frame);
        mode_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::VX, w.vx);
        r.f.put32(A + act::AX, w.ax);
        r.run(st131::F_0609A484);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx_after));
        EXPECT_TRUE(r.f.calls.empty());
    }
    // The body from 0609A488 with another field and last still frame.
    mode_rig b;
    b.f.put8(A + act::FRAME, 3);
    b.f.put32(A + 140, 0x00020000);
    b.f.c.r[0] = 140, b.f.c.r[2] = 3, b.f.c.r[4] = A;
    b.f.run(0x0609A488);
    EXPECT_EQ(gt_hex(b.f.get32(A + act::X)), "01000000") << "frame 3 is still";
    b.f.put8(A + act::FRAME, 4);
    b.f.c.r[0] = 140, b.f.c.r[2] = 3, b.f.c.r[4] = A;
    b.f.run(0x0609A488);
    EXPECT_EQ(gt_hex(b.f.get32(A + act::X)), "01020000") << "moved by the word at +140";
    mode_rig e;
    e.f.put8(A + act::ANIM_END, 1);
    e.run(st131::F_0609A484);
    EXPECT_EQ(e.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(game::F_0606AA36));
}

TEST(St131KindA, TwinProjectiles) {
    // Frame 4 entered: the projectile 48.0 ahead and 56.0 up, the actor's speed, one and a half its scale.
    mode_rig r;
    r.f.put8(A + act::FRAME, 4);
    r.f.put16(A + act::FRAME_TIMER, 0);
    r.f.put8(A + act::FACING, 1);
    r.f.put32(A + act::VX, 0x00030000);
    r.f.put16(A + act::DEPTH_BIAS, 7);
    r.run(st131::F_0609A4E8);
    EXPECT_EQ(gt_hex(r.f.get32(T + act::X)), "00D00000") << "ahead of an actor facing -X";
    EXPECT_EQ(gt_hex(r.f.get32(T + act::HEIGHT)), "00480000");
    EXPECT_EQ(gt_hex(r.f.get32(T + act::VX)), "00030000");
    EXPECT_EQ(r.f.get16(T + act::SCALE), 0x180u);
    EXPECT_EQ(r.f.get16(T + 176), 0x80u);
    EXPECT_EQ(r.f.get8(T + act::MOTION), 35u);
    EXPECT_EQ(gt_hex(r.f.get32(T + 8)), gt_hex(A));
    EXPECT_EQ(r.f.get32(T + 148), 0u);
    EXPECT_EQ(st131_calls_to(r.f, k0::F_06009478).at(0).r[6], 3u);
    EXPECT_EQ(st131_calls_to(r.f, k0::F_060082B4).at(0).r[4], 34u);
    // Frame 6 with no free run: nothing launched, no sound; the animation's end stands the actor up.
    mode_rig n;
    n.task = 0;
    n.f.put8(A + act::FRAME, 6);
    n.f.put16(A + act::FRAME_TIMER, 0);
    n.f.put8(A + act::ANIM_END, 1);
    n.run(st131::F_0609A4E8);
    EXPECT_TRUE(st131_calls_to(n.f, k0::F_060082B4).empty());
    EXPECT_TRUE(st131_calls_to(n.f, game::F_0606CCFC).empty());
    EXPECT_EQ(gt_hex(n.f.calls.back().addr), gt_hex(game::F_0606AA00));
    EXPECT_EQ(gt_hex(n.f.c.r[15]), gt_hex(n.f.entry.r[15]));
}

TEST(St131KindA, ChargedShot) {
    // A charging sub-step: the glow at the base point, a spark a quarter turn round, four effects, a
    // gauge point, the charge +4 and the recoil; the release on a newly pressed button past timer 1.
    mode_rig r;
    r.f.put8(A + act::FRAME, 1);
    r.f.put32(A + act::MOTION_WORD, 76);
    r.f.put16(A + act::PRESSED, 0x1000);
    r.run(st131::F_0609A770);
    EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 80u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFE0000") << "80 / 32 = 2 whole units back";
    EXPECT_EQ(r.f.get8(A + act::FRAME), 2u);
    EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
    EXPECT_EQ(st131_calls_to(r.f, game::F_060780CA).size(), 2u);
    EXPECT_EQ(st131_calls_to(r.f, game::F_0606F9C2).size(), 4u);
    EXPECT_EQ(st131_calls_to(r.f, game::F_0606D428).at(0).r[5], 1u);
    EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 4)), "01620000")
        << "the spark: G x (sine / 512) x 256 on";
    EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 8)), "00540000");
    // The release: the projectile at the base point, sized by the charge; the slide back.
    mode_rig g;
    g.f.put8(A + act::FRAME, 2);
    g.f.put16(A + act::FRAME_TIMER, 0);
    g.f.put32(A + act::MOTION_WORD, 76);
    g.f.put32(A + act::VX, 0xFFFE0000);
    g.run(st131::F_0609A770);
    EXPECT_EQ(gt_hex(g.f.get32(T + act::X)), "013C0000") << "60.0 ahead of an actor facing +X";
    EXPECT_EQ(gt_hex(g.f.get32(T + act::HEIGHT)), "00540000");
    EXPECT_EQ(g.f.get16(T + act::SCALE), 0x4Cu);
    EXPECT_EQ(gt_hex(g.f.get32(T + 148)), "00001000");
    EXPECT_EQ(st131_calls_to(g.f, k0::F_060082B4).at(0).r[4], 29u);
    EXPECT_EQ(gt_hex(g.f.get32(A + act::X)), "00FE0000");
    EXPECT_EQ(gt_hex(g.f.get32(A + act::VX)), "FFFE4000");
    EXPECT_EQ(g.f.get8(A + act::FRAME), 2u);
    // The animation's end: action 9 with a negative gauge, else standing.
    for (const auto &[gauge, to] : {std::pair{-1, game::F_0606C4EC}, std::pair{0, game::F_0606AA00}}) {
        mode_rig e;
        e.f.put8(A + act::ANIM_END, 1);
        e.f.put16(A + act::GAUGE, (uint16_t)gauge);
        e.run(st131::F_0609A770);
        ASSERT_EQ(e.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(e.f.calls[0].addr), gt_hex(to));
        EXPECT_EQ(gt_hex(e.f.c.r[15]), gt_hex(e.f.entry.r[15]));
    }
}

}  // namespace
