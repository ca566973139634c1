// The second fighter's ring charge: the driver's phases, the ring loop's spawns, the launch's children,
// and entries inside the loops.
#include <gtest/gtest.h>

#include <algorithm>

#include "typeb2_rig.h"

namespace {

constexpr uint32_t RING = 0x060A2500;

struct ring_rig : tb_rig {
    ring_rig() {
        f.put8(TB_A + act::FACING, 1);
        f.put8(TB_A + act::BIT, 2);
        f.put8(TB_A + act::SAVED_SIDE, 9);
        f.put16(TB_A + act::SCALE_X, 0x0180);
        f.put16(TB_A + act::SCALE_Y, 0x00C0);
        f.put32(TB_A + act::MOTION_WORD, 0x00300000);
        f.random_script({0x12345678, 0xFFFFFFFF, 0x00200000, 0x001FFFFF, 0, 0x7FFFFFFF, 0x00300000,
                         0x00100000, 0x11111111, 0x22222222, 0x33333333, 0x44444444});
    }
    std::vector<uint32_t> angles() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : calls_to(f, k0::F_06009764)) v.push_back(c.r[4]);
        return v;
    }
};

const std::vector<uint32_t> ANGLES = {0, 170, 340, 510, 680, 850};

TEST(St043TypeBRing, EndFlagHover) {
    ring_rig r;
    r.anim(2, 0, 1);
    r.run(RING);
    EXPECT_EQ(r.called(), (std::vector<uint32_t>{k0::F_0601B6A0, st043::F_060A0244}));
    EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(TB_A));
    EXPECT_EQ(r.f.get32(TB_A + act::MOTION_WORD), 0x00300000u);
}

TEST(St043TypeBRing, ChargeStep) {
    for (uint32_t stat : {0u, 3u, 255u}) {
        SCOPED_TRACE(stat);
        ring_rig r;
        r.f.put8(TB_A + act::STATS + 2, stat);
        r.anim(2, 3);
        r.run(RING);
        EXPECT_EQ(gt_hex(r.f.get32(TB_A + act::MOTION_WORD)), gt_hex(0x00300000u + (stat + 1) * 0x1000));
        const call_rec &pay = calls_to(r.f, game::F_0606D428).at(0);
        EXPECT_EQ(gt_hex(pay.r[4]), gt_hex(TB_A));
        EXPECT_EQ(pay.r[5], 1u);
    }
}

TEST(St043TypeBRing, Release) {
    struct row {
        const char *name;
        uint16_t timer, pressed, gauge;
        bool released;
    };
    const row rows[] = {
        {"button at timer 0", 0, 0x1005, 0, false},
        {"button at timer 1", 1, 0x0001, 0, false},
        {"button 0x0004 at timer 2", 2, 0x0004, 0, true},
        {"button 0x1000 at timer 9", 9, 0x1000, 0, true},
        {"other button at timer 2", 2, 0x0002, 0, false},
        {"button at a negative timer", 0xFFFF, 0x1005, 0, false},
        {"gauge -1", 5, 0, 0xFFFF, true},
        {"gauge -1 at timer 0", 0, 0, 0xFFFF, true},
        {"gauge 0", 5, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ring_rig r;
        r.room(6);
        r.anim(2, w.timer);
        r.f.put16(TB_A + act::PRESSED, w.pressed);
        r.f.put16(TB_A + act::GAUGE, w.gauge);
        r.run(RING);
        EXPECT_EQ(r.f.get8(TB_A + act::FRAME), w.released ? 3u : 2u);
        EXPECT_EQ(r.f.get16(TB_A + act::FRAME_TIMER), w.released ? 0xFFFFu : w.timer);
        EXPECT_EQ(r.count(game::F_060780CA), 6);  // the ring came first
        EXPECT_EQ(r.count(game::F_0606D428), 1);
        EXPECT_TRUE(r.allocated.empty());  // no launch in the same call
    }
}

TEST(St043TypeBRing, PhasesByFrame) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        int rings, scatters, launched;
        std::vector<uint32_t> sounds;
    };
    const row rows[] = {
        {"frame 2, timer 0: sound, ring and scatter", 2, 0, 6, 6, 0, {46}},
        {"frame 2, timer 1: ring, then sound", 2, 1, 6, 0, 0, {46}},
        {"frame 2, timer 8", 2, 8, 6, 6, 0, {}},
        {"frame 2, timer -1", 2, 0xFFFF, 6, 0, 0, {}},
        {"frame 2, timer -8", 2, 0xFFF8, 6, 6, 0, {}},
        {"frame 3, timer 0: the launch", 3, 0, 0, 0, 6, {29, 29, 29, 29, 29, 29}},
        {"frame 3, timer 1", 3, 1, 0, 0, 0, {}},
        {"frame 1", 1, 0, 0, 0, 0, {}},
        {"frame 4", 4, 0, 0, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ring_rig r;
        r.room(6);
        r.anim(w.frame, w.timer);
        r.run(RING);
        EXPECT_EQ(r.count(game::F_060780CA), w.rings);
        EXPECT_EQ(r.count(game::F_06077FFC), w.scatters);
        EXPECT_EQ((int)r.allocated.size(), w.launched);
        EXPECT_EQ(r.sounds, w.sounds);
        if (w.rings) {
            EXPECT_EQ(r.angles(), ANGLES);
        }
        if (w.frame != 2) {
            EXPECT_EQ(r.count(game::F_0606D428), 0);
        }
        if (w.frame == 2 && !w.sounds.empty()) {
            // timer 0: the sound before the first spawn; timer 1: after the last
            const std::vector<uint32_t> c = r.called();
            const size_t s = std::find(c.begin(), c.end(), k0::F_060082B4) - c.begin();
            const size_t first = std::find(c.begin(), c.end(), game::F_060780CA) - c.begin();
            EXPECT_EQ(s < first, w.timer == 0);
        }
    }
}

