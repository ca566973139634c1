// VS.BIN's character kind 64A0's effect object: the spawner (the request's fields, no free run), the
// handler's states (the wait while paused, the set-up from the kind's graphics, the end of the
// animation, 2 and 3), the running frame (sizes, the pause, the mirror, the angle) and the screen window
// with and without the wide view.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "kind8460_8760_rig.h"

namespace {

const uint32_t SPAWN = vs::F_060C87D8, EFFECT = vs::F_060C85D8;

struct effect_rig : kind8460_charge_rig {
    static constexpr uint32_t O = 0x060C2000u;
    explicit effect_rig(uint16_t state) {
        for (uint32_t a :
             {k0::F_06005C04, k0::F_0600F0A8, k0::F_060093FA, vs::F_0606E766, vs::F_0606E7D6, vs::F_0606E3B4})
            f.stub(a);
        f.fill(O, O + 212, 0);
        f.put16(O + tsk::STATE, state);
        f.put16(O + obj::SCALE, 0x180);
        f.put16(O + obj::STRETCH_X, 0x100);
        f.put16(O + obj::STRETCH_Y, 0x80);
        f.put16(O + obj::COLOUR, 0x1840);
        f.put16(O + obj::HEADING, 0x60);
        const uint32_t set = vs::KIND_C64A0_GRAPHICS;
        f.put32(set, 0x06071111);
        f.put32(set + 4, 0x06072222);
        f.put32(set + 8, 0x06073333);
        f.c.r[4] = O;
    }
    void placed_at(int16_t x, int16_t y) {
        f.stub(vs::F_0606E3B4, [this, x, y](sh2_ctx &c) {
            f.put16(O + obj::SCREEN_X, (uint16_t)x);
            f.put16(O + obj::SCREEN_Y, (uint16_t)y);
            c.r[4] = 0x0600DEADu;  // the placement may spend its arguments
        });
    }
};

// The spawner: 212 bytes in records 176 to 527 with the handler, four blocks reset (not the state
// block), the request's fields; R0 = the object, or 0 with nothing else done.
TEST(VsKindC64A0Effect, Spawner) {
    {
        kind8460_charge_rig g;
        for (uint32_t i = 0; i < 56; ++i) g.f.put8(Q + i, (uint8_t)(0x10 + i));
        g.f.c.r[4] = Q;
        g.f.run(SPAWN);
        const uint32_t o = g.obj(0);
        EXPECT_EQ(g.f.c.r[0], o);
        EXPECT_EQ(g.calls_to(k0::F_060094F4)[0].r[4], 212u);
        const auto alloc = g.calls_to(k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 176u);
        EXPECT_EQ(alloc[0].r[5], 528u);
        EXPECT_EQ(alloc[0].r[6], 3u);
        EXPECT_EQ(alloc[0].r[7], EFFECT);
        EXPECT_EQ(addrs(g.f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478, vs::F_0606DDF4,
                                                     vs::F_0606DDFC, vs::F_0606DE32, vs::F_0606DE54}));
        EXPECT_EQ(r4_of(g.f, vs::F_0606DE54), std::vector<uint32_t>{o + 120});
        EXPECT_EQ(g.f.get32(o + obj::PARENT), g.f.get32(Q));
        for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(g.f.get32(o + obj::X + 4 * i), g.f.get32(Q + 4 + 4 * i));
        for (uint32_t i = 0; i < 6; ++i) EXPECT_EQ(g.f.get32(o + obj::VX + 4 * i), g.f.get32(Q + 16 + 4 * i));
        EXPECT_EQ(g.f.get16(o + obj::SCALE), g.f.get16(Q + 42));
        EXPECT_EQ(g.f.get16(o + obj::HEADING), g.f.get16(Q + 44));
        EXPECT_EQ(g.f.get16(o + obj::DEPTH_BIAS), g.f.get16(Q + 46));
        EXPECT_EQ(g.f.get16(o + obj::COLOUR), g.f.get16(Q + 50));
        EXPECT_EQ(g.f.get8(o + obj::ANIMATION), g.f.get8(Q + 52));
        EXPECT_EQ(g.f.get8(o + 196), g.f.get8(Q + 54));
        EXPECT_EQ(g.f.get8(o + obj::FACING), g.f.get8(Q + 55));
    }
    {
        kind8460_charge_rig g(0);
        g.f.c.r[4] = Q;
        g.f.run(SPAWN);
        EXPECT_EQ(g.f.c.r[0], 0u);
        EXPECT_EQ(addrs(g.f), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478}));
    }
}

