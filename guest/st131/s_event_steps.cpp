// The actors' event steps of the scripted scenes: for actor-table slot R4 the step its event state byte
// in the system task record names (placing, jumping, turning, actions, effect bursts, the appearing
// actor's object and float, messages), the next state written, the state returned. One guest routine
// with three entries: one body, entered at a label.
//
// Registers during a step: R12 = the slot, R10 = 4 x the slot, R13 = the record, R14 = the actor,
// R8 = GAME.BIN's action reset, R9 = 0, R11 = 1; the role number is the stack word below the saves.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st131/st131.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT_STATE = 12;  // u8 x 24 of the record: the slots' event states
constexpr uint32_t SLOT_COUNT = 80;  // s32 x 24: their counters
constexpr uint32_t CENTRE_X = 56;    // s32: the camera window's centre
constexpr uint32_t ATTR = 160, ATTR_SAVED = 162, MODE = 263, LINKED = 432, OBJECT = 12;
constexpr uint32_t ACTOR_6 = k0::STORY_ACTORS + 4 * 6;
constexpr uint32_t FRAME_COUNT = 0x0601DD68u;  // u32: the kernel's frame counter
constexpr uint32_t REG_EC = 0xEC, REG_100 = 0x100;
constexpr uint32_t OBJECT_HANDLER = 0x0607794Cu;  // GAME.BIN's object routine for the spawned object

uint32_t state_at(const sh2_ctx *c) {
    return c->r[13] + SLOT_STATE + c->r[12];
}
uint32_t count_at(const sh2_ctx *c) {
    return c->r[13] + SLOT_COUNT + c->r[10];
}
void set_state(const sh2_ctx *c, uint32_t v) {
    wr8(state_at(c), v);
}
int32_t counter(const sh2_ctx *c) {
    return (int32_t)rd32(count_at(c));
}
uint32_t role(const sh2_ctx *c) {
    return rd32(c->r[15]);
}

// GAME.BIN's action reset on the actor.
bool reset(sh2_ctx *c, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL_BOOL(c, c->r[8], ret);
    return true;
}
// n + 1 effects around the actor.
bool burst(sh2_ctx *c, uint32_t n, uint32_t ret) {
    c->r[4] = c->r[14];
    c->r[5] = 16;
    c->r[6] = n;
    GCALL_BOOL(c, game::F_06062AE8, ret);
    return true;
}

// The float of the appearing actor: the height speed by its acceleration, turned at 0x4000 either way,
// and a burst of one or two effects (every frame with the counter at 0 or above, else on the frames the
// frame counter's bits 3 and 4 allow).
bool float_motion(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    c->r[4] = rd32(a + act::VHEIGHT);
    GCALL_BOOL(c, k0::F_0601BBBC, 0x06099F2Eu);
    if ((int32_t)c->r[0] >= 0x4000) wr32(a + act::AHEIGHT, 0u - rd32(a + act::AHEIGHT));
    const uint32_t n = counter(c) > 0 ? 1 : 0;
    if (counter(c) >= 0 || (rd32(FRAME_COUNT) & 0x18) != 0) return burst(c, n, 0x06099F6Cu);
    return true;
}

// Slot 0, 1 or 2's place relative to the centre: the X offset and the depth; false for other slots.
bool slot_place(uint32_t slot, uint32_t off0, uint32_t off12, uint32_t *dx, uint32_t *z) {
    if (slot > 2) return false;
    *dx = slot == 0 ? off0 : off12;
    *z = slot == 2 ? 0x00600000u : 0;
    return true;
}

enum entry_point : uint32_t {
    E_START = 0x06099ACCu,
    E_EMPTY = 0x06099AF0u,
    E_ACTION_3 = 0x06099BCAu,
};

}  // namespace

