// The fighter kind's hooks: the reaction step's escape and hand-over, the command recognisers' calls,
// the check chain's order and early ends by the check flags, the motion step by the mode with the
// chain's re-run, and the entries inside the three routines.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/st291/st291.h"
#include "runtime.h"

namespace {

// Drives the fighter kind's four hook routines on a zeroed actor at A, with the routines they call
// replaced by stubs, and compares the sequence of call targets and return addresses with tables. A
// return address of SH2_SENTINEL_PR marks a tail jump, because the callee then returns to the test
// itself. The rigs build on one another: hook_rig supplies the actor, the common stubs and the two
// ways to start, while chain_rig and motion_rig add stubs for their own routine's callees. Each
// routine is run from its start and then from addresses inside it, with the registers and stack
// set as they would be there.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t ESCAPE = game::F_0606B144, COMMON = game::F_06069540, FLOORED = st291::F_0609A184;
constexpr uint32_t BASIC = st291::F_0609B17C, CMD1 = st291::F_0609B586, CMD2 = st291::F_0609B722,
                   BUTTON = st291::F_0609B32A, SPEED = st291::F_0609B4CC, CHAIN = st291::F_0609B846;
// Stands in for the caller's R14 in a hand-built frame, so that the test can tell whether it was
// popped back.
constexpr uint32_t CANARY14 = 0x0C0C000Eu;

using calls = std::vector<std::pair<uint32_t, uint32_t>>;

struct hook_rig {
    guest_fixture f{&st291_module};
    hook_rig() {
        f.fill(A, A + 440, 0);
        for (uint32_t a : {ESCAPE, COMMON, FLOORED, game::F_0606CE6E, game::F_0606925C, game::F_0606943C})
            f.stub(a, [](sh2_ctx &c) {
                // R0 to R7 belong to the callee under the SH-2 calling convention. Wrecking them
                // forces the routine to set R4 again before its next call instead of relying on
                // the old value.
                for (int n = 0; n < 8; ++n) c.r[n] = 0xDEAD0000u + n;
            });
    }
    // Pairs each target with the PR it was called with, which pins down the call site as well as
    // the order.
    calls called() const {
        calls v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
    void run(uint32_t e) {
        f.c.r[4] = A;
        f.run(e);
    }
    // Entered inside a routine whose frame is R14 then PR (and R13 for `three`).
    void run_inside(uint32_t e, const std::function<void(sh2_ctx &)> &regs) {
        sh2_ctx &c = f.c;
        // Two words are already pushed: PR at R15 and the caller's R14 four bytes above it, the
        // order in which the epilogue pops them. A routine with a larger frame has to lower R15
        // further in regs.
        c.r[15] = GT_STACK_TOP - 8;
        f.put32(c.r[15], SH2_SENTINEL_PR);
        f.put32(c.r[15] + 4, CANARY14);
        c.r[14] = A;
        regs(c);
        f.run_raw(e);
        EXPECT_EQ(gt_hex(c.next), gt_hex(SH2_SENTINEL_PR));
        // Both words have to be popped exactly once: R15 ends at the top and R14 holds the canary
        // again.
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(c.r[14]), gt_hex(CANARY14));
        EXPECT_TRUE(f.misses.empty());
    }
};

TEST(St291FighterHooks, ReactionStep) {
    struct row {
        const char *name;
        uint32_t action, ax, pressed, reaction;
        calls expect;
    };
    // The rows vary the escape's conditions around action 97 with a negative X acceleration and
    // pad bit 2 set. 0x00FB has every low bit but that one, and 95 and 99 lie just outside the
    // actions. Reaction 56 (0x38) differs from 184 (0xB8) only in bit 7, so it fails a comparison
    // that drops the top bit.
    const row rows[] = {
        {"97, falling back, pad 4",
         97,
         0xFFFFFFFFu,
         0x0004,
         0,
         {{ESCAPE, 0x0609B9A0}, {COMMON, SH2_SENTINEL_PR}}},
        {"98, reaction 184 after the escape",
         98,
         0x80000000u,
         0x0014,
         0xB8,
         {{ESCAPE, 0x0609B9A0}, {FLOORED, SH2_SENTINEL_PR}}},
        {"96 without the pad bit", 96, 0xFFFFFFFFu, 0x00FB, 0, {{COMMON, SH2_SENTINEL_PR}}},
        {"99", 99, 0xFFFFFFFFu, 0x0004, 0, {{COMMON, SH2_SENTINEL_PR}}},
        {"95", 95, 0xFFFFFFFFu, 0x0004, 0, {{COMMON, SH2_SENTINEL_PR}}},
        {"97, X acceleration 0", 97, 0, 0x0004, 0, {{COMMON, SH2_SENTINEL_PR}}},
        {"reaction 184", 16, 0, 0, 0xB8, {{FLOORED, SH2_SENTINEL_PR}}},
        {"reaction 56", 16, 0, 0, 0x38, {{COMMON, SH2_SENTINEL_PR}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        hook_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st291::F_0609B970);
        EXPECT_EQ(r.called(), w.expect);
        for (const call_rec &c : r.f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            // The escape is an ordinary call made with the frame still pushed, so its R15 is left
            // out of this check.
            if (c.addr != ESCAPE) {
                EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP)) << "the tail jump with the frame popped";
            }
        }
        r.f.expect_ram_only({});
    }
    // Inside: the escape by T alone; the hand-over by R0's low byte.
    for (auto [t, n] : std::vector<std::pair<uint32_t, size_t>>{{0, 2}, {1, 1}}) {
        // The conditions have been evaluated by this point: T clear makes the escape call and then
        // the hand-over, T set only the hand-over.
        SCOPED_TRACE(t);
        hook_rig r;
        r.run_inside(0x0609B998u, [&](sh2_ctx &c) { c.t = t; });
        EXPECT_EQ(r.f.calls.size(), n);
    }
    hook_rig h;
    // A signed byte load turns reaction 184 into FFFFFFB8. The actor's own reaction is still 0, so
    // FLOORED can only be reached through R0.
    h.run_inside(0x0609B9A4u, [](sh2_ctx &c) { c.r[0] = 0xFFFFFFB8u; });
    EXPECT_EQ(h.called(), (calls{{FLOORED, SH2_SENTINEL_PR}}));
}

