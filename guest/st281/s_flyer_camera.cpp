// The last pieces of the flyer's motion mode 40 (its frame: the saves of SAVES_0609F628, then one local
// word; R14 = the actor): the exit into another routine, the focus point it appends to the camera
// record, and the common end that counts the step down.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t POINTS = 32;  // focus points the camera record's lists hold

// The local word dropped and the frame popped.
void pop_frame(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st281::SAVES_0609F628);
}

// Countdown below R12 (T clear): +156 less +152; the countdown down by one, and once negative the next
// animation frame; then the return to the motion step.
void common_end(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (!c->t) wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) - rd32(a + act::AHEIGHT));
    c->r[2] = (uint32_t)((int32_t)(int16_t)rd16(a + act::MODE_TIMER) - 1);
    wr16(a + act::MODE_TIMER, (uint16_t)c->r[2]);
    c->t = (int32_t)c->r[2] < 0;
    if (c->t) {
        wr8(a + act::FRAME, (uint8_t)(rd8(a + act::FRAME) + 1));
        wr16(a + act::FRAME_TIMER, 0xFFFFu);
    }
    pop_frame(c);
    RTS(c);
}

// From the point's height store on (R2 = the address of its X, R4 = the camera record): height and
// depth from the actor, the count up by one, T = (countdown >= R12), the common end. A full list is
// left as it is.
void complete_point(sh2_ctx *c) {
    if (rd8(c->r[4] + cam::COUNT) < POINTS) {
        wr32(c->r[2] + (cam::POINT_H - cam::POINT_X), rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[2] + (cam::POINT_Z - cam::POINT_X), rd32(c->r[14] + act::DEPTH));
        wr8(c->r[4] + cam::COUNT, (uint8_t)(rd8(c->r[4] + cam::COUNT) + 1));
    }
    c->t = (int32_t)(int16_t)rd16(c->r[14] + act::MODE_TIMER) >= (int32_t)c->r[12];
    common_end(c);
}

}  // namespace

// 0609F65A: R2 = the routine to go on in, R4 its argument: the frame popped and a jump to R2.
SH2_ENTRY void st281_0609F65A(sh2_ctx *c) {
    pop_frame(c);
    GJUMP(c, c->r[2]);
}

// 0609FAB8: R4 = the camera record, R1 = R4 + 4, R2 = its count, R3 = -16.0, R5 = 16.0, R6 = the right
// edge, the new point's X stored: X clamped to right edge - 16.0, then to at least left edge + 16.0,
// and the point completed.
SH2_ENTRY void st281_0609FAB8(sh2_ctx *c) {
    const bool room = rd8(c->r[4] + cam::COUNT) < POINTS;
    c->r[2] = c->r[1] + (c->r[2] << 2);
    c->r[6] += c->r[3];
    c->r[7] = rd32(c->r[2]);
    if ((int32_t)c->r[7] >= (int32_t)c->r[6]) {
        if (room) wr32(c->r[2], c->r[6]);
        c->r[7] = c->r[6];
    }
    c->r[6] = rd32(c->r[4] + cam::EDGE_L) + c->r[5];
    if ((int32_t)c->r[7] <= (int32_t)c->r[6] && room) wr32(c->r[2], c->r[6]);
    complete_point(c);
}

// 0609FAF8: as 0609FAB8 with R2 = the address of the point's X and R6 = the clamped X: R6 stored, the
// point completed.
SH2_ENTRY void st281_0609FAF8(sh2_ctx *c) {
    if (rd8(c->r[4] + cam::COUNT) < POINTS) wr32(c->r[2], c->r[6]);
    complete_point(c);
}

// 0609FB2A: T = (countdown >= R12), R12 = 8: the common end.
SH2_ENTRY void st281_0609FB2A(sh2_ctx *c) {
    common_end(c);
}
