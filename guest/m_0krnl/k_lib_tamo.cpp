// The tamo peripheral library: set-up, the per-frame collection that publishes the previous complete
// cycle's tables (double-buffered) and issues the next combined status-and-peripheral command, and
// the small routines that keep the tables.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Issues the combined command with the three parameters: R0 = 1 when the tamo is busy, else 0.
void issue_command(sh2_ctx *c) {
    c->r[1] = k0::TAMO_SF;
    c->r[0] = rd8(c->r[1]);
    if (c->r[0] & 1) {
        c->r[0] = 1;
        RTS(c);
    }
    wr8(c->r[1], 1);
    for (uint32_t k = 0; k < 3; ++k) wr8(k0::TAMO_IREG0 + 2 * k, rd8(k0::PER_PARAMS + k));
    wr8(k0::TAMO_COMREG, 0x10);
    c->r[0] = 0;
    RTS(c);
}

void swap_words(uint32_t a, uint32_t b, uint32_t tmp) {
    wr32(tmp, rd32(a));
    wr32(a, rd32(b));
    wr32(b, rd32(tmp));
}

// The address of byte `off` of the back entry (entries written); MACL saved around the multiply.
void entry_byte(sh2_ctx *c, uint32_t off) {
    push_saves(c, k0::SAVES_06015FD4);
    sh2_mul_l(c, rd32(k0::PER_ENTRIES), rd8(k0::PER_KEPT) + 2);
    c->r[1] = rd32(k0::PER_BACK_TABLE) + c->macl + off;
    wr8(c->r[1], c->r[4]);
    pop_saves(c, k0::SAVES_06015FD4);
    RTS(c);
}

}  // namespace

// 06015428: R4 = mode (0 status, 1 peripherals, 2 both), R5 = maximum entries, R6 = data bytes kept,
// R7 = the table buffer, stack: the collection interval. Installs the tamo interrupt handler, then
// issues the first command: R0 = 1 when the tamo was busy.
SH2_ENTRY void m_0krnl_06015428(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06015428);
    c->r[10] = 0xF0;
    c->r[11] = k0::PER_KEPT;
    c->r[12] = k0::PER_BUFFER;
    c->r[13] = k0::PER_PARAMS;
    c->r[14] = 0;
    wr8(k0::PER_INCOMPLETE, 0);
    wr8(k0::PER_RESET_FLAG, 0);
    wr32(k0::PER_RESET_COUNT, 0);
    wr8(c->r[13], 0);
    wr8(c->r[13] + 1, 0);
    wr8(c->r[13] + 2, c->r[10]);
    wr8(k0::TAMO_DDR1, 0);
    wr8(k0::TAMO_DDR2, 0);
    wr8(k0::TAMO_EXLE, 0);
    wr8(k0::TAMO_IOSEL, 0);
    wr8(k0::PER_MODE, c->r[4]);
    switch (c->r[4] & 0xFF) {
    case 0:
        wr8(c->r[13], 1);
        wr8(c->r[13] + 1, 0);
        wr8(k0::PER_STATUS_VALID, 0);
        break;
    case 1:
        wr8(c->r[13], 0);
        wr8(c->r[13] + 1, 0x08);
        break;
    case 2:
        wr8(c->r[13], 1);
        wr8(c->r[13] + 1, 0x08);
        wr8(k0::RTC_READY, 0);
        break;
    }
    if ((c->r[4] & 0xFF) == 1 || (c->r[4] & 0xFF) == 2) {
        wr8(c->r[11], c->r[6]);
        wr16(k0::PER_MAX, c->r[5]);
        wr8(k0::PER_INTERVAL, rd32(c->r[15] + 28));
        wr32(c->r[12], c->r[7]);
        wr32(k0::PER_INTERVAL_COUNT, 0);
        if ((c->r[6] & 0xFF) > 15) wr8(c->r[13] + 1, rd8(c->r[13] + 1) | 0x50);
        wr32(k0::RTC_RECORD_A_PTR, k0::RTC_RECORD_A);
        wr32(k0::RTC_RECORD_PTR, k0::RTC_RECORD_B);
        wr32(k0::PER_BACK_PORTS, k0::PER_PORTS_A);
        wr32(k0::PER_FRONT_PORTS, k0::PER_PORTS_B);
        wr8(k0::PER_PORTS_B, c->r[10]);
        wr8(k0::PER_PORTS_B + 1, 0);
        wr8(k0::PER_PORTS_B + 2, c->r[10]);
        wr8(k0::PER_PORTS_B + 3, 0);
        sh2_mul_l(c, rd16(k0::PER_MAX), rd8(c->r[11]) + 2);
        wr32(k0::PER_FRONT_TABLE, c->r[7]);
        wr32(k0::PER_BACK_TABLE, c->r[7] + c->macl);
        wr32(k0::PER_STAGING, c->r[7] + 2 * c->macl);
        wr8(k0::PER_TIME_NEW, 0);
        GCALL(c, k0::F_06015EA8, 0x06015514u);
    }
    c->r[4] = 0x47;
    c->r[5] = k0::F_060157B6;
    GCALL(c, rd32(k0::BIOS_SET_ORIX_INT), 0x0601552Au);
    c->r[4] = 0xFFFFFF7Fu;
    c->r[5] = 0;
    GCALL(c, rd32(k0::BIOS_CHANGE_MASK), 0x06015536u);
    pop_saves(c, k0::SAVES_06015428);
    issue_command(c);
}

