// The kind of tvs_060BCD44 at TVS.BIN's addresses: motion mode 28, the charge and release (the charge
// with its release from tick 2 or a negative gauge, the gathering effect, the release object, the
// countdown and the shrinking charge, the camera point held inside the edges, the object ending early
// and no room for it), with the callees, variables and return points of TVS.BIN.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, OBJ = GT_SCRATCH + 0x800;
constexpr uint32_t M28 = 0x060BD7D0, STAND = 0x0606BED0, GAUGE = 0x0606E8F8, GATHER = 0x060794CC,
                   GLOW = 0x0607959A, LINE = 0x06070E92, RELEASE_HANDLER = 0x0607F510, ATTRS = 0x06070904;
constexpr uint32_t REQUEST = 0x060E2324, LINES = 0x060E235C, CAM = 0x060E2150, EVENT = 0x0601DD73;
constexpr uint32_t X0 = 0x02000000, Y0 = 0x00800000, Z0 = 0x00100000;
constexpr uint32_t LEFT = 0x00800000, RIGHT = 0x04000000;

int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &c : f.calls) n += c.addr == a;
    return n;
}
const call_rec *first(const guest_fixture &f, uint32_t a) {
    for (const call_rec &c : f.calls)
        if (c.addr == a) return &c;
    return nullptr;
}

// A fighter of scale 1.0 (width and height factors 1.0) at (X0, Y0, Z0) on frame `frame`, tick `timer`,
// its callees stubbed, the camera's edges at LEFT and RIGHT, and one free run at OBJ (or none).
struct rig {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> colours;
    explicit rig(uint8_t frame, int16_t timer, bool room = true) {
        tvs_stub_arith(f);
        for (uint32_t a : {STAND, GATHER, GLOW, ATTRS, k0::F_060082B4, 0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au,
                           0x0606E22Cu, 0x0606E288u})
            f.stub(a);
        f.stub_ret(GAUGE, 0);
        f.stub(LINE, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], LINES);
            colours.push_back(f.get16(LINES + 24));
        });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, room ? OBJ : 0);
        f.fill(A, A + 440, 0);
        f.fill(OBJ, OBJ + 320, 0);
        f.put8(A + 87, frame);
        f.put16(A + 84, (uint16_t)timer);
        f.put16(A + 164, 0x100);
        f.put16(A + 166, 0x100);
        f.put16(A + 168, 0x100);
        f.put16(A + 174, 40);
        f.put16(A + 246, 100);
        f.put32(A + 124, X0);
        f.put32(A + 128, Y0);
        f.put32(A + 132, Z0);
        f.put32(A + 156, 0x800000);
        f.put8(EVENT, 0);
        f.put8(CAM, 0);
        f.put32(CAM + 408, LEFT);
        f.put32(CAM + 412, RIGHT);
    }
    void run() {
        f.c.r[4] = A;
        f.run(M28);
    }
};

// The animation's end: the growth division is still made, then standing by a jump, nothing else.
TEST(TvsKindBcd44Release, EndStands) {
    rig g(4, 0);
    g.f.put8(A + 88, 1);
    g.f.put16(A + 246, (uint16_t)-5);
    g.run();
    std::vector<uint32_t> calls;
    for (const call_rec &c : g.f.calls) calls.push_back(c.addr);
    EXPECT_EQ(calls, (std::vector<uint32_t>{k0::F_0601B6A0, STAND}));
    const call_rec *stand = first(g.f, STAND);
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->r[4], A);
    EXPECT_EQ(stand->pr, SH2_SENTINEL_PR);
    EXPECT_EQ(stand->r[15], GT_STACK_TOP);
    EXPECT_EQ(g.f.get32(A + 156), 0x800000u);
}

