// The director's scene 8, the area's middle scene, in the director's frame: the rest of the script
// pass (slots 8, 12, 11, 10 and 9), the phase picked through the image's offset table (31 phases: the
// meeting with slot 8's actor, the fade to black and the four actors of kind 50 under their pictures,
// their talk while a range of the palette and the music change, the choice and its outcome), and the
// frame end with the overlay picture, then the scene tests that follow.
//
// Frame (see the director): +148 the event record, +144 and +140 actors, +136 a task, +120 the colour
// shift block (s16 red, green, blue, count, u32 source, destination), +116 .. +72 the script results,
// +68 the last CD-DA level, +64 the picture's source, +60 the copy loops' counter, +0 the overlay's draw
// record (60 bytes).
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t F_RECORD = 148, F_ACTOR = 144, F_ACTOR2 = 140, F_TASK = 136, F_SHIFT = 120;
constexpr uint32_t F_LEVEL = 68, F_SOURCE = 64, F_LOOP = 60;
constexpr uint32_t R_SLOT0 = 116, R_SLOT7 = 92, R_SLOT8 = 88, R_SLOT12 = 84, R_SLOT11 = 80, R_SLOT10 = 76;
constexpr uint32_t R_SLOT9 = 72;

// The event record.
constexpr uint32_t STEP = 10, PHASE = 11, COMMAND = 12, OVERLAY = 44, SECOND = 48, COUNTDOWN = 52;
constexpr uint32_t TARGET = 56, CENTRE_SPEED = 60, SPREAD_SPEED = 64, CENTRE = 68, TARGET_SPREAD = 76;
constexpr uint32_t COUNTER = 80, SAVED_TARGET = 132;

// Colour tables: the current one T0, its base copy T1 and the third table T2 (2048 colours each).
constexpr uint32_t T0 = k0::COLOURS, T1 = k0::COLOURS_BASE;
constexpr uint32_t T0_HIGH = T0 + 2 * 1792, T1_HIGH = T1 + 2 * 1792;  // colours 1792..2047
constexpr uint32_t T2_PICTURED = k0::COLOURS_THIRD + 2 * 1536;        // the pictured actors' colours
constexpr uint32_t T2_HIGH = k0::COLOURS_THIRD + 2 * 1792;
static_assert(T0_HIGH == 0x06029A3Cu && T1_HIGH == 0x0602AA3Cu && T2_PICTURED == 0x0602B83Cu);
constexpr uint32_t PICTURES = 0x002CD000u;      // the pictures: longword offsets, then the packed data
constexpr uint32_t PICTURE_VRAM = 0x25C1B800u;  // zfx1 VRAM
constexpr uint32_t BLANK_VRAM = 0x25C1A780u;    // 32 longwords set by the fade to black
constexpr uint32_t PHASES = 0x06099BC4u;        // s16 x 31: the phase bodies' offsets from PHASE_BASE
constexpr uint32_t PHASE_BASE = 0x06099BB2u;
constexpr uint32_t CHOICE = k0::STORY_NEXT;  // s8 the answer of the choice
constexpr uint32_t SPAWN = game::SPAWN;

enum entry_point : uint32_t {
    E_PASS = 0x06099B48u,
    E_BARE_END = 0x0609A488u,
    E_FADE = 0x0609A860u,
    E_CHOICE_COMMANDS = 0x0609AC00u,
    E_CHOICE_CAMERA = 0x0609AC66u,
    E_NEXT = 0x0609ACFAu,
    E_NEXT30 = 0x0609AD0Cu,
    E_BACK_TO_PLAY = 0x0609AD60u,
    E_END = 0x0609ADBAu,
};

// The phase bodies.
constexpr uint32_t BODIES[31] = {
    0x06099C02, 0x06099C42, 0x06099C9E, 0x06099CF8, 0x06099D84, 0x06099E14, 0x06099E5C, 0x06099ED0,
    0x06099F66, 0x0609A114, 0x0609A23C, 0x0609A292, 0x0609A360, 0x0609A3F4, 0x0609A474, 0x0609A574,
    0x0609A60C, 0x0609A666, 0x0609A6DC, 0x0609A70A, 0x0609A854, 0x0609A944, 0x0609A9C4, 0x0609AA22,
    0x0609AA66, 0x0609AAD8, 0x0609AB3C, 0x0609AB80, 0x0609ABD8, 0x0609AC8A, 0x0609AD60,
};
// A return point n bytes into phase k's body.
constexpr uint32_t at(int k, uint32_t n) {
    return BODIES[k] + n;
}

