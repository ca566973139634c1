// VS.BIN's fighter type AF978: mode 32, the charged beam (the charge and its release, the particle and
// the ball, the lines and the head, the beam time and its cap, no room for the head, the hold and the
// countdown, the camera point).
#include <utility>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "kindaf978_beam_rig.h"

namespace {

const uint32_t BEAM = vs::F_060B06B6;
const uint32_t HEAD = 12, Q = vs::SPAWN_REQUEST, L = vs::LINE_REQUEST, CAM = vs::CAMERA;

// The spawn request as a spawner saw it.
struct request_copy {
    uint32_t owner, x, y, z, l16, l20, l24, l28, l32, l36;
    uint32_t w42, w46, w50, b52, b54, b55;
};
request_copy copy_request(const guest_fixture &f) {
    return {f.get32(Q),      f.get32(Q + 4),  f.get32(Q + 8),  f.get32(Q + 12),
            f.get32(Q + 16), f.get32(Q + 20), f.get32(Q + 24), f.get32(Q + 28),
            f.get32(Q + 32), f.get32(Q + 36), f.get16(Q + 42), f.get16(Q + 46),
            f.get16(Q + 50), f.get8(Q + 52),  f.get8(Q + 54),  f.get8(Q + 55)};
}

// Frame 0: the charge grows by (B + 1) x 0x2000 and pays one point every call; a press of 0x1005 from
// tick 2 on, or a negative gauge, moves the frame on and the same call shows the ball; particles on even
// ticks only, sound 46 on tick 0.
TEST(VsKindAF978Beam, ChargeAndRelease) {
    struct row {
        const char *name;
        int16_t timer;
        uint16_t pressed;
        int16_t gauge;
        uint8_t strength;
        bool released, particle;
    };
    const row rows[] = {
        {"press on tick 0 held back", 0, 0x0001, 100, 0, false, true},
        {"press on tick 1 held back", 1, 0x0004, 100, 0, false, false},
        {"press on tick 2 releases", 2, 0x1000, 100, 0, true, true},
        {"another button does not", 2, 0x0002, 100, 0, false, true},
        {"negative gauge releases at once", 0, 0, -1, 0, true, true},
        {"gauge 0 charges on", 4, 0, 0, 0, false, true},
        {"tick -1 neither releases nor sparks", -1, 0x1005, 100, 0, false, false},
        {"strength 255", 3, 0, 100, 255, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindaf978_beam_rig g;
        g.f.random_script({1, 2, 3});
        g.at(0, r.timer);
        g.f.put16(A + act::PRESSED, r.pressed);
        g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        g.f.put8(A + act::STATS + 2, r.strength);
        g.f.put32(A + act::MOTION_WORD, 0x800000);
        g.f.run(BEAM);
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x800000u + (r.strength + 1u) * 0x2000u);
        const auto pay = g.calls_to(vs::F_0606E520);
        ASSERT_EQ(pay.size(), 1u);
        EXPECT_EQ(pay[0].r[4], A);
        EXPECT_EQ(pay[0].r[5], 1u);
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.released ? 1u : 0u);
        EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), r.released ? 0xFFFFu : (uint16_t)r.timer);
        EXPECT_EQ(g.f.draws(), r.particle ? 3 : 0);
        EXPECT_EQ(count(g.f, vs::F_060790F4), r.particle ? 1 : 0);
        EXPECT_EQ(count(g.f, k0::F_060082B4), r.timer == 0 ? 1 : 0);
        EXPECT_EQ(count(g.f, vs::F_060791C2), 1);
        EXPECT_EQ(count(g.f, vs::F_06070ABA), 0);
    }
}

