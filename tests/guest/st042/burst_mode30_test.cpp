// The burst kind's motion mode 30: the burst's seven objects (place, look, random piece speeds), the
// projectile on the ground line ahead, the end into standing, and the failed allocation.
#include <gtest/gtest.h>

#include <vector>

#include "burst_rig.h"

namespace {

constexpr uint32_t A = BURST_ACTOR;
constexpr uint32_t P = 0x060C8000u;  // the projectile
constexpr uint32_t Q = game::SPAWN_REQUEST;

// One spawn description as the spawner saw it.
struct desc {
    // The three longs in other are ORed together, so it is 0 only when all three are 0.
    uint32_t x, h, d, vx, vh, ah, other;                    // other: +24 | +28 | +36
    uint32_t scale, bias, look, action, b54, facing, keep;  // keep: +0 ^ +40 ^ +48
};

// The shared rig with an actor in place, a spawn request and a projectile record filled with
// marker values, and the callees stubbed. The stubs hold this, so a run object has to stay where
// it was built.
struct mode30_run : burst_run {
    std::vector<desc> seen;
    explicit mode30_run(uint32_t alloc = P) {
        // 0xEE marks the record as not yet written: a field that later reads 0 was cleared by the
        // code under test, since the stubbed set-up routines write nothing here.
        f.fill(P, P + 320, 0xEE);
        f.fill(Q, Q + 56, 0);
        f.put32(Q + 0, 0x0A0A0A0Au);
        // A long at +40 also covers the scale at +42, and the one at +48 covers the look at +50.
        // Both therefore start out wrong and must be written by the burst, while the halves at +40
        // and +48 must survive.
        f.put32(Q + 40, 0x0B0B0B0Bu);
        f.put32(Q + 48, 0x0C0C0C0Cu);
        f.put32(A + act::X, 0x01000000u);
        f.put32(A + act::HEIGHT, 0x00800000u);
        f.put32(A + act::DEPTH, 0x00300000u);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 5);
        // The description is copied at each call, because the same request is filled again for the
        // next object; after the run only the last one could still be read.
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) {
            const uint32_t q = c.r[4];
            seen.push_back({f.get32(q + 4), f.get32(q + 8), f.get32(q + 12), f.get32(q + 16), f.get32(q + 20),
                            f.get32(q + 32), f.get32(q + 24) | f.get32(q + 28) | f.get32(q + 36),
                            f.get16(q + 42), f.get16(q + 46), f.get16(q + 50), f.get8(q + 52), f.get8(q + 54),
                            f.get8(q + 55), f.get32(q + 0) ^ f.get16(q + 40) ^ f.get16(q + 48)});
        });
        // Stands in for the unsigned remainder: divisor in R0, dividend in R1, result in R0. A
        // divisor of 0 gives 0, so the host does not divide by zero.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub_ret(k0::F_060094F4, 3);
        // An alloc of 0 plays the table without a free record.
        f.stub_ret(k0::F_06009478, alloc);
        stub_all({k0::F_060082B4, game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                  game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434});
    }
    void at(uint8_t frame, uint16_t timer) {
        set8(act::FRAME, frame);
        set16(act::FRAME_TIMER, timer);
    }
    std::vector<uint32_t> sounds() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr == k0::F_060082B4) v.push_back(c.r[4]);
        return v;
    }
};

