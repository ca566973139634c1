// Motion routines of the sixth character kind that summon: mode 35 (flash pairs in steps 0 and 10, the
// linked companion in step 1, the drop of step 7 and the landing object of step 8) and mode 36 (the
// flight that leaves an after-image every second frame and lands straight into action 227).
#include "guest/common/eng.h"
#include "guest/common/eng_records.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// A 320-byte run with the handler (mapped) into R<REG>, looked for from task record `first_record` on
// (176; TVS.BIN's kind A starts at 11), 0 when no run is free; an allocated run has its
// five blocks reset. Return points (mapped): the record count at AT, the allocation at AT + 12, the
// resets from RESETS_AT on, 8 apart.
#define NEW_RUN(REG, HANDLER, AT, RESETS_AT)                                                                 \
    GNEW_TASK(c, 320, first_record, 528, HANDLER, AT, (AT) + 12);                                            \
    c->r[REG] = c->r[0];                                                                                     \
    if (c->r[REG] != 0) {                                                                                    \
        ENG_RESET_BLOCKS(REG, true, RESETS_AT);                                                              \
    }

// The linked companion of the actor R14 (handler 0607CBDA) into R<REG>, with its timer +84, held in the
// actor's +196; the return points as for NEW_RUN and of the stat copy at STATS_AT.
#define COMPANION(REG, TIMER, AT, RESETS_AT, STATS_AT)                                                       \
    NEW_RUN(REG, img(m, vs::F_0607DCD2), AT, RESETS_AT);                                                     \
    if (c->r[REG] != 0) {                                                                                    \
        wr32(c->r[REG] + 8, c->r[14]);                                                                       \
        wr16(c->r[REG] + 84, TIMER);                                                                         \
        wr8(c->r[REG] + 259, rd8(c->r[14] + act::BIT));                                                      \
        wr8(c->r[REG] + 261, rd8(c->r[14] + act::SAVED_SIDE));                                               \
        wr16(c->r[REG] + 164, rd16(c->r[14] + act::SCALE));                                                  \
        wr8(c->r[REG] + 187, rd8(c->r[14] + act::FACING));                                                   \
        wr16(c->r[REG] + 174, rd16(c->r[14] + act::DEPTH_BIAS));                                             \
        wr32(c->r[14] + act::STATUS_OBJ, c->r[REG]);                                                         \
        c->r[4] = c->r[14];                                                                                  \
        c->r[5] = c->r[REG];                                                                                 \
        GCALL(c, img(m, vs::F_0607052C), STATS_AT);                                                          \
    }

