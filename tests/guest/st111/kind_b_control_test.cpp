// The second stage kind's computer control: the attack choice (the simulated input from the distances,
// floors, heights, difficulty and draws) and the control task (its states, the wake-up with its display
// mark, the flight, leaving the screen and the end).
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Checks two guest routines, the attack choice at 0609D13C and the control task at 0609CC1E, by
// comparing stored fields and recorded calls with tables of expected values. The task record at R
// points to the actor at A and to its opponent at O, and the choice answers through the input
// words at A + 418 and A + 420. world lays out these records; task builds on it with the state,
// camera edges and stubs, one of which replaces the choice when the task runs. Further cases enter
// both routines part-way with hand-made registers and stack.
constexpr uint32_t A = 0x060C1000u, O = 0x060C2000u, R = 0x060C3000u, MARK = 0x060C4000u;
// Marks an input word that was not written, which a plain zero could not do because zero is also a
// valid choice.
constexpr uint32_t U = 0xEEEE;

// Turns whole units into 16.16 fixed point: u(3) is 0x00030000 and u(-128) is 0xFF800000. The
// product is formed in a signed int, so the argument must stay within -32768 to 32767.
uint32_t u(int32_t whole) {
    return (uint32_t)(whole * 0x10000);
}

void arith(guest_fixture &f) {
    // Absolute value of R4, returned in R0. Subtracting from an unsigned zero keeps 0x80000000
    // defined; it comes back unchanged.
    f.stub(k0::F_0601BBBC, [](sh2_ctx &k) { k.r[0] = (int32_t)k.r[4] < 0 ? 0u - k.r[4] : k.r[4]; });
}

// Distances in whole units, except dz, which is a raw fixed-point word so that a row can pass a
// limit by a single step. dx is O's X relative to A, h and fl are A's height and floor, oh and ofl
// those of O. Negative heights are up.
struct place {
    int32_t dx, h, fl, oh, ofl, dz;
};
void world(guest_fixture &f, const place &p) {
    f.fill(A, A + 440, 0);
    f.fill(O, O + 440, 0);
    f.fill(R, R + 36, 0);
    f.put32(R + 8, A);
    f.put32(R + 16, O);
    f.put32(A + 124, u(1000));
    f.put32(O + 124, u(1000 + p.dx));
    f.put32(A + 128, u(p.h));
    f.put32(A + 120, u(p.fl));
    f.put32(O + 128, u(p.oh));
    f.put32(O + 120, u(p.ofl));
    // A's own depth stays zero from the fill, so dz is the whole difference in depth.
    f.put32(O + 132, (uint32_t)p.dz);
    f.put16(A + 418, U);
    f.put16(A + 420, U);
    arith(f);
}

