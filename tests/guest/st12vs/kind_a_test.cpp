// Fighter kind A: its per-frame steps, action starters, command recognisers and command handlers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// Calls into the kind's routines with a zeroed actor and records the order of the stubbed calls.
struct kind_a_rig {
    guest_fixture f{&st12vs_module};
    explicit kind_a_rig(std::vector<uint32_t> stubs = {}) {
        // R4 to R6 need not survive a call under the SH calling convention. Overwriting them makes
        // a routine that forgets to reload the actor pass 0xDEAD to its next callee.
        for (uint32_t a : stubs) f.stub(a, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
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

// The motion step: each mode's routine (R4 = the actor, returning to the re-run tail), GAME.BIN's step
// for the others; the re-run of the check-flag step only for a flag of exactly 1.
TEST(St12vsKindA, MotionStepByModeThenTheReRun) {
    // The modes next to the kind's own, 17, 25 and 34, are included to pin both ends of the table.
    struct row {
        uint8_t mode;
        uint32_t routine;
    };
    const row rows[] = {
        {16, st12vs::F_0609CE6C}, {26, st12vs::F_0609CB14}, {27, st12vs::F_0609CCAA},
        {28, st12vs::F_0609D0FA}, {29, st12vs::F_0609D38E}, {30, st12vs::F_0609D664},
        {31, st12vs::F_0609D984}, {32, st12vs::F_0609DB0A}, {33, st12vs::F_0609DD54},
        {0, game::F_0606943C},    {17, game::F_0606943C},   {25, game::F_0606943C},
        {34, game::F_0606943C},   {255, game::F_0606943C},
    };
    for (const row &w : rows) {
        // 2 is there because a plain non-zero test would treat it like 1; it must neither cause a
        // re-run nor be cleared.
        for (uint8_t rerun : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "mode " << +w.mode << ", re-run " << +rerun);
            kind_a_rig r({w.routine, st12vs::F_0609E298});
            r.f.put8(A + act::MOTION, w.mode);
            r.f.put8(A + act::RERUN, rerun);
            r.run(st12vs::F_0609E2F0);
            std::vector<uint32_t> want = {w.routine};
            if (rerun == 1) want.push_back(st12vs::F_0609E298);
            EXPECT_EQ(r.called(), want);
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            // One return address for every mode: the routines are called, not jumped to, and come
            // back to the common tail.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), "0609E36E");
            EXPECT_EQ(r.f.get8(A + act::RERUN), rerun == 1 ? 0u : rerun);
        }
    }
    // 0609E36E: the re-run tail with the step's frame.
    kind_a_rig t({st12vs::F_0609E298});
    t.f.put8(A + act::RERUN, 1);
    t.f.push_arg(0xA5A5000Eu);  // R14
    // The tail pops the return address first and R14 second, the reverse of the pushes.
    t.f.push_arg(0xA5A50000u);  // PR
    t.f.c.r[14] = A;
    // With R4 zero, the tail can find the actor only through R14.
    t.f.c.r[4] = 0;
    t.f.run_raw(0x0609E36E);
    EXPECT_EQ(t.called(), std::vector<uint32_t>{st12vs::F_0609E298});
    EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(t.f.c.next), "A5A50000");
    EXPECT_EQ(gt_hex(t.f.c.r[14]), "A5A5000E");
    EXPECT_EQ(t.f.get8(A + act::RERUN), 0u);
}

// The check-flag step: bit 0, then bit 2, then bit 1, each byte read afresh; an action started by the
// special-move handler ends the step; nothing while a reaction is pending.
TEST(St12vsKindA, CheckFlagStepOrder) {
    struct row {
        const char *name;
        uint8_t checks, reaction;
        // What the special-move handler returns: a non-zero low byte means an action was started.
        // 0x100 therefore counts as nothing started.
        uint32_t special_r0;
        std::vector<uint32_t> calls;
    };
    const uint32_t B0 = st12vs::F_0609DF0E, B2 = st12vs::F_0609E1EE, B1 = st12vs::F_0609E062;
    const row rows[] = {
        {"all three, nothing started", 0x07, 0, 0, {B0, B2, B1}},
        {"the special move started", 0x07, 0, 1, {B0, B2}},
        {"only its low byte counts", 0x07, 0, 0x100, {B0, B2, B1}},
        {"a reaction pending", 0x07, 3, 0, {}},
        {"bits 3 and 4 only", 0x18, 0, 0, {}},
        {"bit 1 only", 0x02, 0, 0, {B1}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The bit 2 handler is stubbed separately because its R0 has to come from the row.
        kind_a_rig r({B0, B1});
        r.f.stub(B2, [&](sh2_ctx &c) { c.r[0] = w.special_r0; });
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st12vs::F_0609E298);
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
    // A handler that clears the bits ends the tests after it.
    kind_a_rig r({B2, B1});
    // The flags start as 0x05 and this handler turns them into 0x02. Bit 2 is then clear and its
    // handler is skipped, while bit 1 has appeared and its handler runs; a step working from one
    // early copy would call the other.
    r.f.stub(B0, [&](sh2_ctx &) { r.f.put8(A + act::CHECKS, 0x02); });
    r.f.put8(A + act::CHECKS, 0x05);
    r.run(st12vs::F_0609E298);
    EXPECT_EQ(r.called(), (std::vector<uint32_t>{B0, B1}));
}

// The reaction step: GAME.BIN's dispatcher by a jump, R0 = the reaction byte, R4 the actor.
TEST(St12vsKindA, ReactionStepJumpsToTheDispatcher) {
    for (const uint32_t entry : {0x0609E3AAu, 0x0609E3AEu}) {
        SCOPED_TRACE(gt_hex(entry));
        kind_a_rig r({game::F_06069540});
        // A value with bit 7 set shows the extension: the SH byte load gives 0xFFFFFF85, and the
        // dispatcher must get 0x85.
        r.f.put8(A + act::REACTION, 0x85);
        // The second entry lies past the load, so R0 is preset to the sign-extended byte the load
        // would leave.
        r.f.c.r[0] = 0xFFFFFF85u;
        r.run(entry);
        ASSERT_EQ(r.f.calls.size(), 1u);
        EXPECT_EQ(r.f.calls[0].r[0], 0x85u);
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
    }
}

// The starters: the resets, the action, mode, posture and extra field; a refused payment starts nothing.
TEST(St12vsKindA, Starters) {
    // The zero-cost rows skip the payment. Where speeds is false, the second reset is not called
    // and the actor keeps its speed 0x1234 and the 7 at +148.
    struct row {
        uint32_t entry, cost;
        bool speeds;
        uint8_t action, mode;
        uint32_t vx, range;
    };
    // clang-format off
    const row rows[] = {
        {0x0609C852, 0, true, 23, 26, 0x00600000, 0}, {0x0609C880, 0, true, 24, 26, 0xFFA00000, 0},
        {0x0609C980, 0, true, 216, 28, 0, 0},         {0x0609C9A8, 0, false, 160, 29, 0x1234, 7},
        {0x0609C9CA, 0, false, 160, 30, 0x1234, 7},   {0x0609C9EC, 0, true, 168, 31, 0, 0},
        {0x0609CA14, 16, true, 218, 32, 0, 0},        {0x0609CA4A, 32, true, 217, 33, 0, 0},
        {0x0609CA84, 32, true, 217, 33, 0, 1},        {0x0609CAD8, 32, true, 217, 33, 0, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        for (const bool refused : {false, true}) {
            if (refused && w.cost == 0) continue;
            SCOPED_TRACE(testing::Message() << gt_hex(w.entry) << (refused ? " refused" : ""));
            kind_a_rig r({game::F_0606C5F0});
            // Zeroes +136 to +159, which includes the range word at +148. A starter must therefore
            // store its range after this call, or the 1 and 2 of the last two rows would be lost.
            r.f.stub(game::F_0606C612, [&](sh2_ctx &) { r.f.fill(A + 136, A + 160, 0); });
            // Only the low byte is the answer: 0x300 accepts the payment although R0 is not zero,
            // and 0x301 refuses it.
            r.f.stub(game::F_0606D428, [&](sh2_ctx &c) { c.r[0] = refused ? 0x301 : 0x300; });
            r.f.put8(A + act::ACTION, 9);
            r.f.put8(A + act::MOTION, 9);
            r.f.put8(A + act::CROUCH, 1);
            r.f.put32(A + act::VX, 0x1234);
            r.f.put32(A + 148, 7);
            r.run(w.entry);
            std::vector<uint32_t> want;
            // The payment comes before the resets, so a refused move leaves the current action as
            // it was.
            if (w.cost) want.push_back(game::F_0606D428);
            if (!refused) want.push_back(game::F_0606C5F0);
            if (!refused && w.speeds) want.push_back(game::F_0606C612);
            EXPECT_EQ(r.called(), want);
            if (w.cost) {
                EXPECT_EQ(r.f.calls[0].r[5], w.cost);
            }
            EXPECT_EQ(r.f.get8(A + act::ACTION), refused ? 9u : w.action);
            EXPECT_EQ(r.f.get8(A + act::MOTION), refused ? 9u : w.mode);
            EXPECT_EQ(r.f.get8(A + act::CROUCH), refused ? 1u : 0u);
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(refused ? 0x1234 : w.vx));
            EXPECT_EQ(r.f.get32(A + 148), refused ? 7u : w.range);
        }
    }
    // 0609C9FE: the shot's stores with the action in R3 and the starter's frame.
    kind_a_rig s;
    s.f.push_arg(0xA5A5000Eu);
    s.f.push_arg(0xA5A50000u);
    // 77 differs from the 168 the full starter uses, which shows that this entry takes the action
    // from R3 while setting mode 31 itself.
    s.f.c.r[14] = A, s.f.c.r[3] = 77;
    s.f.run_raw(0x0609C9FE);
    EXPECT_EQ(s.f.get8(A + act::ACTION), 77u);
    EXPECT_EQ(s.f.get8(A + act::MOTION), 31u);
    EXPECT_EQ(gt_hex(s.f.c.next), "A5A50000");
    EXPECT_EQ(gt_hex(s.f.c.r[14]), "A5A5000E");
}

// The depth-line starter: the next line down without 0x8020 held, up with either bit; off the lines none.
TEST(St12vsKindA, DepthLineStarter) {
    // The three lines are 0, 0x00600000 and 0x00C00000, and both directions wrap: down from
    // 0x00C00000 goes to 0, and up from 0 goes to 0x00C00000.
    struct row {
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    };
    const row rows[] = {
        {0x00C00000, 0, 0},          {0x00C00000, 0x0020, 0x00600000},
        {0x00600000, 0, 0x00C00000}, {0x00600000, 0x0020, 0},
        {0x00600000, 0x8000, 0},     {0, 0, 0x00600000},
        {0, 0x8020, 0x00C00000},     {0x00300000, 0, 0},
        {0x00300000, 0x0020, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(testing::Message() << gt_hex(w.depth) << " " << w.held);
        kind_a_rig r({game::F_0606C5F0});
        r.f.stub(game::F_0606C612, [&](sh2_ctx &) { r.f.fill(A + 136, A + 160, 0); });
        // The seed must not survive: from a depth off the lines the action still starts, with a
        // target of 0.
        r.f.put32(A + act::MOTION_WORD, 0x5555);
        r.f.put32(A + act::DEPTH, w.depth);
        r.f.put16(A + act::HELD, w.held);
        r.run(st12vs::F_0609C8AE);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 27u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(w.target));
    }
}

// The recognisers: GAME.BIN's standard slots, then slots 8 and 9 with the kind's tables, the last a tail
// call.
TEST(St12vsKindA, CommandRecognisers) {
    kind_a_rig r({game::F_0606CE6E, game::F_0606925C});
    r.run(st12vs::F_0609DEEC);
    ASSERT_EQ(r.called(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), "06092D9A");
    EXPECT_EQ(r.f.calls[1].r[6], 8u);
    // The stub has overwritten R4 by now, so the actor must have been loaded again for the last
    // call.
    EXPECT_EQ(gt_hex(r.f.calls[2].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[2].r[5]), "06092CEC");
    EXPECT_EQ(r.f.calls[2].r[6], 9u);
    EXPECT_EQ(gt_hex(r.f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "the tail call returns to the caller";
}

// The request and button handler: the dash requests by action, then the button table.
TEST(St12vsKindA, RequestAndButtonHandler) {
    // Command slot n keeps its byte at 290 + 4n, so slots 2, 3 and 4 are at +298, +302 and +306. A
    // value of 1 is a completed command.
    struct row {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        uint32_t r0;
        std::vector<uint32_t> calls;
        // 5 is no real facing, so any write by the handler shows. The variant words start at 9 for
        // the same reason.
        uint8_t facing;    // after (start 5)
        uint32_t variant;  // +152 or +148 after (start 9)
        uint32_t at;       // which variant word
    };
    const uint32_t ON = st12vs::F_0609C852, BACK = st12vs::F_0609C880, CHARGE = st12vs::F_0609C980,
                   SHOT = st12vs::F_0609C9EC, P162 = game::F_0606AF70, P170 = game::F_0606B058;
    // clang-format off
    const row rows[] = {
        {"slot 2: the dash on, facing 0", 16, 1, 1, 1, 0, 0, 1, {ON}, 0, 9, 152},
        {"slot 3: the dash on, facing 1", 16, 2, 1, 1, 0, 0, 1, {ON}, 1, 9, 152},
        {"slot 4: the dash back", 16, 0, 0, 1, 0, 0, 1, {BACK}, 5, 9, 152},
        {"action 23: slot 2 ignored, the buttons", 23, 1, 0, 0, 0, 1, 1, {P162}, 5, 9, 152},
        {"action 23: slot 4", 23, 1, 1, 1, 0, 0, 1, {BACK}, 5, 9, 152},
        {"action 24: slot 4 ignored", 24, 0, 0, 1, 0, 0, 0, {}, 5, 9, 152},
        {"action 24: slot 3", 24, 0, 1, 1, 0, 0, 1, {ON}, 1, 9, 152},
        {"no direction, button A", 16, 0, 0, 0, 0, 1, 1, {P162}, 5, 9, 152},
        {"no direction, B held: the charge, variant 0", 16, 0, 0, 0, 0x0004, 0, 1, {CHARGE}, 5, 0, 152},
        {"a horizontal direction, B held: variant 1", 16, 0, 0, 0, 0x0044, 0, 1, {CHARGE}, 5, 1, 152},
        {"both horizontal bits: nothing", 16, 0, 0, 0, 0x00C0, 1, 0, {}, 5, 9, 152},
        {"0x20 alone, A: action 170", 16, 0, 0, 0, 0x0020, 1, 1, {P170}, 5, 9, 148},
        {"0x20 alone, C: the shot, variant 0", 16, 0, 0, 0, 0x0020, 4, 1, {SHOT}, 5, 0, 148},
        {"0x20 with another bit, C: variant 1", 16, 0, 0, 0, 0x00A0, 4, 1, {SHOT}, 5, 1, 148},
        {"0x10 alone: nothing", 16, 0, 0, 0, 0x0010, 5, 0, {}, 5, 9, 148},
        {"2 is not completed", 16, 2, 2, 2, 0x0010, 0, 0, {}, 5, 9, 148},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_a_rig r({ON, BACK, CHARGE, SHOT, P162, P170});
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + 298, w.s2);
        r.f.put8(A + 302, w.s3);
        r.f.put8(A + 306, w.s4);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::FACING, 5);
        r.f.put32(A + 148, 9);
        r.f.put32(A + 152, 9);
        r.run(st12vs::F_0609E062);
        // 1 when something was started, 0 when the input led to nothing.
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.called(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get32(A + w.at), w.variant);
        const bool on = !w.calls.empty() && w.calls[0] == ON, back = !w.calls.empty() && w.calls[0] == BACK;
        // A request is used up only by the dash it starts. In the first row slots 3 and 4 are
        // completed as well and must keep their 1.
        EXPECT_EQ(r.f.get8(A + 298), on && w.facing == 0 ? 0u : w.s2);
        EXPECT_EQ(r.f.get8(A + 302), on && w.facing == 1 ? 0u : w.s3);
        EXPECT_EQ(r.f.get8(A + 306), back ? 0u : w.s4);
    }
    // 0609E0E8: from the slot-4 test, R0 = its byte.
    for (const uint32_t r0 : {1u, 0u}) {
        SCOPED_TRACE(r0);
        kind_a_rig r({BACK, P162});
        for (uint32_t v : {14u, 13u, 12u, 11u, 0x10u}) r.f.push_arg(0xA5A50000u + v);
        // Room for the routine's two local words, at +0 and +4 below the saved registers; both are
        // zero, meaning no direction.
        r.f.c.r[15] -= 8;
        r.f.put16(r.f.c.r[15], 0);
        r.f.put16(r.f.c.r[15] + 4, 0);
        // The byte is 1 in both passes. With R0 at 0 the buttons are tried all the same, so this
        // entry goes by the register and does not read the slot again.
        r.f.put8(A + 306, 1);
        r.f.put16(A + act::PRESSED, 1);
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[12] = 1, r.f.c.r[0] = r0;
        r.f.run_raw(0x0609E0E8);
        EXPECT_EQ(r.called(), std::vector<uint32_t>{r0 ? BACK : P162});
        EXPECT_EQ(r.f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50010");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
        EXPECT_EQ(gt_hex(r.f.c.r[11]), "A5A5000B");
    }
}

// The special-move handler: slot 8 with no direction, else slot 9 by the changed buttons.
TEST(St12vsKindA, SpecialMoveHandler) {
    // A held 0x0010 blocks slot 8 but 0x0100 does not. Slot 9 tests bit 0x0001 before 0x0002, so a
    // changed word of 3 gives range 1; 0x0004 leads to range 2.
    struct row {
        const char *name;
        uint8_t s8, s9;
        uint16_t held, changed;
        uint32_t r0, routine;
        uint8_t s8_after, s9_after;
    };
    // clang-format off
    const row rows[] = {
        {"slot 8: the rapid shots", 1, 1, 0x0100, 4, 1, st12vs::F_0609CA14, 0, 1},
        {"slot 8 with a direction: kept, on to slot 9", 1, 1, 0x0010, 4, 1, st12vs::F_0609CAD8, 1, 0},
        {"slot 8 with a direction, slot 9 empty", 1, 0, 0x0010, 4, 0, 0, 1, 0},
        {"slot 9, bit 0x0001: range 1", 0, 1, 0, 3, 1, st12vs::F_0609CA84, 0, 0},
        {"slot 9, bit 0x0002: range 0", 0, 1, 0, 2, 1, st12vs::F_0609CA4A, 0, 0},
        {"slot 9 without a changed button: kept", 0, 1, 0, 0x0100, 0, 0, 0, 1},
        {"2 is not completed", 2, 2, 0, 7, 0, 0, 2, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_a_rig r({st12vs::F_0609CA14, st12vs::F_0609CA4A, st12vs::F_0609CA84, st12vs::F_0609CAD8});
        r.f.put8(A + 322, w.s8);
        r.f.put8(A + 326, w.s9);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + 422, w.changed);
        r.run(st12vs::F_0609E1EE);
        EXPECT_EQ(r.f.c.r[0], w.r0);
        // The four starters are stubbed, so an empty list means that none was tried, not that one
        // was refused.
        EXPECT_EQ(r.called(), w.routine ? std::vector<uint32_t>{w.routine} : std::vector<uint32_t>{});
        // The slot that started the move is cleared and the other keeps its value, so a command
        // blocked by a direction is still there for a later step.
        EXPECT_EQ(r.f.get8(A + 322), w.s8_after);
        EXPECT_EQ(r.f.get8(A + 326), w.s9_after);
    }
}

}  // namespace
