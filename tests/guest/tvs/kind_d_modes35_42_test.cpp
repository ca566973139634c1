// Kind D's motion modes at TVS.BIN's addresses: mode 35, the charged shot; mode 36, the sweeping shots;
// mode 39, the distant pair; mode 40, the rush with its steering entries; mode 41, the three-phase gauge
// attack; mode 42, the diving slam. The kernel's arithmetic runs as stubs with its own semantics; the
// spawners, the line drawer, the set-up sequence, the attribute copy, the ramps and the sound are
// recorders.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "kernel_arith.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, C = GT_SCRATCH + 0x400;
constexpr uint32_t REQ = 0x060E2324, CAMERA = 0x060E2150, SHAKE_RECORD = 0x060E2304;
constexpr uint32_t CHARGED = 0x06096AFC, SWEEP = 0x06096EB0, FAR_PAIR = 0x060973B6, RUSH = 0x06097668,
                   STEER = 0x060976FC, UP_STEP = 0x06097700, GAUGE41 = 0x060977EC, DIVE = 0x06097D08;
constexpr uint32_t SHOT_RUN = 0x0607CABA, FLASH_RUN = 0x0607D544;
constexpr uint32_t STAND = 0x0606BED0, FLIGHT = 0x06094F0E, FALL = 0x0606C25C, LANDING = 0x0606C190,
                   PAY = 0x0606E8F8, LINES = 0x06070E92, GLOW = 0x0607959A, PARTICLE = 0x060794CC,
                   AFTERIMAGE = 0x0607979C, STATS = 0x06070904, SHAKE = 0x0607053C, TARGET = 0x0606445C,
                   RAMP = 0x06064492;
const uint32_t SETUP[] = {0x0606E1CC, 0x0606E1D4, 0x0606E20A, 0x0606E22C, 0x0606E288};

int32_t sine(uint32_t a) {
    return (int32_t)((a & 1023) * 7) - 3000;  // distinct per angle, both signs
}

struct fixture {
    guest_fixture f{&tvs_module};
    std::vector<uint32_t> runs;     // what the allocator hands out, in turn (0: the table is full)
    std::vector<uint32_t> handler;  // the routines the children were given
    bool always = false;            // every allocation gets runs[0]
    explicit fixture(std::vector<uint32_t> r = {C, C}) : runs(std::move(r)) {
        tvs_stub_arith(f);
        f.fill(A, A + 320, 0);
        f.fill(C, C + 320, 0xEE);
        for (uint32_t a : {STAND, FLIGHT, FALL, LANDING, PAY, LINES, GLOW, PARTICLE, AFTERIMAGE, STATS, SHAKE,
                           TARGET, RAMP, k0::F_060082B4})
            f.stub(a);
        for (uint32_t a : SETUP) f.stub(a);
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine(c.r[4]); });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)sine(c.r[4] + 256); });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            handler.push_back(c.r[7]);
            if (always)
                c.r[0] = runs[0];
            else
                c.r[0] = handler.size() <= runs.size() ? runs[handler.size() - 1] : 0;
        });
        f.put32(A + 124, 0x00640000);
        f.put32(A + 128, 0x00C80000);
        f.put32(A + 132, 0x00320000);
        f.put16(A + 164, 0x0100);
        f.put16(A + 166, 0x0100);
        f.put16(A + 168, 0x0200);
        f.put16(A + 174, 7);
        f.put8(A + 259, 3);
        f.put8(A + 261, 5);
        f.c.r[4] = A;
    }
    void frame(uint8_t step, int16_t timer, uint8_t facing = 0) {
        f.put8(A + 87, step);
        f.put16(A + 84, (uint16_t)timer);
        f.put8(A + 187, facing);
    }
    size_t count(uint32_t a) const {
        size_t n = 0;
        for (auto &k : f.calls) n += k.addr == a;
        return n;
    }
    const call_rec *first(uint32_t a) const {
        for (auto &k : f.calls)
            if (k.addr == a) return &k;
        return nullptr;
    }
};

