// The stage character's motion mode 32: the two objects of frame 1 (the first with its sound), the one of
// frame 4, their fields and places by the facing and the stat byte, and the end by the points.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/module.h"
#include "harness/guest_fixture.h"

namespace {

// Calls the routine at 0609A4CA once per case on a prepared actor and looks at the objects it
// fills. The allocator is a stub that hands out OA and OB, or 0 for none, and notes the handler
// passed with each request. The cases cover frames 1 and 4 in both facings, a failed first
// request, ticks on which nothing may happen, and the two ways out when the animation ends.
constexpr uint32_t A = 0x060C1000, OA = 0x060C4000, OB = 0x060C5000;

// Holds the actor, two object blocks and the stubs. The allocator stub captures this, so a run
// must not be copied or moved.
struct triple_run {
    guest_fixture f{&st232_module};
    std::vector<uint32_t> handlers;
    explicit triple_run(std::vector<uint32_t> answers) {
        for (uint32_t a :
             {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
              game::F_0606F434, k0::F_060082B4, game::F_0606AA00, game::F_0606C4EC})
            f.stub(a);
        f.stub_ret(k0::F_060094F4, 3);
        // The index is taken before the handler is stored, so the first request gets answers[0].
        // The list wraps round when it is shorter than the number of requests, and must not be
        // empty because its size is the divisor.
        f.stub(k0::F_06009478, [this, answers](sh2_ctx &c) {
            c.r[0] = answers[handlers.size() % answers.size()];
            handlers.push_back(c.r[7]);
        });
        f.fill(A, A + 440, 0);
        // The 0xEE pattern makes fields that the routine never writes recognisable, as the X check
        // on object B relies on.
        f.fill(OA, OA + 320, 0xEE);
        f.fill(OB, OB + 320, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00400000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x0100);
        f.put16(A + act::SCALE_X, 0x0100);
        f.put16(A + act::SCALE_Y, 0x0100);
        f.put16(A + act::DEPTH_BIAS, 10);
        f.put8(A + 259, 5), f.put8(A + 261, 6), f.put8(A + 268, 2);
        f.c.r[4] = A;
    }
    bool called(uint32_t a) const {
        for (const call_rec &r : f.calls)
            if (r.addr == a) return true;
        return false;
    }
};

TEST(St232CharTriple, FrameOneTwoObjects) {
    for (const uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        triple_run t({OA, OB});
        t.f.put8(A + act::FRAME, 1);
        t.f.put8(A + act::FACING, facing);
        t.f.run(0x0609A4CA);
        // The order counts: the first handler is paired with OA and the second with OB.
        EXPECT_EQ(t.handlers, (std::vector<uint32_t>{game::F_0607D306, game::F_0607CBDA}));
        // Object A: 0x100 * 0x800 = 8 pixels behind, 0x6A00 * 0x100 higher, the scale + 16 x 2.
        EXPECT_EQ(gt_hex(t.f.get32(OA + act::X)), gt_hex(facing ? 0x01080000u : 0x00F80000u));
        // The result is below zero and wraps: 0x00400000 - 0x006A0000 is 0xFFD60000, or -0x2A0000
        // as a signed value.
        EXPECT_EQ(gt_hex(t.f.get32(OA + act::HEIGHT)), gt_hex(0x00400000u - 0x006A0000u));
        EXPECT_EQ(gt_hex(t.f.get32(OA + act::DEPTH)), "00300000");
        EXPECT_EQ(t.f.get16(OA + act::COLOUR), 0x1850u);
        // 0x0100 from the actor plus 16 x 2 = 0x20.
        EXPECT_EQ(t.f.get16(OA + act::SCALE), 0x0120u);
        EXPECT_EQ(t.f.get16(OA + act::DEPTH_BIAS), 11u);
        EXPECT_EQ(t.f.get16(OA + act::MODE_TIMER), 16u);
        EXPECT_EQ(t.f.get16(OA + 176), 0u);
        EXPECT_EQ(t.f.get8(OA + act::FACING), facing);
        EXPECT_EQ(t.f.get8(OA + 259), 5u);
        EXPECT_EQ(gt_hex(t.f.get32(OA + 8)), gt_hex(A));
        // Object B: no place, the scale as is, +84 = 54, kept at +196.
        EXPECT_EQ(gt_hex(t.f.get32(OB + act::X)), "EEEEEEEE");
        EXPECT_EQ(t.f.get16(OB + act::FRAME_TIMER), 54u);
        EXPECT_EQ(t.f.get16(OB + act::SCALE), 0x0100u);
        EXPECT_EQ(t.f.get16(OB + act::DEPTH_BIAS), 10u);
        EXPECT_EQ(t.f.get8(OB + 261), 6u);
        EXPECT_EQ(gt_hex(t.f.get32(OB + 8)), gt_hex(A));
        EXPECT_EQ(gt_hex(t.f.get32(A + 196)), gt_hex(OB));
        EXPECT_TRUE(t.called(k0::F_060082B4));
    }
    // No records for A: no sound, B still tried.
    triple_run t({0, OB});
    t.f.put8(A + act::FRAME, 1);
    t.f.run(0x0609A4CA);
    EXPECT_EQ(t.handlers.size(), 2u);
    // The sound depends on the first object being obtained, while the second request and the
    // pointer kept at +196 do not.
    EXPECT_FALSE(t.called(k0::F_060082B4));
    EXPECT_EQ(gt_hex(t.f.get32(A + 196)), gt_hex(OB));
}

TEST(St232CharTriple, FrameFourAndTheEnd) {
    for (const uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        triple_run t({OA});
        t.f.put8(A + act::FRAME, 4);
        t.f.put8(A + act::FACING, facing);
        t.f.run(0x0609A4CA);
        EXPECT_EQ(t.handlers, std::vector<uint32_t>{game::F_0607D306});
        // The offset is 0x200000, or 32 pixels, and lies on the opposite side from frame 1's first
        // object: facing 0 adds it here and subtracts there.
        EXPECT_EQ(gt_hex(t.f.get32(OA + act::X)), gt_hex(facing ? 0x00E00000u : 0x01200000u));
        EXPECT_EQ(gt_hex(t.f.get32(OA + act::HEIGHT)), gt_hex(0x00400000u - 0x004C0000u));
        EXPECT_EQ(t.f.get16(OA + act::MODE_TIMER), 32u);
        // The same handler as in frame 1, but this word is 0x0100 here and 0 there, and the timer
        // is 32 instead of 16.
        EXPECT_EQ(t.f.get16(OA + 176), 0x0100u);
        // The object goes to F_0606F434 as the last step, in R5.
        const call_rec &last = t.f.calls.back();
        EXPECT_EQ(gt_hex(last.addr), gt_hex(game::F_0606F434));
        EXPECT_EQ(gt_hex(last.r[5]), gt_hex(OA));
        EXPECT_EQ(gt_hex(last.pr), gt_hex(SH2_SENTINEL_PR)) << "by a jump";
    }
    // Other ticks: nothing.
    for (const auto &[frame, timer] : {std::pair{1, 1}, std::pair{2, 0}}) {
        // The pairs are frame 1 with its timer at 1, and frame 2 with its timer at 0. Being on
        // frame 1 is therefore not enough: the objects appear on the tick where the frame timer is
        // 0, so they are not created again while the frame lasts.
        triple_run t({OA});
        t.f.put8(A + act::FRAME, frame);
        t.f.put16(A + act::FRAME_TIMER, timer);
        t.f.run(0x0609A4CA);
        EXPECT_TRUE(t.f.calls.empty());
    }
    // The end by the points: -1 action 9, 0 standing.
    for (const int16_t points : {-1, 0}) {
        triple_run t({OA});
        t.f.put8(A + act::ANIM_END, 1);
        // -1 is stored as 0xFFFF, so the routine has to read the gauge as a signed halfword to see
        // it as negative.
        t.f.put16(A + act::GAUGE, (uint16_t)points);
        t.f.run(0x0609A4CA);
        ASSERT_EQ(t.f.calls.size(), 1u);
        // Zero goes with the non-negative side and leads to F_0606AA00; only a gauge below zero
        // leads to F_0606C4EC.
        EXPECT_EQ(gt_hex(t.f.calls[0].addr), gt_hex(points < 0 ? game::F_0606C4EC : game::F_0606AA00));
    }
}

}  // namespace
