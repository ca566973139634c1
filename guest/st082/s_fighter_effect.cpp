// The fighter's charge effect: a 212-byte object that plays one animation of GAME.BIN's resource entry
// 45 once, at 8 frames a picture, at the place, scale, draw word, facing and rotation its spawn request
// gives; drawn while it lies in the screen window, released one frame after the animation ends.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

// 060A35FC: the spawn's last stores (+174, the owner at +8) and its return R0 = the object.
SH2_SAME(0x060A35FC, st072_060A175C)

namespace {

constexpr uint32_t GRAPHICS = game::RES_DIR + 16 * 45;  // the resource entry: pattern data, animations, boxes
static_assert(GRAPHICS == 0x06095634u);
constexpr uint32_t TASK_BYTES = 212;
constexpr uint32_t TASK_FIRST = 176, TASK_END = 528;  // the task records it may take
constexpr uint32_t FRAME_LENGTH = 8;

// ---- The handler. Frame R14, R13, R12, PR, MACL; R14 = the object, R12 = 256, R13 = 0.

enum entry : uint32_t {
    // 060A3346: the handler of the charge-effect object R4.
    H_START = 0x060A3346u,
    // 060A33CE: the first frame's set-up from the resource entry R4 (the frame pushed, R12 = 256, R13 = 0).
    H_FIRST_FRAME = 0x060A33CEu,
};

void leave(sh2_ctx *c) {
    pop_saves(c, st082::SAVES_060A3346);
    RTS(c);
}

// The running frame: the scales, the animation advanced unless updates are suspended (the object ends,
// undrawn, when it has played out), the picture loaded and mirrored by the facing, the placement, the
// draw word, the rotation (mirrored as 1024 - angle), and the draw while in the screen window.
void running(sh2_ctx *c) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x060A33F0u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x060A3406u);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        c->r[4] = c->r[14] + obj::ANIM;
        GCALL(c, game::F_0606D66E, 0x060A341Au);
        if (rds8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            return leave(c);
        }
    }
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, game::F_0606D6DE, 0x060A3428u);
    const uint32_t t = c->r[14];
    const uint32_t facing = rd8(t + obj::FACING);
    if (facing & 1u) wr16(t + obj::FRAME_X, 0u - rd16(t + obj::FRAME_X));
    wr16(t + obj::FLIP, (facing ^ rd8(t + obj::FRAME_FLIP)) << 4);
    wr16(t + obj::PATTERN, rd8(t + obj::FRAME_PATTERN));
    c->r[4] = t + obj::DRAW;
    c->r[5] = t + obj::POS;
    c->r[6] = t + obj::ANIM;
    GCALL(c, game::F_0606D2BC, 0x060A3462u);
    const uint32_t o = c->r[14];
    wr16(o + obj::DRAW_WORD, rd16(o + obj::COLOUR));
    const uint32_t angle = rd16(o + obj::HEADING);
    wr16(o + obj::ANGLE, rd8(o + obj::FACING) == 0 ? angle : 0x400u - angle);
    const int32_t w = sh2_wide_x;
    const int32_t x = rds16(o + obj::SCREEN_X), y = rds16(o + obj::SCREEN_Y);
    if (!(-64 - w < x && x < 384 + w && -64 - w < y && y < 480)) return leave(c);
    c->r[4] = o + obj::DRAW;
    pop_saves(c, st082::SAVES_060A3346);
    GJUMP(c, k0::F_0600F0A8);
}

// The first frame's set-up from the resource entry R4: the animation and box tables, the animation
// restarted with pictures of 8 frames and no loop, the placement offsets cleared, unit stretch, floor 0;
// state 1, and the running frame at once.
void first_frame(sh2_ctx *c) {
    const uint32_t t = c->r[14], r = c->r[4];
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
    running(c);
}

}  // namespace

SH2_INNER(st082_handler, 0x060A3346u, 0x060A33CEu)
void st082_handler(sh2_ctx *c, uint32_t e) {
    if (e == H_FIRST_FRAME) return first_frame(c);
    push_saves(c, st082::SAVES_060A3346);
    c->r[14] = c->r[4];
    c->r[12] = 256;
    c->r[13] = 0;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        // New: waits while updates are suspended; else the sprite record, its draw job and pattern data.
        if (rd8(k0::STORY_PAUSE) != 0) return leave(c);
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_06005C04, 0x060A3376u);
        wr16(c->r[14] + obj::DRAW_JOB, 1);
        wr32(c->r[14] + obj::PATTERN_TABLE, rd32(GRAPHICS));
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        c->r[4] = GRAPHICS;
        return first_frame(c);
    case 1: return running(c);
    case 2: wr16(c->r[14] + obj::STATE, 3); return leave(c);
    case 3:
        // The last draw, then the object frees its records.
        c->r[0] = 0;
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_0600F0A8, 0x060A33B6u);
        c->r[4] = c->r[14];
        pop_saves(c, st082::SAVES_060A3346);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return leave(c);
    }
}

namespace {

// ---- The spawn. Frame R14, R13, PR; R13 = the request, R14 = the object.

void spawn(sh2_ctx *c) {
    push_saves(c, st082::SAVES_060A354C);
    c->r[13] = c->r[4];
    c->r[4] = TASK_BYTES;
    GCALL(c, k0::F_060094F4, 0x060A355Au);
    c->r[6] = c->r[0];
    c->r[4] = TASK_FIRST;
    c->r[5] = TASK_END;
    c->r[7] = st082::F_060A3346;
    GCALL(c, k0::F_06009478, 0x060A3568u);
    c->r[14] = c->r[0];
    if (c->r[0] == 0) {
        pop_saves(c, st082::SAVES_060A354C);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CCFC, 0x060A357Au);
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, game::F_0606CD04, 0x060A3582u);
    c->r[4] = c->r[14] + obj::BOXES;
    GCALL(c, game::F_0606CD3A, 0x060A358Au);
    c->r[4] = c->r[14] + obj::POS;
    GCALL(c, game::F_0606CD5C, 0x060A3592u);
    const uint32_t t = c->r[14], q = c->r[13];
    wr16(t + obj::COLOUR, rd16(q + 50));
    wr32(t + obj::X, rd32(q + 4));
    wr32(t + obj::HEIGHT, rd32(q + 8));
    wr32(t + obj::DEPTH, rd32(q + 12));
    wr16(t + obj::SCALE, rd16(q + 42));
    for (uint32_t k = 0; k < 6; ++k) wr32(t + obj::VX + 4 * k, rd32(q + 16 + 4 * k));
    wr8(t + obj::ANIMATION, rd8(q + 52));
    wr8(t + obj::BEHAVIOUR, rd8(q + 54));
    wr8(t + obj::FACING, rd8(q + 55));
    wr16(t + obj::HEADING, rd16(q + 44));
    c->r[0] = obj::DEPTH_BIAS;
    c->r[2] = (uint32_t)(int32_t)rds16(q + 46);
    st072_060A175C(c);
}

}  // namespace

// 060A354C: the charge-effect object from the spawn request R4: R0 = the object, or 0 when no records
// were free.
SH2_ENTRY void st082_060A354C(sh2_ctx *c) {
    spawn(c);
}
