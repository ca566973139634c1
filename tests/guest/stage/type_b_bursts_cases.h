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

namespace stage_type_b_bursts_cases {

// The routines in the model's addresses (each case runs them at kind.at()).
constexpr uint32_t TAKEOFF = 0x060A1BF4, SINGLE = 0x060A1CA4, SPIRAL = 0x060A1D9E, RADIAL = 0x060A22D4,
                   SPRAY = 0x060A2066;

// ---- The take-off ----

inline void climb_on_frame16(const stage_held_at &kind) {
    tb_rig r(kind);
    // On frame 16 each call lifts the actor by 0x80000, which is 8.0. The same rig is kept through
    // the loop, so the third call must show 24.0 in total.
    r.anim(16, 0);
    for (int k = 1; k <= 3; ++k) {
        r.run(kind.at(TAKEOFF));
        EXPECT_EQ(gt_hex(r.f.get32(TB_A + act::HEIGHT)), gt_hex(TB_H0 - 0x00080000u * k));
    }
    EXPECT_TRUE(r.spawns.empty());
    EXPECT_TRUE(r.f.calls.empty());
    // The trail counter is not advanced on this frame. It stands at 0, a value that would spawn a
    // trail on an earlier frame, yet nothing spawns.
    EXPECT_EQ(r.f.get32(TB_A + act::MOTION_WORD), 0u);
}

inline void trail_every_twentieth_call(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t start;
        int calls;
        std::vector<int> at;  // the calls (1-based) that spawn
    };
    // The counter is tested before it is advanced, and a multiple of 20 spawns. From 0, calls 1,
    // 21 and 41 see 0, 20 and 40; from 5, call 16 sees 5 + 15 = 20.
    const row rows[] = {
        {"from 0", 0, 41, {1, 21, 41}},
        {"from 5", 5, 20, {16}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        tb_rig r(kind);
        r.f.put32(TB_A + act::MOTION_WORD, w.start);
        std::vector<int> at;
        for (int k = 1; k <= w.calls; ++k) {
            // The frame runs through 0 to 15 and the timer stays at 3, so the trail is shown to
            // follow the counter alone. Frame 16 is kept out because it would climb and leave the
            // counter still.
            r.anim((uint8_t)(k % 16), 3);
            const size_t before = r.spawns.size();
            r.run(kind.at(TAKEOFF));
            if (r.spawns.size() != before) at.push_back(k);
        }
        EXPECT_EQ(at, w.at);
        EXPECT_EQ(r.f.get32(TB_A + act::MOTION_WORD), w.start + w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(TB_A + act::HEIGHT)), gt_hex(TB_H0));
    }
}

inline void trail_request(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t scale, facing, size;
    };
    // The size is the scale plus its half, rounded toward zero. For 0xFEFF, which is -257, the
    // half is -128 and the sum -385, or 0xFE7F. A plain arithmetic shift would give -129 and end
    // at 0xFE7E.
    const row rows[] = {
        {"scale 0x100", 0x100, 0, 0x180},
        {"scale 0x101", 0x101, 1, 0x181},
        {"scale -0x101: the half truncated toward zero", 0xFEFF, 1, 0xFE7F},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        tb_rig r(kind);
        // The fill marks the whole request, so the checks below can tell fields written as 0 from
        // fields left alone.
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
        r.f.put16(TB_A + act::SCALE, w.scale);
        r.f.put8(TB_A + act::FACING, w.facing);
        r.anim(3, 0);
        r.run(kind.at(TAKEOFF));
        ASSERT_EQ(r.spawns.size(), 1u);
        const std::vector<uint8_t> &d = r.spawns[0].desc;
        EXPECT_EQ(r.spawns[0].fn, game::F_06077FFC);
        EXPECT_EQ(gt_hex(tb_be32(d, 4)), gt_hex(TB_X0));
        EXPECT_EQ(gt_hex(tb_be32(d, 8)), gt_hex(TB_H0));
        EXPECT_EQ(gt_hex(tb_be32(d, 12)), gt_hex(TB_D0));
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(tb_be32(d, off), 0u) << off;
        EXPECT_EQ(gt_hex(tb_be16(d, 42)), gt_hex(w.size));
        EXPECT_EQ(d[52], 65);
        EXPECT_EQ(d[54], 0);
        EXPECT_EQ(tb_be16(d, 50), 0x1850u);
        EXPECT_EQ(d[55], w.facing);
        EXPECT_EQ(tb_be16(d, 46), 7u);
        EXPECT_EQ(tb_be32(d, 0), 0xCCCCCCCCu);  // the fields it does not write keep the last user's
        EXPECT_EQ(tb_be16(d, 40), 0xCCCCu);
        EXPECT_EQ(tb_be16(d, 48), 0xCCCCu);
        EXPECT_EQ(d[53], 0xCC);
        EXPECT_EQ(gt_hex(tb_calls_to(r.f, game::F_06077FFC)[0].r[4]), gt_hex(game::SPAWN_REQUEST));
    }
}