namespace {

const uint32_t SUMMON_CHAIN[9] = {vs::F_0608C62A, vs::F_0608C62C, vs::F_0608C630,
                                  vs::F_0608C632, vs::F_0608C634, vs::F_0608C636,
                                  vs::F_0608C638, vs::F_0608C63A, vs::F_0608C63C};

// The zero speeds of a spawn request, from the last longword down.
void clear_speeds(uint32_t R) {
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(R + off, 0);
}

// A flash of action R10 (17) at x, h with the actor's facing and its order - 1; R13 = the request.
void flash_request(sh2_ctx *c, uint32_t x, uint32_t h, uint32_t scale) {
    const uint32_t a = c->r[14], R = c->r[13];
    wr32(R + 4, x);
    wr32(R + 8, h);
    wr32(R + 12, rd32(a + act::DEPTH));
    clear_speeds(R);
    wr16(R + 42, scale);
    wr8(R + 52, c->r[10]);
    wr8(R + 54, c->r[11]);
    wr16(R + 50, 0x1850);
    wr8(R + 55, rd8(a + act::FACING));
    wr16(R + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    c->r[4] = R;
}

// The second flash of a pair: action 5 at the actor's order.
void second_flash(sh2_ctx *c) {
    wr8(c->r[13] + 52, 5);
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    c->r[4] = c->r[13];
}

bool first_frame(uint32_t a, uint8_t step) {
    return rd8(a + act::FRAME) == step && rd16(a + act::FRAME_TIMER) == 0;
}

}  // namespace

// 0608C62A (R0 = 88 set, then a push chain to the body 0608C63C): mode 35. R8 = the second spawner,
// R9 = the first, R10 = 17, R11 = 0, R12 = the newest task, R13 = the spawn request, R14 = the actor.
SH2_BODY(eng_0608C62A, vs::F_0608C62A, vs::F_0608C62C, vs::F_0608C630, vs::F_0608C632, vs::F_0608C634,
         vs::F_0608C636, vs::F_0608C638, vs::F_0608C63A, vs::F_0608C63C)
void eng_0608C62A(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint32_t first_record = 176;
    const sh2_saves &S = vs::SAVES_0608C62A;
    int at = 0;
    while (SUMMON_CHAIN[at] != entry) ++at;
    if (at == 0) c->r[0] = 88;
    push_saves(c, S, at <= 1 ? 0 : at - 1);
    if (at <= 1) c->r[14] = c->r[4];
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[11] = 0;
    c->r[10] = 17;
    c->r[9] = img(m, vs::F_060790F4);
    c->r[8] = img(m, vs::F_060791C2);
    if (rds8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    if (first_frame(c->r[14], 0)) {
        c->r[1] = rds16(c->r[14] + act::SCALE);
        c->macl = c->r[1] * 0x3400u;
        flash_request(c, rd32(c->r[14] + act::X), rd32(c->r[14] + act::HEIGHT) - c->macl, c->r[1] * 3u);
        GCALL(c, c->r[9], img(m, 0x0608C6E4u));
        second_flash(c);
        GCALL(c, c->r[8], img(m, 0x0608C6F6u));
    }
    if (first_frame(c->r[14], 1)) {
        COMPANION(12, 76, img(m, 0x0608C710u), img(m, 0x0608C728u), img(m, 0x0608C77Au));
    }
    if (rd8(c->r[14] + act::FRAME) == 7) {
        const uint32_t a = c->r[14];
        c->r[2] = rd32(a + act::VX);
        c->r[3] = rd32(a + act::X);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? c->r[3] + c->r[2] : c->r[3] - c->r[2]);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0);
        }
    }
    if (first_frame(c->r[14], 8)) {
        NEW_RUN(12, img(m, vs::F_0607E3FE), img(m, 0x0608C82Au), img(m, 0x0608C842u));
        if (c->r[12] != 0) {
            const uint32_t a = c->r[14], T = c->r[12];
            wr16(T + 160, 0x1850);
            wr32(T + 124, rd32(a + act::X));
            wr32(T + 128, rd32(a + act::HEIGHT));
            wr32(T + 132, rd32(a + act::DEPTH));
            wr8(T + 187, rd8(a + act::FACING));
            wr16(T + 174, rd16(a + act::DEPTH_BIAS) + 1u);
            wr16(T + 164, 2u * rds16(a + act::SCALE));
            wr16(T + 180, 8);
            wr16(T + 176, 0);
            wr8(T + 259, rd8(a + act::BIT));
            wr8(T + 261, rd8(a + act::SAVED_SIDE));
            wr32(T + 8, a);
            c->r[4] = c->r[14];
            c->r[5] = c->r[12];
            GCALL(c, img(m, vs::F_0607052C), img(m, 0x0608C8B2u));
            c->r[4] = 32;
            GCALL(c, k0::F_060082B4, img(m, 0x0608C8B8u));
        }
    }
    if (first_frame(c->r[14], 10)) {
        const uint32_t a = c->r[14];
        const uint32_t d = 2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u;
        c->r[1] = rds16(a + act::SCALE);
        c->macl = d * c->r[1] * 0x1800u;
        c->r[2] = rd32(a + act::X) + c->macl;
        c->macl = c->r[1] * 0x4400u;
        flash_request(c, c->r[2], rd32(a + act::HEIGHT) - c->macl, c->r[1]);
        GCALL(c, c->r[9], img(m, 0x0608C98Au));
        second_flash(c);
        GCALL(c, c->r[8], img(m, 0x0608C99Cu));
        {
            const uint32_t b = c->r[14];
            const uint32_t e = 2u * (uint32_t)(int32_t)(int8_t)rd8(b + 187) - 1u;
            c->r[1] = rds16(b + 164);
            c->macl = e * c->r[1] * 0x1C00u;
            wr32(c->r[13] + 4, rd32(b + 124) - c->macl);
            c->macl = c->r[1] * 0x1C00u;
            wr32(c->r[13] + 8, rd32(b + 128) - c->macl);
            wr8(c->r[13] + 52, c->r[10]);
            wr16(c->r[13] + 46, rd16(b + 174) - 1u);
            c->r[4] = c->r[13];
        }
        GCALL(c, c->r[9], img(m, 0x0608C9DCu));
        second_flash(c);
        GCALL(c, c->r[8], img(m, 0x0608C9EEu));
    }
    pop_saves(c, S);
    RTS(c);
}

