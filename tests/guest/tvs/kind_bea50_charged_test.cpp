// Motion modes 32 (the charged beam) and 33 (the charged throw) of the fighter kind set up at 060BEA50,
// run at TVS.BIN's addresses with the kernel's arithmetic, the spawners, the allocator and the object
// set-up stubbed: the charge and its release, the particle and the hand effect in TVS.BIN's request,
// the beam's start, cap, hold and camera point in TVS.BIN's line request and camera record, the throw,
// the end of the move; the return points are TVS.BIN's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"
#include "tvs/kernel_arith.h"

namespace {

constexpr uint32_t A = GT_SCRATCH + 0x1000, OBJ = GT_SCRATCH + 0x1400;
constexpr uint32_t BEAM = 0x060BF314, THROW = 0x060BF9D2;
constexpr uint32_t REQ = 0x060E2324, LINE = 0x060E235C, CAM = 0x060E2150, EVENT = 0x0601DD73;
constexpr uint32_t PARTICLE = 0x060794CC, HAND = 0x0607959A, PAY = 0x0606E8F8, LINES = 0x06070E92,
                   COPY = 0x06070904, TIRED = 0x0606D9BC, STAND = 0x0606BED0;
constexpr uint32_t SETUP[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
constexpr uint32_t X0 = 0x02000000, Y0 = 0x01000000, Z0 = 0x00300000;

struct request_seen {
    uint32_t owner, x, y, z, l16, l20, l24, l28, l32, l36, w42, w46, w50, b52, b54, b55;
};
struct line_seen {
    uint32_t x0, y0, z0, x1, y1, z1, colour, jag;
};

// The fighter at X0, Y0, Z0 with scales 0x100, word +174 = 40, gauge 100, on frame `frame`, tick `timer`.
struct rig {
    guest_fixture f{&tvs_module};
    std::vector<request_seen> particles, hands;
    std::vector<line_seen> lines;
    explicit rig(uint8_t frame, int16_t timer, uint32_t object = OBJ) {
        tvs_stub_arith(f);
        f.random_script({0, 0, 0});
        f.stub(k0::F_060082B4);
        f.stub(PARTICLE, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            particles.push_back(seen());
        });
        f.stub(HAND, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            hands.push_back(seen());
        });
        f.stub(LINES, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], LINE);
            lines.push_back({f.get32(LINE), f.get32(LINE + 4), f.get32(LINE + 8), f.get32(LINE + 12),
                             f.get32(LINE + 16), f.get32(LINE + 20), f.get16(LINE + 24), f.get16(LINE + 26)});
        });
        for (uint32_t a : {PAY, COPY, TIRED, STAND}) f.stub(a);
        for (uint32_t a : SETUP) f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, object);
        f.fill(A, A + 0x200, 0);
        f.fill(OBJ, OBJ + 0x140, 0);
        f.put32(A + 124, X0);
        f.put32(A + 128, Y0);
        f.put32(A + 132, Z0);
        for (uint32_t o : {164u, 166u, 168u}) f.put16(A + o, 0x100);
        f.put16(A + 174, 40);
        f.put16(A + 246, 100);
        f.put8(A + 87, frame);
        f.put16(A + 84, (uint16_t)timer);
        f.c.r[4] = A;
    }
    request_seen seen() const {
        return {f.get32(REQ),      f.get32(REQ + 4),  f.get32(REQ + 8),  f.get32(REQ + 12),
                f.get32(REQ + 16), f.get32(REQ + 20), f.get32(REQ + 24), f.get32(REQ + 28),
                f.get32(REQ + 32), f.get32(REQ + 36), f.get16(REQ + 42), f.get16(REQ + 46),
                f.get16(REQ + 50), f.get8(REQ + 52),  f.get8(REQ + 54),  f.get8(REQ + 55)};
    }
    std::vector<call_rec> to(uint32_t a) const {
        std::vector<call_rec> v;
        for (const call_rec &c : f.calls)
            if (c.addr == a) v.push_back(c);
        return v;
    }
    int count(uint32_t a) const { return (int)to(a).size(); }
    uint32_t pr_of(uint32_t a, size_t n = 0) const {
        const auto v = to(a);
        return n < v.size() ? v[n].pr : 0;
    }
};