TEST(St291FighterHooks, CommandRecognisers) {
    const uint32_t tables[6] = {0x06092C50u, 0x06092CECu, 0x06092CFEu, 0x06092D9Au, 0x06092E96u, 0x06092EAEu};
    const uint32_t slots[6] = {8, 10, 11, 12, 14, 15};
    // The second entry is two bytes on, one SH-2 instruction, past the push of R14. The test
    // therefore makes that push itself before starting there.
    for (uint32_t e : {0x0609B136u, 0x0609B138u}) {
        SCOPED_TRACE(gt_hex(e));
        hook_rig r;
        if (e == 0x0609B138u) {
            r.f.push_arg(r.f.c.r[14]);
            r.f.c.r[4] = A;
            r.f.run_raw(e);
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP)) << "the caller's push popped";
            EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(SH2_SENTINEL_PR));
        } else {
            r.run(e);
        }
        ASSERT_EQ(r.f.calls.size(), 7u);
        EXPECT_EQ(r.f.calls[0].addr, game::F_0606CE6E);
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(0x0609B142u));
        for (uint32_t k = 0; k < 6; ++k) {
            const call_rec &c = r.f.calls[k + 1];
            EXPECT_EQ(c.addr, game::F_0606925C) << k;
            // The six calls are 8 bytes apart, four instructions each: the first returns to
            // 0609B14C and the last to 0609B174. Even the last has a return point inside the
            // routine, so it is no tail jump.
            EXPECT_EQ(gt_hex(c.pr), gt_hex(0x0609B14Cu + 8 * k)) << k;
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << k;
            EXPECT_EQ(gt_hex(c.r[5]), gt_hex(tables[k])) << k;
            EXPECT_EQ(c.r[6], slots[k]) << k;
            // R13 keeps the recogniser's address and R14 the actor across the calls; R4 to R6 are
            // lost in the stubs and must be loaded afresh each time.
            EXPECT_EQ(gt_hex(c.r[13]), gt_hex(game::F_0606925C)) << k;
            EXPECT_EQ(gt_hex(c.r[14]), gt_hex(A)) << k;
        }
    }
}

// Lets a test choose what each of the five checks returns and change the check flags in the middle
// of the chain. The stubs read these fields when they are called, so a test can fill them in after
// construction.
struct chain_rig : hook_rig {
    uint32_t results[5] = {};  // R0 of the basic moves, the two command moves, the two attacks
    // A value of -1 leaves the actor's flags alone; 0 to 127 replaces them as the basic moves
    // return.
    int8_t flags_after_basic = -1;
    chain_rig() {
        const uint32_t to[5] = {BASIC, CMD1, CMD2, BUTTON, SPEED};
        for (int i = 0; i < 5; ++i)
            f.stub(to[i], [this, i](sh2_ctx &c) {
                for (int n = 1; n < 8; ++n) c.r[n] = 0xDEAD0000u + n;
                c.r[0] = results[i];
                if (i == 0 && flags_after_basic >= 0) f.put8(A + act::CHECKS, (uint8_t)flags_after_basic);
            });
    }
};