inline void end_of_animation(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t frame;
        uint32_t height;
    };
    // The end flag does not cut the frame's own work short: on frame 16 the climb of 8.0 is done
    // first and the hover is called afterwards. Frame 17 has no climb, so the height stays.
    const row rows[] = {
        {"frame 16: the climb, then the hover", 16, TB_H0 - 0x00080000u},
        {"frame 17: only the hover", 17, TB_H0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        tb_rig r(kind);
        r.anim(w.frame, 0, 1);
        r.run(kind.at(TAKEOFF));
        // This callee lies in the stage module, so its address moves with the module's shift,
        // unlike the game addresses expected elsewhere.
        EXPECT_EQ(r.called(), std::vector<uint32_t>{kind.at(st021::F_060A0244)});
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(TB_A));
        EXPECT_EQ(gt_hex(r.f.get32(TB_A + act::HEIGHT)), gt_hex(w.height));
    }
}

// ---- The single child ----

inline void child_on_frame2_tick0(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        uint8_t end;
        int room;
        bool child;
        std::vector<uint32_t> tail;
    };
    // Only the exact pair of frame 2 and timer 0 makes the child. The timers on both sides, -1 and
    // 1, do not, so one pass over the frame gives one child at most if the timer passes 0 once.
    const row rows[] = {
        {"timer 0xFFFF", 2, 0xFFFF, 0, 1, false, {}},
        {"timer 0", 2, 0, 0, 1, true, {}},
        {"timer 1", 2, 1, 0, 1, false, {}},
        {"frame 3", 3, 0, 0, 1, false, {}},
        {"no room", 2, 0, 0, 0, false, {}},
        {"end flag: standing, no child", 2, 0, 1, 1, false, {game::F_0606AA00}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        tb_rig r(kind);
        r.room(w.room);
        r.anim(w.frame, w.timer, w.end);
        r.f.put8(TB_A + act::FACING, 1);
        r.f.put16(TB_A + act::SCALE, 0x0120);
        r.run(kind.at(SINGLE));
        EXPECT_EQ(r.allocated.size(), w.child ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606CCFC), w.child ? 1 : 0);
        // The complete call list is compared only for the end flag row, where a child would
        // otherwise be due. The other rows are judged by the allocation and set-up counts.
        if (!w.tail.empty()) {
            EXPECT_EQ(r.called(), w.tail);
        }
        if (!w.child) continue;
        const uint32_t o = TB_KIDS;
        std::vector<uint32_t> got;
        // The set-up routines are picked out by address range, and their arguments are turned into
        // offsets in the child. Both the order and the five block starts are checked.
        for (const call_rec &c : r.f.calls)
            if (c.addr >= game::F_0606CCFC && c.addr <= game::F_0606CDB8) got.push_back(c.r[4] - o);
        EXPECT_EQ(got, (std::vector<uint32_t>{0, 76, 100, 120, 196}));
        const call_rec &alloc = tb_calls_to(r.f, k0::F_06009478)[0];
        EXPECT_EQ(alloc.r[4], 0xB0u);
        EXPECT_EQ(alloc.r[5], 0x210u);
        EXPECT_EQ(alloc.r[6], 3u);
        EXPECT_EQ(gt_hex(alloc.r[7]), gt_hex(game::F_0607C074));
        EXPECT_EQ(r.f.get16(o + 182), 32u);
        EXPECT_EQ(r.f.get8(o + 186), 0u);
        EXPECT_EQ(r.f.get8(o + 263), 28u);
        EXPECT_EQ(r.f.get8(o + 108), 3u);
        EXPECT_EQ(r.f.get16(o + 160), 0x1850u);
        EXPECT_EQ(gt_hex(r.f.get32(o + 124)), gt_hex(TB_X0));
        // The actor's SCALE of 0x120 is copied to +164 but does not stretch this offset; if it
        // did, the child would be 72.0 above instead of 64.0.
        EXPECT_EQ(gt_hex(r.f.get32(o + 128)), gt_hex(TB_H0 - 0x00400000u));  // 64.0 above at scale 0x100
        EXPECT_EQ(gt_hex(r.f.get32(o + 132)), gt_hex(TB_D0));
        for (uint32_t off = 136; off <= 152; off += 4) EXPECT_EQ(r.f.get32(o + off), 0u) << off;
        EXPECT_EQ(r.f.get32(o + 156), 32u);
        EXPECT_EQ(r.f.get8(o + 187), 1u);
        EXPECT_EQ(r.f.get16(o + 164), 0x0120u);
    }
}

