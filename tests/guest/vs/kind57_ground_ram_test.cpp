// VS.BIN's type-57 companion: the ground-shot mode (approach, trail, the ground shot, gauge, back to
// hover) and the ram mode (charge, ram with its own box in both lists, gauge, back to hover).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
constexpr uint32_t OPP = GT_SCRATCH + 0x400;
constexpr uint32_t OWN = GT_SCRATCH + 0x800;
constexpr uint32_t PAR = GT_SCRATCH + 0xC00;
constexpr uint32_t SHOT = GT_SCRATCH + 0x1000;
constexpr uint32_t REQ = vs::SPAWN_REQUEST;
constexpr uint32_t BOX = vs::BOX_DESCRIPTION;

// The kernel's arithmetic as stand-ins.
void stub_math(guest_fixture &f) {
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B7A4,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}

int count(const guest_fixture &f, uint32_t a) {
    int n = 0;
    for (const call_rec &c : f.calls) n += c.addr == a;
    return n;
}
const call_rec *find(const guest_fixture &f, uint32_t a) {
    for (const call_rec &c : f.calls)
        if (c.addr == a) return &c;
    return nullptr;
}
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// A companion at (100.0, 50.0, 20.0) with its opponent at (256.0, 200.0, 20.0), height 64.0; the
// vector length stubbed to 128.0 so the aim point is fixed: y 200 - 32 - 16 (- 96 for the ground shot).
struct rig {
    guest_fixture f{&vs_module};
    uint32_t mode;
    explicit rig(uint32_t entry) : mode(entry) {
        for (uint32_t a : {vs::F_060791C2, vs::F_0606F5F0, vs::F_0606F430, vs::F_0607052C, vs::F_0606DDF4,
                           vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54, vs::F_0606DEB0, vs::F_060A9A7A})
            f.stub(a, spend);
        f.stub_ret(vs::F_0606FB20, OPP);
        stub_math(f);
        f.stub_ret(k0::F_060115A6, 0x00800000);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, SHOT);
        f.put32(A + obj::PARENT, OWN);
        f.put32(A + obj::X, 0x00640000);
        f.put32(A + obj::HEIGHT, 0x00320000);
        f.put32(A + obj::DEPTH, 0x00140000);
        f.put32(A + obj::FLOOR, 0x00C80000);
        f.put16(A + obj::SCALE, 0x101);
        f.put16(A + obj::DEPTH_BIAS, 7);
        f.put8(A + obj::FACING, 1);
        f.put8(A + obj::BIT, 3);
        f.put8(A + obj::SAVED_SIDE, 2);
        f.put16(OWN + act::GAUGE, 1000);
        f.put32(OPP + obj::PARAMS, PAR);
        f.put32(PAR + 28, 0x00400000);
        f.put32(OPP + obj::X, 0x01000000);
        f.put32(OPP + obj::HEIGHT, 0x00C80000);
        f.put32(OPP + obj::DEPTH, 0x00140000);
        f.fill(REQ, REQ + 56, 0x55);  // the shared record keeps what its last user left
    }
    void frame() {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(mode);
    }
    bool hovered() const {
        const call_rec *c = find(f, vs::F_060A9A7A);
        return c && c->r[4] == A && c->pr == SH2_SENTINEL_PR;
    }
};

void expect_trail(const guest_fixture &f, uint16_t colour) {
    EXPECT_EQ(find(f, vs::F_060791C2)->r[4], REQ);
    EXPECT_EQ(f.get32(REQ + 4), f.get32(A + obj::X));
    EXPECT_EQ(f.get32(REQ + 8), f.get32(A + obj::HEIGHT));
    EXPECT_EQ(f.get32(REQ + 12), f.get32(A + obj::DEPTH));
    EXPECT_EQ(f.get16(REQ + 42), 0x80u);  // 0x101 / 2
    EXPECT_EQ(f.get8(REQ + 52), 11u);
    EXPECT_EQ(f.get8(REQ + 54), 0u);
    EXPECT_EQ(f.get8(REQ + 55), 0u);
    EXPECT_EQ(f.get16(REQ + 46), 8u);
    EXPECT_EQ(f.get16(REQ + 50), colour);
}

