// The flying character type's checks and moves: the movement and ground-attack checks, the air-attack
// and special-sequence checks, the starters, the motion modes 26 to 28 and the teleports.
#include <gtest/gtest.h>

#include "types_b_rig.h"

namespace {

// Guest address the tests use for the actor. Flag and field offsets are added to it, and R4
// carries it into each routine under test.
constexpr uint32_t A = 0x060C1000u;
// Positions, speeds and accelerations in these tests are 16.16 fixed point, so M / 2 is 0x8000 and
// a raw 0x4000 is 0.25.
constexpr int32_t M = 0x00010000;  // 1.0

// A fresh machine with one actor. The table tests build a new rig for each row, so neither memory
// nor recorded calls leak from one case into the next.
struct type_rig {
    guest_fixture f{&st03vs_module};
    type_rig() {
        // Clearing up to A + 440 covers the slot flags, the last of which is at 342. A field that
        // a row does not set therefore reads as 0 instead of depending on leftover memory.
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
    // Stubs each address, so the routine a check picks shows up as a record in f.calls and its own
    // side effects stay out of the test. A target a row might reach has to be in the list.
    void stub_all(std::initializer_list<uint32_t> addrs) {
        for (uint32_t a : addrs) f.stub(a);
    }
};

// The one call of a check (R4 = the actor), or none when `starter` is 0.
void expect_only_call(const guest_fixture &f, uint32_t starter) {
    if (starter == 0) {
        EXPECT_TRUE(f.calls.empty());
        return;
    }
    // The ASSERT protects calls[0] from an empty list. It returns from this helper only, so the
    // caller goes on to its remaining checks.
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(starter));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
}

// Runs the movement check with its eight possible setters stubbed and expects at most one call.
// The rows fix the priority: held 0x0050 in action 16 gives the jump and leaves the facing at 0,
// while the same bits in action 25 skip the jump, call the turn and set the facing to 1. With both
// 0x40 and 0x80 held, each facing reacts to the opposite direction, so 0 becomes 1 and 1 becomes
// 0.
TEST(St03vsType3c4cMoves, MovementCheck) {
    struct row {
        const char *name;
        uint16_t held;
        // The stance value goes into act::CROUCH; 1 selects the stance variants of the turn and
        // the walk rules.
        uint8_t action, facing, stance;
        uint32_t setter;  // 0: none
        // Compared in the rows without a setter too, so a check that turns the actor but calls
        // nothing is caught.
        uint8_t facing_after;
    };
    // clang-format off
    const row rows[] = {
        {"depth change wins over the jump", 0x2010, 16, 0, 0, game::F_0606C25C, 0},
        {"0x8000 alone", 0x8000, 25, 1, 1, game::F_0606C25C, 1},
        {"0x0800 alone", 0x0800, 17, 0, 0, game::F_0606C25C, 0},
        {"the jump", 0x0010, 22, 0, 0, game::F_0606AB4E, 0},
        {"the jump before turning", 0x0050, 16, 0, 0, game::F_0606AB4E, 0},
        {"no new jump in the jump: the turn", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"facing 0, both directions: turns to 1", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"facing 1, both directions: turns to 0", 0x00C0, 16, 1, 0, game::F_0606AAAC, 0},
        {"in action 17 no turn", 0x0040, 17, 0, 0, 0, 0},
        {"facing 2: no turn, no walk", 0x0080, 16, 2, 0, 0, 2},
        {"stance turn", 0x0040, 18, 0, 1, game::F_0606AAF4, 1},
        {"stance turn toward +X in action 17", 0x00A0, 17, 1, 1, game::F_0606AAF4, 0},
        {"action 19 skips the stance turn: stands up", 0x0040, 19, 0, 1, game::F_0606AA84, 0},
        {"entering the stance", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"action 20 skips entering the stance", 0x0020, 20, 0, 0, 0, 0},
        {"leaving the stance", 0x0000, 18, 0, 1, game::F_0606AA84, 0},
        {"action 21 skips leaving the stance", 0x0000, 21, 0, 1, 0, 0},
        {"walking from 16, facing 0", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walking from 1, facing 1", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"0x80 with 0x20 in the stance: no walk", 0x00A0, 16, 0, 1, 0, 0},
        {"walking on: nothing", 0x0080, 22, 0, 0, 0, 0},
        {"walking, released: standing", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"walking, 0x0100 held: standing", 0x0100, 22, 0, 0, game::F_0606AA00, 0},
        {"standing, nothing held: nothing", 0x0000, 16, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        type_rig r;
        r.stub_all({game::F_0606C25C, game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                    game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00});
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.stance);
        r.f.run(st03vs::F_0609C408);
        if (w.setter) {
            // An ASSERT in the test body leaves the whole test, so a wrong call count here also
            // keeps the later rows from running.
            ASSERT_EQ(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(w.setter));
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            // PR is the SH-2 return address. A normal subroutine call would overwrite it, so
            // finding the sentinel in the setter proves it was reached by a jump and returns
            // straight to the check's caller.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
            // After a jump the check has no code left to run, so the saved R14 must already be
            // back when the setter starts.
            EXPECT_EQ(gt_hex(r.f.calls[0].r[14]), gt_hex(r.f.entry.r[14])) << "R14 restored first";
        } else {
            EXPECT_TRUE(r.f.calls.empty());
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// Byte offsets of the command slots' completion flags, four bytes apart: slot n is at 290 + 4 * n,
// so slot 2 is at 298 and slot 13 at 342.
constexpr uint32_t FLAG_1 = 294, FLAG_2 = 298, FLAG_3 = 302, FLAG_4 = 306, FLAG_8 = 322, FLAG_10 = 330,
                   FLAG_11 = 334, FLAG_12 = 338, FLAG_13 = 342;

// The completed slots are tried before the buttons, in the order 2, 3, 4, and only the slot that
// is taken is cleared. With all three set in action 16, slot 2 starts the dash and 3 and 4 stay at
// 1. In action 23 the dash slots are passed over and slot 4 is used; in action 24 slot 4 is passed
// over as well, so a pressed 0x0001 reaches the plain attack.
TEST(St03vsType3c4cMoves, GroundAttackCheck) {
    constexpr uint32_t DASH = st03vs::F_0609BDB2, A24 = st03vs::F_0609BDE4, RUN = st03vs::F_0609BE44;
    struct row {
        const char *name;
        // The flags are stored as given, not as booleans: the row with f2 = 2 shows that a value
        // other than 1 neither starts the dash nor gets cleared.
        uint8_t action, f2, f3, f4, facing;
        // The held bits choose the attack variant and the pressed bits the button. Held 0x0100
        // counts as no direction, and 0x20 decides even when 0x40 or 0x80 is held with it.
        uint16_t held, pressed;
        uint32_t starter;  // 0: none (R0 = 0)
        // A slot that was not used must keep its value, so these list all three flags and not just
        // the one taken.
        uint8_t facing_after, f2_after, f3_after, f4_after;
    };
    // clang-format off
    const row rows[] = {
        {"slot 2: the dash toward +X", 16, 1, 1, 1, 1, 0, 0, DASH, 0, 0, 1, 1},
        {"slot 3: the dash toward -X", 16, 0, 1, 1, 0, 0, 0, DASH, 1, 0, 0, 1},
        {"slot 4: action 24", 16, 0, 0, 1, 0, 0, 1, A24, 0, 0, 0, 0},
        {"in the dash: slots 2 and 3 left, slot 4 taken", 23, 1, 1, 1, 0, 0, 0, A24, 0, 1, 1, 0},
        {"in action 24: slot 4 left", 24, 0, 0, 1, 0, 0, 1, game::F_0606AF70, 0, 0, 0, 1},
        {"slot flag 2 is not 1", 16, 2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0},
        {"no direction, 0x0001: 162", 16, 0, 0, 0, 0, 0x0100, 0x0001, game::F_0606AF70, 0, 0, 0, 0},
        {"no direction, 0x0004: 160", 16, 0, 0, 0, 0, 0, 0x0004, game::F_0606AF0C, 0, 0, 0, 0},
        {"both buttons: 0x0001 wins", 16, 0, 0, 0, 0, 0, 0x0005, game::F_0606AF70, 0, 0, 0, 0},
        {"0x80, 0x0001: 163", 16, 0, 0, 0, 0, 0x0080, 0x0001, game::F_0606AFA2, 0, 0, 0, 0},
        {"0x40, 0x0004: the running attack", 16, 0, 0, 0, 0, 0x0040, 0x0004, RUN, 0, 0, 0, 0},
        {"0x20, 0x0001: 170", 16, 0, 0, 0, 0, 0x0020, 0x0001, game::F_0606B058, 0, 0, 0, 0},
        {"0xA0 as 0x20, 0x0004: 168", 16, 0, 0, 0, 0, 0x00A0, 0x0004, game::F_0606AFD4, 0, 0, 0, 0},
        {"0x60 as 0x20, 0x0001: 170", 16, 0, 0, 0, 0, 0x0060, 0x0001, game::F_0606B058, 0, 0, 0, 0},
        {"0xC0 without 0x20: nothing", 16, 0, 0, 0, 0, 0x00C0, 0x0001, 0, 0, 0, 0, 0},
        {"0x10: nothing", 16, 0, 0, 0, 0, 0x0010, 0x0004, 0, 0, 0, 0, 0},
        {"a direction, no button: nothing", 16, 0, 0, 0, 0, 0x0080, 0x0002, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        r.stub_all({DASH, A24, RUN, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058,
                    game::F_0606AFD4, game::F_0606E0E0});
        r.f.put8(A + act::ACTION, x.action);
        r.f.put8(A + FLAG_2, x.f2);
        r.f.put8(A + FLAG_3, x.f3);
        r.f.put8(A + FLAG_4, x.f4);
        r.f.put8(A + act::FACING, x.facing);
        r.f.put16(A + act::HELD, x.held);
        r.f.put16(A + act::PRESSED, x.pressed);
        r.f.run(st03vs::F_0609C550);
        // R0 is the check's answer: 1 when a move was started, 0 when the caller still has to look
        // for one.
        EXPECT_EQ(r.f.c.r[0], x.starter ? 1u : 0u);
        // The running attack is the one case with a second call, which passes a box request;
        // RunningAttackBox checks its contents.
        if (x.starter == RUN) {
            EXPECT_EQ(tb::call_addrs(r.f), (std::vector<uint32_t>{RUN, game::F_0606E0E0}));
        } else {
            expect_only_call(r.f, x.starter);
        }
        if (x.starter) {
            EXPECT_EQ(gt_hex(r.f.c.r[4]), gt_hex(A)) << "R4 = the actor on the way out";
        }
        EXPECT_EQ(r.f.get8(A + act::FACING), x.facing_after);
        EXPECT_EQ(r.f.get8(A + FLAG_2), x.f2_after);
        EXPECT_EQ(r.f.get8(A + FLAG_3), x.f3_after);
        EXPECT_EQ(r.f.get8(A + FLAG_4), x.f4_after);
    }
}

// Follows the running attack branch to its second call and checks the request block byte by byte.
// Action, facing and the slot flags are 0 from the rig, so no slot gets in ahead of the button.
TEST(St03vsType3c4cMoves, RunningAttackBox) {
    type_rig r;
    r.stub_all({st03vs::F_0609BE44, game::F_0606E0E0});
    // The 0x5A pattern separates bytes that are written as 0 from bytes that are not written at
    // all.
    r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0x5A);
    r.f.put16(A + act::HELD, 0x0080);
    r.f.put16(A + act::PRESSED, 0x0004);
    r.f.run(st03vs::F_0609C550);
    EXPECT_EQ(tb::call_addrs(r.f), (std::vector<uint32_t>{st03vs::F_0609BE44, game::F_0606E0E0}));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
    // The first four bytes keep the pattern and the other twenty are written. SH-2 memory is
    // big-endian, so bytes 8 to 19 read as signed halfwords are -32, 0, 16, 16, 8 and 32.
    EXPECT_EQ(r.f.get_bytes(game::BOX_REQUEST, 24),
              (std::vector<uint8_t>{0x5A, 0x5A, 0x5A, 0x5A, 184, 26, 0, 8,  0xFF, 0xE0, 0, 0,
                                    0,    16,   0,    16,   0,   8,  0, 32, 0,    0,    0, 0}));
    EXPECT_EQ(r.f.c.r[0], 1u);
}

// Runs each real starter with the shared helpers stubbed, then checks the order of the helper
// calls and the fields the starter itself writes. The helpers do nothing here, so KEEP in a speed
// column means only that the starter leaves that field alone, not that it survives the real
// helpers.
TEST(St03vsType3c4cMoves, Starters) {
    constexpr uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612;
    // Marker stored in the fields beforehand. It differs from the values the starters write, so an
    // untouched field can be told from one set to 0.
    constexpr uint32_t KEEP = 0xEEEEEEEEu;
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        // Raw 16.16 values: 0xFFFB0000 is -5.0, 0xFFFC000 style accelerations such as 0xFFFFC000
        // are -0.25, and 0x3800 is 0.21875. Height grows toward the floor, so the leaps rise with
        // a negative vh and the dives fall with a positive one.
        uint32_t vx, vh, ax, ah, carry, mode_timer;  // KEEP: not written
    };
    // clang-format off
    const row rows[] = {
        {"the dash", st03vs::F_0609BDB2, {RESET, CLEAR}, 23, 19, 0x40000, KEEP, KEEP, KEEP, 0, KEEP},
        {"action 24", st03vs::F_0609BDE4, {RESET, CLEAR}, 24, 2, KEEP, KEEP, KEEP, KEEP, 0, KEEP},
        {"the running attack", st03vs::F_0609BE44, {CARRY, RESET, CLEAR, game::F_0606C66E}, 161, 25, 0x60000, KEEP, 0xFFFFC000u, KEEP, KEEP, 14},
        {"the diagonal dive", st03vs::F_0609BE88, {RESET, CLEAR}, 176, 26, 0x40000, 0x40000, KEEP, KEEP, 0, KEEP},
        {"the vertical dive", st03vs::F_0609BEBE, {RESET, CLEAR}, 177, 26, KEEP, 0x60000, KEEP, KEEP, 0, KEEP},
        {"the low leap", st03vs::F_0609BF6E, {CARRY, RESET, CLEAR}, 216, 27, 0x40000, 0xFFFB0000u, 0xFFFFC000u, 0x4000, KEEP, KEEP},
        {"the high leap", st03vs::F_0609BFB4, {CARRY, RESET, CLEAR}, 216, 27, 0x80000, 0xFFF80000u, 0xFFFFC000u, 0x3800, KEEP, KEEP},
        {"the slow flight", st03vs::F_0609BFFA, {RESET, CLEAR}, 223, 28, 0x40000, KEEP, KEEP, KEEP, 0, KEEP},
        {"the fast flight", st03vs::F_0609C02C, {RESET, CLEAR}, 224, 28, 0x80000, KEEP, KEEP, KEEP, 0, KEEP},
    };
    // clang-format on
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        // The stubs spoil R4 on return. A starter that counted on R4 surviving a helper would hand
        // 0xBAD to the next one, which the loop over the recorded calls would catch.
        for (uint32_t a : {CARRY, RESET, CLEAR, game::F_0606C66E})
            r.f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xBAD; });
        // Treats the range from VX to MOTION_WORD as consecutive 32-bit fields and marks them all
        // in steps of four bytes.
        for (uint32_t off = act::VX; off <= act::MOTION_WORD; off += 4) r.f.put32(A + off, KEEP);
        r.f.put32(A + act::CARRY, KEEP);
        r.f.put16(A + act::MODE_TIMER, 0xEEEE);
        // Starts at 1 so that the starter's clearing of it can be seen.
        r.f.put8(A + act::CROUCH, 1);
        r.f.run(x.entry);
        EXPECT_EQ(tb::call_addrs(r.f), x.calls);
        for (const call_rec &c : r.f.calls)
            EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << "each call takes the actor";
        if (x.entry == st03vs::F_0609BE44) {
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the facing as a tail call";
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), x.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), x.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(x.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(x.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(x.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(x.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(x.carry));
        // The timer is a halfword, so the 32-bit marker has to be translated to the 0xEEEE stored
        // above. The running attack is the row that sets it, to 14.
        EXPECT_EQ(r.f.get16(A + act::MODE_TIMER), x.mode_timer == KEEP ? 0xEEEEu : x.mode_timer);
        // No row has a column for the depth speed because none of the starters may write it.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), gt_hex(KEEP));
    }
}

// The float keeps a quarter of the current X and height speeds instead of setting fixed ones, so
// the results depend on what the actor was doing before.
TEST(St03vsType3c4cMoves, Float) {
    struct row {
        int32_t vx, vh, vx_after, vh_after;
    };
    // The quarter is rounded toward zero: 8.0 becomes 2.0 and -6.0 becomes -1.5, while raw -7
    // becomes -1, where an arithmetic shift would give -2. Raw 3 becomes 0.
    const row rows[] = {{8 * M, -6 * M, 2 * M, (int32_t)(-1.5 * M)}, {-7, 7, -1, 1}, {0, 3, 0, 0}};
    for (const row &x : rows) {
        SCOPED_TRACE(x.vx);
        type_rig r;
        tb::runtime(r.f);
        r.f.stub(game::F_0606C5F0);
        r.f.put32(A + act::VX, (uint32_t)x.vx);
        r.f.put32(A + act::VHEIGHT, (uint32_t)x.vh);
        // Three different small values in fields the float must not touch, so both a stray write
        // and a mix-up between them would show.
        r.f.put32(A + act::VDEPTH, 5);
        r.f.put32(A + act::AX, 6);
        r.f.put32(A + act::MOTION_WORD, 7);
        r.f.put8(A + act::CROUCH, 1);
        r.f.run(st03vs::F_0609BF24);
        // Looks up calls by address, so any other call on record does not disturb the count.
        EXPECT_EQ(tb::calls_to(r.f, game::F_0606C5F0).size(), 1u);
        EXPECT_TRUE(tb::calls_to(r.f, game::F_0606C612).empty()) << "the speeds are kept";
        EXPECT_EQ(r.f.get8(A + act::ACTION), 178u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 5u);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ((int32_t)r.f.get32(A + act::VX), x.vx_after);
        EXPECT_EQ((int32_t)r.f.get32(A + act::VHEIGHT), x.vh_after);
        // 0x400 is 1/64 in 16.16, a slight pull toward the floor.
        EXPECT_EQ(r.f.get32(A + act::AHEIGHT), 0x400u);
        EXPECT_EQ(r.f.get32(A + act::VDEPTH), 5u);
        EXPECT_EQ(r.f.get32(A + act::AX), 6u);
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 7u);
    }
}

// Button 0x0001 is looked at first and starts the float, except in action 178, which is the float
// itself. There it is ignored and the check goes on to 0x0004, so a pressed 0x0005 dives.
TEST(St03vsType3c4cMoves, AirAttackCheck) {
    struct row {
        const char *name;
        uint8_t action;
        // Only bit 0x20 of the held word picks the vertical dive. The row with 0xDF holds every
        // other bit of the low byte and still gets the diagonal one.
        uint16_t held, pressed;
        uint32_t starter;
    };
    const row rows[] = {
        {"0x0001: the float", 25, 0, 0x0001, st03vs::F_0609BF24},
        {"both buttons: the float wins", 25, 0x20, 0x0005, st03vs::F_0609BF24},
        {"floating: 0x0001 ignored", 178, 0, 0x0001, 0},
        {"floating: 0x0004 still dives", 178, 0, 0x0005, st03vs::F_0609BE88},
        {"0x0004 with 0x20 held: straight down", 25, 0x20, 0x0004, st03vs::F_0609BEBE},
        {"0x0004: diagonal", 25, 0xDF, 0x0004, st03vs::F_0609BE88},
        {"no button: nothing", 25, 0x20, 0x0002, 0},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        r.stub_all({st03vs::F_0609BF24, st03vs::F_0609BE88, st03vs::F_0609BEBE});
        r.f.put8(A + act::ACTION, x.action);
        r.f.put16(A + act::HELD, x.held);
        r.f.put16(A + act::PRESSED, x.pressed);
        r.f.run(st03vs::F_0609C6E6);
        EXPECT_EQ(r.f.c.r[0], x.starter ? 1u : 0u);
        expect_only_call(r.f, x.starter);
    }
}

// Covers the two sequence checks together, since they share the flight slots 12 and 13. The lowest
// completed slot that can act wins, a taken slot is cleared and the others stay set. Slot 1 needs
// no button; the others need a bit in act::CHANGED, and slot 8 also accepts 0x0002.
TEST(St03vsType3c4cMoves, SpecialSequenceChecks) {
    constexpr uint32_t LOW = st03vs::F_0609BF6E, HIGH = st03vs::F_0609BFB4, SLOW = st03vs::F_0609BFFA,
                       FAST = st03vs::F_0609C02C;
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> flags;  // completed flags (value 1)
        uint16_t changed;
        uint32_t starter;     // 0: none
        // Compared with the flag offsets, so 0 matches none of them and means that every flag must
        // still be set.
        uint32_t cleared;     // the flag cleared
        // The moves from slots 10 to 13 set the facing to 0 or 1. Starting from 5, which is
        // neither, tells a facing that was written from one that was left alone.
        int8_t facing_after;  // -1: left at 5
    };
    // S tries every slot in the table, F only the flight slots 12 and 13. With slots 1, 8 and 10
    // complete, F starts nothing and clears nothing.
    const uint32_t S = st03vs::F_0609C73C, F = st03vs::F_0609C8D8;
    // clang-format off
    const row rows[] = {
        {"slot 1: action 46", S, {FLAG_1, FLAG_8}, 0, game::F_0606C55E, FLAG_1, -1},
        {"slot 8, 0x0004: to the left", S, {FLAG_8, FLAG_10}, 0x0005, st03vs::F_0609C0EC, FLAG_8, -1},
        {"slot 8, 0x0001: to the centre", S, {FLAG_8}, 0x0003, st03vs::F_0609C128, FLAG_8, -1},
        {"slot 8, 0x0002: to the right", S, {FLAG_8}, 0x0002, st03vs::F_0609C160, FLAG_8, -1},
        {"slot 8 without 0x1, 0x2 or 0x4: left set, nothing", S, {FLAG_8, FLAG_10}, 0x0008, 0, 0, -1},
        {"slot 10: low leap facing 0", S, {FLAG_10}, 0x0001, LOW, FLAG_10, 0},
        {"slot 11: low leap facing 1", S, {FLAG_11, FLAG_12}, 0x0001, LOW, FLAG_11, 1},
        {"slot 12: slow flight facing 0", S, {FLAG_12, FLAG_13}, 0x0001, SLOW, FLAG_12, 0},
        {"slot 13: slow flight facing 1", S, {FLAG_13}, 0x0001, SLOW, FLAG_13, 1},
        {"0x0004: high leap", S, {FLAG_10}, 0x0004, HIGH, FLAG_10, 0},
        {"0x0004: fast flight facing 1", S, {FLAG_13}, 0x0004, FAST, FLAG_13, 1},
        {"both buttons: the 0x0001 move wins", S, {FLAG_12}, 0x0005, SLOW, FLAG_12, 0},
        {"flight-only: slot 10 ignored", F, {FLAG_10, FLAG_1, FLAG_8}, 0x0001, 0, 0, -1},
        {"flight-only: slot 12", F, {FLAG_10, FLAG_12}, 0x0001, SLOW, FLAG_12, 0},
        {"flight-only: slot 13 fast", F, {FLAG_13}, 0x0004, FAST, FLAG_13, 1},
        {"flight-only, both buttons: the slow flight", F, {FLAG_12}, 0x0005, SLOW, FLAG_12, 0},
        {"flight-only: nothing changed", F, {FLAG_12}, 0x0002, 0, 0, -1},
    };
    // clang-format on
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        r.stub_all({game::F_0606C55E, st03vs::F_0609C0EC, st03vs::F_0609C128, st03vs::F_0609C160, LOW, HIGH,
                    SLOW, FAST});
        for (uint32_t fl : x.flags) r.f.put8(A + fl, 1);
        r.f.put8(A + FLAG_11 + 1, 1);  // a byte next to the flags, never touched
        r.f.put16(A + act::CHANGED, x.changed);
        r.f.put8(A + act::FACING, 5);
        r.f.run(x.entry);
        EXPECT_EQ(r.f.c.r[0], x.starter ? 1u : 0u);
        expect_only_call(r.f, x.starter);
        // Goes over each flag the row set: the taken one must be 0 and the rest still 1, so a
        // check that clears more than it uses fails.
        for (uint32_t fl : x.flags) EXPECT_EQ(r.f.get8(A + fl), fl == x.cleared ? 0u : 1u) << fl;
        EXPECT_EQ(r.f.get8(A + FLAG_11 + 1), 1u);
        EXPECT_EQ(r.f.get8(A + act::FACING), x.facing_after < 0 ? 5u : (uint32_t)x.facing_after);
    }
    // The flags take a move only from a value of exactly 1.
    type_rig two;
    two.stub_all({LOW});
    // The same input with the flag at 1 starts the low leap in the table above.
    two.f.put8(A + FLAG_10, 2);
    two.f.put16(A + act::CHANGED, 1);
    two.f.run(st03vs::F_0609C73C);
    EXPECT_EQ(two.f.c.r[0], 0u);
}

