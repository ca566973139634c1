// The gauge fighter's action setters, check routine and command checks.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st093/module.h"
#include "guest/st093/st093.h"
#include "harness/guest_fixture.h"

namespace {

// Address of the fighter's record in guest memory; each test here fills 440 bytes from it and
// passes it in R4.
constexpr uint32_t A = 0x060C1000u;

// Reduces the recorded calls to their addresses in call order, so one comparison catches a missing
// call, an extra one and a wrong order.
std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &k : f.calls) v.push_back(k.addr);
    return v;
}

// Every setter: its calls (the points first where the move costs some), the action, the motion mode,
// the posture 0 and the run's speeds; without the points nothing but the payment is tried.
TEST(St093GaugeFighter, ActionSetters) {
    struct row {
        uint32_t entry, cost;
        // Whether F_0606C612 is expected after F_0606C5F0; separate from carry_cleared, since
        // 0x0609EC1C makes that call and still leaves CARRY alone.
        bool clears;
        uint8_t action, motion;
        uint32_t vx;  // 0xEEEEEEEE: not written
        bool carry_cleared;
    };
    // The first two rows are the only ones that write VX: 0x00060000 is +6.0 in 16.16 fixed point
    // and 0xFFFA0000 is -6.0.
    const row rows[] = {
        {0x0609E7AE, 0, true, 23, 19, 0x00060000, true},
        {0x0609E7E0, 0, true, 24, 19, 0xFFFA0000, true},
        {0x0609E846, 0, true, 192, 28, 0xEEEEEEEE, true},
        {0x0609E872, 0, true, 52, 30, 0xEEEEEEEE, true},
        {0x0609E89E, 0, true, 64, 29, 0xEEEEEEEE, true},
        {0x0609E992, 16, false, 160, 31, 0xEEEEEEEE, false},
        {0x0609E9C2, 16, false, 161, 32, 0xEEEEEEEE, false},
        {0x0609EA18, 4, false, 162, 33, 0xEEEEEEEE, false},
        {0x0609EA48, 8, false, 163, 34, 0xEEEEEEEE, false},
        {0x0609EA78, 16, false, 168, 35, 0xEEEEEEEE, false},
        {0x0609EAA8, 16, false, 169, 36, 0xEEEEEEEE, false},
        {0x0609EAD8, 16, true, 224, 39, 0xEEEEEEEE, true},
        {0x0609EB12, 4, true, 225, 40, 0xEEEEEEEE, true},
        {0x0609EB68, 16, false, 176, 37, 0xEEEEEEEE, false},
        {0x0609EBAC, 4, false, 178, 38, 0xEEEEEEEE, false},
        {0x0609EBF0, 0, true, 53, 41, 0xEEEEEEEE, true},
        {0x0609EC1C, 0, true, 216, 42, 0xEEEEEEEE, false},
        {0x0609EC44, 0, true, 219, 43, 0xEEEEEEEE, false},
        {0x0609EC84, 32, true, 220, 44, 0xEEEEEEEE, false},
        {0x0609ECBA, 32, true, 221, 45, 0xEEEEEEEE, false},
        {0x0609ECF0, 32, true, 221, 46, 0xEEEEEEEE, false},
        {0x0609ED26, 64, true, 226, 47, 0xEEEEEEEE, false},
    };
    for (const row &w : rows) {
        for (bool paid : {true, false}) {
            // A free setter never asks for payment, so it has no unpaid case to run.
            if (!paid && w.cost == 0) continue;
            SCOPED_TRACE(testing::Message() << gt_hex(w.entry) << (paid ? " paid" : " unpaid"));
            guest_fixture f{&st093_module};
            f.stub(game::F_0606C5F0);
            f.stub(game::F_0606C612);
            // The payment routine answers 0 when the points were taken; 1 is the refusal after
            // which the setter must stop.
            f.stub_ret(game::F_0606D428, paid ? 0 : 1);
            // The 0xEE fill marks each byte as untouched, so a field that still reads 0xEE or
            // 0xEEEEEEEE afterwards shows that the setter did not write it, which a zero fill
            // could not tell from a cleared field.
            f.fill(A, A + 440, 0xEE);
            f.c.r[4] = A;
            f.run(w.entry);
            std::vector<uint32_t> want;
            if (w.cost) want.push_back(game::F_0606D428);
            if (paid) {
                want.push_back(game::F_0606C5F0);
                if (w.clears) want.push_back(game::F_0606C612);
            }
            EXPECT_EQ(called(f), want);
            // The payment is the first call whenever there is a cost, so its R5 carries the price,
            // for example 16 for 0x0609E992.
            if (w.cost) {
                EXPECT_EQ(f.calls[0].r[5], w.cost);
            }
            EXPECT_EQ(f.get8(A + act::ACTION), paid ? w.action : 0xEEu);
            EXPECT_EQ(f.get8(A + act::MOTION), paid ? w.motion : 0xEEu);
            EXPECT_EQ(f.get8(A + act::CROUCH), paid ? 0u : 0xEEu);
            EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(paid ? w.vx : 0xEEEEEEEE));
            EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(paid && w.carry_cleared ? 0 : 0xEEEEEEEE));
            // Only 0x0609ED26 writes MOTION_WORD, and only once paid; the other setters must leave
            // the fill there.
            const bool word = paid && w.entry == 0x0609ED26;  // the motion word set by the last setter
            EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(word ? 0x00300000u : 0xEEEEEEEE));
        }
    }
    // The two button moves in action 225 continue in their own continuations once paid.
    for (uint32_t e : {0x0609EB68u, 0x0609EBACu}) {
        // Action 225 has to be in the record before the run, since it is what sends these two
        // entries to a continuation instead of their own action 176 or 178.
        guest_fixture f{&st093_module};
        f.stub_ret(game::F_0606D428, 0);
        const uint32_t next = e == 0x0609EB68u ? st093::F_0609EAD8 : st093::F_0609EB12;
        f.stub(next);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 225);
        f.c.r[4] = A;
        f.run(e);
        EXPECT_EQ(called(f), (std::vector<uint32_t>{game::F_0606D428, next}));
        // The continuation is a stub here, so 225 remaining shows that the entry wrote no action
        // of its own before handing over.
        EXPECT_EQ(f.get8(A + act::ACTION), 225u);
    }
}

