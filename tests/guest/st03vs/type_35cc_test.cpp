// The character type of parameter block 0x060935CC: the movement, attack and air attack inputs, the
// per-sub-step checks and motion step, the button sequences and the six action starters.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "types_a_rig.h"

namespace {

using namespace types_a;

TEST(St03vsType35cc, MovementInput) {
    struct row {
        const char *name;
        uint16_t h;
        uint8_t a, f, s;
        uint32_t setter;
        uint8_t facing;
    };
    const row rows[] = {
        {"+X with a depth bit", 0x8080, 16, 0, 0, game::F_0606C25C, 0},
        {"jump", 0x0010, 16, 0, 0, game::F_0606AB4E, 0},
        {"jump before the turn", 0x0050, 22, 0, 0, game::F_0606AB4E, 0},
        {"jump held during the jump: the turn", 0x0050, 25, 0, 0, game::F_0606AAAC, 1},
        {"turn while walking", 0x0040, 22, 0, 0, game::F_0606AAAC, 1},
        {"turn toward +X", 0x0080, 16, 1, 0, game::F_0606AAAC, 0},
        {"no turn during the turn", 0x0040, 17, 0, 0, 0, 0},
        {"no turn with the action flag", 0x0040, 16, 0, 1, 0, 0},
        {"walk from 16", 0x0080, 16, 0, 0, game::F_0606AB1C, 0},
        {"walk from 1", 0x0040, 1, 1, 0, game::F_0606AB1C, 1},
        {"no walk from 18", 0x0080, 18, 0, 0, 0, 0},
        {"0x20 with the direction: no walk", 0x00A0, 16, 0, 0, 0, 0},
        {"walking, nothing held: stand", 0x0000, 22, 0, 0, game::F_0606AA00, 0},
        {"turn action, nothing held", 0x0000, 17, 0, 0, 0, 0},
        {"nothing", 0x0000, 16, 0, 0, 0, 0},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        r.f.put16(A + act::HELD, w.h);
        r.f.put8(A + act::ACTION, w.a);
        r.f.put8(A + act::FACING, w.f);
        r.f.put8(A + act::CROUCH, w.s);
        r.run(st03vs::F_0609AE2C);
        EXPECT_EQ(r.called(), w.setter ? std::vector<uint32_t>{w.setter} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
    }
}

TEST(St03vsType35cc, AttackInput) {
    struct row {
        const char *name;
        uint8_t a;
        std::vector<uint32_t> slots;
        uint16_t h, p;
        uint32_t call;  // 0: none
        uint32_t r0;
        uint8_t facing;
    };
    const uint32_t RUN = st03vs::F_0609B064, HOP = st03vs::F_0609B094, L163 = st03vs::F_0609B0C8,
                   L161 = st03vs::F_0609B106;
    const row rows[] = {
        {"slot 2: run toward +X", 16, {2}, 0, 0, RUN, 298, 0},
        {"slots 2 and 3: slot 2", 16, {2, 3}, 0, 1, RUN, 298, 0},
        {"slot 3: run toward -X", 16, {3}, 0, 0, RUN, 302, 1},
        {"running: slot 4's back hop", 23, {2, 4}, 0, 0, HOP, 306, 9},
        {"hopping: slot 4 ignored, the buttons", 24, {4}, 0, 1, game::F_0606AF70, 1, 9},
        {"hopping: slot 2 still runs", 24, {2}, 0, 0, RUN, 298, 0},
        {"0x20 alone and 0x04: 160", 16, {}, 0x20, 4, game::F_0606AF0C, 1, 9},
        {"+X and 0x01: 163", 16, {}, 0x0080, 1, L163, 1, 9},
        {"-X and 0x04: 161", 16, {}, 0x0040, 4, L161, 1, 9},
        {"both directions: the +X test", 16, {}, 0x00C0, 4, L161, 1, 9},
        {"only the low byte counts", 16, {}, 0x8000, 5, game::F_0606AF70, 1, 9},
        {"0x10 alone: none", 16, {}, 0x0010, 1, 0, 0, 9},
        {"a direction and no button", 16, {}, 0x0080, 0, 0, 0, 9},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r({RUN, HOP, L163, L161});
        r.f.put8(A + act::ACTION, w.a);
        r.f.put8(A + act::FACING, 9);
        for (uint32_t n : w.slots) r.f.put8(A + done_of(n), 1);
        r.f.put16(A + act::HELD, w.h);
        r.f.put16(A + act::PRESSED, w.p);
        r.run(st03vs::F_0609AF1C);
        EXPECT_EQ(r.called(), w.call ? std::vector<uint32_t>{w.call} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], w.r0);
        EXPECT_EQ(r.f.get8(A + act::FACING), w.facing);
        if (w.r0 > 1) {
            EXPECT_EQ(r.f.get8(A + w.r0), 0u) << "the acted-on slot cleared";
        }
        if (w.slots.size() == 2 && w.r0 == 298) {
            EXPECT_EQ(r.f.get8(A + done_of(3)), 1u) << "the other left";
        }
    }
    // 0609AFD8: the -X test on the local under the frame.
    for (const auto &[d, call] : {std::pair{0x40u, L163}, std::pair{0x80u, 0u}}) {
        SCOPED_TRACE(d);
        rig r({L163});
        r.f.put16(A + act::PRESSED, 1);
        r.f.push_arg(0xA5A50000);  // R14
        r.f.push_arg(0xA5A50001);  // PR
        const uint32_t sp = r.f.c.r[15];
        r.f.push_arg(d << 16);
        r.f.c.r[14] = A;
        r.f.run_raw(0x0609AFD8);
        EXPECT_EQ(r.called(), call ? std::vector<uint32_t>{call} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], call ? 1u : 0u);
        EXPECT_EQ(gt_hex(r.f.c.next), "A5A50001");
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(sp + 8));
    }
}

