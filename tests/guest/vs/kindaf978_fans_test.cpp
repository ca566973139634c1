// VS.BIN's fighter type AF978: the projectile fans of modes 33 and 34 (count and angles by byte +268,
// the mirror of facing 1, the pieces' fields and launch effects, fewer free records than pieces, the end).
#include <utility>
#include <vector>

#include "guest/vs/vs.h"
#include "kindaf978_rig.h"

namespace {

struct fan_case {
    uint32_t entry;
    uint8_t strength, facing;
    std::vector<uint32_t> angles;  // R4 of the sine calls
};

TEST(VsKindAF978Fans, CountAndAngles) {
    const uint32_t M33 = vs::F_060B0CBC, M34 = vs::F_060B0FC0;
    const fan_case rows[] = {
        {M33, 0, 0, {256}},
        {M33, 3, 0, {256}},
        {M33, 4, 0, {232, 280}},
        {M33, 7, 0, {232, 280}},
        {M33, 24, 0, {112, 160, 208, 256, 304, 352, 400}},
        {M33, 255, 0, {112, 160, 208, 256, 304, 352, 400}},
        {M33, 4, 1, {1024 - 232, 1024 - 280}},
        {M34, 0, 0, {256}},
        {M34, 12, 0, {160, 224, 288, 352}},
        {M34, 12, 1, {864, 800, 736, 672}},
        {M34, 27, 0, {64, 128, 192, 256, 320, 384, 448}},
        {M34, 200, 0, {64, 128, 192, 256, 320, 384, 448}},
    };
    for (const fan_case &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry << std::dec << " B " << int(r.strength)
                                        << " facing " << int(r.facing));
        af_rig g;
        g.at(2, 0);
        g.f.put8(A + act::STATS + 2, r.strength);
        g.f.put8(A + act::FACING, r.facing);
        g.f.run(r.entry);
        EXPECT_EQ(r4_of(g.f, k0::F_06009764), r.angles);
        EXPECT_EQ(r4_of(g.f, k0::F_06009772), r.angles);
        EXPECT_EQ(count(g.f, k0::F_060082B4), (int)r.angles.size());
        EXPECT_EQ(count(g.f, vs::F_060790F4), (int)r.angles.size());
    }
}

// The pieces: mode 33 plain pieces with |sin x 16|, mode 34 type-1 pieces whose accelerations grow with
// the strength; both 32.0 ahead and 68.0 up plus 64.0 along the angle, with a launch effect at the piece.
TEST(VsKindAF978Fans, PieceFields) {
    for (uint32_t e : {vs::F_060B0CBC, vs::F_060B0FC0}) {
        SCOPED_TRACE(gt_hex(e));
        const bool m33 = e == vs::F_060B0CBC;
        af_rig g;
        g.at(2, 0);
        g.f.put8(A + act::FACING, 1);
        g.f.put8(A + act::STATS + 2, 1);  // one piece at 256, mirrored to 768
        g.f.put8(A + act::BIT, 5);
        g.f.put8(A + act::SAVED_SIDE, 6);
        g.f.put16(A + act::SCALE, 0x120);
        g.f.fill(g.obj(0), g.obj(0) + 0x140, 0x5A);
        g.f.run(e);
        const uint32_t p = g.obj(0);
        const int32_t s = rig_sin(768), co = rig_cos(768);
        EXPECT_EQ(g.f.get8(p + act::KIND), m33 ? 0u : 1u);
        EXPECT_EQ(g.f.get8(p + act::ACTION), m33 ? 70u : 7u);
        EXPECT_EQ(g.f.get8(p + act::MOTION), m33 ? 19u : 5u);
        EXPECT_EQ(g.f.get16(p + act::COLOUR), m33 ? 80u : 64u);
        EXPECT_EQ(gt_hex(g.f.get32(p + act::X)), gt_hex(X0 - 0x200000 + (uint32_t)((s * 256 / 256) * 64)));
        EXPECT_EQ(gt_hex(g.f.get32(p + act::HEIGHT)),
                  gt_hex(Y0 - 0x440000 - (uint32_t)((co * 256 / 256) * 64)));
        EXPECT_EQ(g.f.get32(p + act::DEPTH), Z0);
        EXPECT_EQ((int32_t)g.f.get32(p + act::VX), m33 ? (s < 0 ? -s : s) * 16 : s * 16);
        EXPECT_EQ((int32_t)g.f.get32(p + act::VHEIGHT), -co * 16);
        EXPECT_EQ(g.f.get32(p + act::VDEPTH), 0u);
        const uint32_t acc = m33 ? 0u : 0x4000u + 512u;
        for (uint32_t off : {148u, 152u, 156u}) EXPECT_EQ(g.f.get32(p + off), acc) << off;
        EXPECT_EQ(g.f.get8(p + act::FACING), 1u);
        EXPECT_EQ(g.f.get16(p + act::DEPTH_BIAS), 41u);
        EXPECT_EQ(g.f.get16(p + act::SCALE), 0x120u);
        EXPECT_EQ(g.f.get16(p + 182), m33 ? 0x400u : 128u);
        EXPECT_EQ(g.f.get8(p + act::BIT), 5u);
        EXPECT_EQ(g.f.get8(p + act::SAVED_SIDE), 6u);
        EXPECT_EQ(g.f.get32(p + 8), A);
        const uint32_t q = vs::SPAWN_REQUEST;
        EXPECT_EQ(g.f.get32(q + 4), g.f.get32(p + act::X));
        EXPECT_EQ(g.f.get32(q + 8), g.f.get32(p + act::HEIGHT));
        EXPECT_EQ(g.f.get16(q + 42), 0x120u);
        EXPECT_EQ(g.f.get8(q + 52), 16u);
        EXPECT_EQ(g.f.get16(q + 50), (m33 ? 80u : 64u) | 0x1800u);
        EXPECT_EQ(g.f.get16(q + 46), 41u);
        EXPECT_EQ(g.f.calls[3].r[7], vs::F_0607C6E2);
    }
}

