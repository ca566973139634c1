// Scene 8's step end and the tails its steps finish in, in the scene routine's frame (R10, R9, R8 and PR
// pushed, then 156 bytes: +152 the scene record, +148 the actor a step saved): the picture sprite built in
// the frame's lowest 60 bytes and drawn while the picture flag is set, then the later scenes' block; the
// set-step tail; the ends of steps 5, 13, 19, 26, 28 and 29.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t W_RECORD = 152, W_ACTOR = 148;
constexpr uint32_t STAGE_STATE = 10, STEP = 11, CMD = 12, PICTURE = 44, FADE = 48, TIMER = 52, TARGET_X = 56,
                   EASE_X = 60, WORD = 80;  // scene record
constexpr uint32_t ACTOR_X = 124;
constexpr uint32_t SELECTOR_ONE = 31;  // the scene's end by the kernel's selector byte

// The picture sprite's fields past the initialiser's: offset and halfword.
struct field {
    uint32_t at, value;
};
constexpr field SPRITE[] = {{6, 0},  {12, 0},      {14, 0},   {16, 0x0100}, {18, 0x0100}, {20, 0},
                            {22, 0}, {26, 0x28E0}, {28, 500}, {32, 160},    {34, 0x0300}};
constexpr uint32_t SPRITE_VRAM = 0x0001B800u;  // u32 at +36: the unpacked picture in zfx1 VRAM

uint32_t record(const sh2_ctx *c) {
    return rd32(c->r[15] + W_RECORD);
}

enum entry_point : uint32_t {
    E_STEP5_END = 0x06099EC8u,
    E_STEP13_HALF = 0x0609A488u,
    E_STEP19_END = 0x0609A860u,
    E_STEP26_HALF = 0x0609AC00u,
    E_STEP28_END = 0x0609AD0Cu,
    E_STEP29 = 0x0609AD60u,
    E_SET_STEP = 0x0609AD9Au,
    E_STEP_END = 0x0609AE5Au,
};

}  // namespace

// 06099EC8: step 5's end, R0 = 152 (the record's local): step 6.
// 0609A488: step 13's second half, R0 = slot 11's result: once it is done and the queue empty, slots 11
// and 12 sent off and the music faded, step 14.
// 0609A860: step 19's end, R2 = party actor C1's command byte, R9 = its command 48: slots 9 to 12 sent
// off, the picture off, step 20.
// 0609AC00: step 26's second half: the window's target at the saved actor (+148), step 27.
// 0609AD0C: step 28's end, R2 = the target plus the saved centre, R3 = the record: the midpoint, step 29.
// 0609AD60: step 29 by the kernel's selector in R0 (T = selector 31): stage state 4 or 5 and step 30, or
// scene 16 or 17 with the tables reset.
// 0609AD9A: the set step, R0 = the step, R2 = the record; then the step end.
// 0609AE5A: the step end: the picture sprite while the flag is set, then the later scenes' block.
SH2_INNER(st112_scene8_end, 0x06099EC8u, 0x0609A488u, 0x0609A860u, 0x0609AC00u, 0x0609AD0Cu, 0x0609AD60u,
          0x0609AD9Au, 0x0609AE5Au)
void st112_scene8_end(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_STEP5_END:
        c->r[2] = rd32(c->r[15] + c->r[0]);
        c->r[0] = 6;
        goto set_step;
    case E_STEP13_HALF: goto step13;
    case E_STEP19_END: goto step19;
    case E_STEP26_HALF: goto step26;
    case E_STEP28_END: goto step28;
    case E_STEP29: goto step29;
    case E_SET_STEP: goto set_step;
    case E_STEP_END: goto step_end;
    }

step13:
    if (c->r[0] != 1) goto step_end;
    GCALL(c, game::F_06064C34, 0x0609A492u);
    if ((c->r[0] & 0xFFFFu) != 0) goto step_end;
    c->r[2] = record(c);
    wr32(c->r[2] + WORD + 4 * 12, 6);
    wr32(c->r[2] + WORD + 4 * 11, 8);
    wr8(c->r[2] + CMD + 12, 33);
    wr8(c->r[2] + CMD + 11, 34);
    wr32(c->r[2] + FADE, 112);
    c->r[0] = 14;
    goto set_step;

step19:
    wr8(c->r[2], c->r[9]);
    c->r[2] = record(c);
    for (uint32_t s = 9; s <= 12; ++s) wr32(c->r[2] + WORD + 4 * s, 4);
    for (uint32_t s = 9; s <= 12; ++s) wr8(c->r[2] + CMD + s, 56);
    wr32(c->r[2] + FADE, 112);
    wr32(c->r[2] + PICTURE, 0);
    wr32(c->r[2] + TIMER, 255);
    c->r[0] = 20;
    goto set_step;

step26:
    c->r[2] = record(c);
    wr32(c->r[2] + TARGET_X, rd32(rd32(c->r[15] + W_ACTOR) + ACTOR_X));
    wr32(c->r[2] + TIMER, 48);
    c->r[0] = 27;
    goto set_step;

step28:
    wr32(c->r[3] + TARGET_X, (uint32_t)((int32_t)c->r[2] / 2));
    wr32(c->r[3] + EASE_X, 0x00020000u);
    c->r[2] = c->r[3];
    c->r[0] = 29;
    goto set_step;

step29:
    c->r[2] = record(c);
    if (c->t) {
        wr8(c->r[2] + STAGE_STATE, 4);
        c->r[0] = 30;
        goto set_step;
    }
    if ((int32_t)c->r[0] == 32) {
        wr8(c->r[2] + STAGE_STATE, 5);
        c->r[0] = 30;
        goto set_step;
    }
    if ((int32_t)c->r[0] != 35 && (int32_t)c->r[0] != 37) goto step_end;
    wr8(k0::STORY_EVENT, (int32_t)c->r[0] == 35 ? 16 : 17);
    c->r[4] = record(c);
    GCALL(c, game::F_060621BC, 0x0609AD86u);
    c->r[4] = record(c);
    GCALL(c, game::F_0606261A, 0x0609AD8Eu);
    goto step_end;

set_step:
    wr8(c->r[2] + STEP, c->r[0]);

    // The step end: the picture sprite built and drawn while the flag is set.
step_end:
    c->r[3] = record(c);
    if (rd32(c->r[3] + PICTURE) == 0) GJUMP(c, st112::F_0609AEA0);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06005CB2, 0x0609AE66u);
    for (const field &f : SPRITE) wr16(c->r[15] + f.at, f.value);
    wr32(c->r[15] + 36, SPRITE_VRAM);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06010E68, 0x0609AE9Cu);
    GJUMP(c, st112::F_0609AEA0);
}
