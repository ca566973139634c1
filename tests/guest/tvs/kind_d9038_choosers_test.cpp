// Fighter kind D9038's command routine, movement chooser and ground attack chooser at TVS.BIN's
// addresses, on VS.BIN's kind 9B480 routines under the map: the sequence slots and their tables, the
// held pad word to the plain movements, the sequences and buttons to the kind's moves, the grab box
// after its starter, the charge by the gauge; the entries that resume a step and the two exits.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "interpreted.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F = GT_SCRATCH, CMD = 0x0609EBF0, MOVE = 0x0609EC4E, GROUND = 0x0609EE04;
constexpr uint32_t COMMON = 0x0606E33E, MATCH = 0x06069430, BOX = 0x060E2390, GRAB = 0x0606F5B0;

// The movement starters.
constexpr uint32_t DEPTH = 0x0606D72C, G40 = 0x0606C294, G42 = 0x0606C2F0, G44 = 0x0606C34C,
                   JUMP = 0x0606C01E, TURN = 0x0606BF7C, LOW_TURN = 0x0606BFC4, DOWN = 0x0606BF2C,
                   RISE = 0x0606BF54, WALK = 0x0606BFEC, STAND = 0x0606BED0;
const std::vector<uint32_t> MOVES = {DEPTH, G40, G42, G44, JUMP, TURN, LOW_TURN, DOWN, RISE, WALK, STAND};

// The kind's starters.
constexpr uint32_t DASH = 0x0609B866, BACK = 0x0609B898, CHARGE = 0x0609B8FE, A160 = 0x0609B92A,
                   A161 = 0x0609B998, A162 = 0x0609B9DC, A163 = 0x0609BA12, A168 = 0x0609BA80;
const std::vector<uint32_t> STARTERS = {DASH, BACK, CHARGE, A160, A161, A162, A163, A168, GRAB};

constexpr uint32_t done_of(uint32_t slot) {
    return F + 288 + 4 * slot + 2;
}

std::vector<uint32_t> addrs(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The common sequences, then slots 8 to 16 with their tables (slot 16 on slot 8's), R4 the fighter.
TEST(TvsKindD9038Command, SlotsInOrder) {
    guest_fixture f(&tvs_module);
    f.stub(COMMON);
    f.stub(MATCH);
    f.c.r[4] = F;
    f.run(CMD);
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x060D7BBC, 8},  {0x060D7C6A, 9},  {0x060D7C28, 10}, {0x060D7C40, 11}, {0x060D7E02, 12},
        {0x060D7E1A, 13}, {0x060D7F2E, 14}, {0x060D7F4C, 15}, {0x060D7BBC, 16}};
    ASSERT_EQ(f.calls.size(), 1 + want.size());
    EXPECT_EQ(f.calls[0].addr, COMMON);
    EXPECT_EQ(f.calls[0].r[4], F);
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const call_rec &k = f.calls[1 + i];
        EXPECT_EQ(k.addr, MATCH);
        EXPECT_EQ(k.r[4], F);
        EXPECT_EQ(gt_hex(k.r[5]), gt_hex(want[i].first));
        EXPECT_EQ(k.r[6], want[i].second);
    }
    f.expect_ram_only({});
}

// Inside the frame (R14, R13, PR pushed): a resumed slot load runs the slots from there on; the last
// delay slot gives R4 = the fighter and returns with nothing called.
TEST(TvsKindD9038Command, InnerEntries) {
    struct {
        uint32_t entry;
        std::vector<uint32_t> slots;
    } rows[] = {
        {0x0609EC30, {14, 15, 16}},
        {0x0609EC44, {}},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(&tvs_module);
        f.stub(COMMON);
        f.stub(MATCH);
        f.push_arg(0x1014);
        f.push_arg(0x1013);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[14] = F;
        f.c.r[13] = MATCH;
        f.c.r[5] = 0x060D7C6A;
        f.c.r[4] = 0x1234;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(f.c.r[14], 0x1014u);
        EXPECT_EQ(f.c.r[13], 0x1013u);
        EXPECT_EQ(f.c.r[4], F);
        std::vector<uint32_t> slots;
        for (const call_rec &k : f.calls) slots.push_back(k.r[6]);
        EXPECT_EQ(slots, r.slots);
    }
}

