// Kinds A and B's roots of the type tables: kind B's set-up, the two reaction steps (192 first, then the
// kind's own 184 or GAME.BIN's reactions; kind B's 9999s) and the two input-check sequences (their
// order, the movement check that never stops them, the low byte of R0, a pending reaction).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/module.h"
#include "guest/st242/st242.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = 0x060C1000u;

// Replaces the callees of both kinds with recorders and runs one root on a zeroed actor. The list
// called then holds the order of the calls, and comparing it whole also catches a call too many.
struct kinds_run {
    guest_fixture f{&st242_module};
    std::vector<uint32_t> called;
    // Each pair gives a callee's address and the R0 it should answer with; callees without a pair
    // keep the default below.
    explicit kinds_run(std::vector<std::pair<uint32_t, uint32_t>> answers = {}) {
        for (uint32_t a :
             {game::F_0606B144, game::F_06069540, st242::F_0609A5EE, st242::F_0609CC82, st242::F_0609BC7E,
              st242::F_0609C068, st242::F_0609C27A, st242::F_0609BE3A, st242::F_0609BFE2, st242::F_060A0006,
              st242::F_060A0404, st242::F_060A05E0, st242::F_060A01BC, st242::F_060A0358}) {
            // The low byte is zero, which the input checks read as no, but the upper bytes are
            // not. A routine that tested the whole word would stop at the first check.
            uint32_t r0 = 0x5A5A5A00u;
            for (auto [at, v] : answers)
                if (at == a) r0 = v;
            f.stub(a, [this, a, r0](sh2_ctx &c) {
                EXPECT_EQ(c.r[4], A);
                called.push_back(a);
                c.r[0] = r0;
                // With R4 spoiled after each call, a routine that did not reload the actor would
                // fail the R4 check in the next stub.
                c.r[4] = 0xDEAD0004u;  // a callee's R4 is not the caller's to keep
            });
        }
        f.fill(A, A + 440, 0);
        f.c.r[4] = A;
    }
};

TEST(St242KindsAB, SetUpAndReactions) {
    {
        // Kind B's set-up stores the address of its parameters and turns the scale 0x0100 into
        // 0x0180.
        kinds_run t;
        t.f.put16(A + act::SCALE, 0x0100);
        t.f.run(st242::F_0609CC10);
        EXPECT_EQ(gt_hex(t.f.get32(A + act::PARAMS)), "060940CC");
        EXPECT_EQ(t.f.get16(A + act::SCALE), 0x0180u);
    }
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, reaction;
        uint32_t ax;
        uint16_t press;
        std::vector<uint32_t> calls;
    };
    // Step 192 comes first, and the rows show its three conditions by breaking them one at a time:
    // an action such as 96 or 98 but not 99, a negative AX, and 0x04 pressed. What follows depends
    // on the reaction: 184 goes to the kind's own routine, 0 to GAME.BIN's.
    const uint32_t KA = st242::F_0609C49C, KB = st242::F_060A09B4, R192 = game::F_0606B144,
                   GAME = game::F_06069540;
    // clang-format off
    const row rows[] = {
        {"A drifting back in 96 with 0x04: 192, then GAME.BIN's", KA, 96, 0, 0xFFFFFFFF, 4, {R192, GAME}},
        {"A's reaction 184: its own", KA, 16, 184, 0, 0, {st242::F_0609A5EE}},
        {"A in 99: no 192", KA, 99, 0, 0xFFFFFFFF, 4, {GAME}},
        {"B in 98 with 0x04, reaction 184: 192, then its own", KB, 98, 184, 0x80000000, 4, {R192, st242::F_0609CC82}},
        {"B not drifting back: no 192", KB, 97, 0, 0, 4, {GAME}},
        {"B without 0x04: no 192", KB, 97, 0, 0xFFFFFFFF, 1, {GAME}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        kinds_run t;
        t.f.put8(A + act::ACTION, w.action);
        t.f.put8(A + act::REACTION, w.reaction);
        // AX counts as signed: 0xFFFFFFFF is -1 and 0x80000000 the lowest value, and both pass as
        // drifting back, while 0 does not.
        t.f.put32(A + act::AX, w.ax);
        t.f.put16(A + act::PRESSED, w.press);
        // Two different small values, so that kind B's overwriting of both with 9999 and kind A's
        // leaving them alone can be told apart. Kind B does it whichever reaction path the row
        // takes.
        t.f.put16(A + 250, 1);
        t.f.put16(A + 252, 2);
        t.f.run(w.entry);
        EXPECT_EQ(t.called, w.calls);
        EXPECT_EQ(t.f.get16(A + 250), w.entry == KB ? 9999u : 1u);
        EXPECT_EQ(t.f.get16(A + 252), w.entry == KB ? 9999u : 2u);
    }
}

TEST(St242KindsAB, InputChecks) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t checks, reaction;
        std::vector<std::pair<uint32_t, uint32_t>> answers;
        std::vector<uint32_t> calls;
    };
    // The calls do not follow the order of the bits. For kind B, 0x1A leaves out the first command
    // check and 0x0A both of them, so bit 2 selects the first and bit 4 the second; they run after
    // bit 0's movement and before bit 1's ground attack, with bit 3 last. Kind A also runs bit 1
    // and then bit 3 last.
    const uint32_t KA = st242::F_0609C390, KB = st242::F_060A06E0;
    // clang-format off
    const row rows[] = {
        {"A, every bit: the order", KA, 0x1F, 0, {}, {st242::F_0609BC7E, st242::F_0609C068, st242::F_0609C27A, st242::F_0609BE3A, st242::F_0609BFE2}},
        {"A, a move does not stop", KA, 0x09, 0, {{st242::F_0609BC7E, 1}}, {st242::F_0609BC7E, st242::F_0609BFE2}},
        {"A, the special stops", KA, 0x1E, 0, {{st242::F_0609C068, 1}}, {st242::F_0609C068}},
        {"A, only R0's low byte", KA, 0x0A, 0, {{st242::F_0609BE3A, 0x100}}, {st242::F_0609BE3A, st242::F_0609BFE2}},
        {"A, a pending reaction", KA, 0x1F, 5, {}, {}},
        {"B, every bit: the order", KB, 0x1F, 0, {}, {st242::F_060A0006, st242::F_060A0404, st242::F_060A05E0, st242::F_060A01BC, st242::F_060A0358}},
        {"B, the second command check stops", KB, 0x1A, 0, {{st242::F_060A05E0, 1}}, {st242::F_060A05E0}},
        {"B, the ground attack stops", KB, 0x0A, 0, {{st242::F_060A01BC, 1}}, {st242::F_060A01BC}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        // The answers must be given at construction, because each stub takes its R0 by value
        // there.
        kinds_run t{w.answers};
        t.f.put8(A + act::CHECKS, w.checks);
        // A reaction other than 0 suppresses the whole sequence: with 5 pending and all five bits
        // set, the expected list is empty.
        t.f.put8(A + act::REACTION, w.reaction);
        t.f.run(w.entry);
        // A check that answers yes must be the last entry, so equality proves the early stop too.
        // The answer 0x100 does not stop kind A, since its low byte is 0.
        EXPECT_EQ(t.called, w.calls);
    }
}

}  // namespace
