/*
 * Runs guest routines for four motion modes on a prepared actor and checks the memory they write
 * and the calls they make. A rig fills the parameter blocks with marker bytes, stubs the callees
 * and gives the actor default fields; a case then overrides some of these, runs one mode entry and
 * compares the results. The stubs for the spawn and effect calls copy their parameter block at the
 * moment of the call, since the guest reuses one block for several calls. The cases are plain
 * functions taking the module, so the macro at the end can register them as tests of a suite for
 * any module.
 */
#pragma once
// The fourth fighter kind's charging stance (motion mode 28), its releases (modes 29 and 30) and its
// single projectile (mode 31).
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "stage/fighter_d_rig.h"

namespace fighter_d_modes {

constexpr uint32_t A = FD_ACTOR;
// Guest address at which the mode 28 routine is entered. The actor it works on is always at A,
// which the rigs fill before each run.
constexpr uint32_t MODE28 = 0x060A2AC2;
// Guest addresses of the two parameter blocks the routines fill before calling out. The same block
// is refilled for each call, so its contents after a run show only the last one.
constexpr uint32_t SPAWN = 0x060978D0u, EFFECT = 0x06097908u;
// Start position given to the actor by both rigs. The expected positions below are offsets from
// it, worked out in unsigned arithmetic so that they wrap as the 32-bit guest values do.
constexpr uint32_t X = 0x01000000, H = 0x00500000, DEPTH = 0x00200000;

// Snapshot of the block at SPAWN, taken from offsets 4, 8, 12, 42, 46, 50, 52, 54 and 55 in that
// order. Both rigs fill it by position in a braced list, so a reordered field here needs the same
// change in both stubs.
struct spawned {
    uint32_t x, y, depth;
    uint16_t scale, bias, colour;
    uint8_t action, b54, facing;
};
// Snapshot of the 28-byte block at EFFECT: p holds two points, each as x, y and depth, followed by
// the halfwords at offsets 24 and 26.
struct effect {
    uint32_t p[6];
    uint16_t kind, count;
};

// Fixture for mode 28. Its stubs capture this and append to the vectors, so the rig must stay
// where it was built: a copy or move would leave the stubs writing to the old object.
struct charge_rig {
    fd_rig g;
    std::vector<spawned> spawns;
    std::vector<effect> effects;
    std::vector<uint32_t> angles;
    // sv and cv are the fixed results of the two angle lookups, whatever angle is asked for. That
    // lets a case choose the spread directly, while the angles themselves are recorded and checked
    // separately.
    charge_rig(const stage_held_at &k, int16_t sv, int16_t cv) : g(k) {
        // The marker bytes make an unwritten field recognisable: a word of SPAWN that the routine
        // skips still reads 0xABABABAB afterwards.
        g.f.fill(SPAWN, SPAWN + 56, 0xAB);
        g.f.fill(EFFECT, EFFECT + 28, 0xCD);
        // Absolute value of r4. Negating as 0u - r4 keeps the lowest 32-bit integer defined, where
        // a signed negation would overflow.
        g.f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Signed quotient with the dividend in r1 and the divisor in r0. C++ division truncates,
        // so -7 / 2 gives -3 and not -4; the expected values below round the same way.
        g.f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        g.f.stub(k0::F_06009764, [this, sv](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            // Widened through int32_t so that a negative result fills the upper half of r0:
            // -0x1FF0 is returned as 0xFFFFE010.
            c.r[0] = (uint32_t)(int32_t)sv;
        });
        g.f.stub(k0::F_06009772, [this, cv](sh2_ctx &c) {
            angles.push_back(c.r[4]);
            c.r[0] = (uint32_t)(int32_t)cv;
        });
        // The fields are read here and not after the run because the second spawn overwrites the
        // first one in the same block.
        g.f.stub(game::F_060780CA, [this](sh2_ctx &c) {
            const auto &f = g.f;
            EXPECT_EQ(c.r[4], SPAWN);
            spawns.push_back({f.get32(SPAWN + 4), f.get32(SPAWN + 8), f.get32(SPAWN + 12),
                              (uint16_t)f.get16(SPAWN + 42), (uint16_t)f.get16(SPAWN + 46),
                              (uint16_t)f.get16(SPAWN + 50), (uint8_t)f.get8(SPAWN + 52),
                              (uint8_t)f.get8(SPAWN + 54), (uint8_t)f.get8(SPAWN + 55)});
        });
        g.f.stub(game::F_0606F9C2, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], EFFECT);
            effect e{};
            for (int k = 0; k < 6; ++k) e.p[k] = g.f.get32(EFFECT + 4 * k);
            e.kind = (uint16_t)g.f.get16(EFFECT + 24);
            e.count = (uint16_t)g.f.get16(EFFECT + 26);
            effects.push_back(e);
        });
        // The two release setters are stubbed with no effect, so a release shows up as a recorded
        // call and the actor's mode is not changed by it.
        g.f.stub(k.at(0x060A2370u));
        g.f.stub(k.at(0x060A2392u));
        g.f.put32(A + 124, X);
        g.f.put32(A + 128, H);
        g.f.put32(A + 132, DEPTH);
        // Scale, with 0x100 as full size.
        g.f.put16(A + 164, 0x100);
        g.f.put16(A + 174, 0x0020);
        g.f.put8(A + 187, 0);
        // Defaults for a charge that goes on: end flag (+88) clear, step (+87) 0, the button bit
        // 0x0004 held (+418), variant (+152) 0 and counter (+156) 10. A case needs to write only
        // what it varies.
        g.f.put8(A + 88, 0);
        g.f.put8(A + 87, 0);
        g.f.put16(A + 418, 0x0004);
        g.f.put32(A + 152, 0);
        g.f.put32(A + 156, 10);
    }
};

