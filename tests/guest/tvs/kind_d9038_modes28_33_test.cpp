// Fighter kind D9038's motion modes 28 to 33 at TVS.BIN's addresses: the projectile fan (charge effects,
// random projectile, two mirrored fans), the energy orb (growth, streaks, the held orb), the twin flash,
// the sweeping beam (flash, line, point objects, depth steering), the shaking flash and the carried
// companion. Every callee, handler, request record and exit is TVS.BIN's.
#include <gtest/gtest.h>

#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t FAN = 0x0609C624, ORB = 0x0609CDD6, PAIR = 0x0609D088, BEAM = 0x0609D24C,
                   SHAKE = 0x0609D5C0, CARRY = 0x0609D6D2;
constexpr uint32_t STAND = 0x0606BED0, STAND18 = 0x0606BF06, LAND = 0x0606C190, FALL = 0x0609BBBA;
constexpr uint32_t SPAWN0 = 0x060794CC, SPAWN1 = 0x0607959A, JAGGED = 0x06070E92, STRAIGHT = 0x06071270;
constexpr uint32_t SHAKER = 0x0607053C, ATTRS = 0x06070904;
constexpr uint32_t SHOT = 0x0607CABA, HELD = 0x0607F510, FLASH = 0x0607D544;
constexpr uint32_t REQ = 0x060E2324, LINE = 0x060E235C, SHAKE_REC = 0x060E2304;
constexpr uint32_t F = GT_SCRATCH, O = GT_SCRATCH + 0x1000;
constexpr uint32_t X = 0x00640000, Y = 0x00C80000, Z = 0x00300000;

// A request field as a spawner or line drawer saw it.
struct seen {
    uint32_t addr, pr, code, x, y, b52, w46;
};

struct rig {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> room;      // the runs the allocator hands out, 0 = none free
    std::vector<uint32_t> angles;    // the sine's angles
    std::vector<uint32_t> handlers;  // R7 of each allocation
    std::vector<seen> spawns, lines;
    size_t next = 0;

    rig(uint8_t frame, int16_t tick, uint8_t facing = 0) {
        for (uint32_t a : {0x0606E1CCu, 0x0606E1D4u, 0x0606E20Au, 0x0606E22Cu, 0x0606E288u, ATTRS, STAND,
                           STAND18, LAND, FALL, SHAKER, k0::F_060082B4})
            f.stub(a);
        for (uint32_t a : {SPAWN0, SPAWN1})
            f.stub(a, [this, a](sh2_ctx &c) {
                spawns.push_back({a, c.pr, f.get16(REQ + 50), f.get32(REQ + 4), f.get32(REQ + 8),
                                  f.get8(REQ + 52), f.get16(REQ + 46)});
            });
        for (uint32_t a : {JAGGED, STRAIGHT})
            f.stub(a, [this, a](sh2_ctx &c) {
                lines.push_back({a, c.pr, f.get16(LINE + 24), f.get32(LINE + 0), f.get32(LINE + 4), 0,
                                 f.get32(LINE + 16)});
            });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            handlers.push_back(c.r[7]);
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);
            c.r[0] = next < room.size() ? room[next] : O + 0x200u * (uint32_t)next;
            ++next;
        });
        f.stub(k0::F_06009764, [this](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            c.r[0] = 0x100;
        });
        f.stub_ret(k0::F_06009772, 0x80);
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        f.random_script({0x12345});
        f.put32(F + 124, X);
        f.put32(F + 128, Y);
        f.put32(F + 132, Z);
        f.put32(F + 120, Y);
        f.put16(F + 164, 0x100);
        f.put16(F + 166, 0x100);
        f.put16(F + 168, 0x100);
        f.put16(F + 174, 10);
        f.put8(F + 268, 3);
        at(frame, tick, facing);
    }
    void at(uint8_t frame, int16_t tick, uint8_t facing = 0) {
        f.put8(F + 87, frame);
        f.put16(F + 84, (uint16_t)tick);
        f.put8(F + 187, facing);
        f.c.r[4] = F;
    }
    std::vector<call_rec> to(uint32_t a) const {
        std::vector<call_rec> out;
        for (const call_rec &r : f.calls)
            if (r.addr == a) out.push_back(r);
        return out;
    }
    // s = 2 * facing - 1: a point k in front lies at x - s * k.
    uint32_t ahead(uint32_t k) const { return f.get8(F + 187) ? X - k : X + k; }
};