// The two delay slots before the slots' matcher calls (the common call's, R14 = R4; slot 8's, R4 = R14):
// entered inside the frame, each skips its own call and runs the slots after it, every matcher call
// with R4 = the fighter, its table, its slot and its own return point.
TEST(TvsKindD9038Command, DelaySlotEntries) {
    const std::pair<uint32_t, uint32_t> tables[] = {{0x060D7BBC, 8},  {0x060D7C6A, 9},  {0x060D7C28, 10},
                                                    {0x060D7C40, 11}, {0x060D7E02, 12}, {0x060D7E1A, 13},
                                                    {0x060D7F2E, 14}, {0x060D7F4C, 15}, {0x060D7BBC, 16}};
    struct {
        uint32_t entry;
        uint32_t r4, r14;  // as found: the fighter in the register the delay slot copies
        size_t from;       // the first slot called (index into tables)
    } rows[] = {
        {0x0609EBFA, F, 0x5A5A5A5A, 0},
        {0x0609EC04, 0x5A5A5A5A, F, 1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(&tvs_module);
        f.stub(COMMON);
        f.stub(MATCH, [](sh2_ctx &c) { c.r[4] = c.r[5] = c.r[6] = 0; });
        f.push_arg(0x1014);
        f.push_arg(0x1013);
        f.push_arg(SH2_SENTINEL_PR);
        f.c.r[3] = COMMON;
        f.c.r[4] = r.r4;
        f.c.r[5] = 0x060D7BBC;
        f.c.r[6] = 8;
        f.c.r[13] = MATCH;
        f.c.r[14] = r.r14;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SH2_SENTINEL_PR));
        f.expect_ram_only({});
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(f.c.r[14], 0x1014u);
        EXPECT_EQ(f.c.r[13], 0x1013u);
        ASSERT_EQ(f.calls.size(), 9 - r.from);
        for (size_t i = 0; i < f.calls.size(); ++i) {
            const call_rec &k = f.calls[i];
            const size_t s = r.from + i;
            SCOPED_TRACE(tables[s].second);
            EXPECT_EQ(gt_hex(k.addr), gt_hex(MATCH));
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(F));
            EXPECT_EQ(gt_hex(k.r[5]), gt_hex(tables[s].first));
            EXPECT_EQ(k.r[6], tables[s].second);
            EXPECT_EQ(gt_hex(k.pr), gt_hex(0x0609EC06u + 8u * (uint32_t)s));
        }
    }
}

