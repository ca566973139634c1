// ST211.BIN's first stage character's motion step and motion modes 26 to 30, written once against
// ST211.BIN's addresses for the stages that hold them at a shift (ST151.BIN's character 3, 0x10DC
// higher): the step's two screen shakes, its mode dispatch and its deferred control step; the dash (26) and
// the rushes (29) along X with their trail effects and their slowing by a third, the two shots (27, 28)
// that spawn a spinning object and shake the screen, and the charge (30) with its child record kept at
// the actor's hand while the second frame lasts.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST, SHAKE = game::SHAKE;
constexpr uint32_t CHILD = obj::LINK;  // u32 the charge's child record, 0 for none
constexpr uint32_t COUNTER = act::AX;  // s32 the dash's frame counter
const sh2_saves &DS = st211::SAVES_0609AE86;
const sh2_saves &OS = st211::SAVES_0609AF68;

// s * v for the facing's sign s = 2 * facing - 1, a signed 16 x 16 product in MACL.
uint32_t facing_product(sh2_ctx *c, uint32_t actor, uint32_t field) {
    const int16_t s = (int16_t)(2 * rds8(actor + act::FACING) - 1);
    c->macl = (uint32_t)((int32_t)s * (int32_t)rds16(actor + field));
    return c->macl;
}

// The dash (mode 26) and the rushes (mode 29): the exit at the animation's end, every `trail`th frame of
// the counter a trail effect while the speed is above 2.0, the counter, the slowing by a third, the move.
struct dash {
    uint32_t end, trail;
    uint32_t ret_rem, ret_trail, ret_div;
    bool rush;
};
constexpr dash DASH = {game::F_0606AA36, 6, 0x0609AEA4u, 0x0609AF06u, 0x0609AF36u, false};
constexpr dash RUSH = {game::F_0606AA00, 4, 0x0609B1F0u, 0x0609B252u, 0x0609B282u, true};

// From the counter's store (R0 = its offset, R2 = the new count, R14 = the actor, the frame pushed).
void dash_move(sh2_ctx *c, const sh2_reloc *m, const dash &d) {
    wr32(c->r[14] + c->r[0], c->r[2]);
    if (rd8(c->r[14] + act::FRAME) >= 2 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GDIVIDE(c, rd32(c->r[14] + act::VX), 3u, img(m, d.ret_div));
        wr32(c->r[14] + act::VX, c->r[0] << 1);
    }
    if (rd8(c->r[14] + act::FACING) != 0)
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) - rd32(c->r[14] + act::VX));
    else
        wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    pop_saves(c, DS);
    RTS(c);
}

void dash_step(sh2_ctx *c, const sh2_reloc *m, const dash &d) {
    push_saves(c, DS);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, DS);
        GJUMP(c, d.end);
    }
    if (d.rush) {
        if (rd8(c->r[14] + act::FRAME) == 0) {
            pop_saves(c, DS);
            RTS(c);
        }
        if (rd8(c->r[14] + act::FRAME) == 1 && (rd8(c->r[14] + act::CONTACTS) & 0x08)) {
            wr8(c->r[14] + act::FRAME, 2);
            wr16(c->r[14] + act::FRAME_TIMER, 0);
        }
    }
    GREMAINDER(c, rd32(c->r[14] + COUNTER), d.trail, img(m, d.ret_rem));
    if (c->r[0] == 0 && (int32_t)rd32(c->r[14] + act::VX) > 0x00020000) {
        wr32(SPAWN + 4, rd32(c->r[14] + act::X));
        wr32(SPAWN + 8, rd32(c->r[14] + act::HEIGHT));
        wr32(SPAWN + 12, rd32(c->r[14] + act::DEPTH));
        wr16(SPAWN + 42, rd16(c->r[14] + act::SCALE));
        wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
        wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        GCALL_ARGS(c, game::F_06078568, img(m, d.ret_trail), SPAWN);
    }
    c->r[0] = COUNTER;
    c->r[2] = rd32(c->r[14] + c->r[0]) + 1;
    dash_move(c, m, d);
}

}  // namespace

