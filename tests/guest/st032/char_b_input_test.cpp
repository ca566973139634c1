// The second character's movement, attack and airborne input routines.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Checks how the second character's input routines turn held directions, pressed buttons and the
// current action into one starting move. Every routine they may pick is stubbed, so a choice shows
// up as a recorded call and nothing further runs. Each table row sets up a fresh actor, runs one
// entry and compares the calls, the fields changed and, for attacks and airborne moves, the result
// in R0. The rows often hold several inputs at once, because the order of precedence is what they
// pin down.
constexpr uint32_t A = 0x060C3000u;
constexpr uint32_t MOVE = 0x0609F636u, ATTACK = 0x0609F7F6u, AIR = 0x0609F9A0u;

// A routine that a new row expects has to be listed here too, since actor() stubs exactly this
// list.
const std::vector<uint32_t> STARTERS = {
    game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20,  game::F_0606AE7C,  game::F_0606AB4E,
    game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,
    game::F_0606AA00, game::F_0606AF0C, game::F_0606AF70,  game::F_0606AFA2,  game::F_0606AFD4,
    game::F_0606B058, game::F_0606AED8, game::F_0606B0BC,  game::F_0606B0DE,  game::F_0606B100,
    game::F_0606B122, game::F_0606E0E0, st032::F_0609D71E, st032::F_0609D750, st032::F_0609D78A,
    st032::F_0609D7D2};

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The fill comes before the field writes, which it would otherwise erase. A test that wants a
// different stub for one of the starters has to install it after this call.
void actor(guest_fixture &f, uint32_t action, uint32_t held, uint32_t pressed, int facing, int crouch) {
    for (uint32_t s : STARTERS) f.stub(s);
    f.fill(A, A + 440, 0);
    f.put8(A + act::ACTION, action);
    f.put16(A + act::HELD, held);
    f.put16(A + act::PRESSED, pressed);
    f.put8(A + act::FACING, (uint32_t)facing);
    f.put8(A + act::CROUCH, (uint32_t)crouch);
    f.c.r[4] = A;
}

// The rows fix the held bits: 0x02 dashes, 0x10 is up, 0x20 is down, and 0x80 and 0x40 are the
// directions that facing 0 and facing 1 walk toward. The opposite direction turns the character:
// facing 0 with 0x40 starts F_0606AAAC and writes facing 1. With 0xC0 both are held, and the turn
// is chosen before the walk. 0x0800 comes ahead of them all, as 0x0812 shows.
TEST(St032CharBInput, Movement) {
    struct row {
        const char *name;
        uint32_t action, held;
        int facing, crouch;
        uint32_t starter;  // 0: none
        int new_facing;    // -1: unchanged
    };
    const uint32_t NONE = 0;
    // clang-format off
    const row rows[] = {
        {"depth change wins", 16, 0x0812, 0, 0, game::F_0606C25C, -1},
        {"dash with up", 16, 0x0012, 0, 0, game::F_0606AE20, -1},
        {"up wins over down", 16, 0x0032, 0, 0, game::F_0606AE20, -1},
        {"dash with down", 16, 0x0022, 0, 0, game::F_0606AE7C, -1},
        {"dash", 16, 0x0002, 0, 0, game::F_0606ADC4, -1},
        {"jump", 16, 0x0010, 0, 0, game::F_0606AB4E, -1},
        {"no jump while jumping: turn", 25, 0x0050, 0, 0, game::F_0606AAAC, 1},
        {"turn to facing 0", 16, 0x0080, 1, 0, game::F_0606AAAC, 0},
        {"turning does not turn again", 17, 0x0040, 0, 0, NONE, -1},
        {"turning crouched turns crouched", 17, 0x0060, 0, 1, game::F_0606AAF4, 1},
        {"crouched turn to facing 0", 16, 0x00A0, 1, 1, game::F_0606AAF4, 0},
        {"crouched turn skipped in 19: stays down", 19, 0x0060, 0, 1, NONE, -1},
        {"crouch", 16, 0x0020, 0, 0, game::F_0606AA5C, -1},
        {"crouch skipped in 20", 20, 0x0020, 0, 0, NONE, -1},
        {"rise", 16, 0x0000, 0, 1, game::F_0606AA84, -1},
        {"21 does not rise again", 21, 0x0000, 0, 1, NONE, -1},
        {"rise from 20", 20, 0x0000, 0, 1, game::F_0606AA84, -1},
        {"walk facing 0", 16, 0x0080, 0, 0, game::F_0606AB1C, -1},
        {"walk facing 1", 1, 0x0040, 1, 0, game::F_0606AB1C, -1},
        {"both directions: the turn, not the walk", 16, 0x00C0, 0, 0, game::F_0606AAAC, 1},
        {"walking keeps walking", 22, 0x0080, 0, 0, NONE, -1},
        {"walking with nothing held stands", 22, 0x0000, 0, 0, game::F_0606AA00, -1},
        {"facing 2: neither direction", 16, 0x0040, 2, 0, NONE, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f, w.action, w.held, 0, w.facing, w.crouch);
        f.run(MOVE);
        // A starter of 0 demands an empty list, so a row that expects nothing fails on any call.
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ((int)f.get8(A + act::FACING), w.new_facing < 0 ? w.facing : w.new_facing);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(GT_CANARY + 14));
    }
}

