// Fighter kind 8C20: motion modes 41 (action 220, the full-gauge move in three timed phases) and 42
// (action 224, the drop that lands with an object ahead of the body and a screen shake). Each takes the
// fighter in R4 and keeps it in R14.
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S41 = vs::SAVES_06097414;  // R14 .. R8, PR, MACL
const sh2_saves &S42 = vs::SAVES_06097930;  // R14, R13, R12, PR; MACL from 0609793C

// The end of mode 41: MACL, PR and R8 to R11 restored (the frame's words in place), then the shared
// epilogue's R12, R13 and R14.
void end41(sh2_ctx *c) {
    pop_saves(c, S41);
    RTS(c);
}

}  // namespace

// 06097930 (0609793C: R14 = the fighter, R0 = 87, the first four saves pushed): mode 42. While the
// frame is 3 (or the frame length byte is 255) the fighter moves by its speeds without gravity; on
// reaching its floor it lands, steps its frame, puts a 320-byte pattern object ahead of itself and
// starts a screen shake. At the animation's end it stands.
SH2_BODY(eng_06097930, vs::F_06097930, vs::F_0609793C)
void eng_06097930(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06097930) {
        push_saves(c, S42);
        c->r[14] = c->r[4];
        c->r[0] = act::FRAME;
    } else {
        push_saves(c, S42, 4);
    }
    if (rd8(c->r[14] + c->r[0]) == 3 || rd8(c->r[14] + act::FRAME_LEN) == 255) {
        uint32_t x = rd32(c->r[14] + act::X);
        const uint32_t vx = rd32(c->r[14] + act::VX);
        wr32(c->r[14] + act::X, rd8(c->r[14] + act::FACING) == 0 ? x + vx : x - vx);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
        if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
            wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
            wr16(c->r[14] + act::FRAME_TIMER, 0);
            ENG_CREATE_RECORD(13, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607D16C),
                              img(m, 0x06097990u));
            if (c->r[13] != 0) {
                wr16(c->r[13] + obj::LIFE, 32);
                wr8(c->r[13] + obj::KIND, 0);
                wr8(c->r[13] + act::MOTION, 27);
                wr8(c->r[13] + obj::BOX_PATTERN, 1);
                wr16(c->r[13] + obj::COLOUR, 0x1870);
                const uint32_t s = 2u * rd8(c->r[14] + act::FACING) - 1u;
                c->macl = (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_X) * s;
                wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X) - (c->macl << 12));
                wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT));
                wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
                wr32(c->r[13] + obj::AHEIGHT, 0);
                wr32(c->r[13] + obj::AX, 0);
                wr32(c->r[13] + obj::VDEPTH, 0);
                wr32(c->r[13] + obj::VHEIGHT, 0);
                wr32(c->r[13] + obj::VX, 0);
                wr32(c->r[13] + obj::ADEPTH, 64);
                wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
                wr16(c->r[13] + obj::SCALE, rd16(c->r[14] + act::SCALE));
            }
            GCALL_ARGS(c, img(m, vs::F_06070164), img(m, 0x06097A48u), bss(m, vs::SHAKE), 16, 64);
        }
    }
    c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, S42);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    pop_saves(c, S42);
    RTS(c);
}

namespace {

// Request A's offsets from the centre: (random mod 12.0) - 6.0, the remainder unsigned and passed
// through the absolute value.
#define OFFSET_DRAW(ret)                                                                                     \
    GRANDOM_MOD_ABS(c, 0xC00000u, (ret), (ret) + 6u, (ret) + 12u);                                           \
    c->r[0] -= 0x600000u

// The point move of the main and closing phases: the target (R4..R6) published and the ramp over R5
// frames started.
#define POINT_MOVE(v, frames, ret)                                                                           \
    wr16(k0::ZFX2_OFFSET_ENABLE, 99);                                                                        \
    GCALL_ARGS(c, img(m, vs::F_06064084), (ret), (v), (v), (v));                                             \
    GCALL_ARGS(c, img(m, vs::F_060640BA), (ret) + 8u, 0, (frames), k0::COLOUR_OFFSET_A,                      \
               k0::COLOUR_OFFSET_TARGET)

// Mode 41's inner entries by the step they continue.
const uint32_t CAMERA_ENTRIES[] = {vs::F_060976FC, vs::F_06097700};
const uint32_t MAIN_COUNT_ENTRIES[] = {vs::F_06097880, vs::F_06097884, vs::F_06097888,
                                       vs::F_0609788C, vs::F_06097890, vs::F_06097894};
const uint32_t CLOSING_MOVE_ENTRIES[] = {vs::F_060978D0, vs::F_060978D4, vs::F_060978D8,
                                         vs::F_060978DC, vs::F_060978E0, vs::F_060978E4,
                                         vs::F_060978E8, vs::F_060978EC, vs::F_060978F0};
const uint32_t CLOSING_COUNT_ENTRIES[] = {vs::F_060978F4, vs::F_060978FA, vs::F_060978FE, vs::F_06097902,
                                          vs::F_06097904, vs::F_06097906, vs::F_06097908};

// One camera point appended at the count byte of the camera record R4; the point lists hold 32 points,
// so a full list takes no more (the guest appends past the end).
void camera_point(sh2_ctx *c, uint32_t x) {
    const uint32_t i = rd8(c->r[4] + cam::COUNT);
    if (i >= 32) return;
    wr32(c->r[4] + cam::POINT_X + 4u * i, x);
    wr32(c->r[4] + cam::POINT_H + 4u * i, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[4] + cam::POINT_Z + 4u * i, rd32(c->r[14] + act::DEPTH));
    wr8(c->r[4] + cam::COUNT, i + 1u);
}

}  // namespace

