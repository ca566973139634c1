// Fighter kind B's per-frame steps: the recognisers' calls, the check dispatcher's order and stops, the
// motion step's modes and check request, the reaction step's action-192 check and its two ends, and the
// parameter-block setter.
#include <gtest/gtest.h>

#include <vector>

#include "st183_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// Stubs the checks and motion routines below the per-frame steps, while the steps themselves run
// for real. served picks the check that reports success: a check's address, or 1 as a second way
// to name the movement check. The callbacks read it at call time through this, so the rig must not
// be moved.
struct kind_b_rig {
    guest_fixture f{&st183_module};
    uint32_t served = 0;  // the checks whose R0 low byte is non-zero
    kind_b_rig() {
        for (uint32_t a :
             {game::F_0606CE6E, game::F_0606925C, game::F_0606943C, st183::F_0609A3F8, st183::F_0609A510,
              st183::F_0609A574, st183::F_0609A7FC, game::F_0606B144, game::F_06069540, st183::F_0609A1B2})
            f.stub(a);
        for (uint32_t a : {st183::F_0609ACC2, st183::F_0609B092, st183::F_0609AE72, st183::F_0609AFE8})
            f.stub(a, [this, a](sh2_ctx &c) {
                // The upper 24 bits are set even for a check that was not served. The caller must
                // therefore test the low byte; a test of the full register would stop at the first
                // check.
                c.r[0] = 0xFFFFFF00u | ((a == served || (served == 1 && a == st183::F_0609ACC2)) ? 1u : 0u);
            });
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

TEST(St183KindB, Recognisers) {
    kind_b_rig r;
    r.f.run(0x0609AC74);
    ASSERT_EQ(r.f.calls.size(), 8u);
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606CE6E));
    EXPECT_EQ(gt_hex(r.f.calls[0].pr), "0609AC80");
    // Slot 9 is skipped: seven recogniser calls fill slots 8 and 10 to 15, and slots[i] goes with
    // tables[i].
    const uint32_t slots[] = {8, 10, 11, 12, 13, 14, 15};
    const uint32_t tables[] = {0x06092C50, 0x06092CEC, 0x06092CFE, 0x06092D52,
                               0x06092D82, 0x06092E96, 0x06092EAE};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const call_rec &k = r.f.calls[1 + i];
        EXPECT_EQ(gt_hex(k.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(k.r[6], slots[i]);
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(tables[i]));
        EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        // Return addresses 8 bytes apart stand for call sequences of four two-byte instructions,
        // from 0609AC8A to 0609ACBA. The last one is still an ordinary call, not a tail jump.
        EXPECT_EQ(gt_hex(k.pr), gt_hex(0x0609AC8Au + 8u * i));
    }
}

