// The row-13 kind's blink and burst motion modes: when they burst and move, where the six objects of a
// burst stand, what each object is given, and how the modes end.
#include <gtest/gtest.h>

#include <vector>

#include "frame_rig.h"
#include "guest/st042/st042.h"

namespace {

constexpr uint32_t K = 0x060C6000u, PARAMS = 0x060C6800u;
// Positions are 16.16 fixed point, so the actor stands at X 256.0, height 128.0 and depth 96.0. A
// smaller height is further up, which is why the "high" row further down expects a lower number.
constexpr uint32_t X = 0x01000000u, Y = 0x00800000u, Z = 0x00600000u;
constexpr uint32_t Q = game::SPAWN_REQUEST;

// One object's place, copied out of the request at the moment of the spawn call. After the run the
// request block can show just one set of values, so the six places have to be collected on the
// way.
struct spawned {
    uint32_t x, y, z;
};

struct burst_run {
    guest_fixture f{&st042_module};
    std::vector<spawned> objects;
    burst_run(uint8_t frame, uint16_t timer, uint32_t w = 0x300000, uint32_t h = 0x200000) {
        f.fill(K, K + 440, 0);
        // The 0xEE pattern makes untouched request fields visible: ObjectPlacesAndFields still
        // expects it at offsets 0, 40 and 48 after a burst.
        f.fill(Q, Q + 64, 0xEE);
        f.put32(K + act::PARAMS, PARAMS);
        f.put32(PARAMS + 24, w);
        f.put32(PARAMS + 28, h);
        f.put8(K + act::FRAME, frame);
        f.put16(K + act::FRAME_TIMER, timer);
        f.put32(K + act::X, X);
        f.put32(K + act::HEIGHT, Y);
        f.put32(K + act::DEPTH, Z);
        f.put16(K + act::SCALE, 0x100);
        f.put16(K + act::DEPTH_BIAS, 0x0123);
        f.put8(K + act::FACING, 1);
        // Remainder here and quotient on the next line, both r1 by r0 and unsigned. A zero divisor
        // gives 0, which the rows with a zero width or a height below 4 rely on.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) {
            objects.push_back({f.get32(c.r[4] + 4), f.get32(c.r[4] + 8), f.get32(c.r[4] + 12)});
            c.r[0] = 0;
        });
        for (uint32_t a : {k0::F_060082B4, game::F_0606AA00, game::F_0606C528}) f.stub(a);
    }
    // Six objects' draws: the X draw `rx`, the height draw `ry`, and a third one.
    void draws(uint32_t rx, uint32_t ry, int bursts = 1) {
        std::vector<uint32_t> v;
        // Six objects with three draws each make 18 values for one burst. Each object gets the
        // same three, so all six are expected at one spot.
        for (int n = 0; n < 6 * bursts; ++n) v.insert(v.end(), {rx, ry, 0x99});
        f.random_script({});
        switch (v.size()) {
        case 18:
            f.random_script({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12],
                             v[13], v[14], v[15], v[16], v[17]});
            break;
        default: break;
        }
    }
    void run(uint32_t addr) {
        f.c.r[4] = K;
        f.run(addr);
    }
    size_t count(uint32_t addr) const {
        size_t n = 0;
        for (const call_rec &c : f.calls) n += c.addr == addr;
        return n;
    }
};

