// Kind E's action setters and command checks, which ST031.BIN holds at the model's addresses and
// ST052.BIN 0x68EC higher (one body for both). Each module's test names its module and shift and runs
// these cases; the addresses below are the model's.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "harness/guest_fixture.h"

// Calls the action setters and command checks one at a time on a zeroed actor and compares the
// stored fields and the logged calls with tables. A stage_kind_e carries the module and its shift,
// and at() turns a model address into that module's own, so the same rows serve each module. The
// rig stubs the game routines the code calls and passes the actor in R4. Addresses of game
// routines are used unshifted; just the entries inside the stage module go through at().
struct stage_kind_e {
    const sh2_module *m;
    uint32_t shift;  // the module's address of a model address a is a + shift
    uint32_t at(uint32_t a) const { return a + shift; }
};

namespace stage_kind_e_cases {

constexpr uint32_t A = 0x060C1000u;

// The callees of the setters and checks, stubbed; each logs its call and spoils R4. The speeds clear
// sets the speeds and accelerations to 0 as GAME.BIN's routine does.
struct rig {
    // The stub for the speeds clear captures this to reach the memory of this fixture, so a rig
    // must not be copied or moved after construction.
    guest_fixture f;
    explicit rig(const stage_kind_e &k, uint8_t action = 16) : f(k.m) {
        for (uint32_t a : {game::F_0606C5F0, game::F_0606CE6E, game::F_0606925C})
            f.stub(a, [](sh2_ctx &c) { c.r[4] = 0xDEAD; });
        f.stub(game::F_0606C612, [this](sh2_ctx &c) {
            // Clears 32-bit fields from VX up to and including MOTION_WORD. A value that a setter
            // stores in this range lasts only if it is written after the clear.
            for (uint32_t o = act::VX; o <= act::MOTION_WORD; o += 4) f.put32(A + o, 0);
            c.r[4] = 0xDEAD;
        });
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, action);
    }
    // Lists the called addresses in order as six hex digits each, dropping the first two:
    // 0x0606C5F0 becomes 06C5F0. One string comparison thus checks the callees, their order and
    // their number.
    std::string names() const {
        std::string s;
        for (const call_rec &c : f.calls) {
            if (!s.empty()) s.push_back(' ');
            s.append(gt_hex(c.addr), 2, 6);
        }
        return s;
    }
    uint32_t run(uint32_t entry) {
        f.c.r[4] = A;
        return f.run(entry);
    }
};

inline void setters_store_their_action_mode_and_fields(const stage_kind_e &k) {
    // The inputs are facing, x and depth; the other columns are expected results. Motion 32 reuses
    // the three speed fields as the beam's target point, so those rows hold positions and not
    // speeds.
    struct row {
        uint32_t entry;
        uint8_t facing;
        uint32_t x, depth;
        std::string calls;
        uint8_t action, motion;
        uint32_t vx, vheight, vdepth, carry;
    };
    // Also the value the fields are filled with before the run, so finding it afterwards means
    // that nothing wrote there.
    const uint32_t K = 0xCCCCCCCCu;  // kept
    // X1 is 32.0, D1 and X2 are 16.0. The target lies a fixed distance ahead in X, subtracted when
    // facing is 1 or 2, and 192.0 further in depth. Entry 0x06099688 reaches 128.0: from X1 that
    // is 160.0 (0x00A00000) at facing 0 and -96.0 (0xFFA00000) at facing 1. The height comes from
    // FLOOR, 48.0.
    const uint32_t X1 = 0x00200000, D1 = 0x00100000, X2 = 0x00100000, D2 = 0;
    // clang-format off
    const row rows[] = {
        {0x060995AA, 0, X1, D1, "06C5F0 06C612", 23, 19, 0x00080000, K, K, 0},
        {0x060995DC, 0, X1, D1, "06C5F0 06C612", 24, 19, 0xFFF80000, K, K, 0},
        {0x0609960E, 0, X1, D1, "06C5F0 06C612", 192, 28, K, K, K, 0},
        {0x0609963A, 0, X1, D1, "06C5F0 06C612", 52, 37, K, K, K, 0},
        {0x06099666, 0, X1, D1, "06C5F0", 170, 34, K, K, K, K},
        {0x06099688, 0, X1, D1, "06C5F0", 162, 32, 0x00A00000, 0x00300000, 0x00D00000, K},
        {0x06099688, 1, X1, D1, "06C5F0", 162, 32, 0xFFA00000, 0x00300000, 0x00D00000, K},
        {0x06099708, 0, X1, D1, "06C5F0", 162, 32, 0x01200000, 0x00300000, 0x00D00000, K},
        {0x06099758, 1, X1, D1, "06C5F0", 162, 32, 0xFF800000, 0x00300000, 0x00D00000, K},
        {0x060997A8, 0, X1, D1, "06C5F0", 162, 32, 0x01A00000, 0x00300000, 0x00D00000, K},
        {0x060997A8, 1, X1, D1, "06C5F0", 162, 32, 0xFEA00000, 0x00300000, 0x00D00000, K},
        {0x060997F8, 0, X1, D1, "06C5F0 06C612", 176, 35, K, K, K, 0},
        {0x06099688, 0, X2, D2, "06C5F0", 162, 32, 0x00900000, 0x00300000, 0x00C00000, K},
        {0x06099688, 1, X2, D2, "06C5F0", 162, 32, 0xFF900000, 0x00300000, 0x00C00000, K},
        {0x06099688, 2, X2, D2, "06C5F0", 162, 32, 0xFF900000, 0x00300000, 0x00C00000, K},
        {0x06099708, 0, X2, D2, "06C5F0", 162, 32, 0x01100000, 0x00300000, 0x00C00000, K},
        {0x06099758, 1, X2, D2, "06C5F0", 162, 32, 0xFF700000, 0x00300000, 0x00C00000, K},
        {0x060997A8, 0, X2, D2, "06C5F0", 162, 32, 0x01900000, 0x00300000, 0x00C00000, K},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(k.at(w.entry)) + " facing " + std::to_string(w.facing) + " X " + gt_hex(w.x));
        rig r(k);
        r.f.put8(A + act::FACING, w.facing);
        r.f.put8(A + act::CROUCH, 1);
        for (uint32_t o : {act::VX, act::VHEIGHT, act::VDEPTH, act::CARRY, act::MOTION_WORD})
            r.f.put32(A + o, K);
        // Gives the clear something to erase: 0x1234 must become 0 in rows that call it and remain
        // in the beam rows, which do not.
        r.f.put32(A + act::AX, 0x1234);
        r.f.put32(A + act::X, w.x);
        r.f.put32(A + act::FLOOR, 0x00300000);
        r.f.put32(A + act::DEPTH, w.depth);
        r.run(k.at(w.entry));
        EXPECT_EQ(r.names(), w.calls);
        for (const call_rec &c : r.f.calls) EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
        // Whether the row expects the speeds clear. In such rows a K in the speed columns means
        // that the setter wrote nothing afterwards, so the expected value becomes 0.
        const bool cleared = w.calls.find("06C612") != std::string::npos;
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        // The entries for actions 23 and 24 store 8.0 and -8.0 after the clear; the other clearing
        // rows leave 0.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(cleared && w.vx == K ? 0 : w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(cleared ? 0 : w.vheight));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VDEPTH)), gt_hex(cleared ? 0 : w.vdepth));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), cleared ? "00000000" : "00001234");
        EXPECT_EQ(gt_hex(r.f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), gt_hex(cleared ? 0 : K));
    }
}

