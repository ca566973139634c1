// The tamo peripheral library at interrupt time: the handler of the tamo's batch interrupt (status
// or clock bytes, then the peripheral data stream parsed into the back port records and the back
// entry table, data that crosses a batch carried over through the staging area, then a continue or
// stop request), and the completion of a cycle that did not finish from the previous cycle's tables.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t END = k0::TAMO_SR;  // one past the last output register

uint32_t ra(void) {
    return rd32(k0::PER_READ_ADDR);
}
void set_ra(uint32_t v) {
    wr32(k0::PER_READ_ADDR, v);
}
uint32_t flag(int k) {
    return rd8(k0::PER_ID_EXPECTED + k);
}  // the six parser step flags
void set_flag(int k, uint32_t v) {
    wr8(k0::PER_ID_EXPECTED + k, v);
}
enum { F_ID, F_EXT_SIZE, F_SIZE_STORE, F_STAGING, F_DATA_READY, F_SKIP };
uint32_t state(void) {
    return rd8(k0::PER_PARSE_STATE);
}
void add32(uint32_t a, uint32_t d) {
    wr32(a, rd32(a) + d);
}

}  // namespace

// 06015DF8: the bytes of the output registers from the read address up to R4 (exclusive) into the
// staging area from its start; copy source = the staging start, stride 1.
SH2_ENTRY void m_0krnl_06015DF8(sh2_ctx *c) {
    c->r[1] = rd32(k0::PER_STAGING);
    wr32(k0::PER_COPY_SOURCE, c->r[1]);
    wr32(k0::PER_STAGE_CURSOR, c->r[1]);
    wr8(k0::PER_COPY_STRIDE, 1);
    while (ra() < c->r[4]) {
        c->r[2] = rd32(k0::PER_STAGE_CURSOR);
        wr8(c->r[2], rd8(ra()));
        wr32(k0::PER_STAGE_CURSOR, c->r[2] + 1);
        set_ra(ra() + 2);
    }
    RTS(c);
}

// 06015E30: the data bytes to copy from the copy source (with its stride) into the current back
// entry from +2 on.
SH2_ENTRY void m_0krnl_06015E30(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06015E30);
    sh2_mul_l(c, rd32(k0::PER_ENTRIES), rd8(k0::PER_KEPT) + 2);
    c->r[14] = rd32(k0::PER_BACK_TABLE) + c->macl + 2;
    c->r[13] = rd32(k0::PER_COPY_SOURCE);
    c->r[12] = rd8(k0::PER_COPY_STRIDE);
    for (uint32_t i = 0; i < rd8(k0::PER_COPY_COUNT); ++i) wr8(c->r[14] + i, rd8(c->r[13] + i * c->r[12]));
    pop_saves(c, k0::SAVES_06015E30);
    RTS(c);
}

