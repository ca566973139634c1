// The one-shot animation task: a 212-byte object that plays one animation of the graphics of GAME.BIN's
// resource entry 53 at the place, scale, colour word and rotation its spawn request gives, drawn while it
// lies in the screen window, and released once the animation ends.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st072/st072.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

void st072_060A175C(sh2_ctx *c);  // the spawner's last stores and return

SH2_SAME(0x060A1646, vs_0609A572)  // R14 popped, then the routine in R3
SH2_SAME(0x060A169C, vs_0608562A)  // R14 popped, then the routine in R2

namespace {

constexpr uint32_t GRAPHICS = game::RES_DIR + 16 * 53;  // the resource entry: pattern data, animations, boxes
static_assert(GRAPHICS == 0x060956B4u);
constexpr uint32_t TASK_BYTES = 212;
constexpr uint32_t TASK_FIRST = 0xB0u, TASK_END = 0x210u;  // the work-block slots it may take
constexpr uint32_t FRAME_LENGTH = 8;

// ---- The handler. Frame R14, R13, R12, PR, MACL; R14 = the task, R12 = 0x100, R13 = 0.

void exit(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_060A14AC);
    RTS(c);
}

// The screen window test, then the draw through the shared tail (R3 = the draw service).
void window(sh2_ctx *c) {
    const int32_t w = sh2_wide_x;
    const int32_t x = rds16(c->r[14] + obj::SCREEN_X), y = rds16(c->r[14] + obj::SCREEN_Y);
    if (!(-64 - w < x && x < 384 + w && -64 - w < y && y < 480)) return exit(c);
    c->r[4] = c->r[14] + obj::DRAW;
    c->r[3] = k0::F_0600F0A8;
    pop_saves(c, st072::SAVES_060A1640);
    GJUMP(c, st072::F_060A1646);
}

// The mirrored angle: the halfword R3 + R4 at R14 + R0 (R0 = 38, R3 = 0x400, R4 = minus the angle).
void mirrored(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[3] + c->r[4]);
    window(c);
}

