// The special fighter's computer-control task: its states, the end when the fighter goes, the story-event
// byte, the target counter and the order of steering, decisions and guard; the decisions against the
// nearest opponent and their inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/st102/st102.h"
#include "st102_rig.h"

namespace {

// Runs the control task and its decision routine in a guest memory image whose outside callees are
// stubs, then compares the recorded calls and the written words with table rows. F is the
// fighter's record, B the 36-byte task block that points to it at +8, FOE the opponent's record.
// The first test stubs the decision routine and looks at the task alone; the other two run the
// real decisions through decide_rig, which lays out positions and feeds random numbers, and check,
// which compares the outcome. Each row builds a fresh fixture, so nothing carries over between
// rows.
constexpr uint32_t F = 0x060C1000u, B = 0x060C2000u, FOE = 0x060C3000u;

TEST(St102SpecialControl, States) {
    // Rows fill these fields by position, and the three halfwords do not follow memory order:
    // state goes to B+2, fighter_state to F+2 and fighter_length to F+0. They share a type, so two
    // swapped values would still compile.
    struct row {
        const char *name;
        uint16_t state, fighter_state, fighter_length;
        uint8_t story;
        int16_t counter;
        uint32_t target, nearest;
        // Callee addresses in call order, so an extra, absent or swapped call fails the row.
        std::vector<uint32_t> want;
        uint16_t state_after;
        bool cleared;  // the pad words
    };
    const uint32_t FREE = k0::F_060093FA, AE10 = st102::F_0609AE10;
    // The rows also fix which test comes first. A fighter state of 2 or 3, or a length of 0, frees
    // the task before the pad words are touched, even under the story byte. The story byte then
    // stops a pass with the pad words still intact. After those two tests the pad words are
    // cleared, which is why the state 49 row with a running fighter both clears them and frees.
    const row rows[] = {
        {"0, the fighter not running", 0, 0, 1, 0, 7, 0, 0, {}, 0, true},
        {"0, the fighter running: stand it up", 0, 1, 1, 0, 7, 0, 0, {game::F_0606C5F0}, 16, true},
        {"the fighter ending: freed at once", 16, 2, 1, 0, 7, 0, FOE, {FREE}, 49, false},
        {"the fighter's block gone", 0, 0, 0, 0, 7, 0, FOE, {FREE}, 49, false},
        {"gone under the story byte: freed still", 16, 3, 1, 1, 7, 0, FOE, {FREE}, 49, false},
        {"49 frees again", 49, 1, 1, 0, 7, 0, FOE, {FREE}, 49, true},
        {"story byte: nothing", 16, 1, 1, 1, 7, 0, FOE, {}, 16, false},
        {"16 counting, no target",
         16,
         1,
         1,
         0,
         7,
         0,
         FOE,
         {game::F_0606EA28, AE10, game::F_0606CBF8},
         16,
         true},
        {"16 counting, a target",
         16,
         1,
         1,
         0,
         7,
         FOE,
         FOE,
         {game::F_0606C70E, game::F_0606EA28, AE10, game::F_0606CBF8},
         16,
         true},
        {"16 counter out: a new target",
         16,
         1,
         1,
         0,
         0,
         0,
         FOE,
         {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, AE10, game::F_0606CBF8},
         16,
         true},
        {"16 no opponent near: no decision, no guard", 16, 1, 1, 0, 7, 0, 0, {game::F_0606EA28}, 16, true},
        {"an unknown state", 20, 1, 1, 0, 7, 0, FOE, {}, 20, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st102_module};
        f.fill(F, F + 440, 0);
        f.fill(B, B + 36, 0);
        f.put16(B + 2, w.state);
        f.put32(B + 8, F);
        f.put16(B + 24, (uint16_t)w.counter);
        f.put32(B + 12, w.target);
        f.put16(F + 0, w.fighter_length);
        f.put16(F + 2, w.fighter_state);
        // A nonzero pattern in the pad words and in VX lets a cleared word be told from one that
        // was not written.
        for (uint32_t p : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(F + p, 0x1234);
        f.put32(F + act::VX, 0x55);
        f.put8(k0::STORY_EVENT, w.story);
        f.stub_ret(game::F_0606ECF2, FOE);
        // The stubbed random number has bits outside the mask: 0x1FFF & 0x4FF = 0x4FF, so a
        // counter stored without masking would read 0x1FFF.
        f.stub_ret(k0::F_06012336, 0x1FFF);
        f.stub_ret(game::F_0606EA28, w.nearest);
        for (uint32_t a :
             {game::F_0606C5F0, game::F_0606C70E, st102::F_0609AE10, game::F_0606CBF8, k0::F_060093FA})
            f.stub(a);
        // Marks the saved registers, so that the value R14 holds at a tail jump shows whether the
        // frame was popped before it.
        for (int k = 12; k <= 14; ++k) f.c.r[k] = 0xA5A50000u + (uint32_t)k;
        f.c.r[4] = B;
        f.run(0x0609AD04);
        std::vector<uint32_t> got;
        for (const call_rec &c : f.calls) got.push_back(c.addr);
        EXPECT_EQ(got, w.want);
        EXPECT_EQ(f.get16(B + 2), w.state_after);
        EXPECT_EQ(f.get16(F + act::HELD), w.cleared ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(F + act::PRESSED), w.cleared ? 0u : 0x1234u);
        EXPECT_EQ(f.get16(F + act::CHANGED), w.cleared ? 0u : 0x1234u);
        // Three of the callees take the fighter's record in R4 and the others the task block. The
        // random number routine is left out because its R4 is not part of the expectation.
        for (const call_rec &c : f.calls) {
            const bool on_fighter =
                c.addr == game::F_0606C5F0 || c.addr == game::F_0606ECF2 || c.addr == game::F_0606EA28;
            if (c.addr != k0::F_06012336) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(on_fighter ? F : B)) << gt_hex(c.addr);
            }
            // A tail-called routine returns straight to the task's own caller, so at the jump PR
            // must already be the outer return address and R14 must be restored.
            if (c.addr == k0::F_060093FA || c.addr == game::F_0606CBF8) {
                EXPECT_EQ(gt_hex(c.pr), gt_hex(SH2_SENTINEL_PR)) << "a tail call";
                EXPECT_EQ(gt_hex(c.r[14]), "A5A5000E");
            }
        }
        // Standing up also resets the counter from 7 to 0, so the next pass in state 16 would
        // start by choosing a target.
        if (w.state_after == 16 && w.state == 0) {
            EXPECT_EQ(f.get8(F + act::ACTION), 16u);
            EXPECT_EQ(f.get8(F + act::MOTION), 2u);
            EXPECT_EQ(f.get32(F + act::VX), 0u);
            EXPECT_EQ(f.get16(B + 24), 0u);
        }
        // The pass that finds the counter at 0 stores the fresh value without counting it down:
        // 0x4FF, not 0x4FE. The new target is steered to in that same pass.
        if (w.counter == 0) {
            EXPECT_EQ(f.get16(B + 24), 0x4FFu) << "the mask 0x4FF";
            EXPECT_EQ(gt_hex(f.get32(B + 12)), gt_hex(FOE));
        } else if (w.state == 16 && !w.story && w.fighter_state < 2) {
            // An ordinary pass in state 16 takes one off the counter, 7 to 6, whether or not there
            // is a target or an opponent near.
            EXPECT_EQ(f.get16(B + 24), 6u);
        }
        // The opponent found must be stored at B+16, because the decision routine reads it from
        // the block and not from a register.
        if (w.nearest && got.size() > 1 && got.back() == game::F_0606CBF8) {
            EXPECT_EQ(gt_hex(f.get32(B + 16)), gt_hex(FOE));
        }
    }
}

