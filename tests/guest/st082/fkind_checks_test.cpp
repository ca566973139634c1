// The fighter kind's movement, dash-and-attack and guard-attack checks.
#include <gtest/gtest.h>

#include <vector>

#include "stage/kind_a_frame_cases.h"
#include "guest/game/game.h"
#include "guest/st082/st082.h"
#include "fkind_rig.h"

namespace {

// Two guest routines are run against tables of pad words and actor states, and the choice each
// makes is read from the recorded call, since the setters are stubs that do nothing but spoil R4.
// Each row starts from a fresh fixture and actor, so no row sees another's stores. The
// dash-and-attack test passes this stage's module and shift to shared cases. The row order matters
// to a reader: the rows combine pad bits to show which rule wins.
const uint32_t SETTERS[] = {game::F_0606C25C, game::F_0606ADC4,  game::F_0606AE20,  game::F_0606AE7C,
                            game::F_0606AB4E, game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,
                            game::F_0606AA84, game::F_0606AB1C,  game::F_0606AA00,  game::F_0606AF0C,
                            game::F_0606AF70, game::F_0606AFA2,  game::F_0606AFD4,  game::F_0606B058,
                            game::F_0606AED8, game::F_0606B0BC,  game::F_0606B0DE,  game::F_0606B100,
                            game::F_0606E0E0, st082::F_0609D496, st082::F_0609D4C8, st082::F_0609D502};

// The setters leave R4 changed, as a routine may: the callers hand on the actor afresh.
void stub_setters(guest_fixture &f) {
    // The whole list is stubbed, not just the setter a row expects, so a wrong choice is recorded
    // too and fails the order comparison.
    for (uint32_t s : SETTERS) f.stub(s, [](sh2_ctx &c) { c.r[4] = 0x0BAD0000u; });
}

TEST(St082FighterChecks, Movement) {
    struct row {
        const char *name;
        // In the held word 0x0002 is guard, 0x0010 up and 0x0020 down; 0x0080 walks at facing 0
        // and turns at facing 1, while 0x0040 does the reverse.
        uint32_t held, action, facing, crouch;
        uint32_t setter;  // 0: none
        uint32_t facing_after;
    };
    // Several rows hold more than one bit to fix the priority: 0xA812 contains guard and up, yet
    // the depth change wins; 0x00A0 in action 18 at facing 1 contains down, yet the low turn wins.
    const row rows[] = {
        {"a depth change first", 0xA812, 16, 0, 0, game::F_0606C25C, 0},
        {"guard and up", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard and down", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard alone beats the jump", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0090, 16, 0, 0, game::F_0606AB4E, 0},
        {"no jump in a jump", 0x0010, 25, 0, 0, 0, 0},
        {"both directions, facing 0: a turn", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"turn from facing 1", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn while turning", 0x0040, 17, 0, 0, 0, 0},
        {"a low turn", 0x0040, 18, 0, 1, game::F_0606AAF4, 1},
        {"a low turn from facing 1", 0x00A0, 18, 1, 1, game::F_0606AAF4, 0},
        {"facing 2 turns nowhere", 0x00C0, 22, 2, 0, 0, 2},
        {"down", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"up from low", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"action 21 skips up and the walk", 0x0080, 21, 0, 1, 0, 0},
        {"walk", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk from action 1, facing 1", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"no walk from action 22", 0x0080, 22, 0, 0, 0, 0},
        {"stop walking", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"nothing", 0x0000, 16, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        ka_actor(f);
        stub_setters(f);
        f.put16(KA + act::HELD, w.held);
        f.put8(KA + act::ACTION, w.action);
        f.put8(KA + act::FACING, w.facing);
        f.put8(KA + act::CROUCH, w.crouch);
        f.run(0x0609E05A);
        if (w.setter == 0) {
            EXPECT_TRUE(f.calls.empty());
        } else {
            // A fatal check, because the next lines index the first call, which would not exist if
            // nothing was called; it also ends the test, skipping later rows.
            ASSERT_EQ(ka_order(f), std::vector<uint32_t>{w.setter});
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(KA));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(SH2_SENTINEL_PR));  // a tail call
        }
        // Turn rows expect 0 to become 1 or the reverse although the setter is a stub, so the
        // routine itself must store the new facing; other rows prove it is left alone.
        EXPECT_EQ(f.get8(KA + act::FACING), w.facing_after);
    }
}

// The dash-and-attack check is a held body (ST071.BIN's kind A, ST082.BIN's fighter kind 0x2FE8 higher):
// its cases run at both shifts.
TEST(St082FighterChecks, DashAndAttack) {
    stage_kind_a_frame_cases::dash_and_attack(stage_kind_a_frame{&st082_module, 0x2FE8u});
}

TEST(St082FighterChecks, GuardAttack) {
    struct row {
        const char *name;
        uint32_t held, pressed, setter, result;
    };
    // Pressed 0x0005 holds both buttons: with guard held the guard setter wins, otherwise bit 1 is
    // taken before bit 4, even with down held.
    const row rows[] = {
        {"guard wins over both buttons", 0x0002, 0x0005, game::F_0606AED8, 1},
        {"button 1 before 4", 0x0020, 0x0005, game::F_0606B100, 1},
        {"button 4 with down", 0x0020, 0x0004, game::F_0606B0DE, 1},
        {"button 4", 0x0080, 0x0004, game::F_0606B0BC, 1},
        {"nothing", 0x00F0, 0x1000, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st082_module);
        ka_actor(f);
        stub_setters(f);
        f.put16(KA + act::HELD, w.held);
        f.put16(KA + act::PRESSED, w.pressed);
        f.run(0x0609E380);
        EXPECT_EQ(ka_order(f), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        // Unlike the movement check, this one answers in R0: 1 when a setter was called, 0 when
        // none was.
        EXPECT_EQ(f.c.r[0], w.result);
    }
}

}  // namespace
