// Character 3's set-up and action setters, their inner entries and the point-charged move.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st151/module.h"
#include "guest/st151/st151.h"
#include "harness/guest_fixture.h"
#include "stage/char_d_setters_cases.h"

namespace {

// Checks the routines that start the character's actions: which resets they call, in what order,
// and which fields they write afterwards. The fixture helper prepares an actor full of marker
// values and installs reset stubs that deliberately spoil R4, so a setter that relies on R4
// surviving a call is caught. One table covers the normal entries, another the entries inside a
// setter, where the stack must already look half built. The setters shared with another module run
// from a common case list with an address offset.
constexpr uint32_t A = 0x060C5400u;
// Marks motion fields before a setter runs: still this value means kept, 0 means cleared.
constexpr uint32_t KEPT = 0x11111111u;

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// An actor whose motion values are set, so the setters' clears and keeps show; the resets stubbed (the
// speed reset clears the motion values as GAME.BIN's does), the charge answering `short_of_points`.
void actor(guest_fixture &f, uint32_t charge = 0) {
    // Floor and height differ, so a setter that puts the actor on the floor shows up as 0x00500000
    // in the height; facing and crouch start nonzero for the same reason.
    f.fill(A, A + 440, 0);
    for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::CARRY}) f.put32(A + o, KEPT);
    f.put32(A + act::FLOOR, 0x00500000u);
    f.put32(A + act::HEIGHT, 0x00200000u);
    f.put8(A + act::CROUCH, 7);
    f.put8(A + act::FACING, 1);
    f.c.r[4] = A;
    f.stub(game::F_0606C62E, [](sh2_ctx &x) { x.r[4] = 0x5A5A0004u; });  // R4 is the callee's to change
    f.stub(game::F_0606C5F0, [](sh2_ctx &x) { x.r[4] = 0x5A5A0004u; });
    // Clears through R4 as passed in, then spoils it. The speeds a setter wants must therefore be
    // written after this call, or they would be lost. CARRY is not touched here, so a CARRY of 0
    // afterwards was written by the setter itself.
    f.stub(game::F_0606C612, [&f](sh2_ctx &x) {
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AX}) f.put32(x.r[4] + o, 0);
        x.r[4] = 0x5A5A0004u;
    });
    f.stub(game::F_0606C66E);
    // A charge of 0 lets the move go ahead; a nonzero low byte refuses it.
    f.stub_ret(game::F_0606D428, charge);
}

TEST(St151Char3, SetUpGivesTheBlockAndSize) {
    guest_fixture f(&st151_module);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    // Set-up is a plain pair of stores, hence the empty call list.
    f.run(0x0609BCDC);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "0609388C");
    EXPECT_EQ(f.get16(A + act::SCALE), 0x0180u);
    EXPECT_TRUE(f.calls.empty());
}

