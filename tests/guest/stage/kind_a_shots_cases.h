// Cases of motion mode 28 of ST092.BIN's kind A (the twin shots), which ST092.BIN holds at the model's
// addresses and ST162.BIN (its kind A) 0xB68 lower (guest/common/stage_held_st092_kind_a_shots.cpp). Each
// module's test names its module and shift and runs these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind_a_shots_cases {

// Returns copies of the recorded calls to one address in the order they were made, so a case can
// check the count, registers and return point of one routine whatever other calls surround it. An
// address inside the module has to go through the holder's shift first; the GAME.BIN and kernel
// addresses used here are compared as they are.
inline std::vector<call_rec> calls_to(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &r : f.calls)
        if (r.addr == addr) v.push_back(r);
    return v;
}

inline constexpr uint32_t A = 0x060C1000u, SHOT = 0x060C2000u;

// One run of the mode on a fresh actor. The allocator is stubbed to hand back the shot argument,
// so 0 stands for a full task table and any other value is the record the mode fills in.
struct shot_rig {
    const stage_held_at kind;
    guest_fixture f;
    explicit shot_rig(const stage_held_at &k, uint32_t shot = SHOT) : kind(k), f(k.m) {
        f.fill(A, A + 440, 0);
        // Filled with 0xEE rather than 0, so a field later read as zero proves that the mode wrote
        // it.
        f.fill(SHOT, SHOT + 320, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put32(A + act::VX, 0x00060000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 0x0123);
        f.put8(A + act::BIT, 5);
        f.put8(A + act::SAVED_SIDE, 2);
        // The 3 returned here must turn up again as R6 of the allocation call.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, shot);
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, k0::F_060082B4, game::F_0606AA00})
            f.stub(a);
    }
    void run() {
        f.c.r[4] = A;
        f.run(kind.at(0x0609ABBCu));
    }
};

