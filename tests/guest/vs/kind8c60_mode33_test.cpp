// VS.BIN's fighter kind 8C60, motion mode 33: the charge of frame 2 (the ticks a press may end it, the
// gauge, the random effect and its draws), the effect sized by the charge in frames 2 and 3, the ring of
// sixteen objects on the first tick of frame 4 (their places, fields and gaps), the end of the animation
// and a few inner entries that continue the routine from its frame.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/m_0krnl/module.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;              // the fighter
constexpr uint32_t POOL = GT_SCRATCH + 0x1000;  // the ring's objects, 0x180 bytes apart
constexpr uint32_t REQ = vs::SPAWN_REQUEST;
constexpr uint32_t X = 0x00640000, Y = 0x00C00000, Z = 0x00300000;

int16_t sine(uint32_t a) {
    return (int16_t)std::lround(16384.0 *
                                std::sin(2.0 * 3.14159265358979323846 * (double)(a & 1023) / 1024.0));
}

// One effect request as a spawner saw it.
struct request {
    uint32_t addr, owner, x, y, z, speeds[3], accels[3];
    uint16_t scale, bias, colour;
    uint8_t action, behaviour, facing;
};

struct rig {
    guest_fixture f{&vs_module};
    std::vector<request> spawned;
    std::vector<uint32_t> objects;  // the runs handed out, 0 for a refusal
    std::set<int> refuse;           // allocations (0-based) that find no run
    int allocs = 0;

    rig() {
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)sine(c.r[4]); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)(int32_t)sine(c.r[4] + 256); });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            const int i = allocs++;
            c.r[0] = refuse.count(i) ? 0 : POOL + 0x180u * i;
            objects.push_back(c.r[0]);
        });
        f.stub(k0::F_060082B4);
        f.stub(vs::F_0606E520);
        f.stub(vs::F_0606BAF8);
        f.stub(vs::F_0606D5E4);
        for (uint32_t s : {vs::F_060790F4, vs::F_060791C2})
            f.stub(s, [this, s](sh2_ctx &c) { spawned.push_back(read(s, c.r[4])); });
        f.random_script({0x00C30000, 0x00BFFFFF, 0x01000000});
        // The fighter: facing 0, sizes 0x100 and 0x200, scale 0x180, the charge the starter left.
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, Y);
        f.put32(A + act::DEPTH, Z);
        f.put16(A + act::SCALE, 0x180);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x200);
        f.put16(A + act::DEPTH_BIAS, 20);
        f.put32(A + act::MOTION_WORD, 0x900000);
        f.put16(A + act::GAUGE, 10);
        f.put8(A + act::ACTION, 223);
        f.put8(A + act::MOTION, 33);
    }

    request read(uint32_t spawner, uint32_t r) const {
        request q{spawner,
                  f.get32(r),
                  f.get32(r + 4),
                  f.get32(r + 8),
                  f.get32(r + 12),
                  {f.get32(r + 16), f.get32(r + 20), f.get32(r + 24)},
                  {f.get32(r + 28), f.get32(r + 32), f.get32(r + 36)},
                  (uint16_t)f.get16(r + 42),
                  (uint16_t)f.get16(r + 46),
                  (uint16_t)f.get16(r + 50),
                  (uint8_t)f.get8(r + 52),
                  (uint8_t)f.get8(r + 54),
                  (uint8_t)f.get8(r + 55)};
        return q;
    }

    void tick(uint8_t frame, int16_t timer) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.c.r[4] = A;
        f.run(vs::F_06099AF0);
    }

    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls)
            if (r.addr != k0::F_06012336 && r.addr != k0::F_0601B6A0 && r.addr != k0::F_0601B7A4 &&
                r.addr != k0::F_0601B86C && r.addr != k0::F_0601BBBC && r.addr != k0::F_06009764 &&
                r.addr != k0::F_06009772)
                v.push_back(r.addr);
        return v;
    }
};