// The expected call order is built from the row: the charge first for action 222, then the carry
// step, the two common resets, and the facing step last. Speeds are signed 16.16 values, so
// 0xFFFE0000 is -2.0 for the back-step and 0x00040000 is 4.0 for the dash.
TEST(St151Char3, EachSetterResetsThenWritesItsAction) {
    struct row {
        const char *name;
        uint32_t entry;
        bool carry, face;
        uint32_t action, mode, vx, carry_after, height;
    };
    const uint32_t K = KEPT, H = 0x00200000u;
    // clang-format off
    const row rows[] = {
        {"23 dash", 0x0609BCEA, false, false, 23, 19, 0x00040000u, 0, H},
        {"24 back-step keeps the carried speed", 0x0609BD1C, false, false, 24, 19, 0xFFFE0000u, K, H},
        {"184 own reaction: on the floor", 0x0609BD4A, false, false, 184, 2, 0, 0, 0x00500000u},
        {"168", 0x0609BD7E, true, true, 168, 26, 0x00040000u, K, H},
        {"217: no speed", 0x0609BDB6, true, true, 217, 27, 0, K, H},
        {"216: no speed", 0x0609BDE8, true, true, 216, 28, 0, K, H},
        {"219", 0x0609BE48, true, true, 219, 29, 0x00080000u, K, H},
        {"218", 0x0609BE80, true, true, 218, 29, 0x00080000u, K, H},
        {"221", 0x0609BEB8, true, true, 221, 29, 0x00080000u, K, H},
        {"220", 0x0609BEF0, true, true, 220, 29, 0x00080000u, K, H},
        {"222 with the points", 0x0609BF28, false, false, 222, 30, 0, 0, H},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st151_module);
        actor(f);
        f.run(w.entry);
        std::vector<uint32_t> want;
        if (w.entry == 0x0609BF28) want.push_back(game::F_0606D428);
        if (w.carry) want.push_back(game::F_0606C62E);
        want.insert(want.end(), {game::F_0606C5F0, game::F_0606C612});
        if (w.face) want.push_back(game::F_0606C66E);
        EXPECT_EQ(order(f), want);
        // The stubs overwrite R4, so finding the actor there on each call proves the setter
        // reloaded it from a saved register.
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (w.face) {
            // A return address equal to the test's own sentinel means the setter restored its
            // frame and jumped, so the facing routine returns straight to the setter's caller.
            EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the facing as a tail call";
        }
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get8(A + act::FACING), 1u) << "the facing is the tail's";
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(f.get32(A + act::VHEIGHT), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry_after));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
    }
}

// Short of points, action 222 changes nothing (the charge's R0 returned), not even the animation.
TEST(St151Char3, PointChargedMoveShortOfPointsChangesNothing) {
    guest_fixture f(&st151_module);
    // The refusal is 0x0101, with bits set above the low byte, while the check afterwards looks at
    // the low byte alone.
    actor(f, 0x0101);
    f.run(0x0609BF28);
    EXPECT_EQ(order(f), std::vector<uint32_t>{game::F_0606D428});
    // The amount to charge goes in R5.
    EXPECT_EQ(f.calls[0].r[5], 64u);
    EXPECT_EQ(f.c.r[0] & 0xFFu, 1u);
    // An empty list allows no memory changes, so a refused move must leave the actor exactly as it
    // was.
    f.expect_ram_only({});
}

// The inner entries: past the first reset (the frame pushed), with R14 pushed, and the reaction
// setter's last step that runs into action 168.
TEST(St151Char3, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        int pushed;
        std::vector<uint32_t> calls;
        uint32_t action;
    };
    const row rows[] = {
        {"the dash past its first reset", 0x0609BCF2, 2, {game::F_0606C612}, 23},
        {"the back-step past its first reset", 0x0609BD24, 2, {game::F_0606C612}, 24},
        {"216 with R14 pushed",
         0x0609BDEA,
         1,
         {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E},
         216},
        {"R14 popped, then 168",
         0x0609BD7C,
         1,
         {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E},
         168},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st151_module);
        actor(f);
        f.push_arg(0x0600E000u);
        if (w.pushed == 2)
            f.push_arg(0x06004440u);
        else
            f.c.pr = 0x06004440u;
        // Neither the actor nor the stacked value, so the final check on R14 shows it was restored
        // from the stack. The actor reaches these entries in R4.
        f.c.r[14] = 0x0600F000u;
        // The raw run returns the address where control ended up. Rows without a tail call compare
        // that with the return address; tail-call rows compare the last call's PR instead.
        const uint32_t next = f.run_raw(w.entry);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (w.calls.back() == game::F_0606C66E) {
            EXPECT_EQ(gt_hex(f.calls.back().pr), "06004440") << "the tail returns to the caller";
        } else {
            EXPECT_EQ(gt_hex(next), "06004440");
        }
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
    }
}

// The shared setters' cases at this module's addresses (0x1088 below the model's).
const stage_held_at HELD{&st151_module, (uint32_t)-0x1088};

TEST(St151Char3Setters, SharedByTheirRows) {
    stage_char_d_setters_cases::by_their_rows(HELD);
}
TEST(St151Char3Setters, SharedInnerEntries) {
    stage_char_d_setters_cases::inner_entries(HELD);
}

}  // namespace
