// Kind C's and fighter kind B's recognisers and air checks, held at the model's addresses: the cases every
// holder runs.
#include <gtest/gtest.h>

#include "guest/st021/module.h"
#include "stage/kind_cd_checks_cases.h"

namespace {

const stage_kind_cd_checks K{&st021_module, 0u, true};

TEST(St021KindCDChecks, Recognisers) {
    stage_kind_cd_checks_cases::recognisers(K);
}
TEST(St021KindCDChecks, AirChecks) {
    stage_kind_cd_checks_cases::air_checks(K);
}
TEST(St021KindCDChecks, Specials) {
    stage_kind_cd_checks_cases::specials(K);
}
TEST(St021KindCDChecks, ExitC) {
    stage_kind_cd_checks_cases::exit_c(K);
}

}  // namespace