// The frames that create a shot, its position by facing and scale, the fields handed on and the calls
// returning to the holder's own return points.
inline void shots_by_frame(const stage_held_at &kind) {
    // One tick of the actor and the shot expected from it; the last four fields count only when
    // made is true.
    struct row {
        const char *name;
        uint8_t frame, facing;
        uint16_t timer;
        int16_t scale;
        bool made;
        uint32_t x, height;
        uint16_t shot_scale, heading;
    };
    // Offsets are the signed scale times a constant: at 0x100, frame 4 gives 0x100 * 0x3000 = 48.0
    // along X and 0x100 * 0x3800 = 56.0 up, so the height falls from 0x00800000 to 0x00480000. The
    // shot's scale is the actor's plus half of it, 0x100 to 0x180. For -3 the half is -1, giving
    // -4, where an arithmetic shift would give -5; the negative scale also turns both offsets
    // round.
    const row rows[] = {
        {"frame 4, facing 0: 48.0 ahead", 4, 0, 0, 0x100, true, 0x01300000, 0x00480000, 0x180, 0x0080},
        {"frame 4, facing 1", 4, 1, 0, 0x100, true, 0x00D00000, 0x00480000, 0x180, 0x0080},
        {"frame 6, facing 0: 64.0 ahead", 6, 0, 0, 0x100, true, 0x01400000, 0x00480000, 0x180, 0x0380},
        {"frame 4 at half scale", 4, 0, 0, 0x80, true, 0x01180000, 0x00640000, 0xC0, 0x0080},
        {"a negative scale rounds the half toward zero", 6, 1, 0, -3, true, 0x01000000u + 0x0000C000u,
         0x00800000u + 3 * 0x3800u, (uint16_t)-4, 0x0380},
        {"frame 4 past its first tick", 4, 0, 1, 0x100, false, 0, 0, 0, 0},
        {"frame 5", 5, 0, 0, 0x100, false, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // Built anew for each row, since recorded calls pile up in the fixture and the shot record
        // must start as 0xEE again.
        shot_rig r(kind);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put16(A + act::FRAME_TIMER, w.timer);
        r.f.put16(A + act::SCALE, (uint16_t)w.scale);
        r.run();
        const auto alloc = calls_to(r.f, k0::F_06009478);
        // An ASSERT leaves the whole function, so a wrong count never reaches alloc[0], but the
        // rows after it are not run either.
        ASSERT_EQ(alloc.size(), w.made ? 1u : 0u);
        if (!w.made) continue;
        EXPECT_EQ(alloc[0].r[4], 0xB0u);
        EXPECT_EQ(alloc[0].r[5], 0x210u);
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(gt_hex(r.f.get32(SHOT + 124)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(SHOT + 128)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(SHOT + 132)), "00300000");
        // The actor's VX arrives with its sign unchanged for both facings; only the position
        // offset is mirrored.
        EXPECT_EQ(gt_hex(r.f.get32(SHOT + 136)), "00060000");
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(r.f.get32(SHOT + off), 0u) << off;
        EXPECT_EQ(r.f.get8(SHOT + 186), 1u);
        EXPECT_EQ(r.f.get8(SHOT + 86), 10u);
        EXPECT_EQ(r.f.get8(SHOT + 263), 35u);
        EXPECT_EQ(r.f.get16(SHOT + 160), 0x1880u);
        EXPECT_EQ(r.f.get8(SHOT + 187), w.facing);
        EXPECT_EQ(r.f.get16(SHOT + 176), w.heading);
        EXPECT_EQ(r.f.get16(SHOT + 174), 0x0123u);
        EXPECT_EQ(r.f.get16(SHOT + 164), w.shot_scale);
        EXPECT_EQ(r.f.get16(SHOT + 182), 0x40u);
        EXPECT_EQ(r.f.get8(SHOT + 259), 5u);
        EXPECT_EQ(r.f.get8(SHOT + 261), 2u);
        EXPECT_EQ(gt_hex(r.f.get32(SHOT + 8)), gt_hex(A));
        const auto stats = calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(SHOT));
        // Frames 4 and 6 return to different points, so each has its own call site, and the shift
        // must carry both to the holder's addresses.
        EXPECT_EQ(gt_hex(stats[0].pr), gt_hex(kind.at(w.frame == 4 ? 0x0609ACD2u : 0x0609AD84u)));
        const auto sound = calls_to(r.f, k0::F_060082B4);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0].r[4], 34u);
        EXPECT_EQ(gt_hex(sound[0].pr), gt_hex(kind.at(w.frame == 4 ? 0x0609ACDAu : 0x0609AD8Cu)));
        const auto blocks = calls_to(r.f, game::F_0606CD04);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_EQ(gt_hex(blocks[0].r[4]), gt_hex(SHOT + 76));
    }
}

// A full task table: no shot, no sound; the stand at the end by a jump.
inline void full_table_and_the_end(const stage_held_at &kind) {
    shot_rig r(kind, 0);
    r.f.put8(A + act::FRAME, 4);
    // Set together with a shot frame, so this run also shows that a failed allocation does not
    // keep the mode from reaching its end.
    r.f.put8(A + act::ANIM_END, 1);
    r.run();
    EXPECT_TRUE(calls_to(r.f, game::F_0606CCFC).empty()) << "no shot";
    EXPECT_TRUE(calls_to(r.f, k0::F_060082B4).empty()) << "no sound";
    const auto stand = calls_to(r.f, game::F_0606AA00);
    ASSERT_EQ(stand.size(), 1u);
    // A jump leaves PR as it was on entry, so the stub sees the sentinel; a call would have put a
    // return point inside the mode there.
    EXPECT_EQ(gt_hex(stand[0].pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
    EXPECT_EQ(gt_hex(stand[0].r[4]), gt_hex(A));
    // The rig gives the actor a VX of 6.0, so a single motion step would have shown here as
    // 0x01060000.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01000000") << "the actor does not move";
}

}  // namespace stage_kind_a_shots_cases
