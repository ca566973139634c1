// ST091's first fighter kind: its input steps (pad movement, completed commands, commands and attack
// buttons, button step).
#include <gtest/gtest.h>

#include "fighter1_rig.h"

namespace {

using list = std::vector<uint32_t>;
// Marks a row that expects a plain return; 0 is not the address of a starter.
constexpr uint32_t NONE = 0;

// DOWN is expected from posture 0 and RISE from posture 1. TURN belongs to posture 0 and TURN_1 to
// posture 1.
const uint32_t DEPTH = game::F_0606C25C, G40 = game::F_0606ADC4, G42 = game::F_0606AE20,
               G44 = game::F_0606AE7C, JUMP = game::F_0606AB4E, TURN = game::F_0606AAAC,
               TURN_1 = game::F_0606AAF4, DOWN = game::F_0606AA5C, RISE = game::F_0606AA84,
               WALK = game::F_0606AB1C, STAND = game::F_0606AA00;

// Each row makes one pass of the pad step, which starts at most one thing: the first rule that
// fits jumps to its starter and the later ones are not reached.
TEST(St091Fighter1Pad, Rules) {
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, posture;
        uint32_t to;           // the starter jumped to, NONE: a plain return
        uint8_t facing_after;  // as the starter sees it
    };
    // The depth change comes before everything, so 0x8002 does not reach action 40. Next comes
    // 0x0002, which picks 42 with 0x0010, 44 with 0x0020 and 40 with neither; 0x0032 gives 42
    // because up is tested first. Only without these bits do jump, turn, down, rise and walk get
    // their chance. Each posture refuses a turn only in its own turning action, 17 for posture 0
    // and 19 for posture 1, so action 17 in posture 1 can still turn.
    const row rows[] = {
        {"0x8002: the depth change first", 0x8002, 16, 0, 0, DEPTH, 0},
        {"0x2000: the depth change", 0x2000, 16, 0, 0, DEPTH, 0},
        {"0x0800: the depth change", 0x0800, 22, 1, 1, DEPTH, 1},
        {"0x0002: action 40", 0x0002, 16, 0, 0, G40, 0},
        {"0x0012: action 42, not the jump", 0x0012, 16, 0, 0, G42, 0},
        {"0x0022: action 44", 0x0022, 16, 0, 0, G44, 0},
        {"0x0032: action 42, up first", 0x0032, 16, 0, 0, G42, 0},
        {"up: jump", 0x0010, 16, 0, 0, JUMP, 0},
        {"up in the jump: no new jump", 0x0010, 25, 0, 0, NONE, 0},
        {"up and 0x40 in the jump: the turn", 0x0050, 25, 0, 0, TURN, 1},
        {"facing 0: 0x0080 walks", 0x0080, 16, 0, 0, WALK, 0},
        {"facing 0: 0x0040 turns", 0x0040, 16, 0, 0, TURN, 1},
        {"facing 1: 0x0080 turns", 0x0080, 16, 1, 0, TURN, 0},
        {"facing 1: 0x0040 walks", 0x0040, 1, 1, 0, WALK, 1},
        {"facing 0: 0x00C0 turns", 0x00C0, 16, 0, 0, TURN, 1},
        {"action 18 does not walk", 0x0080, 18, 0, 0, NONE, 0},
        {"walking on", 0x0080, 22, 0, 0, NONE, 0},
        {"walking, nothing held: stands", 0x0000, 22, 0, 0, STAND, 0},
        {"walking, 0x0100 held: stands", 0x0100, 22, 0, 0, STAND, 0},
        {"facing 2: no turn, no walk", 0x0040, 16, 2, 0, NONE, 2},
        {"turning (17): no turn", 0x0040, 17, 0, 0, NONE, 0},
        {"turning (17): down still lowers", 0x0060, 17, 0, 0, DOWN, 0},
        {"turning (17) in posture 1: the posture-1 turn", 0x00A0, 17, 1, 1, TURN_1, 0},
        {"down: posture 1", 0x0020, 16, 0, 0, DOWN, 0},
        {"down in action 20: nothing", 0x0020, 20, 0, 0, NONE, 0},
        {"posture 1, facing 0: 0x0040 turns", 0x0060, 20, 0, 1, TURN_1, 1},
        {"posture 1, facing 1: 0x0040 does not turn", 0x0060, 20, 1, 1, NONE, 1},
        {"posture 1 in its turn (19): no turn, rise", 0x0040, 19, 0, 1, RISE, 0},
        {"posture 0 in the turn 19: the posture-0 turn", 0x0040, 19, 0, 0, TURN, 1},
        {"posture 1, action 21: no rise", 0x0000, 21, 0, 1, NONE, 0},
        {"posture 0, action 21: nothing further", 0x0000, 21, 0, 0, NONE, 0},
        {"posture 1, down held: stays", 0x0020, 16, 0, 1, NONE, 0},
        {"posture 1, down held in action 16: no walk", 0x00A0, 16, 0, 1, NONE, 0},
        {"posture 1, walking, down held: no stop (down is a direction)", 0x0020, 22, 0, 1, NONE, 0},
        {"posture 2: no turn, no walk", 0x0080, 16, 1, 2, NONE, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        f1_rig r;
        r.put16(act::HELD, w.held);
        r.put8(act::ACTION, w.action);
        r.put8(act::FACING, w.facing);
        r.put8(act::CROUCH, w.posture);
        // No byte can hold 0xFFFF, so a starter that never ran cannot pass for one that saw a
        // facing.
        uint32_t seen_facing = 0xFFFF;
        // Reads the facing at the moment of the jump. A turn must store the new facing before its
        // starter runs; reading it only afterwards would not show the order.
        if (w.to != NONE) r.f.stub(w.to, [&](sh2_ctx &) { seen_facing = r.get8(act::FACING); });
        r.run(st091::F_0609AE82);
        if (w.to == NONE) {
            EXPECT_TRUE(r.f.calls.empty());
        } else {
            ASSERT_EQ(r.callees(), list{w.to});
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(K3));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail jump";
            EXPECT_EQ(seen_facing, w.facing_after);
        }
        EXPECT_EQ(r.get8(act::FACING), w.facing_after);
        // The facing is the one byte this step may write itself; action and posture are left to
        // the starters.
        r.f.expect_ram_only({{K3 + act::FACING, K3 + act::FACING + 1}});
    }
}

