// The event-8 scene, its second half: the steps 16 to 30 (the pictured pair's last commands, the slot-8
// actor's talk, the return of the full colours with track 4, the closing messages by the route byte, the
// camera's last framing and the hand-over to the next scene state or event), the step store and the
// picture tail, which goes on to the next event's test.
#include "guest/common/idioms.h"
#include "guest/common/stage_script_calls.h"
#include "guest/st082/event8.h"

using namespace st082_ev8;

namespace {

// The closing messages and the follow-up of each route: the messages of steps 25 (up to two) and 28,
// then either the scene state that follows the event (with step 30) or the event that starts at once.
struct route_row {
    int8_t route;
    uint8_t first[2], second;
    uint8_t state, event;
};
constexpr route_row ROUTES[] = {
    {30, {24, 0}, 25, 3, 0},  {31, {28, 0}, 29, 4, 0},   {32, {31, 0}, 32, 5, 0},
    {35, {34, 0}, 35, 0, 16}, {37, {36, 37}, 38, 0, 17},
};
const route_row *route_of(int8_t route) {
    for (const route_row &r : ROUTES)
        if (r.route == route) return &r;
    return nullptr;
}

}  // namespace

// The next step n through the step store (R0 = n, R2 = the record).
#define EV8_NEXT(c, n)                                                                                       \
    do {                                                                                                     \
        (c)->r[0] = (n);                                                                                     \
        (c)->r[2] = record(c);                                                                               \
        goto store;                                                                                          \
    } while (0)