namespace {

// One port step of the parser (the handler's frame: R14 = the read address word, R10 = the parse
// state). Entry bytes, the table-full and batch-end checks go through their routines; a check that
// changes the parse state stops the step's work (the port advance still runs).
#define CHECK(c, fn, ret, stop_state)                                                                        \
    do {                                                                                                     \
        GCALL(c, fn, ret);                                                                                   \
        if (state() == (stop_state)) goto advance;                                                           \
    } while (0)

void port_steps(sh2_ctx *c, bool parse) {
    while (parse && state() == 0) {
        if (rd32(k0::PER_PORT) > 1) break;
        if (rd32(k0::PER_CONNECTORS) == 0) {
            c->r[1] = rd8(ra());
            wr32(k0::PER_CONNECTORS, c->r[1] & 0x0F);
            c->r[2] = rd32(k0::PER_BACK_PORTS) + 2 * rd32(k0::PER_PORT);
            wr8(c->r[2], c->r[1] & 0xF0);
            wr8(c->r[2] + 1, c->r[1] & 0x0F);
            add32(k0::PER_PORTS_READ, 1);
            if ((c->r[1] & 0x0F) > 0) set_flag(F_ID, 1);
            set_ra(ra() + 2);
            CHECK(c, k0::F_06015DC4, 0x06015850u, 2);
        }
        while ((int32_t)rd32(k0::PER_CONNECTORS) > 0) {
            bool ran = false;
            if (flag(F_ID)) {
                ran = true;
                set_flag(F_ID, 0);
                c->r[3] = rd8(ra());  // the ID byte, kept in R3 over the entry-byte calls
                c->r[4] = c->r[3] & 0xF0;
                GCALL(c, k0::F_06015FD4, 0x06015880u);
                if ((c->r[3] & 0xF0) == 0xF0) {
                    c->r[4] = c->r[3] & 0x0F;
                    GCALL(c, k0::F_06015FF2, 0x0601588Cu);
                    add32(k0::PER_ENTRIES, 1);
                    CHECK(c, k0::F_06015DAC, 0x06015896u, 1);
                    set_flag(F_ID, 1);
                    add32(k0::PER_CONNECTORS, 0xFFFFFFFFu);
                } else {
                    c->r[1] = c->r[3] & 0x0F;
                    if (c->r[1])
                        wr8(k0::PER_SIZE, c->r[1]);
                    else
                        set_flag(F_EXT_SIZE, 1);
                    set_flag(F_SIZE_STORE, 1);
                }
                set_ra(ra() + 2);
                CHECK(c, k0::F_06015DC4, 0x060158B8u, 2);
            }
            if (flag(F_EXT_SIZE)) {
                ran = true;
                set_flag(F_EXT_SIZE, 0);
                wr8(k0::PER_SIZE, rd8(ra()));
                set_ra(ra() + 2);
                CHECK(c, k0::F_06015DC4, 0x060158D2u, 2);
            }
            if (flag(F_SIZE_STORE)) {
                ran = true;
                set_flag(F_SIZE_STORE, 0);
                c->r[4] = rd8(k0::PER_SIZE);
                GCALL(c, k0::F_06015FF2, 0x060158E6u);
                {
                    uint32_t size = rd8(k0::PER_SIZE), kept = rd8(k0::PER_KEPT);
                    uint32_t copy = size < kept ? size : kept;
                    wr8(k0::PER_COPY_COUNT, copy);
                    if (ra() + 2 * size > END) {
                        set_flag(F_SKIP, 1);
                        if (ra() + 2 * copy > END) {
                            set_flag(F_STAGING, 1);
                            wr8(k0::PER_SKIP, size - copy);
                            wr8(k0::PER_STAGE_NEXT, copy - (END - ra()) / 2);
                            c->r[4] = END;
                            GCALL(c, k0::F_06015DF8, 0x0601593Au);
                            wr8(k0::PER_PARSE_STATE, 2);
                            goto advance;
                        }
                        set_flag(F_DATA_READY, 1);
                        wr8(k0::PER_SKIP, size - (END - ra()) / 2);
                        wr8(k0::PER_COPY_STRIDE, 2);
                        wr32(k0::PER_COPY_SOURCE, ra());
                        set_ra(END);
                    } else {
                        wr8(k0::PER_COPY_STRIDE, 2);
                        wr32(k0::PER_COPY_SOURCE, ra());
                        set_ra(ra() + 2 * size);
                        set_flag(F_DATA_READY, 1);
                    }
                }
            }
            if (flag(F_STAGING)) {
                ran = true;
                set_flag(F_STAGING, 0);
                uint32_t next = rd8(k0::PER_STAGE_NEXT), stage_end;
                if (next <= 32) {
                    set_flag(F_DATA_READY, 1);
                    stage_end = k0::TAMO_OREG0 + 2 * next;
                    wr8(k0::PER_STAGE_NEXT, 0);
                } else {
                    set_flag(F_STAGING, 1);
                    wr8(k0::PER_STAGE_NEXT, next - 32);
                    stage_end = END;
                }
                while (ra() < stage_end) {
                    c->r[2] = rd32(k0::PER_STAGE_CURSOR);
                    wr8(c->r[2], rd8(ra()));
                    wr32(k0::PER_STAGE_CURSOR, c->r[2] + 1);
                    set_ra(ra() + 2);
                }
                if (flag(F_STAGING)) CHECK(c, k0::F_06015DC4, 0x060159AEu, 2);
            }
            if (flag(F_DATA_READY)) {
                ran = true;
                set_flag(F_DATA_READY, 0);
                GCALL(c, k0::F_06015E30, 0x060159C0u);
                add32(k0::PER_ENTRIES, 1);
                CHECK(c, k0::F_06015DAC, 0x060159CAu, 1);
                if (!flag(F_SKIP)) {
                    add32(k0::PER_CONNECTORS, 0xFFFFFFFFu);
                    set_flag(F_ID, 1);
                }
                CHECK(c, k0::F_06015DC4, 0x060159E0u, 2);
            }
            if (flag(F_SKIP)) {
                ran = true;
                set_flag(F_SKIP, 0);
                uint32_t skip = rd8(k0::PER_SKIP);
                if (ra() + 2 * skip > END) {
                    set_flag(F_SKIP, 1);
                    wr8(k0::PER_SKIP, skip - (END - ra()) / 2);
                    set_ra(END);
                } else {
                    set_ra(ra() + 2 * skip);
                    set_flag(F_ID, 1);
                    add32(k0::PER_CONNECTORS, 0xFFFFFFFFu);
                    wr8(k0::PER_SKIP, 0);
                }
                CHECK(c, k0::F_06015DC4, 0x06015A2Au, 2);
            }
            if (!ran) break;  // no step is pending: the stream gives nothing more for this port
        }
    advance:
        if (rd32(k0::PER_CONNECTORS) == 0) add32(k0::PER_PORT, 1);
    }
    // The request: continue (the toggle inverted) when the output registers ran out, else stop.
    if (state() == 2) {
        wr8(k0::PER_TOGGLE, ~rd8(k0::PER_TOGGLE));
        wr8(k0::TAMO_IREG0, rd8(k0::PER_TOGGLE) & 0x80);
    } else if (state() <= 1) {
        wr8(k0::TAMO_IREG0, (rd8(k0::PER_TOGGLE) & 0x80) | 0x40);
    }
    c->i = pop(c) & 15;
    pop_saves(c, k0::SAVES_060157B6);
    RTS(c);
}
#undef CHECK

}  // namespace