// Frame 2, one tick: which ticks make the random effect and the sound, when a press or the gauge ends the
// charge, and the step the charge grows by.
TEST(VsKind8C60Mode33, ChargeTicks) {
    struct row {
        const char *name;
        int16_t timer;
        uint16_t pressed;
        int16_t gauge;
        uint8_t attribute;
        bool ends;
    };
    const row rows[] = {
        {"tick 0: sound, random effect, the press ignored", 0, 0x1005, 10, 0, false},
        {"tick 1: no random effect, the press ignored", 1, 0x0001, 10, 0, false},
        {"tick 2: 0x0004 ends", 2, 0x0004, 10, 0, true},
        {"tick 3: 0x1000 ends", 3, 0x1000, 10, 0, true},
        {"tick 5: other buttons go on", 5, 0x00F2, 10, 0, false},
        {"tick 0 with a negative gauge ends at once", 0, 0, -1, 0, true},
        {"gauge 0 goes on", 4, 0, 0, 0, false},
        {"attribute 7 grows by 1.0", 6, 0, 10, 7, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.put16(A + 420, r.pressed);
        g.f.put16(A + act::GAUGE, (uint16_t)r.gauge);
        g.f.put8(A + 268, r.attribute);
        g.tick(2, r.timer);
        const bool even = r.timer % 2 == 0;
        std::vector<uint32_t> want;
        if (r.timer == 0) want.push_back(k0::F_060082B4);
        if (even) want.push_back(vs::F_060790F4);
        want.push_back(vs::F_0606E520);
        want.push_back(vs::F_060791C2);
        EXPECT_EQ(g.called(), want);
        if (r.timer == 0) {
            EXPECT_EQ(g.f.calls[0].r[4], 46u);
        }
        EXPECT_EQ(g.f.draws(), even ? 3 : 0);
        for (const call_rec &c : g.f.calls)
            if (c.addr == vs::F_0606E520) {
                EXPECT_EQ(c.r[5], 1u);
            }
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x900000u + (r.attribute + 1u) * 0x2000u);
        EXPECT_EQ(g.f.get8(A + act::FRAME), r.ends ? 3u : 2u);
        EXPECT_EQ(g.f.get16(A + act::FRAME_TIMER), r.ends ? 0xFFFFu : (uint16_t)r.timer);
        // The charge effect of the tick already stands at the next frame's point.
        EXPECT_EQ(g.spawned.back().y, r.ends ? Y - 0x200u * 0x2400u : Y - 0x200u * 0x5800u);
        EXPECT_EQ(g.spawned.back().scale, 96u);
    }
}

// The random effect of an even tick: three draws, each reduced to 0..12.0 and moved by -6.0 around a
// point ahead of the body (the height from the scale word), its target the point ahead by the size words.
TEST(VsKind8C60Mode33, RandomEffect) {
    for (int facing : {0, 1}) {
        SCOPED_TRACE(facing);
        rig g;
        g.f.fill(REQ, REQ + 56, 0xA5);
        g.f.put8(A + act::FACING, facing);
        g.tick(2, 4);
        ASSERT_EQ(g.spawned.size(), 2u);
        const request &q = g.spawned[0];
        const uint32_t cx = facing ? X - 0x80000 : X + 0x80000;
        EXPECT_EQ(q.addr, vs::F_060790F4);
        EXPECT_EQ(q.owner, A);
        EXPECT_EQ(q.x, cx + 0x30000 - 0x60000);
        EXPECT_EQ(q.y, Y - 0x180u * 0x5800u + 0x00BFFFFF - 0x60000);
        EXPECT_EQ(q.z, Z + 0x400000 - 0x60000);
        for (uint32_t v : q.speeds) EXPECT_EQ(v, 0u);
        EXPECT_EQ(q.accels[0], cx);
        EXPECT_EQ(q.accels[1], Y - 0x200u * 0x5800u);
        EXPECT_EQ(q.accels[2], Z);
        EXPECT_EQ(q.scale, 64);
        EXPECT_EQ(q.bias, 20);
        EXPECT_EQ(q.colour, 0x1840);
        EXPECT_EQ(q.action, 17);
        EXPECT_EQ(q.behaviour, 19);
        EXPECT_EQ(q.facing, facing);
    }
}

