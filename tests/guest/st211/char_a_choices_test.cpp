// The first stage character's control step and choices: the order of the choices and when they stop,
// the movement choice's priorities, turns, stances and walk, the ground and air button tables with the
// requests and the box of action 161, and the special commands' slot order, buttons and facings.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
// Stand for the caller's R14 and return address in the tests that enter a routine part way. They
// go on the stack by hand, and finding them again afterwards shows that the routine popped its
// frame in the right order.
constexpr uint32_t OUTER_R14 = 0x0600E000u, OUTER_PR = 0x06001230u;

// Zeroes the whole record and passes it in R4. Call it before setting any field, since it wipes
// what was there; a field that a row does not mention is therefore 0.
void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
}

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> got;
    for (const call_rec &c : f.calls) got.push_back(c.addr);
    return got;
}

// The four choices are stubs, so only the control step's own decisions show: which check bits let
// a choice run, and which results end the step. A nonzero low byte from the special or the ground
// choice stops it; 0x100 from the special choice has a low byte of 0 and the step goes on to the
// air choice.
TEST(St211CharAChoices, ControlStepOrderAndStops) {
    const uint32_t MOVE = st211::F_0609B496, SPECIAL = st211::F_0609B84C, GROUND = st211::F_0609B644,
                   AIR = st211::F_0609B7B6;
    struct row {
        const char *name;
        uint32_t at;  // 0: the head
        uint8_t reaction, checks;
        // The T flag at an inner entry, as the bit test just before it would leave it: SH-2 TST
        // sets T when the result is zero, so true stands for a clear bit and the choice is
        // skipped.
        bool t;
        uint32_t special_r0, ground_r0;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"a pending reaction: nothing at all", 0, 1, 0x0F, false, 1, 1, {}},
        {"every choice in order", 0, 0, 0x0F, false, 0, 0, {MOVE, SPECIAL, GROUND, AIR}},
        {"a special started ends the step", 0, 0, 0x0F, false, 1, 0, {MOVE, SPECIAL}},
        {"only the low byte of its result counts", 0, 0, 0x0F, false, 0x100, 0, {MOVE, SPECIAL, GROUND, AIR}},
        {"a ground button started ends it", 0, 0, 0x0F, false, 0, 1, {MOVE, SPECIAL, GROUND}},
        {"the air choice alone", 0, 0, 0x08, false, 0, 0, {AIR}},
        {"the ground choice alone, started", 0, 0, 0x02, false, 0, 1, {GROUND}},
        {"inside: the movement bit clear", 0x0609B998, 0, 0x0F, true, 0, 0, {SPECIAL, GROUND, AIR}},
        {"inside: the movement bit set", 0x0609B998, 0, 0x0F, false, 0, 0, {MOVE, SPECIAL, GROUND, AIR}},
        {"inside: the special bit clear", 0x0609B9A4, 0, 0x0F, true, 1, 0, {GROUND, AIR}},
        {"inside: the special bit set", 0x0609B9A4, 0, 0x0F, false, 1, 0, {SPECIAL}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::CHECKS, w.checks);
        for (uint32_t a : {MOVE, AIR}) f.stub(a);
        f.stub_ret(SPECIAL, w.special_r0);
        f.stub_ret(GROUND, w.ground_r0);
        if (w.at == 0) {
            f.run(st211::F_0609B984);
        } else {
            // Rebuilds the frame that the skipped opening would have pushed, R14 first and PR on
            // top. R14 must then hold the actor, because an inner entry no longer copies it from
            // R4.
            f.push_arg(OUTER_R14);
            f.push_arg(OUTER_PR);
            f.c.r[14] = A, f.c.t = w.t;
            // The raw run gives back the address where control left the routine. OUTER_PR there
            // means it returned through the stacked address and not through the PR register.
            EXPECT_EQ(gt_hex(f.run_raw(w.at)), gt_hex(OUTER_PR));
            EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OUTER_R14));
        }
        EXPECT_EQ(addrs(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // The control step itself writes no RAM. Whatever a choice changes is done inside the
        // choice, which is a stub here.
        f.expect_ram_only({});
    }
}