// The check routine's order and stops, and the command and pad check's rules.
TEST(St093GaugeFighter, CheckRoutineAndPadCheck) {
    struct row {
        const char *name;
        uint8_t reaction, flags;
        uint32_t special_r0, pad_r0;
        std::vector<uint32_t> calls;
    };
    // Flags 0x0F let all four checks run and 0x0E drops 0x060A2038, so bit 0 selects that one; the
    // upper four bits select nothing. In the pad row the special check returns 0x100 and the
    // routine still goes on to 0x060A21E6: only the low byte of R0 counts as a hit, and that byte
    // is 0.
    const row rows[] = {
        {"a pending reaction: nothing", 1, 0x0F, 0, 0, {}},
        {"all, none starts", 0, 0x0F, 0, 0, {0x060A2038, 0x060A2426, 0x060A21E6, 0x060A23B4}},
        {"the special check fires: stop", 0, 0x0F, 1, 0, {0x060A2038, 0x060A2426}},
        {"the pad check fires: stop", 0, 0x0E, 0x100, 1, {0x060A2426, 0x060A21E6}},
        {"other bits: nothing", 0, 0xF0, 0, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st093_module};
        // These two get no scripted result because no row stops on them: 0x060A2038 is followed by
        // the special check, and 0x060A23B4 is the last call.
        f.stub(0x060A2038);
        f.stub(0x060A23B4);
        f.stub_ret(0x060A2426, w.special_r0);
        f.stub_ret(0x060A21E6, w.pad_r0);
        f.fill(A, A + 440, 0);
        f.put8(A + act::REACTION, w.reaction);
        f.put8(A + act::CHECKS, w.flags);
        f.c.r[4] = A;
        f.run(0x060A2564);
        EXPECT_EQ(called(f), w.calls);
        // Each check must receive the record in R4, even after an earlier call.
        for (const call_rec &k : f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A)) << gt_hex(k.addr);
    }
    struct pad {
        const char *name;
        uint8_t action;
        uint8_t slot2, slot3, slot4;
        uint16_t held, pressed;
        int16_t points, max;
        std::vector<uint32_t> calls;
        uint32_t r0;
    };
    const uint32_t RUN = 0x0609E7AE, BACK = 0x0609E7E0;
    // Slots come before the pad: a completed one starts a run with nothing pressed. Action 23
    // turns slot 4 into the opposite run, while action 24 ignores it. For the charge, held 0x84 is
    // a direction plus 4: with 5 points of 10 it starts 0x0609E872, at 10 of 10 nothing is called
    // and R0 is 0.
    const pad pads[] = {
        {"slot 2: the run facing 0", 16, 1, 0, 0, 0, 0, 0, 0, {RUN}, 1},
        {"slot 3: the run facing 1", 16, 0, 1, 0, 0, 0, 0, 0, {RUN}, 1},
        {"action 23: slots 2 and 3 ignored, slot 4 backs", 23, 1, 1, 1, 0, 0, 0, 0, {BACK}, 1},
        {"action 24: slot 4 ignored", 24, 0, 0, 1, 0, 0, 0, 0, {}, 0},
        {"nothing held, button 1", 16, 0, 0, 0, 0, 1, 0, 0, {0x0609EA18}, 1},
        {"a side, button 4: action 161 and its box",
         16,
         0,
         0,
         0,
         0x80,
         4,
         0,
         0,
         {0x0609E9C2, game::F_0606E0E0},
         1},
        {"down, button 4", 16, 0, 0, 0, 0x20, 4, 0, 0, {0x0609EA78}, 1},
        {"two directions, button 4: the held 0x20 rule", 16, 0, 0, 0, 0xA0, 4, 0, 0, {0x0609EAA8}, 1},
        {"held 4 below the maximum: the charge", 16, 0, 0, 0, 0x84, 0, 5, 10, {0x0609E872}, 1},
        {"held 4 at the maximum: nothing", 16, 0, 0, 0, 0x84, 0, 10, 10, {}, 0},
    };
    for (const pad &w : pads) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st093_module};
        // The setters are stubbed so that only the choice is tested. 0x0609EA48 and 0x0609E992 are
        // expected by no row; their stubs make a wrong choice show up in the call list.
        for (uint32_t a : {RUN, BACK, 0x0609EA18u, 0x0609E9C2u, 0x0609EA78u, 0x0609EAA8u, 0x0609E872u,
                           0x0609EA48u, 0x0609E992u, game::F_0606E0E0})
            f.stub(a);
        f.fill(A, A + 440, 0);
        // Clears the 24 bytes of the box record, so the values read back below can only come from
        // this run.
        f.fill(0x0609793C, 0x0609793C + 24, 0);
        f.put8(A + act::ACTION, w.action);
        // A slot's byte lies at 290 + 4 * its number, so slots 2, 3 and 4 are at 298, 302 and 306.
        f.put8(A + 298, w.slot2), f.put8(A + 302, w.slot3), f.put8(A + 306, w.slot4);
        f.put8(A + act::FACING, 0xEE);
        f.put16(A + act::HELD, w.held), f.put16(A + act::PRESSED, w.pressed);
        f.put16(A + act::GAUGE, (uint16_t)w.points), f.put16(A + act::GAUGE_MAX, (uint16_t)w.max);
        f.c.r[4] = A;
        f.run(0x060A21E6);
        EXPECT_EQ(called(f), w.calls);
        EXPECT_EQ(f.c.r[0], w.r0);
        // Only the two run rows get here, each with a single slot set, so slot2 alone tells the
        // expected facing: 0 for slot 2, 1 for slot 3.
        if (w.calls == std::vector<uint32_t>{RUN}) {
            EXPECT_EQ(f.get8(A + act::FACING), w.slot2 ? 0u : 1u);
            EXPECT_EQ(f.get8(A + 298), 0u) << "the taken slot cleared";
            EXPECT_EQ(f.get8(A + 302), 0u);
        }
        // Two calls occur only in the action 161 row, which also fills the box; 0xFFC4 at offset 8
        // is -60 as a signed word.
        if (w.calls.size() == 2) {
            EXPECT_EQ(f.get8(0x0609793C + 4), 184u);
            EXPECT_EQ(f.get16(0x0609793C + 8), 0xFFC4u);
            EXPECT_EQ(f.get16(0x0609793C + 22), 8u);
        }
    }
}

