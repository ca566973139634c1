// Kind B's motion modes 30 and 32 to 42 at TVS.BIN's addresses: the leap, the rising spin and the
// steered fall, the charged strike, the fan and the charged shot, the restoring modes with their inner
// entries, and the summoning modes. The kernel's arithmetic runs as stubs with its own semantics;
// spawners, starters, the set-up sequence and the attribute copy are recorders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, T1 = GT_SCRATCH + 0x400, T2 = GT_SCRATCH + 0x600, T3 = GT_SCRATCH + 0x800;
constexpr uint32_t REQ = 0x060E2324, ARENA_X = 0x060E22D4, OBJECTS = 0x0601DE48;
constexpr uint32_t LEAP = 0x0608FA88, STRIKE = 0x0608FDD2, RISE = 0x06090064, FALL = 0x06090224,
                   FAN = 0x060902F4, HEAL = 0x060905EC, HEAL_SPARK = 0x0609075A, HEAL_POINTS = 0x06090812,
                   EMIT = 0x0609084A, EMIT_ALLOC = 0x0609095C, EMIT_SPEEDS = 0x060909BE, GROUP = 0x06090A84,
                   CHARGE = 0x06090D28, SKY40 = 0x06090EF4, SKY41 = 0x060910CC, SKY42 = 0x060912A0;
constexpr uint32_t STAND = 0x0606BED0, EXHAUSTED = 0x0606D9BC, LANDING = 0x0606C190, RESTART = 0x0606DAC0,
                   STOP = 0x0606DAE2, EFFECT = 0x060794CC, IMPACT = 0x06079AFC, STATS = 0x06070904,
                   SETTING = 0x06071470;
constexpr uint32_t H_SHOCK = 0x060791D6, H_SHOT = 0x0607CABA, H_EMIT = 0x0607D544, H_SKY = 0x06092922;
const uint32_t SETUP[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

int32_t sine(uint32_t a) {
    return (int32_t)((a & 1023) * 7) - 3000;  // distinct per angle, both signs
}
int32_t cosine(uint32_t a) {
    return sine(a + 256);
}

struct fixture {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> tasks;  // what the allocator hands out, in turn (0: the table is full)
    size_t next_task = 0;
    explicit fixture(std::vector<uint32_t> t = {T1, T2, T3}) : tasks(std::move(t)) {
        tvs_stub_arith(f);
        f.fill(A, A + 440, 0);
        for (uint32_t t1 : {T1, T2, T3}) f.fill(t1, t1 + 0x200, 0xEE);
        for (uint32_t a : {STAND, EXHAUSTED, LANDING, RESTART, STOP, EFFECT, IMPACT, STATS, k0::F_060082B4})
            f.stub(a);
        for (uint32_t a : SETUP) f.stub(a);
        // The per-effect setting of kind 11: bits 8-9 of the object's word +256.
        f.stub(SETTING, [this](sh2_ctx &c) {
            const uint32_t s = (f.get16(c.r[5] + 256) >> 8) & 3, v = c.r[6];
            c.r[0] = s == 0 ? (uint32_t)((int16_t)v / 2) : s == 1 ? 0u - v : s == 2 ? v : 0u;
        });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478,
               [this](sh2_ctx &c) { c.r[0] = next_task < tasks.size() ? tasks[next_task++] : 0; });
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine(c.r[4]); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)cosine(c.r[4]); });
        f.put32(A + 124, 0x01000000);
        f.put32(A + 128, 0xFFE00000);
        f.put32(A + 132, 0x00300000);
        f.put16(A + 164, 0x0100);
        f.put16(A + 166, 0x0100);
        f.put16(A + 168, 0x0100);
        f.put16(A + 174, 40);
        f.c.r[4] = A;
    }
    void frame(uint8_t step, int16_t timer) {
        f.put8(A + 87, step);
        f.put16(A + 84, (uint16_t)timer);
    }
    // The recorders called, in order, without the kernel's arithmetic and the set-up sequence.
    std::vector<uint32_t> acts() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr == STAND || k.addr == EXHAUSTED || k.addr == LANDING || k.addr == EFFECT ||
                k.addr == IMPACT || k.addr == STATS || k.addr == k0::F_060082B4 || k.addr == RESTART ||
                k.addr == STOP)
                v.push_back(k.addr);
        return v;
    }
    int count(uint32_t addr) const {
        int n = 0;
        for (auto &k : f.calls) n += k.addr == addr;
        return n;
    }
    std::vector<uint32_t> handlers() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr == k0::F_06009478) v.push_back(k.r[7]);
        return v;
    }
};