// States: 0 waits while the display is paused, else sets up and runs state 1 in the same call; 0 and 1
// with the end of the animation become 3 undrawn; 2 becomes 3; 3 draws pattern 0 and frees by a jump;
// 4 does nothing.
TEST(VsKindC64A0Effect, States) {
    {
        effect_rig g(0);
        g.f.put8(k0::STORY_PAUSE, 1);
        g.f.run(EFFECT);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_EQ(g.f.get16(effect_rig::O + tsk::STATE), 0u);
    }
    {
        effect_rig g(0);
        const uint32_t o = effect_rig::O;
        g.f.fill(o + 76, o + 212, 0x66);
        g.f.put16(o + obj::SCALE, 0x180);
        g.f.put16(o + obj::COLOUR, 0x1840);
        g.placed_at(100, 100);
        g.f.run(EFFECT);
        EXPECT_EQ(g.calls_to(k0::F_06005C04)[0].r[4], o + 16);
        EXPECT_EQ(g.f.get16(o + tsk::STATE), 1u);
        EXPECT_EQ(g.f.get16(o + obj::DRAW_JOB), 1u);
        EXPECT_EQ(g.f.get32(o + obj::PATTERN_TABLE), 0x06071111u);
        EXPECT_EQ(g.f.get32(o + obj::ANIM), 0x06072222u);
        EXPECT_EQ(g.f.get32(o + obj::BOXES), 0x06073333u);
        EXPECT_EQ(g.f.get16(o + obj::FRAME_TIMER), 0xFFFFu);
        EXPECT_EQ(g.f.get8(o + obj::FRAME_LEN), 8u);
        for (uint32_t off : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, obj::NUDGE_X, obj::NUDGE_Y})
            EXPECT_EQ(g.f.get8(o + off), 0u) << off;
        EXPECT_EQ(g.f.get16(o + obj::STRETCH_X), 256u);
        EXPECT_EQ(g.f.get16(o + obj::STRETCH_Y), 256u);
        EXPECT_EQ(g.f.get32(o + obj::FLOOR), 0u);
        EXPECT_EQ(g.f.get16(o + obj::SCALE_X), 0x180u);
        EXPECT_EQ(addrs(g.f),
                  (std::vector<uint32_t>{k0::F_06005C04, k0::F_0601B6A0, k0::F_0601B6A0, vs::F_0606E766,
                                         vs::F_0606E7D6, vs::F_0606E3B4, k0::F_0600F0A8}));
    }
    for (uint16_t state : {0, 1}) {
        SCOPED_TRACE(state);
        effect_rig g(state);
        g.f.put16(effect_rig::O + obj::PATTERN, 9);
        g.f.stub(vs::F_0606E766, [&](sh2_ctx &) { g.f.put8(effect_rig::O + obj::ANIM_END, 1); });
        g.f.run(EFFECT);
        EXPECT_EQ(g.f.get16(effect_rig::O + tsk::STATE), 3u);
        EXPECT_EQ(count(g.f, k0::F_0600F0A8), 0);
        EXPECT_EQ(count(g.f, vs::F_0606E7D6), 0);
        // The set-up's pattern 0 stays when its first advance ends the animation.
        EXPECT_EQ(g.f.get16(effect_rig::O + obj::PATTERN), state == 0 ? 0u : 9u);
    }
    {
        effect_rig g(2);
        g.f.run(EFFECT);
        EXPECT_EQ(g.f.get16(effect_rig::O + tsk::STATE), 3u);
        EXPECT_TRUE(g.f.calls.empty());
    }
    {
        effect_rig g(3);
        g.f.put16(effect_rig::O + obj::PATTERN, 9);
        g.f.run(EFFECT);
        EXPECT_EQ(g.f.get16(effect_rig::O + obj::PATTERN), 0u);
        ASSERT_EQ(addrs(g.f), (std::vector<uint32_t>{k0::F_0600F0A8, k0::F_060093FA}));
        EXPECT_EQ(g.f.calls[0].r[4], effect_rig::O + 16);
        EXPECT_EQ(g.f.calls[1].r[4], effect_rig::O);
        EXPECT_EQ(g.f.calls[1].pr, SH2_SENTINEL_PR);
        EXPECT_EQ(g.f.calls[1].r[15], GT_STACK_TOP);
    }
    {
        effect_rig g(4);
        g.f.run(EFFECT);
        EXPECT_TRUE(g.f.calls.empty());
        EXPECT_EQ(g.f.get16(effect_rig::O + tsk::STATE), 4u);
    }
}

