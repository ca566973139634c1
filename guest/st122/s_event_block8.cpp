// Event block 8 of the scene director, the stage's long scene: each frame the command steps of the slots
// 8, 12, 11, 10 and 9 (the roles' and slot 7's ran before), then the script step (record byte +11)
// picked through the image's offset table: the camera between the role-1 actor and the slot-8 actor, the
// talks, the music faded and changed, the colours faded to black and back with the kernel's colour shift,
// the four actors of kind 50 and the three pictures, the closing messages by the event code and the hand
// over to the fight (director state 2, 3 or 4) or to event mode 16 or 17. Every frame ends in the block
// end, which draws the picture while the record's flag +44 is set and goes on to the next block's test.
//
// Frame (the director's): +0 the picture's draw record (60 bytes), +60 the copy loops' counter, +64 the
// picture being unpacked, +68 the last CD-DA level, +72 to +96 the steps' results of the slots 9, 10,
// 11, 12, 8 and 7, +100 to +120 those of the roles, +124 the colour-shift request, +140 a display task,
// +144 and +148 actors, +152 the scene record.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/scene_frame.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

using namespace st122_scene;

// The scene record's fields.
constexpr uint32_t STATE = 10, PICTURE = 44, FADE = 48, TARGET = 56, CAM_STEP = 60, WIDTH_STEP = 64,
                   CENTRE = 68, WIDTH_GOAL = 76, SAVED_TARGET = 136;
// The frame's words.
constexpr uint32_t W_DRAW = 0, W_LOOP = 60, W_PICTURE = 64, W_LEVEL = 68, W_SHIFT = 124, W_TASK = 140,
                   W_OTHER = 144, W_ACTOR = 148;
constexpr uint32_t R_SLOT0 = 120, R_SLOT7 = 96, R_SLOT8 = 92, R_SLOT12 = 84, R_SLOT11 = 80, R_SLOT10 = 76,
                   R_SLOT9 = 72;
constexpr uint32_t ROLE_OTHER = 255, STANDING = 16;
constexpr uint32_t CODE = k0::STORY_NEXT;  // s8: the event code, picks the closing messages and the end

// Colour tables: the working one, the second one, the third one's entries 1536 and 1792 on.
constexpr uint32_t WORK = k0::COLOURS, SECOND = k0::COLOURS_BASE;
constexpr uint32_t WORK_HIGH = k0::COLOURS + 2 * 1792, SECOND_HIGH = k0::COLOURS_BASE + 2 * 1792;
constexpr uint32_t THIRD_FILE = k0::COLOURS_THIRD + 2 * 1536, THIRD_HIGH = k0::COLOURS_THIRD + 2 * 1792;

// The first streamed file: its longwords +4, +8, +12 are the offsets of three packed pictures.
constexpr uint32_t PICTURES = 0x002CD000u;
constexpr uint32_t PICTURE_VRAM = 0x25C1B800u;
constexpr uint32_t BLANK_VRAM = 0x25C1A780u;  // 32 longwords set to 0xFFFFFFFF before the first picture

// The script: s16 x 31 from STEP_BASE.
constexpr uint32_t STEPS = 0x06099BD4u, STEP_BASE = 0x06099BC2u, N_STEPS = 31;
constexpr uint32_t H[N_STEPS] = {
    0x06099C12u, 0x06099C52u, 0x06099CAEu, 0x06099D08u, 0x06099D94u, 0x06099E24u, 0x06099E6Eu, 0x06099EE4u,
    0x06099F7Au, 0x0609A12Cu, 0x0609A258u, 0x0609A2B0u, 0x0609A384u, 0x0609A418u, 0x0609A49Cu, 0x0609A5A0u,
    0x0609A642u, 0x0609A69Cu, 0x0609A714u, 0x0609A742u, 0x0609A890u, 0x0609A980u, 0x0609AA04u, 0x0609AA62u,
    0x0609AAA6u, 0x0609AB18u, 0x0609AB7Cu, 0x0609ABC0u, 0x0609AC18u, 0x0609ACCAu, 0x0609ADA0u};

