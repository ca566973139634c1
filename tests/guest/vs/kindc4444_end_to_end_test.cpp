// VS.BIN's character kind 060C4444 end to end: the road of action 219. The pad's changed word and the
// kind's slot-12 sequence complete in the frame's first switch (reaction step, move-input check); the
// sub-step's reaction checks find the done flag with button 0x0001, face the object and start the move
// through the starter, which pays 32 of the gauge; the motion step then runs mode 28 frame by frame:
// particles, the flash, the projectile on frame 14, standing at the end. The engine's own services run;
// the shared sequences, the spawners, the kernel and the experience award are stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH, P = GT_SCRATCH + 0x800;

void put_steps(guest_fixture &f, uint32_t table, std::initializer_list<uint16_t> words) {
    uint32_t a = table;
    for (uint16_t w : words) f.put16(a, w), a += 2;
}

TEST(VsKindC4444EndToEnd, Action219) {
    guest_fixture f(&vs_module);
    f.stub(vs::F_0606DF66);
    f.stub(vs::F_0606E5E0);
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
    f.stub(k0::F_0601B86C, [](sh2_ctx &c) { c.r[0] = c.r[0] ? c.r[1] % c.r[0] : 0; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
    f.stub(k0::F_06012336, [](sh2_ctx &c) { c.r[0] = 0x1234567u; });
    int particles = 0, flashes = 0;
    f.stub(vs::F_0607989C, [&](sh2_ctx &) { ++particles; });
    f.stub(vs::F_060790F4, [&](sh2_ctx &) { ++flashes; });
    f.stub_ret(k0::F_060094F4, 3);
    std::vector<uint32_t> allocations;
    f.stub(k0::F_06009478, [&](sh2_ctx &c) {
        allocations.push_back(c.r[7]);
        c.r[0] = P;
    });
    // Slot 12 completes on a change of button 0x0001; the kind's other slots never match.
    put_steps(f, vs::COMMANDS_12, {10, 2, 0x0001, 0, 0, 0});
    for (uint32_t t : {vs::COMMANDS_8, vs::COMMANDS_10, vs::COMMANDS_11, vs::COMMANDS_13, vs::COMMANDS_14,
                       vs::COMMANDS_15})
        put_steps(f, t, {10, 99, 0});

    f.c.r[4] = A;
    f.run(vs::F_060C4444);
    f.put16(A + act::GAUGE, 40);
    f.put8(A + act::ACTION, 16);
    f.put8(A + act::MOTION, 1);
    f.put8(A + act::CHECKS, 0x04);
    f.put8(A + act::FACING, 1);
    f.put32(A + act::X, 0x01000000);
    f.put16(A + act::SCALE_X, 0x100);
    f.put16(A + act::SCALE_Y, 0x100);

    // The frame's first switch: pads, the reaction step, the move-input check.
    f.put16(A + act::CHANGED, 0x0001);
    f.c.r[4] = A;
    f.run(vs::F_060C5D4E);
    EXPECT_EQ(f.get16(A + act::STUN), 9999u);
    f.c.r[4] = A;
    f.run(vs::F_060C5798);
    ASSERT_EQ(f.get8(A + act::COMMANDS + 4 * 12 + 2), 1u) << "slot 12 done";
    for (uint32_t s : {8u, 10u, 11u, 13u, 14u, 15u})
        EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * s + 2), 0u) << s;

    // The sub-step: the reaction checks start the move, the motion step runs mode 28.
    f.c.r[4] = A;
    f.run(vs::F_060C5C70);
    EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * 12 + 2), 0u) << "the flag used up";
    EXPECT_EQ(f.get8(A + act::FACING), 0u);
    EXPECT_EQ(f.get8(A + act::ACTION), 219u);
    EXPECT_EQ(f.get8(A + act::MOTION), 28u);
    EXPECT_EQ((int16_t)f.get16(A + act::GAUGE), 8) << "32 paid";
    EXPECT_EQ(f.get32(A + act::AX), 0u) << "variant 0";

    // The animation: frames 0 to 15, two sub-steps each (timer 0, then 1), then its end.
    for (uint32_t frame = 0; frame < 16; ++frame)
        for (uint32_t timer = 0; timer < 2; ++timer) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " timer " << timer);
            f.put8(A + act::FRAME, frame);
            f.put16(A + act::FRAME_TIMER, timer);
            f.c.r[4] = A;
            f.run(vs::F_060C5CDC);
            EXPECT_EQ(f.get8(A + act::ACTION), 219u);
            if (frame == 14 && timer == 0) {
                ASSERT_EQ(allocations.size(), 1u);
                EXPECT_EQ(gt_hex(allocations[0]), gt_hex(vs::F_0607CB3A));
                EXPECT_EQ(f.get8(P + act::ACTION), 71u);
                EXPECT_EQ(gt_hex(f.get32(P + act::X)), gt_hex(0x01000000u + 0x480000u));
                EXPECT_EQ(gt_hex(f.get32(P + act::VX)), gt_hex(0x40000u));
            }
        }
    EXPECT_EQ(particles, 15);
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(allocations.size(), 1u);
    f.put8(A + act::ANIM_END, 1);
    f.c.r[4] = A;
    f.run(vs::F_060C5CDC);
    EXPECT_EQ(f.get8(A + act::ACTION), 16u) << "standing at the end";
    EXPECT_EQ(f.get8(A + act::MOTION), 1u);
}

}  // namespace
