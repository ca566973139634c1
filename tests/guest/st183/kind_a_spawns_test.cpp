// Fighter kind A's motion mode 32: the shared cases at this stage's address, and its two entries inside
// the routine (the frame-4 test and the common exit).
#include <gtest/gtest.h>

#include "guest/st183/module.h"
#include "stage/fighter_spawns_cases.h"

namespace {

TEST(St183KindASpawns, EndAndFrames) {
    fighter_spawns::fighter_spawns_cases(&st183_module, 0x0609CAEE);
}

TEST(St183KindASpawns, EntriesInside) {
    fighter_spawns::fighter_spawns_inner(&st183_module, 0x0609CAEE, {SPAWNS_FRAME4, SPAWNS_EXIT});
}

}  // namespace
