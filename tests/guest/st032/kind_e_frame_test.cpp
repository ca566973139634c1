// The fifth kind's two types: the first one's motion step and starter, the second one's per-frame
// routine and starter, and the uncalled set-up.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"

namespace {

// Checks short routines that choose or set up an actor's motion: one passes control on by motion
// mode, two start an action, and one only writes two fields. Each test fills the record with a
// pattern, stubs what the routine calls, runs it once and then limits which bytes may have
// changed.
constexpr uint32_t A = 0x060C5000u;

// The 0xAA fill is nonzero, so a field that should be cleared or set cannot pass by chance.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0xAA);
    f.c.r[4] = A;
}

TEST(St032KindEFrame, FirstTypeMotionStep) {
    // Only 26 goes to the kind's own routine. The neighbour 27, the low 2 and the top byte value
    // 255 must all go to the common one.
    for (const uint32_t mode : {26u, 27u, 2u, 255u}) {
        SCOPED_TRACE(mode);
        guest_fixture f(&st032_module);
        actor(f);
        f.stub(st032::F_060A4654);
        f.stub(game::F_0606943C);
        f.put8(A + act::MOTION, mode);
        f.run(0x060A4944u);
        ASSERT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(f.calls[0].addr, mode == 26 ? st032::F_060A4654 : game::F_0606943C);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        // Both targets are reached by a jump, with the caller's return address still in PR.
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        f.expect_ram_only({});
    }
}

TEST(St032KindEFrame, Starters) {
    struct row {
        uint32_t entry, action, mode;
    };
    // The two starters differ only in the action and mode they write; the order of the calls and
    // the cleared fields are the same.
    for (const row &w : {row{0x060A4628u, 68, 26}, row{0x060A496Eu, 114, 17}}) {
        SCOPED_TRACE(w.action);
        guest_fixture f(&st032_module);
        actor(f);
        f.stub(game::F_0606C5F0);
        f.stub(game::F_0606C612);
        f.run(w.entry);
        ASSERT_EQ(f.calls.size(), 2u);
        EXPECT_EQ(f.calls[0].addr, game::F_0606C5F0);
        EXPECT_EQ(f.calls[1].addr, game::F_0606C612);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get32(A + act::CARRY), 0u);
        // The speeds are not in this list, so a starter that wrote them itself would fail;
        // clearing them is left to the stubbed calls.
        f.expect_ram_only({{A + act::ACTION, A + act::ACTION + 1},
                           {A + act::MOTION, A + act::MOTION + 1},
                           {A + act::CROUCH, A + act::CROUCH + 1},
                           {A + act::CARRY, A + act::CARRY + 4}});
    }
}

TEST(St032KindEFrame, UncalledSetUp) {
    guest_fixture f(&st032_module);
    actor(f);
    f.run(0x060A4936u);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "0609418C");
    EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
    // The routine has no stubs here because it only writes the parameter address and a scale of
    // 0x100.
    f.expect_ram_only({{A + act::PARAMS, A + act::PARAMS + 4}, {A + act::SCALE, A + act::SCALE + 2}});
}

}  // namespace
