// The special fighter of the stage 05 overlays, written once against ST051.BIN's addresses for the two
// overlays that hold it (ST05VS.BIN 0x1294 lower): its move starters, its command recognisers, its two
// dashes (motion modes 27 and 28) and its point-costing attack (motion mode 29).
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

// The starters as one row each, at the model's addresses (the holder's entry is taken through the map).
// clang-format off
constexpr stage_setter SET_BED2{0x0609BED2u, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter SET_BF04{0x0609BF04u, false, false, 24, 19, 0, 0xFFFE0000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter SET_BF36{0x0609BF36u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};
constexpr stage_setter SET_BF6A{0x0609BF6Au, true, false, 216, 26, 0, 0x00050000u, 0xFFFB0000u, 0xFFFFC000u,
                                0x00004000u, S_VX | S_VH | S_AX | S_AH, false};
constexpr stage_setter SET_BFB0{0x0609BFB0u, true, false, 217, 26, 0, 0x00080000u, 0xFFF80000u, 0xFFFFC000u,
                                0x00003800u, S_VX | S_VH | S_AX | S_AH, false};
constexpr stage_setter SET_C066{0x0609C066u, false, false, 219, 28, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
constexpr stage_setter SET_C098{0x0609C098u, false, false, 220, 2, 0, 0, 0, 0, 0, S_CARRY, false};
constexpr stage_setter SET_C0C4{0x0609C0C4u, false, false, 221, 29, 0, 0, 0, 0, 0, 0, false};
// clang-format on
constexpr const stage_setter *PLAIN[] = {&SET_BED2, &SET_BF04, &SET_BF36, &SET_BF6A,
                                         &SET_BFB0, &SET_C066, &SET_C098};

// A row run at the holder's address of its start.
void set_at(sh2_ctx *c, const sh2_reloc *m, const stage_setter &k) {
    stage_setter here = k;
    here.entry = img(m, k.entry);
    stage_set(c, here, false);
}

// The short dash's last stores (R14 = the actor, its frame pushed): X speed R3, carried speed R4.
void tail_c058(sh2_ctx *c) {
    wr32(c->r[14] + act::VX, c->r[3]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    pop_saves(c, st051::SAVES_0609BED2);
    RTS(c);
}

}  // namespace

// 0609BED2 (model): the move starters of actor R4. Each resets the action fields and clears the speeds
// (216 and 217 carry the X speed into +212 first), then writes its action, motion mode, stance 0 and
// speeds. 0609C034 (action 218) ends in the shared tail 0609C058 (R3 = the X speed, R4 = the carried
// speed); 0609C0C4 (action 221) starts only when 64 points of the gauge could be spent.
SH2_BODY(stg_0609BED2, st051::F_0609BED2, st051::F_0609BF04, st051::F_0609BF36, st051::F_0609BF6A,
         st051::F_0609BFB0, st051::F_0609C034, st051::F_0609C058, st051::F_0609C066, st051::F_0609C098,
         st051::F_0609C0C4)
void stg_0609BED2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    for (const stage_setter *k : PLAIN) {
        if (entry == k->entry) {
            set_at(c, m, *k);
            return;
        }
    }
    if (entry == st051::F_0609C058) {
        tail_c058(c);
    } else if (entry == st051::F_0609C034) {
        push_saves(c, st051::SAVES_0609BED2);
        c->r[14] = c->r[4];
        GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609C03Eu), c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609C046u), c->r[14]);
        wr8(c->r[14] + act::ACTION, 218);
        wr8(c->r[14] + act::MOTION, 27);
        wr8(c->r[14] + act::CROUCH, 0);
        c->r[3] = 0x00040000u;
        c->r[4] = 0;
        tail_c058(c);
    } else {
        // 0609C0C4: the points first; R0's low byte 0 when they were spent.
        push_saves(c, st051::SAVES_0609BED2);
        c->r[14] = c->r[4];
        GCALL_ARGS(c, game::F_0606D428, img(m, 0x0609C0D0u), c->r[14], 64u);
        if ((c->r[0] & 0xFFu) != 0) {
            pop_saves(c, st051::SAVES_0609BED2);
            RTS(c);
            return;
        }
        GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x0609C0DEu), c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, img(m, 0x0609C0E6u), c->r[14]);
        wr8(c->r[14] + act::ACTION, SET_C0C4.action);
        wr8(c->r[14] + act::MOTION, SET_C0C4.motion);
        wr8(c->r[14] + act::CROUCH, 0);
        pop_saves(c, st051::SAVES_0609BED2);
        RTS(c);
    }
}