// ---- The decisions: F against its nearest opponent O by the distances, in units of 16.0.

constexpr int32_t M(double v) {
    // One unit is 16.0 in 16.16 fixed point, so M(1.5) is 0x00180000 and M(-9) is 0xFF700000 as a
    // guest word. The cast cuts toward zero, which keeps M(7.9) below M(8).
    return (int32_t)(v * 0x00100000);
}
constexpr uint16_t KEPT = 0x5555;  // what the tests leave in the pad words
// The return address expected in PR at the turn call. One value serves all rows with a turn, so
// the different rules must reach the turn through the same call instruction.
constexpr uint32_t RET_TURN = 0x0609B1C2u;

// Smaller heights are higher up: h = -5 over floor = 0 is a fighter in the air, and h equal to
// floor is one standing.
struct pos {
    int32_t x = 0, h = 0, floor = 0, z = 0;
};
pos at(double x, double h = 0, double floor = 0, double z = 0) {
    return {M(x), M(h), M(floor), M(z)};
}
// Byte address, relative to the record, of a slot's completed flag; slot 14 gives COMMANDS + 58.
// The command-move check finds its finished inputs in these same flags.
uint32_t done_of(int slot) {
    return act::COMMANDS + 4u * (uint32_t)slot + 2u;
}

// The random number stub keeps a pointer to this object, so a rig has to stay where it was built;
// a copy would go on drawing from the first one.
struct decide_rig {
    guest_fixture f{&st102_module};
    std::vector<uint32_t> draws;  // the random numbers in turn, then one that matches no rule
    size_t drawn = 0;
    decide_rig(const pos &a, const pos &o, const std::vector<uint32_t> &d) : draws(d) {
        f.fill(F, F + 440, 0);
        f.fill(FOE, FOE + 440, 0);
        f.fill(B, B + 36, 0);
        f.put32(B + 8, F);
        f.put32(B + 16, FOE);
        for (auto [r, p] : {std::pair{F, a}, std::pair{FOE, o}}) {
            f.put32(r + act::X, (uint32_t)p.x);
            f.put32(r + act::HEIGHT, (uint32_t)p.h);
            f.put32(r + act::FLOOR, (uint32_t)p.floor);
            f.put32(r + act::DEPTH, (uint32_t)p.z);
        }
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(F + w, KEPT);
        // Stands in for the absolute value routine with real arithmetic, since the distance rules
        // depend on its result. Unsigned negation keeps the most negative word defined.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        f.stub(game::F_0606EEFE);
        f.stub(k0::F_06012336, [this](sh2_ctx &c) {
            // Running past the list does not stop the routine, but drawn still counts the extra
            // request, and check then reports it.
            c.r[0] = drawn < draws.size() ? draws[drawn] : 0xFFFFFFFFu;
            ++drawn;
        });
    }
    // The frame of the decisions pushed (R14 to R8, PR) and the routine's registers, for an inner entry.
    void inside(int32_t dx, int32_t dy) {
        // R14 goes in first and PR last, so PR lies on top. The routine's exit code pops these
        // words, and check later looks for the R14 and R8 markers and for an empty stack.
        for (int k = 14; k >= 8; --k) f.push_arg(GT_CANARY + (uint32_t)k);
        f.push_arg(SH2_SENTINEL_PR);
        // An inner entry skips the code that loads these registers, so both records, both
        // distances, the turn routine's address and the constants 4 and 1 must be supplied here.
        f.c.r[14] = F, f.c.r[13] = FOE, f.c.r[12] = (uint32_t)dx, f.c.r[8] = (uint32_t)dy;
        f.c.r[9] = 4, f.c.r[10] = game::F_0606EEFE, f.c.r[11] = 1;
    }
    std::vector<uint32_t> callees() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls)
            if (c.addr != k0::F_0601BBBC) v.push_back(c.addr);
        return v;
    }
};

