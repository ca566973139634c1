// The decisions of ST011.BIN's stage character that its input step runs by the frame's check flags,
// written once against ST011.BIN's addresses for the stages that hold the character at a shift: the ground
// decision (the dashes of slots 2 and 3, the leap back of slot 4, the attacks by the held direction and the
// pressed buttons, the grab box of action 161), the special-command decision (slots 8 and 9) and the air
// decision (the attacks that keep the speeds). R0 = 1 when an action started.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "guest/st011/st011.h"
#include "runtime/sh2_unit.h"

namespace {

// Completed flags of the command recogniser slots (+288 + 4n + 2).
constexpr uint32_t SLOT2_DONE = 298, SLOT3_DONE = 302, SLOT4_DONE = 306, SLOT8_DONE = 322, SLOT9_DONE = 326;
constexpr uint32_t BOX = game::BOX_REQUEST;  // read from +4 by the box service

}  // namespace

// 0609B238: the command-move and attack step: the dash of slot 2 (facing 0) or slot 3 (facing 1), the
// leap back of slot 4, else an attack by the held direction and the pressed buttons. R0 = 1 when an
// action started.
SH2_BODY(stg_0609B238, st011::F_0609B238)
void stg_0609B238(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st011::SAVES_0609B238;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[7] = (uint32_t)(int32_t)rds16(c->r[14] + act::HELD);
    c->r[6] = c->r[7] & 0xF0u;
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action != 23) {
        if (rd8(c->r[14] + SLOT2_DONE) == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st011::F_0609AD02), img(m, 0x0609B25Eu));
            wr8(c->r[14] + SLOT2_DONE, c->r[13]);
            goto started;
        }
        if (rd8(c->r[14] + SLOT3_DONE) == 1) {
            wr8(c->r[14] + act::FACING, c->r[11]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, st011::F_0609AD02), img(m, 0x0609B274u));
            wr8(c->r[14] + SLOT3_DONE, c->r[13]);
            goto started;
        }
        if (action == 24) goto attacks;
    }
    if (rd8(c->r[14] + SLOT4_DONE) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st011::F_0609AD38), img(m, 0x0609B28Cu));
        wr8(c->r[14] + SLOT4_DONE, c->r[13]);
        goto started;
    }
attacks : {
    const uint32_t d = c->r[6];
    const uint32_t p = rd16(c->r[14] + act::PRESSED);
    uint32_t fn = 0;
    bool box = false;
    if (d == 0) {
        fn = (p & 0x01u) ? game::F_0606AF70 : (p & 0x04u) ? game::F_0606AF0C : 0;
    } else if (d == 0x80 || d == 0x40) {
        fn = (p & 0x01u) ? game::F_0606AFA2 : (p & 0x04u) ? game::F_0606AF3E : 0;
        box = fn == game::F_0606AF3E;
    } else if (d == 0x20) {
        fn = (p & 0x01u) ? game::F_0606B058 : (p & 0x04u) ? img(m, st011::F_0609AE5C) : 0;
    }
    if (fn == 0 && (c->r[7] & 0x20u) != 0)
        fn = (p & 0x01u) ? img(m, st011::F_0609AE94) : (p & 0x04u) ? img(m, st011::F_0609AECC) : 0;
    if (fn == 0) {
        c->r[0] = 0;
        pop_saves(c, S);
        RTS(c);
    }
    c->r[4] = c->r[14];
    if (!box) {
        GCALL(c, fn, img(m, 0x0609B36Eu));
        goto started;
    }
    GCALL(c, game::F_0606AF3E, img(m, 0x0609B37Au));
}
    stage_box_template(BOX, STAGE_BOX_161);
    c->r[4] = c->r[14];
    c->r[5] = BOX;
    GCALL(c, game::F_0606E0E0, img(m, 0x0609B3B2u));
started:
    c->r[0] = c->r[11];
    pop_saves(c, S);
    RTS(c);
}

// 0609B436: the slot-8/slot-9 command: action 216 toward facing 0 (slot 8) or 1 (slot 9).
SH2_BODY(stg_0609B436, st011::F_0609B436)
void stg_0609B436(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = st011::SAVES_0609B436;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + SLOT8_DONE) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, st011::F_0609AF0A), img(m, 0x0609B44Eu));
        wr8(c->r[14] + SLOT8_DONE, c->r[13]);
        c->r[0] = 1;
    } else if (rd8(c->r[14] + SLOT9_DONE) == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, img(m, st011::F_0609AF0A), img(m, 0x0609B466u));
        wr8(c->r[14] + SLOT9_DONE, c->r[13]);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609B3C4: the attacks that keep the velocities: by the held stance bit and the pressed buttons. The
// held word is kept in a stack word.
SH2_BODY(stg_0609B3C4, st011::F_0609B3C4)
void stg_0609B3C4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st011::SAVES_0609B3C4);
    c->r[15] -= 4;
    wr32(c->r[15], (uint32_t)(int32_t)rds16(c->r[4] + act::HELD));
    const uint32_t p = rd16(c->r[4] + act::PRESSED);
    uint32_t fn;
    if ((rd32(c->r[15]) & 0x20u) != 0)
        fn = (p & 0x01u) ? game::F_0606B122 : (p & 0x04u) ? game::F_0606B0DE : 0;
    else
        fn = (p & 0x01u) ? game::F_0606B100 : (p & 0x04u) ? game::F_0606B0BC : 0;
    c->r[0] = 0;
    if (fn != 0) {
        GCALL(c, fn, img(m, 0x0609B418u));
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, st011::SAVES_0609B3C4);
    RTS(c);
}