// Without an opponent either mode ends at once in hover mode, in either phase.
TEST(VsCompanionAttack, NoOpponentHovers) {
    for (uint32_t mode : {vs::F_060AA668, vs::F_060AA9BC})
        for (uint8_t phase : {0, 1}) {
            SCOPED_TRACE(std::to_string(mode) + " phase " + std::to_string(phase));
            rig r(mode);
            r.f.stub_ret(vs::F_0606FB20, 0);
            r.f.put8(A + act::PHASE, phase);
            r.frame();
            EXPECT_TRUE(r.hovered());
            EXPECT_EQ(r.f.calls.size(), 2u + (size_t)count(r.f, k0::F_0601BBBC));
            EXPECT_EQ(r.f.get8(A + obj::FACING), 0u);
            EXPECT_EQ(r.f.get32(A + obj::X), 0x00640000u);
        }
}

// One steering frame per axis, both modes: the move uses last frame's speed, then the speed steps toward
// the aim (x 256.0; y 56.0 for the ground shot, 152.0 for the ram; z 20.0) within the mode's limit.
TEST(VsCompanionAttack, Steering) {
    struct Case {
        const char *name;
        uint32_t mode;
        uint32_t pos;  // obj::X, HEIGHT or DEPTH
        int32_t at, v, acc, v_after;
    } cases[] = {
        {"shot x below, under limit", vs::F_060AA668, obj::X, 0x640000, 0x1F000, 0x2000, 0x21000},
        {"shot x below, at limit", vs::F_060AA668, obj::X, 0x640000, 0x20000, 0x2000, 0x20000},
        {"shot x above", vs::F_060AA668, obj::X, 0x1100000, -0x1F000, 0x2000, -0x21000},
        {"shot x above, at limit", vs::F_060AA668, obj::X, 0x1100000, -0x20000, 0x2000, -0x20000},
        {"shot y 55.0 below aim", vs::F_060AA668, obj::HEIGHT, 0x370000, 0, 0x2000, 0x2000},
        {"shot y on the aim", vs::F_060AA668, obj::HEIGHT, 0x380000, 0, 0x2000, -0x2000},
        {"shot z equal", vs::F_060AA668, obj::DEPTH, 0x140000, 0, 0x2000, -0x2000},
        {"ram x at limit", vs::F_060AA9BC, obj::X, 0x640000, 0x80000, 0x8000, 0x80000},
        {"ram x under", vs::F_060AA9BC, obj::X, 0x640000, 0x7F000, 0x8000, 0x87000},
        {"ram x above", vs::F_060AA9BC, obj::X, 0x1100000, 0x10000, 0x8000, 0x8000},
        {"ram x above at -limit", vs::F_060AA9BC, obj::X, 0x1100000, -0x80000, 0x8000, -0x80000},
        {"ram y below aim", vs::F_060AA9BC, obj::HEIGHT, 0x970000, 0, 0x8000, 0x8000},
        {"ram y on the aim", vs::F_060AA9BC, obj::HEIGHT, 0x980000, 0, 0x8000, -0x8000},
        {"ram z below", vs::F_060AA9BC, obj::DEPTH, 0x130000, -0x90000, 0x8000, -0x88000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        rig r(k.mode);
        r.f.put8(A + act::PHASE, k.mode == vs::F_060AA9BC ? 1 : 0);
        r.f.put32(A + k.pos, (uint32_t)(k.at - k.v));  // the move brings it to `at`
        r.f.put32(A + k.pos + 12, (uint32_t)k.v);
        r.f.put32(A + k.pos + 24, (uint32_t)k.acc);
        r.frame();
        EXPECT_EQ((int32_t)r.f.get32(A + k.pos), k.at);
        EXPECT_EQ((int32_t)r.f.get32(A + k.pos + 12), k.v_after);
        EXPECT_EQ(r.f.get8(A + obj::FACING), 0u);
    }
}

// The distances the lengths are taken of: |dx| and |dy| first, then that length's size and |dz|.
TEST(VsCompanionAttack, Distances) {
    for (uint32_t mode : {vs::F_060AA668, vs::F_060AA9BC}) {
        SCOPED_TRACE(mode);
        rig r(mode);
        r.f.put8(A + act::PHASE, mode == vs::F_060AA9BC ? 1 : 0);
        r.f.put32(A + obj::X, 0x01100000);  // dx 16.0, dy -150.0, dz 12.0
        r.f.put32(A + obj::DEPTH, 0x00200000);
        int n = 0;  // a first length read as negative is taken by its size
        r.f.stub(k0::F_060115A6, [&n](sh2_ctx &c) { c.r[0] = n++ ? 0x00800000u : 0xFF800000u; });
        r.frame();
        std::vector<const call_rec *> v;
        for (const call_rec &c : r.f.calls)
            if (c.addr == k0::F_060115A6) v.push_back(&c);
        ASSERT_EQ(v.size(), 2u);
        EXPECT_EQ(v[0]->r[4], 0x00100000u);
        EXPECT_EQ(v[0]->r[5], 0x00960000u);
        EXPECT_EQ(v[1]->r[4], 0x00800000u);
        EXPECT_EQ(v[1]->r[5], 0x000C0000u);
    }
}

// The approach ends within 16.0 of the opponent in x and z, whatever the height.
TEST(VsCompanionGroundShot, ApproachTest) {
    struct Case {
        const char *name;
        int32_t x, z;
        bool reached;
    } cases[] = {
        {"on it, 150.0 above", 0x1000000, 0x140000, true},
        {"15.99 short in x", 0x1000000 - 0xFFFFF, 0x140000, true},
        {"16.0 short in x", 0x1000000 - 0x100000, 0x140000, false},
        {"16.0 past in x", 0x1000000 + 0x100000, 0x140000, false},
        {"16.0 off in z", 0x1000000, 0x140000 + 0x100000, false},
        {"15.99 off in z", 0x1000000, 0x140000 - 0xFFFFF, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        rig r(vs::F_060AA668);
        r.f.put32(A + obj::X, (uint32_t)k.x);
        r.f.put32(A + obj::DEPTH, (uint32_t)k.z);
        r.f.put16(A + act::MODE_TIMER, 9);
        r.frame();
        EXPECT_EQ(r.f.get8(A + act::PHASE), k.reached ? 1u : 0u);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), k.reached ? 0u : 9u);
        EXPECT_EQ(count(r.f, vs::F_060791C2), 0);
        EXPECT_EQ(r.f.get16(OWN + act::GAUGE), 1000u);
    }
}