// 060157B6: the tamo interrupt handler (orix vector 0x47), at interrupt level 15 throughout.
SH2_ENTRY void m_0krnl_060157B6(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060157B6);
    push(c, c->i);
    c->i = 15;
    c->r[8] = k0::PER_CONNECTORS;
    c->r[9] = k0::PER_SIZE;
    c->r[10] = k0::PER_PARSE_STATE;
    c->r[11] = 0;
    c->r[12] = END;
    c->r[13] = 1;
    c->r[14] = k0::PER_READ_ADDR;
    uint32_t mode = rd8(k0::PER_MODE);
    if (mode == 0) {
        c->r[1] = k0::PER_SETUP;
        wr8(c->r[1], rd8(k0::TAMO_OREG0 + 16));
        wr8(c->r[1] + 1, rd8(k0::TAMO_OREG0 + 18));
        wr16(c->r[1] + 2, rd8(k0::TAMO_OREG0 + 20) << 8 | rd8(k0::TAMO_OREG0 + 22));
        wr32(c->r[1] + 4, rd8(k0::TAMO_OREG0 + 24) << 24 | rd8(k0::TAMO_OREG0 + 26) << 16 |
                              rd8(k0::TAMO_OREG0 + 28) << 8 | rd8(k0::TAMO_OREG0 + 30));
        wr8(c->r[1] + 8, rd8(k0::TAMO_OREG0));
        wr8(k0::PER_STATUS_VALID, 1);
        c->i = pop(c) & 15;
        pop_saves(c, k0::SAVES_060157B6);
        RTS(c);
    }
    if (mode == 2 && !rd8(k0::RTC_READY) && !(rd8(k0::TAMO_SR) & 0x80)) {
        c->r[1] = rd32(k0::RTC_RECORD_A_PTR);
        for (uint32_t k = 0; k < 7; ++k) wr8(c->r[1] + k, rd8(k0::TAMO_OREG0 + 2 * (7 - k)));
        wr8(k0::RTC_READY, 1);
        wr8(k0::PER_PARSE_STATE, 2);
        port_steps(c, false);
        return;
    }
    if ((mode == 1 || mode == 2) && (rd8(k0::TAMO_SR) & 0x80)) {
        wr8(k0::PER_PARSE_STATE, 0);
        set_ra(k0::TAMO_OREG0);
        port_steps(c, true);
        return;
    }
    port_steps(c, false);  // the request from the state the previous interrupt left
}

