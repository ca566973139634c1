// The scene slot command step: its contract on every path (empty slot, codes outside the table, the
// holding code, a table value with no case here), the first twelve commands one row each, and the
// inner entries entered with the step's frame in place.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/module.h"
#include "guest/st112/st112.h"
#include "harness/guest_fixture.h"

namespace {

// The tests use three parts of this record: a command byte per slot at +12, the scene X at +56 and
// a 32-bit counter per slot at +80. Slot 3, for example, has its command at +15 and its counter at
// +92. Several checks write these offsets out by hand, so a changed layout has to be followed
// there as well as in the rig.
constexpr uint32_t R = 0x060C3000u;  // the scene record
// The actor blocks lie at least 0x400 bytes apart, more than the 440 bytes the rig fills, so
// filling this one leaves slot 7's actor alone.
constexpr uint32_t A = 0x060C1004u;  // the slot's actor
constexpr uint32_t B = 0x060C1404u;  // slot 7's actor
// Positions are fixed point with 16 fraction bits: 0x01000000 is 256.0 and 0x00800000 is 128.0.
// Both values are round, so an offset a command adds can be read straight from the expected
// result.
constexpr uint32_t SCENE_X = 0x01000000u, EDGE = 0x00800000u;
constexpr uint32_t EDGE_L = game::CAMERA + cam::EDGE_L;

// The overlay's command table: entry c - 2 for the codes 2 to 56.
constexpr uint16_t TABLE[55] = {116,  166,  204,  394,  642,  814,  1130, 1226, 1288, 1442, 1494,
                                1540, 1712, 1974, 2342, 2522, 2662, 2720, 2766, 3034, 3106, 3326,
                                3480, 3630, 3898, 3950, 4142, 4334, 4396, 4554, 4770, 4878, 4916,
                                4954, 5000, 5068, 5174, 5248, 5300, 5410, 5506, 5598, 5738, 5802,
                                6234, 6360, 6582, 6698, 6854, 7010, 7170, 7294, 7330, 7386, 7424};

// Short names for the routines that the expected call lists mention most. The lists are compared
// by guest address and in order, so an alias has to name the very routine that is stubbed.
constexpr uint32_t TURN = game::F_06062810, RESET = game::F_0606C5F0, STOP = game::F_060627F0,
                   WALK = game::F_06062970, JUMP = game::F_06062876, KIND = game::F_060620D0,
                   TASK = game::F_06061B94;

// One slot, its actor and the scene record, built from nothing for a single call of the step. A
// row makes its own rig, so stubs and memory changed by one row do not reach the next.
struct rig {
    guest_fixture f{&st112_module};
    uint32_t slot;
    // The command is a signed byte because the step returns it sign-extended: 0x80 comes back as
    // -128. The body seeds memory first and stubs second; a row's setup runs after both and can
    // override either.
    rig(uint32_t n, int8_t cmd, uint32_t counter) : slot(n) {
        // The step finds its handlers through this table in guest memory, so it has to be there
        // before the call. A code c uses the halfword at 2 * (c - 2): code 14 reads entry 12, at
        // byte offset 24.
        for (int i = 0; i < 55; ++i) f.put16(st112::SLOT_COMMANDS + 2 * i, TABLE[i]);
        f.fill(R, R + 240, 0);
        // The fill makes an untouched field recognisable: a halfword still reads 0x1111. It also
        // sets the action to 17, so a row without a setup starts with an actor that does not count
        // as standing, which is action 16.
        f.fill(A, A + 440, 0x11);
        f.put32(A + act::X, 0x00400000u);
        f.put32(A + act::DEPTH, 0);
        // Only slot n gets an actor here. Commands that look at another slot, such as 7 in slot
        // 13, 14, 15 or 27, need that slot's pointer set by the row.
        f.put32(k0::STORY_ACTORS + 4 * n, A);
        f.put8(R + 12 + n, (uint8_t)cmd);
        f.put32(R + 80 + 4 * n, counter);
        f.put32(R + 56, SCENE_X);
        f.put32(EDGE_L, EDGE);
        // Stubbed routines are recorded with their registers instead of running, which is what
        // lets a row check order and arguments. It also means that a field changed after a call
        // was changed by the step itself, not by the routine.
        for (uint32_t s :
             {TURN, RESET, STOP, KIND, TASK, JUMP, game::F_06062AE8, game::F_0606285C, game::F_06064B84,
              game::F_06064BAA, game::F_06077FFC, game::F_0606EFB8, game::F_06063504})
            f.stub(s);
        // The default answers are a message queue whose head is 0, no room for a child object, and
        // a walk still on its way (1). A row that needs an arrival has WALK return 0, and one that
        // needs the child has the allocation return an address.
        f.stub_ret(game::F_06064C34, 0);
        f.stub_ret(k0::F_060094F4, 3);
        f.stub_ret(k0::F_06009478, 0);
        f.stub_ret(WALK, 1);
    }
    // The arguments go in R4 to R6: slot, record, participant number. The default 255 matches no
    // participant that commands 18, 19 and 22 treat specially, so the ordinary rows take their
    // general path.
    int32_t step(uint32_t who = 255) {
        f.c.r[4] = slot;
        f.c.r[5] = R;
        f.c.r[6] = who;
        f.run(st112::F_0609CA50);
        return (int32_t)f.c.r[0];
    }
    // Keeps only the addresses, in call order, for comparing with a row's list. Arguments are read
    // from the call records themselves, so an index such as calls[1] in a check depends on that
    // same order.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
    uint32_t counter() const { return f.get32(R + 80 + 4 * slot); }
    // Read back as signed, to compare directly with R0: a stored 0xFF is -1 here as well.
    int8_t cmd() const { return (int8_t)f.get8(R + 12 + slot); }
};

// The step must return the code as it stands for 0, 1, 57 and the negative bytes, and also for 56,
// although 56 has a table entry. An empty slot gives -1 whatever its command is. The counter is 7,
// so a stray decrement would show up in memory.
TEST(St112SlotStep, EmptySlotAndCodesOutsideTheTableTouchNothing) {
    struct {
        const char *name;
        bool empty;
        int8_t cmd;
        int32_t r0;
    } rows[] = {
        {"empty slot", true, 2, -1},       {"cleared", false, 0, 0}, {"finished", false, 1, 1},
        {"holding", false, 56, 56},        {"left", false, 57, 57},  {"0x80", false, (int8_t)0x80, -128},
        {"0xFF", false, (int8_t)0xFF, -1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(5, r.cmd, 7);
        // The actor pointer is cleared after the rig has set it. The command stays 2, which would
        // otherwise act on the actor, so the result -1 and the unchanged command byte show that
        // the pointer is tested before the command is carried out.
        if (r.empty) k.f.put32(k0::STORY_ACTORS + 4 * 5, 0);
        EXPECT_EQ(k.step(), r.r0);
        EXPECT_TRUE(k.f.calls.empty());
        EXPECT_EQ(k.cmd(), r.cmd);
        // An empty list allows no changed range, so this also covers the counter and the actor's
        // fields, which the checks above do not read.
        k.f.expect_ram_only({});
    }
}

// A table value with no case here (another image's table, or a command left to the interpreter) goes
// to its guest address with the frame built and R0 = the value.
TEST(St112SlotStep, OtherTableValuesContinueAtTheirAddress) {
    // Neither value occurs in TABLE: 7500 lies beyond its last entry, 7424, and 4002 falls between
    // 3950 and 4142. Together they cover a value past the end and one inside the range.
    for (uint32_t v : {7500u, 4002u}) {
        SCOPED_TRACE(v);
        rig k(3, 14, 0);
        // Entry 12 belongs to command 14, the command this rig was built with. Replacing that one
        // halfword sends the dispatch to SLOT_BASE + v.
        k.f.put16(st112::SLOT_COMMANDS + 2 * 12, v);
        uint32_t r15 = 0;
        // The stub stands in for a guest handler and must undo the step's frame itself: drop 36
        // bytes, then pop PR and R8. Without that the run would not get back to its caller. R15 is
        // saved first, because the checks below need its value at entry.
        k.f.stub(st112::SLOT_BASE + v, [&](sh2_ctx &c) {
            r15 = c.r[15];
            c.r[15] += 36;
            c.pr = k.f.get32(c.r[15]);
            c.r[8] = k.f.get32(c.r[15] + 4);
            c.r[15] += 8;
        });
        k.f.c.r[4] = 3;
        k.f.c.r[5] = R;
        k.f.c.r[6] = 3;
        k.f.run(st112::F_0609CA50);
        ASSERT_EQ(k.f.calls.size(), 1u);
        EXPECT_EQ(k.f.calls[0].r[0], v);
        // The frame is 44 bytes: 36 of locals and saved arguments, then PR at +36 and R8 at +40. A
        // handler reached this way depends on that exact depth.
        EXPECT_EQ(gt_hex(r15), gt_hex(GT_STACK_TOP - 44));
        // The words a handler may read from the frame are the slot at +32, the record at +28, the
        // participant at +24 and the actor at +20. InnerEntries builds the same layout by hand, so
        // the two must change together.
        EXPECT_EQ(k.f.get32(r15 + 32), 3u);
        EXPECT_EQ(gt_hex(k.f.get32(r15 + 28)), gt_hex(R));
        EXPECT_EQ(k.f.get32(r15 + 24), 3u);
        EXPECT_EQ(gt_hex(k.f.get32(r15 + 20)), gt_hex(A));
    }
}

// A row is one call of the step. The field r0 serves twice, as the expected return value and as
// the command byte expected in the record afterwards; setup and check may be null.
struct command_row {
    const char *name;
    uint32_t slot;
    int8_t cmd;
    uint32_t counter;
    std::function<void(rig &)> setup;
    int32_t r0;
    std::vector<uint32_t> calls;
    std::function<void(rig &)> check;
};

// Runs rows in a fixed order: rig, setup, one step, common checks, then the row's own check. The
// setup comes after the rig so that it can replace seeded fields and default stub answers.
void run_rows(const std::vector<command_row> &rows) {
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(r.slot, r.cmd, r.counter);
        if (r.setup) r.setup(k);
        EXPECT_EQ(k.step(), r.r0);
        // The return value and the stored command must agree. A command that stays in force
        // returns its own code, one that is done returns 1, and one that hands on returns its
        // successor, such as 28 returning 29.
        EXPECT_EQ(k.cmd(), r.r0);
        EXPECT_EQ(k.called(), r.calls);
        // These argument checks apply to rows throughout the tests, so a row need not repeat them:
        // KIND must get 29 in R4, and the routines listed below must get the slot's actor there.
        for (auto &c : k.f.calls) {
            if (c.addr == KIND) {
                EXPECT_EQ(c.r[4], 29u);
            }
            for (uint32_t on_actor :
                 {TURN, RESET, STOP, WALK, JUMP, TASK, game::F_06062AE8, game::F_0606285C}) {
                if (c.addr == on_actor) {
                    EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                }
            }
        }
        if (r.check) r.check(k);
    }
}

// Sets the actor's action before the step. Many commands branch on it: 16 counts as standing, and
// the command's own action means that it has already been started and is not reset again.
auto action(uint8_t a) {
    return [a](rig &k) { k.f.put8(A + act::ACTION, a); };
}

// Commands 2 to 5 and 12, which mostly finish in a single call. Command 2 is the one that waits:
// with any action other than standing it must leave the turn uncalled and stay 2.
TEST(St112SlotStep, TurnStandAndPlacements) {
    run_rows({
        {"2 standing: turn toward the counter",
         1,
         2,
         0x123456,
         action(16),
         1,
         {TURN},
         [](rig &k) { EXPECT_EQ(gt_hex(k.f.calls[0].r[5]), "00123456"); }},
        {"2 not standing: waits", 1, 2, 0x123456, action(5), 2, {}, nullptr},
        {"3: action 3, motion mode 2",
         2,
         3,
         0,
         nullptr,
         1,
         {RESET},
         [](rig &k) {
             // The action is written by the step, not by the stubbed RESET, and the motion mode
             // replaces the 0x11 of the fill.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 3u);
             EXPECT_EQ(k.f.get8(A + act::MOTION), 2u);
         }},
        {"4 slot 8: at the scene X, colour bit 12",
         8,
         4,
         0,
         [](rig &k) { k.f.put16(A + act::COLOUR, 0x0203); },
         1,
         {},
         [](rig &k) {
             // Slot 8 is put exactly on the scene X, with depth 0. The colour keeps its other
             // bits: 0x0203 with bit 12 set is 0x1203.
             EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(SCENE_X));
             EXPECT_EQ(k.f.get32(A + act::DEPTH), 0u);
             EXPECT_EQ(gt_hex(k.f.get16(A + act::COLOUR)), "00001203");
         }},
        {"4 slot 11",
         11,
         4,
         0,
         nullptr,
         1,
         {},
         [](rig &k) {
             // Slot 11 goes 320.0 to the right of the scene X: 0x01000000 + 0x01400000 =
             // 0x02400000, at depth 96.0.
             EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(SCENE_X + 0x1400000u));
             EXPECT_EQ(gt_hex(k.f.get32(A + act::DEPTH)), "00600000");
         }},
        {"4 another slot: unchanged",
         3,
         4,
         0,
         nullptr,
         1,
         {},
         [](rig &k) {
             // The range is half open and covers one byte, slot 3's command. Command 4 has places
             // for particular slots only, so here it must finish without moving the actor.
             k.f.expect_ram_only({{R + 12 + 3, R + 13 + 3}});
         }},
        {"5 slot 9: colour, kind 29, its place, the display task",
         9,
         5,
         0,
         [](rig &k) { k.f.put16(A + act::BASE_COLOUR, 0xFFF8); },
         1,
         {RESET, KIND, TASK},
         [](rig &k) {
             // Slot 9 gets the longest path of command 5. Its base colour starts at 0xFFF8 and
             // must end at 8 in both colour fields, the same number that KIND receives in R5.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 1u);
             EXPECT_EQ(gt_hex(k.f.get16(A + act::BASE_COLOUR)), "00000008");
             EXPECT_EQ(gt_hex(k.f.get16(A + act::COLOUR)), "00000008");
             EXPECT_EQ(k.f.calls[1].r[5], 8u);
             EXPECT_EQ(k.f.calls[1].r[6], 0u);
             EXPECT_EQ(k.f.calls[1].r[7], 0u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "04800000");
             EXPECT_EQ(gt_hex(k.f.get32(A + act::DEPTH)), "00600000");
         }},
        {"5 slot 10",
         10,
         5,
         0,
         nullptr,
         1,
         {TASK},
         [](rig &k) {
             // Slot 10 shares slot 9's X, 72.0, but stands at depth 192.0 instead of 96.0.
             EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "04800000");
             EXPECT_EQ(gt_hex(k.f.get32(A + act::DEPTH)), "00C00000");
         }},
        {"5 slot 13",
         13,
         5,
         0,
         nullptr,
         1,
         {TASK},
         [](rig &k) { EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "04C00000"); }},
        {"5 another slot: only the display task",
         2,
         5,
         0,
         nullptr,
         1,
         {TASK},
         [](rig &k) {
             // A slot without a place of its own still gets the display task, but its actor's
             // fields must stay as they were.
             k.f.expect_ram_only({{R + 12 + 2, R + 13 + 2}});
         }},
        {"12: right of the scene X, facing left",
         4,
         12,
         0,
         nullptr,
         1,
         {},
         [](rig &k) {
             // The actor is put 112.0 to the right of the scene X: 0x01000000 + 0x00700000 =
             // 0x01700000.
             EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(SCENE_X + 0x700000u));
             EXPECT_EQ(k.f.get32(A + act::DEPTH), 0u);
             EXPECT_EQ(k.f.get8(A + act::FACING), 1u);
         }},
    });
}

