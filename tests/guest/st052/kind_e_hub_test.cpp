// Kind E's hub and action entries: the dispatcher, the motion step by mode with the re-run, the set-up,
// the entries (their resets, payments and writes) and the plane hop's target depth.
#include <gtest/gtest.h>

#include <vector>

#include "actor_rig.h"
#include "guest/st052/st052.h"

namespace {

// Enters Kind E's routines one at a time with the actor in r4 and checks which calls they make, in
// what order and from where. The dispatcher starts reactions from flag bits, and the motion step
// picks a routine by mode and may run the dispatcher again. The action entries pay if they must,
// reset the actor and then write their own action, motion and speeds. Stubs that really clear
// fields or take points stand in where the order of writes matters.
constexpr uint32_t A = 0x060C1000u;
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

// Every test begins with a zeroed actor in action 16, the value that the refused entries are later
// expected to leave in place.
struct kind_e_rig {
    guest_fixture f{&st052_module};
    kind_e_rig() {
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
    }
    // Pairs each call with its return address. This pins the call site as well as the target, and
    // tells a plain call from a tail jump, which would keep the caller's return address.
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

TEST(St052KindE, DispatcherRunsTheFlaggedReactions) {
    // The checks byte selects by bit: bit 0 the movement rules, bit 1 the command moves, bit 2 the
    // gauge moves. Bit 2 is served before bit 1, so a gauge move can take precedence over a
    // command move.
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t gauge_res, command_res;
        calls want;
    };
    const uint32_t MOVE = st052::F_060A397A, GAUGE = st052::F_060A3C5A, CMD = st052::F_060A3ACE;
    // clang-format off
    const row rows[] = {
        {"a pending reaction: nothing", 5, 0x07, 0, 0, {}},
        {"all three in order 0, 2, 1", 0, 0x07, 0, 0, {{MOVE, 0x060A3D1A}, {GAUGE, 0x060A3D2A}, {CMD, 0x060A3D40}}},
        {"a gauge move stops the command move", 0, 0x07, 1, 0, {{MOVE, 0x060A3D1A}, {GAUGE, 0x060A3D2A}}},
        {"only the low byte counts", 0, 0x06, 0x100, 0, {{GAUGE, 0x060A3D2A}, {CMD, 0x060A3D40}}},
        {"bits 3 and 4 start nothing", 0, 0x18, 0, 0, {}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_e_rig r;
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.stub(MOVE);
        // The result 0x100 has a zero low byte, so it must not stop the command moves, while 1
        // does.
        r.f.stub_ret(GAUGE, w.gauge_res);
        r.f.stub_ret(CMD, w.command_res);
        r.run(st052::F_060A3D04);
        EXPECT_EQ(r.order(), w.want);
        for (const call_rec &c : r.f.calls) {
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
    }
}

TEST(St052KindE, MotionStepByModeThenTheReRun) {
    // Modes 16 and 26 to 33 have routines of their own. 17, 25 and 34 sit just outside those
    // values and must fall through to the shared routine.
    struct row {
        uint8_t mode, rerun;
        uint32_t routine;
        bool reruns;
        uint8_t rerun_after;
    };
    // clang-format off
    const row rows[] = {
        {16, 0, st052::F_060A28D8, false, 0}, {26, 0, st052::F_060A2580, false, 0}, {27, 0, st052::F_060A2716, false, 0},
        {28, 0, st052::F_060A2B66, false, 0}, {29, 0, st052::F_060A2DFA, false, 0}, {30, 0, st052::F_060A30D0, false, 0},
        {31, 0, st052::F_060A33F0, false, 0}, {32, 0, st052::F_060A3576, false, 0}, {33, 0, st052::F_060A37C0, false, 0},
        {17, 0, game::F_0606943C, false, 0}, {25, 0, game::F_0606943C, false, 0}, {34, 0, game::F_0606943C, false, 0},
        {26, 1, st052::F_060A2580, true, 0}, {26, 2, st052::F_060A2580, false, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(::testing::Message() << "mode " << (int)w.mode << " re-run " << (int)w.rerun);
        kind_e_rig r;
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.f.stub(w.routine);
        r.f.stub(st052::F_060A3D04);
        r.run(st052::F_060A3D5C);
        // A re-run value of 1 is used up: the dispatcher runs after the mode's routine and the
        // byte returns to 0. A value of 2 starts nothing and stays 2.
        ASSERT_EQ(r.f.calls.size(), w.reruns ? 2u : 1u);
        EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.routine));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        if (w.reruns) {
            EXPECT_EQ(gt_hex(r.f.calls[1].addr), gt_hex(st052::F_060A3D04));
        }
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun_after);
    }
}

TEST(St052KindE, SetUpAndActionStep) {
    kind_e_rig r;
    // Both fields start with other values, so the set-up has to overwrite them rather than find
    // them right.
    r.f.put32(A + act::PARAMS, 0x12345678);
    r.f.put16(A + act::SCALE, 0x0321);
    r.run(0x060A22B0);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), gt_hex(0x060937CCu));
    EXPECT_EQ(r.f.get16(A + act::SCALE), 0x0100u);

    kind_e_rig s;
    // 0xB8 has its top bit set. SH-2 byte loads sign-extend, so without a zero extension r0 would
    // arrive as 0xFFFFFFB8.
    s.f.put8(A + act::REACTION, 0xB8);
    s.f.stub(game::F_06069540);
    s.run(0x060A3E16);
    ASSERT_EQ(s.f.calls.size(), 1u);
    EXPECT_EQ(s.f.calls[0].r[0], 0xB8u);
    // The untouched return address shows a tail jump: the shared routine returns straight to the
    // caller of this entry.
    EXPECT_EQ(s.f.calls[0].pr, SH2_SENTINEL_PR);
}