// Frame 1 at timer 0 is also the burst's own trigger. With the animation's end flag set only the
// standing setter is called, so the end is decided before the burst.
TEST(St042BurstMode30, EndStandsWithoutBurst) {
    mode30_run r;
    r.at(1, 0);
    r.set8(act::ANIM_END, 1);
    r.run(st042::F_0609B4FC);
    EXPECT_EQ(r.called(), burst_names({game::F_0606AA00}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
}

// One central object comes first, then six pieces from the same place, each with two random draws
// for its speeds.
TEST(St042BurstMode30, Burst) {
    struct row {
        const char *name;
        uint8_t facing;
        uint16_t scale;
        uint32_t x, h;  // the objects' place
    };
    // Positions are 16.16 fixed point and the scale has 8 fraction bits. The offset is 62 in X and
    // 70 in height, times the scale: at 0x80 that makes 31 (0x1F0000) and 35 (0x230000). Facing
    // turns the sign of the X part only.
    const row rows[] = {
        {"facing 0, scale 1.0", 0, 0x100, 0x01000000u + 0x003E0000u, 0x00800000u - 0x00460000u},
        {"facing 1", 1, 0x100, 0x01000000u - 0x003E0000u, 0x00800000u - 0x00460000u},
        {"half scale", 0, 0x80, 0x01000000u + 0x001F0000u, 0x00800000u - 0x00230000u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode30_run r;
        r.at(1, 0);
        r.set8(act::FACING, w.facing);
        r.set16(act::SCALE, w.scale);
        // Six pairs: the X speed's draw, then the height speed's.
        r.f.random_script({0, 0x1FF, 383, 0x100, 384 + 192, 0x80, 1000, 0xFF01, 5, 7, 200, 0x42});
        r.run(st042::F_0609B4FC);
        // Two draws for each of the six pieces; the central object takes none.
        EXPECT_EQ(r.f.draws(), 12);
        ASSERT_EQ(r.seen.size(), 7u);
        const desc &first = r.seen[0];
        EXPECT_EQ(gt_hex(first.x), gt_hex(w.x));
        EXPECT_EQ(gt_hex(first.h), gt_hex(w.h));
        EXPECT_EQ(gt_hex(first.d), "00300000");
        EXPECT_EQ(first.vx | first.vh | first.ah | first.other, 0u);
        EXPECT_EQ(first.scale, w.scale);
        // One below the actor's depth bias of 10; the pieces get one above it.
        EXPECT_EQ(first.bias, 9u);
        EXPECT_EQ(gt_hex(first.look), "00001840");
        EXPECT_EQ(first.action, 17u);
        EXPECT_EQ(first.b54, 0u);
        EXPECT_EQ(first.facing, w.facing);
        const int32_t s = (int16_t)w.scale;
        // The draw modulo 384, less 192, gives -192 to 191. Draw 576 leaves 192 and so 0; draw
        // 1000 leaves 232 and so 40. Times scale 0x100, -192 becomes -0xC000, a speed of -0.75.
        const int32_t vx[] = {-192, 191, 0, 1000 % 384 - 192, 5 - 192, 200 - 192};
        // Only the low byte of the draw counts: 0x1FF gives 0xFF, 0x100 gives 0 and 0xFF01 gives
        // 1. The product with the scale is negated, so these speeds are never positive.
        const int32_t vh[] = {0xFF, 0, 0x80, 0x01, 7, 0x42};
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const desc &p = r.seen[1 + i];
            EXPECT_EQ(gt_hex(p.x), gt_hex(w.x));
            EXPECT_EQ(gt_hex(p.h), gt_hex(w.h));
            EXPECT_EQ(gt_hex(p.vx), gt_hex((uint32_t)(vx[i] * s)));
            EXPECT_EQ(gt_hex(p.vh), gt_hex((uint32_t)(-(vh[i] * s))));
            // The height acceleration follows the scale too: 0x1000 at scale 0x100, 0x800 at 0x80.
            // It is positive and so works against the starting speed.
            EXPECT_EQ(gt_hex(p.ah), gt_hex((uint32_t)(s * 16)));
            EXPECT_EQ(p.other, 0u);
            EXPECT_EQ(p.bias, 11u);
            EXPECT_EQ(p.action, 22u);
            EXPECT_EQ(p.b54, 1u);
            EXPECT_EQ(p.keep, 0x0A0A0A0Au ^ 0x0B0Bu ^ 0x0C0Cu) << "owner, +40, +48 kept";
        }
        EXPECT_EQ(r.sounds(), std::vector<uint32_t>{40});
        EXPECT_EQ(r.called().find(gt_hex(k0::F_06009478)), std::string::npos) << "no projectile this tick";
    }
}

// The projectile comes at frame 1, timer 16. The distance is in whole units, so 64 becomes
// 0x00400000 and is added to X for facing 0 or subtracted for facing 1.
TEST(St042BurstMode30, Projectile) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t distance;  // +148
        uint32_t x;
    };
    const row rows[] = {
        {"64 ahead, facing 0", 0, 64, 0x01400000u},
        {"64 ahead, facing 1", 1, 64, 0x00C00000u},
        {"no distance", 0, 0, 0x01000000u},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode30_run r;
        r.at(1, 16);
        r.set8(act::FACING, w.facing);
        r.f.put32(A + act::AX, w.distance);
        r.run(st042::F_0609B4FC);
        // The whole list is compared, so an extra, missing or reordered call fails, and the fixed
        // indices into calls below are good.
        EXPECT_EQ(r.called(), burst_names({k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04,
                                           game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
                                           game::F_0606F434, k0::F_060082B4}));
        EXPECT_EQ(r.f.calls[0].r[4], 320u);
        EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), "000000B0");
        EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), "00000210");
        // The 3 is what the first call returned for a size of 320; it is passed on to the
        // allocation.
        EXPECT_EQ(r.f.calls[1].r[6], 3u);
        EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), gt_hex(game::F_0607DBEE));
        // The five set-up routines each get their own part of the new record, in rising order of
        // address.
        const uint32_t blocks[] = {P, P + 76, P + 100, P + 120, P + 196};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(gt_hex(r.f.calls[2 + i].r[4]), gt_hex(blocks[i]));
        EXPECT_EQ(gt_hex(r.f.calls[7].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[7].r[5]), gt_hex(P));
        EXPECT_EQ(r.f.calls[8].r[4], 32u);
        EXPECT_EQ(gt_hex(r.f.calls[8].pr), gt_hex(SH2_SENTINEL_PR)) << "the sound a tail call";
        EXPECT_EQ(gt_hex(r.f.get32(P + act::X)), gt_hex(w.x));
        EXPECT_EQ(r.f.get32(P + act::HEIGHT), 0u) << "always on the ground line";
        EXPECT_EQ(gt_hex(r.f.get32(P + act::DEPTH)), "00300000");
        EXPECT_EQ(gt_hex(r.f.get32(P + act::VX)), "00040000");
        // These five longs held 0xEE before. They include +148, which on the actor holds the
        // distance, so that value is not carried over into the projectile.
        for (uint32_t off = 140; off <= 156; off += 4) EXPECT_EQ(r.f.get32(P + off), 0u) << off;
        EXPECT_EQ(gt_hex(r.f.get16(P + 160)), "00001840");
        EXPECT_EQ(r.f.get8(P + act::FACING), w.facing);
        EXPECT_EQ(r.f.get16(P + act::DEPTH_BIAS), 11u);
        EXPECT_EQ(r.f.get16(P + act::SCALE), 0x100u);
        EXPECT_EQ(r.f.get16(P + 180), 32u);
        EXPECT_EQ(r.f.get16(P + 176), 0u);
        EXPECT_EQ(r.f.get8(P + act::BIT), 3u);
        EXPECT_EQ(r.f.get8(P + act::SAVED_SIDE), 5u);
        EXPECT_EQ(gt_hex(r.f.get32(P + 8)), gt_hex(A));
    }
}

