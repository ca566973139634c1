// Fighter D's move selection: the flag-byte cases it shares with the special fighters' checks, and the
// low-byte test of the ending groups' R0.
#include <gtest/gtest.h>

#include <vector>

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

// Fighter D's ground-attack check (ST05VS.BIN's kind B's, 0x1E10 higher) entered inside it, its frame and
// local in place (R14 = the fighter, R13 = 0): from the held word's read (R11 set again), from the
// action's tests (R4 = the action), inside action 161's box request (its fields stored again from the
// first, the box call through R3).
TEST(St092FighterDSelection, GroundCheckInnerEntries) {
    constexpr uint32_t RUN = 0x0609E7F2u + 0x1E10u;
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action;
        uint16_t held, pressed;
        bool slot2;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"060A0FF0: held down, A: action 170", 0x060A0FF0, 16, 0x0020, 0x0001, false, {game::F_0606B058}},
        {"060A0FF0: the run from slot 2", 0x060A0FF0, 16, 0, 0, true, {RUN}},
        {"060A1056: the run from slot 2", 0x060A1056, 16, 0, 0, true, {RUN}},
        {"060A1056: in action 23 no run, A", 0x060A1056, 23, 0, 0x0001, true, {game::F_0606AF70}},
        {"060A10DE: the box", 0x060A10DE, 16, 0, 0, false, {game::F_0606E0E0}},
        {"060A10EE: the box", 0x060A10EE, 16, 0, 0, false, {game::F_0606E0E0}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st092_module);
        for (uint32_t a : {RUN, game::F_0606B058, game::F_0606AF70, game::F_0606E0E0}) f.stub(a);
        f.fill(A, A + 440, 0);
        f.fill(game::BOX_REQUEST, game::BOX_REQUEST + 24, 0xEE);
        f.put8(A + act::ACTION, w.action);
        f.put16(A + act::HELD, w.held);
        f.put16(A + act::PRESSED, w.pressed);
        if (w.slot2) f.put8(A + act::COMMANDS + 4 * 2 + 2, 1);
        const uint32_t sp = f.c.r[15];
        for (uint32_t v : {0x11110014u, 0x11110013u, 0x11110012u, 0x11110011u, 0xA5A50001u}) f.push_arg(v);
        f.push_arg((uint32_t)(w.held & 0xF0u) << 16);
        f.c.r[14] = A, f.c.r[13] = 0, f.c.r[11] = 0x77, f.c.r[12] = 0x77, f.c.r[4] = w.action;
        f.c.r[0] = act::HELD;
        f.run_raw(w.entry);
        std::vector<uint32_t> got;
        for (const call_rec &k : f.calls) got.push_back(k.addr);
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.c.r[0], 1u);
        EXPECT_EQ(gt_hex(f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(gt_hex(f.c.r[14]), "11110014");
        for (const call_rec &k : f.calls) EXPECT_GT(k.pr, w.entry) << "returns past the entry";
        if (w.slot2) {
            EXPECT_EQ(f.get8(A + act::COMMANDS + 4 * 2 + 2), got.back() == RUN ? 0u : 1u)
                << "consumed by the run";
        }
        if (got.back() == game::F_0606E0E0) {
            EXPECT_EQ(gt_hex(f.calls.back().r[3]), gt_hex(game::F_0606E0E0)) << "through R3";
            EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(A));
            EXPECT_EQ(gt_hex(f.calls.back().r[5]), gt_hex(game::BOX_REQUEST));
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 4), 0xB8u);
            EXPECT_EQ(f.get8(game::BOX_REQUEST + 5), 28u);
            EXPECT_EQ(f.get16(game::BOX_REQUEST + 8), 0xFFF0u);
            EXPECT_EQ(f.get16(game::BOX_REQUEST + 20), 0xFFE0u);
        }
    }
}

}  // namespace
