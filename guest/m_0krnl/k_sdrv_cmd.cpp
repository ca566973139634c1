// Sound-driver command interface: 16-byte commands written into the command area of sound RAM, the
// code halfword last (the receiver takes a command when its code is written and clears the halfword
// as its acknowledgement); the slot finder, the pan code and the status readers.
//
// Frame of every command routine: R14, R13, R12 and PR pushed; R14 = the interrupt level at entry
// (the mask is 15 from the slot search until after the code write), R13 and R12 = R4 and R5 across
// the calls (the slot finder changes R0 to R5, the pan code R0 and R5). R6 and R7 survive both.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

enum snd_params {
    P_NONE,        // no parameter bytes
    P_B2,          // 2 = R4
    P_B2_B3,       // 2 = R4, 3 = R5
    P_B2_B4,       // 2 = R4, 3 = R5, 4 = R6
    P_B2_B5,       // 2 = R4, 3 = R5, 4 = R6, 5 = R7
    P_TEMPO,       // 2 = R4, 4 and 5 = the 16-bit R5, high byte first
    P_MIDI_SHORT,  // 2 = R4, 3 = R5 | R6
    P_CDDA_LEVEL,  // 2 = R4 << 5, 3 = R5 << 5
    P_CDDA_PAN,    // 2 = pan code of R4, 3 = pan code of R5
    P_OUTPUT,      // 2 = R4, 3 = (R5 << 5) | pan code of R6
    P_PCM_START,   // the buffer record at R4 and the parameter record at R5
    P_PCM_CHANGE,  // the parameter record at R4
};

// Waits for a receiver that never answers end after this many reads, as if it had answered.
constexpr uint32_t ACK_READS = 1u << 20;

uint32_t slot(void) {
    return rd32(k0::SND_SLOT_PTR);
}
void put(uint32_t off, uint32_t v) {
    wr8(slot() + off, v);
}

void snd_leave(sh2_ctx *c, uint32_t r0) {
    c->i = c->r[14];
    c->r[0] = r0;
    pop_saves(c, k0::SAVES_0601493A);
    RTS(c);
}

// The parameter bytes of a long-form MIDI message and the code (the tail at 06014CB2).
void midi_long_tail(sh2_ctx *c) {
    put(2, c->r[12] << 3 | c->r[6]);
    put(3, c->r[13] << 5 | c->r[7]);
    put(4, rd32(c->r[15] + 16));  // the fifth and sixth arguments, above the frame
    put(5, rd32(c->r[15] + 20));
    wr16(slot(), 0x0900);
    snd_leave(c, 0);
}