enum block_entry : uint32_t {
    E_HEAD = 0x06099B48u,
    E_CODE30_SECOND = 0x0609AC66u,
    E_CODE37 = 0x0609AD0Cu,
    E_STORE = 0x0609AD3Au,
    E_STEP30 = 0x0609AD60u,
    E_END = 0x0609ADFAu,
};

// The slots stepped here, their result words and the steps' return points.
struct slot_step {
    uint32_t slot, word, ret;
};
constexpr slot_step SLOT_STEPS[] = {
    {8, R_SLOT8, 0x06099B56u},   {12, R_SLOT12, 0x06099B64u}, {11, R_SLOT11, 0x06099B72u},
    {10, R_SLOT10, 0x06099B80u}, {9, R_SLOT9, 0x06099B8Eu},
};

// The closing messages by the event code: the first ones (0: none) and the second.
struct closing {
    int32_t code;
    uint32_t first[2], second;
};
constexpr closing CLOSINGS[] = {
    {30, {24, 0}, 25}, {31, {28, 0}, 29}, {32, {31, 0}, 32}, {35, {34, 0}, 35}, {37, {36, 37}, 38},
};
const closing *closing_of(int32_t code) {
    for (const closing &k : CLOSINGS)
        if (k.code == code) return &k;
    return nullptr;
}

// A return point of the k-th call after a step's start or an entry inside it.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 8 + 6 * k;
}

uint32_t frame(const sh2_ctx *c, uint32_t off) {
    return rd32(c->r[15] + off);
}
uint32_t role1() {
    return rd32(game::FIXED_SLOTS);
}
uint32_t actor_in(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}
uint32_t x_of(uint32_t a) {
    return rd32(a + act::X);
}
bool result_is(const sh2_ctx *c, uint32_t word, uint32_t v) {
    return frame(c, word) == v;
}
bool pair_done(const sh2_ctx *c) {
    return result_is(c, R_SLOT12, 1) && result_is(c, R_SLOT11, 1);
}
bool camera_there(const sh2_ctx *c) {
    return field(c, CENTRE) == field(c, TARGET);
}
int32_t timer(const sh2_ctx *c) {
    return (int32_t)field(c, TIMER);
}
void set_cast(const sh2_ctx *c, uint32_t v) {
    set_cmd(c, role1(), v);
    set_cmd(c, 1, v);
    set_cmd(c, 2, v);
}
// 256 colours from src to dst, the counter in its frame word.
void copy_colours(const sh2_ctx *c, uint32_t src, uint32_t dst) {
    wr32(c->r[15] + W_LOOP, 0);
    while ((int32_t)frame(c, W_LOOP) < 256) {
        const uint32_t k = frame(c, W_LOOP);
        wr16(dst + 2 * k, rd16(src + 2 * k));
        wr32(c->r[15] + W_LOOP, k + 1);
    }
}
// The colour-shift request: every component darkened by the timer, n colours from src to dst; R4 = it.
void shift_request(sh2_ctx *c, uint32_t n, uint32_t src, uint32_t dst) {
    const uint32_t b = c->r[15] + W_SHIFT, d = 0u - field(c, TIMER);
    wr16(b, d);
    wr16(b + 2, d);
    wr16(b + 4, d);
    wr16(b + 6, n);
    wr32(b + 8, src);
    wr32(b + 12, dst);
    c->r[4] = b;
}

}  // namespace

#define FADE(c, n, src, dst, ret)                                                                            \
    do {                                                                                                     \
        shift_request((c), (n), (src), (dst));                                                               \
        GCALL((c), k0::F_0600D692, (ret));                                                                   \
    } while (0)
#define FADE_BOTH(c, ret1, ret2)                                                                             \
    do {                                                                                                     \
        FADE((c), 1024u, SECOND, WORK, (ret1));                                                              \
        FADE((c), 256u, SECOND_HIGH, WORK_HIGH, (ret2));                                                     \
    } while (0)