// The particle starts up to 96.0 off on each axis and is drawn to the chest (0x3800 x scale up); the
// ball at the chest (0x3800 x height scale up) is sized (charge / scale) / 256 and leaves the owner and
// the speeds of the request as the last user left them.
TEST(VsKindAF978Beam, ParticleAndBall) {
    kindaf978_beam_rig g;
    std::vector<request_copy> seen;
    for (uint32_t s : {vs::F_060790F4, vs::F_060791C2})
        g.f.stub(s, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], Q);
            seen.push_back(copy_request(g.f));
        });
    g.f.random_script({0xC00005, 0x600000, 0xBFFFFF});
    g.at(0, 0);
    g.f.put8(A + act::FACING, 1);
    g.f.put16(A + act::SCALE, 0x200);
    g.f.put16(A + act::SCALE_Y, 0x180);
    g.f.put16(A + act::GAUGE, 100);
    g.f.put32(A + act::MOTION_WORD, 0x80E000);  // 0x810000 after the call's growth
    g.f.run(BEAM);
    ASSERT_EQ(seen.size(), 2u);
    const uint32_t chest = Y0 - 0x200u * 0x3800u;
    const request_copy &p = seen[0];
    EXPECT_EQ(p.owner, A);
    EXPECT_EQ(gt_hex(p.x), gt_hex(X0 + 5 - 0x600000));
    EXPECT_EQ(gt_hex(p.y), gt_hex(chest));
    EXPECT_EQ(gt_hex(p.z), gt_hex(Z0 + 0xBFFFFF - 0x600000));
    EXPECT_EQ(p.l16 | p.l20 | p.l24, 0u);
    EXPECT_EQ(p.l28, X0);
    EXPECT_EQ(p.l32, chest);
    EXPECT_EQ(p.l36, Z0);
    EXPECT_EQ(p.w42, 64u);
    EXPECT_EQ(p.b52, 17u);
    EXPECT_EQ(p.b54, 19u);
    EXPECT_EQ(p.w50, 0x1850u);
    EXPECT_EQ(p.b55, 1u);
    EXPECT_EQ(p.w46, 40u);
    const request_copy &b = seen[1];
    EXPECT_EQ(b.x, X0);
    EXPECT_EQ(gt_hex(b.y), gt_hex(Y0 - 0x180u * 0x3800u));
    EXPECT_EQ(b.z, Z0);
    EXPECT_EQ(b.w42, 0x810000u / 0x200u / 256u);
    EXPECT_EQ(b.b52, 11u);
    EXPECT_EQ(b.b54, 0u);
    EXPECT_EQ(b.w50, 0x1850u);
    EXPECT_EQ(b.b55, 1u);
    EXPECT_EQ(b.w46, 39u);
    EXPECT_EQ(b.owner, p.owner);
    EXPECT_EQ(b.l28, p.l28);
    EXPECT_EQ(b.l36, p.l36);
    // Frames 1 and 2 show the ball, frame 3 nothing.
    for (uint8_t frame : {1, 2, 3}) {
        SCOPED_TRACE(int(frame));
        kindaf978_beam_rig h;
        h.at(frame, 5);
        h.f.run(BEAM);
        EXPECT_EQ(count(h.f, vs::F_060791C2), frame < 3 ? 1 : 0);
        EXPECT_EQ(count(h.f, vs::F_0606E520), 0);
        EXPECT_EQ(count(h.f, vs::F_06070ABA), frame == 2 ? 3 : 0);
    }
}

