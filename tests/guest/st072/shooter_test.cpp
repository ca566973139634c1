// The shooter kind: its action setters, command recognisers, button checks, request check, check-flag
// routine and motion step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st072/st072.h"
#include "st072_rig.h"

namespace {

// Guest address of the one actor record used here. Tests write its fields at A plus an offset, and
// run() hands it over in R4.
constexpr uint32_t A = 0x060C1000u;

// A prepared guest machine plus an all-zero actor record, so a test sets just the fields its
// branch depends on. Memory persists between runs of one rig, and tests that need independent
// cases build a new rig per row.
struct shooter_rig {
    guest_fixture f{&st072_module};
    shooter_rig() {
        st072_runtime(f);
        f.fill(A, A + 440, 0);
        // Calls to these routines are recorded rather than carried out, which keeps their effects
        // out of the record under test. Routines of the module itself are not in the list, so a
        // test that wants one of them cut off must stub it.
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606C62E, game::F_0606C66E,
                           game::F_0606CE6E, game::F_0606925C, game::F_0606AF70, game::F_0606B100,
                           game::F_0606B0DE, game::F_0606C55E, game::F_0606943C, game::F_0606C25C,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AB1C, game::F_0606AA00})
            f.stub(a);
    }
    // The log is emptied first, so called() covers this run alone. R4 is loaded on every run
    // because a routine may leave something else there: the first action setter ends with R4 = 0.
    // The result is the guest's R0.
    uint32_t run(uint32_t entry) {
        f.calls.clear();
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
    // The calls made, as {address, return point}.
    std::vector<std::pair<uint32_t, uint32_t>> called() const {
        // The return point tells apart two call sites of the same routine. Argument registers are
        // dropped here, so checks on them read f.calls.
        std::vector<std::pair<uint32_t, uint32_t>> v;
        for (const call_rec &c : f.calls) v.push_back({c.addr, c.pr});
        return v;
    }
};
using calls = std::vector<std::pair<uint32_t, uint32_t>>;

TEST(St072Shooter, ActionSetters) {
    shooter_rig r;
    // Non-zero beforehand, so the zeros expected below can come only from the setter.
    r.f.put8(A + act::CROUCH, 1);
    r.f.put32(A + act::CARRY, 9);
    r.run(0x0609A396);
    EXPECT_EQ(r.called(), (calls{{game::F_0606C5F0, 0x0609A3A0}, {game::F_0606C612, 0x0609A3A6}}));
    EXPECT_EQ(r.f.get8(A + act::ACTION), 0x47u);
    EXPECT_EQ(r.f.get8(A + act::MOTION), 26u);
    EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
    EXPECT_EQ(r.f.c.r[4], 0u);
    // The first setter has already cleared this field, so it is filled again to show that the
    // second one clears it too.
    r.f.put32(A + act::CARRY, 9);
    r.run(0x0609A3C2);
    EXPECT_EQ(r.called(), (calls{{game::F_0606C5F0, 0x0609A3CC}, {game::F_0606C612, 0x0609A3D2}}));
    EXPECT_EQ(r.f.get8(A + act::ACTION), 0x18u);
    EXPECT_EQ(r.f.get8(A + act::MOTION), 19u);
    // Read as a signed number with 16 fraction bits, 0xFFFB0000 is -5.0.
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "FFFB0000");
    EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
    r.f.put8(A + act::CROUCH, 1);
    r.run(0x0609A3F4);
    // The fourth routine is reached by a jump after the setter has restored its own return
    // address, so it returns straight to the harness's sentinel. The other three are ordinary
    // calls that return into the setter.
    EXPECT_EQ(r.called(), (calls{{game::F_0606C62E, 0x0609A3FE},
                                 {game::F_0606C5F0, 0x0609A404},
                                 {game::F_0606C612, 0x0609A40A},
                                 {game::F_0606C66E, SH2_SENTINEL_PR}}));
    EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
    EXPECT_EQ(r.f.get8(A + act::ACTION), 0xA3u);
    EXPECT_EQ(r.f.get8(A + act::MOTION), 27u);
    EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
}

TEST(St072Shooter, CommandRecognisers) {
    shooter_rig r;
    r.run(0x0609A8F0);
    const auto rec = calls_to(r.f, game::F_0606925C);
    // Must be fatal: the loop below indexes six records.
    ASSERT_EQ(rec.size(), 6u);
    const uint32_t tables[] = {0x06092CBC, 0x06092CD4, 0x06092CEC, 0x06092CFE, 0x06092F4A, 0x06092F68};
    const uint32_t slots[] = {8, 9, 10, 11, 16, 17};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gt_hex(rec[i].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(rec[i].r[5]), gt_hex(tables[i]));
        EXPECT_EQ(rec[i].r[6], slots[i]);
        // The call sites are evenly spaced, 8 bytes apart: the first returns to 0609A906 and the
        // sixth to 0609A906 + 40 = 0609A92E.
        EXPECT_EQ(gt_hex(rec[i].pr), gt_hex(0x0609A906u + 8 * i));
    }
    EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(game::F_0606CE6E)) << "the standard ones first";
}