// Frame 4: the charge grows by (attribute + 1) x 8.0 / 24 and one gauge point is paid every tick; a new
// 0x1005 bit from tick 2 on, or a negative gauge, moves the frame on (the glow then waits); the gathering
// effect on even ticks, sound 46 on tick 0.
TEST(TvsKindBcd44Release, Charge) {
    struct row {
        const char *name;
        int16_t timer;
        uint16_t pressed;
        int16_t gauge;
        bool released, gather;
    };
    const row rows[] = {
        {"press on tick 0 ignored", 0, 0x1005, 100, false, true},
        {"press on tick 1 ignored", 1, 0x0001, 100, false, false},
        {"release on tick 2", 2, 0x0004, 100, true, true},
        {"0x1000 on tick 3", 3, 0x1000, 100, true, false},
        {"another button", 2, 0x0F0A, 100, false, true},
        {"negative gauge on tick 0", 0, 0, -1, true, true},
        {"gauge 0 charges on", 4, 0, 0, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(4, r.timer);
        g.f.random_script({1, 2, 3});
        g.f.put8(A + 268, 2);
        g.f.put16(A + 420, r.pressed);
        g.f.put16(A + 246, (uint16_t)r.gauge);
        g.run();
        EXPECT_EQ(gt_hex(g.f.get32(A + 156)), gt_hex(0x810000u));
        const call_rec *pay = first(g.f, GAUGE);
        ASSERT_NE(pay, nullptr);
        EXPECT_EQ(pay->r[4], A);
        EXPECT_EQ(pay->r[5], 1u);
        EXPECT_EQ(gt_hex(pay->pr), gt_hex(0x060BD94Eu));
        EXPECT_EQ(g.f.get8(A + 87), r.released ? 5u : 4u);
        EXPECT_EQ(g.f.get16(A + 84), r.released ? 0xFFFFu : (uint16_t)r.timer);
        EXPECT_EQ(count(g.f, GATHER), r.gather ? 1 : 0);
        EXPECT_EQ(count(g.f, k0::F_060082B4), r.timer == 0 ? 1 : 0);
        EXPECT_EQ(count(g.f, GLOW), r.released ? 0 : 1);
        EXPECT_TRUE(g.colours.empty());
    }
}

// The gathering effect: a + 32 ahead (a = random % 96) by the width factor, the height and depth spread
// around the point 48.0 up, the charge point in the acceleration fields; the glow at the charge point.
TEST(TvsKindBcd44Release, GatherAndGlow) {
    rig g(4, 4);
    g.f.random_script({40, 0x10000, 0xBFFFFF});
    g.f.put8(A + 187, 1);
    std::vector<uint32_t> seen;
    g.f.stub(GATHER, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], REQUEST);
        for (uint32_t o : {0u, 4u, 8u, 12u, 16u, 20u, 24u, 28u, 32u, 36u})
            seen.push_back(g.f.get32(REQUEST + o));
        for (uint32_t o : {42u, 46u, 50u}) seen.push_back(g.f.get16(REQUEST + o));
        for (uint32_t o : {52u, 54u, 55u}) seen.push_back(g.f.get8(REQUEST + o));
    });
    g.f.stub(GLOW, [&](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], REQUEST);
        EXPECT_EQ(g.f.get32(REQUEST + 4), X0 - 0x200000u);
        EXPECT_EQ(g.f.get32(REQUEST + 8), Y0 - 0x300000u);
        EXPECT_EQ(g.f.get16(REQUEST + 42), (0x810000u / 0x100u) / 256u);
        EXPECT_EQ(g.f.get8(REQUEST + 52), 11u);
        EXPECT_EQ(g.f.get16(REQUEST + 46), 39u);
        EXPECT_EQ(g.f.get32(REQUEST + 0), A);  // as the gathering effect left it
    });
    for (uint32_t o : {16u, 20u, 24u}) g.f.put32(REQUEST + o, 0x5555);
    g.f.put8(A + 268, 2);
    g.run();
    const std::vector<uint32_t> want = {A,
                                        X0 - (72u << 16),
                                        Y0 - 0x300000u + 0x10000u - 0x600000u,
                                        Z0 + 0xBFFFFFu - 0x600000u,
                                        0,
                                        0,
                                        0,
                                        X0 - 0x200000u,
                                        Y0 - 0x300000u,
                                        Z0,
                                        64,
                                        40,
                                        0x1840,
                                        17,
                                        19,
                                        1};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(count(g.f, GLOW), 1);
}

// The first release tick: three jagged lines from the charge point, the countdown (charge 128.0: 32, one
// counted off), the shrink step charge / 8, the release object with its fields at the charge point, the
// reach 16.0 with its camera point.
TEST(TvsKindBcd44Release, FirstReleaseTick) {
    rig g(5, 0);
    g.f.put8(A + 259, 5);
    g.f.put8(A + 261, 6);
    g.run();
    EXPECT_EQ(g.colours, (std::vector<uint32_t>{0x1842, 0x1844, 0x1846}));
    EXPECT_EQ(g.f.get32(LINES + 0), X0 + 0x200000u);
    EXPECT_EQ(g.f.get32(LINES + 12), X0 + 0x200000u - 0x200000u);
    EXPECT_EQ(g.f.get16(LINES + 26), 6u);
    EXPECT_EQ(g.f.get16(A + 180), 31u);
    EXPECT_EQ(g.f.get32(A + 152), 0x100000u);
    const call_rec *alloc = first(g.f, k0::F_06009478);
    ASSERT_NE(alloc, nullptr);
    EXPECT_EQ(alloc->r[4], 176u);
    EXPECT_EQ(alloc->r[5], 528u);
    EXPECT_EQ(alloc->r[6], 3u);
    EXPECT_EQ(alloc->r[7], RELEASE_HANDLER);
    EXPECT_EQ(first(g.f, k0::F_060094F4)->r[4], 320u);
    EXPECT_EQ(g.f.get32(A + 12), OBJ);
    EXPECT_EQ(g.f.get16(OBJ + 160), 0x1840u);
    EXPECT_EQ(g.f.get8(OBJ + 187), 0u);
    EXPECT_EQ(g.f.get16(OBJ + 174), 44u);
    EXPECT_EQ(g.f.get16(OBJ + 164), 128u);
    EXPECT_EQ(g.f.get16(OBJ + 180), 256u);
    EXPECT_EQ(g.f.get16(OBJ + 176), 255u);
    EXPECT_EQ(g.f.get8(OBJ + 259), 5u);
    EXPECT_EQ(g.f.get8(OBJ + 261), 6u);
    EXPECT_EQ(g.f.get32(OBJ + 8), A);
    const call_rec *attrs = first(g.f, ATTRS);
    ASSERT_NE(attrs, nullptr);
    EXPECT_EQ(attrs->r[5], OBJ);
    EXPECT_EQ(gt_hex(attrs->pr), gt_hex(0x060BDBA2u));
    EXPECT_EQ(g.f.get32(OBJ + 124), X0 + 0x200000u);
    EXPECT_EQ(g.f.get32(OBJ + 128), Y0 - 0x300000u);
    EXPECT_EQ(g.f.get32(OBJ + 132), Z0);
    EXPECT_EQ(g.f.get32(A + 148), 0x100000u);
    EXPECT_EQ(g.f.get8(CAM), 1u);
    EXPECT_EQ(g.f.get32(CAM + 4), X0 + 0x100000u);
    EXPECT_EQ(g.f.get32(CAM + 132), Y0);
    EXPECT_EQ(g.f.get32(CAM + 260), Z0);
}

