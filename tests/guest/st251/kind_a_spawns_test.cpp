// Kind A's staged spawning motions: mode 26's patterns by frame, mode 27's move, object and landing; and
// mode 26's entries inside.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, REQ = game::SPAWN_REQUEST;
constexpr int32_t M = 0x10000;

struct spawn_rig {
    guest_fixture f{&st251_module};
    std::vector<uint32_t> xs, hs, v44;
    spawn_rig() {
        for (uint32_t s : {game::F_0606AA00, game::F_0606ACC0}) f.stub(s);
        f.stub(st251::F_0609DD58, [this](sh2_ctx &c) {
            xs.push_back(f.get32(c.r[4] + 4));
            hs.push_back(f.get32(c.r[4] + 8));
            v44.push_back(f.get16(c.r[4] + 44));
        });
        f.fill(A, A + 440, 0);
        f.put32(A + act::X, 100 * M);
        f.put32(A + act::HEIGHT, 200 * M);
        f.put32(A + act::FLOOR, 300 * M);
        f.put32(A + act::DEPTH, 16 * M);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        f.put16(A + act::SCALE_Y, 0x100);
        f.put16(A + act::BASE_COLOUR, 0x21);
        f.put16(A + act::COLOUR, 0x42);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.c.r[4] = A;
    }
};

// Offsets k / 256 units in front (facing 0: +X) and up.
uint32_t ahead(uint32_t k) {
    return (uint32_t)(100 * M) + 0x100u * k;
}
uint32_t up(uint32_t k) {
    return (uint32_t)(200 * M) - 0x100u * k;
}

TEST(St251KindASpawns, Patterns) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t timer;
        std::vector<uint32_t> xs, hs, v44;
    };
    const uint32_t Y = 200 * M;
    const row rows[] = {
        {"frame 1",
         1,
         0,
         {ahead(0), ahead(0x2800), ahead(0x1400), ahead(0x4000)},
         {up(0x1400), up(0x1400), Y, Y},
         {0x180, 0x180, 0, 0}},
        {"frame 2",
         2,
         0,
         {ahead(0), ahead(0x2800), ahead(0x2000), ahead(0x5000)},
         {up(0x1400), up(0x1400), Y, Y},
         {0x180, 0x180, 0, 0}},
        {"frame 3",
         3,
         0,
         {ahead(0x1000), ahead(0x3800), ahead(0x4800), ahead(0x7000)},
         {up(0x1800), up(0x1800), Y, Y},
         {0x140, 0x140, 0, 0}},
        {"frame 4",
         4,
         0,
         {ahead(0x1000), ahead(0x3800), ahead(0x6000), ahead(0x9000)},
         {up(0x1800), up(0x1800), Y, Y},
         {0x140, 0x140, 0, 0}},
        {"frame 6", 6, 0, {ahead(0x1400), ahead(0x3C00)}, {up(0x2C00), up(0x2C00)}, {0x100, 0x100}},
        {"frame 7: the second by the tail jump",
         7,
         0,
         {ahead(0x1400), ahead(0x3C00)},
         {up(0x3C00), up(0x3C00)},
         {0xC0, 0xC0}},

        {"frame 2, a later tick: none", 2, 1, {}, {}, {}},
        {"frame 0: none", 0, 0, {}, {}, {}},
        {"frame 9: none", 9, 0, {}, {}, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spawn_rig h;
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put16(A + act::FRAME_TIMER, w.timer);
        h.f.run(st251::F_0609C530);
        EXPECT_EQ(h.xs, w.xs);
        EXPECT_EQ(h.hs, w.hs);
        EXPECT_EQ(h.v44, w.v44);
        EXPECT_EQ(h.f.get16(REQ + 50), 0x1821u) << "the base look";
        EXPECT_EQ(h.f.get8(REQ + 52), 0xFFu);
        EXPECT_EQ(h.f.get32(REQ + 12), (uint32_t)(16 * M));
        if (w.frame == 7) {
            // The second object by the tail jump.
            EXPECT_EQ(h.f.get32(REQ + 4), ahead(0x3C00));
            EXPECT_EQ(h.f.calls.back().pr, h.f.entry.pr);
        }
    }
    spawn_rig h;
    h.f.put8(A + act::ANIM_END, 1);
    h.f.put8(A + act::FRAME, 1);
    h.f.run(st251::F_0609C530);
    ASSERT_EQ(h.f.calls.size(), 1u);
    EXPECT_EQ(h.f.calls[0].addr, game::F_0606AA00);
}