// Checks which condition leaves the charge and what is still done in that frame. A release is
// wanted when the end flag is set or bit 0x0004 is up; the variant then picks the setter, and
// variant 2 has none, so the routine carries on to the step check.
inline void Mode28ReleasesOnTheEndOrTheButton(const stage_held_at &k) {
    constexpr uint32_t NONE = 0;
    struct row {
        uint8_t end;
        uint16_t held;
        // 0 leads to the setter at 0x060A2370 and 1 to the one at 0x060A2392, both taken through
        // k.at for the module under test.
        uint32_t variant;
        uint8_t step;
        uint32_t jump;  // the release setter reached, NONE = the mode goes on
        // spawns is expected at step 0 when no setter is reached. strength says that A + 148 is
        // written, which happens whenever a release is wanted, even for variant 2 where no setter
        // follows.
        bool spawns, strength;
    } rows[] = {
        {1, 0x0004, 0, 0, k.at(0x060A2370u), false, true},  // the end wins over the held button
        {0, 0x0000, 1, 0, k.at(0x060A2392u), false, true},
        {0, 0xFFFB, 0, 1, k.at(0x060A2370u), false, true},  // other buttons do not keep the charge
        {0, 0x0004, 0, 0, NONE, true, false},
        {0, 0x0004, 1, 2, NONE, false, false},
        {1, 0x0004, 2, 0, NONE, true, true},  // no setter for variant 2: the charge goes on
        {0, 0x0000, 2, 1, NONE, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE("end " + std::to_string(r.end) + " held " + std::to_string(r.held) + " variant " +
                     std::to_string(r.variant) + " step " + std::to_string(r.step));
        charge_rig t(k, 0, 0);
        t.g.f.random_script({0});
        t.g.f.put8(A + 88, r.end);
        t.g.f.put16(A + 418, r.held);
        t.g.f.put32(A + 152, r.variant);
        t.g.f.put8(A + 87, r.step);
        // A marker, so that a frame without a release can be shown to leave the strength alone.
        t.g.f.put32(A + 148, 0x12345678);
        t.g.run(MODE28);
        std::vector<uint32_t> jumps;
        // Picks the setters out of the call list, since a frame that goes on also calls the
        // arithmetic, spawn and effect stubs.
        for (uint32_t a : t.g.called())
            if (a == k.at(0x060A2370u) || a == k.at(0x060A2392u)) jumps.push_back(a);
        EXPECT_EQ(jumps, r.jump ? std::vector<uint32_t>{r.jump} : std::vector<uint32_t>{});
        // The setter has to be the last call of the run and receive the actor in r4.
        if (r.jump) {
            EXPECT_EQ(t.g.f.calls.back().r[4], A);
        }
        // 74 is the strength for the rig's counter of 10. The release modes read it back from the
        // same field to place their projectile.
        EXPECT_EQ(t.g.f.get32(A + 148), r.strength ? 74u : 0x12345678u);
        EXPECT_EQ(t.spawns.size(), r.spawns ? 2u : 0u);
        EXPECT_EQ(t.effects.size(), r.spawns ? 4u : 0u);
        // The counter moves by 2, from 10 to 12, and one random number is drawn, only in frames
        // that spawn. A release or another step leaves both as they were.
        EXPECT_EQ(t.g.f.get32(A + 156), r.spawns ? 12u : 10u);
        EXPECT_EQ(t.g.f.draws(), r.spawns ? 1 : 0);
    }
}

// Checks the geometry of one charging frame: two spawns, one at the charge point and one off it at
// a random angle, and four effects whose points lie either side of the charge point. The distances
// grow with the counter times the scale.
inline void Mode28SpreadsTheChargeByTheCounter(const stage_held_at &k) {
    struct row {
        int16_t scale;
        uint8_t facing;
        int32_t counter;
        int16_t sv, cv;
    } rows[] = {
        {0x100, 0, 0, 0x3000, 0x1000},    // the first frame: radius 0, everything at the charge point
        {0x100, 1, 20, -0x1FF0, 0x0C00},  // a negative sine divides towards zero
        {0x80, 0, 7, 0x3FFF, -0x3FFF},    // half scale: radius 3 from 3.5
    };
    for (const row &r : rows) {
        SCOPED_TRACE("scale " + std::to_string(r.scale) + " facing " + std::to_string(r.facing) +
                     " counter " + std::to_string(r.counter));
        charge_rig t(k, r.sv, r.cv);
        // The upper bits of the draw are set on purpose: both lookups must receive 0x345, so the
        // routine has to cut the number down before using it as an angle.
        t.g.f.random_script({0xFFFF1345u});
        t.g.f.put16(A + 164, (uint16_t)r.scale);
        t.g.f.put8(A + 187, r.facing);
        t.g.f.put32(A + 156, (uint32_t)r.counter);
        // Covers offsets 16 to 41, which lie between the position and the scale. Taken before the
        // run so that it can be compared afterwards.
        const auto before = t.g.f.get_bytes(SPAWN + 16, 26);
        t.g.run(MODE28);
        // Turns facing 0 or 1 into -1 or +1. Facing 0 thus moves the charge point to higher x: at
        // scale 0x100, px is 0x01000000 + 0x260000 = 0x01260000. With facing 1 it is 0x00DA0000.
        const int32_t d = 2 * r.facing - 1;
        const uint32_t px = X - (uint32_t)(d * r.scale * 0x2600), py = H - (uint32_t)(r.scale * 0x2800);
        // Divided once, after the product: counter 7 at scale 0x80 gives 896 / 256 = 3.
        const int32_t rad = r.counter * r.scale / 256;
        ASSERT_EQ(t.spawns.size(), 2u);
        const spawned &a = t.spawns[0], &b = t.spawns[1];
        EXPECT_EQ(gt_hex(a.x), gt_hex(px));
        EXPECT_EQ(gt_hex(a.y), gt_hex(py));
        // The lookup result is divided before the radius is applied, and the order matters. In the
        // second row -0x1FF0 / 512 is -15, so the offset is 20 * -15 * 256 = -0x12C00; rounding
        // down to -16 would give -0x14000.
        EXPECT_EQ(gt_hex(b.x), gt_hex(px + (uint32_t)(rad * (r.sv / 512) * 256)));
        EXPECT_EQ(gt_hex(b.y), gt_hex(py - (uint32_t)(rad * (r.cv / 512) * 256)));
        for (const spawned *s : {&a, &b}) {
            EXPECT_EQ(s->depth, DEPTH);
            EXPECT_EQ(s->scale, (uint16_t)rad);
            EXPECT_EQ(s->colour, 0x18A0u);
            EXPECT_EQ(s->b54, 0u);
            EXPECT_EQ(s->facing, r.facing);
        }
        EXPECT_EQ(a.action, 11u);
        EXPECT_EQ(b.action, 9u);
        // The first spawn gets the actor's bias of 0x20 less one, the second gets it unchanged.
        EXPECT_EQ(a.bias, 0x001Fu);
        EXPECT_EQ(b.bias, 0x0020u);
        // One draw serves both lookups, so the same angle is expected twice.
        EXPECT_EQ(t.angles, (std::vector<uint32_t>{0x345, 0x345}));
        // The fields the routine leaves alone keep the previous user's values.
        EXPECT_EQ(t.g.f.get_bytes(SPAWN + 16, 26), before);
        EXPECT_EQ(t.g.f.get32(SPAWN + 0), 0xABABABABu);
        EXPECT_EQ(t.g.f.get16(SPAWN + 48), 0xABABu);

        // Half the distance between an effect's two points: radius 20 gives 0x14000 to each side,
        // radius 0 puts both points on the charge point.
        const uint32_t e = (uint32_t)rad << 12;
        // The first two effects run along x and the last two along y. Within each pair the points
        // are equal and only the kind differs, 0x18A2 before 0x18A4.
        const uint32_t want[4][6] = {
            {px + e, py, DEPTH, px - e, py, DEPTH},
            {px + e, py, DEPTH, px - e, py, DEPTH},
            {px, py - e, DEPTH, px, py + e, DEPTH},
            {px, py - e, DEPTH, px, py + e, DEPTH},
        };
        ASSERT_EQ(t.effects.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE("effect " + std::to_string(k));
            for (int j = 0; j < 6; ++j) EXPECT_EQ(gt_hex(t.effects[k].p[j]), gt_hex(want[k][j]));
            EXPECT_EQ(t.effects[k].kind, k % 2 ? 0x18A4u : 0x18A2u);
            EXPECT_EQ(t.effects[k].count, 4u);
        }
        EXPECT_EQ(t.g.f.get32(A + 156), (uint32_t)r.counter + 2u);
        // Nothing in this case writes the strength, so it must still hold the fill it had before
        // the run.
        EXPECT_EQ(t.g.f.get32(A + 148), 0xEEEEEEEEu);
    }
}

constexpr uint32_t MODE29 = 0x060A2D56, MODE30 = 0x060A302C, SHOT = 0x060C4000u;
// What differs between modes 29 and 30, so that each release case can run over both: the colour
// shared by sparks and projectile, the handler passed when the projectile is created, its life,
// and whether its speed fields are written.
struct release_mode {
    uint32_t entry, colour, handler;
    uint16_t life;
    bool speed;
} const RELEASES[] = {{MODE29, 0x1850, game::F_0607D306, 64, false},
                      {MODE30, 0x1840, game::F_0607DBEE, 32, true}};

// Fixture for modes 29 to 31. As with the charge rig, the stubs hold a pointer to it, so it must
// not be copied or moved.
struct release_rig {
    fd_rig g;
    std::vector<spawned> sparks;
    std::vector<uint32_t> speeds;  // +16, +20, +32 per spark
    // shot is what the creating call returns: SHOT for a usable record, 0 for none free.
    release_rig(const stage_held_at &k, uint32_t shot) : g(k) {
        g.f.fill(SPAWN, SPAWN + 56, 0xAB);
        // Marks the whole 320-byte record. The five clearing routines are stubbed without effect,
        // so any byte that is not 0x77 after a run was written by the mode itself or by the case.
        g.f.fill(SHOT, SHOT + 320, 0x77);
        // Unsigned remainder of r1 by r0, which matters for draws with the top bit set: 0xFFFFFFFF
        // % 384 is 255, while a signed remainder would be -1.
        g.f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        g.f.stub(k0::F_060082B4);
        g.f.stub(game::F_0606AA00);
        g.f.stub(game::F_0606F434);
        g.stubs({game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8});
        // The 3 comes back as an argument of the creating call (r6), which shows that the first
        // call's result is handed on.
        g.f.stub_ret(k0::F_060094F4, 3);
        g.f.stub(k0::F_06009478, [shot](sh2_ctx &c) { c.r[0] = shot; });
        g.f.stub(game::F_06077FFC, [this](sh2_ctx &c) {
            const auto &f = g.f;
            EXPECT_EQ(c.r[4], SPAWN);
            sparks.push_back({f.get32(SPAWN + 4), f.get32(SPAWN + 8), f.get32(SPAWN + 12),
                              (uint16_t)f.get16(SPAWN + 42), (uint16_t)f.get16(SPAWN + 46),
                              (uint16_t)f.get16(SPAWN + 50), (uint8_t)f.get8(SPAWN + 52),
                              (uint8_t)f.get8(SPAWN + 54), (uint8_t)f.get8(SPAWN + 55)});
            // Kept apart from the snapshot as three entries per spark, so spark k starts at index
            // 3 * k.
            for (uint32_t off : {16u, 20u, 32u}) speeds.push_back(f.get32(SPAWN + off));
            for (uint32_t off : {24u, 28u, 36u}) EXPECT_EQ(f.get32(SPAWN + off), 0u);
        });
        g.f.put32(A + 124, X);
        g.f.put32(A + 128, H);
        g.f.put32(A + 132, DEPTH);
        g.f.put16(A + 164, 0x100);
        g.f.put16(A + 166, 0x100);
        g.f.put16(A + 174, 0x0020);
        g.f.put8(A + 187, 0);
        g.f.put8(A + 88, 0);
        // Step 1 with the timer (+84) at 0 is the frame in which modes 29 and 30 throw their
        // sparks. Cases that want the projectile set the timer to 16, and mode 31 needs step 2.
        g.f.put8(A + 87, 1);
        g.f.put16(A + 84, 0);
        g.f.put32(A + 148, 64);
        g.f.put8(A + 259, 3);
        g.f.put8(A + 261, 255);
    }
    // First arguments of the F_060082B4 calls, in call order.
    std::vector<uint32_t> sounds() const {
        std::vector<uint32_t> v;
        for (auto &cl : g.f.calls)
            if (cl.addr == k0::F_060082B4) v.push_back(cl.r[4]);
        return v;
    }
};

// Covers the frames in which a release creates nothing. The end flag wins even at timer 0 and 16,
// where step 1 would otherwise throw or fire; without it, steps 0 and 2 and a timer of 8 make no
// call at all.
inline void ReleasesStandAtTheEndAndWaitOtherwise(const stage_held_at &k) {
    struct row {
        uint8_t end, step;
        uint16_t timer;
    } rows[] = {{1, 1, 0}, {1, 1, 16}, {0, 0, 0}, {0, 1, 8}, {0, 2, 16}};
    for (const release_mode &m : RELEASES) {
        for (const row &r : rows) {
            SCOPED_TRACE(gt_hex(m.entry) + " end " + std::to_string(r.end) + " step " +
                         std::to_string(r.step) + " timer " + std::to_string(r.timer));
            release_rig t(k, SHOT);
            t.g.f.put8(A + 88, r.end);
            t.g.f.put8(A + 87, r.step);
            t.g.f.put16(A + 84, r.timer);
            t.g.run(m.entry);
            if (r.end) {
                EXPECT_EQ(t.g.called(), std::vector<uint32_t>{game::F_0606AA00});
                EXPECT_EQ(t.g.f.calls[0].r[4], A);
            } else {
                EXPECT_TRUE(t.g.called().empty());
            }
            EXPECT_EQ(t.g.f.draws(), 0);
        }
    }
}

// One still spark and six moving ones, all from the same point. Each moving spark takes two draws,
// the first for the speed at +16 and the second for the one at +20, which makes 12 in total.
inline void ReleasesThrowSevenSparks(const stage_held_at &k) {
    struct row {
        int16_t scale;
        uint8_t facing;
    } rows[] = {{0x100, 0}, {0x100, 1}, {0xC0, 1}};
    for (const release_mode &m : RELEASES) {
        for (const row &r : rows) {
            SCOPED_TRACE(gt_hex(m.entry) + " scale " + std::to_string(r.scale) + " facing " +
                         std::to_string(r.facing));
            release_rig t(k, SHOT);
            t.g.f.put16(A + 164, (uint16_t)r.scale);
            // Twice the full size, so that a position or speed taken from +166 in place of +164
            // would not match.
            t.g.f.put16(A + 166, 0x200);  // the sparks do not use the draw scale
            t.g.f.put8(A + 187, r.facing);
            // Draws chosen at the edges of the remainder and the mask: 383 gives the highest speed
            // factor, 383 - 192 = 191, and 384 wraps to -192. For the second draw, 0x1FF keeps 255
            // and 0x100 keeps 0.
            const std::vector<uint32_t> rnd{0,           0x1FF, 383, 0x100, 384,  0xFFFF,
                                            0xFFFFFFFFu, 0x80,  191, 7,     1000, 0xABCD};
            t.g.f.random_script({rnd[0], rnd[1], rnd[2], rnd[3], rnd[4], rnd[5], rnd[6], rnd[7], rnd[8],
                                 rnd[9], rnd[10], rnd[11]});
            t.g.run(m.entry);
            EXPECT_EQ(t.g.f.draws(), 12);
            ASSERT_EQ(t.sparks.size(), 7u);
            const int32_t d = 2 * r.facing - 1;
            for (size_t k = 0; k < 7; ++k) {
                SCOPED_TRACE("spark " + std::to_string(k));
                const spawned &s = t.sparks[k];
                // At full scale and facing 0 the sparks start at 0x01000000 + 0x3E0000 =
                // 0x013E0000, with y at 0x00500000 - 0x460000 = 0x000A0000.
                EXPECT_EQ(gt_hex(s.x), gt_hex(X - (uint32_t)(d * r.scale * 0x3E00)));
                EXPECT_EQ(gt_hex(s.y), gt_hex(H - (uint32_t)(r.scale * 0x4600)));
                EXPECT_EQ(s.depth, DEPTH);
                EXPECT_EQ(s.scale, (uint16_t)r.scale);
                EXPECT_EQ(s.colour, m.colour);
                EXPECT_EQ(s.facing, r.facing);
                EXPECT_EQ(s.action, k ? 22u : 17u);
                EXPECT_EQ(s.b54, k ? 1u : 0u);
                // One below the actor's bias for the still spark and one above it for the moving
                // ones.
                EXPECT_EQ(s.bias, k ? 0x21u : 0x1Fu);
                const uint32_t *v = &t.speeds[3 * k];
                if (k == 0) {
                    // Or-ing the three speeds gives 0 only if each of them is 0.
                    EXPECT_EQ(v[0] | v[1] | v[2], 0u);
                } else {
                    // Spark 0 draws nothing, so spark k uses the pair starting at 2 * (k - 1). For
                    // spark 1 at full scale, draws 0 and 0x1FF give -192 * 0x100 = -0xC000 and
                    // -255 * 0x100 = -0xFF00.
                    const uint32_t r1 = rnd[2 * (k - 1)], r2 = rnd[2 * (k - 1) + 1];
                    EXPECT_EQ(gt_hex(v[0]), gt_hex((uint32_t)(((int32_t)(r1 % 384) - 192) * r.scale)));
                    EXPECT_EQ(gt_hex(v[1]), gt_hex((uint32_t)(-(int32_t)((r2 & 0xFF) * r.scale))));
                    EXPECT_EQ(v[2], (uint32_t)r.scale * 16);
                }
            }
            EXPECT_EQ(t.sounds(), std::vector<uint32_t>{40});
            EXPECT_EQ(t.g.f.get32(SPAWN + 0), 0xABABABABu);
            EXPECT_EQ(t.g.f.get16(SPAWN + 40), 0xABABu);
            EXPECT_EQ(t.g.f.get16(SPAWN + 48), 0xABABu);
        }
    }
}

// Checks the frame at step 1 and timer 16, where the record is created, cleared block by block,
// filled, and then passed with the actor to F_0606F434. The strength left by the charge sets how
// far from the actor it appears.
inline void ReleasesFireTheProjectileByTheStrength(const stage_held_at &k) {
    struct row {
        int32_t strength;
        int16_t draw_scale;
        uint8_t facing;
    } rows[] = {{64, 0x100, 0}, {84, 0x100, 1}, {74, 0x180, 0}};
    for (const release_mode &m : RELEASES) {
        for (const row &r : rows) {
            SCOPED_TRACE(gt_hex(m.entry) + " strength " + std::to_string(r.strength) + " draw scale " +
                         std::to_string(r.draw_scale) + " facing " + std::to_string(r.facing));
            release_rig t(k, SHOT);
            t.g.f.put16(A + 84, 16);
            t.g.f.put32(A + 148, (uint32_t)r.strength);
            t.g.f.put16(A + 166, (uint16_t)r.draw_scale);
            // Differs from every draw scale in the rows, so the two cannot be mixed up: +166 sets
            // the distance, while +164 is copied into the projectile.
            t.g.f.put16(A + 164, 0x0C0);
            t.g.f.put8(A + 187, r.facing);
            t.g.run(m.entry);
            const std::vector<uint32_t> want{k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                             game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                             game::F_0606CDB8, game::F_0606F434, k0::F_060082B4};
            // The whole sequence is fixed, so the indexes into cl below refer to known calls.
            ASSERT_EQ(t.g.called(), want);
            auto &cl = t.g.f.calls;
            EXPECT_EQ(cl[0].r[4], 320u);
            EXPECT_EQ(cl[1].r[4], 0xB0u);
            EXPECT_EQ(cl[1].r[5], 0x210u);
            EXPECT_EQ(cl[1].r[6], 3u);
            EXPECT_EQ(gt_hex(cl[1].r[7]), gt_hex(m.handler));
            // Start of the block each of the five clearing routines receives. The fields written
            // later lie inside these blocks, so clearing has to come first or it would wipe them.
            const uint32_t blocks[] = {SHOT, SHOT + 76, SHOT + 100, SHOT + 120, SHOT + 196};
            for (int j = 0; j < 5; ++j) EXPECT_EQ(gt_hex(cl[2 + j].r[4]), gt_hex(blocks[j]));
            EXPECT_EQ(cl[7].r[4], A);
            EXPECT_EQ(cl[7].r[5], SHOT);
            EXPECT_EQ(cl[8].r[4], 32u);
            const int32_t d = 2 * r.facing - 1;
            const auto &f = t.g.f;
            // Strength 64 at draw scale 0x100 gives 64 * 0x100 << 8 = 0x400000, so facing 0 puts x
            // at 0x01400000. Strength 84 with facing 1 gives 0x00AC0000. The cast comes before the
            // shift so that a negative product wraps.
            EXPECT_EQ(gt_hex(f.get32(SHOT + 124)),
                      gt_hex(X - ((uint32_t)(r.strength * d * r.draw_scale) << 8)));
            // The height is set to 0 and not taken from the actor, whose own is H.
            EXPECT_EQ(f.get32(SHOT + 128), 0u);
            EXPECT_EQ(f.get32(SHOT + 132), DEPTH);
            EXPECT_EQ(f.get16(SHOT + 160), m.colour);
            EXPECT_EQ(f.get8(SHOT + 187), r.facing);
            EXPECT_EQ(f.get16(SHOT + 174), 0x21u);
            EXPECT_EQ(f.get16(SHOT + 164), 0x0C0u);
            EXPECT_EQ(f.get16(SHOT + 180), m.life);
            EXPECT_EQ(f.get16(SHOT + 176), 0u);
            EXPECT_EQ(f.get8(SHOT + 259), 3u);
            EXPECT_EQ(f.get8(SHOT + 261), 255u);
            // The projectile keeps the address of its actor at +8.
            EXPECT_EQ(f.get32(SHOT + 8), A);
            if (m.speed) {
                EXPECT_EQ(f.get32(SHOT + 136), 0x00040000u);
                for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(SHOT + off), 0u);
            } else {  // left as the clearing routines (stubbed here) leave them
                for (uint32_t off : {136u, 140u, 144u, 148u, 152u, 156u})
                    EXPECT_EQ(f.get32(SHOT + off), 0x77777777u);
            }
            EXPECT_TRUE(t.sparks.empty());
        }
    }
}

