// Character B: the two projectile fans (count and angles from the stat, mirroring, speeds, flashes).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Runs the fan routines at 0x0609EA54 and 0x0609ED58 on a hand-built actor and checks the
// projectiles they launch. shooter() fills in the actor at B and replaces the guest routines
// around the fans with stubs, some of which also do the recording. The sine stub opens a new shot
// with its angle, and the flash stub copies the projectile and its descriptor into that same shot.
// Each projectile therefore has to reach SINE before FLASH, and the tests read the shots only once
// the run is over.
constexpr uint32_t B = 0x060C1000u, P = 0x060C3000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST;
constexpr int32_t X = 0x01000000, H = 0x00400000, D = 0x00300000;
const uint32_t FLASH = game::F_06077FFC, SOUND = k0::F_060082B4, TAKE = k0::F_06009478, SINE = k0::F_06009764;

// A made-up sine with distinct signed values: the angle itself less 300, and the cosine the angle
// less 600, so each projectile shows the angle it was given.
int16_t fake_sin(uint32_t a) {
    // Angle 256 gives -44 here and -344 from the cosine, while 768 gives 468 and 168, so both
    // signs occur and swapped sine and cosine would show in the speeds.
    return (int16_t)((int32_t)a - 300);
}
int16_t fake_cos(uint32_t a) {
    return (int16_t)((int32_t)a - 600);
}

struct shot {
    uint32_t angle;
    // Stays empty until the flash stub runs, so a shot that never flashed is recognisable by its
    // size.
    std::vector<uint8_t> rec;  // the projectile as it stood at its flash
    std::vector<uint8_t> desc;
};

// The actor and the stubs; every projectile goes to P and is copied out at its flash.
void shooter(guest_fixture &f, std::vector<shot> &shots, bool room) {
    for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                       game::F_0606CDB8, game::F_0606F434, SOUND, game::F_0606AA00, game::F_0606C4EC})
        f.stub(a);
    // One sine call per projectile is what separates the shots; a second call for the same
    // projectile would add an entry and upset the angle lists.
    f.stub(SINE, [&shots](sh2_ctx &c) {
        shots.push_back({c.r[4], {}, {}});
        c.r[0] = (uint32_t)fake_sin(c.r[4]);
    });
    f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = (uint32_t)fake_cos(c.r[4]); });
    f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
    // The negation is done on the unsigned value, so 0x80000000 maps to itself without signed
    // overflow.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(TAKE, room ? P : 0);
    // The copy has to be made at this moment, because the next projectile is built in the same
    // block at P. The descriptor is read through R4, the pointer the routine really passed. back()
    // needs an open shot, so a sine call must have come first.
    f.stub(FLASH, [&shots](sh2_ctx &c) {
        shots.back().rec.resize(320);
        shots.back().desc.resize(56);
        for (uint32_t i = 0; i < 320; ++i) shots.back().rec[i] = sh2_bus_rd8(P + i);
        for (uint32_t i = 0; i < 56; ++i) shots.back().desc[i] = sh2_bus_rd8(c.r[4] + i);
    });
    f.fill(B, B + 440, 0);
    // Filled with 0xEE and not zero, so that a field the routine skips differs from one it clears;
    // the descriptor checks at offsets 0 and 40 depend on it.
    f.fill(P, P + 320, 0xEE);
    f.fill(DESC, DESC + 56, 0xEE);
    f.put32(B + act::X, (uint32_t)X);
    f.put32(B + act::HEIGHT, (uint32_t)H);
    f.put32(B + act::DEPTH, (uint32_t)D);
    f.put16(B + act::SCALE, 0x110);
    f.put16(B + act::SCALE_X, 0x100);
    f.put16(B + act::SCALE_Y, 0x120);
    f.put16(B + act::DEPTH_BIAS, 10);
    f.put8(B + act::BIT, 5);
    f.put8(B + act::SAVED_SIDE, 6);
    // With the frame timer left at zero by the fill, this meets the firing condition; the gate
    // test overwrites both afterwards.
    f.put8(B + act::FRAME, 2);
    f.c.r[4] = B;
}

// Guest words are big-endian and were copied byte by byte, so they are assembled by hand whatever
// the host's byte order.
uint32_t be32(const std::vector<uint8_t> &v, uint32_t at) {
    return (uint32_t)v[at] << 24 | (uint32_t)v[at + 1] << 16 | (uint32_t)v[at + 2] << 8 | v[at + 3];
}
uint32_t be16(const std::vector<uint8_t> &v, uint32_t at) {
    return (uint32_t)v[at] << 8 | v[at + 1];
}