TEST(St251KindASpawns, AirAttack) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        int32_t height;
        bool spawns, lands;
    };
    const row rows[] = {
        {"frame 1: an object after the move", 1, 0, 200 * M, true, false},
        {"frame 4, facing 1", 4, 1, 200 * M, true, false},
        {"frame 5: none", 5, 0, 200 * M, false, false},
        {"landing on a spawn tick: the object first", 2, 0, 300 * M - 3 * M, true, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spawn_rig h;
        h.f.put8(A + act::FRAME, w.frame);
        h.f.put8(A + act::FACING, w.facing);
        h.f.put32(A + act::HEIGHT, (uint32_t)w.height);
        h.f.put32(A + act::VX, 2 * M);
        h.f.put32(A + act::VHEIGHT, 2 * M);
        h.f.put32(A + act::AHEIGHT, M);
        h.f.run(st251::F_0609CABE);
        const int32_t x = w.facing ? 98 * M : 102 * M;
        EXPECT_EQ(h.f.get32(A + act::X), (uint32_t)x);
        EXPECT_EQ(h.f.get32(A + act::VHEIGHT), (uint32_t)(3 * M));
        EXPECT_EQ(h.f.get32(A + act::HEIGHT), (uint32_t)(w.height + 3 * M));
        ASSERT_EQ(h.xs.size(), w.spawns ? 1u : 0u);
        if (w.spawns) {
            const int32_t d = 2 * w.facing - 1;
            EXPECT_EQ(h.xs[0], (uint32_t)(x - d * 0x100 * 0x2000));
            EXPECT_EQ(h.hs[0], (uint32_t)(w.height + 3 * M - 0x100 * 0x2000));
            EXPECT_EQ(h.v44[0], 0x140u);
            EXPECT_EQ(h.f.get16(REQ + 50), 0x1842u) << "the current look";
        }
        EXPECT_EQ(!h.f.calls.empty() && h.f.calls.back().addr == game::F_0606ACC0, w.lands);
    }
}

// Mode 26's entries with its frame pushed.
TEST(St251KindASpawns, EntriesInside) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r4, r11, r12;
        uint8_t frame;
        size_t objects;
    };
    const row rows[] = {
        {"0609C624: frame 1's objects 3 and 4", 0x0609C624, REQ, 0x180, 0, 1, 2},
        {"0609C9FE: frame 8", 0x0609C9FE, 8, 0x140, 0x3C00, 8, 2},
        {"0609C9FE: frame 6 in R4: nothing", 0x0609C9FE, 6, 0x140, 0x3C00, 6, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        spawn_rig h;
        h.f.put8(A + act::FRAME, w.frame);
        h.f.push_arg(0x0A000000u);
        for (int i = 0; i < 3; ++i) h.f.push_arg(0);
        h.f.push_arg(0x06001230u);
        h.f.push_arg(0);
        h.f.c.r[0] = act::FACING, h.f.c.r[2] = 0, h.f.c.r[4] = w.r4, h.f.c.r[11] = w.r11, h.f.c.r[12] = w.r12;
        h.f.c.r[13] = REQ, h.f.c.r[14] = A;
        h.f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(h.f.c.r[14]), "0A000000");
        EXPECT_EQ(gt_hex(h.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(h.xs.size(), w.objects);
        if (w.entry == 0x0609C624) {
            EXPECT_EQ(h.xs, (std::vector<uint32_t>{ahead(0x1400), ahead(0x4000)}));
        }
    }
}

}  // namespace