TEST(St291FighterHooks, CheckChain) {
    struct row {
        const char *name;
        uint32_t reaction, flags;
        std::vector<uint32_t> results;
        int8_t flags_after_basic;
        calls expect;
    };
    // Return points for a full run. The flags gate the calls as follows: bit 0 the basic moves,
    // bit 2 and bit 4 the two command moves, bit 1 and bit 3 the two attacks.
    const calls ALL = {{BASIC, 0x0609B860},
                       {CMD1, 0x0609B86C},
                       {CMD2, 0x0609B87E},
                       {BUTTON, 0x0609B890},
                       {SPEED, 0x0609B8A2}};
    // Only the low byte of R0 says whether a move started: 0x100 and 0xFF00 let the chain go on,
    // 0x80 ends it. The result of the basic moves is ignored, as the second row's 1 shows. With
    // flags 0x1F changed to 0x08 by the basic moves, just the last attack still runs, so the later
    // tests must read the flags again.
    const row rows[] = {
        {"a reaction pending", 1, 0x1F, {0, 0, 0, 0, 0}, -1, {}},
        {"every flag, nothing started", 0, 0x1F, {1, 0x100, 0x200, 0xFF00, 0}, -1, ALL},
        {"basic, then a command move",
         0,
         0x05,
         {0, 1, 0, 0, 0},
         -1,
         {{BASIC, 0x0609B860}, {CMD1, 0x0609B86C}}},
        {"every flag, the first command move started",
         0,
         0x1F,
         {0, 1, 0, 0, 0},
         -1,
         {{BASIC, 0x0609B860}, {CMD1, 0x0609B86C}}},
        {"the second command move", 0, 0x1A, {0, 0, 0x80, 0, 0}, -1, {{CMD2, 0x0609B87E}}},
        {"attacks: the first started", 0, 0x0A, {0, 0, 0, 2, 0}, -1, {{BUTTON, 0x0609B890}}},
        {"attacks: the first not started",
         0,
         0x0A,
         {0, 0, 0, 0x300, 0},
         -1,
         {{BUTTON, 0x0609B890}, {SPEED, 0x0609B8A2}}},
        {"the flags read after the basic moves",
         0,
         0x1F,
         {0, 0, 0, 0, 0},
         0x08,
         {{BASIC, 0x0609B860}, {SPEED, 0x0609B8A2}}},
        {"no flags", 0, 0, {1, 1, 1, 1, 1}, -1, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        chain_rig r;
        for (int i = 0; i < 5; ++i) r.results[i] = w.results[i];
        r.flags_after_basic = w.flags_after_basic;
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        r.run(CHAIN);
        EXPECT_EQ(r.called(), w.expect);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
    // Inside: each test from its own point, the registers as given.
    struct inner {
        const char *name;
        uint32_t entry, flags, r0, t;
        calls expect;
    };
    // The flags in memory and in R0 are set apart on purpose. At 0609B858 memory holds 0 and R0
    // holds 1, so the basic moves run from R0 and the later tests, reading memory, call nothing
    // more. At 0609B866 a set T skips the first command move although its flag, bit 2 of 0x14, is
    // on.
    const inner inners[] = {
        {"0609B854: the flags read", 0x0609B854, 0x01, 0, 0, {{BASIC, 0x0609B860}}},
        {"0609B858: R0 the flags", 0x0609B858, 0x00, 0x01, 0, {{BASIC, 0x0609B860}}},
        {"0609B866: T clear", 0x0609B866, 0x00, 0, 0, {{CMD1, 0x0609B86C}}},
        {"0609B866: T set", 0x0609B866, 0x14, 0, 1, {{CMD2, 0x0609B87E}}},
        {"0609B884", 0x0609B884, 0x03, 0, 0, {{BUTTON, 0x0609B890}}},
        {"0609B898: R0 the offset", 0x0609B898, 0x08, act::CHECKS, 0, {{SPEED, 0x0609B8A2}}},
    };
    for (const inner &w : inners) {
        SCOPED_TRACE(w.name);
        chain_rig r;
        r.f.put8(A + act::CHECKS, w.flags);
        r.run_inside(w.entry, [&](sh2_ctx &c) {
            c.r[0] = w.r0;
            c.t = w.t;
        });
        EXPECT_EQ(r.called(), w.expect);
    }
}

// Stubs the nine mode routines and the check chain, so a re-run appears as a single call and none
// of the chain's own checks run.
struct motion_rig : hook_rig {
    motion_rig() {
        for (uint32_t a :
             {st291::F_0609A480, st291::F_0609A77A, st291::F_0609A7DA, st291::F_0609AAE0, st291::F_0609ADE8,
              st291::F_0609AE9A, st291::F_0609AF7E, st291::F_0609AFE4, st291::F_0609B078, CHAIN})
            f.stub(a, [](sh2_ctx &c) {
                for (int n = 0; n < 8; ++n) c.r[n] = 0xDEAD0000u + n;
            });
    }
};

TEST(St291FighterHooks, MotionStep) {
    struct row {
        uint32_t mode, to, ret;
    };
    // Modes 26 to 34 each have their own routine and return point. The neighbours 25 and 35 and
    // the extremes 0 and 255 go to the common motion step.
    const row rows[] = {
        {26, st291::F_0609A480, 0x0609B8F6}, {27, st291::F_0609A77A, 0x0609B900},
        {28, st291::F_0609A7DA, 0x0609B90A}, {29, st291::F_0609AAE0, 0x0609B912},
        {30, st291::F_0609ADE8, 0x0609B91A}, {31, st291::F_0609AE9A, 0x0609B922},
        {32, st291::F_0609AF7E, 0x0609B92A}, {33, st291::F_0609AFE4, 0x0609B932},
        {34, st291::F_0609B078, 0x0609B93A}, {25, game::F_0606943C, 0x0609B944},
        {35, game::F_0606943C, 0x0609B944},  {0, game::F_0606943C, 0x0609B944},
        {255, game::F_0606943C, 0x0609B944},
    };
    for (const row &w : rows) {
        // Only the value 1 asks for the re-run. With 2 the chain is not called and the byte stays
        // 2.
        for (uint32_t rerun : {0u, 1u, 2u}) {
            SCOPED_TRACE(testing::Message() << "mode " << w.mode << " re-run " << rerun);
            motion_rig r;
            r.f.put8(A + act::MOTION, w.mode);
            r.f.put8(A + act::RERUN, rerun);
            r.run(st291::F_0609B8BC);
            calls expect{{w.to, w.ret}};
            if (rerun == 1) expect.push_back({CHAIN, 0x0609B950});
            EXPECT_EQ(r.called(), expect);
            for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
    // A reaction pending: the re-run calls nothing, the flag is cleared all the same.
    hook_rig p;
    // Uses the plain rig, so the real chain runs here. Reaction 7 has to end it at once, as flags
    // 0x1F would otherwise start its checks.
    p.f.put8(A + act::MOTION, 40);
    p.f.put8(A + act::RERUN, 1);
    p.f.put8(A + act::REACTION, 7);
    p.f.put8(A + act::CHECKS, 0x1F);
    p.run(st291::F_0609B8BC);
    EXPECT_EQ(p.called(), (calls{{game::F_0606943C, 0x0609B944}}));
    EXPECT_EQ(p.f.get8(A + act::RERUN), 0u);

    struct inner {
        const char *name;
        uint32_t entry, r0, t, rerun;
        calls expect;
    };
    // These entries lie past some of the mode comparisons. At 0609B8CA a set T selects mode 26
    // although R0 says 40; at 0609B8E8 only 34 is still tested, so 28 falls through to the common
    // step. At 0609B94C the test for 1 is already behind, so even 3 runs the chain.
    const inner inners[] = {
        {"0609B8CA: T picks mode 26", 0x0609B8CA, 40, 1, 0, {{st291::F_0609A480, 0x0609B8F6}}},
        {"0609B8CA: R0 the mode", 0x0609B8CA, 30, 0, 0, {{st291::F_0609ADE8, 0x0609B91A}}},
        {"0609B8E8: mode 34", 0x0609B8E8, 34, 0, 0, {{st291::F_0609B078, 0x0609B93A}}},
        {"0609B8E8: another", 0x0609B8E8, 28, 0, 0, {{game::F_0606943C, 0x0609B944}}},
        {"0609B8FE: the tail, R4 from R14", 0x0609B8FE, 0, 0, 1, {{CHAIN, 0x0609B950}}},
        {"0609B91A: the tail", 0x0609B91A, 0, 0, 0, {}},
        {"0609B92A: the tail", 0x0609B92A, 0, 0, 1, {{CHAIN, 0x0609B950}}},
        {"0609B94C: the re-run", 0x0609B94C, 0, 0, 3, {{CHAIN, 0x0609B950}}},
    };
    for (const inner &w : inners) {
        SCOPED_TRACE(w.name);
        motion_rig r;
        r.f.put8(A + act::RERUN, w.rerun);
        r.run_inside(w.entry, [&](sh2_ctx &c) {
            c.r[0] = w.r0;
            c.t = w.t;
            // A junk R4, so the actor passed on can only have come from R14.
            c.r[4] = 0x1234;
        });
        EXPECT_EQ(r.called(), w.expect);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // The request is cleared just where the chain ran; without it the byte keeps its starting
        // value.
        EXPECT_EQ(r.f.get8(A + act::RERUN),
                  w.expect.size() == 1 && w.expect[0].first == CHAIN ? 0u : w.rerun);
    }
}

}  // namespace