// dir x scale x k for facing `facing` (dir = 2 x facing - 1).
uint32_t ahead(uint8_t facing, uint32_t scale, uint32_t k) {
    return (2u * facing - 1u) * scale * k;
}

// Frame 0 of both modes: sound 46 at tick 0, a particle at even ticks, one point paid and the charge
// step added on every tick; a press of 0x1005 releases from tick 2 on, a negative gauge at once (after
// its particle, payment and charge step), and a release shows no hand effect.
TEST(TvsKindBea50Charged, ChargeAndRelease) {
    struct row {
        const char *name;
        int16_t timer;
        uint16_t pressed;
        int16_t gauge;
        uint8_t attribute;
        bool released, particle;
    };
    const row rows[] = {
        {"tick 0: press held back", 0, 0x0001, 100, 0, false, true},
        {"tick 1: press held back, no particle", 1, 0x0004, 100, 0, false, false},
        {"tick 2: 0x1000 releases", 2, 0x1000, 100, 0, true, true},
        {"tick 3: another button does not", 3, 0x0002, 100, 0, false, false},
        {"negative gauge at tick 0 releases", 0, 0, -1, 0, true, true},
        {"attribute 2: 1.0 a tick", 4, 0, 100, 2, false, true},
    };
    for (uint32_t entry : {BEAM, THROW})
        for (const row &r : rows) {
            SCOPED_TRACE(gt_hex(entry) + " " + r.name);
            rig g(0, r.timer);
            g.f.put16(A + 420, r.pressed);
            g.f.put16(A + 246, (uint16_t)r.gauge);
            g.f.put8(A + 268, r.attribute);
            g.f.put32(A + 156, 0x800000);
            g.f.run(entry);
            EXPECT_EQ(gt_hex(g.f.get32(A + 156)), gt_hex(0x800000u + (r.attribute + 1u) * 0x80000u / 24u));
            const auto pay = g.to(PAY);
            ASSERT_EQ(pay.size(), 1u);
            EXPECT_EQ(pay[0].r[4], A);
            EXPECT_EQ(pay[0].r[5], 1u);
            EXPECT_EQ(g.f.get8(A + 87), r.released ? 1u : 0u);
            EXPECT_EQ(g.f.get16(A + 84), r.released ? 0xFFFFu : (uint16_t)r.timer);
            EXPECT_EQ(g.f.draws(), r.particle ? 3 : 0);
            EXPECT_EQ(g.particles.size(), r.particle ? 1u : 0u);
            EXPECT_EQ(g.count(k0::F_060082B4), r.timer == 0 ? 1 : 0);
            EXPECT_EQ(g.hands.size(), r.released ? 0u : 1u);
            const bool beam = entry == BEAM;
            EXPECT_EQ(gt_hex(g.pr_of(k0::F_0601B6A0)), gt_hex(beam ? 0x060BF33Eu : 0x060BF9FCu));
            EXPECT_EQ(gt_hex(g.pr_of(PAY)), gt_hex(beam ? 0x060BF4D0u : 0x060BFBAAu));
            if (r.timer == 0) {
                EXPECT_EQ(g.to(k0::F_060082B4)[0].r[4], 46u);
            }
        }
}

