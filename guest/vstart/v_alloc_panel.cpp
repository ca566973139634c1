// The attribute allocation screen's information tasks: the two framed panels, the slot's label and
// letter, the character's picture in the slot's colours, its name, its level and the points still to
// distribute. Each task's state word: 0 sets up (then 1) and draws in the same call, 1 draws.
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t slot() {
    return rds8(vst::ALLOC_SLOT);
}
uint32_t id() {
    return rds8(k0::MATCH_ID + slot());
}
uint32_t X(uint32_t t) {
    return rds16(t + 8);
}
uint32_t Y(uint32_t t) {
    return rds16(t + 10);
}
uint32_t G(uint32_t t) {
    return rd32(t + 12);
}

// R0 = 1 when the task draws this frame (its set-up done when the state was 0), 0 when it leaves.
bool begin(uint32_t t) {
    uint32_t s = rd16(t + 2);
    if (s > 1) return false;
    return true;
}

}  // namespace

// 0606389A: the two framed panels, every frame.
SH2_ENTRY void vstart_0606389A(sh2_ctx *c) {
    push_saves(c, vst::SAVES_0606389A);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    if (!begin(c->r[14])) goto out;
    wr16(c->r[14] + 2, 1);
    grect(c->r[15], 12, 6, 308, 78);
    c->r[4] = c->r[15];
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, 0x060638C6u);
    grect(c->r[15], 12, 82, 308, 218);
    c->r[4] = c->r[15];
    c->r[5] = 0;
    c->r[6] = 2;
    GCALL(c, k0::F_06005D4C, 0x060638F0u);
out:
    c->r[15] += 8;
    pop_saves(c, vst::SAVES_0606389A);
    RTS(c);
}

// 06063B1C: the slot label (the fixed label for a slot with a per-character byte).
SH2_ENTRY void vstart_06063B1C(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06063B1C);
    c->r[14] = c->r[4];
    if (!begin(c->r[14])) goto out;
    if (rd16(c->r[14] + 2) == 0) {
        gtext16(c->r[14] + 16, X(c->r[14]), Y(c->r[14]), G(c->r[14]),
                rds8(k0::MATCH_CPU + slot()) != 0 ? vst::ROW_LABEL_OTHER
                                                  : rd32(vst::ROW_LABELS + 4 * slot()));
        wr16(c->r[14] + 2, 1);
    }
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_0600A076, 0x06063B9Cu);
out:
    pop_saves(c, vst::SAVES_06063B1C);
    RTS(c);
}

// 06063BB4: the slot letter (code 64 + match_letter) and the text after it.
SH2_ENTRY void vstart_06063BB4(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06063BB4);
    c->r[14] = c->r[4];
    if (!begin(c->r[14])) goto out;
    if (rd16(c->r[14] + 2) == 0) {
        wr16(c->r[14] + 56, 64 + rds8(k0::MATCH_LETTER + slot()));
        wr16(c->r[14] + 58, 0xFFFF);
        gtext16(c->r[14] + 16, X(c->r[14]), Y(c->r[14]), G(c->r[14]), c->r[14] + 56);
        gtext16(c->r[14] + 36, X(c->r[14]) + 16, Y(c->r[14]), G(c->r[14]) + 0x400, vst::ALLOC_LETTER_TAIL);
        wr16(c->r[14] + 2, 1);
    }
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_0600A076, 0x06063C2Cu);
    c->r[4] = c->r[14] + 36;
    GCALL(c, k0::F_0600A076, 0x06063C34u);
out:
    pop_saves(c, vst::SAVES_06063BB4);
    RTS(c);
}

namespace {

// R13 = the task record, the object at +12.
void picture(sh2_ctx *c, bool stored) {
    if (stored) goto store;
    push_saves(c, vst::SAVES_06063A7E);
    c->r[13] = c->r[4];
    c->r[0] = rd16(c->r[13] + 2);
    if (c->r[0] == 1) goto draw;
    if (c->r[0] != 0) goto out;
    c->r[4] = rd32(vst::ID_FILE_NAMES + 4 * id());
    c->r[5] = vst::PICTURE_FILE;
    GCALL(c, k0::F_06009124, 0x06063AA4u);
    c->r[4] = k0::PICTURE_PALETTE;
    c->r[5] = vst::PICTURE_FILE + rd32(vst::PICTURE_FILE + 12) + 2 * rds16(k0::MATCH_PALETTE + 2 * slot());
    c->r[6] = 16;
    GCALL(c, k0::F_06009908, 0x06063AC2u);
    c->r[4] = c->r[13] + 12;
    GCALL(c, k0::F_06005C04, 0x06063ACAu);
    c->r[14] = c->r[13] + 12;
    wr32(c->r[14] + 40, vst::PICTURE_FILE + rd32(vst::PICTURE_FILE));
    wr16(c->r[14] + 12, rd16(c->r[13] + 8));
    wr16(c->r[14] + 14, rd16(c->r[13] + 10));
    wr16(c->r[14] + 8, 203);
    wr16(c->r[14] + 28, 256);
    wr16(c->r[14] + 34, 32);
    c->r[0] = 1;
store:
    wr16(c->r[13] + 2, c->r[0]);
draw:
    c->r[4] = c->r[13] + 12;
    GCALL(c, k0::F_06005CCA, 0x06063B0Au);
out:
    pop_saves(c, vst::SAVES_06063A7E);
    RTS(c);
}

}  // namespace

