// Kind A's control layer: the choices by the pad words, the input step's order, the motion step, the
// motion mode 28, the reaction step and the recognisers.
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"

namespace {

// Runs routines of the st091 module on an actor record at a fixed address, and checks which
// routines they call, in what order, with which registers, and what they leave in the record. Each
// case builds a new rig with a zeroed actor, writes the fields that matter, stubs the routines
// that may be reached, and only then runs an entry. The movement, attack, air and command choices
// are run alone first, then stubbed in turn to check the input step, which is itself stubbed for
// the motion step. No state passes from one case to the next.
constexpr uint32_t A = 0x060C1000u;

// The fixture is a member initialiser, so it exists before the constructor body writes through it.
// The actor is zeroed first so that a row has to set only the fields it is about; the story event
// lies outside that range and is cleared on its own.
struct kind_rig {
    guest_fixture f{&st091_module};
    kind_rig() {
        f.fill(A, A + 440, 0);
        f.put8(k0::STORY_EVENT, 0);
    }
    // Runs `entry` with R4 = the actor; the calls made, by address.
    std::vector<uint32_t> run(uint32_t entry) {
        // Only R4 is set here. A case that enters a routine with other registers must load them
        // before calling run, as the entry at 0609D8A0 does with R0 and R2.
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// The movement choices: the jump it makes (0: none) and the facing after.
TEST(St091KindAControl, MovementChoices) {
    // A target of 0 means that no call is expected. The held bits combine: 0x0050 is 0x10 with
    // 0x40, so from action 16 the jump bit would win, but in action 25 it is passed over and 0x40
    // turns facing 0 to 1. Bit 0x40 goes with facing 1 and bit 0x80 with facing 0, so a direction
    // that already matches the facing walks and the opposite one turns.
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, stance;
        uint32_t to;
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"a depth-plane bit wins", 0x8090, 16, 0, 0, game::F_0606C25C, 0},
        {"bit 0x0800 too", 0x0800, 25, 0, 1, game::F_0606C25C, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump during a jump: the turn", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn to the right", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn in action 17: the walk is not started either", 0x0040, 17, 0, 0, 0, 0},
        {"turn in the stance: action 19", 0x0040, 18, 0, 1, game::F_0606AAF4, 1},
        {"in the stance, action 19: no turn, out of the stance", 0x0080, 19, 1, 1, game::F_0606AA84, 1},
        {"into the stance", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"action 20 does not enter it again", 0x0020, 20, 0, 0, 0, 0},
        {"action 20 out of the stance", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"action 21, stance clear: only the stop test", 0x0000, 21, 0, 0, 0, 0},
        {"walk right", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk left through the pop-and-jump (R2 = the walk)", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"two directions: no walk", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"walking with no direction: stand", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking on", 0x0080, 22, 0, 0, 0, 0},
        {"a facing of 2 never turns or walks", 0x00C0, 16, 2, 0, 0, 2},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.stance);
        // All eight targets are stubbed for every row, not just the expected one, so that a wrong
        // choice is recorded and shows up as a wrong address in the comparison.
        for (uint32_t a : {game::F_0606C25C, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4,
                           game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            r.f.stub(a);
        const auto got = r.run(st091::F_0609D990);
        // Comparing the whole list also rules out a second call after the right one.
        EXPECT_EQ(got, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        // Rows with no target leave the call list empty, and indexing it would be undefined.
        if (!r.f.calls.empty()) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump, returning to the caller";
        }
        // Only the action 1 row meets this condition; the row that walks right has facing 0, so
        // its R2 is left unchecked.
        if (w.to == game::F_0606AB1C && w.facing == 1) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[2]), gt_hex(game::F_0606AB1C));
        }
        // The stubs have no handler, so a changed facing was written by the entry itself before it
        // jumped. Rows without a call are checked too: they must leave the facing as it was.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// The attack, air-attack and command choices: the setter called and R0.
TEST(St091KindAControl, AttackAirAndCommandChoices) {
    // The three bytes hop, right and left are the done flags at 306, 322 and 326. With four bytes
    // to a slot and 306 belonging to slot 4, the other two are slots 8 and 9, the numbers the
    // recogniser test finds in R6.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        uint8_t action, hop, right, left;
        uint32_t to;
        uint8_t facing_after;
    };
    // The held word picks the row and the pressed word the button, with bit 1 ahead of bit 4. For
    // example held 0x00C0 with pressed 5 starts nothing, while adding 0x20 to make 0x00E0 starts
    // an attack again.
    const uint32_t AT = st091::F_0609DB08, AIR = st091::F_0609DC00, CM = st091::F_0609DC72;
    // clang-format off
    const row rows[] = {
        {"nothing pressed", AT, 0x0000, 0, 16, 0, 0, 0, 0, 0},
        {"the hop of slot 4 wins", AT, 0x0080, 1, 16, 1, 0, 0, st091::F_0609D69C, 0},
        {"no hop from action 24", AT, 0x0000, 1, 24, 1, 0, 0, game::F_0606AF70, 0},
        {"first button", AT, 0x0000, 1, 16, 0, 0, 0, game::F_0606AF70, 0},
        {"second button", AT, 0x0000, 4, 16, 0, 0, 0, game::F_0606AF0C, 0},
        {"both: the first", AT, 0x0000, 5, 16, 0, 0, 0, game::F_0606AF70, 0},
        {"a direction, first", AT, 0x0040, 1, 16, 0, 0, 0, game::F_0606AFA2, 0},
        {"a direction, second", AT, 0x0080, 4, 16, 0, 0, 0, game::F_0606AF3E, 0},
        {"the stance, first", AT, 0x0020, 1, 16, 0, 0, 0, game::F_0606B058, 0},
        {"the stance, second", AT, 0x0020, 4, 16, 0, 0, 0, st091::F_0609D708, 0},
        {"both directions and the stance: the stance's second row", AT, 0x00E0, 1, 16, 0, 0, 0, st091::F_0609D740, 0},
        {"both directions and the stance, second", AT, 0x00E0, 4, 16, 0, 0, 0, st091::F_0609D7B4, 0},
        {"both directions alone: nothing", AT, 0x00C0, 5, 16, 0, 0, 0, 0, 0},
        {"air, stance, first", AIR, 0x0020, 1, 16, 0, 0, 0, game::F_0606B122, 0},
        {"air, stance, second", AIR, 0x0020, 4, 16, 0, 0, 0, game::F_0606B0DE, 0},
        {"air, first", AIR, 0x0000, 5, 16, 0, 0, 0, game::F_0606B100, 0},
        {"air, second", AIR, 0x0000, 4, 16, 0, 0, 0, game::F_0606B0BC, 0},
        {"air, nothing", AIR, 0x0020, 0, 16, 0, 0, 0, 0, 0},
        {"command right", CM, 0, 0, 16, 0, 1, 1, st091::F_0609D7F2, 0},
        {"command left", CM, 0, 0, 16, 0, 2, 1, st091::F_0609D7F2, 1},
        {"no command", CM, 0, 0, 16, 0, 0, 0, 0, 5},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + 306, w.hop);
        r.f.put8(A + 322, w.right);
        r.f.put8(A + 326, w.left);
        // 5 is a value that neither command writes, so the row without a command proves that the
        // facing was left alone.
        r.f.put8(A + act::FACING, 5);
        // The setter's stub returns 0 in R0, so the 1 expected below must be set by the entry
        // after the setter comes back.
        if (w.to) r.f.stub(w.to, [](sh2_ctx &c) { c.r[0] = 0; });
        const auto got = r.run(w.entry);
        EXPECT_EQ(got, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        // Starting the hop uses up its flag; otherwise the same input would start it again on the
        // next pass.
        if (w.to == st091::F_0609D69C) {
            EXPECT_EQ(r.f.get8(A + 306), 0u);
        }
        // The facing column counts only for the command entry; the attack and air rows carry a 0
        // there that is not compared.
        if (w.entry == CM) {
            EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
            // Only a flag of exactly 1 selects. With right 1 and left 1 the right move wins and
            // 322 is cleared; with right 2 and left 1 the left move runs and 326 is cleared.
            if (w.to) {
                EXPECT_EQ(r.f.get8(A + (w.right == 1 ? 322 : 326)), 0u) << "the used slot cleared";
            }
        }
    }
}

// The input step: nothing with a pending reaction; the random walking move; the choices by the bits,
// stopping at the first that started something.
TEST(St091KindAControl, InputStepOrder) {
    // The checks byte selects the choices: 0x01 alone gives the movement, 0x08 alone the air
    // attack, and 0x0E leaves out the movement. The call list is in the order the step must keep,
    // and is cut short where a choice reports a start.
    struct row {
        const char *name;
        uint8_t reaction, action, event, checks;
        uint32_t draw;
        uint32_t command_r0, attack_r0;
        std::vector<uint32_t> calls;
    };
    const uint32_t R = k0::F_06012336, MV = st091::F_0609D990, AT = st091::F_0609DB08,
                   AIR = st091::F_0609DC00, CM = st091::F_0609DC72, WALK = st091::F_0609D6D6;
    const row rows[] = {
        {"a pending reaction: nothing", 5, 22, 0, 0x0F, 0, 0, 0, {}},
        {"walking, the draw hits: the walking move only", 0, 22, 0, 0x0F, 0x200, 0, 0, {R, WALK}},
        {"walking, the draw misses", 0, 23, 0, 0x01, 0x201, 0, 0, {R, MV}},
        {"walking in an event: no draw", 0, 22, 1, 0x01, 0, 0, 0, {MV}},
        {"every choice", 0, 16, 0, 0x0F, 0, 0, 0, {MV, CM, AT, AIR}},
        {"a command move ends it", 0, 16, 0, 0x0F, 0, 1, 0, {MV, CM}},
        {"an attack ends it", 0, 16, 0, 0x0E, 0, 0x100, 1, {CM, AT}},
        {"only the air", 0, 16, 0, 0x08, 0, 0, 0, {AIR}},
        {"other bits select nothing", 0, 16, 0, 0xF0, 0, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(k0::STORY_EVENT, w.event);
        r.f.put8(A + act::CHECKS, w.checks);
        // The hit and the miss differ in the lowest bit alone, 0x200 against 0x201, so a higher
        // bit being set does not spoil a hit.
        r.f.stub_ret(R, w.draw);
        // One row returns 0x100 here and the attack is still tried: only the low byte of R0 says
        // whether a move was started.
        r.f.stub_ret(CM, w.command_r0);
        r.f.stub_ret(AT, w.attack_r0);
        // The movement returns 1 and the command check still follows it, so its result does not
        // end the step.
        r.f.stub_ret(MV, 1);
        r.f.stub_ret(AIR, 1);
        r.f.stub(WALK);
        EXPECT_EQ(r.run(st091::F_0609DCD8), w.calls);
        // The empty test must come first, since back() on an empty list is undefined; two rows
        // expect no calls at all.
        if (!w.calls.empty() && w.calls.back() == WALK) {
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR))
                << "the setter returns to the caller";
        }
    }
}