// The particle: the hand point (scale S) plus X, Y, Z offsets of (random % 0xC00000) - 96.0 in that
// order, drawn toward the hand point; every field of TVS.BIN's request before the spawner.
TEST(TvsKindBea50Charged, Particle) {
    for (uint32_t entry : {BEAM, THROW})
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(gt_hex(entry) + " facing " + std::to_string(facing));
            const bool beam = entry == BEAM;
            rig g(0, 2);
            g.f.random_script({0, 0xBFFFFF, 0x80000000u});
            g.f.put8(A + 187, facing);
            g.f.put16(A + 164, 0x200);
            g.f.put16(A + 166, 0x80);
            g.f.fill(REQ, REQ + 56, 0x77);
            g.f.run(entry);
            ASSERT_EQ(g.particles.size(), 1u);
            const request_seen &p = g.particles[0];
            const uint32_t hx = beam ? X0 + ahead(facing, 0x80, 0x800) : X0 - ahead(facing, 0x80, 0x4400);
            const uint32_t hy = Y0 - 0x200u * (beam ? 0x2C00u : 0x4200u);
            EXPECT_EQ(gt_hex(p.x), gt_hex(hx - 0x600000u));
            EXPECT_EQ(gt_hex(p.y), gt_hex(hy + 0xBFFFFFu - 0x600000u));
            EXPECT_EQ(gt_hex(p.z), gt_hex(Z0 + 0x80000000u % 0xC00000u - 0x600000u));
            EXPECT_EQ(p.l16 | p.l20 | p.l24, 0u);
            EXPECT_EQ(gt_hex(p.l28), gt_hex(hx));
            EXPECT_EQ(gt_hex(p.l32), gt_hex(hy));
            EXPECT_EQ(p.l36, Z0);
            EXPECT_EQ(p.w42, 64u);
            EXPECT_EQ(p.b52, 17u);
            EXPECT_EQ(p.b54, 19u);
            EXPECT_EQ(p.w50, 0x1840u);
            EXPECT_EQ(p.b55, facing);
            EXPECT_EQ(p.w46, 40u);
            EXPECT_EQ(p.owner, A);
            EXPECT_EQ(gt_hex(g.pr_of(PARTICLE)), gt_hex(beam ? 0x060BF4C8u : 0x060BFBA2u));
            EXPECT_EQ(gt_hex(g.pr_of(k0::F_06012336)), gt_hex(beam ? 0x060BF402u : 0x060BFAC6u));
        }
}

// The hand effect by frame (W and H, word +46), its size Q x S / 256 toward zero, the owner left as the
// request's last user left it; none past frame 2 (mode 32) or 4 (mode 33).
TEST(TvsKindBea50Charged, HandEffect) {
    struct row {
        uint32_t entry;
        uint8_t frame;
        uint32_t kx, ky;  // +4 = X - dir x W x kx, +8 = Y - H x ky
        uint32_t w46;
    };
    const row rows[] = {
        {BEAM, 0, 0xFFFFF800u, 0x2C00, 40},  {BEAM, 1, 0xC00, 0x3800, 40},
        {BEAM, 2, 0x3C00, 0x3E00, 39},       {THROW, 0, 0x4400, 0x4200, 40},
        {THROW, 1, 0xC00, 0x2200, 40},       {THROW, 2, 0xFFFFDE00u, 0x2200, 40},
        {THROW, 3, 0xFFFFD800u, 0x3000, 40}, {THROW, 4, 0xFFFFE600u, 0x4A00, 40},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry) + " frame " + std::to_string(r.frame));
        rig g(r.frame, 3);
        g.f.put8(A + 187, 1);
        g.f.put16(A + 164, 0x180);
        g.f.put16(A + 166, 0x90);
        g.f.put16(A + 168, 0x70);
        g.f.put16(A + 180, 100);
        g.f.fill(REQ, REQ + 56, 0x77);
        g.f.put32(REQ, 0x5A5A5A5A);
        g.f.put32(A + 156, 0xFFF00000u);  // -16.0: -16 x 0x180 / 256 = -24
        g.f.run(r.entry);
        ASSERT_EQ(g.hands.size(), 1u);
        const request_seen &h = g.hands[0];
        EXPECT_EQ(gt_hex(h.x), gt_hex(X0 - ahead(1, 0x90, r.kx)));
        EXPECT_EQ(gt_hex(h.y), gt_hex(Y0 - 0x70u * r.ky));
        EXPECT_EQ(h.z, Z0);
        EXPECT_EQ(h.w42, (uint16_t)-24);
        EXPECT_EQ(h.b52, 11u);
        EXPECT_EQ(h.b54, 0u);
        EXPECT_EQ(h.w50, 0x1840u);
        EXPECT_EQ(h.b55, 1u);
        EXPECT_EQ(h.w46, r.w46);
        EXPECT_EQ(h.owner, 0x5A5A5A5Au);
        EXPECT_EQ(h.l16, 0x77777777u);
        EXPECT_EQ(gt_hex(g.pr_of(HAND)), gt_hex(r.entry == BEAM ? 0x060BF66Eu : 0x060BFE00u));
    }
    for (auto [entry, frame] : {std::pair{BEAM, 3}, {THROW, 5}}) {
        SCOPED_TRACE(gt_hex(entry) + " past the frames");
        rig g((uint8_t)frame, 1);
        g.f.run(entry);
        EXPECT_EQ(g.count(HAND), 0);
        EXPECT_EQ(g.count(k0::F_06009478), 0);
    }
}