// The defaults describe a pass that decides nothing, so a row names just what differs. The fields
// from held to turn are expected results; draws, action, facing and success are inputs. Designated
// initialisers must follow this declaration order.
struct decide_case {
    const char *name;
    pos a, o;
    std::vector<uint32_t> draws = {};
    uint16_t held = KEPT, pressed = KEPT, changed = KEPT;
    int slot = 0;  // the command slot completed, 0 = none
    bool turn = false;
    uint8_t action = 16, facing = 0;
    bool success = true;
};

void check(const decide_rig &g, const decide_case &r) {
    EXPECT_EQ(gt_hex(g.f.get16(F + act::HELD)), gt_hex(r.held));
    EXPECT_EQ(gt_hex(g.f.get16(F + act::PRESSED)), gt_hex(r.pressed));
    EXPECT_EQ(gt_hex(g.f.get16(F + act::CHANGED)), gt_hex(r.changed));
    // Looks at all of slots 8 to 15, so a flag set in the wrong slot fails as well as one not set.
    // With slot 0 the whole range must stay clear.
    for (int s = 8; s <= 15; ++s) EXPECT_EQ(g.f.get8(F + done_of(s)), s == r.slot ? 1u : 0u) << "slot " << s;
    const std::vector<call_rec> turns = calls_to(g.f, game::F_0606EEFE);
    // Must be an ASSERT, because turns[0] is read below. It leaves this helper alone, and the
    // caller carries on.
    ASSERT_EQ(turns.size(), r.turn ? 1u : 0u);
    if (r.turn) {
        EXPECT_EQ(gt_hex(turns[0].r[4]), gt_hex(F));
        EXPECT_EQ(gt_hex(turns[0].r[5]), gt_hex(FOE));
        EXPECT_EQ(gt_hex(turns[0].pr), gt_hex(RET_TURN));
    }
    // The exact number of draws shows which rules were asked. The row at 16.0 lists two, so a
    // third request there fails even though nothing else would change.
    EXPECT_EQ(g.drawn, r.draws.size());
    EXPECT_EQ(g.f.c.r[15], GT_STACK_TOP);
    EXPECT_EQ(g.f.c.r[14], GT_CANARY + 14);
    EXPECT_EQ(g.f.c.r[8], GT_CANARY + 8);
}