uint32_t record(sh2_ctx *c) {
    return rd32(c->r[15] + F_RECORD);
}
uint32_t field(sh2_ctx *c, uint32_t off) {
    return rd32(record(c) + off);
}
void set_field(sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(record(c) + off, v);
}
void cmd(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr8(record(c) + COMMAND + slot, v);
}
void cnt(sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(record(c) + COUNTER + 4 * slot, v);
}
void next(sh2_ctx *c, uint32_t k) {
    wr8(record(c) + PHASE, k);
}
uint32_t c1() {
    return rd32(game::FIXED_SLOTS);
}
uint32_t actor(uint32_t slot) {
    return rd32(k0::STORY_ACTORS + 4 * slot);
}
uint32_t x_of(uint32_t a) {
    return rd32(a + act::X);
}
int32_t n_of(sh2_ctx *c) {
    return (int32_t)field(c, COUNTDOWN);
}
// The countdown changed by d; its new value.
int32_t step_n(sh2_ctx *c, int32_t d) {
    set_field(c, COUNTDOWN, (uint32_t)(n_of(c) + d));
    return n_of(c);
}
bool result_is(sh2_ctx *c, uint32_t off, uint32_t v) {
    return rd32(c->r[15] + off) == v;
}
bool pair_done(sh2_ctx *c) {
    return result_is(c, R_SLOT12, 1) && result_is(c, R_SLOT11, 1);
}
bool camera_there(sh2_ctx *c) {
    return field(c, TARGET) == field(c, CENTRE);
}
// The colour-shift block filled for the countdown n (the deltas only the first time in a frame).
void shift_block(sh2_ctx *c, bool deltas, uint32_t count, uint32_t src, uint32_t dst) {
    const uint32_t b = c->r[15] + F_SHIFT;
    if (deltas)
        for (uint32_t k = 0; k < 3; ++k) wr16(b + 2 * k, (uint32_t)-n_of(c));
    wr16(b + 6, count);
    wr32(b + 8, src);
    wr32(b + 12, dst);
    c->r[4] = b;
}
// Copies 256 colours one at a time, the counter in its frame word.
void copy_colours(sh2_ctx *c, uint32_t src, uint32_t dst) {
    for (wr32(c->r[15] + F_LOOP, 0); (int32_t)rd32(c->r[15] + F_LOOP) < 256;
         wr32(c->r[15] + F_LOOP, rd32(c->r[15] + F_LOOP) + 1)) {
        const uint32_t k = rd32(c->r[15] + F_LOOP);
        wr16(dst + 2 * k, rd16(src + 2 * k));
    }
}

#define MSG(c, m, ret) GCALL_ARGS((c), game::F_06064B84, (ret), (uint32_t)(m))
#define MSG_WAIT(c, ret)                                                                                     \
    do {                                                                                                     \
        GCALL((c), game::F_06064C34, (ret));                                                                 \
        if (((c)->r[0] & 0xFFFFu) != 0) goto end;                                                            \
    } while (0)
#define SHIFT(c, deltas, count, src, dst, ret)                                                               \
    do {                                                                                                     \
        shift_block((c), (deltas), (count), (src), (dst));                                                   \
        GCALL((c), k0::F_0600D692, (ret));                                                                   \
    } while (0)
#define PICTURE(c, i, ret)                                                                                   \
    do {                                                                                                     \
        wr32((c)->r[15] + F_SOURCE, PICTURES + rd32(PICTURES + 4 * (i)));                                    \
        GCALL_ARGS((c), k0::F_06009976, (ret), PICTURE_VRAM, rd32((c)->r[15] + F_SOURCE));                   \
    } while (0)

}  // namespace

void st093_director(sh2_ctx *c, uint32_t e);
void st093_closings(sh2_ctx *c, uint32_t e);
// Where the closing scenes' block is joined by the scene tests for scenes 13 and 15.