// The first tick of mode 32's frame 2 at a charge of 128.0 (S = W = H = 0x100): three jagged lines from
// the hand 32.0 long toward dir, beam timer 32 (31 after its count), shrink step 16.0, the beam object
// under 0607F510 with its fields, held at the hand, 16.0 long, its tip a camera point on the other side.
TEST(TvsKindBea50Charged, BeamStart) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        rig g(2, 0);
        g.f.put8(A + 187, facing);
        g.f.put8(A + 259, 5);
        g.f.put8(A + 261, 6);
        g.f.put32(A + 156, 0x800000);
        g.f.put32(CAM + 408, 0x00800000);
        g.f.put32(CAM + 412, 0x04000000);
        g.f.put8(CAM, 2);
        g.f.run(BEAM);
        const uint32_t hx = X0 - ahead(facing, 0x100, 0x3C00), hy = Y0 - 0x100u * 0x3E00u;
        ASSERT_EQ(g.lines.size(), 3u);
        for (uint32_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const line_seen &l = g.lines[i];
            EXPECT_EQ(gt_hex(l.x0), gt_hex(hx));
            EXPECT_EQ(gt_hex(l.y0), gt_hex(hy));
            EXPECT_EQ(l.z0, Z0);
            EXPECT_EQ(gt_hex(l.x1), gt_hex(facing ? hx + 0x200000u : hx - 0x200000u));
            EXPECT_EQ(l.y1, hy);
            EXPECT_EQ(l.z1, Z0);
            EXPECT_EQ(l.colour, 0x1842u + 2u * i);
            EXPECT_EQ(l.jag, 6u);
            EXPECT_EQ(gt_hex(g.pr_of(LINES, i)), gt_hex(0x060BF70Cu + 8u * i));
        }
        EXPECT_EQ(g.f.get16(A + 180), 31u);
        EXPECT_EQ(gt_hex(g.f.get32(A + 152)), gt_hex(0x100000));
        const auto alloc = g.to(k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(0x0607F510));
        EXPECT_EQ(g.to(k0::F_060094F4)[0].r[4], 320u);
        EXPECT_EQ(g.f.get32(A + 12), OBJ);
        const uint32_t at[] = {0, 76, 100, 120, 196};
        for (uint32_t i = 0; i < 5; ++i) {
            ASSERT_EQ(g.count(SETUP[i]), 1) << i;
            EXPECT_EQ(g.to(SETUP[i])[0].r[4], OBJ + at[i]) << i;
            EXPECT_EQ(gt_hex(g.pr_of(SETUP[i])), gt_hex(0x060BF77Cu + 8u * i)) << i;
        }
        EXPECT_EQ(g.f.get16(OBJ + 160), 0x1840u);
        EXPECT_EQ(g.f.get8(OBJ + 187), facing);
        EXPECT_EQ(g.f.get16(OBJ + 174), 44u);
        EXPECT_EQ(g.f.get16(OBJ + 164), 0x80u);
        EXPECT_EQ(g.f.get16(OBJ + 180), 256u);
        EXPECT_EQ(g.f.get16(OBJ + 176), 255u);
        EXPECT_EQ(g.f.get8(OBJ + 259), 5u);
        EXPECT_EQ(g.f.get8(OBJ + 261), 6u);
        EXPECT_EQ(g.f.get32(OBJ + 8), A);
        const auto copy = g.to(COPY);
        ASSERT_EQ(copy.size(), 1u);
        EXPECT_EQ(copy[0].r[4], A);
        EXPECT_EQ(copy[0].r[5], OBJ);
        EXPECT_EQ(gt_hex(copy[0].pr), gt_hex(0x060BF7FCu));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 124)), gt_hex(hx));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 128)), gt_hex(hy));
        EXPECT_EQ(g.f.get32(OBJ + 132), Z0);
        EXPECT_EQ(g.f.get32(A + 148), 0x100000u);
        EXPECT_EQ(g.f.get8(CAM), 3u);
        EXPECT_EQ(gt_hex(g.f.get32(CAM + 4 + 8)), gt_hex(facing ? X0 - 0x100000u : X0 + 0x100000u));
        EXPECT_EQ(g.f.get32(CAM + 132 + 8), Y0);
        EXPECT_EQ(g.f.get32(CAM + 260 + 8), Z0);
        EXPECT_EQ(gt_hex(g.pr_of(k0::F_06009478)), gt_hex(0x060BF76Eu));
    }
}