// 06099ACC: R4 = the slot, R5 = the record, R6 = the role: pushes R14 to R8, PR and the role, runs the
// slot's step, returns its event state (-1 for an empty table entry).
// 06099AF0: R0 = -1, the frame popped, the return.
// 06099BCA: step 5's tail: the byte R2 at R14 + R0, motion mode 2, the event state R11, the exit.
SH2_INNER(st131_event_step, 0x06099ACCu, 0x06099AF0u, 0x06099BCAu)
void st131_event_step(sh2_ctx *c, uint32_t e) {
    uint32_t dx = 0, z = 0, a6 = 0, o = 0;
    int16_t d = 0;
    switch ((entry_point)e) {
    case E_START: break;
    case E_EMPTY: goto empty;
    case E_ACTION_3: goto action_3;
    }
    push_saves(c, st131::SAVES_06099ACC);
    push(c, c->r[6]);
    c->r[12] = c->r[4];
    c->r[10] = 4 * c->r[4];
    c->r[13] = c->r[5];
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[10]);
    if (c->r[14] == 0) goto empty;
    c->r[8] = game::F_0606C5F0;
    c->r[9] = 0;
    c->r[11] = 1;
    c->r[4] = state_at(c);
    c->r[6] = rd8(c->r[14] + act::ACTION);
    c->r[5] = rd32(count_at(c));
    c->r[0] = rds8(c->r[4]) - 2;
    if (c->r[0] >= 16) goto exit;
    d = (int16_t)rds16(st131::STEP_EVENT_CASES + 2 * c->r[0]);
    switch (d) {
    case 36:  // 2: once standing, the turn toward the counter's X
        if (c->r[6] != 16) break;
        c->r[4] = c->r[14];
        GCALL(c, game::F_06062810, 0x06099B72u);
        set_state(c, 1);
        break;
    case 56:  // 3: command slot 4 completed
        c->r[4] = c->r[14];
        c->r[5] = 4;
        GCALL(c, game::F_0606285C, 0x06099B80u);
        set_state(c, 1);
        break;
    case 68:  // 4: action 4 to its animation's end, then action 1
        if (c->r[6] == 4) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606EFB8, 0x06099B92u);
            if ((c->r[0] & 0xFF) == 0) break;
            if (!reset(c, 0x06099B9Au)) return;
            wr8(c->r[14] + act::ACTION, 1);
            wr8(c->r[14] + MODE, 1);
            set_state(c, 1);
        } else {
            if (!reset(c, 0x06099BB2u)) return;
            wr8(c->r[14] + act::ACTION, 4);
        }
        break;
    case 124:  // 5: from action 1, action 3 in motion mode 2
        if (c->r[6] != 1) break;
        if (!reset(c, 0x06099BC4u)) return;
        c->r[0] = act::ACTION;
        c->r[2] = 3;
    action_3:
        wr8(c->r[14] + c->r[0], c->r[2]);
        wr8(c->r[14] + MODE, 2);
        set_state(c, c->r[11]);
        break;
    case 156:  // 6: placed by slot beside the centre, action 1 (16 for slot 0)
        set_state(c, 1);
        if (!reset(c, 0x06099BE4u)) return;
        wr8(c->r[14] + act::ACTION, 1);
        wr16(c->r[14] + ATTR, rd16(c->r[14] + ATTR) | 0x1000u);
        if (slot_place(c->r[12], 0xFF900000u, 0xFFD00000u, &dx, &z)) {
            wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE_X) + dx);
            wr32(c->r[14] + act::DEPTH, z);
            if (c->r[12] == 0) wr8(c->r[14] + act::ACTION, 16);
        }
        if (role(c) == 3) {
            a6 = rd32(ACTOR_6);
            wr32(a6 + act::X, rd32(c->r[14] + act::X));
            wr32(a6 + act::DEPTH, rd32(c->r[14] + act::DEPTH));
            wr16(a6 + ATTR, rd16(a6 + ATTR) | 0x1000u);
        }
        break;
    case 282:  // 7: the saved attributes back
        set_state(c, 1);
        wr16(c->r[14] + ATTR, rd16(c->r[14] + ATTR_SAVED));
        if (role(c) == 3) {
            a6 = rd32(ACTOR_6);
            wr16(a6 + ATTR, rd16(a6 + ATTR_SAVED));
        }
        break;
    case 352:  // 8: role 5's linked actor loses three attribute bits
        set_state(c, 1);
        if (role(c) == 5) {
            a6 = rd32(c->r[14] + LINKED);
            wr16(a6 + ATTR, rd16(a6 + ATTR) & 0xE3FFu);
        }
        break;
    case 382:  // 9: the jump to the slot's place, the counter = the centre
        if (slot_place(c->r[12], 0xFF800000u, 0xFFC00000u, &dx, &z)) {
            c->r[4] = c->r[14];
            c->r[5] = rd32(c->r[13] + CENTRE_X) + dx;
            c->r[6] = z;
            c->r[7] = 0;
            GCALL(c, game::F_06062876, 0x06099CF6u);
        }
        wr32(count_at(c), rd32(c->r[13] + CENTRE_X));
        set_state(c, 2);
        break;
    case 458:  // 10: the appearing actor placed above, 192 frames
        if (!reset(c, 0x06099D12u)) return;
        c->r[4] = c->r[14];
        GCALL(c, game::F_060627F0, 0x06099D18u);
        wr8(c->r[14] + act::ACTION, 0);
        wr16(c->r[14] + ATTR, rd16(c->r[14] + ATTR) | 0x1000u);
        wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE_X) + 0x00400000u);
        wr32(c->r[14] + act::HEIGHT, 0xFFA00000u);
        wr32(c->r[14] + act::DEPTH, 0);
        wr8(c->r[14] + MODE, 0);
        wr32(count_at(c), 192);
        set_state(c, 11);
        break;
    case 530:  // 11: bursts while counting, then its object
        if (!burst(c, 3, 0x06099D5Eu)) return;
        if (counter(c) >= 1) {
            wr32(count_at(c), rd32(count_at(c)) - 1);
            break;
        }
        c->r[4] = 212;
        GCALL(c, k0::F_060094F4, 0x06099D78u);
        c->r[6] = c->r[0];
        c->r[4] = 0xB0;
        c->r[5] = 0x210;
        c->r[7] = OBJECT_HANDLER;
        GCALL(c, k0::F_06009478, 0x06099D86u);
        if (c->r[0] == 0) break;
        o = c->r[0];
        wr32(c->r[14] + OBJECT, o);
        c->r[4] = o;
        GCALL(c, game::F_0606CCFC, 0x06099D96u);
        c->r[4] = o + act::ANIM;
        GCALL(c, game::F_0606CD04, 0x06099DA0u);
        c->r[4] = o + act::BOXES;
        GCALL(c, game::F_0606CD3A, 0x06099DAAu);
        c->r[4] = o + act::POS;
        GCALL(c, game::F_0606CD5C, 0x06099DB4u);
        o = rd32(c->r[14] + OBJECT);
        wr32(o + act::X, rd32(c->r[14] + act::X));
        wr32(o + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        wr32(o + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr16(o + ATTR, 0x1450);
        wr16(o + act::SCALE, 0x0200);
        wr8(o + act::FACING, 0);
        wr16(o + act::DEPTH_BIAS, 0xFFFC);
        set_state(c, 12);
        break;
    case 730:  // 12: bursts until the object ends, then the float's start
        if (!burst(c, 2, 0x06099E26u)) return;
        o = rd32(c->r[14] + OBJECT);
        if (!(rd16(o + 2) >= 2 || rd16(o + 0) == 0)) break;
        if (!reset(c, 0x06099E42u)) return;
        c->r[4] = c->r[14];
        GCALL(c, game::F_060627F0, 0x06099E48u);
        wr8(c->r[14] + act::ACTION, 100);
        wr8(c->r[14] + MODE, 0);
        wr32(c->r[14] + act::VHEIGHT, 0xFFFFC000u);
        wr32(c->r[14] + act::AHEIGHT, 0x100);
        wr8(c->r[14] + act::FACING, 1);
        wr16(k0::ZFX2_SHADOW + REG_EC, rd16(k0::ZFX2_SHADOW + REG_EC) & 0xFEFFu);
        wr16(k0::ZFX2_SHADOW + REG_100, (rd16(k0::ZFX2_SHADOW + REG_100) & 0xFF00u) | 0x1Fu);
        wr32(count_at(c), 127);
        set_state(c, 13);
        break;
    case 912:  // 13: the layer's fade by the counter, then the float
        wr16(k0::ZFX2_SHADOW + REG_100,
             (rd16(k0::ZFX2_SHADOW + REG_100) & 0xFF00u) | (uint32_t)(counter(c) / 4));
        wr32(count_at(c), rd32(count_at(c)) - 1);
        if (counter(c) == 0) {
            wr16(c->r[14] + ATTR, rd16(c->r[14] + ATTR_SAVED));
            set_state(c, 14);
        }
        if (!float_motion(c)) return;
        break;
    case 990:  // 14: the float
        if (!float_motion(c)) return;
        break;
    case 1090:  // 15: motion mode 9 with the kind's gravity
        if (!reset(c, 0x06099F8Au)) return;
        wr8(c->r[14] + MODE, 9);
        wr32(c->r[14] + act::AHEIGHT, rd32(rd32(c->r[14] + act::PARAMS) + 20));
        set_state(c, 1);
        break;
    case 1122:  // 16: bursts by the counter until it reaches 0
        if (!burst(c, counter(c) > 127 ? 3 : (uint32_t)(counter(c) / 32), 0x06099FCEu)) return;
        wr32(count_at(c), rd32(count_at(c)) - 1);
        if (counter(c) == 0) set_state(c, 1);
        break;
    case 1216:  // 17: message 7 and the role's own, when the queue is empty
        set_state(c, 1);
        GCALL(c, game::F_06064C34, 0x0609A00Cu);
        if (sx16(c->r[0]) != 0) break;
        c->r[14] = game::F_06064B84;
        c->r[4] = 7;
        GCALL(c, c->r[14], 0x0609A018u);
        if (role(c) >= 1 && role(c) <= 5) {
            c->r[4] = 11 + role(c);
            GCALL(c, c->r[14], 0x0609A024u);
        }
        break;
    default: GJUMP(c, st131::STEP_EVENT_BASE + (uint32_t)(int32_t)d);
    }
exit:
    c->r[0] = rds8(state_at(c));
    c->r[15] += 4;
    pop_saves(c, st131::SAVES_06099ACC);
    RTS(c);
    return;
empty:
    c->r[0] = 0xFFFFFFFFu;
    c->r[15] += 4;
    pop_saves(c, st131::SAVES_06099ACC);
    RTS(c);
}