// One command: `entry` gives the return points of the calls inside it.
void snd_command(sh2_ctx *c, uint32_t entry, uint32_t code, snd_params kind) {
    push_saves(c, k0::SAVES_0601493A);
    c->r[13] = c->r[4];
    c->r[12] = c->r[5];
    c->r[14] = c->i;
    c->i = 15;
    GCALL(c, k0::F_060153A2, entry + 0x12);
    if (c->r[0] == 0) {
        snd_leave(c, 1);
        return;
    }
    switch (kind) {
    case P_NONE: break;
    case P_B2: put(2, c->r[13]); break;
    case P_B2_B3:
        put(2, c->r[13]);
        put(3, c->r[12]);
        break;
    case P_B2_B4:
        put(2, c->r[13]);
        put(3, c->r[12]);
        put(4, c->r[6]);
        break;
    case P_B2_B5:
        put(2, c->r[13]);
        put(3, c->r[12]);
        put(4, c->r[6]);
        put(5, c->r[7]);
        break;
    case P_TEMPO:
        put(2, c->r[13]);
        put(4, shar(sx16(c->r[12]), 8));
        put(5, c->r[12]);
        break;
    case P_MIDI_SHORT:
        put(2, c->r[13]);
        put(3, c->r[12] | c->r[6]);
        break;
    case P_CDDA_LEVEL:
        put(2, c->r[13] << 5);
        put(3, c->r[12] << 5);
        break;
    case P_CDDA_PAN:
        c->r[4] = c->r[13];
        GCALL(c, k0::F_0601536C, entry + 0x2A);
        put(2, c->r[0]);
        c->r[4] = c->r[12];
        GCALL(c, k0::F_0601536C, entry + 0x36);
        put(3, c->r[0]);
        break;
    case P_OUTPUT:
        c->r[4] = c->r[6];
        GCALL(c, k0::F_0601536C, entry + 0x2A);
        put(2, c->r[13]);
        put(3, c->r[12] << 5 | c->r[0]);
        break;
    case P_PCM_START:
        c->r[4] = rd8(c->r[12] + 2);
        GCALL(c, k0::F_0601536C, entry + 0x2A);
        put(2, rd8(c->r[13]) | rd8(c->r[12]));
        put(3, rd8(c->r[12] + 1) << 5 | c->r[0]);
        put(4, rd16(c->r[13] + 2) >> 8);
        put(5, rd16(c->r[13] + 2));
        put(6, rd16(c->r[13] + 4) >> 8);
        put(7, rd16(c->r[13] + 4));
        put(8, rd16(c->r[12] + 4) >> 8);
        put(9, rd16(c->r[12] + 4));
        put(10, rd8(c->r[12] + 6) << 3 | rd8(c->r[12] + 7));
        put(11, rd8(c->r[12] + 8) << 3 | rd8(c->r[12] + 9));
        put(13, 0);
        break;
    case P_PCM_CHANGE:
        c->r[4] = rd8(c->r[13] + 2);
        GCALL(c, k0::F_0601536C, entry + 0x2A);
        put(2, rd8(c->r[13]));
        put(3, rd8(c->r[13] + 1) << 5 | c->r[0]);
        put(4, rd16(c->r[13] + 4) >> 8);
        put(5, rd16(c->r[13] + 4));
        put(6, rd8(c->r[13] + 6) << 3 | rd8(c->r[13] + 7));
        put(7, rd8(c->r[13] + 8) << 3 | rd8(c->r[13] + 9));
        break;
    }
    wr16(slot(), code << 8);
    snd_leave(c, 0);
}

// Long-form MIDI message from the push chain: R14 pushed by 06014C64.
void midi_long(sh2_ctx *c, int pushed) {
    push_saves(c, k0::SAVES_0601493A, pushed);
    c->r[13] = c->r[4];
    c->r[12] = c->r[5];
    c->r[14] = c->i;
    c->i = 15;
    GCALL(c, k0::F_060153A2, 0x06014C7Eu);
    if (c->r[0] == 0) {
        snd_leave(c, 1);
        return;
    }
    GJUMP(c, k0::F_06014CB2);
}

// Waits until the code halfword of the current slot reads 0 (the acknowledgement).
void wait_ack(void) {
    for (uint32_t n = 0; n < ACK_READS; ++n)
        if (rd16(slot()) == 0) return;
}

// Area map change: R13 = the map number; sent twice, each time waiting for the acknowledgement.
void map_change(sh2_ctx *c, int sent) {
    put(2, c->r[13]);
    wr16(slot(), 0x0800);
    wait_ack();
    if (sent == 1) {
        snd_leave(c, 0);
        return;
    }
    GCALL(c, k0::F_060153A2, 0x06014566u);
    if (c->r[0] == 0) {
        snd_leave(c, 1);
        return;
    }
    map_change(c, 1);
}

// Hardware test from the push chain 060147E0 (R14), 060147E2 (R13), 060147E4.
void hardware_test(sh2_ctx *c, int pushed) {
    push_saves(c, k0::SAVES_0601493A, pushed);
    c->r[13] = c->r[4];
    c->r[12] = c->r[5] & 0xFF;
    c->r[14] = c->i;
    c->i = 15;
    GCALL(c, k0::F_060153A2, 0x060147FAu);
    if (c->r[0] == 0) {
        snd_leave(c, 1);
        return;
    }
    wr16(k0::SND_TEST_ANSWER, 0);
    put(2, c->r[12]);
    wr16(slot(), 0x8900);
    for (uint32_t n = 0; n < ACK_READS; ++n) {
        wr16(c->r[13], rd16(k0::SND_TEST_ANSWER));
        if (rd16(c->r[13]) != 0) break;
    }
    snd_leave(c, 0);
}

}  // namespace