// 06099B48: the script pass from slot 8's result on (R0 = it, R1 = R15), then the phase. 0609A488 and
// 0609ADBA: the frame end. 0609A860: phase 20's music step, R0 = 148. 0609AC00: phase 28's commands
// (R1 = 39, R2 = character 1's command byte, R8 = 14, R0 = R3 = the record), its message and the camera.
// 0609AC66: phase 28's camera target (R3 = the record, R0 = 132, R2 = the old target) and next phase.
// 0609ACFA: the phase := R0 (R2 = the record). 0609AD0C: the phase := 30 (R2 = the record).
// 0609AD60: phase 30.
SH2_INNER(st093_scene8, 0x06099B48u, 0x0609A488u, 0x0609A860u, 0x0609AC00u, 0x0609AC66u, 0x0609ACFAu,
          0x0609AD0Cu, 0x0609AD60u, 0x0609ADBAu)
void st093_scene8(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0, body = 0;
    int32_t n = 0, k = 0;
    switch (e) {
    case E_PASS: break;
    case E_BARE_END:
    case E_END: goto end;
    case E_FADE: goto p20_fade;
    case E_CHOICE_COMMANDS: goto p28_commands;
    case E_CHOICE_CAMERA: goto p28_camera;
    case E_NEXT: goto store_next;
    case E_NEXT30: c->r[0] = 30; goto store_next;
    case E_BACK_TO_PLAY: goto p30;
    }
    wr32(c->r[1] + R_SLOT8, c->r[0]);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 12, record(c), 255, R_SLOT12, 0x06099B5Cu);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 11, record(c), 255, R_SLOT11, 0x06099B6Cu);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 10, record(c), 255, R_SLOT10, 0x06099B7Cu);
    GSLOT_STEP_KEPT(c, st093::F_0609C0A6, 9, record(c), 255, R_SLOT9, 0x06099B8Cu);
    k = rds8(record(c) + PHASE);
    if ((uint32_t)k > 30) goto end;
    body = PHASE_BASE + (uint32_t)(int32_t)rds16(PHASES + 2 * (uint32_t)k);
    for (k = 0; k < 31 && BODIES[k] != body; ++k) {}
    switch (k) {
    case 0: goto p0;
    case 1: goto p1;
    case 2: goto p2;
    case 3: goto p3;
    case 4: goto p4;
    case 5: goto p5;
    case 6: goto p6;
    case 7: goto p7;
    case 8: goto p8;
    case 9: goto p9;
    case 10: goto p10;
    case 11: goto p11;
    case 12: goto p12;
    case 13: goto p13;
    case 14: goto p14;
    case 15: goto p15;
    case 16: goto p16;
    case 17: goto p17;
    case 18: goto p18;
    case 19: goto p19;
    case 20: goto p20;
    case 21: goto p21;
    case 22: goto p22;
    case 23: goto p23;
    case 24: goto p24;
    case 25: goto p25;
    case 26: goto p26;
    case 27: goto p27;
    case 28: goto p28;
    case 29: goto p29;
    case 30: goto p30;
    default: GJUMP(c, body);  // an image whose table names other code: it runs in the guest
    }

p0:
    cmd(c, 2, 10), cmd(c, 1, 10);
    wr32(c->r[15] + F_ACTOR, actor(c1()));
    cnt(c, 8, x_of(rd32(c->r[15] + F_ACTOR)));
    cmd(c, 8, 2);
    next(c, 1);
    goto end;

p1:
    MSG_WAIT(c, at(1, 6));
    set_field(c, SAVED_TARGET, field(c, TARGET));
    wr32(c->r[15] + F_ACTOR, actor(0));
    wr32(c->r[15] + F_ACTOR2, actor(8));
    set_field(c, TARGET,
              (uint32_t)((int32_t)(x_of(rd32(c->r[15] + F_ACTOR)) + x_of(rd32(c->r[15] + F_ACTOR2))) / 2));
    next(c, 2);
    goto end;

p2:
    if (!camera_there(c)) goto end;
    cnt(c, 0, 0), cmd(c, 0, 11);
    cmd(c, 2, 14), cmd(c, 1, 14), cmd(c, c1(), 14);
    next(c, 3);
    goto end;

p3:
    wr32(c->r[15] + F_ACTOR, actor(0));
    wr32(c->r[15] + F_ACTOR2, actor(8));
    GCALL_ARGS(c, k0::F_0601BBBC, at(3, 20),
               x_of(rd32(c->r[15] + F_ACTOR2)) - x_of(rd32(c->r[15] + F_ACTOR)));
    if ((int32_t)c->r[0] > 0x00800000) goto end;
    cnt(c, 8, 48), cmd(c, 8, 12);
    cnt(c, 0, (uint32_t)-80), cmd(c, 0, 13);
    next(c, 4);
    goto end;