TEST(St032CharB, FanAngles) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t stat, facing;
        std::vector<uint32_t> angles;
    };
    // The counts fit 1 + stat / 4 with a ceiling of seven, centred on angle 256. With step 48,
    // seven shots start at 256 - 3 * 48 = 112 and two start at 256 - 24 = 232; the second fan
    // steps by 64, so its seven start at 64. Facing left turns an angle into 1024 minus itself,
    // 112 into 912, and keeps the launch order, so that list runs downward.
    const row rows[] = {
        {"stat 3: one at 256", 0x0609EA54, 3, 0, {256}},
        {"stat 3, facing left: one at 768", 0x0609EA54, 3, 1, {768}},
        {"stat 4: two", 0x0609EA54, 4, 0, {232, 280}},
        {"stat 24: seven", 0x0609EA54, 24, 0, {112, 160, 208, 256, 304, 352, 400}},
        {"stat 255: still seven, mirrored", 0x0609EA54, 255, 1, {912, 864, 816, 768, 720, 672, 624}},
        {"second fan, stat 24", 0x0609ED58, 24, 0, {64, 128, 192, 256, 320, 384, 448}},
        {"second fan, stat 8", 0x0609ED58, 8, 0, {192, 256, 320}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        std::vector<shot> shots;
        shooter(f, shots, true);
        f.put8(B + act::STATS + 2, w.stat);
        f.put8(B + act::FACING, w.facing);
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (const shot &s : shots) got.push_back(s.angle);
        EXPECT_EQ(got, w.angles);
        int sounds = 0;
        for (const call_rec &c : f.calls)
            if (c.addr == SOUND) {
                ++sounds;
                EXPECT_EQ(c.r[4], 29u);
            }
        EXPECT_EQ(sounds, (int)w.angles.size());
        // Shows that the flash ran for every shot in the list, not only for the last one.
        for (const shot &s : shots) EXPECT_EQ(s.rec.size(), 320u);
    }
}