// The beam timer from the charge (254 at most) and no free records: +12 = 0, nothing held or
// lengthened and no camera point, but the lines, the countdown and the shrink run.
TEST(TvsKindBea50Charged, BeamTimerAndNoRoom) {
    struct row {
        const char *name;
        uint32_t charge, object;
        int16_t after;  // the timer after its count
        bool ends;
    };
    const row rows[] = {
        {"just below 1016.0", 0x3F80000 - 1, OBJ, 252, false},
        {"1016.0: 254", 0x3F80000, OBJ, 253, false},
        {"far beyond: 254", 0x7FFFFFFF, OBJ, 253, false},
        {"below 1.0 x 4: ends at once", 0x3FFFF, OBJ, -1, true},
        {"no room, timer 7 shrinks", 0x1FFFFF, 0, 6, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(2, 0, r.object);
        g.f.put32(A + 12, 0x12345678);
        g.f.put32(A + 156, r.charge);
        g.f.put32(CAM + 408, 0x00800000);
        g.f.put32(CAM + 412, 0x04000000);
        g.f.run(BEAM);
        EXPECT_EQ((int16_t)g.f.get16(A + 180), r.after);
        EXPECT_EQ(g.f.get8(A + 87), r.ends ? 3u : 2u);
        EXPECT_EQ(g.lines.size(), 3u);
        EXPECT_EQ(g.f.get32(A + 12), r.object);
        if (!r.object) {
            EXPECT_EQ(g.count(SETUP[0]), 0);
            EXPECT_EQ(g.count(COPY), 0);
            EXPECT_EQ(g.f.get32(A + 148), 0u);
            EXPECT_EQ(g.f.get8(CAM), 0u);
            EXPECT_EQ(g.f.get32(A + 156), r.charge - r.charge / 8);
        }
    }
}

// Later ticks of frame 2: the beam told 8 only when the timer is 8, let go (still moved) once its state
// reaches 2; the shrink below 8; the frame moves on when the timer runs out; the camera point only while
// the fighter is strictly between the edges and the kernel byte is 0, kept 16.0 inside them.
TEST(TvsKindBea50Charged, BeamHoldAndCamera) {
    constexpr uint32_t LEFT = 0x00800000, RIGHT = 0x04800000;
    struct row {
        const char *name;
        int16_t timer;
        uint16_t state;
        uint8_t facing, event;
        uint32_t x;
        bool let_go, shrinks, ends;
        uint16_t beam_timer;
        int32_t tip;  // -1: no camera point
    };
    const row rows[] = {
        {"timer 9", 9, 0, 0, 0, X0, false, false, false, 200, (int32_t)(X0 + 0x400000)},
        {"timer 8 tells the beam", 8, 1, 1, 0, X0, false, false, false, 8, (int32_t)(X0 - 0x400000)},
        {"timer 7 shrinks", 7, 0, 0, 0, X0, false, true, false, 200, (int32_t)(X0 + 0x400000)},
        {"timer 0 ends the frame", 0, 0, 0, 0, X0, false, true, true, 200, (int32_t)(X0 + 0x400000)},
        {"state 2 lets go", 20, 2, 0, 0, X0, true, false, false, 200, (int32_t)(X0 + 0x400000)},
        {"kernel byte set", 20, 0, 0, 1, X0, false, false, false, 200, -1},
        {"on the left edge", 20, 0, 1, 0, LEFT, false, false, false, 200, -1},
        {"on the right edge", 20, 0, 0, 0, RIGHT, false, false, false, 200, -1},
        {"tip kept off the right edge", 20, 0, 0, 0, RIGHT - 0x100000, false, false, false, 200,
         (int32_t)(RIGHT - 0x100000)},
        {"tip kept off the left edge", 20, 0, 1, 0, LEFT + 0x100000, false, false, false, 200,
         (int32_t)(LEFT + 0x100000)},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rig g(2, 30, 0);
        g.f.put32(A + 12, OBJ);
        g.f.put16(OBJ + 2, r.state);
        g.f.put16(OBJ + 180, 200);
        g.f.put8(A + 187, r.facing);
        g.f.put32(A + 124, r.x);
        g.f.put16(A + 180, (uint16_t)r.timer);
        g.f.put32(A + 156, 0x900000);
        g.f.put32(A + 152, 0x120000);
        g.f.put32(A + 148, 0x300000);
        g.f.put8(EVENT, r.event);
        g.f.put32(CAM + 408, LEFT);
        g.f.put32(CAM + 412, RIGHT);
        g.f.put8(CAM, 5);
        g.f.run(BEAM);
        EXPECT_EQ(g.f.get32(A + 12), r.let_go ? 0u : OBJ);
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 124)), gt_hex(r.x - ahead(r.facing, 0x100, 0x3C00)));
        EXPECT_EQ(gt_hex(g.f.get32(OBJ + 128)), gt_hex(Y0 - 0x100u * 0x3E00u));
        EXPECT_EQ(g.f.get16(OBJ + 180), r.beam_timer);
        EXPECT_EQ(g.f.get32(A + 148), 0x400000u);
        EXPECT_EQ(g.f.get32(A + 156), r.shrinks ? 0x7E0000u : 0x900000u);
        EXPECT_EQ((int16_t)g.f.get16(A + 180), r.timer - 1);
        EXPECT_EQ(g.f.get8(A + 87), r.ends ? 3u : 2u);
        EXPECT_EQ(g.f.get16(A + 84), r.ends ? 0xFFFFu : 30u);
        EXPECT_EQ(g.count(k0::F_06009478), 0);
        EXPECT_EQ(g.f.get8(CAM), r.tip < 0 ? 5u : 6u);
        if (r.tip >= 0) {
            EXPECT_EQ(gt_hex(g.f.get32(CAM + 4 + 20)), gt_hex((uint32_t)r.tip));
            EXPECT_EQ(g.f.get32(CAM + 132 + 20), Y0);
            EXPECT_EQ(g.f.get32(CAM + 260 + 20), Z0);
        }
    }
}