// The attack phase from timer 0: trails on the 33 even ticks, the shot at 32, a gauge point on all 66
// ticks, hover mode in the tick of timer 65; the companion stands still.
TEST(VsCompanionGroundShot, AttackRun) {
    rig r(vs::F_060AA668);
    r.f.put8(A + act::PHASE, 1);
    r.f.put32(A + obj::VX, 0x10000);
    int trails = 0, shots = 0, ticks = 0;
    bool hovered = false;
    while (!hovered && ticks < 100) {
        const uint16_t t = r.f.get16(A + act::MODE_TIMER);
        r.frame();
        ++ticks;
        trails += count(r.f, vs::F_060791C2);
        shots += count(r.f, k0::F_06009478);
        if (count(r.f, vs::F_060791C2)) {
            EXPECT_EQ(t % 2, 0) << t;
            expect_trail(r.f, 0x1870);
        }
        if (count(r.f, k0::F_06009478)) {
            EXPECT_EQ(t, 32) << t;
        }
        hovered = r.hovered();
        if (hovered) {
            EXPECT_EQ(t, 65);
        }
    }
    EXPECT_EQ(ticks, 66);
    EXPECT_EQ(trails, 33);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(r.f.get16(OWN + act::GAUGE), 1000u - 66u);
    EXPECT_EQ(r.f.get32(A + obj::X), 0x00640000u);
}

