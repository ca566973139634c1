// Cases of ST013.BIN's second stage kind's motion mode 26, the volley, which ST013.BIN holds at the
// model's addresses and ST222.BIN's kind B runs as its own routine of the same steps 0x50 lower
// (guest/common/stage_held_st013_kind2_volley.cpp):
// the rows of effect objects by step on the timer's 0 only, placed along the facing by W and up by H, the
// fourth keeping the third's height and rotation, the last of steps 7 and 8 as a tail call (all through
// the holder's own spawner); the common fields on every frame, standing at the animation's end. The
// addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind2_volley_cases {

inline constexpr uint32_t ACTOR = 0x060C1000u, D = game::SPAWN_REQUEST, X = 0x01000000u, Y = 0x00800000u;
inline constexpr uint32_t VOLLEY = 0x0609C540u, SPAWNER = 0x0609DD68u;

struct placed {
    uint32_t x, height, rotation;
    bool operator==(const placed &) const = default;
};
inline std::ostream &operator<<(std::ostream &o, const placed &p) {
    return o << gt_hex(p.x) << " " << gt_hex(p.height) << " " << p.rotation;
}

struct fan_case {
    const char *name;
    uint32_t entry;
    std::function<void(guest_fixture &)> setup;
    std::vector<placed> objects;
    bool stands;
};

inline std::function<void(guest_fixture &)> at(uint8_t step, uint16_t timer, uint8_t facing) {
    return [=](guest_fixture &f) {
        f.put32(ACTOR + act::X, X);
        f.put32(ACTOR + act::HEIGHT, Y);
        f.put32(ACTOR + act::DEPTH, 0x00050000u);
        f.put16(ACTOR + act::SCALE, 0x100);
        f.put16(ACTOR + act::SCALE_X, 32);
        f.put16(ACTOR + act::SCALE_Y, 16);
        f.put16(ACTOR + act::BASE_COLOUR, 0x0042);
        f.put16(ACTOR + act::DEPTH_BIAS, 3);
        f.put8(ACTOR + act::FRAME, step);
        f.put16(ACTOR + act::FRAME_TIMER, timer);
        f.put8(ACTOR + act::FACING, facing);
    };
}

inline void rows(const stage_held_at &kind) {
    const uint32_t HEAD = kind.at(VOLLEY);
    const fan_case cases[] = {
        {"step 1 facing 0: four objects, the first at X, the last two at Y",
         HEAD,
         at(1, 0, 0),
         {{X, Y - 5120 * 16, 384},
          {X + 10240 * 32, Y - 5120 * 16, 384},
          {X + 5120 * 32, Y, 0},
          {X + 16384 * 32, Y, 0}},
         false},
        {"step 2 facing 1: down X",
         HEAD,
         at(2, 0, 1),
         {{X, Y - 5120 * 16, 384},
          {X - 10240 * 32, Y - 5120 * 16, 384},
          {X - 8192 * 32, Y, 0},
          {X - 20480 * 32, Y, 0}},
         false},
        {"step 4, W 32 facing 0: the fourth at X + 0x120000",
         HEAD,
         at(4, 0, 0),
         {{X + 4096 * 32, Y - 6144 * 16, 320},
          {X + 14336 * 32, Y - 6144 * 16, 320},
          {X + 24576 * 32, Y, 0},
          {X + 0x120000u, Y, 0}},
         false},
        {"step 6: two objects",
         HEAD,
         at(6, 0, 0),
         {{X + 5120 * 32, Y - 11264 * 16, 256}, {X + 15360 * 32, Y - 11264 * 16, 256}},
         false},
        {"step 7: two, the last by a jump",
         HEAD,
         at(7, 0, 1),
         {{X - 5120 * 32, Y - 15360 * 16, 192}, {X - 15360 * 32, Y - 15360 * 16, 192}},
         false},
        {"step 3 with the timer running: nothing", HEAD, at(3, 1, 0), {}, false},
        {"step 9: nothing", HEAD, at(9, 0, 0), {}, false},
        {"the animation's end on step 1's first tick: standing, nothing placed",
         HEAD,
         [](guest_fixture &f) {
             at(1, 0, 0)(f);
             f.put8(ACTOR + act::ANIM_END, 1);
         },
         {},
         true},
    };
    for (const fan_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(kind.m);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.fill(D, D + 56, 0xEE);
        std::vector<placed> objects;
        f.stub(kind.at(SPAWNER), [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], D);
            objects.push_back({f.get32(D + 4), f.get32(D + 8), f.get16(D + 44)});
            c.r[0] = 0;
        });
        f.stub(game::F_0606AA00, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], ACTOR); });
        k.setup(f);
        f.c.r[4] = ACTOR;
        f.run(k.entry);
        EXPECT_EQ(objects, k.objects);
        EXPECT_EQ(f.calls.size(), k.objects.size() + (k.stands ? 1 : 0));
        if (!k.stands) {
            EXPECT_EQ(f.get32(D + 12), 0x00050000u);
            for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(D + off), 0u);
            EXPECT_EQ(f.get16(D + 42), 0x100u);
            EXPECT_EQ(f.get8(D + 52), 255u);
            EXPECT_EQ(f.get16(D + 50), 0x1842u);
            EXPECT_EQ(f.get16(D + 46), 3u);
            EXPECT_EQ(f.get32(D + 0), 0xEEEEEEEEu) << "the owner is not written";
        }
        if (k.stands) {
            EXPECT_EQ(f.get32(D + 12), 0xEEEEEEEEu);
        }
    }
}

}  // namespace stage_kind2_volley_cases
