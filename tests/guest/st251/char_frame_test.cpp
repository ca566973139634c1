// The character's frame steps: the reaction step's tail jump, the control checks' order and stops, and
// the motion step over its modes with the re-check.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the character's frame steps on a zeroed 440-byte record at this address, with their callees
// stubbed, and judges them by the order and registers of the recorded calls. The motion step and
// the control checks are tested apart: the motion test stubs 0609BC10, the entry that the control
// test runs for real. Each case builds a new fixture, so no memory or call list carries over from
// the row before.
constexpr uint32_t A = 0x060C1000u;

// Keeps the call order, so a comparison with a row's list fails on a swapped call as well as on an
// extra or missing one.
std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

TEST(St251CharFrame, ControlChecks) {
    const uint32_t G = st251::F_0609B886, B = st251::F_0609BB66, GA = st251::F_0609B9DA;
    // Bit 0 of the flags enables G, bit 1 GA and bit 2 B, yet the calls come in the order G, B,
    // GA: 0x06 gives B, then GA. stop_at names the callee whose stub returns stop_r0, and 0
    // matches none of them. From B, 0xFF ends the chain and 0x100 does not, so the low byte of R0
    // decides.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t flags, reaction;
        uint32_t stop_at, stop_r0;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"all: ground, B, A", 0x0609BC10, 0x1F, 0, 0, 0, {G, B, GA}},
        {"a reaction pending: none", 0x0609BC10, 0x1F, 3, 0, 0, {}},
        {"the ground result not tested", 0x0609BC10, 0x03, 0, G, 1, {G, GA}},
        {"group B stops group A", 0x0609BC10, 0x07, 0, B, 0xFF, {G, B}},
        {"R0 = 0x100 does not stop", 0x0609BC10, 0x06, 0, B, 0x100, {B, GA}},
        {"bits 3 and 4 alone: none", 0x0609BC10, 0x18, 0, 0, 0, {}},
        {"past the ground controls", 0x0609BC2C, 0x07, 0, 0, 0, {B, GA}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        // Each stub copies its own address, because the loop variable is gone when the stub runs;
        // the row outlives the fixture, so a reference is enough for it.
        for (uint32_t a : {G, B, GA})
            f.stub(a, [a, &w](sh2_ctx &c) { c.r[0] = a == w.stop_at ? w.stop_r0 : 0; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, w.flags);
        f.put8(A + act::REACTION, w.reaction);
        if (w.entry == 0x0609BC10) {
            f.c.r[4] = A;
            f.run(w.entry);
        } else {
            // The inner entry finds a frame already pushed, the caller's R14 first and the return
            // address on top, with the actor in R14 instead of R4. A correct end pops both words:
            // it lands on 060A5000, R14 is 0x1414 and R15 is back at this value.
            const uint32_t sp = f.c.r[15];
            f.push_arg(0x1414);
            f.push_arg(0x060A5000);
            f.c.r[14] = A;
            f.c.r[0] = act::CHECKS;
            EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "060A5000");
            EXPECT_EQ(f.c.r[14], 0x1414u);
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        }
        EXPECT_EQ(addrs(f), w.calls);
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
    }
}

TEST(St251CharFrame, MotionStep) {
    // Modes 16 and 26 to 33 have routines of this module, and the other values listed go to the
    // shared one. 25 and 34 test both edges of the range, 0xF0 a mode byte with its top bit set.
    struct row {
        uint8_t mode, rerun;
        uint32_t routine;
    };
    const row rows[] = {
        {0, 0, game::F_0606943C},    {16, 0, st251::F_0609A7E4}, {25, 2, game::F_0606943C},
        {26, 0, st251::F_0609A48C},  {27, 0, st251::F_0609A622}, {28, 1, st251::F_0609AA72},
        {29, 0, st251::F_0609AD06},  {30, 0, st251::F_0609AFDC}, {31, 0, st251::F_0609B2FC},
        {32, 1, st251::F_0609B482},  {33, 0, st251::F_0609B6CC}, {34, 0, game::F_0606943C},
        {0xF0, 0, game::F_0606943C},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.mode);
        guest_fixture f{&st251_module};
        for (uint32_t a : {game::F_0606943C, st251::F_0609A7E4, st251::F_0609A48C, st251::F_0609A622,
                           st251::F_0609AA72, st251::F_0609AD06, st251::F_0609AFDC, st251::F_0609B2FC,
                           st251::F_0609B482, st251::F_0609B6CC, st251::F_0609BC10})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        f.c.r[4] = A;
        f.run(st251::F_0609BC68);
        std::vector<uint32_t> want = {w.routine};
        // The re-check follows the motion routine for the value 1, which is then cleared to 0; a 2
        // causes no re-check and stays 2.
        if (w.rerun == 1) want.push_back(st251::F_0609BC10);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &r : f.calls) EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
}

TEST(St251CharFrame, ReactionStep) {
    guest_fixture f{&st251_module};
    f.stub(game::F_06069540);
    f.fill(A, A + 440, 0);
    // A byte load on the SH-2 sign-extends, so 0x90 would arrive as FFFFFF90 without a separate
    // zero-extension. A value below 0x80 could not show the difference.
    f.put8(A + act::REACTION, 0x90);
    f.c.r[4] = A;
    f.run(st251::F_0609BD22);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_06069540));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(f.calls[0].r[0]), "00000090") << "zero-extended";
    // The callee sees the return address of the step's own caller; a call instruction would have
    // put another one in PR.
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.c.pr));
}

}  // namespace