// Builds a check that the last recorded call was aimed at this X (R5) and depth (R6). The
// empty-list test comes first because back() needs an element. The result can serve as a row's
// check or be called from inside a longer one.
auto walk_to(uint32_t x, uint32_t depth) {
    return [x, depth](rig &k) {
        ASSERT_FALSE(k.f.calls.empty());
        EXPECT_EQ(gt_hex(k.f.calls.back().r[5]), gt_hex(x));
        EXPECT_EQ(gt_hex(k.f.calls.back().r[6]), gt_hex(depth));
    };
}

// Commands 6, 7 and 11 ask WALK on a call for a target that depends on the slot. While it answers
// 1 the command stays; when it answers 0, commands 6, 7 and 11 hand over to command 2 with the X
// to turn toward in the counter.
TEST(St112SlotStep, FormationWalks) {
    run_rows({
        {"6 waits for a standing actor",
         10,
         6,
         0,
         action(5),
         6,
         {},
         [](rig &k) { EXPECT_EQ(k.counter(), 0u); }},
        {"6 on its way, slot 10",
         10,
         6,
         0,
         action(16),
         6,
         {WALK},
         [](rig &k) {
             // The counter going from 0 to 1 records that the walk has begun. From then on command
             // 6 no longer waits for a standing actor.
             walk_to(SCENE_X + 0x300000u, 0xC00000u)(k);
             EXPECT_EQ(k.counter(), 1u);
         }},
        {"6 arrived: 2 toward the scene X",
         12,
         6,
         1,
         [](rig &k) {
             // With the counter already at 1, action 5 must not hold the walk back, unlike the
             // first row, where the same action with counter 0 makes no call.
             k.f.put8(A + act::ACTION, 5);
             k.f.stub_ret(WALK, 0);
         },
         2,
         {WALK},
         [](rig &k) {
             // Slot 12 walks on depth 0 where slot 10 uses 192.0, with the same X. The counter is
             // then reused: it stops being a started mark and holds the X for command 2.
             walk_to(SCENE_X + 0x300000u, 0)(k);
             EXPECT_EQ(gt_hex(k.counter()), gt_hex(SCENE_X));
         }},
        {"7 slot 0", 0, 7, 0, nullptr, 7, {WALK}, walk_to(SCENE_X - 0xA00000u, 0)},
        {"7 slot 3", 3, 7, 0, nullptr, 7, {WALK}, walk_to(SCENE_X - 0x200000u, 0x600000u)},
        {"7 slot 7", 7, 7, 0, nullptr, 7, {WALK}, walk_to(SCENE_X + 0x400000u, 0)},
        {"7 slot 13 follows slot 7's actor",
         13,
         7,
         0,
         [](rig &k) {
             // Slot 13's target is taken from slot 7's actor, not from the scene X: 0x02000000 +
             // 0x00400000 = 0x02400000, at that actor's own depth. Slot 7's pointer therefore has
             // to be set before the step.
             k.f.put32(k0::STORY_ACTORS + 4 * 7, B);
             k.f.put32(B + act::X, 0x02000000u);
             k.f.put32(B + act::DEPTH, 0x00300000u);
             k.f.stub_ret(WALK, 0);
         },
         2,
         {WALK},
         walk_to(0x02400000u, 0x00300000u)},
        {"11 on its way", 4, 11, 0, nullptr, 11, {WALK}, walk_to(SCENE_X, 0x600000u)},
        {"11 arrived: 2 toward the left edge",
         4,
         11,
         0,
         [](rig &k) { k.f.stub_ret(WALK, 0); },
         2,
         {WALK},
         [](rig &k) { EXPECT_EQ(gt_hex(k.counter()), gt_hex(EDGE)); }},
    });
}

