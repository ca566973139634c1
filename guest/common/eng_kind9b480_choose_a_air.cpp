// Fighter kind 9B480: its air-attack chooser (bit 0x08 of the group mask +273). A held 0x0002 starts the
// air guard; else the newly pressed 0x0001 or 0x0004 (0x0001 first) starts one of two air attacks, a
// pair with down held and another without. R0 = 1 when a starter was called (whether or not it could
// pay its gauge), else 0. The frame is PR and one stack word that holds the held pad for the pass.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = eng::SAVES_0606B9D4;  // PR

// R0 = r, the stack word dropped, PR popped, back to PR.
void leave(sh2_ctx *c, uint32_t r) {
    c->r[0] = r;
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_BODY(eng_0609EBC8, eng::F_0609EBC8)
void eng_0609EBC8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[2] = rd16(c->r[4] + act::HELD);
    wr16(c->r[15], c->r[2]);
    c->r[3] = rd16(c->r[4] + act::PRESSED);
    uint32_t to = 0, ret = 0;
    if (c->r[2] & 0x0002u) {
        to = img(m, eng::F_0606BFD0), ret = img(m, 0x0609EBD4u);
    } else if (c->r[2] & 0x0020u) {
        if (c->r[3] & 0x0001u)
            to = img(m, eng::F_0606C21A), ret = img(m, 0x0609EC1Cu);
        else if (c->r[3] & 0x0004u)
            to = img(m, eng::F_0609B782), ret = img(m, 0x0609EC24u);
        else
            return leave(c, 0);
    } else if (c->r[3] & 0x0001u) {
        to = img(m, eng::F_0609B7B2), ret = img(m, 0x0609EC58u);
    } else if (c->r[3] & 0x0004u) {
        to = img(m, eng::F_0606C1B4), ret = img(m, 0x0609EC66u);
    } else {
        return leave(c, 0);
    }
    GCALL(c, to, ret);
    leave(c, 1);
}
