// The second fighter kind's debris throws: the airborne one (fall, further jump, landing) and the
// standing one, their inner entries and the unused exit.
#include <gtest/gtest.h>

#include "typeb_rig.h"

#include "stage/type_b_air_cases.h"

namespace {

// Checks the debris throws in two ways. Three tests hand KIND to the shared cases in
// stage/type_b_air_cases.h; the others jump to addresses inside the routines, with the registers
// and the stacked frame built by hand to look as the skipped code would leave them. After a run
// they compare the recorded calls, bytes of the child at TB_C1 and the registers popped from the
// frame. The frame's layout must match the pops of the entered code, or the return address comes
// from the wrong word.
const stage_held_at KIND{&st043_module, 0};

TEST(St043TypeBDebris, AngleSector) {
    stage_type_b_air_cases::angle_sector(KIND);
}
TEST(St043TypeBDebris, StandingThrow) {
    stage_type_b_air_cases::standing_throw(KIND);
}
TEST(St043TypeBDebris, AirborneThrow) {
    stage_type_b_air_cases::airborne_throw(KIND);
}

constexpr uint32_t SR = game::SPAWN_REQUEST, RANDOM = k0::F_06012336, SINE = k0::F_06009764,
                   COSINE = k0::F_06009772, COPY = game::F_0606F434, SOUND = k0::F_060082B4,
                   SPAWN = game::F_06077FFC, LAND = game::F_0606ACC0;

// The trigonometry stubbed: the sine's low halfword 0x0123 (high bits set), the cosine's -256.
void trig(guest_fixture &f, uint32_t random) {
    // The three stubs spoil R4 on return, so code that counts on R4 surviving one of these calls
    // shows up as a wrong result.
    f.stub(RANDOM, [random](sh2_ctx &c) {
        c.r[0] = random;
        c.r[4] = 0xDEADBEEFu;
    });
    f.stub(SINE, [](sh2_ctx &c) {
        c.r[0] = 0xABCD0123u;
        c.r[4] = 0xDEADBEEFu;
    });
    // Only the low halfword carries the value: 0xFF00 is -256 as a signed 16-bit number but 65280
    // if the whole register is used, so a missing sign extension is noticed.
    f.stub(COSINE, [](sh2_ctx &c) {
        c.r[0] = 0x0000FF00u;
        c.r[4] = 0xDEADBEEFu;
    });
}

// The first five calls are expected whether or not a child is allocated; the other eight follow
// only with one.
std::vector<uint32_t> throw_calls(bool allocated) {
    std::vector<uint32_t> v = {RANDOM, SINE, COSINE, k0::F_060094F4, k0::F_06009478};
    if (allocated) {
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, COPY, SOUND, SPAWN})
            v.push_back(a);
    }
    return v;
}