// Every return point a held body hands a callee lies inside the TVS.BIN routine.
void expect_returns_inside(const rig &g, uint32_t lo, uint32_t hi) {
    for (const call_rec &r : g.f.calls)
        if (r.pr != SH2_SENTINEL_PR) {
            EXPECT_GE(r.pr, lo) << gt_hex(r.addr);
            EXPECT_LT(r.pr, hi) << gt_hex(r.addr);
        }
}

// The end flag leaves every mode through its own exit, at once, with the caller's return.
TEST(TvsKindD9038LateModes, EndFlagExits) {
    struct row {
        const char *name;
        uint32_t entry, exit;
        bool airborne;
    } rows[] = {
        {"mode 28", FAN, STAND, false},           {"mode 29", ORB, STAND, false},
        {"mode 30", PAIR, STAND, false},          {"mode 31 on the ground", BEAM, STAND, false},
        {"mode 31 in the air", BEAM, FALL, true}, {"mode 32", SHAKE, STAND18, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g(2, 0);
        g.f.put8(F + 88, 1);
        if (w.airborne) g.f.put32(F + 128, Y - 1);
        g.f.run(w.entry);
        ASSERT_EQ(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, w.exit);
        EXPECT_EQ(g.f.calls[0].r[4], F);
        EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
    }
}

// Mode 28, frame 2 tick 0: the random projectile, then fans A and B with the facing's mirrored angles;
// every projectile with TVS.BIN's handler, sound 29 and a flash; a full table drops only that one.
TEST(TvsKindD9038LateModes, FanOnFrameTwo) {
    struct row {
        const char *name;
        uint8_t facing;
        std::vector<uint32_t> room;
        std::vector<uint32_t> angles;
        size_t made;
    } rows[] = {
        {"facing 0", 0, {}, {272 + (0x12345 & 63), 160, 224, 288, 672, 736, 800}, 7},
        {"facing 1", 1, {}, {272 + (0x12345 & 63), 864, 800, 736, 352, 288, 224}, 7},
        {"fan A's first without room", 0, {O, 0}, {272 + (0x12345 & 63), 160, 224, 288, 672, 736, 800}, 6},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g(2, 0, w.facing);
        g.room = w.room;
        g.f.run(FAN);
        EXPECT_EQ(g.angles, w.angles);
        EXPECT_EQ(g.handlers, std::vector<uint32_t>(7, SHOT));
        EXPECT_EQ(g.to(k0::F_060082B4).size(), w.made);
        ASSERT_EQ(g.spawns.size(), w.made);
        for (size_t k = 0; k < w.made; ++k) {
            EXPECT_EQ(g.spawns[k].addr, SPAWN0);
            EXPECT_EQ(g.spawns[k].code, k == 0 ? 0x1840u : 0x1860u);
            EXPECT_EQ(g.spawns[k].b52, 16u);
        }
        EXPECT_EQ(g.f.get8(O + 263), 4u);
        EXPECT_EQ(g.f.get16(O + 182), 64u);
        EXPECT_EQ(g.f.get32(O + 124), g.ahead(0x80000));
        EXPECT_EQ(g.f.get32(O + 8), F);
        const uint32_t fan = O + 0x400;  // fan A's second projectile
        EXPECT_EQ(g.f.get8(fan + 263), 5u);
        EXPECT_EQ(g.f.get16(fan + 182), 128u);
        EXPECT_EQ(g.f.get32(fan + 148), 0x4000u + 512u * 3u);
        EXPECT_EQ(g.f.get32(fan + 136), 0x100u << 4);
        EXPECT_EQ(g.f.get32(fan + 140), 0u - (0x80u << 4));
        EXPECT_EQ(g.f.get16(fan + 174), 11u);
        expect_returns_inside(g, FAN, 0x0609CDD4);
    }
}

// Mode 28, frame 1: the three charge effects (N, A, B) on even ticks only; frame 2 tick 6 the random
// projectile alone.
TEST(TvsKindD9038LateModes, FanChargeAndLaterTicks) {
    {
        rig g(1, 2);
        g.f.run(FAN);
        ASSERT_EQ(g.spawns.size(), 3u);
        const uint32_t codes[] = {0x1840, 0x1860, 0x1860};
        const uint32_t xs[] = {X + 0x80000, X + 0x320000, X - 0x280000};
        const uint32_t ys[] = {Y - 0x3A0000, Y - 0x1C0000, Y - 0x180000};
        for (size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(g.spawns[k].addr, SPAWN1);
            EXPECT_EQ(g.spawns[k].code, codes[k]);
            EXPECT_EQ(g.spawns[k].x, xs[k]);
            EXPECT_EQ(g.spawns[k].y, ys[k]);
            EXPECT_EQ(g.spawns[k].b52, 11u);
        }
        EXPECT_EQ(g.f.get32(REQ + 12), Z);
        EXPECT_EQ(g.f.get16(REQ + 42), 0x80u);
    }
    for (int16_t tick : {1, 3}) {
        rig g(1, tick);
        g.f.run(FAN);
        EXPECT_TRUE(g.spawns.empty());
        EXPECT_TRUE(g.handlers.empty());
    }
    rig g(2, 6);
    g.f.run(FAN);
    EXPECT_EQ(g.handlers.size(), 1u);
    EXPECT_EQ(g.spawns.size(), 1u);
}

// Mode 29: frame 3 tick 0 cues 46, the orb effect and three streaks, and grows the size by 8 from tick 0
// to 15 only; frame 4 tick 0 makes the held orb (TVS.BIN's handler), placed at the orb point, let go
// when its state reaches 2.
TEST(TvsKindD9038LateModes, Orb) {
    {
        rig g(3, 0);
        g.f.put32(F + 156, 16);
        g.f.run(ORB);
        ASSERT_EQ(g.to(k0::F_060082B4).size(), 1u);
        EXPECT_EQ(g.to(k0::F_060082B4)[0].r[4], 46u);
        ASSERT_EQ(g.spawns.size(), 1u);
        EXPECT_EQ(g.spawns[0].addr, SPAWN1);
        EXPECT_EQ(g.spawns[0].code, 0x1880u);
        EXPECT_EQ(g.spawns[0].x, X + 0xC0000);
        EXPECT_EQ(g.spawns[0].y, Y - 0x480000);
        EXPECT_EQ(g.f.get16(REQ + 42), 16u);
        ASSERT_EQ(g.lines.size(), 3u);
        const uint32_t codes[] = {0x1882, 0x1884, 0x1886};
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(g.lines[k].addr, JAGGED);
            EXPECT_EQ(g.lines[k].code, codes[k]);
            EXPECT_EQ(g.lines[k].y, Y - 0x480000 - 0x20000);
            EXPECT_EQ(g.lines[k].w46, Y - 0x480000 + 0x20000);
        }
        EXPECT_EQ(g.f.get32(F + 156), 24u);
        expect_returns_inside(g, ORB, 0x0609D084);
    }
    for (int16_t tick : {15, 16}) {
        SCOPED_TRACE(tick);
        rig g(3, tick);
        g.f.run(ORB);
        EXPECT_EQ(g.f.get32(F + 156), tick < 16 ? 8u : 0u);
        EXPECT_TRUE(g.to(k0::F_060082B4).empty());
    }
    {
        rig g(4, 0);
        g.f.run(ORB);
        EXPECT_EQ(g.handlers, std::vector<uint32_t>{HELD});
        EXPECT_EQ(g.f.get32(F + 12), O);
        EXPECT_EQ(g.f.get16(O + 160), 0x1880u);
        EXPECT_EQ(g.f.get16(O + 174), 14u);
        EXPECT_EQ(g.f.get16(O + 176), 256u);
        EXPECT_EQ(g.f.get32(O + 124), X + 0xC0000);
        EXPECT_EQ(g.f.get32(O + 128), Y - 0x480000);
    }
    rig g(4, 5);
    g.f.put32(F + 12, O);
    g.f.put16(O + 2, 2);
    g.f.run(ORB);
    EXPECT_EQ(g.f.get32(F + 12), 0u);
    EXPECT_EQ(g.f.get32(O + 124), X + 0xC0000);
    EXPECT_TRUE(g.handlers.empty());
}

