// The stage's own shared tails: the charged shot's end of recoil and the kind C starters' byte store.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t ACTOR = 0x060C1000u;

// The frame of the charged shot as its start leaves it: R14 to R8, PR, MACL and one longword.
void push_shot_frame(guest_fixture &f) {
    for (uint32_t v : {ACTOR, 13u, 12u, 11u, 10u, 9u, 8u, 0x06001234u, 0x4D41434Cu, 0xDEADBEEFu})
        f.push_arg(v);
}

TEST(St222SharedTails, RecoilEndAdvancesOnceTheSpeedsWholePartIsZero) {
    struct row {
        uint32_t speed;
        bool next;
    } rows[] = {{0x00002000u, true}, {0x0000FFFFu, true}, {0x00012000u, false}, {0xFFFFC000u, false}};
    for (const row &k : rows) {
        SCOPED_TRACE(gt_hex(k.speed));
        guest_fixture f(&st222_module);
        f.fill(ACTOR, ACTOR + 440, 0);
        f.put8(ACTOR + act::FRAME, 2);
        f.put16(ACTOR + act::FRAME_TIMER, 7);
        f.put32(ACTOR + act::VX, k.speed);
        const uint32_t top = f.c.r[15];
        push_shot_frame(f);
        f.c.r[14] = ACTOR;
        f.c.r[0] = act::VX;
        f.c.pr = 0;
        f.run_raw(0x0609B552u);
        EXPECT_EQ(f.get8(ACTOR + act::FRAME), k.next ? 3u : 2u);
        EXPECT_EQ(f.get16(ACTOR + act::FRAME_TIMER), k.next ? 0xFFFFu : 7u);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.c.r[14], ACTOR);
        EXPECT_EQ(f.c.r[8], 8u);
        EXPECT_EQ(gt_hex(f.c.pr), "06001234");
        EXPECT_EQ(gt_hex(f.c.macl), "4D41434C");
    }
}

TEST(St222SharedTails, StarterTailStoresTheByteAndContinuesInR3) {
    guest_fixture f(&st222_module);
    f.fill(ACTOR, ACTOR + 440, 0);
    f.put8(ACTOR + act::CROUCH, 1);
    f.stub(game::F_0606C66E, [](sh2_ctx &) {});
    f.push_arg(0x060C9000u);  // the caller's R14
    f.push_arg(f.c.pr);       // PR
    f.c.r[14] = ACTOR;
    f.c.r[0] = act::CROUCH;
    f.c.r[2] = 0;
    f.c.r[3] = game::F_0606C66E;
    f.c.r[4] = ACTOR;
    f.run_raw(0x0609DF96u);
    EXPECT_EQ(f.get8(ACTOR + act::CROUCH), 0u);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(f.calls[0].addr, game::F_0606C66E);
    EXPECT_EQ(f.calls[0].r[4], ACTOR);
    EXPECT_EQ(f.calls[0].r[14], 0x060C9000u);
}

}  // namespace
