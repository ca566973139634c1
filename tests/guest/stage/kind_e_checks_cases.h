// ST031.BIN's kind E's ground control, commands and buttons and reaction step, which ST031.BIN holds at
// the model's addresses and ST281.BIN 0x4E64 higher as its flyer's (one body for both). Each module's
// test names its module and shift; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace stage_kind_e_checks_cases {

// Drives three decision routines of the actor: ground control, commands with buttons, and the
// reaction step. Each case writes the action, facing, held and pressed bits or completed command
// slots into a zeroed record, runs one entry and looks at which stubbed callee was reached. Since
// the callees are stubs that leave the record alone, any change to facing or to a slot byte comes
// from the routine under test. The tables mostly pin priority: which input wins when several are
// present, and which actions refuse it.
constexpr uint32_t A = 0x060C1000u;

// The callees of the checks, stubbed; each logs its call (R4 must be the actor).
struct checks_rig {
    // Stubs outside the shared list, such as the stage module's own setters, are added by each
    // case before run().
    guest_fixture f;
    // The shared stubs spoil R4 and leave R0 alone, so a routine has to reload the actor before it
    // makes another call.
    checks_rig(const stage_held_at &K, uint8_t action) : f(K.m) {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606C612, game::F_0606CE6E, game::F_0606925C,
                           game::F_0606C25C, game::F_0606AAAC, game::F_0606AB1C, game::F_0606AA00,
                           game::F_0606AF0C, game::F_0606AF3E, game::F_06069540, game::F_0606943C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, action);
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        return f.run(entry);
    }
};