std::string hexes(const std::vector<uint32_t> &v) {
    std::string s;
    for (uint32_t a : v) s += gt_hex(a) + " ";
    return s;
}

// The cast modes end first at the animation end flag: exhausted with a negative gauge, else standing
// (the fan throws its volley first; the strike always stands).
TEST(TvsKindBModes30, AnimationEnd) {
    for (uint32_t entry : {FAN, CHARGE, HEAL, EMIT, GROUP, SKY40, SKY41, SKY42, STRIKE})
        for (int16_t gauge : {-1, 0}) {
            SCOPED_TRACE(gt_hex(entry) + " gauge " + std::to_string(gauge));
            fixture x;
            x.frame(entry == FAN ? 3 : 2, 0);
            x.f.put8(A + 88, 1);
            x.f.put16(A + 246, (uint16_t)gauge);
            x.f.run(entry);
            const uint32_t end = entry == STRIKE || gauge == 0 ? STAND : EXHAUSTED;
            EXPECT_EQ(hexes(x.acts()), hexes({end}));
            EXPECT_EQ(x.f.calls.back().r[4], A);
            EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR) << "a tail call";
        }
}

// Mode 30's sparks: two on even ticks of the frames marked 201 to 204, each with sound 40, at the
// jittered offset of its mark (mirrored by the facing); other marks and odd ticks spawn nothing.
TEST(TvsKindBModes30, LeapSparks) {
    struct {
        const char *name;
        uint8_t mark, facing;
        int16_t timer;
        int sparks;
        int32_t dx, dy;  // of mark's offset for the jitter 0 (random 16)
    } rows[] = {
        {"mark 201", 201, 0, 0, 2, -24, 32}, {"mark 204 facing 1", 204, 1, 2, 2, 20, 82},
        {"mark 200", 200, 0, 0, 0, 0, 0},    {"mark 205", 205, 0, 0, 0, 0, 0},
        {"odd tick", 201, 0, 1, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(1, r.timer);
        x.f.put8(A + 91, r.mark);
        x.f.put8(A + 187, r.facing);
        x.f.random_script({16, 16, 16, 16});
        x.f.run(LEAP);
        EXPECT_EQ(x.count(EFFECT), r.sparks);
        EXPECT_EQ(x.count(k0::F_060082B4), r.sparks);
        if (!r.sparks) continue;
        const int32_t dir = 2 * r.facing - 1;
        EXPECT_EQ((int32_t)x.f.get32(REQ + 4), 0x01000000 - ((r.dx * dir * 0x100) << 8));
        EXPECT_EQ((int32_t)x.f.get32(REQ + 8), (int32_t)0xFFE00000 - ((r.dy * 0x100) << 8));
        EXPECT_EQ(x.f.get32(REQ + 20), 0x10000u);
        EXPECT_EQ(x.f.get16(REQ + 46), 41u);
        EXPECT_EQ(x.f.get16(REQ + 50), 0x1890u);
    }
}

// Mode 30's flight after frame 2: braking to 0 but never backwards while rising, gravity 0x3000 when
// falling, and the landing only on a held frame (length 255): the frame advanced, the impact spawned
// as the last act, the end flag left for the next tick.
TEST(TvsKindBModes30, LeapFlightAndLanding) {
    struct {
        const char *name;
        int32_t vx, vy, y, ground;
        uint8_t length, end;
        int32_t vx_after, y_after;
        std::vector<uint32_t> acts;
    } rows[] = {
        {"rising at x speed 0", 0, -0x10000, 0, 0x100000, 0, 0, 0, -0x10000 + 0x4000, {}},
        {"rising, braking", 0x10000, -0x10000, 0, 0x100000, 0, 0, 0xC000, -0x10000 + 0x4000, {}},
        {"below the ground, frame not held", 0, 0x10000, 0xF0000, 0x100000, 4, 0, 0, 0xF0000 + 0x13000, {}},
        {"landing on a held frame", 0, 0x10000, 0xF0000, 0x100000, 255, 1, 0, 0x100000, {IMPACT}},
        {"end flag in the air", 0, 0x10000, 0, 0x100000, 4, 1, 0, 0x13000, {STAND}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(3, 1);
        x.f.put32(A + 136, (uint32_t)r.vx);
        x.f.put32(A + 140, (uint32_t)r.vy);
        x.f.put32(A + 148, 0xFFFFC000u);
        x.f.put32(A + 152, 0x4000);
        x.f.put32(A + 128, (uint32_t)r.y);
        x.f.put32(A + 120, (uint32_t)r.ground);
        x.f.put8(A + 92, r.length);
        x.f.put8(A + 88, r.end);
        x.f.run(LEAP);
        EXPECT_EQ(hexes(x.acts()), hexes(r.acts));
        EXPECT_EQ((int32_t)x.f.get32(A + 136), r.vx_after);
        EXPECT_EQ((int32_t)x.f.get32(A + 128), r.y_after);
        const bool landed = !r.acts.empty() && r.acts[0] == IMPACT;
        EXPECT_EQ(x.f.get8(A + 87), landed ? 4u : 3u);
        EXPECT_EQ(x.f.get8(A + 282), landed ? 1u : 0u);
        if (landed) {
            EXPECT_EQ(x.f.calls.back().r[4], REQ);
        }
    }
}

// Mode 33: 6.0 up per tick and on even ticks a spark on the spiral, its angle mirrored for facing 1
// and its x speed never negative; the angle turns an eighth per spark. The end switches to mode 34.
TEST(TvsKindBModes30, RisingSpin) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        fixture x;
        x.frame(1, 0);
        x.f.put8(A + 187, facing);
        x.f.put16(A + 180, 0x3C0);
        x.f.run(RISE);
        const uint32_t a = facing ? 1024 - 0x3C0 : 0x3C0;
        EXPECT_EQ(x.f.get32(A + 128), 0xFFE00000u - 0x60000u);
        const int32_t s = sine(a), c = cosine(a);
        EXPECT_EQ((int32_t)x.f.get32(REQ + 4), 0x01000000 + ((0x100 * s / 256) << 4));
        EXPECT_EQ(x.f.get32(REQ + 16), (uint32_t)(s < 0 ? -(s << 3) : s << 3));
        EXPECT_EQ((int32_t)x.f.get32(REQ + 24), -(c << 3));
        EXPECT_EQ(x.f.get16(A + 180), (0x3C0u + 128u) & 0x3FFu);
        EXPECT_EQ(hexes(x.acts()), hexes({EFFECT, k0::F_060082B4}));
    }
    fixture x;
    x.f.put8(A + 88, 1);
    x.f.put32(A + 212, 7);
    x.f.run(RISE);
    EXPECT_EQ(hexes(x.acts()), hexes({RESTART, STOP}));
    EXPECT_EQ(x.f.get8(A + 86), 220u);
    EXPECT_EQ(x.f.get8(A + 263), 34u);
    EXPECT_EQ(x.f.get32(A + 136), 0x20000u);
    EXPECT_EQ(x.f.get32(A + 140), 0xFFFC0000u);
    EXPECT_EQ(x.f.get32(A + 152), 0x2000u);
    EXPECT_EQ(x.f.get32(A + 212), 0u);
}

