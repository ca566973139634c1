// The computer control with wait, alarm and flight states: its states (start, fighting, the wait and
// its alarm, the half-life flight, the end) and its close-range rules.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st103/module.h"
#include "guest/st103/st103.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2_mem.h"

namespace {

// The control's block keeps its state at +2, the actor's address at +8 and the opponent's at +16.
constexpr uint32_t BLOCK = 0x060C0800u, A = 0x060C1000u, O = 0x060C2000u, OBJ = 0x060C3000u;
constexpr uint32_t U = 0x10000;  // 1.0

// Sets up a running actor and an opponent 100.0 away on the larger X, linked from the control's
// block. Random values are replayed from a list given by the test, and the helper routines are
// stubbed so that the control's own decisions show as a list of calls.
struct watch_rig {
    guest_fixture f{&st103_module};
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    explicit watch_rig(std::vector<uint32_t> d = {}) : draws(std::move(d)) {
        f.stub(k0::F_06012336,
               [this](sh2_ctx &c) { c.r[0] = drawn < draws.size() ? draws[drawn++] : 0xFFFFu; });
        // Absolute value of R4. Subtracting as unsigned keeps 0x80000000 well defined: it stays as
        // it is.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C612, game::F_0606C70E, game::F_0606C8B4, game::F_0606CBF8,
              game::F_0606EEFE, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C})
            f.stub(a);
        // The block's free: R8 to R14 popped, then the kernel's free (here: the return).
        f.stub(st103::F_060A87F4, [](sh2_ctx &c) {
            // The control jumps here with its saved registers still on the stack, R8 lowest, so
            // the stub must pop seven words, 28 bytes, or the caller would get wrong registers and
            // a wrong stack pointer.
            for (int n = 8; n <= 14; ++n) c.r[n] = sh2_bus_rd32(c.r[15] + 4 * (n - 8));
            c.r[15] += 28;
        });
        f.stub_ret(game::F_0606ECF2, O);
        f.stub_ret(game::F_0606EA28, O);
        f.stub_ret(game::F_0606EF58, 1);
        f.stub_ret(k0::F_060094F4, 2);
        f.stub_ret(k0::F_06009478, OBJ);
        f.fill(BLOCK, BLOCK + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.fill(OBJ, OBJ + 256, 0x33);
        f.put32(BLOCK + 8, A);
        f.put32(BLOCK + 16, O);
        f.put16(A + act::RUN, 4);
        f.put16(A + act::STATE, 1);
        f.put8(k0::STORY_EVENT, 0);
        // The camera's edges are at 256.0 and 576.0, with the actor between them at 384.0.
        f.put32(game::CAMERA + cam::EDGE_L, 0x01000000);
        f.put32(game::CAMERA + cam::EDGE_R, 0x02400000);
        f.put32(A + act::X, 0x01800000);
        f.put32(O + act::X, 0x01800000 + 100 * U);
    }
    // Leaves out the random draws and the absolute value, which are arithmetic and not decisions.
    std::vector<uint32_t> addrs() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_06012336 && c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
};

