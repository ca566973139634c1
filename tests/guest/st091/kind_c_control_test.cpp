// Kind C's control layer: the reaction step, the recognisers, the move-input check's order, the pad,
// command-move and dash selections and the per-frame dispatch.
#include <gtest/gtest.h>

#include <vector>

#include "act_rig.h"
#include "guest/st091/st091.h"

namespace {

// Checks the routines that turn kind C's input, reactions and motion modes into calls, each on a
// zeroed actor at a fixed address. The first test covers the outer steps with the selections
// stubbed: which ones are called, in what order, and what stops them. The second runs the
// selections themselves on command flags and pad words, and checks the routine started, the flag
// used up and the facing. A last case follows the attack box that one of the pad moves requests.
constexpr uint32_t A = 0x060C1000u;

// Gives the offset of a command slot's done flag: slots are four bytes apart and the flag is the
// third byte, so slot 3 has it at COMMANDS + 14.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// The actor is all zero until a row writes to it. R4 is loaded in run, so fields can be set in any
// order before that.
struct kind_rig {
    guest_fixture f{&st091_module};
    kind_rig() { f.fill(A, A + 440, 0); }
    std::vector<uint32_t> run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St091KindCControl, ReactionRecognisersCheckAndDispatch) {
    // Reaction 184 goes to its own routine and does not reach the common one; 186 does. With no
    // reaction, action 98 with a negative acceleration and bit 4 pressed makes one call before the
    // common routine, and action 99 does not.
    struct reaction_row {
        uint8_t reaction, action;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    const reaction_row reactions[] = {
        {184, 16, 0, 0, {st091::F_060A0636}},
        {186, 16, 0, 0, {game::F_06069540}},
        {0, 98, 0xFFFF0000, 4, {game::F_0606B144, game::F_06069540}},
        {0, 99, 0xFFFF0000, 4, {game::F_06069540}},
    };
    for (const reaction_row &w : reactions) {
        SCOPED_TRACE((int)w.reaction);
        kind_rig r;
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        for (uint32_t a : w.calls) r.f.stub(a);
        EXPECT_EQ(r.run(0x060A1452), w.calls);
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the last by a jump";
    }
    kind_rig q;
    q.f.stub(game::F_0606CE6E);
    q.f.stub(game::F_0606925C);
    q.run(st091::F_060A0DC4);
    const auto slots = calls_to(q.f, game::F_0606925C);
    // Three recognisers must be set up, and the checks after this index the second and third, so a
    // wrong count has to end the test.
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[1].r[6], 14u);
    EXPECT_EQ(gt_hex(slots[2].r[5]), "06092EAE");

    // 0x1F runs all five in the listed order. 0x16 has bit 1 clear and so skips the movement; 0x1A
    // has bit 4 clear as well and skips the command check, going straight to the dash.
    struct check_row {
        const char *name;
        uint8_t checks;
        uint32_t command_r0, dash_r0;
        std::vector<uint32_t> calls;
    };
    const uint32_t MV = st091::F_060A0DF2, CM = st091::F_060A11C2, DS = st091::F_060A130E,
                   PAD = st091::F_060A0FAA, AIR = st091::F_060A113C;
    const check_row checks[] = {
        {"all five", 0x1F, 0, 0, {MV, CM, DS, PAD, AIR}},
        {"a command move ends it", 0x16, 1, 0, {CM}},
        {"the dash ends it", 0x1A, 0, 1, {DS}},
    };
    for (const check_row &w : checks) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.f.put8(A + act::CHECKS, w.checks);
        // The movement returns 1 and the command check still runs after it, so only the later
        // choices can end the step.
        r.f.stub_ret(MV, 1);
        r.f.stub_ret(CM, w.command_r0);
        r.f.stub_ret(DS, w.dash_r0);
        r.f.stub_ret(PAD, 0);
        r.f.stub_ret(AIR, 0);
        EXPECT_EQ(r.run(st091::F_060A1368), w.calls);
    }
    // Mode 32 has no routine of its own here and falls to the common one, although 30 and 34 on
    // either side do. A re-run flag of 1 adds the input check after the motion.
    struct mode_row {
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    };
    const mode_row modes[] = {
        {26, 0, {st091::F_060A08A8}},
        {27, 0, {st091::F_060A08DE}},
        {28, 0, {st091::F_060A0944}},
        {29, 0, {st091::F_060A0972}},
        {30, 1, {st091::F_060A0B84, st091::F_060A1368}},
        {34, 0, {st091::F_060A0C6C}},
        {32, 0, {game::F_0606943C}},
    };
    for (const mode_row &w : modes) {
        SCOPED_TRACE((int)w.mode);
        kind_rig r;
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        for (uint32_t a : w.calls) r.f.stub(a);
        EXPECT_EQ(r.run(st091::F_060A13DC), w.calls);
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    }
}

