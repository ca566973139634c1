// The continue screen: the module entry with its set-up and frame loop, the state machine of the
// prompt and the game-over text, and the two display tasks. The mode manager enters 06060000 with
// R4 = the continue offer; R0 = 1 continue, 0 game over, -1 when the button combination fired.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/over/over.h"
#include "runtime/sh2_unit.h"

namespace {

// The fade starters' arguments: step 16, colour-offset enable word 0x63, select word 0.
void fade_args(sh2_ctx *c) {
    c->r[4] = 16;
    c->r[5] = 0x63;
    c->r[6] = 0;
}

// Main routine. 06060000 pushes R14 and sets R2 = 0 (the sound-set byte's first value); 06060004
// pushes the rest. R14 = the leaving flag of the frame loop.
void over_main(sh2_ctx *c, int pushed) {
    if (pushed == 0) {
        push(c, c->r[14]);
        c->r[2] = 0;
    }
    push_saves(c, over::SAVES_06060000, 1);
    wr8(over::OFFER, c->r[4]);
    wr8(over::SOUND_SET, c->r[2]);
    GCALL(c, k0::F_06004270, 0x06060016u);
    c->r[4] = 3;
    GCALL(c, k0::F_060060E8, 0x0606001Eu);
    wr16(k0::LAYER_ENABLE, 1);
    GCALL(c, k0::F_0600938C, 0x06060028u);
    c->r[4] = k0::TEXT_FONT;
    GCALL(c, k0::F_0600A048, 0x06060030u);
    c->r[4] = over::PICTURE_NAME;
    c->r[5] = 320;
    c->r[6] = 224;
    GCALL(c, k0::F_06007128, 0x0606003Cu);
    c->r[4] = rd32(k0::BACK_TABLE_PTR);
    c->r[5] = 0;
    c->r[6] = 0;
    GCALL(c, k0::F_06006314, 0x06060048u);
    GCALL(c, k0::F_060043DC, 0x0606004Eu);
    wr16(over::STATE, 0);
    wr16(over::RESULT, 0);
    c->r[14] = 0;
    GSCREEN_LOOP(c, over::F_06060120, over::RESULT, 0x06060062u);
    if (rds8(over::SOUND_SET) != 0) {
        c->r[4] = 0;
        GCALL(c, k0::F_06008A0C, 0x060600A2u);
    }
    GCALL(c, k0::F_0600413A, 0x060600A8u);
    c->r[0] = rds16(over::RESULT);
    pop_saves(c, over::SAVES_06060000);
    RTS(c);
}

// The state machine. R14 = the state word's address; every state re-reads the module variables after
// its calls. "Go on" states run the next state's code in the same call.
void over_states(sh2_ctx *c) {
    push_saves(c, over::SAVES_06060120);
    c->r[14] = over::STATE;
    if (rd16(over::STATE) >= 13) goto ret0;
    switch (rd16(over::STATE)) {
    case 0: goto s0;
    case 1: goto s1;
    case 2: goto s2;
    case 3: goto s3;
    case 4: goto s4;
    case 5: goto s5;
    case 6: goto s6;
    case 7: goto s7;
    case 8: goto s8;
    case 9: goto s9;
    case 10: goto s10;
    case 11: goto s11;
    default: goto ret0;
    }
s0:
    wr16(over::CURSOR, 0);
    c->r[4] = 60;
    GCALL(c, k0::F_060094F4, 0x06060194u);
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[6] = c->r[0];
    c->r[7] = over::F_0606034E;
    GCALL(c, k0::F_06009478, 0x060601A0u);
    c->r[4] = 28;
    GCALL(c, k0::F_060094F4, 0x060601A8u);
    c->r[4] = 0;
    c->r[5] = 640;
    c->r[6] = c->r[0];
    c->r[7] = over::F_060604B8;
    GCALL(c, k0::F_06009478, 0x060601B4u);
    wr16(over::STATE, rds8(over::OFFER) != 0 ? 1 : 5);
    goto ret0;
s1:
    wr16(over::MODE, 1);
    fade_args(c);
    GCALL(c, k0::F_06009AE2, 0x060601C8u);
    wr32(over::FADE_IN, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x060601D0u);
    wr16(over::STATE, 2);
s2:
    if (rd8(rd32(over::FADE_IN) + 8) == 0) goto ret0;
    wr16(over::STATE, rds8(over::OFFER) != 0 ? 3 : 8);
    goto ret0;
s3:
    wr16(over::STATE, 4);
s4:
    GPAD_READ(c, 12, over::PAD, 0x06060200u);
    c->r[0] = rd16(over::PAD_PRESSED);
    if (c->r[0] & 0x0001u) {
        wr16(over::STATE, 7);
    } else if (c->r[0] & 0x000Eu) {
        if (rd16(over::CURSOR) != 0) {
            wr16(over::STATE, 7);
        } else {
            c->r[4] = 1;
            GCALL(c, k0::F_060084E4, 0x06060226u);
            wr16(over::STATE, 10);
            wr16(over::RESULT, 1);
        }
    } else if (c->r[0] & 0x00C0u) {
        c->r[4] = 0;
        GCALL(c, k0::F_060084E4, 0x06060238u);
        wr16(over::CURSOR, rd16(over::CURSOR) == 0 ? 1 : 0);
    }
    goto ret0;
s5:
    wr16(over::MODE, 2);
    wr8(over::SOUND_SET, 2);
    c->r[4] = 2;
    GCALL(c, k0::F_06008A0C, 0x06060256u);
    c->r[4] = 0;
    GCALL(c, k0::F_060084E4, 0x0606025Eu);
    fade_args(c);
    GCALL(c, k0::F_06009AE2, 0x0606026Au);
    wr32(over::FADE_IN, c->r[0]);
    GCALL(c, k0::F_0600626A, 0x06060272u);
    wr16(over::STATE, 6);
s6:
    if (rd8(rd32(over::FADE_IN) + 8) != 0) wr16(over::STATE, 8);
    goto ret0;
s7:
    wr8(over::SOUND_SET, 2);
    c->r[4] = 2;
    GCALL(c, k0::F_06008A0C, 0x06060292u);
    c->r[4] = 0;
    GCALL(c, k0::F_060084E4, 0x0606029Au);
    wr16(over::STATE, 8);
s8:
    wr16(over::COUNTDOWN, 320);
    wr16(over::MODE, 2);
    wr16(over::STATE, 9);
s9:
    GPAD_READ(c, 12, over::PAD, 0x060602BEu);
    if (rd16(over::PAD_PRESSED) & 0x0008u) {
        wr16(over::RESULT, 0);
        wr16(over::STATE, 10);
        goto ret0;
    }
    wr16(over::COUNTDOWN, rd16(over::COUNTDOWN) - 1);
    if ((int32_t)rds16(over::COUNTDOWN) >= 0) goto ret0;
    wr16(over::RESULT, 0);
    wr16(over::STATE, 10);
    goto ret0;
s10:
    fade_args(c);
    GCALL(c, k0::F_06009B70, 0x060602F2u);
    wr32(over::FADE_OUT, c->r[0]);
    wr16(over::STATE, 11);
s11:
    if (rd8(rd32(over::FADE_OUT) + 8) == 0) goto ret0;
    GCALL(c, k0::F_06006276, 0x06060306u);
    wr16(over::STATE, 12);
    c->r[0] = 1;
    pop_saves(c, over::SAVES_06060120);
    RTS(c);
ret0:
    c->r[0] = 0;
    pop_saves(c, over::SAVES_06060120);
    RTS(c);
}

// A rectangle {x0, y0, x1, y1} at R15 and R4 pointing at it.
void rect(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    wr16(c->r[15], x0);
    wr16(c->r[15] + 2, y0);
    wr16(c->r[15] + 4, x1);
    wr16(c->r[15] + 6, y1);
    c->r[4] = c->r[15];
}

// One text record: x, y, +4 = 256, +6 = 0, glyph area, string, reload 1.
void text_at(uint32_t t, uint32_t x, uint32_t y, uint32_t glyphs, uint32_t str) {
    wr16(t, x);
    wr16(t + 2, y);
    wr16(t + 4, 256);
    wr16(t + 6, 0);
    wr32(t + 8, glyphs);
    wr32(t + 12, str);
    wr16(t + 16, 1);
}

// Prompt task: R14 = the record; text record 1 at +8 (the prompt), 2 at +28 (the credit line, its
// codes at +48); the window, the cursor bar and the credit box while over_mode is 1.
void prompt_task(sh2_ctx *c) {
    push_saves(c, over::SAVES_0606034E);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = over::PROMPT_TEXT;
        GCALL(c, k0::F_0600A19A, 0x06060362u);
        text_at(c->r[14] + 8, 160 - 4 * c->r[0], 88, 0x10000u, over::PROMPT_TEXT);
        wr16(c->r[14] + 48, 0x0049);
        wr16(c->r[14] + 50, 0x006F);
        c->r[4] = rds8(k0::CONTINUES_LEFT);
        c->r[5] = c->r[14] + 52;
        c->r[6] = 2;
        GCALL(c, k0::F_0600A1EE, 0x06060398u);
        wr16(c->r[14] + 56, 0x01E4);
        wr16(c->r[14] + 58, 0xFFFF);
        text_at(c->r[14] + 28, 224, 192, 0x11000u, c->r[14] + 48);
        wr16(c->r[14] + 2, 1);
    }
    if (rd16(c->r[14] + 2) == 1 && rd16(over::MODE) == 1) {
        if (rd16(over::CURSOR) == 0)
            rect(c, 108, 118, 148, 138);
        else
            rect(c, 156, 118, 212, 138);
        c->r[5] = 64;
        c->r[6] = 0x13;
        GCALL(c, k0::F_06005E26, 0x06060428u);
        rect(c, 76, 84, 244, 140);
        c->r[5] = 0;
        c->r[6] = 2;
        GCALL(c, k0::F_06005D4C, 0x06060448u);
        rect(c, 220, 188, 308, 212);
        c->r[5] = 0;
        GCALL(c, k0::F_06005E98, 0x06060466u);
        c->r[4] = c->r[14] + 8;
        GCALL(c, k0::F_0600A076, 0x06060470u);
        c->r[4] = c->r[14] + 28;
        GCALL(c, k0::F_0600A076, 0x0606047Au);
    }
    c->r[15] += 8;
    pop_saves(c, over::SAVES_0606034E);
    RTS(c);
}

