// The aura fighter's reaction step: the third point pair at 9999, action 192 from actions 96 to 98 by
// button 0x04 with a negative horizontal acceleration, and the pending reaction's routine by a jump; the
// inner entries with the frame as far as it is pushed there.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st222/module.h"
#include "guest/st222/st222.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// The turn needs an action from 96 to 98, bit 0x04 among the pressed buttons and a negative value
// at +148, and is called before the reaction. Then 184 at +275 selects the stage's own routine,
// and the other reactions tried go to the common one.
TEST(St222AuraReaction, Frames) {
    const uint32_t TURN = game::F_0606B144, FLOOR = st222::F_0609DECE, REACT = game::F_06069540;
    struct row {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"action 95: no turn", 95, 0, 0xFFFF0000u, 4, {REACT}},
        {"action 96 with button 0x04 and a negative acceleration", 96, 0, 0xFFFF0000u, 4, {TURN, REACT}},
        {"action 98", 98, 3, 0x80000000u, 0x0C, {TURN, REACT}},
        {"action 99: no turn", 99, 0, 0xFFFF0000u, 4, {REACT}},
        {"acceleration 0: no turn", 97, 0, 0, 4, {REACT}},
        {"without the button: no turn", 97, 0, 0xFFFF0000u, 0x03, {REACT}},
        {"action 0xE0 (a high byte): no turn", 0xE0, 0, 0xFFFF0000u, 4, {REACT}},
        {"reaction 184 after the turn: the stage's own", 96, 184, 0xFFFF0000u, 4, {TURN, FLOOR}},
        {"reaction 184 alone", 16, 184, 0, 0, {FLOOR}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        // Each callee must be handed the actor in R4, including the one that runs after the turn.
        for (uint32_t a : {TURN, FLOOR, REACT}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        // The starting values differ from 9999 and from each other, so both stores are proved.
        f.put16(A + 250, 5);
        f.put16(A + 252, 7);
        f.put8(A + 86, w.action);
        f.put8(A + 275, w.reaction);
        f.put32(A + 148, w.ax);
        f.put16(A + 420, w.pressed);
        f.c.r[4] = A;
        f.run(st222::F_060A10D8);
        std::vector<uint32_t> calls;
        for (const call_rec &k : f.calls) calls.push_back(k.addr);
        EXPECT_EQ(calls, w.calls);
        EXPECT_EQ(f.get16(A + 250), 9999u);
        EXPECT_EQ(f.get16(A + 252), 9999u);
        // The last call still carries the caller's return address, so the routine has removed its
        // frame first and the reaction returns straight to the caller.
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "a jump";
    }
}

TEST(St222AuraReaction, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        // The number of registers already saved at the entry: 1 means R14, 2 means R14 and then
        // the return address.
        int pushed;
        uint32_t r0, r3, r4;
        bool turned;
    } rows[] = {
        {"060A10DE: R14 pushed, R0 = 252", 0x060A10DEu, 1, 252, 96, A, true},
        {"060A10EE: R4 = action 97 sign-extended, R3 = 96", 0x060A10EEu, 2, 0, 96, 97, true},
        {"060A10EE: R4 = 0xFFFFFFE0", 0x060A10EEu, 2, 0, 96, 0xFFFFFFE0u, false},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st222_module);
        f.fill(A, A + 440, 0);
        // Memory meets all the conditions for the turn, with action 97. The row with R4 =
        // 0xFFFFFFE0 still makes no turn, so past this entry the action is taken from R4 and not
        // read again.
        f.put32(A + 148, 0xFFFF0000u);
        f.put16(A + 420, 4);
        f.put8(A + 86, 97);
        for (uint32_t a : {game::F_0606B144, game::F_06069540}) f.stub(a, nullptr);
        const uint32_t top = f.c.r[15];
        f.push_arg(0x0E0Eu);
        if (w.pushed == 2) f.push_arg(0x06001234u);
        f.c.r[14] = A, f.c.r[0] = w.r0, f.c.r[3] = w.r3, f.c.r[4] = w.r4;
        // Before the return address is pushed it still lives in PR, and afterwards it must come
        // from the stack, so PR is cleared in that case.
        f.c.pr = w.pushed == 2 ? 0 : 0x06001234u;
        f.run_raw(w.entry);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(gt_hex(f.c.pr), "06001234");
        EXPECT_EQ(f.c.r[14], 0x0E0Eu);
        EXPECT_EQ(f.calls.size(), w.turned ? 2u : 1u);
        // The store at +252 lies between the two entries, with R0 holding its offset, so the later
        // entry does not perform it.
        if (w.entry == 0x060A10DEu) {
            EXPECT_EQ(f.get16(A + 252), 9999u);
        }
    }
}

}  // namespace