// The button check by the held directions and the newly pressed buttons.
TEST(St072Shooter, ButtonCheckByDirections) {
    const uint32_t FIRE = 0x0609A3F4, SIDE = game::F_0606AF70;
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t routine, ret;  // 0: none
    };
    // Pressed bit 1 is button 1 and bit 4 is button 2. Several rows expect the same routine, and
    // only the return point proves which branch ran: button 1 calls SIDE from one site with
    // nothing held and from another with 0x20 held. Held values combine bits, so 0xA0 is 0x80 with
    // 0x20, and 0xC0 is 0x80 with 0x40. The last row presses 0x100, which is neither button.
    const row rows[] = {
        {"no direction, button 1: action 162", 0, 1, SIDE, 0x0609AA86},
        {"no direction, button 2", 0, 4, SIDE, 0x0609AA92},
        {"no direction, no button", 0, 0, 0, 0},
        {"toward +X, button 1: firing", 0x80, 1, FIRE, 0x0609AAAA},
        {"toward -X, button 2: firing", 0x40, 4, FIRE, 0x0609AAB6},
        {"0x20 alone, button 1: action 162", 0x20, 1, SIDE, 0x0609AAC8},
        {"0x20 alone, button 2", 0x20, 4, SIDE, 0x0609AAEC},
        {"0x20 with +X, button 1: firing", 0xA0, 1, FIRE, 0x0609AB00},
        {"0x20 with 0x10, button 2: firing", 0x30, 4, FIRE, 0x0609AB0C},
        {"both sides, button 1: nothing", 0xC0, 1, 0, 0},
        {"0x10 alone: nothing", 0x10, 1, 0, 0},
        {"a direction, no button", 0x80, 0x100, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shooter_rig r;
        // The firing setter belongs to this module, so without a stub it would run for real and
        // add its own calls to the log.
        r.f.stub(FIRE);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        const uint32_t got = r.run(0x0609AA32);
        // R0 reports whether an action was started; the check-flag routine relies on this to
        // decide whether to go on.
        EXPECT_EQ(got, w.routine ? 1u : 0u);
        if (w.routine) {
            EXPECT_EQ(r.called(), (calls{{w.routine, w.ret}}));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        } else {
            EXPECT_TRUE(r.f.calls.empty());
        }
    }
    // The request of action 0x18: served unless already in it, and nothing else that frame.
    for (uint8_t action : {0, 0x18}) {
        SCOPED_TRACE(action);
        shooter_rig r;
        // This is the setter of action 0x18 exercised in ActionSetters.
        r.f.stub(0x0609A3C2);
        r.f.put8(A + act::ACTION, action);
        r.f.put8(A + 306, 1);
        // Button 1 is pressed in both cases. With action 0 the single expected call therefore
        // proves that the request takes precedence over the buttons.
        r.f.put16(A + act::PRESSED, 1);
        EXPECT_EQ(r.run(0x0609AA32), 1u);
        if (action == 0) {
            EXPECT_EQ(r.called(), (calls{{0x0609A3C2, 0x0609AA5E}}));
            // Serving the request consumes it; in action 0x18 the byte stays at 1.
            EXPECT_EQ(r.f.get8(A + 306), 0u);
        } else {
            EXPECT_EQ(r.called(), (calls{{SIDE, 0x0609AA86}})) << "in action 0x18: the buttons";
            EXPECT_EQ(r.f.get8(A + 306), 1u);
        }
    }
}

TEST(St072Shooter, SecondButtonAndRequestChecks) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t routine, ret;
    };
    // The first row presses 5, both buttons at once, and button 1 wins. Holding 0x20 does not
    // change the routine, only the call site, so the return points show that both branches are
    // covered.
    const row rows[] = {
        {"button 1, 0x20 held", 0x20, 5, game::F_0606B100, 0x0609AB48},
        {"button 2, 0x20 held", 0x20, 4, game::F_0606B0DE, 0x0609AB5A},
        {"button 1", 0, 1, game::F_0606B100, 0x0609AB6C},
        {"button 2", 0x80, 4, game::F_0606B0DE, 0x0609AB7E},
        {"none", 0x20, 2, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shooter_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(0x0609AB1E), w.routine ? 1u : 0u);
        if (w.routine) {
            EXPECT_EQ(r.called(), (calls{{w.routine, w.ret}}));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        } else {
            EXPECT_TRUE(r.f.calls.empty());
        }
    }
    // Only the exact value 1 counts as a request. A 2 is neither served nor cleared, so a plain
    // non-zero test would fail here.
    for (int8_t req : {1, 0, 2}) {
        SCOPED_TRACE(req);
        shooter_rig r;
        r.f.put8(A + 294, (uint8_t)req);
        EXPECT_EQ(r.run(0x0609AB90), req == 1 ? 1u : 0u);
        EXPECT_EQ(r.f.calls.size(), req == 1 ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + 294), req == 1 ? 0u : (uint32_t)req);
    }
}