void st082_ev8_end(sh2_ctx *c, uint32_t at) {
    const route_row *r = nullptr;
    switch (at) {
    case E8_TAIL: goto tail;
    case E8_STORE: goto store;
    case E8_CAST37: goto cast37;
    case E8_TO_ACTOR: goto to_actor;
    case E8_HALFWAY: goto halfway;
    case E8_FOLLOW_UP: goto follow_up;
    case 0xA68: goto step16;
    case 0xAC2: goto step17;
    case 0xB36: goto step18;
    case 0xB64: goto step19;
    case 0xCAE: goto step20;
    case 0xD9E: goto step21;
    case 0xE1E: goto step22;
    case 0xE7C: goto step23;
    case 0xEC0: goto step24;
    case 0xF32: goto step25;
    case 0xF96: goto step26;
    case 0xFDA: goto step27;
    case 0x1032: goto step28;
    case 0x10E4: goto step29;
    case 0x11BA: goto step30;
    default: goto tail;
    }

    // Step 16: once slot 10's command is done and the queue is empty, the pair's command 22, slot 10's
    // 31, 64 frames.
step16:
    if (!result_is(c, R_SLOT10, 1)) goto tail;
    GQUEUE_WAIT(c, 0x0609A6C4u, tail);
    set_param(c, 11, 10);
    set_param(c, 12, 10);
    set_cmd(c, 11, 22);
    set_cmd(c, 12, 22);
    set_cmd(c, 10, 31);
    set_field(c, TIMER, 64);
    EV8_NEXT(c, 17);

    // Step 17: once slot 10's command is done, 64 frames; then message 18, slot 9's command 32 and the
    // slot-8 actor's 35.
step17:
    if (!result_is(c, R_SLOT10, 1)) goto tail;
    if (!count_down(c)) goto tail;
    GMESSAGE(c, 18, 0x0609A738u);
    set_param(c, 9, 128);
    set_cmd(c, 9, 32);
    set_param(c, 8, 0);
    set_cmd(c, 8, 35);
    EV8_NEXT(c, 18);

    // Step 18: once the slot-8 actor's command is done and the queue is empty, its command 36.
step18:
    if (!result_is(c, R_SLOT8, 1)) goto tail;
    GQUEUE_WAIT(c, 0x0609A798u, tail);
    set_cmd(c, 8, 36);
    EV8_NEXT(c, 19);

    // Step 19: once the slot-8 actor's command is done, the picture fades out over 256 frames; then the
    // sprite characters' colours become the reference ones and (0609A860: R9 = 37, R10 = slot 8's
    // command byte, R8 = slot 7's offset from R0 = the record, R1 = the record, R2 = the leader's command
    // byte, R3 = the record's frame word) the cast's command 37, the four actors' 45, the music fade,
    // the overlay off, the timer 255.
step19:
    if (!result_is(c, R_SLOT8, 1)) goto tail;
    set_field(c, TIMER, field(c, TIMER) + 1);
    EV8_FADE_ALT(c, 0x0609A7EEu);
    if (timer(c) < 256) goto tail;
    copy_colours(c, THIRD_SPRITES, REF_HIGH);
    c->r[9] = 37;
    c->r[1] = record(c);
    c->r[0] = c->r[1];
    c->r[10] = c->r[1] + CMD + 8;
    c->r[8] = CMD + 7;
    c->r[2] = c->r[1] + CMD + c1();
    c->r[3] = c->r[15] + F_RECORD;
cast37:
    wr8(c->r[2], c->r[9]);
    wr8(c->r[1] + CMD + 1, c->r[9]);
    wr8(c->r[1] + CMD + 2, c->r[9]);
    wr8(c->r[0] + c->r[8], c->r[9]);
    wr8(c->r[10], c->r[9]);
    c->r[2] = rd32(c->r[3]);
    for (uint32_t s = 9; s <= 12; ++s) wr32(c->r[2] + PARAM + 4 * s, 4);
    for (uint32_t s = 9; s <= 12; ++s) wr8(c->r[2] + CMD + s, 45);
    wr32(c->r[2] + FADE, 112);
    wr32(c->r[2] + PICTURE, 0);
    wr32(c->r[2] + TIMER, 255);
    c->r[0] = 20;
    goto store;

    // Step 20: the music fades out; once the slot-8 actor stands (an empty slot is not waited for, as
    // step 9 does for slots 1 and 2), track 4 starts muted 0x546 sectors in and fades in while the full
    // colours come back over 255 frames; then 64 frames.
step20:
    if (field(c, FADE) != 0) {
        set_field(c, FADE, field(c, FADE) - 1);
        EV8_LEVEL(c, shar(field(c, FADE), 4), 0x0609A924u);
    }
    c->r[2] = actor_in(8);
    if (c->r[2] != 0 && rd8(c->r[2] + act::ACTION) != STANDING) goto tail;
    if (field(c, TIMER) == 255) {
        GCALL_ARGS(c, k0::F_060087F4, 0x0609A952u, 4u, 15u, 0x546u);
    } else {
        EV8_LEVEL(c, shar(256u - field(c, TIMER), 4), 0x0609A970u);
    }
    EV8_FADE_BOTH(c, 0x0609A99Au, 0x0609A9C0u);
    if (!count_down(c)) goto tail;
    set_field(c, TIMER, 64);
    EV8_NEXT(c, 21);

    // Step 21: after 64 frames, messages 19 to 22; the slot-8 actor's goal is slot 7's X.
step21:
    if (!count_down(c)) goto tail;
    GMESSAGE(c, 19, 0x0609AA0Cu);
    GMESSAGE(c, 20, 0x0609AA14u);
    GMESSAGE(c, 21, 0x0609AA1Cu);
    GMESSAGE(c, 22, 0x0609AA24u);
    set_param(c, 8, x_of(7));
    EV8_NEXT(c, 22);

    // Step 22: while message 21 is at the queue's head the slot-8 actor walks (2); once the queue is
    // empty, its command 38 and slot 7's 39, 64 frames.
step22:
    GCALL(c, game::F_06064C34, 0x0609AA76u);
    if ((c->r[0] & 0xFFFFu) == 21) set_cmd(c, 8, 2);
    GQUEUE_WAIT(c, 0x0609AA8Cu, tail);
    set_param(c, 8, 16);
    set_cmd(c, 8, 38);
    set_param(c, 7, 0);
    set_cmd(c, 7, 39);
    set_field(c, TIMER, 64);
    EV8_NEXT(c, 23);

    // Step 23: once slot 7 is empty (its step's -1) and the slot-8 actor's command is done, 64 frames;
    // then message 23 and 112 frames.
step23:
    if ((int32_t)frame(c, R_SLOT7) >= 0) goto tail;
    if (!result_is(c, R_SLOT8, 1)) goto tail;
    if (!count_down(c)) goto tail;
    GMESSAGE(c, 23, 0x0609AAF8u);
    set_field(c, TIMER, 112);
    EV8_NEXT(c, 24);

    // Step 24: once the queue is empty, the music fades out over the timer (the level before the count)
    // and pauses; slot 0's command 10 and the current message 7.
step24:
    GQUEUE_WAIT(c, 0x0609AB18u, tail);
    EV8_LEVEL(c, shar(field(c, TIMER), 4), 0x0609AB2Cu);
    if (!count_down(c)) goto tail;
    GCALL(c, k0::F_060089BA, 0x0609AB44u);
    set_cmd(c, 0, 10);
    GCALL_ARGS(c, game::F_06064BD6, 0x0609AB56u, 7u, 0u);
    EV8_NEXT(c, 25);

    // Step 25: once the current message is cleared, track 12 and the route's first closing messages.
step25:
    GCALL(c, game::F_06064C3E, 0x0609AB8Au);
    if ((c->r[0] & 0xFFFFu) != 0) goto tail;
    GCALL_ARGS(c, k0::F_06008714, 0x0609AB98u, 12u, 15u);
    r = route_of((int8_t)rds8(ROUTE));
    if (r != nullptr) {
        GMESSAGE(c, r->first[0], 0x0609ABB4u);
        r = route_of((int8_t)rds8(ROUTE));
        if (r->first[1] != 0) GMESSAGE(c, r->first[1], 0x0609ABBCu);
    }
    EV8_NEXT(c, 26);

    // Step 26: once the queue is empty, the camera target (kept) moves to (0609AC00, [R15 + 144] = the
    // slot-0 actor) that actor's X; 48 frames.
step26:
    GQUEUE_WAIT(c, 0x0609ABEEu, tail);
    wr32(c->r[15] + F_ACTOR, actor_in(0));
to_actor:
    set_field(c, SAVED_TARGET, field(c, TARGET));
    set_field(c, TARGET, rd32(frame(c, F_ACTOR) + act::X));
    set_field(c, TIMER, 48);
    EV8_NEXT(c, 27);

    // Step 27: once the camera is there, 48 frames; then slot 0's command 40.
step27:
    if (!camera_there(c)) goto tail;
    if (!count_down(c)) goto tail;
    set_cmd(c, 0, 40);
    EV8_NEXT(c, 28);

    // Step 28: once slot 0's command is done, the cast's command 41, the route's second closing message,
    // the camera window over both targets: half-width half their distance and (0609AD0C, R3 = the
    // record) the centre halfway, at 2.0 per frame.
step28:
    if (!result_is(c, R_SLOT0, 1)) goto tail;
    set_cmd(c, c1(), 41);
    set_cmd(c, 1, 41);
    set_cmd(c, 2, 41);
    r = route_of((int8_t)rds8(ROUTE));
    if (r != nullptr) GMESSAGE(c, r->second, 0x0609ACD2u);
    GDIVIDE(c, field(c, SAVED_TARGET) - field(c, TARGET), 2u, 0x0609ACF8u);
    set_field(c, WIDTH_GOAL, c->r[0]);
    c->r[3] = record(c);
halfway:
    GDIVIDE(c, rd32(c->r[3] + TARGET) + rd32(c->r[3] + SAVED_TARGET), 2u, 0x0609AD1Cu);
    set_field(c, TARGET, c->r[0]);
    set_field(c, CAM_STEP, 0x20000u);
    EV8_NEXT(c, 29);

    // Step 29: once the queue is empty and the camera is there, (0609AD60, R2 = 32, R3 = the record) 32
    // frames and the route's follow-up: the next scene state and step 30, or the next event at once with
    // the cast framed anew; another route waits here for ever.
step29:
    GQUEUE_WAIT(c, 0x0609AD3Cu, tail);
    if (!camera_there(c)) goto tail;
    c->r[2] = 32;
    c->r[3] = record(c);
follow_up:
    wr32(c->r[3] + TIMER, c->r[2]);
    r = route_of((int8_t)rds8(ROUTE));
    if (r == nullptr) goto tail;
    if (r->state != 0) {
        wr8(c->r[3] + STATE, r->state);
        c->r[0] = 30;
        c->r[2] = c->r[3];
        goto store;
    }
    wr8(k0::STORY_EVENT, r->event);
    GCALL_ARGS(c, game::F_060621BC, 0x0609AD92u, record(c));
    GCALL_ARGS(c, game::F_0606261A, 0x0609AD9Au, record(c));
    goto tail;

    // Step 30: after 32 frames the event ends: the listed actors marked, the slot-8 actor's status panel
    // task (its halfword +128's two low bits cleared) and its camera mark; an empty slot 8 gets neither
    // (no panel for a record that is not there).
step30:
    if (!count_down(c)) goto tail;
    wr8(k0::STORY_EVENT, 0);
    GCALL_ARGS(c, game::F_060625CC, 0x0609AE1Eu, record(c));
    wr32(c->r[15] + F_ACTOR, actor_in(8));
    if (frame(c, F_ACTOR) == 0) EV8_NEXT(c, 31);
    GCALL_ARGS(c, game::F_06061B94, 0x0609AE2Cu, frame(c, F_ACTOR));
    wr32(c->r[15] + F_TASK, c->r[0]);
    wr16(frame(c, F_TASK) + 128, rd16(frame(c, F_TASK) + 128) & ~3u);
    wr8(frame(c, F_ACTOR) + act::CAMERA_MARK, 1);
    EV8_NEXT(c, 31);

    // The step store: R0 = the step, R2 = the record.
store:
    wr8(c->r[2] + STEP, c->r[0]);

    // The picture tail: while the overlay flag is set, the picture at its VRAM offset drawn as a kind-3
    // object; the draw returns straight to the next event's test.
tail:
    if (field(c, PICTURE) == 0) GJUMP(c, st082::F_0609AEA2);
    GCALL_ARGS(c, k0::F_06005CB2, 0x0609AE6Au, c->r[15]);
    c->r[4] = c->r[15];
    wr16(c->r[4] + 28, 500);
    wr16(c->r[4] + 32, 160);
    wr16(c->r[4] + 22, 0);
    wr16(c->r[4] + 20, 0);
    wr16(c->r[4] + 6, 0);
    wr16(c->r[4] + 26, 0x28E0);
    wr16(c->r[4] + 12, 0);
    wr16(c->r[4] + 14, 0);
    wr16(c->r[4] + 34, 768);
    wr16(c->r[4] + 18, 256);
    wr16(c->r[4] + 16, 256);
    wr32(c->r[4] + 36, PICTURE_VRAM - 0x25C00000u);
    GCALL(c, k0::F_06010E68, st082::F_0609AEA2);
    GJUMP(c, st082::F_0609AEA2);
}