// Mode 34: the pad steers the x speed by 0.5 within the limits; both bits cancel; the ground lands.
TEST(TvsKindBModes30, SteeredFall) {
    struct {
        const char *name;
        uint16_t pad;
        uint8_t facing;
        int32_t vx, vx_after;
    } rows[] = {
        {"push facing 0", 0x80, 0, 0, 0x8000},      {"push facing 1", 0x40, 1, 0, 0x8000},
        {"brake facing 0", 0x40, 0, 0, -0x8000},    {"both cancel", 0xC0, 0, 0x10000, 0x10000},
        {"push at 4.0", 0x80, 0, 0x40000, 0x40000}, {"brake at -4.0", 0x40, 0, -0x40000, -0x40000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.f.put16(A + 418, r.pad);
        x.f.put8(A + 187, r.facing);
        x.f.put32(A + 136, (uint32_t)r.vx);
        x.f.put32(A + 120, 0x7FFFFFFF);
        x.f.run(FALL);
        EXPECT_EQ((int32_t)x.f.get32(A + 136), r.vx_after);
        EXPECT_EQ(x.f.get32(A + 124), 0x01000000u + (uint32_t)(r.facing ? -r.vx_after : r.vx_after));
        EXPECT_TRUE(x.acts().empty());
    }
    fixture x;
    x.f.put32(A + 140, 0x10000);
    x.f.put32(A + 120, 0xFFE10000);
    x.f.run(FALL);
    EXPECT_EQ(hexes(x.acts()), hexes({LANDING}));
}

// Mode 32: the ring spark's angle goes through the absolute value before the sine; a radius draw of 0
// puts the spark on the fighter. Frame 4 tick 0: sound, contact, shock task and the flash last.
TEST(TvsKindBModes30, ChargedStrike) {
    {
        fixture x;
        x.frame(2, 0);
        x.f.random_script({0x123, 0x40});
        x.f.run(STRIKE);
        std::vector<uint32_t> arith;
        for (auto &k : x.f.calls)
            if (k.addr == k0::F_0601BBBC || k.addr == k0::F_06009764) arith.push_back(k.addr);
        EXPECT_EQ(hexes(arith), hexes({k0::F_0601BBBC, k0::F_06009764, k0::F_0601BBBC}));
        EXPECT_EQ(x.f.get32(REQ + 4), 0x01000000u);
        EXPECT_EQ(x.f.get32(REQ + 12), 0x00300000u);
        EXPECT_EQ(x.f.get32(REQ + 32), 0xFFFFF000u);
        EXPECT_EQ(x.f.get8(REQ + 52), 75u);
    }
    {
        fixture x;
        x.frame(2, -2);
        x.f.put16(A + 164, 0x200);
        x.f.put8(A + 187, 1);
        x.f.random_script({0x2FF, 0x3F});
        x.f.fill(REQ, REQ + 56, 0xAB);
        x.f.run(STRIKE);
        const int32_t q = (int16_t)(0x4000 / 0x3F);
        EXPECT_EQ(x.f.get32(REQ + 4), 0x01000000u + (uint32_t)(0x200 * (sine(0x2FF) / q)) * 256u);
        EXPECT_EQ(x.f.get32(REQ + 8), 0xFFE00000u);
        EXPECT_EQ(x.f.get32(REQ + 12), 0x00300000u - (uint32_t)(0x200 * (cosine(0x2FF) / q)) * 256u);
        for (uint32_t o : {16u, 20u, 24u, 28u, 36u}) EXPECT_EQ(x.f.get32(REQ + o), 0u) << o;
        EXPECT_EQ(x.f.get16(REQ + 40), 64u);
        EXPECT_EQ(x.f.get16(REQ + 42), 0x100u);
        EXPECT_EQ(x.f.get16(REQ + 46), 0u);
        EXPECT_EQ(x.f.get8(REQ + 55), 1u);
    }
    fixture x;
    x.frame(4, 0);
    x.f.put16(A + 174, 0x8000);
    x.f.put8(A + 187, 1);
    x.f.fill(REQ, REQ + 56, 0xAB);
    x.f.run(STRIKE);
    for (auto &k : x.f.calls) {
        if (k.addr == k0::F_06009478) {
            EXPECT_EQ(k.r[4], 176u);
            EXPECT_EQ(k.r[5], 528u);
        }
    }
    EXPECT_EQ(x.count(SETUP[3]), 1);
    for (auto &k : x.f.calls) {
        if (k.addr == SETUP[3]) {
            EXPECT_EQ(k.r[4], T1 + 120);
        }
    }
    EXPECT_EQ(x.count(SETUP[4]), 0) << "a 212-byte object";
    EXPECT_EQ(x.f.get32(T1 + 124), 0x01000000u);
    EXPECT_EQ(x.f.get32(T1 + 132), 0x00300000u);
    for (uint32_t o : {16u, 20u, 24u, 28u, 32u, 36u}) EXPECT_EQ(x.f.get32(REQ + o), 0u) << o;
    EXPECT_EQ(x.f.get8(REQ + 55), 1u);
    EXPECT_EQ(x.f.get16(REQ + 46), 0x8000u);
    EXPECT_EQ(hexes(x.acts()), hexes({k0::F_060082B4, EFFECT}));
    EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR) << "the flash is a tail call";
    EXPECT_EQ(x.f.get32(A + 228), 0xFFFFFFFFu);
    EXPECT_EQ(hexes(x.handlers()), hexes({H_SHOCK}));
    EXPECT_EQ(x.f.get16(T1 + 164), 0x400u);
    EXPECT_EQ(x.f.get16(T1 + 174), 0x7FFFu);
    EXPECT_EQ(x.f.get16(T1 + 180), 64u);
    EXPECT_EQ(x.f.get8(T1 + 187), 0u);
    EXPECT_EQ(x.f.get16(REQ + 42), 0x200u);
    EXPECT_EQ(x.f.get8(REQ + 52), 65u);
}

