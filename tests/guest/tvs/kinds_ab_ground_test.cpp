// The copies of the ground-movement step that fighter kinds A and B hold at their own addresses: each
// runs the step from the held word, the facing, the posture and the action, as 0608629E does.
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;

TEST(TvsKindsAbGround, CopiesRunTheStep) {
    struct {
        const char *name;
        uint8_t action, facing, posture;
        uint16_t held;
        uint32_t starter;  // 0: a plain return
        uint8_t facing_after;
    } rows[] = {
        {"depth line", 16, 0, 0, 0x2000, 0x0606D72C, 0},
        {"0x02 with up", 16, 0, 0, 0x0012, 0x0606C2F0, 0},
        {"jump", 16, 0, 0, 0x0010, 0x0606C01E, 0},
        {"backward turns", 16, 0, 0, 0x0040, 0x0606BF7C, 1},
        {"crouching turn", 20, 1, 1, 0x00A0, 0x0606BFC4, 0},
        {"walk", 16, 1, 0, 0x0040, 0x0606BFEC, 1},
        {"stand from the walk", 22, 0, 0, 0x0000, 0x0606BED0, 0},
        {"nothing", 16, 0, 0, 0x0000, 0, 0},
    };
    for (uint32_t entry : {0x0608DB3Eu, 0x06091496u}) {
        for (const auto &r : rows) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(entry);
            guest_fixture f(&tvs_module);
            for (uint32_t a :
                 {0x0606D72Cu, 0x0606C2F0u, 0x0606C01Eu, 0x0606BF7Cu, 0x0606BFC4u, 0x0606BFECu, 0x0606BED0u})
                f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
            f.put8(F + 86, r.action);
            f.put8(F + 187, r.facing);
            f.put8(F + 272, r.posture);
            f.put16(F + 418, r.held);
            f.c.r[4] = F;
            f.run(entry);
            std::vector<uint32_t> calls;
            for (const call_rec &c : f.calls) calls.push_back(c.addr);
            EXPECT_EQ(calls, r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
            EXPECT_EQ(f.get8(F + 187), r.facing_after);
        }
    }
}

}  // namespace