// Runs the control once per row and checks the state it moves to. 0 and 1 are the starts, leading
// to 16 and 18; 16, 17 and 19 fight; 18 waits; 32 flees; 48 is the end; 49 follows the free. State
// 19 also watches the life: half of 9 rounds down to 4, so 4 points still fight and 3 flee.
TEST(St103WatchControl, States) {
    const uint32_t R = game::F_0606C5F0, C = game::F_0606C612, PICK = game::F_0606ECF2,
                   NEAR = game::F_0606EA28, RULES = st103::F_060A8818, GUARD = game::F_0606CBF8,
                   FREE = st103::F_060A87F4;
    struct row {
        const char *name;
        uint16_t state, actor_state;
        uint8_t action;
        int16_t points, full;
        int32_t x, ox;  // the actor's and the opponent's X
        std::vector<uint32_t> want;
        uint16_t state_after;
        uint8_t action_after;
    };
    // Both lie 256.0 plus the smallest fraction beyond a screen edge. FAR_LEFT comes out as -1,
    // which is why the X fields are signed.
    constexpr int32_t X = 0x01800000, FAR_LEFT = 0x01000000 - 0x1000001, FAR_RIGHT = 0x02400000 + 0x1000001;
    // clang-format off
    const row rows[] = {
        {"start: standing, fighting", 0, 1, 0, 10, 10, X, X + 100 * (int32_t)U, {R, C}, 16, 16},
        {"start of the wait: action 64", 1, 1, 0, 10, 10, X, X + 100 * (int32_t)U, {R, C}, 18, 64},
        {"start, the actor not running: nothing", 1, 0, 0, 10, 10, X, X + 100 * (int32_t)U, {}, 1, 0},
        {"fighting", 16, 1, 16, 10, 10, X, X + 100 * (int32_t)U, {PICK, game::F_0606C70E, NEAR, RULES, GUARD}, 16, 16},
        {"fighting, the second steering", 17, 1, 16, 10, 10, X, X + 100 * (int32_t)U, {PICK, game::F_0606C8B4, NEAR, RULES, GUARD}, 17, 16},
        {"half life: 4 of 9 still fights", 19, 1, 16, 4, 9, X, X + 100 * (int32_t)U, {PICK, game::F_0606C70E, NEAR, RULES, GUARD}, 19, 16},
        {"3 of 9: the flight", 19, 1, 16, 3, 9, X, X + 100 * (int32_t)U, {}, 32, 16},
        {"waiting, the opponent far: nothing", 18, 1, 64, 10, 10, X, X + 200 * (int32_t)U, {NEAR}, 18, 64},
        {"waiting, the opponent near: the alarm", 18, 1, 64, 10, 10, X, X + 100 * (int32_t)U, {NEAR, R, C, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}, 17, 3},
        {"waiting, disturbed: the alarm however far", 18, 1, 20, 10, 10, X, X + 300 * (int32_t)U, {NEAR, R, C, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}, 17, 3},
        {"waiting far left of the screen: the end", 18, 1, 64, 10, 10, FAR_LEFT, X, {}, 48, 64},
        {"fleeing from standing: action 65", 32, 1, 16, 1, 10, X, X + 200 * (int32_t)U, {R, C, NEAR}, 32, 65},
        {"fleeing far right: the end", 32, 1, 65, 1, 10, FAR_RIGHT, X, {}, 48, 65},
        {"the actor ending: freed", 16, 2, 16, 10, 10, X, X, {FREE}, 49, 16},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        watch_rig r;
        // The close-range rules have their own test below; here it matters just that they are
        // called.
        r.f.stub(RULES);
        r.f.put16(BLOCK + 2, w.state);
        r.f.put16(A + act::STATE, w.actor_state);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put16(A + act::POINTS, (uint16_t)w.points);
        r.f.put16(A + act::POINTS_MAX, (uint16_t)w.full);
        r.f.put32(A + act::X, (uint32_t)w.x);
        r.f.put32(O + act::X, (uint32_t)w.ox);
        r.f.c.r[4] = BLOCK;
        r.f.run(0x060A8372);
        EXPECT_EQ(r.addrs(), w.want);
        EXPECT_EQ(r.f.get16(BLOCK + 2), w.state_after);
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action_after);
        // 2 is the actor state for which the last row frees the control's block.
        if (w.state_after == 48) {
            EXPECT_EQ(r.f.get16(A + act::STATE), 2u) << "the actor ends too";
        }
        // Action 3 marks the rows that raise the alarm.
        if (w.action_after == 3) {
            EXPECT_EQ(r.f.get8(A + 285), 0u);
            EXPECT_EQ(r.f.get8(A + act::FACING), 0u) << "the opponent on the larger X";
            EXPECT_EQ(r.f.get8(OBJ + 91), 60u);
            EXPECT_EQ(r.f.get16(OBJ + act::COLOUR), 0x90u);
            // -72.0, which is 72.0 above the actor's HEIGHT of 0.
            EXPECT_EQ(gt_hex(r.f.get32(OBJ + act::HEIGHT)), "FFB80000");
            EXPECT_EQ(r.f.get32(OBJ + act::VX), 0u);
            EXPECT_EQ(r.f.get16(OBJ + act::DEPTH_BIAS), 4u);
        }
        // The starting state is part of the test because the row that goes on waiting ends with
        // the same action and state, but never sets these two bytes.
        if (w.action_after == 64 && w.state_after == 18 && w.state == 1) {
            EXPECT_EQ(r.f.get8(A + 285), 1u);
            EXPECT_EQ(r.f.get8(A + 280), 1u);
        }
        if (w.action_after == 65 && w.state_after == 32) {
            // The flight moves at 3.0.
            EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), "00030000");
        }
    }
}

