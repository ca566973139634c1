// The versus modules' main routine from 06060004: the start-up of the display, the sound and the mode's
// files, then one loop iteration per frame until the match is over or the reset combination is used.
// Both versus modules have it at the same place, its callees and variables where their maps put them.
// The entry stub at 06060000 (R14, R13 pushed) is the plain vs_06060000. Through the loop R8 = 1,
// R9 = 0x10000, R10 = 0, R11 = 3, R12 = the end kind (0 before the set-up, 1 running, 2 normal end,
// 4 end signalled with 0xFE), R13 = the step (0 set-up, 1 display on, 2 running, 3 closing, 4 leave),
// R14 = the end byte. R0 = the end byte, sign-extended: -1 after a reset, 0 after a normal end, 1 after
// 0xFE. In step 0 and in every running frame the background job is queued for the slave before the
// frame's viewpoint is taken from the camera, so the job sees the previous frame's.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F_060607CC = 0x060607CCu;    // the match set-up
constexpr uint32_t STARTUP_FILE = 0x060F8000u;  // the first start-up file: u32 +0 = its 32 colours
constexpr sh2_saves SAVES_06060000{14, 13, 12, 11, 10, 9, 8, SH2_PR};  // R14, R13 pushed at 06060000

}  // namespace

// 06060004 (canonical): entered with R14 and R13 pushed; one local below the saves.
SH2_BODY(eng_06060004, k0::F_06060004)
void eng_06060004(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SAVES_06060000, 2);
    c->r[15] -= 4;
    c->r[10] = 0;
    c->r[12] = 0;
    c->r[13] = 0;
    GCALL(c, k0::F_06004270, img(m, 0x06060018u));
    GCALL_ARGS(c, k0::F_06009930, img(m, 0x06060026u), 0x25E00000u, 0, 0x20000u);
    GCALL_ARGS(c, k0::F_060060E8, img(m, 0x0606002Eu), 1);
    GCALL(c, k0::F_0600938C, img(m, 0x06060034u));
    GCALL_ARGS(c, k0::F_06008A0C, img(m, 0x0606003Cu), 1);
    GCALL(c, img(m, vs::F_06060524), img(m, 0x06060042u));
    GCALL_ARGS(c, img(m, vs::F_06064424), img(m, 0x0606004Eu), rd32(STARTUP_FILE), 0x400, 0x1F);
    c->r[8] = 1;
    c->r[9] = 0x10000;
    c->r[11] = 3;
    c->r[14] = k0::STORY_END;

frame:
    GCALL(c, k0::F_06007FF4, img(m, 0x0606005Eu));
    if (c->r[0] != 0) {
        GCALL(c, k0::F_06006276, img(m, 0x06060066u));
        c->r[13] = 4;
        wr8(c->r[14], 0xFF);
    }
    if (c->r[13] == 0) {
        GCALL(c, k0::F_06006276, img(m, 0x06060074u));
        GCALL(c, img(m, F_060607CC), img(m, 0x0606007Au));
        GCALL(c, img(m, vs::F_060D1B74), img(m, 0x06060080u));
        GCALL_ARGS(c, img(m, vs::F_060641CC), img(m, 0x06060088u), 2);
        c->r[3] = rd32(bss(m, vs::DISPLAY_EFFECT));
        wr16(c->r[3] + 54, 0x400);
        wr16(c->r[3] + 68, 0x400);
        GCALL_ARGS(c, k0::F_060071D4, img(m, 0x0606009Au), k0::COLOURS);
        c->r[12] = c->r[8];
        c->r[13] = c->r[8];
        goto frame_end;
    }
    if (c->r[13] == 1) {
        GCALL(c, k0::F_0600626A, img(m, 0x060600A8u));
        c->r[13] = 2;
    }
    if (c->r[13] == 2) {
        // the viewpoint: x, -(height + shake), -depth in whole units
        GCALL(c, img(m, vs::F_060D1B74), img(m, 0x060600B2u));
        GDIVIDE(c, rd32(bss(m, vs::CAMERA + cam::X)), c->r[9], img(m, 0x060600BCu));
        wr16(bss(m, vs::IMAGE_END + 2), c->r[0]);
        GDIVIDE(c, 0u - rd32(bss(m, vs::CAMERA + cam::HEIGHT)) - rd32(bss(m, vs::SHAKE)), c->r[9],
                img(m, 0x060600CEu));
        wr16(bss(m, vs::IMAGE_END + 4), c->r[0]);
        GDIVIDE(c, 0u - rd32(bss(m, vs::CAMERA + cam::DEPTH)), c->r[9], img(m, 0x060600DCu));
        wr16(bss(m, vs::IMAGE_END + 6), c->r[0]);
        GCALL(c, k0::F_0600D730, img(m, 0x060600E4u));
        wr32(k0::STORY_FRAMES, rd32(k0::STORY_FRAMES) + 1);
        if ((int32_t)rds8(c->r[14]) < 0) {
            wr8(k0::STORY_PAUSE, c->r[10]);
            if (rd8(c->r[14]) == 0xFEu) c->r[12] = 4;
            GCALL_ARGS(c, img(m, vs::F_060641CC), img(m, 0x06060108u), c->r[11]);
            wr8(c->r[14], 60);
            if (c->r[12] == c->r[8]) c->r[12] = 2;
        }
        GCALL_ARGS(c, k0::F_060071D4, img(m, 0x0606011Cu), k0::COLOURS);
        if (c->r[12] != c->r[8]) {
            c->r[4] = c->r[5] = rd8(c->r[14]) >> 3;
            GCALL(c, k0::F_060086D4, img(m, 0x0606012Au));
            wr8(c->r[14], rd8(c->r[14]) - 1);
            if (rd8(c->r[14]) == 0) {
                GCALL(c, k0::F_060089BA, img(m, 0x0606013Cu));
                GCALL(c, k0::F_06008604, img(m, 0x06060142u));
                GCALL(c, k0::F_0600938C, img(m, 0x06060148u));
                wr8(c->r[14], c->r[12] == 4 ? 1 : 0);
                c->r[13] = c->r[11];
            }
        }
        goto frame_end;
    }
    if (c->r[13] == 3) {
        GCALL(c, k0::F_06006276, img(m, 0x06060166u));
        GCALL(c, img(m, vs::F_06064544), img(m, 0x0606016Cu));
        c->r[13] = 4;
    }

frame_end:
    GCALL(c, k0::F_060043DC, img(m, 0x06060176u));
    if (c->r[13] != 4) goto frame;
    GCALL_ARGS(c, k0::F_06008A0C, img(m, 0x06060182u), 0);
    GCALL(c, k0::F_0600413A, img(m, 0x06060188u));
    c->r[0] = rds8(c->r[14]);
    c->r[15] += 4;
    pop_saves(c, SAVES_06060000);
    RTS(c);
}