// The effect sized by the charge: frame 2's point ahead and above, frame 3's nearer and lower; its scale
// word (charge / scale) / 256 with the tick's step already in; the request's other fields as the last
// writer left them.
TEST(VsKind8C60Mode33, ChargeEffect) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint16_t scale;
        uint16_t want_scale;
        uint32_t want_x, want_y;
    };
    const row rows[] = {
        {"frame 3, 144.0 at scale 0x180", 3, 0, 0x180, 96, X + 0x200000, Y - 0x200u * 0x2400u},
        {"frame 3 facing 1", 3, 1, 0x180, 96, X - 0x200000, Y - 0x200u * 0x2400u},
        {"frame 2: the step already in", 2, 0, 0x100, 145, X + 0x80000, Y - 0x200u * 0x5800u},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.f.fill(REQ, REQ + 56, 0xA5);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put16(A + act::SCALE, r.scale);
        g.f.put8(A + 268, 7);
        g.tick(r.frame, 1);
        ASSERT_FALSE(g.spawned.empty());
        const request &q = g.spawned.back();
        EXPECT_EQ(q.addr, vs::F_060791C2);
        EXPECT_EQ(q.x, r.want_x);
        EXPECT_EQ(q.y, r.want_y);
        EXPECT_EQ(q.z, Z);
        EXPECT_EQ(q.scale, r.want_scale);
        EXPECT_EQ(q.bias, 19);
        EXPECT_EQ(q.colour, 0x1840);
        EXPECT_EQ(q.action, 11);
        EXPECT_EQ(q.behaviour, 0);
        EXPECT_EQ(q.facing, r.facing);
        EXPECT_EQ(q.owner, 0xA5A5A5A5u);
        for (uint32_t v : q.speeds) EXPECT_EQ(v, 0xA5A5A5A5u);
        for (uint32_t v : q.accels) EXPECT_EQ(v, 0xA5A5A5A5u);
    }
}

// Frames 0, 1, 4 past its first tick and 5: nothing is made; the animation's end stands the fighter up,
// or takes action 9 while the gauge is negative.
TEST(VsKind8C60Mode33, QuietFramesAndEnd) {
    for (auto [frame, timer] : {std::pair<uint8_t, int16_t>{0, 0}, {1, 3}, {4, 1}, {5, 0}}) {
        SCOPED_TRACE(frame);
        rig g;
        g.tick(frame, timer);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_EQ(g.f.get32(A + act::MOTION_WORD), 0x900000u);
    }
    for (int16_t gauge : {0, -1}) {
        SCOPED_TRACE(gauge);
        rig g;
        g.f.put16(A + act::GAUGE, (uint16_t)gauge);
        g.f.put8(A + act::ANIM_END, 1);
        g.f.put8(A + act::FRAME, 2);
        g.f.c.r[4] = A;
        g.f.run(vs::F_06099AF0);
        const uint32_t want = gauge < 0 ? vs::F_0606D5E4 : vs::F_0606BAF8;
        EXPECT_EQ(g.called(), std::vector<uint32_t>{want});
        EXPECT_EQ(g.f.calls.back().r[4], A);
        EXPECT_EQ(g.f.draws(), 0);
    }
}