// ---- The bursts ----

struct burst_row {
    const char *name;
    uint32_t addr;
    // Raw 16 bits that the checks read as signed, so 0xFFFF is -1 and 0xFFC0 is -64.
    uint16_t timer;
    bool sound, child;
};

inline void sound_and_child_by_timer(const stage_held_at &kind) {
    // The rows fit a child on even timers and a sound on multiples of 64, negative ones included.
    // Timer 2 gives a child without a sound; 3, 65 and -1 give neither.
    const burst_row rows[] = {
        {"spiral timer -1", SPIRAL, 0xFFFF, false, false}, {"spiral timer 0", SPIRAL, 0, true, true},
        {"spiral timer 2", SPIRAL, 2, false, true},        {"spiral timer 3", SPIRAL, 3, false, false},
        {"spiral timer 64", SPIRAL, 64, true, true},       {"spiral timer -64", SPIRAL, 0xFFC0, true, true},
        {"radial timer -1", RADIAL, 0xFFFF, false, false}, {"radial timer 0", RADIAL, 0, true, true},
        {"radial timer 6", RADIAL, 6, false, true},        {"radial timer 65", RADIAL, 65, false, false},
        {"radial timer 128", RADIAL, 128, true, true},
    };
    for (const burst_row &w : rows) {
        SCOPED_TRACE(w.name);
        tb_rig r(kind);
        r.room(1);
        r.f.put32(TB_A + act::MOTION_WORD, 1);  // no trail effect
        r.anim(2, w.timer);
        r.run(kind.at(w.addr));
        const uint32_t id = w.addr == SPIRAL ? 34 : 35;
        EXPECT_EQ(r.sounds, w.sound ? std::vector<uint32_t>{id} : std::vector<uint32_t>{});
        EXPECT_EQ(r.allocated.size(), w.child ? 1u : 0u);
        EXPECT_EQ(r.count(game::F_0606F434), w.child ? 1 : 0);
        if (w.child) {
            const call_rec &last = r.f.calls.back();
            // The stat copy is the last call even when a sound is due, so the sound has to be
            // started before the child is finished.
            EXPECT_EQ(last.addr, game::F_0606F434);  // the jump that ends the call
            EXPECT_EQ(gt_hex(last.r[4]), gt_hex(TB_A));
            EXPECT_EQ(gt_hex(last.r[5]), gt_hex(TB_KIDS));
            // Each timer tick turns the angle by 32 of 1024 units, so the pattern repeats after 32
            // ticks. Timer 6 gives 192, while 64 and -64 both wrap to 0.
            const uint32_t a = ((uint32_t)(int16_t)w.timer * 32) & 0x3FF;
            EXPECT_EQ(tb_calls_to(r.f, k0::F_06009764)[0].r[4], a);
            EXPECT_EQ(tb_calls_to(r.f, k0::F_06009772)[0].r[4], a);
        }
    }
}

