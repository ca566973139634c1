// VS.BIN's fighter types 8460 and 8CE0: modes 32 (the charged beam) and 33 (the charged throw), every
// case under both of VS.BIN's maps (type 8CE0's copies return 0x2454 higher): the charge and its
// release, the spark's spread, the glow by frame, the end, the beam's start, time cap, hold, countdown
// and camera point, no room for the beam, the throw.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "kind8460_8760_rig.h"

namespace {

struct copy_of {
    const char *name;
    uint32_t beam, thrown, d;  // the entries; the shift of their return points
};
const copy_of COPIES[] = {{"8460", 0x060BEF3C, 0x060BF5FA, 0}, {"8CE0", 0x060C1390, 0x060C1A4E, DELTA_8CE0}};

// t x k for the rig's fighter: s x width scale x k.
uint32_t side(uint8_t facing, uint32_t scale_x, uint32_t k) {
    return (2u * facing - 1u) * scale_x * k;
}

// Frame 0: the charge grows by (B + 1) x 0x80000 / 24 and pays one point every call; a press of 0x1005
// from tick 2 on, or a negative gauge, moves the frame on and returns before the glow; sparks on even
// ticks only (3 draws each), sound 46 on tick 0.
TEST(VsKind8460Charged, ChargeAndRelease) {
    struct row {
        const char *name;
        int16_t timer;
        uint16_t pressed;
        int16_t gauge;
        uint8_t strength;
        bool released, spark;
    };
    const row rows[] = {
        {"press on tick 0 held back", 0, 0x0001, 100, 0, false, true},
        {"press on tick 1 held back", 1, 0x0004, 100, 0, false, false},
        {"press on tick 2 releases", 2, 0x1000, 100, 0, true, true},
        {"another button does not", 2, 0x0002, 100, 0, false, true},
        {"negative gauge releases at once", 0, 0, -1, 0, true, true},
        {"gauge 0 charges on", 4, 0, 0, 0, false, true},
        {"tick -1 neither releases nor sparks", -1, 0x1005, 100, 0, false, false},
        {"strength 255", 3, 0x0004, 100, 255, true, false},
    };
    for (const copy_of &k : COPIES)
        for (uint32_t entry : {k.beam, k.thrown})
            for (const row &r : rows) {
                SCOPED_TRACE(std::string(k.name) + " " + gt_hex(entry) + " " + r.name);
                kind8460_charge_rig g;
                g.f.random_script({1, 2, 3});
                g.at(0, r.timer);
                g.f.put16(A + act::PRESSED, r.pressed);
                g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
                g.f.put8(A + act::STATS + 2, r.strength);
                g.f.put32(A + act::MOTION_WORD, 0x800000);
                g.f.run(entry);
                EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x800000u + (r.strength + 1u) * 0x80000u / 24u);
                const auto pay = g.calls_to(vs::F_0606E520);
                ASSERT_EQ(pay.size(), 1u);
                EXPECT_EQ(pay[0].r[4], A);
                EXPECT_EQ(pay[0].r[5], 1u);
                EXPECT_EQ(g.f.get8(A + act::FRAME), r.released ? 1u : 0u);
                EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), r.released ? 0xFFFFu : (uint16_t)r.timer);
                EXPECT_EQ(g.f.draws(), r.spark ? 3 : 0);
                EXPECT_EQ(count(g.f, vs::F_060790F4), r.spark ? 1 : 0);
                EXPECT_EQ(count(g.f, k0::F_060082B4), r.timer == 0 ? 1 : 0);
                EXPECT_EQ(count(g.f, vs::F_060791C2), r.released ? 0 : 1);
                EXPECT_EQ(count(g.f, vs::F_06070ABA), 0);
                const uint32_t off = entry == k.beam ? 0x060BEF66u : 0x060BF624u;
                EXPECT_EQ(gt_hex(g.pr_of(k0::F_0601B6A0)), gt_hex(off + k.d));
                EXPECT_EQ(gt_hex(g.pr_of(vs::F_0606E520)),
                          gt_hex((entry == k.beam ? 0x060BF0F8u : 0x060BF7D2u) + k.d));
            }
}

