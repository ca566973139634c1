// VS.BIN's eight character types of blocks 060AB856..060B76B2: the ground-move checks (bit 0 of +273) of
// the six types with their own copy, and the guard checks (bit 3) of all eight. The starters are stubbed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Address of the character record the tests build in guest scratch RAM. It is handed to each check
// in r4, and the act:: offsets are added to it.
constexpr uint32_t A = GT_SCRATCH;

// Stands in for each starter and overwrites r4, so a check that went on using r4 as the record
// after its starter returned would work on a wrong address. It writes no RAM, so a facing change
// seen after a run comes from the check itself.
void spend(sh2_ctx &c) {
    c.r[4] = 0x0600DEADu;
}

// ---- Ground-move check.

struct ground_type {
    const char *name;
    // Guest address of the type's own copy of the check, which is run directly rather than through
    // a dispatcher.
    uint32_t entry;
    // reduced selects the reduced columns of the case table. walk_from_1 set to false cancels an
    // expected walk when the action is 1.
    bool reduced, walk_from_1;
};
const ground_type GROUND[] = {
    {"AB36C", vs::F_060AC690, false, true},  {"AD404", vs::F_060AD9B2, true, true},
    {"AE278", vs::F_060AEE4A, false, true},  {"B45FC", vs::F_060B4E4A, false, true},
    {"B5C40", vs::F_060B5FF8, false, false}, {"B6E08", vs::F_060B7172, false, false},
};

// Must hold each starter that GROUND_CASES names, because a starter left out would not be replaced
// by the stub. When adding a case with a new starter, add it here too.
constexpr uint32_t STARTERS[] = {vs::F_0606D354, vs::F_0606BF18, vs::F_0606BF74, vs::F_0606BEBC,
                                 vs::F_0606BC46, vs::F_0606BBA4, vs::F_0606BBEC, vs::F_0606BB54,
                                 vs::F_0606BB7C, vs::F_0606BC14, vs::F_0606BAF8};

