// Fighter kind D9038's motion mode 17, the action-114 sequence, at TVS.BIN's addresses on VS.BIN's bolt
// routine under the map: the end, the rise of frame 1, the crackling lines, the spark volleys, the
// screen effects, child and flying effect of frame 25, the falling effects of frame 27, the camera
// point (full lists included) and the step counter; two of the entries that resume the routine.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, CHILD = GT_SCRATCH + 0x800, MODE17 = 0x0609BDEA;
constexpr uint32_t X = 0x00400000u, Y = 0x00A00000u, Z = 0x00200000u;
constexpr uint32_t LINE_REQ = 0x060E235C, EFFECT_REQ = 0x060E2324, CAMERA = 0x060E2150;
constexpr uint32_t RESTART = 0x0606DAC0, STILL = 0x0606DAE2, LINE = 0x06070E92, SPARK = 0x06079C74,
                   FLYING = 0x0607959A, FALLING = 0x060794CC, POINT_TO = 0x0606445C, POINT_MOVE = 0x06064492,
                   CHILD_ROUTINE = 0x0607D544;
constexpr uint32_t INITS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
constexpr uint32_t FLAGS = 0x0601DD80, SCREEN = 0x06028918;

int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &r : f.calls) n += r.addr == a;
    return n;
}
const call_rec *first(const guest_fixture &f, uint32_t a) {
    for (const call_rec &r : f.calls)
        if (r.addr == a) return &r;
    return nullptr;
}

// A copy of a request record when its drawer or spawner was called: longs +0..+36, words +40..+50,
// bytes +52..+55.
struct request {
    uint32_t l[10];
    uint16_t w[6];
    uint8_t b[4];
};
request grab(const guest_fixture &f, uint32_t q) {
    request r{};
    for (int i = 0; i < 10; ++i) r.l[i] = f.get32(q + 4 * i);
    for (int i = 0; i < 6; ++i) r.w[i] = f.get16(q + 40 + 2 * i);
    for (int i = 0; i < 4; ++i) r.b[i] = f.get8(q + 52 + i);
    return r;
}

struct rig {
    guest_fixture f{&tvs_module};
    std::vector<request> lines, sparks, flying, falling;
    std::vector<uint32_t> randoms;
    size_t drawn = 0;

    // The fighter at X, Y, Z (scale 0x180, sizes 0x100 and 0x200, +174 = 7) inside the camera's view,
    // the kernel's arithmetic as it computes it, every callee recorded.
    rig(uint8_t frame, int16_t timer, uint8_t facing = 1) {
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        for (uint32_t a : {RESTART, STILL, POINT_TO, POINT_MOVE, k0::F_060082B4}) f.stub(a);
        for (uint32_t a : INITS) f.stub(a);
        f.stub(LINE, [this](sh2_ctx &) { lines.push_back(grab(f, LINE_REQ)); });
        f.stub(SPARK, [this](sh2_ctx &) { sparks.push_back(grab(f, EFFECT_REQ)); });
        f.stub(FLYING, [this](sh2_ctx &) { flying.push_back(grab(f, EFFECT_REQ)); });
        f.stub(FALLING, [this](sh2_ctx &) { falling.push_back(grab(f, EFFECT_REQ)); });
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            if (drawn < randoms.size())
                c.r[0] = randoms[drawn];
            else
                ADD_FAILURE() << "random draw " << drawn + 1 << " beyond the script";
            ++drawn;
        });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = 0x0200u; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xFFFFFF80u; });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, CHILD);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, Y);
        f.put32(A + act::DEPTH, Z);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0200);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::BOX_MASK, 0xFF);
        f.put32(CAMERA + 408, 0);
        f.put32(CAMERA + 412, 0x01000000u);
        f.c.r[4] = A;
    }
};

// The step with the end flag retires the fighter and does nothing else; any other flag value runs
// (frame 1: the rise, the two chances, the camera point, the count).
TEST(TvsKindD9038Bolt, EndAndRise) {
    for (uint8_t end : {1, 2}) {
        SCOPED_TRACE(end);
        rig g(1, 0);
        g.randoms = {1, 1};
        g.f.put8(A + act::ANIM_END, end);
        g.f.put8(A + act::ACTION, 114);
        g.f.put8(A + act::MOTION, 17);
        g.f.put16(A + 2, 1);
        g.f.put32(A + act::MOTION_WORD, 5);
        g.f.run(MODE17);
        const bool ended = end == 1;
        EXPECT_EQ(g.f.get16(A + 2), ended ? 2u : 1u);
        EXPECT_EQ(g.f.get8(A + act::ACTION), ended ? 0u : 114u);
        EXPECT_EQ(g.f.get8(A + act::MOTION), ended ? 1u : 17u);
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), ended ? 5u : 6u);
        EXPECT_EQ(gt_hex(g.f.get32(A + act::HEIGHT)), gt_hex(ended ? Y : Y - 0x10000u));
        EXPECT_EQ(g.f.get8(A + act::BOX_MASK), ended ? 0xFFu : 0u);
        EXPECT_EQ(g.f.get8(CAMERA), ended ? 0u : 1u);
        EXPECT_EQ(g.drawn, ended ? 0u : 2u);
        if (ended) {
            ASSERT_EQ(g.f.calls.size(), 2u);
            EXPECT_EQ(g.f.calls[0].addr, RESTART);
            EXPECT_EQ(g.f.calls[1].addr, STILL);
        }
    }
}

