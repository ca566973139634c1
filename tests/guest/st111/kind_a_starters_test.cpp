// The first stage kind's set-up, action starters and action steps.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "harness/guest_fixture.h"

namespace {

// Runs the routines that start the kind's actions, those that step them frame by frame, the set-up
// and the button-sequence update. A starter resets the actor through shared routines, then writes
// the action, the motion mode and any speeds; the steps wait for a timer, the animation's end or a
// button and may go on to a starter. actor() fills the fields a starter may change with markers,
// so a field that was kept differs from one that was zeroed.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t CARRY = game::F_0606C62E, RESET = game::F_0606C5F0, CLEAR = game::F_0606C612,
                   SPEND = game::F_0606D428, STAND = game::F_0606AA00;

void actor(guest_fixture &f) {
    f.fill(A, A + 440, 0);
    f.put32(A + act::POS, 0x00700000);
    f.put32(A + act::HEIGHT, 0x00100000);
    // A marker no starter writes: what still reads 0x11111111 afterwards was left alone.
    for (uint32_t o : {136u, 140u, 152u, 212u}) f.put32(A + o, 0x11111111);
    // Not 0, so the tests can see the starters clear it.
    f.put8(A + 272, 9);
    for (uint32_t a : {CARRY, RESET, STAND}) f.stub(a);
    // Does the clearing for real, since the order matters: a speed written before this call would
    // be lost, and the table's speeds hold only if the starter writes them after it. It covers
    // +136 to +156 and not +212, so a zero there comes from the starter itself.
    f.stub(CLEAR, [&f](sh2_ctx &) {
        for (uint32_t o = 136; o <= 156; o += 4) f.put32(A + o, 0);
    });
    f.c.r[4] = A;
}

TEST(St111KindAStarters, ActionsModesAndSpeeds) {
    struct row {
        uint32_t entry;
        bool carry, clear;
        uint8_t action, mode;
        uint32_t vx, vy, ay, carried, height;
    };
    // K is a kept marker, Z zero, H the height as set up, and F the value of the position field,
    // to which actions 184 and 185 move the height.
    const uint32_t K = 0x11111111, Z = 0, H = 0x00100000, F = 0x00700000;
    // Speeds are signed: 0xFFFC0000 is -0x40000. Action 225 is the one row without the clearing
    // call, so its four marked fields keep their old values.
    const row rows[] = {
        {0x0609A65A, false, true, 23, 19, 0x40000, Z, Z, Z, H},
        {0x0609A68C, false, true, 24, 21, 0xFFFC0000, 0xFFFD0000, 0x4000, K, H},
        {0x0609A6C6, false, true, 184, 40, Z, Z, Z, Z, F},
        {0x0609A6FA, false, true, 185, 2, Z, Z, Z, Z, F},
        {0x0609A72E, false, true, 54, 39, Z, Z, Z, K, H},
        {0x0609A756, false, true, 164, 2, Z, Z, Z, K, H},
        {0x0609A7A8, true, true, 216, 26, Z, 0xFFFA0000, 0x4000, K, H},
        {0x0609A7E2, true, true, 217, 26, Z, 0xFFF60000, 0x3800, K, H},
        {0x0609A81C, true, true, 220, 2, Z, Z, Z, K, H},
        {0x0609A84A, false, true, 218, 27, 0x50000, Z, Z, Z, H},
        {0x0609A87C, false, true, 219, 27, 0x50000, Z, Z, Z, H},
        {0x0609A8AE, false, true, 222, 29, 0x30000, 0x60000, Z, Z, H},
        {0x0609A91C, false, true, 223, 30, 0x80000, 0x80000, Z, Z, H},
        {0x0609A952, false, false, 225, 5, K, K, K, K, H},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.entry));
        guest_fixture f{&st111_module};
        actor(f);
        f.run(w.entry);
        // The expected order: carry first where the starter has it, then reset, then clear.
        std::vector<uint32_t> want;
        if (w.carry) want.push_back(CARRY);
        want.push_back(RESET);
        if (w.clear) want.push_back(CLEAR);
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) {
            got.push_back(r.addr);
            EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        }
        EXPECT_EQ(got, want);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + 272), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + 136)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + 140)), gt_hex(w.vy));
        EXPECT_EQ(gt_hex(f.get32(A + 152)), gt_hex(w.ay));
        EXPECT_EQ(gt_hex(f.get32(A + 212)), gt_hex(w.carried));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
    }
}

