// The collision pass of the fighting modes: once per frame, after every object has registered its
// boxes, the five pair tests over the box lists in their fixed order, then the lists are emptied. The
// pass draws the lists in the overlay modes, which START cycles while the objects are frozen and the
// setting byte is on.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PAD_BUFFERS = 16;  // two 8-byte pad records: pad 1 at +0, pad 0 at +8

void empty_lists(const sh2_reloc *m) {
    for (uint32_t k = 0; k < 5; ++k) wr8(bss(m, vs::BOX_COUNTS) + k, 0);
}

// One drawing of the four lists 3, 2, 1, 0 with the overlay routine fn; each count as a signed byte.
#define DRAW_BOX_LISTS(c, m, fn, ret)                                                                        \
    do {                                                                                                     \
        GCALL_ARGS((c), (fn), (ret), bss((m), vs::BOXES_4), rds8((c)->r[8]), 152);                           \
        GCALL_ARGS((c), (fn), (ret) + 0x10u, bss((m), vs::BOXES_3), rds8((c)->r[9]), 88);                    \
        GCALL_ARGS((c), (fn), (ret) + 0x20u, bss((m), vs::BOXES_2), rds8((c)->r[10]), 120);                  \
        GCALL_ARGS((c), (fn), (ret) + 0x30u, bss((m), vs::BOXES_1), rds8((c)->r[11]), 72);                   \
    } while (0)

}  // namespace

// 06065FF8 (canonical): one frame of the collision pass task R4 (state +2: 0 set-up, 1 running, 2 end).
// R13 = the task, R14 = 0, R8-R11 = the count bytes of lists 3, 2, 1, 0, R12 = the overlay mode byte.
SH2_BODY(eng_06065FF8, vs::F_06065FF8)
void eng_06065FF8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, vs::SAVES_06065FF8);
    c->r[15] -= PAD_BUFFERS;
    c->r[13] = c->r[4];
    c->r[14] = 0;
    c->r[8] = bss(m, vs::BOX_COUNTS) + 3;
    c->r[9] = bss(m, vs::BOX_COUNTS) + 2;
    c->r[10] = bss(m, vs::BOX_COUNTS) + 1;
    c->r[11] = bss(m, vs::BOX_COUNTS) + 0;
    c->r[12] = bss(m, vs::BOX_OVERLAY);
    switch (rd16(c->r[13] + 2)) {
    case 0:
        empty_lists(m);
        wr8(c->r[12], 0);
        wr16(c->r[13] + 2, rd16(c->r[13] + 2) + 1);
        break;
    case 1:
        if (rd8(c->r[12]) == 1) DRAW_BOX_LISTS(c, m, img(m, vs::F_06068408), img(m, 0x06066040u));
        if (rd8(c->r[12]) == 2) DRAW_BOX_LISTS(c, m, img(m, vs::F_06068630), img(m, 0x06066094u));
        if (rd8(k0::STORY_PAUSE) != 0 && rd8(k0::DEBUG_SWITCH) != 0) {
            c->r[4] = 0;
            push(c, c->r[15] + 8);
            GCALL(c, k0::F_06007D22, img(m, 0x060660E2u));
            c->r[4] = 1;
            push(c, c->r[15] + 4);
            GCALL(c, k0::F_06007D22, img(m, 0x060660F0u));
            c->r[15] += 8;
            if ((rd16(c->r[15] + 8 + 4) | rd16(c->r[15] + 4)) & 0x0800u) {
                c->r[1] = rds8(c->r[12]) + 1;
                c->r[0] = 3;
                GCALL(c, k0::F_0601B7A4, img(m, 0x06066108u));
                wr8(c->r[12], c->r[0]);
            }
            break;
        }
        GCALL_ARGS(c, img(m, vs::F_060663F0), img(m, 0x0606611Cu), c->r[13]);
        GCALL_ARGS(c, img(m, vs::F_060669DA), img(m, 0x06066124u), c->r[13]);
        GCALL_ARGS(c, img(m, vs::F_06066E4C), img(m, 0x0606612Cu), c->r[13]);
        GCALL_ARGS(c, img(m, vs::F_0606763E), img(m, 0x06066134u), c->r[13]);
        GCALL_ARGS(c, img(m, vs::F_06067820), img(m, 0x0606613Cu), c->r[13]);
        empty_lists(m);
        break;
    case 2: GCALL_ARGS(c, k0::F_060093FA, img(m, 0x06066150u), c->r[13]); break;
    default: break;
    }
    c->r[15] += PAD_BUFFERS;
    pop_saves(c, vs::SAVES_06065FF8);
    RTS(c);
}

#undef DRAW_BOX_LISTS