// The inner entries inside the full frame (R14 to MACL pushed, then the cosine and sine words).
TEST(St043TypeBDebris, InnerEntries) {
    struct row {
        const char *name;
        uint32_t addr;
        uint32_t r0, r2, r3, r4, r5;
        std::vector<uint32_t> calls;
        uint32_t field;  // a debris field the entry writes (0 = none)
        uint32_t kept;   // one it leaves
    };
    const std::vector<uint32_t> TAIL_AIR = {COPY, SOUND, SPAWN}, TAIL = {COPY, SOUND, SPAWN};
    // Unsigned wrap gives 0xFFF00000, that is -0x100000. The X row puts it in R3 with TB_X in R2
    // and expects X to end 0x400000 above TB_X.
    const uint32_t S3X = 0xFFFFFFFFu * 0x100u * 0x1000u;  // s x scale x 0x1000, facing 0
    const row rows[] = {
        {"1424 after the box block",
         0x060A1424,
         0,
         0,
         0,
         TB_C1,
         0,
         {game::F_0606CD5C, game::F_0606CDB8, COPY, SOUND, SPAWN},
         act::KIND,
         0},
        {"1432 after the last block", 0x060A1432, 0, 0, 0, 0, 0, TAIL_AIR, act::KIND, 0},
        {"1464 the X from R2 and R3", 0x060A1464, 124, TB_X, S3X, 64, 0, TAIL_AIR, act::X, act::KIND},
        {"1496 the height speed from R3", 0x060A1496, 140, 0, 0xFFFFFF00u, 64, 0, TAIL_AIR, act::VHEIGHT,
         act::X},
        {"14CA from +182", 0x060A14CA, 182, 0, 0, 0, TB_C1, TAIL_AIR, 182, act::SCALE},
        {"1570 the flash's spawn", 0x060A1570, 0, 0, 0, SR, 0, {SPAWN}, 0, act::KIND},
        {"172C the timer test on", 0x060A172C, 0, 0, 0, 0, 0, throw_calls(true), act::KIND, 0},
        {"175C the count through R3",
         0x060A175C,
         0,
         0,
         k0::F_060094F4,
         320,
         0,
         {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
          game::F_0606CD5C, game::F_0606CDB8, COPY, SOUND, SPAWN},
         act::KIND,
         0},
        {"1796 R4 = 196", 0x060A1796, 0, 0, 0, 196, 0, {game::F_0606CDB8, COPY, SOUND, SPAWN}, act::KIND, 0},
        {"17EC from the height", 0x060A17EC, 128, 0, 0, 0, 0, TAIL, act::HEIGHT, act::X},
        {"17FC from the height speed", 0x060A17FC, 0, 0, 0, 0, 0, TAIL, act::VHEIGHT, act::VX},
        {"180A from the accelerations", 0x060A180A, 140, 0, 0, 0, 0, TAIL, act::VDEPTH, act::VHEIGHT},
        {"1830 from the scale", 0x060A1830, 164, 0, 0, 64, 0, TAIL, act::SCALE, act::FACING},
        {"183C from the second mark", 0x060A183C, 261, 0, 0, 0, TB_C1, TAIL, 8, act::BIT},
        {"186E the request's scale", 0x060A186E, 164, 0, 0, SR, 0, {SPAWN}, 0, act::KIND},
        {"1874 the request from R2, R3", 0x060A1874, 0, 16, 0x0100, SR, 0, {SPAWN}, 0, act::KIND},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        tb_rig(f, 0, 2, 0, {TB_C1});
        trig(f, 0);
        f.fill(SR, SR + 60, 0x5A);
        f.put32(TB_A + act::FLOOR, 0x7FFFFFFF);  // in the air
        f.c.r[13] = TB_A;
        f.c.r[14] = TB_C1;
        f.c.r[12] = 0;
        f.c.r[0] = w.r0;
        f.c.r[2] = w.r2;
        f.c.r[3] = w.r3;
        f.c.r[4] = w.r4;
        f.c.r[5] = w.r5;
        // The frame: R14, R13, R12, PR, MACL, then the sine (R15 + 4) and cosine (R15 + 0) words.
        const uint32_t sp = f.c.r[15], pr = f.c.pr;
        // Seven longwords make the 28 bytes. Word i is filled with 0x0E0E0E00 + i, so a restored
        // register names its slot: R12 comes from offset 16 (word 4), R13 from 20 (word 5) and R14
        // from 24 (word 6). Offset 12 then gets the real return address.
        f.c.r[15] -= 28;
        for (uint32_t i = 0; i < 7; ++i) f.put32(f.c.r[15] + 4 * i, 0x0E0E0E00u + i);
        f.put32(f.c.r[15] + 12, pr);
        f.put16(f.c.r[15] + 4, 0x0123);
        f.put16(f.c.r[15], 0xFF00);
        // A wrong PR in the register proves that the entry returns through the frame's copy.
        f.c.pr = 0x06001234u;
        EXPECT_EQ(gt_hex(f.run_raw(w.addr)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(f.c.r[14], 0x0E0E0E06u);
        EXPECT_EQ(f.c.r[13], 0x0E0E0E05u);
        EXPECT_EQ(f.c.r[12], 0x0E0E0E04u);
        EXPECT_EQ(tb_names(f.calls), tb_names(w.calls));
        // The value 0x5A marks a child byte as untouched. The loop fills only the request with it,
        // so the set-up has to leave it in the child. An offset of 0 skips the check.
        if (w.field) {
            EXPECT_NE(f.get8(TB_C1 + w.field + 1), 0x5Au) << w.field;
        }
        if (w.kept) {
            EXPECT_EQ(f.get8(TB_C1 + w.kept), 0x5Au) << w.kept;
        }
        if (w.addr == 0x060A1464) {
            EXPECT_EQ(gt_hex(f.get32(TB_C1 + act::X)), gt_hex(TB_X + 0x400000));
        }
        // Both entries must reach 8192. The first is given -256 in R3; the second starts with its
        // five table registers at 0, while the frame's cosine word holds -256.
        if (w.addr == 0x060A1496 || w.addr == 0x060A17FC) {
            EXPECT_EQ(f.get32(TB_C1 + act::VHEIGHT), 256u * 32);
        }
        // R3 is expected in the request's halfword at 42 and R2 in its byte at 52; neither value
        // can be mistaken for the 0x5A filling.
        if (w.addr == 0x060A1874) {
            EXPECT_EQ(f.get16(SR + 42), 0x0100u);
            EXPECT_EQ(f.get8(SR + 52), 16u);
        }
    }
}

// 060A16CC: four saves pushed, R13 the actor and R0 the end flag's offset; R4 is not the actor.
TEST(St043TypeBDebris, StandingFramed) {
    for (uint8_t end : {1, 0}) {
        SCOPED_TRACE(end);
        guest_fixture f(&st043_module);
        tb_rig(f, 0, 3, 0);
        f.put8(TB_A + act::ANIM_END, end);
        f.c.r[13] = TB_A;
        f.c.r[0] = act::ANIM_END;
        // R4 starts at 0, so the later check that the call receives TB_A passes only if the entry
        // loads R4 itself. With the end flag clear, no call may be made.
        f.c.r[4] = 0;
        tb_run_inner(f, 0x060A16CC, 4, 0);
        EXPECT_EQ(tb_names(f.calls), end ? tb_names(std::vector<uint32_t>{st043::F_060A0244}) : "");
        if (end) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(TB_A));
        }
    }
}