namespace {

// The recogniser slots past the standard ones but the last, with their return points (the model's).
struct slot {
    uint32_t table, n, ret;
};
constexpr slot SLOTS[] = {
    {game::KIND_A_SLOT10, 8, 0x0609C6D8u},  {game::KIND_A_SLOT11, 9, 0x0609C6E2u},
    {game::KIND_A_SLOT8, 10, 0x0609C6ECu},  {game::KIND_A_SLOT12, 12, 0x0609C6F6u},
    {game::KIND_A_SLOT13, 13, 0x0609C700u}, {game::CMD_SLOT14_2D3A, 14, 0x0609C70Au},
};

}  // namespace

// 0609C6C4 (model): the command recognisers of actor R4: GAME.BIN's standard slots, then slots 8, 9,
// 10, 12, 13, 14 and 15 against GAME.BIN's command tables (the last one as a tail call).
SH2_BODY(stg_0609C6C4, st051::F_0609C6C4)
void stg_0609C6C4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st051::SAVES_0609BED2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, img(m, 0x0609C6CEu));
    for (const slot &s : SLOTS) GCALL_ARGS(c, game::F_0606925C, img(m, s.ret), c->r[14], s.table, s.n);
    c->r[4] = c->r[14];
    c->r[5] = game::CMD_SLOT15_2D2E;
    c->r[6] = 15;
    pop_saves(c, st051::SAVES_0609BED2);
    GJUMP(c, game::F_0606925C);
}

namespace {

// The dashes: the frames that move the actor lie below `frames`; a release frame's first tick drops a
// display object at the actor (action byte 65, facing the other way) through GAME.BIN's spawner.
struct dash {
    uint32_t frames;
    uint32_t releases;  // bit f: frame f releases an object
};
constexpr dash SHORT_DASH{8, (1u << 1) | (1u << 5)};
constexpr dash LONG_DASH{16, (1u << 1) | (1u << 5) | (1u << 9) | (1u << 13)};

// The record's facing and drawing order, then the spawn as the tail call (R14 = the actor, R4 = the
// record, the frame pushed).
void dash_spawn(sh2_ctx *c) {
    wr8(c->r[4] + 55, 1u - rd8(c->r[14] + act::FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    pop_saves(c, st051::SAVES_0609BED2);
    GJUMP(c, game::F_06077FFC);
}

// The description record from the actor's position on (R14 = the actor, R0 = 124).
void dash_record(sh2_ctx *c) {
    const uint32_t a = c->r[14], q = game::SPAWN_REQUEST;
    wr32(q + 4, rd32(a + c->r[0]));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t o = 36; o >= 16; o -= 4) wr32(q + o, 0);
    wr16(q + 42, rd16(a + act::SCALE) << 1);
    wr8(q + 52, 65);
    wr8(q + 54, 0);
    wr16(q + 50, 128);
    c->r[4] = q;
    dash_spawn(c);
}

// The move along the facing (R4 = X, R5 = the X speed, R3 = the facing), then the release test.
void dash_move(sh2_ctx *c, const dash &d) {
    const uint32_t a = c->r[14];
    wr32(a + act::X, c->r[3] == 0 ? c->r[4] + c->r[5] : c->r[4] - c->r[5]);
    const uint32_t f = rd8(a + act::FRAME);
    if (f < 32 && (d.releases >> f & 1u) != 0 && rds16(a + act::FRAME_TIMER) == 0) {
        c->r[0] = act::X;
        dash_record(c);
        return;
    }
    pop_saves(c, st051::SAVES_0609BED2);
    RTS(c);
}

void dash_run(sh2_ctx *c, const dash &d, uint32_t ret) {
    push_saves(c, st051::SAVES_0609BED2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        GCALL_ARGS(c, game::F_0606AA00, ret, c->r[14]);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
        pop_saves(c, st051::SAVES_0609BED2);
        RTS(c);
        return;
    }
    // The frame test: R4 = the frame against R1 = the last moving frame, then the move.
    c->r[4] = rd8(c->r[14] + act::FRAME);
    c->r[1] = d.frames - 1;
    if (c->r[4] == 0 || (int32_t)c->r[4] > (int32_t)c->r[1]) {
        pop_saves(c, st051::SAVES_0609BED2);
        RTS(c);
        return;
    }
    c->r[4] = rd32(c->r[14] + act::X);
    c->r[5] = rd32(c->r[14] + act::VX);
    c->r[3] = rds8(c->r[14] + act::FACING);
    dash_move(c, d);
}

}  // namespace

// 0609C208 (model): motion mode 27 of actor R4, the short dash: standing (and the checks re-run) once
// the animation ends; on frames 1 to 7 X moves by the X speed along the facing, and the first tick of
// frames 1 and 5 drops a display object. 0609C24C: the move from R4 = X, R5 = the speed, R3 = the facing
// (R14 = the actor, R14 and PR pushed); 0609C2D2: the record's last two fields and the spawn (R4 = the
// record). 0609C2EC: motion mode 28, the long dash: frames 1 to 15, releases on 1, 5, 9 and 13;
// 0609C378: its record and spawn (R0 = 124).
SH2_BODY(stg_0609C208, st051::F_0609C208, st051::F_0609C24C, st051::F_0609C2D2, st051::F_0609C2EC,
         st051::F_0609C378)
void stg_0609C208(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st051::F_0609C208) {
        dash_run(c, SHORT_DASH, img(m, 0x0609C218u));
    } else if (entry == st051::F_0609C24C) {
        dash_move(c, SHORT_DASH);
    } else if (entry == st051::F_0609C2D2) {
        dash_spawn(c);
    } else if (entry == st051::F_0609C2EC) {
        dash_run(c, LONG_DASH, img(m, 0x0609C2FCu));
    } else {
        dash_record(c);
    }
}