// The spark: each axis base + (random % 0xC00000, unsigned) - 6.0, so -6.0 .. +5.99998 and a random with
// the top bit set still lands inside; drawn to the base by the hand (mode 32: 8.0 behind, 44.0 up by the
// depth scale; mode 33: 68.0 ahead, 66.0 up); the return points of its nine kernel calls.
TEST(VsKind8460Charged, SparkSpread) {
    for (const copy_of &k : COPIES)
        for (uint32_t entry : {k.beam, k.thrown}) {
            SCOPED_TRACE(std::string(k.name) + " " + gt_hex(entry));
            const bool beam = entry == k.beam;
            kind8460_charge_rig g;
            g.watch({vs::F_060790F4});
            g.f.random_script({0, 0xBFFFFF, 0x80000000u});
            g.at(0, 2);
            g.f.put8(A + act::FACING, 1);
            g.f.put16(A + act::SCALE, 0x200);
            g.f.put16(A + act::SCALE_X, 0x80);
            g.f.run(entry);
            ASSERT_EQ(g.seen.size(), 1u);
            const request_copy &p = g.seen[0];
            const uint32_t bx = beam ? X0 + side(1, 0x80, 0x800) : X0 - side(1, 0x80, 0x4400);
            const uint32_t by = Y0 - 0x200u * (beam ? 0x2C00u : 0x4200u);
            EXPECT_EQ(gt_hex(p.x), gt_hex(bx - 0x600000u));
            EXPECT_EQ(gt_hex(p.y), gt_hex(by + 0xBFFFFFu - 0x600000u));
            EXPECT_EQ(gt_hex(p.z), gt_hex(Z0 + 0x80000000u % 0xC00000u - 0x600000u));
            EXPECT_EQ(p.l16 | p.l20 | p.l24, 0u);
            EXPECT_EQ(gt_hex(p.l28), gt_hex(bx));
            EXPECT_EQ(gt_hex(p.l32), gt_hex(by));
            EXPECT_EQ(p.l36, Z0);
            EXPECT_EQ(p.w42, 64u);
            EXPECT_EQ(p.b52, 17u);
            EXPECT_EQ(p.b54, 19u);
            EXPECT_EQ(p.w50, 0x1840u);
            EXPECT_EQ(p.b55, 1u);
            EXPECT_EQ(p.w46, 40u);
            EXPECT_EQ(p.owner, A);
            const uint32_t r0 = beam ? 0x060BF02Au : 0x060BF6EEu;
            EXPECT_EQ(gt_hex(g.pr_of(k0::F_06012336, 0)), gt_hex(r0 + k.d));
            EXPECT_EQ(gt_hex(g.pr_of(k0::F_0601BBBC, 2)), gt_hex((beam ? 0x060BF07Cu : 0x060BF746u) + k.d));
            EXPECT_EQ(gt_hex(g.pr_of(vs::F_060790F4)), gt_hex((beam ? 0x060BF0F0u : 0x060BF7CAu) + k.d));
            EXPECT_EQ(gt_hex(g.pr_of(k0::F_0601B7A4)), gt_hex((beam ? 0x060BF000u : 0x060BF6BAu) + k.d));
        }
}

