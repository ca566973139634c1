// The movement, attack, airborne and command-move input routines of the kind at 060A0742.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st032/module.h"
#include "guest/st032/st032.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// Tests how the movement input chooses a single starter from the held word, the action, the facing
// and the stance. The first test enters at the top, where the routine loads these from the actor.
// The second enters partway through with registers that contradict the record, which proves where
// each value is taken from. The starters are all stubs, so the log shows the choice and any new
// facing is the routine's own store.
constexpr uint32_t A = 0x060C3400u;
constexpr uint32_t MOVE = 0x060A0F82u;

// The whole list is stubbed for each case, beyond those the rows expect, so that a wrong branch
// shows up as a wrong address in the log.
const std::vector<uint32_t> STARTERS = {
    game::F_0606C25C,  game::F_0606ADC4,  game::F_0606AE20,  game::F_0606AE7C,  game::F_0606AB4E,
    game::F_0606AAAC,  game::F_0606AAF4,  game::F_0606AA5C,  game::F_0606AA84,  game::F_0606AB1C,
    game::F_0606AA00,  game::F_0606AF0C,  game::F_0606AF70,  game::F_0606AFA2,  game::F_0606AFD4,
    game::F_0606AF3E,  game::F_0606B058,  game::F_0606AED8,  game::F_0606B0BC,  game::F_0606B0DE,
    game::F_0606B100,  game::F_0606E0E0,  game::F_0606C55E,  st032::F_060A0742, st032::F_060A0774,
    st032::F_060A07DA, st032::F_060A0820, st032::F_060A08A4, st032::F_060A08D6, st032::F_060A0908,
    st032::F_060A0934};

std::vector<uint32_t> order(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The zero fill must come before the field writes, or it would wipe them.
void actor(guest_fixture &f, uint32_t action, uint32_t held, int facing, int crouch) {
    for (uint32_t s : STARTERS) f.stub(s);
    f.fill(A, A + 440, 0);
    f.put8(A + act::ACTION, action);
    f.put16(A + act::HELD, held);
    f.put8(A + act::FACING, (uint32_t)facing);
    f.put8(A + act::CROUCH, (uint32_t)crouch);
    f.c.r[4] = A;
}

// Priority runs from depth change through guard, jump and turn to crouch, walk, stand and rise.
// Guard beats the jump even though both see 0x10, and among the guards 0x10 beats 0x20, so 0x0032
// gives the same starter as 0x0012.
TEST(St032KindBInput, Movement) {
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
        {"depth change wins over the guard", 16, 0x8002, 0, 0, game::F_0606C25C, -1},
        {"guard with up", 16, 0x0012, 0, 0, game::F_0606AE20, -1},
        {"guard with down", 16, 0x0022, 0, 0, game::F_0606AE7C, -1},
        {"guard with both", 16, 0x0032, 0, 0, game::F_0606AE20, -1},
        {"guard", 16, 0x0002, 0, 0, game::F_0606ADC4, -1},
        {"jump", 16, 0x0010, 0, 0, game::F_0606AB4E, -1},
        {"no jump while jumping: turn", 25, 0x0050, 0, 0, game::F_0606AAAC, 1},
        {"turn to facing 1, no walk", 16, 0x0040, 0, 0, game::F_0606AAAC, 1},
        {"turn to facing 0", 16, 0x0080, 1, 0, game::F_0606AAAC, 0},
        {"turning does not turn again", 17, 0x0040, 0, 0, NONE, -1},
        {"crouched turn", 20, 0x0060, 0, 1, game::F_0606AAF4, 1},
        {"crouched turn to facing 0", 16, 0x00A0, 1, 1, game::F_0606AAF4, 0},
        {"crouched turning does not turn again", 19, 0x0060, 0, 1, NONE, -1},
        {"walk", 16, 0x0080, 0, 0, game::F_0606AB1C, -1},
        {"walk from action 1 facing 1", 1, 0x0040, 1, 0, game::F_0606AB1C, -1},
        {"direction and crouch: crouch", 16, 0x00A0, 0, 0, game::F_0606AA5C, -1},
        {"walking with nothing held stands", 22, 0x0000, 0, 0, game::F_0606AA00, -1},
        {"walking keeps walking", 22, 0x0080, 0, 0, NONE, -1},
        {"crouching with nothing held rises", 16, 0x0000, 0, 1, game::F_0606AA84, -1},
        {"crouched in 20 holding down", 20, 0x0020, 0, 1, NONE, -1},
        {"standing up: no walk", 21, 0x0080, 0, 0, NONE, -1},
        {"standing up: the turn", 21, 0x0080, 1, 0, game::F_0606AAAC, 0},
        {"facing 2: no turn", 16, 0x0040, 2, 0, NONE, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        actor(f, w.action, w.held, w.facing, w.crouch);
        f.run(MOVE);
        // Comparing the full list also catches a second starter in the same frame, such as a walk
        // straight after a turn.
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // For -1 the facing must still be the one the row began with.
        EXPECT_EQ((int)f.get8(A + act::FACING), w.new_facing < 0 ? w.facing : w.new_facing);
        // The routine keeps the action in R14, which belongs to its caller, so each way out has to
        // restore it, including those that start nothing.
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(GT_CANARY + 14));
    }
}

