// The fighter kind of 060BADC4 at TVS.BIN's addresses: motion mode 28 (the release rule, the charging
// tick's two effects and four lines), modes 29 and 30 (the still effect and the spray, the object at the
// charged distance), mode 16 (the two bursts, the end), and the shots of modes 31, 32 and 33. Callees are
// recorders at their TVS.BIN addresses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, O = GT_SCRATCH + 0x800, P = GT_SCRATCH + 0x600, REQ = 0x060E2324,
                   LINE = 0x060E235C;
constexpr uint32_t M16 = 0x060BB3EC, M28 = 0x060BB67A, M29 = 0x060BB90E, M30 = 0x060BBBE4, M31 = 0x060BBF04,
                   M32 = 0x060BC08A, M33 = 0x060BC2D4;
constexpr uint32_t START_29 = 0x060BAF28, START_30 = 0x060BAF4A, EFFECT1 = 0x0607959A, EFFECT = 0x060794CC,
                   JAGGED = 0x06070E92, STAND = 0x0606BED0, STAND_LOW = 0x0606BF06, DAZED = 0x0606D9F8,
                   ATTRS = 0x06070904;
constexpr uint32_t CLEARS[5] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};
constexpr uint32_t X = 0x00100000, Y = 0x00400000, Z = 0x00700000, W = 0x300000, H = 0x400000;

struct request {
    uint32_t x, y, z, v[6];
    uint32_t w42, w46, w50, b52, b54, b55;
};
request read_request(const guest_fixture &f) {
    request q{f.get32(REQ + 4),  f.get32(REQ + 8),  f.get32(REQ + 12), {},
              f.get16(REQ + 42), f.get16(REQ + 46), f.get16(REQ + 50), f.get8(REQ + 52),
              f.get8(REQ + 54),  f.get8(REQ + 55)};
    for (int i = 0; i < 6; ++i) q.v[i] = f.get32(REQ + 16 + 4 * i);
    return q;
}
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

void fighter(guest_fixture &f, uint8_t frame, uint16_t timer, uint8_t facing = 1) {
    tvs_stub_arith(f);
    f.put32(F + 124, X);
    f.put32(F + 128, Y);
    f.put32(F + 132, Z);
    f.put16(F + 164, 0x100);
    f.put16(F + 166, 0xC0);
    f.put16(F + 168, 0x80);
    f.put16(F + 174, 40);
    f.put8(F + 187, facing);
    f.put8(F + 259, 3);
    f.put8(F + 261, 4);
    f.put32(F + 208, P);
    f.put32(P + 24, W);
    f.put32(P + 28, H);
    f.put8(F + 87, frame);
    f.put16(F + 84, timer);
    f.c.r[4] = F;
}
// The allocator hands out O (or nothing) and the clears are recorders.
void allocator(guest_fixture &f, bool room) {
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, room ? O : 0);
    for (uint32_t a : CLEARS) f.stub(a);
    f.stub(ATTRS);
    f.stub(k0::F_060082B4);
    f.fill(O, O + 320, 0xEE);
}

// Mode 28's release: the end flag or 0x04 let go turns the charge into +148 = +156 + 64 and starts mode
// 29 or 30 by the variant +152; another variant keeps charging.
TEST(TvsKindBadc4Modes, ChargeRelease) {
    struct row {
        const char *name;
        uint8_t end;
        uint16_t held;
        uint32_t variant, charge;
        uint32_t to;  // 0: charges on
    } rows[] = {
        {"held", 0, 0x0004, 0, 10, 0},
        {"let go at once, variant 0", 0, 0x0000, 0, 0, START_29},
        {"animation end, variant 1", 1, 0x0004, 1, 200, START_30},
        {"variant 2 keeps charging", 0, 0x0000, 2, 10, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        fighter(f, 0, 3);
        for (uint32_t a : {START_29, START_30, EFFECT1, JAGGED, k0::F_06009764, k0::F_06009772}) f.stub(a);
        f.stub(k0::F_06012336);
        f.put8(F + 88, r.end);
        f.put16(F + 418, r.held);
        f.put32(F + 152, r.variant);
        f.put32(F + 156, r.charge);
        f.put32(F + 148, 0x55);
        f.run(M28);
        const bool held = !r.end && (r.held & 4);
        EXPECT_EQ(f.get32(F + 148), held ? 0x55u : r.charge + 64);
        if (r.to) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(f.calls[0].addr, r.to);
            EXPECT_EQ(f.calls[0].r[4], F);
            EXPECT_EQ(f.get32(F + 156), r.charge);
        } else {
            EXPECT_EQ(count(f, EFFECT1), 2);
            EXPECT_EQ(f.get32(F + 156), r.charge + 2);
        }
    }
}