TEST(St111KindBControl, AttackChoice) {
    struct row {
        const char *name;
        place p;
        uint8_t level;
        // A failing roll returns 0x100, not 0: its low byte is zero, and the choice must judge by
        // that byte, as the whole register would look like success.
        bool success;
        // Random values handed out in order. At difficulty 1 the rows show 0 accepting an attack
        // and 1 passing it over: at distance 40, {0, 1, 1, 0} is even, refuses twice and then
        // accepts 0xA0 with 4.
        std::initializer_list<uint32_t> draws;
        // Expected words at A + 418 and A + 420. The direction toward O is 0x80 when O has the
        // greater X and 0x40 when it has the smaller: dx 70 gives 0x80 and dx -50 gives 0x40,
        // while 0xA0 is 0x80 with 0x20 added.
        uint32_t held, pressed;
        bool face;
    };
    // Sixteen units, the largest depth difference that still allows an attack: the jump row uses
    // exactly this and acts, the row one step above it does nothing.
    const int32_t Z = 0x100000;
    // clang-format off
    const row rows[] = {
        {"failed roll", {10, 0, 0, 0, 0, 0}, 0, false, {}, U, U, false},
        {"far in depth", {10, 0, 0, 0, 0, Z + 1}, 0, true, {}, U, U, false},
        {"the jump toward O: the held word only", {130, 0, 0, 0, 0, Z}, 0, true, {0x10}, 0x90, U, false},
        {"dx 128: no jump draw; odd, far: nothing", {128, 0, 0, 0, 0, 0}, 2, true, {1}, U, U, false},
        {"odd below 32", {-20, 0, 0, 0, 0, 0}, 0, true, {1}, 0, 1, true},
        {"odd 32 to 48", {40, 0, 0, 0, 0, 0}, 0, true, {1}, 0, 4, true},
        {"odd 48 to 64, equal X side", {-50, 0, 0, 0, 0, 0}, 0, true, {1}, 0x40, 1, true},
        {"odd 64 to 80", {70, 0, 0, 0, 0, 0}, 0, true, {1}, 0x80, 4, true},
        {"even below 32", {10, 0, 0, 0, 0, 0}, 0, true, {0}, 0x20, 1, true},
        {"even 32 to 48, difficulty 2", {40, 0, 0, 0, 0, 0}, 2, true, {0}, 0xA0, 1, true},
        {"even 32 to 48, difficulty 0: nothing", {40, 0, 0, 0, 0, 0}, 0, true, {0}, U, U, false},
        {"even 32 to 48, difficulty 1: third row", {40, 0, 0, 0, 0, 0}, 1, true, {0, 1, 1, 0}, 0xA0, 4, true},
        {"even 48 to 64, difficulty 1", {50, 0, 0, 0, 0, 0}, 1, true, {0, 0}, 0x20, 4, true},
        {"even 64 to 80, difficulty 1 fails", {70, 0, 0, 0, 0, 0}, 1, true, {0, 1}, U, U, false},
        {"difficulty 3 acts as 0", {50, 0, 0, 0, 0, 0}, 3, true, {0}, U, U, false},
        {"O up, close", {10, 0, 0, -50, 0, 0}, 0, true, {}, 0xA0, 1, true},
        {"O up, below 64", {50, 0, 0, -100, 0, 0}, 0, true, {}, 0, 4, true},
        {"O high up", {80, 0, 0, -100, 0, 0}, 0, true, {}, 0x20, 4, true},
        {"higher on a floor: no ground rule at difficulty 0", {40, -50, -50, 0, 0, 0}, 0, true, {0}, 0x20, 1, true},
        {"higher, dx 48 to 96", {60, -50, 0, 0, 0, 0}, 0, true, {}, 0x20, 4, true},
        {"both in the air, O higher", {20, -50, 0, -100, 0, 0}, 0, true, {}, 0, 1, true},
        {"both in the air, O higher, 48 to 96", {60, -50, 0, -100, 0, 0}, 0, true, {}, 0, 4, true},
        {"in the air, O on its floor below", {20, -50, 0, 0, 0, 0}, 0, true, {}, 0x20, 1, true},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        world(f, w.p);
        f.put8(k0::DIFFICULTY, w.level);
        f.stub_ret(game::F_0606EF58, w.success ? 1 : 0x100);
        f.stub(game::F_0606EEFE);
        f.random_script(w.draws);
        f.c.r[4] = R;
        f.run(0x0609D13C);
        EXPECT_EQ(gt_hex(f.get16(A + 418)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + 420)), gt_hex(w.pressed));
        bool faced = false;
        for (const call_rec &k : f.calls)
            if (k.addr == game::F_0606EEFE) {
                faced = true;
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
                EXPECT_EQ(gt_hex(k.r[5]), gt_hex(O));
            }
        // The turn toward O must also be absent where no attack is pressed, including the jump
        // row, which writes the held word alone.
        EXPECT_EQ(faced, w.face);
        // Each scripted value has to be used up, so a branch that draws too few or too many fails
        // even when the chosen input agrees.
        EXPECT_EQ(f.draws(), (int)w.draws.size());
    }
}