// Checks which direction and button the rules write. On the ground a random draw is taken and its
// parity splits the choice: at 40.0 apart, odd gives 0x04 with no direction, and even gives 0x01
// with 0xA0, down and toward. The rows with someone in the air use no draw.
TEST(St103WatchControl, CloseRangeRules) {
    struct row {
        const char *name;
        // dx and the heights above the floor are whole units, but dz is raw 16.16, so that
        // 0x100000, exactly 16.0, can pass and 0x100001 can fail.
        int32_t dx, a_up, o_up, dz;
        std::vector<uint32_t> draws;
        // 0x7777 means the rules left the word alone. The jump writes the direction, 0x90, but no
        // button.
        uint16_t held, pressed;
        bool faced;
    };
    // clang-format off
    const row rows[] = {
        {"too far in depth", 10, 0, 0, 0x100001, {}, 0x7777, 0x7777, false},
        {"16.0 passes: odd, 10: 0x01", 10, 0, 0, 0x100000, {1}, 0, 0x01, true},
        {"rule 1: a jump, no button", 140, 0, 0, 0, {0x20}, 0x90, 0x7777, false},
        {"160.0 is out of rule 1's band", 160, 0, 0, 0, {1}, 0x7777, 0x7777, false},
        {"odd, 40", 40, 0, 0, 0, {1}, 0, 0x04, true},
        {"odd, 60: toward", 60, 0, 0, 0, {3}, 0x80, 0x01, true},
        {"even, 10: down", 10, 0, 0, 0, {2}, 0x20, 0x01, true},
        {"even, 40: down-toward", 40, 0, 0, 0, {2}, 0xA0, 0x01, true},
        {"even, 70: down-toward, 0x04", 70, 0, 0, 0, {2}, 0xA0, 0x04, true},
        {"opponent in the air, 20: down-toward", 20, 0, 50, 0, {}, 0xA0, 0x01, true},
        {"opponent high, 70, dy 96.0 exactly: rule 12 does not apply", 70, 0, 96, 0, {}, 0x7777, 0x7777, false},
        {"opponent high, 70, dy above 96.0", 70, 0, 100, 0, {}, 0x20, 0x04, true},
        {"actor higher: down, 0x01", 40, 60, 0, 0, {}, 0x20, 0x01, true},
        {"both in the air, actor lower: 0x04", 70, 10, 60, 0, {}, 0, 0x04, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        watch_rig r(w.draws);
        r.f.put32(A + act::X, 0x01000000);
        r.f.put32(O + act::X, 0x01000000 + (uint32_t)w.dx * U);
        r.f.put32(A + act::FLOOR, 0x00800000);
        r.f.put32(O + act::FLOOR, 0x00800000);
        // Up is toward smaller values, so the height above the floor is subtracted; 0 puts the
        // figure on the ground.
        r.f.put32(A + act::HEIGHT, 0x00800000 - (uint32_t)w.a_up * U);
        r.f.put32(O + act::HEIGHT, 0x00800000 - (uint32_t)w.o_up * U);
        r.f.put32(O + act::DEPTH, (uint32_t)w.dz);
        r.f.put16(A + act::HELD, 0x7777);
        r.f.put16(A + act::PRESSED, 0x7777);
        r.f.c.r[4] = BLOCK;
        r.f.run(st103::F_060A8818);
        // Also catches a rule that draws when it should not, since the number of draws must match
        // exactly.
        EXPECT_EQ(r.drawn, w.draws.size());
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        bool faced = false;
        for (const call_rec &c : r.f.calls) faced = faced || c.addr == game::F_0606EEFE;
        EXPECT_EQ(faced, w.faced);
    }
    // 060A885E with the frame and locals pushed: the depth from R4 - R3.
    watch_rig e({1});
    // Seven saved registers from R14 down to R8, then PR, then two words of locals, in the order
    // the routine's start would have pushed them.
    for (uint32_t v : {0xA5A5000Eu, 0xA5A5000Du, 0xA5A5000Cu, 0xA5A5000Bu, 0xA5A5000Au, 0xA5A50009u,
                       0xA5A50008u, 0xA5A50001u, 0u, 0u})
        e.f.push_arg(v);
    e.f.put32(A + act::FLOOR, 0);
    e.f.put32(O + act::FLOOR, 0);
    e.f.put32(A + act::X, 0);
    e.f.put32(O + act::X, 0x100000);
    e.f.c.r[14] = A, e.f.c.r[13] = O, e.f.c.r[12] = 0x100000, e.f.c.r[10] = 0;
    // The depth is R4 - R3 = 16.0, just within the limit, and R11 must hold the absolute-value
    // routine because the skipped start would have loaded it.
    e.f.c.r[11] = k0::F_0601BBBC, e.f.c.r[4] = 0x100000, e.f.c.r[3] = 0;
    e.f.run_raw(0x060A885E);
    EXPECT_EQ(e.f.get16(A + act::PRESSED), 0x01u) << "depth 16.0: odd, 16.0 apart";
    EXPECT_EQ(gt_hex(e.f.c.next), "A5A50001");
    EXPECT_EQ(gt_hex(e.f.c.r[8]), "A5A50008");
}

// The task's end entered by a jump (PR restored, R4 = the block): R8 to R14 popped, then the block freed
// by a jump that returns to the task walk.
TEST(St103WatchControl, EndFreesTheBlock) {
    // A plain fixture, because watch_rig replaces the very routine tested here with a stub.
    guest_fixture f{&st103_module};
    f.stub(k0::F_060093FA);
    // Copied before the pushes, so it holds the registers and the stack pointer that must come
    // back.
    const sh2_ctx caller = f.c;
    // R14 goes first so that R8 ends up lowest, where the pops begin.
    for (int n : {14, 13, 12, 11, 10, 9, 8}) f.push_arg(caller.r[n]);
    f.c.r[4] = BLOCK;
    // Cleared so that the values found afterwards can have come from the stack alone.
    for (int n = 8; n <= 14; ++n) f.c.r[n] = 0;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A87F4)), gt_hex(caller.pr));
    // Runs to 15 to include the stack pointer.
    for (int n = 8; n <= 15; ++n) EXPECT_EQ(gt_hex(f.c.r[n]), gt_hex(caller.r[n])) << "R" << n;
    // Stops the test if the call is absent, since the lines below read calls[0].
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(k0::F_060093FA));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(BLOCK));
    // The free sees the caller's own return address, so it was entered by a jump and returns
    // straight to the caller.
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(caller.pr));
}

}  // namespace