// Which starter the check jumps to (0: none) and the facing it leaves, by form.
struct ground_case {
    const char *name;
    // Bit mask that may combine inputs: 0x32 is 0x02, 0x10 and 0x20 held together.
    uint16_t held;
    // crouch is set apart from action, so a case can pair a standing action such as 16 with the
    // crouch flag and show which of the two decides.
    uint8_t action, facing, crouch;
    uint32_t full;  // the full form's starter
    // Compared even when no starter is expected, so a case such as "no turn in action 17" also
    // proves that facing stays at 1.
    uint8_t full_facing;
    uint32_t reduced;  // the reduced form's starter
    uint8_t reduced_facing;
};
// Cases with several bits held fix the order of the tests inside the check. 0x0802 gives the depth
// starter, so depth beats attack; 0x90 from action 22 gives the jump, so jump beats walking. The
// reduced form ignores attack and crouch: 0x32 falls through to the jump, and 0x20 alone starts
// nothing.
const ground_case GROUND_CASES[] = {
    {"nothing held", 0, 16, 0, 0, 0, 0, 0, 0},
    {"depth 0x8000", 0x8000, 16, 0, 0, vs::F_0606D354, 0, vs::F_0606D354, 0},
    {"depth 0x2000 in a jump", 0x2000 | 0x10, 25, 0, 0, vs::F_0606D354, 0, vs::F_0606D354, 0},
    {"depth 0x0800 with attack", 0x0802, 40, 1, 1, vs::F_0606D354, 1, vs::F_0606D354, 1},
    {"attack 0x02", 0x02, 16, 0, 0, vs::F_0606BEBC, 0, 0, 0},
    {"attack crouching", 0x02, 18, 0, 1, vs::F_0606BEBC, 0, 0, 0},
    {"attack with 0x10 and 0x20", 0x32, 16, 0, 0, vs::F_0606BF18, 0, vs::F_0606BC46, 0},
    {"attack with 0x20", 0x22, 16, 0, 0, vs::F_0606BF74, 0, 0, 0},
    {"jump", 0x10, 16, 0, 0, vs::F_0606BC46, 0, vs::F_0606BC46, 0},
    {"jump from walking", 0x90, 22, 0, 0, vs::F_0606BC46, 0, vs::F_0606BC46, 0},
    {"jump held in a jump", 0x10, 25, 0, 0, 0, 0, 0, 0},
    {"turn to 0", 0x80, 16, 1, 0, vs::F_0606BBA4, 0, vs::F_0606BBA4, 0},
    {"turn to 1", 0x40, 16, 0, 0, vs::F_0606BBA4, 1, vs::F_0606BBA4, 1},
    {"both directions, facing 1", 0xC0, 22, 1, 0, vs::F_0606BBA4, 0, vs::F_0606BBA4, 0},
    {"both directions, facing 0", 0xC0, 22, 0, 0, vs::F_0606BBA4, 1, vs::F_0606BBA4, 1},
    {"no turn in action 17", 0x80, 17, 1, 0, 0, 1, 0, 1},
    {"facing 2 never turns or walks", 0xC0, 16, 2, 0, 0, 2, 0, 2},
    {"crouch-turn to 0", 0x80, 18, 1, 1, vs::F_0606BBEC, 0, 0, 1},
    {"crouch-turn to 1", 0x60, 18, 0, 1, vs::F_0606BBEC, 1, 0, 0},
    {"no crouch-turn from 19", 0x80, 19, 1, 1, vs::F_0606BB7C, 1, 0, 1},
    {"crouch", 0x20, 16, 0, 0, vs::F_0606BB54, 0, 0, 0},
    {"crouch again from 21", 0x20, 21, 0, 0, vs::F_0606BB54, 0, 0, 0},
    {"no crouch restart in 20", 0x20, 20, 0, 1, 0, 0, 0, 0},
    {"stand up", 0, 18, 0, 1, vs::F_0606BB7C, 0, 0, 0},
    {"stand up from 20", 0, 20, 0, 1, vs::F_0606BB7C, 0, 0, 0},
    {"walk facing 0", 0x80, 16, 0, 0, vs::F_0606BC14, 0, vs::F_0606BC14, 0},
    {"walk facing 1", 0x40, 16, 1, 0, vs::F_0606BC14, 1, vs::F_0606BC14, 1},
    {"walk from action 1", 0x80, 1, 0, 0, vs::F_0606BC14, 0, vs::F_0606BC14, 0},
    {"no walk from action 21", 0x80, 21, 0, 0, 0, 0, 0, 0},
    {"no walk crouching: stands up", 0x80, 16, 0, 1, vs::F_0606BB7C, 0, 0, 0},
    {"walk held with 0x20 crouches", 0xA0, 16, 0, 0, vs::F_0606BB54, 0, 0, 0},
    {"action 19 crouching stands up", 0x80, 19, 0, 1, vs::F_0606BB7C, 0, 0, 0},
    {"stop walking", 0, 22, 0, 0, vs::F_0606BAF8, 0, vs::F_0606BAF8, 0},
    {"keep walking", 0x80, 22, 0, 0, 0, 0, 0, 0},
    {"both directions keep walking", 0xC0, 22, 2, 0, 0, 2, 0, 2},
    {"stop from action 17", 0, 17, 0, 0, 0, 0, 0, 0},
};

TEST(VsKindsAB856Checks, GroundMove) {
    for (const ground_type &t : GROUND)
        for (const ground_case &k : GROUND_CASES) {
            SCOPED_TRACE(std::string(t.name) + ": " + k.name);
            // A new fixture for each pair keeps recorded calls and RAM changes from leaking into
            // the next case.
            guest_fixture f(&vs_module);
            for (uint32_t a : STARTERS) f.stub(a, spend);
            f.put16(A + act::HELD, k.held);
            f.put8(A + act::ACTION, k.action);
            f.put8(A + act::FACING, k.facing);
            f.put8(A + act::CROUCH, k.crouch);
            f.c.r[4] = A;
            f.run(t.entry);
            uint32_t want = t.reduced ? k.reduced : k.full;
            uint8_t facing = t.reduced ? k.reduced_facing : k.full_facing;
            // Types B5C40 and B6E08 do not walk from action 1.
            if (!t.walk_from_1 && k.action == 1 && want == vs::F_0606BC14) want = 0;
            if (want == 0) {
                EXPECT_TRUE(f.calls.empty());
                // With no starter to run, the check comes back with the action number in r0, for
                // example 22 for "keep walking".
                EXPECT_EQ(f.c.r[0], k.action);
            } else {
                // ASSERT stops here because the lines below index calls[0], which does not exist
                // if no call was recorded.
                ASSERT_EQ(f.calls.size(), 1u);
                EXPECT_EQ(f.calls[0].addr, want);
                EXPECT_EQ(f.calls[0].r[4], A);
                EXPECT_EQ(f.calls[0].pr, SH2_SENTINEL_PR);  // a jump: the starter returns to the caller
                // The check must have restored r14 before jumping, since control does not come
                // back to it afterwards.
                EXPECT_EQ(f.calls[0].r[14], GT_CANARY + 14);
            }
            EXPECT_EQ(f.get8(A + act::FACING), facing);
            // The range covers one byte: facing is the only field the check may change.
            f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
        }
}