// Each row enters one mode's routine at a given frame and tick and checks whether that tick
// bursts, moves the actor, or does neither.
TEST(St042Bursts, WhenTheModesBurstAndMove) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t frame;
        uint16_t timer;
        bool burst;
        uint32_t x_after, z_after;
    };
    const row rows[] = {
        {"26: frame 0 tick 0", 0x0609A9AC, 0, 0, true, X, Z},
        {"26: frame 1 tick 0 moves back", 0x0609A9AC, 1, 0, false, X - 0x600000, Z},
        {"26: frame 1 tick 8", 0x0609A9AC, 1, 8, true, X, Z},
        {"26: frame 0 tick 1", 0x0609A9AC, 0, 1, false, X, Z},
        {"27: frame 1 tick 16 moves in depth, then bursts", 0x0609AB42, 1, 16, true, X, 0},
        {"27: frame 1 tick 8", 0x0609AB42, 1, 8, false, X, Z},
        {"16: frame 1 tick 8", 0x0609AD04, 1, 8, true, X, Z},
        {"16: frame 2", 0x0609AD04, 2, 0, false, X, Z},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_run r(w.frame, w.timer);
        // The speed is 96.0, equal to the starting depth, so the single step in depth of the mode
        // 27 row ends at exactly 0. Along X, with facing 1, the same step gives X - 0x600000.
        r.f.put32(K + act::VX, 0x600000);
        r.f.put32(K + act::MOTION_WORD, 0);
        if (w.burst)
            r.draws(0, 0);
        else
            r.f.random_script({});
        r.run(w.addr);
        EXPECT_EQ(r.objects.size(), w.burst ? 6u : 0u);
        EXPECT_EQ(r.f.draws(), w.burst ? 18 : 0) << "three draws per object";
        EXPECT_EQ(r.count(k0::F_060082B4), w.burst ? 1u : 0u);
        if (w.burst) {
            // The sound must come after the six spawns, so it is looked for as the last recorded
            // call.
            const call_rec &last = r.f.calls.back();
            EXPECT_EQ(gt_hex(last.addr), gt_hex(k0::F_060082B4));
            EXPECT_EQ(last.r[4], 51u);
            EXPECT_EQ(gt_hex(last.pr), gt_hex(SH2_SENTINEL_PR)) << "the sound is the routine's tail call";
            // Draw 0 gives 4 * ((0 % 0x300000) / 3) - 0x300000 / 2 = -0x180000, which is 24.0 to
            // the left.
            EXPECT_EQ(gt_hex(r.objects[5].x), gt_hex(X - 0x180000)) << "draw 0: at the left of the actor";
        }
        EXPECT_EQ(gt_hex(r.f.get32(K + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(K + act::DEPTH)), gt_hex(w.z_after));
    }
}

TEST(St042Bursts, ObjectPlacesAndFields) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t frame;
        uint16_t timer;
        uint32_t w, h, rx, ry;
        uint32_t x, y;
    };
    // Worked for "normal": 0x300009 % 0x300000 = 9, 9 / 3 = 3, 4 * 3 = 12, and half the width is
    // 0x180000. For "wide": 2 * 9 = 18, and 0x80007 % (0x200000 / 4) = 7. With a height of 3 the
    // quarter is 0, so the remainder is 0 and the object stays at Y.
    const row rows[] = {
        // Normal: X + 4 * ((rx % w) / 3) - w / 2, height - ry % h.
        {"normal", 0x0609A9AC, 0, 0, 0x300000, 0x200000, 0x300009, 0x200005, X + 12 - 0x180000, Y - 5},
        {"zero width and height", 0x0609A9AC, 0, 0, 0, 0, 0x1234, 0x5678, X, Y},
        // Wide: X + 2 * (rx % w) - w, height - ry % (h / 4).
        {"wide", 0x0609AD04, 0, 0, 0x300000, 0x200000, 0x300009, 0x80007, X + 18 - 0x300000, Y - 7},
        {"wide, height below 4", 0x0609AD04, 0, 0, 0x300000, 3, 0x300009, 2, X + 18 - 0x300000, Y},
        // High: the normal place 32.0 higher.
        {"high", 0x0609AD04, 1, 8, 0x300000, 0x200000, 0x300009, 0x200005, X + 12 - 0x180000,
         Y - 5 - 0x200000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_run r(w.frame, w.timer, w.w, w.h);
        r.draws(w.rx, w.ry);
        r.run(w.addr);
        ASSERT_EQ(r.objects.size(), 6u);
        for (const spawned &o : r.objects) {
            EXPECT_EQ(gt_hex(o.x), gt_hex(w.x));
            EXPECT_EQ(gt_hex(o.y), gt_hex(w.y));
            EXPECT_EQ(gt_hex(o.z), gt_hex(Z));
        }
        // This is -1.0 in 16.16. The request is read after the run, so these checks see the values
        // left by the last of the six objects.
        EXPECT_EQ(gt_hex(r.f.get32(Q + 20)), "FFFF0000");
        for (uint32_t off : {16u, 24u, 28u, 32u, 36u}) EXPECT_EQ(r.f.get32(Q + off), 0u) << off;
        // One and a half times the actor's scale: 0x100 + 0x80.
        EXPECT_EQ(r.f.get16(Q + 42), 0x180u);
        EXPECT_EQ(r.f.get8(Q + 52), 67u);
        EXPECT_EQ(r.f.get8(Q + 54), 0u);
        EXPECT_EQ(r.f.get16(Q + 50), 0x1880u);
        EXPECT_EQ(r.f.get8(Q + 55), 1u);
        EXPECT_EQ(r.f.get16(Q + 46), 0x0123u);
        EXPECT_EQ(r.f.get32(Q + 0), 0xEEEEEEEEu) << "the owner is not written";
        EXPECT_EQ(r.f.get16(Q + 40), 0xEEEEu);
        EXPECT_EQ(r.f.get16(Q + 48), 0xEEEEu);
    }
}

