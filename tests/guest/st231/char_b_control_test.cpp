// Character B's control step and its stages (ground attacks, air attacks, command moves, the dashes of
// slots 12 and 13), the motion step and the reaction step, with the action routines stubbed.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st231/st231.h"
#include "st231_rig.h"

namespace {

constexpr uint32_t A = 0x060C1000;

// Everything the steps may start is replaced by a recording stub, so a choice shows up as an
// address and the action itself doesn't run. The four stages 0609A664, 0609A7FA, 0609A850 and
// 0609A9EC are left out because the first test runs them for real; the second test stubs them
// itself.
const uint32_t CALLEES[] = {
    game::F_0606AF70,  game::F_0606AF0C,  game::F_0606AFA2,  game::F_0606B058,  game::F_0606AFD4,
    game::F_0606E0E0,  game::F_0606C55E,  game::F_0606B144,  game::F_06069540,  game::F_0606943C,
    game::F_0606EFDA,  st231::F_06099EC6, st231::F_06099EF8, st231::F_06099F24, st231::F_06099F58,
    st231::F_06099F9C, st231::F_06099FD2, st231::F_0609A038, st231::F_0609A082, st231::F_0609A0C8,
    st231::F_0609A10E, st231::F_0609A140, st231::F_0609A200, st231::F_0609A23C, st231::F_0609A274,
    st231::F_0609A2B0, st231::F_0609A330, st231::F_0609A3E4, st231::F_0609A51C,
};

struct b_fixture {
    guest_fixture f{&st231_module};
    // The actor is cleared before the inputs are written; the other way round, the fill would wipe
    // them.
    b_fixture(uint8_t action, uint16_t held, uint16_t pressed, uint16_t changed) {
        for (uint32_t a : CALLEES) f.stub(a);
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, action);
        f.put16(A + act::HELD, held);
        f.put16(A + act::PRESSED, pressed);
        f.put16(A + act::CHANGED, changed);
        f.c.r[4] = A;
    }
    std::vector<uint32_t> called() const {
        std::vector<uint32_t> v;
        for (const call_rec &r : f.calls) v.push_back(r.addr);
        return v;
    }
};