// The special-move check's rows and the button check.
TEST(St093GaugeFighter, SpecialAndButtonChecks) {
    struct row {
        const char *name;
        uint32_t slot;  // the one completed slot
        uint16_t changed;
        uint32_t setter;  // 0: nothing taken
        int facing;       // -1: kept (0xEE)
    };
    // Slots 10 to 14 need 0x1000 in the changed word and slot 8 needs 0x0004, while 1 and 9 need
    // nothing. Slots 10 and 11 share one setter, as do 12 and 13; the lower of each pair sets
    // facing 0 and the higher 1.
    const row rows[] = {
        {"slot 1 without a change", 1, 0, game::F_0606C55E, -1},
        {"slot 8 needs the change 0x0004", 8, 0x1000, 0, -1},
        {"slot 8 with 0x0004", 8, 0x0004, 0x0609EC1C, -1},
        {"slot 9", 9, 0, 0x0609EC44, -1},
        {"slot 12 without 0x1000", 12, 0, 0, -1},
        {"slot 12", 12, 0x1000, 0x0609ECF0, 0},
        {"slot 13", 13, 0x1000, 0x0609ECF0, 1},
        {"slot 10", 10, 0x1000, 0x0609ECBA, 0},
        {"slot 11", 11, 0x1000, 0x0609ECBA, 1},
        {"slot 14", 14, 0x1000, 0x0609EC84, -1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st093_module};
        for (uint32_t a : {game::F_0606C55E, 0x0609EC1Cu, 0x0609EC44u, 0x0609ECF0u, 0x0609ECBAu, 0x0609EC84u})
            f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 0xEE);
        f.put8(A + 290 + 4 * w.slot, 1);
        f.put16(A + 422, w.changed);
        f.c.r[4] = A;
        f.run(0x060A2426);
        EXPECT_EQ(called(f), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.c.r[0], w.setter ? 1u : 0u);
        // A slot whose change is missing stays at 1: slot 12 with a changed word of 0 calls
        // nothing and keeps its byte.
        EXPECT_EQ(f.get8(A + 290 + 4 * w.slot), w.setter ? 0u : 1u) << "cleared only when taken";
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 0xEEu : (uint32_t)w.facing);
    }
    // With 5 both buttons are down and bit 0 wins, so only 0x0609EBAC is called.
    for (uint16_t pressed : {0, 1, 4, 5}) {
        SCOPED_TRACE(pressed);
        guest_fixture f{&st093_module};
        f.stub(0x0609EBAC);
        f.stub(0x0609EB68);
        f.fill(A, A + 440, 0);
        f.put16(A + act::PRESSED, pressed);
        f.c.r[4] = A;
        f.run(0x060A23B4);
        const std::vector<uint32_t> want = pressed & 1   ? std::vector<uint32_t>{0x0609EBAC}
                                           : pressed & 4 ? std::vector<uint32_t>{0x0609EB68}
                                                         : std::vector<uint32_t>{};
        EXPECT_EQ(called(f), want);
        EXPECT_EQ(f.c.r[0], want.empty() ? 0u : 1u);
    }
}

}  // namespace

