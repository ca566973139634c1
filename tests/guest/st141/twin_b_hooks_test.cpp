// Twin fighter B's frame hooks: the checks with their idle event (one draw in 2,048) and the choosers'
// order and stop rule, the motion step's modes and re-run, motion mode 29, and the reaction step's
// break-out and hand-over; motion modes 26 to 28 (other stages' walks) and the end test on R0.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st141/st141.h"
#include "st141_rig.h"

namespace {

// Drives the fighter's per-frame hooks with their callees stubbed, and checks which routines are
// called, in what order, and what is left in the actor at A. `twin_rig` clears the actor and the
// story event and records the calls; a test then sets its inputs and calls `run`. The walk and
// register-restoring tests build a plain fixture instead, because the rig stubs the very walks
// that have to execute there.
constexpr uint32_t A = 0x060C1000u;

struct twin_rig {
    guest_fixture f{&st141_module};
    // The two stubs that return this value capture `this` and read it when called, so it may be
    // set any time before `run`. For the same reason a rig must stay where it was built and not be
    // copied or moved.
    uint32_t stop = 0;  // the choosers' R0
    twin_rig() {
        for (uint32_t a : {st141::F_0609B1D2, st141::F_0609B4BE, st141::F_0609B7D8, st141::F_0609B354,
                           st141::F_0609B392, st141::F_0609B3FC, st141::F_0609B204, game::F_0606943C,
                           game::F_06069540, game::F_0606B144, game::F_0606AA00})
            f.stub(a);
        for (uint32_t a : {st141::F_0609B84A, st141::F_0609B654})
            f.stub(a, [this](sh2_ctx &c) { c.r[0] = stop; });
        f.fill(A, A + 440, 0);
        f.put8(k0::STORY_EVENT, 0);
    }
    void run(uint32_t at) {
        f.c.r[4] = A;
        f.run(at);
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        // Random draws are dropped from the trace so that rows list only the hooks; the number of
        // draws is compared separately.
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336) v.push_back(c.addr);
        return v;
    }
};

// A pending reaction ends the hook before any draw or call. The idle event needs action 22 or 23
// outside a story event and a draw whose low 11 bits are zero: 0x800 hits, 0x7FF misses, and a hit
// skips the choosers. CHECKS bit 1 admits K, so 0x0D omits it, while 0x0A lacks bits 0 and 2 and
// loses G and S. A stop from S or K drops everything after it, but 0x100 does not stop because its
// low byte is 0.
TEST(St141TwinBHooks, Checks) {
    const uint32_t G = st141::F_0609B4BE, S = st141::F_0609B84A, K = st141::F_0609B654, M = st141::F_0609B7D8;
    struct row {
        const char *name;
        uint8_t action, event, reaction, flags;
        int draws;
        uint32_t random, stop;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"a pending reaction", 22, 0, 3, 0x0F, 0, 0, 0, {}},
        {"the idle event", 22, 0, 0, 0x0F, 1, 0x800, 0, {st141::F_0609B1D2}},
        {"no idle hit", 23, 0, 0, 0x0F, 1, 0x7FF, 0, {G, S, K, M}},
        {"in an event", 22, 1, 0, 0x0F, 0, 0, 0, {G, S, K, M}},
        {"standing: no draw", 16, 0, 0, 0x0D, 0, 0, 0, {G, S, M}},
        {"the special command stops", 16, 0, 0, 0x0F, 0, 0, 1, {G, S}},
        {"the attack stops", 16, 0, 0, 0x0A, 0, 0, 1, {K}},
        {"the result's low byte only", 16, 0, 0, 0x0A, 0, 0, 0x100, {K, M}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        twin_rig r;
        r.stop = w.stop;
        r.f.random_script({w.random});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        r.run(st141::F_0609B894);
        EXPECT_EQ(r.order(), w.calls);
        EXPECT_EQ(r.f.draws(), w.draws);
    }
}

// Each mode goes to its own routine first and the checks follow only when RERUN is exactly 1,
// which is then cleared. A value of 2 neither runs the checks nor changes. The trace number joins
// both inputs: 261 is mode 26 with RERUN 1.
TEST(St141TwinBHooks, MotionStep) {
    const std::pair<uint8_t, uint32_t> rows[] = {
        {26, st141::F_0609B354}, {27, st141::F_0609B392}, {28, st141::F_0609B3FC}, {30, game::F_0606943C}};
    for (const auto &[mode, to] : rows) {
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(mode * 10 + rerun);
            twin_rig r;
            // The checks are stubbed here and not in the rig, since the test above has to run them
            // for real.
            r.f.stub(st141::F_0609B894);
            r.f.put8(A + act::MOTION, mode);
            r.f.put8(A + act::RERUN, rerun);
            r.run(st141::F_0609B944);
            std::vector<uint32_t> want{to};
            if (rerun == 1) want.push_back(st141::F_0609B894);
            EXPECT_EQ(r.order(), want);
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
}

// This mode is reached through the motion step's dispatch. Frames 1 and 2 shift X by 0x10000 along
// the facing, and frame 0 holds it. At frame 3 with the animation ended, X stays put and the actor
// is handed to the standing routine.
TEST(St141TwinBHooks, Mode29) {
    struct row {
        uint8_t frame, facing, end;
        int32_t x_after;
        bool stands;
    };
    const row rows[] = {{1, 0, 0, 0x00210000, false},
                        {2, 1, 0, 0x001F0000, false},
                        {3, 0, 1, 0x00200000, true},
                        {0, 0, 0, 0x00200000, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.frame * 10 + w.facing);
        twin_rig r;
        r.f.put8(A + act::MOTION, 29);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put32(A + act::X, 0x00200000);
        r.f.put32(A + act::VX, 0x10000);
        r.run(st141::F_0609B944);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex((uint32_t)w.x_after));
        EXPECT_EQ(calls_to(r.f, game::F_0606AA00).size(), w.stands ? 1u : 0u);
    }
}

