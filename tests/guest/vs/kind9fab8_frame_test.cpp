// VS.BIN's fighter kind 9FAB8: the check step (which control routines the check flags run, in which
// order, and which results end it), the motion step (the routine of each mode, the re-run request), the
// reaction step's hand-over and the move-input check's sequence slots.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/module.h"
#include "guest/vs/vs.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t A = GT_SCRATCH;
const uint32_t GROUND = vs::F_060A0792, B2 = vs::F_060A0B08, B4 = vs::F_060A0BBC, B1 = vs::F_060A0978,
               B3 = vs::F_060A0A60;

std::vector<uint32_t> called(const guest_fixture &f) {
    std::vector<uint32_t> v;
    for (const call_rec &c : f.calls) {
        v.push_back(c.addr);
        EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A)) << std::hex << c.addr;
    }
    return v;
}

// A pending reaction runs nothing; the routines run in the order of bits 0, 2, 4, 1, 3; a started move
// (a non-zero low byte) of bit 2, 4 or 1 ends the step, ground control's result never does.
TEST(VsKind9FAB8Frame, CheckStep) {
    struct row {
        const char *name;
        uint8_t reaction, checks;
        uint32_t ground, r2, r4, r1;
        std::vector<uint32_t> want;
    } rows[] = {
        {"+275 set runs nothing", 1, 0x1F, 0, 0, 0, 0, {}},
        {"+275 = 0x80 runs nothing", 0x80, 0x1F, 0, 0, 0, 0, {}},
        {"0x1F: ground first, bit 2's move ends it", 0, 0x1F, 0, 1, 0, 0, {GROUND, B2}},
        {"0x1F, nothing started: all in order", 0, 0x1F, 0, 0, 0, 0, {GROUND, B2, B4, B1, B3}},
        {"low byte 0 with high bits is 0", 0, 0x1F, 0, 0x100, 0xFF00, 0x12300, {GROUND, B2, B4, B1, B3}},
        {"bit 4's move ends it", 0, 0x1F, 0, 0, 0x101, 0, {GROUND, B2, B4}},
        {"bit 1's move ends it", 0, 0x1F, 0, 0, 0, 1, {GROUND, B2, B4, B1}},
        {"ground's result never ends it", 0, 0x1F, 1, 0, 0, 0, {GROUND, B2, B4, B1, B3}},
        {"bits 1 and 3 only", 0, 0x0A, 0, 0, 0, 0, {B1, B3}},
        {"bit 3 alone", 0, 0x08, 0, 1, 1, 1, {B3}},
        {"upper bits test nothing", 0, 0xE0, 0, 0, 0, 0, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        // each routine leaves R4 changed: the step reloads it for the next call
        const std::pair<uint32_t, uint32_t> results[] = {
            {GROUND, r.ground}, {B2, r.r2}, {B4, r.r4}, {B1, r.r1}, {B3, 1}};
        for (auto [a, v] : results)
            f.stub(a, [v](sh2_ctx &c) {
                c.r[0] = v;
                c.r[4] = 0;
            });
        f.put8(A + act::REACTION, r.reaction);
        f.put8(A + act::CHECKS, r.checks);
        f.c.r[4] = A;
        f.run(vs::F_060A0C18);
        EXPECT_EQ(called(f), r.want);
    }
}

// Modes 26 to 32 run the kind's routines, any other the shared step; a re-run request of 1 runs the
// check step once and is cleared, 2 stays and runs nothing more.
TEST(VsKind9FAB8Frame, MotionStep) {
    const uint32_t SHARED = vs::F_0606A534, CHECK = vs::F_060A0C18;
    struct row {
        const char *name;
        uint8_t mode, rerun;
        std::vector<uint32_t> want;
        uint8_t rerun_after;
    } rows[] = {
        {"26", 26, 0, {vs::F_0609FDAC}, 0},
        {"27", 27, 0, {vs::F_0609FDD4}, 0},
        {"28: the free flight", 28, 0, {vs::F_060A0440}, 0},
        {"29", 29, 0, {vs::F_0609FDF6}, 0},
        {"30", 30, 0, {vs::F_060A0018}, 0},
        {"31", 31, 0, {vs::F_060A0234}, 0},
        {"32", 32, 0, {vs::F_060A0394}, 0},
        {"25: shared", 25, 0, {SHARED}, 0},
        {"33: shared", 33, 0, {SHARED}, 0},
        {"255: shared", 255, 0, {SHARED}, 0},
        {"+274 = 1 reruns once", 28, 1, {vs::F_060A0440, CHECK}, 0},
        {"+274 = 2 stays", 31, 2, {vs::F_060A0234}, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&vs_module);
        for (uint32_t a : {vs::F_0609FDAC, vs::F_0609FDD4, vs::F_060A0440, vs::F_0609FDF6, vs::F_060A0018,
                           vs::F_060A0234, vs::F_060A0394, SHARED, CHECK})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0; });
        f.put8(A + act::MOTION, r.mode);
        f.put8(A + act::RERUN, r.rerun);
        f.c.r[4] = A;
        f.run(vs::F_060A0C7E);
        EXPECT_EQ(called(f), r.want);
        EXPECT_EQ(f.get8(A + act::RERUN), r.rerun_after);
    }
}

// The reaction step hands the zero-extended reaction byte to the dispatcher in R0.
TEST(VsKind9FAB8Frame, ReactionStep) {
    guest_fixture f(&vs_module);
    uint32_t r0 = 0;
    f.stub(vs::F_0606A638, [&](sh2_ctx &c) { r0 = c.r[0]; });
    f.put8(A + act::REACTION, 0xB8);
    f.c.r[4] = A;
    f.run(vs::F_060A0D06);
    EXPECT_EQ(gt_hex(r0), gt_hex(0xB8u));
    EXPECT_EQ(called(f), std::vector<uint32_t>{vs::F_0606A638});
}

// The move-input check: the common slots, then slots 8 to 11 with their tables, all on the fighter.
TEST(VsKind9FAB8Frame, MoveInputCheck) {
    guest_fixture f(&vs_module);
    std::vector<std::pair<uint32_t, uint32_t>> slots;
    f.stub(vs::F_0606DF66, [](sh2_ctx &c) { c.r[4] = 0; });
    f.stub(vs::F_06069058, [&](sh2_ctx &c) {
        slots.push_back({c.r[5], c.r[6]});
        c.r[4] = 0;
    });
    f.c.r[4] = A;
    f.run(vs::F_060A075C);
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x060D77CCu, 8}, {0x060D77E4u, 9}, {0x060D7A2Au, 10}, {0x060D7A42u, 11}};
    EXPECT_EQ(slots, want);
    EXPECT_EQ(called(f).front(), vs::F_0606DF66);
    EXPECT_EQ(f.calls.size(), 5u);
}

}  // namespace
