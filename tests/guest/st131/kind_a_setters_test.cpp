// Kind A's action setters and its reaction step: each setter's GAME.BIN calls in order, its fields, its
// end (return or the facing routine); the gauge setter's refusal; the reaction's action 192 and
// dispatch.
#include <gtest/gtest.h>

#include "guest/st131/st131.h"
#include "runtime_stubs.h"

namespace {

// Runs the guest's action setters and the reaction step on a single actor record, with the game
// routines they call replaced by stubs. The rig fills the record with marker values, so a field
// the setter leaves alone can be told from one it writes. A test adjusts the record, runs one
// routine with the actor in R4, then compares the recorded calls and the fields. The stubs do none
// of the real routines' work, so what changes in the record was written by the code under test.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                   FACE = game::F_0606C66E;

struct setter_rig {
    guest_fixture f{&st131_module};
    // 0 lets the charge setter go on; the refusal test uses 1, which the setter must hand back in
    // R0.
    uint32_t spend = 0;
    setter_rig() {
        st131_runtime(f);
        // R0, R4 and R5 come back as 0xDEAD, since a callee is free to change them. A setter that
        // went on using R4 after a call would write near 0xDEAD and not in the actor's record.
        for (uint32_t a : {CARRY, RESET, CLEAR, FACE, game::F_0606B144, game::F_06069540})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = c.r[5] = 0xDEAD; });
        // The lambda reads spend through the rig when the call happens, so a test may set it after
        // construction, but the rig must stay where it was built.
        f.stub(game::F_0606D428, [this](sh2_ctx &c) { c.r[0] = spend; });
        f.fill(A, A + 440, 0);
        // The markers have to follow the fill, which would wipe them. In order the words are the X
        // speed, height speed, X acceleration, height acceleration, starting charge and carry.
        for (uint32_t off : {136u, 140u, 148u, 152u, 156u, 212u}) f.put32(A + off, 0x5555);
        f.put8(A + act::CROUCH, 9);
        f.put8(A + act::AIR_JUMPS, 9);
        // Height and floor differ, 16.0 and 32.0 in 16.16 fixed point, so putting the actor on the
        // floor shows as 0x00200000.
        f.put32(A + act::HEIGHT, 0x00100000);
        f.put32(A + act::FLOOR, 0x00200000);
    }
    void run(uint32_t at) {
        f.c.r[4] = A;
        f.run(at);
    }
    std::vector<uint32_t> order() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

TEST(St131KindA, ActionSetters) {
    struct row {
        uint32_t at;
        uint8_t action, motion;
        std::vector<uint32_t> calls;
        // Signed 16.16 values, with the height word falling as the actor rises. For F_0609A0A4,
        // 0xFFFB8000 is -4.5, upward, and 0x00006000 is 0.375 the other way, which cancels it
        // after twelve additions.
        uint32_t vx, vh, ax, ah, carry;  // 0x5555 where the setter leaves the word
        bool on_floor;
    };
    const uint32_t K = 0x5555;
    // The speeds are 0x5555 only where no call cleared them: the stubs do not clear, so every field not
    // written by the setter keeps 0x5555.
    // clang-format off
    const row rows[] = {
        {st131::F_0609A072, 23, 19, {RESET, CLEAR}, 0x00060000, K, K, K, 0, false},
        {st131::F_0609A0A4, 24, 21, {RESET, CLEAR}, 0xFFFA0000, 0xFFFB8000, K, 0x00006000, K, false},
        {st131::F_0609A0DE, 161, 21, {CARRY, RESET, CLEAR, FACE}, 0x00030000, 0xFFFE0000, K, 0x00001400, K, false},
        {st131::F_0609A126, 184, 2, {RESET, CLEAR}, K, K, K, K, 0, true},
        {st131::F_0609A15A, 216, 26, {CARRY, RESET, CLEAR, FACE}, 0x00040000, 0xFFFB0000, 0xFFFFC000, 0x00004000, K, false},
        {st131::F_0609A1EC, 217, 26, {CARRY, RESET, CLEAR, FACE}, 0x00080000, 0xFFF80000, 0xFFFFC000, 0x00003800, K, false},
        {st131::F_0609A236, 218, 27, {RESET, CLEAR}, 0x000C0000, K, 0xFFFFC000, K, K, false},
        {st131::F_0609A26A, 219, 27, {RESET, CLEAR}, 0x000C0000, K, 0xFFFFC000, K, K, false},
        {st131::F_0609A29E, 222, 28, {RESET, CLEAR}, 0x00030000, K, K, K, K, false},
        {st131::F_0609A2CC, 222, 28, {RESET, CLEAR}, 0x00060000, K, K, K, K, false},
        {st131::F_0609A330, 221, 29, {game::F_0606D428, RESET, CLEAR}, K, K, K, K, K, false},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.at));
        setter_rig r;
        r.run(w.at);
        EXPECT_EQ(r.order(), w.calls);
        // The stubs spoil R4, so finding A there on the second and later calls proves that the
        // setter loads it again.
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + 136)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + 140)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + 148)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(r.f.get32(A + 152)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(r.f.get32(A + 212)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::HEIGHT)), w.on_floor ? "00200000" : "00100000");
        EXPECT_EQ(r.f.get8(A + act::AIR_JUMPS), w.at == st131::F_0609A0DE ? 0u : 9u);
        if (w.at == st131::F_0609A330) {
            EXPECT_EQ(st131_calls_to(r.f, game::F_0606D428)[0].r[5], 64u);
            EXPECT_EQ(r.f.get32(A + 156), 64u) << "the starting charge";
        }
        // These setters jump to the facing routine with PR already restored, so it returns to the
        // setter's caller.
        if (w.calls.back() == FACE) {
            EXPECT_EQ(gt_hex(r.f.calls.back().pr), gt_hex(SH2_SENTINEL_PR));
        }
    }
}