// The glow by frame: its point, word +46 and size (whole charge x scale / 256, toward zero); mode 32
// shows it on frames 0 to 2, mode 33 on frames 0 to 4; owner and speeds stay as the last user left them.
TEST(VsKind8460Charged, GlowByFrame) {
    struct row {
        bool beam;
        uint8_t frame;
        uint32_t kx, ky;  // x - t x kx, y - w168 x ky
        uint32_t w46;
    };
    const row rows[] = {
        {true, 0, 0xFFFFF800u, 0x2C00, 40},  {true, 1, 0xC00, 0x3800, 40},
        {true, 2, 0x3C00, 0x3E00, 39},       {false, 0, 0x4400, 0x4200, 40},
        {false, 1, 0xC00, 0x2200, 40},       {false, 2, 0xFFFFDE00u, 0x2200, 40},
        {false, 3, 0xFFFFD800u, 0x3000, 40}, {false, 4, 0xFFFFE600u, 0x4A00, 40},
    };
    for (const copy_of &k : COPIES)
        for (const row &r : rows)
            for (uint8_t facing : {0, 1}) {
                SCOPED_TRACE(std::string(k.name) + (r.beam ? " beam frame " : " throw frame ") +
                             std::to_string(r.frame) + " facing " + std::to_string(facing));
                kind8460_charge_rig g;
                g.watch({vs::F_060791C2});
                g.f.random_script({0, 0, 0});
                g.at(r.frame, 3);
                g.f.put8(A + act::FACING, facing);
                g.f.put16(A + act::SCALE, 0x180);
                g.f.put16(A + act::SCALE_X, 0x90);
                g.f.put16(A + act::SCALE_Y, 0x70);
                g.f.put16(A + act::MODE_TIMER, 100);
                g.f.put32(Q + 0, 0x5A5A5A5A);
                g.f.put32(Q + 16, 0x11111111);
                g.f.put32(A + act::MOTION_WORD, 0xFFF00000u);  // -16.0: -16 x 0x180 / 256 = -24
                g.f.run(r.beam ? k.beam : k.thrown);
                ASSERT_EQ(g.seen.size(), 1u);
                const request_copy &b = g.seen[0];
                EXPECT_EQ(gt_hex(b.x), gt_hex(X0 - side(facing, 0x90, r.kx)));
                EXPECT_EQ(gt_hex(b.y), gt_hex(Y0 - 0x70u * r.ky));
                EXPECT_EQ(b.z, Z0);
                EXPECT_EQ(b.w42, (uint16_t)-24);
                EXPECT_EQ(b.b52, 11u);
                EXPECT_EQ(b.b54, 0u);
                EXPECT_EQ(b.w50, 0x1840u);
                EXPECT_EQ(b.b55, facing);
                EXPECT_EQ(b.w46, r.w46);
                EXPECT_EQ(b.owner, 0x5A5A5A5Au);
                EXPECT_EQ(b.l16, 0x11111111u);
                EXPECT_EQ(gt_hex(g.pr_of(vs::F_060791C2)),
                          gt_hex((r.beam ? 0x060BF296u : 0x060BFA28u) + k.d));
            }
    // No glow past the frames: mode 32 frame 3, mode 33 frame 5 (timer 1) and 6.
    for (const copy_of &k : COPIES)
        for (auto [entry, frame] : {std::pair{k.beam, 3}, {k.thrown, 5}, {k.thrown, 6}}) {
            SCOPED_TRACE(std::string(k.name) + " " + gt_hex(entry) + " frame " + std::to_string(frame));
            kind8460_charge_rig g;
            g.at((uint8_t)frame, 1);
            g.f.run(entry);
            EXPECT_EQ(count(g.f, vs::F_060791C2), 0);
            EXPECT_EQ(count(g.f, k0::F_06009478), 0);
            EXPECT_EQ(count(g.f, vs::F_0606E520), 0);
        }
}

// The animation's end: the growth division still runs, then exhaustion with a negative gauge, else
// standing, by a jump with the frame popped.
TEST(VsKind8460Charged, EndOfTheMove) {
    for (const copy_of &k : COPIES)
        for (uint32_t entry : {k.beam, k.thrown})
            for (int16_t gauge : {-1, 0, 5}) {
                SCOPED_TRACE(std::string(k.name) + " " + gt_hex(entry) + " gauge " + std::to_string(gauge));
                kind8460_charge_rig g;
                g.at(0, 0);
                g.f.put8(A + act::ANIM_END, 1);
                g.f.put16(A + act::GAUGE, (uint16_t)gauge);
                g.f.run(entry);
                ASSERT_EQ(addrs(g.f), (std::vector<uint32_t>{k0::F_0601B6A0, gauge < 0 ? TIRED : STAND}));
                EXPECT_EQ(g.f.calls[1].r[4], A);
                EXPECT_EQ(g.f.calls[1].pr, SH2_SENTINEL_PR);
                EXPECT_EQ(g.f.calls[1].r[15], GT_STACK_TOP);
            }
}

