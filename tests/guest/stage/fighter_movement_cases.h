// The movement check of the fighters that walk from actions 16 and 1 (ST183.BIN's kind A, ST171.BIN's
// kind B), as the stages that hold it run it: the decision list in its order, each decision by a tail
// jump to its setter; and the check entered at its facing-1 turn test.
#pragma once
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"

namespace fighter_movement {

constexpr uint32_t A = 0x060C1000u;

struct move_rig {
    guest_fixture f;
    explicit move_rig(const sh2_module *m) : f(m) {
        for (uint32_t s : {game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
    // The setter jumped to (0 for none), with R4 = the actor and the caller's PR.
    uint32_t outcome() const {
        if (f.calls.empty()) return 0;
        EXPECT_EQ(f.calls.size(), 1u);
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.entry.pr));
        return f.calls[0].addr;
    }
};

struct row {
    const char *name;
    uint8_t action, facing, low;
    uint16_t held;
    uint32_t setter;
    uint8_t facing_after;
};

inline void movement_cases(const sh2_module *m, uint32_t at) {
    const row rows[] = {
        {"depth change with attack and up", 16, 0, 0, 0x0812, game::F_0606C25C, 0},
        {"guard with up: action 42", 16, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"guard with down: action 44", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"guard alone: action 40", 16, 0, 1, 0x0002, game::F_0606ADC4, 0},
        {"jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no jump while jumping, nothing else", 25, 0, 0, 0x0010, 0, 0},
        {"both directions: the turn", 16, 0, 0, 0x00C0, game::F_0606AAAC, 1},
        {"forward alone: the walk", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"facing 1, 0x60: no turn, the crouch", 16, 1, 0, 0x0060, game::F_0606AA5C, 1},
        {"turn from facing 1", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"no turn while turning", 17, 0, 0, 0x0040, 0, 0},
        {"crouched turn", 16, 0, 1, 0x0060, game::F_0606AAF4, 1},
        {"no crouched turn in action 19", 19, 1, 1, 0x00A0, 0, 1},
        {"no crouch while crouching down", 20, 0, 0, 0x0020, 0, 0},
        {"rise", 20, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"action 21 starts nothing", 21, 0, 1, 0x0000, 0, 0},
        {"walk from action 1", 1, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"walk facing 1", 16, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"a facing of 2 neither turns nor walks", 16, 2, 0, 0x00C0, 0, 2},
        {"stop: no direction", 22, 0, 0, 0x0100, game::F_0606AA00, 0},
        {"walking on", 22, 0, 0, 0x0080, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r(m);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.low);
        r.f.put16(A + act::HELD, w.held);
        r.f.run(at);
        EXPECT_EQ(gt_hex(r.outcome()), gt_hex(w.setter));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
    }
}

// Entered at the facing-1 turn test (facing 1, R14 pushed, R3 = 0x80, R5 = the held word, R6 = the
// facing, R7 = its 0x0020, R14 = the action).
inline void facing1_cases(const sh2_module *m, uint32_t at) {
    const row rows[] = {
        {"0x80: the turn to facing 0", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"0x60: the crouch", 16, 1, 0, 0x0060, game::F_0606AA5C, 1},
        {"crouched, 0x80 held: the turn all the same", 16, 1, 1, 0x0080, game::F_0606AAAC, 0},
        {"crouched, no down: the rise", 19, 1, 1, 0x0040, game::F_0606AA84, 1},
        {"walking, no direction: the stop", 22, 1, 0, 0x0000, game::F_0606AA00, 1},
        {"walking from action 1", 1, 1, 0, 0x0040, game::F_0606AB1C, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        move_rig r(m);
        r.f.push_arg(0x0A00000E);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.low);
        r.f.put16(A + act::HELD, w.held);
        r.f.c.r[3] = 0x80;
        r.f.c.r[5] = w.held;
        r.f.c.r[6] = w.facing;
        r.f.c.r[7] = w.held & 0x20u;
        r.f.c.r[14] = w.action;
        r.f.run_raw(at);
        EXPECT_EQ(gt_hex(r.outcome()), gt_hex(w.setter));
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A00000E");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace fighter_movement