// Sets position and action together, since the moving commands test both: the action tells whether
// the movement has started, the X whether it is over.
auto at_x(uint32_t x, uint8_t a) {
    return [x, a](rig &k) {
        k.f.put32(A + act::X, x);
        k.f.put8(A + act::ACTION, a);
    };
}

// Commands 8, 9, 10 and 13 on both sides of their limits. Removal shows as command 57 together
// with 2 in the actor's STATE; 57 lies outside the table, so later calls leave the slot alone.
TEST(St112SlotStep, WalksRunsAndRemovals) {
    run_rows({
        {"8 already past: action 68 and removed in one call",
         2,
         8,
         0,
         at_x(SCENE_X + 0x1000000u, 16),
         57,
         {RESET, STOP},
         [](rig &k) {
             // The start and the end test happen in the same call. The actor is given action 68
             // and its speed, and because X is already at the limit, 0x02000000, it is removed at
             // once. One unit less, in the next row, keeps command 8 going.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 68u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "00010000");
             EXPECT_EQ(k.f.get8(A + act::MOTION), 0u);
             EXPECT_EQ(k.f.get16(A + act::STATE), 2u);
         }},
        {"8 on its way",
         2,
         8,
         0,
         at_x(SCENE_X + 0xFFFFFFu, 68),
         8,
         {},
         [](rig &k) { EXPECT_NE(k.f.get16(A + act::STATE), 2u); }},
        {"9 counter 1: turn toward X = 0",
         2,
         9,
         1,
         nullptr,
         1,
         {TURN},
         [](rig &k) {
             // The counter runs out on this call, 1 to 0, and only then is the turn made. The row
             // after this starts at 0, wraps to 0xFFFFFFFF and goes on waiting, so 0 does not mean
             // that the time is up.
             EXPECT_EQ(k.f.calls[0].r[5], 0u);
             EXPECT_EQ(k.counter(), 0u);
         }},
        {"9 counter 0 wraps",
         2,
         9,
         0,
         nullptr,
         9,
         {},
         [](rig &k) { EXPECT_EQ(gt_hex(k.counter()), "FFFFFFFF"); }},
        {"10 starts the walk right",
         1,
         10,
         0,
         at_x(SCENE_X, 16),
         10,
         {RESET, STOP},
         [](rig &k) {
             // Besides the action and the speed the command holds a pad bit. The walk ends at the
             // scene X + 320.0, where the next row expects STOP alone and the command done.
             EXPECT_EQ(k.f.get16(A + act::HELD), 0x80u);
             EXPECT_EQ(k.f.get8(A + act::ACTION), 22u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "00010000");
         }},
        {"10 there: stop", 1, 10, 0, at_x(SCENE_X + 0x1400000u, 22), 1, {STOP}, nullptr},
        {"13 off the line, not standing: nothing",
         6,
         13,
         0,
         at_x(SCENE_X, 5),
         13,
         {},
         [](rig &k) { k.f.expect_ram_only({}); }},
        {"13 off the line, standing: the jump",
         6,
         13,
         0,
         at_x(SCENE_X, 16),
         13,
         {JUMP},
         [](rig &k) {
             // Command 13 needs depth 192.0 first. A standing actor off that line jumps to it,
             // aiming at X 0x01000000 - 0x00800000 = 0x00800000; one that is not standing waits
             // without any change.
             EXPECT_EQ(gt_hex(k.f.calls[0].r[5]), gt_hex(SCENE_X - 0x800000u));
             EXPECT_EQ(gt_hex(k.f.calls[0].r[6]), "00C00000");
             EXPECT_EQ(k.f.calls[0].r[7], 0u);
         }},
        {"13 on the line: the run left",
         6,
         13,
         0,
         [](rig &k) {
             // Now the depth already matches the line, so the same command skips the jump and
             // starts the run.
             at_x(SCENE_X, 16)(k);
             k.f.put32(A + act::DEPTH, 0xC00000u);
         },
         13,
         {RESET, STOP},
         [](rig &k) {
             // The speed is positive although FACING is 1. Command 23's run has the same
             // 0x00040000 with FACING 0, so the direction lies in FACING and not in the sign.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 23u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "00040000");
             EXPECT_EQ(k.f.get8(A + act::FACING), 1u);
         }},
        {"13 past the left edge: removed",
         6,
         13,
         0,
         [](rig &k) {
             // The limit is 128.0 left of the screen edge: 0x00800000 - 0x00800000 puts X at
             // exactly 0. Action 23 is already set, so no RESET or STOP may come before the
             // removal.
             at_x(EDGE - 0x800000u, 23)(k);
             k.f.put32(A + act::DEPTH, 0xC00000u);
         },
         57,
         {},
         [](rig &k) { EXPECT_EQ(k.f.get16(A + act::STATE), 2u); }},
    });
}

// Actors for slots 7 and 13 and the object that the allocation stub hands out. They lie apart from
// A so that a write to the wrong actor does not pass for the right one.
constexpr uint32_t S7 = 0x060C1804u, S13 = 0x060C1C04u, CHILD = 0x060C2404u;
// The same addresses that the rig stubs by default. A row using these names replaces the default
// answer for that rig only.
constexpr uint32_t ALLOC = k0::F_06009478, COUNT = k0::F_060094F4, BURST = game::F_06062AE8,
                   MARK = game::F_0606285C, HEAD = game::F_06064C34, QUEUE = game::F_06064B84,
                   CLEARQ = game::F_06064BAA;

// Gives slot 7 an actor with a known place and a command. Command 14 depends on both: it copies
// the height from the actor and watches the command to learn when the ride is over.
void with_slot7(rig &k, uint8_t cmd7) {
    k.f.put32(k0::STORY_ACTORS + 4 * 7, S7);
    k.f.put32(S7 + act::X, 0x00300000u);
    k.f.put32(S7 + act::HEIGHT, 0x00200000u);
    k.f.put8(R + 12 + 7, cmd7);
}
// Fills the child with 0x5A, a different pattern from the actor's 0x11, so that a byte copied from
// the actor can be told from one never written. The allocation then returns this block instead of
// the default 0.
void with_child(rig &k) {
    k.f.fill(CHILD, CHILD + 320, 0x5A);
    k.f.stub_ret(COUNT, 3);
    k.f.stub_ret(ALLOC, CHILD);
}
// The child's fields both releases write.
void child_written(rig &k) {
    // The place at +124 and +128 matches the actor's seeded X and depth. The bytes at +187 and
    // +261 read 0x11, the actor's fill, and the long at +8 points back to the actor.
    EXPECT_EQ(k.f.get16(CHILD + 160), 80u);
    EXPECT_EQ(gt_hex(k.f.get32(CHILD + 124)), "00400000");
    EXPECT_EQ(k.f.get32(CHILD + 128), 0u);
    EXPECT_EQ(gt_hex(k.f.get32(CHILD + 132)), "FFFFFFFF");
    EXPECT_EQ(k.f.get8(CHILD + 187), 0x11u);
    EXPECT_EQ(k.f.get16(CHILD + 176), 0u);
    EXPECT_EQ(gt_hex(k.f.get32(CHILD + 8)), gt_hex(A));
    EXPECT_EQ(k.f.get16(CHILD + 180), 48u);
    EXPECT_EQ(k.f.get8(CHILD + 261), 0x11u);
    // Index 1 is the allocation, because COUNT is called before it. Its R6 equals the 3 that COUNT
    // answers, and a caller's row has to keep these two calls first in its list.
    const call_rec &a = k.f.calls[1];
    EXPECT_EQ(a.r[4], 176u);
    EXPECT_EQ(a.r[5], 528u);
    EXPECT_EQ(a.r[6], 3u);
    EXPECT_EQ(gt_hex(a.r[7]), gt_hex(game::F_0607D306));
}

