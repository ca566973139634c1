// The burst kind's movement input, attack input and special-command check: which setter or starter
// each pad and command state reaches, the facing written first, and the command flags used up.
#include <gtest/gtest.h>

#include "burst_rig.h"

namespace {

constexpr uint32_t A = BURST_ACTOR;
// A command slot takes four bytes from act::COMMANDS on, and its completion flag is the byte at
// +2. Slot 2's flag is therefore at COMMANDS + 10 and slot 8's at COMMANDS + 34.
constexpr uint32_t DONE2 = act::COMMANDS + 4 * 2 + 2, DONE3 = act::COMMANDS + 4 * 3 + 2;
constexpr uint32_t DONE4 = act::COMMANDS + 4 * 4 + 2, DONE8 = act::COMMANDS + 4 * 8 + 2;
constexpr uint32_t DONE9 = act::COMMANDS + 4 * 9 + 2;

// Each row starts from a freshly zeroed actor, so only the four fields set in the loop steer the
// choice. The setters are stubbed, which means the action never changes here; the test sees just
// which setter is reached and what the facing was at that moment.
TEST(St042BurstInput, Movement) {
    const uint32_t DEPTH = st042::F_0609A746, JUMP = game::F_0606AB4E, TURN = game::F_0606AAAC,
                   TURN1 = game::F_0606AAF4, DOWN = game::F_0606AA5C, UP = game::F_0606AA84,
                   WALK = game::F_0606AB1C, STAND = game::F_0606AA00;
    struct row {
        const char *name;
        uint8_t action, facing, posture;
        uint16_t held;
        uint32_t to;  // 0 = nothing
        // Checked for rows that call nothing too, so a facing changed without a turn would show.
        uint8_t facing_after;
    };
    // Bit 0x0040 goes with facing 1 and 0x0080 with facing 0: the bit against the current facing
    // turns, the one along it walks. Held 0x0050 shows the precedence: from action 16 with facing
    // 1 the jump wins over the walk, while from action 25 no jump may start and the same bits turn
    // facing 0 into 1. Held 0x0180 still walks, so 0x0100 does not count as a second direction.
    const row rows[] = {
        {"depth change even while jumping", 25, 0, 0, 0x0800, DEPTH, 0},
        {"depth change on 0x8000", 17, 1, 1, 0x8000, DEPTH, 1},
        {"depth change on 0x2000", 16, 0, 0, 0x2000, DEPTH, 0},
        {"jump", 16, 0, 0, 0x0010, JUMP, 0},
        {"no new jump while jumping: the turn follows", 25, 0, 0, 0x0050, TURN, 1},
        {"no turn while turning", 17, 0, 0, 0x0040, 0, 0},
        {"turn to facing 1", 16, 0, 0, 0x0040, TURN, 1},
        {"turn back to facing 0", 16, 1, 0, 0x0080, TURN, 0},
        {"turn in posture 1, bit 0x20 not looked at", 18, 1, 1, 0x00A0, TURN1, 0},
        {"turn in posture 1 to facing 1", 18, 0, 1, 0x0060, TURN1, 1},
        {"no posture-1 turn while in it", 19, 0, 1, 0x0060, 0, 0},
        {"posture change under way", 20, 0, 0, 0x0020, 0, 0},
        {"down to posture 1", 16, 0, 0, 0x0020, DOWN, 0},
        {"up under way", 21, 0, 1, 0x0000, 0, 0},
        {"back up to posture 0", 18, 0, 1, 0x0000, UP, 0},
        {"walk toward smaller X", 16, 1, 0, 0x0040, WALK, 1},
        {"walk toward larger X", 1, 0, 0, 0x0080, WALK, 0},
        {"jump before walk", 16, 1, 0, 0x0050, JUMP, 1},
        {"walk needs the direction alone", 16, 0, 0, 0x0180, WALK, 0},
        {"no walk with two directions", 16, 0, 0, 0x0090, JUMP, 0},
        {"stop walking with no direction", 22, 0, 0, 0x0100, STAND, 0},
        {"keep walking", 22, 1, 0, 0x0040, 0, 1},
        {"facing 2: no turn, no walk", 16, 2, 0, 0x00C0, 0, 2},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_run r;
        r.set8(act::ACTION, w.action);
        r.set8(act::FACING, w.facing);
        r.set8(act::CROUCH, w.posture);
        r.set16(act::HELD, w.held);
        // 0xFF is no facing used in the table, so a value that the stub did not record cannot pass
        // for one.
        uint32_t facing_at_call = 0xFF;
        for (uint32_t a : {DEPTH, JUMP, TURN, TURN1, DOWN, UP, WALK, STAND})
            r.f.stub(a, [&](sh2_ctx &) { facing_at_call = r.f.get8(A + act::FACING); });
        r.run(st042::F_0609BDA6);
        if (w.to == 0) {
            EXPECT_EQ(r.called(), "");
        } else {
            // An ASSERT, because the next lines index calls[0], which exists only if the setter
            // was reached.
            ASSERT_EQ(r.called(), burst_names({w.to}));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            // On the SH-2 a call overwrites PR and a jump leaves it alone. Finding the outer
            // return address in PR means the setter returns straight to the input step's caller.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            EXPECT_EQ(facing_at_call, w.facing_after) << "the facing written before the setter";
        }
        EXPECT_EQ(r.get8(act::FACING), w.facing_after);
    }
}

// Starts in the middle of the movement routine, at the turn back to facing 0. The entry code is
// skipped, so the test has to supply by hand the registers and the stack word that it would have
// left.
TEST(St042BurstInput, MovementFromTheTurnBack) {
    // Entered with the registers of the first tests: R5 = held, R6 = facing, R7 = 0, R14 = action.
    for (uint32_t held : {0x0080u, 0x0000u}) {
        burst_run r;
        r.set8(act::FACING, 1);
        r.f.stub(game::F_0606AAAC);
        // The exit pops R14, so one long must already lie on the stack; without it the pop would
        // take whatever is there and leave the stack pointer four too high.
        r.f.c.r[15] -= 4;
        r.f.put32(r.f.c.r[15], 0x12345678u);
        r.f.c.r[5] = held;
        r.f.c.r[6] = 1;
        r.f.c.r[7] = 0;
        r.f.c.r[14] = 16;
        r.f.c.r[4] = A;
        r.f.run_raw(0x0609BDEA);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "12345678") << "the caller's R14 popped";
        // With facing 1, held 0x0080 asks for the other side: the turn is called and the facing
        // becomes 0. With nothing held there is no call and the facing stays 1.
        EXPECT_EQ(r.called(), held ? burst_names({game::F_0606AAAC}) : "");
        EXPECT_EQ(r.get8(act::FACING), held ? 0u : 1u);
    }
}

