// The conjurer's action setters: each one's calls and stores, the refused costly ones, the target plane
// of the depth-plane jump, and the inner entries with their registers.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Test values shared by the rows. The old word is nonzero and differs from every speed and variant
// expected, so an untouched field is told from a cleared or stored one.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OLD = 0x11111111u;
constexpr uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612, PAY = game::F_0606D428;

// An actor in a recognisable old state (action 9, mode 9, crouch 7, old speeds). A setter that
// does its work replaces these, and one that is refused must leave them all alone.
struct rig {
    guest_fixture f{&st121_module};
    uint32_t refused = 0;
    rig() {
        f.fill(A, A + 440, 0);
        f.put8(A + act::ACTION, 9);
        f.put8(A + act::MOTION, 9);
        f.put8(A + act::CROUCH, 7);
        for (uint32_t off : {act::VX, act::AX, 156u}) f.put32(A + off, OLD);
        f.stub(RESET);
        // This stub really clears, unlike RESET, because order matters: a setter must store its
        // speed or variant after this call, or the value would be wiped. The range includes the
        // word at 156, the jump's target plane.
        f.stub(CLEAR, [this](sh2_ctx &c) { f.fill(c.r[4] + 136, c.r[4] + 160, 0); });
        f.stub(PAY, [this](sh2_ctx &c) { c.r[0] = refused; });
    }
    std::vector<uint32_t> calls() const {
        std::vector<uint32_t> v;
        for (auto &k : f.calls) v.push_back(k.addr);
        return v;
    }
};

// Each row runs one setter from its start. The costly ones must ask for payment before anything
// else, so a refusal leaves one call and an unchanged actor.
TEST(St121ConjurerActions, CallsAndStores) {
    struct row {
        const char *name;
        // Only the low byte of the payment's answer counts as a refusal: the 217 row with 0x100
        // goes ahead, while 0x01 stops it.
        uint32_t entry, refused, cost;
        std::vector<uint32_t> calls;
        uint8_t action, mode, crouch;
        // Speeds are 16.16: 0x00600000 is 96.0 and FFA00000 is -96.0. The variant of action 217 is
        // read from the same word as the acceleration, so the setter stores it after the clear has
        // put 0 there.
        uint32_t vx, variant;
    } rows[] = {
        {"23 the step in", 0x0609DE26, 0, 0, {RESET, CLEAR}, 23, 26, 0, 0x00600000, 0},
        {"24 the step out", 0x0609DE54, 0, 0, {RESET, CLEAR}, 24, 26, 0, 0xFFA00000u, 0},
        {"216", 0x0609DF54, 0, 0, {RESET, CLEAR}, 216, 28, 0, 0, 0},
        {"160 mode 29 keeps the speeds", 0x0609DF7C, 0, 0, {RESET}, 160, 29, 0, OLD, OLD},
        {"160 mode 30 keeps the speeds", 0x0609DF9E, 0, 0, {RESET}, 160, 30, 0, OLD, OLD},
        {"168", 0x0609DFC0, 0, 0, {RESET, CLEAR}, 168, 31, 0, 0, 0},
        {"218 for 16 points", 0x0609DFE8, 0, 16, {PAY, RESET, CLEAR}, 218, 32, 0, 0, 0},
        {"218 refused", 0x0609DFE8, 1, 16, {PAY}, 9, 9, 7, OLD, OLD},
        {"217 variant 0", 0x0609E01E, 0x100, 32, {PAY, RESET, CLEAR}, 217, 33, 0, 0, 0},
        {"217 variant 1", 0x0609E058, 0, 32, {PAY, RESET, CLEAR}, 217, 33, 0, 0, 1},
        {"217 variant 2", 0x0609E0AC, 0, 32, {PAY, RESET, CLEAR}, 217, 33, 0, 0, 2},
        {"217 refused", 0x0609E0AC, 0x01, 32, {PAY}, 9, 9, 7, OLD, OLD},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.refused = w.refused;
        r.f.c.r[4] = A;
        r.f.run(w.entry);
        EXPECT_EQ(r.calls(), w.calls);
        for (auto &k : r.f.calls) EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        if (w.cost) {
            EXPECT_EQ(r.f.calls.at(0).r[5], w.cost);
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), w.crouch);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AX)), gt_hex(w.variant));
    }
}

