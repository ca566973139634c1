// The charge fighter's command recognisers and its ground, airborne and special checks: which setter
// each pad and sequence state starts, the flags consumed, the facing set first, and R0.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"
#include "stage/kind_a_commands_cases.h"
#include "stage/leaper_frame_cases.h"

namespace {

constexpr uint32_t A = 0x060C1004u;
// For slot 8 this is COMMANDS + 2 + 32, that is COMMANDS + 34.
constexpr uint32_t DONE = act::COMMANDS + 2;  // + 4 x slot: a slot's completed flag

// A cleared actor and a stub for each setter the checks can start, so a check's choice appears as
// a recorded call and no setter changes the actor. FACING starts at 7, a value none of the rows
// expects a check to write, which lets a kept facing be told from one set to 0 or 1.
struct rig {
    guest_fixture f{&st112_module};
    rig() {
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 7);
        for (uint32_t s :
             {game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606B058,  game::F_0606AFD4,
              game::F_0606E0E0,  game::F_0606AED8,  game::F_0606B100,  game::F_0606B0DE,  game::F_0606B0BC,
              game::F_0606C55E,  game::F_0606CE6E,  game::F_0606925C,  st112::F_0609E80A, st112::F_0609E83C,
              st112::F_0609E876, st112::F_0609E8F2, st112::F_0609E984, st112::F_0609E9CE, st112::F_0609EA02,
              st112::F_0609EA36, st112::F_0609EA64, st112::F_0609EAC8})
            f.stub(s);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    // Returns R0, the check's answer: 1 when a move was started, 0 when none was.
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        return f.c.r[0];
    }
};

// One call of F_0606CE6E must come first, then one slot step per command, each with the actor in
// R4, the command's table in R5 and its slot in R6. Slot 9 has no step here.
TEST(St112ChargeFighterChecks, RecognisersInOrder) {
    rig k;
    k.run(st112::F_0609F380);
    const uint32_t tables[7][2] = {{0x06092C50, 8},  {0x06092CEC, 10}, {0x06092CFE, 11}, {0x06092D52, 12},
                                   {0x06092D82, 13}, {0x06092E96, 14}, {0x06092EAE, 15}};
    // An assertion that stops the test, since the loop below indexes calls 1 to 7 and would read
    // past a shorter list.
    ASSERT_EQ(k.f.calls.size(), 8u);
    EXPECT_EQ(k.f.calls[0].addr, game::F_0606CE6E);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const call_rec &c = k.f.calls[1 + i];
        EXPECT_EQ(c.addr, game::F_0606925C);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(c.r[5]), gt_hex(tables[i][0]));
        EXPECT_EQ(c.r[6], tables[i][1]);
    }
}

// One pad and sequence state with the setter it must start. Here `pressed` is whichever pad word
// the check under test reads, chosen by run_checks.
struct check_row {
    const char *name;
    uint8_t action;
    uint16_t held, pressed;
    std::vector<uint32_t> done;  // slots whose sequence is complete
    std::vector<uint32_t> calls;
    uint32_t r0;
    int facing;        // -1: kept
    // Only this slot's flag is compared. With slots 2 and 3 both complete, for example, the row
    // expects slot 2 to be used up and says nothing of slot 3.
    int cleared = -1;  // a slot whose flag the check consumes
};

// Runs each row on a new rig, so a completed flag or a changed facing can't leak into the next.
// `pad_at` is PRESSED for the ground and airborne checks and CHANGED for the special ones.
void run_checks(uint32_t entry, uint32_t pad_at, const std::vector<check_row> &rows) {
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k;
        k.f.put8(A + act::ACTION, r.action);
        k.f.put16(A + act::HELD, r.held);
        k.f.put16(A + pad_at, r.pressed);
        for (uint32_t s : r.done) k.f.put8(A + DONE + 4 * s, 1);
        EXPECT_EQ(k.run(entry), r.r0);
        EXPECT_EQ(k.called(), r.calls);
        // Each started routine must receive the actor in R4, including the second call of a row
        // that makes two.
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << gt_hex(c.addr);
        EXPECT_EQ(k.f.get8(A + act::FACING), r.facing < 0 ? 7u : (uint32_t)r.facing);
        if (r.cleared >= 0) {
            EXPECT_EQ(k.f.get8(A + DONE + 4 * r.cleared), 0u);
        }
    }
}

// Completed sequences are tried before buttons: slot 2, then 3, then 4, with action 23 shutting
// out the dash and action 24 the back hop. The held word then picks the button move: 0x0020 is
// down, 0x0010 up, 0x0040 and 0x0080 the two directions. So 0x0060 with button 0x0004 is down and
// a direction, and starts F_0606AFD4.
TEST(St112ChargeFighterChecks, GroundMoves) {
    run_checks(st112::F_0609F57E, act::PRESSED,
               {
                   {"slot 2: the dash forward", 16, 0, 0, {2, 3}, {st112::F_0609E80A}, 1, 0, 2},
                   {"slot 3: the dash back", 16, 0, 0, {3}, {st112::F_0609E80A}, 1, 1, 3},
                   {"dashing: no second dash, the back hop", 23, 0, 0, {2, 4}, {st112::F_0609E83C}, 1, -1, 4},
                   {"in the back hop: no second one", 24, 0, 0, {4}, {}, 0, -1},
                   {"no direction, 0x0001", 16, 0, 1, {}, {game::F_0606AF70}, 1, -1},
                   {"no direction, 0x0004", 16, 0, 4, {}, {game::F_0606AF0C}, 1, -1},
                   {"both buttons: 0x0001 wins", 16, 0x0080, 5, {}, {game::F_0606AFA2}, 1, -1},
                   {"one direction, 0x0004: action 161 and its box",
                    16,
                    0x0040,
                    4,
                    {},
                    {st112::F_0609E876, game::F_0606E0E0},
                    1,
                    -1},
                   {"down, 0x0001", 16, 0x0020, 1, {}, {game::F_0606B058}, 1, -1},
                   {"down and a direction, 0x0004", 16, 0x0060, 4, {}, {game::F_0606AFD4}, 1, -1},
                   {"up and a direction: nothing", 16, 0x0090, 1, {}, {}, 0, -1},
                   {"no button", 16, 0x0080, 0, {}, {}, 0, -1},
               });
}

