// The satellites' motion-mode sets held from VS.BIN's companion switches: GAME.BIN's speed clear, then
// the mode timer, the carried speed, the mode, the three steering steps, the flag +272 and, for the
// attack modes, the attack phase.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st271/st271.h"
#include "runtime.h"

namespace {

constexpr uint32_t S = 0x060C1000u;

TEST(St271SatelliteModes, ModeSets) {
    struct row {
        uint32_t entry;
        uint8_t mode;
        bool phase_kept;
    };
    const row rows[] = {
        {0x060A5B9E, 0, true}, {0x060A5BCE, 1, false}, {0x060A5C04, 2, false}, {0x060A5C3A, 3, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f(&st271_module);
        f.stub(game::F_0606C612, [](sh2_ctx &c) { c.r[4] = 0x0BADBAD0u; });
        f.fill(S, S + 320, 0x5A);
        f.put8(S + act::PHASE, 1);
        f.c.r[4] = S;
        f.run(w.entry);
        const auto clear = calls_to(f, game::F_0606C612);
        ASSERT_EQ(f.calls.size(), 1u);
        ASSERT_EQ(clear.size(), 1u);
        EXPECT_EQ(gt_hex(clear[0].r[4]), gt_hex(S));
        EXPECT_EQ(gt_hex(clear[0].pr), gt_hex(w.entry + 0x0A));
        EXPECT_EQ(f.get16(S + act::MODE_TIMER), 0u);
        EXPECT_EQ(f.get32(S + act::CARRY), 0u);
        EXPECT_EQ(f.get8(S + act::MOTION), w.mode);
        for (uint32_t off : {act::AX, act::AHEIGHT, act::MOTION_WORD})
            EXPECT_EQ(gt_hex(f.get32(S + off)), "00002000");
        EXPECT_EQ(f.get8(S + act::CROUCH), 0u);
        EXPECT_EQ(f.get8(S + act::PHASE), w.phase_kept ? 1u : 0u);
        f.expect_ram_only({{S + act::AX, S + act::MOTION_WORD + 4},
                           {S + act::MODE_TIMER, S + act::MODE_TIMER + 2},
                           {S + act::CARRY, S + act::CARRY + 4},
                           {S + act::MOTION, S + act::MOTION + 1},
                           {S + act::CROUCH, S + act::CROUCH + 1},
                           {S + act::PHASE, S + act::PHASE + 1}});
    }
}

}  // namespace