struct attack_row {
    const char *name;
    uint8_t action;
    uint8_t done2, done3, done4;
    uint16_t held, pressed;
    uint32_t to;  // 0 = nothing, R0 = 0
    // The facing expected at the moment of the call. The actor starts with 9, so 9 here means that
    // the attack was started without the facing being written.
    uint8_t facing;
    uint32_t off, value;  // a long written after the call (off 0 = none)
    // A flag that is still 1 afterwards was left waiting. In action 23 slot 2 keeps its flag while
    // slot 4 starts and loses its own; in action 24 it is the other way round.
    uint8_t done2_after, done3_after, done4_after;
};

TEST(St042BurstInput, Attack) {
    const uint32_t FWD = st042::F_0609A6EA, BACK = st042::F_0609A718, B162 = game::F_0606AF70,
                   CHG = st042::F_0609A818, B170 = game::F_0606B058, LOW = st042::F_0609A884;
    // Filler for both parameter longs. It differs from the 0 and 1 that the routine stores, so a
    // stored 0 can be told from a field left alone.
    const uint32_t V = 0x11111111u;
    // Completed command slots are tried before the buttons. Among the buttons, newly pressed bit
    // 0x0001 wins over bit 0x0004: held 4 with pressed 5 gives B162 and not the charge. The charge
    // needs 0x0004 only held, but with 0x0020 down the same button must be newly pressed, so held
    // 0x0024 with pressed 0 starts nothing.
    const attack_row rows[] = {
        {"slot 2: facing 0", 16, 1, 0, 0, 0, 0, FWD, 0, 0, 0, 0, 0, 0},
        {"slot 3: facing 1", 16, 0, 1, 0, 0, 0, FWD, 1, 0, 0, 0, 0, 0},
        {"while 23 slot 2 waits, slot 4 starts", 23, 1, 0, 1, 0, 0, BACK, 9, 0, 0, 1, 0, 0},
        {"while 24 slot 4 waits", 24, 0, 0, 1, 0, 0, 0, 9, 0, 0, 0, 0, 1},
        {"while 24 slot 2 starts", 24, 1, 0, 1, 0, 0, FWD, 0, 0, 0, 0, 0, 1},
        {"button 1 first", 16, 0, 0, 0, 0x0004, 0x0005, B162, 9, 0, 0, 0, 0, 0},
        {"charge held, no direction", 16, 0, 0, 0, 0x0004, 0, CHG, 9, act::AHEIGHT, 0, 0, 0, 0},
        {"charge held with a direction", 16, 0, 0, 0, 0x0084, 0, CHG, 9, act::AHEIGHT, 1, 0, 0, 0},
        {"button 1 with a direction", 16, 0, 0, 0, 0x0040, 0x0001, B162, 9, 0, 0, 0, 0, 0},
        {"down: button 4 must be new", 16, 0, 0, 0, 0x0024, 0, 0, 9, 0, 0, 0, 0, 0},
        {"down: low shot variant 0", 16, 0, 0, 0, 0x0024, 0x0004, LOW, 9, act::AX, 0, 0, 0, 0},
        {"down forward: variant 1", 16, 0, 0, 0, 0x0060, 0x0004, LOW, 9, act::AX, 1, 0, 0, 0},
        {"down: action 170", 16, 0, 0, 0, 0x0020, 0x0001, B170, 9, 0, 0, 0, 0, 0},
        {"down back: action 170", 16, 0, 0, 0, 0x00A0, 0x0001, B170, 9, 0, 0, 0, 0, 0},
        {"jump bit alone: nothing", 16, 0, 0, 0, 0x0010, 0x0001, 0, 9, 0, 0, 0, 0, 0},
        {"two directions: nothing", 16, 0, 0, 0, 0x00C4, 0x0001, 0, 9, 0, 0, 0, 0, 0},
    };
    for (const attack_row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_run r;
        r.set8(act::ACTION, w.action);
        r.set8(act::FACING, 9);
        r.set8(DONE2, w.done2);
        r.set8(DONE3, w.done3);
        r.set8(DONE4, w.done4);
        r.set16(act::HELD, w.held);
        r.set16(act::PRESSED, w.pressed);
        r.f.put32(A + act::AX, V);
        r.f.put32(A + act::AHEIGHT, V);
        uint32_t facing_at_call = 0xFF;
        for (uint32_t a : {FWD, BACK, B162, CHG, B170, LOW})
            r.f.stub(a, [&](sh2_ctx &) { facing_at_call = r.f.get8(A + act::FACING); });
        r.run(st042::F_0609BEFA);
        // R0 is the answer to the input dispatcher: 1 for an attack started, 0 for none.
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        EXPECT_EQ(r.called(), w.to ? burst_names({w.to}) : "");
        if (w.to) {
            EXPECT_EQ(facing_at_call, w.facing);
        }
        // Only the long named by the row may change. In the rows with off 0 neither offset
        // matches, so both must still hold the filler.
        for (uint32_t off : {act::AX, act::AHEIGHT})
            EXPECT_EQ(gt_hex(r.get32(off)), gt_hex(off == w.off ? w.value : V)) << off;
        EXPECT_EQ(r.get8(DONE2), w.done2_after);
        EXPECT_EQ(r.get8(DONE3), w.done3_after);
        EXPECT_EQ(r.get8(DONE4), w.done4_after);
    }
}