// Mode 32 frame 2, first tick: three lines from the hand (60.0 ahead, 62.0 up), (charge >> 18) x t long;
// the beam time, the decay step charge / 8 and the beam with its fields, held at the hand; all return
// points of the type's copy.
TEST(VsKind8460Charged, BeamStart) {
    for (const copy_of &k : COPIES) {
        SCOPED_TRACE(k.name);
        kind8460_charge_rig g;
        g.at(2, 0);
        g.f.put8(A + act::FACING, 1);
        g.f.put8(A + act::BIT, 5);
        g.f.put8(A + act::SAVED_SIDE, 6);
        g.f.put16(A + act::SCALE, 0x180);
        g.f.put16(A + act::SCALE_X, 0x80);
        g.f.put16(A + act::SCALE_Y, 0xC0);
        g.f.put32(A + act::MOTION_WORD, 0x806000);
        g.f.fill(g.obj(0), g.obj(0) + 0x140, 0);
        g.f.run(k.beam);
        const uint32_t hx = X0 - side(1, 0x80, 0x3C00), hy = Y0 - 0xC0u * 0x3E00u;
        ASSERT_EQ(g.lines.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(gt_hex(g.lines[i].x0), gt_hex(hx));
            EXPECT_EQ(gt_hex(g.lines[i].y0), gt_hex(hy));
            EXPECT_EQ(g.lines[i].z0, Z0);
            EXPECT_EQ(gt_hex(g.lines[i].x1), gt_hex(hx + ((32u * 0x80u) << 8)));
            EXPECT_EQ(g.lines[i].y1, hy);
            EXPECT_EQ(g.lines[i].z1, Z0);
            EXPECT_EQ(g.lines[i].colour, 0x1842u + 2u * (uint32_t)i);
            EXPECT_EQ(g.lines[i].jag, 6u);
            EXPECT_EQ(gt_hex(g.pr_of(vs::F_06070ABA, (size_t)i)),
                      gt_hex(0x060BF334u + 8u * (uint32_t)i + k.d));
        }
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 31u);  // 32, counted down once in the same call
        EXPECT_EQ(gt_hex(g.f.get32(A + act::AHEIGHT)), gt_hex(0x100C00));
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x806000u);
        const auto alloc = g.calls_to(k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(alloc[0].r[7], vs::F_0607F138);
        EXPECT_EQ(g.calls_to(k0::F_060094F4)[0].r[4], 320u);
        const uint32_t b = g.obj(0);
        EXPECT_EQ(g.f.get32(A + LINK), b);
        const uint32_t blocks[] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                                   vs::F_0606DEB0};
        const uint32_t at[] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(g.calls_to(blocks[i])[0].r[4], b + at[i]) << i;
            EXPECT_EQ(gt_hex(g.pr_of(blocks[i])), gt_hex(0x060BF3A4u + 8u * (uint32_t)i + k.d)) << i;
        }
        EXPECT_EQ(g.f.get16(b + act::COLOUR), 0x1840u);
        EXPECT_EQ(g.f.get8(b + act::FACING), 1u);
        EXPECT_EQ(g.f.get16(b + act::DEPTH_BIAS), 44u);
        EXPECT_EQ(g.f.get16(b + act::SCALE), 0x80u * 0x180u / 256u);
        EXPECT_EQ(g.f.get16(b + act::MODE_TIMER), 256u);
        EXPECT_EQ(g.f.get16(b + 176), 255u);
        EXPECT_EQ(g.f.get8(b + act::BIT), 5u);
        EXPECT_EQ(g.f.get8(b + act::SAVED_SIDE), 6u);
        EXPECT_EQ(g.f.get32(b + 8), A);
        const auto copy = g.calls_to(vs::F_0607052C);
        ASSERT_EQ(copy.size(), 1u);
        EXPECT_EQ(copy[0].r[4], A);
        EXPECT_EQ(copy[0].r[5], b);
        EXPECT_EQ(gt_hex(g.f.get32(b + act::X)), gt_hex(hx));
        EXPECT_EQ(gt_hex(g.f.get32(b + act::HEIGHT)), gt_hex(hy));
        EXPECT_EQ(g.f.get32(b + act::DEPTH), Z0);
        EXPECT_EQ(g.f.get32(A + act::AX), 0x100000u);
        EXPECT_EQ(g.f.get8(A + act::FRAME), 2u);
        EXPECT_EQ(gt_hex(g.pr_of(k0::F_0601B6A0, 1)), gt_hex(0x060BF37Eu + k.d));
        EXPECT_EQ(gt_hex(g.pr_of(k0::F_060094F4)), gt_hex(0x060BF38Au + k.d));
        EXPECT_EQ(gt_hex(g.pr_of(k0::F_06009478)), gt_hex(0x060BF396u + k.d));
        EXPECT_EQ(gt_hex(g.pr_of(vs::F_0607052C)), gt_hex(0x060BF424u + k.d));
    }
}