TEST(TvsKindD9038Move, HeldWordToMovement) {
    struct {
        const char *name;
        uint16_t held;
        uint8_t action, low, facing;
        uint32_t starter;  // 0: none
        uint8_t facing_after;
    } rows[] = {
        {"depth 0x0800 over a guard with up", 0x0812, 16, 0, 0, DEPTH, 0},
        {"depth 0x2000", 0x2000, 25, 1, 1, DEPTH, 1},
        {"depth 0x8000", 0x8000, 16, 0, 0, DEPTH, 0},
        {"guard with up: 42, not a jump", 0x0012, 16, 0, 0, G42, 0},
        {"guard with down: 44", 0x0022, 16, 0, 0, G44, 0},
        {"guard alone: 40", 0x0002, 22, 0, 0, G40, 0},
        {"up: the jump", 0x0010, 16, 0, 0, JUMP, 0},
        {"up during the jump: nothing", 0x0010, 25, 0, 0, 0, 0},
        {"left facing 0: the turn", 0x0040, 16, 0, 0, TURN, 1},
        {"right facing 1: the turn", 0x0080, 16, 0, 1, TURN, 0},
        {"left during the turn: no turn, no walk", 0x0040, 17, 0, 0, 0, 0},
        {"left and down during the turn: crouch", 0x0060, 17, 0, 0, DOWN, 0},
        {"low, left facing 0: the low turn", 0x0060, 20, 1, 0, LOW_TURN, 1},
        {"low, right facing 1: the low turn", 0x00A0, 20, 1, 1, LOW_TURN, 0},
        {"low turn running: nothing", 0x0060, 19, 1, 0, 0, 0},
        {"down: crouch", 0x0020, 16, 0, 0, DOWN, 0},
        {"down while crouching down: nothing", 0x0020, 20, 0, 0, 0, 0},
        {"low, down released: rise", 0x0000, 20, 1, 0, RISE, 0},
        {"rising, down released: nothing", 0x0000, 21, 1, 0, 0, 0},
        {"rising, down, not low: crouch", 0x0020, 21, 0, 0, DOWN, 0},
        {"right facing 0 from 16: walk", 0x0080, 16, 0, 0, WALK, 0},
        {"right facing 0 from 1: walk", 0x0080, 1, 0, 0, WALK, 0},
        {"left facing 1: walk", 0x0040, 16, 0, 1, WALK, 1},
        {"right facing 0 from 5: nothing", 0x0080, 5, 0, 0, 0, 0},
        {"facing 2: no turn, no walk", 0x0080, 16, 0, 2, 0, 2},
        {"walking, nothing held: stand", 0x0001, 22, 0, 0, STAND, 0},
        {"walking, right held: nothing", 0x0080, 22, 0, 0, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : MOVES) f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put16(F + 418, r.held);
        f.put8(F + 86, r.action);
        f.put8(F + 272, r.low);
        f.put8(F + 187, r.facing);
        f.c.r[4] = F;
        f.run(MOVE);
        EXPECT_EQ(addrs(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(F + 187), r.facing_after);
        f.expect_ram_only({{F + 187, F + 188}});
    }
}

// Entries with R14 pushed: inside the first test it runs again (depth over the guard), later ones
// resume their step (the guard test, the low turn's flip, the walk's direction test).
TEST(TvsKindD9038Move, InnerEntries) {
    struct {
        uint32_t entry;
        uint16_t held;
        uint8_t facing;
        uint32_t starter;
    } rows[] = {};
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(&tvs_module);
        for (uint32_t a : MOVES) f.stub(a);
        f.push_arg(0x1014);
        f.put16(F + 418, r.held);
        f.put8(F + 86, 16);
        f.put8(F + 187, r.facing);
        f.c.r[4] = F;
        f.c.pr = SH2_SENTINEL_PR;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(f.c.r[14], 0x1014u);
        EXPECT_EQ(addrs(f), std::vector<uint32_t>{r.starter});
    }
}

