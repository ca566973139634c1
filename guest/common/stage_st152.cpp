// Routines of ST152.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609DD10: the body of the long rush (motion mode 28), entered with R1 = the last moving frame, R4 = the
// animation frame, R14 = the actor, R14 and PR pushed. Up to the last frame the actor slides by its X speed
// (negated when it faces -X); on the first tick of frames 1, 5, 9 and 13 the description record gets the
// rush fields (the actor's position, no motion, twice its scale, animation 65, frame word 128, the opposite
// facing and the word +174), PR and R14 are popped and the routine jumps to GAME.BIN's effect spawn with
// R4 = the record, which returns to the caller. Otherwise PR and R14 popped, return.
void st152_0609DD10(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    const uint32_t a = c->r[14];
    if ((int32_t)c->r[4] <= (int32_t)c->r[1]) {
        const uint32_t v = rd32(a + act::VX);
        wr32(a + act::X, rd32(a + act::X) + (rd8(a + act::FACING) == 1 ? 0u - v : v));
        const uint32_t f = c->r[4];
        if ((f == 1 || f == 5 || f == 9 || f == 13) && rd16(a + act::FRAME_TIMER) == 0) {
            const uint32_t q = game::SPAWN_REQUEST;
            stage_rush_place(a, q);
            wr8(q + 52, 65);
            stage_rush_look(a, q);
            c->r[4] = q;
            pop_saves(c, SAVES);
            GJUMP(c, game::F_06077FFC);
        }
    }
    pop_saves(c, SAVES);
    RTS(c);
}