// The choice entry follows T and R7 as the routine left them, then pops the pushed R14.
TEST(St032CharBInput, MovementChoiceEntry) {
    struct row {
        uint32_t t, r7, starter;
    };
    // T clear picks the dash with up whatever R7 holds down; with T set, a nonzero R7 picks the
    // dash with down and zero the plain dash.
    for (const row &w :
         {row{0, 0x20, game::F_0606AE20}, row{1, 0x20, game::F_0606AE7C}, row{1, 0, game::F_0606ADC4}}) {
        guest_fixture f(&st032_module);
        // Nothing is held in the actor, so the choice can come only from T and R7.
        actor(f, 16, 0, 0, 0, 0);
        f.c.t = w.t, f.c.r[7] = w.r7;
        f.push_arg(0x06001234u);
        f.run_raw(0x0609F65A);
        EXPECT_EQ(order(f), std::vector<uint32_t>{w.starter});
        EXPECT_EQ(gt_hex(f.c.r[14]), "06001234");
    }
}

// A pending slot goes before the buttons, and slot 2 before slot 3; the one taken is cleared and
// the others stay set. Action 23 looks only at slot 4, while action 24 passes over slot 4 and goes
// on to the buttons. Among the buttons, 1 wins over 4: pressed 5 with no direction starts
// F_0606AF70, the same routine as button 1 alone after an ignored slot.
TEST(St032CharBInput, Attack) {
    struct row {
        const char *name;
        uint32_t action, held, pressed;
        uint8_t done2, done3, done4;
        std::vector<uint32_t> calls;
        uint32_t r0;
        int facing;  // the facing at the first call, -1: not written
        uint8_t after2, after3, after4;
    };
    const uint32_t BOX = game::F_0606E0E0;
    // clang-format off
    const row rows[] = {
        {"slots 2 and 3: slot 2 only", 16, 0, 1, 1, 1, 0, {st032::F_0609D71E}, 1, 0, 0, 1, 0},
        {"slot 3", 16, 0, 0, 0, 1, 0, {st032::F_0609D71E}, 1, 1, 0, 0, 0},
        {"23 ignores slots 2 and 3, takes 4", 23, 0, 0, 1, 1, 1, {st032::F_0609D750}, 1, -1, 1, 1, 0},
        {"24 takes slot 2", 24, 0, 0, 1, 0, 1, {st032::F_0609D71E}, 1, 0, 0, 0, 1},
        {"24 ignores slot 4", 24, 0, 1, 0, 0, 1, {game::F_0606AF70}, 1, -1, 0, 0, 1},
        {"no direction, button 1", 16, 0, 5, 0, 0, 0, {game::F_0606AF70}, 1, -1, 0, 0, 0},
        {"no direction, button 4", 16, 0, 4, 0, 0, 0, {game::F_0606AF0C}, 1, -1, 0, 0, 0},
        {"forward, button 1", 16, 0x80, 1, 0, 0, 0, {game::F_0606AFA2}, 1, -1, 0, 0, 0},
        {"back, button 4: 161 and its box", 16, 0x40, 4, 0, 0, 0, {st032::F_0609D78A, BOX}, 1, -1, 0, 0, 0},
        {"down, button 1", 16, 0x20, 1, 0, 0, 0, {game::F_0606B058}, 1, -1, 0, 0, 0},
        {"down, button 4", 16, 0x20, 4, 0, 0, 0, {game::F_0606AFD4}, 1, -1, 0, 0, 0},
        {"down and forward, button 1: 170", 16, 0xA0, 1, 0, 0, 0, {game::F_0606B058}, 1, -1, 0, 0, 0},
        {"down and forward, button 4: 169", 16, 0xA0, 4, 0, 0, 0, {st032::F_0609D7D2}, 1, -1, 0, 0, 0},
        {"up alone: nothing", 16, 0x10, 5, 0, 0, 0, {}, 0, -1, 0, 0, 0},
        {"forward, no button", 16, 0x80, 0, 0, 0, 0, {}, 0, -1, 0, 0, 0},
        {"down, other button", 16, 0x20, 2, 0, 0, 0, {}, 0, -1, 0, 0, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        // Facing starts at 7, a value neither slot writes, so the 0 from slot 2 and the 1 from
        // slot 3 are both visible as changes.
        actor(f, w.action, w.held, w.pressed, 7, 0);
        // These bytes lie four apart at 298, 302 and 306, for slots 2, 3 and 4. They must be set
        // after actor(), which clears the record.
        f.put8(A + 298, w.done2), f.put8(A + 302, w.done3), f.put8(A + 306, w.done4);
        // Stays -1 unless F_0609D71E is called, so -1 in a row means that this routine did not
        // run.
        int facing_at_call = -1;
        // Facing is sampled inside the call, because it must already be written when the move
        // starts; a check after the run could not tell the order.
        f.stub(st032::F_0609D71E,
               [&](sh2_ctx &c) { facing_at_call = (int)sh2_bus_rd8(c.r[4] + act::FACING); });
        f.run(ATTACK);
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // 1 when a move was started and 0 when none was, including when a direction is held
        // without a matching button.
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(facing_at_call, w.facing);
        EXPECT_EQ(f.get8(A + 298), w.after2);
        EXPECT_EQ(f.get8(A + 302), w.after3);
        EXPECT_EQ(f.get8(A + 306), w.after4);
        // Only the row with 0x40 held and button 4 ends in this call. Its stub leaves the request
        // as it was built, so the bytes can be read after the run; the comparison starts at offset
        // 4 and says nothing about the first four.
        if (!w.calls.empty() && w.calls.back() == BOX) {
            EXPECT_EQ(gt_hex(f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
            EXPECT_EQ(f.get_bytes(game::BOX_REQUEST + 4, 20),
                      (std::vector<uint8_t>{0xB8, 26, 0, 8, 0xFF, 0xC4, 0, 0, 0, 32,
                                            0,    4,  0, 8, 0,    32,   0, 0, 0, 0}));
        }
    }
}

TEST(St032CharBInput, Airborne) {
    struct row {
        const char *name;
        uint32_t held, pressed, starter;
    };
    // The dash bit 0x02 comes first, even with down and a button present. Down then chooses
    // between two pairs of moves, and within each pair button 1 wins over 4: held 0x20 with
    // pressed 5 gives F_0606B122. A sideways direction such as 0x80 leaves the choice as it is,
    // and pressed 2 starts nothing.
    const row rows[] = {
        {"dash wins", 0x0022, 1, game::F_0606AED8},
        {"down, button 1", 0x0020, 1, game::F_0606B122},
        {"down, button 4", 0x0020, 4, game::F_0606B0DE},
        {"down, both: 1 wins", 0x0020, 5, game::F_0606B122},
        {"button 1", 0x0080, 1, game::F_0606B100},
        {"button 4", 0x0000, 4, game::F_0606B0BC},
        {"down, no button", 0x0020, 2, 0},
        {"nothing", 0x0000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        // Action, facing and crouch are the same for all rows, so the result depends on the held
        // and pressed bits alone.
        actor(f, 27, w.held, w.pressed, 0, 0);
        f.run(AIR);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        // Tells the caller whether a move began, by the same rule as the attack routine.
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
    }
}

}  // namespace