// The ring: sound 24, then sixteen runs asked for in angle order 0, 64, .., 960; each object's place on
// the ellipse around the centre ahead of the body, not mirrored, its fields; a refused run leaves a gap.
TEST(VsKind8C60Mode33, Ring) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t charge;
        std::set<int> refuse;
    };
    const row rows[] = {
        {"144.0, facing 0", 0, 0x900000, {}},
        {"144.0, facing 1", 1, 0x900000, {}},
        {"below 1.0: every object on the centre", 0, 0xFFFF, {}},
        {"the fourth block refused once: fifteen", 1, 0x900000, {7}},
        {"every run busy: the sound alone",
         0,
         0x900000,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g;
        g.refuse = r.refuse;
        g.f.fill(POOL, POOL + 16 * 0x180, 0x5A);
        g.f.put8(A + act::FACING, r.facing);
        g.f.put16(A + act::SCALE_X, 0x180);
        g.f.put32(A + act::MOTION_WORD, r.charge);
        g.f.put8(A + 259, 0x81);
        g.f.put8(A + 261, 3);
        for (uint32_t k = 0; k < 6; ++k) g.f.put8(A + 266 + k, 0x10 + k);
        g.tick(4, 0);
        EXPECT_EQ(g.f.calls[0].addr, k0::F_060082B4);
        EXPECT_EQ(g.f.calls[0].r[4], 24u);
        ASSERT_EQ(g.allocs, 16);
        EXPECT_TRUE(g.spawned.empty());
        EXPECT_EQ(g.f.draws(), 0);
        for (const call_rec &c : g.f.calls)
            if (c.addr == k0::F_06009478) {
                EXPECT_EQ(c.r[4], 176u);
                EXPECT_EQ(c.r[5], 528u);
                EXPECT_EQ(c.r[6], 3u);
                EXPECT_EQ(c.r[7], vs::F_0607C6E2);
            }
        const int32_t m = (int16_t)(((int32_t)(int16_t)(r.charge >> 16) << 9) / 256);
        const uint32_t centre = r.facing ? X - 0x2A0000 : X + 0x2A0000;
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE(i);
            const uint32_t o = POOL + 0x180u * i;
            if (r.refuse.count(i)) {
                EXPECT_EQ(g.objects[i], 0u);
                EXPECT_EQ(g.f.get32(o + act::X), 0x5A5A5A5Au);
                continue;
            }
            const int32_t s = sine(64 * i), cs = sine(64 * i + 256);
            EXPECT_EQ(g.f.get32(o + act::X), centre + (uint32_t)(m * ((0x180 * s) / 256)));
            EXPECT_EQ(g.f.get32(o + act::HEIGHT), Y);
            EXPECT_EQ(g.f.get32(o + act::DEPTH), Z - (uint32_t)(m * ((0x200 * cs) / 256)));
            if (m == 0) {
                EXPECT_EQ(g.f.get32(o + act::X), centre);
                EXPECT_EQ(g.f.get32(o + act::DEPTH), Z);
            }
            for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) EXPECT_EQ(g.f.get32(o + off), 0u);
            EXPECT_EQ(g.f.get8(o + act::KIND), 0u);
            EXPECT_EQ(g.f.get8(o + act::ACTION), 72u);
            EXPECT_EQ(g.f.get8(o + act::MOTION), 6u);
            EXPECT_EQ(g.f.get16(o + act::COLOUR), 0x1840u);
            EXPECT_EQ(g.f.get8(o + act::FACING), r.facing);
            EXPECT_EQ(g.f.get16(o + act::DEPTH_BIAS), 20u);
            EXPECT_EQ(g.f.get16(o + act::SCALE), r.charge == 0x900000 ? 0x60u : 0u);
            EXPECT_EQ(g.f.get8(o + 259), 0x81u);
            EXPECT_EQ(g.f.get8(o + 261), 3u);
            for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(g.f.get8(o + 266 + k), 0x10 + k);
            EXPECT_EQ(g.f.get32(o + 8), 0u) << "no owner link";
            // The set-up's blocks on the object's own offsets: the box block cleared, the header kept.
            EXPECT_EQ(g.f.get32(o + 100), 0u);
            EXPECT_EQ(g.f.get8(o + 116), 0u);
            EXPECT_EQ(g.f.get32(o), 0x5A5A5A5Au);
        }
        // The angle at object 0 gives x on the centre for either facing.
        if (!r.refuse.count(0)) {
            EXPECT_EQ(g.f.get32(POOL + act::X), centre);
        }
    }
}