// The choice's entries inside, in its frame: [R15] = toward + 0x20, [R15 + 4] = toward.
TEST(St111KindBControl, AttackChoiceInside) {
    struct row {
        const char *name;
        // The distance is a fixed-point word for R12, already absolute, and it replaces the one
        // that the routine would have worked out from the records.
        uint32_t entry, dx;
        // T carries the result of the compare before the entry. At 0609D24C it picks the band
        // without a fresh look at the distance: 70 with T clear still gives the 32 to 48 answer, 0
        // and 4, and T set gives the 48 to 64 answer, toward and 1.
        bool t;
        std::initializer_list<uint32_t> draws;
        uint32_t held, pressed;
    };
    const row rows[] = {
        {"the ground rules, O in the air", 0x0609D1E8, u(20), false, {}, 0x60, 1},
        {"odd from 32, T clear", 0x0609D24C, u(70), false, {}, 0, 4},
        {"odd from 32, T set", 0x0609D24C, u(50), true, {}, 0x40, 1},
        {"the band's draw through R1", 0x0609D2FA, u(50), false, {0}, 0x20, 4},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        world(f, {20, 0, 0, -50, 0, 0});
        f.put8(k0::DIFFICULTY, 1);
        f.stub(game::F_0606EEFE);
        f.random_script(w.draws);
        // Eight words for the saved registers, 32 bytes in all. The frame's two locals go below
        // them, so the exit must drop 8 more bytes before it restores anything.
        for (uint32_t k = 0; k < 8; ++k) f.push_arg(0xA5A50000u + k);
        const uint32_t top = f.c.r[15] + 32;
        // The stack grows down, so the last push is [R15]: 0x40 goes first and ends at [R15 + 4].
        f.push_arg(0x40), f.push_arg(0x60);
        // R10 is the height difference that matches O at -50, and R8 and R9 hold the two values
        // the rows expect as pressed. R1 and R11 carry the addresses of the draw and the facing
        // routine, which the code calls through registers.
        f.c.r[14] = A, f.c.r[13] = O, f.c.r[12] = w.dx, f.c.r[10] = u(50), f.c.r[8] = 1, f.c.r[9] = 4;
        f.c.r[11] = game::F_0606EEFE, f.c.r[1] = k0::F_06012336, f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(gt_hex(f.get16(A + 418)), gt_hex(w.held));
        EXPECT_EQ(gt_hex(f.get16(A + 420)), gt_hex(w.pressed));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(top));
        EXPECT_EQ(gt_hex(f.c.r[14]), "A5A50000");
    }
}

constexpr uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612, PICK = game::F_0606ECF2,
                   STEER = game::F_0606C70E, STEER2 = game::F_0606C8B4, NEAREST = game::F_0606EA28,
                   CHOICE = st111::F_0609D13C, GUARD = game::F_0606CBF8, FREE = k0::F_060093FA,
                   COUNT = k0::F_060094F4, ALLOC = k0::F_06009478;

