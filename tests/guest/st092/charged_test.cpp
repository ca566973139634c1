// Fighters B and C's charged beam and shot: ST091.BIN's kind B's, held 0x241C lower and 0x38 higher (the
// shared cases at both shifts).
#include <gtest/gtest.h>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/kind_b_charged_cases.h"

namespace {

constexpr uint32_t B_SHIFT = 0u - 0x241Cu, C_SHIFT = 0x38u;

TEST(St092Charged, SharedCasesAtBothShifts) {
    using case_fn = void (*)(const sh2_module *, uint32_t);
    const struct {
        const char *name;
        case_fn run;
    } cases[] = {
        {"charge ticks", kind_b_charged_cases::charge_ticks},
        {"particle and glow", kind_b_charged_cases::particle_and_glow},
        {"beam firing", kind_b_charged_cases::beam_firing},
        {"beam camera point", kind_b_charged_cases::beam_camera_point},
        {"shot throw", kind_b_charged_cases::shot_throw},
        {"end of the move", kind_b_charged_cases::end_of_the_move},
    };
    for (uint32_t shift : {B_SHIFT, C_SHIFT})
        for (const auto &k : cases) {
            SCOPED_TRACE(std::string(k.name) + " at " + gt_hex(shift));
            k.run(&st092_module, shift);
        }
}

// Inside both moves: fighter B at the model's points, fighter C at those and the points its code is
// entered at besides.
TEST(St092Charged, InnerPoints) {
    kind_b_charged_cases::inner_points(&st092_module, B_SHIFT, kind_b_charged_cases::FIGHTER_B);
    kind_b_charged_cases::inner_points(&st092_module, C_SHIFT, kind_b_charged_cases::FIGHTER_C);
}

}  // namespace
