// The animated effect object at ST051.BIN's own addresses (the model of the shared body), with its
// playing step entered inside the handler's frame.
#include <gtest/gtest.h>

#include "guest/st051/module.h"
#include "stage/anim_effect_cases.h"

namespace {

using namespace anim_effect_cases;

const special_holder ST051{&st051_module, 0};

ANIM_EFFECT_TESTS(St051AnimEffect, ST051)

// 0609E818: the playing step with the handler's frame pushed (R14 = the object, R12 = 0x0100, R13 = 0).
TEST(St051AnimEffect, PlayingStepInsideTheFrame) {
    rig r(ST051);
    r.playing(0, 0);
    const uint32_t saved[] = {0x1414, 0x1313, 0x1212, SH2_SENTINEL_PR, 0x4D41};
    for (uint32_t v : saved) r.f.push_arg(v);
    r.f.c.r[14] = O;
    r.f.c.r[12] = 0x0100;
    r.f.c.r[13] = 0;
    r.f.run_raw(0x0609E818);
    EXPECT_EQ(r.names(), "01B6A0 01B6A0 06D66E 06D6DE 06D2BC 00F0A8");
    EXPECT_EQ(gt_hex(r.f.calls.back().r[15]), gt_hex(GT_STACK_TOP));
    EXPECT_EQ(r.f.calls.back().r[14], 0x1414u);
    EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
}

}  // namespace