// The ring objects on their ellipse and the scatter objects around the actor, alternating.
TEST(St043TypeBRing, RingAndScatterRequests) {
    ring_rig r;
    r.anim(2, 0);
    r.run(RING);
    ASSERT_EQ(r.spawns.size(), 12u);
    const int32_t w = 0x180, h = 0xC0;
    const uint32_t rnd[12] = {0x12345678, 0xFFFFFFFF, 0x00200000, 0x001FFFFF, 0,          0x7FFFFFFF,
                              0x00300000, 0x00100000, 0x11111111, 0x22222222, 0x33333333, 0x44444444};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const tb_spawn &ring = r.spawns[2 * k], &sc = r.spawns[2 * k + 1];
        const uint32_t a = 170u * k;
        const uint32_t rx = TB_X0 + (uint32_t)(((tb_sin(a) * w) / 256) * 384);
        const uint32_t ry = TB_H0 - (uint32_t)(h * 0x3000) - (uint32_t)(((tb_cos(a) * h) / 256) * 384);
        EXPECT_EQ(ring.fn, game::F_060780CA);
        EXPECT_EQ(gt_hex(tb_be32(ring.desc, 4)), gt_hex(rx));
        EXPECT_EQ(gt_hex(tb_be32(ring.desc, 8)), gt_hex(ry));
        EXPECT_EQ(gt_hex(tb_be32(ring.desc, 12)), gt_hex(TB_D0));
        EXPECT_EQ(tb_be16(ring.desc, 42), 0x30u);  // 0x300000 / 0x100 / 256
        EXPECT_EQ(ring.desc[52], 11);
        EXPECT_EQ(ring.desc[54], 0);
        EXPECT_EQ(tb_be16(ring.desc, 50), 0x1840u);
        EXPECT_EQ(ring.desc[55], 1);
        EXPECT_EQ(tb_be16(ring.desc, 46), 6u);
        EXPECT_EQ(sc.fn, game::F_06077FFC);
        EXPECT_EQ(gt_hex(tb_be32(sc.desc, 0)), gt_hex(TB_A));
        EXPECT_EQ(gt_hex(tb_be32(sc.desc, 4)), gt_hex(TB_X0 + (rnd[2 * k] & 0x3FFFFF) - 0x200000));
        EXPECT_EQ(gt_hex(tb_be32(sc.desc, 8)),
                  gt_hex(TB_H0 - 0x100u * 0x3000 + (rnd[2 * k + 1] & 0x3FFFFF) - 0x200000));
        EXPECT_EQ(gt_hex(tb_be32(sc.desc, 12)), gt_hex(TB_D0));
        for (uint32_t off : {16u, 20u, 24u}) EXPECT_EQ(tb_be32(sc.desc, off), 0u) << off;
        EXPECT_EQ(gt_hex(tb_be32(sc.desc, 28)), gt_hex(rx));
        EXPECT_EQ(gt_hex(tb_be32(sc.desc, 32)), gt_hex(ry));
        EXPECT_EQ(gt_hex(tb_be32(sc.desc, 36)), gt_hex(TB_D0));
        EXPECT_EQ(tb_be16(sc.desc, 42), 64u);
        EXPECT_EQ(sc.desc[52], 17);
        EXPECT_EQ(sc.desc[54], 19);
        EXPECT_EQ(tb_be16(sc.desc, 50), 0x1840u);
        EXPECT_EQ(sc.desc[55], 1);
        EXPECT_EQ(tb_be16(sc.desc, 46), 7u);
        if (k > 0) {  // a ring object carries the scatter set-up before it
            EXPECT_EQ(tb_be32(ring.desc, 16), 0u);
            EXPECT_EQ(gt_hex(tb_be32(ring.desc, 28)), gt_hex(tb_be32(r.spawns[2 * k - 1].desc, 28)));
        }
    }
    EXPECT_EQ(r.f.draws(), 12);
    for (uint32_t fn : {game::F_060780CA, game::F_06077FFC})
        for (const call_rec &c : calls_to(r.f, fn)) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(game::SPAWN_REQUEST));
}