// Commands 14 to 17, 20 and 21, several of which work with another slot or a child object. The
// rows for 15 and 20 share the child's checks, since both must set it up alike.
TEST(St112SlotStep, RidesReleasesAndBursts) {
    run_rows({
        {"14 not counted in: motion 0, +174 = 16",
         3,
         14,
         0,
         nullptr,
         14,
         {},
         [](rig &k) {
             // Counter 0 means that the ride has not been released to this slot yet. The actor is
             // only prepared, and slot 7, which has no actor in this row, must not be needed.
             EXPECT_EQ(k.f.get8(A + act::MOTION), 0u);
             EXPECT_EQ(k.f.get16(A + act::DEPTH_BIAS), 16u);
         }},
        {"14 rides with slot 7",
         3,
         14,
         1,
         [](rig &k) { with_slot7(k, 14); },
         14,
         {RESET},
         [](rig &k) {
             // The height 0x00200000 is slot 7's, replacing the 0x11111111 of the fill. The action
             // changes to 67 here, so RESET runs; the next row starts in 67 and expects no call.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 67u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), "00400000");
             EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), "00200000");
         }},
        {"14 holds the first step",
         3,
         14,
         1,
         [](rig &k) {
             // With the action already 67 and the animation at frame 1, clearing the frame timer
             // on the call keeps it from moving on.
             with_slot7(k, 14);
             k.f.put8(A + act::ACTION, 67);
             k.f.put8(A + act::FRAME, 1);
         },
         14,
         {},
         [](rig &k) { EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), 0u); }},
        {"14 slot 7 done: then 7",
         3,
         14,
         1,
         [](rig &k) {
             // Slot 7's command has become 1, done. This is the signal to leave the ride: the
             // actor goes to action 16 and the slot continues with command 7.
             with_slot7(k, 1);
             k.f.put8(A + act::ACTION, 67);
         },
         7,
         {RESET},
         [](rig &k) {
             EXPECT_EQ(k.f.get8(A + act::ACTION), 16u);
             EXPECT_EQ(k.f.get8(A + act::MOTION), 1u);
         }},
        {"15 short of slot 13: runs",
         4,
         15,
         0,
         [](rig &k) {
             // The distance to slot 13 is 0x00600000 - 0x00400000 = 32.0, still too far. The next
             // rows use 0x00500000, a distance of 16.0, which counts as there.
             k.f.put32(k0::STORY_ACTORS + 4 * 13, S13);
             k.f.put32(S13 + act::X, 0x00600000u);
         },
         15,
         {RESET, STOP},
         [](rig &k) {
             EXPECT_EQ(k.f.get8(A + act::ACTION), 23u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "00040000");
         }},
        {"15 there, no room: tries again",
         4,
         15,
         0,
         [](rig &k) {
             // The allocation returns 0. The command must remain 15 without making the jump, so
             // that the next call can try again with nothing half done.
             k.f.put32(k0::STORY_ACTORS + 4 * 13, S13);
             k.f.put32(S13 + act::X, 0x00500000u);
             k.f.put8(A + act::ACTION, 23);
             k.f.stub_ret(COUNT, 3);
             k.f.stub_ret(ALLOC, 0);
         },
         15,
         {COUNT, ALLOC},
         nullptr},
        {"15 there: the child and the jump; then 2",
         4,
         15,
         0,
         [](rig &k) {
             // The same position as in the row before, but now the allocation succeeds, and the
             // jump follows only after the child exists.
             k.f.put32(k0::STORY_ACTORS + 4 * 13, S13);
             k.f.put32(S13 + act::X, 0x00500000u);
             k.f.put8(A + act::ACTION, 23);
             with_child(k);
         },
         2,
         {COUNT, ALLOC, JUMP},
         [](rig &k) {
             // Two counters are written: slot 13's becomes 1, as a signal to that slot, and the
             // own one takes the scene X, which command 2 then turns toward.
             child_written(k);
             EXPECT_EQ(gt_hex(k.f.calls[2].r[5]), "00C00000");
             EXPECT_EQ(k.f.calls[2].r[7], 48u);
             EXPECT_EQ(k.f.get32(R + 80 + 4 * 13), 1u);
             EXPECT_EQ(gt_hex(k.counter()), gt_hex(SCENE_X));
         }},
        {"16 backs off while counting",
         5,
         16,
         2,
         nullptr,
         16,
         {RESET, STOP},
         [](rig &k) {
             // The speed 0xFFFF8000 is -0.5 in fixed point, a backward movement. The counter goes
             // from 2 to 1, and the command stays until it has run out.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 69u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "FFFF8000");
             EXPECT_EQ(k.counter(), 1u);
         }},
        {"16 past the right edge: removed",
         5,
         16,
         0,
         [](rig &k) {
             // With the counter at 0 the back-off is over, so this one call starts the run to the
             // right, finds the actor beyond the right edge (112.0 against 16.0) and removes it.
             k.f.put32(game::CAMERA + cam::EDGE_R, 0x00100000u);
             k.f.put32(A + act::X, 0x00700000u);
         },
         57,
         {RESET, STOP},
         [](rig &k) {
             EXPECT_EQ(k.f.get8(A + act::ACTION), 23u);
             EXPECT_EQ(k.f.get8(A + act::FACING), 0u);
             EXPECT_EQ(k.f.get16(A + act::STATE), 2u);
         }},
        {"17 a high count: 3",
         5,
         17,
         200,
         nullptr,
         17,
         {BURST},
         [](rig &k) {
             // The strength in R6 is the count divided by 32, but capped: 200 / 32 would be 6 and
             // 3 is expected. For 100 the division itself gives 3, and at the last count it gives
             // 0.
             EXPECT_EQ(k.f.calls[0].r[5], 16u);
             EXPECT_EQ(k.f.calls[0].r[6], 3u);
         }},
        {"17 below 128: count / 32",
         5,
         17,
         100,
         nullptr,
         17,
         {BURST},
         [](rig &k) { EXPECT_EQ(k.f.calls[0].r[6], 3u); }},
        {"17 the last: one particle, done",
         5,
         17,
         1,
         nullptr,
         1,
         {BURST},
         [](rig &k) { EXPECT_EQ(k.f.calls[0].r[6], 0u); }},
        {"20 counting", 5, 20, 3, nullptr, 20, {}, [](rig &k) { EXPECT_EQ(k.counter(), 2u); }},
        {"20 the child and command slot 4",
         5,
         20,
         0,
         with_child,
         1,
         {COUNT, ALLOC, MARK},
         [](rig &k) {
             // The child is the same as command 15's, yet the command ends with MARK rather than a
             // jump, and the slot is done. The count of 0 is what releases it; the row before,
             // with 3, only counts down.
             child_written(k);
             EXPECT_EQ(k.f.calls[2].r[5], 4u);
         }},
        {"21 held at step 2",
         5,
         21,
         0,
         [](rig &k) { k.f.put8(A + act::FRAME, 3); },
         21,
         {RESET, BURST},
         [](rig &k) {
             // Frame 3 is beyond the step to be held, so it is put back to 2 and the timer
             // cleared. Without the clear the animation would be free to run on from there.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 97u);
             EXPECT_EQ(k.f.get8(A + act::FRAME), 2u);
             EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), 0u);
         }},
    });
}

// Commands 18, 19 and 22 with participant 255, which takes none of the special branches.
// ByParticipant runs the same commands with the numbers that do.
TEST(St112SlotStep, ColoursAndLines) {
    // Makes a setup that gives the message queue a chosen head. A head of 9 means that messages
    // are waiting, so command 22 must finish after reading it once, with nothing queued.
    auto queue_head = [](uint32_t head) { return [head](rig &k) { k.f.stub_ret(HEAD, head); }; };
    run_rows({
        {"18 the colour from the base",
         2,
         18,
         0,
         [](rig &k) { k.f.put16(A + act::BASE_COLOUR, 0x0123); },
         1,
         {},
         [](rig &k) { EXPECT_EQ(k.f.get16(A + act::COLOUR), 0x0123u); }},
        {"19 another participant: only done",
         2,
         19,
         0,
         nullptr,
         1,
         {},
         [](rig &k) {
             // With participant 255 no part is masked: just the command byte of slot 2 may change.
             k.f.expect_ram_only({{R + 12 + 2, R + 13 + 2}});
         }},
        {"22 the queue not empty", 2, 22, 0, queue_head(9), 1, {HEAD}, nullptr},
        {"22 the slot's player out",
         2,
         22,
         0,
         [](rig &k) { k.f.put8(k0::STORY_PARTY + 2, 0x80); },
         1,
         {HEAD},
         nullptr},
    });
}

// A parameter block that the actor points to. The rig leaves PARAMS at the fill pattern, so rows
// for commands that read it have to run with_params first.
constexpr uint32_t PARAMS_AT = 0x060C2C04u;
constexpr uint32_t SPAWN_FX = game::F_06077FFC, ENDED = game::F_0606EFB8;

// Round values whose fractions can be told apart in the results. In command 31's row, minus an
// eighth of +16 is the speed 0xFFFF0000, minus an eighth of +20 is 0xFFFFF800, and minus half of
// +28 is the floor 0xFFE00000.
auto with_params = [](rig &k) {
    k.f.put32(A + act::PARAMS, PARAMS_AT);
    k.f.put32(PARAMS_AT + 16, 0x00080000u);
    k.f.put32(PARAMS_AT + 20, 0x00004000u);
    k.f.put32(PARAMS_AT + 28, 0x00400000u);
};