// Frame 2 tick 16: three lines from the hand, the beam time charge >> 18 (capped at 254; counted down
// once in the same call), the decay step charge / 8 and the head with its fields, held at the hand.
TEST(VsKindAF978Beam, LinesAndRelease) {
    kindaf978_beam_rig g;
    struct line {
        uint32_t x0, y0, z0, x1, y1, z1, colour, jag;
    };
    std::vector<line> lines;
    g.f.stub(vs::F_06070ABA, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], L);
        lines.push_back({g.f.get32(L), g.f.get32(L + 4), g.f.get32(L + 8), g.f.get32(L + 12),
                         g.f.get32(L + 16), g.f.get32(L + 20), g.f.get16(L + 24), g.f.get16(L + 26)});
    });
    g.at(2, 16);
    g.f.put8(A + act::FACING, 1);
    g.f.put8(A + act::BIT, 5);
    g.f.put8(A + act::SAVED_SIDE, 6);
    g.f.put16(A + act::SCALE_X, 0x80);
    g.f.put32(A + act::MOTION_WORD, 0x806000);
    g.f.fill(g.obj(0), g.obj(0) + 0x140, 0);
    g.f.run(BEAM);
    const uint32_t hx = X0 - 0x80u * 0x2800u, hy = Y0 - 0x440000u;
    ASSERT_EQ(lines.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(gt_hex(lines[k].x0), gt_hex(hx));
        EXPECT_EQ(gt_hex(lines[k].y0), gt_hex(hy));
        EXPECT_EQ(lines[k].z0, Z0);
        EXPECT_EQ(gt_hex(lines[k].x1), gt_hex(hx + ((32u * 0x80u) << 8)));
        EXPECT_EQ(lines[k].y1, hy);
        EXPECT_EQ(lines[k].z1, Z0);
        EXPECT_EQ(lines[k].colour, 0x1852u + 2u * (uint32_t)k);
        EXPECT_EQ(lines[k].jag, 6u);
    }
    EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 31u);
    EXPECT_EQ(gt_hex(g.f.get32(A + act::AHEIGHT)), gt_hex(0x100C00));
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x806000u);
    const auto alloc = g.calls_to(k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(alloc[0].r[4], 176u);
    EXPECT_EQ(alloc[0].r[5], 528u);
    EXPECT_EQ(alloc[0].r[6], 3u);
    EXPECT_EQ(alloc[0].r[7], vs::F_0607F138);
    EXPECT_EQ(g.calls_to(k0::F_060094F4)[0].r[4], 320u);
    const uint32_t h = g.obj(0);
    EXPECT_EQ(g.f.get32(A + HEAD), h);
    const uint32_t blocks[] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                               vs::F_0606DEB0};
    const uint32_t at[] = {0, 76, 100, 120, 196};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(g.calls_to(blocks[k])[0].r[4], h + at[k]) << k;
    EXPECT_EQ(g.f.get16(h + act::COLOUR), 0x1850u);
    EXPECT_EQ(g.f.get8(h + act::FACING), 1u);
    EXPECT_EQ(g.f.get16(h + act::DEPTH_BIAS), 44u);
    EXPECT_EQ(g.f.get16(h + act::SCALE), 0x80u);
    EXPECT_EQ(g.f.get16(h + act::MODE_TIMER), 256u);
    EXPECT_EQ(g.f.get16(h + 176), 256u);
    EXPECT_EQ(g.f.get8(h + act::BIT), 5u);
    EXPECT_EQ(g.f.get8(h + act::SAVED_SIDE), 6u);
    EXPECT_EQ(g.f.get32(h + 8), A);
    const auto copy = g.calls_to(vs::F_0607052C);
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0].r[4], A);
    EXPECT_EQ(copy[0].r[5], h);
    EXPECT_EQ(gt_hex(g.f.get32(h + act::X)), gt_hex(hx));
    EXPECT_EQ(gt_hex(g.f.get32(h + act::HEIGHT)), gt_hex(hy));
    EXPECT_EQ(g.f.get32(h + act::DEPTH), Z0);
    EXPECT_EQ(g.f.get32(A + act::AX), 0x100000u);
    EXPECT_EQ(g.f.get8(A + act::FRAME), 2u);
    // Lines without the release on other ticks of frame 2.
    kindaf978_beam_rig o;
    o.at(2, 15);
    o.f.put16(A + act::MODE_TIMER, 77);
    o.f.run(BEAM);
    EXPECT_EQ(count(o.f, vs::F_06070ABA), 3);
    EXPECT_EQ(count(o.f, k0::F_06009478), 0);
    EXPECT_EQ(o.f.get16(A + act::MODE_TIMER), 77u);
}

// The beam time: charge >> 18 rounded toward zero, 254 at most, then one count down in the same call.
TEST(VsKindAF978Beam, BeamTimeCap) {
    struct row {
        const char *name;
        uint32_t charge;
        int16_t after;
    };
    const row rows[] = {
        {"32", 0x806000, 31},
        {"253", 253u << 18, 252},
        {"254", 254u << 18, 253},
        {"just below 255", (255u << 18) - 1, 253},
        {"largest charge", 0x7FFFFFFF, 253},
        {"negative rounds toward zero", (uint32_t)-0x40001, -2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindaf978_beam_rig g;
        g.at(2, 16);
        g.f.put32(A + act::MOTION_WORD, r.charge);
        g.f.run(BEAM);
        EXPECT_EQ((int16_t)g.f.get16(A + act::MODE_TIMER), r.after);
    }
}

// No free records at tick 16: +12 = 0, no head and no reach or camera point, but the beam time still
// counts down and moves the frame on.
TEST(VsKindAF978Beam, NoRoomForTheHead) {
    kindaf978_beam_rig g(0);
    g.at(2, 16);
    g.f.put32(A + HEAD, 0x12345678);
    g.f.put32(A + act::X, 0x01000000);
    g.f.put32(CAM + cam::EDGE_R, 0x04000000);
    g.f.put32(A + act::MOTION_WORD, 0x3FFFF);
    g.f.run(BEAM);
    EXPECT_EQ(g.f.get32(A + HEAD), 0u);
    EXPECT_EQ(count(g.f, vs::F_0606DDF4), 0);
    EXPECT_EQ(count(g.f, vs::F_0607052C), 0);
    EXPECT_EQ(g.f.get32(A + act::AX), 0u);
    EXPECT_EQ(g.f.get8(CAM + cam::COUNT), 0u);
    EXPECT_EQ(g.f.get32(A + act::AHEIGHT), 0x7FFFu);
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x3FFFFu - 0x7FFFu);
    EXPECT_EQ(g.f.get16(A + act::MODE_TIMER), 0xFFFFu);
    EXPECT_EQ(g.f.get8(A + act::FRAME), 3u);
    EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), 0xFFFFu);
}

