// Character kind E's command recognisers and its movement choice.
#include <gtest/gtest.h>

#include <vector>

#include "b_rig.h"

namespace {

// Checks how kind E's input code picks at most one action setter from the held keys, the current
// action, the facing and the crouch flag. The recogniser test pins the order and arguments of its
// four calls. The movement tests stub the setters, so the choice shows as the address called, and
// then look at the facing, which the choice itself writes. The last test enters the routine midway
// with its working registers already loaded.
constexpr uint32_t A = B_ACTOR;
// A setter missing from this list would not be stubbed, so one that the choice can newly reach
// belongs here too.
const uint32_t SETTERS[] = {game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C,
                            game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                            game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00};

TEST(St061KindE, CommandRecognisers) {
    b_rig g;
    g.f.stub(game::F_0606CE6E);
    g.f.stub(game::F_0606925C);
    g.run(0x060A0F18);
    // This has to be an ASSERT: the loops below index four recorded calls and would read past the
    // end if there were fewer.
    ASSERT_EQ(g.called(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C,
                                                 game::F_0606925C}));
    // Each pair is the R5 address and the R6 number of one 925C call. The first recorded call is
    // CE6E, so pair i belongs to call 1 + i.
    const uint32_t tables[3][2] = {{0x06092C50, 8}, {0x06092E96, 14}, {0x06092EAE, 15}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gt_hex(g.f.calls[i].r[4]), gt_hex(A));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(gt_hex(g.f.calls[1 + i].r[5]), gt_hex(tables[i][0]));
        EXPECT_EQ(g.f.calls[1 + i].r[6], tables[i][1]);
    }
}

// Rows that hold several keys fix the priority of the rules. 0x0012 is guard 0x0002 with up 0x0010
// and must choose the guard setter, not the jump. 0x0050 in action 25 cannot jump again, so the
// remaining 0x0040 turns the actor from facing 0 to 1.
TEST(St061KindE, MovementChoice) {
    struct {
        const char *name;
        uint16_t held;
        uint8_t action, facing, crouch;
        uint32_t setter;  // 0 = none
        uint8_t facing_after;
    } rows[] = {
        {"depth keys before the guard", 0x2002, 16, 0, 0, game::F_0606C25C, 0},
        {"guard with up: 42", 0x0012, 16, 0, 0, game::F_0606AE20, 0},
        {"guard with down: 44", 0x0022, 16, 0, 0, game::F_0606AE7C, 0},
        {"guard: 40", 0x0002, 16, 0, 0, game::F_0606ADC4, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"no second jump: on to the turn", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"standing turns to facing 1", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"standing turns to facing 0", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"standing walks", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"both directions turn before the walk", 0x00C0, 16, 0, 0, game::F_0606AAAC, 1},
        {"walking keeps walking", 0x0080, 22, 0, 0, 0, 0},
        {"walking stops without directions", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"crouched turns into 19", 0x0040, 20, 0, 1, game::F_0606AAF4, 1},
        {"crouched turns back into 19", 0x0080, 20, 1, 1, game::F_0606AAF4, 0},
        {"19 does not turn again", 0x0040, 19, 0, 1, game::F_0606AA84, 0},
        {"in the turn: no stance-0 turn", 0x0040, 17, 0, 0, 0, 0},
        {"in the turn: the stance-1 turn", 0x0040, 17, 0, 1, game::F_0606AAF4, 1},
        {"down crouches", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"20 does not crouch again", 0x0020, 20, 0, 0, 0, 0},
        {"release rises", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"21 does not rise again", 0x0000, 21, 0, 1, 0, 0},
        {"a facing of 2 turns nothing", 0x00C0, 16, 2, 0, 0, 2},
        {"walk needs the direction alone", 0x00A0, 1, 0, 0, game::F_0606AA5C, 0},
        {"walk facing 1 from action 1", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        for (uint32_t s : SETTERS) g.f.stub(s);
        g.f.put16(A + 418, r.held);
        g.f.put8(A + 86, r.action);
        g.f.put8(A + 187, r.facing);
        g.f.put8(A + 272, r.crouch);
        g.run(0x060A0F46);
        // The whole list is compared, so a second setter called in the same pass fails the row as
        // well.
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        if (r.setter) {
            EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(A));
        }
        // The setters are stubs, so a changed facing can only have been stored by the choice
        // itself.
        EXPECT_EQ(g.f.get8(A + 187), r.facing_after);
    }
}

// The entries inside the choice, with R14 pushed: the registers of the head, the facing store of the
// stance-1 turn, the walk test for facing 1 and the stop on R5.
TEST(St061KindE, MovementChoiceInside) {
    // The r fields are the registers at the entry: R5 carries the held keys and R14 the action.
    // action_in_record is given separately so that it can disagree with R14: with 16 in the record
    // and 22 in R14 the walking stop must still be chosen.
    struct {
        const char *name;
        uint32_t entry, r0, r2, r5, r6, r7, r14;
        uint8_t action_in_record;
        uint32_t setter;
    } rows[] = {
        {"rules from the stance-0 turn on R5", 0x060A0FF0, 0, 0, 0x0040, 0, 0, 16, 0xEE, game::F_0606AAAC},
        {"the action from R14", 0x060A0FF0, 0, 0, 0x0000, 0, 0, 22, 16, game::F_0606AA00},
        {"the facing store", 0x060A1056, 187, 0, 0, 0, 0, 0, 16, game::F_0606AAF4},
        {"walk facing 1", 0x060A10DE, 0, 0, 0x0040, 1, 0, 16, 16, game::F_0606AB1C},
        {"walk facing 1, the stop test next", 0x060A10DE, 0, 0, 0x0000, 1, 0, 22, 16, game::F_0606AA00},
        {"the stop on R5", 0x060A10EE, 0, 0, 0x0000, 0, 0, 0, 16, game::F_0606AA00},
        {"no stop with a direction in R5", 0x060A10EE, 0, 0, 0x0080, 0, 0, 0, 22, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        b_rig g;
        for (uint32_t s : SETTERS) g.f.stub(s);
        g.f.put8(A + 86, r.action_in_record);
        g.f.put8(A + 187, 1);
        g.f.put8(A + 272, 0);
        // The record holds all keys down while R5 holds the row's own. Reading the keys again from
        // memory would find a direction and miss the expected stops.
        g.f.put16(A + 418, 0xFFFF);
        // This stands for the caller's R14, which the head would have pushed; each exit has to pop
        // it and leave the stack at its top.
        g.f.push_arg(0x11111111);
        g.f.c.r[4] = A;
        g.f.c.r[0] = r.r0;
        g.f.c.r[2] = r.r2;
        g.f.c.r[5] = r.r5;
        g.f.c.r[6] = r.r6;
        g.f.c.r[7] = r.r7;
        g.f.c.r[14] = r.r14;
        g.f.run_raw(r.entry);
        EXPECT_EQ(g.called(), r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(gt_hex(g.f.c.r[14]), gt_hex(0x11111111));
        EXPECT_EQ(gt_hex(g.f.c.r[15]), gt_hex(GT_STACK_TOP));
        // This row enters at the store with R0 = 187, the offset of the facing, and R2 = 0, so the
        // facing set to 1 above must become 0.
        if (r.entry == 0x060A1056) {
            EXPECT_EQ(g.f.get8(A + 187), 0u);
        }
    }
}

}  // namespace
