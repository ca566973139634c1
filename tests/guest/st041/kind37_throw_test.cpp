// The row-37 kind's motion mode 29: the end of the animation, the objects of frames 2 and 5 with their
// fields, and a full work-block table.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st041/st041.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t B1 = 0x060C4000u, B2 = 0x060C4200u;

struct throw_rig {
    guest_fixture f{&st041_module};
    std::vector<uint32_t> blocks;  // what the allocations answer, in order
    size_t next = 0;
    throw_rig() {
        // The answer to a size request of 320; the allocations are expected to pass this 3 on in
        // R6.
        f.stub_ret(k0::F_060094F4, 3);
        // Hands out the blocks in order and answers 0 once they run out, so a rig whose blocks
        // stay empty acts as a full table from the first request.
        f.stub(k0::F_06009478, [this](sh2_ctx &c) { c.r[0] = next < blocks.size() ? blocks[next++] : 0; });
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606C4EC})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        for (uint32_t b : {B1, B2}) f.fill(b, b + 320, 0);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00C00000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::SCALE_X, 0x100);
        // Only the Y scale is half of the others, so an expected offset shows which scale it was
        // multiplied by.
        f.put16(A + act::SCALE_Y, 0x80);
        f.put16(A + act::DEPTH_BIAS, 7);
        f.put8(A + 259, 0x11);
        f.put8(A + 261, 0x22);
        f.put8(A + 268, 255);
    }
    void run() {
        f.c.r[4] = A;
        f.run(st041::F_0609AD20);
    }
    size_t count(uint32_t a) const { return calls_to(f, a).size(); }
};

TEST(St041Kind37Throw, AnimationEnd) {
    struct row {
        const char *name;
        int16_t points;
        uint32_t setter;
    };
    const row rows[] = {{"points -1: action 9", -1, game::F_0606C4EC},
                        {"points 0: standing", 0, game::F_0606AA00}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        throw_rig r;
        r.f.put8(A + act::ANIM_END, 1);
        // Frame 2 at timer 0 is the tick that creates objects, so the single call expected below
        // shows that the animation's end takes precedence.
        r.f.put8(A + act::FRAME, 2);
        r.f.put16(A + 246, (uint16_t)w.points);
        r.run();
        ASSERT_EQ(r.f.calls.size(), 1u) << "no object at the end";
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.setter));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
        // The setter returns straight to the caller, so R8 to R15 must hold the caller's values
        // again before the jump.
        for (int n = 8; n <= 15; ++n)
            EXPECT_EQ(gt_hex(r.f.calls[0].r[n]), gt_hex(r.f.entry.r[n])) << "R" << n;
    }
}