// 0608CA02: mode 36: an after-image of the actor's action and step on every frame whose counter +180
// is even (the signed remainder), then the counter counts on and the actor flies at constant speed;
// reaching the floor it stands on it in action 227 (mode 2) without an action setter.
SH2_BODY(eng_0608CA02, vs::F_0608CA02)
void eng_0608CA02(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_06085492;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[1] = rds16(c->r[14] + act::MODE_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0608CA12u));
    if (c->r[0] == 0) {
        const uint32_t a = c->r[14], R = bss(m, vs::SPAWN_REQUEST);
        wr32(R + 4, rd32(a + act::X));
        wr32(R + 8, rd32(a + act::HEIGHT));
        wr32(R + 12, rd32(a + act::DEPTH));
        clear_speeds(R);
        wr16(R + 42, rd16(a + act::SCALE));
        wr16(R + 48, 8);
        wr8(R + 52, rd8(a + act::ACTION));
        wr8(R + 53, rd8(a + act::FRAME));
        wr8(R + 54, 59);
        wr16(R + 50, rd16(a + act::COLOUR) | 0x1800u);
        wr8(R + 55, rd8(a + act::FACING));
        wr16(R + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        wr32(R + 0, a);
        c->r[4] = R;
        GCALL(c, img(m, vs::F_060793C4), img(m, 0x0608CA80u));
    }
    {
        const uint32_t a = c->r[14];
        wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1u);
        c->r[2] = rd32(a + act::VX);
        c->r[3] = rd32(a + act::X);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? c->r[3] + c->r[2] : c->r[3] - c->r[2]);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) {
            pop_saves(c, S);
            RTS(c);
        }
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0608CACCu));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x0608CAD2u));
    wr8(c->r[14] + act::ACTION, 227);
    wr8(c->r[14] + act::MOTION, 2);
    wr8(c->r[14] + act::CROUCH, 0);
    pop_saves(c, S);
    RTS(c);
}

namespace {

// The end of the three paid moves: the animation end stands, or takes the timed action 9 when the
// points have gone negative (R4 = the actor, the frame popped).
bool move_ended(uint32_t a) {
    return rds8(a + act::ANIM_END) == 1;
}
uint32_t end_target(uint32_t a) {
    return (int32_t)rds16(a + act::GAUGE) < 0 ? vs::F_0606D5E4 : vs::F_0606BAF8;
}

}  // namespace

