// VS.BIN's fighter kind 9B480: the basic-move chooser, which case of the held pad wins, the facing it
// writes, and that every start is a jump with R4 = the fighter, R14 restored and the caller's PR.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the basic-move routine at MOVE and compares the list of starters reached, the facing left
// in the record and the saved registers. fighter() prepares the stubs and the four input fields
// for both tests. The first test enters at the top with the caller's R14 in the register; the
// second enters further down, so it puts that value on the stack instead and also checks that R15
// comes back. Starters are reached by a jump, so the stubs have to see the caller's R14 and PR
// already in place.
constexpr uint32_t A = GT_SCRATCH, MOVE = 0x0609E876;

// The starters stubbed (each sees R14 restored) and the fighter's held word, action, facing and stance.
void fighter(guest_fixture &f, uint16_t held, uint8_t action, uint8_t facing, uint8_t stance) {
    // R14 is checked inside the stub and not just after the run: a starter reached by a jump
    // returns past the chooser, so there is no later point at which the chooser could still pop
    // it.
    for (uint32_t a :
         {vs::F_0606D354, vs::F_0606BF18, vs::F_0606BF74, vs::F_0606BEBC, vs::F_0606BC46, vs::F_0606BBA4,
          vs::F_0606BBEC, vs::F_0606BB54, vs::F_0606BB7C, vs::F_0606BC14, vs::F_0606BAF8})
        f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[14], 0x5A5A0E0Eu); });
    f.put16(A + act::HELD, held);
    f.put8(A + act::ACTION, action);
    f.put8(A + act::FACING, facing);
    f.put8(A + act::CROUCH, stance);
}

// The order of the tests is depth line, guard, jump, standing turn, low turn, go low, rise, walk,
// stop, and the first match ends the search. Held 0x0090 with facing 0 fits both the jump and the
// walk, and the jump is taken. A case refused by the current action falls through to later ones:
// action 25 with 0x0050 skips the jump and still turns.
TEST(VsKind9B480ChooseA, BasicMove) {
    const struct {
        const char *name;
        // 0x0080 is forward for facing 0 and back for facing 1, and 0x0040 is the reverse. So
        // 0x0040 turns a standing fighter with facing 0 but walks one with facing 1.
        uint16_t held;
        // Stance 0 is standing and 1 is low. Stance 2 fits neither: with facing 0 and 0x0080 held
        // it does not walk, and it does not rise either.
        uint8_t action, facing, stance;
        uint32_t starter;  // 0: returns
        // This differs from facing just in the rows that turn, where the chooser itself flips the
        // field: facing 0 with 0x0040 held ends as 1.
        int facing_after;
    } rows[] = {
        {"0x8000: depth line", 0x8000, 16, 0, 0, vs::F_0606D354, 0},
        {"0x0802: depth line before the guard", 0x0802, 16, 0, 0, vs::F_0606D354, 0},
        {"0x2000, low: depth line", 0x2000, 19, 1, 1, vs::F_0606D354, 1},
        {"0x0002: guard 40", 0x0002, 16, 0, 0, vs::F_0606BEBC, 0},
        {"0x0012 while jumping: guard 42", 0x0012, 25, 0, 0, vs::F_0606BF18, 0},
        {"0x0092 while walking: guard 42", 0x0092, 22, 0, 0, vs::F_0606BF18, 0},
        {"0x0022: guard 44", 0x0022, 16, 0, 0, vs::F_0606BF74, 0},
        {"0x0032: guard 42 before 44", 0x0032, 16, 0, 0, vs::F_0606BF18, 0},
        {"0x00C2, facing 0: guard, no turn", 0x00C2, 16, 0, 0, vs::F_0606BEBC, 0},
        {"0x0010: jump", 0x0010, 16, 0, 0, vs::F_0606BC46, 0},
        {"0x0090, facing 0: jump before the walk", 0x0090, 16, 0, 0, vs::F_0606BC46, 0},
        {"action 25, 0x0010: no new jump", 0x0010, 25, 0, 0, 0, 0},
        {"action 25, 0x0050, facing 0: the turn still runs", 0x0050, 25, 0, 0, vs::F_0606BBA4, 1},
        {"facing 0, 0x0040: turn 17", 0x0040, 16, 0, 0, vs::F_0606BBA4, 1},
        {"facing 1, 0x0080: turn 17", 0x0080, 16, 1, 0, vs::F_0606BBA4, 0},
        {"walking, back held: turn, not stop", 0x0040, 22, 0, 0, vs::F_0606BBA4, 1},
        {"action 17, back held: nothing", 0x0040, 17, 0, 0, 0, 0},
        {"facing 2: no turn, no walk", 0x0080, 16, 2, 0, 0, 2},
        {"low, facing 0, 0x0060: low turn 19", 0x0060, 16, 0, 1, vs::F_0606BBEC, 1},
        {"low, facing 1, 0x00A0: low turn 19", 0x00A0, 20, 1, 1, vs::F_0606BBEC, 0},
        {"low, action 17, facing 0, 0x0060: low turn", 0x0060, 17, 0, 1, vs::F_0606BBEC, 1},
        {"low, forward only: rise 21", 0x0040, 16, 1, 1, vs::F_0606BB7C, 1},
        {"low, action 19, back only: no turn, rise", 0x0040, 19, 0, 1, vs::F_0606BB7C, 0},
        {"low, action 19, 0x0060: nothing", 0x0060, 19, 0, 1, 0, 0},
        {"low, action 21, down released: no new rise", 0x0000, 21, 0, 1, 0, 0},
        {"low, down held: nothing", 0x0020, 20, 0, 1, 0, 0},
        {"0x00A0, facing 0: go low 20", 0x00A0, 16, 0, 0, vs::F_0606BB54, 0},
        {"walking, down held: go low, not stop", 0x0020, 22, 0, 0, vs::F_0606BB54, 0},
        {"action 20, 0x0020: nothing", 0x0020, 20, 0, 0, 0, 0},
        {"facing 0, 0x0080: walk", 0x0080, 16, 0, 0, vs::F_0606BC14, 0},
        {"facing 1, 0x0040: walk", 0x0040, 16, 1, 0, vs::F_0606BC14, 1},
        {"action 1, facing 0, 0x0180: walk", 0x0180, 1, 0, 0, vs::F_0606BC14, 0},
        {"action 18, facing 0, 0x0080: no walk", 0x0080, 18, 0, 0, 0, 0},
        {"stance 2, facing 0, 0x0080: no walk", 0x0080, 16, 0, 2, 0, 0},
        {"walking, nothing held: stop", 0x0000, 22, 0, 0, vs::F_0606BAF8, 0},
        {"walking, 0x0100: stop", 0x0100, 22, 1, 0, vs::F_0606BAF8, 1},
        {"walking, forward held: nothing", 0x0040, 22, 1, 0, 0, 1},
        {"standing, nothing held: nothing", 0x0000, 16, 0, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        fighter(f, r.held, r.action, r.facing, r.stance);
        f.c.r[4] = A;
        // The marker that the stubs and the check after the run look for. The rows without a
        // starter depend on the latter, as no stub runs there.
        f.c.r[14] = 0x5A5A0E0Eu;
        f.run(MOVE);
        // The whole list is compared, so a second starter, a wrong one and a missing one all fail,
        // and nothing has to be indexed.
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(c.r[4], A);
            // A subroutine call would have put an address inside the chooser into PR. The sentinel
            // shows a jump, after which the starter returns straight to the chooser's caller.
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
        }
        EXPECT_EQ(got, r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + act::FACING), (uint32_t)r.facing_after);
        EXPECT_EQ(f.c.r[14], 0x5A5A0E0Eu);
    }
}

