// The fighter kind of parameter block 0609394C, which ST051.BIN holds at the model's addresses and
// ST082.BIN (its second fighter kind) 0xA234 higher, one body for both: the starters, the command
// recognisers, the command check, the ground-attack check, the motion step (with the modes 26 to 29 it
// reaches) and the reaction step. Each module's test names its module and shift and runs these cases; the
// addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "harness/guest_fixture.h"
#include "stage/held_at.h"
#include "runtime/sh2_mem.h"

using stage_kind394c = stage_held_at;

namespace stage_kind394c_cases {

// The address given to the routines in R4 as their actor. The cases compare the R4 of recorded
// calls with it.
constexpr uint32_t A = 0x060C6000u;
// The return address a callee sees when the routine under test reaches it by a tail call. An
// ordinary call would leave a return point inside the module instead, so comparing with P tells
// the two apart.
constexpr uint32_t P = SH2_SENTINEL_PR;

// A command slot takes 4 bytes and its done flag is the byte at offset 2, so slot 8 gives COMMANDS
// + 34 and slot 9 gives COMMANDS + 38.
constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// A standing actor with no reaction, flags or slots; every callee stubbed and leaving R4 changed, as a
// routine may: the callers hand on the actor afresh.
inline guest_fixture &actor(guest_fixture &f, const stage_kind394c &kind) {
    // The kind's own routines go through kind.at, so the same list serves both modules. The bodies
    // of modes 26 to 29 and the check step F_0609A40C are left out: modes_26_to_29 and check_step
    // run them for real, and motion_step stubs them itself.
    const uint32_t stubbed[] = {
        game::F_0606AF70,           game::F_0606AF0C,           game::F_0606AFA2,
        game::F_0606AF3E,           game::F_0606B058,           game::F_0606B122,
        game::F_0606B0DE,           game::F_0606B100,           game::F_0606B0BC,
        game::F_0606E0E0,           game::F_0606B144,           game::F_06069540,
        game::F_0606AA00,           game::F_0606AA36,           game::F_0606943C,
        game::F_0606C25C,           game::F_0606ADC4,           game::F_0606AE20,
        game::F_0606AE7C,           game::F_0606AB4E,           game::F_0606AAAC,
        game::F_0606AAF4,           game::F_0606AA5C,           game::F_0606AA84,
        game::F_0606AB1C,           kind.at(st051::F_06099CDA), kind.at(st051::F_06099D10),
        kind.at(st051::F_06099D4A), kind.at(st051::F_06099D7C), kind.at(st051::F_06099DB0),
        kind.at(st051::F_06099E20), kind.at(st051::F_06099E58), kind.at(st051::F_06099E96)};
    // Clearing must come first, since the action written next lies inside the cleared range. Cases
    // set their own fields after this function returns.
    f.fill(A, A + act::SIZE, 0);
    f.put8(A + act::ACTION, 16);
    // This byte lies outside the actor, so the fill above does not clear it. A nonzero value would
    // keep the check step from drawing its random number.
    f.put8(k0::STORY_EVENT, 0);
    for (uint32_t s : stubbed) f.stub(s, [](sh2_ctx &c) { c.r[4] = 0x0BAD0000u; });
    f.c.r[4] = A;
    return f;
}

// Comparing the whole list checks the order of the calls and catches both an absent call and an
// extra one.
inline std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

// Slot 8 is tested before slot 9, and a flag counts when it is exactly 1. The slot taken is
// cleared and decides the facing, 0 for slot 8 and 1 for slot 9. Both then start F_06099E96 and
// return 1.
inline void command_check(const stage_kind394c &kind) {
    struct row {
        const char *name;
        uint32_t d8, d9;
        bool started;
        uint32_t facing, d8_after, d9_after;
    };
    // In the first row both flags are 1: slot 8 is consumed and slot 9 keeps its 1, so the second
    // command stays pending. In the last row both flags are 2, so nothing starts and neither flag
    // changes.
    const row rows[] = {
        {"slot 8 wins, facing 0", 1, 1, true, 0, 0, 1},
        {"slot 9, facing 1", 0, 1, true, 1, 0, 0},
        {"a flag of 2 is no command", 2, 2, false, 7, 2, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        actor(f, kind);
        // Neither slot writes 7, so a facing of 7 afterwards shows that the check left the field
        // alone.
        f.put8(A + act::FACING, 7);
        f.put8(A + done_of(8), w.d8);
        f.put8(A + done_of(9), w.d9);
        f.run(kind.at(st051::F_0609A3C2));
        EXPECT_EQ(f.c.r[0], w.started ? 1u : 0u);
        EXPECT_EQ(order(f),
                  w.started ? std::vector<uint32_t>{kind.at(st051::F_06099E96)} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(f.get8(A + done_of(8)), w.d8_after);
        EXPECT_EQ(f.get8(A + done_of(9)), w.d9_after);
    }
}

// Checks the dispatch by mode and the re-run flag, with the mode bodies stubbed. Modes 26 to 29 go
// to the kind's own routines and the others tried go to F_0606943C. A re-run flag of exactly 1 is
// then cleared and the check step is called.
inline void motion_step(const stage_kind394c &kind) {
    struct row {
        const char *name;
        uint32_t mode, rerun;
        std::vector<uint32_t> calls;
        uint32_t rerun_after;
    };
    // Modes 25 and 30 stand just outside the kind's range and pin both of its ends. The last two
    // rows differ in the re-run flag alone: 1 adds the call of F_0609A40C and becomes 0, while 2
    // adds no call and stays 2.
    const row rows[] = {
        {"mode 26", 26, 0, {kind.at(st051::F_06099ECC)}, 0},
        {"mode 27", 27, 0, {kind.at(st051::F_06099F0A)}, 0},
        {"mode 28", 28, 0, {kind.at(st051::F_06099F74)}, 0},
        {"mode 29", 29, 0, {kind.at(st051::F_06099FD6)}, 0},
        {"mode 25 is GAME.BIN's", 25, 0, {game::F_0606943C}, 0},
        {"mode 30 is GAME.BIN's", 30, 0, {game::F_0606943C}, 0},
        {"the re-run", 2, 1, {game::F_0606943C, kind.at(st051::F_0609A40C)}, 0},
        {"a re-run flag of 2 stays", 2, 2, {game::F_0606943C}, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        actor(f, kind);
        // These come on top of the stubs from actor. Without them the real mode bodies and the
        // check step would run, and their own calls would mix with the ones compared here.
        for (uint32_t m : {kind.at(st051::F_06099ECC), kind.at(st051::F_06099F0A), kind.at(st051::F_06099F74),
                           kind.at(st051::F_06099FD6), kind.at(st051::F_0609A40C)})
            f.stub(m, [](sh2_ctx &c) { c.r[4] = 0x0BAD0000u; });
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::RERUN, w.rerun);
        f.run(kind.at(st051::F_0609A4BC));
        ASSERT_EQ(order(f), w.calls);
        // The re-run row makes two calls and the first stub spoils R4, so the second call gets the
        // right value only if the step loads the actor again.
        for (const call_rec &k : f.calls) EXPECT_EQ(k.r[4], A);
        EXPECT_EQ(f.get8(A + act::RERUN), w.rerun_after);
    }
}

// Runs the real mode bodies through the motion step, so each row depends on the dispatch as well.
// A row fixes the frame, the facing and the animation end flag, then checks the position and the
// routine called at the end.
inline void modes_26_to_29(const stage_kind394c &kind) {
    struct row {
        const char *name;
        uint32_t mode, frame, facing, end;
        uint32_t x_after;
        std::vector<uint32_t> calls;
    };
    const uint32_t X0 = 0x01000000u;
    // Each mode moves on certain frames: 26 moves on frame 4 but not on frame 8, 29 on frame 2 but
    // not on frame 3. Facing 0 adds the speed and facing 1 subtracts it. Moving and ending are
    // independent: the row of mode 28 and the first row of mode 29 do both on one frame, and the
    // second row of mode 26 ends without moving.
    const row rows[] = {
        {"26 moves on frame 4", 26, 4, 0, 0, X0 + 0x20000, {}},
        {"26 still on frame 8", 26, 8, 0, 1, X0, {game::F_0606AA00}},
        {"27 moves back on frame 1", 27, 1, 1, 0, X0 - 0x20000, {}},
        {"27 ends in action 18", 27, 2, 0, 1, X0, {game::F_0606AA36}},
        {"28 slides from frame 4", 28, 4, 0, 1, X0 + 0x1C000, {game::F_0606AA36}},
        {"29 moves on frame 2", 29, 2, 0, 1, X0 + 0x20000, {game::F_0606AA00}},
        {"29 still on frame 3", 29, 3, 0, 0, X0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        actor(f, kind);
        f.put8(A + act::MOTION, w.mode);
        f.put8(A + act::FRAME, w.frame);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::ANIM_END, w.end);
        f.put32(A + act::X, X0);
        f.put32(A + act::VX, 0x20000);
        // As a signed word this is -0x4000. Mode 28 applies it to the speed before moving, so its
        // step is 0x20000 - 0x4000 = 0x1C000. The moving rows of the other modes go the full
        // 0x20000, which shows that they do not use it.
        f.put32(A + act::AX, 0xFFFFC000u);
        f.run(kind.at(st051::F_0609A4BC));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x_after));
        EXPECT_EQ(order(f), w.calls);
    }
}

// Two steps are checked in sequence. First F_0606B144 is called if the action is 96 to 98, the
// acceleration is negative and 0x0004 is pressed. Then reaction 184 goes to the kind's own
// F_06099D7C and the others tried go to F_06069540.
inline void reaction_step(const stage_kind394c &kind) {
    struct row {
        const char *name;
        uint32_t action;
        int32_t ax;
        uint32_t pressed, reaction;
        std::vector<uint32_t> calls;
    };
    // Actions 95 and 99 pin the ends of the range, and an acceleration of 0 does not count as
    // braking. With 0x0005 pressed the extra bit does no harm, while 0x0001 alone is not enough.
    // The row with both conditions shows that the first step does not replace the second.
    const row rows[] = {
        {"action 96 braking, 0x0004", 96, -1, 0x0004, 0, {game::F_0606B144, game::F_06069540}},
        {"action 98", 98, -0x10000, 0x0005, 0, {game::F_0606B144, game::F_06069540}},
        {"action 99", 99, -1, 0x0004, 0, {game::F_06069540}},
        {"action 95", 95, -1, 0x0004, 0, {game::F_06069540}},
        {"no braking", 97, 0, 0x0004, 0, {game::F_06069540}},
        {"0x0001 only", 97, -1, 0x0001, 0, {game::F_06069540}},
        {"reaction 184 is the kind's own", 16, 0, 0, 184, {kind.at(st051::F_06099D7C)}},
        {"action 192, then reaction 184",
         97,
         -1,
         0x0004,
         184,
         {game::F_0606B144, kind.at(st051::F_06099D7C)}},
        {"another reaction", 16, 0, 0, 183, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        actor(f, kind);
        f.put8(A + act::ACTION, w.action);
        // The field is a 32-bit word, so -1 is stored as 0xFFFFFFFF and the routine must read it
        // as signed to see braking.
        f.put32(A + act::AX, (uint32_t)w.ax);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + act::REACTION, w.reaction);
        f.run(kind.at(st051::F_0609A524));
        ASSERT_EQ(order(f), w.calls);
        // In rows with two calls, the stub of F_0606B144 has already spoilt R4 when the second
        // call is made, so this also checks that the actor is loaded again.
        for (const call_rec &k : f.calls) EXPECT_EQ(k.r[4], A);
        EXPECT_EQ(f.calls.back().pr, P);  // a tail call
    }
}

// F_0606CE6E runs first, then F_0606925C once for each of slots 8 and 9, with the slot's table in
// R5 and its number in R6. These are the slots whose done flags command_check reads.
inline void command_recognisers(const stage_kind394c &kind) {
    guest_fixture f(kind.m);
    actor(f, kind);
    // The shared list in actor does not hold these two routines, so they are stubbed here, again
    // spoiling R4 between the calls.
    f.stub(game::F_0606CE6E, [](sh2_ctx &c) { c.r[4] = 0x0BAD0000u; });
    f.stub(game::F_0606925C, [](sh2_ctx &c) { c.r[4] = 0x0BAD0000u; });
    f.run(kind.at(st051::F_0609A014));
    ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    EXPECT_EQ(f.calls[0].r[4], A);
    EXPECT_EQ(f.calls[1].r[4], A);
    EXPECT_EQ(f.calls[1].r[5], game::ST061_B_SLOT8);
    EXPECT_EQ(f.calls[1].r[6], 8u);
    EXPECT_EQ(f.calls[2].r[4], A);
    EXPECT_EQ(f.calls[2].r[5], game::ST061_B_SLOT9);
    EXPECT_EQ(f.calls[2].r[6], 9u);
    EXPECT_EQ(f.calls[2].pr, P);  // the last one is a tail call
}

// Runs each starter and checks its calls with their return points, the three state bytes, the
// 32-bit fields it sets and that nothing else in RAM changed. It does not use actor, because it
// needs an actor filled with a known nonzero pattern.
inline void starters(const stage_kind394c &kind) {
    struct field {
        uint32_t offset, value;
    };
    struct row {
        uint32_t entry;
        std::vector<std::pair<uint32_t, uint32_t>> made;  // callee, return point
        uint8_t action, motion, crouch;
        std::vector<field> fields;  // the 32-bit fields written; the others keep OLD
    };
    // OLD is what four bytes of the 0x11 fill read as. FLOOR must differ from it, or the copy of
    // the floor into the height by the starter of action 184 could not be told from a height left
    // alone.
    constexpr uint32_t OLD = 0x11111111u, FLOOR = 0x00400000u;
    // A callee listed with P is reached by a tail call, as F_0606C66E is in the three starters
    // that have it. The entries and return points are model addresses and are shifted or shifted
    // back in the loop. Negative speeds are written as words: 0xFFFC0000 is -0x40000.
    const row rows[] = {
        {0x06099CDA,
         {{game::F_0606C5F0, 0x06099CE4}, {game::F_0606C612, 0x06099CEA}},
         23,
         19,
         0,
         {{act::VX, 0x00040000}, {act::VHEIGHT, 0}, {act::CARRY, 0}}},
        {0x06099D10,
         {{game::F_0606C5F0, 0x06099D1A}, {game::F_0606C612, 0x06099D20}},
         24,
         21,
         0,
         {{act::VX, 0xFFFC0000}, {act::VHEIGHT, 0xFFFD0000}, {act::AHEIGHT, 0x00004000}}},
        {0x06099D4A,
         {{game::F_0606C5F0, 0x06099D54}, {game::F_0606C612, 0x06099D5A}},
         32,
         26,
         0,
         {{act::VX, 0x00028000}, {act::CARRY, 0}}},
        {0x06099D7C,
         {{game::F_0606C5F0, 0x06099D86}, {game::F_0606C612, 0x06099D8C}},
         184,
         2,
         0,
         {{act::HEIGHT, FLOOR}, {act::CARRY, 0}}},
        {0x06099DB0,
         {{game::F_0606C62E, 0x06099DBA},
          {game::F_0606C5F0, 0x06099DC0},
          {game::F_0606C612, 0x06099DC6},
          {game::F_0606C66E, P}},
         168,
         27,
         1,
         {{act::VX, 0x00038000}}},
        {0x06099E20,
         {{game::F_0606C62E, 0x06099E2A},
          {game::F_0606C5F0, 0x06099E30},
          {game::F_0606C612, 0x06099E36},
          {game::F_0606C66E, P}},
         171,
         27,
         1,
         {{act::VX, 0x00030000}}},
        {0x06099E58,
         {{game::F_0606C62E, 0x06099E62},
          {game::F_0606C5F0, 0x06099E68},
          {game::F_0606C612, 0x06099E6E},
          {game::F_0606C66E, P}},
         169,
         28,
         0,
         {{act::VX, 0x00040000}, {act::AX, 0xFFFFC000}}},
        {0x06099E96,
         {{game::F_0606C5F0, 0x06099EA4}, {game::F_0606C612, 0x06099EAA}},
         216,
         29,
         0,
         {{act::VX, 0x00080000}, {act::CARRY, 0}}},
    };
    // All six fields are checked for each starter, listed in its row or not. For 06099E58, which
    // lists VX and AX, the other four must still hold OLD.
    const uint32_t WORDS[] = {act::HEIGHT, act::VX, act::VHEIGHT, act::AX, act::AHEIGHT, act::CARRY};
    for (const row &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(kind.m);
        // The pattern is nonzero so that a field set to zero can be told from one never written,
        // which matters for the rows expecting 0 in CARRY or CROUCH.
        f.fill(A, A + 440, 0x11);
        f.put32(A + act::FLOOR, FLOOR);
        // The final memory cannot show when CARRY was cleared, so its value is sampled while
        // F_0606C5F0 is being called.
        std::vector<uint32_t> carry_at_reset;
        for (uint32_t s : {game::F_0606C62E, game::F_0606C612, game::F_0606C66E})
            f.stub(s, [](sh2_ctx &c) { c.r[4] = 0x0BAD0000u; });
        f.stub(game::F_0606C5F0, [&](sh2_ctx &c) {
            carry_at_reset.push_back(f.get32(A + act::CARRY));
            c.r[4] = 0x0BAD0000u;
        });
        f.c.r[4] = A;
        f.run(kind.at(r.entry));
        std::vector<std::pair<uint32_t, uint32_t>> made;
        for (const call_rec &k : f.calls) {
            // Taking off the module's shift lets one table serve both modules. At a shift of
            // 0xA234 the return point 0x060A3F18 becomes 0x06099CE4. The sentinel is not an
            // address in the module, so it is kept as it is.
            made.push_back({k.addr, k.pr == P ? P : k.pr - kind.shift});  // canonical return points
            EXPECT_EQ(k.r[4], A);
        }
        EXPECT_EQ(made, r.made);
        EXPECT_EQ(f.get8(A + act::ACTION), r.action);
        EXPECT_EQ(f.get8(A + act::MOTION), r.motion);
        EXPECT_EQ(f.get8(A + act::CROUCH), r.crouch);
        for (uint32_t w : WORDS) {
            uint32_t want = OLD;
            for (const field &fl : r.fields)
                if (fl.offset == w) want = fl.value;
            EXPECT_EQ(gt_hex(f.get32(A + w)), gt_hex(want)) << w;
        }
        // There must be exactly one sample, so F_0606C5F0 has been called once, before the element
        // is read below.
        ASSERT_EQ(carry_at_reset.size(), 1u);
        // Only the starter at 06099E96 clears CARRY before this call. The others that clear it do
        // so afterwards, so at this point they still show the old value.
        EXPECT_EQ(carry_at_reset[0], r.entry == 0x06099E96 ? 0u : OLD);
        // Each range ends one past its last byte: one byte for each state field here, four for
        // each 32-bit field added below.
        std::vector<ram_range> written = {{A + act::ACTION, A + act::ACTION + 1},
                                          {A + act::MOTION, A + act::MOTION + 1},
                                          {A + act::CROUCH, A + act::CROUCH + 1}};
        for (const field &fl : r.fields) written.push_back({A + fl.offset, A + fl.offset + 4});
        f.expect_ram_only(written);
    }
}

// Command slots come before buttons. Slots 2 and 3 start F_06099CDA with facing 0 and 1, and slot
// 4 starts F_06099D10. Each start is refused while its own action is running, 23 for the first and
// 24 for the second, the values those starters write. Otherwise the held directions and the
// pressed button choose the attack.
inline void ground_attack(const stage_kind394c &kind) {
    struct row {
        const char *name;
        uint32_t action, held, pressed, d2, d3, d4;
        uint32_t setter;  // 0: nothing started
        uint32_t facing_after, d2_after, d3_after, d4_after;
    };
    // In action 23, slots 2 and 3 keep their flags and slot 4 is still taken. In action 24, slot 4
    // keeps its flag and the button 0x0004 decides. Held 0x0030 gives the same attack as 0x0060,
    // though no side bit is set, and 0x0090 gives none even with both buttons. A press of 0x0002
    // starts nothing.
    const row rows[] = {
        {"slot 2 wins, facing 0", 16, 0, 1, 1, 1, 1, kind.at(st051::F_06099CDA), 0, 0, 1, 1},
        {"slot 3 runs facing 1", 16, 0, 1, 0, 1, 1, kind.at(st051::F_06099CDA), 1, 0, 0, 1},
        {"in action 23 slot 4 still jumps back", 23, 0, 1, 1, 1, 1, kind.at(st051::F_06099D10), 7, 1, 1, 0},
        {"in action 24 slot 4 is ignored", 24, 0, 0x0004, 0, 0, 1, game::F_0606AF0C, 7, 0, 0, 1},
        {"a flag of 2 is no command", 16, 0, 0, 2, 2, 2, 0, 7, 2, 2, 2},
        {"both buttons: 0x0001 wins", 16, 0, 0x0005, 0, 0, 0, game::F_0606AF70, 7, 0, 0, 0},
        {"side and 0x0001", 16, 0x0040, 0x0001, 0, 0, 0, game::F_0606AFA2, 7, 0, 0, 0},
        {"down and 0x0001", 16, 0x0020, 0x0001, 0, 0, 0, game::F_0606B058, 7, 0, 0, 0},
        {"down and 0x0004", 16, 0x0020, 0x0004, 0, 0, 0, kind.at(st051::F_06099DB0), 7, 0, 0, 0},
        {"down-left and 0x0001", 16, 0x0060, 0x0001, 0, 0, 0, kind.at(st051::F_06099E20), 7, 0, 0, 0},
        {"down-left and 0x0004", 16, 0x0060, 0x0004, 0, 0, 0, kind.at(st051::F_06099E58), 7, 0, 0, 0},
        {"down with up, 0x0004", 16, 0x0030, 0x0004, 0, 0, 0, kind.at(st051::F_06099E58), 7, 0, 0, 0},
        {"up-right: nothing", 16, 0x0090, 0x0005, 0, 0, 0, 0, 7, 0, 0, 0},
        {"no button", 16, 0x0040, 0x0002, 0, 0, 0, 0, 7, 0, 0, 0},
        {"down, no button", 16, 0x0020, 0x0002, 0, 0, 0, 0, 7, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        actor(f, kind);
        f.put8(A + act::ACTION, w.action);
        // The starter is stubbed, so a facing of 0 or 1 afterwards was written by the check
        // itself. Slot 4 and the button attacks must leave the 7.
        f.put8(A + act::FACING, 7);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.put8(A + done_of(2), w.d2);
        f.put8(A + done_of(3), w.d3);
        f.put8(A + done_of(4), w.d4);
        f.run(kind.at(st051::F_0609A1CC));
        EXPECT_EQ(f.c.r[0], w.setter != 0 ? 1u : 0u);
        if (w.setter == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            // The assertion ends the case unless exactly one call was made, so the read of
            // calls[0] below cannot run on an empty list.
            ASSERT_EQ(order(f), std::vector<uint32_t>{w.setter});
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        }
        EXPECT_EQ(f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(f.get8(A + done_of(2)), w.d2_after);
        EXPECT_EQ(f.get8(A + done_of(3)), w.d3_after);
        EXPECT_EQ(f.get8(A + done_of(4)), w.d4_after);
    }
}

// Covers the ground attack that makes two calls: a side direction with 0x0004 starts F_0606AF3E,
// then passes a filled request block to F_0606E0E0. It is kept apart from ground_attack because
// that table allows for one call per row.
inline void ground_attack_box(const stage_kind394c &kind) {
    guest_fixture f(kind.m);
    actor(f, kind);
    // The fill marks bytes the routine does not write. It writes offsets 4 to 23, two bytes and
    // then nine halfwords, so the first four bytes and the byte at 24 must still read 0xEE.
    f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 28, 0xEE);
    f.put16(A + act::HELD, 0x0080);
    f.put16(A + act::PRESSED, 0x0004);
    f.run(kind.at(st051::F_0609A1CC));
    EXPECT_EQ(f.c.r[0], 1u);
    ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
    EXPECT_EQ(f.calls[1].r[4], A);
    EXPECT_EQ(f.calls[1].r[5], game::BOX_REQUEST);
    const uint32_t b = game::BOX_REQUEST;
    EXPECT_EQ(f.get32(b), 0xEEEEEEEEu);
    EXPECT_EQ(f.get8(b + 4), 184u);
    EXPECT_EQ(f.get8(b + 5), 26u);
    // The halfwords start at offset 6, so the last one is at 22. Read as signed, 0xFFE2 is -30.
    const uint16_t words[9] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(f.get16(b + 6 + 2 * i), words[i]) << i;
    EXPECT_EQ(f.get8(b + 24), 0xEEu);
}

// The air-attack check: by the pressed buttons (0x0001 before 0x0004) and the held down direction; R0 = 1
// when it started one.
inline void air_check(const stage_kind394c &kind) {
    struct row {
        const char *name;
        uint32_t held, pressed, setter;
    };
    // Down is tested as a single bit, so held 0x0060 counts as down although another direction is
    // held too. With 0x0005 pressed, 0x0001 is taken first. The last row presses 0x0012, which has
    // neither button bit, and starts nothing.
    const row rows[] = {
        {"down, 0x0001", 0x0020, 0x0001, game::F_0606B122},
        {"down, 0x0004", 0x0060, 0x0004, game::F_0606B0DE},
        {"no down, both: 0x0001", 0x0080, 0x0005, game::F_0606B100},
        {"no down, 0x0004", 0x0010, 0x0004, game::F_0606B0BC},
        {"no button", 0x0020, 0x0012, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        actor(f, kind);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        f.run(kind.at(st051::F_0609A350));
        EXPECT_EQ(f.c.r[0], w.setter != 0 ? 1u : 0u);
        if (w.setter == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            ASSERT_EQ(order(f), std::vector<uint32_t>{w.setter});
            EXPECT_EQ(f.calls[0].r[4], A);
        }
    }
}

// The check step: the pending reaction, the idle draw, then the checks by flag, each handed the actor
// afresh.
inline void check_step(const stage_kind394c &kind) {
    struct row {
        const char *name;
        uint32_t reaction, action, event, flags;
        uint32_t draw;                   // the random number (when drawn)
        uint32_t r0_command, r0_ground;  // what the command and ground-attack checks return
        bool drawn;
        std::vector<uint32_t> calls;
    };
    // The order in which the checks run is not the order of their flag bits: MOVE is bit 0,
    // COMMAND bit 2, GROUND bit 1 and AIR bit 3.
    const uint32_t MOVE = kind.at(st051::F_0609A036), COMMAND = kind.at(st051::F_0609A3C2),
                   GROUND = kind.at(st051::F_0609A1CC), AIR = kind.at(st051::F_0609A350),
                   IDLE = kind.at(st051::F_06099D4A);
    // A pending reaction stops the step before the draw. The draw is made in actions 22 and 23
    // with no story event: 0x1000 and 0x0800 give the idle move, 0x0400 does not. A command result
    // with a nonzero low byte ends the step, so 1 stops it and 0x100 does not. With flags 0x0A the
    // ground check returns 0xFF and the air check is skipped.
    const row rows[] = {
        {"a reaction stops everything", 1, 22, 0, 0x0F, 0, 0, 0, false, {}},
        {"the idle move, no check", 0, 22, 0, 0x0F, 0x1000, 0, 0, true, {IDLE}},
        {"idle also while running", 0, 23, 0, 0x0F, 0x0800, 0, 0, true, {IDLE}},
        {"one low bit: no idle", 0, 22, 0, 0x0F, 0x0400, 0, 0, true, {MOVE, COMMAND, GROUND, AIR}},
        {"no draw in a scene", 0, 22, 1, 0x01, 0, 0, 0, false, {MOVE}},
        {"no draw standing", 0, 16, 0, 0x01, 0, 0, 0, false, {MOVE}},
        {"a command ends it", 0, 16, 0, 0x0F, 0, 1, 0, false, {MOVE, COMMAND}},
        {"only the low byte counts", 0, 16, 0, 0x0E, 0, 0x100, 0, false, {COMMAND, GROUND, AIR}},
        {"a ground attack skips the air check", 0, 16, 0, 0x0A, 0, 0, 0xFF, false, {GROUND}},
        {"air alone", 0, 16, 0, 0x08, 0, 0, 0, false, {AIR}},
        {"bit 4 runs nothing", 0, 16, 0, 0x10, 0, 0, 0, false, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(kind.m);
        actor(f, kind);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::ACTION, w.action);
        f.put8(k0::STORY_EVENT, w.event);
        f.put8(A + act::CHECKS, w.flags);
        // The script supplies the one random number a row may use. Rows that must not draw have it
        // too, and the draw count below shows that they left it.
        f.random_script({w.draw});
        // Each check leaves R4 changed: the step hands on the actor afresh.
        f.stub(MOVE, [](sh2_ctx &c) { c.r[0] = 1, c.r[4] = 0x0BAD0000u; });
        f.stub(COMMAND, [&w](sh2_ctx &c) { c.r[0] = w.r0_command, c.r[4] = 0x0BAD0000u; });
        f.stub(GROUND, [&w](sh2_ctx &c) { c.r[0] = w.r0_ground, c.r[4] = 0x0BAD0000u; });
        f.stub(AIR, [](sh2_ctx &c) { c.r[0] = 1, c.r[4] = 0x0BAD0000u; });
        f.run(kind.at(st051::F_0609A40C));
        EXPECT_EQ(f.draws(), w.drawn ? 1 : 0);
        std::vector<uint32_t> got;
        // The random number routine is recorded among the calls as well. It is left out of the
        // comparison because the draw count covers it, and out of the R4 check because it is not
        // one of the calls handed the actor.
        for (const call_rec &k : f.calls)
            if (k.addr != k0::F_06012336) got.push_back(k.addr);
        ASSERT_EQ(got, w.calls);
        for (const call_rec &k : f.calls)
            if (k.addr != k0::F_06012336) {
                EXPECT_EQ(k.r[4], A);
            }
        // The idle starter replaces the checks instead of preceding them, so the step leaves
        // through it and does not come back to read the flags.
        if (w.calls == std::vector<uint32_t>{IDLE}) {
            EXPECT_EQ(f.calls.back().pr, P);  // a tail call
        }
        for (const call_rec &k : f.calls)
            if (k.addr == COMMAND) {
                EXPECT_EQ(gt_hex(k.pr), gt_hex(kind.at(st051::F_0609A488)));  // the return point past it
            }
    }
}

}  // namespace stage_kind394c_cases