// 0608CE0C: mode 38: in step 3, on every fourth frame of its first 64 (the signed remainder), one landing
// object on a widening spiral in the X/depth plane: angle +180 (mirrored for facing 1), radius
// ((+180 >> 2) x k) / 256 + 128 with k = 256 + 16 x stat +268, scale (k x scale) / 256, sound 32;
// +180 advances by 128 whether or not a run was free. R11 = k, R12 = 256, R13 = the object, R14 = the
// actor; the stack longwords +0 (first the sine) and +4 hold the object's X and depth.
// 0608CF10: at the object's fifth set-up call (the frame and the two longwords pushed, R13 = the object,
// R3 = the set-up routine, R4 = its offset in the object).
SH2_BODY(eng_0608CE0C, vs::F_0608CE0C, vs::F_0608CF10)
void eng_kind6_mode38_from(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t first_record) {
    const sh2_saves &S = vs::SAVES_0608CE0C;
    if (entry == vs::F_0608CF10) {
        c->r[4] += c->r[13];
        GCALL(c, c->r[3], img(m, 0x0608CF14u));
        goto fields;
    }
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[12] = 256;
    c->r[11] = (rd8(c->r[14] + 268) << 4) + 0x100u;
    if (rd8(c->r[14] + act::FRAME) != 3 || (int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 64) goto end;
    c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0608CE52u));
    if (c->r[0] != 0) goto end;
    c->r[13] = rd16(c->r[14] + act::MODE_TIMER) & 0x3FFu;
    if (rd8(c->r[14] + act::FACING) != 0) c->r[13] = 0x400u - c->r[13];
    c->r[4] = c->r[13];
    GCALL(c, k0::F_06009764, img(m, 0x0608CE76u));
    wr16(c->r[15] + 0, c->r[0]);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_06009772, img(m, 0x0608CE7Eu));
    c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];  // the cosine
    c->r[1] = shar(rds16(c->r[14] + act::MODE_TIMER), 2) * c->r[11];
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0608CE94u));
    c->r[6] = (uint32_t)(int32_t)(int16_t)(c->r[0] + 0x80u);  // the radius
    c->r[1] = rds16(c->r[14] + act::SCALE_X) * rds16(c->r[15] + 0);
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0608CEACu));
    c->macl = c->r[6] * c->r[0];
    wr32(c->r[15] + 0, rd32(c->r[14] + act::X) + c->macl);
    c->r[1] = c->r[13] * rds16(c->r[14] + act::SCALE_Y);
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, img(m, 0x0608CEC4u));
    c->macl = c->r[6] * c->r[0];
    wr32(c->r[15] + 4, rd32(c->r[14] + act::DEPTH) - c->macl);
    NEW_RUN(13, img(m, vs::F_0607E3FE), img(m, 0x0608CEDCu), img(m, 0x0608CEF4u));
    if (c->r[13] != 0) {
    fields:
        wr16(c->r[13] + 160, 0x1850);
        wr32(c->r[13] + 124, rd32(c->r[15] + 0));
        wr32(c->r[13] + 128, rd32(c->r[14] + act::HEIGHT));
        wr32(c->r[13] + 132, rd32(c->r[15] + 4));
        wr8(c->r[13] + 187, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 174, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
        c->r[1] = c->r[11] * rds16(c->r[14] + act::SCALE);
        c->r[0] = c->r[12];
        GCALL(c, k0::F_0601B6A0, img(m, 0x0608CF48u));
        wr16(c->r[13] + 164, c->r[0]);
        wr16(c->r[13] + 180, 24);
        wr16(c->r[13] + 176, 0);
        wr8(c->r[13] + 259, rd8(c->r[14] + act::BIT));
        wr8(c->r[13] + 261, rd8(c->r[14] + act::SAVED_SIDE));
        wr32(c->r[13] + 8, c->r[14]);
        c->r[4] = c->r[14];
        c->r[5] = c->r[13];
        GCALL(c, img(m, vs::F_0607052C), img(m, 0x0608CFC4u));
        c->r[4] = 32;
        GCALL(c, k0::F_060082B4, img(m, 0x0608CFCAu));
    }
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 0x80u);
end:
    c->r[4] = c->r[14];
    c->r[15] += 8;
    if (move_ended(c->r[14])) {
        pop_saves(c, S);
        GJUMP(c, img(m, end_target(c->r[4])));
    }
    pop_saves(c, S);
    RTS(c);
}
void eng_0608CE0C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kind6_mode38_from(c, m, entry, 176);
}

