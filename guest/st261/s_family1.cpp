// Family 1's points of its own: the ground chooser entered at its run tests (060997F2) and at its attack
// part (06099866), and the run's settings by the action in R2 (06099A48). The rest of the family is
// ST03VS.BIN's fighter of parameter block 0x0609354C, held through the map (bodies.inc).
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st261/st261.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT2 = 298, SLOT3 = 302, SLOT4 = 306;  // completed bytes of command slots 2 to 4

// The extra attack box of the directed action 160 (the box request from +6 on).
constexpr uint16_t BOX_160[9] = {8, 0xFFF8u, 0, 24, 8, 8, 32, 0, 0};

// The ground chooser's exit: its 8 bytes of locals dropped, PR, R12, R13 and R14 popped, R0 = r0.
void ground_exit(sh2_ctx *c, uint32_t r0) {
    c->r[15] += 8;
    pop_saves(c, st261::SAVES_060997C6);
    c->r[0] = r0;
    RTS(c);
}

// The attack part (R4 = the pressed 0x01, R5 = 4, R6 = the pressed word, R7 = the held direction nibble,
// R3 = 0x80, T = R7 is 0x80): with exactly one horizontal direction 0x01 is action 162 and 0x04 action
// 160 with its box; else by the held 0x20: 170 or 168, without it 162 or 160; R0 = 1 when one started.
void attacks(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (c->t || c->r[7] == 0x40u) {
        if (c->r[4] != 0) {
            c->r[4] = a;
            GCALL(c, game::F_0606AF70, 0x0609987Eu);
            return ground_exit(c, c->r[12]);
        }
        if (c->r[6] & c->r[5]) {
            c->r[4] = a;
            GCALL(c, game::F_0606AF0C, 0x06099890u);
            c->r[5] = game::BOX_REQUEST;
            stage_box_template(c->r[5], BOX_160);
            c->r[4] = a;
            GCALL(c, game::F_0606E0E0, 0x060998C4u);
            return ground_exit(c, c->r[12]);
        }
    }
    const uint32_t p = rd16(a + act::PRESSED);
    if (rd16(c->r[15]) & 0x20u) {
        if (p & 0x01u) {
            c->r[4] = a;
            GCALL(c, game::F_0606B058, 0x060998D6u);
            return ground_exit(c, c->r[12]);
        }
        if (p & 0x04u) {
            c->r[4] = a;
            GCALL(c, game::F_0606AFD4, 0x060998E6u);
            return ground_exit(c, c->r[12]);
        }
        return ground_exit(c, c->r[13]);
    }
    if (p & 0x01u) {
        c->r[4] = a;
        GCALL(c, game::F_0606AF70, 0x060998FCu);
        return ground_exit(c, c->r[12]);
    }
    if (p & 0x04u) {
        c->r[4] = a;
        GCALL(c, game::F_0606AF0C, 0x06099904u);
        return ground_exit(c, c->r[12]);
    }
    ground_exit(c, c->r[13]);
}

// The attack part's registers from the pressed word and the held direction nibble.
void attack_part(sh2_ctx *c) {
    const uint32_t p = rd16(c->r[14] + act::PRESSED);
    c->r[4] = p & 0x01u;
    c->r[5] = 4;
    c->r[6] = p;
    c->r[7] = rd16(c->r[15] + 4);
    c->r[3] = 0x80;
    c->t = c->r[7] == c->r[3];
    attacks(c);
}

}  // namespace

// 060997F2: the ground chooser past its running test (its frame: R14 to R12 and PR, 8 bytes of locals,
// the held word and its direction nibble; R14 = the actor, R13 = 0, R12 = 1; R4 = the action, T = slot
// 2's command completed): the run of slot 2 (facing 0) before that of slot 3 (facing 1), then the brake
// of slot 4 outside action 24, each clearing its slot; else the attack part.
SH2_ENTRY void st261_060997F2(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (c->t) {
        wr8(a + act::FACING, c->r[13]);
        c->r[4] = a;
        GCALL(c, st261::F_06099A3C, 0x06099802u);
        wr8(a + SLOT2, c->r[13]);
        return ground_exit(c, c->r[12]);
    }
    if (rds8(a + SLOT3) == 1) {
        wr8(a + act::FACING, c->r[12]);
        c->r[4] = a;
        GCALL(c, st261::F_06099A3C, 0x06099822u);
        wr8(a + SLOT3, c->r[13]);
        return ground_exit(c, c->r[12]);
    }
    if (c->r[4] != 24 && rds8(a + SLOT4) == 1) {
        c->r[4] = a;
        GCALL(c, st261::F_06099AA0, 0x06099852u);
        wr8(a + SLOT4, c->r[13]);
        return ground_exit(c, c->r[12]);
    }
    attack_part(c);
}

// 06099866: the ground chooser's attack part, registers as attacks() takes them.
SH2_ENTRY void st261_06099866(sh2_ctx *c) {
    attacks(c);
}

// 06099A48: the run's settings of actor R14 with the action in R2 (R14 and PR pushed): motion mode 20,
// upright, 4.0 forward, no height speed nor carried speed; then PR and R14 popped.
SH2_ENTRY void st261_06099A48(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, c->r[2]);
    wr8(a + act::MOTION, 20);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::VX, 0x00040000u);
    wr32(a + act::VHEIGHT, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st261::SAVES_06099A3C);
    RTS(c);
}

// 06099B48: the control task's start step's end (R0 = the speed's offset less 4, R12 = 0, R13 = the
// actor, R14 = the control record, R4 = the new state, the task's frame pushed): the longword at
// R13 + R0 + 4 = R12 (R0 left 4 higher), the state = R4, then PR, R12, R13 and R14 popped and the return.
SH2_ENTRY void st261_06099B48(sh2_ctx *c) {
    c->r[0] += 4;
    wr32(c->r[13] + c->r[0], c->r[12]);
    wr16(c->r[14] + 2, c->r[4]);
    pop_saves(c, st261::SAVES_06099ACE);
    RTS(c);
}
