// The replaced BIOS: table words, stub code and the native services.
#include <stdio.h>
#include <string.h>

#include "machine/hle_bios.h"
#include "machine/hle_cpu.h"
#include "machine/hle_dev.h"
#include "runtime/sh2.h"

// Stands in for the console's BIOS calls. hle_bios_write_guest fills the guest's table with stub
// addresses and hle_bios_install_overrides ties native functions to those addresses, so a guest
// call through a table word ends in one of the bios_ functions. They take arguments from r4 and
// r5, leave a result in r0 where there is one, and finish with sh2_return. Handlers the guest
// registers stay in the two host arrays, which writing the guest side clears, so that step has to
// come before the guest registers anything.
uint32_t hle_orix_handlers[16];
uint32_t hle_sh2_vectors[256];
int hle_trace_hle;

static const int kReportLimit = 16;
static int orix_range_reports, file_path_reports, to_bios_reports;

// Returns 0 both for a vector outside the range and for an empty slot, so callers cannot tell the
// two apart. Vector 0x41 reads slot 1.
uint32_t hle_orix_handler(uint32_t vector) {
    if (vector < 0x40 || vector > 0x4F) return 0;
    return hle_orix_handlers[vector - 0x40];
}

void bios_default(sh2_ctx *c) {
    sh2_return(c);
}

void bios_set_orix_int(sh2_ctx *c) {
    uint32_t v = c->r[4], h = c->r[5];
    if (hle_trace_hle) fprintf(stderr, "[hle] SetOrixInterrupt(%02X, %08X)\n", v, h);
    if (v >= 0x40 && v <= 0x4F) {
        // The default stub's address is stored as 0, so "no handler" has a single form;
        // bios_get_orix_int turns 0 back into that address for the guest.
        hle_orix_handlers[v - 0x40] = h == HLE_BIOS_DEFAULT ? 0 : h;
    } else if (orix_range_reports < kReportLimit) {
        ++orix_range_reports;
        fprintf(stderr, "[hle] BIOS: SetOrixInterrupt(%X) outside 0x40..0x4F\n", v);
    }
    sh2_return(c);
}

void bios_get_orix_int(sh2_ctx *c) {
    uint32_t h = hle_orix_handler(c->r[4]);
    c->r[0] = h ? h : HLE_BIOS_DEFAULT;
    sh2_return(c);
}

void bios_set_sh2_int(sh2_ctx *c) {
    // Keeping eight bits bounds the index to the 256 entries: 0x141 selects entry 0x41.
    uint32_t v = c->r[4] & 0xFF, h = c->r[5];
    if (hle_trace_hle) fprintf(stderr, "[hle] SetSh2Interrupt(%02X, %08X)\n", v, h);
    // Kept on the host only: the guest words at 0x06000000 + 4v for v >= 0x80 are the BIOS table.
    hle_sh2_vectors[v] = h;
    // slave_once compares this copy with the entries it knows to choose how the slave's work is
    // run.
    if (v == HLE_VEC_SLAVE_ENTRY) hle_slave_entry = h;
    sh2_return(c);
}

void bios_get_sh2_int(sh2_ctx *c) {
    // A vector that was never set reads as 0 here, not as the default stub.
    c->r[0] = hle_sh2_vectors[c->r[4] & 0xFF];
    sh2_return(c);
}

// Both mask services store through here, so the host mask and its guest mirror stay equal.
static void set_mask(uint32_t mask) {
    hle_orix_mask = mask;
    sh2_hi_wr32(HLE_BIOS_W_MASK, mask);
}

void bios_chg_mask(sh2_ctx *c) {
    // The AND comes first, so a bit given in r5 ends up set even if r4 clears it: mask 0xF, r4 0xC
    // and r5 0x1 give 0xD.
    set_mask((hle_orix_mask & c->r[4]) | c->r[5]);
    sh2_return(c);
}

void bios_set_mask(sh2_ctx *c) {
    set_mask(c->r[4]);
    sh2_return(c);
}

