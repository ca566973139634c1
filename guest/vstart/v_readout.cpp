// The selection screen's file-size readout: a label and the chosen characters' file total as six
// hexadecimal digits and an H, both in the second font colours from the budget up.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vstart/vstart.h"
#include "runtime/sh2_unit.h"

namespace {

enum readout_at { AT_READOUT, AT_DIGIT2, AT_DIGIT3, AT_LAST, AT_AFTER_LABEL };

// R5 = 10: digits from 10 up are letters.
uint32_t hex_char(sh2_ctx *c, uint32_t d) {
    return d < c->r[5] ? 48 + d : 55 + d;
}

// +12 the label's ascii_record, +28 the number's, +44 the number string. R14 = the record, R4 = the
// total, R5 = 10, R6 = 15, R7 = the total shifted for the digit at hand.
void readout(sh2_ctx *c, int at) {
    switch (at) {
    case AT_DIGIT2: goto digit2;
    case AT_DIGIT3: goto digit3;
    case AT_LAST: goto last;
    case AT_AFTER_LABEL: goto after_label;
    default: break;
    }
    push_saves(c, vst::SAVES_060624B8);
    c->r[14] = c->r[4];
    c->r[0] = rd16(c->r[14] + 2);
    if (c->r[0] == 0) {
        wr16(c->r[14] + 12, 24);
        wr16(c->r[14] + 14, 24);
        wr16(c->r[14] + 16, 256);
        wr32(c->r[14] + 20, vst::READOUT_LABEL);
        wr16(c->r[14] + 28, 16);
        wr16(c->r[14] + 30, 32);
        wr16(c->r[14] + 32, 256);
        wr32(c->r[14] + 36, c->r[14] + 44);
        wr16(c->r[14] + 2, 1);
    } else if (c->r[0] != 1) {
        pop_saves(c, vst::SAVES_060624B8);
        RTS(c);
    }
    GCALL(c, vst::F_06061810, 0x06062542u);
    c->r[4] = c->r[0];
    c->r[5] = 10;
    c->r[6] = 15;
    wr8(c->r[14] + 44, hex_char(c, (c->r[4] >> 20) & c->r[6]));
    wr8(c->r[14] + 45, hex_char(c, (c->r[4] >> 16) & c->r[6]));
    c->r[7] = c->r[4] >> 11;
digit2:
    wr8(c->r[14] + 46, hex_char(c, (c->r[7] >> 1) & c->r[6]));
    c->r[7] = c->r[4] >> 3;
digit3:
    wr8(c->r[14] + 47, hex_char(c, (c->r[7] >> 5) & c->r[6]));
    c->r[7] = (c->r[4] >> 4) & c->r[6];
last:
    wr8(c->r[14] + 48, hex_char(c, c->r[7]));
    wr8(c->r[14] + 49, hex_char(c, c->r[4] & c->r[6]));
    wr8(c->r[14] + 50, 72);
    wr8(c->r[14] + 51, 0);
    c->r[0] = (int32_t)c->r[4] >= (int32_t)vst::FILE_BUDGET ? 16 : 0;
    wr16(c->r[14] + 18, c->r[0]);
    wr16(c->r[14] + 34, c->r[0]);
    c->r[4] = c->r[14] + 12;
    GCALL(c, k0::F_0600A422, vst::F_0606261A);
after_label:
    c->r[4] = c->r[14] + 28;
    pop_saves(c, vst::SAVES_060624B8);
    GJUMP(c, k0::F_0600A422);
}

}  // namespace

// 060624B8: the readout's task handler, R4 = its record.
SH2_ENTRY void vstart_060624B8(sh2_ctx *c) {
    readout(c, AT_READOUT);
}
// 06062588, 060625A4, 060625CC: the digits from the third, the fourth and the fifth on.
SH2_ENTRY void vstart_06062588(sh2_ctx *c) {
    readout(c, AT_DIGIT2);
}
SH2_ENTRY void vstart_060625A4(sh2_ctx *c) {
    readout(c, AT_DIGIT3);
}
SH2_ENTRY void vstart_060625CC(sh2_ctx *c) {
    readout(c, AT_LAST);
}
// 0606261A: after the label: the number drawn through a jump, with the frame popped.
SH2_ENTRY void vstart_0606261A(sh2_ctx *c) {
    readout(c, AT_AFTER_LABEL);
}