namespace {

constexpr uint32_t OBJ_BYTES = 320;  // 3 task records
constexpr uint32_t FIRST_OBJ = 176;  // objects' task records 176..527
constexpr uint32_t OBJ_END = 528;
constexpr uint32_t EFFECT_COLOUR = 0x1850;

// Allocation of one object with handler h (R4..R7 as the kernel takes them), return points r1 and r2
// (the holder's): R13 = the object or 0.
#define SPECIAL_OBJECT(c, h, r1, r2)                                                                         \
    do {                                                                                                     \
        GCALL_ARGS((c), k0::F_060094F4, (r1), OBJ_BYTES);                                                    \
        GCALL_ARGS((c), k0::F_06009478, (r2), FIRST_OBJ, OBJ_END, (c)->r[0], (h));                           \
        (c)->r[13] = (c)->r[0];                                                                              \
    } while (0)

// The object blocks cleared in GAME.BIN's order (R13 = the object), return points from at (the holder's).
#define SPECIAL_CLEAR(c, at)                                                                                 \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (at), (c)->r[13]);                                                 \
        GCALL_ARGS((c), game::F_0606CD04, (at) + 8u, (c)->r[13] + 76u);                                      \
        GCALL_ARGS((c), game::F_0606CD3A, (at) + 16u, (c)->r[13] + 100u);                                    \
        GCALL_ARGS((c), game::F_0606CD5C, (at) + 24u, (c)->r[13] + 120u);                                    \
        GCALL_ARGS((c), game::F_0606CDB8, (at) + 32u, (c)->r[13] + 196u);                                    \
    } while (0)

void attack_leave(sh2_ctx *c) {
    pop_saves(c, st051::SAVES_0609C3D4);
    RTS(c);
}