// 0608D034: mode 39. First frame of step 3: the linked companion (handler 0607CBDA, timer 48) held in
// +196. First frame of step 4: the ring of n + 1 projectiles (n = stat +268 / 4 + 4, 12 above 35) from
// angle 256 - 32n in steps of 64 (mirrored for facing 1), each counted in +180 when its run was free,
// with sound 29; then the jump of 384.0 along the facing, kept 16.0 inside the screen edge. In step 4,
// while +180 holds no projectile, the step advances by itself. R8 = the cosine, R9 = the sine, R10 =
// the angle, R11 = 0, R12 = 256, R13 = the object, R14 = the actor; stack word +0 the pass, +4 the count.
// 0608D0C0 (the frame and the two locals pushed, R13 = R5 = the companion, R0 = 174): the companion's
// last fields and stats; 0608D122 (R4 = n, R10 = the first angle, R11 = 0, R12 = 256, the pass word 0):
// the ring from its count on.
SH2_BODY(eng_0608D034, vs::F_0608D034, vs::F_0608D0C0, vs::F_0608D122)
void eng_kind6_mode39_from(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t first_record) {
    const sh2_saves &S = vs::SAVES_0608C62A;
    if (entry == vs::F_0608D0C0) {
        wr16(c->r[13] + c->r[0], rd16(c->r[14] + c->r[0]));
        wr32(c->r[14] + act::STATUS_OBJ, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0607052C), img(m, 0x0608D0CEu));
        goto frame4;
    }
    if (entry == vs::F_0608D122) {
        wr32(c->r[15] + 4, c->r[4] + 1u);
        goto ring;
    }
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[12] = 256;
    c->r[11] = 0;
    if (first_frame(c->r[14], 3)) {
        COMPANION(13, 48, img(m, 0x0608D064u), img(m, 0x0608D07Cu), img(m, 0x0608D0CEu));
    }
