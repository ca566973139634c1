// Character kind A's controls: the per-frame routine, the command-recogniser update, the four checks,
// their dispatcher and the motion step, with every setter and motion routine stubbed.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/game/module.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "harness/guest_fixture.h"

namespace {

// Calls guest routines by address on one actor laid out in guest memory, then checks which callees
// ran, in what order, and what the actor's fields hold afterwards. The control tests use the
// kind_a fixture, where setters and motion routines are recorders, so a test sees only the
// decision its routine took. The modes fixture instead lets three motion routines run for real and
// stubs the spawners and the two setters they end in. Each row builds a new fixture, so no field,
// flag or recorded call carries over to the next. The closing test borrows kind_a to check kind
// B's recogniser list.
constexpr uint32_t A = 0x060C1000;

// The routines under test.
constexpr uint32_t PER_FRAME = 0x06080808, UPDATE = 0x060801E8, DISPATCH = 0x06080720, MOTION = 0x0608077A;
// These four are run for real in their own tests but replaced by recorders in the dispatcher test,
// which is why the fixture does not stub them up front.
constexpr uint32_t MOVE = 0x06080236, GROUND = 0x060803C6, AIR = 0x0608052C, SPECIAL = 0x0608059E;
// Their callees.
constexpr uint32_t STANDARD = 0x0606CE6E, RECOGNISER = 0x0606925C, ACTION_192 = 0x0606B144,
                   REACTIONS = 0x06069540, COMMON_MOTION = 0x0606943C;
// The setters the movement check chooses between.
constexpr uint32_t PLANE = 0x0606C25C, JUMP = 0x0606AB4E, TURN = 0x0606AAAC, CROUCH_TURN = 0x0606AAF4,
                   CROUCH = 0x0606AA5C, STAND_UP = 0x0606AA84, WALK = 0x0606AB1C, STAND = 0x0606AA00;
// The first two setters of the ground check, tried before its attacks. Both depend on a completed
// command flag, not on a button.
constexpr uint32_t DASH = 0x0607EEB2, ACT_24 = 0x0607EEE4;
// Ground attacks come in pairs, the second for a further direction held: 160 and 161 for button
// 0x04, 162 and 163 for 0x01, then 168 to 171 likewise while crouching. 176 to 178 belong to the
// air check.
constexpr uint32_t A160 = 0x0606AF0C, A161 = 0x0606AF3E, A162 = 0x0606AF70, A163 = 0x0606AFA2,
                   A168 = 0x0606AFD4, A169 = 0x0606B006, A170 = 0x0606B058, A171 = 0x0606B08A,
                   A176 = 0x0606B0BC, A177 = 0x0606B0DE, A178 = 0x0606B100;
// The special check's setters. A219 and A219B both start action 219 and are told apart by the
// button, 0x01 or 0x04.
constexpr uint32_t A216 = 0x0607EF1C, A217 = 0x0607EF52, A218 = 0x0607EF88, A219 = 0x0607EFFC,
                   A219B = 0x0607F044, A220 = 0x0607F08E;
// Stubbed here for the motion step's choice of mode. The first three addresses are run for real
// further down as SHATTER, STANDING_SPECIAL and LEAP.
constexpr uint32_t M17 = 0x0607F0E4, M26 = 0x0607F4A4, M27 = 0x0607F53E, M28 = 0x0607F5BC, M29 = 0x0607FCA8;

// An actor with every callee recorded; `result` gives a callee's R0.
struct kind_a {
    guest_fixture f{&game_module};
    // Callee addresses in call order; tests compare the whole list, so an extra call fails as
    // surely as a lacking one.
    std::vector<uint32_t> order;
    // Filled by a test before the run. A callee with no entry returns 0xDE00, whose low byte is
    // zero.
    std::map<uint32_t, uint32_t> result;
    // One entry per recorded call, parallel to order. It shows what the callee would have seen,
    // which the final value of +187 cannot prove.
    std::vector<uint8_t> facing_at_call;
    kind_a() {
        // Zeroes the actor, so a row only has to set the fields it is about.
        f.fill(A, A + 440, 0);
        for (uint32_t a :
             {STANDARD, RECOGNISER, ACTION_192, REACTIONS, COMMON_MOTION, PLANE,  JUMP, TURN, CROUCH_TURN,
              CROUCH,   STAND_UP,   WALK,       STAND,     DASH,          ACT_24, A160, A161, A162,
              A163,     A168,       A169,       A170,      A171,          A176,   A177, A178, A216,
              A217,     A218,       A219,       A219B,     A220,          M17,    M26,  M27,  M28,
              M29})
            record(a);
    }
    // A recorder in place of routine a.
    void record(uint32_t a) {
        // The stub captures this, so the fixture has to stay where it was built while its stubs
        // can still run.
        f.stub(a, [this, a](sh2_ctx &c) {
            order.push_back(a);
            facing_at_call.push_back((uint8_t)f.get8(A + 187));
            EXPECT_EQ(c.r[4], A) << gt_hex(a);
            auto it = result.find(a);
            // The default is neither 0 nor 1, so when a check is expected to return exactly 1 or 0
            // it must have set R0 itself and not let the setter's value through.
            c.r[0] = it == result.end() ? 0x0000DE00u : it->second;
        });
    }
    // Passes the actor in R4, as the routines expect, and hands back R0 for the checks that report
    // whether they acted.
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
};

// Action 192 needs three things at once: an action from 96 to 98, a negative word at +148 and
// button 0x04 pressed. The rows break one condition at a time; 95 and 99 sit just outside the
// range, and 0x80000000 is the most negative value.
TEST(KindA, PerFrameRoutine) {
    struct row {
        const char *name;
        uint8_t mode, action;
        uint32_t accel;
        uint16_t pressed;
        bool pairs_first, action_192;
    } rows[] = {
        {"mode byte 0: both pairs", 0, 16, 0, 0, true, false},
        {"mode byte set: only the third pair", 1, 16, 0, 0, false, false},
        {"action 96 falling back, button 0x04", 0, 96, 0xFFFF0000, 0x04, true, true},
        {"action 98", 0, 98, 0x80000000, 0x05, true, true},
        {"action 95", 0, 95, 0xFFFF0000, 0x04, true, false},
        {"action 99", 0, 99, 0xFFFF0000, 0x04, true, false},
        {"action 97, no acceleration", 0, 97, 0, 0x04, true, false},
        {"action 97, button 0x01", 0, 97, 0xFFFF0000, 0x01, true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind_a k;
        k.f.put8(k0::GAME_TYPE, r.mode);
        k.f.put8(A + 86, r.action);
        k.f.put32(A + 148, r.accel);
        k.f.put16(A + 420, r.pressed);
        // Any start value other than 9999 would do; 5 shows which counters were refilled and which
        // were left alone.
        for (uint32_t o : {242u, 244u, 250u, 252u}) k.f.put16(A + o, 5);
        k.run(PER_FRAME);
        EXPECT_EQ(k.f.get16(A + 242), r.pairs_first ? 9999u : 5u);
        EXPECT_EQ(k.f.get16(A + 244), r.pairs_first ? 9999u : 5u);
        // This pair is refilled whatever the mode byte holds, while +242 and +244 depend on it
        // being 0.
        EXPECT_EQ(k.f.get16(A + 250), 9999u);
        EXPECT_EQ(k.f.get16(A + 252), 9999u);
        std::vector<uint32_t> want;
        if (r.action_192) want.push_back(ACTION_192);
        want.push_back(REACTIONS);
        EXPECT_EQ(k.order, want);
        // In a tail call the callee sees the return address the routine itself was entered with,
        // so the two PR values match.
        EXPECT_EQ(k.f.calls.back().pr, k.f.entry.pr) << "the reactions are a tail call";
    }
}

// The standard update has to come first, followed by one recogniser call per slot with the table
// in R5 and the slot number in R6. Slot 9 is not used.
TEST(KindA, CommandRecogniserUpdate) {
    kind_a k;
    k.run(UPDATE);
    const uint32_t tables[7] = {0x06092CEC, 0x06092DE2, 0x06092E00, 0x06092E96,
                                0x06092EAE, 0x06092F86, 0x06092FA4};
    // Slot n reports completion in the byte at +290 + 4n, as the later tests use it: slot 8 is
    // +322 and slot 15 is +350.
    const uint32_t slots[7] = {8, 10, 11, 12, 13, 14, 15};
    // Fatal on a mismatch, because the loop below indexes calls 1 to 7 without a further bounds
    // check.
    ASSERT_EQ(k.f.calls.size(), 8u);
    EXPECT_EQ(k.f.calls[0].addr, STANDARD);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(testing::Message() << "slot " << slots[i]);
        const call_rec &c = k.f.calls[1 + i];
        EXPECT_EQ(c.addr, RECOGNISER);
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(tables[i]));
        EXPECT_EQ(c.r[6], slots[i]);
    }
}