// Fewer free records than pieces: the first pieces that find room are thrown, the rest skipped (their
// angles still taken); the end after the fan exhausts with a negative gauge.
TEST(VsKindAF978Fans, FewerRecordsThanPiecesThenTheEnd) {
    for (uint32_t e : {vs::F_060B0CBC, vs::F_060B0FC0}) {
        af_rig g(2);
        g.at(2, 0);
        g.f.put8(A + act::STATS + 2, 24);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.put16(A + act::GAUGE, (uint16_t)-5);
        g.f.run(e);
        EXPECT_EQ(count(g.f, k0::F_06009764), 7);
        EXPECT_EQ(count(g.f, k0::F_06009478), 7);
        EXPECT_EQ(count(g.f, k0::F_060082B4), 2);
        EXPECT_EQ(count(g.f, vs::F_060790F4), 2);
        EXPECT_EQ(g.f.calls.back().addr, vs::F_0606D5E4);
        EXPECT_EQ(g.f.calls.back().pr, SH2_SENTINEL_PR);
    }
    // Not the first tick of frame 2: no fan; the end at a gauge of 0 stands.
    for (uint32_t e : {vs::F_060B0CBC, vs::F_060B0FC0}) {
        af_rig g;
        g.at(2, 1);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.run(e);
        EXPECT_EQ(addrs(g.f), std::vector<uint32_t>{vs::F_0606BAF8});
    }
}

// One piece of each fan: every call returns at its own site, the stack words hold the counter and the
// cosine (mode 33 also the sine and the count long).
TEST(VsKindAF978Fans, CallSites) {
    const uint32_t SIN = k0::F_06009764, COS = k0::F_06009772, CNT = k0::F_060094F4, NEW = k0::F_06009478,
                   DIV = k0::F_0601B6A0, ABS = k0::F_0601BBBC, R0 = vs::F_0606DDF4, R1 = vs::F_0606DDFC,
                   R2 = vs::F_0606DE32, R3 = vs::F_0606DE54, R4 = vs::F_0606DEB0, CPY = vs::F_0607052C,
                   SND = k0::F_060082B4, FX = vs::F_060790F4;
    using sites = std::vector<std::pair<uint32_t, uint32_t>>;
    const struct {
        uint32_t entry;
        sites want;
    } rows[] = {
        {vs::F_060B0CBC,
         {{SIN, 0x060B0D4E},
          {COS, 0x060B0D56},
          {CNT, 0x060B0D60},
          {NEW, 0x060B0D6C},
          {R0, 0x060B0D7C},
          {R1, 0x060B0D84},
          {R2, 0x060B0D8C},
          {R3, 0x060B0D94},
          {R4, 0x060B0D9C},
          {DIV, 0x060B0DDC},
          {DIV, 0x060B0E58},
          {ABS, 0x060B0E76},
          {CPY, 0x060B0EC8},
          {SND, 0x060B0ECE},
          {FX, 0x060B0F22}}},
        {vs::F_060B0FC0,
         {{SIN, 0x060B104C},
          {COS, 0x060B1054},
          {CNT, 0x060B105E},
          {NEW, 0x060B106A},
          {R0, 0x060B107A},
          {R1, 0x060B1082},
          {R2, 0x060B108A},
          {R3, 0x060B1092},
          {R4, 0x060B109A},
          {DIV, 0x060B10DC},
          {DIV, 0x060B1156},
          {CPY, 0x060B11CE},
          {SND, 0x060B11D4},
          {FX, 0x060B1228}}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        af_rig g;
        g.at(2, 0);
        std::vector<uint32_t> sp, words;  // R15, the stack words +0, +4, +8 and longs +8, +12 at the effect
        g.f.stub(vs::F_060790F4, [&](sh2_ctx &c) {
            sp.push_back(c.r[15]);
            for (uint32_t off : {0u, 4u, 8u}) words.push_back(g.f.get16(c.r[15] + off));
            for (uint32_t off : {8u, 12u}) words.push_back(g.f.get32(c.r[15] + off));
        });
        g.f.run(r.entry);
        sites got;
        for (const call_rec &c : g.f.calls) got.push_back({c.addr, c.pr});
        EXPECT_EQ(got, r.want);
        ASSERT_EQ(sp.size(), 1u);
        const uint32_t S = (uint16_t)rig_sin(256), C = (uint16_t)rig_cos(256);
        if (r.entry == vs::F_060B0CBC) {
            EXPECT_EQ(sp[0], GT_STACK_TOP - 36 - 16);
            EXPECT_EQ((std::vector<uint32_t>{words[0], words[1], words[2], words[4]}),
                      (std::vector<uint32_t>{0, S, C, 1}));  // counter, sine, cosine, count
        } else {
            EXPECT_EQ(sp[0], GT_STACK_TOP - 36 - 12);
            EXPECT_EQ((std::vector<uint32_t>{words[0], words[1], words[3]}),
                      (std::vector<uint32_t>{0, C, 1}));  // counter, cosine, count
        }
    }
}

}  // namespace