// A charging tick on frame 0: the first effect sized by the charge at the point 38.0 ahead and 40.0 up,
// the second on a circle of that size at the drawn angle, two lines through the point in two colours each;
// on frame 1 nothing and no charge.
TEST(TvsKindBadc4Modes, ChargingTick) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&tvs_module);
        fighter(f, 0, 7, facing);
        f.put16(F + 418, 0x0004);
        f.put32(F + 156, 10);
        f.put16(F + 164, 0x180);
        f.fill(REQ, REQ + 56, 0xEE);  // the speeds and +0/+40/+48 stay as the last requester left them
        f.random_script({0x1405});
        f.stub(k0::F_06009764, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0x005u);
            c.r[0] = 0x2000;
        });
        f.stub_ret(k0::F_06009772, 0xFFFFF000);
        std::vector<request> seen;
        f.stub(EFFECT1, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            seen.push_back(read_request(f));
        });
        std::vector<std::vector<uint32_t>> lines;
        f.stub(JAGGED, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], LINE);
            std::vector<uint32_t> l;
            for (uint32_t o = 0; o < 24; o += 4) l.push_back(f.get32(LINE + o));
            l.push_back(f.get16(LINE + 24));
            l.push_back(f.get16(LINE + 26));
            lines.push_back(l);
        });
        f.run(M28);
        const uint32_t sgn = 2u * facing - 1u, px = X - sgn * 0x180u * 0x2600u, py = Y - 0x180u * 0x2800u;
        const uint32_t size = 10 * 0x180 / 256;  // 15
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(gt_hex(seen[0].x), gt_hex(px));
        EXPECT_EQ(gt_hex(seen[0].y), gt_hex(py));
        EXPECT_EQ(seen[0].z, Z);
        EXPECT_EQ(seen[0].w42, size);
        EXPECT_EQ(seen[0].b52, 11u);
        EXPECT_EQ(seen[0].w50, 0x18A0u);
        EXPECT_EQ(seen[0].w46, 39u);
        EXPECT_EQ(seen[0].b55, facing);
        for (uint32_t v : seen[1].v) EXPECT_EQ(v, 0xEEEEEEEEu);
        for (uint32_t o : {0u, 40u, 48u}) EXPECT_EQ(f.get16(REQ + o), 0xEEEEu);
        EXPECT_EQ(gt_hex(seen[1].x), gt_hex(px + size * 16u * 256u));
        EXPECT_EQ(gt_hex(seen[1].y), gt_hex(py - size * (0u - 8u) * 256u));
        EXPECT_EQ(seen[1].b52, 9u);
        EXPECT_EQ(seen[1].w46, 40u);
        const uint32_t h = size << 12;
        const std::vector<std::vector<uint32_t>> want = {{px + h, py, Z, px - h, py, Z, 0x18A2, 4},
                                                         {px + h, py, Z, px - h, py, Z, 0x18A4, 4},
                                                         {px, py - h, Z, px, py + h, Z, 0x18A2, 4},
                                                         {px, py - h, Z, px, py + h, Z, 0x18A4, 4}};
        EXPECT_EQ(lines, want);
        EXPECT_EQ(f.get32(F + 156), 12u);
        EXPECT_EQ(count(f, k0::F_0601B6A0), 4);  // the size twice, the sine and the cosine / 512
    }
    guest_fixture f(&tvs_module);
    fighter(f, 1, 0);
    f.put16(F + 418, 0x0004);
    f.put32(F + 156, 10);
    f.run(M28);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.get32(F + 156), 10u);
}