// After the release: the head is held at the hand and told 8 when the beam time is 8, let go (but still
// moved) once its state is 2; the charge decays on the calls that start below 8; the frame moves on when
// the count goes negative.
TEST(VsKindAF978Beam, HoldAndCountdown) {
    struct row {
        const char *name;
        int16_t time;
        uint16_t state;
        bool let_go, decays, ends;
        uint16_t head_time;
    };
    const row rows[] = {
        {"time 9", 9, 0, false, false, false, 200},
        {"time 8 tells the head", 8, 1, false, false, false, 8},
        {"time 7 decays", 7, 0, false, true, false, 200},
        {"time 0 ends the beam", 0, 0, false, true, true, 200},
        {"state 2 lets go", 20, 2, true, false, false, 200},
        {"state 3 lets go", 20, 3, true, false, false, 200},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindaf978_beam_rig g;
        const uint32_t h = g.obj(3);
        g.at(2, 30);
        g.f.put32(A + HEAD, h);
        g.f.put16(h + tsk::STATE, r.state);
        g.f.put16(h + act::MODE_TIMER, 200);
        g.f.put16(A + act::MODE_TIMER, (uint16_t)r.time);
        g.f.put32(A + act::MOTION_WORD, 0x900000);
        g.f.put32(A + act::AHEIGHT, 0x120000);
        g.f.put32(A + act::AX, 0x300000);
        g.f.run(BEAM);
        EXPECT_EQ(g.f.get32(A + HEAD), r.let_go ? 0u : h);
        EXPECT_EQ(gt_hex(g.f.get32(h + act::X)), gt_hex(X0 + 0x100u * 0x2800u));
        EXPECT_EQ(gt_hex(g.f.get32(h + act::HEIGHT)), gt_hex(Y0 - 0x440000u));
        EXPECT_EQ(g.f.get32(h + act::DEPTH), Z0);
        EXPECT_EQ(g.f.get16(h + act::MODE_TIMER), r.head_time);
        EXPECT_EQ(g.f.get32(A + act::AX), 0x400000u);
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), r.decays ? 0x7E0000u : 0x900000u);
        EXPECT_EQ((int16_t)g.f.get16(A + act::MODE_TIMER), r.time - 1);
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.ends ? 3u : 2u);
        EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), r.ends ? 0xFFFFu : 30u);
        EXPECT_EQ(count(g.f, k0::F_06009478), 0);
    }
    // A beam time of 32 lasts 33 calls, the last 8 of them decaying the charge.
    kindaf978_beam_rig g;
    g.at(2, 17);
    g.f.put16(A + act::MODE_TIMER, 32);
    g.f.put32(A + act::MOTION_WORD, 0x900000);
    g.f.put32(A + act::AHEIGHT, 0x10000);
    int calls = 0;
    while (g.f.get8(A + act::FRAME) == 2 && calls < 100) {
        g.f.c.r[4] = A;
        g.f.run(BEAM);
        g.f.put16(A + act::FRAME_TIMER, g.f.get16(A + act::FRAME_TIMER) + 1);
        ++calls;
    }
    EXPECT_EQ(calls, 33);
    EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x900000u - 8u * 0x10000u);
}

