// Fixed addresses of the resident kernel (0KRNL.BIN at 0x06004000): its work areas and the kernel
// data the translated routines read. Kernel data arrive with the image from the disc; the routines
// read them from guest memory at every use.
#pragma once
#include <stdint.h>

namespace k0 {
// Module image.
constexpr uint32_t IMAGE = 0x06004000u;
constexpr uint32_t IMAGE_END = 0x0601D6A4u;  // first byte past the image (the seed word ends it)

// Task records: 640 x 128 bytes.
constexpr uint32_t TASKS = 0x06032B6Cu;
constexpr uint32_t TASKS_END = 0x06046B6Cu;
constexpr uint32_t TASK_SIZE = 128;
constexpr uint32_t TASK_COUNT = 640;

// VRAM slot pool.
constexpr uint32_t POOL_BASE = 0x06020FD8u;   // u32 first zfx1 VRAM byte offset
constexpr uint32_t POOL_COUNT = 0x06020FDCu;  // u16 slots
constexpr uint32_t POOL_NEXT = 0x06020FDEu;   // u16
constexpr uint32_t POOL_FREE = 0x060211E0u;   // u16 free-list count

// Command shadow, priority table and link entries.
constexpr uint32_t CMD_SHADOW = 0x060213E4u;  // 768 x 32 bytes
constexpr uint32_t CMD_SLOTS = 768;
constexpr uint32_t PRIO_TABLE = 0x060273E4u;  // 512 x {u16 head, u16 tail}
constexpr uint32_t PRIO_COUNT = 512;
constexpr uint32_t LINKS = 0x06027BE4u;       // {u16 next, u16 command reference}
constexpr uint32_t CMD_WP = 0x060287E4u;      // u32 command write pointer
constexpr uint32_t CMD_LIMIT = 0x060287E8u;   // u32 address of the last slot
constexpr uint32_t LINK_WP = 0x060287ECu;     // u32 link-entry write pointer
constexpr uint32_t ZFX1_VRAM = 0x25C00000u;   // cache-through view of zfx1 VRAM

// Work-buffer pointers.
constexpr uint32_t LIST_A_WP = 0x06046BB8u;
constexpr uint32_t PACKET_WP = 0x06046BBCu;
constexpr uint32_t LIST_B_WP = 0x06046BC0u;
constexpr uint32_t LIST_B_END_WP = 0x06046BC4u;
constexpr uint32_t PACKET_LIMIT = 0x06046BCCu;
constexpr uint32_t LIST_B = 0x06048000u;
constexpr uint32_t LIST_B_END = 0x0604B000u;
constexpr uint32_t LIST_A = 0x0604C000u;
constexpr uint32_t PACKETS = 0x0604D800u;
constexpr uint32_t PACKETS_END = 0x06054000u;
constexpr uint32_t DECODE_BUF = 0x06054000u;

// LZ batch list and decode buffer pointer.
constexpr uint32_t LZ_BATCH = 0x06046BD8u;     // 256 x {u32 source, u32 destination}
constexpr uint32_t LZ_BATCH_WP = 0x060473D8u;
constexpr uint32_t DECODE_WP = 0x060473DCu;

// LZ decoder: table centres (kernel data), continuations and the loop head.
constexpr uint32_t LZ_STREAM_TABLE = 0x0600AEA4u;
constexpr uint32_t LZ_BATCH_TABLE = 0x0600B2A4u;
constexpr uint32_t LZ_BACKREF_MORE = 0x0600B712u;
constexpr uint32_t LZ_LITERAL_MORE = 0x0600BAC6u;
constexpr uint32_t LZ_REPEAT_MORE = 0x0600C05Eu;
constexpr uint32_t LZ_LOOP = 0x0600AC54u;
constexpr uint32_t LZ_STREAM_END = 0x0600AC10u;
constexpr uint32_t LZ_BATCH_END = 0x0600AC7Cu;

// Slave job queue.
constexpr uint32_t SLAVE_WP = 0x0601DFD0u;
constexpr uint32_t SLAVE_RP = 0x0601DFD4u;
constexpr uint32_t SLAVE_QUEUE = 0x2601DFD8u;  // as the slave start stores it (cache-through view)
constexpr uint32_t SLAVE_ENTRY = 0x0600A594u;  // the kernel's queue-draining slave entry
constexpr uint32_t SLAVE_TRIGGER = 0x21000000u;
constexpr uint32_t BIOS_SET_SH2_INT = 0x06000310u;  // u32: the BIOS service that sets a vector
constexpr uint32_t VEC_SLAVE = 0x94u;

// Kernel data tables.
constexpr uint32_t SINE = 0x0601C9F0u;    // s16, 1024 per turn
constexpr uint32_t ATAN = 0x0601D3F0u;    // 256 x u16

// Compiler run-time routines (their own kernel area).
constexpr uint32_t RT_SDIV = 0x0601B6A0u;  // R0 = R1 / R0
constexpr uint32_t RT_SMOD = 0x0601B7A4u;  // R0 = R1 % R0

// Object draw routines of kinds 0 to 3 and the slot-chain release.
constexpr uint32_t DRAW_KIND0 = 0x0600FC9Cu;
constexpr uint32_t DRAW_KIND1 = 0x0600F0A8u;
constexpr uint32_t DRAW_KIND2 = 0x06010690u;
constexpr uint32_t DRAW_KIND3 = 0x06010E68u;
constexpr uint32_t SLOT_RELEASE = 0x0600F1D4u;
}  // namespace k0
