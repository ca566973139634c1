// Fighter kind D8FF8 at TVS.BIN's addresses: the first per-frame routine (the action-192 start, the
// reaction hand-off), the command routine (the sequence matcher on the kind's ten slots) and the input
// step (which choosers the check flags run, and which result ends it).
#include <gtest/gtest.h>

#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH;
constexpr uint32_t FRAME = 0x0609B0E4, COMMAND = 0x0609A860, INPUT = 0x0609AFD8;
constexpr uint32_t START192 = 0x0606C614, OWN184 = 0x06099236, REACTIONS = 0x0606AA10;
constexpr uint32_t COMMON_SEQ = 0x0606E33E, MATCHER = 0x06069430;
constexpr uint32_t MOVE = 0x0609A8C6, SEQ = 0x0609ACB0, SHORT = 0x0609AEC2, GROUND = 0x0609AA82,
                   AIR = 0x0609AC2A;

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// The first per-frame routine: actions 96-98 with a negative x acceleration and 0x0004 newly pressed
// start action 192 first; then reaction 184 goes to the kind's own starter, any other to the shared
// reaction dispatch, each with R4 = the fighter.
TEST(TvsKindD8ff8Control, FirstPerFrame) {
    struct {
        const char *name;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    } rows[] = {
        {"action 96, all three", 96, 0, 0xFFFF0000, 0x0004, {START192, REACTIONS}},
        {"action 98, reaction 184", 98, 184, 0x80000000, 0x0005, {START192, OWN184}},
        {"action 97, acceleration 0", 97, 0, 0, 0x0004, {REACTIONS}},
        {"action 96, acceleration positive", 96, 0, 1, 0x0004, {REACTIONS}},
        {"action 95", 95, 0, 0xFFFF0000, 0x0004, {REACTIONS}},
        {"action 99", 99, 0, 0xFFFF0000, 0x0004, {REACTIONS}},
        {"0x0004 not pressed", 96, 0, 0xFFFF0000, 0x0003, {REACTIONS}},
        {"reaction 184", 16, 184, 0, 0, {OWN184}},
        {"reaction 183", 16, 183, 0, 0, {REACTIONS}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {START192, OWN184, REACTIONS}) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put8(F + 86, r.action);
        f.put8(F + 275, r.reaction);
        f.put32(F + 148, r.ax);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(FRAME);
        EXPECT_EQ(addrs(f), r.calls);
        if (r.calls.size() == 2) {
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x0609B112));
        }
    }
}

// The command routine: the common sequences, then the matcher on slots 8-15, 20 and 21 with the kind's
// step tables, each returning into the routine.
TEST(TvsKindD8ff8Control, CommandRoutine) {
    guest_fixture f(&tvs_module);
    f.stub(COMMON_SEQ);
    f.stub(MATCHER, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
    f.c.r[4] = F;
    f.run(COMMAND);
    const uint32_t tables[] = {0x060D7BBC, 0x060D7C58, 0x060D7B44, 0x060D7B74, 0x060D7C82,
                               0x060D7C8E, 0x060D7E02, 0x060D7E1A, 0x060D7CA6, 0x060D7C9A};
    const uint32_t slots[] = {8, 9, 10, 11, 12, 13, 14, 15, 20, 21};
    const uint32_t rets[] = {0x0609A876, 0x0609A87E, 0x0609A886, 0x0609A88E, 0x0609A896,
                             0x0609A89E, 0x0609A8A6, 0x0609A8AE, 0x0609A8B6, 0x0609A8BE};
    ASSERT_EQ(f.calls.size(), 11u);
    EXPECT_EQ(f.calls[0].addr, COMMON_SEQ);
    EXPECT_EQ(f.calls[0].r[4], F);
    EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x0609A86C));
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(f.calls[k + 1].addr, MATCHER);
        EXPECT_EQ(gt_hex(f.calls[k + 1].r[5]), gt_hex(tables[k]));
        EXPECT_EQ(f.calls[k + 1].r[6], slots[k]);
        EXPECT_EQ(gt_hex(f.calls[k + 1].pr), gt_hex(rets[k]));
    }
}

// The input step: nothing with a reaction pending; the movement chooser's result is not looked at;
// the first other chooser that returns non-zero (its low byte) ends the step.
TEST(TvsKindD8ff8Control, InputStep) {
    struct {
        const char *name;
        uint8_t reaction, flags;
        std::vector<uint32_t> starting;  // choosers that return 1 (low byte; 0x100 elsewhere)
        std::vector<uint32_t> calls;
    } rows[] = {
        {"reaction pending", 5, 0x1F, {SEQ}, {}},
        {"every chooser, none starts", 0, 0x1F, {}, {MOVE, SEQ, SHORT, GROUND, AIR}},
        {"movement and command move", 0, 0x05, {MOVE, SEQ}, {MOVE, SEQ}},
        {"command move ends it", 0, 0x07, {SEQ}, {MOVE, SEQ}},
        {"short chooser ends it", 0, 0x1A, {SHORT}, {SHORT}},
        {"ground ends it before air", 0, 0x0A, {GROUND}, {GROUND}},
        {"air last", 0, 0x08, {AIR}, {AIR}},
        {"movement started, the rest still run", 0, 0x1B, {MOVE}, {MOVE, SHORT, GROUND, AIR}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {MOVE, SEQ, SHORT, GROUND, AIR}) {
            bool starts = false;
            for (uint32_t s : r.starting) starts |= s == a;
            f.stub(a, [starts](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = starts ? 1u : 0x100u;
            });
        }
        f.put8(F + 275, r.reaction);
        f.put8(F + 273, r.flags);
        f.c.r[4] = F;
        f.run(INPUT);
        EXPECT_EQ(addrs(f), r.calls);
    }
}

// A listed entry between the body's points resumes its step: 0609B0F4 inside the first per-frame
// routine's frame runs the action test on, and reaction 184 still reaches the kind's starter.
TEST(TvsKindD8ff8Control, ResumedEntry) {
    expect_interpreted({0x0609B0F4});
}

}  // namespace
