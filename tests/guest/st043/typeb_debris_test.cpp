// The second fighter kind's debris throws: the airborne one (fall, further jump, landing) and the
// standing one, their inner entries and the unused exit.
#include <gtest/gtest.h>

#include "typeb_rig.h"

namespace {

constexpr uint32_t SR = game::SPAWN_REQUEST, RANDOM = k0::F_06012336, SINE = k0::F_06009764,
                   COSINE = k0::F_06009772, COPY = game::F_0606F434, SOUND = k0::F_060082B4,
                   SPAWN = game::F_06077FFC, LAND = game::F_0606ACC0;

// The trigonometry stubbed: the sine's low halfword 0x0123 (high bits set), the cosine's -256.
void trig(guest_fixture &f, uint32_t random) {
    f.stub(RANDOM, [random](sh2_ctx &c) {
        c.r[0] = random;
        c.r[4] = 0xDEADBEEFu;
    });
    f.stub(SINE, [](sh2_ctx &c) {
        c.r[0] = 0xABCD0123u;
        c.r[4] = 0xDEADBEEFu;
    });
    f.stub(COSINE, [](sh2_ctx &c) {
        c.r[0] = 0x0000FF00u;
        c.r[4] = 0xDEADBEEFu;
    });
}

std::vector<uint32_t> throw_calls(bool allocated) {
    std::vector<uint32_t> v = {RANDOM, SINE, COSINE, k0::F_060094F4, k0::F_06009478};
    if (allocated) {
        for (uint32_t a : {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                           game::F_0606CDB8, COPY, SOUND, SPAWN})
            v.push_back(a);
    }
    return v;
}

// The debris child and the flash request, from an actor at the rig's position facing `facing`.
void expect_debris(const guest_fixture &f, uint8_t facing, uint32_t ax, uint32_t ah) {
    const uint32_t p = TB_C1;
    const uint32_t x = facing ? ax - 0x400000 : ax + 0x400000;
    EXPECT_EQ(f.get8(p + act::KIND), 1u);
    EXPECT_EQ(f.get8(p + act::ACTION), 7u);
    EXPECT_EQ(f.get8(p + act::MOTION), 4u);
    EXPECT_EQ(f.get16(p + act::COLOUR), 64u);
    EXPECT_EQ(gt_hex(f.get32(p + act::X)), gt_hex(x));
    EXPECT_EQ(gt_hex(f.get32(p + act::HEIGHT)), gt_hex(ah - 0x100000));
    EXPECT_EQ(f.get32(p + act::DEPTH), TB_D);
    EXPECT_EQ(gt_hex(f.get32(p + act::VX)), gt_hex(0x0123u * 32));
    EXPECT_EQ(gt_hex(f.get32(p + act::VHEIGHT)), gt_hex(256u * 32));
    for (uint32_t off : {act::VDEPTH, act::AX, act::AHEIGHT, act::MOTION_WORD})
        EXPECT_EQ(f.get32(p + off), 0u);
    EXPECT_EQ(f.get8(p + act::FACING), facing);
    EXPECT_EQ(f.get16(p + act::DEPTH_BIAS), 41u);
    EXPECT_EQ(f.get16(p + act::SCALE), 0x0100u);
    EXPECT_EQ(f.get16(p + 182), 64u);
    EXPECT_EQ(f.get8(p + act::BIT), 0x21u);
    EXPECT_EQ(f.get8(p + act::SAVED_SIDE), 0x43u);
    EXPECT_EQ(gt_hex(f.get32(p + 8)), gt_hex(TB_A));
    EXPECT_EQ(gt_hex(f.get32(SR + 4)), gt_hex(x));
    EXPECT_EQ(gt_hex(f.get32(SR + 8)), gt_hex(ah - 0x100000));
    EXPECT_EQ(f.get32(SR + 12), TB_D);
    for (uint32_t off = 16; off <= 36; off += 4) EXPECT_EQ(f.get32(SR + off), 0u);
    EXPECT_EQ(f.get16(SR + 42), 0x0100u);
    EXPECT_EQ(f.get16(SR + 46), 41u);
    EXPECT_EQ(f.get16(SR + 50), 0x1840u);
    EXPECT_EQ(f.get8(SR + 52), 16u);
    EXPECT_EQ(f.get8(SR + 54), 0u);
    EXPECT_EQ(f.get8(SR + 55), facing);
    EXPECT_EQ(f.get32(SR + 0), 0x5A5A5A5Au);
    EXPECT_EQ(f.get16(SR + 40), 0x5A5Au);
    EXPECT_EQ(f.get16(SR + 48), 0x5A5Au);
}

TEST(St043TypeBDebris, AngleSector) {
    struct row {
        const char *name;
        uint32_t random, angle;
    };
    const row rows[] = {{"0: 320", 0, 320},
                        {"0x3F: 383", 0x3F, 383},
                        {"higher bits ignored", 0xFFFFFFC0u, 320},
                        {"0x12345: 325", 0x12345, 325}};
    for (uint32_t addr : {0x060A135Eu, 0x060A16C0u}) {
        for (const row &w : rows) {
            SCOPED_TRACE(gt_hex(addr) + " " + w.name);
            guest_fixture f(&st043_module);
            tb_rig(f, 0, 2, 0, {0});
            trig(f, w.random);
            f.run(addr);
            ASSERT_EQ(calls_to(f, SINE).size(), 1u);
            EXPECT_EQ(calls_to(f, SINE)[0].r[4], w.angle);
            EXPECT_EQ(calls_to(f, COSINE)[0].r[4], w.angle);
            const auto alloc = calls_to(f, k0::F_06009478);
            ASSERT_EQ(alloc.size(), 1u);
            EXPECT_EQ(gt_hex(alloc[0].r[7]), gt_hex(0x0607B5EAu));
            EXPECT_EQ(alloc[0].r[4], 0xB0u);
            EXPECT_EQ(alloc[0].r[5], 0x210u);
            EXPECT_EQ(alloc[0].r[6], 3u);
            EXPECT_EQ(calls_to(f, k0::F_060094F4)[0].r[4], 320u);
        }
    }
}

TEST(St043TypeBDebris, StandingThrow) {
    for (uint8_t facing : {0, 1}) {
        SCOPED_TRACE(facing);
        guest_fixture f(&st043_module);
        tb_rig(f, facing, 2, 0, {TB_C1});
        trig(f, 0);
        f.fill(SR, SR + 60, 0x5A);
        f.run(0x060A16C0);
        EXPECT_EQ(tb_names(f.calls), tb_names(throw_calls(true)));
        EXPECT_EQ(calls_to(f, SOUND)[0].r[4], 29u);
        EXPECT_EQ(gt_hex(calls_to(f, COPY)[0].r[4]), gt_hex(TB_A));
        EXPECT_EQ(gt_hex(calls_to(f, COPY)[0].r[5]), gt_hex(TB_C1));
        EXPECT_EQ(gt_hex(f.calls.back().r[4]), gt_hex(SR));
        EXPECT_EQ(gt_hex(f.calls.back().pr), gt_hex(f.entry.pr));  // a tail jump
        expect_debris(f, facing, TB_X, TB_H);
        tb_expect_blocks(f, TB_C1);
        EXPECT_EQ(f.get32(TB_A + act::X), TB_X);  // the actor stays
    }
    struct row {
        const char *name;
        uint8_t end, frame;
        uint16_t timer;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"end: action 53 only", 1, 2, 0, {st043::F_060A0244}},
        {"frame 1", 0, 1, 0, {}},
        {"timer 1", 0, 2, 1, {}},
        {"no room", 0, 2, 0, throw_calls(false)},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        tb_rig(f, 0, w.frame, w.timer, {0});
        trig(f, 0);
        f.fill(SR, SR + 60, 0x5A);
        f.put8(TB_A + act::ANIM_END, w.end);
        f.run(0x060A16C0);
        EXPECT_EQ(tb_names(f.calls), tb_names(w.calls));
        if (w.end) {
            EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(TB_A));
        }
        EXPECT_EQ(f.get32(SR + 4), 0x5A5A5A5Au);
    }
}