// An effect object's fields from the facing on (R13 = the object, R14 = the actor, R12 = the scale
// added from the stat byte), the angle a, then the stat bytes by GAME.BIN's copy.
void effect_rest(sh2_ctx *c, uint32_t angle) {
    const uint32_t e = c->r[13], a = c->r[14];
    wr8(e + act::FACING, rd8(a + act::FACING));
    wr16(e + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(e + act::SCALE, rd16(a + act::SCALE) + c->r[12]);
    wr16(e + act::MODE_TIMER, 16);
    wr16(e + 176, angle);
    wr8(e + act::BIT, rd8(a + act::BIT));
    wr8(e + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(e + 8, a);
}

// The frame-5 object's set-up from its facing on, and the stat copy as the tail call.
void frame5_rest(sh2_ctx *c) {
    effect_rest(c, 256);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, st051::SAVES_0609C3D4);
    GJUMP(c, game::F_0606F434);
}

void attack(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st051::SAVES_0609C3D4);
    c->r[14] = c->r[4];
    c->r[12] = (rd8(c->r[14] + act::STATS + 2) << 3) & 0xFFFFu;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, st051::SAVES_0609C3D4);
        GJUMP(c, (int32_t)rds16(c->r[4] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00);
    }
    if (rds16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 2) {
        SPECIAL_OBJECT(c, game::F_0607D306, img(m, 0x0609C442u), img(m, 0x0609C452u));
        if (c->r[13] != 0) {
            SPECIAL_CLEAR(c, img(m, 0x0609C45Cu));
            const uint32_t e = c->r[13], a = c->r[14];
            wr16(e + act::COLOUR, EFFECT_COLOUR);
            wr32(e + act::X, rd32(a + act::X));
            wr32(e + act::HEIGHT,
                 rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * 0x6A00u);
            wr32(e + act::DEPTH, rd32(a + act::DEPTH));
            effect_rest(c, 0);
            GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609C4EAu), c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609C4F2u), 32u);
        }
        SPECIAL_OBJECT(c, game::F_0607CBDA, img(m, 0x0609C4FAu), img(m, 0x0609C50Au));
        if (c->r[13] != 0) {
            SPECIAL_CLEAR(c, img(m, 0x0609C514u));
            const uint32_t o = c->r[13], a = c->r[14];
            wr32(o + 8, a);
            wr16(o + act::FRAME_TIMER, 56);
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr16(o + act::SCALE, rd16(a + act::SCALE));
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + act::STATUS_OBJ, o);
            GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609C572u), c->r[14], c->r[13]);
        }
    }
    if (rds16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 5) return attack_leave(c);
    SPECIAL_OBJECT(c, game::F_0607D306, img(m, 0x0609C57Eu), img(m, 0x0609C58Eu));
    if (c->r[13] == 0) return attack_leave(c);
    SPECIAL_CLEAR(c, img(m, 0x0609C598u));
    {
        const uint32_t f = c->r[13], a = c->r[14];
        const uint32_t side = 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
        wr16(f + act::COLOUR, EFFECT_COLOUR);
        wr32(f + act::X, rd32(a + act::X) - (uint32_t)(int32_t)rds16(a + act::SCALE_X) * side * 0x2400u);
        wr32(f + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE_Y) * 0x4000u);
        wr32(f + act::DEPTH, rd32(a + act::DEPTH));
    }
    frame5_rest(c);
}

#undef SPECIAL_OBJECT
#undef SPECIAL_CLEAR

}  // namespace

// 0609C3D4 (model): motion mode 29 of actor R4, the point-costing attack. Once the animation ends:
// action 9 when the gauge has gone below zero, else standing (both tail calls). On the first tick of
// frame 2: an effect object 106.0 above the actor (sound 32) and a companion object that the actor's
// +196 names; on the first tick of frame 5: an effect object 36.0 ahead and 64.0 above. The objects'
// scale grows by 8 per point of stat byte +268. 0609C624: the frame-5 object's set-up from its facing
// on (R13 = the object, R14 = the actor, R12 = the added scale, R0 = 187, the frame pushed).
SH2_BODY(stg_0609C3D4, st051::F_0609C3D4, st051::F_0609C624)
void stg_0609C3D4(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st051::F_0609C624) {
        frame5_rest(c);
        return;
    }
    attack(c, m);
}
