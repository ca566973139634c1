// Cases of ST043.BIN's type B character's motion routines, which ST043.BIN holds at the model's addresses
// and ST103.BIN (its type B) 0x42C higher (guest/common/stage_held_st043_type_b_*.cpp). Each module's test
// names its module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "stage/type_b_rig2.h"

namespace stage_type_b_ring_cases {

// Runs the RING routine once per scenario on a fresh rig and checks what it did to the actor
// record, which spawn requests it issued and which calls it made in what order. The animation
// frame and timer pick the path: frame 2 charges MOTION_WORD and spawns the ring and scatter
// objects, a release moves the actor to frame 3, and frame 3 at timer 0 launches child records. A
// set end flag bypasses all of that. Scenario values must be in place before the run, because the
// stubs read the allocation list and the random script as the routine executes.
constexpr uint32_t RING = 0x060A2500;  // the model's address (each case runs it at kind.at())

// Gives the actor field values that differ from one another, so a value found later in a request
// or child record can be traced to its source field.
struct ring_rig : tb_rig {
    explicit ring_rig(const stage_held_at &kind) : tb_rig(kind) {
        f.put8(TB_A + act::FACING, 1);
        f.put8(TB_A + act::BIT, 2);
        f.put8(TB_A + act::SAVED_SIDE, 9);
        // The two scales differ (1.5 and 0.75 with 0x100 as 1.0), so swapping the axes or using
        // SCALE for the ellipse would give wrong positions.
        f.put16(TB_A + act::SCALE_X, 0x0180);
        f.put16(TB_A + act::SCALE_Y, 0x00C0);
        f.put32(TB_A + act::MOTION_WORD, 0x00300000);
        // The draws include both ends of the masked range and its midpoint;
        // ring_and_scatter_requests repeats this list in the same order and must change with it.
        f.random_script({0x12345678, 0xFFFFFFFF, 0x00200000, 0x001FFFFF, 0, 0x7FFFFFFF, 0x00300000,
                         0x00100000, 0x11111111, 0x22222222, 0x33333333, 0x44444444});
    }
    // Reads the angles from the recorded arguments of the sine calls, since the sine stub
    // overwrites R4 itself.
    std::vector<uint32_t> angles() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : tb_calls_to(f, k0::F_06009764)) v.push_back(c.r[4]);
        return v;
    }
};

// Six steps of 170 in a circle that the synthetic sine wraps at 1024; 1024 / 6 is cut to 170, so
// the gap from 850 back to 0 is 174.
const std::vector<uint32_t> ANGLES = {0, 170, 340, 510, 680, 850};

// Frame 2 at timer 0 would otherwise play the sound and spawn both kinds of object, so the exact
// call list shows that the end flag takes precedence. The unchanged MOTION_WORD shows that no
// charge is added either.
inline void end_flag_hover(const stage_held_at &kind) {
    ring_rig r(kind);
    r.anim(2, 0, 1);
    r.run(kind.at(RING));
    EXPECT_EQ(r.called(), (std::vector<uint32_t>{k0::F_0601B6A0, kind.at(st021::F_060A0244)}));
    EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(TB_A));
    EXPECT_EQ(r.f.get32(TB_A + act::MOTION_WORD), 0x00300000u);
}

inline void charge_step(const stage_held_at &kind) {
    // The stat byte counts as unsigned: 0 adds 0x1000, 3 adds 0x4000 and 255 adds 0x100000, giving
    // 0x00400000. Read as signed, 255 would be -1 and add nothing.
    for (uint32_t stat : {0u, 3u, 255u}) {
        SCOPED_TRACE(stat);
        ring_rig r(kind);
        r.f.put8(TB_A + act::STATS + 2, stat);
        r.anim(2, 3);
        r.run(kind.at(RING));
        EXPECT_EQ(gt_hex(r.f.get32(TB_A + act::MOTION_WORD)), gt_hex(0x00300000u + (stat + 1) * 0x1000));
        const call_rec &pay = tb_calls_to(r.f, game::F_0606D428).at(0);
        EXPECT_EQ(gt_hex(pay.r[4]), gt_hex(TB_A));
        EXPECT_EQ(pay.r[5], 1u);
    }
}

inline void release(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint16_t timer, pressed, gauge;
        bool released;
    };
    // A button releases only from timer 2 on, compared as signed, so 0xFFFF counts as -1 and
    // fails. Bits 0x0004 and 0x1000 release while 0x0002 does not. A gauge of -1 releases whatever
    // the timer, even at 0, but a gauge of 0 does not.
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
        ring_rig r(kind);
        // Records are available here so that the empty allocation list below proves no launch was
        // tried; with no room it would be empty anyway.
        r.room(6);
        r.anim(2, w.timer);
        r.f.put16(TB_A + act::PRESSED, w.pressed);
        r.f.put16(TB_A + act::GAUGE, w.gauge);
        r.run(kind.at(RING));
        EXPECT_EQ(r.f.get8(TB_A + act::FRAME), w.released ? 3u : 2u);
        // A release sets the timer to -1, not 0, and the launch needs frame 3 at timer 0, so it
        // cannot happen within the releasing call.
        EXPECT_EQ(r.f.get16(TB_A + act::FRAME_TIMER), w.released ? 0xFFFFu : w.timer);
        EXPECT_EQ(r.count(game::F_060780CA), 6);  // the ring came first
        EXPECT_EQ(r.count(game::F_0606D428), 1);
        EXPECT_TRUE(r.allocated.empty());  // no launch in the same call
    }
}