// Each row gives the held directions and the actor's state, and names the one setter that should
// win. The rows with several bits fix the priority: 0x8012 holds plane change, guard and jump and
// gives the plane change, 0x0012 gives the guard, and 0x0060 gives the stance down before the
// walk.
TEST(St211CharAChoices, MovementChoice) {
    struct row {
        const char *name;
        // Bits 0x40 and 0x80 are the two directions, and their meaning depends on the facing. With
        // facing 0, 0x40 turns and 0x80 walks; with facing 1, 0x80 turns and 0x40 walks. A facing
        // of 2 fits neither pair, so nothing happens.
        uint16_t held;
        uint8_t action, posture, facing;
        uint32_t setter;  // 0: none
        uint8_t facing_after;
        // One row enters with 21 here while the record's action is 17 and still expects the stance
        // up. The routine must load the action itself, since a leftover 21 in R0 would suppress
        // that setter.
        uint32_t r0 = GT_CANARY;  // R0 at entry
    };
    // clang-format off
    const row rows[] = {
        {"plane change 0x8000 over everything", 0x8012, 25, 0, 0, game::F_0606C25C, 0},
        {"plane change 0x2000", 0x2000, 16, 1, 1, game::F_0606C25C, 1},
        {"plane change 0x0800", 0x0800, 17, 0, 0, game::F_0606C25C, 0},
        {"guard 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"guard 42 wins over the jump", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no new jump in the jump", 0x0010, 25, 0, 0, 0, 0},
        {"turning, stance 1: facing 0 turns", 0x0040, 17, 1, 0, game::F_0606AAF4, 1},
        {"turning, stance 1: facing 1 turns", 0x0080, 17, 1, 1, game::F_0606AAF4, 0},
        {"turning, stance 0: no new turn", 0x0040, 17, 0, 0, 0, 0},
        {"turning, stance 0: action 20 follows", 0x0020, 17, 0, 0, game::F_0606AA5C, 0},
        {"turn from facing 1", 0x0080, 16, 0, 1, game::F_0606AAAC, 0},
        {"turn from facing 0", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"a reversed walk turns first", 0x0040, 22, 0, 0, game::F_0606AAAC, 1},
        {"stance 1 turn", 0x0040, 18, 1, 0, game::F_0606AAF4, 1},
        {"no stance turn in 19: stance up", 0x0040, 19, 1, 0, game::F_0606AA84, 0},
        {"stance down", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"in 20 no new stance down", 0x0020, 20, 0, 0, 0, 0},
        {"stance up", 0x0000, 18, 1, 0, game::F_0606AA84, 0},
        {"turning in stance 1 without a turn: stance up by the action", 0x0000, 17, 1, 0, game::F_0606AA84, 0, 21},
        {"in 21 no new stance up", 0x0000, 21, 1, 0, 0, 0},
        {"walk, facing 1", 0x0040, 16, 0, 1, game::F_0606AB1C, 1},
        {"walk, facing 0, from action 1", 0x0080, 1, 0, 0, game::F_0606AB1C, 0},
        {"stance down before the walk", 0x0060, 16, 0, 1, game::F_0606AA5C, 1},
        {"walk stops without a direction", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walk goes on with its direction", 0x0080, 22, 0, 0, 0, 0},
        {"a facing of 2 matches no turn or walk", 0x0040, 16, 0, 2, 0, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::CROUCH, w.posture);
        f.put8(A + act::FACING, w.facing);
        if (w.setter) f.stub(w.setter);
        f.c.r[0] = w.r0;
        f.run(st211::F_0609B496);
        if (w.setter) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            // The setter is reached by a jump after the frame is gone, so it returns directly to
            // the caller of the choice. A call in its place would leave a return address inside
            // the choice.
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump with R14 popped";
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), gt_hex(f.c.r[14]));
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        // The setter is a stub, so a changed facing can only come from the choice itself, which
        // flips it between 0 and 1 when it starts a turn.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
    }
}