TEST(St03vsType3c4cMoves, DiveMode26) {
    struct row {
        const char *name;
        uint8_t frame, facing;
        int32_t h, vh, ah;
        int32_t x_after, h_after, vh_after;
        bool lands;
    };
    // The floor is at 192.0, and smaller heights are higher in the air.
    const int32_t FL = 0x00C00000;
    // No row below frame 3 may move or land. From there on, a height at or past the floor is set
    // to the floor and lands: 2.0 above it with a speed of 4.0 would end 2.0 below, so it is held
    // at FL. The speed itself is not cleared by the mode.
    const row rows[] = {
        {"steps 0 to 2 hang", 2, 0, FL - 40 * M, 4 * M, 0, 100 * M, FL - 40 * M, 4 * M, false},
        {"step 3 moves", 3, 0, FL - 40 * M, 4 * M, 0, 104 * M, FL - 36 * M, 4 * M, false},
        {"facing 1 toward smaller X", 5, 1, FL - 40 * M, 4 * M, M, 96 * M, FL - 35 * M, 5 * M, false},
        {"started on the floor: lands at step 3", 3, 0, FL, 4 * M, 0, 104 * M, FL, 4 * M, true},
        {"reaching the floor exactly lands", 3, 0, FL - 4 * M, 4 * M, 0, 104 * M, FL, 4 * M, true},
        {"passing the floor is held on it", 4, 0, FL - 2 * M, 4 * M, 0, 104 * M, FL, 4 * M, true},
    };
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        r.f.stub(game::F_0606ACC0);
        r.f.put8(A + act::FRAME, x.frame);
        r.f.put8(A + act::FACING, x.facing);
        r.f.put32(A + act::X, 100 * M);
        r.f.put32(A + act::VX, 4 * M);
        r.f.put32(A + act::FLOOR, FL);
        r.f.put32(A + act::HEIGHT, (uint32_t)x.h);
        r.f.put32(A + act::VHEIGHT, (uint32_t)x.vh);
        r.f.put32(A + act::AHEIGHT, (uint32_t)x.ah);
        r.f.run(st03vs::F_0609C19C);
        EXPECT_EQ((int32_t)r.f.get32(A + act::X), x.x_after);
        EXPECT_EQ((int32_t)r.f.get32(A + act::HEIGHT), x.h_after);
        EXPECT_EQ((int32_t)r.f.get32(A + act::VHEIGHT), x.vh_after);
        auto land = tb::calls_to(r.f, game::F_0606ACC0);
        // Guards land[0] below, and also proves that the rows in the air do not call the landing.
        ASSERT_EQ(land.size(), x.lands ? 1u : 0u);
        if (x.lands) {
            EXPECT_EQ(gt_hex(land[0].r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(land[0].pr), gt_hex(SH2_SENTINEL_PR));
        }
    }
}