inline void phases_by_frame(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        int rings, scatters, launched;
        std::vector<uint32_t> sounds;
    };
    // In frame 2 the ring is spawned on each call, while scatter objects need a timer that is a
    // multiple of 8, negatives included: -8 scatters, -1 does not. Sound 46 belongs to timers 0
    // and 1 only.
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
        ring_rig r(kind);
        r.room(6);
        r.anim(w.frame, w.timer);
        r.run(kind.at(RING));
        EXPECT_EQ(r.count(game::F_060780CA), w.rings);
        EXPECT_EQ(r.count(game::F_06077FFC), w.scatters);
        EXPECT_EQ((int)r.allocated.size(), w.launched);
        EXPECT_EQ(r.sounds, w.sounds);
        if (w.rings) {
            EXPECT_EQ(r.angles(), ANGLES);
        }
        if (w.frame != 2) {
            // The service charge_step checks is called in frame 2 only; launching does not call
            // it.
            EXPECT_EQ(r.count(game::F_0606D428), 0);
        }
        if (w.frame == 2 && !w.sounds.empty()) {
            // timer 0: the sound before the first spawn; timer 1: after the last
            const std::vector<uint32_t> c = r.called();
            // Positions in the call record stand for time, so comparing the two indexes tells
            // which call came first.
            const size_t s = std::find(c.begin(), c.end(), k0::F_060082B4) - c.begin();
            const size_t first = std::find(c.begin(), c.end(), game::F_060780CA) - c.begin();
            EXPECT_EQ(s < first, w.timer == 0);
        }
    }
}

// The ring objects on their ellipse and the scatter objects around the actor, alternating.
inline void ring_and_scatter_requests(const stage_held_at &kind) {
    ring_rig r(kind);
    r.anim(2, 0);
    r.run(kind.at(RING));
    ASSERT_EQ(r.spawns.size(), 12u);
    const int32_t w = 0x180, h = 0xC0;
    const uint32_t rnd[12] = {0x12345678, 0xFFFFFFFF, 0x00200000, 0x001FFFFF, 0,          0x7FFFFFFF,
                              0x00300000, 0x00100000, 0x11111111, 0x22222222, 0x33333333, 0x44444444};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // Requests alternate, so ring object k is at 2k and its scatter object at 2k + 1. Both are
        // built in the same request memory, which is why the rig copies the bytes at each call.
        const tb_spawn &ring = r.spawns[2 * k], &sc = r.spawns[2 * k + 1];
        const uint32_t a = 170u * k;
        // For angle 0 the sine is -1200: -1200 * 0x180 / 256 = -1800, times 384 = -691200, so X is
        // 0x01000000 - 0xA8C00 = 0x00F57400.
        const uint32_t rx = TB_X0 + (uint32_t)(((tb_sin(a) * w) / 256) * 384);
        // The ellipse's centre is raised by SCALE_Y * 0x3000. For angle 0 that is 0x240000, and
        // the cosine 900 takes off another 675 * 384 = 0x3F480, leaving 0x00580B80.
        const uint32_t ry = TB_H0 - (uint32_t)(h * 0x3000) - (uint32_t)(((tb_cos(a) * h) / 256) * 384);
        EXPECT_EQ(ring.fn, game::F_060780CA);
        EXPECT_EQ(gt_hex(tb_be32(ring.desc, 4)), gt_hex(rx));
        EXPECT_EQ(gt_hex(tb_be32(ring.desc, 8)), gt_hex(ry));
        EXPECT_EQ(gt_hex(tb_be32(ring.desc, 12)), gt_hex(TB_D0));
        // This call also adds 0x1000 to MOTION_WORD, but 0x00301000 still divides down to 0x30, so
        // the check doesn't depend on whether the charge is added before or after the ring.
        EXPECT_EQ(tb_be16(ring.desc, 42), 0x30u);  // 0x300000 / 0x100 / 256
        EXPECT_EQ(ring.desc[52], 11);
        EXPECT_EQ(ring.desc[54], 0);
        EXPECT_EQ(tb_be16(ring.desc, 50), 0x1840u);
        EXPECT_EQ(ring.desc[55], 1);
        EXPECT_EQ(tb_be16(ring.desc, 46), 6u);
        EXPECT_EQ(sc.fn, game::F_06077FFC);
        EXPECT_EQ(gt_hex(tb_be32(sc.desc, 0)), gt_hex(TB_A));
        // The low 22 bits of a draw, less 0x200000, give an offset from -0x200000 to 0x1FFFFF. The
        // first draw 0x12345678 keeps 0x345678, so X is 0x01000000 + 0x145678 = 0x01145678.
        EXPECT_EQ(gt_hex(tb_be32(sc.desc, 4)), gt_hex(TB_X0 + (rnd[2 * k] & 0x3FFFFF) - 0x200000));
        // The second draw of each pair moves the height. The centre uses scale 0x100, as in SCALE,
        // not the ring's 0xC0, so it lies 0x300000 from the actor's height.
        EXPECT_EQ(gt_hex(tb_be32(sc.desc, 8)),
                  gt_hex(TB_H0 - 0x100u * 0x3000 + (rnd[2 * k + 1] & 0x3FFFFF) - 0x200000));
        EXPECT_EQ(gt_hex(tb_be32(sc.desc, 12)), gt_hex(TB_D0));
        for (uint32_t off : {16u, 20u, 24u}) EXPECT_EQ(tb_be32(sc.desc, off), 0u) << off;
        // The second position triple repeats the place of the ring object spawned just before,
        // tying each scatter object to its ring partner.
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
    // Two draws for each of the six scatter objects; the ring objects use none.
    EXPECT_EQ(r.f.draws(), 12);
    for (uint32_t fn : {game::F_060780CA, game::F_06077FFC})
        for (const call_rec &c : tb_calls_to(r.f, fn)) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(game::SPAWN_REQUEST));
}

