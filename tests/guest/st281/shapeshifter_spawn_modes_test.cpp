// The shapeshifter's modes that spawn: the transformation (26: the rise, the sparkle draws, the flash
// and its object, the change of the actor and its partner at the animation's end) and the twin-spawn
// strike (28: two effects behind, two objects in front).
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "harness/guest_fixture.h"
#include "st281_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000, P = 0x060C2000, TASK = 0x060C3000, BLOCK = 0x060C4000;

struct transform_rig {
    guest_fixture f{&st281_module};
    std::vector<uint32_t> draws;  // the random routine's results, in turn
    size_t next = 0;
    std::vector<uint32_t> blocks{BLOCK};  // the allocator's results, in turn (then 0)
    size_t next_block = 0;
    uint16_t first_action = 0, first_bias = 0;  // the request's +52 and +46 at the first spawner
    transform_rig() {
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 1; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 43) / 44; });
        f.stub(k0::F_06009478,
               [this](sh2_ctx &c) { c.r[0] = next_block < blocks.size() ? blocks[next_block++] : 0; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &) {
            first_action = f.get8(game::SPAWN_REQUEST + 52);
            first_bias = f.get16(game::SPAWN_REQUEST + 46);
        });
        for (uint32_t a :
             {game::F_0606F9C2, game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E,
              k0::F_06005D28, game::F_0606C5F0, game::F_0606C612, k0::F_060082B4, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_060780CA,
              game::F_0606F434, game::F_0606AA00})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        f.fill(P, P + 440, 0);
        f.fill(BLOCK, BLOCK + 640, 0);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0);
        f.fill(game::EFFECT_REQUEST, game::EFFECT_REQUEST + 28, 0);
        f.put32(A + act::FLOOR, 0x00800000);
        f.put32(A + act::HEIGHT, 0x00700000);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::SLOT, 3);
        f.put32(A + act::PART2, P);
        f.put16(st281::TRANSFORMED_COLOUR, 0x1234);
        f.put16(st281::PARTNER_COLOUR, 0x2345);
        f.put32(k0::STORY_SUBTASKS + 12, TASK);
    }
    std::vector<uint32_t> run(uint32_t entry = 0x06099FC8) {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

using V = std::vector<uint32_t>;
const uint32_t RND = k0::F_06012336, ABS = k0::F_0601BBBC, REM = k0::F_0601B86C, EMIT = game::F_0606F9C2;

TEST(St281ShapeshifterTransform, TicksBeforeTheEnd) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t tick;
        std::vector<uint32_t> draws;
        V calls;
        uint32_t height;
        uint16_t kind;  // the sparkle's kind, 0 for none
    } rows[] = {
        {"frame 0: two misses", 0, 0, {1, 0x21}, {RND, ABS, RND, ABS}, 0x00700000, 0},
        {"frame 1 rises, a hit",
         1,
         5,
         {0x30, 0xFFFFFFF5u, 7},
         {RND, ABS, RND, REM, ABS, EMIT, EMIT, RND, ABS},
         0x006FC000,
         81 + 0xFFFFFFF5u % 6},
        {"frame 2, two hits",
         2,
         0,
         {0, 4, 0x10, 5},
         {RND, ABS, RND, REM, ABS, EMIT, EMIT, RND, ABS, RND, REM, ABS, EMIT, EMIT},
         0x00700000,
         86},
        {"frame 3 after its first tick", 3, 1, {}, {}, 0x00700000, 0},
        {"frame 3's first tick: the flash",
         3,
         0,
         {},
         {k0::F_060082B4, game::F_06063760, game::F_06063796, k0::F_060094F4, k0::F_06009478,
          game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C},
         0x00700000,
         0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        transform_rig r;
        r.draws = w.draws;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.tick);
        EXPECT_EQ(r.run(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(r.f.get16(game::EFFECT_REQUEST + 24), w.kind);
        if (w.kind != 0) {
            EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 4)), gt_hex(w.height - 0x00600000u));
            EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 16)), gt_hex(w.height));
            EXPECT_EQ(r.f.get16(game::EFFECT_REQUEST + 26), 4u);
            EXPECT_EQ(gt_hex(r.f.calls[5].r[4]), gt_hex(game::EFFECT_REQUEST));
            EXPECT_EQ(gt_hex(r.f.calls[3].r[1]), gt_hex(w.draws[1])) << "the kind's draw % 6";
        }
    }
    // The flash: sound 38, the offset toward +255 over 120 ticks, the object at the feet.
    transform_rig r;
    r.f.put8(A + act::FRAME, 3);
    r.run();
    EXPECT_EQ(r.f.calls[0].r[4], 38u);
    EXPECT_EQ(r.f.calls[1].r[4], 255u);
    EXPECT_EQ(r.f.calls[1].r[6], 255u);
    EXPECT_EQ(r.f.calls[2].r[5], 120u);
    EXPECT_EQ(gt_hex(r.f.calls[2].r[6]), gt_hex(k0::COLOUR_OFFSET_A));
    EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x0063u);
    EXPECT_EQ(r.f.calls[3].r[4], 212u);
    EXPECT_EQ(gt_hex(r.f.calls[4].r[7]), gt_hex(game::F_06077D06));
    EXPECT_EQ(gt_hex(r.f.calls[8].r[4]), gt_hex(BLOCK + 120));
    EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::HEIGHT)), "00800000") << "on the floor";
    EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::X)), "01000000");
    EXPECT_EQ(r.f.get16(BLOCK + act::SCALE), 0x06C0u);
    EXPECT_EQ(r.f.get16(BLOCK + act::DEPTH_BIAS), 8u);
    EXPECT_EQ(r.f.get16(BLOCK + act::MODE_TIMER), 272u);
    EXPECT_EQ(r.f.get16(BLOCK + act::COLOUR), 6224u);
    // A full table: the flash and the sound, no object.
    transform_rig full;
    full.blocks = {};
    full.f.put8(A + act::FRAME, 3);
    EXPECT_EQ(full.run().size(), 5u);
}

