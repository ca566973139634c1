// The characters' airborne volley and twin-shot motion modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/game/game.h"
#include "guest/st043/st043.h"
#include "st043_rig.h"

namespace {

constexpr uint32_t A = 0x060C6000u;  // the character
constexpr uint32_t X0 = 0x01000000u, H0 = 0x00800000u, D0 = 0x00100000u, FLOOR0 = 0x00C00000u;

struct spawned {
    uint32_t x, h, vx, vh;
    bool operator==(const spawned &) const = default;
};
std::ostream &operator<<(std::ostream &o, const spawned &s) {
    return o << "{" << gt_hex(s.x) << " " << gt_hex(s.h) << " " << gt_hex(s.vx) << " " << gt_hex(s.vh) << "}";
}

struct volley_run {
    guest_fixture f{&st043_module};
    std::vector<spawned> objects;
    explicit volley_run(uint8_t facing = 0) {
        f.fill(A, A + 440, 0);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0xCC);
        f.put8(A + act::FACING, facing);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::DEPTH, D0);
        f.put32(A + act::FLOOR, FLOOR0);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::DEPTH_BIAS, 5);
        st043_runtime(f);
        f.stub(k0::F_060082B4);
        for (uint32_t fn : {game::F_06077FFC, game::F_060783EC})
            f.stub(fn, [this](sh2_ctx &) {
                const uint32_t s = game::SPAWN_REQUEST;
                objects.push_back({f.get32(s + 4), f.get32(s + 8), f.get32(s + 16), f.get32(s + 20)});
            });
        for (uint32_t fn : {game::F_0606AA00, game::F_0606ACC0, game::F_0606ABD6}) f.stub(fn);
    }
    void tick(uint32_t addr, uint8_t frame, int16_t timer) {
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, (uint16_t)timer);
        f.c.r[4] = A;
        f.run(addr);
    }
};

TEST(St043Volley, PairsByAction) {
    struct row {
        const char *name;
        uint8_t action, frame, facing;
        int16_t timer;
        std::vector<spawned> objects;
    };
    // X offsets at unit scale: 0x100 << 11 = 8.0, << 12 = 16.0; the height 0x100 << 14 = 64.0 or
    // 0x100 x 0x4400 = 68.0 up.
    const uint32_t up64 = H0 - 0x400000, up68 = H0 - 0x440000;
    const row rows[] = {
        {"27, facing 0",
         27,
         0,
         0,
         0,
         {{X0 - 0x80000, up64, 0xFFFF0000u, 0x20000}, {X0 + 0x80000, up64, 0x10000, 0x20000}}},
        {"27, facing 1, timer -4",
         27,
         0,
         1,
         -4,
         {{X0 + 0x80000, up64, 0xFFFF0000u, 0x20000}, {X0 - 0x80000, up64, 0x10000, 0x20000}}},
        {"28",
         28,
         0,
         0,
         8,
         {{X0 - 0x80000, up68, 0xFFFE0000u, 0x20000}, {X0 + 0x80000, up68, 0xFFFF0000u, 0x20000}}},
        {"29", 29, 0, 0, 4, {{X0 - 0x100000, up68, 0, 0x20000}, {X0, up68, 0x8000, 0x20000}}},
        {"other action: nothing", 30, 0, 0, 0, {}},
        {"timer -1: remainder -1", 27, 0, 0, -1, {}},
        {"timer 2", 27, 0, 0, 2, {}},
        {"frame 1", 27, 1, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        volley_run r(w.facing);
        r.f.put8(A + act::ACTION, w.action);
        r.tick(0x0609B148, w.frame, w.timer);
        EXPECT_EQ(r.objects, w.objects);
        const auto sounds = calls_to(r.f, k0::F_060082B4);
        EXPECT_EQ(sounds.size(), w.objects.empty() ? 0u : 1u);
        if (!sounds.empty()) {
            EXPECT_EQ(sounds[0].r[4], 54u);
        }
        const uint32_t s = game::SPAWN_REQUEST;
        const bool prepared = w.frame == 0 && w.timer % 4 == 0;
        EXPECT_EQ(r.f.get8(s + 52), prepared ? 66u : 0xCCu) << "the request is prepared whatever the action";
        if (prepared) {
            EXPECT_EQ(r.f.get8(s + 54), 1);
            EXPECT_EQ(r.f.get16(s + 50), 0x1840);
            EXPECT_EQ(r.f.get16(s + 42), 0x100);
            EXPECT_EQ(r.f.get16(s + 46), 4);
            EXPECT_EQ(r.f.get8(s + 55), w.facing);
            for (uint32_t off : {28u, 32u, 36u}) EXPECT_EQ(r.f.get32(s + off), 0u);
        }
    }
}

TEST(St043Volley, FlightJumpAndLanding) {
    struct row {
        const char *name;
        uint8_t facing, action, jumps;
        uint16_t pressed;
        uint32_t height, vh, ah;
        uint32_t x_after, height_after, vh_after, ah_after;
        std::vector<uint32_t> calls;
        bool flags;
    };
    const uint32_t J = game::F_0606ABD6, S = game::F_0606AA00, L = game::F_0606ACC0;
    const row rows[] = {
        {"rising",
         0,
         30,
         0,
         0,
         H0,
         0xFFFE0000u,
         0x4000,
         X0 + 0x20000,
         H0 - 0x1C000,
         0xFFFE4000u,
         0x4000,
         {},
         false},
        {"speed exactly 0 keeps the acceleration",
         1,
         30,
         0,
         0,
         H0,
         0xFFFFC000u,
         0x4000,
         X0 - 0x20000,
         H0,
         0,
         0x4000,
         {},
         false},
        {"falling: acceleration 0.25",
         0,
         30,
         0,
         0,
         H0,
         0,
         0x1000,
         X0 + 0x20000,
         H0 + 0x1000,
         0x1000,
         0x4000,
         {},
         false},
        {"jump button with a jump left", 0, 30, 1, 0x10, H0, 0, 0, X0 + 0x20000, H0, 0, 0, {J}, false},
        {"jump button, none left", 0, 30, 0, 0x10, H0, 0, 0, X0 + 0x20000, H0, 0, 0, {}, false},
        {"landing in action 60: standing",
         0,
         60,
         0,
         0,
         FLOOR0 - 0x1000,
         0x2000,
         0,
         X0 + 0x20000,
         FLOOR0,
         0x2000,
         0x4000,
         {S},
         true},
        {"landing in action 117: standing",
         0,
         117,
         0,
         0,
         FLOOR0,
         0,
         0,
         X0 + 0x20000,
         FLOOR0,
         0,
         0,
         {S},
         true},
        {"landing in action 61: the landing action",
         0,
         61,
         0,
         0,
         FLOOR0,
         0x1000,
         0,
         X0 + 0x20000,
         FLOOR0,
         0x1000,
         0x4000,
         {L},
         false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        volley_run r(w.facing);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::AIR_JUMPS, w.jumps);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::VX, 0x20000);
        r.f.put32(A + act::VHEIGHT, w.vh);
        r.f.put32(A + act::AHEIGHT, w.ah);
        r.tick(0x0609B148, 1, 0);
        std::vector<uint32_t> called;
        for (const call_rec &c : r.f.calls) called.push_back(c.addr);
        EXPECT_EQ(called, w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah_after));
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.flags ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.flags ? 7u : 0u);
    }
}