namespace {

// The depth-line change's target by the depth and the held 0x8020, and its own reaction on the floor.
TEST(St093GaugeFighter, DepthLineAndFloorSetters) {
    // Without a held direction the target cycles 0, 0x00600000, 0x00C00000 and back to 0. Held
    // 0x8000 or 0x0020 reverses the step, so 0x00C00000 goes to 0x00600000. A depth that is none
    // of the three, such as 0x00300000, leaves MOTION_WORD unwritten, though the action and motion
    // still change.
    const struct {
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    } rows[] = {
        {0x00C00000u, 0x8000, 0x00600000u}, {0x00600000u, 0x0020, 0},
        {0, 0x8020, 0x00C00000u},           {0, 0, 0x00600000u},
        {0x00600000u, 0, 0x00C00000u},      {0x00C00000u, 0, 0},
        {0x00300000u, 0x8000, 0xEEEEEEEEu},
    };
    for (const auto &k : rows) {
        SCOPED_TRACE(gt_hex(k.depth) + " " + gt_hex(k.held));
        guest_fixture f{&st093_module};
        f.stub(game::F_0606C5F0);
        f.stub(game::F_0606C612);
        f.fill(A, A + 440, 0xEE);
        f.put32(A + act::DEPTH, k.depth);
        f.put16(A + 418, k.held);
        f.c.r[4] = A;
        f.run(0x0609E8EC);
        EXPECT_EQ(f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(f.get8(A + act::MOTION), 26u);
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(k.target));
    }
    guest_fixture f{&st093_module};
    f.stub(game::F_0606C5F0);
    f.stub(game::F_0606C612);
    f.fill(A, A + 440, 0xEE);
    // A value unlike the fill, so finding it in HEIGHT proves that the height was copied from
    // FLOOR.
    f.put32(A + act::FLOOR, 0x00123456u);
    f.c.r[4] = A;
    f.run(st093::F_0609E812);
    EXPECT_EQ(called(f), (std::vector<uint32_t>{game::F_0606C5F0, game::F_0606C612}));
    EXPECT_EQ(f.get8(A + act::ACTION), 184u);
    EXPECT_EQ(f.get8(A + act::MOTION), 27u);
    EXPECT_EQ(f.get32(A + act::HEIGHT), 0x00123456u);
    EXPECT_EQ(f.get32(A + act::CARRY), 0u);
}

}  // namespace

namespace {

// The motion waits for ANIM_END: at 0 it makes no call and leaves the record as it was, at 1 it
// makes both setter calls and writes action 114, motion 17 and posture 0.
TEST(St093GaugeFighter, RecoveryMotion) {
    for (uint8_t end : {0, 1}) {
        SCOPED_TRACE((int)end);
        guest_fixture f{&st093_module};
        f.stub(game::F_0606C5F0);
        f.stub(game::F_0606C612);
        f.fill(A, A + 440, 0xEE);
        f.put8(A + act::ANIM_END, end);
        f.c.r[4] = A;
        f.run(st093::F_0609EDAC);
        EXPECT_EQ(f.calls.size(), end ? 2u : 0u);
        EXPECT_EQ(f.get8(A + act::ACTION), end ? 114u : 0xEEu);
        EXPECT_EQ(f.get8(A + act::MOTION), end ? 17u : 0xEEu);
        EXPECT_EQ(f.get8(A + act::CROUCH), end ? 0u : 0xEEu);
    }
}

}  // namespace
