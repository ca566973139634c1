// Kind A's effect object: another stage's charge effect held 0x9CC higher (its spawner and handler), run
// through the cases every holder runs, and the two points inside them that this stage enters.
#include <gtest/gtest.h>

#include <functional>

#include "guest/st112/module.h"
#include "stage/held_at.h"
#include "stage/type_b_effect_cases.h"

namespace {

const stage_held_at KIND{&st112_module, 0x9CCu};

TEST(St112KindAEffect, SpawnSetUpRunningAndLifecycle) {
    stage_type_b_effect_cases::spawn(KIND);
    stage_type_b_effect_cases::set_up(KIND);
    stage_type_b_effect_cases::running(KIND);
    stage_type_b_effect_cases::lifecycle(KIND);
}

// The running frame, which the handler jumps to with its frame pushed, and the spawner's copies from the
// scale's store on: each goes on from its registers, without the state dispatch or the earlier copies.
TEST(St112KindAEffect, InnerEntries) {
    using namespace stage_type_b_effect_cases;
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(effect_rig &)> set;
        std::function<void(effect_rig &)> check;
    };
    const row rows[] = {
        {"running frame in a state the handler does not run", 0x060A5046,
         [](effect_rig &r) {
             for (uint32_t reg : {14u, 13u, 12u}) r.f.push_arg(r.f.c.r[reg]);
             r.f.push_arg(r.f.c.pr);
             r.f.push_arg(0);
             r.f.c.r[0] = 170, r.f.c.r[12] = 0x100, r.f.c.r[13] = 0, r.f.c.r[14] = O;
         },
         [](effect_rig &r) {
             EXPECT_EQ(r.f.get16(O + obj::SCALE_X), 0x300u);
             EXPECT_EQ(r.f.get16(O + obj::SCALE_Y), 0xC0u);
             EXPECT_EQ(r.n(game::F_0606D66E), 1u);
             EXPECT_EQ(r.n(k0::F_0600F0A8), 1u);
             EXPECT_EQ(r.f.get16(O + obj::STATE), 7u);
         }},
        {"copies from the scale in R3", 0x060A51E8,
         [](effect_rig &r) {
             for (uint32_t reg : {14u, 13u}) r.f.push_arg(r.f.c.r[reg]);
             r.f.push_arg(r.f.c.pr);
             r.f.fill(O, O + 256, 0xEE);
             r.f.fill(S, S + 56, 0);
             for (uint32_t k = 0; k < 6; ++k) r.f.put32(S + 16 + 4 * k, 0x444u + 0x111u * k);
             r.f.put32(S + 0, 0x060C7000u);
             r.f.put16(S + 42, 0x180);
             r.f.put8(S + 52, 9);
             r.f.put8(S + 55, 1);
             r.f.c.r[0] = 164, r.f.c.r[3] = 0x123, r.f.c.r[13] = S, r.f.c.r[14] = O;
         },
         [](effect_rig &r) {
             EXPECT_EQ(r.f.c.r[0], O);
             EXPECT_EQ(r.f.get16(O + obj::SCALE), 0x123u);
             EXPECT_EQ(gt_hex(r.f.get32(O + obj::X)), "EEEEEEEE");
             for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(r.f.get32(O + obj::VX + 4 * k), 0x444u + 0x111u * k);
             EXPECT_EQ(r.f.get8(O + obj::ANIMATION), 9u);
             EXPECT_EQ(r.f.get8(O + obj::FACING), 1u);
             EXPECT_EQ(gt_hex(r.f.get32(O + obj::PARENT)), "060C7000");
             EXPECT_TRUE(r.f.calls.empty());
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        effect_rig r(KIND, 7);
        w.set(r);
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.f.c.r[15], GT_STACK_TOP);
        w.check(r);
    }
}

}  // namespace