// Frames 1 to 24 draw a line on each chance that comes out 0 (each line twice), code 81 + random % 6;
// outside them no chance is drawn.
TEST(TvsKindD9038Bolt, Lines) {
    struct {
        const char *name;
        uint8_t frame;
        std::vector<uint32_t> randoms;
        std::vector<uint16_t> codes;
    } rows[] = {
        {"frame 2, both", 2, {0x10, 11, 0x20, 5}, {86, 86, 86, 86}},
        {"frame 24, the second only", 24, {3, 0, 6}, {81, 81}},
        {"frame 2, neither", 2, {1, 15}, {}},
        {"frame 0, none drawn", 0, {}, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.frame, 1);
        g.randoms = r.randoms;
        g.f.put32(A + act::MOTION_WORD, 1);  // no volley
        g.f.run(MODE17);
        EXPECT_EQ(g.drawn, r.randoms.size());
        ASSERT_EQ(g.lines.size(), r.codes.size());
        for (size_t i = 0; i < g.lines.size(); ++i) {
            const request &q = g.lines[i];
            EXPECT_EQ(q.l[0], X);
            EXPECT_EQ(gt_hex(q.l[1]), gt_hex(Y - 0x200u * 0x6000u));
            EXPECT_EQ(q.l[2], Z);
            EXPECT_EQ(q.l[3], X);
            EXPECT_EQ(q.l[4], Y);
            EXPECT_EQ(q.l[5], Z);
            EXPECT_EQ(q.l[6] >> 16, r.codes[i]) << i;  // +24 the drawing code
            EXPECT_EQ(q.l[6] & 0xFFFFu, 8u);           // +26
        }
        for (const call_rec &k : g.f.calls) {
            if (k.addr == LINE) {
                EXPECT_EQ(k.r[4], LINE_REQ);
            }
        }
    }
}