inline void end_flag_stands(const stage_held_at &kind) {
    for (uint32_t addr : {SPIRAL, RADIAL, SPRAY}) {
        SCOPED_TRACE(gt_hex(addr));
        tb_rig r(kind);
        r.room(2);
        // Frame 2, timer 0 and room for two children would start each of these bursts. The end
        // flag must come first, leaving one call and, for the spiral, an untouched trail counter.
        r.anim(2, 0, 1);
        r.run(kind.at(addr));
        EXPECT_EQ(r.called(), std::vector<uint32_t>{game::F_0606AA00});
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(TB_A));
        EXPECT_EQ(r.f.get32(TB_A + act::MOTION_WORD), 0u);
    }
}

// The children's fields by the stat byte and the facing (the spiral's on the ellipse, the radial's in
// front and above).
inline void child_fields(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint32_t addr;
        uint8_t stat, facing;
        uint16_t timer;
    };
    const row rows[] = {
        {"spiral stat 0", SPIRAL, 0, 0, 0},           {"spiral stat 255 timer 10", SPIRAL, 255, 1, 10},
        {"radial stat 0", RADIAL, 0, 0, 0},           {"radial stat 255 facing 1", RADIAL, 255, 1, 10},
        {"radial facing 0 timer 4", RADIAL, 7, 0, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        tb_rig r(kind);
        r.room(1);
        // A counter of 1 is no multiple of 20, so the spiral's trail request stays out of the way
        // of the child's checks.
        r.f.put32(TB_A + act::MOTION_WORD, 1);
        r.f.put8(TB_A + act::STATS + 2, w.stat);
        r.f.put8(TB_A + act::FACING, w.facing);
        r.f.put16(TB_A + act::SCALE_X, 0x0180);
        r.f.put16(TB_A + act::SCALE_Y, 0x00C0);
        r.f.put8(TB_A + act::BIT, 2);
        r.f.put8(TB_A + act::SAVED_SIDE, 9);
        r.anim(2, w.timer);
        r.run(kind.at(w.addr));
        const uint32_t o = TB_KIDS, a = (w.timer * 32u) & 0x3FF;
        // The last two values repeat the SCALE_X and SCALE_Y set above and must be changed
        // together with them. They differ so that a routine mixing up the two axes fails.
        const int32_t sn = tb_sin(a), cs = tb_cos(a), wx = 0x180, hy = 0xC0;
        const bool spiral = w.addr == SPIRAL;
        // The stat byte sets the child's strength: 255 gives 20 * 255 + 256 = 5356 for the spiral
        // and 16 * 255 + 256 = 4336 for the radial. The same number is expected as the child's
        // scale at +164.
        const int32_t k = spiral ? 20 * w.stat + 256 : 16 * w.stat + 256;
        EXPECT_EQ(r.f.get8(o + 186), 1u);
        EXPECT_EQ(r.f.get8(o + 86), spiral ? 10u : 17u);
        EXPECT_EQ(r.f.get8(o + 263), spiral ? 35u : 22u);
        EXPECT_EQ(r.f.get16(o + 160), spiral ? 0x1880u : 0x1850u);
        if (spiral) {
            // The division comes before the multiplication and drops the remainder. For 5356 this
            // is 167 * 4 = 668, where multiplying first would give 669. The scaled sine and cosine
            // below are also cut to whole numbers before q is applied.
            const int32_t q = (k / 32) * 4;
            EXPECT_EQ(gt_hex(r.f.get32(o + 124)), gt_hex(TB_X0 + (uint32_t)(q * ((wx * sn) / 256))));
            EXPECT_EQ(gt_hex(r.f.get32(o + 128)), gt_hex(TB_H0));
            // The sine moves X and the cosine moves the depth, each with its own scale, so the
            // children start on a flat ellipse at the actor's height and then rise at a speed set
            // by k.
            EXPECT_EQ(gt_hex(r.f.get32(o + 132)), gt_hex(TB_D0 - (uint32_t)(q * ((hy * cs) / 256))));
            EXPECT_EQ(r.f.get32(o + 136), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(o + 140)), gt_hex((uint32_t)(-k * 1024)));
            EXPECT_EQ(r.f.get32(o + 144), 0u);
            EXPECT_EQ(r.f.get32(o + 152), 0u);
            EXPECT_EQ(r.f.get16(o + 182), 32u);
        } else {
            // Maps facing 0 to -1 and facing 1 to +1. As the product is subtracted, facing 0
            // starts the child at greater X: 0x180 * 2048 = 0xC0000, or 12.0 away. The height
            // offset, 0xC0 * 0x9000 = 0x6C0000, is 108.0 up.
            const int32_t dir = 2 * w.facing - 1;
            EXPECT_EQ(gt_hex(r.f.get32(o + 124)), gt_hex(TB_X0 - (uint32_t)(dir * wx * 2048)));
            EXPECT_EQ(gt_hex(r.f.get32(o + 128)), gt_hex(TB_H0 - (uint32_t)(hy * 0x9000)));
            EXPECT_EQ(gt_hex(r.f.get32(o + 132)), gt_hex(TB_D0));
            // The sine is cut to (sn * 8) / 256 before k is applied, so a sine smaller than 32 in
            // size gives no speed at all. Multiplying by k first would give other low bits.
            EXPECT_EQ(gt_hex(r.f.get32(o + 136)), gt_hex((uint32_t)(k * ((sn * 8) / 256))));
            EXPECT_EQ(r.f.get32(o + 140), 0x00080000u);
            EXPECT_EQ(gt_hex(r.f.get32(o + 144)), gt_hex((uint32_t)(k * ((cs * 8) / 256))));
            EXPECT_EQ(r.f.get32(o + 152), 0xFFFFC000u);
            EXPECT_EQ(r.f.get16(o + 182), 64u);
        }
        EXPECT_EQ(r.f.get32(o + 148), 0u);
        EXPECT_EQ(r.f.get32(o + 156), 0u);
        EXPECT_EQ(r.f.get8(o + 187), w.facing);
        EXPECT_EQ(r.f.get16(o + 176), 0u);
        EXPECT_EQ(r.f.get16(o + 174), 7u);
        EXPECT_EQ(gt_hex(r.f.get16(o + 164)), gt_hex((uint32_t)k));
        // The actor's BIT of 2 is lowered by 4 and wraps in the byte. The spray's children further
        // down keep the 2 unchanged.
        EXPECT_EQ(r.f.get8(o + 259), 0xFEu);  // 2 - 4
        EXPECT_EQ(r.f.get8(o + 261), 9u);
        EXPECT_EQ(gt_hex(tb_calls_to(r.f, k0::F_06009478)[0].r[7]), gt_hex(game::F_0607B5EA));
        std::vector<uint32_t> cleared;  // the five block set-ups, in order
        for (const call_rec &c : r.f.calls)
            if (c.addr >= game::F_0606CCFC && c.addr <= game::F_0606CDB8) cleared.push_back(c.r[4] - o);
        EXPECT_EQ(cleared, (std::vector<uint32_t>{0, 76, 100, 120, 196}));
    }
}

