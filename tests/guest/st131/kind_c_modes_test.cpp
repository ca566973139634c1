// The third kind's motion modes 28, 32, 35, 37 and 40, held from VS.BIN's kind 060C64A0 0x296F8 lower:
// how each ends, which shows that its tail calls land on this stage's own starters.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st131/module.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u, RET = 0xA5A50001u;
constexpr uint32_t FLIGHT = 0x0609CE46u;      // start 52/37, the free flight
constexpr uint32_t REACH_160 = 0x0609CF64u;   // the aimed strike reaching 160.0
constexpr uint32_t REACH_384 = 0x0609CFB4u;   // the aimed strike reaching 384.0
constexpr uint32_t ACTION_176 = 0x0609D004u;  // action 176

TEST(St131KindCModes, HowEachEnds) {
    struct row {
        const char *name;
        uint32_t entry;
        bool ended, in_air;
        uint16_t held, pressed;
        uint32_t tail;
    };
    const row rows[] = {
        {"twin burst ended: standing", 0x0609D3A0, true, false, 0, 0, game::F_0606AA00},
        {"aimed strike ended on the floor: standing", 0x0609D850, true, false, 0, 0, game::F_0606AA00},
        {"aimed strike ended in the air: flight", 0x0609D850, true, true, 0, 0, FLIGHT},
        {"two companions ended: flight", 0x0609DCD0, true, false, 0, 0, FLIGHT},
        {"flight, button 1 with a direction: the long strike", 0x0609D5AC, false, true, 0x80, 1, REACH_384},
        {"flight, button 1 without one: the short strike", 0x0609D5AC, false, true, 0, 1, REACH_160},
        {"flight, button 4: action 176", 0x0609D5AC, false, true, 0, 4, ACTION_176},
        {"charged beam ended: flight", 0x0609DFD0, true, false, 0, 0, FLIGHT},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st131_module);
        f.fill(A, A + 440, 0);
        f.put16(A + act::STATE, 1);
        f.put8(A + act::ANIM_END, w.ended ? 1 : 0);
        f.put32(A + act::FLOOR, 0x00400000u);
        f.put32(A + act::HEIGHT, w.in_air ? 0x00100000u : 0x00400000u);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::SCALE, 0x100);
        for (uint32_t t : {game::F_0606AA00, FLIGHT, REACH_160, REACH_384, ACTION_176, k0::F_060082B4})
            f.stub(t);
        f.stub(k0::F_0601B6A0,
               [](sh2_ctx &c) { c.r[0] = c.r[0] ? (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]) : 0; });
        f.c.r[4] = A;
        f.run(w.entry);
        ASSERT_FALSE(f.calls.empty());
        EXPECT_EQ(f.calls.size(), w.entry == 0x0609DFD0 ? 2u : 1u) << "the charge rate's division first";
        EXPECT_EQ(gt_hex(f.calls.back().addr), gt_hex(w.tail));
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(f.entry.pr)) << "a tail call";
        EXPECT_EQ(f.get16(A + act::STATE), 1u);
    }
}

}  // namespace
