// The scripted actor step: one step a frame of the actor in one actor-table slot while an event runs,
// chosen through the stage's case table by the slot's scripted state in the event record (place it,
// walk it to a point, turn it, change its action, surround it with bursts, change its display flags).
// R0 = the state after the step, -1 for an empty slot.
//
// Frame: R14 to R8 and PR pushed, then the index R6 in one longword. R14 = the actor, R13 = the record,
// R12 = the slot, R11 = 1, R10 = 0, R9 = the actor reset, R8 = 4 x slot, R7 = 0x00600000, R4 = the state
// byte's address, R5 = the slot's parameter, R6 = the action byte. The listing gives no return points of
// the calls but one (0606EFB8's): the others are chosen inside the routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st262/st262.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STATES = 12;  // s8 x 24: the scripted state of each actor slot
constexpr uint32_t CENTRE = 56;  // s32 the window centre's target X, the placements' base
constexpr uint32_t PARAMS = 80;  // s32 x 24: the parameter of each actor slot
constexpr uint32_t SLOT_6 = k0::STORY_ACTORS + 4 * 6;  // the slot the index-3 character's companion holds
constexpr uint32_t DEPTH = 132;                        // s32 the actor's depth
constexpr uint32_t COLOUR_SAVED = 162;                 // u16 the display flags' saved value
constexpr uint32_t LINK = 432;                         // u32 the linked part record

enum entry_point : uint32_t {
    // 06099A42: R4 = the slot, R5 = the event record, R6 = the index (0 for slot 0, 1..5 for the
    // characters' slots, 255 for slot 7): R14 to R12 pushed, then the rest.
    E_START = 0x06099A42u,
    // 06099A48: the step past its first three pushes.
    E_SAVES = 0x06099A48u,
    // 06099AF0: case 34, the turn toward the parameter's X once standing.
    E_TURN = 0x06099AF0u,
    // 06099B48: case 98 past its animation test, R0 = its result.
    E_ANIM_ENDED = 0x06099B48u,
    // 06099BCA: case 188's placement stores: R10 at R14 + R0, X = R5, depth = R7, the state R4; then the
    // index-3 copy.
    E_PLACED = 0x06099BCAu,
};

uint32_t state_at(const sh2_ctx *c) {
    return c->r[13] + STATES + c->r[12];
}
uint32_t param_at(const sh2_ctx *c) {
    return c->r[13] + PARAMS + c->r[8];
}

}  // namespace

SH2_INNER(st262_script_step, 0x06099A42u, 0x06099A48u, 0x06099AF0u, 0x06099B48u, 0x06099BCAu)
void st262_script_step(sh2_ctx *c, uint32_t e) {
    uint32_t x = 0, z = 0;
    switch (e) {
    case E_START: break;
    case E_SAVES: goto saves;
    case E_TURN: goto turn;
    case E_ANIM_ENDED: goto anim_ended;
    case E_PLACED: goto placed;
    }
    for (int r = 14; r >= 12; --r) push(c, c->r[r]);
saves:
    push_saves(c, st262::SAVES_06099A42, 3);
    push(c, c->r[6]);
    c->r[12] = c->r[4];
    c->r[8] = 4 * c->r[12];
    c->r[14] = rd32(k0::STORY_ACTORS + c->r[8]);
    c->r[13] = c->r[5];
    if (c->r[14] == 0) {
        c->r[0] = 0xFFFFFFFFu;
        goto exit;
    }
    c->r[7] = 0x00600000u;
    c->r[9] = game::F_0606C5F0;
    c->r[10] = 0;
    c->r[11] = 1;
    c->r[4] = state_at(c);
    c->r[6] = rd8(c->r[14] + act::ACTION);
    c->r[5] = rd32(param_at(c));
    {
        const uint32_t s = (uint32_t)(int32_t)rds8(c->r[4]);
        if (s - 2u >= 12u) goto done;
        const int16_t o = (int16_t)rds16(st262::SCRIPT_CASES + 2 * (s - 2u));
        switch (o) {
        case 34: goto turn;
        case 60: goto stand_up;
        case 98: goto action4;
        case 150: goto halt;
        case 188: goto place;
        case 356: goto walk;
        case 442: goto bursts;
        case 504: goto look;
        case 534: goto link_look;
        case 594: goto slide;
        case 624: goto leave;
        case 656: goto done;
        default: GJUMP(c, st262::SCRIPT_BASE + (uint32_t)(int32_t)o);
        }
    }

    // 34: standing: turned toward X = the parameter.
turn:
    if (c->r[6] != 16) goto done;
    c->r[4] = c->r[14];
    GCALL(c, game::F_06062810, 0x06099AFEu);
    wr8(state_at(c), c->r[11]);
    goto done;

    // 60: the state done; lying (action 1): up again, action 3 in motion mode 2.
stand_up:
    wr8(c->r[4], c->r[11]);
    if (rd8(c->r[14] + act::ACTION) != 1) goto done;
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x06099B1Au);
    wr8(c->r[14] + act::ACTION, 3);
    wr8(c->r[14] + 285, c->r[10]);
    wr8(c->r[14] + act::MOTION, 2);
    goto done;

    // 98: action 4 until its animation ends, then action 1 and the state done.