TEST(St042BurstMode30, NothingElseActs) {
    // No free records: no projectile, no sound. Frame 2 at tick 16: nothing at all.
    mode30_run r(0);
    r.at(1, 16);
    r.run(st042::F_0609B4FC);
    EXPECT_EQ(r.called(), burst_names({k0::F_060094F4, k0::F_06009478}));
    // The marker is still there, so nothing was written through the failed allocation's result.
    EXPECT_EQ(r.f.get32(P + act::X), 0xEEEEEEEEu);

    mode30_run s;
    s.at(2, 16);
    s.run(st042::F_0609B4FC);
    EXPECT_EQ(s.called(), "");
    mode30_run t;
    t.at(2, 0);
    t.run(st042::F_0609B4FC);
    EXPECT_EQ(t.called(), "");
}

// 0609B4F2, the common exit's end: R11 to R14 popped (pushed R14 first), the return.
TEST(St042BurstMode30, CommonExitPops) {
    // Uses the bare fixture, since this piece of code touches only the stack and registers. The
    // values are pushed from R14 down to R11, which leaves R11 on top, where the first pop takes
    // it.
    guest_fixture f{&st042_module};
    for (uint32_t v : {0xEEEE0014u, 0xDDDD0013u, 0xCCCC0012u, 0xBBBB0011u}) f.push_arg(v);
    // Four longs are on the stack, so 16 bytes up is where the stack pointer must end.
    const uint32_t sp = f.c.r[15] + 16;
    f.c.pr = SH2_SENTINEL_PR;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609B4F2u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(gt_hex(f.c.r[11]), "BBBB0011");
    EXPECT_EQ(gt_hex(f.c.r[14]), "EEEE0014");
}

}  // namespace