// The launch's six children; a failed allocation leaves its angle out.
inline void launch(const stage_held_at &kind) {
    struct row {
        const char *name;
        std::vector<uint32_t> kids;
        std::vector<uint32_t> angles;  // of the children made, in order
    };
    const uint32_t K = TB_KIDS;
    // A 0 in the list is one failed allocation, and an empty list fails them all. When the third
    // fails, angle 340 is lost and the next child still gets 510: the angle follows the loop step,
    // not the number of children made.
    const row rows[] = {
        {"room for six", {K, K + 0x200, K + 0x400, K + 0x600, K + 0x800, K + 0xA00}, ANGLES},
        {"full table", {}, {}},
        {"the third fails", {K, K + 0x200, 0, K + 0x600, K + 0x800, K + 0xA00}, {0, 170, 510, 680, 850}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        ring_rig r(kind);
        r.kids = w.kids;
        r.anim(3, 0);
        r.run(kind.at(RING));
        // All six allocations and sine look-ups happen even after a failure, while the sound and
        // the stat copy happen only for children actually made.
        EXPECT_EQ(r.count(k0::F_06009478), 6);
        EXPECT_EQ(r.angles(), ANGLES);
        EXPECT_EQ(r.sounds, std::vector<uint32_t>(w.angles.size(), 29));
        EXPECT_EQ(r.count(game::F_0606F434), (int)w.angles.size());
        ASSERT_EQ(r.allocated.size(), w.angles.size());
        std::vector<uint32_t> cleared,
            copied;  // the first block set-up's record, the stat copies' destinations
        for (const call_rec &c : tb_calls_to(r.f, game::F_0606CCFC)) cleared.push_back(c.r[4]);
        for (const call_rec &c : tb_calls_to(r.f, game::F_0606F434)) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(TB_A));
            copied.push_back(c.r[5]);
        }
        // Both services must receive the new records in allocation order, which also shows that
        // neither is run on a failed allocation's 0.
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
            // The rig fills the child records with 0xEE and its allocator clears nothing, so each
            // zero here must have been written by the launch.
            for (uint32_t off = 136; off <= 156; off += 4) EXPECT_EQ(r.f.get32(o + off), 0u) << off;
            EXPECT_EQ(r.f.get8(o + 86), 11u);
            EXPECT_EQ(r.f.get8(o + 186), 1u);
            EXPECT_EQ(r.f.get8(o + 263), 7u);
            EXPECT_EQ(r.f.get16(o + 160), 64u);
            // The upper half of MOTION_WORD: 0x00300000 gives 0x30, with no charge added in frame
            // 3.
            EXPECT_EQ(r.f.get16(o + 164), 0x30u);
            EXPECT_EQ(r.f.get16(o + 174), 8u);
            EXPECT_EQ(r.f.get16(o + 182), 64u);
            EXPECT_EQ(r.f.get8(o + 187), 0u);
            // This value and the 9 below match the actor's BIT and SAVED_SIDE, and the last check
            // requires the child to hold the actor's address.
            EXPECT_EQ(r.f.get8(o + 259), 2u);
            EXPECT_EQ(r.f.get8(o + 261), 9u);
            EXPECT_EQ(gt_hex(r.f.get32(o + 8)), gt_hex(TB_A));
        }
        // The arguments are checked on failed allocations too, so the full-table row still tests
        // them although it makes no child.
        for (const call_rec &c : tb_calls_to(r.f, k0::F_06009478)) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(gt_hex(c.r[7]), gt_hex(game::F_0607B5EA));
        }
    }
}

}  // namespace stage_type_b_ring_cases