// Lets the real starter set the speeds, then steps the mode until the leap turns into the float,
// comparing each sub-step with a model kept in the test. Changing a starter's speed or
// acceleration therefore changes the expected counts here.
TEST(St03vsType3c4cMoves, LeapMode27) {
    struct row {
        const char *name;
        uint32_t starter;
        // The count follows from the height speed. The low leap goes from -5.0 to 0 in 20
        // sub-steps of 0.25. The high leap needs 8.0 / 0.21875, about 36.6, so 37. The next
        // sub-step finds the speed no longer negative and starts the float.
        int substeps;  // sub-steps from step 3 to the float
        int32_t vx_start;
    };
    const row rows[] = {{"low leap", st03vs::F_0609BF6E, 20, 4 * M},
                        {"high leap", st03vs::F_0609BFB4, 37, 8 * M}};
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        r.stub_all({game::F_0606C62E, game::F_0606C5F0, game::F_0606C612});
        r.f.run(x.starter);
        // Set after the starter has run, so that the X sums below begin at 0.
        r.f.put32(A + act::X, 0);
        r.f.put32(A + act::HEIGHT, 0x00C00000u);
        // Frame 2 is the last one before the leap moves; neither X nor its speed may change yet.
        r.f.put8(A + act::FRAME, 2);
        r.f.c.r[4] = A;
        r.f.run(st03vs::F_0609C21C);
        EXPECT_EQ(r.f.get32(A + act::X), 0u) << "still before step 3";
        EXPECT_EQ(r.f.get32(A + act::VX), (uint32_t)x.vx_start);
        r.f.put8(A + act::FRAME, 3);
        int n = 0;
        int32_t x_expected = 0, vx = x.vx_start;
        // The limit of 100 turns a leap that never ends into a failed count instead of a hanging
        // test.
        while (r.f.get8(A + act::ACTION) == 216 && n < 100) {
            const int32_t vh = (int32_t)r.f.get32(A + act::VHEIGHT), h = (int32_t)r.f.get32(A + act::HEIGHT);
            // Set again before every sub-step, so that the rising part can be seen to leave it and
            // the change to the float to clear it.
            r.f.put8(A + act::CROUCH, 1);
            r.f.c.r[4] = A;
            r.f.run(st03vs::F_0609C21C);
            // The sub-step that starts the float is not counted and skips the motion checks,
            // because the float replaces the speeds the model follows.
            if (r.f.get8(A + act::ACTION) != 216) {
                EXPECT_EQ(tb::call_addrs(r.f), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}))
                    << "the float from a reset";
                for (const call_rec &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                break;
            }
            EXPECT_TRUE(r.f.calls.empty());
            EXPECT_EQ(r.f.get8(A + act::CROUCH), 1u) << "rising leaves the stance byte";
            ++n;
            // The X speed loses 0.25 before it is added and stops at 0. The low leap starts at
            // 4.0, so its first move is 3.75; after 16 sub-steps the speed is 0 and X stays at
            // 30.0 for the rest of the rise.
            vx = vx <= 0 ? 0 : vx - M / 4;
            x_expected += vx;
            EXPECT_EQ((int32_t)r.f.get32(A + act::VX), vx);
            EXPECT_EQ((int32_t)r.f.get32(A + act::X), x_expected);
            // The height speed is likewise updated first, and the new value is the one added to
            // the height.
            const int32_t vh2 = vh + (int32_t)r.f.get32(A + act::AHEIGHT);
            EXPECT_EQ((int32_t)r.f.get32(A + act::VHEIGHT), vh2);
            EXPECT_EQ((int32_t)r.f.get32(A + act::HEIGHT), h + vh2);
        }
        EXPECT_EQ(n, x.substeps);
        EXPECT_EQ(r.f.get8(A + act::ACTION), 178u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 5u);
        EXPECT_EQ(r.f.get32(A + act::AHEIGHT), 0x400u);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
    }
    // The continuation: R2 stored as the X speed, the move, the frame popped.
    type_rig c;
    // The routine is entered partway through here, so the test prepares the registers and the
    // stack that the code before that point would have left. The odd start speed shows that R2
    // replaces it.
    c.f.put32(A + act::VX, 0x7777);
    c.f.put8(A + act::FACING, 1);
    // The values come off in reverse order: 0x10, pushed last, ends up in PR and 0x0E in R14.
    c.f.push_arg(0x0E);
    c.f.push_arg(0x10);
    // At this entry R14 holds the actor, not R4. With facing 1 the speed of 3.0 moves X from 0 to
    // -3.0.
    c.f.c.r[14] = A, c.f.c.r[2] = 3 * M;
    c.f.run_raw(st03vs::F_0609C24C);
    EXPECT_EQ(c.f.get32(A + act::VX), (uint32_t)(3 * M));
    EXPECT_EQ((int32_t)c.f.get32(A + act::X), -3 * M);
    EXPECT_EQ(c.f.c.r[14], 0x0Eu);
    EXPECT_EQ(c.f.c.pr, 0x10u);
}

