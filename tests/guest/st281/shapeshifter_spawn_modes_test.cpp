// The shapeshifter's modes that spawn: the transformation (26: the rise, the sparkle draws, the flash
// and its object, the change of the actor and its partner at the animation's end) and the twin-spawn
// strike (28: two effects behind, two objects in front) and the ring-burst leap (29).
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

// Checks three modes that spawn effects and objects while they move the actor: the transformation,
// the twin strike and the ring leap. All of them share one rig, which scripts the random numbers
// and the allocator and keeps the spawn requests and object blocks in guest memory. A test sets
// the frame, its tick and the fields that matter, runs one tick, and compares the ordered list of
// calls first and the memory after it. Many later checks index into that call list, so a changed
// order of calls moves those indexes too.
constexpr uint32_t A = 0x060C1000, P = 0x060C2000, TASK = 0x060C3000, BLOCK = 0x060C4000;

// The stubs keep a pointer to the rig itself, so an instance must stay where it was built and must
// not be copied or moved.
struct transform_rig {
    guest_fixture f{&st281_module};
    // Once the list is used up, the routine returns 1, which counts as a miss in the rolls tested
    // here.
    std::vector<uint32_t> draws;  // the random routine's results, in turn
    size_t next = 0;
    // A 0 stands for a full table. The default list allows one object; a test that spawns two must
    // supply both addresses.
    std::vector<uint32_t> blocks{BLOCK};  // the allocator's results, in turn (then 0)
    size_t next_block = 0;
    // The twin strike fills the same request twice, so the first effect's values are gone by the
    // end of the run and have to be copied while its spawner is being called.
    uint16_t first_action = 0, first_bias = 0;  // the request's +52 and +46 at the first spawner
    transform_rig() {
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = next < draws.size() ? draws[next++] : 1; });
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The dividend comes in R1 and the divisor in R0, and R0 also takes the result. This one
        // is unsigned; the remainder and the quotient further down are signed.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        // Rounds a size in bytes up to units of 44: 212 gives 5 and 320 gives 8.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) { c.r[0] = (c.r[4] + 43) / 44; });
        f.stub(k0::F_06009478,
               [this](sh2_ctx &c) { c.r[0] = next_block < blocks.size() ? blocks[next_block++] : 0; });
        f.stub(k0::F_0601B7A4, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] % (int32_t)c.r[0]); });
        f.stub(k0::F_0601B6A0, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // Returning the angle itself lets a test read the angle from the computed position.
        f.stub(k0::F_06009764, [](sh2_ctx &c) { c.r[0] = c.r[4]; });       // the "sine": the angle
        // The upper half is filled with ones while the low halfword is 0x100, so the routine gets
        // the right result only if it uses the low halfword by itself.
        f.stub(k0::F_06009772, [](sh2_ctx &c) { c.r[0] = 0xFFFF0100u; });  // the "cosine": 0x100
        f.stub(game::F_0607862C, [](sh2_ctx &c) { c.r[0] = 0xDEAD; });
        f.stub(game::F_06077FFC, [this](sh2_ctx &) {
            first_action = f.get8(game::SPAWN_REQUEST + 52);
            first_bias = f.get16(game::SPAWN_REQUEST + 46);
        });
        // R0 comes back spoiled, so a routine that takes a result from one of these calls, or
        // expects R0 to survive it, fails.
        for (uint32_t a :
             {game::F_0606F9C2, game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E,
              k0::F_06005D28, game::F_0606C5F0, game::F_0606C612, k0::F_060082B4, game::F_0606CCFC,
              game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_060780CA,
              game::F_0606F434, game::F_0606AA00})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        f.fill(P, P + 440, 0);
        // Room for two objects of 320 bytes, cleared so that a field left unwritten reads as 0.
        f.fill(BLOCK, BLOCK + 640, 0);
        f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0);
        f.fill(game::EFFECT_REQUEST, game::EFFECT_REQUEST + 28, 0);
        f.put32(A + act::FLOOR, 0x00800000);
        // 0x00100000 above the floor, so an object placed at the actor's height and one placed on
        // the floor can be told apart.
        f.put32(A + act::HEIGHT, 0x00700000);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::SLOT, 3);
        f.put32(A + act::PART2, P);
        f.put16(game::KIND60_DISPLAY, 0x1234);
        f.put16(game::KIND61_DISPLAY, 0x2345);
        // The entry for slot 3, the slot given to the actor above, at four bytes an entry.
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

