// The stage's scene hook 060994F4: GAME.BIN's event task calls it once per frame with R4 = its
// event_record. A phase byte (+10) starts the opening scene on the first frame, later the second scene
// or the stage's end once no scene runs and actor slots 8 to 31 are empty. While a scene runs (the
// kernel's scene byte 1 or 2) each frame steps the scene's actors through the scripted slot step
// 0609A088, then runs the handler of the scene's sub-state (+11). The opening's handlers are cases of
// an offset table of the image; the second scene's seven are written in place.
//
// Registers past the phase step: R8 = 0xFF, R9 = GAME.BIN's spawn service, R10 = 0, R11 = the spawn
// request, R12 = the colour table, R13 = the camera, R14 = the record. The routine pushes R14 to R8 and
// PR, keeps a 16-byte frame (the opening's slot results: +0 slot 9, +4 slot 8, +8 slot 11, +12 slot
// 10) and has one exit.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// Fields of the event_record.
constexpr uint32_t PHASE = 10;        // s8: 0 start, 1 scene 2 waits, 2 the end waits, 3 done
constexpr uint32_t SUB = 11;          // u8: the running scene's sub-state
constexpr uint32_t CMD = 12;          // u8 x 24: command byte of each actor slot (1 = finished)
constexpr uint32_t TIMER = 52;        // s32: frames of the sub-state
constexpr uint32_t TARGET = 56;       // s32 16.16: target centre of the camera window
constexpr uint32_t CENTRE = 68;       // s32 16.16: current centre
constexpr uint32_t HALF_TARGET = 76;  // s32 16.16: target half width
constexpr uint32_t PAR = 80;          // s32 x 24: parameter of each actor slot
constexpr uint32_t SAVED_EDGE = 132;  // the parameter of slot 13: a window edge the opening keeps

constexpr uint32_t SCENE = k0::STORY_EVENT;  // s8: 0 no scene, 1 the opening, 2 the second scene
constexpr uint32_t FRAME = 16;               // bytes of the routine's frame
constexpr uint32_t RAMP_COUNT = 12;          // u16 of the display-effect record: first ramp's frames left

enum entry_point : uint32_t {
    E_START = 0x060994F4u,
    E_SAVES = 0x060994FEu,
    E_SCENE2 = 0x0609956Cu,
    E_S2_SPAWN = 0x06099670u,
    E_OPENING = 0x06099770u,
    E_S2_FLASH3 = 0x06099866u,
    E_T_CMD1 = 0x06099A48u,
    E_T_ARRIVE = 0x06099AF0u,
    E_T_SLOT8 = 0x06099B48u,
    E_T_PARS = 0x06099BCAu,
    E_T_EDGE = 0x06099EC8u,
};

uint32_t rec_field(const sh2_ctx *c, uint32_t off) {
    return rd32(c->r[14] + off);
}
void set_field(const sh2_ctx *c, uint32_t off, uint32_t v) {
    wr32(c->r[14] + off, v);
}
void cmds(const sh2_ctx *c, std::initializer_list<uint32_t> slots, uint32_t v) {
    for (uint32_t s : slots) wr8(c->r[14] + CMD + s, v);
}
void set_par(const sh2_ctx *c, uint32_t slot, uint32_t v) {
    wr32(c->r[14] + PAR + 4 * slot, v);
}
void set_sub(const sh2_ctx *c, uint32_t v) {
    wr8(c->r[14] + SUB, v);
}
// X of the actor in actor-table entry s (the scene keeps the entries it reads filled).
uint32_t actor_x(uint32_t s) {
    return rd32(rd32(k0::STORY_ACTORS + 4 * s) + act::X);
}
// The timer counted down and stored; true once it reaches 0.
bool count_down(const sh2_ctx *c) {
    const uint32_t n = rec_field(c, TIMER) - 1;
    set_field(c, TIMER, n);
    return n == 0;
}
bool ramp_idle() {
    return rd16(rd32(game::DISPLAY_EFFECT_PTR) + RAMP_COUNT) == 0;
}
// The spawn request's flags, level and sub-task word.
void request(const sh2_ctx *c, uint32_t flags, uint32_t level, uint32_t subtask) {
    wr8(c->r[11] + 1, flags);
    wr8(c->r[11] + 6, level);
    wr16(c->r[11] + 8, subtask);
}

