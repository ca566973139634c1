// The ten setting rows of the options screen: task handlers (R4 = the row's options_row_task) that
// draw the row's text centred on it and, while the options cursor is on the row, a highlight bar and
// the LEFT / RIGHT change of the row's setting. Rows 0 and 1 step a value both ways, row 6 mirrors
// its value into the sound driver's output byte, the others toggle a setting byte. R14 = the record;
// an 8-byte rectangle below the saves.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/option/option.h"
#include "runtime/sh2_unit.h"

namespace {

// A row: its cursor value, its routine's start (its return points follow it), its setting, and the
// texts for a nonzero and a zero setting.
struct row_desc {
    uint32_t row, base, setting, on, off;
};
constexpr row_desc ROW0{0, 0x06060DA4u, 0x0601D7C4u, 0, 0};
constexpr row_desc ROW1{1, 0x06061236u, 0x0601D7C6u, 0, 0};
constexpr row_desc ROW2{2, 0x06061328u, 0x0601D7C8u, 0x060658C4u, 0x060658D5u};
constexpr row_desc ROW3{3, 0x06060E8Eu, 0x0601D7C9u, 0x060657CDu, 0x060657E5u};
constexpr row_desc ROW4{4, 0x06060F6Cu, 0x0601D7CAu, 0x060657FEu, 0x0606580Cu};
constexpr row_desc ROW5{5, 0x06061048u, 0x0601D7CBu, 0x0606581Bu, 0x0606582Du};
constexpr row_desc ROW6{6, 0x06061124u, 0, 0x06065840u, 0x0606584Du};  // the value is +28 of the record
constexpr row_desc ROW7{7, 0x06061400u, 0x0601D7CCu, 0x060658E7u, 0x060658FBu};
constexpr row_desc ROW8{8, 0x060614DCu, 0x0601D7CDu, 0x06065910u, 0x06065921u};
constexpr row_desc ROW9{9, 0x060615B8u, 0x0601D6C0u, 0x0606593Du, 0x06065933u};

constexpr uint32_t ROW0_TEXTS[3] = {0x060657AAu, 0x060657B5u, 0x060657C2u};
constexpr uint32_t ROW1_TEXTS = 0x060658B4u;  // u32 x 4, by the value
constexpr uint32_t SOUND_AREA = 0x0604742Cu;  // u32: the sound driver's host area; +3 its output byte

enum { AT_START, AT_CHAIN, AT_RIGHT, AT_TEXT12, AT_RUNNING };

// Row 6's mirror: the output byte 0 when the shown value is nonzero, else 0x80.
uint32_t output_byte() {
    return rd32(SOUND_AREA) + 3;
}

void highlight(sh2_ctx *c) {
    uint32_t x = rds16(c->r[14] + 8), y = rds16(c->r[14] + 10);
    wr16(c->r[15], x - 144);
    wr16(c->r[15] + 2, y - 2);
    wr16(c->r[15] + 4, x + 144);
    wr16(c->r[15] + 6, y + 10);
    c->r[4] = c->r[15];
    c->r[5] = 64;
    c->r[6] = 19;
}

void row_body(sh2_ctx *c, const row_desc &d, int at) {
    switch (at) {
    case AT_RIGHT: goto right;
    case AT_TEXT12: goto text12;
    case AT_RUNNING: goto running;
    default: break;
    }
    if (at == AT_START) {
        push(c, c->r[14]);
        c->r[14] = c->r[4];
    }
    push_saves(c, opt::SAVES_06060DA4, 1);
    c->r[15] -= 8;
    if (rd16(c->r[14] + 2) == 0) {
        wr16(c->r[14] + 14, rd16(c->r[14] + 10));
        wr16(c->r[14] + 18, 0);
        wr16(c->r[14] + 16, 0x0100);
        if (d.row == 6) wr8(c->r[14] + 28, rd8(output_byte()) == 0 ? 1 : 0);
        wr16(c->r[14] + 2, 1);
    }
running:
    if (rd16(c->r[14] + 2) != 1) goto out;
    if (rds16(opt::CURSOR) != d.row) goto text;
    if (d.row == 0) {
        c->r[4] = 12;
        GCALL(c, k0::F_06007F68, 0x06060DCAu);
        if (c->r[0] & 0x0040u) {
            c->r[4] = 0;
            GCALL(c, k0::F_060084E4, 0x06060DD6u);
            wr8(d.setting, rd8(d.setting) - 1);
            if ((int32_t)rds8(d.setting) < 0) wr8(d.setting, 2);
        }
    right:
        c->r[4] = 12;
        GCALL(c, k0::F_06007F68, 0x06060E04u);
        if (c->r[0] & 0x0080u) {
            c->r[4] = 0;
            GCALL(c, k0::F_060084E4, 0x06060E10u);
            wr8(d.setting, rd8(d.setting) + 1);
            if ((int32_t)rds8(d.setting) > 2) wr8(d.setting, 0);
        }
    } else if (d.row == 1) {
        c->r[4] = 12;
        GCALL(c, k0::F_06007F68, 0x0606125Au);
        if (c->r[0] & 0x0080u) {
            c->r[4] = 0;
            GCALL(c, k0::F_060084E4, 0x06061266u);
            wr16(d.setting, rd16(d.setting) + 1);
            if ((int32_t)rds16(d.setting) > 3) wr16(d.setting, 0);
        }
        c->r[4] = 12;
        GCALL(c, k0::F_06007F68, 0x06061282u);
        if (c->r[0] & 0x0040u) {
            c->r[4] = 0;
            GCALL(c, k0::F_060084E4, 0x0606128Eu);
            wr16(d.setting, rd16(d.setting) - 1);
            if ((int32_t)rds16(d.setting) < 0) wr16(d.setting, 3);
        }
    } else {
        c->r[4] = 12;
        GCALL(c, k0::F_06007F68, d.base + 0x24u);
        if (c->r[0] & 0x00C0u) {
            c->r[4] = 0;
            GCALL(c, k0::F_060084E4, d.base + 0x30u);
            if (d.row == 6) {
                wr8(c->r[14] + 28, rd8(c->r[14] + 28) ^ 1);
                wr8(output_byte(), rd8(c->r[14] + 28) != 0 ? 0 : 0x80);
            } else {
                wr8(d.setting, rd8(d.setting) ^ 1);
            }
        }
    }
    highlight(c);
    GCALL(c, k0::F_06005E26, d.row == 0 ? 0x06060E44u : d.base + 0x6Cu);
text:
    if (d.row == 0) {
        if (rds8(d.setting) == 0) {
            wr32(c->r[14] + 20, ROW0_TEXTS[0]);
            goto draw;
        }
    text12:
        wr32(c->r[14] + 20, rds8(d.setting) == 1 ? ROW0_TEXTS[1] : ROW0_TEXTS[2]);
    } else if (d.row == 1) {
        wr32(c->r[14] + 20, rd32(ROW1_TEXTS + 4 * rd16(d.setting)));
    } else if (d.row == 6) {
        wr32(c->r[14] + 20, rd8(c->r[14] + 28) != 0 ? d.on : d.off);
    } else {
        wr32(c->r[14] + 20, rd8(d.setting) != 0 ? d.on : d.off);
    }
draw:
    c->r[4] = rd32(c->r[14] + 20);
    GCALL(c, k0::F_0600A49C, d.row == 0 ? 0x06060E6Cu : d.base + 0x80u);
    wr16(c->r[14] + 12, rd16(c->r[14] + 8) - 4 * c->r[0]);
    c->r[4] = c->r[14] + 12;
    GCALL(c, k0::F_0600A422, d.row == 0 ? 0x06060E76u : d.base + 0x8Au);
out:
    c->r[15] += 8;
    pop_saves(c, opt::SAVES_06060DA4);
    RTS(c);
}

}  // namespace

