// The satellites' knock-back starts: the motion cleared, the accelerations from the weight, the throw in
// proportion to the knock-back power (toward negative X or, with the X acceleration turned, positive X;
// always upward) and phase 5.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st272/module.h"
#include "harness/guest_fixture.h"
#include "runtime.h"

namespace {

constexpr uint32_t S = 0x060C1004u;

TEST(St272SatelliteKnockBack, ThrownByThePower) {
    struct {
        const char *name;
        uint32_t entry;
        uint8_t power;
        int32_t vx, vh, ax;
    } rows[] = {
        // k = ((255 << 16) / 6) / 256 = 10880; 0x6000 / 64 = 384, 0x9000 / 64 = 576.
        {"toward negative X at full power", 0x0609DD56u, 255, -384 * 10880, -576 * 10880, 0x6000},
        {"toward positive X, the X acceleration turned", 0x0609DDECu, 255, 384 * 10880, -576 * 10880,
         -0x6000},
        {"power 0: no throw, phase 5 all the same", 0x0609DDECu, 0, 0, 0, -0x6000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st272_module);
        st272_runtime(f);
        f.fill(S, S + 440, 0xEE);
        f.stub(game::F_0606C612, [&f](sh2_ctx &c) {
            for (uint32_t off = 136; off <= 156; off += 4) f.put32(c.r[4] + off, 0);
        });
        f.stub(game::F_0606B4B4, [&f](sh2_ctx &c) {
            f.put32(c.r[4] + act::AX, 0x6000);
            f.put32(c.r[4] + act::AHEIGHT, 0x9000);
        });
        f.put8(S + act::STRENGTH, r.power);
        f.put8(S + act::PHASE, 3);
        f.c.r[4] = S;
        f.run(r.entry);
        EXPECT_EQ((int32_t)f.get32(S + act::VX), r.vx);
        EXPECT_EQ((int32_t)f.get32(S + act::VHEIGHT), r.vh);
        EXPECT_EQ((int32_t)f.get32(S + act::AX), r.ax);
        EXPECT_EQ(f.get32(S + act::AHEIGHT), 0x9000u);
        EXPECT_EQ(f.get32(S + act::VDEPTH), 0u);
        EXPECT_EQ(f.get16(S + act::MODE_TIMER), 0u);
        EXPECT_EQ(f.get32(S + act::CARRY), 0u);
        EXPECT_EQ(f.get8(S + act::MOTION), 5u);
        EXPECT_EQ(f.get8(S + act::CROUCH), 0u);
        EXPECT_EQ(f.get8(S + act::PHASE), 3u) << "the phase step is not touched";
    }
}

}  // namespace