TEST(St211CharAChoices, MovementChoiceInside) {
    // 0609B4C0 pops R14 and guards by R7; 0609B5C0 takes the action in R0 for its stance-up test while
    // R14 keeps it for the walk; 0609B604 walks facing 1 on 0x40 alone.
    struct row {
        const char *name;
        uint32_t at, r0, r5, r7, r14;
        uint32_t setter;
    };
    // clang-format off
    const row rows[] = {
        {"guard 44 by R7", 0x0609B4C0, 0, 0x22, 0x20, 16, game::F_0606AE7C},
        {"guard 40", 0x0609B4C0, 0, 0x02, 0, 16, game::F_0606ADC4},
        {"stance up by R0", 0x0609B5C0, 16, 0, 0, 16, game::F_0606AA84},
        {"no stance up for R0 = 21", 0x0609B5C0, 21, 0, 0, 16, 0},
        {"the walk of facing 1", 0x0609B604, 0, 0x40, 0, 16, game::F_0606AB1C},
        {"another direction: the stop test", 0x0609B604, 0, 0x00, 0, 22, game::F_0606AA00},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        f.put8(A + act::CROUCH, w.at == 0x0609B5C0u ? 1 : 0);
        // 99 matches no row's R0 or R14, so a result that follows those registers shows that the
        // inner entry does not load the action from the record again. With R0 = 21 and R14 = 16
        // the stance up is refused, which only R0 explains.
        f.put8(A + act::ACTION, 99);
        if (w.setter) f.stub(w.setter);
        // R14 is the whole frame of this routine. PR is never stacked, because the setters are
        // jumped to, so a run without a setter ends at the sentinel return address.
        f.push_arg(OUTER_R14);
        f.c.r[0] = w.r0, f.c.r[5] = w.r5, f.c.r[6] = 1, f.c.r[7] = w.r7, f.c.r[14] = w.r14;
        const uint32_t next = f.run_raw(w.at);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OUTER_R14));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        if (w.setter) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
        } else {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(gt_hex(next), gt_hex(SH2_SENTINEL_PR));
        }
    }
}

