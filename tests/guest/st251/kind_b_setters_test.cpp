// Kind B's action setters: the animation reset, the motion longs, the action, motion mode and sub-state,
// each setter's own fields; the beam's far end by the facing; the paid action only when paid.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_fixture.h"

namespace {

// Calls the action setters on a prepared actor record and checks the bytes and longs they leave,
// along with the order of their calls. The shared routines RESET and CLEAR are stubs: a setter
// calls RESET, then in some cases CLEAR, and stores its own motion values after them. One test
// enters two setters midway with registers and stack laid by hand. The last one runs the setter
// that must spend points before it may change anything.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612;

TEST(St251KindBSetters, ActionsModesAndFields) {
    // K in a long's column means that the setter does not write it. A beam row expects X plus or
    // minus the reach, the floor height, and the depth plus 0xC00000: from X 0x02000000, the 16.0
    // beam at facing 1 gives 0x01000000. Facing 0 goes toward +X, and the other values tried, 1
    // and 7, toward -X.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t facing;
        uint8_t action, mode;
        bool clears;
        uint32_t vx, vh, vz, charge, carry;  // after: +136, +140, +144, +156, +212
    };
    const uint32_t K = 0x5A5A5A5Au;  // a long the setter keeps
    const uint32_t X = 0x02000000u, FLOOR = 0x00400000u, Z = 0x00100000u;
    // clang-format off
    const row rows[] = {
        {"23: 8.0 toward +X", 0x0609DE56, 0, 23, 19, true, 0x00080000, K, K, K, 0},
        {"24: 8.0 toward -X", 0x0609DE88, 0, 24, 19, true, 0xFFF80000, K, K, K, 0},
        {"192: the ending motion", 0x0609DEBA, 0, 192, 28, true, K, K, K, K, 0},
        {"52: the free flight", 0x0609DEE6, 0, 52, 37, true, K, K, K, K, 0},
        {"170: every long kept", 0x0609DF12, 0, 170, 34, false, K, K, K, K, K},
        {"the 8.0 beam toward +X", 0x0609DF34, 0, 162, 32, false, X + 0x800000, FLOOR, Z + 0xC00000, K, K},
        {"the 16.0 beam toward +X", 0x0609DFB4, 0, 162, 32, false, X + 0x1000000, FLOOR, Z + 0xC00000, K, K},
        {"the 16.0 beam, facing 1", 0x0609DFB4, 1, 162, 32, false, X - 0x1000000, FLOOR, Z + 0xC00000, K, K},
        {"the 10.0 beam, facing 7: toward -X", 0x0609E004, 7, 162, 32, false, X - 0xA00000, FLOOR, Z + 0xC00000, K, K},
        {"the 24.0 beam", 0x0609E054, 0, 162, 32, false, X + 0x1800000, FLOOR, Z + 0xC00000, K, K},
        {"176: the child motion", 0x0609E0A4, 0, 176, 35, true, K, K, K, K, 0},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st251_module};
        f.fill(A, A + 440, 0);
        std::vector<uint32_t> order;
        for (uint32_t a : {RESET, CLEAR})
            f.stub(a, [&, a](sh2_ctx &c) {
                order.push_back(a);
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(A));
                // Zeroing here makes the order count: a speed stored before CLEAR would be lost
                // and the row would fail.
                if (a == CLEAR)
                    for (uint32_t k = 0; k < 6; ++k) f.put32(A + 136 + 4 * k, 0);
            });
        for (uint32_t k = 0; k < 6; ++k) f.put32(A + 136 + 4 * k, K);
        // CARRY lies outside the six longs that CLEAR zeroes, so a 0 there is the setter's own
        // store.
        f.put32(A + act::CARRY, K);
        f.put32(A + act::X, X);
        f.put32(A + act::FLOOR, FLOOR);
        f.put32(A + act::DEPTH, Z);
        f.put8(A + act::FACING, w.facing);
        f.put8(A + act::CROUCH, 9);
        f.c.r[4] = A;
        f.run(w.entry);
        const std::vector<uint32_t> want =
            w.clears ? std::vector<uint32_t>{RESET, CLEAR} : std::vector<uint32_t>{RESET};
        EXPECT_EQ(order, want);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        const uint32_t clear = w.clears ? 0 : K;
        // Turns K into what an unwritten long holds by then: 0 when CLEAR ran, K when it did not.
        // The height speed is thus expected to be 0 in row 23 and K in row 170.
        auto kept = [&](uint32_t v) { return v == K ? clear : v; };
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(kept(w.vx)));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(kept(w.vh)));
        EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), gt_hex(kept(w.vz)));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(clear)) << "the accelerations";
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), gt_hex(kept(w.charge)));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
    }
}

