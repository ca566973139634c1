// Kind E's motion mode 17, written once against ST031.BIN's addresses for the stages that hold it at a
// shift (ST052.BIN, 0x68EC higher): the effect bursts and debris of the end of the fighter's life, the
// large object it leaves, its removal.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OBJECT_SIZE = 0x140, FIRST = 176, END = 0x210;

void end_return(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st031::SAVES_06099890);
    RTS(c);
}

// The large object of step 1 from the store of its +156 on (R13 = the object, R3 = the value, R2 = 64).
void large_tail(sh2_ctx *c, const sh2_reloc *m) {
    wr32(c->r[13] + 156, c->r[3]);
    wr16(c->r[13] + 182, c->r[2]);
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + act::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
    wr16(c->r[13] + act::SCALE, rd16(c->r[14] + act::SCALE) * 2);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + act::SAVED_SIDE, 254);
    wr32(c->r[13] + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, img(m, 0x06099B2Cu), c->r[14], c->r[13]);
    c->r[15] += 4;
    pop_saves(c, st031::SAVES_06099890);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
}

// Step 1's part, R2 = the frame timer: the large object on the step's first frame.
void large(sh2_ctx *c, const sh2_reloc *m) {
    if (c->r[2] != 0) {
        end_return(c);
        return;
    }
    GNEW_TASK(c, OBJECT_SIZE, FIRST, END, game::F_0607B5EA, img(m, 0x06099A52u), img(m, 0x06099A5Eu));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        end_return(c);
        return;
    }
    GOBJECT_CLEAR(c, (c)->r[13], 8u, img(m, 0x06099A68u));
    wr8(c->r[13] + act::KIND, 1);
    wr8(c->r[13] + act::ACTION, 12);
    wr8(c->r[13] + act::MOTION, 44);
    wr16(c->r[13] + act::COLOUR, 0x1840);
    wr32(c->r[13] + act::X, rd32(c->r[14] + act::X));
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    for (uint32_t o : {act::VDEPTH, act::VHEIGHT, act::VX, act::AHEIGHT, act::AX})
        wr32(c->r[13] + o, c->r[10]);
    c->r[0] = 156;
    c->r[3] = (uint32_t)(((int32_t)rds16(c->r[14] + act::SCALE) * 32) / 256);
    c->r[2] = 64;
    large_tail(c, m);
}

void debris_fields(sh2_ctx *c, const sh2_reloc *m);

// Step 0 from the debris roll's test (T = the roll came up): the debris object, then the return.
void debris(sh2_ctx *c, const sh2_reloc *m) {
    if (!c->t) {
        end_return(c);
        return;
    }
    c->r[13] = game::SPAWN_REQUEST;
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x06099976u), 30u);
    GRANDOM(c, img(m, 0x0609997Cu));
    GBINARY(c, k0::F_0601B86C, c->r[0], 96u, img(m, 0x06099984u));
    GABS(c, c->r[0], img(m, 0x0609998Au));
    wr16(c->r[15], c->r[0] - 48);
    GRANDOM(c, img(m, 0x06099990u));
    GBINARY(c, k0::F_0601B86C, c->r[0], 80u, img(m, 0x06099998u));
    GABS(c, c->r[0], img(m, 0x0609999Eu));
    c->r[4] = c->r[0];
    c->r[3] = rd32(c->r[14] + act::X);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_X) *
                         (int32_t)(int16_t)(stage_ke_facing_sign(c->r[14]) * (uint32_t)rds16(c->r[15])));
    debris_fields(c, m);
}

