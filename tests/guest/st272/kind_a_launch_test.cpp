// The first own kind's child launch: the 320-byte body on the first tick of step 4 (its blocks cleared,
// its fields from the actor, its stats), nothing when no run is free, and action 18 at the animation's
// end after the launch.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

// Runs the routine at 0609B1E8 for each row and compares the whole ordered list of its calls, then
// the child's fields if one was made. The launch needs step 4 with a zero timer, and the
// allocation's result decides whether a body is filled in. The animation's end is handled after
// that and independently of it, so action 18 can follow a launch or come without one.
constexpr uint32_t A = 0x060C1000u, CHILD = 0x060C2000u;

TEST(St272KindALaunch, BodyOnStepFourThenActionEighteen) {
    struct row {
        const char *name;
        uint8_t step, ended;
        uint16_t timer;
        // Zero ends the launch right after the allocation, before the block and stats calls.
        uint32_t child;  // what the allocation gives
        bool made;
    };
    const row rows[] = {
        {"step 4, first tick", 4, 0, 0, CHILD, true},
        {"step 4, first tick, the animation ended: the launch, then action 18", 4, 1, 0, CHILD, true},
        {"no free run", 4, 0, 0, 0, false},
        {"step 4 past its first tick", 4, 0, 2, CHILD, false},
        {"step 3", 3, 1, 0, CHILD, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        f.fill(A, A + 440, 0);
        // The block calls are stubs that clear nothing, so the zeros checked further down must
        // have been stored over this fill by the routine.
        f.fill(CHILD, CHILD + 320, 0xEE);
        f.put8(A + act::FRAME, w.step);
        f.put8(A + act::ANIM_END, w.ended);
        f.put16(A + act::FRAME_TIMER, w.timer);
        f.put8(A + act::FACING, 1);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put16(A + act::SCALE, 0x100);
        f.put16(A + act::DEPTH_BIAS, 9);
        f.put8(A + act::BIT, 3);
        f.put8(A + act::SAVED_SIDE, 1);
        // The size asked about is the whole 320-byte child; the 3 returned here must turn up as R6
        // of the allocation.
        f.stub(k0::F_060094F4, [](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 320u);
            c.r[0] = 3;
        });
        f.stub(k0::F_06009478, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], 176u);
            EXPECT_EQ(c.r[5], 528u);
            EXPECT_EQ(c.r[6], 3u);
            EXPECT_EQ(gt_hex(c.r[7]), "0607BC38");
            c.r[0] = w.child;
        });
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, game::F_0606F434, game::F_0606AA36})
            f.stub(a);
        f.c.r[4] = A;
        f.run(0x0609B1E8);
        std::vector<uint32_t> got, want;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        // These two calls are made on the first tick of step 4 even if no run turns out to be
        // free.
        if (w.step == 4 && w.timer == 0) want = {k0::F_060094F4, k0::F_06009478};
        if (w.made) {
            for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                               game::F_0606CDB8, game::F_0606F434})
                want.push_back(a);
        }
        // This depends on the animation flag alone: in the step 3 row it is the only call
        // expected.
        if (w.ended) want.push_back(game::F_0606AA36);
        // Comparing the full lists catches an extra call or a changed order as well as a missing
        // call.
        EXPECT_EQ(got, want);
        if (!w.made) continue;
        const auto blocks = calls_to(f, game::F_0606CD5C);
        EXPECT_EQ(gt_hex(blocks[0].r[4]), gt_hex(CHILD + 120));
        EXPECT_EQ(gt_hex(calls_to(f, game::F_0606CDB8)[0].r[4]), gt_hex(CHILD + 196));
        const auto stats = calls_to(f, game::F_0606F434);
        EXPECT_EQ(gt_hex(stats[0].r[5]), gt_hex(CHILD));
        // The return address ties the stats call to its place in the routine.
        EXPECT_EQ(gt_hex(stats[0].pr), "0609B2D2");
        EXPECT_EQ(f.get8(CHILD + act::KIND), 0u);
        EXPECT_EQ(f.get8(CHILD + act::ACTION), 66u);
        EXPECT_EQ(f.get8(CHILD + act::MOTION), 0u);
        EXPECT_EQ(f.get16(CHILD + act::COLOUR), 0x1850u);
        // 0x01000000 - 0x00380000: the upper 16 bits hold whole units, and 0x38 is 56. The height
        // is taken over unchanged.
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::X)), "00C80000") << "56 ahead toward smaller X";
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::HEIGHT)), "00800000");
        EXPECT_EQ(gt_hex(f.get32(CHILD + act::VX)), "00080000");
        EXPECT_EQ(f.get8(CHILD + act::FRAME_LEN), 3u);
        EXPECT_EQ(f.get16(CHILD + 182), 64u);
        // Twice the actor's 0x100.
        EXPECT_EQ(f.get16(CHILD + act::SCALE), 0x200u);
        for (uint32_t o : {140u, 144u, 148u, 152u, 156u}) EXPECT_EQ(f.get32(CHILD + o), 0u) << o;
        // The values from here down equal the actor's own fields, as set before the run.
        EXPECT_EQ(f.get8(CHILD + act::FACING), 1u);
        EXPECT_EQ(f.get16(CHILD + act::DEPTH_BIAS), 9u);
        EXPECT_EQ(f.get8(CHILD + act::BIT), 3u);
        EXPECT_EQ(f.get8(CHILD + act::SAVED_SIDE), 1u);
    }
}

}  // namespace