// The gauge setter with too few points: R0 the spend's result, nothing else changed.
TEST(St131KindA, ChargeSetterRefusedKeepsTheAction) {
    setter_rig r;
    r.f.put8(A + act::ACTION, 16);
    r.f.put8(A + act::MOTION, 1);
    r.spend = 1;
    r.run(st131::F_0609A330);
    EXPECT_EQ(r.f.c.r[0], 1u);
    // RESET and CLEAR are missing from the list: the points are asked for first, so a refusal
    // leaves the current action undisturbed.
    EXPECT_EQ(r.order(), std::vector<uint32_t>{game::F_0606D428});
    EXPECT_EQ(r.f.get8(A + act::ACTION), 16u);
    EXPECT_EQ(r.f.get8(A + act::MOTION), 1u);
    EXPECT_EQ(r.f.get32(A + 156), 0x5555u);
}

// The step makes two independent decisions. Actions 96 to 98 with a negative acceleration and 0x04
// pressed call F_0606B144; after that, reaction 184 goes to the kind's own setter and the other
// rows go to F_06069540.
TEST(St131KindA, ReactionStep) {
    struct row {
        const char *name;
        uint8_t action;
        uint32_t ax;
        // Tested as a bit and not as a whole value: 0x0C contains 0x04 and passes, 0x03 does not.
        uint16_t pressed;
        uint8_t reaction;
        std::vector<uint32_t> calls;
    };
    const uint32_t B144 = game::F_0606B144, D540 = game::F_06069540;
    // clang-format off
    const row rows[] = {
        {"knock-back 96, slowing, 0x04: action 192 then the reactions", 96, 0xFFFF0000, 0x04, 0, {B144, D540}},
        {"knock-back 98", 98, 0x80000000, 0x0C, 0, {B144, D540}},
        {"action 99 is past the range", 99, 0xFFFF0000, 0x04, 0, {D540}},
        {"action 95 before it", 95, 0xFFFF0000, 0x04, 0, {D540}},
        {"no negative acceleration", 97, 0, 0x04, 0, {D540}},
        {"no 0x04", 97, 0xFFFF0000, 0x03, 0, {D540}},
        {"reaction 184: the kind's own setter", 16, 0, 0, 184, {RESET, CLEAR}},
        {"both: action 192, then reaction 184", 96, 0xFFFF0000, 0x04, 184, {B144, RESET, CLEAR}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        setter_rig r;
        r.f.put8(A + act::ACTION, w.action);
        r.f.put32(A + act::AX, w.ax);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st131::F_0609B22C);
        EXPECT_EQ(r.order(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // The stubs write no action, so only the kind's own setter can be checked by field. In the
        // last row it replaces the starting 96 with 184.
        if (w.reaction == 184) {
            EXPECT_EQ(r.f.get8(A + act::ACTION), 184u);
        }
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(r.f.entry.r[15]));
    }
}

}  // namespace
