// The shockwave fighter: ST03VS.BIN's fighter of parameter block 0x0609364C held 0xDAC lower (the
// shared cases at that shift), and the points ST161.BIN enters it at that ST03VS.BIN does not.
#include <gtest/gtest.h>

#include <vector>

#include "guest/st161/module.h"
#include "stage/type_364c_cases.h"

namespace {

using namespace stage_type_364c_cases;

constexpr uint32_t SHIFT = 0u - 0xDACu;
const stage_type_364c K{&st161_module, SHIFT};
constexpr uint32_t O = 0x060C6000u;  // a new projectile

// Runs `entry` inside its routine's frame: the saves pushed as the routine pushes them (`pr` the index
// of PR among them, the others 0), and checks the return to the caller with the frame popped.
void inside(guest_fixture &f, uint32_t entry, int words, int pr) {
    const uint32_t sp = f.c.r[15];
    for (int i = 0; i < words; ++i) f.push_arg(i == pr ? f.c.pr : 0);
    EXPECT_EQ(gt_hex(f.run_raw(entry)), gt_hex(f.c.pr));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
}

TEST(St161ShockwaveFighter, SharedCases) {
    starters_write_their_row(K);
    check_sequence_order(K);
    motion_step_shakes_modes_and_rerun(K);
    reaction_step(K);
    ground_check(K);
    special_sequences(K);
}

// The fighter's routines land at ST161.BIN's own addresses.
TEST(St161ShockwaveFighter, ModelAddressesMapToTheStage) {
    EXPECT_EQ(gt_hex(K.at(s::F_0609D2F2)), "0609C546");
    EXPECT_EQ(gt_hex(K.at(s::F_0609DB7A)), "0609CDCE");
    EXPECT_EQ(gt_hex(K.at(s::F_0609E19C)), "0609D3F0");
}

// The entries only ST161.BIN has, each from its own point with the registers the guest has there.
TEST(St161ShockwaveFighter, InnerEntries) {
    // 0609C624: the strong shockwave's setter at its second reset: the routine in R3, then the row and
    // the facing routine as a tail.
    {
        SCOPED_TRACE("0609C624");
        guest_fixture f(&st161_module);
        f.fill(A, A + 440, 0xEE);
        f.c.r[14] = A;
        f.c.r[3] = 0x06071234u;
        f.stub(0x06071234u, [](sh2_ctx &x) { x.r[4] = 0; });
        f.stub(game::F_0606C66E);
        inside(f, 0x0609C624u, 2, 1);
        ASSERT_EQ(order(f), (std::vector<uint32_t>{0x06071234u, game::F_0606C66E}));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].pr), "0609C62C");
        EXPECT_EQ(gt_hex(f.calls[1].r[4]), gt_hex(A));
        EXPECT_EQ(f.get8(A + act::ACTION), 217u);
        EXPECT_EQ(f.get8(A + act::MOTION), 27u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "EEEEEEEE");
    }
    // 0609CCB0: mode 30 at the new projectile's scale: half the fighter's scale, its life, heading,
    // side bytes and owner, the stat copy, then the hold step (frame 2: placed in front and above).
    {
        SCOPED_TRACE("0609CCB0");
        guest_fixture f(&st161_module);
        f.fill(A, A + 440, 0);
        f.fill(O, O + 320, 0);
        f.put16(A + act::SCALE, 0xFF01u);  // -255: halved toward zero
        f.put8(A + act::FACING, 1);
        f.put8(A + act::FRAME, 2);
        f.put16(A + act::FRAME_TIMER, 8);
        f.put32(A + act::X, 0x00100000u);
        f.put32(A + act::HEIGHT, 0x00200000u);
        f.put16(A + act::SCALE_X, 2);
        f.put16(A + act::SCALE_Y, 1);
        f.put32(A + obj::LINK, O);
        f.put16(O + obj::HEADING, 0);
        f.c.r[14] = A;
        f.c.r[13] = f.c.r[5] = O;
        f.c.r[0] = act::SCALE;
        f.stub(game::F_0606F434);
        inside(f, 0x0609CCB0u, 4, 2);
        ASSERT_EQ(order(f), (std::vector<uint32_t>{game::F_0606F434}));
        EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
        EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(O));
        EXPECT_EQ(f.get16(O + obj::SCALE), 0xFF81u);  // -127
        EXPECT_EQ(f.get16(O + obj::COUNTER), 64u);
        EXPECT_EQ(gt_hex(f.get32(O + obj::PARENT)), gt_hex(A));
        EXPECT_EQ(gt_hex(f.get32(O + obj::X)), gt_hex(0x00100000u - (2u << 11)));
        EXPECT_EQ(gt_hex(f.get32(O + obj::HEIGHT)), gt_hex(0x00200000u - 0x5000u));
        EXPECT_EQ(f.get16(O + obj::HEADING), 0x017Eu);  // 384, less 2 past timer 7
    }
    // 0609D1E8: slot 10 with 0x01 from its facing write: facing 0, the rush 218, the slot consumed.
    // 0609D24C: the rows of slots 12 and 13 only (slots 8 to 11 are not looked at).
    struct row {
        const char *name;
        uint32_t entry;
        uint32_t slots;
        uint32_t r5, r4;
        uint32_t starter;
        int facing;
        uint32_t slots_after;
    };
    const row rows[] = {
        {"0609D1E8", 0x0609D1E8u, 1u << 10, 0, 0, 0x0609C6DCu, 0, 0},
        {"0609D24C: slot 12, 0x01", 0x0609D24Cu, (1u << 12) | (1u << 8), 1, 0, 0x0609C74Cu, 0, 1u << 8},
        {"0609D24C: slot 13, 0x04", 0x0609D24Cu, (1u << 13) | (1u << 10), 0, 4, 0x0609C714u, 1, 1u << 10},
        {"0609D24C: slot 12 without a button", 0x0609D24Cu, 1u << 12, 0, 0, 0, -1, 1u << 12},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st161_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::FACING, 7);
        for (uint32_t n = 8; n <= 13; ++n) f.put8(done(n), (w.slots >> n) & 1u);
        f.c.r[14] = A;
        f.c.r[13] = 0;
        f.c.r[12] = 1;
        f.c.r[5] = w.r5;
        f.c.r[4] = w.r4;
        if (w.starter) f.stub(w.starter, [](sh2_ctx &x) { x.r[4] = 0; });
        inside(f, w.entry, 4, 3);
        EXPECT_EQ(f.c.r[0], w.starter ? 1u : 0u);
        EXPECT_EQ(order(f), w.starter ? std::vector<uint32_t>{w.starter} : std::vector<uint32_t>{});
        EXPECT_EQ(f.get8(A + act::FACING), w.facing < 0 ? 7u : (uint32_t)w.facing);
        for (uint32_t n = 8; n <= 13; ++n) EXPECT_EQ(f.get8(done(n)), (w.slots_after >> n) & 1u) << n;
    }
    // 0609D2FA: the check selection at the ground check's return: a started attack ends it, else the
    // air check runs when bit 3 is set.
    for (uint32_t r0 : {0x01u, 0x100u}) {
        SCOPED_TRACE(r0);
        guest_fixture f(&st161_module);
        f.fill(A, A + 440, 0);
        f.put8(A + act::CHECKS, 0x08);
        f.c.r[14] = A;
        f.c.r[0] = r0;
        f.stub_ret(0x0609D0EEu, 0);
        inside(f, 0x0609D2FAu, 2, 1);
        EXPECT_EQ(order(f), r0 == 1 ? std::vector<uint32_t>{} : std::vector<uint32_t>{0x0609D0EEu});
    }
}

}  // namespace
