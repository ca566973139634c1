// VS.BIN's fighter kind 9B480: the check runner (the order of the checks, the stop rule on the low byte
// of R0, the flags read afresh) and the reaction step (the two words, the rise out of actions 96 to 98,
// the jump to the kind's starter of reaction 184 or to the shared reactions).
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
// Each chooser has its own bit in the checks byte, and the bits do not follow the call order:
// BASIC 0x01, GROUND 0x02, SPECIAL_A 0x04, AIR 0x08, SPECIAL_B 0x10. The rows below rely on this
// mapping.
constexpr uint32_t BASIC = 0x0609E876, SPECIAL_A = 0x0609EC74, SPECIAL_B = 0x0609EE50, GROUND = 0x0609EA2C,
                   AIR = 0x0609EBC8;

// Keeps the order of the calls, so comparing it with a wanted list checks both which routines ran
// and in what sequence.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &r : f.calls) v.push_back(r.addr);
    return v;
}

// The five choosers stubbed: each returns its R0 from the map (0 when absent), the basic one may clear
// check flags.
void choosers(guest_fixture &f, std::map<uint32_t, uint32_t> r0, uint8_t basic_clears = 0) {
    // All five are stubbed whatever the row expects, so a chooser that should have been skipped
    // shows up in the recorded calls.
    for (uint32_t a : {BASIC, SPECIAL_A, SPECIAL_B, GROUND, AIR}) {
        uint32_t v = r0.count(a) ? r0[a] : 0;
        f.stub(a, [&f, a, v, basic_clears](sh2_ctx &c) {
            EXPECT_EQ(c.r[4], A);
            // The flags change during the call, not before it. A runner that loaded them once at
            // its head would still call the choosers whose bits were cleared here.
            if (a == BASIC) f.put8(A + act::CHECKS, f.get8(A + act::CHECKS) & ~basic_clears);
            c.r[0] = v;
        });
    }
}

}  // namespace

