// Fighter kind E: its starters, recognisers, motion and reaction steps (held from ST042.BIN's beam kind,
// 0x33C8 higher: the shared cases of stage/beam_kind_cases.h), its recognisers, movement check, attack check,
// bit-3 check, special-move executor and their dispatcher.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/module.h"
#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"
#include "stage/beam_kind_cases.h"

namespace {

// Checks the routines of kind E in two ways. Those it shares with the beam kind run through the
// common cases, with this module and its address offset passed in; the rest have their own tables
// below. There the rig stubs the routines called, so the tests see which were reached, with which
// registers, and what was left in the actor record and the box request. Recognisers are given
// slots 16 and 17, the executor consumes them, and the dispatcher orders the four checks. Some
// tests enter in the middle of a routine and must build its stack frame first.
const stage_held_at ST12VS_E{&st12vs_module, 0x33C8u};
STAGE_BEAM_KIND_TESTS(St12vsKindEHeld, ST12VS_E)

constexpr uint32_t A = 0x060C1000u;

// The stubs destroy R0 and R4 to R6, so a routine must reload the actor and its arguments after
// each call and set its own result. The box request is filled with 0xEE, which tells an unwritten
// request from a filled one.
struct kind_e_rig {
    guest_fixture f{&st12vs_module};
    explicit kind_e_rig(std::vector<uint32_t> stubs) {
        for (uint32_t a : stubs) f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = c.r[5] = c.r[6] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
    void run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
    }
};

// Ahead of the pops the guard tail at 060A0B34 (R14 popped, then 44 or 40 by R7) is stubbed as a call:
// its R7 is checked.
TEST(St12vsKindE, MovementCheck) {
    // Bit 0x40 is the -X direction with facing 1, and 0x80 is +X with facing 0. The order of tests
    // shows where bits combine: 0x0032 has the guard, 0x10 and 0x20 together and takes the 0x10
    // branch, and 0x0050 in action 25 is refused the jump but still turns.
    struct row {
        const char *name;
        uint16_t held;
        uint8_t action, facing, stance;
        uint32_t to;  // 0: none
        uint8_t facing_after;
    };
    const uint32_t TAIL = st12vs::F_060A0B34;
    const row rows[] = {
        {"depth change", 0x0800, 16, 0, 0, game::F_0606C25C, 0},
        {"guard with 0x10: 42, even with 0x20", 0x0032, 16, 0, 0, game::F_0606AE20, 0},
        {"guard: the shared tail", 0x0022, 16, 0, 0, TAIL, 0},
        {"jump", 0x0090, 16, 0, 0, game::F_0606AB4E, 0},
        {"no second jump in 25; the turn still runs", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn toward -X", 0x0040, 16, 0, 0, game::F_0606AAAC, 1},
        {"turn toward +X", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn in 17", 0x0040, 17, 0, 0, 0, 0},
        {"crouched turn", 0x0040, 16, 0, 1, game::F_0606AAF4, 1},
        {"crouch", 0x0020, 16, 0, 0, game::F_0606AA5C, 0},
        {"no crouch in 20", 0x0020, 20, 0, 0, 0, 0},
        {"rise on release", 0x0000, 20, 0, 1, game::F_0606AA84, 0},
        {"crouched, held: nothing", 0x0020, 20, 0, 1, 0, 0},
        {"walk the facing way", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk from 1, facing -X", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"stop in 22", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"in 21, nothing held, stance 1: no rise", 0x0000, 21, 0, 1, 0, 0},
        {"walking on", 0x0080, 22, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_e_rig r({game::F_0606C25C, game::F_0606AE20, TAIL, game::F_0606AB4E, game::F_0606AAAC,
                      game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,
                      game::F_0606AA00});
        r.f.put16(A + act::HELD, w.held);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, w.stance);
        r.f.c.r[4] = A;
        if (w.to == TAIL) {
            r.f.run_raw(st12vs::F_060A0AD6);  // the stub stands for the tail that pops R14
        } else {
            r.f.run(st12vs::F_060A0AD6);
        }
        EXPECT_EQ(r.called(), w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        // The facing changes in the turn rows alone. It is written by the check itself, since the
        // turn setters are stubs here.
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing_after);
        if (w.to) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
            if (w.to == TAIL) {
                // R7 carries the 0x20 bit of the held word unchanged, 0x22 giving 0x20, and the
                // tail chooses between its two actions by it.
                EXPECT_EQ(r.f.calls[0].r[7], w.held & 0x20u);
            }
        }
    }
}

TEST(St12vsKindE, AttackCheck) {
    // Pressed 5 has both button bits set and takes the 0x01 action, so that button is tested
    // first. Down changes the result for -X: 0x40 alone starts the wave and registers a box, while
    // 0x60 starts the wave without one. With 0x10 held nothing starts.
    struct row {
        const char *name;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
    };
    const uint32_t WAVE = st12vs::F_0609FA66, BOX = game::F_0606E0E0;
    const row rows[] = {
        {"no direction, 0x01: 162", 0, 5, {game::F_0606AF70}},
        {"no direction, 0x04: 160", 0, 4, {game::F_0606AF0C}},
        {"-X alone, 0x04: 161 with the box", 0x40, 4, {WAVE, BOX}},
        {"+X, 0x01 first: 162", 0x80, 5, {game::F_0606AF70}},
        {"down, 0x04: 160, not 161", 0x20, 4, {game::F_0606AF0C}},
        {"down, 0x01: 170", 0x20, 1, {game::F_0606B058}},
        {"down and -X, 0x04: 161 without the box", 0x60, 4, {WAVE}},
        {"down and +X, 0x01: 170", 0xA0, 1, {game::F_0606B058}},
        {"up and -X: nothing", 0x50, 4, {}},
        {"no press: nothing", 0x40, 2, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_e_rig r({game::F_0606AF70, game::F_0606AF0C, game::F_0606B058, WAVE, BOX});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.run(st12vs::F_060A0C72);
        EXPECT_EQ(r.called(), w.calls);
        // The stubs leave 0xDEAD in R0, so a 1 here was loaded by the check after its last call.
        EXPECT_EQ(r.f.c.r[0], w.calls.empty() ? 0u : 1u);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        const uint32_t q = game::BOX_REQUEST;
        if (w.calls.size() == 2) {
            // The first call returns to the address that the next test uses as its first entry,
            // which ties the two tests together.
            EXPECT_EQ(gt_hex(r.f.calls[0].pr), "060A0D06") << "the box entry is the wave's return point";
            EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(q));
            // These nine words run from +6 to +22 and fill the 24-byte request to its end. 0xFFE0
            // is -32 as a signed word.
            const uint32_t words[] = {8, 0xFFE0, 0, 32, 8, 8, 32, 0, 0};
            EXPECT_EQ(r.f.get8(q + 4), 184u);
            EXPECT_EQ(r.f.get8(q + 5), 26u);
            for (uint32_t i = 0; i < 9; i++) EXPECT_EQ(r.f.get16(q + 6 + 2 * i), words[i]) << i;
        } else {
            // An untouched 0xEE shows that no box values were written on the paths without a box.
            EXPECT_EQ(r.f.get8(q + 4), 0xEEu);
        }
    }
}

// Action 161's box from its entries, the check's frame in place (R14, R13, R12, PR and the local), the
// box's registers not loaded yet: the box's values, its registration, R0 = 1 and the frame popped.
TEST(St12vsKindE, AttackCheckBoxEntries) {
    for (uint32_t entry : {0x060A0D06u, 0x060A0D16u}) {
        SCOPED_TRACE(gt_hex(entry));
        kind_e_rig r({game::F_0606E0E0});
        // Pushed in the order the check saves them, with the local last and so on top. The exit
        // must drop the local before popping the return address, or next would come out as
        // A5A50080.
        for (uint32_t v : {14u, 13u, 12u, 0x10u, 0x80u}) r.f.push_arg(0xA5A50000u + v);
        r.f.c.r[14] = A;
        // The registers hold junk, so both entries must load the box address and its values for
        // themselves instead of relying on the code before them.
        r.f.c.r[5] = r.f.c.r[6] = r.f.c.r[12] = 0x5555u;
        EXPECT_EQ(gt_hex(r.f.run_raw(entry)), "A5A50010");
        ASSERT_EQ(r.called(), std::vector<uint32_t>{game::F_0606E0E0});
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(game::BOX_REQUEST));
        const uint32_t q = game::BOX_REQUEST, words[] = {8, 0xFFE0, 0, 32, 8, 8, 32, 0, 0};
        EXPECT_EQ(r.f.get8(q + 4), 184u);
        EXPECT_EQ(r.f.get8(q + 5), 26u);
        for (uint32_t i = 0; i < 9; i++) EXPECT_EQ(r.f.get16(q + 6 + 2 * i), words[i]) << i;
        EXPECT_EQ(r.f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(r.f.c.r[12]), "A5A5000C");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A5000E");
    }
}

TEST(St12vsKindE, BitThreeCheckAndExecutor) {
    // The last three columns are the facing and the two slot bytes after the run. With both slots
    // set, slot 16 is served and cleared while slot 17 keeps its 1. The bit 0x1000 must be in the
    // changed word; without it neither slot is used up, so the command stays available. The test
    // on a slot is for exactly 1, so a 2 is ignored and kept.
    struct row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed, changed;
        uint8_t s16, s17;
        uint32_t call;
        uint8_t facing, s16_after, s17_after;
    };
    const uint32_t BIT3 = st12vs::F_060A0D8E, EXEC = st12vs::F_060A0E3A, BEAM = st12vs::F_0609FABA;
    const row rows[] = {
        {"guard held: 60", BIT3, 0x02, 5, 0, 0, 0, game::F_0606AED8, 0xEE, 0, 0},
        {"0x01: 178 before 176", BIT3, 0, 5, 0, 0, 0, game::F_0606B100, 0xEE, 0, 0},
        {"0x04: the leap", BIT3, 0, 4, 0, 0, 0, st12vs::F_0609FA98, 0xEE, 0, 0},
        {"nothing", BIT3, 0xFFFD, 0xFFFA, 0, 0, 0, 0, 0xEE, 0, 0},
        {"slot 16: toward +X", EXEC, 0, 0, 0x1000, 1, 1, BEAM, 0, 0, 1},
        {"slot 17: toward -X", EXEC, 0, 0, 0x1000, 0, 1, BEAM, 1, 0, 0},
        {"no 0x1000: the slot stays", EXEC, 0, 0, 0xEFFF, 1, 1, 0, 0xEE, 1, 1},
        {"a byte of 2 is no command", EXEC, 0, 0, 0x1000, 2, 0, 0, 0xEE, 2, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_e_rig r({game::F_0606AED8, game::F_0606B100, st12vs::F_0609FA98, BEAM});
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::CHANGED, w.changed);
        // The slot rule 290 + 4n gives 354 for slot 16 and 358 for slot 17, the numbers passed by
        // the recognisers.
        r.f.put8(A + 354, w.s16);
        r.f.put8(A + 358, w.s17);
        // 0xEE is no valid facing, so it remains where the routine did not choose a direction.
        r.f.put8(A + act::FACING, 0xEE);
        r.run(w.entry);
        EXPECT_EQ(r.called(), w.call ? std::vector<uint32_t>{w.call} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], w.call ? 1u : 0u);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        EXPECT_EQ(r.f.get8(A + 354), w.s16_after);
        EXPECT_EQ(r.f.get8(A + 358), w.s17_after);
    }
}

