// VS.BIN's fighter type AF978: the ends of the beam and gauge moves, mode 35 (the two rays and the
// companion, their rooms) and mode 36 (the circle of projectiles by tick, their fields).
#include "guest/vs/vs.h"
#include "kindaf978_beam_rig.h"

namespace {

const uint32_t M32 = vs::F_060B06B6, M35 = vs::F_060B12C0, M36 = vs::F_060B15BE;
const uint32_t COPY = vs::F_0607052C, COUNT = k0::F_060094F4, ALLOC = k0::F_06009478;
const std::vector<uint32_t> BLOCKS = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                                      vs::F_0606DEB0};

std::vector<uint32_t> operator+(std::vector<uint32_t> a, const std::vector<uint32_t> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// At the animation's end each move ends before anything else, even on its throwing tick: a gauge of 0
// stands, -1 exhausts.
TEST(VsKindAF978Gauge, EndOfTheMove) {
    struct row {
        uint32_t entry;
        uint8_t frame;
        int16_t gauge;
        uint32_t to;
    };
    const row rows[] = {
        {M32, 0, 0, STAND},  {M32, 0, -1, TIRED}, {M32, 2, -200, TIRED}, {M35, 3, 0, STAND},
        {M35, 3, -1, TIRED}, {M36, 3, 0, STAND},  {M36, 3, -1, TIRED},   {M36, 3, 0x7FFF, STAND},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << gt_hex(r.entry) << " gauge " << r.gauge);
        kindaf978_beam_rig g;
        g.at(r.frame, 0);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        g.f.run(r.entry);
        expect_end(g, r.to);
    }
}

// Mode 35, first tick of frame 3: a ray 8.0 ahead and 112.0 up and the companion, each set up, given
// its fields and the attribute copy; sound 32 after the ray; the companion linked in +196.
TEST(VsKindAF978Gauge, RayAndCompanion) {
    kindaf978_beam_rig g;
    g.at(3, 0);
    g.f.put8(A + act::FACING, 1);
    g.f.put8(A + act::STATS + 2, 2);
    g.f.put8(A + act::BIT, 5);
    g.f.put8(A + act::SAVED_SIDE, 6);
    g.f.put16(A + act::SCALE, 0x120);
    g.f.put16(A + act::SCALE_X, 0x80);
    g.f.put16(A + act::SCALE_Y, 0xC0);
    g.f.fill(g.obj(0), g.obj(2), 0x5A);
    g.f.run(M35);
    const std::vector<uint32_t> want = std::vector<uint32_t>{COUNT, ALLOC} + BLOCKS +
                                       std::vector<uint32_t>{COPY, k0::F_060082B4, COUNT, ALLOC} + BLOCKS +
                                       std::vector<uint32_t>{COPY};
    EXPECT_EQ(addrs(g.f), want);
    const auto alloc = g.calls_to(ALLOC);
    EXPECT_EQ(alloc[0].r[7], vs::F_0607E3FE);
    EXPECT_EQ(alloc[1].r[7], vs::F_0607DCD2);
    for (const call_rec &a : alloc) {
        EXPECT_EQ(a.r[4], 176u);
        EXPECT_EQ(a.r[5], 528u);
        EXPECT_EQ(a.r[6], 3u);
    }
    EXPECT_EQ(g.calls_to(COUNT)[1].r[4], 320u);
    EXPECT_EQ(g.calls_to(k0::F_060082B4)[0].r[4], 32u);
    const auto copies = g.calls_to(COPY);
    EXPECT_EQ(copies[0].r[5], g.obj(0));
    EXPECT_EQ(copies[1].r[5], g.obj(1));
    EXPECT_EQ(copies[1].r[4], A);
    EXPECT_EQ(g.calls_to(vs::F_0606DEB0)[1].r[4], g.obj(1) + 196);
    const uint32_t p = g.obj(0), o = g.obj(1);
    EXPECT_EQ(g.f.get16(p + act::COLOUR), 0x1850u);
    EXPECT_EQ(gt_hex(g.f.get32(p + act::X)), gt_hex(X0 - 0x80u * 0x800u));
    EXPECT_EQ(gt_hex(g.f.get32(p + act::HEIGHT)), gt_hex(Y0 - 0xC0u * 0x7000u));
    EXPECT_EQ(g.f.get32(p + act::DEPTH), Z0);
    EXPECT_EQ(g.f.get8(p + act::FACING), 1u);
    EXPECT_EQ(g.f.get16(p + act::DEPTH_BIAS), 41u);
    EXPECT_EQ(g.f.get16(p + act::SCALE), 0x120u + 32u);
    EXPECT_EQ(g.f.get16(p + act::MODE_TIMER), 16u);
    EXPECT_EQ(g.f.get16(p + 176), 0u);
    EXPECT_EQ(g.f.get8(p + act::BIT), 5u);
    EXPECT_EQ(g.f.get8(p + act::SAVED_SIDE), 6u);
    EXPECT_EQ(g.f.get32(p + 8), A);
    EXPECT_EQ(g.f.get32(o + 8), A);
    EXPECT_EQ(g.f.get16(o + act::FRAME_TIMER), 56u);
    EXPECT_EQ(g.f.get8(o + act::BIT), 5u);
    EXPECT_EQ(g.f.get8(o + act::SAVED_SIDE), 6u);
    EXPECT_EQ(g.f.get16(o + act::SCALE), 0x120u);
    EXPECT_EQ(g.f.get8(o + act::FACING), 1u);
    EXPECT_EQ(g.f.get16(o + act::DEPTH_BIAS), 40u);
    EXPECT_EQ(g.f.get32(o + act::X), 0x5A5A5A5Au);  // its position is its own routine's
    EXPECT_EQ(g.f.get32(A + 196), o);
}