// 0609AE86 (canonical): mode 26, the dash of action 168, R4 = the actor (R14 and PR pushed, R14 = the
// actor). 0609AF18: its counter's store (R0 = the counter's offset, R2 = the new count).
SH2_BODY(stg_0609AE86, st211::F_0609AE86, st211::F_0609AF18)
void stg_0609AE86(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st211::F_0609AF18) return dash_move(c, m, DASH);  // the selector is compared unmapped
    dash_step(c, m, DASH);
}

// 0609B1B6: mode 29, the rushes of actions 218 to 221: still in frame 0, frame 1 cut short by a contact.
SH2_BODY(stg_0609B1B6, st211::F_0609B1B6)
void stg_0609B1B6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    dash_step(c, m, RUSH);
}

namespace {

// The two shots (modes 27 and 28): the exit at the animation's end, the frame the object is made on, its
// +156, the shake's strength and the return points of the calls (mode 27's first clearing call returns
// where its entry past that call lies).
struct shot {
    bool near;
    uint32_t end, frame, speed, strength;
    uint32_t ret_count, ret_alloc, ret_first, ret_blocks;  // the last: the first of four, 10 apart
};
constexpr shot SHOT = {false,       game::F_0606AA36, 4,           64,         16,
                       0x0609AF9Au, 0x0609AFACu,      0x0609AFD8u, 0x0609AFE2u};
constexpr shot NEAR_SHOT = {true,        game::F_0606AA00, 3,           32,         8,
                            0x0609B0F2u, 0x0609B104u,      0x0609B10Eu, 0x0609B118u};

// Where a shot is entered: its head, its end's exit (R4 = the actor), past its first clearing call (R13
// = the actor, R14 = the object), at the frame's test (T), at its stores from +182 on (R0 = 182, R3 = 27,
// R4 = 0, R5 = 32), at its depth's store (mode 27: R0 = 132; mode 28: R0 = 128, R4 = 0, R5 = +156).
enum from { HEAD, END, BLOCKS, FRAME_TESTED, FIELDS, DEPTH };

// The frame popped, then the shake of the shot's strength for 64 frames.
void shot_shake(sh2_ctx *c, const shot &s) {
    pop_saves(c, OS);
    c->r[4] = SHAKE;
    c->r[5] = s.strength;
    c->r[6] = 64;
    GJUMP(c, game::F_0606F06C);
}

void shot_step(sh2_ctx *c, const sh2_reloc *m, const shot &s, from at) {
    switch (at) {
    case END: goto end;
    case BLOCKS: goto blocks;
    case FRAME_TESTED: goto frame_tested;
    case FIELDS: goto fields;
    case DEPTH: goto depth;
    case HEAD: break;
    }
    push_saves(c, OS);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
    end:
        pop_saves(c, OS);
        GJUMP(c, s.end);
    }
    c->t = rd8(c->r[13] + act::FRAME) == s.frame;
frame_tested:
    if (!c->t || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, OS);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, k0::F_060094F4, img(m, s.ret_count), 320u);
    GCALL_ARGS(c, k0::F_06009478, img(m, s.ret_alloc), 0xB0u, 0x210u, c->r[0], game::F_0607C074);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return shot_shake(c, s);
    GCALL_ARGS(c, game::F_0606CCFC, img(m, s.ret_first), c->r[14]);
blocks:
    GCALL_ARGS(c, game::F_0606CD04, img(m, s.ret_blocks), c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, s.ret_blocks + 10), c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, s.ret_blocks + 20), c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, s.ret_blocks + 30), c->r[14] + 196);
    c->r[0] = 182, c->r[3] = 27, c->r[4] = 0, c->r[5] = 32;
