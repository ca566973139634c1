// Kind A's recognisers and input checks, ST251.BIN's bodies that ST211.BIN holds 0x788 higher: the
// recognisers, the movement rules in order, the ground attacks by the direction group, the guard and air
// attacks and the command move. Each holder's test names its module and shift and runs these cases; the
// addresses below are the model's. The movement rows also hold for a handler of other code with the same
// rules (`movement_rules` takes its module and entry).
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"

namespace st251_kind_a_input_cases {

// Work address of the actor record the cases build: they clear 440 bytes from here, set the few
// fields a row needs and pass the address in R4.
constexpr uint32_t A = 0x060C1000u;
// Offsets into the record, not addresses, so they are added to A at use. A command entry takes 4
// bytes and its flag is byte 2: slot 16's lies 66 bytes past act::COMMANDS, slot 17's 70.
constexpr uint32_t SLOT16 = act::COMMANDS + 4 * 16 + 2, SLOT17 = act::COMMANDS + 4 * 17 + 2;

// Keeps the order and the repeats of the recorded calls, so one comparison with an expected list
// checks which routines ran, how often and in what order.
inline std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// GAME.BIN's recognisers, then slots 16 and 17 with the kind's tables; slot 17's by a jump.
inline void recognisers(const stage_held_at &k) {
    guest_fixture f{k.m};
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    // A marker for the caller's R14. The routine may use the register, but must have put this
    // value back by the time it leaves for slot 17's recogniser.
    f.c.r[14] = 0x0A0B0C0Du;
    EXPECT_EQ(gt_hex(f.run_raw(k.at(0x0609D1CCu))), gt_hex(SH2_SENTINEL_PR));
    // ASSERT rather than EXPECT because the lines below index calls 1 and 2, which exist only when
    // this list matches.
    ASSERT_EQ(addrs(f), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), "06092F4A");
    EXPECT_EQ(f.calls[1].r[6], 16u);
    EXPECT_EQ(gt_hex(f.calls[2].r[5]), "06092F68");
    EXPECT_EQ(f.calls[2].r[6], 17u);
    // A call instruction would have set PR to an address inside the routine. A jump leaves PR
    // alone, so the last recogniser still sees the caller's return address and returns straight
    // there.
    EXPECT_EQ(gt_hex(f.calls[2].pr), gt_hex(SH2_SENTINEL_PR)) << "slot 17's by a jump";
    EXPECT_EQ(gt_hex(f.calls[2].r[14]), "0A0B0C0D") << "R14 popped before the jump";
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
}