// Ground control: the plane change, action 52, the turn, the walk and the stand, each a tail call.
inline void ground_control(const stage_held_at &K) {
    // A row with to = 0 expects no call at all. facing_after is given separately because a turn
    // flips facing before jumping to its callee.
    struct row {
        const char *name;
        uint8_t action, facing, stance;
        uint16_t held;
        uint32_t to;  // 0: none
        uint8_t facing_after;
    };
    const uint32_t ACT52 = K.at(0x0609963Au);
    // The order of precedence is the plane change, 0x10, the turn, the walk, then the stand. Held
    // 0x2010 therefore changes plane although 0x10 is set, and 0xC0 at facing 0 turns although the
    // walking direction is held too. The walk wants its direction alone: 0xA0 adds 0x20 to 0x80
    // and starts nothing.
    const row rows[] = {
        {"plane change", 16, 0, 0, 0x8000, game::F_0606C25C, 0},
        {"plane change wins over 0x10", 16, 0, 0, 0x2010, game::F_0606C25C, 0},
        {"0x0800 is a plane change too", 25, 0, 1, 0x0800, game::F_0606C25C, 0},
        {"0x10: action 52", 16, 0, 0, 0x10, ACT52, 0},
        {"0x10 in action 25: nothing", 25, 0, 0, 0x10, 0, 0},
        {"facing 0 holding 0x40 turns", 16, 0, 0, 0x40, game::F_0606AAAC, 1},
        {"facing 1 holding 0x80 turns", 22, 1, 0, 0x80, game::F_0606AAAC, 0},
        {"both directions: the turn, not the walk", 16, 0, 0, 0xC0, game::F_0606AAAC, 1},
        {"no turn while turning", 17, 0, 0, 0x40, 0, 0},
        {"no turn crouched", 16, 0, 1, 0x40, 0, 0},
        {"facing 0 holding 0x80 walks", 16, 0, 0, 0x80, game::F_0606AB1C, 0},
        {"facing 1 holding 0x40 walks from action 1", 1, 1, 0, 0x40, game::F_0606AB1C, 1},
        {"walk needs the direction alone", 16, 0, 0, 0xA0, 0, 0},
        {"no walk from action 2", 2, 0, 0, 0x80, 0, 0},
        {"walking with nothing held stands", 22, 0, 0, 0x0001, game::F_0606AA00, 0},
        {"walking on: nothing", 22, 0, 0, 0x80, 0, 0},
        {"standing with nothing held: nothing", 16, 1, 0, 0, 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_rig r(K, w.action);
        // This setter lies inside the module under test, so it is stubbed at its shifted address.
        // Otherwise its real code would run and log its own callees.
        r.f.stub(ACT52, [](sh2_ctx &) {});
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.stance);
        r.f.put16(A + act::HELD, w.held);
        r.run(K.at(0x0609AD22u));
        // The ASSERT protects the calls[0] reads below: on a wrong count it leaves the function,
        // skipping the remaining rows as well.
        ASSERT_EQ(r.f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            // A tail call never comes back to restore registers, so the saved R14 has to be back
            // in place before the jump.
            EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), gt_hex(r.f.entry.r[14])) << "R14 restored first";
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// The dashes of slots 2 to 4, then the buttons by the held direction; R0 = 1 when one started.
inline void commands_and_buttons(const stage_held_at &K) {
    // Holds the starting action, facing, slots and buttons, followed by the callee expected and
    // the state of facing and slots afterwards.
    struct row {
        const char *name;
        uint8_t action, facing;
        // The value 1 alone means complete; the row with 2 starts nothing and keeps the 2.
        uint8_t s2, s3, s4;  // completed bytes of slots 2, 3, 4
        uint16_t held, pressed;
        uint32_t to;  // 0: none
        uint8_t facing_after, s2_after, s3_after, s4_after;
    };
    // C128 and C256 are the setters of action 162 that aim 128.0 and 256.0 ahead. C170 sets action
    // 170, D23 and D24 set the dashes.
    const uint32_t D23 = K.at(0x060995AAu), D24 = K.at(0x060995DCu), C128 = K.at(0x06099688u),
                   C256 = K.at(0x06099708u), C170 = K.at(0x06099666u);
    // clang-format off
    const row rows[] = {
        {"slot 2: dash facing 0", 16, 1, 1, 1, 1, 0, 0, D23, 0, 0, 1, 1},
        {"slot 3: dash facing 1", 16, 0, 0, 1, 1, 0, 0, D23, 1, 0, 0, 1},
        {"slot 4: the back dash", 16, 0, 0, 0, 1, 0, 0, D24, 0, 0, 0, 0},
        {"in action 23 slots 2 and 3 wait; slot 4 starts 24", 23, 1, 1, 1, 1, 0, 0, D24, 1, 1, 1, 0},
        {"in action 24 slot 2 starts 23", 24, 1, 1, 0, 1, 0, 0, D23, 0, 0, 0, 1},
        {"in action 24 slot 4 stays set", 24, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1},
        {"a completed byte of 2 is not complete", 16, 0, 2, 0, 0, 0, 0, 0, 0, 2, 0, 0},
        {"no direction, button 1", 16, 0, 0, 0, 0, 0, 1, C128, 0, 0, 0, 0},
        {"no direction, both buttons: button 1 wins", 16, 0, 0, 0, 0, 0x0F00, 5, C128, 0, 0, 0, 0},
        {"no direction, button 4", 16, 0, 0, 0, 0, 0, 4, game::F_0606AF0C, 0, 0, 0, 0},
        {"one horizontal direction, button 1", 16, 0, 0, 0, 0, 0x40, 5, C256, 0, 0, 0, 0},
        {"one horizontal direction, button 4", 16, 0, 0, 0, 0, 0x80, 4, game::F_0606AF3E, 0, 0, 0, 0},
        {"0x20 alone, button 1", 16, 0, 0, 0, 0, 0x20, 5, C170, 0, 0, 0, 0},
        {"0x20 alone, button 4", 16, 0, 0, 0, 0, 0x20, 4, game::F_0606AF0C, 0, 0, 0, 0},
        {"0x20 with another, button 1", 16, 0, 0, 0, 0, 0x60, 1, C256, 0, 0, 0, 0},
        {"0x20 with another, button 4", 16, 0, 0, 0, 0, 0x30, 4, game::F_0606AF3E, 0, 0, 0, 0},
        {"0x10 alone: no button action", 16, 0, 0, 0, 0, 0x10, 5, 0, 0, 0, 0, 0},
        {"two horizontal directions: none", 16, 0, 0, 0, 0, 0xC0, 5, 0, 0, 0, 0, 0},
        {"button 2 starts nothing", 16, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_rig r(K, w.action);
        // The stubs answer 0x55, so the 1 expected in R0 must be set by the routine itself and
        // cannot be a value left over from the setter.
        for (uint32_t a : {D23, D24, C128, C256, C170}) r.f.stub(a, [](sh2_ctx &c) { c.r[0] = 0x55; });
        r.f.put8(A + act::FACING, w.facing);
        // Completed bytes of neighbouring slots lie 4 bytes apart: 298, 302 and 306.
        r.f.put8(A + 298, w.s2);
        r.f.put8(A + 302, w.s3);
        r.f.put8(A + 306, w.s4);
        // Only the bits in 0xF0 count as directions here, so 0x0F00 picks the same button action
        // as nothing held.
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(K.at(0x0609AE30u));
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        ASSERT_EQ(r.f.calls.size(), w.to ? 1u : 0u);
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.to));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        // Checking the three slots in every row shows that an unused command stays pending for a
        // later run.
        EXPECT_EQ(r.f.get8(A + 298), w.s2_after);
        EXPECT_EQ(r.f.get8(A + 302), w.s3_after);
        EXPECT_EQ(r.f.get8(A + 306), w.s4_after);
    }
}

