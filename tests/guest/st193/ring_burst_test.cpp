// The caster fighter's charged ring burst: the charging frame (sound, particles, points, charge and the
// release), the charge ball at each frame's hand point, the ring of 16 projectiles and the end.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_fixture.h"

namespace {

// RING is the pool that the allocation stub hands out, in steps of 0x200 bytes. Its 16 places end
// at 0x060C6000, clear of the actor at A.
constexpr uint32_t A = 0x060C1000u, RING = 0x060C4000u;

// A facing-0 actor of scale 1.0 at (0x1000000, 0x400000, 0x30000) with the start charge 0x900000.
struct rig {
    guest_fixture f{&st193_module};
    std::vector<uint32_t> random;
    size_t drawn = 0, made = 0;
    // Compared with the number of allocations tried so far, counted from 0. The ring asks for 16,
    // so 99 means that none fails.
    uint32_t fail_at = 99;  // the allocation that finds no free records
    rig(uint8_t frame, uint16_t tick) {
        f.fill(A, A + 440, 0);
        // The pattern makes missing writes visible: a field expected to be 0 must really have been
        // cleared, and a record that was never handed out still reads 0x55555555.
        f.fill(RING, RING + 16 * 0x200, 0x55);
        for (uint32_t s : {game::F_06077FFC, game::F_060780CA, game::F_0606D428, game::F_0606C4EC,
                           game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4})
            f.stub(s);
        // The divide helper takes the divisor in r0 and the dividend in r1. A divisor of 0 gives 0
        // here, which keeps the host from dividing by zero; the two remainder stubs below have no
        // such guard.
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // The absolute value is formed by unsigned negation, so 0x80000000 wraps to itself instead
        // of overflowing a signed integer.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // Draws come from the test's list in order, then 0 once it is used up. The list is read at
        // call time, so a test may fill it after the rig is built.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = drawn < random.size() ? random[drawn++] : 0; });
        // Sine and cosine are replaced by straight lines, angle and 0x1000 - angle. Each ring
        // position can then be computed exactly, and swapping the two would show at once.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4]; });
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0x1000u - c.r[4]; });
        f.stub_ret(k0::F_060094F4, 3);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) {
            // A failed attempt also advances the count, so record i belongs to attempt i and a
            // failure leaves its 0x200 bytes untouched.
            c.r[0] = made == fail_at ? 0 : RING + 0x200u * (uint32_t)made;
            made++;
        });
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, tick);
        f.put32(A + act::X, 0x1000000);
        f.put32(A + act::HEIGHT, 0x400000);
        f.put32(A + act::DEPTH, 0x30000);
        f.put32(A + act::MOTION_WORD, 0x900000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x21);
        f.put16(A + act::GAUGE, 10);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        f.c.r[4] = A;
    }
    // Collects one register's value from each recorded call to an address, in call order. The size
    // of the result therefore also serves as the call count.
    std::vector<uint32_t> args(uint32_t addr, int reg) const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls)
            if (k.addr == addr) v.push_back(k.r[reg]);
        return v;
    }
};