// Mode 35: 1 to 7 projectiles by byte +268 over the fan (mirrored for facing 1), each taking the
// fighter's bytes +259 and +261, with sound 29 and a muzzle flash in the projectile's display word; a
// full table skips a projectile's sound and flash but the fan still turns.
TEST(TvsKindBModes30, ProjectileFan) {
    struct {
        const char *name;
        uint8_t stat, facing;
        std::vector<uint32_t> tasks;
        std::vector<uint32_t> angles;
        int fired;
    } rows[] = {
        {"byte 0: one at a quarter turn", 0, 0, {T1}, {256}, 1},
        {"byte 55: seven", 55, 0, {T1}, {64, 128, 192, 256, 320, 384, 448}, 1},
        {"byte 56: seven, mirrored", 56, 1, {T1}, {960, 896, 832, 768, 704, 640, 576}, 1},
        {"full table", 8, 0, {}, {224, 288}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(r.tasks);
        x.frame(2, 0);
        x.f.put8(A + 268, r.stat);
        x.f.put8(A + 187, r.facing);
        x.f.put8(A + 259, 0x11);
        x.f.put8(A + 261, 0x22);
        x.f.put8(A + 241, 0x33);
        x.f.run(FAN);
        std::vector<uint32_t> angles;
        for (auto &k : x.f.calls)
            if (k.addr == k0::F_06009764) angles.push_back(k.r[4]);
        EXPECT_EQ(hexes(angles), hexes(r.angles));
        EXPECT_EQ(x.count(k0::F_06009478), (int)r.angles.size());
        EXPECT_EQ(x.count(k0::F_060082B4), r.fired);
        EXPECT_EQ(x.count(EFFECT), r.fired);
        if (!r.fired) continue;
        const uint32_t a = r.angles[0];
        EXPECT_EQ(x.f.get32(T1 + 124), 0x01000000u - (uint32_t)((2 * r.facing - 1) * 0x100 << 14) +
                                           (uint32_t)((0x100 * sine(a) / 256) << 6));
        EXPECT_EQ(x.f.get32(T1 + 128),
                  0xFFE00000u - 0x3400u * 0x100u - (uint32_t)((0x100 * cosine(a) / 256) << 6));
        EXPECT_EQ(x.f.get32(T1 + 136), (uint32_t)(sine(a) << 4));
        EXPECT_EQ(x.f.get8(T1 + 259), 0x11u);
        EXPECT_EQ(x.f.get8(T1 + 261), 0x22u);
        EXPECT_EQ(x.f.get8(T1 + 241), 0xEEu) << "byte +241 is not copied";
        EXPECT_EQ(x.f.get16(T1 + 174), 41u);
        EXPECT_EQ(x.f.get16(REQ + 46), 41u) << "the flash takes the projectile's display word";
        EXPECT_EQ(x.f.get16(REQ + 50), 0x1840u);
        EXPECT_EQ(x.f.get32(T1 + 148), 0x4000u + 512u * r.stat);
        EXPECT_EQ(x.f.get16(T1 + 182), 128u);
    }
}

// Mode 39: sequence slot 1 done on frame 2 moves the animation to frame 3 (no charge object that
// tick); otherwise a charge object on even ticks, its scale 2 x scale x (256 + 24 x byte +268) / 256.
TEST(TvsKindBModes30, ChargedShot) {
    struct {
        const char *name;
        uint8_t done, stat;
        int16_t timer;
        bool made;
        uint16_t scale;
    } rows[] = {
        {"slot done", 1, 0, 0, false, 0},
        {"byte 0", 0, 0, 0, true, 0x200},
        {"byte 10", 0, 10, 2, true, 0x3E0},
        {"odd tick", 0, 0, 1, false, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(2, r.timer);
        x.f.put8(A + 294, r.done);
        x.f.put8(A + 268, r.stat);
        x.f.run(CHARGE);
        EXPECT_EQ(x.f.get8(A + 87), r.done ? 3u : 2u);
        EXPECT_EQ(x.f.get8(A + 294), 0u);
        EXPECT_EQ(hexes(x.handlers()),
                  hexes(r.made ? std::vector<uint32_t>{H_SHOT} : std::vector<uint32_t>{}));
        if (!r.made) continue;
        EXPECT_EQ(x.f.get16(T1 + 164), r.scale);
        EXPECT_EQ(x.f.get16(T1 + 160), 0x1870u);
        EXPECT_EQ(x.f.get8(T1 + 86), 20u);
        EXPECT_EQ(hexes(x.acts()), hexes({STATS}));
    }
}

// Mode 36 from its head: on the first tick of frame 2 the flash, six sparks, sound 40 and the life
// raised by maximum x byte +268 / 128, kept at the maximum.
TEST(TvsKindBModes30, SelfHeal) {
    struct {
        const char *name;
        int16_t life, max;
        uint8_t stat;
        int16_t after;
    } rows[] = {
        {"half the maximum", 0, 1000, 64, 500},
        {"at the maximum", 1000, 1000, 64, 1000},
        {"negative maximum truncates towards 0", -2000, -1000, 1, -2007},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(2, 0);
        x.f.put16(A + 242, (uint16_t)r.life);
        x.f.put16(A + 244, (uint16_t)r.max);
        x.f.put8(A + 268, r.stat);
        x.f.random_script({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        x.f.run(HEAL);
        EXPECT_EQ(x.count(EFFECT), 7);
        EXPECT_EQ(x.count(k0::F_0601B86C), 6);
        for (auto &k : x.f.calls) {
            if (k.addr == EFFECT) {
                EXPECT_EQ(k.r[4], REQ);
            }
        }
        // The last spark's speeds from the 11th and 12th draws.
        EXPECT_EQ((int32_t)x.f.get32(REQ + 16), (11 - 192) * 0x100);
        EXPECT_EQ((int32_t)x.f.get32(REQ + 20), -12 * 0x100);
        EXPECT_EQ((int16_t)x.f.get16(A + 242), r.after);
    }
}

// Mode 36's inner entries: at a spark's x speed store (the counter word at 5: that spark, then the
// sound and the life), and at the life update (R3 = the halved amount, shifted on by 6).
TEST(TvsKindBModes30, SelfHealInnerEntries) {
    const uint32_t saved[] = {
        0xE14u, 0xE13u, 0xE12u, 0xE11u, 0xE10u, 0xE09u, 0xE08u, (uint32_t)SH2_SENTINEL_PR, 0x77u};
    {
        fixture x;
        x.f.put16(A + 242, 100);
        x.f.put16(A + 244, 1000);
        x.f.put8(A + 268, 64);
        const uint32_t top = x.f.c.r[15];
        for (uint32_t w : saved) x.f.push_arg(w);
        x.f.push_arg(5u << 16);
        x.f.c.r[0] = 0x12345;
        x.f.c.r[13] = A;
        x.f.c.r[14] = REQ;
        x.f.random_script({3});
        EXPECT_EQ(x.f.run_raw(HEAL_SPARK), (uint32_t)SH2_SENTINEL_PR);
        EXPECT_EQ(x.f.get32(REQ + 16), 0x12345u);
        EXPECT_EQ(x.f.get32(REQ + 20), 0u - 3u * 0x100u);
        EXPECT_EQ(x.f.get32(REQ + 32), 0x1000u);
        EXPECT_EQ(hexes(x.acts()), hexes({EFFECT, k0::F_060082B4}));
        EXPECT_EQ(x.f.get16(A + 242), 600u);
        EXPECT_EQ(x.f.c.r[15], top);
        EXPECT_EQ(x.f.c.r[14], 0xE14u);
        EXPECT_EQ(x.f.c.r[8], 0xE08u);
    }
    struct {
        const char *name;
        int16_t life, max;
        uint32_t r3;
        int16_t after;
    } rows[] = {
        {"raised", 10, 1000, 0x80, 12},
        {"capped", 999, 1000, 0x800, 1000},
        {"negative amount", 10, 1000, 0xFFFFFF80u, 8},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.f.put16(A + 244, (uint16_t)r.max);
        const uint32_t top = x.f.c.r[15];
        for (uint32_t w : saved) x.f.push_arg(w);
        x.f.push_arg(6u << 16);
        x.f.c.r[0] = 242;
        x.f.c.r[1] = (uint32_t)(int32_t)r.life;
        x.f.c.r[3] = r.r3;
        x.f.c.r[13] = A;
        EXPECT_EQ(x.f.run_raw(HEAL_POINTS), (uint32_t)SH2_SENTINEL_PR);
        EXPECT_EQ((int16_t)x.f.get16(A + 242), r.after);
        EXPECT_TRUE(x.f.calls.empty());
        EXPECT_EQ(x.f.c.r[15], top);
        EXPECT_EQ(x.f.c.r[13], 0xE13u);
    }
}

// Mode 37: the flash, then the emitter at the fighter (mode 53, +156 = power / 32) with its attributes
// as the last act; entered after the allocation, T = 1 returns and the speeds entry goes on from +152.
TEST(TvsKindBModes30, Emitter) {
    {
        fixture x;
        x.frame(2, 0);
        x.f.put8(A + 259, 0x11);
        x.f.put8(A + 187, 1);
        x.f.run(EMIT);
        EXPECT_EQ(x.f.get32(T1 + 124), 0x01000000u);
        EXPECT_EQ(x.f.get32(T1 + 128), 0xFFE00000u);
        EXPECT_EQ(x.f.get32(T1 + 132), 0x00300000u);
        EXPECT_EQ(x.f.get8(T1 + 187), 1u);
        EXPECT_EQ(x.f.get16(T1 + 164), 0x100u);
        EXPECT_EQ(hexes(x.handlers()), hexes({H_EMIT}));
        EXPECT_EQ(hexes(x.acts()), hexes({EFFECT, STATS}));
        EXPECT_EQ(x.count(SETUP[4]), 1);
        EXPECT_EQ(x.f.get32(T1 + 156), 8u) << "power 256 at byte 0";
        EXPECT_EQ(x.f.get8(T1 + 263), 53u);
        EXPECT_EQ(x.f.get8(T1 + 108), 2u);
        EXPECT_EQ(x.f.get16(T1 + 182), 0x141u);
        EXPECT_EQ(x.f.get8(T1 + 259), 0x11u);
        EXPECT_EQ(x.f.get8(T1 + 261), 251u);
        EXPECT_EQ((int32_t)x.f.get32(REQ + 8), (int32_t)0xFFE00000 - 0x6200 * 0x100);
    }
    const uint32_t saved[] = {0xE14u, 0xE13u, 0xE12u, (uint32_t)SH2_SENTINEL_PR, 0x77u};
    for (bool none : {true, false}) {
        SCOPED_TRACE(none ? "no object" : "the speeds");
        fixture x;
        const uint32_t top = x.f.c.r[15];
        for (uint32_t w : saved) x.f.push_arg(w);
        x.f.push_arg(256 + 24 * 4);
        x.f.c.r[13] = A;
        x.f.c.r[12] = 0;
        x.f.c.r[14] = none ? 0 : T2;
        x.f.c.r[0] = 132;
        x.f.c.t = none;
        EXPECT_EQ(x.f.run_raw(none ? EMIT_ALLOC : EMIT_SPEEDS), (uint32_t)SH2_SENTINEL_PR);
        EXPECT_EQ(x.f.c.r[15], top);
        EXPECT_EQ(x.f.c.r[14], 0xE14u);
        if (none) {
            EXPECT_TRUE(x.f.calls.empty());
            continue;
        }
        EXPECT_EQ(hexes(x.acts()), hexes({STATS}));
        EXPECT_EQ(x.f.calls.back().r[5], T2);
        EXPECT_EQ(x.f.get32(T2 + 156), 11u);
        for (uint32_t o : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(x.f.get32(T2 + o), 0u) << o;
        EXPECT_EQ(x.f.get32(T2 + 124), 0xEEEEEEEEu) << "the position is not written";
    }
}

// Mode 38: every object of the table changes its life by maximum x byte +268 / 64 (500 here) through its
// setting for kind 11, kept within 0 and its maximum; team 255 and the beaten in actions 96 to 159 are left.
TEST(TvsKindBModes30, GroupHeal) {
    struct {
        const char *name;
        uint16_t setting;
        uint8_t team, action;
        int16_t life, after;
    } rows[] = {
        {"setting 2: full", 0x200, 0, 0, 100, 600},     {"setting 0: half", 0x000, 0, 0, 100, 350},
        {"setting 1: down to 0", 0x100, 0, 0, 100, 0},  {"setting 3: none", 0x300, 0, 0, 100, 100},
        {"team 255 skipped", 0x200, 255, 0, 100, 100},  {"beaten in action 100", 0x200, 0, 100, -1, -1},
        {"beaten in action 90", 0x200, 0, 90, -1, 499},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(2, 0);
        x.f.put8(A + 268, 32);
        x.f.put8(A + 262, 255);  // the fighter is in the table too, outside every team
        x.f.fill(OBJECTS, OBJECTS + 128, 0);
        x.f.put32(OBJECTS + 8, A);
        x.f.put32(OBJECTS + 20, T1);
        x.f.fill(T1, T1 + 300, 0);
        x.f.put16(T1 + 256, r.setting);
        x.f.put8(T1 + 262, r.team);
        x.f.put8(T1 + 86, r.action);
        x.f.put16(T1 + 242, (uint16_t)r.life);
        x.f.put16(T1 + 244, 1000);
        x.f.random_script({1, 2, 3});
        x.f.run(GROUP);
        EXPECT_EQ((int16_t)x.f.get16(T1 + 242), r.after);
        EXPECT_EQ(x.count(SETTING), r.team == 255 || r.action == 100 ? 0 : 1);
    }
    // The falling sparks on every even tick of frame 2, with sound 40 as the last act.
    for (int16_t timer : {1, 2, 4}) {
        SCOPED_TRACE(timer);
        fixture x;
        x.frame(2, timer);
        x.f.fill(OBJECTS, OBJECTS + 128, 0);
        x.f.put32(ARENA_X, 0x5000000);
        x.f.random_script({0x1FFFFFF, 0x10, 0x20});
        x.f.run(GROUP);
        if (timer == 1) {
            EXPECT_TRUE(x.acts().empty());
            continue;
        }
        EXPECT_EQ(hexes(x.acts()), hexes({EFFECT, k0::F_060082B4}));
        EXPECT_EQ(x.f.get32(REQ + 4), 0x5000000u + 0x1FFFFFFu - 0x1000000u);
        EXPECT_EQ(x.f.get32(REQ + 8), 0u - 0x10u);
        EXPECT_EQ(x.f.get32(REQ + 12), 0x20u - 0x200000u);
        EXPECT_EQ(x.f.get32(REQ + 32), 0x1000u);
    }
}

// Modes 40 and 41: one attempt per even tick of frame 2 while the counter is below the limit from byte
// +268, counted also when the table is full; the objects in the lanes 0, 96.0 and 192.0.
TEST(TvsKindBModes30, SummonLimits) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t stat;
        int16_t counter;
        bool tries;
    } rows[] = {
        {"mode 40 byte 0: the 4th", SKY40, 0, 3, true},
        {"mode 40 byte 0: no 5th", SKY40, 0, 4, false},
        {"mode 40 byte 255: the 131st", SKY40, 255, 130, true},
        {"mode 40 byte 255: no 132nd", SKY40, 255, 131, false},
        {"mode 41 byte 0: the 3rd", SKY41, 0, 2, true},
        {"mode 41 byte 0: no 4th", SKY41, 0, 3, false},
        {"mode 41 byte 255: the 66th", SKY41, 255, 65, true},
        {"mode 41 byte 255: no 67th", SKY41, 255, 66, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(std::vector<uint32_t>{});
        x.frame(2, 2);
        x.f.put8(A + 268, r.stat);
        x.f.put16(A + 180, (uint16_t)r.counter);
        x.f.run(r.entry);
        EXPECT_EQ(x.count(k0::F_06009478), r.tries ? 1 : 0);
        EXPECT_EQ(x.f.get16(A + 180), (uint16_t)(r.counter + (r.tries ? 1 : 0)));
    }
    for (uint32_t lane : {0u, 1u, 2u})
        for (uint32_t entry : {SKY40, SKY41}) {
            SCOPED_TRACE(gt_hex(entry) + " lane " + std::to_string(lane));
            fixture x;
            x.frame(2, 0);
            x.f.put32(ARENA_X, 0x3000000);
            x.f.put16(A + 162, 0x100);
            x.f.random_script({0x1000000, lane + 3});
            x.f.run(entry);
            EXPECT_EQ(hexes(x.handlers()), hexes({H_SKY}));
            EXPECT_EQ(x.f.get32(T1 + 132), lane * 0x600000u);
            EXPECT_EQ(x.f.get32(T1 + 124), 0x3000000u);
            EXPECT_EQ(x.f.get8(T1 + 86), entry == SKY40 ? 253u : 254u);
            EXPECT_EQ(x.f.get8(T1 + 263), entry == SKY40 ? 1u : 2u);
            EXPECT_EQ(x.f.get32(T1 + 128), entry == SKY40 ? 0xFE000000u : 0xFFE00000u);
            EXPECT_EQ(x.f.get32(T1 + 152), entry == SKY40 ? 0x4000u : 0u);
            EXPECT_EQ(x.f.get16(T1 + 160), 0x120u);
            EXPECT_EQ(x.f.get16(A + 180), 1u);
        }
}

// Mode 42: one object on the first tick of frame 2, 64.0 in front of the fighter, its scale grown with
// byte +268.
TEST(TvsKindBModes30, LargeSummon) {
    struct {
        const char *name;
        uint8_t stat, facing;
        uint16_t scale;
        uint32_t x;
    } rows[] = {
        {"byte 0 facing 0", 0, 0, 0x100, 0x01400000},
        {"byte 255 facing 1", 255, 1, 0x58A8, 0x00C00000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(2, 0);
        x.f.put8(A + 268, r.stat);
        x.f.put8(A + 187, r.facing);
        x.f.run(SKY42);
        EXPECT_EQ(hexes(x.handlers()), hexes({H_SKY}));
        EXPECT_EQ(x.f.get16(T1 + 164), r.scale);
        EXPECT_EQ(x.f.get32(T1 + 124), r.x);
        EXPECT_EQ(x.f.get32(T1 + 128), 0xFE000000u);
        EXPECT_EQ(x.f.get32(T1 + 132), 0x00300000u);
        EXPECT_EQ(x.f.get8(T1 + 86), 255u);
        EXPECT_EQ(x.f.get8(T1 + 263), 3u);
        EXPECT_EQ(hexes(x.acts()), hexes({STATS}));
        EXPECT_EQ(x.f.calls.back().pr, SH2_SENTINEL_PR) << "the attribute copy is a tail call";
    }
    fixture x;
    x.frame(2, 1);
    x.f.run(SKY42);
    EXPECT_TRUE(x.handlers().empty());
}

}  // namespace