// The ground shot at timer 32: allocation, the five set-ups, the fields, the attribute copy; a failed
// allocation only skips it.
TEST(VsCompanionGroundShot, Shot) {
    for (bool room : {true, false}) {
        SCOPED_TRACE(room);
        rig r(vs::F_060AA668);
        if (!room) r.f.stub_ret(k0::F_06009478, 0);
        r.f.put8(A + act::PHASE, 1);
        r.f.put16(A + act::MODE_TIMER, 32);
        r.f.put16(SHOT + obj::HEADING, 0x5555);
        r.frame();
        const call_rec *n = find(r.f, k0::F_060094F4), *t = find(r.f, k0::F_06009478);
        ASSERT_TRUE(n && t);
        EXPECT_EQ(n->r[4], 320u);
        EXPECT_EQ(t->r[4], 0xB0u);
        EXPECT_EQ(t->r[5], 528u);
        EXPECT_EQ(t->r[6], 3u);
        EXPECT_EQ(t->r[7], vs::F_0607E3FE);
        EXPECT_EQ(r.f.get16(OWN + act::GAUGE), 999u);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 33u);
        if (!room) {
            EXPECT_EQ(count(r.f, vs::F_0606DDF4), 0);
            EXPECT_EQ(count(r.f, vs::F_0607052C), 0);
            continue;
        }
        const uint32_t setups[] = {vs::F_0606DDF4, vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54,
                                   vs::F_0606DEB0};
        const uint32_t args[] = {SHOT, SHOT + 76, SHOT + 100, SHOT + 120, SHOT + 196};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(find(r.f, setups[i])->r[4], args[i]) << i;
        }
        const call_rec *cp = find(r.f, vs::F_0607052C);
        EXPECT_EQ(cp->r[4], A);
        EXPECT_EQ(cp->r[5], SHOT);
        EXPECT_EQ(r.f.get16(SHOT + obj::COLOUR), 0x1850u);
        EXPECT_EQ(r.f.get32(SHOT + obj::X), 0x00640000u);
        EXPECT_EQ(r.f.get32(SHOT + obj::HEIGHT), 0x00C80000u);  // on the ground line below
        EXPECT_EQ(r.f.get32(SHOT + obj::DEPTH), 0x00140000u);
        EXPECT_EQ(r.f.get8(SHOT + obj::FACING), 0u);
        EXPECT_EQ(r.f.get16(SHOT + obj::DEPTH_BIAS), 8u);
        EXPECT_EQ(r.f.get16(SHOT + obj::SCALE), 0x101u);
        EXPECT_EQ(r.f.get16(SHOT + act::MODE_TIMER), 32u);
        EXPECT_EQ(r.f.get16(SHOT + obj::HEADING), 0u);
        EXPECT_EQ(r.f.get8(SHOT + obj::BIT), 3u);
        EXPECT_EQ(r.f.get8(SHOT + obj::SAVED_SIDE), 2u);
        EXPECT_EQ(r.f.get32(SHOT + obj::PARENT), A);
    }
}

// The owner's gauge falls by one per attack tick while it is above 0, in both modes.
TEST(VsCompanionAttack, Gauge) {
    struct Case {
        int16_t gauge, after;
    } cases[] = {{1, 0}, {0, 0}, {-3, -3}, {100, 99}};
    for (uint32_t mode : {vs::F_060AA668, vs::F_060AA9BC})
        for (const Case &k : cases) {
            SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(k.gauge));
            rig r(mode);
            r.f.put8(A + act::PHASE, 1);
            r.f.put16(A + act::MODE_TIMER, 3);
            r.f.put16(OWN + act::GAUGE, (uint16_t)k.gauge);
            r.frame();
            EXPECT_EQ((int16_t)r.f.get16(OWN + act::GAUGE), k.after);
        }
}

// Ram charge: 66 ticks standing still with trails on the even ones, no gauge; phase 1 from the tick of
// timer 65, which makes no trail.
TEST(VsCompanionRam, Charge) {
    rig r(vs::F_060AA9BC);
    r.f.put32(A + obj::VX, 0x10000);
    int trails = 0, ticks = 0;
    while (r.f.get8(A + act::PHASE) == 0 && ticks < 100) {
        const uint16_t t = r.f.get16(A + act::MODE_TIMER);
        r.frame();
        ++ticks;
        trails += count(r.f, vs::F_060791C2);
        if (count(r.f, vs::F_060791C2)) {
            EXPECT_EQ(t % 2, 0) << t;
            expect_trail(r.f, 0x1890);
        }
        if (r.f.get8(A + act::PHASE)) {
            EXPECT_EQ(t, 65);
        }
    }
    EXPECT_EQ(ticks, 66);
    EXPECT_EQ(trails, 33);
    EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 0u);
    EXPECT_EQ(r.f.get16(OWN + act::GAUGE), 1000u);
    EXPECT_EQ(r.f.get32(A + obj::X), 0x00640000u);
    EXPECT_EQ(count(r.f, k0::F_060115A6), 0);
}