// Modes 29 and 30 on frame 1's first tick: the still effect 62.0 ahead and 70.0 up, six sprays with
// random speeds and gravity, sound 40; no object on that tick.
TEST(TvsKindBadc4Modes, ReleaseEffects) {
    for (uint32_t mode : {M29, M30}) {
        SCOPED_TRACE(gt_hex(mode));
        guest_fixture f(&tvs_module);
        fighter(f, 1, 0, 0);
        allocator(f, true);
        f.random_script({400, 0x1FF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        std::vector<request> seen;
        f.stub(EFFECT, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], REQ);
            seen.push_back(read_request(f));
        });
        f.run(mode);
        const uint32_t colour = mode == M29 ? 0x1850 : 0x1840;
        ASSERT_EQ(seen.size(), 7u);
        EXPECT_EQ(gt_hex(seen[0].x), gt_hex(X + 0x100u * 0x3E00u));
        EXPECT_EQ(gt_hex(seen[0].y), gt_hex(Y - 0x100u * 0x4600u));
        for (uint32_t v : seen[0].v) EXPECT_EQ(v, 0u);
        EXPECT_EQ(seen[0].w42, 0x100u);
        EXPECT_EQ(seen[0].b52, 17u);
        EXPECT_EQ(seen[0].b54, 0u);
        EXPECT_EQ(seen[0].w50, colour);
        EXPECT_EQ(seen[0].w46, 39u);
        EXPECT_EQ(gt_hex(seen[1].v[0]), gt_hex((16u - 192u) * 0x100u));
        EXPECT_EQ(gt_hex(seen[1].v[1]), gt_hex(0u - 0xFFu * 0x100u));
        EXPECT_EQ(seen[1].v[4], 0x1000u);
        EXPECT_EQ(seen[1].x, seen[0].x);
        EXPECT_EQ(seen[1].b52, 22u);
        EXPECT_EQ(seen[1].b54, 1u);
        EXPECT_EQ(seen[1].w46, 41u);
        EXPECT_EQ(gt_hex(seen[2].v[0]), gt_hex(0u - 192u * 0x100u));
        ASSERT_EQ(count(f, k0::F_060082B4), 1);
        EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 40u);
        EXPECT_EQ(count(f, k0::F_06009478), 0);
    }
}

// Modes 29 and 30 on frame 1's seventeenth tick: the object at height 0 at the charged distance ahead
// (standing, or at 4.0), then sound 32 by a jump; no room: nothing.
TEST(TvsKindBadc4Modes, ReleaseObject) {
    struct row {
        uint32_t mode;
        uint8_t facing;
        bool room;
        uint32_t handler, colour, life;
    } rows[] = {
        {M29, 0, true, 0x0607E7D6, 0x1850, 64},
        {M29, 1, true, 0x0607E7D6, 0x1850, 64},
        {M30, 0, true, 0x0607F0BE, 0x1840, 32},
        {M30, 1, false, 0x0607F0BE, 0x1840, 32},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.mode) + " facing " + std::to_string(r.facing) + (r.room ? "" : " no room"));
        guest_fixture f(&tvs_module);
        fighter(f, 1, 16, r.facing);
        f.put32(F + 128, 0x00123456);
        allocator(f, r.room);
        f.put32(F + 148, 64);
        f.run(r.mode);
        EXPECT_EQ(first(f, k0::F_06009478)->r[7], r.handler);
        if (!r.room) {
            EXPECT_EQ(count(f, k0::F_060082B4), 0);
            continue;
        }
        const uint32_t sgn = 2u * r.facing - 1u;
        EXPECT_EQ(f.get16(O + 160), r.colour);
        EXPECT_EQ(gt_hex(f.get32(O + 124)), gt_hex(X - ((64u * sgn * 0xC0u) << 8)));
        EXPECT_EQ(f.get32(O + 128), 0u);
        EXPECT_EQ(f.get32(O + 132), Z);
        EXPECT_EQ(f.get32(O + 136), r.mode == M30 ? 0x40000u : 0xEEEEEEEEu);
        EXPECT_EQ(f.get32(O + 156), r.mode == M30 ? 0u : 0xEEEEEEEEu);
        EXPECT_EQ(f.get8(O + 187), r.facing);
        EXPECT_EQ(f.get16(O + 174), 41u);
        EXPECT_EQ(f.get16(O + 164), 0x100u);
        EXPECT_EQ(f.get16(O + 180), r.life);
        EXPECT_EQ(f.get16(O + 176), 0u);
        EXPECT_EQ(f.get8(O + 259), 3u);
        EXPECT_EQ(f.get8(O + 261), 4u);
        EXPECT_EQ(f.get32(O + 8), F);
        EXPECT_EQ(first(f, ATTRS)->r[5], O);
        EXPECT_EQ(f.calls.back().addr, k0::F_060082B4);
        EXPECT_EQ(f.calls.back().r[4], 32u);
    }
    guest_fixture f(&tvs_module);
    fighter(f, 1, 16);
    f.put8(F + 88, 1);
    f.stub(STAND);
    f.run(M29);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, STAND);
}

