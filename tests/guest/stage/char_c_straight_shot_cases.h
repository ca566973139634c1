// ST231.BIN's character C's motion mode 31, the straight shot, which ST231.BIN holds at the model's
// addresses and ST261.BIN 0xA4 lower as its family 3's (one body for both): the spawn on the first tick
// of frame 3, the shot's fields, the sound, the standing action at the animation's end, and the inner
// entries each holder has. The addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_char_c_straight_shot_cases {

constexpr uint32_t A = 0x060C1000, SHOT = 0x060C4000;

struct shot_fixture {
    guest_fixture f;
    shot_fixture(const sh2_module *m, uint32_t block) : f{m} {
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_0606AA00, k0::F_060082B4})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, block);
        f.fill(A, A + 440, 0);
        f.fill(SHOT, SHOT + 320, 0x55);
        f.put8(A + act::FACING, 1);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put32(A + act::VX, 0x48000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 4);
        f.c.r[4] = A;
    }
    uint32_t last() const { return f.calls.empty() ? 0u : f.calls.back().addr; }
};

// The shot's fields as the step writes them for the fixture's attacker (facing 1, scale 1.0).
inline void expect_shot(const shot_fixture &t) {
    EXPECT_EQ(t.f.get8(SHOT + act::KIND), 1u);
    EXPECT_EQ(t.f.get8(SHOT + act::ACTION), 10u);
    EXPECT_EQ(t.f.get8(SHOT + act::MOTION), 35u);
    EXPECT_EQ(t.f.get16(SHOT + 160), 0x1880u);
    EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::X)), "00D80000") << "40.0 toward smaller X";
    EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::HEIGHT)), "003C0000") << "68.0 above";
    EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::DEPTH)), "00300000");
    EXPECT_EQ(gt_hex(t.f.get32(SHOT + act::VX)), "00048000");
    for (uint32_t o : {140u, 144u, 148u, 152u, 156u}) {
        EXPECT_EQ(t.f.get32(SHOT + o), 0u) << o;
    }
    EXPECT_EQ(t.f.get8(SHOT + act::FACING), 1u);
    EXPECT_EQ(t.f.get16(SHOT + 176), 960u);
    EXPECT_EQ(t.f.get16(SHOT + act::DEPTH_BIAS), 7u);
    EXPECT_EQ(t.f.get16(SHOT + act::SCALE), 0x180u);
    EXPECT_EQ(t.f.get16(SHOT + 182), 64u);
    EXPECT_EQ(t.f.get8(SHOT + act::BIT), 3u);
    EXPECT_EQ(t.f.get8(SHOT + act::SAVED_SIDE), 4u);
    EXPECT_EQ(gt_hex(t.f.get32(SHOT + 8)), gt_hex(A));
    ASSERT_GE(t.f.calls.size(), 2u);
    const call_rec &copy = t.f.calls[t.f.calls.size() - 2];
    EXPECT_EQ(gt_hex(copy.addr), gt_hex(game::F_0606F434));
    EXPECT_EQ(gt_hex(copy.r[5]), gt_hex(SHOT));
    EXPECT_EQ(t.f.calls.back().r[4], 34u);
}

// From the head: once on the first tick of frame 3, nothing on other ticks and frames, no sound without
// free records, the standing action (and no shot) at the animation's end.
inline void spawns_once_then_stands(const stage_held_at &M) {
    struct row {
        const char *name;
        uint8_t frame, end;
        uint16_t tick;
        uint32_t block;
        uint32_t last;  // the last call, 0: none
    };
    const row rows[] = {
        {"frame 3, tick 0: the shot and sound 34", 3, 0, 0, SHOT, k0::F_060082B4},
        {"frame 3, tick 1: nothing", 3, 0, 1, SHOT, 0},
        {"frame 2: nothing", 2, 0, 0, SHOT, 0},
        {"no free records: no shot, no sound", 3, 0, 0, 0, k0::F_06009478},
        {"the animation's end: standing, no shot", 3, 1, 0, SHOT, game::F_0606AA00},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shot_fixture t(M.m, w.block);
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::ANIM_END, w.end);
        t.f.put16(A + act::FRAME_TIMER, w.tick);
        const uint32_t sp = t.f.c.r[15];
        t.f.run(M.at(0x0609BB74));
        EXPECT_EQ(gt_hex(t.last()), gt_hex(w.last));
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp));
        if (w.last == k0::F_06009478) {
            const call_rec &r = t.f.calls.back();
            EXPECT_EQ(r.r[4] * 1000 + r.r[5], 176u * 1000 + 528);
            EXPECT_EQ(gt_hex(r.r[7]), gt_hex(game::F_0607B5EA));
        }
        if (w.last == game::F_0606AA00) {
            EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(A));
        }
        if (w.last == k0::F_060082B4) {
            expect_shot(t);
        } else {
            EXPECT_EQ(t.f.get8(SHOT + act::KIND), 0x55u);
        }
    }
}

