// The fighter's motion modes 17 (the break-up), 26 (the volley) and 27 (the air attack).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "fighter_rig.h"

namespace {

// Runs the fighter's motion modes for the break-up, the volley and the air attack for one tick per
// case and checks what they spawn. The routines describe a spawn in a shared request in guest
// memory, D for spawns and R for effects, and then call a spawner. The stubs therefore copy the
// request's fields during the call, since the next spawn of the same tick overwrites them. Frame,
// frame timer and the animation's end flag decide what is spawned, so modes_rig sets them up
// front.
constexpr uint32_t D = game::SPAWN_REQUEST, R = game::EFFECT_REQUEST;
// Positions are 16.16 fixed point: X is 256.0, the height 128.0 and the depth 48.0. Heights grow
// downwards, so moving up subtracts.
constexpr uint32_t X0 = 0x01000000, H0 = 0x00800000, Z0 = 0x00300000;

// A spawn as the spawner saw the description: position and parameter.
struct spawn {
    int32_t x, h;
    uint16_t p;
    bool operator==(const spawn &o) const { return x == o.x && h == o.h && p == o.p; }
};
std::ostream &operator<<(std::ostream &s, const spawn &v) {
    return s << "{" << v.x << ", " << v.h << ", " << v.p << "}";
}

struct modes_rig : fighter_rig {
    std::vector<spawn> spawns;
    modes_rig(uint8_t facing = 0, uint8_t frame = 1, uint16_t timer = 0) {
        f.stub(st071::F_0609FBE4, [this](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], D);
            spawns.push_back({(int32_t)f.get32(D + 4), (int32_t)f.get32(D + 8), (uint16_t)f.get16(D + 44)});
        });
        stubs({game::F_0606AA00, game::F_0606ACC0, game::F_0606F9C2, game::F_060780CA, k0::F_060082B4,
               game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434});
        f.put32(FT + act::X, X0);
        f.put32(FT + act::HEIGHT, H0);
        f.put32(FT + act::DEPTH, Z0);
        // The floor is 160.0, 32 pixels below the starting height, so the fighter does not land
        // unless a case moves the floor.
        f.put32(FT + act::FLOOR, 0x00A00000);
        f.put16(FT + act::SCALE, 0x100);
        f.put16(FT + act::SCALE_X, 0x100);
        f.put16(FT + act::SCALE_Y, 0x100);
        f.put16(FT + act::DEPTH_BIAS, 7);
        // The two colours differ so that the source shows in the request: the volley expects
        // 0x1842, from the base colour, and the air attack 0x1843, from the other.
        f.put16(FT + act::BASE_COLOUR, 0x0042);
        f.put16(FT + act::COLOUR, 0x0043);
        f.put8(FT + act::FACING, facing);
        f.put8(FT + act::FRAME, frame);
        f.put16(FT + act::FRAME_TIMER, timer);
        // Cleared explicitly because the rig's background is not zero and a set flag ends the
        // motion before it spawns.
        f.put8(FT + act::ANIM_END, 0);
    }
};

// The volley's spawns per frame at scale 1.0, facing 0 (h added to X) and facing 1 (mirrored).
TEST(St071FighterVolley, SpawnsByFrame) {
    struct {
        uint8_t frame;
        std::vector<spawn> at;  // h, v, parameter
    } rows[] = {
        {1, {{0, 5120, 384}, {10240, 5120, 384}, {5120, 0, 0}, {16384, 0, 0}}},
        {2, {{0, 5120, 384}, {10240, 5120, 384}, {8192, 0, 0}, {20480, 0, 0}}},
        {3, {{4096, 6144, 320}, {14336, 6144, 320}, {18432, 0, 0}, {28672, 0, 0}}},
        {4, {{4096, 6144, 320}, {14336, 6144, 320}, {24576, 0, 0}, {36864, 0, 0}}},
        {5, {{5120, 11264, 256}, {15360, 11264, 256}}},
        {6, {{5120, 11264, 256}, {15360, 11264, 256}}},
        {7, {{5120, 15360, 192}, {15360, 15360, 192}}},
        {8, {{5120, 15360, 192}, {15360, 15360, 192}}},
        {9, {}},
    };
    for (auto &r : rows)
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "frame " << (int)r.frame << " facing " << (int)facing);
            modes_rig g(facing, r.frame);
            g.run(st071::F_0609E3BC);
            std::vector<spawn> want;
            for (auto &s : r.at) {
                // Times 256 turns the table's unit of 1/256 pixel into 16.16. For 10240, h is
                // 0x280000, or 40 pixels: X becomes 296.0 at facing 0 and 216.0 at facing 1. A v
                // of 5120 lifts the spawn by 20 pixels, from 128.0 to 108.0.
                const int32_t h = s.x * 256, v = s.h * 256;
                want.push_back({(int32_t)X0 + (facing ? -h : h), (int32_t)H0 - v, s.p});
            }
            EXPECT_EQ(g.spawns, want);
            // These fields are expected for frame 9 too, so the request is filled in whether or
            // not the frame spawns.
            EXPECT_EQ(g.f.get32(D + 12), Z0);
            EXPECT_EQ(g.f.get32(D + 16), 0u);
            EXPECT_EQ(g.f.get32(D + 36), 0u);
            EXPECT_EQ(g.f.get8(D + 52), 255u);
            EXPECT_EQ(g.f.get16(D + 50), 0x1842u);
            EXPECT_EQ(g.f.get8(D + 55), facing);
            EXPECT_EQ(g.f.get16(D + 46), 7u);
        }
}

