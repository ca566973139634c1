// The fighter kind of parameter block 0609394C, written once against ST051.BIN's addresses for the
// stages that hold it at a shift (ST082.BIN's second fighter kind, 0xA234 higher): its action starters
// (each resets the actor's action fields and speeds through GAME.BIN, then writes the action, the motion
// mode, the crouch flag and its speeds; the three that carry the X speed into +212 first end by taking
// the facing from the held pad), its command recognisers with slots 8 and 9, its command check (action
// 216 from slot 8 or 9), its motion step (the kind's modes 26 to 29, GAME.BIN's for the others, then the
// asked-for second check step) and its reaction step (action 192 out of the knock-back actions, the
// kind's own action 184 for that reaction).
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_8 = 322, DONE_9 = 326;  // the completed bytes of slots 8 and 9

struct field {
    uint32_t offset, value;
};

// One starter: its calls and its fields. The calls return to ret (the module's address of the first
// return point), ret + 6 and (after the carry) ret + 12.
struct starter {
    bool carry = false;        // game_0606C62E before the reset, the facing from the pad at the end
    bool carry_first = false;  // +212 = 0 before the reset
    uint8_t action = 0, motion = 0, crouch = 0;
    bool floor = false;  // +128 = +120, written before the crouch flag
    std::initializer_list<field> fields{};
};

void start(sh2_ctx *c, uint32_t ret, const starter &s) {
    push_saves(c, st051::SAVES_06099CDA);
    c->r[14] = c->r[4];
    if (s.carry_first) wr32(c->r[14] + act::CARRY, 0);
    if (s.carry) {
        GCALL(c, game::F_0606C62E, ret);
        ret += 6;
        c->r[4] = c->r[14];
    }
    GCALL(c, game::F_0606C5F0, ret);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, ret + 6);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, s.action);
    wr8(a + act::MOTION, s.motion);
    if (s.floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, s.crouch);
    for (const field &f : s.fields) wr32(a + f.offset, f.value);
    c->r[4] = a;
    // Action 216 pops PR, then leaves through the kind's exit that pops R14 and returns: the same frame
    // popped as the others.
    pop_saves(c, st051::SAVES_06099CDA);
    if (s.carry) GJUMP(c, game::F_0606C66E);
    RTS(c);
}

}  // namespace

// 06099CDA (canonical): action 23, the run: GAME.BIN's mode 19 at 4.0, no height speed, +212 cleared.
SH2_BODY(stg_06099CDA, st051::F_06099CDA)
void stg_06099CDA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(
        c, img(m, 0x06099CE4u),
        {.action = 23, .motion = 19, .fields = {{act::VX, 0x00040000u}, {act::VHEIGHT, 0}, {act::CARRY, 0}}});
}
// 06099D10 (canonical): action 24, the back jump: GAME.BIN's mode 21, 4.0 back and 3.0 up, falling back
// at 0.25; +212 as it was.
SH2_BODY(stg_06099D10, st051::F_06099D10)
void stg_06099D10(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, img(m, 0x06099D1Au),
          {.action = 24,
           .motion = 21,
           .fields = {{act::VX, 0xFFFC0000u}, {act::VHEIGHT, 0xFFFD0000u}, {act::AHEIGHT, 0x00004000u}}});
}
// 06099D4A (canonical): action 32, the idle move: the kind's mode 26 at 2.5, +212 cleared.
SH2_BODY(stg_06099D4A, st051::F_06099D4A)
void stg_06099D4A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, img(m, 0x06099D54u),
          {.action = 32, .motion = 26, .fields = {{act::VX, 0x00028000u}, {act::CARRY, 0}}});
}
// 06099D7C (canonical): action 184 in GAME.BIN's mode 2, the actor put on its floor level, +212 cleared.
SH2_BODY(stg_06099D7C, st051::F_06099D7C)
void stg_06099D7C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, img(m, 0x06099D86u), {.action = 184, .motion = 2, .floor = true, .fields = {{act::CARRY, 0}}});
}
// 06099DB0 (canonical): action 168: the kind's mode 27 at 3.5, crouched; the facing from the pad.
SH2_BODY(stg_06099DB0, st051::F_06099DB0)
void stg_06099DB0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, img(m, 0x06099DBAu),
          {.carry = true, .action = 168, .motion = 27, .crouch = 1, .fields = {{act::VX, 0x00038000u}}});
}
// 06099E20 (canonical): action 171: the kind's mode 27 at 3.0, crouched; the facing from the pad.
SH2_BODY(stg_06099E20, st051::F_06099E20)
void stg_06099E20(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, img(m, 0x06099E2Au),
          {.carry = true, .action = 171, .motion = 27, .crouch = 1, .fields = {{act::VX, 0x00030000u}}});
}
// 06099E58 (canonical): action 169: the kind's mode 28 at 4.0 slowing by 0.25; the facing from the pad.
SH2_BODY(stg_06099E58, st051::F_06099E58)
void stg_06099E58(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, img(m, 0x06099E62u),
          {.carry = true,
           .action = 169,
           .motion = 28,
           .fields = {{act::VX, 0x00040000u}, {act::AX, 0xFFFFC000u}}});
}
// 06099E96 (canonical): action 216, the long dash: +212 cleared first, then the kind's mode 29 at 8.0.
SH2_BODY(stg_06099E96, st051::F_06099E96)
void stg_06099E96(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    start(c, img(m, 0x06099EA4u),
          {.carry_first = true, .action = 216, .motion = 29, .fields = {{act::VX, 0x00080000u}}});
}