// The camera point at the beam's front: x + reach (facing 0) or x - reach (facing 1), kept 16.0 inside
// the screen edges; only while the fighter is strictly inside them and the kernel's event byte is 0; a
// full list of 32 points takes no more.
TEST(VsKindAF978Beam, CameraPoint) {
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
        {"kept off the left edge", 1, LEFT + 0x500000, 0, 0, true, LEFT + 0x100000},
        {"fighter on the left edge", 0, LEFT, 0, 0, false, 0},
        {"fighter on the right edge", 1, RIGHT, 0, 0, false, 0},
        {"event byte set", 0, MID, 1, 0, false, 0},
        {"the last place", 0, MID, 0, 31, true, MID + 0x500000},
        {"full list", 0, MID, 0, 32, false, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindaf978_beam_rig g;
        g.at(2, 20);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put32(A + act::X, r.x);
        g.f.put32(A + act::AX, 0x400000);
        g.f.put32(A + HEAD, g.obj(2));
        g.f.put16(A + act::MODE_TIMER, 20);
        g.f.put8(k0::STORY_EVENT, r.event);
        g.f.put32(CAM + cam::EDGE_L, LEFT);
        g.f.put32(CAM + cam::EDGE_R, RIGHT);
        g.f.put8(CAM + cam::COUNT, r.count);
        g.f.fill(CAM + cam::POINT_X, CAM + cam::X, 0x77);
        g.f.run(BEAM);
        EXPECT_EQ(g.f.get32(A + act::AX), 0x500000u);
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

// Every call returns at its own site: a charging tick with its particle and ball (the particle's height
// base pushed below the charge step across the height's draw), and the release tick.
TEST(VsKindAF978Beam, CallSites) {
    using sites = std::vector<std::pair<uint32_t, uint32_t>>;
    const uint32_t SND = k0::F_060082B4, REM = k0::F_0601B7A4, RND = k0::F_06012336, MOD = k0::F_0601B86C,
                   ABS = k0::F_0601BBBC, DIV = k0::F_0601B6A0, FX = vs::F_060790F4, PAY = vs::F_0606E520,
                   BALL = vs::F_060791C2, JAG = vs::F_06070ABA, CNT = k0::F_060094F4, NEW = k0::F_06009478,
                   CPY = vs::F_0607052C;
    {
        kindaf978_beam_rig g;
        g.at(0, 0);
        g.f.put16(A + act::GAUGE, 100);
        g.f.put32(A + act::MOTION_WORD, 0x800000);
        std::vector<uint32_t> base;  // R15 and the pushed long at the height's draw
        g.f.stub(RND, [&, k = 0u](sh2_ctx &c) mutable {
            if (k == 1) base = {c.r[15], g.f.get32(c.r[15])};
            c.r[0] = ++k;
        });
        g.f.run(BEAM);
        sites got;
        for (const call_rec &c : g.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, (sites{{SND, 0x060B076A},
                              {REM, 0x060B0774},
                              {RND, 0x060B0782},
                              {MOD, 0x060B078A},
                              {ABS, 0x060B078E},
                              {RND, 0x060B07B0},
                              {MOD, 0x060B07B8},
                              {ABS, 0x060B07BC},
                              {RND, 0x060B07CA},
                              {MOD, 0x060B07D2},
                              {ABS, 0x060B07D6},
                              {FX, 0x060B0836},
                              {PAY, 0x060B083E},
                              {DIV, 0x060B08EE},
                              {DIV, 0x060B08F6},
                              {BALL, 0x060B0922}}));
        EXPECT_EQ(base, (std::vector<uint32_t>{GT_STACK_TOP - 36 - 8, Y0 - 0x100u * 0x3800u}));
    }
    {
        kindaf978_beam_rig g;
        g.at(2, 16);
        g.f.put32(A + act::MOTION_WORD, 0x806000);
        g.f.run(BEAM);
        sites got;
        for (const call_rec &c : g.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, (sites{{DIV, 0x060B08EE},
                              {DIV, 0x060B08F6},
                              {BALL, 0x060B0922},
                              {JAG, 0x060B09B4},
                              {JAG, 0x060B09BC},
                              {JAG, 0x060B09C4},
                              {DIV, 0x060B0A02},
                              {CNT, 0x060B0A0E},
                              {NEW, 0x060B0A1A},
                              {vs::F_0606DDF4, 0x060B0A28},
                              {vs::F_0606DDFC, 0x060B0A30},
                              {vs::F_0606DE32, 0x060B0A7C},
                              {vs::F_0606DE54, 0x060B0A84},
                              {vs::F_0606DEB0, 0x060B0A8C},
                              {DIV, 0x060B0AAC},
                              {DIV, 0x060B0AB4},
                              {CPY, 0x060B0AD8}}));
    }
}

}  // namespace