action4:
    if (c->r[6] == 4) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606EFB8, 0x06099B48u);
    anim_ended:
        if ((c->r[0] & 0xFFu) == 0) goto done;
        c->r[4] = c->r[14];
        GCALL(c, c->r[9], 0x06099B52u);
        wr8(c->r[14] + act::ACTION, c->r[11]);
        wr8(state_at(c), c->r[11]);
    } else {
        c->r[4] = c->r[14];
        GCALL(c, c->r[9], 0x06099B5Cu);
        wr8(c->r[14] + act::ACTION, 4);
    }
    goto done;

    // 150: stopped, standing (16) for index 0, lying (1) for the others; the state done.
halt:
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x06099B6Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060627F0, 0x06099B70u);
    wr8(c->r[14] + act::ACTION, rd32(c->r[15]) == 0 ? 16u : 1u);
    wr8(state_at(c), c->r[11]);
    goto done;

    // 188: placed by slot (slots 0 to 2 then wait in state 12; slot 7 lies facing left, marked); for
    // index 3 the slot-6 actor placed with it.
place:
    wr8(c->r[4], c->r[11]);
    if (c->r[12] <= 2) {
        c->r[5] = rd32(c->r[13] + CENTRE) - (c->r[12] == 0 ? 0x02000000u : 0x01C00000u);
        if (c->r[12] != 2) c->r[7] = c->r[10];
        c->r[4] = 12;
        c->r[0] = DEPTH;
    placed:
        wr32(c->r[14] + c->r[0], c->r[10]);
        wr32(c->r[14] + act::X, c->r[5]);
        wr32(c->r[14] + DEPTH, c->r[7]);
        wr8(state_at(c), c->r[4]);
    } else if (c->r[12] == 7) {
        wr32(c->r[14] + act::X, rd32(c->r[13] + CENTRE) + 0x00600000u);
        wr32(c->r[14] + DEPTH, c->r[10]);
        c->r[4] = c->r[14];
        GCALL(c, c->r[9], 0x06099BF2u);
        wr8(c->r[14] + act::ACTION, c->r[11]);
        wr8(c->r[14] + act::FACING, c->r[11]);
        wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + act::COLOUR) | 0x1000u);
    }
    if (rd32(c->r[15]) == 3) {
        wr32(rd32(SLOT_6) + act::X, rd32(c->r[14] + act::X));
        wr32(rd32(SLOT_6) + DEPTH, rd32(c->r[14] + DEPTH));
    }
    goto done;

    // 356: walked to the slot's point (or to X = the parameter at depth = the action byte); there, the
    // parameter becomes the target X and the state 2.
walk:
    switch (c->r[12]) {
    case 0: x = rd32(c->r[13] + CENTRE) - 0x800000u, z = 0; break;
    case 1: x = rd32(c->r[13] + CENTRE) - 0x400000u, z = 0; break;
    case 2: x = rd32(c->r[13] + CENTRE) - 0x400000u, z = 0x600000u; break;
    case 7: x = rd32(c->r[13] + CENTRE) + 0x600000u, z = 0; break;
    default: x = c->r[5], z = c->r[6]; break;
    }
    c->r[4] = c->r[14];
    c->r[5] = x;
    c->r[6] = z;
    GCALL(c, game::F_06062970, 0x06099C72u);
    if (c->r[0] != 0) goto done;
    wr32(param_at(c), rd32(c->r[13] + CENTRE));
    wr8(state_at(c), 2);
    goto done;

    // 442: k + 1 bursts (k = 3 above a parameter of 127, else parameter / 32), the parameter counted down;
    // at 0 the state done.
bursts:
    c->r[6] = (int32_t)c->r[5] > 127 ? 3u : (uint32_t)((int32_t)c->r[5] / 32);
    c->r[4] = c->r[14];
    c->r[5] = 16;
    GCALL(c, game::F_06062AE8, 0x06099CA6u);
    wr32(param_at(c), rd32(param_at(c)) - 1u);
    if (rd32(param_at(c)) == 0) wr8(state_at(c), c->r[11]);
    goto done;

    // 504: the state done, the display flags restored (for index 3 the slot-6 actor's too).
look:
    wr8(c->r[4], c->r[11]);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[14] + COLOUR_SAVED));
    if (rd32(c->r[15]) == 3) wr16(rd32(SLOT_6) + act::COLOUR, rd16(rd32(SLOT_6) + COLOUR_SAVED));
    goto done;

    // 534: the state done; for index 5 the linked part's display flags lose bits 10 to 12.
link_look:
    wr8(c->r[4], c->r[11]);
    if (rd32(c->r[15]) == 5) {
        const uint32_t part = rd32(c->r[14] + LINK);
        wr16(part + act::COLOUR, rd16(part + act::COLOUR) & 0xE3FFu);
    }
    goto done;

    // 594: sliding (action 2) at 1.25 a step, started once.
slide:
    if (c->r[6] == 2) goto done;
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x06099D2Cu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060627F0, 0x06099D32u);
    wr8(c->r[14] + act::ACTION, 2);
    wr32(c->r[14] + act::VX, 0x14000u);
    goto done;

    // 624: leaving: action 114 in motion mode 17, state 14.
leave:
    c->r[4] = c->r[14];
    GCALL(c, c->r[9], 0x06099D4Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060627F0, 0x06099D50u);
    wr8(c->r[14] + act::ACTION, 114);
    wr8(c->r[14] + act::MOTION, 17);
    wr8(state_at(c), 14);

done:
    c->r[0] = (uint32_t)(int32_t)rds8(state_at(c));
exit:
    c->r[15] += 4;
    pop_saves(c, st262::SAVES_06099A42);
    RTS(c);
}