// The frame body (R0 = 170, R3 = the s16 at +170): the scales, the frame advanced unless frozen (the task
// ends when the animation does, undrawn), the frame loaded and mirrored by the facing, the placement,
// the colour word and the angle.
void body(sh2_ctx *c) {
    const uint32_t t = c->r[14];
    c->macl = c->r[3] * (uint32_t)(int32_t)rds16(t + obj::SCALE);
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x060A1584u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->r[3] = (uint32_t)(int32_t)rds16(t + obj::STRETCH_Y);
    c->macl = c->r[3] * (uint32_t)(int32_t)rds16(t + obj::SCALE);
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x060A159Au);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        c->r[4] = c->r[14] + obj::ANIM;
        GCALL(c, game::F_0606D66E, 0x060A15AEu);
        if (rds8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            return exit(c);
        }
    }
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060A15BCu);
    const uint32_t facing = rd8(t + obj::FACING);
    if (facing & 1u) wr16(t + obj::FRAME_X, 0u - rd16(t + obj::FRAME_X));
    wr16(t + obj::FLIP, ((facing ^ rd8(t + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(t + obj::PATTERN, rd8(t + obj::FRAME_PATTERN));
    c->r[4] = t + obj::DRAW;
    c->r[5] = t + obj::POS;
    c->r[6] = t + obj::ANIM;
    GCALL(c, game::F_0606D2BC, 0x060A15F6u);
    wr16(t + obj::DRAW_WORD, rd16(t + obj::COLOUR));
    if (rd8(t + obj::FACING) == 0) {
        wr16(t + obj::ANGLE, rd16(t + obj::HEADING));
        return window(c);
    }
    c->r[0] = obj::ANGLE;
    c->r[3] = 0x400;
    c->r[4] = 0u - (uint32_t)(int32_t)rds16(t + obj::HEADING);
    mirrored(c);
}

void body_from_top(sh2_ctx *c) {
    c->r[0] = obj::STRETCH_X;
    c->r[3] = (uint32_t)(int32_t)rds16(c->r[14] + c->r[0]);
    body(c);
}

// The first frame's set-up from the resource entry R4: the draw kind, the pattern data, the animation and
// frame-box tables, the animation restarted with frames of 8, the placement offsets cleared, unit
// stretch, floor 0; state 1.
void first_frame(sh2_ctx *c) {
    const uint32_t t = c->r[14], r = c->r[4];
    wr16(t + obj::DRAW_JOB, 1);
    wr32(t + obj::PATTERN_TABLE, rd32(r));
    wr16(t + obj::PATTERN, c->r[13]);
    wr32(t + obj::ANIM, rd32(r + 4));
    wr32(t + obj::BOXES, rd32(r + 8));
    wr16(t + obj::FRAME_TIMER, 0xFFFF);
    wr8(t + obj::FRAME_LEN, FRAME_LENGTH);
    wr8(t + obj::FRAME, c->r[13]);
    wr8(t + obj::ANIM_END, c->r[13]);
    wr8(t + obj::LAST_FRAME, c->r[13]);
    wr8(t + obj::NUDGE_X, c->r[13]);
    wr8(t + obj::NUDGE_Y, c->r[13]);
    wr16(t + obj::STRETCH_X, c->r[12]);
    wr16(t + obj::STRETCH_Y, c->r[12]);
    wr32(t + obj::FLOOR, c->r[13]);
    wr16(t + obj::STATE, 1);
    body_from_top(c);
}

// States 2 and up (R0 = the state, T = state 2): 2 becomes 3; 3 draws the blank pattern once more and
// releases the task through the shared tail (R2 = the release).
void late(sh2_ctx *c) {
    if (c->t) {
        wr16(c->r[14] + obj::STATE, 3);
        return exit(c);
    }
    if (c->r[0] != 3) return exit(c);
    wr16(c->r[14] + obj::PATTERN, c->r[13]);
    c->r[4] = c->r[14] + obj::DRAW;
    GCALL(c, k0::F_0600F0A8, 0x060A14E6u);
    c->r[4] = c->r[14];
    c->r[2] = k0::F_060093FA;
    pop_saves(c, st072::SAVES_060A1640);
    GJUMP(c, st072::F_060A169C);
}

void handler(sh2_ctx *c) {
    push_saves(c, st072::SAVES_060A14AC);
    c->r[14] = c->r[4];
    c->r[12] = 0x100;
    c->r[13] = 0;
    c->r[0] = rd16(c->r[14] + obj::STATE);
    if (c->r[0] == 0) {
        if (rd8(k0::STORY_PAUSE) != 0) return exit(c);
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_06005C04, 0x060A151Eu);
        c->r[4] = GRAPHICS;
        return first_frame(c);
    }
    if (c->r[0] == 1) return body_from_top(c);
    c->t = c->r[0] == 2;
    late(c);
}

// ---- The spawner. Frame R14, R13, PR; R13 = the request, R14 = the task.

void spawn_exit(sh2_ctx *c) {
    pop_saves(c, st072::SAVES_060A16AC);
    RTS(c);
}

// The copy from the speed at +152 on (R0 = 152).
void spawn_from_152(sh2_ctx *c) {
    const uint32_t t = c->r[14], q = c->r[13];
    wr32(t + c->r[0], rd32(q + 32));
    wr32(t + obj::ADEPTH, rd32(q + 36));
    wr8(t + obj::ANIMATION, rd8(q + 52));
    wr8(t + obj::BEHAVIOUR, rd8(q + 54));
    wr8(t + obj::FACING, rd8(q + 55));
    wr16(t + obj::HEADING, rd16(q + 44));
    c->r[0] = obj::DEPTH_BIAS;
    c->r[2] = (uint32_t)(int32_t)rds16(q + 46);
    st072_060A175C(c);
}

// The copy of the placement from X on (R0 = 124, R2 = the request's X).
void spawn_from_x(sh2_ctx *c) {
    const uint32_t t = c->r[14], q = c->r[13];
    wr32(t + c->r[0], c->r[2]);
    wr32(t + obj::HEIGHT, rd32(q + 8));
    wr32(t + obj::DEPTH, rd32(q + 12));
    wr16(t + obj::SCALE, rd16(q + 42));
    wr32(t + obj::VX, rd32(q + 16));
    wr32(t + obj::VHEIGHT, rd32(q + 20));
    wr32(t + obj::VDEPTH, rd32(q + 24));
    wr32(t + obj::AX, rd32(q + 28));
    c->r[0] = obj::AHEIGHT;
    spawn_from_152(c);
}

// After the allocation (T = it failed): the blocks cleared, the colour word, then the placement.
void spawn_made(sh2_ctx *c) {
    if (c->t) {
        c->r[0] = 0;
        return spawn_exit(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CCFC, 0x060A16D6u);
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, game::F_0606CD04, 0x060A16DEu);
    c->r[4] = c->r[14] + obj::BOXES;
    GCALL(c, game::F_0606CD3A, 0x060A16E6u);
    c->r[4] = c->r[14] + obj::POS;
    GCALL(c, game::F_0606CD5C, 0x060A16EEu);
    wr16(c->r[14] + obj::COLOUR, rd16(c->r[13] + 50));
    c->r[0] = obj::X;
    c->r[2] = rd32(c->r[13] + 4);
    spawn_from_x(c);
}

}  // namespace

// 060A14AC: the handler of the task R4.
SH2_ENTRY void st072_060A14AC(sh2_ctx *c) {
    handler(c);
}
// 060A14CA: states 2 and up (R0 = the state, T = state 2; the frame pushed, R12 = 0x100, R13 = 0).
SH2_ENTRY void st072_060A14CA(sh2_ctx *c) {
    late(c);
}
// 060A1522: the first frame's set-up from the resource entry R4 (the frame pushed).
SH2_ENTRY void st072_060A1522(sh2_ctx *c) {
    first_frame(c);
}
// 060A1570: the frame body (R0 = 170, R3 = the s16 at +170; the frame pushed).
SH2_ENTRY void st072_060A1570(sh2_ctx *c) {
    body(c);
}
// 060A1616: the mirrored angle (R0 = 38, R3 = 0x400, R4 = minus the angle), the window test and the draw.
SH2_ENTRY void st072_060A1616(sh2_ctx *c) {
    mirrored(c);
}

// 060A16AC: the spawner of the spawn request R4: R0 = the task, or 0 when no record is free.
SH2_ENTRY void st072_060A16AC(sh2_ctx *c) {
    push_saves(c, st072::SAVES_060A16AC);
    c->r[13] = c->r[4];
    c->r[4] = TASK_BYTES;
    GCALL(c, k0::F_060094F4, 0x060A16BAu);
    c->r[6] = c->r[0];
    c->r[4] = TASK_FIRST;
    c->r[5] = TASK_END;
    c->r[7] = st072::F_060A14AC;
    GCALL(c, k0::F_06009478, 0x060A16C8u);
    c->r[14] = c->r[0];
    c->t = c->r[0] == 0;
    spawn_made(c);
}
// 060A16CC: past the allocation (T = it failed, R14 = the task, R13 = the request; the frame pushed).
SH2_ENTRY void st072_060A16CC(sh2_ctx *c) {
    spawn_made(c);
}
// 060A16FC: the placement's copy (R0 = 124, R2 = the request's X).
SH2_ENTRY void st072_060A16FC(sh2_ctx *c) {
    spawn_from_x(c);
}
// 060A172C: the copy from +152 on (R0 = 152).
SH2_ENTRY void st072_060A172C(sh2_ctx *c) {
    spawn_from_152(c);
}
// 060A175C: the last stores (R0 = 174, R2 = the request's +46 sign-extended) and the return, which
// another stage runs with the same code.
SH2_SAME(0x060A175C, st072_060A175C)