// 0609A014 (canonical): GAME.BIN's standard command recognisers, then the kind's slots 8 and 9 (the last
// as a tail).
SH2_BODY(stg_0609A014, st051::F_0609A014)
void stg_0609A014(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st051::SAVES_06099CDA);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x0609A01Eu));
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT8;
    c->r[6] = 8;
    GCALL(c, game::F_0606925C, img(m, 0x0609A028u));
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st051::SAVES_06099CDA);
    GJUMP(c, game::F_0606925C);
}

// 0609A3C2 (canonical): the command check of actor R4 (R13 = 0): a completed slot 8 starts action 216
// facing 0, else a completed slot 9 facing 1; the slot's flag is consumed. R0 = 1 when one was taken,
// else 0.
SH2_BODY(stg_0609A3C2, st051::F_0609A3C2)
void stg_0609A3C2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st051::SAVES_0609A3C2);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + DONE_8) == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_06099E96), img(m, 0x0609A3D8u));
        wr8(c->r[14] + DONE_8, c->r[13]);
        c->r[0] = 1;
    } else if (rd8(c->r[14] + DONE_9) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_06099E96), img(m, 0x0609A3F6u));
        wr8(c->r[14] + DONE_9, c->r[13]);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st051::SAVES_0609A3C2);
    RTS(c);
}

// 0609A4BC (canonical): the motion routine of the mode (the kind's 26 to 29, GAME.BIN's for the others),
// then the asked-for second check step (a re-run flag of exactly 1, cleared after it).
SH2_BODY(stg_0609A4BC, st051::F_0609A4BC)
void stg_0609A4BC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st051::SAVES_06099CDA);
    c->r[14] = c->r[4];
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    switch (mode) {
    case 26: c->r[3] = img(m, st051::F_06099ECC); break;
    case 27: c->r[3] = img(m, st051::F_06099F0A); break;
    case 28: c->r[3] = img(m, st051::F_06099F74); break;
    case 29: c->r[3] = img(m, st051::F_06099FD6); break;
    default: c->r[3] = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609A4F6u));
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_0609A40C), img(m, 0x0609A504u));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st051::SAVES_06099CDA);
    RTS(c);
}

// 0609A524 (canonical): a newly pressed 0x0004 while the X acceleration is negative in actions 96 to 98
// starts action 192; then reaction 184 goes to the kind's own starter and every other one to GAME.BIN's
// reactions.
SH2_BODY(stg_0609A524, st051::F_0609A524)
void stg_0609A524(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st051::SAVES_06099CDA);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, img(m, 0x0609A550u));
    }
    c->r[4] = c->r[14];
    const uint32_t target =
        rd8(c->r[14] + act::REACTION) == 184 ? img(m, st051::F_06099D7C) : game::F_06069540;
    pop_saves(c, st051::SAVES_06099CDA);
    GJUMP(c, target);
}