// Ram: 258 ticks with 129 trails, 65 contact resets, the box in list A then B every tick, a gauge point
// each tick, hover mode in the tick of timer 257.
TEST(VsCompanionRam, RamRun) {
    rig r(vs::F_060AA9BC);
    r.f.put8(A + act::PHASE, 1);
    int trails = 0, resets = 0, ticks = 0;
    bool hovered = false;
    while (!hovered && ticks < 300) {
        const uint16_t t = r.f.get16(A + act::MODE_TIMER);
        r.f.put32(A + obj::CONTACT, 0);
        r.frame();
        ++ticks;
        trails += count(r.f, vs::F_060791C2);
        resets += r.f.get32(A + obj::CONTACT) == 0xFFFFFFFFu;
        EXPECT_EQ(count(r.f, vs::F_0606F5F0), 1);
        EXPECT_EQ(count(r.f, vs::F_0606F430), 1);
        hovered = r.hovered();
        if (hovered) {
            EXPECT_EQ(t, 257);
        }
    }
    EXPECT_EQ(ticks, 258);
    EXPECT_EQ(trails, 129);
    EXPECT_EQ(resets, 65);
    EXPECT_EQ(r.f.get16(OWN + act::GAUGE), 1000u - 258u);
}

// One ram tick: the attack fields, the ram box record, both list entries with R4 = companion, R5 = box.
TEST(VsCompanionRam, Box) {
    rig r(vs::F_060AA9BC);
    r.f.put8(A + act::PHASE, 1);
    r.f.fill(BOX, BOX + 18, 0x55);
    r.f.fill(A + 104, A + 116, 0x55);
    r.frame();
    std::vector<uint32_t> lists;
    for (const call_rec &c : r.f.calls)
        if (c.addr == vs::F_0606F5F0 || c.addr == vs::F_0606F430) {
            lists.push_back(c.addr);
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.r[5], BOX);
        }
    EXPECT_EQ(lists, (std::vector<uint32_t>{vs::F_0606F5F0, vs::F_0606F430}));
    EXPECT_EQ(r.f.get_bytes(A + 104, 12), (std::vector<uint8_t>{0, 8, 0, 4, 0x55, 12, 1, 8, 1, 16, 1, 0}));
    EXPECT_EQ(r.f.get_bytes(BOX, 18),
              (std::vector<uint8_t>{0x55, 0x55, 0x55, 0x55, 0, 0x55, 0, 0, 0, 0, 0, 0, 0, 8, 0, 8, 0, 8}));
}

// The ram's aim height: opponent y - height / 2 - d / 8, no extra offset; the ground shot's 96.0 higher.
TEST(VsCompanionAttack, AimHeight) {
    struct Case {
        const char *name;
        uint32_t mode;
        int32_t h;
        int32_t y_aim;
    } cases[] = {
        {"ram", vs::F_060AA9BC, 0x400000, 0xC80000 - 0x200000 - 0x100000},
        {"ram, odd negative height", vs::F_060AA9BC, -3, 0xC80000 + 1 - 0x100000},
        {"shot", vs::F_060AA668, 0x400000, 0xC80000 - 0x200000 - 0x100000 - 0x600000},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        for (int side : {-1, 1}) {
            rig r(k.mode);
            r.f.put8(A + act::PHASE, k.mode == vs::F_060AA9BC ? 1 : 0);
            r.f.put32(PAR + 28, (uint32_t)k.h);
            r.f.put32(A + obj::HEIGHT, (uint32_t)(k.y_aim + side));
            r.f.put32(A + obj::AHEIGHT, 0x1000);
            r.frame();
            EXPECT_EQ((int32_t)r.f.get32(A + obj::VHEIGHT), side < 0 ? 0x1000 : -0x1000) << side;
        }
    }
}