TEST(St281ShapeshifterTransform, TheEndChangesBothActors) {
    struct row {
        const char *name;
        bool task, partner;
        V calls;
    } rows[] = {
        {"a sub-task and a partner",
         true,
         true,
         {game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E, k0::F_06005D28,
          k0::F_06005D28, game::F_0606C5F0, game::F_0606C612}},
        {"no sub-task listed",
         false,
         true,
         {game::F_06063760, game::F_06063796, k0::F_06005D28, k0::F_06005D28, game::F_0606C5F0,
          game::F_0606C612}},
        {"no partner: skipped",
         true,
         false,
         {game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E, k0::F_06005D28,
          game::F_0606C5F0, game::F_0606C612}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        transform_rig r;
        if (!w.task) r.f.put32(k0::STORY_SUBTASKS + 12, 0);
        if (!w.partner) r.f.put32(A + act::PART2, 0);
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put8(A + act::FRAME, 3);
        r.f.put16(A + act::STATE, 1);
        r.f.put16(P + act::STATE, 1);
        r.f.put8(A + act::CROUCH, 1);
        EXPECT_EQ(r.run(), w.calls);
        EXPECT_EQ(r.f.calls[0].r[4], 0u) << "the offset back to the base colour";
        EXPECT_EQ(r.f.calls[1].r[5], 120u);
        if (w.task) {
            EXPECT_EQ(gt_hex(r.f.calls[2].r[4]), gt_hex(TASK));
            EXPECT_EQ(gt_hex(r.f.calls[3].r[4]), gt_hex(A));
            EXPECT_EQ(r.f.calls[3].r[5], 36u);
        }
        EXPECT_EQ(gt_hex(r.f.calls[w.task ? 4 : 2].r[4]), gt_hex(A + act::DRAW));
        EXPECT_EQ(r.f.get8(A + act::KIND), 60u);
        EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x1234u);
        EXPECT_EQ(r.f.get16(A + act::BASE_COLOUR), 0x1234u);
        EXPECT_EQ(r.f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(r.f.get8(P + act::KIND), w.partner ? 61u : 0u);
        EXPECT_EQ(r.f.get16(P + act::COLOUR), w.partner ? 0x2345u : 0u);
        EXPECT_EQ(r.f.get16(P + act::BASE_COLOUR), w.partner ? 0x2345u : 0u);
        EXPECT_EQ(r.f.get16(P + act::STATE), w.partner ? 0u : 1u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 1u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), "00800000") << "back on the floor";
    }
}