#define FADE_FILE(c, ret) FADE((c), 256u, THIRD_FILE, WORK_HIGH, (ret))
#define LEVEL(c, v, ret)                                                                                     \
    do {                                                                                                     \
        wr32((c)->r[15] + W_LEVEL, (v));                                                                     \
        GCALL_ARGS((c), k0::F_060086D4, (ret), frame((c), W_LEVEL), frame((c), W_LEVEL));                    \
    } while (0)
#define PLAY(c, t, ret) GCALL_ARGS((c), k0::F_06008714, (ret), (uint32_t)(t), 15u)
#define UNPACK(c, word, ret)                                                                                 \
    do {                                                                                                     \
        wr32((c)->r[15] + W_PICTURE, PICTURES + rd32(PICTURES + (word)));                                    \
        GCALL_ARGS((c), k0::F_06009976, (ret), PICTURE_VRAM, frame((c), W_PICTURE));                         \
    } while (0)
#define NEXT(c, n)                                                                                           \
    do {                                                                                                     \
        (c)->r[0] = (n);                                                                                     \
        (c)->r[2] = record(c);                                                                               \
        goto store;                                                                                          \
    } while (0)

// 06099B48: R0 = slot 7's step result (kept), then the steps of the slots 8 to 9 and the script step.
// 0609AC66: step 28 under event code 30 from its second message (25) on.
// 0609AD0C: step 29's last test, T = (event code 37): event mode 17 and the scene reset, then the end.
// 0609AD3A: the step store (R0 = the next step, R2 = the record), then the block end.
// 0609AD60: step 29 under event code 32 (R2 = the record): step 30, then the block end.
// 0609ADFA: the block end: the picture drawn while the flag is set, then the next block's test.
SH2_INNER(st122_block8, 0x06099B48u, 0x0609AC66u, 0x0609AD0Cu, 0x0609AD3Au, 0x0609AD60u, 0x0609ADFAu)
void st122_block8(sh2_ctx *c, uint32_t e) {
    const closing *k = nullptr;
    switch (e) {
    case E_HEAD: break;
    case E_CODE30_SECOND: goto code30_second;
    case E_CODE37: goto code37;
    case E_STORE: goto store;
    case E_STEP30: goto step30_store;
    case E_END: goto block_end;
    default: break;
    }
    wr32(c->r[15] + R_SLOT7, c->r[0]);
    for (const slot_step &s : SLOT_STEPS) {
        c->r[4] = s.slot;
        c->r[5] = record(c);
        c->r[6] = ROLE_OTHER;
        GCALL(c, st122::F_0609C3FC, s.ret);
        wr32(c->r[15] + s.word, c->r[0]);
    }
    c->r[0] = rd8(record(c) + STEP);
    if (c->r[0] >= N_STEPS) goto block_end;
    c->r[0] = STEP_BASE + (uint32_t)rds16(STEPS + 2 * c->r[0]);
    {
        int s = -1;
        for (int i = 0; i < (int)N_STEPS; ++i)
            if (H[i] == c->r[0]) s = i;
        switch (s) {
        case 0: goto step0;
        case 1: goto step1;
        case 2: goto step2;
        case 3: goto step3;
        case 4: goto step4;
        case 5: goto step5;
        case 6: goto step6;
        case 7: goto step7;
        case 8: goto step8;
        case 9: goto step9;
        case 10: goto step10;
        case 11: goto step11;
        case 12: goto step12;
        case 13: goto step13;
        case 14: goto step14;
        case 15: goto step15;
        case 16: goto step16;
        case 17: goto step17;
        case 18: goto step18;
        case 19: goto step19;
        case 20: goto step20;
        case 21: goto step21;
        case 22: goto step22;
        case 23: goto step23;
        case 24: goto step24;
        case 25: goto step25;
        case 26: goto step26;
        case 27: goto step27;
        case 28: goto step28;
        case 29: goto step29;
        case 30: goto step30;
        default: GJUMP(c, c->r[0]);
        }
    }

step0:  // the companions' command 15, the slot-8 actor toward the role-1 actor's X
    set_cmd(c, 2, 15);
    set_cmd(c, 1, 15);
    wr32(c->r[15] + W_ACTOR, actor_in(role1()));
    set_param(c, 8, x_of(frame(c, W_ACTOR)));
    set_cmd(c, 8, 2);
    NEXT(c, 1);

step1:  // the queue empty: the target kept, the camera halfway between slots 0 and 8
    GQUEUE_WAIT(c, at(H[1], 0), block_end);
    set_field(c, SAVED_TARGET, field(c, TARGET));
    wr32(c->r[15] + W_ACTOR, actor_in(0));
    wr32(c->r[15] + W_OTHER, actor_in(8));
    set_field(c, TARGET,
              (uint32_t)(((int32_t)x_of(frame(c, W_ACTOR)) + (int32_t)x_of(frame(c, W_OTHER))) / 2));
    NEXT(c, 2);

step2:  // the camera there: slot 0's command 16, the cast's 19
    if (!camera_there(c)) goto block_end;
    set_param(c, 0, 0);
    set_cmd(c, 0, 16);
    set_cast(c, 19);
    NEXT(c, 3);

step3:  // slots 0 and 8 at most 128.0 apart: their commands 17 and 18
    wr32(c->r[15] + W_ACTOR, actor_in(0));
    wr32(c->r[15] + W_OTHER, actor_in(8));
    GABS(c, x_of(frame(c, W_OTHER)) - x_of(frame(c, W_ACTOR)), at(H[3], 0));
    if ((int32_t)c->r[0] > 0x00800000) goto block_end;
    set_param(c, 8, 48);
    set_cmd(c, 8, 17);
    set_param(c, 0, 0xFFFFFFB0u);
    set_cmd(c, 0, 18);
    NEXT(c, 4);

step4:  // slot 0 at command 14: message 9, the cast toward the slot-8 actor, the kept target back
    if (!result_is(c, R_SLOT0, 14)) goto block_end;
    GMESSAGE(c, 9, at(H[4], 0));
    wr32(c->r[15] + W_ACTOR, actor_in(8));
    set_param(c, 2, x_of(frame(c, W_ACTOR)));
    set_param(c, 1, x_of(frame(c, W_ACTOR)));
    set_param(c, role1(), x_of(frame(c, W_ACTOR)));
    set_cast(c, 2);
    set_field(c, TARGET, field(c, SAVED_TARGET));
    NEXT(c, 5);

step5:  // the queue empty, then the camera there: slot 0 done, messages 10 to 12
    GQUEUE_WAIT(c, at(H[5], 0), block_end);
    if (!camera_there(c)) goto block_end;
    set_cmd(c, 0, 1);
    GMESSAGE(c, 10, at(H[5], 1));
    GMESSAGE(c, 11, at(H[5], 2));
    GMESSAGE(c, 12, at(H[5], 3));
    NEXT(c, 6);

step6:  // the queue empty: role 1's command 20, slot 8's 21, 128 frames
    GQUEUE_WAIT(c, at(H[6], 0), block_end);
    set_param(c, role1(), 0);
    set_cmd(c, role1(), 20);
    set_param(c, 8, 0);
    set_cmd(c, 8, 21);
    set_field(c, TIMER, 128);
    NEXT(c, 7);

step7:  // slot 8 done: the music faded out over the timer and paused; the cast and slot 7 to their marks
    if (!result_is(c, R_SLOT8, 1)) goto block_end;
    LEVEL(c, shar(field(c, TIMER), 4), at(H[7], 0));
    if (!count_down(c)) goto block_end;
    GCALL(c, k0::F_060089BA, at(H[7], 1));
    set_cast(c, 5);
    set_cmd(c, 7, 5);
    set_field(c, WIDTH_GOAL, 0);
    set_field(c, WIDTH_STEP, 0x00010000u);
    set_field(c, TIMER, 0);
    NEXT(c, 8);

step8:  // the colours to black over 256 frames; then the first picture, four actors of kind 50, track 6
    set_field(c, TIMER, field(c, TIMER) + 1u);
    FADE_BOTH(c, at(H[8], 0), at(H[8], 1));
    if (timer(c) < 256) goto block_end;
    set_cast(c, 23);
    set_cmd(c, 7, 23);
    wr32(c->r[15] + W_LOOP, 0);
    while ((int32_t)frame(c, W_LOOP) < 32) {
        wr32(BLANK_VRAM + 4 * frame(c, W_LOOP), 0xFFFFFFFFu);
        wr32(c->r[15] + W_LOOP, frame(c, W_LOOP) + 1);
    }
    UNPACK(c, 4u, at(H[8], 2));
    wr8(game::SPAWN + 1, 0);
    wr8(game::SPAWN + 6, 1);
    wr16(game::SPAWN + 8, 0);
    for (uint32_t s = 12, n = 3; s >= 9; --s, ++n)
        GCALL_ARGS(c, game::F_060620F6, at(H[8], n), 50u, s, field(c, TARGET), 0u);
    for (uint32_t s = 9; s <= 12; ++s) set_cmd(c, s, 25);
    PLAY(c, 6, at(H[8], 7));
    set_field(c, TIMER, 256);
    NEXT(c, 9);

step9:  // slots 1 and 2 standing (or empty): the first picture brightens in; its colours kept; message 13
    wr32(c->r[15] + W_ACTOR, actor_in(1));
    if (frame(c, W_ACTOR) != 0 && rd8(frame(c, W_ACTOR) + act::ACTION) != STANDING) goto block_end;
    wr32(c->r[15] + W_ACTOR, actor_in(2));
    if (frame(c, W_ACTOR) != 0 && rd8(frame(c, W_ACTOR) + act::ACTION) != STANDING) goto block_end;
    set_field(c, TIMER, field(c, TIMER) - 1u);
    set_field(c, PICTURE, 1);
    FADE_FILE(c, at(H[9], 0));
    if (field(c, TIMER) != 0) goto block_end;
    copy_colours(c, THIRD_FILE, SECOND_HIGH);
    GMESSAGE(c, 13, at(H[9], 1));
    set_param(c, 12, 1);
    set_param(c, 11, 2);
    set_cmd(c, 11, 27);
    set_cmd(c, 12, 27);
    NEXT(c, 10);

step10:  // the pair done and the queue empty: message 14, the pair's commands 29 and 26
    if (!pair_done(c)) goto block_end;
    GQUEUE_WAIT(c, at(H[10], 0), block_end);
    GMESSAGE(c, 14, at(H[10], 1));
    set_param(c, 11, 4);
    set_cmd(c, 12, 29);
    set_cmd(c, 11, 26);
    NEXT(c, 11);

step11:  // the pair done and the queue empty: darkened over 256 frames; then the second picture
    if (!pair_done(c)) goto block_end;
    GQUEUE_WAIT(c, at(H[11], 0), block_end);
    set_field(c, TIMER, field(c, TIMER) + 1u);
    FADE_FILE(c, at(H[11], 1));
    if (timer(c) < 256) goto block_end;
    UNPACK(c, 8u, at(H[11], 2));
    set_cmd(c, 11, 25);
    set_cmd(c, 12, 25);
    NEXT(c, 12);

step12:  // brightened from 255 down to 0; then messages 15 and 16, the pair's commands 31 and 32
    set_field(c, TIMER, field(c, TIMER) - 1u);
    if (timer(c) > 256) goto block_end;
    FADE_FILE(c, at(H[12], 0));
    if (field(c, TIMER) != 0) goto block_end;
    GMESSAGE(c, 15, at(H[12], 1));
    GMESSAGE(c, 16, at(H[12], 2));
    set_param(c, 12, 0);
    set_param(c, 11, 128);
    set_cmd(c, 12, 31);
    set_cmd(c, 11, 32);
    NEXT(c, 13);

step13:  // the pair done and the queue empty: its commands 26 and 27, the music fade's 112 frames
    if (!pair_done(c)) goto block_end;
    GQUEUE_WAIT(c, at(H[13], 0), block_end);
    set_param(c, 12, 6);
    set_param(c, 11, 8);
    set_cmd(c, 12, 26);
    set_cmd(c, 11, 27);
    set_field(c, FADE, 112);
    NEXT(c, 14);

step14:  // the pair done: the music out and paused while darkened; then the third picture, track 24
    if (!pair_done(c)) goto block_end;
    if (field(c, FADE) != 0) {
        set_field(c, FADE, field(c, FADE) - 1u);
        LEVEL(c, shar(field(c, FADE), 4), at(H[14], 0));
        if (field(c, FADE) == 0) GCALL(c, k0::F_060089BA, at(H[14], 1));
    }
    set_field(c, TIMER, field(c, TIMER) + 1u);
    FADE_FILE(c, at(H[14], 2));
    if (timer(c) < 256) goto block_end;
    UNPACK(c, 12u, at(H[14], 3));
    set_cmd(c, 12, 25);
    PLAY(c, 24, at(H[14], 4));
    NEXT(c, 15);

step15:  // brightened from 255 down to 0; then message 17, the pair's command 33, slot 10's 34
    set_field(c, TIMER, field(c, TIMER) - 1u);
    if (timer(c) > 256) goto block_end;
    FADE_FILE(c, at(H[15], 0));
    if (field(c, TIMER) != 0) goto block_end;
    GMESSAGE(c, 17, at(H[15], 1));
    set_param(c, 12, 0);
    set_param(c, 11, 1);
    set_param(c, 10, 0);
    set_cmd(c, 11, 33);
    set_cmd(c, 12, 33);
    set_cmd(c, 10, 34);
    NEXT(c, 16);

step16:  // slot 10 done, then the queue empty: the pair's command 26, slot 10's 35, 64 frames
    if (!result_is(c, R_SLOT10, 1)) goto block_end;
    GQUEUE_WAIT(c, at(H[16], 0), block_end);
    set_param(c, 11, 10);
    set_param(c, 12, 10);
    set_cmd(c, 11, 26);
    set_cmd(c, 12, 26);
    set_cmd(c, 10, 35);
    set_field(c, TIMER, 64);
    NEXT(c, 17);

step17:  // slot 10 done: after 64 frames message 18, slot 9's command 36, slot 8's 39
    if (!result_is(c, R_SLOT10, 1)) goto block_end;
    if (!count_down(c)) goto block_end;
    GMESSAGE(c, 18, at(H[17], 0));
    set_param(c, 9, 128);
    set_cmd(c, 9, 36);
    set_param(c, 8, 0);
    set_cmd(c, 8, 39);
    NEXT(c, 18);

step18:  // slot 8 done, then the queue empty: its command 40
    if (!result_is(c, R_SLOT8, 1)) goto block_end;
    GQUEUE_WAIT(c, at(H[18], 0), block_end);
    set_cmd(c, 8, 40);
    NEXT(c, 19);

step19:  // slot 8 done: darkened over 256 frames; then the sprite colours back, the cast's command 41
    if (!result_is(c, R_SLOT8, 1)) goto block_end;
    set_field(c, TIMER, field(c, TIMER) + 1u);
    FADE_FILE(c, at(H[19], 0));
    if (timer(c) < 256) goto block_end;
    copy_colours(c, THIRD_HIGH, SECOND_HIGH);
    set_cmd(c, 8, 41);
    set_cmd(c, 7, 41);
    set_cast(c, 41);
    for (uint32_t s = 9; s <= 12; ++s) set_param(c, s, 4);
    for (uint32_t s = 9; s <= 12; ++s) set_cmd(c, s, 49);
    set_field(c, FADE, 112);
    set_field(c, PICTURE, 0);
    set_field(c, TIMER, 255);
    NEXT(c, 20);

step20:  // track 24 out; with the slot-8 actor standing, track 4 in and the colours back over 255 frames
    if (field(c, FADE) != 0) {
        set_field(c, FADE, field(c, FADE) - 1u);
        LEVEL(c, shar(field(c, FADE), 4), at(H[20], 0));
    }
    wr32(c->r[15] + W_ACTOR, actor_in(8));
    if (rd8(frame(c, W_ACTOR) + act::ACTION) != STANDING) goto block_end;
    if (field(c, TIMER) == 255)
        GCALL_ARGS(c, k0::F_060087F4, at(H[20], 1), 4u, 15u, 1350u);
    else
        LEVEL(c, shar(256u - field(c, TIMER), 4), at(H[20], 2));
    FADE_BOTH(c, at(H[20], 3), at(H[20], 4));
    if (!count_down(c)) goto block_end;
    set_field(c, TIMER, 64);
    NEXT(c, 21);

step21:  // after 64 frames messages 19 to 22, slot 8 toward slot 7's X
    if (!count_down(c)) goto block_end;
    GMESSAGE(c, 19, at(H[21], 0));
    GMESSAGE(c, 20, at(H[21], 1));
    GMESSAGE(c, 21, at(H[21], 2));
    GMESSAGE(c, 22, at(H[21], 3));
    wr32(c->r[15] + W_ACTOR, actor_in(7));
    set_param(c, 8, x_of(frame(c, W_ACTOR)));
    NEXT(c, 22);

step22:  // slot 8's command 2 while message 21 heads the queue; the queue empty: commands 42 and 43
    GCALL(c, game::F_06064C34, at(H[22], 0));
    if ((c->r[0] & 0xFFFFu) == 21) set_cmd(c, 8, 2);
    GQUEUE_WAIT(c, at(H[22], 1), block_end);
    set_param(c, 8, 16);
    set_cmd(c, 8, 42);
    set_param(c, 7, 0);
    set_cmd(c, 7, 43);
    set_field(c, TIMER, 64);
    NEXT(c, 23);

step23:  // slot 7 empty and slot 8 done: after 64 frames message 23, 112 frames
    if ((int32_t)frame(c, R_SLOT7) >= 0) goto block_end;
    if (!result_is(c, R_SLOT8, 1)) goto block_end;
    if (!count_down(c)) goto block_end;
    GMESSAGE(c, 23, at(H[23], 0));
    set_field(c, TIMER, 112);
    NEXT(c, 24);

step24:  // the queue empty: track 4 out (the level before the count) and paused; slot 0's command 14
    GQUEUE_WAIT(c, at(H[24], 0), block_end);
    LEVEL(c, shar(field(c, TIMER), 4), at(H[24], 1));
    if (!count_down(c)) goto block_end;
    GCALL(c, k0::F_060089BA, at(H[24], 2));
    set_cmd(c, 0, 14);
    GCALL_ARGS(c, game::F_06064BD6, at(H[24], 3), 7u, 0u);
    NEXT(c, 25);

step25:  // the current message cleared: track 12, the first closing messages by the event code
    GCALL(c, game::F_06064C3E, at(H[25], 0));
    if ((c->r[0] & 0xFFFFu) != 0) goto block_end;
    PLAY(c, 12, at(H[25], 1));
    k = closing_of(rds8(CODE));
    if (k != nullptr) {
        GMESSAGE(c, k->first[0], at(H[25], 2));
        k = closing_of(rds8(CODE));
        if (k->first[1] != 0) GMESSAGE(c, k->first[1], at(H[25], 3));
    }
    NEXT(c, 26);

step26:  // the queue empty: the target kept, the camera on the slot-0 actor, 48 frames
    GQUEUE_WAIT(c, at(H[26], 0), block_end);
    wr32(c->r[15] + W_ACTOR, actor_in(0));
    set_field(c, SAVED_TARGET, field(c, TARGET));
    set_field(c, TARGET, x_of(frame(c, W_ACTOR)));
    set_field(c, TIMER, 48);
    NEXT(c, 27);

step27:  // the camera there: after 48 frames slot 0's command 44
    if (!camera_there(c)) goto block_end;
    if (!count_down(c)) goto block_end;
    set_cmd(c, 0, 44);
    NEXT(c, 28);

step28:  // slot 0 done: the cast's command 45, the second closing message, the window over both targets
    if (!result_is(c, R_SLOT0, 1)) goto block_end;
    set_cast(c, 45);
    k = closing_of(rds8(CODE));
    if (k != nullptr && k->code == 30) goto code30_second;
    if (k != nullptr) GMESSAGE(c, k->second, at(H[28], 0));
    goto window;
code30_second:
    GMESSAGE(c, 25, at(E_CODE30_SECOND, 0));
window:
    set_field(c, WIDTH_GOAL, (uint32_t)(((int32_t)field(c, SAVED_TARGET) - (int32_t)field(c, TARGET)) / 2));
    set_field(c, TARGET, (uint32_t)(((int32_t)field(c, TARGET) + (int32_t)field(c, SAVED_TARGET)) / 2));
    set_field(c, CAM_STEP, 0x00020000u);
    NEXT(c, 29);

step29:  // the queue empty and the camera there: 32 frames; the fight's state, or event mode 16 or 17
    GQUEUE_WAIT(c, at(H[29], 0), block_end);
    if (!camera_there(c)) goto block_end;
    set_field(c, TIMER, 32);
    switch (rds8(CODE)) {
    case 30: wr8(record(c) + STATE, 2); NEXT(c, 30);
    case 31: wr8(record(c) + STATE, 3); NEXT(c, 30);
    case 32:
        wr8(record(c) + STATE, 4);
        c->r[2] = record(c);
        goto step30_store;
    case 35:
        wr8(k0::STORY_EVENT, 16);
        GCALL_ARGS(c, game::F_060621BC, at(H[29], 1), record(c));
        GCALL_ARGS(c, game::F_0606261A, at(H[29], 2), record(c));
        goto block_end;
    default: c->t = rds8(CODE) == 37; break;
    }
code37:
    if (!c->t) goto block_end;
    wr8(k0::STORY_EVENT, 17);
    GCALL_ARGS(c, game::F_060621BC, at(E_CODE37, 0), record(c));
    GCALL_ARGS(c, game::F_0606261A, at(E_CODE37, 1), record(c));
    goto block_end;
step30_store:
    wr8(c->r[2] + STEP, 30);
    goto block_end;

step30:  // after 32 frames the fight: event mode 0, the actors re-marked, the slot-8 actor's panel
    if (!count_down(c)) goto block_end;
    wr8(k0::STORY_EVENT, 0);
    GCALL_ARGS(c, game::F_060625CC, at(H[30], 0), record(c));
    wr32(c->r[15] + W_ACTOR, actor_in(8));
    GCALL_ARGS(c, game::F_06061B94, at(H[30], 1), frame(c, W_ACTOR));
    wr32(c->r[15] + W_TASK, c->r[0]);
    wr16(frame(c, W_TASK) + 128, rd16(frame(c, W_TASK) + 128) & ~3u);
    wr8(frame(c, W_ACTOR) + act::CAMERA_MARK, 1);
    wr8(frame(c, W_ACTOR) + act::LIMITS, 0);
    NEXT(c, 31);

store:
    wr8(c->r[2] + STEP, c->r[0]);

block_end:
    if (field(c, PICTURE) != 0) {
        GCALL_ARGS(c, k0::F_06005CB2, at(E_END, 0), c->r[15] + W_DRAW);
        c->r[4] = c->r[15] + W_DRAW;
        wr16(c->r[4] + 6, 0);
        wr16(c->r[4] + 12, 0);
        wr16(c->r[4] + 14, 0);
        wr16(c->r[4] + 16, 256);
        wr16(c->r[4] + 18, 256);
        wr16(c->r[4] + 20, 0);
        wr16(c->r[4] + 22, 0);
        wr16(c->r[4] + 26, 0x28E0);
        wr16(c->r[4] + 28, 500);
        wr16(c->r[4] + 32, 160);
        wr16(c->r[4] + 34, 768);
        wr32(c->r[4] + 36, 0x0001B800u);
        GCALL(c, k0::F_06010E68, at(E_END, 1));
    }
    c->r[2] = st122::F_0609AE40;
    GJUMP(c, c->r[2]);
}

#undef FADE
#undef FADE_BOTH
#undef FADE_FILE
#undef LEVEL
#undef PLAY
#undef UNPACK
#undef NEXT
