// The movement checks of fighter kinds A, B and C: the decision list in its order over the three
// kinds (kind C's stop through its shared tail), the walk from action 1 (A and B only), and the entries
// inside the checks.
#include <gtest/gtest.h>

#include <vector>

#include "stage/fighter_movement_cases.h"
#include "st183_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t KIND_A = 0x0609D7EAu, KIND_B = 0x0609ACC2u, KIND_C = 0x0609F9A8u;

struct move_rig {
    guest_fixture f{&st183_module};
    move_rig() {
        for (uint32_t s : {game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C,
                           game::F_0606AB4E, game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C,
                           game::F_0606AA84, game::F_0606AB1C, game::F_0606AA00})
            f.stub(s);
        f.fill(A, A + 440, 0);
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

TEST(St183Movement, KindAShared) {
    fighter_movement::movement_cases(&st183_module, KIND_A);
}

TEST(St183Movement, DecisionList) {
    struct row {
        const char *name;
        uint8_t action, facing, low;
        uint16_t held;
        uint32_t setter;  // for kinds A, B and C alike unless `c_setter` differs
        uint8_t facing_after;
        uint32_t c_setter = 1;
    };
    const row rows[] = {
        {"depth change before the guard", 16, 0, 0, 0x8002, game::F_0606C25C, 0},
        {"0x0800 alone is a depth change", 22, 0, 0, 0x0800, game::F_0606C25C, 0},
        {"guard with 0x0010 and 0x0020: action 42", 16, 0, 0, 0x0032, game::F_0606AE20, 0},
        {"guard with 0x0020: action 44", 16, 0, 0, 0x0022, game::F_0606AE7C, 0},
        {"guard alone: action 40", 16, 0, 1, 0x0002, game::F_0606ADC4, 0},
        {"jump", 16, 0, 0, 0x0010, game::F_0606AB4E, 0},
        {"no jump again in action 25: the turn", 25, 0, 0, 0x0050, game::F_0606AAAC, 1},
        {"turn from facing 1", 16, 1, 0, 0x0080, game::F_0606AAAC, 0},
        {"no turn again in action 17", 17, 0, 0, 0x0040, 0, 0},
        {"low turn", 16, 0, 1, 0x0060, game::F_0606AAF4, 1},
        {"no low turn again in action 19", 19, 1, 1, 0x00A0, 0, 1},
        {"down: the low posture before the walk", 16, 0, 0, 0x00A0, game::F_0606AA5C, 0},
        {"up from the low posture", 20, 0, 1, 0x0000, game::F_0606AA84, 0},
        {"action 21 ends the check", 21, 0, 1, 0x0000, 0, 0},
        {"walk facing 0", 16, 0, 0, 0x0080, game::F_0606AB1C, 0},
        {"walk facing 1", 16, 1, 0, 0x0040, game::F_0606AB1C, 1},
        {"walk from action 1: not kind C", 1, 0, 0, 0x0080, game::F_0606AB1C, 0, 0},
        {"a facing of 2 neither turns nor walks", 16, 2, 0, 0x00C0, 0, 2},
        {"stop the walk", 22, 0, 0, 0x0100, game::F_0606AA00, 0},
        {"walking on", 22, 0, 0, 0x0080, 0, 0},
    };
    for (uint32_t kind : {KIND_A, KIND_B, KIND_C}) {
        for (const row &w : rows) {
            SCOPED_TRACE(gt_hex(kind) + " " + w.name);
            move_rig r;
            r.f.put8(A + act::ACTION, w.action);
            r.f.put8(A + act::FACING, w.facing);
            r.f.put8(A + act::CROUCH, w.low);
            r.f.put16(A + act::HELD, w.held);
            r.f.c.r[4] = A;
            r.f.run(kind);
            const uint32_t want = kind == KIND_C && w.c_setter != 1 ? w.c_setter : w.setter;
            EXPECT_EQ(gt_hex(r.outcome()), gt_hex(want));
            EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        }
    }
}

// The entries inside the checks, the frame (R14) pushed and the registers of that point set.
TEST(St183Movement, InnerEntries) {
    auto at = [](move_rig &r, uint8_t action, uint8_t facing, uint16_t held) {
        r.f.put8(A + act::ACTION, action);
        r.f.put8(A + act::FACING, facing);
        r.f.put16(A + act::HELD, held);
        r.f.push_arg(0x0A000014u);
        r.f.c.r[4] = A;
        r.f.c.r[5] = held;
    };
    // Kind B past its action test: T = 0 jumps, T = 1 goes on to the turn.
    for (bool t : {false, true}) {
        move_rig r;
        at(r, 16, 0, 0x0040);
        r.f.c.r[14] = 16;
        r.f.c.t = t;
        r.f.run_raw(0x0609AD0C);
        EXPECT_EQ(gt_hex(r.f.calls.at(0).addr), gt_hex(t ? game::F_0606AAAC : game::F_0606AB4E));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000014");
    }
    // Kind A at the standing turn: R6 is the facing it tests.
    move_rig a;
    at(a, 16, 0, 0x0080);
    a.f.c.r[14] = 16;
    a.f.c.r[6] = 1;
    a.f.run_raw(0x0609D8A0);
    EXPECT_EQ(gt_hex(a.f.calls.at(0).addr), gt_hex(game::F_0606AAAC));
    EXPECT_EQ(a.f.get8(A + act::FACING), 0u);
    // Kind C from the low posture on, and at the walk's test (T = 1: facing 0).
    move_rig c;
    at(c, 16, 0, 0x0020);
    c.f.c.r[6] = 16;
    c.f.run_raw(0x0609FAB8);
    EXPECT_EQ(gt_hex(c.f.calls.at(0).addr), gt_hex(game::F_0606AA5C));
    move_rig w;
    at(w, 16, 0, 0x0080);
    w.f.c.r[6] = 16;
    w.f.c.t = true;
    w.f.run_raw(0x0609FAF8);
    EXPECT_EQ(gt_hex(w.f.calls.at(0).addr), gt_hex(game::F_0606AB1C));
    move_rig n;
    at(n, 16, 1, 0x0080);
    n.f.c.r[6] = 16;
    n.f.c.r[7] = 1;
    n.f.c.t = false;
    n.f.run_raw(0x0609FAF8);
    EXPECT_TRUE(n.f.calls.empty());
    EXPECT_EQ(gt_hex(n.f.c.r[14]), "0A000014");
}

}  // namespace
