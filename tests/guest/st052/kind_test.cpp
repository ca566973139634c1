// The stage's own kind: the check step, the motion step with its own motion modes, and the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Runs the stage module's check, motion and reaction entry points on one actor record and compares
// the calls they make and the fields they change. A test fills the actor's bytes, stubs the
// routines that may be reached, then runs an entry with the record's address in r4. Calls are
// compared as pairs of target and return address, so a right call from the wrong place, or in the
// wrong order, fails. Fields and stubs have to be in place before the run, because the entry reads
// them at once.
constexpr uint32_t A = 0x060C1000u;
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

struct kind_rig {
    guest_fixture f{&st052_module};
    kind_rig() {
        // Zeroing 440 bytes makes any field a row does not set read as 0; action 16 is the
        // starting value for tests that set no action.
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
        f.put8(k0::STORY_EVENT, 0);
    }
    // The return address tells a call from a tail jump: a routine reached by a jump still carries
    // the sentinel the run started with.
    calls order() const {
        calls v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        return f.run(entry);
    }
};

// Mask bits 0 to 3 select the move, button, command and air checks, but they run as 0, 2, 1, 3.
// Mask 0x06 therefore calls the command check before the button check. A non-zero low byte in R0
// ends the step: 0x101 stops after the command check, while 0x100 goes on.
TEST(St052Kind, CheckStepRunsTheFlaggedChecks) {
    struct row {
        const char *name;
        uint8_t reaction, action, scene, checks;
        uint32_t draw;                  // the random value (0xFFFFFFFF: none drawn)
        uint32_t move_res, button_res;  // R0 of the command-move and button checks
        calls want;
    };
    const uint32_t MOVE = st052::F_0609BB42, CMD = st052::F_0609BECE, BTN = st052::F_0609BCD8,
                   AIR = st052::F_0609BE5C;
    // clang-format off
    const row rows[] = {
        {"a pending reaction: nothing", 5, 22, 0, 0x0F, 0xFFFFFFFF, 0, 0, {}},
        {"all four in order 0, 2, 1, 3", 0, 16, 0, 0x0F, 0xFFFFFFFF, 0, 0,
         {{MOVE, 0x0609BF88}, {CMD, 0x0609BF94}, {BTN, 0x0609BFAC}, {AIR, 0x0609BFBE}}},
        {"the command move reports a change", 0, 16, 0, 0x0F, 0xFFFFFFFF, 0x100 | 1, 0, {{MOVE, 0x0609BF88}, {CMD, 0x0609BF94}}},
        {"only the low byte counts", 0, 16, 0, 0x06, 0xFFFFFFFF, 0x100, 0, {{CMD, 0x0609BF94}, {BTN, 0x0609BFAC}}},
        {"the button check reports a change", 0, 16, 0, 0x0A, 0xFFFFFFFF, 0, 1, {{BTN, 0x0609BFAC}}},
        {"bits 4 to 7 select nothing", 0, 16, 0, 0xF0, 0xFFFFFFFF, 0, 0, {}},
        {"walking: a draw, not the one", 0, 22, 0, 0x01, 0x801, 0, 0, {{k0::F_06012336, 0x0609BF46}, {MOVE, 0x0609BF88}}},
        {"walking: the draw of action 32", 0, 23, 0, 0x01, 0x1800, 0, 0, {{k0::F_06012336, 0x0609BF46}, {st052::F_0609B856, SH2_SENTINEL_PR}}},
        {"walking in a scene: no draw", 0, 22, 1, 0x01, 0xFFFFFFFF, 0, 0, {{MOVE, 0x0609BF88}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(k0::STORY_EVENT, w.scene);
        // Rows marked 0xFFFFFFFF script no value, because their want list holds no draw.
        if (w.draw != 0xFFFFFFFF) r.f.random_script({w.draw});
        r.f.stub(MOVE);
        r.f.stub(AIR);
        r.f.stub_ret(CMD, w.move_res);
        r.f.stub_ret(BTN, w.button_res);
        r.f.stub(st052::F_0609B856);
        r.run(st052::F_0609BF18);
        calls got = r.order();
        EXPECT_EQ(got, w.want);
        // The draw is left out here because only the check and action routines are expected to get
        // the actor in r4.
        for (const call_rec &c : r.f.calls)
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
            }
    }
}

// Modes 26 to 29 go to the stage's own routines; the neighbours 25 and 30, and mode 0, fall
// through to the shared one. That pins both ends of the range.
TEST(St052Kind, MotionStepByModeThenTheReRun) {
    struct row {
        uint8_t mode;
        uint32_t callee, ret;
    };
    const row rows[] = {{26, st052::F_0609B9D8, 0x0609BFEC}, {27, st052::F_0609BA16, 0x0609BFF4},
                        {28, st052::F_0609BA80, 0x0609BFFC}, {29, st052::F_0609BAE2, 0x0609C004},
                        {25, game::F_0606943C, 0x0609C00E},  {30, game::F_0606943C, 0x0609C00E},
                        {0, game::F_0606943C, 0x0609C00E}};
    for (const row &w : rows) {
        // The value 2 shows that the flag is compared with exactly 1: it triggers no second call
        // and stays 2, whereas 1 runs the check step after the motion and is cleared.
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(std::to_string(w.mode) + " rerun " + std::to_string(rerun));
            kind_rig r;
            r.f.put8(A + act::MOTION, w.mode);
            r.f.put8(A + act::RERUN, rerun);
            r.f.stub(w.callee);
            r.f.stub(st052::F_0609BF18);
            r.run(st052::F_0609BFC8);
            calls want = {{w.callee, w.ret}};
            if (rerun == 1) want.push_back({st052::F_0609BF18, 0x0609C01A});
            EXPECT_EQ(r.order(), want);
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
}

// X starts at 0x01000000 and moves by VX only inside a mode's frame window: frames 4 to 7 for mode
// 26, frames 1 and 2 for mode 29. Facing 1 subtracts, giving 0x00FE0000. The end flag adds one
// call without cancelling that frame's movement, as the frame 5 row shows.
TEST(St052Kind, OwnMotionModesMoveOnTheirFrames) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t frame, facing, end;
        int32_t dx;
        bool stands;
    };
    const row rows[] = {
        {"26, frame 3: still", st052::F_0609B9DC, 3, 0, 0, 0, false},
        {"26, frame 4", st052::F_0609B9DC, 4, 0, 0, 0x20000, false},
        {"26, frame 7, facing -X", st052::F_0609B9DC, 7, 1, 0, -0x20000, false},
        {"26, frame 8: still", st052::F_0609B9DC, 8, 0, 0, 0, false},
        {"26, the end stands", st052::F_0609B9DC, 5, 0, 1, 0x20000, true},
        {"29, frame 0", st052::F_0609BAE2, 0, 0, 0, 0, false},
        {"29, frame 1", st052::F_0609BAE2, 1, 0, 0, 0x20000, false},
        {"29, frame 2, facing -X", st052::F_0609BAE2, 2, 1, 0, -0x20000, false},
        {"29, frame 3", st052::F_0609BAE2, 3, 0, 0, 0, false},
        {"29, the end stands", st052::F_0609BAE2, 9, 0, 1, 0, true},
        {"27, frame 1 (the shared mode)", st052::F_0609BA16, 1, 0, 0, 0x20000, false},
        {"27, frame 2", st052::F_0609BA16, 2, 0, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, w.end);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::VX, 0x20000);
        r.f.stub(game::F_0606AA00);
        // This entry expects the offset of the frame byte in r0 and the lower bound in r3, which
        // 0609B9D8 otherwise supplies. With bound 3, frame 3 stays still and frame 4 moves.
        if (w.entry == st052::F_0609B9DC) r.f.c.r[0] = act::FRAME, r.f.c.r[3] = 3;
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(0x01000000u + (uint32_t)w.dx));
        EXPECT_EQ(r.f.calls.size(), w.stands ? 1u : 0u);
        EXPECT_EQ(r.f.get32(A + act::VX), 0x20000u) << "no acceleration";
    }
    // 0609B9D8 hands 0609B9DC frame byte +87 and bound 3.
    kind_rig e;
    uint32_t r0 = 0, r3 = 0;
    // The stub replaces the second entry, so the registers are captured exactly as they are handed
    // over.
    e.f.stub(st052::F_0609B9DC, [&](sh2_ctx &c) { r0 = c.r[0], r3 = c.r[3]; });
    e.run(st052::F_0609B9D8);
    EXPECT_EQ(r0, 87u);
    EXPECT_EQ(r3, 3u);
}