// The runner is entered at its head, with the fighter in R4.
TEST(VsKind9B480, CheckRunner) {
    struct row {
        const char *name;
        uint8_t flags, reaction;
        std::map<uint32_t, uint32_t> r0;
        std::vector<uint32_t> want;
        uint8_t basic_clears = 0;
    };
    // Flags 0x0A ask for GROUND and AIR; GROUND returning 1 leaves only itself in the list. With
    // 0x1F and 0x06 cleared by BASIC, 0x19 remains, so SPECIAL_A and GROUND drop out. Reaction
    // 0x80 shows that a pending reaction is any nonzero byte, not just a positive one.
    const row rows[] = {
        {"all checks in their order", 0x1F, 0, {}, {BASIC, SPECIAL_A, SPECIAL_B, GROUND, AIR}},
        {"a reaction pending: none", 0x1F, 1, {}, {}},
        {"reaction 0x80 pending: none", 0x1F, 0x80, {}, {}},
        {"the basic chooser never stops", 0x05, 0, {{BASIC, 1}}, {BASIC, SPECIAL_A}},
        {"chooser A acting stops", 0x1F, 0, {{SPECIAL_A, 1}}, {BASIC, SPECIAL_A}},
        {"0x100 counts as not acted",
         0x1F,
         0,
         {{SPECIAL_A, 0x100}},
         {BASIC, SPECIAL_A, SPECIAL_B, GROUND, AIR}},
        {"0xFF counts as acted", 0x1F, 0, {{SPECIAL_B, 0xFF}}, {BASIC, SPECIAL_A, SPECIAL_B}},
        {"the ground chooser acting skips the air", 0x0A, 0, {{GROUND, 1}}, {GROUND}},
        {"the air chooser's result is not looked at", 0x18, 0, {{AIR, 1}}, {SPECIAL_B, AIR}},
        {"flags read afresh", 0x1F, 0, {}, {BASIC, SPECIAL_B, AIR}, 0x06},
        {"no flags", 0x00, 0, {}, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        choosers(f, r.r0, r.basic_clears);
        f.put8(A + act::CHECKS, r.flags);
        f.put8(A + act::REACTION, r.reaction);
        f.c.r[4] = A;
        f.run(vs::F_0609EF50);
        EXPECT_EQ(called(f), r.want);
    }
}

// Entries inside the runner: chooser A's result handed in R0 (after the call), and the flag tests from
// the T the entry finds.
TEST(VsKind9B480, CheckRunnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t r0;
        uint32_t t;
        std::vector<uint32_t> want;
    };
    // All five flags are set in these rows, so a chooser missing from a list was skipped by the
    // entry point, R0 or T, not by its flag.
    const row rows[] = {
        {"0609EF74: 0x100 goes on", 0x0609EF74, 0x100, 0, {SPECIAL_B, GROUND, AIR}},
        {"0609EF74: 0x01 stops", 0x0609EF74, 1, 0, {}},
        {"0609EF5C: T clear returns", 0x0609EF5C, 0, 0, {}},
        {"0609EF64: T clear runs the basic chooser",
         0x0609EF64,
         0,
         0,
         {BASIC, SPECIAL_A, SPECIAL_B, GROUND, AIR}},
        {"0609EF64: T set skips it", 0x0609EF64, 0, 1, {SPECIAL_A, SPECIAL_B, GROUND, AIR}},
        {"0609EF82: T set goes to the ground chooser", 0x0609EF82, 0, 1, {GROUND, AIR}},
        {"0609EF94: T set skips the ground chooser", 0x0609EF94, 0, 1, {AIR}},
        {"0609EF58: the byte at +R0 not 0 returns", 0x0609EF58, 300, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        choosers(f, {});
        f.put8(A + act::CHECKS, 0x1F);
        // Read only by the 0609EF58 row, whose R0 of 300 is the offset of the byte tested; 5
        // stands for a pending reaction there.
        f.put8(A + 300, 5);
        // The head is bypassed, so only R14 holds the fighter. The stubs still require it in R4,
        // which means the runner must load R4 again before each call.
        f.c.r[14] = A;
        f.c.r[0] = r.r0;
        f.c.t = r.t;
        // The frame is built by hand in the order the head pushes it: R14 first, then PR on top,
        // so PR is popped first.
        f.push_arg(0x0C0FFEE0u);  // R14 as pushed
        f.push_arg(SH2_SENTINEL_PR);
        f.run_raw(r.entry);
        EXPECT_EQ(called(f), r.want);
        EXPECT_EQ(f.c.r[14], 0x0C0FFEE0u);
    }
}

TEST(VsKind9B480, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        uint16_t pressed;
        uint8_t reaction;
        bool rise;
        uint32_t to;
    };
    const uint32_t NEG = 0xFFFFFFFFu;
    // The rise needs all three conditions: action 96 to 98, a negative acceleration and bit 0x04
    // among the pressed buttons. 0x0F contains that bit, 0x03 does not; 95 and 99 test the edges
    // of the range.
    const row rows[] = {
        {"96, x acceleration < 0, button 0x04: rise", 96, NEG, 0x04, 0, true, 0x0606A638},
        {"98 rises", 98, 0x80000000u, 0x0F, 0, true, 0x0606A638},
        {"95 does not", 95, NEG, 0x04, 0, false, 0x0606A638},
        {"99 does not", 99, NEG, 0x04, 0, false, 0x0606A638},
        {"acceleration 0 does not", 97, 0, 0x04, 0, false, 0x0606A638},
        {"another button does not", 97, NEG, 0x03, 0, false, 0x0606A638},
        {"reaction 184: the kind's starter", 10, 0, 0, 184, false, 0x0609B4F2},
        {"reaction 184 after the rise", 96, NEG, 0x04, 184, true, 0x0609B4F2},
        {"reaction 56: the shared reactions", 10, 0, 0, 56, false, 0x0606A638},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        f.stub(vs::F_0606C23C, [](sh2_ctx &c) { EXPECT_EQ(c.r[4], A); });
        f.stub(0x0606A638);
        f.stub(0x0609B4F2);
        f.put8(A + act::ACTION, r.action);
        f.put32(A + act::AX, r.ax);
        f.put16(A + act::PRESSED, r.pressed);
        f.put8(A + act::REACTION, r.reaction);
        f.c.r[4] = A;
        f.run(vs::F_0609F224);
        // The rise comes before the reaction jump and does not replace it, so a rising row expects
        // two calls.
        std::vector<uint32_t> want;
        if (r.rise) want.push_back(vs::F_0606C23C);
        want.push_back(r.to);
        EXPECT_EQ(called(f), want);
        EXPECT_EQ(f.calls.back().r[4], A);
        // PR is already the caller's, so the last transfer is a jump: its target returns straight
        // to whoever called the step.
        EXPECT_EQ(f.calls.back().pr, SH2_SENTINEL_PR);
        if (r.rise) {
            // The rise, by contrast, is a true call, returning 0x3A bytes into the step.
            EXPECT_EQ(f.calls[0].pr, 0x0609F25Eu);
        }
        // Both words are expected in every row, whichever way the step leaves.
        EXPECT_EQ(f.get16(A + act::STUN), 9999u);
        EXPECT_EQ(f.get16(A + act::STUN_MAX), 9999u);
    }
}