// The break-out row needs action 96, a nonzero acceleration and button 4 together, and the shared
// step still follows it. Actions 95 and 99 lie outside the accepted actions. Reaction 184 goes to
// the kind's own routine in place of the shared step.
TEST(St141TwinBHooks, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"the break-out", 96, 0, 0xFFFF0000, 4, {game::F_0606B144, game::F_06069540}},
        {"action 95", 95, 0, 0xFFFF0000, 4, {game::F_06069540}},
        {"action 99", 99, 0, 0xFFFF0000, 4, {game::F_06069540}},
        {"no acceleration", 98, 0, 0, 4, {game::F_06069540}},
        {"button 1", 98, 0, 0xFFFF0000, 1, {game::F_06069540}},
        {"reaction 184: the kind's own", 16, 184, 0, 0, {st141::F_0609B204}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        twin_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st141::F_0609B9AC);
        EXPECT_EQ(r.order(), w.calls);
    }
}

// Motion modes 26 to 28 (other stages' fighters' walks at this stage's addresses) and the end test on
// R0 as entered: X moves along the facing on the named frames; the animation's end hands the actor on.
TEST(St141TwinBHooks, WalksAndTheEndTestOnR0) {
    // Unlike mode 29's ending row, these walks advance and then hand over in the same frame: mode
    // 26 at frame 7 facing back first takes X from 0x01000000 to 0x00FE0000. The end test compares
    // the whole of R0 with 1 and does not read the actor's flag, so R0 = 1 stands with the flag
    // clear, and 0x101 returns with it set.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, end, facing;
        uint32_t r0;
        int32_t x_after;  // X from 0x01000000 with the speed 0x20000
        uint32_t tail;    // 0: returns
    };
    const row rows[] = {
        {"26: frame 4 moves", 0x0609B354, 4, 0, 0, 0, 0x01020000, 0},
        {"26: frame 3 keeps still", 0x0609B354, 3, 0, 0, 0, 0x01000000, 0},
        {"26: frame 7 faced -X, then the end", 0x0609B354, 7, 1, 1, 0, 0x00FE0000, game::F_0606AA00},
        {"27: frame 1 moves, then the end", 0x0609B392, 1, 1, 0, 0, 0x01020000, game::F_0606AA36},
        {"27: frame 2 keeps still", 0x0609B392, 2, 0, 0, 0, 0x01000000, 0},
        {"28: every frame moves", 0x0609B3FC, 0, 1, 1, 0, 0x00FE0000, game::F_0606AA36},
        {"end test: R0 = 1 stands", 0x0609B48E, 0, 0, 0, 1, 0x01000000, game::F_0606AA00},
        {"end test: R0 = 0x101 returns", 0x0609B48E, 0, 1, 0, 0x101, 0x01000000, 0},
        {"end test: R0 = 0 returns", 0x0609B48E, 0, 1, 0, 0, 0x01000000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st141_module};
        f.fill(A, A + 440, 0);
        for (uint32_t a : {game::F_0606AA00, game::F_0606AA36}) f.stub(a);
        f.put32(A + act::X, 0x01000000u);
        f.put32(A + act::VX, 0x00020000u);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::ANIM_END, w.end);
        f.put8(A + act::FACING, w.facing);
        f.c.r[0] = w.r0;
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex((uint32_t)w.x_after));
        // This must be a fatal check, because the lines below index the first call.
        ASSERT_EQ(f.calls.size(), w.tail ? 1u : 0u);
        if (w.tail) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.tail));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            // The callee sees the return address the walk was entered with, so the hand-over is a
            // jump and the callee returns straight to the walk's caller.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.entry.pr));
        }
    }
}

// The two register-restoring tails: 0609D8A0 stores R4 at R14 + R0 and pops PR and R14; 0609D24C drops
// the decision's two locals and pops PR and R8 to R14.
TEST(St141TwinBHooks, RestoringTails) {
    {
        guest_fixture f{&st141_module};
        f.fill(A, A + 440, 0);
        // PR is pushed last and so popped first; swapping the two pushes would return to the R14
        // value.
        f.push_arg(0x0E0E0E0Eu);  // R14
        f.push_arg(0x0609ABCDu);  // PR
        f.c.r[14] = A, f.c.r[0] = 212, f.c.r[4] = 0x12345678u;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609D8A0)), gt_hex(0x0609ABCDu));
        EXPECT_EQ(gt_hex(f.get32(A + 212)), gt_hex(0x12345678u));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x0E0E0E0Eu));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
    {
        guest_fixture f{&st141_module};
        // Each register gets its own number in all four bytes, R14 = 0x0E0E0E0E down to R8 =
        // 0x08080808, so a pop into the wrong register shows at once.
        for (int n = 14; n >= 8; --n) f.push_arg(0x01010101u * (uint32_t)n);
        f.push_arg(0x0609ABCDu);
        // Room for the two locals, left unset because the tail only steps over these 8 bytes.
        // Without it the tail would discard the saved PR and R8.
        f.c.r[15] -= 8;
        EXPECT_EQ(gt_hex(f.run_raw(0x0609D24C)), gt_hex(0x0609ABCDu));
        for (int n = 8; n <= 14; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(0x01010101u * (uint32_t)n)) << n;
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