// A roll hits in these rows when the low four bits of the draw are clear, as with 0, 0x10 and
// 0x30; 1, 7 and 0x21 miss. A hit draws again for the kind and then emits twice, so the number of
// draws depends on their values. With two hits the request keeps the later kind: draws 4 and 5
// give 85 and then 86.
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
        // Frame and tick together choose the work: frame 3 starts the flash on tick 0 and does
        // nothing on tick 1.
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.tick);
        EXPECT_EQ(r.run(), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height));
        // The rig clears the request, so 0 here shows that no sparkle was prepared.
        EXPECT_EQ(r.f.get16(game::EFFECT_REQUEST + 24), w.kind);
        if (w.kind != 0) {
            EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 0)), "01000000");
            EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 12)), "01000000");
            EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 8)), "00300000");
            EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 20)), "00300000");
            // The two points of the request share X and depth and differ in height by 0x00600000.
            // The height is the one after the rise: 0x006FC000 gives 0x000FC000 for the upper
            // point.
            EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 4)), gt_hex(w.height - 0x00600000u));
            EXPECT_EQ(gt_hex(r.f.get32(game::EFFECT_REQUEST + 16)), gt_hex(w.height));
            EXPECT_EQ(r.f.get16(game::EFFECT_REQUEST + 26), 4u);
            // Both rows with a sparkle hit on their first roll, so the first emit is at index 5
            // and the remainder at index 3. A row that missed first would need other indexes.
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
    // The object takes the actor's floor and not its height, which is 0x00700000 here.
    EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::HEIGHT)), "00800000") << "on the floor";
    EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::X)), "01000000");
    // Six times the actor's scale of 0x0120.
    EXPECT_EQ(r.f.get16(BLOCK + act::SCALE), 0x06C0u);
    // One less than the actor's 9.
    EXPECT_EQ(r.f.get16(BLOCK + act::DEPTH_BIAS), 8u);
    EXPECT_EQ(r.f.get16(BLOCK + act::MODE_TIMER), 272u);
    EXPECT_EQ(r.f.get16(BLOCK + act::COLOUR), 6224u);
    // A full table: the flash and the sound, no object.
    transform_rig full;
    full.blocks = {};
    full.f.put8(A + act::FRAME, 3);
    // The sound, two colour calls, the size and the failed allocation. The four calls that set up
    // the object must not follow, as there is no block to work on.
    EXPECT_EQ(full.run().size(), 5u);
}