TEST(St041Kind37Throw, ObjectsOfFramesTwoAndFive) {
    // Frame 2: the thrown object (sound 32) and the companion.
    throw_rig r;
    r.blocks = {B1, B2};
    r.f.put8(A + act::FRAME, 2);
    r.run();
    const auto alloc = calls_to(r.f, k0::F_06009478);
    ASSERT_EQ(alloc.size(), 2u);
    EXPECT_EQ(gt_hex(alloc[0].r[7]), "0607D306");
    EXPECT_EQ(gt_hex(alloc[1].r[7]), "0607CBDA");
    for (const call_rec &a : alloc) {
        EXPECT_EQ(a.r[4], 0xB0u);
        EXPECT_EQ(a.r[5], 0x210u);
        EXPECT_EQ(a.r[6], 3u);
    }
    EXPECT_EQ(calls_to(r.f, k0::F_060094F4).at(0).r[4], 320u);
    EXPECT_EQ(calls_to(r.f, k0::F_060082B4).at(0).r[4], 32u);
    EXPECT_EQ(gt_hex(calls_to(r.f, game::F_0606CDB8).at(0).r[4]), gt_hex(B1 + 196));
    EXPECT_EQ(gt_hex(r.f.get32(B1 + 8)), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.get32(B1 + 124)), "01000000");
    // With the Y scale of 0x80 the offset is 0x80 * 0x6A00 = 0x350000, 53 units in 16.16, which
    // leaves 0x008B0000.
    EXPECT_EQ(gt_hex(r.f.get32(B1 + 128)), gt_hex(0x00C00000u - 0x80u * 0x6A00u));
    EXPECT_EQ(gt_hex(r.f.get32(B1 + 132)), "00300000");
    EXPECT_EQ(r.f.get16(B1 + 160), 0x1850u);
    EXPECT_EQ(r.f.get16(B1 + 164), 0x100u + 2040u) << "stat 255 adds 2040";
    // One more than the actor's depth bias of 7, while the companion in B2 gets the 7 itself.
    EXPECT_EQ(r.f.get16(B1 + 174), 8u);
    EXPECT_EQ(r.f.get16(B1 + 176), 0u);
    EXPECT_EQ(r.f.get16(B1 + 180), 16u);
    EXPECT_EQ(r.f.get8(B1 + 259), 0x11u);
    EXPECT_EQ(r.f.get8(B1 + 261), 0x22u);
    EXPECT_EQ(gt_hex(r.f.get32(A + 196)), gt_hex(B2));
    EXPECT_EQ(r.f.get16(B2 + 84), 56u);
    EXPECT_EQ(r.f.get16(B2 + 164), 0x100u);
    EXPECT_EQ(r.f.get16(B2 + 174), 7u);
    const auto stats = calls_to(r.f, game::F_0606F434);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(B1));
    EXPECT_EQ(gt_hex(stats[1].r[5]), gt_hex(B2));
    EXPECT_EQ(r.f.get32(A + act::X), 0x01000000u) << "the actor does not move";

    // Frame 5 mirrored: ahead of the actor toward -X, its stat copy as the tail call.
    throw_rig s;
    s.blocks = {B1};
    s.f.put8(A + act::FRAME, 5);
    s.f.put8(A + act::FACING, 1);
    s.run();
    // 0x100 * 0x2400 = 0x240000, so X falls to 0x00DC0000. The height takes the half scale: 0x80 *
    // 0x4000 = 0x200000.
    EXPECT_EQ(gt_hex(s.f.get32(B1 + 124)), gt_hex(0x01000000u - 0x100u * 0x2400u));
    EXPECT_EQ(gt_hex(s.f.get32(B1 + 128)), gt_hex(0x00C00000u - 0x80u * 0x4000u));
    EXPECT_EQ(s.f.get16(B1 + 176), 256u);
    EXPECT_EQ(s.f.get8(B1 + 187), 1u);
    EXPECT_EQ(s.count(k0::F_060082B4), 0u) << "no sound";
    ASSERT_EQ(gt_hex(s.f.calls.back().addr), gt_hex(game::F_0606F434));
    EXPECT_EQ(gt_hex(s.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";

    // A full table at frame 2: no objects, no sound, +196 unchanged; a second tick: nothing at all.
    throw_rig n;
    n.f.put8(A + act::FRAME, 2);
    // A marker that would also reveal a 0 stored from the failed allocation.
    n.f.put32(A + 196, 0x12345678);
    n.run();
    // The second request is made even though the first one failed.
    EXPECT_EQ(n.count(k0::F_06009478), 2u);
    EXPECT_EQ(n.count(k0::F_060082B4), 0u);
    EXPECT_EQ(n.count(game::F_0606CCFC), 0u);
    EXPECT_EQ(gt_hex(n.f.get32(A + 196)), "12345678");
    throw_rig t;
    t.blocks = {B1, B2};
    t.f.put8(A + act::FRAME, 2);
    // Blocks are available here, so the silence comes from the timer; the other runs keep the
    // timer at 0 from the fill.
    t.f.put16(A + act::FRAME_TIMER, 1);
    t.run();
    EXPECT_TRUE(t.f.calls.empty());
}

}  // namespace