// Commands 23 to 27, which use the counter as a clock or as a phase number. Commands 23 and 25
// count up, 24 counts down, and 27 keeps only 0 for walking and 1 for arrived.
TEST(St112SlotStep, TimedPosesAndHandOvers) {
    run_rows({
        {"23 counter 0: action 88 in mode 2",
         2,
         23,
         0,
         nullptr,
         23,
         {RESET, STOP},
         [](rig &k) {
             // Counter 0 marks the first call, when the action is set up. Later calls only count,
             // and the one that starts at 127 ends in the run.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 88u);
             EXPECT_EQ(k.f.get8(A + act::MOTION), 2u);
             EXPECT_EQ(k.counter(), 1u);
         }},
        {"23 climbing", 2, 23, 5, nullptr, 23, {}, [](rig &k) { EXPECT_EQ(k.counter(), 6u); }},
        {"23 from 127: the run",
         2,
         23,
         127,
         nullptr,
         1,
         {RESET},
         [](rig &k) {
             EXPECT_EQ(k.f.get8(A + act::ACTION), 23u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "00040000");
             EXPECT_EQ(k.f.get8(A + act::FACING), 0u);
         }},
        {"24 at 1 in action 88: done",
         2,
         24,
         1,
         action(88),
         1,
         {RESET},
         [](rig &k) { EXPECT_EQ(k.f.get8(A + act::ACTION), 16u); }},
        {"24 at 1 otherwise: the second phase",
         2,
         24,
         1,
         action(5),
         24,
         {RESET},
         [](rig &k) {
             // The count has run out outside action 88, so the command starts over in action 88
             // with 128 more. When that count reaches its end, in the row before, action 88 tells
             // it apart and the command is done.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 88u);
             EXPECT_EQ(k.counter(), 128u);
         }},
        {"25 negative: the pad, the step held",
         2,
         25,
         0xFFFFFFFFu,
         [](rig &k) {
             // A negative counter is a lead-in before time 0. Frame 2 is seeded so that the hold
             // applies, which the check sees as a cleared frame timer.
             k.f.put8(A + act::ACTION, 5);
             k.f.put8(A + act::FRAME, 2);
         },
         25,
         {BURST},
         [](rig &k) {
             EXPECT_EQ(k.f.get16(A + act::HELD), 0x80u);
             EXPECT_EQ(k.f.get16(A + act::PRESSED), 4u);
             EXPECT_EQ(k.f.get16(A + act::FRAME_TIMER), 0u);
             EXPECT_EQ(k.f.calls[0].r[6], 0u);
             EXPECT_EQ(k.counter(), 0u);
         }},
        {"25 at 0: the reaction, action 97",
         2,
         25,
         0,
         action(16),
         25,
         {RESET, BURST},
         [](rig &k) {
             // At counter 0 the actor is given a reaction and its strength, and action 97 starts.
             // This happens once, on the call that leaves 0.
             EXPECT_EQ(k.f.get8(A + act::REACTION), 14u);
             EXPECT_EQ(k.f.get8(A + act::STRENGTH), 26u);
             EXPECT_EQ(k.f.get8(A + act::ACTION), 97u);
         }},
        {"25 at 191 in action 97: then 21",
         2,
         25,
         191,
         action(97),
         21,
         {BURST},
         [](rig &k) {
             // The counter reaches 192, but only an actor in action 97 goes on to command 21. The
             // next row has the same count in action 5 and must stay in 25, still counting.
             EXPECT_EQ(k.f.calls[0].r[6], 2u);
             EXPECT_EQ(k.counter(), 192u);
         }},
        {"25 at 191 in another action: stays",
         2,
         25,
         191,
         action(5),
         25,
         {BURST},
         [](rig &k) { EXPECT_EQ(k.counter(), 192u); }},
        {"26 turns toward the leader",
         3,
         26,
         0,
         [](rig &k) {
             // The leader is slot 0. Command 26 turns toward that actor's X and remains in force,
             // so it can follow a leader who moves.
             k.f.put32(k0::STORY_ACTORS, S7);
             k.f.put32(S7 + act::X, 0x00123456u);
         },
         26,
         {TURN},
         [](rig &k) { EXPECT_EQ(gt_hex(k.f.calls[0].r[5]), "00123456"); }},
        {"27 on its way to slot 8",
         3,
         27,
         0,
         [](rig &k) {
             k.f.put32(k0::STORY_ACTORS + 4 * 8, S7);
             k.f.put32(S7 + act::X, 0x00800000u);
             k.f.put32(S7 + act::DEPTH, 0x00600000u);
         },
         27,
         {WALK},
         [](rig &k) {
             // The target is 80.0 to the left of slot 8's actor: 0x00800000 - 0x00500000 =
             // 0x00300000, on the same depth. The counter must stay 0 until WALK answers 0.
             walk_to(0x00300000u, 0x00600000u)(k);
             EXPECT_EQ(k.counter(), 0u);
         }},
        {"27 arrived",
         3,
         27,
         0,
         [](rig &k) {
             k.f.put32(k0::STORY_ACTORS + 4 * 8, S7);
             k.f.stub_ret(WALK, 0);
         },
         27,
         {WALK},
         [](rig &k) { EXPECT_EQ(k.counter(), 1u); }},
        {"27 not standing yet",
         3,
         27,
         1,
         [](rig &k) {
             // Arrived, but not in action 16 yet: no call is allowed and the hand-over waits for a
             // later call.
             k.f.put32(k0::STORY_ACTORS + 4 * 8, S7);
             k.f.put8(A + act::ACTION, 5);
         },
         27,
         {},
         nullptr},
        {"27 hands over to slot 8",
         3,
         27,
         1,
         [](rig &k) {
             k.f.put32(k0::STORY_ACTORS + 4 * 8, S7);
             k.f.put32(S7 + act::X, 0x00800000u);
             k.f.put8(A + act::ACTION, 16);
         },
         1,
         {TURN, RESET, MARK},
         [](rig &k) {
             // The hand-over runs in a fixed order: turn to slot 8, change the action, MARK. Slot
             // 8's counter is set to 1 as its signal, and the own slot is done.
             EXPECT_EQ(gt_hex(k.f.calls[0].r[5]), "00800000");
             EXPECT_EQ(k.f.calls[2].r[5], 10u);
             EXPECT_EQ(k.f.get16(A + act::CHANGED), 1u);
             EXPECT_EQ(k.f.get32(R + 80 + 4 * 8), 1u);
         }},
    });
}

// Commands 28 to 35, with several hand-overs: 28 to 29, 30 to 31, 34 to 35 and 35 to 32. In the
// rows for 35, ENDED answering 0x100 means still running and 1 means over, so only the low byte
// counts.
TEST(St112SlotStep, EffectsRiseAndActions) {
    run_rows({
        {"28 not counted in: the burst alone",
         2,
         28,
         0,
         nullptr,
         28,
         {BURST},
         [](rig &k) {
             EXPECT_EQ(k.f.calls[0].r[5], 0u);
             EXPECT_EQ(k.f.calls[0].r[6], 2u);
         }},
        {"28 the effect object; then 29",
         2,
         28,
         1,
         [](rig &k) {
             // The actor's height is chosen so that the offset shows: 0x00A00000 less half of the
             // parameter at +28, 0x00200000, gives the request's height 0x00800000.
             with_params(k);
             k.f.put32(A + act::HEIGHT, 0x00A00000u);
             k.f.stub_ret(SPAWN_FX, 1);
         },
         29,
         {BURST, SPAWN_FX},
         [](rig &k) {
             // The object is described in a fixed request block whose address goes in R4. The
             // counter is then set to 16 for command 29, which counts its bursts down.
             EXPECT_EQ(gt_hex(k.f.calls[1].r[4]), gt_hex(game::SPAWN_REQUEST));
             EXPECT_EQ(gt_hex(k.f.get32(game::SPAWN_REQUEST + 8)), "00800000");
             EXPECT_EQ(k.f.get16(game::SPAWN_REQUEST + 42), 0x200u);
             EXPECT_EQ(k.f.get16(game::SPAWN_REQUEST + 50), 0x1440u);
             EXPECT_EQ(k.f.get8(game::SPAWN_REQUEST + 52), 16u);
             EXPECT_EQ(k.counter(), 16u);
         }},
        {"28 the spawn fails: again next call",
         2,
         28,
         1,
         [](rig &k) {
             // A spawn answering 0 leaves command 28 and its counter as they are, so the next call
             // repeats the burst and the request.
             with_params(k);
             k.f.stub_ret(SPAWN_FX, 0);
         },
         28,
         {BURST, SPAWN_FX},
         [](rig &k) { EXPECT_EQ(k.counter(), 1u); }},
        {"29 the last burst: action 0",
         2,
         29,
         1,
         nullptr,
         1,
         {BURST, RESET},
         [](rig &k) { EXPECT_EQ(k.f.get8(A + act::ACTION), 0u); }},
        {"30 on line 96.0",
         2,
         30,
         0,
         [](rig &k) { k.f.put32(A + act::DEPTH, 0x600000u); },
         31,
         {},
         [](rig &k) { EXPECT_EQ(k.f.get16(A + act::DEPTH_BIAS), 503u); }},
        {"30 between lines: unchanged",
         2,
         30,
         0,
         [](rig &k) { k.f.put32(A + act::DEPTH, 0x300000u); },
         31,
         {},
         [](rig &k) { EXPECT_EQ(k.f.get16(A + act::DEPTH_BIAS), 0x1111u); }},
        {"31 starts the rise",
         2,
         31,
         0,
         [](rig &k) {
             // Action 5 forces the start of the rise. The parameters must be in place because the
             // speed, the acceleration and the floor checked below are set on that first call.
             with_params(k);
             k.f.put8(A + act::ACTION, 5);
             k.f.put32(A + act::HEIGHT, 0);
         },
         31,
         {RESET, STOP},
         [](rig &k) {
             // Negative values lead upward here: the speed is -1.0 and the acceleration -0x800
             // makes it faster still. The floor, -32.0, is the height to be passed.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 27u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), "FFFF0000");
             EXPECT_EQ(gt_hex(k.f.get32(A + act::AHEIGHT)), "FFFFF800");
             EXPECT_EQ(gt_hex(k.f.get32(A + act::FLOOR)), "FFE00000");
         }},
        {"31 high enough: motion mode 5",
         2,
         31,
         0,
         [](rig &k) {
             // The rise is already running, in action 27, and the height -64.0 is above the floor
             // -32.0. This is the state in which the command switches to its slowing phase.
             with_params(k);
             k.f.put8(A + act::ACTION, 27);
             k.f.put32(A + act::FLOOR, 0xFFE00000u);
             k.f.put32(A + act::HEIGHT, 0xFFC00000u);
             k.f.put32(A + act::VHEIGHT, 0xFFFF0000u);
             k.f.put32(A + act::AHEIGHT, 0xFFFFF800u);
         },
         1,
         {},
         [](rig &k) {
             // The speed is halved, 0xFFFF0000 to 0xFFFF8000, and the acceleration changes sign at
             // half its size, -0x800 to 0x400, so it now works against the rise.
             EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), "FFFF8000");
             EXPECT_EQ(gt_hex(k.f.get32(A + act::AHEIGHT)), "00000400");
             EXPECT_EQ(k.f.get8(A + act::MOTION), 5u);
         }},
        {"32 standing at the scene X",
         2,
         32,
         0,
         nullptr,
         1,
         {RESET, STOP},
         [](rig &k) {
             // The height 0xFFC00000 is -64.0, the same height the end of command 31 is tested at.
             EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(SCENE_X));
             EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), "FFC00000");
             EXPECT_EQ(k.f.get16(A + act::DEPTH_BIAS), 506u);
         }},
        {"33 the action from the counter",
         2,
         33,
         0x145,
         nullptr,
         1,
         {RESET},
         [](rig &k) { EXPECT_EQ(k.f.get8(A + act::ACTION), 0x45u); }},
        {"34 the same, then 35",
         2,
         34,
         0x46,
         nullptr,
         35,
         {RESET},
         [](rig &k) { EXPECT_EQ(k.f.get8(A + act::ACTION), 0x46u); }},
        {"35 the animation runs", 2, 35, 0, [](rig &k) { k.f.stub_ret(ENDED, 0x100); }, 35, {ENDED}, nullptr},
        {"35 at its end: action 0, then 32",
         2,
         35,
         0,
         [](rig &k) { k.f.stub_ret(ENDED, 1); },
         32,
         {ENDED, RESET},
         [](rig &k) { EXPECT_EQ(k.f.get8(A + act::ACTION), 0u); }},
    });
}