// 0609A860: the end of step 19, R9 = 37, R10 = slot 8's command byte, R0 = R1 = the record, R8 = slot 7's
// command offset, R2 = the leader's command byte, R3 = the record's frame word.
SH2_ENTRY void st082_0609A860(sh2_ctx *c) {
    st082_ev8_end(c, E8_CAST37);
}
// 0609AC00: the end of step 26, [R15 + 144] = the slot-0 actor.
SH2_ENTRY void st082_0609AC00(sh2_ctx *c) {
    st082_ev8_end(c, E8_TO_ACTOR);
}
// 0609AD0C: the end of step 28, R3 = the record: the camera centre halfway between the targets.
SH2_ENTRY void st082_0609AD0C(sh2_ctx *c) {
    st082_ev8_end(c, E8_HALFWAY);
}
// 0609AD60: the end of step 29, R2 = 32 (the timer), R3 = the record: the route's follow-up.
SH2_ENTRY void st082_0609AD60(sh2_ctx *c) {
    st082_ev8_end(c, E8_FOLLOW_UP);
}
// 0609ADA6: the step store, R0 = the next step, R2 = the record; then the tail.
SH2_ENTRY void st082_0609ADA6(sh2_ctx *c) {
    st082_ev8_end(c, E8_STORE);
}
// 0609AE5C: the picture tail (R15 the frame), then the next event's test.
SH2_ENTRY void st082_0609AE5C(sh2_ctx *c) {
    st082_ev8_end(c, E8_TAIL);
}

#undef EV8_NEXT