TEST(TvsKindD9038Ground, Choices) {
    struct {
        const char *name;
        uint8_t action;
        std::vector<uint32_t> done;  // slots 2, 3, 4 whose byte is 1
        uint16_t held, pressed;
        int16_t gauge;
        std::vector<uint32_t> calls;
        uint32_t facing;   // 0x55: untouched
        uint32_t cleared;  // 0: none
    } rows[] = {
        {"slots 2 and 3: slot 2, facing 0", 0, {2, 3}, 0, 0, 0, {DASH}, 0, 2},
        {"slot 3: facing 1", 0, {3, 4}, 0, 0, 0, {DASH}, 1, 3},
        {"action 23: the dash flags kept, slot 4", 23, {2, 3, 4}, 0, 0, 0, {BACK}, 0x55, 4},
        {"action 24: slot 4 kept, the buttons", 24, {4}, 0, 0x0001, 0, {A162}, 0x55, 0},
        {"no direction 0x0001", 0, {}, 0x000F, 0x0005, 0, {A162}, 0x55, 0},
        {"no direction 0x0004", 0, {}, 0, 0x0004, 0, {A160}, 0x55, 0},
        {"right 0x0001", 0, {}, 0x0080, 0x0005, 0, {A163}, 0x55, 0},
        {"left 0x0004: 161 and the grab box", 0, {}, 0x0040, 0x0004, 0, {A161, GRAB}, 0x55, 0},
        {"right 0x0004: 161 and the grab box", 0, {}, 0x0080, 0x0004, 0, {A161, GRAB}, 0x55, 0},
        {"down 0x0001", 0, {}, 0x0020, 0x0001, 0, {A162}, 0x55, 0},
        {"down 0x0004", 0, {}, 0x0020, 0x0004, 0, {A168}, 0x55, 0},
        {"right and down 0x0001: as right", 0, {}, 0x00A0, 0x0001, 0, {A163}, 0x55, 0},
        {"left and down 0x0004", 0, {}, 0x0060, 0x0004, 0, {A168}, 0x55, 0},
        {"up 0x0001: the charge test", 0, {}, 0x0014, 0x0001, 0, {CHARGE}, 0x55, 0},
        {"held 0x0004, gauge below the ceiling", 0, {}, 0x0004, 0, 99, {CHARGE}, 0x55, 0},
        {"held 0x0004, gauge at the ceiling", 0, {}, 0x0004, 0, 100, {}, 0x55, 0},
        {"down alone, no button", 0, {}, 0x0020, 0x0002, 0, {}, 0x55, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : STARTERS)
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = 0;
            });
        f.put8(F + 86, r.action);
        f.put8(F + 187, 0x55);
        for (uint32_t s : r.done) f.put8(done_of(s), 1);
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.put16(F + 246, (uint16_t)r.gauge);
        f.put16(F + 248, 100);
        f.c.r[4] = F;
        f.run(GROUND);
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.c.r[0], r.calls.empty() ? 0u : 1u);
        EXPECT_EQ(f.get8(F + 187), r.facing);
        for (uint32_t s : r.done) EXPECT_EQ(f.get8(done_of(s)), s == r.cleared ? 0u : 1u) << s;
        std::vector<ram_range> ok = {{F + 187, F + 188}};
        if (r.cleared) ok.push_back({done_of(r.cleared), done_of(r.cleared) + 1});
        if (!r.calls.empty() && r.calls.back() == GRAB) {
            ok.push_back({BOX + 4, BOX + 24});
            EXPECT_EQ(f.calls.back().r[5], BOX);
            EXPECT_EQ(f.get8(BOX + 4), 184u);
            EXPECT_EQ(f.get8(BOX + 5), 26u);
            const uint16_t want[9] = {0, 0xFFE0, 0, 48, 32, 16, 32, 0, 0};
            for (uint32_t i = 0; i < 9; ++i) EXPECT_EQ(f.get16(BOX + 6 + 2 * i), want[i]) << i;
        }
        f.expect_ram_only(ok);
    }
}

