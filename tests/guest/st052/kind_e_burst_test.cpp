// Kind E's motion mode 33: the object on the first tick of frame 2 at the variant's distance, its
// fields, the sound, no room, and the end.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Checks a step that puts one object in front of the actor at a distance chosen by a variant
// number. burst_rig sets up the actor, stubs the callees and runs the routine inside its
// constructor, so a test passes all conditions as arguments and afterwards only reads memory and
// the call list.
constexpr uint32_t A = 0x060C1000u, T = 0x060C2000u;

struct burst_rig {
    guest_fixture f{&st052_module};
    // The variant goes into the actor's AX field. taken is the record the allocator returns, with
    // 0 for none free, and end is the animation's end flag.
    burst_rig(uint8_t frame, uint16_t tick, uint32_t variant, uint8_t facing, uint32_t taken = T,
              uint8_t end = 0) {
        f.fill(A, A + 440, 0);
        // Makes unwritten fields visible: variant 3 is recognised by an X that still reads
        // 0xEEEEEEEE.
        f.fill(T, T + 320, 0xEE);
        f.put32(A + act::X, 0x01000000);
        f.put32(A + act::HEIGHT, 0x00800000);
        f.put32(A + act::DEPTH, 0x00300000);
        f.put32(A + act::AX, variant);
        f.put8(A + act::FACING, facing);
        f.put16(A + act::SCALE, 0x0120);
        f.put16(A + act::DEPTH_BIAS, 7);
        // This byte and the next get unusual values so that finding them in the object proves a
        // copy.
        f.put8(A + 259, 0x21);
        f.put8(A + act::SAVED_SIDE, 0x43);
        f.put8(A + act::FRAME, frame);
        f.put16(A + act::FRAME_TIMER, tick);
        f.put8(A + act::ANIM_END, end);
        for (uint32_t s : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, k0::F_060082B4, game::F_0606AA00})
            f.stub(s);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, taken);
        f.c.r[4] = A;
        // Runs last, since the routine reads the fields and calls the stubs set above.
        f.run(st052::F_060A37C0);
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St052KindEBurst, ObjectInFrontByTheVariant) {
    struct row {
        uint32_t variant;
        uint8_t facing;
        uint32_t x;  // 0xEEEEEEEE: not written
    };
    // The distances are 64.0, 160.0 and 320.0 for variants 0, 1 and 2, added to X 256.0 at facing
    // 0 and subtracted at facing 1. Variant 2 at facing 1 gives 256.0 - 320.0 = -64.0, or
    // 0xFFC00000. Variant 3 has no distance, yet the rest of the object is still set up and the
    // sound still plays.
    const row rows[] = {{0, 1, 0x00C00000}, {0, 0, 0x01400000}, {1, 1, 0x00600000},
                        {2, 1, 0xFFC00000}, {2, 0, 0x02400000}, {3, 0, 0xEEEEEEEE}};
    for (const row &w : rows) {
        SCOPED_TRACE(std::to_string(w.variant) + " " + std::to_string(w.facing));
        burst_rig r(2, 0, w.variant, w.facing);
        EXPECT_EQ(gt_hex(r.f.get32(T + act::X)), gt_hex(w.x));
        EXPECT_EQ(r.f.get8(T + act::KIND), 0u);
        EXPECT_EQ(r.f.get8(T + act::ACTION), 70u);
        EXPECT_EQ(r.f.get8(T + act::MOTION), 20u);
        EXPECT_EQ(r.f.get16(T + act::COLOUR), 80u);
        EXPECT_EQ(gt_hex(r.f.get32(T + act::HEIGHT)), "00800000");
        EXPECT_EQ(gt_hex(r.f.get32(T + act::DEPTH)), "00300000");
        EXPECT_EQ(r.f.get8(T + act::FRAME_LEN), 2u);
        // These must be written as zero over the 0xEE fill. The object's AX is among them, so the
        // actor's variant is not carried over.
        for (uint32_t o : {act::VX, act::VHEIGHT, act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(r.f.get32(T + o), 0u) << o;
        EXPECT_EQ(r.f.get8(T + act::FACING), w.facing);
        EXPECT_EQ(r.f.get16(T + act::SCALE), 0x120u);
        EXPECT_EQ(r.f.get16(T + act::DEPTH_BIAS), 7u);
        EXPECT_EQ(r.f.get8(T + 259), 0x21u);
        EXPECT_EQ(r.f.get8(T + act::SAVED_SIDE), 0x43u);
        EXPECT_EQ(r.f.get32(T + 8), 0xEEEEEEEEu) << "no owner";
        ASSERT_FALSE(r.f.calls.empty());
        // The sound comes after the object is made, as the last call.
        EXPECT_EQ(r.f.calls.back().addr, k0::F_060082B4);
        EXPECT_EQ(r.f.calls.back().r[4], 31u);
    }
}

TEST(St052KindEBurst, OtherFramesNoRoomAndTheEnd) {
    // Tick 2 of the right frame and tick 0 of the wrong one: neither may call anything.
    const burst_rig later(2, 2, 0, 0);
    EXPECT_TRUE(later.f.calls.empty());
    const burst_rig other(3, 0, 0, 0);
    EXPECT_TRUE(other.f.calls.empty());
    const burst_rig full(2, 0, 0, 0, 0);
    EXPECT_EQ(full.order(), (std::vector<uint32_t>{k0::F_060094F4, k0::F_06009478})) << "no object, no sound";
    // The end flag on the step that would make the object: the end wins and no record is
    // requested.
    const burst_rig end(2, 0, 0, 0, T, 1);
    EXPECT_EQ(end.order(), (std::vector<uint32_t>{game::F_0606AA00}));
}

}  // namespace
