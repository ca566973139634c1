// The beam-charging fighter's action setters: each one's calls and fields, the fields each leaves alone,
// the charged beam paid or refused, the ground attack's inner entry and its facing by the held word.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st272/st272.h"
#include "runtime.h"

namespace {

constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                   FACE = game::F_0606C66E, PAY = game::F_0606D428;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) v.push_back(c.addr);
    return v;
}

// The motion clearing stubbed as GAME's: the six motion longwords set to 0.
void stub_all(guest_fixture &f) {
    for (uint32_t a : {CARRY, RESET, FACE}) f.stub(a);
    f.stub(CLEAR, [&f](sh2_ctx &c) {
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
    });
    f.stub(PAY, [](sh2_ctx &c) { c.r[0] = 0x100; });
}

TEST(St272BeamSetters, EachSetterWritesItsFields) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, mode, stance;
        std::vector<uint32_t> calls;
        bool clears_motion, on_floor, clears_carry;
        uint32_t motion_word;
    } rows[] = {
        {"reaction", 0x060A0C2E, 184, 2, 0, {RESET, CLEAR}, true, true, true, 0},
        {"ground attack", 0x060A0C62, 161, 26, 0, {CARRY, RESET, CLEAR, FACE}, true, false, false, 0},
        {"airborne shot", 0x060A0C94, 176, 27, 0, {RESET}, false, false, false, 0x11111111},
        {"charged beam", 0x060A0CB6, 216, 28, 1, {PAY, RESET, CLEAR}, true, false, true, 0x00800000},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st272_module);
        stub_all(f);
        f.fill(A, A + 440, 0x11);
        f.put32(A + act::FLOOR, 0x00400000);
        f.c.r[4] = A;
        f.run(w.entry);
        EXPECT_EQ(called(f), w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.stance);
        // the speeds and accelerations: cleared by GAME's clearing or left as they were
        for (uint32_t o : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT})
            EXPECT_EQ(gt_hex(f.get32(A + o)), w.clears_motion ? "00000000" : "11111111") << o;
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(w.motion_word));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), w.on_floor ? "00400000" : "11111111");
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), w.clears_carry ? "00000000" : "11111111");
    }
}

// Too few points: the payment's low byte not 0 (its high bytes do not count), nothing else is called and
// no field changes.
TEST(St272BeamSetters, ChargedBeamRefusedWithTooFewPoints) {
    guest_fixture f(&st272_module);
    stub_all(f);
    f.stub(PAY, [](sh2_ctx &c) {
        EXPECT_EQ(c.r[4], A);
        EXPECT_EQ(c.r[5], 64u);
        c.r[0] = 0x001;
    });
    f.fill(A, A + 440, 0x11);
    f.c.r[4] = A;
    f.run(0x060A0CB6u);
    EXPECT_EQ(called(f), std::vector<uint32_t>{PAY});
    for (uint32_t o = 0; o < 440; ++o) ASSERT_EQ(f.get8(A + o), 0x11u) << o;
}

// The ground attack's inner entry: R14 = the actor with its frame pushed; the action is not written there,
// the frame is popped into R14 and PR and the facing routine gets R4 = the actor.
TEST(St272BeamSetters, GroundAttackContinuation) {
    guest_fixture f(&st272_module);
    stub_all(f);
    uint32_t face_r4 = 0;
    f.stub(FACE, [&face_r4](sh2_ctx &c) { face_r4 = c.r[4]; });
    f.fill(A, A + 440, 0x11);
    f.push_arg(0x0C0FFEE0u);  // the caller's R14
    f.push_arg(0x06001234u);  // the caller's PR
    const uint32_t top = f.c.r[15] + 8;
    f.c.r[14] = A;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A0C7Eu)), "06001234");
    EXPECT_EQ(called(f), std::vector<uint32_t>{FACE});
    EXPECT_EQ(face_r4, A);
    EXPECT_EQ(f.get8(A + act::ACTION), 0x11u);
    EXPECT_EQ(f.get8(A + act::MOTION), 26u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(f.c.r[14], 0x0C0FFEE0u);
}

}  // namespace
