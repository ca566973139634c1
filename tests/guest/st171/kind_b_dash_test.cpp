// Kind B's motion mode 30, the dash: the afterimage trail's shared cases at this stage's address.
#include <gtest/gtest.h>

#include "guest/st171/module.h"
#include "stage/fighter_trail_cases.h"

namespace {

TEST(St171KindBDash, EndAndAfterimages) {
    fighter_trail::fighter_trail_cases(&st171_module, 0x0609FCC8);
}

}  // namespace
