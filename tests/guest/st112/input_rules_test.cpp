// The stage character's input rules: the success roll, the lanes by depth, the ground lists by a draw's
// parity, the air section by who stands and who is higher, the facing's slot pairs, the face step, the
// number of draws per frame, and the entries inside the routine with the frame and registers there.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"

namespace {

// R is the record handed to the routine. Its two pointers lead to A, the actor whose pad words and
// command slots are checked, and O, the opponent. The blocks lie at least 0x1000 apart, so the
// 36-byte and 440-byte fills cannot overlap.
constexpr uint32_t R = 0x060C5000u, A = 0x060C1004u, O = 0x060C2004u;
// Heights shrink going up: an actor stands when its height equals its floor, and 0xC00000 is
// 0x400000 above this floor.
constexpr uint32_t FLOOR = 0x01000000u;
// The pattern is nonzero on purpose: a rule that stores 0 in a pad word can then be told from a
// rule that leaves the word alone.
constexpr uint16_t KEEP = 0x5555;  // the pad words as the approach step left them
// Slot 0 is a valid index, so the absence of a slot needs a negative value.
constexpr int NONE = -1;

// One actor's placement. The defaults put it on the floor at X 0 and depth 0, so a row spells out
// only what matters to its rule.
struct side {
    uint32_t x = 0, height = FLOOR, floor = FLOOR, depth = 0;
};

// A fresh guest memory with both actors placed and the two helper calls stubbed. The random
// source, and the success roll where it is reached, are left to the test, because their answers
// differ from row to row.
struct rules_world {
    guest_fixture f{&st112_module};
    rules_world(const side &own, const side &opp, uint8_t facing, int16_t points) {
        // Zeroing comes first, since the later stores write into these blocks. It also clears the
        // command slots, so a nonzero completed byte afterwards was written by the routine under
        // test.
        f.fill(R, R + 36, 0);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 440, 0);
        f.put32(R + ctl::ACTOR, A);
        f.put32(R + ctl::OPPONENT, O);
        for (auto [a, s] : {std::pair{A, own}, std::pair{O, opp}}) {
            f.put32(a + act::X, s.x);
            f.put32(a + act::HEIGHT, s.height);
            f.put32(a + act::FLOOR, s.floor);
            f.put32(a + act::DEPTH, s.depth);
        }
        f.put8(A + act::FACING, facing);
        f.put16(A + act::GAUGE, (uint16_t)points);
        for (uint32_t w : {act::HELD, act::PRESSED, act::CHANGED}) f.put16(A + w, KEEP);
        // Stands in for the absolute value, which the distance tests rely on: a difference of 0 -
        // 0x400000 arrives as 0xFFC00000, is negative when read as signed, and goes back as
        // 0x400000.
        f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
        // The face step does nothing here. It is stubbed so that the call is recorded, and faces()
        // counts it from that record.
        f.stub(game::F_0606EEFE);
    }
    // Counts the recorded face calls and checks on the way that each got the actor in R4 and the
    // opponent in R5.
    int faces() const {
        int n = 0;
        for (const call_rec &k : f.calls)
            if (k.addr == game::F_0606EEFE) {
                EXPECT_EQ(k.r[4], A);
                EXPECT_EQ(k.r[5], O);
                ++n;
            }
        return n;
    }
    // The one completed byte of the actor's 32 slots, or NONE.
    int flagged() const {
        // Slots are 4 bytes apart with the completed byte at +2, so slot 14 is read at COMMANDS +
        // 58. A second marked slot fails the check inside the loop, as does a mark other than 1;
        // the last one found is returned.
        int at = NONE;
        for (int k = 0; k < 32; ++k)
            if (f.get8(A + act::COMMANDS + 4 * k + 2) != 0) {
                EXPECT_EQ(at, NONE) << "two slots";
                EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * k + 2), 1u);
                at = k;
            }
        return at;
    }
};

// What a row expects to have changed. The defaults mean untouched, so an empty {} states that no
// pad word, slot or face call came out of the run, and .held = 0 states that a zero was really
// stored.
struct outcome {
    uint16_t held = KEEP, pressed = KEEP, changed = KEEP;
    // Where the table tries a rule at both facings, facing 1 gives the slot after that of facing
    // 0: 14 and 15 for the first far rule, 18 and 19 for the second.
    int slot = NONE;
    int faces = 0;
};