// Completed commands come before the buttons: the side step away, the side step toward, then the
// hop. Action 23 shuts out both side steps and action 24 the hop. Only when none of them starts do
// the pressed buttons count, with the held directions choosing the setter and button 1 winning
// over button 4.
TEST(St211CharAChoices, GroundButtons) {
    // A command slot is 4 bytes long and its completed flag is the byte at +2. Slots 2, 3 and 4
    // thus have their flags at COMMANDS + 10, + 14 and + 18.
    const uint32_t AWAY = act::COMMANDS + 4 * 2 + 2, TOWARD = act::COMMANDS + 4 * 3 + 2,
                   HOP = act::COMMANDS + 4 * 4 + 2;
    struct row {
        const char *name;
        uint8_t action;
        uint8_t away, toward, hop;
        uint16_t held, pressed;
        uint32_t setter;  // 0: none
        int facing;       // -1: left as it was (0x11)
        // 1 when something was started, which is what makes the control step skip the air choice;
        // 0 when nothing was.
        uint32_t r0;
        // Only the slot that was served is cleared. With all three completed in action 16, the
        // flags 1, 1, 1 become 0, 1, 1, and the other two commands stay completed for a later
        // call.
        uint8_t away_after, toward_after, hop_after;
    };
    // clang-format off
    const row rows[] = {
        {"side step away", 16, 1, 1, 1, 0, 1, st211::F_0609AC0E, 0, 1, 0, 1, 1},
        {"side step toward", 16, 0, 1, 1, 0, 1, st211::F_0609AC0E, 1, 1, 0, 0, 1},
        {"hop", 16, 0, 0, 1, 0, 1, st211::F_0609AC40, -1, 1, 0, 0, 0},
        {"in a side step only the hop", 23, 1, 1, 1, 0, 0, st211::F_0609AC40, -1, 1, 1, 1, 0},
        {"in the hop no hop", 24, 0, 0, 1, 0, 0, 0, -1, 0, 0, 0, 1},
        {"in the hop the side steps", 24, 0, 1, 1, 0, 0, st211::F_0609AC0E, 1, 1, 0, 0, 1},
        {"still: button 1", 16, 0, 0, 0, 0x0000, 0x0001, game::F_0606AF70, -1, 1, 0, 0, 0},
        {"still: button 4", 16, 0, 0, 0, 0x0000, 0x0004, game::F_0606AF0C, -1, 1, 0, 0, 0},
        {"still: both, button 1", 16, 0, 0, 0, 0x0000, 0x0005, game::F_0606AF70, -1, 1, 0, 0, 0},
        {"a direction: button 1", 16, 0, 0, 0, 0x0040, 0x0001, game::F_0606AFA2, -1, 1, 0, 0, 0},
        {"a direction: both, button 1", 16, 0, 0, 0, 0x0080, 0x0005, game::F_0606AFA2, -1, 1, 0, 0, 0},
        {"0x20: button 1", 16, 0, 0, 0, 0x0020, 0x0001, game::F_0606B058, -1, 1, 0, 0, 0},
        {"0x20: button 4, the dash", 16, 0, 0, 0, 0x0020, 0x0004, st211::F_0609ACA2, -1, 1, 0, 0, 0},
        {"0x20 with a direction: the dash", 16, 0, 0, 0, 0x0060, 0x0004, st211::F_0609ACA2, -1, 1, 0, 0, 0},
        {"0x20 with the other direction: 170", 16, 0, 0, 0, 0x00A0, 0x0001, game::F_0606B058, -1, 1, 0, 0, 0},
        {"the jump bit alone: nothing", 16, 0, 0, 0, 0x0010, 0x0001, 0, -1, 0, 0, 0, 0},
        {"a direction and the jump bit: nothing", 16, 0, 0, 0, 0x0050, 0x0005, 0, -1, 0, 0, 0, 0},
        {"no button", 16, 0, 0, 0, 0x0000, 0x0002, 0, -1, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        // 0x11 is neither of the facings the side steps write, so both a written 0 and a written 1
        // can be told from a facing left alone.
        f.put8(A + act::FACING, 0x11);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + AWAY, w.away);
        f.put8(A + TOWARD, w.toward);
        f.put8(A + HOP, w.hop);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        if (w.setter) f.stub(w.setter);
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x5A);
        f.run(st211::F_0609B644);
        EXPECT_EQ(f.c.r[0], w.r0);
        if (w.setter) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            // The routine holds 0 in R13 and 1 in R11 when it calls a setter. The test that enters
            // at the setter's return point has to supply the same two values.
            EXPECT_EQ(f.calls[0].r[13], 0u);
            EXPECT_EQ(f.calls[0].r[11], 1u);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ((int)f.get8(A + act::FACING), w.facing < 0 ? 0x11 : w.facing);
        EXPECT_EQ(f.get8(A + AWAY), w.away_after);
        EXPECT_EQ(f.get8(A + TOWARD), w.toward_after);
        EXPECT_EQ(f.get8(A + HOP), w.hop_after);
        // None of these rows leads to action 161, the one that builds a box request, so the fill
        // must still be there.
        EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 0x5Au) << "no box request";
    }
}

