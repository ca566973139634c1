// Fighter kind C's per-frame steps and command recognisers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Checks the routines that drive kind C each frame, by the calls they make and the registers they
// pass. The motion step dispatches on the record's motion byte and may then run the check-flag
// step, which tries the move choosers in turn until one reports a start. The reaction step and the
// command recognisers are run on their own. Callees are stubs, so a routine's own branching
// decides each list of calls.
constexpr uint32_t A = 0x060C1000u;

// Holds a fixture with a cleared record at A. The default stubs return 0, which the check-flag
// step reads as nothing started, and spoil R4, so a routine that needs the record again must
// reload R4 itself.
struct kind_c_rig {
    guest_fixture f{&st12vs_module};
    explicit kind_c_rig(std::vector<uint32_t> stubs = {}) {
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

TEST(St12vsKindCSteps, CheckFlagStep) {
    struct row {
        const char *name;
        uint8_t checks, reaction;
        // What the special and ground stubs return in R0. The low byte decides: 1 means started
        // and ends the step, while 0x100 counts as not started, so KEEP still runs.
        uint32_t special_r0, ground_r0;
        // The flags choose which calls are tried: 0x0A gives GROUND and KEEP without BASIC or
        // SPECIAL, 0x10 gives none, and a pending reaction suppresses them all. In the 0x07 row
        // the list stops at SPECIAL because it reported a start.
        std::vector<uint32_t> calls;
    };
    const uint32_t BASIC = st12vs::F_0609BA4E, SPECIAL = st12vs::F_0609BE2C, GROUND = st12vs::F_0609BC0E,
                   KEEP = st12vs::F_0609BDA6;
    const row rows[] = {
        {"a reaction pending", 0x0F, 1, 0, 0, {}},
        {"0x10 alone", 0x10, 0, 0, 0, {}},
        {"0x07, the special move started", 0x07, 0, 1, 0, {BASIC, SPECIAL}},
        {"0x0A, the ground attack started", 0x0A, 0, 0, 1, {GROUND}},
        {"0x0A, nothing started", 0x0A, 0, 0, 0x100, {GROUND, KEEP}},
        {"all four", 0x0F, 0, 0, 0, {BASIC, SPECIAL, GROUND, KEEP}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_c_rig r({BASIC, KEEP});
        r.f.stub(SPECIAL, [&](sh2_ctx &c) { c.r[0] = w.special_r0; });
        r.f.stub(GROUND, [&](sh2_ctx &c) { c.r[0] = w.ground_r0; });
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st12vs::F_0609BFDC);
        EXPECT_EQ(r.called(), w.calls);
        // BASIC's stub leaves 0xDEAD in R4, so in the 0x07 and 0x0F rows SPECIAL gets A only if
        // the step reloads it.
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
    // 0609BFF4: from the bit-0x04 test, R4 set from R14.
    kind_c_rig e({SPECIAL, GROUND, KEEP});
    e.f.put8(A + act::CHECKS, 0x0F);
    // Builds the frame that the skipped opening would have left: the saved R14 first, then the
    // return address, which is popped first. The checks below expect both back.
    e.f.push_arg(0xA5A5000Eu);
    e.f.push_arg(0xA5A50000u);
    e.f.c.r[14] = A;
    e.f.run_raw(0x0609BFF4);
    EXPECT_EQ(e.called(), (std::vector<uint32_t>{SPECIAL, GROUND, KEEP}));
    EXPECT_EQ(gt_hex(e.f.c.next), "A5A50000");
    EXPECT_EQ(gt_hex(e.f.c.r[14]), "A5A5000E");
}

// Modes 26 to 29 go to kind C's own routines, and the neighbours 25 and 30 show that modes outside
// that range fall to the game's routine.
TEST(St12vsKindCSteps, MotionStep) {
    struct row {
        uint8_t mode;
        uint32_t routine;
    };
    const row rows[] = {{26, st12vs::F_0609B436}, {27, st12vs::F_0609B544}, {28, st12vs::F_0609B628},
                        {29, st12vs::F_0609B710}, {25, game::F_0606943C},   {30, game::F_0606943C}};
    for (const row &w : rows) {
        // A rerun value of 1 is used up: the check-flag step follows the motion routine and the
        // byte becomes 0. A value of 2 adds no call and stays 2.
        for (const uint8_t rerun : {1, 2}) {
            SCOPED_TRACE(testing::Message() << +w.mode << " " << +rerun);
            kind_c_rig r({w.routine, st12vs::F_0609BFDC});
            r.f.put8(A + act::MOTION, w.mode);
            r.f.put8(A + act::RERUN, rerun);
            r.run(st12vs::F_0609C04A);
            std::vector<uint32_t> want = {w.routine};
            if (rerun == 1) want.push_back(st12vs::F_0609BFDC);
            EXPECT_EQ(r.called(), want);
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : 2u);
        }
    }
    // 0609C058: the dispatch from R0.
    kind_c_rig e({st12vs::F_0609B544});
    e.f.push_arg(0xA5A5000Eu);
    e.f.push_arg(0xA5A50000u);
    // The mode comes in R0 while the record's motion byte is still 0, so reaching the routine for
    // 27 proves that the register is used. The rerun byte is 0 too, so no check-flag step follows.
    e.f.c.r[14] = A, e.f.c.r[0] = 27;
    e.f.run_raw(0x0609C058);
    EXPECT_EQ(e.called(), std::vector<uint32_t>{st12vs::F_0609B544});
    EXPECT_EQ(gt_hex(e.f.c.next), "A5A50000");
}

TEST(St12vsKindCSteps, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        // Read as signed: 0xFFFF0000 and 0x80000000 are negative and count as slowing, while 0
        // does not.
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        // A192 comes first when the action is in range, the acceleration is negative and 0x0004 is
        // pressed; actions 95 and 99 fall just outside. A reaction call follows either way: kind
        // C's own for 184, the game's for the other values here.
        std::vector<uint32_t> calls;
    };
    const uint32_t A192 = game::F_0606B144, OWN = st12vs::F_0609B272, GAME = game::F_06069540;
    const row rows[] = {
        {"action 97 slowing with 0x0004", 97, 0xFFFF0000, 4, 0, {A192, GAME}},
        {"action 96, 184 pending", 96, 0x80000000, 4, 184, {A192, OWN}},
        {"action 99: no 192", 99, 0xFFFF0000, 4, 0, {GAME}},
        {"action 95: no 192", 95, 0xFFFF0000, 4, 0, {GAME}},
        {"not slowing", 97, 0, 4, 0, {GAME}},
        {"no button", 98, 0xFFFF0000, 1, 5, {GAME}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_c_rig r({A192, OWN, GAME});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st12vs::F_0609C0A8);
        EXPECT_EQ(r.called(), w.calls);
        // In the first two rows A192 has already spoiled R4, so the step must reload it before the
        // jump.
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the reaction is the tail jump";
    }
}

TEST(St12vsKindCSteps, CommandRecognisers) {
    kind_c_rig r({game::F_0606CE6E, game::F_0606925C});
    r.run(0x0609BA00);
    const auto steps = st12vs_calls_to(r.f, game::F_0606925C);
    ASSERT_EQ(steps.size(), 7u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606CE6E));
    // A return address inside the routine shows an ordinary call. On the SH-2 it is the call's
    // address plus 4, so the call sits at 0609BA0E.
    EXPECT_EQ(gt_hex(r.f.calls[0].pr), "0609BA12");
    const uint32_t tables[] = {0x06092CBC, 0x06092CD4, 0x06092CEC, 0x06092E96,
                               0x06092EAE, 0x06092D3A, 0x06092D2E};
    // Slot 11 is skipped, so the slot cannot be worked out from the loop index. Tables and slots
    // are matched by position: the fourth call pairs 0x06092E96 with slot 12.
    const uint32_t slots[] = {8, 9, 10, 12, 13, 14, 15};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        // The stub spoils R4 on every call, so the record has to be loaded again for each of the
        // seven.
        EXPECT_EQ(gt_hex(steps[k].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(steps[k].r[5]), gt_hex(tables[k]));
        EXPECT_EQ(steps[k].r[6], slots[k]);
    }
}

}  // namespace