// Commands 36 to 45. Heights are measured from the actor's floor, and the stretches grow by 4 a
// call up to 256, so the rows sit one step before or after those limits.
TEST(St112SlotStep, DropsStretchesAndAppearances) {
    constexpr uint32_t RAND = game::F_06063504;
    // Puts the floor at 256.0 with a chosen height and vertical speed. Expected heights then read
    // as a distance above it, for example 0x00400000 as 192.0 above.
    auto on_floor = [](uint32_t h, uint32_t vh) {
        return [h, vh](rig &k) {
            k.f.put32(A + act::FLOOR, 0x01000000u);
            k.f.put32(A + act::HEIGHT, h);
            k.f.put32(A + act::VHEIGHT, vh);
        };
    };
    run_rows({
        {"36 the drop from high above; then 37",
         2,
         36,
         0,
         on_floor(0, 0),
         37,
         {RESET},
         [](rig &k) {
             // The drop starts 12.0 right of the scene X and 192.0 above the floor: 0x01000000 -
             // 0x00C00000 = 0x00400000, with a downward speed of 0.5. Command 37 brakes it from
             // 112.0 above the floor, by 0x100 a call, and stops at 0x100.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 3u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(SCENE_X + 0xC0000u));
             EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), "00400000");
             EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), "00008000");
         }},
        {"37 still high",
         2,
         37,
         0,
         on_floor(0x008FFFFFu, 0x8000),
         37,
         {},
         [](rig &k) { EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), "00008000"); }},
        {"37 braking",
         2,
         37,
         0,
         on_floor(0x00900000u, 0x8000),
         37,
         {},
         [](rig &k) { EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), "00007F00"); }},
        {"37 at 256 or less: stopped, done", 2, 37, 0, on_floor(0x00900000u, 0x100), 1, {STOP}, nullptr},
        {"38 entering: the stretch from 0",
         2,
         38,
         0,
         action(16),
         38,
         {RESET},
         [](rig &k) {
             // Entering sets the action and clears the stretch, and the same call adds the first
             // 4. The fill's 0x1111 would otherwise remain in the sum.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 5u);
             EXPECT_EQ(k.f.get16(A + act::STRETCH_X), 4u);
         }},
        {"41 already in action 11 at 252: done",
         2,
         41,
         0,
         [](rig &k) {
             // In action 11 already, so the stretch is not restarted: 252 + 4 reaches 256 and the
             // command is done without a call.
             k.f.put8(A + act::ACTION, 11);
             k.f.put16(A + act::STRETCH_X, 252);
         },
         1,
         {},
         [](rig &k) { EXPECT_EQ(k.f.get16(A + act::STRETCH_X), 256u); }},
        {"39 the count out: action 7",
         2,
         39,
         1,
         nullptr,
         1,
         {RESET},
         [](rig &k) { EXPECT_EQ(k.f.get8(A + act::ACTION), 7u); }},
        {"40 a negative counter: right of the scene X",
         2,
         40,
         0xFFFFFFFFu,
         on_floor(0, 0),
         1,
         {RESET},
         [](rig &k) {
             // The sign of the counter chooses the side: negative stands 48.0 to the right and
             // faces left, 0 stands 48.0 to the left with FACING 0. The height is 96.0 above the
             // floor, 0x01000000 - 0x00600000.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 9u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(SCENE_X + 0x300000u));
             EXPECT_EQ(k.f.get8(A + act::FACING), 1u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), "00A00000");
         }},
        {"40 counter 0: left of it",
         2,
         40,
         0,
         nullptr,
         1,
         {RESET},
         [](rig &k) {
             EXPECT_EQ(gt_hex(k.f.get32(A + act::X)), gt_hex(SCENE_X - 0x300000u));
             EXPECT_EQ(k.f.get8(A + act::FACING), 0u);
         }},
        {"42 the animation runs",
         2,
         42,
         0,
         [](rig &k) { k.f.stub_ret(ENDED, 0); },
         42,
         {RESET, ENDED},
         [](rig &k) { EXPECT_EQ(k.f.get8(A + act::ACTION), 12u); }},
        {"42 at its end: action 3 raised",
         2,
         42,
         0,
         [on_floor](rig &k) {
             on_floor(0, 0)(k);
             k.f.put8(A + act::ACTION, 12);
             k.f.stub_ret(ENDED, 1);
         },
         1,
         {ENDED, RESET},
         [](rig &k) {
             // When the animation is over the actor changes to action 3 at 48.0 above the floor:
             // 0x01000000 - 0x00300000 = 0x00D00000.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 3u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::HEIGHT)), "00D00000");
         }},
        {"43 the height stretch grows",
         2,
         43,
         5,
         action(16),
         43,
         {RESET},
         [](rig &k) {
             // The two stages follow one another: as long as the stretch grows the counter must
             // stand still, here at 5.
             EXPECT_EQ(k.f.get16(A + act::STRETCH_Y), 4u);
             EXPECT_EQ(k.counter(), 5u);
         }},
        {"43 then the count: slots 10 to 12 get 32; then 44",
         2,
         43,
         1,
         [](rig &k) {
             k.f.put8(A + act::ACTION, 13);
             k.f.put16(A + act::STRETCH_Y, 256);
         },
         44,
         {},
         [](rig &k) {
             // Once the stretch is full and the count is out, this slot writes command 32 into
             // three other slots. Its own counter is loaded with 192, the time command 44 then
             // counts off before it sets slot 8's counter.
             for (uint32_t s : {10u, 11u, 12u}) EXPECT_EQ(k.f.get8(R + 12 + s), 32u) << s;
             EXPECT_EQ(k.counter(), 192u);
         }},
        {"44 the count out: slot 8's counter",
         2,
         44,
         1,
         nullptr,
         1,
         {},
         [](rig &k) { EXPECT_EQ(k.f.get32(R + 80 + 4 * 8), 1u); }},
        {"45 counter 0 waits", 2, 45, 0, nullptr, 45, {}, [](rig &k) { k.f.expect_ram_only({}); }},
        {"45 the first call: standing, no object yet",
         2,
         45,
         1,
         [](rig &k) { k.f.put8(A + act::ACTION, 5); },
         45,
         {RESET, STOP},
         [](rig &k) {
             // The first call makes the actor stand and starts the stretch at 4. No random number
             // or spawn may appear in the call list yet.
             EXPECT_EQ(k.f.get16(A + act::STRETCH_X), 4u);
             EXPECT_EQ(k.f.get16(A + act::DEPTH_BIAS), 504u);
         }},
        {"45 every fourth call an object; done at 256",
         2,
         45,
         1,
         [RAND](rig &k) {
             // At 252 the next step gives 256, which is both an object's turn and the end. The
             // parameter at +24 is set here because with_params leaves it out and the spawn uses
             // it for the random range.
             with_params(k);
             k.f.put8(A + act::ACTION, 16);
             k.f.put16(A + act::STRETCH_X, 252);
             k.f.put32(PARAMS_AT + 24, 0x00200000u);
             k.f.stub_ret(RAND, 0x10);
         },
         1,
         {RAND, RAND, SPAWN_FX},
         [RAND](rig &k) {
             // The first random range is half of the parameter at +24, the second the whole. The
             // stub's 0x10 is then added to the actor's X: 0x00400000 + 0x10 = 0x00400010.
             EXPECT_EQ(gt_hex(k.f.calls[0].r[4]), "00100000");
             EXPECT_EQ(gt_hex(k.f.calls[1].r[4]), "00200000");
             EXPECT_EQ(gt_hex(k.f.get32(game::SPAWN_REQUEST + 4)), "00400010");
             EXPECT_EQ(gt_hex(k.f.get32(game::SPAWN_REQUEST + 32)), "FFFFE000");
             EXPECT_EQ(k.f.get16(game::SPAWN_REQUEST + 50), 80u);
             EXPECT_EQ(k.f.get8(game::SPAWN_REQUEST + 52), 22u);
         }},
    });
}