// 060155C2: publishes the previous cycle: [R4] = the front entry table, [R5] = the front port-record
// set, then the next command. R0 = 0 (also while the interval runs), 1 when busy or in mode 0.
SH2_ENTRY void m_0krnl_060155C2(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060155C2);
    c->r[15] -= 8;
    wr32(c->r[15], c->r[4]);
    wr32(c->r[15] + 4, c->r[5]);
    c->r[8] = 2;
    c->r[9] = 0xF0;
    c->r[10] = k0::PER_TABLE_TMP;
    c->r[11] = k0::PER_INCOMPLETE;
    c->r[12] = k0::PER_BACK_PORTS;
    c->r[14] = k0::PER_PORT;
    c->r[0] = rd8(k0::PER_MODE);
    if (c->r[0] != 1 && c->r[0] != 2) {
        wr32(c->r[4], 0);
        c->r[0] = 1;
        goto out;
    }
    if (rd8(k0::TAMO_SR) & 0x10) {
        wr32(k0::PER_RESET_COUNT, rd32(k0::PER_RESET_COUNT) + 1);
        if ((int32_t)rd32(k0::PER_RESET_COUNT) > 2) {
            wr8(k0::PER_RESET_FLAG, 1);
            wr32(k0::PER_RESET_COUNT, rd32(k0::PER_RESET_COUNT) - 1);
        }
    } else {
        wr8(k0::PER_RESET_FLAG, 0);
        wr32(k0::PER_RESET_COUNT, 0);
    }
    if ((int32_t)rd32(k0::PER_INTERVAL_COUNT) < (int32_t)rd8(k0::PER_INTERVAL)) {
        wr32(k0::PER_INTERVAL_COUNT, rd32(k0::PER_INTERVAL_COUNT) + 1);
        c->r[0] = 0;
        goto out;
    }
    wr32(k0::PER_INTERVAL_COUNT, 0);
    if (rd32(k0::PER_ENTRIES) != 0 && rd8(k0::PER_PARSE_STATE) != 2) {
        wr8(c->r[11], 0);
    } else {
        wr8(c->r[11], rd8(c->r[11]) + 1);
        if (rd8(c->r[11]) < 3) {
            GCALL(c, k0::F_06016020, 0x06015660u);
        } else {
            if (rd8(k0::PER_EXT_SIZE_EXPECTED)) {
                c->r[4] = 0x0F;
                GCALL(c, k0::F_06015FF2, 0x06015676u);
            }
            if ((int32_t)rd32(k0::PER_CONNECTORS) > 0) wr32(c->r[14], rd32(c->r[14]) + 1);
            GCALL(c, k0::F_06015F78, 0x0601568Eu);
            while ((int32_t)rd32(c->r[14]) < (int32_t)c->r[8]) {
                wr8(rd32(c->r[12]) + 2 * rd32(c->r[14]), c->r[9]);
                wr8(rd32(c->r[12]) + 2 * rd32(c->r[14]) + 1, 0);
                wr32(c->r[14], rd32(c->r[14]) + 1);
            }
            wr8(c->r[11], rd8(c->r[11]) - 1);
        }
    }
    if (rd8(k0::RTC_READY)) {
        wr8(k0::PER_TIME_NEW, 1);
        swap_words(k0::RTC_RECORD_A_PTR, k0::RTC_RECORD_PTR, k0::PER_TABLE_TMP);
    } else {
        wr8(k0::PER_TIME_NEW, 0);
    }
    swap_words(c->r[12], k0::PER_FRONT_PORTS, k0::PER_PORTS_TMP);
    swap_words(k0::PER_BACK_TABLE, k0::PER_FRONT_TABLE, c->r[10]);
    wr32(rd32(c->r[15]), rd32(k0::PER_FRONT_TABLE));
    wr32(rd32(c->r[15] + 4), rd32(k0::PER_FRONT_PORTS));
    GCALL(c, k0::F_06015EA8, 0x06015736u);
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_060155C2);
    issue_command(c);
    return;