TEST(St032CharB, FanProjectiles) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing, stat;
        uint8_t kind, action, mode;
        uint16_t colour, h182;
        bool abs_vx;
        uint32_t acc;
    };
    // The second fan's acceleration fits 0x4000 + stat * 0x200: stat 255 gives 0x4000 + 0x1FE00 =
    // 0x23E00.
    const row rows[] = {
        {"fixed fan", 0x0609EA54, 0, 0, 0, 70, 19, 80, 0x400, true, 0},
        {"fixed fan, facing left", 0x0609EA54, 1, 0, 0, 70, 19, 80, 0x400, true, 0},
        {"accelerating fan, stat 0", 0x0609ED58, 0, 0, 1, 7, 5, 64, 128, false, 0x4000},
        {"accelerating fan, stat 255", 0x0609ED58, 1, 255, 1, 7, 5, 64, 128, false, 0x23E00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        std::vector<shot> shots;
        shooter(f, shots, true);
        f.put8(B + act::FACING, w.facing);
        f.put8(B + act::STATS + 2, w.stat);
        f.run(w.entry);
        const shot &s = shots.front();  // stat 0 gives one, stat 255 the first of seven
        const int32_t sn = fake_sin(s.angle), cs = fake_cos(s.angle), dir = 2 * w.facing - 1;
        // A fixed offset that flips with facing, then a shift along the angle, both scaled by
        // SCALE_X. In the first row dir is -1 and sn is -44, so X becomes 0x01000000 + 0x200000 -
        // 64 * 44 = 0x011FF500.
        EXPECT_EQ(gt_hex(be32(s.rec, act::X)),
                  gt_hex((uint32_t)(X - dir * 0x100 * 0x2000 + 64 * (sn * 0x100 / 256))));
        EXPECT_EQ(gt_hex(be32(s.rec, act::HEIGHT)),
                  gt_hex((uint32_t)(H - 0x120 * 0x4400 - 64 * (cs * 0x120 / 256))));
        EXPECT_EQ(gt_hex(be32(s.rec, act::DEPTH)), gt_hex((uint32_t)D));
        // The first row is the one where the absolute value matters: sn is -44, so the fixed fan
        // stores 704, while the accelerating fan at the same angle stores -704. At angle 768 sn is
        // already positive.
        const int32_t vx = w.abs_vx ? std::abs(sn * 16) : sn * 16;
        EXPECT_EQ(gt_hex(be32(s.rec, act::VX)), gt_hex((uint32_t)vx));
        EXPECT_EQ(gt_hex(be32(s.rec, act::VHEIGHT)), gt_hex((uint32_t)(-cs * 16)));
        EXPECT_EQ(be32(s.rec, act::VDEPTH), 0u);
        for (uint32_t o : {act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(gt_hex(be32(s.rec, o)), gt_hex(w.acc));
        EXPECT_EQ(s.rec[act::KIND], w.kind);
        EXPECT_EQ(s.rec[act::ACTION], w.action);
        EXPECT_EQ(s.rec[act::MOTION], w.mode);
        EXPECT_EQ(be16(s.rec, act::COLOUR), w.colour);
        EXPECT_EQ(be16(s.rec, 182), w.h182);
        EXPECT_EQ(be16(s.rec, act::SCALE), 0x110u);
        // One more than the 10 given to the shooter; the flash carries the same 11.
        EXPECT_EQ(be16(s.rec, act::DEPTH_BIAS), 11u);
        EXPECT_EQ(s.rec[act::FACING], w.facing);
        EXPECT_EQ(s.rec[act::BIT], 5u);
        EXPECT_EQ(s.rec[act::SAVED_SIDE], 6u);
        EXPECT_EQ(gt_hex(be32(s.rec, 8)), gt_hex(B));
        // The flash: the projectile's point, no motion, its scale, +174 and colour with 0x1800.
        EXPECT_EQ(be32(s.desc, 4), be32(s.rec, act::X));
        EXPECT_EQ(be32(s.desc, 8), be32(s.rec, act::HEIGHT));
        EXPECT_EQ(be32(s.desc, 12), (uint32_t)D);
        // The offset streamed after the macro appears only on failure and names the word that was
        // not zero.
        for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(be32(s.desc, o), 0u) << o;
        EXPECT_EQ(be16(s.desc, 42), 0x110u);
        EXPECT_EQ(be16(s.desc, 46), 11u);
        EXPECT_EQ(be16(s.desc, 50), w.colour | 0x1800u);
        EXPECT_EQ(s.desc[52], 16u);
        EXPECT_EQ(s.desc[54], 0u);
        EXPECT_EQ(s.desc[55], w.facing);
        EXPECT_EQ(be32(s.desc, 0), 0xEEEEEEEEu) << "the owner as the last user left it";
        EXPECT_EQ(be16(s.desc, 40), 0xEEEEu);
        // Each projectile: a 320-byte run and the shooter's stats copied into it.
        int runs = 0, stats = 0;
        for (const call_rec &c : f.calls) {
            if (c.addr == k0::F_060094F4) {
                ++runs;
                EXPECT_EQ(c.r[4], 320u);
            }
            if (c.addr == game::F_0606F434) {
                ++stats;
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(B));
            }
        }
        // Without this, the equality below would also hold if no run had been taken at all.
        EXPECT_GE(runs, 1);
        EXPECT_EQ(stats, runs);
    }
}

TEST(St032CharB, FanGateAndEnd) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        bool room;
        uint8_t end;
        int16_t gauge;
        int flashes;
        uint32_t last;
    };
    const row rows[] = {
        {"frame 2 later tick", 2, 1, true, 0, 0, 0, 0},
        {"frame 3 first tick", 3, 0, true, 0, 0, 0, 0},
        {"no room: no sound, no flash, the end still runs", 2, 0, false, 1, 0, 0, game::F_0606AA00},
        {"fires and ends in the same frame, points spent", 2, 0, true, 1, -1, 1, game::F_0606C4EC},
    };
    for (uint32_t entry : {0x0609EA54u, 0x0609ED58u})
        for (const row &w : rows) {
            SCOPED_TRACE(w.name);
            guest_fixture f(&st032_module);
            std::vector<shot> shots;
            shooter(f, shots, w.room);
            f.put8(B + act::FRAME, w.frame);
            f.put16(B + act::FRAME_TIMER, w.timer);
            f.put8(B + act::ANIM_END, w.end);
            f.put16(B + act::GAUGE, (uint16_t)w.gauge);
            f.run(entry);
            int flashes = 0, sounds = 0;
            // The stat is zero from the fill, so a fan that fires has one projectile, hence one
            // flash and one sound.
            for (const call_rec &c : f.calls) flashes += c.addr == FLASH, sounds += c.addr == SOUND;
            EXPECT_EQ(flashes, w.flashes);
            EXPECT_EQ(sounds, w.flashes);
            // Zero in last means the tick must pass without a single guest call. Otherwise the end
            // of the animation is handled after the fan, so its routine is the final call:
            // F_0606AA00 with the gauge at 0, F_0606C4EC with it at -1.
            if (w.last) {
                EXPECT_EQ(f.calls.back().addr, w.last);
            } else {
                EXPECT_TRUE(f.calls.empty());
            }
        }
}

}  // namespace