// Mode 16: the wide burst on frame 0's first tick and the raised one on frame 1's ninth, six effects of
// three draws each and sound 51; at the end standing, or the stagger of 0606D9F8 while +250 is negative.
TEST(TvsKindBadc4Modes, LandingBursts) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        bool wide;
    } rows[] = {{"frame 0", 0, 0, true}, {"frame 1, tick 8", 1, 8, false}};
    const uint32_t r0 = 0x00723457;  // above W: the remainders count
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        fighter(f, r.frame, r.timer);
        f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = r0; });
        f.stub(k0::F_060082B4);
        std::vector<request> seen;
        f.stub(EFFECT, [&](sh2_ctx &) { seen.push_back(read_request(f)); });
        f.run(M16);
        ASSERT_EQ(seen.size(), 6u);
        EXPECT_EQ(count(f, k0::F_06012336), 18);
        const uint32_t a = r.wide ? (r0 % W) * 2 : ((r0 % W) / 3) * 4;
        const uint32_t b = r.wide ? r0 % (H / 4) : r0 % H;
        EXPECT_EQ(gt_hex(seen[5].x), gt_hex(X + a - (r.wide ? W : W / 2)));
        EXPECT_EQ(gt_hex(seen[5].y), gt_hex(Y - b - (r.wide ? 0 : 0x200000)));
        EXPECT_EQ(seen[5].z, Z);
        EXPECT_EQ(seen[5].v[1], 0xFFFF0000u);
        EXPECT_EQ(seen[5].w42, 0x180u);
        EXPECT_EQ(seen[5].b52, 67u);
        EXPECT_EQ(seen[5].w50, 0x1880u);
        EXPECT_EQ(seen[5].w46, 40u);
        EXPECT_EQ(count(f, k0::F_060082B4), 1);
        EXPECT_EQ(f.calls.back().r[4], 51u);
    }
    for (int16_t stun : {-1, 0}) {
        SCOPED_TRACE(stun);
        guest_fixture f(&tvs_module);
        fighter(f, 1, 8);
        f.put8(F + 88, 1);
        f.put16(F + 250, (uint16_t)stun);
        f.stub(STAND);
        f.stub(DAZED);
        f.run(M16);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, stun < 0 ? DAZED : STAND);
    }
}

