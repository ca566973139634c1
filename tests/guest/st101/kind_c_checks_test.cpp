// Fighter kind C's movement check and ground-attack check: the action each pad state starts and what
// the check leaves completed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st101/st101.h"
#include "kind_c_rig.h"

namespace {

// Sets an actor's action, facing and pad words in guest memory, runs one of fighter kind C's two
// checks and compares the routine it calls. The movement rows go through run_movement; the
// ground-attack rows drive a kind_rig directly and also compare R0, the facing and the slot bytes.
// Many rows make several conditions true at once, because the order in which the check tests them
// decides the action. The last test follows one attack further, into the box it fills in before
// its second call.
constexpr uint32_t A = KIND_ACTOR;

TEST(St101KindCChecks, MovementCheck) {
    // Columns after the name: action, facing, stance, held pad word, expected routine (0 for none)
    // and facing afterwards. Direction 0x40 belongs to facing 1 and 0x80 to facing 0, so the
    // opposite direction turns and the matching one walks: facing 0 with 0x40 calls F_0606AAAC and
    // ends at 1, while facing 0 with 0x80 in action 16 calls F_0606AB1C and stays 0. The first
    // row, 0x0812, holds a depth bit, up and button 0x02 together, and the depth bit wins.
    const move_row rows[] = {
        {"a depth bit wins over button and jump", 16, 0, 0, 0x0812, game::F_0606C25C, 0},
        {"the other depth bits", 25, 0, 1, 0x2000, game::F_0606C25C, 0},
        {"and the third", 16, 1, 0, 0x8040, game::F_0606C25C, 1},
        {"button 0x02 with up", 16, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"button 0x02 with down", 16, 0, 1, 0x0022, game::F_0606AE7C, 0},
        {"button 0x02 alone", 25, 0, 0, 0x0002, game::F_0606ADC4, 0},
        {"up jumps", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no second jump; the turn still runs", 25, 1, 0, 0x0090, game::F_0606AAAC, 0},
        {"facing 0 turns", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
        {"facing 1 turns", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"no turn while turning: down crouches", 17, 0, 0, 0x0060, game::F_0606AA5C, 0},
        {"no turn while turning", 17, 0, 0, 0x0040, 0, 0},
        {"stance 1 turns low", 20, 0, 1, 0x0060, game::F_0606AAF4, 1},
        {"stance 1 turns low back", 16, 1, 1, 0x00A0, game::F_0606AAF4, 0},
        {"in action 19 no low turn: the rise", 19, 0, 1, 0x0040, game::F_0606AA84, 0},
        {"in action 19 down held", 19, 0, 1, 0x0060, 0, 0},
        {"action 20 rises", 20, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"action 20 with down: nothing", 20, 0, 1, 0x0020, 0, 0},
        {"action 20 upright: no crouch", 20, 0, 0, 0x00A0, 0, 0},
        {"down crouches", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
        {"stance 1 rises", 16, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"a running rise is left", 21, 0, 1, 0x0000, 0, 0},
        {"a running rise does not walk", 21, 0, 0, 0x0080, 0, 0},
        {"action 16 facing 0 walks", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"action 1 facing 1 walks", 1, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"other actions do not walk", 18, 0, 0, 0x0080, 0, 0},
        {"two directions: the turn", 16, 1, 0, 0x00C0, game::F_0606AAAC, 0},
        {"facing 2 neither turns nor walks", 16, 2, 0, 0x0080, 0, 2},
        {"the walk stops", 22, 0, 0, 0x0001, game::F_0606AA00, 0},
        {"the walk goes on", 22, 0, 0, 0x0080, 0, 0},
    };
    for (auto &r : rows) run_movement(st101::F_0609C6EE, r);
}

constexpr uint32_t BE66 = st101::F_0609BE66, BE98 = st101::F_0609BE98, BEFA = st101::F_0609BEFA;

// s2 to s4 are the completed bytes of slots 2 to 4, where slot n lies at actor offset 290 + 4n, so
// 298, 302 and 306.
struct dash_row {
    const char *name;
    uint8_t action, facing, s2, s3, s4;
    uint16_t held, pressed;
    uint32_t setter;  // 0: none, R0 = 0
    uint8_t facing_after;
    uint32_t cleared;  // the slot byte cleared, 0: none
};

TEST(St101KindCChecks, GroundAttacks) {
    // Completed slots are tried before buttons, in the order 2, 3, 4. Action 23 passes over slots
    // 2 and 3, and action 24 over slot 4. Among the buttons 0x01 beats 0x04, so pressed 5 acts as
    // 1. Down (0x20) beats the directions even with up held, as in 0xB0, but up plus a direction
    // without down, such as 0x90, starts nothing.
    const dash_row rows[] = {
        {"action 23: slot 4", 23, 1, 1, 1, 1, 0, 0, BE98, 1, 306},
        {"action 23 leaves slots 2 and 3", 23, 1, 1, 1, 0, 0, 0, 0, 1, 0},
        {"action 23: then the buttons", 23, 1, 1, 1, 0, 0, 1, game::F_0606AF70, 1, 0},
        {"slot 2 faces 0", 16, 1, 1, 1, 1, 0, 1, BE66, 0, 298},
        {"slot 3 faces 1", 16, 0, 0, 1, 1, 0, 1, BE66, 1, 302},
        {"slot 4", 16, 0, 0, 0, 1, 0, 1, BE98, 0, 306},
        {"action 24 leaves slot 4", 24, 0, 0, 0, 1, 0, 4, game::F_0606AF0C, 0, 0},
        {"no direction, 0x01", 16, 0, 0, 0, 0, 0x0100, 1, game::F_0606AF70, 0, 0},
        {"no direction, both: 0x01 wins", 16, 0, 0, 0, 0, 0, 5, game::F_0606AF70, 0, 0},
        {"no direction, 0x04", 16, 0, 0, 0, 0, 0, 4, game::F_0606AF0C, 0, 0},
        {"toward 0, 0x01", 16, 0, 0, 0, 0, 0x80, 1, game::F_0606AFA2, 0, 0},
        {"toward 1, 0x01", 16, 0, 0, 0, 0, 0x40, 1, game::F_0606AFA2, 0, 0},
        {"down, 0x01", 16, 0, 0, 0, 0, 0x20, 1, game::F_0606B058, 0, 0},
        {"down, 0x04", 16, 0, 0, 0, 0, 0x20, 4, BEFA, 0, 0},
        {"down with a direction, 0x04", 16, 0, 0, 0, 0, 0x60, 4, BEFA, 0, 0},
        {"down with up and a direction, 0x01", 16, 0, 0, 0, 0, 0xB0, 1, game::F_0606B058, 0, 0},
        {"up alone: nothing", 16, 0, 0, 0, 0, 0x10, 1, 0, 0, 0},
        {"a direction with up: nothing", 16, 0, 0, 0, 0, 0x90, 4, 0, 0, 0},
        {"the other direction with up: nothing", 16, 0, 0, 0, 0, 0x50, 1, 0, 0, 0},
        {"both directions: nothing", 16, 0, 0, 0, 0, 0xC0, 1, 0, 0, 0},
        {"no button: nothing", 16, 0, 0, 0, 0, 0x20, 2, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 187, r.facing);
        g.f.put8(A + 298, r.s2);
        g.f.put8(A + 302, r.s3);
        g.f.put8(A + 306, r.s4);
        g.f.put16(A + 418, r.held);
        g.f.put16(A + 420, r.pressed);
        // Every routine the rows can name is stubbed, so a changed facing or a cleared slot is the
        // work of the check itself and not of the setter.
        g.stubs({BE66, BE98, BEFA, game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058});
        g.run(st101::F_0609C89C);
        EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        if (r.setter) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
            // A PR different from the entry's shows an ordinary call and not a tail jump: the
            // check has to get control back to return R0 = 1.
            EXPECT_NE(gt_hex(g.f.calls[0].pr), gt_hex(g.f.entry.pr));
        }
        EXPECT_EQ(g.f.get8(A + 187), r.facing_after);
        // Only the slot that was acted on is used up. When slot 2 wins with all three set, 302 and
        // 306 stay set. A cleared value of 0 matches no offset, so all three must then be
        // unchanged.
        for (uint32_t s : {298u, 302u, 306u}) {
            const uint8_t before = s == 298 ? r.s2 : s == 302 ? r.s3 : r.s4;
            EXPECT_EQ(g.f.get8(A + s), s == r.cleared ? 0u : before) << s;
        }
        g.f.expect_ram_only({{A + 187, A + 188}, {A + 298, A + 307}});
    }
}

TEST(St101KindCChecks, Action161PlacesItsBox) {
    constexpr uint32_t BOX = 0x0609793C;
    kind_rig g;
    // The 0x77 pattern shows which of the box's 24 bytes get written.
    g.f.fill(BOX, BOX + 24, 0x77);
    g.f.put8(A + 86, 16);
    // One direction held with 0x04 pressed, a pairing absent from the GroundAttacks rows. It leads
    // to F_0606AF3E and then to F_0606E0E0, which receives the box in R5.
    g.f.put16(A + 418, 0x40);
    g.f.put16(A + 420, 4);
    g.stubs({game::F_0606AF3E, game::F_0606E0E0});
    g.run(st101::F_0609C89C);
    EXPECT_EQ(g.f.c.r[0], 1u);
    ASSERT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
    EXPECT_EQ(gt_hex(g.f.calls[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), gt_hex(BOX));
    EXPECT_EQ(g.f.get8(BOX + 4), 184u);
    EXPECT_EQ(g.f.get8(BOX + 5), 28u);
    const uint16_t words[9] = {16, 0xFFE8, 0, 16, 24, 8, 48, 0xFFF0, 0};
    // Nine 16-bit words run from +6 to the end of the box at +24. Read as signed, 0xFFE8 is -24
    // and 0xFFF0 is -16.
    for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(g.f.get16(BOX + 6 + 2 * i), words[i]) << i;
    EXPECT_EQ(g.f.get32(BOX), 0x77777777u);  // the fields before +4 are another caller's
    // With both callees stubbed, the actor must come out unchanged: the only writes allowed are
    // the box's bytes from +4 on.
    g.f.expect_ram_only({{BOX + 4, BOX + 24}});
}

}  // namespace