// The motion step by the mode, the input step again on the re-run flag; motion mode 28.
TEST(St091KindAControl, MotionStepAndModeTwentyEight) {
    // Modes 26 to 29 have their own routines, while 25 and 30, on either side, go to the common
    // one.
    struct row {
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {26, 0, {st091::F_0609D828}},
        {27, 0, {st091::F_0609D866}},
        {28, 1, {st091::F_0609D89C, st091::F_0609DCD8}},
        {29, 2, {st091::F_0609D930}},
        {25, 0, {game::F_0606943C}},
        {30, 1, {game::F_0606943C, st091::F_0609DCD8}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE((int)w.mode);
        kind_rig r;
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        for (uint32_t a : w.calls) r.f.stub(a);
        EXPECT_EQ(r.run(st091::F_0609DD60), w.calls);
        // Only the value 1 asks for the input step again, and it is cleared when used. A 2 neither
        // calls it nor is changed.
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
    // Speeds and positions are 16.16 fixed point. From frame 4 the acceleration is added before
    // the move: 0x40000 + 0xFFFFC000 wraps to 0x3C000, so X goes from 0x01000000 to 0x0103C000, or
    // to 0x00FC4000 with facing 1. A sum below zero is held at 0: 0xFFFF0000 + 0x1000 is still
    // negative, so X stays put.
    struct mode_row {
        const char *name;
        uint8_t frame, facing;
        int8_t end;
        uint32_t v, ax;
        uint8_t stance;
        uint32_t v_after, x_after;
        bool stands;
    };
    const mode_row modes[] = {
        {"frame 3: no stance, X moves", 3, 0, 0, 0x40000, 0xFFFFC000, 0, 0x40000, 0x01040000, false},
        {"frame 4: the stance, slowed", 4, 0, 0, 0x40000, 0xFFFFC000, 1, 0x3C000, 0x0103C000, false},
        {"facing 1 moves left", 4, 1, 0, 0x40000, 0xFFFFC000, 1, 0x3C000, 0x00FC4000, false},
        {"speed 0: stays 0", 5, 0, 0, 0, 0xFFFFC000, 1, 0, 0x01000000, false},
        {"a negative speed becomes 0", 5, 0, 1, 0xFFFF0000, 0x1000, 1, 0, 0x01000000, true},
    };
    for (const mode_row &w : modes) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.f.put8(A + act::FRAME, w.frame);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::ANIM_END, (uint8_t)w.end);
        r.f.put32(A + act::VX, w.v);
        r.f.put32(A + act::AX, w.ax);
        r.f.put32(A + act::X, 0x01000000);
        // Starting from 7 shows that the stance byte is written in both outcomes, to 0 up to frame
        // 3 and to 1 after it.
        r.f.put8(A + act::CROUCH, 7);
        r.f.stub(game::F_0606AA36);
        const auto got = r.run(st091::F_0609D89C);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.stance);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.v_after));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(got.size(), w.stands ? 1u : 0u);
    }
    // 0609D8A0 with its own offset and frame bound.
    kind_rig e;
    e.f.put8(A + 300, 9);
    e.f.put8(A + act::FRAME, 1);
    e.f.put8(A + act::CROUCH, 7);
    // This entry takes the offset of the byte to clear from R0 and the frame bound from R2. With
    // 300 the clearing falls on A + 300 instead of the stance byte, and with a bound of 0 frame 1
    // is already past it.
    e.f.c.r[0] = 300, e.f.c.r[2] = 0;
    e.run(0x0609D8A0);
    EXPECT_EQ(e.f.get8(A + 300), 0u);
    EXPECT_EQ(e.f.get8(A + act::CROUCH), 1u) << "past frame R2";
}

