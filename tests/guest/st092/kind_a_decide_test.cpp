// Fighter A's attack chooser (a held body, the model in place): the shared cases.
#include <gtest/gtest.h>

#include "guest/st092/module.h"
#include "stage/kind_a_decide_cases.h"

namespace {

TEST(St092KindADecide, Decisions) {
    kind_a_decide_cases::decisions(&st092_module, 0);
}

}  // namespace