// Mode 30: a flash pair on the first ticks of frames 2 and 5 (type 0 then type 1, actions 17 and 5,
// words 9 and 10); frame 5's second spawner is the tail jump; other ticks nothing.
TEST(TvsKindD9038LateModes, TwinFlash) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        int16_t tick;
        size_t made;
        uint32_t y;
        bool tail;
    } rows[] = {
        {"frame 2", 2, 0, 0, 2, Y - 0x240000, false},
        {"frame 5, facing 1", 5, 1, 0, 2, Y - 0x200000, true},
        {"frame 2, tick 1", 2, 0, 1, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g(w.frame, w.tick, w.facing);
        g.f.run(PAIR);
        ASSERT_EQ(g.spawns.size(), w.made);
        if (!w.made) continue;
        EXPECT_EQ(g.spawns[0].addr, SPAWN0);
        EXPECT_EQ(g.spawns[1].addr, SPAWN1);
        EXPECT_EQ(g.spawns[0].b52, 17u);
        EXPECT_EQ(g.spawns[1].b52, 5u);
        EXPECT_EQ(g.spawns[0].w46, 9u);
        EXPECT_EQ(g.spawns[1].w46, 10u);
        EXPECT_EQ(g.spawns[0].x, g.ahead(0x540000));
        EXPECT_EQ(g.spawns[1].y, w.y);
        EXPECT_EQ(g.spawns[1].pr == SH2_SENTINEL_PR, w.tail);
    }
}