// The inner entries the holder has as rows, inside the frame (R14, R13, PR, MACL pushed; R13 = the
// attacker), each with the registers the guest has there: every one that goes on to the shot writes
// the same shot as the head, the tick's branch follows T, and the standing jump pops what is left.
inline void inner_entries(const stage_held_at &M) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0, r2, r3, r4, macl;
        bool t, shot;
        uint32_t last;
        unsigned pushed;  // words on the stack at the entry
    };
    const row rows[] = {
        {"past the pushes (R0 = 88)", 0x0609BB80, 88, 0, 0, A, 0, false, true, k0::F_060082B4, 4},
        {"the tick test", 0x0609BBBA, 0, 0, 0, A, 0, false, true, k0::F_060082B4, 4},
        {"the tick's branch, T set", 0x0609BBC0, 0, 0, 0, A, 0, true, true, k0::F_060082B4, 4},
        {"the tick's branch, T clear: no shot", 0x0609BBC0, 0, 0, 0, A, 0, false, false, 0, 4},
        {"the clears from the second on", 0x0609BBE6, 0, 0, 0, 0, 0, false, true, k0::F_060082B4, 4},
        {"the last block's clear", 0x0609BBFE, 0, 0, 0, 0, 0, false, true, k0::F_060082B4, 4},
        {"the position by R2 and R3", 0x0609BC2C, 124, 1, 0x100, 0, 0, false, true, k0::F_060082B4, 4},
        {"the position by MACL", 0x0609BC2E, 124, 0, 0, 0, 0x100, false, true, k0::F_060082B4, 4},
        {"the depth on, R0 = 128", 0x0609BC5C, 128, 0, 0, 0, 0, false, true, k0::F_060082B4, 4},
        {"the depth on, R0 = 132", 0x0609BC5E, 132, 0, 0, 0, 0, false, true, k0::F_060082B4, 4},
        {"the heading's store", 0x0609BC8A, 176, 0, 0, 0, 0, false, true, k0::F_060082B4, 4},
        {"the standing jump", 0x0609BB8A, 0, 0, 0, A, 0, false, false, game::F_0606AA00, 3},
    };
    for (const row &w : rows) {
        bool held = false;
        for (const sh2_func_entry *e = M.m->table; e->fn; ++e) held = held || e->addr == M.at(w.entry);
        if (!held) continue;
        SCOPED_TRACE(w.name);
        shot_fixture t(M.m, SHOT);
        t.f.put8(A + act::FRAME, 3);
        const uint32_t sp = t.f.c.r[15];
        const uint32_t pushed[] = {0x0E0E0E0Eu, 0x0D0D0D0Du, SH2_SENTINEL_PR, 0x4D4D4D4Du};
        for (unsigned i = 0; i < w.pushed; ++i) t.f.push_arg(pushed[i]);
        t.f.c.r[0] = w.r0, t.f.c.r[2] = w.r2, t.f.c.r[3] = w.r3, t.f.c.r[4] = w.r4;
        t.f.c.r[13] = A, t.f.c.r[14] = SHOT, t.f.c.r[5] = SHOT;
        t.f.c.macl = w.macl;
        t.f.c.t = w.t;
        if (w.entry >= 0x0609BBFE) {  // past the clears: the shot's first fields in place
            t.f.put8(SHOT + act::KIND, 1), t.f.put8(SHOT + act::ACTION, 10), t.f.put8(SHOT + act::MOTION, 35);
            t.f.put16(SHOT + 160, 0x1880);
        }
        if (w.entry >= 0x0609BC5C)
            t.f.put32(SHOT + act::X, 0x00D80000), t.f.put32(SHOT + act::HEIGHT, 0x003C0000);
        if (w.entry >= 0x0609BC8A) {  // past the depth and the speeds
            t.f.put32(SHOT + act::DEPTH, 0x00300000), t.f.put32(SHOT + act::VX, 0x48000);
            for (uint32_t o : {140u, 144u, 148u, 152u, 156u}) t.f.put32(SHOT + o, 0);
            t.f.put8(SHOT + act::FACING, 1);
        }
        EXPECT_EQ(t.f.run_raw(M.at(w.entry)), SH2_SENTINEL_PR);
        EXPECT_EQ(gt_hex(t.last()), gt_hex(w.last));
        EXPECT_EQ(gt_hex(t.f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(t.f.c.r[14]), "0E0E0E0E");
        EXPECT_EQ(gt_hex(t.f.c.r[13]), "0D0D0D0D");
        if (w.pushed == 4) {
            EXPECT_EQ(gt_hex(t.f.c.macl), "4D4D4D4D");
        }
        if (w.shot) {
            expect_shot(t);
        } else {
            EXPECT_EQ(t.f.get8(SHOT + act::KIND), 0x55u);
        }
    }
}

// Past the pushes with the animation ended: the standing action takes the attacker from R13, whatever R4
// held.
inline void ended_past_the_pushes(const stage_held_at &M) {
    bool held = false;
    for (const sh2_func_entry *e = M.m->table; e->fn; ++e) held = held || e->addr == M.at(0x0609BB80);
    if (!held) return;
    shot_fixture t(M.m, SHOT);
    t.f.put8(A + act::ANIM_END, 1);
    for (uint32_t v : {0x0E0E0E0Eu, 0x0D0D0D0Du, SH2_SENTINEL_PR, 0x4D4D4D4Du}) t.f.push_arg(v);
    t.f.c.r[0] = 88, t.f.c.r[4] = 0, t.f.c.r[13] = A;
    EXPECT_EQ(t.f.run_raw(M.at(0x0609BB80)), SH2_SENTINEL_PR);
    ASSERT_EQ(gt_hex(t.last()), gt_hex(game::F_0606AA00));
    EXPECT_EQ(gt_hex(t.f.calls.back().r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(t.f.c.macl), "4D4D4D4D");
}

}  // namespace stage_char_c_straight_shot_cases