TEST(St043TypeBDebris, AirborneThrow) {
    struct row {
        const char *name;
        uint8_t facing, frame;
        uint16_t pressed;
        uint8_t jumps;
        uint32_t height;
        std::vector<uint32_t> children;
        bool jump, thrown, lands;
    };
    const uint32_t FL = 0x00300000u;  // the floor
    const row rows[] = {
        {"throw in the air", 0, 2, 0, 0, 0x100000, {TB_C1}, false, true, false},
        {"throw, facing 1", 1, 2, 0, 0, 0x100000, {TB_C1}, false, true, false},
        {"throw then land", 0, 2, 0, 0, 0x2F0000, {TB_C1}, false, true, true},
        {"no room: still lands", 0, 2, 0, 0, 0x2F0000, {0}, false, false, true},
        {"0x10 without jumps left", 0, 2, 0x10, 0, 0x100000, {TB_C1}, false, true, false},
        {"further jump: no throw", 0, 2, 0x10, 2, 0x100000, {TB_C1}, true, false, false},
        {"jumps left, 0x10 not pressed", 0, 2, 0x20, 2, 0x100000, {TB_C1}, false, true, false},
        {"frame 1: lands only", 0, 1, 0, 0, 0x2F0000, {TB_C1}, false, false, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        guest_fixture f(&st043_module);
        tb_rig(f, w.facing, w.frame, 0, w.children);
        trig(f, 0);
        f.fill(SR, SR + 60, 0x5A);
        f.stub(st043::AIR_JUMP, [&f](sh2_ctx &) {
            f.put8(TB_A + act::FRAME, 0);
            f.put16(TB_A + act::FRAME_TIMER, 0xFFFF);
        });
        f.put16(TB_A + act::PRESSED, w.pressed);
        f.put8(TB_A + act::AIR_JUMPS, w.jumps);
        f.put32(TB_A + act::HEIGHT, w.height);
        f.put32(TB_A + act::FLOOR, FL);
        f.put32(TB_A + act::VX, 0x20000);
        f.put32(TB_A + act::VHEIGHT, 0x8000);
        f.put32(TB_A + act::AHEIGHT, 0x8000);
        f.run(0x060A135E);
        const uint32_t ax = w.facing ? TB_X - 0x20000 : TB_X + 0x20000, ah = w.height + 0x10000;
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::X)), gt_hex(ax));
        EXPECT_EQ(f.get32(TB_A + act::VHEIGHT), 0x10000u);
        EXPECT_EQ(gt_hex(f.get32(TB_A + act::HEIGHT)), gt_hex(ah));
        std::vector<uint32_t> want;
        if (w.jump) want.push_back(st043::AIR_JUMP);
        if (w.frame == 2 && !w.jump) {
            const auto t = throw_calls(w.children[0] != 0);
            want.insert(want.end(), t.begin(), t.end());
        }
        if (w.lands) want.push_back(LAND);
        EXPECT_EQ(tb_names(f.calls), tb_names(want));
        for (const call_rec &c : f.calls) {
            if (c.addr == LAND || c.addr == st043::AIR_JUMP) {
                EXPECT_EQ(gt_hex(c.r[4]), gt_hex(TB_A));
            }
        }
        if (w.thrown) {
            expect_debris(f, w.facing, ax, ah);
            tb_expect_blocks(f, TB_C1);
            EXPECT_EQ(gt_hex(calls_to(f, SPAWN)[0].r[4]), gt_hex(SR));
        } else {
            EXPECT_EQ(f.get32(SR + 4), 0x5A5A5A5Au);
        }
    }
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
        f.c.r[15] -= 28;
        for (uint32_t i = 0; i < 7; ++i) f.put32(f.c.r[15] + 4 * i, 0x0E0E0E00u + i);
        f.put32(f.c.r[15] + 12, pr);
        f.put16(f.c.r[15] + 4, 0x0123);
        f.put16(f.c.r[15], 0xFF00);
        f.c.pr = 0x06001234u;
        EXPECT_EQ(gt_hex(f.run_raw(w.addr)), gt_hex(pr));
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(f.c.r[14], 0x0E0E0E06u);
        EXPECT_EQ(f.c.r[13], 0x0E0E0E05u);
        EXPECT_EQ(f.c.r[12], 0x0E0E0E04u);
        EXPECT_EQ(tb_names(f.calls), tb_names(w.calls));
        if (w.field) {
            EXPECT_NE(f.get8(TB_C1 + w.field + 1), 0x5Au) << w.field;
        }
        if (w.kept) {
            EXPECT_EQ(f.get8(TB_C1 + w.kept), 0x5Au) << w.kept;
        }
        if (w.addr == 0x060A1464) {
            EXPECT_EQ(gt_hex(f.get32(TB_C1 + act::X)), gt_hex(TB_X + 0x400000));
        }
        if (w.addr == 0x060A1496 || w.addr == 0x060A17FC) {
            EXPECT_EQ(f.get32(TB_C1 + act::VHEIGHT), 256u * 32);
        }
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
