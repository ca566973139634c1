// ST091.BIN's kind B's control layer at a holder's shift (ST091.BIN in place, ST092.BIN's fighter C 0x38
// higher): the reaction step, the recognisers, the move-input check's order, the pad, air and
// command-move selections and the per-frame dispatch.
#pragma once
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st091/st091.h"
#include "harness/guest_fixture.h"

namespace kind_b_control_cases {

// Runs one character kind's control routines on the emulated SH-2 with their callees stubbed, and
// checks which routine each state of the record at A leads to. A case builds a fresh rig, sets the
// fields that matter, runs one entry point and then looks at the recorded calls, the registers and
// the fields left behind. The shift is added to the kind's own addresses but not to those in the
// game namespace, so one table fits each holder. Stubs and fields must be in place before the run.
constexpr uint32_t A = 0x060C1000u;

// Keeps the calls to one address in the order they were made, each with its recorded registers, so
// a case can check the arguments of one routine while others are called around it.
inline std::vector<call_rec> control_calls(const guest_fixture &f, uint32_t addr) {
    std::vector<call_rec> v;
    for (const call_rec &c : f.calls)
        if (c.addr == addr) v.push_back(c);
    return v;
}

// A command slot takes four bytes from act::COMMANDS, and the byte at +2 is the flag that the
// selections test and clear. Slot 10's flag is at COMMANDS + 42.
constexpr uint32_t done_of(uint32_t n) {
    return act::COMMANDS + 4 * n + 2;
}

// The record at A starts as zeros, so a field that a case does not set reads as 0. The run method
// passes A in R4 and returns the address of each recorded call in order; f stays open for memory
// and registers afterwards. The cases compare whole call lists, so each run gets its own rig.
struct kind_rig {
    guest_fixture f;
    explicit kind_rig(const sh2_module *m) : f(m) { f.fill(A, A + 440, 0); }
    std::vector<uint32_t> run(uint32_t entry) {
        f.c.r[4] = A;
        f.run(entry);
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// Checks the reaction step by its call list, then the recognisers by the arguments of their
// registrations. Both entries move with the shift.
inline void reaction_and_recognisers(const sh2_module *mod, uint32_t shift) {
    struct row {
        uint8_t reaction, action;
        uint32_t ax;
        uint16_t pressed;
        std::vector<uint32_t> calls;
    };
    // Reactions 184 and 186 have starters of the kind's own, and the others here end in the common
    // one. In action 97 a press of 4 with a nonzero AX puts F_0606B144 first; the action 99 row
    // has the same press and AX but goes straight to the common routine.
    const row rows[] = {
        {184, 16, 0, 0, {(st091::F_0609E34E + shift)}},
        {186, 16, 0, 0, {(st091::F_0609E3C4 + shift)}},
        {0, 16, 0, 0, {game::F_06069540}},
        {5, 97, 0xFFFF0000, 4, {game::F_0606B144, game::F_06069540}},
        {0, 99, 0xFFFF0000, 4, {game::F_06069540}},
    };
    for (const row &w : rows) {
        // The cast makes the trace print a number, since a uint8_t would be streamed as a
        // character.
        SCOPED_TRACE((int)w.reaction);
        kind_rig r(mod);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        for (uint32_t a : w.calls) r.f.stub(a);
        EXPECT_EQ(r.run((st091::F_0609FF88 + shift)), w.calls);
        // A jump leaves PR as the step's own caller set it, here the sentinel, while a call would
        // leave an address inside the step. A row needs at least one expected call, because these
        // checks read the last one.
        EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR)) << "the last by a jump";
        EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::REACTION), w.reaction) << "not cleared here";
    }
    kind_rig q(mod);
    q.f.stub(game::F_0606CE6E);
    q.f.stub(game::F_0606925C);
    q.run(st091::F_0609F7AA + shift);
    const auto slots = control_calls(q.f, game::F_0606925C);
    // Pairs of the table address in R5 and the slot number in R6, in the order of registration.
    // The tables take no shift, so each holder must pass the same addresses. Slot 11 is not among
    // them.
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x06092C50, 8}, {0x06092CEC, 9}, {0x06092CFE, 10}, {0x06092E96, 12}, {0x06092EAE, 13}};
    // A fatal check, so that the loop below never indexes past the recorded calls.
    ASSERT_EQ(slots.size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(gt_hex(slots[k].r[5]), gt_hex(want[k].first));
        EXPECT_EQ(slots[k].r[6], want[k].second);
    }
}

