// The summoner's nine move starters: each keeps the actor in R14 (R14 and PR saved), resets the action
// fields and the speeds (the leaps carry the X speed into +212 first, the summoning pays 64 points first),
// writes the action, the motion mode and the stance and then the start values of its move. The run, the
// back-step and the two volleys end in tails other modules have at their own addresses: they load the
// tail's registers and run on into it. The stores go through R0 as the offset, as the guest's do.
#include "guest/common/eng.h"
#include "guest/common/eng_starter_steps.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/module.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void tvs_060A185A(sh2_ctx *c);
void vs_0609B90E(sh2_ctx *c);
void eng_0609FAC6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // VS.BIN's run starter, held

// Heads of the starters and the points past their calls: 0609BBE6 past the action store of 184,
// 0609BC2C past the stance store of 216, 0609BC5C past the calls of 217 (R4 = R14 there, the frame built),
// 0609BD7C past the calls of 221.
SH2_INNER(st281_summoner_start, st281::F_0609BB6A, 0x0609BB9Cu, 0x0609BBCEu, 0x0609BBE6u, 0x0609BC02u,
          0x0609BC2Cu, 0x0609BC48u, 0x0609BC5Cu, 0x0609BCCCu, 0x0609BCFEu, 0x0609BD30u, 0x0609BD5Cu,
          0x0609BD7Cu)
void st281_summoner_start(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609BBE6u: goto e_184;
    case 0x0609BC2Cu: goto e_216;
    case 0x0609BC5Cu: goto e_217;
    case 0x0609BD7Cu: goto e_221;
    case 0x0609BD5Cu:
        // 221: paid first; a refusal (R0's low byte not 0) returns it at once, nothing changed.
        push_saves(c, st281::SAVES_0609BB6A);
        c->r[14] = c->r[4];
        c->r[5] = 64;
        GCALL(c, game::F_0606D428, 0x0609BD66u);
        c->r[0] &= 0xFFu;
        if (c->r[0] != 0) return leave(c);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, 0x0609BD74u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, 0x0609BD7Cu);
        goto e_221;
    case 0x0609BC02u:
    case 0x0609BC48u:
        // The leaps: the carried speed first, then the two resets.
        push_saves(c, st281::SAVES_0609BB6A);
        c->r[14] = c->r[4];
        GCALL(c, game::F_0606C62E, entry + 0x0Au);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C5F0, entry + 0x10u);
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606C612, entry + 0x14u);
        if (entry == 0x0609BC48u) goto e_217;
        b8(c, act::ACTION, 216);
        b8(c, act::MOTION, 26);
        b8(c, act::CROUCH, 0);
    e_216:
        l32(c, act::VX, 0x00050000u);
        l32(c, act::VHEIGHT, 0xFFFB0000u);
        l32(c, act::AX, 0xFFFFC000u);
        l32(c, act::AHEIGHT, 0x00004000u);
        goto done;
    default: break;
    }
    // The plain starters: the two resets.
    push_saves(c, st281::SAVES_0609BB6A);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, entry + 0x0Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, entry + 0x12u);
    switch (entry) {
    case 0x0609BB6Au:  // 23 in mode 19, the run at 4.0: the held tail 0609BB8A takes R0 = 263, R3, R4
        b8(c, act::ACTION, 23);
        c->r[2] = 19;
        b8(c, act::MOTION, c->r[2]);
        c->r[3] = 0x00040000u;
        c->r[4] = 0;
        eng_0609FAC6(c, &st281_reloc, eng::F_0609FAE6);
        return;
    case 0x0609BB9Cu:  // 24 in mode 19, the back-step at -2.0: the tail 0609BBBA takes R0 = 263, R2-R4
        b8(c, act::ACTION, 24);
        c->r[0] = act::MOTION;
        c->r[2] = 19;
        c->r[3] = 0xFFFE0000u;
        c->r[4] = 0;
        tvs_060A185A(c);
        return;
    case 0x0609BBCEu:  // 184 in mode 2, set on the floor
        b8(c, act::ACTION, 184);
        goto e_184;
    case 0x0609BCCCu:  // the volleys 218/27 and 219/28 at 4.0: the tail takes R0 = 136, R3, R4
    case 0x0609BCFEu:
        b8(c, act::ACTION, entry == 0x0609BCCCu ? 218 : 219);
        b8(c, act::MOTION, entry == 0x0609BCCCu ? 27 : 28);
        b8(c, act::CROUCH, 0);
        c->r[0] = act::VX;
        c->r[3] = 0x00040000u;
        c->r[4] = 0;
        vs_0609B90E(c);
        return;
    case 0x0609BD30u:  // 220 in mode 2
    default:
        b8(c, act::ACTION, 220);
        b8(c, act::MOTION, 2);
        b8(c, act::CROUCH, 0);
        l32(c, act::CARRY, 0);
        goto done;
    }
e_184:
    b8(c, act::MOTION, 2);
    l32(c, act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    b8(c, act::CROUCH, 0);
    l32(c, act::CARRY, 0);
    goto done;
e_217:
    c->r[4] = c->r[14];
    b8(c, act::ACTION, 217);
    b8(c, act::MOTION, 26);
    b8(c, act::CROUCH, 0);
    l32(c, act::VX, 0x00080000u);
    l32(c, act::VHEIGHT, 0xFFF80000u);
    l32(c, act::AX, 0xFFFFC000u);
    l32(c, act::AHEIGHT, 0x00003800u);
    goto done;
e_221:
    b8(c, act::ACTION, 221);
    b8(c, act::MOTION, 29);
    b8(c, act::CROUCH, 0);
done:
    leave(c);
}