TEST(St102SpecialControl, Decisions) {
    const pos A0{};
    // In held, 0x80 and 0x40 point toward larger and smaller X and 0x10 is the jump, so 0x90 is a
    // jump toward larger X. In the draws, multiples of 16 make a rule hit and 1 makes it miss. For
    // {1, 1, 0x30} at 12.0 the first draw misses, the second is odd and picks the odd rules, and
    // the third starts the slow volley. The slot follows the facing: 14 for 0, 15 for 1. Rows
    // decided by height alone take no draw.
    const decide_case rows[] = {
        {.name = "no success: nothing", .a = A0, .o = at(1), .success = false},
        {.name = "another depth line (1 deep is still the same)", .a = A0, .o = at(1, 0, 0, 1.5)},
        {.name = "9.0: the jump toward larger X",
         .a = A0,
         .o = at(9, 0, 0, 1),
         .draws = {0x10},
         .held = 0x90},
        {.name = "9.0 toward smaller X", .a = A0, .o = at(-9), .draws = {0x20}, .held = 0x50},
        {.name = "charging, near: release", .a = A0, .o = at(7.9), .pressed = 0x1000, .action = 221},
        {.name = "charging at 8.0: no release", .a = A0, .o = at(8), .action = 221},
        {.name = "charging at 9.0: the jump draw first", .a = A0, .o = at(9), .draws = {1}, .action = 221},
        {.name = "the blast, facing 0", .a = A0, .o = at(2), .draws = {0x40}, .changed = 0x1000, .slot = 14},
        {.name = "the blast, facing 1",
         .a = A0,
         .o = at(2),
         .draws = {0x80},
         .changed = 0x1000,
         .slot = 15,
         .facing = 1},
        {.name = "odd, 2.0: toward and 4",
         .a = A0,
         .o = at(2),
         .draws = {1, 1},
         .held = 0x80,
         .pressed = 4,
         .turn = true},
        {.name = "odd, exactly 3.0: 0 and 1",
         .a = A0,
         .o = at(-3),
         .draws = {1, 1},
         .held = 0,
         .pressed = 1,
         .turn = true},
        {.name = "odd, 4.5: 0 and 4",
         .a = A0,
         .o = at(4.5),
         .draws = {1, 1},
         .held = 0,
         .pressed = 4,
         .turn = true},
        {.name = "odd, 5.5 toward smaller X: toward and 1",
         .a = A0,
         .o = at(-5.5),
         .draws = {1, 1},
         .held = 0x40,
         .pressed = 1,
         .turn = true},
        {.name = "odd, 7.0: toward and 4",
         .a = A0,
         .o = at(7),
         .draws = {1, 1},
         .held = 0x80,
         .pressed = 4,
         .turn = true},
        {.name = "odd, 12.0: the slow volley",
         .a = A0,
         .o = at(12),
         .draws = {1, 1, 0x30},
         .changed = 1,
         .slot = 14},
        {.name = "odd, 12.0, no volley: the fast-volley draw",
         .a = A0,
         .o = at(12),
         .draws = {1, 1, 1, 0x10},
         .changed = 4,
         .slot = 14},
        {.name = "odd, 20.0: the fast volley, facing 1",
         .a = A0,
         .o = at(20),
         .draws = {1, 1, 0x20},
         .changed = 4,
         .slot = 15,
         .facing = 1},
        {.name = "odd, 32.0: the air rules, nothing", .a = A0, .o = at(32), .draws = {1, 1}},
        {.name = "even, 2.0: 0x20 and 1",
         .a = A0,
         .o = at(2),
         .draws = {1, 2},
         .held = 0x20,
         .pressed = 1,
         .turn = true},
        {.name = "even, 4.0: 0x20 and 4",
         .a = A0,
         .o = at(4),
         .draws = {1, 2},
         .held = 0x20,
         .pressed = 4,
         .turn = true},
        {.name = "even, 6.0: slide 218", .a = A0, .o = at(6), .draws = {1, 0}, .changed = 1, .slot = 10},
        {.name = "even, 12.0: slide 219",
         .a = A0,
         .o = at(12),
         .draws = {1, 0, 0x10},
         .changed = 4,
         .slot = 10},
        {.name = "even, 12.0, no slide", .a = A0, .o = at(12), .draws = {1, 0, 1}},
        {.name = "even, 16.0: no draw", .a = A0, .o = at(16), .draws = {1, 0}},
        {.name = "O jumping, near: rising attack 216", .a = A0, .o = at(5, -5), .changed = 1, .slot = 8},
        {.name = "O jumping, dy 7.0: rising attack 217", .a = A0, .o = at(5, -7), .changed = 4, .slot = 8},
        {.name = "O jumping, dx 7.0: 217", .a = A0, .o = at(7, -7), .changed = 4, .slot = 8},
        {.name = "O jumping far up: nothing", .a = A0, .o = at(5, -8)},
        {.name = "F higher, near: 0x20 and 1",
         .a = at(0, -4.5, 0),
         .o = at(3),
         .held = 0x20,
         .pressed = 1,
         .turn = true},
        {.name = "F higher, dx 4.0: 0x20 and 4",
         .a = at(0, -4.5, 0),
         .o = at(4),
         .held = 0x20,
         .pressed = 4,
         .turn = true},
        {.name = "F higher, dy 6.0: nothing", .a = at(0, -6), .o = at(3)},
        {.name = "both up, F lower: 0 and 1",
         .a = at(0, -1),
         .o = at(3, -5),
         .held = 0,
         .pressed = 1,
         .turn = true},
        {.name = "both up, F lower: 0 and 4",
         .a = at(0, -1),
         .o = at(5, -6.5),
         .held = 0,
         .pressed = 4,
         .turn = true},
        {.name = "both up, F lower, far: nothing", .a = at(0, -1), .o = at(6, -2)},
        {.name = "F up, O on its floor and lower: nothing", .a = at(0, 2, 3), .o = at(1)},
    };
    for (const decide_case &r : rows) {
        SCOPED_TRACE(r.name);
        decide_rig g(r.a, r.o, r.draws);
        // Both answers have bit 8 set and differ in the low byte, so a routine that tested the
        // whole word would take 0x100 for success.
        g.f.stub_ret(game::F_0606EF58, r.success ? 0x101u : 0x100u);
        g.f.put8(F + act::ACTION, r.action);
        g.f.put8(F + act::FACING, r.facing);
        g.f.c.r[4] = B;
        g.f.run(st102::F_0609AE10);
        check(g, r);
        ASSERT_FALSE(g.f.calls.empty());
        // The success question has to come first, with the fighter in R4, even in the row where it
        // ends the pass.
        EXPECT_EQ(g.f.calls[0].addr, game::F_0606EF58);
        EXPECT_EQ(gt_hex(g.f.calls[0].r[4]), gt_hex(F));
    }
}