// Checks the request passed with action 161. The 0xEE fill makes unwritten bytes visible: four
// untouched, then two bytes, then nine words, 4 + 2 + 18 = 24, the whole request.
TEST(St112ChargeFighterChecks, ActionOneSixtyOneBox) {
    rig k;
    k.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    // Direction 0x0080 here, where the GroundMoves row holds 0x0040; both lead to action 161.
    k.f.put16(A + act::HELD, 0x0080);
    k.f.put16(A + act::PRESSED, 0x0004);
    k.run(st112::F_0609F57E);
    ASSERT_EQ(k.f.calls.size(), 2u);
    EXPECT_EQ(gt_hex(k.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    EXPECT_EQ(k.f.get32(game::BOX_REQUEST), 0xEEEEEEEEu) << "the first four bytes are not written";
    EXPECT_EQ(k.f.get8(game::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(k.f.get8(game::BOX_REQUEST + 5), 26u);
    // Stored from +6 to +23. Read as a signed word, 0xFFD0 is -48.
    const uint16_t words[9] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(k.f.get16(game::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
}

// The guard bit 0x0002 is tested first and wins even with both buttons down (5). Otherwise down or
// level and the button choose the attack, and with no button R0 is 0.
TEST(St112ChargeFighterChecks, AirborneAttack) {
    run_checks(st112::F_0609F6F4, act::PRESSED,
               {
                   {"guard bit", 0, 0x0002, 5, {}, {game::F_0606AED8}, 1, -1},
                   {"down, 0x0001", 0, 0x0020, 1, {}, {game::F_0606B100}, 1, -1},
                   {"down, 0x0004", 0, 0x0020, 4, {}, {game::F_0606B0DE}, 1, -1},
                   {"level, 0x0004", 0, 0, 4, {}, {game::F_0606B0BC}, 1, -1},
                   {"nothing pressed", 0, 0x0020, 0, {}, {}, 0, -1},
               });
}

// The order of the rows matters: slot 1 needs no button and beats a complete slot 8, and a slot
// whose button is missing starts nothing. Button 0x1000 needs slot 14 or 15, which also gives the
// facing; with both complete, 14 wins and the facing is 0. With only slot 8 complete, 0x1000
// starts nothing.
TEST(St112ChargeFighterChecks, SpecialMoves) {
    run_checks(st112::F_0609F79E, act::CHANGED,
               {
                   {"slot 1 without a button", 0, 0, 0, {1, 8}, {game::F_0606C55E}, 1, -1, 1},
                   {"slot 8, 0x0001", 0, 0, 1, {8}, {st112::F_0609E8F2}, 1, -1, 8},
                   {"slot 8, 0x0004", 0, 0, 4, {8}, {st112::F_0609E984}, 1, -1, 8},
                   {"slot 8 without a button, slot 10 neither", 0, 0, 0x10, {8, 10}, {}, 0, -1},
                   {"slot 10, 0x0004", 0, 0, 4, {10}, {st112::F_0609EA02}, 1, -1, 10},
                   {"slot 14, 0x0001: facing 0", 0, 0, 1, {14}, {st112::F_0609EA36}, 1, 0, 14},
                   {"slot 15, 0x0004: facing 1", 0, 0, 4, {15}, {st112::F_0609EA64}, 1, 1, 15},
                   {"0x1000 with slot 14: the charge", 0, 0, 0x1000, {14, 15}, {st112::F_0609EAC8}, 1, 0, 14},
                   {"0x1000 with slot 15", 0, 0, 0x1000, {15}, {st112::F_0609EAC8}, 1, 1, 15},
                   {"0x1000 alone", 0, 0, 0x1000, {8}, {}, 0, -1},
               });
}

// The held frame routines' shared cases 0x1EAC higher.
TEST(St112ChargeFighterChecks, HeldFrameRoutines) {
    const stage_held_at H{&st112_module, 0x1EACu};
    stage_leaper_frame_cases::check_dispatch(H);
    stage_leaper_frame_cases::motion_step(H);
    stage_leaper_frame_cases::reaction_step(H);
}

}  // namespace

// The special moves are ST021.BIN's kind A's check held 0x1EAC higher.
TEST(St112ChargeFighterChecks, SpecialMovesHeld) {
    // The second argument is the distance between the two copies: F_0609F79E here is 0609D8F2
    // there.
    stage_kind_a_commands_cases::special_check(&st112_module, 0x1EAC);
}