p4:
    if (!result_is(c, R_SLOT0, 9)) goto end;
    MSG(c, 9, at(4, 10));
    wr32(c->r[15] + F_ACTOR, actor(8));
    a = x_of(rd32(c->r[15] + F_ACTOR));
    cnt(c, 2, a), cnt(c, 1, a), cnt(c, c1(), a);
    cmd(c, 2, 2), cmd(c, 1, 2), cmd(c, c1(), 2);
    set_field(c, TARGET, field(c, SAVED_TARGET));
    next(c, 5);
    goto end;

p5:
    MSG_WAIT(c, at(5, 6));
    if (!camera_there(c)) goto end;
    cmd(c, 0, 1);
    MSG(c, 10, at(5, 30));
    MSG(c, 11, at(5, 36));
    MSG(c, 12, at(5, 42));
    next(c, 6);
    goto end;

p6:
    MSG_WAIT(c, at(6, 6));
    cnt(c, c1(), 0), cmd(c, c1(), 15);
    cnt(c, 8, 0), cmd(c, 8, 16);
    set_field(c, COUNTDOWN, 128);
    next(c, 7);
    goto end;

    // The music faded out over 128 frames and paused.
p7:
    if (!result_is(c, R_SLOT8, 1)) goto end;
    GLEVEL_KEPT(c, F_LEVEL, (uint32_t)(n_of(c) >> 4), at(7, 20));
    if (step_n(c, -1) != 0) goto end;
    GCALL(c, k0::F_060089BA, at(7, 40));
    for (uint32_t s : {7u, 2u, 1u, c1()}) cmd(c, s, 4);
    set_field(c, TARGET_SPREAD, 0);
    set_field(c, SPREAD_SPEED, 0x00010000u);
    set_field(c, COUNTDOWN, 0);
    next(c, 8);
    goto end;

    // The fade to black; then the blank words, the first picture and the four actors of kind 50.
p8:
    step_n(c, 1);
    SHIFT(c, true, 1024, T1, T0, at(8, 30));
    SHIFT(c, false, 256, T1_HIGH, T0_HIGH, at(8, 50));
    if (n_of(c) < 256) goto end;
    for (uint32_t s : {7u, 2u, 1u, c1()}) cmd(c, s, 18);
    for (wr32(c->r[15] + F_LOOP, 0); (int32_t)rd32(c->r[15] + F_LOOP) < 32;
         wr32(c->r[15] + F_LOOP, rd32(c->r[15] + F_LOOP) + 1))
        wr32(BLANK_VRAM + 4 * rd32(c->r[15] + F_LOOP), 0xFFFFFFFFu);
    PICTURE(c, 1, at(8, 140));
    wr8(SPAWN + 1, 0);
    wr8(SPAWN + 6, 1);
    wr16(SPAWN + 8, 0);
    GCALL_ARGS(c, game::F_060620F6, at(8, 170), 50u, 12u, field(c, TARGET), 0u);
    GCALL_ARGS(c, game::F_060620F6, at(8, 184), 50u, 11u, field(c, TARGET), 0u);
    GCALL_ARGS(c, game::F_060620F6, at(8, 198), 50u, 10u, field(c, TARGET), 0u);
    GCALL_ARGS(c, game::F_060620F6, at(8, 212), 50u, 9u, field(c, TARGET), 0u);
    for (uint32_t s : {9u, 10u, 11u, 12u}) cmd(c, s, 20);
    GCALL_ARGS(c, k0::F_06008714, at(8, 250), 6u, 15u);
    set_field(c, COUNTDOWN, 256);
    next(c, 9);
    goto end;

    // The pictured palette range fades in under the overlay once slots 1 and 2 stand.
p9:
    for (uint32_t s : {1u, 2u}) {
        wr32(c->r[15] + F_ACTOR, actor(s));
        a = rd32(c->r[15] + F_ACTOR);
        if (a != 0 && rd8(a + act::ACTION) != 16) goto end;
    }
    step_n(c, -1);
    set_field(c, OVERLAY, 1);
    SHIFT(c, true, 256, T2_PICTURED, T0_HIGH, at(9, 70));
    if (n_of(c) != 0) goto end;
    copy_colours(c, T2_PICTURED, T1_HIGH);
    MSG(c, 13, at(9, 120));
    cnt(c, 12, 1), cnt(c, 11, 2);
    cmd(c, 11, 22), cmd(c, 12, 22);
    next(c, 10);
    goto end;