// Checks first which of the four input checks run and in what order, then which step each motion
// mode leads to and whether the input checks follow it.
inline void move_input_check_and_dispatch(const sh2_module *mod, uint32_t shift) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t command_r0, pad_r0;
        std::vector<uint32_t> calls;
    };
    const uint32_t MV = (st091::F_0609F7E8 + shift), CM = (st091::F_0609FBCA + shift),
                   PAD = (st091::F_0609F996 + shift), AIR = (st091::F_0609FB1A + shift);
    // The rows fix bit 0 for MV, 2 for CM, 1 for PAD and 3 for AIR, tried in that order. With 0x06
    // both CM and PAD are enabled, but CM returns 1 and PAD is not reached. With 0x0A a PAD result
    // of 0x100 has a zero low byte, so AIR still runs, while a result of 1 ends the check.
    const row rows[] = {
        {"a pending reaction blocks all", 3, 0x0F, 0, 0, {}},
        {"all four", 0, 0x0F, 0, 0, {MV, CM, PAD, AIR}},
        {"0x06 with a command move: no pad", 0, 0x06, 1, 0, {CM}},
        {"the pad's low byte counts", 0, 0x0A, 0, 0x100, {PAD, AIR}},
        {"the pad started one", 0, 0x0A, 0, 1, {PAD}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r(mod);
        r.f.put8(A + act::REACTION, w.reaction);
        r.f.put8(A + act::CHECKS, w.checks);
        // MV returns 1 here, yet the row with all four bits expects the other three as well: its
        // result does not stop the sequence.
        r.f.stub_ret(MV, 1);
        r.f.stub_ret(CM, w.command_r0);
        r.f.stub_ret(PAD, w.pad_r0);
        r.f.stub_ret(AIR, 0);
        EXPECT_EQ(r.run((st091::F_0609FE4C + shift)), w.calls);
        // With a reaction pending, the check returns with that reaction still in R0.
        if (w.reaction) {
            EXPECT_EQ(r.f.c.r[0], w.reaction);
        }
    }
    struct mode_row {
        uint8_t mode, rerun;
        std::vector<uint32_t> calls;
    };
    // Modes 26 to 33 have steps of the kind's own, and 25 goes to the common one. Mode 27 carries
    // the re-run flag of 1, so the move-input check follows its step.
    const mode_row modes[] = {
        {26, 0, {(st091::F_0609E6A4 + shift)}},
        {27, 1, {(st091::F_0609E710 + shift), (st091::F_0609FE4C + shift)}},
        {28, 0, {(st091::F_0609E820 + shift)}},
        {29, 0, {(st091::F_0609E9B6 + shift)}},
        {30, 0, {(st091::F_0609E9EE + shift)}},
        {31, 0, {(st091::F_0609EA40 + shift)}},
        {32, 0, {(st091::F_0609EB18 + shift)}},
        {33, 0, {(st091::F_0609F1D6 + shift)}},
        {25, 2, {game::F_0606943C}},
    };
    for (const mode_row &w : modes) {
        SCOPED_TRACE((int)w.mode);
        kind_rig r(mod);
        r.f.put8(A + act::MOTION, w.mode);
        r.f.put8(A + act::RERUN, w.rerun);
        for (uint32_t a : w.calls) r.f.stub(a);
        EXPECT_EQ(r.run((st091::F_0609FEC8 + shift)), w.calls);
        // Only a flag of exactly 1 is used up: mode 27's goes from 1 to 0, while mode 25's 2
        // neither starts the checks nor changes.
        EXPECT_EQ(r.f.get8(A + act::RERUN), w.rerun == 1 ? 0u : w.rerun);
    }
}