// The third point pair held at 9999; action 192 on button 0x04 in actions 96 to 98 with a negative
// +148; then GAME.BIN's reactions by a tail call with R0 = the pending reaction.
inline void reaction_step(const stage_held_at &K) {
    // starts says whether the action 192 setter is expected before the tail call; the tail call
    // itself is expected in either case.
    struct row {
        const char *name;
        uint8_t action, reaction;
        // Signed so the rows can use -1 and 0, the two sides of the sign test; it is stored as the
        // raw 32-bit pattern.
        int32_t ax;
        uint16_t pressed;
        bool starts;
    };
    // Actions 95 and 99 sit just outside the accepted range 96 to 98. Pressed 0x0C shows that bit
    // 0x04 is tested by itself, with 0x08 also down.
    const row rows[] = {
        {"action 96, button 4, falling back", 96, 0, -1, 4, true},
        {"action 98 with a pending reaction", 98, 5, -0x10000, 0x0C, true},
        {"action 95", 95, 0, -1, 4, false},
        {"action 99", 99, 0, -1, 4, false},
        {"+148 = 0", 97, 0, 0, 4, false},
        {"button 1", 97, 0, -1, 1, false},
        {"a pending reaction only", 16, 7, 0, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_rig r(K, w.action);
        r.f.stub(K.at(0x0609960Eu), [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put32(A + act::AX, (uint32_t)w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        // Small unequal values, so that finding 9999 in both fields proves that both were written
        // in this run.
        r.f.put16(A + act::STUN, 3);
        r.f.put16(A + act::STUN_MAX, 4);
        r.run(K.at(0x0609B08Eu));
        EXPECT_EQ(r.f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(r.f.get16(A + act::STUN_MAX), 9999u);
        ASSERT_EQ(r.f.calls.size(), w.starts ? 2u : 1u);
        if (w.starts) {
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(K.at(0x0609960Eu)));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        // The last logged call is the reactions routine whether or not the setter ran first. Its
        // R4 must be the actor again although the setter's stub spoiled it.
        const call_rec &tail = r.f.calls.back();
        EXPECT_EQ(gt_hex(tail.addr), gt_hex(game::F_06069540));
        EXPECT_EQ(gt_hex(tail.r[4]), gt_hex(A));
        // The pending reaction is passed on unchanged even when action 192 has just started: the
        // row for action 98 still hands over 5.
        EXPECT_EQ(tail.r[0], w.reaction);
        EXPECT_EQ(gt_hex(tail.pr), gt_hex(SH2_SENTINEL_PR));
    }
}

}  // namespace stage_kind_e_checks_cases