// Spawns only on a frame's first tick; the animation's end stands the fighter up before anything.
TEST(St071FighterVolley, TimerAndEnd) {
    modes_rig later(0, 1, 1);
    later.run(st071::F_0609E3BC);
    EXPECT_TRUE(later.spawns.empty());

    modes_rig end(0, 1, 0);
    end.f.put8(FT + act::ANIM_END, 1);
    end.run(st071::F_0609E3BC);
    EXPECT_TRUE(end.spawns.empty());
    EXPECT_EQ(bc_names(end.called()), bc_names({game::F_0606AA00}));
    // A request that was filled in would hold 255 here; another value shows that the end was
    // handled first.
    EXPECT_NE(end.f.get8(D + 52), 255u);
}

// The air attack: the jump carried on (no X acceleration), the spawn 32 pixels in front and up on
// frames 1 to 4, the landing at or below the floor after that tick's spawn.
TEST(St071FighterAir, StepSpawnAndLanding) {
    // The height speed gains its acceleration before it is applied. In the floor rows 0x8000
    // becomes 0x10000, so the fighter drops one pixel to H0 + 0x10000: a floor at that value is a
    // landing, one unit further down is not.
    struct {
        const char *name;
        uint8_t facing, frame;
        uint16_t timer;
        int32_t vh, floor;
        bool spawns, lands;
    } rows[] = {
        {"rising, frame 1", 0, 1, 0, -0x20000, 0x00A00000, true, false},
        {"facing 1, frame 4", 1, 4, 0, -0x20000, 0x00A00000, true, false},
        {"frame 5", 0, 5, 0, -0x20000, 0x00A00000, false, false},
        {"frame 0", 0, 0, 0, -0x20000, 0x00A00000, false, false},
        {"timer 1", 0, 2, 1, -0x20000, 0x00A00000, false, false},
        {"exactly on the floor", 0, 2, 0, 0x10000 - 0x8000, (int32_t)H0 + 0x10000, true, true},
        {"one short of the floor", 0, 2, 0, 0x10000 - 0x8000, (int32_t)H0 + 0x10001, true, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        modes_rig g(r.facing, r.frame, r.timer);
        g.f.put32(FT + act::VX, 0x30000);
        g.f.put32(FT + act::VHEIGHT, (uint32_t)r.vh);
        g.f.put32(FT + act::AHEIGHT, 0x8000);
        // This acceleration must have no effect: X is expected to move by the speed of 0x30000
        // alone.
        g.f.put32(FT + act::AX, 0x7777);
        g.f.put32(FT + act::FLOOR, (uint32_t)r.floor);
        g.run(st071::F_0609E94A);
        const int32_t x = (int32_t)X0 + (r.facing ? -0x30000 : 0x30000), h = (int32_t)H0 + r.vh + 0x8000;
        EXPECT_EQ((int32_t)g.f.get32(FT + act::X), x);
        EXPECT_EQ((int32_t)g.f.get32(FT + act::VHEIGHT), r.vh + 0x8000);
        EXPECT_EQ((int32_t)g.f.get32(FT + act::HEIGHT), h);
        if (r.spawns) {
            // The spawn is placed from the position after the step. In the first row X goes from
            // 256.0 to 259.0 and the spawn to 291.0; the height goes from 128.0 to 126.5 and the
            // spawn to 94.5.
            EXPECT_EQ(g.spawns,
                      (std::vector<spawn>{{x + (r.facing ? -0x200000 : 0x200000), h - 0x200000, 320}}));
        } else {
            EXPECT_TRUE(g.spawns.empty());
        }
        EXPECT_EQ(g.f.get16(D + 50), 0x1843u);
        EXPECT_EQ(g.f.get8(D + 55), r.facing);
        EXPECT_EQ(g.f.get16(D + 42), 0x100u);
        EXPECT_EQ(g.f.get32(D + 12), Z0);
        EXPECT_EQ(calls_to(g.f, game::F_0606ACC0).size(), r.lands ? 1u : 0u);
    }
}

// The break-up, frame 0: the request's two points, two 1-in-16 bursts (kinds 81 to 86) and the 1-in-8
// debris dx pixels ahead (mirrored by the facing), dy up, of animation 9 or 4.
TEST(St071FighterBreakUp, Frame0Rolls) {
    // A roll hits when its low bits are zero: four bits for a burst, three for the debris. A burst
    // that hits draws once more for its kind, where 11 and 5 give 86 and 3 gives 84. Debris draws
    // three more, for dx (0x3F gives 31, 0 gives -32), dy and animation. The second row thus uses
    // 2 + 2 + 4 = 8 draws, and the first, with no hits, 3.
    struct {
        const char *name;
        uint8_t facing;
        std::initializer_list<uint32_t> draws;
        std::vector<uint16_t> kinds;
        bool debris;
        int32_t dx, dy;
        uint8_t anim;
    } rows[] = {
        {"nothing", 0, {1, 1, 1}, {}, false, 0, 0, 0},
        {"everything", 0, {0x10, 0x0B, 0x20, 0x05, 0x08, 0x3F, 25, 1}, {86, 86}, true, 31, 1, 9},
        {"debris facing 1", 1, {1, 0x21, 0x18, 0x00, 0x30, 2}, {}, true, -32, 0, 4},
        {"one burst", 0, {0x30, 3, 5, 5}, {84}, false, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        // The timer is 3, so the rolls do not need the frame's first tick as the other modes'
        // spawns do.
        modes_rig g(r.facing, 0, 3);
        std::vector<uint16_t> kinds;
        g.f.stub(game::F_0606F9C2, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], R);
            kinds.push_back((uint16_t)g.f.get16(R + 24));
        });
        g.f.random_script(r.draws);
        // Half vertical scale: one pixel of dy is worth 0x8000 below, while dx keeps 0x10000 and
        // the request's points stay 16 pixels from the height.
        g.f.put16(FT + act::SCALE_Y, 0x80);
        g.run(st071::F_0609E0A0);
        EXPECT_EQ(g.f.draws(), (int)r.draws.size());
        EXPECT_EQ(kinds, r.kinds);
        // Expected in the rows without a burst as well, so the two points are written whether or
        // not a roll hits.
        EXPECT_EQ(g.f.get32(R + 0), X0);
        EXPECT_EQ(g.f.get32(R + 4), H0 - 0x100000);
        EXPECT_EQ(g.f.get32(R + 8), Z0);
        EXPECT_EQ(g.f.get32(R + 12), X0);
        EXPECT_EQ(g.f.get32(R + 16), H0 + 0x100000);
        EXPECT_EQ(g.f.get32(R + 20), Z0);
        EXPECT_EQ(g.f.get16(R + 26), 4u);
        auto deb = calls_to(g.f, game::F_060780CA);
        ASSERT_EQ(deb.size(), r.debris ? 1u : 0u);
        EXPECT_EQ(calls_to(g.f, k0::F_060082B4).size(), r.debris ? 1u : 0u);
        if (r.debris) {
            EXPECT_EQ((int32_t)g.f.get32(D + 4), (int32_t)X0 + (r.facing ? -1 : 1) * r.dx * 0x10000);
            EXPECT_EQ((int32_t)g.f.get32(D + 8), (int32_t)H0 - r.dy * 0x8000);
            EXPECT_EQ(g.f.get8(D + 52), r.anim);
            EXPECT_EQ(g.f.get16(D + 50), 0x1850u);
            EXPECT_EQ(g.f.get16(D + 46), 8u);
            EXPECT_EQ(g.f.get8(D + 54), 0u);
            EXPECT_EQ(g.f.get16(D + 42), 0x100u);
            EXPECT_EQ(g.f.get32(D + 12), Z0);
            EXPECT_EQ(g.f.get8(D + 55), r.facing);
        }
        EXPECT_EQ(g.f.get16(FT + act::STATE), 0xEEEEu);
    }
}