// State 1: sizes (stretch x scale / 256, toward zero); paused: no advance but placed and drawn; facing
// bit 0 mirrors the frame's x offset, any non-zero facing the angle (1024 - angle); flip bits from
// facing ^ frame flip; the frame's pattern; the placement's blocks; the colour.
TEST(VsKindC64A0Effect, Running) {
    for (uint8_t facing : {0, 1, 2})
        for (uint8_t paused : {0, 1}) {
            SCOPED_TRACE("facing " + std::to_string(facing) + " paused " + std::to_string(paused));
            effect_rig g(1);
            const uint32_t o = effect_rig::O;
            g.f.put8(k0::STORY_PAUSE, paused);
            g.f.put8(o + obj::FACING, facing);
            g.f.put16(o + obj::FRAME_X, 0x0030);
            g.f.put8(o + obj::FRAME_FLIP, 1);
            g.f.put8(o + obj::FRAME_PATTERN, 0xC5);
            g.f.put16(o + obj::SCALE, (uint16_t)-0x181);
            g.f.put16(o + obj::HEADING, facing == 2 ? 0 : 0x60);
            g.placed_at(100, 100);
            g.f.run(EFFECT);
            EXPECT_EQ((int16_t)g.f.get16(o + obj::SCALE_X), -0x181);
            EXPECT_EQ((int16_t)g.f.get16(o + obj::SCALE_Y), -0xC0);
            EXPECT_EQ(count(g.f, vs::F_0606E766), paused ? 0 : 1);
            EXPECT_EQ(g.f.get16(o + obj::FRAME_X), (facing & 1) ? 0xFFD0u : 0x0030u);
            EXPECT_EQ(g.f.get16(o + obj::FLIP), (uint32_t)((facing ^ 1) & 0xFF) << 4);
            EXPECT_EQ(g.f.get16(o + obj::PATTERN), 0xC5u);
            const auto place = g.calls_to(vs::F_0606E3B4);
            ASSERT_EQ(place.size(), 1u);
            EXPECT_EQ(place[0].r[4], o + 16);
            EXPECT_EQ(place[0].r[5], o + 120);
            EXPECT_EQ(place[0].r[6], o + 76);
            EXPECT_EQ(g.f.get16(o + obj::DRAW_WORD), 0x1840u);
            EXPECT_EQ(g.f.get16(o + obj::ANGLE), facing == 0 ? 0x60u : facing == 1 ? 0x3A0u : 0x400u);
            EXPECT_EQ(count(g.f, k0::F_0600F0A8), 1);
        }
}

// The screen window: x strictly inside -64 - w .. 384 + w, y strictly inside -64 - w .. 480 (the lower
// y bound widened like x's, the upper not).
TEST(VsKindC64A0Effect, Window) {
    struct row {
        int16_t x, y;
        int32_t wide;
        bool drawn;
    };
    const row rows[] = {
        {-100, 0, 53, true},   {-117, 0, 53, false},  {436, 0, 53, true},   {437, 0, 53, false},
        {100, -100, 53, true}, {0, -116, 53, true},   {0, -117, 53, false}, {0, 479, 53, true},
        {0, 480, 53, false},   {100, -100, 0, false}, {0, -64, 0, false},   {0, -63, 0, true},
        {0, 479, 0, true},     {0, 480, 0, false},    {-63, 0, 0, true},    {-64, 0, 0, false},
        {383, 0, 0, true},     {384, 0, 0, false},
    };
    const int32_t wide_before = sh2_wide_x;
    for (const row &r : rows) {
        SCOPED_TRACE(std::to_string(r.x) + "," + std::to_string(r.y) + " wide " + std::to_string(r.wide));
        effect_rig g(1);
        sh2_wide_x = r.wide;
        g.placed_at(r.x, r.y);
        g.f.run(EFFECT);
        const auto draws = g.calls_to(k0::F_0600F0A8);
        ASSERT_EQ(draws.size(), r.drawn ? 1u : 0u);
        if (r.drawn) {
            EXPECT_EQ(draws[0].r[4], effect_rig::O + 16);
            EXPECT_EQ(draws[0].pr, SH2_SENTINEL_PR);
            EXPECT_EQ(draws[0].r[15], GT_STACK_TOP);
        }
    }
    sh2_wide_x = wide_before;
}

}  // namespace