// Compares all effects at once, including those a row does not name. The number of draws is part
// of the result: one draw more or less would shift the random sequence for whatever draws next,
// even if the same rule fired.
void expect_outcome(const rules_world &w, const outcome &want, int draws, int got_draws) {
    EXPECT_EQ(gt_hex(w.f.get16(A + act::HELD)), gt_hex(want.held));
    EXPECT_EQ(gt_hex(w.f.get16(A + act::PRESSED)), gt_hex(want.pressed));
    EXPECT_EQ(gt_hex(w.f.get16(A + act::CHANGED)), gt_hex(want.changed));
    EXPECT_EQ(w.flagged(), want.slot);
    EXPECT_EQ(w.faces(), want.faces);
    EXPECT_EQ(got_draws, draws);
}

// The distance at which several rules change over. At exactly this X distance there is no jump on
// the ground, and the last two rules of the air section stay out; at 0x900000 the fifth rule above
// can fire.
constexpr uint32_t M = 0x800000;
// The floor stays at FLOOR whatever the height, so passing a smaller height is enough to put the
// actor in the air.
side at(uint32_t x, uint32_t height = FLOOR, uint32_t depth = 0) {
    return {x, height, FLOOR, depth};
}

TEST(St112InputRules, Rules) {
    // A row is run from the top of the routine. For example, standing 0x3C0000 apart at equal
    // depth, a first draw of 1 picks list A and gives held 0, pressed 1; a draw of 0 picks list B
    // and gives held 0x20, pressed 1.
    struct row {
        const char *name;
        side own, opp;
        uint8_t facing;
        // Stored in the gauge word. The rows sit on both sides of the limits: 16 against 17 for
        // the first far draw, 128 against 129 for the second, 64 against 65 for the late rules of
        // the ground lists.
        int16_t points;
        // The answer of the success roll: 1 lets the rules run, 0x100 stops the routine before it
        // writes or draws anything.
        uint32_t roll;
        // The random values in the order they are consumed. The length is checked too, so list
        // exactly as many as the path takes; an empty list claims that no draw happens.
        std::vector<uint32_t> draws;
        outcome want;
    } rows[] = {
        {"a failed roll writes nothing", at(0), at(0x100000), 0, 200, 0x100, {}, {}},
        {"far lane, first rule, facing 0",
         at(0),
         at(0x400000, FLOOR, 0x100001),
         0,
         17,
         1,
         {0x30},
         {.changed = 0x1000, .slot = 14}},
        {"far lane, first rule, facing 1",
         at(0),
         at(0x400000, FLOOR, 0x100001),
         1,
         17,
         1,
         {0x30},
         {.changed = 0x1000, .slot = 15}},
        {"far lane, points 16: no first draw; 128 or less: no second",
         at(0),
         at(0x400000, FLOOR, 0x200000),
         0,
         16,
         1,
         {},
         {}},
        {"far lane, second rule, facing 0",
         at(0x900000),
         at(0, FLOOR, 0x200000),
         0,
         129,
         1,
         {0},
         {.changed = 0x1000, .slot = 18}},
        {"far lane, second rule, facing 1",
         at(0x900000),
         at(0, FLOOR, 0x200000),
         1,
         129,
         1,
         {0},
         {.changed = 0x1000, .slot = 19}},
        {"far lane, the second draw fails", at(0x900000), at(0, FLOOR, 0x200000), 1, 129, 1, {1}, {}},
        {"depth 0x100000 is the near lane: the nearest toward press",
         at(0),
         at(0x300000, FLOOR, 0x100000),
         0,
         0,
         1,
         {1},
         {.held = 0x80, .pressed = 4, .faces = 1}},
        {"the middle band's jump, opponent at smaller X",
         at(0x900000),
         at(0),
         0,
         0,
         1,
         {0x10},
         {.held = 0x50}},
        {"the middle band's jump, opponent at larger X",
         at(0),
         at(0x900000),
         0,
         0,
         1,
         {0x20},
         {.held = 0x90}},
        {"equal X: toward is 0x40",
         at(0x100000),
         at(0x100000),
         0,
         0,
         1,
         {1},
         {.held = 0x40, .pressed = 4, .faces = 1}},
        {"list A, 0x3C0000: no direction, first button",
         at(0),
         at(0x3C0000),
         0,
         0,
         1,
         {1},
         {.held = 0, .pressed = 1, .faces = 1}},
        {"list A, 0x4C0000: toward, first button",
         at(0),
         at(0x4C0000),
         0,
         0,
         1,
         {1},
         {.held = 0x80, .pressed = 1, .faces = 1}},
        {"list A, 0x700000: no direction, second button",
         at(0),
         at(0x700000),
         0,
         0,
         1,
         {1},
         {.held = 0, .pressed = 4, .faces = 1}},
        {"0x800000: no jump, list A's sixth rule", at(0), at(M), 1, 0, 1, {1, 0}, {.changed = 4, .slot = 15}},
        {"list A's seventh rule", at(0), at(0x1C00000), 0, 65, 1, {1, 0}, {.changed = 0x1000, .slot = 16}},
        {"list A falls into the air section: both standing level, nothing",
         at(0),
         at(0x1C00000),
         0,
         65,
         1,
         {1, 1},
         {}},
        {"list B's first rule by facing", at(0x100000), at(0), 1, 0, 1, {0}, {.changed = 4, .slot = 21}},
        {"list B, 0x3C0000: down, first button",
         at(0),
         at(0x3C0000),
         0,
         0,
         1,
         {0},
         {.held = 0x20, .pressed = 1, .faces = 1}},
        {"list B, 0x500000: down, second button",
         at(0),
         at(0x500000),
         0,
         0,
         1,
         {0},
         {.held = 0x20, .pressed = 4, .faces = 1}},
        {"list B's fourth rule, the draw passes",
         at(0),
         at(0x700000),
         0,
         0,
         1,
         {0, 0},
         {.changed = 1, .slot = 10, .faces = 1}},
        {"list B's fourth rule, the draw fails: toward and up",
         at(0x700000),
         at(0),
         0,
         0,
         1,
         {0, 1},
         {.held = 0x60, .pressed = 4, .faces = 1}},
        {"0x800000, list B's fifth rule", at(0), at(M), 0, 0, 1, {0, 0}, {.changed = 1, .slot = 14}},
        {"list B's sixth rule",
         at(0),
         at(0x1400000),
         0,
         65,
         1,
         {0, 0},
         {.changed = 0x1000, .slot = 8, .faces = 1}},
        {"list B's seventh rule",
         at(0),
         at(0x1C00000),
         0,
         65,
         1,
         {0, 0},
         {.changed = 0x1000, .slot = 10, .faces = 1}},
        {"list B, points 64: no draw for the sixth or seventh", at(0), at(0x1400000), 0, 64, 1, {0}, {}},
        {"in the air above: the first rule, no face",
         at(0, 0xC00000),
         at(0x200000),
         0,
         0,
         1,
         {0},
         {.held = 0, .slot = 12}},
        {"in the air above: the second rule",
         at(0, 0xC00000),
         at(0x200000),
         0,
         0,
         1,
         {1},
         {.held = 0x20, .pressed = 1, .faces = 1}},
        {"above, 0x500000 apart: the third rule",
         at(0, 0xB00000),
         at(0x500000),
         0,
         0,
         1,
         {},
         {.held = 0x20, .pressed = 4, .faces = 1}},
        {"above at exactly 0x800000: neither last rule draws",
         at(0, FLOOR - 0x900000),
         at(M),
         0,
         0,
         1,
         {},
         {}},
        {"above, both beyond 0x800000: the fifth rule",
         at(0, FLOOR - 0x900000),
         at(0x900000),
         0,
         0,
         1,
         {0},
         {.changed = 4, .slot = 4}},
        {"below, both in the air: the third rule",
         at(0, 0xE00000),
         at(0x500000, 0x900000),
         0,
         0,
         1,
         {},
         {.held = 0, .pressed = 4, .faces = 1}},
        {"below, both in the air: the first rule, no face",
         at(0, 0xE00000),
         at(0x200000, 0xA00000),
         0,
         0,
         1,
         {0},
         {.held = 0, .slot = 12}},
        {"below, both in the air: the second rule",
         at(0, 0xE00000),
         at(0x200000, 0xA00000),
         0,
         0,
         1,
         {1},
         {.held = 0, .pressed = 1, .faces = 1}},
        {"list B, points 64 at 0x1C00000: no seventh draw", at(0), at(0x1C00000), 0, 64, 1, {0}, {}},
        {"both in the air level: nothing", at(0, 0xE00000), at(0x500000, 0xE00000), 0, 0, 1, {}, {}},
    };
    // The world is rebuilt for every row, so marks, pad words and recorded calls cannot leak from
    // one row into the next.
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rules_world w(r.own, r.opp, r.facing, r.points);
        w.f.stub_ret(game::F_0606EF58, r.roll);
        std::vector<uint32_t> d = r.draws;
        d.push_back(0xDEAD);  // a draw past the script shows in the count
        size_t next = 0;
        int n = 0;
        // Hands out the script in order and, past its end, keeps returning the final marker while
        // the count goes on. With a script of {0}, a third draw still reads index 1 and leaves n
        // at 3 against the expected 1, instead of running off the vector. The locals are captured
        // by reference, so the run must finish within this iteration.
        w.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            c.r[0] = d[next < d.size() ? next : d.size() - 1];
            ++next, ++n;
        });
        // The record is the only register argument set up; both actors are reached through its
        // pointers.
        w.f.c.r[4] = R;
        w.f.run(st112::F_060A6288);
        expect_outcome(w, r.want, (int)r.draws.size(), n);
        // Must be an ASSERT, because the next lines index the first call.
        ASSERT_FALSE(w.f.calls.empty());
        // The roll has to come before any draw or face call, and this holds for the failed row as
        // well.
        EXPECT_EQ(w.f.calls[0].addr, game::F_0606EF58);
        EXPECT_EQ(w.f.calls[0].r[4], A);
    }
}