// The extra call needs a negative AX and bit 2 of PRESSED, so 0x0005 counts as well as 4. Actions
// 96 and 98 take it and 99 does not. The reaction byte then picks the tail on its own: 184 goes to
// the stage's routine, 0 and 3 to the shared one.
TEST(St052Kind, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        int32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        bool button;  // action 192 set first
        uint32_t tail;
    };
    const row rows[] = {
        {"96, braking, button 4", 96, -1, 4, 0, true, game::F_06069540},
        {"98, braking, button 4, then 184", 98, -0x100, 0x0005, 184, true, st052::F_0609B888},
        {"97 without the button", 97, -1, 1, 0, false, game::F_06069540},
        {"96 not braking", 96, 0, 4, 0, false, game::F_06069540},
        {"99", 99, -1, 4, 0, false, game::F_06069540},
        {"reaction 184", 16, 0, 0, 184, false, st052::F_0609B888},
        {"reaction 3", 16, 0, 0, 3, false, game::F_06069540},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::REACTION, w.reaction);
        for (uint32_t a : {game::F_0606B144, game::F_06069540, st052::F_0609B888}) r.f.stub(a);
        r.run(st052::F_0609C030);
        calls want;
        if (w.button) want.push_back({game::F_0606B144, 0x0609C060});
        // The sentinel return address shows that the step leaves by a jump, so nothing of it runs
        // after the tail routine.
        want.push_back({w.tail, SH2_SENTINEL_PR});
        EXPECT_EQ(r.order(), want);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::REACTION), w.reaction) << "left for the sub-step loop";
    }
}

}  // namespace