TEST(St193RingBurst, Charging) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t tick, pressed, points;
        uint8_t stat;
        bool particle, charges;
        uint8_t frame_after;
    };
    // clang-format off
    const row rows[] = {
        {"tick 0: sound, particle, point, charge", 2, 0, 0, 10, 0, true, true, 2},
        {"tick 1: no particle, a button too early", 2, 1, 0x0001, 10, 255, false, true, 2},
        {"tick 2 with a button: released, the ball at frame 3's point", 2, 2, 0x0004, 10, 0, true, true, 3},
        {"tick 3 without a release button", 2, 3, 0x0002, 10, 0, false, true, 2},
        {"negative points: released at once", 2, 0, 0, 0xFFFF, 0, true, true, 3},
        {"frame 3: the ball only", 3, 0, 0x1000, 10, 0, false, false, 3},
        {"frame 1: nothing", 1, 0, 0x1000, 10, 0, false, false, 1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig k(w.frame, w.tick);
        // The three draws become the particle's offsets in X, height and depth. Each is taken
        // modulo 0xC00000 and lowered by 0x600000, so 0x600000 gives 0 and 0xBFFFFF gives
        // 0x5FFFFF.
        k.random = {0x600000, 0xC00000, 0xBFFFFF};
        k.f.put16(A + act::PRESSED, w.pressed);
        k.f.put16(A + act::GAUGE, w.points);
        k.f.put8(A + act::STATS + 2, w.stat);
        // A byte that still reads 0x77 afterwards was not written by the burst.
        k.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0x77);
        std::vector<uint8_t> part;
        // Replaces the rig's empty stub and copies the request during the call. The charge ball is
        // built in the same 56 bytes later in the frame, so reading them after the run would show
        // the ball instead of the particle.
        k.f.stub(game::F_06077FFC, [&](sh2_ctx &) { part = k.f.get_bytes(game::SPAWN_REQUEST, 56); });
        k.f.run(0x0609CE54u);
        EXPECT_EQ(k.args(k0::F_060082B4, 4),
                  w.frame == 2 && w.tick == 0 ? std::vector<uint32_t>{46} : std::vector<uint32_t>{});
        EXPECT_EQ(k.args(game::F_06077FFC, 4).size(), w.particle ? 1u : 0u);
        EXPECT_EQ(k.args(game::F_0606D428, 5),
                  w.charges ? std::vector<uint32_t>{1} : std::vector<uint32_t>{});
        // One charging frame adds (stat + 1) * 0x2000. Stat 0 gives 0x902000; stat 255 adds
        // 0x200000 and gives 0xB00000.
        const uint32_t charge = 0x900000u + (w.charges ? (w.stat + 1u) * 0x2000u : 0u);
        EXPECT_EQ(gt_hex(k.f.get32(A + act::MOTION_WORD)), gt_hex(charge));
        EXPECT_EQ(k.f.get8(A + act::FRAME), w.frame_after);
        // A release sets the timer to 0xFFFF, which is -1 in 16 bits, along with the new frame.
        // Without a frame change the timer keeps the tick it came with.
        EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), w.frame_after != w.frame ? 0xFFFFu : w.tick);
        // The frame after the run decides, not the one before it: a release moves from frame 2 to
        // 3 and still draws its ball in that same run.
        const bool ball = w.frame_after == 2 || w.frame_after == 3;
        EXPECT_EQ(k.args(game::F_060780CA, 4).size(), ball ? 1u : 0u);
        const uint32_t q = game::SPAWN_REQUEST;
        if (ball) {
            const bool f3 = w.frame_after == 3;
            // The hand point relative to the actor, in 16.16 units: frame 2 is 8.0 ahead and 88.0
            // lower in value (0x400000 - 0x580000 = 0xFFE80000), frame 3 is 32.0 ahead and 36.0
            // lower.
            EXPECT_EQ(gt_hex(k.f.get32(q + 4)), f3 ? "01200000" : "01080000");
            EXPECT_EQ(gt_hex(k.f.get32(q + 8)), f3 ? "001C0000" : "FFE80000");
            EXPECT_EQ(gt_hex(k.f.get32(q + 12)), "00030000");
            EXPECT_EQ(k.f.get16(q + 42), charge / 0x10000u) << "charge / scale / 256";
            EXPECT_EQ(k.f.get8(q + 52), 11u);
            EXPECT_EQ(k.f.get8(q + 54), 0u);
            EXPECT_EQ(k.f.get16(q + 50), 0x1840u);
            EXPECT_EQ(k.f.get16(q + 46), 0x20u);
        }
        if (!w.particle) continue;
        // Guest memory is big-endian, so the copied bytes are joined with the highest first.
        auto at32 = [&](int o) {
            return (uint32_t)part[o] << 24 | (uint32_t)part[o + 1] << 16 | (uint32_t)part[o + 2] << 8 |
                   part[o + 3];
        };
        // Offsets 0, -96.0 (0xC00000 % 0xC00000 = 0) and just under +96.0 around the centre.
        EXPECT_EQ(gt_hex(at32(0)), gt_hex(A));
        EXPECT_EQ(gt_hex(at32(4)), "01080000");
        EXPECT_EQ(gt_hex(at32(8)), gt_hex(0xFFE80000u - 0x600000u));
        EXPECT_EQ(gt_hex(at32(12)), gt_hex(0x30000u + 0x5FFFFFu));
        for (int o : {16, 20, 24}) EXPECT_EQ(at32(o), 0u) << o;
        // The second point is frame 2's hand point without the random offsets. It holds for the
        // releasing rows too, so the particle is placed before the frame moves on to 3.
        EXPECT_EQ(gt_hex(at32(28)), "01080000");
        EXPECT_EQ(gt_hex(at32(32)), "FFE80000");
        EXPECT_EQ(gt_hex(at32(36)), "00030000");
        EXPECT_EQ(part[42] << 8 | part[43], 64);
        EXPECT_EQ(part[46] << 8 | part[47], 0x21);
        EXPECT_EQ(part[50] << 8 | part[51], 0x1840);
        EXPECT_EQ(part[52], 17);
        EXPECT_EQ(part[54], 19);
        EXPECT_EQ(part[40], 0x77) << "not written";
    }
}