// Inner entries: each finds R14 pushed, runs its test from there with the fields as they are now, and
// pops R14 on every exit (a start keeps the caller's PR; R15 back above the pushed word).
TEST(VsKind9B480ChooseA, BasicMoveEntries) {
    // Neighbouring entries get the same fields to show which test each one skips. Held 0x0010 at
    // 0609E89E still meets the up test and gives guard 42; at 0609E8B0 that test is already
    // behind, down is not held, and guard 40 follows.
    const struct {
        const char *name;
        uint32_t entry;
        uint16_t held;
        // Some combinations would not get this far from the top. Action 30 with stance 1 walks
        // from 0609E9C8 because the checks on both fields lie before that address.
        uint8_t action, facing, stance;
        uint32_t starter;  // 0: returns
        int facing_after;
    } rows[] = {
        {"0609E89A: depth bit not tested", 0x0609E89A, 0x8000, 16, 0, 0, 0, 0},
        {"0609E89A: guard", 0x0609E89A, 0x0002, 16, 0, 0, vs::F_0606BEBC, 0},
        {"0609E89A: no guard, on to the jump", 0x0609E89A, 0x0010, 16, 0, 0, vs::F_0606BC46, 0},
        {"0609E89E: up", 0x0609E89E, 0x0010, 16, 0, 0, vs::F_0606BF18, 0},
        {"0609E89E: guard bit not tested", 0x0609E89E, 0x0020, 16, 0, 0, vs::F_0606BF74, 0},
        {"0609E8B0: down", 0x0609E8B0, 0x0020, 16, 0, 0, vs::F_0606BF74, 0},
        {"0609E8B0: up not tested", 0x0609E8B0, 0x0010, 16, 0, 0, vs::F_0606BEBC, 0},
        {"0609E8B8: 44 whatever is held", 0x0609E8B8, 0x0000, 16, 0, 0, vs::F_0606BF74, 0},
        {"0609E8BE: 40 whatever is held", 0x0609E8BE, 0x0020, 16, 0, 0, vs::F_0606BEBC, 0},
        {"0609E8CC: guard not tested", 0x0609E8CC, 0x0012, 16, 0, 0, vs::F_0606BC46, 0},
        {"0609E8CC: action 25, on to the stop", 0x0609E8CC, 0x0010, 25, 0, 0, 0, 0},
        {"0609E8EC: the jump", 0x0609E8EC, 0x0000, 25, 0, 0, vs::F_0606BC46, 0},
        {"0609E8F0: up not tested, the turn", 0x0609E8F0, 0x0050, 16, 0, 0, vs::F_0606BBA4, 1},
        {"0609E8F0: nothing held", 0x0609E8F0, 0x0000, 16, 0, 0, 0, 0},
        {"0609E954: standing turn not tested", 0x0609E954, 0x0040, 16, 0, 0, 0, 0},
        {"0609E954: low turn", 0x0609E954, 0x0060, 16, 0, 1, vs::F_0606BBEC, 1},
        {"0609E954: action 19, rise", 0x0609E954, 0x0040, 19, 0, 1, vs::F_0606BB7C, 0},
        {"0609E968: action not tested", 0x0609E968, 0x0060, 19, 0, 1, vs::F_0606BBEC, 1},
        {"0609E968: facing 1, right", 0x0609E968, 0x00A0, 19, 1, 1, vs::F_0606BBEC, 0},
        {"0609E974: the flip to 1", 0x0609E974, 0x0000, 16, 0, 0, vs::F_0606BBEC, 1},
        {"0609E978: facing 0 case not tested", 0x0609E978, 0x0060, 16, 0, 1, 0, 0},
        {"0609E978: facing 1, right", 0x0609E978, 0x0080, 16, 1, 1, vs::F_0606BBEC, 0},
        {"0609E992: go low", 0x0609E992, 0x0020, 16, 0, 0, vs::F_0606BB54, 0},
        {"0609E992: up not tested", 0x0609E992, 0x0010, 16, 0, 0, 0, 0},
        {"0609E99A: go low", 0x0609E99A, 0x0000, 16, 0, 0, vs::F_0606BB54, 0},
        {"0609E9A8: rise", 0x0609E9A8, 0x0000, 16, 0, 1, vs::F_0606BB7C, 0},
        {"0609E9A8: down held, no walk when low", 0x0609E9A8, 0x0020, 16, 0, 1, 0, 0},
        {"0609E9B6: rise", 0x0609E9B6, 0x0020, 16, 0, 0, vs::F_0606BB7C, 0},
        {"0609E9C2: walk", 0x0609E9C2, 0x0080, 1, 0, 0, vs::F_0606BC14, 0},
        {"0609E9C2: action 22, stop", 0x0609E9C2, 0x0000, 22, 0, 0, vs::F_0606BAF8, 0},
        {"0609E9C8: action and stance not tested", 0x0609E9C8, 0x0040, 30, 1, 1, vs::F_0606BC14, 1},
        {"0609E9C8: a second direction", 0x0609E9C8, 0x00C0, 16, 1, 0, 0, 1},
        {"0609E9EE: stop", 0x0609E9EE, 0x0100, 22, 0, 0, vs::F_0606BAF8, 0},
        {"0609E9EE: a direction held", 0x0609E9EE, 0x0080, 22, 0, 0, 0, 0},
        {"0609E9F8: stand", 0x0609E9F8, 0x0080, 16, 0, 0, vs::F_0606BAF8, 0},
        {"0609E9FE: the return", 0x0609E9FE, 0x0080, 22, 0, 0, 0, 0},
        {"0609EA08: R3 as found", 0x0609EA08, 0x0000, 16, 0, 0, vs::F_0606BB7C, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        fighter(f, r.held, r.action, r.facing, r.stance);
        // R15 is noted before the push, so the final check covers the word pushed here as well.
        const uint32_t top = f.c.r[15];
        f.push_arg(0x5A5A0E0Eu);  // R14 as pushed
        f.c.r[4] = A;
        // R14 deliberately differs from the pushed value; if an exit forgot the pop, 0x0E0E would
        // remain and fail the checks.
        f.c.r[14] = 0x0E0E;
        // The entry at 0609EA08 jumps to whatever R3 holds, so a target has to be there
        // beforehand. Rows that enter earlier and expect another starter also show that their path
        // loads R3 or its own target anew.
        f.c.r[3] = vs::F_0606BB7C;
        f.run_raw(r.entry);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) {
            got.push_back(c.addr);
            EXPECT_EQ(c.r[4], A);
            EXPECT_EQ(c.pr, SH2_SENTINEL_PR);
        }
        EXPECT_EQ(got, r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        // The flip belongs to the turn's last step: entry 0609E974 changes facing 0 to 1 with
        // nothing held, while 0609E954 leaves a standing fighter's facing alone even with back
        // held.
        EXPECT_EQ(f.get8(A + act::FACING), (uint32_t)r.facing_after);
        EXPECT_EQ(f.c.r[14], 0x5A5A0E0Eu);
        EXPECT_EQ(f.c.r[15], top);
    }
}

}  // namespace