// Checks what the pad, air and command selections start, which slot flag they use up and which
// facing they set, then the box request built on two of the paths. R0 must be 1 when something
// started, as the move-input check relies on that result to stop.
inline void selections(const sh2_module *mod, uint32_t shift) {
    // In a row, done lists the slots flagged beforehand, and to is the one routine expected, 0 for
    // none. The cleared slot is the one used up; 0 can mean none because no row flags slot 0. A
    // facing of -1 means that the field is left alone.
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
    const uint32_t P = (st091::F_0609F996 + shift), AIR = (st091::F_0609FB1A + shift),
                   CM = (st091::F_0609FBCA + shift);
    // clang-format off
    const row rows[] = {
        {"pad: slot 2, facing 0", P, 16, {2, 3}, 0, 0, 0, (st091::F_0609E262 + shift), 2, 0},
        {"pad: slot 3, facing 1", P, 16, {3}, 0, 0, 0, (st091::F_0609E262 + shift), 3, 1},
        {"pad: action 23 skips 2 and 3, not 4", P, 23, {2, 4}, 0, 0, 0, (st091::F_0609E294 + shift), 4, -1},
        {"pad: action 24 none of them", P, 24, {4}, 0, 1, 0, game::F_0606AF70, 0, -1},
        {"pad: no direction, second", P, 16, {}, 0, 4, 0, game::F_0606AF0C, 0, -1},
        {"pad: a direction, first", P, 16, {}, 0x80, 5, 0, game::F_0606AFA2, 0, -1},
        {"pad: the stance, second", P, 16, {}, 0x20, 4, 0, game::F_0606AFD4, 0, -1},
        {"pad: 0xC0 with the stance bit: action 169", P, 16, {}, 0xE0, 4, 0, (st091::F_0609E316 + shift), 0, -1},
        {"pad: 0xC0 alone: nothing", P, 16, {}, 0xC0, 5, 0, 0, 0, -1},
        {"air: the guard group", AIR, 16, {}, 0x22, 1, 0, game::F_0606AED8, 0, -1},
        {"air: stance, second", AIR, 16, {}, 0x20, 4, 0, game::F_0606B0DE, 0, -1},
        {"air: second", AIR, 16, {}, 0, 4, 0, game::F_0606B0BC, 0, -1},
        {"command: slot 1 first", CM, 16, {1, 8}, 0, 0, 1, game::F_0606C55E, 1, -1},
        {"command: slot 10 without a direction: action 227", CM, 16, {10}, 0, 0, 0, (st091::F_0609E548 + shift), 10, -1},
        {"command: slot 8 on bit 1", CM, 16, {8, 12}, 0, 0, 1, (st091::F_0609E3FE + shift), 8, -1},
        {"command: slot 12 on bit 4, facing 0", CM, 16, {12}, 0, 0, 4, (st091::F_0609E48A + shift), 12, 0},
        {"command: slot 13 on bit 1, facing 1", CM, 16, {13}, 0, 0, 1, (st091::F_0609E4D2 + shift), 13, 1},
        {"command: slot 9 on bit 4", CM, 16, {9}, 0, 0, 4, (st091::F_0609E5B6 + shift), 9, -1},
        {"command: bit 0x1000, slot 12: the shot", CM, 16, {12}, 0, 0, 0x1000, (st091::F_0609E62C + shift), 12, 0},
        {"command: bit 0x1000 with only slot 9: nothing", CM, 16, {9}, 0, 0, 0x1000, 0, 0, -1},
        {"command: bit 1 finds none, bit 4 slot 8", CM, 16, {8}, 0, 0, 0x0005, (st091::F_0609E3FE + shift), 8, -1},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kind_rig r(mod);
        r.f.put8(A + act::ACTION, w.action);
        // 7 is neither of the facings the selections write, so an untouched field can be told from
        // one set to 0 or 1.
        r.f.put8(A + act::FACING, 7);
        for (uint32_t n : w.done) r.f.put8(A + done_of(n), 1);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put16(A + act::CHANGED, w.changed);
        if (w.to) r.f.stub(w.to);
        const auto got = r.run(w.entry);
        EXPECT_EQ(got, w.to ? std::vector<uint32_t>{w.to} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], w.to ? 1u : 0u);
        // A flagged slot that was not chosen must stay flagged for a later check. In the first pad
        // row slots 2 and 3 are both set; 2 is cleared and 3 keeps its 1.
        for (uint32_t n : w.done)
            EXPECT_EQ(r.f.get8(A + done_of(n)), n == w.cleared ? 0u : 1u) << "slot " << n;
        EXPECT_EQ((int)r.f.get8(A + act::FACING), w.facing < 0 ? 7 : w.facing);
    }
    // The two attack boxes: action 161's after its setter, slot 10's turn without an action.
    struct box_row {
        const char *name;
        uint32_t entry;
        uint16_t held, pressed;
        uint32_t done;
        std::vector<uint16_t> words;  // +6 to +22
        uint8_t b4;
        int facing;
    };
    // With slot 10 flagged, a held 0x80 sets facing 0 and a held 0x40 sets facing 1, and both give
    // the same box. The action 161 row flags no slot and leaves the facing at 7. Read as signed
    // words, 0xFFC4 is -60 and 0xFFC8 is -56.
    const box_row boxes[] = {
        {"action 161", P, 0x40, 4, 0, {8, 0xFFC4, 0, 48, 4, 8, 32, 0, 0}, 184, 7},
        {"slot 10 to the right", CM, 0x80, 0, 10, {24, 0xFFC8, 0, 24, 8, 16, 32, 0, 0}, 186, 0},
        {"slot 10 to the left", CM, 0x40, 0, 10, {24, 0xFFC8, 0, 24, 8, 16, 32, 0, 0}, 186, 1},
    };
    for (const box_row &w : boxes) {
        SCOPED_TRACE(w.name);
        kind_rig r(mod);
        r.f.put8(A + act::FACING, 7);
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        if (w.done) r.f.put8(A + done_of(w.done), 1);
        // The fill gives the request a known pattern, so a byte the routine fails to write shows
        // up as 0xEE instead of passing as a zero.
        r.f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        r.f.stub((st091::F_0609E2CE + shift));
        r.f.stub(game::F_0606E0E0);
        r.run(w.entry);
        const auto reg = control_calls(r.f, game::F_0606E0E0);
        ASSERT_EQ(reg.size(), 1u);
        EXPECT_EQ(gt_hex(reg[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(reg[0].r[5]), gt_hex(game::BOX_REQUEST));
        EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), w.b4);
        EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 5), 26u);
        // Nine halfwords from +6: the last, k = 8, is at +22.
        for (unsigned k = 0; k < w.words.size(); ++k)
            EXPECT_EQ(r.f.get16(game::BOX_REQUEST + 6 + 2 * k), w.words[k]) << "+" << 6 + 2 * k;
        EXPECT_EQ((int)r.f.get8(A + act::FACING), w.facing);
        // The setter is stubbed and the record began as zeros, so any other value would have been
        // written by the selection itself.
        EXPECT_EQ(r.f.get8(A + act::ACTION), 0u) << "no action of its own";
        EXPECT_EQ(r.f.c.r[0], 1u);
    }
}

}  // namespace kind_b_control_cases