TEST(St091KindCControl, Selections) {
    // Slots in done start with their flag at 1. In cleared, 0 means that none is used up, which
    // works because no row uses slot 0. A facing of -1 means unchanged.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        std::vector<uint32_t> done;
        uint16_t held, pressed, changed;
        uint32_t to;
        uint32_t cleared;
        int facing;
    };
    const uint32_t P = 0x060A0FAA, CM = 0x060A11C2, DS = 0x060A130E;
    // clang-format off
    const row rows[] = {
        {"pad: slot 3, facing 1", P, 16, {3}, 0, 0, 0, st091::F_060A05CA, 3, 1},
        {"pad: action 24 skips slot 4", P, 24, {4}, 0, 4, 0, game::F_0606AF0C, 0, -1},
        {"pad: no direction, first, through the tail", P, 16, {}, 0, 1, 0, game::F_0606AF70, 0, -1},
        {"pad: a direction, first: action 163", P, 16, {}, 0x40, 1, 0, st091::F_060A069C, 0, -1},
        {"pad: the stance, first", P, 16, {}, 0x20, 1, 0, game::F_0606B058, 0, -1},
        {"pad: 0xE0, second: the stance's", P, 16, {}, 0xE0, 4, 0, game::F_0606AFD4, 0, -1},
        {"pad: 0xC0: nothing", P, 16, {}, 0xC0, 5, 0, 0, 0, -1},
        {"command: slot 1", CM, 16, {1}, 0, 0, 0, game::F_0606C55E, 1, -1},
        {"command: slot 14 on bit 1, facing 0", CM, 16, {14, 8}, 0, 0, 1, st091::F_060A076A, 14, 0},
        {"command: slot 15 on bit 4, facing 1", CM, 16, {15}, 0, 0, 4, st091::F_060A0796, 15, 1},
        {"command: slot 8 on bit 4", CM, 16, {8}, 0, 0, 4, st091::F_060A073C, 8, -1},
        {"command: slot 8 on 0x1000 alone: nothing", CM, 16, {8}, 0, 0, 0x1000, 0, 0, -1},
        {"command: slot 15 on 0x1000", CM, 16, {15}, 0, 0, 0x1000, st091::F_060A0842, 15, 1},
        {"dash: slot 8, first", DS, 16, {8}, 0, 0, 1, st091::F_060A07D4, 8, -1},
        {"dash: slot 8, second", DS, 16, {8}, 0, 0, 4, st091::F_060A080A, 8, -1},
        {"dash: slot 8 on 0x1000: nothing", DS, 16, {8}, 0, 0, 0x1000, 0, 0, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r;
        r.f.put8(A + act::ACTION, w.action);
        // 7 is a value no selection writes, so an untouched facing can be told from one set to 0
        // or 1.
        r.f.put8(A + act::FACING, 7);
        for (uint32_t n : w.done) r.f.put8(A + done_of(n), 1);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::CHANGED, w.changed);
        if (w.to) r.f.stub(w.to);
        const auto got = r.run(w.entry);
        EXPECT_EQ(got, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        // R0 reports whether something was started, which is what lets the input check stop.
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        // Only the slot that was used may be cleared. With slots 14 and 8 both done and bit 1
        // changed, 14 wins and goes to 0 while 8 keeps its 1.
        for (uint32_t n : w.done)
            EXPECT_EQ(r.f.get8(A + done_of(n)), n == w.cleared ? 0u : 1u) << "slot " << n;
        EXPECT_EQ((int)r.f.get8(A + act::FACING), w.facing < 0 ? 7 : w.facing);
    }
    // Action 161's attack box.
    kind_rig b;
    // Holding a direction with the second button leads to the setter stubbed below. As that stub
    // writes nothing, the box request must be filled in by the pad selection itself.
    b.f.put16(A + act::HELD, 0x80);
    b.f.put16(A + act::PRESSED, 4);
    b.f.stub(st091::F_060A066A);
    b.f.stub(game::F_0606E0E0);
    b.run(P);
    // Nine 16-bit words follow the two bytes at offsets 4 and 5, filling offsets 6 to 23. Read as
    // signed, 0xFFF0 is -16 and 0xFFE0 is -32.
    const uint16_t words[] = {8, 0xFFF0, 0, 32, 16, 8, 0, 0xFFE0, 0};
    EXPECT_EQ(b.f.get8(game::BOX_REQUEST + 4), 184u);
    EXPECT_EQ(b.f.get8(game::BOX_REQUEST + 5), 28u);
    for (unsigned k = 0; k < 9; ++k) EXPECT_EQ(b.f.get16(game::BOX_REQUEST + 6 + 2 * k), words[k]) << k;
    ASSERT_EQ(calls_to(b.f, game::F_0606E0E0).size(), 1u);
}

}  // namespace