// The beam time: charge >> 18 toward zero, 254 at most (0x3F80000 and beyond), then one count in the same
// call; a negative charge gives a negative time, so the frame ends on its first pass.
TEST(VsKind8460Charged, BeamTimeCap) {
    struct row {
        const char *name;
        uint32_t charge;
        int16_t after;
        bool ends;
    };
    const row rows[] = {
        {"128.0", 0x800000, 31, false},
        {"253", 253u << 18, 252, false},
        {"just below 0x3F80000", 0x3F80000 - 1, 252, false},
        {"0x3F80000", 0x3F80000, 253, false},
        {"largest charge", 0x7FFFFFFF, 253, false},
        {"zero", 0, -1, true},
        {"-1 rounds toward zero", 0xFFFFFFFFu, -1, true},
        {"negative", (uint32_t)-0x40001, -2, true},
    };
    for (const copy_of &k : COPIES)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k.name) + " " + r.name);
            kind8460_charge_rig g;
            g.at(2, 0);
            g.f.put32(A + act::MOTION_WORD, r.charge);
            g.f.run(k.beam);
            EXPECT_EQ((int16_t)g.f.get16(A + act::MODE_TIMER), r.after);
            EXPECT_EQ(g.f.get8(A + act::FRAME), r.ends ? 3u : 2u);
        }
}

// No free records for the beam: +12 = 0, no set-up, no push or camera point, but the countdown and the
// decay still run.
TEST(VsKind8460Charged, NoRoomForTheBeam) {
    for (const copy_of &k : COPIES) {
        SCOPED_TRACE(k.name);
        kind8460_charge_rig g(0);
        g.at(2, 0);
        g.f.put32(A + LINK, 0x12345678);
        g.f.put32(A + act::X, 0x01000000);
        g.f.put32(CAM + cam::EDGE_R, 0x04000000);
        g.f.put32(A + act::MOTION_WORD, 0x1FFFFF);  // time 7: decays on the same call
        g.f.run(k.beam);
        EXPECT_EQ(g.f.get32(A + LINK), 0u);
        EXPECT_EQ(count(g.f, vs::F_0606DDF4), 0);
        EXPECT_EQ(count(g.f, vs::F_0607052C), 0);
        EXPECT_EQ(g.f.get32(A + act::AX), 0u);
        EXPECT_EQ(g.f.get8(CAM + cam::COUNT), 0u);
        EXPECT_EQ(g.f.get32(A + act::AHEIGHT), 0x3FFFFu);
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x1FFFFFu - 0x3FFFFu);
        EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 6u);
    }
}

// Later ticks of frame 2: the beam held at the hand and told 8 at time 8, let go (still moved) once its
// state is 2 or more; the charge decays on calls that start below 8; the frame moves on below 0.
TEST(VsKind8460Charged, HoldAndCountdown) {
    struct row {
        const char *name;
        int16_t time;
        uint16_t state;
        bool let_go, decays, ends;
        uint16_t beam_time;
    };
    const row rows[] = {
        {"time 9", 9, 0, false, false, false, 200},
        {"time 8 tells the beam", 8, 1, false, false, false, 8},
        {"time 7 decays", 7, 0, false, true, false, 200},
        {"time 0 ends the frame", 0, 0, false, true, true, 200},
        {"state 2 lets go", 20, 2, true, false, false, 200},
        {"state 3 lets go", 20, 3, true, false, false, 200},
    };
    for (const copy_of &k : COPIES)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k.name) + " " + r.name);
            kind8460_charge_rig g;
            const uint32_t b = g.obj(3);
            g.at(2, 30);
            g.f.put32(A + LINK, b);
            g.f.put16(b + tsk::STATE, r.state);
            g.f.put16(b + act::MODE_TIMER, 200);
            g.f.put16(A + act::MODE_TIMER, (uint16_t)r.time);
            g.f.put32(A + act::MOTION_WORD, 0x900000);
            g.f.put32(A + act::AHEIGHT, 0x120000);
            g.f.put32(A + act::AX, 0x300000);
            g.f.run(k.beam);
            EXPECT_EQ(g.f.get32(A + LINK), r.let_go ? 0u : b);
            EXPECT_EQ(gt_hex(g.f.get32(b + act::X)), gt_hex(X0 + 0x100u * 0x3C00u));
            EXPECT_EQ(gt_hex(g.f.get32(b + act::HEIGHT)), gt_hex(Y0 - 0x100u * 0x3E00u));
            EXPECT_EQ(g.f.get32(b + act::DEPTH), Z0);
            EXPECT_EQ(g.f.get16(b + act::MODE_TIMER), r.beam_time);
            EXPECT_EQ(g.f.get32(A + act::AX), 0x400000u);
            EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), r.decays ? 0x7E0000u : 0x900000u);
            EXPECT_EQ((int16_t)g.f.get16(A + act::MODE_TIMER), r.time - 1);
            EXPECT_EQ(g.f.get8(A + act::FRAME), r.ends ? 3u : 2u);
            EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), r.ends ? 0xFFFFu : 30u);
            EXPECT_EQ(count(g.f, k0::F_06009478), 0);
            EXPECT_EQ(count(g.f, vs::F_06070ABA), 3);
        }
}

