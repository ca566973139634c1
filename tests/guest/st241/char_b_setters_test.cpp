// The second character kind's own setters: each row's calls, action, mode and speeds; 178's quartered
// speeds, 216's tail with its last store, and 219's relocation to the camera's X.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/module.h"
#include "guest/st241/st241.h"
#include "harness/guest_fixture.h"

namespace {

// Runs each setter once on the same seeded actor and compares the full call order and the
// resulting fields, so one table shows what a setter clears, keeps or replaces. The seeds are
// non-zero on purpose: a speed that survives proves that the clearing routine was not called, or
// that the value was set after it. Action 216's first form gets its own block, because it ends by
// jumping into a tail shared with other code and needs a stub that unwinds the stack.
constexpr uint32_t A = 0x060C1000u;

TEST(St241CharBSetters, Rows) {
    // Speeds are 16.16, so 0x60000 is 6.0 and 0xFFFFC000 is -0.25. The 219 rows place the actor at
    // the camera's X or 0xC00000, which is 192.0, to either side.
    struct row {
        const char *name;
        uint32_t entry;
        uint8_t action, motion;
        uint32_t vx, vh, ax, ah, carry, x, height;
        std::vector<uint32_t> calls;
    };
    const uint32_t CP = game::F_0606C62E, R = game::F_0606C5F0, Z = game::F_0606C612, D = k0::F_0601B6A0;
    const uint32_t K = 0x7777, X0 = 0x01000000, H0 = 0x00400000, F = 0x00C00000, CAM = 0x02000000;
    // clang-format off
    const row rows[] = {
        {"23", 0x0609A28E, 23, 19, 0x40000, 0, 0, 0, 0, X0, H0, {R, Z}},
        {"24", 0x0609A2C0, 24, 2, 0, 0, 0, 0, 0, X0, H0, {R, Z}},
        {"184: on the floor", 0x0609A2EC, 184, 2, 0, 0, 0, 0, 0, X0, F, {R, Z}},
        {"161: carried, braked, the facing", 0x0609A320, 161, 25, 0x60000, 0, 0xFFFFC000, 0, K, X0, H0, {CP, R, Z, game::F_0606C66E}},
        {"176", 0x0609A364, 176, 26, 0x40000, 0x40000, 0, 0, 0, X0, H0, {R, Z}},
        {"177", 0x0609A39A, 177, 26, 0, 0x60000, 0, 0, 0, X0, H0, {R, Z}},
        {"178: the speeds quartered", 0x0609A400, 178, 5, 0xFFFF0001, 0x20000, 0x1111, 0x400, K, X0, H0, {R, D, D}},
        {"216, second form", 0x0609A490, 216, 27, 0x80000, 0xFFF80000, 0xFFFFC000, 0x3800, K, X0, H0, {CP, R, Z}},
        {"223", 0x0609A4D6, 223, 28, 0x40000, 0, 0, 0, 0, X0, H0, {R, Z}},
        {"224", 0x0609A508, 224, 28, 0x80000, 0, 0, 0, 0, X0, H0, {R, Z}},
        {"219 left", 0x0609A5C8, 219, 2, 0, 0, 0, 0, 0, CAM - 0xC00000, H0, {R, Z, st241::F_0609A574}},
        {"219 centre", 0x0609A604, 219, 2, 0, 0, 0, 0, 0, CAM, H0, {R, Z, st241::F_0609A574}},
        {"219 right", 0x0609A63C, 219, 2, 0, 0, 0, 0, 0, CAM + 0xC00000, H0, {R, Z, st241::F_0609A574}},
    };
    // clang-format on
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st241_module};
        for (uint32_t a : {CP, R, game::F_0606C66E}) f.stub(a);
        // Has to clear for real: rows 23 and 24 expect zero where the seeds would otherwise
        // remain. Action 178 does not call it and so keeps AX at 0x1111.
        f.stub(Z, [&f](sh2_ctx &c) {
            for (uint32_t o = 136; o <= 156; o += 4) f.put32(c.r[4] + o, 0);
        });
        f.stub(D, [](sh2_ctx &c) { c.r[0] = (uint32_t)((int32_t)c.r[1] / (int32_t)c.r[0]); });
        // The effect must be described from the old position, so X still has to be 0x01000000 when
        // this is called; the move to the camera's side comes after.
        f.stub(st241::F_0609A574, [&f](sh2_ctx &c) { EXPECT_EQ(f.get32(c.r[4] + act::X), 0x01000000u); });
        f.fill(A, A + 440, 0);
        // -0x3FFFD / 4 is -65535.25, which truncates to -65535 or 0xFFFF0001. An arithmetic shift
        // would give 0xFFFF0000 instead.
        f.put32(A + act::VX, 0xFFFC0003);  // -3.99998: a quarter rounds toward zero
        f.put32(A + act::VHEIGHT, 0x00080000);
        f.put32(A + act::AX, 0x1111);
        f.put32(A + act::CARRY, K);
        f.put32(A + act::X, X0);
        f.put32(A + act::HEIGHT, H0);
        f.put32(A + act::FLOOR, F);
        f.put32(game::CAMERA + 388, CAM);
        // The rows all expect 0, so a starting 1 proves that the stance byte is written.
        f.put8(A + act::CROUCH, 1);
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> seen;
        for (const call_rec &r : f.calls) seen.push_back(r.addr);
        EXPECT_EQ(seen, w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.motion);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
        EXPECT_EQ(gt_hex(f.get32(A + act::X)), gt_hex(w.x));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
    }
    // 216's first form: its last store and the frame's pop are the shared tail's, reached with R0 = 152.
    guest_fixture f{&st241_module};
    for (uint32_t a : {CP, R, Z}) f.stub(a);
    // The setter leaves its last store to this tail, passing the offset in R0, the value in R2 and
    // the actor in R14.
    f.stub(st241::F_0609A488, [&f](sh2_ctx &c) {
        EXPECT_EQ(c.r[0], 152u);
        EXPECT_EQ(c.r[2], 0x4000u);
        EXPECT_EQ(c.r[14], A);
        // PR lies on top of the stack with the old R14 above it, 8 bytes in all. Without these
        // pops the setter would never return to its caller, since the jump here brings no return
        // address of its own.
        c.pr = f.get32(c.r[15]);  // the tail's pops
        c.r[14] = f.get32(c.r[15] + 4);
        c.r[15] += 8;
        c.next = c.pr;
    });
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(0x0609A44A);
    EXPECT_EQ(f.get8(A + act::ACTION), 216u);
    EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "FFFB0000");
    EXPECT_EQ(gt_hex(f.get32(A + act::AX)), "FFFFC000");
}

}  // namespace