// 06097414 and its inner entries: mode 41, three phases counted in +180 and kept in the phase byte
// +282. The charge (144 frames): sound 46 first, on even frames a spark at a random point around the
// centre above the body, every frame the growing glow, +156 up by 4 (down by 32 from frame 128). The
// main phase (256 frames): the glow bit of 0601DD80 from frame 40, the colour move to (200, 200, 200)
// over 120 frames with sound 38 at frame 0, a 320-byte object every frame, two camera points beside
// the body when it is inside the view, +156 up by 32 while below 0x1800. The closing phase (64 frames):
// the bit cleared at frame 40, the colour back over 60 frames, then the fighter stands. 060976FC and
// 06097700 (R4 = the camera record, R13 = the new object or 0): the camera points on; 06097880-06097894:
// the main phase's count; 060978D0-060978F0: the closing phase's colour move; 060978F4-06097908: its
// count.
SH2_BODY(eng_06097414, vs::F_06097414, vs::F_060976FC, vs::F_06097700, vs::F_06097880, vs::F_06097884,
         vs::F_06097888, vs::F_0609788C, vs::F_06097890, vs::F_06097894, vs::F_060978D0, vs::F_060978D4,
         vs::F_060978D8, vs::F_060978DC, vs::F_060978E0, vs::F_060978E4, vs::F_060978E8, vs::F_060978EC,
         vs::F_060978F0, vs::F_060978F4, vs::F_060978FA, vs::F_060978FE, vs::F_06097902, vs::F_06097904,
         vs::F_06097906, vs::F_06097908)