// ---- Guard check.

struct guard_type {
    const char *name;
    uint32_t entry;
    // Picks the full or the short column of the case table. The two differ only when 0x02 is held,
    // which the short form ignores.
    bool full;
    // Starters by newly pressed bit, 0x01 or 0x04; the held20_ pair applies while 0x20 is held as
    // well.
    uint32_t held20_new1, held20_new4, new1, new4;
};
const guard_type GUARD[] = {
    {"AB36C", vs::F_060AC9B4, true, vs::F_060AB412, vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4},
    {"AD404", vs::F_060ADB9A, false, vs::F_0606C1F8, vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1D6},
    {"AE278", vs::F_060AF170, true, vs::F_0606C1F8, vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4},
    {"AF978", vs::F_060B1C08, true, vs::F_0606C21A, vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4},
    {"B299C", vs::F_060B3A4E, true, vs::F_0606C1F8, vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4},
    {"B45FC", vs::F_060B51A2, true, vs::F_0606C1F8, vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4},
    {"B5C40", vs::F_060B6310, false, vs::F_0606C21A, vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4},
    {"B6E08", vs::F_060B748C, false, vs::F_0606C21A, vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C1B4},
};

// The values index the to[] array in the Guard test, so both must keep the same order.
enum guard_pick { NONE, GUARD_STARTER, H20_N1, H20_N4, N1, N4 };

TEST(VsKindsAB856Checks, Guard) {
    struct Case {
        const char *name;
        // pressed is tested apart from held: 0x21 pressed with nothing held picks N1, not H20_N1,
        // because 0x20 counts only when held. If 0x01 and 0x04 are both new, 0x01 wins.
        uint16_t held, pressed;
        guard_pick full, shrt;  // the full and the short form's pick
    } cases[] = {
        {"nothing", 0, 0, NONE, NONE},
        {"guard held", 0x02, 0, GUARD_STARTER, NONE},
        {"guard held with new 0x01", 0x02, 0x01, GUARD_STARTER, N1},
        {"guard held with 0x20 and new 0x04", 0x22, 0x04, GUARD_STARTER, H20_N4},
        {"held 0x20 alone", 0x20, 0, NONE, NONE},
        {"held 0x20, new 0x01", 0x20, 0x01, H20_N1, H20_N1},
        {"held 0x20, new 0x04", 0x20, 0x04, H20_N4, H20_N4},
        {"held 0x20, both new", 0x20, 0x05, H20_N1, H20_N1},
        {"new 0x01", 0, 0x01, N1, N1},
        {"new 0x04", 0, 0x04, N4, N4},
        {"both new", 0x10, 0x05, N1, N1},
        {"new 0x02 only", 0, 0x02, NONE, NONE},
        {"new 0x20 is not held 0x20", 0, 0x21, N1, N1},
    };
    for (const guard_type &t : GUARD)
        for (const Case &k : cases) {
            SCOPED_TRACE(std::string(t.name) + ": " + k.name);
            guest_fixture f(&vs_module);
            for (uint32_t a : {vs::F_0606BFD0, vs::F_0606C1B4, vs::F_0606C1D6, vs::F_0606C1F8, vs::F_0606C21A,
                               vs::F_060AB412})
                f.stub(a, spend);
            f.put16(A + act::HELD, k.held);
            f.put16(A + act::PRESSED, k.pressed);
            f.c.r[4] = A;
            f.run(t.entry);
            const guard_pick p = t.full ? k.full : k.shrt;
            // Turns the pick into this type's address. For AB36C, H20_N1 is index 2 and gives
            // F_060AB412. Entry 0 only fills the place of NONE, which is handled before the
            // lookup.
            const uint32_t to[] = {0, vs::F_0606BFD0, t.held20_new1, t.held20_new4, t.new1, t.new4};
            if (p == NONE) {
                EXPECT_TRUE(f.calls.empty());
                EXPECT_EQ(f.c.r[0], 0u);
            } else {
                ASSERT_EQ(f.calls.size(), 1u);
                EXPECT_EQ(f.calls[0].addr, to[p]);
                EXPECT_EQ(f.calls[0].r[4], A);
                // Unlike the ground check's jump, this is a real call: the return address lies
                // inside the check, which then has to put 1 in r0 itself.
                EXPECT_NE(f.calls[0].pr, SH2_SENTINEL_PR);
                EXPECT_EQ(f.c.r[0], 1u);
            }
            // The empty list means no RAM change is accepted, not even to facing.
            f.expect_ram_only({});
        }
}

}  // namespace