// 0609AFD8: the walk test and the stop, on the registers (R14 the action, R5 the held word, R6 the
// facing, T = facing 0, the caller's R14 pushed), whatever the actor's fields hold.
TEST(St091Fighter1Pad, WalkTestEntry) {
    struct row {
        const char *name;
        uint32_t r14, r5, r6;
        uint32_t to;
    };
    // The walk needs its direction alone: 0x0080 walks with facing 0, but 0x0090 adds up and does
    // nothing. 0x0100 is not a direction, so action 22 with only that bit held stops.
    const row rows[] = {
        {"action 16, facing 0, 0x0080: walk", 16, 0x0080, 0, WALK},
        {"action 1, facing 1, 0x0040: walk", 1, 0x0040, 1, WALK},
        {"action 16, facing 0, 0x0090: nothing", 16, 0x0090, 0, NONE},
        {"action 22, 0x0100: stand", 22, 0x0100, 0, STAND},
        {"action 0: nothing", 0, 0, 0, NONE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        f1_rig r;
        // These fields contradict the registers. If the entry read the actor again it would see
        // action 99 with every bit held, and the walk and stand rows would fail.
        r.put8(act::ACTION, 99);
        r.put16(act::HELD, 0xFFFF);
        // Stands for the caller's R14, which the entry has to pop on each way out.
        r.f.push_arg(0x11111111u);
        r.f.c.r[4] = K3;
        r.f.c.r[14] = w.r14;
        r.f.c.r[5] = w.r5;
        r.f.c.r[6] = w.r6;
        // The entry takes the facing test from the T flag as well as from R6, so the two must
        // agree here.
        r.f.c.t = w.r6 == 0;
        r.f.calls.clear();
        r.f.run_raw(0x0609AFD8u);
        EXPECT_EQ(r.callees(), w.to == NONE ? list{} : list{w.to});
        // On a jump the restored R14 must already be in place when the starter begins, hence the
        // look at the recorded call; on a plain return the final register is checked.
        EXPECT_EQ(gt_hex(w.to == NONE ? r.f.c.r[14] : r.f.calls[0].r[14]), gt_hex(0x11111111u));
    }
}

// Marks command slots as completed, runs the step once, and checks which starter ran, which slot
// was used up and the answer in R0: 1 when something was started, otherwise 0.
TEST(St091Fighter1Done, CompletedCommands) {
    struct row {
        const char *name;
        std::vector<uint32_t> done;  // completed slots
        uint16_t changed;
        uint8_t facing;
        list called;
        uint32_t consumed;  // 0: none
        uint8_t facing_after;
        uint32_t r0;
    };
    const uint32_t A46 = game::F_0606C55E, A216 = st091::F_0609A3A6, A217 = st091::F_0609A438,
                   A218 = st091::F_0609A482, A219 = st091::F_0609A4B6, A222 = st091::F_0609A4EA,
                   A222F = st091::F_0609A518, SHOT = st091::F_0609A57C;
    // Slot 1 needs no button and comes first. Then slot 8 goes before 10 and 14 before 15, each
    // waiting for a button in the changed word. With 8 and 10 both complete and 0x0004 changed,
    // slot 8 is taken and slot 10 keeps its byte. 0x0001 is tested before 0x0004 and 0x1000, and
    // 0x1000 counts only for slots 14 and 15, which also force the facing to 0 and 1.
    const row rows[] = {
        {"nothing", {}, 0x1005, 1, {}, 0, 1, 0},
        {"slot 1, no button needed", {1}, 0, 1, {A46}, 1, 1, 1},
        {"slot 1 before slot 8", {1, 8}, 0x0001, 1, {A46}, 1, 1, 1},
        {"slot 8, button 0", {8}, 0x0001, 1, {A216}, 8, 1, 1},
        {"slot 8, both: button 0", {8}, 0x0005, 1, {A216}, 8, 1, 1},
        {"slot 8, button 2", {8}, 0x0004, 1, {A217}, 8, 1, 1},
        {"no button: slots 8 and 10 wait", {8, 10}, 0, 1, {}, 0, 1, 0},
        {"slot 8 waits, slot 10 goes", {8, 10}, 0x0004, 1, {A217}, 8, 1, 1},
        {"slot 10, button 0", {10}, 0x0001, 1, {A218}, 10, 1, 1},
        {"slot 10, button 2", {10}, 0x0004, 1, {A219}, 10, 1, 1},
        {"slot 14, button 0: facing 0", {14}, 0x0001, 1, {A222}, 14, 0, 1},
        {"slot 14, button 2: facing 0", {14}, 0x0004, 1, {A222F}, 14, 0, 1},
        {"slot 15, button 0: facing 1", {15}, 0x0001, 0, {A222}, 15, 1, 1},
        {"slot 15, button 2: facing 1", {15}, 0x0004, 0, {A222F}, 15, 1, 1},
        {"slots 14 and 15, button 0: slot 14", {14, 15}, 0x0001, 1, {A222}, 14, 0, 1},
        {"slot 14, 0x1000: the shot, facing 0", {14}, 0x1000, 1, {SHOT}, 14, 0, 1},
        {"slot 15, 0x1000: the shot, facing 1", {15}, 0x1000, 0, {SHOT}, 15, 1, 1},
        {"slots 14 and 15, 0x1000: slot 14", {14, 15}, 0x1000, 1, {SHOT}, 14, 0, 1},
        {"slot 14, 0x1001: button 0 first", {14}, 0x1001, 1, {A222}, 14, 0, 1},
        {"slot 8, 0x1000: waits", {8}, 0x1000, 1, {}, 0, 1, 0},
        {"slots 6, 11, 12 and 13: nothing", {6, 11, 12, 13}, 0x1005, 1, {}, 0, 1, 0},
        {"button 0 held only in another word: nothing", {8}, 0x0002, 1, {}, 0, 1, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        f1_rig r;
        for (uint32_t s : w.done) r.put8(f1_done(s), 1);
        r.put16(act::CHANGED, w.changed);
        // Both attack buttons are set in the held and pressed words so that a step reading either
        // of them, instead of the changed word, would start something in the rows that expect
        // nothing.
        r.put16(act::HELD, 0x0005);
        r.put16(act::PRESSED, 0x0005);
        r.put8(act::FACING, w.facing);
        EXPECT_EQ(r.run(st091::F_0609B252), w.r0);
        EXPECT_EQ(r.callees(), w.called);
        EXPECT_TRUE(r.all_given_actor());
        EXPECT_EQ(r.get8(act::FACING), w.facing_after);
        // Only the slot that was used is cleared. A completed command that waited or lost to an
        // earlier one keeps its byte for a later call.
        for (uint32_t s : w.done) EXPECT_EQ(r.get8(f1_done(s)), s == w.consumed ? 0u : 1u) << "slot " << s;
        // The starters' own effects do not belong to this step, so it may touch just the facing
        // and, when a command was taken, that one slot byte.
        std::vector<ram_range> allowed = {{K3 + act::FACING, K3 + act::FACING + 1}};
        if (w.consumed) allowed.push_back({K3 + f1_done(w.consumed), K3 + f1_done(w.consumed) + 1});
        r.f.expect_ram_only(allowed);
    }
}

// The byte is cleared after the starter ran, also when the shot found too few points (R0 of the
// starter non-zero): the answer is 1 and the check step stops.
TEST(St091Fighter1Done, ClearedAfterTheStarter) {
    // Runs the shot with both possible answers to show that the starter's R0 does not become the
    // step's own.
    for (uint32_t answer : {0u, 1u}) {
        SCOPED_TRACE(answer);
        f1_rig r;
        // Neither 0 nor 1, so a stub that was never called is noticed.
        uint32_t seen = 0xFF;
        r.f.stub(st091::F_0609A57C, [&](sh2_ctx &c) {
            seen = r.get8(f1_done(14));
            c.r[0] = answer;
        });
        r.put8(f1_done(14), 1);
        r.put16(act::CHANGED, 0x1000);
        // Slot 14 sets facing 0, so the test starts from 1 to make the write visible.
        r.put8(act::FACING, 1);
        EXPECT_EQ(r.run(st091::F_0609B252), 1u);
        EXPECT_EQ(seen, 1u);
        EXPECT_EQ(r.get8(f1_done(14)), 0u);
        EXPECT_EQ(r.get8(act::FACING), 0u);
    }
}

// Covers both halves of the step: first the completed commands in slots 2, 3 and 4, then, if none
// of them was taken, the attack buttons combined with the held direction.
TEST(St091Fighter1Moves, CommandsAndAttacks) {
    struct row {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> done;
        uint16_t held, pressed;
        uint8_t facing;
        list called;
        uint32_t consumed;
        uint8_t facing_after;
        uint32_t r0;
    };
    const uint32_t RUN = st091::F_0609A2BE, BACK = st091::F_0609A2F0, A163 = game::F_0606AFA2,
                   A161 = st091::F_0609A32A, A162 = game::F_0606AF70, A160 = game::F_0606AF0C,
                   A170 = game::F_0606B058, A168 = game::F_0606AFD4, BOX = game::F_0606E0E0;
    // Action 23 shuts out slots 2 and 3 but still lets slot 4 through; action 24 shuts out all
    // three, and the buttons work in both. For the attacks only the bits 0x00F0 of the held word
    // count, so 0x0102 is no direction. Down wins over a sideways bit: 0x00A0 with 0x0004 gives
    // the same attack as 0x0020. Otherwise 0x0040 or 0x0080 must stand alone, and 0x00C0 or 0x0010
    // starts nothing.
    const row rows[] = {
        {"nothing", 16, {}, 0, 0, 1, {}, 0, 1, 0},
        {"slot 2: facing 0, the run", 16, {2}, 0, 1, 1, {RUN}, 2, 0, 1},
        {"slot 3: facing 1, the run", 16, {3}, 0, 1, 0, {RUN}, 3, 1, 1},
        {"slots 2 and 3: slot 2", 16, {2, 3}, 0, 0, 1, {RUN}, 2, 0, 1},
        {"slots 3 and 4: slot 3", 16, {3, 4}, 0, 0, 0, {RUN}, 3, 1, 1},
        {"slot 4: the back step", 16, {4}, 0, 0, 1, {BACK}, 4, 1, 1},
        {"in the run: slot 2 waits, slot 4 goes", 23, {2, 4}, 0, 0, 1, {BACK}, 4, 1, 1},
        {"in the run: slot 3 waits, buttons", 23, {3}, 0, 1, 0, {A162}, 0, 0, 1},
        {"in the back step: no command", 24, {2, 3, 4}, 0, 0, 0, {}, 0, 0, 0},
        {"in the back step: the buttons", 24, {4}, 0, 4, 0, {A160}, 0, 0, 1},
        {"no direction, 0x0001", 16, {}, 0, 0x0001, 0, {A162}, 0, 0, 1},
        {"no direction, 0x0004", 16, {}, 0x0102, 0x0004, 0, {A160}, 0, 0, 1},
        {"no direction, both: 0x0001 first", 16, {}, 0, 0x0005, 0, {A162}, 0, 0, 1},
        {"0x0080, 0x0001", 16, {}, 0x0080, 0x0001, 0, {A163}, 0, 0, 1},
        {"0x0040, 0x0001", 16, {}, 0x0040, 0x0001, 0, {A163}, 0, 0, 1},
        {"0x0080, 0x0004: the box", 16, {}, 0x0080, 0x0004, 0, {A161, BOX}, 0, 0, 1},
        {"0x0040, 0x0004: the box", 16, {}, 0x0040, 0x0004, 0, {A161, BOX}, 0, 0, 1},
        {"down, 0x0001", 16, {}, 0x0020, 0x0001, 0, {A170}, 0, 0, 1},
        {"down, 0x0004", 16, {}, 0x0020, 0x0004, 0, {A168}, 0, 0, 1},
        {"down with 0x0080, 0x0004", 16, {}, 0x00A0, 0x0004, 0, {A168}, 0, 0, 1},
        {"0x00C0, 0x0001: nothing", 16, {}, 0x00C0, 0x0001, 0, {}, 0, 0, 0},
        {"0x0010, 0x0004: nothing", 16, {}, 0x0010, 0x0004, 0, {}, 0, 0, 0},
        {"a direction, no button", 16, {}, 0x0080, 0x0002, 0, {}, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        f1_rig r;
        // A background for the box record: it shows which bytes the step wrote, and that rows
        // without a box leave the record alone.
        r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 32, 0x77);
        r.put8(act::ACTION, w.action);
        for (uint32_t s : w.done) r.put8(f1_done(s), 1);
        r.put16(act::HELD, w.held);
        r.put16(act::PRESSED, w.pressed);
        // The changed word carries buttons in every row, also where nothing may start, because
        // this step has to take its attack buttons from the pressed word.
        r.put16(act::CHANGED, 0x1005);
        r.put8(act::FACING, w.facing);
        EXPECT_EQ(r.run(st091::F_0609B032), w.r0);
        EXPECT_EQ(r.callees(), w.called);
        EXPECT_TRUE(r.all_given_actor());
        EXPECT_EQ(r.get8(act::FACING), w.facing_after);
        for (uint32_t s : w.done) EXPECT_EQ(r.get8(f1_done(s)), s == w.consumed ? 0u : 1u) << "slot " << s;
        std::vector<ram_range> allowed = {{K3 + act::FACING, K3 + act::FACING + 1}};
        if (w.consumed) allowed.push_back({K3 + f1_done(w.consumed), K3 + f1_done(w.consumed) + 1});
        // Two expected calls occur only for the sideways 0x0004 attack, whose starter is followed
        // by the box request.
        if (w.called.size() == 2) {
            EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 184u);
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 26u);
            // Nine halfwords from offset 6 on, the last one at 22, so together with the two bytes
            // before them the written range is 4 to 23. 0xFFD0 is -48 as a signed halfword.
            const uint16_t words[9] = {8, 0xFFD0, 0, 32, 8, 8, 32, 0, 0};
            for (uint32_t i = 0; i < 9; ++i)
                EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * i), words[i]) << i;
            // The byte just before the written range keeps its background.
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 3), 0x77u);
            allowed.push_back({game::BOX_REQUEST + 4, game::BOX_REQUEST + 24});
        }
        r.f.expect_ram_only(allowed);
    }
}