// The movement rules of the handler at `entry` of module `m`: the first that applies jumps to its setter
// with R14 popped (a turn writes the facing first); none returns.
inline void movement_rules(const sh2_module *m, uint32_t entry) {
    using namespace game;
    // `held` goes into act::HELD and `started` is the one setter expected. `facing_after` is an
    // int so that -1 can mean "as it was"; only the turning rows set it.
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing;
        int8_t posture;
        uint32_t started;  // 0: none
        int facing_after = -1;
    };
    // Many rows satisfy more than one rule, which is what pins the order. 0x2012 holds a depth
    // bit, up (0x10) and guard (0x02): without the depth bit it is the next guard row, 0x0012, and
    // goes to F_0606AE20. Side 0x80 belongs to facing 0 and 0x40 to facing 1, so facing 0 with
    // 0x40 turns and with 0x80 walks.
    const row rows[] = {
        {"a depth bit over everything", 0x2012, 16, 0, 0, F_0606C25C},
        {"a depth-plane bit with the guard", 0x0802, 16, 0, 0, F_0606C25C},
        {"guard with up: 42, not a jump", 0x0012, 16, 0, 0, F_0606AE20},
        {"guard with up and down: 42", 0x0032, 16, 0, 0, F_0606AE20},
        {"guard with down: 44", 0x0022, 16, 0, 0, F_0606AE7C},
        {"guard: 40", 0x0002, 16, 0, 0, F_0606ADC4},
        {"up: the jump", 0x0010, 16, 0, 0, F_0606AB4E},
        {"up in the jump: no new jump", 0x0010, 25, 0, 0, 0},
        {"the standing turn", 0x0040, 16, 0, 0, F_0606AAAC, 1},
        {"the standing turn back", 0x0080, 16, 1, 0, F_0606AAAC, 0},
        {"during the turn no new turn", 0x0040, 17, 0, 0, 0},
        {"the crouching turn", 0x0060, 18, 0, 1, F_0606AAF4, 1},
        {"the turn action, low: the crouching turn still", 0x0080, 17, 1, 1, F_0606AAF4, 0},
        {"during the crouching turn, down released: stand", 0x0080, 19, 1, 1, F_0606AA84},
        {"down: crouch", 0x0020, 16, 0, 0, F_0606AA5C},
        {"low, down released: stand", 0x0000, 18, 0, 1, F_0606AA84},
        {"while standing up: nothing", 0x0000, 21, 0, 1, 0},
        {"crouching down, down released: stand", 0x0000, 20, 0, 1, F_0606AA84},
        {"walk toward the faced side", 0x0080, 16, 0, 0, F_0606AB1C},
        {"walk facing 1", 0x0040, 1, 1, 0, F_0606AB1C},
        {"no walk with a second direction", 0x00C0, 16, 2, 0, 0},
        {"a facing of 2 never turns or walks", 0x0040, 16, 2, 0, 0},
        {"walking with no direction: stop", 0x0000, 22, 0, 0, F_0606AA00},
        {"walking on", 0x0080, 22, 0, 0, 0},
        {"low walking, nothing held: stand", 0x0000, 22, 0, 1, F_0606AA84},
        {"posture 2, walking, nothing held: stop", 0x0000, 22, 0, 2, F_0606AA00},
        {"posture 2, walking on: nothing", 0x0080, 22, 0, 2, 0},
        {"posture 2 toward the faced side: no walk", 0x0080, 16, 0, 2, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // A new fixture for each row, so that neither recorded calls nor record bytes carry over
        // from the row before.
        guest_fixture f{m};
        // The setters of the whole table are stubbed, not just the row's own, so a wrong choice
        // appears as a wrong address in the call list instead of running the setter's body.
        for (uint32_t a : {F_0606C25C, F_0606AE20, F_0606AE7C, F_0606ADC4, F_0606AB4E, F_0606AAAC, F_0606AAF4,
                           F_0606AA5C, F_0606AA84, F_0606AB1C, F_0606AA00})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put8(A + act::ACTION, w.action);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, (uint8_t)w.posture);
        f.c.r[4] = A;
        f.c.r[14] = 0x0A0B0C0Du;
        const uint32_t back = f.run_raw(entry);
        // Compares the complete list: a second setter after the right one fails, and so does any
        // setter in a row whose `started` is 0.
        EXPECT_EQ(addrs(f), w.started ? std::vector<uint32_t>{w.started} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(f.c.r[14]), "0A0B0C0D") << "R14 popped";
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        if (w.started) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls[0].r[14]), "0A0B0C0D") << "R14 popped before the setter";
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
        } else {
            // With no rule applying, the handler itself must end at the caller's return address.
            EXPECT_EQ(gt_hex(back), gt_hex(SH2_SENTINEL_PR));
        }
        // The setters are stubs, so a changed facing can only come from the handler. The standing
        // turn starts at 0 and must read 1; a row with -1 must still read the facing it started
        // with.
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after < 0 ? w.facing : (uint32_t)w.facing_after);
    }
}

