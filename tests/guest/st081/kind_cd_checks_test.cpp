// Kinds C and D's recognisers and air checks, another stage's kinds held 0x1020 lower: the cases every holder
// runs.
#include <gtest/gtest.h>

#include "guest/st081/module.h"
#include "stage/kind_cd_checks_cases.h"

namespace {

const stage_kind_cd_checks K{&st081_module, 0u - 0x1020u, false};

TEST(St081KindCDChecks, Recognisers) {
    stage_kind_cd_checks_cases::recognisers(K);
}
TEST(St081KindCDChecks, AirChecks) {
    stage_kind_cd_checks_cases::air_checks(K);
}
TEST(St081KindCDChecks, Specials) {
    stage_kind_cd_checks_cases::specials(K);
}

}  // namespace