// Inside the frame (R14 .. R11, PR, then the direction word): resumed steps reach their starter and
// leave R0 = 1; the result 0 gives the frame back; the common exit finds the local released already and
// pops the saves with R0 as found. 0609EF64 and 0609EF70 run 0609EF50's and 0609EE9C's code.
TEST(TvsKindD9038Ground, InnerEntries) {
    expect_interpreted({0x0609EE2E, 0x0609EEA0});  // between the held routine's points
    constexpr sh2_saves S{14, 13, 12, 11, SH2_PR};
    struct {
        uint32_t entry;
        uint16_t dir, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
        bool local = true;
    } rows[] = {
        {0x0609EF84, 0x0040, 0x0004, {}, 0},
        {0x0609EF94, 0x0040, 0x0004, {}, 0x77, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(gt_hex(r.entry));
        guest_fixture f(&tvs_module);
        for (uint32_t a : STARTERS) f.stub(a);
        for (int k = 0; k < S.n; ++k) f.push_arg(S.code[k] == SH2_PR ? SH2_SENTINEL_PR : 0x1000u + S.code[k]);
        if (r.local) f.push_arg((uint32_t)r.dir << 16);
        f.put16(F + 420, r.pressed);
        f.c.r[14] = F;
        f.c.r[13] = 0;
        f.c.r[11] = 1;
        f.c.r[0] = 0x77;
        EXPECT_EQ(gt_hex(f.run_raw(r.entry)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
        for (int k = 0; k < S.n; ++k) {
            if (S.code[k] != SH2_PR) {
                EXPECT_EQ(f.c.r[S.code[k]], 0x1000u + S.code[k]);
            }
        }
        EXPECT_EQ(addrs(f), r.calls);
        EXPECT_EQ(f.c.r[0], r.r0);
    }
}

}  // namespace

// Fighter kind D9038's press chooser and sequence-move choosers at TVS.BIN's addresses: guard first,
// down picks the row, button 0x0001 before 0x0004; the sequence rows in order, facings, the used flag
// cleared (a flag of 2 is not done), the result 1 whatever the starter did; and the exits.
namespace {

constexpr uint32_t PRESS = 0x0609EFA0, SEQ_A = 0x0609F04C, SEQ_B = 0x0609F228;
constexpr uint32_t GUARD = 0x0606C3A8, S178 = 0x0609BB8A, S176 = 0x0606C58C, S179 = 0x0606C5F2,
                   S177 = 0x0609BB5A;
constexpr uint32_t S56 = 0x0609BBE6, S220 = 0x0609BD24, S216_0 = 0x0609BC2C, S216_1 = 0x0609BC5C,
                   S216_2 = 0x0609BC8E, S218_8 = 0x0609BCC0, S218_16 = 0x0609BCF2, S224_A = 0x0609BD7C,
                   S224_B = 0x0609BDB4;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}
uint32_t flag(int slot) {
    return F + 290 + 4 * slot;
}

// The listed entries between the routines' points have no row: they run interpreted.
TEST(TvsKindD9038Command, InterpretedBetweenPoints) {
    expect_interpreted({0x0609EC14, 0x0609EC66, 0x0609ED4E, 0x0609EF14, 0x0609F178});
}

}  // namespace

TEST(TvsKindD9038Choosers, PressChooser) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        uint32_t starter;  // 0: none
    };
    const row rows[] = {
        {"guard held wins over a press", 0x0002, 0x0001, GUARD},
        {"nothing: result 0", 0, 0, 0},
        {"0x0001 without down", 0x0080, 0x0001, S178},
        {"both buttons: 0x0001 first", 0, 0x0005, S178},
        {"0x0004 without down", 0, 0x0004, S176},
        {"0x0001 with down", 0x0020, 0x0001, S179},
        {"0x0004 with down", 0x0020, 0x0004, S177},
        {"down held, no press", 0x0020, 0, 0},
        {"a button only held is no press", 0x0005, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {GUARD, S178, S176, S179, S177})
            f.stub(a, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], F); });
        f.put16(F + 418, r.held);
        f.put16(F + 420, r.pressed);
        f.c.r[4] = F;
        f.run(PRESS);
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
    }
}

struct seq_row {
    const char *name;
    std::vector<int> done;  // slots whose flag is 1
    uint16_t changed;
    uint32_t starter;  // 0: none
    int facing;        // -1: unchanged
    int cleared;       // the slot cleared, -1: none
};

void run_sequence(uint32_t entry, const std::vector<seq_row> &rows) {
    for (const seq_row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t a : {S56, S220, S216_0, S216_1, S216_2, S218_8, S218_16, S224_A, S224_B})
            f.stub(a, [](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], F);
                c.r[0] = 0;  // a refused gauge changes nothing
            });
        for (int s : {8, 9, 10, 11, 12, 13, 16}) f.put8(flag(s), 2);  // 2 is not done
        for (int s : r.done) f.put8(flag(s), 1);
        f.put8(F + 187, 7);
        f.put16(F + 422, r.changed);
        f.c.r[4] = F;
        f.run(entry);
        EXPECT_EQ(called(f), r.starter ? std::vector<uint32_t>{r.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], r.starter ? 1u : 0u);
        EXPECT_EQ(f.get8(F + 187), r.facing < 0 ? 7u : (uint32_t)r.facing);
        for (int s : {8, 9, 10, 11, 12, 13, 16}) {
            bool was = false;
            for (int d : r.done) was |= d == s;
            EXPECT_EQ(f.get8(flag(s)), s == r.cleared ? 0u : was ? 1u : 2u) << "slot " << s;
        }
    }
}