TEST(St231CharBControl, StagesPickTheirActions) {
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint16_t held, pressed, changed;
        // These are the command flags of the recognisers' slots, one byte each at offset 290 + 4 *
        // slot: slot 1 is 294, slot 8 is 322 and slot 13 is 342.
        std::vector<std::pair<uint32_t, uint8_t>> flags;  // {offset, value}
        std::vector<uint32_t> calls;
        // A stage returns 1 when it started something and 0 when it didn't, which is how the
        // control step knows whether to go on.
        uint32_t r0;
        uint8_t facing;
        // A stage clears the flag it acted on and leaves the rest. With slots 2 and 3 both set,
        // slot 2 wins: 298 drops to 0 while 302 stays 1.
        std::vector<std::pair<uint32_t, uint8_t>> flags_after;
    };
    // Must be the same value that the loop below puts in FACING before the run. Any other result
    // means that the stage wrote the facing.
    constexpr uint8_t N = 0x7F;  // the facing not written
    const uint32_t G = st231::F_0609A664, AIR = st231::F_0609A7FA, M = st231::F_0609A850,
                   D = st231::F_0609A9EC;
    // clang-format off
    const row rows[] = {
        {"ground: slot 2 runs toward facing 0", G, 16, 0, 0, 0, {{298, 1}, {302, 1}}, {st231::F_06099EC6}, 1, 0, {{298, 0}, {302, 1}}},
        {"ground: slot 3 runs toward facing 1", G, 16, 0, 0, 0, {{302, 1}}, {st231::F_06099EC6}, 1, 1, {{302, 0}}},
        {"ground: in action 23 slot 2 waits, slot 4 steps", G, 23, 0, 0, 0, {{298, 1}, {306, 1}}, {st231::F_06099EF8}, 1, N, {{298, 1}, {306, 0}}},
        {"ground: in action 24 slot 4 waits", G, 24, 0, 0, 0, {{306, 1}}, {}, 0, N, {{306, 1}}},
        {"ground: both buttons, nothing held: 162", G, 16, 0, 0x05, 0, {}, {game::F_0606AF70}, 1, N, {}},
        {"ground: button 2, nothing held: 160", G, 16, 0, 0x04, 0, {}, {game::F_0606AF0C}, 1, N, {}},
        {"ground: one direction, button 1: 163", G, 16, 0x40, 0x01, 0, {}, {game::F_0606AFA2}, 1, N, {}},
        {"ground: one direction, button 2: 161 and its box", G, 16, 0x80, 0x04, 0, {}, {st231::F_06099F58, game::F_0606E0E0}, 1, N, {}},
        {"ground: 0xA0 with button 1: 170", G, 16, 0xA0, 0x01, 0, {}, {game::F_0606B058}, 1, N, {}},
        {"ground: down, button 2: 168", G, 16, 0x20, 0x04, 0, {}, {game::F_0606AFD4}, 1, N, {}},
        {"ground: up alone: nothing", G, 16, 0x10, 0x04, 0, {}, {}, 0, N, {}},
        {"air: button 1: 178", AIR, 16, 0, 0x05, 0, {}, {st231::F_0609A038}, 1, N, {}},
        {"air: in 178, button 1 alone: nothing", AIR, 178, 0, 0x01, 0, {}, {}, 0, N, {}},
        {"air: down, button 2: 177", AIR, 178, 0x20, 0x05, 0, {}, {st231::F_06099FD2}, 1, N, {}},
        {"air: button 2: 176", AIR, 16, 0, 0x04, 0, {}, {st231::F_06099F9C}, 1, N, {}},
        {"moves: slot 1: 46", M, 16, 0, 0, 0x05, {{294, 1}, {322, 1}}, {game::F_0606C55E}, 1, N, {{294, 0}, {322, 1}}},
        {"moves: slot 8 by 0x04", M, 16, 0, 0, 0x07, {{322, 1}}, {st231::F_0609A200}, 1, N, {{322, 0}}},
        {"moves: slot 8 by 0x01", M, 16, 0, 0, 0x03, {{322, 1}}, {st231::F_0609A23C}, 1, N, {{322, 0}}},
        {"moves: slot 8 by 0x02", M, 16, 0, 0, 0x02, {{322, 1}}, {st231::F_0609A274}, 1, N, {{322, 0}}},
        {"moves: slot 8 without a bit goes on to slot 11", M, 16, 0, 0, 0x08, {{322, 1}, {334, 1}}, {}, 0, N, {{322, 1}, {334, 1}}},
        {"moves: slots 10 and 12 with 0x01: the short leap", M, 16, 0, 0, 0x01, {{330, 1}, {338, 1}}, {st231::F_0609A082}, 1, 0, {{330, 0}, {338, 1}}},
        {"moves: slot 11 with 0x04: the long leap, facing 1", M, 16, 0, 0, 0x04, {{334, 1}}, {st231::F_0609A0C8}, 1, 1, {{334, 0}}},
        {"moves: slot 13 with 0x01: dash 223, facing 1", M, 16, 0, 0, 0x01, {{342, 1}}, {st231::F_0609A10E}, 1, 1, {{342, 0}}},
        {"moves: slot 12 with 0x04: dash 224", M, 16, 0, 0, 0x04, {{338, 1}}, {st231::F_0609A140}, 1, 0, {{338, 0}}},
        {"moves: a flag of 2 does not count", M, 16, 0, 0, 0x01, {{330, 2}}, {}, 0, N, {{330, 2}}},
        {"dashes: slot 12 with 0x01", D, 16, 0, 0, 0x01, {{338, 1}, {330, 1}}, {st231::F_0609A10E}, 1, 0, {{338, 0}, {330, 1}}},
        {"dashes: slot 13 with 0x04", D, 16, 0, 0, 0x04, {{342, 1}}, {st231::F_0609A140}, 1, 1, {{342, 0}}},
        {"dashes: slot 10 is not theirs", D, 16, 0, 0, 0x01, {{330, 1}}, {}, 0, N, {{330, 1}}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        b_fixture t(w.action, w.held, w.pressed, w.changed);
        t.f.put8(A + act::FACING, 0x7F);
        // Flags are written after the fixture has cleared the actor, so slots a row doesn't list
        // are 0.
        for (const auto &[o, v] : w.flags) t.f.put8(A + o, v);
        t.f.run(w.entry);
        EXPECT_EQ(t.called(), w.calls);
        EXPECT_EQ(t.f.c.r[0], w.r0);
        EXPECT_EQ(t.f.get8(A + act::FACING), w.facing) << "0x7F: not written";
        for (const auto &[o, v] : w.flags_after) EXPECT_EQ(t.f.get8(A + o), v) << o;
        // Only action 161 asks for a box as well. The comparison starts at byte 4 of the request,
        // so the first four bytes are not checked.
        if (w.calls.size() == 2 && w.calls[1] == game::F_0606E0E0) {
            const std::vector<uint8_t> box = {0xB8, 26, 0, 8, 0xFF, 0xE0, 0, 0, 0, 16,
                                              0,    16, 0, 8, 0,    32,   0, 0, 0, 0};
            EXPECT_EQ(t.f.get_bytes(game::BOX_REQUEST + 4, 20), box);
            // The service receives the start of the request, not the part from byte 4 that is
            // compared above.
            EXPECT_EQ(gt_hex(t.f.calls[1].r[5]), gt_hex(game::BOX_REQUEST));
        }
    }
}