// Action 217 only when 64 points are paid; refused, R0 = the low byte of the answer and nothing else.
inline void action_217_only_when_the_points_are_paid(const stage_kind_e &k) {
    // Only the low byte of the answer decides: 0 is paid, 1 is refused, and 0x100 still counts as
    // paid because its low byte is 0.
    for (const auto &[r0, paid] : {std::pair{0u, true}, std::pair{1u, false}, std::pair{0x100u, true}}) {
        SCOPED_TRACE(r0);
        rig r(k, 16);
        r.f.put8(A + act::MOTION, 1);
        r.f.put8(A + act::CROUCH, 1);
        // The init-capture is needed because C++17 lambdas cannot capture a structured binding by
        // name.
        r.f.stub(game::F_0606D428, [r0 = r0](sh2_ctx &c) { c.r[0] = r0; });
        r.run(k.at(0x06099854));
        std::vector<call_rec> spend;
        for (const call_rec &c : r.f.calls)
            if (c.addr == game::F_0606D428) spend.push_back(c);
        ASSERT_EQ(spend.size(), 1u);
        EXPECT_EQ(gt_hex(spend[0].r[4]), gt_hex(A));
        EXPECT_EQ(spend[0].r[5], 64u);
        EXPECT_EQ(r.names(), paid ? "06D428 06C5F0 06C612" : "06D428")
            << "too few points: not even the reset";
        if (!paid) {
            EXPECT_EQ(r.f.c.r[0], 1u);
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), paid ? 217u : 16u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), paid ? 40u : 1u);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), paid ? 0u : 1u);
        // 128.0 is stored after the clear, which would otherwise wipe it. A refusal leaves the 0
        // that the rig put there.
        EXPECT_EQ(gt_hex(r.f.get32(A + act::MOTION_WORD)), paid ? "00800000" : "00000000");
    }
}

// The standard recognisers, then slots 8 and 9 (the last by a tail call).
inline void command_checks_run_the_standard_then_the_kinds_slots(const stage_kind_e &k) {
    rig r(k);
    r.run(k.at(0x0609AD00));
    const auto &c = r.f.calls;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(gt_hex(c[0].addr), gt_hex(game::F_0606CE6E));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(gt_hex(c[i].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(c[1].addr), gt_hex(game::F_0606925C));
    // The expected table addresses are not passed through at(), so both modules have to hand over
    // the same ones.
    EXPECT_EQ(gt_hex(c[1].r[5]), "06092F4A");
    EXPECT_EQ(c[1].r[6], 8u);
    EXPECT_EQ(gt_hex(c[2].addr), gt_hex(game::F_0606925C));
    EXPECT_EQ(gt_hex(c[2].r[5]), "06092F68");
    EXPECT_EQ(c[2].r[6], 9u);
    EXPECT_EQ(gt_hex(c[2].pr), gt_hex(SH2_SENTINEL_PR)) << "the last recogniser is a tail call";
}

}  // namespace stage_kind_e_cases