TEST(St043TypeBDebris, UnusedExit) {
    guest_fixture f(&st043_module);
    const uint32_t sp = f.c.r[15], pr = f.c.pr;
    // Eight longwords are popped. R14 is loaded twice, first with 0x11111111 and at the end with
    // 0x0E0E0E0E, and the last load must win.
    f.c.r[15] -= 32;
    // From R15: a word for R14, two more, MACL, PR, R12, R13, R14.
    const uint32_t words[8] = {0x11111111, 0x22222222, 0x33333333, 0x44444444,
                               pr,         0x0C0C0C0C, 0x0D0D0D0D, 0x0E0E0E0E};
    for (uint32_t i = 0; i < 8; ++i) f.put32(f.c.r[15] + 4 * i, words[i]);
    f.c.pr = 0;
    EXPECT_EQ(gt_hex(f.run_raw(0x060A18FA)), gt_hex(pr));
    EXPECT_EQ(f.c.r[15], sp);
    EXPECT_EQ(f.c.macl, 0x44444444u);
    EXPECT_EQ(f.c.r[12], 0x0C0C0C0Cu);
    EXPECT_EQ(f.c.r[13], 0x0D0D0D0Du);
    EXPECT_EQ(f.c.r[14], 0x0E0E0E0Eu);
}

}  // namespace