// The sub-task and the partner are optional, and without one just its own calls drop out. The
// actor is changed in all three rows.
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
        // Clears the list entry of the actor's slot, which is how the routine finds that there is
        // no sub-task.
        if (!w.task) r.f.put32(k0::STORY_SUBTASKS + 12, 0);
        if (!w.partner) r.f.put32(A + act::PART2, 0);
        r.f.put8(A + act::ANIM_END, 1);
        // With tick 0 this is also the moment of the flash. The expected calls hold neither its
        // sound nor its allocation, so the end of the animation goes first.
        r.f.put8(A + act::FRAME, 3);
        // The states start at 1 so that the reset to 0 is visible in both actors.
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
        // Without a sub-task two calls are missing, so the same call moves from index 4 to index
        // 2.
        EXPECT_EQ(gt_hex(r.f.calls[w.task ? 4 : 2].r[4]), gt_hex(A + act::DRAW));
        EXPECT_EQ(r.f.get8(A + act::KIND), 60u);
        EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x1234u);
        EXPECT_EQ(r.f.get16(A + act::BASE_COLOUR), 0x1234u);
        EXPECT_EQ(r.f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
        // The record at P stays in memory even when the actor has no pointer to it, so its
        // unchanged kind and state show that it wasn't touched.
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
        // The scale counts 0x100 as 1.0, so 26.0 becomes scale x 0x1A00. The request's scale adds
        // a half rounded toward zero: 0x0FF gives 255 + 127 = 0x17E, and -3 gives -3 - 1 = -4,
        // where an arithmetic shift would have given -5.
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
        // At scale 0x100, X is 100.0 - 26.0 = 74.0, or 0x004A0000. Facing 0 looks toward larger X,
        // so behind means smaller X.
        EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 4)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 8)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 12)), "00300000");
        EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 42), w.scale42);
        EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 50), 6224u);
        // The first effect is spawned with action 17 and depth bias 8, one less than the actor's.
        // The request is then changed to action 5 and bias 9 for the second, and those are the
        // values left at the end.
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
    // Builds the calls expected for one object: the size and the allocation in any case, then the
    // five clears and the stat copy if a block was returned. The list is taken by value, so alloc
    // stays unchanged for the second object.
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
        // 1.0, unlike the rig's SCALE of 0x120, so the offset of exactly 40.0 shows that SCALE
        // does not enter into it.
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
            // 100.0 + 40.0 = 140.0, or 0x008C0000; the second object stands at 100.0 + 32.0 =
            // 132.0.
            EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::X)), "008C0000");
            EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::HEIGHT)), gt_hex(0x00700000u - 0x00460000u));
        }
        if (w.second) {
            EXPECT_EQ(gt_hex(r.f.get32(B2 + act::X)), "00840000");
            EXPECT_EQ(gt_hex(r.f.get32(B2 + act::HEIGHT)), gt_hex(0x00700000u - 0x003C0000u));
            EXPECT_EQ(gt_hex(r.f.get32(B2 + 8)), gt_hex(A)) << "the owner";
            EXPECT_EQ(r.f.get16(B2 + act::COLOUR), 6224u);
            // One more than the actor's 9, while the scale is copied as it is.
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
    // Frame 0 and tick 0 would spawn the effects, so this shows that the end of the animation
    // comes before the spawning.
    r.f.put8(A + act::ANIM_END, 1);
    EXPECT_EQ(r.run(0x0609A322), (V{game::F_0606AA00}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    transform_rig idle;
    idle.f.put8(A + act::FRAME, 3);
    idle.f.put16(A + act::FRAME_TIMER, 1);
    EXPECT_TRUE(idle.run(0x0609A322).empty());
}

TEST(St281ShapeshifterRingLeap, RingSoundAndMotion) {
    const uint32_t SND = k0::F_060082B4, MOD = k0::F_0601B7A4;
    // The calls for one ring object: sine and cosine for its place, the size and the allocation,
    // the five clears, three divisions and the stat copy.
    const V ring{k0::F_06009764,   k0::F_06009772,   k0::F_060094F4,   k0::F_06009478,   game::F_0606CCFC,
                 game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_0601B6A0,
                 k0::F_0601B6A0,   k0::F_0601B6A0,   game::F_0606F434};
    auto with_ring = [&](V v) {
        v.insert(v.end(), ring.begin(), ring.end());
        return v;
    };
    struct row {
        const char *name;
        // A frame length of 255 is a held frame: the actor keeps moving, but the counter stops and
        // no remainder is taken. Phase 1 stops the motion as well.
        uint8_t frame, len, phase;
        // The leap's own tick count C, kept in MODE_TIMER. The first remainder, by 64, decides the
        // sound and the second decides the ring, so C = 2 gives a ring without a sound.
        uint16_t count;
        V calls;
        uint16_t count_after;
        bool moves;
    } rows[] = {
        {"C = 0: sound and ring", 3, 4, 0, 0, with_ring({MOD, SND, MOD}), 1, true},
        {"C = 1: neither", 3, 4, 0, 1, {MOD, MOD}, 2, true},
        {"C = 2: the ring only", 5, 4, 0, 2, with_ring({MOD, MOD}), 3, true},
        {"C = 64: sound and ring", 3, 4, 0, 64, with_ring({MOD, SND, MOD}), 65, true},
        {"C = -63: neither (signed)", 3, 4, 0, 0xFFC1, {MOD, MOD}, 0xFFC2, true},
        {"a held frame: no ring, C stays", 3, 255, 0, 0, {}, 0, true},
        {"frame 2: no motion at all", 2, 4, 0, 0, {}, 0, false},
        {"after the landing: nothing", 4, 4, 1, 0, {}, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        transform_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FRAME_LEN, w.len);
        r.f.put8(A + act::PHASE, w.phase);
        r.f.put16(A + act::MODE_TIMER, w.count);
        r.f.put32(A + act::VHEIGHT, 0xFFFF0000u);  // rising at 1.0
        r.f.put32(A + act::AHEIGHT, 0x4000);
        r.f.put32(A + act::VX, 0x8000);
        r.f.put32(A + act::AX, 0x1000);
        r.f.put32(A + act::MOTION_WORD, 384);
        EXPECT_EQ(r.run(0x0609A628), w.calls);
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), w.count_after);
        // The accelerations are added before the move: 0x8000 + 0x1000 = 0x9000 for X, and
        // -0x10000 + 0x4000 = -0xC000 for the height, which leads from 0x00700000 to 0x006F4000.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), w.moves ? "01009000" : "01000000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.moves ? "006F4000" : "00700000");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), w.moves ? "FFFF4000" : "FFFF0000");
        if (w.calls.size() > 2 && w.calls[0] == MOD) {
            EXPECT_EQ(r.f.calls[0].r[0], 64u);
            // The counter is passed on as a signed halfword, widened to 32 bits.
            EXPECT_EQ(r.f.calls[0].r[1], (uint32_t)(int16_t)w.count);
        }
    }
    // The ring object: at angle (C & 0x1F) x 32, Q = 48 for P = 384 and 64 for P = 512, on the floor.
    struct obj {
        const char *name;
        // Q is P / 8 and serves as the radius: 384 / 8 = 48 and 512 / 8 = 64.
        uint32_t p, q;
        uint16_t count;
        uint32_t vh;
    } objs[] = {
        {"P = 384 at C = 2", 384, 48, 2, 0xFFFA0000u},
        {"P = 512 at C = 34 (angle 64 again)", 512, 64, 34, 0xFFF80000u},
    };
    for (const obj &w : objs) {
        SCOPED_TRACE(w.name);
        transform_rig r;
        r.f.put8(A + act::FRAME, 3);
        r.f.put8(A + act::FRAME_LEN, 4);
        r.f.put16(A + act::MODE_TIMER, w.count);
        r.f.put32(A + act::MOTION_WORD, 0x00010000u | w.p);  // only the low halfword counts
        r.f.put16(A + act::SCALE_X, 0x100);
        r.f.put8(A + act::BIT, 7);
        r.f.put8(A + act::SAVED_SIDE, 2);
        r.run(0x0609A628);
        // Neither count gives a sound, so the two remainders come first and the sine is at index
        // 2. For C = 34, 34 & 0x1F = 2 and 2 x 32 = 64.
        EXPECT_EQ(r.f.calls[2].r[4], 64u) << "the angle";
        EXPECT_EQ(r.f.calls[4].r[4], 320u) << "a 320-byte object";
        EXPECT_EQ(r.f.calls[0].r[12], 0u);
        EXPECT_EQ(r.f.calls[0].r[11], 0x00010000u | w.p) << "the longword +156";
        EXPECT_EQ(gt_hex(r.f.calls[5].r[7]), gt_hex(game::F_0607B5EA));
        // The sine stub returns the angle, so the offset is 48 x 64 = 0xC00 for the first row.
        EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::X)), gt_hex(0x01000000u + w.q * 64u));
        EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::HEIGHT)), "00800000");
        // The cosine's share is subtracted: 48 x 0x100 = 0x3000 leads to 0x002FD000.
        EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::DEPTH)), gt_hex(0x00300000u - w.q * 256u));
        // Upward at P x 0x400: 384 gives -6.0 and 512 gives -8.0.
        EXPECT_EQ(gt_hex(r.f.get32(BLOCK + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(r.f.get16(BLOCK + act::SCALE), w.p);
        EXPECT_EQ(r.f.get8(BLOCK + act::KIND), 1u);
        EXPECT_EQ(r.f.get8(BLOCK + act::ACTION), 10u);
        EXPECT_EQ(r.f.get8(BLOCK + act::MOTION), 35u);
        EXPECT_EQ(r.f.get16(BLOCK + act::COLOUR), 6272u);
        EXPECT_EQ(r.f.get16(BLOCK + 182), 32u);
        // Not the actor's 7: the ring gets a value of its own here, while the twin strike's
        // objects carry the actor's. The saved side is copied in both.
        EXPECT_EQ(r.f.get8(BLOCK + act::BIT), 3u);
        EXPECT_EQ(r.f.get8(BLOCK + act::SAVED_SIDE), 2u);
        EXPECT_EQ(r.f.get16(BLOCK + act::DEPTH_BIAS), 9u);
    }
    // A full table skips the object but C still advances.
    transform_rig full;
    full.blocks = {};
    full.f.put8(A + act::FRAME, 3);
    full.f.put8(A + act::FRAME_LEN, 4);
    // The list stops at the failed allocation, so neither the clears nor the divisions run without
    // a block.
    EXPECT_EQ(full.run(0x0609A628),
              (V{MOD, SND, MOD, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478}));
    EXPECT_EQ(full.f.get16(A + act::MODE_TIMER), 1u);
}

// Landing needs both the floor and a held frame. The second row passes the floor with a frame
// length of 4 and is left below it at 0x00813000; with 255 the same fall is stopped at 0x00800000.
TEST(St281ShapeshifterRingLeap, FallAndLanding) {
    struct row {
        const char *name;
        uint8_t len, end;
        uint32_t height, vh;
        V calls;
        uint32_t height_after;
    } rows[] = {
        {"falling: the gravity becomes 0x3000",
         4,
         0,
         0x00700000,
         0x00010000,
         {k0::F_0601B7A4, k0::F_0601B7A4},
         0x00713000},
        {"past the floor off a held frame",
         4,
         0,
         0x007F0000,
         0x00020000,
         {k0::F_0601B7A4, k0::F_0601B7A4},
         0x00813000},
        {"the floor on a held frame: the landing",
         255,
         0,
         0x007F0000,
         0x00020000,
         {game::F_0607862C},
         0x00800000},
        {"in the air at the end: standing", 255, 1, 0x00600000, 0x00010000, {game::F_0606AA00}, 0x00613000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        transform_rig r;
        r.f.put8(A + act::FRAME, 3);
        // With C = 1 neither the sound nor the ring is due, so the call lists show just the two
        // remainders.
        r.f.put16(A + act::MODE_TIMER, 1);
        r.f.put8(A + act::FRAME_LEN, w.len);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put32(A + act::HEIGHT, w.height);
        r.f.put32(A + act::VHEIGHT, w.vh);
        // A speed that must have no effect while falling; at 0 the check on X would prove nothing.
        r.f.put32(A + act::VX, 0x8000);
        EXPECT_EQ(r.run(0x0609A628), w.calls);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), gt_hex(w.height_after));
        // The gravity field starts at 0 in this rig, so the routine must have stored 0x3000. It
        // already counts in the same tick: 0x00700000 + 0x00010000 + 0x3000 = 0x00713000.
        EXPECT_EQ(r.f.get32(A + act::AHEIGHT), 0x3000u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), "01000000") << "no horizontal motion while falling";
        const bool landed = w.calls == V{game::F_0607862C};
        EXPECT_EQ(r.f.get8(A + act::FRAME), landed ? 4u : 3u);
        // Phase 1 marks the landing as done, and with it set later ticks neither move the actor
        // nor spawn again.
        EXPECT_EQ(r.f.get8(A + act::PHASE), landed ? 1u : 0u);
        if (landed) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(game::SPAWN_REQUEST));
            // The request must be filled after the height has been put back on the floor; before
            // that the actor is at 0x00813000.
            EXPECT_EQ(gt_hex(r.f.get32(game::SPAWN_REQUEST + 8)), "00800000");
            EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 42), 0x120u);
            EXPECT_EQ(r.f.get16(game::SPAWN_REQUEST + 46), 9u);
            EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), 0u);
        }
    }
}

}  // namespace