// Mode 35's rooms: the ray and the companion are skipped on their own; the companion is tried also when
// the ray found none.
TEST(VsKindAF978Gauge, RayAndCompanionRooms) {
    struct row {
        const char *name;
        std::vector<uint32_t> rooms;
        int sounds, copies;
        uint32_t link;
    };
    const row rows[] = {
        {"no ray", {0, OBJ0 + OBJ_STEP}, 0, 1, OBJ0 + OBJ_STEP},
        {"no companion", {OBJ0, 0}, 1, 1, 0x777},
        {"neither", {0, 0}, 0, 0, 0x777},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindaf978_beam_rig g;
        g.allocations(r.rooms);
        g.at(3, 0);
        g.f.put32(A + 196, 0x777);
        g.f.run(M35);
        EXPECT_EQ(count(g.f, ALLOC), 2);
        EXPECT_EQ(count(g.f, k0::F_060082B4), r.sounds);
        EXPECT_EQ(count(g.f, COPY), r.copies);
        EXPECT_EQ(count(g.f, vs::F_0606DDF4), r.copies);
        EXPECT_EQ(g.f.get32(A + 196), r.link);
    }
}

// Mode 35, first tick of frame 5: the second ray 40.0 ahead and 68.0 up, no sound, the attribute copy as
// the tail call; other ticks and frames throw nothing; no room returns.
TEST(VsKindAF978Gauge, SecondRay) {
    {
        kindaf978_beam_rig g;
        g.at(5, 0);
        g.f.put8(A + act::STATS + 2, 3);
        g.f.put16(A + act::SCALE, 0x100);
        g.f.run(M35);
        const std::vector<uint32_t> want =
            std::vector<uint32_t>{COUNT, ALLOC} + BLOCKS + std::vector<uint32_t>{COPY};
        EXPECT_EQ(addrs(g.f), want);
        EXPECT_EQ(g.f.calls[1].r[7], vs::F_0607E3FE);
        const call_rec &tail = g.f.calls.back();
        EXPECT_EQ(tail.r[4], A);
        EXPECT_EQ(tail.r[5], g.obj(0));
        EXPECT_EQ(tail.pr, SH2_SENTINEL_PR);
        EXPECT_EQ(tail.r[15], GT_STACK_TOP);
        const uint32_t p = g.obj(0);
        EXPECT_EQ(g.f.get16(p + act::COLOUR), 0x1850u);
        EXPECT_EQ(gt_hex(g.f.get32(p + act::X)), gt_hex(X0 + 0x280000));
        EXPECT_EQ(gt_hex(g.f.get32(p + act::HEIGHT)), gt_hex(Y0 - 0x440000));
        EXPECT_EQ(g.f.get16(p + act::SCALE), 0x100u + 48u);
        EXPECT_EQ(g.f.get16(p + act::MODE_TIMER), 32u);
        EXPECT_EQ(g.f.get16(p + 176), 0x100u);
        EXPECT_EQ(g.f.get16(p + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(g.f.get32(p + 8), A);
    }
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        int rooms;
        int allocs;
    };
    const row rows[] = {
        {"frame 5 tick 1", 5, 1, 8, 0},
        {"frame 4 tick 0", 4, 0, 8, 0},
        {"frame 3 tick 1", 3, 1, 8, 0},
        {"frame 5 no room", 5, 0, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindaf978_beam_rig g(r.rooms);
        g.at(r.frame, r.timer);
        g.f.run(M35);
        EXPECT_EQ(count(g.f, ALLOC), r.allocs);
        EXPECT_EQ(g.f.calls.size(), 2u * (size_t)r.allocs);
    }
}

// Mode 36 in frame 3: a projectile on every even tick at the angle tick x 32 (modulo a turn), sound 35
// every 64 ticks; odd and negative odd ticks throw nothing; other frames nothing at all.
TEST(VsKindAF978Gauge, CircleByTick) {
    struct row {
        uint8_t frame;
        int16_t timer;
        std::vector<uint32_t> angles;
        int sounds;
    };
    const row rows[] = {
        {3, 0, {0}, 1},    {3, 1, {}, 0},    {3, 2, {64}, 0}, {3, 64, {0}, 1}, {3, -1, {}, 0},
        {3, -2, {960}, 0}, {3, 34, {64}, 0}, {3, 63, {}, 0},  {2, 0, {}, 0},   {4, 2, {}, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << "frame " << int(r.frame) << " tick " << r.timer);
        kindaf978_beam_rig g;
        g.at(r.frame, r.timer);
        g.f.run(M36);
        EXPECT_EQ(r4_of(g.f, k0::F_06009764), r.angles);
        EXPECT_EQ(r4_of(g.f, k0::F_06009772), r.angles);
        EXPECT_EQ(count(g.f, k0::F_060082B4), r.sounds);
        EXPECT_EQ(count(g.f, ALLOC), (int)r.angles.size());
        if (!r.angles.empty()) {
            EXPECT_EQ(g.calls_to(ALLOC)[0].r[7], vs::F_0607C6E2);
            const call_rec &tail = g.f.calls.back();
            EXPECT_EQ(tail.addr, COPY);
            EXPECT_EQ(tail.r[4], A);
            EXPECT_EQ(tail.r[5], g.obj(0));
            EXPECT_EQ(tail.pr, SH2_SENTINEL_PR);
        }
        if (r.sounds) {
            EXPECT_EQ(g.calls_to(k0::F_060082B4)[0].r[4], 35u);
        }
    }
    // No room: nothing more, and the routine returns.
    kindaf978_beam_rig g(0);
    g.at(3, 2);
    g.f.run(M36);
    EXPECT_EQ(count(g.f, COPY), 0);
    EXPECT_EQ(count(g.f, vs::F_0606DDF4), 0);
}

// Mode 36's projectile: 8.0 ahead and 144.0 up, speeds R12 x ((sin or cos x 8) / 256) with R12 = B x 16
// + 256, 8.0 down, falling back at 0.25, size R12, bit number 4 lower.
TEST(VsKindAF978Gauge, CircleProjectile) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(int(facing));
        kindaf978_beam_rig g;
        g.at(3, 2);
        g.f.put8(A + act::FACING, facing);
        g.f.put8(A + act::STATS + 2, 2);
        g.f.put8(A + act::BIT, 5);
        g.f.put8(A + act::SAVED_SIDE, 6);
        g.f.put16(A + act::SCALE_X, 0x80);
        g.f.put16(A + act::SCALE_Y, 0xC0);
        g.f.fill(g.obj(0), g.obj(1), 0x5A);
        g.f.run(M36);
        const uint32_t p = g.obj(0);
        const int32_t k = 2 * 16 + 256, s = rig_sin(64), co = rig_cos(64);
        const int32_t side = facing ? 1 : -1;
        EXPECT_EQ(g.f.get8(p + act::KIND), 1u);
        EXPECT_EQ(g.f.get8(p + act::ACTION), 17u);
        EXPECT_EQ(g.f.get8(p + act::MOTION), 22u);
        EXPECT_EQ(g.f.get16(p + act::COLOUR), 0x1850u);
        EXPECT_EQ(gt_hex(g.f.get32(p + act::X)), gt_hex(X0 - (uint32_t)(side * 0x80 * 0x800)));
        EXPECT_EQ(gt_hex(g.f.get32(p + act::HEIGHT)), gt_hex(Y0 - 0xC0u * 0x9000u));
        EXPECT_EQ(g.f.get32(p + act::DEPTH), Z0);
        EXPECT_EQ((int32_t)g.f.get32(p + act::VX), k * (s * 8 / 256));
        EXPECT_EQ(g.f.get32(p + act::VHEIGHT), 0x80000u);
        EXPECT_EQ((int32_t)g.f.get32(p + act::VDEPTH), k * (co * 8 / 256));
        EXPECT_EQ(g.f.get32(p + act::AX), 0u);
        EXPECT_EQ(g.f.get32(p + act::AHEIGHT), 0xFFFFC000u);
        EXPECT_EQ(g.f.get32(p + act::MOTION_WORD), 0u);
        EXPECT_EQ(g.f.get8(p + act::FACING), facing);
        EXPECT_EQ(g.f.get16(p + 176), 0u);
        EXPECT_EQ(g.f.get16(p + act::DEPTH_BIAS), 40u);
        EXPECT_EQ(g.f.get16(p + act::SCALE), (uint32_t)k);
        EXPECT_EQ(g.f.get16(p + 182), 64u);
        EXPECT_EQ(g.f.get8(p + act::BIT), 1u);
        EXPECT_EQ(g.f.get8(p + act::SAVED_SIDE), 6u);
        EXPECT_EQ(g.f.get32(p + 8), 0x5A5A5A5Au);  // the owner is left to the projectile's routine
    }
}

}  // namespace