TEST(St043TwinShot, SymmetricPairAndMotion) {
    struct row {
        const char *name;
        uint8_t facing, end;
        int16_t timer;
        bool fires;
        uint32_t x_after;
    };
    const row rows[] = {
        {"facing 0, timer 0", 0, 0, 0, true, X0 + 0x30000},
        {"facing 1, timer -8, ended", 1, 1, -8, true, X0 - 0x30000},
        {"timer 3: motion only", 0, 1, 3, false, X0 + 0x30000},
        {"timer -2: motion only", 1, 0, -2, false, X0 - 0x30000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        volley_run r(w.facing);
        r.f.put32(A + act::VX, 0x30000);
        r.f.put32(A + act::AX, 0xFFFF8000u);
        r.f.put8(A + act::ANIM_END, w.end);
        r.tick(0x0609B410, 0, w.timer);
        if (w.fires) {
            // 5120 x 0x100 = 20.0 to each side, the first in front of the facing's opposite side.
            const uint32_t dir = 2u * w.facing - 1u;
            ASSERT_EQ(r.objects.size(), 2u);
            EXPECT_EQ(gt_hex(r.objects[0].x), gt_hex(X0 + dir * 0x140000));
            EXPECT_EQ(gt_hex(r.objects[1].x), gt_hex(X0 - dir * 0x140000));
            EXPECT_EQ(r.objects[0].h, H0);
            const uint32_t s = game::SPAWN_REQUEST;
            EXPECT_EQ(r.f.get32(s + 12), D0);
            EXPECT_EQ(r.f.get16(s + 50), 0x1840);
            EXPECT_EQ(r.f.get16(s + 42), 0x100);
            EXPECT_EQ(r.f.get8(s + 55), w.facing);
            EXPECT_EQ(r.f.get16(s + 46), 5);
        } else {
            EXPECT_TRUE(r.objects.empty());
        }
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(0x28000));
        EXPECT_EQ(calls_to(r.f, game::F_0606AA00).size(), w.end ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.end ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::CHECKS), w.end ? 7u : 0u);
    }
}

}  // namespace
