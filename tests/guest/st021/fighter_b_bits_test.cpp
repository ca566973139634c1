// Fighter kind B's ground control and ground attack check: the stage kinds' routines with this kind's
// setters.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "kind_rig.h"
#include "guest/st021/module.h"
#include "stage/game_checks_cases.h"

namespace {

// Seeds the actor's action, slot bytes and pad words in guest memory, runs the ground attack
// routine at 0x060A0562 with its setters stubbed, and reads back R0, the calls made and the bytes
// changed. The movement tests hand the routine at 0x060A03F6 to shared helpers instead. Memory and
// stubs must be in place before the run.
constexpr uint32_t A = KIND_ACTOR;

TEST(St021FighterBBits, GroundAttacks) {
    struct {
        const char *name;
        uint8_t action, s2, s3, s4;
        uint16_t held, pressed;
        uint32_t setter;  // 0: none, R0 = 0
        // 0xEE marks a row that sets no facing: the test does not write A + 187 itself, so the
        // byte must still hold what the rig started with.
        uint8_t facing_after;
        // Offset of the slot byte the routine uses up; 0 matches none of the three, so all must
        // keep their seeded values.
        uint32_t cleared;
    } rows[] = {
        {"slot 2: the dash facing 0", 16, 1, 1, 1, 0, 0, 0x060A009A, 0, 298},
        {"slot 3: the dash facing 1", 16, 0, 1, 1, 0, 0, 0x060A009A, 1, 302},
        {"slot 4: action 24", 16, 0, 0, 1, 0, 0, 0x060A00D0, 0xEE, 306},
        {"in action 23 slot 4 only", 23, 1, 1, 1, 0, 0, 0x060A00D0, 0xEE, 306},
        {"in action 24 not slot 4", 24, 0, 0, 1, 0, 1, game::F_0606AF70, 0xEE, 0},
        {"down, 0x04: action 168", 16, 0, 0, 0, 0x20, 4, 0x060A0170, 0xEE, 0},
        {"down and a direction, 0x01: action 171", 16, 0, 0, 0, 0x60, 1, 0x060A01E0, 0xEE, 0},
        {"down and a direction, 0x04: action 169", 16, 0, 0, 0, 0xA0, 4, 0x060A0218, 0xEE, 0},
        {"up alone: nothing", 16, 0, 0, 0, 0x10, 1, 0, 0xEE, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        kind_rig g;
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 298, r.s2), g.f.put8(A + 302, r.s3), g.f.put8(A + 306, r.s4);
        g.f.put16(A + 418, r.held), g.f.put16(A + 420, r.pressed);
        g.stubs({0x060A009A, 0x060A00D0, 0x060A0170, 0x060A01E0, 0x060A0218, game::F_0606AF70});
        g.run(0x060A0562);
        EXPECT_EQ(g.f.c.r[0], r.setter ? 1u : 0u);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(g.f.get8(A + 187), r.facing_after);
        // With all three slots at 1, the first row expects 298 to drop to 0 while 302 and 306 stay
        // 1, which pins the priority of the slots.
        for (uint32_t s : {298u, 302u, 306u}) {
            const uint8_t before = s == 298 ? r.s2 : s == 302 ? r.s3 : r.s4;
            EXPECT_EQ(g.f.get8(A + s), s == r.cleared ? 0u : before) << s;
        }
    }
}

TEST(St021FighterBBits, Action161PlacesItsBox) {
    constexpr uint32_t BOX = 0x0609793C;
    kind_rig g;
    g.f.put8(A + 86, 16);
    g.f.put16(A + 418, 0x80);
    g.f.put16(A + 420, 4);
    g.stubs({game::F_0606AF3E, game::F_0606E0E0});
    g.run(0x060A0562);
    EXPECT_EQ(g.f.c.r[0], 1u);
    // Asserted because the next check indexes calls[1]; F_0606AF3E must come before the routine
    // that takes the box in R5.
    ASSERT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606AF3E, game::F_0606E0E0}));
    EXPECT_EQ(gt_hex(g.f.calls[1].r[5]), gt_hex(BOX));
    EXPECT_EQ(g.f.get8(BOX + 4), 184u);
    EXPECT_EQ(g.f.get8(BOX + 5), 26u);
    // Nine halfwords follow the two bytes, from BOX + 6 to BOX + 22; 0xFFE2 is -30 as a signed
    // word.
    const uint16_t words[9] = {8, 0xFFE2, 0, 32, 4, 8, 0, 0, 0};
    for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(g.f.get16(BOX + 6 + 2 * i), words[i]) << i;
}

TEST(St021FighterBBits, GroundControlIsGameBins) {
    const move_row rows[] = {
        {"up jumps", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"a depth bit", 16, 0, 0, 0x0800, game::F_0606C25C, 0},
    };
    for (auto &r : rows) run_movement(0x060A03F6, r);
}

// The ground control over every case of GAME.BIN's movement check, held through the module's map.
TEST(St021FighterBBits, GroundControlOverEveryCase) {
    stage_game_checks_cases::movement_check(&st021_module, st021::F_060A03F6);
}

}  // namespace