// The ground attacks by the direction group and the pressed buttons; the box only for 161 toward a side.
inline void ground_attacks(const stage_held_at &k) {
    using namespace game;
    // This setter lies in the stage module, not in GAME.BIN, so its address moves with the holder:
    // 0609C17E in the model is 0609C906 in a module that holds the code 0x788 higher.
    const uint32_t A161 = k.at(0x0609C17Eu);
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t started;
        bool box;
    };
    // The held bits choose the group and the pressed bits the attack within it. Held 0x00A0 is
    // down (0x20) with a side (0x80): pressed 0x0004 starts 161 without the box, while 0x0005
    // starts 170 because 0x01 is looked at first. The guard bit 0x0002 does not count as a
    // direction, and pressed 0x0002 is no attack button.
    const row rows[] = {
        {"no direction, 0x01: 162", 0x0000, 0x0001, F_0606AF70, false},
        {"no direction, 0x04: 160", 0x0002, 0x0004, F_0606AF0C, false},
        {"both buttons: the 0x01 one", 0x0000, 0x0005, F_0606AF70, false},
        {"one direction, 0x01: 162", 0x0080, 0x0001, F_0606AF70, false},
        {"one direction, 0x04: 161 and its box", 0x0040, 0x0004, A161, true},
        {"the other direction, 0x04: 161 and its box", 0x0080, 0x0004, A161, true},
        {"down, 0x01: 170", 0x0020, 0x0001, F_0606B058, false},
        {"down alone, 0x04: 160", 0x0020, 0x0004, F_0606AF0C, false},
        {"down and a direction, 0x01: 170", 0x0060, 0x0001, F_0606B058, false},
        {"down and a direction, both: 170", 0x00A0, 0x0005, F_0606B058, false},
        {"down and a direction, 0x04: 161 without the box", 0x00A0, 0x0004, A161, false},
        {"down and the other direction, 0x04: 161 without the box", 0x0060, 0x0004, A161, false},
        {"down, no button: nothing", 0x0020, 0x0002, 0, false},
        {"up: nothing", 0x0010, 0x0001, 0, false},
        {"up with a direction: nothing", 0x0090, 0x0004, 0, false},
        {"no button: nothing", 0x0080, 0x0002, 0, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{k.m};
        // Each stub spoils R4, as a real routine may. In the box rows the attack therefore has to
        // load the record into R4 again before it calls F_0606E0E0, or the R4 check below sees
        // 0xDEAD.
        for (uint32_t a : {F_0606AF70, F_0606AF0C, F_0606B058, A161, F_0606E0E0})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        // A filler that makes writes visible: the 24 bytes cover the 4 that are not compared and
        // the 20 that are.
        f.fill(BOX_REQUEST, BOX_REQUEST + 24, 0xA5);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(k.at(0x0609D38Au));
        // R0 is the answer to the caller: 1 when an attack was started, 0 when nothing was.
        EXPECT_EQ(f.c.r[0], w.started ? 1u : 0u);
        std::vector<uint32_t> want;
        if (w.started) want.push_back(w.started);
        if (w.box) want.push_back(F_0606E0E0);
        EXPECT_EQ(addrs(f), want);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // Looking at one byte is enough here, since a box request would put 184 there in place of
        // the filler 0xA5 (165).
        if (!w.box) {
            EXPECT_EQ(f.get8(BOX_REQUEST + 4), 0xA5u) << "no box request";
            continue;
        }
        // Call 0 is the attack's setter and call 1 the box, so the request is handed over only
        // after the attack has been started.
        EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(BOX_REQUEST));
        EXPECT_EQ(f.calls[1].r[6], 0u);
        // The same 20 bytes are expected for side 0x40 and side 0x80, so the request does not
        // depend on which side is held. Bytes 0 to 3 of the request are left unchecked.
        const std::vector<uint8_t> box{184, 26, 0, 8, 0xFF, 0xE0, 0, 0, 0, 32, 0, 8, 0, 8, 0, 32, 0, 0, 0, 0};
        EXPECT_EQ(f.get_bytes(BOX_REQUEST + 4, 20), box);
    }
}