out:
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_060155C2);
    RTS(c);
}

// 06015EA8: a new cycle: the parser expects an ID byte, the counters are 0, both back port records
// read {0xF0, 0}.
SH2_ENTRY void m_0krnl_06015EA8(sh2_ctx *c) {
    wr8(k0::PER_ID_EXPECTED, 1);
    for (uint32_t k = 1; k < 6; ++k) wr8(k0::PER_ID_EXPECTED + k, 0);
    wr8(k0::RTC_READY, 0);
    wr32(k0::PER_ENTRIES, 0);
    wr32(k0::PER_PORT, 0);
    wr32(k0::PER_PORTS_READ, 0);
    wr32(k0::PER_CONNECTORS, 0);
    wr8(k0::PER_TOGGLE, 0);
    c->r[1] = rd32(k0::PER_BACK_PORTS);
    c->r[2] = 0xF0;
    wr8(c->r[1], c->r[2]);
    wr8(c->r[1] + 1, 0);
    wr8(c->r[1] + 2, c->r[2]);
    wr8(c->r[1] + 3, 0);
    RTS(c);
}

// 06015F78: {0xF0, 0x0F} entries for the connectors still expected, while entries remain.
SH2_ENTRY void m_0krnl_06015F78(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06015F78);
    c->r[12] = 0xF0;
    c->r[13] = k0::PER_ENTRIES;
    c->r[14] = k0::PER_CONNECTORS;
    while ((int32_t)rd32(c->r[14]) > 0 && (int16_t)rd32(c->r[13]) < (int16_t)rd16(k0::PER_MAX)) {
        c->r[4] = c->r[12];
        GCALL(c, k0::F_06015FD4, 0x06015F9Au);
        c->r[4] = 0x0F;
        GCALL(c, k0::F_06015FF2, 0x06015FA2u);
        wr32(c->r[14], rd32(c->r[14]) - 1);
        wr32(c->r[13], rd32(c->r[13]) + 1);
    }
    pop_saves(c, k0::SAVES_06015F78);
    RTS(c);
}

// 06015FD4 / 06015FF2: byte 0 / 1 of the back entry (entries written) = R4.
SH2_ENTRY void m_0krnl_06015FD4(sh2_ctx *c) {
    entry_byte(c, 0);
}
SH2_ENTRY void m_0krnl_06015FF2(sh2_ctx *c) {
    entry_byte(c, 1);
}

// 06015DAC: parse state = 1 when the entry table is full.
SH2_ENTRY void m_0krnl_06015DAC(sh2_ctx *c) {
    if ((int32_t)rd32(k0::PER_ENTRIES) >= (int32_t)rd16(k0::PER_MAX)) wr8(k0::PER_PARSE_STATE, 1);
    RTS(c);
}

// 06015DC4: parse state = 2 when the output registers are used up and the tamo has more (SR bit 5).
SH2_ENTRY void m_0krnl_06015DC4(sh2_ctx *c) {
    if (rd32(k0::PER_READ_ADDR) >= k0::TAMO_SR && (rd8(k0::TAMO_SR) & 0x20)) wr8(k0::PER_PARSE_STATE, 2);
    RTS(c);
}