// Entered inside: the frame (R14 to R8, PR) and the two words below it on the stack, the rules'
// registers as the guest has them there; each ends by popping it all.
TEST(St112InputRules, EnteredInside) {
    // There is no roll column, as these entries lie past it. The draws are those made after the
    // entry; a value already drawn is given in R0 by regs. At 0x060A62F0, 0x70 passes and marks
    // slot 15, while 0x71 falls to the second rule, whose own draw of 0 marks slot 19.
    struct row {
        const char *name;
        uint32_t entry;
        side own, opp;
        uint8_t facing;
        int16_t points;
        // Sets what the code just before the entry would have left in registers or in T. It is
        // null where the common set-up is enough. The lambdas must stay without captures to
        // convert to this plain function pointer.
        void (*regs)(sh2_ctx &);
        std::vector<uint32_t> draws;
        outcome want;
    } rows[] = {
        {"the first far rule past its random call",
         0x060A62F0,
         at(0),
         at(0x400000, FLOOR, 0x200000),
         1,
         17,
         [](sh2_ctx &c) { c.r[0] = 0x70; },
         {},
         {.changed = 0x1000, .slot = 15}},
        {"the first far rule past its random call, no pass: the second",
         0x060A62F0,
         at(0),
         at(0x400000, FLOOR, 0x200000),
         1,
         129,
         [](sh2_ctx &c) { c.r[0] = 0x71; },
         {0},
         {.changed = 0x1000, .slot = 19}},
        {"the second far rule's points test",
         0x060A6320,
         at(0),
         at(0x400000, FLOOR, 0x200000),
         0,
         128,
         nullptr,
         {},
         {}},
        {"the second far rule's press, facing 1",
         0x060A6344,
         at(0),
         at(0),
         1,
         0,
         nullptr,
         {},
         {.changed = 0x1000, .slot = 19}},
        {"the near lane's up word, then the ground rules",
         0x060A63AA,
         at(0x700000),
         at(0),
         0,
         0,
         [](sh2_ctx &c) { c.r[3] = 0x60; },
         {0, 1},
         {.held = 0x60, .pressed = 4, .faces = 1}},
        {"the ground rules in the air: the air section",
         0x060A63BE,
         at(0, 0xC00000),
         at(0x200000),
         0,
         0,
         nullptr,
         {0},
         {.held = 0, .slot = 12}},
        {"the toward press",
         0x060A6414,
         at(0),
         at(0),
         0,
         0,
         [](sh2_ctx &c) { c.r[2] = 4; },
         {},
         {.held = 0x80, .pressed = 4, .faces = 1}},
        {"the face step", 0x060A6446, at(0), at(0), 0, 0, nullptr, {}, {.faces = 1}},
        {"the sixth press, the draw passed",
         0x060A64AA,
         at(0),
         at(0),
         0,
         0,
         [](sh2_ctx &c) { c.t = 1; },
         {},
         {.changed = 4, .slot = 14}},
        {"the sixth press, the draw failed: the seventh",
         0x060A64AA,
         at(0),
         at(0x1C00000),
         1,
         65,
         [](sh2_ctx &c) { c.t = 0; },
         {0},
         {.changed = 0x1000, .slot = 17}},
        {"the sixth press failed, the seventh's draw failed: against the air, the first rule",
         0x060A64AA,
         at(0),
         at(0x100000, 0xC00000),
         0,
         65,
         [](sh2_ctx &c) { c.t = 0; },
         {1, 0},
         {.changed = 0x1000, .slot = 10, .faces = 1}},
        {"the seventh's draw",
         0x060A64DC,
         at(0),
         at(0x1C00000),
         0,
         0,
         nullptr,
         {0},
         {.changed = 0x1000, .slot = 16}},
        {"the second list",
         0x060A650E,
         at(0),
         at(0x3C0000),
         0,
         0,
         nullptr,
         {},
         {.held = 0x20, .pressed = 1, .faces = 1}},
        {"the second list's press",
         0x060A6550,
         at(0),
         at(0),
         0,
         0,
         [](sh2_ctx &c) { c.r[2] = 4; },
         {},
         {.pressed = 4, .faces = 1}},
        {"the second list from its fourth rule",
         0x060A658C,
         at(0),
         at(0x700000),
         0,
         0,
         nullptr,
         {0},
         {.changed = 1, .slot = 10, .faces = 1}},
        {"the fourth rule's pad store",
         0x060A65B8,
         at(0),
         at(0),
         0,
         0,
         [](sh2_ctx &c) { c.r[2] = 0xA0, c.r[3] = 4; },
         {},
         {.held = 0xA0, .pressed = 4, .faces = 1}},
        {"the sixth rule, T clear",
         0x060A65F6,
         at(0),
         at(0x1400000),
         0,
         65,
         [](sh2_ctx &c) { c.t = 0; },
         {0},
         {.changed = 0x1000, .slot = 8, .faces = 1}},
        {"the sixth rule, T set: the seventh",
         0x060A65F6,
         at(0),
         at(0x1C00000),
         0,
         65,
         [](sh2_ctx &c) { c.t = 1; },
         {0},
         {.changed = 0x1000, .slot = 10, .faces = 1}},
        {"the seventh's draw, T clear: the air section",
         0x060A6630,
         at(0),
         at(0x1C00000),
         0,
         65,
         [](sh2_ctx &c) { c.t = 0; },
         {},
         {}},
        {"against the air from the second rule",
         0x060A66C0,
         at(0),
         at(0x300000, 0xC00000),
         0,
         0,
         nullptr,
         {},
         {.changed = 1, .slot = 8, .faces = 1}},
        {"inside the second rule, 0x600000 apart: the third",
         0x060A66C8,
         at(0),
         at(0x300000, 0xA00000),
         0,
         0,
         [](sh2_ctx &c) { c.r[1] = 0x600000; },
         {},
         {.changed = 4, .slot = 10, .faces = 1}},
        {"above the opponent",
         0x060A66F8,
         at(0, 0xC00000),
         at(0x200000),
         0,
         0,
         nullptr,
         {1},
         {.held = 0x20, .pressed = 1, .faces = 1}},
        {"inside the second rule above",
         0x060A672A,
         at(0, 0xC00000),
         at(0x200000),
         0,
         0,
         [](sh2_ctx &c) { c.r[1] = 0x500000; },
         {},
         {.held = 0x20, .pressed = 1, .faces = 1}},
        {"the fourth rule's draw, passed",
         0x060A6796,
         at(0, 0xA00000),
         at(0x700000),
         0,
         0,
         [](sh2_ctx &c) { c.r[0] = 0; },
         {},
         {.changed = 1, .slot = 4}},
        {"the fourth rule's draw, failed",
         0x060A6796,
         at(0, 0xA00000),
         at(0x700000),
         0,
         0,
         [](sh2_ctx &c) { c.r[0] = 3; },
         {},
         {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        rules_world w(r.own, r.opp, r.facing, r.points);
        std::vector<uint32_t> d = r.draws;
        d.push_back(0xDEAD);
        size_t next = 0;
        int n = 0;
        // Same scripted source as in the test above, so a surplus draw shows up in n here too.
        w.f.stub(k0::F_06012336, [&](sh2_ctx &c) {
            c.r[0] = d[next < d.size() ? next : d.size() - 1];
            ++next, ++n;
        });
        // The frame: R14 to R8 (markers), PR, then the toward word above the toward-and-up word.
        for (uint32_t i = 0; i < 7; ++i) w.f.push_arg(0xC0DE000Eu - i);
        // A recognisable return address, pushed after the seven registers. Getting it back from
        // the run shows that the exit popped PR from the right place.
        w.f.push_arg(0x0C0FFEE0u);
        // The routine takes the direction from the pushed words at these entries, so the choice
        // made here decides the result: with both actors at X 0 this is true, and the toward press
        // row expects held 0x80.
        const bool larger = r.own.x <= r.opp.x;
        // The toward word with 0x20 added: 0x80 becomes 0xA0, 0x40 becomes 0x60. It goes first
        // because the stack grows down and the plain toward word must end up lowest.
        w.f.push_arg(larger ? 0xA0 : 0x60);
        w.f.push_arg(larger ? 0x80 : 0x40);
        sh2_ctx &c = w.f.c;
        // The smaller is taken from the larger, as the values are unsigned: 0x700000 against 0
        // gives 0x700000 either way round, with no wrap.
        const uint32_t dx = r.own.x > r.opp.x ? r.own.x - r.opp.x : r.opp.x - r.own.x;
        const uint32_t dy =
            r.own.height > r.opp.height ? r.own.height - r.opp.height : r.opp.height - r.own.height;
        // The values that the skipped beginning would have loaded: the actors in R14 and R12, the
        // X and height distances in R11 and R9, the 0x800000 limit in R8, 1 in R13 and the face
        // routine's address in R10. An entry fails if one is missing, since the rules use them
        // without reloading.
        c.r[14] = A, c.r[12] = O, c.r[11] = dx, c.r[9] = dy, c.r[8] = M, c.r[13] = 1,
        c.r[10] = game::F_0606EEFE;
        c.t = 0;
        // Runs after the defaults so that a row can override them, such as setting T, which was
        // cleared just before.
        if (r.regs) r.regs(c);
        EXPECT_EQ(gt_hex(w.f.run_raw(r.entry)), "0C0FFEE0");
        // Ten longwords were pushed: seven registers, PR and two direction words. R15 is back at
        // the top only if the exit drops all 40 bytes, including the two words that are not
        // restored to registers.
        EXPECT_EQ(gt_hex(c.r[15]), gt_hex(GT_STACK_TOP));
        // R14 to R8 held working values during the run, so finding 0xC0DE000E down to 0xC0DE0008
        // in them proves they were reloaded from the frame and in the right order.
        for (uint32_t i = 0; i < 7; ++i) EXPECT_EQ(gt_hex(c.r[14 - i]), gt_hex(0xC0DE000Eu - i));
        expect_outcome(w, r.want, (int)r.draws.size(), n);
    }
}

}  // namespace