// Mode 33 on the first tick of frame 5: the projectile under 0607CABA with its fields, then sound 29 by
// a tail call; another tick of frame 5, or no free records, throws nothing and plays nothing.
TEST(TvsKindBea50Charged, Throw) {
    rig g(5, 0);
    g.f.put8(A + 187, 1);
    g.f.put8(A + 259, 5);
    g.f.put8(A + 261, 6);
    g.f.put16(A + 164, 0x180);
    g.f.put16(A + 166, 0x80);
    g.f.put16(A + 168, 0xC0);
    g.f.put32(A + 156, 0x400000);
    g.f.fill(OBJ, OBJ + 0x140, 0xEE);
    g.f.run(THROW);
    const auto alloc = g.to(k0::F_06009478);
    ASSERT_EQ(alloc.size(), 1u);
    EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(0x0607CABA));
    EXPECT_EQ(alloc[0].r[4], 176u);
    EXPECT_EQ(alloc[0].r[5], 528u);
    for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(g.pr_of(SETUP[i])), gt_hex(0x060BFE3Eu + 8u * i)) << i;
    EXPECT_EQ(g.f.get8(OBJ + 186), 1u);
    EXPECT_EQ(g.f.get8(OBJ + 86), 11u);
    EXPECT_EQ(g.f.get8(OBJ + 263), 8u);
    EXPECT_EQ(g.f.get16(OBJ + 160), 0x1840u);
    EXPECT_EQ(gt_hex(g.f.get32(OBJ + 124)), gt_hex(X0 - ahead(1, 0x80, 0x3000)));
    EXPECT_EQ(gt_hex(g.f.get32(OBJ + 128)), gt_hex(Y0 - 0xC0u * 0x5000u));
    EXPECT_EQ(g.f.get32(OBJ + 132), Z0);
    EXPECT_EQ(g.f.get32(OBJ + 136), 0x40000u);
    EXPECT_EQ(g.f.get32(OBJ + 140), 0xFFFC0000u);
    EXPECT_EQ(g.f.get32(OBJ + 144), 0u);
    EXPECT_EQ(g.f.get32(OBJ + 148), 0u);
    EXPECT_EQ(g.f.get32(OBJ + 152), 0x2000u);
    EXPECT_EQ(g.f.get32(OBJ + 156), 0u);
    EXPECT_EQ(g.f.get8(OBJ + 187), 1u);
    EXPECT_EQ(g.f.get16(OBJ + 174), 41u);
    EXPECT_EQ(g.f.get16(OBJ + 164), 64u * 0x180u / 256u);
    EXPECT_EQ(g.f.get16(OBJ + 182), 0x3FFFu);
    EXPECT_EQ(g.f.get8(OBJ + 259), 5u);
    EXPECT_EQ(g.f.get8(OBJ + 261), 6u);
    EXPECT_EQ(g.f.get32(OBJ + 8), A);
    const auto copy = g.to(COPY);
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy[0].r[5], OBJ);
    EXPECT_EQ(gt_hex(copy[0].pr), gt_hex(0x060BFF76u));
    const call_rec &last = g.f.calls.back();
    EXPECT_EQ(last.addr, k0::F_060082B4);
    EXPECT_EQ(last.r[4], 29u);
    EXPECT_EQ(last.pr, SH2_SENTINEL_PR);
    EXPECT_EQ(last.r[15], GT_STACK_TOP);
    for (auto [timer, object] : {std::pair<int16_t, uint32_t>{1, OBJ}, {0, 0}}) {
        SCOPED_TRACE(std::string(object ? "tick 1" : "no room"));
        rig n(5, timer, object);
        n.f.run(THROW);
        EXPECT_EQ(n.count(SETUP[0]), 0);
        EXPECT_EQ(n.count(k0::F_060082B4), 0);
        EXPECT_EQ(n.count(k0::F_06009478), object ? 0 : 1);
    }
}

// The animation's end, in both modes and on any frame: a negative gauge leads to the exhausted state,
// otherwise to standing, by a tail call after the charge step's division.
TEST(TvsKindBea50Charged, EndOfTheMove) {
    for (uint32_t entry : {BEAM, THROW})
        for (int16_t gauge : {-1, 0, 5}) {
            SCOPED_TRACE(gt_hex(entry) + " gauge " + std::to_string(gauge));
            rig g(2, 0);
            g.f.put8(A + 88, 1);
            g.f.put16(A + 246, (uint16_t)gauge);
            g.f.run(entry);
            ASSERT_EQ(g.f.calls.size(), 2u);
            EXPECT_EQ(g.f.calls[0].addr, k0::F_0601B6A0);
            const call_rec &t = g.f.calls[1];
            EXPECT_EQ(gt_hex(t.addr), gt_hex(gauge < 0 ? TIRED : STAND));
            EXPECT_EQ(t.r[4], A);
            EXPECT_EQ(t.pr, SH2_SENTINEL_PR);
            EXPECT_EQ(t.r[15], GT_STACK_TOP);
        }
}

}  // namespace