// The camera point at the beam's front: x + reach (facing 0) or x - reach (facing 1), kept 16.0 inside
// the edges; only while the fighter is strictly inside them and the event byte is 0; a full list of 32
// takes no more.
TEST(VsKind8460Charged, CameraPoint) {
    constexpr uint32_t LEFT = 0x00800000, RIGHT = 0x04800000, MID = 0x02000000;
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t x;
        uint8_t event, count;
        bool added;
        uint32_t front;
    };
    const row rows[] = {
        {"facing 0 ahead", 0, MID, 0, 0, true, MID + 0x500000},
        {"facing 1 ahead", 1, MID, 0, 3, true, MID - 0x500000},
        {"kept off the right edge", 0, RIGHT - 0x500000, 0, 0, true, RIGHT - 0x100000},
        {"15.99 inside the right edge", 0, RIGHT - 0x500000 - 0x100000 + 1, 0, 0, true, RIGHT - 0x100000},
        {"16.0 inside the right edge stays", 0, RIGHT - 0x600001, 0, 0, true, RIGHT - 0x100001},
        {"kept off the left edge", 1, LEFT + 0x500000, 0, 0, true, LEFT + 0x100000},
        {"fighter on the left edge", 0, LEFT, 0, 0, false, 0},
        {"fighter on the right edge", 1, RIGHT, 0, 0, false, 0},
        {"event byte set", 0, MID, 1, 0, false, 0},
        {"the last place", 0, MID, 0, 31, true, MID + 0x500000},
        {"full list", 0, MID, 0, 32, false, 0},
    };
    for (const copy_of &k : COPIES)
        for (const row &r : rows) {
            SCOPED_TRACE(std::string(k.name) + " " + r.name);
            kind8460_charge_rig g;
            g.at(2, 20);
            g.f.put8(A + act::FACING, r.facing);
            g.f.put32(A + act::X, r.x);
            g.f.put32(A + act::AX, 0x400000);
            g.f.put32(A + LINK, g.obj(2));
            g.f.put16(A + act::MODE_TIMER, 20);
            g.f.put8(k0::STORY_EVENT, r.event);
            g.f.put32(CAM + cam::EDGE_L, LEFT);
            g.f.put32(CAM + cam::EDGE_R, RIGHT);
            g.f.put8(CAM + cam::COUNT, r.count);
            g.f.fill(CAM + cam::POINT_X, CAM + cam::X, 0x77);
            g.f.run(k.beam);
            EXPECT_EQ(g.f.get8(CAM + cam::COUNT), r.count + (r.added ? 1u : 0u));
            if (r.added) {
                EXPECT_EQ(gt_hex(g.f.get32(CAM + cam::POINT_X + 4u * r.count)), gt_hex(r.front));
                EXPECT_EQ(g.f.get32(CAM + cam::POINT_H + 4u * r.count), Y0);
                EXPECT_EQ(g.f.get32(CAM + cam::POINT_Z + 4u * r.count), Z0);
            }
            for (uint32_t a = CAM + cam::POINT_X; a < CAM + cam::X; a += 4)
                if (!r.added || (a - CAM - cam::POINT_X) % 128 != 4u * r.count) {
                    ASSERT_EQ(g.f.get32(a), 0x77777777u) << gt_hex(a);
                }
        }
}