TEST(TvsKindD9038Choosers, SequenceChooserA) {
    run_sequence(SEQ_A, {
                            {"slot 8 with 0x0004", {8, 12}, 0x0004, S56, -1, 8},
                            {"slot 8 without 0x0004 stays; row 7", {8, 12}, 0x0001, S218_8, 0, 12},
                            {"slot 9 needs no button", {9}, 0, S220, -1, 9},
                            {"0x0002 with slot 11", {11, 12}, 0x0002, S216_0, 1, 11},
                            {"0x0001 before 0x0004, slot 10 before 13", {10, 13}, 0x0005, S216_1, 0, 10},
                            {"0x0001 with slot 13", {13}, 0x0001, S218_8, 1, 13},
                            {"0x0004 with slot 10", {10}, 0x0004, S216_2, 0, 10},
                            {"0x0004 with slot 11", {11}, 0x0004, S216_2, 1, 11},
                            {"0x0004 with slots 12 and 13: the even one", {12, 13}, 0x0004, S218_16, 0, 12},
                            {"0x0002 serves only slots 10 and 11", {12, 16}, 0x0002, 0, -1, -1},
                            {"slot 16 is not chooser A's", {16}, 0x0005, 0, -1, -1},
                            {"nothing done", {}, 0x0007, 0, -1, -1},
                        });
}

TEST(TvsKindD9038Choosers, SequenceChooserB) {
    run_sequence(SEQ_B, {
                            {"0x0001 with slot 12", {12, 16}, 0x0001, S218_8, 0, 12},
                            {"0x0001 with slot 13", {13}, 0x0001, S218_8, 1, 13},
                            {"0x0001 with slot 16, facing kept", {16}, 0x0001, S224_A, -1, 16},
                            {"0x0004 with slots 12 and 16: slot 12", {12, 16}, 0x0004, S218_16, 0, 12},
                            {"0x0004 with slot 13", {13}, 0x0004, S218_16, 1, 13},
                            {"0x0004 with slot 16", {16}, 0x0004, S224_B, -1, 16},
                            {"0x0002 starts nothing", {12, 13, 16}, 0x0002, 0, -1, -1},
                            {"slots 8 to 11 are not chooser B's", {8, 9, 10, 11}, 0x0005, 0, -1, -1},
                        });
}

// The exits and resumed entries, each entered with the frame it expects.
TEST(TvsKindD9038Choosers, Exits) {
    expect_interpreted({0x0609F148, 0x0609F2FC});  // between the held routines' points
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> frame;  // pushed in order (the last on top)
        uint32_t r0;
    };
    const uint32_t PR = SH2_SENTINEL_PR;
    const row rows[] = {
        {"0609EFB4: local dropped, R0 = 1", 0x0609EFB4, {PR, 0}, 1},
        {"0609F03A: the same", 0x0609F03A, {PR, 0}, 1},
        {"0609F040: R0 = 0", 0x0609F040, {PR, 0}, 0},
        {"0609F008: R0 = 1", 0x0609F008, {}, 1},
        {"0609F02C: R0 = 1", 0x0609F02C, {}, 1},
        {"0609F21E: R10, R12, R13, R14 popped", 0x0609F21E, {0x100E, 0x100D, 0x100C, 0x100A}, 0x77},
        {"0609F304: R14 popped", 0x0609F304, {0x100E}, 0x77},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&tvs_module);
        for (uint32_t v : r.frame) f.push_arg(v);
        f.c.r[0] = 0x77;
        f.c.r[12] = 1;
        const uint32_t next = f.run_raw(r.entry);
        EXPECT_EQ(next, SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], GT_STACK_TOP);
        EXPECT_EQ(f.c.r[0], r.r0);
        for (uint32_t v : r.frame)
            if (v >= 0x1000 && v < 0x1010) {
                EXPECT_EQ(f.c.r[v - 0x1000], v);
            }
    }
}