TEST(St193RingBurst, Ring) {
    rig k(4, 0);
    k.fail_at = 5;
    // The increment's upper half (stat 255: 0x200000) shares the counter's place: the ring resets it.
    k.f.put8(A + act::STATS + 2, 255);
    // Different scales for the two axes, 2.0 and 1.5 with 0x100 as 1.0, show which one multiplies
    // X and which one depth.
    k.f.put16(A + act::SCALE_X, 0x200);
    k.f.put16(A + act::SCALE_Y, 0x180);
    k.f.run(0x0609CE54u);
    EXPECT_EQ(k.args(k0::F_060082B4, 4), std::vector<uint32_t>{24});
    std::vector<uint32_t> angles;
    // Sixteen steps of 64 make 1024. Sine and cosine are asked for all 16 angles, including the
    // one whose allocation fails.
    for (uint32_t i = 0; i < 16; i++) angles.push_back(64 * i);
    EXPECT_EQ(k.args(k0::F_06009764, 4), angles);
    EXPECT_EQ(k.args(k0::F_06009772, 4), angles);
    EXPECT_EQ(k.args(k0::F_06009478, 5), std::vector<uint32_t>(16, 0x210));
    EXPECT_EQ(k.args(k0::F_06009478, 7), std::vector<uint32_t>(16, game::F_0607B5EA));
    // One call fewer than the allocations: the failed one is skipped and the loop goes on to the
    // rest.
    EXPECT_EQ(k.args(game::F_0606F434, 4), std::vector<uint32_t>(15, A));
    EXPECT_EQ(k.args(game::F_060780CA, 4).size(), 0u) << "no ball in frame 4";
    for (uint32_t i = 0; i < 16; i++) {
        SCOPED_TRACE(i);
        const uint32_t o = RING + 0x200u * i, angle = 64 * i;
        if (i == 5) {
            EXPECT_EQ(k.f.get32(o + 124), 0x55555555u) << "the gap of the failed allocation";
            continue;
        }
        // Spread 288; the point 28.0 x 2 ahead; X by the sine, depth by the negated cosine, each scaled.
        EXPECT_EQ(gt_hex(k.f.get32(o + 124)), gt_hex(0x1380000u + 288u * (angle * 0x200u / 256u)));
        EXPECT_EQ(gt_hex(k.f.get32(o + 128)), "00400000");
        EXPECT_EQ(gt_hex(k.f.get32(o + 132)), gt_hex(0x30000u - 288u * ((0x1000u - angle) * 0x180u / 256u)));
        for (uint32_t off : {136u, 140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(k.f.get32(o + off), 0u) << off;
        EXPECT_EQ(k.f.get8(o + 186), 0u);
        EXPECT_EQ(k.f.get8(o + 86), 72u);
        EXPECT_EQ(k.f.get8(o + 263), 6u);
        EXPECT_EQ(k.f.get16(o + 160), 0x1840u);
        EXPECT_EQ(k.f.get16(o + 164), 0x90u);
        EXPECT_EQ(k.f.get16(o + 174), 0x21u);
        EXPECT_EQ(k.f.get8(o + 187), 0u);
        EXPECT_EQ(k.f.get8(o + 259), 3u);
        EXPECT_EQ(k.f.get8(o + 261), 4u);
    }
}

TEST(St193RingBurst, LaterTicksAndTheEnd) {
    {
        rig k(4, 1);
        k.f.run(0x0609CE54u);
        // The ring belongs to tick 0 of frame 4 alone; at tick 1 not even a sound or an allocation
        // is requested.
        EXPECT_TRUE(k.f.calls.empty());
    }
    for (uint16_t points : {0xFFFFu, 0u}) {
        SCOPED_TRACE(points);
        rig k(2, 0);
        // The end of the animation comes before the charging frame's work: frame 2 at tick 0 would
        // otherwise play its sound and spawn a particle.
        k.f.put8(A + act::ANIM_END, 1);
        k.f.put16(A + act::GAUGE, points);
        k.f.run(0x0609CE54u);
        // An assertion rather than an expectation, because the lines below read the first call and
        // must not run on an empty list.
        ASSERT_EQ(k.f.calls.size(), 1u) << "only the tail jump";
        EXPECT_EQ(k.f.calls[0].addr, points ? game::F_0606C4EC : game::F_0606AA00);
        // A tail jump leaves the caller's return address in place, so the target returns straight
        // to whoever called the burst, with the actor still in r4.
        EXPECT_EQ(gt_hex(k.f.calls[0].pr), gt_hex(k.f.entry.pr));
        EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), gt_hex(A));
    }
}

}  // namespace