fields:
    wr16(c->r[14] + c->r[0], c->r[5]);
    wr8(c->r[14] + obj::KIND, c->r[4]);
    wr8(c->r[14] + obj::STEP, c->r[3]);
    wr8(c->r[14] + obj::BOX_PATTERN, 1);
    wr16(c->r[14] + 160, 0x1870);
    wr32(c->r[14] + obj::X, rd32(c->r[13] + act::X) - (facing_product(c, c->r[13], act::SCALE_X) << 12));
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + act::HEIGHT));
    if (s.near) {
        c->r[0] = act::HEIGHT;
        c->r[4] = 0;
        c->r[5] = s.speed;
    } else {
        c->r[0] = act::DEPTH;
    }
depth:
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    for (uint32_t o : {152u, 148u, 144u, 140u, 136u}) wr32(c->r[14] + o, s.near ? c->r[4] : 0);
    wr32(c->r[14] + 156, s.near ? c->r[5] : s.speed);
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + obj::SCALE, rd16(c->r[13] + act::SCALE));
    shot_shake(c, s);
}

}  // namespace

// 0609AF68 (canonical): mode 27, the shot of action 217, R4 = the actor (R14, R13, PR and MACL pushed,
// R13 = the actor). 0609AF7C: its end's exit (R4 = the actor); 0609AFD8: past the allocation and the
// first clearing call (R14 = the object); 0609B03E: its depth on (R0 = 132).
SH2_BODY(stg_0609AF68, st211::F_0609AF68, st211::F_0609AF7C, st211::F_0609AFD8, st211::F_0609B03E)
void stg_0609AF68(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    const from at = entry == st211::F_0609AF7C   ? END
                    : entry == st211::F_0609AFD8 ? BLOCKS
                    : entry == st211::F_0609B03E ? DEPTH
                                                 : HEAD;
    shot_step(c, m, SHOT, at);
}

// 0609B084: mode 28, the near shot of action 216. 0609B0E4: T = (frame == 3); 0609B138: its stores from
// +182 on (R0 = 182, R3 = 27, R4 = 0, R5 = 32); 0609B170: its depth on (R0 = 128, R4 = 0, R5 = 32).
SH2_BODY(stg_0609B084, st211::F_0609B084, st211::F_0609B0E4, st211::F_0609B138, st211::F_0609B170)
void stg_0609B084(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    // the selector is compared unmapped
    const from at = entry == st211::F_0609B0E4   ? FRAME_TESTED
                    : entry == st211::F_0609B138 ? FIELDS
                    : entry == st211::F_0609B170 ? DEPTH
                                                 : HEAD;
    shot_step(c, m, NEAR_SHOT, at);
}

namespace {

// While on frame 2: the child (the link) placed at the actor's hand, dropped once its state reaches 2,
// its +176 shrinking while the frame's timer is above 7; then the return (R14 = the actor).
void carry(sh2_ctx *c) {
    if (rd8(c->r[14] + act::FRAME) == 2 && rd32(c->r[14] + CHILD) != 0) {
        c->r[13] = rd32(c->r[14] + CHILD);
        if (rd16(c->r[13] + obj::STATE) >= 2) wr32(c->r[14] + CHILD, 0);
        wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X) - (facing_product(c, c->r[14], act::SCALE_X) << 11));
        c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x5000);
        wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT) - c->macl);
        wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
        if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 7) wr16(c->r[13] + 176, rd16(c->r[13] + 176) - 2);
    }
    pop_saves(c, OS);
    RTS(c);
}

// The child's set-up at its fourth clearing call (R2 = that call's routine, R4 = R13 = the child, R14 =
// the actor), its stats, then the carrying.
void child_rest(sh2_ctx *c, const sh2_reloc *m) {
    c->r[4] += 120;
    GCALL(c, c->r[2], img(m, 0x0609B35Au));
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609B362u), c->r[13] + 196);
    wr16(c->r[13] + 160, 0x1870);
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 4);
    wr16(c->r[13] + obj::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 2));
    wr16(c->r[13] + obj::COUNTER, 64);
    wr16(c->r[13] + 176, 384);
    wr8(c->r[13] + obj::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + obj::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + obj::PARENT, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609B3A8u), c->r[14], c->r[13]);
    carry(c);
}

}  // namespace