// Covers steering, the limits, the contact and the two endings of the flight. Only frame 5 moves
// the actor; the floor limit applies in the other frames as well.
TEST(St03vsType3c4cMoves, FlightMode28) {
    constexpr int32_t FL = 0x00C00000;
    struct row {
        const char *name;
        uint8_t frame, contacts, end;
        uint16_t held;
        // The limit is tested on the speed before the change of 0.5. At exactly -4.0 the climb
        // adds nothing, but one raw unit above it still gets the full step and ends near -4.5.
        // Held 0x10 and 0x20 together leave the speed as it is.
        int32_t h, vh;
        int32_t x_after, h_after, vh_after;
        // A contact with bit 0x04 advances frame 5 to 6 after that step's move, so X still gains
        // 4.0. Bit 0x08 alone leaves the frame at 5.
        uint8_t frame_after;
        // The end of the animation picks the landing on the floor and the fall in the air. A
        // height of FL + 3 is first put back to FL and then lands; being put on the floor in an
        // earlier frame calls nothing.
        uint32_t tail;  // 0: none
    };
    // clang-format off
    const row rows[] = {
        {"step 4: nothing moves", 4, 0, 0, 0x10, FL - 8 * M, 0, 0, FL - 8 * M, 0, 4, 0},
        {"step 5: climbs", 5, 0, 0, 0x10, FL - 8 * M, 0, 4 * M, FL - 8 * M - M / 2, -M / 2, 5, 0},
        {"at -4.0: no more climbing", 5, 0, 0, 0x10, FL - 20 * M, -4 * M, 4 * M, FL - 24 * M, -4 * M, 5, 0},
        {"just above -4.0: past it", 5, 0, 0, 0x10, FL - 20 * M, -4 * M + 1, 4 * M, FL - 24 * M - M / 2 + 1, -4 * M - M / 2 + 1, 5, 0},
        {"descends", 5, 0, 0, 0x20, FL - 20 * M, 0, 4 * M, FL - 20 * M + M / 2, M / 2, 5, 0},
        {"at 4.0: no more descending", 5, 0, 0, 0x20, FL - 20 * M, 4 * M, 4 * M, FL - 16 * M, 4 * M, 5, 0},
        {"both bits: unchanged", 5, 0, 0, 0x30, FL - 20 * M, M, 4 * M, FL - 19 * M, M, 5, 0},
        {"on the floor: held on it, flies along", 5, 0, 0, 0x20, FL, 0, 4 * M, FL, M / 2, 5, 0},
        {"a contact ends the step", 5, 0x04, 0, 0, FL - 8 * M, 0, 4 * M, FL - 8 * M, 0, 6, 0},
        {"contact bit 3 alone does not", 5, 0x08, 0, 0, FL - 8 * M, 0, 4 * M, FL - 8 * M, 0, 5, 0},
        {"the end in the air: fall", 6, 0, 1, 0, FL - 8 * M, 0, 0, FL - 8 * M, 0, 6, game::F_0606AD8C},
        {"the end on the floor: landing", 6, 0, 1, 0, FL + 3, 0, 0, FL, 0, 6, game::F_0606ACC0},
        {"below the floor in any step: put on it", 2, 0, 0, 0, FL + 5 * M, 0, 0, FL, 0, 2, 0},
    };
    // clang-format on
    for (const row &x : rows) {
        SCOPED_TRACE(x.name);
        type_rig r;
        r.stub_all({game::F_0606AD8C, game::F_0606ACC0});
        r.f.put8(A + act::FRAME, x.frame);
        // Any value but 0 works here: the timer must be reset when the frame advances and be left
        // at 9 when it does not.
        r.f.put16(A + act::FRAME_TIMER, 9);
        r.f.put8(A + act::CONTACTS, x.contacts);
        r.f.put8(A + act::ANIM_END, x.end);
        r.f.put16(A + act::HELD, x.held);
        r.f.put32(A + act::VX, 4 * M);
        r.f.put32(A + act::FLOOR, FL);
        r.f.put32(A + act::HEIGHT, (uint32_t)x.h);
        r.f.put32(A + act::VHEIGHT, (uint32_t)x.vh);
        r.f.run(st03vs::F_0609C2D0);
        EXPECT_EQ((int32_t)r.f.get32(A + act::X), x.x_after);
        EXPECT_EQ((int32_t)r.f.get32(A + act::HEIGHT), x.h_after);
        EXPECT_EQ((int32_t)r.f.get32(A + act::VHEIGHT), x.vh_after);
        EXPECT_EQ(r.f.get8(A + act::FRAME), x.frame_after);
        EXPECT_EQ(r.f.get16(A + act::FRAME_TIMER), x.frame_after != x.frame ? 0u : 9u);
        if (x.tail) {
            ASSERT_EQ(r.f.calls.size(), 1u);
            EXPECT_EQ(gt_hex(r.f.calls[0].addr), gt_hex(x.tail));
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));
        } else {
            EXPECT_TRUE(r.f.calls.empty());
        }
    }
}