TEST(St03vsType35cc, AirAttackInput) {
    for (const auto &[p, call] : {std::pair{1u, game::F_0606B100}, std::pair{5u, game::F_0606B100},
                                  std::pair{4u, game::F_0606B0BC}, std::pair{2u, 0u}}) {
        SCOPED_TRACE(p);
        rig r;
        r.f.put16(A + act::PRESSED, p);
        r.f.put16(A + act::HELD, 0x20);
        r.run(st03vs::F_0609B002);
        EXPECT_EQ(r.called(), call ? std::vector<uint32_t>{call} : std::vector<uint32_t>{});
        EXPECT_EQ(r.f.c.r[0], call ? 1u : 0u);
    }
}

TEST(St03vsType35cc, ChecksMotionAndButtonSequences) {
    const uint32_t MOVE = st03vs::F_0609AE2C, ATTACK = st03vs::F_0609AF1C, AIR = st03vs::F_0609B002,
                   LEAP = st03vs::F_0609B1A0;
    struct row {
        const char *name;
        uint8_t checks, reaction;
        uint32_t attack_r0;
        std::vector<uint32_t> calls;
    };
    const row rows[] = {
        {"all three", 0x0B, 0, 0x200, {MOVE, ATTACK, AIR}},
        {"an attack ends them", 0x0A, 0, 298, {ATTACK}},
        {"bits 2 and 4 select nothing", 0x14, 0, 0, {}},
        {"a pending reaction blocks all", 0x0B, 1, 0, {}},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r({MOVE, AIR});
        r.f.stub_ret(ATTACK, w.attack_r0);
        r.f.put8(A + act::CHECKS, w.checks);
        r.f.put8(A + act::REACTION, w.reaction);
        r.run(st03vs::F_0609AD82);
        EXPECT_EQ(r.called(), w.calls);
    }
    // The motion step: mode 26 is the leap, the others the common step; the checks again on re-run 1.
    for (const auto &[mode, rerun, want] : {std::tuple{26, 0, std::vector<uint32_t>{LEAP}},
                                            {27, 0, std::vector<uint32_t>{game::F_0606943C}},
                                            {26, 1, std::vector<uint32_t>{LEAP, MOVE}}}) {
        SCOPED_TRACE(mode * 10 + rerun);
        rig r({MOVE, LEAP});
        r.f.put8(A + act::MOTION, mode);
        r.f.put8(A + act::RERUN, rerun);
        r.f.put8(A + act::CHECKS, 0x01);
        r.run(0x0609ADD0);
        EXPECT_EQ(r.called(), want);
        EXPECT_EQ(r.f.get8(A + act::RERUN), 0u);
    }
    // The button sequences: the standard recognisers, then slots 8 and 9, the second as a tail call.
    rig b;
    b.run(0x0609AE0A);
    ASSERT_EQ(b.called(), (std::vector<uint32_t>{game::F_0606CE6E, game::F_0606925C, game::F_0606925C}));
    EXPECT_EQ(gt_hex(b.f.calls[1].r[5]), "06092C8C");
    EXPECT_EQ(b.f.calls[1].r[6], 8u);
    EXPECT_EQ(gt_hex(b.f.calls[2].r[4]), gt_hex(A));
    EXPECT_EQ(gt_hex(b.f.calls[2].r[5]), "06092CA4");
    EXPECT_EQ(b.f.calls[2].r[6], 9u);
    EXPECT_EQ(gt_hex(b.f.calls[2].pr), gt_hex(SH2_SENTINEL_PR));
}

