// Kind B's action setters with their inner entries, and its reaction step.
#include <gtest/gtest.h>

#include <functional>

#include "guest/st131/st131.h"
#include "runtime_stubs.h"

namespace {

// Runs kind B's action setters and its reaction step on a stubbed fixture and checks the actor
// record at A, the order of calls and the stack. Every case builds a fresh rig, sets registers and
// fields, enters at a guest address and compares the result with its row. K is the pattern seeded
// into the speed, acceleration and carry words, so a field still reading 0x5555 was not written,
// while an expected 0 proves a store.
constexpr uint32_t A = 0x060C1000u, K = 0x5555;
constexpr uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612;

// Holds the fixture and the seeded actor for one case. The stub for F_0606D428 captures this, so a
// rig must stay where it was built.
struct setter_rig {
    guest_fixture f{&st131_module};
    uint32_t spend = 0;
    setter_rig() {
        st131_runtime(f);
        // Clobbers R0, R4 and R5, so a setter that counts on them surviving a call fails.
        for (uint32_t a : {CARRY, RESET, CLEAR, game::F_0606B144, game::F_06069540})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = c.r[5] = 0xDEAD; });
        // Reads spend when called, so a test can still choose a refusal after construction.
        f.stub(game::F_0606D428, [this](sh2_ctx &c) { c.r[0] = spend; });
        f.fill(A, A + 440, 0);
        for (uint32_t off : {136u, 140u, 148u, 152u, 212u}) f.put32(A + off, K);
        f.put8(A + act::CROUCH, 9);
        // Height and floor differ so that a setter copying the floor into the height can be told
        // from one that leaves it.
        f.put32(A + act::HEIGHT, 0x00100000);
        f.put32(A + act::FLOOR, 0x00200000);
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St131KindB, ActionSetters) {
    struct row {
        uint32_t at;
        bool inside;  // entered with the frame pushed and R14 = the actor
        // Loads what the skipped instructions would have left in registers; null when R14 alone is
        // enough.
        std::function<void(sh2_ctx &)> regs;
        uint8_t action, motion;
        std::vector<uint32_t> calls;
        // Expected words at +136, +140, +148, +152 and +212, in 16.16 fixed point: 0xFFFE0000 is
        // -2.0 and 0xFFFFC000 is -0.25.
        uint32_t vx, vh, ax, ah, carry;
        bool on_floor;
    };
    // clang-format off
    const row rows[] = {
        {0x0609B772, false, nullptr, 23, 19, {RESET, CLEAR}, 0x00040000, K, K, K, 0, false},
        {0x0609B782, true, nullptr, 23, 19, {}, 0x00040000, K, K, K, 0, false},
        {0x0609B7A4, false, nullptr, 24, 19, {RESET, CLEAR}, 0xFFFE0000, K, K, K, 0, false},
        {0x0609B7B2, true, nullptr, 24, 19, {}, 0xFFFE0000, K, K, K, 0, false},
        {0x0609B7D6, false, nullptr, 184, 2, {RESET, CLEAR}, K, K, K, K, 0, true},
        {0x0609B7E2, true, [](sh2_ctx &c) { c.r[2] = game::F_0606C612; }, 184, 2, {CLEAR}, K, K, K, K, 0, true},
        {0x0609B80A, false, nullptr, 216, 26, {CARRY, RESET, CLEAR}, 0x00050000, 0xFFFB0000, 0xFFFFC000, 0x00004000, K, false},
        {0x0609B80E, true, nullptr, 216, 26, {CARRY, RESET, CLEAR}, 0x00050000, 0xFFFB0000, 0xFFFFC000, 0x00004000, K, false},
        {0x0609B850, false, nullptr, 217, 26, {CARRY, RESET, CLEAR}, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x00003800, K, false},
        {0x0609B854, true, nullptr, 217, 26, {CARRY, RESET, CLEAR}, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x00003800, K, false},
        {0x0609B858, true, nullptr, 217, 26, {RESET, CLEAR}, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x00003800, K, false},
        {0x0609B866, true, nullptr, 217, 26, {}, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x00003800, K, false},
        {0x0609B884, true, [](sh2_ctx &c) { c.r[0] = 140; c.r[2] = 0x11; c.r[3] = 0x22; }, 0, 0, {}, K, 0x11, 0x22, 0x3800, K, false},
        {0x0609B8D4, false, nullptr, 218, 27, {RESET, CLEAR}, 0x00040000, K, K, K, 0, false},
        {0x0609B8E8, true, [](sh2_ctx &c) { c.r[0] = 86; c.r[3] = 218; }, 218, 27, {}, 0x00040000, K, K, K, 0, false},
        {0x0609B906, false, nullptr, 219, 28, {RESET, CLEAR}, 0x00040000, K, K, K, 0, false},
        {0x0609B91A, true, [](sh2_ctx &c) { c.r[0] = 86; c.r[3] = 219; }, 219, 28, {}, 0x00040000, K, K, K, 0, false},
        {0x0609B92A, true, [](sh2_ctx &c) { c.r[3] = 0x77; c.r[4] = 0x88; }, 0, 0, {}, 0x77, K, K, K, 0x88, false},
        {0x0609B938, false, nullptr, 220, 2, {RESET, CLEAR}, K, K, K, K, 0, false},
        {0x0609B964, false, nullptr, 221, 29, {game::F_0606D428, RESET, CLEAR}, K, K, K, K, K, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.at));
        setter_rig r;
        if (w.inside) {
            // R14 goes in first and PR last, so the exit pops PR and then R14, moving R15 up by 8.
            r.f.push_arg(0xA5A50000u);  // R14
            r.f.push_arg(0xA5A50001u);  // PR
            r.f.c.r[14] = A;
            if (w.regs) w.regs(r.f.c);
            const uint32_t sp = r.f.c.r[15];
            r.f.run_raw(w.at);
            EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 8));
            EXPECT_EQ(gt_hex(r.f.c.r[14]), "A5A50000");
        } else {
            r.f.c.r[4] = A;
            r.f.run(w.at);
            EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(r.f.entry.r[15]));
        }
        EXPECT_EQ(r.order(), w.calls);
        // An earlier stub left 0xDEAD in R4, so a later call sees A only if the setter reloads it.
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        // These two entries lie past the store that clears the stance, so the seeded 9 remains.
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.at == 0x0609B884 || w.at == 0x0609B92A ? 9u : 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + 136)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + 140)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + 148)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + 152)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + 212)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.on_floor ? "00200000" : "00100000");
    }
    // Action 221 with too few points: nothing changes.
    setter_rig n;
    // A nonzero R0 from F_0606D428 refuses the action: the setter returns before RESET and CLEAR,
    // and action 16 stays.
    n.spend = 1;
    n.f.put8(A + act::ACTION, 16);
    n.f.c.r[4] = A;
    n.f.run(0x0609B964);
    EXPECT_EQ(n.f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(n.order(), std::vector<uint32_t>{game::F_0606D428});
}