// Frame 1's first tick leaves the child behind (its scale word +156 = scale * 16 / 256), then sound
// 24; a later tick, a failed allocation or the animation's end spawn nothing (the end marks the
// fighter finished).
TEST(St071FighterBreakUp, ChildAndEnd) {
    constexpr uint32_t CH = 0x060C3000u;
    struct {
        // The word is the scale, read as signed, times 16 and divided by 256: 0x100 gives 16, 0x0F
        // gives 240 / 256 = 0, and 0xFF00, which is -256, gives -16. In the rows that make no
        // child it is not compared.
        const char *name;
        uint16_t timer, scale;
        bool room, ended;
        uint32_t word;
    } rows[] = {
        {"child at 1.0", 0, 0x100, true, false, 16},
        {"child at 0x0F", 0, 0x0F, true, false, 0},
        {"child at -1.0", 0, 0xFF00, true, false, 0xFFFFFFF0},
        {"later tick", 2, 0x100, true, false, 0},
        {"no room", 0, 0x100, false, false, 0},
        {"ended", 0, 0x100, true, true, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        modes_rig g(1, 1, r.timer);
        g.f.fill(CH, CH + 320, 0xEE);
        // Rounds a byte count up to units of 128. The allocator stub below expects 3 of them,
        // which is what sizes of 257 to 384 bytes give.
        g.f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 127) / 128; });
        g.f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 0xB0u);
            EXPECT_EQ(c.r[5], 0x210u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(c.r[7], game::F_0607B5EA);
            // Zero is the failed allocation; the routine must then go on without a child or a
            // sound.
            c.r[0] = r.room ? CH : 0;
        });
        g.f.put16(FT + act::SCALE, r.scale);
        g.f.put8(FT + act::BIT, 5);
        g.f.put8(FT + act::ANIM_END, r.ended ? 1 : 0);
        g.run(st071::F_0609E0A0);
        const bool made = r.room && !r.ended && r.timer == 0;
        EXPECT_EQ(calls_to(g.f, game::F_0606F434).size(), made ? 1u : 0u);
        EXPECT_EQ(g.f.get16(FT + act::STATE), r.ended ? 2u : 0xEEEEu);
        auto snd = calls_to(g.f, k0::F_060082B4);
        ASSERT_EQ(snd.size(), made ? 1u : 0u);
        if (!made) continue;
        EXPECT_EQ(snd[0].r[4], 24u);
        // The clearing routines are stubs, so their work is checked by address: one call each, at
        // its own offset in the child.
        const std::pair<uint32_t, uint32_t> clears[] = {{game::F_0606CCFC, CH},
                                                        {game::F_0606CD04, CH + 76},
                                                        {game::F_0606CD3A, CH + 100},
                                                        {game::F_0606CD5C, CH + 120},
                                                        {game::F_0606CDB8, CH + 196}};
        for (auto &[fn, at] : clears) {
            auto k = calls_to(g.f, fn);
            ASSERT_EQ(k.size(), 1u) << gt_hex(fn);
            EXPECT_EQ(gt_hex(k[0].r[4]), gt_hex(at));
        }
        EXPECT_EQ(g.f.get8(CH + act::KIND), 1u);
        EXPECT_EQ(g.f.get8(CH + act::ACTION), 12u);
        EXPECT_EQ(g.f.get8(CH + act::MOTION), 44u);
        EXPECT_EQ(g.f.get16(CH + act::COLOUR), 0x1840u);
        EXPECT_EQ(g.f.get32(CH + act::X), X0);
        EXPECT_EQ(g.f.get32(CH + act::HEIGHT), H0);
        EXPECT_EQ(g.f.get32(CH + act::DEPTH), Z0);
        for (uint32_t o : {136u, 140u, 144u, 148u, 152u}) EXPECT_EQ(g.f.get32(CH + o), 0u);
        EXPECT_EQ(gt_hex(g.f.get32(CH + 156)), gt_hex(r.word));
        EXPECT_EQ(g.f.get16(CH + 182), 64u);
        EXPECT_EQ(g.f.get8(CH + act::FACING), 1u);
        EXPECT_EQ(g.f.get16(CH + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(g.f.get16(CH + act::SCALE), r.scale);
        EXPECT_EQ(g.f.get8(CH + act::BIT), 5u);
        EXPECT_EQ(g.f.get8(CH + act::SAVED_SIDE), 0xFEu);
        EXPECT_EQ(g.f.get32(CH + 8), FT);
    }
}

}  // namespace