TEST(St03vsType35cc, Starters) {
    struct row {
        const char *name;
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint8_t action, mode;
        uint32_t vx, vh, ah;  // 0xFFFFFFFF: left as it was
        int16_t gauge;
    };
    const uint32_t KEEP = 0xFFFFFFFFu;
    const row rows[] = {
        {"run", 0x0609B064, {game::F_0606C5F0}, 23, 19, 0x00040000, 0, KEEP, 10},
        {"back hop", 0x0609B094, {game::F_0606C5F0}, 24, 21, 0xFFFC8000u, 0xFFFC0000u, 0x4000, 10},
        {"leap 163",
         0x0609B0C8,
         {game::F_0606C62E, game::F_0606C5F0, game::F_0606C66E},
         163,
         26,
         0x00030000,
         0xFFFD0000u,
         0x4000,
         10},
        {"leap 161, ended by 0609B138",
         0x0609B106,
         {game::F_0606C62E, game::F_0606C5F0, st03vs::F_0609B138},
         161,
         26,
         0x00040000,
         0xFFFC0000u,
         KEEP,
         10},
        {"special 217: no lower bound", 0x0609B144, {game::F_0606C5F0}, 217, 5, KEEP, KEEP, KEEP, -10},
        {"special 216", 0x0609B172, {game::F_0606C5F0}, 216, 5, KEEP, KEEP, KEEP, -6},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.name);
        rig r;
        // 0609B138 pops the starter's frame (PR, then R14) and leaves.
        r.f.stub(st03vs::F_0609B138, [&r](sh2_ctx &c) {
            c.pr = r.f.get32(c.r[15]);
            c.r[14] = r.f.get32(c.r[15] + 4);
            c.r[15] += 8;
            c.next = c.pr;
        });
        r.f.put32(A + act::VX, 0x11), r.f.put32(A + act::VHEIGHT, 0x22), r.f.put32(A + act::AHEIGHT, 0x33);
        r.f.put32(A + act::AX, 0x44), r.f.put32(A + act::VDEPTH, 0x55), r.f.put32(A + act::MOTION_WORD, 0x66);
        r.f.put32(A + act::CARRY, 0x77);
        r.f.put8(A + act::CROUCH, 1), r.f.put8(A + act::AIR_JUMPS, 3);
        r.f.put16(A + act::GAUGE, 10);
        r.run(w.entry);
        EXPECT_EQ(r.called(), w.calls);
        if (w.entry != 0x0609B106) {
            EXPECT_EQ(gt_hex(r.f.calls.back().r[4]), gt_hex(A));
        }
        EXPECT_EQ(r.f.get8(A + act::ACTION), w.action);
        EXPECT_EQ(r.f.get8(A + act::MOTION), w.mode);
        EXPECT_EQ(r.f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(w.vx == KEEP ? 0x11 : w.vx));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::VHEIGHT)), gt_hex(w.vh == KEEP ? 0x22 : w.vh));
        EXPECT_EQ(gt_hex(r.f.get32(A + act::AHEIGHT)), gt_hex(w.ah == KEEP ? 0x33 : w.ah));
        EXPECT_EQ(r.f.get32(A + act::AX), 0x44u);
        EXPECT_EQ(r.f.get32(A + act::VDEPTH), 0x55u);
        EXPECT_EQ(r.f.get32(A + act::MOTION_WORD), 0x66u);
        EXPECT_EQ(r.f.get32(A + act::CARRY), w.action == 23 ? 0u : 0x77u);
        EXPECT_EQ(r.f.get8(A + act::AIR_JUMPS), w.mode == 5 ? 0u : 3u);
        EXPECT_EQ((int16_t)r.f.get16(A + act::GAUGE), w.gauge);
        if (w.entry == 0x0609B106) {
            EXPECT_EQ(r.f.calls.back().r[0] + 12, (uint32_t)act::AHEIGHT) << "R0 + 12: the gravity";
            EXPECT_EQ(gt_hex(r.f.calls.back().r[2]), "00004000");
            EXPECT_EQ(gt_hex(r.f.calls.back().r[14]), gt_hex(A));
        }
    }
}

}  // namespace