// d is the length of the first length and |dz|: two different lengths, the aim y from the second
// (160.0 / 8 = 20.0); a companion 1 unit below that aim steers up.
TEST(VsCompanionAttack, DistanceIsTheSecondLength) {
    for (uint32_t mode : {vs::F_060AA668, vs::F_060AA9BC}) {
        SCOPED_TRACE(mode);
        rig r(mode);
        int n = 0;
        r.f.stub(k0::F_060115A6, [&n](sh2_ctx &c) { c.r[0] = n++ ? 0x00A00000u : 0x00800000u; });
        const int32_t aim = 0xC80000 - 0x200000 - 0x140000 - (mode == vs::F_060AA668 ? 0x600000 : 0);
        r.f.put8(A + act::PHASE, mode == vs::F_060AA9BC ? 1 : 0);
        r.f.put32(A + obj::HEIGHT, (uint32_t)(aim + 1));
        r.f.put32(A + obj::AHEIGHT, 0x1000);
        r.frame();
        EXPECT_EQ(n, 2);
        EXPECT_EQ((int32_t)r.f.get32(A + obj::VHEIGHT), -0x1000);
    }
}

// The ground shot's 060AA666 pops R14 first and then runs the whole routine.
TEST(VsCompanionGroundShot, EntryAfterPop) {
    rig r(vs::F_060AA666);
    r.f.push_arg(0x0B0B0B0Bu);
    r.f.put8(A + act::PHASE, 2);
    r.f.c.r[4] = A;
    r.f.run_raw(vs::F_060AA666);
    EXPECT_EQ(r.f.c.r[14], 0x0B0B0B0Bu);
    EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(r.f.get8(A + obj::FACING), 0u);
}

// Inner entries of the ram: the lowered x speed's store (R6 the speed, R12 the acceleration, R7 the aim
// z) goes on with y and z steering and the ram's steps; the charge trail from its +55 store.
TEST(VsCompanionRam, InnerEntries) {
    {
        SCOPED_TRACE("060AAABE");
        rig r(vs::F_060AAABE);
        r.f.put8(A + act::PHASE, 1);
        for (int i = 0; i < 6; ++i) r.f.push_arg(0x0B000000u + i);
        r.f.push_arg(0);
        r.f.push_arg(0x00980000);  // aim y
        r.f.push_arg(0);
        r.f.put32(A + obj::DEPTH, 0x00100000);
        r.f.put32(A + obj::ADEPTH, 0x3000);
        r.f.c.r[14] = A;
        r.f.c.r[13] = 0;
        r.f.c.r[11] = 8;
        r.f.c.r[0] = obj::VX;
        r.f.c.r[6] = 0x50000;
        r.f.c.r[12] = 0x8000;
        r.f.c.r[7] = 0x00140000;
        r.f.run_raw(vs::F_060AAABE);
        EXPECT_EQ(r.f.get32(A + obj::VX), 0x48000u);
        EXPECT_EQ(r.f.get32(A + obj::VDEPTH), 0x3000u);
        EXPECT_EQ(count(r.f, vs::F_0606F5F0), 1);
        EXPECT_EQ(r.f.c.r[14], 0x0B000000u);
    }
    {
        SCOPED_TRACE("060AAB76");
        rig r(vs::F_060AAB76);
        for (int i = 0; i < 6; ++i) r.f.push_arg(0x0B000000u + i);
        for (int i = 0; i < 3; ++i) r.f.push_arg(0);
        r.f.c.r[14] = A;
        r.f.c.r[13] = 0;
        r.f.c.r[12] = REQ;
        r.f.c.r[0] = 55;
        r.f.c.r[3] = 9;
        r.f.put16(A + act::MODE_TIMER, 4);
        r.f.run_raw(vs::F_060AAB76);
        EXPECT_EQ(r.f.get8(REQ + 55), 9u);
        EXPECT_EQ(r.f.get16(REQ + 46), 8u);
        EXPECT_EQ(r.f.get16(REQ + 50), 0x1890u);
        EXPECT_EQ(r.f.get32(REQ + 4), 0x00640000u);
        EXPECT_EQ(count(r.f, vs::F_060791C2), 1);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), 5u);
        EXPECT_EQ(r.f.c.r[14], 0x0B000000u);
    }
}

}  // namespace