TEST(St042Bursts, ScaleOfTheObjects) {
    struct row {
        uint16_t scale, want;
    };
    // The scale is signed and its half is rounded toward zero: 0x0C1 is 193, and 193 + 96 = 289 =
    // 0x121. For -255 the half is -127, giving -382 = 0xFE82; an arithmetic shift would give -128
    // and 0xFE81.
    const row rows[] = {{0x100, 0x180}, {0x0C1, 0x121}, {0xFF01, 0xFE82}};  // -255: -255 + -127
    for (const row &w : rows) {
        SCOPED_TRACE(w.scale);
        burst_run r(0, 0);
        r.f.put16(K + act::SCALE, w.scale);
        r.draws(0, 0);
        r.run(0x0609A9AC);
        EXPECT_EQ(gt_hex(r.f.get16(Q + 42)), gt_hex(w.want));
    }
}

TEST(St042Bursts, Endings) {
    struct row {
        const char *name;
        uint32_t addr;
        int16_t gauge;
        uint32_t tail;
    };
    const row rows[] = {
        {"26 stands", 0x0609A9AC, -1, game::F_0606AA00},
        {"27 stands", 0x0609AB42, -1, game::F_0606AA00},
        {"16 with gauge -1: action 5", 0x0609AD04, -1, game::F_0606C528},
        {"16 with gauge 0: standing", 0x0609AD04, 0, game::F_0606AA00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Frame 0 tick 0 is a burst tick for modes 26 and 16, yet one call in all is allowed
        // below. The end of the animation must therefore be tested before the burst.
        burst_run r(0, 0);
        r.f.put8(K + act::ANIM_END, 1);
        r.f.put16(K + act::STUN, (uint16_t)w.gauge);
        r.f.random_script({});
        r.run(w.addr);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.tail));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(K));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
    }
}

TEST(St042Bursts, WideBurstSoundIsAnOrdinaryCall) {
    burst_run r(0, 0);
    r.draws(0, 0);
    r.run(0x0609AD04);
    EXPECT_EQ(r.objects.size(), 6u);
    ASSERT_EQ(r.count(k0::F_060082B4), 1u);
    EXPECT_EQ(gt_hex(r.f.calls.back().addr), gt_hex(k0::F_060082B4));
    // A return address other than the sentinel means that the sound returns into the mode's
    // routine. The burst of frame 1 tick 8 differs: there the sound is a tail call.
    EXPECT_NE(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
}

}  // namespace