// 0609DFD6 (the 16.0 beam toward -X from R4) and 0609DEA8 (the last stores from R3 and R4), each entered
// with the setter's two words on the stack.
TEST(St251KindBSetters, InnerEntries) {
    guest_fixture f{&st251_module};
    f.fill(A, A + 440, 0);
    f.put32(A + act::FLOOR, 0x00400000);
    f.put32(A + act::DEPTH, 0x00100000);
    // R14 goes on the stack before PR, so the exit has to pop PR first.
    f.push_arg(0xA5A5000Eu);  // R14
    f.push_arg(0xA5A50010u);  // PR
    // X in the record is 0, so the expected 0x03000000 - 0x01000000 = 0x02000000 shows that the
    // position is taken from R4.
    f.c.r[14] = A, f.c.r[4] = 0x03000000;
    f.run_raw(0x0609DFD6);
    EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "02000000");
    EXPECT_EQ(gt_hex(f.get32(A + act::VDEPTH)), "00D00000");

    guest_fixture t{&st251_module};
    t.fill(A, A + 440, 0xEE);
    t.push_arg(0xA5A5000Eu);
    t.push_arg(0xA5A50010u);
    // R0 is an offset into the record: it comes in as that of the motion byte and leaves as 212,
    // that of the carried speed.
    t.c.r[14] = A, t.c.r[0] = act::MOTION, t.c.r[3] = 0x12345678, t.c.r[4] = 0x201;
    t.run_raw(0x0609DEA8);
    EXPECT_EQ(gt_hex(t.c.next), "A5A50010");
    // One register serves two widths: 0x201 is stored as the byte 0x01 here and as the full long
    // in CARRY.
    EXPECT_EQ(t.get8(A + act::CROUCH), 1u) << "the low byte of R4";
    EXPECT_EQ(gt_hex(t.get32(A + act::VX)), "12345678");
    EXPECT_EQ(gt_hex(t.get32(A + act::CARRY)), "00000201");
    EXPECT_EQ(t.c.r[0], 212u);
}

// The paid action: 64 points spent, then the action; refused, nothing written.
TEST(St251KindBSetters, PaidAction) {
    // The low byte of R0 is the answer: 0 means paid, while 1 and 0x101 both refuse.
    for (const uint32_t refused : {0u, 1u, 0x101u}) {
        SCOPED_TRACE(refused);
        guest_fixture f{&st251_module};
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 16);
        f.put8(A + act::FRAME, 3);
        f.stub(game::F_0606D428, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 64u);
            c.r[0] = refused;
        });
        // Clearing FRAME marks the call, so a 3 left afterwards shows that a refusal never reached
        // the reset.
        f.stub(RESET, [&](sh2_ctx &) { f.put8(A + act::FRAME, 0); });
        f.stub(CLEAR);
        f.c.r[4] = A;
        f.run(0x0609E100);
        const bool paid = (refused & 0xFF) == 0;
        EXPECT_EQ(f.get8(A + act::ACTION), paid ? 217u : 16u);
        EXPECT_EQ(f.get8(A + act::MOTION), paid ? 40u : 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::MOTION_WORD)), paid ? "00800000" : "00000000");
        EXPECT_EQ(f.get8(A + act::FRAME), paid ? 0u : 3u) << "no animation reset when refused";
        // Paid makes three calls, the spend, RESET and CLEAR; refused makes the spend alone.
        EXPECT_EQ(f.calls.size(), paid ? 3u : 1u);
    }
}

}  // namespace
