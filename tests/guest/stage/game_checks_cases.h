// GAME.BIN's engine routines that stages have copies of and hold through their own maps: kind A's
// movement check (ST021.BIN's fighter kind B, ST081.BIN's kind D), the standing checks of bit 0
// (ST043.BIN's type A, ST03VS.BIN's common check) and kind 2's hop of mode 31 (ST032.BIN's character B).
// Run at the stage's own address, each tail-jumps to GAME.BIN's setter where GAME.BIN's map puts it
// (a range of the stage's map missing or moved sends it elsewhere), with the actor in R4 and the facing
// the turns leave.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"

namespace stage_game_checks_cases {

constexpr uint32_t A = 0x060C1000u;

struct row {
    const char *name;
    uint8_t action, facing, crouch;
    uint16_t held;
    uint32_t setter;  // 0: none
    uint8_t facing_after;
};

inline const uint32_t SETTERS[] = {game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4,
                                   game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                                   game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00};

// The cases both checks decide alike (the standing checks test the guard bit 0x02 before these).
inline const row COMMON[] = {
    {"a depth-plane bit", 16, 0, 0, 0x0800, game::F_0606C25C, 0},
    {"up: the jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
    {"facing 1, back held: the turn", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
    {"facing 0, back held: the turn", 16, 0, 0, 0x0040, game::F_0606AAAC, 1},
    {"crouched, facing 1, back held: the crouched turn", 18, 1, 1, 0x00A0, game::F_0606AAF4, 0},
    {"down: the crouch", 16, 0, 0, 0x0020, game::F_0606AA5C, 0},
    {"crouched, down let go: standing up", 18, 0, 1, 0x0000, game::F_0606AA84, 0},
    {"standing, forward held: the walk", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
    {"walking, nothing held: the stop", 22, 0, 0, 0x0000, game::F_0606AA00, 0},
    {"standing, nothing held: nothing", 16, 0, 0, 0x0000, 0, 0},
};

// The standing checks' guard stances by the bit 0x02 and what it is held with.
inline const row GUARDS[] = {
    {"guard with up", 16, 0, 0, 0x0012, game::F_0606AE20, 0},
    {"guard with down", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
    {"guard alone", 16, 0, 0, 0x0002, game::F_0606ADC4, 0},
};

inline void run(const sh2_module *m, uint32_t entry, const row &r) {
    SCOPED_TRACE(r.name);
    guest_fixture f(m);
    f.fill(A, A + 440, 0);
    f.put8(A + act::ACTION, r.action);
    f.put8(A + act::FACING, r.facing);
    f.put8(A + act::CROUCH, r.crouch);
    f.put16(A + act::HELD, r.held);
    for (uint32_t s : SETTERS) f.stub(s);
    f.c.r[4] = A;
    f.run(entry);
    std::vector<uint32_t> called;
    for (auto &c : f.calls) called.push_back(c.addr);
    EXPECT_EQ(called, r.setter ? std::vector<uint32_t>{r.setter} : std::vector<uint32_t>{});
    if (r.setter) {
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.entry.pr));  // a tail jump
    }
    EXPECT_EQ(f.get8(A + act::FACING), r.facing_after);
    f.expect_ram_only({{A + act::FACING, A + act::FACING + 1}});
}

// Kind A's movement check (canonical 0608132E) at the module's address `entry`.
inline void movement_check(const sh2_module *m, uint32_t entry) {
    for (auto &r : COMMON) run(m, entry, r);
}

// The standing checks of bit 0 (canonical 06085EC6) at `entry`: R0 = the action when nothing starts.
inline void standing_checks(const sh2_module *m, uint32_t entry) {
    for (auto &r : COMMON) run(m, entry, r);
    for (auto &r : GUARDS) run(m, entry, r);
    guest_fixture f(m);
    f.fill(A, A + 440, 0);
    f.put8(A + act::ACTION, 16);
    f.c.r[4] = A;
    f.run(entry);
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.c.r[0], 16u);
}

// Kind 2's hop of mode 31 (canonical 06082D30) at `entry`: the animation's end stands the actor (a tail
// jump to GAME.BIN's stand setter); frame 8, the landed frame, keeps it still.
inline void hop(const sh2_module *m, uint32_t entry) {
    struct {
        const char *name;
        uint8_t end, frame;
        bool stands;
    } rows[] = {
        {"the animation's end", 1, 3, true},
        {"the landed frame", 0, 8, false},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(m);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ANIM_END, r.end);
        f.put8(A + act::FRAME, r.frame);
        f.stub(game::F_0606AA00);
        f.c.r[4] = A;
        f.run(entry);
        EXPECT_EQ(f.calls.size(), r.stands ? 1u : 0u);
        if (r.stands) {
            EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606AA00));
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(f.entry.pr));
        }
        f.expect_ram_only({});
    }
}

}  // namespace stage_game_checks_cases
