// The shooter kind's firing and transformation modes.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u, SHOT = 0x060C5000u, PART = 0x060C6000u;
constexpr uint32_t DESC = game::SPAWN_REQUEST, EFFECT = game::EFFECT_REQUEST;

// Calls the modes directly on one actor with every helper stubbed. block is what the allocator
// stub returns, and setting it to 0 stands for having no free record.
struct mode_rig {
    guest_fixture f{&st072_module};
    uint32_t block = SHOT;
    mode_rig() {
        st072_runtime(f);
        f.fill(A, A + 440, 0);
        // Filled with 0xEE so that a field checked as 0 must have been written by the code under
        // test.
        f.fill(SHOT, SHOT + 440, 0xEE);
        // Frame 40 lies past the frames on which either mode acts, so a test that needs one has to
        // choose it.
        f.put8(A + act::FRAME, 40);
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = block; });
        // An absolute value; subtracting from unsigned zero keeps 0x80000000 well defined on the
        // host.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // An unsigned remainder with the divisor in R0 and the dividend in R1. A zero divisor
        // answers 0, as the host division would be undefined.
        f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
        for (uint32_t a :
             {game::F_060781D0, game::F_0606AA00, k0::F_060094F4, game::F_0606CCFC, game::F_0606CD04,
              game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, game::F_06063760,
              game::F_06063796, k0::F_060082B4, game::F_0606F9C2, k0::F_060093FA, game::F_06061C5E,
              k0::F_06005D28, game::F_0606C5F0, game::F_0606C612})
            f.stub(a);
    }
    // One tick of a mode. Clearing the calls first makes the counts belong to this tick, while the
    // actor's record keeps its contents.
    void run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

// Firing: a muzzle object on every tick of frames 0 to 2, the projectile once on frame 3's first tick,
// standing at the end.
TEST(St072ShooterModes, FiringMuzzleProjectileAndStanding) {
    struct row {
        const char *name;
        uint8_t frame;
        uint16_t tick;
        int8_t ended;
        size_t muzzles, shots, stands;
    };
    // The ended row uses frame 1, which would otherwise make a muzzle object, so it shows that the
    // end is tested before the frames. The last row has the same frame with flag 2 and still
    // fires, so the flag is compared with 1 and not just with zero.
    const row rows[] = {
        {"frame 0, first tick", 0, 0, 0, 1, 0, 0},
        {"frame 2, a later tick", 2, 5, 0, 1, 0, 0},
        {"frame 3, first tick", 3, 0, 0, 0, 1, 0},
        {"frame 3, a later tick", 3, 1, 0, 0, 0, 0},
        {"frame 4", 4, 0, 0, 0, 0, 0},
        {"ended", 1, 0, 1, 0, 0, 1},
        {"end flag 2 is not the end", 1, 0, 2, 1, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put16(A + act::FRAME_TIMER, w.tick);
        r.f.put8(A + act::ANIM_END, (uint8_t)w.ended);
        r.run(st072::F_0609A712);
        EXPECT_EQ(r.count(game::F_060781D0), w.muzzles);
        EXPECT_EQ(r.count(k0::F_06009478), w.shots);
        EXPECT_EQ(r.count(game::F_0606AA00), w.stands);
        if (w.stands) {
            // The return address is still the outer caller's, so the mode jumps to the standing
            // routine as its last act and does not come back.
            EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606AA00)[0].pr), gt_hex(SH2_SENTINEL_PR));
        }
    }
    // The muzzle object's description.
    mode_rig m;
    m.f.put8(A + act::FRAME, 1);
    m.f.put32(A + act::X, 0x100000);
    m.f.put32(A + act::HEIGHT, 0x200000);
    m.f.put32(A + act::DEPTH, 0x300000);
    m.f.put16(A + act::SCALE, 0x140);
    m.f.put16(A + act::COLOUR, 0x1234);
    // The largest 16-bit value, so that adding 1 has to wrap to 0 within the halfword.
    m.f.put16(A + act::DEPTH_BIAS, 0xFFFF);
    m.f.put8(A + act::FACING, 1);
    m.run(st072::F_0609A712);
    EXPECT_EQ(gt_hex(m.f.get32(DESC + 4)), "00100000");
    EXPECT_EQ(gt_hex(m.f.get32(DESC + 8)), "00200000");
    EXPECT_EQ(gt_hex(m.f.get32(DESC + 12)), "00300000");
    EXPECT_EQ(m.f.get16(DESC + 42), 0x140u);
    // The byte depends on the frame: 0xFB + 1 here, so frames 0 to 2 give 0xFB to 0xFD.
    EXPECT_EQ(m.f.get8(DESC + 52), 0xFCu) << "0xFB + the frame";
    EXPECT_EQ(m.f.get16(DESC + 50), 0x1234u);
    EXPECT_EQ(m.f.get8(DESC + 55), 1u);
    EXPECT_EQ(m.f.get16(DESC + 46), 0u) << "the bias + 1";
    EXPECT_EQ(gt_hex(m.f.get32(DESC + 0)), gt_hex(A));
    EXPECT_EQ(gt_hex(calls_to(m.f, game::F_060781D0)[0].r[4]), gt_hex(DESC));
}