// The check-flag routine: a pending reaction stops it; the flags in the order 1, 4, 16, 2, 8; a
// started action ends the sequence.
TEST(St072Shooter, CheckFlagRoutine) {
    // Apart from MOVE, these are the routines tested above. Here they are replaced by stubs with
    // chosen results, so that only the sequencing is under test.
    const uint32_t MOVE = 0x0609A936, REQ = 0x0609AB90, BTN = 0x0609AA32, BTN2 = 0x0609AB1E;
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t req_r0, btn_r0, btn2_r0;
        std::vector<uint32_t> order;
        uint32_t r0;
    };
    // After a check, only the low byte of its R0 decides whether the sequence stops: 0x101 stops
    // it and comes back whole, while 0x100 has a zero low byte and lets the next check run. The
    // last check's result comes back as a sign-extended byte, so 0x180 gives 0x80 and then
    // FFFFFF80, while 0x7F is unchanged. A pending reaction is itself the returned value.
    const row rows[] = {
        {"a pending reaction", 0x33, 0x1F, 0, 0, 0, {}, 0x33},
        {"all flags, nothing started", 0, 0x1F, 0, 0, 0x180, {MOVE, REQ, BTN, BTN2}, 0xFFFFFF80},
        {"the request starts: the end", 0, 0x1F, 0x101, 0, 0, {MOVE, REQ}, 0x101},
        {"the request's high bits do not count", 0, 0x06, 0x100, 0, 0, {REQ, BTN}, 0},
        {"the buttons start", 0, 0x0A, 0, 1, 0, {BTN}, 1},
        {"bit 4 runs nothing", 0, 0x10, 0, 0, 0, {}, 0},
        {"bit 3 alone", 0, 0x08, 0, 0, 0x7F, {BTN2}, 0x7F},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shooter_rig r;
        r.f.stub(MOVE);
        r.f.stub_ret(REQ, w.req_r0);
        r.f.stub_ret(BTN, w.btn_r0);
        r.f.stub_ret(BTN2, w.btn2_r0);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.flags);
        EXPECT_EQ(gt_hex(r.run(0x0609ABE8)), gt_hex(w.r0));
        std::vector<uint32_t> got;
        for (const call_rec &c : r.f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.order);
    }
    // 0609AC00: past the movement check, R4 = R14 first.
    shooter_rig e;
    e.f.stub_ret(REQ, 0);
    // Flags 1 and 4 are both set, yet one call is expected, because this entry lies beyond the
    // test of flag 1.
    e.f.put8(A + act::CHECKS, 0x05);
    // Entering mid-routine skips the code that saves these registers, so the frame is built by
    // hand. PR is pushed last because it is popped first.
    e.f.push_arg(0xA5A5000Eu);  // R14, then PR
    e.f.push_arg(0xA5A50000u);
    e.f.c.r[14] = A;
    // With R4 zeroed, the record can be found only through R14.
    e.f.c.r[4] = 0;
    e.f.run_raw(0x0609AC00);
    // The routine has returned through the hand-made frame, to the PR value pushed above.
    EXPECT_EQ(gt_hex(e.f.c.next), "A5A50000");
    ASSERT_EQ(e.f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(e.f.calls[0].addr), "0609AB90");
    EXPECT_EQ(gt_hex(e.f.calls[0].pr), "0609AC0E");
}

TEST(St072Shooter, MotionStepByModeThenTheRerun) {
    struct row {
        const char *name;
        uint8_t mode, rerun;
        calls expect;
    };
    // Modes 26 and 27, which two of the action setters store, have their own step routines; 3 and
    // 28, on either side, take the common one. A re-run byte of 1 adds a call of the check-flag
    // routine after the step.
    const row rows[] = {
        {"mode 26", 26, 0, {{0x0609A448, 0x0609AC62}}},
        {"mode 27", 27, 0, {{0x0609A712, 0x0609AC6A}}},
        {"mode 3", 3, 0, {{game::F_0606943C, 0x0609AC74}}},
        {"mode 28: the common step", 28, 1, {{game::F_0606943C, 0x0609AC74}, {0x0609ABE8, 0x0609AC80}}},
        {"re-run byte 2 is not 1", 0, 2, {{game::F_0606943C, 0x0609AC74}}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        shooter_rig r;
        for (uint32_t a : {0x0609A448u, 0x0609A712u, 0x0609ABE8u}) r.f.stub(a);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        r.run(0x0609AC46);
        EXPECT_EQ(r.called(), w.expect);
        // The byte is cleared only when it was exactly 1, so a 2 survives the step.
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
}

}  // namespace