// A non-zero byte at +275 blocks the dispatch. Otherwise the bits at +273 enable the checks, run
// in the order movement, special, ground, air. Flags 0x0A enable ground (bit 1) and air (bit 3);
// with ground returning 1 the air check is not reached. Bit 4 selects no check.
TEST(KindA, ChecksDispatcher) {
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t special_r0, ground_r0;
        std::vector<uint32_t> want;
    } rows[] = {
        {"every bit", 0, 0x1F, 0, 0, {MOVE, SPECIAL, GROUND, AIR}},
        {"a reaction pending", 3, 0x1F, 0, 0, {}},
        {"bit 4 alone", 0, 0x10, 0, 0, {}},
        {"a special ends the dispatch", 0, 0x0F, 1, 0, {MOVE, SPECIAL}},
        {"only the low byte counts", 0, 0x0F, 0x100, 0x100, {MOVE, SPECIAL, GROUND, AIR}},
        {"a ground action ends it", 0, 0x0A, 0, 1, {GROUND}},
        {"bit 3 alone", 0, 0x08, 0, 0, {AIR}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind_a k;
        for (uint32_t a : {MOVE, GROUND, AIR, SPECIAL}) k.record(a);
        k.f.put8(A + 275, r.reaction);
        k.f.put8(A + 273, r.flags);
        // If the dispatcher did test this value, the first row would stop after MOVE.
        k.result[MOVE] = 1;  // the movement check's R0 is no result
        k.result[SPECIAL] = r.special_r0;
        k.result[GROUND] = r.ground_r0;
        k.result[AIR] = 1;
        k.run(DISPATCH);
        EXPECT_EQ(k.order, r.want);
    }
    {
        SCOPED_TRACE("the flags are read again before each test");
        kind_a k;
        for (uint32_t a : {MOVE, GROUND, AIR, SPECIAL}) k.record(a);
        k.f.put8(A + 273, 0x0F);
        // Replaces the recorder for MOVE, so it must push to the order itself. It cuts the flags
        // from 0x0F to 0x08 during the call; a dispatcher holding an early copy would still run
        // the special and ground checks.
        k.f.stub(MOVE, [&](sh2_ctx &c) {
            k.order.push_back(MOVE);
            k.f.put8(A + 273, 0x08);
            c.r[0] = 0;
        });
        k.run(DISPATCH);
        EXPECT_EQ(k.order, (std::vector<uint32_t>{MOVE, AIR}));
    }
}