// Mode 33 on the first tick of frame 5: the ball (320 bytes under 0607C6E2) with its fields, then sound
// 29 by a jump; no room throws nothing and plays nothing; other ticks of frame 5 throw nothing.
TEST(VsKind8460Charged, Throw) {
    for (const copy_of &k : COPIES) {
        SCOPED_TRACE(k.name);
        kind8460_charge_rig g;
        g.at(5, 0);
        g.f.put8(A + act::FACING, 1);
        g.f.put8(A + act::BIT, 5);
        g.f.put8(A + act::SAVED_SIDE, 6);
        g.f.put16(A + act::SCALE, 0x180);
        g.f.put16(A + act::SCALE_X, 0x80);
        g.f.put16(A + act::SCALE_Y, 0xC0);
        g.f.put32(A + act::MOTION_WORD, 0x400000);
        const uint32_t b = g.obj(0);
        g.f.fill(b, b + 0x140, 0xEE);
        g.f.run(k.thrown);
        const auto alloc = g.calls_to(k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[7], vs::F_0607C6E2);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(gt_hex(g.pr_of(k0::F_060094F4)), gt_hex(0x060BFA4Au + k.d));
        EXPECT_EQ(gt_hex(g.pr_of(k0::F_06009478)), gt_hex(0x060BFA56u + k.d));
        const uint32_t blocks[] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                                   vs::F_0606DEB0};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(gt_hex(g.pr_of(blocks[i])), gt_hex(0x060BFA66u + 8u * (uint32_t)i + k.d)) << i;
        EXPECT_EQ(g.f.get8(b + act::KIND), 1u);
        EXPECT_EQ(g.f.get8(b + act::ACTION), 11u);
        EXPECT_EQ(g.f.get8(b + act::MOTION), 8u);
        EXPECT_EQ(g.f.get16(b + act::COLOUR), 0x1840u);
        EXPECT_EQ(gt_hex(g.f.get32(b + act::X)), gt_hex(X0 - side(1, 0x80, 0x3000)));
        EXPECT_EQ(gt_hex(g.f.get32(b + act::HEIGHT)), gt_hex(Y0 - 0xC0u * 0x5000u));
        EXPECT_EQ(g.f.get32(b + act::DEPTH), Z0);
        EXPECT_EQ(g.f.get32(b + act::VX), 0x40000u);
        EXPECT_EQ(g.f.get32(b + act::VHEIGHT), 0xFFFC0000u);
        EXPECT_EQ(g.f.get32(b + act::VDEPTH), 0u);
        EXPECT_EQ(g.f.get32(b + act::AX), 0u);
        EXPECT_EQ(g.f.get32(b + act::AHEIGHT), 0x2000u);
        EXPECT_EQ(g.f.get32(b + act::MOTION_WORD), 0u);
        EXPECT_EQ(g.f.get8(b + act::FACING), 1u);
        EXPECT_EQ(g.f.get16(b + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(g.f.get16(b + act::SCALE), 64u * 0x180u / 256u);
        EXPECT_EQ(g.f.get16(b + 182), 0x3FFFu);
        EXPECT_EQ(g.f.get8(b + act::BIT), 5u);
        EXPECT_EQ(g.f.get8(b + act::SAVED_SIDE), 6u);
        EXPECT_EQ(g.f.get32(b + 8), A);
        const auto copy = g.calls_to(vs::F_0607052C);
        ASSERT_EQ(copy.size(), 1u);
        EXPECT_EQ(copy[0].r[5], b);
        EXPECT_EQ(gt_hex(copy[0].pr), gt_hex(0x060BFB9Eu + k.d));
        const call_rec &last = g.f.calls.back();
        EXPECT_EQ(last.addr, k0::F_060082B4);
        EXPECT_EQ(last.r[4], 29u);
        EXPECT_EQ(last.pr, SH2_SENTINEL_PR);
        EXPECT_EQ(last.r[15], GT_STACK_TOP);
        EXPECT_EQ(count(g.f, vs::F_060791C2), 0);
        // No room: nothing thrown, no sound.
        kind8460_charge_rig n(0);
        n.at(5, 0);
        n.f.run(k.thrown);
        EXPECT_EQ(count(n.f, vs::F_0606DDF4), 0);
        EXPECT_EQ(count(n.f, k0::F_060082B4), 0);
        // Frame 5, tick 1: nothing.
        kind8460_charge_rig o;
        o.at(5, 1);
        o.f.run(k.thrown);
        EXPECT_EQ(count(o.f, k0::F_06009478), 0);
        EXPECT_EQ(count(o.f, k0::F_060082B4), 0);
    }
}

}  // namespace