// The inner entries with the routine's frame and registers: the fast-volley draw takes the random number
// in R0 and the absolute value in R3; the air rules; F higher with the 4.0 test already made (T).
TEST(St102SpecialControl, DecisionsInnerEntries) {
    // The distances are passed in registers and need not agree with the positions in c. r0 and t
    // hold what the code before the entry would have left in R0 and the T bit.
    struct row {
        decide_case c;
        uint32_t entry;
        int32_t dx, dy;
        uint32_t r0 = 0, t = 0;
    };
    const pos A0{};
    // Two rows set T against the distance on purpose. With T clear and dx 9.0 the first row of the
    // rule is still taken, and with T set and dx 1.0 the second, so the entry must go by T and not
    // compare dx with 4.0 again. The second row does keep its own outer limit, as dx 8.0 gives
    // nothing.
    const row rows[] = {
        {{.name = "fast draw: low bits 0", .a = A0, .o = at(20), .changed = 4, .slot = 14},
         0x0609B03E,
         M(20),
         0,
         0x70},
        {{.name = "fast draw: low bits 1, air rules", .a = A0, .o = at(20)}, 0x0609B03E, M(20), 0, 0x71},
        {{.name = "air: O jumping", .a = A0, .o = at(3, -3), .changed = 1, .slot = 8},
         0x0609B0E4,
         M(3),
         M(3)},
        {{.name = "air: F higher, far", .a = at(0, -9), .o = A0}, 0x0609B0E4, M(9), M(9)},
        {{.name = "above, T clear: dy 4.0", .a = A0, .o = A0, .held = 0x20, .pressed = 1, .turn = true},
         0x0609B138,
         M(9),
         M(4),
         0,
         0},
        {{.name = "above, T set: the second row", .a = A0, .o = A0, .held = 0x20, .pressed = 4, .turn = true},
         0x0609B138,
         M(1),
         M(4),
         0,
         1},
        {{.name = "above, T set, dx 8.0: nothing", .a = A0, .o = A0}, 0x0609B138, M(8), M(1), 0, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.c.name);
        // The draw list is empty, so these entries may not ask for a random number; the
        // fast-volley draw gets its own in R0.
        decide_rig g(w.c.a, w.c.o, {});
        g.inside(w.dx, w.dy);
        g.f.c.r[0] = w.r0;
        // The fast-volley entry calls the absolute value routine through R3, so the address must
        // be there beforehand.
        g.f.c.r[3] = k0::F_0601BBBC;
        g.f.c.t = w.t;
        g.f.run_raw(w.entry);
        check(g, w.c);
        if (w.entry == 0x0609B03E) {
            ASSERT_FALSE(g.f.calls.empty());
            EXPECT_EQ(g.f.calls[0].addr, k0::F_0601BBBC);
            // The low four bits are taken before the call: 0x70 gives 0 and fires the volley, 0x71
            // gives 1 and falls through to the air rules.
            EXPECT_EQ(g.f.calls[0].r[4], w.r0 & 0xFu);
        }
    }
}

}  // namespace