// The reaction step resets the points words, starts action 192 from a hit's rise; the recognisers.
TEST(St091KindAControl, ReactionStepAndRecognisers) {
    // The rise needs three things together: an action below 99, a negative acceleration and bit 4
    // in the pressed word. Pressed 5 contains bit 4 and passes; pressed 1 does not.
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        bool rise;
    };
    const row rows[] = {
        {"action 97, falling back, second button", 97, 0xFFFF0000, 4, true},
        {"action 98", 98, 0x80000000, 5, true},
        {"action 99", 99, 0xFFFF0000, 4, false},
        {"acceleration 0", 96, 0, 4, false},
        {"first button only", 96, 0xFFFF0000, 1, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.stub(game::F_0606B144);
        r.f.stub(game::F_06069540);
        const auto got = r.run(st091::F_0609DDCE);
        // The common reaction routine runs in every row. When there is a rise, it must be started
        // first.
        const std::vector<uint32_t> want = w.rise ? std::vector<uint32_t>{game::F_0606B144, game::F_06069540}
                                                  : std::vector<uint32_t>{game::F_06069540};
        EXPECT_EQ(got, want);
        // The actor starts zeroed, so both words were written by this step, whether or not a rise
        // began.
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(A + act::STUN_MAX), 9999u);
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
    }
    kind_rig q;
    q.f.stub(game::F_0606CE6E);
    q.f.stub(game::F_0606925C);
    q.run(st091::F_0609D96E);
    const auto slots = calls_to(q.f, game::F_0606925C);
    // This has to stop the test on a mismatch, because the lines below index both entries.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(gt_hex(slots[0].r[5]), "06092E1E");
    EXPECT_EQ(slots[0].r[6], 8u);
    EXPECT_EQ(gt_hex(slots[1].r[5]), "06092E42");
    EXPECT_EQ(slots[1].r[6], 9u);
    EXPECT_EQ(gt_hex(slots[1].pr), gt_hex(SH2_SENTINEL_PR)) << "the last by a jump";
    for (const call_rec &c : q.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
}

}  // namespace
