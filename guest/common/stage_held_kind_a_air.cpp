// ST021.BIN's kind A's airborne attack check, written once against ST021.BIN's addresses for the stages
// that hold the kind at a shift (ST081.BIN's fighter B, 0x1AC lower, which also enters its two branches;
// ST212.BIN's second kind, 0x38C lower, which enters it past its frame).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

// 0609D848 (canonical): the airborne attack check of actor R4: the guard bit held is action 60; else a
// newly pressed 0x0001 is action 178 and 0x0004 action 177 (down held) or 176. R0 = 1 when one was
// started, else 0. 0609D87E and 0609D8C4 are its branches with down held and without (PR and the held
// word pushed, R4 = the actor): they read only the newly pressed word. 0609D854: the decisions past the
// frame (the held word in it, R0 = the held word, R4 = the actor).
SH2_BODY(stg_0609D848, st021::F_0609D848, st021::F_0609D854, st051::F_0609D87E, st051::F_0609D8C4)
void stg_0609D848(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st021::SAVES_0609D848;
    uint32_t setter = 0;
    if (entry == st021::F_0609D848) {
        push_saves(c, S);
        c->r[15] -= 4;
        wr32(c->r[15], rd16(c->r[4] + act::HELD));
        setter = stage_leaper_guard_attack(rd32(c->r[15]), rd16(c->r[4] + act::PRESSED));
    } else if (entry == st021::F_0609D854) {
        // The guard bit from R0, the down bit from the frame's word.
        const uint32_t p = rd16(c->r[4] + act::PRESSED);
        setter = (c->r[0] & 0x0002u) ? game::F_0606AED8
                 : (p & 0x0001u)     ? game::F_0606B100
                 : (p & 0x0004u)     ? ((rd32(c->r[15]) & 0x0020u) ? game::F_0606B0DE : game::F_0606B0BC)
                                     : 0;
    } else {
        const uint32_t p = rd16(c->r[4] + act::PRESSED);
        const bool down = entry == st051::F_0609D87E;
        setter = (p & 0x0001u)   ? game::F_0606B100
                 : (p & 0x0004u) ? (down ? game::F_0606B0DE : game::F_0606B0BC)
                                 : 0;
    }
    if (setter == 0) {
        c->r[0] = 0;
    } else {
        GCALL(c, setter, img(m, 0x0609D8E0u));
        c->r[0] = 1;
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
