// The glider's action setters: each one's calls and stores, the refused special, the special's end
// entered with its registers.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st121/st121.h"
#include "runtime_stubs.h"

namespace {

// Enters the glider's action setters by address and compares their calls and the action, motion,
// stance, speed, height and carry fields they leave. The block is seeded with recognisable values,
// and the CLEAR stub zeroes the speed fields, so each expected number shows whether a field was
// kept, cleared or stored afterwards. Two shorter tests enter the special's end with its registers
// prepared and check the routine that sets the parameter block and scale.
constexpr uint32_t A = 0x060C1000u;
constexpr uint32_t OLD = 0x11111111u;
constexpr uint32_t RESET = game::F_0606C5F0, CLEAR = game::F_0606C612, CARRY_X = game::F_0606C62E,
                   PAY = game::F_0606D428;

TEST(St121GliderActions, CallsAndStores) {
    struct row {
        const char *name;
        // The value PAY returns in R0: 0x100, with a zero low byte, lets the special go ahead, and
        // 1 refuses it.
        uint32_t entry, refused;
        std::vector<uint32_t> calls;
        uint8_t action, mode, crouch;
        // Speeds and accelerations are signed 16.16 numbers: 0xFFFE0000 is -2.0. The low leap
        // starts at 5.0 forward and -5.0 in height, with -0.25 and +0.25 as accelerations, so both
        // speeds shrink towards zero.
        uint32_t vx, vh, ax, ah, height, carry;
    } rows[] = {
        {"23 the run", 0x0609C7E2, 0, {RESET, CLEAR}, 23, 19, 0, 0x40000, 0, 0, 0, 0x00500000, 0},
        {"24 the step back at -2.0",
         0x0609C814,
         0,
         {RESET, CLEAR},
         24,
         19,
         0,
         0xFFFE0000u,
         0,
         0,
         0,
         0x00500000,
         0},
        {"184 onto the floor", 0x0609C846, 0, {RESET, CLEAR}, 184, 2, 0, 0, 0, 0, 0, 0x00A00000, 0},
        {"216 the low leap, carried",
         0x0609C87A,
         0,
         {CARRY_X, RESET, CLEAR},
         216,
         26,
         0,
         0x50000,
         0xFFFB0000u,
         0xFFFFC000u,
         0x4000,
         0x00500000,
         OLD},
        {"217 the high leap, carried",
         0x0609C8C0,
         0,
         {CARRY_X, RESET, CLEAR},
         217,
         26,
         0,
         0x80000,
         0xFFF80000u,
         0xFFFFC000u,
         0x3800,
         0x00500000,
         OLD},
        {"218 the short glide", 0x0609C944, 0, {RESET, CLEAR}, 218, 27, 0, 0x40000, 0, 0, 0, 0x00500000, 0},
        {"219 the long glide", 0x0609C976, 0, {RESET, CLEAR}, 219, 28, 0, 0x40000, 0, 0, 0, 0x00500000, 0},
        {"220", 0x0609C9A8, 0, {RESET, CLEAR}, 220, 2, 0, 0, 0, 0, 0, 0x00500000, 0},
        {"221 the special paid",
         0x0609C9D4,
         0x100,
         {PAY, RESET, CLEAR},
         221,
         29,
         0,
         0,
         0,
         0,
         0,
         0x00500000,
         OLD},
        {"221 refused: nothing", 0x0609C9D4, 1, {PAY}, 9, 9, 7, OLD, OLD, OLD, OLD, 0x00500000, OLD},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f{&st121_module};
        f.fill(A, A + 440, 0);
        // The refused special must leave 9, 9 and 7 as they are; the successful rows all expect
        // other values.
        f.put8(A + act::ACTION, 9);
        f.put8(A + act::MOTION, 9);
        f.put8(A + act::CROUCH, 7);
        f.put32(A + act::FLOOR, 0x00A00000u);
        f.put32(A + act::HEIGHT, 0x00500000u);
        // The stubs do not touch the carry, so a 0 is the setter's own store. The two leaps and
        // the paid special keep the old value.
        f.put32(A + act::CARRY, OLD);
        for (uint32_t off : {act::VX, act::VHEIGHT, act::AX, act::AHEIGHT}) f.put32(A + off, OLD);
        f.stub(RESET);
        f.stub(CARRY_X);
        // Mimics the clearing of the speeds, so a setter has to store its own after this call; a
        // speed written earlier would come out as 0.
        f.stub(CLEAR, [&](sh2_ctx &c) { f.fill(c.r[4] + 136, c.r[4] + 160, 0); });
        f.stub(PAY, [&](sh2_ctx &c) {
            EXPECT_EQ(c.r[5], 64u);
            c.r[0] = w.refused;
        });
        f.c.r[4] = A;
        f.run(w.entry);
        std::vector<uint32_t> got;
        for (auto &k : f.calls) {
            got.push_back(k.addr);
            // The actor must be in R4 again at each call, although the services may change that
            // register.
            EXPECT_EQ(gt_hex(k.r[4]), gt_hex(A));
        }
        EXPECT_EQ(got, w.calls);
        EXPECT_EQ(f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(f.get8(A + act::CROUCH), w.crouch);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), gt_hex(w.vx));
        EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), gt_hex(w.vh));
        EXPECT_EQ(gt_hex(f.get32(A + act::AX)), gt_hex(w.ax));
        EXPECT_EQ(gt_hex(f.get32(A + act::AHEIGHT)), gt_hex(w.ah));
        EXPECT_EQ(gt_hex(f.get32(A + act::HEIGHT)), gt_hex(w.height));
        EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), gt_hex(w.carry));
    }
}

TEST(St121GliderActions, SpecialEnd) {
    guest_fixture f{&st121_module};
    f.fill(A, A + 440, 0x55);
    const uint32_t sp = f.c.r[15];
    // R14 first and the return address on top, matching the order in which the end pops them.
    f.push_arg(0xB0B0000Eu);
    f.push_arg(0xB0B00001u);
    // R0 is the offset for the store of R2, here the motion mode 6; R3 supplies the 1 that goes
    // into the stance.
    f.c.r[14] = A, f.c.r[0] = act::MOTION, f.c.r[2] = 6, f.c.r[3] = 1;
    f.run_raw(0x0609C9FEu);
    EXPECT_EQ(f.get8(A + act::MOTION), 6u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 1u);
    EXPECT_EQ(f.c.r[0], 272u) << "R0 left at the stance's offset";
    // Still the filler, so the action is set before this entry.
    EXPECT_EQ(f.get8(A + act::ACTION), 0x55u);
    EXPECT_EQ(gt_hex(f.c.next), "B0B00001");
    EXPECT_EQ(gt_hex(f.c.r[14]), "B0B0000E");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
    // The end returns through the popped address without calling a service.
    EXPECT_TRUE(f.calls.empty());
}

TEST(St121GliderActions, ParameterBlock) {
    guest_fixture f{&st121_module};
    f.fill(A, A + 440, 0);
    f.c.r[4] = A;
    f.run(0x0609C7D4u);
    EXPECT_EQ(gt_hex(f.get32(A + act::PARAMS)), "06093F4C");
    // 256 is 0x100, a scale of 1.0; the block was zeroed, so the routine stores it.
    EXPECT_EQ(f.get16(A + act::SCALE), 256u);
}

}  // namespace