// The rows follow the priority: depth plane, jump, turn, crouch, stand up, walk, stand. Held bit
// 0x0080 is the direction of facing 0 and 0x0040 that of facing 1. With facing 0 and 0x00C0 held,
// the 0x0040 bit asks for a turn to 1, so no walk starts. An action that is already running is not
// started again; the check then moves on to the next candidate.
TEST(KindA, MovementCheck) {
    struct row {
        const char *name;
        uint8_t action, facing, crouch;
        uint16_t held;
        uint32_t want;  // 0: no setter
        uint8_t want_facing;
    } rows[] = {
        {"depth plane first", 25, 0, 0, 0x0810, PLANE, 0},
        {"depth plane 0x8000", 17, 1, 1, 0x8000, PLANE, 1},
        {"jump", 16, 0, 0, 0x0010, JUMP, 0},
        {"no second jump; the turn follows", 25, 1, 0, 0x0090, TURN, 0},
        {"turn to facing 1", 16, 0, 0, 0x0040, TURN, 1},
        {"turning already", 17, 1, 0, 0x0080, 0, 1},
        {"crouched turn", 20, 1, 1, 0x00A0, CROUCH_TURN, 0},
        {"crouched turn already: stand up is next", 19, 1, 1, 0x0080, STAND_UP, 1},
        {"crouch", 16, 0, 0, 0x0020, CROUCH, 0},
        {"crouching already", 20, 0, 0, 0x0020, 0, 0},
        {"stand up", 20, 0, 1, 0x0000, STAND_UP, 0},
        {"standing up already", 21, 0, 1, 0x0000, 0, 0},
        {"walk facing 0", 16, 0, 0, 0x0080, WALK, 0},
        {"walk from action 1 facing 1", 1, 1, 0, 0x0040, WALK, 1},
        {"walk with a non-direction bit beside it", 16, 0, 0, 0x0180, WALK, 0},
        {"no walk with another direction", 16, 0, 0, 0x00C0, TURN, 1},
        {"stand after walking", 22, 0, 0, 0x0000, STAND, 0},
        {"walking on", 22, 0, 0, 0x0080, 0, 0},
        {"facing 2 never turns", 16, 2, 0, 0x00C0, 0, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind_a k;
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 187, r.facing);
        k.f.put8(A + 272, r.crouch);
        k.f.put16(A + 418, r.held);
        k.run(MOVE);
        if (r.want) {
            EXPECT_EQ(k.order, (std::vector<uint32_t>{r.want}));
            EXPECT_EQ(k.f.calls.back().pr, k.f.entry.pr) << "a tail call";
            // A setter that ran before the write would still see the old facing, and the final
            // value alone would not show it.
            EXPECT_EQ(k.facing_at_call[0], r.want_facing) << "the facing is written before the setter";
        } else {
            EXPECT_TRUE(k.order.empty());
        }
        // Also covers the rows without a setter, where the facing must stay as it was, including
        // the odd value 2.
        EXPECT_EQ(k.f.get8(A + 187), r.want_facing);
    }
}

