// Response scaling: the target's 2-bit response code for the effect's class scales a damage or a
// healing amount. Classes 0 and 1 read bits 0-1 of the response word, 8 to 12 the pairs above; any
// other class has the default code.
#include "guest/common/eng.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// R14 = the code of class R4 in the word at R5 + R0 (limit R3, default R7).
void response_code(sh2_ctx *c) {
    c->r[4] &= 0xFFu;
    c->r[1] = rd16(c->r[5] + c->r[0]);
    c->r[14] = c->r[4] <= c->r[3] ? (c->r[1] & 3u) : c->r[7];
    if (c->r[4] >= 8 && c->r[4] <= 12) c->r[14] = (c->r[1] >> (2 * (c->r[4] - 7))) & 3u;
}

uint32_t half(uint32_t v) {
    return (uint32_t)((int32_t)(int16_t)(uint16_t)v / 2);
}

}  // namespace

// 06070FDA (canonical): damage scaling: R7 = 0, R0 = 256, R3 = 1, then the body 06070FE0: code 0 keeps
// the amount R6, 1 doubles it, 2 halves its low 16 bits (signed, toward zero), 3 gives 0. R0 = R6 =
// the result.
SH2_BODY(eng_06070FDA, vs::F_06070FDA, vs::F_06070FE0)
void eng_06070FDA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    (void)m;
    if (entry != vs::F_06070FE0) {
        c->r[7] = 0;
        c->r[0] = 256;
        c->r[3] = 1;
    }
    push_saves(c, vs::SAVES_06070FE0);
    response_code(c);
    switch (c->r[14]) {
    case 1: c->r[6] <<= 1; break;
    case 2: c->r[6] = half(c->r[6]); break;
    case 3: c->r[6] = 0; break;
    default: break;
    }
    c->r[0] = c->r[6];
    pop_saves(c, vs::SAVES_06070FE0);
    RTS(c);
}

// 06071098 (canonical): healing scaling of amount R6 by the response of target R5 to class R4: code 0
// halves it, 1 negates it, 2 keeps it, 3 gives 0. R0 = R6 = the result.
SH2_BODY(eng_06071098, vs::F_06071098)
void eng_06071098(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    (void)m;
    push_saves(c, vs::SAVES_06070FE0);
    c->r[7] = 0;
    c->r[0] = 256;
    c->r[3] = 1;
    response_code(c);
    switch (c->r[14]) {
    case 0: c->r[6] = half(c->r[6]); break;
    case 1: c->r[6] = 0u - c->r[6]; break;
    case 3: c->r[6] = 0; break;
    default: break;
    }
    c->r[0] = c->r[6];
    pop_saves(c, vs::SAVES_06070FE0);
    RTS(c);
}
