// The versus module's entry: the start-up of the display, the sound and the mode's files, then one
// loop iteration per frame until the match is over or the reset combination is used. 06060000 is the
// shared entry stub (R14, R13 pushed), 06060004 the rest. Through the loop R8 = 1, R9 = 0x10000,
// R10 = 0, R11 = 3, R12 = the end kind (0 before the set-up, 1 running, 2 normal end, 4 end signalled
// with 0xFE), R13 = the step (0 set-up, 1 display on, 2 running, 3 closing, 4 leave), R14 = the end
// byte. R0 = the end byte, sign-extended: -1 after a reset, 0 after a normal end, 1 after 0xFE.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x06060000, vs_06060000)

// 06060004: entered with R14 and R13 pushed; one local below the saves.
SH2_ENTRY void vs_06060004(sh2_ctx *c) {
    push_saves(c, vs::SAVES_06060000, 2);
    c->r[15] -= 4;
    c->r[10] = 0;
    c->r[12] = 0;
    c->r[13] = 0;
    GCALL(c, k0::F_06004270, 0x06060018u);
    GCALL_ARGS(c, k0::F_06009930, 0x06060026u, 0x25E00000u, 0, 0x20000u);
    GCALL_ARGS(c, k0::F_060060E8, 0x0606002Eu, 1);
    GCALL(c, k0::F_0600938C, 0x06060034u);
    GCALL_ARGS(c, k0::F_06008A0C, 0x0606003Cu, 1);
    GCALL(c, vs::F_06060524, 0x06060042u);
    GCALL_ARGS(c, vs::F_06064424, 0x0606004Eu, rd32(vs::STARTUP_FILE), 0x400, 0x1F);
    c->r[8] = 1;
    c->r[9] = 0x10000;
    c->r[11] = 3;
    c->r[14] = k0::STORY_END;

frame:
    GCALL(c, k0::F_06007FF4, 0x0606005Eu);
    if (c->r[0] != 0) {
        GCALL(c, k0::F_06006276, 0x06060066u);
        c->r[13] = 4;
        wr8(c->r[14], 0xFF);
    }
    if (c->r[13] == 0) {
        GCALL(c, k0::F_06006276, 0x06060074u);
        GCALL(c, vs::F_060607CC, 0x0606007Au);
        GCALL(c, vs::F_060D1B74, 0x06060080u);
        GCALL_ARGS(c, vs::F_060641CC, 0x06060088u, 2);
        c->r[3] = rd32(vs::DISPLAY_EFFECT);
        wr16(c->r[3] + 54, 0x400);
        wr16(c->r[3] + 68, 0x400);
        GCALL_ARGS(c, k0::F_060071D4, 0x0606009Au, k0::COLOURS);
        c->r[12] = c->r[8];
        c->r[13] = c->r[8];
        goto frame_end;
    }
    if (c->r[13] == 1) {
        GCALL(c, k0::F_0600626A, 0x060600A8u);
        c->r[13] = 2;
    }
    if (c->r[13] == 2) {
        GCALL(c, vs::F_060D1B74, 0x060600B2u);
        GDIVIDE(c, rd32(vs::CAMERA_X), c->r[9], 0x060600BCu);
        wr16(vs::VIEWPOINT, c->r[0]);
        GDIVIDE(c, 0u - rd32(vs::CAMERA_X + 4) - rd32(vs::SHAKE), c->r[9], 0x060600CEu);
        wr16(vs::VIEWPOINT + 2, c->r[0]);
        GDIVIDE(c, 0u - rd32(vs::CAMERA_X + 8), c->r[9], 0x060600DCu);
        wr16(vs::VIEWPOINT + 4, c->r[0]);
        GCALL(c, k0::F_0600D730, 0x060600E4u);
        wr32(k0::STORY_FRAMES, rd32(k0::STORY_FRAMES) + 1);
        if ((int32_t)rds8(c->r[14]) < 0) {
            wr8(k0::STORY_PAUSE, c->r[10]);
            if (rd8(c->r[14]) == 0xFEu) c->r[12] = 4;
            GCALL_ARGS(c, vs::F_060641CC, 0x06060108u, c->r[11]);
            wr8(c->r[14], 60);
            if (c->r[12] == c->r[8]) c->r[12] = 2;
        }
        GCALL_ARGS(c, k0::F_060071D4, 0x0606011Cu, k0::COLOURS);
        if (c->r[12] != c->r[8]) {
            c->r[4] = c->r[5] = rd8(c->r[14]) >> 3;
            GCALL(c, k0::F_060086D4, 0x0606012Au);
            wr8(c->r[14], rd8(c->r[14]) - 1);
            if (rd8(c->r[14]) == 0) {
                GCALL(c, k0::F_060089BA, 0x0606013Cu);
                GCALL(c, k0::F_06008604, 0x06060142u);
                GCALL(c, k0::F_0600938C, 0x06060148u);
                wr8(c->r[14], c->r[12] == 4 ? 1 : 0);
                c->r[13] = c->r[11];
            }
        }
        goto frame_end;
    }
    if (c->r[13] == 3) {
        GCALL(c, k0::F_06006276, 0x06060166u);
        GCALL(c, vs::F_06064544, 0x0606016Cu);
        c->r[13] = 4;
    }

frame_end:
    GCALL(c, k0::F_060043DC, 0x06060176u);
    if (c->r[13] != 4) goto frame;
    GCALL_ARGS(c, k0::F_06008A0C, 0x06060182u, 0);
    GCALL(c, k0::F_0600413A, 0x06060188u);
    c->r[0] = rds8(c->r[14]);
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_06060000);
    RTS(c);
}