void bios_file_path(sh2_ctx *c) {
    // The limit silences only the message; each call still returns 0.
    if (file_path_reports < kReportLimit) {
        ++file_path_reports;
        fprintf(
            stderr,
            "[hle] BIOS: file-access vector 0x3C4..0x3DC called (pr=%08X); 0x06000248 should keep VRN away\n",
            c->pr);
    }
    c->r[0] = 0;
    sh2_return(c);
}

void bios_to_bios(sh2_ctx *c) {
    if (to_bios_reports < kReportLimit) {
        ++to_bios_reports;
        fprintf(stderr, "[hle] BIOS: the game asked to return to the system menu (from pr=%08X); ignored\n",
                c->pr);
    }
    sh2_return(c);
}

struct stub_row {
    uint32_t addr;
    sh2_fn fn;
};
static const stub_row kStubs[] = {
    {HLE_BIOS_DEFAULT, bios_default},       {HLE_BIOS_SET_ORIX, bios_set_orix_int},
    {HLE_BIOS_GET_ORIX, bios_get_orix_int}, {HLE_BIOS_SET_SH2, bios_set_sh2_int},
    {HLE_BIOS_GET_SH2, bios_get_sh2_int},   {HLE_BIOS_CHG_MASK, bios_chg_mask},
    {HLE_BIOS_SET_MASK, bios_set_mask},     {HLE_BIOS_FILE_PATH, bios_file_path},
    {HLE_BIOS_TO_BIOS, bios_to_bios},
};

void hle_bios_install_overrides(void) {
    hle_trace_hle = sh2_switch_on("BV_TRACE_HLE");
    for (const stub_row &s : kStubs) sh2_override(s.addr, s.fn);
}

void hle_bios_write_guest(void) {
    // Stub code: rts; nop at every word, so a stub without an override still returns.
    for (uint32_t a = HLE_BIOS_STUB_FIRST; a < HLE_BIOS_STUB_END; a += 4) sh2_hi_wr32(a, 0x000B0009u);
    // This fill must precede the writes below, or it would overwrite the service addresses with
    // the default stub.
    for (uint32_t a = HLE_BIOS_TABLE_FIRST; a <= HLE_BIOS_TABLE_LAST; a += 4)
        sh2_hi_wr32(a, HLE_BIOS_DEFAULT);
    sh2_hi_wr32(HLE_BIOS_W_SET_ORIX, HLE_BIOS_SET_ORIX);
    sh2_hi_wr32(HLE_BIOS_W_GET_ORIX, HLE_BIOS_GET_ORIX);
    sh2_hi_wr32(HLE_BIOS_W_SET_SH2, HLE_BIOS_SET_SH2);
    sh2_hi_wr32(HLE_BIOS_W_GET_SH2, HLE_BIOS_GET_SH2);
    sh2_hi_wr32(HLE_BIOS_W_SET_MASK, HLE_BIOS_SET_MASK);
    sh2_hi_wr32(HLE_BIOS_W_CHG_MASK, HLE_BIOS_CHG_MASK);
    for (uint32_t a = HLE_BIOS_W_FILE_FIRST; a <= HLE_BIOS_W_FILE_LAST; a += 4)
        sh2_hi_wr32(a, HLE_BIOS_FILE_PATH);
    sh2_hi_wr32(HLE_BIOS_W_FILE_SERVICES, 0);
    sh2_hi_wr32(HLE_BIOS_W_TO_BIOS, HLE_BIOS_TO_BIOS);
    sh2_hi_wr32(HLE_BIOS_W_KESP_INIT, HLE_BIOS_KESP_INIT);
    // Data, not a service: the clock mode the intro player derives its timer rate from.
    sh2_hi_wr32(HLE_BIOS_W_CLOCK_MODE, 0);
    hle_bios_reset();
}

void hle_bios_install(void) {
    hle_bios_install_overrides();
    hle_bios_write_guest();
}

// Also restarts the report limits, but leaves hle_orix_mask, hle_slave_entry and the guest's table
// alone.
void hle_bios_reset(void) {
    memset(hle_orix_handlers, 0, sizeof hle_orix_handlers);
    memset(hle_sh2_vectors, 0, sizeof hle_sh2_vectors);
    orix_range_reports = file_path_reports = to_bios_reports = 0;
}