// Frame 3's first tick for both facings. The two rows differ only in the sign of the x offset:
// 0x01000000 plus or minus 0x140000. Everything else copied or set must be the same, apart from
// the facing itself.
TEST(St072ShooterModes, ProjectileBySide) {
    struct row {
        const char *name;
        uint8_t facing;
        uint32_t x;
    };
    // width 0x80: 0x80 * 0x2800 = 0x140000 in front of the actor.
    const row rows[] = {{"facing +X", 0, 0x01140000}, {"facing -X", 1, 0x00EC0000}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.f.put8(A + act::FRAME, 3);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::HEIGHT, 0x00800000);
        r.f.put32(A + act::DEPTH, 0x00300000);
        r.f.put16(A + act::SCALE_X, 0x80);
        // The height uses its own scale: 0x10 * 0x3C00 = 0x3C000, and 0x00800000 less that is
        // 0x007C4000.
        r.f.put16(A + act::SCALE_Y, 0x10);
        r.f.put16(A + act::SCALE, 0x120);
        r.f.put16(A + act::DEPTH_BIAS, 7);
        r.f.put8(A + act::BIT, 4);
        r.f.put8(A + 261, 9);
        r.run(st072::F_0609A712);
        const auto alloc = calls_to(r.f, k0::F_06009478);
        ASSERT_EQ(alloc.size(), 1u);
        EXPECT_EQ(alloc[0].r[4], 0xB0u);
        EXPECT_EQ(alloc[0].r[5], 0x210u);
        EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(game::F_0607B5EA));
        EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 0x140u);
        // Each helper clears one part of the new record, so what matters is the pair of routine
        // and offset. The order of the calls is not checked.
        const std::pair<uint32_t, uint32_t> clears[] = {{game::F_0606CCFC, 0},
                                                        {game::F_0606CD04, 76},
                                                        {game::F_0606CD3A, 100},
                                                        {game::F_0606CD5C, 120},
                                                        {game::F_0606CDB8, 196}};
        for (const auto &[fn, off] : clears) {
            const auto got = calls_to(r.f, fn);
            ASSERT_EQ(got.size(), 1u) << gt_hex(fn);
            EXPECT_EQ(gt_hex(got[0].r[4]), gt_hex(SHOT + off));
        }
        EXPECT_EQ(r.f.get8(SHOT + act::KIND), 3u);
        EXPECT_EQ(r.f.get8(SHOT + act::ACTION), 0xFEu);
        EXPECT_EQ(r.f.get8(SHOT + act::MOTION), 0x33u);
        EXPECT_EQ(r.f.get16(SHOT + act::COLOUR), 0x40u);
        EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::HEIGHT)), "007C4000") << "height - 0x10 * 0x3C00";
        EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::DEPTH)), "00300000");
        // The speed is positive for both facings, so the direction is carried by the facing byte
        // alone.
        EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::VX)), "00080000");
        // These fields held 0xEE bytes, so reading 0 proves that the setup stored or cleared them.
        for (uint32_t o : {act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(r.f.get32(SHOT + o), 0u) << o;
        EXPECT_EQ(r.f.get8(SHOT + act::FACING), w.facing);
        // One more than the firing actor's bias of 7.
        EXPECT_EQ(r.f.get16(SHOT + act::DEPTH_BIAS), 8u);
        EXPECT_EQ(r.f.get16(SHOT + act::SCALE), 0x120u);
        EXPECT_EQ(r.f.get16(SHOT + 182), 0x20u);
        EXPECT_EQ(r.f.get8(SHOT + act::BIT), 4u);
        EXPECT_EQ(r.f.get8(SHOT + 261), 9u);
        // The projectile keeps a pointer to the actor that fired it.
        EXPECT_EQ(gt_hex(r.f.get32(SHOT + 8)), gt_hex(A));
        const auto stats = calls_to(r.f, game::F_0606F434);
        ASSERT_EQ(stats.size(), 1u);
        EXPECT_EQ(gt_hex(stats[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(SHOT));
        EXPECT_EQ(gt_hex(stats[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
    }
    // No record: nothing set up.
    mode_rig n;
    // When the allocation fails, neither the clears nor the final jump may run, since they would
    // work on address 0.
    n.block = 0;
    n.f.put8(A + act::FRAME, 3);
    n.run(st072::F_0609A712);
    EXPECT_EQ(n.count(game::F_0606CCFC), 0u);
    EXPECT_EQ(n.count(game::F_0606F434), 0u);
}

// The transformation's sparks: two rounds per tick of frames 1 to 33, each a 1 in 16 chance.
TEST(St072ShooterModes, TransformationSparks) {
    struct row {
        const char *name;
        uint8_t frame;
        std::vector<uint32_t> draws;
        size_t emits;
        uint16_t kind;
    };
    // A round hits when the low four bits of its draw are 0, so 0x10 hits and 0x12 misses. A hit
    // takes a second draw for the kind and emits twice. The kind is 0x51 plus the unsigned
    // remainder by 6: 0xFFFFFFFF leaves 3 and 11 leaves 5. A signed reading of the first would
    // give another kind.
    const row rows[] = {
        {"frame 0: none", 0, {}, 0, 0},
        {"frame 1, both rounds miss", 1, {1, 0x12}, 0, 0},
        {"frame 33, the first hits", 33, {0x10, 0xFFFFFFFF, 5}, 2, 0x51 + 3},
        {"frame 12, both hit", 12, {0x20, 10, 0x30, 11}, 4, 0x51 + 5},
        {"frame 34 is past them", 34, {}, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        mode_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        // A tick other than the first: the sparks do not depend on the tick, whereas the flash on
        // frame 34 does.
        r.f.put16(A + act::FRAME_TIMER, 1);
        r.f.put32(A + act::X, 0x10000);
        r.f.put32(A + act::HEIGHT, 0x200000);
        r.f.put16(A + act::SCALE_Y, 0x20);
        std::vector<uint32_t> draws = w.draws;
        // Padded with 0xF, which misses, so that extra draws stay inside the vector and emit
        // nothing.
        draws.resize(8, 0xF);
        size_t at = 0;
        r.f.stub(k0::F_06012336, [&](sh2_ctx &c) { c.r[0] = draws[at++]; });
        r.run(st072::F_0609A448);
        EXPECT_EQ(r.count(game::F_0606F9C2), w.emits);
        if (w.emits) {
            // The emissions reuse one request block, so only the last can be checked; when both
            // rounds hit, this is the second round's kind.
            EXPECT_EQ(r.f.get16(EFFECT + 24), w.kind);
            EXPECT_EQ(r.f.get16(EFFECT + 26), 4u);
            EXPECT_EQ(gt_hex(r.f.get32(EFFECT + 4)), "001A0000") << "height - 0x20 * 0x3000";
            EXPECT_EQ(gt_hex(r.f.get32(EFFECT + 16)), "00200000");
        }
        EXPECT_EQ(r.count(k0::F_060082B4), 0u);
    }
}

// Frame 34's first tick: the sound, the flash, the ramp and the shock object.
TEST(St072ShooterModes, TransformationFlashAndShock) {
    mode_rig r;
    r.f.put8(A + act::FRAME, 34);
    r.f.put32(A + act::X, 0x10000);
    // The actor's own height stays 0, so the 0x30000 found in the shock object can only come from
    // the floor.
    r.f.put32(A + act::FLOOR, 0x30000);
    r.f.put16(A + act::SCALE, 0x100);
    r.f.put16(A + act::DEPTH_BIAS, 5);
    r.f.put16(k0::ZFX2_OFFSET_ENABLE, 0);
    r.run(st072::F_0609A448);
    EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 0x26u);
    EXPECT_EQ(r.f.get16(k0::ZFX2_OFFSET_ENABLE), 0x63u);
    const auto flash = calls_to(r.f, game::F_06063760);
    ASSERT_EQ(flash.size(), 1u);
    EXPECT_EQ(flash[0].r[4], 0xFFu);
    EXPECT_EQ(flash[0].r[6], 0xFFu);
    const auto ramp = calls_to(r.f, game::F_06063796);
    ASSERT_EQ(ramp.size(), 1u);
    EXPECT_EQ(ramp[0].r[5], 0x78u);
    EXPECT_EQ(gt_hex(ramp[0].r[6]), gt_hex(k0::COLOUR_OFFSET_A));
    EXPECT_EQ(gt_hex(ramp[0].r[7]), gt_hex(k0::COLOUR_OFFSET_TARGET));
    EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 0xD4u);
    EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_06009478).at(0).r[7]), gt_hex(game::F_06077D06));
    EXPECT_EQ(r.count(game::F_0606CDB8), 0u) << "four of the clears";
    EXPECT_EQ(gt_hex(r.f.get32(SHOT + act::HEIGHT)), "00030000") << "on the floor";
    EXPECT_EQ(r.f.get16(SHOT + act::COLOUR), 0x1850u);
    EXPECT_EQ(r.f.get16(SHOT + act::SCALE), 0x400u);
    EXPECT_EQ(r.f.get8(SHOT + act::FACING), 0u);
    // One less than the actor's bias of 5; the projectile and the muzzle object add 1 instead.
    EXPECT_EQ(r.f.get16(SHOT + act::DEPTH_BIAS), 4u);
    EXPECT_EQ(r.f.get16(SHOT + 180), 0x100u);
    // A later tick of frame 34 does nothing.
    mode_rig l;
    // The frame is right but the tick is 1, so not a single stub may be reached, which makes the
    // flash happen once per transformation.
    l.f.put8(A + act::FRAME, 34);
    l.f.put16(A + act::FRAME_TIMER, 1);
    l.run(st072::F_0609A448);
    EXPECT_TRUE(l.f.calls.empty());
}

// The animation's end: the actor becomes kind 64 in state 0, its sub-task replaced when it had one.
TEST(St072ShooterModes, TransformationTurnsTheActorIntoKind64) {
    // Both runs must end with the same actor; they differ only in whether an old sub-task is freed
    // and a new one made.
    for (bool had_task : {true, false}) {
        SCOPED_TRACE(had_task ? "with a sub-task" : "without one");
        mode_rig r;
        r.f.put8(A + act::ANIM_END, 1);
        r.f.put8(A + act::SLOT, 6);
        // State and kind start at other values, so that the changes to 0 and 64 are visible.
        r.f.put16(A + act::STATE, 1);
        r.f.put8(A + act::KIND, 9);
        r.f.put32(A + 432, PART);
        r.f.put16(game::KIND_B_COLOUR, 0x0321);
        // The table has one pointer per slot: slot 6 is at 4 * 6 = 24. A null entry means there is
        // no sub-task, and then none is created either.
        r.f.put32(k0::STORY_SUBTASKS + 24, had_task ? 0x060C7000u : 0u);
        r.run(st072::F_0609A448);
        EXPECT_EQ(r.f.get8(A + act::KIND), 64u);
        EXPECT_EQ(r.f.get16(A + act::STATE), 0u);
        EXPECT_EQ(r.f.get16(A + act::COLOUR), 0x321u);
        EXPECT_EQ(r.f.get16(A + act::BASE_COLOUR), 0x321u);
        EXPECT_EQ(r.f.get16(A + act::POINTS_MAX), 0xFFFFu);
        EXPECT_EQ(r.f.get16(A + act::GAUGE_MAX), 0xFFFFu);
        // The link is cleared as the part is freed, so the actor does not keep a pointer to a
        // released record.
        EXPECT_EQ(r.f.get32(A + 432), 0u);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 0x47u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
        const auto task = calls_to(r.f, game::F_06061C5E);
        ASSERT_EQ(task.size(), had_task ? 1u : 0u);
        const auto freed = calls_to(r.f, k0::F_060093FA);
        // The old sub-task is freed before the part. That is why freed[0] is the sub-task when
        // there was one, and the last entry is the part in both runs.
        ASSERT_EQ(freed.size(), had_task ? 2u : 1u);
        if (had_task) {
            EXPECT_EQ(gt_hex(freed[0].r[4]), "060C7000");
            EXPECT_EQ(task[0].r[5], 0x26u);
            EXPECT_EQ(gt_hex(task[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(gt_hex(freed.back().r[4]), gt_hex(PART)) << "the linked part freed";
        const auto vram = calls_to(r.f, k0::F_06005D28);
        // Two calls, one for the actor and one for its part, both given the address 16 bytes into
        // the record.
        ASSERT_EQ(vram.size(), 2u);
        EXPECT_EQ(gt_hex(vram[0].r[4]), gt_hex(A + 16));
        EXPECT_EQ(gt_hex(vram[1].r[4]), gt_hex(PART + 16));
        // Level 0 here, where frame 34 passed 0xFF to the same routine.
        EXPECT_EQ(calls_to(r.f, game::F_06063760).at(0).r[4], 0u);
    }
}

}  // namespace
