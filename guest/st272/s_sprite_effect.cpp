// The stage's one-shot sprite effect: a 212-byte task that plays one animation of GAME.BIN's effect
// sprites where it was spawned, scaled, mirrored and turned, and frees itself once the animation has
// ended. The spawner builds it from a spawn description; the handler sets it up on its first frame that
// is not frozen and plays that frame at once, then per frame scales, animates (held while frozen), places
// and draws it while it lies on the widened screen.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FREEZE = 0x0601DD6Du;  // kernel byte: non-zero holds the effects still

enum : uint32_t {
    E_HANDLER = 0x060A265Cu,
    E_BODY = 0x060A265Eu,
    E_ANGLE = 0x060A2798u,
    E_SCREEN = 0x060A27B0u,
};

void handler_return(sh2_ctx *c) {
    pop_saves(c, st272::SAVES_060A265C);
    RTS(c);
}

// The screen test (R4 = the screen X, R5 = the widened lower bound, used for both axes) and the draw as a
// tail call while the sprite lies inside.
void draw_if_on_screen(sh2_ctx *c) {
    const int32_t lo = (int32_t)c->r[5], x = (int32_t)c->r[4], y = rds16(c->r[14] + obj::SCREEN_Y);
    if (!(lo < x && x < 384 + sh2_wide_x && lo < y && y < 480)) {
        handler_return(c);
        return;
    }
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, st272::SAVES_060A265C);
    GJUMP(c, k0::F_0600F0A8);
}

// The rotation from R4 (the requested angle), mirrored for any non-zero facing, then the screen test.
void angle_and_draw(sh2_ctx *c) {
    uint32_t a = c->r[4];
    if (rd8(c->r[14] + obj::FACING) != 0) a = 0x400u - a;
    wr16(c->r[14] + obj::ANGLE, a);
    c->r[4] = (uint32_t)rds16(c->r[14] + obj::SCREEN_X);
    c->r[5] = (uint32_t)(-64 - sh2_wide_x);
    draw_if_on_screen(c);
}

// The running step: the sizes, the animation (its end is state 3, nothing drawn), the frame, the
// placement, the draw word, then the rotation and the screen test.
void play(sh2_ctx *c) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x060A26E4u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, 0x060A26FCu);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(FREEZE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x060A270Eu, c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            handler_return(c);
            return;
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x060A272Au, c->r[14] + obj::ANIM);
    stage_effect_frame(c->r[14]);
    GCALL_ARGS(c, game::F_0606D2BC, 0x060A2786u, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    wr16(c->r[14] + obj::DRAW_WORD, rd16(c->r[14] + obj::COLOUR));
    c->r[0] = obj::HEADING;
    c->r[4] = (uint32_t)rds16(c->r[14] + c->r[0]);
    angle_and_draw(c);
}

// The spawner's end: the effect's fields from the description (R13) into the effect (R14), R0 = the
// effect, the frame popped.
void spawn_copies(sh2_ctx *c) {
    stage_effect_copy(c->r[14], c->r[13]);
    stage_effect_copy_rest(c->r[14], c->r[13]);
    c->r[0] = c->r[14];
    pop_saves(c, st272::SAVES_060A283C);
    RTS(c);
}

}  // namespace

// 060A283C: the spawner, R4 = the spawn description; R0 = the new effect, or 0 with no run free. R13 =
// the description, R14 = the effect.
SH2_ENTRY void st272_060A283C(sh2_ctx *c) {
    push_saves(c, st272::SAVES_060A283C);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 0xD4u, 0xB0u, 0x210u, st272::F_060A265C, 0x060A284Au, 0x060A2854u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        c->r[0] = 0;
        pop_saves(c, st272::SAVES_060A283C);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A2862u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A286Au, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A2872u, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A287Au, c->r[14] + obj::POS);
    spawn_copies(c);
}

// 060A28DE: the spawner's tail, among the copies from the description (R13 = the description, R14 = the
// effect, the frame pushed): it makes them all from the first (each the description's, so any the guest
// made before the point is made again with its value), then R0 = the effect.
SH2_ENTRY void st272_060A28DE(sh2_ctx *c) {
    spawn_copies(c);
}

// 060A265C: the handler, R4 = the effect: pushes R14; 060A265E pushes the rest of its frame, R14 = the
// effect, and runs the task state. 060A2798: R14 = the effect, R4 = its requested angle (R0 = the
// angle's offset): the rotation and the screen test. 060A27B0: R4 = the screen X, R5 = the lower bound:
// the screen test and the draw.
SH2_INNER(st272_sprite_effect, 0x060A265Cu, 0x060A265Eu, 0x060A2798u, 0x060A27B0u)
void st272_sprite_effect(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_ANGLE: angle_and_draw(c); return;
    case E_SCREEN: draw_if_on_screen(c); return;
    case E_BODY: push_saves(c, st272::SAVES_060A265C, 1); break;
    case E_HANDLER:
    default: push_saves(c, st272::SAVES_060A265C); break;
    }
    c->r[14] = c->r[4];
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(FREEZE) != 0) break;
        GCALL_ARGS(c, k0::F_06005C04, 0x060A2690u, c->r[14] + obj::DRAW);
        stage_effect_start(c->r[14], game::SPRITES);
        stage_effect_start_end(c->r[14]);
        wr16(c->r[14] + obj::STATE, 1);
        play(c);
        return;
    case 1: play(c); return;
    case 2: wr16(c->r[14] + obj::STATE, 3); break;
    case 3:
        wr16(c->r[14] + obj::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x060A2816u, c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, st272::SAVES_060A265C);
        GJUMP(c, k0::F_060093FA);
        return;
    default: break;
    }
    handler_return(c);
}