// Where each call of the gauge moves returns: mode 35's two casts (frame 3 with the companion, frame 5)
// and mode 36's projectile, each call at its own site.
TEST(VsKindAF978Gauge, CallReturnPoints) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        std::vector<uint32_t> prs;
    };
    const row rows[] = {
        {"mode 35 frame 3",
         M35,
         3,
         {0x060B135C, 0x060B1366, 0x060B1372, 0x060B137A, 0x060B1382, 0x060B138A, 0x060B1392, 0x060B1408,
          0x060B140E, 0x060B1412, 0x060B141C, 0x060B1428, 0x060B1430, 0x060B1438, 0x060B1440, 0x060B1448,
          0x060B147A}},
        {"mode 35 frame 5",
         M35,
         5,
         {0x060B1498, 0x060B14E6, 0x060B14F2, 0x060B14FA, 0x060B1502, 0x060B150A, 0x060B1512,
          SH2_SENTINEL_PR}},
        {"mode 36 frame 3",
         M36,
         3,
         {0x060B1660, 0x060B166A, 0x060B1674, 0x060B1690, 0x060B1698, 0x060B16A2, 0x060B16AE, 0x060B16BE,
          0x060B16C6, 0x060B16CE, 0x060B16D6, 0x060B16DE, 0x060B1742, 0x060B1760, SH2_SENTINEL_PR}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kindaf978_beam_rig g;
        g.f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        g.at(r.frame, 0);
        g.f.run(r.entry);
        std::vector<std::string> prs, want;
        for (const call_rec &c : g.f.calls) prs.push_back(gt_hex(c.pr));
        for (uint32_t p : r.prs) want.push_back(gt_hex(p));
        EXPECT_EQ(prs, want);
    }
}
