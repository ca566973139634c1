// Fighter D's move selection: the flag-byte cases it shares with the special fighters' checks, and the
// low-byte test of the ending groups' R0.
#include <gtest/gtest.h>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/special_shared_cases.h"

namespace {

using special_shared_cases::A;

special_shared selection_kind() {
    special_shared k{};
    k.m = &st092_module;
    k.checks = st092::F_060A13A0;
    k.move_check = st092::F_060A0E2A;
    k.command_check = st092::F_060A11FA;
    k.slot8_check = st092::F_060A1346;
    k.ground = st092::F_060A0FE2;
    k.air = st092::F_060A1174;
    return k;
}

TEST(St092FighterDSelection, GroupsByTheFlagByte) {
    special_shared_cases::flag_checks(selection_kind());
}

// A group answering 0x100 (low byte 0) does not end the selection: the next groups run.
TEST(St092FighterDSelection, OnlyTheLowByteEndsIt) {
    const special_shared k = selection_kind();
    for (uint32_t g : {k.command_check, k.slot8_check, k.ground}) {
        SCOPED_TRACE(gt_hex(g));
        special_shared_cases::rig r(k);
        r.stubs({k.move_check, k.command_check, k.slot8_check, k.ground, k.air});
        r.stubs({g}, 0x100);
        r.f.put8(A + act::CHECKS, 0x1E);
        r.run(k.checks);
        EXPECT_EQ(r.called(), (std::vector<uint32_t>{k.command_check, k.slot8_check, k.ground, k.air}));
    }
}

}  // namespace