// A charge of 128.0 releases for 33 ticks, the last 8 shrinking it by an eighth of its value each; the
// object told 8 when the countdown is 8. No room for the object: the countdown runs without a reach.
TEST(TvsKindBcd44Release, Countdown) {
    for (bool room : {true, false}) {
        SCOPED_TRACE(room ? "with the object" : "no room");
        rig g(5, 0, room);
        int ticks = 0;
        while (g.f.get8(A + 87) == 5 && ticks < 100) {
            g.f.put16(OBJ + 2, 1);
            g.run();
            if (room && g.f.get16(A + 180) == 7) {
                EXPECT_EQ(g.f.get16(OBJ + 180), 8u);
            }
            g.f.put16(A + 84, g.f.get16(A + 84) + 1);
            ++ticks;
        }
        EXPECT_EQ(ticks, 33);
        EXPECT_EQ(g.f.get32(A + 156), 0u);
        EXPECT_EQ(g.f.get32(A + 148), room ? 33u * 0x100000u : 0u);
        EXPECT_EQ(g.f.get32(A + 12), room ? OBJ : 0u);
        // One point a tick, the list of 32 taking no more once full.
        EXPECT_EQ(g.f.get8(CAM), room ? 32u : 0u);
    }
}

// The camera point: x + reach facing 0, x - reach facing 1, held 16.0 inside the edges; none at an edge
// or with the kernel's event byte set. An object whose state reaches 2 is let go (moved once more).
TEST(TvsKindBcd44Release, CameraAndEnding) {
    struct row {
        const char *name;
        uint8_t facing, event;
        uint32_t x, reach;
        uint16_t state;
        bool added;
        uint32_t point;
    };
    const row rows[] = {
        {"facing 0", 0, 0, X0, 0x400000, 1, true, X0 + 0x500000},
        {"facing 1", 1, 0, X0, 0x400000, 1, true, X0 - 0x500000},
        {"beyond the right edge", 0, 0, RIGHT - 0x100000, 0x400000, 1, true, RIGHT - 0x100000},
        {"beyond the left edge", 1, 0, LEFT + 0x100000, 0x400000, 1, true, LEFT + 0x100000},
        {"on the right edge", 0, 0, RIGHT, 0, 1, false, 0},
        {"on the left edge", 1, 0, LEFT, 0, 1, false, 0},
        {"event byte set", 0, 1, X0, 0, 1, false, 0},
        {"object ending", 0, 0, X0, 0, 2, true, X0 + 0x100000},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(5, 3);
        g.f.put8(A + 187, r.facing);
        g.f.put8(EVENT, r.event);
        g.f.put32(A + 124, r.x);
        g.f.put32(A + 148, r.reach);
        g.f.put32(A + 12, OBJ);
        g.f.put16(OBJ + 2, r.state);
        g.f.put16(A + 180, 20);
        g.f.put8(CAM, 3);
        g.run();
        EXPECT_EQ(g.f.get32(A + 148), r.reach + 0x100000u);
        EXPECT_EQ(g.f.get32(A + 12), r.state >= 2 ? 0u : OBJ);
        EXPECT_EQ(g.f.get32(OBJ + 124), r.x + (r.facing ? 0u - 0x200000u : 0x200000u));
        EXPECT_EQ(g.f.get8(CAM), r.added ? 4u : 3u);
        if (r.added) {
            EXPECT_EQ(gt_hex(g.f.get32(CAM + 4 + 12)), gt_hex(r.point));
        }
        EXPECT_EQ(g.f.get16(A + 180), 19u);
        // The next tick: the reach no longer grows once the object was let go; the countdown goes on.
        g.f.put16(A + 84, 4);
        g.run();
        EXPECT_EQ(g.f.get32(A + 148), r.reach + (r.state >= 2 ? 0x100000u : 0x200000u));
        EXPECT_EQ(g.f.get16(A + 180), 18u);
    }
}

}  // namespace