// The defaults describe a running actor with an opponent 20 units away and no scene; a row names
// only what differs. Designated initialisers must follow the order of declaration, so moving a
// member breaks rows that set several.
struct task_world {
    uint16_t state;
    uint16_t actor_state = 1, run = 4;
    uint8_t event = 0, action = 16;
    int32_t x = 500, ox = 520, dz = 0;
    int16_t points = 100, max = 100;
    int16_t countdown = 0;
    uint32_t nearest = O, mark = MARK;
};
void task(guest_fixture &f, const task_world &w) {
    // Must come first, since it clears the records and marks the input words. It places A at 1000;
    // the next two lines replace both positions, because the screen edges are absolute.
    world(f, {w.ox - w.x, 0, 0, 0, 0, w.dz});
    f.put32(A + 124, u(w.x));
    f.put32(O + 124, u(w.ox));
    f.put16(R + 2, w.state);
    f.put16(R + 24, (uint16_t)w.countdown);
    f.put16(A, w.run);
    f.put16(A + 2, w.actor_state);
    f.put8(A + 86, w.action);
    f.put16(A + 242, (uint16_t)w.points);
    f.put16(A + 244, (uint16_t)w.max);
    f.put8(k0::STORY_EVENT, w.event);
    // The edges of the view, 300 and 700. Leaving takes more than 128 units beyond them: on the
    // left the limit is 300 - 128 = 172, so 171 leaves; on the right 829 is 129 past the edge. The
    // dormant state tests the left side only, hence the row that stays at 900.
    f.put32(game::CAMERA + 408, u(300));
    f.put32(game::CAMERA + 412, u(700));
    // One filled entry and one empty one, so the leaving case shows both the raise and the
    // skipping of a null pointer.
    f.put32(k0::STORY_ACTORS + 4, O);
    f.put32(k0::STORY_ACTORS + 8, 0);
    f.put16(O + 254, 10);
    // A non-zero fill makes the zeros stored by the wake-up visible.
    f.fill(MARK, MARK + 212, 0x33);
    f.stub_ret(PICK, O);
    f.stub_ret(NEAREST, w.nearest);
    f.stub_ret(COUNT, 2);
    f.stub_ret(ALLOC, w.mark);
    for (uint32_t a : {RESET, CLEAR, STEER, STEER2, CHOICE, GUARD, FREE, game::F_0606CCFC, game::F_0606CD04,
                       game::F_0606CD3A, game::F_0606CD5C})
        f.stub(a);
    f.random_script({0x1234});
}
// Leaves out the draw, the absolute value and the four calls that prepare the mark; their
// arguments are checked in the field case.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls)
        if (k.addr != k0::F_06012336 && k.addr != k0::F_0601BBBC && k.addr != game::F_0606CCFC &&
            k.addr != game::F_0606CD04 && k.addr != game::F_0606CD3A && k.addr != game::F_0606CD5C)
            v.push_back(k.addr);
    return v;
}

TEST(St111KindBControl, Task) {
    struct row {
        const char *name;
        // For the flight from state 19, half of max is rounded down: 49 of 101 is below 50 and
        // flees, 50 of 100 is not below 50 and goes on fighting.
        task_world w;
        std::vector<uint32_t> calls;
        uint16_t state;
        uint8_t action;
    };
    // clang-format off
    const std::vector<row> rows = {
        {"actor leaving: the end at once", {.state = 16, .actor_state = 2, .event = 1}, {FREE}, 49, 16},
        {"a scene: nothing", {.state = 16, .event = 1}, {}, 16, 16},
        {"start waits for the actor", {.state = 0, .actor_state = 0}, {}, 0, 16},
        {"start", {.state = 0, .action = 9}, {RESET, CLEAR}, 16, 16},
        {"go dormant", {.state = 1}, {RESET, CLEAR}, 18, 64},
        {"fight, state 16", {.state = 16}, {PICK, STEER, NEAREST, CHOICE, GUARD}, 16, 16},
        {"fight, state 17 steers by the second form", {.state = 17}, {PICK, STEER2, NEAREST, CHOICE, GUARD}, 17, 16},
        {"fight, counting down, no opponent", {.state = 16, .countdown = 3, .nearest = 0}, {NEAREST}, 16, 16},
        {"19 below half flees", {.state = 19, .points = 49, .max = 101}, {}, 32, 16},
        {"19 at half fights", {.state = 19, .points = 50, .max = 100, .countdown = 3}, {NEAREST, CHOICE, GUARD}, 19, 16},
        {"dormant, far: stays", {.state = 18, .action = 64, .ox = 700}, {NEAREST}, 18, 64},
        {"dormant, near in X, far in depth: stays", {.state = 18, .action = 64, .dz = 0x300000}, {NEAREST}, 18, 64},
        {"dormant, near: wakes", {.state = 18, .action = 64}, {NEAREST, RESET, CLEAR, NEAREST, COUNT, ALLOC}, 17, 3},
        {"dormant and hit: wakes far off", {.state = 18, .action = 100, .ox = 900}, {NEAREST, RESET, CLEAR, NEAREST, COUNT, ALLOC}, 17, 3},
        {"dormant, no mark free", {.state = 18, .action = 64, .mark = 0}, {NEAREST, RESET, CLEAR, NEAREST, COUNT, ALLOC}, 17, 3},
        {"dormant past the left edge: leaves", {.state = 18, .action = 64, .x = 171}, {}, 48, 64},
        {"dormant far right: stays", {.state = 18, .action = 64, .x = 900, .ox = 920, .nearest = 0}, {NEAREST}, 18, 64},
        {"flee from standing", {.state = 32}, {RESET, CLEAR, NEAREST}, 32, 65},
        {"flee past the right edge", {.state = 32, .action = 65, .x = 829}, {}, 48, 65},
        {"48 ends", {.state = 48}, {FREE}, 49, 16},
        {"49 frees again", {.state = 49}, {FREE}, 49, 16},
        {"another state", {.state = 20}, {}, 20, 16},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        task(f, w.w);
        f.c.r[4] = R;
        f.run(0x0609CC1E);
        EXPECT_EQ(called(f), w.calls);
        EXPECT_EQ(f.get16(R + 2), w.state);
        EXPECT_EQ(f.get8(A + 86), w.action);
        // An actor that is leaving or no longer running ends the task before anything else, even
        // during a scene. From 48 on the task is already ending and follows its own states.
        const bool ending = w.w.state < 48 && (w.w.actor_state >= 2 || w.w.run == 0);
        const bool cleared = w.w.event == 0 && !ending;
        // The input words are zeroed before the state is handled, and the stubbed choice adds
        // nothing, so zero remains even in the fighting rows. A scene or an early end returns
        // before that and leaves the mark.
        for (uint32_t pad : {418u, 420u}) EXPECT_EQ(f.get16(A + pad), cleared ? 0u : U) << "+" << pad;
        for (const call_rec &k : f.calls) {
            // These take the task record in R4, not the actor, because they need both A and O from
            // it.
            const bool on_record =
                k.addr == STEER || k.addr == STEER2 || k.addr == CHOICE || k.addr == GUARD || k.addr == FREE;
            if (on_record) {
                EXPECT_EQ(gt_hex(k.r[4]), gt_hex(R)) << gt_hex(k.addr);
            }
        }
    }
}

