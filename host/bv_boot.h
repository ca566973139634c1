// The boot of the console: BIOS table, the disc's initial program and 0KRNL.BIN in guest RAM, the
// master context, the kernel's entry.
#pragma once
#include <stdint.h>

#include "guest/m_0krnl/m_0krnl.h"  // the kernel image's address (header only)

// Boot values no document of the console gives us. Each is to be confirmed with the first run on the disc.
// The system area's first sectors (the initial program) load at 0x06002000, as the console's boot ROM
// places them; its header gives the program's size at +0xE0.
constexpr uint32_t BV_BOOT_IP_ADDR = 0x06002000u;
constexpr uint32_t BV_BOOT_IP_SIZE_FIELD = 0xE0u;
constexpr uint32_t BV_BOOT_SYSTEM_AREA = 16 * 2048;
// 0KRNL.BIN loads at 0x06004000 and is entered at its first byte: the initial program is not run, since
// its work (BIOS set-up, loading the first file) is done natively here.
constexpr uint32_t BV_BOOT_KERNEL_ADDR = k0::IMAGE;
constexpr uint32_t BV_BOOT_ENTRY = BV_BOOT_KERNEL_ADDR;
// The master's stack grows down from the kernel image's start through the initial program's area,
// which nothing reads after the boot; the slave has its own stack below 0x06002000.
constexpr uint32_t BV_BOOT_MASTER_STACK = k0::IMAGE;
constexpr uint32_t BV_BOOT_MASTER_VBR = 0x06000000u;
constexpr uint32_t BV_BOOT_MASTER_SR = 0x000000F0u;  // I = 15

// Writes the BIOS table, loads the initial program and 0KRNL.BIN, prepares g_master. 0 on success,
// -1 with a line.
int bv_boot(void);
// Calls the boot entry on g_master and keeps resuming it until it returns to the host sentinel.
void bv_boot_run(void);
