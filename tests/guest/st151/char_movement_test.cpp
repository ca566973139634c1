// Characters 1 and 2's movement checks: the setter each rule starts (by a tail call with R14 popped and
// R4 = the actor), the facing the turns write, and the return with R0 = the action when nothing starts;
// character 2's command recognisers.
#include <gtest/gtest.h>

#include "st151_rig.h"

namespace {

// Runs both characters' movement checks on a fighter record in guest memory and looks at the
// registers, the calls and the facing byte they leave. The setters are stubbed, so a case shows
// which one would start and with what registers, not what it does. One table drives both
// characters through the whole check; the other tests cover a single walk, an entry near the end
// of character 1's check and character 2's recognisers. Each case builds a new fixture, so no
// state passes from one to the next.
constexpr uint32_t A = 0x060C1000u, RET = 0x06031234u, OLD14 = 0x1414u;

// The two setter columns differ in one row, the walk from action 1: held 0x0080 starts F_0606AB1C
// for character 1, while the 0 for character 2 means that it must return without a call.
struct move_case {
    const char *name;
    uint8_t action, facing, stance;
    uint16_t held;
    uint32_t char1, char2;  // the setter started (0: none), by character
    uint8_t facing_after;
};

// Several held words set two bits so that two rules compete and the row fixes the winner: 0x0802
// is 0x0800 for the depth change plus 0x0002 for the guard, and 0x0012 is the guard plus 0x0010
// for up.
const move_case MOVES[] = {
    {"depth change wins over the guard", 16, 0, 0, 0x0802, game::F_0606C25C, game::F_0606C25C, 0},
    {"guard with up: action 42, no jump", 16, 0, 0, 0x0012, game::F_0606AE20, game::F_0606AE20, 0},
    {"guard with down: action 44", 16, 0, 0, 0x0022, game::F_0606AE7C, game::F_0606AE7C, 0},
    {"guard alone: action 40", 16, 0, 0, 0x0002, game::F_0606ADC4, game::F_0606ADC4, 0},
    {"jump", 16, 0, 0, 0x0010, game::F_0606AB4E, game::F_0606AB4E, 0},
    {"no second jump in action 25: the turn", 25, 0, 0, 0x0050, game::F_0606AAAC, game::F_0606AAAC, 1},
    {"turn from facing 1", 16, 1, 0, 0x0080, game::F_0606AAAC, game::F_0606AAAC, 0},
    {"action 17 skips the stance-0 turn", 17, 0, 0, 0x0040, 0, 0, 0},
    {"stance-1 turn from action 17", 17, 0, 1, 0x0040, game::F_0606AAF4, game::F_0606AAF4, 1},
    {"action 19 skips the stance-1 turn: up out of it", 19, 0, 1, 0x0040, game::F_0606AA84, game::F_0606AA84,
     0},
    {"down from standing: stance 1", 16, 0, 0, 0x00A0, game::F_0606AA5C, game::F_0606AA5C, 0},
    {"down and back: the turn first", 16, 0, 0, 0x00C0, game::F_0606AAAC, game::F_0606AAAC, 1},
    {"stance 1 without down: up", 16, 0, 1, 0x0000, game::F_0606AA84, game::F_0606AA84, 0},
    {"walk forward at facing 0", 16, 0, 0, 0x0080, game::F_0606AB1C, game::F_0606AB1C, 0},
    {"walk from action 1: character 1 only", 1, 0, 0, 0x0080, game::F_0606AB1C, 0, 0},
    {"walking on", 22, 0, 0, 0x0080, 0, 0, 0},
    {"walk released: standing", 22, 0, 0, 0x0000, game::F_0606AA00, game::F_0606AA00, 0},
    {"stance 2 in the walk: standing", 22, 0, 2, 0x0000, game::F_0606AA00, game::F_0606AA00, 0},
    {"facing 2 takes no turn", 16, 2, 0, 0x00C0, 0, 0, 2},
};

TEST(St151CharMovement, RulesByCharacter) {
    for (int ch = 1; ch <= 2; ++ch)
        for (const move_case &k : MOVES) {
            SCOPED_TRACE(testing::Message() << "character " << ch << ": " << k.name);
            guest_fixture f(&st151_module);
            f.fill(A, A + 440, 0);
            f.put8(A + act::ACTION, k.action);
            f.put8(A + act::FACING, k.facing);
            f.put8(A + act::CROUCH, k.stance);
            f.put16(A + act::HELD, k.held);
            const uint32_t want = ch == 1 ? k.char1 : k.char2;
            if (want) f.stub(want);
            f.c.r[4] = A;
            f.c.r[14] = OLD14;
            // PR and R14 get recognisable values before the run, because both must come back
            // unchanged whether or not a setter starts.
            f.c.pr = RET;
            const uint32_t sp = f.c.r[15];
            f.run_raw(ch == 1 ? 0x06099D1E : 0x0609AECC);
            EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OLD14));
            EXPECT_EQ(f.c.r[15], sp);
            if (want) {
                ASSERT_EQ(f.calls.size(), 1u);
                EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(want));
                EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
                // PR still holding the caller's return point is what proves the tail call; an
                // ordinary call would have left an address inside the check here.
                EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(RET));
            } else {
                EXPECT_TRUE(f.calls.empty());
                EXPECT_EQ(gt_hex(f.c.next), gt_hex(RET));
                EXPECT_EQ(f.c.r[0], k.action);
            }
            // The setter is only a stub, so a changed facing was written by the check itself
            // before it jumped: held 0x0080 at facing 1 must leave 0.
            EXPECT_EQ(f.get8(A + act::FACING), k.facing_after);
        }
}

