// The transforming kind's check routine and its checks.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/st062/module.h"
#include "guest/st062/st062.h"
#include "harness/guest_fixture.h"

namespace {

// Tests how the transforming kind chooses its next action, in two layers. CheckRoutine stubs the
// four checks and looks at which ones the flags select, in what order, and which results cut the
// sequence short. Checks then runs the slot-1, ground and air checks for real with their starters
// stubbed, and compares the starter reached, the result in R0 and the command slots left. The two
// layers meet in R0: a check that started something returns 1, which is the value that stops the
// routine.
constexpr uint32_t A = 0x060C1000u;

struct shifter {
    guest_fixture f{&st062_module};
    shifter() { f.fill(A, A + 440, 0xEE); }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// The checks by the flags, in the order 0x01, 0x04, 0x02, 0x08, the movement check never stopping them.
TEST(St062Shifter, CheckRoutine) {
    constexpr uint32_t MOVE = st062::F_0609A966, SLOT1 = st062::F_0609ABC0, GROUND = st062::F_0609AA62,
                       AIR = st062::F_0609AB4E;
    struct {
        const char *name;
        uint8_t reaction, flags;
        // What the stubbed checks return. A ground result of 0x100 lets the air check run while 1
        // stops it, so a value whose low byte is zero does not count as a start.
        uint32_t move_r0, slot1_r0, ground_r0;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"pending reaction: nothing", 2, 0x1F, 0, 0, 0, {}},
        {"all flags", 0, 0x1F, 1, 0, 0x100, {MOVE, SLOT1, GROUND, AIR}},
        {"movement's result does not stop", 0, 0x0F, 1, 0, 0, {MOVE, SLOT1, GROUND, AIR}},
        {"slot-1 command stops", 0, 0x0F, 0, 1, 0, {MOVE, SLOT1}},
        {"ground attack stops", 0, 0x0A, 0, 0, 1, {GROUND}},
        {"bit 0x10 selects nothing", 0, 0x10, 0, 0, 0, {}},
        {"air only", 0, 0x08, 0, 0, 0, {AIR}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        shifter k;
        k.f.stub_ret(MOVE, r.move_r0);
        k.f.stub_ret(SLOT1, r.slot1_r0);
        k.f.stub_ret(GROUND, r.ground_r0);
        k.f.stub(AIR);
        // A non-zero reaction ends the routine before any flag is looked at, and R0 still holds
        // that reaction on return.
        k.f.put8(A + 275, r.reaction);
        k.f.put8(A + 273, r.flags);
        k.run(st062::F_0609AC18);
        EXPECT_EQ(k.called(), r.calls);
        // Each check must receive the actor in R4, even after an earlier one has run.
        for (auto &c : k.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (r.reaction) {
            EXPECT_EQ(k.f.c.r[0], r.reaction);
        }
    }
}

// The slot-1 command, the back move and the ground attacks, and the air attacks.
TEST(St062Shifter, Checks) {
    struct {
        const char *name;
        uint32_t entry;
        // A slot value of 1 is a completed command and is used up to 0 when its starter runs; 2 is
        // still in progress and stays. The ground check leaves slot 1 alone even when it is
        // complete.
        uint8_t action, slot1, slot4;
        // Held 0x10 is up, 0x20 down, 0x40 and 0x80 the two sides. On the ground 0x20 alone gives
        // 162, but 0x20 with another direction gives 163 (0xA0, 0x30), and up without down gives
        // nothing (0x10, 0x90). Pressed bits 1 and 4 count as attacks and 2 does not; in the air,
        // 5 holds both and button 1 wins.
        uint16_t held, pressed;
        uint32_t starter;  // 0: none
        uint8_t slot1_after, slot4_after;
    } rows[] = {
        {"slot 1: action 46", st062::F_0609ABC0, 16, 1, 1, 0, 1, game::F_0606C55E, 0, 1},
        {"slot 1 not done", st062::F_0609ABC0, 16, 2, 1, 0, 1, 0, 2, 1},
        {"slot 4: back move, before the buttons", st062::F_0609AA62, 16, 1, 1, 0, 1, st062::F_0609A3F2, 1, 0},
        {"slot 4 kept in the back move: buttons", st062::F_0609AA62, 24, 0, 1, 0, 4, game::F_0606AF70, 0, 1},
        {"forward: 163", st062::F_0609AA62, 16, 0, 0, 0x80, 4, st062::F_0609A424, 0, 0},
        {"back: 163", st062::F_0609AA62, 16, 0, 0, 0x40, 1, st062::F_0609A424, 0, 0},
        {"down alone: 162", st062::F_0609AA62, 16, 0, 0, 0x20, 1, game::F_0606AF70, 0, 0},
        {"down and forward: 163", st062::F_0609AA62, 16, 0, 0, 0xA0, 1, st062::F_0609A424, 0, 0},
        {"down and up: 163", st062::F_0609AA62, 16, 0, 0, 0x30, 4, st062::F_0609A424, 0, 0},
        {"up alone: nothing", st062::F_0609AA62, 16, 0, 0, 0x10, 1, 0, 0, 0},
        {"up and forward: nothing", st062::F_0609AA62, 16, 0, 0, 0x90, 5, 0, 0, 0},
        {"no button: nothing", st062::F_0609AA62, 16, 0, 0, 0x80, 2, 0, 0, 0},
        {"air, button 1: 178", st062::F_0609AB4E, 25, 0, 0, 0x20, 5, game::F_0606B100, 0, 0},
        {"air, button 4: 177", st062::F_0609AB4E, 25, 0, 0, 0, 4, game::F_0606B0DE, 0, 0},
        {"air, no button", st062::F_0609AB4E, 25, 0, 0, 0x20, 2, 0, 0, 0},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        shifter k;
        // Every starter in the table is stubbed for every row, so a wrong choice shows up as the
        // wrong address in the list.
        for (uint32_t a : {game::F_0606C55E, st062::F_0609A3F2, st062::F_0609A424, game::F_0606AF70,
                           game::F_0606B100, game::F_0606B0DE})
            k.f.stub(a);
        k.f.put8(A + 86, r.action);
        k.f.put8(A + 294, r.slot1);
        k.f.put8(A + 306, r.slot4);
        k.f.put16(A + 418, r.held);
        k.f.put16(A + 420, r.pressed);
        k.run(r.entry);
        // The exact list also rules out a second starter after the first.
        EXPECT_EQ(k.called(), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(k.f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(k.f.get8(A + 294), r.slot1_after);
        EXPECT_EQ(k.f.get8(A + 306), r.slot4_after);
    }
}

}  // namespace