p10:
    if (!result_is(c, R_SLOT12, 1) || !result_is(c, R_SLOT11, 1)) goto end;
    MSG_WAIT(c, at(10, 20));
    MSG(c, 14, at(10, 30));
    cnt(c, 11, 4);
    cmd(c, 12, 24), cmd(c, 11, 21);
    next(c, 11);
    goto end;

p11:
    if (!pair_done(c)) goto end;
    MSG_WAIT(c, at(11, 20));
    step_n(c, 1);
    SHIFT(c, true, 256, T2_PICTURED, T0_HIGH, at(11, 60));
    if (n_of(c) < 256) goto end;
    PICTURE(c, 2, at(11, 90));
    cmd(c, 11, 20), cmd(c, 12, 20);
    next(c, 12);
    goto end;

p12:
    if (step_n(c, -1) > 256) goto end;
    SHIFT(c, true, 256, T2_PICTURED, T0_HIGH, at(12, 50));
    if (n_of(c) != 0) goto end;
    MSG(c, 15, at(12, 70));
    MSG(c, 16, at(12, 76));
    cnt(c, 12, 0), cnt(c, 11, 128);
    cmd(c, 12, 26), cmd(c, 11, 27);
    next(c, 13);
    goto end;

p13:
    if (!pair_done(c)) goto end;
    MSG_WAIT(c, at(13, 20));
    cnt(c, 12, 6), cnt(c, 11, 8);
    cmd(c, 12, 21), cmd(c, 11, 22);
    set_field(c, SECOND, 112);
    next(c, 14);
    goto end;

    // The music faded out (paused at 0) while the range fades out; the third picture and track 24.
p14:
    if (!pair_done(c)) goto end;
    if (field(c, SECOND) != 0) {
        set_field(c, SECOND, field(c, SECOND) - 1);
        GLEVEL_KEPT(c, F_LEVEL, (uint32_t)((int32_t)field(c, SECOND) >> 4), at(14, 40));
        if (field(c, SECOND) == 0) GCALL(c, k0::F_060089BA, at(14, 56));
    }
    step_n(c, 1);
    SHIFT(c, true, 256, T2_PICTURED, T0_HIGH, at(14, 110));
    if (n_of(c) < 256) goto end;
    PICTURE(c, 3, at(14, 140));
    cmd(c, 12, 20);
    GCALL_ARGS(c, k0::F_06008714, at(14, 160), 24u, 15u);
    next(c, 15);
    goto end;

p15:
    if (step_n(c, -1) > 256) goto end;
    SHIFT(c, true, 256, T2_PICTURED, T0_HIGH, at(15, 50));
    if (n_of(c) != 0) goto end;
    MSG(c, 17, at(15, 70));
    cnt(c, 12, 0), cnt(c, 11, 1);
    cmd(c, 11, 28), cmd(c, 12, 28), cmd(c, 10, 29);
    next(c, 16);
    goto end;

p16:
    if (!result_is(c, R_SLOT10, 1)) goto end;
    MSG_WAIT(c, at(16, 20));
    cnt(c, 11, 10), cnt(c, 12, 10);
    cmd(c, 11, 21), cmd(c, 12, 21), cmd(c, 10, 30);
    set_field(c, COUNTDOWN, 64);
    next(c, 17);
    goto end;

p17:
    if (!result_is(c, R_SLOT10, 1)) goto end;
    if (step_n(c, -1) != 0) goto end;
    MSG(c, 18, at(17, 30));
    cnt(c, 9, 128), cmd(c, 9, 31);
    cnt(c, 8, 0), cmd(c, 8, 33);
    next(c, 18);
    goto end;

p18:
    if (!result_is(c, R_SLOT8, 1)) goto end;
    MSG_WAIT(c, at(18, 20));
    cmd(c, 8, 34);
    next(c, 19);
    goto end;

    // The range fades out; the actors of kind 50 leave and the party hops down.
p19:
    if (!result_is(c, R_SLOT8, 1)) goto end;
    step_n(c, 1);
    SHIFT(c, true, 256, T2_PICTURED, T0_HIGH, at(19, 50));
    if (n_of(c) < 256) goto end;
    copy_colours(c, T2_HIGH, T1_HIGH);
    for (uint32_t s : {8u, 7u, 2u, 1u, c1()}) cmd(c, s, 35);
    for (uint32_t s : {9u, 10u, 11u, 12u}) cnt(c, s, 4);
    for (uint32_t s : {9u, 10u, 11u, 12u}) cmd(c, s, 43);
    set_field(c, SECOND, 112);
    set_field(c, OVERLAY, 0);
    set_field(c, COUNTDOWN, 255);
    next(c, 20);
    goto end;

    // The fade back in with track 4 raised from muted, once slot 8's actor stands.