TEST(St111KindAStarters, SetUpGaugeMoveAndSteps) {
    {
        guest_fixture f{&st111_module};
        actor(f);
        f.run(0x0609A64C);
        EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "0609410C");
        EXPECT_EQ(f.get16(A + act::SCALE), 0x100u);
        EXPECT_TRUE(f.calls.empty());
    }
    // Only the low byte of the answer counts, and 0 there means the points were spent: 0x100
    // starts the move, 1 refuses it.
    for (const uint32_t spent : {0u, 1u, 0x100u}) {
        SCOPED_TRACE(spent);
        guest_fixture f{&st111_module};
        actor(f);
        f.stub_ret(SPEND, spent);
        f.run(0x0609A974);
        const bool started = (spent & 0xFF) == 0;
        EXPECT_EQ(f.get8(A + act::ACTION), started ? 226u : 0u);
        EXPECT_EQ(f.get8(A + act::MOTION), started ? 33u : 0u);
        // The marker stays when the spend is refused, as the clearing call is then not reached.
        EXPECT_EQ(f.get32(A + 136), started ? 0u : 0x11111111u);
        EXPECT_EQ(f.calls.at(0).r[5], 16u);
    }
    struct timed_row {
        const char *name;
        uint32_t frames;
        uint16_t follow;
        uint32_t spent;
        std::vector<uint32_t> calls;
        uint8_t action;
    };
    // The timer is lowered first and then tested: 3 becomes 2 and goes on, 1 becomes 0 and ends,
    // and 0 becomes -1, which ends too. On the end the actor is put to standing before the
    // follow-up is looked at, and only follow-up 0 tries to spend points.
    const timed_row timed[] = {
        {"frames left", 3, 0, 0, {}, 0},
        {"ended, follow-up 0, points spent", 1, 0, 0, {STAND, SPEND, RESET, CLEAR}, 226},
        {"ended, follow-up 0, too few points", 1, 0, 1, {STAND, SPEND}, 0},
        {"ended, another follow-up", 1, 2, 0, {STAND}, 0},
        {"ended below 0", 0, 2, 0, {STAND}, 0},
    };
    for (const timed_row &w : timed) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        actor(f);
        f.put32(A + 156, w.frames);
        f.put16(A + 180, w.follow);
        f.stub_ret(SPEND, w.spent);
        f.run(0x0609A9AA);
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) got.push_back(r.addr);
        EXPECT_EQ(got, w.calls);
        // Unsigned, so 0 wraps to 0xFFFFFFFF. Where action 226 starts, the clearing stub also
        // zeroes this word, which agrees with 1 - 1 = 0.
        EXPECT_EQ(f.get32(A + 156), w.frames - 1);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
    }
    struct anim_row {
        const char *name;
        uint8_t end, frame;
        uint16_t pressed;
        std::vector<uint32_t> calls;
        uint8_t action;
    };
    // The end of the animation is tested first: the first row also has frame 0 and button 4, yet
    // only stands. Otherwise button 4 starts action 185, and only on frame 0.
    const anim_row anim[] = {
        {"the animation's end", 1, 0, 4, {STAND}, 0},
        {"first frame, button 4", 0, 0, 0x0004, {RESET, CLEAR}, 185},
        {"another frame", 0, 1, 0x0004, {}, 0},
        {"another button", 0, 0, 0x0003, {}, 0},
    };
    for (const anim_row &w : anim) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st111_module};
        actor(f);
        f.put8(A + 88, w.end);
        f.put8(A + act::FRAME, w.frame);
        f.put16(A + 420, w.pressed);
        f.run(0x0609A9F4);
        std::vector<uint32_t> got;
        for (const call_rec &r : f.calls) got.push_back(r.addr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
    }
}

// The button-sequence update: the standard recognisers, then the kind's six in order, each with the actor.
TEST(St111KindASequences, StandardThenOwnRecognisers) {
    guest_fixture f{&st111_module};
    actor(f);
    // actor() does not stub the two recogniser routines, so they are added here.
    f.stub(game::F_0606CE6E);
    f.stub(game::F_0606925C);
    f.run(0x0609B398);
    // One standard call and six of the kind's own; the loop below indexes up to the seventh.
    ASSERT_EQ(f.calls.size(), 7u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606CE6E));
    const uint32_t tables[] = {0x06092C50, 0x06092CEC, 0x06092CFE, 0x06092D9A, 0x06092E96, 0x06092EAE};
    // Paired with the tables by position: the first table goes with slot 8, the last with slot 15.
    // The slots are not consecutive; 9 and 13 are skipped.
    const uint32_t slots[] = {8, 10, 11, 12, 14, 15};
    for (int n = 0; n < 6; ++n) {
        const call_rec &r = f.calls[1 + n];
        EXPECT_EQ(gt_hex(r.addr), gt_hex(game::F_0606925C));
        EXPECT_EQ(gt_hex(r.r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(r.r[5]), gt_hex(tables[n]));
        EXPECT_EQ(r.r[6], slots[n]);
    }
}

}  // namespace