// Frames 3 to 24 on a count divisible by 4: sound 23 and three sparks from one request, the offset
// mirrored by the facing.
TEST(TvsKindD9038Bolt, SparkVolley) {
    struct {
        const char *name;
        uint8_t frame, facing;
        uint32_t count;
        bool volley;
        uint32_t x;
    } rows[] = {
        {"frame 3, count 0, facing 1", 3, 1, 0, true, X + 0x200000u},
        {"frame 24, count 8, facing 0", 24, 0, 8, true, X - 0x200000u},
        {"frame 3, count 5", 3, 1, 5, false, 0},
        {"frame 2, count 4", 2, 1, 4, false, 0},
        {"frame 25, count 4", 25, 1, 4, false, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(r.frame, 1, r.facing);
        if (r.frame <= 24) g.randoms = {1, 1};
        if (r.volley) g.randoms.insert(g.randoms.end(), {0, 100});  // offset -32, drop 4
        if (r.frame == 25) g.randoms = {0};                         // frame 25's flying effect angle
        g.f.put32(A + act::MOTION_WORD, r.count);
        g.f.run(MODE17);
        ASSERT_EQ(g.sparks.size(), r.volley ? 3u : 0u);
        if (!r.volley) continue;
        EXPECT_EQ(count(g.f, k0::F_060082B4), 1);
        EXPECT_EQ(first(g.f, k0::F_060082B4)->r[4], 23u);
        for (const request &q : g.sparks) {
            EXPECT_EQ(gt_hex(q.l[1]), gt_hex(r.x));
            EXPECT_EQ(gt_hex(q.l[2]), gt_hex(Y - 0x80000u));
            EXPECT_EQ(q.l[3], Z);
            EXPECT_EQ(q.l[4], 0xC000u);
            EXPECT_EQ(q.l[5], 0xC000u);
            EXPECT_EQ(q.l[6], 0xC000u);
            EXPECT_EQ(q.w[1], 0x180u);
            EXPECT_EQ(q.w[3], 7u);
            EXPECT_EQ(q.w[5], 0x1840u);
            EXPECT_EQ(q.b[0], 66u);
            EXPECT_EQ(q.b[2], 0u);
            EXPECT_EQ(q.b[3], r.facing);
        }
    }
}

// Frame 25 at tick 0: sound 38, the screen word, the moving point out over 120 steps, a child and a
// flying effect; tick 40 sets the flag bit, tick 1 neither child nor effect.
TEST(TvsKindD9038Bolt, Frame25) {
    {
        rig g(25, 0);
        g.randoms = {0x0123};
        g.f.put32(FLAGS, 0x10);
        g.f.run(MODE17);
        EXPECT_EQ(g.f.get32(FLAGS), 0x10u);
        EXPECT_EQ(first(g.f, k0::F_060082B4)->r[4], 38u);
        EXPECT_EQ(g.f.get16(SCREEN), 0x0063u);
        const call_rec *to = first(g.f, POINT_TO), *mv = first(g.f, POINT_MOVE);
        ASSERT_TRUE(to && mv);
        EXPECT_EQ(to->r[4], 200u);
        EXPECT_EQ(to->r[5], 200u);
        EXPECT_EQ(to->r[6], 200u);
        EXPECT_EQ(mv->r[4], 0u);
        EXPECT_EQ(mv->r[5], 120u);
        EXPECT_EQ(gt_hex(mv->r[6]), gt_hex(0x0601DE34u));
        EXPECT_EQ(gt_hex(mv->r[7]), gt_hex(0x0601DE3Au));
        const call_rec *alloc = first(g.f, k0::F_06009478);
        ASSERT_TRUE(alloc);
        EXPECT_EQ(alloc->r[4], 176u);
        EXPECT_EQ(alloc->r[5], 528u);
        EXPECT_EQ(alloc->r[6], 3u);
        EXPECT_EQ(gt_hex(alloc->r[7]), gt_hex(CHILD_ROUTINE));
        const uint32_t at[5] = {0, 76, 100, 120, 196};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(first(g.f, INITS[i])->r[4], CHILD + at[i]) << i;
        EXPECT_EQ(g.f.get16(CHILD + 182), 32u);
        EXPECT_EQ(g.f.get8(CHILD + 263), 28u);
        EXPECT_EQ(g.f.get8(CHILD + 108), 5u);
        EXPECT_EQ(g.f.get16(CHILD + 160), 0x1890u);
        EXPECT_EQ(g.f.get32(CHILD + 124), X);
        EXPECT_EQ(gt_hex(g.f.get32(CHILD + 128)), gt_hex(Y - 0x700000u));
        EXPECT_EQ(g.f.get32(CHILD + 132), Z);
        EXPECT_EQ(g.f.get32(CHILD + 156), 128u);
        EXPECT_EQ(g.f.get8(CHILD + 187), 1u);
        EXPECT_EQ(g.f.get16(CHILD + 164), 0x180u);
        ASSERT_EQ(g.flying.size(), 1u);
        const request &q = g.flying[0];
        EXPECT_EQ(first(g.f, k0::F_06009764)->r[4], 0x0123u);
        EXPECT_EQ(q.l[1], X);
        EXPECT_EQ(gt_hex(q.l[2]), gt_hex(Y - 0x700000u));
        EXPECT_EQ(gt_hex(q.l[4]), gt_hex(0x10000u));  // sin 0x200 << 7
        EXPECT_EQ(gt_hex(q.l[5]), gt_hex(0x4000u));   // -(cos -128 << 7)
        EXPECT_EQ(q.w[0], 32u);
        EXPECT_EQ(q.w[1], 0x300u);
        EXPECT_EQ(q.w[5], 0x1890u);
        EXPECT_EQ(q.b[0], 11u);
        EXPECT_EQ(q.b[2], 22u);
        EXPECT_EQ(q.b[3], 0u);
    }
    for (int16_t t : {40, 1}) {
        SCOPED_TRACE(t);
        rig g(25, t);
        g.randoms = {0};
        g.f.run(MODE17);
        EXPECT_EQ(g.f.get32(FLAGS), t == 40 ? 1u : 0u);
        EXPECT_EQ(count(g.f, k0::F_06009478), 0);
        EXPECT_EQ(g.flying.size(), t == 40 ? 1u : 0u);
        EXPECT_EQ(count(g.f, k0::F_060082B4), 0);
    }
}

// Frame 27: tick 0 sound 34, the point back over 180 steps and a falling effect; tick 120 clears the
// flag bit; frame 26 tick 0 only the sound.
TEST(TvsKindD9038Bolt, Frames26And27) {
    {
        rig g(27, 0);
        g.randoms = {0x01234567, 0x02000000, 0x00100000};
        g.f.put32(FLAGS, 3);
        g.f.run(MODE17);
        EXPECT_EQ(g.f.get32(FLAGS), 3u);
        EXPECT_EQ(first(g.f, k0::F_060082B4)->r[4], 34u);
        EXPECT_EQ(g.f.get16(SCREEN), 0x0063u);
        EXPECT_EQ(first(g.f, POINT_TO)->r[4], 0u);
        EXPECT_EQ(first(g.f, POINT_MOVE)->r[5], 180u);
        ASSERT_EQ(g.falling.size(), 1u);
        const request &q = g.falling[0];
        EXPECT_EQ(gt_hex(q.l[1]), gt_hex(0x00634567u));
        EXPECT_EQ(gt_hex(q.l[2]), gt_hex(0xFF400000u));
        EXPECT_EQ(gt_hex(q.l[3]), gt_hex(0xFF700000u));
        EXPECT_EQ(q.l[8], 0x400u);
        EXPECT_EQ(q.w[0], 64u);
        EXPECT_EQ(q.w[1], 32u);
        EXPECT_EQ(q.w[3], 0u);
        EXPECT_EQ(q.b[0], 17u);
        EXPECT_EQ(q.b[2], 2u);
        EXPECT_EQ(q.b[3], 1u);
    }
    {
        rig g(27, 120);
        g.randoms = {0, 0, 0};
        g.f.put32(FLAGS, 3);
        g.f.run(MODE17);
        EXPECT_EQ(g.f.get32(FLAGS), 2u);
        EXPECT_EQ(g.falling.size(), 1u);
        EXPECT_EQ(count(g.f, k0::F_060082B4), 0);
    }
    {
        rig g(26, 0);
        g.f.run(MODE17);
        EXPECT_EQ(first(g.f, k0::F_060082B4)->r[4], 38u);
        EXPECT_EQ(count(g.f, POINT_TO), 0);
    }
}

// The camera point strictly inside the view; a full list takes no more (the count and the lists stay).
TEST(TvsKindD9038Bolt, CameraPoint) {
    struct {
        const char *name;
        uint32_t x;
        uint8_t n;
        bool stored;
    } rows[] = {
        {"inside, empty list", X, 0, true},  {"inside, 31 listed", X, 31, true},
        {"on the left edge", 0, 3, false},   {"on the right edge", 0x01000000u, 3, false},
        {"inside, 32 listed", X, 32, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(0, 1);
        g.f.put32(A + act::X, r.x);
        g.f.put8(CAMERA, r.n);
        g.f.fill(CAMERA + 4, CAMERA + 408, 0xEE);
        g.f.run(MODE17);
        EXPECT_EQ(g.f.get8(CAMERA), r.stored ? r.n + 1u : r.n);
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 1u);
        if (r.stored) {
            EXPECT_EQ(g.f.get32(CAMERA + 4 + 4 * r.n), r.x);
            EXPECT_EQ(gt_hex(g.f.get32(CAMERA + 132 + 4 * r.n)), gt_hex(Y - 0x01800000u));
            EXPECT_EQ(g.f.get32(CAMERA + 260 + 4 * r.n), Z);
            g.f.expect_ram_only({{A + 116, A + 117},
                                 {A + 128, A + 132},
                                 {A + 156, A + 160},
                                 {CAMERA, CAMERA + 1},
                                 {CAMERA + 4 + 4 * r.n, CAMERA + 8 + 4 * r.n},
                                 {CAMERA + 132 + 4 * r.n, CAMERA + 136 + 4 * r.n},
                                 {CAMERA + 260 + 4 * r.n, CAMERA + 264 + 4 * r.n}});
        } else {
            g.f.expect_ram_only({{A + 156, A + 160}});
        }
    }
}

// Entries inside the prologue's pushes (interpreted) and the epilogue's pops.
TEST(TvsKindD9038Bolt, ResumedEntries) {
    // The entries inside the prologue's pushes lie between the held routine's points.
    expect_interpreted({0x0609BDFA, 0x0609BDFC});
    // The entries inside the epilogue's pops (PR, then R8 to R14 from 0609C3BA) make only the pops still
    // ahead of them: PR and the registers already popped stay as they are.
    struct row {
        uint32_t entry;
        sh2_saves left;
    };
    const row rows[] = {{0x0609C3BE, tvs::SAVES_0609C3BE}, {0x0609C3C4, tvs::SAVES_0609C3C4}};
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        rig g(0, 1);
        for (int k = 0; k < r.left.n; ++k) g.f.push_arg(0x1000u + r.left.code[k]);
        const sh2_ctx before = g.f.c;
        EXPECT_EQ(gt_hex(g.f.run_raw(r.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(GT_STACK_TOP));
        for (int reg = 8; reg <= 14; ++reg) {
            bool popped = false;
            for (int k = 0; k < r.left.n; ++k) popped = popped || r.left.code[k] == reg;
            EXPECT_EQ(gt_hex(g.f.c.r[reg]), gt_hex(popped ? 0x1000u + reg : before.r[reg])) << "R" << reg;
        }
        EXPECT_TRUE(g.f.calls.empty());
    }
}

}  // namespace
