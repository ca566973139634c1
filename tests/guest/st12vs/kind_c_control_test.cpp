// Fighter kind C's computer control: the task's states and the close-range step's rules.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"

namespace {

// Tests the computer control of fighter kind C in two layers. The first test drives the
// close-range step with a scripted roll and scripted random draws, and checks the input words and
// slot bytes it writes into the fighter, as if a player had entered them. The second runs the task
// around it with that step stubbed, and checks which routines each state calls, in which order,
// and the state that follows. Distances and heights are 16.16 fixed point, and a smaller height
// value is higher up.
constexpr uint32_t T = 0x060C4000u, A = 0x060C1000u, O = 0x060C2000u;
// 0x00800000 is 128.0. Both fighters start at this height and are therefore on the ground unless a
// case moves them.
constexpr uint32_t G = 0x00800000;  // both floors

// Every source of chance is a stub, so a case is repeatable: the roll decides whether the step
// acts at all, and the draws choose between its rules.
struct close_rig {
    guest_fixture f{&st12vs_module};
    std::vector<uint32_t> draws;
    size_t drawn = 0;
    uint32_t roll = 1;
    close_rig() {
        f.stub(game::F_0606EF58, [this](sh2_ctx &c) { c.r[0] = roll; });
        // Hands out the draws in order. at() throws when a rule asks for more than the row lists,
        // and the count check after the run catches a rule that asks for fewer.
        f.stub(k0::F_06012336, [this](sh2_ctx &c) { c.r[0] = draws.at(drawn++); });
        // A working absolute value, since the distance rules need a true result; 0 minus the
        // register in unsigned arithmetic avoids signed overflow.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        f.fill(T, T + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(T + ctl::ACTOR, A);
        f.put32(T + ctl::OPPONENT, O);
        for (uint32_t a : {A, O}) f.put32(a + act::FLOOR, G), f.put32(a + act::HEIGHT, G);
        f.put32(A + act::X, 0x01000000);
    }
    // The offsets are relative to the fighter, which stands at X 256.0 and depth 0, so dx 0x320000
    // puts the opponent 50.0 to the right.
    void run(uint32_t dx, uint32_t dz) {
        f.put32(O + act::X, 0x01000000 + dx);
        f.put32(O + act::DEPTH, dz);
        f.c.r[4] = T;
        f.run(st12vs::F_0609C224);
    }
};

// The first draw splits the rules by parity, and the distance then selects within them. At 50.0 an
// even draw completes slot 20, or slot 21 with facing 1; at 60.0 an odd draw gives button 1
// without a direction. A further draw may decide whether a rule hits, as at 112.0, where 0
// completes slot 10 and 1 falls back to 0xA0 with button 4.
TEST(St12vsKindCControl, CloseRangeRules) {
    struct row {
        const char *name;
        // The depth 0x100001 lies one unit above 16.0, just enough to select the depth rule rather
        // than the distance rules.
        uint32_t dx, dz;
        int16_t points;
        uint8_t facing;
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
        // Slot n is byte 290 + 4n, so 346 is slot 14 and 350 is slot 15.
        uint32_t slot_byte;  // the completed byte set (0: none)
        bool face;
    };
    // clang-format off
    const row rows[] = {
        {"depth: slot 14 for 0x1000", 0x100000, 0x100001, 17, 0, {0x10}, 0, 0, 0x1000, 346, false},
        {"depth, far: nothing", 0x12C0000, 0x100001, 200, 0, {}, 0, 0, 0, 0, false},
        {"step 5: the jump toward", 0x820000, 0, 0, 0, {0}, 0x90, 0, 0, 0, false},
        {"odd, close: toward / 4", 0x140000, 0, 0, 0, {1}, 0x80, 4, 0, 0, true},
        {"odd below 64.0: 0 / 1", 0x3C0000, 0, 0, 0, {1}, 0, 1, 0, 0, true},
        {"odd at 130.0, missed jump: row 6, slot 15", 0x820000, 0, 0, 1, {1, 1, 0x20}, 0, 0, 4, 350, false},
        {"even at 50.0: slot 20", 0x320000, 0, 0, 0, {2}, 0, 0, 4, 370, false},
        {"even at 50.0, facing 1: slot 21", 0x320000, 0, 0, 1, {2}, 0, 0, 4, 374, false},
        {"even below 128.0, missed: toward-low / 4", 0x700000, 0, 0, 0, {2, 1}, 0xA0, 4, 0, 0, true},
        {"even below 128.0, hit: slot 10", 0x700000, 0, 0, 0, {2, 0}, 0, 0, 1, 330, true},
        {"even, P = 64 never passes", 0x1400000, 0, 64, 0, {2}, 0, 0, 0, 0, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        close_rig r;
        r.draws = w.draws;
        r.f.put16(A + act::GAUGE, (uint16_t)w.points);
        r.f.put8(A + act::FACING, w.facing);
        r.run(w.dx, w.dz);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + 422), w.changed);
        if (w.slot_byte) {
            EXPECT_EQ(r.f.get8(A + w.slot_byte), 1u);
        }
        EXPECT_EQ(st12vs_calls_to(r.f, game::F_0606EEFE).size(), w.face ? 1u : 0u);
        EXPECT_EQ(r.drawn, w.draws.size()) << "the draws the rules make";
    }
    close_rig z;
    // The low byte is zero, so this roll must fail although the register is not zero. The list of
    // draws is empty, so a step that went on to draw would throw.
    z.roll = 0x100;
    z.run(0x100000, 0);
    EXPECT_EQ(z.f.calls.size(), 1u) << "a failed roll writes nothing";
    // The vertical rules: the opponent in the air, the fighter above it, both in the air.
    struct vrow {
        const char *name;
        uint32_t ah, oh, dx;
        std::vector<uint32_t> draws;
        uint16_t held, pressed, changed;
    };
    const vrow vrows[] = {
        {"group 1: slot 8 for 1", G, G - 0x100000, 0x300000, {}, 0, 0, 1},
        {"group 2: 0x20 / 1", G - 0x300000, G - 0x100000, 0x200000, {1}, 0x20, 1, 0},
        {"group 3: 0 / 4", G - 0x100000, G - 0x300000, 0x500000, {}, 0, 4, 0},
    };
    for (const vrow &w : vrows) {
        SCOPED_TRACE(w.name);
        close_rig r;
        r.draws = w.draws;
        r.f.put32(A + act::HEIGHT, w.ah);
        r.f.put32(O + act::HEIGHT, w.oh);
        r.run(w.dx, 0);
        EXPECT_EQ(r.f.get16(A + act::HELD), w.held);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), w.pressed);
        EXPECT_EQ(r.f.get16(A + 422), w.changed);
    }
}