// Commands 46 to 55. Several end outside the ordinary chain: 52 leaves the holding code 56, while
// 49, 53 and 55 leave 57, after which the step does nothing more for the slot.
TEST(St112SlotStep, LastCommands) {
    run_rows({
        {"46 entering: 128 steps",
         2,
         46,
         0,
         action(16),
         46,
         {RESET},
         [](rig &k) {
             // The counter is loaded with 128 and counted once in the same call, so 127 is what
             // remains.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 88u);
             EXPECT_EQ(k.counter(), 127u);
         }},
        {"46 at 96: slot 9 gets command 34 with action 14",
         2,
         46,
         96,
         action(88),
         46,
         {},
         [](rig &k) {
             // At 96 another slot is started: slot 9 gets command 34, which takes its action from
             // the low byte of its counter, hence the 14 stored there.
             EXPECT_EQ(k.f.get32(R + 80 + 4 * 9), 14u);
             EXPECT_EQ(k.f.get8(R + 12 + 9), 34u);
             EXPECT_EQ(k.counter(), 95u);
         }},
        {"46 the last step: standing",
         2,
         46,
         1,
         action(88),
         1,
         {RESET},
         [](rig &k) { EXPECT_EQ(k.f.get8(A + act::ACTION), 16u); }},
        {"47 high enough: floor 0, motion mode 5",
         2,
         47,
         0,
         [](rig &k) {
             // The rise in its last stage, as for command 31, but with the floor at 0 and the
             // height at -48.0.
             with_params(k);
             k.f.put8(A + act::ACTION, 27);
             k.f.put32(A + act::FLOOR, 0);
             k.f.put32(A + act::HEIGHT, 0xFFD00000u);
             k.f.put32(A + act::VHEIGHT, 0xFFFF0000u);
             k.f.put32(A + act::AHEIGHT, 0xFFFFF800u);
         },
         1,
         {},
         [](rig &k) {
             EXPECT_EQ(gt_hex(k.f.get32(A + act::VHEIGHT)), "FFFF0000") << "kept, unlike command 31";
             EXPECT_EQ(gt_hex(k.f.get32(A + act::AHEIGHT)), "00000400");
             EXPECT_EQ(k.f.get8(A + act::MOTION), 5u);
         }},
        {"48 counting", 2, 48, 2, nullptr, 48, {}, [](rig &k) { EXPECT_EQ(k.counter(), 1u); }},
        {"48 standing: the pad presses",
         2,
         48,
         0,
         action(16),
         48,
         {},
         [](rig &k) {
             // With the count out and the actor standing, the command works through pad bits and
             // waits for the action to change. The next row shows what follows when it has: action
             // 23 hands over to command 2.
             EXPECT_EQ(k.f.get8(A + act::BOX_MASK), 0xFFu);
             EXPECT_EQ(k.f.get16(A + act::HELD), 0xA0u);
             EXPECT_EQ(k.f.get16(A + act::PRESSED), 4u);
         }},
        {"48 out of action 16: 2 toward the leader",
         2,
         48,
         0,
         [](rig &k) {
             // The leader's X has an uneven value, so that it is recognised when it turns up in
             // the counter for command 2.
             k.f.put8(A + act::ACTION, 23);
             k.f.put32(k0::STORY_ACTORS, S7);
             k.f.put32(S7 + act::X, 0x00654321u);
         },
         2,
         {},
         [](rig &k) { EXPECT_EQ(gt_hex(k.counter()), "00654321"); }},
        {"49 past the right edge: removed",
         2,
         49,
         0,
         [](rig &k) {
             // The right edge is moved to 16.0 so that the actor at 64.0 is already beyond it. The
             // pad bit, the facing and the counter must still be written on the call that removes
             // it.
             k.f.put32(game::CAMERA + cam::EDGE_R, 0x00100000u);
             k.f.put32(A + act::X, 0x00400000u);
         },
         57,
         {},
         [](rig &k) {
             EXPECT_EQ(k.f.get16(A + act::HELD), 2u);
             EXPECT_EQ(k.f.get8(A + act::FACING), 1u);
             EXPECT_EQ(k.f.get16(A + act::STATE), 2u);
             EXPECT_EQ(k.counter(), 1u);
         }},
        {"50 entering, bursts of 3",
         2,
         50,
         0,
         action(16),
         50,
         {RESET, BURST},
         [](rig &k) { EXPECT_EQ(k.f.calls[1].r[6], 3u); }},
        {"51 slot 3 behind the leader, arrived",
         3,
         51,
         0,
         [](rig &k) {
             k.f.put32(k0::STORY_ACTORS, S7);
             k.f.put32(S7 + act::X, 0x00200000u);
             k.f.stub_ret(WALK, 0);
         },
         2,
         {WALK},
         [](rig &k) {
             // The target is taken from the leader: 0x00200000 + 0x00700000 = 0x00900000, at slot
             // 3's depth of 96.0. The turn that follows is toward the scene X, not the leader.
             walk_to(0x00900000u, 0x00600000u)(k);
             EXPECT_EQ(gt_hex(k.counter()), gt_hex(SCENE_X));
         }},
        {"52 the player in: done", 1, 52, 0, nullptr, 1, {}, nullptr},
        {"52 the player out: the retreat; 56",
         1,
         52,
         0,
         [](rig &k) {
             // Bit 7 of the slot's party byte means that the player is out. The jump stub answers
             // 40 so that the counter made from it can be checked.
             k.f.put8(k0::STORY_PARTY + 1, 0x80);
             k.f.put8(A + act::FACING, 0);
             k.f.stub_ret(JUMP, 40);
         },
         56,
         {JUMP},
         [](rig &k) {
             // The jump aims 256.0 left of the edge: 0x00800000 - 0x01000000 wraps to 0xFF800000,
             // which is -128.0. The speed is negated, the fill's 0x11111111 becoming 0xEEEEEEEF,
             // the facing is reversed, and the counter is the jump's 40 less 8.
             EXPECT_EQ(gt_hex(k.f.calls[0].r[5]), gt_hex(EDGE - 0x1000000u));
             EXPECT_EQ(k.f.calls[0].r[7], 0u);
             EXPECT_EQ(k.f.get8(A + act::ACTION), 29u);
             EXPECT_EQ(k.f.get8(A + act::FACING), 1u);
             EXPECT_EQ(gt_hex(k.f.get32(A + act::VX)), "EEEEEEEF");
             EXPECT_EQ(k.counter(), 32u);
         }},
        {"53 knocked down; 57",
         2,
         53,
         0,
         nullptr,
         57,
         {RESET},
         [](rig &k) {
             // The slot goes straight to 57 without a removal: the actor stays in action 114 and
             // motion mode 17, and the step no longer touches it.
             EXPECT_EQ(k.f.get8(A + act::ACTION), 114u);
             EXPECT_EQ(k.f.get8(A + act::MOTION), 17u);
         }},
        {"54 the count out: action 88",
         2,
         54,
         1,
         nullptr,
         1,
         {RESET},
         [](rig &k) { EXPECT_EQ(k.f.get8(A + act::MOTION), 2u); }},
        {"55 counting", 2, 55, 2, nullptr, 55, {}, nullptr},
        {"55 the count out: removed",
         2,
         55,
         1,
         nullptr,
         57,
         {},
         [](rig &k) { EXPECT_EQ(k.f.get16(A + act::STATE), 2u); }},
    });
}