// The direction bits are the held word's when the step began, kept in the frame: a starter cannot
// change them (0609B0E4 reads the local word, not the actor).
TEST(St091Fighter1Moves, AttacksFromTheLocalWord) {
    struct row {
        uint32_t local;
        uint32_t to;
    };
    // The actor holds 0x0040, which would select the sideways attack in each row. The local words
    // 0 and 0x60 select others, so those two rows show which word is read.
    for (const row &w :
         {row{0x80, game::F_0606AFA2}, row{0, game::F_0606AF70}, row{0x60, game::F_0606B058}}) {
        SCOPED_TRACE(w.local);
        f1_rig r;
        r.put16(act::HELD, 0x0040);
        r.put16(act::PRESSED, 0x0001);
        r.f.push_arg(0x11111111u);    // the frame's PR
        // The SH-2 is big-endian: shifted up by 16, the word lies at the address in R15 itself,
        // where a halfword read from the top of the stack finds it.
        r.f.push_arg(w.local << 16);  // the halfword on top
        r.f.c.r[14] = K3;
        // The entry lies in the middle of the step, so the registers its head would have set up
        // are filled by hand: the actor in R14 and the constants 0 and 1.
        r.f.c.r[13] = 0;
        r.f.c.r[11] = 1;
        r.f.calls.clear();
        r.f.run_raw(0x0609B0E4u);
        EXPECT_EQ(r.callees(), list{w.to});
        EXPECT_EQ(r.f.c.r[0], 1u);
        // The return must go to the PR stored in the frame, which also shows that the local word
        // was dropped from the stack first.
        EXPECT_EQ(gt_hex(r.f.c.next), gt_hex(0x11111111u));
    }
}