// The launch's six children; a failed allocation leaves its angle out.
TEST(St043TypeBRing, Launch) {
    struct row {
        const char *name;
        std::vector<uint32_t> kids;
        std::vector<uint32_t> angles;  // of the children made, in order
    };
    const uint32_t K = TB_KIDS;
    const row rows[] = {
        {"room for six", {K, K + 0x200, K + 0x400, K + 0x600, K + 0x800, K + 0xA00}, ANGLES},
        {"full table", {}, {}},
        {"the third fails", {K, K + 0x200, 0, K + 0x600, K + 0x800, K + 0xA00}, {0, 170, 510, 680, 850}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ring_rig r;
        r.kids = w.kids;
        r.anim(3, 0);
        r.run(RING);
        EXPECT_EQ(r.count(k0::F_06009478), 6);
        EXPECT_EQ(r.angles(), ANGLES);
        EXPECT_EQ(r.sounds, std::vector<uint32_t>(w.angles.size(), 29));
        EXPECT_EQ(r.count(game::F_0606F434), (int)w.angles.size());
        ASSERT_EQ(r.allocated.size(), w.angles.size());
        std::vector<uint32_t> cleared,
            copied;  // the first block set-up's record, the stat copies' destinations
        for (const call_rec &c : calls_to(r.f, game::F_0606CCFC)) cleared.push_back(c.r[4]);
        for (const call_rec &c : calls_to(r.f, game::F_0606F434)) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(TB_A));
            copied.push_back(c.r[5]);
        }
        EXPECT_EQ(cleared, r.allocated);
        EXPECT_EQ(copied, r.allocated);
        for (size_t n = 0; n < w.angles.size(); ++n) {
            SCOPED_TRACE(n);
            const uint32_t o = r.allocated[n], a = w.angles[n];
            const int32_t wx = 0x180, hy = 0xC0;
            EXPECT_EQ(gt_hex(r.f.get32(o + 124)), gt_hex(TB_X0 + (uint32_t)(384 * ((tb_sin(a) * wx) / 256))));
            EXPECT_EQ(gt_hex(r.f.get32(o + 128)),
                      gt_hex(TB_H0 - (uint32_t)(hy * 0x3000) - (uint32_t)(384 * ((tb_cos(a) * hy) / 256))));
            EXPECT_EQ(gt_hex(r.f.get32(o + 132)), gt_hex(TB_D0));
            for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(r.f.get32(o + off), 0u) << off;
            EXPECT_EQ(r.f.get8(o + 86), 11u);
            EXPECT_EQ(r.f.get8(o + 186), 1u);
            EXPECT_EQ(r.f.get8(o + 263), 7u);
            EXPECT_EQ(r.f.get16(o + 160), 64u);
            EXPECT_EQ(r.f.get16(o + 164), 0x30u);
            EXPECT_EQ(r.f.get16(o + 174), 8u);
            EXPECT_EQ(r.f.get16(o + 182), 64u);
            EXPECT_EQ(r.f.get8(o + 187), 0u);
            EXPECT_EQ(r.f.get8(o + 259), 2u);
            EXPECT_EQ(r.f.get8(o + 261), 9u);
            EXPECT_EQ(gt_hex(r.f.get32(o + 8)), gt_hex(TB_A));
        }
        for (const call_rec &c : calls_to(r.f, k0::F_06009478)) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607B5EA));
        }
    }
}

