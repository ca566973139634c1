// The form changes (motion mode 26) of the fighter kinds that several stages hold (the rules in
// guest/common/stage_form_change.h).
//
// Frame: R14 to R9 and PR pushed. R14 = the actor, R12 = 0; in the effect phase three of R9 to R11 hold
// the absolute value, the effect emitter and the random number (by kind), R13 = the effect request.
#include "guest/common/stage_form_change.h"

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// Its return points are not given by its code: chosen inside the routine, one per call site.
const stage_form_kind STAGE_FORM_72{11,
                                    9,
                                    10,
                                    0,
                                    2,
                                    3,
                                    true,
                                    0x6000u,
                                    255,
                                    44,
                                    72,
                                    0x06094616u,
                                    73,
                                    0x0609461Au,
                                    1,
                                    1,
                                    true,
                                    6,
                                    0x0110,
                                    {0x0609C4BAu, 0x0609C4C6u, 0x0609C4DCu, 0x0609C4E4u, 0x0609C4ECu,
                                     0x0609C516u, 0, 0x0609C532u, 0x0609C538u},
                                    {0x0609C5A0u, 0x0609C5A6u, 0x0609C5E2u, 0x0609C5EAu, 0x0609C5EEu,
                                     0x0609C5F6u, 0x0609C5FCu, 0x0609C622u, 0x0609C628u, 0x0609C666u,
                                     0x0609C66Eu, 0x0609C672u, 0x0609C67Au, 0x0609C680u},
                                    {0x0609C698u, 0x0609C6AAu, 0x0609C6B6u, 0x0609C6BEu, 0x0609C6CAu,
                                     0x0609C6D6u, 0x0609C6DEu, 0x0609C734u, 0x0609C73Cu}};

namespace {

// Undoes push_saves and sets up the guest's return, but the C++ caller runs on afterwards, so each
// call is followed by a return or stands last in the function.
void leave(sh2_ctx *c) {
    pop_saves(c, SAVES_STAGE_FORM_CHANGE);
    RTS(c);
}

}  // namespace

// One effect pair at the actor: the origin (the scaled height x the kind's unit above), kind 81 + random
// % 6, two emits; `rets` = the first of its five return points, moved by `shift_`.
#define EFFECT_PAIR(c, k, shift_, rets)                                                                      \
    do {                                                                                                     \
        const uint32_t a_ = (c)->r[14];                                                                      \
        wr32(game::EFFECT_REQUEST + 0, rd32(a_ + act::X));                                                   \
        wr32(game::EFFECT_REQUEST + 4,                                                                       \
             rd32(a_ + act::HEIGHT) -                                                                        \
                 (uint32_t)((int32_t)rds16(a_ + act::SCALE_Y) * (int32_t)(k).height_unit));                  \
        wr32(game::EFFECT_REQUEST + 8, rd32(a_ + act::DEPTH));                                               \
        wr32(game::EFFECT_REQUEST + 12, rd32(a_ + act::X));                                                  \
        wr32(game::EFFECT_REQUEST + 16, rd32(a_ + act::HEIGHT));                                             \
        wr32(game::EFFECT_REQUEST + 20, rd32(a_ + act::DEPTH));                                              \
        wr16(game::EFFECT_REQUEST + 26, 4);                                                                  \
        GCALL((c), (c)->r[(k).random_reg], shift_ + (rets)[0]);                                              \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], 6u, shift_ + (rets)[1]);                                     \
        GCALL_ARGS((c), (c)->r[(k).abs_reg], shift_ + (rets)[2], (c)->r[0]);                                 \
        wr16(game::EFFECT_REQUEST + 24, 81 + (c)->r[0]);                                                     \
        GCALL_ARGS((c), (c)->r[(k).emit_reg], shift_ + (rets)[3], (c)->r[13]);                               \
        GCALL_ARGS((c), (c)->r[(k).emit_reg], shift_ + (rets)[4], (c)->r[13]);                               \
    } while (0)