// The air attacks: the guard first, then the pressed 0x01 over 0x04.
inline void air_attacks(const stage_held_at &k) {
    using namespace game;
    // In the stage module like 161's setter, so its address is taken through the holder; the guard
    // and 178 are GAME.BIN's.
    const uint32_t A176 = k.at(0x0609C1B0u);
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t started;
    };
    // The first row presses both attack buttons under the guard and still expects only the guard.
    // The second presses 0x0005 and gets 178, so 0x01 wins over 0x04. Down (0x20) held makes no
    // difference to 176.
    const row rows[] = {
        {"guard over the buttons: 60", 0x0002, 0x0005, F_0606AED8},
        {"0x01: 178", 0x0020, 0x0005, F_0606B100},
        {"0x04: 176", 0x0000, 0x0004, A176},
        {"0x04 with down: 176", 0x0020, 0x0004, A176},
        {"nothing", 0x0080, 0x0002, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{k.m};
        for (uint32_t a : {F_0606AED8, F_0606B100, A176}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.c.r[4] = A;
        f.run(k.at(0x0609D4A6u));
        EXPECT_EQ(f.c.r[0], w.started ? 1u : 0u);
        EXPECT_EQ(addrs(f), w.started ? std::vector<uint32_t>{w.started} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

// The command move: slot 16 before slot 17 with the button 0x1000 changed; the flag used up and R0 = 1
// even when the gauge is short.
inline void command_move(const stage_held_at &k) {
    const uint32_t A216 = k.at(0x0609C1D2u);
    // `r0` serves twice: it is the expected answer, and when it is not 0 the setter A216 must have
    // been called exactly once. The `_after` fields are the flags once the routine has ended.
    struct row {
        const char *name;
        uint16_t changed;
        uint8_t slot16, slot17;
        uint32_t r0;
        int facing;  // -1: unchanged
        uint8_t slot16_after, slot17_after;
    };
    // With both flags set only slot 16's is used up, so slot 17's stays 1. Without 0x1000 in the
    // changed buttons the flags are not consumed and stay 1 and 1. A flag counts only when it is
    // exactly 1: a 2 starts nothing and is left as 2.
    const row rows[] = {
        {"slot 16: the beam facing 0", 0x1000, 1, 0, 1, 0, 0, 0},
        {"slot 17: the beam facing 1", 0x1000, 0, 1, 1, 1, 0, 0},
        {"both: slot 16 only", 0x1000, 1, 1, 1, 0, 0, 1},
        {"no command", 0x1000, 0, 0, 0, -1, 0, 0},
        {"without the changed bit: nothing", 0x0001, 1, 1, 0, -1, 1, 1},
        {"another changed bit: nothing", 0x0800, 1, 1, 0, -1, 1, 1},
        {"a flag of 2 is not complete", 0x1000, 2, 0, 0, -1, 2, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{k.m};
        // The stub answers 0x55, so the expected R0 of 1 has to be set by the routine after the
        // call and cannot be the setter's answer passed on.
        f.stub(A216, [](sh2_ctx &c) { c.r[0] = 0x55; });  // the gauge short: nothing set
        f.fill(A, A + 440, 0);
        // 7 is neither of the facings the move writes, so a write of 0 or 1 shows, and so does a
        // row that must leave the facing alone.
        f.put8(A + act::FACING, 7);
        f.put16(A + act::CHANGED, w.changed);
        f.put8(A + SLOT16, w.slot16);
        f.put8(A + SLOT17, w.slot17);
        f.c.r[4] = A;
        f.run(k.at(0x0609D552u));
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(addrs(f), w.r0 ? std::vector<uint32_t>{A216} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        EXPECT_EQ(f.get8(A + SLOT16), w.slot16_after);
        EXPECT_EQ(f.get8(A + SLOT17), w.slot17_after);
    }
}

}  // namespace st251_kind_a_input_cases

// Defines the five tests of one holder in suite SUITE. HOLDER is pasted into each test as an
// expression, so it must be visible where the macro is used; the parentheses keep the member
// accesses right for a compound one. For a handler of other code, call movement_rules directly
// with its own module and entry.
#define ST251_KIND_A_INPUT_TESTS(SUITE, HOLDER)                                                              \
    TEST(SUITE, Recognisers) {                                                                               \
        st251_kind_a_input_cases::recognisers(HOLDER);                                                       \
    }                                                                                                        \
    TEST(SUITE, MovementRules) {                                                                             \
        st251_kind_a_input_cases::movement_rules((HOLDER).m, (HOLDER).at(0x0609D1EEu));                      \
    }                                                                                                        \
    TEST(SUITE, GroundAttacks) {                                                                             \
        st251_kind_a_input_cases::ground_attacks(HOLDER);                                                    \
    }                                                                                                        \
    TEST(SUITE, AirAttacks) {                                                                                \
        st251_kind_a_input_cases::air_attacks(HOLDER);                                                       \
    }                                                                                                        \
    TEST(SUITE, CommandMove) {                                                                               \
        st251_kind_a_input_cases::command_move(HOLDER);                                                      \
    }