p20:
    if (field(c, SECOND) == 0) goto p20_actor;
    c->r[0] = F_RECORD;
p20_fade:
    a = rd32(c->r[15] + c->r[0]);
    wr32(a + SECOND, rd32(a + SECOND) - 1);
    GLEVEL_KEPT(c, F_LEVEL, (uint32_t)((int32_t)field(c, SECOND) >> 4), at(20, 30));
p20_actor:
    wr32(c->r[15] + F_ACTOR, actor(8));
    if (rd8(rd32(c->r[15] + F_ACTOR) + act::ACTION) != 16) goto end;
    if (n_of(c) == 255)
        GCALL_ARGS(c, k0::F_060087F4, at(20, 70), 4u, 15u, 1350u);
    else
        GLEVEL_KEPT(c, F_LEVEL, (uint32_t)((256 - n_of(c)) >> 4), at(20, 90));
    SHIFT(c, true, 1024, T1, T0, at(20, 120));
    SHIFT(c, false, 256, T1_HIGH, T0_HIGH, at(20, 140));
    if (step_n(c, -1) != 0) goto end;
    set_field(c, COUNTDOWN, 64);
    next(c, 21);
    goto end;

p21:
    if (step_n(c, -1) != 0) goto end;
    MSG(c, 19, at(21, 20));
    MSG(c, 20, at(21, 26));
    MSG(c, 21, at(21, 32));
    MSG(c, 22, at(21, 38));
    wr32(c->r[15] + F_ACTOR, actor(7));
    cnt(c, 8, x_of(rd32(c->r[15] + F_ACTOR)));
    next(c, 22);
    goto end;

p22:
    GCALL(c, game::F_06064C34, at(22, 6));
    if ((int16_t)(c->r[0] & 0xFFFFu) == 21) cmd(c, 8, 2);
    MSG_WAIT(c, at(22, 24));
    cnt(c, 8, 16), cmd(c, 8, 36);
    cnt(c, 7, 0), cmd(c, 7, 37);
    set_field(c, COUNTDOWN, 64);
    next(c, 23);
    goto end;

p23:
    if ((int32_t)rd32(c->r[15] + R_SLOT7) >= 0) goto end;
    if (!result_is(c, R_SLOT8, 1)) goto end;
    if (step_n(c, -1) != 0) goto end;
    MSG(c, 23, at(23, 40));
    set_field(c, COUNTDOWN, 112);
    next(c, 24);
    goto end;

    // The music faded out, then the choice put.
p24:
    MSG_WAIT(c, at(24, 6));
    GLEVEL_KEPT(c, F_LEVEL, (uint32_t)(n_of(c) >> 4), at(24, 30));
    if (step_n(c, -1) != 0) goto end;
    GCALL(c, k0::F_060089BA, at(24, 56));
    cmd(c, 0, 9);
    GCALL_ARGS(c, game::F_06064BD6, at(24, 70), 7u, 0u);
    next(c, 25);
    goto end;

p25:
    GCALL(c, game::F_06064C3E, at(25, 6));
    if ((c->r[0] & 0xFFFFu) != 0) goto end;
    GCALL_ARGS(c, k0::F_06008714, at(25, 20), 12u, 15u);
    switch (rds8(CHOICE)) {
    case 30:
    case 31:
    case 32:
    case 35: MSG(c, 34, at(25, 60)); break;
    case 37:
        MSG(c, 36, at(25, 80));
        MSG(c, 37, at(25, 86));
        break;
    default: break;
    }
    next(c, 26);
    goto end;

p26:
    MSG_WAIT(c, at(26, 6));
    wr32(c->r[15] + F_ACTOR, actor(0));
    set_field(c, SAVED_TARGET, field(c, TARGET));
    set_field(c, TARGET, x_of(rd32(c->r[15] + F_ACTOR)));
    set_field(c, COUNTDOWN, 48);
    next(c, 27);
    goto end;

p27:
    if (!camera_there(c)) goto end;
    if (step_n(c, -1) != 0) goto end;
    cmd(c, 0, 38);
    next(c, 28);
    goto end;

    // The party's answer and the camera framing the saved target and slot 0's actor.