SH2_ENTRY void option_06060DA4(sh2_ctx *c) {
    row_body(c, ROW0, AT_START);
}
SH2_ENTRY void option_06060DA8(sh2_ctx *c) {
    row_body(c, ROW0, AT_CHAIN);
}
SH2_ENTRY void option_06060DFE(sh2_ctx *c) {
    row_body(c, ROW0, AT_RIGHT);
}
SH2_ENTRY void option_06060E5C(sh2_ctx *c) {
    row_body(c, ROW0, AT_TEXT12);
}
SH2_ENTRY void option_06060E8E(sh2_ctx *c) {
    row_body(c, ROW3, AT_START);
}
SH2_ENTRY void option_06060EA2(sh2_ctx *c) {
    row_body(c, ROW3, AT_RUNNING);
}
SH2_ENTRY void option_06060F6C(sh2_ctx *c) {
    row_body(c, ROW4, AT_START);
}
SH2_ENTRY void option_06061048(sh2_ctx *c) {
    row_body(c, ROW5, AT_START);
}
SH2_ENTRY void option_06061124(sh2_ctx *c) {
    row_body(c, ROW6, AT_START);
}
SH2_ENTRY void option_06061236(sh2_ctx *c) {
    row_body(c, ROW1, AT_START);
}
SH2_ENTRY void option_06061328(sh2_ctx *c) {
    row_body(c, ROW2, AT_START);
}
SH2_ENTRY void option_06061400(sh2_ctx *c) {
    row_body(c, ROW7, AT_START);
}
SH2_ENTRY void option_060614DC(sh2_ctx *c) {
    row_body(c, ROW8, AT_START);
}
SH2_ENTRY void option_060615B8(sh2_ctx *c) {
    row_body(c, ROW9, AT_START);
}