// Each teleport resets the actor, passes on a description taken from its old place, and moves it
// to a spot relative to the camera. Each entry runs with both facings, because the facing is
// copied into the description but must not affect the destination.
TEST(St03vsType3c4cMoves, Teleports) {
    constexpr uint32_t CAMERA_X = 0x06097880u, DESC = game::SPAWN_REQUEST;
    // With the camera at 291.0 the three destinations are 99.0, 291.0 and 483.0, that is 192.0 to
    // either side and the centre.
    const uint32_t c = 0x01230000u;
    struct row {
        uint32_t entry, x;
    };
    const row rows[] = {{st03vs::F_0609C0EC, c - 0x00C00000u},
                        {st03vs::F_0609C128, c},
                        {st03vs::F_0609C160, c + 0x00C00000u}};
    for (const row &x : rows) {
        for (uint8_t facing : {0, 1}) {
            SCOPED_TRACE(gt_hex(x.entry) + (facing ? " facing 1" : " facing 0"));
            type_rig r;
            r.stub_all({game::F_0606C5F0, game::F_0606C612, st03vs::F_0609D1E2});
            r.f.put32(CAMERA_X, c);
            // Marks the whole description, so the fields the teleport leaves as they were can be
            // checked at the end.
            r.f.fill(DESC, DESC + 56, 0x5A);
            // Three different coordinates, so a swapped pair in the description would show. X also
            // differs from each destination, which tells the old place from the new one.
            r.f.put32(A + act::X, 0x00400000u);
            r.f.put32(A + act::HEIGHT, 0x00500000u);
            r.f.put32(A + act::DEPTH, 0x00600000u);
            r.f.put16(A + act::BASE_COLOUR, 0x0321);
            r.f.put16(A + act::SCALE, 0x0180);
            r.f.put16(A + act::DEPTH_BIAS, 0x0040);
            r.f.put8(A + act::FACING, facing);
            r.f.put8(A + act::CROUCH, 1);
            r.f.put32(A + act::CARRY, 9);
            r.f.run(x.entry);
            EXPECT_EQ(tb::call_addrs(r.f),
                      (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612, st03vs::F_0609D1E2}));
            const call_rec &spawn = r.f.calls[2];
            EXPECT_EQ(gt_hex(spawn.r[4]), gt_hex(DESC));
            EXPECT_EQ(gt_hex(spawn.r[3]), gt_hex(st03vs::F_0609D1E2));
            EXPECT_EQ(r.f.get8(A + act::ACTION), 219u);
            EXPECT_EQ(r.f.get8(A + act::MOTION), 2u);
            EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
            EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
            // The actor is already at the destination, while the description must still hold the
            // old X of 0x00400000. The old X therefore has to be read before it is overwritten;
            // height and depth do not change.
            EXPECT_EQ(gt_hex(r.f.get32(A + act::X)), gt_hex(x.x));
            EXPECT_EQ(r.f.get32(A + act::HEIGHT), 0x00500000u);
            EXPECT_EQ(r.f.get32(A + act::DEPTH), 0x00600000u);
            // The description, from where the actor stood.
            EXPECT_EQ(r.f.get32(DESC + 4), 0x00400000u);
            EXPECT_EQ(r.f.get32(DESC + 8), 0x00500000u);
            EXPECT_EQ(r.f.get32(DESC + 12), 0x00600000u);
            for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(r.f.get32(DESC + off), 0u) << off;
            EXPECT_EQ(r.f.get16(DESC + 42), 0x0180u);
            EXPECT_EQ(r.f.get16(DESC + 44), 0u);
            // One less than the actor's depth bias: 0x0040 gives 0x003F.
            EXPECT_EQ(r.f.get16(DESC + 46), 0x003Fu);
            EXPECT_EQ(r.f.get16(DESC + 50), 0x0321u);
            // The description carries action 218, while the actor itself goes on in 219.
            EXPECT_EQ(r.f.get8(DESC + 52), 218u);
            EXPECT_EQ(r.f.get8(DESC + 55), facing);
            EXPECT_EQ(r.f.get32(DESC + 0), 0x5A5A5A5Au) << "carried over";
            EXPECT_EQ(r.f.get8(DESC + 54), 0x5Au) << "carried over";
            EXPECT_EQ(r.f.get16(DESC + 40), 0x5A5Au);
            EXPECT_EQ(r.f.get8(DESC + 53), 0x5Au);
        }
    }
}

}  // namespace