// 0601606A: completes one port of an unfinished cycle from the previous cycle's tables, for the
// record at R4 {back table, front table, back ports, front ports, entries written, ports read}.
// R0 = 1 with the record advanced to the next port, 0 when the entry table became full.
SH2_ENTRY void m_0krnl_0601606A(sh2_ctx *c) {
    c->r[7] = rd8(k0::PER_KEPT) + 2;  // entry size
    if ((int32_t)rd32(c->r[4] + 20) < 1) {
        wr8(rd32(c->r[4] + 8), rd8(rd32(c->r[4] + 12)));
        wr8(rd32(c->r[4] + 8) + 1, rd8(rd32(c->r[4] + 12) + 1));
    } else {
        wr32(c->r[4] + 20, rd32(c->r[4] + 20) - 1);
    }
    c->r[5] = rd8(rd32(c->r[4] + 8) + 1);   // n_back
    c->r[6] = rd8(rd32(c->r[4] + 12) + 1);  // n_front
    c->r[3] = rd32(c->r[4] + 16);           // k
    if (c->r[3] < c->r[5]) {
        uint32_t copy_end = c->r[6] < c->r[5] ? c->r[6] : c->r[5];
        for (c->r[1] = c->r[3]; c->r[1] < c->r[5]; ++c->r[1]) {
            c->r[2] = rd32(c->r[4]) + c->r[1] * c->r[7];
            if (c->r[1] < copy_end) {
                uint32_t from = rd32(c->r[4] + 4) + c->r[1] * c->r[7];
                for (uint32_t b = 0; b < c->r[7]; ++b) wr8(c->r[2] + b, rd8(from + b));
            } else {
                wr8(c->r[2], 0xF0);
                wr8(c->r[2] + 1, 0x0F);
            }
            add32(k0::PER_ENTRIES, 1);
            if (rd32(k0::PER_ENTRIES) == rd16(k0::PER_MAX)) {
                c->r[0] = 0;
                RTS(c);
            }
        }
        wr32(c->r[4] + 16, 0);
    } else {
        wr32(c->r[4] + 16, c->r[3] - c->r[5]);
    }
    wr32(c->r[4], rd32(c->r[4]) + c->r[5] * c->r[7]);
    wr32(c->r[4] + 4, rd32(c->r[4] + 4) + c->r[6] * c->r[7]);
    wr32(c->r[4] + 8, rd32(c->r[4] + 8) + 2);
    wr32(c->r[4] + 12, rd32(c->r[4] + 12) + 2);
    c->r[0] = 1;
    RTS(c);
}

// 06016020: completes the back tables of an unfinished cycle, port 1 and (if it completed) port 2,
// through a record on the stack.
SH2_ENTRY void m_0krnl_06016020(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016020);
    c->r[15] -= 24;
    wr32(c->r[15], rd32(k0::PER_BACK_TABLE));
    wr32(c->r[15] + 4, rd32(k0::PER_FRONT_TABLE));
    wr32(c->r[15] + 8, rd32(k0::PER_BACK_PORTS));
    wr32(c->r[15] + 12, rd32(k0::PER_FRONT_PORTS));
    wr32(c->r[15] + 16, rd32(k0::PER_ENTRIES));
    wr32(c->r[15] + 20, rd32(k0::PER_PORTS_READ));
    c->r[4] = c->r[15];
    GCALL(c, k0::F_0601606A, 0x06016046u);
    if (c->r[0] & 0xFF) {
        c->r[4] = c->r[15];
        GCALL(c, k0::F_0601606A, 0x06016052u);
    }
    c->r[15] += 24;
    pop_saves(c, k0::SAVES_06016020);
    RTS(c);
}