// Entries inside the loops, in the driver's frame (the nine saves and 20 bytes of locals).
struct inside {
    ring_rig r;
    explicit inside(uint16_t count, uint16_t angle) {
        for (uint32_t v = 0; v < 9; ++v) r.f.push_arg(0x100 + v);
        r.f.c.r[15] -= 20;
        for (uint32_t k = 0; k < 20; k += 4) r.f.put32(r.f.c.r[15] + k, 0);
        r.f.put16(r.f.c.r[15] + 0, angle);
        r.f.put16(r.f.c.r[15] + 4, count);
        r.f.c.r[8] = 11;
        r.f.c.r[9] = 170;
        r.f.c.r[10] = 64;
        r.f.c.r[11] = 256;
        r.f.c.r[12] = 0;
        r.f.c.r[13] = TB_A;
        r.f.c.r[14] = game::SPAWN_REQUEST;
        r.f.c.pr = 0;
        r.anim(2, 3);
    }
    void run(uint32_t addr) {
        r.f.run_raw(addr);
        EXPECT_EQ(gt_hex(r.f.c.pr), gt_hex(0x107u));  // the frame's PR
        EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x100u));
        EXPECT_EQ(gt_hex(r.f.c.r[8]), gt_hex(0x106u));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
};

// 060A2B88: the delay slot of the absolute value: the AND, no call, the X offset from R0 as found.
TEST(St043TypeBRing, DelaySlotEntry) {
    inside in(3, 510);
    in.r.f.c.r[0] = 0x00280000;
    in.r.f.c.r[4] = 0x3FFFFF;
    in.run(0x060A2B88);
    ASSERT_EQ(in.r.spawns.size(), 3u);  // its scatter, then the further copy's two ring objects
    EXPECT_EQ(in.r.spawns[0].fn, game::F_06077FFC);
    EXPECT_EQ(in.r.spawns[2].fn, game::F_060780CA);
    EXPECT_EQ(gt_hex(tb_be32(in.r.spawns[0].desc, 4)), gt_hex(TB_X0 + 0x00080000u));
    EXPECT_EQ(in.r.f.draws(), 1);  // only the height's draw
    EXPECT_EQ(calls_to(in.r.f, k0::F_0601BBBC).size(), 1u);
    EXPECT_EQ(in.r.angles(), (std::vector<uint32_t>{680, 850}));  // the further copy, counter 4 and 5
}

// 060A3318: body D without a child goes on with the counter and the angle: two bodies E.
TEST(St043TypeBRing, LaunchWithoutChildEntry) {
    inside in(3, 510);
    in.r.room(2);
    in.r.f.c.r[14] = 0;
    in.run(0x060A3318);
    EXPECT_EQ(in.r.angles(), (std::vector<uint32_t>{680, 850}));
    EXPECT_EQ(in.r.allocated.size(), 2u);
    EXPECT_EQ(in.r.sounds, (std::vector<uint32_t>{29, 29}));
}

// An entry in the ring loop that finds frame 3 at tick 0 after the loop goes on into the launch test.
TEST(St043TypeBRing, RingEntryThenLaunchTest) {
    inside in(4, 680);
    in.r.room(6);
    in.r.anim(3, 0);
    in.r.f.c.r[0] = 0x30;
    in.run(0x060A2CF0);
    EXPECT_EQ(in.r.count(game::F_060780CA), 2);  // the further copy's ring objects, counter 4 and 5
    EXPECT_EQ(in.r.allocated.size(), 6u);        // then the whole launch from counter 0
    EXPECT_EQ(in.r.angles(), (std::vector<uint32_t>{850, 0, 170, 340, 510, 680, 850}));
}

}  // namespace