// A slot step: R4 = the slot (or actor index), R5 = the record, R6 = the selector; R0 = its command.
#define SC_STEP(c, slot, sel, ret) GCALL_ARGS((c), st222::F_0609A088, (ret), (slot), (c)->r[14], (sel))
// Spawn kind k in slot s at X, depth through R9.
#define SC_SPAWN(c, k, s, x, z, ret) GCALL_ARGS((c), (c)->r[9], (ret), (k), (s), (x), (z))
#define SC_MESSAGE(c, n, ret)        GCALL_ARGS((c), game::F_06064B84, (ret), (n))
// The message queue's head, low 16 bits: 0 = empty.
#define SC_QUEUE_EMPTY(c, ret, otherwise)                                                                    \
    do {                                                                                                     \
        GCALL((c), game::F_06064C34, (ret));                                                                 \
        if (((c)->r[0] & 0xFFFFu) != 0) otherwise;                                                           \
    } while (0)

}  // namespace

// 060994F4: the scene hook, R4 = the event_record.
// 060994FE: past the pushes of R14 to R11 (R14 = the record): the rest of the frame, the phase step and
// the scenes.
// 0609956C: phase 1's start of the second scene after the record's reset, R3 = GAME.BIN's window
// framing: the framing of the record, phase 3, then the scenes.
// 06099670: the second scene's sub-state 0 past its flag test, T set when the flag is clear: the spawn
// in slot 9 and the rest of that handler.
// 06099770: the opening's part: its slot steps and handler while the scene byte is 1.
// 06099866: the second scene's sub-state 6 past its ramp test: the closing flash's last step.
// 06099A48: the end of the opening's handler at 216, R4 = the command bytes, R0 = the command (13).
// 06099AF0: the end of the opening's handler at 302 after its two spawns.
// 06099B48: the end of the opening's handler at 446, R0 = the parameter's offset, R2 = its value, R1 =
// the timer.
// 06099BCA: the opening's handler at 606 past its tests.
// 06099EC8: the end of the opening's handler at 1206: the saved right edge, sub-state 21.
SH2_INNER(st222_scene, 0x060994F4u, 0x060994FEu, 0x0609956Cu, 0x06099670u, 0x06099770u, 0x06099866u,
          0x06099A48u, 0x06099AF0u, 0x06099B48u, 0x06099BCAu, 0x06099EC8u)