// Mode 31 on frame 2's first tick: the shot 32.0 ahead at three quarters of the scale, fast or slow by the
// variant; mode 33's placed shot by its variant, not scaled, then sound 31; both end by their standing.
TEST(TvsKindBadc4Modes, Shots) {
    for (uint32_t variant : {0u, 1u}) {
        SCOPED_TRACE("mode 31 variant " + std::to_string(variant));
        guest_fixture f(&tvs_module);
        fighter(f, 2, 0);
        allocator(f, true);
        f.put32(F + 148, variant);
        f.run(M31);
        EXPECT_EQ(first(f, k0::F_06009478)->r[7], 0x0607CF12u);
        EXPECT_EQ(f.get8(O + 186), 0u);
        EXPECT_EQ(f.get8(O + 86), 66u);
        EXPECT_EQ(f.get8(O + 263), 6u);
        EXPECT_EQ(f.get16(O + 160), 0x1840u);
        EXPECT_EQ(gt_hex(f.get32(O + 124)), gt_hex(X - (0x100u << 13)));
        EXPECT_EQ(f.get32(O + 136), variant ? 0x60000u : 0x20000u);
        EXPECT_EQ(f.get8(O + 92), variant ? 3u : 6u);
        EXPECT_EQ(f.get16(O + 182), variant ? 8u : 32u);
        EXPECT_EQ(f.get16(O + 164), 0xC0u);
        EXPECT_EQ(f.get32(O + 8), 0xEEEEEEEEu);
        EXPECT_EQ(count(f, k0::F_060082B4), 0);
    }
    struct row {
        uint32_t variant;
        uint8_t facing;
        uint32_t x;
    } rows[] = {{0, 0, X + 0x400000}, {1, 1, X - 0xA00000}, {2, 0, X + 0x1400000}, {3, 1, 0xEEEEEEEE}};
    for (const auto &r : rows) {
        SCOPED_TRACE("mode 33 variant " + std::to_string(r.variant));
        guest_fixture f(&tvs_module);
        fighter(f, 2, 0, r.facing);
        f.put16(F + 164, 0x180);
        allocator(f, true);
        f.put32(F + 148, r.variant);
        f.run(M33);
        EXPECT_EQ(first(f, k0::F_06009478)->r[7], 0x0607D9F4u);
        EXPECT_EQ(f.get8(O + 86), 70u);
        EXPECT_EQ(f.get8(O + 263), 20u);
        EXPECT_EQ(f.get16(O + 160), 0x50u);
        EXPECT_EQ(f.get8(O + 92), 2u);
        EXPECT_EQ(gt_hex(f.get32(O + 124)), gt_hex(r.x));
        EXPECT_EQ(f.get32(O + 136), 0u);
        EXPECT_EQ(f.calls.back().addr, k0::F_060082B4);
        EXPECT_EQ(f.calls.back().r[4], 31u);
    }
    for (uint32_t mode : {M31, M33}) {
        guest_fixture f(&tvs_module);
        fighter(f, 2, 0);
        f.put8(F + 88, 1);
        f.stub(STAND);
        f.stub(STAND_LOW);
        f.run(mode);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, mode == M31 ? STAND_LOW : STAND);
    }
}

// Mode 32: a shot on ticks 0, 4, ... 28 of frame 4 (the signed remainder, so -4 too), at a random height,
// with sound 29 and an effect at the shot by a jump.
TEST(TvsKindBadc4Modes, Volley) {
    struct row {
        uint8_t frame;
        int16_t timer;
        bool shot;
    } rows[] = {{4, 0, true}, {4, 28, true}, {4, -4, true}, {4, 32, false}, {4, 2, false}, {3, 0, false}};
    for (const auto &r : rows) {
        SCOPED_TRACE("frame " + std::to_string(r.frame) + " timer " + std::to_string(r.timer));
        guest_fixture f(&tvs_module);
        fighter(f, r.frame, (uint16_t)r.timer);
        allocator(f, true);
        f.fill(REQ, REQ + 56, 0xEE);
        f.random_script({50});
        std::vector<request> seen;
        f.stub(EFFECT, [&](sh2_ctx &) { seen.push_back(read_request(f)); });
        f.run(M32);
        EXPECT_EQ(count(f, k0::F_06009478), r.shot ? 1 : 0);
        if (!r.shot) continue;
        EXPECT_EQ(first(f, k0::F_06009478)->r[7], 0x0607CABAu);
        EXPECT_EQ(f.get8(O + 186), 1u);
        EXPECT_EQ(f.get8(O + 86), 7u);
        EXPECT_EQ(f.get8(O + 263), 4u);
        EXPECT_EQ(gt_hex(f.get32(O + 124)), gt_hex(X - (0xC0u << 13)));
        EXPECT_EQ(gt_hex(f.get32(O + 128)), gt_hex(Y - ((0x80u * (2u + 8u)) << 8)));
        EXPECT_EQ(f.get32(O + 136), 0x40000u);
        EXPECT_EQ(f.get16(O + 182), 48u);
        EXPECT_EQ(f.get32(O + 8), F);
        EXPECT_EQ(first(f, k0::F_060082B4)->r[4], 29u);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(f.calls.back().addr, EFFECT);
        EXPECT_EQ(seen[0].x, f.get32(O + 124));
        EXPECT_EQ(seen[0].y, f.get32(O + 128));
        for (uint32_t v : seen[0].v) EXPECT_EQ(v, 0u);
        EXPECT_EQ(seen[0].b52, 16u);
        EXPECT_EQ(seen[0].w50, 0x1840u);
        EXPECT_EQ(seen[0].w46, 41u);
    }
}

}  // namespace