// Character 2's walk toward -X goes through the shared tail with R2 = the walk's setter.
TEST(St151CharMovement, Character2WalkTowardMinusX) {
    guest_fixture f(&st151_module);
    f.fill(A, A + 440, 0);
    f.put8(A + act::ACTION, 16);
    f.put8(A + act::FACING, 1);
    // The mirror of the table's walk at facing 0: there 0x0080 is forward, here facing 1 makes
    // 0x0040 forward, so no turn comes first.
    f.put16(A + act::HELD, 0x0040);
    f.stub(game::F_0606AB1C);
    f.c.r[4] = A;
    f.c.r[14] = OLD14;
    f.c.pr = RET;
    f.run_raw(0x0609AECC);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].r[2]), gt_hex(game::F_0606AB1C));
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(RET));
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OLD14));
}

// Character 1's check from its end: R14 = the action, R5 = the held word, the caller's R14 pushed.
TEST(St151CharMovement, Character1End) {
    struct row {
        const char *name;
        uint32_t action, held;
        bool stands;
    } rows[] = {{"walk released", 22, 0x0100, true},
                {"walk held", 22, 0x0080, false},
                {"other action", 21, 0, false}};
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st151_module);
        f.fill(A, A + 440, 0);
        f.stub(game::F_0606AA00);
        // Taken before the push: the entry lies past the routine's own push of R14, so its closing
        // pop must bring the stack back to this value.
        const uint32_t sp = f.c.r[15];
        f.push_arg(OLD14);
        f.c.pr = RET;
        // The record stays zeroed, its action byte included, so the outcome can come only from
        // these registers: action 22 with 0x0100 held stands, with 0x0080 it walks on.
        f.c.r[4] = A, f.c.r[5] = w.held, f.c.r[14] = w.action;
        f.run_raw(0x06099EC8);
        EXPECT_EQ(f.c.r[15], sp);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(OLD14));
        EXPECT_EQ(calls_to(f, game::F_0606AA00).size(), w.stands ? 1u : 0u);
        if (!w.stands) {
            EXPECT_EQ(f.c.r[0], w.action);
        }
    }
}

// Character 2's command recognisers: the standard slots, then slots 8 and 9 with their tables.
TEST(St151CharMovement, Character2Recognisers) {
    guest_fixture f(&st151_module);
    f.fill(A, A + 440, 0);
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.c.r[4] = A;
    f.run(0x0609AEAA);
    // The order matters as well as the count: the standard slots first, then slot 8, then slot 9,
    // with R4 still the actor at the last call.
    ASSERT_EQ(f.calls.size(), 3u);
    EXPECT_EQ(gt_hex(f.calls[0].pr), "0609AEB4");
    EXPECT_EQ(gt_hex(f.calls[1].pr), "0609AEBE");
    EXPECT_EQ(gt_hex(f.calls[1].r[5]), "06092E1E");
    EXPECT_EQ(f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(f.calls[2].r[5]), "06092E42");
    EXPECT_EQ(f.calls[2].r[6], 9u);
    EXPECT_EQ(gt_hex(f.calls[2].r[4]), gt_hex(A));
}

}  // namespace