TEST(St281ShapeshifterTwinStrike, EffectsBehindAndObjectsInFront) {
    // Frame 0's first tick, facing 0 at X = 100.0: the effects 26.0 x scale behind, 88.0 x scale above,
    // at 1.5 x the scale (the half toward zero), sound 38.
    struct row {
        const char *name;
        uint16_t scale, scale42;
        uint32_t x, height;
    } rows[] = {
        {"scale 0x100", 0x100, 0x180, 0x004A0000, 0x00700000 - 0x00580000},
        {"scale 0x0FF", 0x0FF, 0x17E, 0x00640000 - 0xFF * 0x1A00, 0x00700000 - 0xFF * 0x5800},
        {"scale -3", 0xFFFD, 0xFFFC, 0x00640000 + 3 * 0x1A00, 0x00700000 + 3 * 0x5800},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        transform_rig r;
        r.f.put32(A + act::X, 0x00640000);
        r.f.put16(A + act::SCALE, w.scale);
        EXPECT_EQ(r.run(0x0609A322), (V{game::F_06077FFC, game::F_060780CA, k0::F_060082B4}));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(game::SPAWN_REQUEST));
        EXPECT_EQ(r.f.calls[2].r[4], 38u);
        EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 4)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 8)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 12)), "00300000");
        EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 42), w.scale42);
        EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 50), 6224u);
        EXPECT_EQ(r.first_action, 17u);
        EXPECT_EQ(r.first_bias, 8u);
        EXPECT_EQ(r.f.get8(game::SPAWN_REQUEST + 52), 5u);
        EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 46), 9u);
    }
    // Frame 3's first tick: two objects 40.0 and 32.0 in front, 70.0 and 60.0 above; a failed first
    // allocation still tries the second; the second's stat copy is the routine's last call.
    const uint32_t B2 = BLOCK + 320;
    const V clears{game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8};
    const V alloc{k0::F_060094F4, k0::F_06009478};
    auto spawn = [&](V v, bool ok) {
        if (ok) v.insert(v.end(), clears.begin(), clears.end()), v.push_back(game::F_0606F434);
        return v;
    };
    struct frame3 {
        const char *name;
        std::vector<uint32_t> blocks;
        bool first, second;
    } cases[] = {
        {"both", {BLOCK, B2}, true, true},
        {"the first fails", {0, B2}, false, true},
        {"both fail", {0, 0}, false, false},
    };
    for (const frame3 &w : cases) {
        SCOPED_TRACE(w.name);
        transform_rig r;
        r.blocks = w.blocks;
        r.f.put8(A + act::FRAME, 3);
        r.f.put32(A + act::X, 0x00640000);
        r.f.put16(A + act::SCALE_X, 0x100);
        r.f.put8(A + act::BIT, 5);
        r.f.put8(A + act::SAVED_SIDE, 6);
        V want = spawn(alloc, w.first);
        const V second = spawn(alloc, w.second);
        want.insert(want.end(), second.begin(), second.end());
        EXPECT_EQ(r.run(0x0609A322), want);
        EXPECT_EQ(r.f.calls[0].r[4], 320u);
        EXPECT_EQ(gt_hex(r.f.calls[1].r[7]), gt_hex(game::F_0607D306));
        if (w.first) {
            EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::X)), "008C0000");
            EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::HEIGHT)), gt_hex(0x00700000u - 0x00460000u));
        }
        if (w.second) {
            EXPECT_EQ(gt_hex(r.f.get32(B2 + act::X)), "00840000");
            EXPECT_EQ(gt_hex(r.f.get32(B2 + act::HEIGHT)), gt_hex(0x00700000u - 0x003C0000u));
            EXPECT_EQ(gt_hex(r.f.get32(B2 + 8)), gt_hex(A)) << "the owner";
            EXPECT_EQ(r.f.get16(B2 + act::COLOUR), 6224u);
            EXPECT_EQ(r.f.get16(B2 + act::DEPTH_BIAS), 10u);
            EXPECT_EQ(r.f.get16(B2 + act::SCALE), 0x120u);
            EXPECT_EQ(r.f.get16(B2 + act::MODE_TIMER), 16u);
            EXPECT_EQ(r.f.get16(B2 + 176), 256u);
            EXPECT_EQ(r.f.get8(B2 + act::BIT), 5u);
            EXPECT_EQ(r.f.get8(B2 + act::SAVED_SIDE), 6u);
            EXPECT_EQ(gt_hex(r.f.calls.back().r[5]), gt_hex(B2));
        }
    }
    // The end on a spawning tick: only standing; other ticks: nothing.
    transform_rig r;
    r.f.put8(A + act::ANIM_END, 1);
    EXPECT_EQ(r.run(0x0609A322), (V{game::F_0606AA00}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    transform_rig idle;
    idle.f.put8(A + act::FRAME, 3);
    idle.f.put16(A + act::FRAME_TIMER, 1);
    EXPECT_TRUE(idle.run(0x0609A322).empty());
}

}  // namespace
