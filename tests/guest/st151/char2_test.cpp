// Character 2's attack inputs, check routine, motion routine and reaction step: ST032.BIN's third kind's,
// held 0x7264 lower. The shared cases (stage/kind_c_input_cases.h, stage/kind_c_steps_cases.h), then
// the ground attack input's two inner entries.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st151/module.h"
#include "stage/kind_c_input_cases.h"
#include "stage/kind_c_steps_cases.h"

namespace {

const stage_held_at ST151{&st151_module, 0u - 0x7264u};

STAGE_KIND_C_INPUT_TESTS(St151Char2, ST151)

TEST(St151Char2, SpecialCommandInput) {
    stage_kind_c_cases::command_specials(ST151);
}

TEST(St151Char2, ReactionStep) {
    stage_kind_c_cases::reaction_step(ST151);
}

// 0609B0E4, the buttons by the direction part R6, and 0609B138, action 161's box once its setter
// returned, with the ground attack input's frame built (R14 = the actor, R13 = 0, R11 = 1, R7 = held).
TEST(St151Char2, GroundAttackInnerEntries) {
    using namespace stage_kind_c_input_cases;
    struct row {
        const char *name;
        uint32_t entry, r6, held, pressed;
        std::vector<uint32_t> calls;
        uint32_t r0;
    };
    const uint32_t BOX = game::F_0606E0E0;
    const row rows[] = {
        {"no direction, button 1", 0x0609B0E4, 0, 0, 1, {game::F_0606AF70}, 1},
        {"forward, button 4: 161 and its box", 0x0609B0E4, 0x80, 0x80, 4, {game::F_0606AF3E, BOX}, 1},
        {"down with forward, button 1: 171", 0x0609B0E4, 0xA0, 0xA0, 1, {ST151.at(0x060A1F18u)}, 1},
        {"jump direction: nothing", 0x0609B0E4, 0x10, 0x10, 1, {}, 0},
        {"the box after its setter", 0x0609B138, 0, 0, 0, {BOX}, 1},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st151_module);
        actor(f);
        stub_starters(f, ST151);
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        for (uint32_t v : {0x0600E000u, 0x0600D000u, 0x0600C000u, 0x0600B000u, 0x06004440u}) f.push_arg(v);
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[11] = 1, f.c.r[7] = w.held, f.c.r[6] = w.r6;
        EXPECT_EQ(gt_hex(f.run_raw(w.entry)), "06004440");
        EXPECT_EQ(order(f), w.calls);
        for (const call_rec &c : f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        if (!w.calls.empty() && w.calls.back() == BOX) {
            EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(game::BOX_REQUEST));
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 184u);
            EXPECT_EQ(f.get16(game::BOX_REQUEST + 8), 0xFFE2u);
        }
        EXPECT_EQ(f.c.r[0], w.r0);
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E000");
        EXPECT_EQ(gt_hex(f.c.r[11]), "0600B000");
    }
}

}  // namespace
