// Cases of ST052.BIN's kind A motion mode 27, the throw (held by ST062.BIN 0x2450 lower and ST021.BIN
// 0x1848 higher, guest/common/stage_held_st052_throw.cpp): the sprite copy of every tick of frames 0 to 2,
// the projectile of frame 3's first tick ahead of the actor by its facing, nothing on a later tick or without
// a free run, standing at the animation's end; every call returns to the holder's own address. The
// addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_throw_cases {

inline constexpr uint32_t MODE27 = 0x0609CB92u;  // the model's head
// A is the actor passed in R4, P the 320-byte record that the stubbed F_06009478 hands back, and D
// the request block whose fields the sprite copy rows read back.
inline constexpr uint32_t A = 0x060C1004u, P = 0x060C2000u, D = game::SPAWN_REQUEST;
inline constexpr uint32_t COPY = 0x060781D0u;

inline void SpritesProjectileAndEnd(const stage_held_at &K) {
    // The call lists are compared whole, so this order is part of the expectation. Later checks
    // index into it: position 6 is F_0606CDB8 and the last entry is F_0606F434.
    const std::vector<uint32_t> projectile = {k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                                              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                              game::F_0606CDB8, game::F_0606F434};
    struct {
        const char *name;
        uint8_t end, frame, facing;
        uint16_t timer;
        // What the stubbed F_06009478 returns; 0 stands for no free run, and that row then expects
        // the list to stop after the first two calls.
        uint32_t alloc;
        std::vector<uint32_t> calls;
        // In 16.16 fixed point: the actor stands at 0x0100 (256.0), so 40.0 ahead is 0x0128 for
        // facing 0 and 0x00D8 for facing 1. Rows without a projectile leave it 0, unread.
        uint32_t x;  // the projectile's X
    } rows[] = {
        {"frame 0, a later tick: a sprite copy", 0, 0, 0, 3, P, {COPY}, 0},
        {"frame 2: a sprite copy", 0, 2, 1, 0, P, {COPY}, 0},
        {"frame 3, facing 0: the projectile 40.0 toward larger X", 0, 3, 0, 0, P, projectile, 0x01280000u},
        {"frame 3, facing 1, toward smaller X", 0, 3, 1, 0, P, projectile, 0x00D80000u},
        {"frame 3, no free run", 0, 3, 0, 0, 0, {k0::F_060094F4, k0::F_06009478}, 0},
        {"frame 3, a later tick: nothing", 0, 3, 0, 1, P, {}, 0},
        {"frame 4: nothing", 0, 4, 0, 0, P, {}, 0},
        {"the end flag: standing, nothing made", 1, 0, 0, 0, P, {game::F_0606AA00}, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(K.m);
        f.fill(A, A + 440, 0);
        // The fill is not zero, so the zeros expected at +140 to +156 must come from the routine's
        // own stores.
        f.fill(P, P + 320, 0x55);
        f.fill(D, D + 56, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00500000);
        f.put32(A + act::DEPTH, 0x00030000);
        f.put16(A + act::SCALE, 0x0180);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::COLOUR, 0x0123);
        // The request's +46 must come out one higher, 0x22.
        f.put16(A + act::DEPTH_BIAS, 0x21);
        // The end flag's row also has frame 0, which would otherwise make a sprite copy, so it
        // shows that the flag takes precedence over the frame.
        f.put8(A + act::ANIM_END, r.end);
        f.put8(A + act::FRAME, r.frame);
        f.put8(A + act::FACING, r.facing);
        f.put16(A + act::FRAME_TIMER, r.timer);
        // The routine passes the size 320 and must keep the returned 3 at P + 186.
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, r.alloc);
        for (uint32_t a : {COPY, game::F_0606AA00, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
                           game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434})
            f.stub(a);
        f.c.r[4] = A;
        f.run(K.at(MODE27));
        std::vector<uint32_t> calls;
        for (const call_rec &k : f.calls) calls.push_back(k.addr);
        EXPECT_EQ(calls, r.calls);
        if (r.calls == std::vector<uint32_t>{COPY}) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(K.at(0x0609CBF0u)));
            EXPECT_EQ(gt_hex(f.get32(D + 4)), "01000000");
            EXPECT_EQ(gt_hex(f.get32(D + 8)), "00500000");
            EXPECT_EQ(gt_hex(f.get32(D + 12)), "00030000");
            // Frame 0 gives 251 and frame 2 gives 253; the projectile's +86 carries the series on
            // with 254 for frame 3.
            EXPECT_EQ(f.get8(D + 52), 251u + r.frame);
            EXPECT_EQ(f.get16(D + 50), 0x0123u);
            EXPECT_EQ(f.get16(D + 46), 0x22u);
            EXPECT_EQ(gt_hex(f.get32(D + 0)), gt_hex(A));
        }
        // Covers the full projectile and the row without a free run, as both make these two calls.
        if (r.calls.size() >= 2 && r.calls[0] == k0::F_060094F4) {
            EXPECT_EQ(f.calls[0].r[4], 320u);
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(K.at(0x0609CC12u)));
            EXPECT_EQ(gt_hex(f.calls[1].pr), gt_hex(K.at(0x0609CC1Cu)));
        }
        // The checks below read P and the later calls, which have expected values only when the
        // projectile is made.
        if (r.calls != projectile) continue;
        EXPECT_EQ(gt_hex(f.calls[6].r[4]), gt_hex(P + 196));
        EXPECT_EQ(gt_hex(f.calls[6].pr), gt_hex(K.at(0x0609CC46u)));
        EXPECT_EQ(f.get8(P + 186), 3u);
        EXPECT_EQ(f.get8(P + 86), 254u);
        EXPECT_EQ(f.get8(P + 263), 51u);
        EXPECT_EQ(f.get16(P + 160), 64u);
        EXPECT_EQ(gt_hex(f.get32(P + 124)), gt_hex(r.x));
        // Height grows downward: the actor's 0x0050 (80.0) less 60.0 is 0x0014 (20.0).
        EXPECT_EQ(gt_hex(f.get32(P + 128)), "00140000") << "60.0 up";
        EXPECT_EQ(gt_hex(f.get32(P + 136)), "00080000");
        for (uint32_t off : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(P + off), 0u) << off;
        EXPECT_EQ(f.get8(P + 187), r.facing);
        EXPECT_EQ(gt_hex(f.get32(P + 8)), gt_hex(A));
        const call_rec &stats = f.calls.back();
        EXPECT_EQ(gt_hex(stats.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(stats.r[5]), gt_hex(P));
        // After a tail jump PR still holds the value the routine was entered with, so F_0606F434
        // returns straight to the routine's caller.
        EXPECT_EQ(gt_hex(stats.pr), gt_hex(f.entry.pr)) << "the stat copy by a tail jump";
    }
}

}  // namespace stage_throw_cases