// Slot 8 is looked at first and needs no direction held; if it cannot start, its flag stays and
// slot 9 gets its turn. The bits in act::CHANGED then pick slot 9's variant.
TEST(St042BurstInput, SpecialCommands) {
    const uint32_t VOLLEY = st042::F_0609A8AC, V0 = st042::F_0609A8E2, V1 = st042::F_0609A91C,
                   V2 = st042::F_0609A970;
    struct row {
        const char *name;
        uint8_t done8, done9;
        uint16_t held, third;
        uint32_t to;
        uint8_t done8_after, done9_after;
    };
    // The variant bits are tested from the highest down: 7 contains 4 and gives V2, 3 gives V1, 2
    // alone gives V0. With 8 none of them matches, so nothing starts and slot 9's flag is kept for
    // a later tick.
    const row rows[] = {
        {"slot 8 without a direction", 1, 1, 0x0004, 7, VOLLEY, 0, 1},
        {"slot 8 waits while a direction is held", 1, 0, 0x0040, 0, 0, 1, 0},
        {"slot 8 waiting: slot 9 runs", 1, 1, 0x0040, 2, V0, 1, 0},
        {"slot 9, bit 4 first: variant 2", 0, 1, 0, 0x0007, V2, 0, 0},
        {"slot 9, bits 1 and 2: variant 1", 0, 1, 0, 0x0003, V1, 0, 0},
        {"slot 9, bit 2: variant 0", 0, 1, 0, 0x0002, V0, 0, 0},
        {"slot 9 without a bit stays", 0, 1, 0, 0x0008, 0, 0, 1},
        {"nothing completed", 0, 0, 0, 7, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        burst_run r;
        r.set8(DONE8, w.done8);
        r.set8(DONE9, w.done9);
        r.set16(act::HELD, w.held);
        r.set16(act::CHANGED, w.third);
        // The starters may fail for lack of points: the command is used up all the same.
        r.stub_all({VOLLEY, V0, V1, V2});
        r.run(st042::F_0609C086);
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        EXPECT_EQ(r.called(), w.to ? burst_names({w.to}) : "");
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
        // At most one flag is used up per run: in the first row both slots are complete, slot 8 is
        // cleared and slot 9 still reads 1.
        EXPECT_EQ(r.get8(DONE8), w.done8_after);
        EXPECT_EQ(r.get8(DONE9), w.done9_after);
    }
}

}  // namespace
