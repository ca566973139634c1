// The leaping fighter's action setters and its charged shot's setter: the shared cases of the kind's
// setters (stage/leaper_cases.h) at this stage's entries.
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "stage/leaper_cases.h"

namespace {

const stage_leaper K{&st193_module,
                     {0x0609A166, 0x0609A198, 0x0609A1D2, 0x0609A21A, 0x0609A24E, 0x0609A2E0, 0x0609A32A,
                      0x0609A35E, 0x0609A392, 0x0609A3C0},
                     0x0609A424,
                     st193::F_0609A460,
                     st193::F_0609A5DC};

TEST(St193LeaperSetters, Setters) {
    stage_leaper_cases::stage_leaper_Setters(K);
}
TEST(St193LeaperSetters, ChargedShotSetterPaysOrChangesNothing) {
    stage_leaper_cases::stage_leaper_ChargedSetter(K);
}

}  // namespace
