// Fighter kind D's per-frame steps: the reaction step, the recognisers, the check-flag step with its
// random idle, and the motion step with the shared motion modes.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Drives the per-frame routines of kind D one at a time: the reaction step, the command
// recognisers, the check-flag step and the motion step. Each test stubs the routines below the one
// it runs, then checks the calls and the actor fields. The pieces meet through the actor record:
// recognisers are given slot numbers that the special move chooser reads, check bits select the
// choosers, and the re-run flag makes the motion step call the check-flag step again.
constexpr uint32_t A = 0x060C1000u, OTHER = 0x060C2000u;

struct kind_d_rig {
    guest_fixture f{&st12vs_module};
    explicit kind_d_rig(std::vector<uint32_t> stubs = {}) {
        // R0 = 0 is the answer of a chooser that started nothing, so the step goes on to the next
        // one unless a test installs its own stub. R4 is spoiled, so the actor must be reloaded.
        for (uint32_t a : stubs) f.stub(a, [](sh2_ctx &c) { c.r[0] = 0, c.r[4] = 0xDEAD; });
        f.fill(A, A + 440, 0);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

TEST(St12vsKindDSteps, ReactionStep) {
    // The score is the word at +254 of the record that the actor's +204 points to. It drops from
    // 100 to 96 when a reaction is pending in action 65, but a null pointer, no reaction or action
    // 67 leaves it at 100. The last row leaves the shared step out and ends in the starter of
    // action 184.
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t hitter, ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
        uint16_t score;
    };
    const uint32_t A192 = game::F_0606B144, OWN = st12vs::F_0609A140, GAME = game::F_06069540;
    const row rows[] = {
        {"a reaction in action 65 lowers the score", 65, 3, OTHER, 0, 0, {GAME}, 96},
        {"no record at +204", 65, 3, 0, 0, 0, {GAME}, 100},
        {"no reaction: the score stays", 64, 0, OTHER, 0, 0, {GAME}, 100},
        {"action 67: the score stays", 67, 3, OTHER, 0, 0, {GAME}, 100},
        {"action 97 slowing, 0x0004, 184 pending", 97, 184, OTHER, 0xFFFF0000, 4, {A192, OWN}, 100},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_d_rig r({A192, OWN, GAME});
        r.f.fill(OTHER, OTHER + 440, 0);
        r.f.put16(OTHER + 254, 100);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + 204, w.hitter);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st12vs::F_0609A90A);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(r.f.get16(OTHER + 254), w.score);
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
    }
}

TEST(St12vsKindDSteps, CommandRecognisers) {
    kind_d_rig r({game::F_0606CE6E, game::F_0606925C});
    r.run(st12vs::F_0609A3CE);
    const auto steps = st12vs_calls_to(r.f, game::F_0606925C);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(gt_hex(steps[0].r[5]), "06092E1E");
    // Slots 8 and 9 are the bytes at +322 and +326 that the special move chooser tests, so these
    // numbers must stay in step with it.
    EXPECT_EQ(steps[0].r[6], 8u);
    EXPECT_EQ(gt_hex(steps[1].r[5]), "06092E42");
    EXPECT_EQ(steps[1].r[6], 9u);
    EXPECT_EQ(gt_hex(steps[1].pr), gt_hex(SH2_SENTINEL_PR)) << "the tail jump";
}