// Action 161 (a direction with button 4) and its box request: the fields from +4 on, +0 to +3 as they
// were, the box call with the actor and the request; the same from the setter's return point.
TEST(St211CharAChoices, GroundButtonBoxRequest) {
    for (bool inside : {false, true}) {
        SCOPED_TRACE(inside ? "from 0609B744" : "from the head");
        guest_fixture f{&st211_module};
        actor(f);
        f.put16(A + act::HELD, 0x0080);
        f.put16(A + act::PRESSED, 0x0004);
        f.stub(game::F_0606AF3E);
        f.stub(game::F_0606E0E0);
        const uint32_t B = game::BOX_REQUEST;
        f.fill(B, B + 24, 0x5A);
        if (inside) {
            // The words go down in the order the routine saves them: R14, R13, R12, R11 and PR,
            // with one more zero word on top. All six must come off again for R15 to return to
            // GT_STACK_TOP.
            for (uint32_t v : {OUTER_R14, 0x0600E00Du, 0x0600E00Cu, 0x0600E00Bu, OUTER_PR, 0u}) f.push_arg(v);
            f.c.r[14] = A, f.c.r[13] = 0, f.c.r[11] = 1;
            EXPECT_EQ(gt_hex(f.run_raw(0x0609B744)), gt_hex(OUTER_PR));
            EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
            EXPECT_EQ(gt_hex(f.c.r[13]), "0600E00D");
            EXPECT_EQ(gt_hex(f.c.r[11]), "0600E00B");
        } else {
            f.run(st211::F_0609B644);
        }
        EXPECT_EQ(f.c.r[0], 1u);
        std::vector<uint32_t> want = {game::F_0606AF3E, game::F_0606E0E0};
        // The inner run begins after the setter has returned, so only the box call is left to
        // expect.
        if (inside) want.erase(want.begin());
        EXPECT_EQ(addrs(f), want);
        // The box call is the last one in both runs, while its index differs: 1 from the head, 0
        // from the return point.
        const call_rec &box = f.calls.back();
        EXPECT_EQ(gt_hex(box.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(box.r[5]), gt_hex(B));
        if (!inside) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), "0609B744");
        }
        // Words are stored high byte first, so 0xFF, 0xE8 at +8 is the signed word -24 and 0xFF,
        // 0xF0 at +20 is -16. The four bytes of 0x5A at the start show that the routine leaves +0
        // to +3 to others.
        EXPECT_EQ(f.get_bytes(B, 24),
                  (std::vector<uint8_t>{0x5A, 0x5A, 0x5A, 0x5A, 184, 28, 0, 16, 0xFF, 0xE8, 0, 0,
                                        0,    16,   0,    24,   0,   8,  0, 48, 0xFF, 0xF0, 0, 0}));
    }
}

// Button 1 is tested first, so 0x0005 gives the same setter as 0x0001. Holding 0x20 changes only
// the setter of button 1, from F_0606B100 to F_0606B122; button 4 leads to F_0606B0BC either way.
TEST(St211CharAChoices, AirButtons) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t setter;
    };
    // clang-format off
    const row rows[] = {
        {"0x20: button 1, action 179", 0x0020, 0x0001, game::F_0606B122},
        {"0x20: both, action 179", 0x0020, 0x0005, game::F_0606B122},
        {"0x20: button 4, action 176", 0x0020, 0x0004, game::F_0606B0BC},
        {"button 1, action 178", 0x0080, 0x0001, game::F_0606B100},
        {"both, action 178", 0x0000, 0x0005, game::F_0606B100},
        {"button 4, action 176", 0x0000, 0x0004, game::F_0606B0BC},
        {"no button", 0x0020, 0x0010, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        if (w.setter) f.stub(w.setter);
        f.run(st211::F_0609B7B6);
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        if (w.setter) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        // Unlike the ground choice, this one writes nothing of its own: no command flag, no
        // facing, no box request.
        f.expect_ram_only({});
    }
}