// 06063A7E: the character's picture: its file loaded, the slot's 16 colours taken from it, drawn as
// one object.
SH2_ENTRY void vstart_06063A7E(sh2_ctx *c) {
    picture(c, false);
}
// 06063B00: the end of the set-up: R0 = the new state, R13 = the task record.
SH2_ENTRY void vstart_06063B00(sh2_ctx *c) {
    picture(c, true);
}

// 06063C4E: the character's name.
SH2_ENTRY void vstart_06063C4E(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06063C4E);
    c->r[14] = c->r[4];
    if (!begin(c->r[14])) goto out;
    if (rd16(c->r[14] + 2) == 0) {
        gtext16(c->r[14] + 16, X(c->r[14]), Y(c->r[14]), G(c->r[14]), rd32(vst::CHAR_NAMES + 4 * id()));
        wr16(c->r[14] + 2, 1);
    }
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_0600A076, 0x06063CB6u);
out:
    pop_saves(c, vst::SAVES_06063C4E);
    RTS(c);
}

// 06063CD0: a label and the level, written once at the set-up.
SH2_ENTRY void vstart_06063CD0(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06063CD0);
    c->r[14] = c->r[4];
    if (!begin(c->r[14])) goto out;
    if (rd16(c->r[14] + 2) != 0) goto draw;
    gtext16(c->r[14] + 16, X(c->r[14]), Y(c->r[14]), G(c->r[14]), vst::ALLOC_LEVEL_LABEL);
    gtext16(c->r[14] + 36, X(c->r[14]) + 48, Y(c->r[14]), G(c->r[14]) + 0x400, c->r[14] + 56);
    c->r[4] = rd8(rd32(vst::ALLOC_RECORD) + vst::REC_LEVEL);
    c->r[5] = c->r[14] + 56;
    c->r[6] = 0xFFFFFFFDu;
    GCALL(c, k0::F_0600A1EE, 0x06063D36u);
    wr16(c->r[14] + 62, 0xFFFF);
    wr16(c->r[14] + 2, 1);
draw:
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_0600A076, 0x06063D50u);
    c->r[4] = c->r[14] + 36;
    GCALL(c, k0::F_0600A076, 0x06063D58u);
out:
    pop_saves(c, vst::SAVES_06063CD0);
    RTS(c);
}

// 06063D70: R0 = the remaining points of alloc_record: the level less the six bonuses (R0-R4 only).
SH2_ENTRY void vstart_06063D70(sh2_ctx *c) {
    c->r[4] = rd32(vst::ALLOC_RECORD);
    c->r[0] = rd8(c->r[4] + vst::REC_LEVEL);
    for (c->r[3] = 0; c->r[3] < 6; ++c->r[3]) c->r[0] -= rd8(c->r[4] + vst::REC_BONUS + c->r[3]);
    RTS(c);
}

// 06063DB6: a label, the remaining points (redrawn every frame) and the text after them. R13 = the
// digit count.
SH2_ENTRY void vstart_06063DB6(sh2_ctx *c) {
    push_saves(c, vst::SAVES_06063DB6);
    c->r[14] = c->r[4];
    if (!begin(c->r[14])) goto out;
    if (rd16(c->r[14] + 2) == 0) {
        gtext16(c->r[14] + 16, X(c->r[14]), Y(c->r[14]), G(c->r[14]), vst::ALLOC_REMAIN_LABEL);
        gtext16(c->r[14] + 36, X(c->r[14]) + 64, Y(c->r[14]), G(c->r[14]) + 0x400, c->r[14] + 76);
        gtext16(c->r[14] + 56, rd16(c->r[14] + 56), Y(c->r[14]), G(c->r[14]) + 0x600, vst::ALLOC_REMAIN_TAIL);
        wr16(c->r[14] + 2, 1);
    }
    GCALL(c, vst::F_06063D70, 0x06063E2Au);
    c->r[4] = c->r[0];
    c->r[5] = c->r[14] + 76;
    c->r[6] = 0xFFFFFFFDu;
    GCALL(c, k0::F_0600A1EE, 0x06063E36u);
    c->r[13] = c->r[0];
    wr16(c->r[14] + 76 + 2 * c->r[13], 0xFFFF);
    wr16(c->r[14] + 36 + 16, 1);
    wr16(c->r[14] + 56, X(c->r[14]) + 72 + 8 * c->r[13]);
    wr16(c->r[14] + 56 + 16, 1);
    c->r[4] = c->r[14] + 16;
    GCALL(c, k0::F_0600A076, 0x06063E6Au);
    c->r[4] = c->r[14] + 36;
    GCALL(c, k0::F_0600A076, 0x06063E72u);
    c->r[4] = c->r[14] + 56;
    GCALL(c, k0::F_0600A076, 0x06063E7Au);
out:
    pop_saves(c, vst::SAVES_06063DB6);
    RTS(c);
}
