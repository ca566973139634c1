// The effect object: a 212-byte task of short-lived sprites (sparks, debris, dust, trails). Its handler
// sets the record up on the first unpaused frame, then per frame recomputes the scales, advances the
// animation, runs one behaviour step chosen through the module's offset table, loads the frame,
// places the sprite and draws it while it lies on the (widened) screen; an ended record waits one
// frame and is then freed. VS.BIN and TVS.BIN hold it (TVS.BIN 0x3D8 higher, its variables 0x3F8);
// GAME.BIN's copy differs in its behaviours 224, 234 and 254, which call three routines of its own
// where these call one address in their variables, so GAME.BIN has its own.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The behaviour steps by the offset value read from the table, with their return points.
struct effect_step {
    int16_t value;
    uint32_t routine;
    uint32_t ret;
};
const effect_step STEPS[] = {
    {128, vs::F_060772F4, 0x06077E8Eu}, {136, vs::F_0607736A, 0x06077E96u},
    {144, vs::F_06077420, 0x06077E9Eu}, {152, vs::F_06077468, 0x06077EA6u},
    {160, vs::F_06077506, 0x06077EAEu}, {168, vs::F_06077614, 0x06077EB6u},
    {176, vs::F_06077668, 0x06077EBEu}, {184, vs::F_060777F2, 0x06077EC6u},
    {192, vs::F_0607799E, 0x06077ECEu}, {200, vs::F_06077A84, 0x06077ED6u},
    {208, vs::F_06077AE6, 0x06077EDEu}, {216, vs::F_06077BC8, 0x06077EE6u},
    {224, vs::F_060E1FB0, 0x06077EF0u}, {234, vs::F_060E1FB0, 0x06077EFAu},
    {254, vs::F_060E1FB0, 0x06077F0Eu},
};

// The rest of the frame after the behaviour: frame load, placement, screen test and the draw as a
// tail call. R14 = the record, the handler's frame on the stack.
void place_and_draw(sh2_ctx *c, const sh2_reloc *m) {
    if (rd16(c->r[14] + obj::STATE) >= 2) {
        pop_saves(c, vs::SAVES_06077CB0);
        RTS(c);
    }
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E7D6), img(m, 0x06077F20u));
    if (rd8(c->r[14] + obj::FACING) & 1) wr16(c->r[14] + obj::FRAME_X, 0u - rd16(c->r[14] + obj::FRAME_X));
    wr16(c->r[14] + 36, ((rds8(c->r[14] + obj::FACING) ^ rd8(c->r[14] + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(c->r[14] + 24, rd8(c->r[14] + obj::FRAME_PATTERN));
    c->r[4] = c->r[14] + obj::DRAW;
    c->r[5] = c->r[14] + obj::POS;
    c->r[6] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E3B4), img(m, 0x06077F5Cu));
    wr16(c->r[14] + 50, rd16(c->r[14] + obj::COLOUR));
    {
        const int32_t x = rds16(c->r[14] + 28), y = rds16(c->r[14] + 30), w = sh2_wide_x;
        c->r[4] = c->r[14] + obj::DRAW;
        if (-128 - w < x && x < 448 + w && -64 < y && y < 480) {
            const uint32_t drawer = rd8(c->r[14] + obj::KIND) == 3 ? k0::F_0600F0A8 : k0::F_0600FC9C;
            pop_saves(c, vs::SAVES_06077CB0);
            GJUMP(c, drawer);
        }
    }
    pop_saves(c, vs::SAVES_06077CB0);
    RTS(c);
}

// One behaviour step by its table value (the table targets enter here too), then the rest.
void behaviour(sh2_ctx *c, const sh2_reloc *m, int16_t v) {
    if (v == 112) {
        if (rd8(c->r[14] + obj::ANIM_END) != 0) wr16(c->r[14] + obj::STATE, 3);
    } else if (v != 260) {
        const effect_step *s = nullptr;
        for (const effect_step &e : STEPS)
            if (e.value == v) s = &e;
        if (!s) GJUMP(c, img(m, vs::EFFECT_STEP_BASE) + (uint32_t)(int32_t)v);
        c->r[4] = c->r[14];
        // 224 and on: the address past the image, in the module's variables, called through R2.
        const uint32_t target = s->value >= 224 ? bss(m, s->routine) : img(m, s->routine);
        if (s->value >= 224) c->r[2] = target;
        GCALL(c, target, img(m, s->ret));
    }
    place_and_draw(c, m);
}

// The running frame (also the rest of the set-up call): scales, animation, behaviour step.
void frame(sh2_ctx *c, const sh2_reloc *m) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06077DBCu));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x06077DD4u));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) return place_and_draw(c, m);
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, img(m, vs::F_0606E766), img(m, 0x06077DEEu));
    c->r[1] = rd8(c->r[14] + obj::BEHAVIOUR);
    if (c->r[1] >= 33) return place_and_draw(c, m);
    c->r[0] = rds16(img(m, vs::EFFECT_STEPS) + 2 * c->r[1]);
    behaviour(c, m, (int16_t)c->r[0]);
}