// Runs the button step once per row; R0 is 1 when an action was started and 0 when none was.
TEST(St091Fighter1Buttons, ButtonStep) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        list called;
        uint32_t r0;
    };
    // The held 0x0002 comes before both pressed buttons, and a mere press of 0x0002 does nothing.
    // Next 0x0001 wins over 0x0004 whatever the direction. For 0x0004 alone only the down bit
    // matters: 0x00D0 has the other three directions but not 0x0020, so it gives 176 and not 177.
    const row rows[] = {
        {"nothing", 0x00F0, 0x0002, {}, 0},
        {"guard held: action 60", 0x0002, 0x0005, {game::F_0606AED8}, 1},
        {"0x0001: action 178", 0x0020, 0x0005, {game::F_0606B100}, 1},
        {"0x0004 with down: action 177", 0x0020, 0x0004, {game::F_0606B0DE}, 1},
        {"0x0004: action 176", 0x00D0, 0x0004, {game::F_0606B0BC}, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        f1_rig r;
        r.put16(act::HELD, w.held);
        r.put16(act::PRESSED, w.pressed);
        EXPECT_EQ(r.run(st091::F_0609B1A8), w.r0);
        EXPECT_EQ(r.callees(), w.called);
        EXPECT_TRUE(r.all_given_actor());
        // Nothing may be written here, not even the facing; the step only chooses a starter.
        r.f.expect_ram_only({});
    }
}

}  // namespace