// The slots are tried from 8 up to 13 and the first that can start is served. Slot 9 needs no
// button; the others also need button 1 or 4 in CHANGED and are passed over without one. Slots 10
// and 12 set facing 0, slots 11 and 13 facing 1.
TEST(St211CharAChoices, SpecialCommands) {
    struct row {
        const char *name;
        // For example 0x34 is slots 10, 12 and 13; with button 1 slot 10 is served and 0x30
        // remains. The row 0x3D leaves out slot 9, which would start even without a button.
        uint8_t completed;  // bit k: slot 8 + k
        uint16_t changed;
        uint32_t setter;  // 0: none
        int facing;       // -1: left as it was (0x11)
        uint8_t completed_after;
    };
    // clang-format off
    const row rows[] = {
        {"slot 8, button 1", 0x01, 0x0001, st211::F_0609AD0C, -1, 0x00},
        {"slot 8, button 4", 0x01, 0x0004, st211::F_0609ACDA, -1, 0x00},
        {"slot 8, both: button 1", 0x01, 0x0005, st211::F_0609AD0C, -1, 0x00},
        {"slot 9 whatever the buttons", 0x02, 0x0000, st211::F_0609AE4C, -1, 0x00},
        {"slot 10, button 1", 0x04, 0x0001, st211::F_0609ADA4, 0, 0x00},
        {"slot 10, button 4", 0x04, 0x0004, st211::F_0609AD6C, 0, 0x00},
        {"slot 11, button 1", 0x08, 0x0001, st211::F_0609ADA4, 1, 0x00},
        {"slot 11, button 4", 0x08, 0x0004, st211::F_0609AD6C, 1, 0x00},
        {"slot 12, button 1", 0x10, 0x0001, st211::F_0609AE14, 0, 0x00},
        {"slot 12, button 4", 0x10, 0x0004, st211::F_0609ADDC, 0, 0x00},
        {"slot 13, button 1", 0x20, 0x0001, st211::F_0609AE14, 1, 0x00},
        {"slot 13, button 4", 0x20, 0x0004, st211::F_0609ADDC, 1, 0x00},
        {"slot 8 waits for a button, slot 9 served", 0x03, 0x0000, st211::F_0609AE4C, -1, 0x01},
        {"the first of several only", 0x34, 0x0001, st211::F_0609ADA4, 0, 0x30},
        {"completed slots without a button", 0x3D, 0x0002, 0, -1, 0x3D},
        {"nothing completed", 0x00, 0x0005, 0, -1, 0x00},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        f.put8(A + act::FACING, 0x11);
        // Spreads the mask over the flag bytes at +2 of each 4-byte slot: bit 0 goes to COMMANDS +
        // 34 and bit 5 to COMMANDS + 54. The loop after the run gathers them back in the same way.
        for (unsigned k = 0; k < 6; ++k) f.put8(A + act::COMMANDS + 4 * (8 + k) + 2, (w.completed >> k) & 1);
        f.put16(A + act::CHANGED, w.changed);
        if (w.setter) f.stub(w.setter);
        f.run(st211::F_0609B84C);
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        if (w.setter) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            // R13 holds 0 and R12 holds 1 throughout the slot tests. The inner entries past the
            // opening rely on both, so the next test loads them by hand.
            EXPECT_EQ(f.calls[0].r[13], 0u);
            EXPECT_EQ(f.calls[0].r[12], 1u);
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        EXPECT_EQ((int)f.get8(A + act::FACING), w.facing < 0 ? 0x11 : w.facing);
        uint8_t after = 0;
        for (unsigned k = 0; k < 6; ++k) after |= f.get8(A + act::COMMANDS + 4 * (8 + k) + 2) << k;
        EXPECT_EQ(after, w.completed_after);
    }
}