// The inner entries read the held word, the facing and the action from R5, R6 and R14 (the actor's
// fields say otherwise), the stance from the actor; 060A10EE pops R14 first and takes it as the action.
TEST(St032KindBInput, MovementInnerEntries) {
    // 060A1056 begins at the turn to facing 0 and runs on through crouch and walk, while 060A10DE
    // begins at the tests for rising and stopping.
    struct row {
        const char *name;
        uint32_t entry, r5, r6, r14;
        int crouch;
        uint32_t starter;
        int new_facing;
        uint32_t r14_after;  // the pushed word
    };
    const uint32_t CALLER = 0x06001234u;
    // clang-format off
    const row rows[] = {
        {"turn to facing 0", 0x060A1056, 0x0080, 1, 16, 0, game::F_0606AAAC, 0, CALLER},
        {"facing 0: the crouch", 0x060A1056, 0x00A0, 0, 16, 0, game::F_0606AA5C, 9, CALLER},
        {"facing 0 walking: walk", 0x060A1056, 0x0080, 0, 16, 0, game::F_0606AB1C, 9, CALLER},
        {"rise", 0x060A10DE, 0x0000, 0, 20, 1, game::F_0606AA84, 9, CALLER},
        {"no rise while held down", 0x060A10DE, 0x0020, 0, 20, 1, 0, 9, CALLER},
        {"walking stops", 0x060A10DE, 0x0000, 0, 22, 0, game::F_0606AA00, 9, CALLER},
        {"popped action 22 stops", 0x060A10EE, 0x0000, 0, 16, 0, game::F_0606AA00, 9, 22},
        {"popped action 16 walks", 0x060A10EE, 0x0040, 1, 22, 0, game::F_0606AB1C, 9, 16},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st032_module);
        // These values would give other results if they were read: 0xFFFF holds the depth bit, and
        // 9 is no facing that turns or walks. The 9 also shows whether the facing was stored.
        actor(f, 99, 0xFFFF, 9, w.crouch);
        // R7 has to hold the 0x20 bit of the held word, worked out before these entries are
        // reached.
        f.c.r[5] = w.r5, f.c.r[6] = w.r6, f.c.r[7] = w.r5 & 0x20u, f.c.r[14] = w.r14;
        // For 060A10EE this word decides the outcome: with 16 in R14 and 22 pushed the actor
        // stops, and with 22 in R14 and 16 pushed it walks.
        f.push_arg(w.r14_after);
        // The entries pop a word they did not push, so R14 and the stack pointer end up different
        // from their values on entry.
        f.run_raw(w.entry);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        EXPECT_EQ((int)f.get8(A + act::FACING), w.new_facing);
        EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(w.r14_after));
    }
}

}  // namespace