// Mode 31, frame 2: sound 33 on multiples of six, the hand flash on tick 0, the line every tick, a point
// object on even ticks; the end point runs 24.0 ahead and the pad steers its depth within its bounds.
TEST(TvsKindD9038LateModes, SweepingBeam) {
    struct row {
        const char *name;
        int16_t tick;
        uint16_t pad;
        uint32_t depth, new_depth;
        std::vector<uint32_t> handlers;
        size_t sounds;
    } rows[] = {
        {"tick 0", 0, 0, Z, Z, {FLASH, SHOT}, 1},
        {"tick 1, up held", 1, 0x10, Z, Z + 0x180000, {}, 0},
        {"tick 6, both held", 6, 0x30, Z, Z, {SHOT}, 1},
        {"tick 2, down held below the floor", 2, 0x20, 0xFF000000u, 0xFF000000u, {SHOT}, 0},
        {"tick 3, beyond the far bound", 3, 0, 0x04100000, 0x04000000, {}, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g(2, w.tick);
        g.f.put32(F + 136, X + 0x200000);
        g.f.put32(F + 140, Y);
        g.f.put32(F + 144, w.depth);
        g.f.put16(F + 418, w.pad);
        g.f.fill(O, O + 0x400, 0x5A);
        g.f.run(BEAM);
        EXPECT_EQ(g.handlers, w.handlers);
        EXPECT_EQ(g.to(k0::F_060082B4).size(), w.sounds);
        ASSERT_EQ(g.lines.size(), 1u);
        EXPECT_EQ(g.lines[0].addr, STRAIGHT);
        EXPECT_EQ(g.lines[0].code, 0x1858u);
        EXPECT_EQ(g.lines[0].x, X + 0x140000);
        EXPECT_EQ(g.f.get32(F + 136), X + 0x200000 + 0x180000);
        EXPECT_EQ(g.f.get32(F + 144), w.new_depth);
        EXPECT_EQ(g.lines[0].w46, Y);
        EXPECT_EQ(g.f.get32(LINE + 20), w.depth);
        if (w.tick == 0) {
            // The hand flash at O, the point object at the next run, both over a non-zero background.
            EXPECT_EQ(g.f.get32(O + 124), X + 0x140000);
            EXPECT_EQ(g.f.get32(O + 132), Z - 0x40000);
            EXPECT_EQ(g.f.get32(O + 136), 0u);
            EXPECT_EQ(g.f.get16(O + 164), 0x20u);
            const uint32_t p = O + 0x200;
            EXPECT_EQ(g.f.get8(p + 86), 71u);
            EXPECT_EQ(g.f.get16(p + 180), 32u);
            EXPECT_EQ(g.f.get32(p + 124), X + 0x200000);
            EXPECT_EQ(g.f.get32(p + 148), 0u);
            EXPECT_EQ(g.f.get32(p + 152), 23u);
            EXPECT_EQ(g.f.get16(p + 164), 0xC0u);
            ASSERT_EQ(g.to(0x0606E1D4).size(), 2u);
            EXPECT_EQ(g.to(0x0606E1D4)[1].r[4], p + 76);
            ASSERT_EQ(g.to(ATTRS).size(), 1u);
            EXPECT_EQ(g.to(ATTRS)[0].r[4], F);
            EXPECT_EQ(g.to(ATTRS)[0].r[5], p);
        }
        expect_returns_inside(g, BEAM, 0x0609D5C0);
    }
}

// Mode 32: on frame 4 tick 0 the flash (TVS.BIN's handler) and the shake of TVS.BIN's record as the tail
// jump, also without room; other ticks nothing.
TEST(TvsKindD9038LateModes, ShakingFlash) {
    for (uint32_t room : {O, 0u}) {
        SCOPED_TRACE(room);
        rig g(4, 0);
        g.room = {room};
        g.f.run(SHAKE);
        EXPECT_EQ(g.handlers, std::vector<uint32_t>{FLASH});
        ASSERT_EQ(g.to(SHAKER).size(), 1u);
        const call_rec s = g.to(SHAKER)[0];
        EXPECT_EQ(s.r[4], SHAKE_REC);
        EXPECT_EQ(s.r[5], 16u);
        EXPECT_EQ(s.r[6], 64u);
        EXPECT_EQ(s.pr, SH2_SENTINEL_PR);
        if (room) {
            EXPECT_EQ(g.f.get16(O + 160), 0x1870u);
            EXPECT_EQ(g.f.get32(O + 124), X + 0x400000);
        }
    }
    rig g(4, 1);
    g.f.run(SHAKE);
    EXPECT_TRUE(g.f.calls.empty());
}

// Mode 33: the jump goes on along the facing; on frame 3 tick 0 the companion (TVS.BIN's handler) at the
// hand; landing on that tick tells it to end and lands the fighter.
TEST(TvsKindD9038LateModes, CarriedCompanion) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(int(facing));
        rig g(3, 0, facing);
        g.f.put32(F + 128, Y - 0x100000);
        g.f.put32(F + 136, 0x20000);
        g.f.put32(F + 140, 0x40000);
        g.f.put32(F + 152, 0x10000);
        g.f.run(CARRY);
        EXPECT_EQ(g.f.get32(F + 124), facing ? X - 0x20000 : X + 0x20000);
        EXPECT_EQ(g.f.get32(F + 140), 0x50000u);
        EXPECT_EQ(g.f.get32(F + 128), Y - 0xB0000);
        EXPECT_EQ(g.handlers, std::vector<uint32_t>{HELD});
        EXPECT_EQ(g.f.get32(F + 12), O);
        EXPECT_EQ(g.f.get16(O + 176), 480u);
        EXPECT_EQ(g.f.get16(O + 174), 6u);
        EXPECT_EQ(g.f.get16(O + 164), 0x100u);
        EXPECT_EQ(g.f.get32(O + 132), Z);
        EXPECT_EQ(g.f.get32(O + 124), facing ? X - 0x20000 - 0x100000 : X + 0x20000 + 0x100000);
        EXPECT_EQ(g.f.get16(O + 2), 0u);
        EXPECT_TRUE(g.to(LAND).empty());
    }
    {
        rig g(3, 0);
        g.f.run(CARRY);
        EXPECT_EQ(g.f.get16(O + 2), 2u);
        ASSERT_EQ(g.to(LAND).size(), 1u);
        EXPECT_EQ(g.to(LAND)[0].pr, SH2_SENTINEL_PR);
    }
    // No room: +12 = 0, no set-up, and the fighter still lands.
    rig g(3, 0);
    g.room = {0};
    g.f.put32(F + 12, 0x1234);
    g.f.run(CARRY);
    EXPECT_EQ(g.f.get32(F + 12), 0u);
    EXPECT_TRUE(g.to(ATTRS).empty());
    EXPECT_TRUE(g.to(0x0606E1CC).empty());
    EXPECT_EQ(g.to(LAND).size(), 1u);
}

