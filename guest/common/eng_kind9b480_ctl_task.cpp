// Fighter kind 9B480 played by the computer: the controller task (a kernel task, R14 = its record,
// R13 = the fighter). The end test sends a record below 48 to 48 when the fighter is gone (task state
// 2 or more, or its run freed), and the hold byte and the cleared pad words follow on that frame too.
// Then by the state: 0 waits for the fighter and stands it, 16 roams, chooses a move and runs the
// guard reaction (and goes to 17 in action 56), 17 steers while the fighter's action is 40..95 or 160
// and above, 48 and 49 free the record.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06098582;  // R14, R13, R12, R11, PR

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609F282 and its inner entries: R14 = the record, R13 = the fighter, R12 = 0, R11 = 16, R4 = 48.
SH2_BODY(eng_0609F282, vs::F_0609F282, vs::F_0609F29A, vs::F_0609F2D4, vs::F_0609F2DC, vs::F_0609F2E4,
         vs::F_0609F2EA, vs::F_0609F2FC, vs::F_0609F304, vs::F_0609F338, vs::F_0609F33C, vs::F_0609F374,
         vs::F_0609F380, vs::F_0609F382, vs::F_0609F396, vs::F_0609F3B0, vs::F_0609F3B4)
void eng_0609F282(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609F29A)
        goto e29a;
    else if (entry == vs::F_0609F2D4)
        goto e2d4;
    else if (entry == vs::F_0609F2DC)
        goto e2dc;
    else if (entry == vs::F_0609F2E4)
        goto e2e4;
    else if (entry == vs::F_0609F2EA)
        goto e2ea;
    else if (entry == vs::F_0609F2FC)
        goto e2fc;
    else if (entry == vs::F_0609F304)
        goto e304;
    else if (entry == vs::F_0609F338)
        goto e338;
    else if (entry == vs::F_0609F33C)
        goto e33c;
    else if (entry == vs::F_0609F374)
        goto e374;
    else if (entry == vs::F_0609F380)
        goto e380;
    else if (entry == vs::F_0609F382)
        goto e382;
    else if (entry == vs::F_0609F396)
        goto e396;
    else if (entry == vs::F_0609F3B0)
        goto e3b0;
    else if (entry == vs::F_0609F3B4)
        goto e3b4;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[4] = 48;
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    c->t = c->r[0] >= c->r[4];
    c->r[13] = rd32(c->r[14] + ctl::ACTOR);
    if (c->t) goto hold;
e29a:
    c->r[3] = 2;
    if (rd16(c->r[13] + act::STATE) >= c->r[3] || rd16(c->r[13] + act::RUN) == 0)
        wr16(c->r[14] + ctl::STATE, c->r[4]);
hold:
    c->r[12] = 0;
    c->r[11] = 16;
    if (rds8(k0::STORY_EVENT) != 0) return leave(c);
    wr16(c->r[13] + act::HELD, c->r[12]);
    wr16(c->r[13] + act::PRESSED, c->r[12]);
    wr16(c->r[13] + act::CHANGED, c->r[12]);
    c->r[0] = rd16(c->r[14] + ctl::STATE);
    if (c->r[0] == 0) goto e2e4;
    c->t = c->r[0] == c->r[11];
e2d4:
    if (c->t) {
        c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + ctl::RETARGET);
        c->t = (int32_t)c->r[0] > 0;
        goto e338;
    }
    if (c->r[0] == 17) goto state17;
    c->t = c->r[0] == 48;
e2dc:
    if (c->t) goto end48;
    if (c->r[0] == 49) goto free_record;
    return leave(c);
e2e4:
    c->r[0] = (uint32_t)(int32_t)rds16(c->r[13] + act::STATE);
    c->t = c->r[0] == 0;
e2ea:
    if (c->t) return leave(c);
    wr16(c->r[14] + ctl::RETARGET, c->r[12]);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x0609F2F6u));
    wr8(c->r[13] + act::ACTION, c->r[11]);
    c->r[3] = 2;
e2fc:
    wr8(c->r[13] + act::MOTION, c->r[3]);
    c->r[0] = 136;
    wr32(c->r[13] + act::VX, c->r[12]);
e304:
    c->r[0] = 140;
    wr32(c->r[13] + act::VHEIGHT, c->r[12]);
    wr16(c->r[14] + ctl::STATE, c->r[11]);
    return leave(c);
e338:
    if (c->t) {
        c->r[0] = (uint32_t)(int32_t)rds16(c->r[14] + ctl::RETARGET);
        goto e33c;
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FDEA), img(m, 0x0609F348u));
    wr32(c->r[14] + ctl::TARGET, c->r[0]);
    GRANDOM(c, img(m, 0x0609F350u));
    wr16(c->r[14] + ctl::RETARGET, c->r[0] & 0x4FFu);
    goto roam;
e33c:
    wr16(c->r[14] + ctl::RETARGET, c->r[0] - 1u);
roam:
    if (rd32(c->r[14] + ctl::TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D806), img(m, 0x0609F35Eu));
    }
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FB20), img(m, 0x0609F364u));
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609F3D8), img(m, 0x0609F370u));
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606DCF0), img(m, 0x0609F376u));
    }
    goto action16;
e374:
    c->r[4] = c->r[14];
action16:
    if (rd8(c->r[13] + act::ACTION) != 56) return leave(c);
e380:
    c->r[0] = 17;
e382:
    wr16(c->r[14] + ctl::STATE, c->r[0]);
    return leave(c);
state17:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606FB20), img(m, 0x0609F38Cu));
    wr32(c->r[14] + ctl::OPPONENT, c->r[0]);
    if (c->r[0] != 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609F8BE), img(m, 0x0609F398u));
    }
    goto action17;
e396:
    c->r[4] = c->r[14];
action17:
    c->r[0] = rd8(c->r[13] + act::ACTION);
    if (!(c->r[0] < 40 || (c->r[0] >= 96 && c->r[0] < 160))) return leave(c);
e3b0:
    wr16(c->r[14] + ctl::STATE, c->r[11]);
    return leave(c);
e3b4:
    wr16(c->r[14] + ctl::STATE, c->r[0]);
end48:
    wr16(c->r[14] + ctl::STATE, rd16(c->r[14] + ctl::STATE) + 1u);
free_record:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, k0::F_060093FA);
}