// 0609B2CC (canonical): mode 30, the charge of action 222, R4 = the actor (R14, R13, PR and MACL pushed,
// R14 = the actor, R13 = the child): on the second frame's first tick the child record, then while the
// second frame lasts the child kept at the actor's hand. 0609B354: the child's set-up at its fourth
// clearing call (R2 = that call's routine, R4 = R13 = the child).
SH2_BODY(stg_0609B2CC, st211::F_0609B2CC, st211::F_0609B354)
void stg_0609B2CC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st211::F_0609B354) return child_rest(c, m);  // the selector is compared unmapped
    push_saves(c, OS);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, OS);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) == 2 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060094F4, img(m, 0x0609B2FAu), 320u);
        GCALL_ARGS(c, k0::F_06009478, img(m, 0x0609B308u), 0xB0u, 0x210u, c->r[0], game::F_0607E040);
        c->r[13] = c->r[0];
        wr32(c->r[14] + CHILD, c->r[13]);
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609B336u), c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609B33Eu), c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609B346u), c->r[13] + 100);
            c->r[2] = game::F_0606CD5C;
            c->r[4] = c->r[13];
            return child_rest(c, m);
        }
    }
    carry(c);
}

namespace {

// The modes' handlers and the return points of their calls (mode 30's is the guest's).
struct mode_call {
    uint8_t mode;
    uint32_t fn, ret;
};
constexpr mode_call MODES[] = {{26, st211::F_0609AE86, 0x0609BA5Cu},
                               {27, st211::F_0609AF68, 0x0609BA66u},
                               {28, st211::F_0609B084, 0x0609BA70u},
                               {29, st211::F_0609B1B6, 0x0609BA7Au},
                               {30, st211::F_0609B2CC, 0x0609BA80u}};

bool at(sh2_ctx *c, uint32_t action, uint32_t frame, uint32_t timer) {
    return rd8(c->r[14] + act::ACTION) == action && rd8(c->r[14] + act::FRAME) == frame &&
           rd16(c->r[14] + act::FRAME_TIMER) == timer;
}

}  // namespace

// 0609B9E8 (canonical): the motion step, R4 = the actor (R14 and PR pushed, R14 = the actor): a shake of
// strength 8 for 16 frames at action 161's frame 4 tick 3 and action 168's frame 3 tick 7, the mode's
// handler or GAME.BIN's motion step, then the control step again when +274 is 1. 0609BA12: the shake call
// (R2 = its routine, R4 = the shake record, R6 = 16). 0609BA80: past mode 30's handler.
SH2_BODY(stg_0609B9E8, st211::F_0609B9E8, st211::F_0609BA12, st211::F_0609BA80)
void stg_0609B9E8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st211::F_0609BA80) goto deferred;  // the selector is compared unmapped
    if (entry != st211::F_0609BA12) {
        push_saves(c, DS);
        c->r[14] = c->r[4];
        if (!at(c, 161, 4, 3) && !at(c, 168, 3, 7)) goto modes;
        c->r[2] = game::F_0606F06C;
        c->r[4] = SHAKE;
        c->r[6] = 16;
    }
    c->r[5] = 8;
    GCALL(c, c->r[2], img(m, 0x0609BA40u));
modes : {
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    uint32_t fn = game::F_0606943C, ret = img(m, 0x0609BA50u);
    for (const mode_call &k : MODES)
        if (k.mode == mode) fn = img(m, k.fn), ret = img(m, k.ret);
    GCALL_ARGS(c, fn, ret, c->r[14]);
}
deferred:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, img(m, st211::F_0609B984), img(m, 0x0609BA8Au), c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, DS);
    RTS(c);
}
