// Kind E's puff modes 26, 27 and 16: when they move the actor, when they throw up their bursts, the
// draws a burst takes, where its puffs go, and how the modes end.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Runs the puff modes for a single tick with a chosen animation frame, tick and end flag, and
// looks at what they did to the actor and what they spawned. A burst is six puffs, and each puff
// takes three random draws. The rig scripts those draws and replaces the arithmetic helpers with
// plain C++, so that positions can be worked out in advance. The first test covers timing,
// movement and endings, and the second the contents of a puff's description.
constexpr uint32_t A = 0x060C1000u, PARAMS = 0x060C1400u;
// W and H are the width and height the modes read from the parameter block, and the rest is the
// actor's position. As 16.16 values, W is 48.0 and H is 96.0.
constexpr uint32_t W = 0x00300000u, H = 0x00600000u, X = 0x01000000u, Y = 0x00800000u, Z = 0x00600000u;
constexpr uint32_t Q = game::SPAWN_REQUEST;

struct puff_rig {
    guest_fixture f{&st052_module};
    // Copies are taken at the moment of the call, so later writes to guest memory cannot change
    // what was recorded.
    std::vector<std::vector<uint8_t>> puffs;  // the description at each spawn
    puff_rig() {
        f.fill(A, A + 440, 0);
        f.put32(PARAMS + 24, W);
        f.put32(PARAMS + 28, H);
        f.put32(A + act::PARAMS, PARAMS);
        f.put32(A + act::X, X);
        f.put32(A + act::HEIGHT, Y);
        f.put32(A + act::DEPTH, Z);
        f.put16(A + act::SCALE, 0x0101);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::FACING, 1);
        // The divisor comes in r0 and the dividend in r1. Both this remainder and the quotient
        // below give 0 for a zero divisor, which would otherwise stop the test program itself.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        f.stub(k0::F_0601BBE0, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] / c.r[0] : 0; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &c) { puffs.push_back(f.get_bytes(c.r[4], 56)); });
        for (uint32_t s : {k0::F_060082B4, game::F_0606AA00, game::F_0606C528}) f.stub(s);
        // The three values repeat, so each puff gets the same X, height and spare draw. The script
        // holds 36 draws, enough for two bursts, so an unwanted second burst would show up as a
        // wrong count.
        f.random_script({0x00012345, 0x00023456, 0x00034567, 0x00012345, 0x00023456, 0x00034567,
                         0x00012345, 0x00023456, 0x00034567, 0x00012345, 0x00023456, 0x00034567,
                         0x00012345, 0x00023456, 0x00034567, 0x00012345, 0x00023456, 0x00034567,
                         0x00012345, 0x00023456, 0x00034567, 0x00012345, 0x00023456, 0x00034567,
                         0x00012345, 0x00023456, 0x00034567, 0x00012345, 0x00023456, 0x00034567,
                         0x00012345, 0x00023456, 0x00034567, 0x00012345, 0x00023456, 0x00034567});
    }
    // SH-2 memory is big-endian, so the first byte is the highest. Each byte is widened before the
    // shift to keep the top one out of a sign bit.
    static uint32_t be32(const std::vector<uint8_t> &b, uint32_t o) {
        return (uint32_t)b[o] << 24 | (uint32_t)b[o + 1] << 16 | (uint32_t)b[o + 2] << 8 | b[o + 3];
    }
};

