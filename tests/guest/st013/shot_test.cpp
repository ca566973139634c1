// ST013.BIN's first character kind: motion mode 29, the charged shot (the cases shared with ST252.BIN,
// stage/char_shot_cases.h).
#include "guest/st013/module.h"
#include "stage/char_shot_cases.h"

namespace {

const stage_char_control K{&st013_module, 0};

TEST(St013Shot, ChargeTick) {
    stage_char_shot_cases::ChargeTick(K);
}
TEST(St013Shot, ChargeAdvanceNeedsTimerAbove1AndAButton) {
    stage_char_shot_cases::ChargeAdvanceNeedsTimerAbove1AndAButton(K);
}
TEST(St013Shot, ReleaseFiresOnceAndSlides) {
    stage_char_shot_cases::ReleaseFiresOnceAndSlides(K);
}
TEST(St013Shot, EndByGauge) {
    stage_char_shot_cases::EndByGauge(K);
}

}  // namespace