void st222_scene(sh2_ctx *c, uint32_t e) {
    int32_t r9 = 0;  // slot 9's result in the second scene, used before any further call
    int32_t d = 0;   // the opening's handler offset
    switch (e) {
    case E_START: break;
    case E_SAVES: goto saves;
    case E_SCENE2: goto scene2_frame;
    case E_S2_SPAWN: goto s2_spawn;
    case E_OPENING: goto opening;
    case E_S2_FLASH3: goto s2_flash3;
    case E_T_CMD1: goto t_cmd1;
    case E_T_ARRIVE: goto t_arrive;
    case E_T_SLOT8: goto t_slot8;
    case E_T_PARS: goto t_pars;
    case E_T_EDGE: goto t_edge;
    }
    push_saves(c, st222::SAVES_060994F4);
    c->r[14] = c->r[4];
    // push_saves writes the whole list at once; entered at 060994FE only the rest is pushed.
    goto frame;
saves:
    push_saves(c, st222::SAVES_060994F4, 4);
frame:
    c->r[15] -= FRAME;
    c->r[10] = 0;

    // The phase step.
    c->r[0] = rds8(c->r[14] + PHASE);
    if (c->r[0] == 0) {
        GCALL_ARGS(c, game::F_06062452, 0x06099512u, 0x00040007u);
        wr8(SCENE, 1);
        GCALL_ARGS(c, game::F_060621BC, 0x0609951Au, c->r[14]);
        GCALL_ARGS(c, game::F_0606261A, 0x06099522u, c->r[14]);
        set_field(c, TARGET, 0x00800000u);
        set_field(c, HALF_TARGET, c->r[10]);
        GCALL_ARGS(c, game::F_060626F0, 0x06099532u, c->r[14]);
        wr8(c->r[14] + PHASE, 1);
        goto setup;
    }
    if (c->r[0] == 1 || c->r[0] == 2) {
        GCALL(c, game::F_06062568, 0x06099544u);
        if (c->r[0] != 0) goto setup;
        GCALL_ARGS(c, game::F_0606352A, 0x06099550u, 8u, 31u);
        if (c->r[0] != 0) goto setup;
        if (rds8(c->r[14] + PHASE) == 2) {
            wr8(k0::STORY_END, 0xFF);
            wr8(c->r[14] + PHASE, 3);
            goto setup;
        }
        wr8(SCENE, 2);
        GCALL_ARGS(c, game::F_060621BC, 0x06099566u, c->r[14]);
        c->r[3] = game::F_0606261A;
    scene2_frame:
        GCALL_ARGS(c, c->r[3], 0x06099570u, c->r[14]);
        wr8(c->r[14] + PHASE, 3);
    }
setup:
    c->r[8] = 0xFFu;
    c->r[9] = game::F_060620F6;
    c->r[11] = game::SPAWN;
    c->r[12] = k0::COLOURS;
    c->r[13] = game::CAMERA;

    // The second scene.
    if (rds8(SCENE) != 2) goto opening;
    SC_STEP(c, 0u, 0u, 0x060995A2u);
    for (uint32_t k = 1; k <= 5; ++k)
        SC_STEP(c, rd32(game::FIXED_SLOTS + 4 * (k - 1)), k, 0x060995A2u + 8 * k);
    SC_STEP(c, 9u, c->r[8], 0x060995D2u);
    r9 = (int32_t)c->r[0];
    switch (rd8(c->r[14] + SUB)) {
    case 0:
        GCALL(c, game::F_060624B0, 0x06099646u);
        if (c->r[0] != 0) goto opening;
        wr32(c->r[13] + cam::LIMIT_R, 0x70000000u);
        request(c, c->r[10], 1, c->r[10]);
        GCALL_ARGS(c, game::F_06062428, 0x0609966Au, 0x00040006u);
        c->t = c->r[0] == 0;
    s2_spawn:
        SC_SPAWN(c, c->t ? 11u : 52u, 9u, rd32(c->r[13] + cam::EDGE_R) + 0x01000000u, c->r[10], 0x06099688u);
        cmds(c, {2, 1, 0}, 11);
        cmds(c, {9}, 9);
        set_field(c, TARGET, rec_field(c, TARGET) + 0x01000000u);
        set_field(c, TIMER, 48);
        set_sub(c, 1);
        break;
    case 1:
        if (rec_field(c, CENTRE) != rec_field(c, TARGET)) break;
        if (!count_down(c)) break;
        GCALL_ARGS(c, game::F_06062428, 0x060996D4u, 0x00040006u);
        if (c->r[0] != 0) {
            SC_MESSAGE(c, 19u, 0x060996E0u);
            SC_MESSAGE(c, 13u, 0x060996E8u);
            set_sub(c, 4);
        } else {
            SC_MESSAGE(c, 12u, 0x060996F4u);
            set_sub(c, 2);
        }
        break;
    case 2:
        SC_QUEUE_EMPTY(c, 0x06099704u, break);
        set_par(c, 9, c->r[10]);
        cmds(c, {9}, 21);
        set_field(c, TIMER, 64);
        set_sub(c, 3);
        break;
    case 3:
        if (r9 != 1) break;  // on to 06099770
        if (!ramp_idle()) break;
        if (!count_down(c)) break;
        cmds(c, {2, 1}, 22);
        set_sub(c, 4);
        break;
    case 4: SC_QUEUE_EMPTY(c, 0x06099750u, break); goto s2_flash1;
    case 5:
        if (!ramp_idle()) break;
        goto s2_flash2;
    case 6:
        if (!ramp_idle()) break;
        goto s2_flash3;
    default: break;
    }
    goto opening;

s2_flash1:
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063u);
    GCALL_ARGS(c, game::F_06063760, 0x0609978Au, 110u, 110u, 130u);
    c->r[5] = 60;
    c->r[6] = k0::COLOUR_OFFSET_A;
    c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL(c, game::F_06063796, 0x06099796u);
    c->r[4] = 0;
    c->r[5] = c->r[6] = k0::COLOUR_OFFSET_BASE;
    GCALL(c, game::F_060635E0, 0x060997A0u);
    GCALL_ARGS(c, game::F_06062452, 0x060997AAu, 0x00030000u);
    set_sub(c, 5);
    goto opening;
