// The transformation of ST032.BIN's fifth kind's first type, written once against ST032.BIN's addresses
// for the stages that hold it at a shift (ST082.BIN 0xFD0 lower, ST183.BIN 0x8E1C lower, its burst
// kind): its motion step sends motion mode 26
// here; lightning flickers around the actor in the animation's first four frames, at frame 4 a sound,
// a flash of the display-effect ramp and a glow object at the actor's feet, and at the animation's end
// the ramp back, a new sub-task and the actor and its linked part handed back to the actor routine as
// the types 70 and 71.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t GLOW_SIZE = 212, FIRST = 0xB0, END = 0x210;
constexpr uint32_t SUBTASK = 43;  // the stage sub-task the transformed actor gets

void leave(sh2_ctx *c) {
    pop_saves(c, st032::SAVES_060A4654);
    RTS(c);
}

// A line request from 0.3125 of the scaled height above the actor's feet (R2 = that height, scaled by
// 0x5000) down to them, R13 = the request.
void line_from(sh2_ctx *c, uint32_t above) {
    const uint32_t a = c->r[14], q = c->r[13];
    wr32(q + 4, rd32(a + act::HEIGHT) - above);
    wr32(q + 8, rd32(a + act::DEPTH));
    wr32(q + 12, rd32(a + act::X));
    wr32(q + 16, rd32(a + act::HEIGHT));
    wr32(q + 20, rd32(a + act::DEPTH));
    wr16(q + 26, 4);
}

}  // namespace

// 060A4654 (canonical): the transformation, R4 = the actor; the frame R14 .. R9, PR, and R12 = 0 from
// 060A4666 on (R14 = the actor, R0 = 88). Its inner entries, each with the frame built:
//   the animation's end: 060A4670 (R2 = 0x63), 060A4674 (R3 = the shadow word, R6 = 0), 060A467C
//   (from the second ramp call on), 060A4682 (R3 = the ramp, R5 = 120), 060A468C (the sub-task's
//   look-up, R0 = 258, the slot byte's offset), 060A46A0 (the old sub-task
//   freed), 060A46B0 (past the actor's slot release), 060A46B4 (the retyping, R3 = type 70's word, R1 =
//   -1), 060A46D0 (R2 = the release: R0 = 0, then the state), 060A46D2 (R0 = 0 for the state, R2 =
//   the release), 060A46E6 (R13 = the part, R0 = 186, R3 = 71, R2 = type 71's word), 060A4704 (R4 = 1);
//   the lightning (R9 .. R11 the line, random and absolute-value routines, R13 = the request): 060A4768
//   its start, 060A4776 the first roll from its random number (R0, R4 = 15), 060A4786 the first roll's
//   lines past +0 (R0 = 168: the height from the actor's +168 on), 060A47B4 the first roll's
//   lines (R2 = the depth, R0 = 4), 060A47C0 the colour draw's delay slot (R0 = 6, no remainder call),
//   060A47F8 the second roll's lines past +0 (R2 = the height above), 060A482E its colour in R0 (R4 =
//   the request).
// 060A467E: one instruction past 060A467C, among the loads of the second ramp call's R3 and R5: both
// loaded again (a register's load changes nothing), then as from 060A467C.
// Further end-path entries: 060A466A the end flag's branch (T = the flag is 1, R12 = 0), 060A469C the old
// sub-task's free through R3 (R4 = the sub-task), 060A46B2 the retyping's R1 = -1 (R3 = type 70's word),
// 060A46CE the +244 store (R0 = 244, R1 = -1, R2 = the release), 060A46DE past the part's release (R13 =
// the part) and 060A4700 the closing stores alone (action and motion mode 1, the crouch R12).
// Further lightning and glow entries (each with R14 = the actor, R12 = 0): 060A4758 the running path (the
// end flag's branch target, the frame test); 060A4790 in the first roll's lines (R13 = the request, R0 =
// 168, R2 = +168 x 1280, R9 .. R11 as above); 060A47C6 the first roll's colour offset in R0 (past the
// absolute value); 060A4834 past the second roll's first line (R4 = the request); 060A4890 the glow's
// first block reset (R4 = R13 = the glow); 060A490E the glow's fields (R0 = 160, R2 = 256, R13 = the
// glow). The glow's set-up calls return before 060A490E, the allocation before 060A4890.
SH2_BODY(stg_060A4654, st032::F_060A4654, st032::F_060A4666, st032::F_060A466A, st032::F_060A4670,
         st032::F_060A4674, st032::F_060A467C, st032::F_060A4682, st032::F_060A468C, st032::F_060A469C,
         st032::F_060A46A0, st032::F_060A46B0, st032::F_060A46B2, st032::F_060A46B4, st032::F_060A46CE,
         st032::F_060A46D0, st032::F_060A46D2, st032::F_060A46DE, st032::F_060A46E6, st032::F_060A4700,
         st032::F_060A4704, st032::F_060A4768, st032::F_060A4776, st032::F_060A4786, st032::F_060A47B4,
         st032::F_060A47C0, st032::F_060A47F8, st032::F_060A482E, st032::F_060A4758, st032::F_060A4790,
         st032::F_060A47C6, st032::F_060A4834, st032::F_060A4890, st032::F_060A490E, st032::F_060A467E)