// The planes are 0, 96.0 and 192.0 deep. The target depends on the plane the actor is on and on
// the pad: from 96.0, held 0x20 gives 0 and 0x40 gives 192.0. With nothing held, an actor at 0
// goes to 96.0 and one at 192.0 goes to 0.
TEST(St121ConjurerActions, DepthPlaneJumpTarget) {
    struct row {
        uint32_t depth;
        uint16_t held;
        uint32_t target;
    } rows[] = {
        {0x00C00000, 0x8000, 0x00600000}, {0x00C00000, 0, 0},      {0x00600000, 0x20, 0},
        {0x00600000, 0x40, 0x00C00000},   {0, 0x8020, 0x00C00000}, {0, 0, 0x00600000},
        {0x00300000, 0x8000, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(gt_hex(w.depth) + " held " + gt_hex(w.held));
        rig r;
        r.f.put32(A + act::DEPTH, w.depth);
        r.f.put16(A + act::HELD, w.held);
        r.f.c.r[4] = A;
        r.f.run(0x0609DE82u);
        EXPECT_EQ(r.calls(), (std::vector<uint32_t>{RESET, CLEAR}));
        EXPECT_EQ(r.f.get8(A + act::ACTION), 50u);
        EXPECT_EQ(r.f.get8(A + act::MOTION), 27u);
        EXPECT_EQ(gt_hex(r.f.get32(A + 156)), gt_hex(w.target)) << "off the planes: the cleared 0";
    }
}

// Enters the setters past their first instructions, where registers and the pushed frame are
// already expected to be in place. No callee may run from these points.
TEST(St121ConjurerActions, InnerEntries) {
    struct row {
        const char *name;
        uint32_t entry;
        std::function<void(sh2_ctx &)> regs;
        std::function<void(rig &)> check;
    } rows[] = {
        {"0609DEA8: the planes from R5, R6, R7 (at R5, farther: R7)", 0x0609DEA8,
         [](sh2_ctx &c) { c.r[5] = 0x00300000, c.r[6] = 0x00400000, c.r[7] = 0x00500000; },
         [](rig &r) { EXPECT_EQ(gt_hex(r.f.get32(A + 156)), "00500000"); }},
        {"0609DF96: the byte at R14 + R0 = R2", 0x0609DF96,
         [](sh2_ctx &c) { c.r[0] = act::CROUCH, c.r[2] = 3; },
         [](rig &r) {
             // The entry lies after the store of the mode, so only the byte addressed by R14 + R0
             // changes and the mode keeps its old 9.
             EXPECT_EQ(r.f.get8(A + act::CROUCH), 3u);
             EXPECT_EQ(r.f.get8(A + act::MOTION), 9u);
         }},
        {"0609DFD6: the mode and the stance", 0x0609DFD6, nullptr,
         [](rig &r) {
             EXPECT_EQ(r.f.get8(A + act::MOTION), 31u);
             EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
             // The action was to be stored before this entry, so it keeps its old 9.
             EXPECT_EQ(r.f.get8(A + act::ACTION), 9u);
         }},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        // Depth 0x300000 is not one of the real planes but equals the R5 of the first row, so the
        // target 0x500000 can only have come from the registers.
        r.f.put32(A + act::DEPTH, 0x00300000);
        const uint32_t sp = r.f.c.r[15];
        // The saved R14 goes in first and the return address on top, the order in which the
        // setter's end pops them.
        r.f.push_arg(0xB0B0000Eu);
        r.f.push_arg(0xB0B00001u);
        r.f.c.r[14] = A;
        // Runs after R14 is set; a row without registers of its own leaves an empty function,
        // which must not be called.
        if (w.regs) w.regs(r.f.c);
        r.f.run_raw(w.entry);
        EXPECT_TRUE(r.f.calls.empty());
        EXPECT_EQ(gt_hex(r.f.c.next), "B0B00001");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "B0B0000E");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp));
        w.check(r);
    }
}

TEST(St121ConjurerActions, ParameterBlock) {
    rig r;
    r.f.c.r[4] = A;
    r.f.run(0x0609DE18u);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::PARAMS)), "060937CC");
    EXPECT_EQ(r.f.get16(A + act::SCALE), 256u);
}

}  // namespace
