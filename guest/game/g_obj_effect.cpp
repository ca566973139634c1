// The effect object: a 212-byte task of short-lived sprites (sparks, debris, dust, trails). Its handler
// sets the record up on the first frame the object hold is clear, then per frame recomputes the scales,
// advances the animation, runs one behaviour step chosen through the module's offset table, loads the
// frame, places the sprite and draws it while it lies on the (widened) screen; an ended record waits
// one frame and is then freed. VS.BIN holds the same handler 0x10F8 higher, except that its offset
// values 224, 234 and 254 all lead to one address in its variables where GAME.BIN calls three of its
// own routines, so the handler is GAME.BIN's own code.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// The behaviour steps by the offset value read from the table, with their return points.
struct effect_step {
    int16_t value;
    uint32_t routine;
    uint32_t ret;
};
const effect_step STEPS[] = {
    {128, game::F_060761FC, 0x06076D96u}, {136, game::F_06076272, 0x06076D9Eu},
    {144, game::F_06076328, 0x06076DA6u}, {152, game::F_06076370, 0x06076DAEu},
    {160, game::F_0607640E, 0x06076DB6u}, {168, game::F_0607651C, 0x06076DBEu},
    {176, game::F_06076570, 0x06076DC6u}, {184, game::F_060766FA, 0x06076DCEu},
    {192, game::F_060768A6, 0x06076DD6u}, {200, game::F_0607698C, 0x06076DDEu},
    {208, game::F_060769EE, 0x06076DE6u}, {216, game::F_06076AD0, 0x06076DEEu},
    {224, game::F_06062CBC, 0x06076DF8u}, {234, game::F_06062CB4, 0x06076E02u},
    {254, game::F_06062CB8, 0x06076E16u},
};

// The rest of the frame after the behaviour: frame load, placement, screen test and the draw as a
// tail call. R14 = the record, the handler's frame on the stack.
void place_and_draw(sh2_ctx *c) {
    uint32_t x = 0, y = 0, w = 0;
    if (rd16(c->r[14] + obj::STATE) >= 2) {
        pop_saves(c, game::SAVES_06076BB8);
        RTS(c);
    }
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, game::F_0606D6DE, 0x06076E28u);
    if (rd8(c->r[14] + obj::FACING) & 1) wr16(c->r[14] + obj::FRAME_X, 0u - rd16(c->r[14] + obj::FRAME_X));
    wr16(c->r[14] + 36, (rds8(c->r[14] + obj::FACING) ^ rd8(c->r[14] + obj::FRAME_FLIP)) << 4);
    wr16(c->r[14] + 24, rd8(c->r[14] + obj::FRAME_PATTERN));
    c->r[4] = c->r[14] + obj::DRAW;
    c->r[5] = c->r[14] + obj::POS;
    c->r[6] = c->r[14] + obj::ANIM;
    GCALL(c, game::F_0606D2BC, 0x06076E64u);
    wr16(c->r[14] + 50, rd16(c->r[14] + obj::COLOUR));
    x = rds16(c->r[14] + 28);
    y = rds16(c->r[14] + 30);
    w = (uint32_t)sh2_wide_x;
    c->r[4] = c->r[14] + obj::DRAW;
    if ((int32_t)(0u - 128u - w) < (int32_t)x && (int32_t)x < (int32_t)(448u + w) && (int32_t)y >= -63 &&
        (int32_t)y < 480) {
        const uint32_t drawer = rd8(c->r[14] + obj::KIND) == 3 ? k0::F_0600F0A8 : k0::F_0600FC9C;
        pop_saves(c, game::SAVES_06076BB8);
        GJUMP(c, drawer);
    }
    pop_saves(c, game::SAVES_06076BB8);
    RTS(c);
}

// The running frame (also the rest of the set-up call): scales, animation, behaviour step.
void frame(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    c->macl = (uint32_t)((int32_t)rds16(a + obj::STRETCH_X) * (int32_t)rds16(a + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x06076CC4u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x06076CDCu);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        c->r[4] = c->r[14] + obj::ANIM;
        GCALL(c, game::F_0606D66E, 0x06076CF6u);
        c->r[1] = rd8(c->r[14] + obj::BEHAVIOUR);
        if (c->r[1] < 33) {
            c->r[0] = rds16(game::EFFECT_STEPS + 2 * c->r[1]);
            const int16_t v = (int16_t)c->r[0];
            if (v == 112) {
                if (rd8(c->r[14] + obj::ANIM_END) != 0) wr16(c->r[14] + obj::STATE, 3);
            } else if (v != 260) {
                const effect_step *s = nullptr;
                for (const effect_step &e : STEPS)
                    if (e.value == v) s = &e;
                if (!s) GJUMP(c, game::EFFECT_STEP_BASE + c->r[0]);
                c->r[4] = c->r[14];
                GCALL(c, s->routine, s->ret);
            }
        }
    }
    place_and_draw(c);
}

}  // namespace

// 06076BB8: the per-frame handler of effect object R4. R14 = the record and R13 = 0 throughout.
SH2_ENTRY void game_06076BB8(sh2_ctx *c) {
    push_saves(c, game::SAVES_06076BB8);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[2] = rd16(c->r[14] + obj::STATE);
    c->r[4] = rd8(c->r[14] + obj::KIND);
    switch (c->r[2]) {
    case 0: {
        if (rd8(k0::STORY_PAUSE) != 0) break;
        if (c->r[4] == 3) {
            c->r[4] = c->r[14] + obj::DRAW;
            GCALL(c, k0::F_06005C04, 0x06076C22u);
            const uint32_t p = rd32(c->r[14] + obj::PARENT);
            wr32(c->r[14] + 56, rd32(p + 56));
            wr32(c->r[14] + obj::ANIM, rd32(p + 76));
            wr32(c->r[14] + obj::BOXES, rd32(p + 100));
        } else {
            c->r[4] = c->r[14] + obj::DRAW;
            GCALL(c, k0::F_06005C82, 0x06076C48u);
            const uint32_t kind = rd8(c->r[14] + obj::KIND);
            if (kind == 0 || kind == 1) {
                const uint32_t set = kind == 0 ? game::EFFECT_SET_0 : game::EFFECT_SET_1;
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
        frame(c);
        return;
    }
    case 1: frame(c); return;
    case 2: wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1); break;
    case 3:
        if (c->r[4] == 3) {
            wr16(c->r[14] + 24, 0);
            c->r[4] = c->r[14] + obj::DRAW;
            GCALL(c, k0::F_0600F0A8, 0x06076ED0u);
        }
        c->r[4] = c->r[14];
        pop_saves(c, game::SAVES_06076BB8);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, game::SAVES_06076BB8);
    RTS(c);
}
