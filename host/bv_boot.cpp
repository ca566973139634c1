/*
 * Puts the guest machine into the state its kernel starts from, then runs it. bv_boot has to
 * return 0 before bv_boot_run is called, since the run starts from the g_master registers it sets
 * last.
 */
#include "host/bv_boot.h"

#include "host/bv_host.h"
#include "runtime/sh2_call.h"
#include "runtime/sh2_mem.h"
#include "runtime/sh2_module.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

sh2_ctx g_master;

int bv_boot(void) {
    bv_host_ops.bios_write_guest();

    static uint8_t sys[BV_BOOT_SYSTEM_AREA];
    int n = bv_host_ops.disc_read_system_area(sys, sizeof sys);
    if (n < 0x100) {
        fprintf(stderr, "[hle] boot: cannot read the disc's system area\n");
        return -1;
    }
    uint32_t ip = sh2_be32(sys + BV_BOOT_IP_SIZE_FIELD);
    uint32_t room = BV_BOOT_KERNEL_ADDR - BV_BOOT_IP_ADDR;
    // A size of zero or beyond the n bytes read falls back to n; a full read of 32768 bytes is
    // then cut to the room below the kernel.
    if (ip == 0 || ip > (uint32_t)n) ip = (uint32_t)n;
    if (ip > room) ip = room;  // the kernel image follows; it is loaded next and must stay whole
    memcpy(sh2_wramh + (BV_BOOT_IP_ADDR & 0xFFFFFu), sys, ip);

    uint32_t off = BV_BOOT_KERNEL_ADDR & 0xFFFFFu;
    int k = bv_host_ops.disc_read_file("0KRNL.BIN", sh2_wramh + off, sizeof sh2_wramh - off);
    if (k <= 0) {
        fprintf(stderr, "[hle] boot: cannot read 0KRNL.BIN from the disc\n");
        return -1;
    }
    sh2_overlay_loaded("0KRNL.BIN", BV_BOOT_KERNEL_ADDR, (uint32_t)k);

    memset(&g_master, 0, sizeof g_master);
    g_master.cpu = 0;
    g_master.r[15] = BV_BOOT_MASTER_STACK;
    g_master.vbr = BV_BOOT_MASTER_VBR;
    sh2_set_sr(&g_master, BV_BOOT_MASTER_SR);
    // A return from the kernel's entry lands on the sentinel, which ends the run.
    g_master.pr = SH2_SENTINEL_PR;
    g_master.next = SH2_SENTINEL_PR;
    return 0;
}

void bv_boot_run(void) {
    sh2_run_guest(&g_master, BV_BOOT_ENTRY);
}