// The spiral's trail effect before frame 3, ahead of the child on frame 2.
inline void spiral_trail(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint8_t frame, stat;
        uint32_t count;
        bool trail;
    };
    // Before frame 3 the counter advances on every call and a multiple of 20 spawns. Count 7
    // spawns nothing but still becomes 8; on frame 3 the counter itself stands still, so its 0
    // spawns nothing.
    const row rows[] = {
        {"frame 0, count 0", 0, 0, 0, true},
        {"frame 1, count 20, stat 255", 1, 255, 20, true},
        {"frame 1, count 7", 1, 0, 7, false},
        {"frame 2, count 0", 2, 0, 0, true},
        {"frame 3, count 0: no trail", 3, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        tb_rig r(kind);
        r.room(1);
        r.f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
        r.f.put32(TB_A + act::MOTION_WORD, w.count);
        r.f.put8(TB_A + act::STATS + 2, w.stat);
        r.f.put8(TB_A + act::FACING, 1);
        r.anim(w.frame, 0);
        r.run(kind.at(SPIRAL));
        EXPECT_EQ(r.spawns.size(), w.trail ? 1u : 0u);
        EXPECT_EQ(r.f.get32(TB_A + act::MOTION_WORD), w.frame < 3 ? w.count + 1 : w.count);
        if (w.frame == 2) {
            const std::vector<uint32_t> c = r.called();
            // On frame 2 one call makes both effects, and the trail request has to come before the
            // child's allocation.
            EXPECT_LT(std::find(c.begin(), c.end(), game::F_06077FFC) - c.begin(),
                      std::find(c.begin(), c.end(), k0::F_06009478) - c.begin());
        }
        if (!w.trail) continue;
        const std::vector<uint8_t> &d = r.spawns[0].desc;
        const uint32_t k = 20u * w.stat + 256;
        // The size comes from the stat byte here, not from the actor's SCALE as in the take-off.
        // Stat 255 gives k = 5356 and a size of 5356 + 2678 = 8034, or 0x1F62.
        EXPECT_EQ(gt_hex(tb_be16(d, 42)), gt_hex((k + k / 2) & 0xFFFF));
        EXPECT_EQ(tb_be16(d, 50), 0x1880u);
        EXPECT_EQ(d[52], 65);
        EXPECT_EQ(d[54], 0);
        EXPECT_EQ(d[55], 1);
        EXPECT_EQ(tb_be16(d, 46), 7u);
        EXPECT_EQ(gt_hex(tb_be32(d, 4)), gt_hex(TB_X0));
        EXPECT_EQ(gt_hex(tb_be32(d, 8)), gt_hex(TB_H0));
        EXPECT_EQ(gt_hex(tb_be32(d, 12)), gt_hex(TB_D0));
        for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(tb_be32(d, off), 0u) << off;
    }
}