void stg_060A4654(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st032::F_060A466A) {
        if (!c->t) goto phases;
        c->r[2] = 0x63;
        goto end_flag;
    }
    if (entry == st032::F_060A469C) {
        GCALL(c, c->r[3], img(m, 0x060A46A0u));
        goto end_freed;
    }
    if (entry == st032::F_060A46B2) {
        c->r[1] = 0xFFFFFFFFu;
        goto end_retype;
    }
    if (entry == st032::F_060A46CE) {
        wr16(c->r[14] + c->r[0], c->r[1]);
        c->r[0] = 0;
        goto end_state;
    }
    if (entry == st032::F_060A46DE) goto part_released;
    if (entry == st032::F_060A4700) {
        c->r[4] = 1;
        goto end_action;
    }
    if (entry == st032::F_060A4790) {
        // In the first roll's lines: the top's offset from R2 (x 16). +0 is written before 060A4786;
        // the line's other stores are all of the actor's fields, so any made before this point are made
        // again with the same values.
        line_from(c, c->r[2] << 4);
        c->r[2] = rd32(c->r[14] + act::DEPTH);
        c->r[0] = 4;
        goto first_depth;
    }
    if (entry == st032::F_060A4758) goto phases;
    if (entry == st032::F_060A47C6) goto first_offset;
    if (entry == st032::F_060A4834) goto second_bolt;
    if (entry == st032::F_060A4890) goto glow_blocks;
    if (entry == st032::F_060A490E) goto glow_fields;
    if (entry == st032::F_060A4666) goto past_prologue;
    if (entry == st032::F_060A4670) goto end_flag;
    if (entry == st032::F_060A4674) goto end_store;
    if (entry == st032::F_060A467C || entry == st032::F_060A467E) goto end_ramp_back;
    if (entry == st032::F_060A4682) goto end_ramp_call;
    if (entry == st032::F_060A468C) goto end_slot;
    if (entry == st032::F_060A46A0) goto end_freed;
    if (entry == st032::F_060A46B0) goto end_released;
    if (entry == st032::F_060A46B4) goto end_retype;
    if (entry == st032::F_060A46D0) goto end_zero;
    if (entry == st032::F_060A46D2) goto end_state;
    if (entry == st032::F_060A46E6) goto end_part;
    if (entry == st032::F_060A4704) goto end_action;
    if (entry == st032::F_060A4768) goto lightning;
    if (entry == st032::F_060A4776) goto first_roll;
    if (entry == st032::F_060A4786) {
        // The stores from +4 on; the depth and the line count are loaded on the way, as at 060A47B4.
        c->r[2] = rd32(c->r[14] + act::DEPTH);
        c->r[0] = 4;
        goto first_past_x;
    }
    if (entry == st032::F_060A47B4) goto first_lines;
    if (entry == st032::F_060A47C0) goto first_slot;
    if (entry == st032::F_060A47F8) goto second_lines;
    if (entry == st032::F_060A482E) goto second_colour;
    push_saves(c, st032::SAVES_060A4654);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
