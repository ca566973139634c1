// The kernel's flag words, held by GAME.BIN and VS.BIN at their own addresses: test, set and clear one
// bit by a packed key (word index in bits 31-16, signed; bit number in bits 15-0, taken modulo 32).
// Each saves R8 and PR and a copy of R4, which it drops unrestored; the mask comes from the shift
// routine with R4 = 1. The test keeps the word in R8 across the call, the set and the clear its
// address, so their read-modify-write follows the call.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

enum flag_op { TEST, SET, CLEAR };

// After the saves: R3 = the word index, R5 = the key, R2 = the shift routine.
void flag_update(sh2_ctx *c, flag_op op, uint32_t ret) {
    push(c, c->r[4]);
    c->r[8] = k0::STORY_FLAGS + 4 * c->r[3];
    if (op == TEST) c->r[8] = rd32(c->r[8]);
    c->r[5] &= 0xFFFFu;
    c->r[4] = 1;
    GCALL(c, c->r[2], ret);
    if (op == TEST) {
        c->r[0] &= c->r[8];
    } else if (op == SET) {
        c->r[2] = rd32(c->r[8]) | c->r[0];
        wr32(c->r[8], c->r[2]);
    } else {
        c->r[0] = ~c->r[0];
        c->r[2] = rd32(c->r[8]) & c->r[0];
        wr32(c->r[8], c->r[2]);
    }
    c->r[15] += 4;
    pop_saves(c, vs::SAVES_06061C9C);
    RTS(c);
}

void flag_head(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, vs::SAVES_06061C9C);
    c->r[3] = sx16(c->r[4] >> 16);
    c->r[5] = c->r[4];
    c->r[2] = img(m, vs::F_060D1F88);
}

}  // namespace

// 06061C9C (canonical): R0 = flag word AND the key's bit (non-zero when set).
SH2_BODY(eng_06061C9C, vs::F_06061C9C)
void eng_06061C9C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    flag_head(c, m);
    flag_update(c, TEST, img(m, 0x06061CB2u));
}

// 06061CC6: sets the key's bit; R0 = the mask, R2 = the new word. Its later entries run the chain from
// their step: 06061CCC (R3 = R5 = the key, R2 = the shift routine) pushes R8 and takes the word index
// from the key's high half, 06061CD0 (R8 pushed, R3 = that half) pushes PR and sign-extends it.
SH2_BODY(eng_06061CC6, vs::F_06061CC6, vs::F_06061CCC, vs::F_06061CD0)
void eng_06061CC6(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06061CC6) {
        c->r[3] = c->r[4];
        c->r[5] = c->r[4];
        c->r[2] = img(m, vs::F_060D1F88);
    }
    push_saves(c, vs::SAVES_06061C9C, entry == vs::F_06061CD0 ? 1 : 0);
    if (entry != vs::F_06061CD0) c->r[3] >>= 16;
    c->r[3] = sx16(c->r[3]);
    flag_update(c, SET, img(m, 0x06061CE2u));
}

// 06061CF4: clears the key's bit; R0 = NOT the mask, R2 = the new word.
SH2_BODY(eng_06061CF4, vs::F_06061CF4)
void eng_06061CF4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    flag_head(c, m);
    flag_update(c, CLEAR, img(m, 0x06061D0Au));
}