// ---- The anchored spray ----

inline void anchor_and_spray(const stage_held_at &kind) {
    struct row {
        const char *name;
        uint16_t timer;
        uint8_t facing;
        int room;
        bool anchor, spray;
    };
    // The anchor belongs to timer 0 alone, the spray to multiples of 4, negative ones included. On
    // timer 0 the anchor is allocated first, so with room for one child it gets the place and the
    // spray goes without.
    const row rows[] = {
        {"timer 0: anchor, then spray", 0, 1, 2, true, true},
        {"timer 4: spray at 128", 4, 0, 2, false, true},
        {"timer 2: nothing", 2, 0, 2, false, false},
        {"timer -1: nothing", 0xFFFF, 0, 2, false, false},
        {"timer -4: spray", 0xFFFC, 0, 2, false, true},
        {"timer 0, no room for the anchor either", 0, 0, 0, false, false},
        {"timer 0, room for one: the anchor", 0, 0, 1, true, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        tb_rig r(kind);
        r.room(w.room);
        r.anim(2, w.timer);
        // A marker for the old link. It may be replaced only by an anchor that was really
        // allocated; a failed allocation has to leave it as it was.
        r.f.put32(TB_A + act::STATUS_OBJ, 0x12345678);
        r.f.put8(TB_A + act::FACING, w.facing);
        r.f.put8(TB_A + act::STATS + 2, 3);
        r.f.put16(TB_A + act::SCALE, 0x0110);
        r.f.put8(TB_A + act::BIT, 2);
        r.f.put8(TB_A + act::SAVED_SIDE, 9);
        r.run(kind.at(SPRAY));
        const std::vector<call_rec> alloc = tb_calls_to(r.f, k0::F_06009478);
        std::vector<uint32_t> handlers;
        // These are the attempts, not the successes: on timer 0 both handlers are asked for even
        // with no room, so a failed anchor does not stop the spray's own attempt.
        for (const call_rec &c : alloc) handlers.push_back(c.r[7]);
        std::vector<uint32_t> want_handlers;
        if (w.timer == 0) want_handlers.push_back(game::F_0607CBDA);
        if ((int16_t)w.timer % 4 == 0) want_handlers.push_back(game::F_0607DBEE);
        EXPECT_EQ(handlers, want_handlers);
        EXPECT_EQ(gt_hex(r.f.get32(TB_A + act::STATUS_OBJ)), gt_hex(w.anchor ? TB_KIDS : 0x12345678u));
        // The sound depends on the spray child, so a failed allocation for it is silent even when
        // the anchor was made.
        EXPECT_EQ(r.sounds, w.spray ? std::vector<uint32_t>{32} : std::vector<uint32_t>{});
        std::vector<uint32_t> copies;  // the stat copies' destinations (from the actor)
        for (const call_rec &c : tb_calls_to(r.f, game::F_0606F434)) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(TB_A));
            copies.push_back(c.r[5]);
        }
        std::vector<uint32_t> want_copies;
        // The rig hands out children 0x200 apart, and the stat copies must follow the order of
        // allocation: the anchor first, then the spray.
        for (uint32_t k = 0; k < (uint32_t)w.anchor + (uint32_t)w.spray; ++k)
            want_copies.push_back(TB_KIDS + 0x200 * k);
        EXPECT_EQ(copies, want_copies);
        std::vector<uint32_t> cleared;  // the first block set-up of each child
        for (const call_rec &c : tb_calls_to(r.f, game::F_0606CCFC)) cleared.push_back(c.r[4]);
        EXPECT_EQ(cleared, r.allocated);
        if (w.anchor) {
            const uint32_t o = TB_KIDS;
            EXPECT_EQ(gt_hex(r.f.get32(o + 8)), gt_hex(TB_A));
            EXPECT_EQ(r.f.get16(o + 84), 64u);
            EXPECT_EQ(r.f.get8(o + 259), 2u);
            EXPECT_EQ(r.f.get8(o + 261), 9u);
            EXPECT_EQ(r.f.get16(o + 164), 0x0110u);
            EXPECT_EQ(r.f.get8(o + 187), w.facing);
            EXPECT_EQ(r.f.get16(o + 174), 7u);
        }
        if (w.spray) {
            // Two allocations mean timer 0, where the anchor has taken the first place. On timers
            // 4 and -4 the spray is the only child and is found there itself.
            const uint32_t o = alloc.size() == 2 ? TB_KIDS + 0x200 : TB_KIDS;
            const uint32_t a = ((uint32_t)(int16_t)w.timer * 32) & 0x3FF;
            // The 3 is the stat byte set above, so k is 200. It scales the speeds and becomes the
            // child's scale at +164, whereas the anchor takes the actor's SCALE. Timer 4 gives
            // angle 128, timer -4 wraps to 896.
            const int32_t k = 8 * 3 + 176, sn = tb_sin(a), cs = tb_cos(a);
            EXPECT_EQ(tb_calls_to(r.f, k0::F_06009764).back().r[4], a);
            EXPECT_EQ(r.f.get16(o + 160), 0x1850u);
            EXPECT_EQ(gt_hex(r.f.get32(o + 124)),
                      gt_hex(w.facing ? TB_X0 - 0x00240000u : TB_X0 + 0x00240000u));
            // The child's height is plain 0, not taken from the actor, while X is 36.0 ahead of
            // the actor and the depth is the actor's own.
            EXPECT_EQ(r.f.get32(o + 128), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(o + 132)), gt_hex(TB_D0));
            EXPECT_EQ(gt_hex(r.f.get32(o + 136)), gt_hex((uint32_t)(k * ((sn * 32) / 256))));
            EXPECT_EQ(r.f.get32(o + 140), 0u);
            EXPECT_EQ(gt_hex(r.f.get32(o + 144)), gt_hex((uint32_t)(k * ((cs * 32) / 256))));
            for (uint32_t off : {148u, 152u, 156u}) EXPECT_EQ(r.f.get32(o + off), 0u) << off;
            EXPECT_EQ(r.f.get8(o + 187), w.facing);
            EXPECT_EQ(r.f.get16(o + 174), 8u);
            EXPECT_EQ(r.f.get16(o + 164), (uint32_t)k);
            EXPECT_EQ(r.f.get16(o + 180), 16u);
            EXPECT_EQ(r.f.get16(o + 176), 0u);
            EXPECT_EQ(r.f.get8(o + 259), 2u);
            EXPECT_EQ(r.f.get8(o + 261), 9u);
            EXPECT_EQ(gt_hex(r.f.get32(o + 8)), gt_hex(TB_A));
            // Here the sound closes the call, after the stat copy; in the spiral and radial bursts
            // the stat copy closes it.
            EXPECT_EQ(r.f.calls.back().addr, k0::F_060082B4);  // the jump that ends the call
        }
    }
}

}  // namespace stage_type_b_bursts_cases