TEST(St12vsKindDSteps, CheckFlagStep) {
    // The first draw hits when it is a multiple of 512, as with 0x200, 0x400 and 0, and misses
    // with 1. The second picks the idle: 3, 4 and 5 leave 0, 1 and 2 when divided by three and
    // give actions 32, 11 and 64. An idle ends the step before any chooser runs.
    struct row {
        const char *name;
        uint8_t action, event, checks, reaction;
        std::vector<uint32_t> draws;
        uint32_t special_r0;
        std::vector<uint32_t> calls;
    };
    const uint32_t BASIC = st12vs::F_0609A3F0, SPECIAL = st12vs::F_0609A77A, GROUND = st12vs::F_0609A57C,
                   KEEP = st12vs::F_0609A708, RND = k0::F_06012336, REM = k0::F_0601B86C;
    // clang-format off
    const row rows[] = {
        {"a reaction pending", 22, 0, 0x0F, 1, {}, 0, {}},
        {"walking, 1 in 512: idle 32", 22, 0, 0x0F, 0, {0x200, 3}, 0, {RND, RND, REM, st12vs::F_0609A0B6}},
        {"idle 11", 23, 0, 0x0F, 0, {0x400, 4}, 0, {RND, RND, REM, st12vs::F_0609A0E8}},
        {"idle 64, a tail jump", 22, 0, 0x0F, 0, {0, 5}, 0, {RND, RND, REM, st12vs::F_0609A114}},
        {"walking, missed: the choosers", 22, 0, 0x0F, 0, {1}, 0, {RND, BASIC, SPECIAL, GROUND, KEEP}},
        {"in an event: no draw", 22, 1, 0x01, 0, {}, 0, {BASIC}},
        {"standing: no draw; the special move ends it", 16, 0, 0x0F, 0, {}, 1, {BASIC, SPECIAL}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_d_rig r({BASIC, GROUND, KEEP, st12vs::F_0609A0B6, st12vs::F_0609A0E8, st12vs::F_0609A114});
        size_t at = 0;
        r.f.stub(RND, [&](sh2_ctx &c) { c.r[0] = w.draws.at(at++); });
        // The helper takes its dividend in R1 and its divisor in R0, and returns the remainder in
        // R0. A divisor of 0 would be undefined behaviour in this stub.
        r.f.stub(REM, [](sh2_ctx &c) { c.r[0] = c.r[1] % c.r[0]; });
        r.f.stub(SPECIAL, [&](sh2_ctx &c) { c.r[0] = w.special_r0; });
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st12vs::F_0609A7E0);
        EXPECT_EQ(r.called(), w.calls);
        EXPECT_EQ(at, w.draws.size());
    }
    // 0609A860: as after the special move chooser's return, R0 its result.
    for (const uint32_t r0 : {0u, 1u}) {
        SCOPED_TRACE(r0);
        kind_d_rig r({GROUND, KEEP});
        r.f.put8(A + act::CHECKS, 0x0A);
        // The entry lies behind the prologue, so the saved R14 and R13 and the return address are
        // pushed here for the exit to pop. With checks 0x0A, a result of 0 continues to the ground
        // and velocity-keeping choosers, and 1 returns at once.
        for (uint32_t v : {14u, 13u, 0x10u}) r.f.push_arg(0xA5A50000u + v);
        r.f.c.r[14] = A, r.f.c.r[0] = r0;
        r.f.run_raw(0x0609A860);
        const std::vector<uint32_t> want = r0 ? std::vector<uint32_t>{} : std::vector<uint32_t>{GROUND, KEEP};
        EXPECT_EQ(r.called(), want);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50010");
    }
}

TEST(St12vsKindDSteps, MotionStepWithTheSharedModes) {
    // X starts at 256.0 with a speed of 4.0 and an acceleration of 1.0. Facing 0 adds the speed
    // and facing 1 subtracts it, giving 260.0 or 252.0. Mode 28 adds the acceleration first, so X
    // moves by 5.0 to 261.0. In the rows with the animation end set, X stays and the setter runs.
    struct row {
        uint8_t mode, frame, anim_end, facing;
        uint32_t x_after;
        uint32_t setter;  // the end's setter, 0: none
        uint8_t crouch;
    };
    // clang-format off
    const row rows[] = {
        {26, 5, 0, 0, 0x01040000, 0, 0},
        {26, 3, 1, 0, 0x01000000, game::F_0606AA00, 0},
        {27, 1, 0, 1, 0x00FC0000, 0, 0},
        {27, 2, 1, 0, 0x01000000, game::F_0606AA36, 0},
        {28, 4, 0, 0, 0x01050000, 0, 1},
        {29, 2, 0, 0, 0x01040000, 0, 0},
        {30, 1, 0, 0, 0x01000000, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        // The plus promotes the byte to int, so the trace prints a number instead of a character.
        SCOPED_TRACE(+w.mode);
        kind_d_rig r({game::F_0606AA00, game::F_0606AA36, game::F_0606943C, st12vs::F_0609A7E0});
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::ANIM_END, w.anim_end);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(A + act::VX, 0x00040000);
        r.f.put32(A + act::AX, 0x00010000);
        r.f.put8(A + act::RERUN, 1);
        r.run(st12vs::F_0609A8AC);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.crouch);
        // A row without a setter looks for 0606AA00 instead and expects to find no call to it.
        EXPECT_EQ(st12vs_calls_to(r.f, w.setter ? w.setter : game::F_0606AA00).size(), w.setter ? 1u : 0u);
        EXPECT_EQ(st12vs_calls_to(r.f, st12vs::F_0609A7E0).size(), 1u) << "the re-run";
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
        // Mode 30 is not handled by kind D itself and goes to the shared motion routine; the other
        // modes listed must not reach it.
        EXPECT_EQ(st12vs_calls_to(r.f, game::F_0606943C).size(), w.mode == 30 ? 1u : 0u);
    }
}

}  // namespace