// The values the task writes: the wake-up's facing, timer and mark; the flight's turn; leaving the screen.
TEST(St111KindBControl, TaskFields) {
    {
        guest_fixture f{&st111_module};
        task(f, {.state = 18, .action = 64, .x = 520, .ox = 500});
        // Set beforehand so that the wake-up's clearing of both bytes can be seen.
        f.put8(A + 285, 1), f.put8(A + 280, 1);
        f.c.r[4] = R;
        f.run(0x0609CC1E);
        EXPECT_EQ(f.get8(A + 187), 1u) << "facing the opponent at smaller X";
        EXPECT_EQ(f.get8(A + 263), 2u);
        EXPECT_EQ(f.get8(A + 285) | f.get8(A + 280), 0u);
        EXPECT_EQ(f.get16(R + 24), 1u);
        EXPECT_EQ(gt_hex(f.get32(R + 12)), gt_hex(O));
        EXPECT_EQ(f.get8(MARK + 186), 0u);
        EXPECT_EQ(f.get8(MARK + 91), 60u);
        EXPECT_EQ(f.get16(MARK + 180), 16u);
        EXPECT_EQ(f.get16(MARK + 160), 144u);
        EXPECT_EQ(gt_hex(f.get32(MARK + 124)), gt_hex(u(520)));
        // A stands at height 0, so the mark appears 72 units above it, at the same X.
        EXPECT_EQ(gt_hex(f.get32(MARK + 128)), gt_hex(u(-72)));
        EXPECT_EQ(f.get32(MARK + 136) | f.get32(MARK + 156), 0u);
        EXPECT_EQ(f.get16(MARK + 164), 0x100u);
        EXPECT_EQ(f.get16(MARK + 174), 4u);
        // Each helper prepares its own part of the new record, so the offsets 0, 76, 100 and 120
        // have to go with the right routine.
        const std::vector<std::pair<uint32_t, uint32_t>> clears = {{game::F_0606CCFC, MARK},
                                                                   {game::F_0606CD04, MARK + 76},
                                                                   {game::F_0606CD3A, MARK + 100},
                                                                   {game::F_0606CD5C, MARK + 120}};
        for (const auto &[fn, at] : clears)
            for (const call_rec &k : f.calls)
                if (k.addr == fn) {
                    EXPECT_EQ(gt_hex(k.r[4]), gt_hex(at)) << gt_hex(fn);
                }
        for (const call_rec &k : f.calls)
            if (k.addr == ALLOC) {
                EXPECT_EQ(k.r[4], 176u);
                EXPECT_EQ(k.r[5], 528u);
                // The 2 comes from the COUNT stub and is passed on to the allocation.
                EXPECT_EQ(k.r[6], 2u);
                EXPECT_EQ(gt_hex(k.r[7]), gt_hex(game::F_060776F8));
            }
    }
    {
        guest_fixture f{&st111_module};
        task(f, {.state = 32, .x = 520, .ox = 500});
        f.c.r[4] = R;
        f.run(0x0609CC1E);
        // Same positions as in the wake-up above, where facing O gave 1; fleeing gives the
        // opposite side.
        EXPECT_EQ(f.get8(A + 187), 0u) << "turned away from the opponent";
        EXPECT_EQ(f.get8(A + 280), 1u);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), "00030000");
    }
    {
        guest_fixture f{&st111_module};
        task(f, {.state = 32, .action = 65, .x = 171});
        f.c.r[4] = R;
        f.run(0x0609CC1E);
        // An actor state of 2 is also what makes the task end at once on a later run.
        EXPECT_EQ(f.get16(A + 2), 2u);
        EXPECT_EQ(f.get16(O + 254), 18u) << "table entry 1 raised by 8, entry 2 empty";
    }
}