// The set-up: the display record and the sprite source, the animation block's start, state 1.
void set_up(sh2_ctx *c, const sh2_reloc *m) {
    if (c->r[4] == 3) {
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_06005C04, img(m, 0x06077D1Au));
        const uint32_t p = rd32(c->r[14] + obj::PARENT);
        wr32(c->r[14] + 56, rd32(p + 56));
        wr32(c->r[14] + obj::ANIM, rd32(p + 76));
        wr32(c->r[14] + obj::BOXES, rd32(p + 100));
    } else {
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_06005C82, img(m, 0x06077D40u));
        const uint32_t kind = rd8(c->r[14] + obj::KIND);
        if (kind == 0 || kind == 1) {
            const uint32_t set = kind == 0 ? bss(m, vs::SPRITES_A) : bss(m, vs::PATTERNS);
            wr32(c->r[14] + 56, rd32(set));
            wr32(c->r[14] + 52, kind == 0 ? 0x48000u : 0x68000u);
            wr32(c->r[14] + obj::ANIM, rd32(set + 4));
        }
    }
    const uint32_t a = c->r[14];
    wr16(a + 24, 0);
    wr16(a + obj::FRAME_TIMER, 0xFFFF);
    wr8(a + obj::FRAME_LEN, 8);
    wr8(a + obj::FRAME, 0);
    wr8(a + obj::ANIM_END, 0);
    wr8(a + obj::LAST_FRAME, 0);
    wr8(a + obj::NUDGE_X, 0);
    wr8(a + obj::NUDGE_Y, 0);
    wr32(a + obj::FLOOR, 0);
    wr16(a + obj::STATE, rd16(a + obj::STATE) + 1);
    frame(c, m);
}

}  // namespace

// 06077CB0 (canonical): the per-frame handler of effect object R4. R14 = the record and R13 = 0
// throughout. Inner entries, each with the frame pushed: 06077D06 (VS.BIN's) the set-up, R4 = the sprite
// source; 06077DF8 (TVS.BIN's) the behaviour dispatch, R0 = the behaviour byte, T = it is 33 or more;
// 06077E7A, 06077E8A, 06077E9A (VS.BIN's) the dispatch's targets for 112, 128 and 144; 06077EF4
// (TVS.BIN's) its target for 234.
SH2_BODY(eng_06077CB0, vs::F_06077CB0, vs::F_06077D06, vs::F_06077DF8, vs::F_06077E7A, vs::F_06077E8A,
         vs::F_06077E9A, vs::F_06077EF4)
void eng_06077CB0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06077D06) return set_up(c, m);
    if (entry == vs::F_06077DF8) {
        if (c->t) return place_and_draw(c, m);
        c->r[0] = rds16(img(m, vs::EFFECT_STEPS) + 2 * (c->r[0] & 0xFFu));
        return behaviour(c, m, (int16_t)c->r[0]);
    }
    if (entry == vs::F_06077E7A) return behaviour(c, m, 112);
    if (entry == vs::F_06077E8A) return behaviour(c, m, 128);
    if (entry == vs::F_06077E9A) return behaviour(c, m, 144);
    if (entry == vs::F_06077EF4) return behaviour(c, m, 234);
    push_saves(c, vs::SAVES_06077CB0);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[2] = rd16(c->r[14] + obj::STATE);
    c->r[4] = rd8(c->r[14] + obj::KIND);
    switch (c->r[2]) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) break;
        set_up(c, m);
        return;
    case 1: frame(c, m); return;
    case 2: wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1); break;
    case 3:
        if (c->r[4] == 3) {
            wr16(c->r[14] + 24, 0);
            c->r[4] = c->r[14] + obj::DRAW;
            GCALL(c, k0::F_0600F0A8, img(m, 0x06077FC8u));
        }
        c->r[4] = c->r[14];
        pop_saves(c, vs::SAVES_06077CB0);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, vs::SAVES_06077CB0);
    RTS(c);
}