SH2_ENTRY void m_0krnl_0601493A(sh2_ctx *c) {
    snd_command(c, 0x0601493Au, 0x01, P_B2_B5);
}
SH2_ENTRY void m_0krnl_060149DC(sh2_ctx *c) {
    snd_command(c, 0x060149DCu, 0x02, P_B2);
}
SH2_ENTRY void m_0krnl_06014A4A(sh2_ctx *c) {
    snd_command(c, 0x06014A4Au, 0x03, P_B2);
}
SH2_ENTRY void m_0krnl_06014AC0(sh2_ctx *c) {
    snd_command(c, 0x06014AC0u, 0x04, P_B2);
}
SH2_ENTRY void m_0krnl_06014B38(sh2_ctx *c) {
    snd_command(c, 0x06014B38u, 0x05, P_B2_B4);
}
SH2_ENTRY void m_0krnl_06014BCC(sh2_ctx *c) {
    snd_command(c, 0x06014BCCu, 0x07, P_TEMPO);
}
SH2_ENTRY void m_0krnl_06014D24(sh2_ctx *c) {
    snd_command(c, 0x06014D24u, 0x09, P_MIDI_SHORT);
}
SH2_ENTRY void m_0krnl_06015042(sh2_ctx *c) {
    snd_command(c, 0x06015042u, 0x0A, P_NONE);
}
SH2_ENTRY void m_0krnl_060150AA(sh2_ctx *c) {
    snd_command(c, 0x060150AAu, 0x0B, P_NONE);
}
SH2_ENTRY void m_0krnl_06014874(sh2_ctx *c) {
    snd_command(c, 0x06014874u, 0x0C, P_NONE);
}
SH2_ENTRY void m_0krnl_060148D2(sh2_ctx *c) {
    snd_command(c, 0x060148D2u, 0x0D, P_NONE);
}
SH2_ENTRY void m_0krnl_06015114(sh2_ctx *c) {
    snd_command(c, 0x06015114u, 0x80, P_CDDA_LEVEL);
}
SH2_ENTRY void m_0krnl_060151AC(sh2_ctx *c) {
    snd_command(c, 0x060151ACu, 0x81, P_CDDA_PAN);
}
SH2_ENTRY void m_0krnl_060145C6(sh2_ctx *c) {
    snd_command(c, 0x060145C6u, 0x82, P_B2);
}
SH2_ENTRY void m_0krnl_06014638(sh2_ctx *c) {
    snd_command(c, 0x06014638u, 0x83, P_B2);
}
SH2_ENTRY void m_0krnl_06014DB8(sh2_ctx *c) {
    snd_command(c, 0x06014DB8u, 0x85, P_PCM_START);
}
SH2_ENTRY void m_0krnl_06014EE8(sh2_ctx *c) {
    snd_command(c, 0x06014EE8u, 0x86, P_B2);
}
SH2_ENTRY void m_0krnl_060146B4(sh2_ctx *c) {
    snd_command(c, 0x060146B4u, 0x87, P_B2_B3);
}
SH2_ENTRY void m_0krnl_0601473C(sh2_ctx *c) {
    snd_command(c, 0x0601473Cu, 0x88, P_OUTPUT);
}
SH2_ENTRY void m_0krnl_06014F56(sh2_ctx *c) {
    snd_command(c, 0x06014F56u, 0x8A, P_PCM_CHANGE);
}

// 06014C64: long-form direct MIDI message (R4-R7 and two stack arguments); a push chain with
// 06014C66; 06014CB2 is its slot-writing tail (frame built, slot found).
SH2_ENTRY void m_0krnl_06014C64(sh2_ctx *c) {
    midi_long(c, 0);
}
SH2_ENTRY void m_0krnl_06014C66(sh2_ctx *c) {
    midi_long(c, 1);
}
SH2_ENTRY void m_0krnl_06014CB2(sh2_ctx *c) {
    midi_long_tail(c);
}