// The acceleration is negative and 0x04 is newly pressed in every row, so only the action, the
// reaction and the entry decide the calls.
TEST(St131KindB, ReactionStep) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, reaction;
        std::vector<uint32_t> calls;
    };
    // clang-format off
    const row rows[] = {
        {"knock-back 97: action 192, then the reactions", 0x0609C60C, 97, 0, {game::F_0606B144, game::F_06069540}},
        {"action 99: only the reactions", 0x0609C60C, 99, 0, {game::F_06069540}},
        {"reaction 184: the kind's setter", 0x0609C60C, 16, 184, {RESET, CLEAR}},
        {"from the acceleration test, any action", 0x0609C624, 16, 0, {game::F_0606B144, game::F_06069540}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setter_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, 0xFFFF0000);
        r.f.put16(A + act::PRESSED, 0x04);
        r.f.put8(A + act::REACTION, w.reaction);
        // This entry is past the action test, so action 16 still reaches F_0606B144; it needs the
        // frame already pushed and R14 = the actor.
        if (w.entry == 0x0609C624) {
            r.f.push_arg(0xA5A50000u);
            r.f.push_arg(0xA5A50001u);
            r.f.c.r[14] = A;
            r.f.run_raw(w.entry);
        } else {
            r.f.c.r[4] = A;
            r.f.run(w.entry);
        }
        EXPECT_EQ(r.order(), w.calls);
        // Only this row runs a real setter. F_0606B144 is a stub that writes no action, so the
        // knock-back rows are judged by their calls.
        if (w.reaction == 184) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 184u);
        }
    }
}

}  // namespace