TEST(St231CharBControl, ControlMotionAndReactionSteps) {
    struct row {
        const char *name;
        uint32_t entry;
        // CHECKS of 0x1F lets the control step reach all five of its calls, and 0 lets it reach
        // none. The motion rows use 0, so a repeated control step adds no call to their lists.
        uint8_t checks, reaction, action, frame, motion, rerun;
        uint32_t ax;
        uint16_t pressed;
        // What the stubbed command-move stage returns. With 1 the control step must stop right
        // there, without trying the dashes, the ground attacks or the air attacks.
        uint32_t moves_r0;
        std::vector<uint32_t> calls;
    };
    // Named in the order the full control step calls them, apart from the ground and air stages,
    // which come after the dashes.
    const uint32_t MOVE = st231::F_0609A51C, M = st231::F_0609A850, D = st231::F_0609A9EC,
                   G = st231::F_0609A664, AIR = st231::F_0609A7FA;
    // The two reaction rows share action 97 and the pressed button 0x04 but differ in both
    // REACTION and AX. Reaction 184 with a negative AX is handled here by two setters in turn;
    // reaction 3 with AX at 0 goes to F_06069540. A reaction that is still pending also keeps the
    // control step from calling any stage, even with CHECKS at 0x1F.
    const row rows[] = {
        {"every stage", st231::F_0609AA96, 0x1F, 0, 16, 0, 0, 0, 0, 0, 0, {MOVE, M, D, G, AIR}},
        {"a started command move ends the step", st231::F_0609AA96, 0x1F, 0, 16, 0, 0, 0, 0, 0, 1, {MOVE, M}},
        {"a pending reaction: nothing", st231::F_0609AA96, 0x1F, 5, 16, 0, 0, 0, 0, 0, 0, {}},
        {"motion 26", st231::F_0609AAFC, 0, 0, 16, 0, 26, 0, 0, 0, 0, {st231::F_0609A2B0}},
        {"motion 27, then the control step again",
         st231::F_0609AAFC,
         0,
         0,
         16,
         0,
         27,
         1,
         0,
         0,
         0,
         {st231::F_0609A330}},
        {"motion 28", st231::F_0609AAFC, 0, 0, 16, 0, 28, 0, 0, 0, 0, {st231::F_0609A3E4}},
        {"action 178 frame 1: the wobble",
         st231::F_0609AAFC,
         0,
         0,
         178,
         1,
         5,
         0,
         0,
         0,
         0,
         {game::F_0606EFDA, game::F_0606943C}},
        {"action 178 frame 2: no wobble", st231::F_0609AAFC, 0, 0, 178, 2, 5, 0, 0, 0, 0, {game::F_0606943C}},
        {"reaction in 97 falling: 192 then 184",
         st231::F_0609AB8E,
         0,
         184,
         97,
         0,
         0,
         0,
         0xFFFFFFFF,
         4,
         0,
         {game::F_0606B144, st231::F_06099F24}},
        {"reaction: GAME.BIN's", st231::F_0609AB8E, 0, 3, 97, 0, 0, 0, 0, 4, 0, {game::F_06069540}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        b_fixture t(w.action, 0, w.pressed, 0);
        // Only the command-move stage gets its result from the row. The other three return 0, so
        // the step always moves on past them.
        for (uint32_t a : {M, D, G, AIR}) t.f.stub_ret(a, a == M ? w.moves_r0 : 0);
        t.f.put8(A + act::CHECKS, w.checks);
        t.f.put8(A + act::REACTION, w.reaction);
        t.f.put8(A + act::FRAME, w.frame);
        t.f.put8(A + act::MOTION, w.motion);
        t.f.put8(A + act::RERUN, w.rerun);
        t.f.put32(A + act::AX, w.ax);
        // 99 is a marker: the motion step normally sets the stretch to 256, and a leftover 99
        // means that it was skipped.
        t.f.put16(A + act::STRETCH_X, 99);
        t.f.run(w.entry);
        EXPECT_EQ(t.called(), w.calls);
        if (w.entry == st231::F_0609AAFC) {
            // The wobble row keeps the 99, because there the stretch is left to the stubbed
            // F_0606EFDA. Frame 2 of the same action is back to 256.
            EXPECT_EQ(t.f.get16(A + act::STRETCH_X), w.frame == 1 ? 99u : 256u);
            // The motion 27 row starts with RERUN at 1, so this shows that the request is used up
            // and can't repeat the control step for ever.
            EXPECT_EQ(t.f.get8(A + act::RERUN), 0u);
            if (w.frame == 1) {
                // The wobble service takes a pointer to the actor's position, not to the actor.
                EXPECT_EQ(gt_hex(t.f.calls[0].r[4]), gt_hex(A + act::POS));
                // Packs both arguments into one number: 16 in r5 and 64 in r6 give 16 * 100 + 64 =
                // 1664.
                EXPECT_EQ(t.f.calls[0].r[5] * 100 + t.f.calls[0].r[6], 1664u);
            }
        }
    }
}

}  // namespace