frame4:
    if (first_frame(c->r[14], 4)) {
        wr16(c->r[14] + act::MODE_TIMER, 0);
        c->r[3] = rd8(c->r[14] + 268);
        c->r[3] = c->r[3] > 35 ? 12u : (c->r[3] >> 2) + 4u;
        wr32(c->r[15] + 4, c->r[3] + 1u);
        c->r[10] = 256u - 32u * c->r[3];
        wr16(c->r[15] + 0, 0);
    ring:
        while ((int32_t)rds16(c->r[15] + 0) < (int32_t)rd32(c->r[15] + 4)) {
            c->r[4] = rd8(c->r[14] + act::FACING) == 0 ? c->r[10] : 0x400u - c->r[10];
            GCALL(c, k0::F_06009764, img(m, 0x0608D148u));
            c->r[9] = (uint32_t)(int32_t)(int16_t)c->r[0];
            c->r[4] = rd8(c->r[14] + act::FACING) == 0 ? c->r[10] : 0x400u - c->r[10];
            GCALL(c, k0::F_06009772, img(m, 0x0608D150u));
            c->r[8] = (uint32_t)(int32_t)(int16_t)c->r[0];
            c->r[4] = 320;
            GCALL(c, k0::F_060094F4, img(m, 0x0608D158u));
            c->r[6] = c->r[0];
            c->r[4] = 176;
            c->r[5] = 528;
            c->r[7] = img(m, vs::F_0607C6E2);
            GCALL(c, k0::F_06009478, img(m, 0x0608D164u));
            c->r[13] = c->r[0];
            if (c->r[13] != 0) {
                wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
                c->r[4] = c->r[13];
                GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x0608D1C4u));
                c->r[4] = c->r[13] + obj::ANIM;
                GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x0608D1CCu));
                c->r[4] = c->r[13] + obj::BOXES;
                GCALL(c, img(m, vs::F_0606DE32), img(m, 0x0608D1D4u));
                c->r[4] = c->r[13] + obj::POS;
                GCALL(c, img(m, vs::F_0606DE54), img(m, 0x0608D1DCu));
                c->r[4] = c->r[13] + obj::STATE_BLOCK;
                GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x0608D1E4u));
                wr8(c->r[13] + obj::KIND, 1);
                wr8(c->r[13] + obj::ANIMATION, 4);
                wr8(c->r[13] + obj::STEP, 45);
                wr16(c->r[13] + obj::COLOUR, 0x1850);
                c->r[1] = rds16(c->r[14] + act::SCALE_X) * c->r[9];
                c->r[0] = c->r[12];
                GCALL(c, k0::F_0601B6A0, img(m, 0x0608D212u));
                wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X) - c->r[0] * 64u);
                c->r[1] = c->r[8] * rds16(c->r[14] + act::SCALE_Y);
                c->r[0] = c->r[12];
                GCALL(c, k0::F_0601B6A0, img(m, 0x0608D244u));
                c->macl = rds16(c->r[14] + act::SCALE_Y) * 0x3000u;
                wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT) - c->macl - c->r[0] * 64u);
                wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
                wr32(c->r[13] + obj::VX, 0u - (c->r[9] << 4));
                wr32(c->r[13] + obj::VHEIGHT, 0u - (c->r[8] << 4));
                wr32(c->r[13] + obj::VDEPTH, c->r[11]);
                wr32(c->r[13] + obj::ADEPTH, 0x8000);
                wr32(c->r[13] + obj::AHEIGHT, 0x8000);
                wr32(c->r[13] + obj::AX, 0x8000);
                wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
                wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 1u);
                wr16(c->r[13] + obj::SCALE, rd16(c->r[14] + act::SCALE));
                wr16(c->r[13] + obj::LIFE, 0x0100);
                wr8(c->r[13] + obj::BIT, rd8(c->r[14] + act::BIT));
                wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
                wr32(c->r[13] + obj::PARENT, c->r[14]);
                c->r[4] = c->r[14];
                c->r[5] = c->r[13];
                GCALL(c, img(m, vs::F_0607052C), img(m, 0x0608D2AEu));
                c->r[4] = 29;
                GCALL(c, k0::F_060082B4, img(m, 0x0608D2B4u));
            }
            wr16(c->r[15] + 0, rd16(c->r[15] + 0) + 1u);
            c->r[10] += 64;
        }
        {
            const uint32_t a = c->r[14], cam = bss(m, vs::CAMERA);
            if (rd8(a + act::FACING) == 0) {
                c->r[2] = rd32(a + act::X) + 0x01800000u;
                c->r[3] = rd32(cam + cam::EDGE_R) - 0x100000u;
                if ((int32_t)c->r[2] >= (int32_t)c->r[3]) c->r[2] = c->r[3];
            } else {
                c->r[2] = rd32(a + act::X) - 0x01800000u;
                c->r[3] = rd32(cam + cam::EDGE_L) + 0x100000u;
                if ((int32_t)c->r[2] <= (int32_t)c->r[3]) c->r[2] = c->r[3];
            }
            wr32(a + act::X, c->r[2]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 4 && (int32_t)rds16(c->r[14] + act::MODE_TIMER) <= 0) {
        wr8(c->r[14] + act::FRAME, 5);
        wr16(c->r[14] + act::FRAME_TIMER, 0);
    }
    c->r[4] = c->r[14];
    c->r[15] += 8;
    if (move_ended(c->r[14])) {
        pop_saves(c, S);
        GJUMP(c, img(m, end_target(c->r[4])));
    }
    pop_saves(c, S);
    RTS(c);
}
void eng_0608D034(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kind6_mode39_from(c, m, entry, 176);
}

