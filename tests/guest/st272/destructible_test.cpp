// The destructible object: its pre-step and main step (the stages' shared cases at this stage's shift) and
// its set-up from the head and from past the scale's load.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/st272/module.h"
#include "stage/destructible_cases.h"

namespace {

const stage_held_at K{&st272_module, (uint32_t)-0x1CE0};

TEST(St272Destructible, PreStep) {
    stage_destructible_cases::per_frame(K);
}
TEST(St272Destructible, MainStepEffectsAndDestruction) {
    stage_destructible_cases::crackle(K);
    stage_destructible_cases::defeat(K);
    stage_destructible_cases::defeat_shot(K);
}

TEST(St272Destructible, SetUpFromTheHeadAndPastTheScale) {
    constexpr uint32_t O = 0x060C1004u;
    struct {
        const char *name;
        uint32_t entry, scale;
        bool params;
    } rows[] = {
        {"the head: the parameter block, scale 1.0", 0x060A2F36u, 0x100, true},
        {"past the scale's load: R2 stored", 0x060A2F40u, 0x180, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&st272_module);
        f.fill(O, O + 440, 0xAA);
        f.put32(O + act::X, 0x00123456u);
        f.put32(O + act::HEIGHT, 0x00654321u);
        f.c.r[4] = O, f.c.r[0] = act::SCALE, f.c.r[2] = 0x180;
        f.run(r.entry);
        EXPECT_EQ(f.get16(O + act::SCALE), r.scale);
        EXPECT_EQ(gt_hex(f.get32(O + act::PARAMS)), r.params ? "0609424C" : "AAAAAAAA");
        EXPECT_EQ(gt_hex(f.get32(O + 216)), "00123456");
        EXPECT_EQ(gt_hex(f.get32(O + 224)), "00654321");
        EXPECT_TRUE(f.calls.empty());
    }
}

}  // namespace