TEST(St052KindE, ActionEntriesWriteTheirAction) {
    // The pays column says that the payment routine is asked, not that it agrees, so it is also
    // true in the two refused rows. Those are marked by the action staying 16.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t gauge;
        bool pays, clears;
        uint8_t action, motion;
        uint32_t vx, ax;
    };
    // Marks fields that an entry must leave alone. The charge rows expect it back in the speeds,
    // because those two entries skip the clearing call.
    constexpr uint32_t KEPT = 0x7777u;
    // clang-format off
    const row rows[] = {
        {"23", 0x060A22BE, 0, false, true, 23, 26, 0x00600000, 0},
        {"24", 0x060A22EC, 0, false, true, 24, 26, 0xFFA00000, 0},
        {"216", 0x060A23EC, 0, false, true, 216, 28, 0, 0},
        {"160, mode 29, the charge kept", 0x060A2414, 0, false, false, 160, 29, KEPT, KEPT},
        {"160, mode 30, the charge kept", 0x060A2436, 0, false, false, 160, 30, KEPT, KEPT},
        {"168", 0x060A2458, 0, false, true, 168, 31, 0, 0},
        {"218 for 16 points", 0x060A2480, 9, true, true, 218, 32, 0, 0},
        {"217 variant 0", 0x060A24B6, 17, true, true, 217, 33, 0, 0},
        {"217 variant 1", 0x060A24F0, 17, true, true, 217, 33, 0, 1},
        {"217 variant 2", 0x060A2544, 17, true, true, 217, 33, 0, 2},
        {"218 without its points", 0x060A2480, 8, true, true, 16, 5, KEPT, KEPT},
        {"217 without its points", 0x060A2544, 16, true, true, 16, 5, KEPT, KEPT},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_e_rig r;
        guest_fixture &f = r.f;
        f.put8(A + act::MOTION, 5);
        f.put8(A + act::CROUCH, 9);
        f.put16(A + act::GAUGE, w.gauge);
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(A + o, KEPT);
        // GAME.BIN's payment: taken when the points are above half the price.
        f.stub(game::F_0606D428, [&](sh2_ctx &c) {
            const int32_t g = (int16_t)f.get16(c.r[4] + act::GAUGE);
            if (g > (int32_t)c.r[5] / 2) {
                f.put16(c.r[4] + act::GAUGE, (uint32_t)(g - (int32_t)c.r[5]));
                c.r[0] = 0;
            } else {
                c.r[0] = 1;
            }
        });
        f.stub(game::F_0606C5F0);
        // This stub really zeroes the longwords from 136 to 156. An entry that wrote its speed
        // before this call would lose it, so 0x00600000 for action 23 shows that the write comes
        // after.
        f.stub(game::F_0606C612, [&](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        r.run(w.entry);
        std::vector<uint32_t> want;
        // Payment has to come first: a refused entry must end with that single call, before
        // anything of the current action is reset.
        if (w.pays) want.push_back(game::F_0606D428);
        if (w.action != 16) want.push_back(game::F_0606C5F0);
        if (w.action != 16 && w.clears) want.push_back(game::F_0606C612);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        }
        EXPECT_EQ(got, want);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        // The crouch byte was seeded with 9, and the stubs do not touch it. An entry that goes
        // through clears it itself, and a refused one leaves the 9.
        EXPECT_EQ(f.get8(A + act::CROUCH), w.action == 16 ? 9u : 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
    }
}

TEST(St052KindE, PlaneHopTargets) {
    struct row {
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    };
    // The planes lie at 0, 0x00600000 and 0x00C00000. From 0x00C00000, holding 0x8000 goes to the
    // middle and nothing held goes all the way to 0. From 0 it is the reverse: nothing held stops
    // in the middle and 0x8020 goes to the far plane. A depth on none of the planes, such as
    // 0x00300000, gives 0.
    const row rows[] = {
        {0x00C00000, 0x8000, 0x00600000}, {0x00C00000, 0, 0},      {0x00600000, 0x0020, 0},
        {0x00600000, 0, 0x00C00000},      {0, 0x8020, 0x00C00000}, {0, 0, 0x00600000},
        {0x00300000, 0x8000, 0},          {0x00300000, 0x0800, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(::testing::Message() << "depth " << gt_hex(w.depth) << " held " << gt_hex(w.held));
        kind_e_rig r;
        r.f.put32(A + act::DEPTH, w.depth);
        r.f.put16(A + act::HELD, w.held);
        r.f.put32(A + act::MOTION_WORD, 0x5555);
        r.f.stub(game::F_0606C5F0);
        // Clears the word that will hold the target, so a nonzero target survives only if it is
        // written after this call. Mode 27 later takes the actor's new depth from the same word.
        r.f.stub(game::F_0606C612, [&](sh2_ctx &c) { r.f.put32(c.r[4] + act::MOTION_WORD, 0); });
        r.run(st052::F_060A231A);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 27u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(w.target));
    }
}

TEST(St052KindE, ButtonChecksFeedTheKindsSlots) {
    kind_e_rig r;
    for (uint32_t s : {game::F_0606CE6E, game::F_0606925C}) r.f.stub(s);
    r.run(0x060A3958u);
    // Two routines are stubbed but three calls are expected. The count is asserted before the
    // calls are indexed.
    ASSERT_EQ(r.f.calls.size(), 3u);
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(0x06092D9Au));
    // The third argument is the slot number. The checks for 8 and 9 come in that order, each with
    // its own table address in r5.
    EXPECT_EQ(r.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(r.f.calls[2].r[5]), gt_hex(0x06092CECu));
    EXPECT_EQ(r.f.calls[2].r[6], 9u);
    EXPECT_EQ(r.f.calls[2].pr, SH2_SENTINEL_PR);
}

}  // namespace