// Entries inside the frame (the nine saves and the four locals pushed): the loop test runs another pass
// of four blocks while the counter stays below 16; the spawn calls' delay slots store without the call.
TEST(VsKind8C60Mode33, InnerEntries) {
    auto in_frame = [](rig &g, uint16_t angle, uint16_t counter) {
        for (int i = 0; i < 7; ++i) g.f.push_arg(0x0E0E0E0E);  // R14 .. R8 as the caller's
        g.f.push_arg(SH2_SENTINEL_PR);
        g.f.push_arg(0);                        // MACL
        g.f.push_arg(0);                        // cosine
        g.f.push_arg(0);                        // sine
        g.f.push_arg((uint32_t)counter << 16);  // counter word
        g.f.push_arg((uint32_t)angle << 16);    // angle word
        g.f.c.r[8] = 72;
        g.f.c.r[9] = 528;
        g.f.c.r[10] = 0x1840;
        g.f.c.r[12] = 0;
        g.f.c.r[13] = 256;
        g.f.c.r[14] = A;
    };
    auto leave = [](rig &g, uint32_t entry) {
        EXPECT_EQ(gt_hex(g.f.run_raw(entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(g.f.c.r[14], 0x0E0E0E0Eu);
    };
    for (auto [counter, passes] : {std::pair<uint16_t, int>{15, 0}, {3, 3}, {11, 1}}) {
        SCOPED_TRACE(counter);
        rig g;
        in_frame(g, 960, counter);
        g.f.c.r[2] = 1000;
        g.f.c.r[3] = 16;
        leave(g, vs::F_0609A460);
        EXPECT_EQ(g.allocs, 4 * passes);
        EXPECT_EQ(g.f.get16(GT_STACK_TOP - 52) & 1023u, (1000u + 256u * passes) & 1023u) << "the angle";
    }
    {
        SCOPED_TRACE("the random effect's owner without the spawn");
        rig g;
        in_frame(g, 0, 0);
        g.f.c.r[11] = REQ;
        g.f.c.r[5] = 7;
        leave(g, vs::F_06099CB8);
        EXPECT_EQ(g.f.get32(REQ), A);
        EXPECT_EQ(g.called(), (std::vector<uint32_t>{vs::F_0606E520}));
        EXPECT_EQ(g.f.calls[0].r[5], 1u);
    }
    {
        SCOPED_TRACE("the charge effect's size from its second division");
        rig g;
        in_frame(g, 0, 0);
        g.f.c.r[0] = 0x12345;  // the first quotient, charge / scale
        g.f.c.r[1] = 0x5A5A5A5A;
        g.f.c.r[2] = 0x5A5A5A5A;  // the divide's address comes from the entry itself
        g.f.c.r[11] = REQ;
        leave(g, vs::F_06099DDA);
        ASSERT_FALSE(g.f.calls.empty());
        EXPECT_EQ(gt_hex(g.f.calls[0].addr), gt_hex(k0::F_0601B6A0));
        EXPECT_EQ(gt_hex(g.f.calls[0].r[1]), gt_hex(0x12345u));
        EXPECT_EQ(g.f.calls[0].r[0], 256u);
        EXPECT_EQ(g.f.get16(REQ + 42), 0x12345u / 256u);
    }
    {
        SCOPED_TRACE("the charge effect's bias without the spawn");
        rig g;
        in_frame(g, 0, 0);
        g.f.c.r[4] = REQ;
        g.f.c.r[0] = 46;
        g.f.c.r[2] = 0x1234;
        leave(g, vs::F_06099E0E);
        EXPECT_EQ(g.f.get16(REQ + 46), 0x1234u);
        EXPECT_TRUE(g.called().empty());
    }
}

// Tick by tick through frames 2 to 4 with the kernel's own allocator, arithmetic and sine table: the runs
// of the task table in records 176..527 after each tick (the spawners' 2-record effects, the ring's
// 3-record objects) and the random draws of each tick. The test plays the animation: it sets the frame
// and the timer, and a press on the fourth tick ends the charge.
TEST(VsKind8C60Mode33, FramesWithTheKernel) {
    guest_fixture f(&vs_module);
    sh2_test_install(&m_0krnl_module);
    for (uint32_t a = 0; a < 1024; ++a) f.put16(k0::SINE + 2 * a, (uint16_t)sine(a));
    f.random_script({0x00123456, 0x00ABCDEF, 0x01234567, 0x0FEDCBA9, 0x00000000, 0x7FFFFFFF});
    f.stub(k0::F_060082B4);
    f.stub(vs::F_0606E520);
    f.put32(A + act::X, X);
    f.put32(A + act::HEIGHT, Y);
    f.put32(A + act::DEPTH, Z);
    f.put16(A + act::SCALE, 0x180);
    f.put16(A + act::SCALE_X, 0x180);
    f.put16(A + act::SCALE_Y, 0x200);
    f.put32(A + act::MOTION_WORD, 0x900000);
    f.put16(A + act::GAUGE, 10);
    struct tick {
        uint8_t frame;
        int16_t timer;
        uint16_t pressed;
        int runs2, runs3, draws;  // after the tick, the draws of the tick
    };
    const tick ticks[] = {
        {2, 0, 0, 2, 0, 3}, {2, 1, 0, 3, 0, 0}, {2, 2, 0, 5, 0, 3},  {2, 3, 0x0001, 6, 0, 0},
        {3, 0, 0, 7, 0, 0}, {3, 1, 0, 8, 0, 0}, {4, 0, 0, 8, 16, 0}, {4, 1, 0, 8, 16, 0},
    };
    int draws = 0;
    for (const tick &t : ticks) {
        SCOPED_TRACE(testing::Message() << "frame " << (int)t.frame << " tick " << t.timer);
        f.put8(A + act::FRAME, t.frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)t.timer);
        f.put16(A + 420, t.pressed);
        f.c.r[4] = A;
        f.run(vs::F_06099AF0);
        int runs2 = 0, runs3 = 0;
        for (uint32_t i = 0; i < 640;) {
            const uint32_t n = f.get16(k0::TASKS + 128 * i);
            if (n == 0) {
                ++i;
                continue;
            }
            EXPECT_GE(i, 176u);
            EXPECT_LE(i + n, 528u);
            runs2 += n == 2;
            runs3 += n == 3;
            i += n;
        }
        EXPECT_EQ(runs2, t.runs2);
        EXPECT_EQ(runs3, t.runs3);
        EXPECT_EQ(f.draws() - draws, t.draws);
        draws = f.draws();
    }
    EXPECT_EQ(f.get8(A + act::FRAME), 4u);
}

}  // namespace