TEST(St052KindEPuffs, WhenTheModesMoveAndBurst) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end;
        uint16_t tick;
        int16_t stun;
        size_t puffs;
        uint32_t x_after, z_after;
        std::vector<uint32_t> tail;  // the calls that are not puffs
    };
    const uint32_t M26 = st052::F_060A2580, M27 = st052::F_060A2716, M16 = st052::F_060A28D8;
    const uint32_t SND = k0::F_060082B4, STAND = game::F_0606AA00, DOWN = game::F_0606C528;
    // A plane other than the actor's starting depth, so a hop shows up as a changed depth.
    constexpr uint32_t TO = 0x00C00000u;
    // clang-format off
    const row rows[] = {
        {"26: the start burst", M26, 0, 0, 0, 0, 6, X, Z, {SND}},
        {"26: the jump, no burst", M26, 1, 0, 0, 0, 0, X + 0x00600000, Z, {}},
        {"26: the arrival burst", M26, 1, 0, 8, 0, 6, X, Z, {SND}},
        {"26: the end first: no jump", M26, 1, 1, 0, 0, 0, X, Z, {STAND}},
        {"27: the start burst", M27, 0, 0, 0, 0, 6, X, Z, {SND}},
        {"27: the hop and the arrival burst", M27, 1, 0, 16, 0, 6, X, TO, {SND}},
        {"27: frame 1 at another tick", M27, 1, 0, 15, 0, 0, X, Z, {}},
        {"27: frame 0 at another tick", M27, 0, 0, 3, 0, 0, X, Z, {}},
        {"27: the end first: no hop", M27, 1, 1, 16, 0, 0, X, Z, {STAND}},
        {"16: the first burst, then no second", M16, 0, 0, 0, 0, 6, X, Z, {SND}},
        {"16: the second burst", M16, 1, 0, 8, 0, 6, X, Z, {SND}},
        {"16: frame 1 at another tick", M16, 1, 0, 7, 0, 0, X, Z, {}},
        {"16: the end, stun 0: standing", M16, 0, 1, 0, 0, 0, X, Z, {STAND}},
        {"16: the end, stun below 0: action 5", M16, 0, 1, 0, -1, 0, X, Z, {DOWN}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        puff_rig r;
        guest_fixture &f = r.f;
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::ANIM_END, w.end);
        f.put16(A + act::FRAME_TIMER, w.tick);
        // The sign of this field picks the ending of mode 16: 0 returns to standing, while -1,
        // stored as 0xFFFF, leads to action 5.
        f.put16(A + act::STUN, (uint16_t)w.stun);
        // This is -96.0, yet the jump of mode 26 is expected to add 0x00600000 to X. With the
        // rig's facing of 1 the speed is applied with its sign turned round.
        f.put32(A + act::VX, 0xFFA00000u);
        f.put32(A + act::MOTION_WORD, TO);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(r.puffs.size(), w.puffs);
        // Counting draws catches a burst that spawns the right number of puffs but takes more or
        // fewer random values, which would shift every later draw.
        EXPECT_EQ(f.draws(), (int)(3 * w.puffs));
        std::vector<uint32_t> others;
        // Spawns and arithmetic helpers are filtered out here. What remains are the sound and the
        // ending calls, whose order is compared.
        for (const call_rec &c : f.calls) {
            if (c.addr == k0::F_060082B4) {
                EXPECT_EQ(c.r[4], 51u);
            }
            if (c.addr == STAND || c.addr == DOWN) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            }
            if (c.addr == k0::F_060082B4 || c.addr == STAND || c.addr == DOWN) others.push_back(c.addr);
        }
        EXPECT_EQ(others, w.tail);
        // Mode 16's first sound is a plain call; every other last call is a tail jump.
        if (!w.tail.empty()) {
            // After its first burst, mode 16 goes on to test for the second, so it needs control
            // back from the sound call. The other paths have nothing left to do and jump.
            const bool plain = w.entry == M16 && w.frame == 0 && w.end == 0;
            EXPECT_EQ(f.calls.back().pr == SH2_SENTINEL_PR, !plain);
        }
        // Checked in every row, so the modes must also leave the position alone when the tick is
        // wrong or the animation has already ended.
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::DEPTH)), gt_hex(w.z_after));
    }
}

TEST(St052KindEPuffs, WhereThePuffsGo) {
    // The draws 0x12345 (X), 0x23456 (height), 0x34567 (spare) for every puff.
    const uint32_t rx = 0x00012345u, ry = 0x00023456u;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame;
        uint16_t tick;
        uint32_t x, y;
    };
    // Dividing by 3 and then multiplying by 4 stretches the range to four thirds of the width.
    // 0x12345 becomes 0x6117 and then 0x1845C. After half the width is taken off, the offsets run
    // from -24.0 to just under 40.0, so the spread is not centred on the actor.
    const uint32_t dx_a = ((rx % W) / 3) << 2, dy_a = ry % H;
    // clang-format off
    const row rows[] = {
        {"26", st052::F_060A2580, 0, 0, X + dx_a - W / 2, Y - dy_a},
        {"27", st052::F_060A2716, 0, 0, X + dx_a - W / 2, Y - dy_a},
        {"16, the wide burst", st052::F_060A28D8, 0, 0, X + ((rx % W) << 1) - W, Y - ry % (H / 4)},
        {"16, the tall burst", st052::F_060A28D8, 1, 8, X + dx_a - W / 2, Y - dy_a - 0x00200000},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        puff_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.tick);
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        ASSERT_EQ(r.puffs.size(), 6u);
        // The first puff is enough here, because the repeated draws give the same values to all
        // six.
        const std::vector<uint8_t> &p = r.puffs[0];
        EXPECT_EQ(gt_hex(puff_rig::be32(p, 4)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(puff_rig::be32(p, 8)), gt_hex(w.y));
        EXPECT_EQ(gt_hex(puff_rig::be32(p, 12)), gt_hex(Z));
        // Read as a signed 16.16 value this is -1.0; the neighbouring longwords must be zero.
        EXPECT_EQ(gt_hex(puff_rig::be32(p, 20)), gt_hex(0xFFFF0000u));
        for (uint32_t o : {16u, 24u, 28u, 32u, 36u}) {
            EXPECT_EQ(puff_rig::be32(p, o), 0u) << o;
        }
        // The puff's scale is the actor's plus 0x80, so 0x0101 becomes 0x0181. The depth bias
        // below is passed on unchanged.
        EXPECT_EQ((uint32_t)(p[42] << 8 | p[43]), 0x0101u + 0x80u);
        EXPECT_EQ((uint32_t)(p[46] << 8 | p[47]), 7u);
        EXPECT_EQ((uint32_t)(p[50] << 8 | p[51]), 0x1880u);
        EXPECT_EQ(p[52], 67u);
        EXPECT_EQ(p[54], 0u);
        EXPECT_EQ(p[55], 1u);
    }
}

}  // namespace