// The head's straight-line steps and the slots' inner entries, each with the registers it takes.
TEST(St211CharAChoices, SpecialCommandsInside) {
    // Flag byte of slot 0, so slot n lies at SLOT + 4 * n. The rows that pass a flag's offset in
    // R0 use SLOT + 44 for slot 11 and SLOT + 48 for slot 12.
    constexpr uint32_t SLOT = act::COMMANDS + 2;
    struct row {
        const char *name;
        uint32_t at;
        int pushed;  // words of the frame already on the stack (of R14, R13, R12, PR)
        uint32_t r0, r4, r5;
        bool t;
        uint8_t slot;  // the completed slot set up, 0: none
        // 0 together with a result of 1 marks an entry that lies after the setter call: what
        // remains is to clear the slot and return 1.
        uint32_t setter;
        uint32_t r0_after;
    };
    // clang-format off
    const row rows[] = {
        {"past the R14 push", 0x0609B854, 1, act::CHANGED, 4, 0, false, 8, st211::F_0609ACDA, 1},
        {"past the R13 push", 0x0609B858, 2, act::CHANGED, 4, 0, false, 12, st211::F_0609ADDC, 1},
        {"the slot tests: R4 = 4 & R6", 0x0609B866, 4, 0, 4, 0, false, 13, st211::F_0609ADDC, 1},
        {"slot 8's button 4", 0x0609B884, 4, 0, 0, 0, false, 8, st211::F_0609ACDA, 1},
        {"slot 9", 0x0609B898, 4, 0, 0, 0, false, 9, st211::F_0609AE4C, 1},
        {"slot 10 served", 0x0609B8B6, 4, 0, 0, 0, false, 10, 0, 1},
        {"slot 10 served, the second copy", 0x0609B8CA, 4, 0, 0, 0, false, 10, 0, 1},
        {"slot 11 served", 0x0609B8E8, 4, 0, 0, 0, false, 11, 0, 1},
        {"slot 11 served through R0", 0x0609B8FE, 4, SLOT + 44, 0, 0, false, 11, 0, 1},
        {"slot 12 tested, completed", 0x0609B91A, 4, 1, 0, 1, true, 12, st211::F_0609AE14, 1},
        {"slot 12 tested, not: slot 13", 0x0609B91A, 4, 0, 4, 0, false, 13, st211::F_0609ADDC, 1},
        {"slot 12 served through R0", 0x0609B92A, 4, SLOT + 48, 0, 0, false, 12, 0, 1},
        {"slot 13 without a button", 0x0609B94C, 4, 0, 0, 0, false, 13, 0, 0},
    };
    // clang-format on
    const uint32_t outer[4] = {OUTER_R14, 0x0600E00Du, 0x0600E00Cu, OUTER_PR};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st211_module};
        actor(f);
        if (w.slot) f.put8(A + SLOT + 4 * w.slot, 1);
        // The record always says button 4, yet the row of slot 12 with R5 = 1 expects the setter
        // of button 1, and slot 13 with R4 and R5 at 0 expects none. The late entries go by the
        // button bits already in the registers.
        f.put16(A + act::CHANGED, 0x0004);
        if (w.setter) f.stub(w.setter);
        // Pushes just the part of the frame that the opening would have saved before this entry;
        // the routine pushes the rest itself.
        for (int k = 0; k < w.pushed; ++k) f.push_arg(outer[k]);
        f.c.r[14] = A, f.c.r[0] = w.r0, f.c.r[4] = w.r4, f.c.r[5] = w.r5, f.c.t = w.t;
        f.c.r[6] = 0x0004;
        // A register not yet saved must still hold the caller's value, because the routine is
        // about to push it; one already saved holds the working constant. With two words pushed,
        // R13 is 0 while R12 and PR are still the caller's.
        if (w.pushed < 4) f.c.pr = OUTER_PR;
        if (w.pushed >= 2) f.c.r[13] = 0;
        if (w.pushed >= 3) f.c.r[12] = 1;
        if (w.pushed < 2) f.c.r[13] = 0x0600E00Du;
        if (w.pushed < 3) f.c.r[12] = 0x0600E00Cu;
        EXPECT_EQ(gt_hex(f.run_raw(w.at)), gt_hex(OUTER_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OUTER_R14));
        EXPECT_EQ(gt_hex(f.c.r[13]), "0600E00D");
        EXPECT_EQ(gt_hex(f.c.r[12]), "0600E00C");
        EXPECT_EQ(f.c.r[0], w.r0_after);
        if (w.setter) {
            ASSERT_EQ(f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(w.setter));
        } else {
            EXPECT_TRUE(f.calls.empty());
        }
        // The flag is cleared exactly when the result is 1. Slot 13 without a button returns 0 and
        // stays completed.
        EXPECT_EQ(f.get8(A + SLOT + 4 * w.slot), w.r0_after ? 0u : 1u);
    }
}

}  // namespace