// 0601450A: area map change R4, sent twice; returns 0 when both were taken, 1 when a slot search
// failed (also after the first one was sent).
SH2_ENTRY void m_0krnl_0601450A(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601493A);
    c->r[13] = c->r[4] & 0xFF;
    c->r[14] = c->i;
    c->i = 15;
    GCALL(c, k0::F_060153A2, 0x06014526u);
    if (c->r[0] == 0) {
        snd_leave(c, 1);
        return;
    }
    map_change(c, 0);
}

// 060147E0: hardware test R5 (low byte); the answer halfword is copied to the u16 at R4 until it is
// not 0. A push chain with 060147E2 and 060147E4.
SH2_ENTRY void m_0krnl_060147E0(sh2_ctx *c) {
    hardware_test(c, 0);
}
SH2_ENTRY void m_0krnl_060147E2(sh2_ctx *c) {
    hardware_test(c, 1);
}
SH2_ENTRY void m_0krnl_060147E4(sh2_ctx *c) {
    hardware_test(c, 2);
}

// 060153A2: R0 = 1 with the slot pointer at the lowest free slot from the search start, 0 when none
// of the seven is free. A free slot at the pointer restarts the search at the first slot.
// R4 = the slot pointer's address, R5 = the command area's; R1 = the pointer, R2 = the limit.
SH2_ENTRY void m_0krnl_060153A2(sh2_ctx *c) {
    c->r[4] = k0::SND_SLOT_PTR;
    c->r[5] = k0::SND_CMD_AREA;
    c->r[1] = rd32(c->r[4]);
    c->r[2] = rd32(c->r[5]) + 0x70;
    c->r[3] = rd8(c->r[1]);
    if (c->r[3] != 0) {
        c->r[0] = 0;
        if (c->r[1] >= c->r[2]) RTS(c);
        for (;;) {
            c->r[1] += 16;
            wr32(c->r[4], c->r[1]);
            if (c->r[1] >= c->r[2]) RTS(c);
            c->r[3] = rd8(c->r[1]);
            if (c->r[3] == 0) break;
        }
    } else {
        c->r[1] = rd32(c->r[5]);
        wr32(c->r[4], c->r[1]);
        for (;;) {
            c->r[0] = 0;
            if (c->r[1] >= c->r[2]) RTS(c);
            c->r[3] = rd8(c->r[1]);
            if (c->r[3] == 0) break;
            c->r[1] += 16;
            wr32(c->r[4], c->r[1]);
        }
    }
    c->r[0] = 1;
    RTS(c);
}

// 0601536C: R0 = the pan code of the signed low byte of R4 (p, or 16 - p when negative); R5 = p.
SH2_ENTRY void m_0krnl_0601536C(sh2_ctx *c) {
    c->r[5] = sx8(c->r[4]);
    c->r[0] = (int32_t)c->r[5] >= 0 ? c->r[5] : 16 - c->r[5];
    RTS(c);
}

// 06015260: the u16 at R4 = sequence R5's counter (low byte of R5).
SH2_ENTRY void m_0krnl_06015260(sh2_ctx *c) {
    c->r[5] &= 0xFF;
    c->r[5] += c->r[5];
    wr16(c->r[4], rd16(rd32(k0::SND_COUNTERS) + c->r[5]));
    RTS(c);
}

// 06015270: the high and low byte of status halfword R5 (low byte) to R4 and R4 + 1; R0 = the low.
SH2_ENTRY void m_0krnl_06015270(sh2_ctx *c) {
    c->r[5] &= 0xFF;
    c->r[5] += c->r[5];
    c->r[1] = rd16(rd32(k0::SND_STATUS_PAIRS) + c->r[5]);
    wr8(c->r[4], c->r[1] >> 8);
    c->r[0] = c->r[1] & 0xFF;
    wr8(c->r[4] + 1, c->r[0]);
    RTS(c);
}

// 060152B2: the six halfwords of the analysis block (from its fifth byte) to R4.
SH2_ENTRY void m_0krnl_060152B2(sh2_ctx *c) {
    c->r[1] = rd32(k0::SND_ANALYSIS);
    for (uint32_t k = 0; k < 12; k += 2) wr16(c->r[4] + k, rd16(c->r[1] + k));
    RTS(c);
}
