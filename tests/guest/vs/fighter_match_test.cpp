// A kind-B fighter against a kind-A fighter over the frames of their paid specials: both set up, the
// kind-B fighter's homing fan started by its paid starter and run by its motion dispatcher, the kind-A
// fighter's spark path and emitter run by its motion step, both back to standing at their animation's
// end. The animation's frames and ticks are the test's (the shared motion step is stubbed), as are the
// effect spawners, the sine and the allocator.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t FA = GT_SCRATCH, FB = GT_SCRATCH + 0x400, RUN = GT_SCRATCH + 0x800;

size_t count_calls(const guest_fixture &f, uint32_t addr) {
    size_t n = 0;
    for (const call_rec &r : f.calls) n += r.addr == addr;
    return n;
}

TEST(VsFighterMatch, PaidSpecialsOfBothKinds) {
    guest_fixture f(&vs_module);
    for (uint32_t a : {vs::F_0607989C, vs::F_060790F4, vs::F_0607052C, k0::F_060082B4, vs::F_0606A534})
        f.stub(a);
    f.stub_ret(k0::F_06012336, 0);
    f.stub(k0::F_0601B86C, [](sh2_ctx &x) { x.r[0] = x.r[0] == 0 ? 0 : x.r[1] % x.r[0]; });
    f.stub(k0::F_0601BBBC, [](sh2_ctx &x) { x.r[0] = (int32_t)x.r[4] < 0 ? 0u - x.r[4] : x.r[4]; });
    f.put16(vs::KIND2_MOTIONS + 2 * (34 - 26), 108);  // the dispatcher's branch to mode 34
    f.stub_ret(k0::F_06009764, 0x100);                // sine: straight ahead
    f.stub_ret(k0::F_06009772, 0);
    f.stub_ret(k0::F_060094F4, 3);
    f.stub_ret(k0::F_06009478, RUN);
    f.stub(k0::F_0601B6A0,
           [](sh2_ctx &x) { x.r[0] = x.r[0] == 0 ? 0 : (uint32_t)((int32_t)x.r[1] / (int32_t)x.r[0]); });
    // set-up of both kinds
    f.c.r[4] = FB;
    f.run(vs::F_06082098);
    f.c.r[4] = FA;
    f.run(vs::F_0607FF9C);
    EXPECT_EQ(f.get32(FB + 208), vs::KIND_B_PARAMS);
    EXPECT_EQ(f.get32(FA + 208), vs::KIND_A_PARAMS);
    EXPECT_EQ(f.get16(FB + 164), 0x100u);
    EXPECT_EQ(f.get16(FA + 164), 0x100u);
    for (uint32_t o : {FA, FB}) {
        f.put16(o + 166, 0x100);
        f.put16(o + 168, 0x100);
        f.put32(o + 124, 0x00800000);
        f.put32(o + 128, 0x00C00000);
        f.put32(o + 132, 0x00100000);
    }
    f.put8(FA + 187, 1);  // facing each other
    // kind B's paid starter: mode 34 with its gauge
    f.put16(FB + 246, 100);
    f.c.r[4] = FB;
    f.run(vs::F_0608256C);
    EXPECT_EQ(f.get8(FB + 263), 34u);
    f.put8(FA + 263, 28);
    // the frames: (frame, tick, animation end) for both
    struct frame {
        uint8_t frame;
        uint16_t tick;
        bool ended;
    };
    const frame frames[] = {{0, 0, false}, {1, 0, false},  {1, 1, false},
                            {2, 0, false}, {14, 0, false}, {15, 0, true}};
    size_t sparks = 0, shots = 0;  // kind A's
    for (const frame &fr : frames) {
        SCOPED_TRACE(testing::Message() << "frame " << int(fr.frame) << " tick " << fr.tick);
        for (uint32_t o : {FA, FB}) {
            f.put8(o + 87, fr.frame);
            f.put16(o + 84, fr.tick);
            f.put8(o + 88, fr.ended ? 1 : 0);
        }
        f.c.r[4] = FB;
        f.run(vs::F_060848C2);
        EXPECT_EQ(count_calls(f, k0::F_06009478), fr.frame == 2 ? 1u : 0u);  // the fan's one shot
        if (fr.frame == 2) {
            EXPECT_EQ(f.get8(RUN + 86), 7u);
            EXPECT_EQ(f.get32(RUN + 8), FB);
            EXPECT_EQ(f.get32(RUN + 136), 0x1000u);  // 16 x the sine, straight ahead
        }
        f.c.r[4] = FA;
        f.run(vs::F_06081872);
        sparks += count_calls(f, vs::F_0607989C);
        shots += count_calls(f, k0::F_06009478);
        if (fr.frame == 14) {
            EXPECT_EQ(f.get8(RUN + 86), 71u);  // kind A's emitter
        }
    }
    EXPECT_EQ(sparks, 1u);
    EXPECT_EQ(shots, 1u);
    EXPECT_EQ(f.get8(FA + 86), 16u);
    EXPECT_EQ(f.get8(FB + 86), 16u);
    EXPECT_EQ(f.get8(FA + 263), 1u);
    EXPECT_EQ(f.get8(FB + 263), 1u);
}

}  // namespace
