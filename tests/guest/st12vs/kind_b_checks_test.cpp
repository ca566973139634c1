// Fighter kind B's checks: the frame steps it holds (ST071.BIN's kind C, 0x1A5C higher: the air check,
// the input checks, the motion and reaction steps, the shared cases of stage/slide_fighter_*_cases.h),
// its button table after the movement requests and its special-move executor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st12vs/module.h"
#include "guest/st12vs/st12vs.h"
#include "runtime_stubs.h"
#include "stage/slide_fighter_choosers_cases.h"
#include "stage/slide_fighter_frame_cases.h"

namespace {

// The shared slide fighter cases take this pair, so the same expectations run against this
// module's code at its own offset.
const stage_held_at ST12VS{&st12vs_module, 0x1A5Cu};

TEST(St12vsKindBHeld, ReactionStep) {
    slide_fighter_frame::ReactionStep(ST12VS);
}
TEST(St12vsKindBHeld, InputChecks) {
    slide_fighter_frame::InputChecks(ST12VS);
}
TEST(St12vsKindBHeld, MotionStep) {
    slide_fighter_frame::MotionStep(ST12VS);
}
TEST(St12vsKindBHeld, AirCheck) {
    slide_fighter_choosers::AirAttackChooser(ST12VS);
}

constexpr uint32_t A = 0x060C1000u;

struct checks_rig {
    guest_fixture f{&st12vs_module};
    checks_rig() {
        // The starters are replaced, so a run shows which one was chosen without playing the move.
        // The stubs spoil R0, R4 and R5: the code has to load its arguments again before a second
        // call and set its own result after the last one.
        for (uint32_t a :
             {game::F_0606AF0C, game::F_0606AF3E, game::F_0606E0E0, game::F_0606C55E, st12vs::F_0609E83E,
              st12vs::F_0609E8A4, st12vs::F_0609E8D6, st12vs::F_0609E940, st12vs::F_0609E98C})
            f.stub(a, [](sh2_ctx &c) { c.r[0] = c.r[4] = c.r[5] = 0xDEAD; });
        f.fill(A, A + 440, 0);
        // The 24 bytes reach exactly to the end of the last word checked, at +22. A byte still at
        // 0xEE was not written.
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
    }
    // Gives the targets in call order, so comparing the whole list catches a wrong order or an
    // extra call as well as a missing one.
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &c : f.calls) v.push_back(c.addr);
        return v;
    }
};