TEST(St12vsKindE, RecognisersAndDispatcher) {
    kind_e_rig r({game::F_0606CE6E, game::F_0606925C});
    r.run(st12vs::F_060A0AB4);
    const auto steps = st12vs_calls_to(r.f, game::F_0606925C);
    // Three calls in all: the two recogniser steps and one to 0606CE6E.
    ASSERT_EQ(r.f.calls.size(), 3u);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(gt_hex(steps[0].r[5]), "06092F4A");
    EXPECT_EQ(steps[0].r[6], 16u);
    EXPECT_EQ(gt_hex(steps[1].r[5]), "06092F68");
    EXPECT_EQ(steps[1].r[6], 17u);
    EXPECT_EQ(gt_hex(steps[1].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(steps[1].pr), gt_hex(SH2_SENTINEL_PR)) << "slot 17 by a tail jump";

    const uint32_t MOVE = st12vs::F_060A0AD6, SPECIAL = st12vs::F_060A0E3A, ATTACK = st12vs::F_060A0C72,
                   BIT3 = st12vs::F_060A0D8E;
    // A result counts by its low byte: 0x100 and 0x200 are nonzero, yet the later checks still
    // run, while 1 stops them. A pending reaction blocks the whole step.
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t special_r0, attack_r0;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"pending reaction", 1, 0x0F, 0, 0, {}},
        {"every check", 0, 0x0F, 0, 0, {MOVE, SPECIAL, ATTACK, BIT3}},
        {"a special move ends it", 0, 0x0F, 1, 0, {MOVE, SPECIAL}},
        {"only the low byte counts", 0, 0x0F, 0x100, 0x200, {MOVE, SPECIAL, ATTACK, BIT3}},
        {"an attack ends it", 0, 0x0A, 0, 1, {ATTACK}},
        {"bit 3 alone", 0, 0x08, 0, 0, {BIT3}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The movement stub leaves 0xDEAD in R0 and the special move is still tried after it, so
        // the dispatcher does not treat that value as a result.
        kind_e_rig d({MOVE, BIT3});
        d.f.stub(SPECIAL, [&](sh2_ctx &c) { c.r[0] = w.special_r0; });
        d.f.stub(ATTACK, [&](sh2_ctx &c) { c.r[0] = w.attack_r0; });
        d.f.put8(A + act::REACTION, w.reaction);
        d.f.put8(A + act::CHECKS, w.flags);
        d.run(st12vs::F_060A0E94);
        EXPECT_EQ(d.called(), w.calls);
        // Each check receives the actor in R4 although the stub before it spoiled the register.
        for (const call_rec &c : d.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
    }
}

}  // namespace

namespace {

// 0609FAB8: the caller's R14 popped, then action 216 from the head of its starter (64 points paid).
TEST(St12vsKindE, BeamAfterThePop) {
    kind_e_rig r({game::F_0606C5F0, game::F_0606C612});
    // The points service answers 0 here, and the action still starts.
    r.f.stub_ret(game::F_0606D428, 0);
    // Read before the push, so the pop must bring R15 back to exactly this value.
    const uint32_t sp = r.f.c.r[15];
    r.f.push_arg(0x1414AAAAu);
    r.f.c.r[4] = A;
    // The routine ends at the sentinel, because the entry pops R14 alone and takes its return
    // address from PR, not from the stack.
    EXPECT_EQ(gt_hex(r.f.run_raw(0x0609FAB8u)), gt_hex(SH2_SENTINEL_PR));
    EXPECT_EQ(gt_hex(r.f.c.r[14]), "1414AAAA");
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
    EXPECT_EQ(r.f.get8(A + act::ACTION), 216u);
    EXPECT_EQ(r.f.get8(A + act::MOTION), 28u);
    EXPECT_EQ(st12vs_calls_to(r.f, game::F_0606D428).at(0).r[5], 64u);
}

}  // namespace
