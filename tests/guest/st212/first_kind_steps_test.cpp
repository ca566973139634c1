// The first character kind's per-frame steps: ST183.BIN's fighter kind A's held bodies at this stage's
// shift (0x21B8 lower), with the entries inside them: the recognisers from slot 13's call, the check
// dispatcher past the reduced command check, the motion step at its switch and its mode-28 branch.
#include <gtest/gtest.h>

#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "guest/st212/module.h"
#include "guest/st212/st212.h"
#include "stage/fighter_steps_cases.h"

namespace {

using namespace fighter_steps;
constexpr uint32_t D = (uint32_t)-0x21B8;

TEST(St212FirstKindSteps, Shared) {
    recogniser_cases(&st212_module, D, false);
    check_cases(&st212_module, D);
    motion_cases(&st212_module, D);
    reaction_cases(&st212_module, D);
}

// The frame of the routine entered inside: R14, R13 (the recognisers only) and PR as pushed.
void push_frame(steps_rig &r, bool r13) {
    r.f.push_arg(0x0A00000E);
    if (r13) r.f.push_arg(0x0A00000D);
    r.f.push_arg(0x0A000010);
    r.f.c.r[14] = A;
}
void expect_popped(steps_rig &r) {
    EXPECT_EQ(gt_hex(r.f.c.pr), "0A000010");
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A00000E");
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

// From slot 13's call: slots 13, 14, 15, 20 and 21 with their tables and return points.
TEST(St212FirstKindSteps, RecognisersFromSlot13) {
    steps_rig r(&st212_module, D);
    push_frame(r, true);
    r.f.c.r[13] = game::F_0606925C, r.f.c.r[6] = 13;
    r.f.run_raw(0x0609B604);
    const uint32_t slots[] = {13, 14, 15, 20, 21};
    const uint32_t tables[] = {0x06092D22u, 0x06092E96u, 0x06092EAEu, 0x06092D3Au, 0x06092D2Eu};
    ASSERT_EQ(r.f.calls.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(r.f.calls[i].addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(r.f.calls[i].r[6], slots[i]);
        EXPECT_EQ(gt_hex(r.f.calls[i].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(gt_hex(r.f.calls[i].pr), gt_hex(0x0609B60Au + 8u * i));
    }
    EXPECT_EQ(gt_hex(r.f.c.r[13]), "0A00000D");
    expect_popped(r);
}

// Past the reduced command check: its result's low byte decides; then the attack and air checks.
TEST(St212FirstKindSteps, DispatchPastTheReducedCheck) {
    struct row {
        const char *name;
        uint32_t r0;
        uint8_t flags;
        std::vector<uint32_t> calls;
        uint32_t r0_after;
    };
    const row rows[] = {
        {"served: the end", 0x01, 0x1F, {}, 1},
        {"0x100 counts as nothing", 0x100, 0x0A, {st183::F_0609D9A6, st183::F_0609DB4E}, 0xFFFFFF00u},
        {"0x80 served, sign-extended", 0x80, 0x0A, {}, 0xFFFFFF80u},
        {"nothing, no further flag", 0, 0x10, {}, 0x10},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        steps_rig r(&st212_module, D);
        push_frame(r, false);
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.c.r[0] = w.r0;
        r.f.run_raw(0x0609BD7C);
        EXPECT_EQ(r.called(), w.calls);
        if (w.calls.empty()) {
            EXPECT_EQ(gt_hex(r.f.c.r[0]), gt_hex(w.r0_after));
        }
        expect_popped(r);
    }
}

// The motion step at its switch (the low byte of R0, not the record's mode) and at the mode-28 branch.
TEST(St212FirstKindSteps, MotionStepInside) {
    struct row {
        const char *name;
        uint32_t entry, r0;
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"switch by R0: 0x121 is mode 33", 0x0609BDB4, 0x121, 26, 0, {st183::F_0609CDEC}},
        {"switch by R0: 0xFFFFFF1A is mode 26", 0x0609BDB4, 0xFFFFFF1Au, 0, 0, {st183::F_0609C490}},
        {"switch by R0: 29 is the common step", 0x0609BDB4, 29, 26, 1, {game::F_0606943C, st183::F_0609DB4E}},
        {"the mode-28 branch whatever the mode", 0x0609BDEA, 0, 30, 0, {st183::F_0609C890}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        steps_rig r(&st212_module, D);
        push_frame(r, false);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.f.put8(A + act::CHECKS, 0x08);
        r.f.c.r[0] = w.r0;
        r.f.run_raw(w.entry);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
        expect_popped(r);
    }
}

}  // namespace

namespace {

// The first kind in the actor routine's sub-step loop (entered before its per-frame case, 060988FC,
// kind 83's step case 0x3D0, one sub-step under the event byte): the frame's check bit 0 reaches the
// movement check through the held dispatcher, which walks the actor; the held motion step runs GAME.BIN's
// common step for mode 2; the loop clears the check flags.
TEST(St212FirstKindSteps, InTheActorLoop) {
    constexpr uint32_t STEP_TABLE = 0x06098DA8u;
    guest_fixture f{&st212_module};
    f.fill(A, A + 440, 0);
    for (uint32_t a :
         {game::F_0606D66E, game::F_0606CF74, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC,
          k0::F_0600F0A8, game::F_0606943C, game::F_0606AB1C, st212::F_0609B5CC})
        f.stub(a, [](sh2_ctx &) {});
    for (int k = 8; k >= 0; --k) f.push_arg(0xA5A50000u + k);
    f.put8(A + act::KIND, 83);
    f.put8(A + act::ACTION, 16);
    f.put8(A + act::MOTION, 2);
    f.put16(A + act::HELD, 0x0080);
    f.put8(A + act::FRAME_CHECK, 0x01);
    f.put8(k0::STORY_EVENT, 1);
    f.put16(STEP_TABLE + 2 * 83, 0x3D0);
    f.c.r[14] = A, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 1;
    f.c.r[8] = k0::STORY_EVENT, f.c.r[9] = 32, f.c.r[10] = 0;
    f.c.r[3] = st212::F_0609B5CC;
    f.run_raw(0x060988FC);
    std::vector<uint32_t> got;
    for (const call_rec &c : f.calls)
        if (c.addr == game::F_0606AB1C || c.addr == game::F_0606943C) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
    EXPECT_EQ(got, (std::vector<uint32_t>{game::F_0606AB1C, game::F_0606943C}));
    EXPECT_EQ(f.get8(A + act::CHECKS), 0u);
    EXPECT_TRUE(f.misses.empty()) << "nothing reaches the interpreter";
}

}  // namespace