// The task's entries inside: the other states' tail by T, and state 18 with its registers.
TEST(St111KindBControl, TaskInside) {
    struct row {
        const char *name;
        uint32_t entry;
        bool t;
        std::vector<uint32_t> calls;
        uint16_t state;
    };
    const std::vector<row> rows = {
        {"T set: freed", 0x0609CCB0, true, {FREE}, 7},
        {"T clear: nothing", 0x0609CCB0, false, {}, 7},
        {"dormant from its registers", 0x0609CDD6, false, {NEAREST, RESET, CLEAR, NEAREST, COUNT, ALLOC}, 17},
        {"the depth test by T", 0x0609CE74, true, {}, 7},
        {"the depth test, T clear: wakes", 0x0609CE74, false, {RESET, CLEAR, NEAREST, COUNT, ALLOC}, 17},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        // State 7 has no handler of its own, so a 7 afterwards shows that the entered code did not
        // store a state, and 17 shows that it woke up.
        task(f, {.state = 7, .action = 64});
        for (uint32_t k = 0; k < 7; ++k) f.push_arg(0xA5A50000u + k);
        // Pushed last and so popped first: the return address that ends the run. With the seven
        // words above it, the exit must bring R15 back to the top of the stack.
        f.push_arg(SH2_SENTINEL_PR);
        // R0 is the offset of X in a record and R3 is -128 in fixed point, the margin beyond the
        // left edge.
        f.c.r[13] = R, f.c.r[14] = A, f.c.r[0] = 124, f.c.r[3] = 0xFF800000u, f.c.r[8] = 48;
        // At 0609CE74 the search is already over, so R10 holds the opponent found and the expected
        // calls lack the first NEAREST; the other entries get the actor table there.
        f.c.r[9] = game::F_0606EA28, f.c.r[10] = w.entry == 0x0609CE74 ? O : k0::STORY_ACTORS, f.c.r[11] = 1;
        f.c.r[12] = 0, f.c.t = w.t;
        f.run_raw(w.entry);
        EXPECT_EQ(called(f), w.calls);
        EXPECT_EQ(f.get16(R + 2), w.state);
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
    }
}

}  // namespace