p28:
    if (!result_is(c, R_SLOT0, 1)) goto end;
    c->r[1] = 39;
    c->r[2] = record(c) + COMMAND + c1();
    c->r[8] = COMMAND + 2;
    c->r[0] = c->r[3] = record(c);
p28_commands:
    wr8(c->r[0] + c->r[8], c->r[1]);
    wr8(c->r[3] + COMMAND + 1, c->r[1]);
    wr8(c->r[2], c->r[1]);
    switch (rds8(CHOICE)) {
    case 30: MSG(c, 25, at(28, 100)); break;
    case 31: MSG(c, 29, at(28, 110)); break;
    case 32: MSG(c, 32, at(28, 120)); break;
    case 35: MSG(c, 35, at(28, 130)); break;
    case 37: MSG(c, 38, at(28, 140)); break;
    default: break;
    }
    c->r[2] = field(c, TARGET);
    set_field(c, TARGET_SPREAD, (uint32_t)((int32_t)(field(c, SAVED_TARGET) - c->r[2]) / 2));
    c->r[3] = record(c);
    c->r[0] = SAVED_TARGET;
p28_camera:
    wr32(c->r[3] + TARGET, (uint32_t)((int32_t)(rd32(c->r[3] + c->r[0]) + c->r[2]) / 2));
    set_field(c, CENTRE_SPEED, 0x00020000u);
    next(c, 29);
    goto end;

    // The outcome: back to play in director step 2, 3 or 4, or on into scene 16 or 17.
p29:
    MSG_WAIT(c, at(29, 6));
    if (!camera_there(c)) goto end;
    set_field(c, COUNTDOWN, 32);
    n = rds8(CHOICE);
    if (n >= 30 && n <= 32) {
        wr8(record(c) + STEP, (uint32_t)(n - 28));
        c->r[2] = record(c);
        c->r[0] = 30;
        goto store_next;
    }
    if (n != 35 && n != 37) goto end;
    wr8(k0::STORY_EVENT, n == 35 ? 16u : 17u);
    GCALL_ARGS(c, game::F_060621BC, at(29, 150), record(c));
    GCALL_ARGS(c, game::F_0606261A, at(29, 160), record(c));
    goto end;

    // Back to play: slot 8's actor framed again with a status panel.
p30:
    if (step_n(c, -1) != 0) goto end;
    wr8(k0::STORY_EVENT, 0);
    GCALL_ARGS(c, game::F_060625CC, at(30, 30), record(c));
    wr32(c->r[15] + F_ACTOR, actor(8));
    GCALL_ARGS(c, game::F_06061B94, at(30, 50), rd32(c->r[15] + F_ACTOR));
    wr32(c->r[15] + F_TASK, c->r[0]);
    a = rd32(c->r[15] + F_TASK);
    wr16(a + 128, rd16(a + 128) & 0xFFFCu);
    a = rd32(c->r[15] + F_ACTOR);
    wr8(a + act::CAMERA_MARK, 1);
    wr8(a + act::LIMITS, 0);
    next(c, 31);
    goto end;

store_next:
    wr8(c->r[2] + PHASE, c->r[0]);

    // The frame end: the overlay picture while its flag is set, then the scene tests after scene 8's
    // (the closing scenes' from scene 13's on, then the last test).
end:
    if (field(c, OVERLAY) != 0) {
        GCALL_ARGS(c, k0::F_06005CB2, 0x0609ADC6u, c->r[15]);
        const uint32_t d = c->r[15];
        wr16(d + 28, 500);
        wr16(d + 32, 160);
        wr16(d + 22, 0);
        wr16(d + 20, 0);
        wr16(d + 6, 0);
        wr16(d + 26, 0x28E0);
        wr16(d + 12, 0);
        wr16(d + 14, 0);
        wr32(d + 36, 0x0001B800u);
        wr16(d + 34, 768);
        wr16(d + 18, 256);
        wr16(d + 16, 256);
        GCALL_ARGS(c, k0::F_06010E68, 0x0609ADF8u, c->r[15]);
    }
    c->r[0] = (uint32_t)(int32_t)rds8(k0::STORY_EVENT);
    return st093_closings(c, st093::F_0609AE00);  // the scene tests from scene 13's, in the same frame
}

#undef MSG
#undef MSG_WAIT
#undef SHIFT
#undef PICTURE