// The actor's own state drives the task: 0 keeps it waiting, 1 lets it start and steer, 2 ends it.
// On the end the task is freed in the same run and also left in state 49, which frees it again if
// it is entered once more.
TEST(St12vsKindCControl, TaskStates) {
    struct row {
        const char *name;
        uint16_t state, actor_state;
        std::vector<uint32_t> calls;
        uint16_t state_after;
    };
    const uint32_t PICK = game::F_0606ECF2, RND = k0::F_06012336, MOVE = game::F_0606C70E,
                   NEAR = game::F_0606EA28, CLOSE = st12vs::F_0609C224, GUARD = game::F_0606CBF8,
                   FREE = k0::F_060093FA;
    const row rows[] = {
        {"0 waits", 0, 0, {}, 0},
        {"0 stands the fighter", 0, 1, {game::F_0606C5F0}, 16},
        {"16 steers", 16, 1, {PICK, RND, MOVE, NEAR, CLOSE, GUARD}, 16},
        {"the fighter ends", 16, 2, {FREE}, 49},
        {"49 frees", 49, 1, {FREE}, 49},
        {"another state", 20, 1, {}, 20},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st12vs_module);
        for (uint32_t a : {PICK, RND, MOVE, CLOSE, GUARD, FREE, game::F_0606C5F0})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = O; });
        f.stub(NEAR, [](sh2_ctx &c) { c.r[0] = O; });
        f.fill(T, T + 36, 0);
        f.fill(A, A + 440, 0);
        f.put32(T + ctl::ACTOR, A);
        f.put16(T + ctl::STATE, w.state);
        f.put16(A + tsk::RUN, 4);
        f.put16(A + tsk::STATE, w.actor_state);
        f.c.r[4] = T;
        f.run(0x0609C0FAu);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        // Order matters here: the steering state must first pick an opponent, and the guard step
        // comes after the close-range step.
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get16(T + ctl::STATE), w.state_after);
    }
}

}  // namespace