// Mode 35's charging frame: the charge grows and one gauge point is paid on every tick; a new press of
// 0x1005 releases from timer 2 on, a negative gauge at once; a release skips the tick's glow.
TEST(TvsKindDChargedShot, ChargingAndRelease) {
    struct row {
        const char *name;
        int16_t timer;
        uint16_t pressed;
        int16_t gauge;
        bool release;
    } rows[] = {
        {"press at timer 0 ignored", 0, 0x0001, 10, false},
        {"press at timer 1 ignored", 1, 0x1000, 10, false},
        {"press at timer 2 releases", 2, 0x0004, 10, true},
        {"another button does not", 5, 0x0002, 10, false},
        {"negative gauge at timer 0 releases", 0, 0, -1, true},
        {"gauge 0 keeps charging", 3, 0, 0, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(0, r.timer);
        x.f.put16(A + 420, r.pressed);
        x.f.put16(A + 246, (uint16_t)r.gauge);
        x.f.put32(A + 156, 0x30000);
        x.f.run(CHARGED);
        EXPECT_EQ(x.f.get32(A + 156), 0x50000u);
        ASSERT_NE(x.first(PAY), nullptr);
        EXPECT_EQ(x.first(PAY)->r[5], 1u);
        EXPECT_EQ(x.count(LINES), 2u);
        EXPECT_EQ(x.count(k0::F_060082B4), r.timer == 0 ? 1u : 0u);
        EXPECT_EQ(x.f.get8(A + 87), r.release ? 1u : 0u);
        EXPECT_EQ(x.f.get16(A + 84), r.release ? 0xFFFFu : (uint16_t)r.timer);
        EXPECT_EQ(x.count(GLOW), r.release ? 0u : 1u);
        if (!r.release) {
            EXPECT_EQ(x.f.get16(REQ + 42), 5u * 0x100u / 256u);  // charge 5.0 at scale 1.0
        }
    }
}

// Mode 35's end flag returns to the flight before any charging; frame 3's first tick fires the shot,
// sized by the charge, then sound 29 (neither without a free run).
TEST(TvsKindDChargedShot, EndAndShot) {
    {
        fixture x;
        x.frame(0, 0);
        x.f.put8(A + 88, 1);
        x.f.run(CHARGED);
        EXPECT_EQ(x.count(FLIGHT), 1u);
        EXPECT_EQ(x.count(LINES), 0u);
        EXPECT_EQ(x.f.get32(A + 156), 0u);
    }
    for (bool free : {true, false}) {
        SCOPED_TRACE(free ? "a free run" : "the table full");
        fixture x(std::vector<uint32_t>{free ? C : 0u});
        x.frame(3, 0, 1);
        x.f.put32(A + 156, 0x60000);
        x.f.run(CHARGED);
        ASSERT_EQ(x.handler.size(), 1u);
        EXPECT_EQ(x.handler[0], SHOT_RUN);
        EXPECT_EQ(x.count(k0::F_060082B4), free ? 1u : 0u);
        if (!free) continue;
        EXPECT_EQ(x.f.get16(C + 164), 6u);
        EXPECT_EQ(x.f.get32(C + 124), 0x00640000u - 0x100000u);  // 16.0 ahead for facing 1
        EXPECT_EQ(x.f.get32(C + 8), A);
        EXPECT_EQ(x.first(k0::F_060082B4)->r[4], 29u);
    }
}

// Mode 36 fires on timers 0, 4, 8 of frame 4 at 384 + sine(+180) / 128 (mirrored for facing 1, the x
// speed negated too); +180 moves on by 32 with or without a shot; the fighter stays in R13 and the shot
// in R14.
TEST(TvsKindDSweep, ShotsByTimerAndFacing) {
    struct row {
        const char *name;
        uint8_t frame;
        int16_t timer;
        uint8_t facing;
        bool free, fires;
        int32_t vx, vy;
    } rows[] = {
        {"timer 0, facing 0", 4, 0, 0, true, true, (-473 * 6144) / 256, (1319 * -6144) / 256},
        {"timer 8, facing 1 mirrored", 4, 8, 1, true, true, -(1641 * 6144) / 256, (3433 * -6144) / 256},
        {"timer 4, no free run", 4, 4, 0, false, true, 0, 0},
        {"timer 2 does not fire", 4, 2, 0, true, false, 0, 0},
        {"frame 3 does not fire", 3, 0, 0, true, false, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(std::vector<uint32_t>{r.free ? C : 0u});
        x.frame(r.frame, r.timer, r.facing);
        uint32_t r13 = 0, r14 = 0;
        x.f.stub(k0::F_060082B4, [&](sh2_ctx &c) {
            r13 = c.r[13];
            r14 = c.r[14];
        });
        x.f.run(SWEEP);
        EXPECT_EQ(x.f.get16(A + 180), r.fires ? 32u : 0u);
        EXPECT_EQ(x.handler.size(), r.fires ? 1u : 0u);
        if (!r.fires || !r.free) {
            EXPECT_EQ(x.count(k0::F_060082B4), 0u);
            continue;
        }
        EXPECT_EQ(r13, A);
        EXPECT_EQ(r14, C);
        EXPECT_EQ((int32_t)x.f.get32(C + 136), r.vx);
        EXPECT_EQ((int32_t)x.f.get32(C + 140), r.vy);
        EXPECT_EQ(x.f.get16(C + 164), 0x180u);
        EXPECT_EQ(x.f.get32(C + 8), 0xEEEEEEEEu);  // the owner link is left alone
    }
}

// Mode 39 on frame 21's first tick: the linked object and the lasting area object 192.0 ahead on the
// fighter's depth line, sound 31 last; the end flag wins over the frame; the fighter stays in R13.
TEST(TvsKindDFarPair, ObjectsOnTheDepthLine) {
    const uint32_t D = C + 0x200;
    for (uint32_t line : {0u, 1u, 2u}) {
        SCOPED_TRACE(line);
        fixture x(std::vector<uint32_t>{C, D});
        x.f.fill(D, D + 320, 0xEE);
        x.frame(21, 0, 0);
        x.f.put32(A + 148, line);
        uint32_t r13 = 0;
        x.f.stub(STATS, [&](sh2_ctx &c) { r13 = c.r[13]; });
        x.f.run(FAR_PAIR);
        ASSERT_EQ(x.handler, (std::vector<uint32_t>{SHOT_RUN, FLASH_RUN}));
        EXPECT_EQ(r13, A);
        for (uint32_t o : {C, D}) {
            EXPECT_EQ(x.f.get32(o + 124), 0x00640000u + 0xC00000u);
            EXPECT_EQ(x.f.get32(o + 132), line * 0x600000u);
        }
        EXPECT_EQ(x.f.get32(C + 8), A);
        EXPECT_EQ(x.f.get32(D + 156), 8u);
        EXPECT_EQ(x.f.calls.back().addr, k0::F_060082B4);
        EXPECT_EQ(x.f.calls.back().r[4], 31u);
    }
    fixture x;
    x.frame(21, 0);
    x.f.put8(A + 88, 1);
    x.f.run(FAR_PAIR);
    EXPECT_EQ(x.count(STAND), 1u);
    EXPECT_TRUE(x.handler.empty());
}

// Mode 40's frame-2 rush from its head and from its two steering entries (R14 and PR pushed): the held
// 0x10 and 0x20 bend the y speed by 0.5 inside the limits (the up step against R3 when entered there),
// the move, and a contact that ends the rush.
TEST(TvsKindDRush, SteeringEntries) {
    constexpr uint32_t PRV = SH2_SENTINEL_PR;
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held;
        bool t;
        uint32_t r3;
        int32_t vy, vy_after;
        uint8_t contacts;
    } rows[] = {
        {"head, up held", RUSH, 0x10, false, 0, 0, -0x8000, 0},
        {"head, both held", RUSH, 0x30, false, 0, 0x10000, 0x10000, 0},
        {"head, up at the limit", RUSH, 0x10, false, 0, -0x40000, -0x40000, 0},
        {"head, down at the limit", RUSH, 0x20, false, 0, 0x40000, 0x40000, 0},
        {"steering, T set skips the up step", STEER, 0x30, true, 0, 0, 0x8000, 0},
        {"steering, T clear", STEER, 0x10, false, 0, -0x38000, -0x40000, 0},
        {"up step against R3", UP_STEP, 0x10, false, 0xFFFE0000u, -0x20000, -0x20000, 0},
        {"up step inside R3", UP_STEP, 0x10, false, 0xFFFE0000u, -0x18000, -0x20000, 0},
        {"a hit ends the rush", RUSH, 0, false, 0, 0x8000, 0x8000, 4},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(2, 1, 1);
        x.f.put16(A + 418, r.held);
        x.f.put32(A + 120, 0x7F000000);
        x.f.put32(A + 136, 0x30000);
        x.f.put32(A + 140, (uint32_t)r.vy);
        x.f.put8(A + 284, r.contacts);
        const uint32_t top = x.f.c.r[15];
        if (r.entry == RUSH) {
            x.f.run(RUSH);
            EXPECT_EQ(x.count(AFTERIMAGE), 0u);  // timer 1
        } else {
            x.f.push_arg(0xE14);
            x.f.push_arg(PRV);
            x.f.c.r[14] = A;
            x.f.c.r[3] = r.r3;
            x.f.c.t = r.t;
            EXPECT_EQ(x.f.run_raw(r.entry), PRV);
            EXPECT_EQ(x.f.c.r[15], top);
            EXPECT_EQ(x.f.c.r[14], 0xE14u);
        }
        EXPECT_EQ((int32_t)x.f.get32(A + 140), r.vy_after);
        EXPECT_EQ(x.f.get32(A + 124), 0x00640000u - 0x30000u);  // facing 1 moves backwards
        EXPECT_EQ(x.f.get32(A + 128), 0x00C80000u + (uint32_t)r.vy_after);
        EXPECT_EQ(x.f.get8(A + 87), r.contacts ? 3u : 2u);
        EXPECT_EQ(x.f.get16(A + 84), r.contacts ? 0u : 1u);
    }
}

// Mode 40: an afterimage of the current action and frame on timers 0, 3, 6 of frame 2 (not on others);
// every call keeps the height off the floor; at the end flag the fall above the floor, else the landing
// on it.
TEST(TvsKindDRush, AfterimagesAndEnd) {
    for (int16_t timer : {0, 1, 3, 6, 7}) {
        SCOPED_TRACE(timer);
        fixture x;
        x.frame(2, timer, 1);
        x.f.put8(A + 86, 218);
        x.f.put16(A + 160, 0x0025);
        x.f.put32(A + 120, 0x7F000000);
        x.f.run(RUSH);
        const bool fires = timer % 3 == 0;
        ASSERT_EQ(x.count(AFTERIMAGE), fires ? 1u : 0u);
        if (!fires) continue;
        EXPECT_EQ(x.first(AFTERIMAGE)->r[4], REQ);
        EXPECT_EQ(x.f.get32(REQ + 0), A);
        EXPECT_EQ(x.f.get32(REQ + 4), 0x00640000u);
        EXPECT_EQ(x.f.get32(REQ + 8), 0x00C80000u);
        EXPECT_EQ(x.f.get32(REQ + 12), 0x00320000u);
        EXPECT_EQ(x.f.get16(REQ + 42), 0x100u);
        EXPECT_EQ(x.f.get16(REQ + 48), 8u);
        EXPECT_EQ(x.f.get8(REQ + 52), 218u);
        EXPECT_EQ(x.f.get8(REQ + 53), 2u);
        EXPECT_EQ(x.f.get8(REQ + 54), 59u);
        EXPECT_EQ(x.f.get16(REQ + 50), 0x1825u);
        EXPECT_EQ(x.f.get8(REQ + 55), 1u);
        EXPECT_EQ(x.f.get16(REQ + 46), 6u);
    }
    struct row {
        const char *name;
        int32_t y, floor;
        bool ended;
        uint32_t tail;
        int32_t y_after;
    } rows[] = {
        {"ended above the floor falls", -0x10000, 0, true, FALL, -0x10000},
        {"ended on the floor lands", 0, 0, true, LANDING, 0},
        {"ended below the floor lands on it", 0x20000, 0, true, LANDING, 0},
        {"running below the floor is lifted", 0x20000, 0, false, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x;
        x.frame(3, 0);
        x.f.put32(A + 128, (uint32_t)r.y);
        x.f.put32(A + 120, (uint32_t)r.floor);
        x.f.put8(A + 88, r.ended);
        x.f.run(RUSH);
        EXPECT_EQ((int32_t)x.f.get32(A + 128), r.y_after);
        EXPECT_EQ(x.count(FALL), r.tail == FALL ? 1u : 0u);
        EXPECT_EQ(x.count(LANDING), r.tail == LANDING ? 1u : 0u);
        if (r.tail) {
            EXPECT_EQ(x.first(r.tail)->r[4], A);
        }
    }
}

// Mode 41 from its first frame to standing: phase 0 for 144 frames (a particle on even counts, a glow on
// every frame, the charge up to 512 and back), phase 1 for 256 (an object every frame, two camera points
// beside the fighter, the ramp to base + 200 and the kernel bit from count 40), phase 2 for 64 (the ramp
// back, the bit cleared at count 40), then standing; the requests are TVS.BIN's.
TEST(TvsKindDGaugeAttack, ThreePhases) {
    fixture x;
    x.always = true;
    x.f.stub_ret(k0::F_06012336, 0x00345678);
    x.f.put32(CAMERA + 408, 0);
    x.f.put32(CAMERA + 412, 0x10000000);
    x.f.put32(0x0601DD80, 0x80);
    int frames = 0, points = 0;
    int32_t peak = 0;
    std::vector<int> phase_at;  // frame on which the phase byte changed
    uint8_t phase = 0;
    while (x.count(STAND) == 0 && frames < 500) {
        x.f.put8(CAMERA + 0, 0);
        x.f.calls.clear();
        const size_t before = x.handler.size();
        x.f.c.r[4] = A;
        x.f.run(GAUGE41);
        ++frames;
        if (phase == 1) {
            EXPECT_EQ(x.handler.size(), before + 1);
            points += x.f.get8(CAMERA + 0);
        }
        if (x.first(PARTICLE)) {
            EXPECT_EQ(x.first(PARTICLE)->r[4], REQ);
            EXPECT_EQ(x.f.get32(REQ + 28), 0x00640000u);
            EXPECT_EQ(x.f.get32(REQ + 0), A);
        }
        peak = std::max(peak, (int32_t)x.f.get32(A + 156));
        const uint16_t count = x.f.get16(A + 180);
        if (phase == 1 && count == 41) {
            EXPECT_EQ(x.f.get32(0x0601DD80), 0x81u);
        }
        if (phase == 2 && count == 41) {
            EXPECT_EQ(x.f.get32(0x0601DD80), 0x80u);
        }
        if (x.f.get8(A + 282) != phase) {
            phase = x.f.get8(A + 282);
            phase_at.push_back(frames);
        }
    }
    EXPECT_EQ(frames, 464);
    EXPECT_EQ(phase_at, (std::vector<int>{144, 400}));
    EXPECT_EQ(x.handler.size(), 256u);
    EXPECT_EQ(points, 512);
    EXPECT_EQ(peak, 0x1800);
    EXPECT_EQ(x.f.get32(CAMERA + 4), 0x00640000u + (0x1900u << 13));  // scale 1.0 + the charge 0x1800
}

// Mode 41's phase 0 in counts: particles on even counts only, the glow on each, its scale from the charge.
TEST(TvsKindDGaugeAttack, GatheringPhase) {
    fixture x;
    x.f.stub_ret(k0::F_06012336, 0x00345678);
    int particles = 0, glows = 0;
    for (int n = 0; n < 144; ++n) {
        x.f.calls.clear();
        x.f.c.r[4] = A;
        x.f.run(GAUGE41);
        particles += (int)x.count(PARTICLE);
        glows += (int)x.count(GLOW);
        if (n == 128) {
            EXPECT_EQ(x.f.get16(REQ + 42), 512u * 0x100u / 256u);
        }
    }
    EXPECT_EQ(particles, 72);
    EXPECT_EQ(glows, 144);
    EXPECT_EQ(x.f.get32(A + 156), 0u);
    EXPECT_EQ(x.f.get8(A + 282), 1u);
}

// Mode 41's requests: on count 0 of phase 0 sound 46, the particle at the centre (56.0 above the feet)
// plus its three offsets with the centre in the accelerations, then the glow at the centre; in phase 1 the
// object at the fighter in mode 0 of its handler.
TEST(TvsKindDGaugeAttack, RequestsAndObject) {
    constexpr uint32_t CY = 0x00C80000u - 0x100u * 0x3800u, OFF = 0x00345678u - 0x600000u;
    fixture x;
    x.f.stub_ret(k0::F_06012336, 0x00345678);
    std::vector<uint32_t> particle, glow;
    auto grab = [&x](std::vector<uint32_t> &into) {
        return [&x, &into](sh2_ctx &) {
            for (uint32_t o = 0; o < 56; o += 4) into.push_back(x.f.get32(REQ + o));
        };
    };
    x.f.stub(PARTICLE, grab(particle));
    x.f.stub(GLOW, grab(glow));
    x.f.run(GAUGE41);
    ASSERT_EQ(x.count(k0::F_060082B4), 1u);
    EXPECT_EQ(x.first(k0::F_060082B4)->r[4], 46u);
    ASSERT_EQ(particle.size(), 14u);
    EXPECT_EQ(particle[0], A);
    EXPECT_EQ(particle[1], 0x00640000u + OFF);
    EXPECT_EQ(particle[2], CY + OFF);
    EXPECT_EQ(particle[3], 0x00320000u + OFF);
    EXPECT_EQ(particle[7], 0x00640000u);
    EXPECT_EQ(particle[8], CY);
    EXPECT_EQ(particle[9], 0x00320000u);
    EXPECT_EQ(particle[10] & 0xFFFFu, 64u);       // word +42
    EXPECT_EQ(particle[11] & 0xFFFFu, 7u);        // word +46
    EXPECT_EQ(particle[12] & 0xFFFFu, 0x1840u);   // word +50
    EXPECT_EQ(particle[13] >> 24, 17u);           // byte +52
    EXPECT_EQ((particle[13] >> 8) & 0xFFu, 19u);  // byte +54
    EXPECT_EQ(x.f.get8(REQ + 54), 0u);            // the glow's
    ASSERT_EQ(glow.size(), 14u);
    EXPECT_EQ(glow[1], 0x00640000u);
    EXPECT_EQ(glow[2], CY);
    EXPECT_EQ(glow[3], 0x00320000u);
    EXPECT_EQ(x.f.get8(REQ + 52), 11u);
    EXPECT_EQ(x.f.get16(REQ + 46), 6u);

    fixture y;
    y.f.put8(A + 282, 1);
    y.f.put16(A + 180, 5);
    y.f.put32(A + 156, 0x40);
    y.f.put8(C + 263, 0xEE);
    y.f.run(GAUGE41);
    ASSERT_EQ(y.handler, (std::vector<uint32_t>{SHOT_RUN}));
    EXPECT_EQ(y.f.get8(C + 186), 1u);
    EXPECT_EQ(y.f.get8(C + 86), 12u);
    EXPECT_EQ(y.f.get8(C + 263), 0u);
    EXPECT_EQ(y.f.get16(C + 160), 0x1840u);
    EXPECT_EQ(y.f.get16(C + 164), 0x140u);
    EXPECT_EQ(y.f.get16(C + 174), 6u);
    EXPECT_EQ(y.f.get32(C + 8), A);
    EXPECT_EQ(y.f.get32(A + 156), 0x60u);
}

// Mode 42: the dive moves on frame 3 and on held frames; touching the ground steps the frame, spawns the
// shock object and starts the shake (also without a free run); the end flag stands.
TEST(TvsKindDDive, LandingAndShake) {
    struct row {
        const char *name;
        uint8_t frame, length;
        int32_t y;
        bool free, lands;
    } rows[] = {
        {"frame 3 in the air", 3, 8, -0x200000, true, false},
        {"frame 3 reaching the ground", 3, 8, -0x10000, true, true},
        {"held frame lands", 5, 255, 0, true, true},
        {"no free run still shakes", 3, 8, 0, false, true},
        {"frame 4 does not move", 4, 8, -0x10000, true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        fixture x(std::vector<uint32_t>{r.free ? C : 0u});
        x.frame(r.frame, 6, 0);
        x.f.put8(A + 92, r.length);
        x.f.put32(A + 120, 0);
        x.f.put32(A + 128, (uint32_t)r.y);
        x.f.put32(A + 140, 0x20000);
        x.f.run(DIVE);
        const bool moves = r.frame == 3 || r.length == 255;
        EXPECT_EQ(x.count(SHAKE), r.lands ? 1u : 0u);
        EXPECT_EQ(x.f.get8(A + 87), r.frame + (r.lands ? 1u : 0u));
        if (r.lands) {
            EXPECT_EQ(x.first(SHAKE)->r[4], SHAKE_RECORD);
            EXPECT_EQ(x.first(SHAKE)->r[5], 16u);
            EXPECT_EQ(x.first(SHAKE)->r[6], 64u);
            EXPECT_EQ(x.f.get32(A + 128), 0u);
            EXPECT_EQ(x.f.get16(A + 84), 0u);
            EXPECT_EQ(x.handler, (std::vector<uint32_t>{FLASH_RUN}));
        } else {
            EXPECT_EQ(x.f.get32(A + 128), (uint32_t)r.y + (moves ? 0x20000u : 0u));
        }
        if (r.lands && r.free) {
            EXPECT_EQ(x.f.get32(C + 124), 0x00640000u + 0x100000u);
        }
    }
    fixture x;
    x.frame(4, 0);
    x.f.put8(A + 88, 1);
    x.f.run(DIVE);
    EXPECT_EQ(x.count(STAND), 1u);
}

}  // namespace