// Through the attack check's head (no movement request pending): the press of 0x0004 by the held
// directions.
TEST(St12vsKindB, ButtonTable) {
    struct row {
        const char *name;
        uint16_t held, pressed;
        std::vector<uint32_t> calls;
    };
    const uint32_t BOX = game::F_0606E0E0, K168 = st12vs::F_0609E83E;
    // The down bit 0x20 decides before the sideways bits: 0x60 and 0x30 still give 168, while
    // 0x50, with no down, gives nothing. A pressed word of 0xFFFB is everything but 0x0004, which
    // shows that no other button starts 161.
    const row rows[] = {
        {"no direction: 160", 0, 4, {game::F_0606AF0C}},
        {"no direction, 0x01: nothing", 0, 1, {}},
        {"toward +X: 161 and its box", 0x80, 0xFFFF, {game::F_0606AF3E, BOX}},
        {"toward -X: 161 and its box", 0x40, 4, {game::F_0606AF3E, BOX}},
        {"toward -X, no press: nothing", 0x40, 0xFFFB, {}},
        {"down: 168", 0x20, 4, {K168}},
        {"down, no press: nothing", 0x20, 1, {}},
        {"down and -X (0x60): 168, not 161", 0x60, 4, {K168}},
        {"up and -X (0x50): nothing", 0x50, 4, {}},
        {"down and up (0x30): 168", 0x30, 4, {K168}},
        {"down with a button held: 168", 0x0021, 4, {K168}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_rig r;
        r.f.put16(A + act::HELD, w.held);
        r.f.put16(A + act::PRESSED, w.pressed);
        r.f.c.r[4] = A;
        r.f.run(0x0609F1EEu);
        EXPECT_EQ(r.called(), w.calls);
        // The stubs leave 0xDEAD in R0, so a 1 here was set by the table after its starter
        // returned.
        EXPECT_EQ(r.f.c.r[0], w.calls.empty() ? 0u : 1u);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // Two calls mean a 161 row: the starter first, then the box call with the filled request
        // in R5.
        if (w.calls.size() == 2) {
            const uint32_t q = game::BOX_REQUEST;
            EXPECT_EQ(gt_hex(r.f.calls[1].r[5]), gt_hex(q));
            EXPECT_EQ(r.f.get8(q + 4), 184u);
            EXPECT_EQ(r.f.get8(q + 5), 26u);
            // These are the words at +6 to +22. The second, 0xFFF8, is -8 as a signed word.
            const uint32_t words[] = {8, 0xFFF8, 0, 32, 8, 8, 32, 0, 0};
            for (uint32_t i = 0; i < 9; i++) EXPECT_EQ(r.f.get16(q + 6 + 2 * i), words[i]) << i;
        } else {
            EXPECT_EQ(r.f.get8(game::BOX_REQUEST + 4), 0xEEu);
        }
    }
}

TEST(St12vsKindB, SpecialMoveExecutor) {
    struct row {
        const char *name;
        uint16_t changed;
        std::vector<uint32_t> set;  // completed bytes set to 1 (a value 2 for +294 in one row)
        uint32_t call, used;        // the starter and the byte it consumes (0: none)
        uint8_t facing;             // the facing after (it starts at 0xEE)
    };
    // The completed byte of slot n is at 290 + 4n: slot 1 at +294, slot 8 at +322, slot 11 at
    // +334. Rows with several bytes set fix the order: slot 1 wins over the rest, slot 10 over 11
    // and slot 9 over 8. The 0x1001 row shows that an unanswered 0x01 falls through to the 0x1000
    // commands.
    const row rows[] = {
        {"slot 1 first", 0x1005, {294, 330, 326}, game::F_0606C55E, 294, 0xEE},
        {"0x01, slot 10: 216 facing 0", 0x0001, {330, 334}, st12vs::F_0609E8A4, 330, 0},
        {"0x01, slot 11: 216 facing 1", 0x0001, {334}, st12vs::F_0609E8A4, 334, 1},
        {"0x04, slot 10: 217 facing 0", 0x0004, {330}, st12vs::F_0609E8D6, 330, 0},
        {"0x05, slot 11: 0x01 comes first", 0x0005, {334}, st12vs::F_0609E8A4, 334, 1},
        {"0x1001 without slot 10 or 11: slot 9", 0x1001, {326}, st12vs::F_0609E940, 326, 0xEE},
        {"0x1000: slot 9 before slot 8", 0x1000, {322, 326}, st12vs::F_0609E940, 326, 0xEE},
        {"0x1000, slot 8: 219", 0x1000, {322}, st12vs::F_0609E98C, 322, 0xEE},
        {"0x1000 with no slot: nothing", 0x1000, {330, 334}, 0, 0, 0xEE},
        {"no word: nothing", 0, {330, 334, 322, 326}, 0, 0, 0xEE},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        checks_rig r;
        r.f.put16(A + act::CHANGED, w.changed);
        // Neither 0 nor 1, so the 216 and 217 rows prove that the facing was written and the
        // others that it was left alone.
        r.f.put8(A + act::FACING, 0xEE);
        for (uint32_t b : w.set) r.f.put8(A + b, 1);
        r.f.c.r[4] = A;
        r.f.run(st12vs::F_0609F392);
        EXPECT_EQ(r.called(), w.call ? std::vector<uint32_t>{w.call} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], w.call ? 1u : 0u);
        // Only the byte of the command that started is cleared. The other completed bytes must
        // survive, and with no command started all of them stay at 1.
        for (uint32_t b : w.set) EXPECT_EQ(r.f.get8(A + b), b == w.used ? 0u : 1u) << b;
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        if (w.call) {
            EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
        }
    }
    checks_rig r;  // a byte of 2 is no completed command
    r.f.put8(A + 294, 2);
    r.f.c.r[4] = A;
    r.f.run(st12vs::F_0609F392);
    EXPECT_TRUE(r.f.calls.empty());
}

}  // namespace