// Dashes come first: slot 2 beats button 0x01 in the opening row. Only the flag that was used is
// cleared, and a flag must equal 1 exactly, so 2 falls through to the attacks. From action 23,
// slot 4 leads to action 24; in action 24 itself the flag is ignored and kept. For attacks, 0x01
// wins over 0x04, so pressing 0x05 gives A162.
TEST(KindA, GroundCheck) {
    struct row {
        const char *name;
        uint8_t action, slot2, slot3, slot4;
        uint16_t held, pressed;
        uint32_t want, r0;
        int facing;  // -1: unchanged (5)
        uint8_t after2, after3, after4;
    } rows[] = {
        {"slot 2 dash, facing 0", 16, 1, 1, 1, 0, 0x01, DASH, 1, 0, 0, 1, 1},
        {"slot 3 dash, facing 1", 16, 0, 1, 1, 0, 0x01, DASH, 1, 1, 0, 0, 1},
        {"dashing: slot 4", 23, 1, 1, 1, 0, 0, ACT_24, 1, -1, 1, 1, 0},
        {"in action 24: attacks", 24, 0, 0, 1, 0, 0x04, A160, 1, -1, 0, 0, 1},
        {"flag 2 is not 1", 16, 2, 0, 0, 0x80, 0x01, A163, 1, -1, 2, 0, 0},
        {"standing attack 0x01 before 0x04", 16, 0, 0, 0, 0, 0x05, A162, 1, -1, 0, 0, 0},
        {"forward 0x04", 16, 0, 0, 0, 0x40, 0x04, A161, 1, -1, 0, 0, 0},
        {"crouch 0x01", 16, 0, 0, 0, 0x20, 0x01, A170, 1, -1, 0, 0, 0},
        {"crouch 0x04", 16, 0, 0, 0, 0x20, 0x04, A168, 1, -1, 0, 0, 0},
        {"crouch forward 0x01", 16, 0, 0, 0, 0x60, 0x01, A171, 1, -1, 0, 0, 0},
        {"crouch and jump 0x04", 16, 0, 0, 0, 0x30, 0x04, A169, 1, -1, 0, 0, 0},
        {"jump and forward: nothing", 16, 0, 0, 0, 0x90, 0x01, 0, 0, -1, 0, 0, 0},
        {"jump alone: nothing", 16, 0, 0, 0, 0x10, 0x01, 0, 0, -1, 0, 0, 0},
        {"no press", 16, 0, 0, 0, 0x00, 0x02, 0, 0, -1, 0, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind_a k;
        k.f.put8(A + 86, r.action);
        // 5 is neither facing, so a write of 0 or 1 can be told from no write.
        k.f.put8(A + 187, 5);
        k.f.put8(A + 298, r.slot2);
        k.f.put8(A + 302, r.slot3);
        k.f.put8(A + 306, r.slot4);
        k.f.put16(A + 418, r.held);
        k.f.put16(A + 420, r.pressed);
        EXPECT_EQ(k.run(GROUND), r.r0);
        // A row with want 0 expects an empty list, not a call to address 0.
        EXPECT_EQ(k.order, r.want ? std::vector<uint32_t>{r.want} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.get8(A + 187), r.facing < 0 ? 5u : (uint32_t)r.facing);
        EXPECT_EQ(k.f.get8(A + 298), r.after2);
        EXPECT_EQ(k.f.get8(A + 302), r.after3);
        EXPECT_EQ(k.f.get8(A + 306), r.after4);
    }
}

// Commands come in mirrored pairs: the even slots 10, 12 and 14 write facing 0 and the odd ones
// 11, 13 and 15 write facing 1, while slot 8 keeps the facing. Slots 14 and 15 need both buttons
// (0x05), slots 8, 12 and 13 need either, and 10 and 11 need none. A completed command whose
// buttons are absent keeps its flag and lets the check go on to later slots.
TEST(KindA, SpecialCheck) {
    struct row {
        const char *name;
        std::vector<uint32_t> flags;  // completed flags set to 1
        uint16_t changed;
        uint32_t want, r0;
        int facing;  // -1: unchanged (5)
        std::vector<uint32_t> cleared;
    } rows[] = {
        {"slot 14 with both buttons", {346, 350}, 0x05, A220, 1, 0, {346}},
        {"slots 14 and 15 with one button: nothing", {346, 350}, 0x04, 0, 0, -1, {}},
        {"slot 8, 0x01", {322}, 0x05, A216, 1, -1, {322}},
        {"slot 8, 0x04", {322}, 0x04, A217, 1, -1, {322}},
        {"slot 8 without buttons: slot 10 next", {322, 330}, 0x00, A218, 1, 0, {330}},
        {"slot 11", {334, 338}, 0x00, A218, 1, 1, {334}},
        {"slot 12, 0x01", {338}, 0x01, A219, 1, 0, {338}},
        {"slot 12, 0x04", {338}, 0x04, A219B, 1, 0, {338}},
        {"slot 13, 0x04", {342}, 0x06, A219B, 1, 1, {342}},
        {"slot 13 without buttons", {342}, 0x02, 0, 0, -1, {}},
        {"nothing completed", {}, 0x05, 0, 0, -1, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind_a k;
        k.f.put8(A + 187, 5);
        for (uint32_t fl : r.flags) k.f.put8(A + fl, 1);
        k.f.put16(A + 422, r.changed);
        EXPECT_EQ(k.run(SPECIAL), r.r0);
        EXPECT_EQ(k.order, r.want ? std::vector<uint32_t>{r.want} : std::vector<uint32_t>{});
        if (r.want) {
            // Read at the moment of the call, so the facing must be in place before the special's
            // setter runs.
            EXPECT_EQ(k.facing_at_call[0], r.facing < 0 ? 5u : (uint32_t)r.facing);
        }
        // Visits each flag the row set, so a second completed command has to survive. In the first
        // row +346 is consumed and +350 is still 1.
        for (uint32_t fl : r.flags) {
            bool cleared = false;
            for (uint32_t cl : r.cleared) cleared |= cl == fl;
            EXPECT_EQ(k.f.get8(A + fl), cleared ? 0u : 1u) << "flag +" << fl;
        }
    }
    {
        SCOPED_TRACE("slot 15 alone fires with facing 1");
        kind_a k;
        k.f.put8(A + 350, 1);
        k.f.put16(A + 422, 0x05);
        EXPECT_EQ(k.run(SPECIAL), 1u);
        EXPECT_EQ(k.order, (std::vector<uint32_t>{A220}));
        EXPECT_EQ(k.facing_at_call[0], 1u);
        EXPECT_EQ(k.f.get8(A + 350), 0u);
    }
    {
        SCOPED_TRACE("a refused paid setter still consumes the command");
        kind_a k;
        k.f.put8(A + 338, 1);
        k.f.put16(A + 422, 0x01);
        // The check does not look at the setter's answer: it clears the flag, keeps facing 0 and
        // reports 1 as it would for a special that started.
        k.result[A219] = 1;  // the spend was refused
        EXPECT_EQ(k.run(SPECIAL), 1u);
        EXPECT_EQ(k.f.get8(A + 338), 0u);
        EXPECT_EQ(k.f.get8(A + 187), 0u);
    }
}

// Button 0x01 gives A178 whatever is held and wins over 0x04. Button 0x04 depends on held bit 0x20
// alone, so 0x40 counts as standing.
TEST(KindA, AirCheck) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t want, r0;
    } rows[] = {
        {"0x01 first", 0x20, 0x05, A178, 1},     {"0x01 standing", 0x00, 0x01, A178, 1},
        {"0x04 crouching", 0x20, 0x04, A177, 1}, {"0x04 standing", 0x40, 0x04, A176, 1},
        {"no button", 0x20, 0x02, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind_a k;
        k.f.put16(A + 418, r.held);
        k.f.put16(A + 420, r.pressed);
        EXPECT_EQ(k.run(AIR), r.r0);
        EXPECT_EQ(k.order, r.want ? std::vector<uint32_t>{r.want} : std::vector<uint32_t>{});
    }
}

// Modes 17 and 26 to 29 have their own routines and the other modes tried take the common step.
// Afterwards a byte of exactly 1 at +274 calls the dispatcher and is cleared, while 2 does
// neither.
TEST(KindA, MotionStep) {
    struct row {
        const char *name;
        uint8_t mode, recheck, reaction;
        std::vector<uint32_t> want;
        uint8_t after;
    } rows[] = {
        {"mode 17", 17, 0, 0, {M17}, 0},
        {"mode 26", 26, 0, 0, {M26}, 0},
        {"mode 27", 27, 0, 0, {M27}, 0},
        {"mode 28", 28, 0, 0, {M28}, 0},
        {"mode 29 with a re-check", 29, 1, 0, {M29, DISPATCH}, 0},
        {"mode 1: the common step", 1, 0, 0, {COMMON_MOTION}, 0},
        {"mode 30: the common step", 30, 0, 0, {COMMON_MOTION}, 0},
        {"re-check under a reaction still calls and clears", 2, 1, 4, {COMMON_MOTION, DISPATCH}, 0},
        {"re-check 2 is left alone", 2, 2, 0, {COMMON_MOTION}, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        kind_a k;
        // Without this the real dispatcher would run. Recording it shows that the motion step does
        // not test the reaction byte itself but leaves that to the dispatcher.
        k.record(DISPATCH);
        k.f.put8(A + 263, r.mode);
        k.f.put8(A + 274, r.recheck);
        k.f.put8(A + 275, r.reaction);
        k.run(MOTION);
        EXPECT_EQ(k.order, r.want);
        EXPECT_EQ(k.f.get8(A + 274), r.after);
    }
}

}  // namespace

namespace {

// The same routines as M17, M26 and M27, here left unstubbed.
constexpr uint32_t SHATTER = 0x0607F0E4, STANDING_SPECIAL = 0x0607F4A4, LEAP = 0x0607F53E;
constexpr uint32_t REQ = 0x060978D0, SPAWN_PLAIN = 0x06077FFC, SPAWN_OWN = 0x060781D0, LANDING = 0x0606ACC0;

// A kind-A actor whose spawns record the request as each one saw it.
struct modes {
    guest_fixture f{&game_module};
    // One 56-byte copy per spawn. The routines reuse the single buffer at REQ, so after the run
    // only the last request could be read there.
    std::vector<std::vector<uint8_t>> requests;
    std::vector<uint32_t> spawners;
    modes() {
        f.fill(A, A + 440, 0);
        // 0xEE marks bytes the routine did not write, which lets a test prove that a field was
        // left alone.
        f.fill(REQ, REQ + 56, 0xEE);
        for (uint32_t s : {SPAWN_PLAIN, SPAWN_OWN})
            f.stub(s, [this, s](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], REQ);
                spawners.push_back(s);
                requests.push_back(f.get_bytes(REQ, 56));
                // Makes each spawn report failure, so the tests also prove that the callers do not
                // depend on success.
                c.r[0] = 0;  // no free run: the caller goes on regardless
            });
        f.stub(STAND);
        f.stub(LANDING);
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    // Reads a big-endian word, the guest's byte order, from the copy of request n. The at() call
    // throws if there was no such request.
    uint32_t r32(size_t n, uint32_t off) const {
        const auto &r = requests.at(n);
        return (uint32_t)r[off] << 24 | (uint32_t)r[off + 1] << 16 | (uint32_t)r[off + 2] << 8 | r[off + 3];
    }
};

// A burst needs frame 2, 10 or 18 together with tick 0, so it fires once per frame shown and not
// on each later tick. The end byte is tested separately: at frame 18 with the end set, the routine
// both spawns and goes on to STAND.
TEST(KindAModes, StandingSpecialBursts) {
    struct row {
        const char *name;
        uint16_t tick;
        uint8_t frame, ended;
        bool burst, stands;
    } rows[] = {
        {"frame 2, first tick", 0, 2, 0, true, false},
        {"frame 10", 0, 10, 0, true, false},
        {"frame 18 and the end", 0, 18, 1, true, true},
        {"frame 2, later tick", 1, 2, 0, false, false},
        {"frame 3", 0, 3, 0, false, false},
        {"the end alone", 4, 7, 1, false, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        modes k;
        k.f.put16(A + 84, r.tick);
        k.f.put8(A + 87, r.frame);
        k.f.put8(A + 88, r.ended);
        k.f.put32(A + 124, 0x00110000);
        // Chosen to overflow: twice 0x8080 is 0x10100, which is stored as 0x0100 in the 16-bit
        // field.
        k.f.put16(A + 164, 0x8080);
        k.f.put8(A + 187, 1);
        k.f.put16(A + 174, 6);
        k.run(STANDING_SPECIAL);
        ASSERT_EQ(k.requests.size(), r.burst ? 1u : 0u);
        if (r.burst) {
            EXPECT_EQ(gt_hex(k.r32(0, 4)), gt_hex(0x00110000));
            for (uint32_t o = 16; o <= 36; o += 4) EXPECT_EQ(k.r32(0, o), 0u) << o;
            EXPECT_EQ(k.requests[0][42] << 8 | k.requests[0][43], 0x0100) << "twice the scale in 16 bits";
            EXPECT_EQ(k.requests[0][52], 65);
            EXPECT_EQ(k.requests[0][54], 0);
            EXPECT_EQ(k.requests[0][50] << 8 | k.requests[0][51], 0x80);
            EXPECT_EQ(k.requests[0][55], 0) << "the opposite facing";
            EXPECT_EQ(k.r32(0, 0), 0xEEEEEEEEu) << "the owner is not written";
        }
        // STAND must be the last call, after any spawn.
        EXPECT_EQ(!k.f.calls.empty() && k.f.calls.back().addr == STAND, r.stands);
    }
}

// The speeds used are those the setter for action 218 seeds. Braking gives 0x60000 - 0x2000 =
// 0x5E000, and x moves by the new speed, subtracted for facing 1. The vertical speed also changes
// before the move: 0xFFFA0000 + 0x3000 = 0xFFFA3000, taking the height from 0xFFA00000 to
// 0xFF9A3000. Braking applies above 1 only; a speed of 2 drops to 0xFFFFE002, and a negative speed
// is replaced by 1.
TEST(KindAModes, Leap) {
    struct row {
        const char *name;
        uint32_t vx, height, vy;
        uint8_t facing;
        uint32_t want_vx, want_x, want_height;
        bool lands;
    } rows[] = {
        {"braking", 0x60000, 0xFFA00000, 0xFFFA0000, 0, 0x5E000, 0x5E000, 0xFF9A3000, false},
        {"facing left", 0x60000, 0xFFA00000, 0xFFFA0000, 1, 0x5E000, 0xFFFA2000, 0xFF9A3000, false},
        {"speed 2 brakes below 1", 2, 0xFFA00000, 0, 0, 0xFFFFE002, 0xFFFFE002, 0xFFA03000, false},
        {"speed 1 stays", 1, 0xFFA00000, 0, 0, 1, 1, 0xFFA03000, false},
        {"negative speed becomes 1", 0xFFFF0000, 0xFFA00000, 0, 0, 1, 1, 0xFFA03000, false},
        {"reaching the floor exactly lands", 1, 0xFFFFD000, 0, 0, 1, 1, 0, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        modes k;
        k.f.put32(A + 136, r.vx);
        k.f.put32(A + 148, 0xFFFFE000);
        k.f.put32(A + 128, r.height);
        k.f.put32(A + 140, r.vy);
        k.f.put32(A + 152, 0x3000);
        k.f.put8(A + 187, r.facing);
        k.run(LEAP);
        EXPECT_EQ(gt_hex(k.f.get32(A + 136)), gt_hex(r.want_vx));
        EXPECT_EQ(gt_hex(k.f.get32(A + 124)), gt_hex(r.want_x));
        EXPECT_EQ(gt_hex(k.f.get32(A + 128)), gt_hex(r.want_height));
        // Height 0 already counts as landed: 0xFFFFD000 + 0x3000 is exactly 0.
        EXPECT_EQ(!k.f.calls.empty() && k.f.calls.back().addr == LANDING, r.lands);
    }
}

TEST(KindAModes, Shatter) {
    {
        SCOPED_TRACE("animation still playing: nothing");
        modes k;
        // The routine acts on the value 1. With 2 it must neither spawn nor write memory.
        k.f.put8(A + 88, 2);
        k.run(SHATTER);
        EXPECT_TRUE(k.requests.empty());
        k.f.expect_ram_only({});
    }
    struct row {
        const char *name;
        uint8_t facing;
        int16_t sx, sy;
    } rows[] = {{"facing 0 at scale 1", 0, 0x100, 0x100},
                {"facing 1, narrow and tall", 1, 0x80, 0x200},
                {"scale 0", 0, 0, 0}};
    // Offsets per piece, in spawn order, multiplied by the horizontal scale at +166. With facing 0
    // and scale 0x100 the first piece lies 0x100 * 0x800 = 0x80000 to the right, at 0x01080000.
    const int32_t kx[13] = {0x800,   0x1400, -0x1000, 0,      0x1600, -0x1400, 0x1400,
                            -0x1400, 0x400,  0x2000,  -0xA00, 0x1400, -0x1C00};
    // Vertical offsets, multiplied by the scale at +168 and subtracted, so a larger scale lowers
    // the stored value: 0x00800000 - 0x100 * 0x4800 = 0x00380000.
    const int32_t ky[13] = {0x4800, 0x4200, 0x4200, 0x3C00, 0x3000, 0x3000, 0x2000,
                            0x1C00, 0x2000, 0x1000, 0x1000, 0x400,  0x400};
    // The last two are out of sequence, 255 before 254, and the order is part of what is checked.
    const uint8_t anim[13] = {243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 255, 254};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        modes k;
        k.f.put8(A + 88, 1);
        k.f.put8(A + 187, r.facing);
        k.f.put16(A + 166, (uint16_t)r.sx);
        k.f.put16(A + 168, (uint16_t)r.sy);
        k.f.put32(A + 124, 0x01000000);
        k.f.put32(A + 128, 0x00800000);
        k.f.put32(A + 132, 0x00300000);
        k.f.put16(A + 164, 0x123);
        k.f.put16(A + 160, 0x4567);
        k.f.put16(A + 174, 3);
        k.run(SHATTER);
        ASSERT_EQ(k.requests.size(), 13u);
        // Maps facing 0 to -1 and facing 1 to +1, which mirrors the pieces horizontally.
        const int32_t side = 2 * r.facing - 1;
        for (int i = 0; i < 13; ++i) {
            SCOPED_TRACE(testing::Message() << "piece " << int(anim[i]));
            EXPECT_EQ(k.spawners[i], SPAWN_OWN);
            // The product may be negative; the cast to unsigned makes the subtraction wrap like
            // the guest's 32-bit arithmetic.
            EXPECT_EQ(gt_hex(k.r32(i, 4)), gt_hex(0x01000000u - (uint32_t)(r.sx * side * kx[i])));
            EXPECT_EQ(gt_hex(k.r32(i, 8)), gt_hex(0x00800000u - (uint32_t)(r.sy * ky[i])));
            EXPECT_EQ(k.requests[i][52], anim[i]);
            // Unlike the standing special's burst, these requests do name the actor as owner.
            EXPECT_EQ(gt_hex(k.r32(i, 0)), gt_hex(A));
            EXPECT_EQ(gt_hex(k.r32(i, 12)), gt_hex(0x00300000));
            EXPECT_EQ(gt_hex(k.r32(i, 32)), gt_hex(0x4000));
            EXPECT_EQ(k.requests[i][54], 28);
            EXPECT_EQ(k.requests[i][55], r.facing);
        }
        EXPECT_EQ(k.f.get16(A + 2), 2u) << "ended whatever the spawner returned";
    }
}

}  // namespace

namespace {

// The same pattern as kind A with thirteen slots, 8 and 10 to 21. Tables can be shared under other
// slot numbers: 0x06092CEC is slot 10 here and slot 8 for kind A.
TEST(KindB, CommandRecogniserUpdate) {
    kind_a k;
    k.run(0x06082E24);
    const uint32_t tables[13] = {0x06092C50, 0x06092CEC, 0x06092CFE, 0x06092D52, 0x06092D82,
                                 0x06092E96, 0x06092EAE, 0x06092F4A, 0x06092F68, 0x06092FC2,
                                 0x06092FE0, 0x06092D3A, 0x06092D2E};
    const uint32_t slots[13] = {8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    ASSERT_EQ(k.f.calls.size(), 14u);
    EXPECT_EQ(k.f.calls[0].addr, STANDARD);
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(testing::Message() << "slot " << slots[i]);
        const call_rec &c = k.f.calls[1 + i];
        EXPECT_EQ(c.addr, RECOGNISER);
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(tables[i]));
        EXPECT_EQ(c.r[6], slots[i]);
    }
}

}  // namespace