past_prologue:
    c->r[12] = 0;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] != 1) goto phases;
    // The animation's end: the ramp back to the base over 120 frames, the sub-task replaced, the actor
    // and its part retyped 70 and 71 and set up again, action 1.
    c->r[2] = 0x63;
end_flag:
    c->r[3] = k0::ZFX2_OFFSET_ENABLE;
    c->r[6] = 0;
end_store:
    wr16(c->r[3], c->r[2]);
    GCALL_ARGS(c, game::F_06063760, img(m, 0x060A467Cu), c->r[6], c->r[6], c->r[6]);
end_ramp_back:
    c->r[3] = game::F_06063796;
    c->r[5] = 120;
end_ramp_call:
    GCALL_ARGS(c, c->r[3], img(m, 0x060A468Au), c->r[12], c->r[5], k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    c->r[0] = act::SLOT;
end_slot:
    c->r[13] = rd32(k0::STORY_SUBTASKS + 4u * rd8(c->r[14] + c->r[0]));
    if (c->r[13] == 0) goto end_release;
    GCALL_ARGS(c, k0::F_060093FA, img(m, 0x060A46A0u), c->r[13]);
end_freed:
    GCALL_ARGS(c, game::F_06061C5E, img(m, 0x060A46A8u), c->r[14], SUBTASK);
end_release:
    GCALL_ARGS(c, k0::F_06005D28, img(m, 0x060A46B0u), c->r[14] + act::DRAW);
end_released:
    c->r[3] = game::TYPE70_CHARS;
    c->r[1] = 0xFFFFFFFFu;
end_retype:
    wr8(c->r[14] + act::KIND, 70);
    wr16(c->r[14] + act::COLOUR, rd16(c->r[3]));
    wr16(c->r[14] + act::BASE_COLOUR, rd16(c->r[3]));
    wr16(c->r[14] + act::GAUGE_MAX, c->r[1]);
    wr16(c->r[14] + act::POINTS_MAX, c->r[1]);
    c->r[2] = k0::F_06005D28;
end_zero:
    c->r[0] = 0;
end_state:
    wr16(c->r[14] + act::STATE, c->r[0]);
    // Without a linked part (+432 = 0) its pattern slots are not released: the release would free the
    // slot chain that the bytes at the zero address name. The part's stores land there as the guest
    // makes them (in ROM).
    c->r[13] = rd32(c->r[14] + act::PART2);
    if (c->r[13] != 0) GCALL_ARGS(c, c->r[2], img(m, 0x060A46DEu), c->r[13] + act::DRAW);
part_released:
    c->r[0] = act::KIND;
    c->r[3] = 71;
    c->r[2] = game::TYPE71_CHARS;
end_part:
    wr8(c->r[13] + c->r[0], c->r[3]);
    wr16(c->r[13] + act::COLOUR, rd16(c->r[2]));
    wr16(c->r[13] + act::BASE_COLOUR, rd16(c->r[2]));
    wr16(c->r[13] + act::STATE, c->r[12]);
    GCALL_ARGS(c, game::F_0606C5F0, img(m, 0x060A46F6u), c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, img(m, 0x060A46FCu), c->r[14]);
    c->r[4] = 1;
end_action:
    wr8(c->r[14] + act::ACTION, c->r[4]);
    wr8(c->r[14] + act::MOTION, c->r[4]);
    wr8(c->r[14] + act::CROUCH, c->r[12]);
    leave(c);
    return;

phases:
    if (rd8(c->r[14] + act::FRAME) >= 4) goto flash;
lightning:
    // Frames 0 to 3: two rolls of one in 16, each success two lines of one colour (81 to 86).
    c->r[13] = game::EFFECT_REQUEST;
    c->r[9] = game::F_0606F9C2;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[4] = 15;
    GCALL(c, c->r[10], img(m, 0x060A4776u));
first_roll:
    GCALL_ARGS(c, c->r[11], img(m, 0x060A477Cu), c->r[0] & c->r[4]);
    if (c->r[0] != 0) goto second_roll;
    c->r[2] = rd32(c->r[14] + act::DEPTH);
    c->r[0] = 4;
first_lines:
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
first_past_x:
    line_from(c, (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x5000u);
first_depth:
    wr32(c->r[13] + 8, c->r[2]);
    wr32(c->r[13] + 20, c->r[2]);
    wr16(c->r[13] + 26, c->r[0]);
    GCALL(c, c->r[10], img(m, 0x060A47BCu));
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL(c, k0::F_0601B86C, img(m, 0x060A47C2u));
    goto first_colour;
first_slot:
    // Entered at the remainder call's delay slot: the draw's bound 6 goes on as the remainder.
    c->r[0] = 6;
first_colour:
    GCALL_ARGS(c, c->r[11], img(m, 0x060A47C6u), c->r[0]);
first_offset:
    wr16(c->r[13] + 24, c->r[0] + 81);
    GCALL_ARGS(c, c->r[9], img(m, 0x060A47D0u), c->r[13]);
    GCALL_ARGS(c, c->r[9], img(m, 0x060A47D4u), c->r[13]);
second_roll:
    c->r[4] = 15;
    GCALL(c, c->r[10], img(m, 0x060A47D8u));
    GCALL_ARGS(c, c->r[11], img(m, 0x060A47DEu), c->r[0] & c->r[4]);
    if (c->r[0] != 0) goto flash;
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
    c->r[0] = act::SCALE_Y;
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x5000u;
second_lines:
    line_from(c, c->r[2]);
    GCALL(c, c->r[10], img(m, 0x060A4816u));
    GBINARY(c, k0::F_0601B86C, c->r[0], 6u, img(m, 0x060A481Eu));
    GCALL_ARGS(c, c->r[11], img(m, 0x060A4824u), c->r[0]);
    c->r[0] += 81;
    c->r[4] = c->r[13];
second_colour:
    wr16(c->r[4] + 24, c->r[0]);
    GCALL(c, c->r[9], img(m, 0x060A4834u));
second_bolt:
    // R4 = the request here as R13 holds it.
    GCALL_ARGS(c, c->r[9], img(m, 0x060A483Cu), c->r[13]);

flash:
    // From frame 4's test on: at its first tick the sound, the ramp toward base + 255 and the glow object.
    if (rd8(c->r[14] + act::FRAME) != 4 || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        leave(c);
        return;
    }
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060A4852u), 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, img(m, 0x060A4864u), 255u, 255u, 255u);
    GCALL_ARGS(c, game::F_06063796, img(m, 0x060A4876u), c->r[12], 120u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    GNEW_TASK(c, GLOW_SIZE, FIRST, END, game::F_06077D06, img(m, 0x060A487Eu), img(m, 0x060A488Au));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        leave(c);
        return;
    }
    c->r[4] = c->r[13];
glow_blocks:
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A4896u), c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x060A489Eu), c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x060A48A6u), c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A48AEu), c->r[13] + act::POS);
glow_fields:
    // Every field from the actor's, a constant or R12 (R2 = the counter's 256 at 060A490E): entered there,
    // the ones stored before that point are stored again with the same values.
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + obj::X, rd32(a + act::X));
        wr32(o + obj::HEIGHT, rd32(a + act::FLOOR));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr16(o + obj::COLOUR, 0x1850);
        wr16(o + obj::SCALE, (uint32_t)rds16(a + act::SCALE) * 4u);
        wr8(o + obj::FACING, c->r[12]);
        wr16(o + obj::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) - 1);
        wr16(o + obj::COUNTER, 0x0100);
    }
    leave(c);
}

// 060A4944 (canonical): the motion step, R4 = the actor: mode 26 is the transformation, every other mode
// GAME.BIN's.
SH2_BODY(stg_060A4944, st032::F_060A4944)
void stg_060A4944(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    GJUMP(c, rd8(c->r[4] + act::MOTION) == 26 ? img(m, st032::F_060A4654) : game::F_0606943C);
}