// One tick of the mode. While the animation runs it does the lift, the random effects and the
// one-off burst; on the tick ANIM_END reads 1 it does the change of form alone and returns.
// `shift` is added to the return points only, so the data addresses held in `k` are used as they
// stand.
void stage_form_change(sh2_ctx *c, const stage_form_kind &k, uint32_t shift, stage_form_from from) {
    // Both inner entries skip the push and the loads of R14 and R12, so the caller must arrive
    // with the frame already built and those registers set.
    if (from == FORM_ROLL2) goto roll2;
    if (from == FORM_CHILD_SCALE) goto child_scale;
    push_saves(c, SAVES_STAGE_FORM_CHANGE);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, shift + k.end_ret[0], 0u, 0u, 0u);
        // The burst makes this same pair of calls with 255, the kind's ramp_b and 255 where the
        // first one here passes zeros.
        GCALL_ARGS(c, game::F_06063796, shift + k.end_ret[1], 0u, 120u, k0::COLOUR_OFFSET_A,
                   k0::COLOUR_OFFSET_TARGET);
        // The table has one longword per slot, so slot 1 reads at +4. An entry of 0 skips both
        // calls: the kind's subtask is handed over only where an entry was present. R4 must keep
        // the entry, as the first call takes it from there.
        c->r[4] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
        if (c->r[4] != 0) {
            GCALL(c, k0::F_060093FA, shift + k.end_ret[2]);
            GCALL_ARGS(c, game::F_06061C5E, shift + k.end_ret[3], c->r[14], k.subtask);
        }
        GCALL_ARGS(c, k0::F_06005D28, shift + k.end_ret[4], c->r[14] + act::DRAW);
        wr8(c->r[14] + act::KIND, k.type);
        // `colour` is the guest address of a halfword, not the colour itself. The same word goes
        // to COLOUR and BASE_COLOUR, so the two agree after the change.
        wr16(c->r[14] + act::COLOUR, rd16(k.colour));
        wr16(c->r[14] + act::BASE_COLOUR, rd16(k.colour));
        wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
        wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
        wr16(c->r[14] + act::STATE, 0);
        // The companion: a zero link names no record, so no release or free is made through it; the
        // stores after stay.
        c->r[13] = rd32(c->r[14] + act::PART2);
        if (c->r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, shift + k.end_ret[5], c->r[13] + act::DRAW);
        // A mate type of 0 means the new form has no companion. Its DRAW part is released before
        // the record is freed, and the link is zeroed last so that it does not go on naming a
        // freed record. end_ret[6] belongs to this free alone, so a kind that keeps its companion
        // can hold 0 there.
        if (k.mate_type == 0) {
            if (c->r[13] != 0) GCALL_ARGS(c, k0::F_060093FA, shift + k.end_ret[6], c->r[13]);
            wr32(c->r[14] + act::PART2, 0);
        } else {
            wr8(c->r[13] + act::KIND, k.mate_type);
            wr16(c->r[13] + act::COLOUR, rd16(k.mate_colour));
            wr16(c->r[13] + act::BASE_COLOUR, rd16(k.mate_colour));
            wr16(c->r[13] + act::STATE, 0);
        }
        // The two resets come before the stores, in the order fset::set uses; run later, they
        // would undo the action and mode just written.
        GCALL_ARGS(c, game::F_0606C5F0, shift + k.end_ret[7], c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, shift + k.end_ret[8], c->r[14]);
        wr8(c->r[14] + act::ACTION, k.action);
        wr8(c->r[14] + act::MOTION, k.mode);
        wr8(c->r[14] + act::CROUCH, 0);
        if (k.on_floor) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        leave(c);
        return;
    }
    // Runs on every tick spent on frame 1, not just the first. Smaller heights are higher up, so 8
    // such ticks raise the actor by 0x20000. A kind with on_floor set is put back on its floor
    // when the animation ends.
    if (k.lift && rd8(c->r[14] + act::FRAME) == 1)
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x4000u);
    if (rd8(c->r[14] + act::FRAME) >= k.first && rd8(c->r[14] + act::FRAME) <= k.last) {
        // The kind says which register holds which routine, and the calls below go through those
        // registers, so they must be loaded before the first roll.
        c->r[k.abs_reg] = k0::F_0601BBBC;
        c->r[k.emit_reg] = game::F_0606F9C2;
        c->r[k.random_reg] = k0::F_06012336;
        c->r[13] = game::EFFECT_REQUEST;
        GCALL(c, c->r[k.random_reg], shift + k.fx_ret[0]);
        GCALL_ARGS(c, c->r[k.abs_reg], shift + k.fx_ret[1], c->r[0] & 15u);
        // A pair is emitted only when the low four bits of the random number are all 0: 0x30 gives
        // 0 and emits, 0x31 gives 1 and does not. The second roll is separate, so a tick emits no
        // pair, one or two. This pair uses fx_ret 2 to 6 and the second 9 to 13, with effect kinds
        // from 81 to 86.
        if (c->r[0] == 0) EFFECT_PAIR(c, k, shift, &k.fx_ret[2]);
        GCALL(c, c->r[k.random_reg], shift + k.fx_ret[7]);
    // FORM_ROLL2 lands after the second random call: R0 must already hold its number, R13 the
    // effect request, and the kind's three registers their routines, since the loads above were
    // jumped over.
    roll2:
        GCALL_ARGS(c, c->r[k.abs_reg], shift + k.fx_ret[8], c->r[0] & 15u);
        if (c->r[0] == 0) EFFECT_PAIR(c, k, shift, &k.fx_ret[9]);
    }
    // The timer test limits the burst to the first tick of its frame; without it, each tick of
    // that frame would play the sound and ask for another object.
    if (rd8(c->r[14] + act::FRAME) != k.burst_frame || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        leave(c);
        return;
    }
    GCALL_ARGS(c, k0::F_060082B4, shift + k.burst_ret[0], 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, shift + k.burst_ret[1], 255u, k.ramp_b, 255u);
    GCALL_ARGS(c, game::F_06063796, shift + k.burst_ret[2], 0u, 120u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    // The record is 212 bytes, against 320 for the objects of the spawns routine, so a field
    // stored below must end within that size; the halfword at +180 does.
    GNEW_TASK(c, 212, 0xB0, 0x210, game::F_06077D06, shift + k.burst_ret[3], shift + k.burst_ret[4]);
    c->r[13] = c->r[0];
    // With no free record only the object is missing. The sound and colour calls have been made,
    // and the form still changes later, because that depends on ANIM_END and not on this object.
    if (c->r[13] == 0) {
        leave(c);
        return;
    }
    // The clears must precede the field stores, which they could otherwise wipe.
    GCALL_ARGS(c, game::F_0606CCFC, shift + k.burst_ret[5], c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, shift + k.burst_ret[6], c->r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, shift + k.burst_ret[7], c->r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, shift + k.burst_ret[8], c->r[13] + obj::POS);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + obj::X, rd32(a + act::X));
        // Taken from the actor's floor, not its height, so the object starts at floor level even
        // when the lift has raised the actor.
        wr32(o + obj::HEIGHT, rd32(a + act::FLOOR));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr16(o + obj::COLOUR, 0x1850);
        c->r[0] = obj::SCALE;
    }
// FORM_CHILD_SCALE joins here with R13 = the new object and R12 = 0. `a` and `o` are declared
// again in a block of their own because C++ forbids a goto past an initialised declaration into
// its scope.
child_scale : {
    const uint32_t a = c->r[14], o = c->r[13];
    // The product is stored as a halfword: a scale of 0x0100 times 6 gives 0x0600, while anything
    // above 0xFFFF loses its upper bits.
    wr16(o + obj::SCALE, rd16(a + act::SCALE) * k.child_scale);
    // R12 has been 0 since the start, so the object gets facing 0 whichever way the actor faces.
    wr8(o + obj::FACING, c->r[12]);
    // One below the actor's bias; a bias of 0 wraps to 0xFFFF, which is -1 as a signed halfword.
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
    wr16(o + act::MODE_TIMER, k.child_word);
}
    leave(c);
}

#undef EFFECT_PAIR
