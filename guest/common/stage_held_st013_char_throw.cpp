// ST013.BIN's first character kind's motion mode 28, the double throw, written once against ST013.BIN's
// addresses for the stages that hold the kind (ST252.BIN's fighter kind A, 0x338 lower): the first throw
// on the first tick of frame 4, the second on the first tick of frame 6, each a 320-byte object of
// GAME.BIN's thrown-object handler with sound 34; standing once the animation ends.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

// The thrown object's fields up to the height speed.
void throw_head(sh2_ctx *c, uint32_t k) {
    stage_throw_head(c, c->r[14], c->r[13], k);
    stage_throw_body(c, c->r[14], c->r[13], c->r[12]);
}

}  // namespace

// Motion mode 28 from its entries: the first throw on the first tick of frame 4, the second on the first
// tick of frame 6, each a 320-byte object of GAME.BIN's thrown-object handler with sound 34; standing
// once the animation ends.
// Inside, with the frame pushed, R12 = 0, R13 = the object and R14 = the actor: 0609AF38 the first
// throw from its type byte on (R0 = 186, R3 = 10); 0609AF9E the first throw from its height acceleration
// on (R0 = 152, R1 = 128), then the second throw and the end; 0609AFD8 the first throw's side byte (R0 =
// 261, R3 = GAME.BIN's stat copy); 0609B03E the second throw after its motion block; 0609B098 the second
// throw from its colour word on (R0 = 263, R3 = 0x1880), then the end; 0609B0E4 the rest of the second
// throw (R0 = 140, R1 = +176); 0609B138 the end (R0 = the signed end byte). The return points of the
// calls are chosen inside the routine.
SH2_BODY(stg_0609AED0, st013::F_0609AED0, st013::F_0609AF38, st013::F_0609AF9E, st013::F_0609AFD8,
         st013::F_0609B03E, st013::F_0609B098, st013::F_0609B0E4, st013::F_0609B138)
void stg_0609AED0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609AED0;
    if (entry == st013::F_0609AF38) goto first_type;
    if (entry == st013::F_0609AF9E) goto first_height;
    if (entry == st013::F_0609AFD8) goto first_end;
    if (entry == st013::F_0609B03E) goto second_state;
    if (entry == st013::F_0609B098) goto second_colour;
    if (entry == st013::F_0609B0E4) goto second_tail;
    if (entry == st013::F_0609B138) goto end;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, img(m, 0x0609AEF0u), img(m, 0x0609AEFAu));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609AF04u), c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609AF0Cu), c->r[13] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609AF14u), c->r[13] + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609AF1Cu), c->r[13] + act::POS);
            GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609AF24u), c->r[13] + act::STATUS_OBJ);
        first_type:
            throw_head(c, 0x3000u);
            wr32(c->r[13] + obj::ADEPTH, c->r[12]);
            c->r[1] = 0x80;
        first_height:
            stage_throw_tail_height(c->r[14], c->r[13], c->r[12], c->r[1]);
            c->r[5] = c->r[13];
            c->r[0] = act::SAVED_SIDE;
            c->r[3] = game::F_0606F434;
        first_end:
            wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
            wr32(c->r[13] + 8, c->r[14]);
            c->r[4] = c->r[14];
            GCALL(c, c->r[3], img(m, 0x0609AFE8u));
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609AFF0u), 34);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 6 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, game::F_0607B5EA, img(m, 0x0609B012u), img(m, 0x0609B01Cu));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609B026u), c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609B02Eu), c->r[13] + act::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609B036u), c->r[13] + act::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609B03Eu), c->r[13] + act::POS);
        second_state:
            GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609B046u), c->r[13] + act::STATUS_OBJ);
            wr8(c->r[13] + obj::KIND, 1);
            wr8(c->r[13] + obj::ANIMATION, 10);
            wr8(c->r[13] + obj::STEP, 35);
        second_colour:
            stage_throw_head_colour(c, c->r[14], c->r[13], 0x4000u);
            stage_throw_body(c, c->r[14], c->r[13], c->r[12]);
            c->r[0] = act::VHEIGHT;
            c->r[1] = 0x380;
        second_tail:
            stage_throw_tail(c->r[14], c->r[13], c->r[12], c->r[1]);
            wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + 8, c->r[14]);
            c->r[5] = c->r[13];
            GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609B128u), c->r[14]);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609B130u), 34);
        }
    }
    c->r[0] = rds8(c->r[14] + act::ANIM_END);
end:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    if (c->r[0] == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