// With a 0 from the creating call the routine must stop at once: no clearing, no F_0606F434 and no
// sound, since there is no record to write to.
inline void ReleasesWithoutFreeRecordsFireNothing(const stage_held_at &k) {
    for (const release_mode &m : RELEASES) {
        SCOPED_TRACE(gt_hex(m.entry));
        release_rig t(k, 0);
        t.g.f.put16(A + 84, 16);
        t.g.run(m.entry);
        EXPECT_EQ(t.g.called(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
    }
}

}  // namespace fighter_d_modes

namespace fighter_d_modes {

constexpr uint32_t MODE31 = 0x060A334C;

// Pins the single frame that makes the object, step 2 with timer 0, and shows that the end flag
// beats it. The call list has neither F_0606F434 nor F_060082B4, unlike that of modes 29 and 30.
inline void Mode31ThrowsOneObjectAtStep2(const stage_held_at &k) {
    struct row {
        uint8_t end, step;
        uint16_t timer;
        bool object;
    } rows[] = {{1, 2, 0, false}, {0, 2, 0, true}, {0, 2, 1, false}, {0, 1, 0, false}};
    for (const row &r : rows) {
        SCOPED_TRACE("end " + std::to_string(r.end) + " step " + std::to_string(r.step) + " timer " +
                     std::to_string(r.timer));
        release_rig t(k, SHOT);
        // Mode 31 ends through a different routine from modes 29 and 30, so the rig does not
        // provide this stub.
        t.g.f.stub(game::F_0606AA36);
        t.g.f.stub(k0::F_0601B6A0,
                   [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        t.g.f.put8(A + 88, r.end);
        t.g.f.put8(A + 87, r.step);
        t.g.f.put16(A + 84, r.timer);
        t.g.run(MODE31);
        std::vector<uint32_t> want;
        if (r.end) want = {game::F_0606AA36};
        if (r.object)
            want = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC, game::F_0606CD04,
                    game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_0601B6A0};
        EXPECT_EQ(t.g.called(), want);
        if (r.end) {
            EXPECT_EQ(t.g.f.calls[0].r[4], A);
        }
        if (r.object) {
            EXPECT_EQ(gt_hex(t.g.f.calls[1].r[7]), gt_hex(game::F_0607BA42));
            EXPECT_EQ(t.g.f.calls[1].r[4], 0xB0u);
            EXPECT_EQ(t.g.f.calls[1].r[5], 0x210u);
        }
        // Byte +86 shows whether the record was touched: 66 once the object is set up, otherwise
        // still the 0x77 fill.
        EXPECT_EQ(t.g.f.get8(SHOT + 86), r.object ? 66u : 0x77u);
    }
}

// Checks the object's fields for slow and fast variants, both facings and three scales. Timer 0
// comes from the rig, so setting step 2 is enough to reach the creating frame.
inline void Mode31ObjectByVariantFacingAndScale(const stage_held_at &k) {
    struct row {
        uint32_t variant;
        uint8_t facing;
        int16_t scale;
        uint32_t speed;
        uint8_t frame_len;
        // obj_scale is three quarters of the actor's scale, dividing first: 0x102 / 4 = 64, times
        // 3 is 0xC0. Multiplying first would give 774 / 4 = 193, or 0xC1.
        uint16_t life, obj_scale;
    } rows[] = {
        {0, 0, 0x100, 0x00020000, 6, 32, 0xC0},
        {1, 1, 0x100, 0x00060000, 3, 8, 0xC0},
        {2, 0, 0x102, 0x00060000, 3, 8, 0xC0},  // any non-zero variant is fast; s / 4 before the 3
        {0, 1, 0x80, 0x00020000, 6, 32, 0x60},
    };
    for (const row &r : rows) {
        SCOPED_TRACE("variant " + std::to_string(r.variant) + " facing " + std::to_string(r.facing) +
                     " scale " + std::to_string(r.scale));
        release_rig t(k, SHOT);
        t.g.f.stub(k0::F_0601B6A0,
                   [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        t.g.f.put8(A + 87, 2);
        // Mode 31 reads its variant from +148, the field that holds the strength in modes 28 to
        // 30; mode 28 has its variant at +152.
        t.g.f.put32(A + 148, r.variant);
        t.g.f.put8(A + 187, r.facing);
        t.g.f.put16(A + 164, (uint16_t)r.scale);
        // Planted in the field where the releases store the actor, so the check at the end can
        // show that mode 31 leaves it alone.
        t.g.f.put32(SHOT + 8, 0x12345678);
        t.g.run(MODE31);
        const auto &f = t.g.f;
        const int32_t d = 2 * r.facing - 1;
        EXPECT_EQ(f.get8(SHOT + 186), 0u);
        EXPECT_EQ(f.get8(SHOT + 263), 6u);
        EXPECT_EQ(f.get16(SHOT + 160), 0x1840u);
        // A shift of 13 places the object at 0x01200000 for full scale and facing 0, and at
        // 0x00F00000 for scale 0x80 and facing 1.
        EXPECT_EQ(gt_hex(f.get32(SHOT + 124)), gt_hex(X - ((uint32_t)(d * r.scale) << 13)));
        EXPECT_EQ(f.get32(SHOT + 128), H);
        EXPECT_EQ(f.get32(SHOT + 132), DEPTH);
        EXPECT_EQ(gt_hex(f.get32(SHOT + 136)), gt_hex(r.speed));
        EXPECT_EQ(f.get8(SHOT + 92), r.frame_len);
        EXPECT_EQ(f.get16(SHOT + 182), r.life);
        EXPECT_EQ(f.get16(SHOT + 164), r.obj_scale);
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(SHOT + off), 0u);
        EXPECT_EQ(f.get8(SHOT + 187), r.facing);
        // The actor's bias unchanged, where the projectiles of modes 29 and 30 get one more.
        EXPECT_EQ(f.get16(SHOT + 174), 0x20u);
        EXPECT_EQ(f.get8(SHOT + 259), 3u);
        EXPECT_EQ(f.get8(SHOT + 261), 255u);
        EXPECT_EQ(f.get32(SHOT + 8), 0x12345678u);  // no owner, no stats
    }
}

// Same rule as for the releases: after the two creating calls return no record, nothing else may
// be called.
inline void Mode31WithoutFreeRecordsMakesNothing(const stage_held_at &k) {
    release_rig t(k, 0);
    t.g.f.put8(A + 87, 2);
    t.g.run(MODE31);
    EXPECT_EQ(t.g.called(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
}

}  // namespace fighter_d_modes

// The cases as tests of one suite for module k.
#define STAGE_FIGHTER_D_MODES_TESTS(suite, k)                                                                \
    TEST(suite, Mode28ReleasesOnTheEndOrTheButton) {                                                         \
        fighter_d_modes::Mode28ReleasesOnTheEndOrTheButton(k);                                               \
    }                                                                                                        \
    TEST(suite, Mode28SpreadsTheChargeByTheCounter) {                                                        \
        fighter_d_modes::Mode28SpreadsTheChargeByTheCounter(k);                                              \
    }                                                                                                        \
    TEST(suite, ReleasesStandAtTheEndAndWaitOtherwise) {                                                     \
        fighter_d_modes::ReleasesStandAtTheEndAndWaitOtherwise(k);                                           \
    }                                                                                                        \
    TEST(suite, ReleasesThrowSevenSparks) {                                                                  \
        fighter_d_modes::ReleasesThrowSevenSparks(k);                                                        \
    }                                                                                                        \
    TEST(suite, ReleasesFireTheProjectileByTheStrength) {                                                    \
        fighter_d_modes::ReleasesFireTheProjectileByTheStrength(k);                                          \
    }                                                                                                        \
    TEST(suite, ReleasesWithoutFreeRecordsFireNothing) {                                                     \
        fighter_d_modes::ReleasesWithoutFreeRecordsFireNothing(k);                                           \
    }                                                                                                        \
    TEST(suite, Mode31ThrowsOneObjectAtStep2) {                                                              \
        fighter_d_modes::Mode31ThrowsOneObjectAtStep2(k);                                                    \
    }                                                                                                        \
    TEST(suite, Mode31ObjectByVariantFacingAndScale) {                                                       \
        fighter_d_modes::Mode31ObjectByVariantFacingAndScale(k);                                             \
    }                                                                                                        \
    TEST(suite, Mode31WithoutFreeRecordsMakesNothing) {                                                      \
        fighter_d_modes::Mode31WithoutFreeRecordsMakesNothing(k);                                            \
    }