void eng_06097414(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    for (const uint32_t e : CAMERA_ENTRIES)
        if (entry == e) goto camera;
    for (const uint32_t e : MAIN_COUNT_ENTRIES)
        if (entry == e) goto main_count;
    for (const uint32_t e : CLOSING_MOVE_ENTRIES)
        if (entry == e) goto closing_move;
    for (const uint32_t e : CLOSING_COUNT_ENTRIES)
        if (entry == e) goto closing_count;
    push_saves(c, S41);
    c->r[14] = c->r[4];
    c->r[11] = 0x1840;
    c->r[12] = 0;
    switch (rd8(c->r[14] + act::PHASE)) {
    case 0:
        if (rd16(c->r[14] + act::MODE_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x06097436u), 46);
        GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::MODE_TIMER), 2, img(m, 0x06097442u));
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        c->r[10] = rd32(c->r[14] + act::HEIGHT) - (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE) * 0x3800u;
        if (c->r[0] == 0) {
            wr32(c->r[13] + 0, c->r[14]);
            OFFSET_DRAW(img(m, 0x06097456u));
            wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + c->r[0]);
            OFFSET_DRAW(img(m, 0x0609746Eu));
            wr32(c->r[13] + 8, c->r[10] + c->r[0]);
            OFFSET_DRAW(img(m, 0x06097486u));
            wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH) + c->r[0]);
            wr32(c->r[13] + 16, c->r[12]);
            wr32(c->r[13] + 20, c->r[12]);
            wr32(c->r[13] + 24, c->r[12]);
            wr32(c->r[13] + 28, rd32(c->r[14] + act::X));
            wr32(c->r[13] + 32, c->r[10]);
            wr32(c->r[13] + 36, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[13] + 42, 64);
            wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            wr16(c->r[13] + 50, c->r[11]);
            wr8(c->r[13] + 52, 17);
            wr8(c->r[13] + 54, 19);
            wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
            GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x060974FAu), c->r[13]);
            c->r[10] =
                rd32(c->r[14] + act::HEIGHT) - (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE) * 0x3800u;
        }
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X));
        wr32(c->r[13] + 8, c->r[10]);
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        GDIVIDE(c, (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE) * rd32(c->r[14] + act::MOTION_WORD), 256,
                img(m, 0x0609752Au));
        wr16(c->r[13] + 42, c->r[0]);
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
        wr16(c->r[13] + 50, c->r[11]);
        wr8(c->r[13] + 52, 11);
        wr8(c->r[13] + 54, 0);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x06097556u), c->r[13]);
        wr32(c->r[14] + act::MOTION_WORD,
             rd32(c->r[14] + act::MOTION_WORD) +
                 ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 128 ? -32u : 4u));
        wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) == 144) {
            wr16(c->r[14] + act::MODE_TIMER, c->r[12]);
            wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1u);
        }
        return end41(c);
    case 1:
        if (rd16(c->r[14] + act::MODE_TIMER) == 40) wr8(k0::FLAGS_DD80 + 3, rd8(k0::FLAGS_DD80 + 3) | 1u);
        if (rd16(c->r[14] + act::MODE_TIMER) == 0) {
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060975A2u), 38);
            POINT_MOVE(200, 120, img(m, 0x060975B6u));
        }
        ENG_CREATE_RECORD(13, k0::F_060094F4, 320u, 176u, 528u, k0::F_06009478, img(m, vs::F_0607C6E2),
                          img(m, 0x060975DAu));
        if (c->r[13] != 0) {
            wr8(c->r[13] + obj::KIND, 1);
            wr8(c->r[13] + obj::ANIMATION, 12);
            wr8(c->r[13] + act::MOTION, 0);
            wr16(c->r[13] + obj::COLOUR, c->r[11]);
            wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X));
            wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT));
            wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
            for (uint32_t off = obj::VX; off <= obj::ADEPTH; off += 4) wr32(c->r[13] + off, c->r[12]);
            wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
            wr16(c->r[13] + obj::SCALE, rd16(c->r[14] + act::SCALE) + rd16(c->r[14] + act::MOTION_WORD + 2));
            wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + obj::PARENT, c->r[14]);
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060976F4u), c->r[14], c->r[13]);
        }
        c->r[4] = bss(m, vs::CAMERA);
        c->r[5] = rd32(c->r[14] + act::X);
    camera:
        if ((int32_t)rd32(c->r[4] + cam::EDGE_L) < (int32_t)c->r[5] &&
            (int32_t)c->r[5] < (int32_t)rd32(c->r[4] + cam::EDGE_R)) {
            // the half-width from the new object's scale; the fighter's own when none was given
            const uint32_t s = (uint32_t)(int32_t)rds16((c->r[13] != 0 ? c->r[13] : c->r[14]) + obj::SCALE);
            uint32_t x = c->r[5] + (s << 13);
            const uint32_t right = rd32(c->r[4] + cam::EDGE_R) - 0x100000u;
            if ((int32_t)x > (int32_t)right) x = right;
            camera_point(c, x);
            x = c->r[5] - (s << 13);
            const uint32_t left = rd32(c->r[4] + cam::EDGE_L) + 0x100000u;
            if ((int32_t)x < (int32_t)left) x = left;
            camera_point(c, x);
        }
        if ((int32_t)rd32(c->r[14] + act::MOTION_WORD) < 0x1800)
            wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 32u);
    main_count:
        wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) > 255) {
            wr16(c->r[14] + act::MODE_TIMER, 0);
            wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1u);
        }
        return end41(c);
    case 2:
        if (rd16(c->r[14] + act::MODE_TIMER) == 40) wr8(k0::FLAGS_DD80 + 3, rd8(k0::FLAGS_DD80 + 3) & 0xFEu);
    closing_move:
        if (rd16(c->r[14] + act::MODE_TIMER) == 0) {
            POINT_MOVE(0, 60, img(m, 0x060978CCu));
        }
    closing_count:
        wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) == 64) {
            c->r[4] = c->r[14];
            pop_saves(c, S41);
            GJUMP(c, img(m, vs::F_0606BAF8));
        }
        return end41(c);
    default: return end41(c);
    }
}

#undef OFFSET_DRAW
#undef POINT_MOVE
