// Cases of ST013.BIN's second stage kind's motion mode 27, the airborne shot, which ST013.BIN holds at the
// model's addresses and ST222.BIN (its kind B's airborne special move) 0x50 lower
// (guest/common/stage_held_st013_kind2_air_shot.cpp): the path along the facing under gravity, the
// description filled every frame, one effect object ahead of the actor on the first frame of steps 1 to 4
// only (through the holder's own spawner), and the landing once the height reaches the floor, after that
// frame's object. The addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind2_air_shot_cases {

inline constexpr uint32_t ACTOR = 0x060C1000u, D = game::SPAWN_REQUEST;
inline constexpr uint32_t SHOT = 0x0609CACEu, SPAWNER = 0x0609DD68u;

struct air_case {
    const char *name;
    std::function<void(guest_fixture &)> setup;
    std::vector<uint32_t> want;  // the calls
    uint32_t x, height;          // after the frame
    std::function<void(guest_fixture &)> check;
};

inline void flying(guest_fixture &f) {
    f.put32(ACTOR + act::X, 0x00500000u);
    f.put32(ACTOR + act::HEIGHT, 0x00300000u);
    f.put32(ACTOR + act::FLOOR, 0x00800000u);
    f.put32(ACTOR + act::DEPTH, 0x00070000u);
    f.put32(ACTOR + act::VX, 0x00020000u);
    f.put32(ACTOR + act::VHEIGHT, 0xFFFF0000u);
    f.put32(ACTOR + act::AHEIGHT, 0x00004000u);
    f.put16(ACTOR + act::SCALE, 0x100);
    f.put16(ACTOR + act::SCALE_X, 0x10);
    f.put16(ACTOR + act::SCALE_Y, 0x20);
    f.put16(ACTOR + act::COLOUR, 0x0042);
    f.put16(ACTOR + act::DEPTH_BIAS, 9);
}
inline void step(guest_fixture &f, uint8_t n, uint16_t timer) {
    flying(f);
    f.put8(ACTOR + act::FRAME, n);
    f.put16(ACTOR + act::FRAME_TIMER, timer);
}

inline void frames(const stage_held_at &kind) {
    const uint32_t H = 0x00300000u - 0xC000u;  // the height after one frame of flying()
    const air_case cases[] = {
        {"step 0: the path only, the description filled",
         [](guest_fixture &f) { step(f, 0, 0); },
         {},
         0x00520000u,
         H,
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(ACTOR + act::VHEIGHT)), "FFFF4000");
             EXPECT_EQ(f.get32(D + 12), 0x00070000u);
             for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(D + off), 0u);
             EXPECT_EQ(f.get16(D + 42), 0x100u);
             EXPECT_EQ(f.get8(D + 52), 255u);
             EXPECT_EQ(f.get16(D + 50), 0x1842u);
             EXPECT_EQ(f.get8(D + 55), 0u);
             EXPECT_EQ(f.get16(D + 46), 9u);
             EXPECT_EQ(f.get32(D + 4), 0xEEEEEEEEu) << "no object, no point";
         }},
        {"facing 1, step 1 at its first frame: X falls by the speed, the object ahead",
         [](guest_fixture &f) {
             step(f, 1, 0);
             f.put8(ACTOR + act::FACING, 1);
         },
         {kind.at(SPAWNER)},
         0x004E0000u,
         H,
         [](guest_fixture &f) {
             EXPECT_EQ(gt_hex(f.get32(D + 4)), "004C0000") << "X - 0x10 << 13";
             EXPECT_EQ(gt_hex(f.get32(D + 8)), gt_hex(0x00300000u - 0xC000u - 0x40000u));
             EXPECT_EQ(f.get16(D + 44), 320u);
             EXPECT_EQ(f.get8(D + 55), 1u);
         }},
        {"facing 0, step 4: the object ahead up X",
         [](guest_fixture &f) { step(f, 4, 0); },
         {kind.at(SPAWNER)},
         0x00520000u,
         H,
         [](guest_fixture &f) { EXPECT_EQ(gt_hex(f.get32(D + 4)), "00540000"); }},
        {"step 2 on its second frame: none",
         [](guest_fixture &f) { step(f, 2, 1); },
         {},
         0x00520000u,
         H,
         nullptr},
        {"step 5: none", [](guest_fixture &f) { step(f, 5, 0); }, {}, 0x00520000u, H, nullptr},
        {"reaching the floor on a spawning frame: the object, then the landing",
         [](guest_fixture &f) {
             step(f, 3, 0);
             f.put32(ACTOR + act::FLOOR, H);
         },
         {kind.at(SPAWNER), game::F_0606ACC0},
         0x00520000u,
         H,
         nullptr},
        {"below the floor at entry: moved once, then the landing",
         [](guest_fixture &f) {
             step(f, 0, 0);
             f.put32(ACTOR + act::FLOOR, 0x00100000u);
         },
         {game::F_0606ACC0},
         0x00520000u,
         H,
         nullptr},
    };
    for (const air_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(kind.m);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(D, D + 56, 0xEE);
        f.stub(kind.at(SPAWNER), [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], D);
            c.r[0] = 0;
        });
        f.stub(game::F_0606ACC0, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], ACTOR); });
        k.setup(f);
        f.c.r[4] = ACTOR;
        f.run(kind.at(SHOT));
        std::vector<uint32_t> calls;
        for (const call_rec &r : f.calls) calls.push_back(r.addr);
        EXPECT_EQ(calls, k.want);
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::X)), gt_hex(k.x));
        EXPECT_EQ(gt_hex(f.get32(ACTOR + act::HEIGHT)), gt_hex(k.height));
        if (k.check) k.check(f);
    }
}

}  // namespace stage_kind2_air_shot_cases