// Game-over task: R14 = the record, text record at +8; the box and the text while over_mode is 2.
void game_over_task(sh2_ctx *c) {
    push_saves(c, over::SAVES_060604B8);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (rd16(c->r[14] + 2) == 0) {
        c->r[4] = over::OVER_TEXT;
        GCALL(c, k0::F_0600A19A, 0x060604CCu);
        text_at(c->r[14] + 8, 160 - 4 * c->r[0], 136, 0x11800u, over::OVER_TEXT);
        wr16(c->r[14] + 2, 1);
    }
    if (rd16(c->r[14] + 2) == 1 && rd16(over::MODE) == 2) {
        rect(c, 116, 132, 204, 152);
        c->r[5] = 0;
        GCALL(c, k0::F_06005E98, 0x06060530u);
        c->r[4] = c->r[14] + 8;
        GCALL(c, k0::F_0600A076, 0x0606053Au);
    }
    c->r[15] += 8;
    pop_saves(c, over::SAVES_060604B8);
    RTS(c);
}

}  // namespace

SH2_ENTRY void over_06060000(sh2_ctx *c) {
    over_main(c, 0);
}
SH2_ENTRY void over_06060004(sh2_ctx *c) {
    over_main(c, 1);
}
SH2_ENTRY void over_06060120(sh2_ctx *c) {
    over_states(c);
}
SH2_ENTRY void over_0606034E(sh2_ctx *c) {
    prompt_task(c);
}
SH2_ENTRY void over_060604B8(sh2_ctx *c) {
    game_over_task(c);
}