// Commands 18, 19 and 22 by the participant number the scene passes.
TEST(St112SlotStep, ByParticipant) {
    // Slot 6's actor and a separate part object. Both are needed for participant numbers that
    // reach beyond the slot's own actor.
    constexpr uint32_t S6 = 0x060C1C04u, PART = 0x060C2804u;
    struct {
        const char *name;
        uint32_t slot, who;
        int8_t cmd;
        std::vector<uint32_t> calls;
        // The messages are compared apart from the calls, because the call list shows only how
        // many were queued. Participant 2 gets a fourth message where participant 1 has the queue
        // cleared; both end with message 8.
        std::vector<uint32_t> msgs;  // queued, in order
    } rows[] = {
        {"18 participant 3 also slot 6", 3, 3, 18, {}, {}},
        {"19 participant 5 masks its part", 5, 5, 19, {}, {}},
        {"22 participant 2", 2, 2, 22, {HEAD, QUEUE, QUEUE, QUEUE, QUEUE, HEAD, QUEUE}, {1, 2, 3, 4, 8}},
        {"22 participant 1 in slot 1, slot 2's player in",
         1,
         1,
         22,
         {HEAD, QUEUE, QUEUE, QUEUE, CLEARQ, HEAD, QUEUE},
         {1, 2, 3, 8}},
        {"22 another participant", 9, 255, 22, {HEAD, QUEUE, QUEUE, QUEUE, HEAD, QUEUE}, {1, 2, 3, 8}},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(r.slot, r.cmd, 0);
        k.f.put32(k0::STORY_ACTORS + 4 * 6, S6);
        // The two actors have different base colours, so the check can tell that each got its own
        // and not the other's.
        k.f.put16(S6 + act::BASE_COLOUR, 0x0456);
        k.f.put32(A + act::PART2, PART);
        // With the bits of the part's halfword set beforehand, a mask shows as the bits that are
        // lost: 0xE3FF means that bits 10 to 12 were cleared.
        k.f.put16(PART + 160, 0xFFFF);
        k.f.put16(A + act::BASE_COLOUR, 0x0123);
        for (uint32_t s : {QUEUE, CLEARQ}) k.f.stub(s);
        // The head reads 0 first, then what has been queued.
        int heads = 0;
        // The first answer has bits only in its upper half, so the step must look at the low 16
        // bits to find the queue empty. The later answer, 1, lets it go on to message 8 after its
        // own messages.
        k.f.stub(HEAD, [&](sh2_ctx &c) { c.r[0] = heads++ == 0 ? 0x10000u : 1u; });
        // These commands finish in one call for whatever participant is passed, so 1 is expected
        // on each row.
        EXPECT_EQ(k.step(r.who), 1);
        EXPECT_EQ(k.called(), r.calls);
        std::vector<uint32_t> msgs;
        for (auto &c : k.f.calls)
            if (c.addr == QUEUE) msgs.push_back(c.r[4]);
        EXPECT_EQ(msgs, r.msgs);
        if (r.cmd == 18) {
            EXPECT_EQ(k.f.get16(A + act::COLOUR), 0x0123u);
            EXPECT_EQ(k.f.get16(S6 + act::COLOUR), 0x0456u);
        }
        if (r.cmd == 19) {
            EXPECT_EQ(gt_hex(k.f.get16(PART + 160)), "0000E3FF");
        }
    }
}

// The inner entries with the step's frame in place: the guest's registers at each, then the exit.
TEST(St112SlotStep, InnerEntries) {
    // These rows start in the middle of the step, at addresses that guest code can enter directly.
    // A row's regs must supply what the code before that address would have left in registers or
    // in the frame.
    struct {
        const char *name;
        uint32_t entry, slot;
        int8_t cmd;
        std::function<void(rig &)> regs;
        int32_t r0;
        std::vector<uint32_t> calls;
        std::function<void(rig &)> check;
    } rows[] = {
        {"command 5 at slot 10's depth",
         st112::F_0609CCB0,
         10,
         1,
         [](rig &k) { k.f.c.r[2] = A; },
         1,
         {TASK},
         [](rig &k) { EXPECT_EQ(gt_hex(k.f.get32(A + act::DEPTH)), "00C00000"); }},
        {"command 6 on its way", st112::F_0609CDD6, 10, 6, nullptr, 6, {}, nullptr},
        {"command 7 at slot 7's target",
         st112::F_0609CE74,
         7,
         7,
         [](rig &k) {
             // The target is the sum of R1 and R2, 0x00200000 + 0x00400000. The scene X in the
             // record would give 0x01400000 instead, so the check shows that the entry uses its
             // registers.
             k.f.c.r[1] = 0x00200000u;
             k.f.c.r[2] = 0x00400000u;
         },
         7,
         {WALK},
         walk_to(0x00600000u, 0)},
        {"command 11 arrived",
         st112::F_0609D088,
         4,
         11,
         [](rig &k) { k.f.c.r[2] = R; },
         2,
         {},
         [](rig &k) { EXPECT_EQ(gt_hex(k.counter()), gt_hex(EDGE)); }},
        {"command 14 at the ride-along step",
         st112::F_0609D1E8,
         3,
         14,
         [](rig &k) {
             with_slot7(k, 14);
             // The ride-along step finds slot 7's actor in the frame at +16, not through the slot
             // table, so the word has to be written after the frame exists.
             k.f.put32(k.f.c.r[15] + 16, S7);
             k.f.c.r[2] = act::ACTION;
         },
         14,
         {RESET},
         [](rig &k) { EXPECT_EQ(k.f.get8(A + act::ACTION), 67u); }},
        {"command 14 past its reset",
         st112::F_0609D24C,
         3,
         14,
         nullptr,
         7,
         {},
         [](rig &k) { EXPECT_EQ(k.f.get8(A + act::MOTION), 1u); }},
        {"command 15 at the child",
         st112::F_0609D2FA,
         4,
         15,
         [](rig &k) {
             // The child's address arrives in R2. The allocation lies before this entry, and so
             // the call list holds only the jump.
             k.f.fill(CHILD, CHILD + 320, 0x5A);
             k.f.c.r[2] = CHILD;
         },
         2,
         {JUMP},
         [](rig &k) { EXPECT_EQ(k.f.get16(CHILD + 160), 80u); }},
        {"command 17 below 128",
         st112::F_0609D4C8,
         4,
         17,
         [](rig &k) { k.f.c.r[3] = 64; },
         17,
         {BURST},
         [](rig &k) { EXPECT_EQ(k.f.calls[0].r[6], 2u); }},
        {"command 21 holding step 2",
         st112::F_0609D6D2,
         4,
         21,
         [](rig &k) { k.f.c.r[2] = 2; },
         21,
         {BURST},
         [](rig &k) { EXPECT_EQ(k.f.get8(A + act::FRAME), 2u); }},
        {"command 22 with the player out", st112::F_0609D718, 4, 1, nullptr, 1, {}, nullptr},
        {"the tail stores the low byte",
         st112::F_0609E7CC,
         4,
         11,
         [](rig &k) {
             // R2 holds the address of the command byte and R0 the new value. Only the low byte of
             // 0x1FF is stored, and reading it back with its sign gives -1.
             k.f.c.r[2] = R + 12 + 4;
             k.f.c.r[0] = 0x1FF;
         },
         -1,
         {},
         nullptr},
        {"the exit", st112::F_0609E7CE, 4, 33, nullptr, 33, {}, nullptr},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        rig k(r.slot, r.cmd, 0);
        // Values for the caller's PR and R8, to be found again at the end. They show that the exit
        // popped both words and in the right order.
        const uint32_t own_pr = 0x06004440u, own_r8 = 0x0600E000u;
        // R8 first, PR second, then 20 and 16 bytes more: 8 + 20 + 16 = 44, the depth that
        // OtherTableValuesContinueAtTheirAddress measures. PR is therefore at +36 and R8 at +40.
        k.f.push_arg(own_r8);
        k.f.push_arg(own_pr);
        for (uint32_t w : {A, 0u, 0u, 0u, 0u}) k.f.push_arg(w);  // +16 .. +0 pushed last
        k.f.c.r[15] -= 16;
        // The four words the step saves at its start. They replace the pushed values, and the
        // entries read slot, record, participant and actor from here because R4 to R6 are not set
        // for them.
        k.f.put32(k.f.c.r[15] + 32, r.slot);
        k.f.put32(k.f.c.r[15] + 28, R);
        k.f.put32(k.f.c.r[15] + 24, 255);
        k.f.put32(k.f.c.r[15] + 20, A);
        // Runs after the frame is complete, since some rows write relative to R15 and a later push
        // would shift their offsets.
        if (r.regs) r.regs(k);
        // The run has to end at the caller's PR, with R8 and the stack pointer back as they were.
        // An entry that left by another way or missed part of the frame would fail in one of these
        // three checks.
        EXPECT_EQ(gt_hex(k.f.run_raw(r.entry)), gt_hex(own_pr));
        EXPECT_EQ(gt_hex(k.f.c.r[8]), gt_hex(own_r8));
        EXPECT_EQ(gt_hex(k.f.c.r[15]), gt_hex(GT_STACK_TOP));
        // The result is the slot's command byte as it stands at the exit. The row for the exit
        // itself shows this: command 33 is neither carried out nor changed, just returned.
        EXPECT_EQ((int32_t)k.f.c.r[0], r.r0);
        EXPECT_EQ(k.called(), r.calls);
        if (r.check) r.check(k);
    }
}

}  // namespace