s2_flash2:
    GCALL_ARGS(c, game::F_06063760, 0x060997C2u, 240u, 240u, c->r[8]);
    c->r[5] = 15;
    c->r[6] = k0::COLOUR_OFFSET_A;
    c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL(c, game::F_06063796, 0x060997CEu);
    set_sub(c, 6);
    goto opening;
s2_flash3:
    cmds(c, {2, 1}, 24);
    for (uint32_t i = 0; i < 0x800; i += 4)
        for (uint32_t j = 0; j < 4; ++j) wr16(c->r[12] + 2 * (i + j), 0x5210u);
    wr8(k0::STORY_END, 0xFEu);
    set_sub(c, 7);

    // The opening: the slot steps of slot 0, the five fixed actors and slots 7 to 12, then the handler.
opening:
    if (rds8(SCENE) != 1) goto done;
    SC_STEP(c, 0u, 0u, 0x06099780u);
    for (uint32_t k = 1; k <= 5; ++k)
        SC_STEP(c, rd32(game::FIXED_SLOTS + 4 * (k - 1)), k, 0x06099780u + 8 * k);
    SC_STEP(c, 7u, c->r[8], 0x060997B0u);
    SC_STEP(c, 8u, c->r[8], 0x060997B8u);
    wr32(c->r[15] + 4, c->r[0]);
    SC_STEP(c, 9u, c->r[8], 0x060997C0u);
    wr32(c->r[15] + 0, c->r[0]);
    SC_STEP(c, 10u, c->r[8], 0x060997C8u);
    wr32(c->r[15] + 12, c->r[0]);
    SC_STEP(c, 11u, c->r[8], 0x060997D0u);
    wr32(c->r[15] + 8, c->r[0]);
    SC_STEP(c, 12u, c->r[8], 0x060997D8u);
    c->r[6] = c->r[0];
    c->r[4] = k0::STORY_ACTORS;
    c->r[5] = c->r[13] + cam::POINT_X;
    c->r[0] = rd8(c->r[14] + SUB);
    if (c->r[0] >= 27) goto done;
    d = (int16_t)rds16(st222::SCENE1_CASES + 2 * c->r[0]);
    c->r[0] = (uint32_t)d;
    switch (d) {
    case 94:
        request(c, c->r[10], 30, c->r[10]);
        SC_SPAWN(c, 9u, 7u, 0x05800000u, c->r[10], 0x060999B2u);
        SC_SPAWN(c, 12u, 8u, 0x05800000u, c->r[10], 0x060999BEu);
        wr16(c->r[11] + 8, 30);
        SC_SPAWN(c, 44u, 10u, 0x05800000u, c->r[10], 0x060999CEu);
        cmds(c, {2, 1, 0}, 8);
        set_sub(c, 1);
        goto done;
    case 156:
        set_field(c, TARGET, actor_x(0) + 0x00600000u);
        if ((int32_t)rec_field(c, TARGET) < 0x04800000) goto done;
        cmds(c, {2, 1, 0}, 3);
        cmds(c, {7, 8, 10}, 9);
        set_field(c, TARGET, 0x05800000u);
        set_field(c, TIMER, 48);
        set_sub(c, 2);
        goto done;
    case 216:
        if (rec_field(c, CENTRE) != rec_field(c, TARGET)) goto done;
        if (!count_down(c)) goto done;
        cmds(c, {2}, 13);
        c->r[4] = c->r[14] + CMD;
        c->r[0] = 13;
        goto t_cmd1;
    case 258:
        cmds(c, {2, 1, 0}, 10);
        set_sub(c, 4);
        goto done;
    case 274:
        SC_QUEUE_EMPTY(c, 0x06099A66u, goto done);
        GCALL_ARGS(c, game::F_06064BD6, 0x06099A72u, 0x11u, 0x18u);
        set_sub(c, 5);
        goto done;
    case 302:
        GCALL(c, game::F_06064C3E, 0x06099A82u);
        if ((c->r[0] & 0xFFFFu) != 0) goto done;
        switch (rd8(k0::STORY_NEXT)) {
        case 0x37:
            set_sub(c, 6);
            set_field(c, TIMER, 64);
            goto done;
        case 0x39:
            request(c, c->r[10], 40, 30);
            SC_SPAWN(c, 44u, 11u, rd32(c->r[13] + cam::EDGE_R) + 0x01000000u, 0x00600000u, 0x06099ADCu);
            SC_SPAWN(c, 44u, 12u, rd32(c->r[13] + cam::EDGE_R) + 0x01000000u, 0x00600000u, 0x06099AEEu);
            goto t_arrive;
        case 0x3B: set_sub(c, 16); goto done;
        default: goto done;
        }
    case 446:
        if (!count_down(c)) goto done;
        wr8(c->r[11] + 1, 2);
        wr8(c->r[11] + 6, 1);
        wr16(c->r[11] + 8, c->r[10]);
        wr8(c->r[11] + 5, 24);
        SC_SPAWN(c, 10u, 9u, rd32(c->r[13] + cam::EDGE_R) + 0x01000000u, 0x00600000u, 0x06099B38u);
        set_par(c, 9, c->r[10]);
        cmds(c, {9}, 17);
        c->r[0] = PAR + 4 * 8;
        c->r[2] = 48;
        c->r[1] = 64;
        goto t_slot8;
    case 530:
        if ((int32_t)rd32(c->r[15] + 0) != 1) goto done;
        if (!count_down(c)) goto done;
        cmds(c, {9}, 11);
        set_sub(c, 8);
        goto done;
    case 564:
        if ((int32_t)rd32(c->r[15] + 0) != 1) goto done;
        set_par(c, 9, 32);
        cmds(c, {9}, 2);
        cmds(c, {8}, 19);
        SC_MESSAGE(c, 8u, 0x06099B94u);
        set_field(c, TIMER, 96);
        set_sub(c, 9);
        goto done;
    case 606:
        SC_QUEUE_EMPTY(c, 0x06099BB0u, goto done);
        if (!count_down(c)) goto done;
        goto t_pars;
    case 696:
        set_field(c, TARGET, actor_x(0) - 0x00C00000u);
        if (!count_down(c)) goto done;
        SC_MESSAGE(c, 9u, 0x06099C2Cu);
        set_field(c, TIMER, 32);
        set_sub(c, 11);
        goto done;
    case 736:
        if (!count_down(c)) goto done;
        cmds(c, {2, 1, 0}, 3);
        set_sub(c, 24);
        goto done;
    case 766:
        SC_QUEUE_EMPTY(c, 0x06099C54u, goto done);
        cmds(c, {12, 11, 10}, 10);
        set_sub(c, 13);
        goto done;
    case 798:
        if ((int32_t)rd32(c->r[15] + 12) != 1 || (int32_t)rd32(c->r[15] + 8) != 1 || (int32_t)c->r[6] != 1)
            goto done;
        cmds(c, {2, 1}, 25);
        cmds(c, {11, 10}, 26);
        set_field(c, TARGET, rec_field(c, TARGET) - 0x00800000u);
        set_sub(c, 14);
        goto done;
    case 860:
        if (rec_field(c, CENTRE) != rec_field(c, TARGET)) goto done;
        set_par(c, 7, 4);
        set_par(c, 8, 8);
        cmds(c, {8, 7}, 27);
        set_field(c, TIMER, 128);
        set_sub(c, 15);
        goto done;
    case 904:
    case 1554:
        if (d == 904 && (int32_t)rd32(c->r[15] + 4) >= 0) goto done;
        if (!count_down(c)) goto done;
        wr8(SCENE, c->r[10]);
        GCALL_ARGS(c, game::F_060625CC, d == 904 ? 0x06099D06u : 0x06099F7Eu, c->r[14]);
        wr32(c->r[13] + cam::LIMIT_L, rd32(c->r[13] + cam::EDGE_L) - 0x00480000u);
        wr32(c->r[13] + cam::LIMIT_R, rd32(c->r[13] + cam::EDGE_R) + 0x00800000u);
        if (d == 904) wr8(c->r[14] + PHASE, 2);
        set_sub(c, 27);
        goto done;
    case 1000:
        wr8(c->r[11] + 1, 2);
        wr8(c->r[11] + 6, 1);
        wr16(c->r[11] + 8, c->r[10]);
        wr8(c->r[11] + 5, 24);
        SC_SPAWN(c, 10u, 9u, rd32(c->r[13] + cam::EDGE_R) + 0x01000000u, 0x00600000u, 0x06099D58u);
        set_par(c, 9, c->r[10]);
        cmds(c, {9}, 17);
        set_par(c, 8, 48);
        cmds(c, {8}, 18);
        set_field(c, TIMER, 64);
        set_sub(c, 17);
        goto done;
    case 1062:
        if ((int32_t)rd32(c->r[15] + 0) != 1) goto done;
        if (!count_down(c)) goto done;
        cmds(c, {9}, 11);
        set_sub(c, 18);
        goto done;
    case 1096:
        if ((int32_t)rd32(c->r[15] + 0) != 1) goto done;
        set_par(c, 9, 32);
        cmds(c, {9}, 2);
        cmds(c, {8}, 19);
        SC_MESSAGE(c, 11u, 0x06099DBEu);
        set_field(c, TIMER, 64);
        set_sub(c, 19);
        goto done;
    case 1138:
        SC_QUEUE_EMPTY(c, 0x06099DD4u, goto done);
        if (!count_down(c)) goto done;
        cmds(c, {9}, 14);
        set_par(c, 8, 8);
        cmds(c, {8}, 15);
        set_field(c, SAVED_EDGE, rd32(c->r[13] + cam::EDGE_L));
        set_field(c, TARGET, rec_field(c, TARGET) + 0x00800000u);
        set_sub(c, 20);
        goto done;
    case 1206: {
        // The window held between the saved left edge and the slot-9 actor, at most 0x2000000 wide.
        const uint32_t left = rec_field(c, SAVED_EDGE);
        wr32(c->r[13] + cam::POINT_X, left);
        const uint32_t a9 = rd32(k0::STORY_ACTORS + 4 * 9);
        wr32(c->r[13] + cam::POINT_X + 4, a9 != 0 ? rd32(a9 + act::X) : left + 0x02000000u);
        c->r[4] = rd32(c->r[13] + cam::POINT_X + 4) - rd32(c->r[13] + cam::POINT_X);
        GCALL(c, k0::F_0601BBBC, 0x06099E48u);
        if ((int32_t)c->r[0] > 0x02000000)
            wr32(c->r[13] + cam::POINT_X + 4, rd32(c->r[13] + cam::POINT_X) + 0x02000000u);
        if ((int32_t)rd32(c->r[15] + 4) >= 0) goto done;
        request(c, c->r[10], 40, 30);
        SC_SPAWN(c, 44u, 11u, rd32(c->r[13] + cam::EDGE_R) + 0x01000000u, 0x00600000u, 0x06099E82u);
        SC_SPAWN(c, 44u, 12u, rd32(c->r[13] + cam::EDGE_R) + 0x01000000u, 0x00600000u, 0x06099E94u);
        cmds(c, {12, 11}, 9);
        set_par(c, 0, 4);
        set_par(c, 1, c->r[10]);
        set_par(c, 2, 4);
        cmds(c, {2, 1, 0}, 16);
        set_field(c, TARGET, rd32(c->r[13] + cam::EDGE_R));
        goto t_edge;
    }
    case 1412:
        wr32(c->r[13] + cam::POINT_X, actor_x(0));
        wr32(c->r[13] + cam::POINT_X + 4, rec_field(c, SAVED_EDGE));
        if ((int32_t)(rd32(c->r[13] + cam::POINT_X + 4) - rd32(c->r[13] + cam::POINT_X)) > 0x00C00000)
            goto done;
        cmds(c, {12, 11}, 12);
        cmds(c, {2, 1, 0}, 3);
        set_field(c, TARGET, rd32(c->r[13] + cam::X));
        c->r[4] = rd32(c->r[13] + cam::POINT_X + 4) - rd32(c->r[13] + cam::POINT_X);
        GCALL(c, k0::F_0601BBBC, 0x06099F0Au);
        set_field(c, HALF_TARGET, (uint32_t)((int32_t)c->r[0] / 2));
        GCALL_ARGS(c, game::F_060626F0, 0x06099F1Au, c->r[14]);
        set_field(c, TIMER, 32);
        set_sub(c, 22);
        goto done;
    case 1520:
        if (!count_down(c)) goto done;
        cmds(c, {2, 1, 0}, 7);
        set_field(c, TIMER, 48);
        set_sub(c, 23);
        goto done;
    case 1652:
        SC_QUEUE_EMPTY(c, 0x06099FA2u, goto done);
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063u);
        GCALL_ARGS(c, game::F_06063760, 0x06099FB4u, 110u, 110u, 130u);
        c->r[5] = 60;
        c->r[6] = k0::COLOUR_OFFSET_A;
        c->r[7] = k0::COLOUR_OFFSET_TARGET;
        GCALL(c, game::F_06063796, 0x06099FC0u);
        c->r[4] = 0;
        c->r[5] = c->r[6] = k0::COLOUR_OFFSET_BASE;
        GCALL(c, game::F_060635E0, 0x06099FCAu);
        GCALL_ARGS(c, game::F_06062452, 0x06099FD4u, 0x00030000u);
        set_sub(c, 25);
        goto done;
    case 1714:
        if (!ramp_idle()) goto done;
        GCALL_ARGS(c, game::F_06063760, 0x06099FE8u, 240u, 240u, c->r[8]);
        c->r[5] = 15;
        c->r[6] = k0::COLOUR_OFFSET_A;
        c->r[7] = k0::COLOUR_OFFSET_TARGET;
        GCALL(c, game::F_06063796, 0x06099FF4u);
        set_sub(c, 26);
        goto done;
    case 1750:
        if (!ramp_idle()) goto done;
        cmds(c, {2, 1}, 24);
        for (uint32_t i = 0; i < 0x800; i += 4)
            for (uint32_t j = 0; j < 4; ++j) wr16(c->r[12] + 2 * (i + j), 0x5210u);
        wr8(k0::STORY_END, 0xFEu);
        set_sub(c, 27);
        goto done;
    default: GJUMP(c, st222::SCENE1_BASE + (uint32_t)d);
    }

t_cmd1:
    wr8(c->r[4] + 1, c->r[0]);
    set_sub(c, 3);
    goto done;
t_arrive:
    cmds(c, {12, 11}, 9);
    SC_MESSAGE(c, 10u, 0x06099AFEu);
    set_sub(c, 12);
    goto done;
t_slot8:
    wr32(c->r[14] + c->r[0], c->r[2]);
    cmds(c, {8}, 18);
    set_field(c, TARGET, rec_field(c, TARGET) + 0x00400000u);
    set_field(c, TIMER, c->r[1]);
    set_sub(c, 7);
    goto done;
t_pars:
    set_par(c, 0, 32);
    set_par(c, 1, c->r[10]);
    set_par(c, 2, 16);
    cmds(c, {2, 1, 0}, 23);
    set_field(c, TIMER, 128);
    set_sub(c, 10);
    goto done;
t_edge:
    set_field(c, SAVED_EDGE, rd32(c->r[13] + cam::POINT_X + 4));
    set_sub(c, 21);

done:
    c->r[15] += FRAME;
    pop_saves(c, st222::SAVES_060994F4);
    RTS(c);
}

#undef SC_STEP
#undef SC_SPAWN
#undef SC_MESSAGE
#undef SC_QUEUE_EMPTY