// The checks run by the flags, in the order bit 0, 2, 1, 3, stopping at a served one (bit 0's result
// never stops the chain); none while a reaction is pending.
TEST(St183KindB, CheckDispatcher) {
    // Flag bit 0 selects MOVE, bit 2 SEQ, bit 1 ATK and bit 3 AIR. Flags 0x0A thus ask for ATK and
    // AIR, and a served ATK leaves AIR uncalled.
    constexpr uint32_t MOVE = st183::F_0609ACC2, SEQ = st183::F_0609B092, ATK = st183::F_0609AE72,
                       AIR = st183::F_0609AFE8;
    struct row {
        const char *name;
        uint8_t flags, reaction;
        uint32_t served;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"all four", 0x0F, 0, 0, {MOVE, SEQ, ATK, AIR}},
        {"a pending reaction", 0x0F, 5, 0, {}},
        {"bits 4 to 7 select nothing", 0xF0, 0, 0, {}},
        {"the movement check served: the chain goes on", 0x0F, 0, 1, {MOVE, SEQ, ATK, AIR}},
        {"a sequence served", 0x0F, 0, SEQ, {MOVE, SEQ}},
        {"an attack served", 0x0A, 0, ATK, {ATK}},
        {"the airborne check alone", 0x08, 0, 0, {AIR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_b_rig r;
        r.served = w.served;
        r.f.put8(A + act::CHECKS, w.flags);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.run(st183::F_0609B1F4);
        EXPECT_EQ(r.called(), w.calls);
    }
    // A check that clears the flags stops the later ones.
    kind_b_rig c;
    // The stub returns 0, so its result cannot end the chain. With flags 0x0E, ATK and AIR would
    // follow unless the dispatcher read the flags again from the actor after the call.
    c.f.stub(SEQ, [&c](sh2_ctx &x) {
        c.f.put8(A + act::CHECKS, 0);
        x.r[0] = 0;
    });
    c.f.put8(A + act::CHECKS, 0x0E);
    c.f.run(st183::F_0609B1F4);
    EXPECT_EQ(c.called(), std::vector<uint32_t>{SEQ});
}

TEST(St183KindB, MotionStep) {
    struct row {
        uint8_t mode;
        int8_t rerun;
        uint32_t motion;
        bool checks;
    };
    // Modes 26 to 29 have routines of their own; 25 and 30 on either side, and 0, go to the shared
    // one. A rerun value of 1 asks for the checks, whereas 0, 2 and -1 do not.
    const row rows[] = {
        {26, 0, st183::F_0609A3F8, false}, {27, 0, st183::F_0609A510, false},
        {28, 1, st183::F_0609A574, true},  {29, 0, st183::F_0609A7FC, false},
        {25, 2, game::F_0606943C, false},  {30, -1, game::F_0606943C, false},
        {0, 1, game::F_0606943C, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.mode);
        kind_b_rig r;
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, (uint8_t)w.rerun);
        // The check dispatcher is not stubbed, so it leaves no record itself. Bit 3 alone makes it
        // show up as a single airborne check after the motion routine.
        r.f.put8(A + act::CHECKS, 0x08);
        r.f.run(0x0609B24E);
        std::vector<uint32_t> want{w.motion};
        if (w.checks) want.push_back(st183::F_0609AFE8);
        EXPECT_EQ(r.called(), want);
        // The request is used up by setting it to 0; other values must survive the step unchanged.
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.checks ? 0u : (uint8_t)w.rerun);
    }
}

TEST(St183KindB, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        bool action192;
        uint32_t end;
    };
    // The action-192 check needs three things together: action 96 to 98, a negative AX and bit
    // 0x0004 in PRESSED. The rows for 95, 99, AX 0 and 0x0008 each break one of them. Reaction 184
    // changes the final routine instead.
    const row rows[] = {
        {"action 96, falling back, 0x0004 newly pressed", 96, 0xFFFF0000, 0x0004, 0, true, game::F_06069540},
        {"action 98", 98, 0x80000000, 0x0005, 3, true, game::F_06069540},
        {"action 95", 95, 0xFFFF0000, 0x0004, 0, false, game::F_06069540},
        {"action 99", 99, 0xFFFF0000, 0x0004, 0, false, game::F_06069540},
        {"acceleration 0", 97, 0, 0x0004, 0, false, game::F_06069540},
        {"bit clear", 97, 0xFFFF0000, 0x0008, 0, false, game::F_06069540},
        {"reaction 184: the stage's setter", 16, 0, 0, 184, false, st183::F_0609A1B2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_b_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.run(0x0609B2B8);
        std::vector<uint32_t> want;
        if (w.action192) want.push_back(game::F_0606B144);
        want.push_back(w.end);
        EXPECT_EQ(r.called(), want);
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        // PR still holds the caller's return address, so the ending routine returns straight to
        // that caller. A normal call would have replaced PR.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(r.f.entry.pr)) << "a tail jump";
    }
}

TEST(St183KindB, ParameterBlock) {
    kind_b_rig r;
    r.f.run(0x0609BB1A);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), "0609418C");
    EXPECT_EQ(r.f.get16(A + act::SCALE), 0x100u);
    kind_b_rig s;
    s.f.c.r[3] = 0x06094ABC;
    // This entry lies one instruction after 0609BB1A, past the load of the default address, so the
    // block address is whatever the caller left in R3.
    s.f.run(0x0609BB1C);
    EXPECT_EQ(gt_hex(s.f.get32(A + act::PARAMS)), "06094ABC");
}

}  // namespace
