// The leaping fighter's close-range decisions: the pad words and command bytes chosen from the distances,
// the floors, the action, the facing and the random rolls, and the turn toward the opponent; the entries
// inside (the cases are shared with the stage that holds the routine, tests/guest/stage).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/st193/module.h"
#include "stage/st193_control_cases.h"

namespace {

using namespace stage_st193_control_cases;

const stage_held_at HERE{&st193_module, 0};

TEST(St193CloseRange, Decisions) {
    for (const close_row &w : close_rows()) check_close(HERE, w);
}

// The shared tails inside the routine, entered with its frame and registers.
TEST(St193CloseRange, Tails) {
    const uint16_t U = 0x7777;
    const inside_row rows[] = {
        {"+420 = R9, the turn", 0x0609B63A, 0, 0, act::HELD, 0, 0, 0, 0, 0, {}, U, 4, U, 0, true},
        {"the halfword R11 at +422", 0x0609B704, 0, 0, act::CHANGED, 0, 0, 0, 0, 0, {}, U, U, 1, 0, false},
        {"its second copy", 0x0609B782, 0, 0, act::CHANGED, 0, 0, 0, 0, 0, {}, U, U, 1, 0, false},
        {"down and R11, the turn", 0x0609B7B2, 0, 0, act::HELD, 0, 0, 0, 0, 0, {}, 0x20, 1, U, 0, true},
    };
    for (const inside_row &w : rows) check_inside(HERE, w);
}

}  // namespace