// The closing pieces entered on their own: the last saves popped, then on through R2 or R3 with the
// caller's PR, or back to it.
TEST(TvsKindD9038LateModes, ClosingPieces) {
    struct row {
        const char *name;
        uint32_t entry;
        int pops;      // R14 only, or R13 and R14
        uint32_t via;  // 0: back to PR
        int reg;
    } rows[] = {
        {"mode 28's end path", 0x0609C656, 2, STAND, 2}, {"mode 31's tail", 0x0609D27C, 1, FALL, 3},
        {"mode 32's tail", 0x0609D6C4, 1, STAND18, 3},   {"mode 33's tail", 0x0609D85A, 1, LAND, 3},
        {"mode 31's return", 0x0609D5BC, 1, 0, 0},       {"mode 32's return", 0x0609D6CE, 1, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig g(0, 0);
        g.f.push_arg(0x14141414);
        if (w.pops == 2) g.f.push_arg(0x13131313);
        if (w.reg) g.f.c.r[w.reg] = w.via;
        g.f.c.r[4] = F;
        g.f.may_change = 1u << 13 | 1u << 14 | 1u << 15;
        const uint32_t sp = g.f.c.r[15];
        g.f.run(w.entry);
        EXPECT_EQ(g.f.c.r[14], 0x14141414u);
        EXPECT_EQ(g.f.c.r[15], sp + 4u * (uint32_t)w.pops);
        if (w.pops == 2) {
            EXPECT_EQ(g.f.c.r[13], 0x13131313u);
        }
        if (!w.via) {
            EXPECT_TRUE(g.f.calls.empty());
            continue;
        }
        ASSERT_EQ(g.f.calls.size(), 1u);
        EXPECT_EQ(g.f.calls[0].addr, w.via);
        EXPECT_EQ(g.f.calls[0].r[4], F);
        EXPECT_EQ(g.f.calls[0].pr, SH2_SENTINEL_PR);
    }
}

}  // namespace