// The debris object's fields (R13 = the request, R3 = the actor's X, MACL = its X scale times the facing
// times a, R4 = b), its action from a last draw, and the spawn.
void debris_fields(sh2_ctx *c, const sh2_reloc *m) {
    wr32(c->r[13] + 4, c->r[3] - (c->macl << 8));
    wr32(c->r[13] + 8,
         rd32(c->r[14] + act::HEIGHT) -
             (((uint32_t)(int32_t)(int16_t)c->r[4] * (uint32_t)rds16(c->r[14] + act::SCALE_Y)) << 8));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
    GRANDOM(c, img(m, 0x060999F4u));
    GABS(c, c->r[0] & 1u, img(m, 0x060999FCu));
    wr8(c->r[13] + 52, c->r[0] != 0 ? 9 : 4);
    wr8(c->r[13] + 54, c->r[10]);
    wr16(c->r[13] + 50, 0x1850);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x06099A32u), c->r[13]);
    end_return(c);
}

}  // namespace

// 06099890 (canonical): mode 17, R4 = the actor: the removal once the animation has ended; in step 0
// the bursts and the debris; on step 1's first frame the large object and sound 24. 0609996C enters
// at the debris roll's test, 06099A48 at step 1 (R2 = the frame timer), 06099AF0 at the large object's
// +156 store (R0 = 156, R3 = the value, R2 = 64), 060999B4 at the debris fields (R13 = the request, R3 =
// the X, MACL = the X scale times the facing times a, R4 = b), each inside the frame with its local word.
SH2_BODY(stg_06099890, st031::F_06099890, st031::F_0609996C, st031::F_060999B4, st031::F_06099A48,
         st031::F_06099AF0)
void stg_06099890(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st031::F_060999B4) {
        debris_fields(c, m);
        return;
    }
    if (entry == st031::F_0609996C) {
        debris(c, m);
        return;
    }
    if (entry == st031::F_06099A48) {
        large(c, m);
        return;
    }
    if (entry == st031::F_06099AF0) {
        large_tail(c, m);
        return;
    }
    push_saves(c, st031::SAVES_06099890);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        end_return(c);
        return;
    }
    c->r[10] = 0;
    if (rd8(c->r[14] + act::FRAME) != 0) {
        if (rd8(c->r[14] + act::FRAME) != 1) {
            end_return(c);
            return;
        }
        c->r[2] = rds16(c->r[14] + act::FRAME_TIMER);
        large(c, m);
        return;
    }
    c->r[11] = k0::F_0601BBBC;
    c->r[12] = k0::F_06012336;
    c->r[13] = game::EFFECT_REQUEST;
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x5000u);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 16, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 8);
    // Two rolls of 1 in 16 for a burst of kind 81 to 86.
    GCALL(c, c->r[12], img(m, 0x060998D6u));
    GCALL_ARGS(c, c->r[11], img(m, 0x060998DEu), c->r[0] & 0xFu);
    if (c->r[0] == 0) {
        GCALL(c, c->r[12], img(m, 0x060998E6u));
        GBINARY(c, k0::F_0601B86C, c->r[0], 6u, img(m, 0x060998EEu));
        GCALL_ARGS(c, c->r[11], img(m, 0x060998F4u), c->r[0]);
        wr16(c->r[13] + 24, c->r[0] + 81);
        GCALL_ARGS(c, game::F_0606F9C2, img(m, 0x060998FEu), c->r[13]);
    }
    GCALL(c, c->r[12], img(m, 0x06099906u));
    GCALL_ARGS(c, c->r[11], img(m, 0x0609990Eu), c->r[0] & 0xFu);
    if (c->r[0] == 0) {
        GCALL(c, c->r[12], img(m, 0x06099916u));
        GBINARY(c, k0::F_0601B86C, c->r[0], 6u, img(m, 0x0609991Eu));
        GCALL_ARGS(c, c->r[11], img(m, 0x06099924u), c->r[0]);
        wr16(c->r[13] + 24, c->r[0] + 81);
        GCALL_ARGS(c, game::F_0606F9C2, img(m, 0x0609992Eu), c->r[13]);
    }
    // The debris roll, 1 in 8.
    GCALL(c, c->r[12], img(m, 0x06099960u));
    GCALL_ARGS(c, c->r[11], img(m, 0x06099968u), c->r[0] & 7u);
    c->t = c->r[0] == 0;
    debris(c, m);
}
