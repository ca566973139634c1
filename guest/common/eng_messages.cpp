// The message queue, the message-table variables and the message window's set-up: leaf routines that
// post messages, choice lists and captions for the message window task and report what it shows, and
// the set-up of the window task's record.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PORTRAIT = 8, CELL = 68, SPEAKER = 132, CONFIRMED = 136, DELAY = 138, SPEED = 139,
                   COUNT = 148, CELLS = 156;

void set_table(sh2_ctx *c, const sh2_reloc *m, uint32_t var) {
    c->r[1] = bss(m, var);
    wr32(c->r[1], c->r[4]);
    RTS(c);
}

}  // namespace

// 060653F0, 060653F6, 060653FC, 06065402 (canonical): the message, choice, caption and glyph tables = R4.
SH2_BODY(eng_060653F0, vs::F_060653F0)
void eng_060653F0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_table(c, m, vs::MESSAGE_TABLE);
}
SH2_BODY(eng_060653F6, vs::F_060653F6)
void eng_060653F6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_table(c, m, vs::CHOICE_TABLE);
}
SH2_BODY(eng_060653FC, vs::F_060653FC)
void eng_060653FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_table(c, m, vs::CAPTION_TABLE);
}
SH2_BODY(eng_06065402, vs::F_06065402)
void eng_06065402(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    set_table(c, m, vs::GLYPH_TABLE);
}

// 06065408 (canonical): window set-up of the task record R4: the text tables from the message data
// header, an empty window and queue, the portrait and text-cell records. R0 = R4.
SH2_BODY(eng_06065408, vs::F_06065408)
void eng_06065408(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t queue = bss(m, vs::MESSAGE_QUEUE);
    push_saves(c, vs::SAVES_06065408);
    c->r[14] = c->r[4];
    wr32(bss(m, vs::GLYPH_TABLE), rd32(eng::MESSAGE_FILE + 0x04));
    wr32(bss(m, vs::CHOICE_TABLE), rd32(eng::MESSAGE_FILE + 0x0C));
    wr32(bss(m, vs::CAPTION_TABLE), rd32(eng::MESSAGE_FILE + 0x10));
    wr16(c->r[14] + COUNT, 0);
    wr16(c->r[14] + CELLS, 0);
    wr8(c->r[14] + CONFIRMED, 0);
    for (uint32_t i = 5; i-- > 0;) wr16(queue + 2 * i, 0);
    wr16(bss(m, vs::CHOICE_REQUEST), 0);
    wr16(bss(m, vs::CAPTION_REQUEST), 0);
    wr8(c->r[14] + DELAY, 0);
    wr8(c->r[14] + SPEED, 4);
    wr16(c->r[14] + SPEAKER, 0xFFFFu);
    c->r[4] = c->r[14] + PORTRAIT;
    GCALL(c, k0::F_06005C04, img(m, 0x06065440u));
    wr16(c->r[14] + PORTRAIT + 2, 1);
    wr16(c->r[14] + PORTRAIT + 24, 10);
    wr16(c->r[14] + PORTRAIT + 28, 511);
    c->r[4] = c->r[14] + CELL;
    GCALL(c, k0::F_06005CB2, img(m, 0x0606545Au));
    c->r[1] = c->r[14] + CELL;
    wr16(c->r[1] + 24, 5);
    wr16(c->r[1] + 28, 511);
    wr16(c->r[1] + 32, 128);
    wr16(c->r[1] + 18, 0x100);
    wr16(c->r[1] + 16, 0x100);
    wr16(c->r[1] + 20, 0);
    wr16(c->r[1] + 6, 0);
    wr16(c->r[1] + 26, 0x110);
    c->r[0] = c->r[14];
    pop_saves(c, vs::SAVES_06065408);
    RTS(c);
}

// 060654A8 (canonical): queues message R4 (bit 15 = new) in the first free entry; with all five busy it
// is lost.
SH2_BODY(eng_060654A8, vs::F_060654A8)
void eng_060654A8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[5] = (c->r[4] | 0x8000u) & 0xFFFFu;
    c->r[1] = bss(m, vs::MESSAGE_QUEUE);
    for (c->r[0] = 0; c->r[0] < 10; c->r[0] += 2) {
        if ((rd16(c->r[1] + c->r[0]) & 0x7FFFu) == 0) {
            wr16(c->r[1] + c->r[0], c->r[5]);
            RTS(c);
        }
    }
    RTS(c);
}

// 060654CE (canonical): replaces the queue with message R4: entry 0 = R4 | 0x8000 (two byte stores),
// entries 1-4 = 0. R0 = 0.
SH2_BODY(eng_060654CE, vs::F_060654CE)
void eng_060654CE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[1] = bss(m, vs::MESSAGE_QUEUE);
    c->r[4] |= 0x8000u;
    wr8(c->r[1], c->r[4] >> 8);
    wr8(c->r[1] + 1, c->r[4]);
    c->r[0] = 0;
    for (uint32_t i = 1; i < 5; ++i) wr16(c->r[1] + 2 * i, c->r[0]);
    RTS(c);
}

// 060654FA (canonical): requests choice list R4 with the options of mask R5 hidden.
SH2_BODY(eng_060654FA, vs::F_060654FA)
void eng_060654FA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    wr16(bss(m, vs::CHOICE_REQUEST), c->r[4] | 0x8000u);
    wr16(bss(m, vs::CHOICE_HIDDEN), c->r[5]);
    RTS(c);
}

// 06065508 (canonical): requests caption R4.
SH2_BODY(eng_06065508, vs::F_06065508)
void eng_06065508(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    wr16(bss(m, vs::CAPTION_REQUEST), c->r[4] | 0x8000u);
    RTS(c);
}

// 06065558 (canonical): R0 = the message at the head of the queue (0 = none shown or queued).
SH2_BODY(eng_06065558, vs::F_06065558)
void eng_06065558(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = rd16(bss(m, vs::MESSAGE_QUEUE)) & 0x7FFFu;
    RTS(c);
}

// 06065562 (canonical): R0 = the choice request, sign-extended: negative while waiting, the list while
// shown, 0 once answered.
SH2_BODY(eng_06065562, vs::F_06065562)
void eng_06065562(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = rds16(bss(m, vs::CHOICE_REQUEST));
    RTS(c);
}

// 06065568 (canonical): R0 = the caption request, sign-extended.
SH2_BODY(eng_06065568, vs::F_06065568)
void eng_06065568(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = rds16(bss(m, vs::CAPTION_REQUEST));
    RTS(c);
}