namespace {

const uint32_t STREAM_CHAIN[5] = {vs::F_0608D3E4, vs::F_0608D3EA, vs::F_0608D3EC, vs::F_0608D3EE,
                                  vs::F_0608D3F0};

}  // namespace

// 0608D3E4 (a push chain to the body 0608D3F0, which finds R0 = 268): mode 40. Every frame of step 3
// three jagged lines (colours 0x1852, 0x1854, 0x1856) from 48.0 in front to 16.0 behind at 72.0 up;
// sound 29 on the step's first frame; on every fourth frame (the signed remainder) one projectile
// 44.0 in front and 66.0 up along the angle 256 + sine(+180) / 128 (mirrored for facing 1), at the
// speed and scale factor p = 160 + 16 x stat +268; +180 advances by 32 whether or not a run was free.
// R11 = p, R12 = the line routine and then 256, R13 = the line request and then the object, R14 = the
// actor; the stack words +0 the cosine, +4 the sine.
SH2_BODY(eng_0608D3E4, vs::F_0608D3E4, vs::F_0608D3EA, vs::F_0608D3EC, vs::F_0608D3EE, vs::F_0608D3F0)
void eng_kind6_mode40_from(sh2_ctx *c, const sh2_reloc *m, uint32_t entry, uint32_t first_record) {
    const sh2_saves &S = vs::SAVES_0608CE0C;
    if (entry == vs::F_0608D44C) {
        // Inside step 3 with the frame and the locals pushed: R13 = the line request with its +0
        // written, R2 = the actor's height, R1 = 0x4800 x its height factor.
        wr32(c->r[13] + 4, c->r[2] - c->r[1]);
        c->r[12] = img(m, vs::F_06070ABA);
        goto line_rest;
    }
    {
        int at = 0;
        while (STREAM_CHAIN[at] != entry) ++at;
        push_saves(c, S, at);
        if (at == 0) {
            c->r[14] = c->r[4];
            c->r[0] = 268;
        }
    }
    c->r[15] -= 8;
    c->r[11] = (rd8(c->r[14] + c->r[0]) << 4) + 0xA0u;
    if (rd8(c->r[14] + act::FRAME) != 3) goto end;
    c->r[13] = bss(m, vs::LINE_REQUEST);
    c->r[12] = img(m, vs::F_06070ABA);
    {
        const uint32_t a = c->r[14], L = c->r[13];
        const uint32_t d = 2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u;
        c->macl = d * rds16(a + act::SCALE_X);
        c->r[2] = c->macl;
        wr32(L + 0, rd32(a + act::X) - c->r[2] * 0x3000u);
        c->macl = rds16(a + act::SCALE_Y) * 0x4800u;
        wr32(L + 4, rd32(a + act::HEIGHT) - c->macl);
    }
line_rest : {
    const uint32_t a = c->r[14], L = c->r[13];
    const uint32_t d = 2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u;
    const uint32_t up = rds16(a + act::SCALE_Y) * 0x4800u;
    wr32(L + 8, rd32(a + act::DEPTH));
    wr32(L + 12, rd32(a + act::X) + d * rds16(a + act::SCALE_X) * 0x1000u);
    wr32(L + 16, rd32(a + act::HEIGHT) - up);
    wr32(L + 20, rd32(a + act::DEPTH));
    wr16(L + 26, 6);
    wr16(L + 24, 0x1852);
}
    c->r[4] = c->r[13];
    GCALL(c, c->r[12], img(m, 0x0608D4A2u));
    wr16(c->r[13] + 24, 0x1854);
    c->r[4] = c->r[13];
    GCALL(c, c->r[12], img(m, 0x0608D4AAu));
    wr16(c->r[13] + 24, 0x1856);
    c->r[4] = c->r[13];
    GCALL(c, c->r[12], img(m, 0x0608D4B2u));
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[4] = 29;
        GCALL(c, k0::F_060082B4, img(m, 0x0608D4C0u));
    }
    c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, img(m, 0x0608D4CAu));
    if (c->r[0] != 0) goto end;
    c->r[12] = 256;
    c->r[4] = rd16(c->r[14] + act::MODE_TIMER) & 0x3FFu;
    GCALL(c, k0::F_06009764, img(m, 0x0608D4E0u));
    c->r[13] = (uint32_t)((int32_t)(int16_t)c->r[0] / 128) + 256u;
    if (rd8(c->r[14] + act::FACING) != 0) c->r[13] = 0x400u - c->r[13];
    c->r[4] = c->r[13];
    GCALL(c, k0::F_06009764, img(m, 0x0608D50Cu));
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = c->r[13];
    GCALL(c, k0::F_06009772, img(m, 0x0608D514u));
    wr16(c->r[15] + 0, c->r[0]);
    NEW_RUN(13, img(m, vs::F_0607C6E2), img(m, 0x0608D51Eu), img(m, 0x0608D57Eu));
    if (c->r[13] != 0) {
        {
            const uint32_t a = c->r[14], T = c->r[13];
            const uint32_t d = 2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u;
            wr8(T + 186, 1);
            wr8(T + 86, 4);
            wr16(T + 182, 0x20);
            wr8(T + 263, 2);
            wr16(T + 160, 0x1850);
            c->macl = rds16(a + act::SCALE_X) * d;
            wr32(T + 124, rd32(a + act::X) - c->macl * 0x2C00u);
            c->macl = rds16(a + act::SCALE_Y) * 0x4200u;
            wr32(T + 128, rd32(a + act::HEIGHT) - c->macl);
            wr32(T + 132, rd32(a + act::DEPTH));
        }
        c->r[1] = (c->r[11] << 4) * rds16(c->r[15] + 4);
        c->r[0] = c->r[12];
        if (rd8(c->r[14] + act::FACING) != 0) {
            c->r[1] = 0u - c->r[1];
            GCALL(c, k0::F_0601B6A0, img(m, 0x0608D614u));
        } else {
            GCALL(c, k0::F_0601B6A0, img(m, 0x0608D620u));
        }
        wr32(c->r[13] + 136, c->r[0]);
        c->r[1] = 0u - (c->r[11] << 4) * rds16(c->r[15] + 0);
        c->r[0] = c->r[12];
        GCALL(c, k0::F_0601B6A0, img(m, 0x0608D638u));
        wr32(c->r[13] + 140, c->r[0]);
        wr32(c->r[13] + 144, 0);
        wr32(c->r[13] + 156, 0);
        wr32(c->r[13] + 152, 0);
        wr32(c->r[13] + 148, 0);
        wr8(c->r[13] + 187, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 174, rd16(c->r[14] + act::DEPTH_BIAS));
        c->r[1] = c->r[11] * rds16(c->r[14] + act::SCALE);
        c->r[0] = c->r[12];
        GCALL(c, k0::F_0601B6A0, img(m, 0x0608D66Au));
        wr16(c->r[13] + 164, c->r[0]);
        wr8(c->r[13] + 259, rd8(c->r[14] + act::BIT));
        wr8(c->r[13] + 261, rd8(c->r[14] + act::SAVED_SIDE));
        c->r[4] = c->r[14];
        c->r[5] = c->r[13];
        GCALL(c, img(m, vs::F_0607052C), img(m, 0x0608D684u));
    }
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 0x20u);
end:
    c->r[4] = c->r[14];
    c->r[15] += 8;
    if (move_ended(c->r[14])) {
        pop_saves(c, S);
        GJUMP(c, img(m, end_target(c->r[4])));
    }
    pop_saves(c, S);
    RTS(c);
}
void eng_0608D3E4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    eng_kind6_mode40_from(c, m, entry, 176);
}
#undef COMPANION
#undef NEW_RUN
